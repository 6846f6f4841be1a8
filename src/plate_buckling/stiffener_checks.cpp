/*
 * Checks the stiffeners of a buckling panel for stiffness, torsional buckling and, for transverse
 * ones, support of the panel edge and the end post, and checks web or flange against buckling
 * induced by the other part. The checks form their values and verdict with or without a list; the
 * list and depth govern what is written. A miss travels by return value, by the not-ok marker with
 * its failure flag and, in several checks, by a noted reason. Longitudinal stiffeners need an
 * order of calls: clear the stiffness flag, run the minimum stiffness check for the stiffeners,
 * then Check_Longitudinal_Stiffeners, which reads the flag.
 */
#include "plate_buckling/stiffener_checks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cross_sections/web_geometry.h"
#include "output/geometry_rounding.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "output/verdict_reasons.h"
#include "plate_buckling/buckling_list_steps.h"
#include "plate_buckling/buckling_units.h"
#include "plate_buckling/panel_classes.h"
#include "plate_buckling/stiffener_values.h"
#include "platform/cp850_text.h"

using namespace buckling;

namespace {

// Raised by Check_Stiffener_Min_Stiffness and lowered only by Clear_Stiffener_Stiffness_Flag, so
// one miss among several stiffeners is kept until the verdict is formed. It is shared by the whole
// file: the calls for two plates must not be interleaved.
int stiffness_missed_flag = 0;

// Least I_sl/I_pl, the second moment of stiffener and strip over that of the bare plate; a pure
// number, compared with the tolerance ABSENT.
constexpr double MIN_STIFFNESS_RATIO = 25.0;

// The name a failed requirement of the transverse stiffener bears beside
// the verdict.
constexpr const char* TRANSVERSE_STIFFENER_NAME = "Quersteife";



// The marker of a criterion; the not-ok marker also raises the list's
// verdict-failure flag, so it is asked for with or without a list.
const char* Marker(bool holds) { return holds ? Get_Ok_Marker() : Get_Not_Ok_Marker(); }

// Flange-induced buckling factor k by the class of the plate.
double Flange_Induced_K(int plate_class) {
  // The one caller turns away classes outside 1 to 4 beforehand, so the last return serves classes
  // 3 and 4. A lower class demands more rotation of the plate and gets the smaller k, hence the
  // stricter slenderness limit.
  if (plate_class == 1) return 0.3;
  if (plate_class == 2) return 0.4;
  return 0.55;
}

}  // namespace

