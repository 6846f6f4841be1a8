#include "shell/position_file_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <set>

#include "platform/number_words.h"
#include "platform/wke_messages.h"
#include "shell/control_word_block.h"
#include "shell/environment_services.h"
#include "shell/page_notices.h"
#include "shell/program_values.h"

namespace {

// Block versions from this number on are written by tools that keep the
// current layout; they are always read.
constexpr int ALWAYS_READABLE_VERSION = 9999;

constexpr const char* NEWER_POSITION_FILE_TEXT =
    "!! ACHTUNG !!\n"
    "Die Eingabedatei ist aktueller als die Programmversion\n"
    "Bitte aktualisieren Sie das Programm.";

constexpr const char* NEWER_IMPORT_FILE_TEXT =
    "!! ACHTUNG !!\n"
    "Die Importdatei ist aktueller als die Programmversion\n"
    "Bitte fordern Sie eine neue Programmversion an.";

// The numbers kept while a position file was read (Read_Digits_Kept), and
// how many keepers live.
std::set<double> numbers_kept;
int keepers = 0;

// "%lf" of any double fits: the largest has 309 integer digits, the point,
// six decimals, a sign and the terminating zero.
constexpr std::size_t SIX_DECIMALS_SIZE = 320;

// The text of value with six decimals, as "%lf" writes it, in text; false
// when it could not be written.
bool Six_Decimals_Text(double value, char (&text)[SIX_DECIMALS_SIZE]) {
  const int length = std::snprintf(text, sizeof text, "%lf", value);
  return length >= 0 && static_cast<std::size_t>(length) < sizeof text;
}

std::string Six_Decimals(double value) {
  char text[SIX_DECIMALS_SIZE];
  return Six_Decimals_Text(value, text) ? std::string(text) : std::string();
}

// Whether value is r / 10^6 for an integer r, the quotient rounded to the
// nearest double, as every number written with six decimals reads.  Such a
// number reads back from its six decimals: below 2^33 they are r's own,
// since the double lies closer to r / 10^6 than half a millionth; above, the
// doubles lie more than a millionth apart, so that any text within half a
// millionth reads back as this one.
bool Reads_As_Millionths(double value) {
  constexpr double MILLION = 1.0e6;
  const double millionths = std::nearbyint(value * MILLION);
  return std::fabs(millionths) < 0x1p53 && millionths / MILLION == value;
}

// Keeps value when its six decimals, written out, read back as another
// double: for the few numbers that are no millionths (more decimals, an
// exponent beyond them, more than 2^53 millionths), out of the reader's way.
[[gnu::noinline]] void Keep_Unless_Six_Decimals_Give_Back(double value) {
  char text[SIX_DECIMALS_SIZE];
  if (!Six_Decimals_Text(value, text) || std::strtod(text, nullptr) != value) numbers_kept.insert(value);
}

}  // namespace

Read_Digits_Kept::Read_Digits_Kept() { ++keepers; }

Read_Digits_Kept::~Read_Digits_Kept() { --keepers; }

std::string Position_File_Number(double value) {
  // Only numbers that six decimals do not give back are kept.
  if (!std::isfinite(value) || !numbers_kept.count(value)) return Six_Decimals(value);
  char text[64];
  const std::to_chars_result shortest = std::to_chars(text, text + sizeof text, value);
  return std::string(text, shortest.ptr);
}

double Position_File_Value(double value) {
  if (!std::isfinite(value)) return value;
  // A number of millionths reads back as it is, from its six decimals or
  // from the digits kept (Position_File_Gives_Back): nothing to write.
  if (Reads_As_Millionths(value)) return value;
  const std::string text = Position_File_Number(value);
  double read = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), read);
  return read;
}

bool Position_File_Gives_Back(double value) {
  return std::isfinite(value) && (Reads_As_Millionths(value) || numbers_kept.count(value) != 0);
}

int Write_Position_Items(std::FILE* file, const char* format, ...) {
  std::string items;
  std::va_list arguments;
  va_start(arguments, format);
  bool known = true;
  for (const char* c = format; *c && known; ++c) {
    if (*c != '%') {
      items += *c;
    } else if (c[1] == 'd') {
      items += std::to_string(va_arg(arguments, int));
      ++c;
    } else if (c[1] == 's') {
      items += va_arg(arguments, const char*);
      ++c;
    } else if (c[1] == 'l' && c[2] == 'f') {
      items += Position_File_Number(va_arg(arguments, double));
      c += 2;
    } else if (c[1] == '%') {
      items += '%';
      ++c;
    } else {
      known = false;
    }
  }
  va_end(arguments);
  if (!known) return -1;
  return std::fputs(items.c_str(), file) < 0 ? -1 : static_cast<int>(items.size());
}

int Check_Data_Version(int file_version, int program_version, int import_flag) {
  if (file_version < 0) return 0;  // damaged, not an old version
  if (file_version <= program_version || file_version >= ALWAYS_READABLE_VERSION) return 1;
  if (!Program.batch_mode)
    Show_Notice("Dateiversion", {import_flag ? NEWER_IMPORT_FILE_TEXT : NEWER_POSITION_FILE_TEXT});
  return 0;
}

int Is_Finite_Number(double value) { return std::isfinite(value) ? 1 : 0; }

