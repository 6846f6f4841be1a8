// The crane rail on the top flange of a crane-runway girder: form and size,
// wear, material, section values of the worn rail, fastening (bolts, fillet
// welds or clamps of a floating rail), rail pad, bolt edge distance and the
// crane class.  Section values of the A- and F-rails come from the built-in
// tables, those of a flat bar are computed, those of a special form are the
// user's.  All lengths in mm, areas in mm², second moments in mm⁴.
#pragma once

#include <cstdio>
#include <vector>

#include "cross_sections/cross_section.h"
#include "materials/fastener_record.h"
#include "materials/material_record.h"

// Rail kinds (Crane_Rail_Record::kind), stored.
inline constexpr int RAIL_FLAT_BAR = 0;
inline constexpr int RAIL_FORM_A = 1;
inline constexpr int RAIL_FORM_F = 2;
inline constexpr int RAIL_SPECIAL = 3;

// Wear states, stored.
inline constexpr int RAIL_NEW = 0;
inline constexpr int RAIL_WORN_12_5 = 1;   // 12.5 % of the height worn
inline constexpr int RAIL_WORN_25 = 2;     // 25 % worn

// Connection to the girder, stored.
inline constexpr int RAIL_SHEAR_RESISTANT = 1;
inline constexpr int RAIL_FLOATING = 2;

// Fastening of a shear-resistant rail, stored.
inline constexpr int RAIL_BOLTED = 0;                // high-strength bolts (floating rail: clamps)
inline constexpr int RAIL_CONTINUOUS_WELDS = 1;
inline constexpr int RAIL_INTERMITTENT_WELDS = 2;    // opposite each other
inline constexpr int RAIL_STAGGERED_WELDS = 3;

inline constexpr int A_RAIL_COUNT = 7;  // A45 .. A150
inline constexpr int F_RAIL_COUNT = 2;  // F100, F120
inline constexpr int CRANE_CLASS_COUNT = 10;  // S0 .. S9

struct Crane_Rail_Record {
  int kind = RAIL_FLAT_BAR;       // RAIL_FLAT_BAR .. RAIL_SPECIAL
  int size_index = 0;             // A-rail 0..6, F-rail 0..1
  int wear = RAIL_NEW;            // RAIL_NEW, RAIL_WORN_12_5, RAIL_WORN_25
  Material_Record material;       // steel of the rail
  double b_k = 0.0;               // head width (flat bar, special form: = b_r), mm
  double b_r = 0.0;               // foot width; flat bar and special form: the width, mm
  double h = 0.0;                 // nominal height of the new rail, mm
  double h_r = 0.0;               // height of the worn rail, used in every calculation, mm
  double A = 0.0;                 // area of the worn rail, mm²
  double I_y = 0.0;               // second moment about the horizontal axis, mm⁴
  double I_z = 0.0;               // second moment about the vertical axis, mm⁴
  double I_t = 0.0;               // torsion constant, mm⁴
  int connection = RAIL_SHEAR_RESISTANT;  // RAIL_SHEAR_RESISTANT, RAIL_FLOATING
  int means = RAIL_BOLTED;        // RAIL_BOLTED .. RAIL_STAGGERED_WELDS; floating: 0 (clamps), welds read
                                  // from a file kept until the input check takes the clamps
  int pad = 0;                    // 1: floating rail on an elastic rail pad
  double a_w = 0.0;               // throat of the rail welds, mm
  double l_w = 0.0;               // length of one section of intermittent welds, mm
  Fastener_Record fastener;       // high-strength bolts, or the clamp bolts of a floating rail
  double e_s = 0.0;               // edge distance of the bolts to the edge of the rail foot, mm (a negative one is
                                  // refused by the input check)
  int crane_class = 0;            // 0..9 for S0..S9

  bool operator==(const Crane_Rail_Record&) const = default;
};

// Every number 0, connection 1, material and fastener initialised.
void Init_Crane_Rail(Crane_Rail_Record* rail);

// Copies every field (material and fastener through their copy functions).
void Copy_Crane_Rail(const Crane_Rail_Record* source, Crane_Rail_Record* destination);

// The default rail of a new position: flat bar 50 x 30 worn by 25 %, S235
// with its strengths, continuous fillet welds a_w 5 mm (l_w 60 mm), bolts
// M16 8.8 (checked for admissibility), e_s 25 mm, crane class S2; then the
// derived values (h_r 22.5 mm, A 1125 mm²).
void Set_Crane_Rail_Defaults(Crane_Rail_Record* rail);

// The values of the rail the person switches on where it holds none, so
// that it starts with values the input check takes (a value typed or read
// from a file stays, for the check to judge): a rail never given (a flat
// bar of no height, no welds, no bolts chosen, no bolt distance) becomes
// the default rail, keeping its crane class; a welded rail's throat a_w of at most NO_WELD_THROAT (and
// the section length l_w of intermittent welds) takes the default's; a
// bolted rail's bolts nobody chose (the record's initial M5 4.6) become the
// default's M16 8.8, and a shear-resistant one's e_s of 0 the default's
// 25 mm.  Called when a rail form, connection or fastening is chosen
// at the window (a new position holds the default rail from its start).
void Give_Missing_Rail_Values(Crane_Rail_Record* rail);

