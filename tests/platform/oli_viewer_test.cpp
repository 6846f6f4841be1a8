// The environment's list viewer on this machine: lists rendered as HTML
// pages, and the preview and print calls that hand the page to a program.
// tests/data/platform/viewer_sample.oli is a hand-written list with every
// kind of item (described in tests/data/platform/README.md).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "platform/oli_preview.h"
#include "platform/oli_viewer/oli_html.h"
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

const std::string SAMPLE = std::string(EC3_TEST_DATA) + "/platform/viewer_sample.oli";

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
  EXPECT_TRUE(Contains(html, "<div class=\"block para s4\" data-left=\"0.5\" data-right=\"0\" "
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
  EXPECT_TRUE(Contains(html, "<div class=\"block para s3\" data-left=\"0\" data-right=\"0\" "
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
