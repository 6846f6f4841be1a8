// The names the input check's boxes give the position's fields: the symbol
// with its index as the page that shows the field writes it, and the unit
// of the page where it differs from the check's line.  The boxes once named
// a transverse stiffener's thickness "t_w" where its page reads "t", and a
// rib's "t_w" where its plate reads "t_st".
#include "input_sheets/page_field_names.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calculation/calculation_fixtures.h"
#include "platform/cp850_text.h"
#include "position/crane_rail.h"

namespace {

using calculation_test::Edition;

// One case of the table. The setup changes a freshly initialised position of the edition, and
// field then picks the member of that same position whose page name is checked; source only labels
// a failure.
struct Row {
  const char* source;
  Edition edition;
  std::function<void(Position_Record&)> setup;
  // Gives the member's address, not its value: the lookup tells a field by where it lies in the
  // position. The void pointer lets members of different types share one column.
  std::function<const void*(const Position_Record&)> field;
  // Empty where no page name is expected, as for max_U.
  std::string symbol;
  const char* unit;  // none: the check's line's
  // Factor from the position's unit to the page's: 0.001 shows 150000 N as 150 kN, 0.1 shows 1200
  // mm as 120 cm.
  double to_page;
};

// The name depends on the whole position, not on the member alone, so some members appear twice:
// transverse_stiffener.t_w is "t" in the fatigue edition and "t_st" in the load introduction, and
// crane_rail.b_r changes from "b" to "b_f" once the rail is of form A. A new row needs the edition
// and the setup that bring up the page in question.
TEST(Page_Field_Names, EachFieldIsNamedAsItsPageWritesIt) {
  using calculation_test::FATIGUE;
  using calculation_test::LOAD_INTRODUCTION;
  using calculation_test::PLATE_BUCKLING;
  // Keeps the position as the edition sets it up. The loop calls setup for every row, and calling
  // an empty std::function throws, so rows without changes need this one.
  const auto none = [](Position_Record&) {};
  const Row rows[] = {
      {"the girder's web, full input", FATIGUE, none, [](const Position_Record& p) { return &p.girder.t_w; }, "t_w",
       nullptr, 1.0},
      {"a box girder's bottom flange thickness, a copy of t_f", PLATE_BUCKLING,
       [](Position_Record& p) { p.girder.kind = PROFILE_BOX; },
       [](const Position_Record& p) { return &p.girder.t_fu; }, "t_f", nullptr, 1.0},
      {"the single panel's plate", PLATE_BUCKLING, [](Position_Record& p) { p.direct_stress_input = 1; },
       [](const Position_Record& p) { return &p.girder.h; }, "b", nullptr, 1.0},
      {"a flat-bar transverse stiffener's thickness", FATIGUE, none,
       [](const Position_Record& p) { return &p.transverse_stiffener.t_w; }, "t", nullptr, 1.0},
      {"a rib's thickness", LOAD_INTRODUCTION, none,
       [](const Position_Record& p) { return &p.transverse_stiffener.t_w; }, "t_st", nullptr, 1.0},
      {"a rib's width", LOAD_INTRODUCTION, none, [](const Position_Record& p) { return &p.transverse_stiffener.h; },
       "b_st", nullptr, 1.0},
      {"an angle stiffener's second thickness, a copy of t", PLATE_BUCKLING,
       [](Position_Record& p) { p.layouts[0].section.kind = PROFILE_ANGLE; },
       [](const Position_Record& p) { return &p.layouts[0].section.t_fo; }, "t", nullptr, 1.0},
      {"a crossing girder's bottom flange, a copy of b_f", LOAD_INTRODUCTION,
       [](Position_Record& p) { p.load_intro.crossing_girder = calculation_test::Welded_I(300.0, 8.0, 200.0, 12.0); },
       [](const Position_Record& p) { return &p.load_intro.crossing_girder.b_fu; }, "b_f", nullptr, 1.0},
      {"a flat-bar rail's width", FATIGUE, none, [](const Position_Record& p) { return &p.crane_rail.b_r; }, "b",
       nullptr, 1.0},
      {"an A rail's foot", FATIGUE, [](Position_Record& p) { p.crane_rail.kind = RAIL_FORM_A; },
       [](const Position_Record& p) { return &p.crane_rail.b_r; }, "b_f", nullptr, 1.0},
      {"the ultimate wheel load of the load introduction", LOAD_INTRODUCTION, none,
       [](const Position_Record& p) { return &p.F_GZT; }, "F_z,Ed (GZT)", "kN", 0.001},
      {"the fatigue edition's wheel load", FATIGUE, none, [](const Position_Record& p) { return &p.F_GZG; },
       "F_z,Ed", "kN", 0.001},
      {"the spacing of the transverse stiffeners", PLATE_BUCKLING, none,
       [](const Position_Record& p) { return &p.a; }, "a", "cm", 0.1},
      {"the cut-out of the fatigue edition", FATIGUE, none, [](const Position_Record& p) { return &p.c_st; },
       "c_st,q", nullptr, 1.0},
      {"the count of the web's stiffeners", PLATE_BUCKLING, none,
       [](const Position_Record& p) { return &p.layouts[0].count; }, "n_st", nullptr, 1.0},
      {"the weld of a longitudinal stiffener", FATIGUE, none,
       [](const Position_Record& p) { return &p.layouts[0].a_w; }, "a_st", nullptr, 1.0},
      {"a support's bearing length", LOAD_INTRODUCTION,
       [](Position_Record& p) { p.load_intro.load_kind = LOAD_BY_SUPPORT; },
       [](const Position_Record& p) { return &p.load_intro.plate_thickness; }, "b_eff", nullptr, 1.0},
      {"the span of shear lag", PLATE_BUCKLING, none,
       [](const Position_Record& p) { return &p.buckling.shear_lag_length; }, "L_e", "cm", 0.1},
      {"a damage-equivalence factor", FATIGUE, none,
       [](const Position_Record& p) { return &p.fatigue_block.lambda_tau; }, "λ_τ"_cp, nullptr, 1.0},
      {"the bolts' own tensile strength", FATIGUE, none,
       [](const Position_Record& p) { return &p.crane_rail.fastener.f_ub; }, "f_ub", nullptr, 1.0},
      {"a field no page shows", FATIGUE, none, [](const Position_Record& p) { return &p.max_U; }, "", nullptr, 1.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    // A new record for each row, so that a kind or switch set by one setup cannot change the name
    // found in the next.
    Position_Record p;
    // Comes before the setup, which changes only single members and relies on the rest being
    // filled for the edition.
    calculation_test::Init_Edition(&p, row.edition);
    row.setup(p);
    // The address must come from the very record passed beside it; the same member of another
    // record has a different address.
    const Page_Field_Name name = Page_Name_Of_Field(p, row.field(p));
    EXPECT_EQ(name.symbol, row.symbol);
    // Null stands for the unit of the check's line. It is turned into an empty string on both
    // sides, because building a std::string from a null pointer is undefined; a null and an empty
    // unit therefore count as equal.
    EXPECT_EQ(name.unit ? std::string(name.unit) : "", row.unit ? std::string(row.unit) : "");
    // Without a unit of its own the factor is not compared, so the 1.0 in those rows is only a
    // filler.
    if (row.unit) {
      EXPECT_EQ(name.to_page, row.to_page);
    }
  }
}

}  // namespace
