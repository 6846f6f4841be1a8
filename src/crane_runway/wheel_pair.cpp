#include "crane_runway/wheel_pair.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>

#include "crane_runway/load_intro_units.h"
#include "output/list_text_writer.h"
#include "platform/cp850_text.h"
#include "position/buckling_block.h"
#include "position/load_introduction_block.h"

using namespace load_intro;

namespace {

constexpr double TOLERANCE = 0.001;  // mm: lengths count as 0 within it
constexpr double PI = std::numbers::pi;
// Two wheels whose distance falls short of s_w by this much (mm) or less
// stand side by side.
constexpr double WHEEL_PAIR_TOLERANCE = 0.05;
// The search: a grid of this many steps each way, then steps halved down
// to this length (mm).
constexpr int GRID_STEPS = 40;
constexpr double FINE_STEP = 0.01;
// Where the pressure of a wheel is looked for beyond it, in l_eff: its
// share is below 1e-3 there.
constexpr double PRESSURE_REACH = 2.0;

// The decimals of a factor of two wheels in the list, and the most it
// takes to tell it apart from another.
constexpr int FACTOR_DECIMALS = 3;
constexpr int MOST_FACTOR_DECIMALS = 9;

constexpr const char* P = List_Line_Prefix;
constexpr const char* DOT = Multiplication_Dot;

// sinh²(x)/(sinh(2x) - 2x) multiplied out by e^-2x, so that neither a large
// x overflows nor the quotient of two huge numbers loses its value; tends to
// 1/2 for large x and to 3/(4x) for small x.
double Hyperbolic_Ratio(double x) {
  const double e2 = std::exp(-2.0 * x);
  const double numerator = -std::expm1(-2.0 * x);  // 1 - e^-2x
  return numerator * numerator / (-2.0 * std::expm1(-4.0 * x) - 8.0 * x * e2);
}

// A place of the two wheels: the first wheel at `first` (mm from
// mid-panel), the point of the web at first + t, and the check's value
// there.
struct Place {
  double first = 0.0;
  double t = 0.0;
  double value = -std::numeric_limits<double>::infinity();
};

// The largest value(first, t) for first in [first_lo, first_hi] and t in
// [t_lo, t_hi]: a grid of GRID_STEPS each way with the marks of t added
// (the wheels, where the web moment has its kinks), then a search of the
// eight neighbours whose steps are halved down to FINE_STEP.  value gives
// -infinity where the point lies outside the panel.
template <class Value>
Place Largest(const Value& value, double first_lo, double first_hi, double t_lo, double t_hi,
              std::initializer_list<double> t_marks) {
  Place best;
  const auto take = [&](double first, double t) {
    const double v = value(first, t);
    if (v > best.value) best = {first, t, v};
  };
  const int first_steps = first_hi > first_lo ? GRID_STEPS : 0;
  for (int i = 0; i <= first_steps; ++i) {
    const double first = first_steps > 0 ? first_lo + (first_hi - first_lo) * i / first_steps : first_lo;
    for (int j = 0; j <= GRID_STEPS; ++j) take(first, t_lo + (t_hi - t_lo) * j / GRID_STEPS);
    for (const double t : t_marks)
      if (t >= t_lo && t <= t_hi) take(first, t);
  }
  double step_first = (first_hi - first_lo) / GRID_STEPS;
  double step_t = (t_hi - t_lo) / GRID_STEPS;
  while (step_first >= FINE_STEP || step_t >= FINE_STEP) {
    const Place from = best;
    for (const int di : {-1, 0, 1})
      for (const int dj : {-1, 0, 1})
        take(std::clamp(from.first + di * step_first, first_lo, first_hi),
             std::clamp(from.t + dj * step_t, t_lo, t_hi));
    if (best.value <= from.value) {
      step_first /= 2.0;
      step_t /= 2.0;
    }
  }
  return best;
}

// The two wheels' pressure shares at t from the first (the second a_R
// further).
double Pair_Pressure(double t, double a_R, double l_eff) {
  return Wheel_Pressure_Share(t, l_eff) + Wheel_Pressure_Share(t - a_R, l_eff);
}

// Whether a place (mm from mid-panel) lies in the panel a long, its
// stiffeners included; every place does without stiffeners (a of 0).
bool In_Panel(double x, double a) { return !(a > 0.0) || std::fabs(x) <= a / 2.0 + TOLERANCE; }

// The pressure shares at the point t from the first wheel (at `first`,
// mm from mid-panel, in the panel) of the wheels in the point's panel: the
// second, a_R further, only where it stands in the panel (a stiffener
// between a wheel and the point carries that wheel's pressure).
double Panel_Pressure(double first, double t, double a_R, double l_eff, double a) {
  return Wheel_Pressure_Share(t, l_eff) + (In_Panel(first + a_R, a) ? Wheel_Pressure_Share(t - a_R, l_eff) : 0.0);
}

// The largest sum of the two wheels' pressure shares with both wheels and
// the point in one panel a long (a of 0: no stiffeners, one panel): 1 for
// wheels farther apart than a, which never stand in one panel.  The sum is
// symmetric about the middle between the wheels, so it is looked for from
// PRESSURE_REACH·l_eff before the first wheel (no farther than a - a_R,
// where the point leaves the panel) to that middle.
double Largest_Pair_Pressure(double a_R, double l_eff, double a) {
  if (a > 0.0 && a_R > a + TOLERANCE) return 1.0;
  const double t_lo = a > 0.0 ? std::max(-PRESSURE_REACH * l_eff, std::min(a_R - a, 0.0)) : -PRESSURE_REACH * l_eff;
  const auto value = [&](double, double t) { return Pair_Pressure(t, a_R, l_eff); };
  return Largest(value, 0.0, 0.0, t_lo, a_R / 2.0, {0.0}).value;
}

}  // namespace

