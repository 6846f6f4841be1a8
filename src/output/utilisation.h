// What a utilisation means: decided here once for every check, the final
// result and the result file, the output list and the pages.
//
// A utilisation U = E_d/R_d is a double in every record and file.  Each
// value is in one of three states:
// - failed: not a number, +-infinity, or below -0.001.  A check that could
//   not be carried out stores UTILISATION_FAILED (-1); a NaN or an infinity
//   from a calculation gone wrong is a failure as well, never "ok", never
//   dropped from a maximum;
// - nothing computed: from -0.001 to 0.001 (no load, no check made);
// - computed: above 0.001.
// A computed U just above 1, 1 < U < 1.001, counts as exactly 1: three
// decimals are printed, so such a U reads "1.000".  The band applies before
// any verdict or text (Round_Utilisation); it never raises a U below 1.
//
// A developer who changes what "failed", "nothing computed" or "counts as 1"
// means changes it here; no check, list or page keeps a threshold of its
// own.
#pragma once

#include <string>

#include "output/limit_relation.h"

// The value records and files store for a failed check.
inline constexpr double UTILISATION_FAILED = -1.0;
// A U below this is failed.
inline constexpr double UTILISATION_FAILED_BELOW = -0.001;
// A U whose magnitude is at most this is nothing computed.
inline constexpr double UTILISATION_NOTHING_UP_TO = 0.001;
// 1 < U < UTILISATION_ONE_BAND_END counts as exactly 1.
inline constexpr double UTILISATION_ONE_BAND_END = 1.001;
// A U above this is no utilisation but a calculation gone wrong (the final
// verdict and the plate-buckling methods refuse it).
inline constexpr double UTILISATION_LARGEST = 999.999;

enum class Utilisation_State {
  none,      // nothing computed: |U| <= 0.001
  computed,  // above 0.001 (and finite)
  failed,    // NaN, +-infinity or below -0.001
};

// The state of U by the rules above.
Utilisation_State Classify_Utilisation(double U);
// Classify_Utilisation (U) == failed: the one failure test.
bool Utilisation_Failed(double U);
// Classify_Utilisation (U) == computed.
bool Utilisation_Computed(double U);
// Classify_Utilisation (U) == none.
bool Utilisation_Nothing_Computed(double U);

// U as a record or file stores it: UTILISATION_FAILED for a failed U (so no
// NaN or infinity reaches a file), otherwise U unchanged.
double Stored_Utilisation(double U);

// 1 for 1 < U < 1.001, otherwise U unchanged (also a failed U).
double Round_Utilisation(double U);

// Whether U is a computed utilisation above 1 after Round_Utilisation: the
// "> 1 nicht ok" and the red marking of the list.  A failed U is not (it is
// no utilisation at all).
bool Utilisation_Exceeds_One(double U);

// Whether U is fulfilled: not failed and at most 1 after Round_Utilisation
// (so 1.0005 is, 1.001 is not; nothing computed is not a failure).  The
// "ok" of every verdict line, page and display.
bool Utilisation_Fulfilled(double U);

// Whether U passes the final verdict with the print settings' tolerance
// ("Toleranz im Endergebnis", percent): fulfilled, or not failed and below
// 1 + tolerance/100 after Round_Utilisation.  A tolerance that is no finite
// number or negative counts 0.  With 2 %: 1.0199 passes, 1.02 does not.
bool Utilisation_Fulfilled_With_Tolerance(double U, double tolerance_percent);

// The bound of the final verdict with that tolerance: 1 + tolerance/100
// (a tolerance that is no finite number or negative counts 0).  A U
// passes below it (Utilisation_Fulfilled_With_Tolerance).
double Utilisation_Tolerance_Bound(double tolerance_percent);

// The maximum line of a final verdict that a computed U fails by the bound
// with the tolerance (not Utilisation_Fulfilled_With_Tolerance): U (after
// Round_Utilisation) against that bound, ">" (or "≥" at it), each with the
// digits that show the relation: "1.0301 > 1.03" with 3 %, where the list's
// three decimals would read "1.030" as a U kept by the tolerance does;
// "1.200 > 1" without a tolerance.
Relation_Line Format_Utilisation_Beyond_Tolerance(double U, double tolerance_percent);

// Whether a verdict can be drawn from U at all: not failed and at most
// UTILISATION_LARGEST.
bool Utilisation_Within_Range(double U);

// The running maximum of a check, a run or a list.  A failed U makes the
// maximum UTILISATION_FAILED, and a failed maximum is never replaced: a
// failure met once stays, whatever comes later, and a NaN never disappears
// (unlike std::max).  Otherwise the maximum takes a larger U.  Returns true
// when U was taken, so that the caller can note the governing item: the
// first failure governs, and of equal values the first.
bool Raise_Utilisation_Maximum(double& maximum, double U);

// ---------------------------------------------------------------------------
// The output list prints a utilisation with three decimals.  A U whose check
// was carried out but that lies below that precision prints "< 0.001",
// never "0.000" and never the "---" that stands only for a check not carried
// out.  Whether a check was carried out is told by the check's state (a
// verified combination, a computed flag), not by its U; these functions are
// for a U whose check was.

// The smallest utilisation the list's three decimals show.
inline constexpr double UTILISATION_PRINTED_PRECISION = 0.001;
// What the list prints for a computed U below that.
inline constexpr const char* UTILISATION_BELOW_PRECISION_TEXT = "< 0.001";

