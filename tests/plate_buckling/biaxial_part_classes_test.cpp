// The class of a box girder under biaxial loading (reduced stress method):
// each part classed by the stresses at its own supported edges, at the
// fibres its (10.5) block takes, and "nur Klasse 4" leaving out the
// plate-buckling check only where every part is class 3 or better.
//
// The boxes: S235 (f_y 235, epsilon 1), gamma_M0 1.0, gamma_M1 1.1, a 2500,
// h 1000, flanges b_f × t_f between the webs' outer faces (b_f 1200), webs
// 10 (the stocky box 20), welded through without fillets, overhangs c
// beyond each web, flats 120 × 12 standing into the cell (on a flange at
// 295 / 590 / 885 mm from the inner face of a web, on each web 300 mm below
// the top flange's inner face).  By hand:
//  - section values of the rectangles (closed forms, y from the vertical
//    mid-plane, z from the top), sigma(y, z) = N/A + M_y (z - z_s)/I_y +
//    M_z y/I_z (compression positive, M_y positive compresses the bottom,
//    M_z positive the side y > 0, "rechts");
//  - the fibres of the (10.5) blocks: a flange between the webs at the
//    webs' inner faces (y = ±(b_f/2 - t_w)) at its outer face, each web at
//    its outer face (y = ±b_f/2) at its top and bottom ends (z = t_f, h -
//    t_f), each overhang at its root (y = ±b_f/2) and tip (±(b_f/2 + c));
//  - EN 1993-1-1 Table 5.2: an internal part with sigma_1 the more
//    compressed edge, alpha = sigma_1/(sigma_1 - sigma_2) (1 where both
//    compress), psi = sigma_2/sigma_1: c/t limits 33, 38 (alpha 1) or
//    396/(13 alpha - 1), 456/(13 alpha - 1) (alpha > 0.5) or 36/alpha,
//    41.5/alpha; class 3 42/(0.67 + 0.33 psi) (psi > -1) or 62 (1 - psi)
//    (-psi)^½, raised by (f_y/(gamma_M0 sigma_1))^½ (5.5.2(9)); an outstand
//    with its tip the more compressed 9, 10, 21 (0.43)^½, with its tip the
//    less compressed 9/alpha^1.5, 10/alpha^1.5, 21 k_sigma^½ with k_sigma
//    of EN 1993-1-5 Table 4.2 (supported edge the more compressed: 0.578/
//    (psi + 0.34), 1.7 - 5 psi + 17.1 psi²); a part without compression is
//    "Zugblech".  A stiffened plate is classed by its whole clear width.
//  - Under uniaxial loading (M_z 0) the summary of the girder: the flanges
//    and overhangs under the stress at their mid-planes, the web "Steg".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "annex_scope.h"
#include "buckling_test_sections.h"
#include "output/list_capture.h"
#include "plate_buckling/panel_classes.h"
#include "plate_buckling/reduced_stress_method.h"
#include "plate_buckling/shear_buckling.h"
#include "support/code_page_text.h"

using namespace buckling_test;

