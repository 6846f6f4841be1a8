// The buckling panel model: initialisation, group copies and the layout
// part of the plausibility check (stiffener limit, positions, transverse
// load corrections).
#include "plate_buckling/buckling_panel_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "buckling_test_sections.h"
#include "cross_sections/web_geometry.h"
#include "materials/list_lines.h"

namespace {

using buckling_test::Flat_Stiffener;
using buckling_test::Web_Width_Mode_Scope;
using materials_test::List_Text_Of;

const std::string RED = "╬{C 1 230 0 0}╬H!!╬{C 768}";
const std::string PURPLE = "╬{C 1 165 75 165}╬H!!╬{C 768}";

// An I girder 1040 high, web 1000 × 8, flanges 300 × 20, panel length 2000.
class Panel_Model_Test : public testing::Test {
 protected:
  void SetUp() override {
    Init_Buckling_Panel_Model(&model);
    model.girder.kind = PROFILE_I;
    model.girder.h = 1040;
    model.girder.t_w = 8;
    model.girder.b_fo = model.girder.b_fu = 300;
    model.girder.t_fo = model.girder.t_fu = 20;
    model.a = 2000;
  }
  // n flats 80 × 8 in the group, the first at first, then every spacing.
  void Stiffen(int group, int n, double first, double spacing) {
    Buckling_Stiffener_Group& g = model.groups[group];
    g.count = n;
    Copy_Cross_Section(&flat, &g.stiffener);
    for (int i = 0; i < n; ++i) g.positions[i] = i == 0 ? first : spacing;
  }
  int Check(std::string* text = nullptr, int messages = 0) {
    int result = -1;
    const std::string lines = List_Text_Of([&](std::FILE* l) {
      result = Check_Panel_Stiffener_Layout(&model, l, messages);
    });
    if (text) *text = lines;
    return result;
  }
  Buckling_Panel_Model model;
  const Cross_Section flat = Flat_Stiffener(80, 8);
};

TEST_F(Panel_Model_Test, Init_gives_empty_sections_and_zero_fields) {
  EXPECT_EQ(model.groups[2].count, 0);
  EXPECT_EQ(model.groups[1].stiffener.kind, PROFILE_NONE);
  EXPECT_EQ(model.transverse_stiffener.kind, PROFILE_NONE);
  EXPECT_EQ(model.plate_holes[2].A_st_eff[200], 0.0);
  Transverse_Load_Input input;
  input.F_z_Ed = 5;
  input.groups = &model.groups[0];
  EXPECT_EQ(Clear_Transverse_Load_Input(&input), &input);
  EXPECT_EQ(input.F_z_Ed, 0.0);
  EXPECT_EQ(input.groups, nullptr);
}

TEST_F(Panel_Model_Test, Group_copy_refuses_a_broken_count) {
  Stiffen(BUCKLING_WEB, 3, 250, 250);
  model.groups[0].sub_panel_numbers[3] = 4;
  model.groups[0].sub_panel_alpha_cr.value[200] = 2.5;
  Buckling_Stiffener_Group copy;
  EXPECT_EQ(Copy_Stiffener_Group(&model.groups[0], &copy), 0);
  EXPECT_EQ(copy.count, 3);
  EXPECT_EQ(copy.positions[2], 250.0);
  EXPECT_EQ(copy.sub_panel_numbers[3], 4);
  EXPECT_EQ(copy.sub_panel_alpha_cr.value[200], 2.5);
  EXPECT_EQ(copy.stiffener.h, 80.0);
  for (int count : {-1, 201}) {
    SCOPED_TRACE(count);
    model.groups[0].count = count;
    Buckling_Stiffener_Group untouched;
    EXPECT_EQ(Copy_Stiffener_Group(&model.groups[0], &untouched), 1);
    EXPECT_EQ(untouched.count, 0);
  }
}

TEST_F(Panel_Model_Test, Forty_seven_flats_leave_46_and_the_box_names_47) {
  Stiffen(BUCKLING_WEB, 47, 20, 20);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Check(nullptr, 1), 0);
  // The box's title, then its line.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Steifen\nMax. Anzahl Steifen > 47: Wird angepasst!\n");
  EXPECT_EQ(model.groups[0].count, 46);
  // No box without the message switch (batch mode).
  Stiffen(BUCKLING_WEB, 47, 20, 20);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Check(nullptr, 0), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(model.groups[0].count, 46);
  Stiffen(BUCKLING_WEB, 46, 20, 20);
  EXPECT_EQ(Check(), 0);
  EXPECT_EQ(model.groups[0].count, 46);
}

