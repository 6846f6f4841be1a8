/*
 * Computes the section values of a steel or aluminium profile from its plate dimensions, by
 * profile kind. Area, centroid and second moments come from one model: Parts_Of breaks the section
 * into signed rectangles, circles, trapezoids and fillet spandrels, and Sum_Over_Parts adds a term
 * over them. Clear widths, outline and shear areas are direct formulas per kind. Everything is
 * measured from the top edge (z down) and from the edge y = 0 (the section lies at y <= 0).
 * Results are returned, not stored, so the caller must fill the record in order: A before A_vz,
 * A_vz before Calc_Shear_Area_Vy, z_s and y_s before the second moments.
 */
#include "cross_sections/closed_form_values.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "materials/material_record.h"

namespace {

constexpr double PI = std::numbers::pi;
// At or near this size a length, area or first moment counts as missing, which keeps the centroid
// divisions and the trapezoid formulas away from zero.
constexpr double ABSENT = 0.001;
// A spandrel is the corner piece between a square of side ρ and its quarter circle: ρ² - πρ²/4, so
// 21.46 mm² for ρ = 10 mm.
constexpr double SPANDREL_AREA = 1.0 - PI / 4.0;                       // times ρ²
// About 0.2234: for ρ = 10 mm the centroid lies 2.23 mm from both straight faces.
constexpr double SPANDREL_CENTROID = (10.0 - 3.0 * PI) / (12.0 - 3.0 * PI);  // times ρ, from each face
// A quarter arc πρ/2 replaces two straight lengths ρ, at a root as well as at a toe. The same
// number is twice SPANDREL_AREA, so times ρ² it is the area of two spandrels, which the shear
// areas of the Z section use.
constexpr double QUARTER_ROUND_SAVING = 2.0 - PI / 2.0;                // outline saved per unit radius

// The meaning of the radii depends on the kind: top and bottom are the roots between web and
// flanges, second the rounded toes; for a rectangular hollow section top is the outer corner and
// second the inner one.
struct Fillets {
  double top = 0.0, bottom = 0.0, second = 0.0;
};

Fillets Fillets_Of(const Cross_Section& s) {
  Fillets f;
  Get_Fillet_Sizes(s, &f.top, &f.bottom, &f.second);
  return f;
}

// Used for rectangular hollow sections only: when it holds, their clear web depth and flange width
// run from wall to wall without deducting the inner corner radii.
bool Is_Rolled_Aluminium(const Cross_Section& s, const Fillets& f) {
  return s.rolled && s.material.kind == MATERIAL_KIND_ALUMINIUM && f.top > 0.1;
}

// One part of the composed section: its area (negative: taken away), its
// centroid and its own second moments about axes through that centroid.
struct Part {
  double a = 0.0, y = 0.0, z = 0.0;
  double I_y = 0.0, I_z = 0.0;
};

// A rectangle from y_right to y_left (y_right < y_left) and from z_top down
// to z_bottom.
Part Rectangle(double y_left, double y_right, double z_top, double z_bottom) {
  // Passing the y limits in the wrong order would make w, and with it the area and both second
  // moments, negative: the part would be taken away instead of added.
  const double w = y_left - y_right, h = z_bottom - z_top;
  return {w * h, (y_left + y_right) / 2.0, (z_top + z_bottom) / 2.0, w * h * h * h / 12.0, h * w * w * w / 12.0};
}

// A spandrel of radius rho at the corner (y, z), lying towards (dy, dz)
// (each ±1) from it; sign +1 adds it, -1 takes it away.
Part Spandrel(double rho, double y, double z, double dy, double dz, double sign) {
  // The spandrel's own second moments, of the order of ρ⁴, are left at 0; it enters I_y and I_z
  // only through its area times the squared distance of its centroid.
  const double k = SPANDREL_CENTROID * rho;
  return {sign * SPANDREL_AREA * rho * rho, y + dy * k, z + dz * k, 0.0, 0.0};
}

// A full circle of diameter d with its centre at (y, z); sign -1 a hole.
Part Circle(double d, double y, double z, double sign) {
  const double I = PI * d * d * d * d / 64.0;
  return {sign * PI * d * d / 4.0, y, z, sign * I, sign * I};
}

constexpr double ADD = 1.0, REMOVE = -1.0;

// The parts of the kind (rolled sections with their spandrels); empty for
// kind 0 and kinds above 17.
std::vector<Part> Parts_Of(const Cross_Section& s) {
  // An added spandrel points from a re-entrant corner into the open space, a removed one from an
  // outer corner into the material. The dy, dz signs decide this, so they must be changed together
  // with the corner they belong to.
  const Fillets f = Fillets_Of(s);
  const bool rolled = s.rolled != 0;
  std::vector<Part> parts;
  switch (s.kind) {
    case PROFILE_FLAT_BAR:
      parts.push_back(Rectangle(0.0, -s.t_w, 0.0, s.h));
      break;
    case PROFILE_ROUND_BAR:
      parts.push_back(Circle(s.h, -s.h / 2.0, s.h / 2.0, ADD));
      break;
    case PROFILE_CHS:
      parts.push_back(Circle(s.h, -s.h / 2.0, s.h / 2.0, ADD));
      parts.push_back(Circle(s.h - 2.0 * s.t_w, -s.h / 2.0, s.h / 2.0, REMOVE));
      break;
    case PROFILE_ANGLE: {
      // The horizontal leg lies at the bottom and takes the whole corner; the vertical leg ends at
      // its upper face, so the corner square is counted once.
      const double corner_z = s.h - s.t_fo;
      parts.push_back(Rectangle(0.0, -s.t_w, 0.0, corner_z));
      parts.push_back(Rectangle(0.0, -s.b_fo, corner_z, s.h));
      if (rolled) {
        parts.push_back(Spandrel(f.top, -s.t_w, corner_z, -1, -1, ADD));
        parts.push_back(Spandrel(f.second, -s.t_w, 0.0, 1, 1, REMOVE));
        parts.push_back(Spandrel(f.second, -s.b_fo, corner_z, 1, 1, REMOVE));
      }
      break;
    }
    case PROFILE_CHANNEL:
    case PROFILE_U: {
      parts.push_back(Rectangle(0.0, -s.t_w, s.t_fo, s.h - s.t_fo));
      parts.push_back(Rectangle(0.0, -s.b_fo, 0.0, s.t_fo));
      parts.push_back(Rectangle(0.0, -s.b_fo, s.h - s.t_fo, s.h));
      if (rolled) {
        parts.push_back(Spandrel(f.top, -s.t_w, s.t_fo, -1, 1, ADD));
        parts.push_back(Spandrel(f.top, -s.t_w, s.h - s.t_fo, -1, -1, ADD));
        parts.push_back(Spandrel(f.second, -s.b_fo, s.t_fo, 1, -1, REMOVE));
        parts.push_back(Spandrel(f.second, -s.b_fo, s.h - s.t_fo, 1, 1, REMOVE));
      }
      break;
    }
    case PROFILE_RHS: {
      const double b = s.b_fo;
      parts.push_back(Rectangle(0.0, -s.t_w, s.t_fo, s.h - s.t_fo));
      parts.push_back(Rectangle(-b + s.t_w, -b, s.t_fo, s.h - s.t_fo));
      parts.push_back(Rectangle(0.0, -b, 0.0, s.t_fo));
      parts.push_back(Rectangle(0.0, -b, s.h - s.t_fo, s.h));
      if (rolled) {
        // The outer corners lose a spandrel of the outer radius and the inner corners gain one of
        // the inner radius, which together bend the wall round the corner.
        parts.push_back(Spandrel(f.top, 0.0, 0.0, -1, 1, REMOVE));
        parts.push_back(Spandrel(f.top, -b, 0.0, 1, 1, REMOVE));
        parts.push_back(Spandrel(f.top, 0.0, s.h, -1, -1, REMOVE));
        parts.push_back(Spandrel(f.top, -b, s.h, 1, -1, REMOVE));
        parts.push_back(Spandrel(f.second, -s.t_w, s.t_fo, -1, 1, ADD));
        parts.push_back(Spandrel(f.second, -b + s.t_w, s.t_fo, 1, 1, ADD));
        parts.push_back(Spandrel(f.second, -s.t_w, s.h - s.t_fo, -1, -1, ADD));
        parts.push_back(Spandrel(f.second, -b + s.t_w, s.h - s.t_fo, 1, -1, ADD));
      }
      break;
    }
    case PROFILE_T:
    case PROFILE_HALF_I: {
      const double axis = -s.b_fo / 2.0, half_web = s.t_w / 2.0;
      parts.push_back(Rectangle(0.0, -s.b_fo, 0.0, s.t_fo));
      parts.push_back(Rectangle(axis + half_web, axis - half_web, s.t_fo, s.h));
      if (rolled) {
        parts.push_back(Spandrel(f.top, axis + half_web, s.t_fo, 1, 1, ADD));
        parts.push_back(Spandrel(f.top, axis - half_web, s.t_fo, -1, 1, ADD));
        parts.push_back(Spandrel(f.second, 0.0, s.t_fo, -1, -1, REMOVE));
        parts.push_back(Spandrel(f.second, -s.b_fo, s.t_fo, 1, -1, REMOVE));
      }
      break;
    }
    case PROFILE_Z: {
      // b_fo is the overall width across both flanges. Each flange runs from its toe to the far
      // face of the web, (b_fo + t_w)/2 long: 55 mm for b_fo = 100 and t_w = 10. The shape is
      // point-symmetric about mid-height and axis, which the two centroid functions rely on.
      const double axis = -s.b_fo / 2.0, half_web = s.t_w / 2.0;
      parts.push_back(Rectangle(axis + half_web, axis - half_web, s.t_fo, s.h - s.t_fo));
      parts.push_back(Rectangle(0.0, axis - half_web, 0.0, s.t_fo));
      parts.push_back(Rectangle(axis + half_web, -s.b_fo, s.h - s.t_fo, s.h));
      if (rolled) {
        parts.push_back(Spandrel(f.top, axis + half_web, s.t_fo, 1, 1, ADD));
        parts.push_back(Spandrel(f.top, axis - half_web, s.h - s.t_fo, -1, -1, ADD));
        parts.push_back(Spandrel(f.second, 0.0, s.t_fo, -1, -1, REMOVE));
        parts.push_back(Spandrel(f.second, -s.b_fo, s.h - s.t_fo, 1, 1, REMOVE));
      }
      break;
    }
    case PROFILE_BOX: {
      const double top_width = s.b_fo + 2.0 * s.b_uo, bottom_width = s.b_fu + 2.0 * s.b_uu;
      // The wider flange touches y = 0 and the narrower one is centred on the same axis.
      // Calc_Centroid_Y repeats this expression; the two must stay equal, or I_z gains false
      // distance terms.
      const double axis = -std::max(top_width, bottom_width) / 2.0;
      parts.push_back(Rectangle(axis + top_width / 2.0, axis - top_width / 2.0, 0.0, s.t_fo));
      parts.push_back(Rectangle(axis + bottom_width / 2.0, axis - bottom_width / 2.0, s.h - s.t_fu, s.h));
      // The webs: parallelograms of horizontal width t_w whose centre lines
      // run from ±(b_fo - t_w)/2 to ±(b_fu - t_w)/2, sheared by the
      // difference s of the two over the height H.
      const double H = s.h - s.t_fo - s.t_fu;
      const double shift = (s.b_fu - s.b_fo) / 2.0;
      // Mean of the centre line's distances from the axis at top and bottom: for b_fo = 400, b_fu
      // = 300 and t_w = 10 these are 195 and 145, so 170.
      const double offset = (s.b_fo + s.b_fu) / 4.0 - s.t_w / 2.0;
      for (double side : {1.0, -1.0}) {
        Part web;
        web.a = s.t_w * H;
        web.y = axis + side * offset;
        web.z = s.t_fo + H / 2.0;
        web.I_y = s.t_w * H * H * H / 12.0;
        // The second term is the slope's share: slices spread evenly over a width shift have the
        // variance shift²/12. With the shift of -50 mm from b_fo = 400 and b_fu = 300 it adds
        // 208.3 mm² times the web area; the sign drops out by squaring.
        web.I_z = H * s.t_w * s.t_w * s.t_w / 12.0 + web.a * shift * shift / 12.0;
        parts.push_back(web);
      }
      break;
    }
    case PROFILE_TRAPEZOID: {
      // The outer trapezoid less the inner one, both symmetric about y = -b_fu/2.
      const double alpha = Get_Web_Inclination(s);
      // Width of the inclined web measured horizontally, as the trapezoid widths are.
      const double T = s.t_w / std::cos(alpha);
      const double axis = -s.b_fu / 2.0;
      // The outer width at the underside of the top flange less both webs. With b_fo = 200, t_fo =
      // 10, t_w = 8 and tan α = 0.75 (cos α = 0.8), T is 10 and the hollow starts 200 + 2·(7.5 -
      // 10) = 195 mm wide.
      const double inner_top = s.b_fo + 2.0 * (s.t_fo * std::tan(alpha) - T);
      const double inner_bottom = s.b_fu - 2.0 * T;
      struct Trapezoid {
        double height, top, bottom, z_top, sign;
      };
      // The inner trapezoid reaches down to z = h, so the section has no bottom plate and is open
      // below.
      const Trapezoid trapezoids[] = {{s.h, s.b_fo, s.b_fu, 0.0, ADD},
                                      {s.h - s.t_fo, inner_top, inner_bottom, s.t_fo, REMOVE}};
      for (const Trapezoid& t : trapezoids) {
        double area = 0.0, I = 0.0, centroid = 0.0, I_symmetry = 0.0;
        Calc_Trapezoid_Properties(t.height, t.top, t.bottom, &area, &I, &centroid, &I_symmetry);
        // The centroid comes back from the trapezoid's own top, hence z_top is added. The sign
        // goes on the second moments too, so that the sums subtract the hollow.
        parts.push_back({t.sign * area, axis, t.z_top + centroid, t.sign * I, t.sign * I_symmetry});
      }
      break;
    }
    default:
      if (Is_I_Like(s.kind)) {
        // As for the box, the wider flange sets the axis, so flanges of unequal width stay centred
        // over each other and on the web.
        const double axis = -std::max(s.b_fo, s.b_fu) / 2.0, half_web = s.t_w / 2.0;
        parts.push_back(Rectangle(axis + s.b_fo / 2.0, axis - s.b_fo / 2.0, 0.0, s.t_fo));
        parts.push_back(Rectangle(axis + s.b_fu / 2.0, axis - s.b_fu / 2.0, s.h - s.t_fu, s.h));
        parts.push_back(Rectangle(axis + half_web, axis - half_web, s.t_fo, s.h - s.t_fu));
        if (rolled) {
          parts.push_back(Spandrel(f.top, axis + half_web, s.t_fo, 1, 1, ADD));
          parts.push_back(Spandrel(f.top, axis - half_web, s.t_fo, -1, 1, ADD));
          parts.push_back(Spandrel(f.bottom, axis + half_web, s.h - s.t_fu, 1, -1, ADD));
          parts.push_back(Spandrel(f.bottom, axis - half_web, s.h - s.t_fu, -1, -1, ADD));
        }
      }
      break;
  }
  return parts;
}

// The sum of a term over the parts of the section; the fallback for a kind
// without parts.
template <typename Term>
double Sum_Over_Parts(const Cross_Section& s, double fallback, Term term) {
  // The parts are rebuilt on every call. A kind without parts gives the fallback: the stored value
  // for area and second moments, 0 for the centroid sums, which then report failure.
  const std::vector<Part> parts = Parts_Of(s);
  if (parts.empty()) return fallback;
  double sum = 0.0;
  for (const Part& p : parts) sum += term(p);
  return sum;
}

}  // namespace

