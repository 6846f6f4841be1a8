#include "output/limit_relation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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
// file as 27.0000001 mm is 27.0 mm).
constexpr double STATED_SHARE = 1e-6;

bool Written_In_Fixed_Point(double x) { return std::isfinite(x) && std::fabs(x) < LIST_FIXED_POINT_LIMIT; }

std::string Written(double x, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, Written_In_Fixed_Point(x) ? "%.*f" : "%.*e", decimals, x);
  return text;
}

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

int Compare(double a, double b, double tolerance) {
  if (std::fabs(a - b) <= tolerance) return 0;
  return a < b ? -1 : 1;
}

// The fewest decimals from the line's own up to EXACT_LIMIT_DECIMALS that
// state the limit exactly; -1 when none does.
int Exact_Limit_Decimals(double limit, int own, double tolerance) {
  for (int d = own; d <= std::max(own, EXACT_LIMIT_DECIMALS); ++d)
    if (std::fabs(Shown(limit, d) - limit) <= tolerance) return d;
  return -1;
}

}  // namespace

Relation_Decimals Decimals_Against_Limit(double value, List_Relation relation, double limit, int value_decimals,
                                         int limit_decimals) {
  const Relation_Decimals own{value_decimals, limit_decimals};
  if (!Written_In_Fixed_Point(value) || !Written_In_Fixed_Point(limit)) return own;
  const double size = std::max(1.0, std::fabs(limit));
  const int exact = Exact_Limit_Decimals(limit, limit_decimals, STATED_SHARE * size);
  const int sign = Compare(value, limit, EQUAL_SHARE * size);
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

const char* List_Relation_Sign(List_Relation relation) {
  switch (relation) {
    case List_Relation::less: return "<";
    case List_Relation::less_equal: return "≤"_cp;
    case List_Relation::greater: return ">";
    case List_Relation::greater_equal: return "≥"_cp;
  }
  return "";
}
