// Stress-strain lines: the material laws of a section mask.  A line is
// described by a few parameters and compiled into at most six segments
// sorted by their upper bound strain, each evaluating one simple shape.
// Strains in mm/m, stresses in kN/m², compression negative.
//
// Type 1 lines are concrete-like (limited in compression, no tension limit),
// type 2 lines steel-like (limited at ±|epsu|).  The plastic capacities use
// one steel-like bilinear line per section part (Make_Steel_Line_Parameters).
#pragma once

#include <cmath>
#include <cstdint>

#include "section_analysis/section_mask.h"

inline constexpr int32_t LINE_CONCRETE_LIKE = 1;
inline constexpr int32_t LINE_STEEL_LIKE = 2;
inline constexpr uint32_t LINE_TYPE_CODE_BITS = 0x3fff;  // the type code's bits of the type word

// The parameter block of a line (fourteen doubles, in this order).
struct Stress_Strain_Parameters {
  double beta_d;               // compressive strength, kN/m², positive
  double beta_z;               // tensile strength, kN/m², positive
  double eps_d;                // strain at the compressive strength, mm/m, negative
  double eps_z;                // strain at the tensile strength, mm/m, positive
  double eps_u;                // limit strain, mm/m; its magnitude is used
  double eps_v;                // the line's own uniform pre-strain, mm/m
  double exponent;             // shape exponent up to the strength; 10000 or more: rigid-plastic
  double steigung;             // slope beyond the strength, kN/m² per mm/m
  double prestrain_curvature;  // curvature of the own pre-strain, mm/m per length unit
  double prestrain_direction;  // its direction in the mask's local system, rad
  double reserved[4];          // not used by the laws
};

// Shape kinds of a segment, with shape variable x and parameter p.
inline constexpr int32_t SHAPE_NONE = -1;      // no stress
inline constexpr int32_t SHAPE_CONSTANT = 0;   // f = 0: the stress is the offset
inline constexpr int32_t SHAPE_LINEAR = 1;     // f = x
inline constexpr int32_t SHAPE_PARABOLA = 2;   // f = x·(2 - x)
inline constexpr int32_t SHAPE_POWER = 3;      // f = 1 - (1 - x)^p for x < 1, else 1

struct Law_Segment {
  double origin;       // strain x0 at which the shape variable is 0
  double upper_bound;  // the segment applies to strains up to and including this one
  double stress_jump;  // stress change at the upper bound (merge step)
  double slope_jump;   // tangent change at the upper bound (merge step)
  double offset;       // stress added to the shape
  double amplitude;    // factor on the shape
  double scale;        // factor turning strain differences into x
  double parameter;    // exponent p of SHAPE_POWER
  int32_t kind;        // SHAPE_*
};

inline constexpr int MAX_LAW_SEGMENTS = 6;

struct Stress_Strain_Line {
  Counted_Item header;
  uint32_t type_word;               // type code in the low 14 bits
  char* name;                       // owned copy, may be null
  Stress_Strain_Parameters parameters;
  Strain_Plane evaluation;          // strain state of the group being integrated (written by the integration)
  Strain_Plane own_prestrain;       // compiled: (direction, epsV, curvature, 0)
  int32_t segment_count;            // compiled segments, 0 .. MAX_LAW_SEGMENTS
  Law_Segment segments[MAX_LAW_SEGMENTS];  // sorted by upper bound
};

// A new line: header (id, number 0, no references), the type word, an own
// copy of the name (none for null), the parameters, nothing compiled.  Null
// for null parameters or when memory is short.
Stress_Strain_Line* Create_Mask_Line(int32_t id, uint32_t type_word, const char* name,
                                     const Stress_Strain_Parameters* parameters);
// Frees a line that was never added to a mask (its name too); nothing for null.
void Free_Mask_Line(Stress_Strain_Line* line);

