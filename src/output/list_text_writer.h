// Running text of the output list.
//
// The output list is a text file in the environment's list markup (see
// docs/list-format.md).  Running text stands in text blocks; each block
// begins with a paragraph record (text style, vertical space, left indent,
// tab stops) that the list viewer lays the text out with.  The writer keeps
// one current paragraph format, changed by the setters below, and the format
// of the open block.  Before each text it compares the two; when they differ
// (or a reset or a change of the tab stops forces it) it ends the open block
// and opens a new one.  Callers never write paragraph records themselves:
// they set style, space, indent or tabs, write text, and call
// Close_Text_Block before anything that is not running text (a table block,
// a graphic block, a layout call, closing the file).
//
// Every list line the writer starts begins with one blank.  Inside the text
// the byte 0xCE (written "╬"_cp) starts an in-text escape that the viewer
// interprets: "╬\\" subscript, "╬/" superscript, "╬r" back to regular text,
// "╬H" strong emphasis, "╬S" secondary emphasis, "╬_" emphasis of titles,
// "╬u" mark of a governing value, "╬B" emphasis of the final verdict, "╬t"
// next tab stop, "╬@" start of a numbered heading, "╬{C 1 r g b}" colour and
// "╬{C 768}" end of colour.  In the list font 0xF3 is ≤ and 0xF2 is ≥.
//
// The writer serves one list at a time; its state lives for the whole run.
// All writing goes through the fprintf slot of the registered stdio table
// (WKE_STDIO_FCT), so that the list-layout calls and the program write into
// the same stream: the table must be registered (Register_Stdio_Table)
// before anything is written.  An absent stream (nullptr) means that nothing
// is written.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/cp850_text.h"

// Text that stands in front of most list lines (the leading "%s" of their
// formats).  It is empty throughout the program.
inline constexpr const char* List_Line_Prefix = "";

// The raised multiplication dot that formula lines put between two factors.
inline constexpr const char* List_Multiply_Sign = "╬/.╬r"_cp;
// The name the connection and crane-runway printouts use for it.
inline constexpr const char* Multiplication_Dot = List_Multiply_Sign;

// Subscripts of the weld-force components and stresses perpendicular
// ("s", senkrecht) and parallel ("p") to the weld axis, as in sigma_s,
// tau_p and F_Vs,Ed of the weld checks.
struct Weld_Direction_Texts {
  const char* perpendicular;
  const char* parallel;
};
inline constexpr Weld_Direction_Texts Weld_Direction_Subscripts = {"s", "p"};

// Text styles of the list viewer.
inline constexpr int TEXT_STYLE_SMALL = 3;      // small text under tables
inline constexpr int TEXT_STYLE_RUNNING = 4;    // running text (the default)
inline constexpr int TEXT_STYLE_HEADING_1 = 5;  // level-1 headings

// Unit code of every length this program passes to the paragraph records
// and tab setters; such lengths are in cm.
inline constexpr int LIST_UNIT_CM = 2;

// Longest formatted text of one Write_List_Text call, in characters.
inline constexpr int MAX_LIST_TEXT_LENGTH = 999;

// A fixed-point number ("%f", "%F") of this magnitude or more is written in
// exponent form ("%e" with the same flags, width and precision): 1e308 with
// "%.1lf" takes "1.0e+308" rather than 311 digits across the page.  Every
// number of a position that the input check accepts stays far below it.
inline constexpr double LIST_FIXED_POINT_LIMIT = 1e15;

// vsnprintf for list texts: the same conversions and result, except that a
// finite fixed-point number of LIST_FIXED_POINT_LIMIT or more in magnitude
// takes the exponent form, and a negative number that reads 0 is written
// without its sign ("0.0" for -0.04 with "%.1lf" and for -0.0, never
// "-0.0"; the width stays).  Every list text goes through it
// (Write_List_Text).
int Format_List_Text(char* buffer, std::size_t size, const char* format, va_list args);

// A name from a file or a field as a list writes it (a combination's
// designation typed, imported or read, the annex's name, the position's
// number and title, a profile's name): the list's escape byte 0xCE (╬) by
// its code ("<CE>") and every control byte by its name ("<LF>"), as a
// damaged word is named (Visible_Word, platform/number_words.h), so that no
// name formats, ends or breaks the line, cell or heading that writes it
// ("<CE>BNachweis erbracht" is no verdict).  Every other byte as it stands.
std::string List_Name_Text(std::string_view name);

// Most tab stops of a paragraph.
inline constexpr int MAX_TAB_STOPS = 100;

