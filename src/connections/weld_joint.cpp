#include "connections/weld_joint.h"

#include <algorithm>
#include <cmath>

#include "cross_sections/weld_throat_text.h"
#include "materials/nad_set.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"

namespace {

constexpr double DEFAULT_THROAT = 4.0;        // mm
constexpr double RIGHT_ANGLE = 90.0;          // degrees
constexpr double SMALLEST_ANGLE = 0.1;        // degrees: below it the angle is not given
constexpr double MIN_PLATE_THICKNESS = 4.0;   // mm
constexpr double TOLERANCE = 0.001;           // mm
constexpr double CHECKED_THICKNESS = 0.01;    // mm: a thickness up to it is not checked
constexpr double THICK_PLATE = 30.0;          // mm: German annex, from it a_min = 5 mm
constexpr double THICK_PLATE_THROAT = 5.0;    // mm
constexpr double THIN_PLATE = 3.0;            // mm: German annex, from it a_min = t^(1/2) - 0.5
constexpr double ROOT_RULE_OFFSET = 0.5;      // mm
constexpr double MAX_THROAT_RATIO = 0.7;      // a_max = 0.7 t_min
constexpr double MAX_THROAT_SHOWN = 0.1;      // mm above a_max from which the line is always written
constexpr double GENERAL_MIN_THROAT = 3.0;    // mm, EN 1993-1-8 4.5.2(2)
constexpr double MIN_WELD_LENGTH = 30.0;      // mm, EN 1993-1-8 4.5.1(2)
constexpr double MIN_LENGTH_PER_THROAT = 6.0;
constexpr double GIVEN_LENGTH = 0.001;        // mm
constexpr unsigned PLATE_FIELDS = PLATE_MATERIAL | PLATE_THICKNESS;

// A throat held against a rule's limit: besides the digits that make the
// rule's sign read true, those that keep it at or above the 0.1 mm from
// which the rules apply ("0.11 mm < a_min", never "0.1 mm" for a throat the
// run took as above it).
Relation_Line Throat_Relation(double a, List_Relation relation, double limit, int limit_decimals) {
  const int decimals = Decimals_Keeping_Relations(a, {{List_Relation::greater, NO_WELD_THROAT}}, 1);
  return Format_Relation(a, relation, limit, decimals, limit_decimals);
}

// Ends a rule's line: "  <marker>" or only the line end without a marker.
void End_Line(std::FILE* list, const char* marker) {
  if (marker)
    Write_List_Text(list, "  %s\n", marker);
  else
    Write_List_Text(list, "\n");
}

// Step 1 for one plate; returns 1 when it is too thin.
int Check_Thickness(double t, const char* format, std::FILE* list, int detailed) {
  if (t <= CHECKED_THICKNESS) return 0;
  const bool thin = t < MIN_PLATE_THICKNESS - TOLERANCE;
  if (list && (thin || detailed)) {
    const Relation_Line r =
        Format_Relation(t, Minimum_Relation(t, MIN_PLATE_THICKNESS, !thin, false), MIN_PLATE_THICKNESS, 1, 1);
    Write_List_Text(list, format, List_Line_Prefix, "", "", r.value.c_str(), r.sign, r.limit.c_str());
    End_Line(list, thin ? Get_Not_Ok_Marker() : Get_Ok_Marker());
  }
  return thin ? 1 : 0;
}

// The German annex's minimum for thick plates; true when it holds.
bool Check_Thick_Plate_Throat(double a, std::FILE* list, int detailed) {
  const bool holds = !(a < THICK_PLATE_THROAT - TOLERANCE);
  if (list && (!holds || detailed)) {
    const Relation_Line r =
        Throat_Relation(a, Minimum_Relation(a, THICK_PLATE_THROAT, holds, false), THICK_PLATE_THROAT, 0);
    Write_List_Text(list, "%s%sNA-DE: Blechdicke t╬\\max╬r ≥ 30 mm: Nahtdicke a = %s mm %s a╬\\min╬r = %s mm"_cp,
                    List_Line_Prefix, "", r.value.c_str(), r.sign, r.limit.c_str());
    End_Line(list, holds ? Get_Ok_Marker() : Get_Red_Alarm_Marker());
  }
  return holds;
}

// The German annex's minimum t_max^(1/2) - 0.5 (a recommendation).
void Check_Root_Rule_Throat(double a, double t_max, std::FILE* list, int detailed) {
  const double a_min = std::sqrt(t_max) - ROOT_RULE_OFFSET;
  const bool holds = !(a < a_min - TOLERANCE);
  if (!holds) EC3_1_8_Note_Flag = 1;
  if (list && (!holds || detailed)) {
    const Relation_Line r = Throat_Relation(a, Minimum_Relation(a, a_min, holds, false), a_min, 2);
    Write_List_Text(list,
                    "%s%sNA-DE: Blechdicke t╬\\max╬r ≥ 3 mm: Nahtdicke a = %s mm %s a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = %s mm"_cp,
                    List_Line_Prefix, "", r.value.c_str(), r.sign, r.limit.c_str());
    End_Line(list, holds ? Get_Ok_Marker() : Get_EC3_Condition_Marker());
  }
}

// The German annex's maximum 0.7 t_min (a notice only).
void Check_Max_Throat(double a, double t_a, std::FILE* list, int detailed) {
  if (t_a <= TOLERANCE) return;
  const double a_max = MAX_THROAT_RATIO * t_a;
  if (!list || !(a > a_max + MAX_THROAT_SHOWN || detailed)) return;
  const bool kept = !(a > a_max + TOLERANCE);
  const Relation_Line r = Throat_Relation(a, Maximum_Relation(a, a_max, kept, false), a_max, 1);
  Write_List_Text(list, "%s%sNahtdicke a = %s mm %s a╬\\max╬r = 0.7%st╬\\min╬r = %s mm (Schweißtechnik, s. DIN 18800)"_cp,
                  List_Line_Prefix, "", r.value.c_str(), r.sign, Multiplication_Dot, r.limit.c_str());
  End_Line(list, !kept ? Get_Purple_Alarm_Marker() : detailed ? Get_Ok_Marker() : nullptr);
}

// One length rule; true when it fails.
bool Check_Length_Rule(double l_eff, double minimum, bool per_throat, std::FILE* list, int detailed) {
  const bool fails = l_eff < minimum;
  if (!list || !(fails || detailed)) return fails;
  const Relation_Line r =
      Format_Relation(l_eff, Minimum_Relation(l_eff, minimum, !fails, false), minimum, 1, per_throat ? 1 : 0);
  if (per_throat)
    Write_List_Text(list, "%s%swirksame Nahtlänge l╬\\eff╬r = %s mm %s 6%sa = %s mm"_cp, List_Line_Prefix, "",
                    r.value.c_str(), r.sign, Multiplication_Dot, r.limit.c_str());
  else
    Write_List_Text(list, "%s%swirksame Nahtlänge l╬\\eff╬r = %s mm %s 30 mm"_cp, List_Line_Prefix, "",
                    r.value.c_str(), r.sign);
  if (fails)
    Write_List_Text(list, "  →  statisch nicht wirksam %s\n"_cp, Get_Purple_Alarm_Marker());
  else
    Write_List_Text(list, "  %s\n", Get_Ok_Marker());
  return fails;
}

}  // namespace

