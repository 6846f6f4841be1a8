// The section memo: a model met again takes the values of its earlier
// analysis, the same to the last bit as an analysis of it gives; any field
// of the model changed, a model edited in place and a failed analysis are
// analysed anew; the memo stays within its bounds.  The reference of every
// comparison is the same model analysed with the memo switched off.
#include "section_analysis/section_memo.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "section_analysis/plastic_capacities.h"
#include "section_analysis/section_analysis.h"
#include "section_analysis/stress_points.h"
#include "section_test_models.h"

namespace {

using section_test::Standard_Output_Of;

constexpr double FILLET = 1.5;  // cm, at the web's four corners

void Build_Base() { section_test::Build_Filleted_I_Section(FILLET); }

void Expect_Same_Bits(const double* actual, const double* expected, int count) {
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(std::bit_cast<uint64_t>(actual[i]), std::bit_cast<uint64_t>(expected[i]))
        << actual[i] << " against " << expected[i];
  }
}

void Expect_Same_Point(const Stress_Point_Coefficients& actual, const Stress_Point_Coefficients& expected) {
  static constexpr double Stress_Point_Coefficients::*VALUES[] = {
      &Stress_Point_Coefficients::y,         &Stress_Point_Coefficients::z,
      &Stress_Point_Coefficients::s,         &Stress_Point_Coefficients::c,
      &Stress_Point_Coefficients::e_y_model, &Stress_Point_Coefficients::e_z_model,
      &Stress_Point_Coefficients::p_y_model, &Stress_Point_Coefficients::p_z_model,
      &Stress_Point_Coefficients::t,         &Stress_Point_Coefficients::t_inverse,
      &Stress_Point_Coefficients::omega,     &Stress_Point_Coefficients::c_n,
      &Stress_Point_Coefficients::c_m1,      &Stress_Point_Coefficients::c_m2,
      &Stress_Point_Coefficients::c_v1,      &Stress_Point_Coefficients::c_v2,
      &Stress_Point_Coefficients::c_t,       &Stress_Point_Coefficients::c_b,
      &Stress_Point_Coefficients::c_t_omega};
  EXPECT_EQ(actual.flags, expected.flags);
  EXPECT_EQ(actual.line_id, expected.line_id);
  for (auto value : VALUES) {
    SCOPED_TRACE(&value - VALUES);
    EXPECT_EQ(std::bit_cast<uint64_t>(actual.*value), std::bit_cast<uint64_t>(expected.*value));
  }
}

// The change of the memo's counts since a test step began.
struct Counts_Since {
  Section_Memo_Counts before = Get_Section_Memo_Counts();
  uint64_t computed() const { return Get_Section_Memo_Counts().computed - before.computed; }
  uint64_t reused() const { return Get_Section_Memo_Counts().reused - before.reused; }
  uint64_t points_computed() const { return Get_Section_Memo_Counts().points_computed - before.points_computed; }
  uint64_t points_reused() const { return Get_Section_Memo_Counts().points_reused - before.points_reused; }
};

class Section_Memo_Test : public section_test::Parts_Analysis_Test {
 protected:
  void SetUp() override {
    Parts_Analysis_Test::SetUp();
    Set_Section_Memo(1);
    Clear_Section_Memo();
  }
  void TearDown() override {
    Set_Section_Memo(1);
    Clear_Section_Memo();
    Parts_Analysis_Test::TearDown();
  }

  // The section values of the model that build makes, analysed with the
  // memo off.
  static Section_Results Without_Memo(const std::function<void()>& build) {
    Set_Section_Memo(0);
    build();
    EXPECT_EQ(Compute_Section_Model(), 0);
    Set_Section_Memo(1);
    return Current_Section_Model.results;
  }
};

