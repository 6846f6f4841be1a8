/*
 * Completes the record of a flat plate and then computes its compression and shear resistance on
 * request. The input check has to run first: it settles the length and the steel strengths for the
 * thickness, and the verification uses f_y and f_u as it finds them. No acting force is compared
 * here; a requested resistance that is not above zero is itself the failure.
 */
#include "connections/connection_plate.h"

#include "connections/connection_verdict.h"
#include "materials/plate_record.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"

namespace {

constexpr double KN = 0.001;              // N to kN
constexpr double DEFAULT_LENGTH = 2.0;    // l = 2 b when not given
constexpr int LAST_CLASS = 4;

// Writes the verdict of one resistance when it is none; returns 1 then.
int Refuse_Resistance(double R, std::FILE* list) {
  if (R < -ZERO_RESISTANCE) {
    if (list) Write_List_Text(list, "%s╬HWiderstand < 0 %s\n"_cp, List_Line_Prefix, Get_Red_Alarm_Marker());
    return 1;
  }
  if (!(R >= ZERO_RESISTANCE)) {  // also NaN
    if (list) Write_List_Text(list, "%s╬HWiderstand = 0 %s\n"_cp, List_Line_Prefix, Get_Purple_Alarm_Marker());
    return 1;
  }
  return 0;
}

}  // namespace

void Init_Connection_Plate(Connection_Plate* plate) {
  if (!plate) return;
  *plate = Connection_Plate{};
  Init_Material(&plate->material);
}

int Check_Connection_Plate_Input(Connection_Plate* plate, std::FILE* list, int message_flag) {
  if (!plate) return 1;
  if (plate->t < SMALLEST_PLATE_SIZE || plate->b < SMALLEST_PLATE_SIZE) return 1;
  if (plate->l < SMALLEST_PLATE_SIZE) plate->l = DEFAULT_LENGTH * plate->b;
  // Collected and not returned at once, so that a bad class and a material problem are both
  // reported in one run.
  int error = 0;
  if (plate->compression && (plate->section_class < 1 || plate->section_class > LAST_CLASS)) {
    if (list) Write_List_Text(list, "%sQuerschnittsklasse %d nicht zulässig !\n"_cp, List_Line_Prefix, plate->section_class);
    error = 1;
  }
  if (Update_Material_Strengths(&plate->material, plate->t, list, message_flag, "")) error = 1;
  if (plate->reduction_mode == 0) plate->k = 1.0;
  return error;
}

int Verify_Connection_Plate(Connection_Plate* plate, std::FILE* list, int depth) {
  if (!plate) return 1;
  Connection_Plate& p = *plate;
  // Cleared before the early returns, so no resistance of an earlier run remains.
  p.N_t_Rd = p.N_c_Rd = p.V_Rd = 0.0;
  if (!p.compression && !p.shear) return 0;
  if (!Usable_Divisor(list, &p.gamma_M0, "γ╬\\M0╬r"_cp)) return 1;
  const double f_y = p.material.f_y;
  int result = 0;
  if (p.compression) {
    // A class 4 plate whose b_eff was left at 0 gets resistance 0 and is refused below.
    const double width = p.section_class == LAST_CLASS ? p.b_eff : p.b;
    // For b = 100, t = 10, f_y = 235 and gamma_M0 = 1.0 this is 235000 N, printed as 235.00 kN.
    p.N_c_Rd = width * p.t * f_y / p.gamma_M0;
    if (list) Write_List_Text(list, "%sDrucktragfähigkeit N╬\\c,Rd╬r = %.2lf kN\n"_cp, List_Line_Prefix, p.N_c_Rd * KN);
    // Accumulates with |=, so shear is still determined after compression was refused.
    result |= Refuse_Resistance(p.N_c_Rd, list);
  }
  if (p.shear) {
    p.V_Rd = Calc_Plate_Shear_Resistance(f_y, p.material.f_u, p.t, p.b, p.net_width, p.gamma_M0, p.gamma_M2, list,
                                         depth, "b");
    result |= Refuse_Resistance(p.V_Rd, list);
  }
  return result;
}
