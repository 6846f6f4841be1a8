// The crane-runway block built into a view area, looked at through its item
// dump: which rows each edition, girder and rail show, their colours and
// enable flags; building the block changes nothing in the position (what
// its options hide is decided where they change, open_position_test.cpp and
// the walk over the pages' options, option_walk_session_test.cpp).  The block stands at x 20, y 30; a crane girder of the fatigue
// edition indents its rows to xb = 40.  The position is in page units
// (loads kN, a cm).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "input_sheets/crane_runway_block.h"
#include "input_sheets/detail_page_fixture.h"
#include "input_sheets/page_state.h"

namespace {

using calculation_test::FATIGUE;
using calculation_test::LOAD_INTRODUCTION;
using input_sheet_test::DUMP_BLACK;
using input_sheet_test::DUMP_BLUE;
using input_sheet_test::DUMP_GREY_160;
using input_sheet_test::DUMP_RED;
using input_sheet_test::DUMP_SILVER;

// The byte of the greater-or-equal sign in the environment's fonts.
const std::string AT_LEAST_S4 = "erf. bei Kranklassen \xF2 S4";

class Crane_Runway_Block : public input_sheet_test::Detail_Page_Test {
 protected:
  void Build_Block(int editable = 1) {
    Build([&](int area, int x, int* y) { Add_Crane_Runway_Block(&p_, area, x, y, 22, 18, PAGE_WIDTH, editable); });
  }
  // A crane girder of the edition with its wheel on the top flange.
  void Crane_Girder(calculation_test::Edition edition) {
    Edition(edition);
    p_.crane_girder = 1;
  }
  // The rail of the form, connected shear-resistant, bolted or welded.
  void Rail(int kind, int welded, int connection = RAIL_SHEAR_RESISTANT) {
    p_.crane_rail.kind = kind;
    p_.crane_rail.connection = connection;
    Details_Page.rail_welded = welded;
  }
};

// Without a crane girder the fatigue edition shows the resulting single
// load and its stiff bearing length only; the eccentricity and lateral
// loads it does not show stay as the position holds them (the option
// "Kranbahnträger" switched off sets them to 0).
TEST_F(Crane_Runway_Block, FatigueEditionWithoutCraneGirderShowsTheSingleLoadOnly) {
  Edition(FATIGUE);
  p_.e_y = 5.0;
  p_.H_GZG = p_.H_GZT = 2.0;
  Build_Block();
  EXPECT_TRUE(Has("text", "Querbelastung"));
  EXPECT_FALSE(Has("text", "Belastung aus der Kranbahn"));
  EXPECT_EQ(Find("text", "F").size(), 1u);
  EXPECT_EQ(Find("float_field", "").size(), 2u);  // F_z,Ed and s_s
  const auto s_s = One("text", "starre Lasteinleitungsl\x84nge");
  EXPECT_EQ(One("text", "auf Au\xE1" "enkante des Obergurts").y, s_s.y + 12);
  EXPECT_TRUE(Has("bitmap", "querlast_ss_o.bmp"));
  EXPECT_FALSE(Has("text", "Schiene"));
  EXPECT_EQ(p_.e_y, 5.0);
  EXPECT_EQ(p_.H_GZG, 2.0);
  EXPECT_EQ(p_.H_GZT, 2.0);

  p_.load_flange = 1;
  Build_Block();
  EXPECT_TRUE(Has("text", "auf Innenkante des Untergurts"));
}

// Under the eccentricity of a wheel on the top flange: red when it needs
// transverse stiffeners that are not there, otherwise (fatigue edition)
// the blue reminder of crane classes from S4 on; the load-introduction
// edition has no reminder.
TEST_F(Crane_Runway_Block, TheNoteUnderTheEccentricity) {
  const struct {
    const char* source;
    calculation_test::Edition edition;
    double e_y;
    int stiffeners;
    double a;
    std::string note;
    std::string colour;
  } cases[] = {
      {"162, centric", FATIGUE, 0.0, 0, 0.0, AT_LEAST_S4, DUMP_BLUE},
      {"162, e_y 5 mm without stiffeners", FATIGUE, 5.0, 0, 0.0, "Quersteifen erforderlich !", DUMP_RED},
      {"162, e_y -5 mm without stiffeners", FATIGUE, -5.0, 0, 0.0, "Quersteifen erforderlich !", DUMP_RED},
      {"162, e_y 5 mm, stiffeners switched on without spacing", FATIGUE, 5.0, 1, 0.0, "Quersteifen erforderlich !",
       DUMP_RED},
      {"162, e_y 5 mm, stiffeners a = 50 cm", FATIGUE, 5.0, 1, 50.0, AT_LEAST_S4, DUMP_BLUE},
      {"163, centric", LOAD_INTRODUCTION, 0.0, 0, 0.0, "", ""},
      {"163, e_y 5 mm without stiffeners", LOAD_INTRODUCTION, 5.0, 0, 0.0, "Quersteifen erforderlich !", DUMP_RED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Crane_Girder(c.edition);
    p_.e_y = c.e_y;
    p_.transverse_stiffeners = c.stiffeners;
    p_.a = c.a;
    Build_Block();
    const auto eccentricity = One("text", "Exzentrizit\x84t");
    const auto below = Find("text", "");
    bool found = false;
    for (const auto& item : below) {
      if (item.x != eccentricity.x || item.y != eccentricity.y + 12) continue;
      found = true;
      EXPECT_EQ(item.shown, c.note);
      EXPECT_EQ(item.colour, c.colour);
    }
    EXPECT_EQ(found, !c.note.empty()) << Dump();
    EXPECT_EQ(p_.e_y, c.e_y);
  }
}

// Load introduction: a lateral-load row for each state whose wheel load
// exceeds 0.1 kN; the lateral loads stay as the position holds them (a
// wheel load typed down to 0.1 kN or less hides its state's lateral load,
// Take_Option_Changes).
TEST_F(Crane_Runway_Block, LateralLoadRowsFollowTheWheelLoadsOfTheirStates) {
  const struct {
    const char* source;
    double F_GZT, F_GZG;
    bool ultimate_row, serviceability_row;
    double H_GZT_after, H_GZG_after;
  } cases[] = {
      {"both states", 150.0, 100.0, true, true, 15.0, 10.0},
      {"ultimate only", 150.0, 0.0, true, false, 15.0, 10.0},
      {"serviceability only", 0.1, 100.0, false, true, 15.0, 10.0},
      {"neither", 0.1, 0.05, false, false, 15.0, 10.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Crane_Girder(LOAD_INTRODUCTION);
    p_.F_GZT = c.F_GZT;
    p_.F_GZG = c.F_GZG;
    p_.H_GZT = 15.0;
    p_.H_GZG = 10.0;
    Build_Block();
    std::size_t rows = 0;
    for (const auto& item : Find("text", "H")) rows += item.shown == "H";
    EXPECT_EQ(rows, (c.ultimate_row ? 1u : 0u) + (c.serviceability_row ? 1u : 0u));
    EXPECT_EQ(Has("float_field", "   15.0"), c.ultimate_row);
    EXPECT_EQ(Has("float_field", "   10.0"), c.serviceability_row);
    EXPECT_EQ(Has("text", "seitliche Horizontallast"), c.ultimate_row || c.serviceability_row);
    EXPECT_EQ(p_.H_GZT, c.H_GZT_after);
    EXPECT_EQ(p_.H_GZG, c.H_GZG_after);
  }
  // The fatigue edition has no lateral load (its input check sets it to 0).
  Crane_Girder(FATIGUE);
  p_.F_GZG = 100.0;
  p_.H_GZG = p_.H_GZT = 10.0;
  Build_Block();
  EXPECT_FALSE(Has("text", "seitliche Horizontallast"));
  EXPECT_EQ(p_.H_GZG, 10.0);
  EXPECT_EQ(p_.H_GZT, 10.0);
}

// A second wheel a_R away on the top flange enters the load introduction's
// run: the page shows its distance (cm) and, with the patch loading, the
// pair 2·F_z,Ed of the ultimate load; one wheel (a_R 0, and up to 0.001 mm)
// and the fatigue edition show no row.  A negative distance keeps its row
// with the value as typed, so that the person corrects it where the input
// check's box names it (the row once went with it, and the run took one
// wheel without a word); it has no pair.  Each bound from just below to
// just above, in cm as the page holds it.
TEST_F(Crane_Runway_Block, TheWheelDistanceOnTheTopFlangeIsShownWhereTheRunTakesIt) {
  const struct {
    const char* source;
    calculation_test::Edition edition;
    double a_R;  // cm
    int transverse_load;
    bool row, pair;
    const char* field;  // the field's text where the row stands
  } cases[] = {
      {"one wheel", LOAD_INTRODUCTION, 0.0, 1, false, false, ""},
      {"two wheels, patch loading", LOAD_INTRODUCTION, 10.0, 1, true, true, "   10.0"},
      {"two wheels, no patch loading", LOAD_INTRODUCTION, 10.0, 0, true, false, "   10.0"},
      {"fatigue", FATIGUE, 10.0, 1, false, false, ""},
      {"-10 cm, refused", LOAD_INTRODUCTION, -10.0, 1, true, false, "  -10.0"},
      {"-0.001 mm, refused", LOAD_INTRODUCTION, -0.0001, 1, true, false, "   -0.0"},
      {"0.001 mm, one wheel", LOAD_INTRODUCTION, 0.0001, 1, false, false, ""},
      {"0.0011 mm, two wheels", LOAD_INTRODUCTION, 0.00011, 1, true, true, "    0.0"},
      {"-10 cm, fatigue: not taken", FATIGUE, -10.0, 1, false, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Crane_Girder(c.edition);
    p_.F_GZT = 400.0;
    p_.F_GZG = 300.0;
    p_.a_R = c.a_R;
    p_.load_intro.transverse_load = c.transverse_load;
    Build_Block();
    EXPECT_EQ(Has("text", "Abstand der Radachsen"), c.row);
    // The field where the row stands; none showing a_R where it does not
    // (a distance that reads 0.0 reads as other fields do).
    char shown[16];
    std::snprintf(shown, sizeof shown, "%7.1f", c.a_R);
    if (c.row || std::fabs(c.a_R) >= 0.05) {
      EXPECT_EQ(Has("float_field", c.row ? c.field : shown), c.row);
    }
    EXPECT_EQ(Has("text", "Querlastbeulen: Doppellast 2\xFA" "F = 800.0 kN"), c.pair);
    EXPECT_EQ(p_.a_R, c.a_R);
  }
}

// Wheels on the bottom flange: no rail, "je Rad" beside the load, the
// place of the verification, with the reinforcement for the unsupported
// girder end only and the distance x_e for the supported end and the
// buffer.
TEST_F(Crane_Runway_Block, WheelsOnTheBottomFlangeAndThePlaceOfTheVerification) {
  const struct {
    const char* source;
    int position;
    bool reinforcement;
    const char* from;
  } cases[] = {
      {"outside the end regions", 1, false, nullptr},
      {"girder end, unsupported", 0, true, nullptr},
      {"girder end, supported", 3, false, "vom Tr\x84gerende"},
      {"buffer", 2, false, "vom Prellbock"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Crane_Girder(LOAD_INTRODUCTION);
    p_.load_flange = 1;
    p_.e_y = 12.5;
    p_.F_GZT = 100.0;
    p_.H_GZT = 10.0;
    p_.wheel_position = c.position;
    Build_Block();
    EXPECT_FALSE(Has("text", "Schiene"));
    EXPECT_FALSE(Has("text", "Verbindung der Schiene"));
    EXPECT_EQ(Find("text", "je Rad").size(), 1u);  // beside F_z,Ed (GZT)
    EXPECT_EQ(One("text", "Nachweisort").colour, DUMP_BLACK);
    EXPECT_EQ(Find("radio_button", "Rad ").size(), 4u);
    EXPECT_EQ(Has("check_box", "Unterflansch verst\x84rkt"), c.reinforcement);
    EXPECT_EQ(Has("text", "Abstand des Rads"), c.from != nullptr);
    if (c.from) {
      const auto distance = One("text", "Abstand des Rads");
      EXPECT_EQ(One("text", c.from).y, distance.y + 12);
    }
    EXPECT_EQ(p_.e_y, 12.5);
    EXPECT_EQ(p_.H_GZT, 10.0);
  }
}

// The width rows of a rail from the tables are blue and read-only; the
// fastening choices that the form does not allow are greyed, and the
// allowed forms are named in blue beside those that are open.
TEST_F(Crane_Runway_Block, WhatEachRailFormAllows) {
  const struct {
    const char* source;
    int kind;
    int welded;
    int connection;
    std::string width_label;
    std::string width_colour, width_enable;
    std::string shear, welds, bolts, floating;  // enable flags, "" when not shown
  } cases[] = {
      {"form A, bolted", RAIL_FORM_A, 0, RAIL_SHEAR_RESISTANT, "Kopfbreite", DUMP_BLUE, "0", "1", "0", "1", "1"},
      {"form F, floating", RAIL_FORM_F, 0, RAIL_FLOATING, "Kopfbreite", DUMP_BLUE, "0", "0", "", "", "1"},
      {"flat bar, welded", RAIL_FLAT_BAR, 1, RAIL_SHEAR_RESISTANT, "Breite", DUMP_BLACK, "1", "1", "1", "0", "0"},
      {"special form, bolted", RAIL_SPECIAL, 0, RAIL_SHEAR_RESISTANT, "Breite", DUMP_BLACK, "1", "1", "1", "1",
       "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Crane_Girder(FATIGUE);
    Rail(c.kind, c.welded, c.connection);
    Build_Block();
    const auto label = One("text", c.width_label);
    EXPECT_EQ(label.colour, c.width_colour);
    for (const auto& field : Items("float_field"))
      if (field.y == label.y) {
        EXPECT_EQ(field.enable, c.width_enable);
      }
    const auto enable_of = [&](const std::string& text) {
      const auto found = Find("radio_button", text);
      return found.empty() ? std::string() : found[0].enable;
    };
    EXPECT_EQ(enable_of("schubfest"), c.shear);
    EXPECT_EQ(enable_of("Verbindung mit Kehln\x84hten"), c.welds);
    EXPECT_EQ(enable_of("Verbindung mit HV-Schrauben"), c.bolts);
    EXPECT_EQ(enable_of("schwimmend"), c.floating);
    // A note names the allowed forms beside each open choice of a rule.
    EXPECT_EQ(Has("text", "nur Flachstahl bzw. Sonderform"), c.welds == "1");
    EXPECT_EQ(Has("text", "nur Schienenform A bzw. Sonderform"), c.bolts == "1");
    EXPECT_EQ(Has("text", "nur Schienenform A, F bzw. Sonderform"), c.connection == RAIL_FLOATING);
    for (const char* note : {"nur Flachstahl", "nur Schienenform A bzw.", "nur Schienenform A, F"})
      for (const auto& item : Find("text", note)) EXPECT_EQ(item.colour, DUMP_BLUE);
  }
}

// The table's rail of form A or F shows its head and foot width, a flat
// bar and a special form one width, which the head width follows (the
// rail's derived values, Update_Crane_Rail_Properties).  A special form has
// no nominal height and no wear; its worn section is the user's.
TEST_F(Crane_Runway_Block, RowsOfTheRailByItsForm) {
  const struct {
    const char* source;
    int kind;
    bool two_widths, height, wear, worn_editable;
    const char* picture;
  } cases[] = {
      {"flat bar", RAIL_FLAT_BAR, false, true, true, false, "schiene_flach.bmp"},
      {"form A", RAIL_FORM_A, true, true, true, false, "schiene_typ_a.bmp"},
      {"form F", RAIL_FORM_F, true, true, true, false, "schiene_typ_f.bmp"},
      {"special form", RAIL_SPECIAL, false, false, false, true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Crane_Girder(FATIGUE);
    Rail(c.kind, 0);
    p_.crane_rail.b_k = 20.0;
    p_.crane_rail.b_r = 55.0;
    Build_Block();
    EXPECT_EQ(Has("text", "Fu\xE1" "breite"), c.two_widths);
    EXPECT_EQ(Find("text", "H\x94he").size(), c.height ? 2u : 1u);  // nominal and worn
    EXPECT_EQ(Has("text", "Abnutzung"), c.wear);
    EXPECT_EQ(Has("choice_list", "45") || Has("choice_list", "100"), c.two_widths);
    const auto area = One("text", "Fl\x84" "che");
    EXPECT_EQ(area.colour, c.worn_editable ? DUMP_BLACK : DUMP_SILVER);
    for (const auto& field : Items("float_field"))
      if (field.y == area.y) {
        EXPECT_EQ(field.enable, c.worn_editable ? "1" : "0");
      }
    EXPECT_EQ(Has("bitmap", "schiene_"), c.picture != nullptr);
    if (c.picture) {
      EXPECT_TRUE(Has("bitmap", c.picture));
    }
    EXPECT_EQ(p_.crane_rail.b_k, 20.0);
  }
}

// The rail record holds the worn section in mm² and mm⁴; the page shows
// and takes cm² and cm⁴ (the flat bar 50 x 22.5: A = 1125 mm², I_y =
// 50 x 22.5³ / 12 = 47460.9 mm⁴).
TEST_F(Crane_Runway_Block, TheWornSectionIsShownAndTakenInSquareAndQuarticCentimetres) {
  Crane_Girder(FATIGUE);
  Rail(RAIL_SPECIAL, 0);
  p_.crane_rail.A = 1125.0;
  p_.crane_rail.I_y = 47460.9375;
  p_.crane_rail.I_t = 0.0;
  Build_Block();
  EXPECT_TRUE(Has("float_field", "    11.2"));  // "%8.1f" of 11.25 cm²
  EXPECT_TRUE(Has("float_field", "       4.7"));  // "%10.1f" of 4.746 cm⁴
  // A typed value goes into the rail converted once; a value not typed
  // stays as it was, bit for bit.
  const Scrollable_View_Area* a = Find_View_Area(area_);
  for (const auto& item : a->items) {
    if (item->kind != Area_Item_Kind::float_field || !item->double_callback) continue;
    if (Format_Area_Value(*item) != "       0.0") continue;
    *item->bound_double = 2.5;  // I_t typed as 2.5 cm⁴
    item->double_callback(item->bound_double);
  }
  EXPECT_EQ(p_.crane_rail.I_t, 25000.0);
  EXPECT_EQ(p_.crane_rail.A, 1125.0);
  EXPECT_EQ(p_.crane_rail.I_y, 47460.9375);
}

// Intermittent welds show the length of a weld section and the staggering
// in both editions: the fatigue edition verifies them on their sections.
TEST_F(Crane_Runway_Block, SectionLengthAndStaggeringInBothEditions) {
  for (const auto edition : {FATIGUE, LOAD_INTRODUCTION}) {
    SCOPED_TRACE(edition);
    Crane_Girder(edition);
    Rail(RAIL_FLAT_BAR, 1);
    Details_Page.rail_intermittent = 1;
    Build_Block();
    EXPECT_TRUE(Has("radio_button", "unterbrochene N\x84hte=1"));
    EXPECT_TRUE(Has("text", "Abschnittsl\x84nge"));
    EXPECT_TRUE(Has("radio_button", "versetzte Anordnung"));
  }
}

// A floating rail is clamped: the clamp bolts and the elastic pad are
// offered.  One held floating with welds keeps them on the page and in the
// file: the input check takes clamps in their place, with its box
// "Hinweis" (the refresh once cleared the page's welded switch unsaid).
TEST_F(Crane_Runway_Block, AFloatingRailIsClamped) {
  Crane_Girder(LOAD_INTRODUCTION);
  Convert_Details_To_Dialog(&p_);
  Rail(RAIL_FORM_A, 1, RAIL_FLOATING);
  Build_Block();
  EXPECT_EQ(Details_Page.rail_welded, 1);
  Check_Details_Page_Options(&p_, 0);
  EXPECT_EQ(Details_Page.rail_welded, 1);
  EXPECT_TRUE(Has("text", "(mit Klemmen)"));
  EXPECT_TRUE(Has("check_box", "elastische Schienenunterlage"));
  EXPECT_TRUE(Has("text", "Schraubengr\x94\xE1" "e"));
  EXPECT_FALSE(Has("radio_button", "Verbindung mit"));
}

// The load of a bending girder of the load-introduction edition: what the
// kind of load asks for, the flange it acts on for every kind but a
// support (which stands under the bottom flange; a crossing girder or a
// welded-on plate may load either flange), and the stiff bearing length,
// which follows from the kinds 0 to 2 (blue, read-only) and is given for
// any other load.
TEST_F(Crane_Runway_Block, TheLoadOfABendingGirderByItsKind) {
  const struct {
    const char* source;
    int kind;
    const char* shown;
    const char* picture;
    std::string s_s_colour, s_s_enable;
  } cases[] = {
      {"crossing girder", LOAD_BY_CROSSING_GIRDER, "Lasttr\x84ger:", "querlast_ss_0f.bmp", DUMP_BLUE, "0"},
      {"welded-on plate", LOAD_BY_WELDED_PLATE, "Blechdicke", "querlast_ss_1f.bmp", DUMP_BLUE, "0"},
      {"support", LOAD_BY_SUPPORT, "wirksame Auflagerl\x84nge", "querlast_ss_2f.bmp", DUMP_BLUE, "0"},
      {"other", LOAD_OTHER, "Lastangriff am", nullptr, DUMP_BLACK, "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Edition(LOAD_INTRODUCTION);
    p_.load_intro.load_kind = c.kind;
    p_.e_y = 5.0;
    p_.F_GZT = 100.0;
    p_.H_GZT = 3.0;
    Build_Block();
    EXPECT_TRUE(Has("text", "Belastung"));
    EXPECT_TRUE(Has("text", c.shown));
    EXPECT_EQ(Has("text", "Lastangriff am"), c.kind != LOAD_BY_SUPPORT);
    EXPECT_EQ(Has("text", "Schwei\xE1nahtdicke"), c.kind == LOAD_BY_WELDED_PLATE);
    EXPECT_EQ(Has("text", "Profil") || Has("choice_list", "HE"), c.kind == LOAD_BY_CROSSING_GIRDER);
    EXPECT_EQ(Has("bitmap", "querlast_ss_"), c.picture != nullptr);
    if (c.picture) {
      EXPECT_TRUE(Has("bitmap", c.picture));
    }
    const auto s_s = One("text", "starre Lasteinleitungsl\x84nge");
    EXPECT_EQ(s_s.colour, c.s_s_colour);
    for (const auto& field : Items("float_field"))
      if (field.y == s_s.y) {
        EXPECT_EQ(field.enable, c.s_s_enable);
        EXPECT_EQ(field.colour, c.s_s_colour);
      }
    EXPECT_EQ(p_.e_y, 5.0);
    EXPECT_EQ(p_.H_GZT, 3.0);
  }
}

// Each field of the block keeps what is typed, beyond the input check's
// bound of its quantity as well (no field bound, no change callback that
// corrects it): the input check refuses such a value with a box naming the
// field and its bound, and the value stays for the batch run to refuse.
// Once each field took no value beyond the bound and silently went back to
// the value before.  The callbacks that remain (the wheel's distances on
// the bottom flange) only note that a distance was given.
TEST_F(Crane_Runway_Block, EachFieldKeepsAValueBeyondTheInputChecksBound) {
  const auto field_of = [&](const double* variable) -> const Area_Item* {
    for (const auto& item : Find_View_Area(area_)->items)
      if (item->kind == Area_Item_Kind::float_field && item->bound_double == variable) return item.get();
    return nullptr;
  };
  struct Expected {
    const char* name;
    double* variable;
  };
  const auto expect = [&](std::initializer_list<Expected> fields) {
    for (const Expected& f : fields) {
      SCOPED_TRACE(f.name);
      const Area_Item* item = field_of(f.variable);
      ASSERT_NE(item, nullptr);
      for (const double typed : {-13.0, 0.0, 1e9}) {
        *f.variable = typed;
        if (item->double_callback) item->double_callback(f.variable);
        EXPECT_EQ(*f.variable, typed);
      }
    }
  };

  Crane_Girder(LOAD_INTRODUCTION);
  Rail(RAIL_FLAT_BAR, 1);
  Details_Page.rail_intermittent = 1;
  p_.F_GZT = 100.0;
  p_.H_GZT = 10.0;
  Build_Block();
  expect({{"F_z,Ed", &p_.F_GZT},
          {"H_Ed", &p_.H_GZT},
          {"e_y", &p_.e_y},
          {"rail b", &p_.crane_rail.b_r},
          {"rail h", &p_.crane_rail.h},
          {"rail a_w", &p_.crane_rail.a_w},
          {"rail l_w", &p_.crane_rail.l_w}});

  Crane_Girder(FATIGUE);
  p_.load_flange = 1;
  p_.wheel_position = 2;  // at the buffer
  Build_Block();
  expect({{"n_y", &p_.n_y}, {"a_R", &p_.a_R}, {"x_e", &p_.x_e}});

  Edition(LOAD_INTRODUCTION);
  p_.crane_girder = 0;
  p_.load_intro.load_kind = LOAD_BY_WELDED_PLATE;
  Build_Block();
  expect({{"t_p", &p_.load_intro.plate_thickness}, {"a_w", &p_.load_intro.plate_weld}});
}

// A read-only block: every row silver but the blue ones, no note on the
// allowed rail forms, and nothing editable.
TEST_F(Crane_Runway_Block, AReadOnlyBlockIsSilverButForItsBlueRows) {
  Crane_Girder(LOAD_INTRODUCTION);
  Rail(RAIL_FORM_A, 0);
  p_.F_GZT = 100.0;
  Build_Block(0);
  EXPECT_FALSE(Has("text", "nur "));
  for (const auto& item : Items()) {
    SCOPED_TRACE(item.kind + " \"" + item.shown + "\"");
    if (item.enable != "-") {
      EXPECT_EQ(item.enable, "0");
    }
    if (item.kind == "bitmap" || item.kind == "choice_list") continue;
    const bool blue_row = item.colour == DUMP_BLUE;
    EXPECT_TRUE(item.colour == DUMP_SILVER || blue_row) << item.colour;
  }
  EXPECT_EQ(One("text", "Kopfbreite").colour, DUMP_BLUE);
}

}  // namespace
