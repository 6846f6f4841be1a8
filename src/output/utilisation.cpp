/*
 * Sorts utilisations into failed, computed and nothing computed, judges them against 1 and formats
 * them for list and screen. Classify_Utilisation is the base: the other tests ask it first,
 * because a failed value is a marker and not a number to compare. Round_Utilisation then treats
 * values slightly above 1 as 1, and verdicts, relation signs and printed numbers go through it so
 * that they agree with each other.
 */
#include "output/utilisation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "output/list_text_writer.h"

namespace {

// The decimals the list prints a utilisation with.
constexpr int UTILISATION_DECIMALS = 3;
// The "*" of a list table: equal to the maximum within this.
constexpr double LIST_GOVERNING_BAND = 0.0001;
// With the serviceability checks wanted, tab 4 shows the serviceability
// utilisation from above this on.
constexpr double SERVICEABILITY_DISPLAY_FLOOR = -0.1;

}  // namespace

// Infinity counts as failed, like NaN. Whatever lies from UTILISATION_FAILED_BELOW up to and
// including UTILISATION_NOTHING_UP_TO is none.
Utilisation_State Classify_Utilisation(double U) {
  // Every comparison with NaN is false: the first test catches it.
  if (!std::isfinite(U) || U < UTILISATION_FAILED_BELOW) return Utilisation_State::failed;
  if (U > UTILISATION_NOTHING_UP_TO) return Utilisation_State::computed;
  return Utilisation_State::none;
}

bool Utilisation_Failed(double U) { return Classify_Utilisation(U) == Utilisation_State::failed; }

bool Utilisation_Computed(double U) { return Classify_Utilisation(U) == Utilisation_State::computed; }

bool Utilisation_Nothing_Computed(double U) { return Classify_Utilisation(U) == Utilisation_State::none; }

// Replaces the many forms of failure, NaN included, by one marker that can be compared and stored.
double Stored_Utilisation(double U) { return Utilisation_Failed(U) ? UTILISATION_FAILED : U; }

// Both ends are open: a value equal to UTILISATION_ONE_BAND_END stays as it is and exceeds 1.
double Round_Utilisation(double U) { return U > 1.0 && U < UTILISATION_ONE_BAND_END ? 1.0 : U; }

bool Utilisation_Exceeds_One(double U) { return !Utilisation_Failed(U) && Round_Utilisation(U) > 1.0; }

// Not the opposite of Utilisation_Exceeds_One: for a failed U both are false. A U with nothing
// computed counts as fulfilled if it is at most 1.
bool Utilisation_Fulfilled(double U) { return !Utilisation_Failed(U) && Round_Utilisation(U) <= 1.0; }

// 3 percent gives 1.03; a negative, infinite or NaN tolerance gives 1.0.
double Utilisation_Tolerance_Bound(double tolerance_percent) {
  const double tolerance = std::isfinite(tolerance_percent) && tolerance_percent > 0.0 ? tolerance_percent : 0.0;
  return 1.0 + tolerance / 100.0;
}

bool Utilisation_Fulfilled_With_Tolerance(double U, double tolerance_percent) {
  if (Utilisation_Fulfilled(U)) return true;
  // Strictly below the bound: a rounded value above 1 that equals the bound does not pass.
  return !Utilisation_Failed(U) && Round_Utilisation(U) < Utilisation_Tolerance_Bound(tolerance_percent);
}

Relation_Line Format_Utilisation_Beyond_Tolerance(double U, double tolerance_percent) {
  const double shown = Round_Utilisation(U);
  const double bound = Utilisation_Tolerance_Bound(tolerance_percent);
  // Failing, U is not below the bound: ">" above it, "≥" at it.
  const List_Relation relation =
      Relation_Ge(shown, bound) == List_Relation::less ? List_Relation::greater_equal : Relation_Ge(shown, bound);
  return Format_Relation(shown, relation, bound, UTILISATION_DECIMALS, 0);
}

bool Utilisation_Within_Range(double U) { return !Utilisation_Failed(U) && U <= UTILISATION_LARGEST; }

// Failure sticks: starting from 0, the values 0.4, failed, 0.9 return true, true, false and leave
// the maximum failed. An equal U returns false, so the first of several equal values stays the
// governing one.
bool Raise_Utilisation_Maximum(double& maximum, double U) {
  if (Utilisation_Failed(maximum)) return false;
  if (Utilisation_Failed(U)) {
    maximum = UTILISATION_FAILED;
    return true;
  }
  if (U > maximum) {
    maximum = U;
    return true;
  }
  return false;
}

