#include "crane_runway/flange_welds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "connections/weld_joint.h"
#include "connections/weld_verification.h"
#include "crane_runway/load_intro_list.h"
#include "crane_runway/load_intro_table.h"
#include "crane_runway/load_intro_units.h"
#include "materials/safety_factors.h"
#include "output/list_text_writer.h"
#include "output/output_list_file.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"
#include "platform/oli_layout.h"

using namespace load_intro;

namespace {

constexpr const char* P = List_Line_Prefix;
constexpr const char* DOT = Multiplication_Dot;
constexpr const char* HEADING = "Halsnähte (GZT)"_cp;
constexpr double PER_METRE = 1000.0;  // N/mm to N/m
constexpr double MM3_PER_CM3 = 1e3;
constexpr double MM4_PER_CM4 = 1e4;
// Legend items a line under the table of the bottom flange's welds.
constexpr int LEGEND_ITEMS_PER_LINE = 3;

// The two welds of one flange under the load: the girder, the throat as
// entered, the plate they join to the web, gamma_M2 and the flange's first
// moment about the centroid for the shear flow.
struct Weld_Pair {
  Position_Record& p;
  const Cross_Section& g;
  double a;        // mm
  double t_f;      // mm, the flange's thickness
  double S_f;      // mm³
  Partial_Safety_Factors factors;

  Weld_Pair(Position_Record& position, const Cross_Section& girder, bool bottom)
      : p(position),
        g(girder),
        a(bottom ? girder.a_u : girder.a_o),
        t_f(bottom ? girder.t_fu : girder.t_fo),
        S_f(bottom ? girder.b_fu * girder.t_fu * (girder.h - girder.t_fu / 2.0 - girder.z_s)
                   : girder.b_fo * girder.t_fo * (girder.z_s - girder.t_fo / 2.0)) {
    Clear_Safety_Factors(&factors);
    factors.gamma_M2 = position.safety_factors.gamma_M2;
  }

  // The shear flow of V_z on each of the two welds, N/mm.
  double Shear_Flow(double V_z) const { return std::fabs(V_z) * S_f / (2.0 * g.I_y); }

  // One weld with q_z (vertical) and q_x (along the weld) per length, N/mm,
  // verified at the depth; its U enters the block's maxima with the
  // combination.  The joint's result.
  int Verify(Weld_Joint& joint, double q_z, double q_x, std::FILE* list, int depth, int combination) {
    Init_Weld_Joint(&joint);
    joint.factors = &factors;
    joint.weld.a = a;
    joint.weld.l_w = 0.0;
    joint.weld.angle = 90.0;
    Copy_Material(&g.material, &joint.plate_1.material);
    joint.plate_1.t = g.t_w;
    Copy_Material(&g.material, &joint.plate_2.material);
    joint.plate_2.t = t_f;
    joint.load_mode = WELD_LOAD_PER_LENGTH;
    joint.F_sigma_perp = q_z * std::sqrt(0.5) * PER_METRE;
    joint.F_tau_perp = q_z * std::sqrt(0.5) * PER_METRE;
    joint.F_tau_parallel = q_x * PER_METRE;
    const int failed = Verify_Weld_Joint(&joint, list, depth);  // U = UTILISATION_FAILED when failed
    Enter_Load_Intro_Utilisation(&p.load_intro, Load_Intro_Check::flange_welds, joint.U, combination);
    return failed;
  }
};

// Whether the welds can be verified: a throat above 0.1 mm and the
// section's I_y; otherwise the chapter says why (result false).
bool Verifiable(const Cross_Section& g, double a, const char* throat, std::FILE* list) {
  if (!(a > FLANGE_WELD_NO_THROAT)) {
    Write_Check_Not_Carried_Out(list, HEADING, throat);
    return false;
  }
  if (!(g.I_y > COUNTS)) {
    Write_Check_Not_Carried_Out(list, HEADING, "kein Trägheitsmoment I╬\\y╬r"_cp);
    return false;
  }
  return true;
}

// The end of a chapter of flange welds: the note of EN 1993-1-8 when a
// throat below its recommendation was listed.
void Close_Chapter(std::FILE* list, bool printing) {
  Write_EC3_1_8_Note(list);
  if (printing) Add_Paragraph_Space(LOAD_INTRO_SPACE_CM);
}

struct Top_Flange_Welds {
  Weld_Pair pair;
  const Flange_Weld_Load& load;
  std::FILE* list;
  int depth;
  bool printing;
  double couple = 0.0;  // m/t_w, N/mm

  // Both welds (one when no couple acts) under the shear force V_z of a
  // combination (number 1-based, 0 for the load alone).
  int Combination(double V_z, int number) {
    if (printing) {
      if (number > 0)
        Write_List_Text(list, "%sLk %d:  V╬\\z,Ed╬r = %.2lf kN\n"_cp, P, number, V_z * N_TO_KN);
      else
        Write_List_Text(list, "%sLast allein:  V╬\\z,Ed╬r = 0\n"_cp, P);
    }
    const double q_x = pair.Shear_Flow(V_z);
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
      result |= pair.Verify(joint, q_z, q_x, list, std::max(depth, 1) - 1, number);
    }
    return result;
  }
};

