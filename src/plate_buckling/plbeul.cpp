// Eigenvalue tool for stiffened plates: records, series-integral tables,
// stiffness and geometric matrices, generalized Jacobi and Cholesky /
// Householder / Sturm-bisection solvers (see plbeul.h, plbeul_internal.h).
#include "plate_buckling/plbeul.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <type_traits>

#include "plate_buckling/plbeul_internal.h"
#include "shell/environment_services.h"

namespace {

constexpr double PI = std::numbers::pi;
constexpr double PI2 = PI * PI;
constexpr double PI4 = PI2 * PI2;
constexpr double INVERSE_PI = 1.0 / PI;
constexpr double INVERSE_PI2 = 1.0 / PI2;

// Coefficients and products at or below this magnitude count as zero and
// their terms are skipped as a whole.  The tests are written so that a
// coefficient that is not a number is not skipped: it reaches the matrix and
// fails the solve.
constexpr double NEGLIGIBLE = 1e-15;

bool Negligible(double x) { return std::fabs(x) <= NEGLIGIBLE; }

// Grows a block of doubles to at least size; keeps it on failure.  1 on
// success.
int Grow_Doubles(double** block, std::size_t* capacity, std::size_t size, const char* tag) {
  if (size <= *capacity) return 1;
  if (size > std::numeric_limits<std::size_t>::max() / sizeof(double)) return 0;
  void* grown = Reallocate_Memory(__FILE__, __LINE__, tag, *block, size * sizeof(double));
  if (!grown) return 0;
  *block = static_cast<double*>(grown);
  *capacity = size;
  return 1;
}

// n = M N when both are at least 1 and n stays within the ceiling, else 0.
std::size_t Series_Order(int M, int N) {
  if (M < 1 || N < 1) return 0;
  const long long n = static_cast<long long>(M) * N;
  return n <= PLBEUL_MAX_TERMS ? static_cast<std::size_t>(n) : 0;
}

std::size_t Packed_Size(std::size_t rows) { return rows * (rows + 1) / 2; }

// ---------------------------------------------------------------------------
// Process-wide state: the one-dimensional tables, the working model and the
// geometric matrix.  Created at the first solve, grown, never shrunk.

constexpr int TABLE_COUNT = 6;

struct Tool_State {
  double* table[TABLE_COUNT] = {};
  std::size_t table_capacity[TABLE_COUNT] = {};
  int table_rows[TABLE_COUNT] = {};
  Plbeul_Model model;
  double* G = nullptr;
  std::size_t G_capacity = 0;
  int last_solver = 0;
};

Tool_State& State() {
  static Tool_State state;
  return state;
}

const double* Table(Plbeul_Table which) { return State().table[static_cast<int>(which)]; }

// Closed forms of the one-dimensional integrals over 0..1 for i <= j.
double Table_Entry(Plbeul_Table which, int i, int j) {
  const bool same = i == j;
  const bool odd = (i + j) % 2 == 1;
  const double di = i, dj = j;
  switch (which) {
    case Plbeul_Table::ones:
      return 1.0;
    case Plbeul_Table::sine:  // int sin i pi x sin j pi x (also the cosine product)
      return same ? 0.5 : 0.0;
    case Plbeul_Table::weighted_sine: {  // int x sin i pi x sin j pi x
      if (same) return 0.25;
      if (!odd) return 0.0;
      const double d = di * di - dj * dj;
      return -4.0 * di * dj * INVERSE_PI2 / (d * d);
    }
    case Plbeul_Table::weighted_cosine: {  // int x cos i pi x cos j pi x
      if (same) return 0.25;
      if (!odd) return 0.0;
      const double d = di * di - dj * dj;
      return -2.0 * (di * di + dj * dj) * INVERSE_PI2 / (d * d);
    }
    case Plbeul_Table::first_derivative:
      return di * dj * PI2;
    case Plbeul_Table::second_derivative:
      return di * dj * di * dj * PI4;
  }
  return 0.0;
}

// ---------------------------------------------------------------------------
// Array helpers of the records

// Sets the count of an item array; grows the storage to exactly count when
// it is too small (nothing changes when that fails) and resets every item
// that comes into use.
template <class Array, class Reset>
int Resize_Items(Array* array, int count, Reset reset, const char* tag) {
  using Item = std::remove_pointer_t<decltype(array->items)>;
  if (count < 0) count = 0;
  if (count > array->capacity) {
    void* grown = Reallocate_Memory(__FILE__, __LINE__, tag, array->items, sizeof(Item) * static_cast<std::size_t>(count));
    if (!grown) return 0;
    array->items = static_cast<Item*>(grown);
    for (int i = array->capacity; i < count; ++i) array->items[i] = Item{};
    array->capacity = count;
  }
  for (int i = array->count; i < count; ++i) reset(&array->items[i]);
  array->count = count;
  return 1;
}

template <class Array>
auto Get_Item(Array* array, int i) -> decltype(array->items) {
  if (!array || !array->items || i < 0 || i >= array->count || i >= array->capacity) return nullptr;
  return &array->items[i];
}

template <class Array>
void Release_Items(Array* array, const char* tag) {
  Free_Memory(__FILE__, __LINE__, tag, array->items);
  *array = Array{};
}

// ---------------------------------------------------------------------------
// Storing the factors of one solve

// mu: the n eigenvalues from the largest down.  The factors are 1/mu from
// the top, or from the bottom (negative factors: buckling under the
// reversed load) when no eigenvalue is positive; |mu| <= 1e-15 gives 0.
void Store_Factors(Plbeul_Result* result, int component, int load_case, const double* mu, int n, double achieved) {
  const int slot = result->slot[component];
  if (slot < 0 || load_case < 0 || load_case >= result->case_count) return;
  const int modes = std::min(result->mode_count, n);
  const std::size_t base =
      (static_cast<std::size_t>(slot) * result->case_count + load_case) * static_cast<std::size_t>(result->mode_count);
  const bool from_bottom = mu[0] < 0.0;
  for (int mode = 0; mode < modes; ++mode) {
    const double value = from_bottom ? mu[n - 1 - mode] : mu[mode];
    result->values[base + mode] = Negligible(value) ? 0.0 : 1.0 / value;
  }
  result->accuracy = std::max(result->accuracy, achieved);
  result->computed |= 1 << component;
}

// Non-finite numbers in the plate or the loads end as non-finite
// eigenvalues; such a solve fails instead of storing them as factors.
bool All_Finite(const double* mu, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (!std::isfinite(mu[i])) return false;
  return true;
}

// Working storage that could not be had: -1 unless a code is set already.
void Record_Missing_Storage(Plbeul_Result* result) {
  if (result->error_code == 0) result->error_code = -1;
}

void Unpack_Symmetric(const double* packed, std::size_t n, double* full) {
  for (std::size_t i = 0; i < n; ++i) {
    const double* row = packed + Packed_Size(i);
    for (std::size_t j = 0; j <= i; ++j) {
      full[i * n + j] = row[j];
      full[j * n + i] = row[j];
    }
  }
}

// ---------------------------------------------------------------------------
// Householder tridiagonalisation and Sturm bisection

// Reduces the symmetric matrix H (order n, row-major; only the lower
// triangle is read and it is destroyed) to tridiagonal form: diagonal d,
// sub-diagonal e (e[i] couples i-1 and i, e[0] = 0).  Works from the last
// row up; a row whose magnitudes left of the diagonal sum to at most skip is
// not transformed.  p: n doubles of scratch.
void Tridiagonalize(double* H, std::size_t n, double skip, double* d, double* e, double* p) {
  for (std::size_t i = n - 1; i >= 1; --i) {
    double* u = H + i * n;  // row i; u[0..l] becomes the Householder vector
    const std::size_t l = i - 1;
    double scale = 0.0;
    for (std::size_t k = 0; k <= l; ++k) scale += std::fabs(u[k]);
    if (l == 0 || scale <= skip) {
      e[i] = u[l];
      continue;
    }
    double h = 0.0;
    for (std::size_t k = 0; k <= l; ++k) {
      u[k] /= scale;
      h += u[k] * u[k];
    }
    double f = u[l];
    double g = f >= 0.0 ? -std::sqrt(h) : std::sqrt(h);
    e[i] = scale * g;
    h -= f * g;
    u[l] = f - g;
    // p = A u / h over the leading block 0..l (lower triangle by rows).
    std::fill(p, p + l + 1, 0.0);
    for (std::size_t j = 0; j <= l; ++j) {
      const double* row = H + j * n;
      const double uj = u[j];
      double sum = row[j] * uj;
      for (std::size_t k = 0; k < j; ++k) {
        sum += row[k] * u[k];
        p[k] += row[k] * uj;
      }
      p[j] += sum;
    }
    f = 0.0;
    for (std::size_t j = 0; j <= l; ++j) {
      p[j] /= h;
      f += p[j] * u[j];
    }
    const double hh = f / (h + h);
    for (std::size_t j = 0; j <= l; ++j) p[j] -= hh * u[j];
    for (std::size_t j = 0; j <= l; ++j) {
      double* row = H + j * n;
      const double uj = u[j], pj = p[j];
      for (std::size_t k = 0; k <= j; ++k) row[k] -= uj * p[k] + pj * u[k];
    }
  }
  for (std::size_t i = 0; i < n; ++i) d[i] = H[i * n + i];
  e[0] = 0.0;
}

// Number of eigenvalues of the tridiagonal matrix (d, e, e2 = e^2) below x.
std::size_t Sturm_Count(const double* d, const double* e, const double* e2, std::size_t n, double x) {
  std::size_t count = 0;
  double q = d[0] - x;
  if (q < 0.0) ++count;
  for (std::size_t i = 1; i < n; ++i) {
    q = q == 0.0 ? d[i] - x - std::fabs(e[i]) * 1e16 : d[i] - x - e2[i] / q;
    if (q < 0.0) ++count;
  }
  return count;
}

// All n eigenvalues of the tridiagonal matrix by bisection, from the
// highest down, into mu (descending).  lower_bounds: n doubles of scratch.
// Returns the achieved accuracy (half the widest final interval).
double Bisect_Tridiagonal(const double* d, const double* e, double* e2, std::size_t n, double tolerance, double* mu,
                          double* lower_bounds) {
  double lower = d[0], upper = d[0];
  if (n > 1) {
    lower = std::numeric_limits<double>::max();
    upper = -lower;
    for (std::size_t i = 0; i < n; ++i) {
      const double radius = std::fabs(e[i]) + (i + 1 < n ? std::fabs(e[i + 1]) : 0.0);
      lower = std::min(lower, d[i] - radius);
      upper = std::max(upper, d[i] + radius);
    }
  }
  for (std::size_t i = 0; i < n; ++i) e2[i] = e[i] * e[i];
  const double tau = tolerance * 0.01;
  const double beta = upper + lower > 0.0 ? upper : -lower;
  const double absolute = 0.5 * std::max(beta * tau, beta * 1e-16) + 7.0 * beta * 1e-16;

  std::fill(lower_bounds, lower_bounds + n, lower);
  double top = upper;  // upper bound of the eigenvalue to come
  double widest = 0.0;
  // Eigenvalue k (0-based from the smallest) lies below x when the count
  // reaches k + 1.
  for (std::size_t k = n; k-- > 0;) {
    double a = std::min(lower_bounds[k], top), b = top;
    for (int step = 0; step < 2000 && b - a > absolute + 2e-16 * (std::fabs(a) + std::fabs(b)); ++step) {
      const double x = 0.5 * (a + b);
      if (!(x > a && x < b)) break;  // no representable midpoint left
      const std::size_t count = Sturm_Count(d, e, e2, n, x);
      if (count >= k + 1) {
        b = x;
      } else {
        a = x;
        for (std::size_t j = count; j < k; ++j) lower_bounds[j] = std::max(lower_bounds[j], x);
      }
    }
    mu[n - 1 - k] = 0.5 * (a + b);
    widest = std::max(widest, b - a);
    top = b;
  }
  return 0.5 * widest;
}

}  // namespace

