// Longitudinal stiffeners that touch: two flats welded back to back, the
// feet of two closed stiffeners side by side.  The sub-panel between them
// has no width: it is a plate that does not buckle (rho 1, no area where it
// has none; in the reduced stress method its alpha_cr unbounded), nothing is
// divided by its width, each stiffener alone beside a touching one keeps
// its A.2.2 case, and U runs on continuously from touching to apart.  What
// cannot be formed, stiffeners that overlap, is refused by name before the
// run, whichever web width mode the run before left.
//
// The named box (kind 16: h 1000, webs 968 × 10, flanges 1200 × 16, S235,
// a 2500, gamma_M1 1.1, the forces at h/2 carried over to the stiffened
// section's centroid, "A_eff allein aus Druck-, W_eff allein aus
// Biegebeanspruchung"), two flats 120 × 12 under the top flange, the first
// 400 mm from the flange's edge (390 from the web's inner face), N -3000 kN,
// M_y 3000 kNm: the flange uniformly compressed.  Its sigma_cr,p at
// touching (spacing 12.0) by hand, EN 1993-1-5 A.2.1 Figure A.1 and A.2.2
// (a flat takes no width of the plate in its strip; t 16, E 210000, nu 0.3):
//   flat 1 alone: clear widths 390 (to the web) and 12 (to flat 2, its rigid
//     support), strip (390 + 12)/2 = 201: A_sl 46.56 cm², I_sl 639.6 cm⁴,
//     a_c 415.9 < a: sigma_cr = 1.05 E (I_sl t³ (b_1 + b_2))^(1/2)/(A_sl b_1
//     b_2) = 32839.1 N/mm²;
//   flat 2 alone: 12 and 778, strip 395: A_sl 77.60 cm², I_sl 728.6 cm⁴,
//     a_c 512.5: 14778.1 N/mm² -- finite, very large, never governing;
//   both lumped at the resultant y = (46.56·390 + 77.60·402)/124.16 =
//     397.50 mm: A_sl 124.16 cm², I_sl 1368.2 cm⁴, b_1 397.50, b_2 782.50,
//     a_c 3132.4 > a: pi² E I_sl/(A_sl a²) + E t³ (b_1 + b_2) a²/(4 pi² (1 -
//     nu²) A_sl b_1² b_2²) = 512.4 N/mm² (governs).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "annex_scope.h"
#include "buckling_lk_fixtures.h"
#include "buckling_test_sections.h"
#include "cross_sections/web_geometry.h"
#include "output/list_capture.h"
#include "output/verdict_markers.h"
#include "plate_buckling/plbeul.h"
#include "plate_buckling/plbeul_client.h"
#include "plate_buckling/reduced_stresses.h"
#include "plate_buckling/shear_buckling.h"
#include "platform/cp850_text.h"
#include "position/buckling_block.h"
#include "support/list_line_scan.h"

using namespace buckling_test;

