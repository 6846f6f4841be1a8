#include "platform/wke_input.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/wke_dialogs.h"
#include "platform/wke_environment.h"
#include "platform/wke_script.h"
#include "platform/wke_trace.h"

int M_XPOS = 0;
int M_YPOS = 0;
int M_LEFT = 0;
int M_RIGHT = 0;
int M_SCROLL = 0;

namespace {

// Each scripted event happens this long after the event before it, and at
// least this long after its command was taken from the script.
constexpr long long SCRIPT_EVENT_STEP_MS = 10;

struct Mouse_State {
  int x = 0, y = 0;
  int left = 0, right = 0;
  int scroll = 0;  // notches of the last event when it was a wheel event
};

using Event_Kind = User_Event_Kind;
// An event of the script or the window, waiting for its time.
using Pending_Event = User_Event;

// A message that happened and waits to be taken.
struct Queued_Message {
  long long time = 0;
  int bits = 0;
  int key = 0;
  unsigned press = 0;       // left-press serial at the message
  Mouse_State mouse;        // mouse after the event
};

struct Rectangle {
  int x1 = INT_MIN / 2, y1 = INT_MIN / 2, x2 = INT_MAX / 2, y2 = INT_MAX / 2;
};

struct Input_State {
  long long clock = 0;             // virtual time, ms
  long long last_event_time = 0;   // time of the last event taken from the script
  long long idle = 0;              // "wait" time not yet given to an event
  std::deque<Pending_Event> pending;
  std::deque<Queued_Message> messages;
  std::deque<int> keys;            // keyboard buffer: keys of the messages taken
  Mouse_State physical;            // mouse as it is
  Mouse_State shown;               // what the stand-in last wrote into M_*
  int modifiers = 0;
  int timer_on = 0;
  bool end_of_script_given = false;  // "mouse leaves, buttons up" was synthesised
  unsigned presses = 0;            // left presses that happened
  unsigned taken_press = 0;        // press serial of the last message taken
  Mouse_State press_mouse;         // mouse at the last left-press message taken
  Rectangle restriction;
  std::vector<Rectangle> restrictions;  // Pop/Push_Mouse_Move_Restriction
  std::vector<std::pair<int, int>> saved_positions;
  Live_Input_Source* live = nullptr;  // the window, while one is open
  long long live_offset = 0;       // clock minus the live source's clock
  bool close_requested = false;    // the window's close button, for the next wait
  bool closing = false;            // the close callback runs
};

// The state outlives every static destructor: a run may end (std::exit)
// from inside a wait.
Input_State& State() {
  static Input_State* state = new Input_State;
  return *state;
}

// One lock for the input state: the busy animation may let time pass from a
// second thread.
std::recursive_mutex& Input_Lock() {
  static std::recursive_mutex* lock = new std::recursive_mutex;
  return *lock;
}

using Guard = std::lock_guard<std::recursive_mutex>;

void Show_Mouse(Input_State& s, const Mouse_State& mouse) {
  M_XPOS = mouse.x;
  M_YPOS = mouse.y;
  M_LEFT = mouse.left;
  M_RIGHT = mouse.right;
  M_SCROLL = mouse.scroll;
  s.shown = mouse;
}

bool Program_Changed_Mouse(const Input_State& s) {
  return M_XPOS != s.shown.x || M_YPOS != s.shown.y || M_LEFT != s.shown.left || M_RIGHT != s.shown.right;
}

void Keep_Inside(const Rectangle& r, int* x, int* y) {
  *x = std::clamp(*x, r.x1, r.x2);
  *y = std::clamp(*y, r.y1, r.y2);
}

// ---------------------------------------------------------------------------
// Script events

void Schedule(Input_State& s, Pending_Event event) {
  const long long base = std::max(s.clock, s.last_event_time);
  event.time = base + s.idle + SCRIPT_EVENT_STEP_MS;
  s.idle = 0;
  s.last_event_time = event.time;
  s.pending.push_back(event);
}

void Schedule_Button(Input_State& s, Event_Kind kind, int button) {
  Pending_Event e;
  e.kind = kind;
  e.button = button;
  Schedule(s, e);
}

void Schedule_Move(Input_State& s, int x, int y) {
  Pending_Event e;
  e.kind = Event_Kind::move;
  e.x = x;
  e.y = y;
  Schedule(s, e);
}

// Turns one input command into events (or runs it, for the clipboard and
// the idle time of "wait").
void Schedule_Command(Input_State& s, const Script_Command& command) {
  switch (command.kind) {
    case Script_Command_Kind::move:
      Schedule_Move(s, command.x, command.y);
      break;
    case Script_Command_Kind::click:
      Schedule_Move(s, command.x, command.y);
      Schedule_Button(s, Event_Kind::press, command.button);
      Schedule_Button(s, Event_Kind::release, command.button);
      break;
    case Script_Command_Kind::down:
      Schedule_Button(s, Event_Kind::press, command.button);
      break;
    case Script_Command_Kind::up:
      Schedule_Button(s, Event_Kind::release, command.button);
      break;
    case Script_Command_Kind::wheel:
      for (int i = 0; i < std::abs(command.number); ++i) {
        Pending_Event e;
        e.kind = Event_Kind::wheel;
        e.value = command.number > 0 ? 1 : -1;
        Schedule(s, e);
      }
      break;
    case Script_Command_Kind::key:
    case Script_Command_Kind::type:
      for (const int code : command.keys) {
        Pending_Event e;
        e.kind = Event_Kind::key;
        e.value = code;
        Schedule(s, e);
      }
      break;
    case Script_Command_Kind::modifiers: {
      Pending_Event e;
      e.kind = Event_Kind::modifiers;
      e.value = command.number;
      Schedule(s, e);
      break;
    }
    case Script_Command_Kind::wait:
      s.idle += command.number;
      break;
    case Script_Command_Kind::clipboard:
      Put_Text_On_Clipboard(command.text);
      break;
    default:
      break;
  }
}

bool Is_Input_Command(Script_Command_Kind kind) {
  return kind <= Script_Command_Kind::clipboard;
}

// When the script has ended: the mouse leaves the window and held buttons
// are released, once.
void Schedule_End_Of_Script(Input_State& s) {
  s.end_of_script_given = true;
  Trace_Environment_Call("script ended: mouse leaves the window, buttons up");
  Pending_Event leave;
  leave.kind = Event_Kind::leave;
  Schedule(s, leave);
  if (s.physical.left) Schedule_Button(s, Event_Kind::release, 1);
  if (s.physical.right) Schedule_Button(s, Event_Kind::release, 2);
}

enum class Take_Mode { wait, sleep };

// Takes commands from the script until an event is pending.  In a sleep,
// checks and dialog answers stop the taking (they belong to a later wait),
// and the end of the script just leaves nothing pending.  In a wait, checks
// run, a dialog answer means the program went another way than the script,
// and the end of the script is handled as described in the header.
void Take_Script_Events(Input_State& s, Take_Mode mode, const char* waiter) {
  while (s.pending.empty()) {
    const Script_Command* command = Peek_Script_Command();
    if (!command) {
      if (mode == Take_Mode::sleep) return;
      if (!s.end_of_script_given) {
        Schedule_End_Of_Script(s);
        return;
      }
      End_Scripted_Run(WKE_EXIT_SCRIPT_ENDED,
                       std::string("the interaction script has ended while the program waits for input (") +
                           waiter + ")");
    }
    if (Is_Input_Command(command->kind)) {
      Schedule_Command(s, *command);
      Advance_Script_Command();
      continue;
    }
    if (mode == Take_Mode::sleep) return;
    if (command->kind == Script_Command_Kind::close) {
      const Script_Command close = *command;
      Advance_Script_Command();
      Close_Frame_By_User(close);
      continue;
    }
    if (command->kind == Script_Command_Kind::snapshot || command->kind == Script_Command_Kind::expect_message) {
      Run_Script_Check(*command);
      Advance_Script_Command();
      continue;
    }
    End_Scripted_Run(WKE_EXIT_SCRIPT_MISMATCH, "script line " + std::to_string(command->line) + ": \xAE" +
                                                   Script_Command_Name(command->kind) +
                                                   "\xAF answers a dialog, but the program waits for input (" +
                                                   waiter + ")");
  }
}

// Lets the first pending event happen: the physical state changes and its
// message is queued.
void Happen(Input_State& s, bool show) {
  const Pending_Event e = s.pending.front();
  s.pending.pop_front();
  s.clock = std::max(s.clock, e.time);
  Queued_Message m;
  m.time = s.clock;
  s.physical.scroll = 0;
  switch (e.kind) {
    case Event_Kind::move:
      s.physical.x = e.x;
      s.physical.y = e.y;
      Keep_Inside(s.restriction, &s.physical.x, &s.physical.y);
      m.bits = WKE_MSG_MOVE;
      break;
    case Event_Kind::leave:
      s.physical.x = -1;
      s.physical.y = -1;
      m.bits = WKE_MSG_MOVE | WKE_MSG_LEAVE;
      break;
    case Event_Kind::press:
      if (e.button == 1) {
        s.physical.left = 1;
        ++s.presses;
        m.bits = WKE_MSG_LEFT_DOWN;
      } else {
        s.physical.right = 1;
        m.bits = WKE_MSG_RIGHT_DOWN;
      }
      break;
    case Event_Kind::release:
      if (e.button == 1) {
        s.physical.left = 0;
        m.bits = WKE_MSG_LEFT_UP;
      } else {
        s.physical.right = 0;
        m.bits = WKE_MSG_RIGHT_UP;
      }
      break;
    case Event_Kind::wheel:
      s.physical.scroll = e.value;
      m.bits = WKE_MSG_WHEEL;
      break;
    case Event_Kind::key:
      m.bits = WKE_MSG_KEY;
      m.key = e.value;
      break;
    case Event_Kind::modifiers:
      s.modifiers = e.value;
      m.bits = WKE_MSG_MODIFIERS;
      break;
    case Event_Kind::close:
      // No message: the close callback runs when the program next waits.
      if (!s.closing) s.close_requested = true;
      return;
  }
  m.press = s.presses;
  m.mouse = s.physical;
  s.messages.push_back(m);
  if (show) Show_Mouse(s, s.physical);
}

// ---------------------------------------------------------------------------
// Live input

long long Live_Now(const Input_State& s) { return s.live->Now() + s.live_offset; }

// Waits at most timeout_ms (-1: until something happens) for the person's
// events and lets them happen in order.  The window shows the screen first.
void Take_Live_Events(Input_State& s, long long timeout_ms, bool show) {
  std::vector<User_Event> events;
  s.live->Wait_For_Events(static_cast<int>(std::min<long long>(timeout_ms, INT_MAX)), &events);
  for (User_Event& e : events) {
    e.time += s.live_offset;
    s.pending.push_back(e);
  }
  while (!s.pending.empty()) Happen(s, show);
  s.clock = std::max(s.clock, Live_Now(s));
}

// The window's close button was pressed: the close callback decides, once
// at a time (a second press while it asks is dropped).
void Run_Close_Request(Input_State& s) {
  s.close_requested = false;
  s.closing = true;
  Trace_Environment_Call("the user closes the frame at the window");
  Close_Frame_Window();
  s.closing = false;
}

// A timer message due at tick_at (the clock stands there or later).
Queued_Message Timer_Message(Input_State& s, long long tick_at) {
  Queued_Message tick;
  tick.time = std::max(s.clock, tick_at);
  tick.bits = WKE_MSG_TIMER;
  tick.press = s.presses;
  tick.mouse = s.physical;
  tick.mouse.scroll = 0;
  Show_Mouse(s, tick.mouse);
  return tick;
}

// Waits for the next message with a bit of mask (see GetWKEMessage).
Queued_Message Wait_For_Message(Input_State& s, int mask, int timer_period, const char* waiter) {
  const long long tick_at = timer_period > 0 && (mask & WKE_MSG_TIMER) ? s.clock + timer_period : -1;
  for (;;) {
    while (!s.messages.empty()) {
      const Queued_Message m = s.messages.front();
      s.messages.pop_front();
      if (m.bits & WKE_MSG_KEY) s.keys.push_back(m.key);
      Show_Mouse(s, m.mouse);
      if (m.bits & WKE_MSG_LEFT_DOWN) {
        s.taken_press = m.press;
        s.press_mouse = m.mouse;
      }
      if (m.bits & mask) return m;
    }
    if (s.live) {
      if (s.close_requested) {
        Run_Close_Request(s);
        continue;
      }
      s.clock = std::max(s.clock, Live_Now(s));
      if (tick_at < 0 || s.clock < tick_at) {
        Take_Live_Events(s, tick_at < 0 ? -1 : tick_at - s.clock, false);
        continue;
      }
      return Timer_Message(s, tick_at);
    }
    if (s.pending.empty()) Take_Script_Events(s, Take_Mode::wait, waiter);
    if (tick_at >= 0 && s.pending.front().time > tick_at) {
      s.clock = tick_at;
      return Timer_Message(s, tick_at);
    }
    Happen(s, false);
  }
}

}  // namespace

