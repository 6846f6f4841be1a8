// Second half of the reduced stress method (EN 1993-1-5 section 10): the
// critical load factors from the eigenvalue tool, the flange outstands of I
// and T girders and the overhangs of a box girder's flanges, every plate panel (web, of a box under biaxial loading
// both webs; for the rectangle and the box also the two flanges) under a
// single and a double transverse load, the checks of the method's
// preconditions and the overall utilisation.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cross_sections/cross_section.h"
#include "cross_sections/web_geometry.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "plate_buckling/buckling_list_steps.h"
#include "plate_buckling/buckling_units.h"
#include "plate_buckling/failed_check.h"
#include "plate_buckling/girder_gross_section.h"
#include "plate_buckling/panel_classes.h"
#include "plate_buckling/patch_load_stress.h"
#include "plate_buckling/reduced_stress_method.h"
#include "plate_buckling/reduced_stress_subpanels.h"
#include "plate_buckling/reduced_stresses.h"
#include "plate_buckling/stiffener_checks.h"
#include "platform/cp850_text.h"
#include "position/buckling_block.h"

using namespace buckling;

namespace {

// Sub-panel factors of the eigenvalue tool on one list line.
constexpr int TOOL_FACTORS_PER_LINE = 6;

// One plate panel of the girder with its edge stresses.
struct Panel_Values {
  double t = 0.0;        // thickness, mm
  double b = 0.0;        // width, mm
  double sigma_2 = 0.0;  // at the edge y = 0, N/mm²
  double sigma_1 = 0.0;  // at the edge y = b
  double tau = 0.0;
  bool stiffened = false;
};

// The transverse load on the web panel.
struct Web_Load {
  bool acts = false;     // sigma_z of at least 0.001
  double F = 0.0;        // the load that acts, N (2 F_z,Ed in the pair's pass)
  double l = 0.0;        // its length before the cut at a, mm
  double l_eff = 0.0;    // min(l, a), mm
  double sigma_z = 0.0;  // N/mm²
  double a_R = 0.0;      // for the panel record
  double s_s = 0.0;      // stiff bearing length of the load that acts (of the pair: a_R), mm
  int form = 0;          // 0 s_s + 2 t_f, 1 s_s + t_f + c, 2 s_s alone, 4 stress combination
};

// One plate panel the method verifies: the web, a flange of the rectangle
// or the box, and for a box under biaxial loading each of its two webs
// (EN 1993-1-5 10(5): every panel with its own stresses).
enum class Web_Side { one, left, right };
struct Panel_Slot {
  int group = BUCKLING_WEB;   // BUCKLING_WEB, _TOP_FLANGE, _BOTTOM_FLANGE: its stiffeners
  Web_Side web = Web_Side::one;
};
constexpr int PANEL_SLOT_CAPACITY = 4;

struct Method {
  Buckling_Panel_Model* model;
  Reduced_Stress_State* state;
  const Cross_Section& S;
  bool box_biaxial;
  bool combination;
  int kind;
  Panel_Slot slots[PANEL_SLOT_CAPACITY];
  int slot_count = 0;
  // The eigenvalue tool's factors of the right web of a box under biaxial
  // loading (those of the left web, or of the one web, stay in the model).
  double right_web_alpha_cr = 0.0;
  std::unique_ptr<Buckling_Stiffener_Group> right_web_group;
  Method(Buckling_Panel_Model* m, Reduced_Stress_State* s)
      : model(m),
        state(s),
        S(s->S),
        box_biaxial(s->box_biaxial != 0),
        combination(m->stress_combination != 0),
        kind(s->S.kind) {
    if (box_biaxial) {
      slots[slot_count++] = {BUCKLING_WEB, Web_Side::left};
      slots[slot_count++] = {BUCKLING_WEB, Web_Side::right};
      if (model->groups[BUCKLING_WEB].count > 0) {
        right_web_group = std::make_unique<Buckling_Stiffener_Group>();
        Copy_Stiffener_Group(&model->groups[BUCKLING_WEB], right_web_group.get());
      }
    } else {
      slots[slot_count++] = {BUCKLING_WEB, Web_Side::one};
    }
    if (Is_Two_Web_Kind(kind)) {
      slots[slot_count++] = {BUCKLING_TOP_FLANGE, Web_Side::one};
      slots[slot_count++] = {BUCKLING_BOTTOM_FLANGE, Web_Side::one};
    }
  }

  // The stiffener group of a panel (the right web of a box its own copy,
  // which keeps its sub-panels' tool factors) and the panel's factor.
  Buckling_Stiffener_Group& Group(const Panel_Slot& slot) const {
    return slot.web == Web_Side::right && right_web_group ? *right_web_group : model->groups[slot.group];
  }
  double& Alpha_Cr(const Panel_Slot& slot) {
    return slot.web == Web_Side::right ? right_web_alpha_cr : model->alpha_cr[slot.group];
  }
  double Alpha_Cr_Given_Or_Found(const Panel_Slot& slot) const {
    // A given factor is the web's, for either web of a box.
    if (slot.web == Web_Side::right && model->coefficient_source != COEFFICIENTS_GIVEN) return right_web_alpha_cr;
    return model->alpha_cr[slot.group];
  }

