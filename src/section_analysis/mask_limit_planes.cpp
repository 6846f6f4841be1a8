/*
 * Finds the strain extremes of a section mask and its geometric section values. A strain plane is
 * reduced to the extreme strains of the concrete-like and steel-like groups, and these are set
 * against the mask's strain limits as signed ratios. In the other direction, a direction theta and
 * one parameter d give the plane of a limit state, which can be integrated straight to resultants.
 * Separately, areas and moments are summed under unit stress and reduced to centroid and principal
 * values. Functions taking a non-const mask prepare it through For_Each_Mask_Group; the others
 * read the local node coordinates and need the mask prepared beforehand.
 */
#include "section_analysis/mask_limit_planes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "section_analysis/stress_strain_line.h"

namespace {

// The extent of the group along y'' of the frame (c, s) turned from the
// local system.
int Group_Extent_In_Frame(const Mask_Group* group, double c, double s, double* y_min, double* y_max) {
  if (!group || !y_min || !y_max) return 0;
  // The bounds start inverted, so a group whose members yield no node still has low > high at the
  // end and returns 0 with the outputs untouched.
  double low = MASK_NO_LIMIT;
  double high = -MASK_NO_LIMIT;
  auto add = [&](const Mask_Node* node) {
    if (!node) return;
    const double y = c * node->y_local + s * node->z_local;
    low = Mask_Min(low, y);
    high = Mask_Max(high, y);
  };
  if (group->kind == GROUP_CIRCLE) {
    // A negative radius marks a removed disc, which has no material at its edge and so must not
    // widen the extent.
    if (!group->centre || group->radius < 0.0) return 0;
    const double y = c * group->centre->y_local + s * group->centre->z_local;
    low = y - group->radius;
    high = y + group->radius;
  } else if (Outer_Nodes_Apply(group)) {
    // Only the nodes near the hull can be extreme: the same extent.
    const Group_Outer_Nodes& outer = *group->outer;
    for (int32_t i = 0; i < outer.count; ++i) add(outer.nodes[i]);
  } else if (group->members) {
    for (int32_t i = 0; i < group->members->count; ++i) {
      const void* member = Get_Pointer_Array_Item(group->members, i);
      if (!member) continue;
      const Mask_Edge* edge = nullptr;
      switch (group->kind) {
        case GROUP_POINTS:
          add(static_cast<const Mask_Point_Member*>(member)->node);
          break;
        case GROUP_AREA:
          edge = static_cast<const Mask_Edge*>(member);
          break;
        case GROUP_LINES:
          edge = static_cast<const Mask_Line_Member*>(member)->edge;
          break;
        default:
          return 0;
      }
      if (edge) {
        add(edge->start);
        add(edge->end);
      }
    }
  }
  if (low > high) return 0;
  *y_min = low;
  *y_max = high;
  return 1;
}

// The smallest and largest strain of the group under the plane and the
// y'' (frame of the group's strain) where they occur.  0 when the group has
// no extent.
struct Strain_Range {
  // y_min belongs to eps_min and is not the smaller coordinate: under negative curvature y_min >
  // y_max.
  double eps_min, eps_max, y_min, y_max;
};

int Group_Strain_Range(const Section_Mask* mask, const Mask_Group* group, const Strain_Plane* plane,
                       Strain_Range* out) {
  Group_Strain strain;
  Build_Group_Strain(mask, group->line, plane, group, &strain);
  double y_a, y_b;
  if (!Group_Extent_In_Frame(group, strain.cos_angle, strain.sin_angle, &y_a, &y_b)) return 0;
  // The strain is linear in y'', so its extremes lie at the two ends of the extent and no inner
  // point needs checking.
  const double eps_a = strain.eps0 + strain.kappa * y_a;
  const double eps_b = strain.eps0 + strain.kappa * y_b;
  *out = eps_a <= eps_b ? Strain_Range{eps_a, eps_b, y_a, y_b} : Strain_Range{eps_b, eps_a, y_b, y_a};
  return 1;
}

// Lowers out[0] by negative and raises out[1] by positive ratios.
void Record_Ratio(double out[3], double ratio) {
  if (ratio < 0.0) out[0] = Mask_Min(out[0], ratio);
  if (ratio > 0.0) out[1] = Mask_Max(out[1], ratio);
}

// The ratio of a concrete-like group in full compression (EN 1992-1-1
// Fig. 6.1): the pivot at 3/7 of the depth between eps_c2 (uniform
// compression) and eps_cu (edge strain with zero at the far fibre).
double Full_Compression_Ratio(double eps_min, double eps_top, double eps_c2, double eps_cu) {
  // The ratio is the root of a·r² - eps_cu·r + eps_min = 0. With eps_c2 = -2, eps_cu = -3.5,
  // eps_top = -1 and eps_min = -2.75: a = -0.75, the discriminant is 12.25 - 8.25 = 4, and r = (2
  // - 3.5) / -1.5 = 1, the limit exactly reached.
  const double a = (eps_cu - eps_c2) * eps_top / eps_c2;
  // Zero strain at the far fibre gives a = 0; returning here also keeps the division by 2a below
  // defined.
  if (a >= 0.0) return eps_min / eps_cu;
  const double discriminant = eps_cu * eps_cu - 4.0 * a * eps_min;
  if (discriminant < 0.0) return eps_min / eps_c2;
  const double r = (std::sqrt(discriminant) + eps_cu) / (2.0 * a);
  // Both strains are negative, so these two tests hold r between eps_min/eps_cu and
  // eps_min/eps_c2.
  if (eps_c2 * r < eps_min) return eps_min / eps_c2;
  if (eps_min < r * eps_cu) return eps_min / eps_cu;
  return r;
}

// Adds the second-order sums w·{1, y, z, z², y², y·z} of one point.
void Add_Point_Sums(Section_Value_Sums& sums, double w, double y, double z) {
  sums.area += w;
  sums.y += w * y;
  sums.z += w * z;
  sums.zz += w * z * z;
  sums.yy += w * y * y;
  sums.yz += w * y * z;
}

// Prepares the mask and calls visit(group, type code) for every group; a
// group without line makes the result 0.  Returns 1 when the preparation
// succeeded and every group had its line.
template <class Visit>
int For_Each_Mask_Group(Section_Mask* mask, Visit&& visit) {
  // The groups are visited even when the preparation failed, and a failing visit does not end the
  // loop, so a caller may hold partial sums and has to look at the returned value.
  int ok = Prepare_Section_Mask(mask, 0);
  for (int32_t i = 0; i < Get_Mask_Group_Count(mask); ++i) {
    const Mask_Group* group = Get_Mask_Group(mask, i);
    if (!group || !group->line) {
      ok = 0;
      continue;
    }
    if (!visit(group, Get_Line_Type_Code(group->line))) ok = 0;
  }
  return ok;
}

// Groups of other line types neither widen the material extents nor enter the utilisation.
bool Is_Limited_Material(int32_t code) { return code == LINE_CONCRETE_LIKE || code == LINE_STEEL_LIKE; }

}  // namespace

