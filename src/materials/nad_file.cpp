#include "materials/nad_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "materials/nad_ec0_group.h"
#include "materials/nad_ec1_tables.h"
#include "materials/nad_ec2_group.h"
#include "materials/nad_ec3_group.h"
#include "materials/nad_ec5_group.h"
#include "materials/nad_ec6_group.h"
#include "materials/nad_damage_guard.h"
#include "materials/nad_ec9_group.h"
#include "materials/text_lines.h"
#include "platform/data_files.h"
#include "platform/regular_file.h"
#include "platform/wke_environment.h"
#include "platform/cp850_text.h"
#include "platform/number_words.h"
#include "shell/environment_services.h"
#include "shell/file_replacement.h"
#include "shell/position_file_text.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* VERSION_LINE = "NAD/Version 1";
constexpr const char* VERSION_LINE_HEAD = "NAD/Version";  // what every annex file begins with
constexpr const char* OLD_LIST_FILE = "NADs-EC2.DEF";
constexpr const char* OLD_LIST_ENTRY_KEY = "#NAD";
constexpr std::size_t OLD_LIST_LINE_LENGTH = 299;

// One section of the annex file.  A word of it that its group refuses as
// damaged (nad_damage_guard.h) refuses the file, wherever it stands: the
// group is as it was, and the file does not give the annex it is named
// for.  A section that ends early (at the next section's line or the end of
// the file, as those of older versions do) keeps what was read.  The
// program computes with the values of the sections marked computed_with:
// an annex file without them, or with one not read whole, does not give
// the annex either.
struct NAD_Section {
  const char* key;
  const char* standard;   // the standard whose parameters the section holds
  NAD_File_Fault damaged;  // the fault of a section that is refused
  int (*read)(File_Words& file, NAD_Set* set);  // 0 when the section was read whole
  void (*write)(std::FILE* file, const NAD_Set* set);
  bool computed_with;
};

const NAD_Section NAD_SECTIONS[] = {
    {"#EC0", "EN 1990", NAD_File_Fault::damaged_ec0_section,
     [](File_Words& f, NAD_Set* s) { return Read_NAD_EC0_Group(f, &s->ec0, NAD_EC0_FORMAT_ANNEX_FILE) == 1 ? 0 : 1; },
     [](std::FILE* f, const NAD_Set* s) { Write_NAD_EC0_Group(f, &s->ec0); }, false},
    {"#EC2", "EN 1992", NAD_File_Fault::damaged_ec2_section,
     [](File_Words& f, NAD_Set* s) { return Read_NAD_EC2_Group(f, &s->ec2); },
     [](std::FILE* f, const NAD_Set* s) { Write_NAD_EC2_Group(f, &s->ec2); }, false},
    // Whole only with both blocks: the group reader also returns 0 when the
    // section ends before its EN 1993-1-8 block, which then keeps version 0.
    {"#EC3", "EN 1993", NAD_File_Fault::damaged_ec3_section,
     [](File_Words& f, NAD_Set* s) {
       return Read_NAD_EC3_Group(f, &s->ec3, NAD_FORMAT_ANNEX_FILE) != 0 || s->ec3.ec3_8.version <= 0 ? 1 : 0;
     },
     [](std::FILE* f, const NAD_Set* s) { Write_NAD_EC3_Group(f, &s->ec3); }, true},
    {"#EC5", "EN 1995", NAD_File_Fault::damaged_ec5_section,
     [](File_Words& f, NAD_Set* s) { return Read_NAD_EC5_Group(f, &s->ec5, NAD_EC5_FORMAT_ANNEX_FILE); },
     [](std::FILE* f, const NAD_Set* s) { Write_NAD_EC5_Group(f, &s->ec5); }, false},
    {"#EC6", "EN 1996", NAD_File_Fault::damaged_ec6_section,
     [](File_Words& f, NAD_Set* s) { return Read_NAD_EC6_Group(f, &s->ec6); },
     [](std::FILE* f, const NAD_Set* s) { Write_NAD_EC6_Group(f, &s->ec6); }, false},
    {"#EC9", "EN 1999", NAD_File_Fault::damaged_ec9_section,
     [](File_Words& f, NAD_Set* s) { return Read_NAD_EC9_Group(f, &s->ec9); },
     [](std::FILE* f, const NAD_Set* s) { Write_NAD_EC9_Group(f, &s->ec9); }, false},
};

// The fault of a file that does not open, by the error of the open.
NAD_File_Fault Open_Fault(int error) {
  if (regular_file::Refused_As_Special(error)) return NAD_File_Fault::not_regular;
  if (error == ENOENT || error == ENOTDIR) return NAD_File_Fault::missing;
  return NAD_File_Fault::unreadable;
}

int Report_Safeguard_Error(int error) {
  std::printf("Safeguard_Proper_Version: ERROR %d\n", error);
  std::fflush(stdout);
  return error;
}

