// A list written by the list writers and drawing writers, rendered by the
// environment's list viewer (the oli-view command): the page's texts, table
// cells and picture elements stand where the list puts them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "output/dimensions.h"
#include "output/graphic_blocks.h"
#include "output/list_text_writer.h"
#include "output/numbered_headings.h"
#include "output/output_list_file.h"
#include "output/verdict_markers.h"
#include "platform/oli_layout.h"
#include "platform/oli_viewer/oli_html.h"
#include "platform/cp850_text.h"
#include "shell/program_values.h"
#include "support/test_support.h"

namespace {

using test_support::Read_File;
using test_support::Run_Process;
using test_support::Scoped_Environment_Variable;
using test_support::Temporary_Directory;
using test_support::Write_File;

const std::string TEST_EXEC = std::string(EC3_TEST_DATA "/output/EXEC");
constexpr double PICTURE_TOLERANCE = 1e-4;  // the page writes four decimals

// Every element <name ...> of the page with its attributes.
std::vector<std::map<std::string, std::string>> Elements(const std::string& html, const std::string& name) {
  std::vector<std::map<std::string, std::string>> found;
  const std::regex tag("<" + name + "( [^>]*)?/?>");
  const std::regex attribute("([a-z0-9-]+)=\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), tag); it != std::sregex_iterator(); ++it) {
    std::map<std::string, std::string> attributes;
    const std::string text = (*it)[1];
    for (auto a = std::sregex_iterator(text.begin(), text.end(), attribute); a != std::sregex_iterator(); ++a)
      attributes[(*a)[1]] = (*a)[2];
    found.push_back(attributes);
  }
  return found;
}

std::string Strip_Tags(const std::string& html) { return std::regex_replace(html, std::regex("<[^>]*>"), ""); }

// The rows of every table of the page, each a list of cell texts.
std::vector<std::vector<std::string>> Table_Rows(const std::string& html) {
  std::vector<std::vector<std::string>> rows;
  const std::regex row("<tr>(.*?)</tr>");
  const std::regex cell("<td[^>]*>(.*?)</td>");
  for (auto r = std::sregex_iterator(html.begin(), html.end(), row); r != std::sregex_iterator(); ++r) {
    const std::string text = (*r)[1];
    std::vector<std::string> cells;
    for (auto c = std::sregex_iterator(text.begin(), text.end(), cell); c != std::sregex_iterator(); ++c)
      cells.push_back(Strip_Tags((*c)[1]));
    rows.push_back(cells);
  }
  return rows;
}

double Attribute(const std::map<std::string, std::string>& element, const std::string& name) {
  const auto it = element.find(name);
  return it == element.end() ? NAN : std::stod(it->second);
}

class ListViewer : public ::testing::Test {
 protected:
  void SetUp() override {
    Register_Stdio_Table();
    Close_Text_Block(nullptr);
    Current_Drawing_State = Drawing_State{};
    Set_Component_Id(directory_.file("B001").c_str());
    Program.list_file_suffix = "_01.OLI";
  }

