#include "crane_runway/top_flange_checks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "crane_runway/combination_runs.h"
#include "crane_runway/flange_welds.h"
#include "crane_runway/load_intro_list.h"
#include "crane_runway/load_intro_units.h"
#include "crane_runway/load_intro_work.h"
#include "crane_runway/local_stresses.h"
#include "crane_runway/rail_fastening.h"
#include "crane_runway/rib_load_transfer.h"
#include "crane_runway/wheel_load_effects.h"
#include "crane_runway/wheel_pair.h"
#include "cross_sections/section_class.h"
#include "cross_sections/stiff_bearing_length.h"
#include "cross_sections/stiffened_section.h"
#include "materials/plate_record.h"
#include "materials/safety_factors.h"
#include "output/list_text_writer.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"
#include "position/buckling_block.h"
#include "position/load_combinations.h"
#include "position/load_introduction_block.h"

using namespace load_intro;

namespace {

// A load reduced by the ribs by more than this (N) is listed as reduced.
constexpr double REDUCED_LOAD = 0.1;

constexpr const char* P = List_Line_Prefix;
constexpr const char* DOT = Multiplication_Dot;

enum class Stage { go_on, stop };

class Top_Flange_Checks {
 public:
  Top_Flange_Checks(Position_Record& p, std::FILE* list, int depth, bool turned)
      : p_(p), b_(p.load_intro), list_(list), depth_(depth), printing_(list && depth >= 1), turned_(turned) {}

  int Run() {
    if (p_.load_flange > 0) return 0;
    const bool loaded = Top_Flange_Checks_Have_Load(&p_);
    Prepare_Section();
    if (loaded) Write_Load_Lengths();
    Init_Load_Introduction_Work(&w_);
    w_.crane_girder = p_.crane_girder;
    Copy_Cross_Section(&section_, &w_.section);
    w_.on_bottom_flange = 0;
    w_.flange_bending = 0;
    w_.load_length = s_w_;
    if (Crane()) pair_ = Get_Wheel_Pair_Panel(p_);

    // A limit state wanted without its load is not carried out: its chapter
    // says so and the run fails.
    if (b_.ultimate) {
      if (!(p_.F_GZT > COUNTS))
        Not_Carried_Out(Load_Intro_Check::web_crushing);
      else if (Ultimate() == Stage::stop)
        return error_;
      else if (Flange_Welds() != 0)
        error_ = 1;
    }
    // The flange bending of a bending girder whose ribs take the load into
    // the web is not needed: its chapter says so, and the run's verdict is
    // that of its checks.  Without its load, or without the transverse
    // stiffeners that are the ribs, it is refused and the run fails.
    if (b_.serviceability && !Crane() && Ribs()) {
      if (Write_Flange_Bending_Under_Ribs(list_, p_) != 0) error_ = 1;
    } else if (b_.serviceability) {
      if (!(p_.F_GZG > COUNTS)) {
        Not_Carried_Out(Crane() ? Load_Intro_Check::elastic_behaviour : Load_Intro_Check::flange_bending);
      } else {
        const Stage stage = Crane() ? Crane_Serviceability() : Flange_Bending();
        if (stage == Stage::stop) return error_;
      }
    }
    if (Crane() && p_.crane_rail.connection == RAIL_SHEAR_RESISTANT &&
        Verify_Rail_Fastening(&p_, &section_, list_, depth_) != 0)
      error_ = 1;
    return error_;
  }

 private:
  bool Crane() const { return p_.crane_girder != 0; }
  bool Ribs() const { return b_.ribs != 0; }
  void Space() const {
    if (printing_) Add_Paragraph_Space(LOAD_INTRO_SPACE_CM);
  }

  void Not_Carried_Out(Load_Intro_Check check) {
    Write_Check_Without_Load(list_, check);
    error_ = 1;
  }

  // The checked copy of the girder with the values of the stiffened
  // section; the unstiffened centroid for the moments of the combinations.
  void Prepare_Section() { Prepare_Check_Section(&p_, &section_, &y_s_unstiffened_, &z_s_unstiffened_, depth_); }

