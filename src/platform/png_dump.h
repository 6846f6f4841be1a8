// The screen as a PNG file, for tests and for looking at what the program
// drew.  Files are 8-bit RGB PNGs; a file is written under a temporary name
// and renamed over the old one, so it is never left half-written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes the whole screen.  0 when written, 1 when not (the old file, if
// any, is then unchanged).
int Write_Screen_PNG(const char* path);

// Writes the rectangle (x1, y1)-(x2, y2) of the screen, both corners
// included, cut to the screen; 1 also when nothing of it is on the screen.
int Write_Screen_Rectangle_PNG(const char* path, int x1, int y1, int x2, int y2);

// A picture read from a PNG file: pixels as 0xRRGGBB, rows from the top.
struct PNG_Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// Reads any PNG file (converted to 8-bit RGB; transparency is dropped).
// 0 when read; 1 otherwise, with the reason in error when it is given.
int Read_PNG_File(const char* path, PNG_Image* image, std::string* error);
