#include "output/list_text_writer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "output/limit_relation.h"
#include "platform/number_words.h"
#include "platform/oli_layout.h"
#include "platform/wke_stdio.h"

namespace {

// Writes the tab part of a paragraph record; returns 1, or 0 on failure.
using Tab_Record_Writer = int (*)(std::FILE* list, long user_data);

// Paragraph format of a text block.  The list viewer's record also knows a
// first-line indent, a line factor, two further numbers and hooks that write
// extra record lines (flag bits 0x800, 0x400, 0x200, 0x1, 0x2); this program
// never sets them, so the record leaves them out.
struct Paragraph_Format {
  std::uint32_t flags = 0;      // stored flag word; the bits below are recomputed when written
  int style = TEXT_STYLE_RUNNING;  // text style number
  double space = 0.0;           // vertical space still to be put before the next block
  int space_unit = LIST_UNIT_CM;   // unit code of space
  double left_indent = 0.0;     // left indent of the block
  double right_indent = 0.0;    // never set by this program
  int left_unit = LIST_UNIT_CM;    // unit code of left_indent
  int right_unit = LIST_UNIT_CM;   // unit code of right_indent
  Tab_Record_Writer tab_writer = nullptr;  // set by the tab setters
  long user_data = 0;           // passed to the tab writer
};

// Flag bits of a paragraph record.
constexpr std::uint32_t FLAG_SPACE = 0x10;
constexpr std::uint32_t FLAG_INDENT = 0x20;
constexpr std::uint32_t FLAG_TABS = 0x40;
// Flag bits of a block-end record.
constexpr std::uint32_t END_FLAG_NEXT_RECORD = 0x4;
constexpr std::uint32_t END_FLAG_SPACE = 0x1000;

// The formats are compared as whole records, byte for byte: doubles by
// their bit patterns (so -0.0 differs from 0.0), everything else by value.
bool Same_Format(const Paragraph_Format& a, const Paragraph_Format& b) {
  const auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
  return a.flags == b.flags && a.style == b.style && bits(a.space) == bits(b.space) &&
         a.space_unit == b.space_unit && bits(a.left_indent) == bits(b.left_indent) &&
         bits(a.right_indent) == bits(b.right_indent) && a.left_unit == b.left_unit &&
         a.right_unit == b.right_unit && a.tab_writer == b.tab_writer && a.user_data == b.user_data;
}

struct Tab_Stop {
  int unit_code;
  double position;
};

// Tab stops of the current format.  count 0: none; count -1: stops[0] holds
// one regular tab width.
struct Tab_Stop_Table {
  Tab_Stop stops[MAX_TAB_STOPS];
  int count = 0;
};

enum class Writer_State {
  not_started,     // nothing done yet
  no_block,        // format set, no block open
  at_line_start,   // block open at the start of a line
  in_line,         // block open in the middle of a line
};

struct Text_Writer_State {
  Writer_State state = Writer_State::not_started;
  Paragraph_Format current;      // what the next text will use
  Paragraph_Format written;      // the format of the open block
  Tab_Stop_Table tabs;
  unsigned change_counter = 0;   // counts operations that force a new block
  unsigned counter_at_block = 0; // change_counter when the open block was started
};

Text_Writer_State writer;

bool Block_Open() {
  return writer.state == Writer_State::at_line_start || writer.state == Writer_State::in_line;
}

// State 0 -> 1: current and written format := default, counters 0, no stops.
void Start_Writer() {
  if (writer.state != Writer_State::not_started) return;
  writer = Text_Writer_State{};
  writer.state = Writer_State::no_block;
}

// A stored unit code as the record carries it: 2 when bit 1 is set,
// otherwise 1 when bit 0 is set, otherwise 4.
int Written_Unit_Code(int code) {
  if (code & 2) return 2;
  if (code & 1) return 1;
  return 4;
}

int Write_Tab_Stop_Record(std::FILE* list, int unit_code, const int* unit_codes,
                          const double* positions, int count) {
  if (Print_If_File(list, "0x%x %d\n", 0u, count) < 0) return 0;
  for (int i = 0; i < count; ++i) {
    const int code = unit_codes ? unit_codes[i] : unit_code;
    if (Print_If_File(list, "%d %.6g\n", Written_Unit_Code(code), positions[i]) < 0) return 0;
  }
  return 1;
}

// The tab writer of every format with tab stops: writes the writer's table.
int Write_Tab_Record_Callback(std::FILE* list, long /*user_data*/) {
  const Tab_Stop_Table& tabs = writer.tabs;
  if (tabs.count < 0)
    return Print_If_File(list, "0x2\n%d %.6g\n", Written_Unit_Code(tabs.stops[0].unit_code),
                         tabs.stops[0].position) < 0
               ? 0
               : 1;
  int codes[MAX_TAB_STOPS];
  double positions[MAX_TAB_STOPS];
  for (int i = 0; i < tabs.count; ++i) {
    codes[i] = tabs.stops[i].unit_code;
    positions[i] = tabs.stops[i].position;
  }
  return Write_Tab_Stop_Record(list, LIST_UNIT_CM, codes, positions, tabs.count);
}

// Paragraph record: ["\n#SHOWPARA\n"] flag word, style, then the space, indent
// and tab lines its flags announce.  The caller writes the closing "-1".
int Write_Paragraph_Record(std::FILE* list, const Paragraph_Format& format, bool show_para) {
  std::uint32_t flags = format.flags & ~(FLAG_SPACE | FLAG_INDENT | FLAG_TABS);
  if (format.space != 0.0) flags |= FLAG_SPACE;
  if (format.left_indent != 0.0 || format.right_indent != 0.0) flags |= FLAG_INDENT;
  if (format.tab_writer) flags |= FLAG_TABS;

  if (show_para && Print_If_File(list, "\n#SHOWPARA\n") < 0) return -1;
  if (Print_If_File(list, "0x%x\n%d\n", flags, format.style) < 0) return -1;
  if ((flags & FLAG_SPACE) &&
      Print_If_File(list, "%d %.6g\n", Written_Unit_Code(format.space_unit), format.space) < 0)
    return -1;
  if ((flags & FLAG_INDENT) &&
      Print_If_File(list, "%d %.6g %d %.6g\n", Written_Unit_Code(format.left_unit), format.left_indent,
                    Written_Unit_Code(format.right_unit), format.right_indent) < 0)
    return -1;
  if ((flags & FLAG_TABS) && !format.tab_writer(list, format.user_data)) return -1;
  return 0;
}

// Block-end record after "#END_OF_TEXT": flag word, the pending space when
// there is one, and at the final end of a block "-1".
int Write_Block_End_Record(std::FILE* list, double space, bool final_end) {
  std::uint32_t flags = final_end ? 0 : END_FLAG_NEXT_RECORD;
  if (space != 0.0) flags |= END_FLAG_SPACE;
  if (Print_If_File(list, "0x%x\n", flags) < 0) return -1;
  if ((flags & END_FLAG_SPACE) && Print_If_File(list, "%d %.6g\n", LIST_UNIT_CM, space) < 0) return -1;
  if (final_end && Print_If_File(list, "-1\n") < 0) return -1;
  return 0;
}

// Makes the current format the format of the open block.
void Note_Block_Format() {
  writer.written = writer.current;
  writer.counter_at_block = writer.change_counter;
}

// Opens a block from "no block open": the pending space goes into the
// paragraph record.
int Open_Block(std::FILE* list) {
  if (Write_Paragraph_Record(list, writer.current, true) < 0) return -1;
  if (Print_If_File(list, "-1\n") < 0) return -1;
  writer.current.space = 0.0;
  Note_Block_Format();
  writer.state = Writer_State::at_line_start;
  return 0;
}

// Changes the format in mid-list: the pending space goes into the block-end
// record, followed by the next paragraph record.
int Change_Block(std::FILE* list) {
  if (writer.state == Writer_State::in_line) {
    if (Print_If_File(list, "\n") < 0) return -1;
    writer.state = Writer_State::at_line_start;
  }
  const double space = writer.current.space;
  writer.current.space = 0.0;
  if (Print_If_File(list, "#END_OF_TEXT\n") < 0) return -1;
  if (Write_Block_End_Record(list, space, false) < 0) return -1;
  if (Write_Paragraph_Record(list, writer.current, false) < 0) return -1;
  if (Print_If_File(list, "-1\n") < 0) return -1;
  Note_Block_Format();
  return 0;
}

void Force_New_Block() { ++writer.change_counter; }

void Clear_Tab_Stops() {
  if (writer.tabs.count == 0) return;
  writer.tabs.count = 0;
  writer.current.tab_writer = Write_Tab_Record_Callback;
  Force_New_Block();
}

// Writes the text as it stands into the stream; returns as Print_If_File.
int Put_List_Text(std::FILE* list, const char* text) {
  if (!list) return 0;
  if (!WKE_STDIO_FCT || !WKE_STDIO_FCT->fprintf) return -1;
  return WKE_STDIO_FCT->fprintf(list, "%s", text);
}

}  // namespace