  // s_w at the web root: the length on the flange's outer face spread
  // through the flange (and the root radii of a rolled section), at the
  // girder end only as far as the end (Get_Web_Root_Load_Length).
  void Write_Load_Lengths() {
    const bool rolled = section_.rolled != 0;
    const Web_Root_Load_Length l = Get_Web_Root_Load_Length(p_, p_.s_s, section_.t_fo, rolled ? section_.r : 0.0);
    s_w_ = l.length;
    if (!printing_) return;
    Write_List_Text(list_, "%sbezogen auf die Flanschaußenkante "_cp, P);
    Write_List_Text(list_, "s╬\\s╬r = l╬\\eff╬r - 2%st╬\\f╬r = %.1lf mm"_cp, DOT, p_.s_s);
    if (l.cut_by_end) {
      const char* spread = rolled ? "t╬\\f╬r + r"_cp : "t╬\\f╬r"_cp;
      Write_List_Text(list_, " / auf den Steganschnitt am Trägerende s╬\\w╬r = s╬\\s╬r + %s + c = %.1lf mm"_cp, spread,
                      s_w_);
      const Relation_Texts t = Format_Against_Limit(l.c, List_Relation::less, l.spread, 1, 1);
      Write_List_Text(list_, " (c = %s mm < %s = %s mm)\n", t.value.c_str(), spread, t.limit.c_str());
      return;
    }
    Write_List_Text(list_, " / auf den Steganschnitt s╬\\w╬r = l╬\\eff╬r"_cp);
    if (rolled) Write_List_Text(list_, " + 2%sr", DOT);
    Write_List_Text(list_, " = %.1lf mm\n", s_w_);
  }

  // sigma_Rd and tau_Rd of the limit state into the work record.  When they
  // cannot be determined the verification ends: the check's U -1 and the
  // error.
  Stage Set_Design_Strengths(bool ultimate, Load_Intro_Check check) {
    const double gamma = ultimate ? p_.safety_factors.gamma_M0 : p_.safety_factors.gamma_M_ser;
    const double f_y = section_.material.f_y;
    // A factor of 0 would make f_y/gamma infinite, which no test of a
    // small strength catches.
    const bool usable = std::isfinite(gamma) && gamma > MIN_PARTIAL_FACTOR;
    w_.sigma_Rd = usable ? Calc_Design_Strength(f_y, gamma) : 0.0;
    w_.tau_Rd = usable ? Calc_Design_Shear_Strength(f_y, gamma) : 0.0;
    if (printing_ && usable) {
      Space();
      Write_List_Text(list_, "%s", P);
      if (depth_ == 1)
        Write_List_Text(list_, "zulässige Spannungen: "_cp);
      else
        Write_List_Text(list_, "╬_zulässige Spannungen\n%s"_cp, P);
      const char* g = ultimate ? "M0" : "M,ser";
      Write_List_Text(list_, "σ╬\\Rd╬r = f╬\\y╬r/γ╬\\%s╬r = %.1lf N/mm²,  "_cp, g, w_.sigma_Rd);
      Write_List_Text(list_, "τ╬\\Rd╬r = f╬\\y╬r/(3╬/1/2╬r%sγ╬\\%s╬r) = %.1lf N/mm²\n"_cp, DOT, g, w_.tau_Rd);
    }
    const bool determined = std::isfinite(w_.sigma_Rd) && std::isfinite(w_.tau_Rd) && w_.sigma_Rd >= COUNTS &&
                            w_.tau_Rd >= COUNTS;
    if (determined) return Stage::go_on;
    Enter_Load_Intro_Utilisation(&b_, check, UTILISATION_FAILED);
    Write_Failure_Line(list_, "zulässige Spannung nicht ermittelbar"_cp);
    Space();
    error_ = 1;
    return Stage::stop;
  }

