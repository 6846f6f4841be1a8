// Verification of one side of a two-sided fillet weld between two parts at
// 90° by the directional method of EN 1993-1-8 4.5.3.2:
//   condition 1: (sigma_perp² + 3 (tau_perp² + tau_parallel²))^(1/2)
//                <= f_u / (beta_w gamma_M2),
//   condition 2: |sigma_perp| <= 0.9 f_u / gamma_M2,
// with f_u and beta_w of the weaker joined part (the lower f_u in force;
// with the German annex a part thicker than 40 mm takes the f_u of its
// band t <= 40 mm).  The forces per unit length on the throat are given
// (load mode 1, rib welds) or derived from N and V_perp on the weld length
// (load mode 0: the normal force halved between the two sides, the shear
// force whole on this one, both with their signs; load mode 2, rail welds:
// both forces this weld's own, with their signs).
//
// Print depth: 0 the notices, errors and the verdict lines; 1 adds one
// short line for the forces, one for the stresses and the strength
// formulas; 2 and more a heading "Tragfähigkeit einer Kehlnaht", the full
// formulas and their content 0.3 cm in.  The results are the same without
// a list.  Forces per unit length N/m (printed kN/m), stresses N/mm².
#pragma once

#include <cstdio>

#include "connections/weld_joint.h"

// Clears sigma_1,w,Ed, sigma_2,w,Ed, f1w,d, f2w,d and U, runs
// Check_Weld_Joint_Input (detailed at depth 2 and more), then
// Check_Weld_Stresses.  Returns 0 with U the larger utilisation of the two
// conditions (it may exceed 1), or 1 with U = -1 when the input, the forces
// or a strength failed; 1 for no joint.
int Verify_Weld_Joint(Weld_Joint* joint, std::FILE* list, int depth);

// The directional method on a checked joint: forces (Calc_Weld_Throat_Forces
// in load modes 0 and 2), stresses sigma = |F| / a, condition 1 and, when
// |sigma_perp| > 0.001, condition 2.  A condition whose strength is below
// -0.001 or cannot be formed (beta_w or gamma_M2 missing or at most 0.001:
// the calculation-error line naming it) fails; one within +-0.001 is not
// made while the weld carries no stress, and fails while it carries one
// (its line red, the reason of the run's failed verdict).  Each
// utilisation U_i = sigma_i,w,Ed / f_iw,d (1 < U_i < 1.001 taken as 1)
// raises the joint's U.  Returns 1 on a failure, with U =
// UTILISATION_FAILED (output/utilisation.h) when the forces or the throat
// failed, else 0.
int Check_Weld_Stresses(Weld_Joint* joint, std::FILE* list, int depth);

// Load modes 0 and 2: the forces per unit length on the throat plane at
// theta = half the weld angle: F_N,Ed = N/2/l_eff (mode 2: N/l_eff), F_V,Ed = V_perp/l_eff,
// F_Ed(sigma_perp) = F_N,Ed sin theta + F_V,Ed cos theta, F_Ed(tau_perp) =
// F_N,Ed cos theta - F_V,Ed sin theta, F_Ed(tau_parallel) = 0, all with
// their signs: N and V_perp add up in one of the two components, so the
// two welds of a pair are verified with +V_perp and -V_perp.
// In load mode 0 with a list always the purple notice that one side of a
// two-sided weld is verified.  l_eff below 0.001 mm: the red line, the forces 0, result 1;
// else 0.
int Calc_Weld_Throat_Forces(Weld_Joint* joint, std::FILE* list, int depth);

// The tensile strength f_u a weld takes from a joined part of the material
// and thickness t (mm): the strength in force; with the German annex
// (Get_NAD_DE_Switch) a part thicker than 40 mm takes that of its band t <=
// 40 mm.
double Weld_Part_Tensile_Strength(const Material_Record& material, double t);

// A part joined by a weld and its name in the list ("Steg", "Obergurt").
struct Named_Weld_Part {
  const Plate_Record& plate;
  const char* name;
};

// The line of a weld chapter's inputs that names the joined part whose
// tensile strength its welds take: the weaker of the two, each with the
// strengths of its own thickness as Verify_Weld_Joint derives them (a tie
// takes the first), f_u by Weld_Part_Tensile_Strength: "f_u = 470 N/mm² für
// die Nähte (Obergurt, t = 90.0 mm)", or "(<part>, NA-DE: Wert für t ≤ 40
// mm)" where the German annex takes the first band's.  Nothing where that
// part's f_u is of the first band (a part up to 40 mm: the material's lines
// give it and no band line stands), nor without a list.
void Write_Weld_Strength_Part(std::FILE* list, const Named_Weld_Part& part_1, const Named_Weld_Part& part_2);
