#include "position/open_position.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>

#include "materials/material_record.h"
#include "materials/safety_factors.h"
#include "cross_sections/cross_section_check.h"
#include "position/part_materials.h"
#include "position/position_file.h"
#include "position/position_init.h"
#include "position/position_read_count.h"
#include "position/unit_round_trip.h"

namespace {

Open_Position_Record open_position;

// A wheel load above this, N (0.1 kN), has a lateral load of its limit
// state; the page shows none for a smaller one.
constexpr double WHEEL_LOAD_PRESENT = 100.0;

// The record made anew for the position (none: no position shown yet).
void Make_Anew(Open_Position_Record& r, const Position_Record* position) {
  r = Open_Position_Record{};
  r.position = position;
  r.read = Position_Read_Count();
}

// Whether the section is one of the position's own (the girder, a
// stiffener, the crossing girder), not a copy or a section elsewhere.
bool Is_Part_Of(const void* value, std::size_t size, const Position_Record* position) {
  if (!position) return false;
  const auto* begin = reinterpret_cast<const char*>(position);
  const auto* at = static_cast<const char*>(value);
  return at >= begin && at + size <= begin + sizeof *position;
}

// The section put back as it was kept: its input, with the material and
// the new-manager flag it holds now (the position's material is copied
// into every section after each change; the flag says what is installed).
void Put_Back(Cross_Section& section, const Cross_Section& kept) {
  Material_Record material;
  Copy_Material(&section.material, &material);
  const int new_manager = section.new_manager;
  Copy_Cross_Section(&kept, &section);
  Copy_Material(&material, &section.material);
  section.new_manager = new_manager;
}

// ---------------------------------------------------------------------------
// The options of the position and what their values hide or derive

// One option: its value in the position; what a value held that comes
// back when the value is chosen again (kept: the position as the value was
// left); what the value chosen hides or derives, set as it says (none:
// nothing); and whether the position refuses the value chosen (the value
// left then stays, nothing is kept).  Values of one class hide and derive
// alike: between them nothing is kept or put back (the kinds of the I
// family share their dimensions).
struct Option {
  std::function<int(const Position_Record&)> value;
  std::function<void(Position_Record& p, const Position_Record& kept, int value)> restore;
  std::function<void(Position_Record& p, int value)> hide = nullptr;
  std::function<bool(const Position_Record& p, int value)> refused = nullptr;
  std::function<void(Position_Record& p, int value)> set = nullptr;  // for a value refused
  std::function<int(int value)> value_class = nullptr;                // none: each value its own
  // Whether a change counts as the option's (none: always): the options of
  // a section are its parametric input's, a change of its source brings its
  // own memory (Switch_Section_Source).
  std::function<bool(const Position_Record& p, const Position_Record& before)> counts = nullptr;
  // Whether what the value chosen hides is set also where what it held
  // came back: false where that is the value's own (a position read with
  // the value holds what it held, a bending girder read with e_y and H).
  bool hides_what_comes_back = true;
};

int Class_Of(const Option& o, int value) { return o.value_class ? o.value_class(value) : value; }

using Section_Of = Position_Section;

const Cross_Section& Of(Section_Of section, const Position_Record& p) {
  return section(const_cast<Position_Record&>(p));
}

// A girder of the T family or a hollow section takes no stiffeners.
bool Takes_No_Stiffeners(int kind) {
  return Is_Profile_Family(FAMILY_T_LIKE, kind) || Is_Profile_Family(FAMILY_HOLLOW, kind);
}

// The kinds whose dimensions the profile panel shows alike: the I family
// is one class.
int Shape_Class(int kind) { return Is_I_Like(kind) ? PROFILE_I : kind; }

void Hide_Wheel_Eccentricity(Position_Record& p) { p.e_y = p.H_GZT = p.H_GZG = 0.0; }

void Restore_Wheel(Position_Record& p, const Position_Record& kept) {
  p.e_y = kept.e_y;
  p.H_GZT = kept.H_GZT;
  p.H_GZG = kept.H_GZG;
}

// What follows from where and how the load acts: the loaded flange, the
// place of the patch loading and the stiff bearing length.
void Restore_Load_Place(Position_Record& p, const Position_Record& kept) {
  p.load_flange = kept.load_flange;
  p.load_intro.location = kept.load_intro.location;
  p.s_s = kept.s_s;
}

// A rail welded on: shear-resistant, with welds of some kind.
bool Welded_On(const Crane_Rail_Record& r) { return r.connection == RAIL_SHEAR_RESISTANT && r.means > RAIL_BOLTED; }

// How the rail is fastened (the means, its welds, a floating rail's pad)
// and the stiff bearing length that follows from it.
void Restore_Rail_Fastening(Position_Record& p, const Position_Record& kept) {
  Crane_Rail_Record& r = p.crane_rail;
  const Crane_Rail_Record& k = kept.crane_rail;
  r.means = k.means;
  r.a_w = k.a_w;
  r.l_w = k.l_w;
  r.pad = k.pad;
  p.s_s = kept.s_s;
}

// The rail's form decides its dimensions, worn section and size, and what
// fastens it; the stiff bearing length follows from it.
void Restore_Rail_Of_Form(Position_Record& p, const Position_Record& kept) {
  Crane_Rail_Record& r = p.crane_rail;
  const Crane_Rail_Record& k = kept.crane_rail;
  r.size_index = k.size_index;
  r.b_k = k.b_k;
  r.b_r = k.b_r;
  r.h = k.h;
  r.h_r = k.h_r;
  r.A = k.A;
  r.I_y = k.I_y;
  r.I_z = k.I_z;
  r.I_t = k.I_t;
  r.connection = k.connection;
  r.e_s = k.e_s;
  r.fastener = k.fastener;
  Restore_Rail_Fastening(p, kept);
}

// The fastening a rail of the form takes: a flat bar welded on
// shear-resistant, an A rail shear-resistant with bolts, an F rail floating
// on clamps with bolts; a special form as it is.
void Fasten_Rail_As_Its_Form(Crane_Rail_Record& r, int form) {
  switch (form) {
    case RAIL_FLAT_BAR:
      r.connection = RAIL_SHEAR_RESISTANT;
      if (r.means == RAIL_BOLTED) r.means = RAIL_CONTINUOUS_WELDS;
      break;
    case RAIL_FORM_A:
      if (r.connection == RAIL_SHEAR_RESISTANT) r.means = RAIL_BOLTED;
      break;
    case RAIL_FORM_F:
      r.connection = RAIL_FLOATING;
      r.means = RAIL_BOLTED;
      break;
    default:
      break;
  }
}

// A junction's fillet throat (butt welded: half the web).  The bottom
// throat of a section whose bottom junction follows the top one (the
// simplified input, or one junction only) comes back with it.
void Restore_Top_Throat(Cross_Section& s, const Cross_Section& k) {
  const bool follows = s.through_welded_bottom == s.through_welded_top && Same_Bits(s.a_u, s.a_o) &&
                       k.through_welded_bottom == k.through_welded_top && Same_Bits(k.a_u, k.a_o);
  s.a_o = k.a_o;
  if (follows) s.a_u = k.a_u;
}

void Restore_Radii_And_Welds(Cross_Section& s, const Cross_Section& k) {
  s.r = k.r;
  s.r_2 = k.r_2;
  s.a_o = k.a_o;
  s.a_u = k.a_u;
  s.through_welded_top = k.through_welded_top;
  s.through_welded_bottom = k.through_welded_bottom;
}

void Restore_Layouts(Position_Record& p, const Position_Record& kept) {
  for (int g = 0; g < 3; ++g) {
    Stiffener_Layout& layout = p.layouts[g];
    const Stiffener_Layout& k = kept.layouts[g];
    layout.count = k.count;
    Put_Back(layout.section, k.section);
    layout.d_st0 = k.d_st0;
    layout.d_st = k.d_st;
    layout.a_w = k.a_w;
    layout.side = k.side;
  }
}

void Restore_Transverse_Stiffener(Position_Record& p, const Position_Record& kept) {
  Put_Back(p.transverse_stiffener, kept.transverse_stiffener);
  p.c_st = kept.c_st;
  p.a_st_w = kept.a_st_w;
  p.a_st_f = kept.a_st_f;
}

// Options of each section: its kind, rolled or welded, each junction's weld,
// while it is a parametric section.
void Add_Section_Options(std::vector<Option>& options, Section_Of section) {
  const bool girder = section == Position_Sections().front();
  const auto parametric = [section](const Position_Record& p, const Position_Record& before) {
    return Of(section, p).source == SECTION_SOURCE_PARAMETRIC && Of(section, before).source == SECTION_SOURCE_PARAMETRIC;
  };
  Option kind{[section](const Position_Record& p) { return Of(section, p).kind; },
              [section, girder](Position_Record& p, const Position_Record& kept, int) {
                Put_Back(section(p), Of(section, kept));
                if (girder) {
                  p.transverse_stiffeners = kept.transverse_stiffeners;
                  p.longitudinal_stiffeners = kept.longitudinal_stiffeners;
                }
              }};
  kind.value_class = Shape_Class;
  if (girder) {
    kind.hide = [](Position_Record& p, int value) {
      if ((p.plate_buckling || p.fatigue) && Takes_No_Stiffeners(value))
        p.transverse_stiffeners = p.longitudinal_stiffeners = 0;
    };
  }
  Option rolled{[section](const Position_Record& p) { return Of(section, p).rolled; },
                [section](Position_Record& p, const Position_Record& kept, int) {
                  Restore_Radii_And_Welds(section(p), Of(section, kept));
                }};
  Option top{[section](const Position_Record& p) { return Of(section, p).through_welded_top; },
             [section](Position_Record& p, const Position_Record& kept, int) {
               Restore_Top_Throat(section(p), Of(section, kept));
             }};
  Option bottom{[section](const Position_Record& p) { return Of(section, p).through_welded_bottom; },
                [section](Position_Record& p, const Position_Record& kept, int) {
                  section(p).a_u = Of(section, kept).a_u;
                }};
  for (Option* option : {&kind, &rolled, &top, &bottom}) {
    option->counts = parametric;
    options.push_back(*option);
  }
}

// What the notch points that stand where they stood held (restore: what
// of the point kept comes back).
void Restore_Notch_Points(Position_Record& p, const Position_Record& kept,
                          void (*restore)(Notch_Point& point, const Notch_Point& was)) {
  Fatigue_Block& b = p.fatigue_block;
  const Fatigue_Block& k = kept.fatigue_block;
  for (int i = 0; i < std::min(b.point_count, k.point_count); ++i) {
    Notch_Point& point = b.points[i];
    const Notch_Point& was = k.points[i];
    if (point.kind != was.kind || !Same_Bits(point.y, was.y) || !Same_Bits(point.z, was.z)) continue;
    restore(point, was);
  }
}

// A switch between the person's own values and values derived: the own
// ones come back when it is switched back (own: the switch's value of the
// own values).
Option Own_Values(int (*value)(const Position_Record&), int own,
                  void (*restore)(Position_Record& p, const Position_Record& kept)) {
  return {value, [own, restore](Position_Record& p, const Position_Record& kept, int v) {
            if (v == own) restore(p, kept);
          }};
}

std::vector<Option> Make_Options() {
  std::vector<Option> o;
  // The crane-runway girder and the wheel on its top flange: a bending
  // girder read with an eccentricity or lateral loads keeps them when it
  // comes back.
  Option crane_girder{[](const Position_Record& p) { return p.crane_girder; },
               [](Position_Record& p, const Position_Record& kept, int value) {
                 Restore_Wheel(p, kept);
                 Restore_Load_Place(p, kept);
                 // The damage equivalence factors of the next crane class
                 // are a crane girder's own (fatigue); a bending girder's
                 // factors are its own, and so are a crane girder's not
                 // taken from its crane class.
                 Fatigue_Block& f = p.fatigue_block;
                 const Fatigue_Block& k = kept.fatigue_block;
                 f.lambda_sigma_next = k.lambda_sigma_next;
                 f.lambda_tau_next = k.lambda_tau_next;
                 if (!value || !f.lambda_from_crane_class) {
                   f.lambda_sigma = k.lambda_sigma;
                   f.lambda_tau = k.lambda_tau;
                 }
                 // Ribs introduce the load of a bending girder only.
                 p.load_intro.ribs = kept.load_intro.ribs;
               },
               [](Position_Record& p, int value) {
                 if (!value) Hide_Wheel_Eccentricity(p);
               }};
  crane_girder.hides_what_comes_back = false;
  o.push_back(crane_girder);
  o.push_back({[](const Position_Record& p) { return p.load_flange; },
               [](Position_Record& p, const Position_Record& kept, int) {
                 Restore_Wheel(p, kept);
                 Restore_Load_Place(p, kept);
               },
               [](Position_Record& p, int value) {
                 if (!p.crane_girder) return;
                 if (value == LOAD_FLANGE_BOTTOM) {
                   Hide_Wheel_Eccentricity(p);
                   Await_Wheel_Distances(p);
                 } else {
                   Open_Position(p).wheel_moved_below = false;
                 }
               }});
  // The lateral load of a limit state without a wheel load.
  o.push_back({[](const Position_Record& p) { return p.F_GZT > WHEEL_LOAD_PRESENT ? 1 : 0; },
               [](Position_Record& p, const Position_Record& kept, int) { p.H_GZT = kept.H_GZT; },
               [](Position_Record& p, int value) {
                 if (!value) p.H_GZT = 0.0;
               }});
  o.push_back({[](const Position_Record& p) { return p.F_GZG > WHEEL_LOAD_PRESENT ? 1 : 0; },
               [](Position_Record& p, const Position_Record& kept, int) { p.H_GZG = kept.H_GZG; },
               [](Position_Record& p, int value) {
                 if (!value) p.H_GZG = 0.0;
               }});
  // The bolts of a rail welded on are hidden (a floating rail is never
  // welded): what they were when last shown comes back with them, and the
  // bolts hidden behind the welds come back with the welds.
  o.push_back({[](const Position_Record& p) { return Welded_On(p.crane_rail) ? 1 : 0; },
               [](Position_Record& p, const Position_Record& kept, int) {
                 p.crane_rail.fastener = kept.crane_rail.fastener;
               }});
  // A floating rail is clamped: the welds, the means of fastening and the
  // stiff bearing length of a shear-resistant one come back with it, and
  // the floating one's pad with that.  Chosen anew, a floating rail is held
  // by clamps with bolts; one read floating with welds keeps them when it
  // comes back, for the input check to say what it takes.
  Option connection{[](const Position_Record& p) { return p.crane_rail.connection; },
                    [](Position_Record& p, const Position_Record& kept, int) {
                      Restore_Rail_Fastening(p, kept);
                      // Welded on again: the bolts hidden behind the welds.
                      if (Welded_On(p.crane_rail)) p.crane_rail.fastener = kept.crane_rail.fastener;
                    },
                    [](Position_Record& p, int value) {
                      if (value == RAIL_FLOATING) p.crane_rail.means = RAIL_BOLTED;
                    }};
  connection.hides_what_comes_back = false;
  o.push_back(connection);
  // The rail's form, chosen anew, is fastened as the form is: a flat bar
  // welded on shear-resistant, an A rail shear-resistant with bolts, an F
  // rail floating on clamps (a form that comes back keeps its own).
  Option form{[](const Position_Record& p) { return p.crane_rail.kind; },
              [](Position_Record& p, const Position_Record& kept, int) { Restore_Rail_Of_Form(p, kept); },
              [](Position_Record& p, int value) { Fasten_Rail_As_Its_Form(p.crane_rail, value); }};
  form.hides_what_comes_back = false;
  o.push_back(form);
  // The load kind of a bending girder.
  o.push_back({[](const Position_Record& p) { return p.load_intro.load_kind; },
               [](Position_Record& p, const Position_Record& kept, int) { Restore_Load_Place(p, kept); }});
  // A single buckling panel stands for the girder as a flat bar of its
  // plate; each keeps its own.
  o.push_back({[](const Position_Record& p) { return p.direct_stress_input; },
               [](Position_Record& p, const Position_Record& kept, int) {
                 Put_Back(p.girder, kept.girder);
                 p.biaxial = kept.biaxial;
               },
               [](Position_Record& p, int value) {
                 if (!value) return;
                 // The panel is a flat bar of its plate, nothing of the
                 // girder it stands for.
                 Cross_Section panel;
                 Init_Cross_Section(&panel);
                 panel.source = SECTION_SOURCE_PARAMETRIC;
                 panel.kind = PROFILE_FLAT_BAR;
                 panel.h = p.girder.h;
                 panel.t_w = p.girder.t_w;
                 Put_Back(p.girder, panel);
               }});
  for (const Section_Of section : Position_Sections()) Add_Section_Options(o, section);
  // The stiffeners: their sections are shaped by their panels while shown.
  Option transverse{[](const Position_Record& p) { return p.transverse_stiffeners; },
                    [](Position_Record& p, const Position_Record& kept, int) {
                      Restore_Transverse_Stiffener(p, kept);
                    },
                    [](Position_Record& p, int value) {
                      if (value && p.plate_buckling) p.c_st = p.a_st_f = p.a_st_w = 0.0;
                    }};
  Option longitudinal{[](const Position_Record& p) { return p.longitudinal_stiffeners; },
                      [](Position_Record& p, const Position_Record& kept, int) { Restore_Layouts(p, kept); }};
  for (Option* stiffeners : {&transverse, &longitudinal}) {
    stiffeners->refused = [](const Position_Record& p, int value) {
      return value && (p.plate_buckling || p.fatigue) && Takes_No_Stiffeners(p.girder.kind);
    };
  }
  transverse.set = [](Position_Record& p, int value) { p.transverse_stiffeners = value; };
  longitudinal.set = [](Position_Record& p, int value) { p.longitudinal_stiffeners = value; };
  o.push_back(transverse);
  o.push_back(longitudinal);
  // The eigenvalue tool gives the critical stresses of the reduced stress
  // method only.
  o.push_back({[](const Position_Record& p) { return p.buckling.method; },
               [](Position_Record& p, const Position_Record& kept, int) {
                 p.buckling.coefficient_source = kept.buckling.coefficient_source;
               },
               [](Position_Record& p, int value) {
                 if (value != BUCKLING_METHOD_REDUCED_STRESS && p.buckling.coefficient_source == CRITICAL_STRESS_TOOL)
                   p.buckling.coefficient_source = CRITICAL_STRESS_FORMULAS;
               }});
  Option source{[](const Position_Record& p) { return p.buckling.coefficient_source; },
                [](Position_Record&, const Position_Record&, int) {}};
  source.refused = [](const Position_Record& p, int value) {
    return value == CRITICAL_STRESS_TOOL && p.buckling.method != BUCKLING_METHOD_REDUCED_STRESS;
  };
  source.set = [](Position_Record& p, int value) { p.buckling.coefficient_source = value; };
  o.push_back(source);
  // Own values and values derived.
  o.push_back(Own_Values([](const Position_Record& p) { return p.safety_factors.mode; }, 0,
                         [](Position_Record& p, const Position_Record& kept) {
                           const int mode = p.safety_factors.mode;
                           p.safety_factors = kept.safety_factors;
                           p.safety_factors.mode = mode;
                         }));
  o.push_back(Own_Values([](const Position_Record& p) { return p.material.own_values; }, 1,
                         [](Position_Record& p, const Position_Record& kept) {
                           Material_Record& m = p.material;
                           const Material_Record& k = kept.material;
                           std::copy(std::begin(k.band), std::end(k.band), std::begin(m.band));
                           m.E = k.E;
                           m.G = k.G;
                           m.beta_w = k.beta_w;
                           m.alpha_T = k.alpha_T;
                           m.f_y = k.f_y;
                           m.f_u = k.f_u;
                         }));
  o.push_back(Own_Values([](const Position_Record& p) { return p.fatigue_block.gamma_Mf_standard; }, 0,
                         [](Position_Record& p, const Position_Record& kept) {
                           p.fatigue_block.gamma_Mf = kept.fatigue_block.gamma_Mf;
                         }));
  o.push_back(Own_Values([](const Position_Record& p) { return p.fatigue_block.lambda_from_crane_class; }, 0,
                         [](Position_Record& p, const Position_Record& kept) {
                           Fatigue_Block& b = p.fatigue_block;
                           const Fatigue_Block& k = kept.fatigue_block;
                           b.lambda_sigma = k.lambda_sigma;
                           b.lambda_tau = k.lambda_tau;
                           b.lambda_sigma_next = k.lambda_sigma_next;
                           b.lambda_tau_next = k.lambda_tau_next;
                         }));
  o.push_back(Own_Values([](const Position_Record& p) { return p.fatigue_block.standard_notch_cases; }, 0,
                         [](Position_Record& p, const Position_Record& kept) {
                           Restore_Notch_Points(p, kept, [](Notch_Point& point, const Notch_Point& was) {
                             point.delta_sigma_x_C = was.delta_sigma_x_C;
                             point.delta_sigma_z_C = was.delta_sigma_z_C;
                             point.delta_tau_C = was.delta_tau_C;
                           });
                         }));
  // "maßgebende Kerbpunkte" switches every point off but the governing
  // ones: the person's own switches come back with it off.
  o.push_back(Own_Values([](const Position_Record& p) { return p.fatigue_block.governing_points_only; }, 0,
                         [](Position_Record& p, const Position_Record& kept) {
                           Restore_Notch_Points(p, kept, [](Notch_Point& point, const Notch_Point& was) {
                             point.active = was.active;
                           });
                         }));
  o.push_back({[](const Position_Record& p) { return p.crane_rail.fastener.own_strengths; },
               [](Position_Record& p, const Position_Record& kept, int value) {
                 Fastener_Record& f = p.crane_rail.fastener;
                 const Fastener_Record& k = kept.crane_rail.fastener;
                 if (value) {
                   f.f_yb = k.f_yb;
                   f.f_ub = k.f_ub;
                 } else {
                   f.strength_class = k.strength_class;
                 }
               }});
  o.push_back({[](const Position_Record& p) { return p.crane_rail.fastener.non_standard; },
               [](Position_Record& p, const Position_Record& kept, int value) {
                 Fastener_Record& f = p.crane_rail.fastener;
                 const Fastener_Record& k = kept.crane_rail.fastener;
                 if (!value) {
                   f.size = k.size;
                   return;
                 }
                 for (double Fastener_Record::*d : {&Fastener_Record::d, &Fastener_Record::delta_d, &Fastener_Record::A,
                                                    &Fastener_Record::A_s, &Fastener_Record::s, &Fastener_Record::e,
                                                    &Fastener_Record::t_p, &Fastener_Record::d_p, &Fastener_Record::t_k,
                                                    &Fastener_Record::t_m})
                   f.*d = k.*d;
                 f.washers = k.washers;
               }});
  return o;
}

const std::vector<Option>& Options() {
  static const std::vector<Option> options = Make_Options();
  return options;
}

// The position kept under a class of an option's values, or none.
std::vector<Open_Position_Record::Option_Value_Kept>::iterator Kept_Under(Open_Position_Record& r, std::size_t option,
                                                                        int value_class) {
  return std::find_if(r.option_values.begin(), r.option_values.end(),
                      [option, value_class](const auto& k) { return k.option == option && k.value == value_class; });
}

}  // namespace

