#include "crane_runway/load_ribs.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "connections/connection_plate.h"
#include "connections/connection_verdict.h"
#include "connections/weld_verification.h"
#include "crane_runway/load_intro_units.h"
#include "cross_sections/plate_classification.h"
#include "cross_sections/section_class.h"
#include "cross_sections/weld_throat_text.h"
#include "materials/safety_factors.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "output/verdict_reasons.h"
#include "platform/cp850_text.h"

using namespace load_intro;

namespace {

// A rib width or length up to this (mm) is not given (a weld throat up to
// NO_WELD_THROAT is no weld).
constexpr double GIVEN = 0.1;
// The fillet the rib's recess clears: 1.5 times the root radius or the weld
// leg √2·a.
constexpr double RECESS_PER_FILLET = 1.5;
// A web share below this (N) is not listed.
constexpr double LISTED_WEB_SHARE = 0.1;
// N/mm to N/m, the unit of the weld forces per length.
constexpr double PER_METRE = 1000.0;

constexpr const char* P = List_Line_Prefix;
constexpr const char* DOT = Multiplication_Dot;
const char* const S = Weld_Direction_Subscripts.perpendicular;
const char* const PAR = Weld_Direction_Subscripts.parallel;

// Dimensions, lever arms and forces of one rib.
struct Rib_Geometry {
  bool width_given = false;   // b_st given, else the flange outstand
  bool length_given = false;  // l_st given, else the clear web height
  bool recess_given = false;  // c_st,q given, else the fillet
  bool two_sided = false;     // welded to the loaded flange and the web only
  double b_R = 0.0, l_R = 0.0, t_R = 0.0, r_R = 0.0;
  double b_1 = 0.0, e_F = 0.0, l_1 = 0.0, e_H = 0.0;
  double F_R = 0.0;        // N per rib
  double web_share = 0.0;  // N
  double H = 0.0;          // N, couple of the eccentric rib force
};

Rib_Geometry Derive_Geometry(const Cross_Section& s, double F, const Plate_Record& rib, double c_st_q) {
  Rib_Geometry g;
  const double clear_web = s.h - (s.t_fo + s.t_fu);
  g.width_given = rib.b >= GIVEN;
  g.length_given = rib.l >= GIVEN;
  g.recess_given = c_st_q > COUNTS;
  g.b_R = g.width_given ? rib.b : Calc_Flange_Outstand(s);
  g.l_R = g.length_given ? rib.l : clear_web;
  g.t_R = rib.t;
  if (g.recess_given)
    g.r_R = c_st_q;
  else if (c_st_q < -COUNTS)
    g.r_R = 0.0;
  else
    g.r_R = RECESS_PER_FILLET * (s.rolled ? s.r : std::numbers::sqrt2 * s.a_o);
  g.b_1 = g.b_R - g.r_R;
  g.e_F = g.b_R - 0.5 * g.b_1;
  g.two_sided = g.l_R > COUNTS && g.l_R < (s.h - COUNTS) - (s.t_fo + s.t_fu);
  g.l_1 = g.two_sided ? g.l_R - g.r_R : g.l_R - 2.0 * g.r_R;
  g.e_H = g.two_sided ? g.l_R - g.l_1 / 3.0 : g.l_R;
  // A rolled section keeps the part of the load within its root radii in
  // the web.
  g.F_R = F / 2.0;
  if (s.rolled) g.F_R *= (s.b_fo - s.t_w - 2.0 * s.r) / s.b_fo;
  g.web_share = std::max(0.0, F - 2.0 * g.F_R);
  g.H = g.F_R * g.e_F / g.e_H;
  return g;
}

class Rib_Verification {
 public:
  Rib_Verification(const Cross_Section& s, const Plate_Record& rib, double gamma_M0, double gamma_M2,
                   std::FILE* list, int depth)
      : s_(s), rib_(rib), gamma_M0_(gamma_M0), gamma_M2_(gamma_M2), list_(list), depth_(depth) {}

