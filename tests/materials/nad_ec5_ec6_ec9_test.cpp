// The EN 1995, EN 1996 and EN 1999 parameter groups: defaults, section
// bodies written and read back, and one hand-written fixture per older
// section version under tests/data/materials/ec5, ec6 and ec9.  The
// fixtures carry the German header 1 and values that differ from the
// defaults wherever their version holds a value, so every fill-in shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "annex_tree.h"
#include "materials/nad_ec5_group.h"
#include "materials/nad_ec6_group.h"
#include "materials/nad_ec9_group.h"

namespace {

using annex_test::Contents_Of;
using annex_test::DEFAULT_EC5_BODY;
using annex_test::DEFAULT_EC6_BODY;
using annex_test::DEFAULT_EC9_BODY;
using annex_test::Fixture;
using annex_test::Stream_Of;

// ---------------------------------------------------------------------------
// EN 1995

// The defaults: gamma_M of EN 1995-1-1 Table 2.3 (glued laminated timber
// 1.3 as in the German annex, where the Eurocode recommends 1.25), k_mod of
// Table 3.1 (solid timber) and k_def of Table 3.2, the limits of Table 7.2
// (l/300, l/150 ...), k_cr of 6.1.7(2).
TEST(NadEc5Group, DefaultsFromEn1995Tables) {
  NAD_EC5_Group g;
  g.header = 3;
  Init_NAD_EC5_Group(&g);
  EXPECT_EQ(g.header, 0);
  EXPECT_EQ(g.version, 17);
  EXPECT_DOUBLE_EQ(g.gamma_M_solid, 1.3);
  EXPECT_DOUBLE_EQ(g.gamma_M_glulam, 1.3);
  EXPECT_DOUBLE_EQ(g.gamma_M[EC5_LVL_PLYWOOD_OSB], 1.2);
  EXPECT_DOUBLE_EQ(g.gamma_M[EC5_PUNCHED_METAL_PLATES], 1.25);
  EXPECT_DOUBLE_EQ(g.k_mod[0][0], 0.6);   // permanent, service class 1
  EXPECT_DOUBLE_EQ(g.k_mod[4][2], 0.9);   // instantaneous, service class 3
  EXPECT_DOUBLE_EQ(g.k_def[2], 2.0);      // service class 3
  EXPECT_DOUBLE_EQ(g.deflection_limits[EC5_W_NET_FIN][EC5_CANTILEVER], 150);
  EXPECT_DOUBLE_EQ(g.k_cr, 0.67);
}

NAD_EC5_Group Ec5_Read(const std::string& text, int format, int* result = nullptr) {
  NAD_EC5_Group g;
  g.NA11 = 9;  // a reader starts from the defaults
  File_Handle file = Stream_Of(text);
  const int r = Read_NAD_EC5_Group(*annex_test::Words(file.get()), &g, format);
  if (result) *result = r;
  return g;
}

TEST(NadEc5Group, DefaultBodyByteForByteAndBackEqual) {
  NAD_EC5_Group g;
  File_Handle file(std::tmpfile());
  Write_NAD_EC5_Group(file.get(), &g);
  EXPECT_EQ(Contents_Of(file.get()), DEFAULT_EC5_BODY);

  // Every field changed (values that "%.2f" and "%.0f" keep) comes back.
  g.header = 1;
  g.table_NA1 = g.NA11 = g.table_NA4 = g.table_NA15 = g.threaded_rods = g.annex_method = 1;
  const double gamma_M[] = {1.1, 1.15, 1.2, 1.25, 1.35, 1.4, 1.45, 1.5, 1.05, 1.0};
  for (int i = 0; i < EC5_MATERIAL_COUNT; ++i) g.gamma_M[i] = gamma_M[i];
  g.further_switch[0] = 1;
  g.further_switch[1] = 1;
  g.further_switch[2] = 0;
  g.gamma_M_solid = 1.25;
  g.gamma_M_glulam = 1.2;
  g.gamma_M_accidental = 1.05;
  g.gamma_M_fire = 1.1;
  g.k_mod[0][0] = 0.55;
  g.k_mod[2][1] = 0.75;
  g.k_mod[4][2] = 0.95;
  g.k_def[1] = 0.9;
  g.deflection_limits[EC5_W_FIN][EC5_NORMAL] = 250;
  g.k_cr_choice = 0;
  g.w_net_fin_characteristic = 0;
  g.k_cr = 0.7;
  g.k_cr_otherwise = 0.9;
  g.reduction_NA20 = 1;
  g.hole_diameter_plus_1 = 1;
  g.k_shape_factor = 0.05;
  g.k_shape_maximum = 1.3;
  g.NCI_factor = 1.1;
  g.gamma_M_CLT = 1.25;
  File_Handle again(std::tmpfile());
  Write_NAD_EC5_Group(again.get(), &g);
  EXPECT_EQ(Ec5_Read(Contents_Of(again.get()), NAD_EC5_FORMAT_ANNEX_FILE), g);
}

// The values of the fixtures, by the version that added them.
struct Ec5_Item {
  int version;
  std::function<void(NAD_EC5_Group&)> apply;
};
const Ec5_Item EC5_ITEMS[] = {
    {1, [](NAD_EC5_Group& g) { g.table_NA1 = 1; }},  // the old k_cr line is not read back
    {2, [](NAD_EC5_Group& g) { g.NA11 = 1; }},
    {3,
     [](NAD_EC5_Group& g) {
       const double gamma_M[] = {1.21, 1.31, 1.32, 1.33, 1.34, 1.35, 1.36, 1.26, 1.37, 1.38};
       for (int i = 0; i < EC5_MATERIAL_COUNT; ++i) g.gamma_M[i] = gamma_M[i];
       g.table_NA4 = 1;
     }},
    {4, [](NAD_EC5_Group& g) { g.table_NA15 = 1; }},
    {5, [](NAD_EC5_Group& g) { g.threaded_rods = 1; }},
    {6,
     [](NAD_EC5_Group& g) {
       g.annex_method = 1;
       g.further_switch[0] = 1;
     }},
    {7,
     [](NAD_EC5_Group& g) {
       g.further_switch[1] = 1;
       g.gamma_M_solid = 1.25;
       g.gamma_M_glulam = 1.24;
       g.gamma_M_accidental = 1.05;
       const double k_mod[3][5] = {
           {0.61, 0.71, 0.81, 0.91, 1.11}, {0.62, 0.72, 0.82, 0.92, 1.12}, {0.51, 0.56, 0.66, 0.71, 0.91}};
       for (int c = 0; c < 3; ++c)
         for (int d = 0; d < 5; ++d) g.k_mod[d][c] = k_mod[c][d];
       g.k_def[0] = 0.65;
       g.k_def[1] = 0.85;
       g.k_def[2] = 2.05;
       const double normal[] = {310, 210, 310}, cantilever[] = {160, 110, 160};
       for (int q = 0; q < 3; ++q) {
         g.deflection_limits[q][EC5_NORMAL] = normal[q];
         g.deflection_limits[q][EC5_CANTILEVER] = cantilever[q];
       }
     }},
    {8,
     [](NAD_EC5_Group& g) {
       g.k_cr_choice = 0;
       g.k_cr = 0.7;
       g.k_cr_otherwise = 0.9;
     }},
    {9, [](NAD_EC5_Group& g) { g.w_net_fin_characteristic = 0; }},
    {10,
     [](NAD_EC5_Group& g) {
       g.further_switch[2] = 0;
       g.gamma_M_fire = 1.05;
     }},
    {11, [](NAD_EC5_Group& g) { g.increase_NA21 = 0; }},
    {12, [](NAD_EC5_Group& g) { g.reduction_NA20 = 0; }},
    {13, [](NAD_EC5_Group& g) { g.tension_reduction = 0; }},
    {14, [](NAD_EC5_Group& g) { g.hole_diameter_plus_1 = 0; }},
    {15,
     [](NAD_EC5_Group& g) {
       g.k_shape_factor = 0.10;
       g.k_shape_maximum = 1.80;
     }},
    {16, [](NAD_EC5_Group& g) { g.NCI_factor = 1.10; }},
};

TEST(NadEc5Group, EveryOlderVersionReadsWithTheGermanFillIns) {
  for (int v = 0; v <= 16; ++v) {
    SCOPED_TRACE("ec5/v" + std::to_string(v) + ".txt");
    NAD_EC5_Group expected;
    expected.header = 1;
    expected.version = v;
    if (v > 0) {
      // The German annex's options and k_shape where the section has none.
      expected.increase_NA21 = expected.reduction_NA20 = expected.tension_reduction =
          expected.hole_diameter_plus_1 = 1;
      expected.k_shape_factor = 0.05;
      expected.k_shape_maximum = 1.3;
      for (const Ec5_Item& item : EC5_ITEMS)
        if (item.version <= v) item.apply(expected);
    }
    int result = -1;
    EXPECT_EQ(Ec5_Read(Fixture("ec5/v" + std::to_string(v) + ".txt"), NAD_EC5_FORMAT_ANNEX_FILE, &result), expected);
    EXPECT_EQ(result, 0);
  }
}

TEST(NadEc5Group, WithoutTheGermanHeaderTheOptionsStayOffAndKShapeAtTheDefaults) {
  // Version 12, header 0: tension reduction and hole diameter off, k_shape
  // 1 + 0.15 h/b at most 2.0.
  NAD_EC5_Group g = Ec5_Read(" 12\n 0\n 1\n 0 0.67 0.67 1.0\n 0\n 1.3 1.3 1.2 1.3 1.3 1.3\n 1.3 1.3 1.3 1.25 1.0\n"
                             " 1.3 1.3\n 0\n 0\n 0\n 0 0\n 0 1.3 1.3 1.0\n 0.6 0.7 0.8 0.9 1.1\n 0.6 0.7 0.8 0.9 1.1\n"
                             " 0.5 0.55 0.65 0.7 0.9\n 0.6 0.8 2.0\n 300 200 300 150 100 150 1 0.67 1.0 1 1 1.0\n"
                             " 1\n 1\n",
                             NAD_EC5_FORMAT_ANNEX_FILE);
  EXPECT_EQ(g.increase_NA21, 1);  // read
  EXPECT_EQ(g.reduction_NA20, 1);
  EXPECT_EQ(g.tension_reduction, 0);
  EXPECT_EQ(g.hole_diameter_plus_1, 0);
  EXPECT_DOUBLE_EQ(g.k_shape_factor, 0.15);
  EXPECT_DOUBLE_EQ(g.k_shape_maximum, 2.0);
}

TEST(NadEc5Group, ReadingStopsWhereTheSectionEndsAndRefusesAWordThatIsNoNumber) {
  int result = 0;
  // Version 3 cut inside the gamma_M lines, by the end of the file or by
  // the next section's line: LVL and particle boards read, the rest and
  // Table NA.4 keep their defaults.
  const std::string cut = " 3\n 0\n 1\n 0 0.67 0.67 1.0\n 1\n 1.3 1.3 1.21 1.31";
  for (const std::string& end : {std::string("\n"), std::string("\n\n\n#EC6\n 1\n")}) {
    SCOPED_TRACE(end);
    NAD_EC5_Group g = Ec5_Read(cut + end, NAD_EC5_FORMAT_ANNEX_FILE, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(g.NA11, 1);
    EXPECT_DOUBLE_EQ(g.gamma_M[EC5_LVL_PLYWOOD_OSB], 1.21);
    EXPECT_DOUBLE_EQ(g.gamma_M[EC5_PARTICLEBOARD], 1.31);
    EXPECT_DOUBLE_EQ(g.gamma_M[EC5_HARD_FIBREBOARD], 1.3);
    EXPECT_EQ(g.table_NA4, 0);
  }
  // A word that is no number where the next value stands refuses the
  // group: it is as it was before the read (NA11 9, as Ec5_Read sets it).
  NAD_EC5_Group g = Ec5_Read(cut + " x\n", NAD_EC5_FORMAT_ANNEX_FILE, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(g.NA11, 9);
  EXPECT_DOUBLE_EQ(g.gamma_M[EC5_LVL_PLYWOOD_OSB], NAD_EC5_Group{}.gamma_M[EC5_LVL_PLYWOOD_OSB]);
  // A version above 17 reads like 17.
  NAD_EC5_Group current;
  File_Handle file(std::tmpfile());
  Write_NAD_EC5_Group(file.get(), &current);
  std::string body = Contents_Of(file.get());
  body.replace(0, 3, " 18");
  NAD_EC5_Group newer = Ec5_Read(body, NAD_EC5_FORMAT_ANNEX_FILE, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(newer.version, 18);
  newer.version = current.version;
  EXPECT_EQ(newer, current);
}

TEST(NadEc5Group, OldListFormatFindsItsLineBeforeTheNextEntry) {
  int result = 0;
  NAD_EC5_Group g = Ec5_Read(" EC3 Parameter\n 0\n EC5 Parameter\n 2 0\n 1\n 0 0.67 0.67 1.0\n 1\n#NAD\n",
                             NAD_EC5_FORMAT_OLD_LIST, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(g.version, 2);
  EXPECT_EQ(g.table_NA1, 1);
  EXPECT_EQ(g.NA11, 1);
  // The line belongs to the next entry: not found, the defaults stay.
  g = Ec5_Read(" EC3 Parameter\n 0\n#NAD\n 5 «x»\n EC5 Parameter\n 2 0\n 1\n", NAD_EC5_FORMAT_OLD_LIST, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(g, NAD_EC5_Group{});
}

TEST(NadEc5Group, GroupsOlderThanVersion10CompareEqual) {
  NAD_EC5_Group a, b;
  b.gamma_M_fire = 1.1;
  EXPECT_EQ(Compare_NAD_EC5_Groups(&a, &b), 1);
  b.version = 9;
  EXPECT_EQ(Compare_NAD_EC5_Groups(&a, &b), 0);
  b = a;
  b.version = 10;  // versions are not compared
  EXPECT_EQ(Compare_NAD_EC5_Groups(&a, &b), 0);
  b.header = 1;
  EXPECT_EQ(Compare_NAD_EC5_Groups(&a, &b), 1);
}

// ---------------------------------------------------------------------------
// EN 1996

TEST(NadEc6Group, BodyBackEqualAndVersion0GivesZeroFactors) {
  NAD_EC6_Group g;
  File_Handle file(std::tmpfile());
  Write_NAD_EC6_Group(file.get(), &g);
  EXPECT_EQ(Contents_Of(file.get()), DEFAULT_EC6_BODY);  // EN 1996-1-1 2.4.3 / 2.4.4 as the program keeps them

  g = {1, 1.7, 1.2, 1.3, 1.05};
  File_Handle changed(std::tmpfile());
  Write_NAD_EC6_Group(changed.get(), &g);
  NAD_EC6_Group back;
  File_Handle in = Stream_Of(Contents_Of(changed.get()));
  EXPECT_EQ(Read_NAD_EC6_Group(*annex_test::Words(in.get()), &back), 0);
  EXPECT_EQ(back, g);

  File_Handle old = Stream_Of(Fixture("ec6/v0.txt"));
  EXPECT_EQ(Read_NAD_EC6_Group(*annex_test::Words(old.get()), &back), 0);
  EXPECT_EQ(back, (NAD_EC6_Group{1, 0.0, 0.0, 0.0, 0.0}));
}

// ---------------------------------------------------------------------------
// EN 1999

TEST(NadEc9Group, DefaultBodyByteForByteAndBackEqual) {
  NAD_EC9_Group g;
  File_Handle file(std::tmpfile());
  Write_NAD_EC9_Group(file.get(), &g);
  EXPECT_EQ(Contents_Of(file.get()), DEFAULT_EC9_BODY);

  g = {1, 5, 1.15, 1.12, 1.3, 1.35, 1.4, 1.2, 1.3, 2.5, 1.05, 1.1};
  File_Handle changed(std::tmpfile());
  Write_NAD_EC9_Group(changed.get(), &g);
  NAD_EC9_Group back;
  File_Handle in = Stream_Of(Contents_Of(changed.get()));
  EXPECT_EQ(Read_NAD_EC9_Group(*annex_test::Words(in.get()), &back), 0);
  EXPECT_EQ(back, g);
}

TEST(NadEc9Group, EveryOlderVersionReadsWithItsFillIns) {
  // Fixture values: header 1, gamma_M0 1.15, gamma_M1 1.12 (version 4 only),
  // gamma_M2 1.3, gamma_Mp 1.35; from version 2 gamma_Mw 1.4, gamma_Ms,ser
  // 1.2, gamma_Ms,ult 1.3, gamma_Ma 2.5, gamma_Mp,ser 1.05; from 3 C 1.1.
  NAD_EC9_Group base;  // the defaults
  base.header = 1;
  struct Case {
    int version;
    std::function<void(NAD_EC9_Group&)> expected;
  };
  const auto first = [](NAD_EC9_Group& g) {
    g.gamma_M0 = 1.15;
    g.gamma_M1 = 1.15;  // takes gamma_M0
    g.gamma_M2 = 1.3;
    g.gamma_Mp = 1.35;
  };
  const auto connections = [&](NAD_EC9_Group& g) {
    first(g);
    g.gamma_Mw = 1.4;
    g.gamma_Ms_ser = 1.2;
    g.gamma_Ms_ult = 1.3;
    g.gamma_Ma = 2.5;
    g.gamma_Mp_ser = 1.05;
  };
  const Case cases[] = {
      {0, [](NAD_EC9_Group&) {}},
      {1, first},
      {2, connections},
      {3,
       [&](NAD_EC9_Group& g) {
         connections(g);
         g.C = 1.1;
       }},
      {4,
       [&](NAD_EC9_Group& g) {
         connections(g);
         g.gamma_M1 = 1.12;
         g.C = 1.1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("ec9/v" + std::to_string(c.version) + ".txt");
    NAD_EC9_Group expected = base;
    expected.version = c.version;
    c.expected(expected);
    NAD_EC9_Group read;
    File_Handle file = Stream_Of(Fixture("ec9/v" + std::to_string(c.version) + ".txt"));
    EXPECT_EQ(Read_NAD_EC9_Group(*annex_test::Words(file.get()), &read), 0);
    EXPECT_EQ(read, expected);
  }
}

}  // namespace
