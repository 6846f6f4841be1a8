#include "crane_runway/rail_fastening.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "connections/bolted_connection.h"
#include "connections/bolted_connection_verification.h"
#include "connections/weld_joint.h"
#include "connections/weld_line.h"
#include "connections/weld_verification.h"
#include "crane_runway/load_intro_list.h"
#include "crane_runway/load_intro_units.h"
#include "crane_runway/wheel_pair.h"
#include "cross_sections/weld_throat_text.h"
#include "materials/fastener_catalogue.h"
#include "materials/fastener_record.h"
#include "materials/plate_record.h"
#include "materials/safety_factors.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "output/verdict_reasons.h"
#include "platform/cp850_text.h"

using namespace load_intro;

namespace {

// A weld throat up to this (mm) is not given.

constexpr const char* BOLTS_HEADING = "Nachweis gegen Abscheren und Lochleibung der HV-Schrauben";

constexpr const char* P = List_Line_Prefix;
constexpr const char* DOT = Multiplication_Dot;

// How the welds of an arrangement share the wheel: the two welds of a
// section opposite each other (continuous or intermittent) carry F and H
// as a pair, with the couple of the eccentric moment; a section of
// staggered welds holds one weld, which takes the whole wheel.
struct Weld_Arrangement {
  int means;
  const char* heading;  // the heading's suffix at depth 2
  bool pair;            // two welds opposite each other at a section
};

constexpr Weld_Arrangement WELD_ARRANGEMENTS[] = {
    {RAIL_CONTINUOUS_WELDS, " (durchlaufende Nähte)"_cp, true},
    {RAIL_INTERMITTENT_WELDS, " (unterbrochene Nähte, gegenüberliegend)"_cp, true},
    {RAIL_STAGGERED_WELDS, " (unterbrochene Nähte, versetzte Anordnung)"_cp, false},
};

// The arrangement of a means of fastening, none for another value.
const Weld_Arrangement* Find_Weld_Arrangement(int means) {
  for (const Weld_Arrangement& a : WELD_ARRANGEMENTS)
    if (a.means == means) return &a;
  return nullptr;
}

bool Intermittent(const Crane_Rail_Record& rail) {
  return rail.means == RAIL_INTERMITTENT_WELDS || rail.means == RAIL_STAGGERED_WELDS;
}

struct Fastening_Run {
  Position_Record& p;
  const Cross_Section& section;
  std::FILE* list;
  int depth;
  bool printing;
  Wheel_Pair_Panel pair;  // a second wheel near this one (a_R 0: one wheel)

  // The wheel load or lateral force at the fastening: of two wheels whose
  // pressures add, both wheels' shares where the rail presses most
  // (wheel_pair.h), pair.pressure_factor times one wheel's.
  double Both_Wheels(double load) const { return pair.pressure_factor * load; }

  // The line of two wheels whose shares the fastening takes, after its
  // heading.
  void Write_Wheel_Pair_Line() const {
    if (!list || !(pair.pressure_factor > 1.0)) return;
    Write_List_Text(list,
                    "%sZwei Räder im Abstand a╬\\R╬r = %.1lf mm: F╬\\z,Ed╬r und H╬\\Ed╬r beider Räder überlagert "
                    "wie ihre Pressungen (Schiene elastisch gebettet, β = 2/l╬\\eff╬r, l╬\\eff╬r = %.1lf mm), "
                    "%.*f%s(F╬\\z,Ed,GZT╬r; H╬\\Ed,GZT╬r) = (%.2lf kN; %.2lf kN)\n"_cp,
                    P, pair.a_R, pair.l_eff, Wheel_Pair_Factor_Decimals({pair.pressure_factor}), pair.pressure_factor,
                    DOT, Both_Wheels(p.F_GZT) * N_TO_KN,
                    Both_Wheels(std::fabs(p.H_GZT)) * N_TO_KN);
  }

