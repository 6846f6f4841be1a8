// The input check's welds and notch details: the flange-to-web welds the
// fatigue and load-introduction checks verify, the weld correlation factor,
// the notch points' categories and the transverse stiffeners' web welds.
#include "calculation/input_check_steps.h"

#include <utility>

#include "connections/weld_joint.h"
#include "crane_runway/fatigue_verification.h"
#include "crane_runway/flange_welds.h"
#include "crane_runway/load_ribs.h"
#include "materials/safety_factors.h"
#include "output/limit_relation.h"
#include "output/verdict_markers.h"

using namespace input_findings;

namespace input_check_steps {

namespace {

// The junction whose welds the edition verifies (ENTERED_THROAT_WELDS_TOP
// or _BOTTOM), 0 for none.
unsigned Verified_Flange_Welds(const Position_Record& p) {
  if (p.load_introduction) {
    if (!p.load_intro.ultimate || !(p.F_GZT > LOAD_TOLERANCE)) return 0;
  } else if (!(p.fatigue && p.crane_girder)) {
    return 0;
  }
  const bool bottom = p.load_flange == LOAD_ON_BOTTOM_FLANGE;
  if (!Has_Loaded_Flange_Welds(p.girder, bottom)) return 0;
  return bottom ? ENTERED_THROAT_WELDS_BOTTOM : ENTERED_THROAT_WELDS_TOP;
}

// The junctions whose flange-to-web welds the edition verifies
// (ENTERED_THROAT_WELDS_* bits): the loaded flange's (Verified_Flange_Welds;
// the load introduction verifies no other), and in the fatigue edition,
// which has weld points at both junctions of a welded double-T girder that
// are not through-welded (crane-runway and bending girders alike; another
// girder has no notch points), both; plate buckling none.
unsigned Junctions_Of_Verified_Welds(const Position_Record& p) {
  const unsigned loaded = Verified_Flange_Welds(p);
  if (!p.fatigue || !Is_I_Like(p.girder.kind)) return loaded;
  return loaded | (Has_Loaded_Flange_Welds(p.girder, false) ? ENTERED_THROAT_WELDS_TOP : 0u) |
         (Has_Loaded_Flange_Welds(p.girder, true) ? ENTERED_THROAT_WELDS_BOTTOM : 0u);
}

}  // namespace

// The junctions whose raise line of a throat below 3 mm says that their
// welds are verified with the throat entered (ENTERED_THROAT_WELDS_*), or
// whose throat is refused by a line of its own (REFUSED_THROAT_*): every
// junction whose welds the edition verifies, with a throat above 0.1 mm or
// not (Refuse_Missing_Flange_Welds).
unsigned Entered_Throat_Welds(const Position_Record& p) {
  const Cross_Section& g = p.girder;
  const unsigned verified = Junctions_Of_Verified_Welds(p);
  unsigned bits = 0;
  if (verified & ENTERED_THROAT_WELDS_TOP)
    bits |= g.a_o > NO_WELD_THROAT ? ENTERED_THROAT_WELDS_TOP : REFUSED_THROAT_TOP;
  if (verified & ENTERED_THROAT_WELDS_BOTTOM)
    bits |= g.a_u > NO_WELD_THROAT ? ENTERED_THROAT_WELDS_BOTTOM : REFUSED_THROAT_BOTTOM;
  return bits;
}

namespace {

// A junction whose fillet welds the edition verifies (Junctions_Of_Verified_
// Welds) with a throat of 0.1 mm or less has no weld there: it is refused,
// one line naming the flange and its throat for each junction, the loaded
// flange's box naming it as loaded (a through-welded junction needs no
// throat and is not one of them).  Verifying such a junction's points as
// plain plate (no weld at all) would pass a girder whose welds fail.
void Refuse_Missing_Flange_Welds(Check_Run& run) {
  const Position_Record& p = *run.p;
  const Cross_Section& g = p.girder;
  const unsigned refused = Entered_Throat_Welds(p) & (REFUSED_THROAT_TOP | REFUSED_THROAT_BOTTOM);
  const unsigned loaded = Verified_Flange_Welds(p);
  for (const bool bottom : {false, true}) {
    if (!(refused & (bottom ? REFUSED_THROAT_BOTTOM : REFUSED_THROAT_TOP))) continue;
    const double a = bottom ? g.a_u : g.a_o;
    const Relation_Decimals d = Against(a, List_Relation::less_equal, NO_WELD_THROAT);
    const bool under_load = loaded & (bottom ? ENTERED_THROAT_WELDS_BOTTOM : ENTERED_THROAT_WELDS_TOP);
    const Named_Field throat{under_load ? "" : "Träger"_cp, bottom ? "a╬\\u╬r"_cp : "a╬\\o╬r"_cp,
                             bottom ? &g.a_u : &g.a_o};
    run.Report_Field(under_load ? FLANGE_WELD_THROAT : VERIFIED_FLANGE_WELD_THROAT, Line_Form::ALARM, throat,
                     bottom ? "Untergurt" : "Obergurt", bottom ? "u" : "o", d.value, a, d.limit,
                     NO_WELD_THROAT);
  }
}

}  // namespace

// The welds between the loaded flange and the web of a welded girder carry
// the load: the load introduction's ultimate check verifies them (the top
// flange, the bottom flange under a wheel of a crane-runway girder and
// that of a bending girder loaded there), the fatigue edition verifies its
// notch points at them (and at the other junction's welds).  A junction
// whose welds are verified but neither through-welded nor given a throat
// above 0.1 mm is an error (Refuse_Missing_Flange_Welds).  A throat below
// the 3 mm of EN 1993-1-8 4.5.2(2) is verified as entered; the fatigue
// edition, where no weld check follows, notes it here for the loaded flange
// as for the rail welds.
void Check_Flange_Welds(Check_Run& run) {
  const Position_Record& p = *run.p;
  const Cross_Section& g = p.girder;
  Refuse_Missing_Flange_Welds(run);
  const unsigned verified = Verified_Flange_Welds(p);
  if (!verified || !p.fatigue) return;
  const double a = verified == ENTERED_THROAT_WELDS_BOTTOM ? g.a_u : g.a_o;
  if (a > NO_WELD_THROAT) {
    Check_General_Min_Throat(a, "Halsnähte: "_cp, run.list, 0);
    Write_EC3_1_8_Note(run.list);
  }
}

// The correlation factor beta_w of the position's material (EN 1993-1-8
// Table 4.1), which the design strength of a fillet weld f_u/(beta_w
// gamma_M2) divides by: where the load introduction verifies fillet welds
// (the loaded flange's of a welded girder, those of a rail welded on, the
// ribs'), one of 0.001 or less is refused by name (no page shows it: a
// file's own values, or a grade without one, such as S355 MC), decided as
// the weld check decides it (MIN_PARTIAL_FACTOR).
void Check_Weld_Correlation_Factor(Check_Run& run) {
  const Position_Record& p = *run.p;
  const Crane_Rail_Record& rail = p.crane_rail;
  const bool rail_welds = p.crane_girder && p.load_intro.ultimate && p.F_GZT > LOAD_TOLERANCE &&
                          rail.connection == RAIL_SHEAR_RESISTANT && rail.means >= RAIL_CONTINUOUS_WELDS &&
                          rail.means <= RAIL_STAGGERED_WELDS && rail.a_w > NO_WELD_THROAT;
  const bool rib_welds =
      !p.crane_girder && p.transverse_stiffeners && p.load_intro.ribs && Rib_Welds_Given(p.a_st_f, p.a_st_w);
  if (!p.load_introduction || !(Verified_Flange_Welds(p) || rail_welds || rib_welds)) return;
  const double beta_w = p.material.beta_w;
  if (beta_w > MIN_PARTIAL_FACTOR) return;
  const Relation_Decimals d = Decimals_Against_Limit(beta_w, List_Relation::less_equal, MIN_PARTIAL_FACTOR, 2, 3);
  const Named_Field field{"Material", "β╬\\w╬r"_cp, &p.material.beta_w};
  run.Report_Field(FACTOR_TOO_SMALL, Line_Form::ALARM, field, field.List().c_str(), d.value, beta_w, d.limit,
                   MIN_PARTIAL_FACTOR);
}

// The detail categories of the notch points in use, after their generation:
// a category given below 0 is refused (the built-in table gives none).
void Check_Notch_Categories(Check_Run& run) {
  const Fatigue_Block& block = run.p->fatigue_block;
  for (int i = 0; i < block.point_count && i < MAX_NOTCH_POINTS; ++i) {
    const Notch_Point& point = block.points[i];
    if (point.kind < 0) continue;
    const std::pair<const char*, double> categories[] = {{"Δσ╬\\x,C╬r"_cp, point.delta_sigma_x_C},
                                                         {"Δσ╬\\z,C╬r"_cp, point.delta_sigma_z_C},
                                                         {"Δτ╬\\C╬r"_cp, point.delta_tau_C}};
    for (const auto& [symbol, value] : categories)
      if (!(value >= 0.0)) run.Report(NEGATIVE_CATEGORY, Line_Form::ALARM, i + 1, symbol, Below_Zero(value), value);
  }
}

// The transverse stiffeners' points the fatigue edition verifies
// (switched on, or of the side left out and verified all the same) take
// their category by the attachment length of their welds (EN 1993-1-9
// Table 8.4 detail 7): those at the weld ends on the web by the web welds'
// throat a_st,w, those on the flanges by the flange welds' a_st,f.  A throat
// of 0.1 mm or less is no weld and is refused, one line for each naming it
// (verified as l = t_s alone, the points would pass a stiffener whose welds
// fail; a stiffener without those welds is not a detail the program
// verifies).  Called after the notch points are generated.
void Refuse_Missing_Stiffener_Welds(Check_Run& run) {
  const Position_Record& p = *run.p;
  if (!p.fatigue || !p.transverse_stiffeners) return;
  const struct {
    bool web;
    const double* throat;
    const Alarm_Message& message;
    const char* symbol;
  } welds[] = {{true, &p.a_st_w, STIFFENER_WEB_WELD_THROAT, "a╬\\st,w╬r"_cp},
               {false, &p.a_st_f, STIFFENER_FLANGE_WELD_THROAT, "a╬\\st,f╬r"_cp}};
  const Fatigue_Block& block = p.fatigue_block;
  for (const auto& weld : welds) {
    if (*weld.throat > NO_WELD_THROAT) continue;
    for (int i = 0; i < block.point_count && i < MAX_NOTCH_POINTS; ++i) {
      const Notch_Point& point = block.points[i];
      if (Notch_Point_Verified_Kind(point) != NOTCH_TRANSVERSE_STIFFENER || ((point.flags & NOTCH_WEB) != 0) != weld.web ||
          point.active != 1)
        continue;
      const Relation_Decimals d = Against(*weld.throat, List_Relation::less_equal, NO_WELD_THROAT);
      const Named_Field field{"", weld.symbol, weld.throat};
      run.Report_Boxed(weld.message, Line_Form::ALARM,
                       run.Box_Text(weld.message.box, field.Box(p).c_str(), d.value, *weld.throat, d.limit, NO_WELD_THROAT),
                       d.value, *weld.throat, d.limit, NO_WELD_THROAT);
      break;
    }
  }
}
}  // namespace input_check_steps
