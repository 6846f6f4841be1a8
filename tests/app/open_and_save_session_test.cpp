// Opening a position at the window and saving it unchanged ("Ende",
// "speichern und beenden", on the screen of 1280 × 1024 pixels) changes
// nothing but what reading and checking the position derive from what was
// entered.  The samples hold a few fields that the program derives when it
// reads them, and the edge fixtures a value that the reading puts right:
//   162: the strengths of the position's material (line 8; the grade S235
//   gives them), the notch points the fatigue edition generates (the count,
//   line 39 fourth value, and the points after it) and the load length s_s
//   (line 60, fifth value);
//   163: the damage-equivalence factors (line 38) and the library name that
//   its parametric transverse stiffener does not use (line 104);
//   a flat rail's worn height, area and moments (line 11, fourth to eighth
//   value) from its height h; a missing flange thickness (0) as the other
//   flange's; the rail's bolt distance e_s as its magnitude; the girder's
//   material block as the position's.
// Anything else that changes is a field nobody touched: the 162 sample with
// the rail height h = -1 mm once saved its HE 400 A as profile kind 4 (an I)
// instead of 5 (an H), because the profile panel took the first kind of the
// I family that fits the name and the refused run never came to the
// library, which names the kind.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/program_session.h"
#include "app/position_text.h"
#include "app/saved_fields.h"
#include "support/test_support.h"

namespace {

using namespace app_test;
using test_support::Read_File;

std::string Sample(const char* file) { return Read_File(COMPONENT + "B001_0" + file + ".INP"); }

struct Fixture {
  const char* source;
  const char* edition;
  std::string position;
  std::vector<Field> derived;
  int notch_table = 0;  // the line followed by generated notch points in the file saved; 0 none
};

std::vector<Fixture> Fixtures() {
  return {
      {"160 sample", "160", Sample("1"), {}},
      {"162 sample", "162", Sample("2"), FATIGUE_SAMPLE, FATIGUE_NOTCH_TABLE},
      {"163 sample", "163", Sample("3"), LOAD_INTRODUCTION_SAMPLE},
      {"162, rail height h = -1 mm (refused)", "162", With_Value(Sample("2"), 24, 4, "-1.000000"),
       {{8, WHOLE_LINE}, {11, 4}, {11, 5}, {11, 6}, {11, 7}, {11, 8}}},
      {"163, t_fu = -13 mm (refused)", "163", With_Value(Sample("3"), 26, 8, "-13.000000"), LOAD_INTRODUCTION_SAMPLE},
      {"163, e_s = -25 mm (refused)", "163", With_Value(Sample("3"), 16, 6, "-25.000000"), LOAD_INTRODUCTION_SAMPLE},
      {"163, the girder's material block S355", "163", With_Value(Sample("3"), 29, 1, "2"),
       With(LOAD_INTRODUCTION_SAMPLE, {{29, 1}})},
      {"160, t_fo = 0", "160", With_Value(Sample("1"), 26, 6, "0.000000"), {{26, 6}}},
  };
}

void Expect_Only_Derived_Changes(const std::string& opened, const std::string& saved, const Fixture& f) {
  Expect_Saved_But_For(opened, saved, f.derived, f.notch_table);
}

class Open_And_Save_Session : public Program_Session {};

TEST_F(Open_And_Save_Session, AnUnchangedPositionIsSavedWithWhatWasReadButForWhatIsDerived) {
  for (const Fixture& f : Fixtures()) {
    SCOPED_TRACE(f.source);
    SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = f.edition;
    Expect_Only_Derived_Changes(f.position, Open_And_Save_Unchanged(f.position), f);
  }
}

// A file this program wrote holds what it derives: opened and saved
// unchanged once more, it is saved byte for byte.
TEST_F(Open_And_Save_Session, AFileThisProgramWroteIsSavedByteForByte) {
  for (const Fixture& f : Fixtures()) {
    SCOPED_TRACE(f.source);
    SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = f.edition;
    const std::string written = Open_And_Save_Unchanged(f.position);
    EXPECT_EQ(Open_And_Save_Unchanged(written), written);
  }
}

}  // namespace