  // A list with head, headings, a formula line, a verdict, a table and a
  // sketch.
  void Write_Sample_List() {
    Scoped_Environment_Variable exec("EXEC", TEST_EXEC.c_str());
    Scoped_Environment_Variable edition("WKE_APPLICATION_NUMBER", "160");
    File_Handle list = Open_Output_List("12", "Hallendach", LIST_HEAD_RESERVE_WITH_GRAPHIC_CM, 0);
    ASSERT_NE(list.get(), nullptr);
    std::FILE* s = list.get();
    Close_Text_Block(s);
    Write_Numbered_Heading(s, 1, "Eingabe");
    Write_Numbered_Heading(s, 2, "Material");
    Write_List_Text(s, "σ╬\\Ed╬r = 120 N/mm² ≤ f╬\\y╬r = 235 N/mm²\n"_cp);
    Write_List_Text(s, "%s\n", Get_Proof_Done_Text());
    Close_Text_Block(s);
    OLI_setFlags(s, TABLE_LAYOUT_FLAGS);
    Write_Table_Block_Start(s, 0, 0, 0);
    Print_If_File(s, "1 1 -1 -1 2\n4.5 26.5\n");
    Print_If_File(s, " Lk          N╬\\Ed╬r       M╬\\y,Ed╬r\n"_cp);
    Print_If_File(s, "               kN         kNm\n");
    Print_If_File(s, " 1       -120.00      355.50  Wind links\n");
    Write_Table_Block_End(s);
    OLI_setFlags(s, TEXT_LAYOUT_FLAGS);
    // the sketch: 100 x 50 mm with 10 mm margins, y downward, 1:10
    Begin_Graphic_Block(s, -10, 60, 110, -10, 0.1, 0.1, 0.0, nullptr);
    Set_Line_Colour(0, 0, 0);
    Draw_Line(0, 0, 100, 50);
    Set_Line_Colour(30, 30, 255);
    Draw_Filled_Rectangle(0, 0, 100, 10);
    Draw_Disc(50, 25, 10);
    Draw_Centred_Text(50, 40, "Steg");
    Draw_Dimension(0, 55, 100, 55, 0.1, DIMENSION_TEXT_CENTRED);
    End_Graphic_Block(s);
    EXPECT_EQ(Close_Output_List(std::move(list)), 0);
  }

  std::string List_Path() const { return directory_.file("B001_01.OLI"); }
  Temporary_Directory directory_;
};

TEST_F(ListViewer, PageShowsTextsTablesAndTheSketchWhereTheListPutsThem) {
  Write_Sample_List();
  const std::string page_path = directory_.file("page.html");
  const auto run = Run_Process(EC3_OLI_VIEW, {"oli-view", List_Path(), page_path}, {}, directory_.path().string());
  ASSERT_EQ(run.exit_code, 0) << run.standard_error;
  const std::string html = Read_File(page_path);

  // the contents entry names the page; the headings are its contents
  EXPECT_NE(html.find("<title>POS. 12: Hallendach</title>"), std::string::npos);
  const auto links = Elements(html, "a");
  std::vector<std::string> anchors;
  for (const auto& a : links)
    if (a.count("id") && a.at("id").rfind("bookmark-", 0) == 0) anchors.push_back(a.at("id"));
  EXPECT_NE(html.find("<li><a href=\"#" + anchors.at(0) + "\">1. Eingabe</a><ul>\n<li><a href=\"#" +
                      anchors.at(1) + "\">1.1. Material</a>"),
            std::string::npos);

  // the formula: sigma with subscript, the list's less-or-equal sign
  EXPECT_NE(html.find("<div class=\"line\">σ<span class=\"sub\">Ed</span> = 120 N/mm² ≤ f<span class=\"sub\">y</span>"
                      " = 235 N/mm²</div>"),
            std::string::npos);
  // the verdict in the list's blue
  EXPECT_NE(html.find("<span style=\"color:rgb(40,140,255)\">Nachweis erbracht</span>"), std::string::npos);

  const auto rows = Table_Rows(html);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Z9-PLAKO Beulnachweise nach EN 1993-1-5, Version 3.2.02"}));
  // every row has every column of its table, an empty cell where it has no text
  EXPECT_EQ(rows[1], (std::vector<std::string>{"Lk", "NEd", "My,Ed", ""}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{"", "kN", "kNm", ""}));
  EXPECT_EQ(rows[3], (std::vector<std::string>{"1", "-120.00", "355.50", "Wind links"}));
  // the product title stands 12.5 cm from the left, beside what follows
  EXPECT_NE(html.find("<div class=\"op\" data-op=\"store\" data-slot=\"1\"></div>\n<div class=\"block table\" "
                      "data-left=\"12.5\" data-right=\"0\""),
            std::string::npos);

  // the sketch: window -1 .. 11 cm across, 6 .. -1 cm with y downward, so a
  // list point (x, y) stands at (x + 1, y + 1)
  const auto svgs = Elements(html, "svg");
  ASSERT_EQ(svgs.size(), 1u);
  EXPECT_EQ(svgs[0].at("width"), "12cm");
  EXPECT_EQ(svgs[0].at("height"), "7cm");
  const auto lines = Elements(html, "line");
  ASSERT_GE(lines.size(), 1u);
  EXPECT_NEAR(Attribute(lines[0], "x1"), 1.0, PICTURE_TOLERANCE);
  EXPECT_NEAR(Attribute(lines[0], "y1"), 1.0, PICTURE_TOLERANCE);
  EXPECT_NEAR(Attribute(lines[0], "x2"), 11.0, PICTURE_TOLERANCE);
  EXPECT_NEAR(Attribute(lines[0], "y2"), 6.0, PICTURE_TOLERANCE);
  EXPECT_EQ(lines[0].at("stroke"), "rgb(0,0,0)");
  const auto rects = Elements(html, "rect");
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_NEAR(Attribute(rects[0], "x"), 1.0, PICTURE_TOLERANCE);
  EXPECT_NEAR(Attribute(rects[0], "y"), 1.0, PICTURE_TOLERANCE);
  EXPECT_NEAR(Attribute(rects[0], "width"), 10.0, PICTURE_TOLERANCE);
  EXPECT_NEAR(Attribute(rects[0], "height"), 1.0, PICTURE_TOLERANCE);
  EXPECT_EQ(rects[0].at("fill"), "rgb(30,30,255)");
  const auto polygons = Elements(html, "polygon");
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0].at("points").rfind("6.5,3.5 ", 0), 0u);  // the disc's first point (55, 25) mm
  const auto texts = Elements(html, "text");
  ASSERT_EQ(texts.size(), 3u);  // the label and the dimension's whole number and tenths
  EXPECT_NEAR(Attribute(texts[0], "x"), 6.0, PICTURE_TOLERANCE);
  EXPECT_NEAR(Attribute(texts[0], "y"), 5.0, PICTURE_TOLERANCE);
  EXPECT_EQ(texts[0].at("text-anchor"), "middle");
  EXPECT_NE(html.find(">Steg</text>"), std::string::npos);
  EXPECT_NE(html.find(">100</text>"), std::string::npos);

  // the library renders the same page as the command
  std::string error;
  const std::string library_page = directory_.file("library.html");
  ASSERT_EQ(oli_viewer::Render_List_File(List_Path(), library_page, "B001", &error), 0) << error;
  EXPECT_EQ(Read_File(library_page), html);
}

