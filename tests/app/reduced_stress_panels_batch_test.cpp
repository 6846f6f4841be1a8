// Whole batch runs of plate buckling (160) whose panels take the stresses
// the girder carries, each held against a hand calculation to EN 1993-1-5
// and against its fixture pair (the same girder mirrored, a value undone):
//  - a box under biaxial loading verifies both webs and both flanges, each
//    with its own stresses, the shear forces with their signs beside the
//    torsion's (tau = V/A ± M_x/W_t), so that the mirrored box gives the U
//    of the box entered;
//  - a compression far below the critical one is computed, never a
//    calculation error;
//  - a web panel takes its shear on the web, V_z/(h_w t_w), rolled or
//    welded;
//  - a panel at the girder end without an end post takes chi_w of the
//    non-rigid column of Table 5.1;
//  - biaxial loading keeps the forces on the unstiffened section (both
//    moments carried over) and refuses a shear-lag length by name.
// Every girder is the sample examples/component/B001_01.INP (S235, gamma_M1
// 1.1, German annex, eta 1.2, a 2500, rigid end post, in the span) with the
// lines named below changed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/position_text.h"
#include "batch_run.h"
#include "platform/cp850_text.h"

namespace {

using app_test::Number;
using batch_run::Batch_Position;

// Lines of the sample position file and the values they hold.
constexpr int HEAD_LINE = 3;         // 1 biaxial loading
constexpr int GIRDER_LINE = 26;      // source, kind, h, t_w, b_fo, t_fo, b_fu, t_fu, rolled, r, a_o, a_u
constexpr int OPTIONS_LINE = 35;     // 1-3 alpha_cr given, 4 L_e, 5 place, 6 c, 7 end post, 9 transverse
                                     // load, 11 method, 17 shear lag, 18 source of the critical factors
constexpr int FORCES_LINE = 57;      // N, V_z, M_y, V_y, M_z, M_x (N, Nmm)
constexpr int LOAD_LINE = 58;        // F, H, a_R, flange, s_s, e_y, forces on the unstiffened section
constexpr int STIFFENERS_LINE = 64;  // longitudinal and transverse stiffeners switched on
constexpr int WEB_LAYOUT_LINE = 65, WEB_SECTION_LINE = 67;          // count, d_st,0, d_st, side; kind, h, t_w
constexpr int TOP_LAYOUT_LINE = 76, TOP_SECTION_LINE = 78;        // count, d_st,0, d_st; kind, h, t_w
constexpr int BOTTOM_LAYOUT_LINE = 87, BOTTOM_SECTION_LINE = 89;

constexpr const char* EFFECTIVE_WIDTHS = "1";
constexpr const char* REDUCED_STRESSES = "2";

// Half a unit of the third decimal the list prints U with.
constexpr double PRINTED_U = 0.0005;

// The sample with values changed, line by line.
struct Girder {
  std::string text;
  explicit Girder(const Batch_Position& run) : text(run.Sample()) {}
  Girder& Set(int line, int value, const std::string& to) {
    text = app_test::With_Value(text, line, value, to);
    return *this;
  }
  Girder& Method(const char* method) { return Set(OPTIONS_LINE, 11, method); }
  // A welded (rolled 0) or rolled girder of the kind with its dimensions, mm.
  Girder& Section(int kind, double h, double t_w, double b_f, double t_f, int rolled = 0, double r = 0.0) {
    const std::vector<std::string> values = {"0",          std::to_string(kind), Number(h), Number(t_w), Number(b_f),
                                             Number(t_f), Number(b_f),          Number(t_f), std::to_string(rolled),
                                             Number(r)};
    for (std::size_t i = 0; i < values.size(); ++i) Set(GIRDER_LINE, static_cast<int>(i) + 1, values[i]);
    return *this;
  }
  // kN and kNm.
  Girder& Forces(double N, double V_z, double M_y, double V_y = 0, double M_z = 0, double M_x = 0) {
    const double values[] = {N * 1e3, V_z * 1e3, M_y * 1e6, V_y * 1e3, M_z * 1e6, M_x * 1e6};
    for (int i = 0; i < 6; ++i) Set(FORCES_LINE, i + 1, Number(values[i]));
    return *this;
  }
  Girder& Biaxial(int on) { return Set(HEAD_LINE, 1, std::to_string(on)); }
  Girder& Source(int source) { return Set(OPTIONS_LINE, 18, std::to_string(source)); }
  Girder& Girder_End(int end_post) {
    Set(OPTIONS_LINE, 5, "2");
    Set(OPTIONS_LINE, 6, Number(50.0));
    return Set(OPTIONS_LINE, 7, std::to_string(end_post));
  }
  Girder& Forces_On_Unstiffened_Section(int on) { return Set(LOAD_LINE, 7, std::to_string(on)); }
  // Two flats h × t on a flange, the first d_st,0 from the flange's edge,
  // the second d_st further (mm).
  Girder& Flange_Flats(bool top, int count, double d_st0, double d_st, double h, double t) {
    Set(STIFFENERS_LINE, 1, "1");
    const int layout = top ? TOP_LAYOUT_LINE : BOTTOM_LAYOUT_LINE;
    const int section = top ? TOP_SECTION_LINE : BOTTOM_SECTION_LINE;
    Set(layout, 1, std::to_string(count));
    Set(layout, 2, Number(d_st0));
    Set(layout, 3, Number(d_st));
    Set(section, 3, Number(h));
    return Set(section, 4, Number(t));
  }
};

// One longitudinal web stiffener d_st,0 from the girder's top on the side
// (0 right, 1 left, 2 both; for a box on each web), of the kind (flat 1,
// angle 3, T 11, trapezoid 17) with its dimensions h, t_w, b, t_f, b_u
// (mm).
struct Web_Stiffener {
  const char* kind;
  const char* dimensions[5];
};

Girder& With_Web_Stiffener(Girder& girder, const Web_Stiffener& stiffener, double d_st0, int side) {
  girder.Set(STIFFENERS_LINE, 1, "1");
  girder.Set(WEB_LAYOUT_LINE, 1, "1").Set(WEB_LAYOUT_LINE, 2, Number(d_st0));
  girder.Set(WEB_LAYOUT_LINE, 4, std::to_string(side)).Set(WEB_SECTION_LINE, 2, stiffener.kind);
  for (int i = 0; i < 5; ++i) girder.Set(WEB_SECTION_LINE, i + 3, stiffener.dimensions[i]);
  return girder;
}

// The number after "max U = " in the list; -1 without one.
double Max_U(const std::string& list) {
  const std::size_t at = list.find("max U = ");
  return at == std::string::npos ? -1.0 : std::stod(list.substr(at + 8, 8));
}

bool Has(const std::string& list, const std::string& text) { return list.find(text) != std::string::npos; }

const std::string CALCULATION_ERROR = "Fehler bei der Berechnung";

// ---------------------------------------------------------------------------
// The box under biaxial loading

// Box kind 16, h 1000, webs 8 (h_w 960), flanges 500 × 20, welded, S235,
// biaxial loading, reduced stress method.  By hand (closed forms): I_y =
// 2 8 960³/12 + 2 (500 20³/12 + 500 20 490²) = 598 231.47 cm⁴, I_z = 2 20
// 500³/12 + 2 (960 8³/12 + 960 8 246²) = 134 627.43 cm⁴; the webs carry V_z
// over 2 960 8 = 15 360 mm², the flanges V_y over 2 500 20 = 20 000 mm²,
// Bredt's W_t = (1000 - 20)(500 - 8) 2 8 = 7 714 560 mm³.  M_y 800 kNm,
// V_z 600 kN, M_x 300 kNm, M_z 20 kNm: sigma = ±66.86 N/mm² at the flanges'
// faces, ±3.71 at their edges from M_z; tau_t = 300e6/7 714 560 = 38.89,
// the left web tau = 600e3/15 360 + 38.89 = 39.06 + 38.89 = 77.95, the
// right one 0.17 N/mm².  The left web 960 × 8 (EN 1993-1-5 section 10):
// sigma_2 = 67.90, sigma_1 = -60.48 (psi -0.8906, k_sigma = 7.81 + 6.29
// 0.8906 + 9.78 0.8906² = 21.169, Table 4.1), sigma_E = 13.181, alpha_cr,x
// = 4.109, k_tau = 5.34 + 4 (960/2500)² = 5.930, alpha_cr,tau = 1.0027,
// alpha_cr = 0.9693 (10.6); sigma_v = (67.90² + 3 77.95²)^(1/2), alpha_ult
// = 1.5550; lambda_p = 1.2666, rho = (1.2666 - 0.055 2.1094)/1.2666² =
// 0.7172, chi_w = 1.37/(0.7 + 1.2666) = 0.6966 (rigid end post); sigma_Rd =
// 153.22, tau_Rd = 85.93; U = ((67.90/153.22)² + (77.95/85.93)²)^(1/2) =
// 1.00965.  The same with M_z -20 kNm (the left web the less compressed):
// sigma_2 = 60.48, sigma_1 = -67.90 (psi -1.1227, k_sigma = 5.98 (1 -
// psi)² = 26.944, alpha_cr,x = 5.872, alpha_cr = 0.99265); alpha_ult,k of
// the most critical point, the tension edge: 235/(67.90² + 3 77.95²)^(1/2) = 1.5550
// (10(3)); lambda_p = 1.2516, rho_x = (1.2516 - 0.055 1.8773)/1.2516² =
// 0.7331, chi_w = 1.37/1.9516 = 0.7020, tau_Rd = 86.59; (10.5) at the
// compressed edge ((60.48/156.61)² + (77.95/86.59)²)^(1/2) = 0.97960, at
// the tension edge (rho_x = 1) ((67.90/213.64)² + 0.8105)^(1/2) = 0.9547: U
// = 0.97960 (once 0.98677 with alpha_ult,k of the compressed edge); with M_z
// 0: 0.99746.  The top flange (484 ×
// 20 between the webs) under M_z 300 kNm, V_y 1500 kN, M_x 200 kNm: sigma =
// ±300e6 242/I_z = ±53.93 N/mm² at the webs' faces (psi -1), tau =
// 1500e3/20 000 + 200e6/7 714 560 = 75.00 + 25.93 = 100.93; sigma_E =
// 324.09, alpha_cr = 17.50 (k_sigma 23.88, k_tau 5.34 + 4 (484/2500)²),
// alpha_ult = 1.2846, lambda_p 0.271: rho 1, chi_w = eta = 1.2; U =
// ((53.93/213.64)² + (100.93/148.03)²)^(1/2) = 0.72709 (the left web 0.7013).
TEST(Reduced_Stress_Batch, TheBoxVerifiesBothWebsAndFlangesAndItsMirrorGivesTheSameU) {
  Batch_Position run("160", 1);
  const struct Row {
    const char* source;
    double V_z, M_y, V_y, M_z, M_x;  // kN, kNm
    int coefficients;                // 0 formulas, 1 eigenvalue tool
    double U;                        // by hand; 0: that of the row before
  } rows[] = {
      {"entered", 600, 800, 0, 20, 300, 0, 1.00965},
      {"mirrored about the horizontal mid-plane (M_y, V_z, M_x negated)", -600, -800, 0, 20, -300, 0, 1.00965},
      {"mirrored about the vertical mid-plane (M_z, V_y, M_x negated)", 600, 800, 0, -20, -300, 0, 1.00965},
      {"M_z -20 kNm: the left web the less compressed", 600, 800, 0, -20, 300, 0, 0.97960},
      {"M_z -20 kNm mirrored about the horizontal mid-plane", -600, -800, 0, -20, -300, 0, 0.97960},
      {"M_z 0", 600, 800, 0, 0, 300, 0, 0.99746},
      {"the top flange governs", 0, 0, 1500, 300, 200, 0, 0.72709},
      {"the top flange governs, mirrored about the vertical mid-plane", 0, 0, -1500, -300, -200, 0, 0.72709},
      // The tool's alpha_cr is the eigenvalue of the panel under sigma and
      // tau together, which (10.6) approaches: U within 0.005 of the
      // formulas', the mirrored box's the same to the digit.
      {"eigenvalue tool", 600, 800, 0, 20, 300, 1, 1.00965},
      {"eigenvalue tool, mirrored about the horizontal mid-plane", -600, -800, 0, 20, -300, 1, 0.0},
  };
  constexpr double TOOL_AGAINST_FORMULAS = 0.005;
  double before = 0.0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Girder box(run);
    box.Method(REDUCED_STRESSES).Section(16, 1000, 8, 500, 20).Biaxial(1).Source(row.coefficients);
    box.Forces(0, row.V_z, row.M_y, row.V_y, row.M_z, row.M_x);
    const std::string list = run.Run_List(box.text);
    const double U = Max_U(list);
    if (row.U > 0.0) {
      EXPECT_NEAR(U, row.U, row.coefficients == 1 ? TOOL_AGAINST_FORMULAS : PRINTED_U);
    } else {
      EXPECT_DOUBLE_EQ(U, before);
    }
    before = U;
    for (const char* panel : {"Steg links", "Steg rechts", "Flansch oben", "Flansch unten"})
      EXPECT_TRUE(Has(list, panel)) << panel;
    EXPECT_FALSE(Has(list, CALCULATION_ERROR));
    if (row.V_z > 0 && row.M_x > 0) {
      EXPECT_TRUE(Has(list, "Í╬\\zl╬r = 78.0 N/mm², Í╬\\zr╬r = 0.2 N/mm²"_cp));
    }
  }
}

