// Batch runs of the samples (examples/component/B001_0n.INP) with inputs
// that the run computes otherwise than they were entered, or not at all:
// the list says so in a purple note line of its own, and the sample's own
// list holds none of these lines.
//
// - A flat bar or a rail of special form narrower than 30 mm is computed 30
//   mm wide (the narrowest flat bar), as before; the list now says
//   "Eingabe geändert: Breite der Schiene b_r = 30.0 mm statt 20.0 mm (...)".
//   It once did that without a word (its rail welds gave U = 1.373 of the
//   30 mm rail under the echo "Breite b_r = 30.0 mm").  Hand check: the run
//   of a width read below 30 mm is that of 30 mm entered -- the two lists
//   are the same but for the note line.
// - A floating rail lies on clamps with bolts that neither the load
//   introduction nor the fatigue verification verifies: the list says so
//   once.  Where the rail was entered with another fastening (an F rail
//   entered shear-resistant on welds), the bolts of the clamps were never
//   entered: the echo names them as assumed.
// - A force component that the verification does not take (an I girder's
//   plate buckling takes N, V_z and M_y; fatigue takes no torsional moment
//   M_x) is named with its combinations; the load introduction takes all
//   six.  The verdict is the sample's (README: 160 max U = 0.647, 162 max U
//   = 0.826), as the components left out change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch_run.h"
#include "support/code_page_text.h"

