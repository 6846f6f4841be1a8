// The thin-walled line model of a rolled I section from its entry in the
// profile database: nodes on the mid-lines of the flanges and the web, and
// lines with their thickness at both ends, the end angles that sloped
// flanges need, and the corner radii on both faces.  The descriptor route
// copies it into the section model.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct Profile_Data_Record;

// One node: y across the flanges from 0 to b, z along the web from 0 to h (cm).
struct Profile_Model_Node {
  int32_t code = 0;        // lines meeting at the node: 1 at a flange tip, 3 at a flange-web junction
  double y = 0.0, z = 0.0;  // cm
};

// One line.  Left of a line from start to end (direction (Δy, Δz)) is the
// side of (-Δz, Δy); a radius belongs to the corner that the line's face on
// that side makes at that end.
struct Profile_Model_Line {
  int32_t start = 0, end = 0;       // node indices from 0
  int32_t reserved = 0;
  double t_start = 0.0, t_end = 0.0;          // thickness, cm
  double angle_start = 0.0, angle_end = 0.0;  // end angles, degrees
  double left_start = 0.0, left_end = 0.0;    // left radii, cm
  double right_start = 0.0, right_end = 0.0;  // right radii, cm
  double rise = 0.0;                          // circular arc between the nodes (0: straight), cm
  int32_t reserved_2[2] = {};
};

struct Profile_Line_Model {
  int32_t node_count = 0;   // 6 for an I section
  int32_t line_count = 0;   // 5 for an I section
  int32_t reserved[8] = {};
  std::vector<Profile_Model_Node> nodes;
  std::vector<Profile_Model_Line> lines;
};

// The line model of an I-section entry (family D) from its h (float 0), b
// (1), t_w (2), t_f (3, at the middle of each outstand), r (26), r_2 (27)
// and the slope s of the inner flange faces in percent (37).  A sloped
// flange's mid-line is inclined by φ = atan(s/100)/2 and passes through
// t_f/2 at b/4 from the tip; its thickness across the mid-line is
// (t_f ∓ (b/2) tan φ)/cos φ at the tip and the root.  Radii of 0 or less
// count as 0.  None without an entry or for another family.
std::unique_ptr<Profile_Line_Model> Build_Profile_Line_Model(const Profile_Data_Record* entry);