// Returns I_sl of n stiffeners with their strips in mm⁴, whether the ratio holds or not: the
// verdict itself goes out through the flag, the marker and the noted reason. Callers must not read
// the return value as a pass or fail code. a_1 and a_2 are the panel widths beside the stiffener,
// and strip_rule decides how much of them acts with it.
double Check_Stiffener_Min_Stiffness(const Plate_Record* plate, int n, const Plate_Stiffener& stiffener, double a_1,
                                     double a_2, int strip_rule, std::FILE* list, int depth,
                                     Stiffness_Check_Use use) {
  const double t = plate->t;
  const double epsilon = Calc_Steel_Epsilon(plate->material.f_y, 0.0, nullptr);
  const Cross_Section* profile = stiffener.section;
  double W = Get_Web_Spacing(profile, t);
  // In web width mode 0 an open stiffener has no width at the plate, so its web thickness is added
  // here to let the strip run outwards from the web's faces. The trapezoid keeps its web spacing
  // unchanged.
  if (Get_Web_Width_Mode() == 0 && profile->kind != PROFILE_TRAPEZOID) W += Get_Web_Thickness(profile);
  // Most that the plate can add on one side of the stiffener. With t = 10 mm and epsilon = 0.81 it
  // is 121.5 mm.
  const double b_15 = 15.0 * epsilon * t;
  double b_sl = 0.0;
  // Any rule but STRIP_EFFECTIVE takes half of both panels uncapped. The effective rule caps each
  // side on its own: with a cap of 121.5 mm, panels of 200 and 400 mm add 100 + 121.5 = 221.5 mm
  // to W. If neither panel width is given, both sides get the full cap; if just one is missing,
  // its side adds nothing.
  if (strip_rule != STRIP_EFFECTIVE)
    b_sl = W + (a_1 + a_2) / 2.0;
  else if (a_1 > ABSENT || a_2 > ABSENT)
    b_sl = W + std::min(a_1 / 2.0, b_15) + std::min(a_2 / 2.0, b_15);
  else
    b_sl = W + 2.0 * b_15;
  const char* prefix = List_Line_Prefix;
  if (list && depth >= 2)
    Write_List_Text(list, "%smitwirkende Breite %s Steife b╬\\sl╬r = %.1lf mm\n"_cp, prefix, n == 1 ? "der" : "einer",
                    b_sl);
  // The n stiffeners are taken as one section, so the strip grows with them to n times b_sl while
  // I_pl below stays that of the whole plate width.
  const double I_sl = Calc_Stiffener_Plate_Inertia(n, stiffener, n * b_sl, t, nullptr);
  const double nu = plate->material.nu;
  // Plate second moment with the factor 1/(1 - nu²) for hindered transverse strain. For b = 2000
  // mm, t = 10 mm and nu = 0.3 it is 183150 mm⁴ or 18.3 cm⁴, so the stiffener needs 25 times that,
  // about 458 cm⁴.
  const double I_pl = plate->b * t * t * t / (12.0 * (1.0 - nu * nu));
  // Without a usable I_sl or I_pl there is no ratio to judge. The function leaves before the
  // division, with the flag untouched and no reason noted; at depth 2 the list asks for a separate
  // examination.
  if (I_sl < ABSENT || I_pl < ABSENT) {
    if (list && depth >= 2)
      Write_List_Text(list, "%sMindeststeifigkeit der Längssteife ist gesondert zu untersuchen %s\n"_cp, prefix,
                      Get_Purple_Alarm_Marker());
    return I_sl;
  }
  const double ratio = I_sl / I_pl;
  const bool holds = ratio >= MIN_STIFFNESS_RATIO - ABSENT;
  // Set ahead of the return below, so a call for the second moment alone raises it too. That
  // return in turn must stay ahead of Marker, because asking for the not-ok marker would fail the
  // run for a caller who wants nothing but I_sl.
  if (!holds) stiffness_missed_flag = 1;
  if (use == Stiffness_Check_Use::second_moment) return I_sl;
  const char* marker = Marker(holds);
  const List_Relation relation = Minimum_Relation(ratio, MIN_STIFFNESS_RATIO, holds, false);
  // The digits are chosen from value, relation and limit together, since fixed rounding could
  // contradict the verdict: 24.98 at one decimal would read 25.0 < 25. The reason and the list
  // line share them and so show the same numbers.
  const Relation_Decimals d = Decimals_Against_Limit(ratio, relation, MIN_STIFFNESS_RATIO, 1, 0);
  // The coefficient takes the stiffener as it is: a stiffener that misses
  // its condition fails the run, named with its values.
  if (!holds)
    Note_Verdict_Reason(Formatted_List_Text("Mindeststeifigkeit der Längssteife I╬\\sl╬r/I╬\\pl╬r = %.*lf  %s  %.*lf"_cp,
                                            d.value, ratio, List_Relation_Sign(relation), d.limit,
                                            MIN_STIFFNESS_RATIO));
  if (list) {
    Write_List_Text(list, "%s", prefix);
    if (depth >= 1) Write_List_Text(list, "Mindeststeifigkeit der Längssteife "_cp);
    Write_List_Text(list, "I╬\\sl╬r/I╬\\pl╬r = %.*lf  %s  "_cp, d.value, ratio, List_Relation_Sign(relation));
    Write_List_Text(list, "%.*lf", d.limit, MIN_STIFFNESS_RATIO);
    Write_List_Text(list, "  %s╬r"_cp, marker);
    if (depth >= 1)
      Write_List_Text(list, "  mit I╬\\sl╬r = %.2lf cm╬/4╬r,  I╬\\pl╬r = %.2lf cm╬/4╬r"_cp, I_sl * MM4_TO_CM4,
                      I_pl * MM4_TO_CM4);
    Write_List_Text(list, "\n");
    if (!holds && depth >= 2) Write_Failure_Line(list, "Erforderliche Mindeststeifigkeit nicht eingehalten"_cp);
  }
  return I_sl;
}

// To be called before the stiffeners of another plate are checked; otherwise an earlier miss
// carries over and Check_Longitudinal_Stiffeners returns 1 for a plate that meets the condition.
void Clear_Stiffener_Stiffness_Flag() { stiffness_missed_flag = 0; }
int Get_Stiffener_Stiffness_Flag() { return stiffness_missed_flag; }

