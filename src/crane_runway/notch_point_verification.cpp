#include "crane_runway/notch_point_verification.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "crane_runway/fatigue_parameters.h"
#include "crane_runway/notch_point_stresses.h"
#include "crane_runway/notch_points.h"
#include "crane_runway/rail_fastening.h"
#include "crane_runway/wheel_load_effects.h"
#include "cross_sections/cross_section_check.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"

namespace {

constexpr double PRESENT = 0.001;             // a force, stress, range, category or factor counts above this
constexpr double PLACE_TOLERANCE = 0.001;     // mm: the centroid moved beyond this
constexpr double SIDE_TOLERANCE = 0.1;        // mm: a point lies on one side of the web beyond this
constexpr double RANGE_LIMIT_MARGIN = 0.1;    // N/mm² above the range limits before a range fails
constexpr double INTERACTION_PRESENT = 1e-8;  // an interaction is printed above this

// EN 1993-1-9 8(1): Δσ <= 1.5·f_y, Δτ <= 1.5·f_y/√3 (the factor 1.5/√3).
constexpr double RANGE_LIMIT_SIGMA = 1.5;
constexpr double RANGE_LIMIT_TAU = 0.8660254037844388;
// EN 1993-1-9 7.2.1(1): the compressive part of the range of an unwelded
// detail counts at 60 %.
constexpr double MEAN_STRESS_FACTOR = 0.6;
// EN 1993-6 5.7.1(3): the local shear stress under the wheel is 20 % of the
// vertical one.
constexpr double LOCAL_SHEAR_RATIO = 0.2;

constexpr double PARAGRAPH_SPACE_CM = 0.3;
constexpr double NMM_PER_KNM = 1.0e6;

// Tab stops of the chapters (cm).
constexpr double CHECK_TABS[] = {3.0, 6.0, 29.0};
constexpr double RANGE_TABS[] = {3.0, 6.0, 29.0, 31.0, 34.0, 51.0, 68.0};
constexpr double RESISTANCE_TABS[] = {3.0, 6.0, 34.0, 51.0, 68.0};
constexpr double VERIFICATION_TABS[] = {3.0, 6.0, 29.0, 61.0};
constexpr double MOMENT_TABS[] = {2.0, 7.0};

// The combinations listed one by one with the intermediate results.
constexpr int LISTED_COMBINATIONS = 99;
constexpr int ALL_COMBINATIONS_LISTED = 100;

constexpr int WELD_OR_BOLT = NOTCH_WELD | NOTCH_BOLT;

// Why the verification or a point gives no utilisation, in the list's
// words; the fatigue pages give them as the reason of "nicht ermittelt".
constexpr const char* SECTION_VALUES_FAILURE = "Querschnittswerte nicht ermittelbar";
constexpr const char* STRESS_FAILURE = NOTCH_STRESS_FAILURE;
constexpr const char* RANGE_FAILURE =
    "Die Spannungsschwingbreite überschreitet den zulässigen Wert (EC 3-1-9, 8(1))"_cp;
constexpr const char* NET_SECTION_FAILURE = "Nettoquerschnitt des Obergurts nicht ermittelbar";
constexpr const char* LOAD_AREA_FAILURE = "lokale Spannungen aus der Radlast nicht ermittelbar";
constexpr const char* FACTORS_FAILURE =
    "Teilsicherheitsbeiwert γ╬\\Mf╬r oder Schadensäquivalenzfaktor λ nicht bestimmt"_cp;
constexpr const char* CATEGORY_FAILURE = "Kerbfall nicht angegeben";
constexpr const char* WELD_THROAT_FAILURE = "Nahtdicke der Halsnaht nicht angegeben";

template <std::size_t N>
void Set_Tabs(const double (&positions)[N]) {
  Set_Tab_Stops(LIST_UNIT_CM, nullptr, positions, static_cast<int>(N));
}

// Which quantities occur in the verification: the columns of its chapters.
struct Columns {
  bool x = false;    // some combination has N, M_y or M_z
  bool tau = false;  // some combination has V_z, V_y or M_x, or a wheel stands on the top flange
  bool z = false;    // a wheel load on the top flange
  bool y = false;    // a wheel on the bottom flange
  bool loaded = false;  // some combination carries a force or a wheel load is present
};

bool Wheel_On_Top(const Fatigue_Work_Record& w) { return !w.wheel_on_bottom_flange && w.wheel_load > PRESENT; }

Columns Find_Columns(const Fatigue_Work_Record& w) {
  Columns c;
  for (const Fatigue_Combination& f : w.combinations) {
    c.x = c.x || std::fabs(f.N) > PRESENT || std::fabs(f.M_y) > PRESENT || std::fabs(f.M_z) > PRESENT;
    c.tau = c.tau || std::fabs(f.V_z) > PRESENT || std::fabs(f.V_y) > PRESENT || std::fabs(f.M_x) > PRESENT;
  }
  c.z = Wheel_On_Top(w);
  c.tau = c.tau || c.z;
  c.y = w.wheel_on_bottom_flange != 0;
  c.loaded = c.x || c.tau || w.wheel_load > PRESENT;
  return c;
}

// Whether a point of the web lies at the top flange's junction: above the
// web's middle.
bool At_Top_Junction(const Cross_Section& g, const Fatigue_Work_Point& p) {
  return p.z <= (g.t_fo + g.h - g.t_fu) / 2.0;
}

// The throat of the flange-to-web junction a girder's weld point lies at:
// a_o at the top flange, a_u at the bottom one (a through-welded junction
// has t_w/2 from the section check).
double Junction_Throat(const Cross_Section& g, const Fatigue_Work_Point& p) {
  return At_Top_Junction(g, p) ? g.a_o : g.a_u;
}

// The three local-stress entries of point i.
double& Local(Fatigue_Work_Record& w, int slot, int i) { return w.local_stresses[slot + i]; }
double Local(const Fatigue_Work_Record& w, int slot, int i) { return w.local_stresses[slot + i]; }

// ---------------------------------------------------------------------------
// The local bending of a bottom flange under a wheel on it

// Whether the wheel runs on the bottom flange of a crane-runway girder and
// bends it locally (EN 1993-6 5.8).
bool Wheel_Below(const Fatigue_Work_Record& w) { return w.wheel_on_bottom_flange && w.has_crane_rail; }

// The local stresses of the flange at a point of it and the places of
// EN 1993-6 Table 5.2 they come from (NOTCH_FLANGE_PLACE_* bits).
struct Flange_Local_Stresses {
  double longitudinal = 0.0;  // σ_ux, N/mm²
  double transverse = 0.0;    // σ_uy, N/mm²
  int places = 0;
};

// One place of Table 5.2 across the flange: its distance from the web's
// axis (mm) and its stresses.
struct Flange_Place {
  double y;
  int bit;
  double sigma_ux, sigma_uy;
};

// The places of Table 5.2 across the flange, by their distance from the
// web's axis: (0) the web junction at the toe of the junction's fillet or
// welds, t_w/2 + s_u (where the flange's own points there stand), (1)
// under the wheel, b_fu/2 - n, (2) the tip, b_fu/2; in that order of y
// (a wheel within the fillet stands before the junction).
std::array<Flange_Place, 3> Bottom_Flange_Places(const Fatigue_Work_Record& w) {
  const Cross_Section& g = w.girder;
  double s_o = 0.0, s_u = 0.0, r2 = 0.0;
  Get_Fillet_Sizes(g, &s_o, &s_u, &r2);
  const double* s = w.bottom_flange_stresses;
  std::array<Flange_Place, 3> places = {{{g.t_w / 2.0 + s_u, NOTCH_FLANGE_PLACE_WEB, s[0], s[3]},
                                         {g.b_fu / 2.0 - w.wheel_n, NOTCH_FLANGE_PLACE_WHEEL, s[1], s[4]},
                                         {g.b_fu / 2.0, NOTCH_FLANGE_PLACE_TIP, s[2], s[5]}}};
  std::stable_sort(places.begin(), places.end(),
                   [](const Flange_Place& a, const Flange_Place& b) { return a.y < b.y; });
  return places;
}

// The wheel's local stresses of the bottom flange at a point of it, y from
// the web's axis (mm; the wheels stand on both sides of the web, so |y|
// counts): at a place of Table 5.2 (within NOTCH_POSITION_TOLERANCE) its
// stresses (of the larger σ_ux where two places meet), inside the first
// and beyond the last place those of that place; between two places, where
// the table gives none (a transverse stiffener's points, whose stiffness
// the table does not know in any case, and the points of a flange with a
// second radius), the magnitudes |σ_ux| and |σ_uy| taken linearly between
// those of the two places: never below the magnitude of a straight line
// between the signed values, which would pass through 0 where the signs
// differ.
Flange_Local_Stresses Bottom_Flange_Local_Stresses_At(const Fatigue_Work_Record& w, double y) {
  const std::array<Flange_Place, 3> places = Bottom_Flange_Places(w);
  const double at = std::fabs(y);
  Flange_Local_Stresses local;
  const auto take = [&local](const Flange_Place& place) {
    if (local.places != 0 && std::fabs(place.sigma_ux) <= std::fabs(local.longitudinal)) return;
    local.longitudinal = place.sigma_ux;
    local.transverse = place.sigma_uy;
    local.places = place.bit;
  };
  for (const Flange_Place& place : places)
    if (std::fabs(at - place.y) < NOTCH_POSITION_TOLERANCE) take(place);
  if (local.places != 0) return local;
  if (at <= places.front().y) {
    take(places.front());
    return local;
  }
  if (at >= places.back().y) {
    take(places.back());
    return local;
  }
  for (std::size_t k = 0; k + 1 < places.size(); ++k) {
    const Flange_Place& a = places[k];
    const Flange_Place& b = places[k + 1];
    if (!(at > a.y && at < b.y)) continue;
    const double t = (at - a.y) / (b.y - a.y);
    local.longitudinal = (1.0 - t) * std::fabs(a.sigma_ux) + t * std::fabs(b.sigma_ux);
    local.transverse = (1.0 - t) * std::fabs(a.sigma_uy) + t * std::fabs(b.sigma_uy);
    local.places = a.bit | b.bit;
    break;
  }
  return local;
}

void Fail_Point(Fatigue_Work_Point& p, int failure) {
  if (p.failure == NOTCH_FAILURE_NONE) p.failure = failure;
  p.U_x = p.U_z = p.U_tau = UTILISATION_FAILED;
  p.U_i = 0.0;
  p.verified_components = 0;
}

// ---------------------------------------------------------------------------
// The wheel's local shear in the throats of the flange-to-web welds

// Whether the point is a weld point of the girder's flange-to-web junction
// that the wheel stands on: the top junction under a wheel on the top
// flange.  (A wheel on the bottom flange hangs on its flange, whose local
// bending is verified at the flange's points.)
bool Weld_At_Loaded_Junction(const Fatigue_Work_Record& w, const Cross_Section& g, const Fatigue_Work_Point& p) {
  return p.kind == NOTCH_GIRDER && (p.flags & NOTCH_WELD) && Wheel_On_Top(w) && At_Top_Junction(g, p);
}

// The wheel's shear in each of the two throats of the loaded junction:
// the throats carry the wheel's vertical stress -F/(2·a·s_w) (the one the
// list gives "an der Schweißnaht"), and with it the local shear
// τ_o,w = 0.2·F/(2·a·s_w) (EN 1993-6 5.7.1(3)), already per throat, with
// the junction's throat a as entered.  Written into the point's shear entry
// of local_stresses, which the shear range takes twice as at every point
// under the wheel.  1 when the throats' area 2·a·s_w is 0.001 mm² or less
// (the point fails), else 0.
int Take_Weld_Local_Shear(Fatigue_Work_Record& w, int i, double throat, double s_w) {
  const double area = 2.0 * throat * s_w;
  if (!(area > PRESENT)) {
    Fail_Point(w.points[i], NOTCH_FAILURE_LOAD_AREA);
    return 1;
  }
  Local(w, LOCAL_SHEAR, i) = LOCAL_SHEAR_RATIO * w.wheel_load / area;
  return 0;
}

// A shear range holding a local stress of the wheel takes the next higher
// crane class's λ_τ+ on the whole range, as at the web toe under the
// wheel: every point under the wheel (NOTCH_WHEEL_STRESSES) and a weld
// point of the loaded junction with its local shear.
bool Shear_Takes_Next_Class(const Fatigue_Work_Record& w, int i) {
  return (w.points[i].flags & NOTCH_WHEEL_STRESSES) || Local(w, LOCAL_SHEAR, i) != 0.0;
}

// ---------------------------------------------------------------------------
// The principal stress at the web ends of a transverse stiffener

// The transverse stiffener's weld ends on the web (EN 1993-1-9 Table 8.4
// detail 7, the stiffener terminating in the web): the point's normal-stress
// category (delta_sigma_x_C) is verified against the range of the principal
// stress in the web, held in range_sigma_x and U_x.
bool Is_Principal_Stress_Point(const Fatigue_Work_Point& p) {
  return p.kind == NOTCH_TRANSVERSE_STIFFENER && (p.flags & NOTCH_WEB) != 0;
}

// The subscript of a point's normal-stress range in the list: 1 for the
// principal stress, x for the longitudinal one.
const char* Normal_Stress_Subscript(const Fatigue_Work_Point& p) { return Is_Principal_Stress_Point(p) ? "1" : "x"; }

// The format of a value of the point's normal-stress range in a row, "Δσ"
// with the point's subscript and `index` after it (",Ed", ",f", ",Rd,f").
std::string Normal_Range_Format(const Fatigue_Work_Point& p, const char* index) {
  return "ú╠╬\\"_cp + std::string(Normal_Stress_Subscript(p)) + index + "╬r = %.1lf N/mm²"_cp;
}

// The range of the principal stress and the pair of combinations that
// gives it.
struct Principal_Range {
  double range = 0.0;       // N/mm²
  int first = -1;           // the two combinations, from 0, first < second; -1 none
  int second = -1;
  double d_sigma = 0.0;     // |σ_x,first - σ_x,second|, N/mm²
  double d_tau = 0.0;       // |τ_xz,first - τ_xz,second|, N/mm²
};

// The largest difference over the directions θ of the web's plane of the
// normal stress σ_n(θ) = σ_x·cos²θ + τ_xz·sin 2θ (the section's forces give
// no vertical stress) between two stress states that differ by Δσ and Δτ:
// the principal stress of the difference, |Δσ|/2 + √((Δσ/2)² + Δτ²).
double Principal_Of_Difference(double d_sigma, double d_tau) {
  return std::fabs(d_sigma) / 2.0 + std::hypot(d_sigma / 2.0, d_tau);
}

// The range of the principal stress in the web at point i: the largest
// range of the normal stress over the directions of the web's plane, over
// all combinations, formed from the stress states of the combinations
// (never from the separate ranges of σ_x and τ_xz, which two different
// pairs of combinations may give).  For combinations of one load pattern
// it is the range of the principal stress.  The largest range over θ is
// the largest Principal_Of_Difference over the pairs of combinations; that
// expression is a norm of (Δσ, Δτ), so a pair of corners of the convex hull
// of the points (σ_x,k, τ_xz,k) attains it, and only those pairs are
// compared.  With fewer than two combinations the range is 0.
Principal_Range Web_Principal_Stress_Range(const Fatigue_Work_Record& w, int i) {
  const int n = static_cast<int>(w.combinations.size());
  const auto sigma = [&](int k) { return w.combinations[static_cast<std::size_t>(k)].sigma[i]; };
  const auto tau = [&](int k) { return w.combinations[static_cast<std::size_t>(k)].tau[i]; };
  std::vector<int> order(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) order[static_cast<std::size_t>(k)] = k;
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    return sigma(a) < sigma(b) || (sigma(a) == sigma(b) && (tau(a) < tau(b) || (tau(a) == tau(b) && a < b)));
  });
  // The corners of the hull (Andrew's monotone chain), counter-clockwise.
  const auto turn = [&](int o, int a, int b) {
    return (sigma(a) - sigma(o)) * (tau(b) - tau(o)) - (tau(a) - tau(o)) * (sigma(b) - sigma(o));
  };
  std::vector<int> hull;
  if (n <= 2) {
    hull = order;
  } else {
    hull.reserve(2 * static_cast<std::size_t>(n));
    for (int k : order) {
      while (hull.size() >= 2 && turn(hull[hull.size() - 2], hull.back(), k) <= 0.0) hull.pop_back();
      hull.push_back(k);
    }
    const std::size_t lower = hull.size() + 1;
    for (int t = n - 2; t >= 0; --t) {
      const int k = order[static_cast<std::size_t>(t)];
      while (hull.size() >= lower && turn(hull[hull.size() - 2], hull.back(), k) <= 0.0) hull.pop_back();
      hull.push_back(k);
    }
    hull.pop_back();  // the first corner again
  }
  Principal_Range best;
  for (std::size_t a = 0; a < hull.size(); ++a) {
    for (std::size_t b = a + 1; b < hull.size(); ++b) {
      const double d_sigma = std::fabs(sigma(hull[a]) - sigma(hull[b]));
      const double d_tau = std::fabs(tau(hull[a]) - tau(hull[b]));
      const double range = Principal_Of_Difference(d_sigma, d_tau);
      if (!(range > best.range)) continue;
      best = {range, std::min(hull[a], hull[b]), std::max(hull[a], hull[b]), d_sigma, d_tau};
    }
  }
  return best;
}

