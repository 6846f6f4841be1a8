#include "crane_runway/load_intro_list.h"

#include <cmath>

#include "crane_runway/load_intro_units.h"
#include "output/list_text_writer.h"
#include "output/numbered_headings.h"
#include "output/verdict_markers.h"
#include "platform/oli_layout.h"

void Write_Load_Intro_Heading(std::FILE* list, const char* text) {
  if (!list) return;
  Close_Text_Block(list);
  OLI_reserveSpaceCM(list, LOAD_INTRO_HEADING_KEEP_CM);
  Write_Numbered_Heading(list, Current_Heading_Level, "%s", text);
}

void Write_Utilisation_Tail(std::FILE* list, double U) {
  if (!list) return;
  Write_List_Text(list, " = %.3lf  %s  1  %s\n", U, Get_Relation_Sign_Le(static_cast<float>(U), 1.0f),
                  Get_Utilisation_Marker(U));
}

void Raise_Failure_Keeping_Maximum(double& maximum, double U) {
  if (!std::isfinite(U)) U = -1.0;
  if (maximum > load_intro::FAILED && (U < load_intro::FAILED || U > maximum)) maximum = U;
}
