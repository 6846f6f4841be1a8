// Every number field of every page of the three editions keeps what the
// person types: a field has no bound of its own (a value beyond the input
// check's bound is refused by the check, with a box naming the field and
// the bound, and stays), and no change callback corrects a value (a
// negative one, 0, or one beyond any bound).  What a value means is the
// input check's to decide, the window's to show.  The pages once clamped
// lengths, throats, factors and strengths to 0, turned loads, transverse
// stresses and bolt strengths into their magnitude, kept the stiffener
// counts within 0 to 5 (15), a flat rail 30 mm wide and beta_w within 0 to
// 1, and refused a value beyond the check's bound at the field, going back
// to the value before.
//
// The pages are built with every option on that shows a number field: the
// system page of each edition (girder, single panel, box girder with its
// three groups of longitudinal stiffeners, transverse stiffeners, ribs),
// the crane-runway block (welds, bolts with their own dimensions and
// strengths, clamps, a special rail, the wheel on the bottom flange, the
// loads of a bending girder), the buckling page (shear lag, transverse
// load, the girder end, given amplification factors, stress combinations),
// the fatigue pages (gamma_Mf, damage-equivalence factors, notch
// categories), the load-introduction page, the material blocks (own
// strengths, own partial factors) and the load tables of every mode.  Each
// enabled field gets -13, 0 and 1e9 (a load table's cell 1e10, beyond the
// bound of its moments) as the events give a typed value to it (its
// callback run), and keeps each.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calculation/input_check.h"
#include "input_sheets/buckling_page.h"
#include "input_sheets/crane_runway_block.h"
#include "input_sheets/detail_page_fixture.h"
#include "input_sheets/fatigue_pages.h"
#include "input_sheets/load_intro_page.h"
#include "input_sheets/load_tables.h"
#include "input_sheets/material_blocks.h"
#include "input_sheets/system_page.h"
#include "position/crane_rail.h"
#include "position/load_combinations.h"
#include "position/load_introduction_block.h"
#include "position/position_read_count.h"
#include "widgets/area_items.h"
#include "widgets/view_area_events.h"
#include "widgets/view_areas.h"

namespace {

using Edition_Kind = calculation_test::Edition;
using calculation_test::FATIGUE;
using calculation_test::LOAD_INTRODUCTION;
using calculation_test::PLATE_BUCKLING;

using Position_Setup = std::function<void(Position_Record&)>;
using Page = std::function<void(Position_Record&, int area, int x, int* y)>;

const std::vector<double> TYPED = {-13.0, 0.0, 1e9};
// A load table's: 1e10 lies beyond the bound of a force (10^7 kN) and of a
// moment (10^9 kNm).
const std::vector<double> LOAD_TYPED = {-13.0, 0.0, 1e10};

// A page or block built on a position of the edition as set up, and the
// number of enabled number fields it shows.
struct Built {
  const char* source;
  Edition_Kind edition;
  Position_Setup setup;
  int fields;
};

class Typed_Value_Fields : public input_sheet_test::Detail_Page_Test {
 protected:
  // The page built on the position of the edition as set up: every
  // enabled number field keeps each value typed; returns how many fields
  // it has.
  int Every_Field_Keeps_Its_Value(Edition_Kind edition, const Position_Setup& setup, const Page& page,
                                  const std::vector<double>& values = TYPED) {
    Edition_Of(edition);
    setup(p_);
    Build([&](int area, int x, int* y) { page(p_, area, x, y); });
    int fields = 0;
    for (const auto& item : Find_View_Area(area_)->items) {
      if (item->kind != Area_Item_Kind::float_field || !item->enable || !*item->enable) continue;
      SCOPED_TRACE(testing::Message() << "the field at " << item->x1 << " " << item->y1);
      ++fields;
      double* value = item->bound_double;
      const double entered = *value;
      for (const double typed : values) {
        *value = typed;
        if (item->double_callback) item->double_callback(value);
        EXPECT_EQ(*value, typed);
      }
      *value = entered;
    }
    return fields;
  }