Open_Position_Record& Open_Position_Of_This_Read() {
  Open_Position_Record& r = open_position;
  if (r.read != Position_Read_Count()) Make_Anew(r, nullptr);
  return r;
}

Open_Position_Record& Open_Position(const Position_Record& position) {
  Open_Position_Record& r = Open_Position_Of_This_Read();
  if (r.position == &position) return r;
  // What belongs to the read rather than to a position stays: the values
  // read, the digits of the values on the pages (by their addresses) and
  // the switches of the stress combinations.
  Open_Position_Record of_the_read = std::move(r);
  Make_Anew(r, &position);
  r.as_read = std::move(of_the_read.as_read);
  r.refreshed_file = std::move(of_the_read.refreshed_file);
  r.kept_digits = std::move(of_the_read.kept_digits);
  r.combination_switches_derived = of_the_read.combination_switches_derived;
  std::copy(std::begin(of_the_read.combination_switches), std::end(of_the_read.combination_switches),
            std::begin(r.combination_switches));
  std::copy(&of_the_read.switched_off_stresses[0][0],
            &of_the_read.switched_off_stresses[0][0] + STRESS_COMPONENTS * STRESS_COMBINATIONS,
            &r.switched_off_stresses[0][0]);
  return r;
}

namespace {

// The entry of the section (by its address) in one of the record's lists of
// sections; the list's end for none.
template <typename Entries>
auto Entry_Of(Entries& entries, const Cross_Section& section) {
  return std::find_if(entries.begin(), entries.end(), [&section](const auto& e) { return e.section == &section; });
}

// The copies of the simplified input of each section a panel shows: those
// of the fields the person changed since the refresh before, and all of
// them where the kind changed.
void Take_Input_Copies(Position_Record& p, const Position_Record& before) {
  const Open_Position_Record& r = Open_Position(p);
  for (const Section_Of of : Position_Sections()) {
    Cross_Section& s = of(p);
    const Cross_Section& was = Of(of, before);
    const auto input = Entry_Of(r.section_inputs, s);
    if (input == r.section_inputs.end() || s.source != SECTION_SOURCE_PARAMETRIC) continue;
    const bool kind_changed = s.kind != was.kind;
    for (const Section_Input_Copy& c : Section_Input_Copies(s.kind, input->detailed))
      if (kind_changed || !Same_Bits(s.*c.source, was.*c.source)) s.*c.copy = s.*c.source;
    if (input->detailed || !Is_I_Like(s.kind)) continue;
    if (kind_changed || !Same_Bits(s.a_o, was.a_o)) s.a_u = s.a_o;
    if (kind_changed || s.through_welded_top != was.through_welded_top)
      s.through_welded_bottom = s.through_welded_top;
  }
  // The material's own strengths hold for every thickness: the page shows
  // those of the first band, the others follow it.
  Material_Record& m = p.material;
  const Material_Record& before_m = before.material;
  if (m.own_values && (!before_m.own_values || !Same_Bits(m.band[0].f_y, before_m.band[0].f_y) ||
                       !Same_Bits(m.band[0].f_u, before_m.band[0].f_u))) {
    m.band[1] = m.band[2] = m.band[0];
    m.f_y = m.band[0].f_y;
    m.f_u = m.band[0].f_u;
  }
}

// An A or F rail whose form or size the person changed takes the
// dimensions of its table (and the worn section with them), as a file
// holds them.
void Take_Rail_Table_Changes(Position_Record& p, const Position_Record& before) {
  Crane_Rail_Record& rail = p.crane_rail;
  const Crane_Rail_Record& was = before.crane_rail;
  if ((rail.kind == RAIL_FORM_A || rail.kind == RAIL_FORM_F) &&
      (rail.kind != was.kind || rail.size_index != was.size_index))
    Update_Crane_Rail_Properties(&rail);
}

}  // namespace

