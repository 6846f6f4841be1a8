// The text of a position file in pieces, compared value by value: what a
// position holds against what a file held, and what the person changed.
//
// The position file's writer puts every value of a position down in one
// order, so that two texts of one layout hold the same value at the same
// place (the same line, the same token of it) -- but for the lists whose
// length follows the input: the notch points and the two lists of load
// combinations, each written after the line that counts it.  Each such
// list stands in a piece of its own (its counting line and its items);
// the rest in the pieces between them.  Two texts then compare piece by
// piece, and within a piece line by line and token by token, where the
// lengths agree; where a list's length differs, the list compares whole.
//
// A token is a whitespace-separated value as the writer writes it (a
// number, a switch, a text whose blanks are written '~').
#pragma once

#include <string>
#include <vector>

// One piece of a position file's text.
struct Position_File_Piece {
  std::vector<std::string> lines;  // as written, without their line ends
  int count_token = -1;            // a list: the token of its first line that counts its items; -1 for none
  int lines_per_item = 0;          // a list: the lines of one item (after the first line)

  bool operator==(const Position_File_Piece&) const = default;
};
using Position_File_Pieces = std::vector<Position_File_Piece>;

// Which values of a position file's text are marked (the person changed
// them, or they follow from a change), piece by piece: per line and token,
// or a whole piece, or the items of a list whole (its length changed).
struct Position_File_Piece_Marks {
  bool whole = false;
  bool items_whole = false;
  std::vector<std::vector<bool>> tokens;  // [line][token]

  bool operator==(const Position_File_Piece_Marks&) const = default;
};
using Position_File_Marks = std::vector<Position_File_Piece_Marks>;

// The tokens of a line.
std::vector<std::string> Position_File_Tokens(const std::string& line);

// The text of the pieces, each line ended by '\n'.
std::string Joined_Position_File(const Position_File_Pieces& pieces);

// Marks in *marks every value of `now` that differs from `before` (two
// texts of one layout); a marked value stays marked.  A piece whose
// structure differs (another count of lines, a line of another count of
// tokens) is marked whole, a list of another length its items whole.
void Mark_Changed_Values(const Position_File_Pieces& before, const Position_File_Pieces& now,
                         Position_File_Marks* marks);

// Unmarks in *marks every value of `now` that `held` (a text of one
// layout) holds alike: a marked piece or list's items whole where they are
// held alike, line for line.
void Unmark_Values_Held(const Position_File_Pieces& held, const Position_File_Pieces& now,
                        Position_File_Marks* marks);

// Marks in *marks every value marked in `more`.
void Add_Marks(const Position_File_Marks& more, Position_File_Marks* marks);


// The text a save writes: the values of `now` where they are marked, and
// where a piece or list of `now` has another structure than in `read` (a
// list of another length, a piece of another layout); everywhere else the
// value as `read` holds it.  A list's count follows the items taken.
// Without `read` (empty: no file was read), `now` itself.
Position_File_Pieces Merged_Position_File(const Position_File_Pieces& read, const Position_File_Pieces& now,
                                          const Position_File_Marks& marks);
