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
//
// The window keeps a position file as an image: the text of all but the
// two lists of load combinations in pieces, and those lists as records
// (Position_File_Image).  A list of 10,000 combinations is 20,000 lines of
// text, which the window would otherwise write, compare and read back at
// every refresh; a combination is compared by its values, and only where
// their bits differ by the tokens the writer makes of them, so that the
// image's lists compare, merge and read back as their text would.
#pragma once

#include <string>
#include <vector>

#include "position/load_combinations.h"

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

// ---------------------------------------------------------------------------
// The image of a position file: its text without the load lists, and the
// lists as records

// Which values of a list of combinations are marked: per combination one
// bit per token (bit k: token k of Load_Combination_Text), or the items
// whole (the list's length changed).
struct Load_List_Marks {
  bool items_whole = false;
  std::vector<unsigned char> items;

  bool operator==(const Load_List_Marks&) const = default;
};

// A position file as the window keeps it (Position_File_Image_Of,
// position_file.h): the pieces of the text written without the load lists
// (the pieces of both lists hold no line), and the lists as records.
// Empty for none.
struct Position_File_Image {
  Position_File_Pieces text;
  Load_Lists lists;
  // false: a list holds a combination whose text no reader takes (a
  // designation holding a tab), so that the file cannot be read back.
  bool reads_back = true;

  bool empty() const { return text.empty(); }
  bool operator==(const Position_File_Image&) const = default;
};

// The marks of an image: of its text and of each list.
struct Position_File_Image_Marks {
  Position_File_Marks text;
  Load_List_Marks first, second;

  bool operator==(const Position_File_Image_Marks&) const = default;
};

// Which tokens of two combinations differ (bit k: token k): by their bits
// where they are alike, else by the tokens the writer makes of them.  A
// combination whose text is not of its 7 tokens differs in every token.
unsigned Differing_Tokens(const Load_Combination& a, const Load_Combination& b);

// The combination as a file holding it gives it back
// (Load_Combination_As_Read), told without writing it where its values are
// their own text's.  false, *read unchanged, when its text does not read.
bool Combination_As_File_Gives_Back(const Load_Combination& combination, Load_Combination* read);

// The functions above on images: the text as they say, and each list as
// its piece of text would be (a list of another length marked or taken
// whole, its count that of its items).
void Mark_Changed_Values(const Position_File_Image& before, const Position_File_Image& now,
                         Position_File_Image_Marks* marks);
void Unmark_Values_Held(const Position_File_Image& held, const Position_File_Image& now,
                        Position_File_Image_Marks* marks);
void Add_Marks(const Position_File_Image_Marks& more, Position_File_Image_Marks* marks);

// The image a save writes (Merged_Position_File above), its lists as the
// file saved gives them back: a combination whose values are taken from
// `now` as a file holding them gives them back (one that does not read
// back as it is, the image then not reading back).  Without `read`, `now`
// itself, its lists as a file gives them back.
Position_File_Image Merged_Position_File(const Position_File_Image& read, const Position_File_Image& now,
                                         const Position_File_Image_Marks& marks);
