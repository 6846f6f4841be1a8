// Plastic section moduli of the analysed section model: the model's line
// outlines (with their root fillets) become a section mask, one area and one
// steel stress-strain line per model line, and the limit-state search finds
// the plastic moment in four directions, each in both senses.
//
// The mask works in m (the model's cm × 0.01), kN/m² and mm/m.  The results
// are in the model's units: W in cm³, points in cm.
#pragma once

#include <string>

#include "section_analysis/mask_limit_search.h"
#include "section_analysis/stress_strain_line.h"

// One plastic limit state.  Not computed: all 0 with w = -1.0.
struct Plastic_Capacity {
  double y_s, z_s;  // the centroid, the reference point (cm)
  double alpha;     // direction of bending: the mask's y' axis turned by alpha (rad)
  double w;         // plastic section modulus, cm³; -1.0: not computed
  double y_n, z_n;  // where the plastic neutral axis cuts the centroidal axis it meets more steeply (cm)
  double beta;      // angle of the neutral axis in the turned frame (rad)
  double n;         // 1e6 · M_z of the limit plane / f
  double m;         // 1e8 · P of the limit plane / f
  double kappa;     // curvature of the limit plane, mm/m per m
  double lambda;    // its factor on the group pre-strains
};

inline constexpr int PLASTIC_CAPACITY_COUNT = 8;

// Records 0..3: bending about the directions 0 (y), π/2 (z), the principal
// angle and the principal angle + π/2; records 4..7 the same in the other sense.
struct Plastic_Capacity_Set {
  Plastic_Capacity record[PLASTIC_CAPACITY_COUNT];
};

inline constexpr int PLASTIC_STEEL_GRADE_ID = 5;  // the steel grade of the plastic calculation's line
inline constexpr int MASK_SLOT_PLASTIC = 0;      // mask of the model with the steel line
inline constexpr int MASK_SLOT_GIVEN_LINE = 1;   // mask of the model with a given line

// The steel line of the plastic calculation for the largest plate
// thickness t_max (cm): grade PLASTIC_STEEL_GRADE_ID, f_d = f_y(10·t_max)/1.1,
// eps_u 150 mm/m, hardening f_d/150.  All zero without the grade's row.
Stress_Strain_Parameters Make_Plastic_Steel_Line(double t_max);

// Builds the mask of the analysed model into slot 0 (null: the plastic steel
// line) or slot 1 (the given line), after destroying the slot's old mask.
// Needs a successful parts analysis of the current model (completed first,
// Complete_Section_Analysis, where the memo gave its values).  1 on success;
// 0 otherwise, the slot then marked invalid.
int Build_Section_Mask(const Stress_Strain_Parameters* line);

// Fills the eight records (not computed: w = -1.0).  Runs only after a
// successful parts analysis (the outline switch or option 4096; completed
// first where the memo gave its values) and with a
// buildable mask, which slot 0 keeps for further calls until the model is
// reset or analysed again.  A direction with the very bits of one before
// it (theta = 0: the principal directions are y and z) takes that one's
// records, as its own search would give them.  1 when the four directions
// were run; 0 otherwise and for a null set.
int Calc_Plastic_Capacities(Plastic_Capacity_Set* set);

// Both senses of one direction into first and second; the mask's transform
// is restored afterwards.  f is the line's stress at its ultimate strain
// (kN/m²), (y_s, z_s) the centroid (cm).
void Calc_Plastic_Direction(Section_Mask* mask, Plastic_Capacity* first, Plastic_Capacity* second, double f,
                            double y_s, double z_s, double alpha);

// One limit state (sense 0: target (0, f, 0, 0), sense 1: (0, -f, 0, 0)).
// The force weights, the global option word and the mask's options are
// restored afterwards.
void Iterate_Plastic_Limit(Section_Mask* mask, Plastic_Capacity* record, double f, double y_s, double z_s,
                           double alpha, int sense);

// The content of the one model that Calc_Plastic_Capacities depends on,
// written into key as bytes: the model's options, both switches and (with
// any SECTION_OPTION_GIVEN_* option) the given values; every node (id, y,
// z) and every line (id, kind, the ids of its end nodes or -1, t_a, t_b,
// rise, end cuts and fillet radii) in list order; the mask module's global
// option word; and the steel line of the plastic calculation.  Doubles go
// in as their bytes, so two models differing in any coordinate by one unit
// in the last place have different keys.  Returns 1 with the key; 0, the
// key emptied, when the model has not been analysed by parts successfully
// since it was built, and while the steel line has not been made yet (the
// first Calc_Plastic_Capacities that builds a mask makes it from its
// model's largest thickness, once per run).
int Make_Plastic_Capacity_Key(std::string* key);

// Releases the masks of both slots and clears their invalid flags: the
// model they were built from has changed.
void Release_Mask_Slots();
