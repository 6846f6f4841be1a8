// Plate P of the eigenvalue-tool tests and its stiffeners: E = 2.1e8 kN/m^2,
// nu = 0.3, G = E/2.6, b = 150 cm, t = 1.2 cm, and the reference stress
// sigma_E = pi^2 E t^2 / (12 (1 - nu^2) b^2) = 12.1472 N/mm^2 of
// EN 1993-1-5 A.1, so that k = alpha sigma / sigma_E.
#pragma once

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "plate_buckling/plbeul.h"

namespace plbeul_test {

constexpr double PI = std::numbers::pi;
constexpr double E = 2.1e8;       // kN/m^2
constexpr double NU = 0.3;
constexpr double B = 150.0;       // cm
constexpr double T = 1.2;         // cm
constexpr double LOAD = 100.0;    // N/mm^2
// sigma_E in N/mm^2 (E in N/mm^2, lengths in mm).
inline double Sigma_E() {
  const double pi = std::numbers::pi;
  return pi * pi * (E * 1e-3) * (T * 10) * (T * 10) / (12.0 * (1.0 - NU * NU) * (B * 10) * (B * 10));
}
// Plate bending stiffness D in kN m.
inline double Plate_D() {
  const double t = T * 0.01;
  return E * t * t * t / (12.0 * (1.0 - NU * NU));
}

// Relative accuracy of a solve with the tolerance 1e-6: bisection stops at
// 0.5e-8 of the spectrum's Gershgorin bound, which may lie a few times above
// the largest eigenvalue; the Jacobi solver's row bounds stay far below.
constexpr double SOLVED = 1e-7;

// Both solvers, for the cases that run with each.
constexpr int SOLVERS[] = {PLBEUL_SOLVER_JACOBI, PLBEUL_SOLVER_BISECTION};
inline std::string Solver_Name(int solver) { return solver == PLBEUL_SOLVER_JACOBI ? "Jacobi" : "bisection"; }

// A longitudinal stiffener of plate P by its relative stiffness
// gamma = E I / (b D) and area ratio delta = A / (b t), at y = eta b,
// centric (e = 0).
struct Rib {
  double eta = 0.5;
  double area = 18.0;      // cm^2: delta = 0.1
  double inertia = 118.68;  // cm^4: gamma = 5
};

// The load of one case on plate P (N/mm^2); corners (0,0), (0,b), (a,0), (a,b).
struct Load {
  double sigma_x[4] = {LOAD, LOAD, LOAD, LOAD};
  double tau = 0.0;
};

inline Load Uniform(double sigma = LOAD) { return {{sigma, sigma, sigma, sigma}, 0.0}; }
// +sigma at y = 0, -sigma at y = b (mirrored: the other way round).
inline Load Bending(bool mirrored = false) {
  const double s = mirrored ? -LOAD : LOAD;
  return {{s, -s, s, -s}, 0.0};
}
inline Load Shear(double tau = LOAD) { return {{0, 0, 0, 0}, tau}; }

// Owns the tool's records for one solve of plate P.
struct Plate_P {
  Plbeul_Plate plate;
  Plbeul_Load_Case_List cases;
  Plbeul_Control control;
  Plbeul_Result result;

  explicit Plate_P(double a_over_b, const std::vector<Rib>& ribs = {}) {
    plate.length_a = a_over_b * B;
    plate.width_b = B;
    plate.thickness_t = T;
    plate.E = E;
    plate.G = E / 2.6;
    plate.nu = NU;
    Resize_Plbeul_Stiffeners(&plate, 0, static_cast<int>(ribs.size()));
    for (int i = 0; i < static_cast<int>(ribs.size()); ++i) {
      Plbeul_Stiffener* item = Get_Plbeul_Stiffener(&plate, i);
      Reset_Plbeul_Stiffener(item);
      item->position = ribs[i].eta * B;
      item->E = E;
      item->G = E / 2.6;
      item->area = ribs[i].area;
      item->inertia = ribs[i].inertia;
    }
    Resize_Plbeul_Load_Cases(&cases, 1);
  }
  ~Plate_P() {
    Release_Plbeul_Plate(&plate);
    Release_Plbeul_Load_Cases(&cases);
    Release_Plbeul_Result(&result);
  }
  Plate_P(const Plate_P&) = delete;
  Plate_P& operator=(const Plate_P&) = delete;

  void Set_Load(const Load& load, int case_index = 0) {
    Plbeul_Load_Case* c = Get_Plbeul_Load_Case(&cases, case_index);
    Reset_Plbeul_Load_Case(c);
    for (int i = 0; i < 4; ++i) c->sigma_x[i] = load.sigma_x[i];
    c->tau = load.tau;
  }
  // Solves with M x N terms; returns the tool's return value.
  int Solve(int M, int N, int solver) {
    control.terms_x = M;
    control.terms_y = N;
    control.solver = solver;
    return Solve_Plbeul_Model(&plate, &cases, &control, &result);
  }
  double Alpha(int load_case = 0, int mode = 0) const {
    return Get_Plbeul_Critical_Factor(&result, load_case, mode, PLBEUL_COMPONENT_ALL);
  }
  // Buckling coefficient k = alpha x 100 N/mm^2 / sigma_E.
  double K_Sigma() const { return Alpha() * LOAD / Sigma_E(); }
};

}  // namespace plbeul_test