void InitWKEMessage(WKE_Message* message) {
  if (message) *message = WKE_Message{};
}

namespace {

int Wait_And_Fill(int mask, WKE_Message* message, const char* waiter, Queued_Message* taken) {
  Input_State& s = State();
  int period = message && message->timer > 0 ? message->timer : 0;
  if (period == 0 && s.timer_on) period = WKE_TIMER_PERIOD_MS;
  const Queued_Message m = Wait_For_Message(s, mask, period, waiter);
  const int bits = m.bits & mask;
  if (message) {
    message->type = bits;
    message->key = m.key;
    message->x = m.mouse.x;
    message->y = m.mouse.y;
    message->buttons = (m.mouse.left ? 1 : 0) | (m.mouse.right ? 2 : 0);
    message->wheel = m.mouse.scroll;
    message->time = m.time;
  }
  *taken = m;
  return bits;
}

}  // namespace

int GetWKEMessage(int mask, WKE_Message* message) {
  const Guard guard(Input_Lock());
  Queued_Message m;
  const int bits = Wait_And_Fill(mask, message, "GetWKEMessage", &m);
  Trace_Environment_Call("GetWKEMessage 0x%x -> 0x%x %d %d", static_cast<unsigned>(mask),
                         static_cast<unsigned>(bits), m.mouse.x, m.mouse.y);
  return bits;
}