namespace {

// U of two spacings 0.005 mm apart: the same girder within a few units of
// the fourth figure; a jump where the stiffeners touch or part is a fault.
constexpr double NEIGHBOUR_U = 0.01;
// A girder and its turned image: the same U.  The thin-walled model of two
// trapezoids whose feet stand less than a web's thickness apart has outline
// corners that differ between the two (0.1 % of A_eff): a unit of the third
// figure.
constexpr double MIRROR_U = 0.002;
// Half a unit of the last printed digit of sigma_cr,p plus the hand
// rounding of A_sl and I_sl.
constexpr double PRINTED_SIGMA = 0.15;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The value v of the first "= v N/mm²" after the heading of a case of the
// plate's sigma_cr,p ("Steife 2 allein:"); NaN when there is none.
double Case_Sigma_Cr(const std::string& list, const std::string& heading) {
  const std::size_t at = list.find(heading);
  if (at == std::string::npos) return std::nan("");
  const std::size_t unit = list.find(" N/mm²"_cp, at);
  if (unit == std::string::npos) return std::nan("");
  const std::size_t equals = list.rfind("= ", unit);
  if (equals == std::string::npos || equals < at) return std::nan("");
  return std::atof(list.c_str() + equals + 2);
}

// What one run of a girder must show: computed, a U of itself, no number
// that is none, no failed calculation.
void Expect_Computed(const Verified& v) {
  EXPECT_EQ(v.failed, 0) << v.list;
  EXPECT_TRUE(std::isfinite(v.record.U) && v.record.U >= 0.0) << v.record.U;
  const std::vector<std::string> none = test_support::Non_Finite_Lines(v.list);
  EXPECT_TRUE(none.empty()) << (none.empty() ? "" : none.front());
  EXPECT_FALSE(Has(v.list, "Fehler bei der Berechnung")) << v.list;
}

// What a refused layout must show: not computed, the reason by name.
void Expect_Overlap_Refused(const Verified& v) {
  EXPECT_EQ(v.failed, 1) << v.list;
  EXPECT_TRUE(Has(v.list, "Steifen überlappen sich"_cp)) << v.list;
}

// The plates the stiffeners stand on.
enum class Plate { box_flange, web };

// A girder with two stiffeners under load, or its image turned over.
struct Girder_Case {
  Plate plate = Plate::box_flange;
  Cross_Section stiffener;
  int method = BUCKLING_METHOD_EFFECTIVE_AREA;
  double M_y = 0.0;  // kNm, of the girder as built
  int source = CRITICAL_STRESS_FORMULAS;
  int combined = 0;  // the eigenvalue tool under combined loading
};

// The box's top flange (turned: its bottom flange) with the two stiffeners,
// the first 400 mm from the flange's edge, N -3000 kN, V_z 300 kN; or the
// web 1500 × 10 of girder G1 (flanges 400 × 25, S355) with the first 300 mm
// below the top flange (turned: above the bottom flange), N -500 kN, V_z
// 600 kN.  The spacing s between the two centre lines.
Verified Verify_Two(const Girder_Case& c, double s, bool turned, int depth = 2) {
  const bool box = c.plate == Plate::box_flange;
  auto p = Buckling_Position(box ? Welded_Girder(PROFILE_BOX, 968, 10, 1200, 16, 0) : Girder_G1(), c.method);
  p->a = 2500.0;
  p->longitudinal_stiffeners = 1;
  p->buckling.coefficient_source = c.source;
  p->buckling.combined_loading = c.combined;
  const int flange = turned ? BOTTOM : TOP;
  Stiffener_Layout* layout = &p->layouts[LAYOUT_WEB];
  if (box) {
    p->forces_at_unstiffened_centroid = 1;
    p->buckling.separate_effective_properties = 1;
    layout = &p->layouts[turned ? LAYOUT_BOTTOM_FLANGE : LAYOUT_TOP_FLANGE];
    layout->d_st0 = 400.0;  // from the flange's edge, the web's outer face
  } else {
    layout->d_st0 = 25.0 + (turned ? 1500.0 - 300.0 - s : 300.0);  // from the girder's top
  }
  layout->count = 2;
  layout->section = c.stiffener;
  layout->d_st = s;
  return Verify(p.get(), Forces(box ? -3000.0 : -500.0, box ? 300.0 : 600.0, c.M_y, flange), depth);
}

// The named box's two flats 120 × 12 under M_y 3000 kNm.
Girder_Case Named_Box_Flats() {
  Girder_Case c;
  c.stiffener = Flat_Stiffener(120.0, 12.0);
  c.M_y = 3000.0;
  return c;
}

const char* Method_Name(int method) {
  return method == BUCKLING_METHOD_EFFECTIVE_AREA ? "effective widths" : "reduced stresses";
}

// The width a stiffener takes on its plate, which the spacing is held
// against: web width mode 1.
double Width_On_Plate(const Cross_Section& stiffener, double t) {
  const Web_Width_Mode_Scope mode(1);
  return Get_Web_Spacing(&stiffener, t);
}

struct Stiffener_Kind {
  const char* name;
  Cross_Section section;
  double box_w, web_w;  // its width on the 16 mm flange and on the 10 mm web, by hand
};

// The five kinds.  Their width on the plate: a flat's, an angle's and a T's
// web thickness; a U's outer width h; a trapezoid's web spacing at the
// plate's centre line b_fu + t tan(alpha) - t_w/cos(alpha), tan(alpha) =
// (250 - 100)/2/150 = 0.5: 250 + 8 - 6.708 = 251.292 (flange), 250 + 5 -
// 6.708 = 248.292 (web).
const Stiffener_Kind KINDS[] = {
    {"flat 120 × 12", Flat_Stiffener(120, 12), 12.0, 12.0},
    {"angle 120 × 10, leg 60 × 10", Checked_Stiffener(PROFILE_ANGLE, 120, 10, 60, 10), 10.0, 10.0},
    {"T 120 × 10, flange 80 × 10", Checked_Stiffener(PROFILE_T, 120, 10, 80, 10), 10.0, 10.0},
    {"trapezoid, foot 250", Trapezoid_Stiffener(), 251.292, 248.292},
    {"U 200", U_Stiffener_200(), 200.0, 200.0},
};

// Walks every kind on the plate by both methods under M_y through 0 to its
// other sign: overlapping by 0.001 mm refused by name; touching, 0.001 and
// 2 mm apart computed, each within NEIGHBOUR_U of the girder 0.005 mm wider
// spaced, touching beside its turned image.
void Walk_Plate(Plate plate, const double (&moments)[3]) {
  for (const Stiffener_Kind& kind : KINDS) {
    SCOPED_TRACE(kind.name);
    const double t = plate == Plate::box_flange ? 16.0 : 10.0;
    const double w = Width_On_Plate(kind.section, t);
    EXPECT_NEAR(w, plate == Plate::box_flange ? kind.box_w : kind.web_w, 0.001);
    for (int method : {BUCKLING_METHOD_EFFECTIVE_AREA, BUCKLING_METHOD_REDUCED_STRESS}) {
      SCOPED_TRACE(Method_Name(method));
      for (double M_y : moments) {
        SCOPED_TRACE(testing::Message() << "M_y " << M_y << " kNm");
        Girder_Case c;
        c.plate = plate;
        c.stiffener = kind.section;
        c.method = method;
        c.M_y = M_y;
        Expect_Overlap_Refused(Verify_Two(c, w - 0.001, false));
        for (double apart : {0.0, 0.001, 2.0}) {
          SCOPED_TRACE(testing::Message() << apart << " mm apart");
          const Verified v = Verify_Two(c, w + apart, false);
          const Verified wider = Verify_Two(c, w + apart + 0.005, false);
          Expect_Computed(v);
          Expect_Computed(wider);
          EXPECT_NEAR(v.record.U, wider.record.U, NEIGHBOUR_U);
          // An angle's leg turns with the girder: its turned web is another
          // girder (the leg towards the other flange), no image.
          if (apart > 0.0 || (plate == Plate::web && kind.section.kind == PROFILE_ANGLE)) continue;
          const Verified image = Verify_Two(c, w, true);
          Expect_Computed(image);
          EXPECT_NEAR(image.record.U, v.record.U, MIRROR_U);
        }
      }
    }
  }
}

}  // namespace