  void Edition_Of(Edition_Kind edition) {
    Edition(edition);
    Details_Page = Details_Page_State{};
    Convert_Details_To_Dialog(&p_);
  }
};

// ---------------------------------------------------------------------------
// What the pages show with their options on

void Longitudinal_Stiffeners(Position_Record& p, int groups) {
  p.longitudinal_stiffeners = 1;
  for (int g = 0; g < groups; ++g) Details_Page.stiffener_counts[g] = 2;
}

void System_Page(Position_Record& p, int area, int x, int* y) {
  Build_System_Page(&p, area, x, y, 22, 18, 900, 1);
}
void Crane_Runway(Position_Record& p, int area, int x, int* y) {
  Add_Crane_Runway_Block(&p, area, x, y, 22, 18, 900, 1);
}

TEST_F(Typed_Value_Fields, SystemPages) {
  const Built pages[] = {
      // h, t_w, b_fo, t_fo, b_fu, t_fu, a_o, a_u; the transverse flat bar
      // h, t; a; n_st, d_st,0, d_st and the flat bar h, t.
      {"plate buckling: a girder with both stiffeners", PLATE_BUCKLING,
       [](Position_Record& p) {
         p.transverse_stiffeners = 1;
         Longitudinal_Stiffeners(p, 1);
       },
       16},
      {"plate buckling: a single panel", PLATE_BUCKLING, [](Position_Record& p) { p.direct_stress_input = 1; }, 2},
      // The simplified box h, t_w, b_fo, b_fu, b_ü, t_f; three groups of n,
      // d_st,0, d_st, h, t.
      {"plate buckling: a box girder, three groups", PLATE_BUCKLING,
       [](Position_Record& p) {
         p.girder.kind = PROFILE_BOX;
         Longitudinal_Stiffeners(p, 3);
       },
       21},
      // The girder's 8; h, t, c_st,q, a_st,f, a_st,w, a; n_st, d_st,0,
      // d_st, h, t, a_st.
      {"fatigue: both stiffeners", FATIGUE,
       [](Position_Record& p) {
         p.transverse_stiffeners = 1;
         Longitudinal_Stiffeners(p, 1);
       },
       20},
      // The girder's 8; t_st, b_st, l_st, c_st, a_st,f, a_st,w, a.
      {"load introduction: ribs", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         p.transverse_stiffeners = 1;
         p.load_intro.ribs = 1;
       },
       15},
  };
  for (const auto& page : pages) {
    SCOPED_TRACE(page.source);
    EXPECT_EQ(Every_Field_Keeps_Its_Value(page.edition, page.setup, System_Page), page.fields);
  }
}

TEST_F(Typed_Value_Fields, CraneRunwayBlocks) {
  const auto crane = [](Position_Record& p) { p.crane_girder = 1; };
  const Built blocks[] = {
      // F (GZT, GZG), e_y, H (GZT, GZG), b, h, a_w, l_w.
      {"load introduction: a flat bar welded in sections", LOAD_INTRODUCTION,
       [&](Position_Record& p) {
         crane(p);
         p.F_GZT = p.F_GZG = 100.0;
         p.crane_rail.kind = RAIL_FLAT_BAR;
         Details_Page.rail_welded = Details_Page.rail_intermittent = 1;
       },
       9},
      // F, e_y, b, h', A', I'_y, I'_t; the bolts' ten dimensions, f_yb,
      // f_ub, e_s.
      {"fatigue: a special rail with bolts of its own", FATIGUE,
       [&](Position_Record& p) {
         crane(p);
         p.crane_rail.kind = RAIL_SPECIAL;
         p.crane_rail.b_r = 60.0;
         Details_Page.rail_welded = 0;
         p.crane_rail.fastener.non_standard = p.crane_rail.fastener.own_strengths = 1;
       },
       20},
      // F, e_y, h; e_s of the clamps.
      {"fatigue: a floating A rail", FATIGUE,
       [&](Position_Record& p) {
         crane(p);
         p.crane_rail.kind = RAIL_FORM_A;
         p.crane_rail.connection = RAIL_FLOATING;
       },
       3},
      // F, n_y, a_R, x_e.
      {"fatigue: the wheel on the bottom flange at a buffer", FATIGUE,
       [&](Position_Record& p) {
         crane(p);
         p.load_flange = 1;
         p.wheel_position = 2;
       },
       4},
      // F (GZT, GZG), t_p, a_w.
      {"load introduction: a welded-on plate", LOAD_INTRODUCTION,
       [](Position_Record& p) { p.load_intro.load_kind = LOAD_BY_WELDED_PLATE; }, 4},
      // F (GZT, GZG), b_eff.
      {"load introduction: a support", LOAD_INTRODUCTION,
       [](Position_Record& p) { p.load_intro.load_kind = LOAD_BY_SUPPORT; }, 3},
      // F (GZT, GZG), s_s.
      {"load introduction: another load", LOAD_INTRODUCTION,
       [](Position_Record& p) { p.load_intro.load_kind = LOAD_OTHER; }, 3},
      // F (GZT, GZG), the crossing girder's simplified I h, t_w, b_f, t_f
      // and its throat a.
      {"load introduction: a crossing girder", LOAD_INTRODUCTION,
       [](Position_Record& p) {
         p.load_intro.load_kind = LOAD_BY_CROSSING_GIRDER;
         p.load_intro.crossing_girder = calculation_test::Welded_I(300.0, 8.0, 200.0, 12.0);
       },
       7},
      // F, s_s.
      {"fatigue: a single load", FATIGUE, [](Position_Record&) {}, 2},
  };
  for (const auto& block : blocks) {
    SCOPED_TRACE(block.source);
    EXPECT_EQ(Every_Field_Keeps_Its_Value(block.edition, block.setup, Crane_Runway), block.fields);
  }
}

