/*
 * Prepares the section S on which the plate-buckling verification works and reports its class.
 * Prepare_Working_Section fills S from the model's girder; the later steps read S or change it in
 * place, so it has to come first. Shear lag narrows the flanges of S and may also move stiffener
 * positions in the model itself, while the moment shift recomputes S with its stiffeners and
 * corrects the caller's moments. Both of these return 1 on failure, whereas Write_Girder_Class
 * returns the class. A null list silences the output but leaves the calculation unchanged.
 */
#include "plate_buckling/girder_gross_section.h"

#include <algorithm>
#include <cmath>

#include "cross_sections/cross_section_check.h"
#include "materials/nad_set.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"
#include "plate_buckling/buckling_list_steps.h"
#include "plate_buckling/buckling_units.h"
#include "plate_buckling/panel_classes.h"
#include "plate_buckling/shear_lag.h"

using namespace buckling;

namespace {

// The shear-lag notes of EN 1993-1-5 3.3(1) that the method knows.
constexpr int SHEAR_LAG_NOTE_ELASTIC = 2;          // beta with alpha_0 = 1
constexpr int SHEAR_LAG_NOTE_ELASTIC_PLASTIC = 3;  // beta^kappa, at least beta

// beta_ult of one flange (outstand b_0, thickness t_f, stiffener area A_sl).
double Flange_Beta_Ult(const Buckling_Panel_Model* model, int note, double b_0, double t_f, double A_sl,
                       std::FILE* list, int depth) {
  std::FILE* steps = depth >= 2 ? list : nullptr;
  if (note == SHEAR_LAG_NOTE_ELASTIC) {
    // Here alpha_0 is fixed at 1.0 and the stiffener area passed as 0, so A_sl has no effect under
    // this note.
    const double beta_ult = Calc_Shear_Lag_Beta(model->location, 1.0, b_0, t_f, model->L_e, 0.0, nullptr, steps);
    if (list && depth > 0) {
      Write_List_Text(list, "%sFaktor ╗╬\\ult╬r = %.2lf"_cp, List_Line_Prefix, beta_ult);
      if (depth >= 2) Write_List_Text(list, ",  ║╬\\0╬r = 1.0"_cp);
      Write_List_Text(list, "\n");
    }
    return beta_ult;
  }
  double kappa = 0.0;
  const double beta = Calc_Shear_Lag_Beta(model->location, 0.0, b_0, t_f, model->L_e, A_sl, &kappa, steps);
  // A kappa of 0 or less gives 1.0, which means no reduction.
  const double beta_kappa = kappa > 0.0 ? std::pow(beta, kappa) : 1.0;
  if (list && depth > 0) {
    // beta^kappa against beta where beta governs, with the digits that read so.
    const Relation_Line r = Format_Relation(beta_kappa, List_Relation::less, beta, 3, 3);
    Write_List_Text(list, "%sFaktor ╗╬\\ult╬r = ╗╬/ı╬r = %.*lf"_cp, List_Line_Prefix,
                    beta > beta_kappa ? Decimals_Against_Limit(beta_kappa, List_Relation::less, beta, 3, 3).value : 3,
                    beta_kappa);
    if (beta > beta_kappa)
      Write_List_Text(list, " %s ╗  ê  ╗╬\\ult╬r = ╗ = %s"_cp, r.sign, r.limit.c_str());
    else
      Write_List_Text(list, ",  ╗ = %.3lf"_cp, beta);
    Write_List_Text(list, ",  ı = %.3lf\n"_cp, kappa);
  }
  // For beta below 1 the power lies above beta while kappa is below 1 and falls under it beyond.
  // With beta = 0.8, kappa = 0.5 gives 0.894, which is returned; kappa = 1.5 gives 0.716, so 0.8
  // is returned instead.
  return std::max(beta_kappa, beta);
}

// One flange; returns 0, or 1 when its first stiffener leaves the
// effective width.
int Reduce_Flange(Buckling_Panel_Model* model, Cross_Section* S, bool top, int note, std::FILE* list, int depth) {
  // A reference into S: the assignment at the end of the method changes the section itself.
  double& b_f = top ? S->b_fo : S->b_fu;
  const double t_f = top ? S->t_fo : S->t_fu;
  const bool two_webs = Is_Two_Web_Kind(S->kind);
  double b_0 = b_f / 2.0;
  // Between two webs the plate is counted from the web's centre line. For b_f = 1000 mm and t_w =
  // 20 mm b_0 is 490 mm, and b_eff below adds the 20 mm back, so beta_ult = 1 returns exactly 1000
  // mm.
  if (two_webs) b_0 -= S->t_w / 2.0;
  const double limit = 0.02 * model->L_e;
  const bool print = list && depth > 0;
  // The tolerance treats a b_0 within 0.001 mm of the limit as having reached it. With L_e = 20000
  // mm the limit is 400 mm; a flange below it returns here with S and the stiffeners untouched.
  if (b_0 < limit - ABSENT) {
    if (print) {
      const Relation_Line r = Format_Relation(b_0, List_Relation::less, limit, 1, 1);
      Write_List_Text(list,
                      top ? "%sFlansch oben: b╬\\0╬r = b╬\\fo╬r/2 = %s mm  %s  L╬\\e╬r/50 = %s mm  ê  ohne Schubverzerrung %s\n"_cp
                          : "%sFlansch unten: b╬\\0╬r = b╬\\fu╬r/2 = %s mm  %s  L╬\\e╬r/50 = %s mm  ê  ohne Schubverzerrung %s\n"_cp,
                      List_Line_Prefix, r.value.c_str(), r.sign, r.limit.c_str(), Get_Purple_Alarm_Marker());
    }
    return 0;
  }
  if (print) {
    // b_0 at least L_e/50 (within 0.001 mm) with the digits that read so.
    const Relation_Texts t = Format_Against_Limit(b_0, List_Relation::greater_equal, limit, 1, 1);
    Write_List_Text(list,
                    top ? "%sFlansch oben: b╬\\0╬r = b╬\\fo╬r/2 = %s mm  ‗  L╬\\e╬r/50 = %s mm:\n"_cp
                        : "%sFlansch unten: b╬\\0╬r = b╬\\fu╬r/2 = %s mm  ‗  L╬\\e╬r/50 = %s mm:\n"_cp,
                    List_Line_Prefix, t.value.c_str(), t.limit.c_str());
  }
  if (list && depth >= 2) Indent_List();
  Buckling_Stiffener_Group& group = model->groups[top ? BUCKLING_TOP_FLANGE : BUCKLING_BOTTOM_FLANGE];
  // The clamp keeps a count outside the group's capacity from entering the area sum.
  const int n = std::clamp(group.count, 0, BUCKLING_STIFFENER_CAPACITY);
  // b_0 covers half the flange, so half of the stiffeners belong to it: four of 1500 mm² give 3000
  // mm². Profiles other than the box count none.
  const double A_sl = (S->kind == PROFILE_BOX && n >= 1) ? n * group.stiffener.A / 2.0 : 0.0;
  const double beta_ult = Flange_Beta_Ult(model, note, b_0, t_f, A_sl, list, depth);
  const double b_eff = 2.0 * beta_ult * b_0 + (two_webs ? S->t_w : 0.0);
  if (print) {
    // This threshold only selects the text; a factor between 0.999 and 1 still narrows the flange
    // below.
    if (beta_ult < 0.999) {
      Write_List_Text(list, "%swirksame Breite b╬\\eff╬r"_cp, List_Line_Prefix);
      Write_List_Text(list, " = 2%s╗╬\\ult╬r%sb╬\\0╬r"_cp, "╬/.╬r"_cp, "╬/.╬r"_cp);
      if (two_webs) Write_List_Text(list, "+t╬\\w╬r"_cp);
      Write_List_Text(list, " = %.1lf mm", b_eff);
      if (depth == 1) Write_List_Text(list, ",  ╗╬\\ult╬r = %.3lf"_cp, beta_ult);
      Write_List_Text(list, "\n");
    } else {
      Write_List_Text(list, "%skein Einfluss aus Schubverzerrung, da ╗╬\\ult╬r = 1\n"_cp, List_Line_Prefix);
    }
  }
  if (list && depth >= 2) Indent_List_Back();
  int result = 0;
  // Has to run before b_f is overwritten, since the loss at each side comes from the old width.
  // For 1000 mm reduced to 900 mm d is 50 mm: a first position of 250 mm becomes 200 mm, while one
  // of 40 mm would lie outside the remaining plate and is an error. The positions belong to the
  // model, so the shift outlasts S.
  if (b_f > b_eff + ABSENT && n >= 1) {
    const double d = (b_f - b_eff) / 2.0;
    if (d > ABSENT) {
      if (d < group.positions[0]) {
        group.positions[0] -= d;
      } else {
        if (list)
          Write_List_Text(list, "%sFehler bei Ermittlung der Ersatzbreiten aus Schubverzerrung %s\n", List_Line_Prefix,
                          Get_Red_Alarm_Marker());
        result = 1;
      }
    }
  }
  // Stored even when the stiffener failed, so after an error S already holds the reduced width.
  b_f = b_eff;
  return result;
}

}  // namespace

