// The panel model of one ultimate-limit-state combination (or one given
// stress combination of a single panel) built from the position, and the
// running maximum of the utilisations that the per-combination driver
// folds its results into.
#pragma once

#include "plate_buckling/buckling_panel_model.h"
#include "position/position_record.h"

// What acts in one combination, in the sign convention of the verification
// (compression positive): N_Ed = -N, M_y,Ed = -M_y, V_z,Ed = |V_z| and, for
// biaxial loading, V_z,Ed = V_z, M_z,Ed = -M_z, M_x,Ed = M_x, V_y,Ed = V_y
// (N, Nmm): the shear forces with their signs, which add to or subtract
// from the torsion's shear stress panel by panel.
struct Buckling_Combination_Load {
  double N_Ed = 0.0;
  double M_Ed = 0.0;
  double V_Ed = 0.0;
  double M_z_Ed = 0.0;
  double V_y_Ed = 0.0;
  double M_x_Ed = 0.0;
  double F_z_Ed = 0.0;      // the position's transverse load when it counts, N
  int biaxial = 0;          // biaxial loading counts (switch on and reduced stress method)
  int stress_mode = 0;      // single panel with the block's stress combinations
  int index = 0;            // the stress combination 0..3 in stress mode
  int longitudinal = 0;     // longitudinal stresses act
  int transverse = 0;       // the transverse load (or sigma_z) counts
  int loaded = 0;           // something acts: the panel is verified
};

// What the combination puts on the panel.  Returns 1 when the driver must
// leave everything untouched (no combination outside stress mode), else 0
// with the load filled (loaded 0: nothing to verify, a stress-combination
// index outside 0..3 among them).  Tolerance 0.001 on every magnitude.
int Get_Buckling_Combination_Load(const Position_Record* position, const Load_Combination* combination, int index,
                                  Buckling_Combination_Load* load);

// The panel model of the position for the load: the checked girder, a,
// shear lag, the longitudinal stiffener groups (3 for a box girder, else the
// web; at most 200 stiffeners a group, positions from the plate edge, sub-
// panels numbered 1 to n + 1), the given alpha_cr per group, the transverse
// load, location and bearing stiffener, the transverse stiffener, the
// options and the forces; the method's own fields (iterations, stress
// combination, biaxial forces) are left to the caller.  The model is
// initialised first.  Returns 0, or 1 when a stiffener section fails its
// check.
int Fill_Buckling_Panel_Model(const Position_Record* position, const Buckling_Combination_Load* load,
                              Buckling_Panel_Model* model);
