// Cross-section class of one plate part from its width-to-thickness ratio,
// its stress distribution and its material: steel parts by the limits of
// EN 1993-1-1 Table 5.2 with the raise of the class-3 limit of 5.5.2(9),
// aluminium parts by the slenderness limits of EN 1999-1-1 Table 6.2.
//
// The stress distribution over the part's width is given as the compressed
// fraction alpha of the width:
//   alpha >= 1000        uniform compression (PLATE_ALPHA_UNIFORM);
//   alpha > 0.99         a fully compressed part (above 1 when compressed
//                        throughout with a gradient);
//   |alpha - 0.5| < 0.01 pure bending;
//   alpha < 0.01         not in compression: no class;
//   alpha < 0            (outstands, angles, tubes) the same fraction with
//                        the free edge (tip) in tension.
// The edge stress ratio is psi = 1 - 1/alpha, at least -3.
#pragma once

#include <cstdio>

#include "materials/material_record.h"

// Plate part types of Classify_Plate_CT.
inline constexpr int PLATE_PART_INTERNAL = 0;  // supported on both long edges
inline constexpr int PLATE_PART_OUTSTAND = 1;  // one long edge free
inline constexpr int PLATE_PART_CHS = 2;       // circular hollow section, d/t
inline constexpr int PLATE_PART_ANGLE_LEG = 3;   // angle, larger leg ratio h/t (class 3 criterion 15 ε)
inline constexpr int PLATE_PART_ANGLE_MEAN = 4;  // angle, mean leg ratio (b + h)/2t (class 3 criterion 11.5 ε)

// The compressed fraction that codes uniform compression.
inline constexpr double PLATE_ALPHA_UNIFORM = 1000.0;

// The class (1 to 4) of a plate part; 0 when it gets none (ε or c/t zero,
// alpha below 0.01).
//   material     the part's material: kind 2 aluminium (ε = √(250/f_o),
//                buckling class A or B), every other kind steel
//                (ε = √(235/f_y · E/210000));
//   part_type    PLATE_PART_*;
//   rolled       aluminium only: nonzero without welds, 0 welded;
//   c_t          the part's c/t (d/t for a CHS, h/t or (b + h)/2t for an
//                angle);
//   alpha        the compressed fraction as above;
//   sigma_com_Ed largest compressive stress of the part, N/mm², and
//   gamma_M0     its partial factor: when their product is positive, the
//                class-3 limit of a steel part is raised by
//                √(f_y/(σ_com,Ed γ_M0)) (a CHS without the root) where that
//                exceeds 1 (EN 1993-1-1 5.5.2(9));
//   list, depth  with a list and a depth of 1 or more the class is written
//                into the caller's open line ("Q-Klasse 3"), at depth 2 and
//                more also the ratio and its limit; the caller ends the line.
// Limits, compared strictly with v = (c/t)/ε (d/t/ε² for a CHS):
//   internal steel: 33/38/42 in compression, 72/83/124 in bending, else
//     class 1 and 2 396/(13α - 1), 456/(13α - 1) (α > 0.5) or 36/α,
//     41.5/α, class 3 42/(0.67 + 0.33ψ) (ψ > -1) or 62(1 - ψ)√(-ψ);
//   outstand steel: 9/10/14 in compression; tip in compression 9/α, 10/α,
//     21√k_σ with k_σ = 0.57 - 0.21ψ + 0.07ψ²; tip in tension 9/(α√α),
//     10/(α√α), 21√k_σ with k_σ = 1.7 - 5ψ + 17.1ψ² (ψ >= -1; below, the
//     23.8 of ψ = -1), the class-3 limit never below the class-2 limit;
//   CHS 50/70/90 (times ε²); angles class 3 up to 15 and 11.5, else 4;
//   aluminium internal parts and outstands: Table 6.2 with v multiplied by
//     η = 0.4 in bending, 0.7 + 0.3ψ or 0.8/(1 - ψ) under a gradient.
int Classify_Plate_CT(const Material_Record& material, int part_type, int rolled, double c_t, double alpha,
                      double sigma_com_Ed, double gamma_M0, std::FILE* list, int depth);
