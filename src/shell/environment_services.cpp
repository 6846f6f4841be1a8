/*
 * Provides the stdio table handed to the environment, paths built from one component id, readers
 * of small text files, string trimming, memory from the C heap and a processor-time deadline.
 * Set_Component_Id has to run before a component path is built, because the stored id is the front
 * part of it. A path that is too long becomes an empty string, which the openers turn into a null
 * handle. The quoted-text and key readers taking a FILE wrap it in File_Words and pass it to the
 * overload that does the reading. Id, directory, position title and deadline are single values
 * shared by the whole process.
 */
#include "shell/environment_services.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/regular_file.h"
#include "platform/wke_environment.h"
#include "platform/wke_messages.h"
#include "platform/wke_stdio.h"
#include "platform/cp850_text.h"
#include "shell/page_notices.h"

// ---------------------------------------------------------------------------
// Stdio table

namespace {

// The variadic slots forward to the runtime's v-functions.
int Forward_Fscanf(std::FILE* stream, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = std::vfscanf(stream, format, args);
  va_end(args);
  return result;
}

int Forward_Fprintf(std::FILE* stream, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = std::vfprintf(stream, format, args);
  va_end(args);
  return result;
}

int Forward_Sscanf(const char* text, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = std::vsscanf(text, format, args);
  va_end(args);
  return result;
}

int Forward_Sprintf(char* buffer, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = std::vsprintf(buffer, format, args);
  va_end(args);
  return result;
}

// The entries after the count are positional, so their order has to match the fields of
// Stdio_Function_Table. The table has static storage because registration passes only its address.
Stdio_Function_Table stdio_function_table = {
    STDIO_FUNCTION_COUNT,
    std::fopen,
    std::fclose,
    std::fread,
    std::fwrite,
    std::ferror,
    Forward_Fscanf,
    Forward_Fprintf,
    std::fseek,
    std::ftell,
    std::fsetpos,
    std::fgetpos,
    std::fgets,
    std::fgetc,
    std::fputs,
    std::fputc,
    std::ungetc,
    Forward_Sscanf,
    Forward_Sprintf,
};

}  // namespace

void Register_Stdio_Table() { WKESetStdioFctPtr(&stdio_function_table); }

void Connect_Environment_Stdio() {
  Register_Stdio_Table();
  Set_MouseWheel_Activity(1);
}

// ---------------------------------------------------------------------------
// Component id and file names

namespace {
std::string component_id;
std::string component_directory;
}  // namespace

Position_Title Current_Position_Title;

// Stores the id and derives the directory from it: "C:\X\LK" gives "C:\X", "C:LK" gives "C:", and
// a bare "LK" gives the current directory. The returned pointer refers to the stored id and holds
// only until the id is set again. A null id counts as empty.
const char* Set_Component_Id(const char* id) {
  component_id.assign(id ? id : "");

  const std::size_t separator = component_id.find_last_of("\\/");
  const std::size_t drive = component_id.rfind(':');
  if (separator != std::string::npos) {
    component_directory = component_id.substr(0, separator);
  } else if (drive != std::string::npos) {
    // The colon stays, since it is part of the drive's name; a separator is dropped.
    component_directory = component_id.substr(0, drive + 1);
  } else {
    std::error_code error;
    component_directory = std::filesystem::current_path(error).string();
    // No directory is reported as an empty string, not as an error.
    if (error || component_directory.size() > MAX_PATH_LENGTH + 1) component_directory.clear();
  }
  return component_id.c_str();
}

const std::string& Get_Component_Id() { return component_id; }
const std::string& Get_Component_Directory() { return component_directory; }

bool Path_Fits(const std::string& path) { return path.size() <= MAX_PATH_LENGTH; }

const char* Path_Too_Long_Reason() {
  // Built on the first call and kept, so the returned pointer stays valid for later callers.
  static const std::string reason = "der Pfad ist länger als "_cp + std::to_string(MAX_PATH_LENGTH) + " Zeichen";
  return reason.c_str();
}

// An empty result means that id and suffix together exceed MAX_PATH_LENGTH; callers test for that
// instead of using a shortened path, which would name another file.
std::string Component_File_Path(const std::string& suffix) {
  std::string path = component_id + suffix;
  return Path_Fits(path) ? path : std::string();
}

