// The section descriptor route: the section values of a cross-section of
// source 2 (a section described by a section descriptor, read from a stored
// position file only).  The route computes the descriptor in its current
// state, which in this program is always its default, the rolled I section
// "IPE300" of the profile library, through the section analysis; the
// cross-section's own fields are not changed.  Its lasting effects are the
// section analysis's model and results, which it replaces, and the user
// steel grade that it registers for the section's material.
//
// Main thread only: Current_Section_Descriptor, the two user-grade slots and
// Section_Value_Flags live for the run.
#pragma once

#include <cstdint>

#include "cross_sections/cross_section.h"

inline constexpr int DESCRIPTOR_NAME_SIZE = 36;

struct Section_Descriptor {
  int32_t type = 0;              // 0 I, 1 rectangular hollow, 2 channel, 3 T, 4 angle, 5 Z, 6 circular hollow,
                                 // 9 box, 10 flat, 11 round bar, 12 monosymmetric I, 999 imported
  int32_t kind_word = 5;         // handed on to the value request
  int32_t third_word = 110;      // not read
  int32_t parametric = 0;        // 0: the library profile of the name
  int32_t words[2] = {5, 32};    // not read
  int32_t tapered = 0;           // 0: one parameter set
  int32_t reference = 311;       // library reference handed to the value request
  int32_t mirrored = 0;          // nonzero: mirrored section
  int32_t further_word = 7319;   // not read
  double further[2] = {180.0, 1.0};  // not read
  double start_set[8] = {};      // parametric dimensions at the start (not used here)
  double end_set[8] = {};        // and at the end
  char name[DESCRIPTOR_NAME_SIZE] = "IPE300";  // profile name
  int32_t import_reference = 0;  // number of an imported special section
};

// A request for the section values at one position along the member.
struct Section_Value_Request {
  int32_t kind_word = 0;
  int32_t reference = 0;
  int32_t shape = -1;            // 0 library profile, 1..13 parametric, 99 imported, -1 none
};

extern Section_Descriptor Current_Section_Descriptor;

// Bits of Section_Value_Flags: the values taken from the profile table.
inline constexpr uint32_t SECTION_VALUE_FLAGS_ROUTE = 0x1E01E;
extern uint32_t Section_Value_Flags;  // 0x1E at the start of the run

// The default descriptor; 1, 0 for none.
int Init_Section_Descriptor(Section_Descriptor* descriptor);

// The request, its dimension set (8 values, parametric shapes only) and its
// name text (40 bytes: '-' or blank for a mirrored or a plain section, three
// blanks, the trimmed name) for the position (0..1).  1, 0 for a missing
// argument.
int Make_Section_Value_Request(const Section_Descriptor* descriptor, double position,
                               Section_Value_Request* request, double* dimensions, char* name_text);

// Builds and analyses the section model of the request (library profiles
// only; a placement {dy, dz, angle} moves the finished model).  The status
// of the last step, below 1 on success.
int Calc_Descriptor_Section_Values(const double* placement, const Section_Value_Request* request,
                                   const char* name_text, const double* dimensions, int result_kind,
                                   const char* special_file, std::FILE* messages);

// Make_Section_Value_Request and Calc_Descriptor_Section_Values; 1 on success.
int Calc_Descriptor_Values_At(Section_Descriptor* descriptor, double position, const double* placement,
                              int result_kind);

// Registers the section's material as a user steel grade where it needs one,
// sets Section_Value_Flags and computes Current_Section_Descriptor at the
// middle of the member.  The descriptor when its values were computed, none
// on failure.  The mode is not used.
const Section_Descriptor* Calc_Section_Values_By_Descriptor(const Cross_Section* section, int mode);

// The user-grade slots assigned so far (0 while unassigned): grade set 1
// (built-in grades) and set 0 (grade library).
int Descriptor_Grade_Slot(int set);
