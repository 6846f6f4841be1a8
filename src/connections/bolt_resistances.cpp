/*
 * Computes the design shear resistance of one fastener and its bearing resistance in one plate,
 * writing the formula lines as it goes. Each entry point zeroes its result field, then branches
 * once: pins to their own pair of formulas, all other kinds to the bolt path. The helpers store a
 * result only after the safety factor has proved usable, so an early return leaves the zero in
 * place. Both halves of the bolt path ask Get_Clearance_Shear_Factor, which decides whether a
 * large clearance costs shear or bearing resistance. The record is expected to be input-checked
 * already, since plate and hole values are used here without further tests.
 */
#include "connections/bolt_resistances.h"

#include <algorithm>
#include <numbers>

#include "connections/connection_verdict.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"

namespace {

constexpr double KN = 0.001;                 // N to kN
constexpr double CM2 = 0.01;                 // mm² to cm²
constexpr double CLEARANCE_TOLERANCE = 0.01; // mm an oversized hole must exceed the nominal clearance by
constexpr double RULE_MIN_CLEARANCE = 1.001; // mm: the 2 mm rule of a non-standard M12/M14 bolt
constexpr double RULE_MAX_CLEARANCE = 2.001;
constexpr double REDUCED_SHEAR = 0.85;       // EN 1993-1-8 3.6.1(5)
// Without this threshold a missing edge distance would give alpha_d near 0 and wipe out the
// bearing resistance.
constexpr double ZERO_EDGE_DISTANCE = 0.1;   // mm: an edge distance up to it is not given
constexpr double K_1 = 2.5;                  // EN 1993-1-8 Table 3.4 with e2 and p2 not given
constexpr double OVERSIZE_BEARING = 0.8;     // Table 3.4 note 1: oversized holes
constexpr double SLOT_ACROSS_BEARING = 0.6;  // Table 3.4 note 1: slots across the force
constexpr double PIN_SHEAR = 0.6;            // Table 3.10
constexpr double PIN_BEARING = 1.5;
// Anchor bolts, EN 1993-1-8 6.2.2(7): alpha_b = 0.44 - 0.0003 f_yb with
// 235 <= f_yb <= 640 N/mm².
constexpr double ANCHOR_ALPHA_0 = 0.44;
constexpr double ANCHOR_ALPHA_SLOPE = 0.0003;
constexpr double ANCHOR_MIN_F_YB = 235.0;
constexpr double ANCHOR_MAX_F_YB = 640.0;

bool Slot_In_Force_Direction(int hole_type) {
  return hole_type == HOLE_SLOT_LONGITUDINAL || hole_type == HOLE_LONG_SLOT_LONGITUDINAL;
}

bool Slot_Across_Force(int hole_type) {
  return hole_type == HOLE_SLOT_TRANSVERSE || hole_type == HOLE_LONG_SLOT_TRANSVERSE;
}

// An oversized hole whose clearance really exceeds the normal one.
bool Is_Oversized(const Fastener_Record& f) {
  // The hole type alone is not enough: with a nominal clearance of 2 mm, an entered 2.005 mm still
  // counts as a normal hole, 2.02 mm as an oversized one.
  return f.hole_type == HOLE_OVERSIZED && f.hole_clearance > Get_Nominal_Hole_Clearance(f) + CLEARANCE_TOLERANCE;
}

bool Is_Stainless(int strength_class) {
  // Relies on the numeric order of the class constants: the stainless classes must stay above
  // LAST_CARBON_STEEL_CLASS. The first test keeps values outside the class table from passing as
  // stainless.
  return Is_Strength_Class(strength_class) && strength_class > LAST_CARBON_STEEL_CLASS;
}

// EN 1993-1-8 Table 3.4: alpha_v 0.6 for 4.6, 5.6 and 8.8 with the thread
// in the shear plane, 0.5 for the other classes.
double Thread_Alpha_V(int strength_class) {
  return strength_class == CLASS_4_6 || strength_class == CLASS_5_6 || strength_class == CLASS_8_8 ? 0.6 : 0.5;
}

double Pin_Area(const Fastener_Record& f) { return std::numbers::pi * f.pin_d * f.pin_d / 4.0; }

// A resistance of exactly 0, or a tiny negative rounding remainder, still counts as valid; only a
// value below the tolerance is reported as negative.
int Result_Of(double resistance) { return resistance < -ZERO_RESISTANCE ? RESISTANCE_NEGATIVE : RESISTANCE_VALID; }

// Example: d = 20 mm gives A = 314.16 mm²; with f_up = 360 N/mm² and gamma_M2 = 1.25, F = 0.6 ·
// 360 · 314.16 / 1.25 = 54287 N, printed as 54.29 kN.
int Pin_Shear(Bolted_Connection& r, std::FILE* list, int depth) {
  const Fastener_Record& f = r.fastener;
  const double A = Pin_Area(f);
  const double f_up = f.material.f_u;
  if (list && depth >= 2)
    Write_List_Text(list, "%sQuerschnittsfläche %s:  A = π%sd²/4 = %.2lf cm²\n"_cp, List_Line_Prefix,
                    "des Bolzens", Multiplication_Dot, A * CM2);
  // The factor comes as a pointer because the record may carry no factor set; it must pass
  // Usable_Divisor before it is dereferenced.
  const double* gamma = Get_Connection_Factor(r, &Partial_Safety_Factors::gamma_M2);
  if (!Usable_Divisor(list, gamma, "γ╬\\M2╬r"_cp)) return RESISTANCE_NO_DIVISOR;
  const double F = PIN_SHEAR * f_up * A / *gamma;
  if (list && depth >= 1) {
    Write_List_Text(list, "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = (%.1lf%sf╬\\up╬r%sA) / γ╬\\M2╬r = %.2lf kN"_cp,
                    List_Line_Prefix, Formula_Separator(depth), PIN_SHEAR, Multiplication_Dot, Multiplication_Dot,
                    F * KN);
    if (depth >= 2) Write_List_Text(list, ",  f╬\\up╬r = %.1lf N/mm²"_cp, f_up);
    Write_List_Text(list, "\n");
  }
  r.F_v_Rd = F;
  return Result_Of(F);
}

// The shear area and alpha_v of a bolt, injection bolt or anchor bolt, with
// their line at depth 2.
void Shear_Area(const Bolted_Connection& r, std::FILE* list, int depth, double* alpha_v, double* A_v) {
  const Fastener_Record& f = r.fastener;
  const bool print = list && depth >= 2;
  const bool thread = r.option_flags & CONNECTION_THREAD_IN_SHEAR_PLANE;
  // The anchor formula applies only with the thread in the shear plane; an anchor sheared through
  // its shank takes the last branch like any bolt.
  if (thread && f.type == FASTENER_ANCHOR_BOLT) {
    // Limits only the value used for alpha_v, not the stored strength: f_yb = 900 is taken as 640
    // and gives 0.44 - 0.192 = 0.248, while f_yb = 240 gives 0.368. The printed f_yb is the
    // limited one.
    const double f_yb = std::clamp(f.f_yb, ANCHOR_MIN_F_YB, ANCHOR_MAX_F_YB);
    *alpha_v = ANCHOR_ALPHA_0 - ANCHOR_ALPHA_SLOPE * f_yb;
    *A_v = f.A_s;
    if (print)
      Write_List_Text(list, "%sAnkerschraube:  α╬\\v╬r = 0.44-0.0003%sf╬\\yb╬r = %.3lf,  f╬\\yb╬r = %.1lf N/mm²,  A = %.2lf cm²\n"_cp,
                      List_Line_Prefix, Multiplication_Dot, *alpha_v, f_yb, *A_v * CM2);
  } else if (thread) {
    *alpha_v = Thread_Alpha_V(f.reference_class);
    *A_v = f.A_s;
    if (print) {
      Write_List_Text(list, "%sGewinde in der Scherfuge: α╬\\v╬r = %.1lf"_cp, List_Line_Prefix, *alpha_v);
      if (!f.own_strengths) Write_List_Text(list, " für FK %s"_cp, Get_Strength_Class_Name(f.reference_class));
      Write_List_Text(list, ",  A = %.2lf cm²\n"_cp, *A_v * CM2);
    }
  } else {
    *alpha_v = 0.6;
    *A_v = f.A;
    if (print)
      Write_List_Text(list, "%sSchaft in der Scherfuge:  α╬\\v╬r = %.1lf,  A = %.2lf cm²\n"_cp, List_Line_Prefix,
                      *alpha_v, *A_v * CM2);
  }
}

int Fastener_Shear(Bolted_Connection& r, std::FILE* list, int depth) {
  const Fastener_Record& f = r.fastener;
  double reduction = 1.0;
  // Must be known before the oversized-hole test below, because the 2 mm rule is what lets such a
  // hole keep a shear resistance.
  const bool reduced = Get_Clearance_Shear_Factor(&r, &reduction);
  const bool bolt_like = f.type == FASTENER_BOLT || f.type == FASTENER_INJECTION_BOLT;
  // Returns valid with F_v_Rd still 0, so the status alone does not tell that a resistance was
  // computed. Other kinds, such as anchor bolts, skip this test and are calculated even in an
  // oversized hole.
  if (bolt_like && Is_Oversized(f) && !reduced) {
    if (list && depth >= 1)
      Write_Purple_Note_Line(list, "Bei Schraubenlöchern mit großem Lochspiel ist Abscheren gesondert nachzuweisen"_cp);
    return RESISTANCE_VALID;
  }
  // Holds for plain bolts only; an injection bolt in the same slot goes on to the formula.
  if (f.type == FASTENER_BOLT && Slot_In_Force_Direction(f.hole_type)) {
    if (list && depth >= 2)
      Write_List_Text(list, "%sLangloch in Kraftrichtung: Abschernachweis nicht erforderlich\n", List_Line_Prefix);
    return RESISTANCE_VALID;
  }
  double alpha_v = 0.0, A_v = 0.0;
  Shear_Area(r, list, depth, &alpha_v, &A_v);
  const double* gamma = Get_Connection_Factor(r, &Partial_Safety_Factors::gamma_M2);
  if (!Usable_Divisor(list, gamma, "γ╬\\M2╬r"_cp)) return RESISTANCE_NO_DIVISOR;
  // Example: alpha_v = 0.6, f_ub = 800 N/mm², A_s = 84.3 mm² and gamma_M2 = 1.25 give 32371 N, or
  // 32.37 kN.
  double F = alpha_v * f.f_ub * A_v / *gamma;
  if (list && depth >= 1) {
    Write_List_Text(list, "%sAbschertragfähigkeit F╬\\v,Rd╬r = α╬\\v╬r%sf╬\\ub╬r%sA / γ╬\\M2╬r = %.2lf kN"_cp,
                    List_Line_Prefix, Multiplication_Dot, Multiplication_Dot, F * KN);
    if (depth == 1) Write_List_Text(list, ",  α╬\\v╬r = %.2lf"_cp, alpha_v);
    if (depth >= 2) Write_List_Text(list, ",  f╬\\ub╬r = %.1lf N/mm²"_cp, f.f_ub);
    Write_List_Text(list, "\n");
  }
  // Get_Clearance_Shear_Factor can also report the rule for an anchor bolt when the 2 mm option is
  // set, so bolt_like is needed here to keep the factor off other kinds. The formula line above
  // shows the value before reduction; 32.37 kN becomes 0.85 · 32.37 = 27.52 kN.
  if (bolt_like && reduced) {
    const double unreduced = F;
    F *= reduction;
    if (list && depth >= 1)
      Write_List_Text(list, "%sM12-Schraube mit vergrößertem Lochspiel von maximal 2 mm:  F╬\\v,Rd╬r = %.1lf%s%.2lf = %.2lf kN\n"_cp,
                      List_Line_Prefix, reduction, Multiplication_Dot, unreduced * KN, F * KN);
  }
  r.F_v_Rd = F;
  return Result_Of(F);
}

// The weaker of plate and pin governs. With f_y = 235 and 355 N/mm², d = 20 mm, t = 10 mm and
// gamma_M0 = 1.0, F = 1.5 · 235 · 20 · 10 = 70500 N. Unlike pin shear, this divides by gamma_M0.
int Pin_Bearing(Bolted_Connection& r, const Plate_Record& plate, double* out, std::FILE* list, int depth) {
  const Fastener_Record& f = r.fastener;
  const double f_y_min = std::min(plate.material.f_y, f.material.f_y);
  const double* gamma = Get_Connection_Factor(r, &Partial_Safety_Factors::gamma_M0);
  if (!Usable_Divisor(list, gamma, "γ╬\\M0╬r"_cp)) return RESISTANCE_NO_DIVISOR;
  const double F = PIN_BEARING * f_y_min * f.pin_d * plate.t / *gamma;
  if (list && depth >= 1) {
    Write_List_Text(list, "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (1.5%sf╬\\y,min╬r%sd%st) / γ╬\\M0╬r = %.2lf kN"_cp,
                    List_Line_Prefix, Formula_Separator(depth), Multiplication_Dot, Multiplication_Dot,
                    Multiplication_Dot, F * KN);
    if (depth >= 2) Write_List_Text(list, ",  f╬\\y,min╬r = %.1lf N/mm²,  t = %.1lf mm"_cp, f_y_min, plate.t);
    Write_List_Text(list, "\n");
  }
  *out = F;
  return Result_Of(F);
}

// alpha_b of EN 1993-1-8 Table 3.4 for an end fastener in force direction,
// with its lines at depth 2.
double Bearing_Alpha_B(double e_1, double d0, double f_ub, double f_u, bool stainless, std::FILE* list, int depth) {
  const bool print = list && depth >= 2;
  const double ratio = f_ub / f_u;
  // With no edge distance given, alpha_d drops out and only the strength ratio, capped at 1.0,
  // limits alpha_b. Anchor bolts reach this for plate 2, since the input check sets their e1_2 to
  // 0.
  if (e_1 <= ZERO_EDGE_DISTANCE) {
    const double alpha_b = std::min(ratio, 1.0);
    if (print) Write_List_Text(list, "%sin Kraftrichtung wirkend:  α╬\\b╬r = %.2lf\n"_cp, List_Line_Prefix, alpha_b);
    return alpha_b;
  }
  // Example: e_1 = 40 mm and d0 = 22 mm give 40 / 66 = 0.61; with f_ub / f_u = 800 / 360 = 2.22
  // the edge distance governs.
  const double alpha_d = e_1 / (3.0 * d0);
  const double alpha_b = std::min({alpha_d, ratio, 1.0});
  if (print) {
    Write_List_Text(list, "%sin Kraftrichtung wirkend:  α╬\\d,a╬r = e╬\\1╬r/(3%sd╬\\0╬r) = %.2lf  (am Rand liegende%s)\n"_cp,
                    List_Line_Prefix, Multiplication_Dot, alpha_d, " Schraube");
    Write_List_Text(list, "%s  →  α╬\\b╬r = %.2lf  (der kleinste Wert von  α╬\\d╬r  oder  f╬\\ub╬r/f╬\\u╬r = %.2lf  oder  1.0)\n"_cp,
                    List_Line_Prefix, alpha_b, ratio);
    // The f_u passed in is already the reduced value; this line only explains where it came from.
    if (stainless)
      Write_List_Text(list, "%s  mit f╬\\u╬r = 0.5%sf╬\\y╬r + 0.6%sf╬\\u╬r = %.1lf N/mm² ≤ f╬\\u╬r  (Edelstahl)\n"_cp,
                      List_Line_Prefix, Multiplication_Dot, Multiplication_Dot, f_u);
  }
  return alpha_b;
}

int Fastener_Bearing(Bolted_Connection& r, bool first_plate, double* out, std::FILE* list, int depth) {
  const Fastener_Record& f = r.fastener;
  const Plate_Record& plate = first_plate ? r.plate_1 : r.plate_2;
  const bool print = list && depth >= 1;
  // Only plain bolts leave here without a formula. Other kinds in such a slot run through the
  // calculation and are set to 0 at the end.
  if (f.type == FASTENER_BOLT && Slot_In_Force_Direction(f.hole_type)) {
    if (list && depth >= 2)
      Write_List_Text(list, "%sLangloch in Kraftrichtung: Lochleibungsnachweis nicht erforderlich\n", List_Line_Prefix);
    return RESISTANCE_VALID;
  }
  const double d = f.d;
  // Goes by the hole type alone, so an oversized hole within the clearance tolerance still uses
  // its own clearance for d0, though it escapes the 0.8 factor below.
  const double d0 = d + (f.hole_type == HOLE_OVERSIZED ? f.hole_clearance : f.delta_d);
  // Example of the reduction this switches on: f_y = 220 and f_u = 520 N/mm² give 0.5 · 220 + 0.6
  // · 520 = 422 N/mm², which then enters both alpha_b and F.
  const bool stainless = Is_Stainless(f.reference_class);
  double f_u = plate.material.f_u;
  // Stainless bolts: bearing with the reduced f_u,red = 0.5 f_y + 0.6 f_u,
  // not above f_u (EN 1993-1-4).
  if (stainless) f_u = std::min(f_u, 0.5 * plate.material.f_y + 0.6 * f_u);
  double t = plate.t;
  // Plate 1 loses half of t_ks, plate 2 half of t_ms: t = 10 mm with a depth of 6 mm leaves 7 mm.
  // For countersunk bolts the input check requires the plate to be at least 1 mm thicker than the
  // depth, which keeps t positive.
  if (f.countersunk || f.type == FASTENER_ANCHOR_BOLT) t -= 0.5 * (first_plate ? f.t_ks : f.t_ms);
  const double alpha_b = Bearing_Alpha_B(first_plate ? r.e1_1 : r.e1_2, d0, f.f_ub, f_u, stainless, list, depth);
  if (list && depth >= 2)
    Write_List_Text(list, "%squer zur Kraftrichtung wirkend:  k╬\\m╬r = %.2lf\n"_cp, List_Line_Prefix, K_1);
  const double* gamma = Get_Connection_Factor(r, &Partial_Safety_Factors::gamma_M2);
  if (!Usable_Divisor(list, gamma, "γ╬\\M2╬r"_cp)) return RESISTANCE_NO_DIVISOR;
  // Example: alpha_b = 0.606, f_u = 360 N/mm², d = 20 mm, t = 10 mm and gamma_M2 = 1.25 give about
  // 87.3 kN, before the hole-type factors below.
  double F = K_1 * alpha_b * f_u * d * t / *gamma;
  if (print) {
    Write_List_Text(list, "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (k╬\\m╬r%sα╬\\b╬r%sf╬\\u╬r%sd%st) / γ╬\\M2╬r = %.2lf kN"_cp,
                    List_Line_Prefix, Formula_Separator(depth), Multiplication_Dot, Multiplication_Dot,
                    Multiplication_Dot, Multiplication_Dot, F * KN);
    if (depth == 1) Write_List_Text(list, ",  k╬\\m╬r = %.2lf,  α╬\\b╬r = %.2lf"_cp, K_1, alpha_b);
    if (depth >= 2) {
      Write_List_Text(list, ",  f╬\\u╬r = %.1lf N/mm²%s,  t = %.1lf mm"_cp, f_u, stainless ? " (s.o.)" : "", t);
      if (f.countersunk)
        Write_List_Text(list, " (Senkschraube)");
      else
        Write_List_Text(list, ",  d = %.1lf mm", d);
    }
    Write_List_Text(list, "\n");
  }
  // Under the 2 mm rule the 0.8 is not applied, as the clearance is already paid for by the 0.85
  // in shear. The null argument asks for the yes or no only. The branches exclude each other, so
  // at most one hole-type reduction is applied.
  if (Is_Oversized(f) && !Get_Clearance_Shear_Factor(&r, nullptr)) {
    F *= OVERSIZE_BEARING;
    if (print)
      Write_List_Text(list, "%sGroßes Lochspiel  →  Lochleibungstragfähigkeit wird mit 0.8 abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n"_cp,
                      List_Line_Prefix, F * KN);
  } else if (Slot_Across_Force(f.hole_type)) {
    F *= SLOT_ACROSS_BEARING;
    if (print)
      Write_List_Text(list, "%sLangloch quer zur Kraftrichtung  →  Lochleibungstragfähigkeit wird mit 0.6 abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n"_cp,
                      List_Line_Prefix, F * KN);
  } else if (Slot_In_Force_Direction(f.hole_type)) {
    // Reached by kinds other than plain bolts. The formula line with the unreduced value is
    // already in the list, so the note below states that the result is 0.
    F = 0.0;
    if (print)
      Write_List_Text(list, "%sLangloch in Kraftrichtung  →  keine Lochleibungstragfähigkeit (F╬\\b,Rd╬r = 0)\n"_cp,
                      List_Line_Prefix);
  }
  *out = F;
  return Result_Of(F);
}

}  // namespace

