// The convex hull of the strain-relevant points of a section mask: for
// every point of a group's material, along the mask's local y' (u), the
// lowest and highest admissible strain of a plane (compression limit and
// tension limit less the group's own strain plane).  An admissible plane
// lies above the upper chain of the lower limits (list 1) and below the
// lower chain of the upper limits (list 2); the diagonal is the steepest
// such plane, touching both chains.
#pragma once

#include <cstdint>

#include "section_analysis/section_mask.h"

inline constexpr uint32_t MASK_HULL_VALID = 0x800;         // mask flag: the hull is up to date
inline constexpr uint32_t MASK_HULL_OWN_PLANES = 0x4000;  // mask flag: the lines' own planes shift the limits

struct Hull_Point {
  double u;                  // local y'
  double key;                // limit strain at the point, mm/m
  const Mask_Node* node;     // the node it came from (none for the added mode-1 point)
  const Mask_Group* group;   // its group
};

// The hull of a mask, one block (kept in Section_Mask::limit_hull).
struct Limit_Hull {
  int32_t capacity;          // points per list
  int32_t count[2];          // points in list 1 (lower limits) and list 2 (upper limits)
  int32_t top[2];            // index of the largest key of each list; -1 when empty
  int32_t diagonal[2];       // the diagonal's point in list 1 and in list 2; -1 when list 1 is empty
  double diagonal_slope;     // mm/m per length unit
  double reference;          // reference value of the mask (unused: 0)
  Hull_Point* points[2];     // into the block: capacity points each
  double* slopes[2];         // into the block: capacity + 1 slopes each
};

// Builds the hull of the mask into its hull block (grown when smaller; a
// failed growth frees the old block) and sets MASK_HULL_VALID.  The mask
// must be prepared (local coordinates).  Writes "Convex_Hull: Druck >
// Zug !!!" when the largest upper limit is below the largest lower limit
// and "Convex_Hull: Keine Diagonale gefunden !!!" when no pair touches both
// chains (diagnostics; the hull still counts as valid).  1; 0 for a null
// mask, no memory, or a point that cannot be added.
int Convex_Hull(Section_Mask* mask);

// -1, 0 or 1 by u and then by key.
int Compare_Hull_Points(const Hull_Point* a, const Hull_Point* b);
