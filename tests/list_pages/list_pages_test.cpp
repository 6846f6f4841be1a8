// The list as an engineer reads, prints and signs it: pages of lists of the
// three editions laid out by headless Chromium and measured in the laid-out
// page (a small script reads every text's box, and --dump-dom hands the
// boxes back), and the sample list printed to PDF and read back with
// poppler-utils.  Without the browser these tests fail and say how to
// install it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calculation/input_protocol.h"
#include "calculation_fixtures.h"
#include "output/list_text_writer.h"
#include "output/output_list_file.h"
#include "platform/cp850_text.h"
#include "platform/oli_viewer/oli_html.h"
#include "platform/oli_viewer/oli_pdf.h"
#include "shell/environment_services.h"
#include "shell/program_values.h"
#include "support/test_support.h"

using namespace calculation_test;

namespace {

using test_support::Read_File;
using test_support::Run_Process;
using test_support::Scoped_Environment_Variable;
using test_support::Temporary_Directory;
using test_support::Write_File;

const std::string SOURCE_ROOT = EC3_SOURCE_ROOT;
const std::string ENVIRONMENT = SOURCE_ROOT + "/examples/environment";
const std::string FONT_DIRECTORY = ENVIRONMENT + "/FONT";

// Two boxes touch, not cover each other, when they overlap by at most one
// pixel either way: adjacent glyph runs meet at fractions of a pixel.
constexpr double OVERLAP_TOLERANCE_PX = 1.0;
// All fragments of one list line share one band of this height at least:
// a line broken over two visual lines shares none.
constexpr double SHARED_BAND_PX = 1.0;

const char* const INSTALL_HINT =
    "headless Chromium and poppler-utils are needed: install them with scripts/install-dependencies.sh --tests "
    "(Debian packages chromium and poppler-utils)";

// The measuring script: after the page's own layout script, it writes one
// tab-separated record per box of a text in the sheets into
// <pre id="measurements">:
//   T group verdict inside x0 y0 x1 y1 text line
// group numbers the list line (div.line) or table row the text belongs to
// (-1: none, e.g. a sketch's text), verdict is 1 for a line with a number
// and a verdict marker in the list's verdict colours (blue, red, purple),
// inside is 1 for a text within its sheet's text area or footer (what
// stands outside would be cut off in print); and per drawn picture
// "P name elements".
const char* const MEASURING_SCRIPT = R"js(<script>
(function () {
  var VERDICT_COLOURS = ["rgb(40, 140, 255)", "rgb(230, 0, 0)", "rgb(165, 75, 165)"];
  var root = document.getElementById("sheets") || document.querySelector("main") || document.body;
  function group_of(node) {
    for (var e = node.parentElement; e; e = e.parentElement)
      if (e.tagName === "TR" || (e.classList && e.classList.contains("line"))) return e;
    return null;
  }
  function is_verdict(line) {
    if (!/[0-9]/.test(line.textContent)) return false;
    var all = line.querySelectorAll("*");
    for (var i = 0; i < all.length; ++i)
      if (VERDICT_COLOURS.indexOf(getComputedStyle(all[i]).color) >= 0 && all[i].textContent.trim()) return true;
    return false;
  }
  function clean(text) { return text.replace(/\s+/g, " ").trim(); }
  function inside(node, r) {
    var frame = node.parentElement.closest(".sheet-area, .sheet-footer");
    if (!frame) return 0;
    var f = frame.getBoundingClientRect();
    return r.left >= f.left - 1 && r.right <= f.right + 1 && r.top >= f.top - 1 && r.bottom <= f.bottom + 1 ? 1 : 0;
  }
  // A row's cells and a line's tab segments are read with a blank between.
  function line_text(line) {
    var parts = line.tagName === "TR" ? line.cells : line.querySelectorAll(":scope > .tab-cell");
    if (!parts.length) return clean(line.textContent);
    return clean(Array.prototype.map.call(parts, function (part) { return clean(part.textContent); }).join(" "));
  }
  var groups = new Map(), out = [];
  var walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  for (var n = walker.nextNode(); n; n = walker.nextNode()) {
    if (!n.nodeValue.trim()) continue;
    var g = group_of(n), id = -1, verdict = 0;
    if (g) {
      if (!groups.has(g)) groups.set(g, groups.size);
      id = groups.get(g);
      verdict = is_verdict(g) ? 1 : 0;
    }
    var range = document.createRange();
    range.selectNodeContents(n);
    var rects = range.getClientRects();
    for (var k = 0; k < rects.length; ++k) {
      var r = rects[k];
      if (r.width < 0.5 || r.height < 0.5) continue;
      out.push(["T", id, verdict, inside(n, r), (r.left + scrollX).toFixed(2), (r.top + scrollY).toFixed(2),
                (r.right + scrollX).toFixed(2), (r.bottom + scrollY).toFixed(2), clean(n.nodeValue),
                g ? line_text(g) : ""].join("\t"));
    }
  }
  document.querySelectorAll("svg.oli-picture").forEach(function (svg) {
    out.push(["P", svg.getAttribute("data-picture"), svg.querySelectorAll("line, polygon").length].join("\t"));
  });
  var pre = document.createElement("pre");
  pre.id = "measurements";
  pre.textContent = out.join("\n");
  document.body.appendChild(pre);
})();
</script>
)js";

