/*
 * Writes the frame and the shared small pieces of an output list. Opening creates the file, resets
 * the heading counters and bookmark settings, and then writes the contents entry and the product
 * title. That title is the first line of a VERSION file, patched by later lines and overlaid with
 * the edition code looked up from the application number. Closing ends the text block, then turns
 * stream and close errors into a result of 1. The remarks, picture, item and cell writers print
 * into a list that is already open and skip their work without one.
 */
#include "output/output_list_file.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "output/list_text_writer.h"
#include "output/numbered_headings.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "output/wrapped_text.h"
#include "platform/data_files.h"
#include "platform/oli_layout.h"
#include "platform/wke_environment.h"
#include "platform/cp850_text.h"
#include "shell/program_values.h"

namespace {

struct Edition {
  int application_number;
  const char* code;       // edition code of the environment's program table
  const char* directory;  // module directory under EXEC
};

// Write_Product_Title puts a code over exactly five characters, so each code here has five:
// "Z9-STRIX 3.2.00" becomes "Z9-PLAKO 3.2.00" and the rest of the text keeps its place.
constexpr Edition EDITIONS[] = {
    {EDITION_PLATE_BUCKLING, "PLAKO", "Z9-STRIX"},
    {EDITION_FATIGUE, "DOSKA", "Z9-STRAV"},
    {EDITION_LOAD_INTRODUCTION, "TRAVO", "Z9-STRUN"},
};

const Edition* Current_Edition() {
  const int number = CurOb_Application_Number();
  for (const Edition& e : EDITIONS)
    if (e.application_number == number) return &e;
  return nullptr;
}

constexpr std::size_t MAX_VERSION_TEXT_LENGTH = 255;

// The edition code stands at characters 4 to 8 of the version text, after
// the family prefix "Z9-".
constexpr std::size_t EDITION_CODE_POSITION = 3;
constexpr std::size_t EDITION_CODE_LENGTH = 5;

// Left edge of the product title's column, in cm.
constexpr double PRODUCT_TITLE_LEFT_CM = 12.5;
constexpr int HEAD_POSITION_SLOT = 1;

// Limits of a picture block, in cm.
constexpr double MIN_PICTURE_WIDTH_CM = 1.0;
constexpr double MIN_PICTURE_HEIGHT_CM = 0.5;

constexpr int DEFAULT_ITEMS_PER_LINE = 3;

// Space after the preliminary remarks, in cm.
constexpr double REMARKS_SPACE_AFTER_CM = 0.3;

// Utilisation cells.
constexpr double NO_MARKING_REFERENCE = -1.1;  // references below switch the marking off

// std::getline removes the '\n' but leaves the '\r' of a CRLF file, which would otherwise end up
// in the title.
void Strip_Line_End(std::string& line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
}

// The number and the title come from the position's text file: each as a
// list writes a name (List_Name_Text).
std::string Contents_Text(const char* number, const char* title) {
  // The tests below use the converted texts, so null and empty input act alike. "12" and "Beam"
  // give " POS. 12: Beam"; without a title the colon goes too.
  const std::string n = List_Name_Text(number ? number : "");
  const std::string t = List_Name_Text(title ? title : "");
  if (!n.empty()) return " POS. " + n + (t.empty() ? "" : ": " + t);
  if (!t.empty()) return " " + t;
  return "";
}

// The product title at the head: the version text with the edition code.
void Write_Product_Title(std::FILE* list) {
  const Edition* edition = Current_Edition();
  const char* version = edition ? Read_Program_Version(edition->directory) : nullptr;
  // Leaves before the first layout command, so a missing version text cannot leave a stored
  // position or a shifted margin behind.
  if (!version || !*version) return;
  std::string title = version;
  // std::string::replace throws when the position lies beyond the end, so a text under three
  // characters stays as it is. One of exactly three gets the code appended.
  if (title.size() >= EDITION_CODE_POSITION)
    title.replace(EDITION_CODE_POSITION, EDITION_CODE_LENGTH, edition->code);

  // The height is stored before the table and restored after it, so what follows starts level with
  // the title instead of below it. Both calls must name the same slot.
  OLI_storeYPosition(list, HEAD_POSITION_SLOT);
  OLI_setMarginsCM(list, 1, PRODUCT_TITLE_LEFT_CM, 0.0);
  Write_Table_Block_Start(list, 0, 0, 0);
  Print_If_File(list, "0 0 -1 -1\n %s%s\n", "╬S"_cp, title.c_str());
  Write_Table_Block_End(list);
  OLI_restoreYPosition(list, HEAD_POSITION_SLOT);
  OLI_setMarginsCM(list, 1, 0.0, 0.0);
}

}  // namespace