// ---------------------------------------------------------------------------
// The transverse range of a bottom flange under the wheel

// Whether the wheel on the bottom flange of a crane-runway girder bends the
// flange across (σ_uy of EN 1993-6 5.8 at some point of the flange): no
// point has a category for that range, so its fatigue is not verified here.
bool Transverse_Range_Present(const Fatigue_Work_Record& w) {
  if (!Wheel_Below(w)) return false;
  for (int k = 3; k < 6; ++k)
    if (std::fabs(w.bottom_flange_stresses[k]) > PRESENT) return true;
  return false;
}

// The note that the fatigue of the bottom flange's transverse range is not
// verified here, written in the fatigue chapter at every print depth
// whenever that range is present.
void Write_Transverse_Range_Note(const Fatigue_Work_Record& w, std::FILE* list) {
  if (!list || !Transverse_Range_Present(w)) return;
  Write_Purple_Note_Line(list, "Die Querbiegespannungen ╠╬\\uy╬r des Untergurts unter dem Rad (ú╠╬\\y,Ed╬r = "
                               "|╠╬\\uy╬r|) werden auf Ermüdung hier nicht nachgewiesen, sie sind gesondert "
                               "nachzuweisen"_cp);
}

// Whether a wheel on the bottom flange of a welded crane-runway girder
// hangs on that flange's welds to the web: they carry its load into the
// web, but their points take the junction's shear flow alone (the wheel's
// load and its local shear in their throats are verified nowhere here).
bool Bottom_Welds_Under_Wheel(const Fatigue_Work_Record& w) {
  return Wheel_Below(w) && w.wheel_load > PRESENT && w.girder.rolled != 1;
}

// The note that the bottom flange's welds are not verified for the wheel on
// that flange, written in the fatigue chapter at every print depth
// whenever such a wheel hangs on them.
void Write_Bottom_Weld_Note(const Fatigue_Work_Record& w, std::FILE* list) {
  if (!list || !Bottom_Welds_Under_Wheel(w)) return;
  Write_Purple_Note_Line(list, "Die Halsnähte des Untergurts werden für die Radlast am Untergurt auf Ermüdung hier "
                               "nicht nachgewiesen, sie sind gesondert nachzuweisen"_cp);
}

// The components of the built-in table that have no category of the
// user's (NOTCH_COMPONENT_* bits): with the built-in categories none.
int Missing_Categories(const Fatigue_Work_Point& p) {
  const int own = (p.delta_sigma_x_C > PRESENT ? NOTCH_COMPONENT_SIGMA_X : 0) |
                  (p.delta_sigma_z_C > PRESENT ? NOTCH_COMPONENT_SIGMA_Z : 0) |
                  (p.delta_tau_C > PRESENT ? NOTCH_COMPONENT_TAU : 0);
  return p.table_components & ~own;
}

// The contact of a staggered section's rail foot under the wheel load and
// the lateral force the rail-weld points take.
Rail_Foot_Contact Rail_Foot_Contact_Of_Wheel(const Fatigue_Work_Record& w) {
  return Rail_Foot_Contact_Of(w.crane_rail, w.wheel_load, w.wheel_eccentricity, w.lateral_load);
}

