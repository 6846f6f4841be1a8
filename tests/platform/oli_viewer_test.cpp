// The environment's list viewer on this machine: lists rendered as HTML
// pages, and the preview and print calls that hand the page to a program.
// tests/data/platform/viewer_sample.oli is a hand-written list with every
// kind of item (described in tests/data/platform/README.md).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "platform/oli_preview.h"
#include "platform/oli_viewer/oli_html.h"
#include "platform/oli_viewer/oli_page_layout.h"
#include "platform/oli_viewer/oli_pdf.h"
#include "platform/oli_viewer/oli_text.h"
#include "support/test_support.h"

namespace {

using oli_viewer::Render_List_As_Html;
using oli_viewer::Split_List_Text;
using oli_viewer::Text_Run;
using oli_viewer::Text_Style;
using test_support::Read_File;
using test_support::Scoped_Environment_Variable;
using test_support::Temporary_Directory;
using test_support::Write_File;

const std::string SAMPLE = std::string(EC3_TEST_DATA "/platform/viewer_sample.oli");

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The rows of the page's tables, each a list of cell texts (tags removed).
std::vector<std::vector<std::string>> Table_Rows(const std::string& html) {
  std::vector<std::vector<std::string>> rows;
  const std::regex row("<tr>(.*?)</tr>");
  const std::regex cell("<td[^>]*>(.*?)</td>");
  for (auto r = std::sregex_iterator(html.begin(), html.end(), row); r != std::sregex_iterator(); ++r) {
    const std::string text = (*r)[1];
    std::vector<std::string> cells;
    for (auto c = std::sregex_iterator(text.begin(), text.end(), cell); c != std::sregex_iterator(); ++c)
      cells.push_back(std::regex_replace(std::string((*c)[1]), std::regex("<[^>]*>"), ""));
    rows.push_back(cells);
  }
  return rows;
}

TEST(ListText, EscapesBecomeRunsOfOneStyle) {
  Text_Style style;
  const auto runs = Split_List_Text("\xCC\xCE\\Ed\xCEr \xF3 \xCE{C 1 230 0 0}\xCEHrot\xCEr!\xCE{C 768}\xCEtx\xCE@\xCEZ", style);
  ASSERT_EQ(runs.size(), 7u);
  EXPECT_EQ(runs[0].text, "σ");
  EXPECT_TRUE(runs[1].style.subscript);
  EXPECT_EQ(runs[1].text, "Ed");
  EXPECT_EQ(runs[2].text, " ≤ ");
  EXPECT_FALSE(runs[2].style.subscript);
  EXPECT_EQ(runs[3].text, "rot");
  EXPECT_TRUE(runs[3].style.strong);
  EXPECT_TRUE(runs[3].style.coloured);
  EXPECT_EQ(runs[3].style.red, 230);
  EXPECT_EQ(runs[4].text, "!");  // ╬r ends the emphasis, not the colour
  EXPECT_FALSE(runs[4].style.strong);
  EXPECT_TRUE(runs[4].style.coloured);
  EXPECT_TRUE(runs[5].tab);
  EXPECT_EQ(runs[6].text, "x");  // ╬@ and the unknown ╬Z show nothing
  EXPECT_FALSE(runs[6].style.coloured);
  // the style carries into the next stretch of text
  Text_Style open;
  Split_List_Text("\xCE/", open);
  EXPECT_TRUE(Split_List_Text("2", open).at(0).style.superscript);
  // the font's symbol bytes
  EXPECT_EQ(oli_viewer::Plain_List_Text("\xCC\xD6\xBA\xBB\xC0\xA3\xBE\xF3\xF2\xFD\xFA"), "στ" "αβγΔε≤≥²³");
  EXPECT_EQ(oli_viewer::Escape_Html("a<b&\"c\">"), "a&lt;b&amp;&quot;c&quot;&gt;");
}

class SamplePage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { page = new std::string(Render_List_As_Html(Read_File(SAMPLE), "B001")); }
  static void TearDownTestSuite() { delete page; }
  static std::string* page;
};
std::string* SamplePage::page = nullptr;

TEST_F(SamplePage, TitleAndContents) {
  const std::string& html = *page;
  EXPECT_TRUE(Contains(html, "<title>POS. 7: Kranbahn</title>"));
  EXPECT_TRUE(Contains(html, "<li><a href=\"#contents-1\">POS. 7: Kranbahn</a><ul>\n"
                             "<li><a href=\"#bookmark-2\">1. Eingabe</a><ul>\n"
                             "<li><a href=\"#bookmark-3\">1.1. Werkstoff</a></li>\n"
                             "</ul></li>\n"
                             "<li><a href=\"#bookmark-4\">2. Nachweise</a></li>\n"));
  // the anchor stands before the space of its heading's block
  EXPECT_TRUE(Contains(html, "<a class=\"anchor\" id=\"bookmark-3\"></a>\n<div class=\"op\" data-op=\"y\" "
                             "data-mode=\"1\" data-cm=\"0.3\" style=\"height:0.3cm\"></div>"));
}

