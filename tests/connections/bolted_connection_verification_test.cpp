// The verification of a bolted connection of category A: the lines at the
// three print depths, the verdicts and utilisations, the 2 mm clearance
// rule, the resin of injection bolts, the thread engagement and the
// failures, with values checked by hand to EN 1993-1-8 (gamma_M2 1.25,
// gamma_M4 1.0, S235 f_u 360) and every result the same without a list.
#include "connections/bolted_connection_verification.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "connection_test_support.h"
#include "support/code_page_text.h"

namespace {

using namespace connection_test;

constexpr double PI = std::numbers::pi;
constexpr int M12 = 4, M16 = 5, M20 = 6;

// The rail bolt's resistances by hand: M16 8.8 shank, 20 mm S235, e1 25 mm.
const double RAIL_F_V_RD = 0.6 * 800.0 * PI * 64.0 / 1.25;                   // 77.21 kN
const double RAIL_F_B_RD = 2.5 * (25.0 / 54.0) * 360.0 * 16.0 * 20.0 / 1.25;  // 106.67 kN

// The utilisation is checked to within rounding of its hand value.
constexpr double UTILISATION = 1e-9;

std::string Line(const std::string& utf8) { return " " + Cp(utf8) + "\n"; }

class Bolt_Verification_Test : public Connection_Test {
 protected:
  // The rail bolt as an injection bolt M20 8.8 with f_b,resin = 130 N/mm²
  // in a hole of the kind and clearance given.
  Bolted_Connection Injection_Bolt_M20(int hole, double clearance) const {
    Bolted_Connection r = Rail_Bolt();
    r.fastener.type = FASTENER_INJECTION_BOLT;
    r.fastener.size = M20;
    r.fastener.f_b_resin = 130.0;
    r.fastener.hole_type = hole;
    r.fastener.hole_clearance = clearance;
    return r;
  }
};

TEST_F(Bolt_Verification_Test, RailBoltAtDepthZeroIsTwoVerdictLines) {
  Bolted_Connection r = Rail_Bolt();
  int result = -1;
  EXPECT_EQ(Verify(r, 0, &result),
            " " + Cp("Abscheren: F╬\\v,Ed╬r = 10.0 kN  <  F╬\\v,Rd╬r = 77.21 kN  →  U = 0.130  <  1  ") + Ok() + "\n" +
                " " + Cp("Lochleibung: F╬\\v,Ed╬r = 10.0 kN  <  F╬\\b,Rd╬r = 106.67 kN  →  U = 0.094  <  1  ") + Ok() +
                "\n");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(r.error_bits, 0);
  EXPECT_NEAR(r.U_max, 10000.0 / RAIL_F_V_RD, UTILISATION);
  EXPECT_NEAR(r.F_v_Rd, RAIL_F_V_RD, RAIL_F_V_RD * CLOSED_FORM);
  EXPECT_NEAR(r.F_b_Rd, RAIL_F_B_RD, RAIL_F_B_RD * CLOSED_FORM);
}

// A bolt under shear and tension (EN 1993-1-8 Table 3.4): the rail bolt
// with F_v,Ed = 10 kN, F_t,Rd = 0.9·800·157/1.25 = 90.43 kN.  F_t,Ed = 20
// kN: tension 20/90.43 = 0.221, together 10/77.21 + 20/(1.4·90.43) = 0.130
// + 0.158 = 0.288.  F_t,Ed = 100 kN: 1.106 on tension, 0.130 + 0.790 =
// 0.920 together; the larger governs.  Without a tension (0.001 N or less)
// no tension line.
TEST_F(Bolt_Verification_Test, ShearWithTension) {
  const double F_T_RD = 0.9 * 800.0 * 157.0 / 1.25;
  struct Row {
    double F_t;  // N
    double U;
  };
  const Row rows[] = {
      {0.001, 10000.0 / RAIL_F_V_RD},
      {20000.0, 10000.0 / RAIL_F_V_RD + 20000.0 / (1.4 * F_T_RD)},
      {100000.0, 100000.0 / F_T_RD},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.F_t);
    Bolted_Connection r = Rail_Bolt();
    r.F_t_Ed = row.F_t;
    int result = -1;
    const std::string text = Verify(r, 0, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.U_max, row.U, 0.0005);
    if (row.F_t > 1.0) {
      EXPECT_NEAR(r.F_t_Rd, F_T_RD, F_T_RD * CLOSED_FORM);
      char together[120];
      std::snprintf(together, sizeof together, " = %.3lf + %.3lf", 10000.0 / RAIL_F_V_RD,
                    row.F_t / (1.4 * F_T_RD));
      EXPECT_NE(text.find(Cp("Zug: F╬\\t,Ed╬r = ")), std::string::npos) << text;
      EXPECT_NE(text.find(Cp("Abscheren und Zug: ")), std::string::npos) << text;
      EXPECT_NE(text.find(together), std::string::npos) << text;
    } else {
      EXPECT_EQ(text.find("Zug"), std::string::npos) << text;
    }
  }
}

