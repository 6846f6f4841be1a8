#include "platform/display_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "platform/cp850_text.h"
#include "platform/px_internal.h"
#include "platform/px_screen.h"
#include "platform/wke_input.h"
#include "platform/wke_keys.h"
#include "platform/wke_script.h"
#include "platform/wke_trace.h"

namespace {

// ---------------------------------------------------------------------------
// Keys

// Keys without a character: 256 plus the keyboard's scan code, as wke_keys.h
// says; with Ctrl some give a code of their own (Ctrl+End, Ctrl+Home, ...).
struct Named_Keysym {
  unsigned long keysym;
  int code;
  int ctrl_code;
};

constexpr int SCAN_CODE_BASE = 256;

constexpr Named_Keysym named_keysyms[] = {
    {XK_Return, WKE_KEY_ENTER, WKE_KEY_ENTER},
    {XK_KP_Enter, WKE_KEY_ENTER, WKE_KEY_ENTER},
    {XK_Escape, WKE_KEY_ESCAPE, WKE_KEY_ESCAPE},
    {XK_Tab, WKE_KEY_TAB, WKE_KEY_TAB},
    {XK_ISO_Left_Tab, WKE_KEY_TAB, WKE_KEY_TAB},
    {XK_BackSpace, WKE_KEY_BACKSPACE, WKE_KEY_BACKSPACE},
    {XK_F1, WKE_KEY_F1, WKE_KEY_F1},
    {XK_F2, SCAN_CODE_BASE + 60, SCAN_CODE_BASE + 60},
    {XK_F3, SCAN_CODE_BASE + 61, SCAN_CODE_BASE + 61},
    {XK_F4, SCAN_CODE_BASE + 62, SCAN_CODE_BASE + 62},
    {XK_F5, SCAN_CODE_BASE + 63, SCAN_CODE_BASE + 63},
    {XK_F6, SCAN_CODE_BASE + 64, SCAN_CODE_BASE + 64},
    {XK_F7, SCAN_CODE_BASE + 65, SCAN_CODE_BASE + 65},
    {XK_F8, SCAN_CODE_BASE + 66, SCAN_CODE_BASE + 66},
    {XK_F9, SCAN_CODE_BASE + 67, SCAN_CODE_BASE + 67},
    {XK_F10, SCAN_CODE_BASE + 68, SCAN_CODE_BASE + 68},
    {XK_F11, SCAN_CODE_BASE + 133, SCAN_CODE_BASE + 133},
    {XK_F12, SCAN_CODE_BASE + 134, SCAN_CODE_BASE + 134},
    {XK_Home, WKE_KEY_HOME, WKE_KEY_CTRL_HOME},
    {XK_KP_Home, WKE_KEY_HOME, WKE_KEY_CTRL_HOME},
    {XK_Up, WKE_KEY_UP, SCAN_CODE_BASE + 141},
    {XK_KP_Up, WKE_KEY_UP, SCAN_CODE_BASE + 141},
    {XK_Prior, WKE_KEY_PAGE_UP, SCAN_CODE_BASE + 132},
    {XK_KP_Prior, WKE_KEY_PAGE_UP, SCAN_CODE_BASE + 132},
    {XK_Left, WKE_KEY_LEFT, SCAN_CODE_BASE + 115},
    {XK_KP_Left, WKE_KEY_LEFT, SCAN_CODE_BASE + 115},
    {XK_Right, WKE_KEY_RIGHT, SCAN_CODE_BASE + 116},
    {XK_KP_Right, WKE_KEY_RIGHT, SCAN_CODE_BASE + 116},
    {XK_End, WKE_KEY_END, WKE_KEY_CTRL_END},
    {XK_KP_End, WKE_KEY_END, WKE_KEY_CTRL_END},
    {XK_Down, WKE_KEY_DOWN, SCAN_CODE_BASE + 145},
    {XK_KP_Down, WKE_KEY_DOWN, SCAN_CODE_BASE + 145},
    {XK_Next, WKE_KEY_PAGE_DOWN, SCAN_CODE_BASE + 118},
    {XK_KP_Next, WKE_KEY_PAGE_DOWN, SCAN_CODE_BASE + 118},
    {XK_Insert, WKE_KEY_INSERT, WKE_KEY_INSERT},
    {XK_KP_Insert, WKE_KEY_INSERT, WKE_KEY_INSERT},
    {XK_Delete, WKE_KEY_DELETE, WKE_KEY_DELETE},
    {XK_KP_Delete, WKE_KEY_DELETE, WKE_KEY_DELETE},
};

// Keys of the number block that type a character (with Num Lock on).
struct Keypad_Character {
  unsigned long keysym;
  char character;
};

constexpr Keypad_Character keypad_characters[] = {
    {XK_KP_0, '0'},        {XK_KP_1, '1'},         {XK_KP_2, '2'},        {XK_KP_3, '3'},
    {XK_KP_4, '4'},        {XK_KP_5, '5'},         {XK_KP_6, '6'},        {XK_KP_7, '7'},
    {XK_KP_8, '8'},        {XK_KP_9, '9'},         {XK_KP_Decimal, '.'},  {XK_KP_Separator, ','},
    {XK_KP_Add, '+'},      {XK_KP_Subtract, '-'},  {XK_KP_Multiply, '*'}, {XK_KP_Divide, '/'},
    {XK_KP_Space, ' '},    {XK_KP_Equal, '='},
};

// The Unicode character of a keysym that types one, or 0: Latin-1 keysyms
// are their code points, Unicode keysyms carry theirs below 0x1000000.
char32_t Character_Of_Keysym(unsigned long keysym) {
  if ((keysym >= 0x20 && keysym <= 0x7E) || (keysym >= 0xA0 && keysym <= 0xFF)) return static_cast<char32_t>(keysym);
  if ((keysym & 0xFF000000UL) == 0x01000000UL) return static_cast<char32_t>(keysym & 0x00FFFFFFUL);
  for (const Keypad_Character& k : keypad_characters)
    if (k.keysym == keysym) return static_cast<char32_t>(k.character);
  return 0;
}

bool Is_Modifier_Keysym(unsigned long keysym) { return IsModifierKey(keysym) || keysym == XK_ISO_Level3_Shift; }

// The getkeymask bit of a modifier key, 0 for others.
int Modifier_Bit_Of_Keysym(unsigned long keysym) {
  switch (keysym) {
    case XK_Shift_L:
    case XK_Shift_R:
      return WKE_MODIFIER_SHIFT;
    case XK_Control_L:
    case XK_Control_R:
      return WKE_MODIFIER_CTRL;
    case XK_Alt_L:
    case XK_Alt_R:
    case XK_Meta_L:
    case XK_Meta_R:
      return WKE_MODIFIER_ALT;
    default:
      return 0;
  }
}

int Modifiers_Of_State(unsigned int state) {
  return ((state & ShiftMask) ? WKE_MODIFIER_SHIFT : 0) | ((state & ControlMask) ? WKE_MODIFIER_CTRL : 0) |
         ((state & Mod1Mask) ? WKE_MODIFIER_ALT : 0);
}

// ---------------------------------------------------------------------------
// The window

// How a visual's channel takes the 8 bits of a colour component.
struct Channel {
  int shift = 0;  // position of the channel's lowest bit
  int bits = 8;   // width of the channel
  std::uint32_t Of(std::uint32_t component) const {
    return bits >= 8 ? component << (shift + bits - 8) : (component >> (8 - bits)) << shift;
  }
};

Channel Channel_Of_Mask(unsigned long mask) {
  Channel c;
  c.shift = mask ? std::countr_zero(mask) : 0;
  c.bits = std::popcount(mask);
  return c;
}

// Bounds the time a wait blocks without looking at the connection: events
// that another thread's call read into the library's queue are seen then.
constexpr int LONGEST_POLL_MS = 100;
// How long the opening waits for the window to be mapped: generous, since
// a loaded machine may keep the X server from mapping it for seconds; the
// wait ends as soon as the window is mapped.
constexpr int MAP_WAIT_MS = 10000;
// How long the opening asks again while an X server is there but does not
// take the connection (a loaded machine, a server still starting, one
// short of clients); it ends as soon as the server answers.
constexpr int ANSWER_WAIT_MS = 20000;
// Pause between two attempts to connect.
constexpr int ANSWER_RETRY_MS = 100;

// The program's name at the head of the window's title and in its class.
std::string& Program_Name() {
  static std::string name = "ec3details";
  return name;
}
constexpr const char* TITLE_SEPARATOR_UTF8 = " \xE2\x80\x93 ";  // " – "

struct Display_State {
  Display* display = nullptr;
  Window window = 0;
  Colormap colormap = 0;
  GC gc = nullptr;
  XImage* image = nullptr;
  std::vector<std::uint32_t> image_pixels;  // what the window shows, as the visual codes it
  std::vector<std::uint32_t> shown;         // the raster as last shown (0xRRGGBB)
  int width = 0, height = 0;
  bool identity = false;                    // the visual codes pixels as 0xRRGGBB
  Channel red, green, blue;
  Atom wm_protocols = 0, wm_delete_window = 0, net_wm_name = 0, utf8_string = 0;
  std::string name;                         // DISPLAY
  std::string base_title;                   // UTF-8: program, component, position
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  int buttons = 0;                          // held: 1 left, 2 right
  int modifiers = 0;                        // last reported getkeymask bits
  int last_x = -1, last_y = -1;             // last reported position (-1: outside)
};

// The connection, the window and its copy of the screen are used under this
// lock only, by the main thread and the busy animation's.  A thread that
// holds the screen's lock may take it; no thread that holds it takes the
// screen's, so the two never wait for each other.
std::mutex& Display_Mutex() {
  static std::mutex* mutex = new std::mutex;
  return *mutex;
}

Display_State* open_display = nullptr;  // under Display_Mutex

using Display_Lock = std::lock_guard<std::mutex>;

std::uint32_t Visual_Pixel(const Display_State& d, std::uint32_t rgb) {
  if (d.identity) return rgb;
  return d.red.Of(rgb >> 16 & 0xFF) | d.green.Of(rgb >> 8 & 0xFF) | d.blue.Of(rgb & 0xFF);
}

void Put(Display_State& d, int x, int y, int width, int height) {
  x = std::max(x, 0);
  y = std::max(y, 0);
  width = std::min(width, d.width - x);
  height = std::min(height, d.height - y);
  if (width > 0 && height > 0) XPutImage(d.display, d.window, d.gc, d.image, x, y, x, y, width, height);
}

// Copies the rows of the raster that differ from what the window shows and
// puts them into the window, in bands of neighbouring changed rows.
void Update_From_Raster(Display_State& d, const Pixel_Raster& raster) {
  const int width = std::min(raster.width, d.width);
  const int height = std::min(raster.height, d.height);
  int band_top = -1, band_left = 0, band_right = 0;
  const auto flush = [&](int end_row) {
    if (band_top >= 0) Put(d, band_left, band_top, band_right - band_left + 1, end_row - band_top);
    band_top = -1;
  };
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* from = &raster.pixels[static_cast<std::size_t>(y) * raster.width];
    std::uint32_t* to = &d.shown[static_cast<std::size_t>(y) * d.width];
    if (std::memcmp(from, to, static_cast<std::size_t>(width) * sizeof(std::uint32_t)) == 0) {
      flush(y);
      continue;
    }
    int left = 0, right = width - 1;
    while (from[left] == to[left]) ++left;
    while (from[right] == to[right]) --right;
    std::uint32_t* image_row = &d.image_pixels[static_cast<std::size_t>(y) * d.width];
    for (int x = left; x <= right; ++x) {
      to[x] = from[x];
      image_row[x] = Visual_Pixel(d, from[x]);
    }
    if (band_top < 0) {
      band_top = y;
      band_left = left;
      band_right = right;
    } else {
      band_left = std::min(band_left, left);
      band_right = std::max(band_right, right);
    }
  }
  flush(height);
}

