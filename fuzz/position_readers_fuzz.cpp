// One libFuzzer target per reader of the position file: the whole file and
// its blocks of the cross-section, the buckling options, the crane rail, the
// fatigue and the load introduction, and the load block.  The target is
// chosen by the definition FUZZ_<READER> that fuzz/CMakeLists.txt gives
// each executable.  The first byte of the input chooses what the bytes
// after it are read as: the file version of a versioned block (0 to 22 and
// 9999) or the edition of the position (160, 162, 163).
//
// A finding is a crash, a sanitizer report, or one of the rules broken:
//   - a refused read (1) leaves the record as it was;
//   - what a reader accepted holds no NaN or infinity (written back);
//   - what is saved of a record read from a file reads back (0);
//   - from the first save on, read -> write -> read is a fixed point: the
//     record read from a save, saved and read again, is the same record, and
//     the two saves are the same bytes;
//   - where the first save is the same bytes as the second and the input
//     spells its decimal numbers as the writer does ("%lf": six decimals), so
//     that no rounding to the file's precision stands between them, the
//     record read from the input is the record read from its save (a text
//     cut by the save or a value that only the reading derived shows here).
//
// With EC3_FUZZ_SEED_DIR set, the target first writes its seeds there: the
// default position of each edition and its blocks, at every version.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "calculation/input_check.h"
#include "cross_sections/cross_section_block.h"
#include "fuzz_input.h"
#include "position/buckling_block.h"
#include "position/crane_rail.h"
#include "position/fatigue_block.h"
#include "position/file_version.h"
#include "position/load_combinations.h"
#include "position/load_introduction_block.h"
#include "position/position_file.h"
#include "position/position_init.h"
#include "position/position_records_equal.h"