  int Run(double F, double c_st_q, double a_st_qf, double a_st_qw, double* web_share) {
    if (!Usable_Divisor(list_, &gamma_M0_, "γ╬\\M0╬r"_cp) || !Usable_Divisor(list_, &gamma_M2_, "γ╬\\M2╬r"_cp))
      return 1;
    g_ = Derive_Geometry(s_, F, rib_, c_st_q);
    int section_class = 0;
    {
      const Indent_Step dimensions(list_ && depth_ >= 2);
      Write_Dimensions(a_st_qf, a_st_qw);
      if (!(g_.e_H > COUNTS) || !std::isfinite(g_.F_R) || !std::isfinite(g_.H)) {
        Write_Calculation_Error_Line(list_, "(Hebelarme der Rippen nicht ermittelbar)");
        return 1;
      }
      *web_share = g_.web_share;
      Write_Forces();
      // The rib plate is an outstand; a two-sided rib buckles over the
      // shorter of its free edges.
      const double width = g_.two_sided ? std::min(g_.b_R, g_.l_R) : g_.b_R;
      section_class = Calc_Stiffener_Class(PLATE_PART_OUTSTAND, width, g_.t_R, rib_.material, g_.F_R, gamma_M0_,
                                           nullptr, 0);
      if (Check_Stiffener_Class(width, g_.t_R, rib_.material, g_.F_R, gamma_M0_, list_, depth_) != 0) {
        // The rib may buckle: its verification does not hold, the run fails.
        Note_Verdict_Reason(Formatted_List_Text("Voraussetzung: Steifen nicht beulgefährdet: Q-Klasse der Rippe %d > 3"_cp,
                                                section_class));
        return 1;
      }
      Write_Recess_Note(c_st_q, a_st_qf);
    }
    int result = 0;
    result |= Verify_Flange_Section(section_class);
    result |= Verify_Web_Section(section_class);
    result |= Verify_Welds(a_st_qf, a_st_qw);
    return result;
  }

  double U_R() const { return U_R_; }

 private:
  bool Short() const { return list_ && depth_ >= 1; }
  bool Detailed() const { return list_ && depth_ >= 2; }

  void Write_Dimensions(double a_st_qf, double a_st_qw) {
    if (!Short()) return;
    if (depth_ >= 2 && Rib_Welds_Given(a_st_qf, a_st_qw))
      Write_List_Text(list_, "%sDie Schweißnähte werden mit dem %s Verfahren nachgewiesen.\n"_cp, P,
                      "richtungsbezogenen");
    Write_List_Text(list_, "%s╬_%s%s je Rippe\n"_cp, P, depth_ >= 2 ? "Abmessungen, Hebelarme, " : "",
                    "Kräfte"_cp);
    if (depth_ < 2) return;
    Write_List_Text(list_, "%s", P);
    if (g_.width_given)
      Write_List_Text(list_, "b╬\\R╬r = b╬\\st╬r = %.1lf mm,  "_cp, g_.b_R);
    else
      Write_List_Text(list_, "b╬\\R╬r = %.1lf mm (maximale Breite),  "_cp, g_.b_R);
    Write_List_Text(list_, "b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = %.1lf mm,  "_cp, g_.b_1);
    Write_List_Text(list_, "e╬\\F╬r = b╬\\R╬r-0.5%sb╬\\1╬r = %.1lf mm"_cp, DOT, g_.e_F);
    if (g_.recess_given)
      Write_List_Text(list_, "  mit  r╬\\R╬r = r╬\\st╬r = %.1lf mm\n"_cp, g_.r_R);
    else
      Write_List_Text(list_, "  mit  r╬\\R╬r = %.1lf mm\n"_cp, g_.r_R);
    if (g_.two_sided) {
      Write_List_Text(list_, "%szweiseitiger Rippenanschluss:\n%s"_cp, P, P);
      Write_List_Text(list_, "l╬\\R╬r = l╬\\st╬r = %.1lf mm,  "_cp, g_.l_R);
      Write_List_Text(list_, "l╬\\1╬r = l╬\\R╬r-r╬\\R╬r = %.1lf mm,  "_cp, g_.l_1);
      Write_List_Text(list_, "e╬\\H╬r = l╬\\R╬r-l╬\\1╬r/3 = %.1lf mm,  "_cp, g_.e_H);
    } else {
      Write_List_Text(list_, "%sdreiseitiger Rippenanschluss:\n%s"_cp, P, P);
      if (g_.length_given)
        Write_List_Text(list_, "l╬\\R╬r = l╬\\st╬r = %.1lf mm,  "_cp, g_.l_R);
      else
        Write_List_Text(list_, "l╬\\R╬r = h-2%st╬\\f╬r = %.1lf mm,  "_cp, DOT, g_.l_R);
      Write_List_Text(list_, "l╬\\1╬r = l╬\\R╬r-2%sr╬\\R╬r = %.1lf mm,  "_cp, DOT, g_.l_1);
      Write_List_Text(list_, "e╬\\H╬r = l╬\\R╬r = %.1lf mm,  "_cp, g_.e_H);
    }
    Write_List_Text(list_, "t╬\\R╬r = %.1lf mm\n"_cp, g_.t_R);
  }

