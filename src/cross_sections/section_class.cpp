#include "cross_sections/section_class.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "cross_sections/plate_classification.h"
#include "cross_sections/stress_ratios.h"
#include "materials/nad_set.h"
#include "output/geometry_rounding.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"

namespace {

// A length below this is missing (mm).
constexpr double MISSING = 0.001;
// A part whose |alpha| lies within this of PLATE_ALPHA_UNIFORM is uniformly compressed.
constexpr double UNIFORM_BAND = 0.01;

double Ratio(double c, double t) { return t > 0.0 ? c / t : 0.0; }

bool Uniform(double alpha) { return std::fabs(std::fabs(alpha) - PLATE_ALPHA_UNIFORM) < UNIFORM_BAND; }

// " > 3  <marker>\n" in red, the failing ending of the class lines.
void Write_Exceeded(std::FILE* list, int allowed, const char* ending, const char* marker) {
  Write_List_Text(list, " %s╬H>╬r%s "_cp, Get_Red_Colour_Escape(), Get_Colour_Reset_Escape());
  Write_List_Text(list, "%d", allowed);
  Write_List_Text(list, ending, marker);
}

}  // namespace

int Classify_Cross_Section(const Cross_Section& s, double N, double M_y, double M_z, int* class_top,
                           int* class_bottom, int* class_web) {
  int top = 0, bottom = 0, web = 0;
  const auto store = [&]() {
    if (class_top) *class_top = top;
    if (class_bottom) *class_bottom = bottom;
    if (class_web) *class_web = web;
    return std::max({top, bottom, web});
  };
  const bool no_compression = N <= 0.01 && std::fabs(M_y) <= 0.0001 && std::fabs(M_z) <= 0.0001;
  if (no_compression || s.source == SECTION_SOURCE_DESCRIPTOR || s.kind == PROFILE_TRAPEZOID) return store();
  if (s.kind <= PROFILE_NONE || s.kind >= PROFILE_KIND_COUNT) return -1;
  if (s.kind == PROFILE_ROUND_BAR) {
    web = 1;
    return store();
  }

  const Material_Record& m = s.material;
  const auto classify = [&](int type, double c_t, double alpha) {
    return Classify_Plate_CT(m, type, s.rolled, c_t, alpha, 0.0, 0.0, nullptr, 0);
  };
  if (s.kind == PROFILE_Z) {
    top = classify(PLATE_PART_OUTSTAND, Ratio(s.c_fo, s.t_fo), 1.0);
    web = classify(PLATE_PART_INTERNAL, Ratio(s.d_w, s.t_w), 1.0);
    return store();
  }

  double alpha_top = 0.0, alpha_bottom = 0.0, alpha_web = 0.0;
  Calc_Part_Stress_Ratios(s, N, M_y, M_z, &alpha_top, &alpha_bottom, &alpha_web);
  switch (s.kind) {
    case PROFILE_FLAT_BAR:
      web = classify(PLATE_PART_INTERNAL, Ratio(s.h, s.t_w), alpha_web);
      break;
    case PROFILE_CHS:
      web = classify(PLATE_PART_CHS, Ratio(s.h, s.t_w), alpha_web);
      break;
    case PROFILE_ANGLE: {
      top = classify(PLATE_PART_OUTSTAND, Ratio(s.c_fo, s.t_fo), alpha_top);
      web = classify(PLATE_PART_OUTSTAND, Ratio(s.d_w, s.t_w), alpha_web);
      if (Uniform(alpha_top) && Uniform(alpha_web)) {
        // EN 1993-1-1 Table 5.2 sheet 3: the angle as a whole.  It decides
        // between classes 3 and 4; a leg within it keeps a class 1 or 2
        // of its own.
        const double h_t = Ratio(s.h, s.t_w), b_t = Ratio(s.b_fo, s.t_fo);
        const int leg = classify(PLATE_PART_ANGLE_LEG, std::max(h_t, b_t), alpha_top);
        const int mean = classify(PLATE_PART_ANGLE_MEAN, (h_t + b_t) / 2.0, alpha_web);
        top = leg == 4 ? 4 : std::min(top, 3);
        web = mean == 4 ? 4 : std::min(web, 3);
      }
      break;
    }
    case PROFILE_RHS:
    case PROFILE_BOX:
      top = classify(PLATE_PART_INTERNAL, Ratio(s.c_fo, s.t_fo), alpha_top);
      bottom = classify(PLATE_PART_INTERNAL, Ratio(s.c_fu, s.t_fu), alpha_bottom);
      web = classify(PLATE_PART_INTERNAL, Ratio(s.d_w, s.t_w), alpha_web);
      if (s.kind == PROFILE_BOX) {
        if (top > 0 && s.b_uo > MISSING) top = std::max(top, classify(PLATE_PART_OUTSTAND, Ratio(s.b_uo, s.t_fo), 1.0));
        if (bottom > 0 && s.b_uu > MISSING)
          bottom = std::max(bottom, classify(PLATE_PART_OUTSTAND, Ratio(s.b_uu, s.t_fu), 1.0));
      }
      break;
    case PROFILE_T:
    case PROFILE_HALF_I:
      top = classify(PLATE_PART_OUTSTAND, Ratio(s.c_fo, s.t_fo), alpha_top);
      web = classify(PLATE_PART_OUTSTAND, Ratio(s.d_w, s.t_w), alpha_web);
      break;
    case PROFILE_CHANNEL:
    case PROFILE_U:
      top = classify(PLATE_PART_OUTSTAND, Ratio(s.c_fo, s.t_fo), alpha_top);
      web = classify(PLATE_PART_INTERNAL, Ratio(s.d_w, s.t_w), alpha_web);
      break;
    default:  // I-like
      top = classify(PLATE_PART_OUTSTAND, Ratio(s.c_fo, s.t_fo), alpha_top);
      bottom = classify(PLATE_PART_OUTSTAND, Ratio(s.c_fu, s.t_fu), alpha_bottom);
      web = classify(PLATE_PART_INTERNAL, Ratio(s.d_w, s.t_w), alpha_web);
      break;
  }
  return store();
}

