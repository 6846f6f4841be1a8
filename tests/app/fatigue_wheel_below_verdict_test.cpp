// Batch runs of positions of the fatigue edition derived from the sample
// examples/component/B001_02.INP with the wheel on the bottom flange, whose
// local bending (EN 1993-6 5.8, Table 5.2) every point of that flange
// takes at its place, and whose ranges are held to their limit with it:
//   the transverse stiffeners' points on that flange (the weld's end at
//   the web, its edge, and the point where the wheel's line crosses the
//   weld), with the value each took said in the list;
//   every range that holds the wheel's local stress against 1.5·f_y
//   (EN 1993-1-9 8(1));
//   a category whose stress the run does not compute (the web's σ_z above
//   the flange the wheel hangs on) in the notch-case table.
//
// The samples' factors: γ_Mf = 1.15 (damage tolerant, high consequence, the
// annex "Deutschland", which takes 75 % of the local stresses, as the list
// says), λ_σ = 0.315 (crane class S2, EN 1993-6 Table 2.12), S235: 1.5·f_y
// = 352.5 N/mm².  The hand values take the gross section of a welded girder
// (within 1 % of the program's thin-walled one) and the closed form of a
// rolled one with its fillets.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "app/fatigue_positions.h"
#include "app/position_text.h"
#include "batch_run.h"
#include "support/code_page_text.h"

