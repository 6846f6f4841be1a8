// The system sketch of a position: what the sketch record receives, the
// drawing area, the failure line and the scale handed back, with the
// drawing itself scripted (system_sketch_double.h).
#include <gtest/gtest.h>

#include <string>

#include "calculation/preconditions.h"
#include "calculation_fixtures.h"
#include "cross_sections/cross_section_check.h"
#include "platform/cp850_text.h"
#include "system_sketch_double.h"

using namespace calculation_test;

namespace {

// One sketch of the position into a list; the record the drawing got.
struct Sketch_Run {
  // Starts at -1, which none of the tests expects, so a 0.0 seen after a run was returned by
  // Print_System_Sketch and is not the initial value.
  double scale = -1.0;
  std::string list_text;
};

// Clears the recorded calls first, so the count after a run is that of this run alone, even when a
// test runs twice. System_Sketch_Scale is left as it is: a test that checks the returned scale has
// to set it beforehand. The list pointer in the recorded call belongs to the capture of this
// function and must not be used after the return.
Sketch_Run Run_Sketch(Position_Record& p) {
  System_Sketch_Calls.clear();
  const output_test::List_Capture list;
  Sketch_Run run;
  run.scale = Print_System_Sketch(&p, list.get());
  // The text is copied out here because the capture ends with this function.
  run.list_text = list.text();
  return run;
}

}  // namespace

TEST(System_Sketch, Web_stiffener_positions_from_the_top_flange_and_at_most_200) {
  Test_Position position;
  Init_Edition(&position.p, PLATE_BUCKLING);
  Check_Cross_Section(&position->girder, nullptr, 0, nullptr);
  position->longitudinal_stiffeners = 1;
  Stiffener_Layout& web = position->layouts[LAYOUT_WEB];
  web.count = 3;
  web.d_st0 = 200.0;
  web.d_st = 150.0;
  web.a_w = 4.0;
  web.side = STIFFENERS_BOTH_SIDES;
  // The double writes this value into the record instead of working out a scale. Getting exactly
  // 0.05 back shows that the return value is taken from the record after the drawing, so an exact
  // comparison is right. The global keeps its value for whatever runs later in the same process.
  System_Sketch_Scale = 0.05;
  const Sketch_Run run = Run_Sketch(position.p);
  // ASSERT rather than EXPECT: the lines below index element 0, which must not happen on an empty
  // vector.
  ASSERT_EQ(System_Sketch_Calls.size(), 1u);
  EXPECT_EQ(run.scale, 0.05);
  // This reference and g point into the recorded calls. The next Run_Sketch clears that vector, so
  // neither may be used after it; the second half of the test indexes the vector anew.
  const Sketch_Record& s = System_Sketch_Calls[0].sketch;
  const Stiffener_Group& g = s.groups[STIFFENER_GROUP_WEB];
  EXPECT_EQ(g.count, 3);
  // Only the first entry is a distance from the flange; those after it are spacings from the
  // stiffener before. The three stiffeners thus lie at 185, 335 and 485 mm below the flange, not
  // at 185, 150 and 150 mm.
  EXPECT_EQ(g.positions[0], 185.0);  // d_st,0 - t_fo = 200 - 15
  EXPECT_EQ(g.positions[1], 150.0);
  EXPECT_EQ(g.positions[2], 150.0);
  // Numbers count from 1 while the array counts from 0: entry 0 carries number 1, entry 2 number
  // 3.
  EXPECT_EQ(g.sub_panel_numbers[0], 1);
  EXPECT_EQ(g.sub_panel_numbers[2], 3);
  EXPECT_EQ(g.side, STIFFENERS_BOTH_SIDES);
  EXPECT_EQ(s.group_weld_a[STIFFENER_GROUP_WEB], 4.0);
  EXPECT_EQ(s.groups[STIFFENER_GROUP_TOP].count, 0);  // an I girder has only the web group
  EXPECT_EQ(System_Sketch_Calls[0].sketch_file, 1);
  EXPECT_EQ(System_Sketch_Calls[0].sigma_o, 0.0);
  EXPECT_EQ(System_Sketch_Calls[0].sigma_u, 0.0);
  EXPECT_EQ(run.list_text, "");

  // 250 stiffeners are entered and 200 must arrive, so index 199 is the last one filled. With the
  // spacing cut to 2 mm the whole entered row ends at 200 + 249·2 = 698 mm from the girder's top,
  // still on the 970 mm web.
  web.count = 250;
  web.d_st = 2.0;
  Run_Sketch(position.p);
  ASSERT_EQ(System_Sketch_Calls.size(), 1u);
  EXPECT_EQ(System_Sketch_Calls[0].sketch.groups[STIFFENER_GROUP_WEB].count, 200);
  EXPECT_EQ(System_Sketch_Calls[0].sketch.groups[STIFFENER_GROUP_WEB].positions[199], 2.0);
}

