/*
 * Keeps a stack of property sheets, draws them through the drawing routines and turns input on the
 * top one into element ids. A sheet is defined, filled by the Add_ calls, drawn by
 * Activate_Prop_Sheet, then run by repeated calls of Edit_Prop_Sheet, each of which returns when
 * an element or short key fires. Elements are reached by handle through one shared state, and
 * stored rectangles stay as defined while the sheet's displacement is added at use. Scrollable
 * areas are painted by the program's callback, which may itself add elements, so pointers into the
 * stack are looked up again afterwards.
 */
#include "platform/prop_sheets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/prop_sheet_model.h"
#include "platform/wke_dialogs.h"
#include "platform/wke_environment.h"
#include "platform/wke_input.h"
#include "platform/wke_keys.h"
#include "platform/wke_trace.h"

namespace {

// Scroll steps of the wheel per notch.
constexpr int WHEEL_STEPS_PER_NOTCH = 4;

// Messages an open sheet reacts to.
constexpr int SHEET_MASK =
    WKE_MSG_LEFT_DOWN | WKE_MSG_MOVE | WKE_MSG_WHEEL | WKE_MSG_KEY;

// The rectangle sheets are fitted into by Check_Prop_Sheet_Frames. While set is false the whole
// screen is used instead.
struct Screen_Base {
  bool set = false;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The user's switches for the sheets' short keys, read once.
struct Short_Key_Settings {
  // Set before the values are looked up, so a missing setting is not searched for again at the
  // next key.
  bool read = false;
  int use_break = 0;
  int use_ok = 0;
  int use_help = 0;
};

// The one state shared by the routines here. Both stack and the element vectors inside it can move
// their contents when they grow, so a Prop_Sheet or Sheet_Element pointer must not be kept across
// a call that may add a sheet or an element; keep the handle instead.
struct Sheets_State {
  std::vector<Prop_Sheet> stack;
  // Starts at 1 because 0 is the answer for "no element". It is not reset by Init_Prop_Sheets, so
  // a handle from an earlier sheet never names a newer element.
  int next_handle = 1;
  // Used up by the next sheet that Define_Prop_Sheet accepts.
  bool no_frame_next = false;
  Screen_Base base;
  Short_Key_Settings short_keys;
  bool painting = false;       // a paint callback runs
  // Compared with Current_Left_Press so that a button still held down when Edit_Prop_Sheet is
  // called again does not fire a second time.
  unsigned handled_press = 0;  // serial of the last left press a sheet handled
};

Sheets_State& State() {
  static Sheets_State state;
  return state;
}

// The last sheet on the stack is the one that takes input and new elements; null when none is
// open.
Prop_Sheet* Top_Sheet() {
  Sheets_State& s = State();
  return s.stack.empty() ? nullptr : &s.stack.back();
}

// Searches every open sheet, not just the top one, so handles of covered sheets keep working. Null
// for 0, for an unknown handle and for one whose sheet has been closed.
Sheet_Element* Find_Element(int handle) {
  for (Prop_Sheet& sheet : State().stack)
    for (Sheet_Element& e : sheet.elements)
      if (e.handle == handle) return &e;
  return nullptr;
}

Prop_Sheet* Sheet_Of(int handle) {
  for (Prop_Sheet& sheet : State().stack)
    for (const Sheet_Element& e : sheet.elements)
      if (e.handle == handle) return &sheet;
  return nullptr;
}

// Edges count as inside. The displacement is added here, so (x, y) must be a screen position: an
// element defined at x 100 to 119 on a sheet moved by 30 is hit from 130 to 149.
bool Inside(const Prop_Sheet& sheet, const Sheet_Element& e, int x, int y) {
  return x >= e.x1 + sheet.dx && x <= e.x2 + sheet.dx && y >= e.y1 + sheet.dy && y <= e.y2 + sheet.dy;
}

// Appends an element to the top sheet; its handle, or 0 without a sheet.
int Add_Element(Sheet_Element element, const char* call) {
  Prop_Sheet* sheet = Top_Sheet();
  // Without this check an Add_ call made before Define_Prop_Sheet would write through a null
  // pointer.
  if (!sheet) {
    Trace_Environment_Call("%s: no sheet open", call);
    return 0;
  }
  element.handle = State().next_handle++;
  // May move the sheet's other elements in memory, which ends the validity of element pointers and
  // references held by callers.
  sheet->elements.push_back(element);
  return element.handle;
}

Sheet_Element Element_Of(Element_Kind kind, int x1, int y1, int x2, int y2, int id) {
  Sheet_Element e;
  e.kind = kind;
  e.x1 = x1;
  e.y1 = y1;
  e.x2 = x2;
  e.y2 = y2;
  e.id = id;
  return e;
}

// ---------------------------------------------------------------------------
// Scrollable areas and sliders

int Largest_Scroll(int content, int visible) { return std::max(0, content - visible); }

// Brings both scroll positions back into 0 to content minus visible size. With content 500 high in
// an area from y 100 to 300 the visible size is 200, so scroll_y ends between 0 and 300; content
// that fits gives 0.
void Keep_Scroll_Inside(Sheet_Element* area) {
  area->scroll_x = std::clamp(area->scroll_x, 0, Largest_Scroll(area->content_width, area->x2 - area->x1));
  area->scroll_y = std::clamp(area->scroll_y, 0, Largest_Scroll(area->content_height, area->y2 - area->y1));
}

// First slider of the given direction tied to the area handle, or null.
Sheet_Element* Slider_Of(Prop_Sheet& sheet, int area, Element_Kind kind) {
  for (Sheet_Element& e : sheet.elements)
    if (e.kind == kind && e.area == area) return &e;
  return nullptr;
}

// Sliders are separate elements that name their area by handle, so the link is followed from the
// slider's side. The thumb is computed anew from the area's present scroll position.
void Draw_Sliders_Of(Prop_Sheet& sheet, const Sheet_Element& area) {
  for (const Sheet_Element& e : sheet.elements)
    if ((e.kind == Element_Kind::vertical_slider || e.kind == Element_Kind::horizontal_slider) &&
        e.area == area.handle)
      Draw_Slider(Compute_Slider(sheet, e, area), e.activity);
}

// Calls the area's paint callback with its scroll position and visible
// rectangle, unless a paint runs already or the area is not active.
void Paint_Area(int handle) {
  Sheets_State& s = State();
  Prop_Sheet* sheet = Sheet_Of(handle);
  Sheet_Element* area = Find_Element(handle);
  if (!sheet || !area || area->kind != Element_Kind::scrollable_area || area->activity != 1) return;
  // A callback that scrolls an area still changes the stored position, but the repaint it would
  // cause stops here, which prevents endless recursion.
  if (s.painting) {
    Trace_Environment_Call("paint of area %d skipped: a paint runs", handle);
    return;
  }
  const Sheet_Element copy = *area;  // the callback may add elements
  // Taken before the callback for the same reason as the element copy: sheet may no longer point
  // to the sheet once the callback has run.
  const int dx = sheet->dx, dy = sheet->dy;
  Trace_Environment_Call("paint area %d %d %d %d %d %d %d", handle, copy.scroll_x, copy.scroll_y, copy.x1 + dx,
                         copy.y1 + dy, copy.x2 + dx, copy.y2 + dy);
  if (copy.paint) {
    s.painting = true;
    copy.paint(handle, copy.scroll_x, copy.scroll_y, copy.x1 + dx, copy.y1 + dy, copy.x2 + dx, copy.y2 + dy,
               copy.user);
    s.painting = false;
  }
  // Both pointers are looked up again because the callback may have moved or removed the element.
  // The sliders are drawn last so that the thumb shows the position just painted.
  if ((sheet = Sheet_Of(handle)) && (area = Find_Element(handle))) Draw_Sliders_Of(*sheet, *area);
}

// Scrolls an area to (x, y), kept inside its content; repaints when it moved.
void Scroll_Area_To(int handle, int x, int y) {
  Sheet_Element* area = Find_Element(handle);
  if (!area) return;
  const int old_x = area->scroll_x, old_y = area->scroll_y;
  area->scroll_x = x;
  area->scroll_y = y;
  // Clamping comes before the comparison, so pushing further at either end of the content changes
  // nothing and causes no repaint.
  Keep_Scroll_Inside(area);
  if (area->scroll_x != old_x || area->scroll_y != old_y) Paint_Area(handle);
}

// Position along a slider's track for the mouse, as a scroll position.
int Scroll_For_Thumb(const Slider_Geometry& g, int thumb_start) {
  // The pixels the thumb can travel, which is the track less the thumb. This is the inverse of the
  // offset computed in Compute_Slider.
  const int free_track = (g.track_end - g.track_start + 1) - (g.thumb_end - g.thumb_start + 1);
  // A thumb that fills the track, or content that fits, leaves nothing to scroll; this also keeps
  // the division below from dividing by zero.
  if (free_track <= 0 || g.range <= 0) return 0;
  // With a track starting at 100, 80 free pixels and a range of 400, a thumb at 140 gives 40 * 400
  // / 80 = 200. The product is formed in long long so that large contents do not overflow. The
  // result may lie outside the range; Scroll_Area_To clamps it.
  return static_cast<int>(static_cast<long long>(thumb_start - g.track_start) * g.range / free_track);
}

// A press on a slider: an arrow scrolls one step, the track a page, the
// thumb follows the mouse until the button is released.
void Track_Slider(Prop_Sheet& sheet, const Sheet_Element slider, int x, int y) {
  // The slider comes in by value because repainting during a drag can move the sheet's elements,
  // which would leave a reference dangling.
  Sheet_Element* area = Find_Element(slider.area);
  if (!area) return;
  const int area_handle = area->handle;
  const Slider_Geometry g = Compute_Slider(sheet, slider, *area);
  const int at = g.vertical ? y : x;
  // Rounded to the nearest pixel and at least 1, so a small speed still moves the area. A speed of
  // 0.1 with 200 visible pixels gives a step of 20.
  const int step = std::max(1, static_cast<int>(slider.speed * g.visible + 0.5));
  const int now = g.vertical ? area->scroll_y : area->scroll_x;
  int target = now;
  // The tests run outward to inward: first the arrows beyond the track, then the track on either
  // side of the thumb, and what is left is the thumb itself.
  if (at < g.track_start) target = now - step;
  else if (at > g.track_end) target = now + step;
  else if (at < g.thumb_start) target = now - g.visible;
  else if (at > g.thumb_end) target = now + g.visible;
  else {
    // Drag the thumb.
    const int grip = at - g.thumb_start;
    // The distance between the mouse and the thumb's start is kept through the drag, so the thumb
    // does not jump to the mouse when it is gripped in the middle.
    for (;;) {
      WKE_Message m;
      InitWKEMessage(&m);
      const int bits = Wait_For_Input(WKE_MSG_MOVE | WKE_MSG_LEFT_UP, &m, "a slider");
      if (bits & WKE_MSG_LEFT_UP) return;
      // Looked up on each move, since the repaint after the previous move ran the program's
      // callback. If the area has gone, the drag ends.
      Sheet_Element* a = Find_Element(area_handle);
      if (!a) return;
      const Slider_Geometry current = Compute_Slider(sheet, slider, *a);
      const int scroll = Scroll_For_Thumb(current, (current.vertical ? m.y : m.x) - grip);
      if (current.vertical) Scroll_Area_To(area_handle, a->scroll_x, scroll);
      else Scroll_Area_To(area_handle, scroll, a->scroll_y);
    }
  }
  // Reached only for arrows and track, where no paint has run since area was looked up, so the
  // pointer still holds. The other direction keeps its position.
  if (g.vertical) Scroll_Area_To(area_handle, area->scroll_x, target);
  else Scroll_Area_To(area_handle, target, area->scroll_y);
}

// The wheel over a scrollable area with a vertical slider scrolls it.
void Handle_Wheel(Prop_Sheet& sheet, int x, int y, int notches) {
  if (!MouseWheel_Activity() || notches == 0) return;
  // Runs from the last element to the first, so of overlapping areas the topmost active one under
  // the mouse gets the wheel.
  for (auto e = sheet.elements.rbegin(); e != sheet.elements.rend(); ++e) {
    if (e->kind != Element_Kind::scrollable_area || e->activity != 1 || !Inside(sheet, *e, x, y)) continue;
    // The topmost area decides even when it has no vertical slider: the wheel is then ignored and
    // not passed to an area beneath.
    if (!Slider_Of(sheet, e->handle, Element_Kind::vertical_slider)) return;
    // Positive notches move towards the start of the content. One notch with a step_y of 10 takes
    // 1 * 4 * 10 = 40 from scroll_y.
    Scroll_Area_To(e->handle, e->scroll_x, e->scroll_y - notches * WHEEL_STEPS_PER_NOTCH * e->step_y);
    return;
  }
}

// ---------------------------------------------------------------------------
// Pressing elements

// Draws every element of the sheet and paints its areas.
void Draw_All_Elements(Prop_Sheet& sheet) {
  // Handles are collected first and painted after the loop, because a paint callback may add
  // elements and so invalidate the loop's position in the vector.
  std::vector<int> areas;
  for (const Sheet_Element& e : sheet.elements) {
    if (e.kind == Element_Kind::scrollable_area) areas.push_back(e.handle);
    else if (e.kind != Element_Kind::vertical_slider && e.kind != Element_Kind::horizontal_slider)
      Draw_Sheet_Element(sheet, e, 0);
  }
  // Paint_Area does nothing for an area that is not active, so its sliders are drawn here as well;
  // otherwise they would be missing from the sheet.
  for (const int area : areas) {
    Paint_Area(area);
    if (Prop_Sheet* s = Sheet_Of(area))
      if (const Sheet_Element* a = Find_Element(area)) Draw_Sliders_Of(*s, *a);
  }
}

// Shows the button pressed while the mouse is on it and the left button
// held; true when the button is released over it.
bool Track_Button(Prop_Sheet& sheet, const Sheet_Element& button) {
  // Holds what is on the screen, so the button is redrawn only when the mouse crosses its edge and
  // not on each move.
  bool pressed = true;
  if (button.shows_pressed) Draw_Sheet_Element(sheet, button, 1);
  for (;;) {
    WKE_Message m;
    InitWKEMessage(&m);
    const int bits = Wait_For_Input(WKE_MSG_MOVE | WKE_MSG_LEFT_UP, &m, "a pressed button");
    const bool inside = Inside(sheet, button, m.x, m.y);
    // The place of the release decides: leaving the button with the mouse held and releasing
    // outside cancels the press, while coming back first makes it count.
    if (bits & WKE_MSG_LEFT_UP) {
      if (button.shows_pressed) Draw_Sheet_Element(sheet, button, 0);
      return inside;
    }
    if (inside != pressed && button.shows_pressed) Draw_Sheet_Element(sheet, button, inside ? 1 : 0);
    pressed = inside;
  }
}

// Drags a movable sheet by its title until the button is released.
void Drag_Sheet(Prop_Sheet& sheet, int x, int y) {
  WKE_Message m;
  do {
    InitWKEMessage(&m);
  } while (!(Wait_For_Input(WKE_MSG_MOVE | WKE_MSG_LEFT_UP, &m, "a dragged sheet") & WKE_MSG_LEFT_UP));
  // A release with a negative x, or at the point of the press, leaves the sheet where it is and
  // spares the redraw.
  if (m.x < 0 || (m.x == x && m.y == y)) return;
  // The order matters: the old place is restored while dx and dy still hold the old displacement,
  // and the new place is saved before anything is drawn on it. Otherwise the wrong pixels would
  // come back when the sheet is closed.
  Restore_Sheet_Background(sheet);
  sheet.dx += m.x - x;
  sheet.dy += m.y - y;
  // The variables bound by Prop_Sheet_Displacement follow each drag, so the program sees the new
  // position without asking.
  if (sheet.dx_variable) *sheet.dx_variable = sheet.dx;
  if (sheet.dy_variable) *sheet.dy_variable = sheet.dy;
  Trace_Environment_Call("sheet moved by the user to displacement %d %d", sheet.dx, sheet.dy);
  Save_Sheet_Background(sheet);
  Draw_Sheet_Chrome(sheet);
  Draw_All_Elements(sheet);
}

// Places the editor at the field's displaced top left corner, with as many characters as the field
// shows. Longer text has to scroll within it.
Editor_Box Field_Box(const Prop_Sheet& sheet, const Sheet_Element& field) {
  return Make_Editor_Box(field.x1 + sheet.dx, field.y1 + sheet.dy, field.visible_chars);
}

void Edit_Text_Field(Prop_Sheet& sheet, Sheet_Element& field) {
  // The read stops after max_length characters even if no terminator is found by then.
  const std::string old(field.buffer, strnlen(field.buffer, field.max_length));
  Line_Edit edit = Start_Line_Edit(old, field.max_length);
  int key = 0;
  const Line_Edit_End end = Run_Line_Editor(Field_Box(sheet, field), &edit, &key);
  // Every ending but cancelled writes the text back. The program's buffer must have room for the
  // text and the terminator behind it.
  if (end != Line_Edit_End::cancelled) {
    std::memcpy(field.buffer, edit.text.data(), edit.text.size());
    field.buffer[edit.text.size()] = '\0';
  }
  // Set even for a cancelled edit, so the program can tell which key ended it after
  // Edit_Prop_Sheet returns the field's id.
  LAST_SHEET_EDIT_KEY = key;
  Draw_Sheet_Element(sheet, field, 0);
}

void Edit_Number_Field(Prop_Sheet& sheet, Sheet_Element& field) {
  // Kept for the comparison after the edit. With a format such as %.2f a value of 1.23456 shows as
  // 1.23, and leaving that text as it is must not round the value to 1.23.
  const std::string shown = Format_Field_Number(field.format, *field.value);
  Line_Edit edit = Start_Line_Edit(shown, NUMBER_EDIT_LENGTH);
  int key = 0;
  const Line_Edit_End end = Run_Line_Editor(Field_Box(sheet, field), &edit, &key);
  // moved_on keeps the number in any case, left only on a sheet in float auto mode, and any other
  // ending drops what was typed.
  const bool keep = end == Line_Edit_End::moved_on || (sheet.float_auto && end == Line_Edit_End::left);
  // The text as shown leaves the value as held; a changed one is read.  A
  // number beyond the range of a double is not taken here (no box says so).
  double typed = *field.value;
  if (keep && Take_Edited_Number(shown, edit.text, &typed) == Edited_Number::taken && std::isfinite(typed))
    *field.value = typed;
  LAST_SHEET_EDIT_KEY = key;
  Draw_Sheet_Element(sheet, field, 0);
}

// Selects the member of a register with the id and draws the register.
void Select_Member(Prop_Sheet& sheet, Sheet_Element& tabs, int id) {
  // The id is stored before drawing, and the members are drawn after the register so that their
  // tabs lie on top of it. An id that no member has is stored just the same.
  tabs.selected_id = id;
  Draw_Sheet_Element(sheet, tabs, 0);
  for (const Sheet_Element& e : sheet.elements)
    if (e.kind == Element_Kind::register_member && e.parent == tabs.handle) Draw_Sheet_Element(sheet, e, 0);
}

// A left press at (x, y): true with *id when an element fires.
bool Handle_Press(int x, int y, int* id) {
  Prop_Sheet& sheet = *Top_Sheet();
  // Elements added later lie on top, so the search starts at the end. Inactive elements are passed
  // over and let the press through to what is below them.
  for (std::size_t i = sheet.elements.size(); i-- > 0;) {
    Sheet_Element& e = sheet.elements[i];
    if (e.activity != 1 || !Inside(sheet, e, x, y)) continue;
    switch (e.kind) {
      // Fires at the press itself, without waiting for the release, unlike the buttons.
      case Element_Kind::escape_area:
        *id = e.id;
        return true;
      case Element_Kind::button:
        if (!Track_Button(sheet, e)) return false;
        *id = e.id;
        return true;
      case Element_Kind::help_button:
        // A press released outside the button ends here; it is not offered to the elements below.
        if (!Track_Button(sheet, e)) return false;
        // The help is shown before returning, and the program then gets PS_HELP_ID whatever the
        // topic was.
        Helpview(e.topic.c_str());
        *id = PS_HELP_ID;
        return true;
      case Element_Kind::register_member:
        if (Sheet_Element* tabs = Find_Element(e.parent)) Select_Member(sheet, *tabs, e.id);
        *id = e.id;
        return true;
      case Element_Kind::text_field:
        // A read-only field, or one without a buffer, still swallows the press: nothing fires and
        // nothing below is tried.
        if (!e.editable || !e.buffer) return false;
        Edit_Text_Field(sheet, e);
        *id = e.id;
        return true;
      case Element_Kind::number_field:
        if (!e.value) return false;
        Edit_Number_Field(sheet, e);
        *id = e.id;
        return true;
      case Element_Kind::vertical_slider:
      case Element_Kind::horizontal_slider:
        Track_Slider(sheet, e, x, y);
        // Scrolling is finished inside Track_Slider and never ends Edit_Prop_Sheet.
        return false;
      case Element_Kind::register_tabs:
      case Element_Kind::scrollable_area:
        // These two only form a background for other elements, so the search goes on to what lies
        // beneath, and at last to the title bar.
        continue;
    }
  }
  // Reached only when no element took the press, so an element placed on the title bar wins over
  // dragging. The title covers SHEET_TITLE_HEIGHT rows: with a top at 100 these are rows 100 to
  // 123.
  const bool on_title = sheet.framed && sheet.movable && x >= sheet.x1 + sheet.dx && x <= sheet.x2 + sheet.dx &&
                        y >= sheet.y1 + sheet.dy && y < sheet.y1 + sheet.dy + SHEET_TITLE_HEIGHT;
  if (on_title) Drag_Sheet(sheet, x, y);
  return false;
}

// A mouse move to (x, y): true with *id when an escape area with mouse-move
// events holds the mouse.
bool Handle_Move(int x, int y, int* id) {
  const Prop_Sheet& sheet = *Top_Sheet();
  for (auto e = sheet.elements.rbegin(); e != sheet.elements.rend(); ++e) {
    if (e->kind != Element_Kind::escape_area || e->activity != 1 || !Inside(sheet, *e, x, y)) continue;
    // The topmost active escape area under the mouse decides; one without move events hides those
    // below it.
    if (!e->on_move) return false;
    *id = e->id;
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Short keys

const Short_Key_Settings& Short_Keys() {
  Short_Key_Settings& k = State().short_keys;
  if (k.read) return k;
  k.read = true;
  const auto read = [](const char* key) {
    char text[21] = "";
    int value = 0;
    // A missing setting, or text that does not begin with a number, counts as 0 and leaves the
    // short key off.
    return WKEGetUserString(key, text, sizeof text) && std::sscanf(text, "%d", &value) == 1 ? value : 0;
  };
  k.use_break = read("UseSheetBreakShortKey");
  k.use_ok = read("UseSheetOkShortKey");
  k.use_help = read("UseSheetHelpShortKey");
  return k;
}

// Compares the face's address and not its label, so only a button made with that very Button_Face
// is found. A greyed or passive button is passed over, which disables its short key too.
const Sheet_Element* Button_With_Face(const Prop_Sheet& sheet, const Button_Face* face) {
  for (const Sheet_Element& e : sheet.elements)
    if (e.kind == Element_Kind::button && e.face == face && e.activity == 1) return &e;
  return nullptr;
}

// A key the sheet took: true with *id when it is a short key the sheet
// enables.
bool Handle_Key(int key, int* id) {
  const Prop_Sheet& sheet = *Top_Sheet();
  if (key == WKE_KEY_ESCAPE || key == WKE_KEY_ENTER) {
    const bool escape = key == WKE_KEY_ESCAPE;
    const std::optional<int>& set = escape ? sheet.break_id : sheet.ok_id;
    // An id set for the sheet wins over the user's setting and is returned without checking that
    // an active element carries it.
    if (set) {
      *id = *set;
      return true;
    }
    if (!(escape ? Short_Keys().use_break : Short_Keys().use_ok)) return false;
    const Sheet_Element* button = Button_With_Face(sheet, escape ? SYMBOLIC_BREAK_RASTER : SYMBOLIC_OK_RASTER);
    if (!button) return false;
    *id = button->id;
    return true;
  }
  if (key == WKE_KEY_F1 && Short_Keys().use_help) {
    // The first active help button in the order of adding stands for the whole sheet.
    for (const Sheet_Element& e : sheet.elements)
      if (e.kind == Element_Kind::help_button && e.activity == 1) {
        Helpview(e.topic.c_str());
        *id = PS_HELP_ID;
        return true;
      }
  }
  return false;
}

// Takes the waiting keys; true with *id at the first short key.
bool Handle_Waiting_Keys(int* id) {
  // Keys behind a short key stay waiting; the next call of Edit_Prop_Sheet finds them through
  // Handle_Left_Over_Input.
  while (Peek_Key() != -1) {
    const int key = Take_Key();
    if (Handle_Key(key, id)) return true;
    Trace_Environment_Call("Edit_Prop_Sheet: key %d dropped", key);
  }
  return false;
}

// What a view area's own loop left untaken: waiting keys, a press no sheet
// has handled, a wheel notch.
bool Handle_Left_Over_Input(int* id) {
  Sheets_State& s = State();
  if (Handle_Waiting_Keys(id)) return true;
  const unsigned press = Current_Left_Press();
  // The button must still be down and its press new. The serial is noted before the press is
  // handled, so each press is tried at most once.
  if (M_LEFT && press != 0 && press != s.handled_press) {
    s.handled_press = press;
    Show_Left_Press();
    if (Handle_Press(M_XPOS, M_YPOS, id)) return true;
  }
  if (M_SCROLL != 0) {
    const int notches = M_SCROLL;
    // Cleared before scrolling so that the same notches are not used again by a later call.
    M_SCROLL = 0;
    Handle_Wheel(*Top_Sheet(), M_XPOS, M_YPOS, notches);
  }
  return false;
}

int Fired(int id) {
  Trace_Environment_Call("Edit_Prop_Sheet -> %d", id);
  return id;
}

}  // namespace

// ---------------------------------------------------------------------------
// The stack of sheets

void Init_Prop_Sheets() {
  Sheets_State& s = State();
  // Drops open sheets without restoring the screen beneath them, unlike Exit_Prop_Sheets. The
  // screen base, the short key settings and the handle counter stay as they were.
  s.stack.clear();
  s.no_frame_next = false;
  Trace_Environment_Call("Init_Prop_Sheets");
}

void Exit_Prop_Sheets() {
  Sheets_State& s = State();
  // Closes from the top down: each background was saved with the lower sheets already drawn, so it
  // must be put back before theirs.
  while (!s.stack.empty()) {
    Restore_Sheet_Background(s.stack.back());
    s.stack.pop_back();
  }
  Trace_Environment_Call("Exit_Prop_Sheets");
}

void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2) {
  State().base = Screen_Base{true, x1, y1, x2, y2};
  Trace_Environment_Call("Set_Prop_Sheet_Screen_Base %d %d %d %d", x1, y1, x2, y2);
}

// Moves a sheet's rectangle into the screen base without changing its size. Nothing is changed if
// one of the pointers is null.
void Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2) {
  if (!x1 || !y1 || !x2 || !y2) return;
  Screen_Base base = State().base;
  if (!base.set) {
    int width = 0, height = 0;
    Get_Screen_Size(&width, &height);
    base = Screen_Base{true, 0, 0, width - 1, height - 1};
  }
  // The high edge is fitted first and the low edge last, so for a sheet larger than the base the
  // low edge wins. With a base of 0 to 99, a span of 50 to 199 becomes -50 to 99 and then 0 to
  // 149: the top left corner stays visible and the rest runs over.
  const auto fit = [](int* low, int* high, int base_low, int base_high) {
    if (*high > base_high) {
      *low -= *high - base_high;
      *high = base_high;
    }
    if (*low < base_low) {
      *high += base_low - *low;
      *low = base_low;
    }
  };
  const int in_x1 = *x1, in_y1 = *y1, in_x2 = *x2, in_y2 = *y2;
  fit(x1, x2, base.x1, base.x2);
  fit(y1, y2, base.y1, base.y2);
  Trace_Environment_Call("Check_Prop_Sheet_Frames %d %d %d %d -> %d %d %d %d", in_x1, in_y1, in_x2, in_y2, *x1, *y1,
                         *x2, *y2);
}

void Set_NoFrameFlag_to_Next_PropSheet() {
  State().no_frame_next = true;
  Trace_Environment_Call("Set_NoFrameFlag_to_Next_PropSheet");
}

int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int movable, int option, const char* title, int style,
                      int mode) {
  Sheets_State& s = State();
  Trace_Environment_Call("Define_Prop_Sheet %d %d %d %d %d %d %s %d %d", x1, y1, x2, y2, movable, option,
                         Trace_Text(title), style, mode);
  // Corners in the wrong order are refused with 1. This comes before the no-frame flag is read, so
  // the flag still waits for the next accepted sheet. Equal corners are allowed.
  if (x2 < x1 || y2 < y1) return 1;
  Prop_Sheet sheet;
  sheet.x1 = x1;
  sheet.y1 = y1;
  sheet.x2 = x2;
  sheet.y2 = y2;
  sheet.title = title ? title : "";
  sheet.movable = movable;
  sheet.option = option;
  sheet.style = style;
  sheet.mode = mode;
  sheet.framed = !s.no_frame_next;
  s.no_frame_next = false;
  s.stack.push_back(std::move(sheet));
  // The background must be saved before the chrome covers it. Elements appear only with
  // Activate_Prop_Sheet, as none have been added yet.
  Save_Sheet_Background(s.stack.back());
  Draw_Sheet_Chrome(s.stack.back());
  return 0;
}

