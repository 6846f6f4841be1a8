// The profile panel built into a view area, looked at through its item dump
// and the section it completes: the kind list and its colours, the rows of
// each kind, the copies of the simplified input, the welds, the library
// names and the limit of ten panels on a page.  The panel stands at x 20,
// y 30.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "calculation/calculation_fixtures.h"
#include "cross_sections/library_profiles.h"
#include "input_sheets/input_sheet_fixture.h"
#include "input_sheets/profile_panel.h"
#include "position/position_read_count.h"
#include "shell/program_values.h"
#include "support/test_support.h"
#include "widgets/view_area_model.h"
#include "widgets/view_areas.h"

namespace {

using input_sheet_test::Dump_Colour;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

constexpr int PLATE_BUCKLING_GIRDER[] = {4, 5, 7, 10, 13, 8, 1, 16, -1};
constexpr int ANY_KIND[] = {0, -1};

class Profile_Panel : public input_sheet_test::Input_Sheet_Test {
 protected:
  void SetUp() override {
    Input_Sheet_Test::SetUp();
    Program.application_number = EDITION_PLATE_BUCKLING;
    Init_Cross_Section(&section_);
    Init_Material_With_Strengths(&section_.material);
  }
  void TearDown() override {
    Program = Program_Values{};
    Input_Sheet_Test::TearDown();
  }
  // The panel built anew on a cleared area.
  void Build(const int* allowed, int detailed, int editable = 1) {
    Clear_View_Area(area_);
    Reset_Input_Enable_Flags();
    Reset_Profile_Panel_Count(0);
    int y = 30;
    Add_Profile_Panel(&section_, area_, 20, &y, 22, 18, 400, editable, allowed, 0, 0, detailed, 0, 1, nullptr);
    bottom_ = y;
  }
  // A welded parametric I 600 x 10 with flanges 200 x 15.
  void Welded_I() {
    Parametric(PROFILE_I, 0);
    section_.h = 600.0;
    section_.t_w = 10.0;
    section_.b_fo = section_.b_fu = 200.0;
    section_.t_fo = section_.t_fu = 15.0;
  }
  // A parametric section of the kind.
  void Parametric(int kind, int rolled) {
    section_.source = SECTION_SOURCE_PARAMETRIC;
    section_.kind = kind;
    section_.rolled = rolled;
  }
  int Count(const std::string& kind, const std::string& shown) const {
    int n = 0;
    for (const Item& item : Items(kind)) n += item.shown == shown;
    return n;
  }
  int Count_Beginning(const std::string& kind, const std::string& text) const {
    int n = 0;
    for (const Item& item : Items(kind)) n += item.shown.compare(0, text.size(), text) == 0;
    return n;
  }
  bool Shows(const std::string& text) const { return Contains(Dump(), "\"" + text); }

