// Batch runs of the load-introduction sample (examples/component/B001_03.INP)
// with a second wheel a_R away in the panel between its transverse
// stiffeners (a = 2000 mm): every check that takes the pair (web crushing
// and the elastic behaviour at the web root with their local shear, every
// combination row, the flange welds and the rail bolts) takes the larger
// of one wheel's value and the pair's at its worst placement, with no
// threshold, and names a_R beside it wherever the pair's is the larger; a
// run where the second wheel adds nothing to any check lists one wheel's
// chapters to the byte; a distance below s_w stays refused by name.
//
// Every expected value is computed here, independently of the program's
// code, from the closed forms (Hand below): EN 1993-6 5.7.1 (l_eff =
// 3.25 (I_rf/t_w)^(1/3) of the rail with the flange b_eff = b_r + h_r +
// t_fo, s_w = l_eff + 2 r rolled), 5.7.2 (sigma_T = 6 F e_y/(a t_w²)
// η tanh η, η = (0.75 a t_w³/I_T · sinh²(π h_w/a)/(sinh(2π h_w/a) - 2π
// h_w/a))^½, I_T = b_fo t_fo³/3 + I_t of the rail, tau_oxz = 0.2 sigma_oz)
// and the models the README states for two wheels: the rail elastically
// bedded, each wheel's pressure p(u)/p(0) = e^(-βu)(cos βu + sin βu), β =
// 2/l_eff, taken as 0 where negative (the rail would lift) and on the web
// beyond a stiffener from the wheel (a wheel presses on its own panel); the
// top flange as a torsion bar between the stiffeners, a torque's web
// moment at x m(x; ξ) ∝ sinh(λ(a/2 - x₂)) sinh(λ(a/2 + x₁)), λ = 2η/a, 0
// beyond the panel.  The worst placement by brute force: the first wheel and the point
// in 5 mm steps over the panel (the point also at the wheels), refined in
// steps of 1, 0.1 and 0.01 mm; the largest pressure of both over the rail
// in 0.05 mm steps.  The girders' stresses at the web root (z = t_fo + r)
// from the closed forms of the rectangles (and the rolled section's four
// root fillets): sigma_x = -M_y (z_s - z)/I_y, tau = V_z/(h_w t_w).
// The welds by EN 1993-1-8 4.5.3.2: sigma_perp = tau_perp = q_z/(√2 a),
// tau_par = q_x/a, sigma_1 = (sigma_perp² + 3 (tau_perp² + tau_par²))^½
// against f_u/(β_w γ_M2) = 360/(0.8·1.25) = 360 N/mm²; the bolts' shear
// 0.6 f_ub A/γ_M2 = 0.6·800·201.06/1.25 = 77.207 kN under H/2 per bolt.
// Samples the review checked by hand: web crushing 1.003 at a_R 1140 mm
// (320 kN, e_y 12.5), the comparison stress 1.006 at 231 mm (504 kN, e_y
// 0), the local check 1.0014 at 232 mm (248.8 kN), the HE 600 A 1.005 at
// 1150 mm (470 kN, e_y 13.75).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "app/position_text.h"
#include "batch_run.h"
#include "platform/cp850_text.h"
#include "support/code_page_text.h"