const char* Get_Edition_Code() {
  const Edition* edition = Current_Edition();
  return edition ? edition->code : "??";
}

const char* Get_Edition_Directory() {
  const Edition* edition = Current_Edition();
  return edition ? edition->directory : nullptr;
}

const char* Read_Program_Version(const char* directory) {
  static std::string text;
  const char* exec = std::getenv("EXEC");
  if (!exec || !directory) return nullptr;
  const std::string path = std::string(exec) + DIRECTORY_SEPARATOR + directory + DIRECTORY_SEPARATOR + "VERSION";
  std::string contents;
  if (!Read_Data_File(path, &contents)) return nullptr;
  std::istringstream in(contents);

  text.clear();
  if (std::getline(in, text)) Strip_Line_End(text);
  if (text.size() > MAX_VERSION_TEXT_LENGTH) text.resize(MAX_VERSION_TEXT_LENGTH);

  for (std::string line; std::getline(in, line);) {
    Strip_Line_End(line);
    // A '<' without two characters after it is skipped and the search goes on. With "<01", i is 0
    // and i + 2 is 2, below the size of 3, so "01" is taken. Two characters replace two, so the
    // length stays within the limit set above.
    for (std::size_t i = line.find('<'); i != std::string::npos; i = line.find('<', i + 1)) {
      // The test on text also keeps text.size() - 2 from wrapping round, as the size is unsigned.
      if (i + 2 >= line.size() || text.size() < 2) continue;  // two characters must follow
      text.replace(text.size() - 2, 2, line, i + 1, 2);
    }
  }
  return text.c_str();
}

void Write_Output_List_Head(std::FILE* list, const char* position_number, const char* position_title,
                            double reserve_cm, int no_numbering) {
  if (!list) return;
  // The numbering state is shared by all lists of the program. Resetting it also forgets the group
  // opened last, so the first heading here writes no closing code for a group of an earlier list.
  Setup_Heading_Numbering(no_numbering);
  Set_Bookmark_Depth(MAX_HEADING_LEVEL);
  Set_Bookmark_Group_Level(1);

  Close_Text_Block(list);
  Reset_Paragraph_Format();
  OLI_reserveSpaceCM(list, reserve_cm);
  Print_If_File(list, "#CONTENTS\n%s\n", Contents_Text(position_number, position_title).c_str());
  Write_Product_Title(list);
}

File_Handle Open_Output_List(const char* position_number, const char* position_title,
                             double reserve_cm, int no_numbering) {
  File_Handle list = Open_Component_File(Program.list_file_suffix.c_str(), "w");
  if (!list) return nullptr;
  Write_Output_List_Head(list.get(), position_number, position_title, reserve_cm, no_numbering);
  return list;
}

int End_Output_List(std::FILE* list) {
  if (!list) return 0;
  // Comes before the error test so that a failure while ending the block counts as well. The
  // stream keeps its error flag, so earlier writes whose results were ignored are also caught.
  Close_Text_Block(list);
  return std::ferror(list) != 0 ? 1 : 0;
}

int Close_Output_List(File_Handle list) {
  if (!list) return 0;
  const int write_error = End_Output_List(list.get());
  // The handle gives up the stream before fclose, so it is not closed twice. fclose stands first
  // in the condition and so runs even after a write error; it can fail itself when buffered data
  // is flushed.
  return (std::fclose(list.release()) != 0 || write_error) ? 1 : 0;
}