namespace {

constexpr double F_Y = 235.0, GAMMA_M1 = 1.1;
constexpr double B_F = 1200.0, H = 1000.0, A_PANEL = 2500.0;
constexpr double FLAT_H = 120.0, FLAT_T = 12.0, FLAT_SPACING = 295.0, WEB_FLAT_DEPTH = 300.0;

// The list prints stresses with one decimal; the thin-walled section model
// of the program stands the plates on their mid-lines.
constexpr double PRINTED_STRESS = 0.06;
// Half a unit of the third printed decimal of U.
constexpr double U_TOLERANCE = 0.0005;
// A utilisation against its hand value rounded to three decimals, as a
// whole run is held to it.
constexpr double NAMED_U = 0.01;

struct Box {
  const char* source;
  double t_f, t_w;     // mm
  double c;            // overhang beyond each web, mm
  bool top_flats, bottom_flats, web_flats;
  double H_W() const { return H - 2.0 * t_f; }
};

// ---------------------------------------------------------------------------
// Hand section values and stresses.

struct Rectangle {
  double A, y, z, I_y_own, I_z_own;
};

struct Box_Values {
  double A = 0.0, z_s = 0.0, I_y = 0.0, I_z = 0.0;
};

std::vector<Rectangle> Rectangles(const Box& box) {
  const double w = B_F + 2.0 * box.c, t = box.t_f, h_w = box.H_W(), t_w = box.t_w;
  std::vector<Rectangle> r = {
      {w * t, 0.0, t / 2.0, w * t * t * t / 12.0, t * w * w * w / 12.0},
      {w * t, 0.0, H - t / 2.0, w * t * t * t / 12.0, t * w * w * w / 12.0},
  };
  for (const double side : {-1.0, 1.0})
    r.push_back({h_w * t_w, side * (B_F - t_w) / 2.0, H / 2.0, t_w * h_w * h_w * h_w / 12.0,
                 h_w * t_w * t_w * t_w / 12.0});
  const double a = FLAT_H * FLAT_T;
  const double along = FLAT_T * FLAT_H * FLAT_H * FLAT_H / 12.0, across = FLAT_H * FLAT_T * FLAT_T * FLAT_T / 12.0;
  for (const bool top : {true, false}) {
    if (!(top ? box.top_flats : box.bottom_flats)) continue;
    const double z = top ? t + FLAT_H / 2.0 : H - t - FLAT_H / 2.0;
    for (int i = 1; i <= 3; ++i) r.push_back({a, -(B_F / 2.0 - t_w) + i * FLAT_SPACING, z, along, across});
  }
  if (box.web_flats)
    for (const double side : {-1.0, 1.0})
      r.push_back({a, side * (B_F / 2.0 - t_w - FLAT_H / 2.0), t + WEB_FLAT_DEPTH, across, along});
  return r;
}

Box_Values Hand_Values(const Box& box) {
  Box_Values v;
  const std::vector<Rectangle> r = Rectangles(box);
  double first_z = 0.0;
  for (const Rectangle& p : r) {
    v.A += p.A;
    first_z += p.A * p.z;
  }
  v.z_s = first_z / v.A;
  for (const Rectangle& p : r) {
    v.I_y += p.I_y_own + p.A * (p.z - v.z_s) * (p.z - v.z_s);
    v.I_z += p.I_z_own + p.A * p.y * p.y;
  }
  return v;
}

struct Load {
  double N, M_y, M_z;  // N, Nmm: compression positive, M_y positive compresses the bottom, M_z the side y > 0
};

double Stress(const Box_Values& v, const Load& load, double y, double z) {
  return load.N / v.A + load.M_y * (z - v.z_s) / v.I_y + load.M_z * y / v.I_z;
}

// ---------------------------------------------------------------------------
// EN 1993-1-1 Table 5.2 by hand (epsilon 1).

// 0 stands for "Zugblech" (no compression: class 1 with that word).
constexpr int TENSION = 0;

int Internal_Class(double c_t, double s_a, double s_b, bool raise) {
  const double s_1 = std::max(s_a, s_b), s_2 = std::min(s_a, s_b);
  if (s_1 < 0.001) return TENSION;
  const bool uniform = s_1 - s_2 < 0.001;
  const double alpha = uniform || s_2 >= 0.0 ? 1.0 : s_1 / (s_1 - s_2);
  const double psi = uniform ? 1.0 : s_2 / s_1;
  double L1, L2;
  if (alpha >= 1.0) {
    L1 = 33.0;
    L2 = 38.0;
  } else if (alpha > 0.5) {
    L1 = 396.0 / (13.0 * alpha - 1.0);
    L2 = 456.0 / (13.0 * alpha - 1.0);
  } else {
    L1 = 36.0 / alpha;
    L2 = 41.5 / alpha;
  }
  double L3 = psi > -1.0 ? 42.0 / (0.67 + 0.33 * psi) : 62.0 * (1.0 - psi) * std::sqrt(-psi);
  if (raise) L3 *= std::sqrt(F_Y / s_1);
  return c_t <= L1 ? 1 : c_t <= L2 ? 2 : c_t <= L3 ? 3 : 4;
}

int Outstand_Class(double c_t, double root, double tip) {
  if (std::max(root, tip) < 0.001) return TENSION;
  double L1 = 9.0, L2 = 10.0, L3 = 21.0 * std::sqrt(0.43);
  if (root - tip >= 0.001) {  // the tip the less compressed
    const double alpha = std::min(1.0, root / (root - tip)), psi = tip / root;
    EXPECT_GE(psi, -1.0) << "outside Table 4.2";
    const double k_sigma = psi > 0.0 ? 0.578 / (psi + 0.34) : 1.7 - 5.0 * psi + 17.1 * psi * psi;
    L1 = 9.0 / std::pow(alpha, 1.5);
    L2 = 10.0 / std::pow(alpha, 1.5);
    L3 = 21.0 * std::sqrt(k_sigma);
  }
  return c_t <= L1 ? 1 : c_t <= L2 ? 2 : c_t <= L3 ? 3 : 4;
}

// The class lines of the list, in their order: the part's name and its
// class (TENSION for "Zugblech"), and the total.
struct Class_Lines {
  std::vector<std::pair<std::string, int>> parts;
  int total = -1;
};

// The parts by hand as the list names them.  raise: the class-3 raise of
// internal parts (off with the stability check).
Class_Lines Hand_Classes(const Box& box, const Load& load, bool raise) {
  const Box_Values v = Hand_Values(box);
  const auto at = [&](double y, double z) { return Stress(v, load, y, z); };
  const double c_f = (B_F - 2.0 * box.t_w) / box.t_f, c_u = box.c / box.t_f, d_w = box.H_W() / box.t_w;
  const double inner = B_F / 2.0 - box.t_w, outer = B_F / 2.0, tip = B_F / 2.0 + box.c;
  Class_Lines lines;
  const bool biaxial = std::fabs(load.M_z) > 0.001;
  for (const bool top : {true, false}) {
    const std::string flange = top ? "Flansch oben" : "Flansch unten";
    if (!biaxial) {
      const double sigma = at(0.0, top ? box.t_f / 2.0 : H - box.t_f / 2.0);
      lines.parts.push_back({flange, Internal_Class(c_f, sigma, sigma, raise)});
      if (box.c > 0.0) lines.parts.push_back({flange + Cp(", Überstand"), Outstand_Class(c_u, sigma, sigma)});
      continue;
    }
    const double z = top ? 0.0 : H;
    lines.parts.push_back({flange, Internal_Class(c_f, at(-inner, z), at(inner, z), raise)});
    if (box.c <= 0.0) continue;
    const double left_root = at(-outer, z), left_tip = at(-tip, z);
    const double right_root = at(outer, z), right_tip = at(tip, z);
    if (std::fabs(left_root - right_root) < 0.001 && std::fabs(left_tip - right_tip) < 0.001) {
      lines.parts.push_back({flange + Cp(", Überstand"), Outstand_Class(c_u, left_root, left_tip)});
    } else {
      lines.parts.push_back({flange + Cp(", Überstand links"), Outstand_Class(c_u, left_root, left_tip)});
      lines.parts.push_back({flange + Cp(", Überstand rechts"), Outstand_Class(c_u, right_root, right_tip)});
    }
  }
  if (!biaxial) {
    lines.parts.push_back({"Steg", Internal_Class(d_w, at(0.0, box.t_f), at(0.0, H - box.t_f), raise)});
  } else {
    lines.parts.push_back({"Steg links", Internal_Class(d_w, at(-outer, box.t_f), at(-outer, H - box.t_f), raise)});
    lines.parts.push_back({"Steg rechts", Internal_Class(d_w, at(outer, box.t_f), at(outer, H - box.t_f), raise)});
  }
  lines.total = 1;
  for (const auto& part : lines.parts) lines.total = std::max(lines.total, part.second);
  return lines;
}

// The largest |sigma| of the gross section's fibres under biaxial loading:
// its corners and the tips of its overhangs.
double Largest_Fibre_Stress(const Box& box, const Load& load) {
  const Box_Values v = Hand_Values(box);
  double largest = 0.0;
  for (const double y : {-B_F / 2.0, B_F / 2.0, -B_F / 2.0 - box.c, B_F / 2.0 + box.c})
    for (const double z : {0.0, H}) largest = std::max(largest, std::fabs(Stress(v, load, y, z)));
  return largest;
}

// ---------------------------------------------------------------------------
// The program's run.

Buckling_Stiffener_Group Flats(int count, double first, double spacing) {
  Buckling_Stiffener_Group group;
  group.count = count;
  group.stiffener = Flat_Stiffener(FLAT_H, FLAT_T);
  for (int i = 0; i < count; ++i) group.positions[i] = i == 0 ? first : spacing;
  for (int i = 0; i <= count; ++i) group.sub_panel_numbers[i] = i + 1;
  return group;
}

Buckling_Panel_Model Box_Model(const Box& box, const Load& load) {
  Buckling_Panel_Model model;
  Init_Buckling_Panel_Model(&model);
  Cross_Section g = Welded_Girder(PROFILE_BOX, box.H_W(), box.t_w, B_F, box.t_f, 0);
  g.b_uo = g.b_uu = box.c;
  Check_Cross_Section(&g, nullptr, 0, "");
  model.girder = g;
  model.a = A_PANEL;
  model.bearing_stiffener = END_POST_RIGID;
  model.gamma_M0 = 1.0;
  model.gamma_M1 = GAMMA_M1;
  model.biaxial = 1;
  model.N_Ed = load.N;
  model.M_Ed = load.M_y;
  model.M_z_Ed = load.M_z;
  if (box.top_flats) model.groups[BUCKLING_TOP_FLANGE] = Flats(3, FLAT_SPACING, FLAT_SPACING);
  if (box.bottom_flats) model.groups[BUCKLING_BOTTOM_FLANGE] = Flats(3, FLAT_SPACING, FLAT_SPACING);
  if (box.web_flats) model.groups[BUCKLING_WEB] = Flats(1, WEB_FLAT_DEPTH, 0.0);
  return model;
}

// The class lines of a list written at depth 2: from the heading
// "Querschnittsklasse" to "Gesamt: Querschnittsklasse k".
Class_Lines Listed_Classes(const std::string& text) {
  Class_Lines lines;
  const std::string heading = Cp("╬_Querschnittsklasse\n");
  std::size_t at = text.find(heading);
  if (at == std::string::npos) return lines;
  at += heading.size();
  for (;;) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) return lines;
    std::string line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line[0] == ' ') line.erase(0, 1);
    if (line.rfind("Gesamt: Querschnittsklasse ", 0) == 0) {
      lines.total = std::stoi(line.substr(27));
      return lines;
    }
    const std::size_t colon = line.find(": ");
    if (colon == std::string::npos) return lines;
    const std::string name = line.substr(0, colon), rest = line.substr(colon + 2);
    if (rest.rfind("Zugblech", 0) == 0)
      lines.parts.push_back({name, TENSION});
    else if (rest.rfind("Querschnittsklasse ", 0) == 0)
      lines.parts.push_back({name, std::stoi(rest.substr(19))});
    else
      return lines;
  }
}