namespace {

using batch_run::Batch_Position;
using batch_run::Replaced_Once;

// ---------------------------------------------------------------------------
// The hand model.

constexpr double PI = std::numbers::pi;
constexpr double PANEL = 2000.0;       // mm, the sample's stiffener spacing a
constexpr double SIGMA_RD = 235.0;     // N/mm², S235 with γ_M0 = γ_M,ser = 1.00
const double TAU_RD = 235.0 / std::sqrt(3.0);
constexpr double F_GZG = 100000.0;     // N, the sample's serviceability wheel
constexpr double H_GZT = 13500.0;      // N
constexpr double F_V_RD = 0.6 * 800.0 * 201.06 / 1.25;  // N, an M16 8.8 in shear through the shank
constexpr double F_W_RD = 360.0 / (0.8 * 1.25);         // N/mm², f_u/(β_w γ_M2) of S235
constexpr double NECK_WELD = 5.0;      // mm, the welded sample's a_o
// Half a unit of the list's third decimal and the hand model's own search.
constexpr double PRINTED_U = 6e-4;

// A symmetric I girder with its worn rail (DIN 536-1 values of the rail
// worn by 25 %: A, h_r, I_y, I_t and the foot b_r, mm).
struct Girder {
  bool rolled;
  double h, t_w, b_f, t_f, r;
  double rail_A, rail_h, rail_I, rail_I_t, rail_b;
};
// The sample's welded girder with an A 45; HE 600 A with an A 55.
const Girder WELDED{false, 700.0, 12.0, 320.0, 20.0, 0.0, 2600.0, 50.0, 674000.0, 308000.0, 125.0};
const Girder ROLLED{true, 590.0, 13.0, 300.0, 25.0, 27.0, 3710.0, 58.7, 1320000.0, 685000.0, 150.0};

struct Place {
  double value = -1.0;  // the check's w_p·P + w_T·M
  double P = 1.0;       // both wheels' pressure there, times one wheel's peak
  double M = 1.0;       // both torques' web moment there, times one wheel's at mid-panel
};

class Hand {
 public:
  explicit Hand(const Girder& g) : g_(g) {
    const double b_eff = std::min(g.rail_b + g.rail_h + g.t_f, g.b_f);
    const double A_f = b_eff * g.t_f;
    const double z = (g.rail_A * g.rail_h / 2.0 + A_f * (g.rail_h + g.t_f / 2.0)) / (g.rail_A + A_f);
    const double I_rf = g.rail_I + g.rail_A * std::pow(g.rail_h / 2.0 - z, 2) +
                        A_f * std::pow(g.rail_h + g.t_f / 2.0 - z, 2) + b_eff * std::pow(g.t_f, 3) / 12.0;
    l_eff = 3.25 * std::cbrt(I_rf / g.t_w);
    s_w = l_eff + (g.rolled ? 2.0 * g.r : 0.0);
    const double h_w = g.h - 2.0 * g.t_f;
    const double I_T = g.b_f * std::pow(g.t_f, 3) / 3.0 + g.rail_I_t;
    const double x = PI * h_w / PANEL;
    eta = std::sqrt(0.75 * PANEL * std::pow(g.t_w, 3) / I_T * std::pow(std::sinh(x), 2) /
                    (std::sinh(2.0 * x) - 2.0 * x));
    // The section: rectangles, and the rolled section's four root fillets
    // (each (1 - π/4) r², its centroid 0.2234 r from the flange's face, its
    // second moment about that face (1/3 - 0.3151) r⁴ by the quarter disc).
    I_y = g.t_w * std::pow(h_w, 3) / 12.0 +
          2.0 * (g.b_f * std::pow(g.t_f, 3) / 12.0 + g.b_f * g.t_f * std::pow(g.h / 2.0 - g.t_f / 2.0, 2));
    if (g.rolled) {
      const double r = g.r, A = (1.0 - PI / 4.0) * r * r;
      const double ybar = r * (10.0 - 3.0 * PI) / (12.0 - 3.0 * PI);
      const double quarter_disc_about_face =
          PI * std::pow(r, 4) / 16.0 - PI * r * r / 4.0 * std::pow(4.0 * r / (3.0 * PI), 2) +
          PI * r * r / 4.0 * std::pow(r - 4.0 * r / (3.0 * PI), 2);
      const double own = std::pow(r, 4) / 3.0 - quarter_disc_about_face - A * ybar * ybar;
      I_y += 4.0 * (own + A * std::pow(g.h / 2.0 - g.t_f - ybar, 2));
    }
    lambda_ = 2.0 * eta / PANEL;
    at_middle_ = std::pow(std::sinh(eta), 2);  // the web moment of a torque at mid-panel, there
    lever = g.h / 2.0 - g.t_f - (g.rolled ? g.r : 0.0);
    web_area = h_w * g.t_w;
    S_f = g.b_f * g.t_f * (g.h / 2.0 - g.t_f / 2.0);
  }

  double Sigma_oz(double F) const { return F / (g_.t_w * s_w); }
  double Sigma_T(double F, double e_y) const {
    return 6.0 * F * std::fabs(e_y) / (PANEL * g_.t_w * g_.t_w) * eta * std::tanh(eta);
  }
  // The girder's stresses at the web root under M_y (Nmm) and V_z (N).
  double Sigma_x(double M_y) const { return -M_y * lever / I_y; }
  double Tau(double V_z) const { return std::fabs(V_z) / web_area; }

  double Share(double u) const {
    const double x = 2.0 * std::fabs(u) / l_eff;
    return std::max(std::exp(-x) * (std::cos(x) + std::sin(x)), 0.0);
  }
  double Moment(double x, double xi) const {
    if (std::fabs(x) > PANEL / 2.0 || std::fabs(xi) > PANEL / 2.0) return 0.0;
    const double x1 = std::min(x, xi), x2 = std::max(x, xi);
    return std::sinh(lambda_ * (PANEL / 2.0 - x2)) * std::sinh(lambda_ * (PANEL / 2.0 + x1)) / at_middle_;
  }

  // The largest pressure of both wheels a_R apart in one panel, times one
  // wheel's peak (1 where no panel holds both, a_R > a).  In steps of 0.05
  // mm from l_eff before one wheel (t = 0 among them; no farther than a -
  // a_R, where the point leaves the panel) to the middle between the two,
  // then 0.001 mm around the largest.
  double Largest_Pressure(double a_R) const {
    double best = 1.0, at = 0.0;
    if (a_R > PANEL + 0.001) return best;
    const auto take = [&](double t) {
      const double sum = Share(t) + Share(a_R - t);
      if (sum > best) best = sum, at = t;
    };
    const double from = std::max(-l_eff, a_R - PANEL);
    for (int k = static_cast<int>(std::ceil(from / 0.05)); k * 0.05 <= a_R / 2.0; ++k) take(k * 0.05);
    const double around = at;
    for (int k = -50; k <= 50; ++k)
      if (around + k * 0.001 >= from) take(around + k * 0.001);
    return best;
  }

  // The worst placement of the pair for a check adding w_p of the pressure
  // and w_T of the web moment (both of one wheel, at its peak and at
  // mid-panel).
  Place Worst(double a_R, double w_p, double w_T) const {
    const auto at = [&](double first, double x) {
      Place p;
      const bool second_in_panel = std::fabs(first + a_R) <= PANEL / 2.0 + 0.001;
      p.P = Share(x - first) + (second_in_panel ? Share(x - first - a_R) : 0.0);
      p.M = Moment(x, first) + Moment(x, first + a_R);
      p.value = w_p * p.P + w_T * p.M;
      return p;
    };
    if (!(w_T > 0.0)) {
      Place p;
      p.P = Largest_Pressure(a_R);
      p.M = 0.0;
      p.value = w_p * p.P;
      return p;
    }
    Place best;
    double first = 0.0, x = 0.0;
    const auto take = [&](double f, double y) {
      if (std::fabs(f) > PANEL / 2.0 || std::fabs(y) > PANEL / 2.0) return false;
      const Place p = at(f, y);
      if (!(p.value > best.value + 1e-12)) return false;
      best = p;
      first = f;
      x = y;
      return true;
    };
    for (double f = -PANEL / 2.0; f <= PANEL / 2.0; f += 5.0) {
      for (double y = -PANEL / 2.0; y <= PANEL / 2.0; y += 5.0) take(f, y);
      take(f, f);
      take(f, f + a_R);
    }
    for (const double step : {1.0, 0.1, 0.01}) {
      for (bool moved = true; moved;) {
        moved = false;
        const double f0 = first, y0 = x;
        for (const double df : {-step, 0.0, step})
          for (const double dy : {-step, 0.0, step}) moved |= take(f0 + df, y0 + dy);
      }
    }
    return best;
  }