long long Milliseconds_Since_Open(const Display_State& d) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - d.start).count();
}

// ---------------------------------------------------------------------------
// Events

struct Event_Collector {
  Display_State& d;
  std::vector<User_Event>* events;
  long long now;

  void Add(User_Event e) {
    e.time = now;
    // Moves in a row: only the last counts, as a loop that follows the
    // mouse would see it anyway.
    if (e.kind == User_Event_Kind::move && !events->empty() && events->back().kind == User_Event_Kind::move)
      events->back() = e;
    else
      events->push_back(e);
  }
  void Modifiers(int mask) {
    if (mask == d.modifiers) return;
    d.modifiers = mask;
    User_Event e;
    e.kind = User_Event_Kind::modifiers;
    e.value = mask;
    Add(e);
  }
  void Move(int x, int y) {
    if (x == d.last_x && y == d.last_y) return;
    d.last_x = x;
    d.last_y = y;
    User_Event e;
    e.kind = User_Event_Kind::move;
    e.x = x;
    e.y = y;
    Add(e);
  }
  void Leave() {
    if (d.last_x < 0) return;
    d.last_x = d.last_y = -1;
    User_Event e;
    e.kind = User_Event_Kind::leave;
    Add(e);
  }
  void Button(int button, bool down) {
    const int bit = button == 1 ? 1 : 2;
    if (down == ((d.buttons & bit) != 0)) return;
    d.buttons = down ? d.buttons | bit : d.buttons & ~bit;
    User_Event e;
    e.kind = down ? User_Event_Kind::press : User_Event_Kind::release;
    e.button = button;
    Add(e);
  }
  void Simple(User_Event_Kind kind, int value) {
    User_Event e;
    e.kind = kind;
    e.value = value;
    Add(e);
  }

  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < d.width && y < d.height; }

  void Key(XKeyEvent& key, bool press) {
    char text[16];
    KeySym keysym = NoSymbol;
    XLookupString(&key, text, sizeof text, &keysym, nullptr);
    const int state_mask = Modifiers_Of_State(key.state);
    if (Is_Modifier_Keysym(keysym)) {
      const int bit = Modifier_Bit_Of_Keysym(keysym);
      Modifiers(press ? state_mask | bit : state_mask & ~bit);
      return;
    }
    Modifiers(state_mask);
    if (!press) return;
    const int code = Key_Code_Of_Keysym(keysym, state_mask);
    if (code > 0) Simple(User_Event_Kind::key, code);
  }

  void Take(XEvent& event) {
    switch (event.type) {
      case Expose:
        Put(d, event.xexpose.x, event.xexpose.y, event.xexpose.width, event.xexpose.height);
        break;
      case MotionNotify:
        Modifiers(Modifiers_Of_State(event.xmotion.state));
        Move(event.xmotion.x, event.xmotion.y);
        break;
      case EnterNotify:
        Move(event.xcrossing.x, event.xcrossing.y);
        break;
      case LeaveNotify:
        if (event.xcrossing.mode == NotifyNormal && d.buttons == 0) Leave();
        break;
      case ButtonPress:
      case ButtonRelease: {
        const XButtonEvent& b = event.xbutton;
        const bool press = event.type == ButtonPress;
        Modifiers(Modifiers_Of_State(b.state));
        if (Inside(b.x, b.y)) Move(b.x, b.y);
        if (b.button == Button1 || b.button == Button3) Button(b.button == Button1 ? 1 : 2, press);
        else if (press && (b.button == Button4 || b.button == Button5))
          Simple(User_Event_Kind::wheel, b.button == Button4 ? 1 : -1);
        if (!press && d.buttons == 0 && !Inside(b.x, b.y)) Leave();
        break;
      }
      case KeyPress:
      case KeyRelease:
        Key(event.xkey, event.type == KeyPress);
        break;
      case FocusOut:
        Modifiers(0);
        break;
      case MappingNotify:
        XRefreshKeyboardMapping(&event.xmapping);
        break;
      case ClientMessage:
        if (event.xclient.message_type == d.wm_protocols &&
            static_cast<Atom>(event.xclient.data.l[0]) == d.wm_delete_window)
          Simple(User_Event_Kind::close, 0);
        break;
      default:
        break;
    }
  }
};

