// Interaction script of a headless run.
//
// The environment variable WKE_SCRIPT names a text file (code page 850, one
// command per line; blank lines and lines starting with '#' are skipped)
// that plays the user: it moves the mouse, presses buttons and keys, answers
// message boxes and dialogs, and takes snapshots of the screen.  The format
// is described in docs/interaction-script.md; in short:
//
//     screen W H               user_string KEY "TEXT"     (declarations)
//     move X Y                 down [left|right]          up [left|right]
//     click X Y [left|right]   wheel N                    key NAME|CODE ...
//     type "TEXT"              modifiers none|shift|ctrl|alt|N
//     wait MS                  clipboard "TEXT"
//     answer ok|yes|no|cancel  choose_file "PATH"|cancel  menu N|cancel
//     special_char CODE|"C"|cancel
//     snapshot FILE            expect_message "TEXT"
//     close                    (the user closes the frame)
//
// Quoted texts take the escapes \" \\ \n \t and \xNN (one byte).
//
// The commands run in order from one cursor.  Input commands become events
// of the input model (wke_input.h) when the program waits for input or
// sleeps; the answering commands are taken by the dialog they answer;
// snapshot and expect_message run when the program next waits with nothing
// left to deliver or shows a dialog; clipboard runs as soon as the cursor
// reaches it.  A run that cannot go on as the script says
// ends with one of the exit statuses below and a message on standard error
// and in the trace.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Exit status of a run whose script has ended while the program still waits
// for input (after the stand-in gave it "mouse leaves, buttons up" once).
inline constexpr int WKE_EXIT_SCRIPT_ENDED = 3;
// Exit status of a run that went another way than its script: an
// expect_message that no message box met, or an answer for a dialog that
// the program did not show.
inline constexpr int WKE_EXIT_SCRIPT_MISMATCH = 4;
// Exit status of a run whose script cannot be read or has a wrong line.
inline constexpr int WKE_EXIT_SCRIPT_ERROR = 5;

enum class Script_Command_Kind {
  move, down, up, click, wheel, key, type, modifiers, wait, clipboard,  // input
  answer, choose_file, menu, special_char,                              // dialog answers
  snapshot, expect_message,                                             // checks
  close                                                                 // the user closes the frame
};

enum class Script_Answer { none, ok, yes, no, cancel };

// One command of the script.
struct Script_Command {
  Script_Command_Kind kind = Script_Command_Kind::wait;
  int line = 0;           // line of the script file, from 1
  int x = 0, y = 0;       // move, click: mouse position in screen pixels
  int button = 1;         // down, up, click: 1 left, 2 right
  int number = 0;         // wheel: notches, negative towards the user;
                          // wait: milliseconds; modifiers: getkeymask bits;
                          // menu: item from 1; special_char: the byte
  std::vector<int> keys;  // key, type: the key codes in order
  std::string text;       // clipboard, expect_message: the text (cp850);
                          // choose_file, snapshot: the path
  Script_Answer answer = Script_Answer::none;  // answer
  bool cancel = false;    // choose_file, menu, special_char: cancelled
};

// A parsed script.
struct Interaction_Script {
  std::vector<Script_Command> commands;  // in file order, without declarations
  int screen_width = 0;                  // "screen W H"; 0 when not given
  int screen_height = 0;
  std::vector<std::pair<std::string, std::string>> user_strings;  // key, value
};

// Parses a script text.  0 on success; 1 with *error naming the line and
// the fault ("line 3: unknown command «clik»").
int Parse_Interaction_Script(std::string_view text, Interaction_Script* script, std::string* error);

// Name of a command kind as written in the script.
const char* Script_Command_Name(Script_Command_Kind kind);

// ---------------------------------------------------------------------------
// The script of this run

// The script of this run, read from WKE_SCRIPT on the first call (empty
// without WKE_SCRIPT).  A file that cannot be read or parsed ends the run
// with WKE_EXIT_SCRIPT_ERROR.
const Interaction_Script& Current_Interaction_Script();

// The command at the cursor, or none at the end of the script.
const Script_Command* Peek_Script_Command();
// Moves the cursor to the next command.
void Advance_Script_Command();

// Runs a snapshot or expect_message command (the cursor is not moved).  A
// failed expectation ends the run with WKE_EXIT_SCRIPT_MISMATCH.
void Run_Script_Check(const Script_Command& command);

// The command that answers a dialog of the given kind (answer, choose_file,
// menu, special_char), taken from the cursor, or none when the script says
// nothing for it at this point (the dialog then takes its default).  Checks
// and clipboard commands at the cursor are run first.  An answer of another kind at the cursor
// means the program went another way than the script: the run ends with
// WKE_EXIT_SCRIPT_MISMATCH, naming the dialog.
const Script_Command* Take_Dialog_Answer(Script_Command_Kind kind, const std::string& dialog);

// The user closes the frame (the script's close, taken where the program
// waits for input): the close callback the program registered
// (WKESetCloseFct) runs; when it accepts (0x8000) the run ends with status 0
// and a trace line, as the environment ends the program; when it refuses
// (0) the program goes on.  Without a callback the environment ends the
// program the same way.
void Close_Frame_By_User(const Script_Command& command);

// Records the text of a message box (title and lines joined by line ends)
// for the next expect_message.
void Note_Message_Box(const std::string& text);

// Ends the run: the message goes to standard error and the trace, open
// streams are flushed, and the process exits with the status.
[[noreturn]] void End_Scripted_Run(int status, const std::string& message);

// Forgets the script, its cursor and the recorded boxes; the next call reads
// WKE_SCRIPT again.  For tests that run several scripts in one process.
void Reset_Interaction_Script();