  double l_eff, s_w, eta, I_y, lever, web_area, S_f;

 private:
  const Girder& g_;
  double lambda_ = 0.0, at_middle_ = 1.0;
};

// The comparison stress of EN 1993-1-1 (6.1) at the web root with the local
// sigma_o and its tau_o = 0.2 sigma_o (EN 1993-6 5.7.2).
double Comparison(double sigma_x, double sigma_o, double tau) {
  const double t = tau + 0.2 * sigma_o;
  return std::sqrt(sigma_x * sigma_x + sigma_o * sigma_o + sigma_x * sigma_o + 3.0 * t * t);
}

// One combination row by hand: its three utilisations and whether its
// comparison stress is the pair's.  sigma_one: one wheel's |sigma_oz|.
struct Row_By_Hand {
  double U_normal, U_shear, U_comparison;
  bool comparison_pair;
  double U() const { return std::max({U_normal, U_shear, U_comparison}); }
};
Row_By_Hand Combination_By_Hand(const Hand& hand, double M_y, double V_z, double sigma_one, double P) {
  const double sigma_x = hand.Sigma_x(M_y), tau = hand.Tau(V_z);
  const double one = Comparison(sigma_x, sigma_one, tau), pair = Comparison(sigma_x, P * sigma_one, tau);
  return {std::fabs(sigma_x) / SIGMA_RD, (tau + 0.2 * P * sigma_one) / TAU_RD, std::max(one, pair) / SIGMA_RD,
          pair > one};
}

// ---------------------------------------------------------------------------
// The positions and their lists.

const std::string RAIL = "\n 0 0 50.000000 22.500000 47460.937500 234375.000000 134725.781250 1125.000000\n";
const std::string RAIL_FASTENING = "\n 1 1 7.000000 60.000000 0 25.000000\n";
const std::string WELDED_GIRDER =
    " 0 4 700.000000 12.000000 320.000000 20.000000 320.000000 20.000000 0 0.000000 5.000000 5.000000\n";
const std::string ROLLED_GIRDER =
    " 0 4 590.000000 13.000000 300.000000 25.000000 300.000000 25.000000 1 27.000000 0.000000 0.000000\n";
const std::string ULTIMATE_LOAD = "\n 135000.000000 13500.000000\n";
const std::string SERVICEABILITY_COMBINATION = "\n 0.000000 100000.000000 250000000.000000 0.000000 0.000000 0.000000\n";

// The sample's wheel line with a_R and e_y (mm).
std::string Wheel_Line(const std::string& a_R, const std::string& e_y) {
  return "\n 100000.000000 10000.000000 " + a_R + " 0 66.732503 " + e_y + " 0 0.000000 0 0 0.000000\n";
}

std::string Number(double x) {
  char text[40];
  std::snprintf(text, sizeof text, "%.6f", x);
  return text;
}

// The sample with its wheel a_R away from a second one at e_y.
std::string With_Wheels(const std::string& sample, const std::string& a_R, const std::string& e_y = "12.500000") {
  return Replaced_Once(sample, Wheel_Line("0.000000", "12.500000"), Wheel_Line(a_R, e_y));
}

// What a run is made of: the girder (with its rail on the sample's HV
// bolts), the wheels' distance (0: one wheel), e_y, the ultimate wheel
// load and the serviceability combination's moment.
struct Case {
  const Girder* girder;
  double a_R;       // mm
  double e_y;       // mm
  double F = 320.0;  // kN, F_z,Ed,GZT
  double M_y_GZG = 250.0;  // kNm, the serviceability combination's
};

// The sample's girder (welded) or HE 600 A (rolled) with an A 45 (welded)
// or A 55 (rolled) rail worn by 25 % on the sample's HV bolts, the wheels
// a_R apart.
std::string A_Rail_On_Bolts(const std::string& sample, bool rolled, const std::string& a_R,
                            const std::string& e_y = "12.500000", const std::string& F = "320000.000000") {
  std::string s = Replaced_Once(sample, RAIL, rolled ? "\n 1 1 50.000000 22.500000 47460.937500 234375.000000 "
                                                       "134725.781250 1125.000000\n"
                                                     : "\n 1 0 50.000000 22.500000 47460.937500 234375.000000 "
                                                       "134725.781250 1125.000000\n");
  s = Replaced_Once(s, RAIL_FASTENING, "\n 1 0 7.000000 60.000000 0 25.000000\n");
  s = Replaced_Once(s, ULTIMATE_LOAD, "\n " + F + " 13500.000000\n");
  if (rolled) s = Replaced_Once(s, WELDED_GIRDER, ROLLED_GIRDER);
  return With_Wheels(app_test::With_Rail_Table_Dimensions(s), a_R, e_y);
}

std::string Position_Of(const std::string& sample, const Case& c) {
  std::string s = A_Rail_On_Bolts(sample, c.girder->rolled, Number(c.a_R), Number(c.e_y), Number(c.F * 1000.0));
  if (c.M_y_GZG != 250.0)
    s = Replaced_Once(s, SERVICEABILITY_COMBINATION,
                      "\n 0.000000 100000.000000 " + Number(c.M_y_GZG * 1e6) + " 0.000000 0.000000 0.000000\n");
  return s;
}

// The utilisation of the n-th line (0 the first) that holds `text`: the
// number after its "U = " (-1 when there is none).
double Utilisation_Of_Line(const std::string& list, const std::string& text, int n = 0) {
  std::size_t at = list.find(text);
  for (int i = 0; i < n && at != std::string::npos; ++i) at = list.find(text, at + 1);
  if (at == std::string::npos) return -1.0;
  const std::size_t end = list.find('\n', at);
  const std::size_t u = list.find("U = ", at);
  if (u == std::string::npos || u > end) return -1.0;
  return std::stod(list.substr(u + 4));
}

// The number after the first "<text> = " of the list (-1 when none).
double Number_After(const std::string& list, const std::string& text) {
  const std::size_t at = list.find(text + " = ");
  return at == std::string::npos ? -1.0 : std::stod(list.substr(at + text.size() + 3));
}

// The part of the list from `from` up to `to` (to its end when `to` is not
// there after it; empty when `from` is not there).
std::string Between(const std::string& list, const std::string& from, const std::string& to) {
  const std::size_t at = list.find(from);
  if (at == std::string::npos) return "";
  const std::size_t end = list.find(to, at);
  return list.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The chapters of the load introduction on the top flange, from the web
// crushing up to the patch loading.
std::string Top_Flange_Chapters(const std::string& list) {
  return Between(list, "Stegpressung (GZT)", "Querlastbeulen (GZT)");
}

// The rows of the table of the combinations in a chapter (print detail
// level 3): per row U_σx, U_τxz, U_σv and U_σ, read from the cells with
// their colours and marks left out.
std::vector<std::vector<double>> Table_Rows(const std::string& chapter) {
  std::vector<std::vector<double>> rows;
  const std::size_t head = chapter.find(Cp("U╬\\σv╬r"));
  if (head == std::string::npos) return rows;
  std::istringstream lines(chapter.substr(chapter.find('\n', chapter.find('\n', head) + 1) + 1));
  for (std::string line; std::getline(lines, line);) {
    std::string plain;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] != '\xCE') {
        plain += line[i];
      } else if (i + 1 < line.size() && line[i + 1] == '{') {
        i = line.find('}', i);
        if (i == std::string::npos) break;
      } else {
        ++i;  // an escape and its letter
      }
    }
    std::istringstream words(plain);
    int number = 0;
    if (!(words >> number)) break;
    std::vector<double> cells(4);
    for (double& cell : cells) {
      // "---" for a check not made, "< 0.001" below the list's precision.
      std::string word;
      words >> word;
      const bool below = word == "<";
      if (below) words >> word;
      cell = below || word == "---" ? 0.0 : std::stod(word);
    }
    rows.push_back(cells);
  }
  return rows;
}