Top_Flange_Torsion Get_Top_Flange_Torsion(const Cross_Section& s, double a, const Crane_Rail_Record* rail) {
  constexpr double CANNOT_BE_FORMED = std::numeric_limits<double>::quiet_NaN();
  Top_Flange_Torsion torsion;
  torsion.I_T = s.b_fo * s.t_fo * s.t_fo * s.t_fo / 3.0;
  if (rail && rail->connection == RAIL_SHEAR_RESISTANT) torsion.I_T += rail->I_t;
  if (s.t_w <= TOLERANCE || a < TOLERANCE) {
    torsion.eta = CANNOT_BE_FORMED;
    return torsion;
  }
  const double h_w = s.h - s.t_fo - s.t_fu;
  const double x = PI * h_w / a;
  if (x <= TOLERANCE) return torsion;
  if (torsion.I_T <= TOLERANCE) {
    torsion.eta = CANNOT_BE_FORMED;
    return torsion;
  }
  torsion.eta = std::sqrt(0.75 * a * s.t_w * s.t_w * s.t_w / torsion.I_T * Hyperbolic_Ratio(x));
  return torsion;
}

double Wheel_Pressure_Share(double u, double l_eff) {
  if (!(l_eff > TOLERANCE)) return 0.0;
  const double bu = 2.0 * std::fabs(u) / l_eff;
  return std::max(std::exp(-bu) * (std::cos(bu) + std::sin(bu)), 0.0);
}

double Torsion_Bar_Moment_Share(double x, double xi, double a, double eta) {
  if (!(a > TOLERANCE) || !(eta > TOLERANCE)) return 0.0;
  const double half = a / 2.0;
  if (std::fabs(x) > half || std::fabs(xi) > half) return 0.0;
  // sinh A·sinh B/sinh(2η) over sinh²η/sinh(2η), A = λ(a/2 - x₂), B =
  // λ(a/2 + x₁), written with decaying exponentials: A + B - 2η = -λ|x - ξ|.
  const double lambda = 2.0 * eta / a;
  const double A = lambda * (half - std::max(x, xi));
  const double B = lambda * (half + std::min(x, xi));
  const double at_middle = -std::expm1(-2.0 * eta);
  return std::exp(A + B - 2.0 * eta) * -std::expm1(-2.0 * A) * -std::expm1(-2.0 * B) / (at_middle * at_middle);
}