bool Utilisation_Below_Printed_Precision(double U) {
  return !Utilisation_Failed(U) && U < UTILISATION_PRINTED_PRECISION;
}

std::string Format_List_Utilisation(double U) {
  if (Utilisation_Below_Printed_Precision(U)) return UTILISATION_BELOW_PRECISION_TEXT;
  char text[32];
  std::snprintf(text, sizeof text, "%.3lf", Round_Utilisation(U));
  return text;
}

std::string Format_List_Utilisation_Relation(double U) {
  const std::string text = Format_List_Utilisation(U);
  return Utilisation_Below_Printed_Precision(U) ? text : "= " + text;
}

List_Relation Utilisation_Relation(double U) {
  // A failed U is no utilisation: its number against 1 as it stands (">" for
  // one that is not finite).
  if (Utilisation_Failed(U)) return Relation_Le(U, 1.0);
  if (!Utilisation_Fulfilled(U)) return List_Relation::greater;
  // Decides by the printed text, so that sign and number match: 0.9996 prints as "1.000" and gets
  // "less or equal", 0.9994 prints as "0.999" and gets "less".
  return Format_List_Utilisation(U) == "1.000" ? List_Relation::less_equal : List_Relation::less;
}

const char* Utilisation_Relation_Sign(double U) { return List_Relation_Sign(Utilisation_Relation(U)); }

Resistance_Verdict_Texts Format_Resistance_Verdict(double E, double R, double U, int E_decimals, int R_decimals) {
  const List_Relation relation = Relation_Le(E, R);
  Relation_Line r = Format_Relation(E, relation, R, E_decimals, R_decimals);
  Resistance_Verdict_Texts texts{std::move(r.value), r.sign, std::move(r.limit), Format_List_Utilisation_Relation(U),
                                 Utilisation_Relation_Sign(U)};
  // E above R beside a verdict the band gives: the line names the band.
  const double ratio = E / R;
  // The bounds on the ratio also keep out R = 0, where it is infinite or NaN, and a negative R,
  // where E above R gives a ratio below 1.
  if (relation == List_Relation::greater && Utilisation_Fulfilled(U) && ratio > 1.0 &&
      ratio < UTILISATION_ONE_BAND_END) {
    // Takes the larger of two digit counts, one against 1 and one against the end of the band,
    // because the line claims both. With three decimals 1.0004 would read "1.000" and hide that E
    // is above R.
    const int decimals =
        std::max(Decimals_Against_Limit(ratio, List_Relation::greater, 1.0, 3, 0).value,
                 Decimals_Against_Limit(ratio, List_Relation::less, UTILISATION_ONE_BAND_END, 3, 3).value);
    char text[64];
    std::snprintf(text, sizeof text, "= %.*f < %.3f: gilt als 1", decimals, ratio, UTILISATION_ONE_BAND_END);
    texts.utilisation = text;
  }
  return texts;
}

// Both sides are rounded first, so a value inside the band governs beside a maximum of exactly 1.
// Several rows can govern at once.
bool Utilisation_Governs_In_List(double U, double maximum) {
  return std::fabs(Round_Utilisation(U) - Round_Utilisation(maximum)) < LIST_GOVERNING_BAND;
}


bool Utilisation_Readable(double U) { return !Utilisation_Failed(U) && U <= SCREEN_UTILISATION_LIMIT; }

bool Utilisation_Too_Small_To_Show(double U) { return !Utilisation_Failed(U) && U < SCREEN_UTILISATION_MINIMUM; }

// A failed value counts as shown, so that a failure does not vanish from the display.
bool Max_Utilisation_Shown(double U) { return Utilisation_Failed(U) || U > SCREEN_UTILISATION_MINIMUM; }

bool Serviceability_Utilisation_Shown(bool serviceability_checks, double U) {
  return Max_Utilisation_Shown(U) || (serviceability_checks && U > SERVICEABILITY_DISPLAY_FLOOR);
}

std::string Format_Screen_Utilisation(double U, const char* hidden_text) {
  // Reached only by values that did not fail and lie within SCREEN_UTILISATION_LIMIT; the others
  // return hidden_text, or an empty string when that is null.
  if (!Utilisation_Readable(U)) return hidden_text ? hidden_text : "";
  // As the list writes a number: a U of nothing computed just below 0 reads
  // "0.000", never "-0.000".
  return Formatted_List_Text("%.3lf", Round_Utilisation(U));
}
