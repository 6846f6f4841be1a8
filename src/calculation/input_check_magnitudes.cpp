// The input check's magnitudes: every input magnitude against the bound of
// its kind, the signs of dimensions, counts, grades and wheel loads, and the
// factors the verifications multiply or divide by.
#include "calculation/input_check_steps.h"

#include <cmath>
#include <string>

#include "crane_runway/fatigue_parameters.h"
#include "crane_runway/wheel_load_effects.h"
#include "materials/material_record.h"
#include "materials/steel_grades.h"
#include "output/limit_relation.h"
#include "plate_buckling/buckling_panel_model.h"
#include "position/buckling_block.h"
#include "position/load_combinations.h"
#include "position/load_introduction_block.h"

using namespace input_findings;

namespace input_check_steps {

// The partial factors the edition divides by must be positive and at most
// MAX_PARTIAL_FACTOR.  1 when one is not.
int Check_Partial_Factors(Check_Run& run) {
  const Position_Record& p = *run.p;
  const Partial_Safety_Factors& f = p.safety_factors;
  struct Factor {
    const char* name;
    double value;
  };
  Factor factors[4];
  int count = 0;
  if (p.plate_buckling) {
    factors[count++] = {"M0", f.gamma_M0};
    factors[count++] = {"M1", f.gamma_M1};
  } else if (p.fatigue) {
    factors[count++] = {"Mf", p.fatigue_block.gamma_Mf};
  } else if (p.load_introduction) {
    factors[count++] = {"M0", f.gamma_M0};
    factors[count++] = {"M1", f.gamma_M1};
    factors[count++] = {"M2", f.gamma_M2};
    factors[count++] = {"M,ser", f.gamma_M_ser};
  }
  int refused = 0;
  for (int i = 0; i < count; ++i) {
    const double value = factors[i].value;
    // NaN is refused as well: it compares false.  Above the maximum is
    // decided as the line states it (Relation_Le): a factor its digits
    // cannot show above 10 is 10.
    const bool too_small = !(value > MIN_PARTIAL_FACTOR);
    if (!too_small && Relation_Le(value, MAX_PARTIAL_FACTOR) != List_Relation::greater) continue;
    const List_Relation relation = too_small ? List_Relation::less_equal : List_Relation::greater;
    const double bound = too_small ? MIN_PARTIAL_FACTOR : MAX_PARTIAL_FACTOR;
    const Relation_Decimals d = Decimals_Against_Limit(value, relation, bound, 3, too_small ? 3 : 0);
    run.Report(too_small ? PARTIAL_FACTOR : PARTIAL_FACTOR_TOO_LARGE, Line_Form::ALARM, factors[i].name, d.value,
               value, d.limit, bound);
    refused = 1;
  }
  return refused;
}

namespace {

// Holds each magnitude against its bound; a value beyond it (or NaN) is
// reported with its own line.
struct Magnitude_Check {
  Check_Run& run;
  int refused = 0;

  // Whether the value lies within the bound (NaN does not), decided as the
  // line states it (Relation_Le): a value that no digits show beyond the
  // bound is the bound.  The plain comparison settles the common case first.
  static bool Within(double value, const Magnitude_Kind& kind) {
    const double magnitude = std::fabs(value);
    return magnitude <= kind.bound || Relation_Le(magnitude, kind.bound) != List_Relation::greater;
  }

  // false when the value lies beyond the bound (reported; its box names
  // the field and the bound in the page's unit).
  bool operator()(const Named_Field& f, double value, const Magnitude_Kind& kind) {
    if (Within(value, kind)) return true;
    run.Report_Beyond_Bound(f, value, kind.bound, kind.unit, kind.to_unit);
    refused = 1;
    return false;
  }

  // A dimension (a length, thickness, weld throat or spacing): within its
  // bound and not below 0.
  void Dimension(const Named_Field& f, double value, const Magnitude_Kind& kind) {
    if (!(*this)(f, value, kind) || !(value < 0.0)) return;
    run.Report_Field(NEGATIVE_DIMENSION, Line_Form::ALARM, f, f.List().c_str(), Below_Zero(value * kind.to_unit),
                     value * kind.to_unit, kind.unit);
    refused = 1;
  }