int Print_If_File(std::FILE* list, const char* format, ...) {
  if (!list) return 0;
  if (!WKE_STDIO_FCT || !WKE_STDIO_FCT->fprintf) return -1;
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  char small[512];
  const int length = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  if (length < 0) {
    va_end(copy);
    return -1;
  }
  if (static_cast<std::size_t>(length) < sizeof small) {
    va_end(copy);
    return Put_List_Text(list, small);
  }
  std::string text(static_cast<std::size_t>(length), '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, copy);
  va_end(copy);
  return Put_List_Text(list, text.c_str());
}

namespace {

// One conversion of a printf format: its text ("%-8.3lf") and what it takes.
struct Conversion {
  std::string spec;       // from '%' to the conversion character
  char conversion = '\0';  // d i o u x X c s p n f F e E g G a A %
  std::string length;     // hh h l ll L j z t, or empty
};

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }
bool Is_Format_Flag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0' || c == '\''; }
bool Is_Length_Modifier(char c) { return c == 'h' || c == 'l' || c == 'L' || c == 'j' || c == 'z' || c == 't'; }

// Where the parts of the conversion starting at format[0] == '%' stand.
struct Conversion_Layout {
  std::size_t length_start = 0;  // the length modifier (hh h l ll L j z t), up to the conversion
  std::size_t conversion = 0;    // the conversion character (the format's end where it has none)
  std::size_t end = 0;           // the number of characters the conversion takes
  bool star = false;             // a star width or precision
};