// Compares I_T/I_p with 5.3 f_y/E and answers with three states, so that a section without the
// needed values is told apart from one that fails. purple_text is used as a format and must hold
// exactly two %s, for the line prefix and the marker. A null reason_name means a miss is not noted
// as a verdict reason here.
int Check_Stiffener_Torsional_Buckling(const Cross_Section* stiffener, const Plate_Record* plate,
                                       const char* purple_text, const char* reason_name, std::FILE* list,
                                       int depth) {
  const double E = plate->material.E;
  const double f_y = plate->material.f_y;
  const double I_p = Calc_Stiffener_Polar_Moment(*stiffener);
  const double I_T = stiffener->I_T;
  const char* prefix = List_Line_Prefix;
  // E and I_p are divisors below, and a missing I_T would read as a failure. The result is
  // therefore no verdict: no not-ok marker is asked for and the run does not fail on it.
  if (E < ABSENT || I_p < ABSENT || I_T < ABSENT) {
    if (list) Write_List_Text(list, purple_text, prefix, Get_Purple_Alarm_Marker());
    return TORSION_NO_VERDICT;
  }
  const double ratio = 100.0 * I_T / I_p;
  // Both sides are in percent, and so is the small tolerance in the next comparison. For f_y = 355
  // and E = 210000 N/mm² the limit is 0.896 %.
  const double limit = 100.0 * 5.3 * f_y / E;
  const bool holds = !(ratio < limit - 0.000001);
  const char* marker = Marker(holds);
  const Relation_Line r = Format_Relation(ratio, Minimum_Relation(ratio, limit, holds, false), limit, 2, 2);
  const std::string relation = Formatted_List_Text("I╬\\T,st╬r/I╬\\p,st╬r = %s%%  %s  5.3%sf╬\\y╬r/E = %s%%"_cp,
                                                   r.value.c_str(), r.sign, List_Multiply_Sign, r.limit.c_str());
  if (!holds && reason_name) Note_Verdict_Reason(std::string(reason_name) + ": Drillknicken " + relation);
  if (list) {
    if (depth >= 1) Write_List_Text(list, "%sDrillknicken:\n", prefix);
    if (depth >= 2) Indent_List();
    Write_List_Text(list, "%s%s", prefix, relation.c_str());
    Write_List_Text(list, "  %s╬r"_cp, marker);
    if (depth >= 2)
      Write_List_Text(list, "  mit I╬\\T,st╬r = %.1lf cm╬/4╬r,  I╬\\p,st╬r = %.1lf cm╬/4╬r"_cp, I_T * MM4_TO_CM4,
                      I_p * MM4_TO_CM4);
    Write_List_Text(list, "\n");
    if (!holds && depth >= 1) Write_Failure_Line(list, "Drillknicken kann nicht ausgeschlossen werden");
    if (depth >= 2) Indent_List_Back();
  }
  return holds ? TORSION_OK : TORSION_FAILED;
}

// Returns 1 if an open stiffener fails torsional buckling or the stiffness flag is up, else 0. It
// does not compute the stiffness itself, so the minimum stiffness checks of this plate must have
// run before.
int Check_Longitudinal_Stiffeners(const Cross_Section* stiffener, const Plate_Record* plate, std::FILE* list,
                                  int depth) {
  const bool closed = Has_Two_Webs(*stiffener);
  // The torsion check is made for open stiffeners only. A closed one has nothing to report unless
  // its stiffness was missed, and leaves without even a heading.
  if (closed && !stiffness_missed_flag) return 0;
  const char* prefix = List_Line_Prefix;
  if (list && depth >= 1) {
    Write_List_Text(list, "%sLängssteifen:\n"_cp, prefix);
    if (depth >= 2) Indent_List();
  }
  bool torsion_failed = false;
  // Compared with TORSION_FAILED and not with TORSION_OK, so that a torsion check without a
  // verdict does not count as a failure.
  if (!closed)
    torsion_failed = Check_Stiffener_Torsional_Buckling(stiffener, plate,
                                                        "%sDrillknicken der Steifen ist gesondert zu untersuchen %s\n",
                                                        nullptr, list, depth) == TORSION_FAILED;
  if (stiffness_missed_flag && list && depth >= 2)
    Write_Failure_Line(list, "Erforderliche Mindeststeifigkeit der Steifen nicht eingehalten");
  if (list && depth >= 2) Indent_List_Back();
  return torsion_failed || stiffness_missed_flag ? 1 : 0;
}

