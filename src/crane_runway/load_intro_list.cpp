/*
 * Writes the recurring text blocks of the load-introduction checks into the list. Every function
 * accepts a null list and then prints nothing, but Write_Check_Not_Carried_Out still notes its
 * reason and Write_Flange_Bending_Under_Ribs still returns its result, so the verdict does not
 * depend on printing. The larger blocks are built from the smaller ones: a refused check runs
 * through the heading, and a limit state's maximum ends in the utilisation tail.
 */
#include "crane_runway/load_intro_list.h"

#include <string>

#include "crane_runway/load_intro_units.h"
#include "output/list_text_writer.h"
#include "output/numbered_headings.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "output/verdict_reasons.h"
#include "platform/cp850_text.h"
#include "platform/oli_layout.h"

void Write_Load_Intro_Heading(std::FILE* list, const char* text) {
  if (!list) return;
  Close_Text_Block(list);
  OLI_reserveSpaceCM(list, LOAD_INTRO_HEADING_KEEP_CM);
  Write_Numbered_Heading(list, Current_Heading_Level, "%s", text);
}

void Write_Utilisation_Tail(std::FILE* list, double U, const char* failure) {
  if (!list) return;
  // A failed U leaves here, before rounding, so that its code is never printed as a number.
  if (Utilisation_Failed(U)) {
    Write_List_Text(list, " %s", NOT_COMPUTED_UTILISATION_TEXT);
    if (failure && *failure) Write_List_Text(list, " (%s)", failure);
    Write_List_Text(list, "  %s\n", Get_Not_Ok_Marker());
    return;
  }
  // The number, the sign and the marker all use the one rounded value, so they cannot contradict
  // each other.
  const double shown = Round_Utilisation(U);
  Write_List_Text(list, " %s  %s  1  %s\n", Format_List_Utilisation_Relation(shown).c_str(),
                  Utilisation_Relation_Sign(shown), Get_Utilisation_Marker(shown));
}

void Write_Limit_State_Maximum(std::FILE* list, const char* limit_state, double U, const char* governing,
                               const char* failure) {
  if (!list) return;
  Add_Paragraph_Space(LOAD_INTRO_SPACE_CM);
  Write_List_Text(list, "%sMaximale Ausnutzung", List_Line_Prefix);
  if (governing && *governing) Write_List_Text(list, " [%s]", governing);
  // The line stays open here; Write_Utilisation_Tail adds the value, the verdict and the line end.
  Write_List_Text(list, ": max U╬\\%s╬r"_cp, limit_state);
  Write_Utilisation_Tail(list, U, failure);
}

void Write_Check_Not_Carried_Out(std::FILE* list, const char* heading, const char* reason, bool fails) {
  // The reason is noted before the list is tested, so a run without a list records it too. heading
  // and reason must not be null, as both go into a std::string.
  if (fails)
    Note_Verdict_Reason(std::string(heading) + ": " + reason + ": " + "Berechnung nicht durchgeführt"_cp);
  if (!list) return;
  Write_Load_Intro_Heading(list, heading);
  Write_Not_Calculated_Line(list, reason);
  Add_Paragraph_Space(LOAD_INTRO_SPACE_CM);
}

int Write_Flange_Bending_Under_Ribs(std::FILE* list, const Position_Record& position) {
  const Load_Intro_Check check = Load_Intro_Check::flange_bending;
  // Written as a negated comparison so that a NaN load is refused as well; a load of exactly 0.001
  // N also counts as none.
  if (!(position.F_GZG > load_intro::COUNTS)) {
    Write_Check_Without_Load(list, check);
    return 1;
  }
  const std::string heading = Load_Intro_Check_Name({check, 0});
  if (!position.transverse_stiffeners) {
    Write_Check_Not_Carried_Out(list, heading.c_str(), "Lasteinleitung mit Rippen: Quersteifen erforderlich");
    return 1;
  }
  // Both refusals return 1 above this test, so the result is the same with and without a list.
  if (!list) return 0;
  Write_Load_Intro_Heading(list, heading.c_str());
  Write_List_Text(list, "%sdie Rippen leiten die Last ein, der Flansch wird nicht auf Biegung beansprucht: "
                        "Nachweis nicht erforderlich\n", List_Line_Prefix);
  Add_Paragraph_Space(LOAD_INTRO_SPACE_CM);
  return 0;
}

// weld is 0-based and printed plus one, so 0 gives "Naht 1:"; it is ignored when alike is set. The
// line is left open for the caller.
void Write_Weld_Of_Pair(std::FILE* list, bool alike, int weld) {
  if (!list) return;
  if (alike)
    Write_List_Text(list, "%sbeide Nähte:"_cp, List_Line_Prefix);
  else
    Write_List_Text(list, "%sNaht %d:", List_Line_Prefix, weld + 1);
}

void Write_Moment_Shift_Lines(std::FILE* list, double dz_s, double dy_s) {
  if (!list) return;
  const char* P = List_Line_Prefix;
  const char* DOT = Multiplication_Dot;
  Write_List_Text(list, "%sBiegemomente bezogen auf den versteiften Querschnitt:\n", P);
  Write_List_Text(list, "%sM╬\\y,Ed╬r' = M╬\\y,Ed╬r - N╬\\Ed╬r%sΔz╬\\s╬r (Δz╬\\s╬r = %.1lf mm)"_cp, P, DOT, dz_s);
  // Continues the line begun by the previous call, which has no line end.
  Write_List_Text(list, ",  M╬\\z,Ed╬r' = M╬\\z,Ed╬r + N╬\\Ed╬r%sΔy╬\\s╬r (Δy╬\\s╬r = %.1lf mm)\n"_cp, DOT, dy_s);
}

// Leaves fails at its default of true, so the missing load is noted as a verdict reason even
// without a list.
void Write_Check_Without_Load(std::FILE* list, Load_Intro_Check check) {
  Write_Check_Not_Carried_Out(list, Load_Intro_Check_Name({check, 0}).c_str(), "keine Belastung");
}
