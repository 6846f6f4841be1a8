/*
 * Turns a script text into a list of commands and plays it back to the program from a single
 * cursor. Parsing splits each line into words, stores declarations in the script itself and checks
 * commands against their usage; the first wrong line stops it. Playback shares one Script_State:
 * the file is loaded on the first look at the script, dialogs take their answers at the cursor,
 * and recorded boxes are matched by expect_message. A handler at process exit settles the checks
 * still ahead of the cursor.
 */
#include "platform/wke_script.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/png_dump.h"
#include "platform/wke_dialogs.h"
#include "platform/wke_environment.h"
#include "platform/wke_keys.h"
#include "platform/wke_trace.h"

namespace {

// ---------------------------------------------------------------------------
// Words of a line

struct Word {
  std::string text;
  // A quoted word is never read as a number, as the start of a comment or as a cancellation, so
  // the parser has to remember the quotes after removing them.
  bool quoted = false;
};

// Gives -1 for any other character, which lets Split_Words test both digits of an escape before it
// uses them.
int Hex_Digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Splits a line into words; a quoted word may hold blanks and escapes.
int Split_Words(std::string_view line, std::vector<Word>* words, std::string* error) {
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    Word word;
    // Only a quote at the start of a word opens a quoted text; inside an unquoted word, as in
    // ab"c, it is an ordinary character.
    if (line[i] != '"') {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') word.text += line[i++];
      words->push_back(std::move(word));
      continue;
    }
    word.quoted = true;
    ++i;
    for (;;) {
      if (i >= line.size()) {
        *error = "text without closing quote";
        return 1;
      }
      const char c = line[i++];
      if (c == '"') break;
      if (c != '\\') {
        word.text += c;
        continue;
      }
      if (i >= line.size()) {
        *error = "text ends with '\\'";
        return 1;
      }
      const char e = line[i++];
      if (e == 'n') word.text += '\n';
      else if (e == 't') word.text += '\t';
      else if (e == '"' || e == '\\') word.text += e;
      else if (e == 'x' && i + 1 < line.size() && Hex_Digit(line[i]) >= 0 && Hex_Digit(line[i + 1]) >= 0) {
        // Both digits are known to exist here: \xAE gives 10 * 16 + 14 = 174. With fewer than two
        // hex digits the escape is refused as unknown.
        word.text += static_cast<char>(Hex_Digit(line[i]) * 16 + Hex_Digit(line[i + 1]));
        i += 2;
      } else {
        *error = std::string("unknown escape \\") + e;
        return 1;
      }
    }
    // The closing quote must also end the word, so "a"b is an error and not two words.
    if (i < line.size() && line[i] != ' ' && line[i] != '\t') {
      *error = "no blank after a quoted text";
      return 1;
    }
    words->push_back(std::move(word));
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Values

bool Read_Int(const Word& word, int* value) {
  if (word.quoted || word.text.empty()) return false;
  const char* first = word.text.data();
  const char* last = first + word.text.size();
  // The whole word must be the number: 12 and -3 are read, while 12a, +5 and values outside the
  // range of int are refused.
  const auto [end, fault] = std::from_chars(first, last, *value);
  return fault == std::errc() && end == last;
}

struct Named_Key {
  const char* name;
  int code;
};

// The names are in lower case because Read_Key lowers the word before comparing, so PageUp finds
// pageup.
constexpr Named_Key named_keys[] = {
    {"enter", WKE_KEY_ENTER},         {"return", WKE_KEY_ENTER},     {"escape", WKE_KEY_ESCAPE},
    {"esc", WKE_KEY_ESCAPE},          {"tab", WKE_KEY_TAB},          {"backspace", WKE_KEY_BACKSPACE},
    {"space", ' '},                   {"f1", WKE_KEY_F1},            {"home", WKE_KEY_HOME},
    {"up", WKE_KEY_UP},               {"pageup", WKE_KEY_PAGE_UP},   {"left", WKE_KEY_LEFT},
    {"right", WKE_KEY_RIGHT},         {"end", WKE_KEY_END},          {"down", WKE_KEY_DOWN},
    {"pagedown", WKE_KEY_PAGE_DOWN},  {"insert", WKE_KEY_INSERT},    {"delete", WKE_KEY_DELETE},
    {"del", WKE_KEY_DELETE},          {"ctrlend", WKE_KEY_CTRL_END}, {"ctrlhome", WKE_KEY_CTRL_HOME},
    {"ctrla", WKE_KEY_CTRL_A},        {"ctrlc", WKE_KEY_CTRL_C},     {"ctrlv", WKE_KEY_CTRL_V},
    {"ctrlx", WKE_KEY_CTRL_X},
};

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

bool Read_Key(const Word& word, int* code) {
  // A number is a key code, not a character: 5 means code 5, while the digit key 5 is code 53. A
  // number out of range fails here and is not tried as a name.
  if (Read_Int(word, code)) return *code >= 1 && *code <= WKE_KEY_MAX;
  const std::string name = Lower(word.text);
  for (const Named_Key& key : named_keys)
    if (name == key.name) {
      *code = key.code;
      return true;
    }
  return false;
}

bool Read_Modifiers(const Word& word, int* mask) {
  // Read_Int can store the leading digits of a word it refuses, such as 2 from 2+alt, so the mask
  // is cleared before the names are added.
  if (Read_Int(word, mask)) return *mask >= 0 && *mask <= 7;
  *mask = 0;
  std::istringstream parts(Lower(word.text));
  // The parts are combined bit by bit: shift+ctrl gives 1 | 2 = 3. One unknown part refuses the
  // whole word.
  for (std::string part; std::getline(parts, part, '+');) {
    if (part == "none") continue;
    if (part == "shift") *mask |= WKE_MODIFIER_SHIFT;
    else if (part == "ctrl") *mask |= WKE_MODIFIER_CTRL;
    else if (part == "alt") *mask |= WKE_MODIFIER_ALT;
    else return false;
  }
  return true;
}

// Reads an optional last word at the given index. Without it *button keeps the 1 that
// Script_Command starts with; further words after it are refused.
bool Read_Button(const std::vector<Word>& words, std::size_t at, int* button) {
  if (words.size() <= at) return true;  // left by default
  if (words.size() > at + 1) return false;
  if (words[at].text == "left") *button = 1;
  else if (words[at].text == "right") *button = 2;
  else return false;
  return true;
}

// Quotes keep a file with this name reachable: choose_file "cancel" chooses the path, choose_file
// cancel cancels the dialog.
bool Is_Cancel(const Word& word) { return !word.quoted && word.text == "cancel"; }

// ---------------------------------------------------------------------------
// Commands

struct Command_Syntax {
  const char* name;
  Script_Command_Kind kind;
  const char* usage;
};

// Ties each command word to its kind and to the usage shown when its arguments do not fit. A new
// kind needs an entry here and a case in Read_Arguments, or the parser cannot accept it.
constexpr Command_Syntax syntax_table[] = {
    {"move", Script_Command_Kind::move, "move X Y"},
    {"down", Script_Command_Kind::down, "down [left|right]"},
    {"up", Script_Command_Kind::up, "up [left|right]"},
    {"click", Script_Command_Kind::click, "click X Y [left|right]"},
    {"wheel", Script_Command_Kind::wheel, "wheel N (N not 0)"},
    {"key", Script_Command_Kind::key, "key NAME|CODE ..."},
    {"type", Script_Command_Kind::type, "type \"TEXT\""},
    {"modifiers", Script_Command_Kind::modifiers, "modifiers none|shift|ctrl|alt|N"},
    {"wait", Script_Command_Kind::wait, "wait MS"},
    {"clipboard", Script_Command_Kind::clipboard, "clipboard \"TEXT\""},
    {"answer", Script_Command_Kind::answer, "answer ok|yes|no|cancel"},
    {"choose_file", Script_Command_Kind::choose_file, "choose_file \"PATH\"|PATH|cancel"},
    {"menu", Script_Command_Kind::menu, "menu N|cancel"},
    {"special_char", Script_Command_Kind::special_char, "special_char CODE|\"C\"|cancel"},
    {"snapshot", Script_Command_Kind::snapshot, "snapshot FILE"},
    {"expect_message", Script_Command_Kind::expect_message, "expect_message \"TEXT\""},
    {"close", Script_Command_Kind::close, "close"},
};

// Reads the arguments of one command; false when they do not fit its usage.
bool Read_Arguments(const std::vector<Word>& words, Script_Command* command) {
  // The first word is the command itself, and the parser has already skipped lines without words,
  // so the subtraction cannot wrap around.
  const std::size_t n = words.size() - 1;  // arguments
  switch (command->kind) {
    case Script_Command_Kind::move:
      return n == 2 && Read_Int(words[1], &command->x) && Read_Int(words[2], &command->y);
    case Script_Command_Kind::click:
      return n >= 2 && Read_Int(words[1], &command->x) && Read_Int(words[2], &command->y) &&
             Read_Button(words, 3, &command->button);
    case Script_Command_Kind::down:
    case Script_Command_Kind::up:
      return Read_Button(words, 1, &command->button);
    case Script_Command_Kind::wheel:
      return n == 1 && Read_Int(words[1], &command->number) && command->number != 0;
    case Script_Command_Kind::key:
      if (n == 0) return false;
      for (std::size_t i = 1; i < words.size(); ++i) {
        int code = 0;
        if (!Read_Key(words[i], &code)) return false;
        command->keys.push_back(code);
      }
      return true;
    case Script_Command_Kind::type:
      if (n != 1 || !words[1].quoted) return false;
      // The cast keeps bytes above 127 positive where char is signed: byte 0x84 becomes key code
      // 132 instead of -124.
      for (const char c : words[1].text) command->keys.push_back(static_cast<unsigned char>(c));
      return true;
    case Script_Command_Kind::modifiers:
      return n == 1 && Read_Modifiers(words[1], &command->number);
    case Script_Command_Kind::wait:
      return n == 1 && Read_Int(words[1], &command->number) && command->number >= 0;
    case Script_Command_Kind::clipboard:
    case Script_Command_Kind::expect_message:
      if (n != 1 || !words[1].quoted) return false;
      command->text = words[1].text;
      return true;
    case Script_Command_Kind::answer: {
      if (n != 1) return false;
      const std::string& a = words[1].text;
      if (a == "ok") command->answer = Script_Answer::ok;
      else if (a == "yes") command->answer = Script_Answer::yes;
      else if (a == "no") command->answer = Script_Answer::no;
      else if (a == "cancel") command->answer = Script_Answer::cancel;
      else return false;
      return true;
    }
    case Script_Command_Kind::choose_file:
    case Script_Command_Kind::snapshot:
      if (n != 1 || words[1].text.empty()) return false;
      // Only choose_file can be cancelled; for snapshot the word cancel is a file name like any
      // other.
      command->cancel = command->kind == Script_Command_Kind::choose_file && Is_Cancel(words[1]);
      if (!command->cancel) command->text = words[1].text;
      return true;
    case Script_Command_Kind::menu:
      if (n != 1) return false;
      command->cancel = Is_Cancel(words[1]);
      return command->cancel || (Read_Int(words[1], &command->number) && command->number >= 1);
    case Script_Command_Kind::special_char:
      if (n != 1) return false;
      command->cancel = Is_Cancel(words[1]);
      if (command->cancel) return true;
      // A quoted text stands for its single byte: "7" gives 55, while an unquoted 7 gives the code
      // 7.
      if (words[1].quoted) {
        if (words[1].text.size() != 1) return false;
        command->number = static_cast<unsigned char>(words[1].text[0]);
        return true;
      }
      return Read_Int(words[1], &command->number) && command->number >= 1 && command->number <= 255;
    case Script_Command_Kind::close:
      return n == 0;
  }
  return false;
}

// Reads the declarations "screen W H" and "user_string KEY TEXT"; false
// for any other command.
bool Read_Declaration(const std::vector<Word>& words, Interaction_Script* script, std::string* error) {
  // The result true means that the word was a declaration, even a faulty one. The caller
  // recognises the fault by the text in *error, so that must be empty on entry.
  if (words[0].text == "screen") {
    int width = 0, height = 0;
    if (words.size() != 3 || !Read_Int(words[1], &width) || !Read_Int(words[2], &height) || width < 320 ||
        height < 200 || width > 8192 || height > 8192)
      *error = "usage: screen W H (320 x 200 to 8192 x 8192 pixels)";
    script->screen_width = width;
    script->screen_height = height;
    return true;
  }
  // Entries are appended without a search for the key, so a repeated key stays in the list in file
  // order.
  if (words[0].text == "user_string") {
    if (words.size() != 3 || words[1].quoted || !words[2].quoted)
      *error = "usage: user_string KEY \"TEXT\"";
    else
      script->user_strings.emplace_back(words[1].text, words[2].text);
    return true;
  }
  return false;
}

}  // namespace

const char* Script_Command_Name(Script_Command_Kind kind) {
  for (const Command_Syntax& s : syntax_table)
    if (s.kind == kind) return s.name;
  return "?";
}

int Parse_Interaction_Script(std::string_view text, Interaction_Script* script, std::string* error) {
  *script = Interaction_Script{};
  int line_number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // The last line may lack its line end; start then moves past the end of the text and the loop
    // stops.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++line_number;
    // Files with CR LF line ends are accepted; without this the '\r' would stick to the last word,
    // and "close\r" would be an unknown command.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    std::vector<Word> words;
    std::string fault;
    if (Split_Words(line, &words, &fault) != 0) {
      *error = "line " + std::to_string(line_number) + ": " + fault;
      return 1;
    }
    // An unquoted word holds at least one character, so its first one can be read without a
    // further test.
    if (words.empty() || (!words[0].quoted && words[0].text[0] == '#')) continue;
    if (Read_Declaration(words, script, &fault)) {
      if (!fault.empty()) {
        *error = "line " + std::to_string(line_number) + ": " + fault;
        return 1;
      }
      continue;
    }
    const Command_Syntax* syntax = nullptr;
    for (const Command_Syntax& s : syntax_table)
      if (!words[0].quoted && words[0].text == s.name) syntax = &s;
    if (!syntax) {
      *error = "line " + std::to_string(line_number) + ": unknown command \xAE" + words[0].text + "\xAF";
      return 1;
    }
    // A fresh command for each line, so fields that the line does not set keep their defaults,
    // such as button 1.
    Script_Command command;
    command.kind = syntax->kind;
    command.line = line_number;
    if (!Read_Arguments(words, &command)) {
      *error = "line " + std::to_string(line_number) + ": usage: " + syntax->usage;
      return 1;
    }
    script->commands.push_back(std::move(command));
  }
  return 0;
}

