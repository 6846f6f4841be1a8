#include "crane_runway/flange_welds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "connections/weld_joint.h"
#include "connections/weld_verification.h"
#include "crane_runway/combination_runs.h"
#include "crane_runway/load_intro_list.h"
#include "crane_runway/load_intro_table.h"
#include "crane_runway/load_intro_units.h"
#include "crane_runway/wheel_load_effects.h"
#include "cross_sections/weld_throat_text.h"
#include "materials/safety_factors.h"
#include "output/limit_relation.h"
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
// Legend items a line under the table of the welds.
constexpr int LEGEND_ITEMS_PER_LINE = 3;
// The value columns of the table of the welds, V_z,Ed, q_x and the two
// stresses, and their captions and characters; the total's characters.
constexpr int TABLE_VALUES = 4;
constexpr const char* CAPTIONS[TABLE_VALUES] = {"   V╬\\z,Ed╬r"_cp, "      q╬\\x╬r"_cp, "  σ╬\\1,w,Ed╬r"_cp,
                                                 "  σ╬\\2,w,Ed╬r"_cp};
struct Column_Widths {
  int value[TABLE_VALUES];
  int total;
};
constexpr Column_Widths DEFAULT_WIDTHS = {{8, 8, 9, 9}, LOAD_INTRO_TOTAL_WIDTH};

// The two welds of one flange under the load: the girder, the throat as
// entered, the plate they join to the web, gamma_M2 and the flange's first
// moment about the centroid for the shear flow.  The welds are named as
// entered: the top flange of a girder turned for the run is its bottom
// flange entered, whose throat is a_u.
struct Weld_Pair {
  const Cross_Section& g;
  double a;        // mm
  double t_f;      // mm, the flange's thickness
  const char* flange;  // its name as entered
  const char* throat;  // the subscript of its throat as entered, "o" or "u"
  double S_f;      // mm³
  Partial_Safety_Factors factors;

  // bottom: the welds of the section's bottom flange; named_bottom: they are
  // those of the bottom flange entered.
  Weld_Pair(const Position_Record& position, const Cross_Section& girder, bool bottom, bool named_bottom)
      : g(girder),
        a(bottom ? girder.a_u : girder.a_o),
        t_f(bottom ? girder.t_fu : girder.t_fo),
        flange(named_bottom ? "Untergurt" : "Obergurt"),
        throat(named_bottom ? "u" : "o"),
        S_f(bottom ? girder.b_fu * girder.t_fu * (girder.h - girder.t_fu / 2.0 - girder.z_s)
                   : girder.b_fo * girder.t_fo * (girder.z_s - girder.t_fo / 2.0)) {
    Clear_Safety_Factors(&factors);
    factors.gamma_M2 = position.safety_factors.gamma_M2;
  }
  Weld_Pair(const Weld_Pair&) = delete;  // its joints point to its factors

  // The shear flow of V_z on each of the two welds, N/mm.
  double Shear_Flow(double V_z) const { return std::fabs(V_z) * S_f / (2.0 * g.I_y); }

  // The plates the welds join as Verify joins them: the web and the flange.
  void Join(Weld_Joint& joint) const {
    Copy_Material(&g.material, &joint.plate_1.material);
    joint.plate_1.t = g.t_w;
    Copy_Material(&g.material, &joint.plate_2.material);
    joint.plate_2.t = t_f;
  }

  // The line naming the plate whose f_u the welds take.
  void Write_Strength_Part(std::FILE* list) const {
    Weld_Joint joint;
    Init_Weld_Joint(&joint);
    Join(joint);
    Write_Weld_Strength_Part(list, {joint.plate_1, "Steg"}, {joint.plate_2, flange});
  }

  // The throat rules of EN 1993-1-8 4.5.2, once for the welds of the pair.
  void Write_Throat_Rules(std::FILE* list) const {
    Weld_Record weld;
    Init_Weld_Record(&weld);
    weld.a = a;
    Check_Weld_Throat_Limits(&weld, g.t_w, t_f, list, 0);
  }

