// The EN 1993 parameter group: defaults, the "#EC3" body, every older block
// version, the old list's two layouts, comparison and the section search.
#include "materials/nad_ec3_group.h"

#include <gtest/gtest.h>

#include <string>

#include "annex_tree.h"
#include "platform/number_words.h"

namespace {

using annex_test::Contents_Of;
using annex_test::Fixture;
using annex_test::Stream_Of;
using test_support::With_Token;

// Values in the files carry at most six decimals; the reader converts them
// exactly as written, so equality is checked to rounding of the conversion.
constexpr double READ_TOLERANCE = 1e-12;

void Expect_Same(const EC3_1_Block& a, const EC3_1_Block& b) {
  EXPECT_EQ(a.version, b.version);
  EXPECT_NEAR(a.gamma_M0, b.gamma_M0, READ_TOLERANCE);
  EXPECT_NEAR(a.gamma_M1, b.gamma_M1, READ_TOLERANCE);
  EXPECT_NEAR(a.gamma_M2, b.gamma_M2, READ_TOLERANCE);
  EXPECT_NEAR(a.gamma_M0_accidental, b.gamma_M0_accidental, READ_TOLERANCE);
  EXPECT_NEAR(a.gamma_M1_accidental, b.gamma_M1_accidental, READ_TOLERANCE);
  EXPECT_NEAR(a.gamma_M2_accidental, b.gamma_M2_accidental, READ_TOLERANCE);
  EXPECT_EQ(a.apply_f_to_chi_LT, b.apply_f_to_chi_LT);
  EXPECT_NEAR(a.gamma_M_fi, b.gamma_M_fi, READ_TOLERANCE);
  EXPECT_NEAR(a.lambda_LT_0, b.lambda_LT_0, READ_TOLERANCE);
  EXPECT_NEAR(a.beta, b.beta, READ_TOLERANCE);
  EXPECT_EQ(a.f_given, b.f_given);
  EXPECT_NEAR(a.f, b.f, READ_TOLERANCE);
  EXPECT_EQ(a.k_c_from_table_6_6, b.k_c_from_table_6_6);
  EXPECT_NEAR(a.k_c, b.k_c, READ_TOLERANCE);
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(a.e0_elastic[i], b.e0_elastic[i], READ_TOLERANCE) << "curve " << i;
    EXPECT_NEAR(a.e0_plastic[i], b.e0_plastic[i], READ_TOLERANCE) << "curve " << i;
  }
}

void Expect_Same(const EC3_8_Block& a, const EC3_8_Block& b) {
  EXPECT_EQ(a.version, b.version);
  EXPECT_NEAR(a.gamma_M3, b.gamma_M3, READ_TOLERANCE);
  EXPECT_NEAR(a.gamma_M4, b.gamma_M4, READ_TOLERANCE);
  EXPECT_NEAR(a.gamma_M5, b.gamma_M5, READ_TOLERANCE);
  EXPECT_NEAR(a.gamma_M6_ser, b.gamma_M6_ser, READ_TOLERANCE);
  EXPECT_NEAR(a.gamma_M7, b.gamma_M7, READ_TOLERANCE);
  EXPECT_NEAR(a.gamma_M3_ser, b.gamma_M3_ser, READ_TOLERANCE);
  EXPECT_EQ(a.shear_lag_note, b.shear_lag_note);
  EXPECT_NEAR(a.eta, b.eta, READ_TOLERANCE);
  for (int c = 0; c < 2; ++c)
    for (int m = 0; m < 2; ++m) EXPECT_NEAR(a.gamma_Mf[c][m], b.gamma_Mf[c][m], READ_TOLERANCE);
  EXPECT_NEAR(a.gamma_M_ser, b.gamma_M_ser, READ_TOLERANCE);
  EXPECT_NEAR(a.gamma_Mu, b.gamma_Mu, READ_TOLERANCE);
}

void Expect_Same(const NAD_EC3_Group& a, const NAD_EC3_Group& b) {
  EXPECT_EQ(a.header, b.header);
  Expect_Same(a.ec3_1, b.ec3_1);
  Expect_Same(a.ec3_8, b.ec3_8);
}

