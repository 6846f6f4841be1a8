#include "crane_runway/notch_case_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "crane_runway/fatigue_parameters.h"
#include "crane_runway/fatigue_verification.h"
#include "cross_sections/weld_throat_text.h"
#include "crane_runway/notch_points.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/output_list_file.h"
#include "platform/oli_layout.h"

namespace {

constexpr double CATEGORY_PRESENT = 0.001;  // a category column is shown above this, N/mm²
constexpr int ROWS_WITHOUT_BREAK = 20;      // a longer table may break across pages
constexpr double TABLE_RAISE_CM = -0.5;     // the footnote moves up to the table's last row
constexpr int VALUE_WIDTH = 8;              // characters of a value column

// Every point the run verifies: switched on, of a kind, or of the side
// left out and verified all the same.
bool Is_Listed(const Notch_Point& point) { return Notch_Point_Verified_Kind(point) >= 0 && point.active == 1; }

// Where the point lies, as the location column shows it (22 characters).
std::string Location_Text(const Notch_Point& point) {
  const char* place = Notch_Point_Place(Notch_Point_Verified_Kind(point), point.flags);
  return *place ? Formatted_List_Text("  %-20s", place) : std::string();
}

// A value of the table, "%.1lf" right-aligned in its column of 8
// characters, one blank kept before a wider one.
void Write_Value_Cell(std::FILE* list, double value) {
  const std::string text = Formatted_List_Text("%.1lf", value);
  Print_If_File(list, "%*s", Table_Cell_Width(VALUE_WIDTH, text.c_str()), text.c_str());
}

// The footnote of a category whose stress the run does not compute at the
// point (Notch_Point::unverified_components).
constexpr const char* NOT_VERIFIED_NOTE =
    "n.n.: nicht nachgewiesen (Δσ╬\\z╬r im Steg aus der Radlast am Untergurt hier nicht ermittelt)"_cp;

// A category of the table, or the word that its stress is not verified.
void Write_Category_Cell(std::FILE* list, const Notch_Point& point, int component, double category) {
  if (point.unverified_components & component)
    Print_If_File(list, "%*s", VALUE_WIDTH, NOTCH_CATEGORY_NOT_VERIFIED);
  else
    Write_Value_Cell(list, category);
}

// Where a transverse stiffener's point takes its category by an attachment
// length: on a flange (its flange welds) or at its weld ends on the web
// (its web welds).
enum class Attachment_Place { flange, web_end };

// A point of a transverse stiffener at that place whose normal-stress
// category the built-in table takes by the stiffener's attachment length
// there.
bool Takes_Attachment_Category(const Notch_Point& point, Attachment_Place place) {
  const bool web_end = (point.flags & NOTCH_WEB) != 0;
  return Notch_Point_Verified_Kind(point) == NOTCH_TRANSVERSE_STIFFENER && point.delta_sigma_x_C > CATEGORY_PRESENT &&
         web_end == (place == Attachment_Place::web_end);
}

// The attachment length of the transverse stiffeners' points at the place
// with the throat it counts, its limit and the category it gives
// (EN 1993-1-9 Table 8.4 detail 7); beyond the table's 80 mm, that the
// detail lies beyond it and the category taken.
void Write_Attachment_Line(std::FILE* list, const Stiffener_Attachment& s, Attachment_Place place) {
  const char* dot = Multiplication_Dot;
  const double category = Transverse_Attachment_Category(s.l);
  const bool up_to_first_limit = category == 80.0;
  const bool beyond_table = !up_to_first_limit && s.l > TRANSVERSE_ATTACHMENT_LIMIT_71;
  const double limit = beyond_table ? TRANSVERSE_ATTACHMENT_LIMIT_71 : TRANSVERSE_ATTACHMENT_LIMIT_80;
  const List_Relation relation = Maximum_Relation(s.l, limit, up_to_first_limit, false);
  // l with the operands that give it again, on its side of the limit.
  const auto length = [](const std::vector<double>& x) { return x[0] + 2.0 * std::numbers::sqrt2 * x[1]; };
  Formed_Texts t = Format_Formed_Against_Limit(length, {s.t_s, s.a}, relation, limit, 1, 0, 1);
  // The throat with the digits that keep it above the 0.1 mm of no weld
  // (0.11 mm as "0.11", never as the bound it passed).
  const std::string throat = Format_Weld_Throat(s.a);
  if (throat.size() > t.operands[1].size()) t.operands[1] = throat;
  const bool web_end = place == Attachment_Place::web_end;
  Write_List_Text(list, "%sQuersteifen %s: l = t╬\\s╬r + 2%s2╬/0.5╬r%sa╬\\st,%s╬r = %s + 2%s2╬/0.5╬r%s%s = %s mm %s %s mm"_cp,
                  List_Line_Prefix, web_end ? "am Steg (Nahtenden)" : "an den Gurten", dot, dot, web_end ? "w" : "f",
                  t.operands[0].c_str(), dot, dot, t.operands[1].c_str(), t.value.c_str(), List_Relation_Sign(relation),
                  Formatted_List_Text("%.0lf", limit).c_str());
  if (beyond_table)
    Write_List_Text(list, ": außerhalb EC 3-1-9, Tab. 8.4, Kerbfall 7 (l ≤ 80 mm), angesetzt Δσ╬\\x,Rd╬r = %.0lf N/mm²\n"_cp,
                    category);
  else
    Write_List_Text(list, "  →  Δσ╬\\x,Rd╬r = %.0lf N/mm² (EC 3-1-9, Tab. 8.4, Kerbfall 7)\n"_cp, category);
}

}  // namespace

