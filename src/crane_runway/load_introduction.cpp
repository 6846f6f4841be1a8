#include "crane_runway/load_introduction.h"

#include <algorithm>
#include <cmath>

#include "crane_runway/combination_runs.h"
#include "crane_runway/flange_welds.h"
#include "crane_runway/load_intro_list.h"
#include "crane_runway/load_intro_units.h"
#include "crane_runway/load_intro_work.h"
#include "crane_runway/top_flange_checks.h"
#include "crane_runway/wheel_pair.h"
#include "crane_runway/point_stresses.h"
#include "cross_sections/cross_section_check.h"
#include "cross_sections/section_class.h"
#include "cross_sections/web_geometry.h"
#include "cross_sections/weld_throat_text.h"
#include "materials/material_record.h"
#include "materials/plate_record.h"
#include "materials/safety_factors.h"
#include "output/list_text_writer.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "output/verdict_reasons.h"
#include "plate_buckling/shear_buckling.h"
#include "plate_buckling/stiffener_group_geometry.h"
#include "plate_buckling/transverse_load_resistance.h"
#include "platform/cp850_text.h"
#include "position/buckling_block.h"

using namespace load_intro;

namespace {

constexpr const char* P = List_Line_Prefix;
constexpr const char* DOT = Multiplication_Dot;

// EN 1993-1-5 7.2(1): eta_2 + 0.8 eta_1 <= 1.4.
constexpr double INTERACTION_BENDING_SHARE = 0.8;
constexpr double INTERACTION_LIMIT = 1.4;
// A web panel without transverse stiffeners is taken as a = 100 h_w long.
constexpr double UNSTIFFENED_PANEL_LENGTH = 100.0;

constexpr const char* STRENGTH_FAILURE = "zulässige Spannung nicht berechnenbar"_cp;
constexpr const char* NOTHING_COMPUTED = "(keine Ausnutzung ermittelt)";

// A bending girder loaded on its bottom flange turned over for the run and
// back on every way out.  The second flip restores the combinations and
// the switch exactly; the girder and the stiffener layouts are put back
// from copies, since h - (h - d_st,0 - x) - x need not give d_st,0 to the
// last bit.
class Turned_Girder {
 public:
  explicit Turned_Girder(Position_Record& p) : p_(p) {
    if (p.crane_girder || p.load_flange != 1) return;
    girder_ = p.girder;
    std::copy(std::begin(p.layouts), std::end(p.layouts), std::begin(layouts_));
    Flip_Girder_Section(&p);
    turned_ = true;
  }
  ~Turned_Girder() {
    if (!turned_) return;
    Flip_Girder_Section(&p_);
    p_.girder = girder_;
    std::copy(std::begin(layouts_), std::end(layouts_), std::begin(p_.layouts));
  }
  Turned_Girder(const Turned_Girder&) = delete;
  Turned_Girder& operator=(const Turned_Girder&) = delete;

  // Whether the girder is turned: its top flange is the bottom flange
  // entered.
  bool Turned() const { return turned_; }

