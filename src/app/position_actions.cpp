#include "app/position_actions.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/icon_bar.h"
#include "app/page_services.h"
#include "app/position_exchange.h"
#include "app/position_list.h"
#include "calculation/calculation_driver.h"
#include "calculation/input_check.h"
#include "position/open_position.h"
#include "materials/nad_set.h"
#include "materials/safety_factors.h"
#include "output/output_list_file.h"
#include "output/shared_dialogs.h"
#include "platform/cp850_text.h"
#include "platform/files_beside_list.h"
#include "platform/oli_preview.h"
#include "platform/wke_messages.h"
#include "position/load_combinations.h"
#include "position/load_position.h"
#include "position/part_materials.h"
#include "position/position_file.h"
#include "position/position_init.h"
#include "position/window_save.h"
#include "shell/environment_services.h"
#include "shell/file_replacement.h"
#include "shell/page_notices.h"
#include "shell/program_values.h"
#include "shell/results_up_to_date.h"
#include "widgets/area_items.h"
#include "widgets/screen_colours.h"

Data_Button_Requests Data_Button_Request_Flags;
int Large_Printout_Warning_Pending = 1;

namespace {

// More combinations than this in the first list make a printout large.
constexpr int LARGE_PRINTOUT_COMBINATIONS = 10;

// Line step of the texts of the query dialogs, pixels.
constexpr int QUERY_LINE_STEP = 18;

// The lines of a query dialog's text and how each is drawn.
enum class Line_Style { plain, emphasised, distinct };
struct Query_Line {
  const char* text;
  Line_Style style;
};
struct Query_Text {
  const Query_Line* lines;
  int count;
};

void Draw_Query_Text(int area, int x, int* y, void* user_data) {
  const Query_Text& text = *static_cast<const Query_Text*>(user_data);
  for (int i = 0; i < text.count; ++i) {
    const Query_Line& line = text.lines[i];
    const int font =
        line.style == Line_Style::emphasised ? Screen_Colours.font_emphasised : Screen_Colours.font_normal;
    const int colour = line.style == Line_Style::distinct ? Screen_Colours.blue : Screen_Colours.black;
    Add_Area_Text(area, x, *y, line.text, font, colour, 0);
    *y += QUERY_LINE_STEP;
  }
}

int Ask_Query(int mode, int width, int height, const Query_Line* lines, int count) {
  Query_Text text{lines, count};
  return Show_Query_Dialog(mode, width, height, nullptr, &text, Draw_Query_Text);
}

// ": der Pfad ist länger als 260 Zeichen" when the path of the component's
// file with the suffix does not fit the environment's limit, else nothing.
std::string Path_Problem(const std::string& suffix) {
  return Component_File_Path(suffix).empty() ? std::string(": ") + Path_Too_Long_Reason() : std::string();
}

// Says that the list could not be written, and what is therefore not done.
void Report_List_Not_Written(const char* consequence) {
  const std::string earlier = Earlier_List_Notice();
  const std::string text = "Fehler beim Schreiben der Ausgabeliste " + Get_Component_Id() +
                           Program.list_file_suffix + Path_Problem(Program.list_file_suffix) + "\n" +
                           (earlier.empty() ? "" : earlier + "\n") + consequence;
  Show_Notice("Ausgabeliste", {text});
}

// Hands the written list to the environment's preview or print and says
// when that fails.
void Hand_Over_List(bool print) {
  const std::string path = Position_List_Path();
  const char* id = Get_Component_Id().c_str();
  if ((print ? Quick_OLI_Print(id, path.c_str()) : Quick_OLI_View(id, path.c_str())) == 0) return;
  const std::string text = "Die Ausgabeliste " + Get_Component_Id() + Program.list_file_suffix +
                           (print ? " kann nicht gedruckt werden." : " kann nicht angezeigt werden.");
  Show_Notice("Ausgabeliste", {text});
}

}  // namespace

