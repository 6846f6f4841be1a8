// The load-introduction page built into a view area, looked at through its
// item dump: the wheel-load checks by girder and flange, the patch loading
// with its location, the ribs, the maximum utilisation; and the preview's
// rib defaults.  Page at x 20, y 30, width 900 (h = 450).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "input_sheets/detail_page_fixture.h"
#include "input_sheets/load_intro_page.h"
#include "input_sheets/page_state.h"
#include "platform/cp850_text.h"
#include "position/load_introduction_block.h"
#include "widgets/area_items.h"
#include "widgets/screen_colours.h"

namespace {

using calculation_test::LOAD_INTRODUCTION;
using input_sheet_test::DUMP_BLACK;
using input_sheet_test::DUMP_BROWN;
using input_sheet_test::DUMP_GREEN;
using input_sheet_test::DUMP_GREY_130;
using input_sheet_test::DUMP_RED;
using input_sheet_test::DUMP_SILVER;

const std::string STIFFENERS_NEEDED = "Quersteifen erforderlich !";
const std::string RIGID_SUPPORT = "Quersteifen dienen als starre Lagerung des Blechfelds";

class Load_Intro_Page : public input_sheet_test::Detail_Page_Test {
 protected:
  void SetUp() override {
    Detail_Page_Test::SetUp();
    Edition(LOAD_INTRODUCTION);
    p_.F_GZT = 100.0;
  }
  void Build_Page(int editable = 1) {
    Build([&](int area, int x, int* y) { Build_Load_Intro_Page(&p_, area, x, y, 22, 18, PAGE_WIDTH, editable); });
  }
};

// The wheel-load checks: the bottom flange's for wheels running on it (and
// then no patch loading and no ribs), web crushing with the elastic
// behaviour of a crane girder or the flange bending of a bending girder.
TEST_F(Load_Intro_Page, TheWheelChecksByGirderAndFlange) {
  const struct {
    const char* source;
    int crane, flange;
    const char *ultimate, *serviceability;
    bool transverse_load, ribs;
  } cases[] = {
      {"crane girder, top flange", 1, 0, "Nachweis der Stegpressung (GZT)",
       "Nachweis des elastischen Verhaltens (GZG)", true, false},
      {"crane girder, bottom flange", 1, 1, "Nachweis der Unterflanschtragf\x84higkeit (GZT)",
       "Nachweis der Unterflanschbiegung (GZG)", false, false},
      {"bending girder", 0, 0, "Nachweis der Stegpressung (GZT)", "Nachweis der Flanschbiegung (GZG)", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    p_.crane_girder = c.crane;
    p_.load_flange = c.flange;
    Build_Page();
    const auto ultimate = One("check_box", c.ultimate);
    EXPECT_EQ(One("check_box", c.serviceability).y, ultimate.y + 18);
    EXPECT_EQ(Find("check_box", "Nachweis d").size(), c.transverse_load ? 3u : 2u);
    EXPECT_EQ(Has("check_box", "Nachweis der Querbelastung (GZT)"), c.transverse_load);
    EXPECT_EQ(Has("radio_button", "Nachweis am Tr\x84gerende"), c.transverse_load);
    EXPECT_EQ(Has("check_box", "Lasteinleitung mit Rippen"), c.ribs);
  }
}

// With ribs the flange bending of a bending girder cannot be chosen.
TEST_F(Load_Intro_Page, RibsGreyTheFlangeBending) {
  for (const int ribs : {0, 1}) {
    SCOPED_TRACE(ribs);
    p_.load_intro.ribs = ribs;
    p_.transverse_stiffeners = 1;
    Build_Page();
    const auto bending = One("check_box", "Nachweis der Flanschbiegung (GZG)");
    EXPECT_EQ(bending.enable, ribs ? "0" : "1");
    EXPECT_EQ(bending.colour, ribs ? DUMP_SILVER : DUMP_BLACK);
    EXPECT_EQ(Has("text", "Zur Geometrie der Rippen s. Register 1 (Quersteifen)"), ribs == 1);
  }
  p_.transverse_stiffeners = 0;
  p_.load_intro.transverse_load = 0;
  Build_Page();
  const auto switch_ = One("check_box", "Lasteinleitung mit Rippen");
  const auto note = One("text", STIFFENERS_NEEDED);
  EXPECT_EQ(note.y, switch_.y);
  EXPECT_EQ(note.colour, DUMP_RED);
}

// The patch loading at its location: the red note without transverse
// stiffeners and the line on their rigid support except at the girder end,
// where c is given; the picture of the location and flange.
TEST_F(Load_Intro_Page, ThePatchLoadingAtItsLocation) {
  const struct {
    const char* source;
    int location, flange, stiffeners;
    double a;
    bool needed, rigid, c_field;
    const char* picture;
  } cases[] = {
      {"span without stiffeners", LOAD_IN_SPAN, 0, 0, 0.0, true, true, false, "querlast_af.bmp"},
      {"span, stiffeners a = 250 cm", LOAD_IN_SPAN, 0, 1, 250.0, false, true, false, "querlast_af.bmp"},
      {"intermediate support, bottom flange", LOAD_AT_INTERMEDIATE_SUPPORT, 1, 0, 0.0, true, true, false,
       "querlast_bf1.bmp"},
      {"girder end without stiffeners", LOAD_AT_GIRDER_END, 0, 0, 0.0, false, false, true, "querlast_cf.bmp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    p_.load_intro.load_kind = LOAD_OTHER;
    p_.load_intro.transverse_load = 1;
    p_.load_intro.location = c.location;
    p_.load_flange = c.flange;
    p_.transverse_stiffeners = c.stiffeners;
    p_.a = c.a;
    Build_Page();
    const auto check = One("check_box", "Nachweis der Querbelastung (GZT)");
    const auto needed = Find("text", STIFFENERS_NEEDED);
    EXPECT_EQ(needed.size(), c.needed ? 1u : 0u);
    if (c.needed) {
      EXPECT_EQ(needed[0].y, check.y);
      EXPECT_EQ(needed[0].colour, DUMP_RED);
    }
    EXPECT_EQ(One("text", "rippenlose Lasteinleitung").colour, DUMP_BROWN);
    EXPECT_EQ(Has("text", RIGID_SUPPORT), c.rigid);
    const auto end = One("radio_button", "Nachweis am Tr\x84gerende");
    EXPECT_EQ(Exactly("text", "c").size(), c.c_field ? 1u : 0u);
    if (c.c_field) {
      EXPECT_EQ(Exactly("text", "c").at(0).y, end.y);
      int fields = 0;
      for (const auto& field : Items("float_field")) {
        if (field.y != end.y) continue;
        ++fields;
        EXPECT_EQ(field.x, PAGE_X + 260);
      }
      EXPECT_EQ(fields, 1);
    }
    EXPECT_TRUE(Has("bitmap", c.picture));
    EXPECT_EQ(Find("bitmap", "querlast_").size(), 1u) << "the location's picture only (load kind 3 has none)";
  }
}

// A support, or any other load on the bottom flange (a load carrier as
// well), of a bending girder is verified at a support: "Nachweis im
// Trägerfeld" is read-only then.
TEST_F(Load_Intro_Page, ASupportIsNotVerifiedInTheSpan) {
  const struct {
    const char* source;
    int crane, kind, flange;
    const char* enable;
  } cases[] = {
      {"support", 0, LOAD_BY_SUPPORT, 0, "0"},
      {"other load on the bottom flange", 0, LOAD_OTHER, 1, "0"},
      {"other load on the top flange", 0, LOAD_OTHER, 0, "1"},
      {"crossing girder", 0, LOAD_BY_CROSSING_GIRDER, 0, "1"},
      {"crossing girder under the bottom flange", 0, LOAD_BY_CROSSING_GIRDER, 1, "0"},
      {"plate welded under the bottom flange", 0, LOAD_BY_WELDED_PLATE, 1, "0"},
      {"crane girder", 1, LOAD_BY_SUPPORT, 0, "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    p_.crane_girder = c.crane;
    p_.load_intro.load_kind = c.kind;
    p_.load_flange = c.flange;
    p_.load_intro.transverse_load = 1;
    Build_Page();
    EXPECT_EQ(One("radio_button", "Nachweis im Tr\x84gerfeld").enable, c.enable);
    EXPECT_EQ(One("radio_button", "Nachweis am Zwischenauflager").enable, "1");
  }
}

// A read-only page shows no location picture and its notes in silver.
TEST_F(Load_Intro_Page, AReadOnlyPageHasNoLocationPicture) {
  p_.load_intro.transverse_load = 1;
  p_.load_intro.load_kind = LOAD_OTHER;
  Build_Page(0);
  EXPECT_FALSE(Has("bitmap", "querlast_af"));
  EXPECT_EQ(One("text", STIFFENERS_NEEDED).colour, DUMP_SILVER);
  EXPECT_EQ(One("text", "rippenlose Lasteinleitung").colour, DUMP_SILVER);
  for (const auto& item : Items())
    if (item.enable != "-" && item.kind != "drawing") {
      EXPECT_EQ(item.enable, "0") << item.shown;
    }
}

// The maximum utilisation of the page, as on the fatigue page, 20 pixels
// further right.
TEST_F(Load_Intro_Page, TheMaximumUtilisation) {
  const struct {
    const char* source;
    double U;
    const char* text;
    std::string colour;
  } cases[] = {
      {"fulfilled", 0.701, "0.701  \xF3 1  ok", DUMP_GREEN},
      {"within 2 %", 1.015, "1.015  \xF7 1  ok", DUMP_GREEN},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), "nicht ermittelt  nicht ok !!", DUMP_RED},
      {"computed, too large to show", 1500.0, "XXXXXX", DUMP_GREY_130},
  };
  p_.online_calculation = 1;
  p_.print_settings.tolerance = 2.0;
  Results_Up_To_Date = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    p_.load_intro.max_U = c.U;
    Build_Page();
    EXPECT_EQ(One("text", "Maximale Ausnutzung").x, PAGE_X + 450 + 20);
    const auto value = One("text", c.text);
    EXPECT_EQ(value.x, PAGE_X + 450 + 210);
    EXPECT_EQ(value.colour, c.colour);
    EXPECT_EQ(One("text", "U     =").x, PAGE_X + 450 + 160);
  }
}

// A run that reported an error leaves the block's maximum at -1: the page
// shows the failure -- "nicht ermittelt  nicht ok !!" in red, label and
// index red -- where it used to show only the preview, as if nothing had
// been computed (and later "XXXXXX", the sign of a utilisation too large to
// show).  The reason the run keeps for it stands below, as the list gives
// it, its index as the pages write one (small, 2 pixels lower); a failure
// without a reason has no such line.
TEST_F(Load_Intro_Page, AFailedRunShowsItsMaximumAsAFailure) {
  p_.online_calculation = 1;
  p_.print_settings.tolerance = 2.0;
  Results_Up_To_Date = 1;
  const struct {
    const char* source;
    const char* reason;  // the run's, as the list writes it
    std::vector<std::pair<std::string, int>> shown;  // the reason's texts and their dy from its line
  } cases[] = {
      {"no reason", nullptr, {}},
      {"the rail foot lifts off", "Bedingung e = M/F ≤ b╬\\r╬r/2 nicht erfüllt"_cp,
       {{"(Bedingung e = M/F \xF3 b", 0}, {"r", 2}, {"/2 nicht erf\x81llt)", 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    p_.load_intro.max_U = -1.0;
    p_.load_intro.governing.failure = c.reason;
    Build_Page();
    EXPECT_EQ(One("text", "Maximale Ausnutzung").colour, DUMP_BLACK);
    const auto value = Exactly("text", "nicht ermittelt  nicht ok !!");
    ASSERT_EQ(value.size(), 1u) << Dump();
    EXPECT_EQ(value[0].x, PAGE_X + 450 + 210);
    EXPECT_EQ(value[0].colour, DUMP_RED);
    EXPECT_EQ(One("text", "U     =").colour, DUMP_RED);
    EXPECT_EQ(Exactly("text", "max").at(0).colour, DUMP_RED);
    const auto protocol = One("text", "Protokoll s. Druckliste");
    EXPECT_FALSE(Has("text", "-1.000"));
    EXPECT_FALSE(Has("text", "XXXXX"));
    int x = PAGE_X + 450 + 20;
    for (const auto& [text, dy] : c.shown) {
      const auto part = Exactly("text", text);
      ASSERT_EQ(part.size(), 1u) << text << "\n" << Dump();
      EXPECT_EQ(part[0].x, x);
      EXPECT_EQ(part[0].y, value[0].y + 12 + dy);
      EXPECT_EQ(part[0].colour, DUMP_BLACK);
      x += Measure_In_Font(text.c_str(), Screen_Colours.font_small);
    }
    // "Protokoll s. Druckliste" one line further down with a reason.
    EXPECT_EQ(protocol.y, value[0].y + (c.shown.empty() ? 12 : 24));
  }
}

// The run's own reason, which its list writes beside the failed verdict
// (Position_Record::failure_reason), stands below the maximum in place of
// the failed check's: the web's shear-buckling limit of the retyped sample
// girder (tests/app/failed_verdict_reasons_test.cpp).  A maximum below 1 of
// such a run reads not ok.
TEST_F(Load_Intro_Page, TheRunsReasonStandsBelowItsMaximum) {
  p_.online_calculation = 1;
  p_.print_settings.tolerance = 2.0;
  Results_Up_To_Date = 1;
  p_.failure_reason = "Schubbeulen: h_p/t_p = 85.50 > 63.65";
  p_.load_intro.governing.failure = "Fehler bei den Nachweisen";
  const struct {
    const char* source;
    double U;
    const char* text;
  } cases[] = {{"a failed maximum", -1.0, "nicht ermittelt  nicht ok !!"}, {"0.994", 0.994, "0.994  nicht ok !!"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    p_.load_intro.max_U = c.U;
    Build_Page();
    const auto value = Exactly("text", c.text);
    ASSERT_EQ(value.size(), 1u) << Dump();
    EXPECT_EQ(value[0].colour, DUMP_RED);
    const auto reason = Exactly("text", "(Schubbeulen: h_p/t_p = 85.50 > 63.65)");
    ASSERT_EQ(reason.size(), 1u) << Dump();
    EXPECT_EQ(reason[0].y, value[0].y + 12);
    EXPECT_FALSE(Has("text", "(Fehler bei den Nachweisen)"));
  }
}

// The preview draws rib width, rib length and cut-out given as 0 with their
// defaults and leaves the position as it found them.  An HEB 300 (h 300,
// b 300, t_w 11, t_f 19, r 27) has the ribs 144.5 wide and 262 long with
// the cut-out 40.5 (hand calculation: (b - t_w)/2, h - 2 t_f, 1.5 r): the
// preview of zeros is the preview of these values, pixel for pixel, and
// each of the three changes the picture.
TEST_F(Load_Intro_Page, ThePreviewDrawsTheRibDefaultsAndPutsTheZerosBack) {
  Cross_Section& g = p_.girder;
  g = calculation_test::Welded_I(300.0, 11.0, 300.0, 19.0);
  g.rolled = 1;
  g.r = 27.0;
  p_.transverse_stiffeners = 1;
  p_.a = 250.0;
  p_.load_intro.ribs = 1;
  p_.load_intro.load_kind = LOAD_OTHER;
  const auto preview = [&](double width, double length, double cut_out) {
    p_.transverse_stiffener.h = width;
    p_.transverse_stiffener.b_fo = length;
    p_.c_st = cut_out;
    Build_Page();
    const auto drawing = One("drawing", "");
    Paint();
    EXPECT_EQ(p_.transverse_stiffener.h, width);
    EXPECT_EQ(p_.transverse_stiffener.b_fo, length);
    EXPECT_EQ(p_.c_st, cut_out);
    std::vector<int> pixels;
    for (int y = AREA_TOP + drawing.y; y <= AREA_TOP + drawing.y + 400; ++y)
      for (int x = AREA_LEFT + drawing.x; x <= AREA_LEFT + drawing.x + 400; ++x) pixels.push_back(Screen_Pixel(x, y));
    return pixels;
  };
  const std::vector<int> zeros = preview(0.0, 0.0, 0.0);
  EXPECT_EQ(zeros, preview(144.5, 262.0, 40.5));
  const struct {
    const char* source;
    double width, length, cut_out;
  } others[] = {{"narrower", 100.0, 262.0, 40.5}, {"shorter", 144.5, 200.0, 40.5}, {"smaller cut-out", 144.5, 262.0, 20.0}};
  for (const auto& other : others) {
    SCOPED_TRACE(other.source);
    EXPECT_NE(zeros, preview(other.width, other.length, other.cut_out));
  }
}

// Every reason the page can show below its maximum -- the failed check's
// own (Load_Intro_Governing::failure) below "nicht ermittelt", and the
// run's (failure_reason) below a maximum that fails for it -- stands within
// the preview's width: from x + h + 20 = 490 to the preview's right edge
// (x + h + side with side = h - 40: 880), broken at blanks into
// lines REASON_LINE_STEP (14) apart, each line one text where it has no
// index, the words as the list gives them; "Protokoll s. Druckliste" a
// line below the last.  The refusal of two wheels whose spreads overlap
// once stood as one line some 700 pixels past the page's edge.
TEST_F(Load_Intro_Page, EveryReasonBelowTheMaximumStandsWithinThePreview) {
  p_.online_calculation = 1;
  Results_Up_To_Date = 1;
  const std::string overlap =
      "Zwei Räder am Obergurt: Abstand der Radachsen a_R = 197.97 mm < s_w = 198.04 mm (Lasteinleitungslänge eines "
      "Rads am Steganschnitt): die Lastausbreitungen der beiden Räder überschneiden sich, ihre Überlagerung in Steg, "
      "Halsnähten und Schienenbefestigung wird nicht nachgewiesen: Berechnung nicht durchgeführt"_cp;
  const std::string shear = "Schubbeulen: h_p/t_p = 85.50 > 31·ε/η·k_τ^½ = 63.65 mit k_τ = 6.07"_cp;
  const std::string lifts = "Stegpressung (GZT): Bedingung e = M/F = 28.00 mm > b_r/2 = 25.0 mm: der Schienenfuß hebt ab"_cp;
  const struct {
    const char* source;
    double U;
    const char* failure;       // the failed check's reason
    std::string run_reason;    // the run's reason
    const std::string* shown;  // the reason the page shows
  } cases[] = {
      {"the failed check's reason below nicht ermittelt", -1.0, overlap.c_str(), "", &overlap},
      {"the run's reason below nicht ermittelt", -1.0, "Fehler bei den Nachweisen", overlap, &overlap},
      {"the run's reason below 0.994", 0.994, nullptr, lifts, &lifts},
      {"a short reason", -1.0, shear.c_str(), "", &shear},
  };
  const int left = PAGE_X + 450 + 20, right = PAGE_X + 450 + 410;
  const auto width = [](const std::string& text) { return Measure_In_Font(text.c_str(), Screen_Colours.font_small); };
  ASSERT_GT(width("(" + overlap + ")"), 2 * (right - left)) << "the refusal of the wheels in three lines at least";
  ASSERT_LT(width("(" + shear + ")"), right - left) << "the shear-buckling limit in one";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    p_.load_intro.max_U = c.U;
    p_.load_intro.governing.failure = c.failure;
    p_.failure_reason = c.run_reason;
    Build_Page();
    const auto value = One("text", "Maximale Ausnutzung");
    const auto protocol = One("text", "Protokoll s. Druckliste");
    std::vector<int> lines;
    std::string text;
    for (const Item& item : Items("text")) {
      // Below the row of the maximum (its "max" 2 lower) and above the protocol's line.
      if (item.y <= value.y + 2 || item.y >= protocol.y || item.x < left) continue;
      EXPECT_LE(item.x + Measure_In_Font(item.shown.c_str(), Screen_Colours.font_small), right) << item.shown;
      if (lines.empty() || item.y != lines.back()) {
        if (!lines.empty()) text += " ";
        lines.push_back(item.y);
      }
      text += item.shown;
    }
    EXPECT_EQ(text, "(" + *c.shown + ")");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), value.y + 12);
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i], lines[i - 1] + 14);
    EXPECT_EQ(lines.size() > 1, width("(" + *c.shown + ")") > right - left);
    EXPECT_EQ(protocol.y, lines.back() + 12);
  }
}

