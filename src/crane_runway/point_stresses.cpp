/*
 * Decides how the shear stress at a girder point is taken, computes the stresses there, writes the
 * matching list lines and mirrors the girder top to bottom. Choose_Web_Shear is the single place
 * of the shear decision: the stress calculation and the list line both call it, so with equal
 * inputs the printed rule is the one applied. The stress calculation works on a local stiffened
 * section and leaves position and section unchanged. Flip_Girder_Section instead rewrites the
 * position in place, so section copies taken before it no longer match.
 */
#include "crane_runway/point_stresses.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "crane_runway/load_intro_units.h"
#include "cross_sections/cross_section_check.h"
#include "cross_sections/stress_point_stresses.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "platform/cp850_text.h"
#include "position/position_init.h"

using namespace load_intro;

namespace {

// Components that a combination line shows at most.
constexpr int LINE_COMPONENTS = 4;
// Below this (N, Nmm) V_y, M_z and M_x leave the web's shear to V_z alone.
constexpr double NO_MINOR_FORCE = 0.1;
// The mean shear stress needs a shear area above this (mm²).
constexpr double NO_SHEAR_AREA = 0.001;
// EN 1993-1-1 6.2.6(5): the web of an I or H section may take the mean
// shear stress V_z/(h_w t_w) when A_f/A_w is at least this.
constexpr double MEAN_WEB_SHEAR_FLANGE_RATIO = 0.6;

// One entry per printable force. The format consumes the separator first and the converted value
// second, so a new format must keep both placeholders in that order.
struct Component {
  const char* format;         // "%s" takes the separator
  double Load_Combination::*force;
  double to_list_unit;
};

// The order also sets priority: when more than four components count, the later ones are dropped
// from the line.
constexpr Component LINE_ORDER[] = {
    {"%sN╬\\Ed╬r = %.1lf kN"_cp, &Load_Combination::N, N_TO_KN},
    {"%sM╬\\y,Ed╬r = %.1lf kNm"_cp, &Load_Combination::M_y, NMM_TO_KNM},
    {"%sV╬\\z,Ed╬r = %.1lf kN"_cp, &Load_Combination::V_z, N_TO_KN},
    {"%sM╬\\z,Ed╬r = %.1lf kNm"_cp, &Load_Combination::M_z, NMM_TO_KNM},
    {"%sV╬\\y,Ed╬r = %.1lf kN"_cp, &Load_Combination::V_y, N_TO_KN},
    {"%sM╬\\x,Ed╬r = %.1lf kNm"_cp, &Load_Combination::M_x, NMM_TO_KNM},
};

// The web area A_w = h_w t_w and A_f/A_w with the smaller flange of an I
// section (EN 1993-1-1 6.2.6(5)).  false for another kind or a web of no
// area.
bool Rolled_Web_Flange_Ratio(const Cross_Section& s, double* A_w, double* ratio) {
  if (!Is_I_Like(s.kind)) return false;
  *A_w = (s.h - s.t_fo - s.t_fu) * s.t_w;
  // Written as a negated comparison so that a NaN area is rejected too. *A_w is already set here,
  // *ratio is not, so callers must go by the return value.
  if (!(*A_w > NO_SHEAR_AREA)) return false;
  *ratio = std::min(s.b_fo * s.t_fo, s.b_fu * s.t_fu) / *A_w;
  return true;
}

}  // namespace

void Print_Load_Combination_Line(std::FILE* list, int index, const Load_Combination* combination) {
  if (!list) return;
  Write_List_Text(list, "╬uLk %d╬r: "_cp, index + 1);
  if (!combination) return;
  int written = 0;
  for (const Component& c : LINE_ORDER) {
    const double value = combination->*c.force;
    // A negligible component is skipped without using up one of the four places or a separator.
    if (!Counts(value)) continue;
    if (written == LINE_COMPONENTS) {
      Write_List_Text(list, " ...");
      return;
    }
    Write_List_Text(list, c.format, written > 0 ? ", " : "", value * c.to_list_unit);
    ++written;
  }
}