// Reads every event the connection holds; the caller holds the lock.
void Read_Events(Display_State& d, std::vector<User_Event>* events) {
  Event_Collector collector{d, events, Milliseconds_Since_Open(d)};
  while (XPending(d.display) > 0) {
    XEvent event;
    XNextEvent(d.display, &event);
    collector.Take(event);
  }
  XFlush(d.display);
}

// The window as the source of live input.
class Window_Input final : public Live_Input_Source {
 public:
  long long Now() override {
    const Display_Lock lock(Display_Mutex());
    return open_display ? Milliseconds_Since_Open(*open_display) : last_now_;
  }

  void Wait_For_Events(int timeout_ms, std::vector<User_Event>* events) override {
    Show_Screen_In_Window();
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
      int descriptor = -1;
      {
        const Display_Lock lock(Display_Mutex());
        if (!open_display) return;
        Read_Events(*open_display, events);
        last_now_ = Milliseconds_Since_Open(*open_display);
        descriptor = ConnectionNumber(open_display->display);
      }
      if (!events->empty() || timeout_ms == 0) return;
      int wait = LONGEST_POLL_MS;
      if (timeout_ms > 0) {
        const auto passed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        if (passed >= timeout_ms) return;
        wait = static_cast<int>(std::min<long long>(timeout_ms - passed, LONGEST_POLL_MS));
      }
      pollfd connection{descriptor, POLLIN, 0};
      poll(&connection, 1, wait);
    }
  }

 private:
  long long last_now_ = 0;  // the clock when the window has gone
};