// The named box: 11.999 mm refused by name, 12.0 (the flats' faces
// touching), 12.001 and 12.002 computed in both methods, the girder turned
// over the same; the touching U within 0.01 of the one 0.005 mm further
// apart; the sub-panel between them printed with its width 0 and no
// effective width; its sigma_cr,p cases as by hand (head comment).
TEST(TouchingStiffeners, TheBoxWithTwoFlatsComputesFromTouchingOnAndRefusesTheirOverlap) {
  const Annex_Scope annex(0, 1.2);
  Girder_Case c = Named_Box_Flats();
  for (int method : {BUCKLING_METHOD_EFFECTIVE_AREA, BUCKLING_METHOD_REDUCED_STRESS}) {
    SCOPED_TRACE(Method_Name(method));
    c.method = method;
    for (bool turned : {false, true}) {
      SCOPED_TRACE(turned ? "turned over" : "as built");
      Expect_Overlap_Refused(Verify_Two(c, 11.999, turned));
      const Verified touching = Verify_Two(c, 12.0, turned);
      Expect_Computed(touching);
      for (double s : {12.0, 12.001, 12.002}) {
        SCOPED_TRACE(testing::Message() << "spacing " << s);
        const Verified v = Verify_Two(c, s, turned);
        const Verified wider = Verify_Two(c, s + 0.005, turned);
        Expect_Computed(v);
        EXPECT_NEAR(v.record.U, wider.record.U, NEIGHBOUR_U);
        EXPECT_NEAR(v.record.U, touching.record.U, NEIGHBOUR_U);
      }
      EXPECT_NEAR(Case_Sigma_Cr(touching.list, "Steife 1 allein:"), 32839.1, PRINTED_SIGMA) << touching.list;
      EXPECT_NEAR(Case_Sigma_Cr(touching.list, "Steife 2 allein:"), 14778.1, PRINTED_SIGMA) << touching.list;
      EXPECT_TRUE(Has(touching.list, "maßgebend: min σ╬\\cr,p╬r = 512.4 N/mm² (beide Steifen gemeinsam)"_cp))
          << touching.list;
      if (method == BUCKLING_METHOD_EFFECTIVE_AREA) {
        // Einzelfeld 2 between the flats: no width, no reduction, no area.
        EXPECT_TRUE(Has(touching.list, "Beulfeld:  b = 0.0 mm"_cp)) << touching.list;
        EXPECT_TRUE(Has(touching.list, "wirksame Breite b╬\\c,eff╬r = b = 0.0 mm"_cp)) << touching.list;
      }
    }
  }
}

