#include "shell/control_word_block.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/cp850_text.h"

namespace {

// A control line's first character.
constexpr char CONTROL_MARK = '#';

bool Is_Separator(char c) { return c == ' ' || c == ';'; }

// The designation that starts at i of the line (blanks and semicolons
// before it skipped): at most limit characters, bytes below 0x20 as blanks.
std::string Designation_At(const std::string& line, std::size_t i, std::size_t limit) {
  while (i < line.size() && Is_Separator(line[i])) ++i;
  std::string name;
  for (; i < line.size() && name.size() < limit; ++i) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    name += c < 0x20 ? ' ' : static_cast<char>(c);
  }
  return name;
}

// The end of the tokens-th token from i on (each after its separators), or
// the line's end when fewer stand there.
std::size_t After_Tokens(const std::string& line, std::size_t i, int tokens) {
  for (int t = 0; t < tokens; ++t) {
    while (i < line.size() && Is_Separator(line[i])) ++i;
    while (i < line.size() && !Is_Separator(line[i])) ++i;
  }
  return i;
}

}  // namespace

bool Read_Token_Number(const std::string& token, double* value, Number_Precision precision) {
  const Number_Word word = Read_Number_Word(token, precision);
  if (word.reading != Word_Reading::number || !value) return false;
  *value = word.value;
  return true;
}

bool Read_Whole_Line(std::FILE* file, std::string& line) {
  line.clear();
  int c = std::fgetc(file);
  if (c == EOF) return false;
  for (; c != EOF; c = std::fgetc(file)) {
    if (c == '\n') break;
    if (c == '\r') {
      const int next = std::fgetc(file);
      if (next != '\n' && next != EOF) std::ungetc(next, file);
      break;
    }
    line += static_cast<char>(c);
  }
  return true;
}

namespace {

// A token of a line: its first byte and the byte after it.
struct Line_Token {
  std::size_t begin;
  std::size_t end;
};

std::vector<Line_Token> Line_Tokens(const std::string& line) {
  std::vector<Line_Token> tokens;
  for (std::size_t i = 0;;) {
    while (i < line.size() && Is_Separator(line[i])) ++i;
    if (i >= line.size()) break;
    std::size_t end = i;
    while (end < line.size() && !Is_Separator(line[end])) ++end;
    tokens.push_back({i, end});
    i = end;
  }
  return tokens;
}

Damaged_Control_Word_Row Damaged_Row(int line, std::string designation, std::string value,
                                     Damaged_Row_Fault fault = Damaged_Row_Fault::not_a_number) {
  Damaged_Control_Word_Row row;
  row.line = line;
  row.designation = std::move(designation);
  row.value = std::move(value);
  row.fault = fault;
  return row;
}

std::string Token_Text(const std::string& line, const Line_Token& token) {
  return line.substr(token.begin, token.end - token.begin);
}

// The length of the designation that starts at i of the line as the file
// holds it: blanks and semicolons before it and blanks after it not
// counted.
int Designation_Length(const std::string& line, std::size_t i) {
  while (i < line.size() && Is_Separator(line[i])) ++i;
  std::size_t end = line.size();
  while (end > i && line[end - 1] == ' ') --end;
  return static_cast<int>(end - i);
}

// The lines of the block of one letter, from the file's position on: lines
// of other letters and those before the first control line are passed
// over; the block ends at the next control line once a line of it was read
// (the file is set back to that line's start) or at the end of the file.
class Block_Lines {
 public:
  Block_Lines(std::FILE* file, char letter) : file_(file), letter_(static_cast<unsigned char>(letter)) {}

  // The next line of the block and its number in the file (from 1 at the
  // position the reading started from); false where the block ends.
  bool Next(std::string& line, int& number) {
    for (;;) {
      const long start = std::ftell(file_);
      if (!Read_Whole_Line(file_, line)) return false;
      ++number_;
      if (!line.empty() && line[0] == CONTROL_MARK) {
        if (seen_) {
          if (start >= 0) std::fseek(file_, start, SEEK_SET);
          return false;
        }
        current_ = line.size() > 1 ? static_cast<unsigned char>(line[1]) : 0;
        continue;
      }
      if (current_ != letter_) continue;
      seen_ = true;
      number = number_;
      return true;
    }
  }

