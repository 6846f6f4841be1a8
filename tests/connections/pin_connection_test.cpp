// Pin connections (EN 1993-1-8 Table 3.10): shear, bearing of eye bar 1,
// bending, their interaction and the contact stress of a replaceable pin,
// checked by hand on the two reference pins, with the verdict edge cases
// and the lines at depth 0.
//
// Reference pin: d 30, d0 31, eye bars 20 mm of S235 (f_y 235, E 210000),
// pin steel "Festigkeitsklasse 4.8" (f_yp 340, f_up 420); gamma_M0 1.0,
// gamma_M2 1.25, gamma_M6,ser 1.0.  By hand:
//   F_v,Rd = 0.6 * 420 * pi 30²/4 / 1.25            = 142.50 kN
//   F_b,Rd = 1.5 * min(235, 340) * 30 * 20 / 1.0     = 211.50 kN
//   M_Ed   = F (t1 + 4 * 0 + 2 t2)/8 = F * 60/8 mm
//   M_Rd   = 1.5 * 340 * pi 30³/32 / 1.0             = 1.352 kNm
//   f_h,Rd = 2.5 * 235 / 1.0                          = 587.50 N/mm²
#include "connections/pin_connection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "connection_test_support.h"
#include "connections/bolted_connection_verification.h"
#include "support/code_page_text.h"

namespace {

using namespace connection_test;

constexpr double PI = std::numbers::pi;
const double REF_F_V_RD = 0.6 * 420.0 * PI * 225.0 / 1.25;
const double REF_F_B_RD = 1.5 * 235.0 * 30.0 * 20.0;
const double REF_M_RD = 1.5 * 340.0 * PI * 27000.0 / 32.0 / 1000.0;  // kN·mm
constexpr double REF_LEVER = 60.0 / 8.0;                              // mm: (t1 + 2 t2)/8

std::string Line(const std::string& utf8) { return " " + Cp(utf8) + "\n"; }
std::string Verdict(const std::string& utf8, const std::string& marker) { return " " + Cp(utf8) + marker + "\n"; }

class Pin_Test : public Connection_Test {
 protected:
  void SetUp() override {
    Connection_Test::SetUp();
    Use_German_Annex(true);  // the catalogue's pin steels are the German annex's: no note
  }