// The box above with one longitudinal stiffener on each web at mid-depth
// (d_st,0 = 500 mm from the girder's top), of every kind and on either
// face or both: the box mirrored about its vertical mid-plane is the same
// girder and gives the same U to the digit; mirrored about its horizontal
// mid-plane too for a stiffener symmetric about its own axis (flat, T,
// trapezoid; an angle's leg then points the other way).  Both webs are
// verified, each with its own stresses, and nothing ends in a calculation
// error.  The eigenvalue tool's factors of each stiffened web are held in
// the panel tests (about 13 s a run here).
TEST(Reduced_Stress_Batch, TheStiffenedBoxMirroredGivesTheSameU) {
  Batch_Position run("160", 1);
  const struct Kind {
    const char* source;
    Web_Stiffener stiffener;
    bool symmetric;  // about its own axis across the web
  } kinds[] = {
      {"flat 100 x 10", {"1", {"100", "10", "0", "0", "0"}}, true},
      {"angle 100 x 10, leg 75 x 10", {"3", {"100", "10", "75", "10", "0"}}, false},
      {"T 100 x 10, flange 80 x 10", {"11", {"100", "10", "80", "10", "0"}}, true},
      {"trapezoid 100 high, 6 thick, 100 and 200 wide", {"17", {"100", "6", "100", "6", "200"}}, true},
  };
  const struct Loads {
    const char* source;
    double V_z, M_y, M_z, M_x;  // kN, kNm
    bool horizontal_mirror;
  } loads[] = {
      {"entered", 600, 800, 20, 300, false},
      {"mirrored about the vertical mid-plane", 600, 800, -20, -300, false},
      {"mirrored about the horizontal mid-plane", -600, -800, 20, -300, true},
  };
  for (const Kind& kind : kinds) {
    for (const int side : {0, 1, 2}) {
      // The faces walked on the flat, one face on the others.
      if (side > 0 && kind.stiffener.kind != std::string("1")) continue;
      SCOPED_TRACE(std::string(kind.source) + ", side " + std::to_string(side));
      double entered = 0.0;
      for (const Loads& l : loads) {
        SCOPED_TRACE(l.source);
        Girder box(run);
        box.Method(REDUCED_STRESSES).Section(16, 1000, 8, 500, 20).Biaxial(1).Forces(0, l.V_z, l.M_y, 0, l.M_z, l.M_x);
        const std::string list = run.Run_List(With_Web_Stiffener(box, kind.stiffener, 500, side).text);
        for (const char* panel : {"Steg links", "Steg rechts", "Flansch oben", "Flansch unten"})
          EXPECT_TRUE(Has(list, panel)) << panel;
        EXPECT_FALSE(Has(list, CALCULATION_ERROR));
        const double U = Max_U(list);
        EXPECT_GT(U, 0.0);
        if (l.V_z == 600 && l.M_z == 20) {
          entered = U;
        } else if (!l.horizontal_mirror || kind.symmetric) {
          EXPECT_DOUBLE_EQ(U, entered);
        }
      }
    }
  }
}

