// Services the whole program shares: the stdio table handed to the
// environment, the component id and the file names built from it, the
// position text file, readers of «» texts and keyword lines in data files,
// string trimming, the allocation wrappers and the end of the program when
// memory runs out, and a processor-time deadline.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "shell/file_words.h"

// ---------------------------------------------------------------------------
// Files

struct File_Closer {
  void operator()(std::FILE* file) const {
    if (file) std::fclose(file);
  }
};
// An open stream that closes itself.
using File_Handle = std::unique_ptr<std::FILE, File_Closer>;

// Directory separator of this machine.  Names that the environment gives with
// '\\' are accepted too (see Set_Component_Id).
inline constexpr char DIRECTORY_SEPARATOR = '/';

// Longest path the environment handles, in characters.
inline constexpr std::size_t MAX_PATH_LENGTH = 260;

// ---------------------------------------------------------------------------
// Stdio table

// Registers the program's table of 18 stdio functions with the environment
// (WKESetStdioFctPtr), so that the list-layout calls write into the
// program's streams.
void Register_Stdio_Table();

// Register_Stdio_Table, then mouse-wheel reporting on.
void Connect_Environment_Stdio();

// ---------------------------------------------------------------------------
// Component id and file names

// Stores the component id whole (none gives an empty id) and its directory:
// the id up to its last '\\' or '/'; without one, up to and including its
// last ':'; without either, the current working directory (empty when that
// cannot be read).  Returns the stored id.  An id is never cut: a cut id
// names another component, and every path built on a long one is refused
// (Component_File_Path).
const char* Set_Component_Id(const char* id);
const std::string& Get_Component_Id();
const std::string& Get_Component_Directory();

// Whether a path the program builds fits the environment's limit of
// MAX_PATH_LENGTH characters.  A path that does not is refused whole, never
// cut: a cut path names another file, which a write or a removal would
// destroy.
bool Path_Fits(const std::string& path);

// Why such a path is refused, for the message that names it: "der Pfad ist
// länger als 260 Zeichen".
const char* Path_Too_Long_Reason();

// The path of a file of the component: the stored id followed by suffix.
// Empty when it does not fit (Path_Fits); the caller refuses the file then,
// naming Get_Component_Id() + suffix.
std::string Component_File_Path(const std::string& suffix);

// The stored id followed by suffix, terminated, when it fits both the
// environment's limit and size - 1 characters; returns buffer.  Otherwise
// nothing is built (an empty text for a buffer of size 1 or more) and the
// result is none; none for a null buffer or size 0 too.
char* Build_Component_Path(char* buffer, const char* suffix, std::size_t size);

// Opens the stored id followed by suffix.  None when the joined path does
// not fit (nothing is opened then) or the file does not open.
File_Handle Open_Component_File(const char* suffix, const char* mode);

// Opens a regular file for reading (platform/regular_file.h).  A FIFO,
// device or socket in its place is refused at once (opened without waiting
// for a writer and closed again; errno EINVAL), so that no read can block.
// None when the file does not open (errno as open left it: ENOENT for a
// missing file).  The environment's data files are opened with
// Open_Data_File (platform/data_files.h), which also says a refusal.
File_Handle Open_Regular_File(const std::string& name);

// Open_Regular_File of the stored id followed by suffix; none with errno
// ENAMETOOLONG when the joined path does not fit (Path_Fits).
File_Handle Open_Regular_Component_File(const char* suffix);

// What a writer of streams writes, as text in memory: write is called on a
// stream in memory, and *text gets all it wrote.  false, *text unchanged,
// when the writer fails (returns false) or no stream can be made.
bool Write_To_Text(const std::function<bool(std::FILE* file)>& write, std::string* text);

// Position number (at most 6 characters) and title (at most 50) of the
// position, read from the position text file by Load_Position_Title.
struct Position_Title {
  std::string number;
  std::string title;
};
extern Position_Title Current_Position_Title;

// Reads the position text file: the first four characters of id followed by
// suffix ("_%02d.TXT" with the file number).  Three or more lines: line 2 is
// the number, line 3 the title.  Fewer lines: the first line holds the number
// before its first ':' and the title after it.  A missing or empty file
// leaves both empty, and so does a FIFO, device or socket of that name
// (refused without waiting).  Only the characters kept are held in memory,
// however long a line is.
void Load_Position_Title(const char* id, const char* suffix);