// Whether a computed U prints below the precision: not failed and below
// UTILISATION_PRINTED_PRECISION (0 and the tiny values of "nothing
// computed" included).
bool Utilisation_Below_Printed_Precision(double U);
// The list text of a computed U: UTILISATION_BELOW_PRECISION_TEXT below the
// precision, else "%.3lf" of Round_Utilisation (U) (a failed U as its
// number; the callers print a failure in their own words).
std::string Format_List_Utilisation(double U);
// The same as the right-hand side of "U = 0.500": "= 0.500", or "< 0.001"
// below the precision.
std::string Format_List_Utilisation_Relation(double U);

// The relation of U to 1 that a list line states beside U printed by
// Format_List_Utilisation, in agreement with its verdict
// (Utilisation_Fulfilled): ">" for a computed U that is not fulfilled, "≤"
// for a fulfilled U that prints "1.000" (from 0.9995 to the band that counts
// as 1), "<" below; a failed U, which is no utilisation, by its number
// (Relation_Le: "-0.002 < 1", ">" for one that is not finite).
List_Relation Utilisation_Relation(double U);
// Its sign in list text (List_Relation_Sign).
const char* Utilisation_Relation_Sign(double U);

// A verdict line that sets an effect E against its resistance R and then
// U = E/R against 1: "σ_Ed = 120.0 N/mm²  <  σ_Rd = 213.6 N/mm²  →  U =
// 0.562  <  1  ok".  E and R are written against each other as the two are
// (Format_Relation with Relation_Le: the digits that show ">" for 489.4 kN
// against 489.008 kN), U in the words of its verdict
// (Utilisation_Relation).  Where the band that counts 1 < U < 1.001 as 1
// decides the verdict and the line sets E above R, the text after "U" says
// so with the digits of E/R that show it in the band: "= 1.0008 < 1.001:
// gilt als 1", never a bare "= 1.000" beside E > R.
struct Resistance_Verdict_Texts {
  std::string effect;      // E, with the decimals the relation needs
  const char* sign;        // E to R: "<", "≤" or ">"
  std::string resistance;  // R
  std::string utilisation; // after "U": "= 0.562", "< 0.001", "= 1.0008 < 1.001: gilt als 1"
  const char* one_sign;    // U to 1 (Utilisation_Relation_Sign)
};
// E and R in the unit the line prints them (with the line's decimals), U
// the check's utilisation (Round_Utilisation taken or not: E/R gives the
// band's digits).
Resistance_Verdict_Texts Format_Resistance_Verdict(double E, double R, double U, int E_decimals, int R_decimals);

// Whether U equals the maximum of its table within 0.0001 (both after
// Round_Utilisation): the "*" and the underlined cell of the output list's
// utilisation tables.
bool Utilisation_Governs_In_List(double U, double maximum);

// ---------------------------------------------------------------------------
// The screen: the register tabs and the pages of the input sheets.

// Below this a utilisation is nothing computed worth showing.
inline constexpr double SCREEN_UTILISATION_MINIMUM = 0.01;
// Above this a utilisation is no number a reader can use.
inline constexpr double SCREEN_UTILISATION_LIMIT = 999.9;
// The text standing for a value that is not shown: the register tabs'
// display, and the pages' maximum utilisation and utilisation column.
inline constexpr const char* TAB_HIDDEN_UTILISATION_TEXT = "XXXXX";
inline constexpr const char* PAGE_HIDDEN_UTILISATION_TEXT = "XXXXXX";
// What the list, the register tabs and the pages say in place of a failed U:
// the check was not carried out and gave no utilisation (the run keeps its
// reason where it has one).  Never one of the hidden texts above, which
// stand for a computed U too large to show.
inline constexpr const char* NOT_COMPUTED_UTILISATION_TEXT = "nicht ermittelt";
// The reason given beside it for a run whose checks failed without a reason
// of their own: the list's line above the failed verdict of such a run.
inline constexpr const char* FAILED_CHECKS_TEXT = "Fehler bei den Nachweisen";

// Whether U can be shown as a number: not failed and at most
// SCREEN_UTILISATION_LIMIT.
bool Utilisation_Readable(double U);
// Whether U is a number too small to show: not failed and below
// SCREEN_UTILISATION_MINIMUM.
bool Utilisation_Too_Small_To_Show(double U);
// Whether a page or a tab shows the maximum utilisation U: above
// SCREEN_UTILISATION_MINIMUM, or failed (a failure must show as one rather
// than vanish).
bool Max_Utilisation_Shown(double U);
// The display rule of the serviceability utilisation of the load
// introduction on tab 4: shown by Max_Utilisation_Shown, and with the
// serviceability checks wanted also from above -0.1 on (so that a 0 of an
// unloaded girder is seen).  A display rule, not a failure test.
bool Serviceability_Utilisation_Shown(bool serviceability_checks, double U);

// The screen text of U: "%.3lf" of Round_Utilisation (U) (C locale) as the
// list writes it (no "-0.000") when Utilisation_Readable, else hidden_text
// (TAB_ or PAGE_HIDDEN_UTILISATION_TEXT).
std::string Format_Screen_Utilisation(double U, const char* hidden_text);
