#include "section_analysis/stress_strain_line.h"

#include <cmath>

#include "shell/environment_services.h"

namespace {

// A new segment: origin 0, bound 0, no jumps, no stress, scale 1.
Law_Segment New_Segment(double origin, double upper_bound) {
  Law_Segment segment{};
  segment.origin = origin;
  segment.upper_bound = upper_bound;
  segment.scale = 1.0;
  segment.kind = SHAPE_NONE;
  return segment;
}

// The segments of a line while they are compiled.
struct Segment_List {
  Law_Segment* items;
  int32_t count = 0;
  Law_Segment none{};  // stands in for a previous segment that does not exist

  Law_Segment& Append(double origin, double upper_bound) {
    items[count] = New_Segment(origin, upper_bound);
    return items[count++];
  }
  // The segment before the last one appended (for its slope jump); a dummy
  // when there is none.
  Law_Segment& Previous() { return count < 2 ? none : items[count - 2]; }
  // A branch beyond the strength, just appended with its offset: straight
  // with slope s (the tangent changes by s at the previous bound and by -s
  // at its own), or constant when s is 0 and the offset is not.
  void Set_Branch_Slope(Law_Segment& branch, double s) {
    if (s != 0.0) {
      branch.kind = SHAPE_LINEAR;
      branch.amplitude = s;
      branch.parameter = 1.0;
      branch.slope_jump = -s;
      Previous().slope_jump += s;
    } else if (branch.offset != 0.0) {
      branch.kind = SHAPE_CONSTANT;
    }
  }
};

// Joins neighbouring segments that describe one constant or one straight
// line: same kind, no stress or slope jump at the first one's bound, and for
// straight lines the same slope.  The later segment is copied over the
// earlier one, which so takes its bound and jumps.
void Merge_Segments(Stress_Strain_Line& line) {
  if (line.segment_count < 2) return;
  const Stress_Strain_Parameters& p = line.parameters;
  const double tolerance = (std::fabs(p.beta_d) + std::fabs(p.beta_z)) * 1e-10;
  const double strain_span = std::fabs(p.eps_z) + std::fabs(p.eps_d);
  int32_t kept = 0;
  for (int32_t i = 1; i < line.segment_count; ++i) {
    Law_Segment& k = line.segments[kept];
    const Law_Segment& n = line.segments[i];
    bool merge = false;
    if (k.kind == n.kind && std::fabs(k.stress_jump) + std::fabs(k.slope_jump) * strain_span < tolerance) {
      if (k.kind == SHAPE_CONSTANT) {
        merge = true;
      } else if (k.kind == SHAPE_LINEAR) {
        merge = std::fabs(n.amplitude * n.scale - k.amplitude * k.scale) * strain_span < tolerance;
      }
    }
    if (merge) {
      k = n;
    } else {
      line.segments[++kept] = n;
    }
  }
  line.segment_count = kept + 1;
}

}  // namespace

Stress_Strain_Line* Create_Mask_Line(int32_t id, uint32_t type_word, const char* name,
                                     const Stress_Strain_Parameters* parameters) {
  if (!parameters) return nullptr;
  char* copy = nullptr;
  if (name) {
    copy = Duplicate_String(__FILE__, __LINE__, "null", name);
    if (!copy) return nullptr;
  }
  auto* line =
      static_cast<Stress_Strain_Line*>(Allocate_Memory(__FILE__, __LINE__, "null", sizeof(Stress_Strain_Line)));
  if (!line) {
    Free_Memory(__FILE__, __LINE__, "null", copy);
    return nullptr;
  }
  *line = Stress_Strain_Line{};
  Init_Counted_Item(&line->header, &LINE_ITEM_TYPE, id, 0);
  line->type_word = type_word;
  line->name = copy;
  line->parameters = *parameters;
  return line;
}

void Free_Mask_Line(Stress_Strain_Line* line) {
  if (!line) return;
  Free_Memory(__FILE__, __LINE__, "null", line->name);
  Free_Memory(__FILE__, __LINE__, "null", line);
}

int Make_Steel_Line_Parameters(double e_modulus, double strength, double eps_u, double slope,
                               Stress_Strain_Parameters* out) {
  if (!out) return 0;
  *out = Stress_Strain_Parameters{};
  if (eps_u <= 0.0) eps_u = 150.0;
  const double f = 1000.0 * strength;
  double e = e_modulus;
  if (f > e * eps_u) e = f / eps_u;
  const double s = slope >= 0.9999 * e ? 0.9999 * e : std::fmax(slope, 0.0);
  const double kink = (f - eps_u * s) / (e - s);
  out->beta_d = out->beta_z = e * kink;
  out->eps_d = -kink;
  out->eps_z = kink;
  out->eps_u = eps_u;
  out->exponent = 1.0;
  out->steigung = s;
  return 1;
}

int32_t Get_Line_Type_Code(const Stress_Strain_Line* line) {
  return static_cast<int32_t>(line->type_word & LINE_TYPE_CODE_BITS);
}

int Is_Concrete_Like_Line(const Stress_Strain_Line* line) {
  const int32_t code = Get_Line_Type_Code(line);
  if (code == LINE_CONCRETE_LIKE) return 1;
  return code != LINE_STEEL_LIKE && line->parameters.eps_u < 0.0 ? 1 : 0;
}

