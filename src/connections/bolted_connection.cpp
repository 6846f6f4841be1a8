#include "connections/bolted_connection.h"

#include "materials/fastener_admissibility.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"

namespace {

constexpr double ZERO_DISTANCE = 0.001;      // mm: a distance up to it counts as not given
constexpr double MIN_THICKNESS = 1.0;        // mm: thinnest plate of a connection
constexpr double COUNTERSINK_MARGIN = 1.0;   // mm a countersunk head must stay within its plate
constexpr double DEPTH_TOLERANCE = 0.001;    // mm by which Delta e may exceed plate 2
constexpr double ANCHOR_AREA_FACTOR = 3.0;   // concrete engaged: 3 Delta e beyond the pattern
constexpr double HINT_SPACE_CM = 0.3;        // space after the preload hint
constexpr unsigned PLATE_FIELDS = PLATE_MATERIAL | PLATE_THICKNESS;

constexpr const char* INPUT_ERROR = "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n"_cp;
constexpr const char* THICKNESS_ERROR = "%sFehler in den Blechdicken\n";

// Writes a line of one prefix and one marker argument; only with a list, so
// that a silent check never touches the verdict flag.
void Write_Marked(std::FILE* list, const char* format, const char* (*marker)()) {
  if (list) Write_List_Text(list, format, List_Line_Prefix, marker());
}

bool Is_Zero(double distance) { return distance <= ZERO_DISTANCE; }

bool Has_Thin_Plate(const Bolted_Connection& r) { return r.plate_1.t < MIN_THICKNESS || r.plate_2.t < MIN_THICKNESS; }

// An anchor bolt's plate 2 is the foundation it is set in, not a steel
// plate: no steel strengths are asked of it.
int Check_Plates(Bolted_Connection& r, std::FILE* list, const char* label_1, const char* label_2) {
  const bool foundation = r.fastener.type == FASTENER_ANCHOR_BOLT;
  int error = Check_Plate(&r.plate_1, list, 0, PLATE_FIELDS, label_1);
  error |= Check_Plate(&r.plate_2, list, 0, foundation ? PLATE_FIELDS & ~PLATE_MATERIAL : PLATE_FIELDS, label_2);
  if (Has_Thin_Plate(r)) {
    if (list) Write_List_Text(list, THICKNESS_ERROR, List_Line_Prefix);
    error = 1;
  }
  return error;
}

// The closing line of a failed check; returns 1.
int Refuse(std::FILE* list) {
  Write_Marked(list, INPUT_ERROR, Get_Red_Alarm_Marker);
  return 1;
}

int Check_Pin_Input(Bolted_Connection& r, std::FILE* list) {
  r.shear_planes = 2;
  int error = Check_Pin_Material(&r.fastener, list, 0);
  error |= Check_Plates(r, list, "Augenblech 1: ", "Augenblech 2: ");
  return error ? Refuse(list) : 0;
}

// Step 1: the shear planes and the thread flag of the kind; an anchor's
// plate 2 becomes the concrete area it engages.  Returns 1 for a single
// rivet in a single-lap joint.
int Normalise_By_Kind(Bolted_Connection& r, std::FILE* list) {
  Fastener_Record& f = r.fastener;
  switch (f.type) {
    case FASTENER_BOLT:
      if (f.tapped_hole) {
        r.shear_planes = 1;
        r.option_flags |= CONNECTION_THREAD_IN_SHEAR_PLANE;
      }
      return 0;
    case FASTENER_INJECTION_BOLT:
      r.option_flags &= ~CONNECTION_THREAD_IN_SHEAR_PLANE;
      if (f.tapped_hole) r.option_flags |= CONNECTION_THREAD_IN_SHEAR_PLANE;
      return 0;
    case FASTENER_RIVET: {
      // EN 1993-1-8 3.6.1 excludes a single rivet in a single-lap joint.
      int error = 0;
      if (r.shear_planes == 1 && Is_Zero(r.p1) && Is_Zero(r.p2)) {
        Write_Marked(list, "%sEinschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden %s\n"_cp,
                     Get_Red_Alarm_Marker);
        error = 1;
      }
      if (f.tapped_hole) r.option_flags |= CONNECTION_THREAD_IN_SHEAR_PLANE;
      return error;
    }
    default:  // anchor bolt
      r.shear_planes = 1;
      r.e1_2 = 0.0;
      r.plate_2.b = ANCHOR_AREA_FACTOR * f.engagement + r.p1;
      r.plate_2.l = ANCHOR_AREA_FACTOR * f.engagement + r.p2;
      if (f.tapped_hole) r.option_flags |= CONNECTION_THREAD_IN_SHEAR_PLANE;
      return 0;
  }
}

// Step 2 (bolts and anchor bolts): the preload hint, the countersunk
// depths and the depth of a tapped hole or anchoring.  Sets *hint when the
// preload hint was written.
int Check_Bolt_Options(Bolted_Connection& r, std::FILE* list, bool* hint) {
  const Fastener_Record& f = r.fastener;
  int error = 0;
  if (f.preloaded && r.shear_category == SHEAR_CATEGORY_A) {
    Write_Marked(list, "%sgleitfeste Verbindung: i.A. Schernachweis nach Kategorie B oder C erforderlich %s\n",
                 Get_Purple_Alarm_Marker);
    *hint = true;
  }
  if (f.countersunk) {
    const double t_1 = r.plate_1.t;
    const double t_2 = r.plate_2.t;
    if (f.t_ks > ZERO_DISTANCE && t_1 > ZERO_DISTANCE && t_1 < f.t_ks + COUNTERSINK_MARGIN) {
      Write_Marked(list, "%sSenkschraube: t╬\\k,s╬r > t╬\\1╬r - 1 mm %s\n"_cp, Get_Red_Alarm_Marker);
      error = 1;
    }
    if (f.t_ms > ZERO_DISTANCE && t_2 > ZERO_DISTANCE && t_2 < f.t_ms + COUNTERSINK_MARGIN) {
      Write_Marked(list, "%sSenkschraube: t╬\\m,s╬r > t╬\\2╬r - 1 mm %s\n"_cp, Get_Red_Alarm_Marker);
      error = 1;
    }
  }
  if (f.tapped_hole) {
    if (r.plate_2.t > ZERO_DISTANCE && f.engagement > r.plate_2.t + DEPTH_TOLERANCE) {
      Write_Marked(list,
                   f.type == FASTENER_ANCHOR_BOLT ? "%sAnkerschraube: Verankerungstiefe Δe > t╬\\f╬r %s\n"_cp
                                                  : "%sSchraube im Bohrloch mit Gewinde: Δe > t╬\\2╬r %s\n"_cp,
                   Get_Red_Alarm_Marker);
      error = 1;
    }
    r.shear_planes = 1;
  }
  return error;
}

// Step 3 (bolts and injection bolts): category A needs a class of the
// table, for own strengths the nearest one.
int Check_Category_A_Class(const Bolted_Connection& r, std::FILE* list) {
  const Fastener_Record& f = r.fastener;
  if (Is_Strength_Class(f.strength_class)) return 0;
  if (f.own_strengths && Is_Strength_Class(f.reference_class)) return 0;
  Write_Marked(list, "%sKategorie A: Fehler Festigkeitsklasse %s\n", Get_Red_Alarm_Marker);
  return 1;
}

int Check_Fastener_Group_Input(Bolted_Connection& r, std::FILE* list) {
  const int kind = r.fastener.type;
  bool hint = false;
  int error = Normalise_By_Kind(r, list);
  if (kind == FASTENER_BOLT || kind == FASTENER_ANCHOR_BOLT) error |= Check_Bolt_Options(r, list, &hint);
  if (kind == FASTENER_BOLT || kind == FASTENER_INJECTION_BOLT) error |= Check_Category_A_Class(r, list);
  error |= Check_Fastener_Admissibility(&r.fastener, list, 0);
  error |= Check_Plates(r, list, "Blech 1: ", "Blech 2: ");
  // Distances are not tested otherwise (no_distance_check), but a pattern
  // without any distance cannot be a connection.
  if (kind != FASTENER_ANCHOR_BOLT && Is_Zero(r.e1_1) && Is_Zero(r.e1_2) && Is_Zero(r.p1) && Is_Zero(r.e2) &&
      Is_Zero(r.p2)) {
    Write_Marked(list, "%sFehler bei den Schraubenabständen %s\n"_cp, Get_Red_Alarm_Marker);
    error = 1;
  }
  if (error) return Refuse(list);
  if (hint && list) Add_Paragraph_Space(HINT_SPACE_CM);
  return 0;
}

}  // namespace

