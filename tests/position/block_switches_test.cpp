// Every switch of the position file: its head lines and stiffening, the
// material, cross-section, buckling, fatigue, load-introduction, crane-rail
// and load blocks and the print settings.  A block written with a value
// outside the switch's documented values is refused by its reader (a damaged
// file) and the record is left as it was; its smallest and largest
// documented values are read back.  Such values used to be taken silently:
// a bearing stiffener of -1 was computed as a non-rigid end post, a load
// location of 9 as another one, a crane-girder switch of 2 as a crane
// girder, a load flange of -1 as the bottom flange.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cross_sections/cross_section_block.h"
#include "materials/material_record.h"
#include "output/print_settings.h"
#include "position/buckling_block.h"
#include "position/crane_rail.h"
#include "position/fatigue_block.h"
#include "position/file_version.h"
#include "position/load_combinations.h"
#include "position/load_introduction_block.h"
#include "position/position_file.h"
#include "position_test_support.h"

namespace {

using position_test::Init_Test_Position;
using test_support::Contents_Of;
using test_support::Stream_Of;

// One block: its writer and reader on a position, and the switch values of
// the position's record that the test compares.
struct Block {
  // Used together with the row's source in the trace of a failed check, so the two must tell one
  // row from another.
  const char* name;
  // Returns 0 when the block has been written. The position is const here, so a writer that needs
  // a changeable record has to work on a copy, as POSITION_FILE does.
  std::function<int(std::FILE*, const Position_Record&)> write;
  // Returns 0 when the block is taken and 1 when a value is refused. The refusal pointer must not
  // be null: On_Words assigns through it after every read, also after one that succeeded.
  std::function<int(std::FILE*, Position_Record&, Word_Refusal*)> read;
};

// A block reader on the words of a stream, its first refused word handed on.
template <typename Read>
std::function<int(std::FILE*, Position_Record&, Word_Refusal*)> On_Words(Read read) {
  // The reader is captured by value because the returned function outlives this call: the Block
  // constants keep it for the whole run of the tests.
  return [read](std::FILE* f, Position_Record& p, Word_Refusal* refusal) {
    // A new word reader is made for each call, so a refusal found in it belongs to this read and
    // not to an earlier one.
    File_Words words(f);
    // The result is held back because the refusal can be fetched only after the read and before
    // words goes out of scope.
    const int result = read(words, p);
    *refusal = words.refusal();
    return result;
  };
}

// The blocks are constants at namespace scope because Switch_Row keeps plain pointers to them.
// This reader takes the whole position, while its writer needs the buckling record only. The
// version is passed in as POSITION_FILE_VERSION, since the text being read was written just before
// by the writer paired with it.
const Block BUCKLING{"buckling",
                     [](std::FILE* f, const Position_Record& p) { return Write_Buckling_Block(f, &p.buckling); },
                     On_Words([](File_Words& f, Position_Record& p) { return Read_Buckling_Block(f, &p, POSITION_FILE_VERSION); })};
// Writer and reader see p.fatigue_block and nothing else of the position, so whatever a row needs
// beside its switch has to be set inside that record. The first_point preparation does this.
const Block FATIGUE{"fatigue",
                    [](std::FILE* f, const Position_Record& p) { return Write_Fatigue_Block(f, &p.fatigue_block); },
                    On_Words([](File_Words& f, Position_Record& p) {
                      return Read_Fatigue_Block(f, &p.fatigue_block, POSITION_FILE_VERSION);
                    })};
const Block LOAD_INTRODUCTION{
    "load introduction",
    [](std::FILE* f, const Position_Record& p) { return Write_Load_Introduction_Block(f, &p.load_intro); },
    On_Words([](File_Words& f, Position_Record& p) {
      return Read_Load_Introduction_Block(f, &p.load_intro, POSITION_FILE_VERSION);
    })};
const Block CRANE_RAIL{"crane rail",
                       [](std::FILE* f, const Position_Record& p) { return Write_Crane_Rail_Block(f, &p.crane_rail); },
                       On_Words([](File_Words& f, Position_Record& p) {
                         return Read_Crane_Rail_Block(f, &p.crane_rail, POSITION_FILE_VERSION);
                       })};

// The material, cross-section, load and print-settings readers take no version, unlike the four
// blocks above.
const Block MATERIAL{"material", [](std::FILE* f, const Position_Record& p) { return Write_Material(f, &p.material); },
                     On_Words([](File_Words& f, Position_Record& p) { return Read_Material(f, &p.material); })};
const Block SECTION{"cross-section",
                    [](std::FILE* f, const Position_Record& p) { return Write_Cross_Section(f, &p.girder); },
                    On_Words([](File_Words& f, Position_Record& p) { return Read_Cross_Section(f, &p.girder); })};
// The load block is read into and written from the position itself, not a record inside it. Its
// rows are therefore prepared with with_lists, which works on the position too.
const Block LOADS{"loads", [](std::FILE* f, const Position_Record& p) { return Write_Load_Block(f, &p); },
                  On_Words([](File_Words& f, Position_Record& p) { return Read_Load_Block(f, &p); })};
const Block PRINT_SETTINGS{
    "print settings",
    [](std::FILE* f, const Position_Record& p) { return Write_Print_Settings(f, &p.print_settings); },
    On_Words([](File_Words& f, Position_Record& p) { return Read_Print_Settings(f, &p.print_settings); })};
// The whole file, for the switches of its own lines.
const Block POSITION_FILE{"position file",
                          [](std::FILE* f, const Position_Record& p) {
                            // Write_Position_File takes a changeable position, but a Block's
                            // writer is handed a const one. The copy also keeps anything the
                            // writer changes away from the caller's record.
                            Position_Record copy = p;
                            return Write_Position_File(f, &copy);
                          },
                          [](std::FILE* f, Position_Record& p, Word_Refusal* refusal) {
                            // This reader takes the stream and the refusal pointer directly, so it
                            // has the shape of Block::read already and does not go through
                            // On_Words.
                            return Read_Position_File(f, &p, nullptr, refusal);
                          }};

// One switch under test: the block that carries it, the way to reach it in a position and its
// range. The range must have no gaps, since the test tries only its two ends and values outside
// it. A switch whose values depend on another one needs a row for each case, as the size of a rail
// does.
struct Switch_Row {
  const Block* block;
  const char* source;
  // Hands out a reference, so the same function stores the value before writing and reads it after
  // reading. The lambdas in the table spell out -> int& for this reason: without it their return
  // type would be deduced as plain int, which cannot be bound to the reference.
  std::function<int&(Position_Record&)> field;
  // Both ends belong to the range. The lowest may be negative: a point's kind runs from -1 to 3.
  int lowest, highest;
  // Runs on the record to be written, before the switch gets its value, and not on the record that
  // is read into.
  std::function<void(Position_Record&)> prepare;  // what the switch needs beside it, or none
};

// To cover a further switch, add a row here; the test takes its values from the row alone. Rows do
// not depend on each other or on their order.
std::vector<Switch_Row> Every_Switch() {
  // Makes the row of a switch that is 0 or 1 and needs nothing beside it. For such a row the two
  // ends are the whole range.
  const auto on_off = [](const Block* block, const char* source, std::function<int&(Position_Record&)> field) {
    return Switch_Row{block, source, std::move(field), 0, 1, nullptr};
  };
  // The rows on points[0] need a point that counts as part of the block. The kind set here is only
  // a starting value: the row "a point's kind" replaces it, because Block_With stores the switch
  // after the preparation.
  const auto first_point = [](Position_Record& p) {
    p.fatigue_block.point_count = 1;
    p.fatigue_block.points[0].kind = NOTCH_GIRDER;
  };
  // The highest size depends on the kind of rail, 6 for form A and 1 for form F, so size_index has
  // two rows. A size of 2 is taken for an A-rail and refused for an F-rail. Since the target is
  // not prepared, the reader must judge the size by the kind in the text, not by the one already
  // in the record.
  const auto a_rail = [](Position_Record& p) { p.crane_rail.kind = RAIL_FORM_A; };
  const auto f_rail = [](Position_Record& p) { p.crane_rail.kind = RAIL_FORM_F; };
  // The load block and the position file hold at least one combination.
  const auto with_lists = [](Position_Record& p) { Init_Load_Lists(&p, 1); };
  // Like on_off, but for the lines of the whole file, whose rows all need the load lists. The
  // lambda keeps its own copy of with_lists to put into each row.
  const auto file_switch = [with_lists](const char* source, std::function<int&(Position_Record&)> field) {
    return Switch_Row{&POSITION_FILE, source, std::move(field), 0, 1, with_lists};
  };
  // The last entry of a written-out row is its preparation; nullptr there gives an empty function,
  // which Block_With skips.
  return {
      file_switch("export of the results", [](Position_Record& p) -> int& { return p.export_results; }),
      file_switch("crane girder", [](Position_Record& p) -> int& { return p.crane_girder; }),
      file_switch("direct stress input", [](Position_Record& p) -> int& { return p.direct_stress_input; }),
      file_switch("online calculation", [](Position_Record& p) -> int& { return p.online_calculation; }),
      file_switch("biaxial bending", [](Position_Record& p) -> int& { return p.biaxial; }),
      file_switch("longitudinal stiffeners", [](Position_Record& p) -> int& { return p.longitudinal_stiffeners; }),
      file_switch("transverse stiffeners", [](Position_Record& p) -> int& { return p.transverse_stiffeners; }),
      {&POSITION_FILE, "side of the web stiffeners", [](Position_Record& p) -> int& { return p.layouts[LAYOUT_WEB].side; },
       STIFFENERS_ONE_SIDE_RIGHT, STIFFENERS_BOTH_SIDES, with_lists},

      {&LOADS, "load flange", [](Position_Record& p) -> int& { return p.load_flange; }, LOAD_FLANGE_TOP,
       LOAD_FLANGE_BOTTOM, with_lists},
      {&LOADS, "wheel position", [](Position_Record& p) -> int& { return p.wheel_position; }, 0,
       WHEEL_POSITION_COUNT - 1, with_lists},
      {&LOADS, "forces at the unstiffened centroid",
       [](Position_Record& p) -> int& { return p.forces_at_unstiffened_centroid; }, 0, 1, with_lists},
      {&LOADS, "bottom flange reinforced", [](Position_Record& p) -> int& { return p.bottom_flange_reinforced; }, 0, 1,
       with_lists},

      on_off(&MATERIAL, "own values", [](Position_Record& p) -> int& { return p.material.own_values; }),
      on_off(&MATERIAL, "buckling class B", [](Position_Record& p) -> int& { return p.material.buckling_class_B; }),

      {&SECTION, "source", [](Position_Record& p) -> int& { return p.girder.source; }, SECTION_SOURCE_PARAMETRIC,
       SECTION_SOURCE_DESCRIPTOR, nullptr},
      {&SECTION, "kind", [](Position_Record& p) -> int& { return p.girder.kind; }, PROFILE_NONE,
       PROFILE_KIND_COUNT - 1, nullptr},
      on_off(&SECTION, "rolled", [](Position_Record& p) -> int& { return p.girder.rolled; }),
      on_off(&SECTION, "through-welded top", [](Position_Record& p) -> int& { return p.girder.through_welded_top; }),
      on_off(&SECTION, "through-welded bottom",
             [](Position_Record& p) -> int& { return p.girder.through_welded_bottom; }),
      on_off(&SECTION, "hot-finished", [](Position_Record& p) -> int& { return p.girder.hot_finished; }),

      on_off(&PRINT_SETTINGS, "graphic", [](Position_Record& p) -> int& { return p.print_settings.graphic; }),
      on_off(&PRINT_SETTINGS, "extra information",
             [](Position_Record& p) -> int& { return p.print_settings.extra_information; }),
      on_off(&PRINT_SETTINGS, "safety factors",
             [](Position_Record& p) -> int& { return p.print_settings.safety_factors; }),
      on_off(&PRINT_SETTINGS, "input parameters",
             [](Position_Record& p) -> int& { return p.print_settings.input_parameters; }),
      on_off(&PRINT_SETTINGS, "annex parameters",
             [](Position_Record& p) -> int& { return p.print_settings.annex_parameters; }),
      on_off(&PRINT_SETTINGS, "regulations", [](Position_Record& p) -> int& { return p.print_settings.regulations; }),
      on_off(&PRINT_SETTINGS, "design values",
             [](Position_Record& p) -> int& { return p.print_settings.design_values; }),
      on_off(&PRINT_SETTINGS, "intermediate results",
             [](Position_Record& p) -> int& { return p.print_settings.intermediate_results; }),
      on_off(&PRINT_SETTINGS, "sketches", [](Position_Record& p) -> int& { return p.print_settings.sketches; }),
      on_off(&PRINT_SETTINGS, "no numbering", [](Position_Record& p) -> int& { return p.print_settings.no_numbering; }),
      {&PRINT_SETTINGS, "detail level", [](Position_Record& p) -> int& { return p.print_settings.detail_level; },
       DETAIL_MINIMAL, DETAIL_GOVERNING, nullptr},
      {&PRINT_SETTINGS, "detailed combination",
       [](Position_Record& p) -> int& { return p.print_settings.detailed_combination; }, -MAX_DETAILED_COMBINATION, 1,
       nullptr},

      {&BUCKLING, "location", [](Position_Record& p) -> int& { return p.buckling.location; }, 0, 2, nullptr},
      {&BUCKLING, "bearing stiffener", [](Position_Record& p) -> int& { return p.buckling.bearing_stiffener; }, 0, 2,
       nullptr},
      {&BUCKLING, "method", [](Position_Record& p) -> int& { return p.buckling.method; }, 1, 2, nullptr},
      {&BUCKLING, "source of the critical stresses",
       [](Position_Record& p) -> int& { return p.buckling.coefficient_source; }, 0, 2, nullptr},
      on_off(&BUCKLING, "no iteration", [](Position_Record& p) -> int& { return p.buckling.no_iteration; }),
      on_off(&BUCKLING, "stability check",
             [](Position_Record& p) -> int& { return p.buckling.member_stability_check; }),
      on_off(&BUCKLING, "separate A_eff and W_eff",
             [](Position_Record& p) -> int& { return p.buckling.separate_effective_properties; }),
      on_off(&BUCKLING, "shear lag", [](Position_Record& p) -> int& { return p.buckling.shear_lag; }),
      on_off(&BUCKLING, "combined loading", [](Position_Record& p) -> int& { return p.buckling.combined_loading; }),
      on_off(&BUCKLING, "orthotropic plate", [](Position_Record& p) -> int& { return p.buckling.orthotropic_plate; }),
      on_off(&BUCKLING, "suppress local buckling",
             [](Position_Record& p) -> int& { return p.buckling.suppress_local_buckling; }),
      on_off(&BUCKLING, "stress combinations",
             [](Position_Record& p) -> int& { return p.buckling.stress_combinations; }),
      on_off(&BUCKLING, "transverse load", [](Position_Record& p) -> int& { return p.buckling.transverse_load; }),
      on_off(&BUCKLING, "no precondition check",
             [](Position_Record& p) -> int& { return p.buckling.skip_precondition_check; }),
      on_off(&BUCKLING, "class 4 only", [](Position_Record& p) -> int& { return p.buckling.class4_only; }),

      on_off(&FATIGUE, "design concept", [](Position_Record& p) -> int& { return p.fatigue_block.design_concept; }),
      on_off(&FATIGUE, "consequence class",
             [](Position_Record& p) -> int& { return p.fatigue_block.consequence_class; }),
      on_off(&FATIGUE, "gamma_Mf from the annex",
             [](Position_Record& p) -> int& { return p.fatigue_block.gamma_Mf_standard; }),
      on_off(&FATIGUE, "lambda from the crane class",
             [](Position_Record& p) -> int& { return p.fatigue_block.lambda_from_crane_class; }),
      on_off(&FATIGUE, "standard notch cases",
             [](Position_Record& p) -> int& { return p.fatigue_block.standard_notch_cases; }),
      on_off(&FATIGUE, "governing points only",
             [](Position_Record& p) -> int& { return p.fatigue_block.governing_points_only; }),
      {&FATIGUE, "side of the points", [](Position_Record& p) -> int& { return p.fatigue_block.point_side; }, 0, 2,
       nullptr},
      on_off(&FATIGUE, "mean stress effect",
             [](Position_Record& p) -> int& { return p.fatigue_block.mean_stress_effect; }),
      on_off(&FATIGUE, "check of the stress ranges",
             [](Position_Record& p) -> int& { return p.fatigue_block.check_stress_ranges; }),
      {&FATIGUE, "a point's switch", [](Position_Record& p) -> int& { return p.fatigue_block.points[0].active; }, 0,
       1, first_point},
      {&FATIGUE, "a point's kind", [](Position_Record& p) -> int& { return p.fatigue_block.points[0].kind; }, -1, 3,
       first_point},

      on_off(&LOAD_INTRODUCTION, "serviceability",
             [](Position_Record& p) -> int& { return p.load_intro.serviceability; }),
      on_off(&LOAD_INTRODUCTION, "ultimate", [](Position_Record& p) -> int& { return p.load_intro.ultimate; }),
      on_off(&LOAD_INTRODUCTION, "transverse load",
             [](Position_Record& p) -> int& { return p.load_intro.transverse_load; }),
      {&LOAD_INTRODUCTION, "load kind", [](Position_Record& p) -> int& { return p.load_intro.load_kind; }, 0, 3,
       nullptr},
      {&LOAD_INTRODUCTION, "load location", [](Position_Record& p) -> int& { return p.load_intro.location; }, 0, 2,
       nullptr},
      on_off(&LOAD_INTRODUCTION, "ribs", [](Position_Record& p) -> int& { return p.load_intro.ribs; }),

      {&CRANE_RAIL, "kind", [](Position_Record& p) -> int& { return p.crane_rail.kind; }, 0, 3, nullptr},
      {&CRANE_RAIL, "size of an A-rail", [](Position_Record& p) -> int& { return p.crane_rail.size_index; }, 0, 6,
       a_rail},
      {&CRANE_RAIL, "size of an F-rail", [](Position_Record& p) -> int& { return p.crane_rail.size_index; }, 0, 1,
       f_rail},
      {&CRANE_RAIL, "wear", [](Position_Record& p) -> int& { return p.crane_rail.wear; }, 0, 2, nullptr},
      {&CRANE_RAIL, "connection", [](Position_Record& p) -> int& { return p.crane_rail.connection; }, 1, 2, nullptr},
      {&CRANE_RAIL, "means of a shear-resistant rail", [](Position_Record& p) -> int& { return p.crane_rail.means; },
       0, 3, nullptr},
      on_off(&CRANE_RAIL, "rail pad", [](Position_Record& p) -> int& { return p.crane_rail.pad; }),
      {&CRANE_RAIL, "crane class", [](Position_Record& p) -> int& { return p.crane_rail.crane_class; }, 0, 9,
       nullptr},
  };
}

// The block of a position whose switch holds value, as its writer writes it.
std::string Block_With(const Switch_Row& row, int value) {
  // The writer is expected to accept the value even when it lies outside the range. Refusing it is
  // the reader's part, and only so can a damaged block be produced with the normal writer.
  Position_Record p;
  // Gives all other switches their test values first. A reader reports its first refused word, so
  // another bad value earlier in the block would hide the one under test.
  Init_Test_Position(&p);
  // Calling an empty std::function would throw, hence the check.
  if (row.prepare) row.prepare(p);
  // Must follow the preparation, which may set the same field: first_point stores NOTCH_GIRDER in
  // the kind that one row then varies.
  row.field(p) = value;
  // A temporary file is open for writing and reading, so its contents can be taken back from the
  // same stream.
  File_Handle out(std::tmpfile());
  // A failed write is recorded and the function goes on, so the lists are still freed. The ASSERT
  // form could not be used here, as it returns without a value.
  EXPECT_EQ(row.block->write(out.get(), p), 0);
  Free_Load_Lists(&p);
  return Contents_Of(out.get());
}

// A value outside is refused as a value not offered, named as written with
// the values offered.
TEST(Block_Switches, A_Switch_Outside_Its_Values_Is_Refused_And_Its_Range_Is_Read) {
  for (const Switch_Row& row : Every_Switch()) {
    SCOPED_TRACE(std::string(row.block->name) + ": " + row.source);
    // The values just outside both ends, then two fixed ones. For an F-rail's size, 0 to 1, these
    // are -1, 2, 9 and -1 again; the repeat does no harm, as each pass starts from a new record.
    for (const int value : {row.lowest - 1, row.highest + 1, 9, -1}) {
      // The fixed values can be allowed ones: 9 is a crane class and -1 a point's kind. They are
      // passed over here and left to the second loop if they are an end of the range.
      if (value >= row.lowest && value <= row.highest) continue;
      SCOPED_TRACE(value);
      Position_Record target;
      Init_Test_Position(&target);
      // Taken after the initialisation and before the read, to show that a refused value does not
      // reach this field. The other fields are not compared.
      const int before = row.field(target);
      File_Handle in = Stream_Of(Block_With(row, value));
      Word_Refusal refusal;
      EXPECT_EQ(row.block->read(in.get(), target, &refusal), 1);
      EXPECT_EQ(row.field(target), before);
      // The return value tells only that something was refused. The fault, the word and the range
      // together tie the refusal to this switch and not to a neighbour in the block.
      EXPECT_EQ(refusal.fault, Word_Fault::not_offered);
      // The word is compared as text, sign included, so -1 must come back as "-1".
      EXPECT_EQ(refusal.word, std::to_string(value));
      EXPECT_EQ(refusal.lowest, row.lowest);
      EXPECT_EQ(refusal.highest, row.highest);
      EXPECT_EQ(Word_Refusal_Text(refusal), "Zeile " + std::to_string(refusal.line) + ": \xAE" + std::to_string(value) +
                                                "\xAF ist kein angebotener Wert (" + std::to_string(row.lowest) +
                                                " bis " + std::to_string(row.highest) + ")");
      // Needed after a refused read as well, since the target is a position of its own with its
      // own lists.
      Free_Load_Lists(&target);
    }
    // The other direction: both ends must pass, so a reader that refuses too much fails as well.
    for (const int value : {row.lowest, row.highest}) {
      SCOPED_TRACE(value);
      Position_Record target;
      Init_Test_Position(&target);
      // The target again gets no preparation. Whatever the switch needs beside it, such as the
      // count of fatigue points or the load lists, has to come out of the text.
      File_Handle in = Stream_Of(Block_With(row, value));
      Word_Refusal refusal;
      // The refusal is passed because the reader writes to it in any case; after a successful read
      // it is not looked at.
      EXPECT_EQ(row.block->read(in.get(), target, &refusal), 0);
      EXPECT_EQ(row.field(target), value);
      Free_Load_Lists(&target);
    }
  }
}

}  // namespace
