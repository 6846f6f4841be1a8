#include "calculation/calculation_driver.h"

#include <cmath>
#include <cstring>
#include <string>

#include "calculation/final_result.h"
#include "calculation/input_check.h"
#include "calculation/input_protocol.h"
#include "calculation/preconditions.h"
#include "crane_runway/fatigue_verification.h"
#include "crane_runway/flange_welds.h"
#include "crane_runway/load_intro_list.h"
#include "crane_runway/load_introduction.h"
#include "crane_runway/load_ribs.h"
#include "cross_sections/cross_section_printout.h"
#include "materials/material_record.h"
#include "materials/nad_set.h"
#include "materials/norm_designations.h"
#include "materials/safety_factors.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/numbered_headings.h"
#include "output/output_list_file.h"
#include "output/plot_colours.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "output/verdict_reasons.h"
#include "plate_buckling/plate_buckling_lk.h"
#include "platform/cp850_text.h"
#include "platform/oli_layout.h"
#include "position/buckling_block.h"
#include "position/fatigue_block.h"
#include "position/load_combinations.h"
#include "position/load_introduction_block.h"
#include "shell/environment_services.h"
#include "shell/program_values.h"
#include "sketches/system_sketch.h"

namespace {

// A stress of a stress combination counts from this magnitude on (N/mm²).
constexpr double STRESS_TOLERANCE = 0.001;

// Longest heading text of a combination; a longer one is cut and marked.
constexpr std::size_t COMBINATION_HEADING_LENGTH = 99;

// Selection bits of Print_Safety_Factors.
constexpr unsigned FACTOR_GAMMA_M0 = 4;
constexpr unsigned FACTOR_GAMMA_M1 = 8;
constexpr unsigned FACTOR_GAMMA_M2 = 2;
constexpr unsigned FACTOR_GAMMA_M_SER = 0x400;

// Share of the local crane-runway stresses taken under the German annex.
constexpr double GERMAN_LOCAL_STRESS_FACTOR = 0.75;

// What a run that the input check refused says of itself, in the list and
// as the reason of the utilisation it did not compute.
constexpr const char* INPUT_ERROR_TEXT = "Fehler in den Eingabedaten";

// The standard of the verification: EN 1993-1-5 for plate buckling and for
// a transverse load on a bending girder, EN 1993-1-9 for fatigue, EN 1993-6
// for the load introduction on a crane-runway girder.
int Norm_Code(const Position_Record& p) {
  if (p.fatigue) return NORM_EN1993_1_9;
  if (p.load_introduction && p.crane_girder) return NORM_EN1993_6;
  return NORM_EN1993_1_5;
}

// The print depth every printer and verification receives.
int Print_Depth(int detail_level) { return detail_level >= DETAIL_TABLE ? 1 : detail_level; }

// A combination without forces: none of the six given
// (Load_Components_Given).  One that
// holds a component the verification does not take is no empty one: it is
// verified and fails for it (Load_Components_Left_Out).
bool Is_Empty_Combination(const Load_Combination& c) { return Load_Components_Given(&c) == 0; }

// Appends "<separator><part>" with ", " before every part but the first.
// One force of the heading: "%s<symbol> = %.*lf <unit>" with the separator
// and the decimals from one on that state the value (a force of -10 N as
// "-0.01 kN", never "-0.0 kN"), as list text (a value that still reads 0
// without its sign).
void Append_Part(std::string* text, bool* first, const char* format, double value) {
  *text += Formatted_List_Text(format, *first ? "" : ", ", Decimals_Stating_Value(value, 1), value);
  *first = false;
}

// "Lk n", then ": " and the designation in grey, or ": " and the non-zero
// forces when it is empty (blanks only count as empty: the window pads it,
// the position file keeps none); cut to 98 characters and " ..." when
// longer than 99.  The designation as a list writes a name (List_Name_Text),
// cut within its grey where the names of its bytes make it too long, so
// that the cut never takes the end of the colour or half a byte's name.
std::string Combination_Heading(const Load_Combination& c, int index) {
  std::string text = "Lk " + std::to_string(index + 1);
  std::string designation = List_Name_Text(Get_Trimmed_Designation(&c));
  if (!designation.empty()) {
    text += ": ";
    const std::size_t room = COMBINATION_HEADING_LENGTH - text.size() - std::strlen(Format_Grey_Text(""));
    if (designation.size() > room) {
      constexpr const char* CUT_MARK = " ...";
      designation.resize(room - std::strlen(CUT_MARK));
      const std::size_t open = designation.rfind('<');
      if (open != std::string::npos && designation.find('>', open) == std::string::npos) designation.resize(open);
      designation += CUT_MARK;
    }
    text += Format_Grey_Text(designation.c_str());
  } else {
    text += ": ";
    bool first = true;
    // Every force entered (Load_Components_Given), also one the
    // verification does not take (which fails it): the heading names what
    // the combination holds.
    const unsigned given = Load_Components_Given(&c);
    const auto counts = [given](unsigned component) { return (given & component) != 0; };
    if (counts(LOAD_COMPONENT_N)) Append_Part(&text, &first, "%sN╬\\Ed╬r = %.*lf kN"_cp, c.N / 1000.0);
    if (counts(LOAD_COMPONENT_M_Y)) Append_Part(&text, &first, "%sM╬\\y,Ed╬r = %.*lf kNm"_cp, c.M_y / 1.0e6);
    if (counts(LOAD_COMPONENT_V_Z)) Append_Part(&text, &first, "%sV╬\\z,Ed╬r = %.*lf kN"_cp, c.V_z / 1000.0);
    if (counts(LOAD_COMPONENT_M_Z)) Append_Part(&text, &first, "%sM╬\\z,Ed╬r = %.*lf kNm"_cp, c.M_z / 1.0e6);
    if (counts(LOAD_COMPONENT_V_Y)) Append_Part(&text, &first, "%sV╬\\y,Ed╬r = %.*lf kN"_cp, c.V_y / 1000.0);
    if (counts(LOAD_COMPONENT_M_X)) Append_Part(&text, &first, "%sM╬\\x,Ed╬r = %.*lf kNm"_cp, c.M_x / 1.0e6);
  }
  if (text.size() > COMBINATION_HEADING_LENGTH) {
    text.resize(COMBINATION_HEADING_LENGTH - 1);
    // An escape byte cut from its code would swallow the mark.
    if (!text.empty() && text.back() == '\316') text.pop_back();
    text += " ...";
  }
  return text;
}

// Title line with the annex in force and the user's preliminary remarks.
void Write_Title(const Position_Record& p, std::FILE* list) {
  Write_List_Text(list, "Sonderprobleme nach Eurocode 3  ╬S%s, NA: %s\n"_cp, Get_Norm_Designation(Norm_Code(p), 1, 1),
                  List_Name_Text(Get_NAD_Display_Name()).c_str());
  const std::string& remarks = p.print_settings.remarks;
  if (!remarks.empty()) {
    Add_Paragraph_Space(CALCULATION_SPACE_CM);
    Write_Preliminary_Remarks(list, remarks.c_str());
  }
}

// Whether a serviceability check of the load introduction runs: the elastic
// behaviour and the bottom flange's bending of a crane-runway girder, or
// the flange bending of a bending girder whose load no ribs take.
bool Serviceability_Check_Runs(const Position_Record& p) {
  return p.load_intro.serviceability && (p.crane_girder || !p.load_intro.ribs);
}

// The partial safety factors of the edition's verifications (bits of
// Print_Safety_Factors); 0 for none.  Load introduction: every factor a
// check of the run divides by, by the conditions under which the check
// runs.
unsigned Safety_Factor_Selection(const Position_Record& p) {
  if (p.plate_buckling) return FACTOR_GAMMA_M0 | FACTOR_GAMMA_M1;
  if (!p.load_introduction) return 0;
  const Load_Introduction_Block& b = p.load_intro;
  const bool top_flange = p.load_flange == 0;
  unsigned selection = 0;
  // The ultimate checks: the web root, the bottom flange's capacity under a
  // wheel, the ribs' plates.
  if (b.ultimate) selection |= FACTOR_GAMMA_M0;
  if (Serviceability_Check_Runs(p)) selection |= FACTOR_GAMMA_M_SER;
  // The patch loading, wherever it is asked for: on the top flange, and on
  // the bottom flange of a bending girder turned over for the checks.
  if (Patch_Loading_Asked_For(p)) selection |= FACTOR_GAMMA_M1;
  // Welds and bolts: the loaded flange's fillet welds to the web and the
  // ribs' welds under the ultimate load, the fastening of a shear-resistant
  // rail (welds or high-strength bolts).
  const bool flange_welds = b.ultimate && Has_Loaded_Flange_Welds(p.girder, !top_flange);
  const bool rib_welds = b.ultimate && b.ribs && p.transverse_stiffeners && Rib_Welds_Given(p.a_st_f, p.a_st_w);
  const bool rail_fastening = p.crane_girder && top_flange && p.crane_rail.connection == RAIL_SHEAR_RESISTANT;
  if (flange_welds || rib_welds || rail_fastening) selection |= FACTOR_GAMMA_M2;
  return selection;
}

// Input section (system sketch, steel grade, input protocol) and the
// partial safety factors.
void Write_Input_Section(Position_Record& p, const Calculation_Run& run) {
  std::FILE* list = run.list;
  const Print_Settings& ps = p.print_settings;
  if (ps.input_parameters) {
    Write_Calculation_Heading(list, BOOKMARK_ENTRY, "Eingabeprotokoll");
    Add_Paragraph_Space(CALCULATION_SPACE_CM);
  }
  if (ps.graphic) {
    Close_Text_Block(list);
    const double scale = Print_System_Sketch(&p, list);
    if (p.plate_buckling && ps.extra_information) Draw_Buckling_Panel_Sketch(&p, list, scale);
  }
  if (ps.input_parameters) {
    // The girder's material: its strengths are those of the girder's
    // thickest plate, with which the checks compute; each plate thicker
    // than 40 mm names its own strength, band and source.
    const bool girder = p.girder.kind != PROFILE_NONE;
    const Material_Record& material = girder ? p.girder.material : p.material;
    Write_List_Text(list, "%s╬HStahlsorte\n"_cp, List_Line_Prefix);
    Print_Steel_Parameters(&material, list, 5, ps.extra_information, "");
    if (girder) Print_Section_Plate_Strengths(&p.girder, list);
    Print_Input_Protocol(&p, list, run.depth, ps.extra_information);
  } else if (p.fatigue) {
    Print_Notch_Cases(&p.fatigue_block, list);
  }
  if (ps.safety_factors) {
    if (p.fatigue) {
      Write_List_Text(list, "%s╬HMaterialsicherheitsbeiwert\n"_cp, List_Line_Prefix);
      Print_Fatigue_Safety_Factor(&p.fatigue_block, list);
    } else if (const unsigned selection = Safety_Factor_Selection(p)) {
      Write_List_Text(list, "%s╬HMaterialsicherheitsbeiwerte\n"_cp, List_Line_Prefix);
      Print_Safety_Factors(&p.safety_factors, list, selection);
    }
  }
  if (ps.input_parameters) --Current_Heading_Level;
}

// One zeroed result record per combination of each list.
void Allocate_Results(Position_Record& p) {
  Free_Calculation_Results(&p);
  const auto allocate = [](int count) -> Buckling_Lk_Result* {
    if (count <= 0) return nullptr;
    void* block = Allocate_Zeroed_Memory(__FILE__, __LINE__, "results", static_cast<std::size_t>(count),
                                         sizeof(Buckling_Lk_Result));
    if (!block) Abort_Out_Of_Memory();
    return static_cast<Buckling_Lk_Result*>(block);
  };
  p.first_results = allocate(p.first_count);
  p.second_results = allocate(p.second_count);
}

// Zeroed results and no verdict, maximum, governing item or reason of a
// failure yet.
void Reset_Results(Position_Record& p) {
  Allocate_Results(p);
  p.result_error = 0;
  p.verdict_passed = 0;
  p.failure_reason.clear();
  p.governing_combination = 0;
  p.governing_item = 0;
  p.max_U = 0.0;
}

// Local bottom-flange stresses from the crane runway under the
// serviceability wheel load (EN 1993-6 5.8), 75 % of them under the German
// annex.  Returns 0, or 1 when they could not be computed: the checks that
// use them would otherwise run with none.
int Local_Crane_Runway_Stresses(Position_Record& p, const Calculation_Run& run) {
  std::FILE* list = run.list;
  const bool german = Get_NAD_DE_Switch() != 0;
  const double factor = german ? GERMAN_LOCAL_STRESS_FACTOR : 1.0;
  const bool print = list && run.depth > 0;
  if (print) {
    if (run.depth == 2) {
      Add_Paragraph_Space(CALCULATION_SPACE_CM);
      Write_List_Text(list, "%s%s%s%s\n", "╬_"_cp, "lokale Spannungen aus der Kranbahn", " am Unterflansch", " (GZG)");
    } else {
      Write_List_Text(list, "%s%s%s\n", "lokale Spannungen aus der Kranbahn", " (GZG)", ":");
    }
  }
  double* s = p.local_stresses;
  const int unreinforced = p.wheel_position == 0 && !p.bottom_flange_reinforced;
  const int failed = Calc_Bottom_Flange_Local_Stresses(&p.girder, p.n_y, p.a_R, p.F_GZG, unreinforced, s, s + 3,
                                                       list, run.depth);
  for (int k = 0; k < 6; ++k) s[k] *= factor;
  if (german && print) {
    Write_List_Text(list, "%s%.0lf%% der lokalen Spannungen aus der Kranbahn:\n", List_Line_Prefix, 100.0 * factor);
    for (const char* axis : {"ux", "uy"}) {
      const double* v = axis[1] == 'x' ? s : s + 3;
      Write_List_Text(list,
                      "%s╠╬\\%s,Ed╬r(0) = %.1lf N/mm²,  ╠╬\\%s,Ed╬r(1) = %.1lf N/mm²,  ╠╬\\%s,Ed╬r(2) = %.1lf N/mm²\n"_cp,
                      List_Line_Prefix, axis, v[0], axis, v[1], axis, v[2]);
    }
  }
  return failed != 0;
}

// Whether the load-introduction verification has a check to carry out of
// those asked for: an ultimate check, a serviceability check of a
// crane-runway girder, the flange bending (GZG) of a bending girder whose
// load no ribs take (the flange as a cantilever), or the patch loading
// (EN 1993-1-5 section 6, Patch_Loading_Asked_For: never under a wheel on
// the bottom flange of a crane-runway girder, whose switch does not
// count).  When it has none, the chapter says of the flange bending asked
// for why it is not carried out or not needed (then the run computed no
// utilisation, as the calculation-error line says), and otherwise that no
// check was chosen.
bool Has_Load_Intro_Check(const Position_Record& p, std::FILE* list) {
  const Load_Introduction_Block& b = p.load_intro;
  if (b.ultimate || Serviceability_Check_Runs(p) || Patch_Loading_Asked_For(p)) return true;
  // The serviceability check asked for alone is the flange bending of a
  // bending girder with ribs: not needed where the ribs take the load, so
  // that the run computes no utilisation; refused otherwise.
  if (b.serviceability) {
    if (Write_Flange_Bending_Under_Ribs(list, p) == 0) Write_Calculation_Error_Line(list, NOTHING_COMPUTED_TEXT);
  } else {
    Write_Not_Calculated_Line(list, "kein Nachweis gewählt"_cp);
  }
  return false;
}

// Load introduction (edition 163).  Returns 0 when the final result
// follows, 1 when the run ends here (nothing to check, or a failed check),
// with the result error set.
int Run_Load_Introduction(Position_Record& p, Calculation_Run& run) {
  std::FILE* list = run.list;
  const Load_Introduction_Block& b = p.load_intro;
  const bool top_flange = p.load_flange == 0;
  if (!Has_Load_Intro_Check(p, list)) {
    p.result_error = 1;
    return 1;
  }
  for (double& s : p.local_stresses) s = 0.0;
  // The verification writes the web's shear-buckling precondition and then,
  // for a load on the top flange, the title of the load lengths.
  if (!top_flange && p.crane_girder && b.serviceability && Local_Crane_Runway_Stresses(p, run)) {
    Enter_Load_Intro_Utilisation(&p.load_intro, Load_Intro_Check::none, UTILISATION_FAILED, 0, FAILED_CHECKS_TEXT);
    p.result_error = 1;
    return 1;
  }
  if (Run_Load_Introduction_Verification(&p, list, run.depth)) {
    p.result_error = 1;
    return 1;
  }
  if (list) Close_Result_Section(list);
  return 0;
}

// Fatigue (edition 162).  Returns 0 when the final result follows, 1 when
// the verification was not carried out.  The bottom flange's local stresses
// belong to a wheel running on it: for a wheel on the top flange the
// position gives neither the wheel's place on the flange nor its support,
// so they are neither computed nor listed.
int Run_Fatigue(Position_Record& p, Calculation_Run& run) {
  for (double& s : p.local_stresses) s = 0.0;
  const int notes_before = Verdict_Reason_Notes();
  // A verification not carried out has no maximum: the pages say so with
  // its reason (the verification's own where it gives one).
  int failed = 0;
  if ((p.crane_girder && p.load_flange == LOAD_FLANGE_BOTTOM && Local_Crane_Runway_Stresses(p, run)) ||
      Run_Fatigue_Verification(&p, run.list, run.depth)) {
    Fail_Fatigue_Result(&p, FAILED_CHECKS_TEXT);
    p.result_error = 1;
    failed = 1;
  }
  // A run that gave no utilisation names why beside its verdict, where its
  // lines named no reason: the failure it keeps, at the point that governs.
  const Fatigue_Block& b = p.fatigue_block;
  if ((failed || Utilisation_Failed(b.max_utilisation)) && Verdict_Reason_Notes() == notes_before) {
    const std::string failure = b.failure ? b.failure : FAILED_CHECKS_TEXT;
    Note_Verdict_Reason(b.governing_point > 0 && !failed
                            ? "Ermüdungsnachweis [Pkt. "_cp + std::to_string(b.governing_point) + "]: " + failure
                            : failure);
  }
  return failed;
}

// The heading of a stress combination: its non-zero stresses.
std::string Stress_Combination_Heading(const Buckling_Block& b, int k) {
  const double so = b.combination_stresses[STRESS_SIGMA_X_TOP][k];
  const double su = b.combination_stresses[STRESS_SIGMA_X_BOTTOM][k];
  const double tau = b.combination_stresses[STRESS_TAU][k];
  const double sz = b.combination_stresses[STRESS_SIGMA_Z][k];
  std::string text;
  bool first = true;
  if (std::fabs(so) > STRESS_TOLERANCE || std::fabs(su) > STRESS_TOLERANCE) {
    Append_Part(&text, &first, "%s╠╬\\o╬r = %.1lf N/mm²"_cp, so);
    Append_Part(&text, &first, "%s╠╬\\u╬r = %.1lf N/mm²"_cp, su);
  }
  if (std::fabs(tau) > STRESS_TOLERANCE) Append_Part(&text, &first, "%sÍ = %.1lf N/mm²"_cp, tau);
  if (b.transverse_load && std::fabs(sz) > STRESS_TOLERANCE)
    Append_Part(&text, &first, "%s╠╬\\z╬r = %.1lf N/mm²"_cp, sz);
  return text;
}

// A single panel given by up to four stress combinations: each one used
// goes through the verification into the first result record.
void Run_Stress_Combinations(Position_Record& p, Calculation_Run& run) {
  Print_Settings& ps = p.print_settings;
  std::FILE* list = run.list;
  if (ps.detail_level == DETAIL_TABLE) {
    ps.detail_level = DETAIL_STANDARD;
    if (ps.detailed_combination == 0) list = nullptr;
  } else if (ps.detail_level == DETAIL_GOVERNING) {
    ps.detail_level = DETAIL_STANDARD;
  }
  if (!p.first_results) p.result_error = 1;
  const Buckling_Block& b = p.buckling;
  for (int k = 0; k < 4; ++k) {
    const bool used = std::fabs(b.combination_stresses[STRESS_SIGMA_X_TOP][k]) >= STRESS_TOLERANCE ||
                      std::fabs(b.combination_stresses[STRESS_SIGMA_X_BOTTOM][k]) >= STRESS_TOLERANCE ||
                      std::fabs(b.combination_stresses[STRESS_TAU][k]) >= STRESS_TOLERANCE ||
                      (b.transverse_load && std::fabs(b.combination_stresses[STRESS_SIGMA_Z][k]) >= STRESS_TOLERANCE);
    if (!used) continue;
    if (list) {
      Write_Calculation_Heading(list, BOOKMARK_ENTRY, Stress_Combination_Heading(b, k));
      Add_Paragraph_Space(CALCULATION_SPACE_CM);
    }
    if (Verify_Plate_Buckling_Lk(&p, nullptr, p.first_results, k, list, run.depth, ps.sketches,
                                 ps.extra_information))
      p.result_error = 1;
    if (list) {
      Close_Text_Block(list);
      --Current_Heading_Level;
    }
  }
}

// Plate buckling (edition 160) in one of its three modes.
void Run_Plate_Buckling(Position_Record& p, Calculation_Run& run) {
  const Print_Settings& ps = p.print_settings;
  if (Uses_Stress_Combinations(&p)) {
    Run_Stress_Combinations(p, run);
    return;
  }
  if (ps.detail_level == DETAIL_TABLE || ps.detail_level == DETAIL_GOVERNING) {
    Run_Buckling_Combinations(&p, &run, nullptr, 0, -1);
    if (ps.detail_level == DETAIL_TABLE) Write_Result_Table(&p, run.list);
    return;
  }
  Run_Buckling_Combinations(&p, &run, run.list, 0, -1);
  if (run.list) {
    Add_Paragraph_Space(CALCULATION_SPACE_CM);
    Close_Text_Block(run.list);
  }
}

// Heading of the verification and the reset of the edition's results.
// Returns 0, or 1 when the position has no edition.
int Start_Verification(Position_Record& p, std::FILE* list) {
  if (p.plate_buckling) {
    Clear_Buckling_Result(&p);
    if (list) {
      Write_Calculation_Heading(list, BOOKMARK_ENTRY, "Beulnachweise");
      Add_Paragraph_Space(CALCULATION_SPACE_CM);
    }
  } else if (p.load_introduction) {
    Clear_Load_Introduction_Result(&p);
    if (list) {
      std::string text = "Nachweis der Lasteinleitung";
      if (p.crane_girder) text += " aus Kranbahn";
      Write_Result_Heading(list, text, true);
    }
  } else if (p.fatigue) {
    Clear_Fatigue_Result(&p);
    if (list) {
      Write_Calculation_Heading(list, BOOKMARK_ENTRY, "Ermüdungsnachweis"_cp);
      Add_Paragraph_Space(CALCULATION_SPACE_CM);
    }
  } else {
    p.result_error = 1;
    return 1;
  }
  return 0;
}

// Everything of a run from the verification heading on.  Returns true when
// the final result was written, false when the run ended early (no
// edition, input error, failed fatigue or load-introduction run).  The
// caller ends the list body.
bool Run_Verifications(Position_Record& p, Calculation_Run& run) {
  std::FILE* list = run.list;
  Clear_Verdict_Reasons();
  if (Start_Verification(p, list)) return false;

  if (list && Print_Preconditions(&p, list) != 0) Add_Paragraph_Space(CALCULATION_SPACE_CM);
  if (Check_Position_Input(&p, list, run.depth, run.show_boxes && !Program.batch_mode ? 1 : 0) != 0) {
    if (list) {
      Write_List_Text(list, "%s╬H%s%s !!%s\n"_cp, List_Line_Prefix, Get_Red_Colour_Escape(), INPUT_ERROR_TEXT,
                      Get_Colour_Reset_Escape());
      Add_Paragraph_Space(CALCULATION_SPACE_CM);
    }
    p.result_error = 1;
    p.failure_reason = First_Verdict_Reason();
    if (p.failure_reason.empty()) p.failure_reason = INPUT_ERROR_TEXT;
    // No check gave a utilisation: where the pages show the edition's,
    // they say that it was not computed, and why.
    if (p.load_introduction)
      Enter_Load_Intro_Utilisation(&p.load_intro, Load_Intro_Check::none, UTILISATION_FAILED, 0, INPUT_ERROR_TEXT);
    if (p.fatigue) Fail_Fatigue_Result(&p, INPUT_ERROR_TEXT);
    return false;
  }

  if (p.plate_buckling) {
    Run_Plate_Buckling(p, run);
  } else if (p.load_introduction) {
    if (Run_Load_Introduction(p, run)) return false;
  } else if (Run_Fatigue(p, run)) {
    return false;
  }
  Write_Final_Result(&p, &run);
  return true;
}

}  // namespace

