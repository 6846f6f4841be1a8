// Plate and column reduction factors of EN 1993-1-5 section 4 for one plate
// (a web or flange panel, or a sub-panel).
//
// Stresses in N/mm² with compression positive, lengths in mm.  Nothing is
// written without a list or with a depth below 1; depth 1 writes the short
// form, depth 2 and more the formula lines.
#pragma once

#include <cstdio>
#include <string>

#include "cross_sections/cross_section.h"
#include "materials/plate_record.h"
#include "plate_buckling/stiffener_values.h"

// A stiffener (a Plate_Stiffener: its profile with its derived values, or
// none; a pair on both faces counts both profiles) counts only when its web
// thickness t_w and depth h exceed 0.001 mm.  With a stiffener on a plate
// strip of width b: W = Get_Web_Spacing at t, b_sl = W + b, A_sl = b_sl t +
// A_s and I_sl of stiffener and strip about their centroid
// (Calc_Stiffener_Strip).

// The column of the column-like steps (EN 1993-1-5 4.5.3): a stiffener with
// its plate strip (Get_Stiffener_Column), or two compression stiffeners
// lumped into one (A.2.1(5)) with the strip of both.  No profile: an
// unstiffened plate.
struct Stiffener_Column {
  const Cross_Section* profile = nullptr;  // the stiffener's profile (closed: curve b, else c); none: no stiffener
  Stiffener_Strip strip;                   // A_sl, I_sl, e, b_sl of the column
  double A_sl_eff = 0.0;                   // its effective area: beta_A = A_sl,eff/A_sl
};

// The column of one stiffener with the plate strip b × t (Calc_Stiffener_Strip)
// whose effective part is b_eff: A_sl,eff = (W + b_eff) t + A_s.  No
// profile when the stiffener does not count.
Stiffener_Column Get_Stiffener_Column(const Plate_Stiffener& stiffener, double b, double b_eff, double t);

// Calc_Plate_Slenderness of a column: beta_A = A_sl,eff/A_sl with a
// profile, else 1.
double Calc_Column_Slenderness(const Stiffener_Column& column, std::FILE* list, int depth, double f_y,
                               double sigma_cr, int symbol);

// Relative slenderness lambda = sqrt(beta_A f_y / sigma_cr) (EN 1993-1-5
// 4.4(2), 4.5.3(4)); 0 for sigma_cr below 0.001.  Without a stiffener
// beta_A = 1; with one beta_A = ((W + b_eff) t + A_s)/((W + b) t + A_s).
// symbol 0 prints lambda_p, 1 lambda_c.
double Calc_Plate_Slenderness(const Plate_Stiffener& stiffener, std::FILE* list, int depth, double t, double b,
                              double b_eff, double f_y, double sigma_cr, int symbol);

// Whether a plate of the slenderness lambda_p does not buckle, in both
// methods: lambda_p of a critical stress found stays below 0.001 (sigma_cr
// beyond 10⁶ f_y, or unbounded: a plate of no width, lambda_p 0).  Its rho
// is 1 (Calc_Plate_Reduction_Rho) and no column-like behaviour is formed
// for it: 4.5.4 gives rho_c = rho = 1 (xi 1 unless sigma_cr,c exceeds half
// of sigma_cr,p, where chi_c is 1).  A negative slenderness or none (NaN)
// is no such plate: the caller tells a plate without a critical stress
// apart before, and its panel fails.
bool Is_Unbuckled_Plate(double lambda_p);

// Plate-like reduction factor rho (EN 1993-1-5 4.4(2)).
//   internal  nonzero for an internal element, 0 for an outstand
//   lambda_p  plate slenderness of a critical stress found, however small
//             (Is_Unbuckled_Plate: rho 1); a negative one, or none (NaN),
//             gives 0: the caller tells a plate without a critical stress
//             apart before
//   psi       stress ratio
// Internal: rho = 1 up to lambda_lim = 0.5 + sqrt(0.085 - 0.055 psi) (0.5
// when the root term is not above 0.001), else (lambda_p - 0.055 (3 + psi))
// / lambda_p², at most 1.  Outstand: 1 up to 0.748, else (lambda_p - 0.188)
// / lambda_p², at most 1.
double Calc_Plate_Reduction_Rho(int internal, std::FILE* list, int depth, double lambda_p, double psi);

// lambda_c of a column that takes its own slenderness (beta_A f_y/
// sigma_cr,c)^(1/2) (4.5.3(4), Calc_Column_Slenderness, printed) rather
// than the plate's.
inline constexpr double LAMBDA_C_OF_COLUMN = -1.0;

// The column of a plate under its edge stresses as 4.5.3 and 4.5.4 take it.
struct Column_Input {
  Stressed_Plate plate;        // plate: t, the column's strip width b, length a = l, E, nu, f_y; edges: the
                               // plate's edge stresses, to the more compressed of which sigma_cr,c is
                               // referred (4.5.3(3)) as sigma_cr,p is
  double sigma_sl = 0.0;       // stress at the column's stiffener, N/mm²; not above 0.001: the plate's
                               // own column
  double sigma_cr_p = 0.0;     // the plate's elastic critical stress, N/mm²
  double rho = 0.0;            // its plate-like reduction factor
  double lambda_c = LAMBDA_C_OF_COLUMN;  // the plate's slenderness, or LAMBDA_C_OF_COLUMN
  const char* label = "";      // subscript of rho in the list ("" or "z")
  bool strip_in_plate_lines = false;  // the column's strip is printed with sigma_cr,p: its b_sl line
                                      // refers to them, " (s. Plattenbeulen)"
};