void Take_Option_Changes(Position_Record& p) {
  Open_Position_Record& r = Open_Position(p);
  if (!r.refreshed) return;
  const Position_Record& before = *r.refreshed;
  const std::vector<Option>& options = Options();
  // The person's changes, all taken before any is served: what a value
  // puts back may hold another option's value, which is no change of the
  // person's.
  struct Change {
    std::size_t option;
    int from, to;
  };
  std::vector<Change> changes;
  for (std::size_t i = 0; i < options.size(); ++i) {
    const int from = options[i].value(before), to = options[i].value(p);
    if (from != to && (!options[i].counts || options[i].counts(p, before))) changes.push_back({i, from, to});
  }
  for (const Change& c : changes) {
    const Option& o = options[c.option];
    if (o.refused && o.set && o.refused(p, c.to)) {
      o.set(p, c.from);
      continue;
    }
    const int left = Class_Of(o, c.from), chosen = Class_Of(o, c.to);
    bool restored = false;
    if (left != chosen) {
      auto kept = Kept_Under(r, c.option, left);
      if (kept == r.option_values.end())
        kept = r.option_values.insert(r.option_values.end(), {c.option, left, nullptr});
      kept->position = std::make_unique<Position_Record>(before);
      const auto back = Kept_Under(r, c.option, chosen);
      if (back != r.option_values.end()) {
        o.restore(p, *back->position, c.to);
        restored = true;
      }
    }
    if (o.hide && (o.hides_what_comes_back || !restored)) o.hide(p, c.to);
  }
  Take_Input_Copies(p, before);
  Take_Rail_Table_Changes(p, before);
}

