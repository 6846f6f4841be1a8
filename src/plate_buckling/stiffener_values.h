// Section values of a longitudinal stiffener together with the plate it is
// welded to: the second moment of stiffeners with their plate strip, the
// polar second moment about the line of attachment, the plate share next to
// a stiffener from the stress distribution, and the stiffener with its
// plate strip as the column-like steps use it.
//
// The stiffener is a Cross_Section whose derived values (A, y_s, z_s, I_y,
// I_z) are set.  How it stands on the plate, by family:
//   channels (kinds 6, 12): bending I_s = I_z, centroid at v = l + y_s from
//     the plate surface (l the leg length b_fo), polar offsets 0, l + y_s;
//   angle (kind 3): I_y, v = z_s, polar offsets t_w/2 + y_s, z_s;
//   every other kind: I_y, v = h - z_s, polar offsets 0, h - z_s.
// Lengths in mm, areas in mm², second moments in mm⁴, stresses in N/mm²
// with compression positive.
#pragma once

#include "cross_sections/cross_section.h"
#include "materials/plate_record.h"
#include "plate_buckling/stiffener_group_geometry.h"

struct Buckling_Stiffener_Group;

// One stiffener of a plate as it carries: its profile on one face of the
// plate, or a pair of the profile, one on each face, symmetric about the
// plate's mid-plane (a group on both sides, "beidseitig").  Wherever a
// stiffness or an area of the stiffener enters, a pair counts with both
// profiles (EN 1993-1-5 4.5.3(5), A.3(1): the stiffeners on both sides
// about the plate's mid-plane); its torsion and its width at the plate are
// those of each profile.  A section alone stands for one face.
struct Plate_Stiffener {
  const Cross_Section* section = nullptr;  // the profile, with its derived values; none: no stiffener
  int faces = 1;                           // 1 one face, 2 one profile on each face
  Plate_Stiffener() = default;
  Plate_Stiffener(const Cross_Section* profile, int profile_faces = 1) : section(profile), faces(profile_faces) {}
  Plate_Stiffener(const Cross_Section& profile, int profile_faces = 1) : section(&profile), faces(profile_faces) {}
};

// The stiffener of a group as it carries: its profile, on both faces for a
// group on both sides (STIFFENER_SIDE_BOTH); none without a group.
Plate_Stiffener Group_Plate_Stiffener(const Buckling_Stiffener_Group* group);

// Area of the stiffener: A of the profile times its faces (mm²); 0 without
// one.
double Stiffener_Area(const Plate_Stiffener& stiffener);

// How a profile stands on its plate, by its family (the table above): its
// bending second moment about its centroid axis parallel to the plate
// (mm⁴) and the distance of that centroid from the plate surface (mm).
struct Stiffener_Bending {
  double I_s = 0.0;
  double v = 0.0;
};
Stiffener_Bending Get_Stiffener_Bending(const Cross_Section& profile);

// Second moment of n stiffeners (n below 1 counts as 1) with a plate strip
// b × t about their common centroid:
//   A_p = t b/n, z_c = (A_s (t + v) + A_p t/2)/(A_s + A_p) from the plate's
//   free face, I = n (I_s + A_s (t + v - z_c)²) + b t (t²/12 + (z_c - t/2)²);
//   a pair on both faces has its centroid on the plate's mid-plane (z_c =
//   t/2): I = n 2 (I_s + A_s (t/2 + v)²) + b t³/12.
// Returns I and writes it into I_out when given.
double Calc_Stiffener_Plate_Inertia(int n, const Plate_Stiffener& stiffener, double b, double t, double* I_out);

// Polar second moment I_p = I_y + I_z + A (e_1² + e_2²) of the stiffener
// about its point of attachment on the plate surface (torsional buckling,
// EN 1993-1-5 9.2.1(8)).
double Calc_Stiffener_Polar_Moment(const Cross_Section& stiffener);

// Width of the plate next to a stiffener that counts as part of it
// (EN 1993-1-5 Table 4.1 distribution of b_e1, b_e2 over the two
// sub-panels).  plate: its width b, thickness t, edge stresses and the
// group whose stiffener it is (its web spacing at the plate); sigma_s the
// stress at the stiffener; b_1, b_2 the clear widths of the sub-panels
// towards y = 0 and y = b of the stiffener's foot.  0 when the stiffener
// is not compressed (Is_Stiffener_Compressed); a sub-panel partly in
// tension counts only up to its zero-stress line.
double Calc_Adjacent_Plate_Share(const Stressed_Plate& plate, double sigma_s, double b_1, double b_2);

// A stiffener with its plate strip as EN 1993-1-5 4.5.3 and A.2 use it.
struct Stiffener_Strip {
  double W = 0.0;     // web spacing of the stiffener at the plate's mid-plane (Get_Web_Spacing), mm
  double b_sl = 0.0;  // strip width W + b, mm
  double A_s = 0.0;   // area of the stiffener alone (a pair: both profiles), mm²
  double A_sl = 0.0;  // area of stiffener and strip b_sl t, mm²
  double I_sl = 0.0;  // second moment of stiffener and strip about their centroid, mm⁴
  double e = 0.0;     // larger distance of that centroid from the centroids of strip and stiffener
                      // (a pair: of either profile, 4.5.3(5)), mm
};

// A stiffener stands in the compression zone when the stress at its centre
// line exceeds 0.001 N/mm² (less counts as absent): the one rule of both
// methods, and of the formulas, for which stiffeners carry compression.
bool Is_Stiffener_Compressed(double sigma_sl);

// 1 when the stiffener counts (given, with a web thickness t_w and a depth
// h above 0.001 mm), else 0.
int Is_Stiffener_Given(const Cross_Section* stiffener);

// The stiffener with the plate strip b × t (b the plate width beside its
// webs); 0 and an empty strip when the stiffener does not count.
int Calc_Stiffener_Strip(const Plate_Stiffener& stiffener, double b, double t, Stiffener_Strip* strip);

// The strip of two compression stiffeners lumped into one (EN 1993-1-5
// A.2.1(5)): b_sl, A_s, A_sl and I_sl the sums of the two strips' (I_sl =
// I_sl,1 + I_sl,2), W that of one stiffener, e the larger distance of the
// common centroid of both from those of the plate parts and of the
// stiffeners (both stand at the same height above the plate).
Stiffener_Strip Combine_Stiffener_Strips(const Plate_Stiffener& stiffener, const Stiffener_Strip& first,
                                         const Stiffener_Strip& second, double t);

// Sets web width mode 0 for its lifetime and restores the mode found: the
// widths of the stiffeners at the plate as the reduced stress method takes
// them (a flat of no width).
class Reduced_Stress_Widths {
 public:
  Reduced_Stress_Widths();
  ~Reduced_Stress_Widths();
  Reduced_Stress_Widths(const Reduced_Stress_Widths&) = delete;
  Reduced_Stress_Widths& operator=(const Reduced_Stress_Widths&) = delete;

 private:
  int mode_;
};