const std::string LOCAL_CHECK = Cp("|σ╬\\oz,Ed╬r|+|σ╬\\T,Ed╬r|");
const std::string PRESSURE_CHECK = Cp("|σ╬\\oz,Ed╬r|");
const std::string LOCAL_SHEAR = Cp("|τ╬\\oxz,Ed╬r|");
const std::string REFUSED = Cp("Zwei Räder am Obergurt");
const std::string DETAILED = Cp("detaillierte Ausgabe)");

std::string Pair_Label(double a_R) {
  char text[80];
  std::snprintf(text, sizeof text, " (zwei Räder, a╬\\R╬r = %.1f mm)", a_R);
  return Cp(text);
}

std::string A_R_Text(double a_R) {
  char text[40];
  std::snprintf(text, sizeof text, "%.1f", a_R);
  return text;
}

// What the hand model gives a case: the web's local check and local shear
// in each limit state, each combination row, the neck weld, the bolts, and
// whether each takes the pair.
struct By_Hand {
  Place web;           // the local check's worst placement (GZT; GZG the same shares)
  double U_web[2];     // GZT, GZG
  bool web_pair;
  double P_max;        // the largest pressure of both
  double U_shear[2];   // the local shear, GZT, GZG
  Row_By_Hand rows_GZT[2], row_GZG;
  double U_weld = 0.0; // weld 1 in combination 2 (welded girder)
  bool weld_pair = false;
  double U_bolt;
  double U_max() const {
    return std::max({U_web[0], U_web[1], U_shear[0], U_shear[1], rows_GZT[0].U(), rows_GZT[1].U(), row_GZG.U(),
                     U_weld, U_bolt});
  }
};

