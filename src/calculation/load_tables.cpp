// The internal forces of the load-combination lists in the "Belastung" part
// of the input protocol: up to four combinations as lines, more as a table,
// with the picture of the force directions at the right margin.

#include <cmath>
#include <string>

#include "calculation/input_protocol.h"
#include "output/list_text_writer.h"
#include "output/output_list_file.h"
#include "output/verdict_markers.h"
#include "platform/oli_layout.h"
#include "position/load_combinations.h"

namespace {

constexpr double COLUMN_SHOWN = 0.01;  // kN or kNm: a force up to it gets no column
constexpr double N_TO_KN = 0.001;
constexpr double NMM_TO_KNM = 1.0e-6;
constexpr int SHORT_LIST = 4;          // combinations written as lines
constexpr int FORCES_PER_LINE = 4;
constexpr int LOAD_ON_TOP_FLANGE = 0;

// One force column: the value of a combination in kN or kNm, its name in
// the lines and the head of the table, and whether it is a moment.
struct Force_Column {
  double (*value)(const Load_Combination&);
  const char* name;
  const char* head;
  bool moment;
};

const Force_Column ALL_COLUMNS[6] = {
    {[](const Load_Combination& c) { return c.N * N_TO_KN; }, "N╬\\Ed╬r"_cp, "      N╬\\Ed╬r  "_cp, false},
    {[](const Load_Combination& c) { return c.M_y * NMM_TO_KNM; }, "M╬\\y,Ed╬r"_cp, "     M╬\\y,Ed╬r "_cp, true},
    {[](const Load_Combination& c) { return c.V_z * N_TO_KN; }, "V╬\\z,Ed╬r"_cp, "     V╬\\z,Ed╬r "_cp, false},
    {[](const Load_Combination& c) { return c.M_z * NMM_TO_KNM; }, "M╬\\z,Ed╬r"_cp, "     M╬\\z,Ed╬r "_cp, true},
    {[](const Load_Combination& c) { return c.V_y * N_TO_KN; }, "V╬\\y,Ed╬r"_cp, "     V╬\\y,Ed╬r "_cp, false},
    {[](const Load_Combination& c) { return c.M_x * NMM_TO_KNM; }, "M╬\\x,Ed╬r"_cp, "     M╬\\x,Ed╬r "_cp, true},
};

// Plate buckling without the minor-axis forces: N, M, V.
const Force_Column IN_PLANE_COLUMNS[3] = {
    {ALL_COLUMNS[0].value, "N╬\\Ed╬r"_cp, "      N╬\\Ed╬r  "_cp, false},
    {ALL_COLUMNS[1].value, "M╬\\Ed╬r"_cp, "      M╬\\Ed╬r  "_cp, true},
    {ALL_COLUMNS[2].value, "V╬\\Ed╬r"_cp, "      V╬\\Ed╬r  "_cp, false},
};

// Which combinations of a list count and which force columns it shows.
struct List_View {
  const Load_Combination* combinations = nullptr;
  int count = 0;
  bool every_combination = false;  // fatigue: every combination counts
  int in_plane_only = 0;           // Test_Load_Combination_Forces's switch
  const Force_Column* columns[6] = {};
  int column_count = 0;