int Wait_For_Input(int mask, WKE_Message* message, const char* waiter) {
  const Guard guard(Input_Lock());
  Queued_Message m;
  return Wait_And_Fill(mask, message, waiter, &m);
}

void Get_Mouse_Event() {
  const Guard guard(Input_Lock());
  Input_State& s = State();
  const bool mouse_message_queued = std::any_of(s.messages.begin(), s.messages.end(),
                                                [](const Queued_Message& m) { return m.bits & WKE_MSG_MOUSE; });
  if (Program_Changed_Mouse(s) && !mouse_message_queued) {
    Mouse_State now = s.physical;
    now.scroll = 0;
    Show_Mouse(s, now);
  } else {
    Wait_For_Message(s, WKE_MSG_MOUSE, 0, "Get_Mouse_Event");
  }
  Trace_Environment_Call("Get_Mouse_Event -> %d %d %d %d", M_XPOS, M_YPOS, M_LEFT, M_RIGHT);
}

int WKESetTimer(int on) {
  const Guard guard(Input_Lock());
  Input_State& s = State();
  const int previous = s.timer_on;
  s.timer_on = on ? 1 : 0;
  Trace_Environment_Call("WKESetTimer %d -> %d", on, previous);
  return previous;
}

int Peek_Key() {
  const Guard guard(Input_Lock());
  const Input_State& s = State();
  return s.keys.empty() ? -1 : s.keys.front();
}

