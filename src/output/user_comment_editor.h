// The editor of the user's preliminary remarks ("Vorbemerkungen"): a small
// modal sheet with a multi-line text editor (widgets/text_editor.h),
// a picture, three lines of explanation and the buttons "abbrechen",
// "Hilfe" and "bestätigen".  It remembers its centre for the run (the
// screen centre at first, then where the user dragged it).
#pragma once

#include <string>

// Runs the editor on a copy of text (an empty text: none) in a buffer of
// 5000 characters, or of four times the text's length when that is more.
// Returns the edited text when the user confirms ("bestätigen"), and text
// itself when the user cancels ("abbrechen", Escape).  Confirming an empty
// editor returns its single line feed.
std::string Edit_User_Comment(const std::string& text, const char* title);
