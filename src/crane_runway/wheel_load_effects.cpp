// Kept apart from the verifications: the scripted tests of the calculation
// link doubles of these functions in place of this object.
#include "crane_runway/wheel_load_effects.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "crane_runway/wheel_pair.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"

namespace {

// Turns a crane wheel load into the lengths and stresses that local checks of a girder need: the
// load length under a rail, the load length on the bottom flange, the bending stress in the web
// and the local stresses in the bottom flange. The four entry points keep no state between calls.
// Each works out its numbers independently of the list, so a run without one gives the same
// results. Failure is reported differently by kind: -1 for a length, NaN for the web bending
// stress and return value 1 for the bottom-flange stresses.
constexpr double SQRT_2 = std::numbers::sqrt2;
constexpr double TOLERANCE = 0.001;     // mm: lengths and dimensions count as 0 or equal within it
constexpr double LOAD_TOLERANCE = 0.1;  // N: a smaller wheel load causes no local effect
constexpr double MM4_PER_CM4 = 10000.0;
constexpr double N_PER_KN = 1000.0;
constexpr double NMM_PER_KNM = 1.0e6;
constexpr double PARAGRAPH_SPACE_CM = 0.3;
// The local stresses of two wheels closer than this many flange widths are
// superposed (EN 1993-6 5.8).
constexpr double WHEEL_SUPERPOSITION_SPACING = 1.5;

// Gate for list output. The length functions call it once their result is known and return early
// when it is false; the fuller lines ask for depth 2 as well.
bool Writes(std::FILE* list, int depth) { return list && depth >= 1; }

// ---------------------------------------------------------------------------
// Bottom-flange effective length

// What every wheel position needs: m + n, m, n and the print settings.
struct Bottom_Flange_Wheel {
  // Calc_Wheel_Bottom_Flange_Length forms m as mn - n, so the two parts add up to this value. The
  // length formulas work with the sum; m on its own enters just the buffer case.
  double mn;  // m + n, mm
  double m;   // distance of the wheel from the web's fillet, mm
  double n;   // distance of the wheel from the flange's free edge, mm
  std::FILE* list;
  int depth;
};

// Starts a formula line: at depth 2 the words "effektive Länge" after the
// prefix, at depth 1 the prefix alone.
void Start_Length_Line(const Bottom_Flange_Wheel& w) {
  Write_List_Text(w.list, "%s", List_Line_Prefix);
  if (w.depth >= 2) Write_List_Text(w.list, "effektive Länge "_cp);
}

// At depth 2 the line that places the wheel in the end region (`place`
// says which end), then the start of the formula line.
void Start_End_Region_Lines(const Bottom_Flange_Wheel& w, double x_e, const char* place) {
  const char* dot = Multiplication_Dot;
  if (w.depth >= 2) {
    // The relation is fixed as "less or equal" because the dispatcher has already sent wheels
    // beyond 2√2·(m + n) to Remote_Wheel_Length, apart from the 0.001 mm tolerance.
    const Relation_Line r = Format_Relation(x_e, List_Relation::less_equal, 2.0 * SQRT_2 * w.mn, 1, 1);
    Write_List_Text(w.list, "%sRad im Abstand x╬\\e╬r = %s mm %s 2%s2╬/1/2╬r%s(m+n) = %s mm %s\n"_cp,
                    List_Line_Prefix, r.value.c_str(), r.sign, dot, dot, r.limit.c_str(), place);
  }
  Start_Length_Line(w);
}

// Case (b): wheel outside the end regions of the girder.
double Remote_Wheel_Length(const Bottom_Flange_Wheel& w, double x_w) {
  // With m + n = 100 mm the full length is 565.7 mm. Wheels 400 mm apart stay below it and give
  // 282.8 + 200 = 482.8 mm. At x_w = 565.7 mm both expressions yield the same length, so there is
  // no jump at the switch.
  const double full = 4.0 * SQRT_2 * w.mn;
  const bool wheels_apart = x_w >= full;
  const double l_eff = wheels_apart ? full : 2.0 * SQRT_2 * w.mn + x_w / 2.0;
  if (!Writes(w.list, w.depth)) return l_eff;

  const char* dot = Multiplication_Dot;
  if (w.depth >= 2) {
    const Relation_Line r = Format_Relation(x_w, Relation_Le(x_w, full), full, 1, 1);
    Write_List_Text(w.list,
                    "%sRad außerhalb der Trägerendbereiche für x╬\\w╬r = %s mm %s 4%s2╬/1/2╬r%s(m+n) = %s mm\n"_cp,
                    List_Line_Prefix, r.value.c_str(), r.sign, dot, dot, r.limit.c_str());
  }
  Start_Length_Line(w);
  if (wheels_apart) {
    Write_List_Text(w.list, "l╬\\eff╬r = 4%s2╬/1/2╬r%s(m+n) = %.1lf mm"_cp, dot, dot, l_eff);
    if (w.depth >= 2) Write_List_Text(w.list, ",  m = %.1lf mm, n = %.1lf mm", w.m, w.n);
  } else {
    Write_List_Text(w.list, "l╬\\eff╬r = 2%s2╬/1/2╬r%s(m+n) + x╬\\w╬r/2 = %.1lf mm"_cp, dot, dot, l_eff);
    if (w.depth >= 2) Write_List_Text(w.list, ",  m = %.1lf mm, n = %.1lf mm, x╬\\w╬r = %.1lf mm"_cp, w.m, w.n, x_w);
  }
  Write_List_Text(w.list, "\n");
  return l_eff;
}

// Case (a): wheel at an unsupported end of the flange.
double Unsupported_End_Length(const Bottom_Flange_Wheel& w) {
  // Neither the distance to the next wheel nor x_e enters here; m and n are carried along for the
  // list alone.
  const double l_eff = 2.0 * w.mn;
  if (!Writes(w.list, w.depth)) return l_eff;
  if (w.depth >= 2) Write_List_Text(w.list, "%sRad an einem ungestützten Flanschende\n"_cp, List_Line_Prefix);
  Start_Length_Line(w);
  Write_List_Text(w.list, "l╬\\eff╬r = 2%s(m+n) = %.1lf mm"_cp, Multiplication_Dot, l_eff);
  if (w.depth >= 2) Write_List_Text(w.list, ",  m = %.1lf mm, n = %.1lf mm", w.m, w.n);
  Write_List_Text(w.list, "\n");
  return l_eff;
}

// Case (c): wheel at x_e from a buffer (end stop) at the girder end.  The
// cap joins case (b) continuously at x_e = 2√2·(m + n): far from the next
// wheel 2√2·(m + n) + x_e, nearer √2·(m + n) + (x_e + x_w)/2.  -1 for m <=
// 0.001, by which the end term cannot be formed.
double Buffer_Length(const Bottom_Flange_Wheel& w, double x_w, double x_e) {
  if (w.m <= TOLERANCE) return -1.0;
  // With m + n = 100 and m = 60 mm, x_e = 10 mm gives a ratio of 0.167 and an end term of 236.1
  // mm. For a distant next wheel the cap is 292.8 mm, so the end term governs. At x_e = 150 mm the
  // end term has grown to 1038.5 mm and the cap of 432.8 mm governs.
  const double ratio = x_e / w.m;
  const double end_term = 2.0 * w.mn * (ratio + std::sqrt(1.0 + ratio * ratio));
  const double far_limit = 2.0 * SQRT_2 * w.mn + x_e;
  const bool next_wheel_far = x_w >= far_limit;
  // The two caps meet at x_w = far_limit: for m + n = 100 and x_e = 150 mm, 141.4 + (150 +
  // 432.8)/2 is again 432.8 mm. Changing one expression without the other would break this.
  const double cap = next_wheel_far ? far_limit : SQRT_2 * w.mn + (x_e + x_w) / 2.0;
  const double l_eff = std::fmin(end_term, cap);
  if (!Writes(w.list, w.depth)) return l_eff;

  const char* dot = Multiplication_Dot;
  Start_End_Region_Lines(w, x_e, "von einem Prellbock am Trägerende"_cp);
  // Where the cap governs, the end term is written against it.
  const Relation_Line capped = Format_Relation(end_term, List_Relation::greater, cap, 1, 1);
  // One decimal is enough while the end term is itself the result. When the cap governs, the
  // number of decimals comes from the comparison with the cap, which is printed right behind it.
  Write_List_Text(w.list, "l╬\\eff╬r = 2%s(m+n)%s(x╬\\e╬r/m+(1+(x╬\\e╬r/m)²)╬/1/2╬r = %.*lf mm"_cp, dot, dot,
                  cap < end_term ? Decimals_Against_Limit(end_term, List_Relation::greater, cap, 1, 1).value : 1,
                  end_term);
  // Appends the cap to the open formula line and marks it there as l_eff. Without this addition
  // the end term already on the line is the result.
  if (cap < end_term) {
    if (next_wheel_far)
      Write_List_Text(w.list, "  %s  2%s2╬/1/2╬r%s(m+n)+x╬\\e╬r = %s mm = l╬\\eff╬r"_cp, capped.sign, dot, dot,
                      capped.limit.c_str());
    else
      Write_List_Text(w.list, "  %s  2╬/1/2╬r%s(m+n)+(x╬\\w╬r+x╬\\e╬r)/2 = %s mm = l╬\\eff╬r"_cp, capped.sign, dot,
                      capped.limit.c_str());
  }
  // Shows the comparison that selected the cap expression, which is why it uses far_limit and not
  // the cap. Its text begins with the line break that closes the formula line.
  if (w.depth >= 2) {
    const Relation_Line r = Format_Relation(x_w, Relation_Le(x_w, far_limit), far_limit, 1, 1);
    Write_List_Text(w.list,
                    "\n%s  m = %.1lf mm, n = %.1lf mm (für x╬\\w╬r = %s mm %s 2%s2╬/1/2╬r%s(m+n)+x╬\\e╬r = %s "
                    "mm)"_cp,
                    List_Line_Prefix, w.m, w.n, r.value.c_str(), r.sign, dot, dot, r.limit.c_str());
  }
  Write_List_Text(w.list, "\n");
  return l_eff;
}

// Case (d): wheel at x_e from a supported end of the flange.
double Supported_End_Length(const Bottom_Flange_Wheel& w, double x_w, double x_e) {
  // Divides by x_e, so the caller must have ruled out x_e near 0. For m + n = 100 and x_e = 150 mm
  // the term is 66.7 mm and the full length 566.2 mm; a next wheel at 400 mm reduces it to 141.4 +
  // 275 + 66.7 = 483.1 mm.
  const double end_term = w.mn * w.mn / x_e;
  const double full = 2.0 * SQRT_2 * w.mn + x_e + 2.0 * end_term;
  const bool wheels_apart = x_w >= full;
  const double l_eff = wheels_apart ? full : SQRT_2 * w.mn + (x_e + x_w) / 2.0 + end_term;
  if (!Writes(w.list, w.depth)) return l_eff;

  const char* dot = Multiplication_Dot;
  Start_End_Region_Lines(w, x_e, "vom gestützten, gelagerten Flanschende"_cp);
  if (wheels_apart)
    Write_List_Text(w.list, "l╬\\eff╬r = 2%s2╬/1/2╬r%s(m+n)+x╬\\e╬r+2%s(m+n)²/x╬\\e╬r = %.1lf mm"_cp, dot, dot, dot,
                    l_eff);
  else
    Write_List_Text(w.list, "l╬\\eff╬r = 2╬/1/2╬r%s(m+n)+(x╬\\e╬r+x╬\\w╬r)/2+(m+n)²/x╬\\e╬r = %.1lf mm"_cp, dot,
                    l_eff);
  if (w.depth >= 2) {
    const Relation_Line r = Format_Relation(x_w, Relation_Le(x_w, full), full, 1, 1);
    Write_List_Text(w.list,
                    "\n%s  m = %.1lf mm, n = %.1lf mm (für x╬\\w╬r = %s mm %s 2%s2╬/1/2╬r%s(m+n)+x╬\\e╬r+2%s"
                    "(m+n)²/x╬\\e╬r = %s mm)"_cp,
                    List_Line_Prefix, w.m, w.n, r.value.c_str(), r.sign, dot, dot, dot, r.limit.c_str());
  }
  Write_List_Text(w.list, "\n");
  return l_eff;
}

// ---------------------------------------------------------------------------
// Bottom-flange local stresses

// One coefficient of EN 1993-6 Table 5.2: a + b·μ + c·e^(d·μ).
struct Table_5_2_Coefficient {
  double a, b, c, d;
  // For the first row of C_X at μ = 0.5 this is 0.050 - 0.290 + 0.148·e^1.5075 = 0.428.
  double At(double mu) const { return a + b * mu + c * std::exp(d * mu); }
};

// Beam with parallel flanges, points 0, 1, 2.
constexpr Table_5_2_Coefficient C_X[3] = {
    {0.050, -0.580, 0.148, 3.015},
    {2.230, -1.490, 1.390, -18.33},
    {0.730, -1.580, 2.910, -6.00},
};
// The row of point 2 yields 0 for any μ. Calc_Bottom_Flange_Local_Stresses sets that coefficient
// to 0 itself and does not read the row.
constexpr Table_5_2_Coefficient C_Y[3] = {
    {-2.110, 1.977, 0.0076, 6.53},
    {10.108, -7.408, -10.108, -1.364},
    {0.0, 0.0, 0.0, 0.0},
};

// Transverse stress coefficient at an unreinforced flange end.
double Unreinforced_End_Coefficient(double mu) { return 5.6 - 3.225 * mu - 2.8 * mu * mu * mu; }

// Expects the values of points 0, 1 and 2 in final form, after any superposition of a second
// wheel.
void Write_Stress_Line(std::FILE* list, const char* axis, const double sigma[3]) {
  Write_List_Text(list, "%s╠╬\\%s,Ed╬r(0) = %.1lf N/mm²,  ╠╬\\%s,Ed╬r(1) = %.1lf N/mm²,  ╠╬\\%s,Ed╬r(2) = %.1lf N/mm²\n"_cp,
                  List_Line_Prefix, axis, sigma[0], axis, sigma[1], axis, sigma[2]);
}

}  // namespace