int Take_Key() {
  const Guard guard(Input_Lock());
  Input_State& s = State();
  while (s.keys.empty()) Wait_For_Message(s, WKE_MSG_KEY, 0, "getkey");
  const int key = s.keys.front();
  s.keys.pop_front();
  return key;
}

int hitkey() {
  const int key = Peek_Key();
  Trace_Environment_Call("hitkey -> %d", key);
  return key;
}

int getkey() {
  const int key = Take_Key();
  Trace_Environment_Call("getkey -> %d", key);
  return key;
}

int getkeymask() {
  const Guard guard(Input_Lock());
  const int mask = State().modifiers;
  Trace_Environment_Call("getkeymask -> %d", mask);
  return mask;
}

namespace {

void Put_Mouse(Input_State& s, int x, int y) {
  Keep_Inside(s.restriction, &x, &y);
  s.physical.x = x;
  s.physical.y = y;
  M_XPOS = x;
  M_YPOS = y;
  s.shown.x = x;
  s.shown.y = y;
}

}  // namespace

namespace {

Rectangle Ordered(int x1, int y1, int x2, int y2) {
  return Rectangle{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

}  // namespace

void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
  const Guard guard(Input_Lock());
  Input_State& s = State();
  s.restriction = Ordered(x1, y1, x2, y2);
  s.restrictions.clear();
  Put_Mouse(s, s.physical.x, s.physical.y);
  Trace_Drawing_Call("Init_Mouse_Move_Restriction %d %d %d %d", x1, y1, x2, y2);
}

void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
  const Guard guard(Input_Lock());
  Input_State& s = State();
  s.restrictions.push_back(s.restriction);
  s.restriction = Ordered(x1, y1, x2, y2);
  Put_Mouse(s, s.physical.x, s.physical.y);
  Trace_Drawing_Call("Pop_Mouse_Move_Restriction %d %d %d %d", x1, y1, x2, y2);
}