void Remember_Refreshed_Position(const Position_Record& p) {
  Open_Position_Record& r = Open_Position(p);
  r.refreshed = std::make_unique<Position_Record>(p);
  Position_File_Pieces now = Position_File_Pieces_Of(p);
  // What the first refresh after the read derives is the window's own, not
  // a change.
  if (r.refreshes++ > 0 && !r.refreshed_file.empty()) Mark_Changed_Values(r.refreshed_file, now, &r.changed);
  r.refreshed_file = std::move(now);
}

namespace {

// Alters every value the correction kind puts right (a part's material:
// all of it), so that the values the writer writes of them differ from the
// position's.
void Alter_Corrected_Values(Input_Correction_Kind kind, Position_Record& p) {
  using Kind = Input_Correction_Kind;
  const auto alter = [](auto& value) { value += 1; };
  switch (kind) {
    case Kind::rail_connection: alter(p.crane_rail.connection); return;
    case Kind::rail_means: alter(p.crane_rail.means); return;
    case Kind::rail_width: alter(p.crane_rail.b_r); return;
    case Kind::load_flange: alter(p.load_flange); return;
    case Kind::load_location: alter(p.load_intro.location); return;
    case Kind::cut_out: alter(p.c_st); return;
    case Kind::web_stiffener_count: alter(p.layouts[LAYOUT_WEB].count); return;
    case Kind::top_stiffener_count: alter(p.layouts[LAYOUT_TOP_FLANGE].count); return;
    case Kind::bottom_stiffener_count: alter(p.layouts[LAYOUT_BOTTOM_FLANGE].count); return;
    case Kind::top_flange_thickness: alter(p.girder.t_fo); return;
    case Kind::bottom_flange_thickness: alter(p.girder.t_fu); return;
    case Kind::top_flange_width: alter(p.girder.b_fo); return;
    case Kind::bottom_flange_width: alter(p.girder.b_fu); return;
    default:
      break;
  }
  const Position_Part* part = Find_Position_Part(kind);
  if (!part) return;
  Material_Record& m = part->material(p);
  for (auto* value : {&m.beta_w, &m.E, &m.nu, &m.G, &m.alpha_T}) alter(*value);
  for (Strength_Pair& band : m.band) {
    alter(band.f_y);
    alter(band.f_u);
  }
  m.grade += 1000;
  m.own_values += 1000;
  m.buckling_class_B += 1000;
  m.name[0] = m.name[0] == 'A' ? 'B' : 'A';
}

}  // namespace

