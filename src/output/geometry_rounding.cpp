/*
 * Rounds numbers, computes the steel factor ε, and interpolates, intersects, transforms and
 * offsets points for drawings and lists. The functions stand alone, apart from the two transforms,
 * which undo each other when given the same origin, angle and factor. The transforms and the
 * polygon offset overwrite the caller's arrays; the other results come back by value or through
 * pointers. Status codes differ: interpolation returns 1 for a point inside the span, while
 * intersection and offsetting return 1 when the geometry gives no result.
 */
#include "output/geometry_rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "output/list_text_writer.h"
#include "platform/cp850_text.h"

namespace {

constexpr double REFERENCE_YIELD_STRENGTH = 235.0;  // N/mm², EN 1993-1-5 table 4.1
constexpr double REFERENCE_MODULUS = 210000.0;      // N/mm²
constexpr double SMALLEST_VALUE = 0.001;            // f_y or E below this is not given

// Decimals that Round_To_Decimals computes with the table of powers of ten.
constexpr int MAX_TABLE_DECIMALS = 13;
constexpr double POWERS_OF_TEN[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                    1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

constexpr double STEP_ROUNDING_OFFSET = 0.5555555555555556;
constexpr double VERTICAL_LINE_TOLERANCE = 1e-5;
constexpr double INTERPOLATION_SPAN_TOLERANCE = 0.0001;

// Drawing scales 1 : N offered below 30.
constexpr int SCALE_SERIES[] = {1, 2, 3, 4, 5, 10, 15, 20, 25, 30};
constexpr int SCALE_STEP_ABOVE_SERIES = 5;
constexpr double SMALLEST_AVAILABLE_SPACE = 0.999;  // cm

// Compares each coordinate separately, so points may differ by the tolerance in x and in y at
// once.
bool Same_Point(double xa, double ya, double xb, double yb) {
  return std::fabs(xa - xb) <= GEOMETRY_TOLERANCE && std::fabs(ya - yb) <= GEOMETRY_TOLERANCE;
}

}  // namespace

// A missing f_y returns 0 and writes nothing, while a missing E falls back to 210000. With f_y =
// 355 and that E, the result is sqrt(235/355) = 0.814. A null list only suppresses the printed
// formula.
double Calc_Steel_Epsilon(double f_y, double E, std::FILE* list) {
  if (f_y < SMALLEST_VALUE) return 0.0;
  if (E < SMALLEST_VALUE) E = REFERENCE_MODULUS;
  const double epsilon = std::sqrt(REFERENCE_YIELD_STRENGTH / f_y * E / REFERENCE_MODULUS);
  if (list) {
    const bool show_yield = REFERENCE_YIELD_STRENGTH / f_y > 0.1;
    const bool show_modulus = std::fabs(E - REFERENCE_MODULUS) > 1.0;
    Write_List_Text(list, "%s", "ε"_cp);
    if (show_yield) {
      Write_List_Text(list, " = (235/%.0lf", f_y);
      if (show_modulus) Write_List_Text(list, "%s%.0lf/210000", List_Multiply_Sign, E);
      Write_List_Text(list, ")%s", "╬/0.5╬r"_cp);
    } else if (show_modulus) {
      Write_List_Text(list, " = (%.0lf/210000)%s", E, "╬/0.5╬r"_cp);
    }
    Write_List_Text(list, " = %.3lf", epsilon);
  }
  return epsilon;
}

// Halves go up, not away from zero: with n = 0, 2.5 gives 3 but -2.5 gives -2.
double Round_To_Decimals(double x, int n) {
  if (n < 0) n = 0;
  if (n <= MAX_TABLE_DECIMALS) return std::floor(x * POWERS_OF_TEN[n] + 0.5) / POWERS_OF_TEN[n];
  char text[400];
  // The added millionth of the last decimal lifts ties that binary storage left just below the
  // half.
  std::snprintf(text, sizeof text, "%.*lf", n, x + std::pow(10.0, -6 - n));
  return std::strtod(text, nullptr);
}

// Works on the magnitude and restores the sign, so x and -x round alike. The offset above one half
// rounds up from a fraction of about 0.444: 2.23 with step 0.5 gives trunc(4.46 + 0.556) / 2 =
// 2.5. A step of 0 counts as 1.
double Round_To_Step(double x, double step) {
  const double k = step == 0.0 ? 1.0 : 1.0 / step;
  const double rounded = std::trunc(k * std::fabs(x) + STEP_ROUNDING_OFFSET) / k;
  return x < 0.0 ? -rounded : rounded;
}

int Sign_With_Tolerance(double x) {
  if (x < -SIGN_DEAD_BAND) return -1;
  if (x > SIGN_DEAD_BAND) return 1;
  return 0;
}

double Square_Value(double x) { return x * x; }

// The strict comparisons keep the first of equal extremes. An empty array also gives 0, so the
// caller must check n before using the index.
int Find_Extreme_Index(int n, const double values[], int largest) {
  if (n < 2) return 0;
  int best = 0;
  for (int i = 1; i < n; ++i)
    if (largest ? values[i] > values[best] : values[i] < values[best]) best = i;
  return best;
}

int Interpolate_Between_Points(double x1, double y1, double x2, double y2, double x, double* y) {
  double value = 0.0;
  if (std::fabs(x2 - x1) >= GEOMETRY_TOLERANCE) {
    value = y1 + (y2 - y1) * (x - x1) / (x2 - x1);
  } else if (std::fabs(x - x1) < GEOMETRY_TOLERANCE) {
    // On a vertical segment every y between the ends fits, so the mean is taken.
    value = (y1 + y2) / 2.0;
  } else if (std::fabs(y2 - y1) < GEOMETRY_TOLERANCE) {
    value = y1 + (x - x1);  // two equal points
  } else {
    *y = 0.0;
    return 0;
  }
  *y = value;
  // The product is negative outside the span. *y still holds the extrapolated value then: (0, 0)
  // to (10, 20) at x = 12 gives y = 24 and returns 0.
  return (x - x1) * (x2 - x) >= -INTERPOLATION_SPAN_TOLERANCE * std::fabs(value) ? 1 : 0;
}

// Treats both pairs as infinite lines, so the intersection may lie beyond the given points.
int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double* x, double* y) {
  // Cross product of the two directions; it also shrinks with the lengths, so very short segments
  // can count as parallel.
  const double d = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4);
  if (std::fabs(d) < GEOMETRY_TOLERANCE) {
    *x = 0.0;
    *y = 0.0;
    return 1;
  }
  const double a = x1 * y2 - y1 * x2;
  const double b = x3 * y4 - y3 * x4;
  *x = (a * (x3 - x4) - (x1 - x2) * b) / d;
  *y = (a * (y3 - y4) - (y1 - y2) * b) / d;
  return 0;
}