namespace {

using namespace fatigue_positions;
using app_test::With_Value;
using batch_run::Batch_Position;
using batch_run::Replaced_Once;

constexpr double THIN_WALLED = 0.01;  // relative: hand values against the program's section values
constexpr double SQRT2 = 1.4142135623730951;
constexpr double RANGE_LIMIT = 1.5 * 235.0;  // N/mm², EN 1993-1-9 8(1), S235

// The welded crane-runway girder 600 × 10, flanges 300 × 20, a = 5 mm.
const Welded_I RUNWAY{600.0, 10.0, 300.0, 20.0, 300.0, 20.0, 5.0, 5.0};

// A rolled girder h × t_w with flanges b × t_f and root radii r in place of
// the sample's HE 400 A (no name: its dimensions as given).
std::string With_Rolled_Girder(const std::string& position, double h, double t_w, double b, double t_f, double r) {
  return Replaced_Once(position, SAMPLE_GIRDER,
                       " 0 5 " + Number(h) + " " + Number(t_w) + " " + Number(b) + " " + Number(t_f) + " " +
                           Number(b) + " " + Number(t_f) + " 1 " + Number(r) + " 0.000000 0.000000\n" + NO_NAME);
}

// V_z 150 and -30 kN, M_y as M_range/1.2 and -M_range/6 (their range
// M_range, kNm).
std::string With_Moment_Range(const std::string& position, double M_range) {
  return With_Forces(position, 150.0, -30.0, M_range / 1.2, -M_range / 6.0);
}

// The magnitude of a local stress taken linearly between two places of
// EN 1993-6 Table 5.2 at y_a and y_b (their stresses s_a and s_b) at y.
double Between(double y, double y_a, double s_a, double y_b, double s_b) {
  const double t = (y - y_a) / (y_b - y_a);
  return (1.0 - t) * std::fabs(s_a) + t * std::fabs(s_b);
}

// The line of point n that says which local stress it took, from the
// point's number on; "" when none.
std::string Flange_Place_Line(const std::string& list, int n) {
  const std::size_t at = list.find("\xCEt" + std::to_string(n) + ":\xCEty\xCE\\f\xCEr = ");
  for (std::size_t from = at; from != std::string::npos; from = list.find("\xCEt" + std::to_string(n) + ":", from + 1)) {
    const std::string line = list.substr(from, list.find('\n', from) - from);
    if (line.find(Cp("|╠╬\\ux╬r| = ")) != std::string::npos) return line;
  }
  return "";
}

// ---------------------------------------------------------------------------
// The transverse stiffeners' points on a wheel-loaded bottom flange

// The stiffeners (flat bars, welded to the flanges with a_st,f and to the
// web with a_st,w) stand on the bottom flange with the toe of their flange
// weld from the web's fillet (point 21, y = -(t_w/2 + c), c the cut-out or
// the fillet) to their edge (point 22, y = -(t_w/2 + b_s)); where the
// wheel's line, y = -(b_fu/2 - n), crosses that weld between them, the
// weld gets a point of its own (29, its mirror 30).  Each takes the local
// stress of its place (EN 1993-6 Table 5.2): the web junction, y_0 = t_w/2
// + s_u (s_u the fillet r or the weld leg √2·a_u), under the wheel, the
// tip; between two places the magnitude linearly between theirs (the
// table knows no stiffener: the list says which value each took).  U =
// 1.15·0.315·(Δσ + |σ_ux|)/Δσ_C with Δσ_C 80 for l = t_s + 2·√2·a_st,f <=
// 50 mm, else 71 (EN 1993-1-9 Table 8.4 detail 7).
//   A. The welded girder, stiffeners 100 × 12 with a_st,w = a_st,f = 5 mm
//   (l = 26.1 mm: 80), a wheel of 40 kN at n = 125 mm (μ = 0.862), M_y 500
//   and -100 kNm: Δσ = 600·10⁶·280/I = 145.3 N/mm² at z = 580 mm; σ_ux(0)
//   = 115.6, σ_ux(1) = 70.9, σ_ux(2) = -46.2 N/mm²; next to the web (y =
//   -12.07 = -y_0) U = 1.15·0.315·260.9/80 = 1.181 (the run once passed at
//   0.945, the stiffener's points taking the global range alone); where
//   the wheel's line crosses the weld (y = -25) 0.979; at the edge (y =
//   -105, between the wheel and the tip) |σ_ux| = 0.36·70.9 + 0.64·46.2 =
//   55.1, U = 0.907.
//   B. The same with a_st,f = 14 mm (l = 51.6 mm: 71), the wheel at n =
//   72.5 mm (μ = 0.5), M_y 300 and -60 kNm: Δσ = 87.2 N/mm², σ_ux(1) =
//   111.4 N/mm²; where the wheel's line crosses the weld U = 1.15·0.315·
//   198.6/71 = 1.013, the new point governs (the run once passed at
//   0.594).
//   C. The wheel beyond the stiffener's edge, n = 20 mm (y = -130): no
//   crossing; the edge between the web junction and the wheel, |σ_ux| =
//   0.212·14.6 + 0.788·160.1 = 129.3 N/mm², U = 1.243.
//   D. A cut-out of 30 mm: the point beside the web at y = -35 mm, between
//   the junction and the wheel (n = 72.5 mm as B, the flange welds 5 mm):
//   passes at the crossing, U = 1.15·0.315·198.6/80 = 0.899.
//   E. The wheel on the top flange: the stiffeners' bottom points take the
//   global range alone, U = 1.15·0.315·145.3/80 = 0.658; no crossing.
//   F. A rolled girder 400 × 14.4, flanges 155 × 21.6, r = 14.4 mm,
//   stiffeners 60 × 10 (a 5 mm: 80), a wheel of 70 kN at n = 40 mm (μ =
//   0.569), M_y 240 and -48 kNm: Δσ = 171.3 N/mm² at z = 378.4 mm; the
//   point beside the web at y_0 = 7.2 + 14.4 = 21.6 mm takes σ_ux(0) =
//   61.1, the crossing at y = -37.5 σ_ux(1) = 155.5 (U = 1.480), the edge
//   at y = -67.2 |σ_ux| = 0.2575·155.5 + 0.7425·8.2 = 46.2 N/mm².
TEST(Fatigue_Wheel_Below_Verdict, TheStiffenersPointsOnTheFlangeTakeTheWheelsLocalStressOfTheirPlace) {
  const Gross_Section runway(RUNWAY);
  const double y_0 = 5.0 + SQRT2 * 5.0;
  const auto welded_local = [](int place, double n) { return Sigma_ux(place, n, 300.0, 10.0, 20.0, 40000.0); };
  const double rolled_I = Rolled_I_y(400.0, 14.4, 155.0, 21.6, 14.4);
  const auto rolled_local = [](int place) { return Sigma_ux(place, 40.0, 155.0, 14.4, 21.6, 70000.0); };
  struct Row {
    const char* source;
    bool rolled;
    double n;
    int flange;            // 1 the bottom flange, 0 the top flange
    std::string values;    // c_st, a_st,w, a_st,f, a
    double category;       // of the stiffener's flange points
    double M_range;        // kNm
    double global;         // Δσ at the flange's upper face by hand, N/mm²
    double beside_web, edge, crossing;  // |σ_ux| taken by hand; crossing < 0: no such point
    const char* beside_web_place;       // the places its line names
    const char* edge_place;
    const char* governing;  // "": not asserted
    bool passes;
  };
  const Row rows[] = {
      {"A: wheel near the web, mu 0.862", false, 125.0, 1, " 0 5 5 3000", 80.0, 600.0,
       runway.Sigma_Range(600.0, 580.0), welded_local(0, 125.0),
       Between(105.0, 25.0, welded_local(1, 125.0), 150.0, welded_local(2, 125.0)), welded_local(1, 125.0),
       "(Stelle (0))", "(zwischen Stelle (1) und (2))", "21", false},
      {"B: mu 0.5, a_st,f 14 mm: 71", false, 72.5, 1, " 0 5 14 3000", 71.0, 360.0,
       runway.Sigma_Range(360.0, 580.0), welded_local(0, 72.5),
       Between(105.0, 77.5, welded_local(1, 72.5), 150.0, welded_local(2, 72.5)), welded_local(1, 72.5),
       "(Stelle (0))", "(zwischen Stelle (1) und (2))", "29", false},
      {"C: the wheel beyond the stiffener's edge", false, 20.0, 1, " 0 5 5 3000", 80.0, 600.0,
       runway.Sigma_Range(600.0, 580.0), welded_local(0, 20.0),
       Between(105.0, y_0, welded_local(0, 20.0), 130.0, welded_local(1, 20.0)), -1.0, "(Stelle (0))",
       "(zwischen Stelle (0) und (1))", "22", false},
      {"D: a cut-out of 30 mm", false, 72.5, 1, " 30 5 5 3000", 80.0, 360.0, runway.Sigma_Range(360.0, 580.0),
       Between(35.0, y_0, welded_local(0, 72.5), 77.5, welded_local(1, 72.5)),
       Between(105.0, 77.5, welded_local(1, 72.5), 150.0, welded_local(2, 72.5)), welded_local(1, 72.5),
       "(zwischen Stelle (0) und (1))", "(zwischen Stelle (1) und (2))", "29", true},
      {"E: the wheel on the top flange", false, 125.0, 0, " 0 5 5 3000", 80.0, 600.0,
       runway.Sigma_Range(600.0, 580.0), 0.0, 0.0, -1.0, nullptr, nullptr, "", true},
      {"F: a rolled girder", true, 40.0, 1, " 0 5 5 3000", 80.0, 288.0, 288.0e6 * 178.4 / rolled_I, rolled_local(0),
       Between(67.2, 37.5, rolled_local(1), 77.5, rolled_local(2)), rolled_local(1), "(Stelle (0))",
       "(zwischen Stelle (1) und (2))", "29", false},
  };
  EXPECT_NEAR(GAMMA_MF * LAMBDA_SIGMA * (rows[0].global + rows[0].beside_web) / 80.0, 1.181, 0.0005);
  EXPECT_NEAR(GAMMA_MF * LAMBDA_SIGMA * (rows[1].global + rows[1].crossing) / 71.0, 1.013, 0.0005);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run("162", 2);
    std::string position = Every_Point(row.rolled ? With_Rolled_Girder(run.Sample(), 400.0, 14.4, 155.0, 21.6, 14.4)
                                                  : With_Girder(run.Sample(), RUNWAY));
    position = With_Wheel(position, row.rolled ? 70.0 : 40.0, row.flange, 2500.0, row.n);
    position = With_Moment_Range(position, row.M_range);
    position = With_Transverse_Stiffeners(position, row.rolled ? 60.0 : 100.0, row.rolled ? 10.0 : 12.0, row.values);
    const std::string list = run.Run_List(position);
    const auto U = [&](double local) { return GAMMA_MF * LAMBDA_SIGMA * (row.global + local) / row.category; };
    const struct {
      int point;
      double local;
      const char* place;
    } points[] = {{21, row.beside_web, row.beside_web_place}, {22, row.edge, row.edge_place}};
    for (const auto& p : points) {
      SCOPED_TRACE(p.point);
      EXPECT_NEAR(U_x_Of(list, p.point), U(p.local), THIN_WALLED * U(p.local)) << Table_Row(list, p.point);
      const std::string line = Flange_Place_Line(list, p.point);
      if (p.place) {
        char value[48];
        std::snprintf(value, sizeof value, "|╠╬\\ux╬r| = %.1f N/mm²", p.local);
        EXPECT_NE(line.find(Cp(value)), std::string::npos) << line;
        EXPECT_NE(line.find(p.place), std::string::npos) << line;
      } else {
        EXPECT_EQ(line, "");
      }
    }
    const double wheel = (row.rolled ? 77.5 : 150.0) - row.n;
    const std::string crossing = Table_Row(list, 29);
    if (row.crossing >= 0.0) {
      char place[48];
      std::snprintf(place, sizeof place, "%8.1f%8.1f%8.1f", -wheel, row.rolled ? 378.4 : 580.0, row.category);
      EXPECT_NE(crossing.find(place), std::string::npos) << crossing;
      EXPECT_NE(crossing.find("infolge Quersteife"), std::string::npos) << crossing;
      EXPECT_NE(Table_Row(list, 30).find("infolge Quersteife"), std::string::npos);
      EXPECT_NEAR(U_x_Of(list, 29), U(row.crossing), THIN_WALLED * U(row.crossing));
      EXPECT_EQ(U_x_Of(list, 30), U_x_Of(list, 29));
      EXPECT_NE(Flange_Place_Line(list, 29).find("(Stelle (1))"), std::string::npos) << Flange_Place_Line(list, 29);
    } else {
      EXPECT_EQ(crossing.find("infolge Quersteife"), std::string::npos) << crossing;
    }
    EXPECT_EQ(Passes(list), row.passes) << list;
    if (*row.governing) {
      EXPECT_EQ(Governing_Of(list), row.governing);
    }
  }
}

