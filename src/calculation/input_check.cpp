#include "calculation/input_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "calculation/input_check_steps.h"
#include "calculation/input_findings.h"
#include "cross_sections/cross_section_check.h"
#include "cross_sections/web_geometry.h"
#include "crane_runway/fatigue_verification.h"
#include "crane_runway/load_introduction.h"
#include "crane_runway/wheel_load_effects.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "position/buckling_block.h"
#include "position/fatigue_block.h"
#include "position/load_combinations.h"
#include "position/load_introduction_block.h"
#include "position/part_materials.h"
#include "position/position_init.h"
#include "position/position_input_check.h"
#include "shell/program_values.h"

using namespace input_findings;

// The step order of the check (Check_And_Normalise) and the steps of the
// position as a whole; the steps of each subject stand in their own file
// (input_check_steps.h).
namespace input_check_steps {
namespace {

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
  const double t_f = top ? g.t_fo : g.t_fu;
  const Web_Root_Load_Length end = Get_Web_Root_Load_Length(p, p.s_s, t_f, 0.0);
  Write_Effective_Length(shown, depth, false, p.s_s, t_f, &end);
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

// The name of the first list in the list's lines.
const char* First_List_Name(const Position_Record& p) { return p.load_introduction ? "Lk GZG" : "Lk"; }

// The combinations of a list that hold force components the position's
// verification leaves out (Load_Components_Left_Out), grouped by the
// components left out, the groups in the order of their bits.
std::vector<Components_Left_Out_Group> Components_Left_Out_Groups(const Position_Record& p,
                                                                  const Load_Combination* combinations, int count) {
  std::map<unsigned, std::vector<int>> left_out;  // the components left out: the combinations (from 1)
  for (int i = 0; combinations && i < count; ++i)
    if (const unsigned left = Load_Components_Left_Out(&p, &combinations[i])) left_out[left].push_back(i + 1);
  std::vector<Components_Left_Out_Group> groups;
  for (auto& [components, numbers] : left_out) groups.push_back({components, std::move(numbers)});
  return groups;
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
  } lists[] = {{First_List_Name(p), p.first_list, p.first_count},
               {"Lk GZT", p.load_introduction ? p.second_list : nullptr, p.second_count}};
  for (const auto& list : lists)
    for (const Components_Left_Out_Group& group : Components_Left_Out_Groups(p, list.combinations, list.count))
      Write_Components_Left_Out(run.list, list.name, list.combinations, group.components, group.numbers, taken,
                                failure);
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
    Refuse_Missing_Stiffener_Welds(run);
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
             !Buckling_Transverse_Load_Left_Out(&p) && Shows_Info(run)) {
    Write_Effective_Length(list, depth, true, p.s_s, p.girder.t_fo);
  }
  return result;
}

}  // namespace
}  // namespace input_check_steps

using input_check_steps::Check_And_Normalise;
using input_check_steps::GEOMETRY_TOLERANCE;
using input_check_steps::Take_Position_Material;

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

std::string Loads_Tab_Failure_Reason(const Position_Record& p, int first_number) {
  if (p.failure_reason.empty() || !p.plate_buckling || Uses_Stress_Combinations(&p)) return p.failure_reason;
  std::vector<Components_Left_Out_Group> groups =
      input_check_steps::Components_Left_Out_Groups(p, p.first_list, p.first_count);
  if (groups.empty()) return p.failure_reason;
  const char* list_name = input_check_steps::First_List_Name(p);
  const unsigned taken = Load_Components_Taken(&p);
  bool reason_named = false;
  for (const Components_Left_Out_Group& group : groups)
    for (const std::string& text :
         Components_Left_Out_Texts(list_name, p.first_list, group.components, group.numbers, taken))
      reason_named = reason_named || text == p.failure_reason;
  std::stable_partition(groups.begin(), groups.end(), [first_number](const Components_Left_Out_Group& group) {
    return std::find(group.numbers.begin(), group.numbers.end(), first_number) != group.numbers.end();
  });
  const std::string summary = Components_Left_Out_Summary(list_name, p.first_list, groups, taken);
  return reason_named ? summary : p.failure_reason + "; " + summary;
}

void Register_Position_Input_Check() { Set_Position_Input_Check(Check_Position_Input); }