void Keep_Corrections_For_The_Save(const Position_Record& checked) {
  Open_Position_Record& r = Open_Position(checked);
  if (r.as_read.empty()) return;
  auto altered = std::make_unique<Position_Record>(checked);
  bool any = false;
  for (const Input_Correction& c : checked.input_corrections)
    if (c.kind != Input_Correction_Kind::none) {
      Alter_Corrected_Values(c.kind, *altered);
      any = true;
    }
  if (!any) return;
  // The values the corrections put right are those the alteration changed:
  // each of them that differs from the file read counts as changed.  (The
  // position is checked already when it is read, so that what the check
  // left can only be told from the file read.)
  const Position_File_Pieces now = Position_File_Pieces_Of(checked), other = Position_File_Pieces_Of(*altered);
  Position_File_Pieces read_where_corrected = now;
  for (std::size_t i = 0; i < now.size() && i < other.size() && i < r.as_read.size(); ++i) {
    const Position_File_Piece &n = now[i], &o = other[i], &a = r.as_read[i];
    if (n.lines.size() != o.lines.size() || n.lines.size() != a.lines.size()) continue;
    for (std::size_t line = 0; line < n.lines.size(); ++line) {
      if (n.lines[line] == o.lines[line]) continue;
      const std::vector<std::string> tn = Position_File_Tokens(n.lines[line]), to = Position_File_Tokens(o.lines[line]),
                                     ta = Position_File_Tokens(a.lines[line]);
      if (tn.size() != to.size() || tn.size() != ta.size()) continue;
      std::string joined;
      for (std::size_t k = 0; k < tn.size(); ++k) joined += " " + (tn[k] != to[k] ? ta[k] : tn[k]);
      read_where_corrected[i].lines[line] = joined;
    }
  }
  Mark_Changed_Values(read_where_corrected, now, &r.changed);
}