  // sigma_T,Ed of a crane-runway girder under the wheel load F into the
  // work record (a bending girder keeps 0).  false when it cannot be
  // formed: the failure is recorded for the check and the load-alone check
  // is left out.
  bool Set_Web_Bending_Stress(double F, Load_Intro_Check check) {
    if (!Crane()) return true;
    const double a = p_.transverse_stiffeners ? p_.a : 0.0;
    const double sigma_T = Calc_Web_Bending_Stress(&p_.girder, p_.e_y, a, F, &p_.crane_rail, list_, depth_);
    Space();
    if (std::isfinite(sigma_T)) {
      w_.sigma_T_Ed = sigma_T;
      return true;
    }
    w_.sigma_T_Ed = 0.0;
    Write_Calculation_Error_Line(list_, "(Stegbiegespannung σ╬\\T,Ed╬r nicht ermittelbar)"_cp);
    Enter_Load_Intro_Utilisation(&b_, check, UTILISATION_FAILED);
    error_ = 1;
    return false;
  }

  // The ribs' share of the load F of a limit state: F_z_Ed and U_R.
  void Transfer_To_Ribs(double F, bool ultimate) {
    const Rib_Transfer t = Transfer_Load_To_Ribs(&p_, &section_, F, ultimate ? 1 : 0, list_, depth_, &error_);
    w_.F_z_Ed = t.F_z_Ed;
    U_R_ = t.U_R;
  }

  bool Reduced(double F) const { return std::fabs(F - w_.F_z_Ed) > REDUCED_LOAD; }

  // Two wheels in the panel (wheel_pair.h): the largest pressure of both
  // for the local shear and the combinations (each takes the larger of it
  // and one wheel's), and both wheels' pressure and web bending stress at
  // the point of the local check where their sum is largest; with their
  // lines.  One wheel's values only where the second adds nothing.
  // sigma_T: one wheel's web bending stress (0 where it cannot be formed).
  void Take_Wheel_Pair(double sigma_T) {
    w_.pressure_factor = w_.local_pressure_factor = 1.0;
    w_.local_pair = 0;
    w_.wheel_pair_a_R = 0.0;
    if (!(pair_.a_R > 0.0) || !(w_.F_z_Ed > COUNTS)) return;
    const double sigma_oz = -w_.F_z_Ed / (section_.t_w * s_w_);
    const Wheel_Pair_Point point = Find_Wheel_Pair_Point(pair_, std::fabs(sigma_oz), std::fabs(sigma_T));
    w_.pressure_factor = pair_.pressure_factor;
    if (point.adds) {
      w_.local_pressure_factor = point.pressure;
      w_.local_pair = 1;
      w_.sigma_T_Ed = sigma_T * point.bending;
    }
    if (!point.adds && !(pair_.pressure_factor > 1.0)) return;
    w_.wheel_pair_a_R = pair_.a_R;
    Write_Wheel_Pair_Web_Lines(list_, depth_, pair_, point, sigma_oz, sigma_T);
    if (point.adds) Space();
  }

  // The local stresses of the load alone at the web root.
  void Verify_Load_Alone(const char* where, double F, bool reduced_line, Load_Intro_Check check) {
    if (list_) {
      Write_List_Text(list_, "%s%s%slastpressung %s%s"_cp, P, depth_ >= 2 ? "╬_"_cp : "", Crane() ? "Rad" : "Einzel",
                      where, depth_ <= 1 ? ":\n" : "\n");
      if (reduced_line && depth_ >= 1 && Reduced(F))
        Write_List_Text(list_, "%sreduzierte Querbelastung F╬\\z,Ed╬r = %.1lf kN\n"_cp, P, w_.F_z_Ed * N_TO_KN);
    }
    w_.check_mode = LOCAL_CHECK_LOAD_ALONE;
    w_.sigma_x_Ed = w_.tau_Ed = 0.0;
    if (Verify_Local_Stresses(&w_, list_, depth_) != 0) error_ = 1;
    U_load_alone_ = w_.U_max;
    Enter_Load_Intro_Utilisation(&b_, check, w_.U_max);
    Space();
  }

  // Whether any combination of the two lists carries a force.
  bool Any_Combination_Loaded() const {
    for (int i = 0; p_.first_list && i < p_.first_count; ++i)
      if (Test_Load_Combination_Forces(&p_.first_list[i], 0)) return true;
    for (int i = 0; p_.second_list && i < p_.second_count; ++i)
      if (Test_Load_Combination_Forces(&p_.second_list[i], 0)) return true;
    return false;
  }