struct Text_Box {
  int group = -1;
  bool verdict = false;
  bool inside = false;                    // within its sheet's text area or footer
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // CSS pixels in the page
  std::string text, line;                 // UTF-8
};

struct Measured_Page {
  std::vector<Text_Box> texts;
  std::map<std::string, int> pictures;  // picture file -> its lines and polygons
};

std::string Decode_Entities(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", "\xC2\xA0"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities)
    for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
      text.replace(at, std::string(entity).size(), character);
  return text;
}

// The browser's run over one page: its DOM after the page's scripts, or a
// failure that names the browser's trouble.
std::string Dump_Laid_Out_Page(const std::string& page_path, const Temporary_Directory& scratch) {
  const std::string browser = oli_viewer::Find_Pdf_Browser();
  if (browser.empty()) {
    ADD_FAILURE() << INSTALL_HINT;
    return "";
  }
  std::vector<std::string> arguments = {browser, "--headless", "--disable-gpu", "--window-size=1280,1024",
                                        "--user-data-dir=" + scratch.file("profile"), "--virtual-time-budget=10000",
                                        "--dump-dom", "file://" + page_path};
  if (geteuid() == 0) arguments.insert(arguments.begin() + 1, "--no-sandbox");
  const auto run = Run_Process(browser, arguments, {{"HOME", scratch.path().string()}}, scratch.path().string());
  EXPECT_EQ(run.exit_code, 0) << browser << ": " << run.standard_error;
  return run.standard_output;
}

// The page of the list as the viewer writes it, measured in the browser.
Measured_Page Measure_List_Page(const std::string& list_path, std::string* page_html = nullptr) {
  Temporary_Directory scratch;
  const std::string page_path = scratch.file("page.html");
  {
    Scoped_Environment_Variable fonts("FONT", FONT_DIRECTORY.c_str());
    std::string error;
    EXPECT_EQ(oli_viewer::Render_List_File(list_path, page_path, "B001", &error), 0) << error;
  }
  std::string html = Read_File(page_path);
  if (page_html) *page_html = html;
  const std::size_t end = html.rfind("</body>");
  EXPECT_NE(end, std::string::npos);
  html.insert(end == std::string::npos ? html.size() : end, MEASURING_SCRIPT);
  const std::string measuring_page = scratch.file("measuring.html");
  Write_File(measuring_page, html);

  const std::string dom = Dump_Laid_Out_Page(measuring_page, scratch);
  Measured_Page page;
  const std::string open = "<pre id=\"measurements\">";
  const std::size_t start = dom.find(open);
  if (start == std::string::npos) {
    ADD_FAILURE() << "the browser returned no measurements for " << list_path;
    return page;
  }
  const std::size_t stop = dom.find("</pre>", start);
  std::istringstream records(Decode_Entities(dom.substr(start + open.size(), stop - start - open.size())));
  for (std::string record; std::getline(records, record);) {
    std::vector<std::string> fields;
    std::istringstream parts(record);
    for (std::string field; std::getline(parts, field, '\t');) fields.push_back(field);
    if (fields.size() >= 9 && fields[0] == "T") {
      Text_Box box;
      box.group = std::stoi(fields[1]);
      box.verdict = fields[2] == "1";
      box.inside = fields[3] == "1";
      box.x0 = std::stod(fields[4]), box.y0 = std::stod(fields[5]);
      box.x1 = std::stod(fields[6]), box.y1 = std::stod(fields[7]);
      box.text = fields[8];
      box.line = fields.size() > 9 ? fields[9] : "";
      page.texts.push_back(box);
    } else if (fields.size() == 3 && fields[0] == "P") {
      page.pictures[fields[1]] = std::stoi(fields[2]);
    }
  }
  return page;
}

