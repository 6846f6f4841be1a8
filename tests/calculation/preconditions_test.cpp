// The "Voraussetzung" lines and notes that head the verification of each
// edition.
#include "calculation/preconditions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculation_fixtures.h"
#include "platform/cp850_text.h"

using namespace calculation_test;

namespace {

// Prints into a capture local to the call, so the returned text holds the lines of this one run
// and repeated calls on a changed position do not mix. The return value of Print_Preconditions
// goes to result only if the caller asks for it.
std::string Preconditions_Of(Position_Record& p, int* result = nullptr) {
  const output_test::List_Capture list;
  const int written = Print_Preconditions(&p, list.get());
  if (result) *result = written;
  return list.text();
}

// Each line keeps its own "\n" and is compared as plain text. The tests compare the whole list, so
// an extra, missing or reordered line fails as well as a wrong wording.
std::string Lines(const std::vector<std::string>& lines) {
  std::vector<Expected_Line> expected;
  for (const std::string& line : lines) expected.push_back({Expected_Line::PLAIN, line});
  return Expected_List(expected);
}

}  // namespace

TEST(Preconditions, An_unstiffened_plate_buckling_panel_is_rigidly_supported) {
  Test_Position position;
  Init_Edition(&position.p, PLATE_BUCKLING);
  int result = 0;
  EXPECT_EQ(Preconditions_Of(position.p, &result), Lines({"Voraussetzung: Das Blechfeld ist starr gelagert.\n"}));
  EXPECT_EQ(result, 1);
  // The same position that just gave one line and the value 1 gives 0 without a list.
  EXPECT_EQ(Print_Preconditions(&position.p, nullptr), 0);
}

TEST(Preconditions, Plate_buckling_lines_by_stiffening_and_options) {
  struct Row {
    const char* source;
    void (*setup)(Position_Record&);
    std::vector<std::string> lines;
  } rows[] = {
      {"transverse stiffeners replace the rigid support",
       [](Position_Record& p) { p.transverse_stiffeners = 1; },
       {"Voraussetzung: Lokales Beulen der Steifen ist ausgeschlossen.\n",
        "Voraussetzung: Quersteifen dienen als starre Lagerung des Blechfelds.\n"}},
      {"longitudinal stiffeners with the effective-area method",
       [](Position_Record& p) {
         // Longitudinal stiffeners leave the rigid-support line in place; it is the transverse
         // ones, as in the other two rows, that replace it.
         p.longitudinal_stiffeners = 1;
         p.layouts[LAYOUT_WEB].count = 1;
       },
       {"Voraussetzung: Lokales Beulen der Steifen ist ausgeschlossen.\n",
        "Voraussetzung: Rotationsfähigkeit der Steifen zur Spannungsumlagerung ist ausreichend.\n"_cp,
        "Voraussetzung: Das Blechfeld ist starr gelagert.\n"}},
      {"transverse load at the girder end, check off, class 4 only",
       [](Position_Record& p) {
         p.buckling.transverse_load = 1;
         p.buckling.location = PANEL_AT_GIRDER_END;
         p.F_GZG = 1000.0;
         p.transverse_stiffeners = 1;
         // Switching the check off does not shorten the list: the preconditions are still named,
         // followed by the line with the red marker that they are not checked.
         p.buckling.skip_precondition_check = 1;
         p.buckling.class4_only = 1;
       },
       {"Voraussetzung: Flanschinduziertes Stegbeulen ist ausgeschlossen.\n",
        "Voraussetzung: Lokales Beulen der Steifen ist ausgeschlossen.\n",
        "Voraussetzung: Quersteifen dienen als starre Lagerung des Blechfelds.\n",
        "Voraussetzung: Die Einzellast steht mit der Querkraft im Gleichgewicht.\n",
        std::string("Die Voraussetzungen werden nicht überprüft "_cp) + Get_Red_Alarm_Marker() + "\n",
        "Der Beulnachweis erfolgt nur für Querschnitte der Klasse 4.\n"_cp}},
  };
  // Every row starts from a newly initialised position, since the setups only switch options on
  // and would otherwise add up from row to row.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Test_Position position;
    Init_Edition(&position.p, PLATE_BUCKLING);
    row.setup(position.p);
    EXPECT_EQ(Preconditions_Of(position.p), Lines(row.lines));
  }
}

