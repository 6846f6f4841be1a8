#include "calculation/input_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "calculation/input_findings.h"
#include "connections/connection_plate.h"
#include "connections/weld_joint.h"
#include "cross_sections/cross_section_check.h"
#include "cross_sections/library_profiles.h"
#include "cross_sections/web_geometry.h"
#include "crane_runway/fatigue_parameters.h"
#include "crane_runway/fatigue_verification.h"
#include "crane_runway/flange_welds.h"
#include "crane_runway/load_introduction.h"
#include "crane_runway/load_ribs.h"
#include "crane_runway/wheel_load_effects.h"
#include "materials/fastener_admissibility.h"
#include "materials/fastener_catalogue.h"
#include "materials/material_record.h"
#include "materials/steel_grades.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "plate_buckling/buckling_panel_model.h"
#include "position/buckling_block.h"
#include "position/load_combinations.h"
#include "position/load_introduction_block.h"
#include "position/open_position.h"
#include "position/part_materials.h"
#include "position/position_init.h"
#include "position/position_input_check.h"
#include "shell/program_values.h"

using namespace input_findings;

namespace {

constexpr double GEOMETRY_TOLERANCE = 0.001;  // mm: geometry limits are kept within it
constexpr double SMALL_LENGTH = 0.1;          // mm: a cut-out up to it is no cut-out
constexpr double MM_TO_CM = 0.1;              // the list and the pages give L_e in cm
constexpr double LOAD_TOLERANCE = 0.001;      // N: a load up to it is no load
constexpr double SQRT_2 = 1.4142135623730951;
constexpr int LOAD_ON_TOP_FLANGE = 0;
constexpr int LOAD_ON_BOTTOM_FLANGE = 1;
constexpr int CRANE_CLASS_S4 = 4;
constexpr double NO_THROAT = 0.1;             // mm: a rail or flange weld throat up to it is no weld
constexpr double NO_SECTION_LENGTH = 0.001;   // mm: an intermittent weld's section up to it has no length

// Puts the rib inputs of the load introduction back when the check returns
// between Apply_Load_Intro_Defaults and its Restore_Load_Intro_Inputs.
class Rib_Defaults_Guard {
 public:
  explicit Rib_Defaults_Guard(Position_Record* position) : position_(position) {}
  ~Rib_Defaults_Guard() { Restore(); }
  Rib_Defaults_Guard(const Rib_Defaults_Guard&) = delete;
  Rib_Defaults_Guard& operator=(const Rib_Defaults_Guard&) = delete;
  void Apply() {
    if (applied_) return;
    Apply_Load_Intro_Defaults(position_);
    applied_ = true;
  }
  void Restore() {
    if (!applied_) return;
    Restore_Load_Intro_Inputs(position_);
    applied_ = false;
  }