std::string Written(const Class_Lines& lines) {
  std::string text;
  for (const auto& part : lines.parts) text += part.first + ": " + std::to_string(part.second) + "\n";
  return text + "total " + std::to_string(lines.total);
}

// The family: boxes with and without overhangs and stiffeners.
constexpr Box SLENDER_BOX = {"the slender box: flanges 1200 × 16 (c/t 73.75), webs 968 × 10 (96.8)", 16, 10, 0,
                           false, false, false};
constexpr Box THREE_FLAT_BOX = {"three flats on the top flange", 16, 10, 0, true, false, false};
constexpr Box STOCKY_BOX = {"stocky: flanges 1200 × 40 (c/t 29.5), webs 920 × 20 (46), overhangs 100 (2.5)", 40, 20,
                            100, false, false, false};
const Box BOXES[] = {
    SLENDER_BOX,
    {"overhangs 200 (c/t 12.5)", 16, 10, 200, false, false, false},
    {"overhangs 240 (c/t 15)", 16, 10, 240, false, false, false},
    THREE_FLAT_BOX,
    {"three flats on the bottom flange", 16, 10, 0, false, true, false},
    {"a flat on each web", 16, 10, 0, false, false, true},
    {"overhangs 200 and three flats on each flange", 16, 10, 200, true, true, false},
    {"overhangs 152 (c/t 9.5) and a flat on each web", 16, 10, 152, false, false, true},
    {"flanges 1200 × 34 (c/t 34.7)", 34, 10, 0, false, false, false},
    STOCKY_BOX,
};

