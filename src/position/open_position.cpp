#include "position/open_position.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <utility>

#include "cross_sections/cross_section_check.h"
#include "materials/material_record.h"
#include "materials/safety_factors.h"
#include "position/load_combinations.h"
#include "position/part_materials.h"
#include "position/position_init.h"
#include "position/position_read_count.h"
#include "position/position_results.h"
#include "position/unit_round_trip.h"
#include "shell/position_file_text.h"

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
// The fields that come back with a value of an option

// A field of the position (or a few that belong together) that comes back
// with a value of an option: whether two positions hold it alike, and its
// taking from a position kept.
struct Kept_Field {
  std::function<bool(const Position_Record& a, const Position_Record& b)> same;
  std::function<void(Position_Record& p, const Position_Record& kept)> take;
  bool choice = false;  // a choice of a page (an option's value): its change is a choice of the person
};

// A plain field, by an accessor for any position ([](auto& q) -> auto& {
// return q.e_y; }).
template <class Access>
Kept_Field Plain(Access field) {
  return {[field](const Position_Record& a, const Position_Record& b) { return field(a) == field(b); },
          [field](Position_Record& p, const Position_Record& kept) { field(p) = field(kept); }};
}

// A field that a page gives as a choice (a switch, radio group or list).
template <class Access>
Kept_Field Choice(Access field) {
  Kept_Field kept = Plain(field);
  kept.choice = true;
  return kept;
}

using Section_Of = Position_Section;

const Cross_Section& Of(Section_Of section, const Position_Record& p) {
  return section(const_cast<Position_Record&>(p));
}

// The input of a section as a person gives it (not the material, which
// follows the position's, nor what is derived from it).
bool Same_Section_Input(const Cross_Section& a, const Cross_Section& b) {
  using S = Cross_Section;
  for (int S::*f : {&S::source, &S::kind, &S::rolled, &S::through_welded_top, &S::through_welded_bottom, &S::hot_finished})
    if (a.*f != b.*f) return false;
  for (double S::*f : {&S::h, &S::t_w, &S::b_fo, &S::t_fo, &S::b_fu, &S::t_fu, &S::b_uo, &S::b_uu, &S::r, &S::r_2,
                       &S::a_o, &S::a_u})
    if (!Same_Bits(a.*f, b.*f)) return false;
  return std::equal(std::begin(a.name), std::end(a.name), std::begin(b.name));
}

// A section as a whole (put back with the material and new-manager flag it
// holds now).
Kept_Field Whole_Section(Section_Of section) {
  return {[section](const Position_Record& a, const Position_Record& b) {
            return Same_Section_Input(Of(section, a), Of(section, b));
          },
          [section](Position_Record& p, const Position_Record& kept) { Put_Back(section(p), Of(section, kept)); }};
}

// The fields by their names, each once: the options that share a field
// share its record of changes (Open_Position_Record::field_changes).
class Kept_Fields {
 public:
  std::size_t operator()(const std::string& name, const Kept_Field& field) {
    const auto at = std::find(names_.begin(), names_.end(), name);
    if (at != names_.end()) return static_cast<std::size_t>(at - names_.begin());
    names_.push_back(name);
    fields_.push_back(field);
    return fields_.size() - 1;
  }
  const std::vector<Kept_Field>& Fields() const { return fields_; }

 private:
  std::vector<std::string> names_;
  std::vector<Kept_Field> fields_;
};

// ---------------------------------------------------------------------------
// The options of the position and what their values hide or derive

// An option's value in the position: read, and set where it is a field of
// its own (a value that follows from other fields, such as whether a wheel
// load is given, has no setter).
struct Option_Value {
  std::function<int(const Position_Record&)> get;
  std::function<void(Position_Record& p, int value)> set = nullptr;

  Option_Value(std::function<int(const Position_Record&)> read,
               std::function<void(Position_Record& p, int value)> write = nullptr)
      : get(std::move(read)), set(std::move(write)) {}
  int operator()(const Position_Record& p) const { return get(p); }
};

// The value of an int field of the position.
Option_Value Field(int& (*field)(Position_Record& p)) {
  return {[field](const Position_Record& p) { return field(const_cast<Position_Record&>(p)); },
          [field](Position_Record& p, int value) { field(p) = value; }};
}

// The value of an int field of a section of the position.
Option_Value Section_Field(Section_Of section, int Cross_Section::*field) {
  return {[section, field](const Position_Record& p) { return Of(section, p).*field; },
          [section, field](Position_Record& p, int value) { section(p).*field = value; }};
}

// One option: its value in the position; the fields that a value held and
// that come back when it is chosen again (kept: the position as the value
// was left), by the value chosen; what the value chosen hides or derives,
// set as it says (none: nothing); and whether the position refuses the
// value chosen (the value left then stays, nothing is kept).  Values of one
// class hide and derive alike: between them nothing is kept or put back
// (the kinds of the I family share their dimensions).
struct Option {
  Option_Value value;
  std::function<std::vector<std::size_t>(int value)> kept;  // indices into the kept fields
  std::function<void(Position_Record& p, int value)> hide = nullptr;
  std::function<bool(const Position_Record& p, int value)> refused = nullptr;  // the value left is set again
  std::function<int(int value)> value_class = nullptr;                        // none: each value its own
  // Whether a change counts as the option's (none: always): the options of
  // a section are its parametric input's, a change of its source brings its
  // own memory (Switch_Section_Source).
  std::function<bool(const Position_Record& p, const Position_Record& before)> counts = nullptr;
  // Whether what the value chosen hides is set also where what it held
  // came back: false where that is the value's own (a position read with
  // the value holds what it held, a bending girder read with e_y and H).
  bool hides_what_comes_back = true;
};

// The same fields whatever the value chosen.
std::function<std::vector<std::size_t>(int)> Always(std::vector<std::size_t> fields) {
  return [fields](int) { return fields; };
}

int Class_Of(const Option& o, int value) { return o.value_class ? o.value_class(value) : value; }