// ---------------------------------------------------------------------------
// Records

int Reset_Plbeul_Stiffener(Plbeul_Stiffener* item) {
  if (!item) return 0;
  *item = Plbeul_Stiffener{};
  item->stress_factor = 1.0;
  return 1;
}

int Reset_Plbeul_Load_Entry(Plbeul_Load_Entry* entry) {
  if (!entry) return 0;
  *entry = Plbeul_Load_Entry{};
  return 1;
}

int Reset_Plbeul_Load_Case(Plbeul_Load_Case* load_case) {
  if (!load_case) return 0;
  const Plbeul_Load_Entry_List entries = load_case->entries;
  *load_case = Plbeul_Load_Case{};
  load_case->entries = entries;
  load_case->entries.count = 0;
  return 1;
}

int Resize_Plbeul_Stiffeners(Plbeul_Plate* plate, int transverse_count, int longitudinal_count) {
  if (!plate) return 0;
  const int transverse = Resize_Items(&plate->transverse_stiffeners, transverse_count, Reset_Plbeul_Stiffener,
                                      "transverse stiffeners");
  const int longitudinal = Resize_Items(&plate->longitudinal_stiffeners, longitudinal_count, Reset_Plbeul_Stiffener,
                                        "longitudinal stiffeners");
  return transverse && longitudinal ? 1 : 0;
}

