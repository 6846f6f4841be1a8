/*
 * Verifies a pin in double shear for shear, bearing, bending and the combination of shear and
 * bending, plus the contact stress when the pin is replaceable. The entry function runs the
 * sections in a fixed order; each forms its effect, has a resistance calculated into the record
 * and hands both to the shared verdict, which updates U_max and error_bits. The combination reads
 * the shear and bending resistances left in the record, so it runs last and only when both
 * sections report a utilisation. Each section's indent is tied to an object that ends before the
 * next heading.
 */
#include "connections/pin_connection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "connections/bolt_resistances.h"
#include "connections/connection_verdict.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"

namespace {

// One factor serves both because forces in N and moments in kN·mm are each a thousand times their
// printed unit. It is applied only for printing; the comparisons use the unscaled values.
constexpr double KN = 0.001;               // N to kN, kN·mm to kNm
constexpr double CM3 = 0.001;              // mm³ to cm³
constexpr double TO_KN_MM = 0.001;         // N·mm to kN·mm
constexpr double PIN_BENDING = 1.5;        // EN 1993-1-8 Table 3.10
constexpr double CONTACT_FACTOR = 0.591;
constexpr double CONTACT_LIMIT = 2.5;
constexpr double SMALLEST_ROOT = 0.001;    // a root argument below it gives 0
// Shared by the bearing and the contact stress check, so error_bits alone does not tell which of
// the two failed.
constexpr int EYE_BAR_1_FAILED = CONNECTION_FAILED | CONNECTION_BEARING_INVALID;

const Check_Lines BEARING_LINES = {
    "%s╬HFehler╬r: F╬\\b,Rd╬r < 0 %s\n"_cp,
    "%sF╬\\b,Rd╬r = 0  →  Nachweis wird nicht geführt %s\n"_cp,
    "%sF╬\\b,Ed╬r = %s kN  %s  F╬\\b,Rd╬r = %s kN  →  U %s  %s  1"_cp,
    KN,
    1,
    2,
    true,  // a pin or eye bar loaded with a resistance of 0 is not verified: the check fails
};
const Check_Lines CONTACT_LINES = {
    "%s╬HFehler╬r: f╬\\h,Rd╬r < 0 %s\n"_cp,
    "%sf╬\\h,Rd╬r = 0  →  Nachweis wird nicht geführt %s\n"_cp,
    "%sσ╬\\h,Ed╬r = %s N/mm²  %s  f╬\\h,Rd╬r = %s N/mm²  →  U %s  %s  1"_cp,
    1.0,
    1,
    2,
    true,  // a pin or eye bar loaded with a resistance of 0 is not verified: the check fails
};
const Check_Lines BENDING_LINES = {
    "%s╬HFehler╬r: M╬\\Rd╬r < 0 %s\n"_cp,
    "%sM╬\\Rd╬r = 0  →  Nachweis wird nicht geführt %s\n"_cp,
    "%sM╬\\Ed╬r = %s kNm  %s  M╬\\Rd╬r = %s kNm  →  U %s  %s  1"_cp,
    KN,
    2,
    3,
    true,  // a pin or eye bar loaded with a resistance of 0 is not verified: the check fails
};

void Write_Heading(std::FILE* list, const char* heading) {
  if (list) Write_List_Text(list, "%s╬H%s\n"_cp, List_Line_Prefix, heading);
}

// Section 1: the pin's shear per shear plane.  True when a utilisation was
// taken.
bool Verify_Shear(Bolted_Connection& r, std::FILE* list, int depth) {
  double V = 0.0;
  // Passing no moment pointer makes this call write the shear-force line instead of the moment
  // line.
  Calc_Pin_Moments(&r, 0, nullptr, &V, list, depth);
  // The force crosses two shear planes: 100000 N gives 50000 N per plane, and this half is what is
  // held against ZERO_ACTION.
  const double F_v_Ed = 0.5 * V;
  // Returning false also keeps the combination from running, which would divide by an F_v_Rd not
  // calculated in this pass.
  if (F_v_Ed <= ZERO_ACTION) {
    if (list) Write_List_Text(list, "%sScherkraft%s F╬\\v,Ed╬r = 0\n"_cp, List_Line_Prefix, Formula_Separator(depth));
    return false;
  }
  const int status = Calc_Bolt_Shear_Resistance(&r, list, depth);
  return Write_Check_Verdict(list, SHEAR_CHECK_LINES, status, F_v_Ed, r.F_v_Rd, r.U_max, r.error_bits,
                             CONNECTION_FAILED | CONNECTION_SHEAR_INVALID) == Check_Outcome::utilisation;
}

// Section 2 for a replaceable pin: the serviceability force and the contact
// stress of eye bar 1.
void Verify_Contact_Stress(Bolted_Connection& r, std::FILE* list, int depth) {
  const char* separator = Formula_Separator(depth);
  const double F_ser = r.F_v_Ed_ser;
  if (list && depth >= 1)
    Write_List_Text(list, "%sScherkraft%s F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r = %.2lf kN\n"_cp, List_Line_Prefix, separator,
                    F_ser * KN);
  // There is no return here: a force of 0 gives a contact stress of 0, and the check still goes on
  // to the limit.
  if (F_ser <= ZERO_ACTION && list)
    Write_List_Text(list, "%sScherkraft%s F╬\\b,Ed,ser╬r = 0\n"_cp, List_Line_Prefix, separator);
  if (Calc_Pin_Contact_Stress(&r, list, depth)) {
    if (list) Write_List_Text(list, "%s╬HFehler╬r: σ╬\\h,Ed╬r < 0 %s\n"_cp, List_Line_Prefix, Get_Red_Alarm_Marker());
    r.error_bits |= EYE_BAR_1_FAILED;
  }
  // Kept as a statement of its own before the verdict: f_h_Rd is passed by value, and C++ does not
  // fix the order in which arguments are evaluated, so a nested call could hand over the old
  // value.
  const int status = Calc_Pin_Bearing_Stress_Limit(&r, list, depth);
  // A contact stress that could not be formed (-1) goes through the verdict
  // too: its negative utilisation never raises U_max.
  Write_Check_Verdict(list, CONTACT_LINES, status, r.sigma_h_Ed, r.f_h_Rd, r.U_max, r.error_bits, EYE_BAR_1_FAILED);
}

// Section 2: bearing of eye bar 1 and the pin.
void Verify_Bearing(Bolted_Connection& r, std::FILE* list, int depth) {
  const bool detailed = list && depth >= 2;
  const char* separator = Formula_Separator(depth);
  if (detailed) Write_List_Text(list, "%s╬_Augenstab 1 und Bolzen\n"_cp, List_Line_Prefix);
  // Created after the eye bar title, which therefore stays one step further out. It lives to the
  // end of the function, so the contact stress lines are indented too.
  const Indent_Step eye_bar(detailed);
  const double F_b_Ed = r.F_v_Ed;
  if (list && depth >= 1)
    Write_List_Text(list, "%sScherkraft%s F╬\\b,Ed╬r = F╬\\Ed╬r = %.2lf kN\n"_cp, List_Line_Prefix, separator,
                    F_b_Ed * KN);
  // Skips the bearing check only; the contact stress below depends on F_v_Ed_ser and is made
  // regardless of this force.
  if (F_b_Ed <= ZERO_ACTION) {
    if (list) Write_List_Text(list, "%sScherkraft%s F╬\\b,Ed╬r = 0\n"_cp, List_Line_Prefix, separator);
  } else {
    const int status = Calc_Bolt_Bearing_Resistance(&r, list, depth, 1);
    Write_Check_Verdict(list, BEARING_LINES, status, F_b_Ed, r.F_b_Rd, r.U_max, r.error_bits, EYE_BAR_1_FAILED);
  }
  if (r.fastener.replaceable_pin) Verify_Contact_Stress(r, list, depth);
}

// M_Rd = 1.5 f_yp W_el / gamma_M0 in kN·mm into the record, with its lines.
int Calc_Pin_Bending_Resistance(Bolted_Connection& r, std::FILE* list, int depth) {
  const Fastener_Record& f = r.fastener;
  // For d = 40 mm this gives 6283 mm³, printed as 6.28 cm³.
  const double W_el = std::numbers::pi * f.pin_d * f.pin_d * f.pin_d / 32.0;
  const double f_yp = f.material.f_y;
  if (list && depth >= 2)
    Write_List_Text(list, "%sWiderstandsmoment %s%s W╬\\el╬r = π%sd³/32 = %.2lf cm³\n"_cp, List_Line_Prefix,
                    "des Bolzens", ": ", Multiplication_Dot, W_el * CM3);
  const double* gamma = Get_Connection_Factor(r, &Partial_Safety_Factors::gamma_M0);
  // Leaves before M_Rd is assigned, so the record keeps its earlier value; the returned status
  // makes the verdict fail without using it.
  if (!Usable_Divisor(list, gamma, "γ╬\\M0╬r"_cp)) return RESISTANCE_NO_DIVISOR;
  // With d = 40 mm, f_yp = 355 N/mm² and a factor of 1.0: 1.5 · 355 · 6283 = 3.346 million N·mm,
  // stored as about 3346 kN·mm and printed as 3.346 kNm.
  r.M_Rd = PIN_BENDING * f_yp * W_el / *gamma * TO_KN_MM;
  if (list && depth >= 1) {
    Write_List_Text(list, "%sBiegewiderstand%s M╬\\Rd╬r = (1.5%sf╬\\yp╬r%sW╬\\el╬r) / γ╬\\M0╬r = %.3lf kNm"_cp,
                    List_Line_Prefix, Formula_Separator(depth), Multiplication_Dot, Multiplication_Dot, r.M_Rd * KN);
    if (depth >= 2) Write_List_Text(list, ",  f╬\\yp╬r = %.1lf N/mm²"_cp, f_yp);
    Write_List_Text(list, "\n");
  }
  // A resistance within ±0.001 still counts as valid here; the verdict is what treats it as zero.
  return r.M_Rd < -ZERO_RESISTANCE ? RESISTANCE_NEGATIVE : RESISTANCE_VALID;
}

// Section 3: bending of the pin.  True when a utilisation was taken.
bool Verify_Bending(Bolted_Connection& r, std::FILE* list, int depth) {
  double M_Ed = 0.0;
  bool made = false;
  Calc_Pin_Moments(&r, 0, &M_Ed, nullptr, list, depth);
  if (M_Ed <= ZERO_ACTION) {
    if (list) Write_List_Text(list, "%sM╬\\Ed╬r = 0\n"_cp, List_Line_Prefix);
  } else {
    const int status = Calc_Pin_Bending_Resistance(r, list, depth);
    made = Write_Check_Verdict(list, BENDING_LINES, status, M_Ed, r.M_Rd, r.U_max, r.error_bits,
                               CONNECTION_FAILED | CONNECTION_BENDING_INVALID) == Check_Outcome::utilisation;
  }
  // Stands outside the branch above, so it also runs when M_Ed is zero, and it does not affect the
  // returned flag.
  if (r.fastener.replaceable_pin) {
    double M_ser = 0.0;
    Calc_Pin_Moments(&r, 1, &M_ser, nullptr, list, depth);
    // A serviceability moment is never verified: no producer gives one.
    if (M_ser <= ZERO_ACTION && list) Write_List_Text(list, "%sM╬\\Ed,ser╬r = 0\n"_cp, List_Line_Prefix);
  }
  return made;
}

// Section 4: shear and bending together (Table 3.10).
void Verify_Interaction(Bolted_Connection& r, std::FILE* list, int depth) {
  double M_Ed = 0.0, V = 0.0;
  // Forms the effects again without a list, since sections 1 and 3 have already written their
  // lines.
  Calc_Pin_Moments(&r, 0, &M_Ed, &V, nullptr, 0);
  const double F_v_Ed = 0.5 * V;
  // Both divisors are above ZERO_RESISTANCE, because a smaller resistance would not have ended as
  // a utilisation. Two checks that pass singly can still fail together: 0.8² + 0.7² = 1.13.
  r.pin_interaction = std::pow(F_v_Ed / r.F_v_Rd, 2) + std::pow(M_Ed / r.M_Rd, 2);
  Write_Heading(list, "Kombination von Abscheren und Biegung");
  const Indent_Step content(list && depth >= 2);
  double U = r.pin_interaction;
  // Take_Utilisation stands first in the condition so that U_max and error_bits are updated
  // without a list as well. It rounds the copy U, not pin_interaction.
  if (!Take_Utilisation(list, &U, r.U_max, r.error_bits, CONNECTION_FAILED) || !list) return;
  Write_List_Text(list, "%s(F╬\\v,Ed╬r/F╬\\v,Rd╬r)² + (M╬\\Ed╬r/M╬\\Rd╬r)² = %.3lf  %s  1  %s\n"_cp, List_Line_Prefix,
                  U, Utilisation_Relation_Sign(U), Get_Utilisation_Marker(U));
}

}  // namespace