  Bolted_Connection Reference_Pin(double F_Ed, bool replaceable = false) const {
    Bolted_Connection r;
    Init_Bolted_Connection(&r);
    r.fastener.type = FASTENER_PIN;
    r.fastener.pin_d = 30.0;
    r.fastener.d0 = 31.0;
    r.fastener.material_index = 0;
    r.fastener.replaceable_pin = replaceable ? 1 : 0;
    r.plate_1 = Plate(GRADE_S235, 20.0);
    r.plate_2 = Plate(GRADE_S235, 20.0);
    r.option_flags = CONNECTION_PLATE_2_NOT_VERIFIED;
    r.e1_1 = 25.0;
    r.F_v_Ed = F_Ed;
    r.factors = &factors_;
    return r;
  }
};

TEST_F(Pin_Test, ReferencePinAtDepthZeroExactly) {
  Bolted_Connection r = Reference_Pin(50000.0, true);
  EXPECT_EQ(Verify(r, 0),
            Line("╬HAbscheren") +
                Verdict("F╬\\v,Ed╬r = 25.0 kN  <  F╬\\v,Rd╬r = 142.50 kN  →  U = 0.175  <  1  ", Ok()) +
                Line("╬HLochleibung") +
                Verdict("F╬\\b,Ed╬r = 50.0 kN  <  F╬\\b,Rd╬r = 211.50 kN  →  U = 0.236  <  1  ", Ok()) +
                Line("Scherkraft F╬\\b,Ed,ser╬r = 0") +
                // The contact check is made with σ_h,Ed = 0: its U reads "<
                // 0.001" as every U of a check made below the list's precision.
                Verdict("σ╬\\h,Ed╬r = 0.0 N/mm²  <  f╬\\h,Rd╬r = 587.50 N/mm²  →  U < 0.001  <  1  ", Ok()) +
                Line("╬HBiegung") +
                Verdict("M╬\\Ed╬r = 0.38 kNm  <  M╬\\Rd╬r = 1.352 kNm  →  U = 0.277  <  1  ", Ok()) +
                Line("M╬\\Ed,ser╬r = 0") + Line("╬HKombination von Abscheren und Biegung") +
                Verdict("(F╬\\v,Ed╬r/F╬\\v,Rd╬r)² + (M╬\\Ed╬r/M╬\\Rd╬r)² = 0.108  <  1  ", Ok()));
  const double U_shear = 25000.0 / REF_F_V_RD;
  const double U_bending = 50000.0 * REF_LEVER / 1000.0 / REF_M_RD;
  EXPECT_NEAR(r.F_v_Rd, REF_F_V_RD, REF_F_V_RD * CLOSED_FORM);
  EXPECT_NEAR(r.F_b_Rd, REF_F_B_RD, REF_F_B_RD * CLOSED_FORM);
  EXPECT_NEAR(r.M_Rd, REF_M_RD, REF_M_RD * CLOSED_FORM);
  EXPECT_NEAR(r.f_h_Rd, 587.5, CLOSED_FORM);
  EXPECT_EQ(r.sigma_h_Ed, 0.0);
  EXPECT_NEAR(r.pin_interaction, U_shear * U_shear + U_bending * U_bending, CLOSED_FORM);
  EXPECT_NEAR(r.U_max, U_bending, CLOSED_FORM);
  EXPECT_EQ(r.error_bits, 0);
  EXPECT_EQ(r.shear_planes, 2);
}

// The second pin: d 40, d0 41, t1 25, t2 15, S235 eye bars, "S235J2 + C450"
// (f_yp 350, f_up 450), F_Ed 100 kN.  By hand:
//   F_v,Rd = 0.6 * 450 * pi 40²/4 / 1.25 = 271.43 kN, U = 50/271.43 = 0.184
//   F_b,Rd = 1.5 * 235 * 40 * 25 = 352.50 kN, U = 0.284
//   M_Ed = 100 (25 + 30)/8 = 687.5 kN·mm, W_el = pi 40³/32 = 6.28 cm³
//   M_Rd = 1.5 * 350 * 6283.2 = 3.299 kNm, U = 0.208; interaction 0.077
TEST_F(Pin_Test, SecondPinByHand) {
  Bolted_Connection r = Reference_Pin(100000.0);
  r.fastener.pin_d = 40.0;
  r.fastener.d0 = 41.0;
  r.fastener.material_index = 1;
  r.plate_1.t = 25.0;
  r.plate_2.t = 15.0;
  const std::string lines = Verify(r, 2);
  const double F_v_Rd = 0.6 * 450.0 * PI * 400.0 / 1.25;
  const double F_b_Rd = 1.5 * 235.0 * 40.0 * 25.0;
  const double M_Ed = 100000.0 * 55.0 / 8.0 / 1000.0;
  const double M_Rd = 1.5 * 350.0 * PI * 64000.0 / 32.0 / 1000.0;
  EXPECT_NEAR(r.F_v_Rd, F_v_Rd, F_v_Rd * CLOSED_FORM);
  EXPECT_NEAR(r.F_b_Rd, F_b_Rd, F_b_Rd * CLOSED_FORM);
  EXPECT_NEAR(r.M_Rd, M_Rd, M_Rd * CLOSED_FORM);
  EXPECT_NEAR(r.pin_interaction, std::pow(50000.0 / F_v_Rd, 2) + std::pow(M_Ed / M_Rd, 2), CLOSED_FORM);
  EXPECT_NEAR(r.U_max, 100000.0 / F_b_Rd, CLOSED_FORM);
  for (const char* printed : {"F╬\\v,Rd╬r = 271.43 kN  →  U = 0.184", "F╬\\b,Rd╬r = 352.50 kN  →  U = 0.284",
                              "M╬\\Ed╬r = 0.69 kNm  <  M╬\\Rd╬r = 3.299 kNm  →  U = 0.208",
                              "W╬\\el╬r = π╬/.╬rd³/32 = 6.28 cm³", "(M╬\\Ed╬r/M╬\\Rd╬r)² = 0.077"}) {
    SCOPED_TRACE(printed);
    EXPECT_NE(lines.find(Cp(printed)), std::string::npos) << lines;
  }
}

// Depth 2: each section's content 0.3 cm in, eye bar 1 another 0.3 cm; the
// indent restored.
TEST_F(Pin_Test, ReferencePinAtDepthTwoIndented) {
  Bolted_Connection r = Reference_Pin(50000.0);
  const std::string lines = Indented_List_Of([&](std::FILE* list) { Verify_Bolted_Connection(&r, list, 2); });
  const std::string bearing =
      "[0.0] " + Cp("╬HLochleibung") + "\n" +
      "[0.3] " + Cp("╬_Augenstab 1 und Bolzen") + "\n" +
      "[0.6] " + Cp("Scherkraft:  F╬\\b,Ed╬r = F╬\\Ed╬r = 50.00 kN") + "\n" +
      "[0.6] " + Cp("Lochleibungstragfähigkeit:  F╬\\b,Rd╬r = (1.5╬/.╬rf╬\\y,min╬r╬/.╬rd╬/.╬rt) / γ╬\\M0╬r = 211.50 kN,  "
                    "f╬\\y,min╬r = 235.0 N/mm²,  t = 20.0 mm") + "\n" +
      "[0.6] " + Cp("F╬\\b,Ed╬r = 50.0 kN  <  F╬\\b,Rd╬r = 211.50 kN  →  U = 0.236  <  1  ") + Ok() + "\n" +
      "[0.0] " + Cp("╬HBiegung") + "\n" +
      "[0.3] " + Cp("Biegemoment:  M╬\\Ed╬r = F╬\\Ed╬r ╬/.╬r (t╬\\1╬r+4╬/.╬rΔt+2╬/.╬rt╬\\2╬r)/8 = 0.38 kNm, "
                    "t╬\\1╬r = 20.0 mm, t╬\\2╬r = 20.0 mm, Δt = 0.0 mm") + "\n" +
      "[0.3] " + Cp("Widerstandsmoment des Bolzens:  W╬\\el╬r = π╬/.╬rd³/32 = 2.65 cm³") + "\n" +
      "[0.3] " + Cp("Biegewiderstand:  M╬\\Rd╬r = (1.5╬/.╬rf╬\\yp╬r╬/.╬rW╬\\el╬r) / γ╬\\M0╬r = 1.352 kNm,  "
                    "f╬\\yp╬r = 340.0 N/mm²") + "\n";
  EXPECT_NE(lines.find(bearing), std::string::npos) << lines;
  EXPECT_NE(lines.find("[0.3] " + Cp("Querschnittsfläche des Bolzens:  A = π╬/.╬rd²/4 = 7.07 cm²")), std::string::npos)
      << lines;
  EXPECT_EQ(Get_Paragraph_Indent(), 0.0);
}

TEST_F(Pin_Test, VerdictEdgeCases) {
  struct Case {
    const char* source;
    std::function<void(Bolted_Connection&)> change;  // of the reference pin
    double U_max;
    int error_bits;
    std::vector<std::string> present;  // UTF-8 fragments of the depth-0 list
    std::vector<std::string> absent;
  };
  const std::string interaction = "╬HKombination von Abscheren und Biegung";
  const std::vector<Case> cases = {
      {"F_Ed 300 kN: every check not ok, the interaction 3.878 governs, no failure",
       [](Bolted_Connection& r) { r.F_v_Ed = 300000.0; },
       std::pow(150000.0 / REF_F_V_RD, 2) + std::pow(300000.0 * REF_LEVER / 1000.0 / REF_M_RD, 2), 0,
       {"U = 1.053  >  1  ", "U = 1.418  >  1  ", "U = 1.664  >  1  ", "= 3.878  >  1  "}, {}},
      // F_v,Ed above F_v,Rd by 1.0005 counts as 1: the line names the band
      // (it read "U = 1.000  ≤  1" beside F_v,Ed > F_v,Rd).
      {"shear U 1.0005 is named in the band that counts it as 1, with ≤",
       [](Bolted_Connection& r) { r.F_v_Ed = 2.0 * 1.0005 * REF_F_V_RD; },
       -2.0, 0, {"F╬\\v,Rd╬r = 142.50 kN  →  U = 1.0005 < 1.001: gilt als 1  ≤  1  "}, {"U = 1.000  "}},
      {"shear U 1.0012 is not ok", [](Bolted_Connection& r) { r.F_v_Ed = 2.0 * 1.0012 * REF_F_V_RD; }, -2.0, 0,
       {"F╬\\v,Rd╬r = 142.50 kN  →  U = 1.001  >  1  "}, {}},
      {"F_Ed -50 kN: only the zero lines", [](Bolted_Connection& r) { r.F_v_Ed = -50000.0; }, 0.0, 0,
       {"Scherkraft F╬\\v,Ed╬r = 0", "Scherkraft F╬\\b,Ed╬r = 0", "M╬\\Ed╬r = 0"}, {interaction, "U = "}},
      // The bearing check is made: its U below the list's precision reads
      // "< 0.001" (it read "U = 0.000").
      {"F_Ed 0.0015 N: bearing made with U < 0.001, shear and moment zero",
       [](Bolted_Connection& r) { r.F_v_Ed = 0.0015; }, 0.0015 / REF_F_B_RD, 0,
       {"Scherkraft F╬\\v,Ed╬r = 0", "F╬\\b,Ed╬r = 0.0 kN  <  F╬\\b,Rd╬r = 211.50 kN  →  U < 0.001  <  1",
        "M╬\\Ed╬r = 0"},
       {interaction}},
      // A pin of no strength under its force: the shear is not verified, so
      // it fails with its line (it once passed, not made).
      {"f_up 0: shear fails, no interaction", [](Bolted_Connection& r) { r.fastener.material_index = 2; }, -2.0,
       CONNECTION_FAILED | CONNECTION_SHEAR_INVALID, {"F╬\\v,Rd╬r = 0  →  Nachweis wird nicht geführt"}, {interaction}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Bolted_Connection r = Reference_Pin(50000.0);
    c.change(r);
    if (r.fastener.material_index == 2) {
      // An own pin steel whose strengths are zero: set after the input
      // check would derive them, so called directly.
      Check_Bolted_Connection_Input(&r, nullptr);
      r.fastener.material.f_u = 0.0;
      Clear_Connection_Results(&r);
      const std::string lines = List_Text_Of([&](std::FILE* list) { Verify_Pin_Connection(&r, list, 0); });
      for (const std::string& p : c.present) EXPECT_NE(lines.find(Cp(p)), std::string::npos) << p << "\n" << lines;
      for (const std::string& a : c.absent) EXPECT_EQ(lines.find(Cp(a)), std::string::npos) << a << "\n" << lines;
      EXPECT_EQ(r.error_bits, c.error_bits);
      continue;
    }
    const std::string lines = Verify(r, 0);
    for (const std::string& p : c.present) EXPECT_NE(lines.find(Cp(p)), std::string::npos) << p << "\n" << lines;
    for (const std::string& a : c.absent) EXPECT_EQ(lines.find(Cp(a)), std::string::npos) << a << "\n" << lines;
    if (c.U_max > -1.5) {
      EXPECT_NEAR(r.U_max, c.U_max, 1e-9);
    }
    EXPECT_EQ(r.error_bits, c.error_bits);
  }
}

// An interaction of 1.0005 prints as 1.000 with the sign ≤ and "ok" and
// enters the maximum as 1.0; the field keeps the unrounded value.  With the
// reference pin U_v = F/(2 F_v,Rd) and U_M = F (60/8)/M_Rd, so F =
// (1.0005 / ((1/(2 F_v,Rd))² + (7.5/M_Rd)²))^(1/2) = 152.4 kN.
TEST_F(Pin_Test, InteractionOfOnePointZeroZeroZeroFive) {
  const double a = 1.0 / (2.0 * REF_F_V_RD);
  const double b = REF_LEVER / 1000.0 / REF_M_RD;
  Bolted_Connection r = Reference_Pin(std::sqrt(1.0005 / (a * a + b * b)));
  const std::string lines = Verify(r, 0);
  EXPECT_NEAR(r.pin_interaction, 1.0005, 1e-9);
  EXPECT_EQ(r.U_max, 1.0);
  EXPECT_NE(lines.find(Cp("(M╬\\Ed╬r/M╬\\Rd╬r)² = 1.000  ≤  1  ") + Ok()), std::string::npos) << lines;
}

TEST_F(Pin_Test, YieldAndStrengthOfZeroOrBelow) {
  // f_yp 0: f_y,min = 0, so bearing and bending have no resistance under
  // the pin's load: neither is verified, both fail with their lines (they
  // once passed, not made); no interaction.
  {
    Bolted_Connection r = Reference_Pin(50000.0);
    Check_Bolted_Connection_Input(&r, nullptr);
    r.fastener.material.f_y = 0.0;
    Clear_Connection_Results(&r);
    const std::string lines = List_Text_Of([&](std::FILE* list) { Verify_Pin_Connection(&r, list, 0); });
    EXPECT_NE(lines.find(Cp("F╬\\b,Rd╬r = 0  →  Nachweis wird nicht geführt ") + Red()), std::string::npos) << lines;
    EXPECT_NE(lines.find(Cp("M╬\\Rd╬r = 0  →  Nachweis wird nicht geführt ") + Red()), std::string::npos) << lines;
    EXPECT_EQ(lines.find(Cp("Kombination")), std::string::npos) << lines;
    EXPECT_EQ(r.U_max, UTILISATION_FAILED);
    EXPECT_NE(r.error_bits & CONNECTION_FAILED, 0);
  }
  // Eye bars with f_y -10: the red bearing line, U_max -1, error bits 257;
  // shear, bending and the interaction still written; for a replaceable pin
  // also the red line of f_h,Rd.
  {
    Bolted_Connection r = Reference_Pin(50000.0, true);
    Check_Bolted_Connection_Input(&r, nullptr);
    r.plate_1.material.f_y = -10.0;
    Clear_Connection_Results(&r);
    const std::string lines = List_Text_Of([&](std::FILE* list) { Verify_Pin_Connection(&r, list, 0); });
    EXPECT_NE(lines.find(Cp(" ╬HFehler╬r: F╬\\b,Rd╬r < 0 ") + Red()), std::string::npos) << lines;
    EXPECT_NE(lines.find(Cp(" ╬HFehler╬r: f╬\\h,Rd╬r < 0 ") + Red()), std::string::npos) << lines;
    EXPECT_NE(lines.find(Cp("F╬\\v,Rd╬r = 142.50 kN")), std::string::npos) << lines;
    EXPECT_NE(lines.find(Cp("M╬\\Rd╬r = 1.352 kNm")), std::string::npos) << lines;
    EXPECT_NE(lines.find(Cp("Kombination von Abscheren und Biegung")), std::string::npos) << lines;
    EXPECT_EQ(r.U_max, -1.0);
    EXPECT_EQ(r.error_bits, CONNECTION_FAILED | CONNECTION_BEARING_INVALID);
  }
}

// A contact stress that cannot be formed (d² t1 at most 0.001) is the red
// line, error bits 257; the comparison is still written with sigma_h,Ed =
// -1, and its negative utilisation marks the failed check ("nicht ok !!",
// never "ok"): U_max becomes the failure -1 as well, so that no reader of
// the maximum alone takes the failed check for a pass.
TEST_F(Pin_Test, ContactStressThatCannotBeFormed) {
  Bolted_Connection r = Reference_Pin(50000.0, true);
  Check_Bolted_Connection_Input(&r, nullptr);
  r.plate_1.t = 1e-7;
  Clear_Connection_Results(&r);
  const std::string lines = List_Text_Of([&](std::FILE* list) { Verify_Pin_Connection(&r, list, 0); });
  EXPECT_EQ(r.sigma_h_Ed, -1.0);
  EXPECT_NE(lines.find(Cp(" ╬HFehler╬r: σ╬\\h,Ed╬r < 0 ") + Red() + "\n" +
                       Cp(" σ╬\\h,Ed╬r = -1.0 N/mm²  <  f╬\\h,Rd╬r = 587.50 N/mm²  →  U = -0.002  <  1  ") + Not_Ok()),
            std::string::npos)
      << lines;
  EXPECT_EQ(r.error_bits, CONNECTION_FAILED | CONNECTION_BEARING_INVALID);
  EXPECT_EQ(r.U_max, -1.0);
}

// sigma_h,Ed = 0.591 (E F_ser (d0 - d)/(d² t1))^(1/2) with F_ser 20 kN:
// 0.591 * (210000 * 20000 * 1 / (900 * 20))^(1/2) = 285.50 N/mm².
TEST_F(Pin_Test, ContactStressOfAServiceabilityForce) {
  Bolted_Connection r = Reference_Pin(50000.0, true);
  Check_Bolted_Connection_Input(&r, nullptr);
  r.F_v_Ed_ser = 20000.0;
  EXPECT_EQ(Calc_Pin_Contact_Stress(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.sigma_h_Ed, 0.591 * std::sqrt(210000.0 * 20000.0 / (900.0 * 20.0)), CLOSED_FORM);
}

// A factor the pin's resistances divide by, missing or at most 0.001, fails
// the verification with the calculation-error line naming it.
TEST_F(Pin_Test, UnusableFactorsFailTheVerification) {
  struct Case {
    const char* source;
    double Partial_Safety_Factors::*factor;  // none: no block linked
    double value;
    std::string error;
    int error_bits;
    bool interaction;  // shear and bending both still give a utilisation
  };
  const std::vector<Case> cases = {
      {"gamma_M2 0: shear", &Partial_Safety_Factors::gamma_M2, 0.0, "(γ╬\\M2╬r ≤ 0.001)",
       CONNECTION_FAILED | CONNECTION_SHEAR_INVALID, false},
      {"gamma_M0 0.0005: bearing and bending", &Partial_Safety_Factors::gamma_M0, 0.0005, "(γ╬\\M0╬r ≤ 0.001)",
       CONNECTION_FAILED | CONNECTION_BEARING_INVALID | CONNECTION_BENDING_INVALID, false},
      {"gamma_M6,ser 0: the contact stress limit", &Partial_Safety_Factors::gamma_M6_ser, 0.0,
       "(γ╬\\M6,ser╬r ≤ 0.001)", CONNECTION_FAILED | CONNECTION_BEARING_INVALID, true},
      {"no factor block", nullptr, 0.0, "(γ╬\\M2╬r nicht gegeben)",
       CONNECTION_FAILED | CONNECTION_SHEAR_INVALID | CONNECTION_BEARING_INVALID | CONNECTION_BENDING_INVALID, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Partial_Safety_Factors factors = Standard_Factors();
    if (c.factor) factors.*c.factor = c.value;
    Bolted_Connection r = Reference_Pin(50000.0, true);
    r.factors = c.factor ? &factors : nullptr;
    const std::string lines = Verify(r, 0);
    EXPECT_EQ(r.U_max, -1.0);
    EXPECT_EQ(r.error_bits, c.error_bits);
    EXPECT_NE(lines.find(Divisor_Error_Line(c.error)), std::string::npos) << lines;
    EXPECT_EQ(lines.find(Cp("Kombination")) != std::string::npos, c.interaction) << lines;
  }
}

TEST_F(Pin_Test, MomentsOfAnotherKindAreZero) {
  Bolted_Connection r = Reference_Pin(50000.0);
  double M = 1.0, V = 1.0;
  Calc_Pin_Moments(&r, 0, &M, &V, nullptr, 0);
  EXPECT_NEAR(M, 50000.0 * REF_LEVER / 1000.0, CLOSED_FORM);
  EXPECT_EQ(V, 50000.0);
  r.eye_bar_gap = 2.0;  // EN 1993-1-8 Figure 3.12: (b + 4c + 2a)/8
  Calc_Pin_Moments(&r, 0, &M, nullptr, nullptr, 0);
  EXPECT_NEAR(M, 50000.0 * (20.0 + 8.0 + 40.0) / 8.0 / 1000.0, CLOSED_FORM);
  r.fastener.type = FASTENER_BOLT;
  Calc_Pin_Moments(&r, 0, &M, &V, nullptr, 0);
  EXPECT_EQ(M, 0.0);
  EXPECT_EQ(V, 0.0);
  EXPECT_EQ(Calc_Pin_Contact_Stress(&r, nullptr, 0), 0);
  EXPECT_EQ(Calc_Pin_Bearing_Stress_Limit(&r, nullptr, 0), RESISTANCE_VALID);
  Verify_Pin_Connection(&r, nullptr, 0);
  EXPECT_EQ(r.U_max, 0.0);
}

}  // namespace