// The loads, each with M_z through 0 to its other sign (the box beside its
// mirror about its vertical mid-plane).
struct Load_Row {
  const char* source;
  double N, M_y, M_z;
};
const Load_Row LOADS[] = {
    {"N 2500 kN, M_y 2500 kNm compressing the top, M_z 600 kNm", 2.5e6, -2.5e9, 600e6},
    {"M_y 1000 kNm, M_z 1500 kNm: a flange's edge in tension", 0.0, -1.0e9, 1.5e9},
    {"M_y compressing the bottom (the box upside down)", 2.5e6, 2.5e9, 600e6},
    {"N 1500 kN with M_z 2000 kNm", 1.5e6, 0.0, 2.0e9},
    {"M_y 3000 kNm with M_z 300 kNm: webs in bending", 0.0, -3.0e9, 300e6},
};
struct M_z_Step {
  const char* source;
  double factor, absolute;  // M_z = factor M_z of the row + absolute (Nmm)
};
const M_z_Step M_Z_WALK[] = {
    {"M_z", 1.0, 0.0},
    {"M_z 1 Nmm: the overhangs alike", 0.0, 1.0},
    {"M_z 0: uniaxial", 0.0, 0.0},
    {"M_z -1 Nmm", 0.0, -1.0},
    {"M_z negated: the mirror", -1.0, 0.0},
};

}  // namespace

