// The position while the input pages show it: the fields the pages show in
// other units, the page copies that some pages edit in place of the
// position's own fields, the consistency rules run after every change, and
// the choice lists of the detail pages.
//
// While the pages are shown the position (Current_Position) is in dialog
// units: the wheel and horizontal loads F_z,Ed and H_Ed of both states in
// kN, the lengths a_R, a and x_e in cm (DIALOG_UNIT_FIELDS of
// position_init.h), the buckling block's lengths in cm (buckling_page.h),
// the rail bolts' areas in cm² and preload in kN (fastener_block.h) and the
// load tables in kN and kNm; cross-section and plate dimensions stay in mm.
// The calculation, the position file and the export work in N and mm.
//
// A value the user did not edit comes back bit for bit from the page: each
// converted value is kept beside the page value it became by the window's
// record of the open position (Kept_Dialog_Value), and a page value still
// as shown gives the kept value back; a typed value is converted once.
#pragma once

#include "materials/plate_record.h"
#include "position/position_record.h"
#include "widgets/view_area_model.h"

// The page copies; valid from one Convert_Details_To_Dialog to the next
// Convert_Details_From_Dialog, while the pages bind their fields to them.
struct Details_Page_State {
  int choice_lists_filled = 0;        // set once the choice lists below were filled
  double stiffener_counts[3] = {};    // numbers of longitudinal stiffeners of the web, top and bottom
                                      //   flange groups, as doubles for number fields
  Plate_Record plate;                 // plate buckling: the single panel (t, b); load introduction: the rib
                                      //   plate (t, b, l); otherwise a display copy of the girder web; mm
  int f_rail_size = 0;                // F-rail size index 0..1 (F100, F120)
  int a_rail_size = 4;                // A-rail size index 0..6 (A45 .. A150)
  int rail_staggered = 0;             // rail fastening switches of a shear-resistant rail (fastening
  int rail_intermittent = 0;          //   means m: welded m > 0, intermittent m > 1, staggered m > 2)
  int rail_welded = 0;
};
extern Details_Page_State Details_Page;

// The page copies of the fatigue block's head, which the gamma_Mf block of
// the fatigue edition edits in place of the block.
struct Fatigue_Head_Page_State {
  int design_concept = 0;  // 0 "Schadenstoleranz", 1 "Versagen ohne Vorankündigung"
  int consequence = 1;     // 0 "niedrig", 1 "hoch"
  int standardised = 1;    // gamma_Mf from the national annex ("genormt")
  double gamma_Mf = 0.0;   // gamma_Mf
};
extern Fatigue_Head_Page_State Fatigue_Head_Page;

// The choice lists of the detail pages, filled once (Init_Details_Choice_Lists).
inline constexpr int RAIL_FORM_CHOICES = 4;
inline constexpr int CRANE_CLASS_CHOICES = 10;
inline constexpr int RAIL_WEAR_CHOICES = 3;
inline constexpr int LOAD_INTRO_KIND_CHOICES = 4;
extern Choice_Entry Rail_Form_Choices[RAIL_FORM_CHOICES];         // "Flachstahl", "Form A", "Form F", "Sonderform"
extern Choice_Entry A_Rail_Size_Choices[A_RAIL_COUNT];            // "45" .. "150"
extern Choice_Entry F_Rail_Size_Choices[F_RAIL_COUNT];            // "100", "120"
extern Choice_Entry Crane_Class_Choices[CRANE_CLASS_CHOICES];     // "S0" .. "S9"
extern Choice_Entry Rail_Wear_Choices[RAIL_WEAR_CHOICES];         // "neuwertig", "12.5%", "25%"
extern Choice_Entry Load_Intro_Kind_Choices[LOAD_INTRO_KIND_CHOICES];
extern Choice_Entry Flange_Choices[2];                            // "Obergurt ", "Untergurt"
extern Choice_Entry Wheel_Load_Side_Choices[2];                   // "Radlast am Obergurt ", "... Untergurt"

// Fills the choice lists on its first call of the run, all entries black
// when active, silver otherwise (the colours of that call stay); later
// calls do nothing.  Every detail-page block calls it before its items.
void Init_Details_Choice_Lists(int active);

// To dialog units: the page plate from the position's material and the
// girder web (load introduction: the transverse stiffener as rib plate,
// thickness t_w, width h, length b_fo), checked silently; the seven fields
// of DIALOG_UNIT_FIELDS scaled; the rail size indices (the index of the form
// in use from the rail; the other form's index is kept (the window's record
// of the open position, open_position.h), and after a read of
// a position it is A 4 or F 0 again) and the fastening switches from the
// rail; the rail bolts (Convert_Fastener_To_Dialog; not in plate
// buckling, whose pages do not show them), the buckling block
// (Convert_Buckling_To_Dialog) and the fatigue head (Load_Fatigue_Head_Fields);
// the stiffener counts.  Nothing for none.
void Convert_Details_To_Dialog(Position_Record* position);

// Back to calculation units: a single buckling panel of plate buckling
// becomes the girder (the girder it replaces is kept by the window,
// Take_Option_Changes), a parametric flat bar h = plate width, t_w = plate
// thickness (load introduction: the rib plate gives the transverse
// stiffener h, t_w and b_fo = plate length; its other input stays as it
// is); the seven fields back; the size index of the rail form
// in use (flat bar and special form: unchanged) and the fastening means from
// the switches (a staggered switch without the intermittent one counts as
// continuous welds); rail bolts, buckling block and fatigue head back; the
// stiffener counts cut to whole numbers after 0.1 is added to their
// magnitude (a negative count stays negative, for the input check to
// refuse; one beyond an int is the largest int).  Nothing for none.
void Convert_Details_From_Dialog(Position_Record* position);

// Makes the page options consistent, checks the whole position
// (Check_Position_Input, with message boxes when show_messages is set) and
// leaves it in dialog units: the refresh of the derived input after every
// change.  A floating rail is not welded.  Crane-runway girder only: an A rail takes the
// F index of its head width (A 120 and A 150: F 120) and is not welded; an
// F rail keeps the A index within its head width (F 100: A up to 100, F 120:
// A from 120); a flat bar is welded.  The bolts of a shear-resistant rail
// stay as entered: the check refuses bolts of a class other than 8.8 and
// 10.9 (own strengths: of the class nearest to them) with its box, as a
// batch run of the file does.
// The fatigue edition has no single panel.  Then, in calculation units,
// the options the person changed since the refresh before keep what the
// value left held and get back what the value chosen held
// (Take_Option_Changes, position/open_position.h), the position is checked,
// the damage equivalence factors follow the crane class, and the window
// keeps the position as the refresh leaves it for the next one.  Returns
// the check's result: 1 when the input has errors, else 0; 1 for none.
int Check_Details_Page_Options(Position_Record* position, int show_messages);

// The page copies := the block's concept, consequence, gamma_Mf-standardised
// switch and gamma_Mf; Store_: the reverse.  Nothing for none.
void Load_Fatigue_Head_Fields(const Fatigue_Block* block);
void Store_Fatigue_Head_Fields(Fatigue_Block* block);

// The switch of Current_Position between the units as the pages need it,
// registered with the position (Set_Unit_Conversion_Hook) at start-up: to
// calculation units the load tables are stored (Store_Load_Tables) and the
// page copies written back (Convert_Details_From_Dialog), to dialog units
// Convert_Details_To_Dialog.
void Register_Page_Unit_Conversion();
