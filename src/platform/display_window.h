// The screen in a window of the X Window System, and the person at it.
//
// When graphics mode starts (Init_Grafik_Mode) without an interaction script
// (WKE_SCRIPT unset or empty) and DISPLAY names an X server that answers,
// the screen (px_screen.h) is shown in a window of the screen's size, titled
// "ec3details – <component> <position>" from the command line (the program's
// name alone when the command line has no position), and the window's mouse
// and keyboard become the user's input (wke_input.h), in real time.  With a
// script the X server is never asked, whatever DISPLAY says; without a
// server that answers the run stays headless, as without DISPLAY, and says
// so once on standard error.
//
// The raster stays the one source of pixels: the window shows a copy of it,
// brought up to date (the rows that changed) whenever the program waits for
// input, sleeps or calls pxFlsh, and repainted from that copy when another
// window uncovered it.  Nothing is ever drawn into the window otherwise.
//
// Input, as the script's commands would give it:
//   - pointer moves, the left and right buttons, the wheel (one event a
//     notch, positive away from the user); the pointer leaving the window
//     (not while a button is held: then when it is released outside);
//   - keys translated from their keysyms (the keyboard layout, Shift and
//     AltGr applied) into the codes of wke_keys.h: characters as their
//     code-page-850 bytes, the named keys, Ctrl+letter as 1 to 26; a dead
//     key, a modifier alone or a character without a byte gives no key;
//   - Shift, Ctrl and Alt as the getkeymask bits, reported when they change;
//   - the window's close button: the close callback (Close_Frame_Window).
//
// If the connection to the X server is lost, the run ends with exit status
// WKE_EXIT_SCRIPT_ENDED and a message on standard error: no input can come
// any more.
#pragma once

// Opens the window when the run calls for one (see above), at the screen's
// size, and puts the input under it.  1 when a window is open afterwards.
// A window already open is closed first.
int Open_Display_Window();

// Closes the window; the input goes back to the script (or to none).
void Close_Display_Window();

// 1 while a window is open.
int Display_Window_Open();

// Brings the window up to date with the raster (nothing without a window).
// Any thread; the caller may hold the screen (Screen_Hold).
void Show_Screen_In_Window();

// The frame title (WKESetFrameTitle, code page 850) is added to the window's
// title after the program's name and position.
void Set_Display_Window_Title(const char* frame_title);

// Another program of the environment (the profile manager) names itself
// (ASCII) for the head of its window's title and its window class, before
// graphics mode starts; "ec3details" otherwise.
void Name_Display_Program(const char* name);

// The environment's key code (wke_keys.h) for an X keysym with the modifier
// keys held (WKE_MODIFIER_* bits), or -1 when the key gives none.
int Key_Code_Of_Keysym(unsigned long keysym, int modifiers);
