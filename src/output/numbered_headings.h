// Numbered chapter headings of the output list, with bookmarks.
//
// Headings are numbered by level (1., 1.2., 1.2.3. ...) up to level 6; a
// deeper level is numbered as level 6.  Each heading also becomes an entry
// of the list's contents, a bookmark of the list viewer set with
// OLI_setBookmark: code 16 opens a group, 17 without a text closes the group
// opened last, 0 is a plain entry.  Level-1 headings open a group under
// which the deeper headings stand.  The numbering runs over the whole list;
// the list head resets it (Setup_Heading_Numbering).
//
// The caller ends any open text block (Close_Text_Block) before a heading.
#pragma once

#include <cstdio>

// Bookmark codes of the list viewer.
inline constexpr int BOOKMARK_ENTRY = 0;
inline constexpr int BOOKMARK_OPEN_GROUP = 16;
inline constexpr int BOOKMARK_CLOSE_GROUP = 17;

// Deepest numbered level.
inline constexpr int MAX_HEADING_LEVEL = 6;

// Heading level of the running list: the calculation driver sets it to 1
// before each of its top-level headings and counts it up after it, and every
// printer it calls writes its own headings at this level (counting up and
// back around deeper parts).  1 at start and after every list run.
extern int Current_Heading_Level;

// Longest caption and heading text, in characters; longer captions are cut.
inline constexpr int MAX_HEADING_TEXT_LENGTH = 255;

// Counters := 0, no group open, and headings without numbers when
// no_numbering is set (they still count).
void Setup_Heading_Numbering(int no_numbering);

// Deepest level whose headings get a bookmark (6 after the list head).
void Set_Bookmark_Depth(int level);
// Deepest level whose headings open a bookmark group (1 after the list head).
void Set_Bookmark_Group_Level(int level);

// Heading of the given level, caption formatted printf-style.  Level 0 is an
// unnumbered emphasised line without a bookmark that does not count.  A
// level from 1 up to the group level (and below the bookmark depth) closes
// the groups still open at that level or deeper and opens its own.  Nothing
// without a stream or with a negative level.
void Write_Numbered_Heading(std::FILE* list, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// The same heading with the caller's bookmark code and no group handling.
void Write_Heading_With_Bookmark(std::FILE* list, int level, int bookmark_code, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// The common part of both for a level of 1 or more: counts, moves down
// 0.254 cm, keeps 3 cm with the heading on one page, sets the bookmark when
// wanted (and the level is within the bookmark depth) and writes the
// numbered text: level 1 in style 5 with 0.1 cm after it, deeper levels in
// style 4 with strong emphasis.
void Write_Heading_Body(std::FILE* list, int level, const char* caption, int bookmark_wanted,
                        int bookmark_code);