int Check_Method_Section_Class(const Cross_Section& section, int method, double N, double M_y, double M_z,
                               double /*gamma_M0*/, std::FILE* list, int depth) {
  if (method < 0) return 0;
  const int allowed = method == METHOD_ELASTIC_ELASTIC ? 3 : 2;
  if (section.source == SECTION_SOURCE_DESCRIPTOR) return 0;
  if (list && depth > 1) {
    Write_List_Text(list, "%s", List_Line_Prefix);
    Write_List_Text(list, "Nachweisverfahren '%s' ê zul. Q-Klasse %d"_cp,
                    method == METHOD_ELASTIC_ELASTIC ? "Elastisch-Elastisch" : "Elastisch-Plastisch", allowed);
    Write_List_Text(list, "\n");
  }
  const int section_class = Classify_Cross_Section(section, N, M_y, M_z, nullptr, nullptr, nullptr);
  // A profile that cannot be classified (no section, unknown kind: -1) is
  // never taken as admissible: it needs the more exact verification too.
  const int result = section_class < 0 || section_class > allowed ? 1 : 0;
  if (list && section_class < 0) {
    // No class to hold against the one allowed: "-1 > 3" would state a
    // relation that no class has.
    Write_List_Text(list, "%sPlattenbeulen: Q-Klasse des Profils nicht ermittelbar  ê  genauer Nachweis erforderlich %s\n"_cp,
                    List_Line_Prefix, Get_Red_Alarm_Marker());
  } else if (list && section_class != 0) {
    Write_List_Text(list, "%sPlattenbeulen: Q-Klasse des Profils %d", List_Line_Prefix, section_class);
    if (result) {
      Write_Exceeded(list, allowed, "  ê  genauer Nachweis erforderlich %s"_cp, Get_Red_Alarm_Marker());
    } else {
      Write_List_Text(list, " ¾ "_cp);
      Write_List_Text(list, "%d", allowed);
      Write_List_Text(list, "  %s", Get_Ok_Marker());
    }
    Write_List_Text(list, "\n");
  }
  return result;
}

namespace {

// The shear-buckling limit of a web panel h_p × t_p against `limit`, with
// its list line: `formula` names the limit, `values` (may be empty) follows
// its value.
int Check_Web_Slenderness(double h_p, double t_p, double limit, std::FILE* list, int depth, const char* formula,
                          const std::string& values, std::string* reason) {
  // A web without thickness cannot be shown safe.
  const double ratio = t_p > 0.0 ? h_p / t_p : HUGE_VAL;
  const int result = ratio > limit + 0.001 ? 1 : 0;
  if (reason) reason->clear();
  if (!list && !(reason && result)) return result;
  // The ratio and the limit with the digits that show the relation the line
  // states: "60.002 > 60.00", never "60.00 > 60.00".
  const Relation_Texts numbers =
      Format_Against_Limit(ratio, result ? List_Relation::greater : List_Relation::less_equal, limit, 2, 2);
  if (reason && result)
    *reason = Formatted_List_Text("Schubbeulen: h╬\\p╬r/t╬\\p╬r = %s > %s = %s%s"_cp, numbers.value.c_str(), formula,
                                  numbers.limit.c_str(), values.c_str());
  if (!list) return result;
  Write_List_Text(list, "%sSchubbeulen: ", List_Line_Prefix);
  Write_List_Text(list, "h╬\\p╬r/t╬\\p╬r = %s"_cp, numbers.value.c_str());
  const auto limit_text = [&]() {
    Write_List_Text(list, "%s = %s%s", formula, numbers.limit.c_str(), values.c_str());
    if (depth > 1) Write_List_Text(list, ",  h╬\\p╬r = %.1lf mm,  t╬\\p╬r = %.1lf mm"_cp, h_p, t_p);
  };
  if (result) {
    Write_List_Text(list, " %s╬H>╬r%s "_cp, Get_Red_Colour_Escape(), Get_Colour_Reset_Escape());
    limit_text();
    Write_List_Text(list, "  ê  genauer Nachweis erforderlich %s"_cp, Get_Red_Alarm_Marker());
  } else {
    Write_List_Text(list, " ¾ "_cp);
    limit_text();
    Write_List_Text(list, "  %s", Get_Ok_Marker());
  }
  Write_List_Text(list, "\n");
  return result;
}

// ε/η of EN 1993-1-5 5.1(2): ε of the steel, η of the annex in force.
double Epsilon_By_Eta(double f_y, double E) {
  return Calc_Steel_Epsilon(f_y, E, nullptr) / Get_NAD_EC3_Parameters().ec3_8.eta;
}

}  // namespace