TEST_F(Typed_Value_Fields, BucklingPages) {
  const auto page = [](Position_Record& p, int area, int x, int* y) {
    Build_Buckling_Page(&p, area, x, y, 22, 18, 900, 1);
  };
  // a, c, the three alpha_cr of a box, L_e, F, s_s, a_R.
  EXPECT_EQ(Every_Field_Keeps_Its_Value(PLATE_BUCKLING,
                                        [](Position_Record& p) {
                                          p.girder.kind = PROFILE_BOX;
                                          Buckling_Block& b = p.buckling;
                                          b.location = PANEL_AT_GIRDER_END;
                                          b.method = BUCKLING_METHOD_REDUCED_STRESS;
                                          b.coefficient_source = CRITICAL_STRESS_GIVEN;
                                          b.shear_lag = b.transverse_load = 1;
                                        },
                                        page),
            9);
  // a, F, s_s and the single panel's four combinations of sigma_Ed,o,
  // sigma_Ed,u, tau_Ed and sigma_Ed,z (with the transverse load), each
  // switched on by the stresses read.
  EXPECT_EQ(Every_Field_Keeps_Its_Value(PLATE_BUCKLING,
                                        [](Position_Record& p) {
                                          p.direct_stress_input = 1;
                                          Buckling_Block& b = p.buckling;
                                          b.method = BUCKLING_METHOD_REDUCED_STRESS;
                                          b.stress_combinations = b.transverse_load = 1;
                                          for (auto& component : b.combination_stresses) component[0] = 100.0;
                                          for (int i = 1; i < 4; ++i) b.combination_stresses[STRESS_TAU][i] = 50.0;
                                          Count_Position_Read();
                                          Convert_Buckling_To_Dialog(&b);
                                        },
                                        page),
            19);
}

TEST_F(Typed_Value_Fields, FatigueAndLoadIntroductionPages) {
  // gamma_Mf given.
  EXPECT_EQ(Every_Field_Keeps_Its_Value(FATIGUE, [](Position_Record&) { Fatigue_Head_Page.standardised = 0; },
                                        [](Position_Record&, int area, int x, int* y) {
                                          Add_Gamma_Mf_Block(area, x, y, 22, 18, 900, 1);
                                        }),
            1);
  // The damage-equivalence factors of a crane girder given: lambda_sigma,
  // lambda_tau and those of the next class.
  EXPECT_EQ(Every_Field_Keeps_Its_Value(FATIGUE,
                                        [](Position_Record& p) {
                                          p.crane_girder = 1;
                                          p.fatigue_block.lambda_from_crane_class = 0;
                                        },
                                        [](Position_Record& p, int area, int x, int* y) {
                                          Add_Damage_Factors_Block(&p, area, x, y, 22, 18, 900, 1);
                                        }),
            4);
  // The own categories of the notch points: three per point.
  const int notch_fields = Every_Field_Keeps_Its_Value(
      FATIGUE,
      [](Position_Record& p) {
        Check_Position_Input(&p, nullptr, 0, 0);  // generates the points
        p.fatigue_block.standard_notch_cases = 0;
      },
      [](Position_Record& p, int area, int x, int* y) { Build_Notch_Case_Page(&p, area, x, y, 22, 18, 900, 1); });
  EXPECT_GT(notch_fields, 0);
  EXPECT_EQ(notch_fields % 3, 0);
  // The load-introduction page at the girder end: F (GZT, GZG), s_s of
  // another load, c.
  EXPECT_EQ(Every_Field_Keeps_Its_Value(LOAD_INTRODUCTION,
                                        [](Position_Record& p) {
                                          p.load_intro.load_kind = LOAD_OTHER;
                                          p.load_intro.transverse_load = 1;
                                          p.load_intro.location = LOAD_AT_GIRDER_END;
                                        },
                                        [](Position_Record& p, int area, int x, int* y) {
                                          Build_Load_Intro_Page(&p, area, x, y, 22, 18, 900, 1);
                                        }),
            4);
}

