// Clamp callbacks of the print settings' number fields and the import tooltip.
#include "output/shared_dialogs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ClampCallbacks, CorrectTheFieldInPlace) {
  struct Case {
    const char* source;
    void (*clamp)(double*);
    double value, expected;
  };
  // Each clamp gets one value below its bound, which must land on the bound (0.9 becomes 1.0), and
  // one above it, which must come back unchanged.
  const Case cases[] = {
      {"non-negative", Clamp_Non_Negative, -0.001, 0.0},
      {"non-negative keeps 0.5", Clamp_Non_Negative, 0.5, 0.5},
      {"at least one", Clamp_At_Least_One, 0.9, 1.0},
      {"at least one keeps 7", Clamp_At_Least_One, 7.0, 7.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    double value = c.value;
    c.clamp(&value);
    EXPECT_EQ(value, c.expected);
    c.clamp(nullptr);  // no field: nothing to correct
  }
}

TEST(ImportHint, ThreeProgramsInCodePage850) {
  // The literal is split after \xE1 because a hex escape takes every hex digit that follows, so
  // the "e" of "enimport" would join it; \x84 needs no split, as "g" is no hex digit.
  EXPECT_EQ(std::string(Get_Import_Hint_Text()),
            "Schnittgr\x94\xE1" "enimport aus\nZ9-TEKO\xFD (2D-Rahmen)\nZ9-BRIX\xFD (3D-Stabtragwerk)\n"
            "Z9-MOVEN (Durchlauftr\x84ger)");
}

}  // namespace
