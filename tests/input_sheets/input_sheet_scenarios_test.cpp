// Scripted sessions of the loads tab and the table editor through the page
// host: the user clicks, types, imports and the host saves; the tests read
// the saved position file, the item dump and the screen.  Each scenario of
// input_sheet_scenarios.cpp runs in a process of its own.
//
// Places on the 1100 x 800 screen of the scripts follow by hand from the
// layouts (a content point (x, y) of the page is at (9 + x, 55 + y)):
//   - loads page: buttons "aus Bauteil" (10, 8), "aus Text-Datei" (310, 8),
//     "Tabelle löschen" (630, 8), 51 x 36: clicked at (44, 80), (344, 80),
//     (664, 80); table rows from y 120, 22 high, the fields' baseline 10
//     below a row's top, field k of row r clicked 10 right of its x and 4
//     above its baseline: N (x 62) at (81, 181 + 22 r), M_y (144) at 163,
//     V_z (226) at 245, M_x (472) at 491, the designation (308 basic) at
//     327; (1000, 70) is an empty spot of the page;
//   - information sheets (Show_Query_Dialog) centred at (550, 400): the
//     text import's 410 x 315 sheet (345, 243)-(754, 557), OK (704, 529)
//     30 x 22 clicked at (719, 540); the selection tool's 350 x 225 sheet
//     (375, 288)-(724, 512), OK clicked at (689, 495), cancel (405, 484)
//     72 x 22 at (441, 495);
//   - file prompt (335, 338)-(765, 461): name field at (347, 397) clicked at
//     (400, 405), browse (729, 397) 21 x 19 at (739, 406), cancel (347, 433)
//     at (383, 444), OK (729, 433) at (744, 444).
// A click on a bitmap button sets its request, and the load editor serves
// it at that press: no further event is needed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "input_sheets/session_checks.h"
#include "platform/png_dump.h"
#include "position/position_file.h"
#include "position/position_record.h"
#include "shell/environment_services.h"
#include "support/file_streams.h"
#include "support/test_support.h"