// The load tables of every mode, walked as a table: each cell of the row
// keeps -13, 0 and 1e10 as typed, and a value beyond its column's bound goes
// into the list as it is (times 1000, kN to N, or 1,000,000, kNm to Nmm),
// for the input check to refuse.  The basic mode of plate buckling shows N,
// M_y and V_z; six-value plate buckling (a girder under biaxial loading),
// fatigue and both tables of the load introduction ("Lasten", "Lasten GZT")
// the six values.
TEST_F(Typed_Value_Fields, LoadTables) {
  const struct {
    const char* source;
    Edition_Kind edition;
    int mode;
    int which;   // the first list's table, or the second's
    int fields;  // the cells of the row
  } tables[] = {
      {"plate buckling, the basic mode", PLATE_BUCKLING, LOAD_EDITOR_BASIC, 0, 3},
      {"plate buckling, six values", PLATE_BUCKLING, LOAD_EDITOR_SIX_VALUE_BUCKLING, 0, 6},
      {"fatigue", FATIGUE, LOAD_EDITOR_FATIGUE, 0, 6},
      {"load introduction, Lasten", LOAD_INTRODUCTION, LOAD_EDITOR_LOAD_INTRODUCTION, 0, 6},
      {"load introduction, Lasten GZT", LOAD_INTRODUCTION, LOAD_EDITOR_LOAD_INTRODUCTION, 1, 6},
  };
  // One combination in each list, its forces 0.
  const auto one_combination_each = [](Position_Record& p) {
    for (auto [list, count] : {std::pair{&p.first_list, &p.first_count}, {&p.second_list, &p.second_count}}) {
      *list = static_cast<Load_Combination*>(
          Allocate_Zeroed_Memory(__FILE__, __LINE__, "test", 1, sizeof(Load_Combination)));
      *count = 1;
    }
  };
  for (const auto& t : tables) {
    SCOPED_TRACE(t.source);
    Reset_Tables();
    const auto table = [&](Position_Record& p, int area, int x, int* y) {
      p.biaxial = t.mode == LOAD_EDITOR_SIX_VALUE_BUCKLING ? 1 : 0;
      Set_Load_Editor_Mode(t.mode);
      Place_Load_Table(&p, area, x, y, PAGE_WIDTH, t.which);
      Select_Load_Table(t.which);
    };
    EXPECT_EQ(Every_Field_Keeps_Its_Value(t.edition, one_combination_each, table, LOAD_TYPED), t.fields);
    for (const auto& item : Find_View_Area(area_)->items)
      if (item->kind == Area_Item_Kind::float_field) *item->bound_double = 1e10;
    Store_Load_Tables(&p_);
    const Load_Combination& c = (t.which == 0 ? p_.first_list : p_.second_list)[0];
    const bool six = t.fields == 6;
    EXPECT_EQ(c.N, 1e13);
    EXPECT_EQ(c.M_y, 1e16);
    EXPECT_EQ(c.V_z, 1e13);
    EXPECT_EQ(c.M_z, six ? 1e16 : 0.0);
    EXPECT_EQ(c.V_y, six ? 1e13 : 0.0);
    EXPECT_EQ(c.M_x, six ? 1e16 : 0.0);
    // The input check refuses them, the first named by its list and row.
    const output_test::List_Capture list;
    EXPECT_EQ(Check_Position_Input(&p_, list.get(), 1, 0), 1);
    const std::string row = t.which == 1 ? "Lk GZT 1" : t.edition == LOAD_INTRODUCTION ? "Lk GZG 1" : "Lk 1";
    EXPECT_NE(list.text().find("Fehler: " + row + ": N = "), std::string::npos) << list.text();
    Free_Load_Lists(&p_);
    Free_Position_Results(&p_);
  }
}

TEST_F(Typed_Value_Fields, MaterialBlocks) {
  // The own strengths f_y, f_u and E, beta_w, alpha_T.
  EXPECT_EQ(Every_Field_Keeps_Its_Value(PLATE_BUCKLING, [](Position_Record& p) { p.material.own_values = 1; },
                                        [](Position_Record& p, int area, int x, int* y) {
                                          Add_Steel_Grade_Block(&p.material, area, x, y, 22, 18, 900, 1, 0,
                                                                GRADE_ROW_E | GRADE_ROW_BETA_W | GRADE_ROW_ALPHA_T);
                                        }),
            5);
  // The own partial factors of the load introduction.
  EXPECT_EQ(Every_Field_Keeps_Its_Value(LOAD_INTRODUCTION, [](Position_Record& p) { p.safety_factors.mode = 0; },
                                        [](Position_Record& p, int area, int x, int* y) {
                                          Add_Safety_Factor_Block(&p.safety_factors, area, x, y, 22, 18, 900, 1,
                                                                  SAFETY_ROWS_LOAD_INTRODUCTION, 1);
                                        }),
            4);
}

}  // namespace
