// Mouse and keyboard input of the environment, on a virtual clock.
//
// The user's actions (from the interaction script, wke_script.h) are events
// that happen at a virtual time: a mouse move, a button pressed or released,
// a wheel notch, a key, a change of the modifier keys.  When an event happens
// the physical state of mouse and keyboard changes and a message is queued.
// The program's waits take the messages in order; a key goes into the
// keyboard buffer (hitkey, getkey) when its message is taken, whatever the
// wait was waiting for, so keys always follow the clicks before them.
//
// The program sees the mouse in the exported variables M_XPOS, M_YPOS,
// M_LEFT, M_RIGHT and M_SCROLL.  They are set from each message the program
// takes (the state at that message), and from the physical state when events
// happen while the program sleeps (so that a loop that sleeps while a button
// is held sees it released).  The program may write them (the table editor
// pretends a click that way); the next message overwrites them again.
//
// The stand-in takes input commands from the script when the program waits
// with nothing pending, or sleeps.  Each scripted event happens 10 ms after
// the event before it, but not before the moment its command was taken plus
// 10 ms; the script's "wait MS" adds a pause of MS before the next event.
// Events that fall into a WKESleep happen during it, as a real user's would,
// and their messages wait for the program's next wait.
//
// Time passes only in the environment's waits and in WKESleep; without a
// window nothing here ever sleeps for real.  When the program waits and the script has nothing
// more to give, the stand-in first lets the mouse leave the window and
// releases held buttons, so that hover and tracking loops end; when the
// program then waits again, the run ends with WKE_EXIT_SCRIPT_ENDED.  So no
// run without a window ever blocks, with or without a script, in graphics or
// batch mode.
//
// A person at a window is the other source of events (see "Live input"
// below): while a window is open (display_window.h) the events come from it
// in real time and the clock is the real one; waits block until the person
// does something (or the next timer message is due) and WKESleep sleeps for
// real.  The queue, the keyboard buffer, the mouse variables and the move
// restriction keep their meaning: the window feeds the same queue.
#pragma once

#include <vector>

// ---------------------------------------------------------------------------
// Messages

// Message bits: each message has one or more of them; a wait names the bits
// that wake it (its mask).  Messages without a bit of the mask are taken and
// dropped (their state still reaches the mouse variables; keys stay in the
// keyboard buffer).
inline constexpr int WKE_MSG_LEFT_UP = 0x00000001;
inline constexpr int WKE_MSG_LEFT_DOWN = 0x00000002;
inline constexpr int WKE_MSG_RIGHT_UP = 0x00000004;
inline constexpr int WKE_MSG_RIGHT_DOWN = 0x00000008;
inline constexpr int WKE_MSG_MOVE = 0x00000020;
inline constexpr int WKE_MSG_WHEEL = 0x00004000;
inline constexpr int WKE_MSG_KEY = 0x00010000;
inline constexpr int WKE_MSG_MODIFIERS = 0x00020000;
inline constexpr int WKE_MSG_LEAVE = 0x00080000;  // the mouse left the window (with WKE_MSG_MOVE)
inline constexpr int WKE_MSG_TIMER = 0x40000000;

// All mouse messages.
inline constexpr int WKE_MSG_MOUSE = WKE_MSG_LEFT_UP | WKE_MSG_LEFT_DOWN | WKE_MSG_RIGHT_UP | WKE_MSG_RIGHT_DOWN |
                                     WKE_MSG_MOVE | WKE_MSG_WHEEL | WKE_MSG_LEAVE;

// Period of the timer messages switched on by WKESetTimer, in ms.
inline constexpr int WKE_TIMER_PERIOD_MS = 100;

// Message record of GetWKEMessage.
struct WKE_Message {
  int type;     // bits of the message taken last (within the wait's mask)
  int key;      // key code of a key message, else 0
  int x, y;     // mouse position at the message (screen pixels; -1, -1 outside the window)
  int buttons;  // buttons held at the message: 1 left, 2 right
  int wheel;    // notches of a wheel message: positive away from, negative towards the user
  int timer;    // set by the program: period of timer messages in ms for the
                // waits with this record; 0: the period of WKESetTimer
  long long time;  // virtual time of the message in ms
};

// Prepares a message record (all fields 0).
void InitWKEMessage(WKE_Message* message);

// Waits for the next message with a bit of mask and returns its bits within
// the mask.  The record (may be none) receives the message.  Timer messages
// come every record->timer ms while nothing else happens, when the mask has
// WKE_MSG_TIMER and either record->timer is positive or WKESetTimer switched
// them on.
int GetWKEMessage(int mask, WKE_Message* message);

