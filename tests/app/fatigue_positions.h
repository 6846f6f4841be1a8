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

// A welded girder h × t_w with its flanges b × t and throats a_o, a_u.
struct Welded_I {
  double h, t_w, b_fo, t_fo, b_fu, t_fu, a_o, a_u;
};

inline std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6f", value);
  return text;
}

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

}  // namespace fatigue_positions
