// The two load-combination lists of a position and the load data that goes
// with them (wheel and single loads, eccentricity, wheel position), and the
// load block of the position file.
//
// The roles of the lists follow the edition: plate buckling keeps its
// ultimate-limit-state combinations in the first list (second empty),
// fatigue its fatigue combinations in the first list (at least two, second
// empty), load introduction its serviceability combinations in the first
// list and its ultimate-limit-state combinations in the second.
//
// Load block (block version 8):
//     " %d\n"                 block version
//     " %d\n"                 first-list count
//     per combination:  " %s\n" designation (40 characters, blanks as '~'),
//                       " %lf %lf %lf" N, V_z, M_y, " %lf %lf %lf" V_y, M_z, M_x, "\n"
//     " %lf %lf %lf %d %lf %lf %d %lf %d %d %lf\n"
//                       F_GZG, H_GZG, a_R, load flange, s_s, e_y, forces at the
//                       unstiffened centroid, n_y, wheel position, bottom flange
//                       reinforced, x_e
//     " %d %d\n"              second-list count, 0 (spare)
//     per combination of the second list as above
//     " %lf %lf\n"            F_GZT, H_GZT
#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "position/position_record.h"
#include "shell/file_words.h"

// The version of the load block written now.
inline constexpr int LOAD_BLOCK_VERSION = 8;

// Most combinations a list read from a file may hold (the load tables of the
// pages and the force import hold no more).
inline constexpr int MAX_LOAD_COMBINATIONS = 10000;

// Clears the load data (load flange through the local stresses) and the
// switch of forces at the unstiffened centroid; the first list gets n
// combinations (1 for n < 1; at least 2 for fatigue), the second as
// Allocate_Second_Load_List with n, or for n < 1 with 1 for load
// introduction and 0 otherwise.  Every designation is " ".  Nothing for none.
void Init_Load_Lists(Position_Record* record, int n);

// The second list with n zeroed combinations of designation " " (none for
// n < 1).  Nothing for none.
void Allocate_Second_Load_List(Position_Record* record, int n);

// Frees both lists (counts 0, pointers none).  Nothing for none.
void Free_Load_Lists(Position_Record* record);

// Frees the result arrays of the last calculation (pointers none): they
// belong to the lists they were computed for.  Nothing for none.
void Free_Position_Results(Position_Record* record);

// Designation and the six forces, when both are given.
void Copy_Load_Combination(const Load_Combination* source, Load_Combination* target);

// 1 when a force component is given (Load_Components_Given; N, V_z and M_y
// only when in_plane_only is set), else 0.  0 for none.
int Test_Load_Combination_Forces(const Load_Combination* combination, int in_plane_only);

// 1 when the position looks at the in-plane forces N, V_z and M_y only:
// plate buckling, except with biaxial bending and the reduced stress method.
// 0 otherwise, and for none (Test_Load_Combination_Forces's in_plane_only).
int Load_Forces_In_Plane_Only(const Position_Record* record);

// The force components of a combination, as bits.
inline constexpr unsigned LOAD_COMPONENT_N = 1u << 0;
inline constexpr unsigned LOAD_COMPONENT_V_Z = 1u << 1;
inline constexpr unsigned LOAD_COMPONENT_M_Y = 1u << 2;
inline constexpr unsigned LOAD_COMPONENT_V_Y = 1u << 3;
inline constexpr unsigned LOAD_COMPONENT_M_Z = 1u << 4;
inline constexpr unsigned LOAD_COMPONENT_M_X = 1u << 5;
inline constexpr unsigned ALL_LOAD_COMPONENTS = (1u << 6) - 1;
// The components in the plane of the web: N, V_z and M_y.
inline constexpr unsigned IN_PLANE_LOAD_COMPONENTS = LOAD_COMPONENT_N | LOAD_COMPONENT_V_Z | LOAD_COMPONENT_M_Y;

// The components that the position's verification takes: plate buckling N,
// V_z and M_y (all six with biaxial bending and the reduced stress method,
// Load_Forces_In_Plane_Only), fatigue all but the torsional moment M_x (the
// notch stresses are those of the section under N, V_z, M_y, V_y and M_z),
// load introduction all six.  0 for none.
unsigned Load_Components_Taken(const Position_Record* record);

// The bound above which a component of a combination is given, in
// calculation units: 0.001 kN for a force, 0.001 kNm for a moment.  The one
// bound of a force entered: whether a combination is empty, which forces
// its heading names and which components a verification that does not take
// them names (and, in plate buckling, fails for) all ask
// Load_Components_Given.
inline constexpr double FORCE_COMPONENT_BOUND = 1.0;      // N
inline constexpr double MOMENT_COMPONENT_BOUND = 1000.0;  // Nmm