 private:
  Position_Record& p_;
  bool turned_ = false;
  Cross_Section girder_;
  Stiffener_Layout layouts_[3];
};

// The longitudinal stiffeners of the web as the patch-loading resistance
// takes them (EN 1993-1-5 6.4(2), (3)): the group with its positions from
// the inner face of the loaded flange, and the depths b_1 of the loaded
// sub-panel and b_2 of the next one.  Returns the number of stiffeners.
int Set_Web_Sub_Panels(const Position_Record& p, Buckling_Stiffener_Group* group, double* b_1, double* b_2) {
  *b_1 = *b_2 = 0.0;
  const Stiffener_Layout& layout = p.layouts[LAYOUT_WEB];
  if (!p.longitudinal_stiffeners || layout.count < 1) return 0;
  const Cross_Section& g = p.girder;
  const int n = std::min(layout.count, BUCKLING_STIFFENER_CAPACITY);
  group->count = n;
  Copy_Cross_Section(&layout.section, &group->stiffener);
  Check_Cross_Section(&group->stiffener, nullptr, 0, "");
  group->side = layout.side;
  group->positions[0] = layout.d_st0 - g.t_fo;
  for (int i = 1; i < n; ++i) group->positions[i] = layout.d_st;
  for (int i = 0; i <= n; ++i) group->sub_panel_numbers[i] = i + 1;
  // The width the stiffener takes on the web: its outer width, face to
  // face, so that b_1 and b_2 are the clear depths (6.4(3)).
  const double w = Get_Web_Outer_Width(&group->stiffener, g.t_w);
  double widths[BUCKLING_SUB_PANEL_CAPACITY] = {};
  Calc_Sub_Panel_Widths(group, w, g.h - g.t_fo - g.t_fu, widths);
  *b_1 = widths[0];
  *b_2 = widths[1];
  return n;
}

// The line before the first chapter of a girder turned over for the run,
// so that its chapters can be followed against the input: the flanges
// exchanged, M_y and V_z with their signs reversed, and the load taken as
// pressing on the bottom flange from below (a support, a load carrier the
// girder rests on or a plate it bears on).  A load hanging from the bottom
// flange would pull the web root into tension, which this model does not
// verify: the line says so.  Nothing without a list.
void Write_Turned_Girder_Line(std::FILE* list) {
  if (!list) return;
  Write_List_Text(list,
                  "%sLast am Untergurt: der Träger wird umgedreht nachgewiesen (Ober- und Untergurt vertauscht, "
                  "M╬\\y,Ed╬r und V╬\\z,Ed╬r mit umgekehrtem Vorzeichen); die Last drückt von unten auf den "
                  "Untergurt, eine am Untergurt hängende Last (Zug am Steganschnitt) wird hier nicht nachgewiesen\n"_cp,
                  P);
}

class Load_Introduction_Run {
 public:
  Load_Introduction_Run(Position_Record& p, std::FILE* list, int depth)
      : p_(p), b_(p.load_intro), list_(list), depth_(depth), printing_(list && depth >= 1) {}

  int Run() {
    const int notes_before = Verdict_Reason_Notes();
    b_.max_U_serviceability = b_.max_U_ultimate = 0.0;
    Clear_Load_Introduction_Result(&p_);
    {
      const Turned_Girder turned(p_);
      if (turned.Turned()) Write_Turned_Girder_Line(list_);
      if (Check_Load_Intro_Shear_Buckling(&p_, list_, depth_) != 0) error_ = 1;
      const bool refused = p_.load_flange == 0 && Refuse_Overlapping_Wheels();
      if (refused) {
        // Nothing is verified for one wheel where two act together.
      } else if (p_.load_flange == 0) {
        Write_Load_Length_Title();
        Write_Plate_Weld_Note();
        if (Verify_Top_Flange_Load_Introduction(&p_, list_, depth_, turned.Turned()) != 0) error_ = 1;
        if (Top_Flange_Checks_Have_Load(&p_)) computed_ = true;
      } else if (p_.load_flange == 1 && p_.crane_girder) {
        Bottom_Flange();
      }
      Merge();
      if (!refused) Transverse_Load();
      Write_Ultimate_Maximum();
    }
    // A run that reported an error (a check wanted without its load, a web
    // that may buckle in shear, a section class that rules out the elastic
    // check, failed ribs, ...) has no maximum that may read "ok" where its
    // utilisation is shown, nor a limit state whose checks computed none;
    // the reason is the first failed check's, where one gave it.
    if (error_) {
      const char* reason = Utilisation_Failed(b_.max_U) && b_.governing.failure ? b_.governing.failure
                                                                                : FAILED_CHECKS_TEXT;
      Enter_Load_Intro_Utilisation(&b_, Load_Intro_Check::none, UTILISATION_FAILED, 0, reason);
      // A failure that named no reason of its own is named by its check.
      if (Verdict_Reason_Notes() == notes_before) {
        const std::string check = Load_Intro_Check_Name(b_.governing);
        Note_Verdict_Reason(check.empty() ? std::string(reason) : check + ": " + reason);
      }
    }
    Raise_Utilisation_Maximum(p_.max_U, b_.max_U);
    if (!computed_ && !error_) {
      Write_Calculation_Error_Line(list_, NOTHING_COMPUTED);
      return 1;
    }
    return error_;
  }