void Activate_Prop_Sheet() {
  Trace_Environment_Call("Activate_Prop_Sheet");
  if (Prop_Sheet* sheet = Top_Sheet()) Draw_All_Elements(*sheet);
}

// Returns the id of the next element that fires, or 0 at once without a sheet. The sheet stays
// open, so the program calls this in a loop and closes the sheet itself.
int Edit_Prop_Sheet() {
  if (!Top_Sheet()) {
    Trace_Environment_Call("Edit_Prop_Sheet: no sheet open -> 0");
    return 0;
  }
  int id = 0;
  // Input that arrived between two calls is handled before waiting, so a key typed while the
  // program dealt with the previous id is not lost.
  if (Handle_Left_Over_Input(&id)) return Fired(id);
  for (;;) {
    WKE_Message m;
    InitWKEMessage(&m);
    const int bits = Wait_For_Input(SHEET_MASK, &m, "Edit_Prop_Sheet");
    if (bits & WKE_MSG_LEFT_DOWN) {
      // Noted before handling, because an escape area returns while the button is still down and
      // the next call would otherwise take it as a new press.
      State().handled_press = Current_Left_Press();
      if (Handle_Press(m.x, m.y, &id)) return Fired(id);
    } else if (bits & WKE_MSG_MOVE) {
      if (Handle_Move(m.x, m.y, &id)) return Fired(id);
    } else if (bits & WKE_MSG_WHEEL) {
      // The notches come with the message, so the counter is cleared to keep
      // Handle_Left_Over_Input from scrolling by them again.
      M_SCROLL = 0;
      Handle_Wheel(*Top_Sheet(), m.x, m.y, m.wheel);
    } else if (bits & WKE_MSG_KEY) {
      if (Handle_Waiting_Keys(&id)) return Fired(id);
    }
  }
}