namespace {

using test_support::Read_File;
using test_support::Scenario_Run;
using test_support::Temporary_Directory;
using test_support::Write_File;
using input_sheet_test::Environment;
using input_sheet_test::Fixture;
using input_sheet_test::Pixel;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// One combination as the saved file holds it.
struct Saved {
  std::string designation;  // without its padding
  double N, V_z, M_y, V_y, M_z, M_x;
};

// The first list of the saved position file, read back by the program's
// reader.
std::vector<Saved> Saved_First_List(const std::string& path) {
  const test_support::Scoped_Environment_Variable annexes("DATA", EC3_SOURCE_ROOT "/examples/environment/DATA");
  File_Handle file(std::fopen(path.c_str(), "r"));
  std::vector<Saved> list;
  if (!file) return list;
  Position_Record record;
  if (Read_Position_File(file.get(), &record) != 0) return list;
  for (int i = 0; i < record.first_count; ++i) {
    const Load_Combination& c = record.first_list[i];
    list.push_back({c.designation, c.N, c.V_z, c.M_y, c.V_y, c.M_z, c.M_x});
  }
  Free_Memory(__FILE__, __LINE__, "test", record.first_list);
  Free_Memory(__FILE__, __LINE__, "test", record.second_list);
  return list;
}

struct Session {
  Scenario_Run run;
  std::string saved_path() const { return run.file("B001_01.INP"); }
  std::string saved() const { return Read_File(saved_path()); }
  std::string items() const { return Read_File(run.file("items.txt")); }
  std::vector<Saved> list() const { return Saved_First_List(saved_path()); }
};

Session Run_Session(const char* scenario, const std::string& script, std::map<std::string, std::string> extra = {}) {
  return Session{Scenario_Run(INPUT_SHEET_SCENARIOS, scenario, ("screen 1100 800\n" + script).c_str(),
                              Environment(extra))};
}

// The script of a text import: the button, a move that runs it, OK on the
// information sheet, then the prompt: the file chosen with the browse
// button (none: the name offered) and OK.
std::string Text_Import(const std::string& path) {
  std::string script = "click 344 80\nclick 719 540\n";
  if (!path.empty()) script += "click 739 406\nchoose_file \"" + path + "\"\n";
  return script + "click 744 444\n";
}

// The line of a combination in the position file: the designation padded to
// 40 with blanks written as '~', then N, V_z, M_y, V_y, M_z, M_x.
std::string Saved_Lines(std::string designation, const char* values) {
  designation.resize(40, ' ');
  for (char& c : designation)
    if (c == ' ') c = '~';
  return " " + designation + "\n " + values + "\n";
}

// The combination a new plate-buckling position starts with, its default
// input: N = -1000 kN, M_y = 1500 kNm, no designation.
const Saved NEW_POSITION_COMBINATION = {"", -1.0e6, 0, 1.5e9, 0, 0, 0};
const std::string NEW_POSITION_COMBINATION_LINES =
    Saved_Lines("", "-1000000.000000 0.000000 1500000000.000000 0.000000 0.000000 0.000000");

const std::vector<Saved> FIXTURE_ROWS_BASIC = {
    NEW_POSITION_COMBINATION,  // the text import appends to a new position's combination
    {"Lk 1", 1500, 3000, 2e6, 0, 0, 0},
    {"Lk 2 Wind", 10000, 30000, 20e6, 0, 0, 0},
    {"Lk 3", -4250, 6000, 50e6, 0, 0, 0},
    {"", 7000, 9000, 8e6, 0, 0, 0},
    {"Bezeichnung mit mehr als vierzig Zeichen", 1000, 3000, 2e6, 0, 0, 0},
};

void Expect_List(const std::vector<Saved>& list, const std::vector<Saved>& expected) {
  ASSERT_EQ(list.size(), expected.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE("combination " + std::to_string(i + 1));
    EXPECT_EQ(list[i].designation, expected[i].designation);
    EXPECT_EQ(list[i].N, expected[i].N);
    EXPECT_EQ(list[i].V_z, expected[i].V_z);
    EXPECT_EQ(list[i].M_y, expected[i].M_y);
    EXPECT_EQ(list[i].V_y, expected[i].V_y);
    EXPECT_EQ(list[i].M_z, expected[i].M_z);
    EXPECT_EQ(list[i].M_x, expected[i].M_x);
  }
}

// ---------------------------------------------------------------------------
// Editing the table

TEST(Loads_Tab_Session, TypedValuesAreSavedInNewtonsAndShownAgain) {
  const Session s = Run_Session("loads", "click 81 181\ntype \"12.5\"\nkey tab\ntype \"3\"\nclick 1000 70\n");
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  EXPECT_TRUE(Contains(s.saved(), Saved_Lines("", "12500.000000 0.000000 3000000.000000 0.000000 0.000000 0.000000")));
  EXPECT_TRUE(Contains(s.items(), "float_field 62 130 \"   12.50\" 4,2,252 1\n"
                                  "float_field 144 130 \"    3.00\" 4,2,252 1\n"));
}

TEST(Loads_Tab_Session, ClearingTheTableSavesOneBlankCombination) {
  // Row 2 deleted first; the page is painted after every event, so a row
  // freed while items were still bound to it would be read (AddressSanitizer).
  const Session s = Run_Session("loads_with_rows", "click 31 203\nclick 664 80\n");
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  EXPECT_EQ(s.run.out(), "event 2\nevent 0\nevent -1\n");
  Expect_List(s.list(), {{"", 0, 0, 0, 0, 0, 0}});
  EXPECT_TRUE(Contains(s.saved(), " 1\n" + Saved_Lines("", "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000")));
  // The rebuilt tab shows the one blank row.
  EXPECT_TRUE(Contains(s.items(), "float_field 62 130 \"    0.00\" 4,2,252 1\n"));
}

TEST(Loads_Tab_Session, DeletingDuplicatingAndAppendingRows) {
  // Rows N 10, 20, 30 kN: row 1 deleted, then the new first row (20 kN)
  // duplicated, then a row appended below the three.
  const Session s = Run_Session("loads_with_rows", "click 31 181\nclick 52 181\nclick 44 247\n");
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  EXPECT_EQ(s.run.out(), "event 2\nevent 2\nevent 2\n");
  Expect_List(s.list(), {{"Lk 2", 20000, 200000, 2e6, 0, 0, 0},
                         {"Lk 2", 20000, 200000, 2e6, 0, 0, 0},
                         {"Lk 3", 30000, 300000, 3e6, 0, 0, 0},
                         {"", 0, 0, 0, 0, 0, 0}});
}

// ---------------------------------------------------------------------------
// The plain table of the table editor

struct Plain_Case {
  const char* source;
  const char* rows;     // PLAIN_ROWS
  const char* maximum;  // PLAIN_MAX
  const char* script;
  const char* out;
};

// Rows "Zeile k" with value 1.5 k, first row at y 40, left edge 15: the
// value field (x 65) of row r clicked at (84, 101 + 22 r), the delete icon
// at (31, 101 + 22 r), the duplicate icon at (52, 101 + 22 r), the append
// icon below n rows at (44, 101 + 22 n).
TEST(Table_Editor_Session, RowOperationsAndTheKeysThatMoveBetweenRows) {
  const Plain_Case cases[] = {
      {"deleting the only row leaves no first and no last row", "1", "0", "click 31 101\n",
       "click 2 scroll 0 0\nrows 0 first none last none\n"},
      {"a duplicated last row is an exact copy and the new last row", "2", "0", "click 52 123\n",
       "click 2 scroll 0 0\nrows 3 first set last set\nrow \"Zeile 1    \" 1.5 1\nrow \"Zeile 2    \" 3 2\n"
       "row \"Zeile 2    \" 3 2\n"},
      {"the append control copies the template below the last row", "2", "0", "click 44 145\n",
       "click 2 scroll 0 0\nrows 3 first set last set\nrow \"Zeile 1    \" 1.5 1\nrow \"Zeile 2    \" 3 2\n"
       "row \"neu        \" 0 0\n"},
      {"at the maximum the switched-off duplicate icon takes no click", "2", "2", "click 52 123\n",
       "click 1 scroll 0 0\nrows 2 first set last set\nrow \"Zeile 1    \" 1.5 1\nrow \"Zeile 2    \" 3 2\n"},
      {"Up in the first row leaves the table: 0", "2", "0", "click 84 101\nkey up\n",
       "click 0 scroll 0 0\nrows 2 first set last set\nrow \"Zeile 1    \" 1.5 1\nrow \"Zeile 2    \" 3 2\n"},
      {"Down and Up open the same field one row lower and higher", "3", "0",
       "click 84 123\ntype \"7\"\nkey down\ntype \"8\"\nkey up\ntype \"9\"\nclick 1000 70\n",
       "click 1 scroll 0 0\nrows 3 first set last set\nrow \"Zeile 1    \" 1.5 1\nrow \"Zeile 2    \" 9 2\n"
       "row \"Zeile 3    \" 8 3\n"},
  };
  for (const Plain_Case& c : cases) {
    SCOPED_TRACE(c.source);
    const Session s = Run_Session("plain_table", c.script, {{"PLAIN_ROWS", c.rows}, {"PLAIN_MAX", c.maximum}});
    ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
    EXPECT_EQ(s.run.out(), c.out);
  }
}

// On a 640 x 400 screen the area shows content y 0 .. 313 (its bottom less
// the slider strip: 400 - 14 - 55 - 17).  Down in row 12 (baseline 314,
// pretended at 55 + 292 - 8 + 22 = 361, past 55 + 314 - 22 + 10 = 357)
// scrolls by one row: the typed 5 goes to row 13.
TEST(Table_Editor_Session, DownAtTheAreasEdgeScrollsByOneRow) {
  const Session s = Session{Scenario_Run(INPUT_SHEET_SCENARIOS, "plain_table",
                                         "screen 640 400\nclick 84 343\nkey down\ntype \"5\"\nclick 600 70\n",
                                         Environment({{"PLAIN_ROWS", "30"}}))};
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  EXPECT_TRUE(Contains(s.run.out(), "click 1 scroll 0 22\n"));
  EXPECT_TRUE(Contains(s.run.out(), "row \"Zeile 12   \" 18 12\nrow \"Zeile 13   \" 5 13\n"));
}

// ---------------------------------------------------------------------------
// Import from a text file

// The fifth row's designation has 51 characters: it is cut to the 40 a
// combination keeps, and one box says so before the rows are taken.
TEST(Text_Import_Session, TheFixtureIsAppendedToANewPosition) {
  const Session s = Run_Session("loads", Text_Import(Fixture("forces.txt")) +
                                             "answer ok\n"
                                             "expect_message \"Satz 5: \\\"Bezeichnung mit mehr als vierzig Zeichen "
                                             "1234567890\\\" (51 Zeichen)\"\n"
                                             "snapshot loads.png\n");
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  EXPECT_EQ(s.run.out(), "event 0\nevent -1\n");
  Expect_List(s.list(), FIXTURE_ROWS_BASIC);
  EXPECT_TRUE(Contains(s.saved(), " 6\n" + NEW_POSITION_COMBINATION_LINES +
                                      Saved_Lines("Lk 1", "1500.000000 3000.000000 2000000.000000 0.000000 "
                                                          "0.000000 0.000000")));
  // The picture of the tab after the import, checked by eye once; the
  // append row below six rows from y 120 + 6 x 22 = 252 to 269 is light grey
  // (228), the page below it the area's own background.
  input_sheet_test::Expect_Golden(s.run, "loads.png", "loads_basic.png");
  PNG_Image shot;
  std::string error;
  ASSERT_EQ(Read_PNG_File(s.run.file("loads.png").c_str(), &shot, &error), 0);
  EXPECT_EQ(Pixel(shot, 9 + 640, 55 + 265), 0xE4E4E4);
  EXPECT_NE(Pixel(shot, 9 + 640, 55 + 275), 0xE4E4E4);
}

TEST(Text_Import_Session, WindowsLineEndsGiveTheSameRows) {
  const Temporary_Directory directory;
  std::string text;
  for (char c : Read_File(Fixture("forces.txt"))) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
  Write_File(directory.file("forces_crlf.txt"), text);
  const Session s = Run_Session("loads", Text_Import(directory.file("forces_crlf.txt")));
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  Expect_List(s.list(), FIXTURE_ROWS_BASIC);
}

// A file of three block lines, one of them 100,000 characters of a word:
// one box names that one line (a line of 255-character pieces was once
// counted as 392) as a row whose designation, shortened, stands where its
// three values do, and the row after it is taken with its designation of
// 300 characters cut to 40 and named shortened, with the length the file
// holds (it once said "mindestens 255", the characters read of it).
TEST(Text_Import_Session, ALongLineIsOneLineAndALongDesignationIsNamedShortened) {
  const Temporary_Directory directory;
  const std::string designation = "Lk " + std::string(297, 'D');
  Write_File(directory.file("long.txt"), "#S\n" + std::string(100000, 'x') + "\n1 2 3 " + designation + "\n");
  const Session s = Run_Session("loads", Text_Import(directory.file("long.txt")) + "expect_message \"Zeile 2 \xAE" +
                                             std::string(37, 'x') + "...\xAF: 3 Werte fehlen\"\n");
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  EXPECT_TRUE(Contains(s.run.trace(), "Diese Zeile wurde nicht \x81" "bernommen.")) << s.run.trace();
  EXPECT_FALSE(Contains(s.run.trace(), "Zeilen wurden nicht")) << s.run.trace();
  EXPECT_TRUE(Contains(s.run.trace(), "Satz 1: \"Lk " + std::string(54, 'D') + "...\" (300 Zeichen)"))
      << s.run.trace();
  Expect_List(s.list(), {NEW_POSITION_COMBINATION, {"Lk " + std::string(37, 'D'), 1000, 3000, 2e6, 0, 0, 0}});
}

// The table's modes (LOAD_MODE): the basic mode of three columns, fatigue,
// load introduction and plate buckling with six values.
const char* const TABLE_MODES[] = {"0", "1", "2", "3"};

// The three-value fixture gives the same rows in every mode of the table:
// a text row holds three values, or six where its line holds more than
// three numbers before its designation, whatever the table shows (read as
// six values a row in the six-column modes, it once lost three of its rows
// and made one row of "7 8 9" and the next line).
TEST(Text_Import_Session, TheThreeValueFileGivesTheSameRowsInEveryMode) {
  for (const char* mode : TABLE_MODES) {
    SCOPED_TRACE(std::string("mode ") + mode);
    const Session s = Run_Session("loads", Text_Import(Fixture("forces.txt")), {{"LOAD_MODE", mode}});
    ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
    Expect_List(s.list(), FIXTURE_ROWS_BASIC);
  }
}

// A row of six values read into every mode keeps its six values: M_z
// 150 kNm of "-400;900;300;150;0;0;mit Mz" is a value, never part of the
// designation "150;0;0;mit Mz" (as the basic mode once read it).
TEST(Text_Import_Session, ASixValueRowKeepsEveryComponentInEveryMode) {
  const Temporary_Directory directory;
  Write_File(directory.file("mz.txt"), "#S\n-400;900;300;150;0;0;mit Mz\n-80;250,5;90;Lk drei\n");
  for (const char* mode : TABLE_MODES) {
    SCOPED_TRACE(std::string("mode ") + mode);
    const Session s = Run_Session("loads", Text_Import(directory.file("mz.txt")), {{"LOAD_MODE", mode}});
    ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
    Expect_List(s.list(), {NEW_POSITION_COMBINATION,
                           {"mit Mz", -400000, 300000, 900e6, 0, 150e6, 0},
                           {"Lk drei", -80000, 90000, 250.5e6, 0, 0, 0}});
  }
}

TEST(Text_Import_Session, SixValuesWithEveryDigitAndASemicolonInTheDesignation) {
  const Session s = Run_Session("loads", Text_Import(Fixture("six_forces.txt")) + "snapshot loads.png\n", {{"LOAD_MODE", "3"}});
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  // M_x 0.1 kNm read as the double 0.1 x 1,000,000 (single precision gave
  // 100000.001490 Nmm).
  EXPECT_TRUE(Contains(s.saved(), Saved_Lines("LK-2;Kran links", "-50000.000000 12500.000000 0.000000 750.000000 "
                                                                 "1250000.000000 100000.000000")));
  input_sheet_test::Expect_Golden(s.run, "loads.png", "loads_six.png");
}

// 10001 rows "Lk k" with N = k kN: the reader takes 10000 of them and
// counts the one beyond.  A new position's table holds its blank
// combination (a table built from a list always has a row) and takes 9999
// more, so "Lk 10000" and "Lk 10001" are both left out; a table emptied
// first with "Tabelle löschen" (the tab not built again, as on the main
// sheet) takes 10000 and leaves out "Lk 10001".  The saved position holds
// the 10000 its reader accepts.
TEST(Text_Import_Session, ATableTakesNoMoreThanTenThousandRows) {
  const Temporary_Directory directory;
  std::string rows = "#S\n";
  for (int k = 1; k <= 10001; ++k) rows += std::to_string(k) + " 0 0 Lk " + std::to_string(k) + "\n";
  Write_File(directory.file("many.txt"), rows);
  struct Case {
    const char* scenario;
    const char* before;  // script before the import
    const char* not_taken;  // the rest of the message: count and first row
    const char* first, *last;
    double last_N;  // N
  } cases[] = {
      {"loads", "", "2 wurden nicht \\x81" "bernommen, ab \\xAELk 10000\\xAF.", "", "Lk 9999", 9999e3},
      {"loads_placed_once", "click 664 80\n", "die 10001. der Datei wurde nicht \\x81" "bernommen.", "Lk 1", "Lk 10000",
       10000e3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scenario);
    const Session s = Run_Session(c.scenario, c.before + Text_Import(directory.file("many.txt")) +
                                               "expect_message \"Die Tabelle fasst h\\x94" "chstens 10000 "
                                               "Lastkombinationen; " + c.not_taken + "\"\n");
    ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
    const std::vector<Saved> list = s.list();
    ASSERT_EQ(list.size(), 10000u);
    EXPECT_EQ(list.front().designation, c.first);
    EXPECT_EQ(list.back().designation, c.last);
    EXPECT_EQ(list.back().N, c.last_N);
  }
}

// Rows whose numbers cannot be read whole: a comma and a point in one
// number (-1.500,5 and -2,000.5: a thousands separator is never guessed),
// a word, "nan", a value left out between two semicolons (its row then
// meets its designation: the value is missing) and a row the file ends in
// before its last value.  One box names each by its line and value; every sound row is
// taken whole (N = -1500.5 kN, not the -1.5 kN that a number read from its
// start gave), none shortened.
TEST(Text_Import_Session, RowsWhoseNumbersCannotBeReadWholeAreNamedAndTheSoundRowsTaken) {
  const Temporary_Directory directory;
  Write_File(directory.file("damaged.txt"),
             "#S\n"
             "-1.500,5;250;90;x\n"        // line 2
             "-1500,5;250;90;ganz\n"
             "-2,000.5;1;1;y\n"           // line 4
             "-7;xx;1;b\n"                // line 5
             "nan;1;1;c\n"                // line 6
             "-7;;1;d\n"                  // line 7: a value left out
             "-2000.5;1;1;auch ganz\n"
             "-7;1\n");                   // line 9: the file ends before the third value
  const Session s = Run_Session("loads", Text_Import(directory.file("damaged.txt")) +
                                             "expect_message \"Diese 6 Zeilen wurden nicht \x81" "bernommen.\"\n");
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  // The lines of the one box, in the order of the file.
  std::size_t at = s.run.trace().find("Draw_Message");
  for (const char* line : {"Zeile 2 \xAEx\xAF: \xAE-1.500,5\xAF ist keine g\x81ltige Zahl",
                           "Zeile 4 \xAEy\xAF: \xAE-2,000.5\xAF ist keine g\x81ltige Zahl",
                           "Zeile 5 \xAE" "b\xAF: \xAExx\xAF ist keine g\x81ltige Zahl",
                           "Zeile 6 \xAE" "c\xAF: \xAEnan\xAF ist keine g\x81ltige Zahl",
                           "Zeile 7 \xAE" "d\xAF: ein Wert fehlt", "Zeile 9: ein Wert fehlt"}) {
    at = s.run.trace().find(std::string("  \xAE") + line + "\xAF\n", at);
    ASSERT_NE(at, std::string::npos) << line << "\n" << s.run.trace();
  }
  Expect_List(s.list(), {NEW_POSITION_COMBINATION,
                         {"ganz", -1500500, 90000, 250e6, 0, 0, 0},
                         {"auch ganz", -2000500, 1000, 1e6, 0, 0, 0}});
}

// The box of the rows not taken names each row's own reason and counts the
// lines refused: a six-value row lacking two before its designation, a row
// over two lines whose continuation holds too much (two lines), a value
// with a NUL (named by the byte's name); a designation of 10,003
// characters is named with that length.
TEST(Text_Import_Session, TheBoxNamesTheRowsOwnReasonTheLinesRefusedAndTheLengthTheFileHolds) {
  const Temporary_Directory directory;
  const struct {
    const char* source;
    std::string file;
    std::vector<std::string> box;
  } cases[] = {
      {"a six-value row lacking two", "#S\n1 2 3 4 Lk vier\n",
       {"Zeile 2 \xAELk vier\xAF: 2 Werte fehlen", "Diese Zeile wurde nicht \x81" "bernommen."}},
      {"a row over two refused lines", "#S\n-100;200\n-400;500;600;Lk zwei\n",
       {"Zeilen 2 und 3 \xAELk zwei\xAF: Zeile 2 fehlt 1 Wert, Zeile 3 h\x84lt 3 Werte",
        "Diese 2 Zeilen wurden nicht \x81" "bernommen."}},
      {"a NUL after a value", "#S\n1 2\n" + std::string("5\0", 2) + " nul\n",
       {"Zeile 3 \xAEnul\xAF: \xAE" "5<NUL>\xAF ist keine g\x81ltige Zahl", "Diese 2 Zeilen wurden nicht \x81" "bernommen."}},
      {"a designation of 10,003 characters", "#S\n1 2 3 " + std::string(10003, 'L') + "\n",
       {"Satz 1: \"" + std::string(57, 'L') + "...\" (10003 Zeichen)",
        "Die Bezeichnung wurde auf 40 Zeichen gek\x81rzt."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Write_File(directory.file("rows.txt"), c.file);
    const Session s = Run_Session("loads", Text_Import(directory.file("rows.txt")));
    ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
    for (const std::string& line : c.box)
      EXPECT_TRUE(Contains(s.run.trace(), "  \xAE" + line + "\xAF\n")) << line << "\n" << s.run.trace();
  }
}

// A text typed into a cell of the table that is no number is refused with
// a box naming the column and the text typed; the cell keeps its value.
TEST(Table_Editor_Session, LettersTypedIntoACellAreRefusedNamingTheColumnAndTheText) {
  const Session s = Run_Session("loads", "click 81 181\ntype \"abc\"\nclick 1000 70\n"
                                         "expect_message \"Fehler: N [kN] = \xAE" "abc\xAF ist keine g\x81ltige Zahl !\"\n");
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  Expect_List(s.list(), {NEW_POSITION_COMBINATION});
}

TEST(Text_Import_Session, ThePromptCancelledOrAFileThatDoesNotOpen) {
  const std::string no_rows = "expect_message \"Es wurden keine Schnittgr\\x94\\xE1" "enkombinationen eingelesen.\"\n";
  struct Case {
    const char* source;
    std::string script;
  } cases[] = {
      {"cancel", "click 344 80\nclick 719 540\nclick 383 444\n" + no_rows},
      {"a missing file: first its own message",
       "click 344 80\nclick 719 540\nclick 400 405\ntype \"/keine/lasten.txt\"\nclick 744 444\n"
       "expect_message \"Die Datei: /keine/lasten.txt kann nicht ge\\x94" "ffnet werden.\"\nanswer ok\n" + no_rows},
      {"the information sheet cancelled: no prompt, no message", "click 344 80\nclick 411 540\n"},
      // The name as typed, but for the list's escape byte (╬), which the
      // box names by its code as it names every name a field brings.
      {"a missing file whose name holds the escape byte",
       "click 344 80\nclick 719 540\nclick 400 405\ntype \"/keine/\\xCE" "Blasten.txt\"\nclick 744 444\n"
       "expect_message \"Die Datei: /keine/<CE>Blasten.txt kann nicht ge\\x94" "ffnet werden.\"\nanswer ok\n" + no_rows},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const Session s = Run_Session("loads", c.script);
    ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
    EXPECT_EQ(s.run.out(), "event 0\nevent -1\n");
    Expect_List(s.list(), {NEW_POSITION_COMBINATION});
  }
}

TEST(Text_Import_Session, TheChosenNameIsOfferedAgain) {
  const Session s = Run_Session("loads", Text_Import(Fixture("forces.txt")) + Text_Import(""));
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  std::vector<Saved> expected = FIXTURE_ROWS_BASIC;
  expected.insert(expected.end(), FIXTURE_ROWS_BASIC.begin() + 1, FIXTURE_ROWS_BASIC.end());
  Expect_List(s.list(), expected);
}

// ---------------------------------------------------------------------------
// Import from the environment's selection tool (the double): two blank
// combinations and one of N = 5 kN; five sets, set k holding 10 (k - 1) + 1
// .. + 6 in the tool's order N, V_y, V_z, M_x, M_y, M_z (kN, kNm).

TEST(Environment_Import_Session, BlankRowsAreFilledAndTheOtherSetsAppended) {
  const std::string script = "click 44 80\nclick 689 495\n";
  // Every mode asks for all six values (mask 0x103F) and keeps them: set k
  // holds b + 1 .. b + 6 (b = 10 (k - 1)) as N, V_y, V_z, M_x, M_y, M_z.
  const auto set = [](const char* designation, int k) {
    const double b = 10.0 * (k - 1);
    return Saved{designation, (b + 1) * 1e3, (b + 3) * 1e3, (b + 5) * 1e6, (b + 2) * 1e3, (b + 6) * 1e6, (b + 4) * 1e6};
  };
  for (const char* mode : TABLE_MODES) {
    SCOPED_TRACE(std::string("mode ") + mode);
    const Session s = Run_Session("environment_import", script, {{"LOAD_MODE", mode}});
    ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
    EXPECT_TRUE(Contains(s.run.out(), "selections 1 max 10000 mask 0x103F a 1 b 58 releases 1\n"));
    Expect_List(s.list(), {set("Import Lk 1", 1), set("Import Lk 2", 2), {"Wind", 5000, 0, 0, 0, 0, 0},
                           set("Import Lk 3", 3), set("Import Lk 4", 4), set("Import Lk 5", 5)});
  }
}

// The selection hands over 10001 sets where 10000 were asked for: the
// first 10000 fill the table of one blank row (that row first), and the one
// beyond is not dropped without a word: the message of the text import
// counts it.
TEST(Environment_Import_Session, ASetBeyondTheMostAskedForIsCounted) {
  const Session s = Run_Session("environment_import_beyond_the_most",
                                "click 44 80\nclick 689 495\n"
                                "expect_message \"Die Tabelle fasst h\\x94" "chstens 10000 "
                                "Lastkombinationen; die 10001. der Auswahl wurde nicht \\x81" "bernommen.\"\n");
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  const std::vector<Saved> list = s.list();
  ASSERT_EQ(list.size(), 10000u);
  EXPECT_EQ(list.front().designation, "Import Lk 1");
  EXPECT_EQ(list.back().designation, "Import Lk 10000");
  EXPECT_EQ(list.back().N, 10000e3);
}

TEST(Environment_Import_Session, ACancelledInformationSheetChangesNothing) {
  const Session s = Run_Session("environment_import", "click 44 80\nclick 441 495\n");
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  EXPECT_TRUE(Contains(s.run.out(), "selections 0 max 0 mask 0x0 a 0 b 0 releases 1\n"));
  Expect_List(s.list(), {{"", 0, 0, 0, 0, 0, 0}, {"", 0, 0, 0, 0, 0, 0}, {"Wind", 5000, 0, 0, 0, 0, 0}});
}

// ---------------------------------------------------------------------------
// A batch run shows nothing: the trace of the sample position's "-refresh"
// run holds no sheet, view area, message box or file chooser.

TEST(Batch_Run, TheSamplesRefreshRunOpensNoSheetBoxOrChooser) {
  const std::string trace = input_sheet_test::Sample_Refresh_Trace("1", "160");
  ASSERT_TRUE(Contains(trace, "Program_Start"));
  for (const char* call : input_sheet_test::WINDOW_CALLS) {
    SCOPED_TRACE(call);
    EXPECT_FALSE(Contains(trace, call));
  }
}

}  // namespace
