// Interaction script of a headless run.
//
// The environment variable WKE_SCRIPT names a text file with one command per
// line; blank lines and lines starting with '#' are skipped.  Message boxes
// and questions take their answers from the "answer" commands, in order:
//
//     answer ok | yes | no | cancel
//
// Without a script, or when its answers are used up, a box is answered with
// its default (OK for a notice, no for a question).
#pragma once

#include <string>
#include <vector>

enum class Script_Answer { none, ok, yes, no, cancel };

// The next unused "answer" command, or none.
Script_Answer Take_Script_Answer();

// All commands of the script (the words of each line), read once.
const std::vector<std::vector<std::string>>& Script_Commands();

// Forgets the script read so far; the next call reads WKE_SCRIPT again.
void Reset_Interaction_Script();