  // The moments of the combinations referred to the stiffened section, at
  // depth 2 and more with the intermediate results.
  void Write_Moment_Shift() const {
    if (depth_ >= 2) Write_Check_Section_Moment_Shift(list_, &p_, &section_, y_s_unstiffened_, z_s_unstiffened_);
  }

  // The heading of the combinations at the web root with the load they are
  // superposed with.
  // Two wheels whose pressures add name their distance: beside the title
  // at depth 0, from depth 1 with the largest pressure of both and the
  // rule by which each combination takes it or one wheel's.
  void Write_Web_Combination_Heading(const char* title, double F) {
    if (!list_) return;
    const bool pair = w_.pressure_factor > 1.0;
    const std::string label = pair ? Wheel_Pair_Label(pair_.a_R) : std::string();
    Write_List_Text(list_, "%s%s%s%s%s\n", P, depth_ >= 2 ? "╬_"_cp : "", title, depth_ < 1 ? label.c_str() : "",
                    depth_ <= 1 ? ":" : "");
    if (depth_ >= 1) {
      if (w_.F_z_Ed < COUNTS) {
        Write_List_Text(list_, "%slokale Querspannungen σ╬\\oz,Ed╬r = 0 N/mm²\n"_cp, P);
      } else {
        Write_List_Text(list_, "%s%sQuerbelastung F╬\\z,Ed╬r = %.1lf kN"_cp, P, Reduced(F) ? "reduzierte " : "",
                        w_.F_z_Ed * N_TO_KN);
        if (pair) {
          Write_List_Text(list_, "%s:  größte Pressung beider Räder σ╬\\oz,Ed,max╬r = -%.*f%sF╬\\z,Ed╬r/(t╬\\w╬r%s"
                                 "s╬\\w╬r) = %.1lf N/mm²\n"_cp,
                          label.c_str(), Wheel_Pair_Factor_Decimals({w_.local_pressure_factor, w_.pressure_factor}),
                          w_.pressure_factor, DOT, DOT, -w_.pressure_factor * w_.F_z_Ed / (section_.t_w * s_w_));
          Write_List_Text(list_, "%sje Lk und Nachweis der größere Wert aus einem Rad (σ╬\\oz,Ed╬r = %.1lf N/mm²) "
                                 "und beiden Rädern; wo beide Räder maßgebend sind, steht a╬\\R╬r dabei"_cp,
                          P, -w_.F_z_Ed / (section_.t_w * s_w_));
        }
        Write_List_Text(list_, "\n");
      }
    }
    Write_Moment_Shift();
  }

  // The run state of the checks over the combinations.
  Combination_Run_Input Run_Input(int limit_state) {
    Combination_Run_Input in =
        Check_Run_Input(list_, depth_, limit_state, &w_, &section_, y_s_unstiffened_, z_s_unstiffened_, &error_);
    in.turned = turned_ ? 1 : 0;
    return in;
  }

  // The top flange's welds to the web under the load of the ultimate web
  // check.
  int Flange_Welds() {
    Combination_Run_Input in = Run_Input(ULTIMATE_COMBINATIONS);
    return Verify_Flange_Welds(&p_, flange_weld_load_, &in);
  }

  // The combinations of one limit state at the web root or on the top
  // flange; U_m of the run, *verified whether one was verified.
  double Run_Combinations(int limit_state, bool top_flange, bool class_check, bool* verified) {
    Combination_Run_Input in = Run_Input(limit_state);
    Init_Stress_Point(&in.check_point);
    in.check_point.part = 0;
    in.check_point.y = 0.0;
    if (top_flange) {
      in.check_point.location = STRESS_POINT_TOP_FLANGE;
      in.check_point.z = 0.0;
      in.t_T = section_.t_fo;
    } else {
      in.check_point.location = STRESS_POINT_WEB;
      in.check_point.z = section_.t_fo + (section_.rolled ? section_.r : 0.0);
      in.t_T = section_.t_w;
    }
    in.class_check = class_check ? 1 : 0;
    w_.check_mode = LOCAL_CHECK_WITH_COMBINATION;
    const double U_m = Run_Load_Combination_Checks(&p_, &in);
    if (verified) *verified = in.governing > 0;
    return U_m;
  }