void Verify_Pin_Connection(Bolted_Connection* record, std::FILE* list, int depth) {
  if (!record || record->fastener.type != FASTENER_PIN) return;
  depth = std::clamp(depth, 0, 2);
  const bool detailed = list && depth >= 2;
  Bolted_Connection& r = *record;

  Write_Heading(list, "Abscheren");
  bool shear_made = false;
  {
    // The braces end the indent before the next heading is written; without them the headings
    // would move inwards section by section.
    const Indent_Step content(detailed);
    shear_made = Verify_Shear(r, list, depth);
  }
  Write_Heading(list, "Lochleibung");
  {
    const Indent_Step content(detailed);
    Verify_Bearing(r, list, depth);
  }
  Write_Heading(list, "Biegung");
  bool bending_made = false;
  {
    const Indent_Step content(detailed);
    bending_made = Verify_Bending(r, list, depth);
  }
  if (shear_made && bending_made) Verify_Interaction(r, list, depth);
}

// Without a record the outputs stay untouched, so callers set them to 0 first. Example: F = 100000
// N, t1 = 20, gap = 2 and t2 = 12 mm give a lever of (20 + 8 + 24)/8 = 6.5 mm and M = 650 kN·mm,
// printed as 0.65 kNm.
void Calc_Pin_Moments(const Bolted_Connection* record, int serviceability, double* moment, double* shear,
                      std::FILE* list, int depth) {
  if (!record) return;
  if (record->fastener.type != FASTENER_PIN) {
    if (moment) *moment = 0.0;
    if (shear) *shear = 0.0;
    return;
  }
  const double F = serviceability ? record->F_v_Ed_ser : record->F_v_Ed;
  const char* suffix = serviceability ? ",ser" : "";
  const double t_1 = record->plate_1.t;
  const double t_2 = record->plate_2.t;
  const double gap = record->eye_bar_gap;
  // EN 1993-1-8 Figure 3.12 with b = t1, a = t2, c = Delta t.
  const double M = F * (t_1 + 4.0 * gap + 2.0 * t_2) / 8.0 * TO_KN_MM;
  if (list && depth >= 1) {
    const char* separator = Formula_Separator(depth);
    if (moment) {
      Write_List_Text(list, "%sBiegemoment%s M╬\\Ed%s╬r = F╬\\Ed%s╬r %s (t╬\\1╬r+4%sΔt+2%st╬\\2╬r)/8 = %.2lf kNm"_cp,
                      List_Line_Prefix, separator, suffix, suffix, Multiplication_Dot, Multiplication_Dot,
                      Multiplication_Dot, M * KN);
      if (depth >= 2)
        Write_List_Text(list, ", t╬\\1╬r = %.1lf mm, t╬\\2╬r = %.1lf mm, Δt = %.1lf mm"_cp, t_1, t_2, gap);
      Write_List_Text(list, "\n");
    } else if (shear) {
      Write_List_Text(list, "%sScherkraft%s F╬\\v,Ed%s╬r = F╬\\Ed%s╬r = %.2lf kN\n"_cp, List_Line_Prefix, separator,
                      suffix, suffix, F * KN);
    }
  }
  if (moment) *moment = M;
  if (shear) *shear = F;
}