  // A failed verification enters as -1 and stays governing: a larger
  // utilisation of a later fastener must not hide it, nor this one an
  // earlier failure.
  void Enter_Maximum(Load_Intro_Check check, int failed, double U, const char* failure = nullptr) {
    Enter_Load_Intro_Utilisation(&p.load_intro, check, failed ? UTILISATION_FAILED : U, 0, failure);
  }

  void Heading(const char* text) {
    Write_Load_Intro_Heading(list, text);
    if (printing) Add_Paragraph_Space(LOAD_INTRO_SPACE_CM);
  }

  // The chapter of a fastening that is not verified; returns result.
  int Not_Carried_Out(const char* heading, const char* reason, int result) {
    Write_Check_Not_Carried_Out(list, heading, reason, result != 0);
    return result;
  }

  // The bolts under the lateral force H_Ed,GZT; without one they carry
  // nothing and are not verified, which fails the run.  Bolts in a hole
  // through which they carry no H by shear and bearing are not verified
  // and fail (Rail_Bolt_Hole_Text).  The rail foot's contact under the
  // wheel's moment decides whether the bolts carry a tension too
  // (Rail_Bolt_Tension): shear and tension are then verified together.
  int Bolts() {
    if (!Counts(p.H_GZT)) return Not_Carried_Out(BOLTS_HEADING, "keine Horizontalkraft H╬\\Ed,GZT╬r"_cp, 1);
    const double H = Both_Wheels(p.H_GZT);
    Heading(BOLTS_HEADING);
    Write_Wheel_Pair_Line();
    const Crane_Rail_Record& rail = p.crane_rail;
    if (!Rail_Bolt_Hole_Carries_H(rail.fastener.hole_type)) {
      const std::string text = Rail_Bolt_Hole_Text(rail.fastener.hole_type);
      Note_Verdict_Reason(text);
      if (list) Write_List_Text(list, "%s%s %s\n", P, text.c_str(), Get_Red_Alarm_Marker());
      Enter_Maximum(Load_Intro_Check::rail_bolts, 1, 0.0, RAIL_BOLT_HOLE_FAILURE);
      return 1;
    }

    const double F = Both_Wheels(p.F_GZT);
    const Rail_Foot_Contact contact = Rail_Foot_Contact_Of(rail, F, p.e_y, H);
    const double F_t = contact.held ? 0.0 : Rail_Bolt_Tension(rail, F, contact);
    if (list) {
      Write_List_Text(list,
                      "%sSchienenfuß: M = F╬\\z,Ed╬r%s|e╬\\y╬r| + H╬\\Ed╬r%sh = %.2lf kNm (e╬\\y╬r = %.1lf mm, "
                      "h = %.1lf mm: neue Schiene)\n"_cp,
                      P, DOT, DOT, contact.M * NMM_TO_KNM, p.e_y, rail.h);
      Write_List_Text(list, "%sBedingung: %s", P, Rail_Foot_Contact_Text(contact).c_str());
      if (contact.held)
        Write_List_Text(list, "  →  der Schienenfuß liegt auf, die Schrauben erhalten keinen Zug\n"_cp);
      else
        Write_List_Text(list, "  →  der Schienenfuß hebt ab, die Schrauben erhalten Zug\n"_cp);
    }
    if (!contact.held) {
      if (!(F_t > 0.0)) {
        // No lever between the pressed edge and the bolt on the lifting
        // side (e_s of half the foot or more): no tension can be formed.
        const std::string text = "Zugkraft der Schrauben nicht ermittelbar (b╬\\r╬r - e╬\\s╬r ≤ 0)"_cp;
        Note_Verdict_Reason(text);
        if (list) Write_List_Text(list, "%s%s %s\n", P, text.c_str(), Get_Red_Alarm_Marker());
        Enter_Maximum(Load_Intro_Check::rail_bolts, 1, 0.0, RAIL_BOLT_TENSION_FAILURE);
        return 1;
      }
      if (list) {
        Write_List_Text(list,
                        "%sModell: Drehpunkt an der gedrückten Kante des Schienenfußes, die Schraube der "
                        "abhebenden Seite hält ihn:  F╬\\t,Ed╬r = (M - F╬\\z,Ed╬r%sb╬\\r╬r/2)/(b╬\\r╬r - "
                        "e╬\\s╬r) = %.2lf kN  (b╬\\r╬r = %.1lf mm, e╬\\s╬r = %.1lf mm)\n"_cp,
                        P, DOT, F_t * N_TO_KN, rail.b_r, rail.e_s);
        Write_Purple_Note_Line(list, "Durchstanzen (B╬\\p,Rd╬r) ist gesondert nachzuweisen"_cp);
      }
    }

    Partial_Safety_Factors factors;
    Copy_Safety_Factors(&p.safety_factors, &factors);
    Bolted_Connection c;
    Init_Rail_Bolt_Connection(&p, &section, H, &factors, &c);
    c.F_t_Ed = F_t;
    const int result = Verify_Bolted_Connection(&c, list, depth);
    Enter_Maximum(Load_Intro_Check::rail_bolts, result, c.U_max);
    return result ? 1 : 0;
  }