// Closes the top sheet only. Handles of its elements are no longer found afterwards, so calls that
// use them change nothing.
void Undefine_Prop_Sheet() {
  Sheets_State& s = State();
  Trace_Environment_Call("Undefine_Prop_Sheet");
  if (s.stack.empty()) return;
  Restore_Sheet_Background(s.stack.back());
  s.stack.pop_back();
}

void Prop_Sheet_Displacement(int* dx, int* dy) {
  Prop_Sheet* sheet = Top_Sheet();
  Trace_Environment_Call("Prop_Sheet_Displacement");
  if (!sheet) return;
  // The addresses are kept and written at every later drag, so the variables must live as long as
  // the sheet. Null ends the binding for that direction.
  sheet->dx_variable = dx;
  sheet->dy_variable = dy;
  if (dx) *dx = sheet->dx;
  if (dy) *dy = sheet->dy;
}

void Inquire_Prop_Sheet_Displacement(int* dx, int* dy) {
  const Prop_Sheet* sheet = Top_Sheet();
  if (dx) *dx = sheet ? sheet->dx : 0;
  if (dy) *dy = sheet ? sheet->dy : 0;
  Trace_Environment_Call("Inquire_Prop_Sheet_Displacement -> %d %d", sheet ? sheet->dx : 0, sheet ? sheet->dy : 0);
}