By_Hand Hand_Values(const Case& c) {
  const Hand hand(*c.girder);
  By_Hand h;
  const double F = c.F * 1000.0;
  const double w_p = hand.Sigma_oz(F), w_T = hand.Sigma_T(F, c.e_y);
  const bool pair = c.a_R > 0.0;
  h.web = pair ? hand.Worst(c.a_R, w_p, w_T) : Place{w_p + w_T, 1.0, 1.0};
  h.web_pair = h.web.value > w_p + w_T;
  if (!h.web_pair) h.web = {w_p + w_T, 1.0, 1.0};
  h.P_max = pair ? hand.Largest_Pressure(c.a_R) : 1.0;
  const double loads[2] = {F, F_GZG};
  for (int k = 0; k < 2; ++k) {
    const double scale = loads[k] / F;
    h.U_web[k] = h.web.value * scale / SIGMA_RD;
    h.U_shear[k] = 0.2 * hand.Sigma_oz(loads[k]) * h.P_max / TAU_RD;
  }
  h.rows_GZT[0] = Combination_By_Hand(hand, 350e6, 140e3, hand.Sigma_oz(F), h.P_max);
  h.rows_GZT[1] = Combination_By_Hand(hand, 200e6, 250e3, hand.Sigma_oz(F), h.P_max);
  h.row_GZG = Combination_By_Hand(hand, c.M_y_GZG * 1e6, 100e3, hand.Sigma_oz(F_GZG), h.P_max);
  if (!c.girder->rolled) {
    const double q_0 = F / (2.0 * hand.s_w), couple = w_T * c.girder->t_w / 6.0;
    Place weld = pair ? hand.Worst(c.a_R, q_0, couple) : Place{q_0 + couple, 1.0, 1.0};
    h.weld_pair = weld.value > q_0 + couple;
    const double q_z = h.weld_pair ? weld.value : q_0 + couple;
    const double q_x = 250e3 * hand.S_f / (2.0 * hand.I_y);
    const double perp = q_z / (std::sqrt(2.0) * NECK_WELD), par = q_x / NECK_WELD;
    h.U_weld = std::sqrt(perp * perp + 3.0 * (perp * perp + par * par)) / F_W_RD;
  }
  h.U_bolt = H_GZT * h.P_max / 2.0 / F_V_RD;
  return h;
}

// Runs the case and holds every check that takes the pair against the hand
// values, with the pair named beside it wherever its value is the larger,
// and the verdict; where the pair adds to no check, the chapters are one
// wheel's to the byte (one_wheel: those of the same case with a_R 0).
// Returns the list.
std::string Expect_Case(Batch_Position& run, const Case& c, const std::string& one_wheel = "") {
  const By_Hand h = Hand_Values(c);
  const std::string list = run.Run_List(Position_Of(run.Sample(), c));
  EXPECT_EQ(list.find(REFUSED), std::string::npos);
  const std::string chapters = Top_Flange_Chapters(list);
  const std::string label = Pair_Label(c.a_R);
  const bool eccentric = c.e_y != 0.0;
  const std::string ultimate = Between(chapters, "Stegpressung (GZT)", Cp("Halsnähte (GZT)"));
  const std::string serviceability = Between(chapters, "Elastisches Verhalten (GZG)", "Nachweis gegen Abscheren");
  const std::string states[2] = {ultimate, serviceability};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k == 0 ? "GZT" : "GZG");
    const std::string& chapter = states[k];
    const std::string check = (eccentric ? LOCAL_CHECK : PRESSURE_CHECK) + (h.web_pair ? label : "") + " = ";
    EXPECT_NEAR(Utilisation_Of_Line(chapter, check), h.U_web[k], PRINTED_U) << chapter;
    EXPECT_NEAR(Utilisation_Of_Line(chapter, LOCAL_SHEAR + (h.P_max > 1.0 ? label : "") + " = "), h.U_shear[k],
                PRINTED_U)
        << chapter;
    // Each combination row as the table shows it.
    const std::vector<std::vector<double>> rows = Table_Rows(chapter);
    const std::vector<Row_By_Hand> expected =
        k == 0 ? std::vector<Row_By_Hand>{h.rows_GZT[0], h.rows_GZT[1]} : std::vector<Row_By_Hand>{h.row_GZG};
    EXPECT_EQ(rows.size(), expected.size()) << chapter;
    if (rows.size() != expected.size()) continue;
    std::size_t governing = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE("Lk " + std::to_string(i + 1));
      EXPECT_NEAR(rows[i][0], expected[i].U_normal, PRINTED_U);
      EXPECT_NEAR(rows[i][1], expected[i].U_shear, PRINTED_U);
      EXPECT_NEAR(rows[i][2], expected[i].U_comparison, PRINTED_U);
      EXPECT_NEAR(rows[i][3], expected[i].U(), PRINTED_U);
      if (expected[i].U() > expected[governing].U()) governing = i;
    }
    // The detailed (governing) combination names the pair beside its
    // comparison stress where the pair's is the larger.
    const std::string detailed = chapter.substr(std::min(chapter.find(DETAILED), chapter.size()));
    EXPECT_EQ(detailed.find(Cp("σ╬\\v╬r") + label) != std::string::npos,
              expected[governing].comparison_pair && h.P_max > 1.0)
        << detailed;
  }
  const bool welded = !c.girder->rolled;
  if (welded) {
    EXPECT_NEAR(Number_After(list, Cp("f╬\\1w,d╬r = 360.00 N/mm²  →  U╬\\w,1╬r")), h.U_weld, PRINTED_U);
    EXPECT_EQ(list.find(Cp("Zwei Räder im Abstand a╬\\R╬r = " + A_R_Text(c.a_R) + " mm (Modell der Stegpressung)")) !=
                  std::string::npos,
              h.weld_pair);
  }
  EXPECT_NEAR(Utilisation_Of_Line(list, Cp("F╬\\v,Rd╬r = 77.21 kN")), h.U_bolt, PRINTED_U);
  EXPECT_EQ(list.find(Cp("Zwei Räder im Abstand a╬\\R╬r = " + A_R_Text(c.a_R) + " mm: F╬\\z,Ed╬r und H╬\\Ed╬r")) !=
                std::string::npos,
            h.P_max > 1.0);
  const bool fails = h.U_max() >= 1.001;
  EXPECT_EQ(list.find(batch_run::CAPACITY_FAILED) != std::string::npos, fails) << h.U_max();
  EXPECT_EQ(list.find(batch_run::PROOF_DONE) != std::string::npos, !fails) << h.U_max();
  const bool any_pair = h.web_pair || h.P_max > 1.0 || h.weld_pair;
  if (c.a_R > 0.0) {
    EXPECT_EQ(chapters.find(Cp("wei Räder")) != std::string::npos, any_pair);  // "zwei", "Zwei"
    if (!any_pair && !one_wheel.empty()) {
      EXPECT_EQ(chapters, one_wheel);
    }
  }
  return list;
}