TEST_F(Bolt_Verification_Test, RailBoltAtDepthOneAddsTheShortFormulas) {
  Bolted_Connection r = Rail_Bolt();
  EXPECT_EQ(Verify(r, 1),
            Line("╬_Abscheren") +
                Line("Abschertragfähigkeit F╬\\v,Rd╬r = α╬\\v╬r╬/.╬rf╬\\ub╬r╬/.╬rA / γ╬\\M2╬r = 77.21 kN,  α╬\\v╬r = 0.60") +
                " " + Cp("F╬\\v,Ed╬r = 10.0 kN  <  F╬\\v,Rd╬r = 77.21 kN  →  U = 0.130  <  1  ") + Ok() + "\n" +
                Line("╬_Lochleibung") +
                Line("Lochleibungstragfähigkeit F╬\\b,Rd╬r = (k╬\\m╬r╬/.╬rα╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / γ╬\\M2╬r = "
                     "106.67 kN,  k╬\\m╬r = 2.50,  α╬\\b╬r = 0.46") +
                " " + Cp("F╬\\v,Ed╬r = 10.0 kN  <  F╬\\b,Rd╬r = 106.67 kN  →  U = 0.094  <  1  ") + Ok() + "\n");
}

// Depth 2: the heading, the labels 0.3 cm in, the content of each check a
// further 0.3 cm; the indent restored afterwards.
TEST_F(Bolt_Verification_Test, RailBoltAtDepthTwoWithTheFullFormulasIndented) {
  Bolted_Connection r = Rail_Bolt();
  const std::string lines = Indented_List_Of([&](std::FILE* list) { Verify_Bolted_Connection(&r, list, 2); });
  EXPECT_EQ(lines,
            "[0.0] " + Cp("╬HScherverbindung Kategorie A:  Scher-/Lochleibungsverbindung") + "\n" +
                "[0.3] " + Cp("╬_Abscheren") + "\n" +
                "[0.6] " + Cp("Schaft in der Scherfuge:  α╬\\v╬r = 0.6,  A = 2.01 cm²") + "\n" +
                "[0.6] " + Cp("Abschertragfähigkeit F╬\\v,Rd╬r = α╬\\v╬r╬/.╬rf╬\\ub╬r╬/.╬rA / γ╬\\M2╬r = 77.21 kN,  "
                              "f╬\\ub╬r = 800.0 N/mm²") + "\n" +
                "[0.6] " + Cp("F╬\\v,Ed╬r = 10.0 kN  <  F╬\\v,Rd╬r = 77.21 kN  →  U = 0.130  <  1  ") + Ok() + "\n" +
                "[0.3] " + Cp("╬_Lochleibung") + "\n" +
                "[0.6] " + Cp("in Kraftrichtung wirkend:  α╬\\d,a╬r = e╬\\1╬r/(3╬/.╬rd╬\\0╬r) = 0.46  "
                              "(am Rand liegende Schraube)") + "\n" +
                "[0.6] " + Cp("  →  α╬\\b╬r = 0.46  (der kleinste Wert von  α╬\\d╬r  oder  f╬\\ub╬r/f╬\\u╬r = 2.22  "
                              "oder  1.0)") + "\n" +
                "[0.6] " + Cp("quer zur Kraftrichtung wirkend:  k╬\\m╬r = 2.50") + "\n" +
                "[0.6] " + Cp("Lochleibungstragfähigkeit:  F╬\\b,Rd╬r = (k╬\\m╬r╬/.╬rα╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / "
                              "γ╬\\M2╬r = 106.67 kN,  f╬\\u╬r = 360.0 N/mm²,  t = 20.0 mm,  d = 16.0 mm") + "\n" +
                "[0.6] " + Cp("F╬\\v,Ed╬r = 10.0 kN  <  F╬\\b,Rd╬r = 106.67 kN  →  U = 0.094  <  1  ") + Ok() + "\n");
  EXPECT_EQ(Get_Paragraph_Indent(), 0.0);
}

