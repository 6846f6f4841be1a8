// The fastener catalogue against tables typed in from the standards: stress
// areas of ISO 898-1, f_yb and f_ub of EN 1993-1-8 Table 3.1 and EN 1993-1-4
// Table 3.3, large widths across flats and washers of EN 14399; the hole
// clearances as the program defines them; and the texts of sizes, classes
// and steels.
#include "materials/fastener_catalogue.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// Catalogue values are typed-in constants: they must match exactly (the
// stress areas are kept in cm², so mm² = cm² x 100 within rounding).
constexpr double AREA_TOLERANCE = 1e-9;  // mm²

TEST(Fastener_Catalogue, StressAreasAgainstIso898) {
  // ISO 898-1, nominal stress area A_s,nom of the coarse thread, mm².
  struct Row {
    const char* size;
    int index;
    double iso_898;
    double kept;  // where the program keeps another value: that value, else 0
  };
  const Row rows[] = {
      {"M5", 0, 14.2, 0},
      {"M6", 1, 20.1, 0},
      {"M8", 2, 36.6, 0},
      {"M10", 3, 58.0, 0},
      {"M12", 4, 84.3, 0},
      {"M16", 5, 157, 0},
      {"M20", 6, 245, 0},
      {"M22", 7, 303, 0},
      {"M24", 8, 353, 0},
      {"M27", 9, 459, 0},
      {"M30", 10, 561, 0},
      {"M36", 11, 817, 0},
      {"M14", 12, 115, 0},
      // ISO 898-1 gives 192 mm² (pi/4 ((d2 + d3)/2)² = 192.5 mm² for P = 2.5);
      // the program has always used 1.93 cm².  M18 is never filled into a
      // fastener from the catalogue.
      {"M18", 13, 192, 193},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.size);
    const double expected = row.kept != 0 ? row.kept : row.iso_898;
    EXPECT_NEAR(Bolt_Size_Table[row.index].A_s * 100.0, expected, AREA_TOLERANCE);
  }
}

TEST(Fastener_Catalogue, NominalDiametersInIndexOrder) {
  const double d[BOLT_SIZE_COUNT] = {5, 6, 8, 10, 12, 16, 20, 22, 24, 27, 30, 36, 14, 18};
  for (int i = 0; i < BOLT_SIZE_COUNT; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Bolt_Size_Table[i].d, d[i]);
  }
}

TEST(Fastener_Catalogue, HoleClearancesAsTheProgramDefinesThem) {
  // Normal and oversized round holes, mm.  EN 1090-2 Table 11 gives the same
  // for M12 and up except the oversized holes of M14 (4 mm, here 3 mm) and
  // M22 (6 mm, here 4 mm); below M12 a normal hole has 1 mm and no oversize.
  struct Row {
    int index;
    double normal, oversize;
  };
  const Row rows[] = {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0},  {4, 1, 3},  {5, 2, 4},  {6, 2, 4},
                      {7, 2, 4}, {8, 2, 6}, {9, 3, 8}, {10, 3, 8}, {11, 3, 8}, {12, 1, 3}, {13, 2, 4}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.index);
    EXPECT_EQ(Bolt_Size_Table[row.index].normal_clearance, row.normal);
    EXPECT_EQ(Bolt_Size_Table[row.index].oversize_clearance, row.oversize);
  }
}

TEST(Fastener_Catalogue, LargeWidthsAcrossFlatsAndWashersAgainstEn14399) {
  // EN 14399-4 (HV bolts) width across flats s; EN 14399-6 washers: outer
  // diameter d_2 and thickness h.
  struct Row {
    const char* size;
    int index;
    double s, d_p, t_p;
  };
  const Row rows[] = {{"M12", 4, 22, 24, 3}, {"M16", 5, 27, 30, 4}, {"M20", 6, 32, 37, 4},  {"M22", 7, 36, 39, 4},
                      {"M24", 8, 41, 44, 4}, {"M27", 9, 46, 50, 5}, {"M30", 10, 50, 56, 5}, {"M36", 11, 60, 66, 6}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.size);
    const Bolt_Set_Dimensions& large = Bolt_Size_Table[row.index].large;
    EXPECT_EQ(large.s, row.s);
    EXPECT_EQ(large.d_p, row.d_p);
    EXPECT_EQ(large.t_p, row.t_p);
  }
  for (int i = 0; i < SIZE_M12; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Bolt_Size_Table[i].large.s, 0.0);  // no high-strength sets below M12
  }
}