char* Build_Component_Path(char* buffer, const char* suffix, std::size_t size) {
  if (!buffer || size == 0) return nullptr;
  const std::string path = Component_File_Path(suffix ? suffix : "");
  // Set before the checks, so that a caller ignoring the null result finds an empty string and not
  // old content. The size includes the terminator: a path of 10 characters needs 11.
  buffer[0] = '\0';
  if (path.empty() || path.size() > size - 1) return nullptr;
  std::memcpy(buffer, path.c_str(), path.size() + 1);
  return buffer;
}

File_Handle Open_Component_File(const char* suffix, const char* mode) {
  const std::string path = Component_File_Path(suffix ? suffix : "");
  if (path.empty()) return nullptr;  // would not be the file meant
  return File_Handle(std::fopen(path.c_str(), mode));
}

namespace {

// The line without its line end ("\n" or "\r\n").
std::string Without_Line_End(std::string line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

std::string Cut(const std::string& text, std::size_t length) {
  return text.substr(0, std::min(text.size(), length));
}

// The first `limit` characters of a line as it is read; the rest of the
// line is only looked at, never held, so that a line of any length costs no
// more memory than the characters kept.
struct Kept_Line {
  explicit Kept_Line(std::size_t limit_) : limit(limit_) {}
  std::size_t limit;
  std::string kept;
  bool beyond = false;          // characters past the limit were read
  bool beyond_only_cr = true;   // ... and every one of them was '\r'

  void Add(char c) {
    if (kept.size() < limit) {
      kept.push_back(c);
    } else {
      beyond = true;
      // With a limit of 6, "123456\r" keeps "123456" and counts as ending there, while one more
      // character after the '\r' shows that the line really goes on.
      if (c != '\r') beyond_only_cr = false;
    }
  }
  // Cut(Without_Line_End(whole line), limit): the line end's carriage
  // returns go only when nothing but them stands after the kept part.
  std::string Text() const { return !beyond || beyond_only_cr ? Without_Line_End(kept) : kept; }
};

}  // namespace

File_Handle Open_Regular_File(const std::string& name) { return File_Handle(regular_file::Open_Stream(name)); }

// Lets the callback write to a stream in memory and takes over the result only when all of it
// succeeded; otherwise *text keeps its old content.
bool Write_To_Text(const std::function<bool(std::FILE* file)>& write, std::string* text) {
  if (!text) return false;
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* memory = open_memstream(&buffer, &size);
  if (!memory) return false;
  // The flush comes before the error test, so that a failure the callback did not notice still
  // counts.
  const bool written = write(memory) && std::fflush(memory) == 0 && !std::ferror(memory);
  std::fclose(memory);
  // Assigned by size, so zero bytes in the output are kept. The buffer belongs to this function
  // once the stream is closed and is freed on both outcomes.
  if (written) text->assign(buffer ? buffer : "", size);
  std::free(buffer);
  return written;
}

File_Handle Open_Regular_Component_File(const char* suffix) {
  const std::string path = Component_File_Path(suffix ? suffix : "");
  if (path.empty()) {
    // Gives the caller a reason in errno, as a failed open would.
    errno = ENAMETOOLONG;
    return nullptr;
  }
  return Open_Regular_File(path);
}

void Load_Position_Title(const char* id, const char* suffix) {
  constexpr std::size_t number_length = 6;
  constexpr std::size_t title_length = 50;
  Current_Position_Title = Position_Title{};

  // Only the first four characters of the id count: "ABCDEF" with suffix ".x" opens "ABCD.x".
  const std::string name = Cut(id ? id : "", 4) + (suffix ? suffix : "");
  File_Handle in = Open_Regular_File(name);
  if (!in) return;
  // Line 1 is kept as number (before its first ':') and title (after it),
  // lines 2 and 3 as number and title; nothing more is held.
  Kept_Line first_number{number_length}, first_title{title_length};
  bool first_colon = false;
  Kept_Line second{number_length}, third{title_length};
  int lines = 0;
  bool line_open = false;  // characters of a line without its line feed yet
  for (int c; lines < 3 && (c = std::fgetc(in.get())) != EOF;) {
    if (c == '\n') {
      ++lines;
      line_open = false;
      continue;
    }
    line_open = true;
    const char character = static_cast<char>(c);
    if (lines == 0) {
      if (first_colon)
        first_title.Add(character);
      else if (character == ':')
        first_colon = true;
      else
        first_number.Add(character);
    } else {
      (lines == 1 ? second : third).Add(character);
    }
  }
  // A last line without a line feed counts too, so "a\nb\nc" has three lines.
  if (line_open) ++lines;
  if (lines == 0) return;

  if (lines >= 3) {
    Current_Position_Title.number = second.Text();
    Current_Position_Title.title = third.Text();
    return;
  }
  // Without a colon the whole line is the number; with one, the line end
  // belongs to the title.
  Current_Position_Title.number = first_colon ? first_number.kept : first_number.Text();
  if (first_colon) Current_Position_Title.title = first_title.Text();
}

// ---------------------------------------------------------------------------
// Readers of data files

namespace {

// Skips blanks, tabs and line ends; returns the next character (or EOF),
// consumed.
int Next_Significant_Character(File_Words& file) {
  int c;
  do {
    c = file.Get();
  } while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
  return c;
}

// Reads after an opening quote up to the closing one or the end of the
// file, keeping at most limit characters.  Returns the number kept.
int Read_Until_Close_Quote(File_Words& file, std::string& text, std::size_t limit) {
  // The limit is tested before the next character is fetched. A text that fills it exactly
  // therefore leaves its closing quote unread, as a longer one leaves its remainder.
  text.clear();
  int c;
  while (text.size() < limit && (c = file.Get()) != EOF && c != CLOSE_QUOTE) text.push_back(static_cast<char>(c));
  return static_cast<int>(text.size());
}

}  // namespace

// Returns -1 when the next significant character is no opening quote (that character is consumed),
// and 0 for an empty pair of quotes.
int Read_Quoted_Text(File_Words& file, std::string& text) {
  text.clear();
  if (Next_Significant_Character(file) != OPEN_QUOTE) return -1;
  return Read_Until_Close_Quote(file, text, QUOTED_TEXT_MAX_LENGTH);
}

int Read_Quoted_Text(std::FILE* file, std::string& text) {
  text.clear();
  if (!file) return -1;
  File_Words words(file);
  return Read_Quoted_Text(words, text);
}

// Returns the full length of the text although only QUOTED_TEXT_MAX_LENGTH characters are kept, so
// a larger result tells the caller that it was cut. For a text of exactly that length the loop
// just consumes the closing quote.
int Read_Quoted_Text_Skipping_Rest(File_Words& file, std::string& text) {
  int length = Read_Quoted_Text(file, text);
  if (length < QUOTED_TEXT_MAX_LENGTH) return length;
  for (int c; (c = file.Get()) != EOF && c != CLOSE_QUOTE;) ++length;
  return length;
}

int Read_Quoted_Text_Skipping_Rest(std::FILE* file, std::string& text) {
  text.clear();
  if (!file) return -1;
  File_Words words(file);
  return Read_Quoted_Text_Skipping_Rest(words, text);
}

// Unlike Read_Quoted_Text, a missing opening quote gives 0, the same as an empty name. Whatever
// follows the 99th character is left unread.
int Read_Quoted_Name(File_Words& file, std::string& name) {
  name.clear();
  if (Next_Significant_Character(file) != OPEN_QUOTE) return 0;
  return Read_Until_Close_Quote(file, name, 99);
}

int Read_Quoted_Name(std::FILE* file, std::string& name) {
  name.clear();
  if (!file) return 0;
  File_Words words(file);
  return Read_Quoted_Name(words, name);
}

// Searches from the start of the file for the first line beginning with the key. The result is 1
// even when no number follows; *value then keeps what the caller put there, so it can be preset
// with a default.
int Find_Key_Line(const char* key, File_Words& file, int* value) {
  constexpr std::size_t line_length = 510;
  if (!key || !file.Rewind()) return 0;
  const std::size_t key_length = std::strlen(key);
  for (std::string line; file.Read_Line(&line, line_length);) {
    if (line.compare(0, key_length, key) != 0) continue;
    int number = 0;
    if (value && std::sscanf(line.c_str() + key_length, "%d", &number) == 1) *value = number;
    return 1;
  }
  return 0;
}

int Find_Key_Line(const char* key, std::FILE* file, int* value) {
  if (!key || !file) return 0;
  File_Words words(file);
  return Find_Key_Line(key, words, value);
}

// Searches from the current position, or from the start with rewind set, and leaves the file after
// the line that matched. Only the first 100 characters of a keyword are compared.
int Find_Keyword_Line(std::FILE* file, const char* keyword, int rewind) {
  if (!file || !keyword || !*keyword) return 0;
  if (rewind) std::rewind(file);
  const std::size_t n = std::min<std::size_t>(std::strlen(keyword), 100);
  std::string head;
  for (;;) {
    head.clear();
    int c = 0;
    while (head.size() < n && (c = std::fgetc(file)) != EOF && c != '\n')
      head.push_back(static_cast<char>(c));
    if (c == EOF) return 0;
    // The line feed is already consumed here; running the skip loop below would swallow the next
    // line.
    if (head.size() < n) continue;  // line shorter than the keyword; c was '\n'
    while ((c = std::fgetc(file)) != EOF && c != '\n') {
    }
    // Compared before the test for the end of the file, so a keyword on a last line without a line
    // feed is still found.
    if (head.compare(0, n, keyword, n) == 0) return 1;
    if (c == EOF) return 0;
  }
}

// ---------------------------------------------------------------------------
// Strings

std::size_t Trim_Whitespace(char* text, int flags) {
  if (!text) return 0;
  std::size_t length = std::strlen(text);
  // The cast is needed because isspace is undefined for negative values, which bytes from 0x80 up
  // become where char is signed.
  if (flags & TRIM_END)
    while (length > 0 && std::isspace(static_cast<unsigned char>(text[length - 1]))) text[--length] = '\0';
  if (flags & TRIM_START) {
    std::size_t start = 0;
    while (start < length && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    if (start > 0) {
      // Source and target overlap, hence memmove; the extra byte carries the terminator along.
      std::memmove(text, text + start, length - start + 1);
      length -= start;
    }
  }
  return length;
}

// Cuts to size - 1 characters first and trims afterwards, so leading blanks use up room: "  abcd"
// with size 5 and TRIM_START becomes "  ab", then "ab". PAD_BLANKS fills that to "ab  " and the
// result is 4 instead of 2. A null source counts as empty.
std::size_t Copy_Trimmed_String(const char* source, char* target, int size, int flags) {
  if (!target || size < 1) return 0;
  const std::size_t capacity = static_cast<std::size_t>(size) - 1;
  std::size_t length = source ? strnlen(source, capacity) : 0;
  if (length > 0) std::memcpy(target, source, length);
  target[length] = '\0';
  length = Trim_Whitespace(target, flags & (TRIM_START | TRIM_END));
  if (flags & PAD_BLANKS) {
    std::memset(target + length, ' ', capacity - length);
    length = capacity;
    target[length] = '\0';
  }
  return length;
}

// ---------------------------------------------------------------------------
// Memory

void* Allocate_Memory(const char*, int, const char*, std::size_t size) { return std::malloc(size); }

void* Allocate_Zeroed_Memory(const char*, int, const char*, std::size_t count, std::size_t size) {
  return std::calloc(count, size);
}

// When this returns null for a size above zero, the old block is still valid and still the
// caller's.
void* Reallocate_Memory(const char*, int, const char*, void* block, std::size_t size) {
  return std::realloc(block, size);
}

// The copy comes from malloc, so it is released with Free_Memory.
char* Duplicate_String(const char*, int, const char*, const char* text) {
  return text ? strdup(text) : nullptr;
}

void Free_Memory(const char*, int, const char*, void* block) { std::free(block); }

// Does not return: the notice is shown first, then the process ends with exit code 0.
void Abort_Out_Of_Memory() {
  Show_Notice_Now("Speichermangel", {"Die Aktion erfordert eine Speicherkapazität, die"_cp,
                                     "vom Rechner zur Zeit nicht zur Verfügung gestellt"_cp,
                                     "wird. Die Sitzung muß leider abgebrochen werden."_cp});
  std::exit(0);
}

// ---------------------------------------------------------------------------
// Processor-time deadline

namespace {
double timeout_deadline = 0.0;

// Processor time of the process, so time spent waiting does not use up the deadline.
double Processor_Seconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }
}  // namespace

// There is one deadline; a new start replaces the one before.
void Start_Timeout(double seconds) { timeout_deadline = Processor_Seconds() + seconds; }

// Started at 1.5 with 2 seconds, the deadline is 3.5: exactly 3.5 still gives 0, anything later 1.
int Timeout_Expired() { return Processor_Seconds() > timeout_deadline ? 1 : 0; }
