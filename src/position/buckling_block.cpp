/*
 * Reads, writes, resets and prints the plate-buckling options of a position. Reading works on
 * copies: the items are taken in the order of the file's version, the rules for old versions are
 * applied, the bearing stiffener is checked, and only then is everything copied into the position.
 * Writing produces the newest layout alone, so its order and the reader's must change together.
 * The small predicates on transverse loads and stress combinations decide which lines the printed
 * parameter section shows.
 */
#include "position/buckling_block.h"

#include <algorithm>
#include <cmath>

#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "shell/block_switches.h"
#include "platform/cp850_text.h"
#include "platform/wke_messages.h"
#include "cross_sections/cross_section_block.h"
#include "cross_sections/library_profiles.h"
#include "position/position_record.h"
#include "shell/page_notices.h"
#include "shell/position_file_text.h"
#include "shell/program_values.h"

namespace {

// N: an entered transverse load up to it is no load (as the panel model
// and the input check take it).
constexpr double TRANSVERSE_LOAD_ENTERED = 0.001;

// What an old block puts into the position besides the options: read into a
// copy with the options, committed together.
struct Position_Fields {
  // Blocks up to version 8 fill some of these; later ones leave them as they were copied from the
  // position.
  int longitudinal_stiffeners;
  Stiffener_Layout layouts[3];
  int transverse_stiffeners;
  Cross_Section transverse_stiffener;
  double a;
};

constexpr const char* TOOL_WITHDRAWN_NOTICE =
    "Verfahren der wirksamen Fläche:\nDie Berechnung der Beulwerte mit dem Z9-Werkzeug\n"
    "wird für dieses Verfahren nicht mehr unterstützt."_cp;

// The items of the block by the file version (see Read_Buckling_Block),
// every switch within its documented values (see block_switches.h); the
// bearing stiffener of a block that the legacy rules set is checked after
// them (its place given).
bool Read_Items(File_Words& file, int v, Buckling_Block& b, Position_Fields& p, File_Words::Place& bearing) {
  // The panel length is read exactly once up to version 8: here for versions 6 to 8, after the
  // stiffener groups for version 5 and below. From version 9 on the block does not hold it.
  if (v >= 6) {
    for (double& alpha : b.alpha_cr)
      if (!Read_Block_Number(file, &alpha)) return false;
    if (v <= 8 && !Read_Block_Number(file, &p.a)) return false;
  }
  if (v <= 5) {  // the stiffener layout was stored here
    for (int g = 0; g < 3; ++g) {
      Stiffener_Layout& layout = p.layouts[g];
      if (!Read_Block_Number(file, &layout.count) || !Read_Block_Number(file, &layout.d_st0) ||
          !Read_Block_Number(file, &layout.d_st) || !Read_Block_Number(file, &b.alpha_cr[g]))
        return false;
      // Versions 4 and 5 have one more number in each group. It must be consumed, or the section
      // after it would start at the wrong word.
      int discarded = 0;
      if ((v == 4 || v == 5) && !Read_Block_Number(file, &discarded)) return false;
      if (Read_Cross_Section(file, &layout.section) != 0) return false;
    }
    if (!Read_Block_Number(file, &p.longitudinal_stiffeners) || !Read_Block_Number(file, &p.a)) return false;
  }
  if (!Read_Block_Number(file, &b.shear_lag_length) ||
      !Read_Block_Switch(file, &b.location, PANEL_IN_SPAN, PANEL_AT_GIRDER_END) ||
      !Read_Block_Number(file, &b.edge_distance_c))
    return false;
  // Up to version 21 any number is let through, since the legacy rules may replace it; from
  // version 22 the range is checked at once.
  if (!(v <= 21 ? Read_Block_Number(file, &b.bearing_stiffener)
                : Read_Block_Switch(file, &b.bearing_stiffener, BEARING_STIFFENER_NONE, BEARING_STIFFENER_DEFORMABLE)))
    return false;
  // Taken straight after the stiffener's word, because the next read moves the last place on. A
  // later refusal can then still point to this word.
  bearing = file.Last_Place();
  if (!Read_On_Off(file, &b.orthotropic_plate) || !Read_On_Off(file, &b.transverse_load)) return false;
  // Up to version 9 the local buckling of sub-panels is suppressed, whatever
  // the block holds.
  if (!(v <= 9 ? Read_Block_Number(file, &b.suppress_local_buckling) : Read_On_Off(file, &b.suppress_local_buckling)) ||
      !Read_Block_Switch(file, &b.method, BUCKLING_METHOD_EFFECTIVE_AREA, BUCKLING_METHOD_REDUCED_STRESS) ||
      !Read_Block_Number(file, &b.flange_radius) || !Read_On_Off(file, &b.class4_only) ||
      !Read_On_Off(file, &b.no_iteration) || !Read_On_Off(file, &b.member_stability_check) ||
      !Read_On_Off(file, &b.separate_effective_properties))
    return false;
  // Overrides the value just read, which had to be consumed to keep the following items in step.
  if (v <= 9) b.suppress_local_buckling = 1;
  if (v >= 1 && (!Read_On_Off(file, &b.shear_lag) ||
                 !Read_Block_Switch(file, &b.coefficient_source, CRITICAL_STRESS_FORMULAS, CRITICAL_STRESS_GIVEN)))
    return false;
  if (v >= 2 && v <= 5) {
    if (!Read_Block_Number(file, &p.transverse_stiffeners)) return false;
    if (Read_Cross_Section(file, &p.transverse_stiffener) != 0) return false;
  }
  if (v >= 3 && (!Read_On_Off(file, &b.combined_loading) || !Read_On_Off(file, &b.skip_precondition_check)))
    return false;
  if (v >= 5) {
    if (!Read_On_Off(file, &b.stress_combinations)) return false;
    // The file runs combination by combination, four stresses each: 16 numbers from version 20, 4
    // numbers for versions 5 to 19. In the older case combinations 1 to 3 keep what the copied
    // block held.
    const int combinations = v >= 20 ? 4 : 1;
    for (int j = 0; j < combinations; ++j)
      for (int i = 0; i < 4; ++i)
        if (!Read_Block_Number(file, &b.combination_stresses[i][j])) return false;
  }
  return true;
}

// Rules for files of older versions, after a complete read.
void Apply_Legacy_Rules(int v, Buckling_Block& b) {
  // The tool stays valid with the reduced stress method, and from version 11 with both methods;
  // only this old pairing is turned back to the formulas.
  if (v <= 10 && b.method == BUCKLING_METHOD_EFFECTIVE_AREA && b.coefficient_source == CRITICAL_STRESS_TOOL) {
    if (!Program.batch_mode) Show_Notice("Hinweis", {TOOL_WITHDRAWN_NOTICE});
    b.coefficient_source = CRITICAL_STRESS_FORMULAS;
  }
  // A panel at an intermediate support matches neither branch and keeps the number from the file,
  // which is why a range check has to follow.
  if (v <= 21) {
    if (b.location == PANEL_IN_SPAN) b.bearing_stiffener = BEARING_STIFFENER_RIGID;
    else if (b.location == PANEL_AT_GIRDER_END) b.bearing_stiffener = BEARING_STIFFENER_NONE;
  }
}

// The bearing stiffener after the legacy rules within its documented
// values: one the rules did not set is refused at its place.
bool Bearing_Stiffener_Valid(File_Words& file, const Buckling_Block& b, const File_Words::Place& bearing) {
  // Example for version 21 with a stored 7: in the span it has already become 1 and passes, at an
  // intermediate support it is still 7 and is refused.
  if (b.bearing_stiffener >= BEARING_STIFFENER_NONE && b.bearing_stiffener <= BEARING_STIFFENER_DEFORMABLE) return true;
  return file.Refuse_At(bearing, Word_Fault::not_offered, BEARING_STIFFENER_NONE, BEARING_STIFFENER_DEFORMABLE);
}

}  // namespace