namespace {

// Channels and Z sections have two flanges of the top flange's size (the
// section check leaves b_fu and t_fu 0 for them).
bool Flanges_Alike(const Cross_Section& girder) {
  return Is_Profile_Family(FAMILY_CHANNELS, girder.kind) || girder.kind == PROFILE_Z;
}

}  // namespace

double Web_Panel_Shear_Area(const Cross_Section& girder) {
  // The thickness comes from Bottom_Flange_Thickness because t_fu is 0 in a checked channel or Z
  // section, which would make the web too deep.
  const double h_w = girder.h - girder.t_fo - Bottom_Flange_Thickness(girder);
  // A depth below zero, from flanges thicker than the girder is high, counts as no area.
  return (Is_Two_Web_Kind(girder.kind) ? 2.0 : 1.0) * girder.t_w * std::max(h_w, 0.0);
}

double Flange_Panel_Shear_Area(const Cross_Section& girder) {
  if (Flanges_Alike(girder)) return 2.0 * girder.b_fo * girder.t_fo;
  return girder.b_fo * girder.t_fo + girder.b_fu * girder.t_fu;
}

void Take_Bottom_Leg_Alike(Cross_Section* S, double fillet_top, double* fillet_bottom) {
  if (!Flanges_Alike(*S)) return;
  S->t_fu = Bottom_Flange_Thickness(*S);
  S->b_fu = S->b_fo;
  S->c_fu = S->c_fo;
  if (fillet_bottom) *fillet_bottom = fillet_top;
}