// ---------------------------------------------------------------------------
// Readers of data files

// The quotes of a «» text (code page 850).
inline constexpr int OPEN_QUOTE = 0xAE;   // «
inline constexpr int CLOSE_QUOTE = 0xAF;  // »

// Most characters of a «» text that Read_Quoted_Text keeps.
inline constexpr int QUOTED_TEXT_MAX_LENGTH = 255;

// Skips blanks, tabs and line ends; when the next character is not '«'
// (0xAE) it is consumed and the result is -1.  Otherwise reads up to the
// closing '»' (0xAF) or the end of the file into text and returns its
// length.  At most QUOTED_TEXT_MAX_LENGTH characters are kept; the rest of a
// longer text stays unread in the file.
int Read_Quoted_Text(std::FILE* file, std::string& text);
int Read_Quoted_Text(File_Words& file, std::string& text);

// As Read_Quoted_Text, but the rest of a text longer than the characters
// kept is passed over up to its closing '»', so that the next text is read
// from its own start.  Returns -1 without an opening '«', otherwise the
// length of the whole text in the file (above QUOTED_TEXT_MAX_LENGTH when
// text holds only its beginning).
int Read_Quoted_Text_Skipping_Rest(std::FILE* file, std::string& text);
int Read_Quoted_Text_Skipping_Rest(File_Words& file, std::string& text);

// As Read_Quoted_Text for names of at most 99 characters: without an opening
// '«' the name is empty and the result 0; a longer name is cut to 99 and 99
// returned.
int Read_Quoted_Name(std::FILE* file, std::string& name);
int Read_Quoted_Name(File_Words& file, std::string& name);

// Rewinds the file and reads lines (ended by CR, LF or CR LF) until one
// begins with key.  0 when none does.  Otherwise, when value is given and
// the rest of the line reads as an integer, stores it; returns 1, the file
// at the start of the next line.  Lines count up to 510 characters.  The
// words of a file read with their lines (File_Words) count the lines read.
int Find_Key_Line(const char* key, File_Words& file, int* value = nullptr);
int Find_Key_Line(const char* key, std::FILE* file, int* value);

// 0 for a missing file or an empty keyword.  With rewind set the file is
// rewound first.  Compares the first n characters of each line with the
// keyword (n its length, at most 100; shorter lines are passed over) and
// returns 1 with the file at the start of the line after the first match;
// 0 at the end of the file.
int Find_Keyword_Line(std::FILE* file, const char* keyword, int rewind);

// ---------------------------------------------------------------------------
// Strings

inline constexpr int TRIM_START = 1;
inline constexpr int TRIM_END = 2;
inline constexpr int PAD_BLANKS = 4;

// Removes white space at the start (TRIM_START) and the end (TRIM_END) in
// place; returns the new length.
std::size_t Trim_Whitespace(char* text, int flags);

// Copies at most size - 1 characters of source (an empty text for none) into
// target, trims as Trim_Whitespace (flags 1, 2), pads with blanks to size - 1
// characters (flag 4) and terminates.  Returns the resulting length; 0 for a
// null target or a size below 1.
std::size_t Copy_Trimmed_String(const char* source, char* target, int size, int flags);

// ---------------------------------------------------------------------------
// Memory

// Wrappers of malloc, calloc, realloc, strdup and free.  File, line and tag
// identify the caller.  A caller that cannot go on without the memory calls
// Abort_Out_Of_Memory when the result is none.
void* Allocate_Memory(const char* file, int line, const char* tag, std::size_t size);
void* Allocate_Zeroed_Memory(const char* file, int line, const char* tag, std::size_t count,
                             std::size_t size);
void* Reallocate_Memory(const char* file, int line, const char* tag, void* block, std::size_t size);
char* Duplicate_String(const char* file, int line, const char* tag, const char* text);
void Free_Memory(const char* file, int line, const char* tag, void* block);

// Tells the user that the session must end and ends the program with exit
// code 0, in every mode (in batch runs the box goes to standard error).
[[noreturn]] void Abort_Out_Of_Memory();

// ---------------------------------------------------------------------------
// Processor-time deadline

// Sets the program-wide deadline to the processor time now plus seconds.
void Start_Timeout(double seconds);
// 1 when the deadline has passed.
int Timeout_Expired();