Wheel_Pair_Panel Make_Wheel_Pair_Panel(double a_R, double l_eff, double a, double eta) {
  Wheel_Pair_Panel panel;
  panel.a_R = a_R;
  panel.l_eff = l_eff;
  panel.a = a > TOLERANCE ? a : 0.0;
  panel.eta = std::isfinite(eta) && eta > TOLERANCE ? eta : 0.0;
  if (a_R > TOLERANCE && l_eff > TOLERANCE)
    panel.pressure_factor = std::max(Largest_Pair_Pressure(a_R, l_eff, panel.a), 1.0);
  return panel;
}

Wheel_Pair_Point Find_Wheel_Pair_Point(const Wheel_Pair_Panel& panel, double w_p, double w_T) {
  Wheel_Pair_Point point;
  const double one = w_p + w_T;
  if (!(panel.a_R > TOLERANCE) || !(one > 0.0)) return point;
  const bool bending = panel.a > 0.0 && panel.eta > 0.0 && w_T > 0.0;
  if (!bending) {
    // The pressures alone: where they are largest, wherever the wheels
    // stand.
    if (!(w_p * panel.pressure_factor + w_T > one)) return point;
    point.adds = true;
    point.second = panel.a_R;
    point.pressure = panel.pressure_factor;
    return point;
  }
  const double half = panel.a / 2.0;
  const auto value = [&](double first, double t) {
    const double x = first + t;
    if (std::fabs(x) > half) return -std::numeric_limits<double>::infinity();
    const double pressure = Panel_Pressure(first, t, panel.a_R, panel.l_eff, panel.a);
    const double bending_share = Torsion_Bar_Moment_Share(x, first, panel.a, panel.eta) +
                                 Torsion_Bar_Moment_Share(x, first + panel.a_R, panel.a, panel.eta);
    return w_p * pressure + w_T * bending_share;
  };
  const double reach = PRESSURE_REACH * panel.l_eff;
  const double t_lo = std::max(-reach, -panel.a);
  const double t_hi = std::min(panel.a_R + reach, panel.a);
  const Place best = Largest(value, -half, half, t_lo, t_hi, {0.0, panel.a_R});
  if (!(best.value > one)) return point;
  point.adds = point.placed = true;
  point.first = best.first;
  point.second = best.first + panel.a_R;
  point.x = best.first + best.t;
  point.pressure = Panel_Pressure(best.first, best.t, panel.a_R, panel.l_eff, panel.a);
  point.bending = Torsion_Bar_Moment_Share(point.x, point.first, panel.a, panel.eta) +
                  Torsion_Bar_Moment_Share(point.x, point.second, panel.a, panel.eta);
  return point;
}

Top_Flange_Wheel_Pair Get_Top_Flange_Wheel_Pair(const Position_Record& position) {
  Top_Flange_Wheel_Pair w;
  const Position_Record& p = position;
  if (!p.crane_girder || p.load_flange != LOAD_FLANGE_TOP || !Is_Transverse_Load_Pair(p.a_R)) return w;
  const Cross_Section& g = p.girder;
  w.pair = true;
  w.a_R = p.a_R;
  w.s_w = Get_Web_Root_Load_Length(p, p.s_s, g.t_fo, g.rolled ? g.r : 0.0).length;
  w.l_eff = p.s_s + 2.0 * g.t_fo;
  // A distance that equals s_w as entered (in cm) leaves the spreads side
  // by side.
  w.overlap = w.a_R < w.s_w - WHEEL_PAIR_TOLERANCE;
  return w;
}

Wheel_Pair_Panel Get_Wheel_Pair_Panel(const Position_Record& position) {
  const Top_Flange_Wheel_Pair w = Get_Top_Flange_Wheel_Pair(position);
  if (!w.pair || w.overlap) return Wheel_Pair_Panel{};
  const double a = position.transverse_stiffeners ? position.a : 0.0;
  const double eta = a > TOLERANCE ? Get_Top_Flange_Torsion(position.girder, a, &position.crane_rail).eta : 0.0;
  return Make_Wheel_Pair_Panel(w.a_R, w.l_eff, a, eta);
}

std::string Wheel_Pair_Label(double a_R) {
  return Formatted_List_Text(" (zwei Räder, a╬\\R╬r = %.1lf mm)"_cp, a_R);
}

