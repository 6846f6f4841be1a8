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
// design values, online calculation and result export off, no input
// corrections in force.
void Init_New_Position(Position_Record* record);

// Init_New_Position, then detail level 1, scale 5.0, S235 with its strengths
// and the default input of the edition.  Nothing for none.
void Reset_Position_To_Defaults(Position_Record* record);

// The fillet-weld throats a new position's rolled girder holds for its
// junctions, and a welded girder or transverse stiffeners switched on take
// where they hold none, mm: given as the check takes them (EN 1993-1-8
// 4.5.2(2): at least 3 mm), like the rail's welds and the welded plate's of
// a new position.
inline constexpr double NEW_GIRDER_WELD_THROAT = 5.0;

// A girder made welded at the window (in the editions that verify its
// welds, fatigue and load introduction) starts with throats the input check
// takes: each fillet-welded junction's throat (a_o, a_u) of 0 up to
// NO_WELD_THROAT becomes NEW_GIRDER_WELD_THROAT; a through-welded junction,
// a rolled girder and a throat typed (above the bound, or negative, for
// the check to refuse) stay.  Nothing for none.
void Give_Missing_Girder_Throats(Cross_Section* girder);

// Transverse stiffeners switched on at the window in the fatigue or the
// load-introduction edition, whose welds those editions verify, start with
// throats the check takes: a_st,f and a_st,w of 0 up to NO_WELD_THROAT
// become NEW_GIRDER_WELD_THROAT; plate buckling keeps its 0.  Nothing for
// none or stiffeners off.
void Give_Missing_Stiffener_Welds(Position_Record* record);

// The default input of a new position of the record's edition, normalised
// by the input check.
void Set_Position_Defaults(Position_Record* record);

// The position's material is the girder's and that of every other part:
// the material of each part of the table (Position_Parts: the girder, the
// crane rail, the sections of the three stiffener layouts, the transverse
// stiffener and the load introduction's crossing girder) becomes a copy of
// it, with the strengths in force for the part's governing plate thickness
// (Get_Max_Plate_Thickness; the rail's for thickness 0).  A part that the
// edition takes whose stored grade is weaker than the position's or no
// grade at all stays as read (Part_Material_Kept), for the input check to
// refuse, until the person changes the material or the part at the window
// (Give_Position_Material).  The position's own material is left as it is.
// The input check applies it on every run (reading a file, each change at
// the window, each calculation), so that a part's material block read from
// a file never decides what is verified.  Nothing for none.
void Derive_Part_Materials(Position_Record* record);

// The seven fields of the position that the pages show in dialog units:
// the wheel loads F_z,Ed and horizontal loads H_Ed of both states (N, kN on
// the pages) and the lengths a_R, a and x_e (mm, cm on the pages), in this
// order, each with its factor from calculation to dialog units.
struct Dialog_Unit_Field {
  double Position_Record::*field;
  double to_dialog;       // calculation value times this gives the dialog value
  double to_calculation;  // and dialog value times this the calculation value
};
inline constexpr int DIALOG_UNIT_FIELD_COUNT = 7;
inline constexpr Dialog_Unit_Field DIALOG_UNIT_FIELDS[DIALOG_UNIT_FIELD_COUNT] = {
    {&Position_Record::F_GZG, 0.001, 1000.0}, {&Position_Record::H_GZG, 0.001, 1000.0},
    {&Position_Record::F_GZT, 0.001, 1000.0}, {&Position_Record::H_GZT, 0.001, 1000.0},
    {&Position_Record::a_R, 0.1, 10.0},       {&Position_Record::a, 0.1, 10.0},
    {&Position_Record::x_e, 0.1, 10.0}};

// Converts one field: (value, factor, index into DIALOG_UNIT_FIELDS,
// context) -> the converted value.  factor is to_dialog on the way to the
// pages and to_calculation on the way back.
using Dialog_Unit_Scaler = double (*)(double value, double factor, int field, void* context);

// The one routine that scales the seven fields: to dialog units (to_dialog
// true) or back, each field through the scaler (none: value times factor).
// Nothing for none.
void Scale_Dialog_Unit_Fields(Position_Record* record, bool to_dialog, Dialog_Unit_Scaler scaler, void* context);

// The switch of the whole position between the units, as the input pages
// extend it: they also store their load tables and exchange their page
// copies with the position.  They register it at start-up (Program_Main);
// the position never reaches upwards.
struct Unit_Conversion_Hook {
  void (*to_calculation)(Position_Record* record) = nullptr;
  void (*to_dialog)(Position_Record* record) = nullptr;
};
// Registers the hook (both entries none: none) and returns the one
// registered before, for restoring it.
Unit_Conversion_Hook Set_Unit_Conversion_Hook(const Unit_Conversion_Hook& hook);

// To dialog units for the pages and back, before every calculation, save
// and export: the registered hook's entry, or without one the seven fields
// alone (Scale_Dialog_Unit_Fields without scaler).  Nothing for none.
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