// Flats, angles, T, trapezoids and U on the box's compressed flange:
// compressed more than N alone (M_y 3000), by N alone (M_y 0) and in
// tension (M_y -3000 kNm).
TEST(TouchingStiffeners, EveryKindOnTheBoxFlangeFromOverlappingThroughTouchingToTwoMillimetresApart) {
  const Annex_Scope annex(0, 1.2);
  Walk_Plate(Plate::box_flange, {3000.0, 0.0, -3000.0});
}

// The same on the web of girder G1, the pair in the compression zone under
// M_y 4000, uniformly compressed under N alone and in the tension zone under
// M_y -4000 kNm.
TEST(TouchingStiffeners, EveryKindOnTheWebFromOverlappingThroughTouchingToTwoMillimetresApart) {
  const Annex_Scope annex(0, 1.2);
  Walk_Plate(Plate::web, {4000.0, 0.0, -4000.0});
}

// A run of the reduced stress method leaves web width mode 0 (a flat of no
// width on its plate) behind for the next: that run still refuses flats 12
// mm thick 5 and 11.999 mm apart, by either method, and computes them
// touching.
TEST(TouchingStiffeners, OverlappingIsRefusedWhateverModeTheRunBeforeLeft) {
  const Annex_Scope annex(0, 1.2);
  Girder_Case c = Named_Box_Flats();
  for (int method : {BUCKLING_METHOD_EFFECTIVE_AREA, BUCKLING_METHOD_REDUCED_STRESS}) {
    SCOPED_TRACE(Method_Name(method));
    c.method = method;
    for (double s : {5.0, 11.999, 12.0}) {
      SCOPED_TRACE(testing::Message() << "spacing " << s);
      const Web_Width_Mode_Scope left_before(0);
      const Verified v = Verify_Two(c, s, false);
      if (s < 12.0)
        Expect_Overlap_Refused(v);
      else
        Expect_Computed(v);
    }
  }
}

namespace {

// The yield check of a plate that does not buckle (rho_x = rho_z = 1, chi_w
// = eta, V = 1; EN 1993-1-5 (10.5)) at its more loaded point: sigma_x,
// sigma_z at the loaded edge o and tau, f_y 355, gamma_M1 1.1, eta 1.2.
double Unbuckled_U(double sigma_x, double sigma_z, double tau) {
  const double sigma_Rd = 355.0 / 1.1;
  const double tau_Rd = 1.2 * 355.0 / (std::sqrt(3.0) * 1.1);
  const double x = sigma_x / sigma_Rd, z = sigma_z / sigma_Rd, q = tau / tau_Rd;
  const double at_o = x * x + z * z - x * z + q * q;
  const double at_u = x * x + q * q;
  return std::sqrt(std::max(at_o, at_u));
}

}  // namespace