double Calc_Clear_Web_Depth(const Cross_Section& s) {
  const Fillets f = Fillets_Of(s);
  switch (s.kind) {
    case PROFILE_FLAT_BAR:
      return s.h;
    case PROFILE_ANGLE:
      return s.h - s.t_fo - f.top - f.second;
    case PROFILE_BOX:
      return s.h - s.t_fo - s.t_fu - f.top - f.bottom;
    case PROFILE_CHANNEL:
    case PROFILE_U:
    case PROFILE_Z:
      return s.h - 2.0 * f.top - 2.0 * s.t_fo;
    case PROFILE_RHS:
      return Is_Rolled_Aluminium(s, f) ? s.h - 2.0 * s.t_fo : s.h - 2.0 * s.t_fo - 2.0 * f.second;
    case PROFILE_CHS:
      return s.h - 2.0 * s.t_w;
    case PROFILE_T:
    case PROFILE_HALF_I:
      return s.h - f.top - s.t_fo;
    case PROFILE_TRAPEZOID:
      // Measured along the inclined web, not vertically.
      return (s.h - s.t_fo) / std::cos(Get_Web_Inclination(s));
    default:
      return Is_I_Like(s.kind) ? s.h - s.t_fo - s.t_fu - f.top - f.bottom : 0.0;
  }
}

