// What the window saves of the position open at it, and what it computes.
//
// The window saves each value of a position file as the file read held it,
// but where the person changed it or it changed with a change (and what
// differs from the last refresh: the load tables, the switches of the
// icons), and where the input check corrected it with a box.  It keeps for
// that, in the record of the open position (open_position.h), the file as
// read, as the last refresh left it and as the first refresh after the read
// left it, each as an image of the file (position_file.h: the text of all
// but the load lists, the lists as records), and the marks of the values
// changed and corrected.  At each refresh the position becomes what the
// window would save, read back as a batch run reads a file: the window
// checks and computes exactly that.
//
// This unit stands above the position file's reader and writer
// (position_file.h): the reader hands what it read to its caller, and the
// window's read keeps it here.  A batch run reads with Read_Position_File
// and keeps nothing for a save.  Main thread only.
#pragma once

#include <cstdio>
#include <string>

#include "position/position_record.h"
#include "shell/file_words.h"

// Reads a position file as the window opens it (Read_Position_File, whose
// return it returns), and keeps for the window's save the image of the
// file as read and of the position as the read left it (checked), and the
// record as read; a file of the defaults ("-1") keeps none.  A file refused
// hands its first refused word to refusal (when given).
int Read_Position_File_For_The_Window(std::FILE* file, Position_Record* record, Word_Refusal* refusal = nullptr);

// At the refresh, with the position in calculation units and the options
// taken (Take_Option_Changes, open_position.h), before anything is derived
// or checked: what differs from the position as the refresh before left it
// is the person's change, and counts as changed from now on; then the
// position becomes what the window would save, read back as a batch run
// reads a file (Read_Position_As_Saved; what no file holds, the edition
// and the results of the last calculation stay), so that the refresh
// derives and checks, and the window computes, exactly that.  Nothing for
// a position not open at the window.
void Take_Window_Changes(Position_Record& position);

// After the input check of a refresh, with the position as the check left
// it: every value a correction in force put right (Take_Corrected_Values)
// that differs from the file read counts as changed for the save, so that
// the window saves it corrected, as its box said.  The position keeps its
// corrections (Read_Position_As_Saved keeps them), and the check keeps
// noting them while the value holds the one it put in place.
void Keep_Corrections_For_The_Save(const Position_Record& checked);

// At the end of the refresh: what changed since the refresh before (the
// person's changes and what followed from them) counts as changed for the
// save, and the position as the refresh leaves it is kept for the next
// (with the options, Remember_Refreshed_Options).  The first refresh after
// a read keeps the position as opened.
void Remember_Refreshed_Position(const Position_Record& position);

// The text of the position file that the window saves of the position
// (calculation units): each value as the file read held it, but where the
// person changed it or it changed with a change (and what differs from the
// last refresh: the load tables, the switches of the icons), where the
// position holds what it holds; a list of notch points or load
// combinations whose length changed is written whole, its count with it.
// A position not read from a file is written as it holds.  Without the key
// of the annex, which follows.  Empty when it cannot be written.
std::string Position_Text_To_Save(const Position_Record& position);

// The position as the file the window saves of it holds it, as a batch run
// of that file reads it: what Position_Text_To_Save writes, read back
// (Read_Position_Image, position_file.h) into *saved, which must own no
// lists and owns those read afterwards; what no file holds and a read does
// not set stays as *saved held it.  The corrections the read's check made
// go with it, and those in force of the record's check of other kinds,
// each with its values as the file gives them back (Position_File_Value),
// so that the notes of the corrections made and saved at the window stay
// in its list.  The window checks and computes exactly that.  0; 1 when
// the file cannot be made or read back (*saved unchanged).
int Read_Position_As_Saved(const Position_Record& record, Position_Record* saved);

// The values of the position that a correction of the kind puts right,
// taken from `from` into *to: the field the input check corrects for the
// kind (Input_Correction_Kind names it), or a part's material whole.
// Nothing for none.
void Take_Corrected_Values(Input_Correction_Kind kind, const Position_Record& from, Position_Record* to);