void Set_Windows_Break_Button(int id) {
  if (Prop_Sheet* sheet = Top_Sheet()) sheet->break_id = id;
  Trace_Environment_Call("Set_Windows_Break_Button %d", id);
}

void Set_Windows_OK_Button(int id) {
  if (Prop_Sheet* sheet = Top_Sheet()) sheet->ok_id = id;
  Trace_Environment_Call("Set_Windows_OK_Button %d", id);
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode() {
  if (Prop_Sheet* sheet = Top_Sheet()) sheet->float_auto = true;
  Trace_Environment_Call("Set_Prop_Sheet_Edit_Float_Auto_Mode");
}

// ---------------------------------------------------------------------------
// Elements

void Change_Activity_PS(int handle, int state) {
  Trace_Environment_Call("Change_Activity_PS %d %d", handle, state);
  Sheet_Element* e = Find_Element(handle);
  Prop_Sheet* sheet = Sheet_Of(handle);
  if (!e || !sheet) return;
  // Only 1 makes an element react to input; any other value keeps it from being hit.
  e->activity = state;
  switch (e->kind) {
    case Element_Kind::scrollable_area:
      // An area that is switched off is not painted, so its last picture stays on the screen.
      if (state == 1) Paint_Area(handle);
      break;
    case Element_Kind::vertical_slider:
    case Element_Kind::horizontal_slider:
      if (const Sheet_Element* area = Find_Element(e->area))
        Draw_Slider(Compute_Slider(*sheet, *e, *area), e->activity);
      break;
    case Element_Kind::escape_area:
      break;
    default:
      Draw_Sheet_Element(*sheet, *e, 0);
  }
}

int Add_Single_Button_to_PS(int x, int y, const Button_Face* face, int id) {
  // A null face gives the OK button, which the Enter short key then finds as well. The face is
  // kept by address and must outlive the sheet.
  const Button_Face* f = face ? face : SYMBOLIC_OK_RASTER;
  // Corners are inclusive, hence the -1: a face 60 wide at x 10 covers 10 to 69.
  Sheet_Element e = Element_Of(Element_Kind::button, x, y, x + f->width - 1, y + f->height - 1, id);
  e.face = f;
  const int handle = Add_Element(e, "Add_Single_Button_to_PS");
  Trace_Environment_Call("Add_Single_Button_to_PS %d %d %s %d -> %d", x, y, Trace_Text(f->label), id, handle);
  return handle;
}

void Change_Action_State_PS(int handle, int state) {
  if (Sheet_Element* e = Find_Element(handle)) e->shows_pressed = state;
  Trace_Environment_Call("Change_Action_State_PS %d %d", handle, state);
}

void Reset_Button_Frame(int handle) {
  if (Sheet_Element* e = Find_Element(handle)) e->framed = 0;
  Trace_Environment_Call("Reset_Button_Frame %d", handle);
}

void Snap_Colored_Layout_of_Single_Button(int handle) {
  if (Sheet_Element* e = Find_Element(handle)) e->coloured = 1;
  Trace_Environment_Call("Snap_Colored_Layout_of_Single_Button %d", handle);
}

int Add_Help_to_PS(int x, int y, const char* topic) {
  const Button_Face& f = HELP_BUTTON_FACE;
  Sheet_Element e = Element_Of(Element_Kind::help_button, x, y, x + f.width - 1, y + f.height - 1, PS_HELP_ID);
  e.face = &f;
  e.topic = topic ? topic : "";
  const int handle = Add_Element(e, "Add_Help_to_PS");
  Trace_Environment_Call("Add_Help_to_PS %d %d %s -> %d", x, y, Trace_Text(topic), handle);
  return handle;
}

int Add_Text_to_PS(int x, int y, int visible_chars, int editable, int id, char* buffer) {
  const int chars = std::max(visible_chars, 1);
  Sheet_Element e = Element_Of(Element_Kind::text_field, x, y, x + Field_Box_Width(chars) - 1,
                               y + FIELD_BOX_HEIGHT - 1, id);
  e.buffer = buffer;
  e.visible_chars = chars;
  // The text may be as long as the box shows until Set_Text_Button_to_ScrollMode raises the limit.
  // The buffer is kept by address and is read and written during each edit.
  e.max_length = chars;
  e.editable = editable;
  const int handle = Add_Element(e, "Add_Text_to_PS");
  Trace_Environment_Call("Add_Text_to_PS %d %d %d %d %d %s -> %d", x, y, visible_chars, editable, id,
                         Trace_Text(buffer), handle);
  return handle;
}

void Set_Text_Button_to_ScrollMode(int max_length) {
  Trace_Environment_Call("Set_Text_Button_to_ScrollMode %d", max_length);
  Prop_Sheet* sheet = Top_Sheet();
  if (!sheet) return;
  // Applies to the text field added last on the top sheet, so it must be called before the next
  // text field is added. A limit below the visible characters is raised to them.
  for (auto e = sheet->elements.rbegin(); e != sheet->elements.rend(); ++e)
    if (e->kind == Element_Kind::text_field) {
      e->max_length = std::max(max_length, e->visible_chars);
      return;
    }
}

int Add_Float_to_PS(int x, int y, int width_chars, const char* format, double* value, int id) {
  const int chars = std::max(width_chars, 1);
  Sheet_Element e = Element_Of(Element_Kind::number_field, x, y, x + Field_Box_Width(chars) - 1,
                               y + FIELD_BOX_HEIGHT - 1, id);
  // The program's double is kept by address and written when an edit is taken. With a null pointer
  // a press on the field does nothing.
  e.value = value;
  e.format = format ? format : "%g";
  e.visible_chars = chars;
  const int handle = Add_Element(e, "Add_Float_to_PS");
  Trace_Environment_Call("Add_Float_to_PS %d %d %d %s %d -> %d", x, y, width_chars, Trace_Text(format), id, handle);
  return handle;
}

int Add_Register_to_PS(int x1, int y1, int x2, int y2, int tab_height) {
  Sheet_Element e = Element_Of(Element_Kind::register_tabs, x1, y1, x2, y2, 0);
  e.tab_height = tab_height;
  const int handle = Add_Element(e, "Add_Register_to_PS");
  Trace_Environment_Call("Add_Register_to_PS %d %d %d %d %d -> %d", x1, y1, x2, y2, tab_height, handle);
  return handle;
}

int Add_Member_to_Register(int register_handle, int x1, int x2, const char* label, int id) {
  const Sheet_Element* tabs = Find_Element(register_handle);
  // The register must exist before its members, since their height and top come from it.
  if (!tabs || tabs->kind != Element_Kind::register_tabs) {
    Trace_Environment_Call("Add_Member_to_Register %d: no register", register_handle);
    return 0;
  }
  // A tab lies in the register's top row: with y1 at 200 and a tab height of 24 it covers rows 200
  // to 223. x1 and x2 are screen pixels and do not count from the register's edge.
  Sheet_Element e = Element_Of(Element_Kind::register_member, x1, tabs->y1, x2, tabs->y1 + tabs->tab_height - 1, id);
  e.parent = register_handle;
  e.label = label ? label : "";
  const int handle = Add_Element(e, "Add_Member_to_Register");
  Trace_Environment_Call("Add_Member_to_Register %d %d %d %s %d -> %d", register_handle, x1, x2, Trace_Text(label),
                         id, handle);
  return handle;
}

// Selects and draws like a press on the tab, but no id is returned to the program through
// Edit_Prop_Sheet.
void Set_Selected_Register_Member(int register_handle, int id) {
  Trace_Environment_Call("Set_Selected_Register_Member %d %d", register_handle, id);
  Sheet_Element* tabs = Find_Element(register_handle);
  Prop_Sheet* sheet = Sheet_Of(register_handle);
  if (tabs && sheet && tabs->kind == Element_Kind::register_tabs) Select_Member(*sheet, *tabs, id);
}

int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int active, int id) {
  Sheet_Element e = Element_Of(Element_Kind::escape_area, x1, y1, x2, y2, id);
  e.activity = active ? 1 : 0;
  const int handle = Add_Element(e, "Add_Escape_Area_to_PS");
  Trace_Environment_Call("Add_Escape_Area_to_PS %d %d %d %d %d %d -> %d", x1, y1, x2, y2, active, id, handle);
  return handle;
}