void Take_Window_Changes(Position_Record& p) {
  Open_Position_Record& r = Open_Position(p);
  const Position_File_Pieces now = Position_File_Pieces_Of(p);
  if (now.empty()) return;
  if (!r.refreshed_file.empty()) Mark_Changed_Values(r.refreshed_file, now, &r.changed);
  Read_Position_Text(Joined_Position_File(Merged_Position_File(r.as_read, now, r.changed)), &p);
}

std::string Position_Text_To_Save(const Position_Record& p) {
  const Position_File_Pieces now = Position_File_Pieces_Of(p);
  if (now.empty()) return "";
  const Open_Position_Record& r = Open_Position_Of_This_Read();
  if (r.position != &p) return Joined_Position_File(now);
  // What the person changed since the last refresh without one (the load
  // tables, which go into the position before a calculation; the icons'
  // online switch and print settings) counts as well; a calculation since
  // changes nothing the refresh's check did not.
  Position_File_Marks changed = r.changed;
  if (!r.refreshed_file.empty()) Mark_Changed_Values(r.refreshed_file, now, &changed);
  return Joined_Position_File(Merged_Position_File(r.as_read, now, changed));
}

void Note_Section_Input(const Cross_Section& section, bool detailed) {
  Open_Position_Record& r = Open_Position_Of_This_Read();
  const auto at = Entry_Of(r.section_inputs, section);
  if (at == r.section_inputs.end())
    r.section_inputs.push_back({&section, detailed});
  else
    at->detailed = detailed;
}

