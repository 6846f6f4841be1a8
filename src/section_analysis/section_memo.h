// The section values of every distinct model analysed before, so that a
// model met again is not analysed again.  A batch run verifies one girder
// under hundreds or thousands of load combinations and builds the same few
// sections for every one of them (the gross girder, its panels, the girder
// at a wheel); their section values depend on the model alone, never on the
// forces.
//
// The key is the model's whole content as it enters the analysis, bit for
// bit: the options, both switches, the values of
// Section_Results at entry (the given values of the options
// SECTION_OPTION_GIVEN_*), every node (id, line count, y, z) and every line
// (id, kind, its end nodes by list position, t_a, t_b, t, end cuts and
// fillet radii, and of its geometry the end points, rise, half thicknesses
// and tolerance, from which Set_Line_Geometry makes the rest), in list
// order.  Never an address: two models in the same records, or a model
// edited in place, are told apart by what they hold.  Only a model whose
// records are as they were built (no analysis step has written their
// working fields since Init_Section_Model) is looked up, so these are all
// that the analysis reads; and only an analysis that succeeded (status 0)
// without a diagnostic is kept, so a model that fails is analysed, and
// fails, again every time.
//
// Beside the section values an entry keeps the unit-stress coefficients of
// the stress points set up on its model (Set_Stress_Point), keyed by all
// of the point's data.
//
// Bounds: at most SECTION_MEMO_SIZE models, whose keys take at most
// SECTION_MEMO_KEY_BYTES together (the least recently used model makes
// room; a model with a longer key alone is not kept), and at most
// SECTION_MEMO_POINTS stress points per model (further points are computed
// each time).  Main thread only, like the one section model.
#pragma once

#include <cstddef>
#include <cstdint>

#include "section_analysis/section_model.h"
#include "section_analysis/stress_points.h"

inline constexpr int SECTION_MEMO_SIZE = 64;                     // models kept
inline constexpr std::size_t SECTION_MEMO_KEY_BYTES = 4u << 20;  // bytes of their keys together
inline constexpr int SECTION_MEMO_POINTS = 16;                   // stress points kept per model

// Switches the memo on (1, the program's setting) or off (0: every
// analysis and every stress point is computed anew; what the memo holds is
// kept for when it is switched on again).  The results are the same to the
// last bit either way.
void Set_Section_Memo(int on);
int Section_Memo_On();

// Empties the memo (a test's fresh start; the values never go stale by
// themselves, since the key is the content).
void Clear_Section_Memo();

// How often the analysis ran (computed) and how often a model met before
// took its values from the memo (reused) since program start, and the same
// for the coefficients of stress points.
struct Section_Memo_Counts {
  uint64_t computed = 0;
  uint64_t reused = 0;
  uint64_t points_computed = 0;
  uint64_t points_reused = 0;
};
Section_Memo_Counts Get_Section_Memo_Counts();

// The models kept now and the bytes of their keys.
int Section_Memo_Models();
std::size_t Section_Memo_Key_Bytes();

// ---------------------------------------------------------------------------
// For the analysis driver (section_analysis.cpp) and Set_Stress_Point

// Looks up the current model (its key made now and kept for
// Keep_Memo_Section), whose records must be as they were built: 1 with the section values of the analysis of the same
// content into results, the model then linked to that entry; 0 when it is
// not there or the memo is off.  Counts a reuse or a computation.
int Find_Memo_Section(Section_Results* results);

// Keeps results, the values of a successful analysis of the model looked up
// last by Find_Memo_Section, and links the model to the new entry.
void Keep_Memo_Section(const Section_Results& results);

// The model no longer holds the content of the entry it was linked to (it
// was released, edited or analysed outside the memo).
void Unlink_Memo_Section();

// The words of a stress point's key: its arguments to Set_Stress_Point and
// the model's options and given I_T and I_omega that the coefficients read.
inline constexpr int MEMO_POINT_KEY_WORDS = 15;
struct Memo_Point_Key {
  uint64_t word[MEMO_POINT_KEY_WORDS] = {};
};

// The coefficients kept for the point with the entry the model is linked
// to; null when there are none (or no link, or the memo is off).  Counts a
// reuse or a computation.
const Stress_Point_Coefficients* Find_Memo_Point(const Memo_Point_Key& key);

// Keeps the coefficients of the point with the linked entry, while it has
// room for them.
void Keep_Memo_Point(const Memo_Point_Key& key, const Stress_Point_Coefficients& record);
