/*
 * Builds the coloured verdict texts of the list, writes whole verdict lines and records failures
 * on the way. Texts that suppression may empty go through Marker, the others straight through
 * Coloured. Fetching a red marker is itself the act of recording: it raises the failure flag and
 * may update the marker record, so a getter belongs just where its text is printed. Three of the
 * red line writers note their reason before they test for a list, and fetch the marker only while
 * writing.
 */
#include "output/verdict_markers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "output/list_text_writer.h"
#include "output/verdict_reasons.h"
#include "output/wrapped_text.h"
#include "platform/cp850_text.h"

// Only raised in this code; Clear_Verdict_Marker_Record leaves it as it is.
int Verdict_Failure_Flag = 0;
int EC3_1_8_Note_Flag = 0;

namespace {

int markers_suppressed = 0;
Verdict_Marker_Record marker_record;

// A "nicht ok" that stands for a failure other than a computed U above 1.
void Count_Condition_Failure() {
  // Leaves before both the flag and the count, so a suppressed marker has no trace in the verdict.
  if (markers_suppressed) return;
  Verdict_Failure_Flag = 1;
  ++marker_record.condition_failures;
}

// Colour escapes of the list, each formatted with 1 (colour on).
constexpr const char* BLUE = "╬{C %d 40 140 255}"_cp;
constexpr const char* RED = "╬{C %d 230 0 0}"_cp;
constexpr const char* PURPLE = "╬{C %d 165 75 165}"_cp;
constexpr const char* GREY = "╬{C %d 110 110 110}"_cp;
constexpr const char* RESET = "╬{C %d}"_cp;
constexpr int COLOUR_ON = 1;
constexpr int COLOUR_OFF = 768;

constexpr std::size_t MAX_GREY_TEXT_LENGTH = 200;
constexpr double MINIMUM_CHECK_TOLERANCE = 0.001;
constexpr const char* NON_FINITE_UTILISATION_TEXT = "(Ausnutzungsgrad nicht bestimmbar)";

// Room for a colour escape, a marker word and the reset escape; the grey
// text adds up to 200 characters.
constexpr std::size_t MARKER_BUFFER_SIZE = 80;
// Leaves the escapes their full 80 bytes beside the longest grey text, so the reset escape is not
// cut off.
constexpr std::size_t GREY_BUFFER_SIZE = MAX_GREY_TEXT_LENGTH + MARKER_BUFFER_SIZE;

std::string Escape(const char* format, int value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// colour escape + word + reset escape, into the function's own buffer.  The
// buffer is a fixed array, so a pointer handed out earlier stays valid.
template <std::size_t N>
const char* Coloured(char (&buffer)[N], const char* colour, const char* word) {
  // N is the size of the caller's array, which bounds the write. The temporary strings from Escape
  // live until the call ends, so their c_str() pointers are valid here.
  std::snprintf(buffer, N, "%s%s%s", Escape(colour, COLOUR_ON).c_str(), word,
                Escape(RESET, COLOUR_OFF).c_str());
  return buffer;
}

// Ignores suppression and records nothing, unlike Get_Not_Ok_Marker with the same words.
template <std::size_t N>
const char* Not_Ok_Text(char (&buffer)[N]) {
  return Coloured(buffer, RED, "╬Hnicht ok !!"_cp);
}

// A marker: empty while markers are suppressed.
template <std::size_t N>
const char* Marker(char (&buffer)[N], const char* colour, const char* word) {
  if (markers_suppressed) {
    buffer[0] = '\0';
    return buffer;
  }
  return Coloured(buffer, colour, word);
}

// A colour escape alone, into the function's own buffer.
template <std::size_t N>
const char* Escape_Into(char (&buffer)[N], const char* format, int value) {
  std::snprintf(buffer, N, format, value);
  return buffer;
}

bool Is_Empty(const char* text) { return !text || !*text; }

}  // namespace

void Clear_Verdict_Marker_Record() { marker_record = Verdict_Marker_Record{}; }

// Refers to the live record: markers fetched later change what the caller sees, so copy it to keep
// a state.
const Verdict_Marker_Record& Get_Verdict_Marker_Record() { return marker_record; }

// Nested use works if each level restores the returned value: an inner call that finds 1 puts back
// 1, and the outer silence continues.
int Set_Marker_Suppression(int on) {
  const int previous = markers_suppressed;
  markers_suppressed = on ? 1 : 0;
  return previous;
}

const char* Get_Blue_Colour_Escape() {
  static char buffer[MARKER_BUFFER_SIZE];
  return Escape_Into(buffer, BLUE, COLOUR_ON);
}

const char* Get_Red_Colour_Escape() {
  static char buffer[MARKER_BUFFER_SIZE];
  return Escape_Into(buffer, RED, COLOUR_ON);
}

const char* Get_Colour_Reset_Escape() {
  static char buffer[MARKER_BUFFER_SIZE];
  return Escape_Into(buffer, RESET, COLOUR_OFF);
}

const char* Get_Ok_Marker() {
  static char buffer[MARKER_BUFFER_SIZE];
  return Marker(buffer, BLUE, "╬Hok"_cp);
}

const char* Get_Not_Ok_Marker() {
  static char buffer[MARKER_BUFFER_SIZE];
  // Counts on every call, so fetching the text twice for one failed condition gives two condition
  // failures.
  Count_Condition_Failure();
  return Marker(buffer, RED, "╬Hnicht ok !!"_cp);
}

const char* Get_EC3_Condition_Marker() {
  static char buffer[MARKER_BUFFER_SIZE];
  return Marker(buffer, PURPLE, "EC 3-Bedingung !!");
}

const char* Get_Red_Alarm_Marker() {
  static char buffer[MARKER_BUFFER_SIZE];
  if (!markers_suppressed) Verdict_Failure_Flag = 1;
  return Marker(buffer, RED, "╬H!!"_cp);
}

const char* Get_Purple_Alarm_Marker() {
  static char buffer[MARKER_BUFFER_SIZE];
  return Marker(buffer, PURPLE, "╬H!!"_cp);
}

const char* Get_Proof_Done_Text() {
  static char buffer[MARKER_BUFFER_SIZE];
  return Coloured(buffer, BLUE, "Nachweis erbracht");
}

const char* Get_Capacity_Failed_Text() {
  static char buffer[MARKER_BUFFER_SIZE];
  return Coloured(buffer, RED, "Tragfähigkeit nicht gewährleistet !!"_cp);
}

const char* Format_Grey_Text(const char* text) {
  static char buffer[GREY_BUFFER_SIZE];
  if (!text) text = "";
  // Measured in bytes. Exactly 200 still prints in grey.
  if (std::strlen(text) > MAX_GREY_TEXT_LENGTH) return Not_Ok_Text(buffer);
  return Coloured(buffer, GREY, text);
}

const char* Get_Minimum_Check_Sign(double a, double b) {
  static char buffer[MARKER_BUFFER_SIZE];
  // Tested first because an infinite a would otherwise pass as ">".
  if (!std::isfinite(a) || !std::isfinite(b)) return Coloured(buffer, RED, "╬H<╬r"_cp);
  // Against b = 10, a = 10.002 gives ">", 10.0005 and 9.9995 give "=", and 9.998 gives the red
  // "<". The sign sets no flag, so a caller must record the failure separately.
  if (a > b + MINIMUM_CHECK_TOLERANCE) return ">";
  if (a >= b - MINIMUM_CHECK_TOLERANCE) return "=";
  return Coloured(buffer, RED, "╬H<╬r"_cp);
}

void Write_Red_Alarm_Line(std::FILE* list, const char* text) {
  // Without a list the noted reason alone carries the failure, since the marker that raises the
  // flag is not fetched.
  Note_Verdict_Reason(text);
  if (list) Write_List_Text(list, "%s%s %s\n", List_Line_Prefix, text, Get_Red_Alarm_Marker());
}

void Write_Purple_Alarm_Line(std::FILE* list, const char* text) {
  if (list) Write_List_Text(list, "%s%s %s\n", List_Line_Prefix, text, Get_Purple_Alarm_Marker());
}

const char* Get_Utilisation_Marker(double U) {
  if (Utilisation_Fulfilled(U)) return Get_Ok_Marker();
  // Not fulfilled and yet not above 1 leaves just the failed values, such as NaN or -1. They count
  // as condition failures, while 1.2 goes on to the record below.
  if (!Utilisation_Exceeds_One(U)) return Get_Not_Ok_Marker();
  // A utilisation above 1: the run's maximum holds it, or the verdict fails.
  static char buffer[MARKER_BUFFER_SIZE];
  if (!markers_suppressed) {
    Verdict_Failure_Flag = 1;
    marker_record.largest_exceeding_U = std::max(marker_record.largest_exceeding_U, Round_Utilisation(U));
  }
  // Get_Not_Ok_Marker would give the same text but also count a condition failure, which a
  // computed U above 1 is not.
  return Marker(buffer, RED, "╬Hnicht ok !!"_cp);
}

int Write_Non_Finite_Utilisation_Line(std::FILE* list, double U) {
  // A stored -1 is finite and returns 0 here, so the caller still has to give it a verdict.
  if (std::isfinite(U)) return 0;
  return Write_Calculation_Error_Line(list, NON_FINITE_UTILISATION_TEXT) < 0 ? -1 : 1;
}

// Notes no reason, so a caller whose run must fail without a list too has to note one itself.
int Write_Proof_Failed_Line(std::FILE* list, const char* reference) {
  if (!list) return 0;
  if (Write_List_Text(list, "%s", "╬HDer Nachweis konnte nicht erbracht werden"_cp) < 0) return -1;
  if (!Is_Empty(reference) && Write_List_Text(list, ", s. %s", reference) < 0) return -1;
  return Write_List_Text(list, " %s\n", Get_Red_Alarm_Marker());
}

int Write_Calculation_Error_Line(std::FILE* list, const char* text) {
  // The reason is kept without the emphasis and colour escapes of the printed line.
  Note_Verdict_Reason(Is_Empty(text) ? std::string("Fehler bei der Berechnung")
                                     : std::string("Fehler bei der Berechnung ") + text);
  if (!list) return 0;
  if (Write_List_Text(list, "%s%s%sFehler bei der Berechnung", List_Line_Prefix, "╬H"_cp,
                      Get_Red_Colour_Escape()) < 0)
    return -1;
  if (!Is_Empty(text) && Write_List_Text(list, " %s", text) < 0) return -1;
  return Write_List_Text(list, "%s %s\n", Get_Colour_Reset_Escape(), Get_Red_Alarm_Marker());
}

int Write_Failure_Line(std::FILE* list, const char* message) {
  Note_Verdict_Reason(message);
  if (!list) return 0;
  // A message wider than the list (a reason naming a long path) stands in
  // lines of the list's width, each in red; the marker ends the last.
  const std::vector<std::string> lines = Lines_Within_List_Width(message ? message : "");
  // The colour is reset at the end of each piece and set again after the prefix of the next, so no
  // break falls inside a coloured stretch.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0 && Write_List_Text(list, "%s", "\n") < 0) return -1;
    if (Write_List_Text(list, "%s%s%s%s", List_Line_Prefix, Get_Red_Colour_Escape(), lines[i].c_str(),
                        Get_Colour_Reset_Escape()) < 0)
      return -1;
  }
  return Write_List_Text(list, " %s\n", Get_Red_Alarm_Marker());
}