const Cross_Section* Section_As_Shown(const Cross_Section& section) {
  const Open_Position_Record& r = Open_Position_Of_This_Read();
  const auto at = Entry_Of(r.named_sections, section);
  return at == r.named_sections.end() ? nullptr : &at->as_shown;
}

void Keep_Section_As_Shown(const Cross_Section& section) {
  Open_Position_Record& r = Open_Position_Of_This_Read();
  const auto at = Entry_Of(r.named_sections, section);
  if (at == r.named_sections.end())
    r.named_sections.push_back({&section, section});
  else
    at->as_shown = section;
}

namespace {

// Whether two notch points of one kind stand at one place, as the
// generation takes a point for another.
bool Same_Place(const Notch_Point& a, const Notch_Point& b) {
  return a.kind == b.kind && Notch_Points_At_One_Place(a, b);
}

}  // namespace

void Keep_Notch_Points(const Position_Record& p) {
  if (!p.fatigue) return;
  std::vector<Notch_Point>& kept = Open_Position(p).notch_points;
  const Fatigue_Block& b = p.fatigue_block;
  for (int i = 0; i < std::min(b.point_count, MAX_NOTCH_POINTS); ++i) {
    const Notch_Point& point = b.points[i];
    if (point.kind == NOTCH_NONE) continue;
    const auto at = std::find_if(kept.begin(), kept.end(), [&point](const Notch_Point& k) { return Same_Place(k, point); });
    if (at == kept.end())
      kept.push_back(point);
    else
      *at = point;
  }
}

void Take_Notch_Points_Back(Position_Record& p, const Position_Record& before_check) {
  if (!p.fatigue) return;
  const std::vector<Notch_Point>& kept = Open_Position(p).notch_points;
  Fatigue_Block& b = p.fatigue_block;
  const Fatigue_Block& before = before_check.fatigue_block;
  const auto* before_end = before.points + std::min(before.point_count, MAX_NOTCH_POINTS);
  for (int i = 0; i < std::min(b.point_count, MAX_NOTCH_POINTS); ++i) {
    Notch_Point& point = b.points[i];
    if (point.kind == NOTCH_NONE) continue;
    const auto same = [&point](const Notch_Point& k) { return Same_Place(k, point); };
    if (std::find_if(before.points, before_end, same) != before_end) continue;
    const auto at = std::find_if(kept.begin(), kept.end(), same);
    if (at == kept.end()) continue;
    point.active = at->active;
    if (!b.standard_notch_cases) {
      point.delta_sigma_x_C = at->delta_sigma_x_C;
      point.delta_sigma_z_C = at->delta_sigma_z_C;
      point.delta_tau_C = at->delta_tau_C;
    }
  }
}