void Check_General_Min_Throat(double a, const char* label, std::FILE* list, int detailed) {
  const bool holds = !(a < GENERAL_MIN_THROAT - TOLERANCE);
  if (!holds) EC3_1_8_Note_Flag = 1;
  if (list && (!holds || detailed)) {
    // The throat with the decimals that make its sign read true ("2.95 mm
    // < 3 mm", "0.11 mm < 3 mm").
    const Relation_Line r =
        Throat_Relation(a, Minimum_Relation(a, GENERAL_MIN_THROAT, holds, true), GENERAL_MIN_THROAT, 0);
    Write_List_Text(list, "%s%sNahtdicke a = %s mm %s a╬\\min╬r = %s mm"_cp, List_Line_Prefix, label ? label : "",
                    r.value.c_str(), r.sign, r.limit.c_str());
    End_Line(list, holds ? Get_Ok_Marker() : Get_EC3_Condition_Marker());
  }
}

void Init_Weld_Record(Weld_Record* weld) {
  if (!weld) return;
  *weld = Weld_Record{};
  weld->a = DEFAULT_THROAT;
}

void Init_Weld_Joint(Weld_Joint* joint) {
  if (!joint) return;
  *joint = Weld_Joint{};
  Init_Plate(&joint->plate_1);
  Init_Plate(&joint->plate_2);
}