int Get_Group_Extent(const Mask_Group* group, double* y_min, double* y_max) {
  // Cosine 1 and sine 0 leave the frame unturned, so the extent is measured along the local y'
  // axis.
  return Group_Extent_In_Frame(group, 1.0, 0.0, y_min, y_max);
}

// Keeps the extreme strains per material over all its groups, each with the y'' where it occurs.
// That y'' is in the frame of the group concerned, which a pre-strain curvature can turn away from
// theta. Groups without extent are skipped without making the result 0, and out is filled even
// when the result is 0.
int Calc_Material_Extents(Section_Mask* mask, const Strain_Plane* plane, Material_Extents* out) {
  if (!mask || !plane || !out) return 0;
  Material_Extents extents{};
  extents.theta = plane->theta;
  extents.concrete_min = extents.steel_min = MASK_NO_LIMIT;
  extents.concrete_max = extents.steel_max = -MASK_NO_LIMIT;
  const int ok = For_Each_Mask_Group(mask, [&](const Mask_Group* group, int32_t code) {
    Strain_Range range;
    if (!Is_Limited_Material(code) || !Group_Strain_Range(mask, group, plane, &range)) return true;
    double& low = code == LINE_CONCRETE_LIKE ? extents.concrete_min : extents.steel_min;
    double& high = code == LINE_CONCRETE_LIKE ? extents.concrete_max : extents.steel_max;
    double& y_low = code == LINE_CONCRETE_LIKE ? extents.y_concrete_min : extents.y_steel_min;
    double& y_high = code == LINE_CONCRETE_LIKE ? extents.y_concrete_max : extents.y_steel_max;
    if (range.eps_min < low) {
      low = range.eps_min;
      y_low = range.y_min;
    }
    if (range.eps_max > high) {
      high = range.eps_max;
      y_high = range.y_max;
    }
    return true;
  });
  // A material that met no group still has its inverted start values. It takes over the extents of
  // the other material, so callers can use both sets without a special case; with neither present
  // all values are zero except theta.
  const bool no_concrete = extents.concrete_min > extents.concrete_max;
  const bool no_steel = extents.steel_min > extents.steel_max;
  if (no_concrete && no_steel) {
    extents = Material_Extents{};
    extents.theta = plane->theta;
  } else if (no_concrete) {
    extents.concrete_min = extents.steel_min;
    extents.concrete_max = extents.steel_max;
    extents.y_concrete_min = extents.y_steel_min;
    extents.y_concrete_max = extents.y_steel_max;
  } else if (no_steel) {
    extents.steel_min = extents.concrete_min;
    extents.steel_max = extents.concrete_max;
    extents.y_steel_min = extents.y_concrete_min;
    extents.y_steel_max = extents.y_concrete_max;
  }
  *out = extents;
  return ok;
}

