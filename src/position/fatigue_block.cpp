/*
 * Reads, writes and resets the fatigue input of a position and keeps the state of its last run.
 * Reading fills a local block that starts from the initial values and replaces the caller's block
 * once the items of the file have been accepted, so a refused file leaves the caller's data as it
 * was. Writing produces the newest layout while reading follows the layout of the file's version,
 * so the order of items in the two must stay in step. A run clears its result first; a failure
 * recorded afterwards keeps the first reason.
 */
#include "position/fatigue_block.h"

#include <algorithm>
#include <cmath>

#include "materials/nad_set.h"
#include "output/utilisation.h"
#include "shell/position_file_text.h"
#include "shell/block_switches.h"
#include "position/file_version.h"
#include "position/position_record.h"

namespace {

// Every number of the block is read here: one whitespace-separated item,
// which must be there and, for a double, finite; every switch within its
// documented values (see block_switches.h).
bool Read_Point(File_Words& file, int version, Notch_Point& point) {
  if (!Read_On_Off(file, &point.active) || !Read_Block_Switch(file, &point.kind, NOTCH_NONE, NOTCH_CRANE_RUNWAY) ||
      !Read_Block_Number(file, &point.flags) ||
      !Read_Block_Number(file, &point.y) || !Read_Block_Number(file, &point.z) || !Read_Block_Number(file, &point.delta_sigma_x_C) ||
      !Read_Block_Number(file, &point.delta_tau_C))
    return false;
  if (version >= 13) return Read_Block_Number(file, &point.delta_sigma_z_C);
  point.delta_sigma_z_C = point.delta_sigma_x_C;  // no vertical category before version 13
  return true;
}

bool Read_Items(File_Words& file, int version, Fatigue_Block& b) {
  if (!Read_On_Off(file, &b.design_concept) || !Read_On_Off(file, &b.consequence_class) ||
      !Read_On_Off(file, &b.gamma_Mf_standard) || !Read_Block_Number(file, &b.gamma_Mf) ||
      !Read_On_Off(file, &b.lambda_from_crane_class) || !Read_Block_Number(file, &b.lambda_sigma) ||
      !Read_Block_Number(file, &b.lambda_tau) || !Read_Block_Number(file, &b.lambda_sigma_next) ||
      !Read_Block_Number(file, &b.lambda_tau_next) || !Read_On_Off(file, &b.standard_notch_cases) ||
      !Read_On_Off(file, &b.governing_points_only) || !Read_Block_Switch(file, &b.point_side, 0, 2) ||
      // More points than the block has room for: the file is damaged.
      !Read_Block_Count(file, &b.point_count, 0, MAX_NOTCH_POINTS))
    return false;
  // The count read above is already bounded, so the index stays inside the array; entries past it
  // keep their defaults.
  for (int i = 0; i < b.point_count; ++i)
    if (!Read_Point(file, version, b.points[i])) return false;
  // Both switches stand after the points. A version 12 file ends with the first of them, and
  // check_stress_ranges then keeps its initial 1.
  if (version >= 11 && !Read_On_Off(file, &b.mean_stress_effect)) return false;
  if (version >= 17 && !Read_On_Off(file, &b.check_stress_ranges)) return false;
  return true;
}

}  // namespace

double Get_Fatigue_Safety_Factor(int design_concept, int consequence) {
  // Clamping comes before the lookup: a concept of 5 reads the safe life column instead of memory
  // beyond the table.
  const int c = std::clamp(design_concept, 0, 1), k = std::clamp(consequence, 0, 1);
  return Get_NAD_EC3_Parameters().ec3_8.gamma_Mf[k][c];  // stored [consequence][concept]
}

void Init_Fatigue_Block(Fatigue_Block* block) {
  if (!block) return;
  *block = Fatigue_Block{};
  // The arguments 0 and 1 repeat the concept and consequence class of a default-constructed block,
  // so a change of those defaults needs a change here.
  block->gamma_Mf = Get_Fatigue_Safety_Factor(0, 1);
}

