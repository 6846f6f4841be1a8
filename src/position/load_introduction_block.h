// The block that edition 163 adds to a position: which load-introduction
// checks are wanted, what kind of load a bending girder carries and where,
// the crossing girder, the plate or bearing of the other load kinds, ribs,
// and the utilisations of the last calculation.  Lengths in mm.
#pragma once

#include <cstdio>
#include <string>

#include "cross_sections/cross_section.h"
#include "shell/file_words.h"

struct Position_Record;

// Load kinds of a bending girder (Load_Introduction_Block::load_kind), stored.
inline constexpr int LOAD_BY_CROSSING_GIRDER = 0;
inline constexpr int LOAD_BY_WELDED_PLATE = 1;
inline constexpr int LOAD_BY_SUPPORT = 2;
inline constexpr int LOAD_OTHER = 3;   // with a given stiff bearing length

// Where the patch-loading check is made (location), stored.
inline constexpr int LOAD_IN_SPAN = 0;
inline constexpr int LOAD_AT_INTERMEDIATE_SUPPORT = 1;
inline constexpr int LOAD_AT_GIRDER_END = 2;

// The checks of the load introduction that give a utilisation: the
// maxima of the block and the name of the check that governs them.  Not
// stored.  A check added to the load introduction gets its value here and
// its name and limit state in the table of load_introduction_block.cpp.
enum class Load_Intro_Check {
  none,                    // no single check: a failure of the run as a whole
  web_crushing,            // "Stegpressung (GZT)": the load alone and the ultimate combinations at the web root
  elastic_behaviour,       // "Elastisches Verhalten (GZG)" of a crane-runway girder
  flange_bending,          // "Flanschbiegung (GZG)" of a bending girder
  bottom_flange_capacity,  // "Unterflanschtragfähigkeit (GZT)"
  bottom_flange_bending,   // "Unterflanschbiegung (GZG)"
  ribs_ultimate,           // the ribs under the load in the ultimate limit state
  ribs_serviceability,     // the ribs in the serviceability limit state
  rail_welds,              // the fillet welds of a shear-resistant rail (ultimate)
  flange_welds,            // "Halsnähte (GZT)": the girder's fillet welds of the loaded flange
  rail_bolts,              // the high-strength bolts of a shear-resistant rail (ultimate)
  patch_loading,           // "Querlastbeulen (GZT)": eta_2, EN 1993-1-5 section 6
  patch_load_interaction,  // patch loading with bending, EN 1993-1-5 7.2
};

// The check that gives a maximum, and the combination where one governs.
struct Load_Intro_Governing {
  Load_Intro_Check check = Load_Intro_Check::none;
  int combination = 0;  // 1-based number in the check's list; 0: the load alone or no combination
  const char* failure = nullptr;  // why a failed check gave no utilisation, as the list names it without a
                                  // number (code page 850, static text); none when not given
};

struct Load_Introduction_Block {
  int serviceability = 1;         // serviceability checks wanted (flange bending, elastic behaviour)
  int ultimate = 1;               // ultimate checks wanted (web crushing, bottom flange)
  int transverse_load = 1;        // patch-loading check of the web wanted
  int load_kind = LOAD_BY_CROSSING_GIRDER;  // LOAD_BY_* / LOAD_OTHER
  Cross_Section crossing_girder;  // section of the crossing girder (load kind 0); HE280A after Init
  double plate_thickness = 0.0;   // t_p of the welded-on plate; for a support the bearing length b_eff, mm
  double plate_weld = 0.0;        // throat a_w of the plate welds, mm
  int location = LOAD_IN_SPAN;    // LOAD_IN_SPAN .. LOAD_AT_GIRDER_END
  double end_distance = 0.0;      // c, distance of the load from the girder end (location 2), mm
  int ribs = 0;                   // load introduced through ribs (the position's transverse stiffeners)
  double max_U_serviceability = 0.0;  // result over the serviceability combinations; not stored
  double max_U_ultimate = 0.0;    // result over the ultimate combinations (eta_1 of EN 1993-1-5 7.2); not stored
  double U_transverse_load = 0.0; // result: eta_2 of the patch-loading check; not stored
  double U_ribs = 0.0;            // result: ribs; not stored
  double U_interaction = 0.0;     // result: patch loading with bending; not stored
  double max_U = 0.0;             // result: largest utilisation, -1 when a check failed; not stored
  double max_U_ultimate_checks = 0.0;       // result: largest U of every ultimate check, -1 when one failed; not stored
  double max_U_serviceability_checks = 0.0; // result: largest U of every serviceability check, -1 when one failed; not stored
  Load_Intro_Governing governing;           // result: the check of max_U; not stored
  Load_Intro_Governing governing_ultimate;  // result: the check of max_U_ultimate_checks; not stored
  Load_Intro_Governing governing_serviceability;  // result: the check of max_U_serviceability_checks; not stored
  int connections_verified = 0;   // result: a weld or bolt was verified to EN 1993-1-8 (rail welds or bolts,
                                  // flange welds, rib welds); not stored
  int ribs_full_height = 0;       // derived: the ribs reach over the whole web; not stored
};

