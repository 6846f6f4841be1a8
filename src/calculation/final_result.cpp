#include "calculation/final_result.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "materials/nad_ec3_printouts.h"
#include "materials/norm_designations.h"
#include "output/list_text_writer.h"
#include "output/numbered_headings.h"
#include "output/output_list_file.h"
#include "output/print_settings.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "output/verdict_reasons.h"
#include "platform/cp850_text.h"
#include "platform/oli_layout.h"
#include "position/governing_combination.h"
#include "position/load_introduction_block.h"
#include "shell/file_replacement.h"
#include "shell/program_values.h"

namespace {

// More combinations than this add the page-break hint to the table's column
// line.
constexpr int TABLE_ROWS_WITHOUT_HINT = 20;

// The reasons of a failure that the red markers of the list show and that
// no check named (Run_Failure_Reasons).
constexpr const char* UNNAMED_CONDITION_TEXT = "Bedingung eines Nachweises nicht erfüllt (nicht ok !!)"_cp;
constexpr const char* UNHELD_UTILISATION_TEXT = "Ausnutzung eines Nachweises";
// A utilisation marked "nicht ok" that exceeds the maximum by more than
// half the last printed digit is not held by it.
constexpr double MARKED_UTILISATION_TOLERANCE = 0.0005;

// Tab stop of the maximum line, cm: fatigue, the other editions.
constexpr double VERDICT_TAB_FATIGUE_CM = 25.0;
constexpr double VERDICT_TAB_CM = 23.0;

// The version text of the plate-buckling module in the environment.
constexpr const char* PLATE_BUCKLING_DIRECTORY = "Z9-STRIX";

// The partial utilisations of the result table, in their column order.
struct Component_Column {
  double Buckling_Lk_Result::*field;
  const char* head;    // head line 1
  const char* legend;  // run-on legend under the table
};
const Component_Column COMPONENT_COLUMNS[] = {
    {&Buckling_Lk_Result::U_f, "  U╬\\f╬r    "_cp, "U╬\\f╬r: Ausnutzung aus Querlastbeulen"_cp},
    {&Buckling_Lk_Result::U_p, "  U╬\\p╬r    "_cp, "U╬\\p╬r: Ausnutzung aus Plattenbeulen"_cp},
    {&Buckling_Lk_Result::U_v, "  U╬\\v╬r    "_cp, "U╬\\v╬r: Ausnutzung aus Schubbeulen"_cp},
    {&Buckling_Lk_Result::U_pvi, "  U╬\\pvi╬r  "_cp, "U╬\\pvi╬r: Ausnutzung aus Interaktion Platte/Schub"_cp},
    {&Buckling_Lk_Result::U_vfi, "  U╬\\vfi╬r  "_cp, "U╬\\vfi╬r: Ausnutzung aus Interaktion Schub/Querlast"_cp},
};
constexpr int COMPONENT_COUNT = 5;

std::tm Local_Time_Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

Result_File_Clock result_file_clock = Local_Time_Now;

// Maximum and governing item of the edition (see Write_Final_Result).
void Form_Maximum(Position_Record& p) {
  if (p.fatigue) {
    p.governing_item = -1;
    p.max_U = 0.0;
    if (p.result_error) return;
    const Fatigue_Block& f = p.fatigue_block;
    for (int i = 1; i <= f.point_count && i <= MAX_NOTCH_POINTS; ++i) {
      const double U = f.points[i - 1].utilisation;
      if (Raise_Utilisation_Maximum(p.max_U, U)) p.governing_item = i;
      if (Utilisation_Failed(U)) break;
    }
    return;
  }
  if (p.load_introduction) {
    p.governing_item = -1;
    p.max_U = 0.0;
    if (p.result_error) return;
    const auto scan = [&p](const Buckling_Lk_Result* results, int count) {
      for (int i = 0; results && i < count; ++i) {
        Raise_Utilisation_Maximum(p.max_U, results[i].U);
        if (Utilisation_Failed(results[i].U)) break;
      }
    };
    scan(p.first_results, p.first_count);
    scan(p.second_results, p.second_count);
    Raise_Utilisation_Maximum(p.max_U, p.load_intro.max_U);
    return;
  }
  // Plate buckling: the combination of highest U among those whose
  // preconditions are not met, then the governing one of all.
  p.governing_combination = -1;
  p.max_U = 0.0;
  if (p.first_count <= 0 || p.result_error || !p.first_results) {
    p.governing_item = -1;
    return;
  }
  double largest = 0.0;
  for (int i = 1; i <= p.first_count; ++i) {
    const Buckling_Lk_Result& r = p.first_results[i - 1];
    if (!Combination_Fails_Beside_U(r)) continue;
    if (Raise_Utilisation_Maximum(largest, r.U)) p.governing_combination = i;
    if (Utilisation_Failed(r.U)) break;
  }
  p.governing_item = -1;
  for (int i = 1; i <= p.first_count; ++i) {
    const double U = p.first_results[i - 1].U;
    if (Raise_Utilisation_Maximum(p.max_U, U)) p.governing_item = i;
    if (Utilisation_Failed(U)) break;
  }
}

// Preconditions of the plate-buckling method not met in this run: the
// block's accumulated flags, or a combination that fails whatever its U
// reads (Combination_Fails_Beside_U: its preconditions, a check that noted
// a reason of the failed verdict, a failed U).
bool Preconditions_Not_Met(const Position_Record& p) {
  if (!p.plate_buckling) return false;
  if (p.buckling.preconditions_not_met) return true;
  for (int i = 0; p.first_results && i < p.first_count; ++i)
    if (Combination_Fails_Beside_U(p.first_results[i])) return true;
  return false;
}

// Whether the run computed a utilisation at all: a verification that
// determined U for at least one plate-buckling combination, a fatigue run
// that verified a notch point (its state: carried out with a computed U,
// however small, or failed), a load-introduction run that was carried out.
// Without one a maximum of 0 means nothing was verified: notch points all
// switched off, no stress range (nothing loaded) or no detail category
// leave every point not verified.
bool Has_Computed_Utilisation(const Position_Record& p) {
  if (p.result_error) return false;
  if (p.fatigue) {
    const Fatigue_Block& f = p.fatigue_block;
    for (int i = 0; i < f.point_count && i < MAX_NOTCH_POINTS; ++i)
      if (f.points[i].verification != NOTCH_NOT_VERIFIED) return true;
    return false;
  }
  if (p.load_introduction) return true;
  for (int i = 0; p.first_results && i < p.first_count; ++i)
    if (p.first_results[i].computed) return true;
  return false;
}

// The final verdict of a run whose maximum has been formed.
enum class Verdict {
  NOT_COMPUTED,     // failed checks, or no computed utilisation: "Fehler bei ..." and the failed verdict
  PROOF_DONE,       // "Nachweis erbracht"
  WITHIN_TOLERANCE, // "Nachweis erbracht" with the tolerance of the print settings
  CAPACITY_FAILED,  // "Tragfähigkeit nicht gewährleistet"
};

// Why the run fails where no utilisation above 1 says so: the reasons its
// checks noted (output/verdict_reasons.h), and what the red markers of the
// lines written so far said (Get_Verdict_Marker_Record): a condition that
// failed with no reason noted, or a utilisation above 1 that a line marked
// "nicht ok" and that the run's maximum does not hold.  No list that
// carries a "nicht ok" of a check ends "Nachweis erbracht".
std::vector<std::string> Run_Failure_Reasons(const Position_Record& p) {
  std::vector<std::string> reasons = Verdict_Reasons();
  const Verdict_Marker_Record& markers = Get_Verdict_Marker_Record();
  if (reasons.empty() && markers.condition_failures > 0) reasons.push_back(UNNAMED_CONDITION_TEXT);
  const double maximum = Utilisation_Failed(p.max_U) ? 0.0 : Round_Utilisation(p.max_U);
  if (markers.largest_exceeding_U > maximum + MARKED_UTILISATION_TOLERANCE) {
    char text[160];
    std::snprintf(text, sizeof text, "%s U = %.3lf > 1", UNHELD_UTILISATION_TEXT, markers.largest_exceeding_U);
    reasons.push_back(text);
  }
  return reasons;
}

Verdict Decide_Verdict(const Position_Record& p, bool reasons) {
  const double max_U = p.max_U;
  if (!Has_Computed_Utilisation(p) || !Utilisation_Within_Range(max_U)) return Verdict::NOT_COMPUTED;
  // A method whose preconditions are not met proves nothing, however small
  // the utilisation it computed; nor does a run with a failure of its own.
  const bool not_met = Preconditions_Not_Met(p);
  if (Utilisation_Fulfilled(max_U) && !not_met && !reasons) return Verdict::PROOF_DONE;
  if (not_met || reasons || !Utilisation_Fulfilled_With_Tolerance(max_U, p.print_settings.tolerance))
    return Verdict::CAPACITY_FAILED;
  return Verdict::WITHIN_TOLERANCE;
}

// The reason the pages show beside the maximum of a failed run whose
// failure is no utilisation above 1: the first reason of the run, else the
// unmet preconditions, the failed checks or nothing computed.  Empty for a
// pass and for a utilisation above 1 alone.
std::string Page_Failure_Reason(const Position_Record& p, Verdict verdict, const std::vector<std::string>& reasons) {
  if (verdict == Verdict::PROOF_DONE || verdict == Verdict::WITHIN_TOLERANCE) return "";
  if (!reasons.empty()) return reasons.front();
  if (verdict == Verdict::NOT_COMPUTED) {
    // A computed maximum too large to be a utilisation is above 1 all the
    // same: the pages show it as such.
    if (!p.result_error && Utilisation_Exceeds_One(p.max_U)) return "";
    return p.result_error || Has_Computed_Utilisation(p) ? FAILED_CHECKS_TEXT : NOTHING_COMPUTED_TEXT;
  }
  if (!Preconditions_Not_Met(p)) return "";
  // The precondition that is not met, named as the list names it.
  std::string reason = PRECONDITIONS_NOT_MET_TEXT;
  if (!p.buckling.failed_precondition.empty()) reason += " [" + p.buckling.failed_precondition + "]";
  return reason;
}

bool Passes(Verdict verdict) { return verdict == Verdict::PROOF_DONE || verdict == Verdict::WITHIN_TOLERANCE; }

void Space() { Add_Paragraph_Space(CALCULATION_SPACE_CM); }

// Each reason of a failed run as a red line, beside its verdict.
void Write_Reason_Lines(std::FILE* list, const std::vector<std::string>& reasons) {
  for (const std::string& reason : reasons) Write_Failure_Line(list, reason.c_str());
}

// The failed verdict of a run that verified nothing: the reason in red (the
// run's reasons, else a failed check or the calculation-error line with its
// text), the failed verdict and, for failed checks, the line naming the
// failed combinations.
void Write_Not_Computed_Verdict(std::FILE* list, bool failed_checks, const char* failed_text,
                                const std::vector<std::string>& reasons = {}) {
  if (!reasons.empty())
    Write_Reason_Lines(list, reasons);
  else if (failed_checks)
    Write_Failure_Line(list, FAILED_CHECKS_TEXT);
  else
    Write_Calculation_Error_Line(list, NOTHING_COMPUTED_TEXT);
  Space();
  Write_List_Text(list, "%s╬B%s\n"_cp, List_Line_Prefix, Get_Capacity_Failed_Text());
  if (failed_checks) {
    Space();
    Write_Proof_Failed_Line(list, failed_text);
  }
}

// The verdict lines under "Endergebnis".
void Write_Verdict(Position_Record& p, const Calculation_Run& run) {
  std::FILE* list = run.list;
  const double max_U = Round_Utilisation(p.max_U);
  const int n = p.first_count;
  const std::vector<std::string> reasons = Run_Failure_Reasons(p);
  const Verdict verdict = Decide_Verdict(p, !reasons.empty());
  p.verdict_passed = Passes(verdict) ? 1 : 0;
  p.failure_reason = Page_Failure_Reason(p, verdict, reasons);
  if (verdict == Verdict::NOT_COMPUTED) {
    // A failed check, a maximum that is no utilisation, or nothing computed
    // at all: never a pass, whatever the maximum of 0 would say.
    const bool failed_checks = p.result_error || Has_Computed_Utilisation(p);
    Write_Not_Computed_Verdict(list, failed_checks, p.result_error ? run.failed_text.c_str() : "", reasons);
    if (p.result_error && run.first_failed >= 0) p.governing_item = run.first_failed + 1;
  } else {
    // The maximum line, the preconditions and the verdict: a verdict rests
    // on a computed utilisation, which the line names ("< 0.001" below the
    // list's precision).
    const double tab = p.fatigue ? VERDICT_TAB_FATIGUE_CM : VERDICT_TAB_CM;
    Set_Tab_Stops(LIST_UNIT_CM, nullptr, &tab, 1);
    const char* emphasis = run.depth > 0 ? "╬H"_cp : "";
    if (p.fatigue) {
      Write_List_Text(list, "%s%sErmüdungsnachweis"_cp, List_Line_Prefix, emphasis);
      if (n > 1 && p.governing_item > 0) Write_List_Text(list, " [Pkt. %d]", p.governing_item);
    } else {
      Write_List_Text(list, "%s%sMaximale Ausnutzung", List_Line_Prefix, emphasis);
      if (p.plate_buckling && n > 1 && p.governing_item > 0) Write_List_Text(list, " [Lk %d]", p.governing_item);
      // A plate-buckling verdict that fails by its maximum names the check
      // that failed and its plate, as the load introduction names its
      // governing check.
      if (p.plate_buckling && verdict == Verdict::CAPACITY_FAILED && Utilisation_Exceeds_One(max_U) &&
          !p.buckling.failed_check.empty())
        Write_List_Text(list, " [%s]", p.buckling.failed_check.c_str());
      // The load introduction names its governing check, as the fatigue
      // verification its notch point.
      const std::string check = p.load_introduction ? Load_Intro_Check_Name(p.load_intro.governing) : "";
      if (!check.empty()) Write_List_Text(list, " [%s]", check.c_str());
    }
    Write_List_Text(list, ":╬r ╬t"_cp);
    // A run that fails for a reason of its own calls no U of it "ok": its
    // maximum stands without the marker, the reasons follow in red.
    const bool marked = Passes(verdict) || Utilisation_Exceeds_One(max_U);
    const double tolerance = p.print_settings.tolerance;
    if (Utilisation_Fulfilled_With_Tolerance(max_U, tolerance)) {
      Write_List_Text(list, "max U %s  %s  1", Format_List_Utilisation_Relation(max_U).c_str(),
                      Utilisation_Relation_Sign(max_U));
    } else {
      // The maximum fails by the bound with the tolerance: the line names
      // that bound, with the digits that show the maximum beyond it (a U
      // kept by a tolerance of 3 % may read "1.030" as well).
      const Relation_Line r = Format_Utilisation_Beyond_Tolerance(max_U, tolerance);
      Write_List_Text(list, "max U = %s  %s  %s", r.value.c_str(), r.sign, r.limit.c_str());
    }
    if (marked) Write_List_Text(list, "  %s", Get_Utilisation_Marker(max_U));
    Write_List_Text(list, "\n");
    const bool not_met = Preconditions_Not_Met(p);
    const Governing_Combination governing = Governing_Buckling_Combination(p);
    if (p.plate_buckling && !p.buckling.skip_precondition_check) {
      Write_List_Text(list, "%s%sVoraussetzungen", List_Line_Prefix, emphasis);
      if (governing.fails_beside_maximum) Write_List_Text(list, " [Lk %d]", governing.number);
      // The precondition that is not met, with its plate.
      if (not_met && !p.buckling.failed_precondition.empty())
        Write_List_Text(list, " [%s]", p.buckling.failed_precondition.c_str());
      Write_List_Text(list, ":╬r ╬t"_cp);
      if (not_met) Write_List_Text(list, "%s╬Hnicht╬r "_cp, Get_Red_Colour_Escape());
      Write_List_Text(list, "erfüllt "_cp);
      Write_List_Text(list, " %s", not_met ? Get_Red_Alarm_Marker() : Get_Ok_Marker());
      Write_List_Text(list, "\n");
    }
    // A combination that fails whatever its U reads governs over the
    // larger maximum: the line names it, as the chapter that details it.
    if (governing.fails_beside_maximum)
      Write_List_Text(list, "%s%sMaßgebend:╬r ╬tLk %d (%s)\n"_cp, List_Line_Prefix, emphasis, governing.number,
                      PRECONDITIONS_NOT_MET_TEXT);
    if (verdict == Verdict::PROOF_DONE) {
      if (run.depth > 0) {
        Space();
        Write_List_Text(list, "%s╬B%s\n"_cp, List_Line_Prefix, Get_Proof_Done_Text());
      }
    } else {
      Space();
      Write_Reason_Lines(list, reasons);
      if (verdict == Verdict::CAPACITY_FAILED)
        Write_List_Text(list, "%s╬B%s\n"_cp, List_Line_Prefix, Get_Capacity_Failed_Text());
      else
        Write_List_Text(list, "%s╬B%s╬r  (%.0lf%% Toleranz)\n"_cp, List_Line_Prefix, Get_Proof_Done_Text(),
                        p.print_settings.tolerance);
    }
  }
  Space();
}

// Whether the run applies rules of EN 1993-1-5: the plate buckling, and
// every load introduction, whose web is held against the shear-buckling
// limit of 5.1(2) with the annex's η (Check_Load_Intro_Shear_Buckling)
// before any of its checks, with or without the patch loading (section 6).
bool Applies_EN1993_1_5(const Position_Record& p) { return p.plate_buckling || p.load_introduction; }

void Write_Annex_Parameters(const Position_Record& p, std::FILE* list) {
  Write_Calculation_Heading(list, BOOKMARK_ENTRY, "Ausgewählte Bemessungsparameter des nationalen Anhangs"_cp);
  Print_NAD_EN1993_1_1_Table(list);
  if (Applies_EN1993_1_5(p)) Print_NAD_EN1993_1_5_Table(list);
  if (p.fatigue) Print_NAD_EN1993_1_9_Table(list);
  if (p.crane_girder) Print_NAD_EN1993_6_Table(list);
}

// The height a line of running text takes on a sheet of the list, rounded
// up (9 pt at a line spacing of 1.3 take 0.413 cm).
constexpr double LIST_LINE_HEIGHT_CM = 0.45;

// An entry of the regulations stands on one sheet: a block of its own,
// after the space before it, with the room for both reserved.
void Keep_Entry_On_One_Sheet(std::FILE* list, int lines) {
  Close_Text_Block(list);
  OLI_reserveSpaceCM(list, CALCULATION_SPACE_CM + lines * LIST_LINE_HEIGHT_CM);
  Space();
}

void Write_Regulations(const Position_Record& p, std::FILE* list) {
  Write_Calculation_Heading(list, BOOKMARK_ENTRY, "Vorschriften");
  int codes[6] = {NORM_EN1990, NORM_EN1993_1_1};
  int count = 2;
  if (Applies_EN1993_1_5(p)) codes[count++] = NORM_EN1993_1_5;
  // The welds and bolts that the load introduction verified: the fatigue
  // edition verifies its welds by their detail categories (EN 1993-1-9),
  // the plate buckling none.
  if (p.load_introduction && p.load_intro.connections_verified) codes[count++] = NORM_EN1993_1_8;
  if (p.fatigue) codes[count++] = NORM_EN1993_1_9;
  if (p.crane_girder) codes[count++] = NORM_EN1993_6;
  for (int k = 0; k < count; ++k) {
    const char* lines[LITERATURE_LINE_COUNT] = {};
    const int n = Get_Literature_Lines(codes[k], lines);
    if (n <= 0) continue;
    Keep_Entry_On_One_Sheet(list, n);
    for (int i = 0; i < n; ++i) Write_List_Text(list, "%s%s\n", List_Line_Prefix, lines[i]);
  }
  Space();
  Close_Text_Block(list);
}

// The governing combination (detail level 4, or 3 with the governing one
// asked for: the one the final result names, Governing_Buckling_Combination)
// or the chosen one (level 3, field -n) once more in detail.
void Write_Detailed_Combination(Position_Record& p, Calculation_Run& run) {
  Print_Settings& ps = p.print_settings;
  const int field = ps.detailed_combination;
  int index = -1;
  if (ps.detail_level == DETAIL_GOVERNING || (ps.detail_level == DETAIL_TABLE && field > 0)) {
    index = Governing_Buckling_Combination(p).number - 1;
  } else if (ps.detail_level == DETAIL_TABLE && field < 0) {
    index = ~field;
  }
  if (index < 0 || index >= p.first_count) return;
  std::string text = "Lk " + std::to_string(index + 1);
  if (field > 0) text += " (maßgebend)"_cp;
  std::FILE* list = run.list;
  Write_Result_Heading(list, text, true);
  ps.detail_level = DETAIL_STANDARD;
  Run_Buckling_Combinations(&p, &run, list, index, index);
}

// Whether the verification of a combination computed a partial
// utilisation U of it: the combination was verified (computed) and U was
// written, which the verification's model, cleared for every combination,
// keeps at 0 for a check not carried out.  Such a U below the list's three
// decimals reads "< 0.001", never "---".
bool Component_Computed(const Buckling_Lk_Result& r, double U) { return r.computed && U != 0.0; }

// Whether any first-list result has the partial utilisation computed
// (above 0.001, or computed by a verified combination however small); a
// failed one alone makes no column.
bool Column_Present(const Position_Record& p, const Component_Column& column) {
  for (int i = 0; i < p.first_count; ++i) {
    const Buckling_Lk_Result& r = p.first_results[i];
    const double U = r.*column.field;
    if (Utilisation_Computed(U) || (Component_Computed(r, U) && !Utilisation_Failed(U))) return true;
  }
  return false;
}

// Whether a combination's U was computed, to show as a number: its
// verification determined it and did not fail.
bool Result_Row_Computed(const Buckling_Lk_Result& r) { return r.computed && !Utilisation_Failed(r.U); }

// The mark of a combination in the result file's last column: "ja" only
// for a utilisation that a verification computed within the limit of the
// final verdict with the preconditions met and no check failed, "nein" for
// a combination that fails (preconditions not met, over the limit, a failed
// check, a check that noted a reason of the failed verdict), "---" for one
// that computed nothing.  The environment takes "ja" for a pass.
const char* Result_Row_Mark(const Buckling_Lk_Result& r, double tolerance) {
  if (Combination_Fails_Beside_U(r)) return "   nein ";
  if (!r.computed) return "   ---  ";
  return Utilisation_Fulfilled_With_Tolerance(r.U, tolerance) ? "    ja  " : "   nein ";
}

// The verdict line that ends the result file.
std::string Result_File_Verdict(const Position_Record* p) {
  if (!p || !p->verdict_passed) return std::string(RESULT_FILE_VERDICT) + RESULT_FILE_FAILED + "\n";
  std::string line = std::string(RESULT_FILE_VERDICT) + RESULT_FILE_PASSED;
  if (!Utilisation_Fulfilled(p->max_U)) {
    char tolerance[32];
    std::snprintf(tolerance, sizeof tolerance, " (%.0lf%% Toleranz)", p->print_settings.tolerance);
    line += tolerance;
  }
  return line + "\n";
}

// Writes the file's lines into an open stream: the rows of the position's
// first-list combinations (none for a run that could not read a position)
// and the verdict.  False when a write failed.
bool Write_Result_Lines(std::FILE* file, const Position_Record* p) {
  const char* version = Read_Program_Version(PLATE_BUCKLING_DIRECTORY);
  const std::tm now = result_file_clock();
  bool ok = std::fprintf(file, "# ec3details - Sonderprobleme nach Eurocode 3\n") >= 0;
  ok = ok && std::fprintf(file, "# Z9-PLAKO - Beulnachweise (%s)\n", version ? version : "") >= 0;
  ok = ok && std::fprintf(file, "# Berechnungsergebnisse (%s)\n", Format_Result_File_Time(now).c_str()) >= 0;
  const int n = p ? p->first_count : 0;
  const bool with_preconditions = n > 0 && !p->buckling.skip_precondition_check;
  ok = ok && std::fputs("#  Lk     U    ", file) >= 0;
  if (with_preconditions)
    ok = ok && std::fputs(" Vorauss.\n#  --    ---    erf\xFCllt\n", file) >= 0;
  else
    ok = ok && std::fputs("\n#  --    ---   \n", file) >= 0;
  for (int i = 0; ok && i < n; ++i) {
    const Buckling_Lk_Result none;
    const Buckling_Lk_Result& r = p->first_results ? p->first_results[i] : none;
    ok = std::fprintf(file, "   %-4d", i + 1) >= 0;
    ok = ok && (Result_Row_Computed(r) ? std::fprintf(file, "%7s", Format_List_Utilisation(r.U).c_str())
                                        : std::fprintf(file, "  ---   ")) >= 0;
    if (with_preconditions) ok = ok && std::fputs(Result_Row_Mark(r, p->print_settings.tolerance), file) >= 0;
    ok = ok && std::fputs("\n", file) >= 0;
  }
  // The combination that governs over the larger maximum, named as the
  // list's final result names it.
  const Governing_Combination governing = p ? Governing_Buckling_Combination(*p) : Governing_Combination{};
  if (ok && governing.fails_beside_maximum)
    ok = std::fprintf(file, "%s%d (%s)\n", RESULT_FILE_GOVERNING, governing.number, PRECONDITIONS_NOT_MET_TEXT) >= 0;
  return ok && std::fputs(Result_File_Verdict(p).c_str(), file) >= 0;
}

// The path of the result file in TEMP; empty when TEMP is not set.
std::string Result_File_Path() {
  const char* temp = std::getenv("TEMP");
  if (!temp || !*temp) return "";
  return std::string(temp) + "/" + RESULT_FILE_NAME;
}

// Writes TEMP/beulres.dat whole or not at all; in a batch run a file that
// cannot be written is said on standard error with its path, and so is a
// missing TEMP for a position that asks for the file (without a position
// there is no file in TEMP that could stay from an earlier run).
int Replace_Result_File(const Position_Record* p) {
  const std::string path = Result_File_Path();
  if (path.empty()) {
    if (Program.batch_mode && p)
      std::fprintf(stderr, "ec3details: Die Ergebnisdatei %s kann nicht geschrieben werden: TEMP ist nicht gesetzt.\n",
                   RESULT_FILE_NAME);
    return 1;
  }
  const auto write = [p](std::FILE* file) { return Write_Result_Lines(file, p); };
  // A result file that cannot be replaced must not keep an earlier run's
  // verdict: the earlier file goes (unless another run wrote it meanwhile).
  if (Write_Replacing_File(path, write, Earlier_File::remove_stale)) return 0;
  if (Program.batch_mode) std::fprintf(stderr, "ec3details: Die Ergebnisdatei %s kann nicht geschrieben werden.\n", path.c_str());
  return 1;
}

}  // namespace