// ---------------------------------------------------------------------------
// A compression far below the critical one

// The sample by reduced stresses (and by effective widths) under V_z 60 kN
// with a small M_y or N: every run is computed and passes, its U between
// its neighbours'.  Once M_y 1 kNm and N -1 to -30 kN ended in "Fehler bei
// der Berechnung": the flange outstand (sigma 0.18 N/mm² under 1 kNm,
// alpha_cr,x above 500) came out with alpha_cr 0.  By hand, V_z alone: the
// web 1000 × 6, tau = 60e3/6000 = 10 N/mm², sigma_E = 6.833, k_tau = 5.34 +
// 4/2.5² = 5.98, alpha_cr = 40.86/10 = 4.086, alpha_ult = 235/(3^(1/2) 10)
// = 13.57, lambda_p = 1.8222, chi_w = 1.37/2.5222 = 0.5432, tau_Rd = 67.00,
// U = 0.149.  The outstand 137 × 16 under 1 kNm: sigma = 1e6 508/
// 2 812 444 587 = 0.18 N/mm², lambda_p = (235/(0.43 2588.8))^(1/2) = 0.459
// whatever sigma is.  The box with two flats on its top flange: the same
// below 10 kNm.
TEST(Reduced_Stress_Batch, ANegligibleCompressionIsComputed) {
  Batch_Position run("160", 1);
  struct Step {
    const char* source;
    double N, M_y;  // kN, kNm
  };
  const Step steps[] = {{"M_y 0", 0, 0},    {"M_y 1 kNm", 0, 1},  {"M_y 20 kNm", 0, 20},
                        {"N 0", 0, 0},      {"N -1 kN", -1, 0},   {"N -13 kN", -13, 0}, {"N -100 kN", -100, 0}};
  for (const char* method : {REDUCED_STRESSES, EFFECTIVE_WIDTHS}) {
    SCOPED_TRACE(method == REDUCED_STRESSES ? "reduced stresses" : "effective widths");
    double before = 0.0;
    for (const Step& step : steps) {
      // The other method with the two girders named.
      if (method == EFFECTIVE_WIDTHS && step.M_y != 1 && step.N != -13) continue;
      SCOPED_TRACE(step.source);
      Girder girder(run);
      girder.Method(method).Forces(step.N, 60, step.M_y);
      const std::string list = run.Run_List(girder.text);
      batch_run::Expect_List(list, {}, {CALCULATION_ERROR, "(α╬\\ult╬r/α╬\\cr╬r)╬/1/2╬r = 0.000 "_cp}, true);
      const double U = Max_U(list);
      if (method == REDUCED_STRESSES && step.N == 0 && step.M_y == 0) {
        EXPECT_NEAR(U, 0.149, PRINTED_U);
      }
      if (method == REDUCED_STRESSES && step.M_y == 1) {
        EXPECT_TRUE(Has(list, "= 0.459,"));
      }
      // A compression only adds to U; the steps climb from the first of
      // each group (M_y 0, N 0).
      if (method == REDUCED_STRESSES && (step.N != 0 || step.M_y != 0)) {
        EXPECT_GE(U, before - PRINTED_U);
      }
      before = U;
    }
  }
  // The two girders named with the critical factors of the eigenvalue tool
  // and given (alpha_cr 5 for every panel: the web under tau 10 N/mm² has
  // lambda_p = (13.57/5)^(1/2) = 1.647, chi_w = 1.37/(0.7 + 1.647) = 0.5837,
  // tau_Rd = 72.02, U = 0.139; the small compression adds nothing visible).
  const struct Source {
    const char* source;
    int coefficients;
    double U;  // by hand; 0: computed and passing
  } sources[] = {{"eigenvalue tool", 1, 0.0}, {"alpha_cr given", 2, 0.139}};
  for (const Source& source : sources) {
    for (const Step& step : {steps[1], steps[5]}) {
      SCOPED_TRACE(std::string(source.source) + ", " + step.source);
      Girder girder(run);
      girder.Method(REDUCED_STRESSES).Forces(step.N, 60, step.M_y).Source(source.coefficients);
      for (int value = 1; value <= 3; ++value) girder.Set(OPTIONS_LINE, value, Number(5.0));
      const std::string list = run.Run_List(girder.text);
      batch_run::Expect_List(list, {}, {CALCULATION_ERROR}, true);
      if (source.U > 0.0) {
        EXPECT_NEAR(Max_U(list), source.U, PRINTED_U);
      } else {
        EXPECT_GT(Max_U(list), 0.0);
      }
    }
  }
  for (const double M_y : {10.0, 100.0}) {
    SCOPED_TRACE(M_y);
    Girder box(run);
    box.Method(REDUCED_STRESSES).Section(16, 1000, 10, 1200, 16).Forces(0, 0, M_y).Flange_Flats(true, 2, 400, 400, 160,
                                                                                                   16);
    const std::string list = run.Run_List(box.text);
    batch_run::Expect_List(list, {}, {CALCULATION_ERROR}, true);
    EXPECT_GT(Max_U(list), 0.0);
  }
}