// Converts the sections of the open old annex list into user annex files.
void Migrate_Old_List(File_Words& old_list) {
  int file_number = 1;
  std::string line;
  while (old_list.Read_Line(&line, OLD_LIST_LINE_LENGTH)) {
    if (!Begins_With(line, OLD_LIST_ENTRY_KEY)) continue;
    NAD_Set set;  // every group but the EN 1991 tables at its defaults (they are not written)
    int code = 0;
    Read_Annex_Number(old_list, &code);
    std::string name;
    Read_Quoted_Name(old_list, name);
    // The old entry holds EN 1992, EN 1993, EN 1995 and the EN 1990 load
    // factors, in this order; the next "#NAD" line is found by the loop.
    Read_NAD_EC2_Group(old_list, &set.ec2);
    Read_NAD_EC3_Group(old_list, &set.ec3, NAD_FORMAT_OLD_LIST);
    Read_NAD_EC5_Group(old_list, &set.ec5, NAD_EC5_FORMAT_OLD_LIST);
    Read_NAD_EC0_Group(old_list, &set.ec0, NAD_EC0_FORMAT_OLD_LIST);
    set.code = code;
    set.na_de = 0;
    Set_NAD_Set_Name(&set, name);

    const std::string path = NAD_File_Path(file_number, nullptr);
    if (!path.empty()) Write_Replacing_File(path, [&](std::FILE* file) {
        Write_NAD_File(file, &set);
        return true;
      });
    ++file_number;  // used up even when the file could not be written
  }
}

}  // namespace

std::string NAD_File_Path(int file_number, const char* base_name) {
  const char* root = WKEGetEnv(file_number != 0 ? "DRAM" : "DATA");
  if (!root) return {};
  std::string path(root);
  path += DIRECTORY_SEPARATOR;
  if (file_number != 0) {
    path += "NADS";
    path += DIRECTORY_SEPARATOR;
    path += std::to_string(file_number);
  } else {
    path += "NAD";
    path += DIRECTORY_SEPARATOR;
    path += base_name ? base_name : "";
  }
  return path + ".NAD";
}

void Write_NAD_File(std::FILE* file, const NAD_Set* set) {
  if (!file || !set) return;
  std::fprintf(file, "%s\n\n", VERSION_LINE);
  std::fprintf(file, " %d \xAE%s\xAF %d\n", set->code, set->name.c_str(), set->na_de);
  for (const NAD_Section& section : NAD_SECTIONS) {
    if (!section.write) continue;
    std::fprintf(file, "\n\n%s\n", section.key);
    section.write(file, set);
  }
}

std::string Describe_NAD_File_Fault(NAD_File_Fault fault, int file_number, const char* base_name,
                                    const Word_Refusal& refusal) {
  const std::string path = NAD_File_Path(file_number, base_name);
  // The word refused, by its line, where the file names one.
  const std::string word = refusal ? " (" + Word_Refusal_Text(refusal) + ")" : "";
  switch (fault) {
    case NAD_File_Fault::none:
      return "";
    case NAD_File_Fault::no_environment: {
      // Without the directory the file is named as it lies below it.
      std::string name = file_number != 0 ? "NADS" : "NAD";
      name += DIRECTORY_SEPARATOR;
      name += file_number != 0 ? std::to_string(file_number) : std::string(base_name ? base_name : "");
      return std::string("die Umgebungsvariable ") + (file_number != 0 ? "DRAM" : "DATA") +
             " ist nicht gesetzt (Datei " + name + ".NAD)";
    }
    case NAD_File_Fault::missing:
      return "die Datei " + path + " ist nicht vorhanden";
    case NAD_File_Fault::not_regular:
      return "die Datei " + path + " ist keine gewöhnliche Datei"_cp;
    case NAD_File_Fault::unreadable:
      return "die Datei " + path + " kann nicht gelesen werden";
    case NAD_File_Fault::not_an_annex:
      return "die Datei " + path + " ist keine NAD-Datei (sie beginnt nicht mit \"" + VERSION_LINE_HEAD + "\")";
    case NAD_File_Fault::no_ec3_section:
      return "die Datei " + path + " enthält keinen Abschnitt \"#EC3\" (Parameter nach EN 1993)"_cp;
    case NAD_File_Fault::damaged_head:
      return "der Kopf der Datei " + path + " ist beschädigt"_cp + word;
    case NAD_File_Fault::damaged_ec0_section:
    case NAD_File_Fault::damaged_ec2_section:
    case NAD_File_Fault::damaged_ec3_section:
    case NAD_File_Fault::damaged_ec5_section:
    case NAD_File_Fault::damaged_ec6_section:
    case NAD_File_Fault::damaged_ec9_section:
      for (const NAD_Section& section : NAD_SECTIONS)
        if (section.damaged == fault)
          return std::string("der Abschnitt \"") + section.key + "\" (Parameter nach " + section.standard +
                 ") der Datei " + path + " ist beschädigt"_cp + word;
      break;
  }
  return "";
}

