#include "calculation/input_protocol.h"

// Not written yet: the protocol prints nothing.
void Print_Input_Protocol(Position_Record*, std::FILE*, int, int) {}

void Print_Load_Tables(Position_Record*, std::FILE*, int) {}