const double* Get_Connection_Factor(const Bolted_Connection& record, double Partial_Safety_Factors::*factor) {
  return record.factors ? &(record.factors->*factor) : nullptr;
}

void Init_Bolted_Connection(Bolted_Connection* record) {
  if (!record) return;
  *record = Bolted_Connection{};
  Init_Fastener(&record->fastener);
  Init_Plate(&record->plate_1);
  Init_Plate(&record->plate_2);
}

void Clear_Connection_Results(Bolted_Connection* record) {
  if (!record) return;
  const Bolted_Connection cleared{};
  record->error_bits = cleared.error_bits;
  record->F_v_Rd = cleared.F_v_Rd;
  record->F_b_Rd = cleared.F_b_Rd;
  record->F_b_Rd_2 = cleared.F_b_Rd_2;
  record->F_b_Rd_resin = cleared.F_b_Rd_resin;
  record->F_t_Rd = cleared.F_t_Rd;
  record->M_Rd = cleared.M_Rd;
  record->pin_interaction = cleared.pin_interaction;
  record->sigma_h_Ed = cleared.sigma_h_Ed;
  record->f_h_Rd = cleared.f_h_Rd;
  record->U_max = cleared.U_max;
}

int Check_Bolted_Connection_Input(Bolted_Connection* record, std::FILE* list) {
  if (!record) return 0;
  switch (record->fastener.type) {
    case FASTENER_PIN:
      return Check_Pin_Input(*record, list);
    case FASTENER_BOLT:
    case FASTENER_RIVET:
    case FASTENER_INJECTION_BOLT:
    case FASTENER_ANCHOR_BOLT:
      return Check_Fastener_Group_Input(*record, list);
    default:
      // A kind no verification knows (a damaged or newer position file):
      // nothing could be computed, so it must not pass as verified.
      if (list)
        Write_List_Text(list, "%sUnbekannte Art des Verbindungsmittels (%d) %s\n", List_Line_Prefix,
                        record->fastener.type, Get_Red_Alarm_Marker());
      return Refuse(list);
  }
}