  // "Maximale Ausnutzung: max U_GZG" of a serviceability check: the load
  // alone, the ribs and the combinations, a failure of any governing.  The ultimate
  // limit state's line covers every ultimate check of the load
  // introduction and follows the last of them (Run_Load_Introduction_
  // Verification).
  // A failed maximum names its check.
  void Write_Serviceability_Maximum(double U_m, Load_Intro_Check check) const {
    const int L = p_.print_settings.detail_level;
    if (!list_ || !(printing_ || L >= DETAIL_TABLE)) return;
    if (Utilisation_Nothing_Computed(U_R_) && Utilisation_Nothing_Computed(U_m) &&
        Utilisation_Nothing_Computed(U_load_alone_))
      return;
    double U = U_R_;
    Raise_Utilisation_Maximum(U, U_load_alone_);
    Raise_Utilisation_Maximum(U, U_m);
    Write_Limit_State_Maximum(list_, "GZG", U, Utilisation_Failed(U) ? Load_Intro_Check_Name({check, 0}).c_str() : "");
  }

  // One limit state at the web root (EN 1993-6 5.7 and 7.5(1)).
  struct Web_Limit_State {
    bool ultimate;
    Load_Intro_Check check;      // whose utilisations these are
    const char* heading;         // of the chapter
    double F;                    // N, the load of the limit state
    const char* load_alone;      // where the load alone is verified
    const char* combinations;    // the heading of the combinations
  };

  // The web root under the load alone and under the combinations: the
  // ultimate check of any girder, the serviceability check of a
  // crane-runway girder.
  Stage Verify_Web(const Web_Limit_State& state) {
    Write_Load_Intro_Heading(list_, state.heading);
    if (Set_Design_Strengths(state.ultimate, state.check) == Stage::stop) return Stage::stop;
    Space();
    const bool formed = Set_Web_Bending_Stress(state.F, state.check);
    w_.F_z_Ed = state.F;
    U_R_ = U_load_alone_ = 0.0;
    if (Ribs() && p_.transverse_stiffeners && (!state.ultimate || state.F > COUNTS))
      Transfer_To_Ribs(state.F, state.ultimate);
    if (state.ultimate) flange_weld_load_ = {w_.F_z_Ed, s_w_, formed ? w_.sigma_T_Ed : 0.0, pair_};
    Take_Wheel_Pair(formed ? w_.sigma_T_Ed : 0.0);
    if (w_.F_z_Ed > COUNTS && formed) Verify_Load_Alone(state.load_alone, state.F, state.ultimate, state.check);
    if (!Any_Combination_Loaded()) return Stage::go_on;

    Write_Web_Combination_Heading(state.combinations, state.F);
    // The elastic check of a bending girder's web needs a section of class
    // 3 at most (the web's shear-buckling limit of EN 1993-1-5 5.1(2) is
    // checked for every girder before the checks, Run_Load_Introduction_
    // Verification).
    const bool class_check = state.ultimate && !Crane() && !Ribs();
    bool verified = false;
    const int limit_state = state.ultimate ? ULTIMATE_COMBINATIONS : SERVICEABILITY_COMBINATIONS;
    const double U_m = Run_Combinations(limit_state, false, class_check, &verified);
    // The combinations' maximum at the web root (eta_1 of the patch-load
    // interaction); nothing verified is no utilisation to show.
    if (state.ultimate && list_ && verified && p_.print_settings.detail_level <= DETAIL_FULL &&
        (b_.transverse_load || Utilisation_Computed(U_R_))) {
      Write_List_Text(list_, "%sAusnutzung am Steganschnitt  max U╬\\σ╬r"_cp, P);
      Write_Utilisation_Tail(list_, U_m);
    }
    if (!state.ultimate) Write_Serviceability_Maximum(U_m, state.check);
    return Stage::go_on;
  }

  Stage Ultimate() {
    return Verify_Web({true, Load_Intro_Check::web_crushing, "Stegpressung (GZT)", p_.F_GZT, "am Steganschnitt",
                       "Spannungen am Steganschnitt"});
  }

