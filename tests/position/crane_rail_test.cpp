#include "position/crane_rail.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "materials/list_lines.h"
#include "position_test_support.h"
#include "support/block_reader_checks.h"
#include "support/code_page_text.h"

using namespace position_test;
using test_support::Read_Words;
using test_support::Contents_Of;
using test_support::Stream_Of;

namespace {

// Closed-form section values are compared to about 1e-9 relative.
constexpr double CLOSED_FORM_TOLERANCE = 1e-9;

std::string Written(const Crane_Rail_Record& rail) {
  File_Handle out(std::tmpfile());
  EXPECT_EQ(Write_Crane_Rail_Block(out.get(), &rail), 0);
  return Contents_Of(out.get());
}

std::string Material_Block(const Material_Record& material) {
  File_Handle out(std::tmpfile());
  EXPECT_EQ(Write_Material(out.get(), &material), 0);
  return Contents_Of(out.get());
}

std::string Fastener_Block(const Fastener_Record& fastener) {
  File_Handle out(std::tmpfile());
  EXPECT_EQ(Write_Fastener(out.get(), &fastener), 0);
  return Contents_Of(out.get());
}

int Read_Current(File_Words& file, Crane_Rail_Record* rail) { return Read_Crane_Rail_Block(file, rail, 22); }

TEST(Crane_Rail, Defaults_Block_Of_A_Worn_Flat_Bar_50_By_30) {
  Crane_Rail_Record rail;
  Set_Crane_Rail_Defaults(&rail);
  EXPECT_EQ(rail.fastener.size, 5);            // M16
  EXPECT_EQ(rail.fastener.strength_class, 5);  // 8.8
  // 50 x 22.5 bar: A = b h = 1125, I_y = b h³/12 = 47460.9375,
  // I_z = b³ h/12 = 234375, I_t = beta L S³ with beta(2.222) from the
  // rectangle table (0.2366 to four places) = 134725.78125.
  const std::string expected = " 0 0 50.000000 22.500000 47460.937500 234375.000000 134725.781250 1125.000000\n" +
                               Material_Block(rail.material) + " 1 1 5.000000 60.000000" + " 0 25.000000\n" +
                               Fastener_Block(rail.fastener) + " 2" + " 50.000000 2 30.000000\n";
  EXPECT_EQ(Written(rail), expected);
  Material_Record with_strengths;
  Init_Material_With_Strengths(&with_strengths);
  EXPECT_EQ(rail.material, with_strengths);
}

struct Rail_Values {
  double b_k, b_r, h, h_r, A, I_y, I_z, I_t;  // mm, cm², cm⁴ as the rail tables give them
};

// DIN 536 rail tables (new, 12.5 % and 25 % worn), typed from the tables.
const Rail_Values A_Rails[7][3] = {
    {{45, 125, 55, 55, 28.2, 90, 169, 39.1}, {45, 125, 55, 52.5, 27.1, 78.3, 167, 34.7},
     {45, 125, 55, 50.0, 26.0, 67.4, 165, 30.8}},
    {{55, 150, 65, 65, 40.6, 179, 336, 88.1}, {55, 150, 65, 61.8, 38.8, 155, 332, 77.9},
     {55, 150, 65, 58.7, 37.1, 132, 327, 68.5}},
    {{65, 175, 75, 75, 55.1, 322, 608, 173}, {65, 175, 75, 71.2, 52.7, 276, 599, 152},
     {65, 175, 75, 67.5, 50.3, 235, 590, 133}},
    {{75, 200, 85, 85, 71.8, 536, 1010, 310}, {75, 200, 85, 80.6, 68.5, 459, 995, 271},
     {75, 200, 85, 76.2, 65.2, 388, 979, 237}},
    {{100, 200, 95, 95, 95.1, 870, 1342, 671}, {100, 200, 95, 90.0, 90.0, 744, 1301, 581},
     {100, 200, 95, 85.0, 85.1, 629, 1259, 499}},
    {{120, 220, 105, 105, 128.6, 1382, 2345, 1308}, {120, 220, 105, 99.0, 120.7, 1165, 2258, 1121},
     {120, 220, 105, 93.1, 113.6, 973, 2173, 954}},
    {{150, 220, 150, 150, 193.6, 4413, 3652, 3013}, {150, 220, 150, 143.7, 183.4, 3891, 3475, 2667},
     {150, 220, 150, 137.5, 174.5, 3412, 3301, 2359}},
};
const Rail_Values F_Rails[2][3] = {
    {{100, 100, 80, 80, 73.6, 413, 548, 604}, {100, 100, 80, 75, 68.5, 341, 506, 511},
     {100, 100, 80, 70, 63.6, 279, 464, 427}},
    {{120, 120, 80, 80, 89.5, 498, 971, 907}, {120, 120, 80, 75, 83.5, 412, 899, 765},
     {120, 120, 80, 70, 77.6, 336, 827, 637}},
};

void Expect_Rail(const Crane_Rail_Record& r, const Rail_Values& v) {
  EXPECT_EQ(r.b_k, v.b_k);
  EXPECT_EQ(r.b_r, v.b_r);
  EXPECT_EQ(r.h, v.h);
  EXPECT_NEAR(r.h_r, v.h_r, 1e-9);
  EXPECT_NEAR(r.A, v.A * 100.0, 1e-9 * v.A * 100.0);
  EXPECT_NEAR(r.I_y, v.I_y * 1e4, 1e-9 * v.I_y * 1e4);
  EXPECT_NEAR(r.I_z, v.I_z * 1e4, 1e-9 * v.I_z * 1e4);
  EXPECT_NEAR(r.I_t, v.I_t * 1e4, 1e-9 * v.I_t * 1e4);
}

TEST(Crane_Rail, Every_Table_Row_In_Every_Wear_State_In_Mm_Units) {
  for (int kind : {RAIL_FORM_A, RAIL_FORM_F}) {
    const int count = kind == RAIL_FORM_A ? 7 : 2;
    for (int index = 0; index < count; ++index)
      for (int wear = 0; wear < 3; ++wear) {
        SCOPED_TRACE("kind " + std::to_string(kind) + " index " + std::to_string(index) + " wear " +
                     std::to_string(wear));
        Crane_Rail_Record rail;
        Init_Crane_Rail(&rail);
        rail.kind = kind;
        rail.size_index = index;
        rail.wear = wear;
        Update_Crane_Rail_Properties(&rail);
        Expect_Rail(rail, kind == RAIL_FORM_A ? A_Rails[index][wear] : F_Rails[index][wear]);
      }
  }
  EXPECT_EQ(Get_A_Rail_Size(4), 100.0);
  EXPECT_EQ(Get_A_Rail_Size(7), 0.0);
  EXPECT_EQ(Get_A_Rail_Size(-1), 0.0);
  EXPECT_EQ(Get_F_Rail_Size(1), 120.0);
  EXPECT_EQ(Get_F_Rail_Size(2), 0.0);
}

TEST(Crane_Rail, Flat_Bar_60_By_40_Worn_12_5_Percent_Closed_Form) {
  Crane_Rail_Record rail;
  Init_Crane_Rail(&rail);
  rail.kind = RAIL_FLAT_BAR;
  rail.b_r = 60.0;
  rail.h = 40.0;
  rail.wear = RAIL_WORN_12_5;
  Update_Crane_Rail_Properties(&rail);
  // h_r = 0.875 · 40; A = b h_r; I_y = b h_r³/12; I_z = b³ h_r/12;
  // I_t = beta L S³ with L/S = 60/35 from the rectangle table: 540592.5.
  EXPECT_EQ(rail.b_k, 60.0);
  EXPECT_NEAR(rail.h_r, 35.0, 35.0 * CLOSED_FORM_TOLERANCE);
  EXPECT_NEAR(rail.A, 2100.0, 2100.0 * CLOSED_FORM_TOLERANCE);
  EXPECT_NEAR(rail.I_y, 214375.0, 214375.0 * CLOSED_FORM_TOLERANCE);
  EXPECT_NEAR(rail.I_z, 630000.0, 630000.0 * CLOSED_FORM_TOLERANCE);
  EXPECT_NEAR(rail.I_t, 540592.5, 0.05);
}

TEST(Crane_Rail, Update_Clamps_Inputs) {
  struct Case {
    const char* source;
    void (*set)(Crane_Rail_Record&);
    void (*expect)(const Crane_Rail_Record&);
  };
  const Case cases[] = {
      {"flat bar width 20 becomes 30 with the head width",
       [](Crane_Rail_Record& r) { r.b_r = 20.0, r.h = 30.0; },
       [](const Crane_Rail_Record& r) { EXPECT_EQ(r.b_r, 30.0); EXPECT_EQ(r.b_k, 30.0); }},
      {"special form width 20 becomes 30, h = h_r, values as entered",
       [](Crane_Rail_Record& r) { r.kind = RAIL_SPECIAL, r.b_r = 20.0, r.h_r = 33.0, r.h = 50.0, r.A = 777.0; },
       [](const Crane_Rail_Record& r) {
         EXPECT_EQ(r.b_k, 30.0); EXPECT_EQ(r.h, 33.0); EXPECT_EQ(r.A, 777.0);
       }},
      {"flat bar width 0 becomes 30", [](Crane_Rail_Record& r) { r.b_r = 0.0, r.h = 30.0; },
       [](const Crane_Rail_Record& r) { EXPECT_EQ(r.b_r, 30.0); EXPECT_EQ(r.b_k, 30.0); }},
      // A negative width is damaged input: it stays for the input check to
      // refuse (once it was computed as a rail 30 mm wide without a word).
      {"flat bar width -50 stays, its head width with it", [](Crane_Rail_Record& r) { r.b_r = -50.0, r.h = 30.0; },
       [](const Crane_Rail_Record& r) { EXPECT_EQ(r.b_r, -50.0); EXPECT_EQ(r.b_k, -50.0); }},
      {"special form width -0.5 stays", [](Crane_Rail_Record& r) { r.kind = RAIL_SPECIAL, r.b_r = -0.5, r.h_r = 33.0; },
       [](const Crane_Rail_Record& r) { EXPECT_EQ(r.b_r, -0.5); EXPECT_EQ(r.b_k, -0.5); }},
      {"A-rail index 9 becomes A150", [](Crane_Rail_Record& r) { r.kind = RAIL_FORM_A, r.size_index = 9; },
       [](const Crane_Rail_Record& r) { EXPECT_EQ(r.size_index, 6); Expect_Rail(r, A_Rails[6][0]); }},
      {"F-rail index 5 becomes F120", [](Crane_Rail_Record& r) { r.kind = RAIL_FORM_F, r.size_index = 5; },
       [](const Crane_Rail_Record& r) { EXPECT_EQ(r.size_index, 1); Expect_Rail(r, F_Rails[1][0]); }},
      {"negative A index (damaged file) becomes A45",
       [](Crane_Rail_Record& r) { r.kind = RAIL_FORM_A, r.size_index = -3, r.wear = RAIL_WORN_25; },
       [](const Crane_Rail_Record& r) { EXPECT_EQ(r.size_index, 0); Expect_Rail(r, A_Rails[0][2]); }},
      {"negative F index becomes F100", [](Crane_Rail_Record& r) { r.kind = RAIL_FORM_F, r.size_index = -1; },
       [](const Crane_Rail_Record& r) { EXPECT_EQ(r.size_index, 0); Expect_Rail(r, F_Rails[0][0]); }},
      {"connection 0 becomes 1", [](Crane_Rail_Record& r) { r.connection = 0; },
       [](const Crane_Rail_Record& r) { EXPECT_EQ(r.connection, 1); }},
      {"connection 3 becomes 2", [](Crane_Rail_Record& r) { r.connection = 3; },
       [](const Crane_Rail_Record& r) { EXPECT_EQ(r.connection, 2); }},
      // (A negative bolt edge distance was once taken as its magnitude; the
      // input check refuses it as it stands.)
      {"e_s -25 stays", [](Crane_Rail_Record& r) { r.e_s = -25.0; },
       [](const Crane_Rail_Record& r) { EXPECT_EQ(r.e_s, -25.0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Crane_Rail_Record rail;
    Init_Crane_Rail(&rail);
    c.set(rail);
    Update_Crane_Rail_Properties(&rail);
    c.expect(rail);
  }
}

// A record as the reader gives it back: the material and fastener blocks
// derive their strengths when read.
Crane_Rail_Record Settled(const Crane_Rail_Record& rail) {
  File_Handle in = Stream_Of(Written(rail));
  Crane_Rail_Record read;
  Init_Crane_Rail(&read);
  EXPECT_EQ(Read_Words(Read_Crane_Rail_Block, in.get(), &read, 22), 0);
  return read;
}

Crane_Rail_Record Every_Field_Set() {
  Crane_Rail_Record r;
  Set_Crane_Rail_Defaults(&r);
  r.kind = RAIL_SPECIAL;
  r.size_index = 1;
  r.wear = RAIL_WORN_12_5;
  r.material.grade = 2;
  r.b_r = 64.0;
  r.b_k = 64.0;
  r.h_r = 41.0;
  r.h = 41.0;
  r.A = 2500.0;
  r.I_y = 300000.0;
  r.I_z = 700000.0;
  r.I_t = 500000.0;
  r.connection = RAIL_FLOATING;
  r.means = RAIL_BOLTED;
  r.pad = 1;
  r.a_w = 6.0;
  r.l_w = 80.0;
  r.fastener.size = 6;
  r.e_s = 30.0;
  r.crane_class = 5;
  return Settled(r);
}

// A flat bar or special form read narrower than 30 mm keeps the width read
// (the position's input check raises it and its list names both widths);
// its section values are those of the 30 mm the run computes with:
// 30 x 22.5 bar, A = 30 · 22.5 = 675 mm², I_z = 30³ · 22.5/12 = 50625 mm⁴.
// A width of 30 mm or more is read as it stands.
TEST(Crane_Rail, A_Width_Read_Below_30_mm_Stays_As_Read_With_The_Section_Values_Of_30_mm) {
  const struct {
    int kind;
    double b_r, A, I_z;
  } cases[] = {
      {RAIL_FLAT_BAR, 20.0, 675.0, 50625.0},
      {RAIL_FLAT_BAR, 30.0, 675.0, 50625.0},
      {RAIL_FLAT_BAR, 50.0, 1125.0, 234375.0},
      {RAIL_SPECIAL, 20.0, 2500.0, 700000.0},  // its own section values, as entered
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + ", b_r = " + std::to_string(c.b_r));
    Crane_Rail_Record rail = Every_Field_Set();
    rail.kind = c.kind;
    rail.wear = RAIL_WORN_25;
    rail.h = c.kind == RAIL_SPECIAL ? rail.h_r : 30.0;
    rail.b_r = rail.b_k = c.b_r;
    File_Handle in = Stream_Of(Written(rail));
    Crane_Rail_Record read;
    Init_Crane_Rail(&read);
    ASSERT_EQ(Read_Words(Read_Crane_Rail_Block, in.get(), &read, 22), 0);
    EXPECT_EQ(read.b_r, c.b_r);
    EXPECT_EQ(read.b_k, c.b_r);
    EXPECT_NEAR(read.A, c.A, c.A * CLOSED_FORM_TOLERANCE);
    EXPECT_NEAR(read.I_z, c.I_z, c.I_z * CLOSED_FORM_TOLERANCE);
  }
}

TEST(Crane_Rail, Round_Trip_And_Every_Cut_At_Defaults_And_With_Every_Field_Set) {
  Crane_Rail_Record untouched;
  Init_Crane_Rail(&untouched);
  untouched.crane_class = 9;
  Crane_Rail_Record defaults;
  Set_Crane_Rail_Defaults(&defaults);
  // The admissibility check's reference class and size are not stored; the
  // bytes of the defaults come back all the same.
  EXPECT_EQ(Written(Settled(defaults)), Written(defaults));
  test_support::Check_Block_Round_Trip_And_Cuts(Read_Current, Write_Crane_Rail_Block, Settled(defaults), untouched);
  test_support::Check_Block_Round_Trip_And_Cuts(Read_Current, Write_Crane_Rail_Block, Every_Field_Set(), untouched);
}

// A block as a file of the version wrote it.
std::string Old_Block(int version, const std::string& line1, const std::string& fastening, int wear, double h,
                      const Crane_Rail_Record& parts) {
  std::string text = line1 + Material_Block(parts.material) + fastening;
  if (version > 7) text += " 0 35.000000\n" + Fastener_Block(parts.fastener);
  if (version > 8) text += " 4";
  if (version > 11) text += " 66.000000";
  if (version > 14) text += " " + std::to_string(wear);
  if (version > 15) text += " " + std::to_string(h);
  return text + "\n";
}

TEST(Crane_Rail, Reads_Every_Older_Version) {
  Crane_Rail_Record parts;
  Set_Crane_Rail_Defaults(&parts);
  const std::string flat = " 0 0 60.000000 35.000000 1 1 1 1\n";
  const std::string special = " 3 0 60.000000 35.000000 1000.0 2000.0 3000.0 4000.0\n";
  struct Case {
    const char* source;
    int version;
    std::string text;
    void (*expect)(const Crane_Rail_Record&);
  };
  const Case cases[] = {
      {"version 7: no pad, edge distance, bolts, class", 7, Old_Block(7, flat, " 1 1 5.0 60.0", 0, 0, parts),
       [](const Crane_Rail_Record& r) {
         EXPECT_EQ(r.e_s, 0.0); EXPECT_EQ(r.crane_class, 0); EXPECT_EQ(r.h, 35.0); EXPECT_EQ(r.A, 2100.0);
       }},
      {"version 8: edge distance and bolts, no class", 8, Old_Block(8, flat, " 1 0 5.0 60.0", 0, 0, parts),
       [](const Crane_Rail_Record& r) {
         EXPECT_EQ(r.e_s, 35.0); EXPECT_EQ(r.crane_class, 0); EXPECT_EQ(r.fastener.size, 5);
       }},
      {"version 11: the class, no head width", 11, Old_Block(11, flat, " 1 1 5.0 60.0", 0, 0, parts),
       [](const Crane_Rail_Record& r) { EXPECT_EQ(r.crane_class, 4); EXPECT_EQ(r.b_k, 60.0); }},
      {"version 14: no wear, flat bar h = h_r", 14, Old_Block(14, flat, " 1 1 5.0 60.0", 0, 0, parts),
       [](const Crane_Rail_Record& r) { EXPECT_EQ(r.wear, 0); EXPECT_EQ(r.h, 35.0); }},
      {"version 15: flat bar h_r 35 worn 12.5 % gives h 40", 15, Old_Block(15, flat, " 1 1 5.0 60.0", 1, 0, parts),
       [](const Crane_Rail_Record& r) {
         EXPECT_EQ(r.wear, 1); EXPECT_EQ(r.h, 40.0); EXPECT_NEAR(r.h_r, 35.0, 1e-12);
       }},
      {"version 15: special form h = h_r, values as stored", 15,
       Old_Block(15, special, " 1 1 5.0 60.0", 2, 0, parts),
       [](const Crane_Rail_Record& r) {
         EXPECT_EQ(r.h, 35.0); EXPECT_EQ(r.I_y, 1000.0); EXPECT_EQ(r.A, 4000.0);
       }},
      {"version 16: nominal height stored", 16, Old_Block(16, flat, " 1 1 5.0 60.0", 2, 48.0, parts),
       [](const Crane_Rail_Record& r) { EXPECT_EQ(r.h, 48.0); EXPECT_EQ(r.h_r, 36.0); }},
      // A floating rail is held by clamps; welds stored with it are kept as
      // read, for the input check to take the clamps with its note (the
      // reader once made them clamps without a word).
      {"floating rail read with means 2 keeps its means for the input check", 16,
       Old_Block(16, flat, " 2 2 5.0 60.0", 0, 35.0, parts),
       [](const Crane_Rail_Record& r) { EXPECT_EQ(r.connection, 2); EXPECT_EQ(r.means, 2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Crane_Rail_Record rail;
    Init_Crane_Rail(&rail);
    File_Handle in = Stream_Of(c.text);
    ASSERT_EQ(Read_Words(Read_Crane_Rail_Block, in.get(), &rail, c.version), 0);
    c.expect(rail);
    {
      SCOPED_TRACE("read -> write -> read");
      Crane_Rail_Record untouched;
      Init_Crane_Rail(&untouched);
      const int version = c.version;
      EXPECT_TRUE(test_support::Expect_Read_Write_Read_Fixed_Point<Crane_Rail_Record>(
          [version](File_Words& f, Crane_Rail_Record* r) { return Read_Crane_Rail_Block(f, r, version); }, Read_Current,
          Write_Crane_Rail_Block, c.text, untouched));
    }
    const Crane_Rail_Record before = [] {
      Crane_Rail_Record r;
      Set_Crane_Rail_Defaults(&r);
      return r;
    }();
    For_Each_Token_Start(c.text, [&](std::size_t length) {
      SCOPED_TRACE("cut before byte " + std::to_string(length));
      Crane_Rail_Record cut = before;
      File_Handle part = Stream_Of(c.text.substr(0, length));
      EXPECT_EQ(Read_Words(Read_Crane_Rail_Block, part.get(), &cut, c.version), 1);
      EXPECT_EQ(cut, before);
    });
  }
  for (const int version : {-1, 23}) {
    SCOPED_TRACE("version " + std::to_string(version));
    Crane_Rail_Record rail = Every_Field_Set();
    File_Handle in = Stream_Of(Written(rail));
    Crane_Rail_Record read;
    Init_Crane_Rail(&read);
    const Crane_Rail_Record before = read;
    EXPECT_EQ(Read_Words(Read_Crane_Rail_Block, in.get(), &read, version), 1);
    EXPECT_EQ(read, before);
  }
}

// Blocks before version 8 hold no bolts.  They keep the caller's bolts,
// with the strengths of their material's grade (S235 of grade 0: f_y 235,
// f_u 360 N/mm² for t <= 40 mm, EN 10025-2 Table 7), as a fastener block
// read from a file has them: a save and a read give the same rail.
TEST(Crane_Rail, Blocks_Without_Bolts_Give_The_Bolt_Material_Its_Strengths) {
  Crane_Rail_Record parts;
  Set_Crane_Rail_Defaults(&parts);
  for (const int version : {0, 7}) {
    SCOPED_TRACE("version " + std::to_string(version));
    Crane_Rail_Record rail;
    Init_Crane_Rail(&rail);
    ASSERT_EQ(rail.fastener.material.f_y, 0.0);
    File_Handle in = Stream_Of(Old_Block(version, " 0 0 60.000000 35.000000 1 1 1 1\n", " 1 1 5.0 60.0", 0, 0, parts));
    ASSERT_EQ(Read_Words(Read_Crane_Rail_Block, in.get(), &rail, version), 0);
    EXPECT_EQ(rail.fastener.material.f_y, 235.0);
    EXPECT_EQ(rail.fastener.material.f_u, 360.0);
  }
}

// Dimensions whose section values overflow (I_z = b_r³ h_r/12 beyond the
// largest double) are refused: the record would be saved with "inf" and
// never read again.
TEST(Crane_Rail, Dimensions_Whose_Section_Values_Overflow_Are_Refused) {
  Crane_Rail_Record defaults;
  Set_Crane_Rail_Defaults(&defaults);
  const std::string block = Written(defaults);
  struct Row {
    const char* source;
    std::size_t token;
    const char* value;
  } rows[] = {
      {"flat bar b_r = 1e200 mm", 2, "1e200"},
      {"flat bar h = 1e150 mm", 0, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    std::string text = row.value ? test_support::With_Token(block, row.token, row.value) : block;
    if (!row.value) text = text.substr(0, text.rfind(' ')) + " 1e150\n";  // h, the last value
    Crane_Rail_Record rail;
    Init_Crane_Rail(&rail);
    const Crane_Rail_Record before = rail;
    File_Handle in = Stream_Of(text);
    EXPECT_EQ(Read_Words(Read_Crane_Rail_Block, in.get(), &rail, 22), 1);
    EXPECT_EQ(rail, before);
  }
}

TEST(Crane_Rail, Kranbahn_Lines_At_Defaults) {
  Crane_Rail_Record rail;
  Set_Crane_Rail_Defaults(&rail);
  const std::string text =
      materials_test::List_Text_Of([&](std::FILE* list) { Print_Crane_Rail_Input(&rail, list, 0); });
  const std::string expected =
      Cp(" ╬HKranbahn\n Flachstahlschiene, schubfest mit dem Träger verbunden\n"
         " Verbindung mit Kehlnähten: Nahtdicke a╬\\w╬r = 5.0 mm (durchlaufend)\n"
         " Schiene: Breite b╬\\r╬r = 50.0 mm, Höhe h = 30.0 mm, 25% Abnutzung\n"
         " Höhe, Querschnittsfläche, Trägheitsmomente der abgenutzten Schiene h╬\\r╬r = 22.5 mm, "
         "A╬\\r╬r = 11.25 cm²,\n"
         " I╬\\yr╬r = 4.75 cm╬/4╬r, I╬\\tr╬r = 13.47 cm╬/4╬r\n");
  EXPECT_EQ(text, expected);
}

// A flat bar of a refused (negative) width or height has no worn section:
// its area and moments are 0, never those of the rail it replaced nor the
// negative ones of b·h_r (-50 · 22.5 = -1125 mm²), and the list says they
// are not computed.  The height h_r follows the wear (0.75 · 30 mm).
TEST(Crane_Rail, A_Refused_Flat_Bar_Has_No_Worn_Section) {
  struct Case {
    const char* source;
    double b_r, h;
    const char* line;
  };
  const Case cases[] = {
      {"width -50 mm", -50.0, 30.0,
       " Höhe der abgenutzten Schiene h╬\\r╬r = 22.5 mm, A╬\\r╬r, I╬\\yr╬r und I╬\\tr╬r nicht ermittelt\n"},
      {"height -30 mm", 50.0, -30.0,
       " Höhe der abgenutzten Schiene h╬\\r╬r = -22.5 mm, A╬\\r╬r, I╬\\yr╬r und I╬\\tr╬r nicht ermittelt\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Crane_Rail_Record rail;
    Set_Crane_Rail_Defaults(&rail);  // the 50 x 30 rail's section is there
    rail.b_r = c.b_r;
    rail.h = c.h;
    Update_Crane_Rail_Properties(&rail);
    EXPECT_FALSE(Rail_Section_Derived(rail));
    EXPECT_EQ(rail.A, 0.0);
    EXPECT_EQ(rail.I_y, 0.0);
    EXPECT_EQ(rail.I_z, 0.0);
    EXPECT_EQ(rail.I_t, 0.0);
    const std::string text =
        materials_test::List_Text_Of([&](std::FILE* list) { Print_Crane_Rail_Input(&rail, list, 0); });
    EXPECT_NE(text.find(Cp(c.line)), std::string::npos) << text;
    EXPECT_EQ(text.find("cm\xFD"), std::string::npos) << text;
  }
}

TEST(Crane_Rail, Kranbahn_Lines_Of_Other_Rails_And_Fastenings) {
  struct Case {
    const char* source;
    void (*set)(Crane_Rail_Record&);
    const char* second_line;
    const char* third_line;
  };
  const Case cases[] = {
      {"A-rail, intermittent staggered welds",
       [](Crane_Rail_Record& r) { r.kind = RAIL_FORM_A, r.size_index = 3, r.means = RAIL_STAGGERED_WELDS; },
       " A-Kranschiene 75, schubfest mit dem Träger verbunden\n",
       " Verbindung mit Kehlnähten: Nahtdicke a╬\\w╬r = 5.0 mm, unterbrochene Naht mit Abschnittslänge "
       "l╬\\w╬r = 60.0 mm (versetzt)\n"},
      {"F-rail floating with welds on a pad",
       [](Crane_Rail_Record& r) {
         r.kind = RAIL_FORM_F, r.connection = RAIL_FLOATING, r.means = RAIL_CONTINUOUS_WELDS, r.pad = 1;
       },
       " F-Kranschiene 120, schwimmend mit Kehlnähten mit dem Träger verbunden, Kranschienenunterlage\n", nullptr},
      // A throat below the line's one decimal, as entered: the input check
      // refuses it as "a_w = 0.05 mm ≤ 0.1 mm", the echo read "0.1 mm".
      {"welds of 0.05 mm", [](Crane_Rail_Record& r) { r.a_w = 0.05; },
       " Flachstahlschiene, schubfest mit dem Träger verbunden\n",
       " Verbindung mit Kehlnähten: Nahtdicke a╬\\w╬r = 0.05 mm (durchlaufend)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Crane_Rail_Record rail;
    Set_Crane_Rail_Defaults(&rail);
    c.set(rail);
    if (rail.kind == RAIL_FORM_F) rail.size_index = 1;
    const std::string text =
        materials_test::List_Text_Of([&](std::FILE* list) { Print_Crane_Rail_Input(&rail, list, 0); });
    EXPECT_NE(text.find(Cp(c.second_line)), std::string::npos) << text;
    if (c.third_line) {
      EXPECT_NE(text.find(Cp(c.third_line)), std::string::npos) << text;
    }
  }
}

}  // namespace

// The room the bolts of a rail need on the girder, as the input check holds
// them, and the distance e_s a rail switched to bolts or clamps starts
// with.  By hand with the default M16 8.8 (d0 18, d_p 30 mm), L1 = 1.2·18
// = 21.6 mm, clear = t_w/2 + junction + d_p/2:
//   welded t_w 12, a_o 5, b_fo 320: clear = 6 + 7.071 + 15 = 28.071;
//   rolled t_w 11, r 27, b_fo 300 (HE 400 A): clear = 5.5 + 27 + 15 = 47.5.
// Through the foot e_s from L1 to b_r/2 - clear, the foot's width needed
// 2·(L1 + clear): 99.34 welded, 138.2 rolled (an A 45's foot of 125 mm
// leaves no room on the HE 400 A, an A 55's 150 does).  Clamps beside the
// foot e_s from max(0, clear - b_r/2) to (b_fo - b_r)/2 - L1, the flange's
// width needed b_r + 2·(e_s,min + L1): an A 120 (b_r 220) on the HE 400 A
// takes e_s up to 18.4 mm (needed 263.2), on a flange 250 mm wide none.
// An e_s outside the room becomes the room's nearest 0.1 mm inside, an e_s
// inside stays, and where none fits it stays.
TEST(Crane_Rail, BoltsSwitchedOnStartWithinTheRoomTheGirderLeaves) {
  // The web, its top junction (the root radius r rolled, the throat a_o
  // welded) and the flange's width.
  const auto girder = [](double t_w, int is_rolled, double junction, double b_fo) {
    Cross_Section g;
    g.t_w = t_w;
    g.rolled = is_rolled;
    (is_rolled ? g.r : g.a_o) = junction;
    g.b_fo = b_fo;
    return g;
  };
  const Cross_Section welded = girder(12.0, 0, 5.0, 320.0), rolled = girder(11.0, 1, 27.0, 300.0),
                      narrow = girder(11.0, 1, 27.0, 250.0);
  const int THROUGH = RAIL_SHEAR_RESISTANT, CLAMPS = RAIL_FLOATING;
  const struct {
    const char* source;
    const Cross_Section* girder;
    int connection;
    double b_r, e_s;
    double needed;
    bool fits;
    double e_s_taken;
  } rows[] = {
      {"welded, foot 50 mm", &welded, THROUGH, 50.0, 25.0, 99.342, false, 25.0},
      {"welded, foot 99.3 mm: just below", &welded, THROUGH, 99.3, 25.0, 99.342, false, 25.0},
      {"welded, foot 99.4 mm: just above, e_s at the room's edge", &welded, THROUGH, 99.4, 25.0, 99.342, true, 21.6},
      {"welded, foot 100 mm: e_s 21.9", &welded, THROUGH, 100.0, 25.0, 99.342, true, 21.9},
      {"welded, foot 100 mm, e_s 10 below 1.2·d0: 21.6", &welded, THROUGH, 100.0, 10.0, 99.342, true, 21.6},
      {"welded, foot 150 mm: e_s 25 inside stays", &welded, THROUGH, 150.0, 25.0, 99.342, true, 25.0},
      {"rolled HE 400 A, A 45 foot 125 mm", &rolled, THROUGH, 125.0, 25.0, 138.2, false, 25.0},
      {"rolled HE 400 A, A 55 foot 150 mm: e_s_max 27.5, 25 stays", &rolled, THROUGH, 150.0, 25.0, 138.2, true, 25.0},
      {"clamps, welded, A 75 foot 200 mm: e_s up to 38.4, 25 stays", &welded, CLAMPS, 200.0, 25.0, 243.2, true, 25.0},
      {"clamps, HE 400 A, A 120 foot 220 mm: e_s 18.4", &rolled, CLAMPS, 220.0, 25.0, 263.2, true, 18.4},
      {"clamps, flange 250 mm, A 120 foot 220 mm: no room", &narrow, CLAMPS, 220.0, 25.0, 263.2, false, 25.0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    Crane_Rail_Record rail;
    Set_Crane_Rail_Defaults(&rail);
    rail.kind = RAIL_SPECIAL;
    rail.connection = row.connection;
    rail.means = RAIL_BOLTED;
    rail.b_r = row.b_r;
    rail.e_s = row.e_s;
    const Rail_Foot_Bolt_Room room = Rail_Foot_Bolt_Room_Of(rail, *row.girder);
    EXPECT_NEAR(room.L1, 21.6, 1e-9);
    EXPECT_NEAR(room.needed, row.needed, 0.001);
    EXPECT_EQ(room.fits, row.fits);
    EXPECT_STREQ(room.size, "M16");
    Give_Missing_Rail_Values(&rail, *row.girder);
    EXPECT_NEAR(rail.e_s, row.e_s_taken, 1e-9);
  }
}
