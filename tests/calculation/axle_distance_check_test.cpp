// The distance a_R of the wheel axles of a crane-runway girder in the
// input check, walked from well below 0 through 0 to just above, in every
// place a run takes it and in those it does not.
//
// A negative distance is no distance of two wheels: where the run takes
// a_R (the second wheel on the top flange in the load introduction, the
// wheels on the bottom flange in both crane-runway editions) it is refused
// as it stands, by name with its value, in one list line and one box
// naming the field, as plate buckling refuses its own ("Fehler: a_R =
// -20.0 mm < 0", input_check_test.cpp).  It was once taken as one wheel on
// the top flange without a word (the pair it stands for fails), and on the
// bottom flange refused as missing without its value.  From 0 up the
// check leaves the top flange's distance to the run (0 up to 0.001 mm one
// wheel, above a pair); on the bottom flange a distance below 0.001 mm is
// missing, from 0.001 mm on it is given.  Where the run does not take a_R
// (the fatigue edition's top flange, a bending girder, plate buckling
// without its transverse load) the value is held against its bound only.
// The position keeps a_R as entered in every case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculation/input_check.h"
#include "calculation_fixtures.h"
#include "output/list_capture.h"
#include "platform/cp850_text.h"

using namespace calculation_test;

namespace {

// Where the position carries its wheels.
struct Place {
  const char* source;
  Edition edition;
  int crane_girder;
  int load_flange;
  bool taken;   // the run takes a_R: a negative one is refused
  bool bottom;  // on the bottom flange: below 0.001 mm missing
};

const Place PLACES[] = {
    {"163 crane-runway girder, top flange", LOAD_INTRODUCTION, 1, LOAD_FLANGE_TOP, true, false},
    {"163 crane-runway girder, bottom flange", LOAD_INTRODUCTION, 1, LOAD_FLANGE_BOTTOM, true, true},
    {"162 crane-runway girder, bottom flange", FATIGUE, 1, LOAD_FLANGE_BOTTOM, true, true},
    {"162 crane-runway girder, top flange", FATIGUE, 1, LOAD_FLANGE_TOP, false, false},
    {"163 bending girder", LOAD_INTRODUCTION, 0, LOAD_FLANGE_TOP, false, false},
    {"160 without its transverse load", PLATE_BUCKLING, 0, LOAD_FLANGE_TOP, false, false},
};

// The values walked (mm) and how a refusal writes each: with the digits
// that show it below 0.
const struct {
  double a_R;
  const char* written;  // the value in the refusal's line; none: not negative
} VALUES[] = {
    {-100.0, "-100.0"}, {-0.001, "-0.001"}, {-0.0001, "-0.0001"}, {0.0, nullptr},
    {0.0005, nullptr},  {0.001, nullptr},   {0.0011, nullptr},    {1000.0, nullptr},
};

TEST(Axle_Distance_Check, ANegativeDistanceIsRefusedByNameWhereTheRunTakesIt) {
  const Batch_Mode_Scope interactive(false);
  const std::string missing = "Fehler: Abstand der Radachsen"_cp;
  for (const Place& place : PLACES) {
    for (const auto& value : VALUES) {
      SCOPED_TRACE(testing::Message() << place.source << ", a_R = " << value.a_R << " mm");
      Forget_Shown_Input_Boxes();
      Test_Position position;
      Init_Edition(&position.p, place.edition);
      position->crane_girder = place.crane_girder;
      position->load_flange = place.load_flange;
      if (place.bottom) {
        // Welded flanges and the wheels 100 mm from the flange's edge: the
        // lever arm (300 - 11)/2 - 0.8·√2·5 - 100 = 38.8 mm stands.
        position->girder.a_o = position->girder.a_u = 5.0;
        position->n_y = 100.0;
      }
      position->a_R = value.a_R;
      const output_test::List_Capture list;
      int result = -1;
      const std::string boxes = Boxes_Of([&] { result = Check_Position_Input(&position.p, list.get(), 1, 1); });
      const bool refused = place.taken && value.written;
      if (refused) {
        const std::string line = std::string("Fehler: a╬\\R╬r = "_cp) + value.written + " mm < 0";
        EXPECT_EQ(result, 1);
        EXPECT_EQ(list.text(), Expected_List({{Expected_Line::ALARM, line}}));
        EXPECT_EQ(boxes, std::string("Eingabefehler\nFehler: a_R negativ !\nFehler: a_R = ") + value.written +
                             " mm < 0\n");
      } else {
        EXPECT_EQ(list.text().find("a╬\\R╬r = -"_cp), std::string::npos) << list.text();
        EXPECT_EQ(boxes.find("a_R negativ"), std::string::npos) << boxes;
        // Missing on the bottom flange below 0.001 mm; any other place and
        // value leaves the sample girder computable.
        const bool absent = place.bottom && value.a_R < 0.001;
        EXPECT_EQ(list.text().find(missing) != std::string::npos, absent) << list.text();
        EXPECT_EQ(result, absent ? 1 : 0) << list.text();
      }
      EXPECT_EQ(position->a_R, value.a_R);
    }
  }
}

}  // namespace