  // A length that must be given: one from 0 to below 0.001 mm is missing
  // (a negative one is refused as such).
  void Given(const Named_Field& f, double value) {
    if (!(value >= 0.0 && value < GEOMETRY_TOLERANCE)) return;
    run.Report_Missing(MISSING_DIMENSION, f, value, GEOMETRY_TOLERANCE);
    refused = 1;
  }

  // A factor the verification multiplies or divides by: above 0.
  void Factor(const Named_Field& f, double value) {
    if (value > 0.0) return;
    run.Report_Not_Positive(f, value);
    refused = 1;
  }

  // The bolts of the rail as the person gives them: their own strengths
  // and dimensions not below 0 (areas in mm²).
  void Bolts(const Fastener_Record& f) {
    if (f.own_strengths) {
      Dimension({"Schraube", "f╬\\yb╬r"_cp, &f.f_yb}, f.f_yb, STRENGTH);
      Dimension({"Schraube", "f╬\\ub╬r"_cp, &f.f_ub}, f.f_ub, STRENGTH);
    }
    if (!f.non_standard) return;
    const struct {
      const char* symbol;
      const double* value;
      const Magnitude_Kind& kind;
    } dimensions[] = {{"d", &f.d, LENGTH},          {"Δd"_cp, &f.delta_d, THICKNESS},
                      {"A", &f.A, AREA},            {"A╬\\s╬r"_cp, &f.A_s, AREA},
                      {"d╬\\s╬r"_cp, &f.s, LENGTH},   {"d╬\\e╬r"_cp, &f.e, LENGTH},
                      {"t╬\\k╬r"_cp, &f.t_k, LENGTH}, {"t╬\\m╬r"_cp, &f.t_m, LENGTH},
                      {"d╬\\p╬r"_cp, &f.d_p, LENGTH}, {"t╬\\p╬r"_cp, &f.t_p, THICKNESS}};
    for (const auto& d : dimensions) Dimension({"Schraube", d.symbol, d.value}, *d.value, d.kind);
  }

  // A count (of stiffeners) not below 0.
  void Count(const Named_Field& f, int count) {
    if (count >= 0) return;
    run.Report_Field(NEGATIVE_COUNT, Line_Form::ALARM, f, f.List().c_str(), count);
    refused = 1;
  }

  // A steel grade of the grade table: not below 0 (the material's read
  // values have no other bound here: a grade beyond the table is refused
  // by the derivation of its strengths).
  void Grade(const std::string& label, const Material_Record& m) {
    if (m.grade >= 0) return;
    run.Report(NEGATIVE_GRADE, Line_Form::ALARM, label.c_str(), m.grade);
    refused = 1;
  }

  // The input dimensions of a section (SECTION_INPUT_DIMENSIONS: h, t_w,
  // b_fo, t_fo, b_fu, t_fu, the overhangs of a box, the fillet radius and
  // the welds); label names it, a library section with its profile's name
  // (Section_Label), and each field is named as the page names it
  // (detailed: the page's input of the section, Page_Named_Dimension).  Its
  // material is the position's (Derive_Part_Materials), whose grade and
  // strengths are held on their own.
  void Section(const std::string& label, const Cross_Section& s, bool detailed = false) {
    for (const Section_Input_Dimension& d : SECTION_INPUT_DIMENSIONS)
      Dimension({Section_Label(label, s), Dimension_Symbol(Page_Named_Dimension(s.kind, detailed, d)), &(s.*d.value)},
                s.*d.value, Section_Dimension_Kind(d.value));
  }

