#include "crane_runway/combination_runs.h"

#include <cmath>

#include "crane_runway/load_intro_list.h"
#include "crane_runway/load_intro_table.h"
#include "crane_runway/load_intro_units.h"
#include "crane_runway/local_stresses.h"
#include "crane_runway/point_stresses.h"
#include "cross_sections/cross_section_check.h"
#include "cross_sections/section_class.h"
#include "output/geometry_rounding.h"
#include "output/list_text_writer.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"
#include "position/load_combinations.h"
#include "position/position_init.h"

using namespace load_intro;

namespace {

// Space before the detailed combination, cm.
constexpr double DETAIL_SPACE_CM = 0.3;
// Indent of a bottom-flange verification under its combination, cm.
constexpr double VERIFICATION_INDENT_CM = 0.3;

// How one pass writes: its list (none: silent), depth and printing flag.
struct Pass_Output {
  std::FILE* list;
  int depth;
  bool printing;
};

// The forces of one combination as the checks take them.
struct Combination_Forces {
  Load_Combination shifted;  // M_y', M_z' and M_x = 0: what the section analysis gets
  double tau_t = 0.0;        // N/mm², torsion share |M_x|/W_T
  bool verified = false;     // some force of the stiffened section counts
  bool shear_dropped = false;  // the flange capacity left out shear forces or torsion that counted
};

class Combination_Run {
 public:
  Combination_Run(Position_Record& p, Combination_Run_Input& in) : p_(p), in_(in), w_(*in.work) {
    const bool ultimate = in.limit_state == ULTIMATE_COMBINATIONS;
    const int count = ultimate ? p.second_count : p.first_count;
    combinations_ = ultimate ? p.second_list : p.first_list;
    results_ = ultimate ? p.second_results : p.first_results;
    n_ = combinations_ && results_ && count > 0 ? count : 0;
    if (count > 0 && n_ == 0) Error();
    ultimate_ = ultimate;
    bottom_ = in.bottom_flange != 0;
    points_ = bottom_ && w_.check_mode == LOCAL_CHECK_FLANGE_POINTS;
    capacity_ = bottom_ && !points_;

    shift_ = Get_Moment_Shift(&p, in.section, in.y_s_unstiffened, in.z_s_unstiffened, &dz_s_, &dy_s_);
    const Print_Settings& ps = p.print_settings;
    L_ = ps.detail_level;
    intermediate_ = ps.intermediate_results != 0;
  }

  double Run() {
    // Level 3 and 4 compute silently first and print afterwards.
    const bool table_levels = L_ >= DETAIL_TABLE;
    const Pass_Output first = table_levels ? Pass_Output{nullptr, 1, true}
                                           : Pass_Output{in_.list, in_.depth, in_.printing != 0};
    const Pass_Output detailed{in_.list, first.depth, first.printing};
    Pass(first, 0, false);
    in_.governing = g_;
    if (!table_levels || !in_.list) return U_m_;

    if (L_ == DETAIL_TABLE) Table();
    const int d = Get_Detailed_Combination(p_.print_settings, g_, n_);
    if (d < 0) return U_m_;
    if (L_ == DETAIL_TABLE) Add_Paragraph_Space(DETAIL_SPACE_CM);
    Pass(detailed, d, true);
    return U_m_;
  }

 private:
  void Error() {
    if (in_.error_flag) *in_.error_flag = 1;
  }

  // A combination after the first of a pass that carries no force at all.
  bool Skipped(int i, int s) const {
    return i > s && n_ > 1 && !Test_Load_Combination_Forces(&combinations_[i], 0);
  }

  // in_table: the forces of a row of the level-3 table, where the flange
  // capacity keeps its shear.
  Combination_Forces Forces_Of(const Load_Combination& c, bool in_table = false) const {
    Combination_Forces f;
    Copy_Load_Combination(&c, &f.shifted);
    if (shift_ && Counts(c.N)) {
      f.shifted.M_y = c.M_y - c.N * dz_s_;
      f.shifted.M_z = c.M_z + c.N * dy_s_;
    }
    f.shifted.M_x = 0.0;
    if (capacity_ && !in_table) {
      // EN 1993-6 6.7(1) reduces the flange capacity by the normal stress
      // alone.
      f.shear_dropped = Counts(c.V_z) || Counts(c.V_y) || Counts(c.M_x);
      f.shifted.V_z = f.shifted.V_y = 0.0;
    } else if (Counts(c.M_x)) {
      // W_T = I_T/t_T of the stiffened section; a moment that counts as 0
      // gives no stress, whatever the torsion constant.
      f.tau_t = std::fabs(c.M_x) * in_.t_T / in_.section->I_T;
    }
    const Load_Combination& s = f.shifted;
    f.verified = bottom_ || std::fabs(s.N) >= COUNTS || std::fabs(s.M_y) >= COUNTS || std::fabs(s.M_z) >= COUNTS ||
                 std::fabs(s.V_y) >= COUNTS || std::fabs(s.V_z) >= COUNTS;
    return f;
  }