int Resize_Plbeul_Load_Entries(Plbeul_Load_Case* load_case, int count) {
  if (!load_case) return 0;
  return Resize_Items(&load_case->entries, count, Reset_Plbeul_Load_Entry, "local loads");
}

int Resize_Plbeul_Load_Cases(Plbeul_Load_Case_List* list, int count) {
  if (!list) return 0;
  count = std::max(count, 0);
  // Dropped cases are reset now (keeping their entry storage), so that the
  // cases coming back into use later are reset already; cases beyond the
  // capacity start zeroed.
  for (int i = count; i < list->count; ++i) Reset_Plbeul_Load_Case(&list->items[i]);
  return Resize_Items(list, count, [](Plbeul_Load_Case*) { return 1; }, "load cases");
}

Plbeul_Stiffener* Get_Plbeul_Stiffener(Plbeul_Plate* plate, int i) {
  return plate ? Get_Item(&plate->longitudinal_stiffeners, i) : nullptr;
}

Plbeul_Load_Entry* Get_Plbeul_Load_Entry(Plbeul_Load_Case* load_case, int i) {
  return load_case ? Get_Item(&load_case->entries, i) : nullptr;
}

Plbeul_Load_Case* Get_Plbeul_Load_Case(Plbeul_Load_Case_List* list, int i) { return Get_Item(list, i); }

int Init_Plbeul_Result(Plbeul_Result* result, int components, int case_count, int mode_count) {
  if (!result) return 0;
  case_count = std::max(case_count, 0);
  mode_count = std::max(mode_count, 0);
  result->computed = 0;
  result->error_code = 0;
  result->accuracy = 0.0;
  std::fill(result->slot, result->slot + PLBEUL_COMPONENTS, -1);
  const auto size_zero = [result] {
    result->case_count = 0;
    result->mode_count = 0;
    std::fill(result->slot, result->slot + PLBEUL_COMPONENTS, -1);
  };
  if (case_count == 0 || mode_count == 0) {
    size_zero();
    return 1;
  }
  int slots = 0;
  int slot[PLBEUL_COMPONENTS];
  for (int component = 0; component < PLBEUL_COMPONENTS; ++component)
    slot[component] = (components >> component) & 1 ? slots++ : -1;
  const std::size_t blocks = static_cast<std::size_t>(slots) * static_cast<std::size_t>(case_count);
  if (blocks > std::numeric_limits<std::size_t>::max() / sizeof(double) / static_cast<std::size_t>(mode_count)) {
    size_zero();
    return 0;
  }
  const std::size_t size = blocks * static_cast<std::size_t>(mode_count);
  if (!Grow_Doubles(&result->values, &result->values_capacity, size, "critical factors")) {
    size_zero();
    return 0;
  }
  std::fill(result->values, result->values + size, 0.0);
  std::copy(slot, slot + PLBEUL_COMPONENTS, result->slot);
  result->case_count = case_count;
  result->mode_count = mode_count;
  return 1;
}

double Get_Plbeul_Critical_Factor(const Plbeul_Result* result, int load_case, int mode, int component) {
  if (!result || !result->values || load_case < 0 || mode < 0 || component < 0 || component >= PLBEUL_COMPONENTS)
    return 0.0;
  if (load_case >= result->case_count || mode >= result->mode_count) return 0.0;
  const int slot = result->slot[component];
  if (slot < 0) return 0.0;
  return result->values[(static_cast<std::size_t>(slot) * result->case_count + load_case) *
                            static_cast<std::size_t>(result->mode_count) +
                        mode];
}

int Is_Plbeul_Zero(double x) { return std::fabs(x) < 1e-6 ? 1 : 0; }

void Release_Plbeul_Plate(Plbeul_Plate* plate) {
  if (!plate) return;
  Release_Items(&plate->transverse_stiffeners, "transverse stiffeners");
  Release_Items(&plate->longitudinal_stiffeners, "longitudinal stiffeners");
}

void Release_Plbeul_Load_Cases(Plbeul_Load_Case_List* list) {
  if (!list) return;
  for (int i = 0; i < list->capacity && list->items; ++i) Release_Items(&list->items[i].entries, "local loads");
  Release_Items(list, "load cases");
}

void Release_Plbeul_Result(Plbeul_Result* result) {
  if (!result) return;
  Free_Memory(__FILE__, __LINE__, "critical factors", result->values);
  *result = Plbeul_Result{};
}

// ---------------------------------------------------------------------------
// Tables, model and stiffness matrix

Plbeul_Model& Plbeul_Working_Model() { return State().model; }
const double* Plbeul_Geometric_Matrix() { return State().G; }
std::size_t Plbeul_Geometric_Capacity() { return State().G_capacity; }
const double* Plbeul_Table_Data(Plbeul_Table table) { return Table(table); }
int Plbeul_Table_Rows() { return *std::min_element(State().table_rows, State().table_rows + TABLE_COUNT); }
int Plbeul_Last_Solver() { return State().last_solver; }