// Every pair of texts that cover each other by more than the tolerance, named.
std::vector<std::string> Overlapping_Texts(const Measured_Page& page) {
  std::vector<const Text_Box*> boxes;
  for (const Text_Box& box : page.texts) boxes.push_back(&box);
  std::sort(boxes.begin(), boxes.end(), [](const Text_Box* a, const Text_Box* b) { return a->y0 < b->y0; });
  std::vector<std::string> found;
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size() && boxes[j]->y0 < boxes[i]->y1 - OVERLAP_TOLERANCE_PX; ++j) {
      const Text_Box& a = *boxes[i];
      const Text_Box& b = *boxes[j];
      const double across = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
      const double down = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
      if (across > OVERLAP_TOLERANCE_PX && down > OVERLAP_TOLERANCE_PX)
        found.push_back("\"" + a.text + "\" (in \"" + a.line + "\") covers \"" + b.text + "\" (in \"" + b.line + "\")");
    }
  return found;
}

// Every verdict line whose texts do not share one visual line.
std::vector<std::string> Broken_Verdict_Lines(const Measured_Page& page) {
  std::map<int, std::pair<double, double>> bands;  // group -> shared band (top, bottom)
  std::map<int, std::string> lines;
  for (const Text_Box& box : page.texts) {
    if (!box.verdict) continue;
    auto [it, fresh] = bands.emplace(box.group, std::make_pair(box.y0, box.y1));
    if (!fresh) it->second = {std::max(it->second.first, box.y0), std::min(it->second.second, box.y1)};
    lines[box.group] = box.line;
  }
  std::vector<std::string> broken;
  for (const auto& [group, band] : bands)
    if (band.second - band.first < SHARED_BAND_PX) broken.push_back(lines[group]);
  return broken;
}

// --- The lists ---------------------------------------------------------

// A sample position of the examples computed in a batch run, as
// scripts/run-example.sh does: the list B001_<file id>.OLI of the edition.
std::string Batch_Sample_List(const Temporary_Directory& directory, const char* edition, const char* file_id) {
  const std::string component = SOURCE_ROOT + "/examples/component/";
  const std::string stem = std::string("B001_0") + file_id;
  for (const char* extension : {".INP", ".TXT"})
    Write_File(directory.file(stem + extension), Read_File(component + stem + extension));
  std::filesystem::create_directories(directory.path() / "TEMP");
  std::filesystem::create_directories(directory.path() / "DRAM");
  const auto run = Run_Process(EC3_EXECUTABLE, {"ec3details", "B001", "1", file_id, "1", "-refresh"},
                               {{"EXEC", ENVIRONMENT + "/EXEC"},
                                {"DATA", ENVIRONMENT + "/DATA"},
                                {"DRAM", directory.file("DRAM")},
                                {"TEMP", directory.file("TEMP")},
                                {"WKE_APPLICATION_NUMBER", edition},
                                {"WKE_PRIVATE_DATAPATH", ENVIRONMENT + "/private"}},
                               directory.path().string());
  EXPECT_EQ(run.exit_code, 1) << run.standard_error;  // a batch run ends with 1
  return directory.file(stem + ".OLI");
}

// The plate-buckling sample: the list B001_01.OLI.
std::string Sample_Position_List(const Temporary_Directory& directory) {
  return Batch_Sample_List(directory, "160", "1");
}

// The load-introduction sample: the list B001_03.OLI.
std::string Load_Introduction_Sample_List(const Temporary_Directory& directory) {
  return Batch_Sample_List(directory, "163", "3");
}

