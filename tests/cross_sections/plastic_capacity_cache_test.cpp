// The cache of the plastic capacities behind the section values: a section
// met before is answered without a new calculation, with the very same
// moduli; any change that alters the section model is calculated anew,
// whatever the address of the record; a failure is never remembered.
#include "cross_sections/plastic_capacity_cache.h"

#include <gtest/gtest.h>

#include <functional>

#include "cross_section_fixtures.h"
#include "cross_sections/cross_section_values.h"
#include "cross_sections/section_model_builder.h"
#include "section_analysis/section_analysis.h"
#include "section_analysis/section_model.h"

namespace {

using cross_section_test::Rolled;
using cross_section_test::Section;

class Plastic_Capacity_Cache_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_mode_ = Get_Plastic_Moduli_Mode();
    Set_Plastic_Moduli_Mode(1);
    Clear_Plastic_Capacity_Cache();
  }
  void TearDown() override {
    Set_Plastic_Moduli_Mode(saved_mode_);
    Clear_Plastic_Capacity_Cache();
    Init_Section_Model();
  }

 private:
  int saved_mode_ = 0;
};

// A section with its stiffener groups, holes and mirror flag, as the
// section values take them.
struct Section_Input {
  Cross_Section section;
  Stiffener_Group groups[STIFFENER_GROUP_COUNT];
  Plate_Holes holes[STIFFENER_GROUP_COUNT];
  bool with_groups = false;
  bool with_holes = false;
  int mirror = 0;
};

// IPE 300 as a parametric rolled section (EN 10365: r = 15 mm).
Section_Input Rolled_I_300() {
  Section_Input input;
  input.section = Rolled(Section(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7), 15, 0);
  return input;
}

int Values(Section_Input& input) {
  return Calc_Section_Values(&input.section, input.with_groups ? input.groups : nullptr,
                             input.with_holes ? input.holes : nullptr, input.mirror, 0, nullptr);
}

struct Counts_Delta {
  uint64_t computed, reused;
};

// Computes the section values and returns how often the cache calculated
// and reused during the call.
Counts_Delta Values_Counted(Section_Input& input, int* result) {
  const Plastic_Capacity_Cache_Counts before = Get_Plastic_Capacity_Cache_Counts();
  *result = Values(input);
  const Plastic_Capacity_Cache_Counts after = Get_Plastic_Capacity_Cache_Counts();
  return {after.computed - before.computed, after.reused - before.reused};
}

TEST_F(Plastic_Capacity_Cache_Test, TheSameSectionIsCalculatedOnceWithTheSameModuli) {
  Section_Input input = Rolled_I_300();
  int result = -1;
  const Counts_Delta first = Values_Counted(input, &result);
  ASSERT_EQ(result, 0);
  EXPECT_EQ(first.computed, 1u);
  EXPECT_EQ(first.reused, 0u);
  const double w_y = input.section.W_pl_y, w_z = input.section.W_pl_z;
  EXPECT_GT(w_y, 0.0);

  // A new record of the same content at another address.
  Section_Input copy = Rolled_I_300();
  const Counts_Delta second = Values_Counted(copy, &result);
  ASSERT_EQ(result, 0);
  EXPECT_EQ(second.computed, 0u);
  EXPECT_EQ(second.reused, 1u);
  EXPECT_EQ(copy.section.W_pl_y, w_y);  // bit for bit
  EXPECT_EQ(copy.section.W_pl_z, w_z);

  // Emptied, the cache calculates again, and finds the same.
  Clear_Plastic_Capacity_Cache();
  const Counts_Delta third = Values_Counted(copy, &result);
  EXPECT_EQ(third.computed, 1u);
  EXPECT_EQ(copy.section.W_pl_y, w_y);
  EXPECT_EQ(copy.section.W_pl_z, w_z);
}

