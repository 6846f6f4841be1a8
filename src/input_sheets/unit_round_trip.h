// Values that the pages show in other units than the record holds them (kN
// for N, cm² for mm²) go back bit for bit when the user did not edit them:
// the conversion to page units keeps each value beside the page value it
// became, and the way back gives the kept value while the page value still
// has the same bits.  Plain scaling would not: 218 mm² times 0.01 and back
// times 100 is 218.00000000000003.  A typed value is converted once.
#pragma once

#include <algorithm>
#include <limits>
#include <vector>

// A value in calculation units and the page value made from it; a NaN page
// value keeps nothing.
struct Kept_Unit_Value {
  double calculation = 0.0;
  double dialog = std::numeric_limits<double>::quiet_NaN();
};

// 1 when the two doubles have the same bits (a NaN equals only itself).
bool Same_Bits(double a, double b);

// calculation times to_dialog, kept with its source in *kept (none: not
// kept).
double To_Dialog_Kept(double calculation, double to_dialog, Kept_Unit_Value* kept);

// The kept calculation value while shown has the bits of the kept page
// value, otherwise shown times to_calculation.
double To_Calculation_Kept(double shown, double to_calculation, const Kept_Unit_Value& kept);

// The values kept for each record on the pages, by the record's address:
// the record that goes back must be the one that came to the page.  Values
// is a record of Kept_Unit_Value (its default: nothing kept).
template <typename Values>
class Kept_Records {
 public:
  // The values of the record, kept afresh: the conversion to page units
  // fills them.
  Values& Keep(const void* record) {
    auto found = Find(record);
    if (found == entries_.end()) found = entries_.insert(entries_.end(), {record, Values{}});
    found->values = Values{};
    return found->values;
  }
  // The values kept for the record, which are forgotten (nothing kept:
  // empty values); the conversion back takes them.
  Values Take(const void* record) {
    const auto found = Find(record);
    if (found == entries_.end()) return Values{};
    const Values values = found->values;
    entries_.erase(found);
    return values;
  }

 private:
  struct Entry {
    const void* record;
    Values values;
  };
  typename std::vector<Entry>::iterator Find(const void* record) {
    return std::find_if(entries_.begin(), entries_.end(), [record](const Entry& e) { return e.record == record; });
  }
  std::vector<Entry> entries_;
};