// Gives the outstand on one side of the web for open sections and the width between the webs for
// RHS, box and trapezoid. The argument top matters only for the box and I-like kinds, whose
// flanges may differ; the others ignore it.
double Calc_Clear_Flange_Width(const Cross_Section& s, int top) {
  const Fillets f = Fillets_Of(s);
  switch (s.kind) {
    case PROFILE_ANGLE:
      return s.b_fo - s.t_w - (f.second + f.top);
    case PROFILE_CHANNEL:
    case PROFILE_U:
      return s.b_fo - s.t_w - f.top;
    case PROFILE_T:
    case PROFILE_HALF_I:
      return (s.b_fo - s.t_w) / 2.0 - f.top;
    case PROFILE_Z:
      return (s.b_fo - s.t_w) / 2.0 - (f.second + f.top);
    case PROFILE_RHS:
      return Is_Rolled_Aluminium(s, f) ? s.b_fo - 2.0 * s.t_w : s.b_fo - 2.0 * s.t_w - 2.0 * f.second;
    case PROFILE_BOX:
      return (top ? s.b_fo : s.b_fu) - 2.0 * s.t_w;
    case PROFILE_TRAPEZOID: {
      const double alpha = Get_Web_Inclination(s);
      // The same width as inner_top in Parts_Of; change both together.
      return s.b_fo + 2.0 * (s.t_fo * std::tan(alpha) - s.t_w / std::cos(alpha));
    }
    default:
      if (!Is_I_Like(s.kind)) return 0.0;
      return top ? (s.b_fo - s.t_w) / 2.0 - (f.second + f.top) : (s.b_fu - s.t_w) / 2.0 - (f.second + f.bottom);
  }
}