// The initial values; the crossing girder becomes HE280A.
void Init_Load_Introduction_Block(Load_Introduction_Block* block);

// Copies every field (the crossing girder through Copy_Cross_Section).
void Copy_Load_Introduction_Block(const Load_Introduction_Block* source, Load_Introduction_Block* destination);

// The maxima of the position's block (max_U, max_U_ultimate_checks,
// max_U_serviceability_checks) := 0, their governing checks none, and no
// weld or bolt verified.
void Clear_Load_Introduction_Result(Position_Record* position);

// Whether a check belongs to the ultimate limit state (none does not).
bool Is_Ultimate_Load_Intro_Check(Load_Intro_Check check);

// Enters the utilisation U of a check into the block's maxima by
// Raise_Utilisation_Maximum (output/utilisation.h: a failure stays
// governing): max_U always, max_U_ultimate_checks for an ultimate check,
// max_U_serviceability_checks for a serviceability check.  none, a failure
// of the run as a whole, fails max_U and each limit state's maximum that
// holds no computed utilisation; a limit state whose checks computed one
// keeps it, as its list line does (the page of the run's maximum says that
// the run failed, the tab of a limit state what its checks gave).  Where U is taken
// the check becomes the maximum's governing check; combination is the
// number of the combination (1-based in its list), 0 for a check of the
// load alone.  A check of welds or bolts to EN 1993-1-8 (rail welds, rail
// bolts, flange welds) marks the block's connections_verified, whatever its
// U, so that the list names the standard it was verified by.  failure: for
// a failed U, why the check gave none (static text, code page 850), kept
// with the governing check where the failure is taken.
void Enter_Load_Intro_Utilisation(Load_Introduction_Block* block, Load_Intro_Check check, double U,
                                  int combination = 0, const char* failure = nullptr);

// The governing check as the list names it (code page 850), with ", Lk n"
// for a combination: "Stegpressung (GZT), Lk 2", "Schienenschweißnähte";
// empty for none.
std::string Load_Intro_Check_Name(const Load_Intro_Governing& governing);

// The block of the position file (ultimate switch before serviceability).
// 0, or 1 when a write fails.
int Write_Load_Introduction_Block(std::FILE* file, const Load_Introduction_Block* block);

// Init, then the values that a position file of version `version` holds: up
// to 13 the one switch (serviceability := not ultimate); 14 to 17 the two
// switches; from 18 the load data and the crossing girder; from 19 the ribs
// switch.  0; 1 for a negative version or one from 23 to 9998, a missing or
// damaged value, a switch outside its values (load kind 0 to 3, location 0
// to 2, the other switches 0 or 1) or a failed section block: the block is
// then unchanged.
// The words come from the file's reader (shell/file_words.h): the first
// word refused is kept there by its line, as written and with its reason.
int Read_Load_Introduction_Block(File_Words& file, Load_Introduction_Block* block, int version);

// Whether the position asks for the patch loading of the web (EN 1993-1-5
// section 6): its switch is on and the load is one the check has, a load
// on the top flange or on the bottom flange of a bending girder (which the
// verification turns over).  A wheel hanging on the bottom flange of a
// crane-runway girder puts the web under it in tension: there the switch
// does not count (the page does not show it) and is kept as it is, so that
// the check returns with the wheel on the top flange.
bool Patch_Loading_Asked_For(const Position_Record& position);

