// How the input check's lines name a combination: as the loads tab's table
// names its row, by its number and the designation the row shows where it
// has one ("Lk 2 «Import Lk 1»").  The page shows the first reason of a
// failed run below its utilisation column as the list writes it, and a
// component import names its sets "Import Lk 1", "Import Lk 2", ... after
// the rows already there: the line once said "in Lk 2" of the row the
// table names "Import Lk 1", and the person looked for it in the row
// "Import Lk 2".  Every row kind walked: typed without a designation,
// typed with one, imported; both limit states of the load introduction;
// the line of the components a verification leaves out and the refusal of
// a force beyond its bound.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "calculation/input_check.h"
#include "calculation/input_findings.h"
#include "calculation_fixtures.h"
#include "output/list_capture.h"
#include "output/verdict_reasons.h"
#include "platform/cp850_text.h"
#include "position/load_combinations.h"
#include "shell/environment_services.h"

using namespace calculation_test;

namespace {

// A combination of the list (0 the first, 1 the second), number from 1:
// its designation and forces (N and Nmm).
struct Row {
  const char* designation;  // as the table holds it; "" none
  double N, V_z, M_y, V_y, M_z, M_x;
};

void Set_List(Position_Record& p, int list, const std::vector<Row>& rows) {
  Load_Combination*& combinations = list == 0 ? p.first_list : p.second_list;
  int& count = list == 0 ? p.first_count : p.second_count;
  Free_Memory(__FILE__, __LINE__, "test", combinations);
  combinations = static_cast<Load_Combination*>(
      Allocate_Zeroed_Memory(__FILE__, __LINE__, "test", rows.size(), sizeof(Load_Combination)));
  count = static_cast<int>(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Load_Combination& c = combinations[i];
    std::snprintf(c.designation, sizeof c.designation, "%-40s", rows[i].designation);
    c.N = rows[i].N;
    c.V_z = rows[i].V_z;
    c.M_y = rows[i].M_y;
    c.V_y = rows[i].V_y;
    c.M_z = rows[i].M_z;
    c.M_x = rows[i].M_x;
  }
}

const Row IN_PLANE = {"", -1.0e5, 5.0e4, 5.0e7, 0.0, 0.0, 0.0};

// The list of the input check of the position, in batch.
std::string Checked_List(Position_Record& p) {
  const Batch_Mode_Scope batch(true);
  const output_test::List_Capture list;
  Check_Position_Input(&p, list.get(), 1, 0);
  return list.text();
}

const std::string IN_PLANE_TAKEN = " (der Nachweis berücksichtigt nur N, V╬\\z╬r und M╬\\y╬r)"_cp;

// The plate-buckling sample after a component import: row 1 typed, row 2
// the import's first set with V_y, M_z and M_x, which the method does not
// take.  The line names row 2 by its number and the import's name, as the
// table shows it; rows without a designation keep their ranges, a row
// with one stands alone; a designation's list escape byte is written by
// its code, so that it never formats the line.
TEST(Combination_Names, TheLineOfComponentsLeftOutNamesEachRowAsTheTableDoes) {
  const Row minor = {"", -1.0e5, 5.0e4, 5.0e7, 8.0e3, 1.25e7, 1.5e6};
  const struct {
    const char* source;
    std::vector<Row> rows;
    std::string named;  // the combinations as the line names them
  } cases[] = {
      {"typed row 1, the component import's first set in row 2",
       {IN_PLANE, {"Import Lk 1", -1.2e5, 1.42e5, 3.855e8, 8.0e3, 1.25e7, 1.5e6}}, "Lk 2 «Import Lk 1»"_cp},
      {"typed rows without a designation keep their range", {minor, minor, minor, IN_PLANE}, "Lk 1-3"},
      {"a typed designation between them",
       {minor, minor, {"Wind links", -1.0e5, 5.0e4, 5.0e7, 8.0e3, 1.25e7, 1.5e6}, minor, minor},
       "Lk 1-2, 3 «Wind links», 4-5"_cp},
      {"imported sets one by one",
       {IN_PLANE,
        {"Import Lk 1", 0, 0, 0, 8.0e3, 1.25e7, 1.5e6},
        {"Import Lk 2", 0, 0, 0, 8.0e3, 1.25e7, 1.5e6}},
       "Lk 2 «Import Lk 1», 3 «Import Lk 2»"_cp},
      {"a designation holding the list's escape byte",
       {IN_PLANE, {"Lk \xCE" "B fett", 0, 0, 0, 8.0e3, 1.25e7, 1.5e6}}, "Lk 2 «Lk <CE>B fett»"_cp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Test_Position position;
    Init_Edition(&position.p, PLATE_BUCKLING);
    Set_List(position.p, 0, c.rows);
    const std::string list = Checked_List(position.p);
    const std::string line = "Nicht berücksichtigt: V╬\\y╬r, M╬\\z╬r, M╬\\x╬r in "_cp + c.named + IN_PLANE_TAKEN;
    EXPECT_NE(list.find(line), std::string::npos) << list;
    EXPECT_EQ(list.find("\xCE" "B fett"), std::string::npos) << "the escape byte of a name formats the line";
  }
}

// Many imported sets, each named with its designation: no list line gets
// beyond the 999 bytes a list line holds, and every set is named once.
TEST(Combination_Names, ManyNamedRowsAreSplitIntoLinesAListLineHolds) {
  std::vector<Row> rows = {IN_PLANE};
  for (int i = 1; i <= 120; ++i) rows.push_back({"", 0, 0, 0, 0, 2.0e7, 0});
  std::vector<std::string> names;
  for (std::size_t i = 1; i < rows.size(); ++i) names.push_back("Import Lk " + std::to_string(i));
  for (std::size_t i = 1; i < rows.size(); ++i) rows[i].designation = names[i - 1].c_str();
  Test_Position position;
  Init_Edition(&position.p, PLATE_BUCKLING);
  Set_List(position.p, 0, rows);
  const std::string list = Checked_List(position.p);
  std::size_t lines = 0;
  for (std::size_t at = list.find("Nicht berücksichtigt"_cp); at != std::string::npos;
       at = list.find("Nicht berücksichtigt"_cp, at + 1)) {
    const std::size_t end = list.find('\n', at);
    EXPECT_LT(end - at, 999u);
    ++lines;
  }
  EXPECT_GT(lines, 1u);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string named = std::to_string(i + 2) + " «"_cp + names[i] + "»"_cp;
    EXPECT_NE(list.find(named), std::string::npos) << named;
  }
}

// The reason below the loads tab's column of utilisations names every row
// whose force components plate buckling leaves out, each group of
// components as the list's red line names it, the group of the row the
// column's button stands at (the governing combination) first, the others
// in the list's order, and the components taken once; where the run's
// reason (the first the run noted, as the pages show it) is another, it
// stands before them.  The loads tab once showed only the run's first
// reason, "M_z in Lk 3", beside the button of row 4 whose V_y, M_z and M_x
// were not verified either.
TEST(Combination_Names, TheLoadsTabsReasonNamesEveryRowLeftOutTheButtonsFirst) {
  const Row minor = {"", -1.0e5, 5.0e4, 5.0e7, 8.0e3, 1.25e7, 1.5e6};
  const std::vector<Row> imported = {IN_PLANE,
                                     {"Sechs Werte ohne Mz", -1.0e5, 1.5e5, 2.0e8, 0, 0, 0},
                                     {"Sechs Werte mit Mz", -1.2e5, 1.0e5, 3.0e8, 0, 1.5e7, 0},
                                     {"Import Lk 1", -1.2e5, 1.42e5, 3.855e8, 8.0e3, 1.25e7, 1.5e6},
                                     {"Import Lk 2", -0.95e5, 0.965e5, 4.02e8, 1.15e4, 1.8e7, 2.0e6}};
  const std::string row_3 = "M╬\\z╬r in Lk 3 «Sechs Werte mit Mz»"_cp;
  const std::string rows_4_5 = "V╬\\y╬r, M╬\\z╬r, M╬\\x╬r in Lk 4 «Import Lk 1», 5 «Import Lk 2»"_cp;
  const std::string head = "Nicht berücksichtigt: "_cp;
  const struct {
    const char* source;
    std::vector<Row> rows;
    int button;
    const char* run_reason;  // the run's own reason; nullptr: the first the input check notes
    std::string shown;
  } cases[] = {
      {"the button at row 4", imported, 4, nullptr, head + rows_4_5 + "; " + row_3 + IN_PLANE_TAKEN},
      {"the button at row 5", imported, 5, nullptr, head + rows_4_5 + "; " + row_3 + IN_PLANE_TAKEN},
      {"the button at row 3", imported, 3, nullptr, head + row_3 + "; " + rows_4_5 + IN_PLANE_TAKEN},
      {"the button at a row that leaves out nothing", imported, 1, nullptr,
       head + row_3 + "; " + rows_4_5 + IN_PLANE_TAKEN},
      {"rows without a designation in their range", {IN_PLANE, minor, minor, minor}, 3, nullptr,
       head + "V╬\\y╬r, M╬\\z╬r, M╬\\x╬r in Lk 2-4"_cp + IN_PLANE_TAKEN},
      {"another reason of the run first", imported, 4, "Fehler bei den Nachweisen",
       "Fehler bei den Nachweisen; " + head + rows_4_5 + "; " + row_3 + IN_PLANE_TAKEN},
      {"no row leaves out a component", {IN_PLANE, IN_PLANE}, 1, "Fehler bei den Nachweisen",
       "Fehler bei den Nachweisen"},
      {"a run without a reason", imported, 4, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Test_Position position;
    Init_Edition(&position.p, PLATE_BUCKLING);
    Set_List(position.p, 0, c.rows);
    Clear_Verdict_Reasons();
    Checked_List(position.p);
    position.p.failure_reason = c.run_reason ? c.run_reason : First_Verdict_Reason();
    EXPECT_EQ(Loads_Tab_Failure_Reason(position.p, c.button), c.shown);
  }
  // The same rows in the load introduction fail nothing: the run's reason.
  Test_Position position;
  Init_Edition(&position.p, LOAD_INTRODUCTION);
  Set_List(position.p, 0, imported);
  position.p.failure_reason = "Fehler bei den Nachweisen";
  EXPECT_EQ(Loads_Tab_Failure_Reason(position.p, 4), "Fehler bei den Nachweisen");
}

// A group of more rows than a list line holds: the reason names those of
// its first line and ", ..." (the list names them all).
TEST(Combination_Names, TheLoadsTabsReasonNamesTheFirstLineOfAGroupOfManyRows) {
  std::vector<Row> rows = {IN_PLANE};
  std::vector<std::string> names;
  for (int i = 1; i <= 45; ++i) names.push_back("Import Lk " + std::to_string(i));
  for (const std::string& name : names) rows.push_back({name.c_str(), 0, 0, 0, 0, 2.0e7, 0});
  Test_Position position;
  Init_Edition(&position.p, PLATE_BUCKLING);
  Set_List(position.p, 0, rows);
  Clear_Verdict_Reasons();
  Checked_List(position.p);
  position.p.failure_reason = First_Verdict_Reason();
  const std::string shown = Loads_Tab_Failure_Reason(position.p, 2);
  // The first line holds rows 2 to 38: 37 ranges of 15 to 17 bytes and
  // their separators, 684 bytes, where the next would pass 700.
  EXPECT_NE(shown.find("38 «Import Lk 37», ..."_cp), std::string::npos) << shown;
  EXPECT_EQ(shown.find("39 «"_cp), std::string::npos) << shown;
}

// The refusal of a force beyond its bound names its combination alike, in
// each list of each edition: "Lk 2 «Import Lk 1»:" in plate buckling,
// "Lk GZG 1" (typed, no designation) and "Lk GZT 2 «Import Lk 1»" in the
// load introduction.
TEST(Combination_Names, AForceBeyondItsBoundNamesItsRowAsTheTableDoes) {
  const struct {
    const char* source;
    Edition edition;
    int list;
    std::vector<Row> rows;
    std::string named;
  } cases[] = {
      {"160, imported", PLATE_BUCKLING, 0, {IN_PLANE, {"Import Lk 1", -2.0e10, 0, 0, 0, 0, 0}},
       "Lk 2 «Import Lk 1»:"_cp},
      {"160, typed", PLATE_BUCKLING, 0, {{"", -2.0e10, 0, 0, 0, 0, 0}}, "Lk 1:"},
      {"163, serviceability, typed", LOAD_INTRODUCTION, 0, {{"", -2.0e10, 0, 0, 0, 0, 0}}, "Lk GZG 1:"},
      {"163, ultimate, imported", LOAD_INTRODUCTION, 1, {IN_PLANE, {"Import Lk 1", -2.0e10, 0, 0, 0, 0, 0}},
       "Lk GZT 2 «Import Lk 1»:"_cp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Test_Position position;
    Init_Edition(&position.p, c.edition);
    Set_List(position.p, c.list, c.rows);
    const std::string list = Checked_List(position.p);
    const std::string line = "Fehler: " + c.named + " N = -20000000.0 kN außerhalb der Grenze ±10000000 kN"_cp;
    EXPECT_NE(list.find(line), std::string::npos) << list;
  }
}

}  // namespace