// A girder of the T family or a hollow section takes no stiffeners.
bool Takes_No_Stiffeners(int kind) {
  return Is_Profile_Family(FAMILY_T_LIKE, kind) || Is_Profile_Family(FAMILY_HOLLOW, kind);
}

// The kinds whose dimensions the profile panel shows alike: the I family
// is one class.
int Shape_Class(int kind) { return Is_I_Like(kind) ? PROFILE_I : kind; }

void Hide_Wheel_Eccentricity(Position_Record& p) { p.e_y = p.H_GZT = p.H_GZG = 0.0; }

// A rail welded on: shear-resistant, with welds of some kind.
bool Welded_On(const Crane_Rail_Record& r) { return r.connection == RAIL_SHEAR_RESISTANT && r.means > RAIL_BOLTED; }

// What the rail's form and connection allow of its fastening, as the page
// gives it (the fastening that comes back with a value kept under another
// form or connection may not be): a floating rail is clamped; the rail of
// a crane girder fastened shear-resistant is bolted when it is an A rail,
// welded when it is a flat bar, which is never floating (the input check
// refuses a flat bar on clamps or bolts, an A rail on welds).
void Keep_Rail_Fastening_Allowed(Position_Record& p) {
  Crane_Rail_Record& r = p.crane_rail;
  if (p.crane_girder && r.kind == RAIL_FLAT_BAR) r.connection = RAIL_SHEAR_RESISTANT;
  if (r.connection == RAIL_FLOATING) r.means = RAIL_BOLTED;
  if (!p.crane_girder || r.connection != RAIL_SHEAR_RESISTANT) return;
  if (r.kind == RAIL_FORM_A) r.means = RAIL_BOLTED;
  if (r.kind == RAIL_FLAT_BAR && r.means == RAIL_BOLTED) r.means = RAIL_CONTINUOUS_WELDS;
}