// Holds h/t of the plate to a limit that grows with the square root of its own area over A. In web
// mode the plate is the web and A the compressed flange's area; otherwise the plate is the flange
// and A the compressed web area. Returns 0 if the limit is kept or A is absent, 1 if it is
// exceeded or no class is found.
int Check_Flange_Induced_Buckling(const Plate_Record* plate, int kind, double A, double sigma_1, double sigma_2,
                                  int no_raise, double gamma_M0, double r, int mode, std::FILE* list, int depth) {
  if (A < ABSENT) return 0;
  // Place of zero stress as a share of the width, measured from the edge of sigma_1: 200 and -100
  // N/mm² give 200/300 = 0.667. Equal edge stresses have no such place; 1e20 puts it far outside
  // the plate and avoids the division by zero.
  const double alpha = std::fabs(sigma_1 - sigma_2) > ABSENT ? sigma_1 / (sigma_1 - sigma_2) : 1e20;
  const double sigma_com = no_raise ? 0.0 : std::max(sigma_1, sigma_2);
  const int plate_class =
      Classify_Plate_Record(plate, sigma_1 < sigma_2 ? 1 : 0, kind, alpha, sigma_com, gamma_M0, nullptr, 0);
  const bool web_mode = mode == FLANGE_INDUCED_WEB_BUCKLING;
  const char* prefix = List_Line_Prefix;
  const bool indented = list && depth >= 1;
  if (indented) {
    Write_List_Text(list, web_mode ? "%sFlanschinduziertes Stegbeulen:\n" : "%sSteginduziertes Flanschbeulen:\n",
                    prefix);
    Indent_List();
  }
  // k depends on the class, so without one the limit cannot be formed and the check counts as
  // failed. This early return has to take back the heading's indent itself.
  if (plate_class < 1 || plate_class > 4) {
    if (list)
      Write_List_Text(list,
                      web_mode ? "%sflanschinduziertes Stegbeulen: Querschnittsklasse nicht ermittelbar %s\n"
                               : "%ssteginduziertes Flanschbeulen: Querschnittsklasse nicht ermittelbar %s\n",
                      prefix, Get_Red_Alarm_Marker());
    if (indented) Indent_List_Back();
    return 1;
  }
  const double k = Flange_Induced_K(plate_class);
  const double h = plate->b;
  const double t = plate->t;
  const double E = plate->material.E;
  const double f_y = plate->material.f_y;
  const double A_p = h * t;
  // For k = 0.55, E = 210000, f_y = 355 N/mm², a web of 1000 x 10 mm and A = 2500 mm² the area
  // ratio is 4, and the limit 0.55 · 591.5 · 2 = 651 against h/t = 100. Without f_y the limit is
  // 0, which any real slenderness exceeds.
  double F = f_y > ABSENT ? k * E / f_y * std::sqrt(A_p / A) : 0.0;
  double d = 1.0;
  // A radius up to 0.01 means a straight flange, and d stays 1. Curvature lowers the limit: with h
  // = 1000 mm and r = 50000 mm the example above gives d = 2.22 and a limit of about 293.
  if (r > 0.01 && f_y > ABSENT) {
    d = std::sqrt(1.0 + h * E / (3.0 * r * f_y));
    F /= d;
  }
  const double h_t = t > ABSENT ? h / t : 0.0;
  const bool holds = !(h_t > F + ABSENT);
  const char* marker = Marker(holds);
  if (list) {
    const char* dot = List_Multiply_Sign;
    // Mode 1 is the same limit with web and flange exchanged: its line
    // names the flange's slenderness and the compressed web area.
    const char* p = web_mode ? "w" : "f";
    const char* a = web_mode ? "fc" : "wc";
    const List_Relation relation = Maximum_Relation(h_t, F, holds, false);
    const Relation_Decimals shown = Decimals_Against_Limit(h_t, relation, F, 2, 2);
    Write_List_Text(list, "%sh╬\\%s╬r/t╬\\%s╬r = %.*lf  %s  "_cp, prefix, p, p, shown.value, h_t,
                    List_Relation_Sign(relation));
    // d is 1 for a straight flange and within the tolerance for a very large radius; the line then
    // shows the formula without the curvature term.
    if (std::fabs(d - 1.0) <= ABSENT)
      Write_List_Text(list, "(k%sE)/f╬\\y╬r%s(A╬\\%s╬r/A╬\\%s╬r)╬/1/2╬r"_cp, dot, dot, p, a);
    else
      Write_List_Text(list, "[(k%sE)/f╬\\y╬r%s(A╬\\%s╬r/A╬\\%s╬r)╬/1/2╬r]/[1+(h╬\\%s╬r%sE)/(3%sr%sf╬\\y╬r)]╬/1/2╬r"_cp,
                      dot, dot, p, a, p, dot, dot, dot);
    Write_List_Text(list, " = %.*lf", shown.limit, F);
    Write_List_Text(list, "  %s╬r"_cp, marker);
    if (depth >= 1) {
      Write_List_Text(list, "  mit k = %.2lf", k);
      if (depth >= 2) Write_List_Text(list, " für Q-Klasse %d"_cp, plate_class);
      Write_List_Text(list, ",  A╬\\%s╬r = %.2lf cm²,  A╬\\%s╬r = %.2lf cm²"_cp, p, A_p * MM2_TO_CM2, a,
                      A * MM2_TO_CM2);
    }
    Write_List_Text(list, "\n");
    if (!holds && depth >= 1 && web_mode)
      Write_Failure_Line(list, "flanschinduziertes Stegbeulen kann nicht ausgeschlossen werden");
  }
  if (indented) Indent_List_Back();
  return holds ? 0 : 1;
}

namespace {

// Distance of a transverse stiffener's far fibre from its centroid, by
// family (channels: the back, -y_s; angles: the far leg, h - z_s; every
// other kind: its top, z_s).
double Far_Fibre_Distance(const Cross_Section& s) {
  if (Is_Profile_Family(FAMILY_CHANNELS, s.kind)) return -s.y_s;
  if (s.kind == PROFILE_ANGLE) return s.h - s.z_s;
  return s.z_s;
}

// A transverse stiffener's requirement that fails: its line as the list
// writes it (relation and values), noted as the reason of the failed run
// beside the verdict and on the pages, with or without a list.
void Note_Transverse_Stiffener_Reason(const std::string& requirement) {
  Note_Verdict_Reason(std::string(TRANSVERSE_STIFFENER_NAME) + ": " + requirement);
}

}  // namespace

