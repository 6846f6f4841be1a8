/*
 * Writes the masonry factors as text and reads them back by position, so the order of the values
 * in writer and reader must stay the same.
 */
#include "materials/nad_ec6_group.h"

#include "materials/nad_damage_guard.h"

void Init_NAD_EC6_Group(NAD_EC6_Group* group) {
  if (group) *group = NAD_EC6_Group{};
}

void Write_NAD_EC6_Group(std::FILE* file, const NAD_EC6_Group* group) {
  if (!file || !group) return;
  std::fprintf(file, " %d\n", NAD_EC6_VERSION);
  std::fprintf(file, " %d\n", group->header);
  std::fprintf(file, " %lf %lf %lf", group->gamma_M, group->gamma_M_accidental, group->gamma_M_seismic);
  std::fprintf(file, " %lf\n", group->gamma_M_ser);
}

int Read_NAD_EC6_Group(File_Words& file, NAD_EC6_Group* group) {
  if (!group) return 1;
  return Read_Refusing_Damaged_Words(file, group, [&] {
    *group = NAD_EC6_Group{0, 0.0, 0.0, 0.0, 0.0};
    int version = 0;
    // The header number is read before the version is tested: a section of version 0 still carries
    // one, and returns 1 when it ends right after its version.
    if (Scan_Annex_Version(file, &version) != 1 || !Read_Annex_Number(file, &group->header)) return 1;
    if (version == 0) return 0;
    return Read_Annex_Numbers(file, {&group->gamma_M, &group->gamma_M_accidental, &group->gamma_M_seismic,
                                     &group->gamma_M_ser})
               ? 0
               : 1;
  });
}
