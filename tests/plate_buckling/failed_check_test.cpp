// The check that fails a combination, named with its plate as the final
// result and the pages name it (plate_buckling/failed_check.h): every kind
// of check of both methods that can fail a girder, each beside its mirror
// (the girder turned over, its moment reversed), and every precondition
// that is not met.  Once a failed verdict named no check: the box flange's
// run ended "max U = 1.009 > 1 nicht ok" with its failing M-N interaction
// pages before, and the class-4 T's "max U = 2.000" eight lines below its
// web's edge.
//
// The utilisations that the rows need to fail or pass were checked by hand
// where the tests named beside them say so: the box flange of issue 132's
// layout 1 (two flats 120 × 12 on the top flange, N -3000 kN, M_y 3000
// kNm, V_z 300 kN, A_eff from compression and W_eff from bending apart)
// 1.0094 (two_compression_stiffeners_test.cpp); the class-4 T 1.9997 at its
// web's tip and the class-1 T 1.559 at its tension tip
// (reduced_stress_points_test.cpp); the sample I (web 1000 × 6, flanges
// 280 × 16, S235) in tension under N +4000 kN, sigma = 4000000/14960 =
// 267.4 N/mm² > f_y/gamma_M1 = 213.6 (U = 1.252).  The others stand well
// beyond 1 or well within it, as their rows say.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "annex_scope.h"
#include "buckling_lk_fixtures.h"
#include "buckling_test_sections.h"
#include "cross_sections/cross_section_check.h"
#include "output/utilisation.h"
#include "plate_buckling/plate_buckling_lk.h"
#include "position/buckling_block.h"
#include "support/code_page_text.h"

using namespace buckling_test;

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A trapezoid stiffener h 150 with 3 mm plates, 100 wide at its back and
// 250 at the plate: its plates' c/t near 50 are beyond the class-3 limit
// 42 ε (S235), so that its local buckling is not excluded.
Cross_Section Slender_Trapezoid() {
  Cross_Section t;
  Init_Cross_Section(&t);
  t.kind = PROFILE_TRAPEZOID;
  t.h = 150;
  t.t_w = 3;
  t.b_fo = 100;
  t.t_fo = 3;
  t.b_fu = 250;
  Check_Cross_Section(&t, nullptr, 0, "");
  return t;
}

// A transverse stiffener that misses its edge support (9.3.3(3)), the flat
// 40 × 5 of the sample (I_sl = 11.96 cm⁴ < 16.20 cm⁴: stiffened_girder_runs_test.cpp).
Cross_Section Short_Flat() {
  Cross_Section flat = Flat_Stiffener(40, 5);
  return flat;
}

struct Row {
  const char* source;
  Cross_Section girder;
  int method;
  double N, V_z, M_y;     // kN, kNm: the combination (turned with the girder for the mirror)
  double F = 0.0;         // kN: a single transverse load on the top flange (s_s 50 mm)
  const char* check = "";         // the failed check the run names ("" for a pass)
  const char* mirrored = "";      // the same for the girder turned over
  const char* precondition = "";  // the precondition not met ("" none)
  int layout = -1;                // LAYOUT_* of the stiffeners
  Cross_Section stiffener{};
  int count = 0;
  double first = 0.0, spacing = 0.0;  // from the plate's edge (web: below the flange), mm
  int separate = 0;                   // A_eff from compression, W_eff from bending
  double radius = 0.0;                // of a curved compression flange, mm
  bool transverse = false;            // the short flat as transverse stiffener
  int class_4_only = 0;
  double a_R = 0.0;                   // a pair of loads, mm
};

// The layout turned with the girder: the web's stiffeners read from the
// other flange, a flange's stiffeners on the other flange.
int Mirrored_Layout(int layout) {
  if (layout == LAYOUT_TOP_FLANGE) return LAYOUT_BOTTOM_FLANGE;
  if (layout == LAYOUT_BOTTOM_FLANGE) return LAYOUT_TOP_FLANGE;
  return layout;
}