 private:
  std::FILE* file_;
  int letter_;
  int current_ = 0;  // letter of the block the lines belong to; 0 before the first control line
  bool seen_ = false;
  int number_ = 0;
};

// The rows the lines of a block make, into the table (see the header): a
// row ends its line where the table takes designations, otherwise the
// values of a line are rows one after another.  With a list of damaged
// rows (found) a row that cannot be read is named there and the reading
// goes on, and the rows beyond the capacity are counted; without, the
// first such row ends the reading, and so does a full table.
class Block_Rows {
 public:
  Block_Rows(const Control_Word_Table& table, const Control_Word_Rows_Options& options, Control_Word_Rows* found)
      : t_(table),
        precision_(options.precision),
        refuse_value_(options.refuse_value),
        found_(found),
        with_designations_(table.designations && table.designation_size > 0),
        name_limit_(with_designations_ ? static_cast<std::size_t>(table.designation_size - 1) : std::string::npos),
        short_n_(with_designations_ && options.short_n >= 1 && options.short_n < table.n ? options.short_n : 0),
        target_(table.n) {}

  // Takes one line of the block; false when the reading ends.
  bool Take(const std::string& line, int number) {
    const std::vector<Line_Token> tokens = Line_Tokens(line);
    if (tokens.empty()) return true;
    return with_designations_ ? Take_Designated(line, number, tokens) : Take_Values(line, number, tokens);
  }

  // The block ended: a row it ends in before its last value is one a
  // value is missing from, named, never dropped without a word.
  void Finish() {
    if (!found_ || position_ == 0) return;
    Damaged_Control_Word_Row row = Damaged_Row(row_line_, "", "", Damaged_Row_Fault::missing);
    row.lacking = target_ - position_;
    row.lines = row_lines_;
    if (last_row_line_ > row_line_) row.continuation_line = last_row_line_;
    row.rows_before = rows_;
    found_->damaged.push_back(row);
  }

  int rows() const { return rows_; }
  int beyond() const { return beyond_; }

 private:
  bool Fits(int row) const {
    return static_cast<long long>(row) * t_.stride + t_.n <= static_cast<long long>(t_.capacity);
  }

  void Store(int at, double value) {
    if (!full_) t_.values[static_cast<long long>(rows_) * t_.stride + at] = value;
  }

  // The current row's first value stands on the line: a new row begins,
  // or the row goes on over a line end.
  void Row_Stands_On(int number) {
    if (position_ == 0) {
      row_line_ = number;
      row_lines_ = 0;
    }
    if (last_row_line_ != number || row_lines_ == 0) ++row_lines_;
    last_row_line_ = number;
  }

  // The current row is complete: the values it does not hold are 0, its
  // designation starts at `from` of the line.  false when the reading ends.
  bool Complete(const std::string& line, std::size_t from) {
    for (int at = target_; at < t_.n; ++at) Store(at, 0.0);
    position_ = 0;
    if (full_) {
      ++beyond_;  // a row beyond the capacity: counted, its designation skipped
      return true;
    }
    if (with_designations_) {
      const std::string name = Designation_At(line, from, name_limit_);
      std::memcpy(t_.designations + static_cast<long long>(rows_) * t_.designation_size, name.c_str(), name.size() + 1);
      if (found_) found_->designation_lengths.push_back(Designation_Length(line, from));
    }
    ++rows_;
    if (!Fits(rows_)) {
      full_ = true;
      if (!found_) return false;
    }
    return true;
  }

  // The current row is dropped, named in the list; false when there is no
  // list: the reading ends.
  bool Refuse(Damaged_Control_Word_Row row) {
    position_ = 0;
    if (!found_) return false;
    row.designation.erase(row.designation.find_last_not_of(' ') + 1);
    row.rows_before = rows_;
    row.lines = std::max(row_lines_, 1);
    found_->damaged.push_back(std::move(row));
    return true;
  }

  // Values only: rows follow one another in a line and over lines.
  bool Take_Values(const std::string& line, int number, const std::vector<Line_Token>& tokens) {
    for (const Line_Token& token : tokens) {
      double value = 0.0;
      const std::string text = Token_Text(line, token);
      Row_Stands_On(number);
      if (!Read_Token_Number(text, &value, precision_))
        return Refuse(Damaged_Row(
            number, Designation_At(line, After_Tokens(line, token.begin, t_.n - position_), name_limit_), text));
      Store(position_, value);
      if (++position_ < t_.n) continue;
      if (!Complete(line, line.size())) return false;
    }
    return true;
  }

