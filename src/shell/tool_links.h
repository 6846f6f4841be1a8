// Links to the environment's tools.  The component selection tool
// (Kandrel.exe) picks a component of the project, the internal-force
// selection tool (Vortakel.exe) lets the user pick internal-force sets from
// that component's export file, 7-Zip (7za) extracts the export file of an
// archived component, and the plan-editing tool (Skivo.exe) shows the
// written list as a plan.  All of them live in the environment's program
// directory EXEC.
//
// A tool is started directly with an argument vector, never through a
// shell, and without waiting.  While its window is open the program shows a
// waiting box in the screen's centre; afterwards it reads the tool's result
// file from TEMP.  Where a tool's window is open already, a message box says
// so and nothing is started.
//
// Callers: the loads tab imports forces (Import_Selected_Forces,
// Get_Imported_Forces, Free_Imported_Forces), the icon bar's plotting
// command runs the plan editor.  Main thread only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/cp850_text.h"

// ---------------------------------------------------------------------------
// What the program and the selection tools agree on

// The frame titles under which the program finds the tools' windows (code
// page 850), the result files the tools write into TEMP, and the extension
// of a component's export file.
inline constexpr const char* FORCE_SELECTION_TITLE = "WKE - Schnittgrößenauswahl"_cp;
inline constexpr const char* COMPONENT_SELECTION_TITLE = "WKE - Bauteilauswahl"_cp;
inline constexpr const char* FORCE_SELECTION_RESULT_FILE = "Vortakel.res";
inline constexpr const char* COMPONENT_SELECTION_RESULT_FILE = "Kandrel.tmp";
inline constexpr const char* EXPORT_FILE_EXTENSION = ".EX2";

// ---------------------------------------------------------------------------
// Records

// Sizes of the text fields of Component_Selection, terminator included: a
// field keeps at most size - 1 characters.  Longer texts are cut; a path
// that does not fit is refused, since a cut path names another file.
inline constexpr int COMPONENT_TEXT_SIZE = 40;
inline constexpr int COMPONENT_EXPORT_BASE_SIZE = 260;
inline constexpr int COMPONENT_ARCHIVE_SIZE = 256;

// The component chosen in the component selection tool, as its result file
// TEMP/Kandrel.tmp gives it.  Filled by Select_Component.
struct Component_Selection {
  int number_1 = 0;                                   // first number of the result file
  int number_2 = 0;                                   // second number of the result file
  int archived = 0;                                   // non-zero: the component is stored in an archive
  char text_1[COMPONENT_TEXT_SIZE] = {};              // component name, shown in the question "Gleiches Bauteil"
  char text_2[COMPONENT_TEXT_SIZE] = {};              // second text of the result file
  char text_3[COMPONENT_TEXT_SIZE] = {};              // third text
  char export_base[COMPONENT_EXPORT_BASE_SIZE] = {};  // path of the export file without ".EX2"
  char text_5[COMPONENT_TEXT_SIZE] = {};              // fifth text
  char text_6[COMPONENT_TEXT_SIZE] = {};              // sixth text
  char archive[COMPONENT_ARCHIVE_SIZE] = {};          // path of the archive when archived, else empty
};

// Most values of one imported set (N, V_y, V_z, M_x, M_y, M_z): the size of
// the caller's array of Get_Imported_Forces.  A result file with more
// values per set gives no sets.
inline constexpr int IMPORTED_FORCES_MAX_VALUES = 6;

// One internal-force set of the force selection tool's result file
// TEMP/Vortakel.res.  Only the values are used by the program; the other
// fields are read and kept with the set.
struct Force_Set {
  int kind = 0;                     // the integer of the set's "%d%f" line
  float value = 0.0f;               // the float of that line
  std::vector<float> values;        // the set's values (kN, kNm) in the order of the mask's bits
  std::string text_1;               // first «» text of the set
  std::string text_2;               // second «» text
  bool has_info = false;            // the file's "Info" part gave the set its five texts
  std::array<std::string, 5> info;  // those texts; empty without them
};

// ---------------------------------------------------------------------------
// Tools

// 1 when EXEC is set and EXEC/Vortakel.exe may be executed, else 0.  The
// loads tab offers the import from a component only then.
int Force_Selection_Tool_Installed();

// Starts the force selection tool EXEC/Vortakel.exe with the arguments
// export_file, max_sets, mask, a and b (numbers as "%d") and, when
// extra_count is above 0, extra_count and the first extra_count texts of
// extra_arguments; then waits while its window "WKE - Schnittgrößenauswahl"
// is open, under the waiting box "Bitte wählen Sie Schnittgrößen aus".
// Returns 1 when the tool ran; 0 when its window was open already (message
// box), EXEC is not set, or the tool could not be started (a message box
// names the program).
int Run_Force_Selection_Tool(const char* export_file, int max_sets, int mask, int a, int b, int extra_count,
                             const char* const* extra_arguments);

