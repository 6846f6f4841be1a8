/*
 * Works through one connection record check by check in a common pattern: write a label, form a
 * resistance in the record, then pass force and resistance to a verdict that yields a utilisation.
 * The checks share the record: U_max and error_bits gather their outcomes, and the F_v_Rd and
 * F_b_Rd formed by the shear and bearing checks are read again by the clearance rule and the
 * shear-tension interaction, so those two must run first. A failed check does not stop the later
 * ones; only refused input and the pin branch leave early. The list may be null.
 */
#include "connections/bolted_connection_verification.h"

#include <algorithm>

#include "connections/bolt_resistances.h"
#include "connections/connection_verdict.h"
#include "connections/pin_connection.h"
#include "connections/tapped_hole.h"
#include "materials/fastener_resistance.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"

namespace {

constexpr double KN = 0.001;  // N to kN
constexpr const char* UNDERLINED = "╬_"_cp;
constexpr const char* EMPHASISED = "╬H"_cp;

// EN 1993-1-8 3.6.2 and Table 3.5.
constexpr double K_T_ULTIMATE = 1.2;       // k_t at the ultimate limit state
constexpr double K_S_SLOPE = 0.1;          // k_s = 1 - 0.1 m, m in mm
constexpr double RESIN_BEARING_LENGTH = 1.5;  // t_b,resin at most 1.5 d
constexpr double THICK_PLATE_RATIO = 2.0;  // t1/t2 from which beta = 1.0
constexpr double TENSION_IN_INTERACTION = 1.4;  // EN 1993-1-8 Table 3.4: F_v/F_v,Rd + F_t/(1.4 F_t,Rd) <= 1

// The members are positional: the line for a negative resistance, the line for a zero resistance,
// the utilisation line, the scale to kN, two counts of decimals, and whether zero resistance under
// load fails. The utilisation line must keep its six %s in the order Write_Check_Verdict fills
// them: prefix, force, sign, resistance, utilisation, sign against 1.
const Check_Lines BEARING_LINES = {
    "%s╬HFehler╬r: F╬\\b,Rd╬r < 0 %s\n"_cp,
    "%sF╬\\b,Rd╬r = 0  →  Nachweis wird nicht geführt %s\n"_cp,
    "%sF╬\\v,Ed╬r = %s kN  %s  F╬\\b,Rd╬r = %s kN  →  U %s  %s  1"_cp,
    KN,
    1,
    2,
    true,  // a bolt that carries a force with a resistance of 0 is not verified: the run fails
};
const Check_Lines RESIN_LINES = {
    "%s╬HFehler╬r: F╬\\b,Rd,resin╬r < 0 %s\n"_cp,
    "%sF╬\\b,Rd,resin╬r = 0  →  Nachweis wird nicht geführt %s\n"_cp,
    "%sF╬\\v,Ed╬r = %s kN  %s  F╬\\b,Rd,resin╬r = %s kN  →  U %s  %s  1"_cp,
    KN,
    1,
    2,
    true,  // a bolt that carries a force with a resistance of 0 is not verified: the run fails
};

const Check_Lines TENSION_LINES = {
    "%s╬HFehler╬r: F╬\\t,Rd╬r < 0 %s\n"_cp,
    "%sF╬\\t,Rd╬r = 0  →  Nachweis wird nicht geführt %s\n"_cp,
    "%sF╬\\t,Ed╬r = %s kN  %s  F╬\\t,Rd╬r = %s kN  →  U %s  %s  1"_cp,
    KN,
    1,
    2,
    true,  // a bolt that carries a tension with a resistance of 0 is not verified: the run fails
};

// The label of a check: at depth 0 "<label>: " with the verdict following
// on the same line, else the label on a line of its own.
void Write_Label(std::FILE* list, int depth, const char* label, const char* emphasis = UNDERLINED) {
  if (!list) return;
  if (depth == 0)
    Write_List_Text(list, "%s%s: ", List_Line_Prefix, label);
  else
    Write_List_Text(list, "%s%s%s\n", List_Line_Prefix, emphasis, label);
}

void Verify_Shear(Bolted_Connection& r, std::FILE* list, int depth) {
  Write_Label(list, depth, "Abscheren");
  // Created after the label, so only the lines that follow are indented, and its destructor takes
  // the indent back at the end of the function. It needs a name: an unnamed temporary would be
  // destroyed at once and indent nothing.
  const Indent_Step content(list && depth >= 2);
  // Must stay a statement of its own ahead of the verdict, which takes F_v_Rd from the record by
  // value.
  const int status = Calc_Bolt_Shear_Resistance(&r, list, depth);
  Write_Check_Verdict(list, SHEAR_CHECK_LINES, status, r.F_v_Ed, r.F_v_Rd, r.U_max, r.error_bits,
                      CONNECTION_FAILED | CONNECTION_SHEAR_INVALID);
}

void Verify_Bearing(Bolted_Connection& r, std::FILE* list, int depth) {
  Write_Label(list, depth, "Lochleibung");
  const Indent_Step content(list && depth >= 2);
  const int status = Calc_Bolt_Bearing_Resistance(&r, list, depth, 1);
  Write_Check_Verdict(list, BEARING_LINES, status, r.F_v_Ed, r.F_b_Rd, r.U_max, r.error_bits,
                      CONNECTION_FAILED | CONNECTION_BEARING_INVALID);
}

// EN 1993-1-8 3.6.1(5): the reduced shear resistance of an M12 or M14 bolt
// in a 2 mm clearance hole holds only where bearing governs.
void Verify_Clearance_Rule(Bolted_Connection& r, std::FILE* list, int depth) {
  // Without both resistances there is nothing to compare, and their own checks have already given
  // a verdict on a missing one. The negated condition also leaves on NaN.
  if (!(r.F_v_Rd > ZERO_RESISTANCE && r.F_b_Rd > ZERO_RESISTANCE && Get_Clearance_Shear_Factor(&r, nullptr))) return;
  const bool detailed = list && depth >= 2;
  // Called after the heading's indent has ended, so it steps in once for the label and once more
  // for the content to line up with the shear and bearing checks.
  const Indent_Step label(detailed);
  Write_Label(list, depth, "M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm"_cp);
  const Indent_Step content(detailed);
  // Decided in single precision (values that differ only beyond it count
  // as equal); the line states the verdict's relation with the digits that
  // read so.
  const bool bearing_governs = static_cast<float>(r.F_b_Rd) <= static_cast<float>(r.F_v_Rd);
  // The rule compares two resistances and yields no utilisation, so a failure shows in error_bits
  // while U_max keeps its value.
  if (!bearing_governs) r.error_bits |= CONNECTION_FAILED | CONNECTION_SHEAR_INVALID;
  if (list) {
    const Relation_Line line =
        Format_Relation(r.F_v_Rd * KN, Minimum_Relation(r.F_v_Rd, r.F_b_Rd, bearing_governs, true), r.F_b_Rd * KN, 2, 2);
    Write_List_Text(list, "%sF╬\\v,Rd╬r = %s kN %s %s kN = F╬\\b,Rd╬r  %s\n"_cp, List_Line_Prefix, line.value.c_str(),
                    line.sign, line.limit.c_str(), bearing_governs ? Get_Ok_Marker() : Get_Not_Ok_Marker());
  }
}

// The lines of k_s, beta and t_b,resin at depth 2.
void Write_Resin_Factors(std::FILE* list, bool oversized, double k_s, double ratio, double beta, double t_b) {
  Write_List_Text(list, "%s%s", List_Line_Prefix, oversized ? "übergroßes Loch"_cp : "normales Lochspiel");
  if (oversized)
    Write_List_Text(list, "  →  Beiwert k╬\\s╬r = 1-0.1%s(Δd╬\\groß╬r-Δd) = "_cp, Multiplication_Dot);
  else
    Write_List_Text(list, "  →  Beiwert k╬\\s╬r = "_cp);
  if (k_s < 0.0) {
    // Below 0 with the digits that show it ("-0.0004 < 0", never "0.000 < 0").
    const Relation_Line r = Format_Relation(k_s, List_Relation::less, 0.0, oversized ? 3 : 1, 0);
    Write_List_Text(list, "%s %s %s  →  ks = 0"_cp, r.value.c_str(), r.sign, r.limit.c_str());
  } else {
    Write_List_Text(list, oversized ? "%.3lf" : "%.1lf", k_s);
  }
  Write_List_Text(list, "\n");
  Write_List_Text(list, "%sBeiwerte für t╬\\1╬r/t╬\\2╬r = %.2lf:  β = %.3lf,  t╬\\b,resin╬r = %.1lf mm\n"_cp,
                  List_Line_Prefix, ratio, beta, t_b);
}

// EN 1993-1-8 3.6.2: bearing of the resin of an injection bolt.
void Verify_Resin(Bolted_Connection& r, std::FILE* list, int depth) {
  const bool detailed = list && depth >= 2;
  const Indent_Step label(detailed);
  Write_Label(list, depth, "Lochleibung des Injektionsharzes");
  const Indent_Step content(detailed);
  const Fastener_Record& f = r.fastener;
  const double d = f.d;
  const double t_1 = r.plate_1.t;
  const double t_2 = r.plate_2.t;
  const bool oversized = f.hole_type == HOLE_OVERSIZED;
  // An oversized hole with 3 mm more clearance than nominal gives 1 - 0.1 * 3 = 0.7. Beyond 10 mm
  // more the formula goes negative; k_s is then held at 0, the resistance becomes 0 and the check
  // fails under load.
  const double k_s_formula = oversized ? 1.0 - K_S_SLOPE * (f.hole_clearance - Get_Nominal_Hole_Clearance(f)) : 1.0;
  const double k_s = std::max(k_s_formula, 0.0);
  const double ratio = t_1 / t_2;
  double t_b = 0.0, beta = 0.0;
  // The branches meet without a jump: at ratio 1 the slope gives 5/3 - 1/3 = 4/3, at ratio 2 it
  // gives 5/3 - 2/3 = 1.0, and there 2 t_2 equals t_1. Example with t_1 = 15, t_2 = 10, d = 20:
  // ratio 1.5, t_b = min(15, 30) = 15, beta = 5/3 - 0.5 = 1.167.
  if (ratio >= THICK_PLATE_RATIO) {
    t_b = std::min(2.0 * t_2, RESIN_BEARING_LENGTH * d);
    beta = 1.0;
  } else {
    t_b = std::min(t_1, RESIN_BEARING_LENGTH * d);
    beta = ratio <= 1.0 ? 4.0 / 3.0 : 5.0 / 3.0 - ratio / 3.0;
  }
  // Gets the formula value and not the clamped k_s, so that the list can show the negative number
  // before stating that 0 is used.
  if (detailed) Write_Resin_Factors(list, oversized, k_s_formula, ratio, beta, t_b);
  // Stays in force when gamma_M4 is unusable, so the verdict below fails the check instead of
  // judging a resistance of 0.
  int status = RESISTANCE_NO_DIVISOR;
  const double* gamma = Get_Connection_Factor(r, &Partial_Safety_Factors::gamma_M4);
  if (Usable_Divisor(list, gamma, "γ╬\\M4╬r"_cp)) {
    const double F = K_T_ULTIMATE * f.f_b_resin * beta * k_s * d * t_b / *gamma;
    r.F_b_Rd_resin = F;
    // A value within the zero tolerance still counts as valid here; the verdict sorts it out by
    // its own zero case.
    status = F < -ZERO_RESISTANCE ? RESISTANCE_NEGATIVE : RESISTANCE_VALID;
    if (list && depth >= 1) {
      const char* dot = Multiplication_Dot;
      Write_List_Text(list,
                      "%sLochleibungstragfähigkeit%s F╬\\b,Rd,resin╬r = (k╬\\t╬r%sk╬\\s╬r%sd%st╬\\b,resin╬r%sβ%sf╬\\b,resin╬r) / γ╬\\M4╬r = %.2lf kN"_cp,
                      List_Line_Prefix, Formula_Separator(depth), dot, dot, dot, dot, dot, F * KN);
      if (depth == 1) Write_List_Text(list, ",  k╬\\t╬r = %.2lf,  k╬\\s╬r = %.2lf"_cp, K_T_ULTIMATE, k_s);
      Write_List_Text(list, "\n");
      if (depth >= 2) Write_List_Text(list, "%s  mit k╬\\t╬r = %.1lf  (%s)\n"_cp, List_Line_Prefix, K_T_ULTIMATE, "GZT");
    }
  }
  Write_Check_Verdict(list, RESIN_LINES, status, r.F_v_Ed, r.F_b_Rd_resin, r.U_max, r.error_bits,
                      CONNECTION_FAILED | CONNECTION_BEARING_INVALID);
}

// EN 1993-1-8 Table 3.4: the tension F_t,Ed of a fastener against F_t,Rd
// = k_2 f_ub A_s / gamma_M2 (Calc_Bolt_Tension_Resistance), then, where
// both resistances are formed, shear and tension together:
// F_v,Ed/F_v,Rd + F_t,Ed/(1.4 F_t,Rd) <= 1.
void Verify_Tension_With_Shear(Bolted_Connection& r, std::FILE* list, int depth) {
  Write_Label(list, depth, "Zug");
  const Indent_Step content(list && depth >= 2);
  int status = RESISTANCE_NO_DIVISOR;
  const double* gamma = Get_Connection_Factor(r, &Partial_Safety_Factors::gamma_M2);
  if (Usable_Divisor(list, gamma, "γ╬\\M2╬r"_cp)) {
    // Optional, unlike gamma_M2: a missing gamma_M7 is passed on as 0.0 and does not fail the
    // check.
    const double* gamma_M7 = Get_Connection_Factor(r, &Partial_Safety_Factors::gamma_M7);
    // Null at depth 0, which suppresses the formula. Otherwise the line is opened before the
    // calculation and closed after it, so whatever the calculation writes lands in between.
    std::FILE* formula = depth >= 1 ? list : nullptr;
    if (formula) Write_List_Text(formula, "%sZugtragfähigkeit%s "_cp, List_Line_Prefix, Formula_Separator(depth));
    r.F_t_Rd = Calc_Bolt_Tension_Resistance(&r.fastener, 0, *gamma, gamma_M7 ? *gamma_M7 : 0.0, formula, depth);
    if (formula) Write_List_Text(formula, "\n");
    status = r.F_t_Rd < -ZERO_RESISTANCE ? RESISTANCE_NEGATIVE : RESISTANCE_VALID;
  }
  const Check_Outcome tension = Write_Check_Verdict(list, TENSION_LINES, status, r.F_t_Ed, r.F_t_Rd, r.U_max,
                                                    r.error_bits, CONNECTION_FAILED);
  // The interaction divides by both resistances, so it needs a tension check that reached a
  // utilisation and a shear resistance above zero; a failed shear check can leave F_v_Rd at 0.
  if (tension != Check_Outcome::utilisation || !(r.F_v_Rd > ZERO_RESISTANCE)) return;
  const double shear = r.F_v_Ed / r.F_v_Rd;
  const double pull = r.F_t_Ed / (TENSION_IN_INTERACTION * r.F_t_Rd);
  // Two passing checks can fail together: with F_v,Ed/F_v,Rd = 0.6 and F_t,Ed/F_t,Rd = 0.7 the sum
  // is 0.6 + 0.7/1.4 = 1.1.
  double U = shear + pull;
  // Rounds U in place, so the relation, sign and marker printed below agree with what went into
  // U_max; the two summands are printed from their unrounded values.
  if (!Take_Utilisation(list, &U, r.U_max, r.error_bits, CONNECTION_FAILED)) return;
  if (!list) return;
  const char* dot = Multiplication_Dot;
  Write_List_Text(list,
                  "%sAbscheren und Zug: F╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4%sF╬\\t,Rd╬r) = %.3lf + %.3lf  →  "
                  "U %s  %s  1  %s\n"_cp,
                  List_Line_Prefix, dot, shear, pull, Format_List_Utilisation_Relation(U).c_str(),
                  Utilisation_Relation_Sign(U), Get_Utilisation_Marker(U));
}

void Verify_Thread_Engagement(Bolted_Connection& r, std::FILE* list, int depth) {
  Write_Label(list, depth, "Einschraubtiefe bei Bohrlöchern mit Gewinde"_cp, depth >= 2 ? EMPHASISED : UNDERLINED);
  const Indent_Step content(list && depth >= 2);
  // There is no separate bit for thread engagement; a failure sets the general one alone.
  if (Check_Tapped_Hole_Depth(&r.plate_2, &r, list, depth)) r.error_bits |= CONNECTION_FAILED;
}

int Verify_Checked_Record(Bolted_Connection& r, std::FILE* list, int depth) {
  // Has to come first because it also rewrites the caller's record for the fastener kind, such as
  // shear planes and thread position, and the checks below work with those normalised values.
  if (Check_Bolted_Connection_Input(&r, list)) {
    // Marks U_max as failed, since the 0 left by clearing would read like an unloaded connection.
    Fail_Check(r.U_max, r.error_bits, CONNECTION_FAILED);
    return 1;
  }
  const int kind = r.fastener.type;
  if (kind == FASTENER_PIN) {
    Verify_Pin_Connection(&r, list, depth);
    // CONNECTION_FAILED is bit 0x1, so the masked value is directly the 0 or 1 to return.
    return r.error_bits & CONNECTION_FAILED;
  }
  const bool detailed = list && depth >= 2;
  if (detailed)
    Write_List_Text(list, kind == FASTENER_ANCHOR_BOLT
                              ? "%s╬HScher-/Lochleibungsverbindung\n"_cp
                              : "%s╬HScherverbindung Kategorie A:  Scher-/Lochleibungsverbindung\n"_cp,
                    List_Line_Prefix);
  {
    // Lives only in this block, so the indent is back at the heading's level before the remaining
    // checks begin.
    const Indent_Step below_heading(detailed);
    Verify_Shear(r, list, depth);
    Verify_Bearing(r, list, depth);
  }
  if (kind == FASTENER_BOLT) Verify_Clearance_Rule(r, list, depth);
  if (r.F_t_Ed > ZERO_ACTION) Verify_Tension_With_Shear(r, list, depth);
  // Resin and thread checks exclude each other: an injection bolt in a tapped hole gets the resin
  // check only, and an anchor bolt gets neither.
  if (kind == FASTENER_INJECTION_BOLT) {
    Verify_Resin(r, list, depth);
  } else if (kind != FASTENER_ANCHOR_BOLT && r.fastener.tapped_hole) {
    Verify_Thread_Engagement(r, list, depth);
  }
  return r.error_bits & CONNECTION_FAILED;
}

}  // namespace

int Verify_Bolted_Connection(Bolted_Connection* record, std::FILE* list, int depth) {
  if (!record) return 1;
  // Needed before every run, because the checks only add bits and raise U_max; results of an
  // earlier run would otherwise survive.
  Clear_Connection_Results(record);
  // The clamp turns a depth of 5 into 2 and -1 into 0, so the helpers can test depth == 0 and see
  // every possible value. The result is held back because the note follows even after refused
  // input.
  const int result = Verify_Checked_Record(*record, list, std::clamp(depth, 0, 2));
  Write_EC3_1_8_Note(list);
  return result;
}