// ---------------------------------------------------------------------------
// The script of this run

namespace {

struct Script_State {
  bool loaded = false;
  // Set before the process exits, so that Check_Script_At_Exit does not replace the chosen status
  // with its own.
  bool ending = false;                      // End_Scripted_Run is under way
  // Outlives a reset, because an atexit handler cannot be taken back and a second registration
  // would run the check twice.
  bool exit_check_registered = false;
  Interaction_Script script;
  // Index of the next command; it stops at the number of commands, which means that the script has
  // ended.
  std::size_t cursor = 0;
  std::vector<std::string> boxes;           // message boxes since the last expect_message
};

Script_State& State() {
  static Script_State state;
  return state;
}

std::string Line_Prefix(const Script_Command& command) {
  return "script line " + std::to_string(command.line) + ": ";
}

// One box must hold the whole text as a part of its own; pieces spread over two boxes do not
// count. Upper and lower case differ.
bool Boxes_Hold(const std::vector<std::string>& boxes, const std::string& text) {
  for (const std::string& box : boxes)
    if (box.find(text) != std::string::npos) return true;
  return false;
}

// At the end of the run: every expect_message the program never reached is
// checked against the boxes shown since the last check.
void Check_Script_At_Exit() {
  Script_State& s = State();
  if (s.ending || !s.loaded) return;
  // Counts the commands other than expect_message from the cursor on. They are only reported in
  // the trace and do not change the exit status.
  std::size_t unused = 0;
  for (std::size_t i = s.cursor; i < s.script.commands.size(); ++i) {
    const Script_Command& command = s.script.commands[i];
    if (command.kind != Script_Command_Kind::expect_message) {
      ++unused;
      continue;
    }
    if (!Boxes_Hold(s.boxes, command.text)) {
      const std::string message = Line_Prefix(command) + "no message box showed \xAE" + command.text + "\xAF";
      std::fprintf(stderr, "WKE: %s\n", message.c_str());
      Trace_Environment_Call("%s", message.c_str());
      std::fflush(nullptr);
      // This runs inside exit, which must not be called a second time. _Exit ends the process at
      // once without further handlers, so the streams are flushed by hand first.
      std::_Exit(WKE_EXIT_SCRIPT_MISMATCH);
    }
    // A check that is met uses up the boxes, as in Run_Script_Check, so one box cannot satisfy two
    // checks.
    s.boxes.clear();
  }
  if (unused > 0) Trace_Environment_Call("script: %zu commands not used at the end of the run", unused);
}

void Load_Script(Script_State& s) {
  if (s.loaded) return;
  // Set before the file is read, so a run without WKE_SCRIPT looks for it once and then keeps an
  // empty script.
  s.loaded = true;
  const char* path = std::getenv("WKE_SCRIPT");
  if (!path || !*path) return;
  // Binary mode hands the bytes over unchanged; the parser itself deals with '\r'.
  std::ifstream in(path, std::ios::binary);
  if (!in) End_Scripted_Run(WKE_EXIT_SCRIPT_ERROR, std::string("interaction script ") + path + " cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  if (Parse_Interaction_Script(text.str(), &s.script, &error) != 0)
    End_Scripted_Run(WKE_EXIT_SCRIPT_ERROR, std::string("interaction script ") + path + ", " + error);
  Trace_Environment_Call("script %s: %zu commands", Trace_Text(path), s.script.commands.size());
  if (!s.exit_check_registered) {
    s.exit_check_registered = true;
    // The state already exists at this point, and exit undoes things in reverse order, so the
    // handler runs before the state is destroyed.
    std::atexit(Check_Script_At_Exit);
  }
}

}  // namespace

const Interaction_Script& Current_Interaction_Script() {
  Script_State& s = State();
  Load_Script(s);
  return s.script;
}

// The pointer leads into the loaded list, which does not change as the cursor moves, so it stays
// valid until Reset_Interaction_Script.
const Script_Command* Peek_Script_Command() {
  Script_State& s = State();
  Load_Script(s);
  return s.cursor < s.script.commands.size() ? &s.script.commands[s.cursor] : nullptr;
}

// Does not load the script: before the first Peek_Script_Command or Current_Interaction_Script the
// list is empty and the call changes nothing.
void Advance_Script_Command() {
  Script_State& s = State();
  if (s.cursor < s.script.commands.size()) ++s.cursor;
}

void Note_Message_Box(const std::string& text) { State().boxes.push_back(text); }

// Does nothing for kinds other than the two checks. The caller has to advance the cursor
// afterwards, or the same check would run again.
void Run_Script_Check(const Script_Command& command) {
  Script_State& s = State();
  if (command.kind == Script_Command_Kind::expect_message) {
    if (!Boxes_Hold(s.boxes, command.text))
      End_Scripted_Run(WKE_EXIT_SCRIPT_MISMATCH,
                       Line_Prefix(command) + "no message box showed \xAE" + command.text + "\xAF");
    Trace_Environment_Call("%smessage \xAE%s\xAF seen", Line_Prefix(command).c_str(), command.text.c_str());
    s.boxes.clear();
  } else if (command.kind == Script_Command_Kind::snapshot) {
    if (Write_Screen_PNG(command.text.c_str()) != 0)
      End_Scripted_Run(WKE_EXIT_SCRIPT_ERROR, Line_Prefix(command) + "snapshot " + command.text + " cannot be written");
    Trace_Environment_Call("%ssnapshot %s", Line_Prefix(command).c_str(), Trace_Text(command.text.c_str()));
  }
}

// Loops over the commands that may stand before an answer until one settles the dialog. With
// snapshot, clipboard and answer yes at the cursor, the first two are run and passed, and the
// third is returned with the cursor behind it.
const Script_Command* Take_Dialog_Answer(Script_Command_Kind kind, const std::string& dialog) {
  for (const Script_Command* command; (command = Peek_Script_Command());) {
    switch (command->kind) {
      case Script_Command_Kind::snapshot:
      case Script_Command_Kind::expect_message:
        Run_Script_Check(*command);
        Advance_Script_Command();
        continue;
      case Script_Command_Kind::clipboard:
        Put_Text_On_Clipboard(command->text);
        Advance_Script_Command();
        continue;
      case Script_Command_Kind::answer:
      case Script_Command_Kind::choose_file:
      case Script_Command_Kind::menu:
      case Script_Command_Kind::special_char:
        // The cursor stays on the wrong answer, and the run ends here instead of feeding it to a
        // later dialog.
        if (command->kind != kind)
          End_Scripted_Run(WKE_EXIT_SCRIPT_MISMATCH, Line_Prefix(*command) + "the script gives \xAE" +
                                                         Script_Command_Name(command->kind) +
                                                         "\xAF, but the program shows " + dialog);
        // Moving on before the return is harmless to the pointer, since only the index changes; it
        // also keeps the next dialog from taking the same answer.
        Advance_Script_Command();
        return command;
      // Input commands and close stay at the cursor, so a click written after the dialog is still
      // delivered once the program waits for input.
      default:
        Trace_Environment_Call("%sthe script says nothing for %s: default answer", Line_Prefix(*command).c_str(),
                               dialog.c_str());
        return nullptr;
    }
  }
  return nullptr;
}


void Close_Frame_By_User(const Script_Command& command) {
  // Traced before the call, because an accepted close ends the run inside it.
  Trace_Environment_Call("%sthe user closes the frame", Line_Prefix(command).c_str());
  Close_Frame_Window();
}

void End_Scripted_Run(int status, const std::string& message) {
  // std::exit below runs Check_Script_At_Exit, which returns at once when it sees this flag;
  // otherwise a script error could end with the mismatch status.
  State().ending = true;
  std::fprintf(stderr, "WKE: %s\n", message.c_str());
  Trace_Environment_Call("end of run (%d): %s", status, message.c_str());
  std::fflush(nullptr);
  std::exit(status);
}

void Reset_Interaction_Script() {
  Script_State& s = State();
  // Saved across the assignment, which puts every field back to its default, loaded included, so
  // the next look at the script reads the file again.
  const bool registered = s.exit_check_registered;
  s = Script_State{};
  s.exit_check_registered = registered;
}