 private:
  bool Crane() const { return p_.crane_girder != 0; }
  void Space() const {
    if (printing_) Add_Paragraph_Space(LOAD_INTRO_SPACE_CM);
  }

  // A check wanted whose load is missing is not carried out: its chapter
  // says so and the run fails.
  void Not_Carried_Out(Load_Intro_Check check) {
    Write_Check_Without_Load(list_, check);
    error_ = 1;
  }

  // Two wheels on the top flange whose spreads at the web root overlap
  // (Get_Top_Flange_Wheel_Pair): the checks of one wheel would leave out
  // what the other adds in the web, the flange welds and the rail
  // fastening.  The distance is refused by name, nothing is verified and
  // the run fails.  false where the wheels stand apart or there is one.
  bool Refuse_Overlapping_Wheels() {
    const Top_Flange_Wheel_Pair w = Get_Top_Flange_Wheel_Pair(p_);
    if (!w.overlap) return false;
    const Relation_Texts distance = Format_Against_Limit(w.a_R, List_Relation::less, w.s_w, 1, 1);
    const std::string reason = Formatted_List_Text(
        "Abstand der Radachsen a╬\\R╬r = %s mm < s╬\\w╬r = %s mm (Lasteinleitungslänge eines Rads am "
        "Steganschnitt): die Lastausbreitungen der beiden Räder überschneiden sich, ihre Überlagerung in Steg, "
        "Halsnähten und Schienenbefestigung wird nicht nachgewiesen"_cp,
        distance.value.c_str(), distance.limit.c_str());
    Write_Check_Not_Carried_Out(list_, "Zwei Räder am Obergurt"_cp, reason.c_str());
    error_ = 1;
    return true;
  }

  // The title of the load lengths that the checks on the top flange begin
  // with.
  void Write_Load_Length_Title() const {
    if (!printing_) return;
    if (depth_ >= 2) {
      Add_Paragraph_Space(LOAD_INTRO_SPACE_CM);
      Write_List_Text(list_, "%s%s\n", "╬_"_cp, "Länge der starren Lasteinleitung"_cp);
    } else {
      Write_List_Text(list_, "%s%s\n", "Länge der starren Lasteinleitung"_cp, ":");
    }
  }

  // A welded-on plate's fillet welds give the load's length (s_s = t_p +
  // 2√2·a_w) and carry it into the flange; they are not verified here, as
  // the note says at every print depth.
  void Write_Plate_Weld_Note() const {
    if (!list_ || Crane() || b_.load_kind != LOAD_BY_WELDED_PLATE) return;
    const std::string note = "Die Schweißnähte des aufgeschweißten Blechs (a╬\\w╬r = "_cp +
                             Format_Weld_Throat(b_.plate_weld) +
                             " mm) werden hier nicht nachgewiesen, sie sind gesondert nachzuweisen"_cp;
    Write_Purple_Note_Line(list_, note.c_str());
  }

  // "Maximale Ausnutzung: max U_GZT" of every ultimate check of the run,
  // after the last of them, with the governing check.
  void Write_Ultimate_Maximum() const {
    if (!list_ || !(printing_ || p_.print_settings.detail_level >= DETAIL_TABLE)) return;
    // Told by whether a check entered its U, not by U: a computed U below
    // the list's precision has its line.
    const double U = b_.max_U_ultimate_checks;
    if (Utilisation_Nothing_Computed(U) && b_.governing_ultimate.check == Load_Intro_Check::none) return;
    const char* failure = b_.governing_ultimate.failure;
    Write_Limit_State_Maximum(list_, "GZT", U, Load_Intro_Check_Name(b_.governing_ultimate).c_str(),
                              failure ? failure : "");
  }