void Init_Buckling_Block(Buckling_Block* block) {
  if (block) *block = Buckling_Block{};
}

// Resets the result fields only; the entered options in the same block stay as they are.
void Clear_Buckling_Result(Position_Record* position) {
  if (!position) return;
  position->buckling.max_utilisation = 0.0;
  position->buckling.preconditions_not_met = 0;
  position->buckling.failed_check.clear();
  position->buckling.failed_point.clear();
  position->buckling.failing_utilisation = 0.0;
  position->buckling.failed_precondition.clear();
}

// The item order is the one Read_Items expects for version 22. The panel length and the stiffeners
// are not part of it. A failed write leaves the items before it in the stream.
int Write_Buckling_Block(std::FILE* file, const Buckling_Block* block) {
  if (!file || !block) return 1;
  const Buckling_Block& b = *block;
  for (const double alpha : b.alpha_cr)
    if (Write_Position_Items(file, " %lf", alpha) < 0) return 1;
  if (Write_Position_Items(file, " %lf %d %lf %d %d %d %d %d %lf %d %d %d %d %d %d\n", b.shear_lag_length, b.location,
                           b.edge_distance_c, b.bearing_stiffener, b.orthotropic_plate, b.transverse_load,
                           b.suppress_local_buckling, b.method, b.flange_radius, b.class4_only, b.no_iteration,
                           b.member_stability_check, b.separate_effective_properties, b.shear_lag,
                           b.coefficient_source) < 0)
    return 1;
  if (std::fprintf(file, " %d %d\n", b.combined_loading, b.skip_precondition_check) < 0) return 1;
  if (std::fprintf(file, " %d", b.stress_combinations) < 0) return 1;
  // Each pass writes one combination with its four stress components, so the second index of the
  // array runs outermost, as in the reader.
  for (int j = 0; j < 4; ++j)
    if (Write_Position_Items(file, " %lf %lf %lf %lf", b.combination_stresses[0][j], b.combination_stresses[1][j],
                             b.combination_stresses[2][j], b.combination_stresses[3][j]) < 0)
      return 1;
  return 0;
}