Verified Run_Row(const Row& row, bool turned, int depth) {
  const Web_Width_Mode_Scope mode(0);
  auto p = Buckling_Position(row.girder, row.method);
  p->a = 2500;
  p->forces_at_unstiffened_centroid = 1;
  p->buckling.separate_effective_properties = row.separate;
  p->buckling.flange_radius = row.radius;
  p->buckling.class4_only = row.class_4_only;
  if (row.count > 0) {
    p->longitudinal_stiffeners = 1;
    const bool web = row.layout == LAYOUT_WEB;
    Stiffener_Layout& l = p->layouts[turned ? Mirrored_Layout(row.layout) : row.layout];
    l.count = row.count;
    l.section = row.stiffener;
    const double h_w = row.girder.h - row.girder.t_fo - row.girder.t_fu;
    const double last = row.first + (row.count - 1) * row.spacing;
    // From the girder's top for the web, from the web's outer face for a
    // flange; the web's stiffeners of the turned girder read from below.
    l.d_st0 = web ? row.girder.t_fo + (turned ? h_w - last : row.first) : row.girder.t_w + row.first;
    l.d_st = row.spacing;
  }
  if (row.transverse) {
    p->transverse_stiffeners = 1;
    p->transverse_stiffener = Short_Flat();
  }
  if (row.F > 0.0) {
    p->buckling.transverse_load = 1;
    p->F_GZG = row.F * 1e3;
    p->s_s = 50;
    p->a_R = row.a_R;
    p->load_flange = turned ? LOAD_FLANGE_BOTTOM : LOAD_FLANGE_TOP;
  }
  Verified v = Verify(p.get(), Forces(row.N, row.V_z, row.M_y, turned ? BOTTOM : TOP), depth);
  v.list += "\n";  // the named texts follow
  v.list += "check:" + p->buckling.failed_check + "\npoint:" + p->buckling.failed_point +
            "\nprecondition:" + p->buckling.failed_precondition + "\n";
  return v;
}

}  // namespace