double Calc_Cross_Section_Area(const Cross_Section& s) {
  return Sum_Over_Parts(s, s.A, [](const Part& p) { return p.a; });
}

// Hollow sections count with their outer outline only. The roundings shorten it only when the
// section is rolled.
double Calc_Section_Perimeter(const Cross_Section& s) {
  const Fillets f = Fillets_Of(s);
  const double saving = s.rolled ? QUARTER_ROUND_SAVING : 0.0;
  switch (s.kind) {
    case PROFILE_FLAT_BAR:
      return 2.0 * (s.h + s.t_w);
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS:
      return PI * s.h;
    case PROFILE_ANGLE:
      return (2.0 * s.b_fo - s.t_w) + (2.0 * s.h - s.t_fo) - saving * (f.top + 2.0 * f.second);
    case PROFILE_CHANNEL:
    case PROFILE_U:
      return 2.0 * (s.h - s.t_fo) + 4.0 * s.b_fo - 2.0 * s.t_w - saving * 2.0 * (f.second + f.top);
    case PROFILE_RHS:
      return 2.0 * (s.h + s.b_fo) - saving * 4.0 * f.top;
    case PROFILE_T:
    case PROFILE_HALF_I:
      return 2.0 * (s.b_fo - s.t_w) + s.h + s.t_fo - saving * 2.0 * (f.second + f.top);
    case PROFILE_Z:
      return 2.0 * (s.h + s.b_fo) - saving * 2.0 * (f.second + f.top);
    case PROFILE_BOX:
      return 2.0 * (s.h + s.b_uo) + s.b_fo + s.b_fu + 2.0 * s.b_uu;
    case PROFILE_TRAPEZOID:
      return s.b_fo + s.b_fu + 2.0 * s.h / std::cos(Get_Web_Inclination(s));
    default:
      if (!Is_I_Like(s.kind)) return 0.0;
      // For h = 300, both flanges 150, t_w = 7.1 and four root fillets of 15 with square toes:
      // 2·592.9 - 0.4292·60 = 1160 mm.
      return 2.0 * (s.h + s.b_fo + s.b_fu - s.t_w) - saving * (2.0 * (f.top + f.bottom) + 4.0 * f.second);
  }
}