int Write_Preliminary_Remarks(std::FILE* list, const char* remarks) {
  if (!list || !remarks || !*remarks) return 0;
  if (Write_List_Text(list, "%sVorbemerkungen\n", "╬H"_cp) < 0) return -1;
  if (Write_Wrapped_Text(list, remarks) < 0) return -1;
  Add_Paragraph_Space(REMARKS_SPACE_AFTER_CM);
  return 0;
}

int Write_Font_Picture_Block(std::FILE* list, const char* picture_name, double width_cm,
                             double height_cm) {
  if (!list || !picture_name || !*picture_name) return 0;
  if (width_cm < MIN_PICTURE_WIDTH_CM || height_cm < MIN_PICTURE_HEIGHT_CM) return 0;
  // The height goes in twice, for the frame and for the picture line. The doubled percent signs
  // print as single ones: 8 by 4 cm gives "0 8.000000 0 4.000000" and "27 0 4.000000
  // %FONT%\<name>.ocm".
  return Print_If_File(list,
                       "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 %lf 0 %lf\n27 0 %lf %%FONT%%\\%s.ocm\n-1\n",
                       width_cm, height_cm, height_cm, picture_name) < 0
             ? -1
             : 0;
}

int Write_List_Item(std::FILE* list, int index, int items_per_line, const char* item) {
  if (!list || !item || !*item) return index;
  if (items_per_line <= 0) items_per_line = DEFAULT_ITEMS_PER_LINE;
  // With three items per line, index 0 gets no separator, 1 and 2 get ";  " and 3 starts a new
  // line. The index is returned unchanged, so the caller does the counting.
  if (index > 0) Write_List_Text(list, "%s", index % items_per_line != 0 ? ";  " : "\n");
  Write_List_Text(list, "%s", item);
  return index;
}

int Table_Cell_Width(int width, const char* text) {
  // The extra one is the separating blank: seven characters need 8 and widen a column of 7, while
  // six just fit.
  const int needed = text ? static_cast<int>(std::strlen(text)) + 1 : 0;
  return needed > width ? needed : width;
}

int Write_Utilisation_Cell(std::FILE* list, double reference, double utilisation, bool carried_out) {
  if (!list) return 0;
  int written = 0;
  Utilisation_State state = Classify_Utilisation(utilisation);
  // Only "none" is raised to "computed"; a failed value stays failed even when the check was
  // carried out.
  if (carried_out && state == Utilisation_State::none) state = Utilisation_State::computed;
  // The state plays no part in this branch, so dashes and "Fehler" appear only with marking on. A
  // reference of exactly -1.1 still marks.
  if (reference < NO_MARKING_REFERENCE) {
    written = Print_List_Cells(list, " %7.3lf", Round_Utilisation(utilisation));
  } else {
    switch (state) {
      case Utilisation_State::computed: {
        const bool over = Utilisation_Exceeds_One(utilisation);
        const bool governing = Utilisation_Governs_In_List(utilisation, reference);
        // The escapes stand outside the %7s field, so they do not use up its width. The visible
        // cell is 8 characters, as are the dashes and "  Fehler", which keeps the columns aligned.
        written = Print_If_File(list, " %s%s%7s%s%s", over ? Get_Red_Colour_Escape() : "", governing ? "╬u"_cp : "",
                                Format_List_Utilisation(utilisation).c_str(), governing ? "╬r"_cp : "",
                                over ? Get_Colour_Reset_Escape() : "");
        break;
      }
      case Utilisation_State::none:
        written = Print_If_File(list, "   ---  ");
        break;
      case Utilisation_State::failed:
        written = Print_If_File(list, "%s  Fehler%s", Get_Red_Colour_Escape(), Get_Colour_Reset_Escape());
        break;
    }
  }
  return written < 0 ? -1 : 0;
}