TEST_F(Section_Memo_Test, AModelMetAgainTakesTheValuesOfItsAnalysisToTheLastBit) {
  const Section_Results expected = Without_Memo(Build_Base);
  const Counts_Since first;
  Build_Base();
  ASSERT_EQ(Compute_Section_Model(), 0);
  EXPECT_EQ(first.computed(), 1u);
  EXPECT_EQ(Section_Memo_Models(), 1);

  const Counts_Since again;
  Build_Base();
  const uint64_t changes = Section_Model_Changes;
  ASSERT_EQ(Compute_Section_Model(), 0);
  EXPECT_EQ(again.reused(), 1u);
  EXPECT_EQ(again.computed(), 0u);
  EXPECT_EQ(Section_Model_Changes, changes + 1);  // counted as every analysis is
  EXPECT_EQ(Current_Section_Model.analysis_deferred, 1);
  Expect_Same_Bits(Current_Section_Model.results.value, expected.value, SECTION_RESULT_COUNT);
  // Every line's length and area, as the analysis stores them: web 60 x 1,
  // half flanges 15 x 2.
  EXPECT_EQ(section_test::Find_Line(5)->length, 60.0);
  EXPECT_EQ(section_test::Find_Line(5)->area, 60.0);
  EXPECT_EQ(section_test::Find_Line(1)->area, 30.0);

  // The rest of the analysis is made when it is read, with the same values.
  EXPECT_EQ(Complete_Section_Analysis(), 0);
  EXPECT_EQ(Current_Section_Model.analysis_deferred, 0);
  Expect_Same_Bits(Current_Section_Model.results.value, expected.value, SECTION_RESULT_COUNT);
  EXPECT_NE(section_test::Find_Line(5)->result, nullptr);
}