// Angles run from -π/2 to 3π/2, not from 0 to 2π: direction (1, -1) gives -π/4 and (-1, 1) gives
// 3π/4.
double Calc_Line_Angle(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  if (std::fabs(dx) >= VERTICAL_LINE_TOLERANCE) {
    const double angle = std::atan((y2 - y1) / dx);
    return x2 < x1 ? angle + std::numbers::pi : angle;
  }
  // Coinciding points also end here and give 3π/2.
  return y1 < y2 ? std::numbers::pi / 2.0 : 3.0 * std::numbers::pi / 2.0;
}

void Transform_To_Local(double xs[], double ys[], int n, double x0, double y0, double angle,
                        double factor) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  for (int i = 0; i < n; ++i) {
    // Both differences are taken before xs[i] is overwritten, as each new coordinate needs both.
    const double dx = xs[i] - x0;
    const double dy = ys[i] - y0;
    xs[i] = (c * dx + s * dy) * factor;
    ys[i] = (c * dy - s * dx) * factor;
  }
}

// Scales back before turning and shifting, the reverse order of Transform_To_Local; factor must
// not be 0.
void Transform_To_World(double xs[], double ys[], int n, double x0, double y0, double angle,
                        double factor) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  for (int i = 0; i < n; ++i) {
    const double u = xs[i] / factor;
    const double v = ys[i] / factor;
    xs[i] = c * u - s * v + x0;
    ys[i] = s * u + c * v + y0;
  }
}