// Fixes the plane by two strains: e at the compressed edge h and f at a second fibre g. For h =
// -0.25, g = s_max = 0.25, eps_cu = -3.5, eps_su = 25 and d = 11: e = -3.5, f = 12.5, kappa = -16
// / -0.5 = 32 and eps0 = 4.5, which gives back -3.5 at h and 12.5 at g.
int Limit_State_To_Strain_Plane(Section_Mask* mask, const Limit_State_Point* point, Strain_Plane* out) {
  if (!mask || !point || !out) return 0;
  const Strain_Plane unit{point->theta, 0.0, 1.0, 0.0};
  Material_Extents extents;
  if (!Calc_Material_Extents(mask, &unit, &extents)) return 0;
  // With eps0 = 0 and kappa = 1 the strains are the coordinates along theta.
  const double h = extents.concrete_min;  // the compressed edge
  const double c_max = extents.concrete_max;
  const double s_max = extents.steel_max;
  const double eps_cu = mask->limits.concrete_limit;
  const double eps_c2 = mask->limits.concrete_peak;
  const double eps_su = mask->limits.steel_upper;
  const double d = std::clamp(point->d, 0.0, 33.0);
  double e, g, f;  // strain e at h, strain f at the second fibre g
  // The ranges of d join without a jump. From 0 to 5 uniform eps_c2 changes to eps_cu at h with
  // zero at c_max; up to 6 the zero fibre moves from c_max to s_max; up to 16 the strain at s_max
  // grows to eps_su; up to 33 the strain at h goes from eps_cu to eps_su, ending in uniform
  // tension.
  if (d <= 5.0) {
    e = eps_c2 + (eps_cu - eps_c2) * d / 5.0;
    g = c_max;
    f = (5.0 - d) * eps_c2 / 5.0;
  } else if (d <= 6.0) {
    e = eps_cu;
    g = (6.0 - d) * c_max + (d - 5.0) * s_max;
    f = 0.0;
  } else if (d <= 16.0) {
    e = eps_cu;
    g = s_max;
    f = eps_su * (d - 6.0) * 0.1;
  } else {
    g = s_max;
    f = eps_su;
    e = eps_cu + (d - 16.0) / 17.0 * (eps_su - eps_cu);
  }
  double kappa = 0.0;
  double eps0 = 0.0;
  // Without depth between the two fibres the division is undefined; the plane then stays at zero
  // strain and the call still returns 1.
  if (g > h) {
    kappa = (e - f) / (h - g);
    eps0 = (f * h - g * e) / (h - g);
  }
  *out = Strain_Plane{point->theta, eps0, kappa, 0.0};
  return 1;
}