  // --- The wheel on the bottom flange of a crane-runway girder ----------

  // f_y/gamma, or 0 when it cannot be formed (a factor of 0.001 or less
  // would make it infinite or absurd).
  static double Design_Strength(double f_y, double gamma, bool shear) {
    if (!std::isfinite(gamma) || gamma <= COUNTS) return 0.0;
    const double R = shear ? Calc_Design_Shear_Strength(f_y, gamma) : Calc_Design_Strength(f_y, gamma);
    return std::isfinite(R) && R >= COUNTS ? R : 0.0;
  }

  // The failure of a design strength: the line, the check's U -1 and the
  // error.
  void Strength_Failure(Load_Intro_Check check) {
    Enter_Load_Intro_Utilisation(&b_, check, UTILISATION_FAILED);
    Write_Failure_Line(list_, STRENGTH_FAILURE);
    Space();
    error_ = 1;
  }

  // The moments referred to the stiffened section, when they are.
  void Write_Moment_Shift() const {
    Write_Check_Section_Moment_Shift(list_, &p_, &section_, y_s_unstiffened_, z_s_unstiffened_);
  }

  // The pass depth of the combination runs: the caller's below detail
  // level 3, the silent pass's 1 from there on.
  int Pass_Depth() const { return p_.print_settings.detail_level >= DETAIL_TABLE ? 1 : depth_; }

  // The run state of the bottom flange's checks over the combinations.
  Combination_Run_Input Run_Input(int limit_state) {
    Combination_Run_Input in =
        Check_Run_Input(list_, depth_, limit_state, &w_, &section_, y_s_unstiffened_, z_s_unstiffened_, &error_);
    in.t_T = section_.t_fu;
    in.bottom_flange = 1;
    return in;
  }

  // One run over the combinations of a limit state; the maximum of the
  // serviceability run closes it (the ultimate one is part of the maximum of
  // every ultimate check, Write_Ultimate_Maximum).
  void Run_Combinations(int limit_state, const Stress_Point_Request& point) {
    Combination_Run_Input in = Run_Input(limit_state);
    in.check_point = point;
    const double U_m = Run_Load_Combination_Checks(&p_, &in);
    const int count = limit_state == ULTIMATE_COMBINATIONS ? p_.second_count : p_.first_count;
    if (count > 0) computed_ = true;
    const bool printing_pass = printing_ || p_.print_settings.detail_level >= DETAIL_TABLE;
    const bool verified = in.governing > 0 || !Utilisation_Nothing_Computed(U_m);
    if (limit_state == SERVICEABILITY_COMBINATIONS && printing_pass && verified)
      Write_Limit_State_Maximum(
          list_, "GZG", U_m,
          Utilisation_Failed(U_m) ? Load_Intro_Check_Name({Load_Intro_Check::bottom_flange_bending, 0}).c_str() : "");
  }

  // EN 1993-6 6.7: the load-bearing capacity of the flange under the wheel
  // in every ultimate combination.  false when the design strength cannot
  // be formed: the bottom-flange checks end.
  bool Flange_Capacity() {
    Write_Load_Intro_Heading(list_, "Unterflanschtragfähigkeit (GZT)"_cp);
    Space();
    w_.F_z_Ed = p_.F_GZT;
    w_.check_mode = LOCAL_CHECK_FLANGE_CAPACITY;
    w_.sigma_Rd = Design_Strength(section_.material.f_y, p_.safety_factors.gamma_M0, false);
    if (w_.sigma_Rd < COUNTS) {
      Strength_Failure(Load_Intro_Check::bottom_flange_capacity);
      return false;
    }
    if (printing_)
      Write_List_Text(list_, "%szulässige Spannung: σ╬\\Rd╬r = f╬\\y╬r/γ╬\\M0╬r = %.1lf N/mm²\n"_cp, P, w_.sigma_Rd);
    if (list_ && depth_ > 1) Write_Moment_Shift();
    Stress_Point_Request middle;
    Init_Stress_Point(&middle);
    middle.part = 0;
    middle.location = STRESS_POINT_BOTTOM_FLANGE;
    middle.z = section_.h - section_.t_fu / 2.0;
    Run_Combinations(ULTIMATE_COMBINATIONS, middle);
    return true;
  }

