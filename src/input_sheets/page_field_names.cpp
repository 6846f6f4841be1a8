#include "input_sheets/page_field_names.h"

#include <string>
#include <utility>

#include "input_sheets/detail_page_items.h"
#include "input_sheets/profile_panel.h"
#include "platform/cp850_text.h"
#include "position/crane_rail.h"
#include "position/load_introduction_block.h"

namespace {

using S = Cross_Section;
using P = Position_Record;

// The buckling page shows its lengths L_e and the further one in cm.
constexpr double BUCKLING_LENGTH_TO_PAGE = 0.1;

// The members of a section that the panels edit.
constexpr double S::*SECTION_MEMBERS[] = {&S::h,    &S::t_w,  &S::b_fo, &S::t_fo, &S::b_fu, &S::t_fu,
                                          &S::b_uo, &S::b_uu, &S::r,    &S::r_2,  &S::a_o,  &S::a_u};

bool Is(const void* field, const double& member) { return field == static_cast<const void*>(&member); }
bool Is(const void* field, const int& member) { return field == static_cast<const void*>(&member); }

// The member of the section at field, or none.
double S::*Member_At(const S& s, const void* field) {
  for (double S::*member : SECTION_MEMBERS)
    if (Is(field, s.*member)) return member;
  return nullptr;
}

// A field in mm (or in a unit the check's line shares) named by its symbol.
Page_Field_Name Named(std::string symbol) { return {std::move(symbol), nullptr, 1.0}; }
// A field the page shows in the unit given, value times to_page.
Page_Field_Name Named(std::string symbol, const char* unit, double to_page) {
  return {std::move(symbol), unit, to_page};
}
// One of the position's fields that the pages show in dialog units.
Page_Field_Name In_Dialog_Units(std::string symbol, double P::*field, const char* unit) {
  return Named(std::move(symbol), unit, Dialog_Factor(field));
}

// A dimension of a section as the page shows that section: the girder on
// its panel (a box girder of plate buckling in the simplified input) or as
// the single buckling panel's plate, the ribs of the load introduction as
// their plate, every other section in the simplified input of its panel.
std::string Section_Symbol(const P& p, const S& s, double S::*d) {
  if (&s == &p.girder) {
    if (p.plate_buckling && p.direct_stress_input) return d == &S::h ? "b" : d == &S::t_w ? "t" : "";
    return Profile_Panel_Symbol(s.kind, p.plate_buckling && s.kind == PROFILE_BOX ? 0 : 1, d);
  }
  if (&s == &p.transverse_stiffener && p.load_introduction)
    return d == &S::t_w ? "t_st" : d == &S::h ? "b_st" : d == &S::b_fo ? "l_st" : "";
  return Profile_Panel_Symbol(s.kind, 0, d);
}

// The sections of the position that the pages show.
const S* Section_Holding(const P& p, const void* field) {
  const S* sections[] = {&p.girder, &p.transverse_stiffener, &p.layouts[0].section, &p.layouts[1].section,
                         &p.layouts[2].section, &p.load_intro.crossing_girder};
  for (const S* s : sections)
    if (Member_At(*s, field)) return s;
  return nullptr;
}

Page_Field_Name Rail_Field(const P& p, const void* field) {
  const Crane_Rail_Record& r = p.crane_rail;
  const bool own_width = r.kind == RAIL_FLAT_BAR || r.kind == RAIL_SPECIAL;
  if (Is(field, r.b_r)) return Named(own_width ? "b" : "b_f");
  if (Is(field, r.b_k)) return Named("b_k");
  if (Is(field, r.h)) return Named("h");
  if (Is(field, r.h_r)) return Named("h'");
  if (Is(field, r.a_w)) return Named("a_w");
  if (Is(field, r.l_w)) return Named("l_w");
  if (Is(field, r.e_s)) return Named("e_s");
  const Fastener_Record& f = r.fastener;
  const std::pair<const double*, const char*> bolt[] = {
      {&f.f_yb, "f_yb"}, {&f.f_ub, "f_ub"}, {&f.d, "d"},     {&f.delta_d, "Δd"_cp}, {&f.A, "A"},  {&f.A_s, "A_s"},
      {&f.s, "d_s"},     {&f.e, "d_e"},     {&f.t_k, "t_k"}, {&f.t_m, "t_m"},       {&f.d_p, "d_p"}, {&f.t_p, "t_p"}};
  for (const auto& [value, symbol] : bolt)
    if (field == value) return Named(symbol);
  return {};
}

Page_Field_Name Load_Field(const P& p, const void* field) {
  // The load introduction shows both limit states; the other editions one
  // load.
  const bool states = p.load_introduction != 0;
  if (Is(field, p.F_GZT)) return In_Dialog_Units(states ? "F_z,Ed (GZT)" : "F_z,Ed", &P::F_GZT, "kN");
  if (Is(field, p.F_GZG)) return In_Dialog_Units(states ? "F_z,Ed (GZG)" : "F_z,Ed", &P::F_GZG, "kN");
  if (Is(field, p.H_GZT)) return In_Dialog_Units("H_Ed (GZT)", &P::H_GZT, "kN");
  if (Is(field, p.H_GZG)) return In_Dialog_Units("H_Ed (GZG)", &P::H_GZG, "kN");
  if (Is(field, p.e_y)) return Named("e_y");
  if (Is(field, p.n_y)) return Named("n_y");
  if (Is(field, p.a_R)) return In_Dialog_Units("a_R", &P::a_R, "cm");
  if (Is(field, p.x_e)) return In_Dialog_Units("x_e", &P::x_e, "cm");
  if (Is(field, p.s_s)) return Named("s_s");
  const Load_Introduction_Block& b = p.load_intro;
  if (Is(field, b.plate_thickness)) return Named(b.load_kind == LOAD_BY_SUPPORT ? "b_eff" : "t_p");
  if (Is(field, b.plate_weld)) return Named("a_w");
  if (Is(field, b.end_distance)) return Named("c");
  return {};
}

Page_Field_Name Stiffener_Field(const P& p, const void* field) {
  if (Is(field, p.a)) return In_Dialog_Units("a", &P::a, "cm");
  if (Is(field, p.c_st)) return Named(p.fatigue ? "c_st,q" : "c_st");
  if (Is(field, p.a_st_f)) return Named("a_st,f");
  if (Is(field, p.a_st_w)) return Named("a_st,w");
  for (const Stiffener_Layout& l : p.layouts) {
    if (Is(field, l.count)) return Named("n_st");
    if (Is(field, l.d_st0)) return Named("d_st,0");
    if (Is(field, l.d_st)) return Named("d_st");
    if (Is(field, l.a_w)) return Named("a_st");
  }
  return {};
}

Page_Field_Name Block_Field(const P& p, const void* field) {
  const Buckling_Block& b = p.buckling;
  if (Is(field, b.shear_lag_length)) return Named("L_e", "cm", BUCKLING_LENGTH_TO_PAGE);
  if (Is(field, b.edge_distance_c)) return Named("c");
  for (const double& alpha : b.alpha_cr)
    if (Is(field, alpha)) return Named("α_cr"_cp);
  for (const double& sigma_z : b.combination_stresses[STRESS_SIGMA_Z])
    if (Is(field, sigma_z)) return Named("σ_Ed,z"_cp);
  const Fatigue_Block& f = p.fatigue_block;
  if (Is(field, f.lambda_sigma)) return Named("λ_σ"_cp);
  if (Is(field, f.lambda_tau)) return Named("λ_τ"_cp);
  if (Is(field, f.lambda_sigma_next)) return Named("λ_σ+"_cp);
  if (Is(field, f.lambda_tau_next)) return Named("λ_τ+"_cp);
  if (Is(field, f.gamma_Mf)) return Named("γ_Mf"_cp);
  const Material_Record& m = p.material;
  if (Is(field, m.band[0].f_y)) return Named("f_y");
  if (Is(field, m.band[0].f_u)) return Named("f_u");
  if (Is(field, m.E)) return Named("E");
  return {};
}

}  // namespace

Page_Field_Name Page_Name_Of_Field(const Position_Record& p, const void* field) {
  if (!field) return {};
  if (const S* s = Section_Holding(p, field)) return Named(Section_Symbol(p, *s, Member_At(*s, field)));
  for (const auto& name : {Stiffener_Field(p, field), Load_Field(p, field), Rail_Field(p, field),
                           Block_Field(p, field)})
    if (!name.symbol.empty()) return name;
  return {};
}

void Register_Page_Field_Names() { Set_Page_Field_Naming(Page_Name_Of_Field); }
