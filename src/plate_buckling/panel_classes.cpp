#include "plate_buckling/panel_classes.h"

#include <algorithm>
#include <cmath>

#include "output/geometry_rounding.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "plate_buckling/buckling_units.h"
#include "plate_buckling/critical_plate_stress.h"
#include "shell/cp850_text.h"

using namespace buckling;

namespace {

// An alpha at least this large (in magnitude) stands for uniform stress.
constexpr double UNIFORM_ALPHA_BOUND = 1e19;

struct Class_Limits {
  double L[3] = {0, 0, 0};  // limits of c/t/epsilon of classes 1, 2, 3
  bool valid = false;
};

Class_Limits Limits_Of(int kind, int edge_flag, double alpha, double epsilon, double f_y, double sigma_com,
                       double gamma_M0) {
  Class_Limits limits;
  const double psi = 1.0 - 1.0 / alpha;
  if (kind == PANEL_INTERNAL) {
    limits.valid = true;
    if (alpha > 0.999) {
      limits.L[0] = 33.0;
      limits.L[1] = 38.0;
    } else if (alpha > 0.5) {
      limits.L[0] = 396.0 / (13.0 * alpha - 1.0);
      limits.L[1] = 456.0 / (13.0 * alpha - 1.0);
    } else {
      limits.L[0] = 36.0 / alpha;
      limits.L[1] = 41.5 / alpha;
    }
    limits.L[2] = psi >= -0.999 ? 42.0 / (0.67 + 0.33 * psi) : 62.0 * (1.0 - psi) * std::sqrt(-psi);
    if (sigma_com > ABSENT && gamma_M0 > ABSENT) limits.L[2] *= std::sqrt(f_y / (gamma_M0 * sigma_com));
  } else if (kind == PANEL_OUTSTAND) {
    limits.valid = true;
    if (!edge_flag) {
      limits.L[0] = 9.0;
      limits.L[1] = 10.0;
      limits.L[2] = 21.0 * std::sqrt(0.43);
    } else {
      // Tip in tension: alpha is the compressed fraction from the supported
      // edge, at most the whole width.
      const double a = std::min(alpha, 1.0);
      limits.L[0] = 9.0 / (a * std::sqrt(a));
      limits.L[1] = 10.0 / (a * std::sqrt(a));
      // k_sigma of the outstand whose supported edge carries 1 and whose
      // free edge carries psi.
      limits.L[2] = 21.0 * std::sqrt(Calc_Plate_K_Sigma(0, psi, 1.0, nullptr));
    }
  } else if (kind == PANEL_CIRCULAR_HOLLOW) {
    // d/t <= 50 epsilon², 70 epsilon², 90 epsilon² in terms of c/t/epsilon.
    limits.valid = true;
    limits.L[0] = 50.0 * epsilon;
    limits.L[1] = 70.0 * epsilon;
    limits.L[2] = 90.0 * epsilon;
  }
  return limits;
}

void Write_Name(std::FILE* list, const char* name) {
  Write_List_Text(list, "%s", List_Line_Prefix);
  if (name && *name) Write_List_Text(list, "%s: ", name);
}

}  // namespace

int Classify_Panel_Plate(int edge_flag, int kind, std::FILE* list, double c_t, double f_y, double alpha,
                         double sigma_com, double gamma_M0, int depth, const char* name) {
  const double epsilon = Calc_Steel_Epsilon(f_y, 210000.0, nullptr);
  const double v = epsilon > 0.0 ? c_t / epsilon : 0.0;
  if (v < ABSENT) return 0;
  if (edge_flag && std::fabs(alpha) < UNIFORM_ALPHA_BOUND) alpha = 1.0 - alpha;
  const bool print = list && depth >= 1;
  if (alpha < ABSENT) {
    if (print) {
      Write_Name(list, name);
      Write_List_Text(list, "Zugblech\n");
    }
    return 1;
  }
  const Class_Limits limits = Limits_Of(kind, edge_flag, alpha, epsilon, f_y, sigma_com, gamma_M0);
  int section_class = 0;
  if (limits.valid) {
    section_class = 4;
    for (int i = 2; i >= 0; --i)
      if (v <= limits.L[i]) section_class = i + 1;
  }
  if (!print) return section_class;

  Write_Name(list, name);
  Write_List_Text(list, "Querschnittsklasse");
  if (section_class == 0) {
    Write_List_Text(list, " nicht ermittelbar %s\n", Get_Red_Alarm_Marker());
    return 0;
  }
  const double lower = section_class > 1 ? limits.L[section_class - 2] * epsilon : 0.0;
  const double upper = section_class < 4 ? limits.L[section_class - 1] * epsilon : c_t;
  Write_List_Text(list, " %d für"_cp, section_class);
  if (alpha < 0.999) Write_List_Text(list, " α = %.3lf und"_cp, alpha);
  if (lower > ABSENT) Write_List_Text(list, " %.2lf <", lower);
  Write_List_Text(list, " c/t = %.2lf", c_t);
  if (std::fabs(upper - c_t) > ABSENT) {
    Write_List_Text(list, " < %.2lf", upper);
    if (section_class == 3 && kind != PANEL_OUTSTAND && sigma_com > ABSENT)
      Write_List_Text(list, " (σ╬\\com,Ed╬r = %.1lf N/mm²)"_cp, sigma_com);
  }
  if (depth != 1)
    Write_List_Text(list, " (%s gestützt)"_cp, kind == PANEL_OUTSTAND ? "einseitig" : "beidseitig");
  Write_List_Text(list, "\n");
  return section_class;
}

int Classify_Plate_Record(const Plate_Record* plate, int edge_flag, int kind, double alpha, double sigma_com,
                          double gamma_M0, std::FILE* list, int depth) {
  const double c_t = plate->t < ABSENT ? 0.0 : plate->b / plate->t;
  return Classify_Panel_Plate(edge_flag, kind, list, c_t, plate->material.f_y, alpha, sigma_com, gamma_M0, depth, "");
}

int Is_Panel_Class_4(const Plate_Record* plate, int kind, double sigma_1, double sigma_2, int no_raise,
                     double gamma_M0, std::FILE* list, int depth) {
  if (list && depth >= 2)
    Write_List_Text(list, "%sBeulfeld:  b = %.1lf mm, t = %.1lf mm, σ╬\\1╬r = %.1lf N/mm², σ╬\\2╬r = %.1lf N/mm²\n"_cp,
                    List_Line_Prefix, plate->b, plate->t, sigma_1, sigma_2);
  const bool uniform = std::fabs(sigma_1 - sigma_2) <= ABSENT;
  const double alpha = uniform ? PANEL_ALPHA_UNIFORM : sigma_1 / (sigma_1 - sigma_2);
  const double sigma_com = no_raise ? 0.0 : std::max(sigma_1, sigma_2);
  const int section_class = Classify_Plate_Record(plate, !uniform && sigma_1 < sigma_2, kind, alpha, sigma_com,
                                                  gamma_M0, list, depth >= 1 ? 1 : 0);
  return section_class == 4;
}