int Grow_Plbeul_Integral_Tables(const Plbeul_Control* control) {
  if (!control || Series_Order(control->terms_x, control->terms_y) == 0) return 0;
  const int rows = std::max(control->terms_x, control->terms_y);
  Tool_State& state = State();
  int ok = 1;
  for (int t = 0; t < TABLE_COUNT; ++t) {
    const int old_rows = state.table_rows[t];
    if (old_rows >= rows) continue;
    if (!Grow_Doubles(&state.table[t], &state.table_capacity[t], Packed_Size(rows), "series tables")) {
      ok = 0;
      continue;
    }
    const auto which = static_cast<Plbeul_Table>(t);
    for (int j = old_rows + 1; j <= rows; ++j)
      for (int i = 1; i <= j; ++i) state.table[t][Plbeul_Table_Index(i, j)] = Table_Entry(which, i, j);
    state.table_rows[t] = rows;
  }
  return ok;
}

int Build_Plbeul_Model(Plbeul_Model* model, const Plbeul_Plate* plate, const Plbeul_Control* control) {
  if (!model || !plate || !control) return 0;
  const std::size_t n = Series_Order(control->terms_x, control->terms_y);
  if (n == 0) return 0;
  const int M = control->terms_x, N = control->terms_y;
  const auto used = [](const Plbeul_Stiffener_Array& array) {
    return array.items ? std::clamp(array.count, 0, array.capacity) : 0;
  };
  const int transverse = used(plate->transverse_stiffeners);
  const int longitudinal = used(plate->longitudinal_stiffeners);
  const int items = transverse + longitudinal;

  // Storage first: on failure the model keeps its former storage and sizes.
  std::size_t work_size = Packed_Size(n);
  work_size += static_cast<std::size_t>(transverse) * 2 * Packed_Size(M);
  work_size += static_cast<std::size_t>(longitudinal) * 2 * Packed_Size(N);
  if (items > model->stiffener_capacity) {
    void* grown = Reallocate_Memory(__FILE__, __LINE__, "model stiffeners", model->stiffeners,
                                    sizeof(Plbeul_Model_Stiffener) * static_cast<std::size_t>(items));
    if (!grown) return 0;
    model->stiffeners = static_cast<Plbeul_Model_Stiffener*>(grown);
    model->stiffener_capacity = items;
  }
  if (!Grow_Doubles(&model->work, &model->work_capacity, work_size, "model work storage")) return 0;

  // Scalars, rebuilt from the plate: kN and m.
  Plbeul_Model& m = *model;
  m.a = plate->length_a * 0.01;
  m.b = plate->width_b * 0.01;
  if (Negligible(m.a)) m.a = 0.0;
  if (Negligible(m.b)) m.b = 0.0;
  m.inverse_a = m.a != 0.0 ? 1.0 / m.a : 0.0;
  m.inverse_b = m.b != 0.0 ? 1.0 / m.b : 0.0;
  m.t = plate->thickness_t * 0.01;
  const double ia2 = m.inverse_a * m.inverse_a, ib2 = m.inverse_b * m.inverse_b;
  const double Ex = plate->E * plate->bending_factor_x, Ey = plate->E * plate->bending_factor_y;
  const double V = Ex == 0.0 ? 1.0 : 1.0 - plate->nu * plate->nu * plate->bending_factor_y / plate->bending_factor_x;
  const double t3 = m.t * m.t * m.t;
  m.bending_x = Ex * t3 / (12.0 * V) * ia2 * ia2;
  m.bending_y = Ey * t3 / (12.0 * V) * ib2 * ib2;
  m.poisson = Ey * plate->nu * t3 / (12.0 * V) * ia2 * ib2;
  m.torsion = plate->G * t3 / 3.0 * ia2 * ib2;
  m.foundation = plate->foundation_stiffness;
  m.mass = m.t * plate->density;
  m.sigma_x_factor = plate->sigma_x_factor;
  m.sigma_y_factor = plate->sigma_y_factor;
  m.tau_factor = plate->tau_factor;
  m.M = M;
  m.N = N;
  m.n = n;
  m.K = m.work;
  std::fill(m.K, m.K + Packed_Size(n), 0.0);
  m.transverse_count = transverse;
  m.stiffener_count = items;

  double* tables = m.work + Packed_Size(n);
  for (int k = 0; k < items; ++k) {
    const bool is_transverse = k < transverse;
    const Plbeul_Stiffener& s =
        is_transverse ? plate->transverse_stiffeners.items[k] : plate->longitudinal_stiffeners.items[k - transverse];
    Plbeul_Model_Stiffener& item = m.stiffeners[k];
    item = Plbeul_Model_Stiffener{};
    const double length_inverse2 = is_transverse ? ib2 : ia2;  // 1/L_s^2 of the stiffener's own span
    const double across_inverse2 = is_transverse ? ia2 : ib2;  // 1/(spacing direction)^2
    item.zeta = s.position * 0.01 * (is_transverse ? m.inverse_a : m.inverse_b);
    item.bending = s.E * (s.area * s.eccentricity * s.eccentricity + s.inertia) * 1e-8 * length_inverse2 * length_inverse2;
    item.torsion = s.G * s.torsion_constant * 1e-8 * ia2 * ib2;
    item.line_spring = s.line_spring;
    item.rotational_spring = s.rotational_spring * across_inverse2;
    item.mass = s.area * s.density * 1e-4;
    item.effective_width = plate->thickness_t != 0.0 ? s.area / plate->thickness_t * 0.01 : 0.0;
    item.stress_factor = s.stress_factor;
    const int rows = is_transverse ? M : N;
    item.sine = tables;
    item.cosine = tables + Packed_Size(rows);
    tables += 2 * Packed_Size(rows);
    for (int j = 1; j <= rows; ++j)
      for (int i = 1; i <= j; ++i) {
        item.sine[Plbeul_Table_Index(i, j)] = std::sin(i * PI * item.zeta) * std::sin(j * PI * item.zeta);
        item.cosine[Plbeul_Table_Index(i, j)] = std::cos(i * PI * item.zeta) * std::cos(j * PI * item.zeta);
      }
  }
  return 1;
}