// The bottom flange's welds under a wheel on it, one table row per
// combination.
struct Bottom_Flange_Welds {
  Weld_Pair pair;
  std::FILE* list;
  double q_z = 0.0;  // N/mm, the wheel load of one side over l
  double U_run = 0.0;

  struct Row {
    int number = 0;  // the combination, 1-based; 0 for the load alone
    double V_z = 0.0;
    double q_x = 0.0;
    Weld_Joint joint;
    int failed = 0;
  };

  Row Verify(double V_z, int number) {
    Row row;
    row.number = number;
    row.V_z = V_z;
    row.q_x = pair.Shear_Flow(V_z);
    row.failed = pair.Verify(row.joint, q_z, row.q_x, nullptr, 0, number);
    return row;
  }

  void Write_Head() const {
    Close_Text_Block(list);
    OLI_setFlags(list, TABLE_LAYOUT_FLAGS);
    Print_If_File(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 5");
    const double columns = 8.0 * 4 + 4.5;
    Print_If_File(list, "\n4.4 4.6 %.1lf %.1lf %.1lf\n", columns, columns, columns);
    Print_If_File(list, "%s", " Lk    V╬\\z,Ed╬r     q╬\\x╬r    σ╬\\1,w,Ed╬r σ╬\\2,w,Ed╬r    U╬\\w╬r   \n"_cp);
    Print_If_File(list, " --    ---     ---     ---     ---     ---   \n");
  }

  void Write_Row(const Row& row) const {
    if (row.number > 0)
      Print_If_File(list, " %-4d", row.number);
    else
      Print_If_File(list, " %-4s", "-");
    Print_If_File(list, "%8.2lf%8.2lf", row.V_z * N_TO_KN, row.q_x);
    if (row.failed) {
      Print_If_File(list, "%8s%8s", "---", "---");
    } else {
      Print_If_File(list, "%8.2lf%8.2lf", row.joint.sigma_1_w_Ed, row.joint.sigma_2_w_Ed);
    }
    Write_Load_Intro_Table_Total(list, row.joint.U, U_run);
    Print_If_File(list, "\n");
  }

  // load_alone: the one row is the load without a combination.
  void Write_End(bool load_alone) const {
    End_Table_Block_Before_Legend(list);
    Write_List_Text(list, "%s", P);
    int item = 0;
    if (load_alone) Write_List_Item(list, item++, LEGEND_ITEMS_PER_LINE, "Lk -: Last allein");
    for (const char* legend :
         {"V╬\\z,Ed╬r in kN, q╬\\x╬r in kN/m, σ in N/mm²"_cp, "U╬\\w╬r: Ausnutzung der Halsnaht"_cp})
      Write_List_Item(list, item++, LEGEND_ITEMS_PER_LINE, legend);
    Write_List_Text(list, "\n");
    if (Utilisation_Computed(U_run)) Write_List_Text(list, "%s", "╬H*╬r) maximale Ausnutzung\n"_cp);
    Set_Text_Style(TEXT_STYLE_RUNNING);
  }
};

}  // namespace

bool Has_Loaded_Flange_Welds(const Cross_Section& girder, bool bottom) {
  return girder.rolled != 1 && !(bottom ? girder.through_welded_bottom : girder.through_welded_top);
}

int Verify_Flange_Welds(Position_Record* position, const Cross_Section* section, const Flange_Weld_Load& load,
                        std::FILE* list, int depth) {
  if (!position || !section) return 1;
  const Cross_Section& g = *section;
  if (!Has_Loaded_Flange_Welds(g)) return 0;
  if (!Verifiable(g, g.a_o, "keine Nahtdicke a╬\\o╬r"_cp, list)) return 1;
  Position_Record& p = *position;
  Top_Flange_Welds run{Weld_Pair(p, g, false), load, list, depth, list && depth >= 1};
  const double m = std::fabs(load.sigma_T) * g.t_w * g.t_w / 6.0;  // N·mm/mm
  run.couple = m / g.t_w;

  Write_Load_Intro_Heading(list, HEADING);
  if (run.printing) {
    Add_Paragraph_Space(LOAD_INTRO_SPACE_CM);
    Write_List_Text(list,
                    "%sModell: die beiden Halsnähte a╬\\o╬r tragen je Länge q╬\\z╬r = F╬\\z,Ed╬r/(2%ss╬\\w╬r) ± "
                    "m/t╬\\w╬r (Nahtflächen in der Wurzel) mit dem Stegmoment m = σ╬\\T,Ed╬r%st╬\\w╬r²/6 und den "
                    "Schubfluss q╬\\x╬r = V╬\\z,Ed╬r%sS╬\\f╬r/(2%sI╬\\y╬r)\n"_cp,
                    P, DOT, DOT, DOT, DOT);
    Write_List_Text(list,
                    "%sF╬\\z,Ed╬r = %.2lf kN,  s╬\\w╬r = %.2lf mm,  σ╬\\T,Ed╬r = %.2lf N/mm²,  m = %.3lf kNm/m,  "
                    "t╬\\w╬r = %.1lf mm,  a╬\\o╬r = %.1lf mm,  S╬\\f╬r = %.2lf cm³,  I╬\\y╬r = %.1lf cm╬/4╬r\n"_cp,
                    P, load.F * N_TO_KN, load.s_w, std::fabs(load.sigma_T), m * N_TO_KN, g.t_w, g.a_o,
                    run.pair.S_f / MM3_PER_CM3, g.I_y / MM4_PER_CM4);
  }
  int result = 0;
  const int count = p.second_list ? p.second_count : 0;
  if (count <= 0) result |= run.Combination(0.0, 0);
  for (int i = 0; i < count; ++i) result |= run.Combination(p.second_list[i].V_z, i + 1);
  Close_Chapter(list, run.printing);
  return result;
}