namespace {

// The head of an annex file: "NAD/Version <n>" (the number may follow the
// word glued to it, as a scan of the format read it), then the code, the
// «name» and the NA_DE switch, each read as it stands or refused.  false
// when the file does not begin with "NAD/Version" (*annex false) or a word
// of its head is refused (*annex true).
bool Read_Head(File_Words& words, int* code, std::string* name, int* na_de, bool* annex) {
  *annex = false;
  std::string_view word;
  if (!words.Rewind() || !words.Next(&word) || word.substr(0, std::strlen(VERSION_LINE_HEAD)) != VERSION_LINE_HEAD)
    return false;
  *annex = true;
  // The version itself is not tested.
  int version = 0;
  const std::string_view glued = word.substr(std::strlen(VERSION_LINE_HEAD));
  if (glued.empty()) {
    if (!Read_Block_Number(words, &version)) return false;
  } else if (const Whole_Reading read = Read_Whole_Word(glued, &version); read != Whole_Reading::number) {
    return words.Refuse(Whole_Word_Fault(read));
  }
  return Read_Block_Number(words, code) && Read_Block_Quoted_Name(words, name) && Read_Block_Number(words, na_de);
}

}  // namespace

int Read_NAD_File(std::FILE* file, NAD_Set* set, NAD_File_Fault* fault, Word_Refusal* refusal) {
  if (fault) *fault = NAD_File_Fault::not_an_annex;
  if (refusal) *refusal = Word_Refusal{};
  if (!file || !set) return 0;
  File_Words words(file);
  int code = 0, na_de = 0;
  std::string name;
  bool annex = false;
  if (!Read_Head(words, &code, &name, &na_de, &annex)) {
    if (annex && fault) *fault = NAD_File_Fault::damaged_head;
    if (annex && refusal) *refusal = words.refusal();
    return 0;
  }
  set->code = code;
  if (!name.empty()) Set_NAD_Set_Name(set, name);
  set->na_de = na_de;

  // The first fault met, in the order of the sections, is named.
  NAD_File_Fault found = NAD_File_Fault::none;
  const auto meet = [&](NAD_File_Fault section_fault, const Word_Refusal& word) {
    if (found != NAD_File_Fault::none) return;
    found = section_fault;
    if (refusal) *refusal = word;
  };
  for (const NAD_Section& section : NAD_SECTIONS) {
    // Each section's own refusal.
    words.Take_Refusal();
    if (!Find_Key_Line(section.key, words)) {
      if (section.computed_with) meet(NAD_File_Fault::no_ec3_section, {});
      continue;
    }
    const bool whole = section.read(words, set) == 0;
    if (Is_Damaged_Word(words.refusal()) || (!whole && section.computed_with))
      meet(section.damaged, words.refusal());
  }
  if (fault) *fault = found;
  return 1;
}

int Load_NAD_File(int file_number, const char* base_name, NAD_Set* set, NAD_File_Fault* fault, Refusal_Said said,
                  Word_Refusal* refusal) {
  NAD_File_Fault ignored = NAD_File_Fault::none;
  NAD_File_Fault& found = fault ? *fault : ignored;
  found = NAD_File_Fault::no_environment;
  if (!set) return 0;
  const std::string path = NAD_File_Path(file_number, base_name);
  if (path.empty()) return 0;
  errno = 0;
  File_Handle file(Open_Data_File(path, said));
  if (!file) {
    found = Open_Fault(errno);
    return 0;
  }
  if (!Read_NAD_File(file.get(), set, &found, refusal)) return 0;
  set->user_flag = file_number > 0 ? 1 : 0;
  // The EN 1991 wind and snow tables of the annex come from files of their
  // own, from the section of the name the annex file gives.
  Load_NAD_EC1_Values(file_number, set->name, &set->ec1);
  Apply_EC1_Mode(&set->ec1, set->na_de);
  set->ec2.header = set->na_de;
  set->ec3.header = set->na_de;
  set->ec5.header = set->na_de;
  set->ec6.header = set->na_de;
  set->ec9.header = set->na_de;
  return 1;
}

int Safeguard_Proper_Version() {
  const char* dram = WKEGetEnv("DRAM");
  if (!dram) return Report_Safeguard_Error(1);
  const fs::path directory = fs::path(dram) / "NADS";
  std::error_code error;
  if (fs::is_directory(directory, error)) return 0;

  fs::create_directory(directory, error);
  if (error || !fs::is_directory(directory, error)) return Report_Safeguard_Error(2);
  fs::directory_iterator probe(directory, error);
  if (error) return Report_Safeguard_Error(3);

  const std::string old_list = (fs::path(dram) / OLD_LIST_FILE).string();
  File_Handle file(Open_Data_File(old_list));
  if (file) {
    File_Words words(file.get());
    Migrate_Old_List(words);
  }
  return 0;
}