void Switch_Section_Source(Cross_Section& section, int to_source) {
  Open_Position_Record& r = Open_Position_Of_This_Read();
  if (!Is_Part_Of(&section, sizeof section, r.position) || section.source == to_source) return;
  auto& kept = r.sections;
  const auto under = [&kept, &section](int source) {
    return std::find_if(kept.begin(), kept.end(), [&section, source](const auto& k) {
      return k.section == &section && k.source == source;
    });
  };
  auto left = under(section.source);
  if (left == kept.end()) left = kept.insert(kept.end(), {&section, section.source, Cross_Section{}});
  Copy_Cross_Section(&section, &left->kept);
  const auto back = under(to_source);
  if (back == kept.end()) return;
  Put_Back(section, back->kept);
  kept.erase(back);
}

int Wheel_Distances_Awaited(const Position_Record& position) {
  const Open_Position_Record& r = Open_Position_Of_This_Read();
  if (r.position != &position || !r.wheel_moved_below) return 0;
  return (WHEEL_AWAITS_N_Y | WHEEL_AWAITS_A_R) & ~r.distances_typed;
}

void Await_Wheel_Distances(Position_Record& position) {
  Open_Position_Record& r = Open_Position(position);
  r.wheel_moved_below = true;
  r.distances_typed = 0;
}

void Note_Wheel_Distance_Typed(const double* value) {
  Open_Position_Record& r = Open_Position_Of_This_Read();
  if (!r.position || !value) return;
  if (value == &r.position->n_y) r.distances_typed |= WHEEL_AWAITS_N_Y;
  if (value == &r.position->a_R) r.distances_typed |= WHEEL_AWAITS_A_R;
}

bool Wheel_Distance_Typed(const Position_Record& position, int distance) {
  const Open_Position_Record& r = Open_Position_Of_This_Read();
  return r.position == &position && (r.distances_typed & distance) != 0;
}

namespace {

// What the person enters of a material: its grade or own values.
std::vector<double> Material_As_Entered(const Material_Record& m) {
  std::vector<double> values = {static_cast<double>(m.kind), static_cast<double>(m.grade),
                                static_cast<double>(m.own_values), m.E, m.beta_w, m.alpha_T,
                                static_cast<double>(m.buckling_class_B)};
  for (const Strength_Pair& band : m.band) values.insert(values.end(), {band.f_y, band.f_u});
  for (const char c : m.name) values.push_back(static_cast<unsigned char>(c));
  return values;
}

// What the person enters of a part, with whether the edition takes it.
std::vector<double> Part_As_Entered(const Position_Record& p, const Position_Part& part) {
  std::vector<double> values = part.entered(p);
  values.push_back(part.verified(p) ? 1.0 : 0.0);
  return values;
}

}  // namespace

bool Give_Changed_Parts_The_Position_Material(Position_Record& p) {
  const Open_Position_Record& open = Open_Position(p);
  if (!open.part_materials_kept) return true;
  const bool material_changed = Material_As_Entered(p.material) != open.material_entered;
  const auto parts = Position_Parts();
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (material_changed || i >= open.parts_entered.size() || Part_As_Entered(p, parts[i]) != open.parts_entered[i])
      Give_Position_Material(p, parts[i]);
  return false;
}

bool Derive_Refreshed_Materials(Position_Record& p) {
  Update_Safety_Factors_From_NAD(&p.safety_factors);
  // A grade that is no grade (below 0) stays as read, for the input check
  // to refuse: the strengths would take grade 0 in its place.
  if (!Part_Grade_Missing(p.material)) Update_Material_Strengths(&p.material, 0.0, nullptr, 0, nullptr);
  const bool read = Give_Changed_Parts_The_Position_Material(p);
  Derive_Part_Materials(&p);
  return read;
}

void Remember_Part_Materials(const Position_Record& p) {
  Open_Position_Record& open = Open_Position(p);
  open.part_materials_kept = true;
  open.material_entered = Material_As_Entered(p.material);
  open.parts_entered.clear();
  for (const Position_Part& part : Position_Parts()) open.parts_entered.push_back(Part_As_Entered(p, part));
}

double Kept_Dialog_Value(const double* value, double to_dialog) {
  if (!value) return 0.0;
  const double dialog = *value * to_dialog;
  auto& kept = Open_Position_Of_This_Read().kept_digits;
  const auto at = std::find_if(kept.begin(), kept.end(), [value](const auto& k) { return k.value == value; });
  const Open_Position_Record::Kept_Digits digits{value, {*value, dialog}};
  if (at == kept.end())
    kept.push_back(digits);
  else
    *at = digits;
  return dialog;
}

double Kept_Calculation_Value(const double* value, double to_calculation) {
  if (!value) return 0.0;
  auto& kept = Open_Position_Of_This_Read().kept_digits;
  const auto at = std::find_if(kept.begin(), kept.end(), [value](const auto& k) { return k.value == value; });
  if (at == kept.end()) return *value * to_calculation;
  const double calculation = To_Calculation_Kept(*value, to_calculation, at->kept);
  kept.erase(at);
  return calculation;
}