Conversion_Layout Scan_Conversion(const char* format) {
  Conversion_Layout l;
  std::size_t i = 1;
  while (Is_Format_Flag(format[i])) ++i;
  const auto star = [&l, &i, format] {
    if (format[i] != '*') return;
    l.star = true;
    ++i;
  };
  star();
  while (Is_Digit(format[i])) ++i;
  if (format[i] == '.') {
    ++i;
    star();
    while (Is_Digit(format[i])) ++i;
  }
  l.length_start = i;
  while (Is_Length_Modifier(format[i])) ++i;
  l.conversion = i;
  l.end = format[i] ? i + 1 : i;
  return l;
}

// Parses the conversion starting at format[0] == '%'; the number of
// characters it takes.  Star widths and precisions stay in the conversion (their
// int arguments are taken in order by the caller).
std::size_t Parse_Conversion(const char* format, Conversion* c) {
  const Conversion_Layout l = Scan_Conversion(format);
  c->length.assign(format + l.length_start, l.conversion - l.length_start);
  c->conversion = format[l.conversion];
  c->spec.assign(format, l.end);
  return l.end;
}

// Formats one conversion with its arguments taken from args; appends to out.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
template <typename... Values>
void Append(std::string& out, const std::string& spec, Values... values) {
  char text[128];
  const int n = std::snprintf(text, sizeof text, spec.c_str(), values...);
  if (n <= 0) return;
  if (static_cast<std::size_t>(n) < sizeof text) {
    out.append(text, static_cast<std::size_t>(n));
    return;
  }
  std::string piece(static_cast<std::size_t>(n), '\0');
  std::snprintf(piece.data(), piece.size() + 1, spec.c_str(), values...);
  out += piece;
}
#pragma GCC diagnostic pop