// ---------------------------------------------------------------------------
// The web panel's shear

// The web panel takes its shear on the web, tau = V_z/(h_w t_w), rolled or
// welded, in both methods: IPE 500 (h 500, t_w 10.2, flanges 200 × 16, r
// 21, h_w 468 mm) under V_z 750 kN: tau = 750e3/(468 10.2) = 157.11 N/mm²
// (once 125.3 on A_vz = 5987 mm² of EN 1993-1-1 6.2.6(3) for the rolled
// one, which passed at 0.846).  Its welded twin has the same web.  By the
// reduced stress method (EN 1993-1-5 section 10): the rolled panel 426 mm
// (468 - 2 r), the welded one 468 mm, both stocky: lambda_p = (f_y/
// (3^(1/2) tau_cr))^(1/2) with tau_cr = (5.34 + 4 (426/2500)²) 108.9 =
// 594.1 N/mm² (the rolled one), 0.478 < 0.83/1.2: chi_w = eta = 1.2, tau_Rd
// = 1.2 235/(3^(1/2) 1.1) = 148.03, U = 157.11/148.03 = 1.061 for both.  A
// box of two such webs (flanges 300 × 16) takes V_z on both: tau =
// 750e3/(2 4773.6) = 78.6 N/mm², a welded channel of the same web on its
// one web 157.1 N/mm².  The effective cross-section method
// prints its stresses where it verifies the girder (M_y 100 kNm beside).
TEST(Reduced_Stress_Batch, TheWebPanelTakesItsShearOnTheWebRolledOrWelded) {
  Batch_Position run("160", 1);
  const struct Row {
    const char* source;
    int kind;
    double b_f;
    int rolled;
    double r;
    const char* tau;  // as the stress line prints it
  } rows[] = {
      {"IPE 500 rolled", 4, 200, 1, 21, "Í = 157.1 N/mm²"_cp},
      {"IPE 500 welded", 4, 200, 0, 0, "Í = 157.1 N/mm²"_cp},
      {"box of two such webs", 16, 300, 0, 0, "Í = 78.6 N/mm²"_cp},
      // One web (once taken as two: half the shear stress).
      {"welded channel", 6, 200, 0, 0, "Í = 157.1 N/mm²"_cp},
  };
  for (const char* method : {REDUCED_STRESSES, EFFECTIVE_WIDTHS}) {
    SCOPED_TRACE(method == REDUCED_STRESSES ? "reduced stresses" : "effective widths");
    for (const Row& row : rows) {
      SCOPED_TRACE(row.source);
      // The effective cross-section method takes no channel.
      if (method == EFFECTIVE_WIDTHS && row.kind == 6) continue;
      Girder girder(run);
      girder.Method(method).Section(row.kind, 500, 10.2, row.b_f, 16, row.rolled, row.r);
      girder.Forces(0, 750, method == REDUCED_STRESSES ? 0 : 100);
      const std::string list = run.Run_List(girder.text);
      EXPECT_TRUE(Has(list, row.tau));
      if (method == REDUCED_STRESSES && row.kind == 4) {
        EXPECT_NEAR(Max_U(list), 1.061, PRINTED_U);
        batch_run::Expect_List(list, {}, {}, false);
      }
    }
  }
}