TEST(System_Sketch, The_positions_girder_keeps_its_own_section_values) {
  Test_Position position;
  Init_Edition(&position.p, PLATE_BUCKLING);
  Check_Cross_Section(&position->girder, nullptr, 0, nullptr);
  // A copy by value, taken after the check has filled in the section values and before the sketch
  // runs. Values left untouched compare exactly equal, so no tolerance is needed below.
  const Cross_Section before = position->girder;
  position->longitudinal_stiffeners = 1;
  position->layouts[LAYOUT_WEB].count = 1;
  position->layouts[LAYOUT_WEB].d_st0 = 300.0;
  // One side, so that the bar's area acts off the web's axis and dy differs from 0.
  position->layouts[LAYOUT_WEB].side = STIFFENERS_ONE_SIDE_RIGHT;
  Run_Sketch(position.p);
  ASSERT_EQ(System_Sketch_Calls.size(), 1u);
  EXPECT_EQ(position->girder.A, before.A);
  EXPECT_EQ(position->girder.I_y, before.I_y);
  EXPECT_EQ(position->girder.z_s, before.z_s);
  EXPECT_EQ(position->girder.y_s, before.y_s);
  // The record's copy holds the stiffened values: the flat bar 100 x 20 adds
  // 2000 mm² to 300·15·2 + 970·10 = 18 700 mm², and shifts y_s sideways.
  const System_Sketch_Call& call = System_Sketch_Calls[0];
  EXPECT_NEAR(call.sketch.girder.A, 20700.0, 1e-6);
  EXPECT_NE(call.dy, 0.0);
  // The centroid handed over beside the record must be the stiffened one as well. The bar sits 200
  // mm above mid-height of the symmetric girder, which moves the centroid by about 2000·200/20700
  // = 19.3 mm, so the unstiffened z_s would not match.
  EXPECT_EQ(call.z_s, call.sketch.girder.z_s);
}