  // EN 1993-6 7.5(2) with 5.8: the stresses at the three check points of
  // the flange in every serviceability combination.
  void Flange_Points() {
    Write_Load_Intro_Heading(list_, "Unterflanschbiegung (GZG)");
    w_.F_z_Ed = p_.F_GZG;
    w_.check_mode = LOCAL_CHECK_FLANGE_POINTS;
    const double gamma = p_.safety_factors.gamma_M_ser;
    w_.sigma_Rd = Design_Strength(section_.material.f_y, gamma, false);
    w_.tau_Rd = Design_Strength(section_.material.f_y, gamma, true);
    std::copy(p_.local_stresses, p_.local_stresses + FLANGE_CHECK_POINTS, w_.sigma_ux_Ed);
    std::copy(p_.local_stresses + FLANGE_CHECK_POINTS, p_.local_stresses + 2 * FLANGE_CHECK_POINTS, w_.sigma_uy_Ed);
    const int D = Pass_Depth();
    if (w_.sigma_Rd < COUNTS || w_.tau_Rd < COUNTS) {
      Strength_Failure(Load_Intro_Check::bottom_flange_bending);
      return;
    }
    if (list_ && D >= 1) {
      Add_Paragraph_Space(LOAD_INTRO_SPACE_CM);
      Write_List_Text(list_, "%szulässige Spannung: σ╬\\Rd╬r = f╬\\y╬r/γ╬\\M,ser╬r = %.1lf N/mm²,  "_cp, P,
                      w_.sigma_Rd);
      Write_List_Text(list_, "τ╬\\Rd╬r = f╬\\y╬r/(3╬/1/2╬r%sγ╬\\M,ser╬r) = %.1lf N/mm²\n"_cp, DOT, w_.tau_Rd);
      if (D > 1) Write_Moment_Shift();
    }
    Stress_Point_Request unused;
    Init_Stress_Point(&unused);
    Run_Combinations(SERVICEABILITY_COMBINATIONS, unused);
  }

  void Bottom_Flange() {
    Prepare_Check_Section(&p_, &section_, &y_s_unstiffened_, &z_s_unstiffened_, depth_);
    // The patch-loading switch, kept for a wheel on the top flange, asks for
    // nothing here (Patch_Loading_Asked_For): one plain line says why.
    if (printing_ && b_.transverse_load)
      Write_List_Text(list_, "%sQuerlastbeulen (GZT): nur für eine Last am Obergurt nachzuweisen\n"_cp, P);
    Space();
    Init_Load_Introduction_Work(&w_);
    w_.crane_girder = p_.crane_girder;
    Copy_Cross_Section(&section_, &w_.section);
    w_.n = p_.n_y;
    w_.on_bottom_flange = p_.load_flange;
    w_.l_eff = p_.s_s;
    if (b_.ultimate) {
      if (!(p_.F_GZT > COUNTS)) {
        Not_Carried_Out(Load_Intro_Check::bottom_flange_capacity);
      } else {
        if (!Flange_Capacity()) return;
        // The flange's welds to the web carry the wheel (EN 1993-6 6.7).
        Combination_Run_Input in = Run_Input(ULTIMATE_COMBINATIONS);
        if (Verify_Bottom_Flange_Welds(&p_, &in) != 0) error_ = 1;
      }
    }
    if (b_.serviceability) {
      if (!(p_.F_GZG > COUNTS))
        Not_Carried_Out(Load_Intro_Check::bottom_flange_bending);
      else
        Flange_Points();
    }
  }