  Cross_Section section_;
  int bottom_ = 0;
};

// The allowed kinds of the plate-buckling girder in the detailed input:
// the I family black, the box and the flat bar green, the rectangular
// hollow section brown, entry 0 blue, everything else silver.
TEST_F(Profile_Panel, TheKindListColoursWhatTheGirderMayBe) {
  Parametric(PROFILE_I, 0);
  Build(PLATE_BUCKLING_GIRDER, 1);
  // The entries of the page's kind list.
  const auto list = [&]() -> const Area_Item& {
    for (const auto& item : Find_View_Area(area_)->items)
      if (item->kind == Area_Item_Kind::choice_list) return *item;
    throw std::runtime_error("no kind list");
  };
  ASSERT_EQ(list().entry_count, PROFILE_KIND_COUNT);
  const auto colour = [&](int kind) { return Dump_Colour(list().entries[kind].colour); };
  EXPECT_EQ(colour(0), input_sheet_test::DUMP_BLUE);
  for (int kind : {4, 5, 7, 10, 13}) EXPECT_EQ(colour(kind), input_sheet_test::DUMP_BLACK) << kind;
  EXPECT_EQ(colour(8), input_sheet_test::DUMP_BROWN);
  for (int kind : {1, 16}) EXPECT_EQ(colour(kind), input_sheet_test::DUMP_GREEN) << kind;
  for (int kind : {2, 3, 6, 9, 11, 12, 14, 15, 17}) EXPECT_EQ(colour(kind), input_sheet_test::DUMP_SILVER) << kind;
  EXPECT_STREQ(list().entries[15].text, "\xABI-Profil ");

  Build(PLATE_BUCKLING_GIRDER, 1, 0);
  for (int kind = 0; kind < PROFILE_KIND_COUNT; ++kind)
    EXPECT_EQ(colour(kind), input_sheet_test::DUMP_SILVER) << kind;
}

// A kind the section holds that the panel does not allow stays as held,
// without the panel's message: the input check refuses what the edition
// cannot compute, as a batch run does (the panel once made it the first
// allowed kind, and a file saved so was computed as another girder).
TEST_F(Profile_Panel, AKindHeldThatThePanelDoesNotAllowStaysForTheInputCheck) {
  Parametric(PROFILE_ANGLE, 0);
  Build(PLATE_BUCKLING_GIRDER, 1);
  EXPECT_EQ(section_.kind, PROFILE_ANGLE);
  EXPECT_EQ(Profile_Type_Message_Shown(), 0);
}

// The simplified I shows the top flange alone; its build leaves the bottom
// flange as held: the copy follows the top flange at the refresh after the
// person changes it (Take_Option_Changes), so that a file's values stand
// until then.
TEST_F(Profile_Panel, TheSimplifiedIShowsTheTopFlangeAndLeavesTheBottomAsHeld) {
  Welded_I();
  Build(PLATE_BUCKLING_GIRDER, 0);
  EXPECT_TRUE(Shows("Flanschbreite"));
  EXPECT_FALSE(Shows("Flanschbreite unten"));
  section_.b_fo = 250.0;  // typed
  Build(PLATE_BUCKLING_GIRDER, 0);
  EXPECT_EQ(section_.b_fu, 200.0);
  EXPECT_EQ(section_.t_fu, 15.0);
}

// Rows of rolled and welded sections: which radii and weld throats each
// kind asks for.
TEST_F(Profile_Panel, RadiiAndWeldsFollowTheKind) {
  const struct {
    const char* source;
    int kind;
    int rolled;
    int detailed;
    int top_butt;
    int radius_rows;        // rows with the symbol r
    int fillet_buttons;     // "Kehlnaht"
    const char* butt_note;  // shown, or none
  } cases[] = {
      {"rolled U: r and r_2", PROFILE_U, 1, 1, 0, 2, 0, nullptr},
      {"rolled I: r only", PROFILE_H, 1, 1, 0, 1, 0, nullptr},
      {"welded detailed I, butt weld on top", PROFILE_I, 0, 1, 1, 0, 2, " (oben durchgeschwei\xE1t)"},
      {"welded simplified I", PROFILE_I, 0, 0, 1, 0, 1, " (durchgeschwei\xE1t)"},
      {"welded T: the top weld only", PROFILE_T, 0, 1, 0, 0, 1, nullptr},
      {"welded L: no weld rows", PROFILE_ANGLE, 0, 1, 0, 0, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Parametric(c.kind, c.rolled);
    section_.h = 300.0;
    section_.t_w = section_.t_fo = section_.t_fu = 12.0;
    section_.b_fo = section_.b_fu = 150.0;
    section_.r = section_.r_2 = 9.0;
    section_.a_o = section_.a_u = 5.0;
    section_.through_welded_top = c.top_butt;
    section_.through_welded_bottom = 0;
    Build(ANY_KIND, c.detailed);
    EXPECT_EQ(Count("text", "r"), c.radius_rows);
    EXPECT_EQ(Count_Beginning("radio_button", "Kehlnaht="), c.fillet_buttons);
    if (c.butt_note) {
      EXPECT_TRUE(Shows(c.butt_note));
    }
    // A radius the kind does not ask for stays as held.
    EXPECT_EQ(section_.r_2, 9.0);
  }
}

TEST_F(Profile_Panel, TheDetailedWeldedIAsksTheBottomThroatBesideTheTopButtWeld) {
  Welded_I();
  section_.a_o = section_.a_u = 5.0;
  section_.through_welded_top = 1;
  Build(PLATE_BUCKLING_GIRDER, 1);
  EXPECT_TRUE(Shows(" (oben durchgeschwei\xE1t)"));
  EXPECT_FALSE(Shows(" (unten durchgeschwei\xE1t)"));
  EXPECT_EQ(Count("text", "u"), 1);  // the index of a_u
  EXPECT_EQ(Count("text", "o"), 0);  // no a_o row under a butt weld
  EXPECT_EQ(Count("float_field", "   5.0"), 1);
}

// A fillet-weld throat below 3 mm stays as typed, in the section and in
// its field, build after build: the panel's check completes the section
// (its section values take 3 mm, EN 1993-1-8 4.5.2(2)), but what the page
// shows and the position file keeps is what was entered.  The simplified
// I shows the top throat alone and leaves the bottom one as held (its copy
// follows a change of the top one at the refresh).
TEST_F(Profile_Panel, AThroatBelow3mmStaysAsTyped) {
  const struct {
    const char* source;
    int detailed;
    double a_u;  // the bottom throat typed (detailed) or copied
    int fields_2_9, fields_1_0;
  } cases[] = {
      {"detailed: a_o 2.9, a_u 1.0", 1, 1.0, 1, 1},
      {"simplified: a_o 2.9, a_u held", 0, 1.0, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Welded_I();
    section_.through_welded_top = section_.through_welded_bottom = 0;
    section_.a_o = 2.9;
    section_.a_u = 1.0;
    for (int build = 0; build < 2; ++build) {
      Build(PLATE_BUCKLING_GIRDER, c.detailed);
      EXPECT_EQ(section_.a_o, 2.9);
      EXPECT_EQ(section_.a_u, c.a_u);
    }
    EXPECT_EQ(Count("float_field", "   2.9"), c.fields_2_9);
    EXPECT_EQ(Count("float_field", "   1.0"), c.fields_1_0);
    EXPECT_EQ(Count("float_field", "   3.0"), 0);
    // The section values are complete, with 3 mm at the flange's weld toe:
    // c_fo = (200 - 10)/2 - 3·√2 mm (EN 1993-1-1 Table 5.2).
    EXPECT_NEAR(section_.c_fo, 95.0 - 3.0 * std::sqrt(2.0), 1e-9);
  }
}

// A box girder: one overhang and one flange thickness shown; the bottom
// ones stay as held at the build (they follow the top ones at the refresh
// after a change).
TEST_F(Profile_Panel, ABoxGirderHasOneOverhangForBothFlanges) {
  Parametric(PROFILE_BOX, 0);
  section_.h = 800.0;
  section_.t_w = 10.0;
  section_.b_fo = section_.b_fu = 500.0;
  section_.t_fo = 20.0;
  section_.t_fu = 30.0;
  section_.b_uo = 40.0;
  section_.b_uu = 10.0;
  Build(PLATE_BUCKLING_GIRDER, 1);
  EXPECT_EQ(Count("text", "\x9A" "berstand"), 1);
  EXPECT_EQ(Count("text", "Flanschdicke"), 1);
  EXPECT_EQ(section_.b_uu, 10.0);
  EXPECT_EQ(section_.t_fu, 30.0);
  EXPECT_FALSE(Shows("gewalztes Profil"));
}

// Each dimension field keeps a value beyond the input check's bound of its
// dimension (1 m for the plate thicknesses, radii and weld throats, 100 m
// for the depths, widths, leg lengths and overhangs): the input check
// refuses it with a box naming the field and the bound, and the value
// stays for the batch run to refuse.  Once the field took no such value
// and silently went back to the value before.
TEST_F(Profile_Panel, EachDimensionKeepsAValueBeyondTheInputChecksBound) {
  double Cross_Section::*const dimensions[] = {&Cross_Section::h,    &Cross_Section::b_fo, &Cross_Section::b_fu,
                                               &Cross_Section::b_uo, &Cross_Section::t_w,  &Cross_Section::t_fo,
                                               &Cross_Section::t_fu, &Cross_Section::r,    &Cross_Section::r_2,
                                               &Cross_Section::a_o,  &Cross_Section::a_u};
  const struct {
    const char* source;
    int kind;
    int rolled;
    int detailed;
    int fields;  // dimension fields of the panel
  } cases[] = {
      {"welded detailed I: h, t_w, b_fo, t_fo, b_fu, t_fu, a_o, a_u", PROFILE_I, 0, 1, 8},
      {"rolled U: h, t_w, l, t_f, r, r_2", PROFILE_U, 1, 1, 6},
      {"rolled simplified angle: l_1, t, l_2, r, r_2", PROFILE_ANGLE, 1, 0, 5},
      {"box: h, t_w, b_fo, b_fu, b_ue, t_f", PROFILE_BOX, 0, 1, 6},
      {"round bar: d", PROFILE_ROUND_BAR, 0, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Parametric(c.kind, c.rolled);
    section_.through_welded_top = section_.through_welded_bottom = 0;
    Build(ANY_KIND, c.detailed);
    int fields = 0;
    for (const auto& item : Find_View_Area(area_)->items) {
      if (item->kind != Area_Item_Kind::float_field) continue;
      for (double Cross_Section::*d : dimensions)
        if (item->bound_double == &(section_.*d)) {
          EXPECT_EQ(item->double_callback, nullptr) << item->x1 << " " << item->y1;
          ++fields;
        }
    }
    EXPECT_EQ(fields, c.fields);
  }
}

// A negative value typed into a dimension field stays as typed: no field of
// the panel clamps it to 0 (which would be a missing plate, another plate's
// value taken), and a build keeps it in the section for the input check to
// refuse with its field.
TEST_F(Profile_Panel, ANegativeDimensionStaysAsTyped) {
  Welded_I();
  section_.through_welded_top = section_.through_welded_bottom = 0;
  section_.a_o = section_.a_u = 4.0;
  Build(ANY_KIND, 1);
  int fields = 0;
  for (const auto& item : Find_View_Area(area_)->items) {
    if (item->kind != Area_Item_Kind::float_field) continue;
    ++fields;
    EXPECT_EQ(item->double_callback, nullptr) << item->x1 << " " << item->y1;
  }
  EXPECT_EQ(fields, 8);  // h, t_w, b_fo, t_fo, b_fu, t_fu, a_o, a_u
  const struct {
    const char* source;
    double Cross_Section::*member;
  } members[] = {{"h", &Cross_Section::h},       {"t_w", &Cross_Section::t_w},   {"b_fo", &Cross_Section::b_fo},
                 {"t_fo", &Cross_Section::t_fo}, {"b_fu", &Cross_Section::b_fu}, {"t_fu", &Cross_Section::t_fu},
                 {"a_o", &Cross_Section::a_o}};
  for (const auto& m : members) {
    SCOPED_TRACE(m.source);
    Welded_I();
    section_.a_o = section_.a_u = 4.0;
    section_.*m.member = -13.0;
    Build(ANY_KIND, 1);
    EXPECT_EQ(section_.*m.member, -13.0);
  }
}

// A flange narrower than the web (b_fu 5 mm, t_w 10 mm) stays as typed on
// every panel, for the input check that raises it with its note and box
// (the panel once raised it to t_w silently on every section but the
// girder).  The section values shown are those of the flange taken, 10 ×
// 15 mm: A = 200·15 + 570·10 + 10·15 = 8,850 mm².
TEST_F(Profile_Panel, ANarrowFlangeStaysAsTyped) {
  Welded_I();
  section_.b_fu = 5.0;
  for (int build = 0; build < 2; ++build) Build(ANY_KIND, 1);
  EXPECT_EQ(section_.b_fu, 5.0);
  EXPECT_EQ(section_.b_fo, 200.0);
  EXPECT_NEAR(section_.A, 8850.0, 1e-6);
}

// A page holds ten panels; an eleventh adds nothing and leaves y.
TEST_F(Profile_Panel, AnEleventhPanelAddsNothing) {
  Parametric(PROFILE_FLAT_BAR, 1);
  Reset_Profile_Panel_Count(PROFILE_PANEL_SLOTS);
  int y = 30;
  Add_Profile_Panel(&section_, area_, 20, &y, 22, 18, 400, 1, ANY_KIND, 0, 0, 1, 0, 1, nullptr);
  EXPECT_EQ(y, 30);
  EXPECT_TRUE(Items().empty());
  Reset_Profile_Panel_Count(PROFILE_PANEL_SLOTS - 1);
  Add_Profile_Panel(&section_, area_, 20, &y, 22, 18, 400, 1, ANY_KIND, 0, 0, 1, 0, 1, nullptr);
  EXPECT_GT(y, 30);
}

// Library profiles (the example environment's profile library).
class Library_Panel : public Profile_Panel {
 protected:
  test_support::Scoped_Environment_Variable data_{"DATA", EC3_SOURCE_ROOT "/examples/environment/DATA"};
  void Library(const char* name) {
    section_.source = SECTION_SOURCE_LIBRARY;
    section_.kind = PROFILE_NONE;
    std::snprintf(section_.name, sizeof section_.name, "%s", name);
  }
};

// An angle held where only I profiles are allowed (as a file read holds
// it) stays as held, without the panel's message: the input check refuses
// it as a batch run does (the panel once blanked the name).
TEST_F(Library_Panel, AnAngleHeldWhereOnlyIProfilesAreAllowedStaysForTheInputCheck) {
  constexpr int only_i[] = {4, -1};
  Library("L70X7");
  Clear_Profile_Type_Message_Shown();
  Build(only_i, 1);
  EXPECT_EQ(Profile_Type_Message_Shown(), 0);
  EXPECT_EQ(std::string(section_.name).substr(0, 5), "L70X7");
}

// A library section whose profile the library lacks, or whose stored values
// hold a negative dimension (a damaged file), keeps its name and values
// through every build, without the panel's message: the input check
// refuses it by name and field, and a save keeps it as read.  (The panel
// once blanked the lacking name and took the library's values over a
// negative one.)
TEST_F(Library_Panel, ALackingOrDamagedProfileKeepsItsNameAndValues) {
  const struct {
    const char* source;
    const char* name;
    double h;
  } cases[] = {{"HE999X, which the library lacks", "HE999X", 700.0}, {"HE300B with h = -300 mm", "HE300B", -300.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Library(c.name);
    section_.kind = PROFILE_H;
    section_.h = c.h;
    section_.t_w = 12.0;
    section_.b_fo = section_.b_fu = 320.0;
    section_.t_fo = section_.t_fu = 20.0;
    Clear_Profile_Type_Message_Shown();
    for (int build = 0; build < 2; ++build) Build(ANY_KIND, 1);
    EXPECT_EQ(Profile_Type_Message_Shown(), 0);
    EXPECT_TRUE(Contains(section_.name, c.name)) << section_.name;
    EXPECT_EQ(section_.h, c.h);
    EXPECT_EQ(section_.t_w, 12.0);
    EXPECT_EQ(section_.b_fo, 320.0);
    EXPECT_EQ(section_.t_fo, 20.0);
  }
}

// A library section read with values that are not its profile's in the
// library (a file written elsewhere or damaged) keeps them over every
// build, where the input check refuses them as a batch run of the file
// does; a name typed into the field is the person's choice, whose values
// the library gives (EN 10365: HE 300 B h 300, t_w 11; HE 400 A h 390, t_w
// 11, b 300, t_f 19, r 27 mm).  The panel once took the library's values
// for any stored ones without a word.
TEST_F(Library_Panel, StoredValuesThatAreNotTheLibrarysStayAndANameTypedIsTaken) {
  constexpr double LIBRARY_FLOAT = 1e-4;  // mm: the library's single-precision cm
  Library("HE300B");
  for (int build = 0; build < 2; ++build) Build(ANY_KIND, 1);
  EXPECT_NEAR(section_.h, 300.0, LIBRARY_FLOAT);
  std::snprintf(section_.name, sizeof section_.name, "%s", "HE400A");  // typed into the field
  Build(ANY_KIND, 1);
  EXPECT_NEAR(section_.h, 390.0, LIBRARY_FLOAT);
  EXPECT_NEAR(section_.t_fo, 19.0, LIBRARY_FLOAT);

  const struct {
    const char* source;
    int kind;
    double h;
  } read[] = {{"h 5000 mm", PROFILE_H, 5000.0}, {"a rectangular hollow section", PROFILE_RHS, 390.0}};
  for (const auto& c : read) {
    SCOPED_TRACE(c.source);
    section_.kind = c.kind;
    section_.h = c.h;
    Count_Position_Read();  // the section as a file read gives it
    for (int build = 0; build < 2; ++build) Build(ANY_KIND, 1);
    EXPECT_EQ(section_.kind, c.kind);
    EXPECT_EQ(section_.h, c.h);
    EXPECT_TRUE(Contains(section_.name, "HE400A"));
  }
}

// With every kind allowed the library decides the kind: HE300B is an H
// profile with the dimensions of EN 10365 (h 300, b 300, t_w 11, t_f 19,
// r 27); a second panel keeps its own name.
TEST_F(Library_Panel, TheLibraryDecidesTheKindAndEachPanelKeepsItsName) {
  Library("HE300B");
  Cross_Section angle;
  Init_Cross_Section(&angle);
  angle.source = SECTION_SOURCE_LIBRARY;
  std::snprintf(angle.name, sizeof angle.name, "%s", "L70X7");
  for (int build = 0; build < 2; ++build) {
    Clear_View_Area(area_);
    Reset_Profile_Panel_Count(0);
    int y = 30;
    Add_Profile_Panel(&section_, area_, 20, &y, 22, 18, 400, 1, ANY_KIND, 0, 0, 1, 0, 1, nullptr);
    y = 330;
    Add_Profile_Panel(&angle, area_, 20, &y, 22, 18, 400, 1, ANY_KIND, 0, 0, 1, 24, 1, nullptr);
  }
  // The library holds its dimensions in cm as single-precision numbers.
  constexpr double LIBRARY_FLOAT = 1e-4;  // mm
  EXPECT_EQ(section_.kind, PROFILE_H);
  EXPECT_NEAR(section_.h, 300.0, LIBRARY_FLOAT);
  EXPECT_NEAR(section_.b_fo, 300.0, LIBRARY_FLOAT);
  EXPECT_NEAR(section_.t_w, 11.0, LIBRARY_FLOAT);
  EXPECT_NEAR(section_.t_fo, 19.0, LIBRARY_FLOAT);
  EXPECT_NEAR(section_.r, 27.0, LIBRARY_FLOAT);
  EXPECT_EQ(angle.kind, PROFILE_ANGLE);
  EXPECT_TRUE(Contains(section_.name, "HE300B"));
  EXPECT_TRUE(Contains(angle.name, "L70X7"));
  EXPECT_TRUE(Contains(Dump(), "text_field 100 "));
}

}  // namespace
