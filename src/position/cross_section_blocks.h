// The cross-section services that the blocks of a position take from the
// cross-section folder: the cross-section block of the position file
// (Write_Cross_Section, Read_Cross_Section: 0 on success, 1 on error, the
// section unchanged on a failed read) and the library profile HE280A
// (Set_Profile_HE280A).  Where the cross-section folder declares them, its
// headers are used; the declarations below have the same signatures.
#pragma once

#include <cstdio>

#include "cross_sections/cross_section.h"

#if __has_include("cross_sections/cross_section_block.h")
#include "cross_sections/cross_section_block.h"
#else
int Write_Cross_Section(std::FILE* file, const Cross_Section* section);
int Read_Cross_Section(std::FILE* file, Cross_Section* section);
#endif

#if __has_include("cross_sections/library_profiles.h")
#include "cross_sections/library_profiles.h"
#else
void Set_Profile_HE280A(Cross_Section* section);
#endif