  // Every combination's U raised by its own limit state's utilisation, and
  // the block's maxima: the combinations' own (max U serviceability, max U
  // ultimate) and those of every check, each combination entered as the
  // check of its limit state.
  void Merge() {
    const bool top = p_.load_flange == 0;
    const Load_Intro_Check serviceability = !top    ? Load_Intro_Check::bottom_flange_bending
                                            : Crane() ? Load_Intro_Check::elastic_behaviour
                                                      : Load_Intro_Check::flange_bending;
    const Load_Intro_Check ultimate = top ? Load_Intro_Check::web_crushing : Load_Intro_Check::bottom_flange_capacity;
    const auto merge = [this](Buckling_Lk_Result* results, int count, double Buckling_Lk_Result::*field,
                              double& maximum, Load_Intro_Check check) {
      for (int i = 0; results && i < count; ++i) {
        const double U = results[i].*field;
        Raise_Utilisation_Maximum(results[i].U, U);
        Raise_Utilisation_Maximum(maximum, U);
        Enter_Load_Intro_Utilisation(&b_, check, U, i + 1);
      }
    };
    merge(p_.first_results, p_.first_count, &Buckling_Lk_Result::U_ser, b_.max_U_serviceability, serviceability);
    merge(p_.second_results, p_.second_count, &Buckling_Lk_Result::U_uls, b_.max_U_ultimate, ultimate);
  }

  // --- Patch loading of the web, EN 1993-1-5 section 6 and 7.2 ----------

  // The bearing length of the pair of wheels a_R apart in the patch
  // loading (EN 1993-1-5 6.1): two wheels whose bearing lengths s_s
  // overlap act together over max(a_R, s_s), as in the plate buckling, with
  // a note; 0 for one wheel (Is_Transverse_Load_Pair) and for a bending
  // girder's single load.
  double Patch_Load_Pair_Length() const {
    if (!Crane() || !Is_Transverse_Load_Pair(p_.a_R)) return 0.0;
    const double length = Transverse_Load_Pair_Length(p_.a_R, p_.s_s);
    if (length > p_.a_R && list_) {
      // s_s longer than a_R, with the digits that show it (198.04 mm against
      // 198.0 mm); the pair acts on s_s, as written.
      const Relation_Texts t = Format_Against_Limit(p_.s_s, List_Relation::greater, p_.a_R, 1, 1);
      Write_Purple_Note_Line(list_, Formatted_List_Text("Querlastbeulen: Lasteinleitungslänge s╬\\s╬r = %s mm > "
                                                        "Abstand der Radachsen a╬\\R╬r = %s mm  →  Doppellast "
                                                        "auf max(a╬\\R╬r, s╬\\s╬r) = %s mm"_cp,
                                                        t.value.c_str(), t.limit.c_str(), t.value.c_str())
                                        .c_str());
    }
    return length;
  }

  bool Ribs_Carry_The_Load() const { return p_.transverse_stiffeners && b_.ribs && b_.ribs_full_height; }