// The conversion with its star arguments (width, precision) and its value.
template <typename Value>
void Append_With_Stars(std::string& out, const std::string& spec, int stars, const int* star_values, Value value) {
  if (stars == 2)
    Append(out, spec, star_values[0], star_values[1], value);
  else if (stars == 1)
    Append(out, spec, star_values[0], value);
  else
    Append(out, spec, value);
}

// Whether a formatted number reads 0 ("-0.0", "  -0.00", "-0e+00").  The
// decimal text of a double ("%f", "%e", "%g") that holds a digit from 1 to 9
// never does: its digits are not all 0, and the least such text, "5e-324",
// still reads as the least double.  Only a text without one is read.
bool Reads_Zero(std::string_view number, bool decimal_double) {
  if (decimal_double)
    for (const char c : number)
      if (c >= '1' && c <= '9') return false;
  const std::string text(number);
  const char* start = text.c_str();
  char* end = nullptr;
  const double read = std::strtod(start, &end);
  return end != start && read == 0.0;
}

// Whether a conversion character writes a double in decimal digits.
bool Decimal_Conversion(char conversion) {
  switch (conversion) {
    case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': return true;
    default: return false;
  }
}

// The conversion a list text writes a double with: a finite fixed-point
// number of LIST_FIXED_POINT_LIMIT or more in magnitude in exponent form,
// every other as its format says.
char Listed_Conversion(char conversion, double value) {
  if ((conversion == 'f' || conversion == 'F') && std::isfinite(value) && std::fabs(value) >= LIST_FIXED_POINT_LIMIT)
    return conversion == 'f' ? 'e' : 'E';
  return conversion;
}

// The precision a conversion gives a fixed-point number: its own, the star
// argument, or 6 without one.
int Conversion_Precision(const std::string& directive, int stars, const int* star_values) {
  const std::size_t dot = directive.find('.');
  if (dot == std::string::npos) return 6;
  if (directive[dot + 1] == '*') return star_values[stars - 1];
  return std::atoi(directive.c_str() + dot + 1);
}

// A floating-point conversion with its value.  A negative number that reads
// 0 is written as 0 ("0.0", never "-0.0": the sign states nothing the digits
// show); the width and flags stay.  With echo, a fixed-point number below
// the precision of its decimals takes the decimals that show it
// (Decimals_Showing_Value).  No other number changes.
template <typename Value>
void Append_Floating(std::string& out, std::string directive, char conversion, int stars, const int* star_values,
                     Value value, bool echo) {
  if (echo && (conversion == 'f' || conversion == 'F')) {
    const int precision = Conversion_Precision(directive, stars, star_values);
    const int shown = Decimals_Showing_Value(static_cast<double>(value), precision);
    if (shown != precision) {
      // The precision as a number of its own, after the width.
      const std::size_t dot = directive.find('.');
      const std::size_t length = directive.find_first_of("hlLjzt", dot == std::string::npos ? 1 : dot);
      const std::size_t end = length == std::string::npos ? directive.size() - 1 : length;
      if (dot != std::string::npos && directive[dot + 1] == '*') --stars;
      directive =
          directive.substr(0, dot == std::string::npos ? end : dot) + "." + std::to_string(shown) + directive.substr(end);
    }
  }
  std::string number;
  Append_With_Stars(number, directive, stars, star_values, value);
  if (std::signbit(value) && Reads_Zero(number, std::is_same_v<Value, double> && Decimal_Conversion(conversion))) {
    number.clear();
    Append_With_Stars(number, directive, stars, star_values, Value(0));
  }
  out += number;
}

// A format of one double in decimal digits with text around it ("%.2lf",
// the cells " %10.2lf" of a table): one '%', its conversion without a star
// and with no length but 'l'.
struct Single_Number_Format {
  const char* format = nullptr;
  std::size_t number_start = 0;  // where the '%' stands, and so the number in the formatted text
  std::size_t conversion = 0;    // where the conversion character stands
  std::size_t length = 0;        // the length of the format
};