int Write_EC3_1_8_Note(std::FILE* list) {
  if (!EC3_1_8_Note_Flag) return 0;
  // Cleared before the list test, so a run without a list uses up the note as well.
  EC3_1_8_Note_Flag = 0;
  if (!list) return 0;
  return Write_List_Text(list, "%s%sBedingung nach EC 3-1-8 sollte eingehalten werden%s\n",
                         List_Line_Prefix, Escape(PURPLE, COLOUR_ON).c_str(),
                         Get_Colour_Reset_Escape());
}

int Write_Not_Calculated_Line(std::FILE* list, const char* name) {
  if (!list) return 0;
  if (Write_List_Text(list, "%s", List_Line_Prefix) < 0) return -1;
  if (!Is_Empty(name) && Write_List_Text(list, "%s: ", name) < 0) return -1;
  // The purple marker raises no flag and no reason is noted, so this line alone does not fail the
  // run.
  return Write_List_Text(list, "%s %s\n", "Berechnung nicht durchgeführt"_cp, Get_Purple_Alarm_Marker());
}

int Write_Purple_Note_Line(std::FILE* list, const char* message) {
  if (!list) return 0;
  // A null message still writes a line, holding just " !".
  return Write_List_Text(list, "%s%s%s !%s\n", List_Line_Prefix, Escape(PURPLE, COLOUR_ON).c_str(),
                         message ? message : "", Get_Colour_Reset_Escape());
}
