// The one position of the run and how it becomes valid: the edition flags
// with every sub-record initialised, a position without a file, the default
// input per edition, the switch between dialog and calculation units, and
// the section values of the girder with its web stiffeners.
#pragma once

#include <cstdio>

#include "cross_sections/stiffened_section.h"
#include "position/position_record.h"

// The position being edited.
extern Position_Record Current_Position;

// Set by the application number 145: the crane-runway pages and checks of
// the run read it.  None of the three editions is then set.
extern int Crane_Runway_Application;

// Sets the edition flags from the environment's application number and
// initialises every sub-record; both load lists get their minimum size.
void Init_Position_Kind(Position_Record* record);

// A position that has no file yet: safety factors from the annex, default
// material, Init_Position_Kind, no results, default print settings without
// design values, online calculation and result export off.
void Init_New_Position(Position_Record* record);

// Init_New_Position, then detail level 1, scale 5.0, S235 with its strengths
// and the default input of the edition.  Nothing for none.
void Reset_Position_To_Defaults(Position_Record* record);

// The default input of a new position of the record's edition, normalised
// by the input check.
void Set_Position_Defaults(Position_Record* record);

// Loads to kN and lengths a_R, a, x_e to cm for the pages, and back.
void Convert_To_Dialog_Units(Position_Record* record);
void Convert_To_Calculation_Units(Position_Record* record);

// The stiffened section of the girder: with longitudinal stiffeners on, the
// web layout's stiffeners at d_st,0 - t_fo (of the girder given) and then
// every d_st, and each group with the side of its layout.
void Build_Girder_Stiffened_Section(const Position_Record* record, const Cross_Section* girder,
                                    Stiffened_Section* stiffened);

// The section values of the girder given with the record's web stiffeners
// (Build_Girder_Stiffened_Section), printed into the list when one is given
// (Print_Section_Values with its two options).  Its result.
int Compute_Girder_Section_Values(const Position_Record* record, Cross_Section* girder, std::FILE* list,
                                  int depth, int print_plastic);