// Takes a format of one number; false for every other format.
bool Parse_Single_Number_Format(const char* format, Single_Number_Format* cell) {
  std::size_t i = 0;
  while (format[i] && format[i] != '%') ++i;
  if (!format[i]) return false;
  const Conversion_Layout l = Scan_Conversion(format + i);
  const std::size_t modifier = l.conversion - l.length_start;
  if (l.star || modifier > 1 || (modifier == 1 && format[i + l.length_start] != 'l') ||
      !Decimal_Conversion(format[i + l.conversion]))
    return false;
  cell->number_start = i;
  cell->conversion = i + l.conversion;
  i += l.end;
  while (format[i] && format[i] != '%') ++i;
  if (format[i]) return false;
  cell->format = format;
  cell->length = i;
  return true;
}

// The text of a format of one number as the list writes it, in one
// conversion on the stack: the conversion the list writes the value with,
// and a number that reads 0 without its sign (written again as 0, which
// only a negative number showing no digit but 0 needs).  Its length, -1
// when longer than MAX_LIST_TEXT_LENGTH.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
int Single_Number_Text(char (&text)[MAX_LIST_TEXT_LENGTH + 1], const Single_Number_Format& cell, double value) {
  const char* format = cell.format;
  std::string listed;  // the format with the conversion the list writes, where it writes another
  const char conversion = Listed_Conversion(format[cell.conversion], value);
  if (conversion != format[cell.conversion]) {
    listed.assign(format, cell.length);
    listed[cell.conversion] = conversion;
    format = listed.c_str();
  }
  int length = std::snprintf(text, sizeof text, format, value);
  if (length < 0 || length > MAX_LIST_TEXT_LENGTH) return -1;
  const std::size_t number_end = static_cast<std::size_t>(length) - (cell.length - cell.conversion - 1);
  if (std::signbit(value) &&
      Reads_Zero(std::string_view(text + cell.number_start, number_end - cell.number_start), true))
    length = std::snprintf(text, sizeof text, format, 0.0);
  return length;
}
#pragma GCC diagnostic pop

int Format_List_Text_As(char* buffer, std::size_t size, const char* format, va_list args, bool echo) {
  if (!format) return -1;
  Single_Number_Format cell;
  if (!echo && Parse_Single_Number_Format(format, &cell)) {
    // One number with text around it: formatted once, on the stack.
    va_list rest;
    va_copy(rest, args);
    const double value = va_arg(rest, double);
    va_end(rest);
    char text[MAX_LIST_TEXT_LENGTH + 1];
    const int length = Single_Number_Text(text, cell, value);
    if (length >= 0) {
      if (buffer && size > 0) {
        const std::size_t copied = std::min(static_cast<std::size_t>(length), size - 1);
        std::memcpy(buffer, text, copied);
        buffer[copied] = '\0';
      }
      return length;
    }
    // Longer than a list text: the whole length is counted below.
  }
  std::string out;
  va_list rest;
  va_copy(rest, args);
  for (const char* p = format; *p;) {
    if (*p != '%') {
      out += *p++;
      continue;
    }
    Conversion c;
    const std::size_t taken = Parse_Conversion(p, &c);
    p += taken;
    if (c.conversion == '%') {
      out += '%';
      continue;
    }
    int star_values[2] = {0, 0};
    int stars = 0;
    for (char ch : c.spec)
      if (ch == '*' && stars < 2) star_values[stars++] = va_arg(rest, int);
    const std::string& l = c.length;
    switch (c.conversion) {
      case 'd':
      case 'i':
        if (l == "l") Append_With_Stars(out, c.spec, stars, star_values, va_arg(rest, long));
        else if (l == "ll") Append_With_Stars(out, c.spec, stars, star_values, va_arg(rest, long long));
        else if (l == "z" || l == "j" || l == "t") Append_With_Stars(out, c.spec, stars, star_values, va_arg(rest, long long));
        else Append_With_Stars(out, c.spec, stars, star_values, va_arg(rest, int));
        break;
      case 'o':
      case 'u':
      case 'x':
      case 'X':
        if (l == "l") Append_With_Stars(out, c.spec, stars, star_values, va_arg(rest, unsigned long));
        else if (l == "ll") Append_With_Stars(out, c.spec, stars, star_values, va_arg(rest, unsigned long long));
        else if (l == "z" || l == "j" || l == "t")
          Append_With_Stars(out, c.spec, stars, star_values, va_arg(rest, unsigned long long));
        else Append_With_Stars(out, c.spec, stars, star_values, va_arg(rest, unsigned int));
        break;
      case 'c': Append_With_Stars(out, c.spec, stars, star_values, va_arg(rest, int)); break;
      case 's': Append_With_Stars(out, c.spec, stars, star_values, va_arg(rest, const char*)); break;
      case 'p': Append_With_Stars(out, c.spec, stars, star_values, va_arg(rest, void*)); break;
      case 'n': va_arg(rest, int*); break;  // nothing is stored through a list text
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
      case 'a':
      case 'A': {
        if (l == "L") {
          const long double value = va_arg(rest, long double);
          Append_Floating(out, c.spec, c.conversion, stars, star_values, value, echo);
          break;
        }
        const double value = va_arg(rest, double);
        std::string spec = c.spec;
        const char conversion = Listed_Conversion(c.conversion, value);
        spec.back() = conversion;
        Append_Floating(out, spec, conversion, stars, star_values, value, echo);
        break;
      }
      default:  // an unknown or cut conversion is written as it stands
        out += c.spec;
        break;
    }
  }
  va_end(rest);
  if (buffer && size > 0) {
    const std::size_t copied = std::min(out.size(), size - 1);
    std::memcpy(buffer, out.data(), copied);
    buffer[copied] = '\0';
  }
  return static_cast<int>(out.size());
}