// ---------------------------------------------------------------------------
// The range limit with the wheel's local stress

// EN 1993-1-9 8(1) holds every nominal stress range to 1.5·f_y, the range
// verified as it is made: the global range with the wheel's local stress
// (Δσ_x,Ed = Δσ_x + |σ_ux|), where the global range alone stays within the
// limit.  Crane class S0, the underside below the web's junction (point 21,
// z = h, σ_ux(0)), the list at print detail 2 (a range within its limit
// has its line too):
//   the welded girder (n = 125 mm, 40 kN, σ_ux(0) = 115.6 N/mm²): ΔM = 1020
//   kNm (M_y 850 and -170 kNm): 264.7 + 115.6 = 380.3 N/mm² (the run once
//   passed at 0.826 with that range printed); ΔM = 930 kNm: 241.4 + 115.6
//   = 356.9 N/mm², just above; ΔM = 900 kNm: 233.6 + 115.6 = 349.1 N/mm²,
//   just below;
//   a rolled HE 300 B (300 × 11, flanges 300 × 19, r = 27 mm) with a wheel
//   of 60 kN 25 mm from the web's face (n = 119.5 mm, μ = 0.827): I_y =
//   25 166 cm⁴ with the fillets, σ_ux(0) = 0.75·1.3616·60 000/19² = 169.7
//   N/mm² at y_0 = 5.5 + 27 = 32.5 mm; ΔM = 396 kNm (M_y 330 and -66 kNm):
//   236.0 + 169.7 = 405.7 N/mm² (the run once passed at 0.576); ΔM = 336
//   kNm: 369.9 N/mm², above; ΔM = 288 kNm: 341.4 N/mm², below.
TEST(Fatigue_Wheel_Below_Verdict, EveryRangeWithTheWheelsLocalStressIsHeldToItsLimit) {
  const Gross_Section runway(RUNWAY);
  const double rolled_I = Rolled_I_y(300.0, 11.0, 300.0, 19.0, 27.0);
  struct Row {
    const char* source;
    bool rolled;
    double M_range;  // kNm
    double global, local;  // by hand at point 21, N/mm²
    const char* y;         // of point 21, as its line writes it
  };
  const double welded_local = Sigma_ux(0, 125.0, 300.0, 10.0, 20.0, 40000.0);
  const double rolled_local = Sigma_ux(0, 119.5, 300.0, 11.0, 19.0, 60000.0);
  const auto rolled_global = [&](double M_range) { return M_range * 1e6 * 150.0 / rolled_I; };
  const Row rows[] = {
      {"welded, M_y 850 and -170 kNm", false, 1020.0, runway.Sigma_Range(1020.0, 600.0), welded_local, "-12.1"},
      {"welded, just above", false, 930.0, runway.Sigma_Range(930.0, 600.0), welded_local, "-12.1"},
      {"welded, just below", false, 900.0, runway.Sigma_Range(900.0, 600.0), welded_local, "-12.1"},
      {"rolled HE 300 B, M_y 330 and -66 kNm", true, 396.0, rolled_global(396.0), rolled_local, "-32.5"},
      {"rolled HE 300 B, above", true, 336.0, rolled_global(336.0), rolled_local, "-32.5"},
      {"rolled HE 300 B, below", true, 288.0, rolled_global(288.0), rolled_local, "-32.5"},
  };
  EXPECT_NEAR(rows[0].global + rows[0].local, 380.3, 0.05);
  EXPECT_NEAR(rows[3].global + rows[3].local, 405.7, 0.1);
  const std::string failure = Cp("Die Spannungsschwingbreite überschreitet den zulässigen Wert (EC 3-1-9, 8(1))");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const double range = row.global + row.local;
    const bool exceeded = range > RANGE_LIMIT;
    EXPECT_LT(row.global, RANGE_LIMIT);  // the global range alone holds
    Batch_Position run("162", 2);
    std::string position = row.rolled ? With_Rolled_Girder(run.Sample(), 300.0, 11.0, 300.0, 19.0, 27.0)
                                      : With_Girder(run.Sample(), RUNWAY);
    position = With_Wheel(Every_Point(position), row.rolled ? 60.0 : 40.0, 1, 2500.0, row.rolled ? 119.5 : 125.0);
    position = With_Value(With_Moment_Range(position, row.M_range), CRANE_CLASS_LINE, 1, "0");
    const std::string list = run.Run_List(With_Detail(position, 2));
    const std::string head = Cp("Pkt.╬t21:╬ty╬\\f╬r = ") + row.y + Cp(" mm, z╬\\f╬r = ") +
                             (row.rolled ? "300.0" : "600.0") + Cp(" mm╬tú╠╬\\x,Ed╬r = ");
    const std::size_t at = list.find(head);
    ASSERT_NE(at, std::string::npos) << list;
    const std::string line = list.substr(at + head.size(), list.find('\n', at) - at - head.size());
    EXPECT_NEAR(std::stod(line), range, 0.005 * range) << line;
    EXPECT_NE(line.find(Cp(exceeded ? " N/mm² > 1.5" : " N/mm² ≤ 1.5")), std::string::npos) << line;
    EXPECT_EQ(list.find(failure) != std::string::npos, exceeded) << list;
    if (exceeded) {
      EXPECT_FALSE(Passes(list));
    }
  }
}