  // The rail welds under F_z,Ed,GZT and H_Ed,GZT, on the length l each
  // weld carries over (Rail_Weld_Length).  A pair (continuous or opposite
  // welds) shares the wheel load and the moment of its eccentricity and of
  // the lateral force over its lever arm; with both an eccentricity and a
  // lateral force it is verified for H towards the side of the
  // eccentricity and away from it.  A staggered section's one weld takes
  // the whole wheel, with H towards it and away from it; the eccentric
  // moment bears through the rail foot on the flange, which it can only
  // while the foot stays in contact (Rail_Foot_Contact_Of): otherwise no
  // weld holds the foot and the check fails.  Sections shorter than
  // EN 1993-1-8 4.5.1(2) allows carry nothing: the check fails.
  int Welds(const Weld_Arrangement& arrangement, const char* heading) {
    const Crane_Rail_Record& rail = p.crane_rail;
    if (!(rail.a_w > NO_WELD_THROAT)) return Not_Carried_Out(heading, "keine Nahtdicke a╬\\w╬r"_cp, 1);
    const double F = Both_Wheels(p.F_GZT);
    const double H = Both_Wheels(p.H_GZT);
    const int weld_depth = std::max(depth, 1) - 1;
    Heading(heading);
    Write_Wheel_Pair_Line();
    if (!Rail_Weld_Sections_Effective(rail)) {
      Note_Verdict_Reason(Rail_Weld_Section_Text(rail));
      if (list) Write_List_Text(list, "%s%s %s\n", P, Rail_Weld_Section_Text(rail).c_str(), Get_Red_Alarm_Marker());
      Enter_Maximum(Load_Intro_Check::rail_welds, 1, 0.0, RAIL_WELD_SECTION_FAILURE);
      return 1;
    }

    Weld_Line_Connection record;
    Init_Weld_Line_Connection(&record);
    record.gamma_M2 = p.safety_factors.gamma_M2;
    Copy_Material(&section.material, &record.plate.material);
    record.plate.t = section.t_fo;
    Check_Plate(&record.plate, nullptr, 0, PLATE_MATERIAL | PLATE_THICKNESS, "");

    const double l = Rail_Weld_Length(rail, p.s_s);
    const double V = std::fabs(H) / (arrangement.pair ? 2.0 : 1.0);
    const double d = Rail_Weld_Lever_Arm(rail);
    const double M_F = F * std::fabs(p.e_y);
    const double M_H = std::fabs(H) * rail.h_r;
    const std::string length = Formatted_List_Text("%s = %.2lf mm", Rail_Weld_Length_Formula(rail), l);
    // Both parts the welds join are of the top flange (Check_Weld_Line_Weld).
    if (printing) Write_Weld_Strength_Part(list, {record.plate, "Obergurt"}, {record.plate, "Obergurt"});
    if (!arrangement.pair) {
      if (printing) {
        Write_List_Text(list,
                        "%sModell: in einem Nahtabschnitt trägt eine Naht die ganze Radlast: N╬\\Ed╬r = "
                        "-F╬\\z,Ed╬r, V╬\\Ed╬r = -H╬\\Ed╬r (H zur Naht), +H╬\\Ed╬r (H von der Naht weg)\n"_cp,
                        P);
        Write_Throat_Stress_Model();
        Write_List_Text(list, "%sF╬\\z,Ed╬r = %.2lf kN,  H╬\\Ed╬r = %.2lf kN,  a╬\\w╬r = %s mm,  %s\n"_cp, P,
                        F * N_TO_KN, std::fabs(H) * N_TO_KN, Format_Weld_Throat(rail.a_w).c_str(), length.c_str());
        Write_Rail_Weld_Section_Assumption(list, rail);
      }
      const Rail_Foot_Contact contact = Rail_Foot_Contact_Of(rail, F, p.e_y, H);
      if (list) {
        Write_List_Text(list,
                        "%sAnnahme: das Moment M = F╬\\z,Ed╬r%s|e╬\\y╬r| + H╬\\Ed╬r%sh = %.2lf kNm (e╬\\y╬r = %.1lf mm, "
                        "h = %.1lf mm: neue Schiene) trägt der auf dem Flansch aufliegende Schienenfuß, nicht die "
                        "Naht\n"_cp,
                        P, DOT, DOT, contact.M * NMM_TO_KNM, p.e_y, rail.h);
        Write_List_Text(list, "%sBedingung: %s", P, Rail_Foot_Contact_Text(contact).c_str());
        if (contact.held)
          Write_List_Text(list, "  %s\n", Get_Ok_Marker());
        else
          Write_List_Text(list, "  →  nicht erfüllt: der Schienenfuß hebt ab, keine Naht hält ihn %s\n"_cp,
                          Get_Red_Alarm_Marker());
      }
      if (!contact.held) {
        Note_Verdict_Reason("Bedingung: "_cp + Rail_Foot_Contact_Text(contact) + ": der Schienenfuß hebt ab"_cp);
        Enter_Maximum(Load_Intro_Check::rail_welds, 1, 0.0, RAIL_FOOT_CONTACT_FAILURE);
        return 1;
      }
      const Weld_Names staggered{"H zur Naht", "H von der Naht weg"};
      return Pair(record, -F, 0.0, V, d, l, nullptr, weld_depth, staggered);
    }
    if (printing) {
      Write_List_Text(list,
                      "%sModell: die beiden Nähte am Schienenfuß tragen F╬\\z,Ed╬r und H╬\\Ed╬r, das Moment M = "
                      "F╬\\z,Ed╬r%s|e╬\\y╬r| ± H╬\\Ed╬r%sh╬\\r╬r über d = b╬\\r╬r (Nahtflächen in der Wurzel): "
                      "N╬\\Ed╬r = -F╬\\z,Ed╬r/2 - M/d (Naht 1), -F╬\\z,Ed╬r/2 + M/d (Naht 2)\n"_cp,
                      P, DOT, DOT);
      Write_Throat_Stress_Model();
      Write_List_Text(list,
                      "%sF╬\\z,Ed╬r = %.2lf kN,  H╬\\Ed╬r = %.2lf kN,  e╬\\y╬r = %.1lf mm,  h╬\\r╬r = %.1lf mm,  "
                      "d = %.2lf mm,  V╬\\Ed╬r = ±H╬\\Ed╬r/2 = %.2lf kN,  a╬\\w╬r = %s mm,  %s\n"_cp,
                      P, F * N_TO_KN, std::fabs(H) * N_TO_KN, std::fabs(p.e_y), rail.h_r, d, V * N_TO_KN,
                      Format_Weld_Throat(rail.a_w).c_str(), length.c_str());
      Write_Rail_Weld_Section_Assumption(list, rail);
    }
    const bool lateral = Counts(V);
    const bool both_directions = lateral && Counts(M_F);
    const Weld_Names pair{"Naht 1", "Naht 2"};
    int result = 0;
    result |= Pair(record, -F / 2.0, M_F + M_H, V, d, l,
                   both_directions ? "H╬\\Ed╬r zur Seite der Exzentrizität"_cp : nullptr, weld_depth, pair);
    if (both_directions)
      result |= Pair(record, -F / 2.0, M_F - M_H, -V, d, l, "H╬\\Ed╬r zur Gegenseite"_cp, weld_depth, pair);
    return result;
  }

