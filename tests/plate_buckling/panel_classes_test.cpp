// c/t classes of panel plates against EN 1993-1-1 Table 5.2 (hand
// calculations of the limits), with the class-3 raise and the list lines.
#include "plate_buckling/panel_classes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "buckling_test_sections.h"
#include "materials/list_lines.h"
#include "support/code_page_text.h"

namespace {

using materials_test::List_Text_Of;

constexpr double EPS_355 = 0.81361651;  // sqrt(235/355)

struct Class_Case {
  const char* source;
  int edge_flag, kind;
  double c_t, f_y, alpha, sigma_com;
  int expected;
};

TEST(Panel_Plate_Class, Limits_of_Table_5_2) {
  const Class_Case cases[] = {
      {"internal uniform 40 eps: 38 < 40 <= 42", 0, PANEL_INTERNAL, 40, 235, PANEL_ALPHA_UNIFORM, 0, 3},
      {"internal uniform 33 eps", 0, PANEL_INTERNAL, 33, 235, PANEL_ALPHA_UNIFORM, 0, 1},
      {"internal uniform 42.01 eps", 0, PANEL_INTERNAL, 42.01, 235, PANEL_ALPHA_UNIFORM, 0, 4},
      {"internal uniform 45 eps raised: 42 sqrt(2) = 59.4", 0, PANEL_INTERNAL, 45, 235, PANEL_ALPHA_UNIFORM, 117.5, 3},
      {"internal uniform 60 eps raised: above 59.4", 0, PANEL_INTERNAL, 60, 235, PANEL_ALPHA_UNIFORM, 117.5, 4},
      {"internal bending 72 eps", 0, PANEL_INTERNAL, 72, 235, 0.5, 0, 1},
      {"internal bending 83 eps", 0, PANEL_INTERNAL, 83, 235, 0.5, 0, 2},
      {"internal bending 124 eps: 62 2 1", 0, PANEL_INTERNAL, 124, 235, 0.5, 0, 3},
      {"internal bending 125 eps", 0, PANEL_INTERNAL, 125, 235, 0.5, 0, 4},
      {"internal alpha 0.75: 396/8.75 = 45.26", 0, PANEL_INTERNAL, 45.2, 235, 0.75, 0, 1},
      {"internal psi 0.5 (alpha 2): 42/0.835 = 50.30", 0, PANEL_INTERNAL, 50.2, 235, 2, 0, 3},
      {"internal psi 0.5 (alpha 2): above 50.30", 0, PANEL_INTERNAL, 50.4, 235, 2, 0, 4},
      {"S355 internal uniform 38 eps", 0, PANEL_INTERNAL, 38 * EPS_355, 355, PANEL_ALPHA_UNIFORM, 0, 2},
      {"flange in tension", 0, PANEL_OUTSTAND, 20, 235, -PANEL_ALPHA_UNIFORM, 0, 1},
      {"outstand 9.5 eps", 0, PANEL_OUTSTAND, 9.5, 235, PANEL_ALPHA_UNIFORM, 0, 2},
      {"outstand 13.77 eps: 21 sqrt(0.43)", 0, PANEL_OUTSTAND, 13.77, 235, PANEL_ALPHA_UNIFORM, 0, 3},
      {"outstand 13.78 eps", 0, PANEL_OUTSTAND, 13.78, 235, PANEL_ALPHA_UNIFORM, 0, 4},
      {"outstand not raised", 0, PANEL_OUTSTAND, 13.78, 235, PANEL_ALPHA_UNIFORM, 100, 4},
      // Tip in tension, alpha 0.8 from the supported edge: psi = -0.25, k_sigma = 1.7 + 1.25 + 1.06875
      // (EN 1993-1-5 Table 4.2), class-3 limit 21 sqrt(4.01875) = 42.10; class-1 limit 9/(0.8 sqrt 0.8) = 12.58.
      {"tip in tension alpha 0.8: 12.5 eps", 1, PANEL_OUTSTAND, 12.5, 235, 0.2, 0, 1},
      {"tip in tension alpha 0.8: 42 eps", 1, PANEL_OUTSTAND, 42, 235, 0.2, 0, 3},
      {"tip in tension alpha 0.8: 43 eps (not 21 sqrt 23.8)", 1, PANEL_OUTSTAND, 43, 235, 0.2, 0, 4},
      // Tube: d/t <= 50, 70, 90 eps² (S355: 33.10, 46.34, 59.58).
      {"tube S355 d/t 33", 0, PANEL_CIRCULAR_HOLLOW, 33, 355, PANEL_ALPHA_UNIFORM, 0, 1},
      {"tube S355 d/t 59", 0, PANEL_CIRCULAR_HOLLOW, 59, 355, PANEL_ALPHA_UNIFORM, 0, 3},
      {"tube S355 d/t 60 is class 4", 0, PANEL_CIRCULAR_HOLLOW, 60, 355, PANEL_ALPHA_UNIFORM, 0, 4},
      {"c/t 0", 0, PANEL_INTERNAL, 0, 235, PANEL_ALPHA_UNIFORM, 0, 0},
      {"unknown kind", 0, 3, 20, 235, PANEL_ALPHA_UNIFORM, 0, 0},
  };
  for (const Class_Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(Classify_Panel_Plate(c.edge_flag, c.kind, nullptr, c.c_t, c.f_y, c.alpha, c.sigma_com, 1.0, 0, ""),
              c.expected);
  }
}

TEST(Panel_Plate_Class, Uniform_stress_stays_uniform_when_the_reference_edge_changes) {
  // Regression: a uniform alpha turned by the edge flag used to read as a plate in tension (class 1).
  EXPECT_EQ(Classify_Panel_Plate(1, PANEL_INTERNAL, nullptr, 50, 235, PANEL_ALPHA_UNIFORM, 0, 1.0, 0, ""), 4);
  Plate_Record web = buckling_test::Steel_Plate(10, 500, 0, 235);  // b/t 50 > 42
  EXPECT_EQ(Is_Panel_Class_4(&web, PANEL_INTERNAL, 100, 100.0005, 1, 1.0, nullptr, 0), 1);
  EXPECT_EQ(Is_Panel_Class_4(&web, PANEL_INTERNAL, 100.0005, 100, 1, 1.0, nullptr, 0), 1);
  // More compressed edge as the reference either way round: bending, b/t 120 <= 124.
  web.b = 1200;
  EXPECT_EQ(Is_Panel_Class_4(&web, PANEL_INTERNAL, -100, 100, 1, 1.0, nullptr, 0), 0);
  EXPECT_EQ(Is_Panel_Class_4(&web, PANEL_INTERNAL, 100, -100, 1, 1.0, nullptr, 0), 0);
  web.b = 1300;
  EXPECT_EQ(Is_Panel_Class_4(&web, PANEL_INTERNAL, -100, 100, 1, 1.0, nullptr, 0), 1);
  // The raise by the larger edge stress: 130 <= 124 sqrt(235/100) = 190.
  EXPECT_EQ(Is_Panel_Class_4(&web, PANEL_INTERNAL, -100, 100, 0, 1.0, nullptr, 0), 0);
}

TEST(Panel_Plate_Class, List_lines) {
  // Web of 1000 x 8 in pure bending: class-3 limit 124, c/t 125.
  EXPECT_EQ(List_Text_Of([](std::FILE* l) {
              Classify_Panel_Plate(0, PANEL_INTERNAL, l, 125, 235, 0.5, 0, 1.0, 2, "Steg");
            }),
            Cp(" Steg: Querschnittsklasse 4 für ║ = 0.500 und 124.00 < c/t = 125.00 (beidseitig gestützt)\n"));
  // Raised at sigma_com,Ed 66.0: 124 sqrt(235/66) = 233.98.
  EXPECT_EQ(List_Text_Of([](std::FILE* l) {
              Classify_Panel_Plate(0, PANEL_INTERNAL, l, 125, 235, 0.5, 66.0, 1.0, 1, "Steg");
            }),
            Cp(" Steg: Querschnittsklasse 3 für ║ = 0.500 und 83.00 < c/t = 125.00 < 233.98 "
               "(╠╬\\com,Ed╬r = 66.0 N/mm²)\n"));
  EXPECT_EQ(List_Text_Of([](std::FILE* l) {
              Classify_Panel_Plate(0, PANEL_OUTSTAND, l, 7.3, 235, PANEL_ALPHA_UNIFORM, 0, 1.0, 2, "Flansch oben");
            }),
            Cp(" Flansch oben: Querschnittsklasse 1 für c/t = 7.30 < 9.00 (einseitig gestützt)\n"));
  EXPECT_EQ(List_Text_Of([](std::FILE* l) {
              Classify_Panel_Plate(0, PANEL_OUTSTAND, l, 7.3, 235, -PANEL_ALPHA_UNIFORM, 0, 1.0, 1, "Flansch unten");
            }),
            Cp(" Flansch unten: Zugblech\n"));
  EXPECT_EQ(List_Text_Of([](std::FILE* l) { Classify_Panel_Plate(0, 7, l, 7.3, 235, 1, 0, 1.0, 1, ""); }),
            Cp(" Querschnittsklasse nicht ermittelbar ╬{C 1 230 0 0}╬H!!╬{C 768}\n"));
  EXPECT_EQ(List_Text_Of([](std::FILE* l) { Classify_Panel_Plate(0, PANEL_INTERNAL, l, 0, 235, 1, 0, 1.0, 1, ""); }),
            "");
}

TEST(Panel_Plate_Class, Panel_line_at_depth_2) {
  const Plate_Record web = buckling_test::Steel_Plate(8, 1000, 0, 235);
  EXPECT_EQ(List_Text_Of([&](std::FILE* l) { Is_Panel_Class_4(&web, PANEL_INTERNAL, 66, -66, 1, 1.0, l, 2); }),
            Cp(" Beulfeld:  b = 1000.0 mm, t = 8.0 mm, ╠╬\\1╬r = 66.0 N/mm², ╠╬\\2╬r = -66.0 N/mm²\n"
               " Querschnittsklasse 4 für ║ = 0.500 und 124.00 < c/t = 125.00\n"));
}

}  // namespace