Window_Input& Window_Source() {
  static Window_Input* source = new Window_Input;
  return *source;
}

// ---------------------------------------------------------------------------
// Opening

int On_X_Error(Display* display, XErrorEvent* error) {
  char text[160] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "WKE: X error %s (request %d)\n", text, static_cast<int>(error->request_code));
  return 0;
}

[[noreturn]] int On_Connection_Lost(Display*) {
  std::fprintf(stderr, "WKE: the connection to the display was lost; the run ends\n");
  std::fflush(nullptr);
  std::_Exit(WKE_EXIT_SCRIPT_ENDED);
}

// The program's arguments from the command line of the process.
std::vector<std::string> Command_Line() {
  std::vector<std::string> arguments;
  std::FILE* file = std::fopen("/proc/self/cmdline", "rb");
  if (!file) return arguments;
  std::string argument;
  for (int c; (c = std::fgetc(file)) != EOF;) {
    if (c != '\0') {
      argument.push_back(static_cast<char>(c));
      continue;
    }
    arguments.push_back(argument);
    argument.clear();
  }
  std::fclose(file);
  return arguments;
}

// "ec3details – <component> <position>" when the command line names them
// (Bauteilkennung Icon-Id File-Id Pos-Id), the program's name otherwise.
std::string Base_Title() {
  const std::vector<std::string> arguments = Command_Line();
  std::string title = Program_Name();
  if (arguments.size() >= 5) title += TITLE_SEPARATOR_UTF8 + arguments[1] + " " + arguments[4];
  return title;
}