  // The user's own strengths and modulus of a material: within their
  // bounds, not below 0, and each at least the smallest one taken
  // (SMALLEST_OWN_STRENGTH), a steel's f_u not below its f_y: the
  // verifications divide by them.  The page shows the strengths of the
  // first band, which hold for every thickness.  (The material's strengths
  // refused such a value without naming it at the window.)
  void Material(const std::string& label, const Material_Record& m) {
    if (!m.own_values) return;
    const Named_Field f_y{label, "f╬\\y╬r"_cp, &m.band[0].f_y}, f_u{label, "f╬\\u╬r"_cp, &m.band[0].f_u},
        E{label, "E", &m.E};
    for (int band = 0; band < 3; ++band) {
      const Strength_Pair& b = m.band[band];
      Dimension(f_y, b.f_y, STRENGTH);
      Dimension(f_u, b.f_u, STRENGTH);
    }
    Dimension(E, m.E, MODULUS);
    if (refused) return;
    // The bands of a banded steel grade (aluminium, and a grade beyond the
    // banded ones, take the first alone).
    const int bands = m.kind == MATERIAL_KIND_ALUMINIUM || m.grade > LAST_BANDED_STEEL_GRADE ? 1 : 3;
    for (int band = 0; band < bands; ++band) {
      const Strength_Pair& b = m.band[band];
      if (Own_Value_Missing(f_y, b.f_y) || Own_Value_Missing(f_u, b.f_u)) break;
      if (m.kind != MATERIAL_KIND_ALUMINIUM && b.f_y - STEEL_TENSILE_TOLERANCE > b.f_u) {
        const Relation_Decimals d = Against(b.f_u, List_Relation::less, b.f_y);
        run.Report_Field(TENSILE_BELOW_YIELD, Line_Form::ALARM, f_u, f_u.List().c_str(), d.value, b.f_u, d.limit,
                         b.f_y);
        refused = 1;
        break;
      }
    }
    Own_Value_Missing(E, m.E);
  }

  // An own strength or modulus below the smallest one taken: refused.
  bool Own_Value_Missing(const Named_Field& f, double value) {
    if (!(value < SMALLEST_OWN_STRENGTH)) return false;
    const Relation_Decimals d = Against(value, List_Relation::less, SMALLEST_OWN_STRENGTH, 0);
    run.Report_Field(OWN_STRENGTH_MISSING, Line_Form::ALARM, f, f.List().c_str(), d.value, value, d.limit,
                     SMALLEST_OWN_STRENGTH);
    refused = 1;
    return true;
  }