void Write_Calculation_Heading(std::FILE* list, int bookmark_code, const std::string& text) {
  if (!list) return;
  Close_Text_Block(list);
  OLI_reserveSpaceCM(list, CALCULATION_HEADING_RESERVE_CM);
  Current_Heading_Level = BASE_HEADING_LEVEL;
  Write_Heading_With_Bookmark(list, Current_Heading_Level, bookmark_code, "%s", text.c_str());
  ++Current_Heading_Level;
}

void Write_Result_Heading(std::FILE* list, const std::string& text, bool reserve) {
  if (!list) return;
  Current_Heading_Level = BASE_HEADING_LEVEL;
  Close_Text_Block(list);
  if (reserve) OLI_reserveSpaceCM(list, CALCULATION_HEADING_RESERVE_CM);
  OLI_setBookmark(list, BOOKMARK_RESULT_OPEN, nullptr);
  Write_Heading_With_Bookmark(list, Current_Heading_Level, BOOKMARK_OPEN_GROUP, "%s", text.c_str());
  ++Current_Heading_Level;
  Add_Paragraph_Space(CALCULATION_SPACE_CM);
}

void Close_Result_Section(std::FILE* list) {
  if (!list) return;
  Close_Text_Block(list);
  OLI_setBookmark(list, BOOKMARK_CLOSE_GROUP, nullptr);
  --Current_Heading_Level;
  OLI_setBookmark(list, BOOKMARK_RESULT_CLOSE, nullptr);
}