  // One weld with q_z (vertical) and q_x (along the weld) per length, N/mm,
  // verified at the depth without the throat rules (Write_Throat_Rules
  // lists them).  The joint's result.
  int Verify(Weld_Joint& joint, double q_z, double q_x, std::FILE* list, int depth) const {
    Init_Weld_Joint(&joint);
    joint.factors = &factors;
    joint.weld.a = a;
    joint.weld.l_w = 0.0;
    joint.weld.angle = 90.0;
    joint.throat_rules_listed = 0;
    Join(joint);
    joint.load_mode = WELD_LOAD_PER_LENGTH;
    joint.F_sigma_perp = q_z * std::sqrt(0.5) * PER_METRE;
    joint.F_tau_perp = q_z * std::sqrt(0.5) * PER_METRE;
    joint.F_tau_parallel = q_x * PER_METRE;
    return Verify_Weld_Joint(&joint, list, depth);  // U = UTILISATION_FAILED when failed
  }
};

// Whether the pair's welds can be verified: a throat above 0.1 mm and the
// section's I_y; otherwise the chapter says why (result false), naming the
// throat as entered.
bool Verifiable(const Weld_Pair& pair, std::FILE* list) {
  if (!(pair.a > NO_WELD_THROAT)) {
    Write_Check_Not_Carried_Out(list, HEADING, Formatted_List_Text("keine Nahtdicke a╬\\%s╬r"_cp, pair.throat).c_str());
    return false;
  }
  if (!(pair.g.I_y > COUNTS)) {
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

// The welds of a pair in one ultimate combination (number 1-based, 0 for
// the load alone): both welds, one when they carry alike; the governing
// weld's stresses and U.
struct Weld_Row {
  int number = 0;
  double V_z = 0.0;      // N
  double q_x = 0.0;      // N/mm
  int welds = 1;
  double q_z[2] = {};    // N/mm, each weld's
  double sigma_1_w_Ed = 0.0, sigma_2_w_Ed = 0.0;  // N/mm², the governing weld's
  double U = 0.0;        // the governing weld's; a failure governs
  int failed = 0;        // a verification of the row failed
};

// A chapter of flange welds after its heading, model and inputs: the
// throat rules once, every ultimate combination (the load alone without
// one) verified silently, then listed by the print detail level as the
// combination checks list theirs: below level 3 every combination in
// full; at level 3 one table row each and the detailed combination in
// full; at level 4 the governing one in full alone.  Without printing
// (depth 0) the table.
class Flange_Weld_Chapter {
 public:
  // q_0: each weld's vertical force per length without the couple, N/mm;
  // couple: the couple's share on each weld, + on weld 1, - on weld 2.
  Flange_Weld_Chapter(Position_Record& p, const Weld_Pair& pair, Combination_Run_Input& in, double q_0,
                      double couple)
      : p_(p), pair_(pair), in_(in), list_(in.list), printing_(in.list && in.printing), q_0_(q_0), couple_(couple) {}

  int Run() {
    // The plate whose f_u the welds take, where it is of a band above 40 mm.
    if (printing_) pair_.Write_Strength_Part(list_);
    if (list_) pair_.Write_Throat_Rules(list_);
    const int count = p_.second_list ? p_.second_count : 0;
    std::vector<Weld_Row> rows;
    rows.reserve(static_cast<std::size_t>(std::max(count, 1)));
    if (count <= 0) rows.push_back(Verify(0.0, 0));
    for (int i = 0; i < count; ++i) rows.push_back(Verify(p_.second_list[i].V_z, i + 1));
    int result = 0;
    double U_run = 0.0;
    int governing = 0;  // the governing row, index + 1
    for (std::size_t r = 0; r < rows.size(); ++r) {
      result |= rows[r].failed;
      if (Raise_Utilisation_Maximum(U_run, rows[r].U)) governing = static_cast<int>(r) + 1;
    }
    in_.governing = count > 0 ? governing : 0;
    if (list_) Write(rows, U_run, governing, count <= 0);
    Close_Chapter(list_, printing_);
    return result;
  }

 private:
  // Each weld's U enters the block's maxima with the combination.
  Weld_Row Verify(double V_z, int number) const {
    Weld_Row row;
    row.number = number;
    row.V_z = V_z;
    row.q_x = pair_.Shear_Flow(V_z);
    row.welds = Counts(couple_) ? 2 : 1;
    for (int weld = 0; weld < row.welds; ++weld) {
      row.q_z[weld] = q_0_ + (weld == 0 ? couple_ : -couple_);
      Weld_Joint joint;
      row.failed |= pair_.Verify(joint, row.q_z[weld], row.q_x, nullptr, 0);
      Enter_Load_Intro_Utilisation(&p_.load_intro, Load_Intro_Check::flange_welds, joint.U, number);
      if (Raise_Utilisation_Maximum(row.U, joint.U)) {
        row.sigma_1_w_Ed = joint.sigma_1_w_Ed;
        row.sigma_2_w_Ed = joint.sigma_2_w_Ed;
      }
    }
    return row;
  }

  void Write(const std::vector<Weld_Row>& rows, double U_run, int governing, bool load_alone) const {
    const Print_Settings& ps = p_.print_settings;
    const int L = ps.detail_level;
    if (L < DETAIL_TABLE && printing_) {
      for (const Weld_Row& row : rows) Write_In_Full(row, false);
      return;
    }
    const int detailed = printing_ ? Get_Detailed_Combination(ps, governing, static_cast<int>(rows.size())) : -1;
    if (L != DETAIL_GOVERNING || detailed < 0) {
      const Column_Widths widths = Widths(rows);
      Write_Table_Head(widths);
      bool governing_marked = false;
      for (const Weld_Row& row : rows) governing_marked |= Write_Table_Row(row, U_run, widths);
      Write_Table_End(governing_marked, load_alone);
    }
    if (detailed < 0) return;
    if (L == DETAIL_TABLE) Add_Paragraph_Space(LOAD_INTRO_SPACE_CM);
    Write_In_Full(rows[static_cast<std::size_t>(detailed)], true);
  }

  // The combination's line, then each weld's forces per length and its
  // verification (sigma_perp, tau_perp, tau_parallel and the two
  // conditions), computed anew as the silent pass computed them.
  void Write_In_Full(const Weld_Row& row, bool detailed) const {
    if (row.number > 0)
      Write_List_Text(list_, "%sLk %d:  V╬\\z,Ed╬r = %.2lf kN"_cp, P, row.number, row.V_z * N_TO_KN);
    else
      Write_List_Text(list_, "%sLast allein:  V╬\\z,Ed╬r = 0"_cp, P);
    if (detailed) Write_Detailed_Combination_Mark(list_, p_.print_settings);
    Write_List_Text(list_, "\n");
    const int weld_depth = std::max(in_.depth - 1, 1);
    for (int weld = 0; weld < row.welds; ++weld) {
      Write_Weld_Of_Pair(list_, row.welds == 1, weld);
      Write_List_Text(list_, "  q╬\\z╬r = %.2lf kN/m,  q╬\\x╬r = %.2lf kN/m\n"_cp, row.q_z[weld], row.q_x);
      Weld_Joint joint;
      pair_.Verify(joint, row.q_z[weld], row.q_x, list_, weld_depth);
    }
  }

  // The texts of a row's value cells: V_z,Ed, q_x, sigma_1,w,Ed and
  // sigma_2,w,Ed ("---" for a failed verification).
  static std::array<std::string, TABLE_VALUES> Cell_Texts(const Weld_Row& row) {
    const auto fixed = [](double value) { return Formatted_List_Text("%.2lf", value); };
    const bool failed = Utilisation_Failed(row.U);
    return {fixed(row.V_z * N_TO_KN), fixed(row.q_x), failed ? "---" : fixed(row.sigma_1_w_Ed),
            failed ? "---" : fixed(row.sigma_2_w_Ed)};
  }

  // The widths of the columns: each as wide as its widest value and a
  // blank, never narrower than its caption's column.
  static Column_Widths Widths(const std::vector<Weld_Row>& rows) {
    Column_Widths w = DEFAULT_WIDTHS;
    for (const Weld_Row& row : rows) {
      const auto texts = Cell_Texts(row);
      for (int k = 0; k < TABLE_VALUES; ++k) w.value[k] = Table_Cell_Width(w.value[k], texts[k].c_str());
      if (!Utilisation_Failed(row.U)) w.total = Table_Cell_Width(w.total, Format_List_Utilisation(row.U).c_str());
    }
    return w;
  }

  void Write_Table_Head(const Column_Widths& w) const {
    Close_Text_Block(list_);
    OLI_setFlags(list_, TABLE_LAYOUT_FLAGS);
    Print_If_File(list_, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 5");
    // The total starts after the number and the four value columns.
    double total = 4.5;
    for (int k = 0; k < TABLE_VALUES; ++k) total += w.value[k];
    Print_If_File(list_, "\n4.4 4.6 %.1lf %.1lf %.1lf\n", total, total, total);
    // The captions end where the digits of their columns end, two blanks
    // at least between them; a column widened for its values widens its
    // caption and rule on the left.
    Print_If_File(list_, " Lk  ");
    for (int k = 0; k < TABLE_VALUES; ++k)
      Print_If_File(list_, "%*s%s", w.value[k] - DEFAULT_WIDTHS.value[k], "", CAPTIONS[k]);
    Print_If_File(list_, "%*s%s\n", w.total - DEFAULT_WIDTHS.total, "", "     U╬\\w╬r   "_cp);
    Print_If_File(list_, " --  ");
    for (int k = 0; k < TABLE_VALUES; ++k) Print_If_File(list_, "%*s", w.value[k], "---");
    Print_If_File(list_, "%*s%s\n", w.total - DEFAULT_WIDTHS.total + 7, "---", "   ");
  }

  // Whether the row was marked governing.
  bool Write_Table_Row(const Weld_Row& row, double U_run, const Column_Widths& w) const {
    if (row.number > 0)
      Print_If_File(list_, " %-4d", row.number);
    else
      Print_If_File(list_, " %-4s", "-");
    const auto texts = Cell_Texts(row);
    for (int k = 0; k < TABLE_VALUES; ++k) Print_If_File(list_, "%*s", w.value[k], texts[k].c_str());
    const bool governing = Write_Load_Intro_Table_Total(list_, row.U, U_run, w.total);
    Print_If_File(list_, "\n");
    return governing;
  }

  // load_alone: the one row is the load without a combination;
  // governing_marked: a row carries the "*".
  void Write_Table_End(bool governing_marked, bool load_alone) const {
    End_Table_Block_Before_Legend(list_);
    Write_List_Text(list_, "%s", P);
    int item = 0;
    if (load_alone) Write_List_Item(list_, item++, LEGEND_ITEMS_PER_LINE, "Lk -: Last allein");
    for (const char* legend : {"V╬\\z,Ed╬r in kN, q╬\\x╬r in kN/m, σ in N/mm²"_cp,
                               "U╬\\w╬r: Ausnutzung der maßgebenden Halsnaht"_cp})
      Write_List_Item(list_, item++, LEGEND_ITEMS_PER_LINE, legend);
    Write_List_Text(list_, "\n");
    if (governing_marked) Write_List_Text(list_, "%s", "╬H*╬r) maximale Ausnutzung\n"_cp);
    Set_Text_Style(TEXT_STYLE_RUNNING);
  }

  Position_Record& p_;
  const Weld_Pair& pair_;
  Combination_Run_Input& in_;
  std::FILE* list_;
  bool printing_;
  double q_0_, couple_;
};

// The length l of each bottom-flange weld that carries a wheel: the wheel's
// load spreads at 45° from its contact to the web face, m' = (b_fu -
// t_w)/2 - n along the weld to either side, towards the girder end only as
// far as the flange reaches, e (0 at an unsupported flange end, x_e up to
// m' near a buffer or a supported flange end, m' outside the end
// regions).  A lone wheel: m' + e; where the spread of the next wheel, a_R
// (the axle distance x_w of EN 1993-6 Table 6.2, as l_eff reads it) away on
// the side away from the end, overlaps (a_R < 2 m'), the two wheels share
// the length m' + e + a_R that their spreads cover; never more than l_eff.
struct Bottom_Weld_Length {
  enum class Case { lone_wheel, two_wheels, effective_length };

  int position;
  double m_prime;  // mm
  double e;        // mm, the spread on the end side
  bool overlap;    // the next wheel's spread overlaps
  double lone;     // m' + e, mm
  double shared;   // (m' + e + a_R)/2, mm (with an overlap)
  double a_R;      // mm
  double l;        // mm
  Case gives;

  Bottom_Weld_Length(const Cross_Section& g, int wheel_position, double n, double axle_distance, double x_e,
                     double l_eff)
      : position(wheel_position), a_R(axle_distance) {
    m_prime = (g.b_fu - g.t_w) / 2.0 - n;
    e = End_Side_Spread(wheel_position, x_e);
    lone = m_prime + e;
    overlap = a_R < 2.0 * m_prime;
    shared = (m_prime + e + a_R) / 2.0;
    l = lone;
    gives = Case::lone_wheel;
    if (overlap && shared < l) {
      l = shared;
      gives = Case::two_wheels;
    }
    if (l_eff < l) {
      l = l_eff;
      gives = Case::effective_length;
    }
  }

  // The wheel's place and e, then which case gave l.
  void Write(std::FILE* list, double x_e, double l_eff) const {
    Write_List_Text(list, "%s%s: ", P, Place());
    if (position == WHEEL_REMOTE_FROM_END)
      Write_List_Text(list, "e = m' = %.1lf mm\n", e);
    else if (position == WHEEL_NEAR_BUFFER || position == WHEEL_NEAR_SUPPORTED_END)
      Write_List_Text(list, "e = min(x╬\\e╬r; m') = min(%.1lf mm; %.1lf mm) = %.1lf mm\n"_cp, x_e, m_prime, e);
    else
      Write_List_Text(list, "e = 0 (die Ausbreitung erreicht den Steg nur auf einer Seite)\n"_cp);
    Write_List_Text(list, "%s", P);
    switch (gives) {
      case Case::lone_wheel:
        if (overlap) {
          const Relation_Line r = Format_Relation(lone, Relation_Le(lone, shared), shared, 1, 1);
          Write_List_Text(list, "l = m' + e = %s mm  %s  (m' + e + a╬\\R╬r)/2 = %s mm"_cp, r.value.c_str(), r.sign,
                          r.limit.c_str());
        } else {
          const Relation_Line r = Format_Relation(a_R, Relation_Ge(a_R, 2.0 * m_prime), 2.0 * m_prime, 1, 1);
          Write_List_Text(list, "l = m' + e = %.1lf mm  (ein Rad: a╬\\R╬r = %s mm %s 2%sm' = %s mm)"_cp, l,
                          r.value.c_str(), r.sign, DOT, r.limit.c_str());
        }
        break;
      case Case::two_wheels: {
        const Relation_Line r = Format_Relation(a_R, List_Relation::less, 2.0 * m_prime, 1, 1);
        Write_List_Text(list,
                        "l = (m' + e + a╬\\R╬r)/2 = %.1lf mm  (zwei Räder teilen sich die Naht: a╬\\R╬r = %s mm "
                        "%s 2%sm' = %s mm)"_cp,
                        l, r.value.c_str(), r.sign, DOT, r.limit.c_str());
        break;
      }
      case Case::effective_length: {
        const bool shared_governs = overlap && shared < lone;
        const Relation_Line r = Format_Relation(l_eff, List_Relation::less, shared_governs ? shared : lone, 1, 1);
        Write_List_Text(list, "l = l╬\\eff╬r = %s mm  %s %s = %s mm"_cp, r.value.c_str(), r.sign,
                        shared_governs ? "(m' + e + a╬\\R╬r)/2"_cp : "m' + e", r.limit.c_str());
        break;
      }
    }
    Write_List_Text(list, "\n");
  }

 private:
  double End_Side_Spread(int wheel_position, double x_e) const {
    switch (wheel_position) {
      case WHEEL_REMOTE_FROM_END:
        return m_prime;
      case WHEEL_NEAR_BUFFER:
      case WHEEL_NEAR_SUPPORTED_END:
        return std::clamp(x_e, 0.0, std::max(m_prime, 0.0));
      default:  // at an unsupported flange end, and any place not known: no flange beyond the wheel
        return 0.0;
    }
  }

  const char* Place() const {
    switch (position) {
      case WHEEL_REMOTE_FROM_END:
        return "Rad außerhalb der Trägerendbereiche"_cp;
      case WHEEL_NEAR_BUFFER:
        return "Rad am Trägerende (Prellbock)"_cp;
      case WHEEL_NEAR_SUPPORTED_END:
        return "Rad am Trägerende (gestützter Unterflansch)"_cp;
      default:
        return "Rad am Trägerende (ungestützter Unterflansch)"_cp;
    }
  }
};

}  // namespace

bool Has_Loaded_Flange_Welds(const Cross_Section& girder, bool bottom) {
  return girder.rolled != 1 && !(bottom ? girder.through_welded_bottom : girder.through_welded_top);
}

int Verify_Flange_Welds(Position_Record* position, const Flange_Weld_Load& load, Combination_Run_Input* run) {
  if (!position || !run || !run->section) return 1;
  const Cross_Section& g = *run->section;
  if (!Has_Loaded_Flange_Welds(g)) return 0;
  std::FILE* list = run->list;
  Position_Record& p = *position;
  const Weld_Pair pair(p, g, false, run->turned != 0);
  if (!Verifiable(pair, list)) return 1;
  const double m = std::fabs(load.sigma_T) * g.t_w * g.t_w / 6.0;  // N·mm/mm

  Write_Load_Intro_Heading(list, HEADING);
  if (list && run->printing) {
    Add_Paragraph_Space(LOAD_INTRO_SPACE_CM);
    Write_List_Text(list,
                    "%sModell: die beiden Halsnähte a╬\\%s╬r tragen je Länge q╬\\z╬r = F╬\\z,Ed╬r/(2%ss╬\\w╬r) ± "
                    "m/t╬\\w╬r (Nahtflächen in der Wurzel) mit dem Stegmoment m = σ╬\\T,Ed╬r%st╬\\w╬r²/6 und den "
                    "Schubfluss q╬\\x╬r = V╬\\z,Ed╬r%sS╬\\f╬r/(2%sI╬\\y╬r)\n"_cp,
                    P, pair.throat, DOT, DOT, DOT, DOT);
    Write_List_Text(list,
                    "%sF╬\\z,Ed╬r = %.2lf kN,  s╬\\w╬r = %.2lf mm,  σ╬\\T,Ed╬r = %.2lf N/mm²,  m = %.3lf kNm/m,  "
                    "t╬\\w╬r = %.1lf mm,  a╬\\%s╬r = %s mm,  S╬\\f╬r = %.2lf cm³,  I╬\\y╬r = %.1lf cm╬/4╬r\n"_cp,
                    P, load.F * N_TO_KN, load.s_w, std::fabs(load.sigma_T), m * N_TO_KN, g.t_w, pair.throat,
                    Format_Weld_Throat(pair.a).c_str(), pair.S_f / MM3_PER_CM3, g.I_y / MM4_PER_CM4);
  }
  double q_0 = load.s_w > COUNTS ? load.F / (2.0 * load.s_w) : 0.0;
  double couple = m / g.t_w;
  // Two wheels: both wheels' shares where weld 1 carries the most.
  const Wheel_Pair_Point both = Find_Wheel_Pair_Point(load.pair, q_0, couple);
  if (both.adds) {
    q_0 *= both.pressure;
    couple *= both.bending;
    if (list) {
      Write_List_Text(list, "%sZwei Räder im Abstand a╬\\R╬r = %.1lf mm (Modell der Stegpressung)"_cp, P,
                      load.pair.a_R);
      if (both.placed)
        Write_List_Text(list, ", Räder bei x = %.1lf mm und %.1lf mm, Punkt x = %.1lf mm (von Feldmitte)"_cp,
                        both.first, both.second, both.x);
      Write_List_Text(list, ":  q╬\\z╬r = %.*f%sF╬\\z,Ed╬r/(2%ss╬\\w╬r)"_cp, Wheel_Pair_Factor_Decimals({both.pressure}),
                      both.pressure, DOT, DOT);
      if (Counts(couple))
        Write_List_Text(list, " ± %.*f%sm/t╬\\w╬r"_cp, Wheel_Pair_Factor_Decimals({both.bending}), both.bending, DOT);
      Write_List_Text(list, "\n");
    }
  }
  Flange_Weld_Chapter chapter(p, pair, *run, q_0, couple);
  return chapter.Run();
}

int Verify_Bottom_Flange_Welds(Position_Record* position, Combination_Run_Input* run) {
  if (!position || !run || !run->section || !run->work) return 1;
  const Cross_Section& g = *run->section;
  const Load_Introduction_Work& work = *run->work;
  if (!Has_Loaded_Flange_Welds(g, true)) return 0;
  std::FILE* list = run->list;
  Position_Record& p = *position;
  const Weld_Pair pair(p, g, true, true);
  if (!Verifiable(pair, list)) return 1;
  const bool printing = list && run->printing;
  const double F = p.F_GZT;
  const Bottom_Weld_Length length(g, p.wheel_position, work.n, p.a_R, p.x_e, work.l_eff);
  const double l = length.l;

  Write_Load_Intro_Heading(list, HEADING);
  if (printing) {
    Add_Paragraph_Space(LOAD_INTRO_SPACE_CM);
    Write_List_Text(list,
                    "%sModell: jede Halsnaht a╬\\u╬r trägt die Radlast ihrer Seite auf der Länge l, die ihre "
                    "Ausbreitung unter 45° vom Rad bis zum Steg erreicht: σ╬\\%s╬r = τ╬\\%s╬r = "
                    "F╬\\z,Ed╬r/(2╬/1/2╬r%sa╬\\u╬r%sl), τ╬\\%s╬r aus dem Schubfluss q╬\\x╬r = "
                    "V╬\\z,Ed╬r%sS╬\\f╬r/(2%sI╬\\y╬r)\n"_cp,
                    P, Weld_Direction_Subscripts.perpendicular, Weld_Direction_Subscripts.perpendicular, DOT, DOT,
                    Weld_Direction_Subscripts.parallel, DOT, DOT);
    Write_List_Text(list,
                    "%sl = min(m' + e; (m' + e + a╬\\R╬r)/2; l╬\\eff╬r), m' = (b╬\\fu╬r - t╬\\w╬r)/2 - n, e die "
                    "Ausbreitung zum Trägerende hin; (m' + e + a╬\\R╬r)/2, wo sich die Ausbreitungen zweier Räder "
                    "überschneiden (a╬\\R╬r < 2%sm')\n"_cp,
                    P, DOT);
    Write_List_Text(list,
                    "%sF╬\\z,Ed╬r = %.2lf kN,  n = %.1lf mm,  m' = %.1lf mm,  a╬\\R╬r = %.1lf mm,  l╬\\eff╬r = %.1lf mm,  "
                    "t╬\\w╬r = %.1lf mm,  t╬\\fu╬r = %.1lf mm,  a╬\\u╬r = %s mm,  S╬\\f╬r = %.2lf cm³,  "
                    "I╬\\y╬r = %.1lf cm╬/4╬r\n"_cp,
                    P, F * N_TO_KN, work.n, length.m_prime, p.a_R, work.l_eff, g.t_w, g.t_fu,
                    Format_Weld_Throat(pair.a).c_str(), pair.S_f / MM3_PER_CM3, g.I_y / MM4_PER_CM4);
    length.Write(list, p.x_e, work.l_eff);
  }
  if (!(l > COUNTS) || !std::isfinite(l)) {
    Write_Calculation_Error_Line(list, Formatted_List_Text("(Nahtlänge unter dem Rad l = %.1lf mm ¾ 0)"_cp, l).c_str());
    Enter_Load_Intro_Utilisation(&p.load_intro, Load_Intro_Check::flange_welds, UTILISATION_FAILED);
    Close_Chapter(list, printing);
    return 1;
  }
  Flange_Weld_Chapter chapter(p, pair, *run, F / l, 0.0);
  return chapter.Run();
}