int Accumulate_Packed_Terms(const Plbeul_Term& term, int M, int N, double x, double* matrix) {
  if (!term.t1 || !term.t2 || !term.t3 || !term.t4 || !matrix) return 0;
  const double c = x * term.factor;
  if (Negligible(c)) return 1;
  for (int q = 1; q <= N; ++q)
    for (int q2 = 1; q2 <= q; ++q2) {
      const std::size_t y_pair = Plbeul_Table_Index(q2, q);
      const double e = c * term.t3[y_pair] * term.t4[y_pair];
      if (Negligible(e)) continue;
      for (int p = 1; p <= M; ++p) {
        const std::size_t row = static_cast<std::size_t>(q - 1) * M + (p - 1);
        double* entries = matrix + Packed_Size(row) + static_cast<std::size_t>(q2 - 1) * M;  // column R(1, q')
        const int last = q2 == q ? p : M;
        for (int p2 = 1; p2 <= last; ++p2) {
          const std::size_t x_pair = p2 <= p ? Plbeul_Table_Index(p2, p) : Plbeul_Table_Index(p, p2);
          double value = e * term.t1[x_pair] * term.t2[x_pair];
          if (term.poisson) {
            const double a = static_cast<double>(p) * q2, b = static_cast<double>(p2) * q;
            value *= PI4 * (a * a + b * b);
          }
          entries[p2 - 1] += value;
        }
      }
    }
  return 1;
}

namespace {

// Adds coefficient x tables into the matrix when |coefficient| > 1e-15;
// clears ok when the accumulation fails.
void Add_Term(double coefficient, const double* t1, const double* t2, const double* t3, const double* t4, int M,
              int N, double* matrix, int* ok, bool poisson = false) {
  if (Negligible(coefficient)) return;
  const Plbeul_Term term{1.0, t1, t2, t3, t4, poisson};
  if (!Accumulate_Packed_Terms(term, M, N, coefficient, matrix)) *ok = 0;
}

}  // namespace

int Assemble_Plbeul_Stiffness(Plbeul_Model* model) {
  if (!model || !model->K || model->n == 0) return 0;
  Plbeul_Model& m = *model;
  std::fill(m.K, m.K + Packed_Size(m.n), 0.0);
  const double* ones = Table(Plbeul_Table::ones);
  const double* S = Table(Plbeul_Table::sine);
  const double* P1 = Table(Plbeul_Table::first_derivative);
  const double* P2 = Table(Plbeul_Table::second_derivative);
  const double ab = m.a * m.b;
  int ok = 1;
  Add_Term(ab * m.bending_x, P2, S, ones, S, m.M, m.N, m.K, &ok);
  Add_Term(ab * m.bending_y, ones, S, P2, S, m.M, m.N, m.K, &ok);
  Add_Term(ab * m.poisson, ones, S, ones, S, m.M, m.N, m.K, &ok, true);
  Add_Term(ab * m.torsion, P1, S, P1, S, m.M, m.N, m.K, &ok);
  Add_Term(ab * m.foundation, ones, S, ones, S, m.M, m.N, m.K, &ok);
  for (int k = 0; k < m.stiffener_count; ++k) {
    const Plbeul_Model_Stiffener& s = m.stiffeners[k];
    if (k < m.transverse_count) {
      Add_Term(m.b * s.bending, ones, s.sine, P2, S, m.M, m.N, m.K, &ok);
      Add_Term(m.b * s.torsion, P1, s.cosine, P1, S, m.M, m.N, m.K, &ok);
      Add_Term(m.b * s.line_spring, ones, s.sine, ones, S, m.M, m.N, m.K, &ok);
      Add_Term(m.b * s.rotational_spring, P1, s.cosine, ones, S, m.M, m.N, m.K, &ok);
    } else {
      Add_Term(m.a * s.bending, P2, S, ones, s.sine, m.M, m.N, m.K, &ok);
      Add_Term(m.a * s.torsion, P1, S, P1, s.cosine, m.M, m.N, m.K, &ok);
      Add_Term(m.a * s.line_spring, ones, S, ones, s.sine, m.M, m.N, m.K, &ok);
      Add_Term(m.a * s.rotational_spring, ones, S, P1, s.cosine, m.M, m.N, m.K, &ok);
    }
  }
  return ok;
}

// ---------------------------------------------------------------------------
// Solvers

