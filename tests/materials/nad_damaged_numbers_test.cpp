// Damaged numbers in the groups of a national annex: a group keeps what it
// read before a cut or a value that does not convert (other tests), but a
// number spelt as NaN or infinity, or a negative version, refuses the whole
// group, which stays as it was.  Groups compare by the bytes they write.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "annex_tree.h"
#include "materials/nad_damage_guard.h"
#include "materials/nad_ec0_group.h"
#include "materials/nad_ec2_group.h"
#include "materials/nad_ec3_group.h"
#include "materials/nad_ec5_group.h"
#include "materials/nad_ec6_group.h"
#include "materials/nad_ec9_group.h"
#include "materials/nad_file.h"
#include "materials/nad_set.h"
#include "platform/number_words.h"
#include "support/block_reader_checks.h"

namespace {

using annex_test::Contents_Of;
using annex_test::Stream_Of;
using test_support::Floating_Point_Tokens;
using test_support::Non_Finite_Spellings;
using test_support::With_Token;

// One group reader with its writer, behind the same two signatures.
struct Group_Under_Test {
  const char* name;
  std::function<std::string(const std::string&)> read_and_write;  // block -> result and bytes
  std::size_t version_token;
  int version;
};

template <typename Group>
std::function<std::string(const std::string&)> Reader(void (*init)(Group*), void (*write)(std::FILE*, const Group*),
                                                      std::function<int(File_Words&, Group*)> read,
                                                      const std::string& before_block) {
  return [=](const std::string& block) {
    Group group;
    init(&group);
    if (!before_block.empty()) {  // a group that differs from the defaults
      File_Handle in = Stream_Of(before_block);
      File_Words words(in.get());
      read(words, &group);
    }
    File_Handle in = Stream_Of(block);
    File_Words words(in.get());
    const int result = block.empty() ? 0 : read(words, &group);
    File_Handle out(std::tmpfile());
    write(out.get(), &group);
    return std::to_string(result) + ":" + Contents_Of(out.get());
  };
}

template <typename Group>
std::string Default_Block(void (*init)(Group*), void (*write)(std::FILE*, const Group*)) {
  Group group;
  init(&group);
  File_Handle out(std::tmpfile());
  write(out.get(), &group);
  return Contents_Of(out.get());
}

// The block with its first floating-point number set to 0.5: read, it gives
// a group that differs from the defaults.
std::string Changed(const std::string& block) {
  const auto tokens = Floating_Point_Tokens(block);
  return block.substr(0, tokens[0].first) + "0.5" + block.substr(tokens[0].first + tokens[0].second);
}

template <typename Group>
Group_Under_Test Group_Case(const char* name, void (*init)(Group*), void (*write)(std::FILE*, const Group*),
                            std::function<int(File_Words&, Group*)> read, std::size_t version_token, int version,
                            std::string* block) {
  *block = Default_Block(init, write);
  return {name, Reader(init, write, read, Changed(*block)), version_token, version};
}

// Every spelling that "%lf" turns into a non-finite number is refused as
// damaged, and so is every word it reads in part or as a hexadecimal number
// (an annex holds none of them: a number is decimal and read whole); the
// words of another file hold no refusal.  Decimal spellings are read, and
// the end of the file is EOF.
TEST(ScanAnnexNumber, RefusesEverySpellingOfNanAndInfinityAsDamaged) {
  const char* const non_finite[] = {"nan",      "NaN",  "-nan", "nan(0x7ff)", "inf", "INF",   "-inf",
                                    "+Inf",     "infinity", "-INFINITY", "1e999", "-1e400", "0x1p99999",
                                    "0x10",     "0x1.8p1",  "-1500000e", "12abc", "1.5.0"};
  File_Handle other_file = Stream_Of("1.0");
  File_Words other(other_file.get());
  for (const char* text : non_finite) {
    SCOPED_TRACE(text);
    File_Handle stream = Stream_Of(text);
    File_Words words(stream.get());
    double value = 7.0;
    EXPECT_EQ(Scan_Annex_Number(words, &value), 0);
    EXPECT_EQ(value, 7.0);
    EXPECT_TRUE(Is_Damaged_Word(words.refusal()));
    EXPECT_EQ(words.refusal().word, text);
    EXPECT_FALSE(other.refusal());
  }
  struct Finite {
    const char* text;
    double value;
  };
  const Finite finite[] = {{"1.05", 1.05}, {"-0.0", 0.0}, {"1e300", 1e300}, {"4.9e-324", 4.9e-324}};
  for (const Finite& c : finite) {
    SCOPED_TRACE(c.text);
    File_Handle stream = Stream_Of(c.text);
    File_Words words(stream.get());
    double value = 7.0;
    EXPECT_EQ(Scan_Annex_Number(words, &value), 1);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(Scan_Annex_Number(words, &value), EOF);  // what a scan gives at the end
    EXPECT_FALSE(Is_Damaged_Word(words.refusal()));
  }
}

// An int of an annex group is read whole, as a decimal integer: every word
// that "%d" reads in part (a hexadecimal number, a fraction, an exponent, a
// letter after the digits) or beyond the range of an int is damaged, and
// put back unread with the white space before it (the file stands where it
// stood); a word without a number is not damaged and stays unread for the
// text the reader takes there.
TEST(ScanAnnexNumber, AnIntIsReadWholeOrRefusedAsDamaged) {
  for (const char* text : {"0x10", "12.5", "-1500000e", "3e2", "7abc", "99999999999", "-5-", "1.0"}) {
    SCOPED_TRACE(text);
    File_Handle stream = Stream_Of(std::string("  ") + text + " 4");
    File_Words words(stream.get());
    int value = 7;
    EXPECT_FALSE(Read_Annex_Number(words, &value));
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(Is_Damaged_Word(words.refusal()));
    EXPECT_EQ(std::ftell(stream.get()), 0);
  }
  struct Whole {
    const char* text;
    int value;
  };
  for (const Whole& c :
       {Whole{"22", 22}, Whole{"-1", -1}, Whole{"+5", 5}, Whole{"0", 0}, Whole{"2147483647", 2147483647}}) {
    SCOPED_TRACE(c.text);
    File_Handle stream = Stream_Of(c.text);
    File_Words words(stream.get());
    int value = 7;
    EXPECT_TRUE(Read_Annex_Number(words, &value));
    EXPECT_EQ(value, c.value);
  }
}

// A word that is no number at all is damaged where a number stands, unless
// it begins the line of the file's next part (a section "#EC5", "#NAD",
// "#TAB", a block "~TAB1", or a part of the old layouts " EC3-8 Parameter",
// "Lastfaktoren"): there the part ends early, as an older version's does.
// Either way the word stays unread, for the search of that line.
TEST(ScanAnnexNumber, AWordThatIsNoNumberIsDamagedUnlessItBeginsTheNextPart) {
  struct Case {
    std::string text;
    std::string word;
    bool damaged;
  };
  const Case cases[] = {
      {"Lk~1 3", "Lk~1", true},
      {"abc", "abc", true},
      {" x1\n", "x1", true},
      {std::string("\0 1", 3), std::string(1, '\0'), true},
      {"\x01", "\x01", true},
      {"\xCE", "\xCE", true},
      {"\xFF", "\xFF", true},
      {"EC3-8", "EC3-8", true},             // the key's word alone is no key line
      {"EC3-8 Parametern", "EC3-8", false},  // a key line read from its first word on
      {" EC3-8 Parameter\n 5", "EC3-8", false},
      {"\tEC3-1 Parameter", "EC3-1", false},
      {" EC3 Parameter", "EC3", false},
      {" EC5 Parameter", "EC5", false},
      {" EC2 Parameter", "EC2", false},
      {"Lastfaktoren 0", "Lastfaktoren", false},
      {"#EC5", "#EC5", false},
      {"#NAD\n 1", "#NAD", false},
      {"~TAB3", "~TAB3", false},
      {"~DATA", "~DATA", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Visible_Word(c.text));
    for (bool whole : {false, true}) {
      File_Handle stream = Stream_Of(c.text);
      File_Words words(stream.get());
      double value = 7.0;
      int count = 7;
      EXPECT_FALSE(whole ? Read_Annex_Number(words, &count) : Read_Annex_Number(words, &value));
      EXPECT_EQ(value, 7.0);
      EXPECT_EQ(count, 7);
      EXPECT_EQ(Is_Damaged_Word(words.refusal()), c.damaged);
      EXPECT_EQ(words.refusal().fault, c.damaged ? Word_Fault::not_a_number : Word_Fault::part_ends);
      EXPECT_EQ(words.refusal().word, c.word);
      EXPECT_EQ(words.refusal().line, 1);
      EXPECT_EQ(std::ftell(stream.get()), 0);  // put back with the white space before it
    }
  }
  // The same words after a number of the line are no key line: damaged.
  for (const char* text : {" 1.0 #EC5", " 1.0 EC3-8 Parameter", " 1.0 Lastfaktoren 0"}) {
    SCOPED_TRACE(text);
    File_Handle stream = Stream_Of(text);
    File_Words words(stream.get());
    double value = 7.0;
    EXPECT_TRUE(Read_Annex_Number(words, &value));
    EXPECT_FALSE(Read_Annex_Number(words, &value));
    EXPECT_EQ(value, 1.0);
    EXPECT_TRUE(Is_Damaged_Word(words.refusal()));
  }
  // A refusal the words held before stays theirs: a later key line or a
  // later number changes nothing of it.
  File_Handle stream = Stream_Of("abc\n#EC5");
  File_Words words(stream.get());
  double value = 7.0;
  EXPECT_FALSE(Read_Annex_Number(words, &value));
  std::string_view word;
  ASSERT_TRUE(words.Next(&word));
  EXPECT_FALSE(Read_Annex_Number(words, &value));
  EXPECT_EQ(words.refusal().word, "abc");
  EXPECT_TRUE(Is_Damaged_Word(words.refusal()));
}

TEST(ScanAnnexVersion, RefusesNegativeVersionsAndReadsTheOthers) {
  struct Case {
    const char* text;
    int result;
    int version;
    bool damaged;
  };
  const Case cases[] = {{" 5", 1, 5, false},     {" 0", 1, 0, false},           {" -1", 0, 3, true},
                        {" -2147483648", 0, 3, true}, {" 5x", 0, 3, true},     {" x", 0, 3, true},
                        {"\n#EC6", 0, 3, false},     {"", EOF, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    File_Handle stream = Stream_Of(c.text);
    File_Words words(stream.get());
    int version = 3;
    EXPECT_EQ(Scan_Annex_Version(words, &version), c.result);
    EXPECT_EQ(version, c.version);
    EXPECT_EQ(Is_Damaged_Word(words.refusal()), c.damaged);
  }
}

TEST(NadDamagedNumbers, EveryGroupRefusesNonFiniteNumbersAndNegativeVersionsAsAWhole) {
  std::string blocks[6];
  const Group_Under_Test groups[] = {
      Group_Case<NAD_EC0_Group>(
          "EN 1990", Init_NAD_EC0_Group, Write_NAD_EC0_Group,
          // This reader returns fscanf's count: 1 read, 0 refused.
          [](File_Words& f, NAD_EC0_Group* g) { return Read_NAD_EC0_Group(f, g, NAD_EC0_FORMAT_ANNEX_FILE) == 1 ? 0 : 1; },
          2 * EC0_SITUATIONS * EC0_BUILDING_ACTIONS + 3 * EC0_BUILDING_CATEGORIES, NAD_EC0_VERSION, &blocks[0]),
      Group_Case<NAD_EC2_Group>("EN 1992", Init_NAD_EC2_Group, Write_NAD_EC2_Group, Read_NAD_EC2_Group, 74,
                                NAD_EC2_VERSION, &blocks[1]),
      Group_Case<NAD_EC3_Group>(
          "EN 1993", Init_NAD_EC3_Group, Write_NAD_EC3_Group,
          [](File_Words& f, NAD_EC3_Group* g) { return Read_NAD_EC3_Group(f, g, NAD_FORMAT_ANNEX_FILE); }, 2, 5,
          &blocks[2]),
      Group_Case<NAD_EC5_Group>(
          "EN 1995", Init_NAD_EC5_Group, Write_NAD_EC5_Group,
          [](File_Words& f, NAD_EC5_Group* g) { return Read_NAD_EC5_Group(f, g, NAD_EC5_FORMAT_ANNEX_FILE); }, 0,
          NAD_EC5_VERSION, &blocks[3]),
      Group_Case<NAD_EC6_Group>("EN 1996", Init_NAD_EC6_Group, Write_NAD_EC6_Group, Read_NAD_EC6_Group, 0,
                                NAD_EC6_VERSION, &blocks[4]),
      Group_Case<NAD_EC9_Group>("EN 1999", Init_NAD_EC9_Group, Write_NAD_EC9_Group, Read_NAD_EC9_Group, 0,
                                NAD_EC9_VERSION, &blocks[5]),
  };
  for (std::size_t i = 0; i < std::size(groups); ++i) {
    const Group_Under_Test& g = groups[i];
    const std::string& block = blocks[i];
    SCOPED_TRACE(g.name);
    // The group as it was before the damaged read, and the sound block read.
    const std::string refused = "1:" + g.read_and_write("").substr(2);
    ASSERT_EQ(g.read_and_write(block), "0:" + block);
    ASSERT_EQ(With_Token(block, g.version_token, std::to_string(g.version)), block) << "version token";
    for (const char* version : {"-1", "-2147483648"}) {
      SCOPED_TRACE(std::string("version ") + version);
      EXPECT_EQ(g.read_and_write(With_Token(block, g.version_token, version)), refused);
    }
    for (const auto& [at, length] : Floating_Point_Tokens(block))
      for (const std::string& spelling : Non_Finite_Spellings()) {
        SCOPED_TRACE(spelling + " at byte " + std::to_string(at));
        EXPECT_EQ(g.read_and_write(block.substr(0, at) + spelling + block.substr(at + length)), refused);
      }
  }
}

// In an annex file the damaged group keeps its defaults; the header and the
// other groups are read.
TEST(NadDamagedNumbers, AnAnnexFileWithADamagedGroupKeepsTheDefaultsOfThatGroup) {
  std::string body = annex_test::DEFAULT_EC3_BODY;
  body.replace(body.find("1.250000"), 8, "nan");  // gamma_M2
  const std::string text = annex_test::Annex_File(49, "Deutschland", 1, body) + "\n\n#EC6\n 1\n 0\n 2.5 2.5 2.5 2.5\n";
  NAD_Set set;
  File_Handle file = Stream_Of(text);
  ASSERT_EQ(Read_NAD_File(file.get(), &set), 1);
  EXPECT_EQ(set.code, 49);
  NAD_EC3_Group defaults;
  Init_NAD_EC3_Group(&defaults);
  EXPECT_EQ(set.ec3.ec3_1.gamma_M2, defaults.ec3_1.gamma_M2);
  EXPECT_EQ(set.ec3.ec3_1.version, defaults.ec3_1.version);
  EXPECT_EQ(set.ec6.gamma_M, 2.5);
}

// Format 0 returns the documented codes: a section line without the header
// number after it is a failed read (1), at the end of the file too; before,
// fscanf's EOF (-1) or 0 ("read") came through.
TEST(NadDamagedNumbers, OldListHeaderThatDoesNotReadIsAFailedRead) {
  for (const char* text : {" EC3 Parameter", " EC3 Parameter\nxyz\n", " EC3 Parameter\n-\n EC3-1 Parameter\n"}) {
    SCOPED_TRACE(text);
    NAD_EC3_Group group;
    File_Handle file = Stream_Of(text);
    EXPECT_EQ(Read_NAD_EC3_Group(*annex_test::Words(file.get()), &group, NAD_FORMAT_OLD_LIST), 1);
  }
  for (const char* text : {" EC3-8 Parameter", " EC3-8 Parameter\nxyz\n"}) {
    SCOPED_TRACE(text);
    NAD_EC3_Group group;
    File_Handle file = Stream_Of(text);
    EXPECT_EQ(Read_NAD_EC3_Group(*annex_test::Words(file.get()), &group, NAD_FORMAT_OLD_LIST), 1);
  }
}

// ---------------------------------------------------------------------------
// Every word of an annex file

// The words a damaged or mistyped annex file holds where a number stands: no
// number at all, a control byte, the list's escape byte 0xCE, a byte of no
// character, words begun as a number, NaN.
const std::vector<std::string>& Annex_Damaged_Words() {
  static const std::vector<std::string> words = {"abc", "x1",  std::string(1, '\0'), "\x01", "\xCE",
                                                 "\xFF", "1x", "12abc",              "nan"};
  return words;
}

// A word of an annex file that stands where a number or the name is read.
struct Annex_Word {
  std::size_t at, length;
  int line;
  std::string section;  // "head", or the key of its section
};

// Every word of the text (lines ended by LF) but "NAD/Version" and the
// lines that begin a section or a part ("#EC3", " EC3-1 Parameter",
// " EC3-8 Parameter"), with the section it stands in.
std::vector<Annex_Word> Value_Words(const std::string& text) {
  std::vector<Annex_Word> words;
  std::string section = "head";
  int line = 1;
  for (std::size_t start = 0; start < text.size(); ++line) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view content = std::string_view(text).substr(start, end - start);
    const std::size_t first = content.find_first_not_of(" \t");
    const std::string_view trimmed = first == std::string_view::npos ? "" : content.substr(first);
    if (trimmed.starts_with("#")) {
      section = std::string(trimmed);
    } else if (!trimmed.starts_with("EC3-1 Parameter") && !trimmed.starts_with("EC3-8 Parameter")) {
      for (std::size_t at = 0; at < content.size();) {
        if (content[at] == ' ' || content[at] == '\t') {
          ++at;
          continue;
        }
        const std::size_t word_end = std::min(content.find_first_of(" \t", at), content.size());
        if (content.substr(at, word_end - at) != "NAD/Version")
          words.push_back({start + at, word_end - at, line, section});
        at = word_end;
      }
    }
    start = end + 1;
  }
  return words;
}

// Which parts of two sets are the same: the head (code, name, NA_DE), then
// the groups of EN 1990, 1992, 1993, 1995, 1996 and 1999.
std::array<bool, 7> Same_Parts(const NAD_Set& a, const NAD_Set& b) {
  return {a.code == b.code && a.name == b.name && a.na_de == b.na_de,
          a.ec0 == b.ec0,
          a.ec2 == b.ec2,
          Compare_NAD_EC3_Groups(&a.ec3, &b.ec3) == 0 && a.ec3.ec3_1.version == b.ec3.ec3_1.version &&
              a.ec3.ec3_8.version == b.ec3.ec3_8.version,
          a.ec5 == b.ec5,
          a.ec6 == b.ec6,
          a.ec9 == b.ec9};
}

// The index of a section's part in Same_Parts, and the fault of the file
// when a word of it is refused.
struct Section_Of_Word {
  const char* section;
  std::size_t part;
  NAD_File_Fault fault;
  const char* title;  // as the fault names it
};
const Section_Of_Word SECTIONS_OF_WORDS[] = {
    {"head", 0, NAD_File_Fault::damaged_head, "der Kopf der Datei"},
    {"#EC0", 1, NAD_File_Fault::damaged_ec0_section, "der Abschnitt \"#EC0\" (Parameter nach EN 1990)"},
    {"#EC2", 2, NAD_File_Fault::damaged_ec2_section, "der Abschnitt \"#EC2\" (Parameter nach EN 1992)"},
    {"#EC3", 3, NAD_File_Fault::damaged_ec3_section, "der Abschnitt \"#EC3\" (Parameter nach EN 1993)"},
    {"#EC5", 4, NAD_File_Fault::damaged_ec5_section, "der Abschnitt \"#EC5\" (Parameter nach EN 1995)"},
    {"#EC6", 5, NAD_File_Fault::damaged_ec6_section, "der Abschnitt \"#EC6\" (Parameter nach EN 1996)"},
    {"#EC9", 6, NAD_File_Fault::damaged_ec9_section, "der Abschnitt \"#EC9\" (Parameter nach EN 1999)"},
};

// Every word of the annex files -- the two shipped ones and, for each
// section the program writes, a file of it beside the "#EC3" section --
// replaced in turn by each damaged word:
// the file is refused by that word's line, as the file writes it, in the
// section it stands in, and nothing of that section is taken (its group is
// as it was before the read; a damaged head leaves the whole set so); the
// other sections are read as without the damage.  Before, a word that is no
// number was passed over where a value may be missing (the ten e0/L
// denominators of "#EC3", a value of EN 1992 read before its version) and
// ended the reading of the sections not computed with, which kept what they
// had read: a value nobody wrote, without a word.
TEST(NadDamagedNumbers, EveryWordOfEveryAnnexFileSectionThatIsNoNumberIsRefusedByItsLine) {
  const std::string whole = annex_test::Written_Annex_File(7, "Alle", 1);
  const std::string shipped = EC3_TEST_DATA "/../../examples/environment/DATA/NAD/";
  std::vector<std::pair<std::string, std::string>> files = {
      {"Deutschland.NAD", test_support::Read_File(shipped + "Deutschland.NAD")},
      {"Standard.NAD", test_support::Read_File(shipped + "Standard.NAD")}};
  // Each section the program writes in a file of its own with the head and
  // the "#EC3" section, which every annex file must hold.
  const auto section_of = [&](const std::string& key) {
    const std::size_t at = whole.find("\n\n" + key + "\n");
    return whole.substr(at, whole.find("\n\n#EC", at + 2) - at);
  };
  const std::string head = whole.substr(0, whole.find("\n\n#EC"));
  for (const char* key : {"#EC0", "#EC2", "#EC3", "#EC5", "#EC6", "#EC9"})
    files.emplace_back(key, head + section_of(key) + (key == std::string("#EC3") ? "" : section_of("#EC3")));
  std::size_t walked = 0;
  for (const auto& [file_name, text] : files) {
    SCOPED_TRACE(file_name);
    // The set read before: every floating-point number of the file another
    // one, so that a value taken from the damaged file shows.
    std::string other = text;
    const auto numbers = Floating_Point_Tokens(text);
    for (auto token = numbers.rbegin(); token != numbers.rend(); ++token)
      other.replace(token->first, token->second, "0.5");
    other.replace(other.find("\xAE"), other.find("\xAF") - other.find("\xAE") + 1, "\xAE" "Vorher\xAF");
    NAD_Set before;
    Reset_NAD_Set(&before);
    File_Handle other_file = Stream_Of(other);
    ASSERT_EQ(Read_NAD_File(other_file.get(), &before), 1);
    NAD_Set sound = before;
    File_Handle sound_file = Stream_Of(text);
    NAD_File_Fault fault = NAD_File_Fault::missing;
    ASSERT_EQ(Read_NAD_File(sound_file.get(), &sound, &fault), 1);
    ASSERT_EQ(fault, NAD_File_Fault::none);
    // The values of the file differ from those read before it.
    for (std::size_t part = 1; part < 7; ++part)
      if (!Same_Parts(before, NAD_Set{})[part]) {
        EXPECT_FALSE(Same_Parts(before, sound)[part]) << "part " << part;
      }

    for (const Annex_Word& word : Value_Words(text)) {
      const Section_Of_Word* section = nullptr;
      for (const Section_Of_Word& s : SECTIONS_OF_WORDS)
        if (word.section == s.section) section = &s;
      ASSERT_NE(section, nullptr) << word.section;
      for (const std::string& damaged : Annex_Damaged_Words()) {
        SCOPED_TRACE("line " + std::to_string(word.line) + ", " + Visible_Word(text.substr(word.at, word.length)) +
                     " -> " + Visible_Word(damaged));
        ++walked;
        NAD_Set set = before;
        File_Handle file = Stream_Of(text.substr(0, word.at) + damaged + text.substr(word.at + word.length));
        Word_Refusal refusal;
        fault = NAD_File_Fault::none;
        EXPECT_EQ(Read_NAD_File(file.get(), &set, &fault, &refusal), section->fault == NAD_File_Fault::damaged_head ? 0 : 1);
        EXPECT_EQ(fault, section->fault);
        EXPECT_EQ(refusal.line, word.line);
        EXPECT_EQ(refusal.word, damaged);
        const std::string described = Describe_NAD_File_Fault(fault, 0, "Deutschland", refusal);
        EXPECT_EQ(described.find(section->title), 0u) << described;
        EXPECT_NE(described.find(" (Zeile " + std::to_string(word.line) + ": \xAE" + Visible_Word(damaged) + "\xAF"),
                  std::string::npos)
            << described;
        const std::array<bool, 7> as_before = Same_Parts(set, before), as_sound = Same_Parts(set, sound);
        for (std::size_t part = 0; part < as_before.size(); ++part) {
          const bool refused = section->part == 0 || part == section->part;
          EXPECT_TRUE(refused ? as_before[part] : as_sound[part]) << "part " << part;
        }
      }
    }
  }
  EXPECT_GT(walked, 6000u);  // some 700 words, each nine times
}

}  // namespace
