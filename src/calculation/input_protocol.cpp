/*
 * Writes the head of a position's list in two parts: the cross-section with stiffeners, rail and
 * parameters, then the loading. Print_Input_Protocol fixes the order and hands the same list,
 * depth and extra_info down to the helpers, which pick their lines by the position's flags and by
 * thresholds below which a value is not worth a line. The loading part ends either with the stress
 * combinations or with the load tables and the transverse loads. Two things are changed on the way
 * and must be put back: the global paragraph indent, and the position itself while
 * load-introduction defaults are applied to it. Lengths and forces are held in mm and N and
 * converted to cm and kN at the moment of printing where the line asks for it.
 */
#include "calculation/input_protocol.h"

#include <cmath>

#include "cross_sections/cross_section_printout.h"
#include "cross_sections/weld_throat_text.h"
#include "crane_runway/fatigue_verification.h"
#include "materials/plate_record.h"
#include "output/list_text_writer.h"
#include "position/buckling_block.h"

namespace {

constexpr double INDENT_STEP = 0.3;       // cm, lines under a stiffener heading
constexpr double SMALL_LENGTH = 0.1;      // mm: cut-outs and a up to it are not listed
constexpr double LOAD_SHOWN = 10.0;       // N: a transverse load up to it is not listed
// A combination is listed as soon as one of its stresses exceeds this magnitude, so 0.02 N/mm²
// still gets a line although one decimal prints it as 0.0.
constexpr double STRESS_SHOWN = 0.01;     // N/mm²
constexpr double DISTANCE_SHOWN = 0.01;   // mm: a_R and n_y up to it are not listed
// An e_y up to this magnitude counts as centric: the wheel-load line then names no eccentricity,
// and e_y gives no reason to list the stiffener distance.
constexpr double ECCENTRICITY = 0.001;    // mm
constexpr double MM_TO_CM = 0.1;
constexpr double N_TO_KN = 0.001;
constexpr int LOAD_ON_TOP_FLANGE = 0;

// Compares the magnitude, so that an upward (negative) load is listed like a downward one. A load
// of exactly 10 N is not shown.
bool Shown(double force) { return std::fabs(force) > LOAD_SHOWN; }

// Raises the paragraph indent for the lines under a heading and lowers it
// again when the object goes.
class Indent_Block {
 public:
  Indent_Block() : saved_(Get_Paragraph_Indent()) { Set_Paragraph_Indent(saved_ + INDENT_STEP); }
  // Sets the stored value instead of subtracting the step, so that the indent comes back exactly,
  // whatever was set in between.
  ~Indent_Block() { Set_Paragraph_Indent(saved_); }
  // A copy would reset the indent a second time when it goes, perhaps in the middle of another
  // block, so copying is ruled out.
  Indent_Block(const Indent_Block&) = delete;
  Indent_Block& operator=(const Indent_Block&) = delete;

