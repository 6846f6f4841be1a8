// Snapshot of the screen for the interaction script: the whole framebuffer
// written as a PNG file.
#pragma once

// Writes the screen to path as PNG; 0 on success, 1 when the file cannot be
// written or no screen exists.
int Write_Screen_Snapshot(const char* path);