// Starts the component selection tool EXEC/Kandrel.exe with the mode ("%d";
// the program uses 3), waits while its window "WKE - Bauteilauswahl" is
// open, and reads its result file TEMP/Kandrel.tmp: "%d%d" (numbers 1 and
// 2), six «» texts (texts 1, 2, 3, export base, texts 5, 6), "%d"
// (archived) and, when archived is non-zero, a seventh «» text (archive).
// A result file left from before is removed before the tool starts; the
// file read is deleted.  Returns the program-wide record, or none when the
// tool did not run, TEMP is not set, or no result file was written.  A
// result file that breaks off, or an export base or archive path that does
// not fit its field, gives a message box and none.  The record changes only
// when a whole result file was read.
const Component_Selection* Select_Component(int mode);

// Extracts the member of the archive into the directory with 7-Zip:
// EXEC/7za started directly with the argument vector
//     EXEC/7za  e  archive  member  -o<directory>  -y
// and its standard output in TEMP/7zprot.txt, under the busy cursor (the
// cursor found is given back afterwards).  Checks in this order and returns:
//     1  the archive cannot be read (or archive or member is none),
//     2  the directory cannot be written (or is none),
//     3  EXEC is not set,
//     4  TEMP is not set,
//     5  7-Zip could not be started or ended with a status other than 0,
//     0  success.
int Extract_Archived_File(const char* archive, const char* member, const char* directory);

// Imports internal-force sets of a component: the sets imported before are
// freed; then, without a component given, the component remembered from the
// last import of the run is offered again ("Gleiches Bauteil" / "(<text
// 1>)" / "wie zuvor?", the name as a message names a word, Visible_Word:
// 0xCE as "<CE>", a control byte as "<SOH>"); on no, or without one, the
// component selection tool picks one, which becomes the remembered one.  The force selection tool
// runs on the component's export file (<export base>.EX2; for an archived
// component the member AAAA.EX2 extracted into TEMP, deleted afterwards),
// after an old TEMP/Vortakel.res has been removed, and its result file is
// read:
//     "V:%d"         version (not used)
//     "%d%d"         n sets, m values per set
//     n times        m values "%f", "%d%f" (kind, value), two «» texts
//     "%d Info"      a count; only when it equals n, five «» texts per set
// n is cut to max_sets (Imported_Force_Sets_Left_Out counts the sets cut
// off); m must be 1 to 6.  Each value is a blank-separated token read
// whole, however long, in single precision (Read_Token_Number).  No result
// file is nothing chosen; one that cannot be read, is empty, or does not
// begin with its version and counts gives a box ("Die Ergebnisdatei ...
// der Schnittgrößenauswahl ist leer.") and no set.  A set that cannot be
// read exactly (a value that is no finite float, a value or text missing)
// refuses the whole import: a box names the set and its value as the file
// writes it, shortened with "..." past 24 characters ("Die
// Schnittgrößenauswahl liefert Satz 2 von 3 nicht lesbar: «nan» ist keine
// gültige Zahl"), and no set is imported.
// Returns the number of sets imported; 0 when TEMP is not set, no component
// was chosen, the archive could not be extracted (message box "Das
// archivierte Bauteil kann nicht entpackt werden (Fehler %d).", codes of
// Extract_Archived_File), the tool did not run, or the result file gave no
// set.
int Import_Component_Forces(const Component_Selection* component, int max_sets, int mask, int a, int b);

// Import_Component_Forces without a component.  The loads tab calls it with
// max_sets 10000, the mask 4159 (0x103F: N, V_y, V_z, M_x, M_y, M_z) or
// 4117 (0x1015: N, V_z, M_y), a = 1 and b = 58.
int Import_Selected_Forces(int max_sets, int mask, int a, int b);

// Copies the values of the imported set index (from 0) into values, which
// holds IMPORTED_FORCES_MAX_VALUES floats; returns 1.  Returns 0, copying
// nothing, when no sets are imported, index is outside them, or values is
// none.
int Get_Imported_Forces(int index, float* values);

// The imported set index (from 0), or none.
const Force_Set* Get_Imported_Force_Set(int index);

// Number of imported sets (0 after Free_Imported_Forces).
int Imported_Force_Set_Count();

// Number of sets the last result file held (read whole) beyond max_sets,
// which were not imported (0 after Free_Imported_Forces, and when nothing
// was imported).
int Imported_Force_Sets_Left_Out();

// Frees the imported sets with all their texts.
void Free_Imported_Forces();

// Starts the plan-editing tool EXEC/Skivo.exe with the component id (and
// second when given) and waits while its window "WKE - Planbearbeitung" is
// open, under the waiting box "Warte auf Ende des Planerstellungsmoduls".
// Returns 1 when the tool ran, 0 as Run_Force_Selection_Tool.
int Run_Plan_Editor(const char* component_id, const char* second);