void Recalculate_Position() {
  Switch_To_Calculation_Units();
  Calculate_Position_As_Saved(nullptr);
  Switch_To_Dialog_Units();
  Results_Up_To_Date = 1;
}

int Confirm_Large_Printout() {
  static const Query_Line buckling_lines[] = {
      {"Es sind mehr als 10 Lastkollektive zu berechnen.", Line_Style::plain},
      {"Sollen wirklich alle Lastkollektive ausgedruckt werden ?", Line_Style::emphasised},
      {"Wenn nicht, brechen Sie hier bitte ab und aktivieren in der", Line_Style::plain},
      {"'Ausdrucksteuerung' den Button für die tabellarische Ausgabe."_cp, Line_Style::plain},
      {"Der Hinweis wird in dieser Sitzung nicht noch einmal angezeigt.", Line_Style::distinct},
  };
  static const Query_Line fatigue_lines[] = {
      {"Es sind mehr als 10 Lastkollektive zu berechnen.", Line_Style::plain},
      {"Sollen wirklich alle Lastkollektive ausgedruckt werden ?", Line_Style::emphasised},
      {"Wenn nicht, brechen Sie hier bitte ab und deaktivieren in der", Line_Style::plain},
      {"'Ausdrucksteuerung' den Button für die Zwischenergebnisse"_cp, Line_Style::plain},
      {"oder wählen einen geringeren Ausgabeumfang."_cp, Line_Style::plain},
      {"Der Hinweis wird in dieser Sitzung nicht noch einmal angezeigt.", Line_Style::distinct},
  };
  Switch_To_Calculation_Units();  // stores the load tables: the count is current
  const Position_Record& p = Current_Position;
  const Print_Settings& settings = p.print_settings;
  int result = 1;
  if (p.first_count > LARGE_PRINTOUT_COMBINATIONS) {
    const bool tabular = settings.detail_level == DETAIL_TABLE || settings.detail_level == DETAIL_GOVERNING;
    if ((p.plate_buckling || p.load_introduction) && !tabular) {
      result = Ask_Query(QUERY_OK_FIRST, 390, 115, buckling_lines, std::size(buckling_lines));
      Large_Printout_Warning_Pending = 0;
    } else if (p.fatigue && settings.detail_level == DETAIL_FULL && settings.intermediate_results) {
      result = Ask_Query(QUERY_OK_FIRST, 390, 135, fatigue_lines, std::size(fatigue_lines));
      Large_Printout_Warning_Pending = 0;
    }
  }
  Switch_To_Dialog_Units();
  return result;
}

void Refresh_Derived_Input(int show_findings) {
  Position_Record& p = Current_Position;
  // The pages' check takes the person's changes and derives the materials
  // first (Check_Details_Page_Options); without pages they are derived
  // here, where they would change nothing the pages derived.
  Check_Page_Options(&p, show_findings);
  const bool read = Derive_Refreshed_Materials(p);
  // A position read: the boxes of its parts' grades at once, before
  // anything is computed.
  if (read) Show_Part_Grade_Boxes(&p);
  Remember_Part_Materials(p);
  int mode = LOAD_EDITOR_MODE_BASIC;
  if (p.load_introduction) mode = LOAD_EDITOR_MODE_LOAD_INTRODUCTION;
  else if (p.fatigue) mode = LOAD_EDITOR_MODE_FATIGUE;
  else if (Buckling_Loads_In_Six_Columns(&p))
    mode = LOAD_EDITOR_MODE_BIAXIAL_BUCKLING;
  Select_Load_Editor_Mode(mode);
}

void Show_Position_List(int action) {
  const bool print = action == ICON_PRINT;
  if (Large_Printout_Warning_Pending && !Confirm_Large_Printout()) return;
  if (!Write_Position_List()) {
    Report_List_Not_Written(print ? "Die Liste wird nicht gedruckt." : "Die Liste wird nicht angezeigt.");
    return;
  }
  Hand_Over_List(print);
}