  // tau + tau_t, the torsion share with the sign of tau.
  static double With_Torsion(double tau, double tau_t) {
    return tau + (Counts(tau) ? Sign_With_Tolerance(tau) * tau_t : tau_t);
  }

  // The stresses of the three check points of the bottom flange on one
  // side of the web (side 0 at +y, side 1 at -y on the flange's lower
  // face) into the work record.  1 when a stress cannot be computed: the
  // record then holds nothing of this combination.
  int Set_Flange_Side_Stresses(const Combination_Forces& f, int side) {
    if (!std::isfinite(f.tau_t)) return 1;
    const Cross_Section& s = *in_.section;
    const double y[FLANGE_CHECK_POINTS] = {s.t_w / 2.0, s.b_fu / 2.0 - w_.n, s.b_fu / 2.0};
    double sigma[FLANGE_CHECK_POINTS] = {}, tau[FLANGE_CHECK_POINTS] = {};
    for (int k = 0; k < FLANGE_CHECK_POINTS; ++k) {
      Stress_Point_Request r;
      Init_Stress_Point(&r);
      r.part = 0;
      r.location = STRESS_POINT_BOTTOM_FLANGE;
      r.y = side == 0 ? y[k] : -y[k];
      r.z = s.h;
      if (Calc_Section_Point_Stress(&p_, &s, &f.shifted, &r) != 0) return 1;
      sigma[k] = r.sigma;
      tau[k] = With_Torsion(r.tau, f.tau_t);
    }
    for (int k = 0; k < FLANGE_CHECK_POINTS; ++k) {
      w_.sigma_x_Ed_at[k] = sigma[k];
      w_.tau_Ed_at[k] = tau[k];
      w_.y_at[k] = side == 0 ? y[k] : -y[k];
    }
    return 0;
  }

  // The three check points of the bottom flange, each the point of its pair
  // (+-y on the flange's lower face) of the larger utilisation: a lateral
  // moment compresses one side more, which the local stresses of the wheel
  // may add to.  Both sides are verified silently, and the record takes of
  // each pair the governing point (a failure governs; of equal ones that at
  // +y).  1 when a stress cannot be computed.
  int Set_Flange_Point_Stresses(const Combination_Forces& f, int depth) {
    double sigma[2][FLANGE_CHECK_POINTS] = {}, tau[2][FLANGE_CHECK_POINTS] = {}, y[2][FLANGE_CHECK_POINTS] = {};
    double U[2][FLANGE_CHECK_POINTS] = {};
    for (int side = 0; side < 2; ++side) {
      if (Set_Flange_Side_Stresses(f, side) != 0) return 1;
      Verify_Local_Stresses(&w_, nullptr, depth);
      for (int k = 0; k < FLANGE_CHECK_POINTS; ++k) {
        sigma[side][k] = w_.sigma_x_Ed_at[k];
        tau[side][k] = w_.tau_Ed_at[k];
        y[side][k] = w_.y_at[k];
        U[side][k] = w_.U_at[k];
      }
    }
    for (int k = 0; k < FLANGE_CHECK_POINTS; ++k) {
      double governing = U[0][k];
      const int side = Raise_Utilisation_Maximum(governing, U[1][k]) ? 1 : 0;
      w_.sigma_x_Ed_at[k] = sigma[side][k];
      w_.tau_Ed_at[k] = tau[side][k];
      w_.y_at[k] = y[side][k];
    }
    return 0;
  }

  // The combination's stresses at the check point into the work record.
  // 1 when they cannot be computed: the record then holds nothing of them.
  int Set_Point_Stresses(const Combination_Forces& f, int depth) {
    if (points_) return Set_Flange_Point_Stresses(f, depth);
    Stress_Point_Request request = in_.check_point;
    if (!std::isfinite(f.tau_t) || Calc_Section_Point_Stress(&p_, in_.section, &f.shifted, &request) != 0)
      return 1;
    w_.sigma_x_Ed = request.sigma;
    w_.tau_Ed = With_Torsion(request.tau, f.tau_t);
    return 0;
  }

  // A combination whose stresses could not be computed: a failed check,
  // never the stresses of another combination.
  void Mark_Failed() {
    w_.U_local_normal = w_.U_local_shear = w_.U_normal = w_.U_shear = w_.U_comparison = 0.0;
    for (double& U : w_.U_at) U = 0.0;
    w_.U_max = UTILISATION_FAILED;
  }