int Calc_Pin_Contact_Stress(Bolted_Connection* record, std::FILE* list, int depth) {
  if (!record || record->fastener.type != FASTENER_PIN) return 0;
  const Fastener_Record& f = record->fastener;
  const double D = f.pin_d * f.pin_d * record->plate_1.t;
  // Guards the division below against a pin diameter or plate thickness of 0; the -1 marks a
  // stress that was not formed.
  if (D <= ZERO_ACTION) {
    record->sigma_h_Ed = -1.0;
    return 1;
  }
  // Example: E = 210000 N/mm², F = 50000 N, d0 = 41, d = 40 and t1 = 20 mm give 328125, hence
  // 0.591 · 572.8 = 338.5 N/mm².
  const double root = record->plate_1.material.E * record->F_v_Ed_ser * (f.d0 - f.pin_d) / D;
  // A negative argument, as from a hole smaller than the pin, also gives 0 and never reaches the
  // square root.
  record->sigma_h_Ed = root >= SMALLEST_ROOT ? CONTACT_FACTOR * std::sqrt(root) : 0.0;
  if (list && depth >= 1)
    Write_List_Text(list, "%sLochleibungsspannung%s σ╬\\h,Ed╬r = 0.591%s(E%sF╬\\b,Ed,ser╬r%s(d╬\\0╬r-d)/(d²%st))╬/1/2╬r = %.1lf N/mm²\n"_cp,
                    List_Line_Prefix, Formula_Separator(depth), Multiplication_Dot, Multiplication_Dot,
                    Multiplication_Dot, Multiplication_Dot, record->sigma_h_Ed);
  return record->sigma_h_Ed < -ZERO_RESISTANCE ? 1 : 0;
}