// The fixture's hand stresses are the program's: the corners it prints
// against the closed forms, for every box under the loads of the walk.
TEST(Biaxial_Part_Classes, TheFixturesCornerStressesAreTheClosedForms) {
  const Annex_Scope annex(0);
  for (const Box& box : BOXES) {
    SCOPED_TRACE(box.source);
    const Box_Values v = Hand_Values(box);
    for (const Load_Row& row : LOADS) {
      SCOPED_TRACE(row.source);
      const Load load{row.N, row.M_y, row.M_z};
      Buckling_Panel_Model model = Box_Model(box, load);
      const output_test::List_Capture list;
      Verify_Reduced_Stress_Method(&model, list.get(), 1, 0);
      const std::string text = list.text();
      const std::size_t at = text.find(Cp("σ╬\\ol╬r = "));
      ASSERT_NE(at, std::string::npos) << text;
      double ol = 0, o_r = 0, ul = 0, ur = 0;
      ASSERT_EQ(std::sscanf(text.c_str() + at,
                            Cp("σ╬\\ol╬r = %lf N/mm², σ╬\\or╬r = %lf N/mm², σ╬\\ul╬r = %lf N/mm², σ╬\\ur╬r = %lf").c_str(),
                            &ol, &o_r, &ul, &ur),
                4);
      EXPECT_NEAR(ol, Stress(v, load, -B_F / 2.0, 0.0), PRINTED_STRESS);
      EXPECT_NEAR(o_r, Stress(v, load, B_F / 2.0, 0.0), PRINTED_STRESS);
      EXPECT_NEAR(ul, Stress(v, load, -B_F / 2.0, H), PRINTED_STRESS);
      EXPECT_NEAR(ur, Stress(v, load, B_F / 2.0, H), PRINTED_STRESS);
    }
  }
}

// Every box of the family under every load, M_z walked through 0 to its
// other sign: each part's class line names the part and gives its class by
// hand, in the order of the summary (each flange, then its overhangs, then
// the webs), and the total.  With "nur Klasse 4" a box of class 4 fails or
// passes as without the option (the same U); one of class 3 or better is
// held unreduced, U = max |sigma| gamma_M1/f_y over its corners and
// overhang tips.  Once every part was classed with alpha = 0.5 (pure
// bending) under M_z, and the option passed class-4 boxes on their gross
// section.
TEST(Biaxial_Part_Classes, EachPartIsClassedByItsOwnEdgeStresses) {
  const Annex_Scope annex(0);
  int gross_held = 0, class_4 = 0;  // the option's two ways, both walked
  for (const Box& box : BOXES) {
    SCOPED_TRACE(box.source);
    for (const Load_Row& row : LOADS) {
      SCOPED_TRACE(row.source);
      double mirror_U[2] = {-1.0, -1.0};
      for (const M_z_Step& step : M_Z_WALK) {
        SCOPED_TRACE(step.source);
        const Load load{row.N, row.M_y, step.factor * row.M_z + step.absolute};
        const Class_Lines hand = Hand_Classes(box, load, true);
        Buckling_Panel_Model model = Box_Model(box, load);
        const output_test::List_Capture list;
        ASSERT_EQ(Verify_Reduced_Stress_Method(&model, list.get(), 2, 0), 0) << list.text();
        const Class_Lines listed = Listed_Classes(list.text());
        EXPECT_EQ(Written(listed), Written(hand)) << list.text();
        if (step.factor != 0.0) mirror_U[step.factor > 0.0 ? 0 : 1] = model.U;

        Buckling_Panel_Model only_4 = Box_Model(box, load);
        only_4.class_4_only = 1;
        ASSERT_EQ(Verify_Reduced_Stress_Method(&only_4, nullptr, 0, 0), 0);
        if (hand.total == 4) {
          ++class_4;
          EXPECT_DOUBLE_EQ(only_4.U, model.U);
        } else {
          ++gross_held;
          EXPECT_NEAR(only_4.U, Largest_Fibre_Stress(box, load) * GAMMA_M1 / F_Y, U_TOLERANCE);
        }
      }
      // The box beside its mirror: M_z of both signs gives one U.
      EXPECT_NEAR(mirror_U[0], mirror_U[1], 1e-9);
    }
  }
  EXPECT_GT(gross_held, 0);
  EXPECT_GT(class_4, 0);
}