// Adds the stiffness of the rail and of a strip of the top flange, relates it to the web thickness
// and takes the cube root. A shear-resistant rail acts with the strip as one section; any other
// connection lets the two bend separately, so their own second moments are simply summed. Returns
// -1 for a missing girder or rail, a web without thickness, or a composite section without area.
double Calc_Rail_Effective_Length(const Cross_Section* girder, const Crane_Rail_Record* rail, std::FILE* list,
                                  int depth) {
  if (!girder || !rail || girder->t_w <= TOLERANCE) return -1.0;
  const Cross_Section& g = *girder;
  const Crane_Rail_Record& r = *rail;
  const double t_fo = g.t_fo;
  // The strip cannot be wider than the flange: a rail with b_r = 200 and h_r = 65 mm on a 20 mm
  // flange gives 285 mm, but 250 mm where the flange is that narrow.
  const double b_eff = std::fmin(r.b_r + r.h_r + t_fo, g.b_fo);
  const double I_f_eff = b_eff * t_fo * t_fo * t_fo / 12.0;
  const bool shear_resistant = r.connection == RAIL_SHEAR_RESISTANT;
  double I = 0.0;
  double factor = RAIL_LENGTH_FACTOR;
  if (shear_resistant) {
    const double A_f = b_eff * t_fo;
    // Keeps the common centroid below from being divided by a vanishing area.
    if (r.A + A_f <= TOLERANCE) return -1.0;
    const double z_rail = r.h_r / 2.0;
    const double z_flange = r.h_r + t_fo / 2.0;
    // Depths are measured downwards from the rail head, with the rail's centroid taken at half its
    // height. For A = 6000 mm², h_r = 60 mm and a 200 x 20 mm strip, z = (180000 + 280000)/10000 =
    // 46 mm. The parallel-axis terms then add 6000·16² + 4000·24² = 3.84e6 mm⁴ to the own second
    // moments.
    const double z = (r.A * z_rail + A_f * z_flange) / (r.A + A_f);
    I = r.I_y + r.A * (z_rail - z) * (z_rail - z) + A_f * (z_flange - z) * (z_flange - z) + I_f_eff;
  } else {
    I = r.I_y + I_f_eff;
    // A pad changes the factor just for a bolted rail that is not shear-resistant; in other cases
    // the pad flag has no influence on the length.
    if (r.pad && r.means == RAIL_BOLTED) factor = RAIL_PAD_LENGTH_FACTOR;
  }
  const double l_eff = factor * std::cbrt(I / g.t_w);
  if (!Writes(list, depth)) return l_eff;

  const char* p = List_Line_Prefix;
  const char* dot = Multiplication_Dot;
  if (depth >= 2) {
    Write_List_Text(list, "%seffektive Breite b╬\\eff╬r = b╬\\r╬r+h╬\\r╬r+t╬\\fo╬r = %.1lf mm  ≤ b╬\\fo╬r\n"_cp, p, b_eff);
    if (shear_resistant) {
      Write_List_Text(list, "%sTrägheitsmoment der Schiene mit Trägerflansch I╬\\rf╬r = %.2lf cm╬/4╬r\n"_cp, p,
                      I / MM4_PER_CM4);
    } else {
      // The two second moments are listed singly here because their sum enters the formula; the
      // composite rail lists one combined value instead.
      Write_List_Text(list,
                      "%seffektives Trägheitsmoment des Trägerflanschs I╬\\f,eff╬r = b╬\\eff╬r%st╬\\fo╬r³/12 = "
                      "%.2lf cm╬/4╬r\n"_cp,
                      p, dot, I_f_eff / MM4_PER_CM4);
      Write_List_Text(list, "%sTrägheitsmoment der Schiene I╬\\r╬r = %.2lf cm╬/4╬r\n"_cp, p, r.I_y / MM4_PER_CM4);
    }
    Write_List_Text(list, "%seffektive Länge "_cp, p);
  } else {
    Write_List_Text(list, "%s", p);
  }
  Write_List_Text(list, "l╬\\eff╬r = %.2lf%s("_cp, factor, dot);
  Write_List_Text(list, shear_resistant ? "I╬\\rf╬r"_cp : "(I╬\\r╬r+I╬\\f,eff╬r)"_cp);
  Write_List_Text(list, "/t╬\\w╬r)╬/1/3╬r = %.1lf mm\n"_cp, l_eff);
  return l_eff;
}

