// The factors of the fatigue verification (EN 1993-1-9, EN 1993-6 9.1):
// the damage equivalence factors λ_σ and λ_τ by crane class, with those of
// the next higher class for the local wheel stresses, and the list lines
// that show them and γ_Mf.  Print_Fatigue_Safety_Factor is declared in
// fatigue_verification.h; Print_Fatigue_Parameters, which writes the
// factors before the notch-case table, stands beside that table
// (notch_case_table.cpp).
#pragma once

#include <cstdio>

#include "position/crane_rail.h"
#include "position/position_record.h"

struct Damage_Equivalence_Factors {
  double lambda_sigma = 0.0;  // normal stresses
  double lambda_tau = 0.0;    // shear stresses
};

// λ_σ and λ_τ of crane class S0 to S9 (EN 1991-3 Table 2.12); a class
// outside 0..9 (only from a damaged file) is taken as the nearest.
Damage_Equivalence_Factors Get_Crane_Class_Factors(int crane_class);

// The partial factor gamma_Mf and a damage equivalence factor count in a
// notch point's verification only above this: a smaller one is none (the
// verification says it is not determined, the input check refuses it).
inline constexpr double SMALLEST_FACTOR_COUNTED = 0.001;

// Brings the four λ fields of the position's fatigue block up to date and,
// with a list, writes the factor line "Schadensäquivalenzfaktoren ...":
//   bending girder: the given λ_σ, λ_τ also for the next class;
//   crane-runway girder with factors from the class S0..S8: those of the
//     class and of the next class; S9: those of S9, the next-class fields
//     keep stored values above S9's own and take S9's own otherwise;
//   crane-runway girder with given factors: all four as given, the next-
//     class ones shown only when one differs from its own by more than 0.001.
// Nothing for no position.
void Set_Damage_Equivalence_Factors(Position_Record* position, std::FILE* list);