void Set_Escape_Area_to_MouseMoveEvent(int handle) {
  if (Sheet_Element* e = Find_Element(handle); e && e->kind == Element_Kind::escape_area) e->on_move = 1;
  Trace_Environment_Call("Set_Escape_Area_to_MouseMoveEvent %d", handle);
}

int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int active, int framed, int step_x, int step_y,
                              Scrollable_Area_Paint paint, void* user, int mode) {
  // The content size starts at 0, so the area cannot scroll until
  // Resize_Origin_of_Scrollable_Area_PS gives it one. Nothing is painted yet; that happens on
  // activation.
  Sheet_Element e = Element_Of(Element_Kind::scrollable_area, x1, y1, x2, y2, 0);
  e.activity = active ? 1 : 0;
  e.frame_flag = framed;
  e.step_x = std::max(step_x, 1);
  // At least 1, so that a wheel notch always asks for some movement.
  e.step_y = std::max(step_y, 1);
  e.paint = paint;
  e.user = user;
  const int handle = Add_Element(e, "Add_Scrollable_Area_to_PS");
  Trace_Environment_Call("Add_Scrollable_Area_to_PS %d %d %d %d %d %d %d %d %d -> %d", x1, y1, x2, y2, active, framed,
                         step_x, step_y, mode, handle);
  return handle;
}