// The sample's girder walked from its refusal bound s_w = 198.04 mm to
// beyond the stiffener spacing, e_y 12.5 mm.  By hand (above): 1.348 at
// 199, 1.140 at 600 (the bedding's second lobe adds 0.18 % to the
// pressure), 1.033 at 1000, 1.011 at 1100, 1.003 at 1140, 1.001 at 1150 mm
// failing, 0.999 at 1160 mm passing; from 1200 mm the web's local check is
// one wheel's (a second wheel a_R from one at mid-panel stands beyond the
// stiffener and presses on the next panel's web; where both stand in the
// panel, their torques bend it less), while the checks of the largest
// pressure take the bedding's lobe of both wheels in the panel, a few
// millionths at 1200 mm and less beyond, still the pair's; at 2200 mm that
// lobe would pull, and at 2500 mm no panel holds both: one wheel's
// chapters to the byte.
TEST(Wheel_Pair_Batch, TheWebOfAWeldedGirderTakesBothWheelsOfAPanel) {
  Batch_Position run("163", 3);
  const std::string one_wheel = Top_Flange_Chapters(Expect_Case(run, {&WELDED, 0.0, 12.5}));
  batch_run::Expect_List(run.Run_List(Position_Of(run.Sample(), {&WELDED, 197.9, 12.5})),
                         {REFUSED, Cp("Abstand der Radachsen a╬\\R╬r = 197.9 mm < ")}, {}, false);
  // The web crushing of the hand model beside an earlier separate script
  // of the same models (brute force in 5 mm steps; 0: none), which took the
  // second lobe's 0.18 % at 600 mm as nothing (1.13883).
  const struct {
    double a_R, script;
  } rows[] = {{199.0, 1.34777}, {230.0, 1.29081}, {400.0, 1.21051}, {600.0, 0.0},    {1000.0, 1.03267},
              {1100.0, 0.0},    {1140.0, 0.0},    {1150.0, 0.0},    {1160.0, 0.0},   {1200.0, 0.0},
              {2000.0, 0.0},    {2200.0, 0.99469}, {2500.0, 0.0}};
  for (const auto& row : rows) {
    SCOPED_TRACE("a_R " + std::to_string(row.a_R));
    const Case c{&WELDED, row.a_R, 12.5};
    if (row.script > 0.0) {
      EXPECT_NEAR(Hand_Values(c).U_web[0], row.script, 1e-5);
    }
    Expect_Case(run, c, one_wheel);
  }
}

// The wheels walked through the stiffener spacing a = 2000 mm: up to a
// both stand in one panel, at its two stiffeners, where the web's local
// check with its bending is one wheel's (their torques bend no web there)
// and the checks of the largest pressure (local shear, combination rows, flange welds, rail
// bolts) take the bedding's lobe of the other wheel (2.0e-9 of one wheel's
// at 2000 mm under the A 45, none under the A 55 of the rolled girder,
// where it would pull), each named with a_R as the pair's; beyond a (the
// 0.001 mm to which lengths are equal included) no panel holds both: every
// check is one wheel's, its chapters one wheel's to the byte, and the list
// names no pair.  (At 2500 mm they once read "(zwei Räder, a_R = 2500.0
// mm)" with the factors "1.000" and one wheel's utilisation, the lobe of
// the wheel in the next panel taken, 1.2e-11 of one wheel's.)  By the hand
// model above, for the welded girder with the eccentricity and without,
// and for the rolled one.
TEST(Wheel_Pair_Batch, WheelsFartherApartThanTheStiffenersAreOneWheelEach) {
  Batch_Position run("163", 3);
  const struct {
    const Girder* girder;
    double e_y, F;
    std::vector<double> a_R;
  } walks[] = {
      {&WELDED, 12.5, 320.0, {1999.0, 2000.0, 2000.0005, 2000.002, 2001.0, 2500.0, 3000.0}},
      {&WELDED, 0.0, 320.0, {2000.0, 2000.002, 2500.0}},
      {&ROLLED, 13.75, 470.0, {2000.0, 2000.002, 2500.0}},
  };
  for (const auto& walk : walks) {
    SCOPED_TRACE(std::string(walk.girder->rolled ? "rolled" : "welded") + ", e_y " + std::to_string(walk.e_y));
    const std::string one_wheel = Top_Flange_Chapters(Expect_Case(run, {walk.girder, 0.0, walk.e_y, walk.F}));
    for (const double a_R : walk.a_R) {
      SCOPED_TRACE("a_R " + Number(a_R));
      const Case c{walk.girder, a_R, walk.e_y, walk.F};
      const std::string list = Expect_Case(run, c, one_wheel);
      const By_Hand h = Hand_Values(c);
      const bool one_panel = a_R <= PANEL + 0.001;
      // The web's check with its bending never; without it, as the pressures.
      EXPECT_EQ(h.web_pair, walk.e_y == 0.0 && h.P_max > 1.0);
      EXPECT_EQ(h.P_max > 1.0, one_panel && !walk.girder->rolled) << h.P_max - 1.0;
      if (!one_panel) {
        EXPECT_EQ(list.find(Cp("wei Räder")), std::string::npos) << list;  // "zwei", "Zwei"
      }
    }
  }
}