namespace {

// A flat bar h × t of S235 with its section values by hand: A = h t, z_s =
// h/2, I_y = t h³/12.
Cross_Section Flat_Bar(double h, double t) {
  Cross_Section flat;
  Init_Cross_Section(&flat);
  flat.kind = PROFILE_FLAT_BAR;
  flat.h = h;
  flat.t_w = t;
  flat.material.f_y = 235;
  flat.A = h * t;
  flat.z_s = h / 2.0;
  flat.I_y = t * h * h * h / 12.0;
  return flat;
}

// Girder G2: web 1000 × 8, flanges 300 × 20, S235, welded without throats.
// Hand values: A = 20000 mm², z_s = 520 mm, I_y = 8·1000³/12 + 2·(300·20³/12 +
// 6000·510²) = 3788266667 mm⁴, d_w = 1000, c_f = 146.
Cross_Section Girder_G2() {
  Cross_Section g = buckling_test::Girder_G2();
  g.material.f_y = 235;
  g.d_w = 1000;
  g.c_fo = g.c_fu = 146;
  g.A = 20000;
  g.z_s = 520;
  g.I_y = 8.0 * 1e9 / 12.0 + 2.0 * (300.0 * 8000.0 / 12.0 + 6000.0 * 510.0 * 510.0);
  return g;
}

TEST(Girder_Class, G2_in_pure_bending_without_and_with_the_raise) {
  const Cross_Section g = Girder_G2();
  // Web edge stress 500e6·500/I_y = 66.0 N/mm²; without the raise 125 > 124: class 4.
  int top = -1, bottom = -1, web = -1;
  EXPECT_EQ(Classify_Girder_Section(g, 0, 500e6, 1, 1.0, &top, &bottom, &web, nullptr, 0, ""), 4);
  EXPECT_EQ(top, 1);  // in tension
  EXPECT_EQ(bottom, 1);
  EXPECT_EQ(web, 4);
  EXPECT_EQ(List_Text_Of([&](std::FILE* l) {
              Classify_Girder_Section(g, 0, 500e6, 1, 1.0, nullptr, nullptr, nullptr, l, 2, "");
            }),
            Cp(" Querschnittsklasse für ¥ = (235/f╬\\y╬r)╬/1/2╬r = 1.00: \n"
               " Flansch oben: Zugblech\n"
               " Flansch unten: Querschnittsklasse 1 für c/t = 7.30 < 9.00 (einseitig gestützt)\n"
               " Steg: Querschnittsklasse 4 für ║ = 0.500 und 124.00 < c/t = 125.00 (beidseitig gestützt)\n"
               " Gesamt: Querschnittsklasse 4\n"));
  // With the raise: 124·(235/66.0)^½ = 234 (factor 1.887): class 3.
  EXPECT_EQ(Classify_Girder_Section(g, 0, 500e6, 0, 1.0, &top, &bottom, &web, nullptr, 0, ""), 3);
  EXPECT_EQ(web, 3);
  // A negative moment compresses the top flange.
  EXPECT_EQ(Classify_Girder_Section(g, 0, -500e6, 1, 1.0, &top, &bottom, &web, nullptr, 0, ""), 4);
  EXPECT_EQ(top, 1);
  EXPECT_EQ(List_Text_Of([&](std::FILE* l) {
              Classify_Girder_Section(g, 0, -500e6, 1, 1.0, nullptr, nullptr, nullptr, l, 1, "");
            }),
            Cp(" Flansch oben: Querschnittsklasse 1 für c/t = 7.30 < 9.00\n"
               " Flansch unten: Zugblech\n"
               " Steg: Querschnittsklasse 4 für ║ = 0.500 und 124.00 < c/t = 125.00\n"
               " Gesamt: Querschnittsklasse 4\n"));
}

TEST(Girder_Class, Without_stress_class_1_with_the_total_line_only) {
  EXPECT_EQ(List_Text_Of([](std::FILE* l) {
              EXPECT_EQ(Classify_Girder_Section(Girder_G2(), 0, 0, 0, 1.0, nullptr, nullptr, nullptr, l, 1, ""), 1);
            }),
            Cp(" Gesamt: Querschnittsklasse 1\n"));
}

TEST(Girder_Class, Compression_and_single_alpha_cases) {
  // Uniform compression 100 N/mm² with the raise: web 125 > 42 (235/100)^½ = 64.4: class 4.
  EXPECT_EQ(Classify_Girder_Section(Girder_G2(), 2e6, 0, 0, 1.0, nullptr, nullptr, nullptr, nullptr, 0, ""), 4);
  // Flat bar 100 × 10 in bending: internal, alpha 0.5, h/t 10: class 1.
  const Cross_Section flat = Flat_Bar(100, 10);
  int first = -1, second = -1;
  EXPECT_EQ(Classify_Girder_Section(flat, 0, 1e6, 0, 1.0, &first, nullptr, &second, nullptr, 0, ""), 1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  // Tube: without compression -1; d/t 60 of S355 is class 4 (90 eps² = 59.6).
  Cross_Section tube;
  Init_Cross_Section(&tube);
  tube.kind = PROFILE_CHS;
  tube.h = 600;
  tube.t_w = 10;
  tube.material.f_y = 355;
  tube.A = 18535;
  tube.z_s = 300;
  tube.I_y = 8.1e8;
  EXPECT_EQ(Classify_Girder_Section(tube, -1e6, 0, 0, 1.0, nullptr, nullptr, nullptr, nullptr, 0, ""), -1);
  EXPECT_EQ(List_Text_Of([&](std::FILE* l) {
              EXPECT_EQ(Classify_Girder_Section(tube, 1e6, 0, 0, 1.0, nullptr, nullptr, nullptr, l, 1, ""), 4);
            }),
            Cp(" Runder Hohlquerschnitt: Querschnittsklasse 4 für 59.58 < c/t = 60.00\n"
               " Querschnittsklasse 4\n"));
}

}  // namespace

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The class lines of a girder at depth 2, without the raise of the class-3
// limit (the limits of Table 5.2 as they stand).
std::string Class_Lines(const Cross_Section& g, double N, double M) {
  return List_Text_Of([&](std::FILE* l) { Classify_Girder_Section(g, N, M, 1, 1.0, nullptr, nullptr, nullptr, l, 2, ""); });
}

}  // namespace