void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height) {
  Trace_Environment_Call("Resize_Origin_of_Scrollable_Area_PS %d %d %d", area, width, height);
  Sheet_Element* e = Find_Element(area);
  if (!e || e->kind != Element_Kind::scrollable_area) return;
  e->content_width = std::max(width, 0);
  e->content_height = std::max(height, 0);
  // Content that shrank may leave the old position beyond its end, so it is pulled back here. The
  // area is not repainted.
  Keep_Scroll_Inside(e);
}

void Set_Scrollable_Area_PS(int area, int x, int y) {
  Trace_Environment_Call("Set_Scrollable_Area_PS %d %d %d", area, x, y);
  Sheet_Element* e = Find_Element(area);
  if (!e || e->kind != Element_Kind::scrollable_area) return;
  e->scroll_x = x;
  e->scroll_y = y;
  // Clamped against the present content size, so the size must be set first: with content still 0
  // any position becomes 0. The change shows at the next paint.
  Keep_Scroll_Inside(e);
}

void Inquire_Scrollable_Area_PS(int area, int* x, int* y) {
  const Sheet_Element* e = Find_Element(area);
  if (!e || e->kind != Element_Kind::scrollable_area) {
    Trace_Environment_Call("Inquire_Scrollable_Area_PS %d: no scrollable area", area);
    // The program's variables keep their old values in this case.
    return;
  }
  if (x) *x = e->scroll_x;
  if (y) *y = e->scroll_y;
  Trace_Environment_Call("Inquire_Scrollable_Area_PS %d -> %d %d", area, e->scroll_x, e->scroll_y);
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag) {
  if (Sheet_Element* e = Find_Element(area); e && e->kind == Element_Kind::scrollable_area) e->frame_flag = flag;
  Trace_Environment_Call("Set_Scrollable_Area_PS_Frameflag %d %d", area, flag);
}

