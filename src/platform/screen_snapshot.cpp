/*
 * Answers each snapshot request with 1 and writes no file.
 */
#include "platform/screen_snapshot.h"

int Write_Screen_Snapshot(const char*) { return 1; }