// The fastening the rail's form and connection allow, with the values the
// check takes where the rail holds none (Give_Missing_Rail_Values).
void Keep_Fastening_Given(Position_Record& p) {
  Keep_Rail_Fastening_Allowed(p);
  Give_Missing_Rail_Values(&p.crane_rail, p.girder);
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

// The stiffener layouts, their sections put back with the material they
// hold now.
Kept_Field Layouts() {
  return {[](const Position_Record& a, const Position_Record& b) {
            for (int g = 0; g < 3; ++g) {
              const Stiffener_Layout &x = a.layouts[g], &y = b.layouts[g];
              if (x.count != y.count || x.side != y.side || !Same_Bits(x.d_st0, y.d_st0) ||
                  !Same_Bits(x.d_st, y.d_st) || !Same_Bits(x.a_w, y.a_w) || !Same_Section_Input(x.section, y.section))
                return false;
            }
            return true;
          },
          [](Position_Record& p, const Position_Record& kept) {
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
          }};
}

// The sides of the stiffener layouts, which the input check sets to one
// side for a girder outside the I family (a single buckling panel, a flat
// bar, a box): they come back with the girder.
Kept_Field Stiffener_Sides() {
  return {[](const Position_Record& a, const Position_Record& b) {
            return std::equal(std::begin(a.layouts), std::end(a.layouts), std::begin(b.layouts),
                              [](const Stiffener_Layout& x, const Stiffener_Layout& y) { return x.side == y.side; });
          },
          [](Position_Record& p, const Position_Record& kept) {
            for (int g = 0; g < 3; ++g) p.layouts[g].side = kept.layouts[g].side;
          },
          true};
}

// What the person gave of the notch points (same: whether two points give
// it alike; take: its taking), taken for the points that stand where they
// stood.
Kept_Field Notch_Point_Input(bool (*same)(const Notch_Point& a, const Notch_Point& b),
                             void (*take)(Notch_Point& point, const Notch_Point& was)) {
  return {[same](const Position_Record& a, const Position_Record& b) {
            const Fatigue_Block &x = a.fatigue_block, &y = b.fatigue_block;
            if (x.point_count != y.point_count) return false;
            for (int i = 0; i < std::min(x.point_count, MAX_NOTCH_POINTS); ++i)
              if (!same(x.points[i], y.points[i])) return false;
            return true;
          },
          [take](Position_Record& p, const Position_Record& kept) {
            Fatigue_Block& b = p.fatigue_block;
            const Fatigue_Block& k = kept.fatigue_block;
            for (int i = 0; i < std::min({b.point_count, k.point_count, MAX_NOTCH_POINTS}); ++i) {
              Notch_Point& point = b.points[i];
              const Notch_Point& was = k.points[i];
              if (point.kind != was.kind || !Same_Bits(point.y, was.y) || !Same_Bits(point.z, was.z)) continue;
              take(point, was);
            }
          }};
}

// The person's categories of the notch points.
Kept_Field Notch_Categories() {
  return Notch_Point_Input(
      [](const Notch_Point& u, const Notch_Point& v) {
        return Same_Bits(u.delta_sigma_x_C, v.delta_sigma_x_C) && Same_Bits(u.delta_sigma_z_C, v.delta_sigma_z_C) &&
               Same_Bits(u.delta_tau_C, v.delta_tau_C);
      },
      [](Notch_Point& point, const Notch_Point& was) {
        point.delta_sigma_x_C = was.delta_sigma_x_C;
        point.delta_sigma_z_C = was.delta_sigma_z_C;
        point.delta_tau_C = was.delta_tau_C;
      });
}

// The person's switches of the notch points.
Kept_Field Notch_Switches() {
  return Notch_Point_Input([](const Notch_Point& u, const Notch_Point& v) { return u.active == v.active; },
                           [](Notch_Point& point, const Notch_Point& was) { point.active = was.active; });
}

// The options of each section: its kind, rolled or welded, each junction's
// weld, while it is a parametric section.
void Add_Section_Options(std::vector<Option>& options, Kept_Fields& fields, std::size_t index, Section_Of section) {
  const bool girder = section == Position_Sections().front();
  const std::string name = "section " + std::to_string(index) + " ";
  const auto parametric = [section](const Position_Record& p, const Position_Record& before) {
    return Of(section, p).source == SECTION_SOURCE_PARAMETRIC && Of(section, before).source == SECTION_SOURCE_PARAMETRIC;
  };
  const std::size_t whole = fields(name + "whole", Whole_Section(section));
  std::vector<std::size_t> kind_fields = {whole};
  if (girder) {
    kind_fields.push_back(fields("transverse stiffeners", Choice([](auto& q) -> auto& { return q.transverse_stiffeners; })));
    kind_fields.push_back(
        fields("longitudinal stiffeners", Choice([](auto& q) -> auto& { return q.longitudinal_stiffeners; })));
    // What the check sets for a girder of another kind: the stiffeners on
    // one side, biaxial bending off but for a box girder.
    kind_fields.push_back(fields("stiffener sides", Stiffener_Sides()));
    kind_fields.push_back(fields("biaxial", Choice([](auto& q) -> auto& { return q.biaxial; })));
  }
  Option kind{Section_Field(section, &Cross_Section::kind), Always(kind_fields)};
  kind.value_class = Shape_Class;
  if (girder) {
    kind.hide = [](Position_Record& p, int value) {
      if ((p.plate_buckling || p.fatigue) && Takes_No_Stiffeners(value))
        p.transverse_stiffeners = p.longitudinal_stiffeners = 0;
    };
  }
  const auto of = [section](double Cross_Section::*f) {
    return Kept_Field{[section, f](const Position_Record& a, const Position_Record& b) {
                        return Same_Bits(Of(section, a).*f, Of(section, b).*f);
                      },
                      [section, f](Position_Record& p, const Position_Record& kept) {
                        section(p).*f = Of(section, kept).*f;
                      }};
  };
  const auto of_int = [section](int Cross_Section::*f) {
    return Kept_Field{[section, f](const Position_Record& a, const Position_Record& b) {
                        return Of(section, a).*f == Of(section, b).*f;
                      },
                      [section, f](Position_Record& p, const Position_Record& kept) {
                        section(p).*f = Of(section, kept).*f;
                      },
                      true};
  };
  const std::size_t r = fields(name + "r", of(&Cross_Section::r)), r_2 = fields(name + "r_2", of(&Cross_Section::r_2));
  const std::size_t a_u = fields(name + "a_u", of(&Cross_Section::a_u));
  const std::size_t top_weld = fields(name + "through-welded top", of_int(&Cross_Section::through_welded_top));
  const std::size_t bottom_weld = fields(name + "through-welded bottom", of_int(&Cross_Section::through_welded_bottom));
  const std::size_t top_throat =
      fields(name + "top throat", {[section](const Position_Record& a, const Position_Record& b) {
                                     return Same_Bits(Of(section, a).a_o, Of(section, b).a_o);
                                   },
                                   [section](Position_Record& p, const Position_Record& kept) {
                                     Restore_Top_Throat(section(p), Of(section, kept));
                                   }});
  Option rolled{Section_Field(section, &Cross_Section::rolled),
                Always({r, r_2, top_throat, a_u, top_weld, bottom_weld})};
  Option top{Section_Field(section, &Cross_Section::through_welded_top), Always({top_throat})};
  Option bottom{Section_Field(section, &Cross_Section::through_welded_bottom), Always({a_u})};
  if (girder) {
    // A girder made welded, or a junction made fillet-welded, starts with
    // throats the check takes where it holds none, in the editions that
    // verify its welds (plate buckling takes none).
    for (Option* welds : {&rolled, &top, &bottom})
      welds->hide = [section](Position_Record& p, int) {
        if (p.fatigue || p.load_introduction) Give_Missing_Girder_Throats(&section(p));
      };
  }
  for (Option* option : {&kind, &rolled, &top, &bottom}) {
    option->counts = parametric;
    options.push_back(*option);
  }
}

// The dimensions of a bolt given by the person ("Vorgabe").
constexpr double Fastener_Record::*BOLT_DIMENSIONS[] = {
    &Fastener_Record::d, &Fastener_Record::delta_d, &Fastener_Record::A, &Fastener_Record::A_s,
    &Fastener_Record::s, &Fastener_Record::e,       &Fastener_Record::t_p, &Fastener_Record::d_p,
    &Fastener_Record::t_k, &Fastener_Record::t_m};

// The rail's bolts but for what their block shows (kept each on its own)
// and what their admissibility check derives.
Fastener_Record Without_Their_Block(Fastener_Record f) {
  for (int Fastener_Record::*i : {&Fastener_Record::size, &Fastener_Record::strength_class,
                                  &Fastener_Record::own_strengths, &Fastener_Record::non_standard,
                                  &Fastener_Record::washers, &Fastener_Record::reference_class,
                                  &Fastener_Record::reference_size, &Fastener_Record::preload_possible})
    f.*i = 0;
  for (double Fastener_Record::*d : BOLT_DIMENSIONS) f.*d = 0.0;
  f.f_yb = f.f_ub = f.elongation = 0.0;
  return f;
}

Kept_Field Bolts_Besides_Their_Block() {
  return {[](const Position_Record& a, const Position_Record& b) {
            return Without_Their_Block(a.crane_rail.fastener) == Without_Their_Block(b.crane_rail.fastener);
          },
          [](Position_Record& p, const Position_Record& kept) {
            Fastener_Record shown = p.crane_rail.fastener;
            p.crane_rail.fastener = kept.crane_rail.fastener;
            Fastener_Record& f = p.crane_rail.fastener;
            for (int Fastener_Record::*i : {&Fastener_Record::size, &Fastener_Record::strength_class,
                                            &Fastener_Record::own_strengths, &Fastener_Record::non_standard,
                                            &Fastener_Record::washers})
              f.*i = shown.*i;
            for (double Fastener_Record::*d : BOLT_DIMENSIONS) f.*d = shown.*d;
            f.f_yb = shown.f_yb;
            f.f_ub = shown.f_ub;
          }};
}

// A switch between the person's own values and values derived: the own
// ones come back when it is switched back (own: the switch's value of the
// own values).
Option Own_Values(Option_Value value, int own, std::vector<std::size_t> fields) {
  return {std::move(value), [own, fields](int v) { return v == own ? fields : std::vector<std::size_t>{}; }};
}

struct Option_Table {
  std::vector<Option> options;
  std::vector<Kept_Field> fields;
};

Option_Table Make_Options() {
  std::vector<Option> o;
  Kept_Fields f;
  const std::size_t e_y = f("e_y", Plain([](auto& q) -> auto& { return q.e_y; }));
  const std::size_t H_GZT = f("H_GZT", Plain([](auto& q) -> auto& { return q.H_GZT; }));
  const std::size_t H_GZG = f("H_GZG", Plain([](auto& q) -> auto& { return q.H_GZG; }));
  // What follows from where and how the load acts: the loaded flange, the
  // place of the patch loading and the stiff bearing length.
  const std::size_t load_flange = f("load flange", Choice([](auto& q) -> auto& { return q.load_flange; }));
  const std::size_t location = f("location", Choice([](auto& q) -> auto& { return q.load_intro.location; }));
  const std::size_t s_s = f("s_s", Plain([](auto& q) -> auto& { return q.s_s; }));
  // How the rail is fastened (the means, its welds, a floating rail's pad)
  // and its bolts, or a floating rail's clamp bolts.
  const std::size_t means = f("rail means", Choice([](auto& q) -> auto& { return q.crane_rail.means; }));
  const std::size_t a_w = f("rail a_w", Plain([](auto& q) -> auto& { return q.crane_rail.a_w; }));
  const std::size_t l_w = f("rail l_w", Plain([](auto& q) -> auto& { return q.crane_rail.l_w; }));
  const std::size_t pad = f("rail pad", Choice([](auto& q) -> auto& { return q.crane_rail.pad; }));
  const std::vector<std::size_t> fastening = {means, a_w, l_w, pad, s_s};
  // The bolts of the rail (or a floating rail's clamp bolts), by what the
  // fastener block shows of them, each on its own: a choice of one does not
  // hold back the others.
  const std::size_t bolt_f_yb = f("bolt f_yb", Plain([](auto& q) -> auto& { return q.crane_rail.fastener.f_yb; }));
  const std::size_t bolt_f_ub = f("bolt f_ub", Plain([](auto& q) -> auto& { return q.crane_rail.fastener.f_ub; }));
  const std::size_t bolt_class =
      f("bolt class", Choice([](auto& q) -> auto& { return q.crane_rail.fastener.strength_class; }));
  const std::size_t bolt_size = f("bolt size", Choice([](auto& q) -> auto& { return q.crane_rail.fastener.size; }));
  std::vector<std::size_t> bolt_dimensions;
  for (double Fastener_Record::*d : BOLT_DIMENSIONS)
    bolt_dimensions.push_back(f("bolt dimension " + std::to_string(bolt_dimensions.size()),
                                Plain([d](auto& q) -> auto& { return q.crane_rail.fastener.*d; })));
  bolt_dimensions.push_back(f("bolt washers", Choice([](auto& q) -> auto& { return q.crane_rail.fastener.washers; })));
  // The bolts' distance from the rail foot's edge is theirs too: it comes
  // back with them (the window fits it into the room the girder leaves
  // bolts switched on, Give_Missing_Rail_Values).
  const std::size_t bolt_e_s = f("rail e_s", Plain([](auto& q) -> auto& { return q.crane_rail.e_s; }));
  std::vector<std::size_t> bolts = {
      bolt_e_s, bolt_f_yb, bolt_f_ub, bolt_class, bolt_size,
      f("bolt own strengths", Choice([](auto& q) -> auto& { return q.crane_rail.fastener.own_strengths; })),
      f("bolt non-standard", Choice([](auto& q) -> auto& { return q.crane_rail.fastener.non_standard; })),
      f("bolt rest", Bolts_Besides_Their_Block())};
  bolts.insert(bolts.end(), bolt_dimensions.begin(), bolt_dimensions.end());

  // The crane-runway girder and the wheel on its top flange; the damage
  // equivalence factors of the next crane class are a crane girder's own
  // (fatigue), ribs introduce the load of a bending girder only.
  // A bending girder's damage equivalence factors are its own, and so are
  // a crane girder's not taken from its crane class (those of its class
  // are derived again).  A bending girder read with an eccentricity or
  // lateral loads keeps them when it comes back.
  Option crane_girder{Field([](Position_Record& p) -> int& { return p.crane_girder; }),
                      Always({e_y, H_GZT, H_GZG, load_flange, location, s_s,
                              f("lambda_sigma", Plain([](auto& q) -> auto& { return q.fatigue_block.lambda_sigma; })),
                              f("lambda_tau", Plain([](auto& q) -> auto& { return q.fatigue_block.lambda_tau; })),
                              f("lambda next", Plain([](auto& q) -> auto& { return q.fatigue_block.lambda_sigma_next; })),
                              f("lambda_tau next",
                                Plain([](auto& q) -> auto& { return q.fatigue_block.lambda_tau_next; })),
                              f("ribs", Choice([](auto& q) -> auto& { return q.load_intro.ribs; }))}),
                      [](Position_Record& p, int value) {
                        if (!value) Hide_Wheel_Eccentricity(p);
                      }};
  crane_girder.hides_what_comes_back = false;
  o.push_back(crane_girder);
  o.push_back({Field([](Position_Record& p) -> int& { return p.load_flange; }),
               Always({e_y, H_GZT, H_GZG, load_flange, location, s_s}),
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
  o.push_back({Option_Value([](const Position_Record& p) { return p.F_GZT > WHEEL_LOAD_PRESENT ? 1 : 0; }),
               Always({H_GZT}),
               [](Position_Record& p, int value) {
                 if (!value) p.H_GZT = 0.0;
               }});
  o.push_back({Option_Value([](const Position_Record& p) { return p.F_GZG > WHEEL_LOAD_PRESENT ? 1 : 0; }),
               Always({H_GZG}),
               [](Position_Record& p, int value) {
                 if (!value) p.H_GZG = 0.0;
               }});
  // The bolts of a rail welded on are hidden (a floating rail is never
  // welded): what they were when last shown comes back with them, and the
  // bolts hidden behind the welds come back with the welds.
  o.push_back({Option_Value([](const Position_Record& p) { return Welded_On(p.crane_rail) ? 1 : 0; }),
               Always(bolts), [](Position_Record& p, int) { Give_Missing_Rail_Values(&p.crane_rail, p.girder); }});
  // A floating rail is clamped: the welds, the means of fastening, the
  // bolts and the stiff bearing length of a shear-resistant one come back
  // with it, and the floating one's pad and clamp bolts with that.
  std::vector<std::size_t> connection_fields = fastening;
  connection_fields.insert(connection_fields.end(), bolts.begin(), bolts.end());
  o.push_back({Field([](Position_Record& p) -> int& { return p.crane_rail.connection; }), Always(connection_fields),
               [](Position_Record& p, int) { Keep_Fastening_Given(p); }});
  // The rail's form decides its dimensions, worn section and size, and what
  // fastens it; the stiff bearing length follows from it.
  std::vector<std::size_t> form_fields = connection_fields;
  for (const std::size_t field :
       {f("rail size", Choice([](auto& q) -> auto& { return q.crane_rail.size_index; })),
        f("rail section", {[](const Position_Record& a, const Position_Record& b) {
                             const Crane_Rail_Record &x = a.crane_rail, &y = b.crane_rail;
                             return Same_Bits(x.b_k, y.b_k) && Same_Bits(x.b_r, y.b_r) && Same_Bits(x.h, y.h) &&
                                    Same_Bits(x.h_r, y.h_r) && Same_Bits(x.A, y.A) && Same_Bits(x.I_y, y.I_y) &&
                                    Same_Bits(x.I_z, y.I_z) && Same_Bits(x.I_t, y.I_t);
                           },
                           [](Position_Record& p, const Position_Record& kept) {
                             Crane_Rail_Record& r = p.crane_rail;
                             const Crane_Rail_Record& k = kept.crane_rail;
                             r.b_k = k.b_k;
                             r.b_r = k.b_r;
                             r.h = k.h;
                             r.h_r = k.h_r;
                             r.A = k.A;
                             r.I_y = k.I_y;
                             r.I_z = k.I_z;
                             r.I_t = k.I_t;
                           }}),
        f("rail connection", Choice([](auto& q) -> auto& { return q.crane_rail.connection; }))})
    form_fields.push_back(field);
  o.push_back({Field([](Position_Record& p) -> int& { return p.crane_rail.kind; }), Always(form_fields),
               [](Position_Record& p, int) { Keep_Fastening_Given(p); }});
  // The load kind of a bending girder.
  o.push_back({Field([](Position_Record& p) -> int& { return p.load_intro.load_kind; }),
               Always({load_flange, location, s_s})});
  // A single buckling panel stands for the girder as a flat bar of its
  // plate; each keeps its own.
  o.push_back({Field([](Position_Record& p) -> int& { return p.direct_stress_input; }),
               Always({f("section 0 whole", Whole_Section(Position_Sections().front())),
                       f("biaxial", Choice([](auto& q) -> auto& { return q.biaxial; })),
                       f("stiffener sides", Stiffener_Sides())}),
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
  std::size_t index = 0;
  for (const Section_Of section : Position_Sections()) Add_Section_Options(o, f, index++, section);
  // The stiffeners: their sections are shaped by their panels while shown.
  Option transverse{Field([](Position_Record& p) -> int& { return p.transverse_stiffeners; }),
                    Always({f("transverse stiffener",
                              Whole_Section([](Position_Record& p) -> Cross_Section& { return p.transverse_stiffener; })),
                            f("c_st", Plain([](auto& q) -> auto& { return q.c_st; })),
                            f("a_st_w", Plain([](auto& q) -> auto& { return q.a_st_w; })),
                            f("a_st_f", Plain([](auto& q) -> auto& { return q.a_st_f; }))}),
                    [](Position_Record& p, int value) {
                      if (value && p.plate_buckling) p.c_st = p.a_st_f = p.a_st_w = 0.0;
                      Give_Missing_Stiffener_Welds(&p);
                    }};
  Option longitudinal{Field([](Position_Record& p) -> int& { return p.longitudinal_stiffeners; }),
                      Always({f("layouts", Layouts())})};
  for (Option* stiffeners : {&transverse, &longitudinal}) {
    stiffeners->refused = [](const Position_Record& p, int value) {
      return value && (p.plate_buckling || p.fatigue) && Takes_No_Stiffeners(p.girder.kind);
    };
  }
  o.push_back(transverse);
  o.push_back(longitudinal);
  // The eigenvalue tool gives the critical stresses of the reduced stress
  // method only.
  const std::size_t source_field =
      f("coefficient source", Choice([](auto& q) -> auto& { return q.buckling.coefficient_source; }));
  o.push_back({Field([](Position_Record& p) -> int& { return p.buckling.method; }), Always({source_field}),
               [](Position_Record& p, int value) {
                 if (value != BUCKLING_METHOD_REDUCED_STRESS && p.buckling.coefficient_source == CRITICAL_STRESS_TOOL)
                   p.buckling.coefficient_source = CRITICAL_STRESS_FORMULAS;
               }});
  Option source{Field([](Position_Record& p) -> int& { return p.buckling.coefficient_source; }), Always({})};
  source.refused = [](const Position_Record& p, int value) {
    return value == CRITICAL_STRESS_TOOL && p.buckling.method != BUCKLING_METHOD_REDUCED_STRESS;
  };
  o.push_back(source);
  // Own values and values derived.
  std::vector<std::size_t> factors;
  for (double Partial_Safety_Factors::*factor :
       {&Partial_Safety_Factors::gamma_M0, &Partial_Safety_Factors::gamma_M1, &Partial_Safety_Factors::gamma_M2,
        &Partial_Safety_Factors::gamma_M3, &Partial_Safety_Factors::gamma_M4, &Partial_Safety_Factors::gamma_M5,
        &Partial_Safety_Factors::gamma_M6_ser, &Partial_Safety_Factors::gamma_M7,
        &Partial_Safety_Factors::gamma_M3_ser, &Partial_Safety_Factors::gamma_M_ser,
        &Partial_Safety_Factors::gamma_M_fi})
    factors.push_back(f("gamma " + std::to_string(factors.size()),
                        Plain([factor](auto& q) -> auto& { return q.safety_factors.*factor; })));
  o.push_back(Own_Values(Field([](Position_Record& p) -> int& { return p.safety_factors.mode; }), 0, factors));
  std::vector<std::size_t> strengths = {
      f("strength bands", {[](const Position_Record& a, const Position_Record& b) {
                             return std::equal(std::begin(a.material.band), std::end(a.material.band),
                                               std::begin(b.material.band));
                           },
                           [](Position_Record& p, const Position_Record& kept) {
                             std::copy(std::begin(kept.material.band), std::end(kept.material.band),
                                       std::begin(p.material.band));
                           }})};
  for (double Material_Record::*value : {&Material_Record::E, &Material_Record::G, &Material_Record::beta_w,
                                         &Material_Record::alpha_T, &Material_Record::f_y, &Material_Record::f_u})
    strengths.push_back(
        f("material " + std::to_string(strengths.size()), Plain([value](auto& q) -> auto& { return q.material.*value; })));
  o.push_back(Own_Values(Field([](Position_Record& p) -> int& { return p.material.own_values; }), 1, strengths));
  o.push_back(Own_Values(Field([](Position_Record& p) -> int& { return p.fatigue_block.gamma_Mf_standard; }), 0,
                         {f("gamma_Mf", Plain([](auto& q) -> auto& { return q.fatigue_block.gamma_Mf; }))}));
  o.push_back(Own_Values(Field([](Position_Record& p) -> int& { return p.fatigue_block.lambda_from_crane_class; }), 0,
                         {f("lambda_sigma", Plain([](auto& q) -> auto& { return q.fatigue_block.lambda_sigma; })),
                          f("lambda_tau", Plain([](auto& q) -> auto& { return q.fatigue_block.lambda_tau; })),
                          f("lambda next", Plain([](auto& q) -> auto& { return q.fatigue_block.lambda_sigma_next; })),
                          f("lambda_tau next", Plain([](auto& q) -> auto& { return q.fatigue_block.lambda_tau_next; }))}));
  o.push_back(Own_Values(Field([](Position_Record& p) -> int& { return p.fatigue_block.standard_notch_cases; }), 0,
                         {f("notch categories", Notch_Categories())}));
  // "maßgebende Kerbpunkte" switches every point off but the governing
  // ones: the person's own switches come back with it off.
  o.push_back(Own_Values(Field([](Position_Record& p) -> int& { return p.fatigue_block.governing_points_only; }), 0,
                         {f("notch switches", Notch_Switches())}));
  o.push_back({Field([](Position_Record& p) -> int& { return p.crane_rail.fastener.own_strengths; }),
               [bolt_f_yb, bolt_f_ub, bolt_class](int value) {
                 return value ? std::vector<std::size_t>{bolt_f_yb, bolt_f_ub} : std::vector<std::size_t>{bolt_class};
               }});
  o.push_back({Field([](Position_Record& p) -> int& { return p.crane_rail.fastener.non_standard; }),
               [bolt_dimensions, bolt_size](int value) {
                 return value ? bolt_dimensions : std::vector<std::size_t>{bolt_size};
               }});
  return {o, f.Fields()};
}

const Option_Table& Table() {
  static const Option_Table table = Make_Options();
  return table;
}
const std::vector<Option>& Options() { return Table().options; }

// The position kept under a class of an option's values, or none.
std::vector<Open_Position_Record::Option_Value_Kept>::iterator Kept_Under(Open_Position_Record& r, std::size_t option,
                                                                        int value_class) {
  return std::find_if(r.option_values.begin(), r.option_values.end(),
                      [option, value_class](const auto& k) { return k.option == option && k.value == value_class; });
}

// The choices the pages give the person of the position: every switch,
// radio group and choice list of the pages is bound to one of these (or to
// a page copy of one: the rail's fastening switches of its means, the rail
// sizes of its size index, the fatigue head of its block).
std::vector<Option_Value> Make_Choices() {
  using P = Position_Record;
  std::vector<Option_Value> c = {
      Field([](P& p) -> int& { return p.export_results; }),
      Field([](P& p) -> int& { return p.crane_girder; }),
      Field([](P& p) -> int& { return p.direct_stress_input; }),
      Field([](P& p) -> int& { return p.biaxial; }),
      Field([](P& p) -> int& { return p.transverse_stiffeners; }),
      Field([](P& p) -> int& { return p.longitudinal_stiffeners; }),
      Field([](P& p) -> int& { return p.load_flange; }),
      Field([](P& p) -> int& { return p.wheel_position; }),
      Field([](P& p) -> int& { return p.bottom_flange_reinforced; }),
      Field([](P& p) -> int& { return p.safety_factors.mode; }),
      Field([](P& p) -> int& { return p.material.grade; }),
      Field([](P& p) -> int& { return p.material.own_values; }),
      Field([](P& p) -> int& { return p.crane_rail.kind; }),
      Field([](P& p) -> int& { return p.crane_rail.size_index; }),
      Field([](P& p) -> int& { return p.crane_rail.wear; }),
      Field([](P& p) -> int& { return p.crane_rail.connection; }),
      Field([](P& p) -> int& { return p.crane_rail.means; }),
      Field([](P& p) -> int& { return p.crane_rail.pad; }),
      Field([](P& p) -> int& { return p.crane_rail.crane_class; }),
      Field([](P& p) -> int& { return p.crane_rail.fastener.size; }),
      Field([](P& p) -> int& { return p.crane_rail.fastener.strength_class; }),
      Field([](P& p) -> int& { return p.crane_rail.fastener.own_strengths; }),
      Field([](P& p) -> int& { return p.crane_rail.fastener.non_standard; }),
      Field([](P& p) -> int& { return p.crane_rail.fastener.washers; }),
      Field([](P& p) -> int& { return p.buckling.location; }),
      Field([](P& p) -> int& { return p.buckling.bearing_stiffener; }),
      Field([](P& p) -> int& { return p.buckling.method; }),
      Field([](P& p) -> int& { return p.buckling.no_iteration; }),
      Field([](P& p) -> int& { return p.buckling.member_stability_check; }),
      Field([](P& p) -> int& { return p.buckling.separate_effective_properties; }),
      Field([](P& p) -> int& { return p.buckling.shear_lag; }),
      Field([](P& p) -> int& { return p.buckling.coefficient_source; }),
      Field([](P& p) -> int& { return p.buckling.combined_loading; }),
      Field([](P& p) -> int& { return p.buckling.orthotropic_plate; }),
      Field([](P& p) -> int& { return p.buckling.suppress_local_buckling; }),
      Field([](P& p) -> int& { return p.buckling.stress_combinations; }),
      Field([](P& p) -> int& { return p.buckling.transverse_load; }),
      Field([](P& p) -> int& { return p.buckling.skip_precondition_check; }),
      Field([](P& p) -> int& { return p.buckling.class4_only; }),
      Field([](P& p) -> int& { return p.fatigue_block.design_concept; }),
      Field([](P& p) -> int& { return p.fatigue_block.consequence_class; }),
      Field([](P& p) -> int& { return p.fatigue_block.gamma_Mf_standard; }),
      Field([](P& p) -> int& { return p.fatigue_block.lambda_from_crane_class; }),
      Field([](P& p) -> int& { return p.fatigue_block.standard_notch_cases; }),
      Field([](P& p) -> int& { return p.fatigue_block.governing_points_only; }),
      Field([](P& p) -> int& { return p.fatigue_block.point_side; }),
      Field([](P& p) -> int& { return p.fatigue_block.mean_stress_effect; }),
      Field([](P& p) -> int& { return p.fatigue_block.check_stress_ranges; }),
      Field([](P& p) -> int& { return p.load_intro.serviceability; }),
      Field([](P& p) -> int& { return p.load_intro.ultimate; }),
      Field([](P& p) -> int& { return p.load_intro.transverse_load; }),
      Field([](P& p) -> int& { return p.load_intro.load_kind; }),
      Field([](P& p) -> int& { return p.load_intro.location; }),
      Field([](P& p) -> int& { return p.load_intro.ribs; }),
  };
  for (const Section_Of section : Position_Sections())
    for (int Cross_Section::*field : {&Cross_Section::source, &Cross_Section::kind, &Cross_Section::rolled,
                                      &Cross_Section::through_welded_top, &Cross_Section::through_welded_bottom,
                                      &Cross_Section::hot_finished})
      c.push_back(Section_Field(section, field));
  for (int g = 0; g < 3; ++g)
    c.push_back({[g](const P& p) { return p.layouts[g].side; }, [g](P& p, int value) { p.layouts[g].side = value; }});
  for (int i = 0; i < MAX_NOTCH_POINTS; ++i)
    c.push_back({[i](const P& p) { return p.fatigue_block.points[i].active; },
                 [i](P& p, int value) { p.fatigue_block.points[i].active = value; }});
  return c;
}

const std::vector<Option_Value>& Choices() {
  static const std::vector<Option_Value> choices = Make_Choices();
  return choices;
}

// Whether an option of the person's (a field of the position, not a value
// that follows from others) among those that had changed a field, other
// than the option given, has changed its value after the refresh `at`.
bool Changed_Since(const Open_Position_Record& r, const Open_Position_Record::Field_Change& change, std::size_t option,
                   int at) {
  for (const std::size_t other : change.options) {
    if (other == option || !Options()[other].value.set) continue;
    for (const Open_Position_Record::Option_Value_Kept& kept : r.option_values)
      if (kept.option == other && kept.kept_at > at) return true;
  }
  return false;
}

// The value chosen of an option comes back as it was kept (back): each of
// the fields it holds, but for one that a later change of another option
// or choice of the person changed since (that option's or the person's
// last choice stays).  Every field that comes back so (the fields of a
// section as a whole and in parts) comes back with what had changed it.
void Bring_Back(Open_Position_Record& r, Position_Record& p, std::size_t option, int value,
                const Open_Position_Record::Option_Value_Kept& back) {
  const std::vector<Kept_Field>& fields = Table().fields;
  const auto before = std::make_unique<Position_Record>(p);
  for (const std::size_t field : Options()[option].kept(value)) {
    const Open_Position_Record::Field_Change& change = r.field_changes[field];
    const bool own = std::find(change.options.begin(), change.options.end(), option) != change.options.end();
    if (change.at > back.kept_at && !own && !change.derived) continue;
    // A choice the check had corrected when it was kept is none of the
    // option's: the check decides it again.
    if (field < back.field_changes.size() && back.field_changes[field].derived) continue;
    // Nor does it take back what another option's value held when it was
    // kept, where that option has changed since: its later choice stays (a
    // crane girder coming back brings its lateral loads, which the loaded
    // flange, kept while the girder was none, does not take back).
    if (field < back.field_changes.size() && Changed_Since(r, back.field_changes[field], option, back.kept_at)) continue;
    fields[field].take(p, *back.position);
  }
  for (std::size_t field = 0; field < fields.size(); ++field) {
    if (!fields[field].same(p, *back.position) || fields[field].same(*before, *back.position)) continue;
    if (field < back.field_changes.size()) r.field_changes[field] = back.field_changes[field];
    r.fields_brought_back.push_back(field);
  }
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
  r.read_record = std::move(of_the_read.read_record);
  r.as_opened = std::move(of_the_read.as_opened);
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
  const int now = ++r.refreshes;
  // Whether the person made a choice since the refresh before (an option
  // of a page switched; none: what changed was typed).
  const std::vector<Option_Value>& choices = Choices();
  r.choice_made = std::any_of(choices.begin(), choices.end(),
                              [&p, &before](const Option_Value& choice) { return choice(p) != choice(before); });
  r.options_changed.clear();
  r.fields_brought_back.clear();
  r.field_changes.resize(Table().fields.size());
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
    if (o.refused && o.value.set && o.refused(p, c.to)) {
      o.value.set(p, c.from);
      continue;
    }
    r.options_changed.push_back({c.option, c.from, c.to});
    const int left = Class_Of(o, c.from), chosen = Class_Of(o, c.to);
    bool restored = false;
    if (left != chosen) {
      auto kept = Kept_Under(r, c.option, left);
      if (kept == r.option_values.end())
        kept = r.option_values.insert(r.option_values.end(), {c.option, left, nullptr, now, {}});
      kept->position = std::make_unique<Position_Record>(before);
      kept->kept_at = now;
      kept->field_changes = r.field_changes;
      const auto back = Kept_Under(r, c.option, chosen);
      if (back != r.option_values.end()) {
        Bring_Back(r, p, c.option, c.to, *back);
        restored = true;
      }
    }
    if (o.hide && (o.hides_what_comes_back || !restored)) o.hide(p, c.to);
  }
  Take_Input_Copies(p, before);
  Take_Rail_Table_Changes(p, before);
  r.chosen = std::make_unique<Position_Record>(p);
}

void Remember_Refreshed_Options(const Position_Record& p) {
  Open_Position_Record& r = Open_Position(p);
  // What the person's choices of this refresh changed, with the options
  // changed (none: choices of the pages that are no option of the table).
  if (r.refreshed && (r.choice_made || !r.options_changed.empty())) {
    const std::vector<Kept_Field>& fields = Table().fields;
    r.field_changes.resize(fields.size());
    const auto brought_back = [&r](std::size_t i) {
      return std::find(r.fields_brought_back.begin(), r.fields_brought_back.end(), i) != r.fields_brought_back.end();
    };
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (brought_back(i) || fields[i].same(*r.refreshed, p)) continue;
      std::vector<std::size_t> by;
      for (const Open_Position_Record::Option_Changed& c : r.options_changed) {
        const Option& o = Options()[c.option];
        const std::vector<std::size_t> from = o.kept(c.from), to = o.kept(c.to);
        if (std::find(from.begin(), from.end(), i) != from.end() || std::find(to.begin(), to.end(), i) != to.end())
          by.push_back(c.option);
      }
      // A choice changed with an option that does not keep it (the
      // option's own value) is the person's.
      if (by.empty() && fields[i].choice)
        for (const Open_Position_Record::Option_Changed& c : r.options_changed) by.push_back(c.option);
      // A choice the check corrected (a load on the bottom flange of a
      // bending girder moved from the span to a support) is none of the
      // person's: it holds back no value an option kept of it, which comes
      // back with the option, and the check decides again.
      const bool derived = fields[i].choice && r.chosen && fields[i].same(*r.refreshed, *r.chosen);
      if (!by.empty() || r.options_changed.empty()) r.field_changes[i] = {r.refreshes, by, derived};
    }
  }
  r.choice_made = false;
  r.options_changed.clear();
  r.fields_brought_back.clear();
  r.chosen.reset();
  r.refreshed = std::make_unique<Position_Record>(p);
}

namespace {

// The entry of the section set to hold value (added where there is none).
template <typename Entry, typename Value>
void Set_Entry(std::vector<Entry>& entries, const Cross_Section& section, Value Entry::*member, const Value& value) {
  const auto at = Entry_Of(entries, section);
  if (at == entries.end())
    entries.push_back({&section, value});
  else
    (*at).*member = value;
}

}  // namespace

void Note_Section_Input(const Cross_Section& section, bool detailed) {
  Set_Entry(Open_Position_Of_This_Read().section_inputs, section, &Open_Position_Record::Section_Input::detailed,
            detailed);
}

const Cross_Section* Section_As_Shown(const Cross_Section& section) {
  const Open_Position_Record& r = Open_Position_Of_This_Read();
  const auto at = Entry_Of(r.named_sections, section);
  return at == r.named_sections.end() ? nullptr : &at->as_shown;
}

void Keep_Section_As_Shown(const Cross_Section& section) {
  Set_Entry(Open_Position_Of_This_Read().named_sections, section, &Open_Position_Record::Section_Named::as_shown,
            section);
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

// The values as a position file holding them gives them back: a change
// the file does not hold (a library section's dimensions shown in single
// precision) is none.
std::vector<double> As_The_File_Holds(std::vector<double> values) {
  for (double& value : values) value = Position_File_Value(value);
  return values;
}

// What the person enters of a material: its grade or own values.
std::vector<double> Material_As_Entered(const Material_Record& m) {
  std::vector<double> values = {static_cast<double>(m.kind), static_cast<double>(m.grade),
                                static_cast<double>(m.own_values), m.E, m.beta_w, m.alpha_T,
                                static_cast<double>(m.buckling_class_B)};
  for (const Strength_Pair& band : m.band) values.insert(values.end(), {band.f_y, band.f_u});
  for (const char c : m.name) values.push_back(static_cast<unsigned char>(c));
  return As_The_File_Holds(std::move(values));
}

// What the person enters of a part, with whether the edition takes it.
std::vector<double> Part_As_Entered(const Position_Record& p, const Position_Part& part) {
  std::vector<double> values = part.entered(p);
  values.push_back(part.verified(p) ? 1.0 : 0.0);
  return As_The_File_Holds(std::move(values));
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
