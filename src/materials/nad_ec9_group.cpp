/*
 * Writes the aluminium factors in the newest layout and reads that one and the older ones. The
 * reader starts from the defaults and leaves at the first stage the section's version does not
 * reach, so the connection factors and C of a short layout keep their defaults. The writer's order
 * must match the reader's path for version 5.
 */
#include "materials/nad_ec9_group.h"

#include <initializer_list>

#include "materials/nad_damage_guard.h"

namespace {

constexpr int V_MOVED_GAMMA_M1 = 4;  // gamma_M1 stood right after gamma_M0
constexpr int V_CONNECTIONS = 2;
constexpr int V_C = 3;
constexpr int V_GAMMA_M1_LAST = 5;

}  // namespace

void Write_NAD_EC9_Group(std::FILE* file, const NAD_EC9_Group* group) {
  if (!file || !group) return;
  const NAD_EC9_Group& g = *group;
  std::fprintf(file, " %d\n", NAD_EC9_VERSION);
  std::fprintf(file, " %d\n", g.header);
  std::fprintf(file, " %lf %lf", g.gamma_M0, g.gamma_M2);
  for (double value : {g.gamma_Mp, g.gamma_Mw, g.gamma_Ms_ser, g.gamma_Ms_ult, g.gamma_Ma, g.gamma_Mp_ser, g.C})
    std::fprintf(file, " %lf", value);
  std::fprintf(file, " %lf\n", g.gamma_M1);
}

namespace {

int Read_EC9_Body(File_Words& file, NAD_EC9_Group* group) {
  Init_NAD_EC9_Group(group);
  NAD_EC9_Group& g = *group;
  int v = 0;
  if (Scan_Annex_Version(file, &v) != 1) return 1;
  g.version = v;
  if (!Read_Annex_Number(file, &g.header)) return 1;
  if (v <= 0) return 0;

  if (!Read_Annex_Numbers(file, {&g.gamma_M0})) return 1;
  if (v == V_MOVED_GAMMA_M1) {
    if (!Read_Annex_Numbers(file, {&g.gamma_M1})) return 1;
  } else {
    // Versions 1 to 3 hold no gamma_M1: a gamma_M0 of 1.0 gives 1.0 here, not the default 1.1. In
    // version 5 the last value read replaces it.
    g.gamma_M1 = g.gamma_M0;
  }
  if (!Read_Annex_Numbers(file, {&g.gamma_M2, &g.gamma_Mp})) return 1;
  if (v < V_CONNECTIONS) return 0;
  if (!Read_Annex_Numbers(file, {&g.gamma_Mw, &g.gamma_Ms_ser, &g.gamma_Ms_ult, &g.gamma_Ma, &g.gamma_Mp_ser})) return 1;
  if (v < V_C) return 0;
  if (!Read_Annex_Numbers(file, {&g.C})) return 1;
  // Version 4 ends here, its gamma_M1 already read.
  if (v < V_GAMMA_M1_LAST) return 0;
  return Read_Annex_Numbers(file, {&g.gamma_M1}) ? 0 : 1;
}

}  // namespace

int Read_NAD_EC9_Group(File_Words& file, NAD_EC9_Group* group) {
  if (!group) return 1;
  return Read_Refusing_Damaged_Words(file, group, [&] { return Read_EC9_Body(file, group); });
}
