// Scenarios of the girder preview whose scale lives for the whole run,
// each run in a process of its own by preview_scale_run_test.cpp.  Every
// scenario writes what it sees to standard output, one line per drawing.
//
//     preview_scenarios SCENARIO
#include <cstdio>

#include "platform/screen_test_support.h"
#include "position/position_record.h"
#include "sketches/sketch_preview.h"
#include "support/scenario_driver.h"
#include "widgets/screen_colours.h"

namespace {

Cross_Section Girder(int kind, double h, double t_w, double b, double t_f) {
  Cross_Section s;
  Init_Cross_Section(&s);
  s.kind = kind;
  s.h = h;
  s.t_w = t_w;
  s.b_fo = s.b_fu = b;
  s.t_fo = s.t_fu = t_f;
  s.a_o = s.a_u = 5;
  return s;
}

// A Z girder first, then an I 300 x 600 in a 320 x 240 rectangle, then the
// Z again.
int Scale_Of_The_Run() {
  const screen_test::Small_Screen screen("400x300");
  Init_Screen_Colours();
  static Position_Record position;
  Sketch_Preview_Options options;
  options.position = &position;
  std::printf("start: %.3f\n", Preview_Scale);
  const struct {
    const char* name;
    Cross_Section girder;
  } drawings[] = {{"Z first", Girder(PROFILE_Z, 300, 8, 200, 12)},
                  {"I 300 x 600", Girder(PROFILE_I, 600, 10, 300, 20)},
                  {"Z again", Girder(PROFILE_Z, 300, 8, 200, 12)}};
  for (const auto& drawing : drawings) {
    position.girder = drawing.girder;
    Draw_Sketch_Preview(10, 20, 330, 260, &options);
    std::printf("%s: %.3f\n", drawing.name, Preview_Scale);
  }
  return 0;
}

constexpr test_support::Scenario SCENARIOS[] = {{"scale_of_the_run", Scale_Of_The_Run}};

}  // namespace

int main(int argc, char** argv) { return test_support::Run_Scenario_Main(argc, argv, SCENARIOS); }