TEST_F(Section_Memo_Test, EachFieldOfTheModelChangedOnceMisses) {
  // Each row changes one field of the freshly built base model, in place,
  // before its analysis.
  const auto up = [](double& value) { value = std::nextafter(value, INFINITY); };
  struct Row {
    const char* field;
    std::function<void(Section_Model&)> change;
  } rows[] = {
      {"nothing (the control: reused)", [](Section_Model&) {}},
      {"a node's y", [&](Section_Model& m) { up(m.first_node->y); }},
      {"a node's z", [&](Section_Model& m) { up(m.first_node->next->z); }},
      {"a node's id", [](Section_Model& m) { m.last_node->id = 60; }},
      {"a node's line count", [](Section_Model& m) { ++m.first_node->line_count; }},
      {"a line's id", [](Section_Model& m) { m.last_line->id = 50; }},
      {"a line's kind", [](Section_Model& m) { m.first_line->kind = LINE_KIND_NO_AREA; }},
      {"t_a", [&](Section_Model& m) { up(m.last_line->t_a); }},
      {"t_b", [&](Section_Model& m) { up(m.last_line->t_b); }},
      {"the mean thickness", [&](Section_Model& m) { up(m.last_line->t); }},
      {"the end cut at the start", [&](Section_Model& m) { up(m.last_line->end_data[END_CUT_START]); }},
      {"the end cut at the end", [&](Section_Model& m) { up(m.last_line->end_data[END_CUT_END]); }},
      {"a fillet radius start-left", [&](Section_Model& m) { up(m.last_line->end_data[FILLET_START_LEFT]); }},
      {"a fillet radius start-right", [&](Section_Model& m) { up(m.last_line->end_data[FILLET_START_RIGHT]); }},
      {"a fillet radius end-left", [&](Section_Model& m) { up(m.last_line->end_data[FILLET_END_LEFT]); }},
      {"a fillet radius end-right", [&](Section_Model& m) { up(m.last_line->end_data[FILLET_END_RIGHT]); }},
      {"the rise", [&](Section_Model& m) { up(m.last_line->geometry.rise); }},
      {"the geometry's start point", [&](Section_Model& m) { up(m.last_line->geometry.y_a); }},
      {"the geometry's end point", [&](Section_Model& m) { up(m.last_line->geometry.z_b); }},
      {"the geometry's half thickness", [&](Section_Model& m) { up(m.last_line->geometry.h_m); }},
      {"the geometry's thickness change", [&](Section_Model& m) { up(m.last_line->geometry.h_d); }},
      {"the geometry's tolerance", [&](Section_Model& m) { up(m.last_line->geometry.tolerance); }},
      {"a line's end nodes", [](Section_Model& m) { std::swap(m.first_line->start_node, m.first_line->end_node); }},
      {"the options", [](Section_Model& m) { m.options |= SECTION_OPTION_EXACT_STRIPS; }},
      {"the outline switch", [](Section_Model& m) { m.outline_switch = 0; }},
      {"the exact-strip switch", [](Section_Model& m) { m.exact_strip_switch = 0; }},
      {"a value given at entry", [](Section_Model& m) { m.results.value[RESULT_I_T] = 1.0; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.field);
    Clear_Section_Memo();
    Current_Section_Model.outline_switch = 1;
    Current_Section_Model.exact_strip_switch = 1;
    Build_Base();
    ASSERT_EQ(Compute_Section_Model(), 0);
    const Counts_Since changed;
    Build_Base();
    row.change(Current_Section_Model);
    Standard_Output_Of([] { Compute_Section_Model(); });  // a changed fillet radius may say so
    const bool control = &row == &rows[0];
    EXPECT_EQ(changed.reused(), control ? 1u : 0u);
    EXPECT_EQ(changed.computed(), control ? 0u : 1u);
  }
  Current_Section_Model.outline_switch = 1;
  Current_Section_Model.exact_strip_switch = 1;
}

TEST_F(Section_Memo_Test, ARecordEditedInPlaceIsAnalysedAnew) {
  // The base model moved by 1 cm along y: the values of the moved model.
  const auto moved = [] {
    Build_Base();
    const double move[3] = {1.0, 0.0, 0.0};
    Transform_Section_Model(move);
  };
  const Section_Results expected_moved = Without_Memo(moved);
  Build_Base();
  ASSERT_EQ(Compute_Section_Model(), 0);
  Build_Base();
  ASSERT_EQ(Compute_Section_Model(), 0);  // the memo's values
  const Counts_Since edited;
  const double move[3] = {1.0, 0.0, 0.0};
  Transform_Section_Model(move);
  ASSERT_EQ(Compute_Section_Model(), 0);
  Expect_Same_Bits(Current_Section_Model.results.value, expected_moved.value, SECTION_RESULT_COUNT);
  EXPECT_EQ(edited.reused(), 0u);
  EXPECT_EQ(Current_Section_Model.analysis_deferred, 0);
  // Analysed once more as they stand: not looked up, analysed again.
  ASSERT_EQ(Compute_Section_Model(), 0);
  EXPECT_EQ(edited.reused() + edited.computed(), 0u);
  Expect_Same_Bits(Current_Section_Model.results.value, expected_moved.value, SECTION_RESULT_COUNT);

  // A node moved in the records after their analysis (the geometry of its
  // lines not rebuilt): analysed as it stands, as without the memo.
  const auto nudged = [] {
    Build_Base();
    ASSERT_EQ(Compute_Section_Model(), 0);
    Current_Section_Model.first_node->y = -15.5;
  };
  const Section_Results expected_nudged = Without_Memo(nudged);
  nudged();
  const Counts_Since nudge;
  ASSERT_EQ(Compute_Section_Model(), 0);
  Expect_Same_Bits(Current_Section_Model.results.value, expected_nudged.value, SECTION_RESULT_COUNT);
  EXPECT_EQ(nudge.reused(), 0u);

  // Two models in the same records: the second is not taken for the first.
  const Section_Results expected_plain = Without_Memo(section_test::Build_I_Section);
  Build_Base();
  ASSERT_EQ(Compute_Section_Model(), 0);
  section_test::Build_I_Section();
  ASSERT_EQ(Compute_Section_Model(), 0);
  Expect_Same_Bits(Current_Section_Model.results.value, expected_plain.value, SECTION_RESULT_COUNT);
}

TEST_F(Section_Memo_Test, AFailedAnalysisIsNotKept) {
  struct Row {
    const char* source;
    std::function<void()> build;
    int status;
    bool says_so;  // a diagnostic on standard output
  } rows[] = {
      {"a line of length 0", [] { section_test::Build_Model({{1, 0, 0}, {2, 0, 0}}, {{1, 1, 2, 1.0}}); },
       SECTION_STATUS_ZERO_LENGTH, false},
      {"a line without thickness", [] { section_test::Build_Model({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 0.0}}); },
       SECTION_STATUS_NO_THICKNESS, false},
      {"101 lines at a node", [] { section_test::Build_Star(101); }, SECTION_STATUS_TOPOLOGY_LIMIT, true},
      // Status 0, but the corner's two radii differ (1.5 and 1.0).
      {"a corner with two radii", [] { section_test::Build_T_Joint(1.5, 1.0); }, SECTION_STATUS_VALID, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const Counts_Since twice;
    std::string said[2];
    for (std::string& output : said) {
      row.build();
      output = Standard_Output_Of([&] { EXPECT_EQ(Compute_Section_Model(), row.status); });
    }
    EXPECT_EQ(twice.computed(), 2u);
    EXPECT_EQ(twice.reused(), 0u);
    EXPECT_EQ(said[0].empty(), !row.says_so);
    EXPECT_EQ(said[1], said[0]);
    EXPECT_EQ(Section_Memo_Models(), 0);
  }
}

TEST_F(Section_Memo_Test, StressPointsAreSetUpOncePerSectionAndPoint) {
  // A web point at its left face and a flange point at its tip.
  const auto set = [](int line, double y, double z, Stress_Point_Coefficients* record) {
    return Set_Stress_Point(line, y, z, 0, REFERENCE_CENTROID, 0.0, 0.0, 0, 0.0, REFERENCE_SHEAR_CENTRE, 0.0, 0.0,
                            record);
  };
  Stress_Point_Coefficients expected_web, expected_flange;
  Without_Memo(Build_Base);
  Set_Section_Memo(0);
  ASSERT_EQ(set(5, 0.5, 10.0, &expected_web), 1);
  ASSERT_EQ(set(2, 15.0, -30.0, &expected_flange), 1);
  Set_Section_Memo(1);

  Build_Base();
  ASSERT_EQ(Compute_Section_Model(), 0);
  const Counts_Since first;
  Stress_Point_Coefficients web;
  ASSERT_EQ(set(5, 0.5, 10.0, &web), 1);
  Expect_Same_Point(web, expected_web);
  EXPECT_EQ(first.points_computed(), 1u);

  Build_Base();
  ASSERT_EQ(Compute_Section_Model(), 0);
  const Counts_Since again;
  ASSERT_EQ(set(5, 0.5, 10.0, &web), 1);
  Expect_Same_Point(web, expected_web);
  EXPECT_EQ(again.points_reused(), 1u);
  EXPECT_EQ(Current_Section_Model.analysis_deferred, 1);  // nothing else was needed

  // Another point of the same section: its analysis is completed for it.
  Stress_Point_Coefficients flange;
  ASSERT_EQ(set(2, 15.0, -30.0, &flange), 1);
  Expect_Same_Point(flange, expected_flange);
  EXPECT_EQ(again.points_computed(), 1u);
  EXPECT_EQ(Current_Section_Model.analysis_deferred, 0);

  // A point on a line the model does not have fails every time.
  Build_Base();
  ASSERT_EQ(Compute_Section_Model(), 0);
  const Counts_Since missing;
  Stress_Point_Coefficients none;
  EXPECT_EQ(set(99, 0.0, 0.0, &none), 0);
  EXPECT_EQ(set(99, 0.0, 0.0, &none), 0);
  EXPECT_EQ(missing.points_reused(), 0u);
}

TEST_F(Section_Memo_Test, PlasticCapacitiesOfAModelWithTheMemosValues) {
  Plastic_Capacity_Set expected, set;
  Without_Memo(Build_Base);
  ASSERT_EQ(Calc_Plastic_Capacities(&expected), 1);
  Build_Base();
  ASSERT_EQ(Compute_Section_Model(), 0);
  Build_Base();
  ASSERT_EQ(Compute_Section_Model(), 0);
  ASSERT_EQ(Current_Section_Model.analysis_deferred, 1);
  ASSERT_EQ(Calc_Plastic_Capacities(&set), 1);
  for (int k = 0; k < PLASTIC_CAPACITY_COUNT; ++k) {
    SCOPED_TRACE(k);
    const Plastic_Capacity& a = set.record[k];
    const Plastic_Capacity& b = expected.record[k];
    const double values[][2] = {{a.w, b.w}, {a.y_n, b.y_n}, {a.z_n, b.z_n}, {a.beta, b.beta}, {a.n, b.n}, {a.m, b.m}};
    for (const auto& pair : values) EXPECT_EQ(std::bit_cast<uint64_t>(pair[0]), std::bit_cast<uint64_t>(pair[1]));
  }
}

TEST_F(Section_Memo_Test, SwitchedOffEveryModelIsAnalysed) {
  Set_Section_Memo(0);
  const Counts_Since off;
  for (int pass = 0; pass < 2; ++pass) {
    Build_Base();
    ASSERT_EQ(Compute_Section_Model(), 0);
    EXPECT_EQ(Current_Section_Model.analysis_deferred, 0);
  }
  EXPECT_EQ(off.computed() + off.reused(), 0u);
  EXPECT_EQ(Section_Memo_Models(), 0);
}

TEST_F(Section_Memo_Test, TheLeastRecentlyUsedModelMakesRoom) {
  // Plates of distinct lengths, one more than the memo keeps.
  const auto plate = [](int i) { section_test::Build_Model({{1, 0, 0}, {2, 10.0 + i, 0}}, {{1, 1, 2, 1.0}}); };
  for (int i = 0; i <= SECTION_MEMO_SIZE; ++i) {
    plate(i);
    ASSERT_EQ(Compute_Section_Model(), 0);
  }
  EXPECT_EQ(Section_Memo_Models(), SECTION_MEMO_SIZE);
  const Counts_Since recall;
  plate(SECTION_MEMO_SIZE);
  ASSERT_EQ(Compute_Section_Model(), 0);
  EXPECT_EQ(recall.reused(), 1u);
  plate(0);  // the oldest: gone
  ASSERT_EQ(Compute_Section_Model(), 0);
  EXPECT_EQ(recall.computed(), 1u);
}

TEST_F(Section_Memo_Test, ItsKeysStayWithinTheirBytes) {
  // Chains of 600 lines (a key of about 120 kB each) with distinct
  // thicknesses: more of them than SECTION_MEMO_KEY_BYTES holds.
  constexpr int LINES = 600;
  constexpr int CHAINS = 40;
  for (int k = 0; k < CHAINS; ++k) {
    Init_Section_Model();
    for (int i = 0; i <= LINES; ++i) Add_Model_Node(i, 10.0 * i, 0.0);
    for (int i = 0; i < LINES; ++i) Add_Uniform_Model_Line(i, i, i + 1, 1.0 + 0.01 * k);
    ASSERT_EQ(Compute_Section_Model(), 0);
    EXPECT_LE(Section_Memo_Key_Bytes(), SECTION_MEMO_KEY_BYTES);
  }
  EXPECT_LT(Section_Memo_Models(), CHAINS);
  EXPECT_GT(Section_Memo_Models(), 0);
}

}  // namespace