  // With designations a row ends its line: its numbers, then its
  // designation, which never begins with a token that reads wholly as a
  // number.  A row that lacks numbers at its line's end goes on in the next
  // line with exactly the numbers it lacks.
  bool Take_Designated(const std::string& line, int number, const std::vector<Line_Token>& tokens) {
    const bool continued = position_ > 0;
    Row_Stands_On(number);
    const int room = continued ? target_ - position_ : t_.n;  // the numbers this line may bring
    std::size_t k = 0;                                        // leading numbers of the line, at most room + 1
    double numbers[CONTROL_WORD_MAX_VALUES + 1];
    while (k < tokens.size() && k <= static_cast<std::size_t>(room) &&
           Read_Token_Number(Token_Text(line, tokens[k]), &numbers[k], precision_))
      ++k;
    std::size_t after_numbers = k;  // the first token after all leading numbers
    double ignored = 0.0;
    while (after_numbers < tokens.size() &&
           Read_Token_Number(Token_Text(line, tokens[after_numbers]), &ignored, precision_))
      ++after_numbers;
    const std::size_t designation_start = after_numbers < tokens.size() ? tokens[after_numbers].begin : line.size();
    if (!continued) target_ = short_n_ > 0 && k <= static_cast<std::size_t>(short_n_) ? short_n_ : t_.n;
    const int wanted = target_ - position_;
    if (static_cast<int>(k) > wanted) {
      Damaged_Control_Word_Row row = Damaged_Row(row_line_, Designation_At(line, designation_start, name_limit_), "",
                                                 Damaged_Row_Fault::too_many);
      if (continued) {
        row.fault = Damaged_Row_Fault::continuation;
        row.continuation_line = number;
        row.lacking = wanted;
        row.brought = static_cast<int>(after_numbers);
      } else {
        row.value = Token_Text(line, tokens[static_cast<std::size_t>(wanted)]);
      }
      return Refuse(std::move(row));
    }
    // A value the caller does not take: the row is named with the value
    // as the file writes it.
    std::string refusal;
    std::size_t refused = 0;
    for (; refuse_value_ && refused < k; ++refused)
      if (!(refusal = refuse_value_(position_ + static_cast<int>(refused), numbers[refused])).empty()) break;
    if (!refusal.empty()) {
      Damaged_Control_Word_Row row = Damaged_Row(number, Designation_At(line, designation_start, name_limit_),
                                                 Token_Text(line, tokens[refused]), Damaged_Row_Fault::refused);
      row.reason = refusal;
      return Refuse(std::move(row));
    }
    for (std::size_t j = 0; j < k; ++j) Store(position_ + static_cast<int>(j), numbers[j]);
    position_ += static_cast<int>(k);
    if (static_cast<int>(k) == wanted) return Complete(line, k < tokens.size() ? tokens[k].begin : line.size());
    if (k < tokens.size()) return Refuse(Word_Where_A_Value_Stands(line, number, tokens, k));
    // Otherwise the line ends before the row: it goes on in the next line.
    return true;
  }

  // The row lacks values, and the k-th token of the line, where the next
  // stands, is no number: the row's designation begins there where the
  // token is no number at all and none of the tokens where the values it
  // lacks stand is one or is damaged ("1 2 3 4 Lk vier"); otherwise the
  // token is a value that is no number.
  Damaged_Control_Word_Row Word_Where_A_Value_Stands(const std::string& line, int number,
                                                     const std::vector<Line_Token>& tokens, std::size_t k) const {
    const int lacking = target_ - position_;
    bool designation = true;
    for (std::size_t j = k; designation && j < tokens.size() && j < k + static_cast<std::size_t>(lacking); ++j)
      designation = Read_Number_Word(Token_Text(line, tokens[j]), precision_).reading == Word_Reading::none;
    if (!designation)
      return Damaged_Row(number, Designation_At(line, After_Tokens(line, tokens[k].begin, lacking), name_limit_),
                         Token_Text(line, tokens[k]));
    Damaged_Control_Word_Row row =
        Damaged_Row(row_line_, Designation_At(line, tokens[k].begin, name_limit_), "", Damaged_Row_Fault::missing);
    row.lacking = lacking;
    if (number > row_line_) row.continuation_line = number;
    return row;
  }

  const Control_Word_Table t_;
  const Number_Precision precision_;
  const Value_Refusal refuse_value_;
  Control_Word_Rows* const found_;
  const bool with_designations_;
  const std::size_t name_limit_;
  const int short_n_;
  int target_;              // values the current row holds: n, or short_n where its line holds no more
  int rows_ = 0;
  int position_ = 0;       // values of the current row read so far
  int row_line_ = 0;       // the line of the current row's first value
  int last_row_line_ = 0;  // the last line the current row stood on
  int row_lines_ = 0;      // the lines the current row stood on
  bool full_ = false;      // the capacity is reached: further rows are only counted
  int beyond_ = 0;
};

// Whether the table can take rows (see Control_Word_Table).
bool Usable(const Control_Word_Table& t) {
  return t.values && t.n >= 1 && t.n <= CONTROL_WORD_MAX_VALUES && t.stride >= t.n && t.n < t.capacity;
}

// The rows of the block into the table (Block_Rows); found: see there.
int Read_Rows(std::FILE* file, char letter, const Control_Word_Table& table, const Control_Word_Rows_Options& options,
              Control_Word_Rows* found) {
  Block_Lines lines(file, letter);
  Block_Rows rows(table, options, found);
  std::string line;
  for (int number = 0; lines.Next(line, number);)
    if (!rows.Take(line, number)) break;
  rows.Finish();
  if (found) found->beyond = rows.beyond();
  return rows.rows();
}

}  // namespace