namespace {

using position_test::Same_Load_Data;
using position_test::Same_Block_To_File_Precision;
using position_test::Same_Position_Data_To_File_Precision;
using position_test::Same_Section;

// The versions a versioned block is read with.
[[maybe_unused]] int Version_Of(std::uint8_t selector) {
  constexpr int count = POSITION_FILE_VERSION + 2;  // 0..22 and 9999
  const int index = selector % count;
  return index <= POSITION_FILE_VERSION ? index : POSITION_FILE_VERSION_CURRENT_FROM;
}

constexpr int EDITIONS[] = {160, 162, 163};
[[maybe_unused]] int Edition_Of(std::uint8_t selector) { return EDITIONS[selector % 3]; }

// Every number of the input with a decimal point is spelt as "%lf" spells
// it: the input's numbers survive a save unrounded.  A token that begins
// with such a number but goes on (the reader takes the number and leaves
// the rest for the next value) counts as not spelt so.
[[maybe_unused]] bool Spelt_As_Written(const std::string& text) {
  bool spelt_so = true;
  fuzz::For_Each_Token(text, [&](const std::string& token) {
    if (token.find('.') == std::string::npos) return;
    char* rest = nullptr;
    const double value = std::strtod(token.c_str(), &rest);
    if (rest == token.c_str()) return;  // a text, not a number
    char spelt[400];
    std::snprintf(spelt, sizeof spelt, "%lf", value);
    if (*rest != '\0' || token != spelt) spelt_so = false;
  });
  return spelt_so;
}

[[maybe_unused]] File_Handle Stream_Of_Text(const std::string& text) {
  return fuzz::Stream_Of(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// A broken rule: named on standard error, then the finding.
// A broken rule: named on standard error with the saves it compared, then
// the finding.
[[maybe_unused]] void Finding_Unless(bool rule, const char* what, const std::string& save = {},
                                     const std::string& other_save = {}) {
  if (rule) return;
  std::fprintf(stderr, "broken rule: %s\n", what);
  if (!save.empty()) std::fprintf(stderr, "saved:\n%s\nsaved again:\n%s\n", save.c_str(), other_save.c_str());
  std::abort();
}

// A block whose reader takes a record of its own.  read(file, record,
// version); write(file, record).
template <typename Record, typename Read, typename Write, typename Equal>
[[maybe_unused]] void Fuzz_Block(Read read, Write write, const Record& start, Equal equal, int version,
                                 const std::string& input) {
  Record first = start;
  {
    File_Handle file = Stream_Of_Text(input);
    if (!file) return;
    File_Words words(file.get());
    if (read(words, &first, version) != 0) {
      Finding_Unless(equal(first, start), "a refused block changed the record");
      return;
    }
  }
  const std::string saved = fuzz::Written([&](std::FILE* out) { write(out, &first); });
  fuzz::Require_Finite(saved);
  Record second = start;
  {
    File_Handle file = Stream_Of_Text(saved);
    File_Words words(file.get());
    Finding_Unless(read(words, &second, POSITION_FILE_VERSION) == 0, "a saved block is refused");
  }
  const std::string saved_again = fuzz::Written([&](std::FILE* out) { write(out, &second); });
  Record third = start;
  {
    File_Handle file = Stream_Of_Text(saved_again);
    File_Words words(file.get());
    Finding_Unless(read(words, &third, POSITION_FILE_VERSION) == 0, "a block saved twice is refused");
  }
  Finding_Unless(equal(second, third), "read -> write -> read of a save changed the record", saved, saved_again);
  Finding_Unless(fuzz::Written([&](std::FILE* out) { write(out, &third); }) == saved_again,
                 "a third save wrote other bytes than the second", saved_again);
  if (saved_again == saved && Spelt_As_Written(input))
    Finding_Unless(equal(first, second), "read -> write -> read changed the record", input, saved);
}

// The buckling block, read through a position as the file reader reads it;
// the block itself is compared.
[[maybe_unused]] int Read_Buckling(File_Words& file, Buckling_Block* block, int version) {
  Position_Record position;
  position.plate_buckling = 1;
  Init_Buckling_Block(&position.buckling);
  position.buckling = *block;
  const int result = Read_Buckling_Block(file, &position, version);
  *block = position.buckling;
  return result;
}

// A position of one edition as the reader starts from it: the lists
// allocated, everything else initialised.
struct Position {
  explicit Position(int edition) {
    r.plate_buckling = edition == 160;
    r.fatigue = edition == 162;
    r.load_introduction = edition == 163;
    Init_Load_Lists(&r, 0);
  }
  ~Position() { Free_Load_Lists(&r); }
  Position(const Position&) = delete;
  Position& operator=(const Position&) = delete;
  Position_Record r;
};

// The designations hold free text: a save of them is no number.
[[maybe_unused]] void Drop_Designations(Position_Record& r) {
  for (int i = 0; i < r.first_count; ++i) std::strcpy(r.first_list[i].designation, " ");
  for (int i = 0; i < r.second_count; ++i) std::strcpy(r.second_list[i].designation, " ");
}

[[maybe_unused]] void Fuzz_Load_Block(int edition, const std::string& input) {
  Position first(edition);
  {
    File_Handle file = Stream_Of_Text(input);
    if (!file) return;
    File_Words words(file.get());
    if (Read_Load_Block(words, &first.r) != 0) {
      Position start(edition);
      Finding_Unless(Same_Load_Data(first.r, start.r), "a refused block changed the record");
      return;
    }
  }
  const auto save = [](const Position& p) {
    return fuzz::Written([&](std::FILE* out) { Write_Load_Block(out, &p.r); });
  };
  const auto read_save = [](const std::string& text, Position& p, const char* what) {
    File_Handle file = Stream_Of_Text(text);
    File_Words words(file.get());
    Finding_Unless(Read_Load_Block(words, &p.r) == 0, what);
  };
  const std::string saved = save(first);
  Position second(edition), third(edition);
  read_save(saved, second, "a saved block is refused");
  const std::string saved_again = save(second);
  read_save(saved_again, third, "a block saved twice is refused");
  Finding_Unless(Same_Load_Data(second.r, third.r), "read -> write -> read of a save changed the record", saved,
                 saved_again);
  Finding_Unless(save(third) == saved_again, "a third save wrote other bytes than the second", saved_again);
  if (saved_again == saved && Spelt_As_Written(input))
    Finding_Unless(Same_Load_Data(first.r, second.r), "read -> write -> read changed the record", input, saved);
  Drop_Designations(second.r);
  fuzz::Require_Finite(save(second));
}

// The position of the running edition (WKE_APPLICATION_NUMBER) as the
// program starts before it reads its file.
struct New_Position {
  New_Position() { Init_New_Position(&r); }
  ~New_Position() { Free_Load_Lists(&r); }
  New_Position(const New_Position&) = delete;
  New_Position& operator=(const New_Position&) = delete;
  Position_Record r;
};

[[maybe_unused]] void Set_Edition(int edition) {
  static int current = 0;
  if (edition == current) return;
  setenv("WKE_APPLICATION_NUMBER", std::to_string(edition).c_str(), 1);
  current = edition;
}

// A save as the program saves: the writer normalises the record first.
[[maybe_unused]] std::string Saved(Position_Record& r) {
  return fuzz::Written([&](std::FILE* out) { Write_Position_File(out, &r); });
}

[[maybe_unused]] void Fuzz_Position_File(int edition, const std::string& input) {
  Set_Edition(edition);
  New_Position first;
  {
    File_Handle file = Stream_Of_Text(input);
    if (!file) return;
    if (Read_Position_File(file.get(), &first.r) != 0) {
      New_Position start;
      Finding_Unless(Same_Position_Data_To_File_Precision(first.r, start.r), "a refused file changed the record");
      return;
    }
  }
  const auto read_save = [](const std::string& text, New_Position& p, const char* what) {
    File_Handle file = Stream_Of_Text(text);
    Finding_Unless(Read_Position_File(file.get(), &p.r) == 0, what);
  };
  const std::string saved = Saved(first.r);
  New_Position second, third;
  read_save(saved, second, "a saved file is refused");
  const std::string saved_again = Saved(second.r);
  read_save(saved_again, third, "a file saved twice is refused");
  Finding_Unless(Same_Position_Data_To_File_Precision(second.r, third.r),
                 "read -> write -> read of a save changed the record", saved, saved_again);
  Finding_Unless(Saved(third.r) == saved_again, "a third save wrote other bytes than the second", saved_again);
  // A file of "-1" holds no data: the defaults are built, not read, and
  // hold section values that only a read derives; the bytes above compare
  // them.
  const std::size_t token = input.find_first_not_of(" \t\r\n\v\f");
  const bool holds_data = token == std::string::npos || input.compare(token, 2, "-1") != 0 ||
                          (token + 2 < input.size() && !std::isspace(static_cast<unsigned char>(input[token + 2])));
  if (holds_data && saved_again == saved && Spelt_As_Written(input))
    Finding_Unless(Same_Position_Data_To_File_Precision(first.r, second.r), "read -> write -> read changed the record",
                   input, saved);
  // The remarks and designations are free text ("nan" is a word there).
  second.r.print_settings.remarks.clear();
  Drop_Designations(second.r);
  fuzz::Require_Finite(Saved(second.r));
}

// The seeds: each edition's default position and its blocks, the blocks at
// every version (the first byte).
void Write_Seeds(const char* directory) {
  int number = 0;
  const auto seed = [&](std::uint8_t selector, const std::string& bytes) {
    const std::string path = std::string(directory) + "/seed-" + std::to_string(number++);
    if (std::FILE* out = std::fopen(path.c_str(), "wb")) {
      std::fputc(selector, out);
      std::fwrite(bytes.data(), 1, bytes.size(), out);
      std::fclose(out);
    }
  };
  for (int e = 0; e < 3; ++e) {
    Set_Edition(EDITIONS[e]);
    New_Position p;
    Reset_Position_To_Defaults(&p.r);
    Position_Record& r = p.r;
    [[maybe_unused]] const std::string file = Saved(r);
    std::string block;
#if defined(FUZZ_POSITION_FILE)
    seed(static_cast<std::uint8_t>(e), file);
    continue;
#elif defined(FUZZ_LOAD_BLOCK)
    seed(static_cast<std::uint8_t>(e), fuzz::Written([&](std::FILE* out) { Write_Load_Block(out, &r); }));
    continue;
#elif defined(FUZZ_CROSS_SECTION)
    seed(0, fuzz::Written([&](std::FILE* out) { Write_Cross_Section(out, &r.girder); }));
    continue;
#elif defined(FUZZ_BUCKLING)
    block = fuzz::Written([&](std::FILE* out) { Write_Buckling_Block(out, &r.buckling); });
#elif defined(FUZZ_CRANE_RAIL)
    block = fuzz::Written([&](std::FILE* out) { Write_Crane_Rail_Block(out, &r.crane_rail); });
#elif defined(FUZZ_FATIGUE)
    block = fuzz::Written([&](std::FILE* out) { Write_Fatigue_Block(out, &r.fatigue_block); });
#elif defined(FUZZ_LOAD_INTRODUCTION)
    block = fuzz::Written([&](std::FILE* out) { Write_Load_Introduction_Block(out, &r.load_intro); });
#endif
    for (int version = 0; version <= POSITION_FILE_VERSION + 1; ++version)
      seed(static_cast<std::uint8_t>(version), block);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet_Program();
  // The program's own check normalises every position read or saved.
  Register_Position_Input_Check();
  if (const char* directory = std::getenv("EC3_FUZZ_SEED_DIR"); directory && *directory) Write_Seeds(directory);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t selector = data[0];
  const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
#if defined(FUZZ_POSITION_FILE)
  Fuzz_Position_File(Edition_Of(selector), input);
#elif defined(FUZZ_LOAD_BLOCK)
  Fuzz_Load_Block(Edition_Of(selector), input);
#elif defined(FUZZ_CROSS_SECTION)
  (void)selector;
  Cross_Section start;
  Init_Cross_Section(&start);
  Fuzz_Block(
      [](File_Words& f, Cross_Section* s, int) { return Read_Cross_Section(f, s); },
      [](std::FILE* f, const Cross_Section* s) { return Write_Cross_Section(f, s); }, start, Same_Section, 0, input);
#elif defined(FUZZ_BUCKLING)
  Buckling_Block start;
  Init_Buckling_Block(&start);
  Fuzz_Block(Read_Buckling, Write_Buckling_Block, start, std::equal_to<Buckling_Block>(), Version_Of(selector),
             input);
#elif defined(FUZZ_CRANE_RAIL)
  Crane_Rail_Record start;
  Init_Crane_Rail(&start);
  Fuzz_Block(Read_Crane_Rail_Block, Write_Crane_Rail_Block, start, std::equal_to<Crane_Rail_Record>(),
             Version_Of(selector), input);
#elif defined(FUZZ_FATIGUE)
  Fatigue_Block start;
  Init_Fatigue_Block(&start);
  Fuzz_Block(Read_Fatigue_Block, Write_Fatigue_Block, start, std::equal_to<Fatigue_Block>(), Version_Of(selector),
             input);
#elif defined(FUZZ_LOAD_INTRODUCTION)
  Load_Introduction_Block start;
  Init_Load_Introduction_Block(&start);
  Fuzz_Block(Read_Load_Introduction_Block, Write_Load_Introduction_Block, start, Same_Block_To_File_Precision,
             Version_Of(selector), input);
#else
#error "one FUZZ_<READER> definition is needed"
#endif
  return 0;
}