  void Write_Forces() {
    if (!Short()) return;
    Write_List_Text(list_, "%sF = %.1lf%sF╬\\%s,Ed╬r"_cp, P, 0.5, DOT, "c");
    if (s_.rolled) Write_List_Text(list_, " %s (b╬\\f╬r-2%sr-t╬\\w╬r)/b╬\\f╬r"_cp, DOT, DOT);
    Write_List_Text(list_, " = %.2lf kN", g_.F_R * N_TO_KN);
    Write_List_Text(list_, ",  H = F %s e╬\\F╬r/e╬\\H╬r = %.2lf kN\n"_cp, DOT, g_.H * N_TO_KN);
    if (g_.web_share > LISTED_WEB_SHARE)
      Write_List_Text(list_, "%sSteglastanteil F╬\\%s,Ed╬r-%d%sF = %.2lf kN\n"_cp, P, "c", 2, DOT,
                      g_.web_share * N_TO_KN);
  }

  // A recess beside a rib as wide as the flange outstand leaves no room to
  // weld round the rib's end.
  void Write_Recess_Note(double c_st_q, double a_st_qf) {
    if (!Short() || !(c_st_q > COUNTS)) return;
    const double room = Calc_Flange_Outstand(s_) - a_st_qf;
    if (g_.b_R < GIVEN || g_.b_R > room + COUNTS)
      Write_List_Text(list_, "%sHinweis: b╬\\R╬r > %.1lf mm  →  Umschweißung nicht möglich, auf Korrosionsschutz achten %s\n"_cp,
                      P, room, Get_Purple_Alarm_Marker());
  }

  // The heading of a cross-section or weld check; at depth 0 the verdict
  // follows on the same line.
  void Write_Part_Heading(const char* part, const char* where) {
    if (!list_) return;
    Write_List_Text(list_, "%s%s%s%s%s", P, depth_ >= 1 ? "╬_"_cp : "", part, where, depth_ == 0 ? ":  " : "\n");
  }

  // One cross-section of the rib: width b, in shear or in compression of
  // the rib's class; F_Ed against the resistance.  formula: the design
  // value's formula, ending in "= ".  1 when the plate could not be
  // verified.
  int Verify_Section(const char* where, double b, bool shear, int section_class, double F_Ed, const char* formula) {
    Write_Part_Heading("Querschnitt", where);
    const Indent_Step content(Detailed());
    Connection_Plate plate;
    Init_Connection_Plate(&plate);
    plate.factor_mode = 0;
    plate.gamma_M0 = gamma_M0_;
    plate.t = g_.t_R;
    plate.b = b;
    Copy_Material(&rib_.material, &plate.material);
    plate.shear = shear ? 1 : 0;
    plate.compression = shear ? 0 : 1;
    plate.section_class = section_class;
    int result = 0;
    double R = 0.0;
    if (Check_Connection_Plate_Input(&plate, list_, 0) != 0) {
      result = 1;
    } else {
      result = Verify_Connection_Plate(&plate, Short() ? list_ : nullptr, 0);
      R = shear ? plate.V_Rd : plate.N_c_Rd;
    }
    if (Short()) Write_List_Text(list_, "%sBemessungsgröße:  F╬\\Ed╬r = %s%.2lf kN\n"_cp, P, formula, F_Ed * N_TO_KN);
    if (F_Ed > COUNTS && R > COUNTS) {
      const double U = Round_Utilisation(F_Ed / R);
      Raise_Utilisation_Maximum(U_R_, U);
      if (list_) {
        // F_Ed against F_Rd as the two are, U against 1 in the verdict's words.
        const Resistance_Verdict_Texts t = Format_Resistance_Verdict(F_Ed * N_TO_KN, R * N_TO_KN, U, 2, 2);
        Write_List_Text(list_, "%sF╬\\Ed╬r = %s kN  %s  F╬\\Rd╬r = %s kN  →  U %s  %s  1  %s\n"_cp, P,
                        t.effect.c_str(), t.sign, t.resistance.c_str(), t.utilisation.c_str(), t.one_sign,
                        Get_Utilisation_Marker(U));
      }
    } else if (list_ && depth_ == 0) {
      Write_List_Text(list_, "\n");
    }
    return result;
  }