const char* Notch_Point_Place(int kind, int flags) {
  switch (kind) {
    case NOTCH_GIRDER:
      if (flags & NOTCH_WEB) return "am Trägersteg"_cp;
      if (flags & NOTCH_TOP_FLANGE) return "am Obergurt";
      if (flags & NOTCH_BOTTOM_FLANGE) return "am Untergurt";
      return "";
    case NOTCH_TRANSVERSE_STIFFENER:
      return "infolge Quersteife";
    case NOTCH_LONGITUDINAL_STIFFENER:
      return "infolge Längssteife"_cp;
    case NOTCH_CRANE_RUNWAY:
      return "infolge Kranbahn";
    default:
      return "";
  }
}

void Print_Notch_Case_Table(const Fatigue_Block* block, std::FILE* list) {
  if (!list || !block) return;
  const Fatigue_Block& b = *block;
  const int count = std::clamp(b.point_count, 0, MAX_NOTCH_POINTS);
  const bool standard = b.standard_notch_cases == 1;
  int listed = 0;
  bool column_x = false, column_tau = false, column_z = false, weld = false, raised = false, unverified = false;
  bool flange_attachment = false, web_end_attachment = false;
  for (int i = 0; i < count; ++i) {
    const Notch_Point& point = b.points[i];
    if (!Is_Listed(point)) continue;
    ++listed;
    column_x = column_x || std::fabs(point.delta_sigma_x_C) > CATEGORY_PRESENT;
    column_tau = column_tau || std::fabs(point.delta_tau_C) > CATEGORY_PRESENT;
    column_z = column_z || std::fabs(point.delta_sigma_z_C) > CATEGORY_PRESENT;
    weld = weld || (point.flags & NOTCH_WELD);
    raised = raised || (point.flags & NOTCH_RAISED_SIGMA_Z);
    unverified = unverified || point.unverified_components != 0;
    flange_attachment = flange_attachment || (standard && Takes_Attachment_Category(point, Attachment_Place::flange));
    web_end_attachment = web_end_attachment || (standard && Takes_Attachment_Category(point, Attachment_Place::web_end));
  }
  // The lengths stand only as the generation of this input gave them: a
  // table of points read but not generated (a refused check) has none.
  flange_attachment = flange_attachment && b.stiffener_attachment.l > 0.0;
  web_end_attachment = web_end_attachment && b.web_end_attachment.l > 0.0;
  const bool attachment = flange_attachment || web_end_attachment;
  const int columns = column_x + column_tau + column_z;

  Close_Text_Block(list);
  Write_Table_Block_Start(list, 0, 1, 0);
  Print_If_File(list, " Kerbfälle / zul. Kerbspannungen bei N = 2%s10╬/6╬r Schwingspielen:\n1 1 -1 -1 5"_cp,
                Multiplication_Dot);
  if (listed > ROWS_WITHOUT_BREAK) Print_If_File(list, " 0 0 0 0 0 0 0 %d", 2);
  Print_If_File(list, "\n4.4 4.6 %.1lf %.1lf %.1lf\n", 20.5, 8.0 * (columns + 2) + 4.5, 8.0 * (columns + 2) + 25.5);

  Print_If_File(list, " Pkt ");
  Print_If_File(list, "     y╬\\f╬r      z╬\\f╬r "_cp);
  if (column_x) Print_If_File(list, "  Δσ╬\\x,Rd╬r"_cp);
  if (column_tau) Print_If_File(list, "   Δτ╬\\Rd╬r "_cp);
  if (column_z) Print_If_File(list, "  Δσ╬\\z,Rd╬r"_cp);
  Print_If_File(list, "  Kerbpunkt           ");
  if (standard) Print_If_File(list, " EC 3-1-9, Tab.");
  Print_If_File(list, "\n");

  Print_If_File(list, "     ");
  Print_If_File(list, "     mm      mm ");
  for (int k = 0; k < columns; ++k) Print_If_File(list, "   N/mm²"_cp);
  Print_If_File(list, "                      ");
  if (standard) Print_If_File(list, "               ");
  Print_If_File(list, "\n");

  for (int i = 0; i < count; ++i) {
    const Notch_Point& point = b.points[i];
    if (!Is_Listed(point)) continue;
    Print_If_File(list, " ");
    Print_If_File(list, (point.flags & NOTCH_WELD) ? "°%3d"_cp : "%4d", i + 1);
    Write_Value_Cell(list, point.y);
    Write_Value_Cell(list, point.z);
    if (column_x) Write_Category_Cell(list, point, NOTCH_COMPONENT_SIGMA_X, point.delta_sigma_x_C);
    if (column_tau) Write_Category_Cell(list, point, NOTCH_COMPONENT_TAU, point.delta_tau_C);
    if (column_z) Write_Category_Cell(list, point, NOTCH_COMPONENT_SIGMA_Z, point.delta_sigma_z_C);
    Print_If_File(list, "%s", Location_Text(point).c_str());
    if (standard) Print_If_File(list, "%-30s", point.table_reference);
    Print_If_File(list, "\n");
  }
  Write_Table_Block_End(list);
  OLI_setYPositionCM(list, 1, TABLE_RAISE_CM);

  if (!weld && !raised && !attachment && !unverified) return;
  Set_Text_Style(TEXT_STYLE_SMALL);
  if (weld || raised) {
    Write_List_Text(list, "%s", List_Line_Prefix);
    if (weld) Write_List_Text(list, "°: Nachweis der Schweißnaht"_cp);
    if (weld && raised) Write_List_Text(list, ",  ");
    if (raised) Write_List_Text(list, "*: Kerbspannung Δσ╬\\z,Rd╬r╬S um eine Kategorie erhöht"_cp);
    Write_List_Text(list, "\n");
  }
  if (unverified) Write_List_Text(list, "%s%s\n", List_Line_Prefix, NOT_VERIFIED_NOTE);
  if (flange_attachment) Write_Attachment_Line(list, b.stiffener_attachment, Attachment_Place::flange);
  if (web_end_attachment) Write_Attachment_Line(list, b.web_end_attachment, Attachment_Place::web_end);
  Set_Text_Style(TEXT_STYLE_RUNNING);
}

void Print_Fatigue_Parameters(Position_Record* position, std::FILE* list, int, int) {
  if (!list || !position || !position->fatigue) return;
  Write_List_Text(list, "%s╬HParameter\n"_cp, List_Line_Prefix);
  Set_Damage_Equivalence_Factors(position, list);
  Write_List_Text(list, "\n");
  Print_Notch_Case_Table(&position->fatigue_block, list);
}

void Print_Notch_Cases(const Fatigue_Block* block, std::FILE* list) {
  if (list) Print_Notch_Case_Table(block, list);
}
