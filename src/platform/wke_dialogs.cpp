/*
 * Answers the program's calls for file names, menu choices, special characters, clipboard text,
 * user settings and help. The chooser, the menus and the picker each go to the screen when a
 * window is open and otherwise take their answer from the script; a missing or cancelled answer
 * ends as a cancel. The clipboard and the help file's path live in one process-wide state, so
 * Init_Helpview has to run before Helpview can find a file. Settings are gathered afresh for each
 * query. Results are written to the trace on both ways, so that runs can be compared.
 */
#include "platform/wke_dialogs.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/data_files.h"
#include "platform/display_window.h"
#include "platform/window_dialogs.h"
#include "platform/wke_messages.h"
#include "platform/wke_script.h"
#include "platform/wke_trace.h"

namespace {

struct Dialog_State {
  std::string clipboard;
  std::string help_file;  // directory and name given to Init_Helpview
};

Dialog_State& State() {
  // Built at the first call and kept until the process ends, so the returned reference stays valid
  // between calls.
  static Dialog_State state;
  return state;
}

std::string Text_Or_Empty(const char* text) { return text ? text : ""; }

// Copies text into buffer (at most size - 1 characters, terminated); returns
// the number of characters copied.
int Copy_Into(const std::string& text, char* buffer, int size) {
  // size must be at least 1: with 0, size - 1 would turn into a huge unsigned number and the limit
  // would be lost. Both callers check this first. A text of 5 characters with size 5 gives n = 4,
  // and the terminator goes into buffer[4].
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

std::string With_Slashes(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

}  // namespace

std::string Chooser_Start_Directory(const std::string& directory) {
  const std::string d = With_Slashes(directory);
  // The length is tested before d[1] and d[2] are read. "C:" and "C:\" (by now "C:/") count as a
  // root; "C:/DATA" is longer and is returned as it is.
  const bool drive_root = d.size() >= 2 && d.size() <= 3 && d[1] == ':' && (d.size() == 2 || d[2] == '/');
  if (!drive_root && !d.empty()) return d;
  // With an error code, current_path does not throw; if it fails, the result is an empty text.
  std::error_code error;
  return std::filesystem::current_path(error).generic_string();
}

int Chosen_File_Path(const std::string& name, const std::string& directory, int max_length, std::string* path) {
  std::filesystem::path chosen(With_Slashes(name));
  // An absolute name ignores the directory. The joined path is then tidied as text alone, without
  // looking at the disk, so the file need not exist: "..\list.txt" in "/work/data" becomes
  // "/work/list.txt".
  if (chosen.is_relative()) chosen = std::filesystem::path(directory) / chosen;
  *path = chosen.lexically_normal().generic_string();
  // One place is kept for the terminator of the program's buffer: with 261, a path of 260
  // characters passes and one of 261 is refused.
  return max_length > 0 && path->size() >= static_cast<std::size_t>(max_length) ? 1 : 0;
}

// ---------------------------------------------------------------------------
// File chooser

int InitWKEGetFileNameEx(WKE_File_Request* request, int mode, const char* title, const char* directory,
                         const char* filter, const char* default_name, const char* extension, int flags,
                         int max_length) {
  if (!request) return 1;
  *request = WKE_File_Request{};
  // The reset before this also drops the path of an earlier choice. The texts passed in must
  // therefore not point into the request's own strings.
  request->mode = mode;
  request->title = Text_Or_Empty(title);
  request->directory = Text_Or_Empty(directory);
  request->filter = Text_Or_Empty(filter);
  request->default_name = Text_Or_Empty(default_name);
  request->extension = Text_Or_Empty(extension);
  request->flags = flags;
  request->max_length = max_length;
  // The second argument of Trace_Text keeps the three texts of this one line in separate buffers.
  Trace_Environment_Call("InitWKEGetFileNameEx 0x%x %s %s %s %d", static_cast<unsigned>(mode),
                         Trace_Text(request->title.c_str(), 0), Trace_Text(request->directory.c_str(), 1),
                         Trace_Text(request->filter.c_str(), 2), max_length);
  return 0;
}

int WKEGetFileNameEx(WKE_File_Request* request) {
  if (!request) return 1;
  Trace_Environment_Call("WKEGetFileNameEx 0x%x %s %s", static_cast<unsigned>(request->mode),
                         Trace_Text(request->title.c_str(), 0), Trace_Text(request->directory.c_str(), 1));
  if (Display_Window_Open()) {
    const int result = Window_File_Chooser(request);
    if (result == 0) Trace_Environment_Call("WKEGetFileNameEx -> 0 %s", Trace_Text(request->path.c_str()));
    else Trace_Environment_Call("WKEGetFileNameEx -> 1 (cancelled)");
    return result;
  }
  const Script_Command* answer =
      Take_Dialog_Answer(Script_Command_Kind::choose_file, "the file chooser \xAE" + request->title + "\xAF");
  if (!answer || answer->cancel) {
    Trace_Environment_Call("WKEGetFileNameEx -> 1 (cancelled)");
    return 1;
  }
  // Built in a local text first, so a refused path leaves request->path as it was.
  std::string path;
  if (Chosen_File_Path(answer->text, Chooser_Start_Directory(request->directory), request->max_length, &path) !=
      0) {
    Trace_Environment_Call("WKEGetFileNameEx -> 1 (path of %zu characters refused, limit %d)", path.size(),
                           request->max_length - 1);
    return 1;
  }
  request->path = path;
  Trace_Environment_Call("WKEGetFileNameEx -> 0 %s", Trace_Text(path.c_str()));
  return 0;
}

// ---------------------------------------------------------------------------
// Pop-up menus and the special-character picker

int Menue_Manager(const Popup_Menu_Record* menu) {
  // A missing menu or entry table counts as an empty menu, which keeps the loop below from
  // touching it.
  const int count = menu && menu->items ? menu->count : 0;
  Trace_Environment_Call("Menue_Manager %d", count);
  for (int i = 0; i < count; ++i)
    Trace_Environment_Call("  %d %s%s", i + 1, Trace_Text(menu->items[i].label), menu->items[i].active ? "" : " greyed");
  int index = -1;
  if (Display_Window_Open()) {
    if (count > 0) index = Window_Popup_Menu(*menu);
  } else if (const Script_Command* answer = Take_Dialog_Answer(Script_Command_Kind::menu, "a pop-up menu");
             answer && !answer->cancel) {
    // Scripts count entries from 1, as the trace lines above do: number 3 is index 2.
    index = answer->number - 1;
    // A script that names a greyed entry or one past the end no longer fits the program, so the
    // run ends with a mismatch: with 3 entries, number 4 gives index 3.
    if (index >= count || !menu->items[index].active)
      End_Scripted_Run(WKE_EXIT_SCRIPT_MISMATCH, "script line " + std::to_string(answer->line) + ": menu entry " +
                                                     std::to_string(answer->number) + " cannot be chosen");
  }
  if (index < 0) {
    Trace_Environment_Call("Menue_Manager -> -1");
    return -1;
  }
  Trace_Environment_Call("Menue_Manager -> %d", index);
  // Called after the result is traced, so whatever the function traces follows the choice that
  // caused it.
  if (menu->items[index].function) menu->items[index].function();
  return index;
}

int Get_UserSelected_SpecialCharacter() {
  int code = -1;
  if (Display_Window_Open()) {
    code = Window_Special_Character();
  } else {
    const Script_Command* answer =
        Take_Dialog_Answer(Script_Command_Kind::special_char, "the special-character picker");
    // The number is passed on as the script gives it; without an answer, code stays -1.
    if (answer && !answer->cancel) code = answer->number;
  }
  Trace_Environment_Call("Get_UserSelected_SpecialCharacter -> %d", code);
  return code;
}

// ---------------------------------------------------------------------------
// Clipboard

void WKESetClipboardText(const char* text) {
  State().clipboard = Text_Or_Empty(text);
  Trace_Environment_Call("WKESetClipboardText %s", Trace_Text(text));
}

int WKEGetClipboardText(char* buffer, int size) {
  // Checked before the script is looked at, so a call without a usable buffer uses up no clipboard
  // command.
  if (!buffer || size < 1) return -1;
  // What the user copied before the program reads the clipboard.
  for (const Script_Command* c; (c = Peek_Script_Command()) && c->kind == Script_Command_Kind::clipboard;) {
    // Several commands in a row are all taken, and the last text holds. The cursor has to move on
    // each time, or the loop would meet the same command again.
    Put_Text_On_Clipboard(c->text);
    Advance_Script_Command();
  }
  const int n = Copy_Into(State().clipboard, buffer, size);
  Trace_Environment_Call("WKEGetClipboardText %d -> %d %s", size, n, Trace_Text(buffer));
  return n;
}

void Put_Text_On_Clipboard(const std::string& text) {
  State().clipboard = text;
  Trace_Environment_Call("clipboard from the script %s", Trace_Text(text.c_str()));
}

// ---------------------------------------------------------------------------
// User settings

namespace {

using User_Settings = std::vector<std::pair<std::string, std::string>>;

// Blanks and tabs around a text taken away.
std::string Trimmed(const std::string& text) {
  // '\r' is included because getline cuts only at '\n' and leaves it on lines with CR LF ends. For
  // "  A=1\r", first is 2 and the last kept position 4, so 4 + 1 - 2 = 3 characters remain.
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

// The settings file of the private data directory (WKE_USER_SETTINGS_FILE):
// "KEY=VALUE" lines; blank lines, comments (';' or '#') and section heads
// ("[...]") are skipped.  Empty without the directory or the file.
User_Settings Read_User_Settings_File() {
  User_Settings settings;
  const char* directory = std::getenv("WKE_PRIVATE_DATAPATH");
  if (!directory || !*directory) return settings;
  std::string contents;
  if (!Read_Data_File((std::filesystem::path(directory) / WKE_USER_SETTINGS_FILE).string(), &contents)) return settings;
  std::istringstream file(contents);
  for (std::string line; std::getline(file, line);) {
    const std::string text = Trimmed(line);
    if (text.empty() || text[0] == ';' || text[0] == '#' || text[0] == '[') continue;
    // Only the first '=' divides, so a value may contain more: "A = b=c" gives key "A" and value
    // "b=c". A line without one is passed over.
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) continue;
    settings.emplace_back(Trimmed(text.substr(0, equals)), Trimmed(text.substr(equals + 1)));
  }
  return settings;
}

// The user's settings: a script's declarations, or, in a run without a
// script (a person at a window), the settings file.
User_Settings Current_User_Settings() {
  const char* script = std::getenv("WKE_SCRIPT");
  // With a script named, the settings file is not consulted even if the script declares nothing,
  // so a scripted run does not depend on the user's own file.
  if (script && *script) return Current_Interaction_Script().user_strings;
  return Read_User_Settings_File();
}

}  // namespace

int WKEGetUserString(const char* key, char* buffer, int size) {
  const std::string name = Text_Or_Empty(key);
  // Held here because value points into it. Without a script the file is read again at each call,
  // so a change to it shows at the next query.
  const User_Settings settings = Current_User_Settings();
  const std::string* value = nullptr;
  for (const auto& [k, v] : settings)
    if (k == name) value = &v;  // the last one of a key holds
  // This must come before Copy_Into, which needs a buffer and a size of at least 1. Keys are
  // compared exactly, upper and lower case included.
  if (!value || !buffer || size < 1) {
    Trace_Environment_Call("WKEGetUserString %s -> 0", Trace_Text(key));
    return 0;
  }
  Copy_Into(*value, buffer, size);
  Trace_Environment_Call("WKEGetUserString %s -> 1 %s", Trace_Text(key, 0), Trace_Text(buffer, 1));
  return 1;
}

// ---------------------------------------------------------------------------
// Help viewer

void Init_Helpview(const char* directory, const char* file) {
  std::string path = Text_Or_Empty(directory);
  // An empty directory gets no separator, since "/" before the name would point to the root.
  // "HELP" and "A.HLP" give "HELP/A.HLP".
  if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
  State().help_file = path + Text_Or_Empty(file);
  Trace_Environment_Call("Init_Helpview %s", Trace_Text(State().help_file.c_str()));
}

void Helpview(const char* topic) {
  const std::string& file = State().help_file;
  Trace_Environment_Call("Helpview %s %s", Trace_Text(file.c_str(), 0), Trace_Text(topic, 1));
  std::error_code error;
  // An existing file needs no more than the trace line. The error code keeps a failed lookup from
  // throwing; it counts as a missing file.
  if (!file.empty() && std::filesystem::is_regular_file(file, error)) return;
  // The message is built in order: started anew, given its title and lines, and shown only by
  // Draw_Message at the end.
  Init_Message();
  Set_Message_Title("Hilfe");
  if (file.empty()) {
    Fill_Message("Zu diesem Programm ist keine Hilfe vorhanden.");
  } else {
    Fill_Message(("Die Hilfedatei " + file + " ist nicht vorhanden.").c_str());
    Fill_Message("Die Hilfe kann nicht angezeigt werden.");
  }
  Draw_Message();
}