  void Combinations(const char* list_name, const Load_Combination* list, int count) {
    for (int i = 0; list && i < count; ++i) {
      const Load_Combination& c = list[i];
      // Named only where a value lies beyond its bound: the window checks
      // lists of some 10,000 combinations at every refresh.
      if (Within(c.N, FORCE) && Within(c.V_z, FORCE) && Within(c.M_y, MOMENT) && Within(c.V_y, FORCE) &&
          Within(c.M_z, MOMENT) && Within(c.M_x, MOMENT))
        continue;
      const std::string label = Combination_Name(list_name, i + 1, c) + ":";
      (*this)({label, "N", nullptr}, c.N, FORCE);
      (*this)({label, "V╬\\z╬r"_cp, nullptr}, c.V_z, FORCE);
      (*this)({label, "M╬\\y╬r"_cp, nullptr}, c.M_y, MOMENT);
      (*this)({label, "V╬\\y╬r"_cp, nullptr}, c.V_y, FORCE);
      (*this)({label, "M╬\\z╬r"_cp, nullptr}, c.M_z, MOMENT);
      (*this)({label, "M╬\\x╬r"_cp, nullptr}, c.M_x, MOMENT);
    }
  }
};

// The inputs of plate buckling that a sign would turn into another input
// (a negative length in place of none, a transverse stress of the other
// sense, a negative amplification factor): the distance c of a panel at
// the girder end, the span L_e of shear lag, the distance a_R of two single
// loads, the given alpha_cr (0 or below is none), and the transverse
// stresses of the stress combinations switched on (compression positive).
void Check_Buckling_Inputs(Magnitude_Check& check, const Position_Record& p) {
  if (!p.plate_buckling) return;
  const Buckling_Block& b = p.buckling;
  if (b.location == PANEL_AT_GIRDER_END) check.Dimension({"", "c", &b.edge_distance_c}, b.edge_distance_c, LENGTH);
  if (b.shear_lag) check.Dimension({"", "L╬\\e╬r"_cp, &b.shear_lag_length}, b.shear_lag_length, LENGTH);
  if (b.transverse_load) check.Dimension({"", "a╬\\R╬r"_cp, &p.a_R}, p.a_R, LENGTH);
  if (b.coefficient_source == CRITICAL_STRESS_GIVEN)
    for (int k = 0; k < (p.girder.kind == PROFILE_BOX ? 3 : 1); ++k)
      check.Factor({"Vergrößerungsfaktor"_cp, "α╬\\cr╬r"_cp, &b.alpha_cr[k]}, b.alpha_cr[k]);
  if (Uses_Stress_Combinations(&p) && b.transverse_load)
    for (int k = 0; k < 4; ++k)
      check.Dimension({"Spannungskombination " + std::to_string(k + 1), "σ╬\\Ed,z╬r"_cp,
                       &b.combination_stresses[STRESS_SIGMA_Z][k]},
                      b.combination_stresses[STRESS_SIGMA_Z][k], STRESS);
}

// The stiff bearing length s_s is given by the person (not derived from the
// rail, the wheel or the load kind): plate buckling with its transverse
// load, the fatigue edition's single load on a bending girder, and the
// load introduction's other load ("Sonstiges").
bool Bearing_Length_Given(const Position_Record& p) {
  if (p.plate_buckling) return p.buckling.transverse_load != 0;
  if (p.fatigue) return !p.crane_girder;
  return p.load_introduction && !p.crane_girder && p.load_intro.load_kind == LOAD_OTHER;
}

// The distance a_R of the wheel axles of a crane-runway girder enters the
// run: the wheels on its bottom flange (fatigue and load introduction), and
// the second wheel on its top flange in the load introduction (a_R of 0 is
// one wheel there).  A negative distance is no distance of two wheels: it
// is refused as it stands, as plate buckling refuses its own (it was once
// taken as one wheel without a word, where the pair fails).
bool Wheel_Axle_Distance_Used(const Position_Record& p) {
  if (!p.crane_girder || p.plate_buckling) return false;
  if (p.load_flange == LOAD_ON_BOTTOM_FLANGE) return p.fatigue || p.load_introduction;
  return p.load_introduction != 0;
}

}  // namespace

// Step 2: every input magnitude the edition uses against its bound, and the
// dimensions, weld throats, counts and steel grades not below 0.  1 when
// one is refused.
int Check_Input_Magnitudes(Check_Run& run) {
  const Position_Record& p = *run.p;
  Magnitude_Check check{run};
  check.Section("Träger"_cp, p.girder, Girder_Input_Detailed(p.girder));
  check.Material("Material", p.material);
  check.Grade("Material", p.material);
  check.Dimension({"Quersteifenabstand", "a", &p.a}, p.a, LENGTH);
  // A cut-out below 0 is refused as every dimension is (it once moved the
  // notch points onto the corner and took the ribs' cut-out away without a
  // word).
  check.Dimension({"Aussparung", "c╬\\st╬r"_cp, &p.c_st}, p.c_st, LENGTH);
  check.Dimension({"Nahtdicke", "a╬\\st,w╬r"_cp, &p.a_st_w}, p.a_st_w, THICKNESS);
  check.Dimension({"Nahtdicke", "a╬\\st,f╬r"_cp, &p.a_st_f}, p.a_st_f, THICKNESS);
  if (p.longitudinal_stiffeners) {
    // The flange groups are those of a box girder.
    const int groups = p.girder.kind == PROFILE_BOX ? 3 : 1;
    for (int g = 0; g < groups; ++g) check.Count({LAYOUT_NAMES[g], "n╬\\st╬r"_cp, &p.layouts[g].count}, p.layouts[g].count);
    for (int g = 0; g < 3; ++g) {
      const Stiffener_Layout& l = p.layouts[g];
      if (l.count <= 0) continue;
      check.Section(LAYOUT_NAMES[g], l.section);
      check.Dimension({LAYOUT_NAMES[g], "d╬\\st,0╬r"_cp, &l.d_st0}, l.d_st0, LENGTH);
      check.Dimension({LAYOUT_NAMES[g], "d╬\\st╬r"_cp, &l.d_st}, l.d_st, LENGTH);
      check.Dimension({LAYOUT_NAMES[g], "a╬\\w╬r"_cp, &l.a_w}, l.a_w, THICKNESS);
    }
  }
  if (p.transverse_stiffeners) check.Section("Quersteife", p.transverse_stiffener);
  const char* first_list = p.load_introduction ? "Lk GZG" : "Lk";
  check.Combinations(first_list, p.first_list, p.first_count);
  if (p.load_introduction) check.Combinations("Lk GZT", p.second_list, p.second_count);
  check({"", "F╬\\z,Ed,GZG╬r"_cp, &p.F_GZG}, p.F_GZG, FORCE);
  check({"", "H╬\\y,Ed,GZG╬r"_cp, &p.H_GZG}, p.H_GZG, FORCE);
  check({"", "F╬\\z,Ed,GZT╬r"_cp, &p.F_GZT}, p.F_GZT, FORCE);
  check({"", "H╬\\y,Ed,GZT╬r"_cp, &p.H_GZT}, p.H_GZT, FORCE);
  check({"", "e╬\\y╬r"_cp, &p.e_y}, p.e_y, LENGTH);
  check({"", "n╬\\y╬r"_cp, &p.n_y}, p.n_y, LENGTH);
  const Named_Field a_R{"", "a╬\\R╬r"_cp, &p.a_R};
  if (Wheel_Axle_Distance_Used(p))
    check.Dimension(a_R, p.a_R, LENGTH);
  else
    check(a_R, p.a_R, LENGTH);
  check({"", "x╬\\e╬r"_cp, &p.x_e}, p.x_e, LENGTH);
  const Named_Field s_s{"", "s╬\\s╬r"_cp, &p.s_s};
  if (Bearing_Length_Given(p))
    check.Dimension(s_s, p.s_s, LENGTH);
  else
    check(s_s, p.s_s, LENGTH);
  Check_Buckling_Inputs(check, p);
  if (p.crane_girder && (p.fatigue || p.load_introduction) && p.load_flange == LOAD_ON_BOTTOM_FLANGE &&
      (p.wheel_position == WHEEL_NEAR_SUPPORTED_END || p.wheel_position == WHEEL_NEAR_BUFFER))
    check.Dimension({"", "x╬\\e╬r"_cp, &p.x_e}, p.x_e, LENGTH);
  if (p.crane_girder && (p.fatigue || p.load_introduction)) {
    const Crane_Rail_Record& r = p.crane_rail;
    if (r.means == RAIL_BOLTED) check.Bolts(r.fastener);
    // A negative width is refused as entered (Rail_Width_Taken keeps it);
    // the head width of a flat bar or special form is that width and is
    // not named twice.
    check.Dimension({"Schiene", "b╬\\r╬r"_cp, &r.b_r}, r.b_r, LENGTH);
    if (r.b_k != r.b_r) check.Dimension({"Schiene", "b╬\\k╬r"_cp, &r.b_k}, r.b_k, LENGTH);
    const Named_Field h{"Schiene", "h", &r.h};
    check.Dimension(h, r.h, LENGTH);
    // A flat bar of no height is no rail.
    if (r.kind == RAIL_FLAT_BAR) check.Given(h, r.h);
    // The worn height follows from h and the wear but for a special form,
    // whose worn section is the person's.
    if (r.kind == RAIL_SPECIAL) check.Dimension({"Schiene", "h╬\\r╬r"_cp, &r.h_r}, r.h_r, LENGTH);
    check.Dimension({"Schiene", "a╬\\w╬r"_cp, &r.a_w}, r.a_w, THICKNESS);
    check.Dimension({"Schiene", "l╬\\w╬r"_cp, &r.l_w}, r.l_w, LENGTH);
    // The bolts' distance from the rail foot's edge: a negative one is
    // refused as it stands where the rail is bolted (it was once taken as
    // its magnitude without a word).
    const Named_Field e_s{"Schiene", "e╬\\s╬r"_cp, &r.e_s};
    if (r.means == RAIL_BOLTED)
      check.Dimension(e_s, r.e_s, LENGTH);
    else
      check(e_s, r.e_s, LENGTH);
  }
  if (p.load_introduction) {
    const Load_Introduction_Block& b = p.load_intro;
    // For a support the plate's thickness is the bearing length.
    check.Dimension({"Lasteinleitung", "t╬\\p╬r"_cp, &b.plate_thickness}, b.plate_thickness, LENGTH);
    check.Dimension({"Lasteinleitung", "a╬\\w╬r"_cp, &b.plate_weld}, b.plate_weld, THICKNESS);
    check.Dimension({"Lasteinleitung", "c", &b.end_distance}, b.end_distance, LENGTH);
    if (b.load_kind == LOAD_BY_CROSSING_GIRDER) check.Section("Lastträger"_cp, b.crossing_girder);
  }
  return check.refused;
}

// The vertical wheel or single loads the edition computes with act
// downwards: the fatigue load F_z,Ed, and the load introduction's F_z,Ed,GZG
// with the serviceability check and F_z,Ed,GZT with the ultimate check or the
// transverse-load check.  An upward one would silently count as no load.  1
// when one is negative.
int Check_Wheel_Load_Signs(Check_Run& run) {
  const Position_Record& p = *run.p;
  const char* kind = p.crane_girder ? "Rad" : "Einzel";
  struct Load {
    bool used;
    const char* symbol;
    const double* value;
  };
  const Load_Introduction_Block& b = p.load_intro;
  const Load loads[] = {
      {p.fatigue != 0, "F╬\\z,Ed╬r"_cp, &p.F_GZG},
      {p.plate_buckling && p.buckling.transverse_load, "F╬\\z,Ed╬r"_cp, &p.F_GZG},
      {p.load_introduction && b.serviceability, "F╬\\z,Ed,GZG╬r"_cp, &p.F_GZG},
      {p.load_introduction && (b.ultimate || Patch_Loading_Asked_For(p)), "F╬\\z,Ed,GZT╬r"_cp, &p.F_GZT},
  };
  int refused = 0;
  for (const Load& load : loads) {
    const double value = *load.value;
    if (!load.used || !(value < -LOAD_TOLERANCE)) continue;
    const Named_Field field{"", load.symbol, load.value};
    run.Report_Boxed(NEGATIVE_LOAD, Line_Form::ALARM, run.Box_Text(NEGATIVE_LOAD.box, kind, field.Box(p).c_str()),
                     kind, load.symbol, Below_Zero(value * FORCE.to_unit), value * FORCE.to_unit);
    refused = 1;
  }
  return refused;
}

// The damage-equivalence factors of the fatigue edition that the person
// gives (not taken from the crane class): the verification multiplies the
// stress ranges by them, and one not above SMALLEST_FACTOR_COUNTED counts
// as none there (its points would be "nicht bestimmt"): refused by name.
// A bending girder takes its own for the next class.  1 when one is.
int Check_Damage_Factors(Check_Run& run) {
  const Position_Record& p = *run.p;
  if (!p.fatigue) return 0;
  const Fatigue_Block& b = p.fatigue_block;
  const bool given = !(p.crane_girder && b.lambda_from_crane_class);
  struct Factor {
    bool given;
    const char* symbol;
    const double* value;
  };
  const Factor factors[] = {{given, "λ╬\\σ╬r"_cp, &b.lambda_sigma},
                            {given, "λ╬\\τ╬r"_cp, &b.lambda_tau},
                            {given && p.crane_girder, "λ╬\\σ+╬r"_cp, &b.lambda_sigma_next},
                            {given && p.crane_girder, "λ╬\\τ+╬r"_cp, &b.lambda_tau_next}};
  int refused = 0;
  for (const Factor& f : factors) {
    if (!f.given || *f.value > SMALLEST_FACTOR_COUNTED) continue;
    const Named_Field field{"Schadensäquivalenzfaktor"_cp, f.symbol, f.value};
    if (*f.value > 0.0)
      run.Report_Field(FACTOR_TOO_SMALL, Line_Form::ALARM, field, field.List().c_str(),
                       Decimals_Showing_Value(*f.value, 3), *f.value, 3, SMALLEST_FACTOR_COUNTED);
    else
      run.Report_Not_Positive(field, *f.value);
    refused = 1;
  }
  return refused;
}

}  // namespace input_check_steps