TEST(Fastener_Catalogue, StrengthsOfAllTenClassesAgainstEn1993) {
  struct Row {
    const char* name;
    int index;
    double f_yb, f_ub;
    const char* source;
  };
  const Row rows[] = {
      {"4.6", CLASS_4_6, 240, 400, "EN 1993-1-8 Table 3.1"},
      {"4.8", CLASS_4_8, 320, 400, "EN 1993-1-8 Table 3.1"},
      {"5.6", CLASS_5_6, 300, 500, "EN 1993-1-8 Table 3.1"},
      {"5.8", CLASS_5_8, 400, 500, "EN 1993-1-8 Table 3.1"},
      {"6.8", CLASS_6_8, 480, 600, "EN 1993-1-8 Table 3.1"},
      {"8.8", CLASS_8_8, 640, 800, "EN 1993-1-8 Table 3.1"},
      {"10.9", CLASS_10_9, 900, 1000, "EN 1993-1-8 Table 3.1"},
      {"50", CLASS_STAINLESS_50, 210, 500, "EN 1993-1-4 Table 3.3 (ISO 3506-1), up to M39"},
      {"70", CLASS_STAINLESS_70, 450, 700, "EN 1993-1-4 Table 3.3 (ISO 3506-1), up to M24"},
      {"80", CLASS_STAINLESS_80, 600, 800, "EN 1993-1-4 Table 3.3 (ISO 3506-1), up to M24"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.name) + ", " + row.source);
    EXPECT_EQ(Strength_Class_Table[row.index].f_yb, row.f_yb);
    EXPECT_EQ(Strength_Class_Table[row.index].f_ub, row.f_ub);
    EXPECT_STREQ(Get_Strength_Class_Name(row.index), row.name);
    EXPECT_EQ(Get_Bolt_Yield_Strength(row.index, -1.0), row.f_yb);
  }
}

TEST(Fastener_Catalogue, ElongationAtFracture) {
  // ISO 898-1, minimum elongation after fracture A of machined test pieces,
  // per cent: 5.6 20, 8.8 12, 10.9 9.  The program keeps 25 for 4.6, where
  // ISO 898-1 gives 22, and 14, 10, 8 for 4.8, 5.8, 6.8, for which the
  // standard gives no value for machined test pieces.  The stainless classes
  // have none: it depends on the bolt length.
  const double kept[STRENGTH_CLASS_COUNT] = {25, 14, 20, 10, 8, 12, 9, 0, 0, 0};
  for (int i = 0; i < STRENGTH_CLASS_COUNT; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Strength_Class_Table[i].elongation, kept[i]);
  }
}

TEST(Fastener_Catalogue, SteelsOfRivetsPinsAndAnchorBolts) {
  struct Row {
    const Fastener_Steel_Row& row;
    const char* (*name)(int);
    int index;
    const char* text;
    double f_y, f_u, elongation;
  };
  const Row rows[] = {
      {Rivet_Steel_Table[0], Get_Rivet_Steel_Name, 0, "USt 36", 205, 330, 0},
      {Rivet_Steel_Table[1], Get_Rivet_Steel_Name, 1, "RSt 38", 225, 370, 0},
      {Pin_Steel_Table[0], Get_Pin_Steel_Name, 0, "Festigkeitsklasse 4.8", 340, 420, 0},
      {Pin_Steel_Table[1], Get_Pin_Steel_Name, 1, "S235J2 + C450", 350, 450, 0},
      // EN 1992-1-1 Annex C: f_yk 500; k = (f_t/f_y)_k >= 1.05 for class A,
      // so f_t = 525, and >= 1.08 for class B (540), where the program keeps
      // 525 on the safe side; epsilon_uk >= 2.5 % (A) and 5.0 % (B), here
      // in per mille.
      {Anchor_Steel_Table[0], Get_Anchor_Steel_Name, 0, "B500A", 500, 525, 25},
      {Anchor_Steel_Table[1], Get_Anchor_Steel_Name, 1, "B500B", 500, 525, 50},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_STREQ(row.name(row.index), row.text);
    EXPECT_EQ(row.row.f_y, row.f_y);
    EXPECT_EQ(row.row.f_u, row.f_u);
    EXPECT_EQ(row.row.elongation, row.elongation);
  }
  for (int index : {-1, 2, 3}) {
    SCOPED_TRACE(index);
    EXPECT_STREQ(Get_Rivet_Steel_Name(index), "");
    EXPECT_STREQ(Get_Pin_Steel_Name(index), "");
    EXPECT_STREQ(Get_Anchor_Steel_Name(index), "");
  }
}

TEST(Fastener_Catalogue, SizeNamesCoverM5ToM36Only) {
  const char* const names[NAMED_BOLT_SIZE_COUNT] = {"M5",  "M6",  "M8",  "M10", "M12", "M16",
                                                    "M20", "M22", "M24", "M27", "M30", "M36"};
  for (int i = 0; i < NAMED_BOLT_SIZE_COUNT; ++i) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(Get_Bolt_Size_Name(i), names[i]);
  }
  // M14 and M18 have catalogue values but no name.
  for (int i : {12, 13, 14, -1, INT_MIN}) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(Get_Bolt_Size_Name(i), "");
  }
}

// The class name used to guard only negative indices; every index outside
// the table now gives the empty text.
TEST(Fastener_Catalogue, StrengthClassNameIsEmptyForEveryIndexOutsideTheTable) {
  for (int i : {-1, 10, 11, 1000, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(Get_Strength_Class_Name(i), "");
    EXPECT_EQ(Get_Bolt_Yield_Strength(i, 123.0), 123.0);
  }
}

}  // namespace
