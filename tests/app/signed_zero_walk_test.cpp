// Batch runs of the three editions' samples at the detail level
// "ausführlich" (print depth 2, where every force line is written) and at
// their own (the short lines of depth 1), each force of each combination
// line and each wheel load walked through tiny values of both signs: 1, 49
// and 49999 (N or N·mm), each of which reads 0 in kN or kNm with one
// decimal and some with two.  No list line and no text of a
// sketch prints a number that reads 0 with a minus sign: every batch run
// reads its whole list for one (batch_run::Run_Batch), and the test suite's
// scan reads it again for a relation its numbers do not keep.  The box
// girder under biaxial loading (reduced stress method) writes its forces in
// the axes of EN 1993 with the signs of the plate-buckling convention
// (compression positive): M_z = +1 N·mm, V_y = -49 N and N = +1 N once read
// "M_z,Ed = -0.0 kNm", "V_y,Ed = -0.0 kN" and "N_Ed = -0.0 kN".
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/position_text.h"
#include "batch_run.h"
#include "support/code_page_text.h"

namespace {

using app_test::Number;
using app_test::With_Value;
using batch_run::Batch_Position;

// One value of a position file (line and value from 1).
struct Value_Change {
  int line;
  int index;
  const char* value;
};

struct Walked_Position {
  const char* name;
  const char* edition;
  int file;
  std::vector<Value_Change> changes;  // beside the detail level
  int print_line;                     // the print settings, fifth value the detail level
  const char* detail_level;
  std::vector<int> force_lines;       // N, V_z, M_y, V_y, M_z, M_x (N, N·mm)
  std::vector<int> wheel_lines;       // F, H (N)
};

// A walked position as a failure names it.
void PrintTo(const Walked_Position& w, std::ostream* out) { *out << w.name; }

// Tiny values of both signs: the walk takes each one for one force.
const double TINY[] = {1.0, -1.0, 49.0, -49.0, 49999.0, -49999.0};

// "ausführlich": every step of every check.
constexpr const char* DETAIL_FULL = "2";

// The box 1000 × 8 with flanges 500 × 20 under biaxial loading, by the
// reduced stress method.
const std::vector<Value_Change> BOX_BIAXIAL = {{3, 1, "1"},           {35, 11, "2"},          {26, 2, "16"},
                                               {26, 3, "1000.000000"}, {26, 4, "8.000000"},   {26, 5, "500.000000"},
                                               {26, 6, "20.000000"},   {26, 7, "500.000000"}, {26, 8, "20.000000"}};

const Walked_Position POSITIONS[] = {
    {"plate_buckling", "160", 1, {}, 62, DETAIL_FULL, {57}, {}},
    {"plate_buckling_tabular", "160", 1, {}, 62, "3", {57}, {}},
    {"box_biaxial", "160", 1, BOX_BIAXIAL, 62, DETAIL_FULL, {57}, {}},
    {"box_biaxial_tabular", "160", 1, BOX_BIAXIAL, 62, "3", {57}, {}},
    {"fatigue", "162", 2, {}, 64, DETAIL_FULL, {57, 59}, {60}},
    {"fatigue_standard", "162", 2, {}, 64, "1", {57, 59}, {60}},
    {"load_introduction", "163", 3, {}, 66, DETAIL_FULL, {57, 61, 63}, {58, 64}},
    {"load_introduction_tabular", "163", 3, {}, 66, "3", {57, 61, 63}, {58, 64}},
};

std::string Walk_Base(const Batch_Position& run, const Walked_Position& w) {
  std::string position = With_Value(run.Sample(), w.print_line, 5, w.detail_level);
  for (const Value_Change& c : w.changes) position = With_Value(position, c.line, c.index, c.value);
  return position;
}

class Signed_Zero_Walk : public testing::TestWithParam<Walked_Position> {};

TEST_P(Signed_Zero_Walk, NoForceNearZeroPrintsASignedZero) {
  const Walked_Position& w = GetParam();
  Batch_Position run(w.edition, w.file);
  const std::string base = Walk_Base(run, w);
  const auto walk = [&](int line, int values) {
    for (int k = 1; k <= values; ++k)
      for (const double v : TINY) {
        SCOPED_TRACE("line " + std::to_string(line) + ", value " + std::to_string(k) + ": " + Number(v));
        const auto result = run.Run(With_Value(base, line, k, Number(v)));
        EXPECT_EQ(result.exit_code, 1);
      }
  };
  for (const int line : w.force_lines) walk(line, 6);
  for (const int line : w.wheel_lines) walk(line, 2);
}

INSTANTIATE_TEST_SUITE_P(Editions, Signed_Zero_Walk, testing::ValuesIn(POSITIONS),
                         [](const testing::TestParamInfo<Walked_Position>& info) { return info.param.name; });

// The named cases of the box's force line: the sample's N = -1500 kN and
// V_z = 180 kN with one tiny force beside them, each written as 0.0.
TEST(Signed_Zero_Walk_Lines, TheBoxsForceLineWritesATinyForceAsZero) {
  const Walked_Position& box = POSITIONS[2];
  const struct Row {
    const char* source;
    int index;
    const char* value;
    const char* line;  // UTF-8
  } rows[] = {
      {"M_z = +1 N·mm", 5, "1.000000", "N╬\\Ed╬r = 1500.0 kN, V╬\\z,Ed╬r = 180.0 kN, M╬\\z,Ed╬r = 0.0 kNm\n"},
      {"V_y = -49 N", 4, "-49.000000", "N╬\\Ed╬r = 1500.0 kN, V╬\\z,Ed╬r = 180.0 kN, V╬\\y,Ed╬r = 0.0 kN\n"},
      {"N = +1 N", 1, "1.000000", "N╬\\Ed╬r = 0.0 kN, V╬\\z,Ed╬r = 180.0 kN\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run(box.edition, box.file);
    const std::string list = run.Run_List(With_Value(Walk_Base(run, box), 57, row.index, row.value));
    EXPECT_NE(list.find(Cp("╬_Schnittgrößen ╬S(EC3-KoS)╬r\n ") + Cp(row.line)), std::string::npos) << list;
  }
}

}  // namespace