// Formats the arguments printf-style and writes them as running text.  A
// newline in the text ends the list line; a text without a final newline
// leaves the line open for the next call.  Returns 0; -1 when the stream is
// absent, the formatted text is longer than 999 characters (nothing is
// written then) or a write fails (the writer keeps the state it reached).
// An empty text still opens or changes the block.
int Write_List_Text(std::FILE* list, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Write_List_Text for an echo of the input: a fixed-point number ("%.1lf")
// that is not 0 but below the precision of its decimals takes the further
// decimals that show it (Decimals_Showing_Value, output/limit_relation.h):
// a throat of 0.05 mm reads "0.05 mm", never "0.1 mm" beside its refusal
// "0.05 mm ≤ 0.1 mm".  Every other number as Write_List_Text writes it.
int Write_List_Echo(std::FILE* list, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Ends the open text block (ending an open line first) and resets the
// current format to the default: style 4, no space, no indent, no tab stops.
// Without a stream nothing is written but the writer is reset the same way.
void Close_Text_Block(std::FILE* list);

// Current format := default and tab stops cleared; the next text opens a new
// block even when its format equals that of the open block.
void Reset_Paragraph_Format();

void Set_Text_Style(int style);
int Get_Text_Style();

// Adds cm of vertical space to be put before the next block.
void Add_Paragraph_Space(double cm);

// Left indent of the current format, in cm.  Callers move it relative to
// Get_Paragraph_Indent (for example by 0.3 cm) and set it back afterwards.
void Set_Paragraph_Indent(double cm);
double Get_Paragraph_Indent();

// With count > 0 and positions given: stores min(count, 100) tab stops, each
// with its unit code from unit_codes or, without them, unit_code.
// Otherwise clears the stops; when there are none this changes nothing.
// Storing and clearing force a new block at the next text.  The writer must
// have written or closed something before (the list head does).
void Set_Tab_Stops(int unit_code, const int* unit_codes, const double* positions, int count);

// width > 0: one regular tab width instead of stops (forces a new block).
// width <= 0: clears the stops as Set_Tab_Stops does.
void Set_Tab_Width(int unit_code, double width);

// "<" when a < b, ">" when a > b, the list's ≤ (0xF3) when equal.  The
// values are compared in single precision, so values that differ only
// beyond it count as equal.  The texts are constants.  When either value is
// NaN or infinite (a calculation error, or a double beyond single
// precision) the sign is the failing one: ">".
const char* Get_Relation_Sign_Le(float a, float b);
// ">" when a > b, "<" when a < b, the list's ≥ (0xF2) when equal; "<" when
// either value is NaN or infinite.
const char* Get_Relation_Sign_Ge(float a, float b);

// printf-style write straight into the stream (markup blocks, table lines,
// graphic records).  Returns the number of characters written, 0 without a
// stream, and a negative number when the write fails or no stdio table is
// registered.
int Print_If_File(std::FILE* list, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Print_If_File with the numbers formatted as in running text
// (Format_List_Text): the cells of a table block, whose numbers read as the
// text's do ("0.00" for a force of -0.001 kN, never "-0.00").
int Print_List_Cells(std::FILE* list, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The text Format_List_Text makes of the arguments (at most
// MAX_LIST_TEXT_LENGTH characters): a cell whose width is taken from its
// text reads as the running text does ("0.00" for -0.001 with "%.2lf").
std::string Formatted_List_Text(const char* format, ...) __attribute__((format(printf, 1, 2)));

// ---------------------------------------------------------------------------
// Table blocks
//
// A table block stands between text blocks and is written line by line with
// Print_If_File:
//
//     #SHOWTABLE
//     a b c                      three caption counts
//     ...                        a + b + c caption lines, each " text"
//     h g -1 -1 [n]              column line, n column positions optional
//     [p1 ... pn]                positions in character widths when n is given
//      cell cell ...             cell lines, each beginning with a blank
//     #END_OF_TEXT
//
// No block-end record follows a table's "#END_OF_TEXT".  The calculation
// driver and the load-table printer frame their tables with
// OLI_setFlags(list, TABLE_LAYOUT_FLAGS) before and
// OLI_setFlags(list, TEXT_LAYOUT_FLAGS) after the block.

inline constexpr int TABLE_LAYOUT_FLAGS = 640;
inline constexpr int TEXT_LAYOUT_FLAGS = 896;

// Ends an open text block (Close_Text_Block) and writes "#SHOWTABLE" and the
// caption counts "a b c".  Returns 0, or -1 without a stream or when a write
// fails.
int Write_Table_Block_Start(std::FILE* list, int a, int b, int c);

// Writes "#END_OF_TEXT", the end of a table block.  Returns 0 or -1.
int Write_Table_Block_End(std::FILE* list);

// Ends a table block whose legend follows under it in small text: writes
// "#END_OF_TEXT", moves up by 0.5 cm (OLI_setYPositionCM), sets the text
// layout flags and the small text style.  Returns 0, or -1 without a stream
// or when a write fails.
int End_Table_Block_Before_Legend(std::FILE* list);