TEST_F(SamplePage, TextBlocksWithSpaceIndentTabsAndStyles) {
  const std::string& html = *page;
  // 0.5 cm indent, tab stops at 3 and 7.5 cm: the segments are 3 and 4.5 cm wide
  EXPECT_TRUE(Contains(html, "<div class=\"block para s4\" data-left=\"0.5\" data-right=\"0\" data-tabs=\"3 7.5\" "
                             "style=\"margin-left:0.5cm;margin-right:0cm\">\n"
                             "<div class=\"line\"><span class=\"tab-cell\" style=\"min-width:3cm\">f<span "
                             "class=\"sub\">y</span></span><span class=\"tab-cell\" style=\"min-width:4.5cm\">= "
                             "235</span><span class=\"tab-cell\">N/mm²</span></div>\n"));
  // the marker's emphasis holds to the end of its line
  EXPECT_TRUE(Contains(html, "<span class=\"em-h\" style=\"color:rgb(230,0,0)\">nicht ok !!</span><span "
                             "class=\"em-h\"> </span><span class=\"em-h mark\">0.95</span></span></div>\n"
                             "</div>"));
  // the continuing block: small text with a regular tab width of 2 cm; an
  // empty list line stays a line
  EXPECT_TRUE(Contains(html, "<div class=\"block para s3\" data-left=\"0\" data-right=\"0\" data-tab-width=\"2\" "
                             "style=\"margin-left:0cm;margin-right:0cm\">\n"
                             "<div class=\"line\"><span class=\"tab-cell\" style=\"min-width:2cm\">a</span>"
                             "<span class=\"tab-cell\" style=\"min-width:2cm\">b</span><span class=\"tab-cell\">c"
                             "</span></div>\n<div class=\"line\">&nbsp;</div>\n</div>\n"));
}

TEST_F(SamplePage, TablesAndTheirCells) {
  const auto rows = Table_Rows(*page);
  const std::vector<std::vector<std::string>> expected = {
      {"Z9-DOSKA Kranbahn, Version 1.0"},
      {"Lk", "Up", "U"},
      {"1", "0.512", "0.950"},
      {"2", "Fehler", "1.2"},
  };
  EXPECT_EQ(rows, expected);
  EXPECT_TRUE(Contains(*page, "<div class=\"table-caption\">Ausnutzungen</div>"));
  EXPECT_TRUE(Contains(*page, "<td class=\"num\"><span class=\"mark\">0.950</span></td>"));
  EXPECT_TRUE(Contains(*page, "<td class=\"num\"><span style=\"color:rgb(230,0,0)\">Fehler</span></td>"));
  EXPECT_TRUE(Contains(*page, "<table class=\"oli-table\" data-columns=\"4.4 4.6 12.5\">"));
  // the product title stands 12.5 cm from the left, and what follows it
  // starts again at the y stored before it
  EXPECT_TRUE(Contains(*page, "<div class=\"op\" data-op=\"store\" data-slot=\"1\"></div>\n<div class=\"block "
                              "table\" data-left=\"12.5\" data-right=\"0\" style=\"margin-left:12.5cm;"
                              "margin-right:0cm\">"));
  EXPECT_TRUE(Contains(*page, "</table>\n</div>\n<div class=\"op\" data-op=\"restore\" data-slot=\"1\"></div>\n"));
}