TEST(NadEc3Defaults, AreTheValuesTheEurocodesRecommend) {
  NAD_EC3_Group group;
  group.header = 7;
  group.ec3_1.gamma_M1 = 3;
  Init_NAD_EC3_Group(&group);
  EXPECT_EQ(group.header, 0);
  const EC3_1_Block& a = group.ec3_1;
  // EN 1993-1-1 6.1(1) Note 2B: gamma_M0 = 1.00, gamma_M1 = 1.00, gamma_M2 = 1.25.
  EXPECT_EQ(a.gamma_M0, 1.00);
  EXPECT_EQ(a.gamma_M1, 1.00);
  EXPECT_EQ(a.gamma_M2, 1.25);
  // EN 1993-1-2 2.3(1) Note: gamma_M,fi = 1.0.
  EXPECT_EQ(a.gamma_M_fi, 1.0);
  // EN 1993-1-1 6.3.2.3(1): lambda_LT,0 = 0.4 (maximum), beta = 0.75 (minimum).
  EXPECT_EQ(a.lambda_LT_0, 0.4);
  EXPECT_EQ(a.beta, 0.75);
  // EN 1993-1-1 Table 5.1, e0/L for curves a0, a, b, c, d.
  const double elastic[] = {350, 300, 250, 200, 150}, plastic[] = {300, 250, 200, 150, 100};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(a.e0_elastic[i], elastic[i]);
    EXPECT_EQ(a.e0_plastic[i], plastic[i]);
  }
  const EC3_8_Block& b = group.ec3_8;
  // EN 1993-1-8 2.2(2) Table 2.1 Note.
  EXPECT_EQ(b.gamma_M3, 1.25);
  EXPECT_EQ(b.gamma_M3_ser, 1.1);
  EXPECT_EQ(b.gamma_M4, 1.0);
  EXPECT_EQ(b.gamma_M5, 1.0);
  EXPECT_EQ(b.gamma_M6_ser, 1.0);
  EXPECT_EQ(b.gamma_M7, 1.1);
  // EN 1993-1-5 5.1(2) Note 2: eta = 1.20.
  EXPECT_EQ(b.eta, 1.2);
  // EN 1993-1-9 Table 3.1: damage tolerant 1.00 / 1.15, safe life 1.15 / 1.35.
  EXPECT_EQ(b.gamma_Mf[CONSEQUENCE_LOW][ASSESSMENT_DAMAGE_TOLERANT], 1.00);
  EXPECT_EQ(b.gamma_Mf[CONSEQUENCE_HIGH][ASSESSMENT_DAMAGE_TOLERANT], 1.15);
  EXPECT_EQ(b.gamma_Mf[CONSEQUENCE_LOW][ASSESSMENT_SAFE_LIFE], 1.15);
  EXPECT_EQ(b.gamma_Mf[CONSEQUENCE_HIGH][ASSESSMENT_SAFE_LIFE], 1.35);
  // EN 1993-6 7.5(1) Note: gamma_M,ser = 1.0.
  EXPECT_EQ(b.gamma_M_ser, 1.0);
}

TEST(NadEc3Write, DefaultsGiveTheBodyByteForByte) {
  NAD_EC3_Group group;
  File_Handle file(std::tmpfile());
  Write_NAD_EC3_Group(file.get(), &group);
  EXPECT_EQ(Contents_Of(file.get()), annex_test::DEFAULT_EC3_BODY);
}

NAD_EC3_Group Every_Field_Changed() {
  NAD_EC3_Group g;
  g.ec3_1 = EC3_1_Block{5, 1.01, 1.1, 1.26, 1.02, 1.03, 1.27, 1, 1.04, 0.2, 0.9, 1, 0.95, 0, 0.8,
                        {900, 550, 350, 250, 150}, {550, 450, 300, 200, 150}};
  g.ec3_8 = EC3_8_Block{5, 1.3, 1.05, 1.06, 1.07, 1.15, 1.2, 1, 1.0, {{1.05, 1.2}, {1.25, 1.4}}, 1.05, 1.3};
  return g;
}