TEST_F(Panel_Model_Test, Box_girder_web_stiffeners_count_twice_and_later_groups_are_cut) {
  // d = floor(92/2) = 46: the 23rd web stiffener brings k to 46; the flange stiffener follows it out.
  model.girder.kind = PROFILE_BOX;
  model.girder.b_fo = model.girder.b_fu = 1000;
  Stiffen(BUCKLING_WEB, 24, 20, 20);
  Stiffen(BUCKLING_TOP_FLANGE, 1, 400, 0);
  EXPECT_EQ(Check(), 0);
  EXPECT_EQ(model.groups[BUCKLING_WEB].count, 22);
  EXPECT_EQ(model.groups[BUCKLING_TOP_FLANGE].count, 0);
  // Not a box: the flange groups are not examined.
  model.girder.kind = PROFILE_I;
  Stiffen(BUCKLING_WEB, 24, 20, 20);
  Stiffen(BUCKLING_TOP_FLANGE, 1, 400, 0);
  EXPECT_EQ(Check(), 0);
  EXPECT_EQ(model.groups[BUCKLING_WEB].count, 24);
}

TEST_F(Panel_Model_Test, Stiffener_touching_the_edge_lies_outside) {
  const Web_Width_Mode_Scope mode(1);  // w = t_w = 8
  struct Case {
    const char* source;
    double first, spacing;
    int expected;
  } cases[] = {
      {"centre w/2 from the start edge", 4, 100, 1},
      {"centre w/2 + 0.0015 from the start edge", 4.0015, 100, 0},
      {"last centre w/2 from the end edge", 896, 100, 1},
      {"spacing below w: overlapping", 400, 7.9, 1},
      {"spacing w: touching", 400, 8, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Stiffen(BUCKLING_WEB, 2, c.first, c.spacing);
    EXPECT_EQ(Check(), c.expected);
  }
  std::string text;
  Stiffen(BUCKLING_WEB, 2, 4, 100);
  Check(&text);
  EXPECT_EQ(text, Cp(" Mindestens eine Steife liegt außerhalb des Beulfelds " + RED + "\n"));
  Stiffen(BUCKLING_WEB, 3, 400, 7);
  Check(&text);
  EXPECT_EQ(text, Cp(" Steifen überlappen sich " + RED + "\n"));
}

// The positions are held against the stiffener's width on the plate as web
// width mode 1 gives it, whichever mode the run before left (the reduced
// stress method leaves 0, in which a flat has no width): the web 8 mm
// thick; overlapping by 0.001 mm refused, touching and 0.001 mm apart kept,
// the mode left as it was.  Widths by hand: a flat's and a T's web
// thickness, a U's outer width h, a trapezoid's web spacing at the plate's
// centre line b_fu + t tan(alpha) - t_w/cos(alpha) = 250 + 8·0.5 -
// 6·1.25^(1/2) = 247.292.
TEST_F(Panel_Model_Test, Positions_are_held_against_the_width_on_the_plate_in_either_mode) {
  struct Kind {
    const char* source;
    Cross_Section stiffener;
    double w;
  } kinds[] = {
      {"flat 80 × 8", Flat_Stiffener(80, 8), 8.0},
      {"T 120 × 10", buckling_test::Checked_Stiffener(PROFILE_T, 120, 10, 80, 10), 10.0},
      {"U 200", buckling_test::U_Stiffener_200(), 200.0},
      {"trapezoid", buckling_test::Trapezoid_Stiffener(), 250.0 + 4.0 - 6.0 * std::sqrt(1.25)},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.source);
    for (int mode : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "web width mode " << mode);
      const Web_Width_Mode_Scope left(mode);
      for (double apart : {-0.001, 0.0, 0.001}) {
        SCOPED_TRACE(testing::Message() << apart << " mm apart");
        Buckling_Stiffener_Group& g = model.groups[BUCKLING_WEB];
        g.count = 2;
        Copy_Cross_Section(&kind.stiffener, &g.stiffener);
        g.positions[0] = 400;
        g.positions[1] = kind.w + apart;
        std::string text;
        EXPECT_EQ(Check(&text), apart < 0.0 ? 1 : 0);
        EXPECT_EQ(text, apart < 0.0 ? Cp(" Steifen überlappen sich " + RED + "\n") : "");
        EXPECT_EQ(Get_Web_Width_Mode(), mode);
      }
    }
  }
}