int Integrate_Limit_State(Section_Mask* mask, const Limit_State_Point* point, double x, Stress_Resultants* out) {
  if (!out) return 0;
  *out = Stress_Resultants{};
  Strain_Plane plane;
  if (!Limit_State_To_Strain_Plane(mask, point, &plane)) return 0;
  // Integrate_Mask adds to its record, so it has to start at zero. If a group fails, out still
  // receives the sum of the others along with the result 0.
  Resultants_And_Derivatives work{};
  const int ok = Integrate_Mask(mask, &plane, &work, x, 0);
  *out = Stress_Resultants{work.value[RESULTANT_N], work.value[RESULTANT_M_Y], work.value[RESULTANT_M_Z],
                           work.value[RESULTANT_P]};
  return ok;
}

// out[0] receives the most negative ratio, out[1] the largest positive one and out[2] a copy of
// out[1]. Nothing is written when the extents fail.
int Calc_Strain_Utilisation(Section_Mask* mask, const Strain_Plane* plane, double out[3]) {
  if (!mask || !plane || !out) return 0;
  Material_Extents extents;
  if (!Calc_Material_Extents(mask, plane, &extents)) return 0;
  out[0] = out[1] = out[2] = 0.0;
  // The least compressed strain over all concrete-like groups, not just the one visited, decides
  // whether the concrete is fully compressed.
  const double eps_top = extents.concrete_max;
  const Mask_Strain_Limits& limits = mask->limits;
  For_Each_Mask_Group(mask, [&](const Mask_Group* group, int32_t code) {
    Strain_Range range;
    if (!Is_Limited_Material(code) || !Group_Strain_Range(mask, group, plane, &range)) return true;
    if (code == LINE_STEEL_LIKE) {
      // Each strain is divided by both limits, so the sign tells whether it lies on that limit's
      // side. A strain of 20 with limits 25 and -25 gives 0.8 for out[1] and -0.8 for out[0]. A
      // limit of zero is left out and never divides.
      if (limits.steel_upper > 0.0) {
        Record_Ratio(out, range.eps_min / limits.steel_upper);
        Record_Ratio(out, range.eps_max / limits.steel_upper);
      }
      if (limits.steel_lower < 0.0) {
        Record_Ratio(out, range.eps_min / limits.steel_lower);
        Record_Ratio(out, range.eps_max / limits.steel_lower);
      }
      return true;
    }
    const double eps_c2 = limits.concrete_peak;
    const double eps_cu = limits.concrete_limit;
    if (eps_c2 < 0.0 && eps_top <= 0.0 && range.eps_max <= 0.0) {
      const double r = Full_Compression_Ratio(range.eps_min, eps_top, eps_c2, eps_cu);
      if (r > 0.0) out[1] = std::fmax(out[1], r);
      return true;
    }
    if (eps_c2 > 0.0) {
      Record_Ratio(out, range.eps_min / eps_c2);
      Record_Ratio(out, range.eps_max / eps_c2);
    }
    if (eps_cu < 0.0) {
      Record_Ratio(out, range.eps_min / eps_cu);
      Record_Ratio(out, range.eps_max / eps_cu);
    }
    return true;
  });
  out[2] = out[1];
  return 1;
}