std::string Failure_Text(const Fatigue_Work_Record& w, const Fatigue_Work_Point& p) {
  switch (p.failure) {
    case NOTCH_FAILURE_WELD_SECTION:
      return Rail_Weld_Section_Text(w.crane_rail);
    case NOTCH_FAILURE_RAIL_FOOT:
      return "Annahme Schienenfuß auf dem Flansch: "_cp + Rail_Foot_Contact_Text(Rail_Foot_Contact_Of_Wheel(w)) +
             "  →  nicht erfüllt, keine Naht hält ihn: Punkt nicht nachgewiesen"_cp;
    case NOTCH_FAILURE_CATEGORY: {
      std::string text = "Kerbfall";
      const char* separator = " ";
      const std::string normal = "ú╠╬\\"_cp + std::string(Normal_Stress_Subscript(p)) + ",C╬r"_cp;
      for (const auto& [bit, symbol] : {std::pair{NOTCH_COMPONENT_SIGMA_X, normal.c_str()},
                                        std::pair{NOTCH_COMPONENT_SIGMA_Z, "ú╠╬\\z,C╬r"_cp},
                                        std::pair{NOTCH_COMPONENT_TAU, "úÍ╬\\C╬r"_cp}}) {
        if (!(p.missing_categories & bit)) continue;
        text += separator;
        text += symbol;
        separator = ", ";
      }
      return text + " nicht angegeben: Punkt nicht nachgewiesen";
    }
    default:  // the reasons that the list gives as the pages do
      return Notch_Failure_Reason(p.failure);
  }
}

// ---------------------------------------------------------------------------
// Lines of one point

// The start of a point's row: "Pkt." (in the chapters on the first row
// only), the number from 1 and the coordinates.
void Write_Point_Start(std::FILE* list, bool with_label, int i, const Fatigue_Work_Point& p, bool flange_axes) {
  Write_List_Text(list, "%s%s╬t%d:"_cp, List_Line_Prefix, with_label ? "Pkt." : "", i + 1);
  if (flange_axes)
    Write_List_Text(list, "╬ty╬\\f╬r = %.1lf mm, z╬\\f╬r = %.1lf mm"_cp, p.y, p.z);
  else
    Write_List_Text(list, " ╬ty = %.1lf mm, z = %.1lf mm"_cp, p.y, p.z);
}

// The check lines of one point: the first with the point's start, every
// further one indented to the same place.
class Check_Lines {
 public:
  Check_Lines(std::FILE* list, int i, const Fatigue_Work_Point& p) : list_(list), i_(i), p_(p) {}
  void Next_Line() {
    if (started_) {
      Write_List_Text(list_, "%s╬t╬t"_cp, List_Line_Prefix);
    } else {
      Write_Point_Start(list_, true, i_, p_, true);
      started_ = true;
    }
  }

 private:
  std::FILE* list_;
  int i_;
  const Fatigue_Work_Point& p_;
  bool started_ = false;
};

// The check of a stress range against its limit (EN 1993-1-9 8(1)): true
// when the range exceeds the limit by more than 0.1 N/mm² (a range at the
// limit and the margin within the precision of the numbers keeps it), with
// a list its red line; at depth 2 (show_passing) the line of a range above
// 0.001 that holds.  `symbol` names the range as the line writes it,
// `limit_symbol` the limit after its 1.5·f_y ("" for a normal stress, "/√3"
// for shear).
bool Check_Range(std::FILE* list, Check_Lines& lines, bool show_passing, const std::string& symbol,
                 const char* limit_symbol, double range, double limit) {
  const bool failed = Relation_Le(range, limit + RANGE_LIMIT_MARGIN) == List_Relation::greater;
  if (!list || !(failed || (show_passing && range > PRESENT))) return failed;
  lines.Next_Line();
  std::string value, bound, note;
  const char* sign = ">";
  if (failed) {
    // The failing range against the limit and the margin that decided it,
    // with the digits that show it beyond both ("352.61 > 352.5 + 0.1",
    // never "352.6 > 352.5" as a range kept by the margin reads).
    const Relation_Decimals d =
        Decimals_Against_Limit(range, List_Relation::greater, limit + RANGE_LIMIT_MARGIN, 1, 1);
    value = Formatted_List_Text("%.*lf", d.value, range);
    bound = Formatted_List_Text("%.*lf + %.1lf", d.limit, limit, RANGE_LIMIT_MARGIN);
  } else {
    // A range above the limit by no more than the margin keeps it: the
    // line states the relation as the numbers stand ("352.6 > 352.5") and
    // says that the margin takes it, never "352.6 ≤ 352.5".
    const bool in_margin = Relation_Le(range, limit) == List_Relation::greater;
    const Relation_Line r =
        Format_Relation(range, in_margin ? List_Relation::greater : List_Relation::less_equal, limit, 1, 1);
    value = r.value;
    sign = r.sign;
    bound = r.limit;
    if (in_margin)
      note = Formatted_List_Text(" (Überschreitung bis %.1lf N/mm²: gilt als eingehalten)"_cp, RANGE_LIMIT_MARGIN);
  }
  Write_List_Text(list, "╬t%s = %s N/mm² %s 1.5%sf╬\\y╬r%s = %s N/mm²%s  %s\n"_cp, symbol.c_str(), value.c_str(), sign,
                  Multiplication_Dot, limit_symbol, bound.c_str(), note.c_str(),
                  failed ? Get_Red_Alarm_Marker() : Get_Ok_Marker());
  return failed;
}

// The same for a normal-stress range against 1.5·f_y; `subscript` names the
// range (x, 1 for the principal stress, y for the transverse one).
bool Check_Normal_Range(std::FILE* list, Check_Lines& lines, bool show_passing, const char* subscript, double range,
                        double limit) {
  return Check_Range(list, lines, show_passing, "ú╠╬\\"_cp + std::string(subscript) + ",Ed╬r"_cp, "", range, limit);
}

// One verification line of a component: λ·range, the relation, the
// permissible range Δσ_C/γ_Mf, U and its marker.
// The range against the permissible range as the two are, with the digits
// that read so; U in the verdict's words (Format_Resistance_Verdict: a U
// the band counts as 1 beside a range above the permissible one says so).
Resistance_Verdict_Texts Component_Verdict(double lambda_range, double permissible, double U) {
  return Format_Resistance_Verdict(lambda_range, permissible, U, 1, 1);
}

void Write_Component_Line(std::FILE* list, const char* name, const char* subscript, double lambda_range,
                          double category, double gamma_Mf, double U) {
  const Resistance_Verdict_Texts t = Component_Verdict(lambda_range, category / gamma_Mf, U);
  Write_List_Text(list, "ú%s╬\\%s,f╬r = %s N/mm²  ╬H%s╬r  ú%s╬\\%s,Rd,f╬r = %s N/mm²  ╬tê  U╬\\ú%s%s╬r %s  %s╬r\n"_cp,
                  name, subscript, t.effect.c_str(), t.sign, name, subscript, t.resistance.c_str(), name, subscript,
                  t.utilisation.c_str(), Get_Utilisation_Marker(U));
}

// The three component lines of a point, x, τ, z, in the list font's names.
enum class Component { X, TAU, Z };

// Whether the verification computed the component's U at the point
// (verified_components), however small.
bool Component_Verified(const Fatigue_Work_Point& p, Component c) {
  const int bit = c == Component::X     ? NOTCH_COMPONENT_SIGMA_X
                  : c == Component::TAU ? NOTCH_COMPONENT_TAU
                                        : NOTCH_COMPONENT_SIGMA_Z;
  return (p.verified_components & bit) != 0;
}

void Write_Component(std::FILE* list, const Fatigue_Work_Record& w, const Fatigue_Work_Point& p, Component c) {
  switch (c) {
    case Component::X:
      Write_Component_Line(list, "╠"_cp, Normal_Stress_Subscript(p), p.lambda_range_sigma_x, p.delta_sigma_x_C,
                           w.gamma_Mf, p.U_x);
      return;
    case Component::TAU: {
      // The shear range has no axis subscript.
      const Resistance_Verdict_Texts t = Component_Verdict(p.lambda_range_tau, p.delta_tau_C / w.gamma_Mf, p.U_tau);
      Write_List_Text(list, "úÍ╬\\f╬r = %s N/mm²  ╬H%s╬r  úÍ╬\\Rd,f╬r = %s N/mm²  ╬tê  U╬\\úÍ╬r %s  %s╬r\n"_cp,
                      t.effect.c_str(), t.sign, t.resistance.c_str(), t.utilisation.c_str(),
                      Get_Utilisation_Marker(p.U_tau));
      return;
    }
    case Component::Z:
      Write_Component_Line(list, "╠"_cp, "z", p.lambda_range_sigma_z, p.delta_sigma_z_C, w.gamma_Mf, p.U_z);
      return;
  }
}

// U of a governing slot (GOVERNING_*).
double Slot_U(const Fatigue_Work_Point& p, int slot) {
  switch (slot) {
    case GOVERNING_X:
    case GOVERNING_PRINCIPAL:
      return p.U_x;
    case GOVERNING_Z:
      return p.U_z;
    case GOVERNING_Y:
      return p.U_y;
    case GOVERNING_TAU:
      return p.U_tau;
    default:
      return p.U_i;
  }
}

// Whether the verification computed the U of a governing slot at the point:
// a component's by verified_components (U_y never: no point has a
// transverse category; U_x apart at the points of the principal stress),
// the interaction's where one was formed.
bool Slot_Verified(const Fatigue_Work_Point& p, int slot) {
  switch (slot) {
    case GOVERNING_X:
      return !Is_Principal_Stress_Point(p) && Component_Verified(p, Component::X);
    case GOVERNING_PRINCIPAL:
      return Is_Principal_Stress_Point(p) && Component_Verified(p, Component::X);
    case GOVERNING_Z:
      return Component_Verified(p, Component::Z);
    case GOVERNING_TAU:
      return Component_Verified(p, Component::TAU);
    case GOVERNING_INTERACTION:
      return p.U_i > INTERACTION_PRESENT;
    default:
      return false;
  }
}

void Write_Interaction(std::FILE* list, double U_i) {
  Write_List_Text(list, "  ╬H%s╬r  1  %s╬r\n"_cp, Utilisation_Relation_Sign(U_i), Get_Utilisation_Marker(U_i));
}

void Write_Failed_Point(std::FILE* list, const Fatigue_Work_Record& w, int i, const Fatigue_Work_Point& p) {
  Write_Point_Start(list, true, i, p, false);
  Write_List_Text(list, "╬t%s %s\n"_cp, Failure_Text(w, p).c_str(), Get_Red_Alarm_Marker());
}

// ---------------------------------------------------------------------------
// Step by step

struct Run_Context {
  Fatigue_Work_Record& w;
  Cross_Section section;  // the girder, validated, with the section values of girder and stiffeners
  std::FILE* list;
  int depth;
  int intermediate;
  double s_s = 0.0;       // bearing length at the flange's outer face, mm
  double s_w = 0.0;       // at the web, mm
  double sigma_T = 0.0;   // web bending stress, N/mm²
};