// The length over which the load reaches the web root (EN 1993-1-5 6.5,
// EN 1993-6 5.7): its length s_s on the flange's outer face (mm) spread
// through the flange, t = t_f + r (r the root radius of a rolled girder, 0
// for a welded one), on either side: s_s + 2 t.  At the girder end
// (location LOAD_AT_GIRDER_END) the load of a bending girder stands c (the
// block's end distance, not below 0) from the end, and the spread cannot
// pass the end: s_s + t + min(c, t).  A wheel of a crane-runway girder
// keeps s_s + 2 t: its length comes through the rail (EN 1993-6 5.7.1).
struct Web_Root_Load_Length {
  double length = 0.0;   // mm
  double spread = 0.0;   // mm, t = t_f + r
  double c = 0.0;        // mm, the end distance where the end cuts the spread
  bool cut_by_end = false;  // the girder end cuts the spread (c < t)
};
Web_Root_Load_Length Get_Web_Root_Load_Length(const Position_Record& position, double s_s, double t_f, double r);

// Whether a bending girder (not a crane-runway girder) carries its load on
// its bottom flange: a support, which always stands there, or a load of
// any other kind entered there (a crossing girder or a welded-on plate
// under the girder, another load).  Such a load is verified on the girder
// turned over and, in the span, at an intermediate support.
bool Bending_Girder_Loaded_Below(const Position_Record& position);

// The load ribs of a bending girder (the position's transverse stiffeners,
// length l_st in their b_fo) as every check of the load introduction takes
// them.  A rib reaches the far flange when its length is not given (below
// LOAD_RIB_LENGTH_GIVEN) or ends within the fillet of a web-flange junction:
// longer than h_w - c, h_w = h - t_fo - t_fu the clear web height and c the
// larger fillet width of the two junctions (Get_Fillet_Sizes: r, or √2·a of
// a welded girder), at least LOAD_RIB_LENGTH_TOLERANCE.  Such a rib is one
// of the full web height: it carries the load into the web (no patch
// loading) and is verified as a rib of length h_w with its cut-outs at both
// flanges.  Any other rib ends short of the far flange and is verified with
// its length l_st, welded to the loaded flange and the web.
inline constexpr double LOAD_RIB_LENGTH_GIVEN = 0.1;       // mm
inline constexpr double LOAD_RIB_LENGTH_TOLERANCE = 0.01;  // mm
struct Load_Rib_Extent {
  bool full_height = false;  // the rib reaches the far flange
  double l_st = 0.0;         // mm, the length entered
  double h_w = 0.0;          // mm, the clear web height
  double fillet = 0.0;       // mm, c: the larger fillet width, at least LOAD_RIB_LENGTH_TOLERANCE
  double length = 0.0;       // mm, the length verified: h_w for a rib of the full web height, else l_st
};
Load_Rib_Extent Get_Load_Rib_Extent(const Cross_Section& girder, double l_st);

// Input normalisation of the block against the position: a crane-runway
// girder has no ribs; ribs of a bending girder reach over the web height
// (ribs full height) as Get_Load_Rib_Extent takes them, and the length of
// one that does becomes h_w (on the rib inputs the input check holds
// between Apply_Load_Intro_Defaults and Restore_Load_Intro_Inputs: the
// position keeps the length entered); a load on the bottom flange of a
// bending girder in the span (Bending_Girder_Loaded_Below) is verified at
// an intermediate support.  Returns 0.
int Normalize_Load_Introduction(Position_Record* position);

// Temporary defaults of the rib inputs (length and width of the transverse
// stiffener, its cut-out c_st) for those below 0.01 mm: web height h_w,
// (min(b_fo, b_fu) - t_w)/2 and 1.5 times the larger fillet width.  The
// kept values are given back by Restore_Load_Intro_Inputs.  One set only:
// the pair does not nest.
void Apply_Load_Intro_Defaults(Position_Record* position);
void Restore_Load_Intro_Inputs(Position_Record* position);