double Choose_Drawing_Scale(double width, double height, double available_width,
                            double available_height, int exact) {
  // A direction with too little space yields 0 and so leaves the choice to the other one.
  const double e = available_width > SMALLEST_AVAILABLE_SPACE ? 100.0 * width / available_width : 0.0;
  const double f = available_height > SMALLEST_AVAILABLE_SPACE ? 100.0 * height / available_height : 0.0;
  // A sketch without extent (or without space) is drawn at 1 : 1 rather
  // than at an infinite scale.
  int n = static_cast<int>(std::max(e, f) + 0.999);
  if (n < 1) n = 1;
  if (!exact) {
    bool in_series = false;
    for (int value : SCALE_SERIES)
      if (n <= value) {
        n = value;
        in_series = true;
        break;
      }
    // Rounds up to the next multiple of 5. A width of 7.3 on 16 cm needs 45.6, becomes 46 and then
    // 50, so 2.0 is returned.
    if (!in_series) n = (n + SCALE_STEP_ABOVE_SERIES - 1) / SCALE_STEP_ABOVE_SERIES * SCALE_STEP_ABOVE_SERIES;
  }
  return 100.0 / n;
}

// Moves each corner by distance at right angles to the bisector's normal line, outwards when
// distance is positive. The distance applies to the corner itself: the sides of a square move by
// only 0.707 of it.
int Offset_Polygon(int n, double xs[], double ys[], double distance) {
  if (n > MAX_OFFSET_POLYGON_POINTS) return 0;
  if (n < 1) return 1;

  double area = 0.0;
  for (int i = 0; i < n; ++i) {
    const int previous = i == 0 ? n - 1 : i - 1;
    area += (xs[previous] * ys[i] - ys[previous] * xs[i]) / 2.0;
  }
  if (std::fabs(area) <= GEOMETRY_TOLERANCE) return 1;
  // The area is positive for counterclockwise points, whose left normal points inwards; the sign
  // turns it outwards for either order.
  const double orientation = area > 0.0 ? -1.0 : 1.0;

  const auto next = [n](int i) { return i + 1 == n ? 0 : i + 1; };
  const auto before = [n](int i) { return i == 0 ? n - 1 : i - 1; };
  int start = -1;
  for (int i = 0; i < n; ++i)
    if (!Same_Point(xs[i], ys[i], xs[n - 1], ys[n - 1])) {
      start = i;
      break;
    }
  if (start < 0) return 1;

  // Results go into copies because neighbours must be read at their old places, and a later return
  // of 1 then leaves the caller's points unchanged.
  std::vector<double> new_x(xs, xs + n);
  std::vector<double> new_y(ys, ys + n);
  std::vector<char> repeated(static_cast<std::size_t>(n), 0);
  int q = start;
  for (int k = 0; k < n; ++k, q = next(q)) {
    const int successor = next(q);
    if (Same_Point(xs[q], ys[q], xs[successor], ys[successor])) {
      repeated[q] = 1;
      continue;
    }
    // Steps back over points equal to q, since a side of zero length has no direction.
    int p = before(q);
    while (p != q && Same_Point(xs[p], ys[p], xs[q], ys[q])) p = before(p);
    double ax = xs[successor] - xs[q], ay = ys[successor] - ys[q];
    double bx = xs[p] - xs[q], by = ys[p] - ys[q];
    const double la = std::hypot(ax, ay);
    const double lb = std::hypot(bx, by);
    // With both sides cut to the shorter length, their difference is perpendicular to the bisector
    // of the corner.
    if (la > lb) {
      ax *= lb / la;
      ay *= lb / la;
    } else if (lb > la) {
      bx *= la / lb;
      by *= la / lb;
    }
    const double ux = ax - bx;
    const double uy = ay - by;
    // The sides fold back onto each other, leaving no direction to offset in.
    if (std::fabs(ux) < GEOMETRY_TOLERANCE && std::fabs(uy) < GEOMETRY_TOLERANCE) return 1;
    const double length = std::hypot(ux, uy);
    new_x[q] = xs[q] + distance * orientation * -uy / length;
    new_y[q] = ys[q] + distance * orientation * ux / length;
  }
  for (int i = 0; i < n; ++i) {
    // A repeated point takes the new place of the last point in its run, so coinciding points stay
    // together.
    int j = i;
    while (repeated[j]) j = next(j);
    xs[i] = new_x[j];
    ys[i] = new_y[j];
  }
  return 0;
}