TEST(NadEc3Write, ReadsBackEqual) {
  for (const NAD_EC3_Group& group : {NAD_EC3_Group{}, Every_Field_Changed()}) {
    File_Handle file(std::tmpfile());
    Write_NAD_EC3_Group(file.get(), &group);
    std::rewind(file.get());
    NAD_EC3_Group read;
    EXPECT_EQ(Read_NAD_EC3_Group(*annex_test::Words(file.get()), &read, NAD_FORMAT_ANNEX_FILE), 0);
    Expect_Same(read, group);
    EXPECT_EQ(Compare_NAD_EC3_Groups(&read, &group), 0);
  }
}

// Each fixture holds both blocks in one version with values other than the
// defaults; what a version lacks keeps its default.
TEST(NadEc3Read, EveryVersionGetsItsFillIns) {
  const EC3_1_Block v0_1{.version = 0, .gamma_M0 = 1.05, .gamma_M1 = 1.15, .gamma_M2 = 1.30};
  const EC3_8_Block v0_8{.version = 0, .gamma_M3 = 1.30, .gamma_M4 = 1.05, .gamma_M5 = 1.06,
                         .gamma_M6_ser = 1.07, .gamma_M7 = 1.15, .gamma_M3_ser = 1.20};
  auto with = [](EC3_1_Block b, int version) {
    b.version = version;
    if (version >= 1) b.gamma_M0_accidental = 1.01, b.gamma_M1_accidental = 1.02, b.gamma_M2_accidental = 1.03;
    if (version >= 2) b.apply_f_to_chi_LT = 1;
    if (version >= 3) b.gamma_M_fi = 1.05;
    if (version >= 4) b.lambda_LT_0 = 0.2, b.beta = 0.9, b.f_given = 1, b.f = 0.95, b.k_c_from_table_6_6 = 0, b.k_c = 0.9;
    if (version >= 5) b.e0_elastic = {900, 550, 350, 250, 150}, b.e0_plastic = {550, 450, 300, 200, 150};
    return b;
  };
  auto with8 = [](EC3_8_Block b, int version) {
    b.version = version;
    if (version >= 2) b.shear_lag_note = 2, b.eta = 1.0;
    if (version >= 3) b.gamma_Mf[0][0] = 1.1, b.gamma_Mf[0][1] = 1.2, b.gamma_Mf[1][0] = 1.3, b.gamma_Mf[1][1] = 1.4;
    if (version >= 4) b.gamma_M_ser = 1.05;
    if (version >= 5) b.gamma_Mu = 1.2;
    return b;
  };
  struct Case {
    const char* fixture;
    int version;
  } cases[] = {{"v0.txt", 0}, {"v1.txt", 1}, {"v2.txt", 2}, {"v3.txt", 3},
               {"v4.txt", 4}, {"v5.txt", 5}, {"v7.txt", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    File_Handle file = Stream_Of(Fixture(std::string("ec3/") + c.fixture));
    NAD_EC3_Group group;
    EXPECT_EQ(Read_NAD_EC3_Group(*annex_test::Words(file.get()), &group, NAD_FORMAT_ANNEX_FILE), 0);
    Expect_Same(group.ec3_1, with(v0_1, c.version));  // a version above 5 reads like 5
    Expect_Same(group.ec3_8, with8(v0_8, c.version));
  }
}

// The ten e0/L denominators of a version-5 block (EN 1993-1-1 5.3.2(3)b),
// line 4 of the body) are read as every other number.  A body written
// without their line, the next block's line or the end of the file in its
// place, keeps the recommended ones; a line cut after some of them is no
// whole block (the values read stay); a word that is no number among them
// refuses the group, whatever it is and wherever it stands in the line.
TEST(NadEc3Read, TheImperfectionLineIsReadWholeOrLeftOutWhole) {
  const std::string body = annex_test::DEFAULT_EC3_BODY;
  const std::string line = " 350.000000 300.000000 250.000000 200.000000 150.000000"
                           " 300.000000 250.000000 200.000000 150.000000 100.000000\n";
  ASSERT_NE(body.find(line), std::string::npos);
  const std::string given = " 900 550 350 250 150 550 450 300 200 150\n";
  const auto with_line = [&](const std::string& text) {
    std::string changed = body;
    return changed.replace(changed.find(line), line.size(), text);
  };
  const NAD_EC3_Group defaults;
  const EC3_1_Block recommended = defaults.ec3_1;
  EC3_1_Block taken = recommended;
  taken.e0_elastic = {900, 550, 350, 250, 150};
  taken.e0_plastic = {550, 450, 300, 200, 150};
  EC3_1_Block cut = recommended;
  cut.e0_elastic = {900, 550, 350, 250, 150};
  struct Case {
    const char* source;
    std::string text;
    int result;
    const EC3_1_Block& block;
    Word_Fault fault;
    int line;  // of the word refused
  };
  const Case cases[] = {
      {"given", with_line(given), 0, taken, Word_Fault::none, 0},
      {"left out", with_line(""), 0, recommended, Word_Fault::none, 0},
      {"left out at the end of the file", body.substr(0, body.find(line)), 0, recommended, Word_Fault::none, 0},
      {"cut after five", with_line(" 900 550 350 250 150\n"), 1, cut, Word_Fault::part_ends, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    File_Handle file = Stream_Of(c.text);
    File_Words words(file.get());
    NAD_EC3_Group group;
    EXPECT_EQ(Read_NAD_EC3_Group(words, &group, NAD_FORMAT_ANNEX_FILE), c.result);
    Expect_Same(group.ec3_1, c.block);
    EXPECT_EQ(words.refusal().fault, c.fault);
    EXPECT_EQ(words.refusal().line, c.line);
  }
  // A word that is no number at each of the ten places: the group refused,
  // as it was before the read, the word named by its line (the fourth).
  NAD_EC3_Group before;
  before.header = 7;
  before.ec3_1.gamma_M1 = 1.1;
  for (std::size_t at = 0; at < 10; ++at)
    for (const std::string& word : {std::string("abc"), std::string("x1"), std::string(1, '\0'), std::string("\x01"),
                                    std::string("\xCE"), std::string("\xFF"), std::string("1x"), std::string("12abc"),
                                    std::string("nan")}) {
      SCOPED_TRACE("place " + std::to_string(at + 1) + ": " + Visible_Word(word));
      File_Handle file = Stream_Of(With_Token(with_line(given), 17 + at, word));
      File_Words words(file.get());
      NAD_EC3_Group group = before;
      EXPECT_EQ(Read_NAD_EC3_Group(words, &group, NAD_FORMAT_ANNEX_FILE), 1);
      Expect_Same(group, before);
      EXPECT_EQ(group.header, 7);
      EXPECT_EQ(words.refusal().fault, Word_Fault::not_a_number);
      EXPECT_EQ(words.refusal().word, word);
      EXPECT_EQ(words.refusal().line, 4);
    }
}

TEST(NadEc3Read, OldListLayoutsWithTheirHeader) {
  struct Case {
    const char* fixture;
    EC3_1_Block ec3_1;
    EC3_8_Block ec3_8;
  } cases[] = {
      {"ec3/old-list.txt",
       {.version = 3, .gamma_M0 = 1.05, .gamma_M1 = 1.15, .gamma_M2 = 1.30, .gamma_M0_accidental = 1.01,
        .gamma_M1_accidental = 1.02, .gamma_M2_accidental = 1.03, .apply_f_to_chi_LT = 1, .gamma_M_fi = 1.05},
       {.version = 3, .gamma_M3 = 1.30, .gamma_M4 = 1.05, .gamma_M5 = 1.06, .gamma_M6_ser = 1.07, .gamma_M7 = 1.15,
        .gamma_M3_ser = 1.20, .shear_lag_note = 2, .eta = 1.0, .gamma_Mf = {{1.1, 1.2}, {1.3, 1.4}}}},
      // The oldest layout: the six EN 1993-1-8 factors without a version of
      // their own; the EC3_8 block keeps version 0.
      {"ec3/oldest-list.txt",
       {.version = 1, .gamma_M0 = 1.05, .gamma_M1 = 1.15, .gamma_M2 = 1.30, .gamma_M0_accidental = 1.01,
        .gamma_M1_accidental = 1.02, .gamma_M2_accidental = 1.03},
       {.version = 0, .gamma_M3 = 1.30, .gamma_M4 = 1.05, .gamma_M5 = 1.06, .gamma_M6_ser = 1.07, .gamma_M7 = 1.15,
        .gamma_M3_ser = 1.20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    File_Handle file = Stream_Of(Fixture(c.fixture));
    char buffer[300];
    std::fgets(buffer, sizeof buffer, file.get());  // "#NAD"
    std::fgets(buffer, sizeof buffer, file.get());  // code and name
    NAD_EC3_Group group;
    EXPECT_EQ(Read_NAD_EC3_Group(*annex_test::Words(file.get()), &group, NAD_FORMAT_OLD_LIST), 0);
    EXPECT_EQ(group.header, 1);
    Expect_Same(group.ec3_1, c.ec3_1);
    Expect_Same(group.ec3_8, c.ec3_8);
  }
}

TEST(NadEc3Read, OldListEntryWithoutEn1993KeepsDefaultsAndStopsAtTheNextEntry) {
  File_Handle file = Stream_Of("#NAD\n 7 x\n EC5 Parameter\n 1 2\n#NAD\n 8 y\n EC3 Parameter\n 1\n");
  char buffer[300];
  std::fgets(buffer, sizeof buffer, file.get());
  std::fgets(buffer, sizeof buffer, file.get());
  const long start = std::ftell(file.get());
  NAD_EC3_Group group;
  group.header = 5;
  EXPECT_EQ(Read_NAD_EC3_Group(*annex_test::Words(file.get()), &group, NAD_FORMAT_OLD_LIST), SECTION_NEXT_ENTRY);
  Expect_Same(group, NAD_EC3_Group{.header = 0, .ec3_1 = {.version = 0}, .ec3_8 = {.version = 0}});
  EXPECT_EQ(std::ftell(file.get()), start);
}

// The reader takes the words of an open file, never none.
TEST(NadEc3Read, MissingGroupReturnsTheFormat) {
  File_Handle file = Stream_Of("");
  EXPECT_EQ(Read_NAD_EC3_Group(*annex_test::Words(file.get()), nullptr, NAD_FORMAT_OLD_LIST), NAD_FORMAT_OLD_LIST);
}

// A body cut at every length: the reader reports a result of its
// documented set and keeps the values read before the cut.
TEST(NadEc3Read, BodyCutAtEveryLengthNeverFails) {
  const NAD_EC3_Group changed = Every_Field_Changed();
  File_Handle out(std::tmpfile());
  Write_NAD_EC3_Group(out.get(), &changed);
  const std::string body = Contents_Of(out.get());
  for (std::size_t length = 0; length < body.size(); ++length) {
    File_Handle file = Stream_Of(body.substr(0, length));
    NAD_EC3_Group group;
    const int result = Read_NAD_EC3_Group(*annex_test::Words(file.get()), &group, NAD_FORMAT_ANNEX_FILE);
    ASSERT_TRUE(result == 0 || result == 1) << "length " << length << " result " << result;
    if (length >= body.find(" 1.100000") + 9) {  // gamma_M1 read whole
      EXPECT_DOUBLE_EQ(group.ec3_1.gamma_M1, 1.1) << "length " << length;
    }
  }
}

TEST(NadEc3Read, IncompleteBlocksKeepWhatWasRead) {
  // EC3_1 of version 4 ending after beta: the version stays, lambda and beta
  // are read, f keeps its default; the result says the block failed.
  File_Handle a = Stream_Of("4 1.05 1.15 1.30 1.01 1.02 1.03 1 1.05 0.2 0.9");
  EC3_1_Block b1;
  EXPECT_EQ(Read_EC3_1_Block(*annex_test::Words(a.get()), &b1), 1);
  EXPECT_EQ(b1.version, 4);
  EXPECT_DOUBLE_EQ(b1.beta, 0.9);
  EXPECT_DOUBLE_EQ(b1.f, 1.0);
  // EC3_8 of version 3 without its gamma_Mf values: version 0.
  File_Handle b = Stream_Of("3 1.30 1.05 1.06 1.07 1.15 1.20 2 1.0");
  EC3_8_Block b8;
  EXPECT_EQ(Read_EC3_8_Block(*annex_test::Words(b.get()), &b8), 1);
  EXPECT_EQ(b8.version, 0);
  EXPECT_DOUBLE_EQ(b8.eta, 1.0);
  EXPECT_DOUBLE_EQ(b8.gamma_Mf[1][1], 1.35);
}

TEST(NadEc3Compare, VersionsAndTolerance) {
  struct Case {
    const char* what;
    void (*change)(NAD_EC3_Group&);
    int expected;
  } cases[] = {
      {"equal", [](NAD_EC3_Group&) {}, 0},
      {"header", [](NAD_EC3_Group& g) { g.header = 1; }, 1},
      {"gamma_M1 within 0.0001", [](NAD_EC3_Group& g) { g.ec3_1.gamma_M1 += 0.00009; }, 0},
      {"gamma_M1 beyond 0.0001", [](NAD_EC3_Group& g) { g.ec3_1.gamma_M1 += 0.0002; }, 1},
      {"e0/L plastic d", [](NAD_EC3_Group& g) { g.ec3_1.e0_plastic[4] = 150; }, 1},
      {"k_c switch", [](NAD_EC3_Group& g) { g.ec3_1.k_c_from_table_6_6 = 0; }, 1},
      {"EC3_1 version 1 values ignored",
       [](NAD_EC3_Group& g) {
         g.ec3_1.version = 1;
         g.ec3_1.gamma_M1 = 2;
       },
       0},
      {"gamma_Mf", [](NAD_EC3_Group& g) { g.ec3_8.gamma_Mf[1][0] = 1.2; }, 1},
      {"gamma_Mu", [](NAD_EC3_Group& g) { g.ec3_8.gamma_Mu = 1.0; }, 1},
      {"shear-lag note", [](NAD_EC3_Group& g) { g.ec3_8.shear_lag_note = 1; }, 1},
      {"EC3_8 version 0 values ignored",
       [](NAD_EC3_Group& g) {
         g.ec3_8.version = 0;
         g.ec3_8.eta = 1.0;
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const NAD_EC3_Group a;
    NAD_EC3_Group b;
    c.change(b);
    EXPECT_EQ(Compare_NAD_EC3_Groups(&a, &b), c.expected);
    EXPECT_EQ(Compare_NAD_EC3_Groups(&b, &a), c.expected);
  }
}

TEST(NadSectionSearch, FoundStaysAfterTheLineOtherwiseTheFileGoesBack) {
  File_Handle file = Stream_Of("first\n EC3-1 Parameter\n 5 1\n#NAD\n EC3-8 Parameter\n");
  char buffer[100];
  std::fgets(buffer, sizeof buffer, file.get());
  const long start = std::ftell(file.get());

  EXPECT_EQ(Seek_NAD_Section(*annex_test::Words(file.get()), " EC3-8 Parameter", "#NAD"), SECTION_NEXT_ENTRY);
  EXPECT_EQ(std::ftell(file.get()), start);
  EXPECT_EQ(Seek_NAD_Section(*annex_test::Words(file.get()), " nowhere", "#NAD"), SECTION_NEXT_ENTRY);
  EXPECT_EQ(Seek_NAD_Section(*annex_test::Words(file.get()), " nowhere", nullptr), SECTION_END_OF_FILE);
  EXPECT_EQ(std::ftell(file.get()), start);

  EXPECT_EQ(Seek_NAD_Section(*annex_test::Words(file.get()), " EC3-1 Parameter", "#NAD"), SECTION_FOUND);
  int version = 0;
  EXPECT_EQ(std::fscanf(file.get(), "%d", &version), 1);  // readable after a failed search too
  EXPECT_EQ(version, 5);
}

}  // namespace
