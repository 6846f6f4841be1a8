// The elastic critical plate buckling stress sigma_cr,p of a longitudinally
// stiffened plate (a web, or a flange of a box girder) by the formulas of
// EN 1993-1-5 Annex A, formed and chosen in one place for both methods (the
// effective cross-section method and the reduced stress method).  The plate
// buckles in the weakest of its cases:
//   each compression stiffener alone (A.2.1(4)), its compressed neighbours
//     taken as rigid supports: a strut on an elastic foundation (A.2.2)
//     whose sub-panels reach to the next compression stiffener or to the
//     plate's edge (a stiffener in the tension zone is no support);
//   each two neighbouring compression stiffeners lumped into one (A.2.1(5)):
//     A_sl = A_sl,1 + A_sl,2 and I_sl = I_sl,1 + I_sl,2 at the resultant of
//     their forces sigma A_sl, its sub-panels reaching to the plate's edges
//     (a stiffener beyond is no support either);
//   for a plate of three or more stiffeners the equivalent orthotropic
//     plate of A.1 with all stiffeners smeared: within A.1's scope (psi of
//     the plate's edge stresses at least 0.5, A.1(2)) always, below it with
//     the orthotropic option, psi then raised to 0.5.
// Each case is referred to the plate's more compressed edge; the smallest
// is the plate's sigma_cr,p, which every compression stiffener's column
// takes.  The option only adds A.1 below its scope: its sigma_cr,p is never
// above the one without it, and where both take the same case they are
// the same.
//
// The strip of a stiffener (EN 1993-1-5 A.2.1 Figure A.1, Calc_Stiffener_Strip):
// the plate between its webs (a closed stiffener's; W, 0 for an open one)
// and its shares of the two sub-panels beside it by the stress distribution
// (Calc_Adjacent_Plate_Share over the clear widths to its supports); A_sl
// and I_sl of stiffener and strip.  The widths at the plate are those of web
// width mode 0 (an open stiffener of no width, a closed one between its
// webs' centre lines), whichever mode the method set, so that both methods
// form the same sigma_cr,p.  It is the one strip of each stiffener: its
// column (4.5.3(3), Figure A.1) takes it too.
//
// Stresses in N/mm², compression positive; lengths in mm, areas in mm²,
// second moments in mm⁴.  The positions of the stiffeners are those of the
// group (the first from the edge y = 0, then the spacings); the stiffeners
// are numbered 1 to n from that edge.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "materials/plate_record.h"
#include "plate_buckling/stiffener_group_geometry.h"
#include "plate_buckling/stiffener_values.h"

// One compression stiffener, or two lumped into one, as a strut on an
// elastic foundation (A.2.2).
struct Compression_Strut {
  int first = 0;       // number of the stiffener (1 .. n from the edge y = 0)
  int second = 0;      // lumped: number of the second stiffener; 0: a stiffener alone
  double y = 0.0;      // its centre line from the edge y = 0 (lumped: the resultant of the forces), mm
  double sigma = 0.0;  // the plate's stress there, N/mm²
  double b_1 = 0.0;    // clear width of the sub-panel towards y = 0, to its support (its strip's share), mm
  double b_2 = 0.0;    // the same towards y = b, mm
  double d_1 = 0.0;    // distance of its centre line from its support towards y = 0 (the centre line of the
                       // compression stiffener there, or the edge): the foundation's span of A.2.2, mm
  double d_2 = 0.0;    // the same towards y = b, mm
  Stiffener_Strip strip;  // W of one stiffener, b_sl, A_s, A_sl, I_sl and e of its strip
};

// The kinds of cases of a plate's sigma_cr,p.
enum class Plate_Case_Kind {
  alone,        // one compression stiffener alone (A.2.1(4), A.2.2)
  lumped,       // two neighbouring compression stiffeners lumped into one (A.2.1(5))
  orthotropic,  // the equivalent orthotropic plate (A.1)
};

// One case with its sigma_cr,p referred to the plate's more compressed edge.
struct Plate_Case {
  Plate_Case_Kind kind = Plate_Case_Kind::alone;
  Compression_Strut strut;  // alone and lumped; empty for the orthotropic plate
  double sigma_cr_p = 0.0;  // N/mm²
};