void Push_Mouse_Move_Restriction() {
  const Guard guard(Input_Lock());
  Input_State& s = State();
  if (!s.restrictions.empty()) {
    s.restriction = s.restrictions.back();
    s.restrictions.pop_back();
  }
  Trace_Drawing_Call("Push_Mouse_Move_Restriction");
}

void Mouse_Move_Restriction(int* x1, int* y1, int* x2, int* y2) {
  const Guard guard(Input_Lock());
  const Rectangle& r = State().restriction;
  if (x1) *x1 = r.x1;
  if (y1) *y1 = r.y1;
  if (x2) *x2 = r.x2;
  if (y2) *y2 = r.y2;
}

void Init_Mouse_Position(int x, int y) {
  const Guard guard(Input_Lock());
  Put_Mouse(State(), x, y);
  Trace_Drawing_Call("Init_Mouse_Position %d %d", x, y);
}

void msStCu(int x, int y) {
  const Guard guard(Input_Lock());
  Put_Mouse(State(), x, y);
  Trace_Drawing_Call("msStCu %d %d", x, y);
}

void Save_Mouse_Position() {
  const Guard guard(Input_Lock());
  Input_State& s = State();
  s.saved_positions.emplace_back(s.physical.x, s.physical.y);
  Trace_Drawing_Call("Save_Mouse_Position");
}

void Restore_Mouse_Position() {
  const Guard guard(Input_Lock());
  Input_State& s = State();
  if (!s.saved_positions.empty()) {
    const auto [x, y] = s.saved_positions.back();
    s.saved_positions.pop_back();
    Put_Mouse(s, x, y);
  }
  Trace_Drawing_Call("Restore_Mouse_Position");
}

long long Virtual_Time() {
  const Guard guard(Input_Lock());
  Input_State& s = State();
  if (s.live) s.clock = std::max(s.clock, Live_Now(s));
  return s.clock;
}

void Let_Time_Pass(int ms) {
  const Guard guard(Input_Lock());
  Input_State& s = State();
  if (s.live) {
    // A real sleep: the person's events meanwhile change the mouse
    // variables at once and queue their messages.
    s.clock = std::max(s.clock, Live_Now(s));
    const long long target = s.clock + std::max(ms, 0);
    do Take_Live_Events(s, target - s.clock, true);
    while (s.live && s.clock < target);
    return;
  }
  const long long target = s.clock + std::max(ms, 0);
  for (;;) {
    if (s.pending.empty()) Take_Script_Events(s, Take_Mode::sleep, "WKESleep");
    if (s.pending.empty() || s.pending.front().time > target) break;
    Happen(s, true);
  }
  s.clock = std::max(s.clock, target);
}

unsigned Current_Left_Press() {
  const Guard guard(Input_Lock());
  return State().taken_press;
}

void Show_Left_Press() {
  const Guard guard(Input_Lock());
  Input_State& s = State();
  Show_Mouse(s, s.press_mouse);
}

void Reset_Input_State() {
  const Guard guard(Input_Lock());
  Live_Input_Source* const live = State().live;
  State() = Input_State{};
  Show_Mouse(State(), Mouse_State{});
  if (live) Set_Live_Input_Source(live);
}

void Set_Live_Input_Source(Live_Input_Source* source) {
  const Guard guard(Input_Lock());
  Input_State& s = State();
  if (s.live) s.clock = std::max(s.clock, Live_Now(s));
  s.live = source;
  s.close_requested = false;
  if (source) s.live_offset = s.clock - source->Now();
  Trace_Environment_Call("input from %s", source ? "the window" : "the script");
}

int Live_Input_Active() {
  const Guard guard(Input_Lock());
  return State().live ? 1 : 0;
}