  // How the forces of a weld resolve on its throat, once per chapter: the
  // throat plane at 45° to both legs (EN 1993-1-8 4.5.3.2), N and V across
  // the weld, each with its sign in the weld's own axes.
  void Write_Throat_Stress_Model() {
    const char* s = Weld_Direction_Subscripts.perpendicular;
    Write_List_Text(list,
                    "%sNahtspannungen: σ╬\\%s╬r = |N╬\\Ed╬r + V╬\\Ed╬r|/(2╬/1/2╬r%sa╬\\w╬r%sl),  τ╬\\%s╬r = "
                    "|N╬\\Ed╬r - V╬\\Ed╬r|/(2╬/1/2╬r%sa╬\\w╬r%sl)\n"_cp,
                    P, s, DOT, DOT, s, DOT, DOT);
  }

  // What the lines of the two welds verified are called: the welds of a
  // pair, or the one weld of a staggered section under H towards it and
  // away from it.
  struct Weld_Names {
    const char* first;
    const char* second;
  };

  // Both welds under the normal force N_0 (N) of a weld without couple,
  // the moment M (N·mm, towards weld 1) over the lever arm d and the
  // lateral force V (N) of one weld, positive towards weld 1; one weld when
  // the two carry the same.  Each weld carries over the length l; its line
  // shows N, V and the stresses on its throat.
  int Pair(Weld_Line_Connection& record, double N_0, double M, double V, double d, double l, const char* title,
           int weld_depth, const Weld_Names& names) {
    if (printing && title) Write_List_Text(list, "%s%s:  M = %.2lf kNm\n", P, title, M * NMM_TO_KNM);
    const bool alike = !Counts(M) && !Counts(V);
    const double couple = Counts(M) && d > 0.0 ? M / d : 0.0;
    int result = 0;
    for (int weld = 0; weld < (alike ? 1 : 2); ++weld) {
      const double side = weld == 0 ? 1.0 : -1.0;
      // Weld 1 lies on the side the moment presses down; a lateral force
      // towards a weld adds to its normal force in sigma_perp (V < 0 in the
      // weld's own axes), away from it in tau_perp.
      record.N = N_0 - side * couple;
      record.V_perp = -side * V;
      if (printing) {
        if (alike)
          Write_Weld_Of_Pair(list, true, weld);
        else
          Write_List_Text(list, "%s%s:", P, weld == 0 ? names.first : names.second);
        Write_List_Text(list, "  N╬\\Ed╬r = %.2lf kN,  V╬\\Ed╬r = %.2lf kN"_cp, record.N * N_TO_KN,
                        record.V_perp * N_TO_KN);
        double sigma_perp = 0.0, tau_perp = 0.0;
        if (!Weld_Line_Throat_Stresses(&record, p.crane_rail.a_w, section.t_fo, l, &section.material, &sigma_perp,
                                       &tau_perp)) {
          const char* s = Weld_Direction_Subscripts.perpendicular;
          Write_List_Text(list, "  →  σ╬\\%s╬r = %.2lf N/mm²,  τ╬\\%s╬r = %.2lf N/mm²"_cp, s, sigma_perp, s,
                          tau_perp);
        }
        Write_List_Text(list, "\n");
      }
      result |= Weld(record, l, weld_depth);
    }
    return result;
  }