  struct State_Edges {
    double top, bottom;
  };
  State_Edges Web_Edges(double sigma_top, double sigma_bottom, double z_1, double z_2) const {
    const double g = S.h > ABSENT ? (sigma_bottom - sigma_top) / S.h : 0.0;
    return {sigma_top + g * z_1, sigma_top + g * z_2};
  }

  Panel_Values Values(const Panel_Slot& slot) const {
    const int p = slot.group;
    Panel_Values v;
    v.stiffened = model->groups[p].count > 0;
    const double f_o = v.stiffened ? 0.0 : state->f_o;
    const double f_u = v.stiffened ? 0.0 : state->f_u;
    const double h = S.h;
    if (p == BUCKLING_WEB) {
      v.t = S.t_w;
      v.b = v.stiffened ? h - S.t_fo - S.t_fu : S.d_w;
      const double z_1 = S.t_fo + f_o;
      const double z_2 = h - S.t_fu - f_u;
      if (combination) {
        v.sigma_2 = state->sigma_o;
        v.sigma_1 = state->sigma_u;
        v.tau = state->tau;
      } else if (box_biaxial) {
        const bool right = slot.web == Web_Side::right;
        const State_Edges e = right ? Web_Edges(state->sigma_or, state->sigma_ur, z_1, z_2)
                                    : Web_Edges(state->sigma_ol, state->sigma_ul, z_1, z_2);
        v.sigma_2 = e.top;
        v.sigma_1 = e.bottom;
        v.tau = right ? state->tau_zr : state->tau_zl;
      } else {
        const State_Edges e = Web_Edges(state->sigma_o, state->sigma_u, z_1, z_2);
        v.sigma_2 = e.top;
        v.sigma_1 = e.bottom;
        v.tau = state->tau;
      }
      return v;
    }
    const bool top = p == BUCKLING_TOP_FLANGE;
    v.t = top ? S.t_fo : S.t_fu;
    v.b = v.stiffened ? (top ? S.b_fo : S.b_fu) - 2.0 * S.t_w : (top ? S.c_fo : S.c_fu);
    if (box_biaxial) {
      const double left = top ? state->sigma_ol : state->sigma_ul;
      const double right = top ? state->sigma_or : state->sigma_ur;
      const double b_f = top ? S.b_fo : S.b_fu;
      const double f = top ? f_o : f_u;
      if (b_f > ABSENT) {
        v.sigma_2 = left + (f + S.t_w) * (right - left) / b_f;
        v.sigma_1 = left + (right - left) * (b_f - S.t_w - f) / b_f;
      }
      v.tau = top ? state->tau_yo : state->tau_yu;
    } else {
      const double g = h > ABSENT ? (state->sigma_u - state->sigma_o) / h : 0.0;
      v.sigma_2 = v.sigma_1 = state->sigma_o + (top ? S.t_fo / 2.0 : h - S.t_fu / 2.0) * g;
    }
    return v;
  }

  // The single transverse load on the web (the pair's pass is formed from
  // it by the panel loop).
  Web_Load Load() const {
    Web_Load w;
    const double a = model->a;
    if (combination) {
      if (!state->load_present) return w;
      w.form = 4;
      w.l = model->s_s;
      w.s_s = model->s_s;
      w.l_eff = std::min(model->s_s, a);
      w.sigma_z = model->sigma_z;
      w.a_R = 0.0;
      w.acts = std::fabs(w.sigma_z) >= ABSENT && w.l_eff > ABSENT;
      if (!w.acts) w.sigma_z = 0.0;
      return w;
    }
    if (!state->load_present) return w;
    const bool bottom = model->load_on_bottom_flange != 0;
    const double t_f = bottom ? S.t_fu : S.t_fo;
    const double b_f = bottom ? S.b_fu : S.b_fo;
    w.F = model->F_z_Ed;
    w.a_R = model->a_R;
    w.s_s = model->s_s;
    if (b_f <= ABSENT || t_f <= ABSENT) {
      w.l = model->s_s;
      w.form = 2;
    } else if (model->location == BUCKLING_AT_GIRDER_END && model->c <= t_f) {
      w.l = model->s_s + t_f + model->c;
      w.form = 1;
    } else {
      w.l = model->s_s + 2.0 * t_f;
      w.form = 0;
    }
    w.l_eff = std::min(w.l, a);
    if (w.l_eff > ABSENT) w.sigma_z = w.F / (w.l_eff * S.t_w);
    w.acts = std::fabs(w.sigma_z) >= ABSENT;
    if (!w.acts) w.sigma_z = 0.0;
    return w;
  }