// Validates the input and picks the length formula for the wheel's place on the girder. A wheel
// declared near an end is still treated as remote when x_e shows it lies outside the end region.
// Returns -1 for a missing girder, an unknown position, m + n of practically 0, or an end distance
// of practically 0 in the two end cases; Buffer_Length can add its own -1.
double Calc_Wheel_Bottom_Flange_Length(const Cross_Section* girder, int wheel_position, double n_y, double a_R,
                                       double x_e, std::FILE* list, int depth) {
  if (!girder) return -1.0;
  // The range test relies on the unsupported end being the lowest position value and the supported
  // end the highest. A position added between them would reach the final return and be calculated
  // as a supported end.
  if (wheel_position < WHEEL_AT_UNSUPPORTED_END || wheel_position > WHEEL_NEAR_SUPPORTED_END) return -1.0;
  const Cross_Section& g = *girder;
  const double mn = Bottom_Flange_Wheel_Lever_Arm(g, 0.0);
  if (mn <= TOLERANCE) return -1.0;
  // m is not tested here; it shrinks to 0 or below once n_y reaches m + n. Buffer_Length, which
  // divides by m, does its own test.
  const Bottom_Flange_Wheel w{mn, mn - n_y, n_y, list, depth};
  const double x_w = a_R;

  // These two positions are settled before x_e is looked at, so their callers need no meaningful
  // end distance.
  if (wheel_position == WHEEL_AT_UNSUPPORTED_END) return Unsupported_End_Length(w);
  if (wheel_position == WHEEL_REMOTE_FROM_END) return Remote_Wheel_Length(w, x_w);

  // A wheel near the girder end: first its distance from the end.
  const char* dot = Multiplication_Dot;
  // This is a notice in the list and not a refusal: the calculation goes on with the short end
  // distance, and the return value does not reveal it.
  if (x_e < g.b_fu - TOLERANCE && Writes(list, depth)) {
    const Relation_Line r = Format_Relation(x_e, List_Relation::less, g.b_fu, 1, 1);
    Write_List_Text(list,
                    "%sMindestabstand des Kranbahnrads zum Trägerende nicht eingehalten x╬\\e╬r = %s mm %s "
                    "b╬\\fu╬r = %s mm %s\n"_cp,
                    List_Line_Prefix, r.value.c_str(), r.sign, r.limit.c_str(), Get_Purple_Alarm_Marker());
  }
  const double end_region = 2.0 * SQRT_2 * mn;
  // For m + n = 100 mm the end region reaches 282.8 mm, so a wheel at 300 mm is calculated as
  // remote. The tolerance keeps a wheel exactly on the border in its end case.
  if (x_e > end_region + TOLERANCE) {
    if (list && depth >= 2) {
      const Relation_Line r = Format_Relation(x_e, List_Relation::greater, end_region, 1, 1);
      Write_List_Text(list,
                      "%sx╬\\e╬r = %s mm %s 2%s2╬/1/2╬r%s(m+n) = %s mm  →  Berechnung für Rad außerhalb der "
                      "Trägerendbereiche\n"_cp,
                      List_Line_Prefix, r.value.c_str(), r.sign, dot, dot, r.limit.c_str());
    }
    return Remote_Wheel_Length(w, x_w);
  }
  // Has to stand before the end cases, since Supported_End_Length divides by x_e.
  if (x_e <= TOLERANCE) return -1.0;
  if (wheel_position == WHEEL_NEAR_BUFFER) return Buffer_Length(w, x_w, x_e);
  return Supported_End_Length(w, x_w, x_e);
}

