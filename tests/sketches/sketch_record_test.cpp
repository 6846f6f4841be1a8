// The sketch record: the initial values of its fields, and the panel numbers
// and counts the drawings read from it, which never index past its arrays
// whatever count a file brought in.
#include "sketches/sketch_record.h"

#include <gtest/gtest.h>

#include <string>

// Sets up records and stiffener groups by hand, some with counts no drawing could use, and
// compares what the record's functions give back with literal values. Each test walks a table of
// rows, and SCOPED_TRACE names the row that failed. The tests share no state, so they can run in
// any order.
TEST(SketchRecord, InitialValues) {
  Sketch_Record sketch;
  // These seven fields start away from their expected values, so one that Init_Sketch_Record
  // leaves alone fails its row: load_kind would stay 2 instead of -1.
  sketch.load_kind = 2;
  sketch.rib_full_height = 0;
  sketch.scale = 7.0;
  sketch.groups[STIFFENER_GROUP_WEB].count = 3;
  sketch.notch_count = 4;
  sketch.show_dimensions = 1;
  sketch.end_plate_shown = 1;
  // Has to come before the table, which copies the fields' values when it is built.
  Init_Sketch_Record(&sketch);
  struct Row {
    const char* source;
    double value, expected;
  } rows[] = {
      {"load kind: none", static_cast<double>(sketch.load_kind), -1},
      {"rib full height", static_cast<double>(sketch.rib_full_height), 1},
      {"scale per mm: nothing drawn", sketch.scale, 0},
      {"crane girder", static_cast<double>(sketch.crane_girder), 0},
      {"rib shown", static_cast<double>(sketch.transverse_stiffener_present), 0},
      {"web stiffeners", static_cast<double>(sketch.groups[STIFFENER_GROUP_WEB].count), 0},
      {"notch marks", static_cast<double>(sketch.notch_count), 0},
      {"dimensions", static_cast<double>(sketch.show_dimensions), 0},
      {"panel numbers", static_cast<double>(sketch.show_panel_numbers), 0},
      {"scale line", static_cast<double>(sketch.show_scale), 0},
      {"end plate shown", static_cast<double>(sketch.end_plate_shown), 0},
      {"wheel load", sketch.wheel_load, 0},
      {"girder kind", static_cast<double>(sketch.girder.kind), PROFILE_NONE},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(row.value, row.expected);
  }
  EXPECT_EQ(sketch.crossing_name[0], '\0');
}

TEST(SketchRecord, PanelNumbersRunFromOneToCountPlusOne) {
  // The filler stores the numbers of the panels before each stiffener; the
  // last panel's number, count + 1, has no slot for 200 stiffeners.
  Stiffener_Group one;
  one.count = 1;
  one.sub_panel_numbers[0] = 1;
  Stiffener_Group full;
  full.count = STIFFENER_CAPACITY;
  for (int i = 0; i < STIFFENER_CAPACITY; ++i) full.sub_panel_numbers[i] = i + 1;
  // Slots 0 to 199 keep 1 to 200 and only the count is too large. Limited to 200, it makes panel
  // 200 the last one, numbered 201, and panel 201 gets 0.
  Stiffener_Group from_a_file = full;
  from_a_file.count = 250;
  Stiffener_Group negative;
  // Taken as 0 stiffeners, which still leaves one panel: panel 0 is numbered 0 + 1 = 1, though no
  // slot was filled.
  negative.count = -4;
  struct Row {
    const char* source;
    // Refers to the groups above without copying them, so they must outlive the table.
    const Stiffener_Group& group;
    int panel, number;
  } rows[] = {
      {"one stiffener: first panel", one, 0, 1},
      {"one stiffener: second panel", one, 1, 2},
      {"one stiffener: no third panel", one, 2, 0},
      {"200 stiffeners: panel 199", full, 199, 200},
      {"200 stiffeners: the last panel", full, 200, 201},
      {"250 from a file count as 200", from_a_file, 200, 201},
      {"250 from a file: nothing beyond", from_a_file, 201, 0},
      {"a negative panel", one, -1, 0},
      {"a negative count: one panel", negative, 0, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(Sketch_Panel_Number(row.group, row.panel), row.number);
  }
  EXPECT_EQ(Sketch_Stiffener_Count(from_a_file), STIFFENER_CAPACITY);
  EXPECT_EQ(Sketch_Stiffener_Count(negative), 0);
}

TEST(SketchRecord, NotchCountWithinTheFiftyMarks) {
  struct Row {
    int count, expected;
  } rows[] = {{7, 7}, {50, 50}, {60, 50}, {-3, 0}};
  Sketch_Record sketch;
  Init_Sketch_Record(&sketch);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.count);
    // Each row overwrites the count, so one record serves them all; 60 is cut to 50 and -3 raised
    // to 0.
    sketch.notch_count = row.count;
    EXPECT_EQ(Sketch_Notch_Count(sketch), row.expected);
  }
}