namespace {

// Places the strip just outside the area, to the right for a vertical slider and below for a
// horizontal one. An area ending at x 300 gets a strip from 301 to 317. The sheet needs room for
// it there.
int Add_Slider(Element_Kind kind, int area, int min_thumb, const char* call) {
  const Sheet_Element* a = Find_Element(area);
  if (!a || a->kind != Element_Kind::scrollable_area) {
    Trace_Environment_Call("%s %d: no scrollable area", call, area);
    return 0;
  }
  Sheet_Element e = kind == Element_Kind::vertical_slider
                        ? Element_Of(kind, a->x2 + 1, a->y1, a->x2 + SLIDER_WIDTH, a->y2, 0)
                        : Element_Of(kind, a->x1, a->y2 + 1, a->x2, a->y2 + SLIDER_WIDTH, 0);
  e.area = area;
  // Keeps the thumb large enough to grip; Compute_Slider lets it get smaller only when the track
  // itself is.
  e.min_thumb = std::max(min_thumb, 4);
  const int handle = Add_Element(e, call);
  Trace_Environment_Call("%s %d %d -> %d", call, area, min_thumb, handle);
  return handle;
}

void Set_Slider_Speed(int slider, double speed, const char* call) {
  Trace_Environment_Call("%s %d %g", call, slider, speed);
  Sheet_Element* e = Find_Element(slider);
  // A speed of zero or less is ignored and the old one stays, since it could not scroll in the
  // arrow's direction.
  if (e && (e->kind == Element_Kind::vertical_slider || e->kind == Element_Kind::horizontal_slider) && speed > 0)
    e->speed = speed;
}

}  // namespace