// Adds to sums under unit stress, sampling on the member's centre line, so the inertia across the
// thickness is not included. Members lacking an edge or an end node are skipped.
int Integrate_Line_Group_Unit(const Mask_Group* group, double factor, Section_Value_Sums* sums) {
  if (!group || !group->members || !sums) return 0;
  for (int32_t m = 0; m < group->members->count; ++m) {
    auto* member = static_cast<const Mask_Line_Member*>(Get_Pointer_Array_Item(group->members, m));
    if (!member || !member->edge || !member->edge->start || !member->edge->end) continue;
    const Mask_Node& a = *member->edge->start;
    const Mask_Node& b = *member->edge->end;
    const double dy = b.y_local - a.y_local;
    const double dz = b.z_local - a.z_local;
    // The Gauss weights add up to 1, so this is the whole member area: dy = 0.3, dz = 0.4 and
    // thickness 0.01 give 0.005 at factor 1.
    const double weight = std::hypot(dy, dz) * member->thickness * factor;
    // Quadratic integrands along a straight member: 3-point Gauss is exact.
    for (int i = 0; i < 3; ++i) {
      const double t = MASK_GAUSS3_POINT[i];
      Add_Point_Sums(*sums, MASK_GAUSS3_WEIGHT[i] * weight, a.y_local + t * dy, a.z_local + t * dz);
    }
  }
  return 1;
}

int Sum_Group_Section_Values(const Section_Mask* mask, const Mask_Group* group, int level, Section_Value_Sums* sums) {
  if (!mask || !group || !sums) return 0;
  const double factor = group->stress_factor;
  // The group is summed on its own first: a failure then leaves sums unchanged, and the pre-strain
  // integral below needs the moments of this group alone.
  Section_Value_Sums own{};
  switch (group->kind) {
    case GROUP_POINTS:
      if (!group->members) return 0;
      for (int32_t i = 0; i < group->members->count; ++i) {
        auto* member = static_cast<const Mask_Point_Member*>(Get_Pointer_Array_Item(group->members, i));
        if (!member || !member->node) continue;
        Add_Point_Sums(own, member->area * factor, member->node->y_local, member->node->z_local);
      }
      break;
    case GROUP_AREA:
      if (!group->members) return 0;
      for (int32_t i = 0; i < group->members->count; ++i) {
        auto* edge = static_cast<const Mask_Edge*>(Get_Pointer_Array_Item(group->members, i));
        if (!edge || !edge->start || !edge->end) continue;
        double y_a = edge->start->y_local, z_a = edge->start->z_local;
        double y_b = edge->end->y_local, z_b = edge->end->z_local;
        if (y_a == y_b) continue;
        // The outline counts as positive where it runs towards larger y' on its side of larger z'.
        // The edge from (0, 2) to (3, 2) gives area 6 and zz = 3·8/3 = 8, as for a 3 by 2
        // rectangle on the y' axis. Ordering the ends makes an edge walked both ways use the same
        // sample points with opposite signs.
        const double sign = y_b > y_a ? factor : -factor;
        if (y_b < y_a) {
          std::swap(y_a, y_b);
          std::swap(z_a, z_b);
        }
        // Green's theorem: ∫∫y^m·z^n dA = ∮ y^m·z^(n+1)/(n+1) dy; the
        // integrands are cubic at most, so 3-point Gauss is exact.
        for (int g = 0; g < 3; ++g) {
          const double t = MASK_GAUSS3_POINT[g];
          const double y = y_a + t * (y_b - y_a);
          const double z = z_a + t * (z_b - z_a);
          const double w = sign * MASK_GAUSS3_WEIGHT[g] * (y_b - y_a);
          own.area += w * z;
          own.y += w * y * z;
          own.z += w * z * z / 2.0;
          own.zz += w * z * z * z / 3.0;
          own.yy += w * y * y * z;
          own.yz += w * y * z * z / 2.0;
        }
      }
      break;
    case GROUP_CIRCLE: {
      if (!group->centre) return 0;
      const double r = group->radius;
      // Squaring loses the sign of the radius, so it is put back here: a negative radius subtracts
      // the disc, together with its moments below.
      const double area = std::numbers::pi * r * r * (r < 0.0 ? -factor : factor);
      const double y = group->centre->y_local;
      const double z = group->centre->z_local;
      own.area = area;
      own.y = area * y;
      own.z = area * z;
      // The disc's own inertia is area·r²/4 about either axis; by symmetry yz has no such term.
      own.zz = area * (z * z + r * r / 4.0);
      own.yy = area * (y * y + r * r / 4.0);
      own.yz = area * y * z;
      break;
    }
    case GROUP_LINES:
      if (!Integrate_Line_Group_Unit(group, factor, &own)) return 0;
      break;
    default:
      return 0;
  }
  sums->area += own.area;
  sums->y += own.y;
  sums->z += own.z;
  // Level 1 stops at area and first moments, level 2 adds the second moments and level 3 the
  // pre-strain integral.
  if (level >= 2) {
    sums->zz += own.zz;
    sums->yy += own.yy;
    sums->yz += own.yz;
  }
  if (level >= 3 && Group_Prestrain_Takes_Part(mask, group)) {
    Prestrain_Plane local;
    const Mask_Transform& t = mask->applied;
    Transform_Prestrain_Plane(&group->prestrain, t.y0, t.z0, t.alpha, &local);
    // The pre-strain is a plane over the section, so its integral needs only the area and first
    // moments, once the plane is in the same local system as the nodes.
    sums->prestrain += local.eps0 * own.area + local.ky * own.y + local.kz * own.z;
  }
  return 1;
}

