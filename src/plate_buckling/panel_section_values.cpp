// The parts of the panel model that need the cross-section check and the
// section values: the whole plausibility check, and the gross and
// effective section values of the stiffened girder.
#include <algorithm>

#include "cross_sections/cross_section_check.h"
#include "cross_sections/cross_section_values.h"
#include "cross_sections/stiffened_section.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "plate_buckling/buckling_panel_model.h"
#include "sketches/sketch_record.h"
#include "platform/cp850_text.h"

namespace {

// Count, stiffener, positions, side code, sub-panel numbers and the
// ineffective fraction of closed stiffeners' plates of a model group into a
// group of a stiffened section (its number array holds 200).
void Copy_Into_Section_Group(const Buckling_Stiffener_Group& from, Stiffener_Group* to) {
  const int n = std::clamp(from.count, 0, BUCKLING_STIFFENER_CAPACITY);
  to->count = n;
  Copy_Cross_Section(&from.stiffener, &to->stiffener);
  std::copy(from.positions, from.positions + n, to->positions);
  std::copy(from.sub_panel_numbers, from.sub_panel_numbers + std::min(n + 1, STIFFENER_CAPACITY),
            to->sub_panel_numbers);
  to->side = from.side;
  to->foot = from.foot;
}

// Hole widths and centres of sub-panels 0 to n.
void Copy_Into_Section_Holes(const Plate_Hole_Arrays& from, int n, Plate_Holes* to) {
  const int entries = std::clamp(n, 0, BUCKLING_STIFFENER_CAPACITY) + 1;
  std::copy(from.width, from.width + entries, to->width);
  std::copy(from.centre, from.centre + entries, to->centre);
}

// The three model groups and, when given, their hole widths and centres
// into the group and hole arrays of a stiffened section or a sketch.
void Copy_Into_Section_Plates(const Buckling_Stiffener_Group groups[BUCKLING_GROUP_COUNT],
                              const Plate_Hole_Arrays* holes, Stiffener_Group to_groups[STIFFENER_GROUP_COUNT],
                              Plate_Holes to_holes[STIFFENER_GROUP_COUNT]) {
  for (int g = 0; g < BUCKLING_GROUP_COUNT; ++g) {
    Copy_Into_Section_Group(groups[g], &to_groups[g]);
    if (holes) Copy_Into_Section_Holes(holes[g], groups[g].count, &to_holes[g]);
  }
}

}  // namespace

int Check_Buckling_Panel_Model(Buckling_Panel_Model* model, std::FILE* list, int show_messages) {
  if (Check_Cross_Section(&model->girder, list, show_messages, "Trägerprofil: "_cp)) return 1;
  // Every stiffener gets its section values from its dimensions (or its
  // library profile) here, whatever the record held: a section copied
  // from the position carries none.
  const auto checked = [&](Cross_Section* stiffener, const char* label) {
    if (!Check_Cross_Section(stiffener, list, show_messages, label)) return true;
    if (list) Write_List_Text(list, "%sinterner Datenfehler %s\n", List_Line_Prefix, Get_Red_Alarm_Marker());
    return false;
  };
  for (Buckling_Stiffener_Group& group : model->groups) {
    if (group.count <= 0 || group.count > BUCKLING_STIFFENER_CAPACITY) continue;
    if (!checked(&group.stiffener, "Steifen: ")) return 1;
  }
  if (model->transverse_stiffener_present && !checked(&model->transverse_stiffener, "Quersteifen: ")) return 1;
  return Check_Panel_Stiffener_Layout(model, list, show_messages);
}

int Print_Stiffened_Section_Values(const Buckling_Panel_Model* model, Cross_Section* section, std::FILE* list,
                                   int depth, int extra_info) {
  Stiffened_Section stiffened;
  Init_Stiffened_Section(&stiffened);
  Copy_Into_Section_Plates(model->groups, model->plate_holes, stiffened.groups, stiffened.holes);
  return Print_Section_Values(stiffened, section, list, depth, extra_info);
}

void Fill_Sketch_Groups(Sketch_Record* sketch, const Buckling_Stiffener_Group groups[BUCKLING_GROUP_COUNT],
                        const Plate_Hole_Arrays* holes) {
  Copy_Into_Section_Plates(groups, holes, sketch->groups, sketch->holes);
}

int Calc_Effective_Section_Values(Cross_Section* section, const Buckling_Stiffener_Group groups[BUCKLING_GROUP_COUNT],
                                  const Plate_Hole_Arrays* holes) {
  Stiffened_Section stiffened;
  Init_Stiffened_Section(&stiffened);
  Copy_Into_Section_Plates(groups, holes, stiffened.groups, stiffened.holes);
  return Calc_Section_Values(section, stiffened.groups, stiffened.holes, 0, 0, nullptr);
}
