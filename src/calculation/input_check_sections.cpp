// The input check's sections: the girder, the stiffeners and the crossing
// girder, their library profiles and their input dimensions.
#include "calculation/input_check_steps.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "connections/connection_plate.h"
#include "cross_sections/cross_section_check.h"
#include "cross_sections/library_profiles.h"
#include "cross_sections/web_geometry.h"
#include "crane_runway/load_ribs.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "plate_buckling/buckling_panel_model.h"
#include "position/load_introduction_block.h"

using namespace input_findings;

namespace input_check_steps {

namespace {

bool Is_Channel(const Cross_Section& s) { return Is_Profile_Family(FAMILY_CHANNELS, s.kind) != 0; }

// Width of a stiffener section across the web, measured in web-width mode 0;
// the mode is 1 again afterwards.
double Stiffener_Width(const Cross_Section& s) {
  Set_Web_Width_Mode(0);
  const double w = Get_Web_Spacing(&s, 0.0) + Get_Web_Thickness(&s);
  Set_Web_Width_Mode(1);
  return w;
}

// Height of a stiffener section standing on the web: the leg length of a
// channel, else h.
double Stiffener_Height(const Cross_Section& s) { return Is_Channel(s) ? s.b_fo : s.h; }

// A flange thickness of the girder below 0.001 mm (not negative: that is
// refused before) is missing, and the section check takes the other
// flange's (an I section or a box).  The list says so with the note of a
// correction; called on every run, so that the note stays while the
// position holds the thickness taken.
void Note_Missing_Flange_Thickness(Check_Run& run, Cross_Section& g) {
  using Kind = Input_Correction_Kind;
  const Flange_Thickness_Taken taken = Missing_Flange_Thickness(g);
  run.Correct(Kind::top_flange_thickness, g.t_fo, taken == Flange_Thickness_Taken::top_from_bottom ? g.t_fu : g.t_fo,
              "Dicke unter 0.001 mm fehlt, die des Untergurts gilt"_cp);
  run.Correct(Kind::bottom_flange_thickness, g.t_fu,
              taken == Flange_Thickness_Taken::bottom_from_top ? g.t_fo : g.t_fu,
              "Dicke unter 0.001 mm fehlt, die des Obergurts gilt"_cp);
  run.Show_Correction(Kind::top_flange_thickness);
  run.Show_Correction(Kind::bottom_flange_thickness);
}

// The girder's flange widths that the section check raises to the web's
// thickness when narrower (Flange_Width_Taken), with the field each is
// named by and its correction.
struct Girder_Flange_Width {
  double Cross_Section::*width;
  const char* symbol;
  Input_Correction_Kind kind;
};
constexpr Girder_Flange_Width GIRDER_FLANGE_WIDTHS[] = {
    {&Cross_Section::b_fo, "b╬\\fo╬r"_cp, Input_Correction_Kind::top_flange_width},
    {&Cross_Section::b_fu, "b╬\\fu╬r"_cp, Input_Correction_Kind::bottom_flange_width}};

}  // namespace


// Step 2: a missing flange width of the girder entered (Missing_Flange_Width)
// is refused with its field, the girder kept as entered: taking the web's
// thickness for it would verify a flange nobody entered.  A library girder
// takes its widths from the library, and the single panel of direct stress
// input is no girder with flanges.  1 when one is missing.
int Refuse_Missing_Flange_Widths(Check_Run& run) {
  const Position_Record& p = *run.p;
  const Cross_Section& g = p.girder;
  if (g.source == SECTION_SOURCE_LIBRARY || (p.plate_buckling && p.direct_stress_input)) return 0;
  int refused = 0;
  for (const Girder_Flange_Width& f : GIRDER_FLANGE_WIDTHS) {
    if (!Missing_Flange_Width(g, f.width)) continue;
    run.Report_Missing(MISSING_FLANGE_WIDTH, {"Träger"_cp, f.symbol, &(g.*f.width)}, g.*f.width, GEOMETRY_TOLERANCE);
    refused = 1;
  }
  return refused;
}

namespace {

// A flange of the girder narrower than its web is verified as wide as the
// web is thick (Flange_Width_Taken): the list says so with the note of a
// correction, the window with its box; called on every run, so that the
// note stays while the position holds the width taken.
void Note_Narrow_Flange_Widths(Check_Run& run, Cross_Section& g) {
  for (const Girder_Flange_Width& f : GIRDER_FLANGE_WIDTHS) {
    run.Correct(f.kind, g.*f.width, Flange_Width_Taken(g, f.width),
                "Breite unter der Stegdicke t╬\\w╬r, die Stegdicke gilt"_cp);
    run.Show_Correction(f.kind);
  }
}

// A library section whose profile gives no values: one that names no
// profile (named by the part's name field: nothing to compute), or whose
// profile the library lacks (named by the profile).  The section keeps the
// name and the dimensions read.  1 when it was refused; 0 for another
// source.
int Refuse_Missing_Library_Profile(Check_Run& run, const char* part, const Cross_Section& s) {
  if (s.source != SECTION_SOURCE_LIBRARY) return 0;
  const std::string name = Library_Profile_Name(s);
  if (name.empty()) {
    const Named_Field name_field{part, "Profilname", s.name};
    run.Report_Field(LIBRARY_PROFILE_NONE, Line_Form::ALARM, name_field, name_field.List().c_str());
    return 1;
  }
  if (Library_Has_Profile(name.c_str())) return 0;
  run.Report(LIBRARY_PROFILE_MISSING, Line_Form::ALARM, List_Name_Text(name).c_str());
  return 1;
}

// The stored values of a library section that are not its profile's in the
// library (Library_Differences) are refused, each with its line naming the
// part with its profile and the field as its page names it (detailed: the
// page's input), the value stored and the library's: which of the two the
// person meant cannot be told.  The section stays as read.  1 when one was
// refused.
int Refuse_Library_Differences(Check_Run& run, const char* part, const Cross_Section& s, bool detailed) {
  int refused = 0;
  for (const Library_Difference& d : Library_Differences(s)) {
    Report_Library_Difference(run, part, s, detailed, d);
    refused = 1;
  }
  return refused;
}

// The library sections of the stiffening and the crossing girder that the
// edition computes with (the girder has its own step): a stored value that
// is not the library's is refused (Refuse_Library_Differences); otherwise
// the section takes its profile's values from the library, in a batch run
// as at the window, whose profile panel takes them at every build.  1 when
// one was refused.
int Take_Library_Sections(Check_Run& run) {
  Position_Record& p = *run.p;
  std::vector<std::pair<const char*, Cross_Section*>> sections;
  for (int g = 0; p.longitudinal_stiffeners && g < 3; ++g)
    if (p.layouts[g].count > 0) sections.emplace_back(LAYOUT_NAMES[g], &p.layouts[g].section);
  if (p.transverse_stiffeners) sections.emplace_back("Quersteife", &p.transverse_stiffener);
  if (p.load_introduction && p.load_intro.load_kind == LOAD_BY_CROSSING_GIRDER)
    sections.emplace_back("Lastträger"_cp, &p.load_intro.crossing_girder);
  int refused = 0;
  for (const auto& [part, section] : sections) {
    if (Refuse_Library_Differences(run, part, *section, false))
      refused = 1;
    else
      Take_Library_Values(section);
  }
  return refused;
}

// A section's input that the section check refuses, named by its
// dimension (Find_Section_Input_Fault): a missing one or one out of
// proportion with the others; or named by its source or kind where the
// program cannot compute it at all (SECTION_NOT_COMPUTED).  part names the
// section as the check's lines do.  1 when it was refused.
int Refuse_Section_Fault(Check_Run& run, const std::string& part, const Cross_Section& s) {
  const std::string label = Section_Label(part, s);
  if (s.source != SECTION_SOURCE_PARAMETRIC && s.source != SECTION_SOURCE_LIBRARY) {
    const Named_Field source{label, "Profilquelle", &s.source};
    run.Report_Field(SECTION_NOT_COMPUTED, Line_Form::ALARM, source, source.List().c_str(), s.source);
    return 1;
  }
  const Section_Input_Fault fault = Find_Section_Input_Fault(s);
  if (fault.kind == Section_Input_Fault::Kind::kind) {
    const Named_Field kind{label, "Profiltyp", &s.kind};
    run.Report_Field(SECTION_NOT_COMPUTED, Line_Form::ALARM, kind, kind.List().c_str(), s.kind);
    return 1;
  }
  if (!fault.dimension ||
      (fault.kind != Section_Input_Fault::Kind::missing && fault.kind != Section_Input_Fault::Kind::proportion))
    return 0;
  std::string symbol;
  for (const Section_Input_Dimension& d : SECTION_INPUT_DIMENSIONS)
    if (d.value == fault.dimension) symbol = Dimension_Symbol(d);
  const Named_Field field{label, symbol, &(s.*fault.dimension)};
  const double value = s.*fault.dimension;
  if (fault.kind == Section_Input_Fault::Kind::missing)
    run.Report_Missing(MISSING_DIMENSION, field, value, GEOMETRY_TOLERANCE);
  else
    run.Report_Field(DIMENSION_OUT_OF_PROPORTION, Line_Form::ALARM, field, field.List().c_str(),
                     Decimals_Showing_Value(value, 1), value);
  return 1;
}

// A stiffener section that cannot be verified as built, refused by name
// before any value of it is used: a library profile that gives no values
// (Refuse_Missing_Library_Profile), a kind that no stiffener can be (the
// kinds the stiffener panels offer: flat, angle, T, half I, channel, U and
// trapezoid; named by "Profiltyp") and an input the section check refuses
// (Refuse_Section_Fault).  Every other stiffener section has an area and a
// second moment from its dimensions or its profile.  1 when it was refused.
int Refuse_Stiffener_Section(Check_Run& run, const char* part, const Cross_Section& s) {
  if (Refuse_Missing_Library_Profile(run, part, s)) return 1;
  if (s.kind != PROFILE_NONE && Stiffener_Model_Points(s.kind) == 0) {
    const Named_Field kind{Section_Label(part, s), "Profiltyp", &s.kind};
    run.Report_Field(SECTION_NOT_COMPUTED, Line_Form::ALARM, kind, kind.List().c_str(), s.kind);
    return 1;
  }
  return Refuse_Section_Fault(run, part, s);
}

}  // namespace

// Step 4: the girder and the stiffener sections.  1 when the check must end.
int Normalise_Sections(Check_Run& run) {
  Position_Record& p = *run.p;
  Cross_Section& g = p.girder;
  int library_failed = 0;
  static constexpr Input_Correction_Kind count_kinds[] = {Input_Correction_Kind::web_stiffener_count,
                                                         Input_Correction_Kind::top_stiffener_count,
                                                         Input_Correction_Kind::bottom_stiffener_count};
  if (p.plate_buckling && p.direct_stress_input) {
    g.source = SECTION_SOURCE_PARAMETRIC;
    g.kind = PROFILE_FLAT_BAR;
    int& count = p.layouts[LAYOUT_WEB].count;
    if (p.longitudinal_stiffeners) {
      run.Correct(count_kinds[LAYOUT_WEB], count, std::min(count, 15),
                  "höchstens 15 Längssteifen bei direkter Spannungseingabe"_cp);
      run.Show_Correction(count_kinds[LAYOUT_WEB]);
    }
  } else {
    if (g.source == SECTION_SOURCE_LIBRARY) {
      if (Refuse_Missing_Library_Profile(run, "Träger"_cp, g)) return 1;
      if (Refuse_Library_Differences(run, "Träger"_cp, g, Girder_Input_Detailed(g))) return 1;
      const Named_Field name_field{"Träger"_cp, "Profilname", g.name};
      const std::string profile = Library_Profile_Name(g);
      char name[PROFILE_NAME_SIZE];
      std::memcpy(name, g.name, sizeof name);
      name[PROFILE_NAME_SIZE - 1] = '\0';
      if (Set_Library_Profile(&g, name)) {
        run.Report_Field(LIBRARY_PROFILE_NOT_TAKEN, Line_Form::ALARM, name_field, name_field.List().c_str(),
                         List_Name_Text(profile).c_str());
        library_failed = 1;
      }
    }
    if (p.longitudinal_stiffeners)
      for (int k = 0; k < 3; ++k) {
        run.Correct(count_kinds[k], p.layouts[k].count, std::min(p.layouts[k].count, 5),
                    "höchstens 5 Längssteifen je Gruppe"_cp);
        run.Show_Correction(count_kinds[k]);
      }
  }
  if (library_failed) run.error = 1;
  if (Take_Library_Sections(run)) return 1;
  if (p.plate_buckling) {
    if (p.a < GEOMETRY_TOLERANCE) {
      run.Report_Field(E10, Line_Form::FAILURE, {"", "a", &p.a});
      return 1;
    }
    if (library_failed) return 1;
    // A panel shorter than its plates are thick is none: refused here, with
    // the field, rather than failing the calculation without naming it.
    const double thickest = std::max({g.t_w, g.t_fo, g.t_fu});
    if (p.a < thickest) {
      run.Report_Missing(PANEL_SHORTER_THAN_PLATE, {"", "a", &p.a}, p.a, thickest);
      return 1;
    }
  }
  if (!(p.plate_buckling && g.kind == PROFILE_BOX)) p.biaxial = 0;

  auto make_flat_bar = [](Cross_Section& s) {
    if (s.source != SECTION_SOURCE_PARAMETRIC || s.kind != PROFILE_NONE) return;
    s.kind = PROFILE_FLAT_BAR;
    Check_Entered_Cross_Section(&s);
  };
  for (Stiffener_Layout& layout : p.layouts)
    if (layout.count > 0) make_flat_bar(layout.section);
  if (p.transverse_stiffeners) make_flat_bar(p.transverse_stiffener);

  Note_Missing_Flange_Thickness(run, g);
  Note_Narrow_Flange_Widths(run, g);

  // A throat below 3 mm is noted by the check; the position keeps it as
  // entered in every edition (Check_Entered_Cross_Section: the section
  // values are those of 3 mm, each run raises it on its own copy), and the
  // note says that the welds are verified with it for the junction whose
  // welds the edition verifies.
  // A material without strengths for the thickness is refused by its own
  // line alone: the general line would name a fault of the profile that
  // is not there.
  // A throat of 0.1 mm or less is no weld: it is refused, not verified.
  int material_refused = 0;
  const Entered_Section_Report report{run.list, 0, nullptr, &material_refused, Entered_Throat_Welds(p)};
  // The dimension that makes the section check refuse the girder is named
  // before its general lines (the check corrects the section it refuses).
  const Cross_Section entered = g;
  if (Check_Entered_Cross_Section(&g, report)) {
    if (!material_refused) {
      Refuse_Section_Fault(run, "Träger"_cp, entered);
      run.Report(E11, Line_Form::ALARM);
    }
    return 1;
  }
  // The stiffeners' sections the edition verifies, each named by what it
  // lacks: the transverse stiffener of plate buckling and fatigue (the ribs
  // of the load introduction take defaults for a width and length of 0),
  // the longitudinal stiffeners in use, and the crossing girder entered
  // that loads a bending girder (a library profile's values are the
  // library's).
  int stiffener_refused = 0;
  if (p.transverse_stiffeners && (p.plate_buckling || p.fatigue))
    stiffener_refused |= Refuse_Stiffener_Section(run, "Quersteife", p.transverse_stiffener);
  for (int k = 0; p.longitudinal_stiffeners && k < 3; ++k)
    if (p.layouts[k].count > 0) stiffener_refused |= Refuse_Stiffener_Section(run, LAYOUT_NAMES[k], p.layouts[k].section);
  if (p.load_introduction && !p.crane_girder && p.load_intro.load_kind == LOAD_BY_CROSSING_GIRDER &&
      p.load_intro.crossing_girder.source == SECTION_SOURCE_PARAMETRIC)
    stiffener_refused |= Refuse_Section_Fault(run, "Lastträger"_cp, p.load_intro.crossing_girder);
  if (stiffener_refused) return 1;
  if (g.source == SECTION_SOURCE_PARAMETRIC && g.kind == PROFILE_NONE) {
    g.kind = PROFILE_I;
    Check_Entered_Cross_Section(&g);
  }
  return 0;
}

// Step 5: the longitudinal stiffeners of the web against the flanges and
// each other, w the width of a stiffener across the web (a flat's, an
// angle's or a T's web thickness, a U's or channel's outer width, a
// trapezoid's foot).  Stiffeners whose spacing d_st is below w overlap and
// cannot be formed: refused.  Stiffeners that touch (d_st = w: two flats
// welded back to back, the feet of closed stiffeners side by side) are a
// real detail and computed, the sub-panel between them without width, as
// on a flange.  The first stays clear of the top flange's junction (its
// weld or fillet d_w,o) and the last of the bottom one's by 0.001 mm.
void Check_Longitudinal_Stiffeners(Check_Run& run) {
  Position_Record& p = *run.p;
  const Cross_Section& g = p.girder;
  if (!p.longitudinal_stiffeners) return;
  if (Is_Profile_Family(FAMILY_T_LIKE, g.kind) || g.kind == PROFILE_RHS) {
    run.Report(E12, Line_Form::ALARM);
    return;
  }
  if (!Is_Profile_Family(FAMILY_I_LIKE, g.kind))
    for (Stiffener_Layout& layout : p.layouts) layout.side = STIFFENERS_ONE_SIDE_RIGHT;
  const Stiffener_Layout& web = p.layouts[LAYOUT_WEB];
  if (web.count <= 0) return;
  const double w = Stiffener_Width(web.section);
  const Named_Field d_st0{"", "d╬\\st,0╬r"_cp, &web.d_st0}, d_st{"", "d╬\\st╬r"_cp, &web.d_st};
  if (web.d_st0 - g.t_fo - (w / 2.0 + Top_Junction_Width(g)) < GEOMETRY_TOLERANCE)
    run.Report_Field(E16, Line_Form::ALARM, d_st0);
  for (int i = 1; i < web.count; ++i)
    if (web.d_st < w) run.Report_Field(E17, Line_Form::ALARM, d_st);
  const double last = web.d_st0 + (web.count - 1) * web.d_st;
  if (g.h - g.t_fu - (w / 2.0 + Bottom_Junction_Width(g)) - last < GEOMETRY_TOLERANCE)
    run.Report(E18, Line_Form::ALARM);
}

// Step 5: the transverse stiffener against the girder and the longitudinal
// stiffeners; a cut-out is raised to the fillet or weld it must clear.
void Check_Transverse_Stiffener(Check_Run& run) {
  Position_Record& p = *run.p;
  const Cross_Section& g = p.girder;
  const Cross_Section& q = p.transverse_stiffener;
  const double h_q = Stiffener_Height(q);
  double h_q_clear;
  if (Is_Channel(q))
    h_q_clear = q.b_fo - q.t_w;
  else if (q.kind == PROFILE_FLAT_BAR)
    h_q_clear = q.h;
  else
    h_q_clear = q.h - q.t_fo;
  const double outstand = (std::min(g.b_fo, g.b_fu) - g.t_w) / 2.0;
  if (h_q > outstand + GEOMETRY_TOLERANCE) Report_Above(run, E13, h_q, outstand);
  if (p.c_st > SMALL_LENGTH) {
    const double minimum = g.rolled ? g.r : 2.0 * std::max(g.a_o, g.a_u);
    // The minimum as the note writes the value used.
    const int decimals = Against(p.c_st, p.c_st < minimum ? List_Relation::less : List_Relation::greater, minimum).limit;
    const std::string reason = Cut_Out_Reason(g.rolled, minimum, decimals);
    // The load introduction gets its own cut-out back with the rib inputs
    // (Restore_Load_Intro_Inputs): the raised one is only held against the
    // stiffener's height here.
    if (p.load_introduction)
      p.c_st = std::max(p.c_st, minimum);
    else
      run.Correct(Input_Correction_Kind::cut_out, p.c_st, std::max(p.c_st, minimum), reason);
    run.Show_Correction(Input_Correction_Kind::cut_out);
  }
  if (p.c_st > h_q_clear + GEOMETRY_TOLERANCE) Report_Above(run, E14, p.c_st, h_q_clear);
  const Stiffener_Layout& web = p.layouts[LAYOUT_WEB];
  if (p.longitudinal_stiffeners && web.count > 0) {
    const double height = Stiffener_Height(web.section);
    if (height > h_q_clear + GEOMETRY_TOLERANCE) Report_Above(run, E15, height, h_q_clear);
  }
}

// The ribs of the load introduction as the run verifies them (Verify_Load_
// Ribs, on the values entered: a width or length of 0 takes its default):
// a rib of no thickness, or one whose cross-section at the flange (b_1 =
// b_R - r_R) or at the web (l_1 = l_R - r_R, of a rib that fills the web
// height l_R - 2 r_R) beside its cut-out has no width, cannot be verified
// (the run failed with "keine Lastübertragung durch Quersteifen"): refused
// naming the field.
void Check_Ribs(Check_Run& run) {
  const Position_Record& p = *run.p;
  if (!p.transverse_stiffeners || !p.load_intro.ribs || p.crane_girder) return;
  const Cross_Section& q = p.transverse_stiffener;
  const Named_Field t{"Quersteife", "t╬\\st╬r"_cp, &q.t_w};
  if (q.t_w >= 0.0 && q.t_w < SMALLEST_PLATE_SIZE) {
    run.Report_Missing(MISSING_DIMENSION, t, q.t_w, SMALLEST_PLATE_SIZE);
    return;
  }
  Plate_Record rib;
  Init_Plate(&rib);
  rib.t = q.t_w;
  rib.b = q.h;
  rib.l = q.b_fo;
  const Rib_Sections r = Rib_Sections_Of(&p.girder, &rib, p.c_st);
  const struct {
    Named_Field field;
    double value;
    const char* at;
    const char* net;  // the cross-section's width and its formula
    double width;
  } sections[] = {
      {{"Quersteife", r.width_given ? "b╬\\st╬r"_cp : "b╬\\R╬r"_cp, &q.h}, r.b_R, "Flansch",
       "b╬\\1╬r = b╬\\R╬r - r╬\\R╬r"_cp, r.b_1},
      {{"Quersteife", r.length_given ? "l╬\\st╬r"_cp : "l╬\\R╬r"_cp, &q.b_fo}, r.l_R, "Steg",
       r.two_sided ? "l╬\\1╬r = l╬\\R╬r - r╬\\R╬r"_cp : "l╬\\1╬r = l╬\\R╬r - 2r╬\\R╬r"_cp, r.l_1},
  };
  for (const auto& c : sections) {
    if (!(c.width < SMALLEST_PLATE_SIZE)) continue;
    const Relation_Decimals d = Against(c.width, List_Relation::less, SMALLEST_PLATE_SIZE, 2);
    run.Report_Field(RIB_BESIDE_CUT_OUT, Line_Form::ALARM, c.field, c.field.List().c_str(),
                     Decimals_Stating_Value(c.value, 1), c.value, Decimals_Stating_Value(r.r_R, 1), r.r_R, c.at, c.net,
                     d.value, c.width, d.limit, SMALLEST_PLATE_SIZE);
  }
}

}  // namespace input_check_steps
