#include "output/limit_relation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "output/list_text_writer.h"
#include "platform/cp850_text.h"

namespace {

// The most decimals a value or limit takes.
constexpr int MOST_DECIMALS = 9;
// A limit stated exactly with up to this many decimals is written so.
constexpr int EXACT_LIMIT_DECIMALS = 3;
// Two numbers within this share of the limit's size (at least 1) are equal.
constexpr double EQUAL_SHARE = 1e-9;
// A limit within this share of its size (at least 1) of a number of few
// decimals is stated by that number (a radius of 27 mm read from a profile
// file as 27.0000001 mm is 27.0 mm), and within this share of that number's
// last digit: a computed limit of 568.78797 is not stated by 568.788, though
// within 1e-6 of its size.
constexpr double STATED_SHARE = 1e-6;
constexpr double STATED_DIGIT_SHARE = 1e-3;
// The decimals of a value entered as a position file writes it ("%lf").
constexpr int ENTERED_DECIMALS = 6;
// A value below the precision of its line shows up to this many
// significant digits where fewer do not state it.
constexpr int SHOWN_DIGITS = 3;

bool Written_In_Fixed_Point(double x) { return std::isfinite(x) && std::fabs(x) < LIST_FIXED_POINT_LIMIT; }

// The number as a list text writes it: "0.0" for a value that rounds to 0
// ("-0.0" states no sign the digits show), the exponent form beyond the
// fixed-point limit.
std::string Written(double x, int decimals) { return Formatted_List_Text("%.*f", decimals, x); }

// The number as the list shows it with the decimals, read back.
double Shown(double x, int decimals) { return std::strtod(Written(x, decimals).c_str(), nullptr); }

bool Holds(double a, List_Relation relation, double b) {
  switch (relation) {
    case List_Relation::less: return a < b;
    case List_Relation::less_equal: return a <= b;
    case List_Relation::greater: return a > b;
    case List_Relation::greater_equal: return a >= b;
  }
  return false;
}

double Equal_Tolerance(double limit) { return EQUAL_SHARE * std::max(1.0, std::fabs(limit)); }

int Compare(double a, double b, double tolerance) {
  if (std::fabs(a - b) <= tolerance) return 0;
  return a < b ? -1 : 1;
}

// The fewest decimals from the line's own up to EXACT_LIMIT_DECIMALS that
// state the limit exactly; -1 when none does.
int Exact_Limit_Decimals(double limit, int own, double tolerance) {
  for (int d = own; d <= std::max(own, EXACT_LIMIT_DECIMALS); ++d)
    if (std::fabs(Shown(limit, d) - limit) <= std::min(tolerance, STATED_DIGIT_SHARE * std::pow(10.0, -d))) return d;
  return -1;
}

// The fewest decimals from the line's own up to EXACT_LIMIT_DECIMALS that
// state a value entered, within STATED_SHARE of its size; -1 when none does.
int Stating_Decimals(double value, int own) {
  return Exact_Limit_Decimals(value, own, STATED_SHARE * std::max(1.0, std::fabs(value)));
}

}  // namespace

int Decimals_Showing_Value(double value, int decimals) {
  if (!Written_In_Fixed_Point(value) || decimals < 0 || decimals >= MOST_DECIMALS) return decimals;
  const double unit = std::pow(10.0, -decimals);
  const double size = std::fabs(value);
  if (Compare(size, 0.0, Equal_Tolerance(0.0)) == 0 || Compare(size, unit, Equal_Tolerance(unit)) >= 0) return decimals;
  // The decimals of its first significant digit and of the third.
  const int first = static_cast<int>(-std::floor(std::log10(size)));
  const int third = std::min(MOST_DECIMALS, std::max(decimals + 1, first + SHOWN_DIGITS - 1));
  const auto shows = [&](int d) {
    const double shown = std::fabs(Shown(value, d));
    return shown > 0.0 && shown < unit;
  };
  // The fewest that state it, up to the third significant digit; then as
  // many as show it apart from 0 and below the unit.
  for (int d = decimals + 1; d <= third; ++d)
    if (std::fabs(Shown(value, d) - value) <= Equal_Tolerance(value) && shows(d)) return d;
  for (int d = third; d <= MOST_DECIMALS; ++d)
    if (shows(d)) return d;
  return decimals;
}

double Stated_Value(double value) {
  if (!Written_In_Fixed_Point(value)) return value;
  const int d = Stating_Decimals(value, 0);
  return d < 0 ? value : Shown(value, d);
}

int Decimals_Stating_Value(double value, int decimals) {
  if (!Written_In_Fixed_Point(value) || decimals < 0) return decimals;
  const int d = Stating_Decimals(value, decimals);
  return d < 0 ? decimals : d;
}

int Decimals_Echoing_Value(double value, int decimals) {
  if (!Written_In_Fixed_Point(value) || decimals < 0) return decimals;
  int stating = std::max(decimals, ENTERED_DECIMALS);
  for (int d = decimals; d < ENTERED_DECIMALS; ++d)
    if (std::fabs(Shown(value, d) - value) <= Equal_Tolerance(value)) {
      stating = d;
      break;
    }
  return std::max(stating, Decimals_Showing_Value(value, decimals));
}

int Decimals_Keeping_Relations(double value, std::initializer_list<Kept_Relation> kept, int value_decimals) {
  int decimals = value_decimals;
  for (const Kept_Relation& k : kept)
    if (Holds(value, k.relation, k.limit))
      decimals = std::max(decimals, Decimals_Against_Limit(value, k.relation, k.limit, value_decimals, 0).value);
  return decimals;
}

