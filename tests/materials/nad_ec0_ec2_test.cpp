// The EN 1990 and EN 1992 groups of an annex: their section bodies as
// written, read back, older versions and the comparison of EN 1992 groups.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "annex_tree.h"
#include "materials/nad_ec0_group.h"
#include "materials/nad_ec2_group.h"

namespace {

using annex_test::Contents_Of;
using annex_test::DEFAULT_EC2_BODY;
using annex_test::Stream_Of;

std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::string Written_EC0(const NAD_EC0_Group& group) {
  File_Handle file(std::tmpfile());
  Write_NAD_EC0_Group(file.get(), &group);
  return Contents_Of(file.get());
}

std::string Written_EC2(const NAD_EC2_Group& group) {
  File_Handle file(std::tmpfile());
  Write_NAD_EC2_Group(file.get(), &group);
  return Contents_Of(file.get());
}

// n lines of the same text.
std::string Repeated(const std::string& line, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += line;
  return text;
}

TEST(NadEC0Group, DefaultsWrittenLineByLine) {
  const std::string text = Written_EC0(NAD_EC0_Group{});
  ASSERT_FALSE(text.empty());
  EXPECT_NE(text.back(), '\n');  // the psi_2E line has no line end
  const std::vector<std::string> lines = Lines_Of(text);
  ASSERT_EQ(lines.size(), 28u + 12u + 1u + 60u + 53u + 1u);
  auto count_values = [](const std::string& line) {
    std::istringstream stream(line);
    int n = 0;
    for (double value; stream >> value;) ++n;
    return n;
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const int expected = i < 28 ? 2 : i < 40 ? 3 : i == 40 ? 1 : i < 101 ? 2 : i < 154 ? 3 : 12;
    EXPECT_EQ(count_values(lines[i]), expected);
  }
  // EN 1990 Table A1.2(B): 1.35/1.00 permanent, 1.50/0 variable actions;
  // Table A1.1: psi 0.7/0.5/0.3 for categories A and B; psi_2 of the
  // seismic situation as the Part of the annex lists it.
  EXPECT_EQ(lines[0], " 1.35 1.00");
  EXPECT_EQ(lines[1], " 1.50 0.00");
  EXPECT_EQ(lines[28], " 0.70 0.50 0.30");
  EXPECT_EQ(lines[40], " 5");
  EXPECT_EQ(lines[153], " 0.80 0.70 0.60");  // track factors, EN 1991-2 6.8.1 Table 6.11
  EXPECT_EQ(lines.back(), " 0.30 0.60 0.80 0.60 0.30 0.00 0.50 0.50 0.00 0.00 1.00 0.50");

  NAD_EC0_Group read;
  File_Handle file = Stream_Of(text);
  EXPECT_EQ(Read_NAD_EC0_Group(*annex_test::Words(file.get()), &read, NAD_EC0_FORMAT_ANNEX_FILE), 1);
  NAD_EC0_Group expected;
  expected.version = NAD_EC0_VERSION;
  EXPECT_EQ(read, expected);
}

// A changed value in every part comes back.
TEST(NadEC0Group, ChangedValuesReadBack) {
  NAD_EC0_Group group;
  group.building[3][6][1] = 0.25;
  group.building_psi[11][3] = 0.45;
  group.bridge[2][14][0] = 1.15;
  group.road_psi[13][2] = 0.55;
  group.footbridge_psi[0][0] = 0.35;
  group.railway_psi[30][1] = 0.65;
  group.track_factors[2] = 0.75;
  NAD_EC0_Group read;
  File_Handle file = Stream_Of(Written_EC0(group));
  Read_NAD_EC0_Group(*annex_test::Words(file.get()), &read, NAD_EC0_FORMAT_ANNEX_FILE);
  group.version = NAD_EC0_VERSION;
  EXPECT_EQ(read, group);
}

// Sections before version 4 carry 14 pairs per bridge situation; before
// version 5 no psi_2E.
TEST(NadEC0Group, OlderBridgeLayouts) {
  const std::string head = Repeated(" 1.20 0.90\n", 28) + Repeated(" 0.60 0.40 0.20\n", 12);
  const std::string triples = Repeated(" 0.10 0.20 0.30\n", 53);
  // Version 3: pair k of a situation is (s + 1, k / 100).
  std::string v3 = head + " 3\n";
  for (int s = 0; s < 4; ++s)
    for (int k = 0; k < 14; ++k) v3 += " " + std::to_string(s + 1) + " " + std::to_string(k / 100.0) + "\n";
  v3 += triples + " 0.9 0.9 0.9 0.9 0.9 0.9 0.9 0.9 0.9 0.9 0.9 0.9";
  NAD_EC0_Group group;
  File_Handle file = Stream_Of(v3);
  Read_NAD_EC0_Group(*annex_test::Words(file.get()), &group, NAD_EC0_FORMAT_ANNEX_FILE);
  EXPECT_EQ(group.version, 3);
  for (int s = 0; s < 4; ++s) {
    SCOPED_TRACE(s);
    EXPECT_DOUBLE_EQ(group.bridge[s][6][1], 0.06);
    EXPECT_DOUBLE_EQ(group.bridge[s][7][0], group.bridge[s][6][0]);  // the eighth pair is the seventh
    EXPECT_DOUBLE_EQ(group.bridge[s][7][1], group.bridge[s][6][1]);
    EXPECT_DOUBLE_EQ(group.bridge[s][8][1], 0.07);
    EXPECT_DOUBLE_EQ(group.bridge[s][14][1], 0.13);
  }
  EXPECT_DOUBLE_EQ(group.track_factors[2], 0.3);
  EXPECT_DOUBLE_EQ(group.building_psi[0][3], 0.3);  // psi_2E keeps its default
  EXPECT_DOUBLE_EQ(group.building_psi[0][2], 0.2);

  // Version 4: 15 pairs, psi_2E still at the defaults.
  const std::string v4 = head + " 4\n" + Repeated(" 1.10 0.10\n", 60) + triples + " 0.9 0.9 0.9";
  NAD_EC0_Group four;
  File_Handle file4 = Stream_Of(v4);
  Read_NAD_EC0_Group(*annex_test::Words(file4.get()), &four, NAD_EC0_FORMAT_ANNEX_FILE);
  EXPECT_EQ(four.version, 4);
  EXPECT_DOUBLE_EQ(four.bridge[3][14][0], 1.1);
  for (int i = 0; i < EC0_BUILDING_CATEGORIES; ++i) EXPECT_DOUBLE_EQ(four.building_psi[i][3], EC0_BUILDING_PSI_DEFAULTS[i][3]);
}

// The load factors of the old annex list: the number on the rest of the
// " Lastfaktoren" line is the version; 0 carries the persistent pairs only.
TEST(NadEC0Group, OldListLoadFactors) {
  struct Case {
    const char* source;
    std::string text;
    int result;
    int pairs_read;  // building pairs taken from the text
  } cases[] = {
      {"version 0", " Lastfaktoren 0\n" + Repeated(" 1.40 1.10\n", 7) + Repeated(" 0.50 0.50 0.50\n", 12) + "#NAD\n", 0,
       7},
      {"no version", " Lastfaktoren\n" + Repeated(" 1.40 1.10\n", 28) + Repeated(" 0.50 0.50 0.50\n", 12) + "#NAD\n",
       0, 28},
      {"version 1", " Lastfaktoren 1\n" + Repeated(" 1.40 1.10\n", 28) + Repeated(" 0.50 0.50 0.50\n", 12), EOF, 28},
      {"next entry first", " EC5 Parameter\n#NAD\n Lastfaktoren 1\n 1.40 1.10\n", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    NAD_EC0_Group group;
    File_Handle file = Stream_Of(c.text);
    EXPECT_EQ(Read_NAD_EC0_Group(*annex_test::Words(file.get()), &group, NAD_EC0_FORMAT_OLD_LIST), c.result);
    for (int i = 0; i < 28; ++i) {
      const int s = i / 7, a = i % 7;
      SCOPED_TRACE(i);
      EXPECT_DOUBLE_EQ(group.building[s][a][0], i < c.pairs_read ? 1.4 : EC0_BUILDING_FACTOR_DEFAULTS[s][a][0]);
    }
    EXPECT_DOUBLE_EQ(group.building_psi[5][1], c.pairs_read ? 0.5 : 0.0);
    EXPECT_EQ(group.version, c.pairs_read ? 2 : 0);  // the version of the bridge part is missing
  }
}

TEST(NadEC2Group, DefaultsWriteAndReadBackByteIdentical) {
  const NAD_EC2_Group defaults;
  const std::string text = Written_EC2(defaults);
  EXPECT_EQ(text, DEFAULT_EC2_BODY);
  NAD_EC2_Group read;
  read.gamma_cE = 9;
  File_Handle file = Stream_Of(text);
  EXPECT_EQ(Read_NAD_EC2_Group(*annex_test::Words(file.get()), &read), 0);
  EXPECT_EQ(Written_EC2(read), text);
  EXPECT_EQ(Compare_NAD_EC2_Groups(&read, &defaults), 0);
  EXPECT_EQ(read, defaults);

  NAD_EC2_Group changed = defaults;
  changed.header = 1;
  changed.r_inf_post_tensioned = 0.95;
  changed.further_double[0] = 0.25;
  changed.further_double[1] = 0.5;
  changed.further_int = 3;
  changed.bridge_form_switch[2] = 1;
  changed.gamma_M_fi = 1.1;
  File_Handle again = Stream_Of(Written_EC2(changed));
  Read_NAD_EC2_Group(*annex_test::Words(again.get()), &read);
  EXPECT_EQ(read, changed);
}

// The items of the body by version, hand-written after the layout of the
// section: items 1 to 4 (with the word in place of further double 1), the
// version, and the items each version adds.
std::string EC2_Body(int version, const std::string& further_1, const std::string& after_version) {
  return " 2 2 2 2 2 2 2 2 2 1.0 0.0 0.0 1.0 1.0\n"
         " 0.26 0.08 1.0 1.2 0.44 1.25 0.54 1.25\n"
         " 0.7 0.8 0.6 0.18 0.035 0.15 0.7 0.15 0.042 0.15\n"
         " 0.45 1.0 2.5 " +
         further_1 +
         " 0.6 1.0 0.4 0.85 3.4 0.425\n"
         " 0.5 0.9 0.4 0.7 0.2 0.6 0.05 0.5\n"
         " 0 1.0 1.5 2.5 2.5 3.0 3.5 4.0 4.5 3.5 4.0 4.5\n"
         " 0 0 0 0 0 0 0 0 0 0 0 0\n " +
         std::to_string(version) + "\n" + after_version;
}

const std::string ITEMS_7_TO_11 =
    " 2 0.12 2 0.003\n"
    " 1 0.5 0\n"
    " 1.0 1.3 1.5 1.2 0.4\n"
    " 0.9 0.8 0.8\n"
    " 1.5\n";
std::string Items_12_To_16(const std::string& serviceability, int header) {
  return " 0.15 0.45 1.0 0.25 " + serviceability + " 0.0025 0.0015\n" +
         " 1.5 1.15 1.5 1.15 1.5 1.15 1.2 1.0\n 0 " + std::to_string(header) + "\n 0.6 0.6 0.6 0.6\n 0.85 0.85\n";
}
const std::string ITEMS_17_18 = " 1 1.1\n 1.2\n 0.95\n 2 10.78\n 0.65\n";
const std::string ITEMS_19_21 =
    " 0.85 1.0 0.16 0.0525 0.15 1.0 2.5 1.0 0.6 0.85 0.1 0.002\n 2 2 2\n 0.55 0.45 0.8 1.0 0.65\n";

TEST(NadEC2Group, OlderVersions) {
  struct Case {
    const char* source;
    std::string body;
    void (*expect)(const NAD_EC2_Group& g);
  } cases[] = {
      {"version 5: nu_min factor x 1.5, nu_T = nu_V, nu_l torsion = nu_l shear",
       EC2_Body(5, "0.0", " 2 0.55 0.0\n" + ITEMS_7_TO_11.substr(0, ITEMS_7_TO_11.size() - 5)),
       [](const NAD_EC2_Group& g) {
         EXPECT_EQ(g.version, 5);
         EXPECT_DOUBLE_EQ(g.nu_min_factor, 0.0525);
         EXPECT_DOUBLE_EQ(g.nu_V, 0.7);
         EXPECT_DOUBLE_EQ(g.nu_T, 0.7);
         EXPECT_DOUBLE_EQ(g.nu_l_shear, 0.45);
         EXPECT_DOUBLE_EQ(g.nu_l_torsion, 0.45);
         EXPECT_DOUBLE_EQ(g.alpha_cc, 0.9);
         EXPECT_DOUBLE_EQ(g.k_p, 1.5);  // version 6
         // Header 0: the recommended bridge factors, r = 1.0 but r_inf of
         // bonded post-tensioning (EN 1992-1-1 5.10.9(1)P: 0.90).
         EXPECT_DOUBLE_EQ(g.bridge_gamma_c[3], 1.2);
         EXPECT_DOUBLE_EQ(g.r_sup_pretensioned, 1.0);
         EXPECT_DOUBLE_EQ(g.r_sup_post_tensioned, 1.0);
         EXPECT_DOUBLE_EQ(g.r_inf_pretensioned, 1.0);
         EXPECT_DOUBLE_EQ(g.r_inf_post_tensioned, 0.9);
       }},
      {"version 12: words passed over, serviceability factors 1.0",
       EC2_Body(12, "x1", " 2 0.55 x2\n" + ITEMS_7_TO_11 + Items_12_To_16("x3 x4", 1) + ITEMS_17_18),
       [](const NAD_EC2_Group& g) {
         EXPECT_EQ(g.version, 12);
         EXPECT_DOUBLE_EQ(g.further_double[0], 0.0);
         EXPECT_DOUBLE_EQ(g.further_double[1], 0.0);
         EXPECT_DOUBLE_EQ(g.nu_1l, 0.55);
         EXPECT_DOUBLE_EQ(g.gamma_c_ser, 1.0);
         EXPECT_DOUBLE_EQ(g.gamma_s_ser, 1.0);
         EXPECT_DOUBLE_EQ(g.as_min_columns_lower, 0.0025);
         EXPECT_DOUBLE_EQ(g.as_min_beams_lower, 0.0015);
         EXPECT_DOUBLE_EQ(g.further_value, 0.65);
         EXPECT_DOUBLE_EQ(g.nu_min_factor, 0.035);  // given with the factor since version 7
         // German annex (header 1): DIN EN 1992-2/NA bridge shear values.
         EXPECT_EQ(g.header, 1);
         EXPECT_DOUBLE_EQ(g.bridge_k_1, 0.12);
         EXPECT_DOUBLE_EQ(g.bridge_cot_theta_max, 1.75);
         EXPECT_EQ(g.bridge_form_switch[2], 1);
       }},
      {"version 16, header 1: German bridge partial factors and r values",
       EC2_Body(16, "0.25", " 2 0.55 0.5\n" + ITEMS_7_TO_11 + Items_12_To_16("1.1 1.05", 1) + ITEMS_17_18 + ITEMS_19_21),
       [](const NAD_EC2_Group& g) {
         EXPECT_DOUBLE_EQ(g.further_double[0], 0.25);
         EXPECT_DOUBLE_EQ(g.gamma_c_ser, 1.1);
         EXPECT_DOUBLE_EQ(g.bridge_C_Rd_c, 0.16);     // read
         EXPECT_DOUBLE_EQ(g.bridge_k_stress[0], 0.55);  // read
         const double gamma_c[] = {1.5, 1.5, 1.5, 1.3}, gamma_s[] = {1.15, 1.15, 1.15, 1.0};
         for (int i = 0; i < 4; ++i) {
           EXPECT_DOUBLE_EQ(g.bridge_gamma_c[i], gamma_c[i]);
           EXPECT_DOUBLE_EQ(g.bridge_gamma_s[i], gamma_s[i]);
         }
         EXPECT_DOUBLE_EQ(g.r_sup_pretensioned, 1.05);
         EXPECT_DOUBLE_EQ(g.r_sup_post_tensioned, 1.1);
         EXPECT_DOUBLE_EQ(g.r_inf_pretensioned, 0.95);
         EXPECT_DOUBLE_EQ(g.r_inf_post_tensioned, 0.9);
       }},
      {"version 16, header 0",
       EC2_Body(16, "0.25", " 2 0.55 0.5\n" + ITEMS_7_TO_11 + Items_12_To_16("1.1 1.05", 0) + ITEMS_17_18 + ITEMS_19_21),
       [](const NAD_EC2_Group& g) {
         EXPECT_DOUBLE_EQ(g.bridge_gamma_c[3], 1.2);
         EXPECT_DOUBLE_EQ(g.bridge_gamma_s[3], 1.0);
         EXPECT_DOUBLE_EQ(g.r_sup_pretensioned, 1.0);
         EXPECT_DOUBLE_EQ(g.r_sup_post_tensioned, 1.0);
         EXPECT_DOUBLE_EQ(g.r_inf_pretensioned, 1.0);
         EXPECT_DOUBLE_EQ(g.r_inf_post_tensioned, 0.9);
         EXPECT_DOUBLE_EQ(g.bridge_C_Rd_c, 0.16);
       }},
      {"version 19: gamma_M,fi after item 8",
       EC2_Body(19, "0.25",
                " 2 0.55 0.5\n 2 0.12 2 0.003\n 1 0.5 0 1.1\n 1.0 1.3 1.5 1.2 0.4\n 0.9 0.8 0.8\n 1.5\n" +
                    Items_12_To_16("1.1 1.05", 0) + ITEMS_17_18 + ITEMS_19_21 +
                    " 1.5 1.15 1.5 1.15 1.5 1.15 1.25 1.0\n 1.1 0.9 1.1 0.9\n 180.0\n"),
       [](const NAD_EC2_Group& g) {
         EXPECT_DOUBLE_EQ(g.gamma_M_fi, 1.1);
         EXPECT_DOUBLE_EQ(g.theta_0_denominator, 180.0);
         EXPECT_DOUBLE_EQ(g.bridge_gamma_c[3], 1.25);  // read, not filled in
         EXPECT_DOUBLE_EQ(g.r_sup_pretensioned, 1.1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    NAD_EC2_Group group;
    File_Handle file = Stream_Of(c.body);
    EXPECT_EQ(Read_NAD_EC2_Group(*annex_test::Words(file.get()), &group), 0);
    c.expect(group);
  }
}

// A body cut anywhere is reported as not read whole and keeps what was read:
// a group with a changed first switch and a changed last value keeps the
// switch once it has been read and its last value at the default.
TEST(NadEC2Group, CutBodyKeepsWhatWasRead) {
  NAD_EC2_Group changed;
  changed.form_switch[EC2_SW_K2] = 1;
  changed.gamma_M_fi = 1.1;
  const std::string text = Written_EC2(changed);
  for (std::size_t length = 0; length <= text.rfind(' '); length += 5) {  // up to the last value
    SCOPED_TRACE(length);
    NAD_EC2_Group group;
    File_Handle file = Stream_Of(text.substr(0, length));
    EXPECT_EQ(Read_NAD_EC2_Group(*annex_test::Words(file.get()), &group), 1);
    EXPECT_EQ(group.form_switch[EC2_SW_K2], length >= 2 ? 1 : 2);
    EXPECT_DOUBLE_EQ(group.gamma_M_fi, 1.0);
  }
}

TEST(NadEC2Group, ComparisonWithinATenThousandth) {
  const NAD_EC2_Group base;
  struct Case {
    const char* source;
    void (*change)(NAD_EC2_Group& g);
    int expected;
  } cases[] = {
      {"0.00005 apart", [](NAD_EC2_Group& g) { g.k_redistribution[4] += 0.00005; }, 0},
      {"0.0002 apart", [](NAD_EC2_Group& g) { g.k_redistribution[4] += 0.0002; }, 1},
      {"last value", [](NAD_EC2_Group& g) { g.gamma_M_fi += 0.0002; }, 1},
      {"a switch", [](NAD_EC2_Group& g) { g.form_switch[EC2_SW_RHO_W_MIN] = 1; }, 1},
      {"the header", [](NAD_EC2_Group& g) { g.header = 1; }, 1},
      {"version 0 against anything", [](NAD_EC2_Group& g) { g.version = 0; g.header = 1; g.nu_1 = 0.9; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    NAD_EC2_Group other = base;
    c.change(other);
    EXPECT_EQ(Compare_NAD_EC2_Groups(&base, &other), c.expected);
    EXPECT_EQ(Compare_NAD_EC2_Groups(&other, &base), c.expected);
  }
}

}  // namespace