TEST_F(Panel_Model_Test, Broken_groups_and_stiffener_kinds_are_internal_errors) {
  const std::string line = Cp(" interner Datenfehler " + RED + "\n");
  for (int count : {-1, 201}) {
    SCOPED_TRACE(count);
    model.groups[2].count = count;
    std::string text;
    EXPECT_EQ(Check(&text), 1);
    EXPECT_EQ(text, line);
  }
  model.groups[2].count = 0;
  Stiffen(BUCKLING_WEB, 1, 400, 0);
  model.groups[0].stiffener.kind = PROFILE_I;
  std::string text;
  EXPECT_EQ(Check(&text), 1);
  EXPECT_EQ(text, line);
}

TEST_F(Panel_Model_Test, Transverse_load_corrections) {
  model.F_z_Ed = 100000;
  struct Case {
    const char* source;
    double s_s, a_R;
    double s_s_after, a_R_after;
    std::string line;
  } cases[] = {
      {"s_s above a by 0.0005 stays", 2000.0005, 0, 2000.0005, 0, ""},
      {"s_s above a by 0.002 is shortened", 2000.002, 0, 2000, 0,
       " Querlastbeulen: Lasteinleitungslänge > Beulfeldlänge, wird angepasst " + PURPLE + "\n"},
      // One bound decides whether a second load is there: a_R above 0.001
      // mm (a_R of 0.1 mm and less was once one load in the echo but a pair
      // on 0.1 mm in the check).
      {"a_R of 0.0005 is one load", 100, 0.0005, 100, 0, ""},
      {"a_R of 0.001 is one load", 100, 0.001, 100, 0, ""},
      {"a_R of 0.05 is a pair on s_s", 100, 0.05, 100, 100,
       " ╬{C 1 165 75 165}Querlastbeulen: Lasteinleitungslänge s╬\\s╬r = 100.0 mm > Abstand zweier Einzellasten "
       "a╬\\R╬r = 0.05 mm  →  Doppellast auf max(a╬\\R╬r, s╬\\s╬r) = 100.0 mm !╬{C 768}\n"},
      {"a_R of 0.1 is a pair on s_s", 100, 0.1, 100, 100,
       " ╬{C 1 165 75 165}Querlastbeulen: Lasteinleitungslänge s╬\\s╬r = 100.0 mm > Abstand zweier Einzellasten "
       "a╬\\R╬r = 0.1 mm  →  Doppellast auf max(a╬\\R╬r, s╬\\s╬r) = 100.0 mm !╬{C 768}\n"},
      {"a_R above a", 100, 2000.002, 100, 0,
       " Querlastbeulen: Abstand zweier Einzellasten > Beulfeldlänge, Doppellast wird nicht untersucht " + PURPLE +
           "\n"},
      {"a_R above the web depth", 100, 1000.002, 100, 0,
       " Querlastbeulen: Abstand zweier Einzellasten > Beulfeldhöhe, Doppellast wird nicht untersucht " + PURPLE +
           "\n"},
      // Two loads whose bearing lengths overlap are a pair on s_s: a pair
      // never bears on less than one of its loads.
      {"s_s above a_R: a pair on s_s", 600, 500, 600, 600,
       " ╬{C 1 165 75 165}Querlastbeulen: Lasteinleitungslänge s╬\\s╬r = 600.0 mm > Abstand zweier Einzellasten "
       "a╬\\R╬r = 500.0 mm  →  Doppellast auf max(a╬\\R╬r, s╬\\s╬r) = 600.0 mm !╬{C 768}\n"},
      {"s_s above a_R by 0.0005 stays", 500.0005, 500, 500.0005, 500, ""},
      {"a_R at s_s", 500, 500, 500, 500, ""},
      // Loads whose bearing lengths overlap are a pair however far apart
      // their centres stand (once dropped beyond the web depth).
      {"s_s above a_R above the web depth: a pair on s_s", 1500, 1000.002, 1500, 1500,
       " ╬{C 1 165 75 165}Querlastbeulen: Lasteinleitungslänge s╬\\s╬r = 1500.0 mm > Abstand zweier Einzellasten "
       "a╬\\R╬r = 1000.002 mm  →  Doppellast auf max(a╬\\R╬r, s╬\\s╬r) = 1500.0 mm !╬{C 768}\n"},
      {"double load that fits", 100, 500, 100, 500, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    model.s_s = c.s_s;
    model.a_R = c.a_R;
    std::string text;
    EXPECT_EQ(Check(&text), 0);
    EXPECT_EQ(model.s_s, c.s_s_after);
    EXPECT_EQ(model.a_R, c.a_R_after);
    EXPECT_EQ(text, Cp(c.line));
  }
}

TEST_F(Panel_Model_Test, Transverse_load_on_a_girder_with_two_webs_is_dropped) {
  const std::string line =
      Cp(" Querlastbeulen: Träger mit zwei Stegen können nicht berechnet werden " + RED + "\n");
  for (int kind : {PROFILE_RHS, PROFILE_BOX}) {
    SCOPED_TRACE(kind);
    model.girder.kind = kind;
    model.F_z_Ed = 100000;
    std::string text;
    EXPECT_EQ(Check(&text), 0);
    EXPECT_EQ(model.F_z_Ed, 0.0);
    EXPECT_EQ(text, line);
  }
  // The hollow rectangle skips the position tests.
  model.girder.kind = PROFILE_RHS;
  Stiffen(BUCKLING_WEB, 2, 0, 0);
  EXPECT_EQ(Check(), 0);
}

}  // namespace