namespace {

// EN 1993-1-5 section 10 by hand for an unstiffened internal panel b × t
// under the edge stresses sigma_1 (the more compressed) and sigma_2, not
// column-like (a/b >= 1), no shear: k_sigma of Table 4.1, sigma_E = pi² E
// t²/(12 (1 - nu²) b²), lambda_p = (f_y/(k_sigma sigma_E))^½ (alpha_ult =
// f_y/sigma_1, alpha_cr = k_sigma sigma_E/sigma_1), rho of 4.4 (2) for an
// internal part, U = sigma_1/(rho f_y/gamma_M1) (10.5).
double Panel_U_By_Hand(double b, double t, double sigma_1, double sigma_2) {
  const double psi = sigma_2 / sigma_1;
  const double k_sigma = psi > 0.0 ? 8.2 / (1.05 + psi) : 7.81 - 6.29 * psi + 9.78 * psi * psi;
  const double sigma_E = M_PI * M_PI * 210000.0 / (12.0 * (1.0 - 0.3 * 0.3)) * (t / b) * (t / b);
  const double lambda_p = std::sqrt(F_Y / (k_sigma * sigma_E));
  const double rho = lambda_p <= 0.5 + std::sqrt(0.085 - 0.055 * psi)
                         ? 1.0
                         : std::min(1.0, (lambda_p - 0.055 * (3.0 + psi)) / (lambda_p * lambda_p));
  return sigma_1 * GAMMA_M1 / (rho * F_Y);
}

}  // namespace

