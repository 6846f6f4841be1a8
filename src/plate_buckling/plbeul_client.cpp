#include "plate_buckling/plbeul_client.h"

#include <algorithm>
#include <cmath>

#include "cross_sections/web_geometry.h"
#include "output/geometry_rounding.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "platform/px_screen.h"
#include "plate_buckling/buckling_panel_model.h"
#include "plate_buckling/buckling_units.h"
#include "plate_buckling/stiffener_group_geometry.h"
#include "plate_buckling/stiffener_values.h"
#include "position/buckling_block.h"
#include "shell/busy_animation.h"
#include "platform/cp850_text.h"
#include "shell/program_values.h"

using namespace buckling;

namespace {

// ---------------------------------------------------------------------------
// Cache

constexpr int CACHE_CAPACITY = 100;
constexpr int CACHE_USED_LIMIT = 99;  // entries kept; later results are computed again

struct Alpha_Cr_Cache_Entry {
  double b = 0.0, a = 0.0, t = 0.0, E = 0.0, nu = 0.0;  // plate, mm and N/mm²
  double sigma_1 = 0.0;    // stress at y = b
  double sigma_2 = 0.0;    // stress at y = 0
  double tau = 0.0;
  double sigma_z = 0.0;
  double s_s = 0.0;        // loaded length, mm
  double a_R = 0.0;        // distance of a pair of loads, mm (0: single)
  int bottom = 0;          // the transverse stress acts at y = b
  int stiffener_count = 0; // 0 without a group
  int suppress = 0;        // local buckling suppressed, as used in the computation
  int web_width_mode = 0;  // Web_Width_Mode of the computation (enters the plate strips)
  int faces = 1;           // stiffeners on one face or both (Group_Plate_Stiffener)
  Cross_Section stiffener;
  double positions[BUCKLING_STIFFENER_CAPACITY] = {};
  double alpha_cr = -1.0;  // -1 in an empty entry
};

struct Alpha_Cr_Cache {
  Alpha_Cr_Cache_Entry entries[CACHE_CAPACITY];
  int count = 0;
};

Alpha_Cr_Cache& Cache() {
  static Alpha_Cr_Cache* cache = [] {
    auto* c = new Alpha_Cr_Cache;
    for (auto& e : c->entries) Init_Cross_Section(&e.stiffener);
    return c;
  }();
  return *cache;
}

bool Near(double x, double y) { return std::fabs(x - y) <= ABSENT; }

int Group_Count(const Buckling_Stiffener_Group* group) {
  return group ? std::clamp(group->count, 0, BUCKLING_STIFFENER_CAPACITY) : 0;
}

bool Matches(const Alpha_Cr_Cache_Entry& e, const Plate_Record* plate, int bottom, const Buckling_Stiffener_Group* group,
             double sigma_1, double sigma_2, double tau, double sigma_z, double s_s, double a_R, int suppress) {
  if (!Near(e.b, plate->b) || !Near(e.a, plate->l) || !Near(e.t, plate->t) || !Near(e.E, plate->material.E) ||
      !Near(e.nu, plate->material.nu) || !Near(e.sigma_1, sigma_1) || !Near(e.sigma_2, sigma_2) || !Near(e.tau, tau) ||
      !Near(e.sigma_z, sigma_z))
    return false;
  if (std::fabs(sigma_z) > ABSENT && (!Near(e.s_s, s_s) || !Near(e.a_R, a_R) || e.bottom != bottom)) return false;
  if (!group) return e.stiffener_count == 0;
  if (e.stiffener_count != group->count) return false;
  if (group->count == 0) return true;
  if (!Compare_Cross_Sections(&e.stiffener, &group->stiffener)) return false;
  if (e.faces != Group_Plate_Stiffener(group).faces) return false;
  for (int i = 0; i < e.stiffener_count; ++i)
    if (!Near(e.positions[i], group->positions[i])) return false;
  return e.suppress == suppress && e.web_width_mode == Get_Web_Width_Mode();
}

// ---------------------------------------------------------------------------
// Solver records

Plbeul_Solver solver_in_use = nullptr;

int Run_Solver(const Plbeul_Plate* plate, Plbeul_Load_Case_List* cases, const Plbeul_Control* control,
               Plbeul_Result* result) {
  return solver_in_use ? solver_in_use(plate, cases, control, result)
                       : Solve_Plbeul_Model(plate, cases, control, result);
}

// The tool's records of one computation, released on every return.
struct Tool_Records {
  Plbeul_Plate plate;
  Plbeul_Load_Case_List cases;
  Plbeul_Control control;
  Plbeul_Result result;
  ~Tool_Records() {
    Release_Plbeul_Plate(&plate);
    Release_Plbeul_Load_Cases(&cases);
    Release_Plbeul_Result(&result);
  }
};

// Stops the busy animation on every return.
struct Animation_Scope {
  bool started = false;
  Animation_Scope() {
    if (!Program.batch_mode) started = Start_Busy_Animation(NPIXEL_X / 2 - 30, NPIXEL_Y / 2 - 30) == 0;
  }
  ~Animation_Scope() {
    if (started) Stop_Busy_Animation();
  }
};

constexpr double MM_TO_CM = 0.1;
constexpr double E_TO_TOOL = 1000.0;  // N/mm² to kN/m²

double Shear_Modulus(double E, double nu) { return E * E_TO_TOOL / (2.0 * (1.0 + nu)); }

// Closed cell of a channel or trapezoid stiffener with the plate: its
// torsion constant 4 A_m²/∮ds/t (mm⁴), the cell width Z between the webs
// at the plate, the web length H_w and the web thickness of the web items.
//   trapezoid: H = t/2 + h - t_f/2; B_top = b_f + t_f tan phi - t_w/cos
//     phi; B_bot = b_u + t tan phi - t_w/cos phi; Z = B_bot; webs of length
//     H/cos phi and thickness t_w.
//   channel (legs on the plate, back parallel to it): H = t/2 + l - t_w/2
//     (l the leg length b_fo, t_w the back); Z = h - t_fo between the legs'
//     centre lines; ∮ = Z/t + Z/t_w + 2 H/t_fo; the legs (t_fo) are the
//     webs, of length H.
struct Closed_Cell {
  double I_T = 0.0;
  double Z = 0.0;
  double H_w = 0.0;
  double t_web = 0.0;
};

Closed_Cell Cell_Of(const Cross_Section& s, double t) {
  Closed_Cell cell;
  if (s.kind == PROFILE_TRAPEZOID) {
    const double phi = Get_Web_Inclination(s);
    const double H = t / 2.0 + s.h - s.t_fo / 2.0;
    const double B_top = s.b_fo + s.t_fo * std::tan(phi) - s.t_w / std::cos(phi);
    const double B_bot = s.b_fu + t * std::tan(phi) - s.t_w / std::cos(phi);
    const double A_m = Calc_Trapezoid_Area(H, B_top, B_bot);
    const double loop = (s.t_fo > ABSENT ? B_top / s.t_fo : 0.0) + B_bot / t +
                        (s.t_w > ABSENT ? 2.0 * H / (s.t_w * std::cos(phi)) : 0.0);
    cell.I_T = loop > ABSENT ? 4.0 * A_m * A_m / loop : 0.0;
    cell.Z = B_bot;
    cell.H_w = H / std::cos(phi);
    cell.t_web = s.t_w;
  } else {
    const double H = t / 2.0 + s.b_fo - s.t_w / 2.0;
    const double Z = s.h - s.t_fo;
    const double A_m = H * Z;
    const double loop = Z / t + (s.t_w > ABSENT ? Z / s.t_w : 0.0) + (s.t_fo > ABSENT ? 2.0 * H / s.t_fo : 0.0);
    cell.I_T = loop > ABSENT ? 4.0 * A_m * A_m / loop : 0.0;
    cell.Z = Z;
    cell.H_w = H;
    cell.t_web = s.t_fo;
  }
  return cell;
}

// Step 5: the stiffener items of the group; returns the number of items.
int Fill_Stiffener_Items(Plbeul_Plate* tool, const Plate_Record* plate, const Buckling_Stiffener_Group* group,
                         double sigma_1, double sigma_2, int suppress) {
  const int n = Group_Count(group);
  if (!Resize_Plbeul_Stiffeners(tool, 0, 3 * n)) return 0;
  const Cross_Section& s = group->stiffener;
  // A pair on both faces acts as both profiles: their area, their second
  // moment about the plate's mid-plane and their torsion.
  const Plate_Stiffener stiffener = Group_Plate_Stiffener(group);
  const double faces = stiffener.faces < 2 ? 1.0 : 2.0;
  const double b = plate->b;
  const double t = plate->t;
  const double E_s = s.material.E;
  const double G_s = Shear_Modulus(E_s, s.material.nu);
  const double b_15 = 15.0 * Calc_Steel_Epsilon(s.material.f_y, 0.0, nullptr) * t;
  const double t_web = s.kind == PROFILE_TRAPEZOID ? 0.0 : Get_Web_Thickness(&s);
  const double W_0 = Get_Web_Spacing(&s, t);
  const double W = W_0 + (Get_Web_Width_Mode() == 0 ? t_web : 0.0);
  const double X = W - 2.0 * t_web < ABSENT ? 0.0 : (W - 2.0 * t_web) / 2.0;
  auto share = [&](double d) { return d <= ABSENT ? b_15 : std::min(b_15, std::max(0.0, d - W / 2.0)); };
  const bool closed = Has_Two_Webs(s) != 0;

  int k = 0;
  double y = 0.0;
  for (int i = 0; i < n; ++i) {
    y += group->positions[i];
    const bool last = i == n - 1;
    const double d_L = i == 0 ? group->positions[0] : group->positions[i] / 2.0;
    const double d_R = last ? b - y : group->positions[i + 1] / 2.0;
    const double b_eff = t_web + share(d_L) + share(d_R) + std::min(b_15, X);
    const double I = Calc_Stiffener_Plate_Inertia(1, stiffener, b_eff, t, nullptr);
    double A = Stiffener_Area(stiffener);
    if (suppress) {
      // The tool's sigma_2 acts at the edge y = 0, its sigma_1 at y = b.
      const Stressed_Plate stressed{plate, {sigma_2, sigma_1}, 1, group};
      const double sigma_y = Edge_Stress_At(stressed.edges, b, y);
      const double left = i == 0 ? group->positions[0] - W_0 / 2.0 : group->positions[i] - W_0;
      const double right = last ? b - y - W_0 / 2.0 : group->positions[i + 1] - W_0;
      const double p = Calc_Adjacent_Plate_Share(stressed, sigma_y, left, right);
      A = Stiffener_Area(stiffener) + (W_0 + p) * t;
    }
    Plbeul_Stiffener* item = Get_Plbeul_Stiffener(tool, k);
    if (!item) break;
    Reset_Plbeul_Stiffener(item);
    item->position = y * MM_TO_CM;
    item->eccentricity = 0.0;
    item->area = A * MM2_TO_CM2;
    item->inertia = I * MM4_TO_CM4;
    item->E = E_s * E_TO_TOOL;
    item->G = G_s;
    if (!closed) item->torsion_constant = faces * s.I_T * MM4_TO_CM4;
    if (closed) {
      if (t < ABSENT) {
        item->torsion_constant = -0.0001;
      } else {
        const Closed_Cell cell = Cell_Of(s, t);
        item->torsion_constant = faces * cell.I_T * MM4_TO_CM4;
        if (cell.Z > ABSENT) {
          double J = 0.0;
          double c = -0.001;
          if (cell.t_web >= ABSENT) {
            const double r = 0.00125 * cell.H_w / cell.t_web;
            const double f = r < 0.05 ? 1.0 : (r > 0.75 ? 0.3 : 1.05 - r);
            const double t3 = cell.t_web * cell.t_web * cell.t_web;
            J = faces * f * cell.H_w * t3 * 2.2222222222222223e-05;
            c = faces * 0.125 * E_s * t3 / cell.H_w * 0.001;
          }
          for (int side = 0; side < 2; ++side) {
            Plbeul_Stiffener* web = Get_Plbeul_Stiffener(tool, k + 1 + side);
            if (!web) continue;
            Reset_Plbeul_Stiffener(web);
            web->position = y * MM_TO_CM + (side == 0 ? -1.0 : 1.0) * cell.Z * MM_TO_CM / 2.0;
            web->area = item->area / 2.0;
            web->inertia = item->inertia / 2.0 + J;
            web->rotational_spring = c;
            web->E = item->E;
            web->G = item->G;
          }
          item->area = 0.0;
          item->inertia = 0.0;
          k += 2;
        }
      }
    }
    ++k;
  }
  Resize_Plbeul_Stiffeners(tool, 0, k);
  return k;
}

// Step 6: the starting series Nx × Ny and the step o along the length.
void Starting_Series(const Plate_Record* plate, const Buckling_Stiffener_Group* group, int* N_x, int* N_y, int* o) {
  const double b = plate->b;
  const int n = Group_Count(group);
  double rel = 1.0;
  double c_N = 5.0;
  if (n > 0) {
    c_N = 2.0;
    double sum = 0.0;
    rel = 1e30;
    for (int i = 0; i < n; ++i) {
      rel = std::min(rel, group->positions[i] / b);
      sum += group->positions[i];
    }
    rel = std::min(rel, (b - sum) / b);
  }
  *o = std::clamp(static_cast<int>(plate->l / b + 0.1), 1, 10);
  if (rel > ABSENT) {
    *N_y = static_cast<int>(c_N / rel + 0.1);
    const int m = *N_y * *o;
    if (m <= 4) {
      *N_x = 5;
      *N_y = 5 / *o;
    } else if (m > 100) {
      *N_x = 50;
      *N_y = 50 / *o;
    } else {
      *N_x = m;
    }
  } else {
    *N_x = 5 * *o;
    *N_y = 5;
  }
}

void Write_Tool_Failure(std::FILE* list) {
  if (list)
    Write_List_Text(list, "%sEigenwertberechnung mit ╬\\Z9╬r-Werkzeug: Fehler bei der Berechnung %s\n"_cp,
                    List_Line_Prefix, Get_Red_Alarm_Marker());
}

// One solve; 1 when its factor is usable (the solver succeeded, or failed
// with code 2 but left a factor), 0 when the factor is missing after code 2
// (*hard_failure 0) or after any other failure (*hard_failure 1).
int Solve_Once(Tool_Records* records, double* r, int* hard_failure) {
  const int ok = Run_Solver(&records->plate, &records->cases, &records->control, &records->result);
  *r = Get_Plbeul_Critical_Factor(&records->result, 0, 0, PLBEUL_COMPONENT_ALL);
  *hard_failure = 0;
  if (ok) return 1;
  const int code = records->result.error_code;
  if (code == 0) return 1;
  if (code == 2) return *r >= ABSENT ? 1 : 0;
  *hard_failure = 1;
  return 0;
}

constexpr double TOOL_FAILED = -1.0;

}  // namespace

