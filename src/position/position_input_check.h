// Check and normalisation of a position's input before it is calculated,
// saved or shown.
#pragma once

#include <cstdio>

struct Position_Record;

// Checks the position's input, writing findings into the list when one is
// given.  For now the record is left as it is and the result is 0.
int Check_Position_Input(Position_Record* record, std::FILE* list, int message_flag, int mode);
