// The version of the position file.  Its blocks have no version of their
// own; each reader gets the file's.
#pragma once

// The version written now.
inline constexpr int POSITION_FILE_VERSION = 22;

// Versions from this on are read as the current layout.
inline constexpr int POSITION_FILE_VERSION_CURRENT_FROM = 9999;

// 1 when a block of this file version can be read: 0 to 22 and 9999 on.  A
// negative version holds no data; 23 to 9998 are newer than the program
// (the position reader has told the user already).
inline int Is_Readable_File_Version(int version) {
  return version >= 0 && (version <= POSITION_FILE_VERSION || version >= POSITION_FILE_VERSION_CURRENT_FROM);
}

// The layout a readable version is read by.
inline int Layout_Version(int version) {
  return version >= POSITION_FILE_VERSION_CURRENT_FROM ? POSITION_FILE_VERSION : version;
}