// The cell lines of a table are fixed-width text: its columns are read
// from the places of all its lines together, so that every cell stands
// under the head it was written under.
TEST(ListViewer, TableCellsStandInTheColumnsTheirLinesWereWrittenIn) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;  // cell lines, each with its leading blank
    std::vector<std::vector<std::string>> cells;
  };
  const Case cases[] = {
      {"right-aligned numbers whose line begins with blanks (the notch-case table)",
       {" Pkt      y\xCE\\f\xCEr  Kerbpunkt", "          mm", "    1  -150.0  am Obergurt", " \xF8 17   -25.0  infolge Kranbahn"},
       {{"Pkt", "yf", "Kerbpunkt"}, {"", "mm", ""}, {"1", "-150.0", "am Obergurt"}, {"° 17", "-25.0", "infolge Kranbahn"}}},
      {"a governing value followed by one blank, split where another row splits",
       {" Lk    U   ", " 1    0.551  < 1 ok", " 2    0.638* < 1 ok"},
       {{"Lk", "U", ""}, {"1", "0.551", "< 1 ok"}, {"2", "0.638*", "< 1 ok"}}},
      {"a head padded to its column ends the column, also over a single row",
       {" Lk    U    ", " 1    0.405* < 1 ok"}, {{"Lk", "U", ""}, {"1", "0.405*", "< 1 ok"}}},
      {"a blank inside a text in every line splits nothing",
       {" Lage         Nr", " am Obergurt   1", " am Steg       2"}, {{"Lage", "Nr"}, {"am Obergurt", "1"}, {"am Steg", "2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string list = "#OLI reserveSpaceCM 1\n#SHOWTABLE\n0 0 0\n1 1 -1 -1 3\n4.4 4.6 12.5\n";
    for (const std::string& line : c.lines) list += line + "\n";
    list += "#END_OF_TEXT\n";
    auto rows = Table_Rows(Render_List_As_Html(list, "B001"));
    for (auto& row : rows)
      for (std::string& cell : row) cell = std::regex_replace(cell, std::regex("&lt;"), "<");
    EXPECT_EQ(rows, c.cells);
  }
}

// Headings are marked for the layout script, which keeps them with what
// follows: a level-1 heading's block, and lines all in strong emphasis or
// in the emphasis of a title; a line that goes on in regular text is none.
TEST(ListViewer, HeadingLinesAreMarked) {
  const std::string list =
      "\n#SHOWPARA\n0x0\n5\n-1\n \xCE@1. Eingabe\n#END_OF_TEXT\n0x4\n0x0\n4\n-1\n \xCEHKranbahn\n"
      " \xCE_Nachweis\n \xCEHGesamtausnutzung:  \xCErU = 0.647\n Flachstahlschiene\n#END_OF_TEXT\n0x0\n-1\n";
  const std::string html = Render_List_As_Html(list, "B001");
  EXPECT_TRUE(Contains(html, "<div class=\"line heading\">1. Eingabe</div>"));
  EXPECT_TRUE(Contains(html, "<div class=\"line heading\"><span class=\"em-h\">Kranbahn</span></div>"));
  EXPECT_TRUE(Contains(html, "<div class=\"line heading\"><span class=\"em-t\">Nachweis</span></div>"));
  EXPECT_TRUE(Contains(html, "<div class=\"line\"><span class=\"em-h\">Gesamtausnutzung:  </span>U = 0.647</div>"));
  EXPECT_TRUE(Contains(html, "<div class=\"line\">Flachstahlschiene</div>"));
}

TEST_F(SamplePage, GraphicBlockAsSvg) {
  const std::string& html = *page;
  // window x from 4 to 0 cm (leftward), y from 0 to 3 cm (upward): a list
  // point (x, y) stands at (4 - x, 3 - y)
  EXPECT_TRUE(Contains(html, "<div class=\"graphic-caption\">Querschnitt</div>\n<svg class=\"oli-graphic\" "
                             "xmlns=\"http://www.w3.org/2000/svg\" width=\"4cm\" height=\"3cm\" viewBox=\"0 0 4 3\""));
  EXPECT_TRUE(Contains(html, "<line x1=\"0\" y1=\"3\" x2=\"4\" y2=\"0\" stroke=\"rgb(255,0,0)\" stroke-width=\"0.02\" "
                             "stroke-dasharray=\"0.1 0.1\""));
  // colour, width and dashes restored by " 53" and " 31"
  EXPECT_TRUE(Contains(html, "<rect x=\"1\" y=\"1\" width=\"2\" height=\"1\" fill=\"rgb(0,0,0)\"/>"));
  EXPECT_TRUE(Contains(html, "<polygon points=\"3.5,2.5 2.5,2.5 3.5,1.5\" fill=\"rgb(0,0,0)\" fill-rule=\"evenodd\"/>"));
  // 90 degrees in the list read upward on the page, whichever way x runs
  EXPECT_TRUE(Contains(html, "<text x=\"2\" y=\"1.5\" font-size=\"0.4\" text-anchor=\"middle\" "
                             "dominant-baseline=\"central\" fill=\"rgb(0,0,0)\" transform=\"rotate(-90 2 1.5)\">h<tspan "
                             "baseline-shift=\"sub\" font-size=\"70%\">w</tspan></text>"));
  // an anchored text is not turned: 201 is the top left corner
  EXPECT_TRUE(Contains(html, "<text x=\"3\" y=\"1\" font-size=\"0.4\" text-anchor=\"start\" "
                             "dominant-baseline=\"hanging\" fill=\"rgb(0,0,0)\">oben links</text>"));
  // a picture of the font directory is a frame with its name
  EXPECT_TRUE(Contains(html, ">%FONT%\\schnittgroessen_b.ocm</text>"));
}

TEST(ListViewer, EveryCutOfTheSampleRendersAWholePage) {
  const std::string list = Read_File(SAMPLE);
  for (std::size_t length = 0; length <= list.size(); ++length) {
    const std::string html = Render_List_As_Html(list.substr(0, length), "B001");
    ASSERT_EQ(html.substr(html.size() - 16), "</body>\n</html>\n") << length;
    for (const std::string element : {"div", "span", "table", "tr", "td", "svg", "ul", "li", "text", "tspan"})
      ASSERT_EQ(Count(html, "<" + element + ">") + Count(html, "<" + element + " "), Count(html, "</" + element + ">"))
          << length << " " << element;
  }
}

// A gzip-compressed fixture, read through gzip started without a shell.
std::string Gunzipped(const std::string& path) {
  const auto run = test_support::Run_Process("/bin/gzip", {"gzip", "-dc", path}, {}, "/");
  EXPECT_EQ(run.exit_code, 0) << path << ": " << run.standard_error;
  return run.standard_output;
}

// The page with the style sheet and the scripts, which the writer copies
// as they stand, replaced by their names: what the writer builds from the
// list.
std::string Without_Constant_Parts(std::string page) {
  const std::pair<const char*, const char*> parts[] = {{oli_viewer::Page_Style_Sheet(), "@STYLE_SHEET@"},
                                                       {oli_viewer::Page_Start_Script(), "@START_SCRIPT@"},
                                                       {oli_viewer::Page_Layout_Script(), "@LAYOUT_SCRIPT@"}};
  for (const auto& [text, name] : parts) {
    const std::size_t at = page.find(text);
    EXPECT_NE(at, std::string::npos) << name;
    if (at != std::string::npos) page.replace(at, std::strlen(text), name);
  }
  return page;
}

// The pages of fixture lists as the page writer made them before it wrote
// into one buffer (kept beside the lists, tests/data/platform/README.md):
// the writer's speed changes no byte of a page.  The lists: the hand-written
// sample with every kind of item, and the batch program's lists of the
// three editions' samples with three combinations in each of their lists.
TEST(ListViewer, PagesOfFixtureListsStayByteForByteAsTheyWereWritten) {
  const std::string data = std::string(EC3_TEST_DATA "/platform/");
  struct Fixture {
    std::string list, page;
    bool compressed;
  };
  const Fixture fixtures[] = {{"viewer_sample.oli", "viewer_sample.html", false},
                              {"B001_01_3.OLI.gz", "B001_01_3.html.gz", true},
                              {"B001_02_3.OLI.gz", "B001_02_3.html.gz", true},
                              {"B001_03_3.OLI.gz", "B001_03_3.html.gz", true}};
  oli_viewer::Page_Options options;
  options.run_date = "14.12.2025";
  options.picture_directory = std::string(EC3_TEST_DATA "/../../examples/environment/FONT");
  for (const Fixture& fixture : fixtures) {
    SCOPED_TRACE(fixture.list);
    const std::string list = fixture.compressed ? Gunzipped(data + fixture.list) : Read_File(data + fixture.list);
    const std::string expected = fixture.compressed ? Gunzipped(data + fixture.page) : Read_File(data + fixture.page);
    ASSERT_GT(list.size(), 1000u);
    ASSERT_GT(expected.size(), 5000u);
    const std::string page = Without_Constant_Parts(Render_List_As_Html(list, "B001", options));
    if (page == expected) continue;
    // the first line that differs, not the whole page
    std::size_t at = 0;
    while (at < page.size() && at < expected.size() && page[at] == expected[at]) ++at;
    const std::size_t line_start = expected.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = line_start == std::string::npos ? 0 : line_start + 1;
    ADD_FAILURE() << "the page differs at byte " << at << " of " << expected.size() << " (written " << page.size()
                  << "):\n  expected: " << expected.substr(from, expected.find('\n', at) - from)
                  << "\n  written:  " << page.substr(from, page.find('\n', at) - from);
  }
}

TEST(ListViewer, NumbersOutOfAnyRangeAreReadWithoutOverflow) {
  const std::string list =
      "\n#SHOWPARA\n0x40\n1e99\n0x0 1e40\n2 1e300\n-1\n x\xCEty\n#END_OF_TEXT\n0x0\n-1\n"
      "#SHOWTABLE\n2000000000 2000000000 2000000000\n caption\n#END_OF_TEXT\n"
      "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1e308 nan 1\n 18 1e300 1 2\n 18 -7 1 2\n50 1e12 -5 3\n"
      " 38 -1e20 1 2 0\n 4 1e30\n 9 1 1 1 1 1e40 \xAEt\xAF\n 1e300 0\n -1\n";
  const std::string html = Render_List_As_Html(list, "B001");
  EXPECT_TRUE(Contains(html, "<div class=\"table-caption\">caption</div>"));
  EXPECT_TRUE(Contains(html, "</html>"));
}

// The page says it is UTF-8, so it must be: every text of the list, the
// window line of a graphic block too, is converted from code page 850.
TEST(ListViewer, ThePageIsValidUtf8WhateverBytesTheListHolds) {
  const auto valid_utf8 = [](const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
      const auto lead = static_cast<unsigned char>(text[i]);
      const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                                 : lead >= 0xF0 && lead < 0xF5                  ? 4
                                                                               : 0;
      if (length == 0 || i + length > text.size()) return false;
      for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
      i += length;
    }
    return true;
  };
  std::string every_byte;
  for (int c = 0x80; c < 0x100; ++c) every_byte.push_back(static_cast<char>(c));
  const std::string lists[] = {
      "#SHOWGRAFIC\n\n\n\xFF",  // the window line as it was found
      "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n" + every_byte + "\n",
      "\n#SHOWPARA\n0x0\n4\n-1\n" + every_byte + "\n#END_OF_TEXT\n0x0\n-1\n",
      Read_File(SAMPLE),
  };
  for (const std::string& list : lists) {
    SCOPED_TRACE(list.substr(0, 40));
    EXPECT_TRUE(valid_utf8(Render_List_As_Html(list, "B001")));
  }
  EXPECT_TRUE(Contains(Render_List_As_Html(lists[0], "B001"), "data-window=\"\xC2\xA0\""));  // 0xFF: no-break space
}

TEST(ListViewer, PageWithoutContentsIsNamedByTheFallback) {
  EXPECT_TRUE(Contains(Render_List_As_Html("", "B<001>"), "<title>B&lt;001&gt;</title>"));
  EXPECT_EQ(oli_viewer::Page_Path_For_List("/a.b/POS_01.OLI"), "/a.b/POS_01.html");
  EXPECT_EQ(oli_viewer::Page_Path_For_List("/a.b/POS"), "/a.b/POS.html");
}

// The layout lines become the page model's steps in the list's order: y
// steps (relative and below the lowest block), stored and restored slots,
// reservations; margins and indents give each block its edges.
TEST(ListViewer, LayoutLinesBecomeStepsOfThePageModel) {
  const std::string list =
      "#OLI reserveSpaceCM 16\n#OLI storeYPosition 2\n#OLI setMarginsCM 1 8 1.5\n"
      "\n#SHOWPARA\n0x20\n4\n2 0.3 2 0.2\n-1\n a\n#END_OF_TEXT\n0x0\n-1\n"
      "#OLI restoreYPosition 2\n#OLI setMarginsCM 1 0 0\n#OLI setYPositionCM 4 0\n#OLI setYPositionCM 1 -0.5\n"
      "#OLI setYPositionCM 1 nan\n#OLI reserveSpaceCM -3\n#OLI setFlags 640\n";
  const std::string html = Render_List_As_Html(list, "B001");
  EXPECT_TRUE(Contains(html, "<div class=\"op\" data-op=\"reserve\" data-cm=\"16\"></div>\n"
                             "<div class=\"op\" data-op=\"store\" data-slot=\"2\"></div>\n"
                             "<div class=\"block para s4\" data-left=\"8.3\" data-right=\"1.7\" "
                             "style=\"margin-left:8.3cm;margin-right:1.7cm\">\n<div class=\"line\">a</div>\n</div>\n"
                             "<div class=\"op\" data-op=\"restore\" data-slot=\"2\"></div>\n"
                             "<div class=\"op\" data-op=\"y\" data-mode=\"4\" data-cm=\"0\"></div>\n"
                             "<div class=\"op\" data-op=\"y\" data-mode=\"1\" data-cm=\"-0.5\"></div>\n</main>"));
  // the text area the script lays out in, and the script itself
  EXPECT_TRUE(Contains(html, "data-area-width=\"17\" data-area-height=\"25.2\""));
  EXPECT_TRUE(Contains(html, "<div class=\"sheets\" id=\"sheets\"></div>"));
  EXPECT_TRUE(Contains(html, "function free_top(list, top)"));
  EXPECT_TRUE(Contains(html, "@page { size: A4; margin: 0; }"));
}

// A tab stop beyond the right margin (the final result's 23 cm on a text
// area of 17 cm) and a tab without a stop are gaps where the page is shown
// without its layout script: the text after them stays on the line and
// never runs into the one before.  The script sets the columns from the
// stops the block names (the list pages' tests measure them).
TEST(ListViewer, TabStopsBeyondTheRightMarginAreGaps) {
  const std::string list =
      "\n#SHOWPARA\n0x40\n4\n0x0 2\n2 3\n2 23\n-1\n a\xCEtb\xCEt" "c\xCEt" "d\n#END_OF_TEXT\n0x0\n-1\n";
  const std::string html = Render_List_As_Html(list, "B001");
  EXPECT_TRUE(Contains(html, "data-tabs=\"3 23\""));
  EXPECT_TRUE(Contains(html,
                       "<div class=\"line\"><span class=\"tab-cell\" style=\"min-width:3cm\">a</span>"
                       "<span class=\"tab-cell\">b</span><span class=\"tab-gap\"></span>"
                       "<span class=\"tab-cell\">c</span><span class=\"tab-gap\"></span>"
                       "<span class=\"tab-cell\">d</span></div>"));
}

// The footer's date of the run is the day the list was written.
TEST(ListViewer, FooterDateIsTheDayTheListWasWritten) {
  Temporary_Directory directory;
  const std::string list = directory.file("B001_01.OLI");
  Write_File(list, Read_File(SAMPLE));
  std::tm noon{};
  noon.tm_year = 2024 - 1900, noon.tm_mon = 0, noon.tm_mday = 2, noon.tm_hour = 12, noon.tm_isdst = -1;
  const std::time_t written = std::mktime(&noon);
  const struct timespec times[2] = {{written, 0}, {written, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, list.c_str(), times, 0), 0);
  std::string error;
  ASSERT_EQ(oli_viewer::Render_List_File(list, directory.file("B001_01.html"), "B001", &error), 0) << error;
  EXPECT_TRUE(Contains(Read_File(directory.file("B001_01.html")),
                       "data-title=\"POS. 7: Kranbahn\" data-date=\"02.01.2024\""));
}

// A picture record draws the picture file of the font directory; only a
// plain file name in that directory is read, anything else is the
// labelled frame.
TEST(ListViewer, PicturesComeFromTheFontDirectoryByPlainNameOnly) {
  Temporary_Directory fonts;
  // a triangle in a window 0..2 x 0..1 cm with y upward, and a text
  Write_File(fonts.file("kraefte.ocm"),
             "0 2 0 1\n 18 3 0 0 2 0 0 1 \n 9 1 0.5 1 0.5 210 \xAEN\xCE\\Ed\xCEr\xAF\n 27 0 1 %FONT%\\kraefte.ocm\n-1\n"
             " 1  0 0 2 1\n");
  std::filesystem::create_directory(fonts.path() / "sub");
  Write_File(fonts.file("sub/kraefte.ocm"), Read_File(fonts.file("kraefte.ocm")));
  Write_File(fonts.file(".kraefte.ocm"), Read_File(fonts.file("kraefte.ocm")));
  ASSERT_EQ(mkfifo(fonts.file("fifo.ocm").c_str(), 0600), 0);
  const auto page_for = [&](const std::string& file) {
    oli_viewer::Page_Options options;
    options.picture_directory = fonts.path().string();
    return Render_List_As_Html("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.000000 0 2.500000\n27 0 2.500000 " + file + "\n-1\n",
                               "B001", options);
  };
  // The picture's window scaled alike both ways into the block's width
  // and the record's height; its records drawn as in a graphic block, a
  // picture record inside it and what follows "-1" passed over.
  const std::string drawn = page_for("%FONT%\\kraefte.ocm");
  EXPECT_TRUE(Contains(drawn, "<svg class=\"oli-picture\" data-picture=\"%FONT%\\kraefte.ocm\" x=\"0\" y=\"0\" "
                              "width=\"3\" height=\"2.5\" viewBox=\"0 0 2 1\" preserveAspectRatio=\"xMidYMid meet\">\n"
                              "<polygon points=\"0,1 2,1 0,0\""));
  EXPECT_TRUE(Contains(drawn, ">N<tspan baseline-shift=\"sub\" font-size=\"70%\">Ed</tspan></text>\n</svg>"));
  EXPECT_EQ(Count(drawn, "<svg class=\"oli-picture\""), 1u);
  EXPECT_FALSE(Contains(drawn, "<line"));
  struct Row {
    const char* source;
    std::string file;
  };
  const Row frames[] = {
      {"a missing picture", "%FONT%\\fehlt.ocm"},
      {"a path out of the directory", "%FONT%\\..\\" + fonts.path().filename().string() + "\\kraefte.ocm"},
      {"a subdirectory", "%FONT%\\sub/kraefte.ocm"},
      {"a hidden file", "%FONT%\\.kraefte.ocm"},
      {"a FIFO, never waited for", "%FONT%\\fifo.ocm"},
      {"an absolute path", fonts.file("kraefte.ocm")},
      {"another placeholder", "%DATA%\\kraefte.ocm"},
  };
  for (const Row& row : frames) {
    SCOPED_TRACE(row.source);
    const std::string page = page_for(row.file);
    EXPECT_FALSE(Contains(page, "oli-picture"));
    EXPECT_TRUE(Contains(page, "stroke-dasharray=\"0.1 0.05\"/><text"));
  }
  EXPECT_FALSE(Contains(Render_List_As_Html("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3 0 2.5\n27 0 2.5 %FONT%\\kraefte.ocm\n-1\n",
                                            "B001"),
                        "oli-picture"));  // without a font directory
}

// The PDF: the page printed by the browser found in PATH, started with an
// argument vector; a stand-in browser records its arguments, runs the
// steps FAKE_STEPS (shell commands; "say sheet 3" writes a console line of
// the page's layout script to the log as Chromium does, "hang" waits for
// ever, "wait_a_little" 0.8 s), writes what FAKE_PDF holds and ends with
// FAKE_EXIT.
class Pdf_Print : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(directory_.path() / "bin");
    Write_File(directory_.file("bin/chromium"),
               "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"${0%/*}/arguments\"\n"
               "for a in \"$@\"; do case \"$a\" in --print-to-pdf=*) out=\"${a#--print-to-pdf=}\";; esac; done\n"
               "say() { echo \"[1:1:1215/040000.000000:INFO:CONSOLE:2] \\\"oli-layout $*\\\", source: x (2)\" >&2; }\n"
               "hang() { read line < \"${0%/*}/never\"; }\n"
               "wait_a_little() { /bin/sleep 0.8; }\n"
               "eval \"$FAKE_STEPS\"\n"
               "[ -n \"$FAKE_PDF\" ] && printf '%s' \"$FAKE_PDF\" > \"$out\"\n"
               "exit \"${FAKE_EXIT:-0}\"\n");
    chmod(directory_.file("bin/chromium").c_str(), 0755);
    ASSERT_EQ(mkfifo(directory_.file("bin/never").c_str(), 0600), 0);
    Write_File(page(), "<html></html>");
    Write_File(pdf(), "the old PDF");
  }
  std::string page() const { return directory_.file("B001 #1?.html"); }
  std::string pdf() const { return directory_.file("B001_01.pdf"); }
  std::string arguments() const { return Read_File(directory_.file("bin/arguments")); }
  std::string browser() const { return directory_.file("bin/chromium"); }
  Temporary_Directory directory_;
  Scoped_Environment_Variable path_{"PATH", (directory_.path() / "bin").c_str()};
};

TEST_F(Pdf_Print, BrowserPrintsThePageIntoATemporaryFileOfItsOwnRenamedWhenWhole) {
  Scoped_Environment_Variable pdf_content("FAKE_PDF", "%PDF-1.4 eine Seite");
  std::string error;
  ASSERT_EQ(oli_viewer::Print_Page_To_Pdf(page(), pdf(), &error), 0) << error;
  EXPECT_EQ(Read_File(pdf()), "%PDF-1.4 eine Seite");
  EXPECT_EQ(test_support::Temporary_Files_Of(pdf()), std::vector<std::string>{});
  const std::string words = arguments();
  EXPECT_TRUE(Contains(words, "--headless\n--disable-gpu\n--no-pdf-header-footer\n--disable-pdf-tagging\n")) << words;
  EXPECT_TRUE(Contains(words, "\n--enable-logging=stderr\n--user-data-dir=")) << words;
  // a temporary file of its own beside the PDF, named after it
  EXPECT_TRUE(Contains(words, "\n--print-to-pdf=" + pdf() + ".")) << words;
  // the page as a file URL: blank, "#" and "?" of the name percent-encoded,
  // and the query that makes the layout script tell its progress
  EXPECT_TRUE(Contains(words, "\nfile://" + directory_.path().string() + "/B001%20%231%3F.html?progress\n")) << words;
  EXPECT_EQ(Contains(words, "--no-sandbox\n"), geteuid() == 0);
}

// A PDF that is not made leaves the old one and says why in one sentence.
TEST_F(Pdf_Print, AFailedPrintLeavesTheOldPdfAndSaysWhy) {
  struct Row {
    const char* source;
    const char* exit_code;
    const char* content;  // nullptr: the browser writes nothing
    const char* steps;
    const char* reason;   // after the browser's path
  };
  const Row rows[] = {
      // its last message in ASCII, without its full stop
      {"the browser fails", "3", "%PDF-1.4",
       "echo 'ERROR: erste Meldung' >&2; printf 'ERROR: Drucker f\\303\\274r A4 fehlt.\\n' >&2",
       "ist mit dem Code 3 beendet; seine letzte Meldung: ERROR: Drucker f??r A4 fehlt"},
      {"the browser writes no PDF", "0", nullptr, "", "hat kein PDF geschrieben"},
      {"the browser writes something else", "0", "<html>", "", "hat kein PDF geschrieben"},
      // the watchdog, with an allowance of 1 s
      {"the browser never begins the layout", "0", "%PDF-1.4", "hang",
       "hat in 1 s (1 s und 10 s je MB der Seite) nicht begonnen, die Seite zu umbrechen"},
      {"the browser stops within the layout", "0", "%PDF-1.4", "say sheet 1; say sheet 2; hang",
       "hat nach Seite 2 in 1 s keine weitere Seite umbrochen"},
      {"the browser stops printing", "0", "%PDF-1.4", "say sheet 1; say laid-out 1; hang",
       "hat die umbrochene Seite nicht in 3 s nach dem Umbruch gedruckt"},
  };
  const std::string not_printed = "Das PDF " + pdf() + " kann nicht gedruckt werden: ";
  oli_viewer::Pdf_Print_Options options;
  options.allowance_seconds = 1;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Scoped_Environment_Variable exit_code("FAKE_EXIT", row.exit_code);
    Scoped_Environment_Variable content("FAKE_PDF", row.content);
    Scoped_Environment_Variable steps("FAKE_STEPS", row.steps);
    std::string error;
    EXPECT_EQ(oli_viewer::Print_Page_To_Pdf(page(), pdf(), &error, options), 1);
    EXPECT_EQ(error, not_printed + browser() + " " + row.reason + ".");
    EXPECT_EQ(Read_File(pdf()), "the old PDF");
    EXPECT_EQ(test_support::Temporary_Files_Of(pdf()), std::vector<std::string>{});
  }
  Scoped_Environment_Variable no_browser("PATH", directory_.file("nowhere").c_str());
  std::string error;
  EXPECT_EQ(oli_viewer::Print_Page_To_Pdf(page(), pdf(), &error), 1);
  EXPECT_EQ(error, not_printed + "Chromium ist nicht installiert (Debian: apt-get install chromium, oder "
                                 "scripts/install-dependencies.sh --tests).");
  EXPECT_EQ(Read_File(pdf()), "the old PDF");
}

// The print at the window without a print command: a PDF that is not made
// is said with its reason, and where the page is.
TEST_F(Pdf_Print, APrintWithoutPrintCommandSaysWhyNoPdfIsMade) {
  Scoped_Environment_Variable no_command("WKE_OLI_PRINT", nullptr);
  Scoped_Environment_Variable exit_code("FAKE_EXIT", "3");
  const std::string list = directory_.file("B001_01.OLI");
  Write_File(list, Read_File(SAMPLE));
  testing::internal::CaptureStderr();
  EXPECT_EQ(Quick_OLI_Print("B001", list.c_str()), 1);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(Contains(said, "Die Liste ist als Seite " + directory_.file("B001_01.html") + " geschrieben.\n")) << said;
  EXPECT_TRUE(Contains(said, "Das PDF " + pdf() + " kann nicht gedruckt werden: " + browser() +
                                 " ist mit dem Code 3 beendet.\n"))
      << said;
  EXPECT_EQ(Read_File(pdf()), "the old PDF");
}

// A browser that keeps laying out sheets is never ended, however long it
// takes beyond the allowance (2 s here, a sheet every 0.8 s), and a long
// print tells its progress: what is laid out, at most every 2 s, and the
// pages printed.
TEST_F(Pdf_Print, ALongLayoutThatMakesProgressIsWaitedForAndTold) {
  Scoped_Environment_Variable pdf_content("FAKE_PDF", "%PDF-1.4 vier Seiten");
  Scoped_Environment_Variable steps("FAKE_STEPS",
                                    "say sheet 1; wait_a_little; say sheet 2; wait_a_little; say sheet 3; wait_a_little; "
                                    "say sheet 4; wait_a_little; say laid-out 4; wait_a_little");
  std::FILE* told = std::tmpfile();
  ASSERT_NE(told, nullptr);
  oli_viewer::Pdf_Print_Options options;
  options.allowance_seconds = 2;
  options.progress = told;
  options.progress_name = "oli-view: B001_01.pdf";
  std::string error;
  EXPECT_EQ(oli_viewer::Print_Page_To_Pdf(page(), pdf(), &error, options), 0) << error;
  EXPECT_EQ(Read_File(pdf()), "%PDF-1.4 vier Seiten");
  std::rewind(told);
  std::string progress;
  for (int c; (c = std::fgetc(told)) != EOF;) progress.push_back(static_cast<char>(c));
  std::fclose(told);
  EXPECT_TRUE(std::regex_search(progress, std::regex("^oli-view: B001_01\\.pdf: Seite [2-4] wird umbrochen\n"))) << progress;
  EXPECT_TRUE(std::regex_search(progress, std::regex("\noli-view: B001_01\\.pdf: 4 Seiten gedruckt \\(0\\.0 MB\\)\n$")))
      << progress;
  EXPECT_LE(Count(progress, "\n"), 3u) << progress;  // one line at most every 2 s, and the last
}

// A print done before the first progress interval tells nothing.
TEST_F(Pdf_Print, AShortPrintTellsNothing) {
  Scoped_Environment_Variable pdf_content("FAKE_PDF", "%PDF-1.4 eine Seite");
  Scoped_Environment_Variable steps("FAKE_STEPS", "say sheet 1; say laid-out 1");
  std::FILE* told = std::tmpfile();
  ASSERT_NE(told, nullptr);
  oli_viewer::Pdf_Print_Options options;
  options.progress = told;
  options.progress_name = "oli-view: B001_01.pdf";
  std::string error;
  EXPECT_EQ(oli_viewer::Print_Page_To_Pdf(page(), pdf(), &error, options), 0) << error;
  EXPECT_EQ(std::ftell(told), 0L);
  std::fclose(told);
}

// The list in a temporary directory under a name that a shell would
// misread, and a program that writes its arguments, one per line, into the
// file "record" beside itself and ends with the exit code RECORDER_EXIT.
class Preview : public ::testing::Test {
 protected:
  void SetUp() override {
    Write_File(list_path(), Read_File(SAMPLE));
    Write_File(recorder(), "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/record\"\n"
                           "exit \"${RECORDER_EXIT:-0}\"\n");
    chmod(recorder().c_str(), 0755);
  }
  std::string list_path() const { return directory_.file("a;b $(touch x) 01.OLI"); }
  std::string page_path() const { return directory_.file("a;b $(touch x) 01.html"); }
  std::string recorder() const { return directory_.file("recorder"); }
  std::string record() const { return Read_File(directory_.file("record")); }
  Temporary_Directory directory_;
};

TEST_F(Preview, ViewWritesThePageAndStartsTheViewerWithoutAShell) {
  const std::string command = recorder() + " --new-window";
  Scoped_Environment_Variable viewer("WKE_OLI_VIEWER", command.c_str());
  EXPECT_EQ(Quick_OLI_View("B001", list_path().c_str()), 0);
  EXPECT_TRUE(Contains(Read_File(page_path()), "<title>POS. 7: Kranbahn</title>"));
  for (int i = 0; i < 500 && !std::ifstream(directory_.file("record")); ++i) usleep(10000);  // started, not waited for
  usleep(50000);
  EXPECT_EQ(record(), "--new-window\n" + page_path() + "\n");
  EXPECT_FALSE(std::ifstream(directory_.file("x")));  // the name's "$(...)" meant nothing
}

TEST_F(Preview, PrintWaitsForTheCommandAndReportsItsFailure) {
  Scoped_Environment_Variable printer("WKE_OLI_PRINT", recorder().c_str());
  EXPECT_EQ(Quick_OLI_Print("B001", list_path().c_str()), 0);
  EXPECT_EQ(record(), page_path() + "\n");
  {
    Scoped_Environment_Variable failing("RECORDER_EXIT", "3");
    EXPECT_EQ(Quick_OLI_Print("B001", list_path().c_str()), 1);
  }
  Scoped_Environment_Variable missing("WKE_OLI_PRINT", directory_.file("no-such-program").c_str());
  EXPECT_EQ(Quick_OLI_Print("B001", list_path().c_str()), 1);
}

TEST_F(Preview, WithoutAProgramOnlyThePageIsWritten) {
  Scoped_Environment_Variable viewer("WKE_OLI_VIEWER", nullptr);
  EXPECT_EQ(Quick_OLI_View("B001", list_path().c_str()), 0);
  EXPECT_TRUE(Contains(Read_File(page_path()), "</html>"));
  EXPECT_EQ(Quick_OLI_View("B001", directory_.file("missing.OLI").c_str()), 1);
  EXPECT_EQ(Quick_OLI_View("B001", nullptr), 1);
}

}  // namespace
