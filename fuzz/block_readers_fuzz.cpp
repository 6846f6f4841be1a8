// One libFuzzer target per block reader, chosen by the definition
// FUZZ_<READER> that fuzz/CMakeLists.txt gives each executable.  A finding
// is a crash, a sanitizer report, or one of the rules broken:
//   - a block reader that refuses a block (1) leaves the record as it was;
//   - what a reader accepted holds no NaN or infinity (written back);
//   - an annex group holds no NaN or infinity, whatever the reader returned.
#include <cstddef>
#include <cstdint>

#include "fuzz_input.h"
#include "materials/fastener_record.h"
#include "materials/material_record.h"
#include "materials/nad_ec0_group.h"
#include "materials/nad_ec2_group.h"
#include "materials/nad_ec3_group.h"
#include "materials/nad_ec5_group.h"
#include "materials/nad_ec6_group.h"
#include "materials/nad_ec9_group.h"
#include "materials/nad_file.h"
#include "materials/nad_set.h"
#include "materials/safety_factors.h"
#include "output/print_settings.h"

namespace {

// A record block of the position file: read, refused without change, or
// accepted with finite numbers only.
template <typename Record>
void Fuzz_Block(int (*read)(File_Words&, Record*), int (*write)(std::FILE*, const Record*), const Record& start,
                const std::uint8_t* data, std::size_t size, void (*drop_texts)(Record*) = nullptr) {
  Record record = start;
  File_Handle file = fuzz::Stream_Of(data, size);
  if (!file) return;
  File_Words words(file.get());
  if (read(words, &record) != 0) {
    if (!(record == start)) std::abort();
    return;
  }
  if (drop_texts) drop_texts(&record);
  fuzz::Require_Finite(fuzz::Written([&](std::FILE* out) { write(out, &record); }));
}

// A group of the national annex: whatever the reader returns, the group
// holds finite numbers only.
template <typename Group, typename Read, typename Write>
void Fuzz_Group(Read read, Write write, const std::uint8_t* data, std::size_t size) {
  Group group;
  File_Handle file = fuzz::Stream_Of(data, size);
  if (!file) return;
  File_Words words(file.get());
  read(words, &group);
  fuzz::Require_Finite(fuzz::Written([&](std::FILE* out) { write(out, &group); }));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet_Program();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
#if defined(FUZZ_MATERIAL)
  Material_Record material;
  Init_Material(&material);
  Fuzz_Block(Read_Material, Write_Material, material, data, size);
#elif defined(FUZZ_FASTENER)
  Fastener_Record fastener;
  Init_Fastener(&fastener);
  Fuzz_Block(Read_Fastener, Write_Fastener, fastener, data, size);
#elif defined(FUZZ_SAFETY_FACTORS)
  Partial_Safety_Factors factors;
  Clear_Safety_Factors(&factors);
  Fuzz_Block(Read_Safety_Factors, Write_Safety_Factors, factors, data, size);
#elif defined(FUZZ_PRINT_SETTINGS)
  Print_Settings settings;
  settings.remarks = "Vorbemerkung";
  // The remarks are free text ("nan" is a word there).
  Fuzz_Block(Read_Print_Settings, Write_Print_Settings, settings, data, size,
             +[](Print_Settings* s) { s->remarks.clear(); });
#elif defined(FUZZ_NAD_EC0)
  Fuzz_Group<NAD_EC0_Group>(
      [&](File_Words& f, NAD_EC0_Group* g) { return Read_NAD_EC0_Group(f, g, size % 2); }, Write_NAD_EC0_Group, data,
      size);
#elif defined(FUZZ_NAD_EC2)
  Fuzz_Group<NAD_EC2_Group>(Read_NAD_EC2_Group, Write_NAD_EC2_Group, data, size);
#elif defined(FUZZ_NAD_EC3)
  Fuzz_Group<NAD_EC3_Group>(
      [&](File_Words& f, NAD_EC3_Group* g) { return Read_NAD_EC3_Group(f, g, size % 2); }, Write_NAD_EC3_Group, data,
      size);
#elif defined(FUZZ_NAD_EC5)
  Fuzz_Group<NAD_EC5_Group>(
      [&](File_Words& f, NAD_EC5_Group* g) { return Read_NAD_EC5_Group(f, g, size % 2); }, Write_NAD_EC5_Group, data,
      size);
#elif defined(FUZZ_NAD_EC6)
  Fuzz_Group<NAD_EC6_Group>(Read_NAD_EC6_Group, Write_NAD_EC6_Group, data, size);
#elif defined(FUZZ_NAD_EC9)
  Fuzz_Group<NAD_EC9_Group>(Read_NAD_EC9_Group, Write_NAD_EC9_Group, data, size);
#elif defined(FUZZ_NAD_FILE)
  // The groups only: the annex's name is free text.
  Fuzz_Group<NAD_Set>(
      [](File_Words& f, NAD_Set* s) { return Read_NAD_File(f.file(), s); },
      [](std::FILE* out, const NAD_Set* s) {
        Write_NAD_EC0_Group(out, &s->ec0);
        Write_NAD_EC2_Group(out, &s->ec2);
        Write_NAD_EC3_Group(out, &s->ec3);
        Write_NAD_EC5_Group(out, &s->ec5);
        Write_NAD_EC6_Group(out, &s->ec6);
        Write_NAD_EC9_Group(out, &s->ec9);
      },
      data, size);
#else
#error "one FUZZ_<READER> definition is needed"
#endif
  return 0;
}