void Clear_Fatigue_Result(Position_Record* position) {
  if (!position) return;
  Fatigue_Block& b = position->fatigue_block;
  b.governing_point = -1;
  b.max_utilisation = 0.0;
  b.failure = nullptr;
  b.points_of_run = 0;
  // Runs over the whole array, not just the points in use, so a point that comes into use later
  // carries no old result.
  for (Notch_Point& point : b.points) {
    point.utilisation = 0.0;
    point.verification = NOTCH_NOT_VERIFIED;
  }
}

bool Notch_Points_At_One_Place(const Notch_Point& a, const Notch_Point& b) {
  // The bound is exclusive in both directions: y of 100.0 and 100.0005 match, 100.0 and 100.002 do
  // not.
  return std::fabs(a.y - b.y) < NOTCH_POSITION_TOLERANCE && std::fabs(a.z - b.z) < NOTCH_POSITION_TOLERANCE &&
         a.flags == b.flags;
}

int Notch_Point_Verified_Kind(const Notch_Point& point) {
  if (point.kind >= 0) return point.kind;
  return point.other_side_verified != NOTCH_OTHER_SIDE_LEFT_OUT ? point.other_side_kind : NOTCH_NONE;
}

void Forget_Notch_Point_Generation(Fatigue_Block* block) {
  if (!block) return;
  // other_side_kind stays as it is: with other_side_verified back at left out,
  // Notch_Point_Verified_Kind no longer looks at it.
  for (Notch_Point& point : block->points) {
    point.table_reference[0] = '\0';
    point.table_components = 0;
    point.unverified_components = 0;
    point.other_side_verified = NOTCH_OTHER_SIDE_LEFT_OUT;
  }
  block->stiffener_attachment = {};
  block->web_end_attachment = {};
}

void Fail_Fatigue_Result(Position_Record* position, const char* reason) {
  if (!position) return;
  Fatigue_Block& b = position->fatigue_block;
  b.max_utilisation = UTILISATION_FAILED;
  if (!b.failure) b.failure = reason;
}

int Write_Fatigue_Block(std::FILE* file, const Fatigue_Block* block) {
  if (!file || !block) return 1;
  const Fatigue_Block& b = *block;
  // Checked before the first output, so a refused count writes nothing and the loop below stays
  // inside the array.
  if (b.point_count < 0 || b.point_count > MAX_NOTCH_POINTS) return 1;
  if (Write_Position_Items(file, " %d %d %d %lf %d\n", b.design_concept, b.consequence_class, b.gamma_Mf_standard,
                           b.gamma_Mf, b.lambda_from_crane_class) < 0 ||
      Write_Position_Items(file, " %lf %lf %lf %lf\n", b.lambda_sigma, b.lambda_tau, b.lambda_sigma_next,
                           b.lambda_tau_next) < 0 ||
      std::fprintf(file, " %d %d %d %d\n", b.standard_notch_cases, b.governing_points_only, b.point_side,
                   b.point_count) < 0)
    return 1;
  for (int i = 0; i < b.point_count; ++i) {
    const Notch_Point& q = b.points[i];
    // The vertical category comes last: it came with file version 13.
    if (Write_Position_Items(file, " %d %d %d %lf %lf %lf %lf %lf\n", q.active, q.kind, q.flags, q.y, q.z,
                             q.delta_sigma_x_C, q.delta_tau_C, q.delta_sigma_z_C) < 0)
      return 1;
  }
  return std::fprintf(file, " %d %d\n", b.mean_stress_effect, b.check_stress_ranges) < 0 ? 1 : 0;
}

int Read_Fatigue_Block(File_Words& file, Fatigue_Block* block, int version) {
  if (!block) return 1;
  if (!Is_Readable_File_Version(version)) return 1;
  Fatigue_Block read;
  Init_Fatigue_Block(&read);
  // Layout_Version turns 9999 and above into 22, so such files take the version branches of the
  // current layout.
  if (!Read_Items(file, Layout_Version(version), read)) return 1;
  *block = read;
  return 0;
}
