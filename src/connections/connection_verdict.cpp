/*
 * Gives connection checks their common ending: a status, a force and a resistance become one of
 * three outcomes, failed, not made or a utilisation, with the matching list line. The caller's
 * U_max and error_bits are updated by reference, whether or not there is a list. Indent_Step
 * handles the indentation of the printed checks.
 */
#include "connections/connection_verdict.h"

#include <cmath>
#include <string>

#include "materials/safety_factors.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "output/verdict_reasons.h"
#include "platform/cp850_text.h"

void Fail_Check(double& U_max, int& error_bits, int failure_bits) {
  U_max = UTILISATION_FAILED;
  error_bits |= failure_bits;
}

int Take_Utilisation(std::FILE* list, double* U, double& U_max, int& error_bits, int failure_bits) {
  // Must precede rounding and the maximum, because NaN compares false with everything and could
  // slip through a maximum unnoticed.
  if (!std::isfinite(*U)) {
    Write_Non_Finite_Utilisation_Line(list, *U);
    Fail_Check(U_max, error_bits, failure_bits);
    return 0;
  }
  *U = Round_Utilisation(*U);
  Raise_Utilisation_Maximum(U_max, *U);
  return 1;
}

int Usable_Divisor(std::FILE* list, const double* value, const char* name) {
  // NaN fails this comparison too and is refused like a factor that is too small.
  if (value && *value > MIN_PARTIAL_FACTOR) return 1;
  if (list) {
    char text[160];
    std::snprintf(text, sizeof text, value ? "(%s ≤ 0.001)"_cp : "(%s nicht gegeben)", name);
    Write_Calculation_Error_Line(list, text);
  }
  return 0;
}

Check_Outcome Write_Check_Verdict(std::FILE* list, const Check_Lines& lines, int status, double E, double R,
                                  double& U_max, int& error_bits, int failure_bits) {
  // Writes no line, since Usable_Divisor names the factor when it refuses one.
  if (status == RESISTANCE_NO_DIVISOR) {
    Fail_Check(U_max, error_bits, failure_bits);
    return Check_Outcome::failed;
  }
  if (status == RESISTANCE_NEGATIVE || R < -ZERO_RESISTANCE) {
    if (list) Write_List_Text(list, lines.error, List_Line_Prefix, Get_Red_Alarm_Marker());
    Fail_Check(U_max, error_bits, failure_bits);
    return Check_Outcome::failed;
  }
  if (R < ZERO_RESISTANCE) {
    // Without a load a zero resistance is harmless: the check is then reported as not made and
    // leaves U_max and error_bits alone.
    if (lines.zero_fails && std::fabs(E) > ZERO_ACTION) {
      // Present and loaded, but with no resistance: not verified, so failed.
      std::string reason = Formatted_List_Text(lines.not_made, List_Line_Prefix, "");
      // The marker was filled with an empty text, so the blank and line break around it are
      // trimmed from the reason.
      reason.erase(reason.find_last_not_of(" \n") + 1);
      Note_Verdict_Reason(reason);
      if (list) Write_List_Text(list, lines.not_made, List_Line_Prefix, Get_Red_Alarm_Marker());
      Fail_Check(U_max, error_bits, failure_bits);
      return Check_Outcome::failed;
    }
    if (list) Write_List_Text(list, lines.not_made, List_Line_Prefix, Get_Purple_Alarm_Marker());
    return Check_Outcome::not_made;
  }
  // E = 45000 and R = 60000 give 0.75. A NaN resistance passes both comparisons above and is
  // caught as a non-finite U.
  double U = E / R;
  if (!Take_Utilisation(list, &U, U_max, error_bits, failure_bits)) return Check_Outcome::failed;
  if (list) {
    // E against R as the two are, U against 1 in the verdict's words
    // (Format_Resistance_Verdict: 1.0005 counts as 1, and the line says so).
    const Resistance_Verdict_Texts t =
        Format_Resistance_Verdict(E * lines.scale, R * lines.scale, U, lines.E_decimals, lines.R_decimals);
    Write_List_Text(list, lines.utilisation, List_Line_Prefix, t.effect.c_str(), t.sign, t.resistance.c_str(),
                    t.utilisation.c_str(), t.one_sign);
    Write_List_Text(list, "  %s\n", Get_Utilisation_Marker(U));
  }
  return Check_Outcome::utilisation;
}

const char* Formula_Separator(int depth) { return depth >= 2 ? ": " : ""; }

Indent_Step::Indent_Step(bool active) : active_(active), saved_(Get_Paragraph_Indent()) {
  if (active_) Set_Paragraph_Indent(saved_ + CHECK_INDENT_CM);
}

Indent_Step::~Indent_Step() {
  // Restores the saved value and does not subtract the step, so nested objects, destroyed in
  // reverse order, return exactly to each outer level.
  if (active_) Set_Paragraph_Indent(saved_);
}