// A list written by the program's list writers: the head of the edition
// (with its product title) and the input protocol of a small position of
// calculation_fixtures.h with its load tables and the internal-force picture.
std::string Protocol_List(const Temporary_Directory& directory, Edition edition,
                          const std::function<void(Position_Record&)>& complete) {
  Register_Stdio_Table();
  Close_Text_Block(nullptr);
  Set_Component_Id(directory.file("B001").c_str());
  Program.list_file_suffix = "_01.OLI";
  const std::string exec = ENVIRONMENT + "/EXEC";
  const std::string number = std::to_string(static_cast<int>(edition));
  const std::string data = ENVIRONMENT + "/DATA";
  const std::string dram = directory.file("DRAM");
  std::filesystem::create_directories(dram);
  Scoped_Environment_Variable exec_variable("EXEC", exec.c_str());
  Scoped_Environment_Variable data_variable("DATA", data.c_str());
  Scoped_Environment_Variable user_data_variable("DRAM", dram.c_str());
  Scoped_Environment_Variable application("WKE_APPLICATION_NUMBER", number.c_str());
  Test_Position position;
  Init_Edition(&position.p, edition);
  position->print_settings.sketches = 1;  // "Erläuterungsskizzen": the picture beside the load tables
  complete(position.p);
  File_Handle list = Open_Output_List("3", "Kranbahnträger Achse C"_cp, LIST_HEAD_RESERVE_CM, 0);
  EXPECT_NE(list.get(), nullptr);
  if (list) {
    Close_Text_Block(list.get());
    Print_Input_Protocol(&position.p, list.get(), 1, 0);
    EXPECT_EQ(Close_Output_List(std::move(list)), 0);
  }
  return directory.file("B001_01.OLI");
}

// n combinations with forces in all six components (kN, kNm).
Load_Combination* Combinations(int n) {
  auto* list = static_cast<Load_Combination*>(std::calloc(static_cast<std::size_t>(n), sizeof(Load_Combination)));
  for (int i = 0; i < n; ++i) {
    Load_Combination& c = list[i];
    std::memset(c.designation, ' ', LOAD_COMBINATION_NAME_LENGTH);
    c.N = -(100.0 + 10 * i) * 1e3;
    c.V_z = (80.0 + i) * 1e3;
    c.M_y = (250.0 + 5 * i) * 1e6;
    c.V_y = (5.0 + i) * 1e3;
    c.M_z = (12.0 + i) * 1e6;
    c.M_x = (1.5 + 0.1 * i) * 1e6;
  }
  return list;
}

struct List_Case {
  std::string name;  // the test's name
  std::function<std::string(const Temporary_Directory&)> write;  // returns the list's path
};

// The protocol of a position of the edition with first and second load
// lists of the given lengths (0: none) and what the case adds.
List_Case Protocol_Case(const std::string& name, Edition edition, int first, int second,
                        const std::function<void(Position_Record&)>& more = {}) {
  return {name, [=](const Temporary_Directory& d) {
            return Protocol_List(d, edition, [&](Position_Record& p) {
              if (first > 0) p.first_list = Combinations(first), p.first_count = first;
              if (second > 0) p.second_list = Combinations(second), p.second_count = second;
              if (more) more(p);
            });
          }};
}

std::vector<List_Case> Lists_Of_The_Three_Editions() {
  std::vector<List_Case> cases = {
      {"PlateBucklingSamplePosition", Sample_Position_List},
      Protocol_Case("PlateBucklingSixCombinationsAsATable", PLATE_BUCKLING, 6, 0),
      Protocol_Case("PlateBucklingEightyCombinationsOverSheets", PLATE_BUCKLING, 80, 0),
      Protocol_Case("FatigueTwoCombinationsInLines", FATIGUE, 2, 0,
                    [](Position_Record& p) {
                      p.F_GZG = 85000.0;
                      p.s_s = 120.0;
                    }),
      {"LoadIntroductionSamplePosition", Load_Introduction_Sample_List},
      Protocol_Case("LoadIntroductionBothLimitStates", LOAD_INTRODUCTION, 3, 7,
                    [](Position_Record& p) {
                      p.load_intro.serviceability = 1;
                      p.F_GZT = 60000.0;
                      p.F_GZG = 40000.0;
                    }),
  };
  // Every list kept among the test data: hand-written lists and lists the
  // tests compare with, written before the page was laid out on sheets.
  std::vector<std::filesystem::path> fixtures;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(EC3_TEST_DATA))
    if (entry.path().extension() == ".oli") fixtures.push_back(entry.path());
  std::sort(fixtures.begin(), fixtures.end());
  for (const auto& path : fixtures) {
    std::string name = "Fixture_" + path.parent_path().filename().string() + "_" + path.stem().string();
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    cases.push_back({name, [path](const Temporary_Directory&) { return path.string(); }});
  }
  return cases;
}

