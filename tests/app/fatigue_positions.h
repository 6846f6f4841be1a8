// Positions of the fatigue edition derived from the sample
// examples/component/B001_02.INP for the tests of tests/app: a welded
// girder in place of the sample's HE 400 A, a bending girder, the forces of
// the two fatigue combinations, the notch points switched on, transverse
// stiffeners; and the values of the gross welded section that the tests'
// hand calculations take.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

#include "app/position_text.h"
#include "batch_run.h"

namespace fatigue_positions {

using app_test::With_Rail_Table_Dimensions;
using app_test::With_Value;
using batch_run::Replaced_Once;

inline constexpr double GAMMA_MF = 1.15;
inline constexpr double LAMBDA_SIGMA = 0.315, LAMBDA_TAU = 0.500;

// The sample's rolled girder with its name line; a welded girder's
// dimension line and its empty name line in its place.
inline const std::string SAMPLE_GIRDER =
    " 1 5 390.000000 11.000000 300.000000 19.000000 300.000000 19.000000 1 27.000000 0.000000 0.000000\n"
    " HE400A~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n";
inline const std::string NO_NAME = " ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n";

// Lines and values of the position file (counted from 1).
inline constexpr int HEAD_LINE = 2;              // third value: 1 crane-runway girder, 0 bending girder
inline constexpr int THROUGH_WELDED_LINE = 33;   // the girder's b_uo, b_uu, through-welded top and bottom
inline constexpr int NOTCH_SWITCH_LINE = 39;     // second value: governing points only
inline constexpr int FIRST_COMBINATION = 57;     // second value V_z, third M_y (N, Nmm)
inline constexpr int SECOND_COMBINATION = 59;
inline constexpr int WHEEL_LINE = 60;            // F (N), H, a_R (mm), the flange (1 bottom), ...
inline constexpr int STIFFENER_SWITCH_LINE = 66; // first value: longitudinal stiffeners, second transverse ones
inline constexpr int WEB_LAYOUT_LINE = 67;       // count, d_st,0, d_st, side, a_w of the web's stiffeners
inline constexpr int WEB_STIFFENER_LINE = 69;    // third and fourth value: their h and t
inline constexpr int TRANSVERSE_SECTION_LINE = 101;  // third and fourth value: the stiffener's h and t
inline constexpr int RAIL_LINE = 11;             // the rail's form and size: 1 2 the A 65
inline constexpr int RAIL_FASTENING_LINE = 16;   // connection (2 floating), means (0 clamps), a_w, l_w, pad, e_s
inline constexpr int CRANE_CLASS_LINE = 24;      // first value: the crane class (0 S0 .. 9 S9); b_k, wear, h
inline constexpr int DAMAGE_FACTORS_LINE = 38;   // λ_σ, λ_τ and those of the next crane class
inline constexpr int PRINT_SETTINGS_LINE = 64;   // fifth value: the print detail

// A welded girder h × t_w with its flanges b × t and throats a_o, a_u.
struct Welded_I {
  double h, t_w, b_fo, t_fo, b_fu, t_fu, a_o, a_u;
};

using app_test::Number;

// The position with the welded girder in place of the sample's.
inline std::string With_Girder(const std::string& position, const Welded_I& g) {
  return Replaced_Once(position, SAMPLE_GIRDER,
                       " 0 5 " + Number(g.h) + " " + Number(g.t_w) + " " + Number(g.b_fo) + " " + Number(g.t_fo) +
                           " " + Number(g.b_fu) + " " + Number(g.t_fu) + " 0 0.000000 " + Number(g.a_o) + " " +
                           Number(g.a_u) + "\n" + NO_NAME);
}

// V_z (kN) and M_y (kNm) of the two fatigue combinations.
inline std::string With_Forces(std::string position, double V_1, double V_2, double M_1, double M_2) {
  position = With_Value(position, FIRST_COMBINATION, 2, Number(V_1 * 1e3));
  position = With_Value(position, SECOND_COMBINATION, 2, Number(V_2 * 1e3));
  position = With_Value(position, FIRST_COMBINATION, 3, Number(M_1 * 1e6));
  return With_Value(position, SECOND_COMBINATION, 3, Number(M_2 * 1e6));
}

inline std::string Bending_Girder(const std::string& position) { return With_Value(position, HEAD_LINE, 3, "0"); }
inline std::string Without_Wheel(const std::string& position) { return With_Value(position, WHEEL_LINE, 1, "0.000000"); }
inline std::string Every_Point(const std::string& position) { return With_Value(position, NOTCH_SWITCH_LINE, 2, "0"); }
inline std::string Governing_Points(const std::string& position) { return With_Value(position, NOTCH_SWITCH_LINE, 2, "1"); }

// The line of the transverse stiffeners' c_st, a_st,w, a_st,f and a of a
// position file as the program writes it: the last line of numbers, before
// the blank lines and the national annex.
inline std::string Transverse_Values_Of(const std::string& position) {
  const std::size_t annex = position.find("\n\n\nACTIV_NADNAME");
  if (annex == std::string::npos) return "";
  return position.substr(position.rfind('\n', annex - 1) + 1, annex - position.rfind('\n', annex - 1) - 1);
}

// Transverse stiffeners, flat bars h × t, with the line of c_st, a_st,w,
// a_st,f and a.
inline std::string With_Transverse_Stiffeners(std::string position, double h, double t, const std::string& values) {
  position = With_Value(position, STIFFENER_SWITCH_LINE, 2, "1");
  position = With_Value(position, TRANSVERSE_SECTION_LINE, 3, Number(h));
  position = With_Value(position, TRANSVERSE_SECTION_LINE, 4, Number(t));
  return Replaced_Once(position, "\n" + Transverse_Values_Of(position) + "\n", "\n" + values + "\n");
}

inline std::string With_Detail(const std::string& position, int detail) {
  return With_Value(position, PRINT_SETTINGS_LINE, 5, std::to_string(detail));
}

// The four damage equivalence factors 1.0.
inline std::string With_Unit_Damage_Factors(std::string position) {
  for (int k = 1; k <= 4; ++k) position = With_Value(position, DAMAGE_FACTORS_LINE, k, "1.000000");
  return position;
}

// The wheel of F kN on the flange given (1 the bottom flange), the next
// one `spacing` mm away, n mm from the flange's edge, outside the girder's
// end regions (ninth value 1: EN 1993-6 Table 5.2 for the bottom flange's
// local stresses).
inline std::string With_Wheel(std::string position, double F, int flange, double spacing, double n) {
  position = With_Value(position, WHEEL_LINE, 1, Number(F * 1e3));
  position = With_Value(position, WHEEL_LINE, 3, Number(spacing));
  position = With_Value(position, WHEEL_LINE, 4, std::to_string(flange));
  position = With_Value(position, WHEEL_LINE, 8, Number(n));
  return With_Value(position, WHEEL_LINE, 9, "1");
}

// A crane-runway girder whose flange welds govern: welded 800 × 12,
// flanges 300 × 20, a_o = 4 and a_u as given (6 mm unless), an A 65 worn by
// 25 % floating on clamps (no rail weld to govern), V_z 805 and -161 kN,
// M_y 80.5 and -16.1 kNm, every point on, the wheel of F kN on the flange
// given (3000 mm apart).
inline std::string Welded_Runway_With_Floating_Rail(const std::string& sample, double F, int flange,
                                                    double a_u = 6.0) {
  const Welded_I g{800.0, 12.0, 300.0, 20.0, 300.0, 20.0, 4.0, a_u};
  std::string position = Every_Point(With_Girder(sample, g));
  position = With_Value(position, RAIL_LINE, 1, "1");
  position = With_Rail_Table_Dimensions(With_Value(position, RAIL_LINE, 2, "2"));
  position = With_Value(position, RAIL_FASTENING_LINE, 1, "2");
  position = With_Value(position, RAIL_FASTENING_LINE, 2, "0");
  position = With_Value(position, WHEEL_LINE, 1, Number(F * 1e3));
  position = With_Value(position, WHEEL_LINE, 3, "3000.000000");
  position = With_Value(position, WHEEL_LINE, 4, std::to_string(flange));
  return With_Forces(position, 805.0, -161.0, 80.5, -16.1);
}

// A welded crane-runway girder 600 × 10 with flanges 300 × 20 and a_o =
// a_u = 5 mm (unless given), the wheel of 40 kN on the bottom flange n =
// 125 mm from its edge (25 mm from the web's axis), the next one 2500 mm
// away, V_z 150 and -30 kN, M_y 707 and -141.4 kNm, every point on.
inline std::string Welded_Runway_With_Wheel_Below_Near_The_Web(const std::string& sample, double n = 125.0,
                                                               double a = 5.0) {
  const Welded_I g{600.0, 10.0, 300.0, 20.0, 300.0, 20.0, a, a};
  std::string position = Every_Point(With_Girder(sample, g));
  position = With_Wheel(position, 40.0, 1, 2500.0, n);
  return With_Forces(position, 150.0, -30.0, 707.0, -141.4);
}

// A welded bending girder 600 × 10 with flanges 300 × 20, a = 5 mm, the
// damage equivalence factors 1.0, transverse stiffeners 100 × t_s with the
// line of c_st, a_st,w, a_st,f and a given, V_z and M_y of the two
// combinations as given (kN, kNm), every point on.
inline std::string Stiffened_Bending_Girder(const std::string& sample, double t_s, const std::string& values,
                                            double V_1, double V_2, double M_1, double M_2) {
  const Welded_I g{600.0, 10.0, 300.0, 20.0, 300.0, 20.0, 5.0, 5.0};
  std::string position = Every_Point(Without_Wheel(Bending_Girder(With_Girder(sample, g))));
  position = With_Unit_Damage_Factors(position);
  return With_Transverse_Stiffeners(With_Forces(position, V_1, V_2, M_1, M_2), 100.0, t_s, values);
}

// The line of the sample's transverse stiffeners (c_st 30 mm, a = 3000
// mm) with web and flange welds a_st,w = a_st,f = 4 mm: a stiffener is
// welded where its points are verified (the sample's 0 is refused as no
// weld).  On the flanges l = 20 + 2·√2·4 = 31.3 mm < 50 mm keeps Δσ_C = 80
// (EN 1993-1-9 Table 8.4 detail 7), as l = t_s did.
inline const std::string SAMPLE_TRANSVERSE_VALUES = " 30.000000 4.000000 4.000000 3000.000000";

// The fatigue sample made a welded girder of the HE 400 A's dimensions
// (390 × 11, flanges 300 × 19, a_o = a_u = 5 mm) with its transverse
// stiffeners (flat bars 120 × 20, a_st,w 5 mm, a_st,f 4 mm) and its wheel of
// 50 kN on the bottom flange, the wheels a_R = 3000 mm apart: the bottom
// flange's transverse range Δσ_y,Ed = 534.6 N/mm² exceeds 1.5·f_y = 352.5
// N/mm² at 16 points, and the web's σ_z above it is not computed.
inline std::string Welded_Stiffened_Runway_Wheel_Below(const std::string& sample) {
  const Welded_I g{390.0, 11.0, 300.0, 19.0, 300.0, 19.0, 5.0, 5.0};
  std::string position = With_Transverse_Stiffeners(With_Girder(sample, g), 120.0, 20.0,
                                                    " 30.000000 5.000000 4.000000 3000.000000");
  position = With_Value(position, WHEEL_LINE, 3, "3000.000000");
  return With_Value(position, WHEEL_LINE, 4, "1");
}

// The fatigue sample with its transverse stiffeners (flat bars 120 × 20)
// switched on, welded with a_st,w = a_st,f = 4 mm.
inline std::string Sample_With_Transverse_Stiffeners(const std::string& sample) {
  return With_Transverse_Stiffeners(sample, 120.0, 20.0, SAMPLE_TRANSVERSE_VALUES);
}

// The fatigue sample with transverse stiffeners (a_st,w 4 mm) and `count`
// longitudinal web stiffeners on both faces (d_st,0 80 mm, d_st 50 mm, a_w
// 4 mm).
inline std::string Sample_With_Web_Stiffeners(const std::string& sample, int count) {
  std::string position = With_Value(Sample_With_Transverse_Stiffeners(sample), STIFFENER_SWITCH_LINE, 1, "1");
  position = With_Value(position, WEB_LAYOUT_LINE, 1, std::to_string(count));
  position = With_Value(position, WEB_LAYOUT_LINE, 2, "80.000000");
  position = With_Value(position, WEB_LAYOUT_LINE, 3, "50.000000");
  position = With_Value(position, WEB_LAYOUT_LINE, 4, "2");
  return With_Value(position, WEB_LAYOUT_LINE, 5, "4.000000");
}

// A welded bending girder 500 × 10 with a top flange 400 × 25, a bottom
// flange 160 × 12, a = 5 mm, transverse stiffeners 70 × 10 (a_st,w =
// a_st,f = 5 mm), V_z 100 and -20 kN, M_y 200 and -40 kNm, M_z 42.9 and
// -42.9 kNm (M_z as given), every point on, the notch points of the side
// given (NOTCH_SWITCH_LINE, third value: 0 both, 1 "rechtsseitig", 2
// "linksseitig").
inline std::string Unsymmetric_Girder_Bent_About_Both_Axes(const std::string& sample, int side, double M_z = 42.9) {
  const Welded_I g{500.0, 10.0, 400.0, 25.0, 160.0, 12.0, 5.0, 5.0};
  std::string position = Every_Point(Without_Wheel(Bending_Girder(With_Girder(sample, g))));
  position = With_Forces(position, 100.0, -20.0, 200.0, -40.0);
  position = With_Value(position, FIRST_COMBINATION, 5, Number(M_z * 1e6));
  position = With_Value(position, SECOND_COMBINATION, 5, Number(-M_z * 1e6));
  position = With_Transverse_Stiffeners(position, 70.0, 10.0, " 0 5 5 3000");
  return With_Value(position, NOTCH_SWITCH_LINE, 3, std::to_string(side));
}

// The final result's governing point ("17" of "Ermüdungsnachweis [Pkt.
// 17]"); "" when the list names none.
inline std::string Governing_Of(const std::string& list) {
  const std::string head = cp850::Utf8_To_Cp850("Ermüdungsnachweis [Pkt. ");
  const std::size_t at = list.rfind(head);
  if (at == std::string::npos) return "";
  return list.substr(at + head.size(), list.find(']', at) - at - head.size());
}

// The final result's utilisation, the last "max U = " of the list; -1 when
// there is none.
inline double Max_U_Of(const std::string& list) {
  const std::string head = "max U = ";
  const std::size_t at = list.rfind(head);
  return at == std::string::npos ? -1.0 : std::stod(list.substr(at + head.size(), 5));
}

// U_Δσx of point n's line in the chapter "Nachweis der Kerbspannungen".
inline double U_x_Of(const std::string& list, int n) {
  const std::size_t chapter = list.rfind("Nachweis der Kerbspannungen");
  if (chapter == std::string::npos) return -1.0;
  const std::size_t at = list.find("\xCEt" + std::to_string(n) + ": \xCEty = ", chapter);
  if (at == std::string::npos) return -1.0;
  const std::string U = cp850::Utf8_To_Cp850("U╬\\úσx╬r = ");
  const std::size_t u = list.find(U, at);
  if (u == std::string::npos || u > list.find('\n', at)) return -1.0;
  return std::stod(list.substr(u + U.size()));
}

// The row of point n in the notch-case table, from its number on.
inline std::string Table_Row(const std::string& list, int n) {
  const std::size_t table = list.find("#SHOWTABLE\n0 1 0\n Kerbf");
  if (table == std::string::npos) return "";
  // The number of a weld point follows its mark "°".
  char number[8], weld_number[8];
  std::snprintf(number, sizeof number, "\n %4d", n);
  std::snprintf(weld_number, sizeof weld_number, "\n \xF8%3d", n);
  std::size_t at = list.find(number, table);
  if (at == std::string::npos || at > list.find("#END_OF_TEXT", table)) at = list.find(weld_number, table);
  if (at == std::string::npos || at > list.find("#END_OF_TEXT", table)) return "";
  return list.substr(at + 1, list.find('\n', at + 1) - at - 1);
}

// Whether the list's verdict is "Nachweis erbracht".
inline bool Passes(const std::string& list) {
  return list.find(batch_run::PROOF_DONE) != std::string::npos &&
         list.find(batch_run::CAPACITY_FAILED) == std::string::npos;
}

// Second moment of area of the gross welded section and the distance of a
// fibre at z (from the top face) from its centroid.
struct Gross_Section {
  double z_s, I;
  explicit Gross_Section(const Welded_I& g) {
    const double h_w = g.h - g.t_fo - g.t_fu;
    const double A_o = g.b_fo * g.t_fo, A_w = g.t_w * h_w, A_u = g.b_fu * g.t_fu;
    const double z_o = g.t_fo / 2.0, z_w = g.t_fo + h_w / 2.0, z_u = g.h - g.t_fu / 2.0;
    z_s = (A_o * z_o + A_w * z_w + A_u * z_u) / (A_o + A_w + A_u);
    I = g.b_fo * std::pow(g.t_fo, 3) / 12.0 + A_o * std::pow(z_s - z_o, 2) + g.t_w * std::pow(h_w, 3) / 12.0 +
        A_w * std::pow(z_s - z_w, 2) + g.b_fu * std::pow(g.t_fu, 3) / 12.0 + A_u * std::pow(z_u - z_s, 2);
  }
  // Δσ = ΔM·|z - z_s|/I, N/mm² for ΔM in kNm.
  double Sigma_Range(double M_range, double z) const { return M_range * 1e6 * std::fabs(z - z_s) / I; }
  // The web's Δτ at the top junction, ΔV·S_fo/(I·t_w), for ΔV in kN.
  double Top_Junction_Tau_Range(const Welded_I& g, double V_range) const {
    return V_range * 1e3 * g.b_fo * g.t_fo * (z_s - g.t_fo / 2.0) / (I * g.t_w);
  }
  double Bottom_Junction_Tau_Range(const Welded_I& g, double V_range) const {
    return V_range * 1e3 * g.b_fu * g.t_fu * (g.h - g.t_fu / 2.0 - z_s) / (I * g.t_w);
  }
};

// The second moment of area of a rolled double-T section h × t_w with
// equal flanges b × t_f and root radii r: the plates and the four fillets,
// each of area (1 - π/4)·r² with its centroid 0.2234·r from the flange's
// face and its own second moment.
inline double Rolled_I_y(double h, double t_w, double b, double t_f, double r) {
  constexpr double PI = 3.14159265358979323846;
  const double fillet = (1.0 - PI / 4.0) * r * r;
  const double offset = r * (10.0 - 3.0 * PI) / (12.0 - 3.0 * PI);
  const double own = (1.0 / 3.0 - PI / 16.0 - 1.0 / (36.0 * (1.0 - PI / 4.0))) * std::pow(r, 4);
  const double d = h / 2.0 - t_f - offset;
  return (b * std::pow(h, 3) - (b - t_w) * std::pow(h - 2.0 * t_f, 3)) / 12.0 + 4.0 * (fillet * d * d + own);
}

// The local longitudinal bending stress σ_ux of a bottom flange b × t_f on
// a web t_w under a wheel F (N) n mm from the flange's edge (EN 1993-6 5.8,
// Table 5.2, parallel flanges, μ = 2n/(b - t_w)) at its place 0 (the web
// junction), 1 (under the wheel) or 2 (the tip), of which the list takes
// 75 % under the German annex ("75% der lokalen Spannungen"), N/mm².
inline double Sigma_ux(int place, double n, double b, double t_w, double t_f, double F) {
  const double mu = 2.0 * n / (b - t_w);
  const double c_x = place == 0   ? 0.050 - 0.580 * mu + 0.148 * std::exp(3.015 * mu)
                     : place == 1 ? 2.230 - 1.490 * mu + 1.390 * std::exp(-18.33 * mu)
                                  : 0.730 - 1.580 * mu + 2.910 * std::exp(-6.0 * mu);
  return 0.75 * c_x * F / (t_f * t_f);
}

}  // namespace fatigue_positions