namespace {

using batch_run::Batch_Position;
using batch_run::CAPACITY_FAILED;
using batch_run::PROOF_DONE;
using app_test::With_Rail_Table_Dimensions;
using batch_run::Replaced_Once;

const std::string PURPLE = "\316{C 1 165 75 165}", RESET = "\316{C 768}";

// The purple note lines of a list (corrections, the clamps, the components
// left out: lines purple from their start), their colour escapes taken out.
std::vector<std::string> Purple_Note_Lines(const std::string& list) {
  const std::string start = "\n " + PURPLE;
  std::vector<std::string> lines;
  for (std::size_t at = list.find(start); at != std::string::npos; at = list.find(start, at + 1)) {
    std::string line = list.substr(at + start.size(), list.find('\n', at + 1) - at - start.size());
    const std::size_t reset = line.find(RESET);
    if (reset != std::string::npos) line.erase(reset, RESET.size());
    lines.push_back(line);
  }
  return lines;
}

// The list without the line that holds the text (which must be there once).
std::string Without_Line_Of(const std::string& list, const std::string& text) {
  const std::size_t at = list.find(text);
  EXPECT_NE(at, std::string::npos) << text;
  if (at == std::string::npos) return list;
  const std::size_t start = list.rfind('\n', at) + 1;
  return list.substr(0, start) + list.substr(list.find('\n', at) + 1);
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The rail line of the fatigue and load-introduction samples (kind, size
// index, b_r, h_r, I_y, I_z, I_t, A: the flat bar 50 x 30 worn by 25 %), and
// the line of the rail's fastening (connection, means, a_w, l_w, pad, e_s).
const std::string RAIL_VALUES = " 22.500000 47460.937500 234375.000000 134725.781250 1125.000000\n";
const std::string RAIL = "\n 0 0 50.000000" + RAIL_VALUES;
std::string Rail(const char* kind_and_size, const char* b_r) {
  return std::string("\n ") + kind_and_size + " " + b_r + RAIL_VALUES;
}
const std::string FASTENING_162 = "\n 1 1 5.000000 60.000000 0 25.000000\n";
const std::string FASTENING_163 = "\n 1 1 7.000000 60.000000 0 25.000000\n";

int File_Of(const char* application) { return std::string(application) == "162" ? 2 : 3; }

TEST(Narrow_Rail_Width, AWidthReadBelow30mmIsComputed30mmWideWithItsNoteLine) {
  const std::string flat_bar = "(eine Flachstahlschiene ist mindestens 30 mm breit)";
  const struct {
    const char* application;
    const char* kind_and_size;
    const char* b_r;
    std::string note;  // empty: none
  } rows[] = {
      {"163", "0 0", "20.000000", "Breite der Schiene b╬\\r╬r = 30.0 mm statt 20.0 mm " + flat_bar},
      {"163", "0 0", "25.000000", "Breite der Schiene b╬\\r╬r = 30.0 mm statt 25.0 mm " + flat_bar},
      // Written with the digits that set it apart from the 30.0 mm taken.
      {"163", "0 0", "29.960000", "Breite der Schiene b╬\\r╬r = 30.0 mm statt 29.96 mm " + flat_bar},
      {"163", "0 0", "30.000000", ""},
      {"163", "0 0", "50.000000", ""},
      {"163", "3 0", "20.000000",
       "Breite der Schiene b╬\\r╬r = 30.0 mm statt 20.0 mm (eine Sonderform der Kranschiene ist mindestens 30 mm "
       "breit)"},
      {"163", "3 0", "30.000000", ""},
      {"162", "0 0", "20.000000", "Breite der Schiene b╬\\r╬r = 30.0 mm statt 20.0 mm " + flat_bar},
      {"162", "0 0", "50.000000", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.application) + " kind " + row.kind_and_size + ", b_r = " + row.b_r);
    Batch_Position run(row.application, File_Of(row.application));
    const std::string list = run.Run_List(Replaced_Once(run.Sample(), RAIL, Rail(row.kind_and_size, row.b_r)));
    std::vector<std::string> expected;
    if (!row.note.empty()) expected.push_back(Cp("Eingabe geändert: " + row.note + " !"));
    EXPECT_EQ(Purple_Note_Lines(list), expected) << list;
    EXPECT_EQ(Count(list, Cp("Breite der Schiene")), expected.size());
    if (row.note.empty()) continue;
    // The run is that of the 30 mm entered, but for the note.
    Batch_Position wide(row.application, File_Of(row.application));
    const std::string wide_list = wide.Run_List(Replaced_Once(wide.Sample(), RAIL, Rail(row.kind_and_size, "30.000000")));
    EXPECT_EQ(Without_Line_Of(list, expected.front()), wide_list);
  }
}

TEST(Floating_Rail_Clamps, TheListSaysOnceThatTheClampsAreNotVerifiedAndNamesAssumedBoltsAsAssumed) {
  const std::string not_verified =
      Cp("Klemmen und Klemmschrauben der schwimmenden Schiene werden hier nicht nachgewiesen, sie sind gesondert "
         "nachzuweisen !");
  const std::string assumed = Cp("Klemmverbindung mit Schrauben (angenommen, nicht eingegeben): ");
  const std::string entered = Cp("Klemmverbindung mit Schrauben: ");
  const struct {
    const char* source;
    const char* kind_and_size;
    const char* fastening;  // connection and means
    bool floating;
    bool converted;
  } rows[] = {
      {"the sample's flat bar, welded", "0 0", "1 1", false, false},
      {"an F 120 rail entered shear-resistant on welds", "2 1", "1 1", true, true},
      {"an F 120 rail entered shear-resistant on bolts", "2 1", "1 0", true, true},
      {"an F 120 rail entered floating on clamps", "2 1", "2 0", true, false},
  };
  for (const char* application : {"163", "162"}) {
    const std::string fastening = std::string(application) == "162" ? FASTENING_162 : FASTENING_163;
    for (const auto& row : rows) {
      SCOPED_TRACE(std::string(application) + ": " + row.source);
      Batch_Position run(application, File_Of(application));
      std::string position =
          With_Rail_Table_Dimensions(Replaced_Once(run.Sample(), RAIL, Rail(row.kind_and_size, "50.000000")));
      std::string changed = fastening;
      changed.replace(2, 3, row.fastening);
      position = Replaced_Once(position, fastening, changed);
      const std::string list = run.Run_List(position);
      EXPECT_EQ(Count(list, not_verified), row.floating ? 1u : 0u) << list;
      EXPECT_EQ(Count(list, assumed), row.converted ? 1u : 0u) << list;
      EXPECT_EQ(Count(list, entered), row.floating && !row.converted ? 1u : 0u) << list;
      EXPECT_NE(list.find(PROOF_DONE), std::string::npos) << list;
    }
  }
}

// The combination lines of a position file: the count, then per combination
// its designation (blanks as '~') and N, V_z, M_y, V_y, M_z, M_x (N, Nmm).
std::string Combination_Lines(const std::vector<std::string>& forces) {
  std::string text = "\n " + std::to_string(forces.size()) + "\n";
  for (const std::string& f : forces) text += " " + std::string(40, '~') + "\n " + f + "\n";
  return text;
}

const std::string COMBINATION_160 =
    Combination_Lines({"-1500000.000000 180000.000000 0.000000 0.000000 0.000000 0.000000"});
const std::string COMBINATIONS_162 = Combination_Lines(
    {"0.000000 0.000000 100300000.000000 0.000000 0.000000 0.000000",
     "0.000000 0.000000 -20100000.000000 0.000000 0.000000 0.000000"});
const std::string SERVICEABILITY_163 =
    Combination_Lines({"0.000000 100000.000000 250000000.000000 0.000000 0.000000 0.000000"});

std::string Note_Left_Out(const std::string& components, const std::string& combinations, const std::string& taken) {
  return Cp("Nicht berücksichtigt: " + components + " in " + combinations + " (der Nachweis berücksichtigt nur " +
            taken + ") !");
}

// The same text as the red line of a run that fails for the components.
std::string Red_Left_Out(const std::string& components, const std::string& combinations, const std::string& taken) {
  return Cp("Nicht berücksichtigt: " + components + " in " + combinations + " (der Nachweis berücksichtigt nur " +
            taken + ") ") + "\xCE{C 1 230 0 0}\xCEH!!";
}

TEST(Components_Left_Out, ACombinationsForcesTheVerificationDoesNotTakeAreNamed) {
  const std::string in_plane = "N, V╬\\z╬r und M╬\\y╬r";
  const std::string fatigue = "N, V╬\\z╬r, M╬\\y╬r, V╬\\y╬r und M╬\\z╬r";
  const std::string with_minor = "-1500000.000000 180000.000000 0.000000 40000.000000 80000000.000000 0.000000";
  const std::string in_plane_only = "-1500000.000000 180000.000000 0.000000 0.000000 0.000000 0.000000";
  const std::string torsion = "-1500000.000000 180000.000000 0.000000 0.000000 0.000000 5000000.000000";
  const struct {
    const char* source;
    const char* application;
    int file;
    std::string from, to;
    std::vector<std::string> notes;  // purple: named, the run not failed for them
    std::string max_U;
    std::vector<std::string> failures = {};  // red: the plate-buckling run fails for them (no purple line)
  } rows[] = {
      {"160: the sample", "160", 1, COMBINATION_160, COMBINATION_160, {}, "max U = 0.647"},
      // Plate buckling fails for a component it does not verify.
      {"160: an I girder under V_y = 40 kN and M_z = 80 kNm", "160", 1, COMBINATION_160,
       Combination_Lines({with_minor}), {}, "", {Red_Left_Out("V╬\\y╬r, M╬\\z╬r", "Lk 1", in_plane)}},
      // Runs of combinations in one line, another set of components in a
      // line of its own.
      {"160: Lk 1 to 3 and 5 with V_y, M_z, Lk 4 with M_x", "160", 1, COMBINATION_160,
       Combination_Lines({with_minor, with_minor, with_minor, torsion, with_minor, in_plane_only}), {}, "",
       {Red_Left_Out("V╬\\y╬r, M╬\\z╬r", "Lk 1-3, 5", in_plane), Red_Left_Out("M╬\\x╬r", "Lk 4", in_plane)}},
      {"162: the sample", "162", 2, COMBINATIONS_162, COMBINATIONS_162, {}, "max U = 0.826"},
      {"162: M_x = 50 kNm", "162", 2, COMBINATIONS_162,
       Combination_Lines({"0.000000 0.000000 100300000.000000 0.000000 0.000000 50000000.000000",
                          "0.000000 0.000000 -20100000.000000 0.000000 0.000000 0.000000"}),
       {Note_Left_Out("M╬\\x╬r", "Lk 1", fatigue)}, "max U = 0.826"},
      // The fatigue verification takes V_y and M_z.
      {"162: V_y = 40 kN, M_z = 80 kNm", "162", 2, COMBINATIONS_162,
       Combination_Lines({"0.000000 0.000000 100300000.000000 40000.000000 80000000.000000 0.000000",
                          "0.000000 0.000000 -20100000.000000 0.000000 0.000000 0.000000"}),
       {}, ""},
      // The load introduction takes all six.
      {"163: V_y, M_z and M_x", "163", 3, SERVICEABILITY_163,
       Combination_Lines({"0.000000 100000.000000 250000000.000000 40000.000000 80000000.000000 50000000.000000"}),
       {}, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run(row.application, row.file);
    const std::string list = run.Run_List(Replaced_Once(run.Sample(), row.from, row.to));
    std::vector<std::string> expected;
    for (const std::string& note : row.notes) expected.push_back(note);
    EXPECT_EQ(Purple_Note_Lines(list), expected) << list;
    for (const std::string& failure : row.failures) EXPECT_NE(list.find(failure), std::string::npos) << failure;
    if (!row.failures.empty()) {
      EXPECT_NE(list.find(CAPACITY_FAILED), std::string::npos) << list;
    }
    if (row.max_U.empty()) continue;
    EXPECT_NE(list.find(row.max_U), std::string::npos) << list;
    EXPECT_NE(list.find(PROOF_DONE), std::string::npos) << list;
    EXPECT_EQ(list.find(CAPACITY_FAILED), std::string::npos) << list;
  }
}

// Many combinations leaving out the same component: their numbers stand in
// lines of at most 40 runs each (a list line holds at most 999 characters).
TEST(Components_Left_Out, ManyCombinationsAreNamedInLinesOfAtMost40Runs) {
  std::vector<std::string> forces;
  for (int i = 1; i <= 100; ++i)
    forces.push_back(i % 2 ? "-1500000.000000 180000.000000 0.000000 0.000000 20000000.000000 0.000000"
                           : "-1500000.000000 180000.000000 0.000000 0.000000 0.000000 0.000000");
  std::string first = "Lk 1", second = "Lk 81";
  for (int i = 3; i <= 79; i += 2) first += ", " + std::to_string(i);
  for (int i = 83; i <= 99; i += 2) second += ", " + std::to_string(i);
  Batch_Position run("160", 1);
  const std::string list = run.Run_List(Replaced_Once(run.Sample(), COMBINATION_160, Combination_Lines(forces)));
  const std::string in_plane = "N, V╬\\z╬r und M╬\\y╬r";
  // Plate buckling fails for them: the lines are red.
  EXPECT_NE(list.find(Red_Left_Out("M╬\\z╬r", first, in_plane)), std::string::npos) << list;
  EXPECT_NE(list.find(Red_Left_Out("M╬\\z╬r", second, in_plane)), std::string::npos) << list;
  EXPECT_NE(list.find(CAPACITY_FAILED), std::string::npos);
}

}  // namespace