double Flange_Plate_Width(const Cross_Section& S, bool top) {
  // The two flanges share the web's thickness within the overall width: 150 mm with a 10 mm web
  // gives 80 mm each, and 80 + 80 - 10 is 150 again.
  if (S.kind == PROFILE_Z) return (S.b_fo + S.t_w) / 2.0;
  return top ? S.b_fo : S.b_fu;
}

void Prepare_Working_Section(const Buckling_Panel_Model* model, Cross_Section* S, double* fillet_top,
                             double* fillet_bottom, double* corner) {
  Copy_Cross_Section(&model->girder, S);
  // The throats are cleared before the check and the fillet sizes, so that both work on the
  // section without welds.
  if (!S->rolled) {
    S->a_o = 0.0;
    S->a_u = 0.0;
  }
  Check_Cross_Section(S, nullptr, 0, "");
  Get_Fillet_Sizes(*S, fillet_top, fillet_bottom, corner);
}

int Shift_Moment_To_Stiffened_Section(const Buckling_Panel_Model* model, Cross_Section* S, double N, double* M,
                                      double* M_z, std::FILE* list, int depth) {
  // Called without a list for the values it leaves in S. On failure the moments are still those
  // passed in.
  if (Print_Stiffened_Section_Values(model, S, nullptr, 0, 0)) {
    if (list)
      Write_List_Text(list, "%sQuerschnittswerte (Brutto) nicht ermittelbar %s\n", List_Line_Prefix,
                      Get_Red_Alarm_Marker());
    return 1;
  }
  // The model's girder still holds the unstiffened centroid, S now the stiffened one. If z_s goes
  // from 600 mm to 580 mm, dz_s is 20 mm and N = 500000 N adds 10000000 Nmm, or 10 kNm, to M.
  const double dz_s = model->girder.z_s - S->z_s;
  const double dy_s = model->girder.y_s - S->y_s;
  *M += dz_s * N;
  if (M_z) *M_z += dy_s * N;
  if (list && depth > 0) {
    Write_List_Text(list,
                    "%sBiegemoment bezogen auf den versteiften Querschnitt: M╬\\y,Ed╬r = %.2lf kNm (úz╬\\s╬r = %.1lf mm)"_cp,
                    List_Line_Prefix, *M * NMM_TO_KNM, dz_s);
    if (M_z)
      Write_List_Text(list, ",  M╬\\z,Ed╬r = %.2lf kNm (úy╬\\s╬r = %.1lf mm)"_cp, *M_z * NMM_TO_KNM, dy_s);
    Write_List_Text(list, "\n");
    // Without M_z the sideways shift has nowhere to go, so it is reported rather than applied.
    if (!M_z && std::fabs(dy_s) > ABSENT)
      Write_List_Text(list, "%s  ê  schiefe Biegung und Torsion werden nicht berücksichtigt %s\n"_cp, List_Line_Prefix,
                      Get_Purple_Alarm_Marker());
  }
  return 0;
}