// The slender box: N 2500 kN, M_y 2500 kNm compressing the top, M_z 600
// kNm.  By hand: A = 577.60 cm², I_y = 1 080 780.9 cm⁴, I_z = 1 146 208.5 cm⁴;
// the top flange at the webs' inner faces (y = ±590) 128.1 and 189.8
// N/mm², psi 0.675, its class-3 limit 42/(0.67 + 0.33 psi) = 47.05,
// raised by (235/189.8)^½ to 52.35 (without the raise under the stability
// check 47.05): both below c/t = 1180/16 = 73.75, class 4 (once "class 2
// for alpha = 0.500": 72 < 73.75 < 83).  Its (10.5): k_sigma = 8.2/(1.05 +
// psi) = 4.755, sigma_E = 34.90, lambda_p = 1.190, rho = (lambda_p - 0.055
// (3 + psi))/lambda_p² = 0.698, U = 189.8·1.1/(0.698·235) = 1.274, with
// "nur Klasse 4" as without it (once 0.891 on the gross section), and the
// box beside its mirror (M_z -600 kNm) the same.
TEST(Biaxial_Part_Classes, TheSlenderBoxIsClassFourAndFailsWithTheOptionAsWithout) {
  const Annex_Scope annex(0);
  const Box box = SLENDER_BOX;
  const Box_Values v = Hand_Values(box);
  const double inner = B_F / 2.0 - box.t_w;
  for (const double side : {1.0, -1.0}) {
    SCOPED_TRACE(side > 0.0 ? "M_z 600 kNm" : "M_z -600 kNm, the mirror");
    const Load load{2.5e6, -2.5e9, side * 600e6};
    const double sigma_1 = Stress(v, load, side * inner, 0.0), sigma_2 = Stress(v, load, -side * inner, 0.0);
    ASSERT_NEAR(sigma_1, 189.8, 0.05);
    ASSERT_NEAR(sigma_2, 128.1, 0.05);
    const double psi = sigma_2 / sigma_1;
    const double limit = 42.0 / (0.67 + 0.33 * psi);
    const double hand_U = Panel_U_By_Hand(B_F - 2.0 * box.t_w, box.t_f, sigma_1, sigma_2);
    EXPECT_NEAR(hand_U, 1.274, NAMED_U);
    for (const int stability_check : {0, 1}) {
      SCOPED_TRACE(stability_check ? "stability check: no raise" : "with the raise");
      const double upper = stability_check ? limit : limit * std::sqrt(F_Y / sigma_1);
      char line[96];
      std::snprintf(line, sizeof line, " Flansch oben: Querschnittsklasse 4 für %.2lf < c/t = 73.75\n", upper);
      for (const int option : {0, 1}) {
        SCOPED_TRACE(option ? "nur Klasse 4" : "without the option");
        Buckling_Panel_Model model = Box_Model(box, load);
        model.stability_check = stability_check;
        model.class_4_only = option;
        const output_test::List_Capture list;
        ASSERT_EQ(Verify_Reduced_Stress_Method(&model, list.get(), 2, 0), 0);
        const std::string text = list.text();
        EXPECT_NE(text.find(Cp(line)), std::string::npos) << text;
        EXPECT_NE(text.find(Cp(" Gesamt: Querschnittsklasse 4\n   →  Nachweis für Plattenbeulen erforderlich")),
                  std::string::npos)
            << text;
        EXPECT_NEAR(model.U, hand_U, U_TOLERANCE);
        // The flange's edge y = b (u) at the right web, y = 0 (o) at the left.
        EXPECT_EQ(std::string(model.failed_check),
                  side > 0.0 ? "Nachweis (10.5) Flansch oben, Rand u" : "Nachweis (10.5) Flansch oben, Rand o");
      }
    }
  }
}

// The slender box with three flats 120 × 12 on its top flange (295 / 590 /
// 885 mm from a web's inner face), N 2500 kN on the unstiffened section,
// M_y 2500 kNm compressing the top, M_z 1000 kNm.  By hand: the flats move
// the centroid up by dz_s = 29.5 mm, so that N at the unstiffened one adds
// N dz_s to M_y; the right web (y = 600) 968 × 10 between its ends at z =
// 16 and 984 carries sigma_1 = 187.1 and sigma_2 = -16.5 N/mm² (psi
// -0.088): k_sigma = 7.81 - 6.29 psi + 9.78 psi² = 8.44 (Table 4.1),
// lambda_p = 1.172, rho = 0.736 (4.4 (2)), U = 187.1·1.1/(0.736·235) =
// 1.189 (10.5) governs, with "nur Klasse 4" as without it (once 0.891 on the gross
// section: "Querschnittsklasse 2 für α = 0.500", the flange "never by its
// sub-panels" c/t 73.75); M_z -1000 kNm the same at the left web.
TEST(Biaxial_Part_Classes, TheThreeFlatBoxFailsWithTheOptionAsWithout) {
  const Annex_Scope annex(0);
  const Box box = THREE_FLAT_BOX;
  Box unstiffened = box;
  unstiffened.top_flats = false;
  const Box_Values v = Hand_Values(box);
  const double dz_s = Hand_Values(unstiffened).z_s - v.z_s;
  // The thin-walled model's corner stresses within PRINTED_STRESS of the
  // closed forms move U by less than this.
  constexpr double THIN_WALLED_U = 0.001;
  for (const double side : {1.0, -1.0}) {
    SCOPED_TRACE(side > 0.0 ? "M_z 1000 kNm" : "M_z -1000 kNm, the mirror");
    const Load load{2.5e6, -2.5e9 + 2.5e6 * dz_s, side * 1000e6};
    const double sigma_1 = Stress(v, load, side * B_F / 2.0, box.t_f);
    const double sigma_2 = Stress(v, load, side * B_F / 2.0, H - box.t_f);
    EXPECT_NEAR(sigma_1, 187.1, 0.05);
    const double hand_U = Panel_U_By_Hand(box.H_W(), box.t_w, sigma_1, sigma_2);
    EXPECT_NEAR(hand_U, 1.189, NAMED_U);
    const Class_Lines hand = Hand_Classes(box, load, true);
    ASSERT_EQ(hand.total, 4);
    for (const int option : {0, 1}) {
      SCOPED_TRACE(option ? "nur Klasse 4" : "without the option");
      Buckling_Panel_Model model = Box_Model(box, {2.5e6, -2.5e9, side * 1000e6});
      model.forces_on_gross_section = 1;
      model.class_4_only = option;
      const output_test::List_Capture list;
      ASSERT_EQ(Verify_Reduced_Stress_Method(&model, list.get(), 2, 0), 0);
      EXPECT_EQ(Written(Listed_Classes(list.text())), Written(hand)) << list.text();
      EXPECT_NE(list.text().find(Cp(" Flansch oben: Querschnittsklasse 4 für ")), std::string::npos);
      EXPECT_NE(list.text().find("c/t = 73.75\n"), std::string::npos);
      EXPECT_NEAR(model.U, hand_U, THIN_WALLED_U);
      EXPECT_EQ(std::string(model.failed_check),
                side > 0.0 ? "Nachweis (10.5) Steg rechts, Rand o" : "Nachweis (10.5) Steg links, Rand o");
    }
  }
}