 private:
  double saved_;
};

// Prints a copy of the section, so that the printout's own check leaves the
// position's section as it is, and ends its line: the printout ends its
// own lines except for a section of the descriptor route, whose line (the
// material only) is ended here.
void Print_Section(const Cross_Section& section, std::FILE* list, int depth, int extra_info) {
  Cross_Section copy;
  Copy_Cross_Section(&section, &copy);
  // The depth goes in as a mere switch: 2 and above become 1, anything lower 0.
  Print_Cross_Section(&copy, list, depth > 1 ? 1 : 0, extra_info, 0);
  if (section.source == SECTION_SOURCE_DESCRIPTOR) Write_List_Text(list, "\n");
}

// Any value other than left or both sides reads as right. The texts are literals, so the caller
// has nothing to release.
const char* Side_Text(int side) {
  switch (side) {
    case STIFFENERS_ONE_SIDE_LEFT:
      return " (links)";
    case STIFFENERS_BOTH_SIDES:
      return " (beidseitig)";
    default:
      return " (rechts)";
  }
}

// The section of one stiffener group and its distances, indented.
void Print_Stiffener_Group_Lines(const Position_Record& p, int group, std::FILE* list, int depth, int extra_info) {
  // Both callers come here only for a group with count > 0, so there is a first stiffener whose
  // distance can be stated.
  const Stiffener_Layout& layout = p.layouts[group];
  Indent_Block indent;
  Print_Section(layout.section, list, depth, extra_info);
  // With one stiffener there is no spacing, so the word "ersten" and the d_st line both drop out.
  // With three, d_st0 locates the first and d_st the other two.
  const bool several = layout.count > 1;
  Write_List_Text(list, "%sAbstand der%s Steife", List_Line_Prefix, several ? " ersten" : "");
  // The edge named here is the one d_st0 is measured from: the top of the plate for direct stress
  // input, the top of the girder for the web, the right flange edge for the flanges. A changed
  // reference has to be followed in Fill_Stiffener_Groups, which converts d_st0 for the sketch.
  if (p.direct_stress_input)
    Write_List_Text(list, " von Oberkante Blech");
  else if (group == LAYOUT_WEB)
    Write_List_Text(list, " von Oberkante Träger"_cp);
  else
    Write_List_Text(list, " vom Flanschrand rechts (ohne Überstand)"_cp);
  Write_List_Echo(list, " d╬\\st,0╬r = %.1lf mm\n"_cp, layout.d_st0);
  if (several)
    Write_List_Echo(list, "%sgleichmäßiger Abstand der Steifen voneinander d╬\\st╬r = %.1lf mm\n"_cp,
                    List_Line_Prefix, layout.d_st);
}

void Print_Longitudinal_Stiffeners(const Position_Record& p, std::FILE* list, int depth, int extra_info) {
  if (!p.longitudinal_stiffeners) return;
  // A box girder can carry stiffeners on the web and both flanges, so it gets a common heading and
  // one entry per group that is occupied. For other profiles the web group alone is read and
  // shares its line with the heading; counts in the flange layouts have no effect there.
  if (p.girder.kind == PROFILE_BOX) {
    Write_List_Text(list, "%sLängssteifen"_cp, List_Line_Prefix);
    Write_List_Text(list, ":\n");
    Indent_Block indent;
    // Indexed with the same g as the layouts, so the order of the names must follow the constants
    // from LAYOUT_WEB to LAYOUT_BOTTOM_FLANGE.
    static const char* const names[3] = {"Trägersteg"_cp, "Flansch oben", "Flansch unten"};
    for (int g = LAYOUT_WEB; g <= LAYOUT_BOTTOM_FLANGE; ++g) {
      const Stiffener_Layout& layout = p.layouts[g];
      if (layout.count <= 0) continue;
      Write_List_Text(list, "%s%s", List_Line_Prefix, names[g]);
      Write_List_Text(list, "%s", Side_Text(layout.side));
      Write_List_Text(list, ": Anzahl n╬\\st╬r = %d\n"_cp, layout.count);
      Print_Stiffener_Group_Lines(p, g, list, depth, extra_info);
    }
  } else if (p.layouts[LAYOUT_WEB].count > 0) {
    const Stiffener_Layout& web = p.layouts[LAYOUT_WEB];
    Write_List_Text(list, "%sLängssteifen"_cp, List_Line_Prefix);
    Write_List_Text(list, "%s", Side_Text(web.side));
    Write_List_Text(list, ": Anzahl n╬\\st╬r = %d\n"_cp, web.count);
    Print_Stiffener_Group_Lines(p, LAYOUT_WEB, list, depth, extra_info);
  }
}

// Takes the position non-const because the load-introduction defaults are written into it and
// withdrawn again before the function ends.
void Print_Transverse_Stiffeners(Position_Record& p, std::FILE* list, int depth, int extra_info) {
  if (!p.transverse_stiffeners) return;
  // The top-flange wheel with an eccentricity is the case in which the stiffener distance is
  // listed even without plate buckling or load introduction.
  const bool crane_top = p.crane_girder && p.load_flange == LOAD_ON_TOP_FLANGE && std::fabs(p.e_y) > ECCENTRICITY;
  // Saved by hand rather than with an Indent_Block, because the indent rises only after the
  // heading and must stay raised for the distance line that follows the block.
  const double saved_indent = Get_Paragraph_Indent();
  bool raised = false;
  // Left out just for a load introduction without ribs: there is no stiffener to describe, but its
  // distance may still be listed below at the old indent.
  if (!(p.load_introduction && !p.load_intro.ribs)) {
    Write_List_Text(list, "%sQuersteifen", List_Line_Prefix);
    if (p.load_introduction)
      Write_List_Text(list, " zur Aussteifung der Lasteinleitung");
    else if (p.plate_buckling)
      Write_List_Text(list, " zur seitlichen Begrenzung des Beulfelds");
    Write_List_Text(list, ": ");
    if (p.load_introduction) {
      // Opens a span in which the position holds the defaults; Restore_Load_Intro_Inputs closes it
      // after the weld line. The section, cut-out and throats printed in between all come from
      // this state, so a return added inside the span would leave the defaults in the position.
      Apply_Load_Intro_Defaults(&p);
      Plate_Record rib;
      Init_Plate(&rib);
      Copy_Material(&p.transverse_stiffener.material, &rib.material);
      // The rib is listed as a plain plate: the section's web thickness serves as thickness, its
      // height as width and its upper flange width as length.
      rib.t = p.transverse_stiffener.t_w;
      rib.b = p.transverse_stiffener.h;
      rib.l = p.transverse_stiffener.b_fo;
      // The plate line ends the line itself.
      Print_Plate(&rib, list, PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH, extra_info, "st,q");
    } else {
      Print_Section(p.transverse_stiffener, list, depth, extra_info);
    }
    Set_Paragraph_Indent(saved_indent + INDENT_STEP);
    raised = true;
    if (p.fatigue || p.load_introduction) {
      if (p.c_st > SMALL_LENGTH)
        Write_List_Echo(list, "%sAussparung an der Quersteife c╬\\st,q╬r = %.1lf mm\n"_cp, List_Line_Prefix, p.c_st);
      // The two throats are tested apart, as either weld may be missing. With both, the noun turns
      // plural and a comma separates the values; with neither, the whole line drops out.
      const bool web_weld = p.a_st_w > NO_WELD_THROAT;
      const bool flange_weld = p.a_st_f > NO_WELD_THROAT;
      if (web_weld || flange_weld) {
        Write_List_Text(list, "%sSchweißnahtdicke%s "_cp, List_Line_Prefix, web_weld && flange_weld ? "n" : "");
        if (web_weld) Write_List_Echo(list, "a╬\\st,qw╬r = %s mm"_cp, Format_Weld_Throat(p.a_st_w).c_str());
        if (web_weld && flange_weld) Write_List_Text(list, ", ");
        if (flange_weld) Write_List_Echo(list, "a╬\\st,qf╬r = %s mm"_cp, Format_Weld_Throat(p.a_st_f).c_str());
        Write_List_Text(list, "\n");
      }
    }
    // Runs under the same condition as the call that applied the defaults, so the two stay paired.
    // The distance a below is read after the inputs are back.
    if (p.load_introduction) Restore_Load_Intro_Inputs(&p);
  }
  // For plate buckling a is the panel length and is listed whatever its value. Otherwise it needs
  // the eccentric wheel, or a load introduction with a above 0.1 mm. An a of 2000 mm prints as
  // 200.0 cm.
  if (p.plate_buckling)
    Write_List_Echo(list, "%sAbstand der Quersteifen = Länge des Beulfelds a = %.1lf cm\n"_cp, List_Line_Prefix,
                    p.a * MM_TO_CM);
  else if (crane_top || (p.load_introduction && p.a > SMALL_LENGTH))
    Write_List_Echo(list, "%sAbstand der Quersteifen a = %.1lf cm\n", List_Line_Prefix, p.a * MM_TO_CM);
  if (raised) Set_Paragraph_Indent(saved_indent);
}

// The four stress combinations of a single panel; the protocol ends with
// them.
void Print_Stress_Combinations(const Position_Record& p, std::FILE* list) {
  const Buckling_Block& b = p.buckling;
  Write_List_Text(list, "%s╬SNormal-, Schubspannungen am Beulfeld:\n"_cp, List_Line_Prefix);
  // k selects one column of the stress table, and the number printed is k + 1. Skipped
  // combinations keep their number: if the second has no stresses, the list shows 1, 3 and 4.
  for (int k = 0; k < 4; ++k) {
    const double sigma_o = b.combination_stresses[STRESS_SIGMA_X_TOP][k];
    const double sigma_u = b.combination_stresses[STRESS_SIGMA_X_BOTTOM][k];
    const double tau = b.combination_stresses[STRESS_TAU][k];
    const double sigma_z = b.combination_stresses[STRESS_SIGMA_Z][k];
    // With the transverse load switched off, a σ_z held in the table neither appears nor keeps an
    // otherwise empty combination in the list.
    const bool with_sigma_z = b.transverse_load && std::fabs(sigma_z) > STRESS_SHOWN;
    if (!(std::fabs(sigma_o) > STRESS_SHOWN || std::fabs(sigma_u) > STRESS_SHOWN || std::fabs(tau) > STRESS_SHOWN ||
          with_sigma_z))
      continue;
    Write_List_Text(list, "%s%d: ", List_Line_Prefix, k + 1);
    Write_List_Echo(list, "σ╬\\x,Ed,o╬r = %.1lf N/mm²,  σ╬\\x,Ed,u╬r = %.1lf N/mm²,  τ╬\\Ed╬r = %.1lf N/mm²\n"_cp,
                    sigma_o, sigma_u, tau);
    if (with_sigma_z) {
      Write_List_Text(list, "%s╬SQuerlastspannungen am %s Beulfeldrand:\n"_cp, List_Line_Prefix,
                      p.load_flange == LOAD_ON_TOP_FLANGE ? "oberen" : "unteren");
      Write_List_Echo(list, "%sσ╬\\z,Ed╬r = %.1lf N/mm²,  Lasteinleitungslänge s╬\\s╬r = %.1lf mm\n"_cp,
                      List_Line_Prefix, sigma_z, p.s_s);
    }
  }
  Write_List_Text(list, "\n");
}

// The wheel or single loads of fatigue and load introduction.
void Print_Transverse_Loads(const Position_Record& p, std::FILE* list, int depth, int extra_info) {
  const Load_Introduction_Block& b = p.load_intro;
  const bool top = p.load_flange == LOAD_ON_TOP_FLANGE;
  const bool crane = p.crane_girder != 0;
  if (p.fatigue) {
    // Without a shown vertical load the fatigue case ends here, so the wheel lines further down
    // are dropped as well.
    if (!Shown(p.F_GZG)) return;
    Write_List_Text(list, "%sQuerbelastung auf dem %sgurt:\n", List_Line_Prefix, top ? "Ober" : "Unter");
    Write_List_Text(list, "%svertikale", List_Line_Prefix);
    Write_List_Text(list, " %slast ", crane ? "Rad" : "Einzel");
    Write_List_Echo(list, "F╬\\z,Ed╬r = %.1lf kN"_cp, p.F_GZG * N_TO_KN);
  } else if (p.load_introduction) {
    // These three conditions decide whether the block appears at all. A horizontal load counts
    // only for a crane on the top flange; there H_GZG = 5000 N opens the block for the
    // serviceability check even when F_GZG is 0. The patch-loading check looks at F_GZT and needs
    // the load on the top flange.
    const bool serviceability = b.serviceability && crane && (Shown(p.F_GZG) || (Shown(p.H_GZG) && top));
    const bool ultimate = b.ultimate && (Shown(p.F_GZT) || (Shown(p.H_GZT) && crane && top));
    const bool transverse = b.transverse_load && top && Shown(p.F_GZT);
    if (!(serviceability || ultimate || transverse)) return;
    if (crane)
      Write_List_Text(list, "%sKranbahn am %s Querschnittsrand, Querbelastung:\n", List_Line_Prefix,
                      top ? "oberen" : "unteren");
    else
      Write_List_Text(list, "%sQuerbelastung auf dem %sgurt:\n", List_Line_Prefix, top ? "Ober" : "Unter");
    Write_List_Text(list, "%svertikale", List_Line_Prefix);
    Write_List_Text(list, " %slast ", crane ? "Rad" : "Einzel");
    if (crane && !top) Write_List_Text(list, "(je Rad) ");
    // Which values are named depends on the checks chosen, not on their size, so a vertical load
    // may print as 0.0 kN when a horizontal load opened the block.
    const bool ultimate_value = b.ultimate || (b.transverse_load && top);
    if (ultimate_value) Write_List_Echo(list, "F╬\\z,Ed,GZT╬r = %.1lf kN"_cp, p.F_GZT * N_TO_KN);
    if (ultimate_value && b.serviceability) Write_List_Text(list, ", ");
    if (b.serviceability) Write_List_Echo(list, "F╬\\z,Ed,GZG╬r = %.1lf kN"_cp, p.F_GZG * N_TO_KN);
  } else {
    return;
  }

  // End of the vertical-load line.
  if (crane) {
    // The line with the vertical load is still open here. Each branch of this chain has to end it,
    // or the next text would run on behind the load.
    if (top && std::fabs(p.e_y) > ECCENTRICITY)
      Write_List_Echo(list, ", Exzentrizität e╬\\y╬r = %.1lf mm\n"_cp, p.e_y);
    else
      Write_List_Text(list, "\n");
  } else if (p.fatigue) {
    Write_List_Echo(list, ",  Lasteinleitungslänge s╬\\s╬r = %.1lf mm\n"_cp, p.s_s);
  } else {
    switch (b.load_kind) {
      case LOAD_BY_WELDED_PLATE:
        Write_List_Text(list, " aus einem aufgeschweißten Blech\n"_cp);
        Write_List_Echo(list, "%sBlechdicke t╬\\p╬r = %.1lf mm,  Schweißnahtdicke a╬\\w╬r = %s mm\n"_cp,
                        List_Line_Prefix, b.plate_thickness, Format_Weld_Throat(b.plate_weld).c_str());
        break;
      // plate_thickness has a second use for this kind of load: it holds the effective bearing
      // length b_eff instead of a plate's thickness.
      case LOAD_BY_SUPPORT:
        Write_List_Echo(list, " an einem Auflager,  wirksame Lagerlänge b╬\\eff╬r = %.1lf mm\n"_cp,
                        b.plate_thickness);
        break;
      case LOAD_BY_CROSSING_GIRDER:
        Write_List_Text(list, " aus einem Lastträger (Trägerkreuzung)"_cp);
        // A library section continues on the same line after two blanks; any other source starts
        // on a new line.
        Write_List_Text(list, "%s", b.crossing_girder.source == SECTION_SOURCE_LIBRARY ? "  " : "\n");
        Print_Section(b.crossing_girder, list, depth, extra_info);
        break;
      default:
        Write_List_Echo(list, ",  starre Lasteinleitungslänge s╬\\s╬r = %.1lf mm\n"_cp, p.s_s);
        break;
    }
  }

  if (p.load_introduction && crane && top && Shown(p.H_GZG)) {
    Write_List_Text(list, "%shorizontale", List_Line_Prefix);
    Write_List_Text(list, " %slast ", "Rad");
    if (b.serviceability) Write_List_Echo(list, "H╬\\Ed,GZG╬r = %.1lf kN"_cp, p.H_GZG * N_TO_KN);
    if (b.serviceability && b.ultimate) Write_List_Text(list, ", ");
    if (b.ultimate) Write_List_Echo(list, "H╬\\Ed,GZT╬r = %.1lf kN"_cp, p.H_GZT * N_TO_KN);
    Write_List_Text(list, "\n");
  }

  // A second wheel a_R away on the top flange enters the run (the patch
  // loading's pair 2 F_z,Ed, the wheels' overlap): echoed as it is used.
  if (p.load_introduction && crane && top && Is_Transverse_Load_Pair(p.a_R)) {
    // The line stays open because the pair load is added just for patch loading with a shown
    // F_GZT. It is the sum of both wheels: F_GZT = 50 000 N prints as 100.0 kN.
    Write_List_Echo(list, "%sAbstand der Radachsen a╬\\R╬r = %.1lf cm"_cp, List_Line_Prefix, p.a_R * MM_TO_CM);
    if (b.transverse_load && Shown(p.F_GZT))
      Write_List_Echo(list, ",  Querlastbeulen mit Doppellast 2%sF╬\\z,Ed,GZT╬r = %.1lf kN"_cp, List_Multiply_Sign,
                      2.0 * p.F_GZT * N_TO_KN);
    Write_List_Text(list, "\n");
  }

  // The wheel on the bottom flange has its own closing lines and returns, so the location text for
  // patch loading further down is not reached from here.
  if (crane && !top) {
    if (p.a_R > DISTANCE_SHOWN)
      Write_List_Echo(list, "%sAbstand der Radachsen a╬\\R╬r = %.1lf cm\n"_cp, List_Line_Prefix, p.a_R * MM_TO_CM);
    if (std::fabs(p.n_y) > DISTANCE_SHOWN)
      Write_List_Echo(list, "%sAbstand des Rads vom seitlichen Flanschrand n╬\\y╬r = %.1lf mm\n"_cp,
                      List_Line_Prefix, p.n_y);
    Write_List_Text(list, "%s", List_Line_Prefix);
    // Position 3 has no case of its own and falls to the default, the supported bottom flange. The
    // line is left open for the distance x_e, which follows for positions 2 and 3.
    switch (p.wheel_position) {
      case 0:
        Write_List_Text(list, "Rad am Trägerende (ungestützter Unterflansch, %sverstärkt)"_cp,
                        p.bottom_flange_reinforced ? "" : "un");
        break;
      case 1:
        Write_List_Text(list, "Rad außerhalb der Trägerendbereiche"_cp);
        break;
      case 2:
        Write_List_Text(list, "Rad am Trägerende (Prellbock)"_cp);
        break;
      default:
        Write_List_Text(list, "Rad am Trägerende (gestützter Unterflansch)"_cp);
        break;
    }
    if (p.wheel_position == 2 || p.wheel_position == 3)
      Write_List_Echo(list, ",  Abstand des Rads vom Trägerende x╬\\e╬r = %.1lf cm"_cp, p.x_e * MM_TO_CM);
    Write_List_Text(list, "\n");
    return;
  }

  // The end distance c is named for the girder end alone; any location other than the two tested
  // reads as within the span.
  if (p.load_introduction && b.transverse_load) {
    Write_List_Text(list, "%sNachweis ", List_Line_Prefix);
    if (b.location == LOAD_AT_INTERMEDIATE_SUPPORT)
      Write_List_Text(list, "am Zwischenauflager");
    else if (b.location == LOAD_AT_GIRDER_END)
      Write_List_Echo(list, "am Trägerende bei c = %.1lf mm"_cp, b.end_distance);
    else
      Write_List_Text(list, "im Trägerfeld"_cp);
    Write_List_Text(list, "\n");
  }
}

// Whether the rail is computed floating on clamps in place of the
// fastening entered (a correction of its fastening by the input check in
// force): the bolts of its record were not entered for these clamps.  Not
// so for a correction the window made and saved: the window shows the
// clamps and their bolts as the values the run takes, the file saved holds
// them, and they are the person's as any value shown (a batch run of that
// file names them so too).
bool Rail_Clamps_Assumed(const Position_Record& p) {
  if (p.crane_rail.connection != RAIL_FLOATING) return false;
  for (const Input_Correction& c : p.input_corrections)
    if (!c.saved &&
        (c.kind == Input_Correction_Kind::rail_connection || c.kind == Input_Correction_Kind::rail_means))
      return true;
  return false;
}

}  // namespace

