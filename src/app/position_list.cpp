#include "app/position_list.h"

#include <string>

#include "materials/nad_set.h"
#include "materials/norm_designations.h"
#include "materials/safety_factors.h"
#include "output/list_text_writer.h"
#include "output/output_list_file.h"
#include "output/plot_colours.h"
#include "platform/oli_layout.h"
#include "position/position_init.h"
#include "shell/environment_services.h"
#include "shell/program_values.h"

namespace {

// The standard of the verification: EN 1993-1-5 for plate buckling and for
// a transverse load on a bending girder, EN 1993-1-9 for fatigue, EN 1993-6
// for the load introduction on a crane-runway girder.
int Norm_Code(const Position_Record& p) {
  if (p.fatigue) return 26;
  if (p.load_introduction && p.crane_girder) return 27;
  return 24;
}

}  // namespace

void Calculate_Position(Position_Record* position, std::FILE* list) {
  if (!position) return;
  Position_Record& p = *position;
  const Print_Settings& settings = p.print_settings;
  p.max_U = 0.0;
  p.result_error = 0;
  if (p.safety_factors.mode != 0) Update_Safety_Factors_From_NAD(&p.safety_factors);
  if (!list) return;

  // Head of the list.
  OLI_setFlags(list, 896);
  if (settings.graphic || settings.sketches) Init_Plot_Palette();

  Write_List_Text(list, "Sonderprobleme nach Eurocode 3  \316S%s, NA: %s\n", Get_Norm_Designation(Norm_Code(p), 1, 1),
                  Get_NAD_Display_Name());
  if (!settings.remarks.empty()) {
    Add_Paragraph_Space(0.3);
    Write_Preliminary_Remarks(list, settings.remarks.c_str());
  }
}

void Write_Position_List() {
  Position_Record& p = Current_Position;
  const double head_cm = p.print_settings.graphic ? 16.0 : 6.0;
  if (!Program.batch_mode) Convert_To_Calculation_Units(&p);
  File_Handle list = Open_Output_List(Current_Position_Title.number.c_str(), Current_Position_Title.title.c_str(), head_cm,
                                      p.print_settings.no_numbering);
  if (list) {
    Calculate_Position(&p, list.get());
    Close_Output_List(std::move(list));
  }
  if (!Program.batch_mode) Convert_To_Dialog_Units(&p);
}
