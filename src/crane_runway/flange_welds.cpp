#include "crane_runway/flange_welds.h"

#include <algorithm>
#include <cmath>

#include "connections/weld_joint.h"
#include "connections/weld_verification.h"
#include "crane_runway/load_intro_list.h"
#include "crane_runway/load_intro_units.h"
#include "materials/safety_factors.h"
#include "output/list_text_writer.h"
#include "output/utilisation.h"
#include "platform/cp850_text.h"

using namespace load_intro;

namespace {

constexpr const char* P = List_Line_Prefix;
constexpr const char* DOT = Multiplication_Dot;
constexpr const char* HEADING = "Halsnähte (GZT)"_cp;
constexpr double PER_METRE = 1000.0;  // N/mm to N/m
constexpr double MM3_PER_CM3 = 1e3;
constexpr double MM4_PER_CM4 = 1e4;

struct Flange_Weld_Run {
  Position_Record& p;
  const Cross_Section& g;
  const Flange_Weld_Load& load;
  std::FILE* list;
  int depth;
  bool printing;
  Partial_Safety_Factors factors;
  double S_f = 0.0;     // mm³
  double couple = 0.0;  // m/(t_w + a_o), N/mm

  // Both welds (one when no couple acts) under the shear force V_z of a
  // combination (number 1-based, 0 for the load alone).
  int Combination(double V_z, int number) {
    if (printing) {
      if (number > 0)
        Write_List_Text(list, "%sLk %d:  V╬\\z,Ed╬r = %.2lf kN\n"_cp, P, number, V_z * N_TO_KN);
      else
        Write_List_Text(list, "%sLast allein:  V╬\\z,Ed╬r = 0\n"_cp, P);
    }
    const double q_x = std::fabs(V_z) * S_f / (2.0 * g.I_y);
    const double q_0 = load.s_w > COUNTS ? load.F / (2.0 * load.s_w) : 0.0;
    const bool alike = !Counts(couple);
    int result = 0;
    for (int weld = 0; weld < (alike ? 1 : 2); ++weld) {
      const double q_z = q_0 + (weld == 0 ? couple : -couple);
      if (printing) {
        Write_Weld_Of_Pair(list, alike, weld);
        Write_List_Text(list, "  q╬\\z╬r = %.2lf kN/m,  q╬\\x╬r = %.2lf kN/m\n"_cp, q_z, q_x);
      }
      Weld_Joint joint;
      Init_Weld_Joint(&joint);
      joint.factors = &factors;
      joint.weld.a = g.a_o;
      joint.weld.l_w = 0.0;
      joint.weld.angle = 90.0;
      Copy_Material(&g.material, &joint.plate_1.material);
      joint.plate_1.t = g.t_w;
      Copy_Material(&g.material, &joint.plate_2.material);
      joint.plate_2.t = g.t_fo;
      joint.load_mode = WELD_LOAD_PER_LENGTH;
      joint.F_sigma_perp = q_z * std::sqrt(0.5) * PER_METRE;
      joint.F_tau_perp = q_z * std::sqrt(0.5) * PER_METRE;
      joint.F_tau_parallel = q_x * PER_METRE;
      const int failed = Verify_Weld_Joint(&joint, list, std::max(depth, 1) - 1);
      Enter_Load_Intro_Utilisation(&p.load_intro, Load_Intro_Check::flange_welds,
                                   failed ? UTILISATION_FAILED : joint.U, number);
      result |= failed;
    }
    return result;
  }
};

}  // namespace

bool Has_Loaded_Flange_Welds(const Cross_Section& girder) {
  return girder.rolled != 1 && !girder.through_welded_top;
}

int Verify_Flange_Welds(Position_Record* position, const Cross_Section* section, const Flange_Weld_Load& load,
                        std::FILE* list, int depth) {
  if (!position || !section) return 1;
  const Cross_Section& g = *section;
  if (!Has_Loaded_Flange_Welds(g)) return 0;
  if (!(g.a_o > FLANGE_WELD_NO_THROAT)) {
    Write_Check_Not_Carried_Out(list, HEADING, "keine Nahtdicke a╬\\o╬r"_cp);
    return 1;
  }
  if (!(g.I_y > COUNTS)) {
    Write_Check_Not_Carried_Out(list, HEADING, "kein Trägheitsmoment I╬\\y╬r"_cp);
    return 1;
  }
  Position_Record& p = *position;
  Flange_Weld_Run run{p, g, load, list, depth, list && depth >= 1, {}};
  Clear_Safety_Factors(&run.factors);
  run.factors.gamma_M2 = p.safety_factors.gamma_M2;
  run.S_f = g.b_fo * g.t_fo * (g.z_s - g.t_fo / 2.0);
  const double m = std::fabs(load.sigma_T) * g.t_w * g.t_w / 6.0;  // N·mm/mm
  run.couple = m / (g.t_w + g.a_o);

  Write_Load_Intro_Heading(list, HEADING);
  if (run.printing) {
    Add_Paragraph_Space(LOAD_INTRO_SPACE_CM);
    Write_List_Text(list,
                    "%sModell: die beiden Halsnähte a╬\\o╬r tragen je Länge q╬\\z╬r = F╬\\z,Ed╬r/(2%ss╬\\w╬r) ± "
                    "m/(t╬\\w╬r + a╬\\o╬r) mit dem Stegmoment m = σ╬\\T,Ed╬r%st╬\\w╬r²/6 und den Schubfluss "
                    "q╬\\x╬r = V╬\\z,Ed╬r%sS╬\\f╬r/(2%sI╬\\y╬r)\n"_cp,
                    P, DOT, DOT, DOT, DOT);
    Write_List_Text(list,
                    "%sF╬\\z,Ed╬r = %.2lf kN,  s╬\\w╬r = %.2lf mm,  σ╬\\T,Ed╬r = %.2lf N/mm²,  m = %.3lf kNm/m,  "
                    "t╬\\w╬r = %.1lf mm,  a╬\\o╬r = %.1lf mm,  S╬\\f╬r = %.2lf cm³,  I╬\\y╬r = %.1lf cm╬/4╬r\n"_cp,
                    P, load.F * N_TO_KN, load.s_w, std::fabs(load.sigma_T), m * N_TO_KN, g.t_w, g.a_o,
                    run.S_f / MM3_PER_CM3, g.I_y / MM4_PER_CM4);
  }
  int result = 0;
  const int count = p.second_list ? p.second_count : 0;
  if (count <= 0) result |= run.Combination(0.0, 0);
  for (int i = 0; i < count; ++i) result |= run.Combination(p.second_list[i].V_z, i + 1);
  if (run.printing) Add_Paragraph_Space(LOAD_INTRO_SPACE_CM);
  return result;
}