// ---------------------------------------------------------------------------
// A category without its stress

// Under a wheel on the bottom flange of a crane-runway girder the web toes
// above that flange (points 5 and 12) hold the category of the web's σ_z
// under a wheel (EN 1993-1-9 Table 8.10: 40* at fillet welds, 160 on a
// rolled girder), a stress the run does not compute for a hanging wheel:
// the table says "n.n." in its place, with the note below ("nicht
// nachgewiesen"); the category once stood there without a value.  A wheel
// on the top flange gives the top toes (4 and 13) that stress, verified
// with its category; a wheel of no load gives none, the category stands.
// The wheel 100 mm from the flange's edge.
TEST(Fatigue_Wheel_Below_Verdict, ACategoryWhoseStressTheRunDoesNotComputeReadsNotVerified) {
  const std::string note = Cp("n.n.: nicht nachgewiesen (Δσ╬\\z╬r im Steg aus der Radlast am Untergurt");
  struct Row {
    const char* source;
    bool rolled;
    double F;  // kN
    int flange;
    int point;           // a web toe with the category
    const char* cells;   // its cells Δσ_x,Rd, Δτ_Rd, Δσ_z,Rd
    bool not_verified;
  };
  const Row rows[] = {
      {"welded, wheel on the bottom flange", false, 40.0, 1, 5, "   100.0   100.0    n.n.", true},
      {"welded, its mirror toe", false, 40.0, 1, 12, "   100.0   100.0    n.n.", true},
      {"rolled HE 400 A, wheel on the bottom flange", true, 40.0, 1, 5, "   160.0   100.0    n.n.", true},
      {"welded, wheel on the top flange", false, 40.0, 0, 4, "   100.0   100.0    40.0", false},
      {"welded, no wheel load on the bottom flange", false, 0.0, 1, 5, "   100.0   100.0    40.0", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run("162", 2);
    std::string position = row.rolled ? run.Sample() : With_Girder(run.Sample(), RUNWAY);
    position = With_Moment_Range(With_Wheel(Every_Point(position), row.F, row.flange, 2500.0, 100.0), 240.0);
    const std::string list = run.Run_List(position);
    const std::string table_row = Table_Row(list, row.point);
    EXPECT_NE(table_row.find(row.cells), std::string::npos) << table_row;
    EXPECT_EQ(list.find(note) != std::string::npos, row.not_verified) << list;
  }
}

}  // namespace
