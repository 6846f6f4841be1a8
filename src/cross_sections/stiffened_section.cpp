/*
 * Resets caller-owned records in place and tolerates null pointers.
 */
#include "cross_sections/stiffened_section.h"

void Init_Stiffened_Section(Stiffened_Section* record) {
  if (!record) return;
  *record = Stiffened_Section{};
  // Must follow the whole-record assignment, which would overwrite whatever Init_Cross_Section
  // sets.
  Init_Cross_Section(&record->section);
  for (Stiffener_Group& group : record->groups) Init_Cross_Section(&group.stiffener);
}

Section_Forces* Clear_Section_Forces(Section_Forces* forces) {
  if (forces) *forces = Section_Forces{};
  return forces;
}