void Free_Calculation_Results(Position_Record* position) { Free_Position_Results(position); }

void Note_Failed_Combination(Calculation_Run* run, int index) {
  std::string& text = run->failed_text;
  if (text.size() <= FAILED_TEXT_MORE_ENTRIES) {
    if (!text.empty()) text += ",";
    text += " Lk " + std::to_string(index + 1);
  } else if (text.size() <= FAILED_TEXT_MORE_MARK) {
    text += " ...";
  }
  if (run->first_failed < 0) run->first_failed = index;
}

void Run_Buckling_Combinations(Position_Record* position, Calculation_Run* run, std::FILE* list, int first,
                               int only) {
  Position_Record& p = *position;
  const Print_Settings& ps = p.print_settings;
  const int n = p.first_count;
  for (int i = first; i < n; ++i) {
    const Load_Combination* c = p.first_list ? &p.first_list[i] : nullptr;
    Buckling_Lk_Result* r = p.first_results ? &p.first_results[i] : nullptr;
    if (!c || !r) {
      Note_Failed_Combination(run, i);
      p.result_error = 1;
      if (only >= 0) break;
      continue;
    }
    if (i > first && n > 1 && Is_Empty_Combination(*c)) continue;
    if (list && only < 0) Write_Result_Heading(list, Combination_Heading(*c, i), false);
    if (Verify_Plate_Buckling_Lk(&p, c, r, i, list, run->depth, ps.sketches, ps.extra_information) != 0) {
      Note_Failed_Combination(run, i);
      p.result_error = 1;
    }
    if (list) Close_Result_Section(list);
    if (only >= 0) break;
  }
}