  int Verify_Flange_Section(int section_class) {
    const double F_Ed = std::sqrt(g_.F_R * g_.F_R + 3.0 * g_.H * g_.H);
    const std::string formula = std::string("(F² + 3"_cp) + DOT + "H²)╬/1/2╬r = "_cp;
    return Verify_Section(" am Flansch", g_.b_1, false, section_class, F_Ed, formula.c_str());
  }

  int Verify_Web_Section(int section_class) {
    if (!g_.two_sided) return Verify_Section(" am Steg", g_.l_1, true, section_class, g_.F_R, "F = ");
    const double F_Ed = std::sqrt(g_.H * g_.H + 3.0 * g_.F_R * g_.F_R);
    const std::string formula = std::string("(H² + 3"_cp) + DOT + "F²)╬/1/2╬r = "_cp;
    return Verify_Section(" am Steg", g_.l_1, false, section_class, F_Ed, formula.c_str());
  }

  // One weld pair of a rib: the force per length across the weld axis
  // (N/mm, resolved into equal sigma_perp and tau_perp on the throat of the
  // 90° joint, EN 1993-1-8 4.5.3.2) and along it; part: the girder's part
  // of thickness t_2 it joins the rib to.  1 when the weld could not be
  // verified.
  int Verify_Weld(Weld_Joint& joint, double a, double t_2, const char* part, double across, double along) {
    joint.weld.a = a;
    joint.plate_2.t = t_2;
    if (Short()) Write_Weld_Strength_Part(list_, {joint.plate_1, "Rippe"}, {joint.plate_2, part});
    joint.F_sigma_perp = joint.F_tau_perp = across / std::numbers::sqrt2 * PER_METRE;
    joint.F_tau_parallel = along * PER_METRE;
    const int result = Verify_Weld_Joint(&joint, list_, std::max(depth_ - 1, 0));
    if (result == 0) Raise_Utilisation_Maximum(U_R_, joint.U);
    return result;
  }