bool Read_Control_Word_Block(std::FILE* file, double* values, int n, int stride, int capacity, char* designations,
                             int designation_size, char letter, int* count) {
  const Control_Word_Table table{values, n, stride, capacity, designations, designation_size};
  if (!file || !values || !count || n < 1 || n > CONTROL_WORD_MAX_VALUES || stride < n) return false;
  if (!Usable(table)) {
    *count = 0;
    return false;
  }
  *count = Read_Rows(file, letter, table, {}, nullptr);
  return *count > 0;
}

Control_Word_Rows Read_Control_Word_Rows(std::FILE* file, char letter, const Control_Word_Table& table,
                                         const Control_Word_Rows_Options& options) {
  Control_Word_Rows found;
  if (file && Usable(table)) found.count = Read_Rows(file, letter, table, options, &found);
  return found;
}

std::string Shortened_Text(const std::string& text, std::size_t most) {
  if (text.size() <= most || most < 3) return text;
  return text.substr(0, most - 3) + "...";
}

std::string Quoted_Value(const std::string& value) {
  constexpr std::size_t VALUE_SHOWN = 24;
  return "«"_cp + Shortened_Text(Visible_Word(value), VALUE_SHOWN) + "»"_cp;
}

std::string Not_A_Number_Text(const std::string& value) { return Quoted_Value(value) + " ist keine gültige Zahl"_cp; }

bool Read_Blank_Token(std::FILE* file, std::string* token) {
  token->clear();
  flockfile(file);
  int c = getc_unlocked(file);
  while (c != EOF && std::isspace(c)) c = getc_unlocked(file);
  for (; c != EOF && !std::isspace(c); c = getc_unlocked(file)) *token += static_cast<char>(c);
  if (c != EOF) std::ungetc(c, file);
  funlockfile(file);
  return !token->empty();
}

std::vector<std::string> Damaged_Row_Lines(const std::vector<Damaged_Control_Word_Row>& rows, std::size_t named) {
  constexpr std::size_t DESIGNATION_SHOWN = 40;
  const auto quoted = [](const std::string& text, std::size_t most) {
    return "«"_cp + Shortened_Text(Visible_Word(text), most) + "»"_cp;
  };
  const auto values = [](int count) { return std::to_string(count) + (count == 1 ? " Wert" : " Werte"); };
  std::vector<std::string> lines;
  for (std::size_t k = 0; k < rows.size() && k < named; ++k) {
    const Damaged_Control_Word_Row& row = rows[k];
    std::string line = row.continuation_line > row.line
                           ? "Zeilen " + std::to_string(row.line) + " und " + std::to_string(row.continuation_line)
                           : "Zeile " + std::to_string(row.line);
    if (!row.designation.empty()) line += " " + quoted(row.designation, DESIGNATION_SHOWN);
    switch (row.fault) {
      case Damaged_Row_Fault::not_a_number:
        line += ": " + Not_A_Number_Text(row.value);
        break;
      case Damaged_Row_Fault::missing:
        line += row.lacking > 1 ? ": " + values(row.lacking) + " fehlen" : ": ein Wert fehlt";
        break;
      case Damaged_Row_Fault::too_many:
        line += ": " + Quoted_Value(row.value) + " ist ein Wert zu viel";
        break;
      case Damaged_Row_Fault::refused:
        line += ": " + Quoted_Value(row.value) + " liegt " + row.reason;
        break;
      case Damaged_Row_Fault::continuation:
        line += ": Zeile " + std::to_string(row.line) + (row.lacking == 1 ? " fehlt " : " fehlen ") +
                values(row.lacking) + ", Zeile " + std::to_string(row.continuation_line) + " hält "_cp +
                values(row.brought);
        break;
    }
    lines.push_back(line);
  }
  if (rows.size() > named) lines.push_back("... und " + std::to_string(rows.size() - named) + " weitere");
  return lines;
}