// Runs the requirements one after another without stopping at a miss, so the list and the noted
// reasons name every one that fails: rigid support, torsion of an open stiffener, edge support
// and, if asked for, the rigid end post. a_1 is the web panel's own length and a_2 that of its
// neighbour. E and f_y are the web's throughout, for the stiffener as well.
int Check_Transverse_Stiffeners(const Cross_Section* stiffener, const Plate_Record* web, double a_2, double sigma_1,
                                double sigma_2, double gamma_M1, int rigid_end_post, std::FILE* list, int depth) {
  const char* prefix = List_Line_Prefix;
  const char* dot = List_Multiply_Sign;
  const bool print = list && depth >= 1;
  const bool detail = list && depth >= 2;
  if (print) {
    Write_List_Text(list, "%sQuersteifen:\n", prefix);
    Indent_List();
  }
  const double b = web->b;
  const double t = web->t;
  const double a_1 = web->l;
  const double E = web->material.E;
  const double f_y = web->material.f_y;
  double sigma_c = std::max(sigma_1, sigma_2);
  double b_c = b;
  // Finds the width in compression. Tension at both edges leaves none. Edge stresses of 200 and
  // -100 N/mm² on b = 1500 mm give 1500 · 200/300 = 1000 mm. With 200 and 50 the largest stress is
  // not below the difference of 150, there is no zero within the web and b_c stays the whole b.
  if (sigma_c < 0.0) {
    sigma_c = 0.0;
    b_c = 0.0;
  } else if (sigma_c < std::fabs(sigma_1 - sigma_2)) {
    b_c = b * sigma_c / std::fabs(sigma_1 - sigma_2);
  }
  // These values are divisors further down. If one is missing, no requirement is judged: the
  // result is 0, with a note in the list that the stiffeners need a separate proof.
  if (b < ABSENT || a_1 < ABSENT || gamma_M1 < ABSENT || f_y < ABSENT || E < ABSENT) {
    if (print) {
      Write_List_Text(list, "%sDie Quersteifen sind gesondert nachzuweisen %s\n", prefix, Get_Purple_Alarm_Marker());
      Indent_List_Back();
    }
    return 0;
  }
  if (print) {
    Write_List_Text(list, "%sLagerung des Beulfelds:\n", prefix);
    if (depth >= 2) Indent_List();
    Write_List_Text(list, "%s╬SAnnahme: Quersteifen ohne Normalkraft"_cp, prefix);
    if (a_2 < ABSENT) Write_List_Text(list, ", benachbarte Beulfelder gleich groß"_cp);
    Write_List_Text(list, ".\n");
  }
  // Must follow the assumption line above, which tests whether a_2 was given in order to state
  // that the neighbouring panels are taken as equal.
  if (a_2 < ABSENT) a_2 = a_1;

  // Rigid support (9.2.1(4)) with sigma_cr,c/sigma_cr,p taken as 1.  The
  // stiffener bends out of the web's plane as it stands on the web (a
  // channel on its legs: about z).
  const Stiffener_Bending bending = Get_Stiffener_Bending(*stiffener);
  const double e_max = bending.v;
  const double z_st = Far_Fibre_Distance(*stiffener);
  // Largest stress on half of the compressed area, the resultant of a stress falling linearly to
  // zero. 200 N/mm² over 1000 mm with t = 10 mm gives 1000 kN; with b = 1500 mm and two panels of
  // 2000 mm, sigma_m becomes 0.667 N/mm².
  const double N_Ed = sigma_c * b_c * t / 2.0;
  const double sigma_m = N_Ed / b * (1.0 / a_1 + 1.0 / a_2);
  // The lower bound of 1 keeps a shallow stiffener from easing the requirement. Continuing the
  // example with e_max = 100 mm, f_y = 355 and gamma_M1 = 1.1, u is 1.43.
  const double u = std::max(1.0, PI_SQUARED / 300.0 * E * e_max * gamma_M1 / (f_y * b));
  // The initial bow follows the smallest of web depth and both panel lengths, so a_2 must have its
  // default by now. Here s = 1500 mm and w_0 = 5 mm, which leads to I_req of about 40 cm⁴.
  const double s = std::min({a_1, b, a_2});
  const double w_0 = s / 300.0;
  const double b_pi_4 = std::pow(b / PI, 4.0);
  const double I_req = sigma_m / E * b_pi_4 * (1.0 + w_0 * 300.0 * u / b);
  const double I_st = bending.I_s;
  const bool support_holds = I_st >= I_req - ABSENT;
  const char* support_marker = Marker(support_holds);
  // "I_st = .. cm⁴  ≥  [formula = ].. cm⁴" and the values the requirement
  // is formed from.
  const List_Relation support_relation = Minimum_Relation(I_st, I_req, support_holds, false);
  const Relation_Decimals support_d =
      Decimals_Against_Limit(I_st * MM4_TO_CM4, support_relation, I_req * MM4_TO_CM4, 2, 2);
  // Builds the relation once for the list and for the failure reason, so both carry the same
  // digits. The reason always includes the formula, the list from depth 1 on.
  const auto support_text = [&](bool formula) {
    return Formatted_List_Text("I╬\\st╬r = %.*lf cm╬/4╬r  %s  "_cp, support_d.value, I_st * MM4_TO_CM4,
                               List_Relation_Sign(support_relation)) +
           (formula ? Formatted_List_Text("σ╬\\m╬r/E %s (b/π)╬/4╬r %s (1+w╬\\0╬r%s300%su/b) = "_cp, dot, dot, dot,
                                          dot)
                    : std::string()) +
           Formatted_List_Text("%.*lf cm╬/4╬r"_cp, support_d.limit, I_req * MM4_TO_CM4);
  };
  const std::string support_values =
      Formatted_List_Text("  mit σ╬\\m╬r = %.2lf N/mm²,  u = %.2lf,  w╬\\0╬r = %.2lf mm"_cp, sigma_m, u, w_0);
  if (!support_holds) Note_Transverse_Stiffener_Reason(support_text(true) + support_values);
  if (list) {
    if (depth >= 2) Write_List_Text(list, "%sMinimale Anforderung an das Trägheitsmoment:\n"_cp, prefix);
    Write_List_Text(list, "%s%s", prefix, support_text(depth >= 1).c_str());
    Write_List_Text(list, "  %s╬r"_cp, support_marker);
    // The detailed print gives the values on lines of their own.
    if (depth == 1) Write_List_Text(list, "%s", support_values.c_str());
    Write_List_Text(list, "\n");
    if (detail) {
      Indent_List();
      Write_List_Text(list, "%sσ╬\\m╬r = σ╬\\cr,c╬r/σ╬\\cr,p╬r %s "_cp, prefix, dot);
      Write_List_Text(list, "N╬\\Ed╬r/b %s (1/a╬\\1╬r+1/a╬\\2╬r) = %.2lf N/mm²"_cp, dot, sigma_m);
      Write_List_Text(list, ",  σ╬\\cr,c╬r/σ╬\\cr,p╬r ≈ 1"_cp);
      Write_List_Text(list, ",  σ╬\\c╬r = %.1lf N/mm²\n"_cp, sigma_c);
      Write_List_Text(list, "%su = π²%sE%se╬\\max╬r / (f╬\\y╬r%s300%sb/γ╬\\M1╬r) = %.2lf  mit  u ≥ 1"_cp, prefix,
                      dot, dot, dot, dot, u);
      Write_List_Text(list, ",  e╬\\max╬r = %.1lf mm\n"_cp, e_max);
      Write_List_Text(list, "%sw╬\\0╬r = s/300 = %.2lf mm,  s = min(a╬\\1╬r,a╬\\2╬r,b) = %.1lf mm"_cp, prefix, w_0, s);
      Write_List_Text(list, ",  a╬\\1╬r = %.1lf mm,  a╬\\2╬r = %.1lf mm,  b = %.1lf mm\n"_cp, a_1, a_2, b);
      Indent_List_Back();
    }
    if (!support_holds && depth >= 1)
      Write_Failure_Line(list, "Erforderliches Trägheitsmoment nicht eingehalten"_cp);
  }
  // Second-order check (9.2.1(5)): shown for information; the support
  // stays failed once the simplified requirement is missed.  A stiffener
  // without a second moment has no stress or deflection to show.
  if (!support_holds && I_st > ABSENT) {
    const double w_el = b / 300.0;
    // Line load on the stiffener from the initial bow plus the full allowed deflection w_el. With
    // the values above it is 0.785 · 0.667 · (5 + 5) = 5.24 N/mm; N/mm equals kN/m, which is why
    // the list prints it unconverted.
    const double q = PI / 4.0 * sigma_m * (w_0 + w_el);
    const double M_st = q * (b / PI) * (b / PI);
    const double sigma_st = M_st * z_st / I_st;
    const double limit = f_y / gamma_M1;
    const bool stress_holds = sigma_st <= limit + ABSENT;
    const double w_st = q * b_pi_4 / (E * I_st);
    const bool deflection_holds = w_st - w_0 <= w_el + ABSENT;
    const char* stress_marker = Marker(stress_holds);
    if (list) {
      if (depth >= 2) Write_List_Text(list, "%sSpannungsnachweis:\n", prefix);
      const Relation_Line r = Format_Relation(sigma_st, Maximum_Relation(sigma_st, limit, stress_holds, false), limit, 2, 2);
      Write_List_Text(list, "%sσ╬\\st╬r = M╬\\st╬r/W╬\\st╬r = %s N/mm²  %s  "_cp, prefix, r.value.c_str(), r.sign);
      Write_List_Text(list, "σ╬\\st╬r = f╬\\y╬r/γ╬\\M1╬r = %s N/mm²"_cp, r.limit.c_str());
      Write_List_Text(list, "  %s╬r\n"_cp, stress_marker);
      if (detail) {
        Indent_List();
        Write_List_Text(list,
                        "%sM╬\\st╬r = q%s(b/π)² = %.2lf kNm,  q = σ╬\\m╬r%s(w╬\\0╬r+w╬\\el╬r)%sπ/4 = %.2lf kN/m,  "
                        "w╬\\el╬r = b/300 = %.2lf mm\n"_cp,
                        prefix, dot, M_st * NMM_TO_KNM, dot, dot, q, w_el);
        Write_List_Text(list, "%sW╬\\st╬r = I╬\\st╬r/z╬\\st╬r = %.2lf cm³,  z╬\\st╬r = %.1lf mm\n"_cp, prefix,
                        std::fabs(z_st) > ABSENT ? I_st / z_st * MM3_TO_CM3 : 0.0, z_st);
        Indent_List_Back();
      }
      if (!stress_holds && depth >= 1) Write_Failure_Line(list, "maximale Spannung überschritten"_cp);
    }
    const char* deflection_marker = Marker(deflection_holds);
    if (list) {
      if (depth >= 2) Write_List_Text(list, "%sDurchbiegungsnachweis:\n", prefix);
      // The criterion held to w_el is the deflection beyond the imperfection,
      // w_st - w_0: the line sets that against w_el, as the marker takes it.
      const double beyond = w_st - w_0;
      const Relation_Line r = Format_Relation(beyond, Maximum_Relation(beyond, w_el, deflection_holds, false), w_el, 3, 2);
      Write_List_Text(list, "%sw╬\\st╬r = q%s(b/π)╬/4╬r/(E%sI╬\\st╬r) = %.3lf mm,  w╬\\st╬r - w╬\\0╬r = %s mm  %s  "_cp,
                      prefix, dot, dot, w_st, r.value.c_str(), r.sign);
      Write_List_Text(list, "w╬\\zul╬r = b/300 = %s mm"_cp, r.limit.c_str());
      Write_List_Text(list, "  %s╬r\n"_cp, deflection_marker);
      if (!deflection_holds && depth >= 1) Write_Failure_Line(list, "maximale Durchbiegung überschritten"_cp);
    }
  }
  // Ends the indent begun under the panel support heading. It stands outside the second-order
  // block because the indent has to end whether or not that block ran.
  if (detail) Indent_List_Back();

  // Torsional buckling of an open stiffener (9.2.1(8)).
  bool torsion_failed = false;
  if (!Has_Two_Webs(*stiffener))
    torsion_failed = Check_Stiffener_Torsional_Buckling(stiffener, web,
                                                        "%sDrillknicken der Steife ist gesondert zu untersuchen %s\n",
                                                        TRANSVERSE_STIFFENER_NAME, list, depth) == TORSION_FAILED;

  // Minimum second moment for the edge support (9.3.3(3)).
  const double h_w = b;
  // The two formulas meet at a_1 = √2 h_w, where 1.5 h_w³ t³/(2 h_w²) is 0.75 h_w t³, so the
  // tolerance at the boundary causes no jump. For h_w = 1500 mm and t = 10 mm a long panel needs
  // 112.5 cm⁴, and one of a_1 = 1000 mm needs 506 cm⁴.
  const bool long_panel = a_1 >= std::sqrt(2.0) * h_w - ABSENT;
  const double I_min = long_panel ? 0.75 * h_w * t * t * t : 1.5 * h_w * h_w * h_w * t * t * t / (a_1 * a_1);
  // Borrows the strip and second moment of the longitudinal check. The null list and the use
  // second_moment keep its lines, marker and reason for the ratio of 25 out of this check; I_sl is
  // judged against I_min here.
  const double I_sl = Check_Stiffener_Min_Stiffness(web, 1, stiffener, a_1, a_2, STRIP_EFFECTIVE, nullptr, depth,
                                                    Stiffness_Check_Use::second_moment);
  const bool edge_holds = !(I_sl < I_min - ABSENT);
  const char* edge_marker = Marker(edge_holds);
  const List_Relation edge_relation = Minimum_Relation(I_sl, I_min, edge_holds, false);
  const Relation_Decimals edge_d = Decimals_Against_Limit(I_sl * MM4_TO_CM4, edge_relation, I_min * MM4_TO_CM4, 2, 2);
  const auto edge_text = [&](bool formula) {
    std::string text = Formatted_List_Text("I╬\\sl╬r = %.*lf cm╬/4╬r  %s  "_cp, edge_d.value, I_sl * MM4_TO_CM4,
                                           List_Relation_Sign(edge_relation));
    if (formula)
      text += long_panel ? Formatted_List_Text("0.75%sh╬\\w╬r%st³ = "_cp, dot, dot)
                         : Formatted_List_Text("1.5%sh╬\\w╬r³%st³/a² = "_cp, dot, dot);
    return text + Formatted_List_Text("%.*lf cm╬/4╬r"_cp, edge_d.limit, I_min * MM4_TO_CM4);
  };
  if (!edge_holds) Note_Transverse_Stiffener_Reason(edge_text(true));
  if (list) {
    if (depth >= 1) {
      Write_List_Text(list, "%sMindestträgheitsmoment zur Gewährleistung der Randlagerung:\n"_cp, prefix);
      if (depth >= 2) Indent_List();
    }
    Write_List_Text(list, "%s%s", prefix, edge_text(depth >= 1).c_str());
    Write_List_Text(list, "  %s╬r"_cp, edge_marker);
    if (depth >= 1) {
      // The ratio against 2^(1/2) as the case was chosen, with the digits
      // that read so (1.4142 ≥ 2^(1/2) within the tolerance).
      const List_Relation ratio_relation = long_panel ? List_Relation::greater_equal : List_Relation::less;
      Write_List_Text(list, "  für a/h╬\\w╬r = %.*lf %s 2╬/1/2╬r"_cp,
                      Decimals_Against_Limit(a_1 / h_w, ratio_relation, std::sqrt(2.0), 2, 2).value, a_1 / h_w,
                      List_Relation_Sign(ratio_relation));
    }
    Write_List_Text(list, "\n");
    if (!edge_holds && depth >= 1) Write_Failure_Line(list, "Erforderliches Trägheitsmoment nicht eingehalten"_cp);
    if (depth >= 2) Indent_List_Back();
  }

  // Rigid end post (9.3.1): two double-sided stiffeners e >= 0.1 h_w apart.
  bool end_post_failed = false;
  // e is set to its least allowed value 0.1 h_w, so the required area reduces to 40 t²: for t = 10
  // mm it is 4000 mm² or 40 cm². It is compared with twice the section's area because the
  // stiffener is double-sided.
  if (rigid_end_post) {
    const double e = 0.1 * h_w;
    const double A_req = 4.0 * h_w * t * t / e;
    const double two_A_st = 2.0 * stiffener->A;
    end_post_failed = two_A_st < A_req - ABSENT;
    const char* end_marker = Marker(!end_post_failed);
    const Relation_Line r = Format_Relation(two_A_st * MM2_TO_CM2,
                                            Minimum_Relation(two_A_st, A_req, !end_post_failed, false),
                                            A_req * MM2_TO_CM2, 2, 2);
    const std::string end_text = Formatted_List_Text("2%sA╬\\st╬r = %s cm²  %s  4%sh╬\\w╬r%st²/e = %s cm²"_cp, dot,
                                                     r.value.c_str(), r.sign, dot, dot, r.limit.c_str());
    if (end_post_failed) Note_Transverse_Stiffener_Reason(end_text + Formatted_List_Text("  mit e = %.1lf mm", e));
    if (list) {
      if (depth >= 1) Write_List_Text(list, "%sMindestquerschnittsfläche einer starren Auflagersteife:\n"_cp, prefix);
      const char* pair_line =
          "%sEs sind zwei doppelseitige Quersteifen im Abstand e ≥ 0.1%sh╬\\w╬r = %.1lf mm voneinander anzuordnen.\n"_cp;
      if (depth == 1) Write_List_Text(list, pair_line, prefix, dot, e);
      if (depth >= 2) {
        Indent_List();
        Write_List_Text(list, pair_line, prefix, dot, e);
        Write_List_Text(list, "%sJede der beiden Quersteifen hat die Mindestquerschnittsfläche aufzuweisen.\n"_cp,
                        prefix);
      }
      Write_List_Text(list, "%s%s", prefix, end_text.c_str());
      Write_List_Text(list, "  %s╬r"_cp, end_marker);
      Write_List_Text(list, "  mit e = %.1lf mm\n", e);
      if (end_post_failed && depth >= 1)
        Write_Failure_Line(list, "Erforderliche Querschnittsfläche nicht eingehalten"_cp);
      if (depth >= 2) Indent_List_Back();
    }
  }
  if (print) Indent_List_Back();
  // The whole chain of misses is the condition. torsion_failed stays false for a closed stiffener
  // and for a torsion check without verdict, and end_post_failed where no rigid end post was asked
  // for.
  return !support_holds || torsion_failed || !edge_holds || end_post_failed ? 1 : 0;
}