// A panel of no width (the sub-panel between stiffeners that touch) or of a
// width up to a few millimetres does not buckle: alpha_cr unbounded or so
// large that lambda_p is far below every limit, every reduction that of
// lambda 0 (rho_x, rho_z and chi_c 1, chi_w eta).  U is the yield check of
// its stresses (hand, Unbuckled_U), the same from 0 to 20 mm; the panel of no
// width prints its alpha_cr unbounded and no number that is none.  A
// panel of 1500 mm whose given alpha_cr is 1e8 is no other.
TEST(TouchingStiffeners, APlateOfNoOrTinyWidthDoesNotBuckle) {
  const Annex_Scope annex(0, 1.2);
  struct Load {
    const char* source;
    double sigma, sigma_z, tau;
  } loads[] = {
      {"sigma 150", 150.0, 0.0, 0.0},
      {"sigma 150, tau 60", 150.0, 0.0, 60.0},
      {"sigma 150, sigma_z 50 at the edge o, tau 60", 150.0, 50.0, 60.0},
      {"tau 60 alone", 0.0, 0.0, 60.0},
  };
  for (const Load& load : loads) {
    SCOPED_TRACE(load.source);
    const double hand = Unbuckled_U(load.sigma, load.sigma_z, load.tau);
    for (double b : {0.0, 0.0005, 0.001, 0.002, 0.5, 1.0, 20.0, 1500.0}) {
      SCOPED_TRACE(testing::Message() << "b " << b << " mm");
      for (int column_like : {0, 1}) {
        Plate_Record plate = Steel_Plate(10.0, b, 3000.0, 355.0);
        Reduced_Stress_Panel panel;
        panel.plate = &plate;
        panel.internal = 1;
        panel.column_like = column_like;
        panel.sigma_2 = panel.sigma_1 = load.sigma;
        panel.tau = load.tau;
        panel.sigma_z = load.sigma_z;
        panel.l_eff = 100.0;
        panel.load_side = 0;
        panel.gamma_M0 = 1.0;
        panel.gamma_M1 = 1.1;
        panel.bearing_stiffener = END_POST_RIGID;
        if (b > 1000.0) {  // the wide panel with its alpha_cr given
          panel.source = COEFFICIENTS_GIVEN;
          panel.alpha_cr = 1e8;
        }
        output_test::List_Capture list;
        Verdict_Failure_Flag = 0;
        const double U = Verify_Reduced_Stresses(&panel, list.get(), 2);
        const std::string text = list.text();
        EXPECT_NEAR(U, hand, 0.0005) << text;
        EXPECT_TRUE(test_support::Non_Finite_Lines(text).empty()) << text;
        EXPECT_EQ(Verdict_Failure_Flag, 0) << text;
        EXPECT_EQ(Has(text, "unbegrenzt"), b <= 0.001) << text;
      }
    }
  }
}

namespace {

// The narrowest plate the eigenvalue tool was asked for (cm), with a fixed
// factor 5 as its answer.
double Narrowest_Tool_Plate = 0.0;

int Answering_Solver(const Plbeul_Plate* plate, Plbeul_Load_Case_List*, const Plbeul_Control* control,
                     Plbeul_Result* result) {
  Narrowest_Tool_Plate = std::min(Narrowest_Tool_Plate, plate->width_b);
  Init_Plbeul_Result(result, control->components, 1, 1);
  result->values[0] = 5.0;
  result->error_code = 0;
  return 1;
}

double Answering_Tool(const Plate_Record* plate, double, double, double, double, int, double, double,
                      const Buckling_Stiffener_Group*, int, std::FILE*) {
  Narrowest_Tool_Plate = std::min(Narrowest_Tool_Plate, plate->b / 10.0);
  return 5.0;
}

}  // namespace

// With the eigenvalue tool, the sub-panel of no width between two
// trapezoids whose feet touch is not handed to the tool (which fails on a
// plate of no width with "Fehler bei der Berechnung"): by effective widths
// under combined loading and by reduced stresses, the box computes without
// a failed line, the tool asked for no plate of 0.001 mm (0.0001 cm) or
// less.
TEST(TouchingStiffeners, NoPlateWithoutWidthGoesToTheEigenvalueTool) {
  const Annex_Scope annex(0, 1.2);
  Girder_Case c;
  c.stiffener = Trapezoid_Stiffener();
  c.M_y = 3000.0;
  c.source = CRITICAL_STRESS_TOOL;
  c.combined = 1;
  const double w = Width_On_Plate(c.stiffener, 16.0);
  const Plbeul_Solver solver = Set_Plbeul_Solver(Answering_Solver);
  const Reduced_Stress_Tool tool = Set_Reduced_Stress_Tool(Answering_Tool);
  for (int method : {BUCKLING_METHOD_EFFECTIVE_AREA, BUCKLING_METHOD_REDUCED_STRESS}) {
    SCOPED_TRACE(Method_Name(method));
    c.method = method;
    Reset_Alpha_Cr_Cache();
    Narrowest_Tool_Plate = 1e9;
    const Verified v = Verify_Two(c, w, false);
    Expect_Computed(v);  // the tool's failure would write "Fehler bei der Berechnung"
    EXPECT_LT(Narrowest_Tool_Plate, 1e9);  // the tool was asked
    EXPECT_GT(Narrowest_Tool_Plate, 0.0001) << "a plate of " << Narrowest_Tool_Plate << " cm";
  }
  Set_Reduced_Stress_Tool(tool);
  Set_Plbeul_Solver(solver);
  Reset_Alpha_Cr_Cache();
}
