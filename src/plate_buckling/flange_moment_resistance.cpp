/*
 * Calculates the moment the two flanges can carry as a force couple and, if a list is given,
 * writes the result with its intermediate values. Areas are first cleaned to zero where a flange
 * is absent, then the weaker flange force is multiplied by the lever arm and reduced for axial
 * force and gamma_M0. Printing has no influence on the returned value.
 */
#include "plate_buckling/flange_moment_resistance.h"

#include <cmath>

#include "output/list_text_writer.h"
#include "plate_buckling/buckling_units.h"
#include "platform/cp850_text.h"

using namespace buckling;

double Calc_Flange_Moment_Resistance(const Plate_Record* flange_1, double A_f1, const Plate_Record* flange_2,
                                     double A_f2, double h_w, double gamma_M0, double N_Ed, std::FILE* list,
                                     int depth) {
  // Exact zeros, also for negative areas, keep an absent flange out of the force sum below.
  if (A_f1 < ABSENT) A_f1 = 0.0;
  if (A_f2 < ABSENT) A_f2 = 0.0;
  if (!flange_1) A_f1 = 0.0;
  if (!flange_2) A_f2 = 0.0;
  if (A_f1 < ABSENT && A_f2 < ABSENT) return 0.0;
  if (gamma_M0 <= ABSENT) return 0.0;
  const double f_y1 = flange_1 ? flange_1->material.f_y : 0.0;
  const double f_y2 = flange_2 ? flange_2->material.f_y : 0.0;
  const double t_f1 = flange_1 ? flange_1->t : 0.0;
  const double t_f2 = flange_2 ? flange_2->t : 0.0;
  double F = A_f1 > ABSENT ? A_f1 * f_y1 : 0.0;
  // F below ABSENT means the first flange gives no force, so the second is taken as it is instead
  // of a minimum of zero. With 3000 mm² and 2000 mm² at 355 N/mm² the forces are 1065000 N and
  // 710000 N, so F = 710000 N; with h_w = 1000 mm and two 20 mm flanges the arm is 1020 mm and
  // M_f_k 724.2 kNm.
  if (A_f2 > ABSENT && (F < ABSENT || F > A_f2 * f_y2)) F = A_f2 * f_y2;
  const double M_f_k = F * (h_w + (t_f1 + t_f2) / 2.0);
  // The axial force takes its share of the flanges in tension as in
  // compression: both leave less of them for the moment.
  const bool axial = std::fabs(N_Ed) > 0.1;
  // Both flanges count here, unlike in F: in the same example squash is 1775000 N, and N_Ed =
  // -355000 N with gamma_M0 = 1.0 gives f_N_f = 0.8.
  const double squash = A_f1 * f_y1 + A_f2 * f_y2;
  const double f_N_f = axial && squash > ABSENT ? 1.0 - gamma_M0 * std::fabs(N_Ed) / squash : 1.0;
  const double M_f_Rd = f_N_f * M_f_k / gamma_M0;
  if (list && depth > 0) {
    const char* prefix = List_Line_Prefix;
    const char* dot = List_Multiply_Sign;
    Write_List_Text(list, "%sM╬\\f,Rd╬r = "_cp, prefix);
    if (axial) Write_List_Text(list, "f╬\\N,f╬r%s"_cp, dot);
    Write_List_Text(list, "M╬\\f,k╬r/γ╬\\M0╬r = %.1lf kNm"_cp, M_f_Rd * NMM_TO_KNM);
    if (depth == 1) {
      Write_List_Text(list, ",  M╬\\f,k╬r = %.1lf kNm"_cp, M_f_k * NMM_TO_KNM);
      if (axial) Write_List_Text(list, ",  f╬\\N,f╬r = %.2lf"_cp, f_N_f);
    } else {
      Write_List_Text(list, "\n");
      Write_List_Text(list,
                      "%s  mit M╬\\f,k╬r = min(A╬\\f1╬r,A╬\\f2╬r)%s(h╬\\w╬r+(t╬\\f1╬r+t╬\\f2╬r)/2)%sf╬\\y╬r = %.1lf kNm"_cp,
                      prefix, dot, dot, M_f_k * NMM_TO_KNM);
      Write_List_Text(list, ",  t╬\\f1╬r = %.1lf mm,  t╬\\f2╬r = %.1lf mm"_cp, t_f1, t_f2);
      if (axial) {
        Write_List_Text(list, "\n");
        Write_List_Text(list,
                        "%s  N╬\\Ed╬r %s 0:  f╬\\N,f╬r = 1 - |N╬\\Ed╬r|/((A╬\\f1╬r+A╬\\f2╬r)%sf╬\\y╬r/γ╬\\M0╬r) = %.3lf"_cp,
                        prefix, N_Ed > 0.0 ? ">" : "<", dot, f_N_f);
      }
    }
    Write_List_Text(list, "\n");
  }
  return M_f_Rd;
}