int Wheel_Pair_Factor_Decimals(std::initializer_list<double> factors) {
  const auto written = [](double x, int d) { return Formatted_List_Text("%.*f", d, x); };
  const auto apart = [&](double x, double y, int d) { return x == y || written(x, d) != written(y, d); };
  for (int d = FACTOR_DECIMALS; d <= MOST_FACTOR_DECIMALS; ++d) {
    bool all = true;
    for (auto i = factors.begin(); all && i != factors.end(); ++i) {
      all = apart(*i, 1.0, d);
      for (auto j = i + 1; all && j != factors.end(); ++j) all = apart(*i, *j, d);
    }
    if (all) return d;
  }
  return FACTOR_DECIMALS;
}

void Write_Wheel_Pair_Web_Lines(std::FILE* list, int depth, const Wheel_Pair_Panel& panel,
                                const Wheel_Pair_Point& point, double sigma_oz, double sigma_T) {
  if (!list || depth < 1 || !point.adds) return;
  const bool bending = point.placed;
  Write_List_Text(list, "%sZwei Räder im Abstand a╬\\R╬r = %.1lf mm: Spannungen beider Räder am selben Punkt "
                        "des Stegs überlagert (Schiene elastisch gebettet%s)"_cp,
                  P, panel.a_R, bending ? ", Obergurt als Torsionsstab zwischen den Quersteifen" : "");
  if (bending)
    Write_List_Text(list, ", ungünstigste Stellung im Feld a = %.1lf mm: Räder bei x = %.1lf mm und %.1lf mm, "
                          "Nachweispunkt x = %.1lf mm (von Feldmitte)"_cp,
                    panel.a, point.first, point.second, point.x);
  Write_List_Text(list, "\n");
  if (depth >= 2) {
    Write_List_Text(list,
                    "%sPressung: Schiene mit Flansch elastisch auf dem Steg gebettet, je Rad p(u) = "
                    "F╬\\z,Ed╬r%sβ/2%se╬/-β|u|╬r%s(cos β|u| + sin β|u|), β = 2/l╬\\eff╬r, l╬\\eff╬r = %.1lf mm, "
                    "Abheben (p < 0) entlastet nicht\n"_cp,
                    P, DOT, DOT, DOT, panel.l_eff);
    if (bending)
      Write_List_Text(list,
                      "%sStegbiegung: Obergurt als Torsionsstab zwischen den Quersteifen, je Rad m(x;ξ) = "
                      "T%sλ%ssinh(λ(a/2-x╬\\2╬r))%ssinh(λ(a/2+x╬\\1╬r))/sinh(λa), x╬\\1╬r = min(x,ξ), "
                      "x╬\\2╬r = max(x,ξ), λ = 2η/a = %.5lf 1/mm (η = %.3lf)\n"_cp,
                      P, DOT, DOT, DOT, 2.0 * panel.eta / panel.a, panel.eta);
  }
  // The pressures at the point and at their largest with the decimals that
  // tell them apart, the web moment's with those that tell it from 1.
  const int p_d = Wheel_Pair_Factor_Decimals({point.pressure, panel.pressure_factor});
  Write_List_Text(list, "%sσ╬\\oz,Ed╬r = %.*f%s(%.1lf N/mm²) = %.1lf N/mm²"_cp, P, p_d, point.pressure, DOT, sigma_oz,
                  point.pressure * sigma_oz);
  if (bending)
    Write_List_Text(list, ",  σ╬\\T,Ed╬r = %.*f%s(%.1lf N/mm²) = %.1lf N/mm²"_cp,
                    Wheel_Pair_Factor_Decimals({point.bending}), point.bending, DOT, sigma_T, point.bending * sigma_T);
  if (panel.pressure_factor > point.pressure)
    Write_List_Text(list, ";  größte Pressung beider Räder σ╬\\oz,Ed,max╬r = %.*f%s(%.1lf N/mm²) = %.1lf N/mm²"_cp,
                    p_d, panel.pressure_factor, DOT, sigma_oz, panel.pressure_factor * sigma_oz);
  Write_List_Text(list, "\n");
}