// ---------------------------------------------------------------------------
// The girder end without an end post

// A panel at the girder end without an end post takes chi_w of Table 5.1's
// non-rigid column (EN 1993-1-5 Figure 5.1 a)); once it took chi_w = 0, and
// every run with shear ended in "Fehler bei der Berechnung" by reduced
// stresses.  The sample at its end (c 50 mm), N 0, V_z 180 kN: tau = 30
// N/mm², tau_cr = 5.98 6.833 = 40.86.  Reduced stresses: lambda_p =
// (235/(3^(1/2) 40.86))^(1/2) = 1.8222, non-rigid chi_w = 0.83/1.8222 =
// 0.4555, tau_Rd = 56.18, U = 0.534; rigid 1.37/2.5222 = 0.5432, U = 0.448.
// Effective widths (5.2 to 5.4): lambda_w = 0.76 (235/40.86)^(1/2) =
// 1.8226, V_bw,Rd = 0.4554 740.07 = 337.01 kN (rigid 0.5431: 401.91 kN),
// V_bf,Rd = 280 16² 235/(672.8 1.1) = 22.76 kN (c = 2500 (0.25 + 1.6 280
// 16²/(6 1000²)) = 672.8 mm), U = 180/359.77 = 0.500 (rigid 180/424.68 =
// 0.424).  The rolled IPE 500 at its end (c 50) under F 150 kN on s_s 100
// mm and V_z 150 kN is computed and passes.  By reduced stresses (EN
// 1993-1-5 10(5)): tau = 150e3/(468 10.2) = 31.42 N/mm², sigma_z =
// 150e3/(132 10.2) = 111.4 N/mm² on l_eff = s_s + 2 t_f = 132 mm; sigma_v =
// (111.4² + 3 31.42²)^(1/2) = 123.99, alpha_ult,k = 235/123.99 = 1.8953.
// Panel b 426, a 2500: sigma_E = 189 805 (10.2/426)² = 108.81, tau_cr =
// 5.4562 108.81 = 593.7, alpha_cr,tau = 18.894.  alpha_cr,z = F_cr/F_Ed
// (10(6)): load at the unstiffened end, k_F = 2 + 6 (s_s + c)/b = 2 + 6
// 150/426 = 4.1127 (Figure 6.1 c)), F_cr = 0.9 4.1127 210000 10.2³/426 =
// 1936.3 kN (6.5), F_Ed = 150 kN: 12.909; (10.6) with psi_z 1: 1/alpha_cr =
// 1/(2 12.909) + (1/(2 12.909)² + 1/18.894²)^(1/2) = 0.10432, alpha_cr
// 9.586; lambda_p = (1.8953/9.586)^(1/2) = 0.445 < 0.83/eta = 0.692, so
// the non-rigid column gives chi_w = eta = 1.2, tau_Rd = 1.2 235/(3^(1/2)
// 1.1) = 148.01, and Annex B rho_z = 1: sigma_z,Rd = 213.64; U =
// ((111.4/213.64)² + (31.42/148.01)²)^(1/2) = (0.2719 + 0.0451)^(1/2) =
// 0.563.  (h_w 468 in place of b, or psi_z -1, keeps lambda_p below 0.47
// and so the same U; with k_F sigma_E/sigma_z as alpha_cr,z, lambda_p 0.702
// and chi_w = 0.83/0.702 = 1.183, it was 0.564.)
TEST(Reduced_Stress_Batch, AGirderEndWithoutEndPostTakesTheNonRigidColumn) {
  Batch_Position run("160", 1);
  const struct Row {
    const char* source;
    const char* method;
    int end_post;  // 0 none, 1 rigid, 2 non-rigid
    double U;
  } rows[] = {
      {"reduced stresses, no end post", REDUCED_STRESSES, 0, 0.534},
      {"reduced stresses, non-rigid end post", REDUCED_STRESSES, 2, 0.534},
      {"reduced stresses, rigid end post", REDUCED_STRESSES, 1, 0.448},
      {"effective widths, no end post", EFFECTIVE_WIDTHS, 0, 0.500},
      {"effective widths, non-rigid end post", EFFECTIVE_WIDTHS, 2, 0.500},
      {"effective widths, rigid end post", EFFECTIVE_WIDTHS, 1, 0.424},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Girder girder(run);
    girder.Method(row.method).Forces(0, 180, 0).Girder_End(row.end_post);
    const std::string list = run.Run_List(girder.text);
    batch_run::Expect_List(list, {}, {CALCULATION_ERROR, "(keine Auflagersteife)\n"}, true);
    EXPECT_NEAR(Max_U(list), row.U, PRINTED_U);
  }
  for (const char* method : {REDUCED_STRESSES, EFFECTIVE_WIDTHS}) {
    SCOPED_TRACE(method == REDUCED_STRESSES ? "IPE 500, reduced stresses" : "IPE 500, effective widths");
    Girder girder(run);
    girder.Method(method).Section(4, 500, 10.2, 200, 16, 1, 21).Forces(0, 150, 0).Girder_End(0);
    girder.Set(OPTIONS_LINE, 9, "1").Set(LOAD_LINE, 1, Number(150e3)).Set(LOAD_LINE, 5, Number(100.0));
    const std::string list = run.Run_List(girder.text);
    batch_run::Expect_List(list, {}, {CALCULATION_ERROR}, true);
    if (method == REDUCED_STRESSES) {
      EXPECT_NEAR(Max_U(list), 0.563, PRINTED_U);
    } else {
      EXPECT_GT(Max_U(list), 0.0);
    }
  }
}