TEST_F(ListViewer, CommandWritesThePageBesideTheListAndReportsErrors) {
  Write_Sample_List();
  auto run = Run_Process(EC3_OLI_VIEW, {"oli-view", List_Path()}, {}, directory_.path().string());
  ASSERT_EQ(run.exit_code, 0) << run.standard_error;
  EXPECT_NE(Read_File(directory_.file("B001_01.html")).find("<svg"), std::string::npos);

  run = Run_Process(EC3_OLI_VIEW, {"oli-view", directory_.file("missing.OLI")}, {}, directory_.path().string());
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.standard_error.find("missing.OLI"), std::string::npos);
  run = Run_Process(EC3_OLI_VIEW, {"oli-view"}, {}, directory_.path().string());
  EXPECT_EQ(run.exit_code, 2);
}

// The page never takes the list's place: the same file named as the output,
// under another spelling or through a link, is refused and the list stays.
TEST_F(ListViewer, CommandRefusesToWriteThePageOverTheList) {
  Write_Sample_List();
  const std::string list = Read_File(List_Path());
  std::filesystem::create_directory(directory_.path() / "sub");
  std::filesystem::create_symlink(List_Path(), directory_.path() / "link.html");
  const std::string spellings[] = {List_Path(), "B001_01.OLI", "./B001_01.OLI", "sub/../B001_01.OLI",
                                   directory_.file("link.html")};
  for (const std::string& page : spellings) {
    SCOPED_TRACE(page);
    const auto run = Run_Process(EC3_OLI_VIEW, {"oli-view", List_Path(), page}, {}, directory_.path().string());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.standard_error.find("itself; the list is left as it is"), std::string::npos) << run.standard_error;
    EXPECT_EQ(Read_File(List_Path()), list);
  }
}