int Run_Generalized_Jacobi(double* A, double* B, double* eigenvalues, int n, int max_sweeps, double tolerance,
                           double* achieved) {
  if (achieved) *achieved = 0.0;
  if (!A || !B || !eigenvalues || n < 1) return 3;
  const std::size_t N = static_cast<std::size_t>(n);
  double* lambda = eigenvalues;
  for (std::size_t i = 0; i < N; ++i) {
    if (!(B[i * N + i] > 0.0)) return 3;
    lambda[i] = A[i * N + i] / B[i * N + i];
  }
  if (n == 1) return 0;

  const auto exchange = [N](double* X, std::size_t i, std::size_t l) {
    for (std::size_t k = 0; k < N; ++k) std::swap(X[i * N + k], X[l * N + k]);
    for (std::size_t k = 0; k < N; ++k) std::swap(X[k * N + i], X[k * N + l]);
  };
  // Column i becomes i + gamma j and column j becomes j + alpha i (and the
  // rows alike); the pair (i, j) itself becomes 0.
  const auto rotate = [N](double* X, std::size_t i, std::size_t j, double alpha, double gamma) {
    double* ri = X + i * N;
    double* rj = X + j * N;
    const double xii = ri[i], xjj = rj[j], xij = ri[j];
    for (std::size_t k = 0; k < N; ++k) {
      if (k == i || k == j) continue;
      const double xi = ri[k], xj = rj[k];
      ri[k] = xi + gamma * xj;
      rj[k] = xj + alpha * xi;
      X[k * N + i] = ri[k];
      X[k * N + j] = rj[k];
    }
    ri[i] = xii + 2.0 * gamma * xij + gamma * gamma * xjj;
    rj[j] = xjj + 2.0 * alpha * xij + alpha * alpha * xii;
    ri[j] = 0.0;
    rj[i] = 0.0;
  };

  double threshold = tolerance / (n - 1);
  int sweeps = 0;
  for (;;) {
    int rotations = 0;
    for (std::size_t i = 0; i + 1 < N; ++i) {
      std::size_t largest = i;
      for (std::size_t l = i + 1; l < N; ++l)
        if (lambda[l] > lambda[largest]) largest = l;
      if (largest != i) {
        exchange(A, i, largest);
        exchange(B, i, largest);
        std::swap(lambda[i], lambda[largest]);
      }
      for (std::size_t j = i + 1; j < N; ++j) {
        const double aij = A[i * N + j], bij = B[i * N + j];
        if (std::fabs(aij) <= threshold && std::fabs(bij) <= threshold) continue;
        const double aii = A[i * N + i], ajj = A[j * N + j], bii = B[i * N + i], bjj = B[j * N + j];
        const double ki = bij * aii - bii * aij;
        const double kj = bij * ajj - aij * bjj;
        const double kbar = 0.5 * (aii * bjj - bii * ajj);
        const double d = kbar * kbar + ki * kj;
        if (d < 0.0) return 3;
        if (d == 0.0 && kbar == 0.0) continue;
        const double denominator = kbar < 0.0 ? kbar - std::sqrt(d) : kbar + std::sqrt(d);
        const double alpha = kj / denominator;
        const double gamma = -ki / denominator;
        rotate(A, i, j, alpha, gamma);
        rotate(B, i, j, alpha, gamma);
        lambda[i] = A[i * N + i] / B[i * N + i];
        lambda[j] = A[j * N + j] / B[j * N + j];
        ++rotations;
      }
    }
    ++sweeps;

    // Convergence test: an error bound per row from the diagonal dominance
    // of B; it stops at the first row where the bound cannot be formed.
    bool again = false;
    double largest_bound = 0.0;
    for (std::size_t i = 0; i < N; ++i) {
      const double X = std::fabs(B[i * N + i]);
      double V = 0.0, U = 0.0;
      for (std::size_t j = 0; j < N; ++j) {
        if (j == i) continue;
        V += std::fabs(B[i * N + j]);
        U += std::fabs(A[i * N + j]);
      }
      const double S = std::fabs(lambda[i]);
      if (X <= V) {
        if (sweeps >= max_sweeps) return 2;
        again = true;
        break;
      }
      double bound = (U + V * S) / (X - V);
      if (S > 1.0) bound /= S;
      if (bound > tolerance && sweeps < max_sweeps) {
        again = true;
        break;
      }
      largest_bound = std::max(largest_bound, bound);
    }
    if (!again) {
      if (achieved) *achieved = largest_bound;
      std::sort(lambda, lambda + N, std::greater<double>());
      return largest_bound <= tolerance ? 0 : 1;
    }
    if (rotations <= 1) threshold *= 0.01;
  }
}

int Factor_Packed_Cholesky(const double* K, int n, std::size_t packed_size, double* factor, int* zero_pivots,
                           int* code) {
  int zeros = 0, result = 0;
  if (n < 1) {
    result = 1;
  } else if (packed_size < Packed_Size(static_cast<std::size_t>(n))) {
    result = 3;
  } else if (!K || !factor) {
    result = 1;
  } else {
    const std::size_t N = static_cast<std::size_t>(n);
    std::copy(K, K + Packed_Size(N), factor);
    for (std::size_t i = 0; i < N && result == 0; ++i) {
      double* row = factor + Packed_Size(i);
      for (std::size_t j = 0; j < i; ++j) {
        const double* other = factor + Packed_Size(j);
        double sum = row[j];
        for (std::size_t k = 0; k < j; ++k) sum -= row[k] * other[k];
        if (other[j] == 0.0) {
          if (sum != 0.0) {
            result = 2;
            break;
          }
          row[j] = 0.0;
        } else {
          row[j] = sum / other[j];
        }
      }
      if (result != 0) break;
      double c = K[Packed_Size(i) + i];
      for (std::size_t k = 0; k < i; ++k) c -= row[k] * row[k];
      if (std::fabs(K[Packed_Size(i) + i] * 1e-16) >= std::fabs(c)) {
        row[i] = 0.0;
        ++zeros;
      } else if (!(c > 0.0)) {  // negative, or not a number
        result = 2;
      } else {
        row[i] = std::sqrt(c);
      }
    }
  }
  if (zero_pivots) *zero_pivots = zeros;
  if (code) *code = result;
  return result == 0 ? 1 : 0;
}

int Solve_Eigen_By_Jacobi(const Plbeul_Model& model, const double* G, const Plbeul_Control& control, int load_case,
                          int component, Plbeul_Result* result) {
  State().last_solver = PLBEUL_SOLVER_JACOBI;
  const std::size_t n = model.n;
  if (n == 0 || !G || !model.K) {
    Record_Missing_Storage(result);
    return 0;
  }
  double* work = static_cast<double*>(Allocate_Memory(__FILE__, __LINE__, "Jacobi work", (2 * n * n + n) * sizeof(double)));
  if (!work) {
    Record_Missing_Storage(result);
    return 0;
  }
  double* A = work;
  double* B = work + n * n;
  double* mu = work + 2 * n * n;
  Unpack_Symmetric(G, n, A);
  Unpack_Symmetric(model.K, n, B);
  double achieved = 0.0;
  int code = Run_Generalized_Jacobi(A, B, mu, static_cast<int>(n), control.max_sweeps, control.tolerance, &achieved);
  if (code == 0 && !All_Finite(mu, n)) code = 3;
  if (code == 0) Store_Factors(result, component, load_case, mu, static_cast<int>(n), achieved);
  else result->error_code = code;
  Free_Memory(__FILE__, __LINE__, "Jacobi work", work);
  return code == 0 ? 1 : 0;
}