int Compile_Stress_Strain_Line(Stress_Strain_Line* line, const Mask_Options*) {
  if (!line) return 0;
  const Stress_Strain_Parameters& p = line->parameters;
  const double beta_d = p.beta_d;
  double beta_z = p.beta_z;
  const double eps_d = p.eps_d;
  const double eps_z = p.eps_z;
  const double n = p.exponent;
  const double s = p.steigung;
  const bool concrete = Is_Concrete_Like_Line(line) != 0;
  const double eps_c = -std::fabs(p.eps_u);
  const double eps_t = concrete ? MASK_NO_LIMIT : std::fabs(p.eps_u);
  line->own_prestrain = Strain_Plane{p.prestrain_direction, p.eps_v, p.prestrain_curvature, 0.0};

  Segment_List list{line->segments};
  if (n >= 10000.0) {
    // Rigid-plastic: -betaD up to 0, betaZ beyond.
    Law_Segment& compression = list.Append(0.0, 0.0);
    compression.stress_jump = beta_d + beta_z;
    if (beta_d > 0.0) {
      compression.kind = SHAPE_CONSTANT;
      compression.offset = -beta_d;
    }
    Law_Segment& tension = list.Append(0.0, MASK_NO_LIMIT);
    if (beta_z > 0.0) {
      tension.kind = SHAPE_CONSTANT;
      tension.offset = beta_z;
    }
    line->segment_count = list.count;
    return 1;
  }

  // Crushing plateau.
  if (eps_c > -MASK_NO_LIMIT) {
    Law_Segment& plateau = list.Append(eps_c, eps_c);
    plateau.offset = s * (eps_c - eps_d) - beta_d;
    if (plateau.offset != 0.0) plateau.kind = SHAPE_CONSTANT;
  }
  // Compression branch beyond the strength.
  if (eps_c < eps_d) {
    Law_Segment& branch = list.Append(eps_d, eps_d);
    branch.offset = -beta_d;
    list.Set_Branch_Slope(branch, s);
  }
  // Compression curve up to the strength.
  if (eps_d < 0.0) {
    Law_Segment& curve = list.Append(0.0, 0.0);
    if (n != 0.0) {
      curve.amplitude = -beta_d;
      curve.scale = 1.0 / eps_d;
      curve.parameter = n;
      curve.slope_jump = beta_d * n / eps_d;
      if (n == 2.0) {
        curve.kind = SHAPE_PARABOLA;
      } else if (n == 1.0) {
        curve.kind = SHAPE_LINEAR;
        list.Previous().slope_jump -= beta_d * n / eps_d;
      } else {
        curve.kind = SHAPE_POWER;
      }
    }
  }
  // Tension curve up to the strength.
  if (eps_z > 0.0) {
    Law_Segment& curve = list.Append(0.0, eps_z);
    if (!concrete) {
      if (n != 0.0) {
        curve.amplitude = beta_z;
        curve.scale = 1.0 / eps_z;
        curve.parameter = n;
        if (n == 2.0) {
          curve.kind = SHAPE_PARABOLA;
        } else if (n == 1.0) {
          curve.kind = SHAPE_LINEAR;
          curve.slope_jump = -beta_z / eps_z;
        } else {
          curve.kind = SHAPE_POWER;
        }
        list.Previous().slope_jump += beta_z * n / eps_z;
      }
    } else if (beta_z != 0.0) {
      curve.kind = SHAPE_LINEAR;
      curve.amplitude = beta_z;
      curve.scale = 1.0 / eps_z;
      curve.parameter = 1.0;
      curve.slope_jump = -beta_z / eps_z;
      curve.stress_jump = -beta_z;
      list.Previous().slope_jump += beta_z / eps_z;
      beta_z = 0.0;  // the concrete-like law carries nothing beyond its tensile strength
    }
  }
  // Tension branch beyond the strength.
  if (eps_z < eps_t) {
    Law_Segment& branch = list.Append(eps_z, std::fmin(eps_t, MASK_NO_LIMIT));
    branch.offset = concrete ? 0.0 : beta_z;
    list.Set_Branch_Slope(branch, s);
  }
  // Rupture plateau.
  if (eps_t < MASK_NO_LIMIT) {
    Law_Segment& plateau = list.Append(eps_t, MASK_NO_LIMIT);
    plateau.offset = beta_z + s * (eps_t - eps_z);
    if (plateau.offset != 0.0) plateau.kind = SHAPE_CONSTANT;
  }
  line->segment_count = list.count;
  Merge_Segments(*line);
  return 1;
}

int Compile_Mask_Lines(Section_Mask* mask) {
  if (!mask) return 0;
  int result = 1;
  for (int32_t i = 0; i < mask->lines->count; ++i) {
    auto* line = static_cast<Stress_Strain_Line*>(Get_Pointer_Array_Item(mask->lines, i));
    if (!Compile_Stress_Strain_Line(line, &mask->options)) result = 0;
  }
  mask->flags |= MASK_LINES_COMPILED;
  return result;
}

void Eval_Stress_Strain_Line(const Stress_Strain_Line* line, double factor, double strain, double* stress,
                             double* tangent) {
  const Law_Segment* segment = Find_Law_Segment(line, strain);
  if (segment) {
    Eval_Law_Segment(segment, factor, strain, stress, tangent);
    return;
  }
  if (stress) *stress = 0.0;
  if (tangent) *tangent = 0.0;
}