int Check_Shear_Buckling_Limit(double h_p, double t_p, double f_y, double E, std::FILE* list, int depth,
                               std::string* reason) {
  const std::string formula = std::string("72") + List_Multiply_Sign + "¥/┴"_cp;
  return Check_Web_Slenderness(h_p, t_p, 72.0 * Epsilon_By_Eta(f_y, E), list, depth, formula.c_str(), "", reason);
}

int Check_Stiffened_Web_Shear_Buckling_Limit(double h_p, double t_p, double k_tau, double f_y, double E,
                                             std::FILE* list, int depth, std::string* reason) {
  const std::string formula =
      std::string("31") + List_Multiply_Sign + "¥/┴"_cp + List_Multiply_Sign + "k╬\\τ╬r╬/1/2╬r"_cp;
  const std::string values = Formatted_List_Text(" mit k╬\\τ╬r = %.2lf"_cp, k_tau);
  // Without a buckling coefficient the web cannot be shown safe either.
  const double limit = k_tau > 0.0 ? 31.0 * Epsilon_By_Eta(f_y, E) * std::sqrt(k_tau) : 0.0;
  return Check_Web_Slenderness(h_p, t_p, limit, list, depth, formula.c_str(), values, reason);
}

int Calc_Stiffener_Class(int part_type, double b, double t, const Material_Record& material, double F,
                         double gamma_M0, std::FILE* list, int depth) {
  if (b < MISSING || t < MISSING) return 0;
  // A stiffener is welded to the girder.
  return Classify_Plate_CT(material, part_type, 0, b / t, 1.0, F / (b * t), gamma_M0, list, depth);
}

int Check_Stiffener_Class(double b, double t, const Material_Record& material, double F, double gamma_M0,
                          std::FILE* list, int depth) {
  constexpr int ALLOWED = 3;
  const bool missing = b < MISSING || t < MISSING;
  if (list && depth >= 1) {
    Write_List_Text(list, "%sVoraussetzung: Steifen nicht beulgefährdet:"_cp, List_Line_Prefix);
    if (depth == 1)
      Write_List_Text(list, "  ");
    else
      Write_List_Text(list, "\n%s", List_Line_Prefix);
  }
  const bool with_formula = list && depth >= 1;
  const int section_class =
      missing ? 0
              : Calc_Stiffener_Class(PLATE_PART_OUTSTAND, b, t, material, F, gamma_M0, with_formula ? list : nullptr,
                                     depth);
  if (list && depth == 0) Write_List_Text(list, "%sQ-Klasse der Steifen %d", List_Line_Prefix, section_class);
  // At depth 2 the class's c/t and its limit stand after "Q-Klasse n": the
  // class is named again before its relation to the class allowed, which
  // would otherwise read as the limit's ("= 9.00 ≤ 3").
  if (with_formula && depth >= 2 && !missing) Write_List_Text(list, ",  Q-Klasse %d", section_class);
  if (section_class > ALLOWED) {
    if (list) {
      Write_Exceeded(list, ALLOWED, "  %s", Get_Not_Ok_Marker());
      Write_List_Text(list, "\n");
    }
    return 1;
  }
  if (list) {
    if (with_formula) Write_List_Text(list, " ¾ %d"_cp, ALLOWED);
    Write_List_Text(list, "  %s", Get_Ok_Marker());
    Write_List_Text(list, "\n");
  }
  return 0;
}

double Calc_Flange_Outstand(const Cross_Section& s) {
  const double outstand = (s.b_fo - s.t_w - std::max(s.b_fo - s.b_fu, 0.0)) / 2.0;
  return outstand > 0.0 ? outstand : 0.0;
}