// The unnamed parameters have no effect.
int Add_VSlider_to_Scrollable_Area(int area, int, int min_thumb, int, int) {
  return Add_Slider(Element_Kind::vertical_slider, area, min_thumb, "Add_VSlider_to_Scrollable_Area");
}

int Add_HSlider_to_Scrollable_Area(int area, int, int min_thumb, int, int) {
  return Add_Slider(Element_Kind::horizontal_slider, area, min_thumb, "Add_HSlider_to_Scrollable_Area");
}

void Set_VSlider_Speed(int slider, double speed, double) { Set_Slider_Speed(slider, speed, "Set_VSlider_Speed"); }

void Set_HSlider_Speed(int slider, double speed, double) { Set_Slider_Speed(slider, speed, "Set_HSlider_Speed"); }

// Used for drawing and for hit testing alike, so what the user sees and what Track_Slider reacts
// to agree. It takes one direction of the area at a time and changes nothing.
Slider_Geometry Compute_Slider(const Prop_Sheet& sheet, const Sheet_Element& slider, const Sheet_Element& area) {
  Slider_Geometry g;
  g.vertical = slider.kind == Element_Kind::vertical_slider;
  g.x1 = slider.x1 + sheet.dx;
  g.y1 = slider.y1 + sheet.dy;
  g.x2 = slider.x2 + sheet.dx;
  g.y2 = slider.y2 + sheet.dy;
  const int start = g.vertical ? g.y1 : g.x1;
  const int end = g.vertical ? g.y2 : g.x2;
  // The arrows take a square of SLIDER_WIDTH at each end, and the track is what remains between
  // them.
  g.track_start = start + SLIDER_WIDTH;
  g.track_end = end - SLIDER_WIDTH;
  // The same measure that Keep_Scroll_Inside uses, so the largest scroll position puts the thumb
  // exactly at the track's end.
  g.visible = g.vertical ? area.y2 - area.y1 : area.x2 - area.x1;
  const int content = g.vertical ? area.content_height : area.content_width;
  const int scroll = g.vertical ? area.scroll_y : area.scroll_x;
  g.range = Largest_Scroll(content, g.visible);
  // A strip too short for two arrows gives a track of 0 instead of a negative length.
  const int track = std::max(g.track_end - g.track_start + 1, 0);
  // The thumb's share of the track equals the visible share of the content. For a strip from 0 to
  // 200 the track is 17 to 183, or 167 pixels; with 200 of 800 visible the thumb is 167 * 200 /
  // 800 = 41.
  int thumb = content > 0 ? static_cast<int>(static_cast<long long>(track) * g.visible / content) : track;
  // The lower bound is cut to the track because std::clamp needs its low bound not above the high
  // one. Content smaller than the area gives a thumb as long as the track.
  thumb = std::clamp(thumb, std::min(slider.min_thumb, track), track);
  // Continuing the example with a minimum thumb of 10, scroll 300 of a range of 600 gives (167 -
  // 41) * 300 / 600 = 63, so the thumb covers 80 to 120.
  const int offset = g.range > 0 ? static_cast<int>(static_cast<long long>(track - thumb) * scroll / g.range) : 0;
  g.thumb_start = g.track_start + offset;
  g.thumb_end = g.thumb_start + thumb - 1;
  return g;
}

// ---------------------------------------------------------------------------
// Drawing on the top sheet

void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int style) {
  Trace_Environment_Call("Draw_Funny_Text_to_PS %d %d %s %d %d", x, y, Trace_Text(text), font, style);
  // The position is passed on as given, without the sheet's displacement.
  Draw_Funny_Text(x, y, text, font, style);
}

void Draw_Funny_Area_to_PS(int kind, int x1, int y1, int x2, int y2, int mode) {
  Trace_Environment_Call("Draw_Funny_Area_to_PS %d %d %d %d %d %d", kind, x1, y1, x2, y2, mode);
  // mode goes to the trace only.
  Draw_Funny_Area(kind, x1, y1, x2, y2);
}