  // The patch loading where the position asks for it: not under a wheel on
  // the bottom flange of a crane-runway girder, whose switch does not count.
  void Transverse_Load() {
    if (!Patch_Loading_Asked_For(p_)) return;
    if (Ribs_Carry_The_Load()) {
      // The ribs take the load into the web over its whole height.
      if (printing_)
        Write_List_Text(list_, "%sQuerlastbeulen (GZT): die Rippen über die ganze Steghöhe leiten die Last in den "
                               "Steg ein, kein Nachweis erforderlich\n"_cp,
                        P);
      return;
    }
    if (!(p_.F_GZT > COUNTS)) {
      Not_Carried_Out(Load_Intro_Check::patch_loading);
      return;
    }
    const Cross_Section& g = p_.girder;
    if (list_) {
      const bool serviceability_loaded = b_.serviceability && p_.F_GZG > COUNTS;
      if (!b_.ultimate && !(Crane() && serviceability_loaded)) Add_Paragraph_Space(LOAD_INTRO_SPACE_CM);
      Write_Load_Intro_Heading(list_, "Querlastbeulen (GZT)");
      Space();
      if (depth_ > 1 && p_.transverse_stiffeners && b_.ribs && !b_.ribs_full_height)
        Write_List_Text(list_, "%sQuersteifen zum Lastabtrag nicht wirksam (nicht zwischenliegend)\n", P);
    }

    // The web's and the top flange's strengths, each by its own thickness.
    Plate_Record web;
    Init_Plate(&web);
    Copy_Material_For_Thickness(&g.material, &web.material, g.t_w);
    web.t = g.t_w;
    web.b = g.h - g.t_fo - g.t_fu;
    web.l = p_.transverse_stiffeners ? p_.a : 0.0;
    if (web.l < COUNTS) {
      web.l = UNSTIFFENED_PANEL_LENGTH * web.b;
      if (list_ && depth_ > 1 && b_.location != LOAD_AT_GIRDER_END)
        Write_List_Text(list_, "%sBeulfeldlänge nicht definiert, wird gesetzt zu a = 100%sh╬\\w╬r\n"_cp, P, DOT);
    }

    Transverse_Load_Input input;
    Clear_Transverse_Load_Input(&input);
    input.location = b_.location;
    input.web = &web;
    input.b_f = g.b_fo;
    input.t_f = g.t_fo;
    input.f_yf = Yield_Strength_For_Thickness(g.material, g.t_fo);
    input.s_s = p_.s_s;
    input.c = b_.end_distance;
    input.a_R = Patch_Load_Pair_Length();
    input.F_z_Ed = p_.F_GZT;
    input.gamma_M1 = p_.safety_factors.gamma_M1;
    Buckling_Stiffener_Group group;
    if (Set_Web_Sub_Panels(p_, &group, &input.b_1, &input.b_2) > 0) input.groups = &group;

    // A web without depth or thickness has no resistance; the resistance
    // says so and gives 0, which is no utilisation.
    const bool web_given = web.b > COUNTS && web.t > COUNTS;
    const double resistance_U = Calc_Transverse_Load_Resistance(&input, list_, depth_);
    const double eta_2 = web_given ? Stored_Utilisation(resistance_U) : UTILISATION_FAILED;
    computed_ = true;
    if (Utilisation_Failed(eta_2)) error_ = 1;
    b_.U_transverse_load = eta_2;
    Enter_Load_Intro_Utilisation(&b_, Load_Intro_Check::patch_loading, eta_2);

    // eta_1 is the combinations' maximum at the web root (EN 1993-1-5 7.2),
    // not the maximum of every check.
    const double eta = Verify_Patch_Load_Interaction(eta_2, b_.max_U_ultimate, list_, depth_);
    if (Utilisation_Computed(eta)) {
      b_.U_interaction = eta;
      Enter_Load_Intro_Utilisation(&b_, Load_Intro_Check::patch_load_interaction, eta);
    }
    if (list_ && p_.print_settings.detail_level != DETAIL_GOVERNING) Add_Paragraph_Space(LOAD_INTRO_SPACE_CM);
  }

  Position_Record& p_;
  Load_Introduction_Block& b_;
  std::FILE* list_;
  int depth_;
  bool printing_;
  Cross_Section section_;
  double y_s_unstiffened_ = 0.0, z_s_unstiffened_ = 0.0;
  Load_Introduction_Work w_;
  int error_ = 0;
  bool computed_ = false;  // some check determined a utilisation (or failed)
};

}  // namespace

int Run_Load_Introduction_Verification(Position_Record* position, std::FILE* list, int depth) {
  if (!position) return 1;
  Load_Introduction_Run run(*position, list, depth);
  return run.Run();
}

