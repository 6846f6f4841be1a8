// A position file saved at the window against the file opened: the same
// text line for line but for the fields that reading and checking derive
// from what was entered.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/position_text.h"

namespace app_test {

// Value k of line n (both from 1) of the file opened that reading it may
// change; k 0: the whole line.
using Field = std::pair<int, int>;
inline constexpr int WHOLE_LINE = 0;

// The fields the samples' reading derives:
//   162: the strengths of the position's material (line 8; the grade S235
//   gives them), the notch points the fatigue edition generates (the count,
//   line 39 fourth value, and the points after it) and the load length s_s
//   (line 60, fifth value);
//   163: the damage-equivalence factors (line 38) and the library name that
//   its parametric transverse stiffener does not use (line 104).
inline const std::vector<Field> FATIGUE_SAMPLE = {{8, WHOLE_LINE}, {39, 4}, {60, 5}};
inline const std::vector<Field> LOAD_INTRODUCTION_SAMPLE = {{38, WHOLE_LINE}, {104, WHOLE_LINE}};
inline constexpr int FATIGUE_NOTCH_TABLE = 39;  // its fourth value counts the points that follow it
// The 163 sample as a bending girder: the stiff bearing length s_s (line
// 58, fifth value) follows from its crossing girder, a library profile
// whose values the window takes from the library when its page is built,
// so that s_s is derived as the 162 sample's is.
inline constexpr Field BENDING_GIRDER_BEARING_LENGTH = {58, 5};

inline std::vector<Field> With(std::vector<Field> fields, std::initializer_list<Field> more) {
  fields.insert(fields.end(), more);
  return fields;
}

// The file saved against the file opened: line for line the same text, but
// for the fields derived, and the notch points generated after their table
// line (notch_table; 0 none) in either file, which the line numbers of the
// fields do not count.  What differs, one line each ("line 11: ... saved
// ..."); empty when nothing does.
inline std::string Saved_Differences(const std::string& opened, const std::string& saved,
                                     const std::vector<Field>& derived_fields, int notch_table = 0) {
  const std::set<Field> derived(derived_fields.begin(), derived_fields.end());
  const std::vector<std::string> a = Lines_Of(opened), b = Lines_Of(saved);
  std::string differences;
  const auto differ = [&differences](int n, const std::string& in, const std::string& out) {
    differences += "line " + std::to_string(n) + ": " + in + "\n  saved " + out + "\n";
  };
  std::size_t j = 0, points = 0;  // points: the notch points of the file opened passed over
  for (std::size_t i = 0; i < a.size(); ++i, ++j) {
    const int n = static_cast<int>(i - points) + 1;
    if (j >= b.size()) return differences + "the file saved ends before line " + std::to_string(n) + "\n";
    if (derived.count({n, WHOLE_LINE})) continue;
    const std::vector<std::string> in = Values_Of(a[i]), out = Values_Of(b[j]);
    bool any = false;
    for (const Field& field : derived) any = any || field.first == n;
    bool same = b[j] == a[i];
    if (any && in.size() == out.size()) {
      same = true;
      for (std::size_t k = 0; k < in.size(); ++k)
        same = same && (derived.count({n, static_cast<int>(k) + 1}) || out[k] == in[k]);
    }
    if (!same) differ(n, a[i], b[j]);
    if (n == notch_table && out.size() >= 4) j += std::stoul(out[3]);
    if (n == notch_table && in.size() >= 4) {
      points = std::stoul(in[3]);
      i += points;
    }
  }
  if (j != b.size()) differences += "the file saved has more lines\n";
  return differences;
}

inline void Expect_Saved_But_For(const std::string& opened, const std::string& saved,
                                 const std::vector<Field>& derived_fields, int notch_table = 0) {
  EXPECT_EQ(Saved_Differences(opened, saved, derived_fields, notch_table), "");
}

}  // namespace app_test
