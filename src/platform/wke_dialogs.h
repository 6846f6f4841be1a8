// The environment's small dialogs and services around the sheets: the file
// chooser, pop-up menus, the special-character picker, the clipboard, the
// user's settings and the help viewer.
//
// Every call writes its texts to the trace.  With a window open
// (display_window.h) the chooser, the menus and the picker are drawn on the
// screen and a person answers them (window_dialogs.h); otherwise they take
// their answer from the interaction script (wke_script.h) -- choose_file,
// menu and special_char -- or their default (cancel) when the script says
// nothing at that point.  The user's settings are the "user_string"
// declarations of the script, or without a script (a person at a window)
// the settings file of the private data directory; the clipboard is held in
// the process and filled by the script's "clipboard" command or by the
// program.  The help viewer writes its file and topics to the trace, and
// says in a message box when the help file is missing.
#pragma once

#include <cstddef>
#include <string>

// ---------------------------------------------------------------------------
// File chooser

// Set up by InitWKEGetFileNameEx; the program may change mode before each
// WKEGetFileNameEx.
struct WKE_File_Request {
  int mode = 0;               // chooser mode: 0x1000 open a file, 0x2000 save one, other bits options
  std::string title;          // title of the chooser window
  std::string directory;      // start directory; "C:\\" stands for the current directory
  std::string filter;         // file-type filter, e.g. "alle Dateien (*.*)"
  std::string default_name;   // file name offered first ("" for none)
  std::string extension;      // extension added to a name without one ("" for none)
  int flags = 0;              // further options of the environment (kept, not used)
  int max_length = 261;       // size of the program's name buffer: paths of
                              // max_length characters or more are refused
  std::string path;           // the chosen file, after WKEGetFileNameEx returned 0
};

// Sets up a request.  Null texts count as empty.  Returns 0.
int InitWKEGetFileNameEx(WKE_File_Request* request, int mode, const char* title, const char* directory,
                         const char* filter, const char* default_name, const char* extension, int flags,
                         int max_length);

// Shows the chooser: 0 when a file was chosen (its full path in
// request->path), 1 when the user cancelled.  A chosen relative path is taken
// relative to the start directory; '\\' separates directories as '/' does.
int WKEGetFileNameEx(WKE_File_Request* request);

// The directory a chooser starts in: the request's start directory ('\\'
// read as '/'), where the root of a drive ("C:\\") or none stands for the
// current directory.
std::string Chooser_Start_Directory(const std::string& directory);

// The full path of a name chosen in a directory: a relative name is taken
// relative to the directory, '\\' separates as '/' does, the result is made
// normal.  0 with *path; 1 (with *path all the same) when the path has
// max_length characters or more (no limit for max_length 0 or less).
int Chosen_File_Path(const std::string& name, const std::string& directory, int max_length, std::string* path);

// ---------------------------------------------------------------------------
// Pop-up menus

struct Popup_Menu_Record;

// One entry of a pop-up menu.
struct Popup_Menu_Item {
  const char* label;                  // text of the entry
  int active;                         // 1 can be chosen, 0 shown greyed
  const Popup_Menu_Record* submenu;   // menu opened by the entry, or none
  const char* key_text;               // second text of the entry (a short key or tag), or none
  void (*function)();                 // called when the entry is chosen, or none
};

// A pop-up menu.
struct Popup_Menu_Record {
  int count;                          // number of entries
  int width;                          // width of the menu in characters
  const Popup_Menu_Item* items;       // the entries
};

// Opens the menu at the mouse and lets the user choose: returns the index of
// the chosen entry (from 0) after calling its function, or -1 when the menu
// was closed without a choice.  Greyed entries cannot be chosen.
int Menue_Manager(const Popup_Menu_Record* menu);

// The environment's special-character picker: the chosen character's byte
// (code page 850), or -1 when the picker was closed without a choice.
int Get_UserSelected_SpecialCharacter();

// ---------------------------------------------------------------------------
// Clipboard

// Puts a text on the clipboard (none empties it).
void WKESetClipboardText(const char* text);
// Copies the clipboard's text into buffer (at most size - 1 characters,
// terminated); returns the number of characters copied, 0 for an empty
// clipboard, -1 for a missing buffer or a size below 1.  A clipboard command
// at the script's cursor runs first.
int WKEGetClipboardText(char* buffer, int size);
// The user copies a text in another program (the script's clipboard
// command).
void Put_Text_On_Clipboard(const std::string& text);

// ---------------------------------------------------------------------------
// User settings

// The user's settings file in the private data directory
// (WKE_PRIVATE_DATAPATH), read in a run without an interaction script:
// "KEY=VALUE" lines in code page 850, blanks around key and value ignored;
// blank lines, comments (first character ';' or '#') and section heads
// ("[...]") are skipped.
inline constexpr const char* WKE_USER_SETTINGS_FILE = "WKEUSER.INI";

// Value of the user's setting key, copied into buffer (at most size - 1
// characters, terminated): 1 when the setting exists, 0 otherwise (buffer
// then untouched).  The settings are a script's "user_string" declarations
// or, without a script, the settings file; the last one of a key holds.
int WKEGetUserString(const char* key, char* buffer, int size);

// ---------------------------------------------------------------------------
// Help viewer

// Opens the help file (directory and name) for the following Helpview calls.
void Init_Helpview(const char* directory, const char* file);
// Shows a topic of the help file: a message box says so when the file
// does not exist (or Init_Helpview named none).
void Helpview(const char* topic);