  Stage Crane_Serviceability() {
    return Verify_Web({false, Load_Intro_Check::elastic_behaviour, "Elastisches Verhalten (GZG)", p_.F_GZG,
                       "an der Stegoberkante", "Spannungen an der Stegoberkante"});
  }

  // The top flange of a bending girder as a cantilever from the fillet.
  Stage Flange_Bending() {
    if (Ribs() || !(p_.F_GZG > COUNTS)) return Stage::stop;
    if (list_) {
      Write_Load_Intro_Heading(list_, "Flanschbiegung (GZG)");
      Write_List_Text(list_, "%sVereinfachter Nachweis am Modell eines Kragarms unter Vernachlässigung der "
                             "Querspannungen\n"_cp,
                      P);
    }
    if (Set_Design_Strengths(false, Load_Intro_Check::flange_bending) == Stage::stop) return Stage::stop;
    Space();
    if (list_) Write_List_Text(list_, "%s%sFlanschbiegung am Anschnitt%s\n", P, depth_ >= 2 ? "╬_"_cp : "",
                               depth_ >= 2 ? "" : ":");
    U_R_ = U_load_alone_ = 0.0;
    w_.F_z_Ed = p_.F_GZG;
    w_.check_mode = LOCAL_CHECK_LOAD_ALONE;
    w_.load_length = Calc_Stiff_Bearing_Length(&section_, 1, nullptr, 0);
    w_.bearing_length = p_.s_s;
    w_.flange_bending = 1;
    w_.sigma_x_Ed = w_.tau_Ed = 0.0;
    if (Verify_Local_Stresses(&w_, list_, depth_) != 0) error_ = 1;
    U_load_alone_ = w_.U_max;
    Enter_Load_Intro_Utilisation(&b_, Load_Intro_Check::flange_bending, w_.U_max);

    // Not relevant flange bending (U below 0.1) leaves the combinations out.
    if (Utilisation_Nothing_Computed(w_.U_local_normal) || !Any_Combination_Loaded()) return Stage::go_on;
    if (list_) {
      const char* title = "Spannungen am Flanschanschnitt";
      if (printing_) {
        Space();
        Write_List_Text(list_, "%s%s%s%s\n", P, depth_ >= 2 ? "╬_"_cp : "", title, depth_ >= 2 ? "" : ":");
        Write_Moment_Shift();
      } else {
        Write_List_Text(list_, "%s%s:\n", P, title);
      }
    }
    const double U_m = Run_Combinations(SERVICEABILITY_COMBINATIONS, true, false, nullptr);
    Write_Serviceability_Maximum(U_m, Load_Intro_Check::flange_bending);
    return Stage::go_on;
  }

  Position_Record& p_;
  Load_Introduction_Block& b_;
  std::FILE* list_;
  int depth_;
  bool printing_;
  bool turned_;  // the girder is turned for the run: its top flange is the bottom flange entered
  Cross_Section section_;
  double y_s_unstiffened_ = 0.0, z_s_unstiffened_ = 0.0;
  double s_w_ = 0.0;
  Load_Introduction_Work w_;
  double U_R_ = 0.0;  // the ribs' utilisation of the current limit state, as used further
  double U_load_alone_ = 0.0;  // the load alone's utilisation of the current limit state
  Flange_Weld_Load flange_weld_load_;  // the load at the web root of the ultimate check
  Wheel_Pair_Panel pair_;  // a second wheel in the panel (a_R 0: one wheel)
  int error_ = 0;
};

}  // namespace

bool Top_Flange_Checks_Have_Load(const Position_Record* position) {
  if (!position || position->load_flange > 0) return false;
  const Position_Record& p = *position;
  const Load_Introduction_Block& b = p.load_intro;
  const bool serviceability = b.serviceability && (p.crane_girder || !b.ribs) && p.F_GZG > COUNTS;
  const bool ultimate = b.ultimate && p.F_GZT > COUNTS;
  return serviceability || ultimate;
}

int Verify_Top_Flange_Load_Introduction(Position_Record* position, std::FILE* list, int depth, bool turned) {
  if (!position) return 1;
  Top_Flange_Checks checks(*position, list, depth, turned);
  return checks.Run();
}
