#include "cross_sections/section_cache.h"

#include <gtest/gtest.h>

#include "section_analysis/section_analysis.h"
#include "section_analysis/section_test_models.h"

namespace {

class Section_Cache_Test : public section_test::Parts_Analysis_Test {};

Section_Cache_Key Key_Of_Kind(int kind) {
  Section_Cache_Key key;
  key.fixed.kind = kind;
  key.fixed.descriptor[0] = 42;
  return key;
}

// The descriptor route remembers a section after its analysis; any later
// analysis of the one model, successful or not, makes the key match nothing.
TEST_F(Section_Cache_Test, DescriptorKeyHoldsUntilTheModelIsAnalysedAgain) {
  section_test::Build_I_Section();
  ASSERT_EQ(Compute_Section_Model(), 0);
  const Section_Cache_Key key = Key_Of_Kind(4);
  ASSERT_EQ(Remember_Descriptor_Section(&key), 1);
  EXPECT_EQ(Compare_Section_Cache_Key(&Current_Descriptor_Section_Key(), &key), 0);
  EXPECT_EQ(Compare_Section_Cache_Key(&Current_Descriptor_Section_Key(), &key), 0);  // reading changes nothing

  section_test::Build_I_Section();
  ASSERT_EQ(Compute_Section_Model(), 0);
  EXPECT_EQ(Current_Descriptor_Section_Key().fixed.kind, SECTION_CACHE_KEY_NO_MATCH);
  EXPECT_NE(Compare_Section_Cache_Key(&Current_Descriptor_Section_Key(), &key), 0);

  // A failed analysis replaces the model all the same.
  ASSERT_EQ(Remember_Descriptor_Section(&key), 1);
  Init_Section_Model();
  EXPECT_NE(Compute_Section_Model(), 0);
  EXPECT_EQ(Current_Descriptor_Section_Key().fixed.kind, SECTION_CACHE_KEY_NO_MATCH);

  // Nothing to remember: no match either.
  EXPECT_EQ(Remember_Descriptor_Section(nullptr), 0);
  EXPECT_EQ(Current_Descriptor_Section_Key().fixed.kind, SECTION_CACHE_KEY_NO_MATCH);
  Free_Section_Cache_Key(&Descriptor_Section_Key);
}

}  // namespace