  int Verify_Welds(double a_st_qf, double a_st_qw) {
    Partial_Safety_Factors factors;
    Clear_Safety_Factors(&factors);
    factors.gamma_M2 = gamma_M2_;
    Weld_Joint joint;
    Init_Weld_Joint(&joint);
    Init_Weld_Record(&joint.weld);
    joint.weld.l_w = 0.0;
    joint.factors = &factors;
    joint.load_mode = WELD_LOAD_PER_LENGTH;
    Copy_Material(&rib_.material, &joint.plate_1.material);
    joint.plate_1.t = g_.t_R;
    Copy_Material(&s_.material, &joint.plate_2.material);

    int result = 0;
    if (a_st_qf > NO_WELD_THROAT) {
      const double F_s = g_.F_R / (2.0 * g_.b_1);  // N/mm = kN/m
      const double F_p = g_.H / (2.0 * g_.b_1);
      Write_Part_Heading("Schweißnähte"_cp, " am Flansch");
      const Indent_Step content(Detailed());
      if (Short()) {
        Write_List_Text(list_, "%s", P);
        if (depth_ >= 2)
          Write_List_Text(list_, "Kehlnaht mit a = %s mm\n%sBemessungsgrößen:  "_cp,
                          Format_Weld_Throat(a_st_qf).c_str(), P);
        Write_List_Text(list_, "F╬\\Ed╬r(σ╬\\%s╬r) = F / (2%sb╬\\1╬r) = %.2lf kN/m"_cp, S, DOT, F_s);
        Write_List_Text(list_, ",  F╬\\Ed╬r(τ╬\\%s╬r) = H / (2%sb╬\\1╬r) = %.2lf kN/m"_cp, PAR, DOT, F_p);
        if (depth_ == 1) Write_List_Text(list_, ",  b╬\\1╬r = %.1lf mm"_cp, g_.b_1);
        Write_List_Text(list_, "\n");
      }
      result |= Verify_Weld(joint, a_st_qf, s_.t_fo, "Gurt", F_s, F_p);
    }
    if (a_st_qw > NO_WELD_THROAT) {
      const double F_p = g_.F_R / (2.0 * g_.l_1);
      const double F_s = g_.two_sided ? g_.H / (2.0 * g_.l_1) : 0.0;
      Write_Part_Heading("Schweißnähte"_cp, " am Steg");
      const Indent_Step content(Detailed());
      if (Short()) {
        Write_List_Text(list_, "%s", P);
        if (depth_ >= 2)
          Write_List_Text(list_, "Kehlnaht mit a = %s mm\n%s"_cp, Format_Weld_Throat(a_st_qw).c_str(), P);
        if (g_.two_sided) {
          if (depth_ >= 2) Write_List_Text(list_, "Bemessungsgrößen:  "_cp);
          Write_List_Text(list_, "F╬\\Ed╬r(σ╬\\%s╬r) = H / (2%sl╬\\1╬r) = %.2lf kN/m,  "_cp, S, DOT, F_s);
        } else if (depth_ >= 2) {
          Write_List_Text(list_, "Bemessungsgröße:  "_cp);
        }
        Write_List_Text(list_, "F╬\\Ed╬r(τ╬\\%s╬r) = F / (2%sl╬\\1╬r) = %.2lf kN/m"_cp, PAR, DOT, F_p);
        if (depth_ == 1) Write_List_Text(list_, ",  l╬\\1╬r = %.1lf mm"_cp, g_.l_1);
        Write_List_Text(list_, "\n");
      }
      result |= Verify_Weld(joint, a_st_qw, s_.t_w, "Steg", F_s, F_p);
    }
    return result;
  }

  const Cross_Section& s_;
  const Plate_Record& rib_;
  double gamma_M0_, gamma_M2_;
  std::FILE* list_;
  int depth_;
  Rib_Geometry g_;
  double U_R_ = 0.0;
};

}  // namespace

int Verify_Load_Ribs(const Cross_Section* section, double F, const Plate_Record* rib, double c_st_q,
                     double a_st_qf, double a_st_qw, double gamma_M0, double gamma_M2, double* U_R,
                     double* web_share, std::FILE* list, int depth) {
  if (U_R) *U_R = 0.0;
  if (web_share) *web_share = 0.0;
  if (!section || !rib || !U_R || !web_share) return 1;
  Rib_Verification ribs(*section, *rib, gamma_M0, gamma_M2, list, depth);
  const int result = ribs.Run(F, c_st_q, a_st_qf, a_st_qw, web_share);
  *U_R = ribs.U_R();
  return result;
}

Rib_Sections Rib_Sections_Of(const Cross_Section* section, const Plate_Record* rib, double c_st_q) {
  if (!section || !rib) return {};
  const Rib_Geometry g = Derive_Geometry(*section, 0.0, *rib, c_st_q);
  return {g.b_R, g.l_R, g.r_R, g.b_1, g.l_1, g.width_given, g.length_given, g.two_sided};
}

bool Rib_Welds_Given(double a_st_qf, double a_st_qw) { return a_st_qf > NO_WELD_THROAT || a_st_qw > NO_WELD_THROAT; }