// Chapter and sub-chapter titles: at depth 2 emphasised on a line of their
// own, below with a colon.
void Write_Title(std::FILE* list, int depth, const char* lead, const char* title) {
  if (depth >= 2)
    Write_List_Text(list, "%s╬_%s%s\n"_cp, List_Line_Prefix, lead, title);
  else
    Write_List_Text(list, "%s%s%s:\n", List_Line_Prefix, lead, title);
}

// Step 3: bearing lengths, the wheel's local stresses shown, and σ_T,Ed.
// Returns 1 when σ_T,Ed cannot be formed.
int Wheel_Stresses(Run_Context& r) {
  Fatigue_Work_Record& w = r.w;
  const Cross_Section& g = r.section;
  const bool rolled = g.rolled == 1;
  r.s_s = w.effective_length;
  r.s_w = r.s_s + 2.0 * g.t_fo + (rolled ? 2.0 * g.r : 0.0);
  if (!Wheel_On_Top(w)) return 0;
  const double F = w.wheel_load;
  std::FILE* list = r.depth >= 1 ? r.list : nullptr;
  const char* dot = Multiplication_Dot;
  if (list) {
    if (r.intermediate || r.depth >= 2) {
      Write_List_Text(list, "%swirksame Lasteinleitungslänge bezogen ...\n"_cp, List_Line_Prefix);
      Write_List_Text(list, "%s... auf die Flanschaußenkante "_cp, List_Line_Prefix);
      Write_List_Text(list, "s╬\\s╬r = l╬\\eff╬r - 2%st╬\\f╬r = %.1lf mm"_cp, dot, r.s_s);
      Write_List_Text(list, " / ... auf den Steganschnitt ");
      Write_List_Text(list, "s╬\\w╬r = l╬\\eff╬r"_cp);
      if (rolled) Write_List_Text(list, " + 2%sr", dot);
      Write_List_Text(list, " = %.1lf mm\n", r.s_w);
      Write_List_Text(list, "%slokale Spannungen ...\n", List_Line_Prefix);
    }
    const auto stresses = [list](const char* place, double sigma_oz) {
      Write_List_Text(list, "%s ╠╬\\oz╬r = %.1lf N/mm², Í╬\\o╬r = %.1lf N/mm²"_cp, place, sigma_oz,
                      LOCAL_SHEAR_RATIO * std::fabs(sigma_oz));
    };
    const Crane_Rail_Record& rail = w.crane_rail;
    if (w.has_crane_rail && g.t_w * r.s_s > PRESENT) {
      Write_List_Text(list, "%s", List_Line_Prefix);
      stresses("... an der Schiene", -F / (g.t_w * r.s_s));
      const double l = Rail_Weld_Length(rail, r.s_s);
      if (rail.means > RAIL_BOLTED && Rail_Weld_Sections_Effective(rail) && rail.a_w * l > PRESENT) {
        stresses(" / ... an der Schweißnaht"_cp, -Rail_Weld_Vertical_Force(rail, F, w.wheel_eccentricity, w.lateral_load) /
                                                     (rail.a_w * l));
        Write_List_Text(list, " (%s = %.1lf mm)", Rail_Weld_Length_Formula(rail), l);
        Write_List_Text(list, "\n");
        Write_Rail_Weld_Section_Assumption(list, rail);
      } else {
        Write_List_Text(list, "\n");
      }
    }
    if (g.t_w * r.s_w > PRESENT) {
      Write_List_Text(list, "%s", List_Line_Prefix);
      stresses("... am Trägersteg"_cp, -F / (g.t_w * r.s_w));
      if (!rolled && 2.0 * g.a_o * r.s_w > PRESENT)
        stresses(" / ... an der Schweißnaht"_cp, -F / (2.0 * g.a_o * r.s_w));
      Write_List_Text(list, "\n");
    }
  }
  r.sigma_T = 0.0;
  if (w.has_crane_rail) {
    r.sigma_T = Calc_Web_Bending_Stress(&g, w.wheel_eccentricity, w.transverse_stiffener_data[2], F, &w.crane_rail,
                                        list, r.depth);
    // At depth 1 the stress's line is left open.
    if (list && r.depth == 1 && r.sigma_T != 0.0) Write_List_Text(list, "\n");
  }
  if (list) Add_Paragraph_Space(PARAGRAPH_SPACE_CM);
  // NaN: the stress cannot be formed; a negative one is the real stress of
  // a negative eccentricity.
  return std::isnan(r.sigma_T) ? 1 : 0;
}

// The six forces of a combination, kept to be put back after the stresses
// were computed from moments shifted to the stiffened centroid.
struct Saved_Moments {
  double M_y, M_z;
};

// Step 4: the moments of the stiffened section.  Returns the moments as
// they were (empty when nothing was shifted).
std::vector<Saved_Moments> Shift_Moments(Run_Context& r, double y_s_girder, double z_s_girder) {
  Fatigue_Work_Record& w = r.w;
  std::vector<Saved_Moments> saved;
  const double dz = r.section.z_s - z_s_girder;
  const double dy = y_s_girder - r.section.y_s;
  if (!w.forces_on_unstiffened_section || (std::fabs(dz) <= PLACE_TOLERANCE && std::fabs(dy) <= PLACE_TOLERANCE))
    return saved;
  saved.reserve(w.combinations.size());
  for (Fatigue_Combination& c : w.combinations) {
    saved.push_back({c.M_y, c.M_z});
    if (std::fabs(c.N) <= PRESENT) continue;
    c.M_y -= c.N * dz;
    c.M_z += c.N * dy;
  }
  std::FILE* list = r.list;
  if (list && r.intermediate && r.depth >= 2) {
    Set_Tabs(MOMENT_TABS);
    const char* dot = Multiplication_Dot;
    Write_List_Text(list, "%s╬_Biegemomente bezogen auf den versteiften Querschnitt\n"_cp, List_Line_Prefix);
    Write_List_Text(list, "%sM╬\\y,Ed╬r' = M╬\\y,Ed╬r-N╬\\Ed╬r%súz╬\\s╬r (úz╬\\s╬r = %.1lf mm)"_cp, List_Line_Prefix, dot,
                    dz);
    Write_List_Text(list, ",  M╬\\z,Ed╬r' = M╬\\z,Ed╬r+N╬\\Ed╬r%súy╬\\s╬r (úy╬\\s╬r = %.1lf mm)\n"_cp, dot, dy);
    for (std::size_t k = 0; k < w.combinations.size(); ++k)
      Write_List_Text(list, "%sLk %d:╬tM╬\\y,Ed╬r' = %.2lf kNm ╬tM╬\\z,Ed╬r' = %.2lf kNm\n"_cp, List_Line_Prefix,
                      static_cast<int>(k) + 1, w.combinations[k].M_y / NMM_PER_KNM,
                      w.combinations[k].M_z / NMM_PER_KNM);
    Add_Paragraph_Space(PARAGRAPH_SPACE_CM);
  }
  return saved;
}

void Restore_Moments(Fatigue_Work_Record& w, const std::vector<Saved_Moments>& saved) {
  for (std::size_t k = 0; k < saved.size() && k < w.combinations.size(); ++k) {
    w.combinations[k].M_y = saved[k].M_y;
    w.combinations[k].M_z = saved[k].M_z;
  }
}

// ---------------------------------------------------------------------------
// Chapters

struct Chapter_Context {
  const Fatigue_Work_Record& w;
  std::FILE* list;
  int depth;
  int intermediate;
};

// The rail's bolt and clamp points on the top flange: their σ is that of
// the flange's net section with two holes.
bool Takes_Net_Section(const Fatigue_Work_Point& p) {
  return p.kind == NOTCH_CRANE_RUNWAY && (p.flags & NOTCH_BOLT) && (p.flags & NOTCH_TOP_FLANGE);
}

bool Has_Range(const Fatigue_Work_Point& p) {
  return p.range_sigma_x > PRESENT || p.range_sigma_z > PRESENT || p.range_sigma_y > PRESENT ||
         p.range_tau > PRESENT;
}

// Whether a point's row shows its normal-stress range: with its category,
// when some combination has a normal force or moment, and at the points of
// the principal stress always (shear alone gives one there).
bool Shows_Normal_Range(const Columns& columns, const Fatigue_Work_Point& p) {
  return (columns.x || Is_Principal_Stress_Point(p)) && p.delta_sigma_x_C > PRESENT;
}

// A value with its text when its column and category are present and it
// is above 0.001; `first` says whether one was written on this row yet.
void Write_Row_Value(std::FILE* list, bool* first, bool shown, double value, const char* format) {
  if (!shown || !(value > PRESENT)) return;
  Write_List_Text(list, "%s", *first ? "" : ",  ");
  Write_List_Text(list, format, value);
  *first = false;
}

void Write_Combination_Stresses(const Chapter_Context& r, const Columns& columns, int i, const Fatigue_Work_Point& p) {
  std::FILE* list = r.list;
  const int count = static_cast<int>(r.w.combinations.size());
  const int listed = count > ALL_COMBINATIONS_LISTED ? LISTED_COMBINATIONS : count;
  Write_List_Text(list, "╬tLk"_cp);
  for (int k = 0; k < listed; ++k) {
    const Fatigue_Combination& c = r.w.combinations[static_cast<std::size_t>(k)];
    if (k > 0) Write_List_Text(list, "\n%s╬t╬t╬t"_cp, List_Line_Prefix);
    Write_List_Text(list, "╬t%d:"_cp, k + 1);
    if (Shows_Normal_Range(columns, p)) Write_List_Text(list, "╬t╠╬\\x╬r = %.1lf N/mm²"_cp, c.sigma[i]);
    if (p.delta_tau_C > PRESENT) Write_List_Text(list, "╬tÍ╬\\xz╬r = %.1lf N/mm²"_cp, c.tau[i]);
  }
  if (listed < count) Write_List_Text(list, "\n%s╬t╬t╬t╬t...\n"_cp, List_Line_Prefix);
  else Write_List_Text(list, "\n");
  Write_List_Text(list, "%s╬t╬t╬t╬t"_cp, List_Line_Prefix);
}