TEST(Preconditions, Fatigue_and_load_introduction_notes) {
  Test_Position fatigue;
  Init_Edition(&fatigue.p, FATIGUE);
  // The mean-stress option, the detail level and the wheel load each show up in a line of their
  // own. The line on the stress ranges comes without a setting made here.
  fatigue->fatigue_block.mean_stress_effect = 1;
  fatigue->print_settings.detail_level = DETAIL_GOVERNING;
  fatigue->F_GZG = 20000.0;
  EXPECT_EQ(Preconditions_Of(fatigue.p),
            Lines({"Der Mittelspannungseinfluss wird für ungeschweißte Konstruktionsdetails berücksichtigt.\n"_cp,
                   "Überprüfung der Spannungsschwingbreiten.\n"_cp, "Protokoll des maßgebenden Kerbpunkts.\n"_cp,
                   "Die Einzellast beweirkt einen Kerbfall aus dem Kerbfallkatalog EC 3-1-9, Tab.8.10 (Kranbahnträger).\n"_cp}));

  // This one position serves all the checks below. Each step changes a few fields and keeps the
  // rest, so the order of the steps matters.
  Test_Position crane;
  Init_Edition(&crane.p, LOAD_INTRODUCTION);
  crane->crane_girder = 1;
  crane->load_flange = 1;
  crane->transverse_stiffeners = 1;
  crane->bottom_flange_reinforced = 1;
  // The patch-loading switch (on) asks for nothing under a wheel on the
  // bottom flange of a crane-runway girder: no precondition of the patch
  // loading (they were once listed for a check the run never makes).
  ASSERT_EQ(crane->load_intro.transverse_load, 1);
  EXPECT_EQ(Preconditions_Of(crane.p),
            Lines({"Verstärkung des Unterflanschs am Trägerende: Mindestabmessungen t╬\\p╬r = 19.0 mm x b╬\\p╬r = 300.0 mm\n"_cp}));
  // A bending girder loaded on its bottom flange keeps its patch loading.
  crane->crane_girder = 0;
  // The flange is still marked as reinforced, yet the line with its minimum dimensions is gone: it
  // belongs to the crane-runway girder. The transverse stiffeners, set from the start, are named
  // only now, together with the patch loading.
  EXPECT_EQ(Preconditions_Of(crane.p),
            Lines({"Voraussetzung: Flanschinduziertes Stegbeulen ist ausgeschlossen.\n",
                   "Voraussetzung: Platten-/Schubbeulen ist ausgeschlossen.\n",
                   "Voraussetzung: Quersteifen dienen als starre Lagerung des Blechfelds.\n",
                   "Voraussetzung: Lokales Beulen der Steifen ist ausgeschlossen.\n"}));
  // Back to the crane-runway girder, as the notes on the bottom flange at the girder end are
  // expected for it alone.
  crane->crane_girder = 1;

  crane->load_intro.transverse_load = 0;
  crane->bottom_flange_reinforced = 0;
  int result = 0;
  EXPECT_EQ(Preconditions_Of(crane.p, &result), Lines({"unverstärkter Unterflansch am Trägerende\n"_cp}));
  EXPECT_EQ(result, 1);
  // With this wheel position the note on the girder end is dropped too. Nothing is left to print,
  // so the text is empty and the return value falls from 1 to 0.
  crane->wheel_position = 1;
  EXPECT_EQ(Preconditions_Of(crane.p, &result), "");
  EXPECT_EQ(result, 0);
}