// Treats the eccentric wheel load as a torsional moment on the top flange, which the web resists
// by bending between transverse stiffeners a apart. 0 means that no such stress arises, NaN that
// it cannot be formed; callers must test with std::isfinite, as Set_Web_Bending_Stress does,
// because comparisons with NaN are false. The result carries the sign of e_y.
double Calc_Web_Bending_Stress(const Cross_Section* section, double e_y, double a, double F,
                               const Crane_Rail_Record* rail, std::FILE* list, int depth) {
  constexpr double CANNOT_BE_FORMED = std::numeric_limits<double>::quiet_NaN();
  if (!section) return CANNOT_BE_FORMED;
  const Cross_Section& s = *section;
  // The order of these tests matters. A negligible or negative load gives 0 even where the web or
  // the stiffener spacing is unusable.
  if (F <= LOAD_TOLERANCE) return 0.0;
  if (s.t_w <= TOLERANCE) return CANNOT_BE_FORMED;
  // A load within the web's thickness does not twist the flange.
  if (std::fabs(e_y) <= s.t_w / 2.0 + TOLERANCE) return 0.0;
  // Comes after the eccentricity test so that a load over the web gives 0 on a girder without
  // transverse stiffeners (a = 0). Under an eccentric load the same girder yields NaN, and the
  // division by a below is never reached.
  if (a < TOLERANCE) return CANNOT_BE_FORMED;
  const Top_Flange_Torsion torsion = Get_Top_Flange_Torsion(s, a, rail);
  // A non-finite eta is a failure, whereas an eta of exactly 0 means no stress. Testing them in
  // one condition would merge the two outcomes.
  if (!std::isfinite(torsion.eta)) return CANNOT_BE_FORMED;
  if (torsion.eta == 0.0) return 0.0;
  const double I_T = torsion.I_T;
  const double eta = torsion.eta;
  const double t_w = s.t_w;
  const double M_T = F * e_y;
  // F = 100 kN at e_y = 10 mm gives M_T = 1 kNm. With a = 2000 and t_w = 10 mm the first factor is
  // 30 N/mm²; for eta = 2 it is multiplied by 2·tanh(2) = 1.928, giving 57.8 N/mm².
  const double sigma_T = 6.0 * M_T / (a * t_w * t_w) * eta * std::tanh(eta);
  if (!Writes(list, depth)) return sigma_T;

  const char* p = List_Line_Prefix;
  const char* dot = Multiplication_Dot;
  // Writes the part common to the short and the full form and stops after the stress symbol, so
  // each caller has to continue the line with its own right-hand side.
  const auto moment = [&] {
    Write_List_Text(list, "M╬\\T,Ed╬r = F╬\\z,Ed╬r%se╬\\y╬r = %.2lf kNm  →  σ╬\\T╬r"_cp, dot, M_T / NMM_PER_KNM);
  };
  if (depth == 1) {
    Write_List_Text(list, "%s%s: ", p, "Stegbiegespannung");
    moment();
    Write_List_Text(list, " = %.1lf N/mm²"_cp, sigma_T);
    return sigma_T;
  }
  Add_Paragraph_Space(PARAGRAPH_SPACE_CM);
  Write_List_Text(list, "%s╬_%s\n%s"_cp, p, "Stegbiegespannung", p);
  moment();
  Write_List_Text(list, " = (6%sM╬\\T,Ed╬r)/(a%st╬\\w╬r²)%sη%stanh(η) = %.1lf N/mm²"_cp, dot, dot, dot, dot, sigma_T);
  Write_List_Text(list, "\n%smit F╬\\z,Ed╬r = %.1lf kN"_cp, p, F / N_PER_KN);
  Write_List_Text(list,
                  ",  η = ((0.75%sa%st╬\\w╬r³)/I╬\\T╬r %s sinh²(π%sh╬\\w╬r/a)/(sinh(2%sπ%sh╬\\w╬r/a)-2%sπ%sh╬\\w╬r/a))"
                  "╬/0.5╬r = %.3lf"_cp,
                  dot, dot, dot, dot, dot, dot, dot, dot, eta);
  Write_List_Text(list, ",  I╬\\T╬r = %.2lf cm╬/4╬r\n"_cp, I_T / MM4_PER_CM4);
  return sigma_T;
}