class List_Page : public ::testing::TestWithParam<List_Case> {};

TEST_P(List_Page, NoTextCoversAnotherAndVerdictLinesReadInOnePiece) {
  Temporary_Directory directory;
  const std::string list = GetParam().write(directory);
  const Measured_Page page = Measure_List_Page(list);
  ASSERT_FALSE(page.texts.empty()) << "no text measured in the page of " << list;
  for (const std::string& pair : Overlapping_Texts(page)) ADD_FAILURE() << pair;
  for (const Text_Box& box : page.texts)
    if (!box.inside) ADD_FAILURE() << "\"" << box.text << "\" (in \"" << box.line << "\") runs out of its sheet's text area";
  for (const std::string& line : Broken_Verdict_Lines(page))
    ADD_FAILURE() << "the verdict line \"" << line << "\" is broken over more than one visual line";
}

INSTANTIATE_TEST_SUITE_P(ListsOfTheThreeEditions, List_Page, ::testing::ValuesIn(Lists_Of_The_Three_Editions()),
                         [](const ::testing::TestParamInfo<List_Case>& info) { return info.param.name; });

// The three places where the page used to draw text over text: the proof
// beside the capacities, the result row over its legend, the list head
// into the product title.
TEST(List_Page_Of_The_Sample, BlocksStandWhereTheListPutsThemAndThePictureIsDrawn) {
  Temporary_Directory directory;
  std::string html;
  const Measured_Page page = Measure_List_Page(Sample_Position_List(directory), &html);
  const auto box_of = [&](const std::string& line) {
    for (const Text_Box& box : page.texts)
      if (box.line == line) return box;
    ADD_FAILURE() << "no line \"" << line << "\" in the page";
    return Text_Box{};
  };
  const Text_Box proof = box_of("|NEd|/NRd = 0.647 < 1 ok");
  EXPECT_TRUE(proof.verdict);
  const Text_Box capacity = box_of("Traglasten NRd = (fy.Aeff) / γM1 = 2318.53 kN");  // the raised dot is a "."
  EXPECT_GE(proof.y0, capacity.y1 - OVERLAP_TOLERANCE_PX);  // below the capacities, not over them
  const Text_Box row = box_of("1 0.647 0.424 0.647* ja");
  const Text_Box legend = box_of("Up: Ausnutzung aus Plattenbeulen; Uv: Ausnutzung aus Schubbeulen; U: Gesamtausnutzung");
  EXPECT_GE(legend.y0, row.y1 - OVERLAP_TOLERANCE_PX);
  // the head line and the product title stand side by side
  const Text_Box head = box_of("Sonderprobleme nach Eurocode 3 EC 3-1-5 (10.19), NA: Deutschland");
  const Text_Box title = box_of("Z9-PLAKO Beulnachweise nach EN 1993-1-5, Version 1.0.01");
  EXPECT_LT(head.x1, title.x0);
  EXPECT_LT(title.y0, head.y1);
  // the internal-force picture is a drawing, in the page and in the browser
  EXPECT_NE(html.find("<svg class=\"oli-picture\" data-picture=\"%FONT%\\schnittgroessen_b.ocm\""), std::string::npos);
  ASSERT_EQ(page.pictures.count("%FONT%\\schnittgroessen_b.ocm"), 1u);
  EXPECT_GT(page.pictures.at("%FONT%\\schnittgroessen_b.ocm"), 10);
  EXPECT_TRUE(std::any_of(page.texts.begin(), page.texts.end(),
                          [](const Text_Box& b) { return b.group < 0 && b.text == "N"; }));  // a text of the picture
}

// A load table longer than a sheet goes on over the next sheet: every row
// once, in the list's order, down the sheets (which stand one below the
// other on the screen).
TEST(List_Page_Of_A_Long_Load_Table, EveryRowOnceAndInOrderOverTheSheets) {
  Temporary_Directory directory;
  const List_Case eighty = Protocol_Case("Eighty", PLATE_BUCKLING, 80, 0);
  const Measured_Page page = Measure_List_Page(eighty.write(directory));
  std::vector<int> numbers;
  std::vector<double> tops;
  int last_group = -1;
  const std::regex row("([0-9]+) -[0-9]+\\.00 [0-9]+\\.00 [0-9]+\\.00");
  for (const Text_Box& box : page.texts) {
    std::smatch match;
    if (box.group == last_group || !std::regex_match(box.line, match, row)) continue;
    last_group = box.group;
    numbers.push_back(std::stoi(match[1]));
    tops.push_back(box.y0);
  }
  std::vector<int> expected(80);
  for (int k = 0; k < 80; ++k) expected[k] = k + 1;
  EXPECT_EQ(numbers, expected);
  EXPECT_TRUE(std::is_sorted(tops.begin(), tops.end()));
  EXPECT_GE(std::count_if(page.texts.begin(), page.texts.end(),
                          [](const Text_Box& b) { return b.text == "Seite 2 von 2"; }),
            1);
}

