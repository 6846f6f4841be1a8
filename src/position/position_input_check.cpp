#include "position/position_input_check.h"

int Check_Position_Input(Position_Record*, std::FILE*, int, int) { return 0; }
