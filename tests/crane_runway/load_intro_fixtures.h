// Girders, work records and positions of the load-introduction tests, and
// the list texts they look for.
//
// Girder G: a welded I of S235, h 700, web 660 × 10, flanges 320 × 20,
// fillet welds a 5.  Its values by hand (the closed forms of the rectangle,
// welds not counted): A = 2·6400 + 6600 = 19400 mm², z_s = 350 mm, I_y =
// 2·(320·20³/12 + 6400·340²) + 10·660³/12 = 171 968.7 cm⁴, A_vz = h_w t_w =
// 6600 mm².  With gamma 1.0: sigma_Rd = 235, tau_Rd = 235/√3 = 135.68 N/mm².
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "crane_runway/load_intro_work.h"
#include "cross_sections/cross_section_fixtures.h"
#include "cross_sections/cross_section_check.h"
#include "materials/material_record.h"
#include "output/list_capture.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"
#include "position/position_record.h"
#include "support/code_page_text.h"

namespace load_intro_test {

constexpr double KN = 1e3;    // N
constexpr double KNM = 1e6;   // Nmm
constexpr double SIGMA_RD = 235.0;
const double TAU_RD = 235.0 / std::sqrt(3.0);

// Half a unit of the third decimal of a printed utilisation.
constexpr double PRINTED_U = 0.0005;
// Half a unit of the last printed digit of a stress (one decimal) or of a
// force (one decimal, kN), plus the rounding of the hand values to two
// decimals.
constexpr double PRINTED_STRESS = 0.006;
// Closed forms against the program's double arithmetic.
constexpr double CLOSED_FORM = 1e-9;

// The marker texts of the list (verdict_markers.h).
const std::string OK = "╬{C 1 40 140 255}╬Hok╬{C 768}"_cp;
const std::string NOT_OK = "╬{C 1 230 0 0}╬Hnicht ok !!╬{C 768}"_cp;
const std::string RED = "╬{C 1 230 0 0}"_cp;

inline bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// How often part stands in text.
inline std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Girder G as the input check leaves it.
inline Cross_Section Girder_G() {
  using namespace cross_section_test;
  Cross_Section g = Welded(Section(PROFILE_I, 700.0, 10.0, 320.0, 20.0, 320.0, 20.0), 5.0, 5.0);
  Init_Material_With_Strengths(&g.material);
  Check_Cross_Section(&g, nullptr, 0, "");
  return g;
}

// A work record of girder G with the design strengths of gamma 1.0.
inline Load_Introduction_Work Work_On_G() {
  Load_Introduction_Work w;
  Init_Load_Introduction_Work(&w);
  w.section = Girder_G();
  w.sigma_Rd = SIGMA_RD;
  w.tau_Rd = TAU_RD;
  return w;
}

// The six forces of a combination, in kN and kNm.
struct Forces {
  double N = 0.0, V_z = 0.0, M_y = 0.0, V_y = 0.0, M_z = 0.0, M_x = 0.0;
};

inline Load_Combination Combination_Of(const Forces& f) {
  Load_Combination c;
  c.N = f.N * KN;
  c.V_z = f.V_z * KN;
  c.M_y = f.M_y * KNM;
  c.V_y = f.V_y * KN;
  c.M_z = f.M_z * KNM;
  c.M_x = f.M_x * KNM;
  return c;
}

// A position of girder G, gamma_M0 1.0, whose two combination lists and
// their results are held here (the position only points at them).
struct Test_Position {
  Position_Record p;
  std::vector<Load_Combination> lists[2];
  std::vector<Buckling_Lk_Result> results[2];

  Test_Position() {
    p.safety_factors.gamma_M0 = 1.0;
    p.safety_factors.gamma_M_ser = 1.0;
    p.girder = Girder_G();
    Init_Material_With_Strengths(&p.material);
    for (Stiffener_Layout& layout : p.layouts) {
      Init_Cross_Section(&layout.section);
      layout.section.kind = PROFILE_FLAT_BAR;
    }
  }
  ~Test_Position() {
    p.first_list = p.second_list = nullptr;
    p.first_results = p.second_results = nullptr;
  }
  Test_Position(const Test_Position&) = delete;
  Test_Position& operator=(const Test_Position&) = delete;

  // List 0 is the first (serviceability) list, 1 the second (ultimate).
  void Set_List(int which, const std::vector<Forces>& forces) {
    lists[which].clear();
    for (const Forces& f : forces) lists[which].push_back(Combination_Of(f));
    results[which].assign(forces.size(), Buckling_Lk_Result{});
    const int n = static_cast<int>(forces.size());
    if (which == 0) {
      p.first_count = n;
      p.first_list = lists[0].data();
      p.first_results = results[0].data();
    } else {
      p.second_count = n;
      p.second_list = lists[1].data();
      p.second_results = results[1].data();
    }
  }
};

}  // namespace load_intro_test
