// The output list file of a position: opening it with its head, closing it,
// and the small list pieces that the calculation driver and the printing
// modules share (preliminary remarks, picture blocks, run-on item lists,
// cells of utilisation tables).  Also the edition code and the version text
// of the module.
//
// The list is named from the component id and Program.list_file_suffix
// ("_%02d.OLI" with the file number).  Its head is:
//
//     #OLI reserveSpaceCM <reserve height>
//     #CONTENTS
//      POS. <number>: <title>
//     #OLI storeYPosition 1                  the product title, when the
//     #OLI setMarginsCM 1 12.5 0             edition directory's VERSION
//     #SHOWTABLE                             file can be read: a one-cell
//     0 0 0                                  table in secondary emphasis,
//     0 0 -1 -1                              12.5 cm from the left
//      ╬S<version text>
//     #END_OF_TEXT
//     #OLI restoreYPosition 1
//     #OLI setMarginsCM 1 0 0
#pragma once

#include <cstdio>

#include "shell/environment_services.h"

// Reserve heights of the list head, in cm: with and without the graphic.
inline constexpr double LIST_HEAD_RESERVE_WITH_GRAPHIC_CM = 16.0;
inline constexpr double LIST_HEAD_RESERVE_CM = 6.0;

// Edition code of the application number CurOb_Application_Number reports:
// "PLAKO" (160), "DOSKA" (162), "TRAVO" (163), "??" for any other.
const char* Get_Edition_Code();

// Directory of the module under EXEC: "Z9-STRIX" (160), "Z9-STRAV" (162),
// "Z9-STRUN" (163); none for any other number.
const char* Get_Edition_Directory();

// Version text of an edition directory: the first line of
// $EXEC/<directory>/VERSION without its line end, at most 255 characters.
// A later line holding '<' and two further characters puts those two over
// the last two characters of the first line; the last such '<' of the file
// wins ("<01" turns "... 3.2.00" into "... 3.2.01").  An empty file gives
// the empty text.  None when EXEC is not set or the file cannot be opened.
// The text lives in a static buffer that the next call overwrites.
const char* Read_Program_Version(const char* directory);

// Writes the head of a list into an open file (the program's list is a
// file written whole, app/position_list.h): resets the heading numbering
// (headings without numbers when no_numbering is set), the paragraph
// format, reserves reserve_cm for the first part, writes the contents entry
// " POS. <number>: <title>" (" <title>" without a number, an empty line
// without both) and the product title: the version text of the edition
// directory with the edition code at its characters 4 to 8.  A missing EXEC
// or VERSION file drops only the product title.
void Write_Output_List_Head(std::FILE* list, const char* position_number, const char* position_title,
                            double reserve_cm, int no_numbering);

// Creates (truncates) the list file and writes its head
// (Write_Output_List_Head).  None when the file cannot be created.
File_Handle Open_Output_List(const char* position_number, const char* position_title,
                             double reserve_cm, int no_numbering);

// Ends the open text block of the list.  Returns 0, or 1 when the list had
// a write error (the list is incomplete); 0 without a list.
int End_Output_List(std::FILE* list);

// End_Output_List, then closes the list.  Returns 0, or 1 when the list had
// a write error or could not be closed.  Nothing and 0 without a list.
int Close_Output_List(File_Handle list);

// The user's preliminary remarks: the emphasised line "Vorbemerkungen", the
// remarks wrapped to the list width (Write_Wrapped_Text), and 0.3 cm of
// space before what follows.  Nothing without a list or with empty remarks.
// Returns 0, or -1 when a write fails.
int Write_Preliminary_Remarks(std::FILE* list, const char* remarks);

// Writes a graphic block holding the picture <name>.ocm of the
// environment's font directory, width x height cm.  Nothing without a list,
// without a name, or with a width below 1 cm or a height below 0.5 cm.
// Returns 0, or -1 when a write fails.
int Write_Font_Picture_Block(std::FILE* list, const char* picture_name, double width_cm,
                             double height_cm);

// One item of a run-on list: for index > 0 first ";  ", or a new line when
// index is a multiple of items_per_line (3 when that is 0 or less); then the
// item text as it stands (a '%' in it is printed, not read as a format).
// Nothing without a list or with an empty text.  Returns index.
int Write_List_Item(std::FILE* list, int index, int items_per_line, const char* item);

// The width a right-aligned cell of a table needs for text in a column of
// `width` characters: the column's, or the text's and one blank, so that a
// value wider than its column never touches the one before it.
int Table_Cell_Width(int width, const char* text);

// One cell of a utilisation table, written straight into the list, by the
// rules of output/utilisation.h (every value after Round_Utilisation):
//   reference < -1.1 (marking off):  " %7.3lf" of the utilisation;
//   a computed utilisation:          a blank and "%7.3lf", framed by ╬u ... ╬r
//                                    when it equals the reference within
//                                    0.0001 (Utilisation_Governs_In_List: the
//                                    cell that decides the row), in red when
//                                    it exceeds 1 (Utilisation_Exceeds_One);
//   nothing computed (|U| <= 0.001): "   ---  ", but when the cell's check
//                                    was carried out (carried_out) the
//                                    computed form with " < 0.001"
//                                    (Format_List_Utilisation);
//   a failed one (NaN, infinite, below -0.001): "  Fehler" in red.
// Returns 0, or -1 when the write fails; 0 without a list.
int Write_Utilisation_Cell(std::FILE* list, double reference, double utilisation, bool carried_out = false);
