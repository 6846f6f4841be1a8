// The critical plate buckling stress of a longitudinally stiffened plate as
// one unit forms it for both methods: the strip of a stiffener (EN 1993-1-5
// A.2.1 Figure A.1; a closed stiffener's with the plate between its webs),
// each compression stiffener alone with its compressed neighbours as rigid
// supports and a stiffener in the tension zone none (A.2.1(4), A.2.2), each
// two neighbouring compression stiffeners lumped into one (A.2.1(5)) and,
// with three or more stiffeners and psi >= 0.5, the equivalent orthotropic
// plate (A.1); the smallest is the plate's.
//
// Hand calculations (E 210000, nu 0.3; a stiffener's strip b_sl = W + the
// shares of Table 4.1 of its clear sub-panels, W the distance of a closed
// stiffener's webs at the plate's mid-plane, 0 for an open one; A_sl = b_sl
// t + A_s, I_sl of stiffener and strip about their common centroid;
// (A.4) for a >= a_c, else (A.5), with b_1, b_2 the distances of the
// stiffener's centre line from its supports; referred to the more
// compressed edge by sigma_edge/sigma_sl):
//   The trapezoid h 150, webs 6, top flange 100 × 6, 250 wide at the plate
//   (tan alpha = 0.5): the outer trapezoid less the inner one, A_s =
//   2549.96 mm², centroid 90.170 mm from the plate, I_s = 597.20 cm⁴; on a
//   box flange 1180 × 16 (S235, a 2500) at 290 and 890 mm under uniform
//   compression: W = 250 + 16·0.5 - 6/cos alpha = 251.29, clear sub-panels
//   164.35 / 348.71 / 164.35, b_sl = 251.29 + (164.35 + 348.71)/2 = 507.82,
//   A_sl = 106.75 cm², I_sl = 2484.99 cm⁴; alone (b_1 290, b_2 600; a_c
//   2918 > a, (A.5)): 1184.0 N/mm²; both lumped at y* 590 (b_1 = b_2 =
//   590; A 213.50 cm², I 4969.98 cm⁴, a_c 4575): 840.2 N/mm², which
//   governs.  Without the plate between the webs the strip was 256.53 mm
//   (A_sl 66.54 cm², I_sl 2121.73 cm⁴).
//   The U, back 200 × 8, legs 120 × 8 standing on the plate: A_s = 1600 +
//   2·112·8 = 3392 mm², centroid 84.30 mm from the plate, I_s = 492.48
//   cm⁴; W = 200 - 8 = 192 between the legs' centre lines: clear 194 / 408
//   / 194, b_sl = 192 + (194 + 408)/2 = 493.0, A_sl 112.80 cm², I_sl
//   2530.16 cm⁴; alone 1133.8, lumped 808.4 N/mm².
//   The web 1500 × 10 (S355, a 2500) with flats 120 × 12 (no width at the
//   plate) at 300 and 1000 mm under 150.27 / -153.35 N/mm² (girder G1 under
//   M_y 3000 kNm): only the first compressed (89.55 N/mm²); alone, its
//   sub-panel reaching past the flat in tension to the edge: b_1 300, b_2
//   1200, strip (1 - 2/(5 - 0.5959))·300 + 0.4·442.4 (to the zero line at
//   742.4 mm) = 340.72, A_sl 48.47 cm², I_sl 603.30 cm⁴, sigma_cr,sl 500.0
//   (a_c 3679 > a: (A.5)), sigma_cr,p
//   = 500.0·150.27/89.55 = 839.0 N/mm² (with b_2 700, to the flat in
//   tension, it was 583.7).
//   The same web with flats at 200, 550 and 900 mm under 267.87 / -284.04
//   (M_y 5500 kNm): two compressed (194.28 and 65.50 N/mm²); alone 1910.7
//   (b_1 200, b_2 350) and 2293.3 (b_1 350, b_2 950: to the edge past the
//   third flat); lumped at y* 290.62 (A 81.56 cm², I 1137.01 cm⁴, b_1
//   290.62, b_2 1209.38): 860.0 N/mm², which governs.
//   The box flange 1180 × 16 with three flats 120 × 12 at 295, 590 and 885
//   mm under uniform compression: alone 1683.4 each (strips 295 mm), each
//   two lumped (strips 590 mm, y* 442.5 and 737.5) 507.7, A.1 (gamma =
//   12·0.91·I_sl/(b t³), I_sl of three flats with the whole plate, delta
//   = 3·1440/(1180·16) = 0.2288, alpha = 2.119 > gamma^(1/4), psi 1): k =
//   4(1 + gamma^(1/2))/(2·1.2288), 496.5 N/mm², which governs; with psi
//   0.5 (100 / 50 N/mm²) A.1 gives 662.0 below 1926.6, 2248.7, 2700.3
//   alone and 729.4 (2 and 3 lumped), above 625.7 (1 and 2 lumped).
#include "plate_buckling/stiffened_plate_critical_stress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "annex_scope.h"
#include "buckling_test_sections.h"
#include "cross_sections/web_geometry.h"
#include "output/list_capture.h"
#include "platform/cp850_text.h"

