#include "crane_runway/rail_fastening.h"

#include <algorithm>
#include <cmath>

#include "connections/bolted_connection.h"
#include "connections/bolted_connection_verification.h"
#include "connections/weld_line.h"
#include "crane_runway/load_intro_list.h"
#include "crane_runway/load_intro_units.h"
#include "materials/plate_record.h"
#include "materials/safety_factors.h"
#include "output/list_text_writer.h"
#include "platform/cp850_text.h"

using namespace load_intro;

namespace {

// A wheel load up to this (N) is no load for the fastening.
constexpr double NO_WHEEL_LOAD = 0.1;
// A weld throat up to this (mm) is not given.
constexpr double NO_THROAT = 0.1;

constexpr const char* P = List_Line_Prefix;
constexpr const char* DOT = Multiplication_Dot;

struct Fastening_Run {
  Position_Record& p;
  const Cross_Section& section;
  std::FILE* list;
  int depth;
  bool printing;

  // A failed verification enters as -1 and stays governing: a larger
  // utilisation of a later fastener must not hide it, nor this one an
  // earlier failure.
  void Raise_Maximum(int failed, double U) { Raise_Failure_Keeping_Maximum(p.load_intro.max_U, failed ? -1.0 : U); }

  void Heading(const char* text) {
    Write_Load_Intro_Heading(list, text);
    if (printing) Add_Paragraph_Space(LOAD_INTRO_SPACE_CM);
  }

  int Bolts() {
    const Load_Introduction_Block& b = p.load_intro;
    double H = 0.0;
    if (b.serviceability && p.F_GZG > NO_WHEEL_LOAD && Counts(p.H_GZG))
      H = b.ultimate ? p.H_GZT : p.H_GZG;
    else if (b.ultimate && p.F_GZT > NO_WHEEL_LOAD && Counts(p.H_GZT))
      H = p.H_GZT;
    else
      return 0;
    if (list) Heading("Nachweis gegen Abscheren und Lochleibung der HV-Schrauben");

    Partial_Safety_Factors factors;
    Copy_Safety_Factors(&p.safety_factors, &factors);
    Bolted_Connection c;
    Init_Rail_Bolt_Connection(&p, &section, H, &factors, &c);
    const int result = Verify_Bolted_Connection(&c, list, depth);
    Raise_Maximum(result, c.U_max);
    return result ? 1 : 0;
  }

