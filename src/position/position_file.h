// The position file: every value of a position as whitespace-separated
// tokens, version 22.
//
//     " %d\n"                   file version
//     " %d %d %d %d %d\n"       0 (spare), export results, crane girder, direct stress input,
//                               online calculation
//     " %d %d %d %d %d %d\n"    biaxial, five 0 (spare)
//     blocks                    safety factors, material, crane rail, girder section,
//                               buckling options, fatigue (from version 9), load
//                               introduction (from version 10), loads, print settings
//     " %d %d\n"                longitudinal and transverse stiffeners switches (from version 6)
//     3 x " %d %lf %lf %d %lf\n" and a section block
//                               per stiffener layout (web, top flange, bottom flange): count,
//                               d_st,0, d_st, side, weld throat a_w (from version 7); its section
//     a section block           the transverse stiffener
//     " %lf %lf %lf %lf\n"      c_st, a_st,w (from version 7), a_st,f (from version 21),
//                               a (from version 9)
//
// The national-annex key follows; its reader starts where this one stops.
//
// A double "%lf" is written with six decimals, except a number read from a
// file that six decimals would not give back: it keeps the digits read
// (Position_File_Number, shell/position_file_text.h).
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "position/load_combinations.h"
#include "position/position_file_pieces.h"
#include "position/position_record.h"

// Normalises the record with the input check, then writes the file.  The
// record must be in calculation units.  0, or 1 at the first failed write.
int Write_Position_File(std::FILE* file, Position_Record* record);

// The text the writer writes of the record as it stands (calculation
// units), without the input check, in the pieces of position_file_pieces.h:
// the lines before the notch points; the notch points with the line that
// counts them (its fourth value); the lines up to the load block's version;
// the first list of load combinations with its count; the wheel's line;
// the second list with its count (the first value of its line); the rest.
// None when the text cannot be made.
Position_File_Pieces Position_File_Pieces_Of(const Position_Record& record);

// The image of the file the writer writes of the record (position_file_
// pieces.h): the pieces of its text without the load lists, the lists as
// records.  None when the text cannot be made.
Position_File_Image Position_File_Image_Of(const Position_Record& record);

// The text of the file an image stands for, as the writer writes it: its
// text with each list written in its place.  Empty for an empty image or
// when a list cannot be written.
std::string Position_File_Text(const Position_File_Image& image);

// A copy of the record that owns none of the record's lists nor results
// (none at all): what no file holds stays as the record holds it.
std::unique_ptr<Position_Record> Copy_Without_Lists(const Position_Record& record);

// What a read of a position file found, for its caller: whether the file
// held data (a file of the defaults, "-1", holds none) and, when it did,
// the record as the file holds it before the input check puts anything
// right, with its lists apart (the record owns none).
struct Position_As_Read {
  bool data = false;
  Position_Record record;
  Load_Lists lists;
};

// Reads a position file of any version into the record, in calculation
// units.  A file holding the leading version "-1" (exactly) and nothing but
// white space gives the default position of the running edition; a word
// after the "-1" is refused as one after the last block (the data of a
// position whose version was overwritten would be neither computed nor
// kept).  Any other negative version, one too large for an int or no
// number at all is a damaged file.  Files older than the current
// layout are converted.  0 on success: the record's old lists and the
// results computed for them are freed (no result of another file stays); 1
// for a file newer than the program (with the message, none in batch mode)
// or a missing or damaged value, a switch outside its values included (the
// on/off switches of the head lines and the stiffening 0 or 1, a layout's
// side 0 to 2, and those of every block: shell/block_switches.h): the record
// is then unchanged.  Counts as a read of the position (Position_Read_
// Count).  With as_read given, what the read found is handed to the caller
// there (the window keeps it for its save); a batch run asks for nothing
// of it and gets no copy.  After the last block nothing but the key of the
// national annex may follow, with its name between « and » (or nothing),
// which must hold no control byte; a word there, or after the key a word
// that is no such name, refuses the file (a save would drop it, the
// annex's reader would pass over it).  Lines end at CR, LF or CR LF.  With refusal given, a
// file refused hands its first refused word there, by its line, as the file
// writes it and with its reason (shell/file_words.h; where the file ends
// early, its last line and the words it lacks); a file refused for another
// reason leaves no fault there.
int Read_Position_File(std::FILE* file, Position_Record* record, Position_As_Read* as_read = nullptr,
                       Word_Refusal* refusal = nullptr);

// The file an image stands for read into the record as Read_Position_File
// reads its text (position_file_pieces.h: the image's text, its lists
// given apart), so that the record holds what a batch run of that file
// reads, without the lists written and read as text.  A read into a record
// that is not the position shown: it does not count as a read of the
// position (Position_Read_Count stays).  0; 1 when the image cannot be read
// (*record unchanged).
int Read_Position_Image(const Position_File_Image& image, Position_Record* record);