using namespace buckling_test;

namespace {

// Hand values to the printed digit: half a unit of the first decimal.
constexpr double HAND_STRESS = 0.05;  // N/mm²
constexpr double HAND_MM = 0.005;     // mm, widths to two decimals
// Section values by the closed forms of the rectangles and trapezoids.
constexpr double HAND_AREA = 0.5;     // mm²
constexpr double HAND_I = 0.005e4;    // mm⁴, to 0.01 cm⁴ (rounded at the third figure of cm⁴ values)


// A plate t × b (S235 unless given), a long, with the group of the
// stiffener at the centre lines y (from the edge y = 0).
struct Plate_With_Stiffeners {
  Plate_Record plate;
  Buckling_Stiffener_Group group;
  Plate_With_Stiffeners(double t, double b, double a, double f_y, const Cross_Section& stiffener,
                        const std::vector<double>& y) {
    plate = Steel_Plate(t, b, a, f_y);
    group = Group_Of(stiffener, static_cast<int>(y.size()));
    for (std::size_t i = 0; i < y.size(); ++i) group.positions[i] = y[i] - (i > 0 ? y[i - 1] : 0.0);
  }
  Stressed_Plate Under(const Plate_Edge_Stresses& edges) const { return {&plate, edges, 1, &group}; }
  Plate_Critical_Stress Cases(const Plate_Edge_Stresses& edges, int orthotropic = 0, std::FILE* list = nullptr,
                              int depth = 0) const {
    const Plate_Critical_Stress cases = Calc_Plate_Critical_Stress(Under(edges), orthotropic);
    Write_Plate_Critical_Stress(Under(edges), cases, "", list, depth);
    return cases;
  }
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A value with one decimal, as the list prints it.
std::string Fixed(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

}  // namespace

// The trapezoid and the U by their closed forms (head comment): the
// section values the strips are formed with.
TEST(StiffenedPlateCriticalStress, TheClosedStiffenersHaveTheirHandSectionValues) {
  const Cross_Section trapezoid = Trapezoid_Stiffener();
  EXPECT_NEAR(trapezoid.A, 2549.96, HAND_AREA);
  EXPECT_NEAR(Get_Stiffener_Bending(trapezoid).v, 90.170, 0.005);
  EXPECT_NEAR(Get_Stiffener_Bending(trapezoid).I_s, 597.20e4, HAND_I);
  EXPECT_NEAR(Get_Web_Spacing(&trapezoid, 16.0), 251.29, HAND_MM);
  const Cross_Section u = U_Stiffener_200();
  EXPECT_NEAR(u.A, 3392.0, HAND_AREA);
  EXPECT_NEAR(Get_Stiffener_Bending(u).v, 84.30, 0.005);
  EXPECT_NEAR(Get_Stiffener_Bending(u).I_s, 492.48e4, HAND_I);
}

// A closed stiffener's strip holds the plate between its webs and half of
// each neighbouring sub-panel's clear width, alone and lumped (head
// comment); the lumped pair governs; read from the other edge the same.
TEST(StiffenedPlateCriticalStress, AClosedStiffenersStripHoldsThePlateBetweenItsWebs) {
  const Annex_Scope annex(0);
  const struct Row {
    const char* source;
    Cross_Section stiffener;
    double W, b_sl, A_sl, I_sl, alone, lumped;
  } rows[] = {
      {"trapezoid", Trapezoid_Stiffener(), 251.29, 507.82, 10675.1, 2484.99e4, 1184.0, 840.2},
      {"U", U_Stiffener_200(), 192.0, 493.0, 11280.0, 2530.16e4, 1133.8, 808.4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    {
      const Plate_With_Stiffeners p(16, 1180, 2500, 235, row.stiffener, {290, 890});
      std::vector<Compression_Strut> struts;
      ASSERT_EQ(Get_Compression_Struts(p.Under({50, 50}), &struts), 2);
      for (const Compression_Strut& s : struts) {
        SCOPED_TRACE(s.first);
        EXPECT_NEAR(s.strip.W, row.W, HAND_MM);
        EXPECT_NEAR(s.strip.b_sl, row.b_sl, HAND_MM);
        EXPECT_NEAR(s.strip.A_sl, row.A_sl, 1.0);
        EXPECT_NEAR(s.strip.I_sl, row.I_sl, HAND_I);
      }
      EXPECT_NEAR(struts[0].d_1, 290.0, 1e-9);
      EXPECT_NEAR(struts[0].d_2, 600.0, 1e-9);
      const output_test::List_Capture list;
      const Plate_Critical_Stress cases = p.Cases({50, 50}, 0, list.get(), 2);
      ASSERT_EQ(cases.cases.size(), 3u);
      EXPECT_NEAR(cases.cases[0].sigma_cr_p, row.alone, HAND_STRESS);
      EXPECT_NEAR(cases.cases[1].sigma_cr_p, row.alone, HAND_STRESS);
      EXPECT_NEAR(cases.cases[2].sigma_cr_p, row.lumped, HAND_STRESS);
      EXPECT_NEAR(cases.cases[2].strut.y, 590.0, 1e-6);
      EXPECT_NEAR(cases.cases[2].strut.strip.b_sl, 2.0 * row.b_sl, 2 * HAND_MM);
      EXPECT_EQ(cases.governing, 2);
      EXPECT_EQ(Plate_Case_Name(*cases.Governing(), cases.count), "beide Steifen gemeinsam");
      // The list prints the strip of each stiffener once, the same in
      // every line: A_sl and I_sl of one strip, and of both lumped.
      EXPECT_TRUE(Has(list.text(), "I╬\\sl╬r = "_cp + Fixed(row.I_sl * 1e-4) + " cm╬/4╬r,  A╬\\sl╬r = "_cp +
                                       Fixed(row.A_sl * 0.01) + " cm²"_cp))
          << list.text();
      EXPECT_TRUE(Has(list.text(), "zwei Längssteifen in der Druckzone:"_cp)) << list.text();
      EXPECT_TRUE(Has(list.text(), "maßgebend: min σ╬\\cr,p╬r = "_cp)) << list.text();
    }
  }
}

// A stiffener in the tension zone supports nothing: the compressed one's
// sub-panel reaches past it to the edge (head comment, 839.0 N/mm²), and a
// plate with one compression stiffener has that case alone.
TEST(StiffenedPlateCriticalStress, AStiffenerInTheTensionZoneIsNoSupport) {
  const Annex_Scope annex(0);
  const Plate_With_Stiffeners p(10, 1500, 2500, 355, Flat_Stiffener(120, 12), {300, 1000});
  const output_test::List_Capture list;
  const Plate_Critical_Stress cases = p.Cases({150.2715, -153.3494}, 0, list.get(), 2);
  EXPECT_EQ(cases.compressed, 1);
  ASSERT_EQ(cases.cases.size(), 1u);
  const Compression_Strut& s = cases.cases[0].strut;
  EXPECT_NEAR(s.d_1, 300.0, 1e-9);
  EXPECT_NEAR(s.d_2, 1200.0, 1e-9);
  EXPECT_NEAR(s.strip.b_sl, 340.72, HAND_MM);
  EXPECT_NEAR(cases.sigma_cr_p, 839.0, HAND_STRESS);
  EXPECT_TRUE(Has(list.text(), "b╬\\1╬r = 300.0 mm, b╬\\2╬r = 1200.0 mm"_cp)) << list.text();
  EXPECT_TRUE(Has(list.text(), " = 500.0 N/mm²,  I╬\\sl╬r = 603.3 cm╬/4╬r"_cp)) << list.text();  // sigma_cr,p,sl
  EXPECT_FALSE(Has(list.text(), "Längssteifen in der Druckzone"_cp)) << list.text();
}

// Two compression stiffeners among three (head comment): each alone, the
// second's sub-panel reaching past the third, in tension, to the edge, and
// both lumped, which governs at 860.0 N/mm².
TEST(StiffenedPlateCriticalStress, TwoCompressionStiffenersAmongThreeAreLumped) {
  const Annex_Scope annex(0);
  const Plate_With_Stiffeners p(10, 1500, 2500, 355, Flat_Stiffener(120, 12), {200, 550, 900});
  const Plate_Critical_Stress cases = p.Cases({267.8657, -284.0353});
  EXPECT_EQ(cases.compressed, 2);
  ASSERT_EQ(cases.cases.size(), 3u);
  EXPECT_NEAR(cases.cases[0].sigma_cr_p, 1910.7, HAND_STRESS);
  EXPECT_NEAR(cases.cases[1].sigma_cr_p, 2293.3, HAND_STRESS);
  EXPECT_NEAR(cases.cases[1].strut.d_2, 950.0, 1e-9);
  EXPECT_NEAR(cases.cases[2].sigma_cr_p, 860.0, HAND_STRESS);
  EXPECT_NEAR(cases.cases[2].strut.y, 290.62, HAND_MM);
  EXPECT_EQ(cases.governing, 2);
  EXPECT_EQ(Plate_Case_Name(*cases.Governing(), cases.count), "Steifen 1 und 2 gemeinsam");
}

// Three compression stiffeners: each alone, each two neighbours lumped
// and, within A.1's scope (psi >= 0.5), the orthotropic plate (head
// comment); the orthotropic option forms the same cases there.  psi from
// just below 0.5 to just above: A.1 is a case from 0.5 on, and below it
// with the option, psi raised to 0.5 (662.0 N/mm², above the lumped 626.0
// that governs either way).
TEST(StiffenedPlateCriticalStress, ThreeCompressionStiffenersTakeEveryCase) {
  const Annex_Scope annex(0);
  const Plate_With_Stiffeners p(16, 1180, 2500, 235, Flat_Stiffener(120, 12), {295, 590, 885});
  {
    const output_test::List_Capture list;
    const Plate_Critical_Stress off = p.Cases({57.18, 57.18}, 0, list.get(), 1);
    ASSERT_EQ(off.cases.size(), 6u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(off.cases[i].sigma_cr_p, 1683.4, HAND_STRESS);
    for (int i = 3; i < 5; ++i) EXPECT_NEAR(off.cases[i].sigma_cr_p, 507.7, HAND_STRESS);
    EXPECT_EQ(off.cases[5].kind, Plate_Case_Kind::orthotropic);
    EXPECT_NEAR(off.sigma_cr_p, 496.5, HAND_STRESS);
    EXPECT_EQ(off.governing, 5);
    EXPECT_TRUE(Has(list.text(), "drei Längssteifen in der Druckzone:"_cp)) << list.text();
    EXPECT_TRUE(Has(list.text(), "Steifen 2 und 3 mit b╬\\1╬r = "_cp)) << list.text();
    EXPECT_TRUE(Has(list.text(), "maßgebend: min σ╬\\cr,p╬r = 496.5 N/mm² (äquivalente orthotrope Platte)\n"_cp))
        << list.text();
    const output_test::List_Capture on_list;
    const Plate_Critical_Stress on = p.Cases({57.18, 57.18}, 1, on_list.get(), 1);
    ASSERT_EQ(on.cases.size(), 6u);
    EXPECT_EQ(on.governing, 5);
    EXPECT_NEAR(on.sigma_cr_p, 496.5, HAND_STRESS);
    EXPECT_EQ(on_list.text(), list.text());
  }
  const struct Row {
    double sigma_end;
    bool orthotropic_case;
    double sigma_cr_p;  // 1 and 2 lumped govern
  } rows[] = {{49.9, false, 626.0}, {50.0, true, 625.7}, {50.1, true, 625.4}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sigma_end);
    const Plate_Critical_Stress cases = p.Cases({100.0, row.sigma_end});
    EXPECT_EQ(cases.cases.size(), row.orthotropic_case ? 6u : 5u);
    EXPECT_EQ(cases.cases.back().kind == Plate_Case_Kind::orthotropic, row.orthotropic_case);
    EXPECT_NEAR(cases.sigma_cr_p, row.sigma_cr_p, HAND_STRESS);
    if (row.orthotropic_case) {
      EXPECT_NEAR(cases.cases.back().sigma_cr_p, row.sigma_end == 50.0 ? 662.0 : 661.5, HAND_STRESS);
    }
    const Plate_Critical_Stress on = p.Cases({100.0, row.sigma_end}, 1);
    ASSERT_EQ(on.cases.size(), 6u);
    EXPECT_EQ(on.cases.back().kind, Plate_Case_Kind::orthotropic);
    EXPECT_NEAR(on.cases.back().sigma_cr_p, row.sigma_end == 50.1 ? 661.5 : 662.0, HAND_STRESS);
    EXPECT_EQ(on.governing, cases.governing);
    EXPECT_EQ(on.sigma_cr_p, cases.sigma_cr_p);
  }
}

// The one rule of a compressed stiffener: above 0.001 N/mm² at its centre
// line, less counts as absent.
TEST(StiffenedPlateCriticalStress, AStiffenerIsCompressedAboveTheAbsentStress) {
  EXPECT_FALSE(Is_Stiffener_Compressed(-5.0));
  EXPECT_FALSE(Is_Stiffener_Compressed(0.0));
  EXPECT_FALSE(Is_Stiffener_Compressed(0.0009));
  EXPECT_FALSE(Is_Stiffener_Compressed(0.001));
  EXPECT_TRUE(Is_Stiffener_Compressed(0.0011));
  EXPECT_TRUE(Is_Stiffener_Compressed(50.0));
}

// The family: flats, angles, T, trapezoids and U stiffeners, two to five
// of them, evenly and unevenly spaced, on a plate 1500 × 12 (S355, a
// 2500), with one, two, three and all of them compressed (the zero line
// of a stress distribution between them, or uniform compression), each
// layout beside its mirror
// (read from the other edge), the stresses of either sign and the
// orthotropic option on and off:
//   the cases formed are each compression stiffener alone, each two
//   neighbours lumped and, with three or more stiffeners and psi >= 0.5,
//   the orthotropic plate; the option adds the orthotropic plate below
//   psi 0.5 (psi raised to 0.5) and changes nothing else: its sigma_cr,p is
//   never above the one without it, every case they share has the same
//   values, and where both take the same case their sigma_cr,p is the same;
//   a stiffener alone reaches to the next compression stiffener or the
//   edge, a lumped pair to the edges;
//   every strip holds the plate between the webs (b_sl >= W, A_sl = b_sl t
//   + A_s) and a lumped strip both strips;
//   the smallest case is the plate's, and the mirror has the same.
TEST(StiffenedPlateCriticalStress, TheFamilyIsWalkedEachLayoutBesideItsMirror) {
  const Annex_Scope annex(0);
  const struct Kind {
    const char* source;
    Cross_Section section;
  } kinds[] = {
      {"flat", Flat_Stiffener(120, 12)},
      {"angle", Checked_Stiffener(PROFILE_ANGLE, 120, 10, 60, 10)},
      {"T", Checked_Stiffener(PROFILE_T, 120, 10, 80, 10)},
      {"trapezoid", Checked_Stiffener(PROFILE_TRAPEZOID, 120, 6, 80, 6, 200)},
      {"U", Checked_Stiffener(PROFILE_U, 160, 8, 100, 8)},
  };
  const std::vector<std::vector<double>> layouts = {
      {450, 1050}, {300, 700, 1100}, {250, 600, 950, 1250}, {200, 420, 700, 1000, 1350}};
  const double b = 1500.0;
  int same_case = 0, added_case = 0;  // with the option: the walk holds both
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.source);
    for (const std::vector<double>& y : layouts) {
      const int n = static_cast<int>(y.size());
      SCOPED_TRACE(n);
      std::vector<double> mirrored;
      for (int i = n - 1; i >= 0; --i) mirrored.push_back(b - y[static_cast<std::size_t>(i)]);
      // The zero line just beyond each stiffener, then uniform compression.
      std::vector<Plate_Edge_Stresses> states;
      for (int k = 1; k < n; ++k) {
        const double zero = (y[static_cast<std::size_t>(k - 1)] + y[static_cast<std::size_t>(k)]) / 2.0;
        states.push_back({100.0, -100.0 * zero / (b - zero)});
      }
      states.push_back({120.0, 80.0});
      states.push_back({100.0, 100.0});
      for (const Plate_Edge_Stresses& edges : states) {
        for (int sign : {1, -1}) {
          const Plate_Edge_Stresses e{sign * edges.start, sign * edges.end};
          SCOPED_TRACE(std::to_string(e.start) + " / " + std::to_string(e.end));
          for (int orthotropic : {0, 1}) {
            SCOPED_TRACE(orthotropic);
            const Plate_With_Stiffeners p(12, b, 2500, 355, kind.section, y);
            const Plate_With_Stiffeners m(12, b, 2500, 355, kind.section, mirrored);
            const Plate_Critical_Stress cases = p.Cases(e, orthotropic);
            const Plate_Critical_Stress mirror = m.Cases({e.end, e.start}, orthotropic);
            int compressed = 0;
            for (double y_j : y) compressed += e.start + (e.end - e.start) * y_j / b > 0.001 ? 1 : 0;
            EXPECT_EQ(cases.compressed, compressed);
            EXPECT_EQ(mirror.compressed, compressed);
            if (compressed == 0) {
              EXPECT_TRUE(cases.cases.empty());
              EXPECT_TRUE(mirror.cases.empty());
              continue;
            }
            const double larger = std::max(e.start, e.end);
            const double psi = std::fabs(e.start - e.end) < 0.001 ? 1.0 : std::min(e.start, e.end) / larger;
            const std::size_t expected =
                static_cast<std::size_t>(2 * compressed - 1) + (n >= 3 && (psi >= 0.5 || orthotropic) ? 1 : 0);
            EXPECT_EQ(cases.cases.size(), expected);
            if (orthotropic) {
              const Plate_Critical_Stress off = p.Cases(e, 0);
              EXPECT_LE(cases.sigma_cr_p, off.sigma_cr_p);
              ASSERT_GE(cases.cases.size(), off.cases.size());
              for (std::size_t i = 0; i < off.cases.size(); ++i) {
                EXPECT_EQ(cases.cases[i].kind, off.cases[i].kind);
                EXPECT_EQ(cases.cases[i].sigma_cr_p, off.cases[i].sigma_cr_p);
              }
              if (cases.governing == off.governing) {
                EXPECT_EQ(cases.sigma_cr_p, off.sigma_cr_p);
                ++same_case;
              } else {  // the orthotropic plate the option adds governs
                EXPECT_EQ(cases.Governing()->kind, Plate_Case_Kind::orthotropic);
                EXPECT_LT(psi, 0.5);
                ++added_case;
              }
            }
            ASSERT_GE(cases.governing, 0);
            EXPECT_NEAR(mirror.sigma_cr_p, cases.sigma_cr_p, 1e-9 * cases.sigma_cr_p);
            const double W = cases.cases.front().kind == Plate_Case_Kind::orthotropic
                                 ? 0.0
                                 : cases.cases.front().strut.strip.W;
            std::vector<double> compressed_y;
            for (double y_j : y)
              if (e.start + (e.end - e.start) * y_j / b > 0.001) compressed_y.push_back(y_j);
            for (const Plate_Case& c : cases.cases) {
              EXPECT_GE(c.sigma_cr_p, cases.sigma_cr_p);
              if (c.kind == Plate_Case_Kind::orthotropic) continue;
              const Compression_Strut& s = c.strut;
              EXPECT_GE(s.strip.b_sl, s.strip.W);
              if (c.kind == Plate_Case_Kind::lumped) {
                EXPECT_NEAR(s.d_1 + s.d_2, b, 1e-9);  // to the edges
                continue;
              }
              EXPECT_NEAR(s.strip.A_sl, s.strip.b_sl * 12 + s.strip.A_s, 1e-6);
              // To the next compression stiffener or the edge.
              const auto at = std::find(compressed_y.begin(), compressed_y.end(), s.y);
              ASSERT_NE(at, compressed_y.end());
              EXPECT_NEAR(s.d_1, at == compressed_y.begin() ? s.y : s.y - *(at - 1), 1e-9);
              EXPECT_NEAR(s.d_2, at + 1 == compressed_y.end() ? b - s.y : *(at + 1) - s.y, 1e-9);
              // The clear widths to the supports: less the stiffener's own
              // half width, and a neighbour's half width.
              EXPECT_NEAR(s.d_1 - s.b_1, at == compressed_y.begin() ? W / 2.0 : W, 1e-9);
              EXPECT_NEAR(s.d_2 - s.b_2, at + 1 == compressed_y.end() ? W / 2.0 : W, 1e-9);
            }
          }
        }
      }
    }
  }
  EXPECT_GT(same_case, 0);
  EXPECT_GT(added_case, 0);
}