// The text of one list call: its length, -1 where it cannot be written
// (longer than MAX_LIST_TEXT_LENGTH).
int List_Call_Text(char (&text)[MAX_LIST_TEXT_LENGTH + 1], const char* format, va_list args, bool echo) {
  const int length = Format_List_Text_As(text, sizeof text, format, args, echo);
  return length > MAX_LIST_TEXT_LENGTH ? -1 : length;
}

// Formats the arguments and writes them as running text.
int Write_Text(std::FILE* list, const char* format, va_list args, bool echo) {
  if (!list) return -1;
  char text[MAX_LIST_TEXT_LENGTH + 1];
  if (List_Call_Text(text, format, args, echo) < 0) return -1;

  if (!Block_Open()) {
    if (Open_Block(list) < 0) return -1;
  } else if (!Same_Format(writer.written, writer.current) ||
             writer.change_counter != writer.counter_at_block) {
    if (Change_Block(list) < 0) return -1;
  }

  // Pieces between newlines; a piece that starts a list line gets a blank.
  const char* piece = text;
  for (;;) {
    const char* newline = std::strchr(piece, '\n');
    const int piece_length = static_cast<int>(newline ? newline - piece : std::strlen(piece));
    if (!newline && piece_length == 0) break;
    const char* blank = writer.state == Writer_State::in_line ? "" : " ";
    if (Print_If_File(list, "%s%.*s%s", blank, piece_length, piece, newline ? "\n" : "") < 0) return -1;
    if (!newline) {
      writer.state = Writer_State::in_line;
      break;
    }
    writer.state = Writer_State::at_line_start;
    piece = newline + 1;
  }
  return 0;
}

}  // namespace

int Format_List_Text(char* buffer, std::size_t size, const char* format, va_list args) {
  return Format_List_Text_As(buffer, size, format, args, false);
}

int Write_List_Text(std::FILE* list, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = Write_Text(list, format, args, false);
  va_end(args);
  return result;
}

int Write_List_Echo(std::FILE* list, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = Write_Text(list, format, args, true);
  va_end(args);
  return result;
}