int Solve_Eigen_By_Bisection(const Plbeul_Model& model, const double* G, const Plbeul_Control& control,
                             int load_case, int component, Plbeul_Result* result) {
  State().last_solver = PLBEUL_SOLVER_BISECTION;
  const std::size_t n = model.n;
  if (n == 0 || !G || !model.K) {
    Record_Missing_Storage(result);
    return 0;
  }
  // L (packed), H (full), then d, e, e^2, scratch, eigenvalues, bounds.
  const std::size_t packed = Packed_Size(n);
  double* work =
      static_cast<double*>(Allocate_Memory(__FILE__, __LINE__, "bisection work", (packed + n * n + 6 * n) * sizeof(double)));
  if (!work) {
    Record_Missing_Storage(result);
    return 0;
  }
  double* L = work;
  double* H = L + packed;
  double* d = H + n * n;
  double* e = d + n;
  double* e2 = e + n;
  double* scratch = e2 + n;
  double* mu = scratch + n;
  double* bounds = mu + n;

  int zero_pivots = 0, code = 0;
  Factor_Packed_Cholesky(model.K, static_cast<int>(n), packed, L, &zero_pivots, &code);
  if (code != 0) {
    result->error_code = code;
    Free_Memory(__FILE__, __LINE__, "bisection work", work);
    return 0;
  }
  // H = L^-1 G L^-T: Y = L^-1 G row by row, then the lower triangle of
  // Y L^-T row by row, both in place; a zero pivot multiplies by 0.
  Unpack_Symmetric(G, n, H);
  for (std::size_t i = 0; i < n; ++i) {
    double* row = H + i * n;
    const double* l = L + Packed_Size(i);
    for (std::size_t k = 0; k < i; ++k) {
      const double lik = l[k];
      if (lik == 0.0) continue;
      const double* above = H + k * n;
      for (std::size_t j = 0; j < n; ++j) row[j] -= lik * above[j];
    }
    const double inverse = l[i] != 0.0 ? 1.0 / l[i] : 0.0;
    for (std::size_t j = 0; j < n; ++j) row[j] *= inverse;
  }
  for (std::size_t i = 0; i < n; ++i) {
    double* row = H + i * n;
    for (std::size_t j = 0; j <= i; ++j) {
      const double* l = L + Packed_Size(j);
      double sum = row[j];
      for (std::size_t k = 0; k < j; ++k) sum -= row[k] * l[k];
      row[j] = l[j] != 0.0 ? sum / l[j] : 0.0;
    }
  }
  double largest_diagonal = 0.0;
  for (std::size_t i = 0; i < n; ++i) largest_diagonal = std::max(largest_diagonal, std::fabs(H[i * n + i]));
  const double skip = std::max(std::min(largest_diagonal, 1.0), 1e-16) * 1e-16;
  Tridiagonalize(H, n, skip, d, e, scratch);
  const double achieved = Bisect_Tridiagonal(d, e, e2, n, control.tolerance, mu, bounds);
  if (!All_Finite(mu, n) || !std::isfinite(achieved)) {
    result->error_code = 2;
    Free_Memory(__FILE__, __LINE__, "bisection work", work);
    return 0;
  }
  Store_Factors(result, component, load_case, mu, static_cast<int>(n), achieved);
  Free_Memory(__FILE__, __LINE__, "bisection work", work);
  return 1;
}

// ---------------------------------------------------------------------------
// Solve driver and geometric matrix

