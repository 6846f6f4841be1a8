// The "Parameter" section of the input protocol, byte by byte.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "materials/list_lines.h"
#include "position/buckling_block.h"
#include "position/position_record.h"
#include "position_test_support.h"
#include "support/code_page_text.h"

using namespace position_test;
using materials_test::List_Text_Of;

namespace {

// One protocol text: set changes a freshly initialised position, and lines is the complete
// expected output in order, so a line that must not appear is tested by leaving it out.
struct Parameter_Case {
  const char* source;
  std::function<void(Position_Record&)> set;
  std::vector<std::string> lines;  // UTF-8, without the writer's leading blank
};

const std::string HEAD = "╬HParameter";
// The test sets a to 4000 mm, which prints as 400.0 cm. The line is expected only while
// transverse_stiffeners is 0, which is the defaults case.
const std::string PANEL_A = "Länge des Beulfelds a = 400.0 cm";
const std::string EFFECTIVE_AREA = "Verfahren der wirksamen Querschnittsfläche";
const std::string FORMULAS = "Beulwerte nach EC 3-1-5";
// Expected with the effective area method as long as separate_effective_properties is 0; otherwise
// the line on A and W from separate loadings takes its place.
const std::string RESULTING = "effektive Querschnittsgrößen aus resultierender Verteilung der Längsspannungen";
const std::string STABILITY = "Stabilitätsnachweis nach EC 3-1-1, 6.3";

// Besides the method this sets the transverse stiffener flag, which removes the panel length line.
// The lines on effective properties and the stability check also drop out under this method, so
// cases built on it show little beyond what they set themselves.
void Reduced_Stress(Position_Record& p) {
  p.buckling.method = BUCKLING_METHOD_REDUCED_STRESS;
  p.transverse_stiffeners = 1;
}

std::vector<Parameter_Case> Cases() {
  return {
      {"defaults: effective area, span, no bearing stiffener, formulas", [](Position_Record&) {},
       {HEAD, PANEL_A, EFFECTIVE_AREA, "Nachweis im Trägerfeld, keine Auflagersteife", FORMULAS, RESULTING,
        STABILITY}},
      {"reduced stress, intermediate support, deformable, shear lag with length 0, tool",
       [](Position_Record& p) {
         Reduced_Stress(p);
         p.buckling.location = PANEL_AT_INTERMEDIATE_SUPPORT;
         p.buckling.bearing_stiffener = BEARING_STIFFENER_DEFORMABLE;
         // Shear lag is on but its length remains 0, so no line on the effective girder length is
         // expected. The next case gives a length and gets one.
         p.buckling.shear_lag = 1;
         p.buckling.coefficient_source = CRITICAL_STRESS_TOOL;
       },
       {HEAD, "Methode der reduzierten Spannungen", "Nachweis am Zwischenauflager, verformbare Auflagersteife",
        "Beulwerte mit Z9-Werkzeug"}},
      {"girder end, rigid, shear lag, tool for combined loading, separate properties, flange radius",
       [](Position_Record& p) {
         p.transverse_stiffeners = 1;
         p.buckling.location = PANEL_AT_GIRDER_END;
         // The edge distance is printed for a panel at the girder end and stays in mm, while the
         // shear lag length of 12000 mm below turns into 1200.0 cm.
         p.buckling.edge_distance_c = 35.0;
         p.buckling.bearing_stiffener = BEARING_STIFFENER_RIGID;
         p.buckling.shear_lag = 1;
         p.buckling.shear_lag_length = 12000.0;
         // The same source as in the case before, and combined_loading is set in neither. The
         // addition about combined loading appears here, with the effective area method, and not
         // there with reduced stresses.
         p.buckling.coefficient_source = CRITICAL_STRESS_TOOL;
         p.buckling.separate_effective_properties = 1;
         // Switches off the stability line that the defaults case ends with.
         p.buckling.member_stability_check = 0;
         p.buckling.flange_radius = 4500.0;
       },
       {HEAD, EFFECTIVE_AREA, "Nachweis am Trägerende, Abstand vom freien Rand c = 35.0 mm, starre Auflagersteife",
        "mittragende Trägerlänge (Schubverzerrung) L╬\\e╬r = 1200.0 cm",
        "Beulwerte mit Z9-Werkzeug (für kombinierte Beanspruchung)",
        "effektive Querschnittswerte: A╬\\eff╬r allein aus Druck-, W╬\\eff╬r allein aus Biegebeanspruchung",
        "flanschinduziertes Stegbeulen bei gekrümmtem Steg: Krümmungsradius des Druckflanschs r = 4500.0 mm"}},
      {"no iteration, unknown method and location print nothing of theirs",
       [](Position_Record& p) {
         p.transverse_stiffeners = 1;
         p.buckling.no_iteration = 1;
         p.buckling.member_stability_check = 0;
         p.buckling.bearing_stiffener = BEARING_STIFFENER_RIGID;
         // A location outside the known ones prints no text of its own, but the bearing stiffener
         // part still follows. That is why the expected line begins with a comma.
         p.buckling.location = 5;
       },
       {HEAD, EFFECTIVE_AREA, ", starre Auflagersteife", FORMULAS, RESULTING,
        "keine Iteration zur Berücksichtigung von Spannungsumlagerungen infolge ausfallender Querschnittsteile"}},
      {"given alpha_cr on a box girder",
       [](Position_Record& p) {
         Reduced_Stress(p);
         p.girder.kind = PROFILE_BOX;
         // Given factors replace the line on how the buckling values are found. A box girder lists
         // all three with three decimals, on a line of their own after the heading.
         p.buckling.coefficient_source = CRITICAL_STRESS_GIVEN;
         p.buckling.alpha_cr[0] = 1.25;
         p.buckling.alpha_cr[1] = 2.5;
         p.buckling.alpha_cr[2] = 3.75;
       },
       {HEAD, "Methode der reduzierten Spannungen", "Nachweis im Trägerfeld, keine Auflagersteife",
        "Vergrößerungsfaktoren zum Erreichen der elastischen Verzweigungslast (nur Gesamtfeld) ",
        "║╬\\cr,w╬r = 1.250,  ║╬\\cr,fo╬r = 2.500,  ║╬\\cr,fu╬r = 3.750"}},
      {"given alpha_cr on an I girder",
       [](Position_Record& p) {
         Reduced_Stress(p);
         p.girder.kind = PROFILE_I;
         p.buckling.coefficient_source = CRITICAL_STRESS_GIVEN;
         p.buckling.alpha_cr[0] = 1.25;
         p.buckling.alpha_cr[1] = 2.5;
       },
       {HEAD, "Methode der reduzierten Spannungen", "Nachweis im Trägerfeld, keine Auflagersteife",
        "Vergrößerungsfaktor zum Erreichen der elastischen Verzweigungslast (nur Gesamtfeld) ║╬\\cr╬r = 1.250"}},
      {"orthotropic plate, box girder with three stiffeners in a flange",
       [](Position_Record& p) {
         Reduced_Stress(p);
         p.girder.kind = PROFILE_BOX;
         p.longitudinal_stiffeners = 1;
         p.buckling.orthotropic_plate = 1;
         p.layouts[LAYOUT_WEB].count = 1;
         // The web has one stiffener, so the three in the flange alone bring the line for a box
         // girder.
         p.layouts[LAYOUT_TOP_FLANGE].count = 3;
       },
       {HEAD, "Methode der reduzierten Spannungen", "Nachweis im Trägerfeld, keine Auflagersteife", FORMULAS,
        "Gesamtfelder ggf. als äquivalente orthotrope Platte (bei drei oder mehr Längssteifen)"}},
      {"orthotropic plate, I girder: three web stiffeners needed",
       [](Position_Record& p) {
         Reduced_Stress(p);
         p.longitudinal_stiffeners = 1;
         p.buckling.orthotropic_plate = 1;
         // Three is the smallest count that brings the line; the next case has two in the web and
         // gets none.
         p.layouts[LAYOUT_WEB].count = 3;
       },
       {HEAD, "Methode der reduzierten Spannungen", "Nachweis im Trägerfeld, keine Auflagersteife", FORMULAS,
        "Gesamtfeld als äquivalente orthotrope Platte (bei drei oder mehr Längssteifen)"}},
      {"orthotropic plate, I girder with two web stiffeners: no line",
       [](Position_Record& p) {
         Reduced_Stress(p);
         p.longitudinal_stiffeners = 1;
         p.buckling.orthotropic_plate = 1;
         p.layouts[LAYOUT_WEB].count = 2;
         // Five flange stiffeners are well above the limit but do not count here. Unlike the box
         // girder case, only the web decides, so looking at the largest count of all layouts would
         // be wrong.
         p.layouts[LAYOUT_TOP_FLANGE].count = 5;
       },
       {HEAD, "Methode der reduzierten Spannungen", "Nachweis im Trägerfeld, keine Auflagersteife", FORMULAS}},
      {"transverse load on the top flange: the serviceability load, with a_R",
       [](Position_Record& p) {
         Reduced_Stress(p);
         p.buckling.transverse_load = 1;
         p.F_GZG = 150000.0;
         // A decoy: the printed load must be F_GZG, 150000 N as 150.00 kN, and 999 kN must not
         // appear.
         p.F_GZT = 999000.0;
         p.s_s = 200.0;
         p.a_R = 1500.0;
       },
       {HEAD, "Methode der reduzierten Spannungen", "Nachweis im Trägerfeld, keine Auflagersteife", FORMULAS,
        "Querlastbeulen: Einzellast am Obergurt F╬\\z,Ed╬r = 150.00 kN",
        "starre Lasteinleitungslänge s╬\\s╬r = 200.0 mm", "Abstand zweier Einzellasten a╬\\R╬r = 150.0 cm"}},
      {"transverse load on the bottom flange: the serviceability load, with a_R",
       [](Position_Record& p) {
         Reduced_Stress(p);
         p.buckling.transverse_load = 1;
         // Moves the load to the bottom flange, which changes the word in the load line from
         // "Obergurt" to "Untergurt".
         p.load_flange = 1;
         p.F_GZG = 80000.0;
         p.s_s = 50.0;
         p.a_R = 1500.0;
       },
       {HEAD, "Methode der reduzierten Spannungen", "Nachweis im Trägerfeld, keine Auflagersteife", FORMULAS,
        "Querlastbeulen: Einzellast am Untergurt F╬\\z,Ed╬r = 80.00 kN",
        "starre Lasteinleitungslänge s╬\\s╬r = 50.0 mm", "Abstand zweier Einzellasten a╬\\R╬r = 150.0 cm"}},
      // One bound decides whether a second load is there, as in the check
      // and the window (Is_Transverse_Load_Pair): a_R above 0.001 mm, the
      // distance written as entered.  Once the echo named a_R only above
      // 0.1 mm, while the check verified two loads from 0.001 mm on.
      {"two loads 0.05 mm apart: a pair, its distance as entered",
       [](Position_Record& p) {
         Reduced_Stress(p);
         p.buckling.transverse_load = 1;
         p.F_GZG = 80000.0;
         p.s_s = 50.0;
         // Converted to cm this is 0.005. The single decimal used for 150.0 cm would show it as
         // 0.0, so small distances need more places.
         p.a_R = 0.05;
       },
       {HEAD, "Methode der reduzierten Spannungen", "Nachweis im Trägerfeld, keine Auflagersteife", FORMULAS,
        "Querlastbeulen: Einzellast am Obergurt F╬\\z,Ed╬r = 80.00 kN",
        "starre Lasteinleitungslänge s╬\\s╬r = 50.0 mm", "Abstand zweier Einzellasten a╬\\R╬r = 0.005 cm"}},
      {"a_R of 0.001 mm: one load",
       [](Position_Record& p) {
         Reduced_Stress(p);
         p.buckling.transverse_load = 1;
         p.F_GZG = 80000.0;
         p.s_s = 50.0;
         // Exactly on the bound, which does not count as above it, so the distance line is
         // missing.
         p.a_R = 0.001;
       },
       {HEAD, "Methode der reduzierten Spannungen", "Nachweis im Trägerfeld, keine Auflagersteife", FORMULAS,
        "Querlastbeulen: Einzellast am Obergurt F╬\\z,Ed╬r = 80.00 kN",
        "starre Lasteinleitungslänge s╬\\s╬r = 50.0 mm"}},
      {"stress combinations of a single panel: no transverse load lines",
       [](Position_Record& p) {
         Reduced_Stress(p);
         p.direct_stress_input = 1;
         p.buckling.stress_combinations = 1;
         // The load is switched on, yet with directly entered stresses and stress combinations
         // none of its lines may be printed.
         p.buckling.transverse_load = 1;
       },
       {HEAD, "Methode der reduzierten Spannungen", "Nachweis im Trägerfeld, keine Auflagersteife", FORMULAS}},
  };
}

TEST(Buckling_Parameters, Lines_Byte_By_Byte) {
  for (const Parameter_Case& c : Cases()) {
    SCOPED_TRACE(c.source);
    Position_Record position;
    Init_Test_Position(&position);
    // Set before the case's own changes, so a case could still choose another length.
    position.a = 4000.0;
    c.set(position);
    std::string expected;
    // Adds the leading blank and the line end around the converted text. The whole output is
    // compared as one string, so an extra, missing or reordered line fails too.
    for (const std::string& line : c.lines) expected += " " + Cp(line) + "\n";
    EXPECT_EQ(List_Text_Of([&](std::FILE* list) { Print_Buckling_Parameters(&position, list); }), expected);
  }
}

TEST(Buckling_Parameters, Nothing_For_Other_Editions_Or_Without_A_List) {
  Position_Record position;
  Init_Test_Position(&position);
  position.plate_buckling = 0;
  position.fatigue = 1;
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { Print_Buckling_Parameters(&position, list); }), "");
  // Switched back on so that the missing list is the only reason left to print nothing. The call
  // has no expectation of its own; it passes by returning without a crash.
  position.plate_buckling = 1;
  Print_Buckling_Parameters(&position, nullptr);
}

}  // namespace