int Calc_Pin_Bearing_Stress_Limit(Bolted_Connection* record, std::FILE* list, int depth) {
  if (!record || record->fastener.type != FASTENER_PIN) return RESISTANCE_VALID;
  // Cleared first so that a missing factor leaves 0 and not the limit of an earlier call.
  record->f_h_Rd = 0.0;
  // The weaker steel governs: 355 and 235 N/mm² with a factor of 1.0 give 2.5 · 235 = 587.5 N/mm².
  const double f_y = std::min(record->plate_1.material.f_y, record->fastener.material.f_y);
  const double* gamma = Get_Connection_Factor(*record, &Partial_Safety_Factors::gamma_M6_ser);
  if (!Usable_Divisor(list, gamma, "γ╬\\M6,ser╬r"_cp)) return RESISTANCE_NO_DIVISOR;
  record->f_h_Rd = CONTACT_LIMIT * f_y / *gamma;
  if (list && depth >= 1) {
    Write_List_Text(list, "%szul. Lochleibungsspannung%s f╬\\h,Rd╬r = (2.5%sf╬\\y╬r) / γ╬\\M6,ser╬r = %.2lf N/mm²"_cp,
                    List_Line_Prefix, Formula_Separator(depth), Multiplication_Dot, record->f_h_Rd);
    if (depth >= 2) Write_List_Text(list, ",  f╬\\y╬r = %.1lf N/mm²"_cp, f_y);
    Write_List_Text(list, "\n");
  }
  return record->f_h_Rd < -ZERO_RESISTANCE ? RESISTANCE_NEGATIVE : RESISTANCE_VALID;
}