  void Fill_Plate(Plate_Record* plate, double t, double b) const {
    Init_Plate(plate);
    Copy_Material(&S.material, &plate->material);
    plate->t = t;
    plate->b = b;
    plate->l = model->a;
  }
};

const char* Panel_Name(const Panel_Slot& slot) {
  if (slot.group == BUCKLING_WEB && slot.web == Web_Side::left) return "Steg links";
  if (slot.group == BUCKLING_WEB && slot.web == Web_Side::right) return "Steg rechts";
  return Buckling_Plate_Name(slot.group);
}

// Step 1: critical load factors of every panel and sub-panel from the
// eigenvalue tool, for longitudinal and shear stresses (the transverse
// share is added by each panel's verification).
void Calc_Tool_Factors(Method& m, std::FILE* list, int depth) {
  Buckling_Panel_Model* model = m.model;
  const char* P = List_Line_Prefix;
  const bool print = list && depth >= 1;
  if (print) Write_List_Text(list, "%s╬_Beulwerte╬r ╬S(Z9-Werkzeug)╬r\n"_cp, P);
  for (int k = 0; k < m.slot_count; ++k) {
    const Panel_Slot& slot = m.slots[k];
    const int p = slot.group;
    Panel_Values v = m.Values(slot);
    const Web_Load load = p == BUCKLING_WEB ? m.Load() : Web_Load{};
    Plate_Record plate;
    m.Fill_Plate(&plate, v.t, v.b);
    if (print && !m.combination) Write_List_Text(list, "%s%s: ", P, Panel_Name(slot));
    int values = 0;
    const bool shear = std::fabs(v.tau) >= ABSENT;
    if (v.sigma_2 <= ABSENT && v.sigma_1 <= ABSENT) {
      if (shear) {
        if ((v.sigma_2 < -0.1 || v.sigma_1 < -0.1) && print && depth >= 2) {
          Write_List_Text(list, " (reines Schubbeulen)");
          ++values;
        }
        v.sigma_2 = v.sigma_1 = 0.0;
      }
    }
    const bool acts = v.sigma_2 > ABSENT || v.sigma_1 > ABSENT || shear;
    if (acts) {
      const Buckling_Stiffener_Group* group = v.stiffened ? &m.Group(slot) : nullptr;
      const double alpha = Calc_Reduced_Stress_Tool_Alpha_Cr(&plate, v.sigma_1, v.sigma_2, v.tau,
                                                             model->load_on_bottom_flange, load.l_eff, load.a_R, group,
                                                             model->suppress_local_buckling, list);
      m.Alpha_Cr(slot) = alpha > ABSENT ? alpha : 0.0;
      if (print) {
        Write_List_Text(list, "α╬\\cr╬r = %.3lf"_cp, m.Alpha_Cr(slot));
        if (model->suppress_local_buckling && !shear && !load.acts) Write_List_Text(list, "╬/*╬r"_cp);
      }
      ++values;
    }
    if (v.stiffened) {
      Buckling_Stiffener_Group& group = m.Group(slot);
      Sub_Panel_Stresses sub[BUCKLING_SUB_PANEL_CAPACITY];
      const int count = Calc_Sub_Panel_Stresses(&group, v.t, v.b, v.sigma_2, v.sigma_1, load.sigma_z, load.l_eff,
                                                model->load_on_bottom_flange, sub);
      for (int i = 0; i < count; ++i) {
        double s_2 = sub[i].sigma_start;
        double s_1 = sub[i].sigma_end;
        if (s_2 < ABSENT && s_1 < ABSENT && shear) s_2 = s_1 = 0.0;
        // A sub-panel of no width (stiffeners that touch) does not buckle:
        // no tool run, its alpha_cr,i unbounded (Verify_Reduced_Stresses).
        if (sub[i].w > ABSENT && (s_2 >= ABSENT || s_1 >= ABSENT || shear)) {
          Plate_Record plate_i;
          m.Fill_Plate(&plate_i, v.t, sub[i].w);
          const double alpha = Calc_Reduced_Stress_Tool_Alpha_Cr(&plate_i, s_1, s_2, v.tau, model->load_on_bottom_flange,
                                                                 sub[i].l_eff, 0.0, nullptr, 0, list);
          group.sub_panel_alpha_cr.value[i] = alpha > ABSENT ? alpha : 0.0;
          if (print) {
            if (values > 0 && values % TOOL_FACTORS_PER_LINE == 0)
              Write_List_Text(list, "\n%s", P);
            else if (values > 0)
              Write_List_Text(list, ",");
            Write_List_Text(list, "  α╬\\cr,%d╬r = %.3lf"_cp, i + 1, group.sub_panel_alpha_cr.value[i]);
          }
          ++values;
        }
      }
    }
    if (print) Write_List_Text(list, "\n");
  }
}

// The point whose (10.5) gave the largest U so far: the panel's name, the
// edge of a panel (0 "o", 1 "u", -1 a point without an edge of its own: a
// flange outstand, a sub-panel), its signed sigma_x (N/mm²), the number of
// the sub-panel of a stiffened panel (0 the whole panel), whether the panel
// is stiffened, and whether it is the pass of a pair of transverse loads.
struct Governing_Point {
  const char* panel = nullptr;
  int edge = -1;
  double sigma_x = 0.0;
  int sub_panel = 0;
  bool stiffened = false;
  bool pair = false;
};

// The check at the point, as the final result names it: the stress check
// of a section of class 1 to 3 (plate buckling verified for information),
// else (10.5), with the panel and where in it.
std::string Point_Check(const Governing_Point& point, bool buckling_not_required) {
  std::string check = buckling_not_required ? "Spannungsnachweis " : "Nachweis (10.5) ";
  check += point.panel;
  if (point.sub_panel > 0)
    check += ", Einzelfeld " + std::to_string(point.sub_panel);
  else if (point.stiffened)
    check += ", Gesamtfeld";
  if (point.edge >= 0) check += point.edge == 0 ? ", Rand o" : ", Rand u";
  if (point.pair) check += " (Doppellast)";
  return check;
}

// The longitudinal stress at the point, beside the check it fails.
std::string Point_Values(const Governing_Point& point) {
  if (std::fabs(point.sigma_x) <= ABSENT) return "";
  return Formatted_List_Text("σ╬\\x,Ed╬r = %.1lf N/mm² (%s)"_cp, point.sigma_x, point.sigma_x < 0.0 ? "Zug" : "Druck");
}

// One outstand plate the method verifies: its name, thickness and width,
// and its stresses at the supported edge and at the free tip (N/mm²).
struct Outstand_Plate {
  const char* name;
  double t, c, sigma_root, sigma_tip;
};

// The overhangs of a box girder's flange beyond its webs (none where it has
// none): under uniaxial bending both alike (the stress of the flange's
// panel between the webs), under biaxial loading each side apart, from its
// web's corner to its tip on the line through both corners (the flange b_f
// wide between them).
std::vector<Outstand_Plate> Box_Flange_Overhangs(const Method& m, bool top) {
  const Cross_Section& S = m.S;
  const double b_u = Flange_Overhang(S, top);
  const double t_f = top ? S.t_fo : S.t_fu;
  const double b_f = top ? S.b_fo : S.b_fu;
  if (b_u <= ABSENT || t_f <= ABSENT || b_f <= ABSENT) return {};
  if (!m.box_biaxial) {
    const double sigma = m.Values({top ? BUCKLING_TOP_FLANGE : BUCKLING_BOTTOM_FLANGE, Web_Side::one}).sigma_1;
    return {{Flange_Overhang_Name(top), t_f, b_u, sigma, sigma}};
  }
  const double left = top ? m.state->sigma_ol : m.state->sigma_ul;
  const double right = top ? m.state->sigma_or : m.state->sigma_ur;
  const double rise = (right - left) * b_u / b_f;
  return {{Flange_Overhang_Name(top, Overhang_Side::left), t_f, b_u, left, left - rise},
          {Flange_Overhang_Name(top, Overhang_Side::right), t_f, b_u, right, right + rise}};
}

// The flange outstands of I and T girders and the legs of a channel or a Z
// section under the uniform stress at the flange's mid-plane, and the
// overhangs of a box girder's flanges beyond its webs: under uniaxial
// bending each flange's two alike (the stress of its panel between the
// webs), under biaxial loading each side apart, from its web's corner to
// its tip on the line through both corners (the flange b_f wide between
// them).  Each an outstand panel (EN 1993-1-5 4.4, Table 4.2 with psi of
// its edges; a uniform stress k_sigma 0.43).  Returns 1 on a verification
// error; raises U.
int Verify_Flange_Outstands(Method& m, Reduced_Stress_Panel* record, double* U, Governing_Point* point,
                            std::FILE* list, int depth) {
  const Cross_Section& S = m.S;
  const Reduced_Stress_State* state = m.state;
  const char* P = List_Line_Prefix;
  std::vector<Outstand_Plate> plates;
  if (m.kind == PROFILE_BOX) {
    for (const bool top : {true, false})
      for (const Outstand_Plate& overhang : Box_Flange_Overhangs(m, top)) plates.push_back(overhang);
  } else {
    if (std::fabs(state->sigma_o) <= ABSENT && std::fabs(state->sigma_u) <= ABSENT) return 0;
    if (S.A <= ABSENT || S.I_y <= ABSENT) return 1;  // no section values: nothing can be verified
    const double k = state->M / S.I_y;
    const double sigma_fo = state->N / S.A + k * (S.t_fo / 2.0 - S.z_s);
    const double sigma_fu = state->N / S.A + k * (S.h - S.z_s - S.t_fu / 2.0);
    if (list && depth >= 2)
      Write_List_Text(list, "%sSpannungen in den Gurtblechen σ╬\\o╬r = %.1lf N/mm², σ╬\\u╬r = %.1lf N/mm²\n"_cp, P,
                      sigma_fo, sigma_fu);
    plates.push_back({Buckling_Plate_Name(BUCKLING_TOP_FLANGE), S.t_fo, S.c_fo, sigma_fo, sigma_fo});
    plates.push_back({Buckling_Plate_Name(BUCKLING_BOTTOM_FLANGE), S.t_fu, S.c_fu, sigma_fu, sigma_fu});
  }
  int error = 0;
  for (const Outstand_Plate& outstand : plates) {
    // A flange that the section does not have (the bottom of a T) has no
    // outstand to verify; nor has a plate without stress.
    if (outstand.t <= ABSENT || outstand.c <= ABSENT) continue;
    if (!Reduced_Stresses_Act(outstand.sigma_root, outstand.sigma_tip, 0.0, 0.0)) continue;
    // Each block names its plate, as the panels below do ("Steg:").
    const bool heading = list && depth >= 1;
    if (heading) {
      Write_List_Text(list, "%s%s:\n", P, outstand.name);
      Indent_List();
    }
    Plate_Record plate;
    m.Fill_Plate(&plate, outstand.t, outstand.c);
    record->plate = &plate;
    record->internal = 0;
    record->column_like = 0;
    record->source = COEFFICIENTS_BY_FORMULAS;
    record->alpha_cr = 0.0;
    record->stiffeners.count = 0;
    record->sigma_2 = outstand.sigma_root;  // y = 0 the supported edge, y = b the free tip
    record->sigma_1 = outstand.sigma_tip;
    record->tau = record->sigma_z = 0.0;
    record->l_eff = 0.0;
    record->b_1 = record->b_2 = record->sigma_sl = 0.0;
    record->orthotropic = 0;
    const double U_f = Verify_Reduced_Stresses(record, list, depth);
    record->plate = nullptr;
    if (Utilisation_Failed(U_f))
      error = 1;
    else if (Raise_Utilisation_Maximum(*U, U_f))
      *point = {outstand.name, -1, std::fabs(record->governing_sigma_x) > 0.0 ? record->governing_sigma_x
                                                                             : outstand.sigma_root};
    if (heading) Indent_List_Back();
  }
  return error;
}

// The depth-2 line of the web's load-introduction length.
void Write_Load_Length(const Method& m, const Web_Load& load, std::FILE* list) {
  const char* P = List_Line_Prefix;
  const bool bottom = m.model->load_on_bottom_flange != 0;
  // A length beyond the panel is written against a with the digits that
  // read so.
  const bool beyond = load.l > m.model->a;
  const Relation_Decimals d =
      beyond ? Decimals_Against_Limit(load.l, List_Relation::greater, m.model->a, 1, 1) : Relation_Decimals{1, 1};
  if (load.form == 4) {
    Write_List_Text(list, "%sLasteinleitungslänge einer Querlast auf dem Beulfeld l╬\\eff╬r"_cp, P);
    Write_List_Text(list, " = %.*lf mm", d.value, m.model->s_s);
  } else {
    Write_List_Text(list, "%sLasteinleitungslänge einer Querlast auf dem Beulfeld l╬\\eff╬r"_cp, P);
    if (load.form == 0)
      Write_List_Text(list, bottom ? " = s╬\\s╬r + 2%st╬\\fu╬r"_cp : " = s╬\\s╬r + 2%st╬\\fo╬r"_cp, List_Multiply_Sign);
    else if (load.form == 1)
      Write_List_Text(list, bottom ? " = s╬\\s╬r + t╬\\fu╬r + c"_cp : " = s╬\\s╬r + t╬\\fo╬r + c"_cp);
    Write_List_Text(list, " = %.*lf mm", d.value, load.l);
  }
  if (beyond)
    Write_List_Text(list, " > a  →  l╬\\eff╬r = a = %.*lf mm"_cp, d.limit, m.model->a);
  else if (load.l < ABSENT)
    Write_List_Text(list, "  →  keine Querlast %s"_cp, Get_Red_Alarm_Marker());
  Write_List_Text(list, "\n");
}

// The precondition checks of one panel (EN 1993-1-5 8 and 9).  Returns 1
// when one fails.
int Check_Panel_Preconditions(const Method& m, const Panel_Slot& slot, const Panel_Values& v, int internal,
                              std::FILE* list, int depth) {
  const int p = slot.group;
  const Buckling_Panel_Model* model = m.model;
  const Cross_Section& S = m.S;
  int not_met = 0;
  if (m.kind != PROFILE_FLAT_BAR && p == BUCKLING_WEB) {
    double t_f = 0.0, b_f = 0.0;
    if (S.t_fo > ABSENT && S.b_fo > ABSENT && v.sigma_2 > ABSENT) {
      t_f = S.t_fo;
      b_f = Flange_Plate_Width(S, true);
    } else if (S.t_fu > ABSENT && S.b_fu > ABSENT && v.sigma_1 > ABSENT) {
      t_f = S.t_fu;
      b_f = Flange_Plate_Width(S, false);
    }
    if (t_f > 0.0) {
      double A_fc = std::floor(t_f * b_f);
      if (Is_Two_Web_Kind(m.kind)) A_fc = std::floor(A_fc / 2.0);
      Plate_Record web;
      m.Fill_Plate(&web, S.t_w, S.h - S.t_fo - S.t_fu);
      if (Check_Flange_Induced_Buckling(&web, internal, A_fc, v.sigma_2, v.sigma_1, model->stability_check,
                                        model->gamma_M0, model->flange_radius, FLANGE_INDUCED_WEB_BUCKLING, list,
                                        depth)) {
        not_met = 1;
        Name_Failed_Precondition(m.model, FLANGE_INDUCED_WEB_BUCKLING_NAME, Panel_Name(slot));
      }
    }
  }
  if (m.kind != PROFILE_FLAT_BAR && p != BUCKLING_WEB && m.box_biaxial && S.t_w > ABSENT && S.h > ABSENT &&
      (v.sigma_2 > ABSENT || v.sigma_1 > ABSENT)) {
    const double A = std::floor(std::floor(S.t_w * S.h) / 2.0);
    bool top = true;
    if (v.sigma_2 > v.sigma_1 + ABSENT)
      top = true;
    else if (v.sigma_1 > v.sigma_2 + ABSENT)
      top = false;
    else
      top = !(S.b_fo <= S.b_fu - ABSENT);
    Plate_Record flange;
    m.Fill_Plate(&flange, top ? S.t_fo : S.t_fu, (top ? S.b_fo : S.b_fu) - 2.0 * S.t_w);
    if (Check_Flange_Induced_Buckling(&flange, internal, A, v.sigma_2, v.sigma_1, model->stability_check,
                                      model->gamma_M0, model->flange_radius, WEB_INDUCED_FLANGE_BUCKLING, list,
                                      depth)) {
      not_met = 1;
      Name_Failed_Precondition(m.model, WEB_INDUCED_FLANGE_BUCKLING_NAME, Panel_Name(slot));
    }
  }
  if (p == BUCKLING_WEB && model->transverse_stiffener_present) {
    Plate_Record web;
    m.Fill_Plate(&web, S.t_w, S.h - S.t_fo - S.t_fu);
    if (Check_Transverse_Stiffeners(&model->transverse_stiffener, &web, model->a, v.sigma_2, v.sigma_1,
                                    model->gamma_M1, model->bearing_stiffener == 1, list, depth)) {
      not_met = 1;
      Name_Failed_Precondition(m.model, TRANSVERSE_STIFFENER_CHECK_NAME, "");
    }
  }
  return not_met;
}

}  // namespace