void Calculate_Position(Position_Record* position, std::FILE* list, bool show_boxes) {
  if (!position) return;
  Position_Record& p = *position;
  Print_Settings& ps = p.print_settings;

  Calculation_Run run;
  run.list = list;
  run.show_boxes = show_boxes;
  run.saved_detail_level = ps.detail_level;
  run.depth = Print_Depth(ps.detail_level);

  // The annex the position names must be in force: a run under the
  // recommended values or another annex would give a verdict the position
  // never asked for.  Such a run computes nothing (no utilisation on the
  // pages either); its list gives the reason and the failed verdict, and
  // names no annex's documents.
  if (const char* problem = Get_NAD_Load_Problem()) {
    Reset_Results(p);
    Start_Verification(p, nullptr);  // the edition's results of an earlier run go
    p.result_error = 1;
    p.failure_reason = problem;
    if (list) {
      Write_Refused_Calculation(list, problem);
      Write_Result_File(&p);
    }
    return;
  }

  // What the markers of the run's lines say counts from its first line on,
  // the input protocol included: a "nicht ok" anywhere in the list fails it.
  Clear_Verdict_Marker_Record();
  if (list) {
    OLI_setFlags(list, TEXT_LAYOUT_FLAGS);
    if (ps.graphic || ps.sketches) Init_Plot_Palette();
  }
  if (p.safety_factors.mode != 0) Update_Safety_Factors_From_NAD(&p.safety_factors);
  if (list) {
    Write_Title(p, list);
    Write_Input_Section(p, run);
  }

  Reset_Results(p);

  // A run that ends early verified nothing: its list ends with the failed
  // verdict and the reasons of the run beside it, as its result file ends
  // with the failed verdict, never without one.
  if (!Run_Verifications(p, run)) {
    if (p.failure_reason.empty()) p.failure_reason = First_Verdict_Reason();
    if (p.failure_reason.empty()) p.failure_reason = p.result_error ? FAILED_CHECKS_TEXT : NOTHING_COMPUTED_TEXT;
    if (list) Write_Failed_Run_Verdict(list);
  }

  if (list) {
    Close_Text_Block(list);
    Reset_Paragraph_Format();
    Current_Heading_Level = BASE_HEADING_LEVEL;
    Write_Result_File(&p);
  }
  ps.detail_level = run.saved_detail_level;
}