int Verify_Bottom_Flange_Welds(Position_Record* position, const Load_Introduction_Work& work, std::FILE* list,
                               int depth) {
  if (!position) return 1;
  const Cross_Section& g = work.section;
  if (!Has_Loaded_Flange_Welds(g, true)) return 0;
  if (!Verifiable(g, g.a_u, "keine Nahtdicke a╬\\u╬r"_cp, list)) return 1;
  Position_Record& p = *position;
  const bool printing = list && depth >= 1;
  Bottom_Flange_Welds run{Weld_Pair(p, g, true), list};
  const double F = p.F_GZT;
  // The wheel's load spreads at 45° from its contact to the web face.
  const double spread = 2.0 * ((g.b_fu - g.t_w) / 2.0 - work.n);
  const double l = std::min(spread, work.l_eff);

  Write_Load_Intro_Heading(list, HEADING);
  if (printing) {
    Add_Paragraph_Space(LOAD_INTRO_SPACE_CM);
    Write_List_Text(list,
                    "%sModell: jede Halsnaht a╬\\u╬r trägt die Radlast ihrer Seite auf der Länge l = 2%s((b╬\\fu╬r "
                    "- t╬\\w╬r)/2 - n) ¾ l╬\\eff╬r (Ausbreitung unter 45° bis zum Steg): σ╬\\%s╬r = τ╬\\%s╬r = "
                    "F╬\\z,Ed╬r/(2╬/1/2╬r%sa╬\\u╬r%sl), τ╬\\%s╬r aus dem Schubfluss q╬\\x╬r = "
                    "V╬\\z,Ed╬r%sS╬\\f╬r/(2%sI╬\\y╬r)\n"_cp,
                    P, DOT, Weld_Direction_Subscripts.perpendicular, Weld_Direction_Subscripts.perpendicular, DOT,
                    DOT, Weld_Direction_Subscripts.parallel, DOT, DOT);
    Write_List_Text(list,
                    "%sF╬\\z,Ed╬r = %.2lf kN,  n = %.1lf mm,  l╬\\eff╬r = %.1lf mm,  l = %.1lf mm,  t╬\\w╬r = %.1lf mm,  "
                    "t╬\\fu╬r = %.1lf mm,  a╬\\u╬r = %.1lf mm,  S╬\\f╬r = %.2lf cm³,  I╬\\y╬r = %.1lf cm╬/4╬r\n"_cp,
                    P, F * N_TO_KN, work.n, work.l_eff, l, g.t_w, g.t_fu, g.a_u, run.pair.S_f / MM3_PER_CM3,
                    g.I_y / MM4_PER_CM4);
  }
  if (!(l > COUNTS) || !std::isfinite(l)) {
    char text[160];
    std::snprintf(text, sizeof text, "(Nahtlänge unter dem Rad l = %.1lf mm ¾ 0)"_cp, l);
    Write_Calculation_Error_Line(list, text);
    Enter_Load_Intro_Utilisation(&p.load_intro, Load_Intro_Check::flange_welds, UTILISATION_FAILED);
    Close_Chapter(list, printing);
    return 1;
  }
  run.q_z = F / l;
  if (list) {
    // The throat against EN 1993-1-8 4.5.2, once for the pair.
    Weld_Record weld;
    Init_Weld_Record(&weld);
    weld.a = g.a_u;
    Check_Weld_Throat_Limits(&weld, g.t_w, g.t_fu, list, 0);
  }

  const int count = p.second_list ? p.second_count : 0;
  std::vector<Bottom_Flange_Welds::Row> rows;
  if (count <= 0) rows.push_back(run.Verify(0.0, 0));
  for (int i = 0; i < count; ++i) rows.push_back(run.Verify(p.second_list[i].V_z, i + 1));
  int result = 0;
  for (const Bottom_Flange_Welds::Row& row : rows) {
    result |= row.failed;
    Raise_Utilisation_Maximum(run.U_run, row.joint.U);
  }
  if (list) {
    run.Write_Head();
    for (const Bottom_Flange_Welds::Row& row : rows) run.Write_Row(row);
    run.Write_End(count <= 0);
  }
  Close_Chapter(list, printing);
  return result;
}
