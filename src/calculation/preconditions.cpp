/*
 * Writes the assumptions a verification rests on and draws the system sketch. Print_Preconditions
 * chooses one set of lines by the kind of verification and reports whether a line was written.
 * Print_System_Sketch fills a Sketch_Record from the position in steps: rail or load introduction,
 * girder, stiffeners, loads, notch points. It then computes the section values on the record's own
 * girder and hands the record to the drawing. The stiffener groups have to be filled before that
 * computation, since they enter it. The position is changed just while load-introduction defaults
 * are applied, and that span contains no return.
 */
#include "calculation/preconditions.h"

#include <algorithm>
#include <cmath>

#include "cross_sections/cross_section_check.h"
#include "cross_sections/cross_section_values.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "position/buckling_block.h"
#include "position/load_introduction_block.h"
#include "sketches/system_sketch.h"

namespace {

constexpr double LOAD_TOLERANCE = 0.001;  // N, and mm for e_y
constexpr int LOAD_ON_TOP_FLANGE = 0;
constexpr int LOAD_ON_BOTTOM_FLANGE = 1;
constexpr int WHEEL_AT_UNSUPPORTED_END = 0;

// Needs both the switch and a layout with a count above zero, so a switch left on with empty
// layouts is treated as no stiffeners.
bool Has_Longitudinal_Stiffeners(const Position_Record& p) {
  if (!p.longitudinal_stiffeners) return false;
  for (const Stiffener_Layout& layout : p.layouts)
    if (layout.count > 0) return true;
  return false;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"

// Writes one line and counts it.
struct Line_Writer {
  std::FILE* list;
  // A flag rather than a count: it stays 1 after any number of lines, and Print_Preconditions
  // returns it.
  int written = 0;
  template <typename... Arguments>
  void operator()(const char* format, Arguments... arguments) {
    // The prefix is passed ahead of the caller's arguments, so each format must begin with %s for
    // it. Without that %s the first value of the caller would be replaced by the prefix text.
    Write_List_Text(list, format, List_Line_Prefix, arguments...);
    written = 1;
  }
};

void Plate_Buckling_Preconditions(const Position_Record& p, Line_Writer& line) {
  const Buckling_Block& b = p.buckling;
  const bool longitudinal = Has_Longitudinal_Stiffeners(p);
  const bool transverse = p.transverse_stiffeners != 0;
  if (b.transverse_load) {
    line("%sVoraussetzung: Flanschinduziertes Stegbeulen ist ausgeschlossen");
    // Ends the sentence on the same line; going through line() would put another prefix in front
    // of the full stop.
    Write_List_Text(line.list, ".\n");
  }
  // Local buckling concerns both kinds of stiffener, rotation capacity just longitudinal ones in
  // the effective-area method, and rigid support of the panel the transverse ones. Without
  // transverse stiffeners the rigid support is stated as an assumption of its own.
  if (longitudinal || transverse) {
    line("%sVoraussetzung: Lokales Beulen der Steifen ist ausgeschlossen.\n");
    if (longitudinal && b.method == BUCKLING_METHOD_EFFECTIVE_AREA)
      line("%sVoraussetzung: Rotationsfähigkeit der Steifen zur Spannungsumlagerung ist ausreichend.\n"_cp);
    if (transverse) line("%sVoraussetzung: Quersteifen dienen als starre Lagerung des Blechfelds.\n");
  }
  if (!transverse) line("%sVoraussetzung: Das Blechfeld ist starr gelagert.\n");
  // Applies when internal forces are entered, as stress combinations hold no shear force to be in
  // equilibrium with, and when the panel lies at the girder end.
  if (b.transverse_load && !Uses_Stress_Combinations(&p) && p.F_GZG > LOAD_TOLERANCE && b.location == PANEL_AT_GIRDER_END)
    line("%sVoraussetzung: Die Einzellast steht mit der Querkraft im Gleichgewicht.\n");
  if (b.skip_precondition_check && (longitudinal || transverse))
    line("%sDie Voraussetzungen werden nicht überprüft %s\n"_cp, Get_Red_Alarm_Marker());
  if (b.class4_only) line("%sDer Beulnachweis erfolgt nur für Querschnitte der Klasse 4.\n"_cp);
  if (longitudinal && b.coefficient_source == CRITICAL_STRESS_TOOL && b.suppress_local_buckling) {
    line("%sBeulwertberechnung mit dem Z9-Werkzeug für das Gesamtfeld:\n"_cp);
    // Writes the prefix alone; the marker and the sentence follow through direct calls, which add
    // none.
    line("%s");
    Write_List_Text(line.list, "╬/*╬r) "_cp);
    Write_List_Text(line.list,
                    "Bei reiner Normalspannung (τ = σ╬\\z╬r = 0) wird nur das globale Beulversagen berücksichtigt.\n"_cp);
  }
}

// The note on the wheel at the girder end (fatigue and load introduction).
void Wheel_Note(const Position_Record& p, Line_Writer& line) {
  // All three must hold: a crane girder, the load on the bottom flange and the wheel at the
  // unsupported end. Both callers can therefore call it unconditionally.
  if (!p.crane_girder || p.load_flange != LOAD_ON_BOTTOM_FLANGE || p.wheel_position != WHEEL_AT_UNSUPPORTED_END)
    return;
  // The minimum plate dimensions are the thickness and width of the girder's own bottom flange.
  if (p.bottom_flange_reinforced)
    line("%sVerstärkung des Unterflanschs am Trägerende: Mindestabmessungen t╬\\p╬r = %.1lf mm x b╬\\p╬r = %.1lf mm\n"_cp,
         p.girder.t_fu, p.girder.b_fu);
  else
    line("%sunverstärkter Unterflansch am Trägerende\n"_cp);
}

void Fatigue_Preconditions(const Position_Record& p, Line_Writer& line) {
  const Fatigue_Block& f = p.fatigue_block;
  if (f.mean_stress_effect)
    line("%sDer Mittelspannungseinfluss wird für ungeschweißte Konstruktionsdetails berücksichtigt.\n"_cp);
  if (f.check_stress_ranges) line("%sÜberprüfung der Spannungsschwingbreiten.\n"_cp);
  if (p.print_settings.detail_level == DETAIL_GOVERNING) line("%sProtokoll des maßgebenden Kerbpunkts.\n"_cp);
  if (!p.crane_girder && p.F_GZG > LOAD_TOLERANCE)
    line("%sDie Einzellast beweirkt einen Kerbfall aus dem Kerbfallkatalog EC 3-1-9, Tab.8.10 (Kranbahnträger).\n"_cp);
  Wheel_Note(p, line);
}

void Load_Introduction_Preconditions(const Position_Record& p, Line_Writer& line) {
  if (Patch_Loading_Asked_For(p)) {
    line("%sVoraussetzung: Flanschinduziertes Stegbeulen ist ausgeschlossen.\n");
    line("%sVoraussetzung: Platten-/Schubbeulen ist ausgeschlossen.\n");
  }
  // A wheel on the bottom flange drops the stiffener assumptions. Wheel_Note below writes in that
  // case alone, so the two groups of lines exclude each other.
  const bool crane_bottom = p.crane_girder && p.load_flange == LOAD_ON_BOTTOM_FLANGE;
  if (!crane_bottom) {
    if (p.transverse_stiffeners) line("%sVoraussetzung: Quersteifen dienen als starre Lagerung des Blechfelds.\n");
    if (Has_Longitudinal_Stiffeners(p) || p.transverse_stiffeners)
      line("%sVoraussetzung: Lokales Beulen der Steifen ist ausgeschlossen.\n");
  }
  Wheel_Note(p, line);
}

#pragma GCC diagnostic pop

// The record's stiffener groups from the position's layouts: the web group,
// and for the box girder the two flange groups; a group without stiffeners
// keeps only its side.  0, or 1 when a stiffener section fails its check.
int Fill_Stiffener_Groups(const Position_Record& p, Sketch_Record* sketch) {
  // No longitudinal stiffeners is a success with the groups left as initialised, not a failure.
  if (!p.longitudinal_stiffeners) return 0;
  const int groups = p.girder.kind == PROFILE_BOX ? STIFFENER_GROUP_COUNT : 1;
  for (int g = 0; g < groups; ++g) {
    const Stiffener_Layout& layout = p.layouts[g];
    Stiffener_Group& group = sketch->groups[g];
    group.side = layout.side;
    if (layout.count <= 0) continue;
    Copy_Cross_Section(&layout.section, &group.stiffener);
    // The check works on the sketch's copy. A failure stops the filling with later groups
    // untouched, and the caller then gives up the sketch.
    if (Check_Cross_Section(&group.stiffener, nullptr, 0, nullptr)) return 1;
    // Limits the count to what a group can hold, so that the loops below stay inside its arrays;
    // stiffeners beyond the capacity are not drawn.
    const int n = std::min(layout.count, STIFFENER_CAPACITY);
    group.count = n;
    // The first entry moves from the outer edge to the inner face by taking off the top flange for
    // the web group, or the web thickness for a flange group. The later entries are spacings, not
    // positions: d_st0 = 300, t_fo = 20 and d_st = 400 with three stiffeners give 280, 400, 400,
    // which puts them at 280, 680 and 1080.
    group.positions[0] = layout.d_st0 - (g == STIFFENER_GROUP_WEB ? p.girder.t_fo : p.girder.t_w);
    for (int i = 1; i < n; ++i) group.positions[i] = layout.d_st;
    for (int i = 0; i < n; ++i) group.sub_panel_numbers[i] = i + 1;
    sketch->group_weld_a[g] = layout.a_w;
  }
  return 0;
}

// The centroid y_s of the girder without its stiffeners, derived from the
// section itself as the input check and the profile panel derive it (on a
// copy, silently), never taken from the position: a run that the input
// check refused before it came to the girder has derived no value there,
// and the sketch would dimension the whole of y_s as an offset the
// stiffeners caused.  A section that the check refuses outright keeps the
// centroid of its own model.
double Unstiffened_Centroid_Y(const Cross_Section& girder) {
  Cross_Section plain;
  Copy_Cross_Section(&girder, &plain);
  // Called without stiffener groups, so y_s is that of the bare girder. It comes before the check
  // so that a centroid is already there if the check refuses the section.
  Calc_Section_Values(&plain, nullptr, nullptr, 0, 0, nullptr);
  Check_Entered_Cross_Section(&plain);
  return plain.y_s;
}

}  // namespace

int Print_Preconditions(Position_Record* position, std::FILE* list) {
  if (!position || !list) return 0;
  const Position_Record& p = *position;
  Line_Writer line{list};
  if (p.plate_buckling) {
    Plate_Buckling_Preconditions(p, line);
    // A constant 1 is right here: with or without transverse stiffeners at least one line about
    // the support of the panel is written.
    return 1;
  }
  if (p.fatigue)
    Fatigue_Preconditions(p, line);
  else if (p.load_introduction)
    Load_Introduction_Preconditions(p, line);
  return line.written;
}

// Returns the scale of the sketch, or 0.0 if none was drawn: no position or list, graphics
// switched off, a stiffener section that fails its check, or section values that cannot be
// computed.
double Print_System_Sketch(Position_Record* position, std::FILE* list) {
  if (!position || !list || !position->print_settings.graphic) return 0.0;
  Position_Record& p = *position;
  Sketch_Record sketch;
  Init_Sketch_Record(&sketch);

  // The rail takes precedence: a crane position in a load-introduction run draws its rail and not
  // a plate or crossing girder.
  if (p.crane_girder) {
    const Crane_Rail_Record& rail = p.crane_rail;
    sketch.crane_girder = 1;
    sketch.rail.kind = rail.kind;
    sketch.rail.size_index = rail.size_index;
    sketch.rail.b_k = rail.b_k;
    sketch.rail.b_r = rail.b_r;
    sketch.rail.h_r = rail.h_r;
    sketch.rail.connection = rail.connection;
    sketch.rail.means = rail.means;
    sketch.rail.pad = rail.pad;
    sketch.rail.a_w = rail.a_w;
    sketch.rail.l_w = rail.l_w;
    sketch.rail.e_s = rail.e_s;
    Copy_Fastener(&rail.fastener, &sketch.rail.fastener);
  } else if (p.load_introduction) {
    const Load_Introduction_Block& b = p.load_intro;
    sketch.load_kind = b.load_kind;
    sketch.crossing_h = b.crossing_girder.h;
    sketch.crossing_t_fo = b.crossing_girder.t_fo;
    sketch.crossing_t_fu = b.crossing_girder.t_fu;
    sketch.plate_weld_a = b.plate_weld;
    // The crossing girder or plate stands on the flange entered, loaded or
    // not: the run verifies it there.
    sketch.load_on_bottom_flange = p.load_flange == LOAD_ON_BOTTOM_FLANGE ? 1 : 0;
    // The name is copied for library sections alone, as a whole array, so the target must be at
    // least as long as the source.
    if (b.crossing_girder.source == SECTION_SOURCE_LIBRARY)
      std::copy(std::begin(b.crossing_girder.name), std::end(b.crossing_girder.name), sketch.crossing_name);
  }

  // The record's copy of the girder is the one recomputed below: the
  // position's girder keeps its own section values.
  Copy_Cross_Section(&p.girder, &sketch.girder);
  // Taken from the position's girder, before the sketch's girder is recomputed with its
  // stiffeners; the difference of the two is the offset passed to the drawing.
  const double y_s = Unstiffened_Centroid_Y(p.girder);
  if (Fill_Stiffener_Groups(p, &sketch)) return 0.0;

  if (p.transverse_stiffeners) {
    if (p.fatigue)
      sketch.transverse_stiffener_present = 1;
    else if (p.load_introduction)
      sketch.transverse_stiffener_present = p.load_intro.ribs;
    // From here to Restore_Load_Intro_Inputs the position holds the defaults. Section, cut-out,
    // welds and rib height must be read inside this span to belong together.
    if (p.load_introduction) Apply_Load_Intro_Defaults(&p);
    Copy_Cross_Section(&p.transverse_stiffener, &sketch.transverse_stiffener);
    if (p.fatigue || p.load_introduction) {
      sketch.rib_cope = p.c_st;
      sketch.rib_weld_web = p.a_st_w;
      sketch.rib_weld_flange = p.a_st_f;
    }
    if (p.load_introduction) {
      sketch.rib_full_height = p.load_intro.ribs_full_height;
      Restore_Load_Intro_Inputs(&p);
    } else if (p.fatigue) {
      // Fatigue has no input for the rib height here, so its stiffeners are drawn over the full
      // height.
      sketch.rib_full_height = 1;
    }
  }

  // A transverse load that the plate-buckling run leaves out (its switch
  // off) is not drawn.
  const bool F_taken = !Buckling_Transverse_Load_Left_Out(&p);
  // Either force is enough, in either direction. F_GZT counts for load introduction only, and
  // F_GZG only if the run takes it.
  const bool loaded = (F_taken && std::fabs(p.F_GZG) > LOAD_TOLERANCE) || std::fabs(p.H_GZG) > LOAD_TOLERANCE ||
                      (p.load_introduction && std::fabs(p.F_GZT) > LOAD_TOLERANCE);
  // No loads are drawn on hollow sections (RHS and box).
  if (loaded && p.girder.kind != PROFILE_RHS && p.girder.kind != PROFILE_BOX) {
    sketch.load_on_bottom_flange = p.load_flange == LOAD_ON_BOTTOM_FLANGE ? 1 : 0;
    // Load introduction prefers the ultimate load: with F_GZT = 80 kN and F_GZG = 60 kN, 80 kN is
    // drawn. If F_GZT is negligible, F_GZG is used.
    sketch.wheel_load =
        p.load_introduction && std::fabs(p.F_GZT) > LOAD_TOLERANCE ? p.F_GZT : (F_taken ? p.F_GZG : 0.0);
    sketch.lateral_load = p.H_GZG;
    // With a horizontal load alone there is no wheel to place, so eccentricity and edge distance
    // keep their initial values.
    if (std::fabs(sketch.wheel_load) > LOAD_TOLERANCE) {
      sketch.rail_eccentricity = p.e_y;
      sketch.wheel_edge_distance = p.n_y;
    }
  }

  if (p.fatigue) {
    const Fatigue_Block& f = p.fatigue_block;
    // A negative count becomes 0 and a large one is cut to the capacity of the notch array.
    sketch.notch_count = std::clamp(f.point_count, 0, MAX_NOTCH_POINTS);
    for (int i = 0; i < sketch.notch_count; ++i) {
      // An inactive point keeps its index and is marked NOTCH_NONE, so the points after it do not
      // move up.
      sketch.notches[i].kind = f.points[i].active ? Notch_Point_Verified_Kind(f.points[i]) : NOTCH_NONE;
      sketch.notches[i].y_f = f.points[i].y;
      sketch.notches[i].z_f = f.points[i].z;
    }
  }
  sketch.show_dimensions = 1;
  sketch.show_panel_numbers = p.plate_buckling ? 1 : 0;
  sketch.show_scale = 1;
  sketch.show_notch_axes = p.fatigue ? 1 : 0;

  // Recomputes the sketch's girder together with its stiffener groups. On failure a line in the
  // list takes the place of the sketch.
  if (Calc_Section_Values(&sketch.girder, sketch.groups, nullptr, 0, 0, nullptr)) {
    Write_List_Text(list, "%sQuerschnittswerte nicht ermittelbar %s\n", List_Line_Prefix, Get_Red_Alarm_Marker());
    return 0.0;
  }

  const double scale = p.print_settings.scale;
  double width = 0.0, height = 0.0;
  // A scale near zero means that none is prescribed, and the sketch gets a frame of 16 x 16
  // instead. For plate buckling the height drops to 10, unless the girder is a box or has more
  // than two longitudinal stiffeners on its web. With a scale given, width and height stay 0.
  if (scale < 0.001) {
    width = height = 16.0;
    if (p.plate_buckling && p.girder.kind != PROFILE_BOX &&
        !(p.longitudinal_stiffeners && p.layouts[LAYOUT_WEB].count > 2))
      height = 10.0;
  }
  Draw_System_Sketch(&sketch, sketch.girder.y_s - y_s, sketch.girder.z_s, list, scale, width, height, 1, 0.0, 0.0);
  // Read from the record after drawing, not from the print settings, which may hold no scale.
  return sketch.scale;
}