// HE 600 A with an A 55 on the same bolts, 470 kN per wheel at e_y 13.75
// mm: s_w = l_eff + 2 r = 299.43 mm, above which the pressures of the two
// wheels never add (β·a_R > 3π/4 and below the second lobe up to 675 mm);
// the web bending of both does: 1.005 at 1150 mm, failing, against one
// wheel's 0.997.  At 2200 mm nothing adds: one wheel's chapters.
TEST(Wheel_Pair_Batch, TheWebOfARolledGirderTakesBothWheelsOfAPanel) {
  Batch_Position run("163", 3);
  const std::string one_wheel = Top_Flange_Chapters(Expect_Case(run, {&ROLLED, 0.0, 13.75, 470.0}));
  batch_run::Expect_List(run.Run_List(Position_Of(run.Sample(), {&ROLLED, 299.0, 13.75, 470.0})),
                         {REFUSED, Cp("Abstand der Radachsen a╬\\R╬r = 299.0 mm < ")}, {}, false);
  for (const double a_R : {300.0, 600.0, 1000.0, 1150.0, 1200.0, 2200.0}) {
    SCOPED_TRACE("a_R " + std::to_string(a_R));
    Expect_Case(run, {&ROLLED, a_R, 13.75, 470.0}, one_wheel);
  }
  // The pressures alone add nothing above s_w here: one wheel's chapters.
  const std::string centred = Top_Flange_Chapters(Expect_Case(run, {&ROLLED, 0.0, 0.0, 470.0}));
  Expect_Case(run, {&ROLLED, 300.0, 0.0, 470.0}, centred);
}

// The same girder under 320 kN per wheel at e_y 12.5 mm, the hand model
// beside the earlier separate script of the same models (one wheel 0.64903,
// from 1200 mm one wheel's), within 2e-4: that script rounded η and the
// stresses to the digits it states (1.191607, 82.208 and 70.319 N/mm²)
// and took one wheel's peak pressure wherever the pressures added less
// than 1 % (at 1000 mm the bedding's second lobe adds 1.9e-4 of it).
TEST(Wheel_Pair_Batch, TheRolledGirderUnderTheSamplesWheelsOfA45) {
  constexpr double SCRIPT = 2e-4;
  Batch_Position run("163", 3);
  const std::string one_wheel = Top_Flange_Chapters(Expect_Case(run, {&ROLLED, 0.0, 12.5}));
  EXPECT_NEAR(Hand_Values({&ROLLED, 0.0, 12.5}).U_web[0], 0.64903, SCRIPT);
  const struct {
    double a_R, script;
  } rows[] = {{300.0, 0.83831}, {400.0, 0.80867}, {600.0, 0.75742}, {1000.0, 0.67797}, {1200.0, 0.64903},
              {2000.0, 0.64903}};
  for (const auto& row : rows) {
    SCOPED_TRACE("a_R " + std::to_string(row.a_R));
    const Case c{&ROLLED, row.a_R, 12.5};
    EXPECT_NEAR(Hand_Values(c).U_web[0], row.script, SCRIPT);
    Expect_Case(run, c, one_wheel);
  }
}

// The eccentricity walked through 0 to its other sign: the web bending of
// both wheels has the sign of e_y and adds in magnitude, so each girder and
// its mirror give the same values; without it only the pressures add,
// however little (504 kN at 231 and 232 mm: the comparison stress of
// combination 2 1.005 and 1.004, failing, where one wheel's gives 0.997;
// by hand in the closed forms above, the review's 1.006 within 0.002).
TEST(Wheel_Pair_Batch, TheEccentricityThroughZeroToItsOtherSign) {
  Batch_Position run("163", 3);
  // Without eccentricity at 320 kN by the earlier separate script:
  // 134.655·1.08540/235 = 0.62194 at 199 mm, 0.57933 at 230 mm, one wheel's
  // 0.57300 at 400 mm.
  const struct {
    double a_R, script;
  } centred[] = {{199.0, 0.62194}, {230.0, 0.57933}, {400.0, 0.57300}};
  for (const auto& row : centred) {
    SCOPED_TRACE("e_y 0, 320 kN, a_R " + std::to_string(row.a_R));
    const Case c{&WELDED, row.a_R, 0.0};
    EXPECT_NEAR(Hand_Values(c).U_web[0], row.script, 1e-5);
    Expect_Case(run, c);
  }
  for (const Case& c : std::vector<Case>{{&WELDED, 199.0, -12.5},
                                         {&WELDED, 1140.0, -12.5},
                                         {&WELDED, 2200.0, -12.5},
                                         {&WELDED, 199.0, 0.0, 504.0},
                                         {&WELDED, 231.0, 0.0, 504.0},
                                         {&WELDED, 232.0, 0.0, 504.0},
                                         {&WELDED, 400.0, 0.0, 504.0},
                                         {&ROLLED, 1150.0, -13.75, 470.0}}) {
    SCOPED_TRACE("a_R " + std::to_string(c.a_R) + ", e_y " + std::to_string(c.e_y));
    Expect_Case(run, c);
  }
}