 private:
  Position_Record* position_;
  bool applied_ = false;
};

bool Is_Channel(const Cross_Section& s) { return Is_Profile_Family(FAMILY_CHANNELS, s.kind) != 0; }

// Width taken up by the fillet or fillet welds at the top and the bottom
// web-flange junction: r (rolled) or √2 a.
double Top_Junction_Width(const Cross_Section& g) { return g.rolled ? g.r : SQRT_2 * g.a_o; }
double Bottom_Junction_Width(const Cross_Section& g) { return g.rolled ? g.r : SQRT_2 * g.a_u; }

// Width of a stiffener section across the web, measured in web-width mode 0;
// the mode is 1 again afterwards.
double Stiffener_Width(const Cross_Section& s) {
  Set_Web_Width_Mode(0);
  const double w = Get_Web_Spacing(&s, 0.0) + Get_Web_Thickness(&s);
  Set_Web_Width_Mode(1);
  return w;
}

// Height of a stiffener section standing on the web: the leg length of a
// channel, else h.
double Stiffener_Height(const Cross_Section& s) { return Is_Channel(s) ? s.b_fo : s.h; }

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
  if (!(rail.a_w > NO_THROAT)) {
    const Relation_Decimals d = Against(rail.a_w, List_Relation::less_equal, NO_THROAT);
    const Named_Field a_w{"", "a╬\\w╬r"_cp, &rail.a_w};
    run.Report_Field(RAIL_WELD_THROAT, Line_Form::ALARM, a_w, d.value, rail.a_w, d.limit, NO_THROAT);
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

// The junction whose welds the edition verifies (ENTERED_THROAT_WELDS_TOP
// or _BOTTOM), 0 for none.
unsigned Verified_Flange_Welds(const Position_Record& p) {
  if (p.load_introduction) {
    if (!p.load_intro.ultimate || !(p.F_GZT > LOAD_TOLERANCE)) return 0;
  } else if (!(p.fatigue && p.crane_girder)) {
    return 0;
  }
  const bool bottom = p.load_flange == LOAD_ON_BOTTOM_FLANGE;
  if (!Has_Loaded_Flange_Welds(p.girder, bottom)) return 0;
  return bottom ? ENTERED_THROAT_WELDS_BOTTOM : ENTERED_THROAT_WELDS_TOP;
}

// The junctions whose flange-to-web welds the edition verifies
// (ENTERED_THROAT_WELDS_* bits): the loaded flange's (Verified_Flange_Welds;
// the load introduction verifies no other), and in the fatigue edition,
// which has weld points at both junctions of a welded double-T girder that
// are not through-welded (crane-runway and bending girders alike; another
// girder has no notch points), both; plate buckling none.
unsigned Junctions_Of_Verified_Welds(const Position_Record& p) {
  const unsigned loaded = Verified_Flange_Welds(p);
  if (!p.fatigue || !Is_I_Like(p.girder.kind)) return loaded;
  return loaded | (Has_Loaded_Flange_Welds(p.girder, false) ? ENTERED_THROAT_WELDS_TOP : 0u) |
         (Has_Loaded_Flange_Welds(p.girder, true) ? ENTERED_THROAT_WELDS_BOTTOM : 0u);
}

// The junctions whose raise line of a throat below 3 mm says that their
// welds are verified with the throat entered (ENTERED_THROAT_WELDS_*), or
// whose throat is refused by a line of its own (REFUSED_THROAT_*): every
// junction whose welds the edition verifies, with a throat above 0.1 mm or
// not (Refuse_Missing_Flange_Welds).
unsigned Entered_Throat_Welds(const Position_Record& p) {
  const Cross_Section& g = p.girder;
  const unsigned verified = Junctions_Of_Verified_Welds(p);
  unsigned bits = 0;
  if (verified & ENTERED_THROAT_WELDS_TOP)
    bits |= g.a_o > FLANGE_WELD_NO_THROAT ? ENTERED_THROAT_WELDS_TOP : REFUSED_THROAT_TOP;
  if (verified & ENTERED_THROAT_WELDS_BOTTOM)
    bits |= g.a_u > FLANGE_WELD_NO_THROAT ? ENTERED_THROAT_WELDS_BOTTOM : REFUSED_THROAT_BOTTOM;
  return bits;
}

// A junction whose fillet welds the edition verifies (Junctions_Of_Verified_
// Welds) with a throat of 0.1 mm or less has no weld there: it is refused,
// one line naming the flange and its throat for each junction, the loaded
// flange's box naming it as loaded (a through-welded junction needs no
// throat and is not one of them).  Verifying such a junction's points as
// plain plate (no weld at all) would pass a girder whose welds fail.
void Refuse_Missing_Flange_Welds(Check_Run& run) {
  const Position_Record& p = *run.p;
  const Cross_Section& g = p.girder;
  const unsigned refused = Entered_Throat_Welds(p) & (REFUSED_THROAT_TOP | REFUSED_THROAT_BOTTOM);
  const unsigned loaded = Verified_Flange_Welds(p);
  for (const bool bottom : {false, true}) {
    if (!(refused & (bottom ? REFUSED_THROAT_BOTTOM : REFUSED_THROAT_TOP))) continue;
    const double a = bottom ? g.a_u : g.a_o;
    const Relation_Decimals d = Against(a, List_Relation::less_equal, FLANGE_WELD_NO_THROAT);
    const bool under_load = loaded & (bottom ? ENTERED_THROAT_WELDS_BOTTOM : ENTERED_THROAT_WELDS_TOP);
    const Named_Field throat{under_load ? "" : "Träger"_cp, bottom ? "a╬\\u╬r"_cp : "a╬\\o╬r"_cp,
                             bottom ? &g.a_u : &g.a_o};
    run.Report_Field(under_load ? FLANGE_WELD_THROAT : VERIFIED_FLANGE_WELD_THROAT, Line_Form::ALARM, throat,
                     bottom ? "Untergurt" : "Obergurt", bottom ? "u" : "o", d.value, a, d.limit,
                     FLANGE_WELD_NO_THROAT);
  }
}

// The welds between the loaded flange and the web of a welded girder carry
// the load: the load introduction's ultimate check verifies them (the top
// flange, the bottom flange under a wheel of a crane-runway girder and
// that of a bending girder loaded there), the fatigue edition verifies its
// notch points at them (and at the other junction's welds).  A junction
// whose welds are verified but neither through-welded nor given a throat
// above 0.1 mm is an error (Refuse_Missing_Flange_Welds).  A throat below
// the 3 mm of EN 1993-1-8 4.5.2(2) is verified as entered; the fatigue
// edition, where no weld check follows, notes it here for the loaded flange
// as for the rail welds.
void Check_Flange_Welds(Check_Run& run) {
  const Position_Record& p = *run.p;
  const Cross_Section& g = p.girder;
  Refuse_Missing_Flange_Welds(run);
  const unsigned verified = Verified_Flange_Welds(p);
  if (!verified || !p.fatigue) return;
  const double a = verified == ENTERED_THROAT_WELDS_BOTTOM ? g.a_u : g.a_o;
  if (a > FLANGE_WELD_NO_THROAT) {
    Check_General_Min_Throat(a, "Halsnähte: "_cp, run.list, 0);
    Write_EC3_1_8_Note(run.list);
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

// The rail's bolts are plain bolts of their class: not fitted, without
// friction grip, a high-strength bolt (Is_High_Strength_Bolt) with the
// large width across flats and every other one without, a carbon-steel
// bolt neither countersunk nor in a tapped hole.  No page offers these
// options, and a file's values of them are set aside here, in a batch run
// as at the window (the file keeps them as read).  The hole stays as
// stored where the load introduction verifies it (the rail fastening
// verifies it, or fails it by name, and the echo names it); the fatigue
// edition takes a normal hole.
void Take_Rail_Bolts_Of_Their_Class(Fastener_Record& f, bool hole_verified) {
  f.type = FASTENER_BOLT;
  f.large_flats = Is_High_Strength_Bolt(f) ? 1 : 0;
  f.preloaded = 0;
  f.fitted = 0;
  if (!hole_verified) f.hole_type = HOLE_NORMAL;
  if (f.strength_class <= LAST_CARBON_STEEL_CLASS) f.countersunk = f.tapped_hole = 0;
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
    Take_Rail_Bolts_Of_Their_Class(rail.fastener, p.load_introduction != 0);
    // The geometry of the bolt set of its size and class (the catalogue's,
    // or the person's own dimensions), as its verification takes it.
    Fastener_Record bolt = rail.fastener;
    Check_Fastener_Admissibility(&bolt, nullptr, 0);
    const double L1 = 1.2 * (bolt.d + bolt.delta_d);
    const double d_wo = Top_Junction_Width(g);
    const int bolt_errors_before = run.error;
    run.error = 0;
    if (rail.connection == RAIL_SHEAR_RESISTANT) {
      // Bolts through the rail foot.
      if (rail.e_s < L1 - GEOMETRY_TOLERANCE) Report_Below(run, E4, rail.e_s, L1, Multiplication_Dot);
      const double e = (g.b_fo - rail.b_r) / 2.0 + rail.e_s;
      if (e < L1 - GEOMETRY_TOLERANCE) Report_Below(run, E5, e, L1, Multiplication_Dot);
      const double m = (rail.b_r / 2.0 - rail.e_s) - (g.t_w / 2.0 + d_wo);
      if (m < bolt.d_p / 2.0 - GEOMETRY_TOLERANCE) Report_Below(run, E6, m, bolt.d_p / 2.0);
      // Own strengths stand for the class nearest to them.
      const int bolt_class = Reference_Strength_Class(bolt);
      if (bolt_class != CLASS_8_8 && bolt_class != CLASS_10_9) run.Report(E7, Line_Form::ALARM);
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

// A flange thickness of the girder below 0.001 mm (not negative: that is
// refused before) is missing, and the section check takes the other
// flange's (an I section or a box).  The list says so with the note of a
// correction; called on every run, so that the note stays while the
// position holds the thickness taken.
void Note_Missing_Flange_Thickness(Check_Run& run, Cross_Section& g) {
  using Kind = Input_Correction_Kind;
  const Flange_Thickness_Taken taken = Missing_Flange_Thickness(g);
  run.Correct(Kind::top_flange_thickness, g.t_fo, taken == Flange_Thickness_Taken::top_from_bottom ? g.t_fu : g.t_fo,
              "Dicke unter 0.001 mm fehlt, die des Untergurts gilt"_cp);
  run.Correct(Kind::bottom_flange_thickness, g.t_fu,
              taken == Flange_Thickness_Taken::bottom_from_top ? g.t_fo : g.t_fu,
              "Dicke unter 0.001 mm fehlt, die des Obergurts gilt"_cp);
  run.Show_Correction(Kind::top_flange_thickness);
  run.Show_Correction(Kind::bottom_flange_thickness);
}

// The girder's flange widths that the section check raises to the web's
// thickness when narrower (Flange_Width_Taken), with the field each is
// named by and its correction.
struct Girder_Flange_Width {
  double Cross_Section::*width;
  const char* symbol;
  Input_Correction_Kind kind;
};
constexpr Girder_Flange_Width GIRDER_FLANGE_WIDTHS[] = {
    {&Cross_Section::b_fo, "b╬\\fo╬r"_cp, Input_Correction_Kind::top_flange_width},
    {&Cross_Section::b_fu, "b╬\\fu╬r"_cp, Input_Correction_Kind::bottom_flange_width}};

// Step 2: a missing flange width of the girder entered (Missing_Flange_Width)
// is refused with its field, the girder kept as entered: taking the web's
// thickness for it would verify a flange nobody entered.  A library girder
// takes its widths from the library, and the single panel of direct stress
// input is no girder with flanges.  1 when one is missing.
int Refuse_Missing_Flange_Widths(Check_Run& run) {
  const Position_Record& p = *run.p;
  const Cross_Section& g = p.girder;
  if (g.source == SECTION_SOURCE_LIBRARY || (p.plate_buckling && p.direct_stress_input)) return 0;
  int refused = 0;
  for (const Girder_Flange_Width& f : GIRDER_FLANGE_WIDTHS) {
    if (!Missing_Flange_Width(g, f.width)) continue;
    run.Report_Missing(MISSING_FLANGE_WIDTH, {"Träger"_cp, f.symbol, &(g.*f.width)}, g.*f.width, GEOMETRY_TOLERANCE);
    refused = 1;
  }
  return refused;
}

// A flange of the girder narrower than its web is verified as wide as the
// web is thick (Flange_Width_Taken): the list says so with the note of a
// correction, the window with its box; called on every run, so that the
// note stays while the position holds the width taken.
void Note_Narrow_Flange_Widths(Check_Run& run, Cross_Section& g) {
  for (const Girder_Flange_Width& f : GIRDER_FLANGE_WIDTHS) {
    run.Correct(f.kind, g.*f.width, Flange_Width_Taken(g, f.width),
                "Breite unter der Stegdicke t╬\\w╬r, die Stegdicke gilt"_cp);
    run.Show_Correction(f.kind);
  }
}

// A library section whose profile gives no values: one that names no
// profile (named by the part's name field: nothing to compute), or whose
// profile the library lacks (named by the profile).  The section keeps the
// name and the dimensions read.  1 when it was refused; 0 for another
// source.
int Refuse_Missing_Library_Profile(Check_Run& run, const char* part, const Cross_Section& s) {
  if (s.source != SECTION_SOURCE_LIBRARY) return 0;
  const std::string name = Library_Profile_Name(s);
  if (name.empty()) {
    const Named_Field name_field{part, "Profilname", s.name};
    run.Report_Field(LIBRARY_PROFILE_NONE, Line_Form::ALARM, name_field, name_field.List().c_str());
    return 1;
  }
  if (Library_Has_Profile(name.c_str())) return 0;
  run.Report(LIBRARY_PROFILE_MISSING, Line_Form::ALARM, name.c_str());
  return 1;
}

// The stored values of a library section that are not its profile's in the
// library (Library_Differences) are refused, each with its line naming the
// part with its profile and the field as its page names it (detailed: the
// page's input), the value stored and the library's: which of the two the
// person meant cannot be told.  The section stays as read.  1 when one was
// refused.
int Refuse_Library_Differences(Check_Run& run, const char* part, const Cross_Section& s, bool detailed) {
  int refused = 0;
  for (const Library_Difference& d : Library_Differences(s)) {
    Report_Library_Difference(run, part, s, detailed, d);
    refused = 1;
  }
  return refused;
}

// The library sections of the stiffening and the crossing girder that the
// edition computes with (the girder has its own step): a stored value that
// is not the library's is refused (Refuse_Library_Differences); otherwise
// the section takes its profile's values from the library, in a batch run
// as at the window, whose profile panel takes them at every build.  1 when
// one was refused.
int Take_Library_Sections(Check_Run& run) {
  Position_Record& p = *run.p;
  std::vector<std::pair<const char*, Cross_Section*>> sections;
  for (int g = 0; p.longitudinal_stiffeners && g < 3; ++g)
    if (p.layouts[g].count > 0) sections.emplace_back(LAYOUT_NAMES[g], &p.layouts[g].section);
  if (p.transverse_stiffeners) sections.emplace_back("Quersteife", &p.transverse_stiffener);
  if (p.load_introduction && p.load_intro.load_kind == LOAD_BY_CROSSING_GIRDER)
    sections.emplace_back("Lastträger"_cp, &p.load_intro.crossing_girder);
  int refused = 0;
  for (const auto& [part, section] : sections) {
    if (Refuse_Library_Differences(run, part, *section, false))
      refused = 1;
    else
      Take_Library_Values(section);
  }
  return refused;
}

// A section's input that the section check refuses, named by its
// dimension (Find_Section_Input_Fault): a missing one or one out of
// proportion with the others; or named by its source or kind where the
// program cannot compute it at all (SECTION_NOT_COMPUTED).  part names the
// section as the check's lines do.  1 when it was refused.
int Refuse_Section_Fault(Check_Run& run, const std::string& part, const Cross_Section& s) {
  const std::string label = Section_Label(part, s);
  if (s.source != SECTION_SOURCE_PARAMETRIC && s.source != SECTION_SOURCE_LIBRARY) {
    const Named_Field source{label, "Profilquelle", &s.source};
    run.Report_Field(SECTION_NOT_COMPUTED, Line_Form::ALARM, source, source.List().c_str(), s.source);
    return 1;
  }
  const Section_Input_Fault fault = Find_Section_Input_Fault(s);
  if (fault.kind == Section_Input_Fault::Kind::kind) {
    const Named_Field kind{label, "Profiltyp", &s.kind};
    run.Report_Field(SECTION_NOT_COMPUTED, Line_Form::ALARM, kind, kind.List().c_str(), s.kind);
    return 1;
  }
  if (!fault.dimension ||
      (fault.kind != Section_Input_Fault::Kind::missing && fault.kind != Section_Input_Fault::Kind::proportion))
    return 0;
  std::string symbol;
  for (const Section_Input_Dimension& d : SECTION_INPUT_DIMENSIONS)
    if (d.value == fault.dimension) symbol = Dimension_Symbol(d);
  const Named_Field field{label, symbol, &(s.*fault.dimension)};
  const double value = s.*fault.dimension;
  if (fault.kind == Section_Input_Fault::Kind::missing)
    run.Report_Missing(MISSING_DIMENSION, field, value, GEOMETRY_TOLERANCE);
  else
    run.Report_Field(DIMENSION_OUT_OF_PROPORTION, Line_Form::ALARM, field, field.List().c_str(),
                     Decimals_Showing_Value(value, 1), value);
  return 1;
}

// A stiffener section that cannot be verified as built, refused by name
// before any value of it is used: a library profile that gives no values
// (Refuse_Missing_Library_Profile), a kind that no stiffener can be (the
// kinds the stiffener panels offer: flat, angle, T, half I, channel, U and
// trapezoid; named by "Profiltyp") and an input the section check refuses
// (Refuse_Section_Fault).  Every other stiffener section has an area and a
// second moment from its dimensions or its profile.  1 when it was refused.
int Refuse_Stiffener_Section(Check_Run& run, const char* part, const Cross_Section& s) {
  if (Refuse_Missing_Library_Profile(run, part, s)) return 1;
  if (s.kind != PROFILE_NONE && Stiffener_Model_Points(s.kind) == 0) {
    const Named_Field kind{Section_Label(part, s), "Profiltyp", &s.kind};
    run.Report_Field(SECTION_NOT_COMPUTED, Line_Form::ALARM, kind, kind.List().c_str(), s.kind);
    return 1;
  }
  return Refuse_Section_Fault(run, part, s);
}

// Step 4: the girder and the stiffener sections.  1 when the check must end.
int Normalise_Sections(Check_Run& run) {
  Position_Record& p = *run.p;
  Cross_Section& g = p.girder;
  int library_failed = 0;
  static constexpr Input_Correction_Kind count_kinds[] = {Input_Correction_Kind::web_stiffener_count,
                                                         Input_Correction_Kind::top_stiffener_count,
                                                         Input_Correction_Kind::bottom_stiffener_count};
  if (p.plate_buckling && p.direct_stress_input) {
    g.source = SECTION_SOURCE_PARAMETRIC;
    g.kind = PROFILE_FLAT_BAR;
    int& count = p.layouts[LAYOUT_WEB].count;
    if (p.longitudinal_stiffeners) {
      run.Correct(count_kinds[LAYOUT_WEB], count, std::min(count, 15),
                  "höchstens 15 Längssteifen bei direkter Spannungseingabe"_cp);
      run.Show_Correction(count_kinds[LAYOUT_WEB]);
    }
  } else {
    if (g.source == SECTION_SOURCE_LIBRARY) {
      if (Refuse_Missing_Library_Profile(run, "Träger"_cp, g)) return 1;
      if (Refuse_Library_Differences(run, "Träger"_cp, g, Girder_Input_Detailed(g))) return 1;
      const Named_Field name_field{"Träger"_cp, "Profilname", g.name};
      const std::string profile = Library_Profile_Name(g);
      char name[PROFILE_NAME_SIZE];
      std::memcpy(name, g.name, sizeof name);
      name[PROFILE_NAME_SIZE - 1] = '\0';
      if (Set_Library_Profile(&g, name)) {
        run.Report_Field(LIBRARY_PROFILE_NOT_TAKEN, Line_Form::ALARM, name_field, name_field.List().c_str(),
                         profile.c_str());
        library_failed = 1;
      }
    }
    if (p.longitudinal_stiffeners)
      for (int k = 0; k < 3; ++k) {
        run.Correct(count_kinds[k], p.layouts[k].count, std::min(p.layouts[k].count, 5),
                    "höchstens 5 Längssteifen je Gruppe"_cp);
        run.Show_Correction(count_kinds[k]);
      }
  }
  if (library_failed) run.error = 1;
  if (Take_Library_Sections(run)) return 1;
  if (p.plate_buckling) {
    if (p.a < GEOMETRY_TOLERANCE) {
      run.Report_Field(E10, Line_Form::FAILURE, {"", "a", &p.a});
      return 1;
    }
    if (library_failed) return 1;
    // A panel shorter than its plates are thick is none: refused here, with
    // the field, rather than failing the calculation without naming it.
    const double thickest = std::max({g.t_w, g.t_fo, g.t_fu});
    if (p.a < thickest) {
      run.Report_Missing(PANEL_SHORTER_THAN_PLATE, {"", "a", &p.a}, p.a, thickest);
      return 1;
    }
  }
  if (!(p.plate_buckling && g.kind == PROFILE_BOX)) p.biaxial = 0;

  auto make_flat_bar = [](Cross_Section& s) {
    if (s.source != SECTION_SOURCE_PARAMETRIC || s.kind != PROFILE_NONE) return;
    s.kind = PROFILE_FLAT_BAR;
    Check_Entered_Cross_Section(&s);
  };
  for (Stiffener_Layout& layout : p.layouts)
    if (layout.count > 0) make_flat_bar(layout.section);
  if (p.transverse_stiffeners) make_flat_bar(p.transverse_stiffener);

  Note_Missing_Flange_Thickness(run, g);
  Note_Narrow_Flange_Widths(run, g);

  // A throat below 3 mm is noted by the check; the position keeps it as
  // entered in every edition (Check_Entered_Cross_Section: the section
  // values are those of 3 mm, each run raises it on its own copy), and the
  // note says that the welds are verified with it for the junction whose
  // welds the edition verifies.
  // A material without strengths for the thickness is refused by its own
  // line alone: the general line would name a fault of the profile that
  // is not there.
  // A throat of 0.1 mm or less is no weld: it is refused, not verified.
  int material_refused = 0;
  const Entered_Section_Report report{run.list, 0, nullptr, &material_refused, Entered_Throat_Welds(p)};
  // The dimension that makes the section check refuse the girder is named
  // before its general lines (the check corrects the section it refuses).
  const Cross_Section entered = g;
  if (Check_Entered_Cross_Section(&g, report)) {
    if (!material_refused) {
      Refuse_Section_Fault(run, "Träger"_cp, entered);
      run.Report(E11, Line_Form::ALARM);
    }
    return 1;
  }
  // The stiffeners' sections the edition verifies, each named by what it
  // lacks: the transverse stiffener of plate buckling and fatigue (the ribs
  // of the load introduction take defaults for a width and length of 0),
  // the longitudinal stiffeners in use, and the crossing girder entered
  // that loads a bending girder (a library profile's values are the
  // library's).
  int stiffener_refused = 0;
  if (p.transverse_stiffeners && (p.plate_buckling || p.fatigue))
    stiffener_refused |= Refuse_Stiffener_Section(run, "Quersteife", p.transverse_stiffener);
  for (int k = 0; p.longitudinal_stiffeners && k < 3; ++k)
    if (p.layouts[k].count > 0) stiffener_refused |= Refuse_Stiffener_Section(run, LAYOUT_NAMES[k], p.layouts[k].section);
  if (p.load_introduction && !p.crane_girder && p.load_intro.load_kind == LOAD_BY_CROSSING_GIRDER &&
      p.load_intro.crossing_girder.source == SECTION_SOURCE_PARAMETRIC)
    stiffener_refused |= Refuse_Section_Fault(run, "Lastträger"_cp, p.load_intro.crossing_girder);
  if (stiffener_refused) return 1;
  if (g.source == SECTION_SOURCE_PARAMETRIC && g.kind == PROFILE_NONE) {
    g.kind = PROFILE_I;
    Check_Entered_Cross_Section(&g);
  }
  return 0;
}

// Step 5: the longitudinal stiffeners of the web against the flanges and
// each other.
void Check_Longitudinal_Stiffeners(Check_Run& run) {
  Position_Record& p = *run.p;
  const Cross_Section& g = p.girder;
  if (!p.longitudinal_stiffeners) return;
  if (Is_Profile_Family(FAMILY_T_LIKE, g.kind) || g.kind == PROFILE_RHS) {
    run.Report(E12, Line_Form::ALARM);
    return;
  }
  if (!Is_Profile_Family(FAMILY_I_LIKE, g.kind))
    for (Stiffener_Layout& layout : p.layouts) layout.side = STIFFENERS_ONE_SIDE_RIGHT;
  const Stiffener_Layout& web = p.layouts[LAYOUT_WEB];
  if (web.count <= 0) return;
  const double w = Stiffener_Width(web.section);
  const Named_Field d_st0{"", "d╬\\st,0╬r"_cp, &web.d_st0}, d_st{"", "d╬\\st╬r"_cp, &web.d_st};
  if (web.d_st0 - g.t_fo - (w / 2.0 + Top_Junction_Width(g)) < GEOMETRY_TOLERANCE)
    run.Report_Field(E16, Line_Form::ALARM, d_st0);
  for (int i = 1; i < web.count; ++i)
    if (web.d_st - w < GEOMETRY_TOLERANCE) run.Report_Field(E17, Line_Form::ALARM, d_st);
  const double last = web.d_st0 + (web.count - 1) * web.d_st;
  if (g.h - g.t_fu - (w / 2.0 + Bottom_Junction_Width(g)) - last < GEOMETRY_TOLERANCE)
    run.Report(E18, Line_Form::ALARM);
}

// Step 5: the transverse stiffener against the girder and the longitudinal
// stiffeners; a cut-out is raised to the fillet or weld it must clear.
void Check_Transverse_Stiffener(Check_Run& run) {
  Position_Record& p = *run.p;
  const Cross_Section& g = p.girder;
  const Cross_Section& q = p.transverse_stiffener;
  const double h_q = Stiffener_Height(q);
  double h_q_clear;
  if (Is_Channel(q))
    h_q_clear = q.b_fo - q.t_w;
  else if (q.kind == PROFILE_FLAT_BAR)
    h_q_clear = q.h;
  else
    h_q_clear = q.h - q.t_fo;
  const double outstand = (std::min(g.b_fo, g.b_fu) - g.t_w) / 2.0;
  if (h_q > outstand + GEOMETRY_TOLERANCE) Report_Above(run, E13, h_q, outstand);
  if (p.c_st > SMALL_LENGTH) {
    const double minimum = g.rolled ? g.r : 2.0 * std::max(g.a_o, g.a_u);
    // The minimum as the note writes the value used.
    const int decimals = Against(p.c_st, p.c_st < minimum ? List_Relation::less : List_Relation::greater, minimum).limit;
    const std::string reason = Cut_Out_Reason(g.rolled, minimum, decimals);
    // The load introduction gets its own cut-out back with the rib inputs
    // (Restore_Load_Intro_Inputs): the raised one is only held against the
    // stiffener's height here.
    if (p.load_introduction)
      p.c_st = std::max(p.c_st, minimum);
    else
      run.Correct(Input_Correction_Kind::cut_out, p.c_st, std::max(p.c_st, minimum), reason);
    run.Show_Correction(Input_Correction_Kind::cut_out);
  }
  if (p.c_st > h_q_clear + GEOMETRY_TOLERANCE) Report_Above(run, E14, p.c_st, h_q_clear);
  const Stiffener_Layout& web = p.layouts[LAYOUT_WEB];
  if (p.longitudinal_stiffeners && web.count > 0) {
    const double height = Stiffener_Height(web.section);
    if (height > h_q_clear + GEOMETRY_TOLERANCE) Report_Above(run, E15, height, h_q_clear);
  }
}

// The ribs of the load introduction as the run verifies them (Verify_Load_
// Ribs, on the values entered: a width or length of 0 takes its default):
// a rib of no thickness, or one whose cross-section at the flange (b_1 =
// b_R - r_R) or at the web (l_1 = l_R - r_R, of a rib that fills the web
// height l_R - 2 r_R) beside its cut-out has no width, cannot be verified
// (the run failed with "keine Lastübertragung durch Quersteifen"): refused
// naming the field.
void Check_Ribs(Check_Run& run) {
  const Position_Record& p = *run.p;
  if (!p.transverse_stiffeners || !p.load_intro.ribs || p.crane_girder) return;
  const Cross_Section& q = p.transverse_stiffener;
  const Named_Field t{"Quersteife", "t╬\\st╬r"_cp, &q.t_w};
  if (q.t_w >= 0.0 && q.t_w < SMALLEST_PLATE_SIZE) {
    run.Report_Missing(MISSING_DIMENSION, t, q.t_w, SMALLEST_PLATE_SIZE);
    return;
  }
  Plate_Record rib;
  Init_Plate(&rib);
  rib.t = q.t_w;
  rib.b = q.h;
  rib.l = q.b_fo;
  const Rib_Sections r = Rib_Sections_Of(&p.girder, &rib, p.c_st);
  const struct {
    Named_Field field;
    double value;
    const char* at;
    const char* net;  // the cross-section's width and its formula
    double width;
  } sections[] = {
      {{"Quersteife", r.width_given ? "b╬\\st╬r"_cp : "b╬\\R╬r"_cp, &q.h}, r.b_R, "Flansch",
       "b╬\\1╬r = b╬\\R╬r - r╬\\R╬r"_cp, r.b_1},
      {{"Quersteife", r.length_given ? "l╬\\st╬r"_cp : "l╬\\R╬r"_cp, &q.b_fo}, r.l_R, "Steg",
       r.two_sided ? "l╬\\1╬r = l╬\\R╬r - r╬\\R╬r"_cp : "l╬\\1╬r = l╬\\R╬r - 2r╬\\R╬r"_cp, r.l_1},
  };
  for (const auto& c : sections) {
    if (!(c.width < SMALLEST_PLATE_SIZE)) continue;
    const Relation_Decimals d = Against(c.width, List_Relation::less, SMALLEST_PLATE_SIZE, 2);
    run.Report_Field(RIB_BESIDE_CUT_OUT, Line_Form::ALARM, c.field, c.field.List().c_str(),
                     Decimals_Stating_Value(c.value, 1), c.value, Decimals_Stating_Value(r.r_R, 1), r.r_R, c.at, c.net,
                     d.value, c.width, d.limit, SMALLEST_PLATE_SIZE);
  }
}

// The correlation factor beta_w of the position's material (EN 1993-1-8
// Table 4.1), which the design strength of a fillet weld f_u/(beta_w
// gamma_M2) divides by: where the load introduction verifies fillet welds
// (the loaded flange's of a welded girder, those of a rail welded on, the
// ribs'), one of 0.001 or less is refused by name (no page shows it: a
// file's own values, or a grade without one, such as S355 MC), decided as
// the weld check decides it (MIN_PARTIAL_FACTOR).
void Check_Weld_Correlation_Factor(Check_Run& run) {
  const Position_Record& p = *run.p;
  const Crane_Rail_Record& rail = p.crane_rail;
  const bool rail_welds = p.crane_girder && p.load_intro.ultimate && p.F_GZT > LOAD_TOLERANCE &&
                          rail.connection == RAIL_SHEAR_RESISTANT && rail.means >= RAIL_CONTINUOUS_WELDS &&
                          rail.means <= RAIL_STAGGERED_WELDS && rail.a_w > NO_THROAT;
  const bool rib_welds =
      !p.crane_girder && p.transverse_stiffeners && p.load_intro.ribs && Rib_Welds_Given(p.a_st_f, p.a_st_w);
  if (!p.load_introduction || !(Verified_Flange_Welds(p) || rail_welds || rib_welds)) return;
  const double beta_w = p.material.beta_w;
  if (beta_w > MIN_PARTIAL_FACTOR) return;
  const Relation_Decimals d = Decimals_Against_Limit(beta_w, List_Relation::less_equal, MIN_PARTIAL_FACTOR, 2, 3);
  const Named_Field field{"Material", "β╬\\w╬r"_cp, &p.material.beta_w};
  run.Report_Field(FACTOR_TOO_SMALL, Line_Form::ALARM, field, field.List().c_str(), d.value, beta_w, d.limit,
                   MIN_PARTIAL_FACTOR);
}

// The partial factors the edition divides by must be positive and at most
// MAX_PARTIAL_FACTOR.  1 when one is not.
int Check_Partial_Factors(Check_Run& run) {
  const Position_Record& p = *run.p;
  const Partial_Safety_Factors& f = p.safety_factors;
  struct Factor {
    const char* name;
    double value;
  };
  Factor factors[4];
  int count = 0;
  if (p.plate_buckling) {
    factors[count++] = {"M0", f.gamma_M0};
    factors[count++] = {"M1", f.gamma_M1};
  } else if (p.fatigue) {
    factors[count++] = {"Mf", p.fatigue_block.gamma_Mf};
  } else if (p.load_introduction) {
    factors[count++] = {"M0", f.gamma_M0};
    factors[count++] = {"M1", f.gamma_M1};
    factors[count++] = {"M2", f.gamma_M2};
    factors[count++] = {"M,ser", f.gamma_M_ser};
  }
  int refused = 0;
  for (int i = 0; i < count; ++i) {
    const double value = factors[i].value;
    // NaN is refused as well: it compares false.  Above the maximum is
    // decided as the line states it (Relation_Le): a factor its digits
    // cannot show above 10 is 10.
    const bool too_small = !(value > MIN_PARTIAL_FACTOR);
    if (!too_small && Relation_Le(value, MAX_PARTIAL_FACTOR) != List_Relation::greater) continue;
    const List_Relation relation = too_small ? List_Relation::less_equal : List_Relation::greater;
    const double bound = too_small ? MIN_PARTIAL_FACTOR : MAX_PARTIAL_FACTOR;
    const Relation_Decimals d = Decimals_Against_Limit(value, relation, bound, 3, too_small ? 3 : 0);
    run.Report(too_small ? PARTIAL_FACTOR : PARTIAL_FACTOR_TOO_LARGE, Line_Form::ALARM, factors[i].name, d.value,
               value, d.limit, bound);
    refused = 1;
  }
  return refused;
}

// Holds each magnitude against its bound; a value beyond it (or NaN) is
// reported with its own line.
struct Magnitude_Check {
  Check_Run& run;
  int refused = 0;

  // Whether the value lies within the bound (NaN does not), decided as the
  // line states it (Relation_Le): a value that no digits show beyond the
  // bound is the bound.  The plain comparison settles the common case first.
  static bool Within(double value, const Magnitude_Kind& kind) {
    const double magnitude = std::fabs(value);
    return magnitude <= kind.bound || Relation_Le(magnitude, kind.bound) != List_Relation::greater;
  }

  // false when the value lies beyond the bound (reported; its box names
  // the field and the bound in the page's unit).
  bool operator()(const Named_Field& f, double value, const Magnitude_Kind& kind) {
    if (Within(value, kind)) return true;
    run.Report_Beyond_Bound(f, value, kind.bound, kind.unit, kind.to_unit);
    refused = 1;
    return false;
  }

  // A dimension (a length, thickness, weld throat or spacing): within its
  // bound and not below 0.
  void Dimension(const Named_Field& f, double value, const Magnitude_Kind& kind) {
    if (!(*this)(f, value, kind) || !(value < 0.0)) return;
    run.Report_Field(NEGATIVE_DIMENSION, Line_Form::ALARM, f, f.List().c_str(), Below_Zero(value * kind.to_unit),
                     value * kind.to_unit, kind.unit);
    refused = 1;
  }

  // A length that must be given: one from 0 to below 0.001 mm is missing
  // (a negative one is refused as such).
  void Given(const Named_Field& f, double value) {
    if (!(value >= 0.0 && value < GEOMETRY_TOLERANCE)) return;
    run.Report_Missing(MISSING_DIMENSION, f, value, GEOMETRY_TOLERANCE);
    refused = 1;
  }

  // A factor the verification multiplies or divides by: above 0.
  void Factor(const Named_Field& f, double value) {
    if (value > 0.0) return;
    run.Report_Not_Positive(f, value);
    refused = 1;
  }

  // The bolts of the rail as the person gives them: their own strengths
  // and dimensions not below 0 (areas in mm²).
  void Bolts(const Fastener_Record& f) {
    if (f.own_strengths) {
      Dimension({"Schraube", "f╬\\yb╬r"_cp, &f.f_yb}, f.f_yb, STRENGTH);
      Dimension({"Schraube", "f╬\\ub╬r"_cp, &f.f_ub}, f.f_ub, STRENGTH);
    }
    if (!f.non_standard) return;
    const struct {
      const char* symbol;
      const double* value;
      const Magnitude_Kind& kind;
    } dimensions[] = {{"d", &f.d, LENGTH},          {"Δd"_cp, &f.delta_d, THICKNESS},
                      {"A", &f.A, AREA},            {"A╬\\s╬r"_cp, &f.A_s, AREA},
                      {"d╬\\s╬r"_cp, &f.s, LENGTH},   {"d╬\\e╬r"_cp, &f.e, LENGTH},
                      {"t╬\\k╬r"_cp, &f.t_k, LENGTH}, {"t╬\\m╬r"_cp, &f.t_m, LENGTH},
                      {"d╬\\p╬r"_cp, &f.d_p, LENGTH}, {"t╬\\p╬r"_cp, &f.t_p, THICKNESS}};
    for (const auto& d : dimensions) Dimension({"Schraube", d.symbol, d.value}, *d.value, d.kind);
  }

  // A count (of stiffeners) not below 0.
  void Count(const Named_Field& f, int count) {
    if (count >= 0) return;
    run.Report_Field(NEGATIVE_COUNT, Line_Form::ALARM, f, f.List().c_str(), count);
    refused = 1;
  }

  // A steel grade of the grade table: not below 0 (the material's read
  // values have no other bound here: a grade beyond the table is refused
  // by the derivation of its strengths).
  void Grade(const std::string& label, const Material_Record& m) {
    if (m.grade >= 0) return;
    run.Report(NEGATIVE_GRADE, Line_Form::ALARM, label.c_str(), m.grade);
    refused = 1;
  }

  // The input dimensions of a section (SECTION_INPUT_DIMENSIONS: h, t_w,
  // b_fo, t_fo, b_fu, t_fu, the overhangs of a box, the fillet radius and
  // the welds); label names it, a library section with its profile's name
  // (Section_Label), and each field is named as the page names it
  // (detailed: the page's input of the section, Page_Named_Dimension).  Its
  // material is the position's (Derive_Part_Materials), whose grade and
  // strengths are held on their own.
  void Section(const std::string& label, const Cross_Section& s, bool detailed = false) {
    for (const Section_Input_Dimension& d : SECTION_INPUT_DIMENSIONS)
      Dimension({Section_Label(label, s), Dimension_Symbol(Page_Named_Dimension(s.kind, detailed, d)), &(s.*d.value)},
                s.*d.value, Section_Dimension_Kind(d.value));
  }

  // The user's own strengths and modulus of a material: within their
  // bounds, not below 0, and each at least the smallest one taken
  // (SMALLEST_OWN_STRENGTH), a steel's f_u not below its f_y: the
  // verifications divide by them.  The page shows the strengths of the
  // first band, which hold for every thickness.  (The material's strengths
  // refused such a value without naming it at the window.)
  void Material(const std::string& label, const Material_Record& m) {
    if (!m.own_values) return;
    const Named_Field f_y{label, "f╬\\y╬r"_cp, &m.band[0].f_y}, f_u{label, "f╬\\u╬r"_cp, &m.band[0].f_u},
        E{label, "E", &m.E};
    for (int band = 0; band < 3; ++band) {
      const Strength_Pair& b = m.band[band];
      Dimension(f_y, b.f_y, STRENGTH);
      Dimension(f_u, b.f_u, STRENGTH);
    }
    Dimension(E, m.E, MODULUS);
    if (refused) return;
    // The bands of a banded steel grade (aluminium, and a grade beyond the
    // banded ones, take the first alone).
    const int bands = m.kind == MATERIAL_KIND_ALUMINIUM || m.grade > LAST_BANDED_STEEL_GRADE ? 1 : 3;
    for (int band = 0; band < bands; ++band) {
      const Strength_Pair& b = m.band[band];
      if (Own_Value_Missing(f_y, b.f_y) || Own_Value_Missing(f_u, b.f_u)) break;
      if (m.kind != MATERIAL_KIND_ALUMINIUM && b.f_y - STEEL_TENSILE_TOLERANCE > b.f_u) {
        const Relation_Decimals d = Against(b.f_u, List_Relation::less, b.f_y);
        run.Report_Field(TENSILE_BELOW_YIELD, Line_Form::ALARM, f_u, f_u.List().c_str(), d.value, b.f_u, d.limit,
                         b.f_y);
        refused = 1;
        break;
      }
    }
    Own_Value_Missing(E, m.E);
  }

  // An own strength or modulus below the smallest one taken: refused.
  bool Own_Value_Missing(const Named_Field& f, double value) {
    if (!(value < SMALLEST_OWN_STRENGTH)) return false;
    const Relation_Decimals d = Against(value, List_Relation::less, SMALLEST_OWN_STRENGTH, 0);
    run.Report_Field(OWN_STRENGTH_MISSING, Line_Form::ALARM, f, f.List().c_str(), d.value, value, d.limit,
                     SMALLEST_OWN_STRENGTH);
    refused = 1;
    return true;
  }

  void Combinations(const char* list_name, const Load_Combination* list, int count) {
    for (int i = 0; list && i < count; ++i) {
      const Load_Combination& c = list[i];
      // Named only where a value lies beyond its bound: the window checks
      // lists of some 10,000 combinations at every refresh.
      if (Within(c.N, FORCE) && Within(c.V_z, FORCE) && Within(c.M_y, MOMENT) && Within(c.V_y, FORCE) &&
          Within(c.M_z, MOMENT) && Within(c.M_x, MOMENT))
        continue;
      const std::string label = std::string(list_name) + " " + std::to_string(i + 1) + ":";
      (*this)({label, "N", nullptr}, c.N, FORCE);
      (*this)({label, "V╬\\z╬r"_cp, nullptr}, c.V_z, FORCE);
      (*this)({label, "M╬\\y╬r"_cp, nullptr}, c.M_y, MOMENT);
      (*this)({label, "V╬\\y╬r"_cp, nullptr}, c.V_y, FORCE);
      (*this)({label, "M╬\\z╬r"_cp, nullptr}, c.M_z, MOMENT);
      (*this)({label, "M╬\\x╬r"_cp, nullptr}, c.M_x, MOMENT);
    }
  }
};

// The inputs of plate buckling that a sign would turn into another input
// (a negative length in place of none, a transverse stress of the other
// sense, a negative amplification factor): the distance c of a panel at
// the girder end, the span L_e of shear lag, the distance a_R of two single
// loads, the given alpha_cr (0 or below is none), and the transverse
// stresses of the stress combinations switched on (compression positive).
void Check_Buckling_Inputs(Magnitude_Check& check, const Position_Record& p) {
  if (!p.plate_buckling) return;
  const Buckling_Block& b = p.buckling;
  if (b.location == PANEL_AT_GIRDER_END) check.Dimension({"", "c", &b.edge_distance_c}, b.edge_distance_c, LENGTH);
  if (b.shear_lag) check.Dimension({"", "L╬\\e╬r"_cp, &b.shear_lag_length}, b.shear_lag_length, LENGTH);
  if (b.transverse_load) check.Dimension({"", "a╬\\R╬r"_cp, &p.a_R}, p.a_R, LENGTH);
  if (b.coefficient_source == CRITICAL_STRESS_GIVEN)
    for (int k = 0; k < (p.girder.kind == PROFILE_BOX ? 3 : 1); ++k)
      check.Factor({"Vergrößerungsfaktor"_cp, "α╬\\cr╬r"_cp, &b.alpha_cr[k]}, b.alpha_cr[k]);
  if (Uses_Stress_Combinations(&p) && b.transverse_load)
    for (int k = 0; k < 4; ++k)
      check.Dimension({"Spannungskombination " + std::to_string(k + 1), "σ╬\\Ed,z╬r"_cp,
                       &b.combination_stresses[STRESS_SIGMA_Z][k]},
                      b.combination_stresses[STRESS_SIGMA_Z][k], STRESS);
}

// The stiff bearing length s_s is given by the person (not derived from the
// rail, the wheel or the load kind): plate buckling with its transverse
// load, the fatigue edition's single load on a bending girder, and the
// load introduction's other load ("Sonstiges").
bool Bearing_Length_Given(const Position_Record& p) {
  if (p.plate_buckling) return p.buckling.transverse_load != 0;
  if (p.fatigue) return !p.crane_girder;
  return p.load_introduction && !p.crane_girder && p.load_intro.load_kind == LOAD_OTHER;
}

// Step 2: every input magnitude the edition uses against its bound, and the
// dimensions, weld throats, counts and steel grades not below 0.  1 when
// one is refused.
int Check_Input_Magnitudes(Check_Run& run) {
  const Position_Record& p = *run.p;
  Magnitude_Check check{run};
  check.Section("Träger"_cp, p.girder, Girder_Input_Detailed(p.girder));
  check.Material("Material", p.material);
  check.Grade("Material", p.material);
  check.Dimension({"Quersteifenabstand", "a", &p.a}, p.a, LENGTH);
  // A cut-out below 0 is refused as every dimension is (it once moved the
  // notch points onto the corner and took the ribs' cut-out away without a
  // word).
  check.Dimension({"Aussparung", "c╬\\st╬r"_cp, &p.c_st}, p.c_st, LENGTH);
  check.Dimension({"Nahtdicke", "a╬\\st,w╬r"_cp, &p.a_st_w}, p.a_st_w, THICKNESS);
  check.Dimension({"Nahtdicke", "a╬\\st,f╬r"_cp, &p.a_st_f}, p.a_st_f, THICKNESS);
  if (p.longitudinal_stiffeners) {
    // The flange groups are those of a box girder.
    const int groups = p.girder.kind == PROFILE_BOX ? 3 : 1;
    for (int g = 0; g < groups; ++g) check.Count({LAYOUT_NAMES[g], "n╬\\st╬r"_cp, &p.layouts[g].count}, p.layouts[g].count);
    for (int g = 0; g < 3; ++g) {
      const Stiffener_Layout& l = p.layouts[g];
      if (l.count <= 0) continue;
      check.Section(LAYOUT_NAMES[g], l.section);
      check.Dimension({LAYOUT_NAMES[g], "d╬\\st,0╬r"_cp, &l.d_st0}, l.d_st0, LENGTH);
      check.Dimension({LAYOUT_NAMES[g], "d╬\\st╬r"_cp, &l.d_st}, l.d_st, LENGTH);
      check.Dimension({LAYOUT_NAMES[g], "a╬\\w╬r"_cp, &l.a_w}, l.a_w, THICKNESS);
    }
  }
  if (p.transverse_stiffeners) check.Section("Quersteife", p.transverse_stiffener);
  const char* first_list = p.load_introduction ? "Lk GZG" : "Lk";
  check.Combinations(first_list, p.first_list, p.first_count);
  if (p.load_introduction) check.Combinations("Lk GZT", p.second_list, p.second_count);
  check({"", "F╬\\z,Ed,GZG╬r"_cp, &p.F_GZG}, p.F_GZG, FORCE);
  check({"", "H╬\\y,Ed,GZG╬r"_cp, &p.H_GZG}, p.H_GZG, FORCE);
  check({"", "F╬\\z,Ed,GZT╬r"_cp, &p.F_GZT}, p.F_GZT, FORCE);
  check({"", "H╬\\y,Ed,GZT╬r"_cp, &p.H_GZT}, p.H_GZT, FORCE);
  check({"", "e╬\\y╬r"_cp, &p.e_y}, p.e_y, LENGTH);
  check({"", "n╬\\y╬r"_cp, &p.n_y}, p.n_y, LENGTH);
  check({"", "a╬\\R╬r"_cp, &p.a_R}, p.a_R, LENGTH);
  check({"", "x╬\\e╬r"_cp, &p.x_e}, p.x_e, LENGTH);
  const Named_Field s_s{"", "s╬\\s╬r"_cp, &p.s_s};
  if (Bearing_Length_Given(p))
    check.Dimension(s_s, p.s_s, LENGTH);
  else
    check(s_s, p.s_s, LENGTH);
  Check_Buckling_Inputs(check, p);
  if (p.crane_girder && (p.fatigue || p.load_introduction) && p.load_flange == LOAD_ON_BOTTOM_FLANGE &&
      (p.wheel_position == WHEEL_NEAR_SUPPORTED_END || p.wheel_position == WHEEL_NEAR_BUFFER))
    check.Dimension({"", "x╬\\e╬r"_cp, &p.x_e}, p.x_e, LENGTH);
  if (p.crane_girder && (p.fatigue || p.load_introduction)) {
    const Crane_Rail_Record& r = p.crane_rail;
    if (r.means == RAIL_BOLTED) check.Bolts(r.fastener);
    // A negative width is refused as entered (Rail_Width_Taken keeps it);
    // the head width of a flat bar or special form is that width and is
    // not named twice.
    check.Dimension({"Schiene", "b╬\\r╬r"_cp, &r.b_r}, r.b_r, LENGTH);
    if (r.b_k != r.b_r) check.Dimension({"Schiene", "b╬\\k╬r"_cp, &r.b_k}, r.b_k, LENGTH);
    const Named_Field h{"Schiene", "h", &r.h};
    check.Dimension(h, r.h, LENGTH);
    // A flat bar of no height is no rail.
    if (r.kind == RAIL_FLAT_BAR) check.Given(h, r.h);
    // The worn height follows from h and the wear but for a special form,
    // whose worn section is the person's.
    if (r.kind == RAIL_SPECIAL) check.Dimension({"Schiene", "h╬\\r╬r"_cp, &r.h_r}, r.h_r, LENGTH);
    check.Dimension({"Schiene", "a╬\\w╬r"_cp, &r.a_w}, r.a_w, THICKNESS);
    check.Dimension({"Schiene", "l╬\\w╬r"_cp, &r.l_w}, r.l_w, LENGTH);
    // The bolts' distance from the rail foot's edge: a negative one is
    // refused as it stands where the rail is bolted (it was once taken as
    // its magnitude without a word).
    const Named_Field e_s{"Schiene", "e╬\\s╬r"_cp, &r.e_s};
    if (r.means == RAIL_BOLTED)
      check.Dimension(e_s, r.e_s, LENGTH);
    else
      check(e_s, r.e_s, LENGTH);
  }
  if (p.load_introduction) {
    const Load_Introduction_Block& b = p.load_intro;
    // For a support the plate's thickness is the bearing length.
    check.Dimension({"Lasteinleitung", "t╬\\p╬r"_cp, &b.plate_thickness}, b.plate_thickness, LENGTH);
    check.Dimension({"Lasteinleitung", "a╬\\w╬r"_cp, &b.plate_weld}, b.plate_weld, THICKNESS);
    check.Dimension({"Lasteinleitung", "c", &b.end_distance}, b.end_distance, LENGTH);
    if (b.load_kind == LOAD_BY_CROSSING_GIRDER) check.Section("Lastträger"_cp, b.crossing_girder);
  }
  return check.refused;
}

// The vertical wheel or single loads the edition computes with act
// downwards: the fatigue load F_z,Ed, and the load introduction's F_z,Ed,GZG
// with the serviceability check and F_z,Ed,GZT with the ultimate check or the
// transverse-load check.  An upward one would silently count as no load.  1
// when one is negative.
int Check_Wheel_Load_Signs(Check_Run& run) {
  const Position_Record& p = *run.p;
  const char* kind = p.crane_girder ? "Rad" : "Einzel";
  struct Load {
    bool used;
    const char* symbol;
    const double* value;
  };
  const Load_Introduction_Block& b = p.load_intro;
  const Load loads[] = {
      {p.fatigue != 0, "F╬\\z,Ed╬r"_cp, &p.F_GZG},
      {p.plate_buckling && p.buckling.transverse_load, "F╬\\z,Ed╬r"_cp, &p.F_GZG},
      {p.load_introduction && b.serviceability, "F╬\\z,Ed,GZG╬r"_cp, &p.F_GZG},
      {p.load_introduction && (b.ultimate || Patch_Loading_Asked_For(p)), "F╬\\z,Ed,GZT╬r"_cp, &p.F_GZT},
  };
  int refused = 0;
  for (const Load& load : loads) {
    const double value = *load.value;
    if (!load.used || !(value < -LOAD_TOLERANCE)) continue;
    const Named_Field field{"", load.symbol, load.value};
    run.Report_Boxed(NEGATIVE_LOAD, Line_Form::ALARM, run.Box_Text(NEGATIVE_LOAD.box, kind, field.Box(p).c_str()),
                     kind, load.symbol, Below_Zero(value * FORCE.to_unit), value * FORCE.to_unit);
    refused = 1;
  }
  return refused;
}

// The damage-equivalence factors of the fatigue edition that the person
// gives (not taken from the crane class): the verification multiplies the
// stress ranges by them, and one not above SMALLEST_FACTOR_COUNTED counts
// as none there (its points would be "nicht bestimmt"): refused by name.
// A bending girder takes its own for the next class.  1 when one is.
int Check_Damage_Factors(Check_Run& run) {
  const Position_Record& p = *run.p;
  if (!p.fatigue) return 0;
  const Fatigue_Block& b = p.fatigue_block;
  const bool given = !(p.crane_girder && b.lambda_from_crane_class);
  struct Factor {
    bool given;
    const char* symbol;
    const double* value;
  };
  const Factor factors[] = {{given, "λ╬\\σ╬r"_cp, &b.lambda_sigma},
                            {given, "λ╬\\τ╬r"_cp, &b.lambda_tau},
                            {given && p.crane_girder, "λ╬\\σ+╬r"_cp, &b.lambda_sigma_next},
                            {given && p.crane_girder, "λ╬\\τ+╬r"_cp, &b.lambda_tau_next}};
  int refused = 0;
  for (const Factor& f : factors) {
    if (!f.given || *f.value > SMALLEST_FACTOR_COUNTED) continue;
    const Named_Field field{"Schadensäquivalenzfaktor"_cp, f.symbol, f.value};
    if (*f.value > 0.0)
      run.Report_Field(FACTOR_TOO_SMALL, Line_Form::ALARM, field, field.List().c_str(),
                       Decimals_Showing_Value(*f.value, 3), *f.value, 3, SMALLEST_FACTOR_COUNTED);
    else
      run.Report_Not_Positive(field, *f.value);
    refused = 1;
  }
  return refused;
}

// The detail categories of the notch points in use, after their generation:
// a category given below 0 is refused (the built-in table gives none).
void Check_Notch_Categories(Check_Run& run) {
  const Fatigue_Block& block = run.p->fatigue_block;
  for (int i = 0; i < block.point_count && i < MAX_NOTCH_POINTS; ++i) {
    const Notch_Point& point = block.points[i];
    if (point.kind < 0) continue;
    const std::pair<const char*, double> categories[] = {{"Δσ╬\\x,C╬r"_cp, point.delta_sigma_x_C},
                                                         {"Δσ╬\\z,C╬r"_cp, point.delta_sigma_z_C},
                                                         {"Δτ╬\\C╬r"_cp, point.delta_tau_C}};
    for (const auto& [symbol, value] : categories)
      if (!(value >= 0.0)) run.Report(NEGATIVE_CATEGORY, Line_Form::ALARM, i + 1, symbol, Below_Zero(value), value);
  }
}

// The weld ends of the transverse stiffeners on the web, where the fatigue
// edition verifies a point of them (switched on, or of the side left out
// and verified all the same), lie at the stiffeners' web welds: a throat
// a_st,w of 0.1 mm or less is no weld and is refused, one line naming it
// (verified as l = t_s alone, the points would pass a stiffener whose
// welds fail).  Called after the notch points are generated.
void Refuse_Missing_Stiffener_Web_Welds(Check_Run& run) {
  const Position_Record& p = *run.p;
  if (!p.fatigue || !p.transverse_stiffeners || p.a_st_w > NO_THROAT) return;
  const Fatigue_Block& block = p.fatigue_block;
  for (int i = 0; i < block.point_count && i < MAX_NOTCH_POINTS; ++i) {
    const Notch_Point& point = block.points[i];
    if (Notch_Point_Verified_Kind(point) != NOTCH_TRANSVERSE_STIFFENER || !(point.flags & NOTCH_WEB) ||
        point.active != 1)
      continue;
    const Relation_Decimals d = Against(p.a_st_w, List_Relation::less_equal, NO_THROAT);
    const Named_Field a_st_w{"", "a╬\\st,w╬r"_cp, &p.a_st_w};
    run.Report_Boxed(STIFFENER_WEB_WELD_THROAT, Line_Form::ALARM,
                     run.Box_Text(STIFFENER_WEB_WELD_THROAT.box, a_st_w.Box(p).c_str(), d.value, p.a_st_w, d.limit,
                                  NO_THROAT),
                     d.value, p.a_st_w, d.limit, NO_THROAT);
    return;
  }
}

// Writes the text only with a list and a print depth above 0.
bool Shows_Info(const Check_Run& run) { return run.list && run.depth > 0; }

// Step 6 for a crane-runway girder: s_s from the rail or the wheel on the
// bottom flange.  1 when it cannot be determined.
int Crane_Runway_Bearing_Length(Check_Run& run) {
  Position_Record& p = *run.p;
  const Cross_Section& g = p.girder;
  std::FILE* list = run.list;
  const int depth = run.depth;
  if (Shows_Info(run)) Write_Crane_Runway_Length_Heading(list, depth);
  if (p.load_flange == LOAD_ON_TOP_FLANGE)
    p.s_s = Calc_Rail_Effective_Length(&g, &p.crane_rail, list, depth) - 2.0 * g.t_fo;
  else
    p.s_s = Calc_Wheel_Bottom_Flange_Length(&g, p.wheel_position, p.n_y, p.a_R, p.x_e, list, depth);
  return p.s_s < -GEOMETRY_TOLERANCE ? 1 : 0;
}

// Step 6 for a bending girder of the load introduction: s_s' of the girder,
// s_s of the load kind, the bearing pressure and l_eff as information.
void Bending_Girder_Bearing_Length(Check_Run& run) {
  Position_Record& p = *run.p;
  const Load_Introduction_Block& b = p.load_intro;
  const Cross_Section& g = p.girder;
  std::FILE* shown = Shows_Info(run) ? run.list : nullptr;
  const int depth = run.depth;
  const bool top = p.load_flange == LOAD_ON_TOP_FLANGE;

  if (shown) Write_List_Text(shown, "%sLasteinzugsbreite durch den Träger s╬\\s╬r' = "_cp, List_Line_Prefix);
  const double s_s_girder = Calc_Stiff_Bearing_Length(&g, top ? 1 : 0, shown, depth);
  if (shown) Write_List_Text(shown, "\n");

  switch (b.load_kind) {
    case LOAD_BY_WELDED_PLATE:
      p.s_s = b.plate_thickness + 2.0 * SQRT_2 * b.plate_weld;
      if (shown)
        Write_List_Text(
            shown, "%sLasteinzugslänge durch das aufgeschweißte Blech s╬\\s╬r = t╬\\p╬r + %.3lf%sa╬\\w╬r = %.1lf mm\n"_cp,
            List_Line_Prefix, 2.0 * SQRT_2, Multiplication_Dot, p.s_s);
      break;
    case LOAD_BY_SUPPORT:
      p.s_s = b.plate_thickness;
      if (shown)
        Write_List_Text(shown, "%sLasteinzugslänge durch das Auflager s╬\\s╬r = b╬\\eff╬r = %.1lf mm\n"_cp,
                        List_Line_Prefix, p.s_s);
      break;
    case LOAD_BY_CROSSING_GIRDER:
      if (shown) Write_List_Text(shown, "%sLasteinzugslänge durch den Lastträger s╬\\s╬r = "_cp, List_Line_Prefix);
      p.s_s = Calc_Stiff_Bearing_Length(&b.crossing_girder, top ? 0 : 1, shown, depth);
      if (shown) Write_List_Text(shown, "\n");
      break;
    default:
      break;
  }
  if (!shown) return;

  const bool ultimate_load = p.F_GZT > LOAD_TOLERANCE;
  const bool serviceability_load = b.serviceability && p.F_GZG > LOAD_TOLERANCE;
  if (s_s_girder > GEOMETRY_TOLERANCE && p.s_s > GEOMETRY_TOLERANCE && (ultimate_load || serviceability_load))
    Write_Bearing_Pressure(shown, ultimate_load, p.F_GZT, serviceability_load, p.F_GZG, p.s_s * s_s_girder);
  Write_Effective_Length(shown, depth, false, p.s_s, top ? g.t_fo : g.t_fu);
}

// Before anything else: the position's material is that of every part
// (Derive_Part_Materials), in every edition and on every run, so that
// reading a file and the window verify the same grades.  Where a part that
// the edition takes (Position_Parts: the girder, the rail of a crane-runway
// girder, the longitudinal stiffeners in use, the transverse stiffeners, of
// the load introduction its ribs, and the crossing girder that loads a
// bending girder) held another grade, as a file written elsewhere may:
// - a grade that is no grade at all (below 0) is damaged input, refused
//   naming the part;
// - a grade weaker than the position's (a lower yield or tensile strength)
//   is refused naming the part and both grades, and stays as read: the
//   position's stronger grade would pass what fails as entered;
// - any other grade is replaced by the position's, the list notes the grade
//   replaced, and the window says so in a box titled "Hinweis".
// A negative grade of the position is refused by its own line.  1 when a
// part's grade is refused.
int Take_Position_Material(Check_Run& run) {
  Position_Record& p = *run.p;
  const double taken = Material_Note_Value(p.material);
  int refused = 0;
  for (const Position_Part& part : Position_Parts()) {
    if (!part.verified(p) || p.material.grade < 0) continue;
    const Material_Record& stored = Stored_Material(p, part);
    double held = Material_Note_Value(stored);
    if (Part_Grade_Missing(stored)) {
      run.Report(NEGATIVE_GRADE, Line_Form::ALARM, part.label, stored.grade);
      refused = 1;
    } else if (Part_Material_Kept(p, part)) {
      run.Report(WEAKER_GRADE, Line_Form::ALARM, part.grade_of, Material_Note_Text(held).c_str(),
                 Material_Note_Text(taken).c_str());
      refused = 1;
    } else {
      run.Correct(part.kind, held, taken, "das Material der Position gilt für alle Bauteile"_cp);
      run.Show_Correction(part.kind);
    }
  }
  Derive_Part_Materials(&p);
  return refused;
}

// A rail floating on the top flange of a crane-runway girder is held by
// clamps with bolts, which neither edition verifies (the fatigue edition
// takes the holes of the clamp bolts for the flange's net section): the
// list says so once, with the notes of the input.
void Note_Unverified_Clamps(const Check_Run& run) {
  const Position_Record& p = *run.p;
  if (!p.crane_girder || !(p.fatigue || p.load_introduction) || p.load_flange != LOAD_ON_TOP_FLANGE ||
      p.crane_rail.connection != RAIL_FLOATING)
    return;
  Write_Purple_Note_Line(run.list, "Klemmen und Klemmschrauben der schwimmenden Schiene werden hier nicht "
                                   "nachgewiesen, sie sind gesondert nachzuweisen");
}

// A combination that holds a force component the edition's verification
// does not take (above 0.001 in magnitude; Load_Components_Left_Out) is
// named with the components left out, the combinations that leave out the
// same ones in one line, so that no force entered vanishes from the list
// without a word.  In plate buckling each such component fails the run (no
// force entered is left out of a passing verdict): the line is red and its
// text the reason beside the failed verdict, with a list or without one,
// so that the pages say it too; the combinations fail as well (their
// failed_check, Verify_Plate_Buckling_Lk).  The stress combinations of a
// plate given by its stresses take the place of the forces: nothing to
// name there.
void Note_Components_Left_Out(const Check_Run& run) {
  const Position_Record& p = *run.p;
  const bool failure = p.plate_buckling != 0;
  if ((!run.list && !failure) || Uses_Stress_Combinations(&p)) return;
  const unsigned taken = Load_Components_Taken(&p);
  const struct {
    const char* name;
    const Load_Combination* combinations;
    int count;
  } lists[] = {{p.load_introduction ? "Lk GZG" : "Lk", p.first_list, p.first_count},
               {"Lk GZT", p.load_introduction ? p.second_list : nullptr, p.second_count}};
  for (const auto& list : lists) {
    std::map<unsigned, std::vector<int>> left_out;  // the components left out: the combinations (from 1)
    for (int i = 0; list.combinations && i < list.count; ++i)
      if (const unsigned left = Load_Components_Left_Out(&p, &list.combinations[i])) left_out[left].push_back(i + 1);
    for (const auto& [components, numbers] : left_out)
      Write_Components_Left_Out(run.list, list.name, components, numbers, taken, failure);
  }
}

// Step 3: the reduced stress method under biaxial loading takes no shear
// lag (its effective flange widths belong to bending about one axis): a
// shear-lag length set with it is refused with both options named, never
// dropped.  1 then.
int Refuse_Biaxial_Shear_Lag(Check_Run& run) {
  const Position_Record& p = *run.p;
  const Buckling_Block& b = p.buckling;
  if (!p.biaxial || b.method != BUCKLING_METHOD_REDUCED_STRESS || Uses_Stress_Combinations(&p) || !b.shear_lag ||
      b.shear_lag_length <= GEOMETRY_TOLERANCE)
    return 0;
  const double L_e = b.shear_lag_length * MM_TO_CM;
  run.Report(BIAXIAL_SHEAR_LAG, Line_Form::ALARM, L_e, L_e);
  return 1;
}

// Steps 2 to 6 of Check_Position_Input; the caller writes the notes.
int Check_And_Normalise(Check_Run& run) {
  Position_Record* position = run.p;
  Position_Record& p = *position;
  std::FILE* list = run.list;
  const int depth = run.depth;
  Rib_Defaults_Guard rib_defaults(position);
  Set_Web_Width_Mode(1);
  const bool i_family = Is_Profile_Family(FAMILY_I_LIKE, p.girder.kind) != 0;

  // 2. One material, no magnitude beyond the bounds of any girder, no
  // upward wheel load.  The rail's derived values follow its input before
  // anything is refused: a refused rail shows and prints none of the rail
  // it replaced; nor do the notch points keep the references of another
  // input's generation.
  if (p.fatigue) Forget_Notch_Point_Generation(&p.fatigue_block);
  const int part_grade_refused = Take_Position_Material(run);
  const int rail_refused = p.crane_girder && (p.fatigue || p.load_introduction) ? Update_Rail_Of_Run(run) : 0;
  if (Check_Input_Magnitudes(run) || Check_Wheel_Load_Signs(run) || Check_Damage_Factors(run) || part_grade_refused ||
      Refuse_Missing_Flange_Widths(run) || rail_refused)
    return 1;

  // 3. Edition presets, and the rail of a crane-runway girder.
  if (p.plate_buckling) {
    p.crane_girder = 0;
    p.F_GZT = p.H_GZT = p.H_GZG = 0.0;
    if (Refuse_Biaxial_Shear_Lag(run)) return 1;
  } else if (p.fatigue) {
    if (!i_family) {
      run.Report(E1, Line_Form::ALARM);
      return 1;
    }
    if (p.print_settings.detail_level == DETAIL_TABLE) p.print_settings.detail_level = DETAIL_GOVERNING;
    p.F_GZT = p.H_GZT = p.H_GZG = 0.0;
    if (p.crane_girder) {
      if (Check_Crane_Rail(run)) return 1;
    } else {
      const std::string reason = "Ermüdungsnachweis eines Biegeträgers"_cp;
      run.Correct(Input_Correction_Kind::load_flange, p.load_flange, LOAD_ON_TOP_FLANGE, reason);
      // The transverse stiffeners' throats stay as entered, as on a
      // crane-runway girder: the one at the flanges gives their flange
      // points' attachment length and category, the one at the web is kept.
    }
  } else if (p.load_introduction) {
    if (!i_family) {
      run.Report(E1, Line_Form::ALARM);
      return 1;
    }
    if (p.crane_girder) {
      if (Check_Crane_Rail(run)) return 1;
    } else if (p.load_intro.load_kind == LOAD_BY_SUPPORT) {
      run.Correct(Input_Correction_Kind::load_flange, p.load_flange, LOAD_ON_BOTTOM_FLANGE,
                  "ein Auflager trägt den Untergurt"_cp);
    }
    // A crossing girder, a welded-on plate or another load stays on the
    // flange entered: on the bottom flange the run verifies the girder
    // turned over, with the bearing length of the load carrier there.
  }

  // 4. Girder and stiffener sections; 5. longitudinal stiffeners, the wheel's lever arm.
  if (Normalise_Sections(run)) return 1;
  Check_Longitudinal_Stiffeners(run);
  Check_Bottom_Flange_Wheel(run);
  if (run.error) return 1;

  // 5. Edition checks.
  if (p.fatigue) {
    if (p.transverse_stiffeners) Check_Transverse_Stiffener(run);
    if (p.fatigue_block.gamma_Mf_standard)
      p.fatigue_block.gamma_Mf =
          Get_Fatigue_Safety_Factor(p.fatigue_block.design_concept, p.fatigue_block.consequence_class);
    Check_Flange_Welds(run);
    if (Generate_Notch_Points(position)) run.error = 1;
    Check_Notch_Categories(run);
    Refuse_Missing_Stiffener_Web_Welds(run);
  } else if (p.load_introduction) {
    rib_defaults.Apply();
    Check_Flange_Welds(run);
    Check_Weld_Correlation_Factor(run);
    if (p.transverse_stiffeners && p.load_intro.ribs) Check_Transverse_Stiffener(run);
    // The ribs' sections as the run takes them, of the values entered,
    // where the rib and its cut-out passed the transverse checks (a cut-out
    // beyond the rib's width is refused there).
    if (!run.error) {
      rib_defaults.Restore();
      Check_Ribs(run);
      rib_defaults.Apply();
    }
    // A support load (or another one on the bottom flange) in the span is
    // verified at an intermediate support: a correction where the patch
    // loading uses the place.
    const int location = p.load_intro.location;
    Normalize_Load_Introduction(position);
    const int verified_at = std::exchange(p.load_intro.location, location);
    if (p.load_intro.transverse_load)
      run.Correct(Input_Correction_Kind::load_location, p.load_intro.location, verified_at,
                  "eine Last am Untergurt wird am Auflager eingeleitet");
    else
      p.load_intro.location = verified_at;
  }
  if (!p.plate_buckling && (p.fatigue || p.load_introduction) && p.crane_girder &&
      p.load_flange == LOAD_ON_TOP_FLANGE && std::fabs(p.e_y) > GEOMETRY_TOLERANCE &&
      !(p.transverse_stiffeners && p.a > GEOMETRY_TOLERANCE)) {
    // With the stiffeners on their spacing is missing; without them the
    // eccentricity asks for them.
    if (p.transverse_stiffeners) {
      run.Report_Field(E10, Line_Form::FAILURE, {"", "a", &p.a});
    } else {
      const Named_Field e_y{"", "e╬\\y╬r"_cp, &p.e_y};
      run.Report_Field(E10_ECCENTRIC, Line_Form::FAILURE, e_y);
    }
    return 1;
  }
  if (run.error) return 1;

  // 6. Partial factors, section values and load-introduction lengths.
  if (Check_Partial_Factors(run)) return 1;
  run.Write_Correction_Notes();
  Note_Unverified_Clamps(run);
  Note_Components_Left_Out(run);
  int result = 0;
  if ((p.fatigue || p.load_introduction) && Is_Profile_Family(FAMILY_I_LIKE, p.girder.kind)) {
    Cross_Section copy;
    Copy_Cross_Section(&p.girder, &copy);
    Check_Cross_Section(&copy, nullptr, 0, nullptr);
    if (Compute_Girder_Section_Values(position, &copy, list, depth, p.print_settings.extra_information))
      result = 1;
    if (Shows_Info(run)) Add_Paragraph_Space(0.3);
    if (p.load_introduction) rib_defaults.Restore();
  }
  if (p.crane_girder && (p.load_introduction || (p.fatigue && p.load_flange == LOAD_ON_TOP_FLANGE))) {
    if (Crane_Runway_Bearing_Length(run)) return 1;
  } else if (p.load_introduction) {
    Bending_Girder_Bearing_Length(run);
  } else if ((p.plate_buckling || p.fatigue) && p.load_flange == LOAD_ON_TOP_FLANGE && p.F_GZG > LOAD_TOLERANCE &&
             Shows_Info(run)) {
    Write_Effective_Length(list, depth, true, p.s_s, p.girder.t_fo);
  }
  return result;
}

}  // namespace

int Check_Position_Input(Position_Record* position, std::FILE* list, int depth, int show_boxes) {
  if (!position) return 1;
  Check_Run run{position, list, depth, show_boxes};
  run.Start();
  const int result = Check_And_Normalise(run);
  run.Write_Correction_Notes();
  // Every correction in force has its box (one box per correction, however
  // often its step says it).
  for (const Input_Correction& c : position->input_corrections)
    if (c.kind != Input_Correction_Kind::none) run.Show_Correction(c.kind);
  run.Show_Boxes();
  return result;
}

void Show_Part_Grade_Boxes(Position_Record* position) {
  if (!position || Program.batch_mode) return;
  Check_Run run{position, nullptr, 0, 1};
  run.Start();
  Take_Position_Material(run);
  // The corrections in force stay those of the last whole check.
  run.Restore_Earlier();
  run.Show_Boxes(false);
}

bool Bottom_Flange_Wheel_Distance_Given(double distance) { return !(distance < GEOMETRY_TOLERANCE); }

void Register_Position_Input_Check() { Set_Position_Input_Check(Check_Position_Input); }