// The formula of a point's vertical stress range from the wheel, as the
// verification formed it (Fatigue_Work_Point::local_formula); no '%'.
std::string Vertical_Range_Formula(const Fatigue_Work_Record& w, const Fatigue_Work_Point& p) {
  const char* dot = Multiplication_Dot;
  switch (p.local_formula) {
    case NOTCH_LOCAL_WEB_BENDING:
      return "-╠╬\\oz╬r + |╠╬\\T╬r|"_cp;
    case NOTCH_LOCAL_RAIL_WELD_ALONE:
      return std::string("F╬\\z╬r/(a╬\\w╬r"_cp) + dot + "l)";
    case NOTCH_LOCAL_RAIL_WELD: {
      const bool lateral = std::fabs(w.lateral_load) > PRESENT;
      if (!lateral && !(std::fabs(w.wheel_eccentricity) > PRESENT))
        return std::string("F╬\\z╬r/(2"_cp) + dot + "a╬\\w╬r"_cp + dot + "l)";
      std::string moment = std::string("F╬\\z╬r"_cp) + dot + "|e╬\\y╬r|"_cp;
      if (lateral) moment = "(" + moment + " + H" + dot + "h╬\\r╬r)"_cp;
      return "(F╬\\z╬r/2 + "_cp + moment + "/b╬\\r╬r)/(a╬\\w╬r"_cp + dot + "l)";
    }
    default:
      return "-╠╬\\oz╬r"_cp;
  }
}

// The pair of combinations that gives the principal stress's range at
// point i, with the differences of its stresses, beside the range.
void Write_Principal_Pair(std::FILE* list, const Fatigue_Work_Record& w, int i) {
  const Principal_Range range = Web_Principal_Stress_Range(w, i);
  if (range.first < 0) return;
  Write_List_Text(list, " (Lk %d, %d: |ú╠╬\\x╬r| = %.1lf N/mm², |úÍ╬\\xz╬r| = %.1lf N/mm²)"_cp, range.first + 1,
                  range.second + 1, range.d_sigma, range.d_tau);
}

// Whether point i is a flange-to-web weld point whose shear range holds the
// wheel's local shear in its throats.
bool Weld_Local_Shear_Shown(const Fatigue_Work_Record& w, int i) {
  const Fatigue_Work_Point& p = w.points[i];
  return p.kind == NOTCH_GIRDER && (p.flags & NOTCH_WELD) && Local(w, LOCAL_SHEAR, i) != 0.0;
}

// The formula of the principal stress's range, once above the rows when a
// point of the principal stress has a range.
void Write_Principal_Formula(std::FILE* list, const Fatigue_Work_Record& w) {
  bool shown = false;
  for (int i = 0; i < w.point_count && !shown; ++i) {
    const Fatigue_Work_Point& p = w.points[i];
    shown = p.kind >= 0 && Is_Principal_Stress_Point(p) && p.delta_sigma_x_C > PRESENT && p.range_sigma_x > PRESENT;
  }
  if (!shown) return;
  Write_List_Text(list,
                  "%s╬Sú╠╬\\1,Ed╬r╬S = max über Lk i, j: |╠╬\\x,i╬r╬S - ╠╬\\x,j╬r╬S|/2 + ((╠╬\\x,i╬r╬S - "
                  "╠╬\\x,j╬r╬S)²/4 + (Í╬\\xz,i╬r╬S - Í╬\\xz,j╬r╬S)²)╬/0.5╬r╬S  (Hauptspannung im Steg am Ende "
                  "der Quersteifen)\n"_cp,
                  List_Line_Prefix);
}

// The number (0, 1, 2) of a place of EN 1993-6 Table 5.2 (NOTCH_FLANGE_PLACE_*).
int Flange_Place_Number(int bit) {
  return bit == NOTCH_FLANGE_PLACE_WEB ? 0 : bit == NOTCH_FLANGE_PLACE_WHEEL ? 1 : 2;
}

// Which local stresses of a bottom flange under the wheel the points took
// where Table 5.2 holds them only roughly or gives none: each point of a
// transverse stiffener on that flange (the table knows no stiffener) and
// each point between two places of the table, with its |σ_ux| and |σ_uy|
// and the place or the two places they come from.
void Write_Flange_Places(std::FILE* list, const Fatigue_Work_Record& w) {
  bool first_row = true;
  for (int i = 0; i < w.point_count; ++i) {
    const Fatigue_Work_Point& p = w.points[i];
    const int places = p.flange_places;
    const bool between = places != 0 && (places & (places - 1)) != 0;
    if (p.kind < 0 || places == 0 || !(between || p.kind == NOTCH_TRANSVERSE_STIFFENER)) continue;
    // Two lines, each within the sheet's width (one ran off it mid-word).
    if (first_row)
      Write_List_Text(list,
                      "%s╠╬\\ux╬r, ╠╬\\uy╬r aus EN 1993-6, Tab. 5.2, Stellen (0) am Steg, (1) unter dem Rad, (2) am "
                      "Flanschrand;\n%san den Quersteifen gelten sie nur näherungsweise, zwischen zwei Stellen sind "
                      "|╠╬\\ux╬r| und |╠╬\\uy╬r| linear interpoliert:\n"_cp,
                      List_Line_Prefix, List_Line_Prefix);
    Write_Point_Start(list, first_row, i, p, true);
    first_row = false;
    Write_List_Text(list, "╬t|╠╬\\ux╬r| = %.1lf N/mm², |╠╬\\uy╬r| = %.1lf N/mm²"_cp,
                    std::fabs(Local(w, LOCAL_LONGITUDINAL, i)), std::fabs(Local(w, LOCAL_TRANSVERSE, i)));
    if (between) {
      const int low = places & -places;
      Write_List_Text(list, " (zwischen Stelle (%d) und (%d))\n", Flange_Place_Number(low),
                      Flange_Place_Number(places & ~low));
    } else {
      Write_List_Text(list, " (Stelle (%d))\n", Flange_Place_Number(places));
    }
  }
}

// The decimals of the net section's line: the hole's width w with those
// that echo it as the bolt's record holds it (an oversized hole of 2.04 mm
// gives 18.04 mm, never 18.0 mm), the areas with one; and, where the line's
// arithmetic would not read true in those, the fewest more that make it
// so: the removed area 2·t_fo·w formed of the width as written reads as
// the removed area written, and the gross area less the removed one as the
// net area written (both as the list writes numbers).
struct Net_Section_Decimals {
  int width;
  int area;
};

Net_Section_Decimals Net_Section_Line_Decimals(double gross, double net, double width) {
  constexpr int AREA_DECIMALS = 1;
  constexpr int MOST_DECIMALS = 9;
  const auto written = [](double x, int d) { return Formatted_List_Text("%.*f", d, x); };
  const auto shown = [&written](double x, int d) { return std::strtod(written(x, d).c_str(), nullptr); };
  const double removed = gross - net;
  const int echo = Decimals_Echoing_Value(width, 1);
  for (int area = AREA_DECIMALS; area <= MOST_DECIMALS; ++area) {
    const std::string removed_text = written(removed, area);
    if (written(shown(gross, area) - shown(removed, area), area) != written(net, area)) continue;
    for (int d = echo; d <= MOST_DECIMALS; ++d)
      if (written(removed * shown(width, d) / width, area) == removed_text) return {d, area};
  }
  return {echo, AREA_DECIMALS};
}

// The top flange's net section at the rail's bolt or clamp holes, once
// above the points that take it: the hole as stored with the width it
// takes out of the flange (Rail_Bolt_Hole_Width), and the factor on σ,
// each number with the digits that make the line's arithmetic read true
// (Net_Section_Line_Decimals).
void Write_Net_Section(std::FILE* list, const Fatigue_Work_Record& w) {
  const bool holes = std::any_of(std::begin(w.points), std::begin(w.points) + w.point_count,
                                 [](const Fatigue_Work_Point& p) {
                                   return p.kind >= 0 && p.failure == NOTCH_FAILURE_NONE && Has_Range(p) &&
                                          Takes_Net_Section(p);
                                 });
  if (!holes || !(w.net_flange_area > PRESENT)) return;
  const char* dot = Multiplication_Dot;
  const Fastener_Record& bolt = w.crane_rail.fastener;
  const double gross = w.gross_flange_area, net = w.net_flange_area;
  const Net_Section_Decimals d = Net_Section_Line_Decimals(gross, net, Rail_Bolt_Hole_Width(bolt));
  Write_List_Text(list,
                  "%sSchraubenlöcher im Obergurt: %s,  A╬\\net╬r = b╬\\fo╬r%st╬\\fo╬r - 2%st╬\\fo╬r%s%s = %.*lf - "
                  "%.*lf = %.*lf mm²  →  ╠' = ╠%s%.*lf/%.*lf\n"_cp,
                  List_Line_Prefix, Rail_Bolt_Hole_Width_Text(bolt, d.width).c_str(), dot, dot, dot,
                  Rail_Bolt_Hole_Width_Symbol(bolt), d.area, gross, d.area, gross - net, d.area, net, dot, d.area,
                  gross, d.area, net);
}