TEST(FailedCheck, EveryFailingCheckOfBothMethodsIsNamedWithItsPlate) {
  const Annex_Scope annex(1);
  const Cross_Section I = Welded_Girder(PROFILE_I, 1000, 6, 280, 16, 0);
  const Cross_Section box = Welded_Girder(PROFILE_BOX, 968, 10, 1200, 16, 0);
  // Slender flange outstands (c/t 240/8 = 30) on a stocky web (400/20).
  const Cross_Section outstands = Welded_Girder(PROFILE_I, 400, 20, 500, 8, 0);
  const Cross_Section class_1_I = Welded_Girder(PROFILE_I, 400, 12, 200, 20, 0);
  const int EA = BUCKLING_METHOD_EFFECTIVE_AREA, RS = BUCKLING_METHOD_REDUCED_STRESS;
  const Row rows[] = {
      // Effective widths: each partial utilisation.
      {"EA: plate buckling, the compressed flange's fibre", I, EA, 0, 0, 1200, 0, "Plattenbeulen Flansch oben",
       "Plattenbeulen Flansch unten"},
      {"EA: the box flange's M-N interaction", box, EA, -3000, 300, 3000, 0,
       "Plattenbeulen (M-N-Interaktion) Flansch oben", "Plattenbeulen (M-N-Interaktion) Flansch unten", "",
       LAYOUT_TOP_FLANGE, Flat_Stiffener(120, 12), 2, 280 + 6, 600, 1},
      {"EA: shear buckling (U_v = 500/424.7 = 1.18)", I, EA, 0, 500, 0, 0, "Schubbeulen Steg", "Schubbeulen Steg"},
      {"EA: shear with bending (7.1)", I, EA, 0, 420, 1100, 0, "Interaktion Platte/Schub Steg",
       "Interaktion Platte/Schub Steg"},
      {"EA: transverse load", I, EA, 0, 0, 0, 400, "Querlastbeulen Steg", "Querlastbeulen Steg"},
      {"EA: transverse load with bending (7.2)", I, EA, 0, 0, 1000, 135, "Interaktion Querlast/Biegung Steg",
       "Interaktion Querlast/Biegung Steg"},
      {"EA: transverse load with shear (7.2)", I, EA, 0, 350, 0, 200, "Interaktion Schub/Querlast Steg",
       "Interaktion Schub/Querlast Steg"},
      {"EA: a pass names nothing", I, EA, 0, 100, 500, 0},
      // Effective widths: the preconditions.
      {"EA: flange-induced buckling of a curved flange (r 1000 mm)", I, EA, 0, 0, 300, 0, "", "",
       "flanschinduziertes Stegbeulen Steg", -1, {}, 0, 0, 0, 0, 1000},
      {"EA: torsional buckling of a flat 150 × 8 (I_T/I_p 0.16 % < 0.59 %)", I, EA, 0, 0, 600, 0, "", "",
       "Drillknicken der Längssteifen Steg", LAYOUT_WEB, Flat_Stiffener(150, 8), 1, 200},
      {"EA: local buckling of a slender trapezoid", box, EA, -3000, 300, 3000, 0, "", "",
       "lokales Beulen der Längssteifen Flansch oben", LAYOUT_TOP_FLANGE, Slender_Trapezoid(), 2, 300, 600},
      {"EA: the transverse stiffener", I, EA, -1500, 180, 0, 0, "", "", "Quersteife", -1, {}, 0, 0, 0, 0, 0, true},
      // Reduced stresses: each point of each plate.
      {"RS: the web's compressed edge", I, RS, 0, 0, 1200, 0, "Nachweis (10.5) Steg, Rand o",
       "Nachweis (10.5) Steg, Rand u"},
      {"RS: the class-4 T's web at its tension tip", Welded_Tee(1000, 8, 400, 15, 2), RS, -1000, 300, 1500, 0,
       "Nachweis (10.5) Steg, Rand u", ""},
      {"RS: the class-1 T's stress check at its tension tip", Welded_Tee(516, 6, 280, 16, 0), RS, 0, 0, 150, 0,
       "Spannungsnachweis Steg, Rand u", ""},
      {"RS: a flange outstand (N; the moment turns it over)", outstands, RS, -1900, 0, 30, 0,
       "Nachweis (10.5) Flansch oben", "Nachweis (10.5) Flansch unten"},
      {"RS: the sub-panel next to the compressed flange", I, RS, -1400, 0, 300, 0,
       "Nachweis (10.5) Steg, Einzelfeld 1", "Nachweis (10.5) Steg, Einzelfeld 2", "", LAYOUT_WEB,
       Flat_Stiffener(100, 10), 1, 500},
      {"RS: the stiffened box flange as a whole", box, RS, -3000, 300, 3000, 0,
       "Nachweis (10.5) Flansch oben, Gesamtfeld, Rand o", "Nachweis (10.5) Flansch unten, Gesamtfeld, Rand o", "",
       LAYOUT_TOP_FLANGE, Flat_Stiffener(120, 12), 2, 280 + 6, 600},
      {"RS: the unstiffened box flange", box, RS, -3000, 300, 3000, 0, "Nachweis (10.5) Flansch oben, Rand o",
       "Nachweis (10.5) Flansch unten, Rand o"},
      {"RS: tension beyond yield (N +4000 kN: 1.252)", I, RS, 4000, 0, 0, 0, "Nachweis (10.5) Flansch oben",
       "Nachweis (10.5) Flansch oben"},
      // Both edges of the doubly symmetric girder equal: the top one named.
      {"RS: the gross section of class 1 under the option class 4 only", class_1_I, RS, 0, 0, 500, 0,
       "Spannungsnachweis Querschnitt, Rand o", "Spannungsnachweis Querschnitt, Rand o", "", -1, {}, 0, 0, 0, 0, 0,
       false, 1},
      {"RS: the pair of loads 100 mm apart (2 F over a_R governs)", I, RS, 0, 0, 0, 150,
       "Nachweis (10.5) Steg, Rand o (Doppellast)", "Nachweis (10.5) Steg, Rand u (Doppellast)", "", -1, {}, 0, 0, 0,
       0, 0, false, 0, 100},
      {"RS: a pass names nothing", I, RS, 0, 100, 500, 0},
      // Reduced stresses: the preconditions.
      {"RS: flange-induced buckling of a curved flange (r 1000 mm)", I, RS, 0, 0, 300, 0, "", "",
       "flanschinduziertes Stegbeulen Steg", -1, {}, 0, 0, 0, 0, 1000},
      {"RS: torsional buckling of a flat 150 × 8", I, RS, 0, 0, 600, 0, "", "", "Drillknicken der Längssteifen Steg",
       LAYOUT_WEB, Flat_Stiffener(150, 8), 1, 200},
      {"RS: the minimum stiffness of a flat 40 × 5 in shear", I, RS, 0, 300, 0, 0, "", "",
       "Mindeststeifigkeit der Längssteifen Steg", LAYOUT_WEB, Flat_Stiffener(40, 5), 1, 400},
      {"RS: local buckling of a slender trapezoid", box, RS, -3000, 300, 3000, 0, "", "",
       "lokales Beulen der Längssteifen Flansch oben", LAYOUT_TOP_FLANGE, Slender_Trapezoid(), 2, 300, 600},
      {"RS: the transverse stiffener (N -700 kN: the web passes)", I, RS, -700, 180, 0, 0, "", "", "Quersteife", -1,
       {}, 0, 0, 0, 0, 0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    for (const bool turned : {false, true}) {
      // A T stands on its web: it is not turned over.
      if (turned && row.girder.kind == PROFILE_T) continue;
      SCOPED_TRACE(turned ? "turned over" : "as it stands");
      const std::string check = Cp(turned ? row.mirrored : row.check);
      std::string precondition = Cp(row.precondition);
      // The flange's stiffeners of the turned box stand on its bottom flange.
      if (turned && row.layout == LAYOUT_TOP_FLANGE && !precondition.empty())
        precondition.replace(precondition.find("Flansch oben"), 12, "Flansch unten");
      for (const int depth : {0, 1}) {
        SCOPED_TRACE(depth);
        const Verified v = Run_Row(row, turned, depth);
        ASSERT_EQ(v.failed, 0) << v.list;
        EXPECT_EQ(Utilisation_Exceeds_One(v.record.U), !check.empty()) << v.record.U;
        EXPECT_TRUE(Has(v.list, "check:" + check + "\n")) << v.list;
        EXPECT_TRUE(Has(v.list, "precondition:" + precondition + "\n")) << v.list;
        EXPECT_EQ(v.record.not_met != 0, !precondition.empty());
        if (check.empty()) {
          EXPECT_TRUE(Has(v.list, "point:\n")) << v.list;
          continue;
        }
        // The point with the longitudinal stress where one acts and U, and
        // the same line beside the method's verdict.
        const std::size_t at = v.list.find("point:" + check);
        ASSERT_NE(at, std::string::npos) << v.list;
        const std::size_t end = v.list.find('\n', at);
        const std::string point = v.list.substr(at + 6, end - at - 6);
        EXPECT_TRUE(Has(point, ",  U = ")) << point;
        if (depth == 1) {
          EXPECT_TRUE(Has(v.list, " " + point + "  ")) << v.list;
        }
      }
    }
  }
}

// Each block of the reduced stresses names its plate, the flange outstands'
// too: the class-4 T's first block, its flange (sigma_Ed = 358.0 N/mm²),
// once stood at print depth 1 without the name the web's block has.
TEST(FailedCheck, EachBlockOfTheReducedStressesNamesItsPlate) {
  const Annex_Scope annex(1);
  for (const int depth : {1, 2}) {
    SCOPED_TRACE(depth);
    auto p = Buckling_Position(Welded_Tee(1000, 8, 400, 15, 2), BUCKLING_METHOD_REDUCED_STRESS);
    p->a = 4000;
    const Verified v = Verify(p.get(), Forces(-1000, 300, 1500), depth);
    // The flange's block, its stress 358.0 N/mm² in its first line, then
    // the web's.
    const std::size_t reduced = v.list.find("Reduzierte Spannungen");
    const std::size_t flange = v.list.find(" Flansch oben:\n", reduced);
    const std::size_t web = v.list.find(" Steg:\n", reduced);
    ASSERT_NE(reduced, std::string::npos) << v.list;
    ASSERT_NE(flange, std::string::npos) << v.list;
    ASSERT_NE(web, std::string::npos) << v.list;
    // Nothing of the flange's verification stands before its name.
    const std::string before = v.list.substr(reduced, flange - reduced);
    EXPECT_FALSE(Has(before, "Grenzbeulspannung")) << v.list;
    EXPECT_FALSE(Has(before, "Nachweis")) << v.list;
    const std::size_t stress = v.list.find(Cp("σ╬\\Ed╬r = 358.0 N/mm²"), flange);
    EXPECT_LT(stress, web) << v.list;
  }
}