  int Welds() {
    const Crane_Rail_Record& rail = p.crane_rail;
    const Load_Introduction_Block& b = p.load_intro;
    if (!(rail.a_w > NO_THROAT)) return 0;
    if (!((b.serviceability && p.F_GZG > NO_WHEEL_LOAD) || (b.ultimate && p.F_GZT > NO_WHEEL_LOAD))) return 0;
    const double x = p.s_s > COUNTS && rail.l_w > COUNTS ? p.s_s / std::min(p.s_s, rail.l_w) : 0.0;
    const double F = b.ultimate ? p.F_GZT : p.F_GZG;
    const double H = b.ultimate ? p.H_GZT : p.H_GZG;
    const int weld_depth = std::max(depth, 1) - 1;

    if (list) {
      const char* arrangement = "";
      if (depth >= 2) {
        if (rail.means == RAIL_CONTINUOUS_WELDS) arrangement = " (durchlaufende Nähte)"_cp;
        if (rail.means == RAIL_INTERMITTENT_WELDS) arrangement = " (unterbrochene Nähte, gegenüberliegend)"_cp;
        if (rail.means == RAIL_STAGGERED_WELDS) arrangement = " (unterbrochene Nähte, versetzte Anordnung)"_cp;
      }
      char heading[160];
      std::snprintf(heading, sizeof heading, "%s%s", "Schienenschweißnähte an der Flanschaußenkante╬r"_cp,
                    arrangement);
      Heading(heading);
    }

    Weld_Line_Connection record;
    Init_Weld_Line_Connection(&record);
    record.gamma_M2 = p.safety_factors.gamma_M2;
    Copy_Material(&section.material, &record.plate.material);
    record.plate.t = section.t_fo;
    Check_Plate(&record.plate, nullptr, 0, PLATE_MATERIAL | PLATE_THICKNESS, "");
    // The pair shares the wheel load; the weld check gives each weld half.
    record.N = -F;
    if (printing) Write_List_Text(list, "%sN╬\\Ed╬r = -F╬\\z,Ed╬r = %.1lf kN"_cp, P, record.N * N_TO_KN);
    if (rail.means > RAIL_STAGGERED_WELDS) return 0;

    double V = -H / 2.0;
    if (rail.means == RAIL_INTERMITTENT_WELDS) V = -x * H / 2.0;
    if (rail.means == RAIL_STAGGERED_WELDS) V = -x * H;
    int result = 0;
    record.V_perp = V;
    if (printing) {
      if (Counts(V)) {
        if (rail.means == RAIL_CONTINUOUS_WELDS) Write_List_Text(list, ",  V╬\\Ed╬r = -H╬\\Ed╬r/2 = %.1lf kN"_cp, V * N_TO_KN);
        if (rail.means == RAIL_INTERMITTENT_WELDS)
          Write_List_Text(list, ",  V╬\\Ed╬r = -%.2lf%sH╬\\Ed╬r/2 = %.1lf kN"_cp, x, DOT, V * N_TO_KN);
        if (rail.means == RAIL_STAGGERED_WELDS)
          Write_List_Text(list, ",  V╬\\Ed╬r = -%.2lf%sH╬\\Ed╬r = %.1lf kN"_cp, x, DOT, V * N_TO_KN);
      }
      Write_List_Text(list, "\n");
    }
    result |= Weld(record, weld_depth);

    if (!Counts(H)) return result;
    record.V_perp = -V;
    if (printing && Counts(V)) {
      const double N_kN = record.N * N_TO_KN, V_kN = -V * N_TO_KN;
      if (rail.means == RAIL_CONTINUOUS_WELDS)
        Write_List_Text(list, "%sN╬\\Ed╬r = %.1lf kN (s.o.),  V╬\\Ed╬r = H╬\\Ed╬r/2 = %.1lf kN\n"_cp, P, N_kN, V_kN);
      if (rail.means == RAIL_INTERMITTENT_WELDS)
        Write_List_Text(list, "%sN╬\\Ed╬r = %.1lf kN (s.o.),  V╬\\Ed╬r = %.2lf%sH╬\\Ed╬r/2 = %.1lf kN\n"_cp, P, N_kN, x,
                        DOT, V_kN);
      if (rail.means == RAIL_STAGGERED_WELDS)
        Write_List_Text(list, "%sN╬\\Ed╬r = %.1lf kN (s.o.),  V╬\\Ed╬r = %.2lf%sH╬\\Ed╬r = %.1lf kN\n"_cp, P, N_kN, x,
                        DOT, V_kN);
    }
    result |= Weld(record, weld_depth);
    return result;
  }

  // One weld of the pair: throat a_w, length s_s, the girder's steel.
  int Weld(Weld_Line_Connection& record, int weld_depth) {
    const int result =
        Check_Weld_Line_Weld(&record, p.crane_rail.a_w, section.t_fo, p.s_s, &section.material, list, weld_depth);
    Raise_Maximum(result, record.U_max);
    return result;
  }
};

}  // namespace

void Init_Rail_Bolt_Connection(const Position_Record* position, const Cross_Section* section, double H,
                               const Partial_Safety_Factors* factors, Bolted_Connection* connection) {
  if (!connection) return;
  Bolted_Connection& c = *connection;
  Init_Bolted_Connection(&c);
  if (!position || !section) return;
  const Crane_Rail_Record& rail = position->crane_rail;
  c.factors = factors;
  Copy_Fastener(&rail.fastener, &c.fastener);
  for (Plate_Record* plate : {&c.plate_1, &c.plate_2}) {
    Copy_Material(&section->material, &plate->material);
    plate->t = section->t_fo;
  }
  c.shear_planes = 1;
  c.tension_category = 0;
  c.option_flags = CONNECTION_PLATE_2_NOT_VERIFIED;
  c.e1_1 = rail.e_s;
  c.e1_2 = rail.e_s + (section->b_fo - rail.b_r) / 2.0;
  c.e2 = c.p1 = c.p2 = 0.0;
  c.no_distance_check = 1;
  // The lateral force pushes either way; the bolts take its magnitude.
  c.F_v_Ed = std::fabs(H) / 2.0;
  c.protocol_details = 1;
  c.forces_given = 1;
  c.closing_verdict = 0;
}

int Verify_Rail_Fastening(Position_Record* position, const Cross_Section* section, std::FILE* list, int depth) {
  if (!position || !section) return 1;
  Position_Record& p = *position;
  if (!p.crane_girder || p.crane_rail.connection != RAIL_SHEAR_RESISTANT) return 0;
  Fastening_Run run{p, *section, list, depth, list && depth >= 1};
  if (p.crane_rail.means == RAIL_BOLTED) return run.Bolts();
  if (p.crane_rail.means < 0) return 0;
  return run.Welds();
}
