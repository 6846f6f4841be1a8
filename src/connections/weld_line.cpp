#include "connections/weld_line.h"

#include "connections/weld_joint.h"
#include "connections/weld_verification.h"
#include "output/utilisation.h"

int Init_Weld_Line_Connection(Weld_Line_Connection* record) {
  if (!record) return 0;
  *record = Weld_Line_Connection{};
  Init_Plate(&record->plate);
  return 0;
}

namespace {

// The joint of one weld of the record: throat a, length l_w (all of it
// effective), plate 1 the given material with thickness t, plate 2 the
// record's plate, the record's forces in load mode 2 and factors with the
// record's gamma_M2 (the caller keeps them alive).
void Set_Up_Weld_Line_Joint(const Weld_Line_Connection& record, double a, double t, double l_w,
                            const Material_Record* material, Partial_Safety_Factors& factors, Weld_Joint& joint) {
  Clear_Safety_Factors(&factors);
  factors.gamma_M2 = record.gamma_M2;
  Init_Weld_Joint(&joint);
  joint.factors = &factors;
  joint.weld.a = a;
  joint.weld.l_w = l_w;
  joint.weld.angle = record.angle;
  // l_w is the length the weld carries over, not a weld's own length: the
  // minimum length of a weld is the caller's (the sections of intermittent
  // welds).
  joint.length_rule = 0;
  Copy_Material(material, &joint.plate_1.material);
  joint.plate_1.t = t;
  Copy_Plate(&record.plate, &joint.plate_2);
  joint.load_mode = WELD_LOAD_ON_ONE_WELD;
  joint.N = record.N;
  joint.V_perp = record.V_perp;
}

}  // namespace

int Check_Weld_Line_Weld(Weld_Line_Connection* record, double a, double t, double l_w, const Material_Record* material,
                         std::FILE* list, int depth) {
  if (!record) return 0;
  Partial_Safety_Factors factors;
  Weld_Joint joint;
  Set_Up_Weld_Line_Joint(*record, a, t, l_w, material, factors, joint);
  const int failed = Verify_Weld_Joint(&joint, list, depth);
  if (!failed) Raise_Utilisation_Maximum(record->U_max, joint.U);
  return failed ? 1 : 0;
}

int Weld_Line_Throat_Stresses(const Weld_Line_Connection* record, double a, double t, double l_w,
                              const Material_Record* material, double* sigma_perp, double* tau_perp) {
  if (!sigma_perp || !tau_perp) return 1;
  *sigma_perp = *tau_perp = 0.0;
  if (!record) return 1;
  Partial_Safety_Factors factors;
  Weld_Joint joint;
  Set_Up_Weld_Line_Joint(*record, a, t, l_w, material, factors, joint);
  const int failed = Verify_Weld_Joint(&joint, nullptr, 0);
  *sigma_perp = joint.sigma_perp;
  *tau_perp = joint.tau_perp;
  return failed ? 1 : 0;
}
