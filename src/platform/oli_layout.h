// The environment's list-layout calls.  Each takes the open output list and
// lengths in cm and writes one layout line into the list through the
// registered stdio table (its fprintf slot):
//
//     #OLI reserveSpaceCM 3
//     #OLI setBookmark 16 «Nachweise»      (no text: nothing after the code)
//     #OLI setYPositionCM 1 -0.5
//     #OLI setMarginsCM 1 12.5 0
//     #OLI storeYPosition 1
//     #OLI restoreYPosition 1
//     #OLI setFlags 896
//
// Numbers are written with "%g", texts in «» (bytes 0xAE and 0xAF).  Each
// call returns 0, or 1 when no list or no stdio table is given.
#pragma once

#include <cstdio>

int OLI_reserveSpaceCM(std::FILE* list, double height_cm);
// Code 16 opens a bookmark group, 17 (no text) closes the group opened
// last, 0 is a plain entry; 19 and 20 frame result sections.
int OLI_setBookmark(std::FILE* list, int code, const char* text);
int OLI_setYPositionCM(std::FILE* list, int mode, double y_cm);
int OLI_setMarginsCM(std::FILE* list, int mode, double left_cm, double right_cm);
int OLI_storeYPosition(std::FILE* list, int slot);
int OLI_restoreYPosition(std::FILE* list, int slot);
int OLI_setFlags(std::FILE* list, int flags);
