/*
 * The counter only grows, so a changed value means another read.
 */
#include "position/position_read_count.h"

namespace {

int Reads = 0;

}  // namespace

int Position_Read_Count() { return Reads; }

void Count_Position_Read() { ++Reads; }
