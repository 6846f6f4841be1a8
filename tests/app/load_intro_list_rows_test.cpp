// The list of the load-introduction sample (examples/component/B001_03.INP)
// with many combinations, as the batch program writes it, chapter by
// chapter: at the sample's detail level (a table with the governing
// combination in detail) no chapter lists a combination in more than one
// row, and only the governing combination of a chapter is listed in full;
// at the detailed level every combination is listed in full once.  The
// positions come from the generator of the long-list tests
// (calculation/long_combination_lists.h, list_pages/long_batch_lists.h).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch_run.h"
#include "list_pages/long_batch_lists.h"
#include "platform/cp850_text.h"
#include "support/test_support.h"

namespace {

using test_support::Read_File;

// The print settings line of the sample (version 7): the detail level is
// its fifth number ("tabellarisch", 3), the detailed combination its
// twelfth (1: the governing one).
const std::string SAMPLE_SETTINGS = "\n 7\n 1 0 1 1 3 0.000000 0 1 0 1 1 1 0 0 0.000000\n";
const std::string DETAILED_SETTINGS = "\n 7\n 1 0 1 1 2 0.000000 0 1 0 1 1 1 0 0 0.000000\n";

// A numbered heading of the list starts with this (code page 850).
const std::string HEADING_MARK = "╬@"_cp;

struct Chapter {
  std::string heading;  // the heading's line, from its number on
  std::string text;     // up to the next heading
};

// The list cut at its numbered headings (a heading's bookmark makes a
// chapter of its own, without rows).
std::vector<Chapter> Chapters(const std::string& list) {
  std::vector<Chapter> chapters;
  std::size_t at = list.find(HEADING_MARK);
  while (at != std::string::npos) {
    const std::size_t next = list.find(HEADING_MARK, at + HEADING_MARK.size());
    const std::string text = list.substr(at, next == std::string::npos ? std::string::npos : next - at);
    chapters.push_back({text.substr(0, text.find('\n')), text});
    at = next;
  }
  return chapters;
}

// What a chapter lists of each combination (by number): its table rows,
// the lines that list it in full ("Lk i:", underlined or not), and the
// combination in full with the mark of the detailed one.
struct Chapter_Rows {
  std::map<int, int> table_rows;                 // of all the chapter's tables
  std::vector<std::map<int, int>> tables;        // of each table
  std::map<int, int> lines_in_full;
  std::set<int> marked_in_full;  // "(maßgebend, detaillierte Ausgabe)" or "(maßgebend)"
  std::set<int> governing_rows;  // the table rows marked "*": their U is the largest within 0.0001
};

Chapter_Rows Rows_Of(const std::string& chapter) {
  static const std::regex table_row("^ ([0-9]+) ");
  static const std::regex line_in_full(cp850::Utf8_To_Cp850("^.*Lk ([0-9]+)(╬r)?:"));
  const std::string governing_mark = "╬H*╬r"_cp;
  const std::string detailed_mark = " (maßgebend"_cp;
  Chapter_Rows rows;
  bool in_table = false;
  std::size_t start = 0;
  while (start < chapter.size()) {
    const std::size_t end = std::min(chapter.find('\n', start), chapter.size());
    const std::string line = chapter.substr(start, end - start);
    start = end + 1;
    if (line == "#SHOWTABLE") {
      in_table = true;
      rows.tables.emplace_back();
    }
    if (line == "#END_OF_TEXT") in_table = false;
    std::smatch match;
    if (in_table && std::regex_search(line, match, table_row)) {
      const int number = std::stoi(match[1]);
      ++rows.table_rows[number];
      ++rows.tables.back()[number];
      if (line.find(governing_mark) != std::string::npos) rows.governing_rows.insert(number);
    } else if (!in_table && std::regex_search(line, match, line_in_full)) {
      const int number = std::stoi(match[1]);
      ++rows.lines_in_full[number];
      if (line.find(detailed_mark) != std::string::npos) rows.marked_in_full.insert(number);
    }
  }
  return rows;
}

// A change of the position file's text.
using Position_Change = std::function<std::string(const std::string& position)>;

std::string Unchanged(const std::string& position) { return position; }

// The sample at the detailed level ("ausführlich").
std::string Detailed(const std::string& position) {
  return batch_run::Replaced_Once(position, SAMPLE_SETTINGS, DETAILED_SETTINGS);
}

// The sample with the wheel on the bottom flange of the girder, n = 30 mm
// from the flange edge, a_R = 400 mm, F_z,Ed,GZT = 27 kN, both limit states
// and no patch loading: the flange's capacity (GZT), its welds and its
// bending (GZG).
std::string Wheel_On_The_Bottom_Flange(const std::string& position) {
  using batch_run::Replaced_Once;
  const std::string checks = Replaced_Once(position, "\n 1 1\n 1 0 0 20.000000", "\n 1 1\n 0 0 0 20.000000");
  std::string wheel = Replaced_Once(checks, " 135000.000000 13500.000000\n", " 27000.000000 13500.000000\n");
  // The line of the serviceability wheel: F, H, a_R, the loaded flange,
  // s_s, e_y, the centroid switch, n, ...
  const std::size_t at = wheel.find("\n 100000.000000 10000.000000 ");
  EXPECT_NE(at, std::string::npos);
  if (at == std::string::npos) return wheel;
  const std::size_t end = wheel.find('\n', at + 1);
  std::istringstream words(wheel.substr(at + 1, end - at - 1));
  std::vector<std::string> fields{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
  EXPECT_GE(fields.size(), 8u);
  if (fields.size() < 8) return wheel;
  fields[2] = "400.000000";
  fields[3] = "1";
  fields[7] = "30.000000";
  std::string line;
  for (const std::string& field : fields) line += " " + field;
  return wheel.replace(at + 1, end - at - 1, line);
}

// The sample with n combinations in each list, changed, computed in batch
// in the tree; the path of its list.
std::string Long_Sample_List(int n, const test_support::Temporary_Directory& tree,
                             const Position_Change& change = Unchanged) {
  std::string error;
  const std::string list = long_lists::Make_Long_Batch_List(long_lists::LOAD_INTRODUCTION, n, tree, &error);
  EXPECT_NE(list, "") << error;
  const std::string position = tree.file("work/B001_03.INP");
  const std::string text = list.empty() ? "" : Read_File(position);
  const std::string changed = change(text);
  if (list.empty() || changed == text) return list;
  test_support::Write_File(position, changed);
  const auto run = batch_run::Run_Batch(batch_run::Example_Environment(tree, "163"), tree, 3);
  EXPECT_EQ(run.standard_error, "");
  return list;
}

// Every chapter of the list at the sample's detail level: at most one
// table row per combination and, beside it, at most the chapter's
// governing combination in full, marked as the detailed one.  The input
// protocol lists both combination lists, each in a table of its own (one
// row per combination in each).  Returns the headings of the chapters that
// list combinations.
std::vector<std::string> Expect_One_Row_Per_Combination(const std::string& list, int n) {
  std::vector<std::string> listing;
  for (const Chapter& chapter : Chapters(list)) {
    SCOPED_TRACE(chapter.heading);
    const Chapter_Rows rows = Rows_Of(chapter.text);
    if (rows.table_rows.empty() && rows.lines_in_full.empty()) continue;
    listing.push_back(chapter.heading);
    if (chapter.heading.find("Eingabeprotokoll") != std::string::npos) {
      EXPECT_EQ(rows.tables.size(), 2u) << chapter.text;
      for (const std::map<int, int>& table : rows.tables) {
        EXPECT_EQ(table.size(), static_cast<std::size_t>(n));
        for (const auto& [number, count] : table) EXPECT_EQ(count, 1) << "combination " << number;
      }
      continue;
    }
    for (const auto& [number, count] : rows.table_rows) {
      EXPECT_GE(number, 1);
      EXPECT_LE(number, n);
      EXPECT_EQ(count, 1) << "combination " << number;
    }
    // The one listed in full is a governing one of the chapter's table.
    EXPECT_LE(rows.lines_in_full.size(), 1u) << chapter.text;
    for (const auto& [number, count] : rows.lines_in_full) {
      EXPECT_EQ(count, 1) << "combination " << number;
      EXPECT_EQ(rows.governing_rows.count(number), 1u) << "combination " << number;
      EXPECT_EQ(rows.marked_in_full.count(number), 1u) << chapter.text;
    }
  }
  return listing;
}

constexpr int FEW = 5;

TEST(Load_Intro_List_Rows, EveryChapterListsACombinationOnceAndTheGoverningOneInFull) {
  struct Row {
    const char* source;
    Position_Change change;
    std::vector<std::string> chapters;  // that list the combinations after the input protocol
  };
  const Row rows[] = {
      {"the sample: the wheel on the top flange", Unchanged,
       {"Stegpressung (GZT)", "Halsnähte (GZT)"_cp, "Elastisches Verhalten (GZG)"}},
      {"the wheel on the bottom flange", Wheel_On_The_Bottom_Flange,
       {"Unterflanschtragfähigkeit (GZT)"_cp, "Halsnähte (GZT)"_cp, "Unterflanschbiegung (GZG)"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    test_support::Temporary_Directory tree;
    const std::string list = Read_File(Long_Sample_List(FEW, tree, row.change));
    ASSERT_NE(list, "");
    const std::vector<std::string> listing = Expect_One_Row_Per_Combination(list, FEW);
    ASSERT_EQ(listing.size(), row.chapters.size() + 1) << list;
    for (std::size_t k = 0; k < row.chapters.size(); ++k)
      EXPECT_NE(listing[k + 1].find(row.chapters[k]), std::string::npos) << listing[k + 1];
    // Each of them: a table row for each combination, and the governing
    // one in full.
    for (const Chapter& chapter : Chapters(list)) {
      const Chapter_Rows rows = Rows_Of(chapter.text);
      if (chapter.heading.find("Eingabeprotokoll") != std::string::npos) continue;
      if (rows.table_rows.empty() && rows.lines_in_full.empty()) continue;  // no rows, or the heading's bookmark
      SCOPED_TRACE(chapter.heading);
      EXPECT_EQ(rows.table_rows.size(), static_cast<std::size_t>(FEW)) << chapter.text;
      EXPECT_EQ(rows.marked_in_full.size(), 1u) << chapter.text;
      EXPECT_FALSE(rows.governing_rows.empty()) << chapter.text;
    }
  }
}

TEST(Load_Intro_List_Rows, AtTheDetailedLevelEveryCombinationIsListedInFullOnce) {
  test_support::Temporary_Directory tree;
  const std::string list = Read_File(Long_Sample_List(FEW, tree, Detailed));
  ASSERT_NE(list, "");
  int chapters_in_full = 0;
  for (const Chapter& chapter : Chapters(list)) {
    SCOPED_TRACE(chapter.heading);
    const Chapter_Rows rows = Rows_Of(chapter.text);
    if (rows.lines_in_full.empty()) continue;
    ++chapters_in_full;
    EXPECT_TRUE(rows.table_rows.empty()) << chapter.text;
    EXPECT_TRUE(rows.marked_in_full.empty()) << chapter.text;
    EXPECT_EQ(rows.lines_in_full.size(), static_cast<std::size_t>(FEW)) << chapter.text;
    for (const auto& [number, count] : rows.lines_in_full) EXPECT_EQ(count, 1) << "combination " << number;
  }
  // The web at its root (GZT), at its top (GZG) and the flange welds.
  EXPECT_EQ(chapters_in_full, 3) << list;
}

// The list of 10,000 combinations at the sample's detail level: one row
// per combination in every chapter, and at most 3.5 MB (the flange welds'
// seven lines a combination once made it 8.1 MB).
TEST(Load_Intro_List_Rows, TheListOfTenThousandCombinationsStaysSmall) {
  constexpr int LONG_LIST = 10000;
  constexpr std::uintmax_t MOST_BYTES = 3500000;
  test_support::Temporary_Directory tree;
  const std::string path = Long_Sample_List(LONG_LIST, tree);
  ASSERT_NE(path, "");
  const std::uintmax_t size = std::filesystem::file_size(path);
  EXPECT_LE(size, MOST_BYTES);
  std::printf("the list of %d combinations: %ju bytes\n", LONG_LIST, size);
  Expect_One_Row_Per_Combination(Read_File(path), LONG_LIST);
}

}  // namespace