// Sets the window's title: UTF-8 for the window managers that read
// _NET_WM_NAME, Latin-1 (other characters as '?') for the others.
void Name_Window(Display_State& d, const std::string& utf8) {
  XChangeProperty(d.display, d.window, d.net_wm_name, d.utf8_string, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(utf8.data()), static_cast<int>(utf8.size()));
  std::string latin1;
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t c = cp850::Decode_Utf8(utf8, i);
    latin1 += c == U'–' ? '-' : c < 0x100 ? static_cast<char>(c) : '?';
  }
  XStoreName(d.display, d.window, latin1.c_str());
}

void Free_Display(Display_State* d) {
  if (!d) return;
  if (d->image) {
    d->image->data = nullptr;  // the pixels belong to the vector
    XDestroyImage(d->image);
  }
  if (d->gc) XFreeGC(d->display, d->gc);
  if (d->window) XDestroyWindow(d->display, d->window);
  if (d->colormap) XFreeColormap(d->display, d->colormap);
  if (d->display) XCloseDisplay(d->display);
  delete d;
}

// Waits until the window is mapped (a window manager may take a moment), so
// that the first events and pictures reach it; other events stay queued.
void Wait_Until_Mapped(Display_State& d) {
  XEvent event;
  const auto start = std::chrono::steady_clock::now();
  while (!XCheckTypedWindowEvent(d.display, d.window, MapNotify, &event)) {
    const auto passed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    if (passed >= MAP_WAIT_MS) return;
    pollfd connection{ConnectionNumber(d.display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(std::min<long long>(MAP_WAIT_MS - passed, LONGEST_POLL_MS)));
  }
}

// Whether an X server may still answer on the display later: false for a
// display of this machine (":N", "unix:N") whose socket does not exist, so
// that a display without any server fails at once; true otherwise.
bool Server_May_Answer(const std::string& name) {
  const std::size_t colon = name.rfind(':');
  if (colon == std::string::npos) return false;
  const std::string host = name.substr(0, colon);
  if (!host.empty() && host != "unix") return true;  // another machine: only asking tells
  const std::string rest = name.substr(colon + 1);
  const std::string number = rest.substr(0, rest.find('.'));
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return false;
  return access(("/tmp/.X11-unix/X" + number).c_str(), F_OK) == 0;
}

// The connection to the display: asked again while a server is there but
// does not answer yet, up to ANSWER_WAIT_MS; none when it never answers.
Display* Connect(const char* name) {
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    if (Display* display = XOpenDisplay(name)) return display;
    const auto passed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    if (passed >= ANSWER_WAIT_MS || !Server_May_Answer(name)) return nullptr;
    poll(nullptr, 0, ANSWER_RETRY_MS);
  }
}