int Check_Weld_Throat_Limits(Weld_Record* weld, double t_1, double t_2, std::FILE* list, int detailed) {
  if (!weld) return 0;
  if (weld->angle < SMALLEST_ANGLE) weld->angle = RIGHT_ANGLE;
  int result = Check_Thickness(t_1, "%s%s%sBlechdicke t╬\\1╬r = %s mm %s %s mm"_cp, list, detailed);
  result |= Check_Thickness(t_2, "%s%s%sBlechdicke t╬\\2╬r = %s mm %s %s mm"_cp, list, detailed);
  const double a = weld->a;
  if (a < NO_WELD_THROAT) return result;  // no weld: no throat rule applies
  bool general_rule = true;
  if (Get_NAD_DE_Switch()) {
    const double t_max = std::max(t_1, t_2);
    const double t_min = std::min(t_1, t_2);
    double t_a = t_min;
    if (t_min < MIN_PLATE_THICKNESS - TOLERANCE) t_a = t_1 > MIN_PLATE_THICKNESS - TOLERANCE ? t_1 : t_2;
    if (t_max > THICK_PLATE - TOLERANCE)
      general_rule = Check_Thick_Plate_Throat(a, list, detailed);
    else if (t_max > THIN_PLATE - TOLERANCE)
      Check_Root_Rule_Throat(a, t_max, list, detailed);
    Check_Max_Throat(a, t_a, list, detailed);
  }
  if (general_rule) Check_General_Min_Throat(a, "", list, detailed);
  return result;
}

double Calc_Weld_Effective_Length(const Weld_Record* weld, std::FILE* list) {
  if (!weld || !(weld->l_w > GIVEN_LENGTH)) return 0.0;
  if (list) Write_List_Text(list, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = %.1lf mm\n"_cp, List_Line_Prefix, weld->l_w);
  return weld->l_w;
}

double Weld_Min_Effective_Length(double a) { return std::max(MIN_WELD_LENGTH, MIN_LENGTH_PER_THROAT * a); }

int Check_Weld_Min_Length(double a, double l_eff, std::FILE* list, int detailed) {
  if (l_eff < GIVEN_LENGTH) return 0;
  const bool short_weld = Check_Length_Rule(l_eff, MIN_WELD_LENGTH, false, list, detailed);
  const bool short_for_throat = Check_Length_Rule(l_eff, MIN_LENGTH_PER_THROAT * a, true, list, detailed);
  return short_weld || short_for_throat ? 1 : 0;
}

int Check_Weld_Joint_Input(Weld_Joint* joint, std::FILE* list, int detailed) {
  if (!joint) return 1;
  int error = Check_Weld_Throat_Limits(&joint->weld, joint->plate_1.t, joint->plate_2.t,
                                       joint->throat_rules_listed ? list : nullptr, detailed);
  error |= Check_Plate(&joint->plate_1, list, 0, PLATE_FIELDS, "Blech 1: ");
  error |= Check_Plate(&joint->plate_2, list, 0, PLATE_FIELDS, "Blech 2: ");
  if (error) return 1;
  joint->l_eff = Calc_Weld_Effective_Length(&joint->weld, detailed ? list : nullptr);
  if (joint->length_rule) Check_Weld_Min_Length(joint->weld.a, joint->l_eff, list, detailed);
  return 0;
}