// Column-like critical stress sigma_cr,c (EN 1993-1-5 4.5.3) of the plate
// (t, width b, length a = l, E, nu).  Without a stiffener, or with sigma_sl
// not above 0.001: pi² E t²/(12 (1 - nu²) a²).  With one: sigma_cr,sl =
// pi² E I_sl/(A_sl a²) of the column's strip (b_sl printed at depth 2),
// referred to the more compressed edge: by sigma_end/sigma_sl where the end
// edge's stress exceeds 0.001 and is not below the start edge's, else by
// sigma_start/sigma_sl where that exceeds 0.001.
double Calc_Column_Critical_Stress(const Column_Input& in, const Stiffener_Column& column, std::FILE* list,
                                   int depth);

// Column-like reduction factor chi_c (EN 1993-1-5 4.5.3(5)): 0 for lambda_c
// below 0.001, 1 below 0.201, else EN 1993-1-1 (6.49) with alpha_e = 0.21
// (curve a) without a stiffener and alpha_e = alpha' + 0.09 e/i with a
// stiffener (alpha' 0.34, curve b, for closed stiffeners of kinds 6, 12,
// 17; 0.49, curve c, for the others), i = sqrt(I_sl/A_sl), e the larger
// distance of the common centroid from those of strip and stiffener (of
// either profile of a pair on both faces, 4.5.3(5)).
double Calc_Column_Reduction_Chi_C(const Plate_Record* plate, const Plate_Stiffener& stiffener, std::FILE* list,
                                   double lambda_c, int depth);

// The same for a column: i and e of its strip, the curve of its profile.
double Calc_Column_Reduction_Chi_C(const Plate_Record* plate, const Stiffener_Column& column, std::FILE* list,
                                   double lambda_c, int depth);

// The end of the line of rho_c from "  mit  ξ": xi at depth 1; at depth 2
// and more xi = sigma_cr,p/sigma_cr,c - 1 = q - 1 as computed and the bound
// it is held to, with the digits that show the relation ("-0.0004 < 0  →
// ξ = 0", "1.0004 > 1  →  ξ = 1"), or ",  0 ≤ ξ ≤ 1".
void Write_Column_Interpolation_Xi(std::FILE* list, int depth, double q, double xi);

// What Calc_Final_Rho_C formed for its column (0 where it stopped before).
struct Column_Reduction {
  double sigma_cr_c = 0.0;  // N/mm²
  double chi_c = 0.0;
  double xi = 0.0;
};

// Final reduction factor rho_c = (rho - chi_c) xi (2 - xi) + chi_c
// (EN 1993-1-5 4.5.4) with xi = sigma_cr,p/sigma_cr,c - 1 between 0 and 1,
// for the column (its strip, profile and beta_A).  rho is returned
// unchanged when it is not above 0.001 or when sigma_cr,c is not above
// 1.001 (no column-like buckling); lambda_c not above 0.001 gives 0 with a
// red line; LAMBDA_C_OF_COLUMN forms the column's own.  formed (optional)
// receives sigma_cr,c, chi_c and xi.
double Calc_Final_Rho_C(const Column_Input& in, const Stiffener_Column& column, std::FILE* list, int depth,
                        Column_Reduction* formed);

// The same for a stiffener (or none) on a strip of the plate's width b
// (Get_Stiffener_Column of b with no effective part), for a lambda_c given.
double Calc_Final_Rho_C(const Column_Input& in, const Plate_Stiffener& stiffener, std::FILE* list, int depth,
                        Column_Reduction* formed);

// The column of a compression stiffener, or of two lumped into one (EN
// 1993-1-5 A.2.1(5)), with the strip of its strut (b_sl, A_sl, I_sl, e;
// Calc_Plate_Critical_Stress): the stiffener's profile for its curve;
// A_sl,eff = beta_A A_sl.  No profile when the stiffener does not count.
Stiffener_Column Get_Strut_Column(const Plate_Stiffener& stiffener, const Stiffener_Strip& strip, double beta_A);

// The lumped column beside a stiffener's own: its strip, the stress at the
// lumped stiffener and the lumped case's name (Plate_Case_Name).
struct Lumped_Column {
  const Stiffener_Column* column = nullptr;
  double sigma_sl = 0.0;  // N/mm²
  std::string name;
};

// rho_c of a plate whose sigma_cr,p is that of two compression stiffeners
// lumped into one (A.2.1(5)): 4.5.4 with the column the method takes for
// its stiffener (4.5.3(3)), own, that of stiffener number own_number with
// the stress in.sigma_sl at it, and with the lumped column at the lumped
// stiffener's stress, each with its own sigma_cr,c, chi_c and xi and the
// plate's sigma_cr,p, rho and lambda_c of in; the smaller rho_c governs
// and is returned.  At depth 2 and more each column's lines of
// Calc_Final_Rho_C under "Knickstab <name>:"; at depth 1 and more each
// column's sigma_cr,c, chi_c, xi and rho_c on one line and "maßgebend: min
// ρ_c = .. (Knickstab <name>)".
double Calc_Lumped_Plate_Rho_C(const Column_Input& in, const Stiffener_Column& own, int own_number,
                               const Lumped_Column& lumped, std::FILE* list, int depth);
