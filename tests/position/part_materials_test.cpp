// The parts of a position whose material is the position's: which stored
// grade is weaker than the position's, and which part keeps its material
// as read rather than taking the position's.  Strengths of EN 1993-1-1
// Table 3.1 (f_y/f_u, N/mm²): S235 235/360 (t <= 40 mm), S355 355/490 (t
// <= 40 mm) and 335/470 (40 < t <= 80 mm), S460 N/NL (EN 10025-3) 460/540
// (t <= 40 mm) and 430/540 (40 < t <= 80 mm).
#include "position/part_materials.h"

#include <gtest/gtest.h>

#include <set>

#include "position/position_init.h"

namespace {

constexpr int S235 = 0, S355 = 2, S460 = 7;

Material_Record Grade(int grade) {
  Material_Record m;
  Init_Material(&m);
  m.grade = grade;
  return m;
}

Material_Record Own(double f_y, double f_u) {
  Material_Record m;
  Init_Material(&m);
  m.own_values = 1;
  for (Strength_Pair& band : m.band) band = {f_y, f_u};
  return m;
}

// A lower yield or tensile strength at the part's thickness is weaker; the
// same strengths, or higher ones, are not.
TEST(Part_Materials, A_lower_yield_or_tensile_strength_is_weaker) {
  struct Case {
    const char* source;
    Material_Record part, position;
    double thickness;
    bool weaker;
  } cases[] = {
      {"S235 under S355, 20 mm: 235 < 355", Grade(S235), Grade(S355), 20.0, true},
      {"S355 under S235, 20 mm", Grade(S355), Grade(S235), 20.0, false},
      {"S355 under S355", Grade(S355), Grade(S355), 20.0, false},
      {"own 400/450 under S355, 20 mm: f_u 450 < 490", Own(400.0, 450.0), Grade(S355), 20.0, true},
      {"own 355/490 under S355, 20 mm: equal", Own(355.0, 490.0), Grade(S355), 20.0, false},
      {"own 355/490 under S355, 50 mm: above 335/470", Own(355.0, 490.0), Grade(S355), 50.0, false},
      {"own 340/480 under S355, 50 mm: above 335/470", Own(340.0, 480.0), Grade(S355), 50.0, false},
      {"own 340/480 under S355, 20 mm: below 355/490", Own(340.0, 480.0), Grade(S355), 20.0, true},
      {"S460 under S355, 50 mm: 430/540 above 335/470", Grade(S460), Grade(S355), 50.0, false},
      {"S355 under S460, 50 mm: 335/470 below 430/540", Grade(S355), Grade(S460), 50.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(Part_Material_Weaker(c.part, c.position, c.thickness), c.weaker);
  }
}

// The table holds every material of the position besides its own, once.
TEST(Part_Materials, The_table_holds_every_part_material_of_the_position) {
  Position_Record p;
  std::set<const Material_Record*> in_table;
  for (const Position_Part& part : Position_Parts()) in_table.insert(&part.material(p));
  const std::set<const Material_Record*> parts = {
      &p.girder.material,
      &p.crane_rail.material,
      &p.layouts[LAYOUT_WEB].section.material,
      &p.layouts[LAYOUT_TOP_FLANGE].section.material,
      &p.layouts[LAYOUT_BOTTOM_FLANGE].section.material,
      &p.transverse_stiffener.material,
      &p.load_intro.crossing_girder.material};
  EXPECT_EQ(in_table, parts);
  EXPECT_EQ(Position_Parts().size(), parts.size());
  for (const Position_Part& part : Position_Parts()) EXPECT_EQ(Find_Position_Part(part.kind), &part);
  EXPECT_EQ(Find_Position_Part(Input_Correction_Kind::cut_out), nullptr);
}

// The copy of the position's material: the girder of a load introduction
// stored S235 under an S355 position stays as read, as does a grade below
// 0; one stored S460 takes S355.  A part the edition does not take (the
// stiffeners of a position without them) takes the position's material
// whatever it held, and Give_Position_Material gives it to a kept part.
TEST(Part_Materials, A_weaker_or_missing_grade_of_a_part_in_use_stays_as_read) {
  const Position_Part& girder = Position_Parts()[0];
  const Position_Part& web_stiffener = Position_Parts()[2];
  struct Case {
    const char* source;
    int stored;
    bool kept;
  } cases[] = {{"S235 under S355", S235, true}, {"grade -1", -1, true}, {"S460 under S355", S460, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Position_Record p;
    p.load_introduction = 1;
    p.girder.t_fo = p.girder.t_fu = p.girder.t_w = 20.0;
    p.material = Grade(S355);
    p.girder.material = Grade(c.stored);
    p.layouts[LAYOUT_WEB].section.material = Grade(S235);
    EXPECT_EQ(Part_Material_Kept(p, girder), c.kept);
    EXPECT_FALSE(web_stiffener.verified(p));
    Derive_Part_Materials(&p);
    EXPECT_EQ(p.girder.material.grade, c.kept ? c.stored : S355);
    EXPECT_EQ(p.layouts[LAYOUT_WEB].section.material.grade, S355);
    Give_Position_Material(p, girder);
    EXPECT_EQ(p.girder.material.grade, S355);
    EXPECT_EQ(p.girder.material.f_y, 355.0);
  }
}

}  // namespace