// The room the bolts of a rail need on the top flange of a girder, as the
// input check holds them (E4 to E6): bolts through the rail's foot
// (shear-resistant) at least L1 = 1.2·d0 from the foot's edge and with
// their washer d_p/2 clear of the web and its top junction (t_w/2 + r
// rolled, √2·a_o welded) on the other side; clamp bolts beside the foot
// (floating) at least L1 from the flange's edge and with their washer as
// clear of the web and junction.  The bolts are the rail's, checked for
// admissibility, or the default M16 8.8 where nobody chose any
// (Give_Missing_Rail_Values).  Lengths in mm.
struct Rail_Foot_Bolt_Room {
  const char* size = "";  // the bolts' size name ("M16"; empty for own dimensions)
  double L1 = 0.0;        // 1.2·d0
  double e_s_min = 0.0;   // the distances e_s from the foot's edge the check takes: through the foot
  double e_s_max = 0.0;   //   L1 .. b_r/2 - clear, clamps max(0, clear - b_r/2) .. (b_fo - b_r)/2 - L1,
                          //   clear = t_w/2 + junction + d_p/2
  double needed = 0.0;    // through the foot: the foot's width they need, 2·(L1 + clear); clamps: the
                          //   flange's width they need, b_r + 2·(e_s_min + L1)
  bool fits = false;      // some e_s is taken: e_s_max >= e_s_min (within 0.001 mm)
};
Rail_Foot_Bolt_Room Rail_Foot_Bolt_Room_Of(const Crane_Rail_Record& rail, const Cross_Section& girder);

// Give_Missing_Rail_Values, and the distance e_s of the bolts of a rail
// switched to bolts or clamps at the window within the room the girder
// leaves them (Rail_Foot_Bolt_Room_Of), so that the part starts with
// values the check takes: a distance outside the room becomes the nearest
// one inside (to 0.1 mm inside where the room is that wide); where no
// distance fits it stays, and the window does not offer such bolts (a
// special form's foot) or the check names the distance.  The distance is
// kept with the bolts: it comes back with them.
void Give_Missing_Rail_Values(Crane_Rail_Record* rail, const Cross_Section& girder);

// The width a flat bar or special form is computed with: one from 0 up to
// 30 mm is taken as 30 mm; a negative one is damaged input and stays as
// entered, for the position's input check to refuse (widened, it would be
// computed as a rail never entered).
double Rail_Width_Taken(double b_r);

// Clamps the inputs and sets the derived values: connection into 1..2; flat bar and special form at least 30 mm wide with b_k =
// b_r (Rail_Width_Taken); flat bar h_r = h times 1, 0.875 or 0.75 by the
// wear with A, I_y, I_z and I_t of the solid rectangle (none, 0, for a
// refused negative width or height: Rail_Section_Derived); A- and F-rails from their tables by the
// size index (above the table: the last row; below 0, only from a damaged
// file: the first) and the wear; special form h = h_r.
void Update_Crane_Rail_Properties(Crane_Rail_Record* rail);

// A dimension of an A or F rail stored otherwise than its table gives it
// for the rail's size: the head width b_k, the foot width b_r or the height
// h, the value stored and the table's.
struct Rail_Table_Difference {
  double Crane_Rail_Record::*dimension;
  double stored;  // mm
  double table;   // mm
};

// The dimensions of an A or F rail that differ from its table's for its
// size by more than 0.001 mm; none for another rail.  Reading a file keeps
// a rail's stored dimensions, so that the input check can refuse them:
// which of the two the person meant cannot be told.
std::vector<Rail_Table_Difference> Rail_Table_Differences(const Crane_Rail_Record& rail);

// Whether the worn section values A, I_y, I_z and I_t follow from the
// rail's input: not for a flat bar of a negative width or height, which is
// refused and has none (they are 0, never those of another rail or
// negative).
bool Rail_Section_Derived(const Crane_Rail_Record& rail);

// Height factor of a worn rail, h_r / h: 0.875 for 12.5 % wear, 0.75 for
// 25 % wear, 1 otherwise.
double Get_Rail_Wear_Factor(int wear);

// Head widths of the A-rails (index 0..6) and F-rails (0..1); 0 for any
// other index.
double Get_A_Rail_Size(int index);
double Get_F_Rail_Size(int index);

// The rail block of the position file.  0, or 1 when a write fails.
int Write_Crane_Rail_Block(std::FILE* file, const Crane_Rail_Record* rail);

// Reads the rail block of a position file of version `version` (values the
// version lacks keep the record's), then updates the derived values; a flat
// bar or special form keeps the width read where it is narrower than 30 mm
// and the head width b_k read (the input check derives it), and a
// floating rail its welds read, for the position's input check to raise
// the width and to take the clamps with its note.  0; 1
// for a negative version or one from 23 to 9998, a missing or damaged value,
// a switch outside its values (kind 0 to 3, the size index of an A- or F-rail
// within its table, wear 0 to 2, connection 1 or 2, means 0 to 3, pad 0 or
// 1, crane class 0 to 9), a failed material or fastener block, or
// dimensions whose derived section values overflow: the record is then
// unchanged.  Blocks before version 8 hold no bolts: the record's bolts get
// the strengths of their material's grade.
// The words come from the file's reader (shell/file_words.h): the first
// word refused is kept there by its line, as written and with its reason.
int Read_Crane_Rail_Block(File_Words& file, Crane_Rail_Record* rail, int version);

// The section "Kranbahn" of the input protocol; depth passes on to the
// fastener description.  fastener_assumed: the rail was entered with
// another fastening and is computed floating on clamps, whose bolts are
// then named as assumed, not as entered.  Nothing without a list.
void Print_Crane_Rail_Input(const Crane_Rail_Record* rail, std::FILE* list, int depth, bool fastener_assumed = false);