// Keeps the order of the list: section, stiffeners, rail, parameters, loading. The position is
// non-const because printing the transverse stiffeners changes it for a time.
void Print_Input_Protocol(Position_Record* position, std::FILE* list, int depth, int extra_info) {
  if (!position || !list) return;
  Position_Record& p = *position;

  Write_List_Text(list, "%s╬HQuerschnitt\n"_cp, List_Line_Prefix);
  // With stresses entered directly there is no girder to show, so the panel is listed as a plate
  // made from the girder's web thickness and height.
  if (p.plate_buckling && p.direct_stress_input) {
    Plate_Record plate;
    Init_Plate(&plate);
    Copy_Material(&p.girder.material, &plate.material);
    plate.t = p.girder.t_w;
    plate.b = p.girder.h;
    // The result is not used: the panel is echoed even if the check objects to it.
    Check_Plate(&plate, nullptr, 0, PLATE_WIDTH | PLATE_THICKNESS, "");
    Write_List_Text(list, "%sBeulfeld: ", List_Line_Prefix);
    Print_Plate(&plate, list, PLATE_WIDTH | PLATE_THICKNESS | PLATE_E, extra_info, "");
  } else {
    Write_List_Text(list, "%sTräger: "_cp, List_Line_Prefix);
    Print_Section(p.girder, list, depth, extra_info);
  }

  Print_Longitudinal_Stiffeners(p, list, depth, extra_info);
  Print_Transverse_Stiffeners(p, list, depth, extra_info);

  // The rail belongs to a load on the top flange; a crane running on the bottom flange gets no
  // rail lines.
  if (p.crane_girder && p.load_flange == LOAD_ON_TOP_FLANGE)
    Print_Crane_Rail_Input(&p.crane_rail, list, depth, Rail_Clamps_Assumed(p));
  if (p.plate_buckling) Print_Buckling_Parameters(&p, list);
  if (p.fatigue) Print_Fatigue_Parameters(&p, list, depth, extra_info);

  Write_List_Text(list, "%s╬HBelastung\n"_cp, List_Line_Prefix);
  // Stress combinations take the place of internal forces, so neither the load tables nor the
  // transverse-load lines follow. σ_z and its length s_s are already printed with the
  // combinations.
  if (Uses_Stress_Combinations(&p)) {
    Print_Stress_Combinations(p, list);
    return;
  }
  // Tells which centroid the forces refer to, which matters once stiffeners can shift it; the line
  // is left out for biaxial input.
  if (p.longitudinal_stiffeners && !p.biaxial)
    Write_List_Text(list, "%sSchnittgrößen bezogen auf den %sversteiften Querschnitt:\n"_cp, List_Line_Prefix,
                    p.forces_at_unstiffened_centroid ? "un" : "");
  Print_Load_Tables(position, list, depth);
  if (p.fatigue || p.load_introduction) Print_Transverse_Loads(p, list, depth, extra_info);
}