  // The point stresses and the local stress verification of one
  // combination; U_max of the work record is its utilisation.  From depth
  // 1 a rolled girder's shear stress is preceded by the line of its rule.
  void Verify(const Combination_Forces& f, std::FILE* verification_list, std::FILE* error_list, int depth) {
    if (Set_Point_Stresses(f, depth) != 0) {
      Error();
      Mark_Failed();
      Write_Calculation_Error_Line(error_list, "(Spannungen im Querschnitt nicht ermittelbar)");
      return;
    }
    if (depth >= 1 && Shear_Counts()) Write_Rolled_Web_Shear_Line(verification_list, &p_, in_.section, &f.shifted);
    if (Verify_Local_Stresses(&w_, verification_list, depth) != 0) Error();
  }

  // Whether the work record holds a shear stress of the combination.
  bool Shear_Counts() const {
    if (!points_) return Counts(w_.tau_Ed);
    for (double tau : w_.tau_Ed_at)
      if (Counts(tau)) return true;
    return false;
  }

  void Write_Combination_Lines(const Pass_Output& out, int i, bool detailed, const Combination_Forces& f) {
    std::FILE* P = out.list;
    const char* prefix = List_Line_Prefix;
    Write_List_Text(P, "%s", prefix);
    Print_Load_Combination_Line(P, i, &combinations_[i]);
    if (detailed) Write_Detailed_Combination_Mark(P, p_.print_settings);
    Write_List_Text(P, "\n");
    if (shift_ && out.depth > 1 && intermediate_)
      Write_List_Text(P, "%s → M╬\\y,Ed╬r' = %.2lf kNm,  M╬\\z,Ed╬r' = %.2lf kNm\n"_cp, prefix,
                      f.shifted.M_y * NMM_TO_KNM, f.shifted.M_z * NMM_TO_KNM);
    if (out.depth > 1 && f.tau_t > COUNTS)
      Write_List_Text(P, "%sSchubspannung aus Torsion τ╬\\t╬r = %.1lf N/mm²\n"_cp, prefix, f.tau_t);
    if (out.depth > 1 && intermediate_ && f.shear_dropped)
      Write_List_Text(P, "%sSchubspannung nicht relevant\n", prefix);
  }

  // One pass from combination s on; a detailed pass ends after its first
  // verified combination and stores nothing.
  void Pass(const Pass_Output& out, int s, bool detailed) {
    std::FILE* P = out.list;
    for (int i = s; i < n_; ++i) {
      if (Skipped(i, s)) continue;
      const Combination_Forces f = Forces_Of(combinations_[i]);
      if (P) Write_Combination_Lines(out, i, detailed, f);
      if (!f.verified) continue;

      bool class_failed = false;
      if (in_.class_check) {
        // The class check counts compression and the moment compressing
        // the bottom flange positive.
        const Load_Combination& c = f.shifted;
        if (Check_Method_Section_Class(*in_.section, METHOD_ELASTIC_ELASTIC, -c.N, -c.M_y, c.M_z,
                                       p_.safety_factors.gamma_M0, out.printing ? P : nullptr, 1) != 0) {
          class_failed = true;
          Write_Red_Alarm_Line(P, "Querschnitt beulgefährdet"_cp);
          Error();
        }
      }
      std::FILE* verification_list = out.printing && (out.depth >= 1 || class_failed) ? P : nullptr;
      const bool indented = bottom_ && P && out.printing;
      if (indented) {
        Set_Paragraph_Indent(Get_Paragraph_Indent() + VERIFICATION_INDENT_CM);
        Write_List_Text(P, "\n");
      }
      Verify(f, verification_list, P, out.depth);
      if (indented) Set_Paragraph_Indent(Get_Paragraph_Indent() - VERIFICATION_INDENT_CM);
      if (detailed) return;

      const double U = Stored_Utilisation(w_.U_max);
      (ultimate_ ? results_[i].U_uls : results_[i].U_ser) = U;
      if (Raise_Utilisation_Maximum(U_m_, U)) g_ = i + 1;
    }
  }

  // Level 3: one table row per verified combination, computed anew.
  void Table() {
    std::FILE* list = in_.list;
    Close_Text_Block(list);
    Print_Load_Introduction_Table(&w_, -1, list, U_m_, LOAD_INTRO_TABLE_HEAD);
    for (int i = 0; i < n_; ++i) {
      if (Skipped(i, 0)) continue;
      const Combination_Forces f = Forces_Of(combinations_[i], true);
      if (!f.verified) continue;
      Verify(f, nullptr, nullptr, 0);
      Print_Load_Introduction_Table(&w_, i, list, U_m_, LOAD_INTRO_TABLE_ROW);
    }
    Print_Load_Introduction_Table(&w_, -1, list, U_m_, LOAD_INTRO_TABLE_END);
  }