Web_Shear_Choice Choose_Web_Shear(const Position_Record& position, const Cross_Section& section,
                                  const Load_Combination& combination) {
  Web_Shear_Choice choice;
  double rolled_area = 0.0;
  // The ratio is determined before the rule is chosen, so it can be listed even when stiffeners or
  // minor forces decide.
  if (section.rolled && Rolled_Web_Flange_Ratio(section, &rolled_area, &choice.flange_ratio))
    choice.ratio_given = true;
  // The first matching case gives the reason: with stiffeners and minor forces together only the
  // stiffeners are reported.
  if (position.longitudinal_stiffeners) {
    choice.reason = Web_Shear_Reason::stiffeners;
  } else if (std::fabs(combination.V_y) >= NO_MINOR_FORCE || std::fabs(combination.M_z) >= NO_MINOR_FORCE ||
             std::fabs(combination.M_x) >= NO_MINOR_FORCE) {
    choice.reason = Web_Shear_Reason::minor_forces;
  } else if (section.rolled && !(choice.ratio_given && choice.flange_ratio >= MEAN_WEB_SHEAR_FLANGE_RATIO)) {
    choice.reason = choice.ratio_given ? Web_Shear_Reason::small_flanges : Web_Shear_Reason::no_web_area;
  } else {
    // A rolled section arriving here has passed the ratio test, so its area is above the limit;
    // the check below can only turn away a welded section.
    const double area = section.rolled ? rolled_area : section.A_vz;
    if (area > NO_SHEAR_AREA) {
      choice.rule = Web_Shear_Rule::mean_over_web;
      choice.area = area;
    } else {
      choice.reason = Web_Shear_Reason::no_web_area;
    }
  }
  return choice;
}

void Write_Rolled_Web_Shear_Line(std::FILE* list, const Position_Record* position, const Cross_Section* section,
                                 const Load_Combination* combination) {
  if (!list || !position || !section || !combination || !section->rolled) return;
  const Web_Shear_Choice c = Choose_Web_Shear(*position, *section, *combination);
  const char* P = List_Line_Prefix;
  if (c.rule == Web_Shear_Rule::mean_over_web) {
    const Relation_Line r =
        Format_Relation(c.flange_ratio, List_Relation::greater_equal, MEAN_WEB_SHEAR_FLANGE_RATIO, 2, 1);
    Write_List_Text(list, "%sτ = V╬\\z╬r/(h╬\\w╬r%st╬\\w╬r) nach EN 1993-1-1 6.2.6(5), A╬\\f╬r/A╬\\w╬r = %s %s %s\n"_cp,
                    P, Multiplication_Dot, r.value.c_str(), r.sign, r.limit.c_str());
    return;
  }
  Write_List_Text(list, "%sτ = V%sS/(I%st) aus der Querschnittsanalyse"_cp, P, Multiplication_Dot, Multiplication_Dot);
  // The other reasons add no words here; small flanges show through the ratio that follows.
  switch (c.reason) {
    case Web_Shear_Reason::stiffeners: Write_List_Text(list, " mit Längssteifen"_cp); break;
    case Web_Shear_Reason::minor_forces: Write_List_Text(list, " unter V╬\\y,Ed╬r, M╬\\z,Ed╬r"_cp); break;
    default: break;
  }
  // The ratio can be 0.6 or more although the section analysis applies, because stiffeners or
  // minor forces ruled the mean out; hence the sign is chosen from the value.
  if (c.ratio_given) {
    const Relation_Line r = Format_Relation(
        c.flange_ratio, c.flange_ratio >= MEAN_WEB_SHEAR_FLANGE_RATIO ? List_Relation::greater_equal : List_Relation::less,
        MEAN_WEB_SHEAR_FLANGE_RATIO, 2, 1);
    Write_List_Text(list, ", A╬\\f╬r/A╬\\w╬r = %s %s %s"_cp, r.value.c_str(), r.sign, r.limit.c_str());
  }
  Write_List_Text(list, "\n");
}