// ---------------------------------------------------------------------------
// The options of biaxial loading

// Biaxial loading keeps every option set, or refuses it by name:
//  - shear lag (L_e 1000 mm): its effective widths belong to bending about
//    one axis, so the option is refused with biaxial loading, one line
//    naming both options (and the window's box, see the input check's
//    test), never dropped.  Without biaxial loading the box (h 1000, webs
//    12, flanges 1600 × 40) under M_y 10 600 kNm and V_z 300 kN fails at
//    2.296 by either method (the effective flanges b_eff 477.9 mm, EN
//    1993-1-5 Table 3.1, note 3);
//  - forces on the unstiffened section: N acts in its centroid, both
//    moments are carried over.  Box h 1000, webs 10, flanges 1200 × 16
//    (A = 57 760 mm²), two flats 160 × 16 (5120 mm²) inside on its bottom
//    flange at 400 and 800 mm from its edge, symmetric: z_s = (57 760 500 +
//    5120 904)/62 880 = 532.90, dz_s = -32.90 mm; N -3300 kN, M_y 300 kNm:
//    M_y,Ed = -300 - 3300 0.0329 = -408.56 kNm, the same U with biaxial
//    loading as without.  The flats at 400 and 400 mm in the box 1600 × 20
//    wide (webs 12): 200 mm off its middle, dy_s = 5120 200/(87 040 + 5120)
//    = 11.11 mm, M_z,Ed = 3300 0.01111 = 36.67 kNm, carried over only under
//    biaxial loading.
TEST(Reduced_Stress_Batch, BiaxialLoadingKeepsEveryOptionOrRefusesItByName) {
  Batch_Position run("160", 1);
  for (const int biaxial : {0, 1}) {
    for (const char* method : {REDUCED_STRESSES, EFFECTIVE_WIDTHS}) {
      SCOPED_TRACE(std::string(biaxial ? "biaxial, " : "") + (method == REDUCED_STRESSES ? "reduced stresses" : "effective widths"));
      Girder box(run);
      box.Method(method).Section(16, 1000, 12, 1600, 40).Forces(0, 300, 10600).Biaxial(biaxial);
      box.Set(OPTIONS_LINE, 4, Number(1000.0)).Set(OPTIONS_LINE, 17, "1");
      const std::string list = run.Run_List(box.text);
      const bool refused = biaxial && method == REDUCED_STRESSES;
      const std::string refusal =
          "Fehler: Schubverzerrung berücksichtigen (L╬\\e╬r = 100.0 cm) und zweiachsige Beanspruchung können nicht "
          "zusammen nachgewiesen werden"_cp;
      if (refused) {
        batch_run::Expect_List(list, {refusal}, {"Schubverzerrungen werden vernachlässigt"_cp}, false);
      } else {
        batch_run::Expect_List(list, {"Ersatzbreiten aus Schubverzerrung b╬\\fo╬r = 477.9 mm"_cp}, {refusal}, false);
        EXPECT_NEAR(Max_U(list), 2.296, PRINTED_U);
      }
    }
  }
  const struct Box {
    const char* source;
    double t_w, b_f, t_f;
    const char* M_y;  // the moment line, either way
    const char* M_z;  // the minor-axis moment carried over ("": none)
  } boxes[] = {
      {"flats symmetric", 10, 1200, 16, "M╬\\y,Ed╬r = -408.56 kNm (úz╬\\s╬r = -32.9 mm)"_cp, ""},
      {"flats off the middle", 12, 1600, 20, "", "M╬\\z,Ed╬r = -36.67 kNm (úy╬\\s╬r = -11.1 mm)"_cp},
  };
  for (const Box& girder : boxes) {
    double U[2] = {};
    for (const int biaxial : {0, 1}) {
      SCOPED_TRACE(std::string(girder.source) + (biaxial ? ", biaxial" : ", uniaxial"));
      Girder box(run);
      box.Method(REDUCED_STRESSES).Section(16, 1000, girder.t_w, girder.b_f, girder.t_f).Forces(-3300, 0, 300);
      box.Biaxial(biaxial).Forces_On_Unstiffened_Section(1).Flange_Flats(false, 2, 400, 400, 160, 16);
      const std::string list = run.Run_List(box.text);
      U[biaxial] = Max_U(list);
      EXPECT_TRUE(Has(list, girder.M_y));
      if (*girder.M_z) {
        EXPECT_EQ(Has(list, girder.M_z), biaxial == 1);
        EXPECT_EQ(Has(list, "schiefe Biegung und Torsion werden nicht berücksichtigt"_cp), biaxial == 0);
      }
    }
    if (!*girder.M_z) {
      EXPECT_DOUBLE_EQ(U[0], U[1]);
    }
  }
}

}  // namespace