void Write_Stress_Ranges(const Chapter_Context& r, const Columns& columns) {
  std::FILE* list = r.list;
  const Fatigue_Work_Record& w = r.w;
  Set_Tabs(RANGE_TABS);
  Write_Title(list, r.depth, r.intermediate ? "elastische Spannungen / " : "", "Spannungsschwingbreiten");
  if (w.wheel_on_bottom_flange) {
    Write_List_Text(list,
                    "%s╬Sú╠╬\\x,Ed╬r╬S = ú╠╬\\x╬r╬S + ╠╬\\ux╬r╬S,  úÍ╬\\Ed╬r╬S = úÍ,  ú╠╬\\y,Ed╬r╬S = |╠╬\\uy╬r|\n"_cp,
                    List_Line_Prefix);
    Write_Flange_Places(list, w);
  } else {
    Write_List_Text(list, "%s╬Sú╠╬\\x,Ed╬r╬S = ╠╬\\x,max╬r╬S-╠╬\\x,min╬r╬S,  Í╬\\Ed╬r╬S = Í╬\\xz,max╬r╬S-Í╬\\xz,min╬r╬S"_cp,
                    List_Line_Prefix);
    if (w.wheel_load > PRESENT) Write_List_Text(list, " + 2%s╬SÍ╬\\o╬r╬S"_cp, Multiplication_Dot);
    // The vertical range's formula differs from point to point: each
    // point's line shows its own.
    if (columns.z) Write_List_Text(list, ",  ú╠╬\\z,Ed╬r╬S: je Punkt"_cp);
    Write_List_Text(list, "\n");
  }
  Write_Net_Section(list, w);
  Write_Principal_Formula(list, w);
  const bool unloaded = w.combinations.size() == 1 && !(w.wheel_load > PRESENT);
  bool first_row = true;
  for (int i = 0; i < w.point_count; ++i) {
    const Fatigue_Work_Point& p = w.points[i];
    if (p.kind < 0 || !(Has_Range(p) || unloaded)) continue;
    Write_Point_Start(list, first_row, i, p, true);
    first_row = false;
    if (unloaded) {
      Write_List_Text(list, " ╬tkeine Belastung vorhanden\n"_cp);
      continue;
    }
    if (r.intermediate)
      Write_Combination_Stresses(r, columns, i, p);
    else
      Write_List_Text(list, "╬t"_cp);
    bool first = true;
    const bool normal = Shows_Normal_Range(columns, p);
    Write_Row_Value(list, &first, normal, p.range_sigma_x, Normal_Range_Format(p, ",Ed").c_str());
    if (normal && Is_Principal_Stress_Point(p) && p.range_sigma_x > PRESENT) Write_Principal_Pair(list, w, i);
    Write_Row_Value(list, &first, columns.tau && p.delta_tau_C > PRESENT, p.range_tau, "úÍ╬\\Ed╬r = %.1lf N/mm²"_cp);
    if (Weld_Local_Shear_Shown(w, i) && columns.tau && p.delta_tau_C > PRESENT)
      Write_List_Text(list, "  (2%sÍ╬\\o╬r an der Schweißnaht = %.1lf N/mm²)"_cp, Multiplication_Dot,
                      2.0 * Local(w, LOCAL_SHEAR, i));
    const std::string vertical = "ú╠╬\\z,Ed╬r = "_cp + Vertical_Range_Formula(w, p) + " = %.1lf N/mm²"_cp;
    Write_Row_Value(list, &first, columns.z && p.delta_sigma_z_C > PRESENT, p.range_sigma_z, vertical.c_str());
    // The one weld of a staggered section takes the whole wheel while the
    // rail foot bearing on the flange takes the moment.
    if (p.local_formula == NOTCH_LOCAL_RAIL_WELD_ALONE)
      Write_List_Text(list, "  (Annahme Schienenfuß auf dem Flansch: %s)"_cp,
                      Rail_Foot_Contact_Text(Rail_Foot_Contact_Of_Wheel(w)).c_str());
    Write_List_Text(list, "\n");
  }
  Add_Paragraph_Space(PARAGRAPH_SPACE_CM);
}

void Write_Fatigue_Ranges(const Chapter_Context& r, const Columns& columns) {
  std::FILE* list = r.list;
  const Fatigue_Work_Record& w = r.w;
  const char* dot = Multiplication_Dot;
  Set_Tabs(RANGE_TABS);
  Write_Title(list, r.depth, "", "Spannungsschwingbreiten infolge Ermüdung"_cp);
  if (r.intermediate) {
    Write_List_Text(list, "%s╬Sú╠╬\\x,f╬r╬S = ú╠╬\\x,Ed╬r╬S%s╬Sλ╬\\σ╬r╬S,  úÍ╬\\f╬r╬S = úÍ╬\\Ed╬r╬S%s╬Sλ╬\\τ╬r╬S"_cp,
                    List_Line_Prefix, dot, dot);
    if (w.wheel_on_bottom_flange)
      Write_List_Text(list, ",  ú╠╬\\y,f╬r╬S = ú╠╬\\y,Ed╬r%s╬Sλ╬\\σ╬r╬S"_cp, dot);
    else if (columns.z)
      Write_List_Text(list, ",  ú╠╬\\z,f╬r╬S = ú╠╬\\z,Ed╬r%s╬Sλ╬\\σ╬r╬S"_cp, dot);
    Write_List_Text(list, "\n");
  }
  bool first_row = true;
  for (int i = 0; i < w.point_count; ++i) {
    const Fatigue_Work_Point& p = w.points[i];
    if (p.kind < 0 || !Has_Range(p)) continue;
    Write_Point_Start(list, first_row, i, p, true);
    first_row = false;
    Write_List_Text(list, "╬t"_cp);
    bool first = true;
    const bool x = Shows_Normal_Range(columns, p);
    const bool tau = columns.tau && p.delta_tau_C > PRESENT;
    const bool z = columns.z && p.delta_sigma_z_C > PRESENT;
    Write_Row_Value(list, &first, x, p.lambda_range_sigma_x, Normal_Range_Format(p, ",f").c_str());
    Write_Row_Value(list, &first, tau, p.lambda_range_tau, "úÍ╬\\f╬r = %.1lf N/mm²"_cp);
    Write_Row_Value(list, &first, z, p.lambda_range_sigma_z, "ú╠╬\\z,f╬r = %.1lf N/mm²"_cp);
    // Which components took the next class's factors (λ·Δσ_z only under
    // the wheel).
    if (r.intermediate) {
      const bool next_tau = tau && p.lambda_range_tau > PRESENT && Shear_Takes_Next_Class(w, i);
      const bool next_z = z && p.lambda_range_sigma_z > PRESENT;
      if (next_tau || next_z)
        Write_List_Text(list, "╬t(λ╬\\%s%s%s+╬r)"_cp, next_tau ? "Í"_cp : "", next_tau && next_z ? "," : "",
                        next_z ? "╠z"_cp : "");
    }
    Write_List_Text(list, "\n");
  }
  Add_Paragraph_Space(PARAGRAPH_SPACE_CM);
}

void Write_Permissible_Ranges(const Chapter_Context& r, const Columns& columns) {
  std::FILE* list = r.list;
  const Fatigue_Work_Record& w = r.w;
  Set_Tabs(RESISTANCE_TABS);
  Write_Title(list, r.depth, "", "zul. Kerbspannungen");
  if (r.intermediate) {
    Write_List_Text(list, "%s╬Sú╠╬\\x,Rd,f╬r╬S = ú╠╬\\x,Rd╬r╬S/γ╬\\Mf╬r╬S,  úÍ╬\\Rd,f╬r╬S = úÍ╬\\Rd╬r╬S/γ╬\\Mf╬r╬S╬S"_cp,
                    List_Line_Prefix);
    if (columns.z) Write_List_Text(list, ",  ú╠╬\\z,Rd,f╬r╬S = ú╠╬\\z,Rd╬r╬S/γ╬\\Mf╬r╬S"_cp);
    Write_List_Text(list, "\n");
  }
  bool first_row = true;
  for (int i = 0; i < w.point_count; ++i) {
    const Fatigue_Work_Point& p = w.points[i];
    if (p.kind < 0) continue;
    Write_Point_Start(list, first_row, i, p, true);
    first_row = false;
    const auto value = [&](double category, const char* format) {
      Write_List_Text(list, "╬t"_cp);
      if (category > PRESENT) Write_List_Text(list, format, category / w.gamma_Mf);
    };
    value(p.delta_sigma_x_C, Normal_Range_Format(p, ",Rd,f").c_str());
    value(p.delta_tau_C, "úÍ╬\\Rd,f╬r = %.1lf N/mm²"_cp);
    value(p.delta_sigma_z_C, "ú╠╬\\z,Rd,f╬r = %.1lf N/mm²"_cp);
    Write_List_Text(list, "\n");
  }
  Add_Paragraph_Space(PARAGRAPH_SPACE_CM);
}

void Write_Verification(const Chapter_Context& r) {
  std::FILE* list = r.list;
  const Fatigue_Work_Record& w = r.w;
  Set_Tabs(VERIFICATION_TABS);
  if (r.depth <= 0) {
    Write_List_Text(list, "%sNachweis der Kerbspannungen:\n", List_Line_Prefix);
  } else {
    Write_Title(list, r.depth, "", "Nachweis der Kerbspannungen");
  }
  if (r.depth <= 0) {
    for (int i = 0; i < w.point_count; ++i) {
      const Fatigue_Work_Point& p = w.points[i];
      if (p.kind >= 0 && p.failure != NOTCH_FAILURE_NONE) Write_Failed_Point(list, w, i, p);
    }
    // Each component's governing point, then the interaction's.
    const std::pair<int, Component> governing[] = {{GOVERNING_X, Component::X},
                                                   {GOVERNING_PRINCIPAL, Component::X},
                                                   {GOVERNING_TAU, Component::TAU},
                                                   {GOVERNING_Z, Component::Z}};
    for (const auto& [slot, component] : governing) {
      const int i = w.governing[slot];
      if (i < 0) continue;
      Write_Point_Start(list, true, i, w.points[i], false);
      Write_List_Text(list, "╬t"_cp);
      Write_Component(list, w, w.points[i], component);
    }
    const int i = w.governing[GOVERNING_INTERACTION];
    if (i >= 0 && w.points[i].U_i > INTERACTION_PRESENT) {
      Write_Point_Start(list, true, i, w.points[i], false);
      Write_List_Text(list, "╬tInteraktion U╬\\i╬r %s"_cp, Format_List_Utilisation_Relation(w.points[i].U_i).c_str());
      Write_Interaction(list, w.points[i].U_i);
    }
    Add_Paragraph_Space(PARAGRAPH_SPACE_CM);
    return;
  }
  bool first_row = true;
  for (int i = 0; i < w.point_count; ++i) {
    const Fatigue_Work_Point& p = w.points[i];
    if (p.kind < 0) continue;
    if (p.failure != NOTCH_FAILURE_NONE) {
      Write_Failed_Point(list, w, i, p);
      continue;
    }
    // A point whose check was carried out has its lines, "< 0.001" for a
    // U below the list's three decimals; one not verified has none.
    if (p.verified_components == 0) continue;
    Write_Point_Start(list, first_row, i, p, false);
    first_row = false;
    Write_List_Text(list, "╬t"_cp);
    bool first_line = true;
    for (Component c : {Component::X, Component::TAU, Component::Z}) {
      if (!Component_Verified(p, c)) continue;
      if (!first_line) Write_List_Text(list, "%s╬t╬t╬t"_cp, List_Line_Prefix);
      Write_Component(list, w, p, c);
      first_line = false;
    }
    if (p.U_i > INTERACTION_PRESENT) {
      Write_List_Text(list, "%s╬t╬t╬tInteraktion U╬\\i╬r = "_cp, List_Line_Prefix);
      if (Utilisation_Computed(p.U_x)) Write_List_Text(list, "U╬\\ú╠x╬r╬/3╬r"_cp);
      if (Utilisation_Computed(p.U_z)) Write_List_Text(list, "+U╬\\ú╠z╬r╬/3╬r"_cp);
      Write_List_Text(list, "+U╬\\úÍ╬r╬/5╬r %s"_cp, Format_List_Utilisation_Relation(p.U_i).c_str());
      Write_Interaction(list, p.U_i);
    }
  }
  Add_Paragraph_Space(PARAGRAPH_SPACE_CM);
}