// Fills out with the bilinear steel law of modulus E (kN/m² per mm/m, i.e.
// N/mm²), strength f (N/mm²), limit strain eps_u (mm/m; 0 or less counts as
// 150) and hardening slope (kN/m² per mm/m): with F = 1000·f, E is raised to
// F/eps_u when F > E·eps_u; s = 0.9999·E when slope >= 0.9999·E, else
// max(slope, 0); kink e = (F - eps_u·s)/(E - s); betaD = betaZ = E·e,
// epsD = -e, epsZ = e, epsu = eps_u, exponent 1, steigung s, the rest 0.
// The law reaches F exactly at eps_u.  1; 0 for a null out.
int Make_Steel_Line_Parameters(double e_modulus, double strength, double eps_u, double slope,
                               Stress_Strain_Parameters* out);

// 1 when the line counts as concrete-like: type code 1, or a code other
// than 1 and 2 with epsu < 0.
int Is_Concrete_Like_Line(const Stress_Strain_Line* line);
// The type code of the line (low 14 bits of the type word).
int32_t Get_Line_Type_Code(const Stress_Strain_Line* line);

// Builds the segments and the own pre-strain plane.  The options have no
// effect on the laws.  1; 0 for a null line.
int Compile_Stress_Strain_Line(Stress_Strain_Line* line, const Mask_Options* options);
// Compiles every line of the mask with its options and sets
// MASK_LINES_COMPILED.  1 when every line compiled (a null slot fails).
int Compile_Mask_Lines(Section_Mask* mask);

// f(x) and f'(x) of a shape kind (0 for SHAPE_NONE and SHAPE_CONSTANT).
// Inline: the integration of a mask evaluates them at every point.
inline double Law_Shape_Value(int32_t kind, double x, double p) {
  switch (kind) {
    case SHAPE_LINEAR:
      return x;
    case SHAPE_PARABOLA:
      return x * (2.0 - x);
    case SHAPE_POWER:
      return x < 1.0 ? 1.0 - std::pow(1.0 - x, p) : 1.0;
    default:
      return 0.0;
  }
}

inline double Law_Shape_Slope(int32_t kind, double x, double p) {
  switch (kind) {
    case SHAPE_LINEAR:
      return 1.0;
    case SHAPE_PARABOLA:
      return 2.0 * (1.0 - x);
    case SHAPE_POWER:
      return x < 1.0 ? p * std::pow(1.0 - x, p - 1.0) : 0.0;
    default:
      return 0.0;
  }
}

// Stress and tangent of one segment at the strain, times factor:
// x = (strain - origin)·scale, stress = (f(x)·amplitude + offset)·factor,
// tangent = f'(x)·scale·amplitude·factor; both 0 for SHAPE_NONE.  Either out
// may be null.  Returns 1.
inline int Eval_Law_Segment(const Law_Segment* segment, double factor, double strain, double* stress,
                            double* tangent) {
  double value = 0.0;
  double slope = 0.0;
  if (segment->kind > SHAPE_NONE) {
    const double x = (strain - segment->origin) * segment->scale;
    value = (Law_Shape_Value(segment->kind, x, segment->parameter) * segment->amplitude + segment->offset) * factor;
    slope = Law_Shape_Slope(segment->kind, x, segment->parameter) * segment->scale * segment->amplitude * factor;
  }
  if (stress) *stress = value;
  if (tangent) *tangent = slope;
  return 1;
}

// The segment that applies at the strain: the first whose upper bound is at
// least the strain (a strain on a bound belongs to the lower segment); null
// beyond the last bound or without segments.
inline const Law_Segment* Find_Law_Segment(const Stress_Strain_Line* line, double strain) {
  for (int32_t i = 0; i < line->segment_count; ++i) {
    if (line->segments[i].upper_bound >= strain) return &line->segments[i];
  }
  return nullptr;
}

// Stress and tangent of the compiled line at the strain, times factor; 0
// where no segment applies.  Either out may be null.
void Eval_Stress_Strain_Line(const Stress_Strain_Line* line, double factor, double strain, double* stress,
                             double* tangent);