// Opens the connection and the window; none (with the reason) when it
// cannot be had.
Display_State* Make_Window(const char* name, std::string* reason) {
  static const bool threads = XInitThreads() != 0;  // the animation's thread shows frames too
  (void)threads;
  auto* d = new Display_State;
  d->name = name;
  d->display = Connect(name);
  if (!d->display) {
    *reason = "does not answer";
    delete d;
    return nullptr;
  }
  XSetErrorHandler(On_X_Error);
  XSetIOErrorHandler(On_Connection_Lost);
  const int screen = DefaultScreen(d->display);
  XVisualInfo visual;
  if (!XMatchVisualInfo(d->display, screen, 24, TrueColor, &visual)) {
    *reason = "has no true-colour visual of depth 24";
    Free_Display(d);
    return nullptr;
  }
  d->width = NPIXEL_X;
  d->height = NPIXEL_Y;
  d->red = Channel_Of_Mask(visual.red_mask);
  d->green = Channel_Of_Mask(visual.green_mask);
  d->blue = Channel_Of_Mask(visual.blue_mask);
  d->identity = visual.red_mask == 0xFF0000 && visual.green_mask == 0xFF00 && visual.blue_mask == 0xFF;
  const Window root = RootWindow(d->display, screen);
  d->colormap = XCreateColormap(d->display, root, visual.visual, AllocNone);
  XSetWindowAttributes attributes{};
  attributes.colormap = d->colormap;
  attributes.background_pixel = 0;
  attributes.border_pixel = 0;
  attributes.event_mask = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                          PointerMotionMask | EnterWindowMask | LeaveWindowMask | StructureNotifyMask |
                          FocusChangeMask;
  d->window = XCreateWindow(d->display, root, 0, 0, d->width, d->height, 0, visual.depth, InputOutput,
                            visual.visual, CWColormap | CWBackPixel | CWBorderPixel | CWEventMask, &attributes);
  d->gc = XCreateGC(d->display, d->window, 0, nullptr);
  d->image_pixels.assign(static_cast<std::size_t>(d->width) * d->height, 0);
  d->shown.assign(d->image_pixels.size(), 0xFFFFFFFFu);  // no raster pixel: the first show puts all
  d->image = XCreateImage(d->display, visual.visual, visual.depth, ZPixmap, 0,
                          reinterpret_cast<char*>(d->image_pixels.data()), d->width, d->height, 32,
                          d->width * static_cast<int>(sizeof(std::uint32_t)));
  if (!d->image || d->image->bits_per_pixel != 32) {
    *reason = "offers no 32-bit pixel images";
    Free_Display(d);
    return nullptr;
  }
  d->image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  XInitImage(d->image);

  XSizeHints* hints = XAllocSizeHints();
  hints->flags = PMinSize | PMaxSize;
  hints->min_width = hints->max_width = d->width;
  hints->min_height = hints->max_height = d->height;
  XSetWMNormalHints(d->display, d->window, hints);
  XFree(hints);
  XClassHint* class_hint = XAllocClassHint();
  class_hint->res_name = Program_Name().data();
  class_hint->res_class = Program_Name().data();
  XSetClassHint(d->display, d->window, class_hint);
  XFree(class_hint);
  d->wm_protocols = XInternAtom(d->display, "WM_PROTOCOLS", False);
  d->wm_delete_window = XInternAtom(d->display, "WM_DELETE_WINDOW", False);
  d->net_wm_name = XInternAtom(d->display, "_NET_WM_NAME", False);
  d->utf8_string = XInternAtom(d->display, "UTF8_STRING", False);
  XSetWMProtocols(d->display, d->window, &d->wm_delete_window, 1);
  d->base_title = Base_Title();
  Name_Window(*d, d->base_title);
  XMapWindow(d->display, d->window);
  XFlush(d->display);
  Wait_Until_Mapped(*d);
  return d;
}

}  // namespace