// --- The PDF -----------------------------------------------------------

std::string Run_Poppler(const std::string& program, const std::vector<std::string>& arguments) {
  const std::string path = "/usr/bin/" + program;
  if (access(path.c_str(), X_OK) != 0) {
    ADD_FAILURE() << program << " is missing: " << INSTALL_HINT;
    return "";
  }
  std::vector<std::string> argv = {program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  const auto run = Run_Process(path, argv, {}, "/");
  EXPECT_EQ(run.exit_code, 0) << program << ": " << run.standard_error;
  return run.standard_output;
}

std::string Without_Blanks(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == ' ' || c == '\n' || c == '\t' || c == '\f' || c == '\r') continue;
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA0) {  // no-break space
      ++i;
      continue;
    }
    out.push_back(static_cast<char>(c));
  }
  return out;
}

TEST(List_Pdf, SamplePrintsOnA4PagesWithFootersAndTheTextOfThePage) {
  Temporary_Directory directory;
  const std::string list = Sample_Position_List(directory);
  const std::string pdf = directory.file("B001_01.pdf");
  const auto run = Run_Process(EC3_OLI_VIEW, {"oli-view", list, "--pdf", pdf},
                               {{"FONT", FONT_DIRECTORY}, {"HOME", directory.path().string()}},
                               directory.path().string());
  ASSERT_EQ(run.exit_code, 0) << run.standard_error << "\n" << INSTALL_HINT;

  const std::string info = Run_Poppler("pdfinfo", {pdf});
  std::smatch match;
  ASSERT_TRUE(std::regex_search(info, match, std::regex("Pages: +([0-9]+)"))) << info;
  const int pages = std::stoi(match[1]);
  EXPECT_GE(pages, 2);
  EXPECT_NE(info.find("(A4)"), std::string::npos) << info;

  // The footer of every page: the position title, the day the list was
  // written and "Seite n von m".
  struct stat status {};
  ASSERT_EQ(stat(list.c_str(), &status), 0);
  std::tm written{};
  localtime_r(&status.st_mtime, &written);
  char date[32];
  std::strftime(date, sizeof date, "%d.%m.%Y", &written);
  for (int n = 1; n <= pages; ++n) {
    SCOPED_TRACE("page " + std::to_string(n));
    const std::string text =
        Run_Poppler("pdftotext", {"-layout", "-f", std::to_string(n), "-l", std::to_string(n), pdf, "-"});
    const std::regex footer("POS\\. 1: Kranbahnträger Achse B +" + std::string(date) + " +Seite " + std::to_string(n) +
                            " von " + std::to_string(pages));
    EXPECT_TRUE(std::regex_search(text, footer)) << text;
  }

  // The proof line and the result-table row each read in one piece.
  const std::string text = Run_Poppler("pdftotext", {"-layout", pdf, "-"});
  EXPECT_TRUE(std::regex_search(text, std::regex("\\|NEd\\|/NRd = 0\\.647 +< +1 +ok"))) << text;
  EXPECT_TRUE(std::regex_search(text, std::regex("\n +1 +0\\.647 +0\\.424 +0\\.647\\* +ja"))) << text;

  // Every list line and table row of the page is in the PDF, in one piece.
  const Measured_Page page = Measure_List_Page(list);
  const std::string printed = Without_Blanks(Run_Poppler("pdftotext", {"-raw", pdf, "-"}));
  std::set<std::string> lines;
  for (const Text_Box& box : page.texts)
    if (box.group >= 0) lines.insert(box.line);
  ASSERT_GT(lines.size(), 50u);
  for (const std::string& line : lines)
    EXPECT_NE(printed.find(Without_Blanks(line)), std::string::npos) << "not in the PDF: " << line;
}

}  // namespace
