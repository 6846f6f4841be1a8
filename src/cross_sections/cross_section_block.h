// The cross-section block of the position file: one text block per section
// of a position (girder, stiffener profiles, transverse stiffener, buckling
// options, crane-runway section).  The writer writes version 10; the reader
// takes every older version and fills what it lacks.  Only input fields are
// stored; the position reader checks the section after reading.
//
// Block as written (every line starts with a blank, "%lf" writes six
// decimals):
//     " %d\n"                     version (10)
//     " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf\n"
//                                 source, kind, h, t_w, b_fo, t_fo, b_fu, t_fu, rolled, r, a_o, a_u
//     " %s\n"                     the name, 39 characters, every blank as '~'   (version >= 1)
//     the material block (Write_Material)
//     " %lf %d\n"                 r_2 (>= 3), new-manager flag (>= 4)
//     " %lf %lf %d %d\n"          b_uo, b_uu (>= 5), through-welded top and bottom (>= 6)
//     " %d\n"                     hot-finished flag (>= 10)
// Line breaks carry no meaning when reading.
//
// Main thread only: two run-wide flags let each of the reader's notices about
// the profile manager appear once per run (never in batch mode).
#pragma once

#include <cstdio>

#include "shell/file_words.h"

#include "cross_sections/cross_section.h"

inline constexpr int CROSS_SECTION_BLOCK_VERSION = 10;

// Writes the block of the section.  The section is not changed.  0 on
// success, 1 without stream or section or when a write fails.
int Write_Cross_Section(std::FILE* file, const Cross_Section* section);

// Reads a block of any version up to 10 into the section.  Versions 0 and 1
// numbered the kinds without the round bar (a parametric kind above 1 is
// moved up by one) and rebuild a library profile from the library by its
// name, keeping the material read; from version 4 a library profile stored
// with the new manager becomes parametric when the manager is missing now.
// 0 on success; 1 without stream or section, for a refused version, a
// missing or unreadable value, a name longer than 39 characters or a switch
// outside its values (source 0 to 2, kind 0 to 17, the rolled, new-manager,
// through-welded and hot-finished switches 0 or 1); the section is then as
// it was.
// The words come from the file's reader (shell/file_words.h): the first
// word refused is kept there by its line, as written and with its reason.
int Read_Cross_Section(File_Words& file, Cross_Section* section);