std::vector<Girder_Part_Stresses> Box_Biaxial_Girder_Parts(Buckling_Panel_Model* model, Reduced_Stress_State* state) {
  std::vector<Girder_Part_Stresses> parts;
  if (!model || !state) return parts;
  const Method m(model, state);
  const Cross_Section& S = m.S;
  const auto ratio = [](double c, double t) { return t < ABSENT ? 0.0 : c / t; };
  for (const bool top : {true, false}) {
    const int group = top ? BUCKLING_TOP_FLANGE : BUCKLING_BOTTOM_FLANGE;
    const Panel_Values v = m.Values({group, Web_Side::one});
    parts.push_back({Buckling_Plate_Name(group), PANEL_INTERNAL, ratio(top ? S.c_fo : S.c_fu, v.t), v.sigma_2,
                     v.sigma_1});
    // The two overhangs of a flange under the same stresses are one part,
    // named as under uniaxial bending.
    const std::vector<Outstand_Plate> overhangs = Box_Flange_Overhangs(m, top);
    const bool alike = overhangs.size() == 2 &&
                       std::fabs(overhangs[0].sigma_root - overhangs[1].sigma_root) < ABSENT &&
                       std::fabs(overhangs[0].sigma_tip - overhangs[1].sigma_tip) < ABSENT;
    for (const Outstand_Plate& overhang : overhangs) {
      parts.push_back({alike ? Flange_Overhang_Name(top) : overhang.name, PANEL_OUTSTAND,
                       ratio(overhang.c, overhang.t), overhang.sigma_root, overhang.sigma_tip});
      if (alike) break;
    }
  }
  for (int k = 0; k < m.slot_count; ++k) {
    const Panel_Slot& slot = m.slots[k];
    if (slot.group != BUCKLING_WEB) continue;
    const Panel_Values v = m.Values(slot);
    parts.push_back({Panel_Name(slot), PANEL_INTERNAL, ratio(S.d_w, S.t_w), v.sigma_2, v.sigma_1});
  }
  return parts;
}

