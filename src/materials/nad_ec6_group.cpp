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

int Read_NAD_EC6_Group(std::FILE* file, NAD_EC6_Group* group) {
  if (!file || !group) return 1;
  return Read_Refusing_Damaged_Numbers(file, group, [&] {
    *group = NAD_EC6_Group{0, 0.0, 0.0, 0.0, 0.0};
    int version = 0;
    if (Scan_Block_Version(file, &version) != 1 || std::fscanf(file, "%d", &group->header) != 1) return 1;
    if (version == 0) return 0;
    return Read_Block_Numbers(file, {&group->gamma_M, &group->gamma_M_accidental, &group->gamma_M_seismic,
                                     &group->gamma_M_ser})
               ? 0
               : 1;
  });
}