// Every field that enters the section model, changed once, is a new
// section; the fields that do not (the welds of a welded section, its
// name and material: the plastic line is the program's own) find the
// section of the base.
TEST_F(Plastic_Capacity_Cache_Test, EachChangeOfTheModelIsCalculatedAnew) {
  struct Change {
    const char* source;
    std::function<void(Section_Input&)> apply;
    bool calculated;  // true: a new calculation; false: the base is reused
  };
  const Change changes[] = {
      {"height", [](Section_Input& i) { i.section.h = 310; }, true},
      {"height by 1e-9 mm", [](Section_Input& i) { i.section.h += 1e-9; }, true},
      {"web thickness", [](Section_Input& i) { i.section.t_w = 7.2; }, true},
      {"top flange width", [](Section_Input& i) { i.section.b_fo = 160; }, true},
      {"top flange thickness", [](Section_Input& i) { i.section.t_fo = 11; }, true},
      {"bottom flange width", [](Section_Input& i) { i.section.b_fu = 140; }, true},
      {"bottom flange thickness", [](Section_Input& i) { i.section.t_fu = 12; }, true},
      {"root radius", [](Section_Input& i) { i.section.r = 18; }, true},
      {"welded instead of rolled: no fillets", [](Section_Input& i) { i.section.rolled = 0; }, true},
      {"a tee instead of an I", [](Section_Input& i) { i.section.kind = PROFILE_T; }, true},
      {"a stiffener on the web",
       [](Section_Input& i) {
         i.with_groups = true;
         i.groups[0].count = 1;
         i.groups[0].stiffener = Section(PROFILE_FLAT_BAR, 60, 6, 0, 0);
         i.groups[0].positions[0] = 100;
       },
       true},
      {"a hole in the web",
       [](Section_Input& i) {
         i.with_holes = true;
         i.holes[0].width[0] = 40;
         i.holes[0].centre[0] = 120;
       },
       true},
      {"groups and holes given but empty: the same model", [](Section_Input& i) { i.with_groups = i.with_holes = true; },
       false},
      {"another I-like kind of the same plates: the same model", [](Section_Input& i) { i.section.kind = PROFILE_H; },
       false},
      {"the profile name", [](Section_Input& i) { i.section.name[0] = 'X'; }, false},
      {"the material's yield strength", [](Section_Input& i) { i.section.material.f_y += 100.0; }, false},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.source);
    Clear_Plastic_Capacity_Cache();
    Section_Input base = Rolled_I_300();
    int result = -1;
    ASSERT_EQ(Values_Counted(base, &result).computed, 1u);
    ASSERT_EQ(result, 0);
    Section_Input changed = Rolled_I_300();
    change.apply(changed);
    const Counts_Delta delta = Values_Counted(changed, &result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(delta.computed, change.calculated ? 1u : 0u);
    EXPECT_EQ(delta.reused, change.calculated ? 0u : 1u);
    if (!change.calculated) {
      EXPECT_EQ(changed.section.W_pl_y, base.section.W_pl_y);
      EXPECT_EQ(changed.section.W_pl_z, base.section.W_pl_z);
    }
  }
}

// One record edited in place between two calls: the second call sees the
// new section, not the one at the same address.
TEST_F(Plastic_Capacity_Cache_Test, ARecordEditedInPlaceIsANewSection) {
  Section_Input input = Rolled_I_300();
  int result = -1;
  ASSERT_EQ(Values_Counted(input, &result).computed, 1u);
  const double w_y = input.section.W_pl_y;
  input.section.h = 400;
  EXPECT_EQ(Values_Counted(input, &result).computed, 1u);
  ASSERT_EQ(result, 0);
  // W_pl,y grows with the lever arm of the flanges: b t_f (h - t_f) alone
  // adds 150 × 10.7 × 100 mm³.
  EXPECT_GT(input.section.W_pl_y, w_y + 150 * 10.7 * 100);
}

// A model that cannot give capacities fails each time, even when a section
// of the same content was calculated before: built anew but not analysed,
// it is refused rather than answered from the cache.
TEST_F(Plastic_Capacity_Cache_Test, AFailureIsNeverTakenFromTheCache) {
  Section_Input input = Rolled_I_300();
  int result = -1;
  ASSERT_EQ(Values_Counted(input, &result).computed, 1u);

  Build_Section_Model(input.section, nullptr, nullptr, 0, 0, nullptr);  // not analysed
  Plastic_Capacity_Set set;
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    const Plastic_Capacity_Cache_Counts before = Get_Plastic_Capacity_Cache_Counts();
    EXPECT_EQ(Calc_Cached_Plastic_Capacities(&set), 0);
    const Plastic_Capacity_Cache_Counts after = Get_Plastic_Capacity_Cache_Counts();
    EXPECT_EQ(after.computed - before.computed, 1u);
    EXPECT_EQ(after.reused, before.reused);
    for (const Plastic_Capacity& record : set.record) EXPECT_EQ(record.w, -1.0);
  }
  EXPECT_EQ(Calc_Cached_Plastic_Capacities(nullptr), 0);
}

// More sections than the cache keeps: the least recently used one is
// calculated again, the one just used is not.
TEST_F(Plastic_Capacity_Cache_Test, TheLeastRecentlyUsedSectionMakesRoom) {
  auto height = [](int k) { return 300.0 + k; };
  int result = -1;
  for (int k = 0; k < PLASTIC_CAPACITY_CACHE_SIZE; ++k) {
    Section_Input input = Rolled_I_300();
    input.section.h = height(k);
    ASSERT_EQ(Values_Counted(input, &result).computed, 1u) << k;
  }
  Section_Input first = Rolled_I_300();
  first.section.h = height(0);
  EXPECT_EQ(Values_Counted(first, &result).reused, 1u);  // now the most recent
  Section_Input one_more = Rolled_I_300();
  one_more.section.h = height(PLASTIC_CAPACITY_CACHE_SIZE);
  EXPECT_EQ(Values_Counted(one_more, &result).computed, 1u);  // replaces height(1)
  EXPECT_EQ(Values_Counted(first, &result).reused, 1u);
  Section_Input second = Rolled_I_300();
  second.section.h = height(1);
  EXPECT_EQ(Values_Counted(second, &result).computed, 1u);
}

}  // namespace