// Brings the mouse variables up to date: takes the next mouse message,
// waiting for one.  When the program changed a mouse variable since the last
// message and no mouse message is queued, the variables are set to the
// mouse as it is and the call returns at once.
void Get_Mouse_Event();

// Switches timer messages on (1) or off (0); returns the previous state.
int WKESetTimer(int on);

// ---------------------------------------------------------------------------
// Keyboard

// Code of the key waiting in the keyboard buffer, which stays there; -1 when
// none waits.  Never waits itself.
int hitkey();
// Takes the next key from the keyboard buffer, waiting for one.
int getkey();
// Modifier keys held down (WKE_MODIFIER_* bits of wke_keys.h).
int getkeymask();

// ---------------------------------------------------------------------------
// Mouse

// The mouse as the program sees it.
extern int M_XPOS;    // screen pixels, -1 outside the window
extern int M_YPOS;
extern int M_LEFT;    // 1 while the left button is held
extern int M_RIGHT;   // 1 while the right button is held
extern int M_SCROLL;  // notches of the last message when it was a wheel message, else 0

// Keeps the mouse inside the rectangle (both corners included, in either
// order); the mouse is moved inside it at once.  No restriction at start.
void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
// The same until Push_Mouse_Move_Restriction gives the previous restriction
// back (a stack).
void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Push_Mouse_Move_Restriction();
// Stand-in query: the restriction in force.
void Mouse_Move_Restriction(int* x1, int* y1, int* x2, int* y2);

// Puts the mouse at a position (kept within the move restriction); no
// message is queued.
void Init_Mouse_Position(int x, int y);
void msStCu(int x, int y);
// Remembers the mouse position; Restore_Mouse_Position puts the mouse back
// there (a stack).
void Save_Mouse_Position();
void Restore_Mouse_Position();

// ---------------------------------------------------------------------------
// Virtual clock

// Current virtual time in ms since the start of the run (with a window:
// the real time since, going on from the virtual time it opened at).
long long Virtual_Time();

// Lets ms of virtual time pass (with a window: sleeps for real): events
// that happen meanwhile change the mouse variables and the keyboard buffer
// and queue their messages.  Used by WKESleep.
void Let_Time_Pass(int ms);

// ---------------------------------------------------------------------------
// For the environment's own loops (property sheets, in-place editors)

// As GetWKEMessage, for a loop of the environment itself: no trace line;
// waiter names the loop when the end of the script ends the run.
int Wait_For_Input(int mask, WKE_Message* message, const char* waiter);
// hitkey and getkey without trace lines.
int Peek_Key();
int Take_Key();

// Serial number of the last left-button press taken as a message (0 before
// the first); the property sheets use it to handle each press once.
unsigned Current_Left_Press();
// Puts the mouse as it was at that press (button down) into the mouse
// variables.
void Show_Left_Press();

// Forgets all input state (queue, buffer, clock, mouse); for tests.  A
// live source stays in force.
void Reset_Input_State();

// ---------------------------------------------------------------------------
// Live input

// What the user did: the script's input commands and a window's events
// become these.
enum class User_Event_Kind {
  move,       // the mouse moved to (x, y)
  leave,      // the mouse left the window
  press,      // a button went down
  release,    // a button went up
  wheel,      // one notch of the wheel
  key,        // a key
  modifiers,  // the modifier keys held changed
  close,      // the window's close button (live input only)
};

struct User_Event {
  User_Event_Kind kind = User_Event_Kind::move;
  long long time = 0;  // ms: the virtual clock, or the live source's clock
  int x = 0, y = 0;    // move: position in screen pixels
  int button = 1;      // press, release: 1 left, 2 right
  int value = 0;       // wheel: +1 away from, -1 towards the user; key: the
                       // code (wke_keys.h); modifiers: the getkeymask bits
};

// A source of a person's events in real time (a window).
class Live_Input_Source {
 public:
  virtual ~Live_Input_Source() = default;
  // Milliseconds on the source's clock, which never goes back.  Any thread.
  virtual long long Now() = 0;
  // Shows the screen, then waits at most timeout_ms (0: only looks; -1:
  // until something happens) for the person's events and appends those that
  // came, with their times, to events.  It may return early with none.
  virtual void Wait_For_Events(int timeout_ms, std::vector<User_Event>* events) = 0;
};

// Takes the user's events from the source from now on (none: from the
// script again).  The clock goes on from where it stands, in the source's
// real milliseconds.  Events of the script not yet taken stay pending.
void Set_Live_Input_Source(Live_Input_Source* source);
// 1 while a live source is in force.
int Live_Input_Active();