  Position_Record& p_;
  Combination_Run_Input& in_;
  Load_Introduction_Work& w_;
  Load_Combination* combinations_ = nullptr;
  Buckling_Lk_Result* results_ = nullptr;
  int n_ = 0;
  bool ultimate_ = true;
  bool bottom_ = false;    // the bottom flange of a crane-runway girder
  bool points_ = false;    // its three check points (serviceability)
  bool capacity_ = false;  // its load-bearing capacity (ultimate)
  double dz_s_ = 0.0, dy_s_ = 0.0;  // mm, centroid shift by the stiffeners
  bool shift_ = false;
  int L_ = 0;
  bool intermediate_ = false;
  double U_m_ = 0.0;
  int g_ = 0;
};

}  // namespace

Combination_Run_Input Check_Run_Input(std::FILE* list, int depth, int limit_state, Load_Introduction_Work* work,
                                      const Cross_Section* section, double y_s_unstiffened, double z_s_unstiffened,
                                      int* error_flag) {
  Combination_Run_Input in;
  in.list = list;
  in.depth = depth;
  in.printing = list && depth >= 1 ? 1 : 0;
  in.limit_state = limit_state;
  in.work = work;
  in.section = section;
  in.y_s_unstiffened = y_s_unstiffened;
  in.z_s_unstiffened = z_s_unstiffened;
  in.error_flag = error_flag;
  return in;
}

int Get_Detailed_Combination(const Print_Settings& settings, int governing, int count) {
  const int k = settings.detailed_combination;
  long long d = -1;  // k of a damaged file may be any int
  if (settings.detail_level == DETAIL_TABLE) {
    if (k >= 1 && governing >= 1)
      d = governing - 1;
    else if (k < 0)
      d = -static_cast<long long>(k) - 1;
  } else if (settings.detail_level == DETAIL_GOVERNING) {
    d = governing - 1;
  }
  return d >= 0 && d < count ? static_cast<int>(d) : -1;
}

void Write_Detailed_Combination_Mark(std::FILE* list, const Print_Settings& settings) {
  if (settings.detail_level == DETAIL_GOVERNING)
    Write_List_Text(list, " (maßgebend)"_cp);
  else
    Write_List_Text(list, " (%sdetaillierte Ausgabe)", settings.detailed_combination > 0 ? "maßgebend, "_cp : "");
}

void Prepare_Check_Section(const Position_Record* position, Cross_Section* section, double* y_s_unstiffened,
                           double* z_s_unstiffened, int depth) {
  if (!position || !section) return;
  Copy_Cross_Section(&position->girder, section);
  Check_Entered_Cross_Section(section, {}, [&](Cross_Section& raised) {
    if (y_s_unstiffened) *y_s_unstiffened = raised.y_s;
    if (z_s_unstiffened) *z_s_unstiffened = raised.z_s;
    Compute_Girder_Section_Values(position, &raised, nullptr, depth, position->print_settings.extra_information);
  });
}

bool Get_Moment_Shift(const Position_Record* position, const Cross_Section* section, double y_s_unstiffened,
                      double z_s_unstiffened, double* dz_s, double* dy_s) {
  const double dz = section ? section->z_s - z_s_unstiffened : 0.0;
  const double dy = section ? y_s_unstiffened - section->y_s : 0.0;
  if (dz_s) *dz_s = dz;
  if (dy_s) *dy_s = dy;
  return position && position->forces_at_unstiffened_centroid && (Counts(dz) || Counts(dy));
}

void Write_Check_Section_Moment_Shift(std::FILE* list, const Position_Record* position, const Cross_Section* section,
                                      double y_s_unstiffened, double z_s_unstiffened) {
  double dz_s = 0.0, dy_s = 0.0;
  if (!list || !position || !position->print_settings.intermediate_results ||
      !Get_Moment_Shift(position, section, y_s_unstiffened, z_s_unstiffened, &dz_s, &dy_s))
    return;
  Write_Moment_Shift_Lines(list, dz_s, dy_s);
}

double Run_Load_Combination_Checks(Position_Record* position, Combination_Run_Input* input) {
  if (!position || !input || !input->work || !input->section) {
    if (input && input->error_flag) *input->error_flag = 1;
    return -1.0;
  }
  Combination_Run run(*position, *input);
  return run.Run();
}