int Apply_Flange_Shear_Lag(Buckling_Panel_Model* model, Cross_Section* S, std::FILE* list, int depth,
                           int finish_bottom_after_error) {
  if (list && depth > 0) Write_List_Text(list, "%s╬_Schubverzerrung\n"_cp, List_Line_Prefix);
  int note = Get_NAD_EC3_Parameters().ec3_8.shear_lag_note;
  if (note != SHEAR_LAG_NOTE_ELASTIC && note != SHEAR_LAG_NOTE_ELASTIC_PLASTIC) {
    if (list)
      Write_List_Text(list,
                      "%sSchubverzerrung: Anmerkung %d des nationalen Anhangs ist nicht bekannt, es gilt das Verfahren nach Anmerkung 3 %s\n",
                      List_Line_Prefix, note, Get_Purple_Alarm_Marker());
    note = SHEAR_LAG_NOTE_ELASTIC_PLASTIC;
  }
  int error = 0;
  // A flange without width is passed over and cannot cause an error.
  if (S->b_fo > ABSENT) error = Reduce_Flange(model, S, true, note, list, depth);
  // On this early exit the top flange is already narrowed, the bottom one is not, and S has not
  // been checked again.
  if (error && !finish_bottom_after_error) return 1;
  if (S->b_fu > ABSENT && Reduce_Flange(model, S, false, note, list, depth)) error = 1;
  if (error) return 1;
  // The comparison is with the model's girder, which keeps its full widths. A narrower flange
  // makes the values derived from the old widths stale, hence the new check.
  if (model->girder.b_fo - ABSENT > S->b_fo || model->girder.b_fu - ABSENT > S->b_fu) {
    if (list && depth > 0)
      Write_List_Text(list, "%sErsatzbreiten aus Schubverzerrung b╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm\n"_cp,
                      List_Line_Prefix, S->b_fo, S->b_fu);
    Check_Cross_Section(S, nullptr, 0, "");
  }
  return 0;
}

int Write_Girder_Class(const Cross_Section& S, double N, double M, const std::vector<Girder_Part_Stresses>* parts,
                       int no_raise, double gamma_M0, int class_4_only, int stresses_besides_sigma,
                       const char* still_verified, std::FILE* list, int depth) {
  // With a list, depth 2 and more asks the classification for its short form and depth 1 for none,
  // as the class is then printed here.
  const int class_depth = list ? (depth >= 2 ? 1 : 0) : depth;
  if (list && depth >= 2) Write_List_Text(list, "%s╬_Querschnittsklasse\n%s"_cp, List_Line_Prefix, List_Line_Prefix);
  // Given parts replace the classification from N and M entirely, so both go unused in that case.
  const int k = parts ? Classify_Girder_Parts(*parts, S.material.f_y, no_raise, gamma_M0, list, class_depth)
                      : Classify_Girder_Section(S, N, M, no_raise, gamma_M0, nullptr, nullptr, nullptr, list,
                                                class_depth, "");
  if (!list || depth < 1) return k;
  if (depth == 1)
    Write_List_Text(list, "%sQuerschnittsklasse: %d", List_Line_Prefix, k);
  else
    Write_List_Text(list, "%s", List_Line_Prefix);
  // Class 4 gets its remark at either depth, a lower class from depth 2 on; at depth 1 it shows
  // just the number.
  if (k == 4) {
    Write_List_Text(list, "  ê  Nachweis für Plattenbeulen erforderlich %s"_cp, Get_Red_Alarm_Marker());
  } else if (depth >= 2) {
    Write_List_Text(list, "  ê  Nachweis für Plattenbeulen nicht erforderlich"_cp);
    // The addition is left out in one case: class_4_only set and stresses_besides_sigma 0. A shear
    // stress alone is enough to bring it back.
    if (!class_4_only || stresses_besides_sigma) {
      Write_List_Text(list, " (zur Info) %s", Get_Purple_Alarm_Marker());
      if (still_verified && *still_verified)
        Write_List_Text(list, "\n%s  ê  %s"_cp, List_Line_Prefix, still_verified);
    }
  }
  Write_List_Text(list, "\n");
  return k;
}