Relation_Decimals Decimals_Against_Limit(double value, List_Relation relation, double limit, int value_decimals,
                                         int limit_decimals) {
  const Relation_Decimals own{value_decimals, limit_decimals};
  if (!Written_In_Fixed_Point(value) || !Written_In_Fixed_Point(limit)) return own;
  const double size = std::max(1.0, std::fabs(limit));
  const int exact = Exact_Limit_Decimals(limit, limit_decimals, STATED_SHARE * size);
  const int sign = Compare(value, limit, Equal_Tolerance(limit));
  // First with the limit as stated; where no value digits read true against
  // it, with the limit's digits growing with the value's.
  Relation_Decimals holding{-1, -1};
  for (const bool stated : {true, false}) {
    if (stated && exact < 0) continue;
    for (int extra = 0; extra == 0 || value_decimals + extra <= MOST_DECIMALS; ++extra) {
      const Relation_Decimals d{value_decimals + extra,
                                stated ? exact : std::min(limit_decimals + extra, std::max(limit_decimals, MOST_DECIMALS))};
      const double v = Shown(value, d.value), l = Shown(limit, d.limit);
      if (!Holds(v, relation, l)) continue;
      if (Compare(v, l, 0.0) == sign) return d;
      if (holding.value < 0) holding = d;
    }
    if (holding.value >= 0) return holding;
  }
  return {value_decimals, exact >= 0 ? exact : limit_decimals};
}

Relation_Texts Format_Against_Limit(double value, List_Relation relation, double limit, int value_decimals,
                                    int limit_decimals) {
  const Relation_Decimals d = Decimals_Against_Limit(value, relation, limit, value_decimals, limit_decimals);
  return {Written(value, d.value), Written(limit, d.limit)};
}

Formed_Texts Format_Formed_Against_Limit(const std::function<double(const std::vector<double>&)>& form,
                                         const std::vector<double>& operands, List_Relation relation, double limit,
                                         int value_decimals, int limit_decimals, int operand_decimals) {
  const double value = form(operands);
  const int decimals = Decimals_Against_Limit(value, relation, limit, value_decimals, limit_decimals).value;
  const std::string value_text = Written(value, decimals);
  const int side = Compare(value, limit, Equal_Tolerance(limit));
  // An operand with the fewest decimals from operand_decimals up to d that
  // state it.
  const auto operand = [operand_decimals](double x, int d) {
    for (int k = operand_decimals; k < d; ++k)
      if (std::fabs(Shown(x, k) - x) <= Equal_Tolerance(x)) return Written(x, k);
    return Written(x, d);
  };
  const auto texts_at = [&](int d) {
    std::vector<std::string> texts;
    for (const double x : operands) texts.push_back(operand(x, d));
    return texts;
  };
  const auto formed = [&form](const std::vector<std::string>& texts) {
    std::vector<double> read;
    for (const std::string& text : texts) read.push_back(std::strtod(text.c_str(), nullptr));
    return form(read);
  };
  const auto same_side = [&](double x) { return Compare(x, limit, Equal_Tolerance(limit)) == side; };
  // First the decimals whose operands give the value as written, then those
  // that keep at least its side of the limit.
  for (const bool as_written : {true, false})
    for (int d = std::max(operand_decimals, 0); d <= MOST_DECIMALS; ++d) {
      std::vector<std::string> texts = texts_at(d);
      const double x = formed(texts);
      if (same_side(x) && (!as_written || Written(x, decimals) == value_text)) return {value_text, std::move(texts)};
    }
  return {value_text, texts_at(operand_decimals)};
}

const char* List_Relation_Sign(List_Relation relation) {
  switch (relation) {
    case List_Relation::less: return "<";
    case List_Relation::less_equal: return "≤"_cp;
    case List_Relation::greater: return ">";
    case List_Relation::greater_equal: return "≥"_cp;
  }
  return "";
}

List_Relation Relation_Le(double value, double limit) {
  if (!std::isfinite(value) || !std::isfinite(limit)) return List_Relation::greater;
  const int sign = Compare(value, limit, Equal_Tolerance(limit));
  return sign < 0 ? List_Relation::less : sign > 0 ? List_Relation::greater : List_Relation::less_equal;
}

List_Relation Relation_Ge(double value, double limit) {
  if (!std::isfinite(value) || !std::isfinite(limit)) return List_Relation::less;
  const int sign = Compare(value, limit, Equal_Tolerance(limit));
  return sign > 0 ? List_Relation::greater : sign < 0 ? List_Relation::less : List_Relation::greater_equal;
}

List_Relation Minimum_Relation(double value, double minimum, bool kept, bool ge_style) {
  if (!kept) return List_Relation::less;
  const List_Relation found = ge_style ? Relation_Ge(value, minimum) : Relation_Le(value, minimum);
  return found == List_Relation::less ? List_Relation::greater_equal : found;
}

List_Relation Maximum_Relation(double value, double maximum, bool kept, bool ge_style) {
  if (!kept) return List_Relation::greater;
  const List_Relation found = ge_style ? Relation_Ge(value, maximum) : Relation_Le(value, maximum);
  return found == List_Relation::greater ? List_Relation::less_equal : found;
}

Relation_Line Format_Relation(double value, List_Relation relation, double limit, int value_decimals,
                              int limit_decimals) {
  Relation_Texts texts = Format_Against_Limit(value, relation, limit, value_decimals, limit_decimals);
  return {std::move(texts.value), List_Relation_Sign(relation), std::move(texts.limit)};
}