int Print_List_Cells(std::FILE* list, const char* format, ...) {
  if (!list) return 0;
  char text[MAX_LIST_TEXT_LENGTH + 1];
  va_list args;
  va_start(args, format);
  const int length = List_Call_Text(text, format, args, false);
  va_end(args);
  return length < 0 ? -1 : Put_List_Text(list, text);
}

std::string List_Name_Text(std::string_view name) { return Visible_Word(name); }

std::string Formatted_List_Text(const char* format, ...) {
  char text[MAX_LIST_TEXT_LENGTH + 1];
  text[0] = '\0';
  va_list args;
  va_start(args, format);
  Format_List_Text_As(text, sizeof text, format, args, false);
  va_end(args);
  return text;
}

void Close_Text_Block(std::FILE* list) {
  Start_Writer();
  if (list && Block_Open()) {
    if (writer.state == Writer_State::in_line) Print_If_File(list, "\n");
    Print_If_File(list, "#END_OF_TEXT\n");
    Write_Block_End_Record(list, writer.current.space, true);
  }
  writer.current = Paragraph_Format{};
  writer.tabs.count = 0;
  writer.state = Writer_State::no_block;
  Force_New_Block();
}

void Reset_Paragraph_Format() {
  Start_Writer();
  writer.current = Paragraph_Format{};
  writer.tabs.count = 0;
  Force_New_Block();
}

void Set_Text_Style(int style) {
  Start_Writer();
  writer.current.style = style;
}

int Get_Text_Style() {
  Start_Writer();
  return writer.current.style;
}

void Add_Paragraph_Space(double cm) {
  Start_Writer();
  writer.current.space += cm;
}

void Set_Paragraph_Indent(double cm) {
  Start_Writer();
  writer.current.left_indent = cm;
}

double Get_Paragraph_Indent() {
  Start_Writer();
  return writer.current.left_indent;
}

void Set_Tab_Stops(int unit_code, const int* unit_codes, const double* positions, int count) {
  if (count <= 0 || !positions) {
    Clear_Tab_Stops();
    return;
  }
  if (count > MAX_TAB_STOPS) count = MAX_TAB_STOPS;
  for (int i = 0; i < count; ++i)
    writer.tabs.stops[i] = {unit_codes ? unit_codes[i] : unit_code, positions[i]};
  writer.tabs.count = count;
  writer.current.tab_writer = Write_Tab_Record_Callback;
  Force_New_Block();
}

void Set_Tab_Width(int unit_code, double width) {
  if (width <= 0.0) {
    Clear_Tab_Stops();
    return;
  }
  writer.tabs.stops[0] = {unit_code, width};
  writer.tabs.count = -1;
  writer.current.tab_writer = Write_Tab_Record_Callback;
  Force_New_Block();
}

const char* Get_Relation_Sign_Le(float a, float b) {
  if (!std::isfinite(a) || !std::isfinite(b)) return ">";  // a calculation error never reads as kept
  if (a < b) return "<";
  if (a > b) return ">";
  return "≤"_cp;
}

const char* Get_Relation_Sign_Ge(float a, float b) {
  if (!std::isfinite(a) || !std::isfinite(b)) return "<";
  if (a > b) return ">";
  if (a < b) return "<";
  return "≥"_cp;
}

int Write_Table_Block_Start(std::FILE* list, int a, int b, int c) {
  if (!list) return -1;
  if (Block_Open()) Close_Text_Block(list);
  return Print_If_File(list, "#SHOWTABLE\n%d %d %d\n", a, b, c) < 0 ? -1 : 0;
}

int Write_Table_Block_End(std::FILE* list) {
  if (!list) return -1;
  return Print_If_File(list, "#END_OF_TEXT\n") < 0 ? -1 : 0;
}

int End_Table_Block_Before_Legend(std::FILE* list) {
  if (Write_Table_Block_End(list) != 0) return -1;
  const int moved = OLI_setYPositionCM(list, 1, -0.5);
  const int flagged = OLI_setFlags(list, TEXT_LAYOUT_FLAGS);
  Set_Text_Style(TEXT_STYLE_SMALL);
  return moved == 0 && flagged == 0 ? 0 : -1;
}