int Verify_Reduced_Stress_Panels(Buckling_Panel_Model* model, Reduced_Stress_State* state, std::FILE* list,
                                 int depth) {
  if (!model || !state) return 1;
  Method m(model, state);
  const char* P = List_Line_Prefix;
  const bool print = list && depth >= 1;
  const bool detailed = list && depth >= 2;
  const int source = model->coefficient_source;
  int error = state->error ? 1 : 0;
  int not_met = 0;
  double U = 0.0;
  Governing_Point point;

  // Step 1.
  if (source == COEFFICIENTS_BY_EIGENVALUES) Calc_Tool_Factors(m, list, depth);

  // Step 2.
  if (print) Write_List_Text(list, "%s╬_Reduzierte Spannungen\n"_cp, P);
  Clear_Sub_Panel_Widths();
  Reduced_Stress_Panel prepared;
  prepared.gamma_M0 = model->gamma_M0;
  prepared.gamma_M1 = model->gamma_M1;
  prepared.bearing_stiffener = model->bearing_stiffener;
  prepared.load_side = model->load_on_bottom_flange;
  prepared.a_R = model->a_R;
  prepared.no_precondition_check = model->no_precondition_check;
  prepared.s_s = model->s_s;
  prepared.location = model->location;
  prepared.c = model->c;
  prepared.t_f = model->load_on_bottom_flange ? m.S.t_fu : m.S.t_fo;

  // The flanges' outstands: of I and T girders, a channel's or a Z
  // section's legs and a box girder's overhangs (EN 1993-1-5 4.4, k_sigma
  // 0.43), whichever is compressed.
  if (Is_Profile_Family(FAMILY_I_LIKE, m.kind) || Is_Profile_Family(FAMILY_T_LIKE, m.kind) ||
      Is_Profile_Family(FAMILY_CHANNELS, m.kind) || m.kind == PROFILE_Z || m.kind == PROFILE_BOX) {
    Reduced_Stress_Panel record = prepared;
    if (Verify_Flange_Outstands(m, &record, &U, &point, list, depth)) error = 1;
  }

  const bool outstand_web = m.kind == PROFILE_T || m.kind == PROFILE_HALF_I;
  for (int k = 0; k < m.slot_count; ++k) {
    const Panel_Slot& slot = m.slots[k];
    const int p = slot.group;
    const bool heading = print && m.kind != PROFILE_FLAT_BAR;
    const double indent = Get_Paragraph_Indent();
    if (heading) {
      Write_List_Text(list, "%s%s", P, Panel_Name(slot));
      if (m.box_biaxial && detailed) Write_List_Text(list, " (Randspannungen)");
      Write_List_Text(list, ":\n");
      Indent_List();
    }
    const Panel_Values v = m.Values(slot);
    Web_Load load;
    if (p == BUCKLING_WEB) {
      load = m.Load();
      if (detailed && state->load_present) Write_Load_Length(m, load, list);
    }
    const double sigma_z = load.acts ? load.sigma_z : 0.0;
    const bool acts = Reduced_Stresses_Act(v.sigma_2, v.sigma_1, v.tau, sigma_z);
    if (detailed && acts) {
      Write_List_Text(list, "%sSpannungen am Blechrand σ╬\\o╬r = %.1lf N/mm², σ╬\\u╬r = %.1lf N/mm²"_cp, P, v.sigma_2,
                      v.sigma_1);
      if (std::fabs(v.tau) > ABSENT) Write_List_Text(list, ", τ = %.1lf N/mm²"_cp, v.tau);
      if (std::fabs(sigma_z) > ABSENT) Write_List_Text(list, ", σ╬\\z╬r = %.1lf N/mm²"_cp, sigma_z);
      Write_List_Text(list, "\n");
    }
    if (!acts) {
      if (print) {
        Write_List_Text(list, "%sσ╬\\Ed╬r = %.1lf N/mm² ≤ 0"_cp, P, std::max(v.sigma_2, v.sigma_1));
        Write_List_Text(list, "  →  Nachweis nicht erforderlich %s\n"_cp, Get_Purple_Alarm_Marker());
      }
      Set_Paragraph_Indent(indent);
      continue;
    }
    if (Reduced_Stresses_Only_Tension(v.sigma_2, v.sigma_1, v.tau, sigma_z)) {
      // Tension does not buckle: the whole panel is verified against yield,
      // without sub-panels and without the checks against buckling of its
      // stiffeners and of the method's preconditions.
      Plate_Record plate;
      m.Fill_Plate(&plate, v.t, v.b);
      Reduced_Stress_Panel record = prepared;
      record.plate = &plate;
      record.sigma_2 = v.sigma_2;
      record.sigma_1 = v.sigma_1;
      const double U_p = Verify_Reduced_Stresses(&record, list, depth);
      if (Utilisation_Failed(U_p))
        error = 1;
      else if (Raise_Utilisation_Maximum(U, U_p))
        point = {Panel_Name(slot), record.governing_edge, record.governing_sigma_x, 0, false, false};
      Set_Paragraph_Indent(indent);
      continue;
    }

    // Passes: the single load, and the pair of loads (2 F over the pair's
    // bearing length, which the panel model's check fitted into the panel)
    // as a second pass, whatever the source of alpha_cr: a given alpha_cr
    // is taken for each pass, so that a second load never lowers U.
    const bool two_passes =
        p == BUCKLING_WEB && load.acts && Is_Transverse_Load_Pair(model->a_R) && !m.combination;
    for (int pass = 0; pass < (two_passes ? 2 : 1); ++pass) {
      Clear_Sub_Panel_Widths();
      Clear_Stiffener_Stiffness_Flag();
      Web_Load pass_load = load;
      if (pass == 1) {
        pass_load.F = 2.0 * model->F_z_Ed;
        pass_load.l_eff = model->a_R;
        pass_load.sigma_z = pass_load.F / (model->a_R * m.S.t_w);
        pass_load.a_R = model->a_R;
        pass_load.s_s = model->a_R;
      }
      if (two_passes && print) {
        if (pass == 0)
          Write_List_Text(list, "%sEinzellast F╬\\z,Ed╬r = %.1lf kN, l╬\\eff╬r = %.1lf mm:\n"_cp, P,
                          model->F_z_Ed * N_TO_KN, load.l_eff);
        else
          Write_List_Text(list, "%sDoppellast 2%sF╬\\z,Ed╬r = %.1lf kN, l╬\\eff╬r = %.1lf mm:\n"_cp, P,
                          List_Multiply_Sign, 2.0 * model->F_z_Ed * N_TO_KN, model->a_R);
        Indent_List();
      }
      Plate_Record plate;
      m.Fill_Plate(&plate, v.t, v.b);
      Reduced_Stress_Panel record = prepared;
      record.plate = &plate;
      record.internal = p == BUCKLING_WEB && outstand_web ? 0 : 1;
      record.sigma_2 = v.sigma_2;
      record.sigma_1 = v.sigma_1;
      record.tau = v.tau;
      record.sigma_z = pass_load.acts ? pass_load.sigma_z : 0.0;
      record.l_eff = pass_load.acts ? pass_load.l_eff : 0.0;
      record.a_R = pass_load.a_R;
      if (pass_load.acts) record.s_s = pass_load.s_s;
      record.source = source;
      record.alpha_cr = m.Alpha_Cr_Given_Or_Found(slot);
      record.orthotropic = model->orthotropic[p];
      double U_p = 0.0;
      if (!v.stiffened) {
        record.stiffeners.count = 0;
        record.column_like = model->a / v.b < COLUMN_LIKE_RATIO_BELOW ? 1 : 0;
        if (!record.column_like && detailed) Write_Column_Like_Skipped(list, model->a, v.b);
        U_p = Verify_Reduced_Stresses(&record, list, depth);
      } else {
        Copy_Stiffener_Group(&m.Group(slot), &record.stiffeners);
        U_p = Calc_Reduced_Stress_Subpanels(&record, list, depth);
        if (record.not_met) {
          not_met = 1;
          Name_Failed_Precondition(model, CLOSED_STIFFENER_LOCAL_BUCKLING_NAME, Panel_Name(slot));
        }
        if (!model->no_precondition_check) {
          m.Fill_Plate(&plate, v.t, v.b);
          if (Check_Longitudinal_Stiffeners(&model->groups[p].stiffener, &plate, list, depth)) {
            not_met = 1;
            Name_Failed_Precondition(model, Longitudinal_Stiffener_Check_Name(), Panel_Name(slot));
          }
        }
      }
      if (Utilisation_Failed(U_p))
        error = 1;
      else if (Raise_Utilisation_Maximum(U, U_p))
        point = {Panel_Name(slot), record.governing_edge, record.governing_sigma_x, record.governing_sub_panel,
                 v.stiffened, pass == 1};
      if (two_passes && print) Indent_List_Back();
    }
    if (heading) Set_Paragraph_Indent(indent);

    if (!model->no_precondition_check &&
        Check_Panel_Preconditions(m, slot, v, p == BUCKLING_WEB && outstand_web ? 0 : 1, list, depth))
      not_met = 1;
  }
  model->preconditions_not_met = not_met;
  Raise_Utilisation_Maximum(model->U, U);

  // Step 3.
  const bool failed = error || !Utilisation_Within_Range(U);
  if (!failed && point.panel)
    Name_Failed_Check(model, Point_Check(point, state->buckling_not_required != 0), Point_Values(point), U);
  if (print) {
    if (failed) {
      Write_Calculation_Error_Line(list, "");
    } else {
      Write_List_Text(list, "%s╬_Gesamtausnutzung:  ╬rU %s  %s  1  %s\n"_cp, P, Format_List_Utilisation_Relation(U).c_str(),
                      Utilisation_Relation_Sign(U), Get_Utilisation_Marker(U));
      Write_Failed_Point_Line(list, depth, model, U);
      if (not_met)
        Write_List_Text(list, "%sVoraussetzungen %snicht erfüllt %s\n"_cp, P, Get_Red_Colour_Escape(),
                        Get_Red_Alarm_Marker());
    }
  }
  return failed ? 1 : 0;
}
