// The calculation driver over the load combinations, with scripted
// verifications: which combinations are computed and how, the headings of
// the list, the failed combinations, the detail levels, the stress
// combinations of a single panel and the fatigue and load-introduction
// runs.  Expected texts are those the list must show, written out here.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "driver_fixture.h"
#include "output/print_settings.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"

namespace driver_test {
namespace {

using scripted::script;

std::vector<int> Called_Indices() {
  std::vector<int> indices;
  for (const scripted::Buckling_Call& c : script.buckling_calls) indices.push_back(c.index);
  return indices;
}

TEST_F(Driver, AFailedThirdCombinationIsListedAndTheOthersGoOn) {
  p.print_settings.detail_level = DETAIL_STANDARD;
  Set_Combinations(3);
  Script_U(0, 0.5);
  Script_U(1, 1.2);
  Script_Failure(2);
  const std::string list = Run_List();
  // The blank designations count as empty: each heading names the force.
  const std::string force = ": N\316\\Ed\316r = -1000.0 kN";
  const std::vector<std::string> expected = {"1. Eingabeprotokoll", "2. Beulnachweise", "3. Lk 1" + force,
                                             "4. Lk 2" + force,     "5. Lk 3" + force,  "6. Endergebnis",
                                             "7. Vorschriften"};
  EXPECT_EQ(Headings(list), expected) << list;
  EXPECT_EQ(Called_Indices(), (std::vector<int>{0, 1, 2}));
  for (const scripted::Buckling_Call& c : script.buckling_calls) {
    EXPECT_TRUE(c.with_list);
    EXPECT_EQ(c.depth, 1);
  }
  EXPECT_TRUE(Contains(list, "Fehler bei den Nachweisen")) << list;
  EXPECT_TRUE(Contains(list, std::string("\316B") + Get_Capacity_Failed_Text())) << list;
  EXPECT_TRUE(Contains(list, "Der Nachweis konnte nicht erbracht werden, s.  Lk 3")) << list;
  EXPECT_FALSE(Contains(list, "max U =")) << list;
  EXPECT_EQ(p.result_error, 1);
  EXPECT_EQ(p.governing_item, 3);
  EXPECT_EQ(Current_Heading_Level, BASE_HEADING_LEVEL);
}

// The failed-combination text stays short: nine entries, then one mark
// that more failed.
TEST_F(Driver, ElevenFailuresNameTheFirstNineAndMarkTheRest) {
  p.print_settings.detail_level = DETAIL_STANDARD;
  Set_Combinations(11);
  for (int i = 0; i < 11; ++i) Script_Failure(i);
  const std::string list = Run_List();
  EXPECT_TRUE(Contains(list, "s.  Lk 1, Lk 2, Lk 3, Lk 4, Lk 5, Lk 6, Lk 7, Lk 8, Lk 9 ... " +
                                 std::string(Get_Red_Alarm_Marker()) + "\n"))
      << list;
  EXPECT_EQ(p.governing_item, 1);
}

TEST(Failed_Combination_Text, GrowsByTheRuleOfFortyNineAndFiftyFourCharacters) {
  struct Row {
    const char* source;
    std::size_t start_length;
    std::vector<std::size_t> lengths;  // after each further failure
  } rows[] = {
      {"from empty: \" Lk 1\", then \", Lk 2\"", 0, {5, 11}},
      {"49 characters take one more entry", 49, {55, 55}},
      {"exactly 50 characters get the mark twice", 50, {54, 58, 58}},
      {"54 characters get it once", 54, {58, 58}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Calculation_Run run;
    run.failed_text.assign(row.start_length, 'x');
    for (std::size_t k = 0; k < row.lengths.size(); ++k) {
      Note_Failed_Combination(&run, static_cast<int>(k));
      EXPECT_EQ(run.failed_text.size(), row.lengths[k]) << run.failed_text;
    }
    EXPECT_EQ(run.first_failed, 0);
  }
}

// Combinations 2..n without forces are not computed; the first one always
// is, and so is a list of one empty combination.  A minor-axis force makes
// a combination no empty one, whether the method takes it (biaxial bending
// by the reduced stress method) or not (then the combination fails for it:
// it is verified, never skipped as empty).
TEST_F(Driver, EmptyCombinationsAfterTheFirstAreSkipped) {
  struct Row {
    const char* source;
    int count;
    std::vector<int> empty;  // zero-based
    double M_z_of_second;    // set on combination 2 (after clearing it)
    int biaxial, method;
    std::vector<int> called;
  } rows[] = {
      {"second of three empty", 3, {1}, 0.0, 0, 1, {0, 2}},
      {"first of three empty", 3, {0}, 0.0, 0, 1, {0, 1, 2}},
      {"a lone empty combination", 1, {0}, 0.0, 0, 1, {0}},
      {"only M_z, not biaxial", 2, {1}, 5.0e6, 0, 2, {0, 1}},
      {"only M_z, biaxial with method 1", 2, {1}, 5.0e6, 1, 1, {0, 1}},
      {"only M_z, biaxial with method 2", 2, {1}, 5.0e6, 1, 2, {0, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    script = {};
    p.print_settings.detail_level = DETAIL_STANDARD;
    Set_Combinations(row.count);
    for (int i : row.empty) p.first_list[i].N = 0.0;
    if (row.M_z_of_second != 0.0) p.first_list[1].M_z = row.M_z_of_second;
    p.biaxial = row.biaxial;
    p.buckling.method = row.method;
    Run_Silent();
    EXPECT_EQ(Called_Indices(), row.called);
    for (int i = 0; i < row.count; ++i) {
      const bool called = std::find(row.called.begin(), row.called.end(), i) != row.called.end();
      EXPECT_EQ(p.first_results[i].U, called ? 0.5 : 0.0) << i;
    }
  }
}

// The heading of a combination names its designation, or for an empty
// designation its forces, every one entered (also M_z, which the run does
// not take without biaxial bending and fails for).  A designation of blanks is empty, whether a few
// or the whole field as the window's load table pads it: its heading names
// the forces as the heading of the saved position does (the file keeps no
// blanks).  The designation is printed as typed, also with a per cent sign.
TEST_F(Driver, CombinationHeadingsNameTheDesignationOrTheForces) {
  // N = -1000 kN of the fixture, M_y and V_z as set below.
  const std::string forces =
      "4. Lk 3: N\316\\Ed\316r = -1000.0 kN, M\316\\y,Ed\316r = 250.0 kNm, V\316\\z,Ed\316r = 180.0 kN, "
      "M\316\\z,Ed\316r = 7.0 kNm";
  const std::string padded(LOAD_COMBINATION_NAME_LENGTH, ' ');
  struct Row {
    const char* source;
    const char* designation;  // none: every byte zero
    std::string heading;
  } rows[] = {
      {"empty designation", nullptr, forces},
      {"blanks", "   ", forces},
      {"the field padded with blanks", padded.c_str(), forces},
      {"blanks around a designation", "  Wind  ", std::string("4. Lk 3: ") + Format_Grey_Text("Wind")},
      {"a per cent sign", "50% Last", std::string("4. Lk 3: ") + Format_Grey_Text("50% Last")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    p.print_settings.detail_level = DETAIL_MINIMAL;
    p.print_settings.input_parameters = 0;
    Set_Combinations(3);
    Load_Combination& c = p.first_list[2];
    std::memset(c.designation, 0, sizeof c.designation);
    if (row.designation) std::strcpy(c.designation, row.designation);
    c.M_y = 250.0e6;
    c.V_z = 180.0e3;
    c.M_z = 7.0e6;  // not biaxial: named all the same
    const std::vector<std::string> headings = Headings(Run_List());
    ASSERT_GE(headings.size(), 4u);
    EXPECT_EQ(headings[3], row.heading);
  }
}

TEST_F(Driver, TheDetailLevelIsTheSameAfterTheRun) {
  for (const int level : {DETAIL_MINIMAL, DETAIL_STANDARD, DETAIL_FULL, DETAIL_TABLE, DETAIL_GOVERNING}) {
    for (const bool with_list : {false, true}) {
      SCOPED_TRACE(std::to_string(level) + (with_list ? " list" : " silent"));
      p.print_settings.detail_level = level;
      script = {};
      if (with_list)
        Run_List();
      else
        Run_Silent();
      EXPECT_EQ(p.print_settings.detail_level, level);
      // Levels 3 and 4 compute every combination silently, at print depth 1.
      ASSERT_FALSE(script.buckling_calls.empty());
      EXPECT_EQ(script.buckling_calls.front().with_list, with_list && level < DETAIL_TABLE);
      EXPECT_EQ(script.buckling_calls.front().depth, level >= DETAIL_TABLE ? 1 : level);
    }
  }
}

// A run without a list forms the same results as a list run.
TEST_F(Driver, SilentAndListRunsAgree) {
  for (const int level : {DETAIL_STANDARD, DETAIL_TABLE}) {
    SCOPED_TRACE(level);
    p.print_settings.detail_level = level;
    Set_Combinations(4);
    Script_U(0, 0.3, 1);
    Script_U(1, 0.9);
    Script_U(2, 0.6, 1);
    Script_Failure(3);
    Run_Silent();
    const std::vector<Buckling_Lk_Result> silent(p.first_results, p.first_results + 4);
    const double max_U = p.max_U;
    const int item = p.governing_item, combination = p.governing_combination, error = p.result_error;
    Run_List();
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(p.first_results[i].U, silent[i].U) << i;
      EXPECT_EQ(p.first_results[i].not_met, silent[i].not_met) << i;
    }
    EXPECT_EQ(p.max_U, max_U);
    EXPECT_EQ(p.governing_item, item);
    EXPECT_EQ(p.governing_combination, combination);
    EXPECT_EQ(p.result_error, error);
    EXPECT_EQ(p.governing_item, 4);  // the failed one
    EXPECT_EQ(p.result_error, 1);
  }
}

// A failed input check ends the body with its line; nothing is computed.
TEST_F(Driver, AFailedInputCheckEndsTheListWithoutAFinalResult) {
  script.input_check_result = 1;
  Set_Combinations(2);
  const std::string list = Run_List();
  const std::vector<std::string> expected = {"1. Eingabeprotokoll", "2. Beulnachweise"};
  EXPECT_EQ(Headings(list), expected) << list;
  EXPECT_TRUE(Contains(list, "Eingabefehler\n \316H" + std::string(Get_Red_Colour_Escape()) +
                                 "Fehler in den Eingabedaten !!" + Get_Colour_Reset_Escape()))
      << list;
  EXPECT_TRUE(script.buckling_calls.empty());
  EXPECT_EQ(p.result_error, 1);
  EXPECT_EQ(p.first_results[0].U, 0.0);
  EXPECT_EQ(p.first_results[1].U, 0.0);
}

// A single panel given by its stresses: every stress combination used goes
// through the verification into the first result record, without a
// combination.
TEST_F(Driver, StressCombinationsUseTheFirstRecordWithTheirIndex) {
  p.direct_stress_input = 1;
  p.buckling.method = BUCKLING_METHOD_REDUCED_STRESS;
  p.buckling.stress_combinations = 1;
  double(&s)[4][4] = p.buckling.combination_stresses;
  s[STRESS_SIGMA_X_TOP][0] = 100.0;
  s[STRESS_TAU][2] = 0.001;       // counts from 0.001 on
  s[STRESS_SIGMA_Z][3] = 50.0;    // only with the transverse-load option
  s[STRESS_SIGMA_X_BOTTOM][1] = 0.0009;
  Script_U(0, 0.4);
  Script_U(2, 0.9);
  struct Row {
    const char* source;
    int level, detailed, transverse;
    std::vector<int> called;
    bool printed;
  } rows[] = {
      {"level 1", DETAIL_STANDARD, 1, 0, {0, 2}, true},
      {"level 3 with a detailed combination", DETAIL_TABLE, 1, 0, {0, 2}, true},
      {"level 3 without detailed output", DETAIL_TABLE, 0, 0, {0, 2}, false},
      {"level 4, transverse load on", DETAIL_GOVERNING, 1, 1, {0, 2, 3}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    script.buckling_calls.clear();
    p.print_settings.detail_level = row.level;
    p.print_settings.detailed_combination = row.detailed;
    p.buckling.transverse_load = row.transverse;
    const std::string list = Run_List();
    EXPECT_EQ(Called_Indices(), row.called);
    for (const scripted::Buckling_Call& c : script.buckling_calls) {
      EXPECT_FALSE(c.with_combination);
      EXPECT_EQ(c.result, p.first_results);
      EXPECT_EQ(c.with_list, row.printed);
    }
    EXPECT_EQ(p.first_results[0].U, 0.9);
    EXPECT_EQ(p.max_U, 0.9);
    EXPECT_EQ(p.print_settings.detail_level, row.level);
    EXPECT_EQ(Contains(list, "\316@3. \314\316\\o\316r = 100.0 N/mm\375, \314\316\\u\316r = 0.0 N/mm\375"), row.printed)
        << list;
    EXPECT_FALSE(Contains(list, "Ergebnistabelle"));
  }
}

// Fatigue and load introduction with scripted runs.
class Crane_Runway_Driver : public Driver {
 protected:
  void Make_Edition(int fatigue) {
    p.plate_buckling = 0;
    p.fatigue = fatigue;
    p.load_introduction = !fatigue;
    p.crane_girder = 1;
    p.print_settings.detail_level = DETAIL_STANDARD;
    Set_Combinations(2);
    if (!fatigue) {
      Allocate_Second_Load_List(&p, 1);
      p.load_flange = 1;  // wheel on the bottom flange
      p.load_intro.serviceability = 1;
    }
  }
};

TEST_F(Crane_Runway_Driver, AFailedVerificationEndsWithoutFinalResult) {
  for (const int fatigue : {1, 0}) {
    SCOPED_TRACE(fatigue ? "fatigue" : "load introduction");
    script = {};
    Make_Edition(fatigue);
    script.fatigue_result = script.load_introduction_result = 1;
    const std::string list = Run_List();
    EXPECT_EQ(script.fatigue_calls + script.load_introduction_calls, 1);
    EXPECT_FALSE(Contains(list, "Endergebnis")) << list;
    EXPECT_FALSE(Contains(list, "Vorschriften")) << list;
    EXPECT_EQ(p.result_error, 1);
  }
}

TEST_F(Crane_Runway_Driver, TheFinalResultNamesTheGoverningNotchPoint) {
  Make_Edition(1);
  script.notch_utilisations = {0.3, 0.7, 0.7, 0.2};
  const std::string list = Run_List();
  EXPECT_EQ(p.governing_item, 2);  // the first of equal values
  EXPECT_DOUBLE_EQ(p.max_U, 0.7);
  EXPECT_TRUE(Contains(list, "Ermüdungsnachweis"_cp + std::string(" [Pkt. 2]:\316r \316tmax U = 0.700"))) << list;
}

// Under the German annex the local crane-runway stresses are taken at 75 %,
// and the list says so.
TEST_F(Crane_Runway_Driver, TheGermanAnnexTakesThreeQuartersOfTheLocalStresses) {
  Make_Edition(0);
  ASSERT_NE(Get_NAD_DE_Switch(), 0);
  const std::string list = Run_List();
  EXPECT_EQ(script.local_stress_calls, 1);
  const double expected[6] = {7.5, 15.0, 22.5, 30.0, 37.5, 45.0};
  for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(p.local_stresses[k], expected[k]) << k;
  EXPECT_TRUE(Contains(list, "75% der lokalen Spannungen aus der Kranbahn:\n")) << list;
  EXPECT_TRUE(Contains(list, "\314\316\\ux,Ed\316r(0) = 7.5 N/mm\375,  \314\316\\ux,Ed\316r(1) = 15.0 N/mm\375")) << list;
  EXPECT_TRUE(Contains(list, "\314\316\\uy,Ed\316r(2) = 45.0 N/mm\375\n")) << list;
}

// The bottom flange's local stresses belong to a wheel running on it: with
// the wheel on the top flange the fatigue run neither computes nor lists
// them.
TEST_F(Crane_Runway_Driver, FatigueTakesBottomFlangeStressesOnlyForAWheelOnIt) {
  for (const int flange : {LOAD_FLANGE_TOP, LOAD_FLANGE_BOTTOM}) {
    SCOPED_TRACE(flange == LOAD_FLANGE_TOP ? "wheel on the top flange" : "wheel on the bottom flange");
    script = {};
    Make_Edition(1);
    p.load_flange = flange;
    const std::string list = Run_List();
    const bool bottom = flange == LOAD_FLANGE_BOTTOM;
    EXPECT_EQ(script.local_stress_calls, bottom ? 1 : 0);
    EXPECT_EQ(script.fatigue_calls, 1);
    EXPECT_EQ(Contains(list, "lokalen Spannungen aus der Kranbahn"), bottom) << list;
    for (int k = 0; k < 6; ++k) EXPECT_EQ(p.local_stresses[k] != 0.0, bottom) << k;
  }
}

// Local stresses that cannot be computed end the run: the checks would
// otherwise run without them.
TEST_F(Crane_Runway_Driver, LocalStressesThatCannotBeComputedEndTheRun) {
  Make_Edition(0);
  script.local_stress_result = 1;
  const std::string list = Run_List();
  EXPECT_EQ(script.load_introduction_calls, 0);
  EXPECT_EQ(p.result_error, 1);
  EXPECT_FALSE(Contains(list, "Endergebnis")) << list;
}

// Every load-introduction check asked for is carried out, or the chapter
// names it with the reason and the run fails.  A bending girder with the
// flange bending (GZG) alone was once stopped before the verification
// without a word; the patch loading of a support on the bottom flange of a
// bending girder, which the verification turns over, was once refused when
// asked for alone.  The flange bending alone under ribs that take the load
// is not needed (a plain line): the run computes nothing and fails by the
// calculation-error line; it once failed on the flange bending refused as
// "Berechnung nicht durchgeführt".
TEST_F(Crane_Runway_Driver, EveryLoadIntroductionCheckAskedForIsCarriedOutOrNamedWithItsReason) {
  struct Row {
    const char* source;
    int crane_girder, serviceability, transverse_load, ribs, load_kind;
    bool carried_out;
    std::vector<std::string> lines;  // code page 850
    int transverse_stiffeners = 1;
    double F_GZG = 100000.0;  // N
  };
  const std::string not_carried_out = ": Berechnung nicht durchgeführt"_cp;
  const Row rows[] = {
      {"the flange bending (GZG) of a bending girder alone", 0, 1, 0, 0, LOAD_BY_CROSSING_GIRDER, true, {}},
      {"the flange bending (GZG) of a bending girder under ribs", 0, 1, 0, 1, LOAD_BY_CROSSING_GIRDER, false,
       {"Flanschbiegung (GZG)",
        "die Rippen leiten die Last ein, der Flansch wird nicht auf Biegung beansprucht: Nachweis nicht "
        "erforderlich\n",
        "(keine Ausnutzung ermittelt)"}},
      {"the flange bending (GZG) of a bending girder under ribs without its load", 0, 1, 0, 1,
       LOAD_BY_CROSSING_GIRDER, false, {"Flanschbiegung (GZG)", "keine Belastung" + not_carried_out}, 1, 0.0},
      {"the flange bending (GZG) of a bending girder with ribs but no transverse stiffeners", 0, 1, 0, 1,
       LOAD_BY_CROSSING_GIRDER, false,
       {"Flanschbiegung (GZG)", "Lasteinleitung mit Rippen: Quersteifen erforderlich" + not_carried_out}, 0},
      {"patch loading of a support on the bottom flange of a bending girder", 0, 0, 1, 0, LOAD_BY_SUPPORT, true, {}},
      // The patch-loading switch of a wheel hanging on the bottom flange of
      // a crane-runway girder asks for nothing (the check concerns a load on
      // the top flange): alone, no check is asked for.  It once named the
      // patch loading "nur für eine Last am Obergurt" as not carried out.
      {"only the patch-loading switch under a wheel on the bottom flange of a crane-runway girder", 1, 0, 1, 0,
       LOAD_BY_CROSSING_GIRDER, false, {"kein Nachweis gewählt"_cp + not_carried_out}},
      {"no check asked for", 0, 0, 0, 0, LOAD_BY_CROSSING_GIRDER, false,
       {"kein Nachweis gewählt"_cp + not_carried_out}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    scripted::script = {};
    Make_Edition(0);
    p.crane_girder = row.crane_girder;
    p.load_intro.ultimate = 0;
    p.load_intro.serviceability = row.serviceability;
    p.load_intro.transverse_load = row.transverse_load;
    p.load_intro.ribs = row.ribs;
    p.load_intro.load_kind = row.load_kind;
    p.transverse_stiffeners = row.transverse_stiffeners;
    p.F_GZG = row.F_GZG;
    const std::string list = Run_List();
    EXPECT_EQ(script.load_introduction_calls, row.carried_out ? 1 : 0);
    EXPECT_EQ(script.local_stress_calls, 0);
    EXPECT_EQ(Contains(list, "Endergebnis"), row.carried_out) << list;
    EXPECT_EQ(p.result_error, row.carried_out ? 0 : 1);
    for (const std::string& line : row.lines) EXPECT_TRUE(Contains(list, line)) << line << "\n" << list;
    EXPECT_FALSE(Contains(list, "Querlastbeulen")) << list;
  }
}

// A failed load-introduction value is never hidden by a larger one of a
// later combination or of the block's maximum.
TEST_F(Crane_Runway_Driver, AFailedLoadIntroductionValueStaysTheMaximum) {
  Make_Edition(0);
  script.load_introduction_U = {-1.0, 0.8};
  Run_Silent();
  EXPECT_EQ(p.max_U, -1.0);
}

TEST_F(Driver, WithoutAnEditionNothingIsComputed) {
  p.plate_buckling = 0;
  const std::string list = Run_List();
  EXPECT_TRUE(script.buckling_calls.empty());
  EXPECT_EQ(p.result_error, 1);
  EXPECT_FALSE(Contains(list, "Endergebnis"));
}

}  // namespace
}  // namespace driver_test