int Open_Display_Window() {
  Close_Display_Window();
  const char* script = std::getenv("WKE_SCRIPT");
  if (script && *script) return 0;  // a scripted run never asks the X server
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) return 0;
  std::string reason;
  Display_State* d = Make_Window(name, &reason);
  if (!d) {
    std::fprintf(stderr, "WKE: the display \xAE%s\xAF %s; the program runs without a window\n", name, reason.c_str());
    Trace_Environment_Call("display %s %s: no window", Trace_Text(name), reason.c_str());
    return 0;
  }
  {
    const Display_Lock lock(Display_Mutex());
    open_display = d;
  }
  Trace_Environment_Call("display %s: window %dx%d", Trace_Text(name), d->width, d->height);
  Show_Screen_In_Window();
  Set_Live_Input_Source(&Window_Source());
  return 1;
}

void Close_Display_Window() {
  Display_State* d = nullptr;
  {
    const Display_Lock lock(Display_Mutex());
    std::swap(d, open_display);
  }
  if (!d) return;
  Set_Live_Input_Source(nullptr);
  Free_Display(d);
  Trace_Environment_Call("display window closed");
}

int Display_Window_Open() {
  const Display_Lock lock(Display_Mutex());
  return open_display ? 1 : 0;
}

void Show_Screen_In_Window() {
  const px_internal::Screen_Lock screen(px_internal::Screen_Mutex());
  const Display_Lock lock(Display_Mutex());
  if (!open_display) return;
  Update_From_Raster(*open_display, px_internal::Screen());
  XSync(open_display->display, False);
}

void Set_Display_Window_Title(const char* frame_title) {
  const Display_Lock lock(Display_Mutex());
  if (!open_display) return;
  std::string title = open_display->base_title;
  if (frame_title && *frame_title) title += TITLE_SEPARATOR_UTF8 + cp850::Cp850_To_Utf8(frame_title, true);
  Name_Window(*open_display, title);
  XFlush(open_display->display);
}

int Key_Code_Of_Keysym(unsigned long keysym, int modifiers) {
  const bool ctrl = (modifiers & WKE_MODIFIER_CTRL) != 0;
  for (const Named_Keysym& k : named_keysyms)
    if (k.keysym == keysym) return ctrl ? k.ctrl_code : k.code;
  const char32_t c = Character_Of_Keysym(keysym);
  if (c == 0) return -1;
  if (ctrl && ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'))) return static_cast<int>((c | 0x20) - U'a' + 1);
  const int byte = cp850::Byte_Of_Code_Point(c);
  return Is_Text_Key(byte) ? byte : -1;
}

void Name_Display_Program(const char* name) {
  if (name && *name) Program_Name() = name;
}