// "nur Klasse 4" on a box of class 3 or better under biaxial loading holds
// its gross section unreduced at the fibre of the largest stress: beyond
// its corners the tips of its overhangs, which M_z stresses more.  The
// stocky box, N 1000 kN, M_y 8000 kNm and M_z 6000 kNm: by hand (closed
// forms: A = 1488 cm², I_y = 2 841 536 cm⁴, I_z = 3 110 464 cm⁴) the top
// flange 1160 × 40 at its webs' inner faces 35.6 and 259.4 N/mm² (c/t 29.5
// <= 33: class 1), the right web from 252.0 to -7.0 N/mm² (alpha 0.973,
// psi -0.028: 456/(13 alpha - 1) = 39.1 < 46 <= 42/(0.67 + 0.33 psi)
// (235/252.0)^½ = 61.4, class 3), the overhangs c/t 2.5 (class 1); the
// right tip (y = 700) 282.5 N/mm² against the right corner (y = 600)
// 263.2: U = 282.5·1.1/235 = 1.322, failed at the tip.  Without overhangs
// (a section of its own) the corner.  Mirrored about either mid-plane, the
// tip or corner across from it.
TEST(Biaxial_Part_Classes, TheGrossSectionOfALowerClassIsHeldAtItsOverhangsTips) {
  const Annex_Scope annex(0);
  Box without = STOCKY_BOX;
  without.c = 0.0;
  const struct Row {
    const char* source;
    Box box;
    double M_y, M_z;
    const char* fibre;
  } rows[] = {
      {"top compressed, M_z to the right", STOCKY_BOX, -8.0e9, 6.0e9, "Flansch oben, Überstand rechts, Spitze"},
      {"M_z to the left", STOCKY_BOX, -8.0e9, -6.0e9, "Flansch oben, Überstand links, Spitze"},
      {"bottom compressed", STOCKY_BOX, 8.0e9, 6.0e9, "Flansch unten, Überstand rechts, Spitze"},
      {"without overhangs", without, -8.0e9, 6.0e9, "Ecke or"},
      {"without overhangs, M_z to the left", without, -8.0e9, -6.0e9, "Ecke ol"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const Load load{1.0e6, row.M_y, row.M_z};
    ASSERT_LE(Hand_Classes(row.box, load, true).total, 3);
    Buckling_Panel_Model model = Box_Model(row.box, load);
    model.class_4_only = 1;
    const output_test::List_Capture list;
    ASSERT_EQ(Verify_Reduced_Stress_Method(&model, list.get(), 1, 0), 0) << list.text();
    const double U = Largest_Fibre_Stress(row.box, load) * GAMMA_M1 / F_Y;
    if (row.box.c > 0.0) {
      EXPECT_NEAR(U, 1.322, 0.0005);
    }
    EXPECT_NEAR(model.U, U, U_TOLERANCE) << list.text();
    EXPECT_EQ(std::string(model.failed_check), Cp(std::string("Spannungsnachweis Querschnitt, ") + row.fibre));
    EXPECT_NE(list.text().find(Cp("ohne Abminderung für Plattenbeulen")), std::string::npos) << list.text();
  }
}