int Read_Buckling_Block(File_Words& file, Position_Record* position, int version) {
  // A missing position and an unreadable version are turned away before any word is taken from the
  // file.
  if (!position) return 1;
  if (!Is_Readable_File_Version(version)) return 1;
  const int v = Layout_Version(version);
  // Starting from the present values means that an item absent from an old version keeps its
  // value: a version 0 block, for instance, leaves the shear lag switch untouched. The result
  // fields pass through the copy unchanged too.
  Buckling_Block block = position->buckling;
  Position_Fields fields{position->longitudinal_stiffeners,
                         {position->layouts[0], position->layouts[1], position->layouts[2]},
                         position->transverse_stiffeners,
                         position->transverse_stiffener,
                         position->a};
  File_Words::Place bearing;
  if (!Read_Items(file, v, block, fields, bearing)) return 1;
  // Must come before the check of the stiffener, since it may replace a number that is out of
  // range by a valid one.
  Apply_Legacy_Rules(v, block);
  if (!Bearing_Stiffener_Valid(file, block, bearing)) return 1;
  // The commit starts only here, after the last possible failure, so the position is never left
  // half changed.
  position->buckling = block;
  position->longitudinal_stiffeners = fields.longitudinal_stiffeners;
  for (int g = 0; g < 3; ++g) position->layouts[g] = fields.layouts[g];
  position->transverse_stiffeners = fields.transverse_stiffeners;
  position->transverse_stiffener = fields.transverse_stiffener;
  position->a = fields.a;
  return 0;
}

bool Is_Transverse_Load_Pair(double a_R) { return a_R > TRANSVERSE_LOAD_PAIR_MIN_A_R; }

// With bearing lengths of 200 mm, loads 300 mm apart give 300, loads 50 mm apart give 200.
double Transverse_Load_Pair_Length(double a_R, double s_s) { return std::max(a_R, s_s); }

// The stored switch does not count by itself: without direct stress input or with the
// effective-area method it has no effect, so ask this function instead of reading the field.
int Uses_Stress_Combinations(const Position_Record* position) {
  if (!position || !position->plate_buckling) return 0;
  const Buckling_Block& b = position->buckling;
  return position->direct_stress_input && b.method == BUCKLING_METHOD_REDUCED_STRESS && b.stress_combinations ? 1 : 0;
}

// The sign of the load does not matter, only its size: -500 N counts as entered, 0.0005 N does
// not.
bool Buckling_Transverse_Load_Left_Out(const Position_Record* position) {
  if (!position || !position->plate_buckling || position->fatigue || position->load_introduction) return false;
  if (position->buckling.transverse_load || Uses_Stress_Combinations(position)) return false;
  return std::fabs(position->F_GZG) > TRANSVERSE_LOAD_ENTERED;
}