// The components of the combination (calculation units) that exceed their
// bound in magnitude (FORCE_COMPONENT_BOUND, MOMENT_COMPONENT_BOUND).  0 for
// none.
unsigned Load_Components_Given(const Load_Combination* combination);

// The components of the combination that the position's verification does
// not take (Load_Components_Given less Load_Components_Taken).  In plate
// buckling each of them fails the combination and the run: no force entered
// is left out of a passing verdict.  0 for none.
unsigned Load_Components_Left_Out(const Position_Record* record, const Load_Combination* combination);

// The components that some of the count combinations holds and the
// position's verification does not take (Load_Components_Left_Out of each,
// together); 0 for none or no list.
unsigned Load_List_Components_Left_Out(const Position_Record* record, const Load_Combination* combinations,
                                       int count);

// Whether the loads table of a plate-buckling position shows all six
// forces: with biaxial loading, and while a combination of the first list
// holds a force its verification does not take (that force fails the run,
// and the table shows it where it can be changed).  False for another
// edition and for none.
bool Buckling_Loads_In_Six_Columns(const Position_Record* record);

// The designation without its padding blanks; empty for none.  A
// designation of blanks only is empty: the load tables of the window pad it
// to its field, the position file keeps none.  Every place that asks whether
// a combination has a designation asks this.
std::string Get_Trimmed_Designation(const Load_Combination* combination);

// 1 when either list holds a combination without forces, else 0.  Fatigue
// never has any; plate buckling looks at the in-plane forces, all six with
// biaxial bending and the reduced stress method; load introduction at all six.
int Find_Empty_Load_Combinations(const Position_Record* record);

// The two lists of a position apart from it, as its load block holds
// them: the first list's combinations, and the second's (none where the
// position has no second list).
struct Load_Lists {
  std::vector<Load_Combination> first, second;
  bool operator==(const Load_Lists&) const = default;
};

// Copies of the position's lists as the load block writes them (the
// second only where the position has one).
Load_Lists Load_Lists_Of(const Position_Record& record);

// The load block.  0, or 1 for none or a failed write.
int Write_Load_Block(std::FILE* file, const Position_Record* record);

// The load block without both lists, their counts included: the window
// compares and merges the lists apart from the text of the rest
// (Read_Load_Block_Given_Lists reads such a block).
int Write_Load_Block_Without_Lists(std::FILE* file, const Position_Record* record);

// One list as the load block writes it: its count (the second list's with
// the spare 0 after it) and its combinations.  0, or 1 for a failed write.
int Write_Load_List(std::FILE* file, std::span<const Load_Combination> list, bool second);

// The text of a combination as the load block writes it: its designation's
// line and its forces' line, with 7 values (the designation, then N, V_z,
// M_y, V_y, M_z and M_x), each a token of the file; two combinations whose
// tokens are alike are the same to a file.  Empty when it cannot be
// written.
inline constexpr int LOAD_COMBINATION_TOKENS = 7;
std::string Load_Combination_Text(const Load_Combination& combination);

// The combination as a file that holds it gives it back (the load block's
// reader on its text: a designation cut to 40 characters and trimmed, each
// force as Position_File_Value gives it).  false, *read unchanged, when the
// text does not read back (a designation holding a tab or a line end).
bool Load_Combination_As_Read(const Load_Combination& combination, Load_Combination* read);

// Reads the load block into the record's lists and load data (block
// versions 0 to 8; older blocks lack values, which are then filled as the
// program did when they were current).  0; 1 for a newer or negative block
// version, a missing or damaged value, a designation of more than 40
// characters without its padding blanks (the writer would cut it), a list
// count outside 0..10,000 or a switch outside its values (load flange 0 or
// 1, wheel position 0 to 3, the on/off switches of the forces at the
// unstiffened centroid, the reinforced bottom flange and, in blocks before
// version 4, the transverse load): the record is then unchanged.
// The words come from the file's reader (shell/file_words.h): the first
// word refused is kept there by its line, as written and with its reason.
int Read_Load_Block(File_Words& file, Position_Record* record);

// Read_Load_Block of a block written without its lists
// (Write_Load_Block_Without_Lists): the lists are those given, taken as
// their counts read would be (at most 10,000, a fatigue list of at least
// two).
int Read_Load_Block_Given_Lists(File_Words& file, Position_Record* record, const Load_Lists& lists);
