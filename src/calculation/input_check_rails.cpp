// The input check's crane rail: its table dimensions and derived values,
// its fastening for its form, its welds and bolts, and the wheel on the
// bottom flange.
#include "calculation/input_check_steps.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "connections/bolt_resistances.h"
#include "connections/weld_joint.h"
#include "crane_runway/wheel_load_effects.h"
#include "materials/fastener_admissibility.h"
#include "materials/fastener_catalogue.h"
#include "materials/fastener_record.h"
#include "output/limit_relation.h"
#include "output/verdict_markers.h"
#include "output/list_text_writer.h"

using namespace input_findings;

namespace input_check_steps {

namespace {

// The fillet welds of a shear-resistant rail (means 1 to 3) on the top
// flange: a throat a_w of 0.1 mm or less (negative values included) is no
// weld, and intermittent or staggered welds need a section length l_w
// above 0.001 mm (both editions carry the wheel on the sections within the
// load length).  A throat below the 3 mm of EN 1993-1-8
// 4.5.2(2) gets the note of the connection welds in the fatigue edition,
// where no weld check follows; the load introduction's rail-weld check
// writes it itself.
void Check_Rail_Welds(Check_Run& run) {
  const Position_Record& p = *run.p;
  const Crane_Rail_Record& rail = p.crane_rail;
  const bool welded = rail.connection == RAIL_SHEAR_RESISTANT && rail.means >= RAIL_CONTINUOUS_WELDS &&
                      rail.means <= RAIL_STAGGERED_WELDS;
  if (!welded) return;
  if (!(rail.a_w > NO_WELD_THROAT)) {
    const Relation_Decimals d = Against(rail.a_w, List_Relation::less_equal, NO_WELD_THROAT);
    const Named_Field a_w{"", "a╬\\w╬r"_cp, &rail.a_w};
    run.Report_Field(RAIL_WELD_THROAT, Line_Form::ALARM, a_w, d.value, rail.a_w, d.limit, NO_WELD_THROAT);
  } else if (p.fatigue) {
    Check_General_Min_Throat(rail.a_w, "Schienenschweißnähte: "_cp, run.list, 0);
    Write_EC3_1_8_Note(run.list);
  }
  if (rail.means != RAIL_CONTINUOUS_WELDS && !(rail.l_w > NO_SECTION_LENGTH)) {
    const Relation_Decimals d = Against(rail.l_w, List_Relation::less_equal, NO_SECTION_LENGTH, 3);
    const Named_Field l_w{"", "l╬\\w╬r"_cp, &rail.l_w};
    run.Report_Field(RAIL_WELD_LENGTH, Line_Form::ALARM, l_w, d.value, rail.l_w, d.limit, NO_SECTION_LENGTH);
  }
}

// The dimensions of an A or F rail stored otherwise than its table gives
// them for its size (Rail_Table_Differences) are refused, each with its
// line naming both values: which of the two the person meant cannot be
// told.  The rail stays as read.  1 when one was refused.
int Refuse_Rail_Table_Differences(Check_Run& run) {
  const Crane_Rail_Record& rail = run.p->crane_rail;
  const std::string part = Formatted_List_Text(rail.kind == RAIL_FORM_A ? "A-Kranschiene %.0lf" : "F-Kranschiene %.0lf",
                                               rail.kind == RAIL_FORM_A ? Get_A_Rail_Size(rail.size_index)
                                                                        : Get_F_Rail_Size(rail.size_index));
  int refused = 0;
  for (const Rail_Table_Difference& d : Rail_Table_Differences(rail)) {
    const char* symbol = d.dimension == &Crane_Rail_Record::b_k   ? "b╬\\k╬r"_cp
                         : d.dimension == &Crane_Rail_Record::b_r ? "b╬\\r╬r"_cp
                                                                  : "h";
    const Named_Field field{part, symbol, &(rail.*d.dimension)};
    const Relation_Decimals decimals =
        Against(d.stored, d.stored < d.table ? List_Relation::less : List_Relation::greater, d.table);
    run.Report_Boxed(RAIL_TABLE_VALUE, Line_Form::ALARM, run.Box_Text(RAIL_TABLE_VALUE.box, field.Box(*run.p).c_str()),
                     field.List().c_str(), Formatted_List_Text("%.*lf mm", decimals.value, d.stored).c_str(),
                     Formatted_List_Text("%.*lf mm", decimals.limit, d.table).c_str());
    refused = 1;
  }
  return refused;
}

}  // namespace

// The rail's derived values for its input as it stands.  A flat bar or
// special form is computed at least 30 mm wide: the width read from the
// file is kept until here, so that the list names it.  An A or F rail
// whose dimensions are not its table's stays as read (refused,
// Refuse_Rail_Table_Differences): 1 then.
int Update_Rail_Of_Run(Check_Run& run) {
  Crane_Rail_Record& rail = run.p->crane_rail;
  if (Refuse_Rail_Table_Differences(run)) return 1;
  if (rail.kind == RAIL_FLAT_BAR || rail.kind == RAIL_SPECIAL)
    run.Correct(Input_Correction_Kind::rail_width, rail.b_r, Rail_Width_Taken(rail.b_r),
                rail.kind == RAIL_FLAT_BAR ? "eine Flachstahlschiene ist mindestens 30 mm breit"
                                           : "eine Sonderform der Kranschiene ist mindestens 30 mm breit");
  run.Show_Correction(Input_Correction_Kind::rail_width);
  Update_Crane_Rail_Properties(&rail);
  return 0;
}

namespace {

// The rail's bolts are plain bolts of their class: not fitted, without
// friction grip, a high-strength bolt (Is_High_Strength_Bolt) with the
// large width across flats and every other one without, a carbon-steel
// bolt neither countersunk nor in a tapped hole.  No page offers these
// options, and a file's values of them are set aside here, in a batch run
// as at the window (the file keeps them as read).  The hole stays as
// stored: the load introduction verifies it (or fails it by name), the
// fatigue edition takes it out of the flange's net section, and the echo
// names it.
void Take_Rail_Bolts_Of_Their_Class(Fastener_Record& f) {
  f.type = FASTENER_BOLT;
  f.large_flats = Is_High_Strength_Bolt(f) ? 1 : 0;
  f.preloaded = 0;
  f.fitted = 0;
  if (f.strength_class <= LAST_CARBON_STEEL_CLASS) f.countersunk = f.tapped_hole = 0;
}

// A hole stored for the rail's bolts (only a file holds one: no page
// offers another than the normal hole) whose dimension makes it no larger
// than the normal hole of its bolt cannot be of its kind: an oversized
// hole whose clearance Δd_groß does not exceed the normal clearance Δd by
// the geometry tolerance, a slot whose length d_L = d + its addition does
// not so exceed the normal hole's d0 = d + Δd.  The comparison takes the
// numbers as written (Relation_Ge): a clearance of 2.001 mm exceeds 2.0 mm
// by the tolerance, though the difference of the two doubles falls short
// of it, and so does the slot the window forms of d and its length.  Which
// hole the file means cannot be told: refused by name with both values, in
// both editions that take the rail's bolts; the line states the bound that
// refused it, the normal hole's value and, where the stored one exceeds it
// within the tolerance, the tolerance as well.  stored: the record as the
// file holds it; bolt: its checked copy (the catalogue's d).
void Refuse_Hole_Of_No_Size(Check_Run& run, const Fastener_Record& stored, const Fastener_Record& bolt) {
  const int kind = stored.hole_type;
  if (kind < HOLE_OVERSIZED || kind > HOLE_LONG_SLOT_LONGITUDINAL) return;
  const bool oversized = kind == HOLE_OVERSIZED;
  const double normal = Get_Nominal_Hole_Clearance(bolt);
  // The value and the normal hole's: the clearances, or the lengths d + ….
  const double base = oversized ? 0.0 : bolt.d;
  const double value = base + stored.hole_clearance, normal_value = base + normal;
  if (Relation_Ge(value, normal_value + GEOMETRY_TOLERANCE) != List_Relation::less) return;
  const bool within_tolerance = Relation_Le(value, normal_value) == List_Relation::greater;
  const double limit = within_tolerance ? normal_value + GEOMETRY_TOLERANCE : normal_value;
  const List_Relation relation = within_tolerance ? List_Relation::less : List_Relation::less_equal;
  // The value as stored, with the digits that state it (2.0005 mm, never
  // "2.0" beside a bound of 2.001 mm).
  const Relation_Decimals d = Decimals_Against_Limit(value, relation, limit, Decimals_Echoing_Value(value, 1), 1);
  const std::string tolerance = within_tolerance ? Formatted_List_Text(" + %.3lf mm", GEOMETRY_TOLERANCE) : "";
  run.Report(oversized ? RAIL_BOLT_OVERSIZED_HOLE : RAIL_BOLT_SLOT, Line_Form::ALARM, Get_Hole_Name(kind, 0),
             d.value, value, List_Relation_Sign(relation), tolerance.c_str(), d.limit, limit);
}

// A fastening that the rail's form does not allow, as only a file can hold
// it (the page offers welds to a flat bar and a special form, bolts to an
// A rail and a special form, and the window sets the fastening a form
// takes when the form changes): an A rail fastened shear-resistant with
// welds, a flat bar with bolts (shear-resistant, or floating on clamps,
// which a flat bar never is).  The fastening entered cannot be the one
// verified, and the one the form takes would take the values that the
// file holds for it and that nobody entered for this rail (the bolts of
// an A rail, the welds of a flat bar): the rail is refused, its form and
// fastening named in the line and the box.  1 then.
int Refuse_Fastening_Of_Another_Rail_Form(Check_Run& run) {
  static constexpr Alarm_Message NOT_ALLOWED = {"Fehler: %s %s: %s"_cp, "Fehler: %s %s: %s !"_cp};
  const Crane_Rail_Record& rail = run.p->crane_rail;
  const bool welded = rail.means >= RAIL_CONTINUOUS_WELDS && rail.means <= RAIL_STAGGERED_WELDS;
  const bool shear_resistant = rail.connection == RAIL_SHEAR_RESISTANT;
  std::string form;
  const char* fastening = nullptr;
  const char* allowed = nullptr;
  if (rail.kind == RAIL_FORM_A && shear_resistant && welded) {
    form = Formatted_List_Text("A-Kranschiene %.0lf", Get_A_Rail_Size(rail.size_index));
    fastening = rail.means == RAIL_CONTINUOUS_WELDS ? "schubfest mit durchlaufenden Kehlnähten"_cp
                : rail.means == RAIL_INTERMITTENT_WELDS
                    ? "schubfest mit unterbrochenen Kehlnähten, gegenüberliegend"_cp
                    : "schubfest mit unterbrochenen Kehlnähten, versetzt"_cp;
    allowed = "eine A-Kranschiene wird schubfest mit HV-Schrauben oder schwimmend mit Klemmen befestigt";
  } else if (rail.kind == RAIL_FLAT_BAR && rail.means == RAIL_BOLTED) {
    form = "Flachstahlschiene";
    fastening = shear_resistant ? "schubfest mit HV-Schrauben" : "schwimmend mit Klemmen";
    allowed = "eine Flachstahlschiene wird schubfest mit Kehlnähten befestigt"_cp;
  } else {
    return 0;
  }
  run.Report(NOT_ALLOWED, Line_Form::ALARM, form.c_str(), fastening, allowed);
  return 1;
}

}  // namespace

// Step 3 for a crane-runway girder: the rail against the girder and, with
// bolts, the bolt geometry; the wheel data on the bottom flange.  Runs first,
// so every finding of the run so far is its own.  1 when the check must end
// here; a missing distance of the wheels on the bottom flange ends it after
// the sections and the wheel's lever arm (its error stays in the run).
int Check_Crane_Rail(Check_Run& run) {
  Position_Record& p = *run.p;
  Crane_Rail_Record& rail = p.crane_rail;
  const Cross_Section& g = p.girder;
  Update_Crane_Rail_Properties(&rail);

  if (p.load_flange == LOAD_ON_TOP_FLANGE) {
    if (rail.b_r > g.b_fo) {
      if (rail.b_r >= g.b_fo + GEOMETRY_TOLERANCE) {
        // Each with the decimals that tell the two apart.
        const Relation_Decimals d = Against(rail.b_r, List_Relation::greater, g.b_fo);
        const auto named = [&p](const Named_Field& f, int decimals, double value) {
          return f.Box(p) + Formatted_List_Text(" = %.*lf mm", decimals, value);
        };
        const std::string box =
            run.Box_Text(E2.box, named({"Schiene", "b╬\\r╬r"_cp, &rail.b_r}, d.value, rail.b_r).c_str(),
                         named({"Träger"_cp, "b╬\\fo╬r"_cp, &g.b_fo}, d.limit, g.b_fo).c_str());
        run.Report_Boxed(E2, Line_Form::ALARM, box);
      }
      else
        rail.b_r = g.b_fo;
    }
    if (rail.crane_class >= CRANE_CLASS_S4) {
      const double limit = std::max(g.t_w / 2.0, rail.b_k / 4.0);
      if (std::fabs(p.e_y) < limit - GEOMETRY_TOLERANCE) {
        const Relation_Decimals d = Against(std::fabs(p.e_y), List_Relation::less, limit);
        run.Report(E3, Line_Form::ALARM, rail.crane_class, d.value, std::fabs(p.e_y), d.limit, limit);
      }
    }
  }

  // The fastenings each rail form is computed with.  Each correction is
  // made (or found made) on every run, so that its note stays.  A
  // fastening of another rail form is refused first: a correction takes no
  // values that nobody entered for this rail.
  if (Refuse_Fastening_Of_Another_Rail_Form(run)) return 1;
  using Kind = Input_Correction_Kind;
  switch (rail.kind) {
    case RAIL_FLAT_BAR:
      // Floating with the welds entered: welded on shear-resistant.
      run.Correct(Kind::rail_connection, rail.connection, RAIL_SHEAR_RESISTANT,
                  "eine Flachstahlschiene wird schubfest aufgeschweißt"_cp);
      break;
    case RAIL_FORM_F:
      run.Correct(Kind::rail_connection, rail.connection, RAIL_FLOATING, "eine F-Kranschiene wird schwimmend befestigt");
      break;
    default:
      break;
  }
  // A floating rail is held by clamps with bolts: welds entered with it
  // (stored with a floating rail, or entered for an F rail) are neither
  // verified nor echoed, and the note says so; the echo names the clamps
  // as assumed.
  if (rail.connection == RAIL_FLOATING)
    run.Correct(Kind::rail_means, rail.means, RAIL_BOLTED,
                "eine schwimmende Schiene wird mit Klemmen befestigt: Klemmen mit Schrauben angenommen, die "
                "Kehlnähte werden nicht nachgewiesen"_cp);

  if (p.load_flange == LOAD_ON_TOP_FLANGE) Check_Rail_Welds(run);

  if (rail.means == RAIL_BOLTED) {
    Take_Rail_Bolts_Of_Their_Class(rail.fastener);
    // The geometry of the bolt set of its size and class (the catalogue's,
    // or the person's own dimensions), as its verification takes it.
    Fastener_Record bolt = rail.fastener;
    Check_Fastener_Admissibility(&bolt, nullptr, 0);
    const double L1 = 1.2 * (bolt.d + bolt.delta_d);
    const double d_wo = Top_Junction_Width(g);
    const int bolt_errors_before = run.error;
    run.error = 0;
    Refuse_Hole_Of_No_Size(run, rail.fastener, bolt);
    if (rail.connection == RAIL_SHEAR_RESISTANT) {
      // Bolts through the rail foot.
      if (rail.e_s < L1 - GEOMETRY_TOLERANCE) Report_Below(run, E4, rail.e_s, L1, Multiplication_Dot);
      const double e = (g.b_fo - rail.b_r) / 2.0 + rail.e_s;
      if (e < L1 - GEOMETRY_TOLERANCE) Report_Below(run, E5, e, L1, Multiplication_Dot);
      const double m = (rail.b_r / 2.0 - rail.e_s) - (g.t_w / 2.0 + d_wo);
      if (m < bolt.d_p / 2.0 - GEOMETRY_TOLERANCE) Report_Below(run, E6, m, bolt.d_p / 2.0);
      // Own strengths stand for the class nearest to them.
      const int bolt_class = Reference_Strength_Class(bolt);
      if (bolt_class != CLASS_8_8 && bolt_class != CLASS_10_9) {
        const std::string class_name = Get_Strength_Class_Name(bolt_class);
        run.Report(E7, Line_Form::ALARM, bolt.own_strengths ? "eigene Festigkeiten wie " : "", class_name.c_str());
      }
    } else {
      // Clamps beside the rail foot.
      const double e = (g.b_fo - rail.b_r) / 2.0 - rail.e_s;
      if (e < L1 - GEOMETRY_TOLERANCE) Report_Below(run, E5, e, L1, Multiplication_Dot);
      const double m = (rail.b_r / 2.0 + rail.e_s) - (g.t_w / 2.0 + d_wo);
      if (m < bolt.d_p / 2.0 - GEOMETRY_TOLERANCE) Report_Below(run, E6, m, bolt.d_p / 2.0);
    }
    const int bolt_error = run.error;
    run.error |= bolt_errors_before;
    if (bolt_error && p.load_flange != LOAD_ON_BOTTOM_FLANGE) return 1;
  }

  if (p.load_flange == LOAD_ON_BOTTOM_FLANGE) {
    // A distance still awaited from the person is refused without a box.
    // A missing distance does not end the check here: the wheel's lever arm
    // is checked on the n_y given (Check_Bottom_Flange_Wheel, after the
    // sections), so that its box answers the entry of n_y whether a_R is
    // given yet or not.
    const int error = run.error;
    const auto missing = [&](const Alarm_Message& message, int awaits, const Named_Field& field) {
      if (Wheel_Distances_Awaited(p) & awaits)
        run.Report(Without_Box(message), Line_Form::ALARM);
      else
        run.Report_Field(message, Line_Form::ALARM, field);
    };
    if (!Bottom_Flange_Wheel_Distance_Given(p.a_R)) missing(E8, WHEEL_AWAITS_A_R, {"", "a╬\\R╬r"_cp, &p.a_R});
    if (!Bottom_Flange_Wheel_Distance_Given(p.n_y)) missing(E9, WHEEL_AWAITS_N_Y, {"", "n╬\\y╬r"_cp, &p.n_y});
    return error;
  }
  return run.error;
}

// A wheel on the bottom flange of a crane-runway girder (fatigue and load
// introduction) must stand on the flange beside its fillet: its lever arm m
// = (b_fu - t_w)/2 - 0.8·s - n (EN 1993-6 Table 6.2, s = r rolled, √2·a_u
// welded) of 0 or less is an error named with its values.  After the
// sections are normalised, on the girder the effective length takes.
void Check_Bottom_Flange_Wheel(Check_Run& run) {
  const Position_Record& p = *run.p;
  if (!p.crane_girder || !(p.fatigue || p.load_introduction) || p.load_flange != LOAD_ON_BOTTOM_FLANGE) return;
  if (!Bottom_Flange_Wheel_Distance_Given(p.n_y)) return;  // refused as a distance of its own
  const Cross_Section& g = p.girder;
  const double m = Bottom_Flange_Wheel_Lever_Arm(g, p.n_y);
  if (m <= 0.0) Report_Wheel_Lever_Arm(run, g.b_fu, g.t_w, Bottom_Flange_Fillet_Width(g), p.n_y);
}

}  // namespace input_check_steps