  bool Has_Forces(const Load_Combination& c) const {
    return every_combination || Test_Load_Combination_Forces(&c, in_plane_only);
  }
  // A list that is empty or holds one combination without forces.
  bool Is_Empty() const { return count <= 0 || !combinations || (count == 1 && !Has_Forces(combinations[0])); }
};

List_View Make_View(const Position_Record& p, const Load_Combination* combinations, int count) {
  List_View view;
  view.combinations = combinations;
  view.count = combinations ? count : 0;
  view.every_combination = p.fatigue != 0;
  const Force_Column* candidates = ALL_COLUMNS;
  int candidate_count = 6;
  // A list that holds a component the verification does not take shows
  // every column that holds a value: the force that fails the run is
  // echoed as entered (Load_Components_Left_Out).
  view.in_plane_only = Load_Forces_In_Plane_Only(&p) && !Load_List_Components_Left_Out(&p, combinations, view.count);
  if (view.in_plane_only) {
    candidates = IN_PLANE_COLUMNS;
    candidate_count = 3;
  }
  for (int k = 0; k < candidate_count; ++k) {
    for (int i = 0; i < view.count; ++i) {
      const Load_Combination& c = view.combinations[i];
      if (view.Has_Forces(c) && std::fabs(candidates[k].value(c)) > COLUMN_SHOWN) {
        view.columns[view.column_count++] = &candidates[k];
        break;
      }
    }
  }
  return view;
}

// Up to four combinations, each as one line (two with more than four
// forces) after its number and designation.
void Write_Short_List(const List_View& view, std::FILE* list) {
  Set_Tab_Width(LIST_UNIT_CM, 5.0);
  for (int i = 0; i < view.count; ++i) {
    const Load_Combination& c = view.combinations[i];
    if (!view.Has_Forces(c)) continue;
    Write_List_Text(list, "%sLk %d", List_Line_Prefix, i + 1);
    const std::string designation = List_Name_Text(Get_Trimmed_Designation(&c));
    if (!designation.empty()) {
      Print_If_File(list, ": ╬t%s\n"_cp, Format_Grey_Text(designation.c_str()));
      Print_If_File(list, "%s", List_Line_Prefix);
    } else {
      Write_List_Text(list, ":");
    }
    Write_List_Text(list, " ╬t"_cp);
    int on_line = 0;
    for (int k = 0; k < view.column_count; ++k) {
      const Force_Column& column = *view.columns[k];
      if (on_line == FORCES_PER_LINE) {
        Write_List_Text(list, "\n%s ╬t"_cp, List_Line_Prefix);
        on_line = 0;
      }
      Write_List_Text(list, "%s%s = %.2lf %s", on_line ? ", " : "", column.name, column.value(c),
                      column.moment ? "kNm" : "kN");
      ++on_line;
    }
    Write_List_Text(list, "\n");
  }
}

// More than four combinations as a table block, with the legend of the
// column names below it.
void Write_Table(const List_View& view, std::FILE* list, bool second_list) {
  const int c = view.column_count;
  Close_Text_Block(list);
  OLI_setFlags(list, TABLE_LAYOUT_FLAGS);
  if (second_list)
    Print_If_File(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n4.5 %lf\n", 11.0 * c + 4.5);
  else
    Print_If_File(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n4.5 %.1lf\n", 11.0 * c + 4.5);
  Print_If_File(list, " Lk    ");
  for (int k = 0; k < c; ++k) Print_If_File(list, "%s", view.columns[k]->head);
  Print_If_File(list, "\n");
  Print_If_File(list, "       ");
  for (int k = 0; k < c; ++k) Print_If_File(list, "%s", view.columns[k]->moment ? "      kNm  " : "      kN   ");
  Print_If_File(list, "\n");
  for (int i = 0; i < view.count; ++i) {
    const Load_Combination& combination = view.combinations[i];
    if (!view.Has_Forces(combination)) continue;
    Print_If_File(list, " %-4d", i + 1);
    for (int k = 0; k < c; ++k) Print_List_Cells(list, " %10.2lf", view.columns[k]->value(combination));
    const std::string designation = List_Name_Text(Get_Trimmed_Designation(&combination));
    if (!designation.empty()) Print_If_File(list, "  %s", designation.c_str());
    Print_If_File(list, "\n");
  }
  End_Table_Block_Before_Legend(list);
  Write_List_Text(list, "%s", List_Line_Prefix);
  std::string legend;
  for (int k = 0; k < c; ++k) {
    if (k) legend += ",";
    legend += view.columns[k]->name;
  }
  legend += ": Bemessungsgrößen im Querschnitt"_cp;
  Write_List_Item(list, 0, 3, legend.c_str());
  Write_List_Text(list, "\n");
  Set_Text_Style(TEXT_STYLE_RUNNING);
}

void Write_List(const List_View& view, std::FILE* list, bool second_list) {
  if (view.count <= SHORT_LIST)
    Write_Short_List(view, list);
  else
    Write_Table(view, list, second_list);
}

// The picture of the force directions at the right margin, beside the lists.
void Write_Force_Picture(const Position_Record& p, std::FILE* list) {
  Close_Text_Block(list);
  const double indent = Get_Paragraph_Indent();
  OLI_storeYPosition(list, 1);
  OLI_setMarginsCM(list, 1, 14.0, 0.0);
  OLI_setYPositionCM(list, 1, -0.5);
  Write_Font_Picture_Block(list, p.plate_buckling ? "schnittgroessen_b" : "schnittgroessen_e", 3.0, 2.5);
  OLI_restoreYPosition(list, 1);
  OLI_setMarginsCM(list, 1, indent, 0.0);
}

}  // namespace

void Print_Load_Tables(Position_Record* position, std::FILE* list, int) {
  if (!position || !list) return;
  const Position_Record& p = *position;
  if (p.print_settings.sketches) Write_Force_Picture(p, list);

  if (p.load_introduction) {
    const List_View ultimate = Make_View(p, p.second_list, p.second_count);
    if ((p.load_intro.ultimate || (p.load_intro.transverse_load && p.load_flange == LOAD_ON_TOP_FLANGE)) &&
        !ultimate.Is_Empty()) {
      Write_List_Text(list, "%sSchnittgrößen im Grenzzustand der Tragfähigkeit (GZT):\n"_cp, List_Line_Prefix);
      Write_List(ultimate, list, true);
    }
    const List_View serviceability = Make_View(p, p.first_list, p.first_count);
    if (p.load_intro.serviceability && p.F_GZG > 0.001 && !serviceability.Is_Empty()) {
      Write_List_Text(list, "%sSchnittgrößen im Grenzzustand der Gebrauchstauglichkeit (GZG):\n"_cp,
                      List_Line_Prefix);
      Write_List(serviceability, list, false);
    }
    return;
  }
  if (!p.plate_buckling && !p.fatigue) return;
  const List_View first = Make_View(p, p.first_list, p.first_count);
  if (first.count <= 0) return;
  if (p.plate_buckling && first.Is_Empty()) return;
  Write_List(first, list, false);
}