// In plate buckling the height grows from 10 to 16 between two and three web stiffeners, hence the
// rows on either side of that step. A fixed scale leaves no area to fit the drawing into, so width
// and height arrive as 0.
TEST(System_Sketch, Drawing_area_by_scale_edition_and_stiffeners) {
  struct Row {
    const char* source;
    Edition edition;
    int web_stiffeners;
    double scale, width, height;
  } rows[] = {
      {"plate buckling, automatic scale, no stiffeners: 16 x 10", PLATE_BUCKLING, 0, 0.0, 16.0, 10.0},
      {"plate buckling, two web stiffeners: 16 x 10", PLATE_BUCKLING, 2, 0.0, 16.0, 10.0},
      {"plate buckling, three web stiffeners: 16 x 16", PLATE_BUCKLING, 3, 0.0, 16.0, 16.0},
      {"load introduction, automatic scale: 16 x 16", LOAD_INTRODUCTION, 0, 0.0, 16.0, 16.0},
      {"fixed scale 1:10: no area", PLATE_BUCKLING, 0, 10.0, 0.0, 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Test_Position position;
    Init_Edition(&position.p, row.edition);
    Check_Cross_Section(&position->girder, nullptr, 0, nullptr);
    position->print_settings.scale = row.scale;
    if (row.web_stiffeners) {
      position->longitudinal_stiffeners = 1;
      position->layouts[LAYOUT_WEB].count = row.web_stiffeners;
      position->layouts[LAYOUT_WEB].d_st0 = 200.0;
      // Three stiffeners end at 200 + 2·200 = 600 mm from the girder's top, within its height.
      position->layouts[LAYOUT_WEB].d_st = 200.0;
    }
    Run_Sketch(position.p);
    ASSERT_EQ(System_Sketch_Calls.size(), 1u);
    // The scale entered reaches the drawing unchanged (0 for automatic, 10 for 1:10). It is a
    // different value from the scale that the double leaves in the record.
    EXPECT_EQ(System_Sketch_Calls[0].scale, row.scale);
    EXPECT_EQ(System_Sketch_Calls[0].width, row.width);
    EXPECT_EQ(System_Sketch_Calls[0].height, row.height);
  }
}

TEST(System_Sketch, Show_switches_and_loads_by_edition) {
  struct Row {
    const char* source;
    Edition edition;
    int kind;
    int dimensions, panel_numbers, scale_line, notch_axes;
    bool loads;
  } rows[] = {
      {"plate buckling", PLATE_BUCKLING, PROFILE_I, 1, 1, 1, 0, true},
      {"fatigue", FATIGUE, PROFILE_I, 1, 0, 1, 1, true},
      {"load introduction", LOAD_INTRODUCTION, PROFILE_I, 1, 0, 1, 0, true},
      {"box girder: no loads", PLATE_BUCKLING, PROFILE_BOX, 1, 1, 1, 0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Test_Position position;
    Init_Edition(&position.p, row.edition);
    // The kind goes in before the check, so that the section values belong to the profile that is
    // drawn.
    position->girder.kind = row.kind;
    Check_Cross_Section(&position->girder, nullptr, 0, nullptr);
    // Plate buckling draws a transverse load that its run takes: the switch
    // on (switched off, it is neither drawn nor verified).
    position->buckling.transverse_load = 1;
    // The same loads are entered for each row, the box girder too, so its zeros below come from
    // the profile kind and not from missing input.
    position->F_GZG = 50000.0;
    position->H_GZG = -5000.0;
    position->e_y = 12.0;
    position->n_y = 40.0;
    // F_GZG stays at 50000 beside it; the two differ so that the expected 70000 shows which one
    // was drawn.
    if (row.edition == LOAD_INTRODUCTION) position->F_GZT = 70000.0;
    Run_Sketch(position.p);
    ASSERT_EQ(System_Sketch_Calls.size(), 1u);
    const Sketch_Record& s = System_Sketch_Calls[0].sketch;
    EXPECT_EQ(s.show_dimensions, row.dimensions);
    EXPECT_EQ(s.show_panel_numbers, row.panel_numbers);
    EXPECT_EQ(s.show_scale, row.scale_line);
    EXPECT_EQ(s.show_notch_axes, row.notch_axes);
    // The load introduction draws its ultimate load.
    EXPECT_EQ(s.wheel_load, row.loads ? (row.edition == LOAD_INTRODUCTION ? 70000.0 : 50000.0) : 0.0);
    // The lateral load comes from H_GZG in the load introduction too, and keeps its negative sign.
    EXPECT_EQ(s.lateral_load, row.loads ? -5000.0 : 0.0);
    EXPECT_EQ(s.rail_eccentricity, row.loads ? 12.0 : 0.0);
    EXPECT_EQ(s.wheel_edge_distance, row.loads ? 40.0 : 0.0);
    // -1 stands for no load carrier and is expected in the other editions, even where a wheel load
    // is drawn.
    EXPECT_EQ(s.load_kind, row.edition == LOAD_INTRODUCTION ? LOAD_BY_CROSSING_GIRDER : -1);
  }
}

// The crossing girder or welded-on plate of a bending girder stands on the
// flange entered, with a load or without one (it once stood on the top
// flange of a girder without load whatever was entered); a crane-runway
// girder's rail follows its wheel, which is drawn only with a load.
TEST(System_Sketch, A_load_carrier_stands_on_the_flange_entered_loaded_or_not) {
  const struct {
    const char* source;
    int crane_girder, kind, flange;
    double F;
    int below;
  } rows[] = {
      {"crossing girder below, loaded", 0, LOAD_BY_CROSSING_GIRDER, 1, 70000.0, 1},
      {"crossing girder below, no load", 0, LOAD_BY_CROSSING_GIRDER, 1, 0.0, 1},
      {"welded-on plate below, no load", 0, LOAD_BY_WELDED_PLATE, 1, 0.0, 1},
      {"crossing girder on top, no load", 0, LOAD_BY_CROSSING_GIRDER, 0, 0.0, 0},
      {"crane-runway girder, wheel below without a load", 1, LOAD_BY_CROSSING_GIRDER, 1, 0.0, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    Test_Position position;
    Init_Edition(&position.p, LOAD_INTRODUCTION);
    Check_Cross_Section(&position->girder, nullptr, 0, nullptr);
    position->crane_girder = row.crane_girder;
    // The crane-runway row enters a crossing girder on the bottom flange as well, yet expects 0:
    // crane_girder takes precedence over the kind of load.
    position->load_intro.load_kind = row.kind;
    position->load_flange = row.flange;
    position->F_GZT = row.F;
    Run_Sketch(position.p);
    ASSERT_EQ(System_Sketch_Calls.size(), 1u);
    EXPECT_EQ(System_Sketch_Calls[0].sketch.load_on_bottom_flange, row.below);
  }
}

TEST(System_Sketch, Crane_rail_rib_and_notch_points_of_a_fatigue_position) {
  Test_Position position;
  Init_Edition(&position.p, FATIGUE);
  Check_Cross_Section(&position->girder, nullptr, 0, nullptr);
  position->crane_girder = 1;
  Update_Crane_Rail_Properties(&position->crane_rail);
  position->crane_rail.e_s = 25.0;
  position->transverse_stiffeners = 1;
  position->c_st = 30.0;
  // The two weld sizes differ, so a mix-up of web and flange weld in the record would show.
  position->a_st_w = 4.0;
  position->a_st_f = 5.0;
  position->fatigue_block.point_count = 2;
  position->fatigue_block.points[0].kind = NOTCH_GIRDER;
  position->fatigue_block.points[0].y = -10.0;
  position->fatigue_block.points[0].z = 19.0;
  position->fatigue_block.points[1].kind = NOTCH_CRANE_RUNWAY;
  // An inactive point keeps its place: the count stays 2 and its kind becomes -1, so the indices
  // in the record still match those of the fatigue block.
  position->fatigue_block.points[1].active = 0;
  Run_Sketch(position.p);
  ASSERT_EQ(System_Sketch_Calls.size(), 1u);
  const Sketch_Record& s = System_Sketch_Calls[0].sketch;
  EXPECT_EQ(s.crane_girder, 1);
  // Not entered in this test: b_r, like the rail's a_w and the rib's h below, comes from the
  // position's setup.
  EXPECT_EQ(s.rail.b_r, 50.0);
  EXPECT_EQ(s.rail.h_r, position->crane_rail.h_r);
  EXPECT_EQ(s.rail.e_s, 25.0);
  EXPECT_EQ(s.rail.a_w, 5.0);
  EXPECT_EQ(s.transverse_stiffener_present, 1);
  EXPECT_EQ(s.transverse_stiffener.h, 100.0);
  EXPECT_EQ(s.rib_cope, 30.0);
  EXPECT_EQ(s.rib_weld_web, 4.0);
  EXPECT_EQ(s.rib_weld_flange, 5.0);
  EXPECT_EQ(s.rib_full_height, 1);
  EXPECT_EQ(s.notch_count, 2);
  EXPECT_EQ(s.notches[0].kind, NOTCH_GIRDER);
  EXPECT_EQ(s.notches[0].y_f, -10.0);
  EXPECT_EQ(s.notches[0].z_f, 19.0);
  EXPECT_EQ(s.notches[1].kind, -1);
}

TEST(System_Sketch, Nothing_without_a_list_or_with_Grafik_off_and_a_failure_line_without_values) {
  Test_Position position;
  Init_Edition(&position.p, PLATE_BUCKLING);
  Check_Cross_Section(&position->girder, nullptr, 0, nullptr);
  System_Sketch_Calls.clear();
  // Called directly, since Run_Sketch always supplies a list.
  EXPECT_EQ(Print_System_Sketch(&position.p, nullptr), 0.0);
  position->print_settings.graphic = 0;
  // Differs from 0, so the 0.0 expected next cannot be a scale left by the drawing.
  System_Sketch_Scale = 0.05;
  Sketch_Run run = Run_Sketch(position.p);
  EXPECT_EQ(run.scale, 0.0);
  EXPECT_TRUE(System_Sketch_Calls.empty());
  EXPECT_EQ(run.list_text, "");

  // Back on, as otherwise the run would end silently as above and never reach the section values.
  position->print_settings.graphic = 1;
  // Zeroed after the check in the setup, so the failure has to be noticed during the sketch run
  // itself, which then prints the alarm line and draws nothing.
  position->girder.h = 0.0;
  position->girder.t_w = 0.0;
  run = Run_Sketch(position.p);
  EXPECT_EQ(run.scale, 0.0);
  EXPECT_TRUE(System_Sketch_Calls.empty());
  EXPECT_EQ(run.list_text, Expected_List({{Expected_Line::ALARM, "Querschnittswerte nicht ermittelbar"}}));
}

// A transverse load that the plate-buckling run leaves out (its switch off)
// is not drawn; switched on, on either flange, it is.  The fatigue edition
// takes F_z,Ed whatever the plate-buckling block says.
TEST(System_Sketch, A_switched_off_transverse_load_of_plate_buckling_is_not_drawn) {
  struct Row {
    const char* source;
    Edition edition;
    int switch_on, flange;
    double drawn;  // N
  } rows[] = {
      {"plate buckling, switch off, top flange", PLATE_BUCKLING, 0, 0, 0.0},
      {"plate buckling, switch off, bottom flange", PLATE_BUCKLING, 0, 1, 0.0},
      {"plate buckling, switch on, top flange", PLATE_BUCKLING, 1, 0, 150e3},
      {"plate buckling, switch on, bottom flange", PLATE_BUCKLING, 1, 1, 150e3},
      {"fatigue, the plate-buckling switch off", FATIGUE, 0, 0, 150e3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Test_Position position;
    Init_Edition(&position.p, row.edition);
    Check_Cross_Section(&position->girder, nullptr, 0, nullptr);
    position->buckling.transverse_load = row.switch_on;
    position->load_flange = row.flange;
    // Plate buckling and fatigue both take their load from this field, so one entry serves all
    // rows.
    position->F_GZG = 150e3;
    Run_Sketch(position.p);
    // Leaving out the load does not leave out the sketch: the drawing is still called once, with a
    // wheel load of 0.
    ASSERT_EQ(System_Sketch_Calls.size(), 1u);
    EXPECT_EQ(System_Sketch_Calls[0].sketch.wheel_load, row.drawn);
  }
}