#include "sketches/sketch_record.h"
#include "support/code_page_text.h"

namespace {

TEST(Sketch_Record, Init_clears_sections_groups_holes_and_switches) {
  Sketch_Record sketch;
  sketch.groups[1].count = 3;
  sketch.holes[2].width[200] = 5;
  sketch.effective_section = 1;
  sketch.scale = 2;
  sketch.girder.kind = PROFILE_I;
  Init_Sketch_Record(&sketch);
  EXPECT_EQ(sketch.groups[1].count, 0);
  EXPECT_EQ(sketch.holes[2].width[200], 0.0);
  EXPECT_EQ(sketch.effective_section, 0);
  EXPECT_EQ(sketch.scale, 0.0);
  EXPECT_EQ(sketch.girder.kind, PROFILE_NONE);
  EXPECT_EQ(std::string(sketch.girder.name), std::string(39, ' '));
  Init_Sketch_Record(nullptr);
}

}  // namespace

// The line that column-like behaviour (EN 1993-1-5 4.5.4) is not examined
// states a/b against the ratio it is examined below, 0.999, with the
// digits that show the relation true: a = 999.5 mm, b = 1000 mm gives
// 0.9995 ≥ 0.999 (it once read "= 1.00 > 1"); at the ratio itself 0.999 ≥
// 0.999; far above, 1.50 ≥ 0.999.
TEST(Column_Like_Line, StatesTheRatioAgainstItsBound) {
  const struct {
    const char* source;
    double a, b;
    const char* relation;
  } rows[] = {
      {"just above the bound", 999.5, 1000.0, "a/b = 999.5/1000.0 = 0.9995 \xF2 0.999)"},
      {"at the bound", 999.0, 1000.0, "a/b = 999.0/1000.0 = 0.999 \xF2 0.999)"},
      {"far above", 1500.0, 1000.0, "a/b = 1500.0/1000.0 = 1.50 \xF2 0.999)"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    const std::string line = List_Text_Of([&](std::FILE* l) { Write_Column_Like_Skipped(l, row.a, row.b); });
    EXPECT_NE(line.find(row.relation), std::string::npos) << line;
    EXPECT_EQ(line.find("> 1"), std::string::npos) << line;
  }
  EXPECT_EQ(List_Text_Of([&](std::FILE*) { Write_Column_Like_Skipped(nullptr, 999.5, 1000.0); }), "");
}
