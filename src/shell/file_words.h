// The words of a data file read with the lines they stand on, and the
// first word a reader refuses, named by its line, as the file writes it and
// with its own reason.
//
// A word is what stands between white space (blanks, tabs, line ends); the
// lines are counted from 1 by their ends, each a carriage return, a line
// feed or the pair of both (CR, LF and CR LF: a file written on any system
// names its lines as an editor shows them).  A reader takes the words
// in order (the position file's block readers, position/block_tokens.h and
// shell/position_file_text.h) and refuses a word with the reason the word
// gives: "Zeile 26: «1.0» ist keine ganze Zahl".  The first refusal is kept
// and handed to the caller of the read; a refusal never ends or cuts its
// text at a control byte of the word (Visible_Word).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Why a word of a file was refused.
enum class Word_Fault {
  none,
  not_a_number,      // no number where one stands ("0x10", "nan", "1e999", "e5", "+-1500000")
  not_whole,         // a number, but no whole one where a switch, a count or a version stands ("1.0")
  beyond_range,      // digits beyond the range of a whole number
  not_offered,       // a switch value outside the values offered, lowest to highest
  out_of_bounds,     // a count or a number outside lowest to highest
  not_a_version,     // a negative version, which no file was ever written with
  newer_version,     // a block version newer than the program's (highest)
  damaged_text,      // a text holding a control byte, or longer than its field (highest characters)
  wrong_length,      // the length of a text that follows, which is not the text's
  file_ends,         // the file ends before the word
  part_ends,         // the line of the file's next part (its key) stands where a value of this part would
  after_last_block,  // a word after the file's last block
  unquoted_name,     // a word where a name between « and » stands
  unclosed_name,     // a name after its « that the file ends in, without its »
};

// The first word of a file that a reader refused.
struct Word_Refusal {
  Word_Fault fault = Word_Fault::none;
  // The line of the word; where the file ends, the last line that holds a
  // word (0: the file holds none).
  int line = 0;
  std::string word;  // as the file writes it
  int lowest = 0, highest = 0;
  // Where the file ends: the words the line lacks (0: not known).
  int values_short = 0;
  explicit operator bool() const { return fault != Word_Fault::none; }
};

// The refusal as a box or a list line says it, code page 850: "Zeile 7:
// «0x10» ist keine gültige Zahl", "Zeile 26: «1.0» ist keine ganze Zahl",
// "Zeile 35: «0» ist kein angebotener Wert (1 bis 2)", "Zeile 35: die Datei
// endet hier, der Zeile fehlen 2 Werte"; empty for none.
std::string Word_Refusal_Text(const Word_Refusal& refusal);

class File_Words {
 public:
  explicit File_Words(std::FILE* file) : file_(file) {}
  File_Words(const File_Words&) = delete;
  File_Words& operator=(const File_Words&) = delete;

  std::FILE* file() const { return file_; }

  // The next word, the white space before it skipped and the one after it
  // left unread; the view holds until the next call.  false at the end of
  // the file, refused as file_ends.
  bool Next(std::string_view* word);

  // One byte as it stands (EOF at the end), counted into the lines and
  // words; Unget puts back the last byte Get read, its count with it.
  int Get();
  void Unget(int c);

  // Passes over white space: true at the end of the file; otherwise the
  // byte after the white space stays unread.
  bool At_End();

  // The rest of the line the reading stands on, without its end (CR, LF or
  // CR LF, which is read), at most limit bytes of it kept and the rest of a
  // longer line passed over.  false at the end of the file when nothing was
  // left to read.
  bool Read_Line(std::string* line, std::size_t limit);

  // What the words count as they are read: the lines, the last word's
  // line and the words of it, the shape of the lines before.
  struct Counts {
    int line = 1;            // the line the reading stands on
    bool after_cr = false;   // the last byte read was a CR: an LF after it ends no line of its own
    bool in_word = false;    // Get stands within a word
    int word_line = 0;       // the line of the last word
    int words_on_line = 0;   // words of that line read
    unsigned long long shape = 0;
  };

  // Where the reading stands, with its counts and its last word, to come
  // back to (Return_To): a reader that looks ahead puts back what it read.
  // The refusal kept is not part of it.
  struct Mark {
    std::fpos_t position{};
    bool valid = false;  // the file told its position
    Counts counts;
    std::string word;
  };
  Mark Here() const;
  // false when the file cannot be set back there.
  bool Return_To(const Mark& mark);
  // Back to the start of the file, the lines counted anew; false when the
  // file cannot be rewound.
  bool Rewind();

  // Refuses the last word read (Next) for the fault; false, so that a
  // reader returns it.  Only the first refusal of a read is kept.
  bool Refuse(Word_Fault fault, int lowest = 0, int highest = 0);
  // The file ends where a reader of bytes (Get) wants more: refused as
  // file_ends at the last line holding a word; false.
  bool Refuse_End();
  // Refuses a word read before, at the place given (Last_Place).
  struct Place {
    int line = 0;
    std::string word;
  };
  Place Last_Place() const { return {counts_.word_line, word_}; }
  bool Refuse_At(const Place& place, Word_Fault fault, int lowest = 0, int highest = 0);

  const Word_Refusal& refusal() const { return refusal_; }
  // The refusal kept, which the words then no longer hold: a reader of a
  // file of several parts (the sections of an annex file) takes each part's
  // own.
  Word_Refusal Take_Refusal();
  // Keeps a refusal taken before as the words' own, unless they hold one.
  void Keep_Refusal(const Word_Refusal& refusal);

  // The line the reading stands on, and how many words the line of the
  // last word held up to it.
  int line() const { return counts_.line; }
  int words_on_last_line() const { return counts_.words_on_line; }
  // The shape of the lines before the last word's: a hash of the number of
  // words of each line (Line_Shape).
  unsigned long long shape_before_last_line() const { return counts_.shape; }

 private:
  std::FILE* file_;
  // A word begins: counted on its line, the shape of the lines before
  // folded where it begins a line.
  void Count_Word_Start();
  // A byte read: its line end and the start of a word it begins counted.
  void Count_Byte(int c);

  // A byte read: counted into the lines where it ends one (CR, LF, or the
  // LF of a CR LF not again).
  void Count_Line_End(int c) {
    if (c == '\n') {
      if (!counts_.after_cr) ++counts_.line;
      counts_.after_cr = false;
    } else {
      counts_.after_cr = c == '\r';
      if (counts_.after_cr) ++counts_.line;
    }
  }

  Counts counts_;
  Counts before_get_;  // the counts before the last byte Get read, which Unget restores
  std::string word_;
  Word_Refusal refusal_;
};

// The shape of lines as File_Words folds them: the hash of the words of
// each line, in order, from the hash of the lines before.
unsigned long long Line_Shape(unsigned long long shape, int words);

// The words of each line of a text, in order (a line without a word counts
// 0), as File_Words counts them (its lines ended by CR, LF or CR LF).
std::vector<int> Words_Per_Line(std::string_view text);