namespace {

// Bilinear coefficients c0 + c_xi xi + c_eta eta + c_xieta xi eta of one
// stress field, times k (kN/m^2 x t over a length squared).
struct Bilinear {
  double constant = 0.0, xi = 0.0, eta = 0.0, xi_eta = 0.0;
};

Bilinear Corner_Coefficients(const double* corner, double k) {
  // corners: (0,0), (0,b), (a,0), (a,b)
  return {k * corner[0], k * (corner[2] - corner[0]), k * (corner[1] - corner[0]),
          k * (corner[0] + corner[3] - corner[1] - corner[2])};
}

// Shear term T(p, q, p', q') of the packed entry (R(p, q), R(p', q')): the
// integral of w_x w_y' + w_y w_x' over the unit square, nonzero only when
// p + p' and q + q' are both odd.
double Shear_Term(int p, int q, int p2, int q2) {
  if ((p + p2) % 2 == 0 || (q + q2) % 2 == 0) return 0.0;
  const double dp = p, dq = q, dp2 = p2, dq2 = q2;
  const double two_pi = 2.0 * INVERSE_PI;
  return PI2 * (two_pi * dq / (dq * dq - dq2 * dq2) * dp * dq2 * two_pi * dp2 / (dp2 * dp2 - dp * dp) +
                two_pi * dq2 / (dq2 * dq2 - dq * dq) * dp2 * dq * two_pi * dp / (dp * dp - dp2 * dp2));
}

// Assembles G of one load case and component into the process-wide
// storage.  0 when storage is missing (result's code -1) or a term fails.
int Assemble_Geometric(const Plbeul_Model& m, const Plbeul_Load_Case& load_case, int component, Plbeul_Result* result) {
  Tool_State& state = State();
  const bool with_x = component == PLBEUL_COMPONENT_SIGMA_X || component == PLBEUL_COMPONENT_SIGMA_X_TAU ||
                      component == PLBEUL_COMPONENT_ALL;
  const bool with_y = component == PLBEUL_COMPONENT_SIGMA_Y || component == PLBEUL_COMPONENT_ALL;
  const bool with_tau = component == PLBEUL_COMPONENT_TAU || component == PLBEUL_COMPONENT_SIGMA_X_TAU ||
                        component == PLBEUL_COMPONENT_ALL;
  // N/mm^2 -> kN/m^2, times t, over the length squared of the derivative.
  const Bilinear sx = with_x ? Corner_Coefficients(load_case.sigma_x, 1000.0 * m.t * m.inverse_a * m.inverse_a) : Bilinear{};
  const Bilinear sy = with_y ? Corner_Coefficients(load_case.sigma_y, 1000.0 * m.t * m.inverse_b * m.inverse_b) : Bilinear{};
  const double tau = with_tau ? -1000.0 * m.t * load_case.tau * m.inverse_a * m.inverse_b : 0.0;

  const std::size_t packed = Packed_Size(m.n);
  if (!Grow_Doubles(&state.G, &state.G_capacity, packed, "geometric matrix")) {
    Record_Missing_Storage(result);
    return 0;
  }
  double* G = state.G;
  std::fill(G, G + packed, 0.0);

  const double* ones = Table(Plbeul_Table::ones);
  const double* S = Table(Plbeul_Table::sine);
  const double* Xs = Table(Plbeul_Table::weighted_sine);
  const double* Xc = Table(Plbeul_Table::weighted_cosine);
  const double* P1 = Table(Plbeul_Table::first_derivative);
  const double ab = m.a * m.b;
  const int M = m.M, N = m.N;
  int ok = 1;
  // Plate terms: the coefficient with its stress factor decides, a b scales.
  const auto plate_term = [&](double coefficient, const double* t1, const double* t2, const double* t3,
                              const double* t4) {
    if (!Negligible(coefficient)) Add_Term(coefficient * ab, t1, t2, t3, t4, M, N, G, &ok);
  };
  plate_term(sx.constant * m.sigma_x_factor, P1, S, ones, S);
  plate_term(sx.xi * m.sigma_x_factor, P1, Xc, ones, S);
  plate_term(sx.eta * m.sigma_x_factor, P1, S, ones, Xs);
  plate_term(sx.xi_eta * m.sigma_x_factor, P1, Xc, ones, Xs);
  plate_term(sy.constant * m.sigma_y_factor, ones, S, P1, S);
  plate_term(sy.xi * m.sigma_y_factor, ones, Xs, P1, S);
  plate_term(sy.eta * m.sigma_y_factor, ones, S, P1, Xc);
  plate_term(sy.xi_eta * m.sigma_y_factor, ones, Xs, P1, Xc);
  plate_term(m.mass, ones, S, ones, S);

  const double shear_factor = tau * m.tau_factor;
  const double shear = shear_factor * ab;
  if (!Negligible(shear_factor) && !Negligible(shear)) {
    for (int q = 1; q <= N; ++q)
      for (int q2 = 1; q2 <= q; ++q2) {
        if ((q + q2) % 2 == 0) continue;
        for (int p = 1; p <= M; ++p) {
          const std::size_t row = static_cast<std::size_t>(q - 1) * M + (p - 1);
          double* entries = G + Packed_Size(row) + static_cast<std::size_t>(q2 - 1) * M;  // column R(1, q')
          for (int p2 = 1; p2 <= M; ++p2) entries[p2 - 1] += shear * Shear_Term(p, q, p2, q2);
        }
      }
  }

  // Stiffener terms: the stiffener's own stress factor, not the plate's.
  for (int k = 0; k < m.stiffener_count; ++k) {
    const Plbeul_Model_Stiffener& s = m.stiffeners[k];
    if (k < m.transverse_count) {
      const double w = s.effective_width * s.stress_factor * m.b;
      Add_Term((sy.constant + sy.xi * s.zeta) * w, ones, s.sine, P1, S, M, N, G, &ok);
      Add_Term((sy.eta + sy.xi_eta * s.zeta) * w, ones, s.sine, P1, Xc, M, N, G, &ok);
      Add_Term(m.b * s.mass, ones, s.sine, ones, S, M, N, G, &ok);
    } else {
      const double w = s.effective_width * s.stress_factor * m.a;
      Add_Term((sx.constant + sx.eta * s.zeta) * w, P1, S, ones, s.sine, M, N, G, &ok);
      Add_Term((sx.xi + sx.xi_eta * s.zeta) * w, P1, Xc, ones, s.sine, M, N, G, &ok);
      Add_Term(m.a * s.mass, ones, S, ones, s.sine, M, N, G, &ok);
    }
  }
  return ok;
}

}  // namespace

int Solve_Plbeul_Model(const Plbeul_Plate* plate, Plbeul_Load_Case_List* load_cases, const Plbeul_Control* control,
                       Plbeul_Result* result) {
  if (!plate || !load_cases || !control || !result) return 0;
  if (!Init_Plbeul_Result(result, control->components, load_cases->count, control->modes)) {
    // No storage for the factors: a failure, not an empty success.
    Record_Missing_Storage(result);
    return 0;
  }
  // Series out of range (terms below 1, or more than the ceiling): nothing
  // is allocated or touched.
  if (Series_Order(control->terms_x, control->terms_y) == 0) {
    Record_Missing_Storage(result);
    return 0;
  }
  Plbeul_Model& model = State().model;
  if (!Grow_Plbeul_Integral_Tables(control) || !Build_Plbeul_Model(&model, plate, control)) {
    Record_Missing_Storage(result);
    return 0;
  }
  if (!Assemble_Plbeul_Stiffness(&model)) {
    Record_Missing_Storage(result);
    return 0;
  }

  int ok = 1;
  if (result->case_count == 0 || result->mode_count == 0) return ok;
  const bool stiffened = model.stiffener_count > 0;
  for (int i = 0; i < load_cases->count; ++i) {
    const Plbeul_Load_Case* load_case = Get_Plbeul_Load_Case(load_cases, i);
    if (!load_case) {
      ok = 0;
      continue;
    }
    for (int component = 0; component < PLBEUL_COMPONENTS; ++component) {
      if (result->slot[component] < 0) continue;
      if (!Assemble_Geometric(model, *load_case, component, result)) {
        ok = 0;
        continue;
      }
      const bool bisection = control->solver == PLBEUL_SOLVER_BISECTION ||
                             (control->solver != PLBEUL_SOLVER_JACOBI && stiffened);
      const int solved = bisection ? Solve_Eigen_By_Bisection(model, State().G, *control, i, component, result)
                                   : Solve_Eigen_By_Jacobi(model, State().G, *control, i, component, result);
      if (!solved) ok = 0;
    }
  }
  return ok;
}
