// Message boxes of the environment.
//
// A box is built line by line (Init_Message, Set_Message_Title,
// Fill_Message) and then shown as a notice (Draw_Message) or as a yes/no
// question (Answer_is_Yes).  PrintMessage shows a notice whose lines are
// separated by '\n'.  Texts are code-page-850 bytes and are shown as they
// stand (never used as a format).
//
// Every box is written to the trace.  With a window open (display_window.h)
// the box is drawn on the screen and the person answers it
// (window_dialogs.h).  Otherwise, in graphics mode, the answer comes from
// the interaction script (wke_script.h: "answer ok|yes|no|cancel", where ok
// counts as yes and cancel as no), OK or no when the script says nothing at
// that point; the box's text is kept for its "expect_message".  Without
// graphics mode (batch runs) the box only goes to standard error and the
// trace: it never waits, a question is answered no.
#pragma once

// The font of a box's lines: the normal text font (px_fonts.h).  A line is
// shown as it stands, as wide as its text in this font.
inline constexpr int MESSAGE_TEXT_FONT = 4096;

void Init_Message();
void Set_Message_Title(const char* title);
void Fill_Message(const char* line);
void Draw_Message();
// Shows the filled box as a question; 1 for yes, 0 for no.  The argument is
// the environment's question style (1: yes/no buttons).
int Answer_is_Yes(int style);
void PrintMessage(const char* text);