// A list cut short or a file that is no list is rendered as far as it goes,
// with a warning on standard error; a whole list gives none.  A FIFO is
// refused instead of waiting for a writer.
TEST_F(ListViewer, CommandWarnsOfAListCutShortOrNoListAtAll) {
  Write_Sample_List();
  const std::string list = Read_File(List_Path());
  const std::size_t graphic = list.find("#SHOWGRAFIC\n");
  const std::size_t text = list.find("#SHOWPARA\n");
  const std::size_t table = list.find("#SHOWTABLE\n");
  ASSERT_NE(graphic, std::string::npos);
  ASSERT_NE(text, std::string::npos);
  ASSERT_NE(table, std::string::npos);
  const auto line_of = [&](std::size_t at) { return std::to_string(std::count(list.begin(), list.begin() + at, '\n') + 1); };
  struct Row {
    std::string source;
    std::string bytes;
    std::string warning;  // "" for none
  };
  const Row rows[] = {
      {"the whole list", list, ""},
      {"cut inside the sketch", list.substr(0, graphic + 40),
       "ends inside the graphic block that begins in line " + line_of(graphic)},
      {"cut inside the first text block", list.substr(0, text + 12),
       "ends inside the text block that begins in line " + line_of(text)},
      {"cut inside the first table", list.substr(0, table + 12),
       "ends inside the table that begins in line " + line_of(table)},
      {"cut inside its last line", list.substr(0, list.size() - 1), "its last line has no line end"},
      {"a text file", "Hallo Welt\n", "not an output list"},
      {"an empty file", "", "the list is empty"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Write_File(directory_.file("in.OLI"), row.bytes);
    const auto run = Run_Process(EC3_OLI_VIEW, {"oli-view", "in.OLI"}, {}, directory_.path().string());
    EXPECT_EQ(run.exit_code, 0) << run.standard_error;
    if (row.warning.empty())
      EXPECT_EQ(run.standard_error, "");
    else
      EXPECT_NE(run.standard_error.find("oli-view: warning: in.OLI: "), std::string::npos) << run.standard_error;
    EXPECT_NE(run.standard_error.find(row.warning), std::string::npos) << run.standard_error;
    EXPECT_NE(Read_File(directory_.file("in.html")).find("<html"), std::string::npos);
  }

  ASSERT_EQ(mkfifo(directory_.file("pipe.OLI").c_str(), 0600), 0);
  const auto run = Run_Process(EC3_OLI_VIEW, {"oli-view", "pipe.OLI"}, {}, directory_.path().string());
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.standard_error.find("not a list file"), std::string::npos) << run.standard_error;
}

// Without FONT the viewer takes the pictures of the example environment's
// font directory in the source tree it was built from: the sign convention
// beside the load table of a plate-buckling list is drawn, not a frame
// with the record's "%FONT%\..." name.
TEST(List_Viewer_Pictures, WithoutFontThePicturesOfTheSourceTreeAreDrawn) {
  Temporary_Directory directory;
  const std::string list = directory.file("B001_01.OLI"), page = directory.file("B001_01.html");
  Write_File(list, Read_File(std::string(EC3_TEST_DATA "/calculation/sample_girder_protocol.oli")));
  for (const char* font : {"unset", ""}) {
    SCOPED_TRACE(std::string("FONT ") + font);
    std::map<std::string, std::string> environment;
    if (!*font) environment["FONT"] = "";
    const auto run = Run_Process(EC3_OLI_VIEW, {"oli-view", list, page}, environment, directory.path().string());
    ASSERT_EQ(run.exit_code, 0) << run.standard_error;
    const std::string html = Read_File(page);
    EXPECT_NE(html.find("<svg class=\"oli-picture\" data-picture=\"%FONT%\\schnittgroessen_b.ocm\""), std::string::npos);
    EXPECT_EQ(html.find("schnittgroessen_b.ocm</text>"), std::string::npos);
  }
}

}  // namespace
