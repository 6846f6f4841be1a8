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
// sub-panels).  plate->b is the panel width b and plate->t its thickness;
// sigma_2 and sigma_1 the edge stresses at y = 0 and y = b; sigma_s the
// stress at the stiffener; b_1, b_2 the clear widths of the sub-panels left
// and right of the stiffener's foot.  0 when the stiffener is not
// compressed (sigma_s below 0.001); a sub-panel partly in tension counts
// only up to its zero-stress line.
double Calc_Adjacent_Plate_Share(const Plate_Record* plate, const Buckling_Stiffener_Group* group, double sigma_2,
                                 double sigma_1, double sigma_s, double b_1, double b_2);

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

// 1 when the stiffener counts (given, with a web thickness t_w and a depth
// h above 0.001 mm), else 0.
int Is_Stiffener_Given(const Cross_Section* stiffener);

// The stiffener with the plate strip b × t (b the plate width beside its
// webs); 0 and an empty strip when the stiffener does not count.
int Calc_Stiffener_Strip(const Plate_Stiffener& stiffener, double b, double t, Stiffener_Strip* strip);

// One longitudinal stiffener in the compression zone of a plate as EN
// 1993-1-5 A.2.1 takes it: its centre line y from the edge y = 0, the
// stress sigma there, the clear widths b_1 and b_2 of the sub-panels
// towards y = 0 and towards y = b; and, formed from them, its plate strip
// of Figure A.1 (Calc_Adjacent_Plate_Share), A_sl = t strip + A_st and
// I_sl of stiffener and strip about their centroid.  mm, N/mm².
struct Compression_Stiffener {
  double y = 0.0;
  double sigma = 0.0;
  double b_1 = 0.0;
  double b_2 = 0.0;
  double strip = 0.0;  // result
  double A = 0.0;      // result, mm²
  double I = 0.0;      // result, mm⁴
};

// Forms strip, A and I of the stiffener of the group on the plate (plate->b
// the panel width b, plate->t) under the edge stresses sigma_2 (y = 0) and
// sigma_1 (y = b).  This and the lumping below take the stiffener's width
// at the plate as the reduced stress method does (web width mode 0),
// whatever mode is set.
void Calc_Compression_Stiffener_Strip(const Plate_Record* plate, const Buckling_Stiffener_Group* group,
                                      double sigma_2, double sigma_1, Compression_Stiffener* stiffener);

// The two stiffeners of a plate that carries two (group count 2), in their
// order from the edge y = 0, as the reduced stress method takes them: the
// clear sub-panel widths with the stiffener's width at the plate in web
// width mode 0 (a flat of no width), whatever mode is set; strips formed.
// 0 for another count, else 1.
int Get_Two_Compression_Stiffeners(const Plate_Record* plate, const Buckling_Stiffener_Group* group,
                                   double sigma_2, double sigma_1, Compression_Stiffener stiffeners[2]);

// Whether two compression stiffeners are also lumped into one (A.2.1(5)):
// a plate with two stiffeners (count 2) not taken as an orthotropic plate,
// stiffeners with one web (the strips of Figure A.1 leave out the plate
// between two webs), the first stress above 0.001 and the second above
// 0.1 N/mm².
bool Lumps_Two_Stiffeners(const Buckling_Stiffener_Group* group, int orthotropic, double sigma_sl,
                          double sigma_sl_second);

// Two compression stiffeners lumped into one (A.2.1(5)): A_sl = A_1 + A_2,
// I_sl = I_1 + I_2, at the resultant y of their forces sigma A, each
// stiffener placed by its own distance from the edge y = 0, with the
// stress of the plate there; its sub-panels reach from its centre line to
// the edges, less half its width at the plate (b_1 = y - w/2, b_2 = b - y
// - w/2).  strip = strip_1 + strip_2; e the larger distance of its
// centroid from those of the strips and of the stiffeners (as
// Calc_Stiffener_Strip).  plate->b the panel width b.
struct Lumped_Stiffener {
  double y = 0.0;
  double sigma = 0.0;
  double b_1 = 0.0;
  double b_2 = 0.0;
  double strip = 0.0;
  double A = 0.0;  // mm²
  double I = 0.0;  // mm⁴
  double e = 0.0;
};
Lumped_Stiffener Calc_Lumped_Stiffener(const Plate_Record* plate, const Buckling_Stiffener_Group* group,
                                       double sigma_2, double sigma_1, const Compression_Stiffener& first,
                                       const Compression_Stiffener& second);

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