Result_File_Clock Set_Result_File_Clock(Result_File_Clock clock) {
  const Result_File_Clock previous = result_file_clock;
  result_file_clock = clock ? clock : Local_Time_Now;
  return previous;
}

std::string Format_Result_File_Time(const std::tm& t) {
  static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const int day = t.tm_wday >= 0 && t.tm_wday < 7 ? t.tm_wday : 0;
  const int month = t.tm_mon >= 0 && t.tm_mon < 12 ? t.tm_mon : 0;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%s %s %2d %02d:%02d:%02d %d", days[day], months[month], t.tm_mday, t.tm_hour,
                t.tm_min, t.tm_sec, t.tm_year + 1900);
  return buffer;
}

bool Writes_Result_File(const Position_Record& position) {
  return position.plate_buckling && position.export_results;
}

int Write_Result_File(const Position_Record* position) {
  if (!position || !Writes_Result_File(*position)) return 1;
  return Replace_Result_File(position);
}

int Write_Refused_Result_File() { return Replace_Result_File(nullptr); }

bool Remove_Earlier_Result_File() {
  const std::string path = Result_File_Path();
  return !path.empty() && Remove_Stale_File(path);
}

void Write_Failed_Run_Verdict(std::FILE* list) {
  if (!list) return;
  Space();
  Write_Reason_Lines(list, Verdict_Reasons());
  Write_List_Text(list, "%s╬B%s\n"_cp, List_Line_Prefix, Get_Capacity_Failed_Text());
}