// The cases of the review, each failing where one wheel passes: web
// crushing at a_R 1140 mm, e_y 12.5 (1.003 ± 0.002); the comparison stress
// at 231 mm, e_y 0, 504 kN (1.006 ± 0.002); both wheels' pressures at the
// point of the local check where the web bending adds and the pressures
// add less than 1 %, 248.8 kN at 232 mm (1.001 ± 0.002, one wheel's
// pressure there gave 0.999); HE 600 A at 1150 mm (1.005 ± 0.003).
TEST(Wheel_Pair_Batch, TheReviewsCasesFailWithBothWheels) {
  Batch_Position run("163", 3);
  const struct {
    Case c;
    const char* line;  // the check's line before its values
    double U, within;
  } rows[] = {
      {{&WELDED, 1140.0, 12.5}, "|σ╬\\oz,Ed╬r|+|σ╬\\T,Ed╬r| (zwei Räder, a╬\\R╬r = 1140.0 mm) = ", 1.003, 0.002},
      {{&WELDED, 231.0, 0.0, 504.0}, "σ╬\\v╬r (zwei Räder, a╬\\R╬r = 231.0 mm) = ", 1.006, 0.002},
      {{&WELDED, 232.0, 12.5, 248.8}, "|σ╬\\oz,Ed╬r|+|σ╬\\T,Ed╬r| (zwei Räder, a╬\\R╬r = 232.0 mm) = ", 1.001, 0.002},
      {{&ROLLED, 1150.0, 13.75, 470.0}, "|σ╬\\oz,Ed╬r|+|σ╬\\T,Ed╬r| (zwei Räder, a╬\\R╬r = 1150.0 mm) = ", 1.005,
       0.003},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    const std::string list = Expect_Case(run, row.c);
    EXPECT_NEAR(Utilisation_Of_Line(list, Cp(row.line)), row.U, row.within) << list;
    batch_run::Expect_List(list, {}, {}, false);
  }
}

// The serviceability combination's moment walked from sagging through 0
// to hogging at a_R 199 mm: under 900 kNm sagging the girder's compression
// at the web root (sigma_x = -168.0 N/mm²) presses as the wheel does, and
// the larger pressure of both gives the smaller comparison stress (155.1
// against one wheel's 155.7 N/mm²): the row takes one wheel's and names no
// pair; without a moment and hogging it takes the pair's.
TEST(Wheel_Pair_Batch, EachCombinationTakesTheLargerOfOneWheelAndThePair) {
  Batch_Position run("163", 3);
  for (const double M_y : {900.0, 0.0, -900.0}) {
    SCOPED_TRACE("M_y " + std::to_string(M_y));
    Case c{&WELDED, 199.0, 12.5};
    c.M_y_GZG = M_y;
    Expect_Case(run, c);
    const By_Hand h = Hand_Values(c);
    EXPECT_EQ(h.row_GZG.comparison_pair, M_y <= 0.0);
  }
}

// The flange welds and the rail bolts take the same sums: weld 1 of
// combination 2 and the bolts at a_R 199 mm against one wheel (one wheel
// 0.8042 and 0.0874, the pair 0.9684 and 0.0949 by hand).
TEST(Wheel_Pair_Batch, TheFlangeWeldsAndTheRailBoltsTakeBothWheels) {
  Batch_Position run("163", 3);
  const struct {
    double a_R;
    double U_weld, U_bolt;
  } rows[] = {{0.0, 0.8042, 0.0874}, {199.0, 0.9684, 0.0949}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.a_R);
    const By_Hand h = Hand_Values({&WELDED, row.a_R, 12.5});
    EXPECT_NEAR(h.U_weld, row.U_weld, 1e-4);
    EXPECT_NEAR(h.U_bolt, row.U_bolt, 1e-4);
    const std::string list = Expect_Case(run, {&WELDED, row.a_R, 12.5});
    const bool pair = row.a_R > 0.0;
    EXPECT_EQ(list.find(Cp("Zwei Räder im Abstand a╬\\R╬r = 199.0 mm (Modell der Stegpressung)")) != std::string::npos,
              pair);
    EXPECT_EQ(list.find(Cp("Zwei Räder im Abstand a╬\\R╬r = 199.0 mm: F╬\\z,Ed╬r und H╬\\Ed╬r beider Räder")) !=
                  std::string::npos,
              pair);
  }
}

// The pair's factors at the point of the local check and at their largest
// are written with the digits that tell them apart: at a_R 199 mm the
// pressure at the point is 1.0851, the largest 1.0854 times one wheel's
// (by hand above), once printed alike as "1.085".
TEST(Wheel_Pair_Batch, ThePairsFactorsAreWrittenWithTheDigitsThatTellThemApart) {
  Batch_Position run("163", 3);
  const By_Hand h = Hand_Values({&WELDED, 199.0, 12.5});
  EXPECT_NEAR(h.web.P, 1.0851, 5e-5);
  EXPECT_NEAR(h.P_max, 1.0854, 5e-5);
  const std::string list = run.Run_List(Position_Of(run.Sample(), {&WELDED, 199.0, 12.5}));
  batch_run::Expect_List(list,
                         {Cp("σ╬\\oz,Ed╬r = 1.0851╬/.╬r(-134.7 N/mm²) = -146.1 N/mm²"),
                          Cp("größte Pressung beider Räder σ╬\\oz,Ed,max╬r = 1.0854╬/.╬r(-134.7 N/mm²) = -146.2 N/mm²"),
                          Cp("σ╬\\oz,Ed,max╬r = -1.0854╬/.╬rF╬\\z,Ed╬r")},
                         {Cp("1.085╬/.╬r(-134.7")}, false);
}

// The sample itself (flat bar welded on) with the second wheel just beyond
// its spread: the rail welds that govern it carry both wheels' pressures.
TEST(Wheel_Pair_Batch, TheSamplesRailWeldsTakeBothWheels) {
  Batch_Position run("163", 3);
  const std::string list = run.Run_List(With_Wheels(run.Sample(), "106.800000"));
  batch_run::Expect_List(list, {"max U = 0.953", Cp("Zwei Räder im Abstand a╬\\R╬r = 106.8 mm: F╬\\z,Ed╬r und H╬\\Ed╬r")},
                         {}, true);
}

}  // namespace