// The verdict rules on the rail bolt with other forces and holes.
TEST_F(Bolt_Verification_Test, VerdictsOfShearAndBearing) {
  struct Case {
    const char* source;
    std::function<void(Bolted_Connection&)> change;
    int result;
    double U_max;        // hand value
    int error_bits;
    std::string lines;   // depth 0, code page 850
  };
  const auto shear_line = [](const char* E, const char* sign, const char* R, const char* U, const char* U_sign,
                              const std::string& mark) {
    return " " + Cp(std::string("Abscheren: F╬\\v,Ed╬r = ") + E + " kN  " + sign + "  F╬\\v,Rd╬r = " + R + " kN  →  U " +
                    U + "  " + U_sign + "  1  ") +
           mark + "\n";
  };
  const auto bearing_line = [](const char* E, const char* U) {
    return " " + Cp(std::string("Lochleibung: F╬\\v,Ed╬r = ") + E + " kN  <  F╬\\b,Rd╬r = 106.67 kN  →  U " + U + "  <  1  ") +
           Ok() + "\n";
  };
  const std::vector<Case> cases = {
      // A check carried out whose U is below the list's three decimals
      // reads "< 0.001" (it read "U = 0.000").
      {"no force: U < 0.001 and ok in every line", [](Bolted_Connection& r) { r.F_v_Ed = 0.0; }, 0, 0.0, 0,
       shear_line("0.0", "<", "77.21", "< 0.001", "<", Ok()) + bearing_line("0.0", "< 0.001")},
      // F_v,Ed = 1.0005·77.2078 = 77.2464 kN against F_v,Rd = 77.2078 kN:
      // written with the digits that show it above (it read "77.2 kN >
      // 77.21 kN"); U counts as 1 by the band below 1.001, and the line says
      // so with the digits of F_v,Ed/F_v,Rd = 1.0005 (it read "U = 1.000  ≤
      // 1" beside F_v,Ed > F_v,Rd).
      {"U 1.0005 is named in the band that counts it as 1, with ≤ and ok",
       [](Bolted_Connection& r) { r.F_v_Ed = 1.0005 * RAIL_F_V_RD; }, 0, 1.0, 0,
       shear_line("77.25", ">", "77.208", "= 1.0005 < 1.001: gilt als 1", "≤", Ok()) + bearing_line("77.2", "= 0.724")},
      {"U 1.0012 is not ok but no failure of the verification",
       [](Bolted_Connection& r) { r.F_v_Ed = 1.0012 * RAIL_F_V_RD; }, 0, 1.0012, 0,
       shear_line("77.3", ">", "77.21", "= 1.001", ">", Not_Ok()) + bearing_line("77.3", "= 0.725")},
      // A slot in the force's direction gives neither a shear nor a bearing
      // resistance: the bolt's force of 10 kN is not verified, and both
      // checks fail with their lines (they once passed the bolt with U 0);
      // without a force there is nothing to verify.
      {"a slot in force direction under 10 kN: the force is not verified",
       [](Bolted_Connection& r) { r.fastener.hole_type = HOLE_SLOT_LONGITUDINAL; }, 1, -1.0,
       CONNECTION_FAILED | CONNECTION_SHEAR_INVALID | CONNECTION_BEARING_INVALID,
       " " + Cp("Abscheren: F╬\\v,Rd╬r = 0  →  Nachweis wird nicht geführt ") + Red() + "\n" + " " +
           Cp("Lochleibung: F╬\\b,Rd╬r = 0  →  Nachweis wird nicht geführt ") + Red() + "\n"},
      {"a slot in force direction without a force: neither check is made",
       [](Bolted_Connection& r) {
         r.fastener.hole_type = HOLE_SLOT_LONGITUDINAL;
         r.F_v_Ed = 0.0;
       },
       0, 0.0, 0,
       " " + Cp("Abscheren: F╬\\v,Rd╬r = 0  →  Nachweis wird nicht geführt ") + Purple() + "\n" + " " +
           Cp("Lochleibung: F╬\\b,Rd╬r = 0  →  Nachweis wird nicht geführt ") + Purple() + "\n"},
      {"an invalid shear resistance stays governing over a valid bearing check",
       [](Bolted_Connection& r) {
         r.fastener.non_standard = 1;
         r.fastener.d = 16.0;
         r.fastener.delta_d = 2.0;
         r.fastener.A = -10.0;  // a damaged shank area gives a negative resistance
       },
       1, -1.0, CONNECTION_FAILED | CONNECTION_SHEAR_INVALID,
       " " + Cp("Abscheren: ╬HFehler╬r: F╬\\v,Rd╬r < 0 ") + Red() + "\n" + bearing_line("10.0", "= 0.094")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Bolted_Connection r = Rail_Bolt();
    c.change(r);
    int result = -1;
    EXPECT_EQ(Verify(r, 0, &result), c.lines);
    EXPECT_EQ(result, c.result);
    EXPECT_NEAR(r.U_max, c.U_max, 1e-9);
    EXPECT_EQ(r.error_bits, c.error_bits);
  }
}

// An M16 bolt in an oversized hole (d0 = 20 mm, clearance 4 mm against the
// normal 2 mm): no shear resistance, with the note to verify shear
// separately -- its force not verified here, the check fails with its line
// (it once passed with the note alone) -- and bearing times 0.8: 0.8 * 2.5
// * (25/60) * 360 * 16 * 10 / 1.25 = 38.40 kN.
TEST_F(Bolt_Verification_Test, OversizedHoleAtDepthOne) {
  Bolted_Connection r = Rail_Bolt();
  r.fastener.hole_type = HOLE_OVERSIZED;
  r.plate_1.t = 10.0;
  EXPECT_EQ(Verify(r, 1),
            Line("╬_Abscheren") +
                " " + Cp("╬{C 1 165 75 165}Bei Schraubenlöchern mit großem Lochspiel ist Abscheren gesondert "
                         "nachzuweisen !╬{C 768}") + "\n" +
                " " + Cp("F╬\\v,Rd╬r = 0  →  Nachweis wird nicht geführt ") + Red() + "\n" +
                Line("╬_Lochleibung") +
                Line("Lochleibungstragfähigkeit F╬\\b,Rd╬r = (k╬\\m╬r╬/.╬rα╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / γ╬\\M2╬r = "
                     "48.00 kN,  k╬\\m╬r = 2.50,  α╬\\b╬r = 0.42") +
                Line("Großes Lochspiel  →  Lochleibungstragfähigkeit wird mit 0.8 abgemindert (F╬\\b,Rd╬r = 38.40 kN)") +
                " " + Cp("F╬\\v,Ed╬r = 10.0 kN  <  F╬\\b,Rd╬r = 38.40 kN  →  U = 0.260  <  1  ") + Ok() + "\n");
  EXPECT_EQ(r.U_max, UTILISATION_FAILED);
  EXPECT_EQ(r.error_bits, CONNECTION_FAILED | CONNECTION_SHEAR_INVALID);
}

// EN 1993-1-8 3.6.1(5): a non-standard M12 bolt (d 12, Delta d 2, A_s 84.3)
// with the thread in the shear plane has F_v,Rd = 0.85 * 0.6 * 800 * 84.3 /
// 1.25 = 27.52 kN, which is admissible only while bearing governs:
// F_b,Rd = 2.5 * (e1/(3 * 14)) * 360 * 12 * t / 1.25 <= F_v,Rd.
TEST_F(Bolt_Verification_Test, ClearanceRulePassesOnlyWhenBearingGoverns) {
  const double F_v_Rd = 0.85 * 0.6 * 800.0 * 84.3 / 1.25;
  struct Case {
    const char* source;
    double e1, t;
    int result;
    const char* sign;
    bool ok;
  };
  const std::vector<Case> cases = {
      // F_b,Rd = 2.5 * 0.5 * 360 * 12 * 5 / 1.25 = 21.60 kN
      {"bearing governs: ok", 21.0, 5.0, 0, ">", true},
      {"equal resistances: ok with the sign ≥", 21.0, F_v_Rd / (2.5 * 0.5 * 360.0 * 12.0 / 1.25), 0, "≥", true},
      // F_b,Rd = 2.5 * 0.5 * 360 * 12 * 10 / 1.25 = 43.20 kN
      {"shear governs: not ok, the verification fails", 21.0, 10.0, 1, "<", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Bolted_Connection r = Rail_Bolt();
    r.fastener.size = M12;
    r.fastener.non_standard = 1;
    r.fastener.d = 12.0;
    r.fastener.delta_d = 2.0;
    r.fastener.A = PI * 36.0;
    r.fastener.A_s = 84.3;
    r.option_flags |= CONNECTION_THREAD_IN_SHEAR_PLANE;
    r.e1_1 = c.e1;
    r.plate_1.t = c.t;
    int result = -1;
    const std::string lines = Verify(r, 0, &result);
    EXPECT_EQ(result, c.result);
    EXPECT_NEAR(r.F_v_Rd, F_v_Rd, F_v_Rd * 1e-9);
    const double F_b_Rd = 2.5 * (c.e1 / 42.0) * 360.0 * 12.0 * c.t / 1.25;
    EXPECT_NEAR(r.F_b_Rd, F_b_Rd, F_b_Rd * 1e-9);
    char expected[200];
    std::snprintf(expected, sizeof expected, "F╬\\v,Rd╬r = %.2f kN %s %.2f kN = F╬\\b,Rd╬r  ", F_v_Rd / 1000.0, c.sign,
                  F_b_Rd / 1000.0);
    const std::string line = " " + Cp("M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm: ") + Cp(expected) +
                             (c.ok ? Ok() : Not_Ok()) + "\n";
    EXPECT_NE(lines.find(line), std::string::npos) << lines;
    EXPECT_EQ(r.error_bits, c.ok ? 0 : CONNECTION_FAILED | CONNECTION_SHEAR_INVALID);
  }
}

// EN 1993-1-8 3.6.2 and Table 3.5 for an injection bolt M20 8.8, f_b,resin
// 130 N/mm², k_t = 1.2, gamma_M4 = 1.0:
// F_b,Rd,resin = k_t k_s d t_b,resin beta f_b,resin / gamma_M4.  In an
// oversized hole the bolt's shear is to be verified separately: its force
// is not verified here, so the verification fails (result 1), whatever the
// resin gives; a resin of no bearing resistance fails with its line.
TEST_F(Bolt_Verification_Test, ResinBearingOfInjectionBolts) {
  struct Case {
    const char* source;
    double t_1, t_2;
    int hole;
    double hole_clearance;
    double F_b_Rd_resin;  // N, by hand
  };
  const std::vector<Case> cases = {
      {"t1 = t2 = 20: beta 4/3, t_b 20", 20.0, 20.0, HOLE_NORMAL, 0.0, 1.2 * 130.0 * (4.0 / 3.0) * 20.0 * 20.0},
      {"t1 15, t2 10: beta 5/3 - 1.5/3 = 1.1667, t_b 15", 15.0, 10.0, HOLE_NORMAL, 0.0,
       1.2 * 130.0 * (5.0 / 3.0 - 0.5) * 20.0 * 15.0},
      {"t1 40, t2 10: beta 1.0, t_b = min(2 t2, 1.5 d) = 20", 40.0, 10.0, HOLE_NORMAL, 0.0,
       1.2 * 130.0 * 1.0 * 20.0 * 20.0},
      {"t1 = t2 = 40: t_b = 1.5 d = 30", 40.0, 40.0, HOLE_NORMAL, 0.0, 1.2 * 130.0 * (4.0 / 3.0) * 20.0 * 30.0},
      {"M20 oversized (4 mm against the normal 2 mm): k_s = 0.8", 20.0, 20.0, HOLE_OVERSIZED, 0.0,
       1.2 * 0.8 * 130.0 * (4.0 / 3.0) * 20.0 * 20.0},
      {"a clearance of 15 mm gives k_s < 0, taken as 0: the resin's check fails", 20.0, 20.0, HOLE_OVERSIZED, 15.0,
       0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Bolted_Connection r = Injection_Bolt_M20(c.hole, c.hole_clearance);
    r.plate_1.t = c.t_1;
    r.plate_2.t = c.t_2;
    int result = -1;
    const std::string lines = Verify(r, 0, &result);
    EXPECT_EQ(result, c.hole == HOLE_OVERSIZED ? 1 : 0);
    EXPECT_NEAR(r.F_b_Rd_resin, c.F_b_Rd_resin, CLOSED_FORM * (1.0 + c.F_b_Rd_resin));
    const std::string label = " " + Cp("Lochleibung des Injektionsharzes: ");
    if (c.F_b_Rd_resin > 0.0) {
      char expected[200];
      std::snprintf(expected, sizeof expected, "F╬\\v,Ed╬r = 10.0 kN  <  F╬\\b,Rd,resin╬r = %.2f kN  →  U = %.3f  <  1  ",
                    c.F_b_Rd_resin / 1000.0, 10000.0 / c.F_b_Rd_resin);
      EXPECT_NE(lines.find(label + Cp(expected) + Ok() + "\n"), std::string::npos) << lines;
    } else {
      EXPECT_NE(lines.find(label + Cp("F╬\\b,Rd,resin╬r = 0  →  Nachweis wird nicht geführt ") + Red() + "\n"),
                std::string::npos)
          << lines;
    }
  }
}

// k_s = 1 - 0.1·(Δd_groß - Δd) of an oversized hole (EN 1993-1-8 Table
// 3.5; M20: Δd = 2 mm) below 0 is taken as 0, and its line writes it with
// the digits that show it below 0: Δd_groß = 12.004 mm gives -0.0004,
// never "0.000 < 0"; 12 mm gives 0 (no relation), 15 mm -0.300.
TEST_F(Bolt_Verification_Test, AResinFactorBelowZeroShowsItsDigits) {
  const struct Row {
    double clearance;
    const char* k_s;  // UTF-8
  } rows[] = {
      {12.004, "= -0.0004 < 0  →  ks = 0\n"},
      {12.0, "= 0.000\n"},
      {15.0, "= -0.300 < 0  →  ks = 0\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.clearance);
    Bolted_Connection r = Injection_Bolt_M20(HOLE_OVERSIZED, row.clearance);
    const std::string lines = Indented_List_Of([&](std::FILE* list) { Verify_Bolted_Connection(&r, list, 2); });
    EXPECT_NE(lines.find(Cp("übergroßes Loch  →  Beiwert k╬\\s╬r = 1-0.1╬/.╬r(Δd╬\\groß╬r-Δd) ") + Cp(row.k_s)),
              std::string::npos)
        << lines;
  }
}

TEST_F(Bolt_Verification_Test, ResinLinesAtDepthTwo) {
  Bolted_Connection r = Rail_Bolt();
  r.fastener.type = FASTENER_INJECTION_BOLT;
  r.fastener.size = M20;
  r.fastener.f_b_resin = 130.0;
  r.fastener.hole_type = HOLE_OVERSIZED;
  r.plate_1.t = 15.0;
  r.plate_2.t = 10.0;
  const std::string lines = Indented_List_Of([&](std::FILE* list) { Verify_Bolted_Connection(&r, list, 2); });
  // k_s = 1 - 0.1 (4 - 2) = 0.8; beta = 1.1667; 1.2 * 0.8 * 130 * 1.1667 * 20 * 15 = 43.68 kN.
  const std::string expected =
      "[0.3] " + Cp("╬_Lochleibung des Injektionsharzes") + "\n" +
      "[0.6] " + Cp("übergroßes Loch  →  Beiwert k╬\\s╬r = 1-0.1╬/.╬r(Δd╬\\groß╬r-Δd) = 0.800") + "\n" +
      "[0.6] " + Cp("Beiwerte für t╬\\1╬r/t╬\\2╬r = 1.50:  β = 1.167,  t╬\\b,resin╬r = 15.0 mm") + "\n" +
      "[0.6] " + Cp("Lochleibungstragfähigkeit:  F╬\\b,Rd,resin╬r = (k╬\\t╬r╬/.╬rk╬\\s╬r╬/.╬rd╬/.╬rt╬\\b,resin╬r╬/.╬rβ"
                    "╬/.╬rf╬\\b,resin╬r) / γ╬\\M4╬r = 43.68 kN") + "\n" +
      "[0.6] " + Cp("  mit k╬\\t╬r = 1.2  (GZT)") + "\n" +
      "[0.6] " + Cp("F╬\\v,Ed╬r = 10.0 kN  <  F╬\\b,Rd,resin╬r = 43.68 kN  →  U = 0.229  <  1  ") + Ok() + "\n";
  EXPECT_NE(lines.find(expected), std::string::npos) << lines;
  EXPECT_EQ(Get_Paragraph_Indent(), 0.0);
}

// EN 1993-1-8 3.6.1(4) and the strengths of a tapped hole: l_min =
// d (600/f_u)(0.3 + 0.0008 f_ub) = 16 (600/360) 0.94 = 25.07 mm.
TEST_F(Bolt_Verification_Test, ThreadEngagementOfATappedHoleEndsTheVerification) {
  struct Case {
    const char* source;
    double engagement;
    int result;
    std::string line;  // after the label, code page 850
  };
  const std::vector<Case> cases = {
      {"enough", 25.1, 0, Cp("min Δe = 25.07 mm  <  Δe = 25.1 mm  ") + Ok()},
      {"too little", 25.0, 1, Cp("min Δe = 25.07 mm  >  Δe = 25.0 mm  ") + Not_Ok()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Bolted_Connection r = Rail_Bolt();
    r.fastener.tapped_hole = 1;
    r.fastener.engagement = c.engagement;
    r.plate_2.t = 30.0;  // deeper than the engagement
    int result = -1;
    const std::string lines = Verify(r, 0, &result);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(r.error_bits, c.result ? CONNECTION_FAILED : 0);
    EXPECT_NE(lines.find(" " + Cp("Einschraubtiefe bei Bohrlöchern mit Gewinde: ") + c.line + "\n"), std::string::npos)
        << lines;
    // A tapped hole shears on the thread (A_s = 157 mm²): 0.6 * 800 * 157 / 1.25.
    EXPECT_NEAR(r.F_v_Rd, 0.6 * 800.0 * 157.0 / 1.25, 1e-2);
  }
  // At depth 2 the label stands at the heading's level, emphasised.
  Bolted_Connection r = Rail_Bolt();
  r.fastener.tapped_hole = 1;
  r.fastener.engagement = 25.1;
  r.plate_2.t = 30.0;
  const std::string lines = Indented_List_Of([&](std::FILE* list) { Verify_Bolted_Connection(&r, list, 2); });
  EXPECT_NE(lines.find("[0.0] " + Cp("╬HEinschraubtiefe bei Bohrlöchern mit Gewinde") + "\n[0.3] " +
                       Cp("min Δe = d╬/.╬r600/f╬\\u╬r╬/.╬r(0.3+0.4╬/.╬rf╬\\ub╬r/500) = 25.07 mm")),
            std::string::npos)
      << lines;
}

// An anchor bolt M20 4.6 (f_yb 240) anchored 50 mm deep in a 300 mm
// foundation: its own heading, the thread in the shear plane with alpha_v =
// 0.44 - 0.0003 * 240 = 0.368 (EN 1993-1-8 6.2.2(7)), F_v,Rd = 0.368 * 400 *
// 245 / 1.25 = 28.85 kN; bearing of the 20 mm plate with d0 22:
// 2.5 * (25/66) * 360 * 20 * 20 / 1.25 = 109.09 kN; no 2 mm rule, no thread
// engagement.
TEST_F(Bolt_Verification_Test, AnchorBoltWithItsOwnHeadingAndShearFactor) {
  Bolted_Connection r = Rail_Bolt();
  r.fastener.type = FASTENER_ANCHOR_BOLT;
  r.fastener.size = M20;
  r.fastener.strength_class = CLASS_4_6;
  r.fastener.material_index = ANCHOR_STEEL_BOLT_CLASS;
  r.fastener.tapped_hole = 1;
  r.fastener.engagement = 50.0;
  r.plate_2.t = 300.0;
  const std::string lines = Indented_List_Of([&](std::FILE* list) { EXPECT_EQ(Verify_Bolted_Connection(&r, list, 2), 0); });
  EXPECT_NE(lines.find("[0.0] " + Cp("╬HScher-/Lochleibungsverbindung") + "\n[0.3] " + Cp("╬_Abscheren") + "\n[0.6] " +
                       Cp("Ankerschraube:  α╬\\v╬r = 0.44-0.0003╬/.╬rf╬\\yb╬r = 0.368,  f╬\\yb╬r = 240.0 N/mm²,  "
                          "A = 2.45 cm²")),
            std::string::npos)
      << lines;
  EXPECT_EQ(lines.find(Cp("Einschraubtiefe")), std::string::npos) << lines;
  EXPECT_NEAR(r.F_v_Rd, 0.368 * 400.0 * 245.0 / 1.25, 1e-2);
  EXPECT_NEAR(r.F_b_Rd, 2.5 * (25.0 / 66.0) * 360.0 * 20.0 * 20.0 / 1.25, 1e-6);
  EXPECT_NEAR(r.U_max, 10000.0 / (0.368 * 400.0 * 245.0 / 1.25), 1e-6);
}

// A factor a resistance divides by, at 0, at 0.0005 or without a factor
// block, fails the verification with the calculation-error line naming it:
// never a utilisation of 0 with "ok".
TEST_F(Bolt_Verification_Test, UnusableFactorsFailTheVerification) {
  struct Case {
    const char* source;
    int type;
    double Partial_Safety_Factors::*factor;  // none: no block linked
    double value;
    std::string error;                       // the divisor as the line names it
    int error_bits;
  };
  const int bolt_bits = CONNECTION_FAILED | CONNECTION_SHEAR_INVALID | CONNECTION_BEARING_INVALID;
  const std::vector<Case> cases = {
      {"gamma_M2 0", FASTENER_BOLT, &Partial_Safety_Factors::gamma_M2, 0.0, "(γ╬\\M2╬r ≤ 0.001)", bolt_bits},
      {"gamma_M2 0.0005", FASTENER_BOLT, &Partial_Safety_Factors::gamma_M2, 0.0005, "(γ╬\\M2╬r ≤ 0.001)", bolt_bits},
      {"no factor block", FASTENER_BOLT, nullptr, 0.0, "(γ╬\\M2╬r nicht gegeben)", bolt_bits},
      {"gamma_M4 0 of the resin", FASTENER_INJECTION_BOLT, &Partial_Safety_Factors::gamma_M4, 0.0,
       "(γ╬\\M4╬r ≤ 0.001)", CONNECTION_FAILED | CONNECTION_BEARING_INVALID},
      {"gamma_M4 0.0005 of the resin", FASTENER_INJECTION_BOLT, &Partial_Safety_Factors::gamma_M4, 0.0005,
       "(γ╬\\M4╬r ≤ 0.001)", CONNECTION_FAILED | CONNECTION_BEARING_INVALID},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    for (int depth = 0; depth <= 2; ++depth) {
      Partial_Safety_Factors factors = Standard_Factors();
      if (c.factor) factors.*c.factor = c.value;
      Bolted_Connection r = Rail_Bolt();
      r.fastener.type = c.type;
      r.fastener.f_b_resin = 130.0;
      r.factors = c.factor ? &factors : nullptr;
      int result = -1;
      const std::string lines = Verify(r, depth, &result);
      EXPECT_EQ(result, 1);
      EXPECT_EQ(r.U_max, -1.0);
      EXPECT_EQ(r.error_bits, c.error_bits);
      EXPECT_NE(lines.find(Divisor_Error_Line(c.error).substr(1)), std::string::npos) << lines;
      // No utilisation for the check of that factor (the resin's shear and
      // bearing before it divide by gamma_M2).
      const std::size_t from = c.type == FASTENER_INJECTION_BOLT ? lines.find(Cp("Injektionsharzes")) : 0;
      ASSERT_NE(from, std::string::npos);
      EXPECT_EQ(lines.find("U = ", from), std::string::npos) << lines;
    }
  }
}

TEST_F(Bolt_Verification_Test, UnusableInputIsAFailureWithoutResistances) {
  Bolted_Connection r = Rail_Bolt();
  r.fastener.type = 9;  // no kind of this program
  r.U_max = 0.5;
  r.F_v_Rd = 1.0;
  int result = -1;
  const std::string lines = Verify(r, 0, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(r.U_max, -1.0);
  EXPECT_EQ(r.error_bits, CONNECTION_FAILED);
  EXPECT_EQ(r.F_v_Rd, 0.0);
  EXPECT_NE(lines.find(Cp("Fehler in den Eingabedaten")), std::string::npos);
  // A null record fails without output.
  EXPECT_EQ(Verify_Bolted_Connection(nullptr, nullptr, 0), 1);
}

// The note that a recommended EN 1993-1-8 rule was not kept (raised by a
// weld check before) ends the verification once, after a failed input
// check too, and is cleared.
TEST_F(Bolt_Verification_Test, EndsWithTheEC3Note) {
  const std::string note = Line("╬{C 1 165 75 165}Bedingung nach EC 3-1-8 sollte eingehalten werden╬{C 768}");
  for (const bool usable : {true, false}) {
    SCOPED_TRACE(usable ? "usable input" : "unusable input");
    Bolted_Connection r = Rail_Bolt();
    if (!usable) r.plate_1.t = 0.5;
    EC3_1_8_Note_Flag = 1;
    const std::string lines = List_Text_Of([&](std::FILE* list) { Verify_Bolted_Connection(&r, list, 0); });
    ASSERT_GE(lines.size(), note.size());
    EXPECT_EQ(lines.substr(lines.size() - note.size()), note);
    EXPECT_EQ(EC3_1_8_Note_Flag, 0);
    EXPECT_EQ(List_Text_Of([&](std::FILE* list) { Verify_Bolted_Connection(&r, list, 0); }).find(note),
              std::string::npos);
  }
}

}  // namespace