namespace {

// A number of the file read: its digits kept where six decimals would not
// give it back (Read_Digits_Kept).
void Keep_Digits_Of(double value) {
  if (keepers > 0 && !Reads_As_Millionths(value)) Keep_Unless_Six_Decimals_Give_Back(value);
}

}  // namespace

bool Read_Block_Number(File_Words& words, double* value) {
  std::string_view word;
  if (!words.Next(&word)) return false;
  const Number_Word read = Read_Number_Word(word);
  if (read.reading != Word_Reading::number) return words.Refuse(Word_Fault::not_a_number);
  Keep_Digits_Of(read.value);
  *value = read.value;
  return true;
}

Word_Fault Whole_Word_Fault(Whole_Reading reading) {
  switch (reading) {
    case Whole_Reading::number: return Word_Fault::none;
    case Whole_Reading::not_whole: return Word_Fault::not_whole;
    case Whole_Reading::beyond_range: return Word_Fault::beyond_range;
    case Whole_Reading::damaged:
    case Whole_Reading::none: break;
  }
  return Word_Fault::not_a_number;
}

bool Read_Block_Number(File_Words& words, int* value) {
  std::string_view word;
  if (!words.Next(&word)) return false;
  const Whole_Reading read = Read_Whole_Word(word, value);
  return read == Whole_Reading::number || words.Refuse(Whole_Word_Fault(read));
}

bool Read_Block_Numbers(File_Words& words, std::initializer_list<double*> values) {
  for (double* value : values)
    if (!Read_Block_Number(words, value)) return false;
  return true;
}

bool Read_Block_Switch(File_Words& words, int* value, int lowest, int highest) {
  int read = 0;
  if (!Read_Block_Number(words, &read)) return false;
  if (read < lowest || read > highest) return words.Refuse(Word_Fault::not_offered, lowest, highest);
  *value = read;
  return true;
}

bool Read_Block_Count(File_Words& words, int* value, int lowest, int highest) {
  int read = 0;
  if (!Read_Block_Number(words, &read)) return false;
  if (read < lowest || read > highest) return words.Refuse(Word_Fault::out_of_bounds, lowest, highest);
  *value = read;
  return true;
}

bool Read_Block_Version(File_Words& words, int* version, int program_version, int import_flag) {
  int read = 0;
  if (!Read_Block_Number(words, &read)) return false;
  // No block was ever written with a negative version: a damaged block.
  if (read < 0) return words.Refuse(Word_Fault::not_a_version);
  if (!Check_Data_Version(read, program_version, import_flag))
    return words.Refuse(Word_Fault::newer_version, 0, program_version);
  *version = read;
  return true;
}

bool Read_Block_Text(File_Words& words, std::string* text, std::size_t most) {
  std::string_view word;
  if (!words.Next(&word)) return false;
  if (Holds_Control_Byte(word) || (most > 0 && word.size() > most))
    return words.Refuse(Word_Fault::damaged_text, 0, static_cast<int>(most));
  text->assign(word);
  return true;
}

bool Read_Block_Quoted_Name(File_Words& words, std::string* name) {
  if (words.At_End()) return words.Refuse_End();
  int c = words.Get();
  if (c != OPEN_QUOTE) {
    words.Unget(c);
    words.Next(nullptr);
    return words.Refuse(Word_Fault::unquoted_name);
  }
  File_Words::Place place;
  place.line = words.line();
  for (c = words.Get(); c != EOF && c != CLOSE_QUOTE; c = words.Get()) place.word.push_back(static_cast<char>(c));
  if (c != CLOSE_QUOTE) return words.Refuse_At(place, Word_Fault::unclosed_name);
  if (Holds_Control_Byte(place.word)) return words.Refuse_At(place, Word_Fault::damaged_text);
  *name = std::move(place.word);
  return true;
}

int Decode_Tildes_To_Blanks(char* text) {
  if (!text) return 0;
  int other_than_tilde = 0;
  for (char* c = text; *c; ++c) {
    if (*c == '~')
      *c = ' ';
    else
      other_than_tilde = 1;
  }
  return other_than_tilde;
}

int Encode_Blanks_As_Tildes(char* text) {
  if (text)
    for (char* c = text; *c; ++c)
      if (*c == ' ') *c = '~';
  return 1;
}

int Trim_String_Blanks(char* text) {
  if (!text || !*text) return 0;
  std::size_t length = std::strlen(text);
  while (length > 0 && text[length - 1] == ' ') text[--length] = '\0';
  std::size_t start = 0;
  while (start < length && text[start] == ' ') ++start;
  if (start > 0) std::memmove(text, text + start, length - start + 1);
  return 1;
}

int Remove_All_Blanks(char* text) {
  if (!text) return 0;
  Trim_String_Blanks(text);
  char* out = text;
  for (const char* in = text; *in; ++in)
    if (*in != ' ') *out++ = *in;
  *out = '\0';
  return *text ? 1 : 0;
}

void Pad_String_Blanks(char* text, int width) {
  if (!text || width < 1) return;
  const std::size_t last = static_cast<std::size_t>(width) - 1;
  const std::size_t length = strnlen(text, last);
  std::memset(text + length, ' ', last - length);
  text[last] = '\0';
}

void Convert_To_Upper(char* text) {
  if (!text) return;
  for (char* c = text; *c; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
}