int Check_Load_Intro_Shear_Buckling(const Position_Record* position, std::FILE* list, int depth) {
  if (!position) return 1;
  const Position_Record& p = *position;
  // The girder's steel with the strength of its plates' thickness.
  Cross_Section g;
  Copy_Cross_Section(&p.girder, &g);
  Check_Cross_Section(&g, nullptr, 0, "");
  const double h_w = g.h - g.t_fo - g.t_fu;
  const bool transverse = p.transverse_stiffeners && p.a >= COUNTS;
  const bool longitudinal = p.longitudinal_stiffeners && p.layouts[LAYOUT_WEB].count > 0;
  // epsilon of the limit from the web's own strength (EN 1993-1-5 5.1(2)),
  // not from that of the girder's thickest plate, which the resistances use.
  const double f_y = Yield_Strength_For_Thickness(g.material, g.t_w), E = g.material.E;
  const bool stiffened = transverse || longitudinal;
  double k_tau = 0.0;
  if (stiffened) {
    // The panel between the transverse stiffeners, 100 h_w long without
    // them; the longitudinal stiffeners' share of k_tau is left out, which
    // is on the safe side.
    Plate_Record panel;
    Init_Plate(&panel);
    panel.t = g.t_w;
    panel.b = h_w;
    panel.l = transverse ? p.a : UNSTIFFENED_PANEL_LENGTH * h_w;
    k_tau = Calc_Shear_Buckling_K_Tau(&panel, nullptr, 0.0, 0.0, 0, 0, depth >= 2 ? list : nullptr, depth);
  }
  std::string reason;
  const auto limit = [&](std::FILE* to) {
    return stiffened ? Check_Stiffened_Web_Shear_Buckling_Limit(h_w, g.t_w, k_tau, f_y, E, to, depth, &reason)
                     : Check_Shear_Buckling_Limit(h_w, g.t_w, f_y, E, to, depth, &reason);
  };
  // A web within the limit is listed from depth 1 on, one beyond it always;
  // beyond it the web may buckle in shear, which the load introduction does
  // not verify: the run fails, named with the limit and its values.
  const int result = limit(nullptr);
  if (result) Note_Verdict_Reason(reason + "  →  Querschnitt beulgefährdet"_cp);
  if (list && (depth >= 1 || result)) limit(list);
  if (result && list) Write_List_Text(list, "%sQuerschnitt beulgefährdet %s\n"_cp, P, Get_Red_Alarm_Marker());
  return result;
}

int Get_Patch_Load_Sub_Panels(const Position_Record* position, double* b_1, double* b_2) {
  double first = 0.0, second = 0.0;
  Buckling_Stiffener_Group group;
  const int n = position ? Set_Web_Sub_Panels(*position, &group, &first, &second) : 0;
  if (b_1) *b_1 = first;
  if (b_2) *b_2 = second;
  return n;
}

double Verify_Patch_Load_Interaction(double eta_2, double eta_1, std::FILE* list, int depth) {
  if (!Utilisation_Computed(eta_2) || !Utilisation_Computed(eta_1)) return 0.0;
  const double sum = eta_2 + INTERACTION_BENDING_SHARE * eta_1;
  const double eta = Round_Utilisation(sum / INTERACTION_LIMIT);
  if (!list) return eta;
  const char* title = "Interaktion╬r (ohne Platten-/Schubbeulen)"_cp;
  if (depth < 1) {
    Write_List_Text(list, "%s%s:\n%s", P, title, P);
  } else {
    Add_Paragraph_Space(LOAD_INTRO_SPACE_CM);
    if (depth == 1)
      Write_List_Text(list, "%s%s:", P, title);
    else
      Write_List_Text(list, "%s╬_%s"_cp, P, title);
    Write_List_Text(list, "\n%sQuerbelastung und Vergleichsspannung  ", P);
  }
  Write_List_Text(list, "(η╬\\2╬r + 0.8%sη╬\\1╬r) / 1.4 = %.3lf  %s  1  %s\n"_cp, DOT, eta,
                  Utilisation_Relation_Sign(eta), Get_Utilisation_Marker(eta));
  if (depth >= 1)
    Write_List_Text(list, "%s  mit  η╬\\2╬r = F╬\\z,Ed╬r/F╬\\z,Rd╬r = %.3lf,  η╬\\1╬r = max U╬\\σ╬r = %.3lf\n"_cp, P,
                    eta_2, eta_1);
  return eta;
}