// The class summary takes each part with the limits of the kind of part it
// is (EN 1993-1-1 Table 5.2), as the panels are verified: a box flange
// between its webs is an internal part (33, 38, 42 ε under uniform
// compression), its overhang beyond a web an outstand (9, 10, 21·0.43^½ =
// 13.77 ε), every flange of an I an outstand.  Once every flange was taken
// as an outstand, so that a box flange of c/t 30 read class 4.  The box:
// webs 960 × 10, flanges b_f × 20 of S235 (ε = 1) welded through, c = b_f -
// 2·10 between the webs; each flange compressed in turn by the moment (the
// other one in tension) and both by N, the girder beside its mirror.
TEST(Girder_Class, ABoxFlangeIsAnInternalPartAndItsOverhangAnOutstand) {
  struct Row {
    const char* source;
    double b_f, overhang;
    int flange;         // the class of the compressed flange
    const char* line;   // its class lines after "Flansch ...: "
  } rows[] = {
      {"c/t 30 <= 33: class 1", 620, 0, 1, "Querschnittsklasse 1 für c/t = 30.00 < 33.00 (beidseitig gestützt)\n"},
      {"c/t 35: 33 < 35 <= 38: class 2", 720, 0, 2,
       "Querschnittsklasse 2 für 33.00 < c/t = 35.00 < 38.00 (beidseitig gestützt)\n"},
      {"c/t 39: 38 < 39 <= 42: class 3", 800, 0, 3,
       "Querschnittsklasse 3 für 38.00 < c/t = 39.00 < 42.00 (beidseitig gestützt)\n"},
      {"c/t 44 > 42: class 4", 900, 0, 4, "Querschnittsklasse 4 für 42.00 < c/t = 44.00 (beidseitig gestützt)\n"},
      {"c/t 30 with an overhang of c/t 5 <= 9: class 1", 620, 100, 1,
       "Querschnittsklasse 1 für c/t = 30.00 < 33.00 (beidseitig gestützt)\n"},
      {"c/t 30 with an overhang of c/t 15 > 13.77: class 4", 620, 300, 4,
       "Querschnittsklasse 1 für c/t = 30.00 < 33.00 (beidseitig gestützt)\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Cross_Section g = buckling_test::Welded_Girder(PROFILE_BOX, 960, 10, row.b_f, 20, 0);
    g.b_uo = g.b_uu = row.overhang;
    Check_Cross_Section(&g, nullptr, 0, "");
    ASSERT_NEAR(g.c_fo, row.b_f - 20.0, 1e-9);
    struct Load {
      const char* source;
      double N, M;
      bool top, bottom;  // compressed
    } loads[] = {{"sagging: the top flange", 0, -500e6, true, false},
                 {"hogging, the mirror: the bottom flange", 0, 500e6, false, true},
                 {"N: both", 2e6, 0, true, true}};
    for (const Load& load : loads) {
      SCOPED_TRACE(load.source);
      int top = -1, bottom = -1, web = -1;
      Classify_Girder_Section(g, load.N, load.M, 1, 1.0, &top, &bottom, &web, nullptr, 0, "");
      EXPECT_EQ(top, load.top ? row.flange : 1);
      EXPECT_EQ(bottom, load.bottom ? row.flange : 1);
      const std::string lines = Class_Lines(g, load.N, load.M);
      for (const bool upper : {true, false}) {
        const std::string name = upper ? " Flansch oben" : " Flansch unten";
        if (!(upper ? load.top : load.bottom)) {
          EXPECT_TRUE(Has(lines, name + ": Zugblech\n")) << lines;
          continue;
        }
        EXPECT_TRUE(Has(lines, Cp(name + ": " + row.line))) << lines;
        if (row.overhang > 0.0) {
          const std::string overhang =
              row.flange == 4 ? "Querschnittsklasse 4 für 13.77 < c/t = 15.00 (einseitig gestützt)\n"
                              : "Querschnittsklasse 1 für c/t = 5.00 < 9.00 (einseitig gestützt)\n";
          EXPECT_TRUE(Has(lines, Cp(name + ", Überstand: " + overhang))) << lines;
        }
      }
    }
  }
}

// The web of a T stands on its flange with a free tip: an outstand.  T h
// 316, web 300 × 10, flange 200 × 16, S235, welded through (c/t = 30): A =
// 6200 mm², z_s = (3200·8 + 3000·166)/6200 = 84.45 mm; the web's supported
// edge at z = 16, its tip at z = 316.  Uniform compression: 30 > 13.77 ε,
// class 4; the tip compressed by the moment (M > 0): the limits of the
// compressed tip, 9, 10, 13.77 ε: class 4; the tip in tension (M < 0): α =
// 68.45/300 = 0.228 from the supported edge, 9/α^1.5 = 82.6 ε: class 1.
// Once the web was classed as an internal part: class 1 under N (30 <= 33)
// and under M > 0 (α = 0.772, 396/(13α - 1) = 43.8).
TEST(Girder_Class, TheWebOfATeeIsAnOutstand) {
  const Cross_Section tee = buckling_test::Welded_Tee(316, 10, 200, 16, 0);
  ASSERT_NEAR(tee.d_w, 300.0, 1e-9);
  struct Row {
    const char* source;
    double N, M;
    int web;
    const char* line;
  } rows[] = {
      {"uniform compression", 1e6, 0, 4, " Steg: Querschnittsklasse 4 für 13.77 < c/t = 30.00 (einseitig gestützt)\n"},
      {"the tip compressed", 0, 50e6, 4, " Steg: Querschnittsklasse 4 für "},
      {"the tip in tension", 0, -50e6, 1, " Steg: Querschnittsklasse 1 für α = 0.228 und c/t = 30.00 < 82.5"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    int top = -1, bottom = -1, web = -1;
    Classify_Girder_Section(tee, row.N, row.M, 1, 1.0, &top, &bottom, &web, nullptr, 0, "");
    EXPECT_EQ(web, row.web);
    const std::string lines = Class_Lines(tee, row.N, row.M);
    EXPECT_TRUE(Has(lines, Cp(row.line))) << lines;
    EXPECT_TRUE(Has(lines, Cp("(einseitig gestützt)\n Gesamt"))) << lines;
  }
}

// A flat bar 1000 × 10 of S235 (h/t 100) in plate buckling: the plate an
// internal part under the stresses of N and M at its top and bottom fibres
// (A = 10 000 mm², I_y = 10·1000³/12 = 833.33e6 mm⁴, sigma = N/A ∓ M
// 500/I_y), without the class-3 raise (EN 1993-1-1 Table 5.2).  Once the
// plate took alpha = 0.5 wherever a moment acted, so that a plate compressed
// nearly uniformly read class 3 (83 < 100 <= 124) and "nur Klasse 4" left
// its buckling out.
TEST(Girder_Class, AFlatBarIsClassedByTheStressesAtItsFibres) {
  const struct Row {
    const char* source;
    double N, M;  // N, Nmm
    int expected;
  } rows[] = {
      // 100 ± 0.6: psi 0.988, 42/(0.67 + 0.33 psi) = 42.2 < 100.
      {"N 1000 kN, M 1 kNm: nearly uniform", 1.0e6, 1.0e6, 4},
      {"N 1000 kN, M -1 kNm: the mirror", 1.0e6, -1.0e6, 4},
      // 50 ∓ 120: alpha 170/240 = 0.708, psi -0.41, 42/(0.67 - 0.136) = 78.7 < 100.
      {"N 500 kN, M 200 kNm", 0.5e6, 200.0e6, 4},
      {"N 500 kN, M -200 kNm: the mirror", 0.5e6, -200.0e6, 4},
      // ±120: alpha 0.5, psi -1: 83 < 100 <= 124.
      {"M 200 kNm alone", 0.0, 200.0e6, 3},
      {"M -200 kNm alone", 0.0, -200.0e6, 3},
      // -50 ∓ 72: alpha 22/144 = 0.153, 36/alpha = 236 >= 100.
      {"N -500 kN, M 120 kNm: nearly all in tension", -0.5e6, 120.0e6, 1},
      {"N -1000 kN: tension", -1.0e6, 0.0, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    int first = -1;
    EXPECT_EQ(Classify_Girder_Section(Flat_Bar(1000, 10), row.N, row.M, 0, 1.0, &first, nullptr, nullptr, nullptr, 0,
                                      ""),
              row.expected);
    EXPECT_EQ(first, row.expected);
  }
}

// The parts of a girder each classed by the stresses at its own edges, the
// more compressed edge sigma_1 (EN 1993-1-1 Table 5.2, S235, epsilon 1).
// A box flange 1180 × 16 at its webs' inner faces 189.8 and 128.1
// N/mm² (psi 0.675): class-3 limit 42/(0.67 + 0.33 psi) = 47.05, raised by
// (235/189.8)^½ to 52.35; c/t walked from just below to just above the
// raised limit, and to just above 38 (class 3 from above class 2).  An
// outstand with its tip the less compressed (root 100, tip 50: psi 0.5,
// k_sigma = 0.578/(0.5 + 0.34) = 0.688, 21 k_sigma^½ = 17.42); with its
// tip the more compressed 21·0.43^½ = 13.77.
TEST(Girder_Class, EachPartIsClassedByItsOwnEdgeStresses) {
  const struct Row {
    const char* source;
    Girder_Part_Stresses part;
    int no_raise;
    const char* line;
  } rows[] = {
      {"flange c/t 52.30, just below its raised limit", {"Flansch oben", PANEL_INTERNAL, 52.30, 128.1, 189.8}, 0,
       " Flansch oben: Querschnittsklasse 3 für 38.00 < c/t = 52.30 < 52.35 (╠╬\\com,Ed╬r = 189.8 N/mm²)\n"},
      {"flange c/t 52.40, just above", {"Flansch oben", PANEL_INTERNAL, 52.40, 128.1, 189.8}, 0,
       " Flansch oben: Querschnittsklasse 4 für 52.35 < c/t = 52.40\n"},
      {"the edges the other way round", {"Flansch oben", PANEL_INTERNAL, 52.40, 189.8, 128.1}, 0,
       " Flansch oben: Querschnittsklasse 4 für 52.35 < c/t = 52.40\n"},
      {"c/t 73.75 without the raise", {"Flansch oben", PANEL_INTERNAL, 73.75, 128.1, 189.8}, 1,
       " Flansch oben: Querschnittsklasse 4 für 47.05 < c/t = 73.75\n"},
      {"c/t 38.10, just above class 2", {"Flansch oben", PANEL_INTERNAL, 38.10, 189.8, 128.1}, 1,
       " Flansch oben: Querschnittsklasse 3 für 38.00 < c/t = 38.10 < 47.05\n"},
      // Bending: alpha 0.5, psi -1, 72 and 83.
      {"web in bending", {"Steg links", PANEL_INTERNAL, 80.0, 100.0, -100.0}, 1,
       " Steg links: Querschnittsklasse 2 für ║ = 0.500 und 72.00 < c/t = 80.00 < 83.00\n"},
      {"web in tension", {"Steg rechts", PANEL_INTERNAL, 96.8, -10.0, -100.0}, 0, " Steg rechts: Zugblech\n"},
      {"overhang, tip the less compressed", {"Flansch oben, Überstand links", PANEL_OUTSTAND, 17.40, 100.0, 50.0}, 0,
       " Flansch oben, Überstand links: Querschnittsklasse 3 für 10.00 < c/t = 17.40 < 17.42\n"},
      {"overhang, tip the less compressed, above", {"Flansch oben, Überstand links", PANEL_OUTSTAND, 17.45, 100.0, 50.0},
       0, " Flansch oben, Überstand links: Querschnittsklasse 4 für 17.42 < c/t = 17.45\n"},
      {"overhang, tip the more compressed", {"Flansch oben, Überstand rechts", PANEL_OUTSTAND, 13.80, 50.0, 100.0}, 0,
       " Flansch oben, Überstand rechts: Querschnittsklasse 4 für 13.77 < c/t = 13.80\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    // The part's name in the list's code page.
    const std::string name = Cp(row.part.name);
    std::vector<Girder_Part_Stresses> parts = {row.part};
    parts[0].name = name.c_str();
    const std::string text =
        List_Text_Of([&](std::FILE* l) { Classify_Girder_Parts(parts, 235, row.no_raise, 1.0, l, 1); });
    const std::string expected = Cp(row.line);
    EXPECT_EQ(text.substr(0, expected.size()), expected) << text;
    EXPECT_TRUE(Has(text, "Gesamt: Querschnittsklasse ")) << text;
  }
}

// The class of the girder is its parts' largest; a part without c/t gets
// no line and no class; no stress at all: class 1, the total line alone.
TEST(Girder_Class, TheGirderTakesItsPartsLargestClass) {
  const std::vector<Girder_Part_Stresses> parts = {{"Flansch oben", PANEL_INTERNAL, 30.0, 100.0, 100.0},
                                                   {"Flansch unten", PANEL_INTERNAL, 30.0, -100.0, -100.0},
                                                   {"Steg links", PANEL_INTERNAL, 0.0, 100.0, 100.0},
                                                   {"Steg rechts", PANEL_INTERNAL, 100.0, 100.0, -20.0}};
  EXPECT_EQ(List_Text_Of([&](std::FILE* l) { EXPECT_EQ(Classify_Girder_Parts(parts, 235, 1, 1.0, l, 1), 4); }),
            Cp(" Flansch oben: Querschnittsklasse 1 für c/t = 30.00 < 33.00\n"
               " Flansch unten: Zugblech\n"
               " Steg rechts: Querschnittsklasse 4 für ║ = 0.833 und 69.54 < c/t = 100.00\n"
               " Gesamt: Querschnittsklasse 4\n"));
  std::vector<Girder_Part_Stresses> unstressed = parts;
  for (auto& part : unstressed) part.sigma_a = part.sigma_b = 0.0;
  EXPECT_EQ(List_Text_Of([&](std::FILE* l) { EXPECT_EQ(Classify_Girder_Parts(unstressed, 235, 1, 1.0, l, 1), 1); }),
            Cp(" Gesamt: Querschnittsklasse 1\n"));
}