// The red line of a verification that could not be carried out, its
// reason kept as the run's failure.
int Stress_Error(Fatigue_Work_Record& w, std::FILE* list, const char* reason) {
  if (list) Write_List_Text(list, "%s%s %s\n", List_Line_Prefix, reason, Get_Red_Alarm_Marker());
  w.failure = reason;
  return 1;
}


}  // namespace

int Calc_Notch_Detail_Stresses(Fatigue_Work_Record* work, const Cross_Section& section, double sigma_T) {
  if (!work) return 0;
  Fatigue_Work_Record& w = *work;
  const Cross_Section& g = section;
  const double s_s = w.effective_length;
  const double s_w = s_s + 2.0 * g.t_fo + (g.rolled == 1 ? 2.0 * g.r : 0.0);
  const double F = w.wheel_load;
  const Fastener_Record& bolt = w.crane_rail.fastener;
  // The bolt holes take their width across the girder out of the flange,
  // the hole as stored (a slot along the lateral force its length).
  const double flange = g.b_fo * g.t_fo;
  const double net_flange = flange - 2.0 * g.t_fo * Rail_Bolt_Hole_Width(bolt);
  w.gross_flange_area = flange;
  w.net_flange_area = net_flange;
  int failed = 0;
  for (int i = 0; i < w.point_count; ++i) {
    Fatigue_Work_Point& p = w.points[i];
    if (p.kind < 0) continue;
    for (int slot : {LOCAL_VERTICAL, LOCAL_SHEAR, LOCAL_LONGITUDINAL, LOCAL_TRANSVERSE}) Local(w, slot, i) = 0.0;
    p.local_formula = NOTCH_LOCAL_NONE;
    p.flange_places = 0;

    // Stresses at the detail.
    const bool weld = (p.flags & NOTCH_WELD) && p.kind <= NOTCH_LONGITUDINAL_STIFFENER;
    const bool holes = Takes_Net_Section(p);
    if (holes && !(net_flange > PRESENT)) {
      Fail_Point(p, NOTCH_FAILURE_NET_SECTION);
      ++failed;
      continue;
    }
    // The shear flow of the junction over the two throats of its fillet
    // welds, as entered (EN 1993-1-9 Table 8.5 detail 8: Δτ from the weld
    // throat area): τ_w = τ·t_w/(2·a), where τ is the web's at the junction.
    const double throat = weld ? Junction_Throat(g, p) : 0.0;
    if (weld && !(throat > PRESENT)) {
      Fail_Point(p, NOTCH_FAILURE_WELD_THROAT);
      ++failed;
      continue;
    }
    const double throat_share = weld ? g.t_w / (2.0 * throat) : 1.0;
    for (Fatigue_Combination& c : w.combinations) {
      if (weld) {
        c.sigma[i] *= 0.5;
        c.tau[i] *= throat_share;
      } else if (holes) {
        c.sigma[i] *= flange / net_flange;
      }
    }

    // The wheel's local shear in the throats of the junction it stands on.
    if (weld && Weld_At_Loaded_Junction(w, g, p)) {
      failed += Take_Weld_Local_Shear(w, i, throat, s_w);
      continue;
    }

    // The local bending of a bottom flange that the wheel hangs on, at
    // every point of that flange by its place.
    if (Wheel_Below(w)) {
      if (w.wheel_load > PRESENT && (p.flags & NOTCH_BOTTOM_FLANGE) && p.kind != NOTCH_LONGITUDINAL_STIFFENER) {
        const Flange_Local_Stresses local = Bottom_Flange_Local_Stresses_At(w, p.y);
        Local(w, LOCAL_LONGITUDINAL, i) = local.longitudinal;
        Local(w, LOCAL_TRANSVERSE, i) = local.transverse;
        p.flange_places = local.places;
      }
      continue;
    }

    // Local stresses of the wheel.
    if (!(p.flags & NOTCH_WHEEL_STRESSES)) continue;
    if (Wheel_On_Top(w)) {
      double sigma_oz = 0.0;
      const bool web = (p.flags & NOTCH_LONGITUDINAL_CATEGORY) != 0;
      const bool rail_weld = !web && (p.flags & NOTCH_WELD);
      if (web) {
        if (!(g.t_w * s_w > PRESENT)) {
          Fail_Point(p, NOTCH_FAILURE_LOAD_AREA);
          ++failed;
          continue;
        }
        sigma_oz = -F / (g.t_w * s_w);
      } else if (rail_weld) {
        // The rail weld: the more loaded weld of the pair under the wheel
        // off-centre and the lateral force's moment, or the one weld of a
        // staggered section under the whole wheel, over its throat on the
        // length it carries over; sections too short carry nothing.
        const Crane_Rail_Record& rail = w.crane_rail;
        if (!Rail_Weld_Sections_Effective(rail)) {
          Fail_Point(p, NOTCH_FAILURE_WELD_SECTION);
          ++failed;
          continue;
        }
        const double area = rail.a_w * Rail_Weld_Length(rail, s_s);
        if (!(area > PRESENT)) {
          Fail_Point(p, NOTCH_FAILURE_LOAD_AREA);
          ++failed;
          continue;
        }
        if (rail.means == RAIL_STAGGERED_WELDS && !Rail_Foot_Contact_Of_Wheel(w).held) {
          Fail_Point(p, NOTCH_FAILURE_RAIL_FOOT);
          ++failed;
          continue;
        }
        sigma_oz = -Rail_Weld_Vertical_Force(rail, F, w.wheel_eccentricity, w.lateral_load) / area;
        p.local_formula = rail.means == RAIL_STAGGERED_WELDS ? NOTCH_LOCAL_RAIL_WELD_ALONE : NOTCH_LOCAL_RAIL_WELD;
      }
      const double tau_o = LOCAL_SHEAR_RATIO * std::fabs(sigma_oz);
      // The web junction of a welded girder with fillet-welded top flange is
      // detail 8.10(4) of EN 1993-1-9 Table 8.10: its vertical stress range
      // is the one in the weld throats, -F/(2 a_o s_w); the web's own stress
      // stands where the two throats are thicker than the web.  The local
      // shear keeps the web's stress (8.1(6) of the web).
      if (web && p.kind == NOTCH_GIRDER && g.rolled != 1 &&
          !g.through_welded_top && 2.0 * g.a_o < g.t_w) {
        if (!(2.0 * g.a_o * s_w > PRESENT)) {
          Fail_Point(p, NOTCH_FAILURE_LOAD_AREA);
          ++failed;
          continue;
        }
        sigma_oz = -F / (2.0 * g.a_o * s_w);
      }
      // The wheel may run off-centre to either side of the web (EN 1991-3
      // 2.5.2.1): on each face of the web the bending stress adds to the
      // vertical stress with its unfavourable sign, whatever the sign of
      // e_y.  The web's centre line has none, nor the rail welds, which take
      // the eccentricity in their own forces.
      if (web) p.local_formula = NOTCH_LOCAL_WEB;
      if (!rail_weld && std::fabs(sigma_T) > PRESENT && std::fabs(p.y) > SIDE_TOLERANCE) {
        sigma_oz += sigma_oz > 0.0 ? std::fabs(sigma_T) : -std::fabs(sigma_T);
        p.local_formula = NOTCH_LOCAL_WEB_BENDING;
      }
      Local(w, LOCAL_VERTICAL, i) = sigma_oz;
      Local(w, LOCAL_SHEAR, i) = tau_o;
    }
  }
  return failed;
}