// Lengths are held in mm and forces in N; factors of 0.1 and 0.001 turn them into the cm and kN of
// the list. Lines that show an entered number go through Write_List_Echo, plain wording through
// Write_List_Text.
void Print_Buckling_Parameters(const Position_Record* position, std::FILE* list) {
  if (!list || !position || !position->plate_buckling) return;
  const Buckling_Block& b = position->buckling;
  const char* p = List_Line_Prefix;
  const bool box = position->girder.kind == PROFILE_BOX;
  Write_List_Text(list, "%s╬HParameter\n"_cp, p);
  // With transverse stiffeners the length is not printed in this section.
  if (!position->transverse_stiffeners)
    Write_List_Echo(list, "%sLänge des Beulfelds a = %.1lf cm\n"_cp, p, position->a * 0.1);

  // This line is built from several pieces, so the prefix is written once in front and the line
  // break after the last piece. The next line, location and bearing stiffener, works the same way.
  Write_List_Text(list, "%s", p);
  if (b.method == BUCKLING_METHOD_EFFECTIVE_AREA)
    Write_List_Text(list, "Verfahren der wirksamen Querschnittsfläche"_cp);
  else if (b.method == BUCKLING_METHOD_REDUCED_STRESS)
    Write_List_Text(list, "Methode der reduzierten Spannungen");
  Write_List_Text(list, "\n");

  Write_List_Text(list, "%s", p);
  if (b.location == PANEL_IN_SPAN) Write_List_Text(list, "Nachweis im Trägerfeld"_cp);
  else if (b.location == PANEL_AT_INTERMEDIATE_SUPPORT) Write_List_Text(list, "Nachweis am Zwischenauflager");
  else if (b.location == PANEL_AT_GIRDER_END)
    Write_List_Echo(list, "Nachweis am Trägerende, Abstand vom freien Rand c = %.1lf mm"_cp, b.edge_distance_c);
  if (b.bearing_stiffener == BEARING_STIFFENER_RIGID) Write_List_Text(list, ", starre Auflagersteife");
  else if (b.bearing_stiffener == BEARING_STIFFENER_DEFORMABLE) Write_List_Text(list, ", verformbare Auflagersteife");
  else if (b.bearing_stiffener == BEARING_STIFFENER_NONE) Write_List_Text(list, ", keine Auflagersteife");
  Write_List_Text(list, "\n");

  // Both the switch and a length above 0.001 mm are needed; 20000 mm prints as 2000.0 cm.
  if (b.shear_lag && b.shear_lag_length > 0.001)
    Write_List_Echo(list, "%smittragende Trägerlänge (Schubverzerrung) L╬\\e╬r = %.1lf cm\n"_cp, p,
                    b.shear_lag_length * 0.1);

  if (b.coefficient_source == CRITICAL_STRESS_FORMULAS) {
    Write_List_Text(list, "%sBeulwerte nach EC 3-1-5\n", p);
    if (position->longitudinal_stiffeners && b.orthotropic_plate) {
      // The second placeholder completes the noun: "er ggf." makes it plural for the plates of a
      // box, an empty text leaves the single plate.
      constexpr const char* orthotropic =
          "%sGesamtfeld%s als äquivalente orthotrope Platte (bei drei oder mehr Längssteifen)\n"_cp;
      if (box) {
        int most = 0;
        // For a box one plate with enough stiffeners suffices: counts of 1, 3 and 0 give 3, and
        // the line is printed.
        for (const Stiffener_Layout& layout : position->layouts) most = layout.count > most ? layout.count : most;
        if (most > 2) Write_List_Text(list, orthotropic, p, "er ggf.");
      } else if (position->layouts[LAYOUT_WEB].count >= 3) {
        Write_List_Text(list, orthotropic, p, "");
      }
    }
  } else if (b.coefficient_source == CRITICAL_STRESS_TOOL) {
    Write_List_Text(list, "%sBeulwerte mit Z9-Werkzeug%s\n", p,
                    b.method == BUCKLING_METHOD_EFFECTIVE_AREA && b.combined_loading == 1
                        ? " (für kombinierte Beanspruchung)"_cp
                        : "");
  } else if (b.coefficient_source == CRITICAL_STRESS_GIVEN) {
    constexpr const char* heading =
        "%sVergrößerungsfaktor%s zum Erreichen der elastischen Verzweigungslast (nur Gesamtfeld) "_cp;
    // The placeholder takes the index of the plate: web, top flange or bottom flange for a box,
    // nothing for other girders, which use only the first factor.
    constexpr const char* factor = "║╬\\cr%s╬r = %.3lf"_cp;
    if (box) {
      Write_List_Text(list, heading, p, "en");
      Write_List_Text(list, "\n");
      // The indent is shared by the whole list, so it is kept and put back after the three
      // factors; otherwise all following paragraphs would stay shifted by 0.3.
      const double indent = Get_Paragraph_Indent();
      Set_Paragraph_Indent(indent + 0.3);
      Write_List_Text(list, "%s", p);
      Write_List_Echo(list, factor, ",w", b.alpha_cr[0]);
      Write_List_Text(list, ",  ");
      Write_List_Echo(list, factor, ",fo", b.alpha_cr[1]);
      Write_List_Text(list, ",  ");
      Write_List_Echo(list, factor, ",fu", b.alpha_cr[2]);
      Write_List_Text(list, "\n");
      Set_Paragraph_Indent(indent);
    } else {
      Write_List_Text(list, heading, p, "");
      Write_List_Echo(list, factor, "", b.alpha_cr[0]);
      Write_List_Text(list, "\n");
    }
  }

  if (b.method == BUCKLING_METHOD_EFFECTIVE_AREA) {
    // The note on the missing iteration belongs to the resultant stress distribution and is not
    // printed when the properties are found separately, even if its switch is on.
    if (b.separate_effective_properties) {
      Write_List_Text(list,
                      "%seffektive Querschnittswerte: A╬\\eff╬r allein aus Druck-, W╬\\eff╬r allein aus "
                      "Biegebeanspruchung\n"_cp,
                      p);
    } else {
      Write_List_Text(list, "%seffektive Querschnittsgrößen aus resultierender Verteilung der Längsspannungen\n"_cp,
                      p);
      if (b.no_iteration)
        Write_List_Text(list,
                        "%skeine Iteration zur Berücksichtigung von Spannungsumlagerungen infolge ausfallender "
                        "Querschnittsteile\n"_cp,
                        p);
    }
    if (b.member_stability_check) Write_List_Text(list, "%sStabilitätsnachweis nach EC 3-1-1, 6.3\n"_cp, p);
  }

  // A radius of 0 stands for a straight flange, so the line is left out.
  if (b.flange_radius > 0.01)
    Write_List_Echo(list,
                    "%sflanschinduziertes Stegbeulen bei gekrümmtem Steg: Krümmungsradius des Druckflanschs r = "
                    "%.1lf mm\n"_cp,
                    p, b.flange_radius);

  // This notice and the patch loading lines below exclude each other: it needs the transverse load
  // switch off, they need it on. A load of 150000 N prints as 150.00 kN.
  if (Buckling_Transverse_Load_Left_Out(position))
    Write_List_Echo(list, "%sQuerlast F╬\\z,Ed╬r = %.2lf kN ausgeschaltet: wird nicht nachgewiesen %s\n"_cp, p,
                    position->F_GZG * 0.001, Get_Purple_Alarm_Marker());
  if (b.transverse_load && !Uses_Stress_Combinations(position)) {
    // Only the value 1 means the bottom flange; any other number is printed as the top flange.
    const bool bottom = position->load_flange == 1;
    Write_List_Text(list, "%sQuerlastbeulen: ", p);
    Write_List_Text(list, bottom ? "Einzellast am Untergurt " : "Einzellast am Obergurt ");
    // Plate buckling verifies the transverse load of the serviceability
    // field: the input check zeroes F_GZT for this edition.
    Write_List_Echo(list, "F╬\\z,Ed╬r = %.2lf kN\n"_cp, position->F_GZG * 0.001);
    Write_List_Echo(list, "%sstarre Lasteinleitungslänge s╬\\s╬r = %.1lf mm\n"_cp, p, position->s_s);
    // The distance appears only when there really are two loads: 1500 mm prints as 150.0 cm, the
    // default of 0 prints nothing.
    if (Is_Transverse_Load_Pair(position->a_R))
      Write_List_Echo(list, "%sAbstand zweier Einzellasten a╬\\R╬r = %.1lf cm\n"_cp, p, position->a_R * 0.1);
  }
}