// The entries are matched to the members of Check_Lines by position, so their order must follow
// that type. KN makes the printed forces kN while the record keeps N.
const Check_Lines SHEAR_CHECK_LINES = {
    "%s╬HFehler╬r: F╬\\v,Rd╬r < 0 %s\n"_cp,
    "%sF╬\\v,Rd╬r = 0  →  Nachweis wird nicht geführt %s\n"_cp,
    "%sF╬\\v,Ed╬r = %s kN  %s  F╬\\v,Rd╬r = %s kN  →  U %s  %s  1"_cp,
    KN,
    1,
    2,
    true,  // a bolt that carries a force with a resistance of 0 is not verified: the run fails
};

double Get_Nominal_Hole_Clearance(const Fastener_Record& fastener) {
  // The size test also guards the table access below: a size outside the catalogue falls back to
  // the fastener's own delta_d instead of indexing the table.
  if (fastener.non_standard || !Is_Catalogue_Size(fastener.size)) return fastener.delta_d;
  return Bolt_Size_Table[fastener.size].normal_clearance;
}

// Without a record the rule does not apply, and a given factor still receives 1.0, so callers may
// multiply by it unconditionally.
int Get_Clearance_Shear_Factor(const Bolted_Connection* record, double* factor) {
  bool applies = false;
  if (record) {
    const Fastener_Record& f = record->fastener;
    const double clearance = f.hole_type == HOLE_OVERSIZED ? f.hole_clearance : f.delta_d;
    const bool small_size = f.reference_size == SIZE_M12 || f.reference_size == SIZE_M14;
    // Both limits are exclusive and sit just above whole millimetres: a clearance of 2.0 mm falls
    // under the rule, 1.0 mm does not.
    const bool non_standard_rule = f.type == FASTENER_BOLT && f.non_standard && small_size &&
                                   clearance > RULE_MIN_CLEARANCE && clearance < RULE_MAX_CLEARANCE;
    const int c = f.reference_class;
    const bool class_applies =
        c == CLASS_4_8 || c == CLASS_5_8 || c == CLASS_6_8 || c == CLASS_8_8 || c == CLASS_10_9;
    // The option replaces the tests of kind, size and clearance but not that of the class: a 4.6
    // or 5.6 bolt gets no reduction even with it set.
    applies = (non_standard_rule || f.clearance_2mm) && class_applies;
  }
  if (factor) *factor = applies ? REDUCED_SHEAR : 1.0;
  return applies ? 1 : 0;
}

int Calc_Bolt_Shear_Resistance(Bolted_Connection* record, std::FILE* list, int depth) {
  if (!record) return RESISTANCE_VALID;
  // Cleared first so that the early returns, for an unusable factor or a case without shear
  // verification, cannot leave a result from an earlier run.
  record->F_v_Rd = 0.0;
  if (record->fastener.type == FASTENER_PIN) return Pin_Shear(*record, list, depth);
  return Fastener_Shear(*record, list, depth);
}

int Calc_Bolt_Bearing_Resistance(Bolted_Connection* record, std::FILE* list, int depth, int plate) {
  if (!record) return RESISTANCE_VALID;
  // Selects result field, plate, edge distance and countersink depth together; each call clears
  // and fills only its own plate's result, so both plates need a call each.
  const bool first = plate == 1;
  double* out = first ? &record->F_b_Rd : &record->F_b_Rd_2;
  *out = 0.0;
  if (record->fastener.type == FASTENER_PIN)
    return Pin_Bearing(*record, first ? record->plate_1 : record->plate_2, out, list, depth);
  return Fastener_Bearing(*record, first, out, list, depth);
}