void Write_Refused_Calculation(std::FILE* list, const char* reason) {
  if (!list) return;
  Write_List_Text(list, "%sSonderprobleme nach Eurocode 3\n", List_Line_Prefix);
  Write_Calculation_Heading(list, BOOKMARK_ENTRY, "Endergebnis");
  Space();
  Write_Failure_Line(list, reason);
  Space();
  Write_Not_Computed_Verdict(list, false, "");
  Close_Text_Block(list);
  Reset_Paragraph_Format();
  Current_Heading_Level = BASE_HEADING_LEVEL;
}

void Write_Result_Table(Position_Record* position, std::FILE* list) {
  if (!position || !list) return;
  const Position_Record& p = *position;
  const int n = p.first_results ? p.first_count : 0;
  Write_Calculation_Heading(list, BOOKMARK_ENTRY, "Ergebnistabelle");
  Space();

  bool present[COMPONENT_COUNT] = {};
  int c = 0;
  double m = 0.0;
  bool preconditions = false;
  if (n > 0) {
    for (int k = 0; k < COMPONENT_COUNT; ++k) {
      present[k] = Column_Present(p, COMPONENT_COLUMNS[k]);
      c += present[k];
    }
    // The "*" marks the largest computed U; a failed row shows "---" and
    // marks nothing.
    for (int i = 0; i < n; ++i)
      if (Result_Row_Computed(p.first_results[i])) Raise_Utilisation_Maximum(m, p.first_results[i].U);
    preconditions = !p.buckling.skip_precondition_check;
  }
  const int t = c + (preconditions ? 1 : 0);
  if (t == 1)
    for (bool& shown : present) shown = false;  // the one column would repeat U

  Write_List_Text(list, "%s╬HAusnutzungen\n"_cp, List_Line_Prefix);
  Close_Text_Block(list);
  OLI_setFlags(list, TABLE_LAYOUT_FLAGS);
  Print_If_File(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 5");
  if (n > TABLE_ROWS_WITHOUT_HINT) Print_If_File(list, " 0 0 0 0 0 0 0 %d", 2);
  Print_If_File(list, "\n4.4 4.6 %.1lf %.1lf %.1lf\n", 8.0 * c + 4.5, 8.0 * c + 4.5, 8.0 * t + 4.5);

  Print_If_File(list, " Lk  ");
  for (int k = 0; k < COMPONENT_COUNT; ++k)
    if (present[k]) Print_If_File(list, "%s", COMPONENT_COLUMNS[k].head);
  Print_If_File(list, "   U    ");
  if (preconditions) Print_If_File(list, " Vorauss.");
  Print_If_File(list, "\n --  ");
  for (int k = 0; k < COMPONENT_COUNT; ++k)
    if (present[k]) Print_If_File(list, "  ---   ");
  Print_If_File(list, "  ---   ");
  if (preconditions) Print_If_File(list, "%s", " erfüllt"_cp);
  Print_If_File(list, "\n");

  for (int i = 0; i < n; ++i) {
    const Buckling_Lk_Result& r = p.first_results[i];
    Print_If_File(list, " %-4d", i + 1);
    for (int k = 0; k < COMPONENT_COUNT; ++k)
      if (present[k]) {
        const double U = r.*COMPONENT_COLUMNS[k].field;
        Write_Utilisation_Cell(list, r.U, U, Component_Computed(r, U));
      }
    // A combination that fails whatever its U reads shows its U in red, as
    // one above 1, and "nein" as the result file does.
    const bool fails = Combination_Fails_Beside_U(r);
    if (!Result_Row_Computed(r)) {
      Print_If_File(list, "  ---   ");
    } else {
      const bool maximum = Utilisation_Governs_In_List(r.U, m);
      const bool over = Utilisation_Exceeds_One(r.U);
      const char* colour = over || fails ? Get_Red_Colour_Escape() : maximum ? Get_Blue_Colour_Escape() : "";
      const char* mark = maximum ? "╬H*╬r"_cp : over || fails ? "╬H!╬r"_cp : " ";
      const std::string text = Format_List_Utilisation(r.U);
      Print_If_File(list, "%s%*s%s%s", colour, Table_Cell_Width(7, text.c_str()), text.c_str(), mark,
                    Get_Colour_Reset_Escape());
    }
    if (preconditions) {
      if (fails)
        Print_If_File(list, "   %snein%s ", Get_Red_Colour_Escape(), Get_Colour_Reset_Escape());
      else
        Print_If_File(list, "    %sja%s  ", Get_Blue_Colour_Escape(), Get_Colour_Reset_Escape());
    }
    Print_If_File(list, "\n");
  }

  End_Table_Block_Before_Legend(list);
  Write_List_Text(list, "%s", List_Line_Prefix);
  int item = 0;
  for (int k = 0; k < COMPONENT_COUNT; ++k)
    if (present[k]) Write_List_Item(list, item++, 3, COMPONENT_COLUMNS[k].legend);
  Write_List_Item(list, item, 3, "U: Gesamtausnutzung");
  Write_List_Text(list, "\n");
  Write_List_Text(list, "%s", "╬H*╬r) maximale Ausnutzung\n"_cp);
  Set_Text_Style(TEXT_STYLE_RUNNING);
  Space();
}

void Write_Final_Result(Position_Record* position, Calculation_Run* run) {
  Position_Record& p = *position;
  std::FILE* list = run->list;
  const Print_Settings& ps = p.print_settings;
  const bool combinations = p.first_count > 0 || (p.load_introduction && p.second_count > 0);

  p.verdict_passed = 0;
  if (!list) {
    if (!combinations) {
      p.governing_item = 1;
      return;
    }
    Form_Maximum(p);
    const std::vector<std::string> reasons = Run_Failure_Reasons(p);
    const Verdict verdict = Decide_Verdict(p, !reasons.empty());
    p.verdict_passed = Passes(verdict) ? 1 : 0;
    p.failure_reason = Page_Failure_Reason(p, verdict, reasons);
    if (p.result_error && run->first_failed >= 0) p.governing_item = run->first_failed + 1;
    return;
  }

  if (ps.detail_level != DETAIL_GOVERNING) {
    Write_Calculation_Heading(list, BOOKMARK_ENTRY, "Endergebnis");
    Space();
  }
  if (combinations) {
    Form_Maximum(p);
    Write_Verdict(p, *run);
  } else {
    // Without a combination nothing is verified: the list says so rather
    // than ending without a verdict.
    p.governing_item = 1;
    Write_Not_Computed_Verdict(list, false, "");
    Space();
  }
  if (ps.annex_parameters) Write_Annex_Parameters(p, list);
  if (ps.regulations) Write_Regulations(p, list);
  if (p.plate_buckling) Write_Detailed_Combination(p, *run);
}