// The plate's sigma_cr,p: every case formed, in the order alone (1 .. n),
// lumped (1 and 2, 2 and 3, ..), orthotropic, and the smallest (the first
// of equal ones).
struct Plate_Critical_Stress {
  int count = 0;                           // stiffeners of the plate
  int compressed = 0;                      // of them in the compression zone (Is_Stiffener_Compressed)
  std::vector<Compression_Strut> struts;   // each compression stiffener alone, in their order from y = 0
  std::vector<Plate_Case> cases;           // none: no compression stiffener, no stiffened case
  int governing = -1;                      // index of the smallest case; -1 without cases
  double sigma_cr_p = 0.0;                 // its sigma_cr,p, N/mm² (0 without cases)
  const Plate_Case* Governing() const { return governing >= 0 ? &cases[governing] : nullptr; }
  // Whether the plate has more than one case: the list names them and the
  // one that governs.
  bool Has_Several_Cases() const { return cases.size() >= 2; }
  // The strut of compression stiffener number (1 .. n) alone; none where
  // it is not compressed.
  const Compression_Strut* Strut_Of(int number) const;
};

// The compression stiffeners of the plate (plate->b its width, plate->t its
// thickness, its group and edge stresses), in their order from y = 0, each
// alone: its supports the next compression stiffeners or the edges, its
// strip formed.  Returns their number; none for a group outside 1 .. 200.
int Get_Compression_Struts(const Stressed_Plate& plate, std::vector<Compression_Strut>* struts);

// Two neighbouring compression stiffeners (each alone, with its strip)
// lumped into one at the resultant y of their forces sigma A_sl, with the
// plate's stress there, its sub-panels to the edges (d_1 = y, d_2 = b - y;
// b_1 = y - W/2, b_2 = b - y - W/2) and the strip of both
// (Combine_Stiffener_Strips).
Compression_Strut Calc_Lumped_Strut(const Stressed_Plate& plate, const Compression_Strut& first,
                                    const Compression_Strut& second);

// Forms the plate's cases and chooses the smallest (plate: t, width b,
// length a = plate->l, material, the group of its stiffeners and its edge
// stresses; orthotropic the option of the plate).  Without a compression
// stiffener, or without a stiffener that counts (Is_Stiffener_Given), no
// case.  Writes nothing.
Plate_Critical_Stress Calc_Plate_Critical_Stress(const Stressed_Plate& plate, int orthotropic);

// The lines of the plate's cases (as Calc_Plate_Critical_Stress formed
// them for the plate): several cases under "<heading><number>
// Längssteife(n) in der Druckzone:", each under its name (a lumped one
// "<stiffeners> mit b_1 = .., b_2 = .., σ_sl = ..", Write_Strut_Heading)
// with the lines of Calc_Plate_Case_Sigma_Cr_P at the depth given, and
// "maßgebend: min σ_cr,p = .. N/mm² (<case>)"; one case its lines alone;
// nothing without a case, a list or below depth 1.
void Write_Plate_Critical_Stress(const Stressed_Plate& plate, const Plate_Critical_Stress& plate_stress,
                                 const char* heading, std::FILE* list, int depth);

// sigma_cr,p of one case of the plate again, with its lines (no name).
double Calc_Plate_Case_Sigma_Cr_P(const Stressed_Plate& plate, const Plate_Case& plate_case, std::FILE* list,
                                  int depth);

// The name of a case as the list writes it (code page 850): "Steife 2
// allein", for a plate of two stiffeners "beide Steifen gemeinsam", else
// "Steifen 2 und 3 gemeinsam", "äquivalente orthotrope Platte".
std::string Plate_Case_Name(const Plate_Case& plate_case, int count);

// "maßgebend: min σ_cr,p = <value> N/mm² (<case>)" with its line end.
void Write_Governing_Plate_Case(std::FILE* list, const Plate_Critical_Stress& plate_stress);

// The heading of one compression stiffener's strut where it stands alone
// in a method's lines: "<label> mit b_1 = .., b_2 = .., σ_sl = ..", the
// distances of its centre line from its supports that its A.2.2 lines take.
void Write_Strut_Heading(std::FILE* list, const char* label, const Compression_Strut& strut);