// Kinds whose formula does not depend on rolling are settled first, then rolled sections from the
// stored area s.A, which must be set by then, and last the others from their plate dimensions
// alone.
double Calc_Shear_Area_Vz(const Cross_Section& s) {
  const Fillets f = Fillets_Of(s);
  const double A = s.A;
  const bool I_like = Is_I_Like(s.kind);
  switch (s.kind) {
    case PROFILE_CHS:
      return 2.0 * A / PI;
    case PROFILE_FLAT_BAR:
    case PROFILE_ROUND_BAR:
      return A;
    case PROFILE_TRAPEZOID:
      // The sloping web is (h - t_fo)/cos α long; only its vertical component counts, which
      // cancels the cosine.
      return 2.0 * s.t_w * (s.h - s.t_fo);
    default:
      break;
  }
  if (s.rolled) {
    switch (s.kind) {
      case PROFILE_ANGLE:
      case PROFILE_RHS:
        return A * s.h / (s.h + s.b_fo);
      case PROFILE_CHANNEL:
      case PROFILE_U:
        return A - 2.0 * s.b_fo * s.t_fo + (s.t_w + s.r) * s.t_fo;
      case PROFILE_T:
      case PROFILE_HALF_I:
        return A - s.b_fo * s.t_fo + (s.t_w + 2.0 * s.r) * s.t_fo / 2.0;
      case PROFILE_Z:
        return (s.h - 2.0 * s.t_fo) * s.t_w + QUARTER_ROUND_SAVING * f.top * f.top + (s.t_w / 2.0 + f.top) * s.t_fo;
      default:
        // A rolled kind without its own case ends here with 0 and does not go on to the formulas
        // for sections that are not rolled.
        if (!I_like) return 0.0;
        // The area without the flanges, plus the flange strips beside the web as wide as web and
        // fillets, but at least the bare web. For A = 5381, h = 300, flanges 150 x 10.7, t_w = 7.1
        // and r = 15: 5381 - 3210 + 397 = 2568 mm², above the web's 7.1·278.6 = 1978.
        return std::max(A - s.b_fo * s.t_fo - s.b_fu * s.t_fu + (s.t_w / 2.0 + f.top) * s.t_fo +
                            (s.t_w / 2.0 + f.bottom) * s.t_fu,
                        s.t_w * (s.h - s.t_fo - s.t_fu));
    }
  }
  switch (s.kind) {
    case PROFILE_ANGLE:
    case PROFILE_Z:
      return s.t_w * (s.h - s.t_fo - s.t_fu);
    case PROFILE_CHANNEL:
    case PROFILE_RHS:
    case PROFILE_U:
    case PROFILE_BOX:
      return 2.0 * s.t_w * (s.h - s.t_fo - s.t_fu);
    case PROFILE_T:
    case PROFILE_HALF_I:
      return s.t_w * (s.h - s.t_fo / 2.0);
    default:
      return I_like ? s.t_w * (s.h - s.t_fo - s.t_fu) : 0.0;
  }
}