Plbeul_Solver Set_Plbeul_Solver(Plbeul_Solver solver) {
  const Plbeul_Solver previous = solver_in_use;
  solver_in_use = solver;
  return previous;
}

int Get_Alpha_Cr_Cache_Count() { return Cache().count; }

void Reset_Alpha_Cr_Cache() {
  Alpha_Cr_Cache& cache = Cache();
  for (auto& e : cache.entries) {
    e = Alpha_Cr_Cache_Entry{};
    Init_Cross_Section(&e.stiffener);
  }
  cache.count = 0;
}

double Cache_Alpha_Cr(const Plate_Record* plate, int bottom, const Buckling_Stiffener_Group* group, double sigma_1,
                      double sigma_2, double tau, double sigma_z, double s_s, double a_R, double value, int suppress) {
  Alpha_Cr_Cache& cache = Cache();
  for (int i = 0; i < cache.count; ++i) {
    const Alpha_Cr_Cache_Entry& e = cache.entries[i];
    if (Matches(e, plate, bottom, group, sigma_1, sigma_2, tau, sigma_z, s_s, a_R, suppress)) return e.alpha_cr;
  }
  if (value > ABSENT && cache.count < CACHE_USED_LIMIT) {
    Alpha_Cr_Cache_Entry& e = cache.entries[cache.count];
    e = Alpha_Cr_Cache_Entry{};
    e.b = plate->b;
    e.a = plate->l;
    e.t = plate->t;
    e.E = plate->material.E;
    e.nu = plate->material.nu;
    e.sigma_1 = sigma_1;
    e.sigma_2 = sigma_2;
    e.tau = tau;
    e.sigma_z = sigma_z;
    e.s_s = s_s;
    e.a_R = a_R;
    e.bottom = bottom;
    Init_Cross_Section(&e.stiffener);
    if (group) {
      e.stiffener_count = Group_Count(group);
      Copy_Cross_Section(&group->stiffener, &e.stiffener);
      for (int i = 0; i < e.stiffener_count; ++i) e.positions[i] = group->positions[i];
      e.suppress = suppress;
      e.web_width_mode = Get_Web_Width_Mode();
      e.faces = Group_Plate_Stiffener(group).faces;
    }
    e.alpha_cr = value;
    ++cache.count;
  }
  return -1.0;
}