int Calc_Mask_Section_Values(Section_Mask* mask, uint32_t selection, int level, Mask_Section_Values* out) {
  if (!mask || !out) return 0;
  *out = Mask_Section_Values{};
  // A level of zero or less asks for everything.
  if (level <= 0) level = 1000;
  Section_Value_Sums sums{};
  const int ok = For_Each_Mask_Group(mask, [&](const Mask_Group* group, int32_t code) {
    // Bit number code of selection admits a line type, for example 0x5 admits codes 0 and 2. Codes
    // from 32 up have no bit, and shifting by them would be undefined.
    if (code >= 32 || !((selection >> code) & 1u)) return true;
    return Sum_Group_Section_Values(mask, group, level, &sums) != 0;
  });
  out->area = sums.area;
  out->zz = sums.zz;
  out->yy = sums.yy;
  out->yz = sums.yz;
  out->prestrain = sums.prestrain;
  // With zero area the centroid stays at the origin, and the parallel-axis terms below vanish.
  if (sums.area != 0.0) {
    out->y_s = sums.y / sums.area;
    out->z_s = sums.z / sums.area;
  }
  if (level != 1) {
    // The second moments were summed about the local origin; moving them to the centroid affects
    // only the principal values, while zz, yy and yz in out stay about the origin.
    const double i_y = sums.zz - sums.area * out->z_s * out->z_s;
    const double i_z = sums.yy - sums.area * out->y_s * out->y_s;
    const double i_yz = sums.yz - sums.area * out->y_s * out->z_s;
    // A product of inertia at rounding level would give an arbitrary direction, so the local axes
    // are kept with angle 0, even if i_1 is then the smaller value.
    if (std::fabs(i_yz) <= (std::fabs(i_y) + std::fabs(i_z)) * 1e-10) {
      out->i_1 = i_y;
      out->i_2 = i_z;
    } else {
      double angle = std::atan2(-2.0 * i_yz, i_y - i_z) / 2.0;
      const double r = std::sqrt((i_y - i_z) * (i_y - i_z) + 4.0 * i_yz * i_yz);
      double i_1 = (i_y + i_z + r) / 2.0;
      double i_2 = (i_y + i_z - r) / 2.0;
      // The angle is folded into ±45° by a quarter turn, with the two values swapped to match, so
      // i_1 stays with the axis nearer y' and need not be the larger. For i_y = 2, i_z = 4 and
      // i_yz = 1 the angle -67.5° becomes 22.5°, with i_1 = 1.586 and i_2 = 4.414.
      if (std::fabs(angle) > std::numbers::pi / 4.0) {
        angle += angle > 0.0 ? -std::numbers::pi / 2.0 : std::numbers::pi / 2.0;
        std::swap(i_1, i_2);
      }
      out->i_1 = i_1;
      out->i_2 = i_2;
      out->angle = angle;
    }
  }
  return ok;
}