// A maximum above 1 names the check it comes from, as the list's final
// result names it ("Maximale Ausnutzung [Stegpressung (GZT)]: max U =
// 1.348 > 1"): below "U = max", on the line of "Protokoll s. Druckliste",
// in the small font and the verdict's colour, each check of the load
// introduction with its name (with the combination that governs where one
// does, ", Lk 2"); the page once showed "U_max = 1.348 > 1 nicht ok !!"
// naming none.  A maximum that is not above 1 (0.876, 1.0005 that counts
// as 1) names none, and neither does a failed one (its reason stands
// there) nor one that no single check gave.  Above 1 within the tolerance
// of 2 % the check is named in the green of its "≈ 1 ok".
TEST_F(Load_Intro_Page, AMaximumAboveOneNamesItsCheckAsTheFinalResult) {
  p_.online_calculation = 1;
  p_.print_settings.tolerance = 2.0;
  Results_Up_To_Date = 1;
  using C = Load_Intro_Check;
  const struct {
    const char* source;
    C check;
    int combination;
    double U;
    const char* named;  // none: no check named
    std::string colour;
  } cases[] = {
      {"web crushing", C::web_crushing, 0, 1.348, "[Stegpressung (GZT)]", DUMP_RED},
      {"elastic behaviour", C::elastic_behaviour, 0, 1.348, "[Elastisches Verhalten (GZG)]", DUMP_RED},
      {"flange bending", C::flange_bending, 0, 1.2, "[Flanschbiegung (GZG)]", DUMP_RED},
      {"bottom flange capacity", C::bottom_flange_capacity, 0, 1.2, "[Unterflanschtragf\x84higkeit (GZT)]", DUMP_RED},
      {"bottom flange bending", C::bottom_flange_bending, 0, 1.2, "[Unterflanschbiegung (GZG)]", DUMP_RED},
      {"ribs, ultimate", C::ribs_ultimate, 0, 1.2, "[Rippen (GZT)]", DUMP_RED},
      {"ribs, serviceability", C::ribs_serviceability, 0, 1.2, "[Rippen (GZG)]", DUMP_RED},
      {"rail welds", C::rail_welds, 0, 1.2, "[Schienenschwei\xE1n\x84hte]", DUMP_RED},
      {"flange welds", C::flange_welds, 0, 1.2, "[Halsn\x84hte (GZT)]", DUMP_RED},
      {"rail bolts", C::rail_bolts, 0, 1.2, "[HV-Schrauben]", DUMP_RED},
      {"patch loading", C::patch_loading, 0, 1.2, "[Querlastbeulen (GZT)]", DUMP_RED},
      {"patch loading with bending, combination 2", C::patch_load_interaction, 2, 1.2,
       "[Interaktion Querlast/Biegung (GZT), Lk 2]", DUMP_RED},
      {"web crushing in combination 3", C::web_crushing, 3, 1.021, "[Stegpressung (GZT), Lk 3]", DUMP_RED},
      {"within the tolerance", C::web_crushing, 0, 1.015, "[Stegpressung (GZT)]", DUMP_GREEN},
      {"just above 1, within the tolerance", C::web_crushing, 0, 1.001, "[Stegpressung (GZT)]", DUMP_GREEN},
      {"0.876", C::rail_welds, 0, 0.876, nullptr, ""},
      {"1.0005 counts as 1", C::web_crushing, 0, 1.0005, nullptr, ""},
      {"a failed maximum", C::web_crushing, 0, -1.0, nullptr, ""},
      {"no single check", C::none, 0, 1.2, nullptr, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    p_.load_intro.max_U = c.U;
    p_.load_intro.governing = {c.check, c.combination, nullptr};
    Build_Page();
    const auto protocol = One("text", "Protokoll s. Druckliste");
    const auto named = Find("text", "[");
    if (!c.named) {
      EXPECT_TRUE(named.empty()) << named.at(0).shown;
      continue;
    }
    ASSERT_EQ(named.size(), 1u) << Dump();
    EXPECT_EQ(named[0].shown, c.named);
    EXPECT_EQ(named[0].x, PAGE_X + 450 + 160);
    EXPECT_EQ(named[0].y, protocol.y);
    EXPECT_EQ(named[0].colour, c.colour);
    EXPECT_EQ(One("text", "U     =").colour, c.colour);
  }
}

}  // namespace
