// Damaged numbers in the groups of a national annex: a group keeps what it
// read before a cut or a value that does not convert (other tests), but a
// number spelt as NaN or infinity, or a negative version, refuses the whole
// group, which stays as it was.  Groups compare by the bytes they write.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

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
  File_Handle text = Stream_Of("Lk~1 3");
  File_Words words(text.get());
  int value = 7;
  EXPECT_FALSE(Read_Annex_Number(words, &value));
  EXPECT_FALSE(Is_Damaged_Word(words.refusal()));
  std::string_view word;
  ASSERT_TRUE(words.Next(&word));
  EXPECT_EQ(word, "Lk~1");
}

TEST(ScanAnnexVersion, RefusesNegativeVersionsAndReadsTheOthers) {
  struct Case {
    const char* text;
    int result;
    int version;
    bool damaged;
  };
  const Case cases[] = {{" 5", 1, 5, false},     {" 0", 1, 0, false},           {" -1", 0, 3, true},
                        {" -2147483648", 0, 3, true}, {" 5x", 0, 3, true},     {" x", 0, 3, false},
                        {"", EOF, 3, false}};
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

}  // namespace