double Calc_Alpha_Cr_By_Tool(const Plate_Record* plate, double sigma_1, double sigma_2, double tau, double sigma_z,
                             int bottom, double s_s, double a_R, const Buckling_Stiffener_Group* group, int suppress,
                             std::FILE* list) {
  if (!plate) return 0.0;
  // 1. Nothing acts.
  if (sigma_2 < ABSENT && sigma_1 < ABSENT && std::fabs(tau) < ABSENT && std::fabs(sigma_z) < ABSENT) return 0.0;
  // 2. A factor found before.
  const double cached = Cache_Alpha_Cr(plate, bottom, group, sigma_1, sigma_2, tau, sigma_z, s_s, a_R, -1.0, suppress);
  if (cached > ABSENT) return cached;

  // 3. The animation runs until the return; local buckling is suppressed
  // only for a stiffened panel without shear and transverse stress.
  const Animation_Scope animation;
  const int n = Group_Count(group);
  if (!(n >= 1 && std::fabs(tau) <= ABSENT && std::fabs(sigma_z) <= ABSENT)) suppress = 0;
  suppress = suppress ? 1 : 0;

  // 4. The plate.
  Tool_Records records;
  Plbeul_Plate& tool = records.plate;
  const double E = plate->material.E;
  const double nu = plate->material.nu;
  tool.length_a = plate->l * MM_TO_CM;
  tool.width_b = plate->b * MM_TO_CM;
  tool.thickness_t = plate->t * MM_TO_CM;
  tool.E = E * E_TO_TOOL;
  tool.G = Shear_Modulus(E, nu);
  tool.nu = nu;
  if (suppress) {
    tool.bending_factor_x = 0.0;
    tool.sigma_x_factor = 0.0;
    tool.tau_factor = 0.0;
  }
  // 5. The stiffener items.
  if (n > 0) Fill_Stiffener_Items(&tool, plate, group, sigma_1, sigma_2, suppress);

  // 6. The series.
  int N_x = 0, N_y = 0, o = 1;
  Starting_Series(plate, n > 0 ? group : nullptr, &N_x, &N_y, &o);

  // 7. The load case: sigma_2 at (0,0) and (a,0), sigma_1 at (0,b), (a,b).
  if (!Resize_Plbeul_Load_Cases(&records.cases, 1)) {
    Write_Tool_Failure(list);
    return TOOL_FAILED;
  }
  Plbeul_Load_Case* load_case = Get_Plbeul_Load_Case(&records.cases, 0);
  Reset_Plbeul_Load_Case(load_case);
  load_case->sigma_x[0] = sigma_2;
  load_case->sigma_x[1] = sigma_1;
  load_case->sigma_x[2] = sigma_2;
  load_case->sigma_x[3] = sigma_1;
  if (!suppress) {
    load_case->tau = tau;
    if (std::fabs(sigma_z) > ABSENT) {
      const bool pair = Is_Transverse_Load_Pair(a_R);
      Resize_Plbeul_Load_Entries(load_case, pair ? 2 : 1);
      // Each loaded length is centred at a/2 -+ a_R/2; the tool takes the
      // beginning of a loaded length and its total load in N.
      const double start = plate->l / 2.0 - (pair ? a_R : 0.0) / 2.0 - s_s / 2.0;
      for (int i = 0; i < (pair ? 2 : 1); ++i) {
        Plbeul_Load_Entry* entry = Get_Plbeul_Load_Entry(load_case, i);
        if (!entry) continue;
        entry->kind = bottom ? 1 : 0;
        entry->start = (start + i * a_R) * MM_TO_CM;
        entry->length = s_s * MM_TO_CM;
        entry->value = sigma_z * plate->t * s_s;
      }
    }
  }
  Plbeul_Control& control = records.control;
  control.components = 1 << PLBEUL_COMPONENT_ALL;
  control.load_options = 1;
  control.load_terms = 20;
  control.max_sweeps = 200;
  control.tolerance = 1e-6;
  control.modes = 1;
  control.solver = PLBEUL_SOLVER_AUTOMATIC;
  control.terms_x = N_x;
  control.terms_y = N_y;

  // 8. First solve.  A failure is reported and nothing is kept.
  double r = 0.0;
  int hard = 0;
  if (!Solve_Once(&records, &r, &hard)) {
    Write_Tool_Failure(list);
    return TOOL_FAILED;
  }
  // 9. Refinement until two successive factors agree.
  double tol = 0.005;
  int steps = 0;
  double prev = r;
  bool converged = false;
  for (;;) {
    control.terms_x += o;
    control.terms_y += 1;
    double next = 0.0;
    if (!Solve_Once(&records, &next, &hard)) {
      if (hard) {
        Write_Tool_Failure(list);
        return TOOL_FAILED;
      }
      r = prev;  // code 2 without a factor: keep the last good one
      converged = true;
      break;
    }
    r = next;
    ++steps;
    if (control.terms_x > 100 || control.terms_y > 100) {
      converged = true;
      break;
    }
    if (steps % 2 == 0) tol += 0.005;
    if (std::fabs(r - prev) <= tol) {
      converged = true;
      break;
    }
    if (steps == 10) break;
    prev = r;
  }
  // 10. Messages.
  if (Is_Plbeul_Zero(r)) {
    Write_Tool_Failure(list);
  } else if (!converged && list) {
    const Relation_Line missed = Format_Relation(std::fabs(r - prev), List_Relation::greater, tol, 3, 3);
    Write_List_Text(list, "%sEigenwertberechnung mit ╬\\Z9╬r-Werkzeug: Fehlertoleranz nicht eingehalten (%s %s %s) %s\n"_cp,
                    List_Line_Prefix, missed.value.c_str(), missed.sign, missed.limit.c_str(), Get_Red_Alarm_Marker());
  }
  // 11. Keep a usable factor with the suppress flag as used.
  if (r > ABSENT) Cache_Alpha_Cr(plate, bottom, group, sigma_1, sigma_2, tau, sigma_z, s_s, a_R, r, suppress);
  return r;
}