int Calc_Section_Point_Stress(const Position_Record* position, const Cross_Section* section,
                              const Load_Combination* combination, Stress_Point_Request* request) {
  if (!position || !section || !combination || !request) return 1;
  Stiffened_Section stiffened;
  Build_Girder_Stiffened_Section(position, section, &stiffened);
  // Copied after the build, so the section analysed is the caller's, whatever the build step left
  // in that member.
  Copy_Cross_Section(section, &stiffened.section);
  stiffened.point_count = 1;
  // A reference into the stiffened section: both calls below work on this point, and the results
  // are read back through it.
  Stress_Point& point = stiffened.points[0];
  point.part = request->part;
  point.plate = request->location;
  point.y = request->y;
  point.z = request->z;
  // The pass without forces prepares the section and point and must succeed before forces are
  // applied. Both failure exits lie ahead of the first write to the request.
  if (Calc_Stress_Point_Stresses(&stiffened, nullptr, nullptr) != 0) return 1;

  const Load_Combination& c = *combination;
  const Section_Forces forces{.N = c.N, .M_y = c.M_y, .V_z = c.V_z, .M_z = c.M_z, .V_y = c.V_y, .M_x = c.M_x};
  if (Calc_Stress_Point_Stresses(&stiffened, &forces, nullptr) != 0) return 1;

  request->sigma = point.sigma;
  const Web_Shear_Choice shear = Choose_Web_Shear(*position, *section, *combination);
  if (shear.rule == Web_Shear_Rule::mean_over_web) {
    // The mean does not depend on the point's y and z; sigma still comes from the analysis.
    // Example: V_z = 196000 N on 1960 mm² gives tau = 100, and with sigma = 100 sigma_v = √(30000
    // + 10000) = 200 N/mm².
    request->tau = std::fabs(combination->V_z) / shear.area;
    request->sigma_v = std::sqrt(3.0 * request->tau * request->tau + point.sigma * point.sigma);
  } else {
    request->tau = point.tau;
    request->sigma_v = point.sigma_v;
  }
  return 0;
}

int Flip_Girder_Section(Position_Record* position) {
  if (!position) return 0;
  Position_Record& p = *position;
  Cross_Section& g = p.girder;
  // Every top and bottom pair has to change places before the section check below, which then sees
  // the complete turned girder.
  std::swap(g.t_fo, g.t_fu);
  std::swap(g.b_fo, g.b_fu);
  std::swap(g.b_uo, g.b_uu);
  std::swap(g.a_o, g.a_u);
  std::swap(g.through_welded_top, g.through_welded_bottom);
  // The turned girder is the girder entered: its throats stay as entered
  // for the run's checks, which raise one below 3 mm on their own copies.
  Check_Entered_Cross_Section(&g);

  Stiffener_Layout& web = p.layouts[LAYOUT_WEB];
  // The last stiffener becomes the first. Example: h = 1000, d_st0 = 200, three at 150 lie at 200,
  // 350 and 500; from the new top edge the first is at 1000 - 200 - 300 = 500.
  if (web.count > 0) web.d_st0 = g.h - web.d_st0 - (web.count - 1) * web.d_st;
  std::swap(p.layouts[LAYOUT_TOP_FLANGE], p.layouts[LAYOUT_BOTTOM_FLANGE]);

  // Only V_z and M_y are reversed; the remaining components keep their signs. An absent list is
  // accepted.
  const auto negate_vertical = [](Load_Combination* list, int count) {
    if (!list) return;
    for (int i = 0; i < count; ++i) {
      list[i].V_z = -list[i].V_z;
      list[i].M_y = -list[i].M_y;
    }
  };
  negate_vertical(p.first_list, p.first_count);
  negate_vertical(p.second_list, p.second_count);

  p.load_flange = p.load_flange == 0 ? 1 : 0;
  return p.load_flange;
}