// Scales the coefficients for points 0, 1 and 2 by F/t² and doubles the stresses when the next
// wheel is close. Both arrays must hold three values; they are zeroed first, so they are defined
// on every return. Returns 1 for a missing girder or a flange without outstand or thickness,
// otherwise 0, also for a negligible load.
int Calc_Bottom_Flange_Local_Stresses(const Cross_Section* girder, double n_y, double a_R, double F,
                                      int unreinforced_flange, double sigma_ux[3], double sigma_uy[3],
                                      std::FILE* list, int depth) {
  for (int k = 0; k < 3; ++k) sigma_ux[k] = sigma_uy[k] = 0.0;
  if (!girder) return 1;
  const Cross_Section& g = *girder;
  const double flange_outstands = g.b_fu - g.t_w;
  const double t_1 = g.t_fu;
  // Protects the divisions for mu and unit. It precedes the load test, so an unusable flange is an
  // error even without a load.
  if (flange_outstands <= TOLERANCE || t_1 <= TOLERANCE) return 1;
  // The magnitude counts here, so a negative load is calculated and gives stresses of opposite
  // sign, unlike in Calc_Web_Bending_Stress.
  if (std::fabs(F) < LOAD_TOLERANCE) return 0;

  // Relates n_y to the outstand on one side of the web, running from 0 at the free edge to 1 at
  // the web. For b_fu = 300, t_w = 10 and n_y = 72.5 mm it is 145/290 = 0.5.
  const double mu = 2.0 * n_y / flange_outstands;
  const double unit = F / (t_1 * t_1);
  const bool unreinforced = unreinforced_flange != 0;
  const bool detailed = list && depth >= 2;
  const char* p = List_Line_Prefix;
  if (detailed) Write_List_Text(list, "%sVertikallast F╬\\z,Ed╬r = %.1lf kN\n"_cp, p, F / N_PER_KN);
  for (int k = 0; k < 3; ++k) {
    const double c_x = C_X[k].At(mu);
    const double c_y = k == 2 ? 0.0 : C_Y[k].At(mu);
    sigma_ux[k] = c_x * unit;
    // At an unreinforced end a single coefficient replaces c_y at all three points, while the
    // longitudinal stresses keep theirs. For mu = 0.5 it is 3.638; F = 50 kN on a 20 mm flange has
    // a unit of 125 N/mm² and so gives 454.7 N/mm².
    sigma_uy[k] = (unreinforced ? Unreinforced_End_Coefficient(mu) : c_y) * unit;
    if (!detailed) continue;
    // The primed values in these lines are those of one wheel, before the doubling further down.
    Write_List_Text(list, "%sσ╬\\ux,Ed╬r'(%d) = %.1lf N/mm²  mit c╬\\x%d╬r = %.3lf"_cp, p, k, sigma_ux[k], k, c_x);
    if (!unreinforced)
      Write_List_Text(list, ",  σ╬\\uy,Ed╬r'(%d) = %.1lf N/mm²  mit c╬\\y%d╬r = %.3lf"_cp, k, sigma_uy[k], k, c_y);
    Write_List_Text(list, "\n");
  }
  if (detailed && unreinforced)
    Write_List_Text(list,
                    "%sunverstärkter Unterflansch: σ╬\\uy,Ed╬r'(0) = σ╬\\uy,Ed╬r'(1) = σ╬\\uy,Ed╬r'(2) = %.1lf "
                    "N/mm²\n"_cp,
                    p, sigma_uy[0]);

  const double superposition_limit = WHEEL_SUPERPOSITION_SPACING * g.b_fu;
  // For b_fu = 300 mm the limit is 450 mm: wheels 400 mm apart are superposed, wheels exactly 450
  // mm apart are not, because the tolerance is subtracted.
  const bool superposed = a_R < superposition_limit - TOLERANCE;
  if (superposed)
    for (int k = 0; k < 3; ++k) {
      // The neighbouring wheel is taken to add the same stress as this one at each point, whatever
      // its actual distance below the limit. A longitudinal stress of 53.5 N/mm² becomes 107.1
      // N/mm².
      sigma_ux[k] *= 2.0;
      sigma_uy[k] *= 2.0;
    }
  if (!Writes(list, depth)) return 0;
  if (detailed) {
    Write_List_Text(list, "%slokale Spannungen:\n", p);
    if (superposed && a_R > TOLERANCE) {
      const Relation_Line r = Format_Relation(a_R, List_Relation::less, superposition_limit, 1, 1);
      Write_List_Text(list,
                      "%s╬Sa╬\\R╬r╬S = %s mm %s 1.5 b╬\\fu╬r╬S = %s mm:  Spannungen werden überlagert "
                      "(verdoppelt)\n"_cp,
                      p, r.value.c_str(), r.sign, r.limit.c_str());
    }
  }
  // Written after the doubling, so these lines match the arrays handed back to the caller.
  Write_Stress_Line(list, "ux", sigma_ux);
  Write_Stress_Line(list, "uy", sigma_uy);
  return 0;
}