// The default takes what Calc_Shear_Area_Vz left over, so s.A_vz must already hold its result;
// with A_vz still 0 the whole area would be returned.
double Calc_Shear_Area_Vy(const Cross_Section& s) {
  switch (s.kind) {
    case PROFILE_FLAT_BAR:
    case PROFILE_ROUND_BAR:
      return s.A;
    case PROFILE_CHS:
      return 2.0 * s.A / PI;
    case PROFILE_Z: {
      const Fillets f = Fillets_Of(s);
      // Both flanges, each (b_fo + t_w)/2 long, less the two rounded toes.
      return (s.b_fo + s.t_w) * s.t_fo - QUARTER_ROUND_SAVING * f.second * f.second;
    }
    default:
      if (Is_I_Like(s.kind)) return s.b_fo * s.t_fo + s.b_fu * s.t_fu;
      return s.A - s.A_vz;
  }
}

// Returns 1 with z_s written, measured from the top edge, or 0 with z_s untouched, so the caller
// must check the result or have set a value before. A flat bar always gives 0.
int Calc_Centroid_Z(const Cross_Section& s, double* z_s) {
  switch (s.kind) {
    case PROFILE_FLAT_BAR:
      return 0;
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS:
    case PROFILE_Z:
      *z_s = s.h / 2.0;
      return 1;
    default:
      break;
  }
  const double A = Sum_Over_Parts(s, 0.0, [](const Part& p) { return p.a; });
  const double S = Sum_Over_Parts(s, 0.0, [](const Part& p) { return p.a * p.z; });
  // Guards the division and rejects a section without dimensions or parts, whose sums are 0.
  if (A <= ABSENT || S <= ABSENT) return 0;
  *z_s = S / A;
  return 1;
}