  // One weld: throat a_w, the length l it carries over, the girder's steel.
  int Weld(Weld_Line_Connection& record, double l, int weld_depth) {
    const int result =
        Check_Weld_Line_Weld(&record, p.crane_rail.a_w, section.t_fo, l, &section.material, list, weld_depth);
    Enter_Maximum(Load_Intro_Check::rail_welds, result, record.U_max);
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

double Rail_Weld_Lever_Arm(const Crane_Rail_Record& rail) { return rail.b_r; }

double Rail_Weld_Length(const Crane_Rail_Record& rail, double s_s) {
  if (!Intermittent(rail)) return s_s;
  return rail.l_w > COUNTS ? std::min(s_s, rail.l_w) : 0.0;
}

void Write_Rail_Weld_Section_Assumption(std::FILE* list, const Crane_Rail_Record& rail) {
  if (list && Intermittent(rail))
    Write_List_Text(list, "%sAnnahme: ein Nahtabschnitt liegt mittig unter dem Rad\n", List_Line_Prefix);
}

const char* Rail_Weld_Length_Formula(const Crane_Rail_Record& rail) {
  return Intermittent(rail) ? "l = min(s╬\\s╬r, l╬\\w╬r)"_cp : "l = s╬\\s╬r"_cp;
}

bool Rail_Weld_Sections_Effective(const Crane_Rail_Record& rail) {
  return !Intermittent(rail) || !(rail.l_w < Weld_Min_Effective_Length(rail.a_w));
}

std::string Rail_Weld_Section_Text(const Crane_Rail_Record& rail) {
  char text[200];
  const Relation_Line r = Format_Relation(rail.l_w, List_Relation::less, Weld_Min_Effective_Length(rail.a_w), 1, 1);
  std::snprintf(text, sizeof text,
                "Nahtabschnitt l╬\\w╬r = %s mm %s max(30 mm, 6%sa╬\\w╬r) = %s mm  →  statisch nicht wirksam"_cp,
                r.value.c_str(), r.sign, DOT, r.limit.c_str());
  return text;
}

double Rail_Weld_Vertical_Force(const Crane_Rail_Record& rail, double F, double e_y, double H) {
  if (rail.means == RAIL_STAGGERED_WELDS) return F;
  const double d = Rail_Weld_Lever_Arm(rail);
  const double M = std::fabs(F * e_y) + std::fabs(H) * rail.h_r;
  return F / 2.0 + (d > 0.0 ? M / d : 0.0);
}

int Verify_Rail_Fastening(Position_Record* position, const Cross_Section* section, std::FILE* list, int depth) {
  if (!position || !section) return 1;
  Position_Record& p = *position;
  if (!p.crane_girder || p.crane_rail.connection != RAIL_SHEAR_RESISTANT) return 0;
  Fastening_Run run{p, *section, list, depth, list && depth >= 1, Get_Wheel_Pair_Panel(p)};
  const int means = p.crane_rail.means;
  const Weld_Arrangement* arrangement = Find_Weld_Arrangement(means);
  char heading[160];
  if (means == RAIL_BOLTED)
    std::snprintf(heading, sizeof heading, "%s", BOLTS_HEADING);
  else
    std::snprintf(heading, sizeof heading, "%s%s", "Schienenschweißnähte an der Flanschaußenkante╬r"_cp,
                  depth >= 2 && arrangement ? arrangement->heading : "");
  // The fastening is verified to EN 1993-1-8 in the ultimate limit state,
  // never under the serviceability loads.
  const Load_Introduction_Block& b = p.load_intro;
  if (!b.ultimate) return run.Not_Carried_Out(heading, "nur im GZT, Nachweis im GZT nicht gewählt"_cp, 0);
  if (!(p.F_GZT > COUNTS)) return run.Not_Carried_Out(heading, "keine Belastung im GZT", 1);
  if (means == RAIL_BOLTED) return run.Bolts();
  if (!arrangement) return run.Not_Carried_Out(heading, "Befestigungsart unbekannt", 1);
  return run.Welds(*arrangement, heading);
}

Rail_Foot_Contact Rail_Foot_Contact_Of(const Crane_Rail_Record& rail, double F, double e_y, double H) {
  Rail_Foot_Contact c;
  // H acts on the rail head: the new rail, the higher one, is the worse
  // state for the foot's contact.
  c.M = std::fabs(F * e_y) + std::fabs(H) * rail.h;
  c.limit = rail.b_r / 2.0;
  if (F > COUNTS) {
    c.e = c.M / F;
    // Decided as the line states it: e at b_r/2 within the list's notion
    // of equal holds, a NaN does not.
    c.held = Relation_Le(c.e, c.limit) != List_Relation::greater;
  } else {
    c.held = !Counts(c.M);
  }
  return c;
}

std::string Rail_Foot_Contact_Text(const Rail_Foot_Contact& contact) {
  // The condition's own sign where it holds, ">" where not; the numbers
  // with the digits that show it.
  const Relation_Line r = Format_Relation(
      contact.e, contact.held ? List_Relation::less_equal : List_Relation::greater, contact.limit, 2, 1);
  return "e = M/F = "_cp + r.value + " mm " + r.sign + " b╬\\r╬r/2 = "_cp + r.limit + " mm";
}

bool Rail_Bolt_Hole_Carries_H(int hole_type) {
  return hole_type == HOLE_NORMAL || hole_type == HOLE_SLOT_TRANSVERSE || hole_type == HOLE_LONG_SLOT_TRANSVERSE;
}

std::string Rail_Bolt_Hole_Text(int hole_type) {
  const char* name = Get_Hole_Name(hole_type, 0);
  const char* hole = hole_type != HOLE_NORMAL && *name ? name : "unbekannte Lochart";
  const char* why = hole_type == HOLE_OVERSIZED ? "Abscheren bei großem Lochspiel gesondert nachzuweisen"_cp
                    : hole_type == HOLE_SLOT_LONGITUDINAL || hole_type == HOLE_LONG_SLOT_LONGITUDINAL
                        ? "keine Lochleibung in Kraftrichtung"
                        : "Lochart nicht nachweisbar";
  return std::string(hole) + ": H╬\\Ed╬r nicht über Abscheren und Lochleibung nachgewiesen ("_cp + why +
         "), eine gleitfeste Verbindung (Kategorie B/C) wird nicht nachgewiesen";
}

namespace {

// Whether the hole's stored dimension is its length across the girder:
// an oversized hole's clearance, a slot's along the lateral force.
bool Hole_Takes_Stored_Dimension(int hole_type) {
  return hole_type == HOLE_OVERSIZED || hole_type == HOLE_SLOT_LONGITUDINAL ||
         hole_type == HOLE_LONG_SLOT_LONGITUDINAL;
}

}  // namespace

double Rail_Bolt_Hole_Width(const Fastener_Record& bolt) {
  return bolt.d + (Hole_Takes_Stored_Dimension(bolt.hole_type) ? bolt.hole_clearance : bolt.delta_d);
}

const char* Rail_Bolt_Hole_Width_Symbol(const Fastener_Record& bolt) {
  const int kind = bolt.hole_type;
  const bool slot = kind > HOLE_OVERSIZED && kind <= HOLE_LONG_SLOT_LONGITUDINAL;
  return slot && Hole_Takes_Stored_Dimension(kind) ? "d╬\\L╬r"_cp : "d╬\\0╬r"_cp;
}

std::string Rail_Bolt_Hole_Width_Text(const Fastener_Record& bolt, int decimals) {
  const int kind = bolt.hole_type;
  const bool slot = kind > HOLE_OVERSIZED && kind <= HOLE_LONG_SLOT_LONGITUDINAL;
  const char* direction = !slot                             ? ""
                          : Hole_Takes_Stored_Dimension(kind) ? ", quer zur Trägerachse"_cp
                                                              : ", längs der Trägerachse"_cp;
  return Formatted_List_Text("%s = %.*lf mm (%s%s)", Rail_Bolt_Hole_Width_Symbol(bolt), decimals,
                             Rail_Bolt_Hole_Width(bolt), Get_Hole_Name(kind, 0), direction);
}

double Rail_Bolt_Tension(const Crane_Rail_Record& rail, double F, const Rail_Foot_Contact& contact) {
  if (contact.held) return 0.0;
  const double lever = rail.b_r - rail.e_s;
  if (!(lever > COUNTS)) return -1.0;
  return std::max(contact.M - F * rail.b_r / 2.0, 0.0) / lever;
}