void Preview_Position_List() {
  Print_Settings& settings = Current_Position.print_settings;
  Print_Settings kept;
  Copy_Print_Settings(&settings, &kept);
  settings.graphic = 0;
  settings.extra_information = 0;
  settings.safety_factors = 0;
  settings.input_parameters = 0;
  settings.annex_parameters = 0;
  settings.regulations = 0;
  settings.design_values = 0;
  settings.intermediate_results = 1;
  settings.sketches = 1;
  settings.detail_level = DETAIL_GOVERNING;
  const bool written = Write_Position_List_With_Head(LIST_HEAD_RESERVE_CM);
  Copy_Print_Settings(&kept, &settings);
  if (!written) {
    Report_List_Not_Written("Die Liste wird nicht angezeigt.");
    return;
  }
  Hand_Over_List(false);
}

int Handle_Data_Buttons() {
  static const Query_Line info_lines[] = {
      {"Nach der Berechnung werden die Ergebnisse in Textform in eine Datei geschrieben.", Line_Style::plain},
      {"Die Datei befindet sich im temporären User-Verzeichnis der kavo-Programmumgebung."_cp, Line_Style::plain},
      // The directory as a person reads it, with plain backslashes.
      {"Dateiname: beulres.dat  (Verzeichnis: kavo-wke\\user.x\\tmp)", Line_Style::plain},
      {"*** Die Datei wird bei jeder Berechnung aktualisiert ***", Line_Style::plain},
  };
  Data_Button_Requests& requests = Data_Button_Request_Flags;
  int imported = 0;
  if (requests.import_data) {
    requests.import_data = 0;
    Import_Position_Data();
    imported = 1;
  }
  if (requests.export_data) {
    requests.export_data = 0;
    Export_Position_Data();
  }
  if (requests.info) {
    requests.info = 0;
    Ask_Query(QUERY_INFORMATION, 520, 90, info_lines, std::size(info_lines));
  }
  return imported;
}

bool Save_Position() {
  // The list printed or shown of this input stays, with its PDF.
  if (!Keep_Or_Write_Position_List())
    Report_List_Not_Written("Die Position wird dennoch gespeichert.");
  const std::string path = Component_File_Path(Program.position_file_suffix);
  bool written = false;
  if (!path.empty()) {
    Switch_To_Calculation_Units();
    // What was read, but where the person changed it (window_save.h).
    const std::string text = Position_Text_To_Save(Current_Position);
    written = !text.empty() && static_cast<bool>(Write_Replacing_File(path, [&text](std::FILE* file) {
                if (std::fputs(text.c_str(), file) < 0) return false;
                Save_Active_NAD_Key(file);
                return true;
              }));
    Switch_To_Dialog_Units();
  }
  if (!written) {
    const std::string text = "Fehler beim Schreiben der Datei " + Get_Component_Id() + Program.position_file_suffix +
                             Path_Problem(Program.position_file_suffix) +
                             "\nDie Daten können nicht gespeichert werden!"_cp;
    Show_Notice("Speichern", {text});
  }
  return written;
}

void Restore_List_Of_Saved_Position() {
  const std::string list = Position_List_Path();
  if (list.empty() || !Written_By_This_Run(list)) return;
  // Read as an import reads: the page tables give way to the lists read.
  Switch_To_Calculation_Units();
  File_Handle file = Open_Regular_Component_File(Program.position_file_suffix.c_str());
  const bool read = file && Read_Position_File_For_The_Window(file.get(), &Current_Position) == 0;
  if (read) {
    Activate_Stored_Annex(file.get());
    Clear_Page_Load_Tables();
  }
  Switch_To_Dialog_Units();
  if (read) {
    Refresh_Derived_Input();
    // A list of the same input stays as it is, and with it the PDF printed
    // of it; only a list of unsaved input is written anew.
    Keep_Or_Write_Position_List();
  } else {
    // No saved position that reads: nothing this run listed holds for it.
    const List_Lock lock(list);
    Remove_Stale_File(list);
    Refresh_Files_Beside_List(list, Get_Component_Id().c_str());
  }
}