// Follows the same contract as Calc_Centroid_Z. For kinds answered with 0, such as I, T and
// rectangular hollow sections, y_s must come from elsewhere and lie in the coordinates of
// Parts_Of, since Calc_Section_I_z measures from it.
int Calc_Centroid_Y(const Cross_Section& s, double* y_s) {
  switch (s.kind) {
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS:
      *y_s = -s.h / 2.0;
      return 1;
    case PROFILE_Z:
      *y_s = -s.b_fo / 2.0;
      return 1;
    case PROFILE_BOX:
      *y_s = -std::max(s.b_fo + 2.0 * s.b_uo, s.b_fu + 2.0 * s.b_uu) / 2.0;
      return 1;
    case PROFILE_TRAPEZOID:
      *y_s = -s.b_fu / 2.0;
      return 1;
    case PROFILE_ANGLE:
    case PROFILE_CHANNEL:
    case PROFILE_U:
      break;
    default:
      return 0;
  }
  const double A = Sum_Over_Parts(s, 0.0, [](const Part& p) { return p.a; });
  const double S = Sum_Over_Parts(s, 0.0, [](const Part& p) { return p.a * p.y; });
  // The first moment is negative (y <= 0): its magnitude must be above 0.001.
  if (A <= ABSENT || std::fabs(S) <= ABSENT) return 0;
  *y_s = S / A;
  return 1;
}

// Parallel-axis sum about s.z_s, which must already be the centroid. A bar 10 x 100 gives 833333
// mm⁴ with z_s = 50, but 3333333 with z_s left at 0.
double Calc_Section_I_y(const Cross_Section& s) {
  return Sum_Over_Parts(s, s.I_y, [&](const Part& p) { return p.I_y + p.a * (p.z - s.z_s) * (p.z - s.z_s); });
}

double Calc_Section_I_z(const Cross_Section& s) {
  return Sum_Over_Parts(s, s.I_z, [&](const Part& p) { return p.I_z + p.a * (p.y - s.y_s) * (p.y - s.y_s); });
}

double Calc_Section_I_yz(const Cross_Section& s) {
  // Only these two kinds have no axis of symmetry parallel to y or z; for the rest the product is
  // 0.
  if (s.kind != PROFILE_ANGLE && s.kind != PROFILE_Z) return 0.0;
  // Rectangles parallel to the axes have no product of their own, so distances suffice. An
  // unrounded Z with h = 200, b_fo = 100 and t_w = t_fo = 10 has flanges of 550 mm² at (22.5, -95)
  // and (-22.5, 95): -2351250 mm⁴.
  return Sum_Over_Parts(s, 0.0, [&](const Part& p) { return p.a * (p.y - s.y_s) * (p.z - s.z_s); });
}

// a is the height, b the top and c the bottom width; the centroid is measured from the top. Any
// output may be null. With a = 300, b = 100 and c = 200 the area is 45000 and the centroid lies at
// 300 - 133.3 = 166.7.
void Calc_Trapezoid_Properties(double a, double b, double c, double* area, double* I, double* centroid,
                               double* I_symmetry) {
  for (double* output : {area, I, centroid, I_symmetry})
    if (output) *output = 0.0;
  // The wider side must be at the bottom. A trapezoid that narrows downwards by more than the
  // tolerance, or has no height or top width, leaves all outputs 0.
  if (b < ABSENT || a < ABSENT || c < b - ABSENT) return;
  if (c > b + ABSENT) {
    if (area) *area = a * (b + c) / 2.0;
    if (centroid) *centroid = a - (c + 2.0 * b) * a / (3.0 * (b + c));
    if (I) *I = a * a * a * ((b + c) * (b + c) + 2.0 * b * c) / (36.0 * (b + c));
  } else {
    if (area) *area = a * b;
    if (centroid) *centroid = a / 2.0;
    if (I) *I = a * a * a * b / 12.0;
  }
  // Serves both branches: with b = c it becomes a·b³/12, the rectangle's value.
  if (I_symmetry) *I_symmetry = a * (b + c) * (b * b + c * c) / 48.0;
}