int Evaluate_Notch_Points(Fatigue_Work_Record* work, double f_y, std::FILE* list, int depth) {
  if (!work) return 1;
  Fatigue_Work_Record& w = *work;
  const bool show_passing = list && depth >= 2;
  if (show_passing && (w.mean_stress_effect || w.check_stress_ranges)) {
    Write_List_Text(list, "%s", List_Line_Prefix);
    if (w.mean_stress_effect) Write_List_Text(list, "Mittelspannungseinfluss");
    if (w.mean_stress_effect && w.check_stress_ranges) Write_List_Text(list, " / ");
    if (w.check_stress_ranges) Write_List_Text(list, "Kontrolle der Spannungsschwingbreiten");
    Write_List_Text(list, ":\n");
  }
  if (list) Set_Tabs(CHECK_TABS);
  const double gamma = w.gamma_Mf;
  const double sigma_limit = RANGE_LIMIT_SIGMA * f_y;
  const double tau_limit = RANGE_LIMIT_TAU * f_y;
  bool range_failed = false;

  for (int i = 0; i < w.point_count; ++i) {
    Fatigue_Work_Point& p = w.points[i];
    p.range_exceeded = 0;
    if (p.kind < 0) continue;
    Check_Lines lines(list, i, p);

    // 1. Extremes over the combinations.
    double s_min = 0.0, s_max = 0.0, t_min = 0.0, t_max = 0.0;
    for (std::size_t k = 0; k < w.combinations.size(); ++k) {
      const double s = w.combinations[k].sigma[i];
      const double t = w.combinations[k].tau[i];
      s_min = k == 0 ? s : std::min(s_min, s);
      s_max = k == 0 ? s : std::max(s_max, s);
      t_min = k == 0 ? t : std::min(t_min, t);
      t_max = k == 0 ? t : std::max(t_max, t);
    }

    // 2. Mean stress of an unwelded detail.
    if (w.mean_stress_effect) {
      if (p.flags & NOTCH_UNWELDED) {
        if (show_passing) {
          lines.Next_Line();
          const Relation_Line low = Format_Relation(s_min, Relation_Le(s_min, 0.0), 0.0, 1, 0);
          const Relation_Line high = Format_Relation(s_max, Relation_Le(s_max, 0.0), 0.0, 1, 0);
          Write_List_Text(list, " ╬tmin ╠╬\\x,Ed╬r = %s N/mm² %s 0, max ╠╬\\x,Ed╬r = %s N/mm² %s 0%s\n"_cp,
                          low.value.c_str(), low.sign, high.value.c_str(), high.sign,
                          s_min < -PRESENT ? "  ê  ok"_cp : "  ê  kein Einfluss"_cp);
        }
        if (s_min < 0.0) s_min *= MEAN_STRESS_FACTOR;
        if (s_max < 0.0) s_max *= MEAN_STRESS_FACTOR;
      } else if (show_passing) {
        lines.Next_Line();
        Write_List_Text(list, "╬tnicht relevant\n"_cp);
      }
    }

    // 3. Ranges; at the web ends of a transverse stiffener the normal
    // stress's range is that of the principal stress.
    p.range_sigma_x = s_max - s_min;
    p.range_tau = t_max - t_min;
    if (Is_Principal_Stress_Point(p)) p.range_sigma_x = Web_Principal_Stress_Range(w, i).range;

    // 4. The wheel's local stresses.
    p.range_sigma_x += std::fabs(Local(w, LOCAL_LONGITUDINAL, i));
    p.range_sigma_z = std::fabs(Local(w, LOCAL_VERTICAL, i));
    p.range_sigma_y = std::fabs(Local(w, LOCAL_TRANSVERSE, i));
    p.range_tau += 2.0 * std::fabs(Local(w, LOCAL_SHEAR, i));

    // 5. Range limits (EN 1993-1-9 8(1)) on every range the point verifies
    // as it is verified, the wheel's local stresses included: the normal
    // stress's (Δσ_x + |σ_ux|, the principal stress's at a stiffener's web
    // end), the shear's (Δτ + 2·|τ_o|) and the wheel's vertical one, each
    // with its category; and the transverse range of a bottom flange under
    // the wheel, which has no category (its fatigue is not verified here)
    // but is held to the limit of every nominal stress range.
    const bool under_wheel = (p.flags & NOTCH_WHEEL_STRESSES) != 0;
    if (w.check_stress_ranges) {
      if (p.delta_sigma_x_C > PRESENT &&
          Check_Normal_Range(list, lines, show_passing, Normal_Stress_Subscript(p), p.range_sigma_x, sigma_limit))
        p.range_exceeded = 1;
      if (p.delta_tau_C > PRESENT &&
          Check_Range(list, lines, show_passing, "úÍ╬\\Ed╬r"_cp, "/3╬/0.5╬r"_cp, p.range_tau, tau_limit))
        p.range_exceeded = 1;
      if (under_wheel && p.delta_sigma_z_C > PRESENT && p.range_sigma_z > PRESENT &&
          Check_Normal_Range(list, lines, show_passing, "z", p.range_sigma_z, sigma_limit))
        p.range_exceeded = 1;
      if (p.range_sigma_y > PRESENT && Check_Normal_Range(list, lines, show_passing, "y", p.range_sigma_y, sigma_limit))
        p.range_exceeded = 1;
    }
    range_failed = range_failed || p.range_exceeded;

    // 6. Utilisations; the wheel's stresses with the next class's factors.
    const double lambda_x = w.lambda_sigma;
    const double lambda_z = w.lambda_sigma_next;
    const double lambda_tau = Shear_Takes_Next_Class(w, i) ? w.lambda_tau_next : w.lambda_tau;
    p.lambda_range_sigma_x = lambda_x * p.range_sigma_x;
    p.lambda_range_sigma_z = under_wheel ? lambda_z * p.range_sigma_z : 0.0;
    p.lambda_range_sigma_y = 0.0;
    p.lambda_range_tau = lambda_tau * p.range_tau;
    p.U_y = 0.0;
    if (p.failure != NOTCH_FAILURE_NONE) {
      Fail_Point(p, p.failure);
    } else {
      bool factor_missing = false;
      // U = γ_Mf·λ·range/category; 0 without the category.
      const auto utilisation = [&](double range, double category, double lambda) {
        if (!(category > PRESENT)) return 0.0;
        if (range > PRESENT && !(gamma > SMALLEST_FACTOR_COUNTED && lambda > SMALLEST_FACTOR_COUNTED))
          factor_missing = true;
        return Round_Utilisation(gamma * lambda * range / category);
      };
      p.U_x = utilisation(p.range_sigma_x, p.delta_sigma_x_C, lambda_x);
      p.U_z = under_wheel && p.range_sigma_z > PRESENT ? utilisation(p.range_sigma_z, p.delta_sigma_z_C, lambda_z)
                                                       : 0.0;
      p.U_tau = utilisation(p.range_tau, p.delta_tau_C, lambda_tau);
      p.U_i = 0.0;
      // The components computed: a category and a stress range that
      // counts (a U above 0.001 however it came), U_z only under the wheel.
      const auto verified = [](double range, double category, double U) {
        return category > PRESENT && (range > PRESENT || Utilisation_Computed(U));
      };
      p.verified_components =
          (verified(p.range_sigma_x, p.delta_sigma_x_C, p.U_x) ? NOTCH_COMPONENT_SIGMA_X : 0) |
          (under_wheel && p.range_sigma_z > PRESENT && verified(p.range_sigma_z, p.delta_sigma_z_C, p.U_z)
               ? NOTCH_COMPONENT_SIGMA_Z
               : 0) |
          (verified(p.range_tau, p.delta_tau_C, p.U_tau) ? NOTCH_COMPONENT_TAU : 0);
      // The interaction, not at weld and bolt points nor at the web ends of
      // a transverse stiffener, whose principal stress holds the shear
      // already.
      if (factor_missing) {
        Fail_Point(p, NOTCH_FAILURE_FACTORS);
      } else if (!(p.flags & WELD_OR_BOLT) && !Is_Principal_Stress_Point(p) && Utilisation_Computed(p.U_x) &&
                 Utilisation_Computed(p.U_tau) && p.range_tau > PRESENT + 0.15 * p.range_sigma_x) {
        double U_i = p.U_x * p.U_x * p.U_x + std::pow(p.U_tau, 5.0);
        if (Utilisation_Computed(p.U_z)) U_i += p.U_z * p.U_z * p.U_z;
        p.U_i = Round_Utilisation(U_i);
      }
    }

    // 7. Governing points (the first of the largest U of each component
    // that the verification computed, however small; a failed point is
    // listed on its own) and the largest utilisation, a failure staying.
    for (int slot = 0; slot < GOVERNING_SLOTS; ++slot) {
      if (!Slot_Verified(p, slot)) continue;
      const int best = w.governing[slot];
      double largest = best < 0 ? 0.0 : Slot_U(w.points[best], slot);
      if (Raise_Utilisation_Maximum(largest, Slot_U(p, slot)) || best < 0) w.governing[slot] = i;
    }
    for (double u : {p.U_x, p.U_z, p.U_y, p.U_tau, p.U_i}) Raise_Utilisation_Maximum(w.max_component_utilisation, u);
  }

  if (range_failed) {
    if (list) Write_Failure_Line(list, RANGE_FAILURE);
    w.failure = RANGE_FAILURE;
    w.max_component_utilisation = UTILISATION_FAILED;
    return 1;
  }
  return 0;
}

int Verify_Notch_Points(Fatigue_Work_Record* work, std::FILE* list, int depth, int intermediate) {
  if (!work) return 1;
  Fatigue_Work_Record& w = *work;
  std::fill(std::begin(w.governing), std::end(w.governing), -1);
  w.max_component_utilisation = 0.0;
  w.failure = nullptr;
  // A point whose own categories leave out a component the built-in table
  // gives one is not verified (its U -1): an own category of 0 means "not
  // relevant" only where the table gives none.
  for (int i = 0; i < w.point_count; ++i) {
    Fatigue_Work_Point& p = w.points[i];
    p.failure = NOTCH_FAILURE_NONE;
    p.verified_components = 0;
    p.missing_categories = p.kind < 0 ? 0 : Missing_Categories(p);
    if (p.missing_categories) p.failure = NOTCH_FAILURE_CATEGORY;
  }
  if (!Is_I_Like(w.girder.kind)) return 0;

  // 2. The girder, validated, and its values with the web stiffeners.  The
  // flange welds' points take the throats as entered, as their positions do
  // (a throat below 3 mm is noted by the input check); the section values
  // take 3 mm.
  Run_Context r{w, Cross_Section{}, list, depth, intermediate};
  Copy_Cross_Section(&w.girder, &r.section);
  double y_s_girder = 0.0, z_s_girder = 0.0;
  int values_failed = 0;
  Check_Entered_Cross_Section(&r.section, {}, [&](Cross_Section& raised) {
    y_s_girder = raised.y_s;
    z_s_girder = raised.z_s;
    values_failed = Calc_Fatigue_Section_Values(&w, &raised, depth);
  });
  const double f_y = r.section.material.f_y;
  if (values_failed != 0) return Stress_Error(w, list, SECTION_VALUES_FAILURE);

  // 3. to 5. The wheel's local stresses, the moments of the stiffened
  // section and the stresses of every combination.
  if (Wheel_Stresses(r) != 0) return Stress_Error(w, list, STRESS_FAILURE);
  const std::vector<Saved_Moments> saved = Shift_Moments(r, y_s_girder, z_s_girder);
  const int stresses_failed = Calc_Notch_Point_Stresses(&w, &r.section);
  Restore_Moments(w, saved);
  if (stresses_failed != 0) return Stress_Error(w, list, STRESS_FAILURE);

  // 6. to 9.
  Calc_Notch_Detail_Stresses(&w, r.section, r.sigma_T);
  const int failed = Evaluate_Notch_Points(&w, f_y, list, depth);
  if (failed == 0) Print_Notch_Point_Verification(&w, list, depth, intermediate);
  // What the chapter leaves out, at every depth and also after a range
  // above its limit.
  Write_Transverse_Range_Note(w, list);
  Write_Bottom_Weld_Note(w, list);
  return failed;
}

void Print_Notch_Point_Verification(const Fatigue_Work_Record* work, std::FILE* list, int depth,
                                    int intermediate) {
  if (!work || !list) return;
  const Chapter_Context r{*work, list, depth, intermediate};
  const Columns columns = Find_Columns(r.w);
  if (r.depth >= 1) {
    if (columns.loaded) {
      Write_Stress_Ranges(r, columns);
      Write_Fatigue_Ranges(r, columns);
    }
    if (r.intermediate || r.depth >= 2) Write_Permissible_Ranges(r, columns);
  }
  Write_Verification(r);
}

const char* Notch_Failure_Reason(int failure) {
  switch (failure) {
    case NOTCH_FAILURE_NONE: return nullptr;
    case NOTCH_FAILURE_WELD_SECTION: return RAIL_WELD_SECTION_FAILURE;
    case NOTCH_FAILURE_RAIL_FOOT: return RAIL_FOOT_CONTACT_FAILURE;
    case NOTCH_FAILURE_NET_SECTION: return NET_SECTION_FAILURE;
    case NOTCH_FAILURE_LOAD_AREA: return LOAD_AREA_FAILURE;
    case NOTCH_FAILURE_CATEGORY: return CATEGORY_FAILURE;
    case NOTCH_FAILURE_WELD_THROAT: return WELD_THROAT_FAILURE;
    default: return FACTORS_FAILURE;
  }
}
