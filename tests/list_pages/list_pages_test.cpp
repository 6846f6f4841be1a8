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
#include <cmath>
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

#include "app/batch_run.h"
#include "app/fatigue_positions.h"
#include "calculation/input_protocol.h"
#include "calculation_fixtures.h"
#include "layout_browser.h"
#include "long_batch_lists.h"
#include "output/list_text_writer.h"
#include "output/output_list_file.h"
#include "platform/cp850_text.h"
#include "platform/oli_viewer/oli_text.h"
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
using batch_run::Replaced_Once;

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
// tab-separated record per measured thing into <pre id="measurements">:
//   T group verdict inside x0 y0 x1 y1 text line sheet footer
//       a box of a text in the sheets: group numbers the list line
//       (div.line) or table row the text belongs to (-1: none, e.g. a
//       sketch's text), verdict is 1 for a line with a number and a verdict
//       marker in the list's verdict colours (blue, red, purple), inside is
//       1 for a text within its sheet's text area or footer (what stands
//       outside would be cut off in print), sheet numbers the sheet (from
//       0), footer is 1 for a text of the footer;
//   P name elements      a drawn picture;
//   G sheet x0 y0 x1 y1  a graphic block;
//   L n sheet scale right limit y0 y1 text
//       list line n (the lines in the order of the page, which is the
//       list's): the smallest horizontal scale of it or its tab columns (1:
//       not condensed), the right end of its text and the right end of the
//       room it may take;
//   C kind n x0 x1 character
//       each character but blanks of list line n (kind L, only lines with
//       tab columns) or table row n (kind R), in their order.
// Lengths are CSS pixels in the page.
const char* const MEASURING_SCRIPT = R"js(<script>
(function () {
  var VERDICT_COLOURS = ["rgb(40, 140, 255)", "rgb(230, 0, 0)", "rgb(165, 75, 165)"];
  var root = document.getElementById("sheets") || document.querySelector("main") || document.body;
  var probe = document.createElement("div");
  probe.style.cssText = "position:absolute;left:0;top:0;width:10cm;height:1px;visibility:hidden";
  document.body.appendChild(probe);
  var CM = probe.getBoundingClientRect().width / 10;
  document.body.removeChild(probe);
  var sheets = Array.prototype.slice.call(document.querySelectorAll(".sheet"));
  function sheet_of(element) { return sheets.indexOf(element.closest(".sheet")); }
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
  function text_nodes(element) {
    var nodes = [], walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
    for (var n = walker.nextNode(); n; n = walker.nextNode()) nodes.push(n);
    return nodes;
  }
  function x(value) { return (value + scrollX).toFixed(2); }
  function y(value) { return (value + scrollY).toFixed(2); }
  var groups = new Map(), out = [];
  text_nodes(root).forEach(function (n) {
    if (!n.nodeValue.trim()) return;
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
      out.push(["T", id, verdict, inside(n, r), x(r.left), y(r.top), x(r.right), y(r.bottom), clean(n.nodeValue),
                g ? line_text(g) : "", sheet_of(n.parentElement),
                n.parentElement.closest(".sheet-footer") ? 1 : 0].join("\t"));
    }
  });
  document.querySelectorAll("svg.oli-picture").forEach(function (svg) {
    out.push(["P", svg.getAttribute("data-picture"), svg.querySelectorAll("line, polygon").length].join("\t"));
  });
  document.querySelectorAll("svg.oli-graphic").forEach(function (svg) {
    var r = svg.getBoundingClientRect();
    out.push(["G", sheet_of(svg), x(r.left), y(r.top), x(r.right), y(r.bottom)].join("\t"));
  });
  function characters(kind, n, element) {
    text_nodes(element).forEach(function (node) {
      var text = node.nodeValue;
      for (var i = 0; i < text.length; ++i) {
        if (/\s/.test(text[i])) continue;
        var range = document.createRange();
        range.setStart(node, i);
        range.setEnd(node, i + 1);
        var r = range.getBoundingClientRect();
        out.push(["C", kind, n, x(r.left), x(r.right), text[i]].join("\t"));
      }
    });
  }
  function scale_of(element) {
    var transform = getComputedStyle(element).transform;
    var match = /^matrix\(([-0-9.e]+)/.exec(transform);
    return match ? parseFloat(match[1]) : 1;
  }
  root.querySelectorAll(".line").forEach(function (line, n) {
    var cells = line.querySelectorAll(":scope > .tab-cell");
    var scale = scale_of(line);
    cells.forEach(function (cell) { scale = Math.min(scale, scale_of(cell)); });
    var right = -1e9;
    text_nodes(line).forEach(function (node) {
      var range = document.createRange();
      range.selectNodeContents(node);
      Array.prototype.forEach.call(range.getClientRects(), function (r) { if (r.width > 0.5) right = Math.max(right, r.right); });
    });
    var block = line.closest(".block"), frame = line.closest(".sheet-area");
    var limit = frame ? frame.getBoundingClientRect().right - (parseFloat(block.getAttribute("data-right")) || 0) * CM : 0;
    var r = line.getBoundingClientRect();
    out.push(["L", n, sheet_of(line), scale.toFixed(4), x(right), x(limit), y(r.top), y(r.bottom),
              line_text(line)].join("\t"));
    if (cells.length > 1) characters("L", n, line);
  });
  root.querySelectorAll("tr").forEach(function (row, n) { characters("R", n, row); });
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
  int sheet = -1;
  bool footer = false;
};

struct Graphic_Box {
  int sheet = -1;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct Line_Box {
  int sheet = -1;
  double scale = 1.0;           // the smallest horizontal scale of the line or its tab columns
  double right = 0, limit = 0;  // the right end of its text and of its room
  double y0 = 0, y1 = 0;
  std::string text;
};

struct Character_Box {
  double x0 = 0, x1 = 0;
  std::string character;  // UTF-8
};

struct Measured_Page {
  std::vector<Text_Box> texts;
  std::map<std::string, int> pictures;  // picture file -> its lines and polygons
  std::vector<Graphic_Box> graphics;
  std::vector<Line_Box> lines;                          // the list lines in the order of the page
  std::map<int, std::vector<Character_Box>> line_characters;  // list line -> its characters but blanks
  std::map<int, std::vector<Character_Box>> row_characters;   // table row -> its characters but blanks
  int sheets = 0;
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
// failure that names the browser's trouble.  The program's one browser lays
// out every page (layout_browser.h).
std::string Dump_Laid_Out_Page(const std::string& page_path) {
  if (oli_viewer::Find_Pdf_Browser().empty()) {
    ADD_FAILURE() << INSTALL_HINT;
    return "";
  }
  std::string error;
  const std::string dom = list_pages::Layout_Browser::Shared().Laid_Out_Dom(page_path, &error);
  EXPECT_NE(dom, "") << error;
  return dom;
}

// The lists made once for the program (Shared_Sample_Position_List), which
// the tests only read: each page measured once with the example FONT, and
// kept with its HTML.
std::set<std::string>& Shared_Lists() {
  static std::set<std::string> lists;
  return lists;
}

Measured_Page Measure_Page_Of(const std::string& list_path, std::string* page_html, const char* font_directory);

// The page of the list as the viewer writes it, measured in the browser.
// font_directory: the FONT of the run (null: FONT unset).
Measured_Page Measure_List_Page(const std::string& list_path, std::string* page_html = nullptr,
                                const char* font_directory = FONT_DIRECTORY.c_str()) {
  if (font_directory != FONT_DIRECTORY.c_str() || !Shared_Lists().count(list_path))
    return Measure_Page_Of(list_path, page_html, font_directory);
  static std::map<std::string, std::pair<Measured_Page, std::string>> measured;
  auto found = measured.find(list_path);
  if (found == measured.end()) {
    std::string html;
    Measured_Page page = Measure_Page_Of(list_path, &html, font_directory);
    // A page the browser did not measure is not kept: each test that asks
    // for it tries again and fails on its own.
    if (page.texts.empty()) {
      if (page_html) *page_html = html;
      return page;
    }
    found = measured.emplace(list_path, std::make_pair(std::move(page), std::move(html))).first;
  }
  if (page_html) *page_html = found->second.second;
  return found->second.first;
}

// The page of the list as the viewer writes it with the measuring script,
// written into the scratch directory as <name>.html: its path; the page as
// the viewer wrote it in *page_html (when not null).
std::string Write_Measuring_Page(const std::string& list_path, std::string* page_html, const char* font_directory,
                                 const Temporary_Directory& scratch, const std::string& name) {
  const std::string page_path = scratch.file(name + "_page.html");
  {
    Scoped_Environment_Variable fonts("FONT", font_directory);
    std::string error;
    EXPECT_EQ(oli_viewer::Render_List_File(list_path, page_path, "B001", &error), 0) << error;
  }
  std::string html = Read_File(page_path);
  if (page_html) *page_html = html;
  const std::size_t end = html.rfind("</body>");
  EXPECT_NE(end, std::string::npos);
  html.insert(end == std::string::npos ? html.size() : end, MEASURING_SCRIPT);
  const std::string measuring_page = scratch.file(name + ".html");
  Write_File(measuring_page, html);
  return measuring_page;
}

// The measuring script's records in the DOM the browser handed back (their
// text as the page holds it); false when there are none.
bool Measurement_Records(const std::string& dom, std::string* records) {
  const std::string open = "<pre id=\"measurements\">";
  const std::size_t start = dom.find(open);
  if (start == std::string::npos) return false;
  const std::size_t stop = dom.find("</pre>", start);
  *records = dom.substr(start + open.size(), stop == std::string::npos ? std::string::npos : stop - start - open.size());
  return true;
}

Measured_Page Measure_Page_Of(const std::string& list_path, std::string* page_html, const char* font_directory) {
  Temporary_Directory scratch;
  const std::string measuring_page = Write_Measuring_Page(list_path, page_html, font_directory, scratch, "measuring");
  const std::string dom = Dump_Laid_Out_Page(measuring_page);
  Measured_Page page;
  std::string measured;
  if (!Measurement_Records(dom, &measured)) {
    ADD_FAILURE() << "the browser returned no measurements for " << list_path;
    return page;
  }
  std::istringstream records(Decode_Entities(measured));
  for (std::string record; std::getline(records, record);) {
    std::vector<std::string> fields;
    std::istringstream parts(record);
    for (std::string field; std::getline(parts, field, '\t');) fields.push_back(field);
    if (fields.size() >= 12 && fields[0] == "T") {
      Text_Box box;
      box.group = std::stoi(fields[1]);
      box.verdict = fields[2] == "1";
      box.inside = fields[3] == "1";
      box.x0 = std::stod(fields[4]), box.y0 = std::stod(fields[5]);
      box.x1 = std::stod(fields[6]), box.y1 = std::stod(fields[7]);
      box.text = fields[8];
      box.line = fields[9];
      box.sheet = std::stoi(fields[10]);
      box.footer = fields[11] == "1";
      page.texts.push_back(box);
      page.sheets = std::max(page.sheets, box.sheet + 1);
    } else if (fields.size() == 3 && fields[0] == "P") {
      page.pictures[fields[1]] = std::stoi(fields[2]);
    } else if (fields.size() == 6 && fields[0] == "G") {
      page.graphics.push_back({std::stoi(fields[1]), std::stod(fields[2]), std::stod(fields[3]), std::stod(fields[4]),
                               std::stod(fields[5])});
    } else if (fields.size() >= 8 && fields[0] == "L") {
      Line_Box line;
      line.sheet = std::stoi(fields[2]);
      line.scale = std::stod(fields[3]);
      line.right = std::stod(fields[4]), line.limit = std::stod(fields[5]);
      line.y0 = std::stod(fields[6]), line.y1 = std::stod(fields[7]);
      line.text = fields.size() > 8 ? fields[8] : "";
      page.lines.push_back(line);
    } else if (fields.size() == 6 && fields[0] == "C") {
      auto& characters = fields[1] == "L" ? page.line_characters : page.row_characters;
      characters[std::stoi(fields[2])].push_back({std::stod(fields[3]), std::stod(fields[4]), fields[5]});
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

// --- The list as written ----------------------------------------------
//
// The rules below compare the page with the list file itself: the list's
// table rows and tab lines are fixed-width text as the writer laid them out,
// read here on their own, independently of the viewer.

// One character of a list line as the writer placed it: its place (the
// character position, escapes taking none) and its text in UTF-8 (the list
// font's symbol bytes as their signs).
struct Placed_Character {
  std::size_t place = 0;
  std::string text;
  bool blank = false;
};

// The characters of a stretch of list text; an escape (0xCE and its code,
// or 0xCE{...}) takes no place, a jump to a tab stop ends nothing here.
std::vector<Placed_Character> Placed_Characters(const std::string& bytes) {
  std::vector<Placed_Character> characters;
  for (std::size_t i = 0; i < bytes.size();) {
    if (bytes[i] == '\xCE') {
      if (i + 1 < bytes.size() && bytes[i + 1] == '{') {
        const std::size_t close = bytes.find('}', i);
        i = close == std::string::npos ? bytes.size() : close + 1;
      } else {
        i += 2;
      }
      continue;
    }
    characters.push_back({characters.size(), cp850::Cp850_To_Utf8(bytes.substr(i, 1), true), bytes[i] == ' '});
    ++i;
  }
  return characters;
}

// The text lines and table lines of a list in their order: text lines
// grouped by their paragraph record, cell lines by their table.
struct Written_Line {
  std::string bytes;  // without the line's leading blank
  int group = 0;
  bool heading = false;  // a line of a level-1 heading (text style 5), or all in strong or title emphasis
};

struct Written_Table {
  std::string caption;                     // UTF-8, the first caption line or the first cell line
  bool columns = false;                    // with column positions
  std::vector<std::size_t> lines;          // its cell lines among all
};

struct Written_List {
  std::vector<Written_Line> text_lines;
  std::vector<Written_Line> cell_lines;
  std::vector<Written_Table> tables;
};

bool Is_Written_Heading(const std::string& bytes, int text_style) {
  if (text_style == 5) return true;
  oli_viewer::Text_Style style;
  bool text = false;
  for (const oli_viewer::Text_Run& run : oli_viewer::Split_List_Text(bytes, style)) {
    if (run.tab || run.text.find_first_not_of(' ') == std::string::npos) continue;
    if (!run.style.strong && !run.style.title) return false;
    text = true;
  }
  return text;
}

Written_List Read_Written_List(const std::string& path) {
  std::istringstream in(Read_File(path));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  Written_List list;
  int paragraph = 0, text_style = 4;
  bool in_text = false;
  const auto flags_at = [&](std::size_t i) { return i < lines.size() ? std::strtoul(lines[i].c_str(), nullptr, 0) : 0; };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line == "#SHOWPARA") {
      in_text = true;
      ++paragraph;
      text_style = static_cast<int>(flags_at(i + 2));  // the paragraph record: flags, text style, ...
    } else if (line == "#END_OF_TEXT") {
      ++paragraph;  // a continuing block's next paragraph record is a group of its own
      // the block-end record: flags, the space with 0x1000, the next paragraph record with 0x4
      const unsigned long end = flags_at(i + 1);
      const std::size_t next = i + 2 + ((end & 0x1000) ? 1 : 0);
      if (in_text && (end & 0x4)) text_style = static_cast<int>(flags_at(next + 1));
    } else if (line.empty() || line[0] == '#') {
      in_text = false;
    } else if (in_text && line[0] == ' ') {
      list.text_lines.push_back({line.substr(1), paragraph, Is_Written_Heading(line.substr(1), text_style)});
    }
    if (line != "#SHOWTABLE") continue;
    in_text = false;
    Written_Table table;
    std::size_t k = i + 1;
    std::istringstream counts(k < lines.size() ? lines[k++] : "");
    int a = 0, b = 0, c = 0;
    counts >> a >> b >> c;
    for (int n = 0; n < a + b + c && k < lines.size(); ++n, ++k)
      if (table.caption.empty()) table.caption = oli_viewer::Plain_List_Text(lines[k].substr(1));
    std::istringstream column_line(k < lines.size() ? lines[k++] : "");
    std::vector<double> numbers;
    for (double v; column_line >> v;) numbers.push_back(v);
    table.columns = numbers.size() >= 5 && numbers[4] > 0;
    if (table.columns) ++k;  // the positions
    for (; k < lines.size() && lines[k] != "#END_OF_TEXT" && (lines[k].empty() || lines[k][0] != '#'); ++k) {
      table.lines.push_back(list.cell_lines.size());
      list.cell_lines.push_back({lines[k].empty() ? "" : lines[k].substr(1), static_cast<int>(list.tables.size())});
    }
    if (table.caption.empty() && !table.lines.empty())
      table.caption = oli_viewer::Plain_List_Text(list.cell_lines[table.lines[0]].bytes);
    list.tables.push_back(table);
    i = k;
  }
  return list;
}

// The page's characters of a list line or row, each with the place the
// writer gave it; a line whose characters the page does not show in the
// same order is named.
std::vector<std::pair<Placed_Character, Character_Box>> Characters_On_The_Page(
    const std::vector<Placed_Character>& written, const std::vector<Character_Box>& shown, const std::string& what,
    std::vector<std::string>* faults) {
  std::vector<std::pair<Placed_Character, Character_Box>> pairs;
  std::size_t k = 0;
  for (const Placed_Character& c : written) {
    if (c.blank) continue;
    if (k >= shown.size() || shown[k].character != c.text) {
      faults->push_back("the page does not show " + what + " as written");
      return {};
    }
    pairs.push_back({c, shown[k++]});
  }
  if (k != shown.size()) faults->push_back("the page shows more than " + what);
  return pairs;
}

// The texts of a fixed-width line: characters with at most one blank
// between them; each with its places [from, to) and its x extent on the page.
// A number (a governing one marked by a star after it).
bool Is_Number(const std::string& text) { return std::regex_match(text, std::regex("[-+]?[0-9]+([.,][0-9]+)?\\*?")); }

struct Placed_Text {
  std::string text;
  std::size_t from = 0, to = 0;
  double x0 = 0, x1 = 0;
  double digits_x1 = 0;  // the right end of its last digit
};

// A number that begins a text ends it, also before a single blank
// ("0.638* < 1 ok" is the number and "< 1 ok").
std::vector<Placed_Text> Placed_Texts(const std::vector<std::pair<Placed_Character, Character_Box>>& pairs) {
  std::vector<Placed_Text> texts;
  for (const auto& [c, box] : pairs) {
    const bool after_number = !texts.empty() && c.place > texts.back().to && Is_Number(texts.back().text);
    if (texts.empty() || c.place > texts.back().to + 1 || after_number) {
      texts.push_back({c.text, c.place, c.place + 1, box.x0, box.x1, box.x1});
      continue;
    }
    Placed_Text& t = texts.back();
    t.text += (c.place > t.to ? " " : "") + c.text;
    t.to = c.place + 1;
    t.x0 = std::min(t.x0, box.x0), t.x1 = std::max(t.x1, box.x1);
    if (c.text >= "0" && c.text <= "9") t.digits_x1 = box.x1;
  }
  return texts;
}

// Every cell of a table's rows that does not stand under the head it was
// written under: the first cell line is the head; a text of a later line
// belongs to the head's text its places overlap most (the head's texts
// taken one place wider on both sides, so that a number right-aligned
// beside "Pkt" belongs to it); on the page the two must overlap, and the
// numbers under one head end their digits at one x.  checked counts the
// cells compared, by their head's text.
std::vector<std::string> Cells_Out_Of_Their_Columns(const Measured_Page& page, const Written_List& list,
                                                    std::map<std::string, int>* checked = nullptr) {
  std::vector<std::string> faults;
  for (const Written_Table& table : list.tables) {
    if (!table.columns || table.lines.size() < 2) continue;
    std::vector<std::vector<Placed_Text>> rows;
    for (std::size_t n : table.lines) {
      const auto shown = page.row_characters.find(static_cast<int>(n));
      const std::string what = "the row \"" + oli_viewer::Plain_List_Text(list.cell_lines[n].bytes) + "\"";
      rows.push_back(Placed_Texts(Characters_On_The_Page(
          Placed_Characters(list.cell_lines[n].bytes),
          shown == page.row_characters.end() ? std::vector<Character_Box>{} : shown->second, what, &faults)));
    }
    const std::vector<Placed_Text>& head = rows[0];
    std::map<const Placed_Text*, const Placed_Text*> first_number;  // head text -> its first number
    for (std::size_t r = 1; r < rows.size(); ++r)
      for (const Placed_Text& cell : rows[r]) {
        const Placed_Text* under = nullptr;
        std::size_t best = 0;
        bool tie = false;
        for (const Placed_Text& h : head) {
          const std::size_t from = std::max(cell.from, h.from == 0 ? 0 : h.from - 1), to = std::min(cell.to, h.to + 1);
          const std::size_t overlap = to > from ? to - from : 0;
          if (overlap > best) best = overlap, under = &h, tie = false;
          else if (overlap > 0 && overlap == best) tie = true;
        }
        if (!under || tie) continue;
        if (checked) ++(*checked)[under->text];
        if (std::min(cell.x1, under->x1) - std::max(cell.x0, under->x0) < OVERLAP_TOLERANCE_PX)
          faults.push_back("in the table \"" + table.caption + "\" \"" + cell.text + "\" does not stand under \"" +
                           under->text + "\" (x " + std::to_string(cell.x0) + " to " + std::to_string(cell.x1) +
                           " against " + std::to_string(under->x0) + " to " + std::to_string(under->x1) + ")");
        if (!Is_Number(cell.text)) continue;
        const auto [number, fresh] = first_number.emplace(under, &cell);
        if (!fresh && std::fabs(number->second->digits_x1 - cell.digits_x1) > OVERLAP_TOLERANCE_PX)
          faults.push_back("in the table \"" + table.caption + "\" the digits of \"" + cell.text + "\" end at x " +
                           std::to_string(cell.digits_x1) + ", those of \"" + number->second->text + "\" at " +
                           std::to_string(number->second->digits_x1));
      }
  }
  return faults;
}

// Every tab column of a text block whose texts do not begin at one x: the
// text after the k-th tab of each line of a paragraph begins where it
// begins in the paragraph's other lines (a text that begins with a blank
// is passed over).
std::vector<std::string> Tab_Columns_Out_Of_Line(const Measured_Page& page, const Written_List& list) {
  std::vector<std::string> faults;
  std::map<std::pair<int, std::size_t>, std::pair<double, std::string>> starts;  // (paragraph, k) -> x, line
  for (std::size_t n = 0; n < list.text_lines.size(); ++n) {
    const Written_Line& line = list.text_lines[n];
    if (line.bytes.find("\xCEt") == std::string::npos) continue;
    const auto shown = page.line_characters.find(static_cast<int>(n));
    if (shown == page.line_characters.end()) {
      faults.push_back("the tab line \"" + oli_viewer::Plain_List_Text(line.bytes) + "\" has no tab columns on the page");
      continue;
    }
    // the characters of each segment, in the order of the line
    std::vector<Placed_Character> all;
    std::vector<std::size_t> segment_of;
    std::size_t segment = 0, from = 0;
    for (std::size_t at = line.bytes.find("\xCEt");; at = line.bytes.find("\xCEt", from)) {
      const std::string part = line.bytes.substr(from, at == std::string::npos ? std::string::npos : at - from);
      for (const Placed_Character& c : Placed_Characters(part)) {
        all.push_back(c);
        segment_of.push_back(segment);
      }
      if (at == std::string::npos) break;
      from = at + 2;
      ++segment;
    }
    const std::string text = oli_viewer::Plain_List_Text(line.bytes);
    const auto pairs = Characters_On_The_Page(all, shown->second, "the line \"" + text + "\"", &faults);
    std::size_t p = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i].blank) continue;
      const bool first_of_segment = i == 0 || segment_of[i - 1] != segment_of[i];
      if (p < pairs.size() && first_of_segment && segment_of[i] > 0) {
        const auto key = std::make_pair(line.group, segment_of[i]);
        const double x = pairs[p].second.x0;
        const auto [it, fresh] = starts.emplace(key, std::make_pair(x, text));
        if (!fresh && std::fabs(it->second.first - x) > OVERLAP_TOLERANCE_PX)
          faults.push_back("tab column " + std::to_string(segment_of[i]) + " of \"" + text + "\" begins at x " +
                           std::to_string(x) + ", in \"" + it->second.second + "\" at " +
                           std::to_string(it->second.first));
      }
      ++p;
    }
  }
  return faults;
}

// Every condensed line that would have fitted: a line (or the last column
// of a line in tab columns) is condensed only as far as it must be to end
// at the right end of its room.
std::vector<std::string> Lines_Condensed_Without_Need(const Measured_Page& page) {
  constexpr double ROOM_TOLERANCE_PX = 4.0;  // about 1 mm
  std::vector<std::string> faults;
  for (const Line_Box& line : page.lines)
    if (line.scale < 0.999 && line.right < line.limit - ROOM_TOLERANCE_PX)
      faults.push_back("\"" + line.text + "\" is condensed to " + std::to_string(line.scale) + " and ends " +
                       std::to_string(line.limit - line.right) + " px before the end of its room");
  return faults;
}

// Every heading of the list (a level-1 heading, or a line all in strong
// or title emphasis) that ends a sheet other than the last: nothing of the
// sheet's text area (a text or a graphic) stands below it.
std::vector<std::string> Headings_Ending_A_Sheet(const Measured_Page& page, const Written_List& list) {
  std::vector<std::string> faults;
  for (std::size_t n = 0; n < page.lines.size() && n < list.text_lines.size(); ++n) {
    const Line_Box& line = page.lines[n];
    if (!list.text_lines[n].heading || line.sheet < 0 || line.sheet + 1 >= page.sheets) continue;
    const bool text_below = std::any_of(page.texts.begin(), page.texts.end(), [&](const Text_Box& b) {
      return b.sheet == line.sheet && !b.footer && b.y0 >= line.y1 - OVERLAP_TOLERANCE_PX;
    });
    const bool graphic_below = std::any_of(page.graphics.begin(), page.graphics.end(), [&](const Graphic_Box& g) {
      return g.sheet == line.sheet && g.y1 > line.y1 + OVERLAP_TOLERANCE_PX;
    });
    if (!text_below && !graphic_below)
      faults.push_back("the heading \"" + line.text + "\" ends sheet " + std::to_string(line.sheet + 1));
  }
  return faults;
}

// --- The lists ---------------------------------------------------------

// A sample position of the examples computed in a batch run, as
// scripts/run-example.sh does: the list B001_<file id>.OLI of the edition;
// change: what the position file is made of the sample, data: DATA.
std::string Batch_Sample_List(const Temporary_Directory& directory, const char* edition, const char* file_id,
                              const std::function<std::string(std::string)>& change = {},
                              const std::string& data = ENVIRONMENT + "/DATA") {
  const std::string component = SOURCE_ROOT + "/examples/component/";
  const std::string stem = std::string("B001_0") + file_id;
  for (const char* extension : {".INP", ".TXT"})
    Write_File(directory.file(stem + extension), Read_File(component + stem + extension));
  if (change) Write_File(directory.file(stem + ".INP"), change(Read_File(component + stem + ".INP")));
  std::filesystem::create_directories(directory.path() / "TEMP");
  std::filesystem::create_directories(directory.path() / "DRAM");
  const auto run = Run_Process(EC3_EXECUTABLE, {"ec3details", "B001", "1", file_id, "1", "-refresh"},
                               {{"EXEC", ENVIRONMENT + "/EXEC"},
                                {"DATA", data},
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

// The plate-buckling sample's list computed once for the program, in a
// directory of its own: the tests that look at the sample read it (and
// write its page or PDF beside it), and its page is measured once
// (Measure_List_Page).
std::string Shared_Sample_Position_List() {
  static const Temporary_Directory directory;
  static const std::string list = Sample_Position_List(directory);
  Shared_Lists().insert(list);
  return list;
}

// The plate-buckling sample with a second combination that fails it, its
// N beside M_y 500 kNm (the first a tenth of the sample's forces): the
// final result names the failed check and its plate after the combination,
// "Maximale Ausnutzung [Lk 2] [Plattenbeulen (M-N-Interaktion) Flansch
// oben]: max U = ...", a verdict line that must stay on one visual line.
std::string Failed_Plate_Buckling_List(const Temporary_Directory& directory) {
  return Batch_Sample_List(directory, "160", "1", [](std::string position) {
    const std::string names = " ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n";
    return Replaced_Once(position,
                         "\n 1\n" + names + " -1500000.000000 180000.000000 0.000000 0.000000 0.000000 0.000000\n",
                         "\n 2\n" + names + " -150000.000000 18000.000000 0.000000 0.000000 0.000000 0.000000\n" + names +
                             " -1500000.000000 180000.000000 500000000.000000 0.000000 0.000000 0.000000\n");
  });
}

// The fatigue sample: the list B001_02.OLI.
std::string Fatigue_Sample_List(const Temporary_Directory& directory) {
  return Batch_Sample_List(directory, "162", "2");
}

// The load-introduction sample: the list B001_03.OLI.
std::string Load_Introduction_Sample_List(const Temporary_Directory& directory) {
  return Batch_Sample_List(directory, "163", "3");
}

// The load-introduction sample with its wheels on the bottom flange, 30 mm
// from the flange's edges, outside the end regions, a_R = 400 mm: the
// system sketch draws the local stress points (0), (1), (2) of the flange
// on both sides of the web, the points (0) at the faces of the 12 mm web.
std::string Bottom_Flange_Wheel_List(const Temporary_Directory& directory) {
  return Batch_Sample_List(directory, "163", "3", [](std::string position) {
    position = Replaced_Once(position, "\n 0 1\n 1 1\n", "\n 0 1\n 1 0\n");
    return Replaced_Once(position,
                         " 100000.000000 10000.000000 0.000000 0 66.732503 12.500000 0 0.000000 0 0 0.000000\n",
                         " 100000.000000 10000.000000 400.000000 1 66.732503 12.500000 0 30.000000 1 0 0.000000\n");
  });
}

// The fatigue sample with its wheels on the bottom flange, a_R = 400 mm
// (n 20 mm as the sample gives it): the sketch draws the local stress
// points of the flange beside the web of the rolled HE400A.
std::string Fatigue_Bottom_Flange_Wheel_List(const Temporary_Directory& directory) {
  return Batch_Sample_List(directory, "162", "2", [](std::string position) {
    return Replaced_Once(position,
                         " 50000.000000 0.000000 0.000000 0 0.000000 0.000000 1 20.000000 0 0 0.000000\n",
                         " 50000.000000 0.000000 400.000000 1 0.000000 0.000000 1 20.000000 0 0 0.000000\n");
  });
}

// DATA a copy of the example environment's at a path of some 150
// characters, its German annex file cut after 300 bytes (in its EN 1993
// section); the annex path of the reason.
std::string Data_With_An_Annex_Cut_Short(const Temporary_Directory& directory, std::string* annex) {
  std::string data = directory.file("Umgebung");
  while (data.size() < 140) data += "/Umgebung_des_Programms";
  data += "/DATA";
  std::filesystem::create_directories(std::filesystem::path(data).parent_path());
  std::filesystem::copy(ENVIRONMENT + "/DATA", data, std::filesystem::copy_options::recursive);
  *annex = data + "/NAD/Deutschland.NAD";
  Write_File(*annex, Read_File(ENVIRONMENT + "/DATA/NAD/Deutschland.NAD").substr(0, 300));
  return data;
}

// The plate-buckling sample under its German annex cut short at that long
// path: the list of the refused run, whose final result gives the reason
// with the annex's whole path.
std::string Annex_Cut_Short_List(const Temporary_Directory& directory) {
  std::string annex;
  return Batch_Sample_List(directory, "160", "1", {}, Data_With_An_Annex_Cut_Short(directory, &annex));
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

// Fatigue positions whose system sketches crowd their labels: many notch
// points close together (at the rail's welds, the web junctions under a
// wheel on the bottom flange, a transverse stiffener's web ends beside the
// web toes, longitudinal web stiffeners), each made of the fatigue sample
// (tests/app/fatigue_positions.h).
List_Case Fatigue_Case(const std::string& name, const std::function<std::string(const std::string&)>& position) {
  return {name, [position](const Temporary_Directory& directory) {
            return Batch_Sample_List(directory, "162", "2", position);
          }};
}

std::vector<List_Case> Lists_Of_The_Three_Editions() {
  std::vector<List_Case> cases = {
      {"PlateBucklingSamplePosition", [](const Temporary_Directory&) { return Shared_Sample_Position_List(); }},
      {"PlateBucklingFailedVerdictNamesItsCheck", Failed_Plate_Buckling_List},
      Protocol_Case("PlateBucklingSixCombinationsAsATable", PLATE_BUCKLING, 6, 0),
      Protocol_Case("PlateBucklingEightyCombinationsOverSheets", PLATE_BUCKLING, 80, 0),
      {"FatigueSamplePosition", Fatigue_Sample_List},
      Protocol_Case("FatigueTwoCombinationsInLines", FATIGUE, 2, 0,
                    [](Position_Record& p) {
                      p.F_GZG = 85000.0;
                      p.s_s = 120.0;
                    }),
      {"LoadIntroductionSamplePosition", Load_Introduction_Sample_List},
      {"FatigueWheelsOnTheBottomFlange", Fatigue_Bottom_Flange_Wheel_List},
      {"LoadIntroductionWheelsOnTheBottomFlange", Bottom_Flange_Wheel_List},
      {"PlateBucklingUnderAnAnnexCutShortAtALongPath", Annex_Cut_Short_List},
      Protocol_Case("LoadIntroductionBothLimitStates", LOAD_INTRODUCTION, 3, 7,
                    [](Position_Record& p) {
                      p.load_intro.serviceability = 1;
                      p.F_GZT = 60000.0;
                      p.F_GZG = 40000.0;
                    }),
      Fatigue_Case("FatigueWheelOnTheTopFlangeOfAWeldedRunway",
                   [](const std::string& s) { return fatigue_positions::Welded_Runway_With_Floating_Rail(s, 122.0, 0); }),
      Fatigue_Case("FatigueStiffenersOnABendingGirder",
                   [](const std::string& s) {
                     return fatigue_positions::Stiffened_Bending_Girder(s, 12.0, " 0 0 5 3000", 300.0, -60.0, 100.0,
                                                                        -20.0);
                   }),
      // The lines on the local stresses at transverse stiffeners on a
      // wheel-loaded bottom flange stand within the sheet (one ran off it).
      Fatigue_Case("FatigueWheelOnTheBottomFlangeAtTransverseStiffeners",
                   [](const std::string& s) {
                     return fatigue_positions::With_Transverse_Stiffeners(
                         fatigue_positions::Welded_Runway_With_Wheel_Below_Near_The_Web(s), 100.0, 12.0,
                         " 30.000000 5.000000 5.000000 3000.000000");
                   }),
      Fatigue_Case("FatigueMorePointsThanTheStressesTake",
                   [](const std::string& s) { return fatigue_positions::Sample_With_Web_Stiffeners(s, 5); }),
      Fatigue_Case("FatigueWheelOnTheBottomFlangeNearTheWeb",
                   [](const std::string& s) { return fatigue_positions::Welded_Runway_With_Wheel_Below_Near_The_Web(s); }),
      Fatigue_Case("FatigueOneSideChosenOnAnUnsymmetricGirder",
                   [](const std::string& s) {
                     return fatigue_positions::Unsymmetric_Girder_Bent_About_Both_Axes(s, NOTCH_POINTS_LEFT_SIDE);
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

// A case is named by its name in the test output.
void PrintTo(const List_Case& c, std::ostream* out) { *out << c.name; }

class List_Page : public ::testing::TestWithParam<List_Case> {};

// What makes a page read as the list was written, for every list: no text
// covers another, every text stays within its sheet, a verdict line stays
// on one visual line, the cells of every table stand under their heads (also
// over sheets), the tab columns of a block stand one below the other, a
// line is condensed only where it would not fit otherwise, and no heading
// ends a sheet.
TEST_P(List_Page, TextsApartColumnsAlignedAndHeadingsKeptWithWhatFollows) {
  Temporary_Directory directory;
  const std::string list = GetParam().write(directory);
  const Measured_Page page = Measure_List_Page(list);
  ASSERT_FALSE(page.texts.empty()) << "no text measured in the page of " << list;
  const std::vector<std::string> overlapping = Overlapping_Texts(page);
  EXPECT_EQ(overlapping.size(), 0u);
  for (const std::string& pair : overlapping) ADD_FAILURE() << pair;
  for (const Text_Box& box : page.texts)
    if (!box.inside) ADD_FAILURE() << "\"" << box.text << "\" (in \"" << box.line << "\") runs out of its sheet's text area";
  for (const std::string& line : Broken_Verdict_Lines(page))
    ADD_FAILURE() << "the verdict line \"" << line << "\" is broken over more than one visual line";
  const Written_List written = Read_Written_List(list);
  ASSERT_EQ(page.lines.size(), written.text_lines.size()) << "the page does not show every list line once";
  for (const std::string& fault : Cells_Out_Of_Their_Columns(page, written)) ADD_FAILURE() << fault;
  for (const std::string& fault : Tab_Columns_Out_Of_Line(page, written)) ADD_FAILURE() << fault;
  for (const std::string& fault : Lines_Condensed_Without_Need(page)) ADD_FAILURE() << fault;
  for (const std::string& fault : Headings_Ending_A_Sheet(page, written)) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(ListsOfTheThreeEditions, List_Page, ::testing::ValuesIn(Lists_Of_The_Three_Editions()),
                         [](const ::testing::TestParamInfo<List_Case>& info) { return info.param.name; });

// The three places where the page used to draw text over text: the proof
// beside the capacities, the result row over its legend, the list head
// into the product title.
TEST(List_Page_Of_The_Sample, BlocksStandWhereTheListPutsThemAndThePictureIsDrawn) {
  std::string html;
  const Measured_Page page = Measure_List_Page(Shared_Sample_Position_List(), &html);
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

// The DOM of the page as a browser started for it alone hands it back: the
// command line of a single run, with a profile and HOME of its own.
std::string Dom_Of_A_Single_Run(const std::string& page_path, const Temporary_Directory& scratch) {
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

// The browser the test program keeps lays a page out as a browser started
// for that page alone does: the same measurements to the last digit, for a
// page opened in its tab after another and after a page it cannot open
// (which it names and outlives).
TEST(Layout_Browser, LaysOutAPageAfterOthersAsABrowserStartedForItAlone) {
  Temporary_Directory scratch;
  const std::string font = FONT_DIRECTORY;
  const std::string other = Write_Measuring_Page(std::string(EC3_TEST_DATA) + "/calculation/sample_girder_protocol.oli",
                                                 nullptr, font.c_str(), scratch, "other");
  const std::string sample = Write_Measuring_Page(Shared_Sample_Position_List(), nullptr, font.c_str(), scratch, "sample");
  list_pages::Layout_Browser& browser = list_pages::Layout_Browser::Shared();
  std::string error, records;
  EXPECT_TRUE(Measurement_Records(browser.Laid_Out_Dom(other, &error), &records)) << error;
  EXPECT_EQ(browser.Laid_Out_Dom(scratch.file("missing.html"), &error), "");
  EXPECT_NE(error.find(scratch.file("missing.html")), std::string::npos) << error;
  error.clear();
  std::string kept, alone;
  ASSERT_TRUE(Measurement_Records(browser.Laid_Out_Dom(sample, &error), &kept)) << error;
  Temporary_Directory single_run;
  ASSERT_TRUE(Measurement_Records(Dom_Of_A_Single_Run(sample, single_run), &alone));
  EXPECT_GT(std::count(kept.begin(), kept.end(), '\n'), 1000);
  EXPECT_TRUE(kept == alone) << "the page laid out in the kept browser:\n"
                             << kept.substr(0, 2000) << "\nin a browser of its own:\n"
                             << alone.substr(0, 2000);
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
  // N, M_y, V_z and the minor-axis forces the verification does not take
  // (which the echo shows: they fail the run).
  const std::regex row("([0-9]+) -[0-9]+\\.00 [0-9]+\\.00 [0-9]+\\.00( [0-9]+\\.[0-9]0){3}");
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

// The list printed by oli-view in the directory (arguments after the
// program's name, "--pdf" and pdf among them): the run, what pdfinfo says
// of the PDF and its pages; 0 pages, the failure added, when it is not
// printed or pdfinfo finds no pages.
struct Printed_List {
  test_support::Process_Result run;
  std::string info;
  int pages = 0;
};

Printed_List Print_List(const std::vector<std::string>& arguments, const std::string& pdf,
                        const Temporary_Directory& directory) {
  Printed_List printed;
  std::vector<std::string> argv = {"oli-view"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  printed.run = Run_Process(EC3_OLI_VIEW, argv, {{"FONT", FONT_DIRECTORY}, {"HOME", directory.path().string()}},
                            directory.path().string());
  if (printed.run.exit_code != 0) {
    ADD_FAILURE() << printed.run.standard_error << "\n" << INSTALL_HINT;
    return printed;
  }
  printed.info = Run_Poppler("pdfinfo", {pdf});
  std::smatch match;
  if (std::regex_search(printed.info, match, std::regex("Pages: +([0-9]+)"))) printed.pages = std::stoi(match[1]);
  else ADD_FAILURE() << "no pages: " << printed.info;
  return printed;
}

// The text of each page of the PDF, as pdftotext lays it out (it ends
// every page with a form feed).
std::vector<std::string> Page_Texts(const std::string& pdf) {
  const std::string text = Run_Poppler("pdftotext", {"-layout", pdf, "-"});
  std::vector<std::string> pages;
  for (std::size_t from = 0, end; (end = text.find('\f', from)) != std::string::npos; from = end + 1)
    pages.push_back(text.substr(from, end - from));
  return pages;
}

TEST(List_Pdf, SamplePrintsOnA4PagesWithFootersAndTheTextOfThePage) {
  Temporary_Directory directory;
  const std::string list = Shared_Sample_Position_List();
  const std::string pdf = directory.file("B001_01.pdf");
  const Printed_List made = Print_List({list, "--pdf", pdf}, pdf, directory);
  ASSERT_GT(made.pages, 0);
  const int pages = made.pages;
  EXPECT_GE(pages, 2);
  EXPECT_NE(made.info.find("(A4)"), std::string::npos) << made.info;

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

// The regulations ("Vorschriften") of the load-introduction sample's list,
// printed to PDF: every entry (the lines of one document, a text block of
// the list) stands whole on one page, its text read without blanks in one
// piece of that page.  The PDF once had a fifth page holding only the last
// line of the EN 1993-6 entry.
TEST(List_Pdf, EveryRegulationEntryStandsOnOnePage) {
  Temporary_Directory directory;
  const std::string list = Load_Introduction_Sample_List(directory);
  const std::string pdf = directory.file("B001_03.pdf");
  const Printed_List made = Print_List({list, "--pdf", pdf}, pdf, directory);
  ASSERT_GT(made.pages, 0);
  std::vector<std::string> pages = Page_Texts(pdf);
  ASSERT_EQ(static_cast<int>(pages.size()), made.pages);
  for (std::string& page : pages) page = Without_Blanks(page);

  std::vector<std::string> entries;
  bool in_regulations = false;
  int group = -1;
  for (const Written_Line& line : Read_Written_List(list).text_lines) {
    const std::string plain = oli_viewer::Plain_List_Text(line.bytes);
    if (line.heading) {
      in_regulations = plain.ends_with("Vorschriften");
    } else if (in_regulations) {
      if (line.group == group) entries.back() += plain;
      else entries.push_back(plain);
      group = line.group;
    }
  }
  ASSERT_TRUE(std::any_of(entries.begin(), entries.end(),
                          [](const std::string& e) { return e.starts_with("EN 1993-6, Eurocode 3"); }))
      << list;
  for (const std::string& entry : entries) {
    const std::string whole = Without_Blanks(entry);
    EXPECT_TRUE(std::any_of(pages.begin(), pages.end(),
                            [&whole](const std::string& page) { return page.find(whole) != std::string::npos; }))
        << "not whole on one page: " << entry;
  }
}

// The plate-buckling sample under its German annex cut short, DATA at a
// path of some 150 characters: the final result of the refused run gives
// the reason with the annex file's whole path, broken to the list's width
// (at a blank or after a '/'), so that the whole path is printed within
// the sheet.  It once ran past the sheet's right edge as one word, and the
// PDF's text ended it at ".../Umgebung_d".
TEST(List_Pdf, TheWholePathOfAnAnnexCutShortIsPrinted) {
  Temporary_Directory directory;
  std::string annex;
  const std::string data = Data_With_An_Annex_Cut_Short(directory, &annex);
  const std::string list = Batch_Sample_List(directory, "160", "1", {}, data);
  ASSERT_NE(Read_File(list).find("kann nicht geladen werden"), std::string::npos) << Read_File(list);
  const std::string pdf = directory.file("B001_01.pdf");
  const Printed_List made = Print_List({list, "--pdf", pdf}, pdf, directory);
  ASSERT_GT(made.pages, 0);
  const std::string printed = Without_Blanks(Run_Poppler("pdftotext", {"-raw", pdf, "-"}));
  EXPECT_NE(printed.find(Without_Blanks(annex + " ist besch\xC3\xA4" "digt")), std::string::npos) << printed;
}

// --- The PDF of a long list ---------------------------------------------

// The most table rows a sheet holds: its text area is 25.2 cm high, and a
// row is at least one line of the page's 9 pt text (0.3175 cm) high.
constexpr int MOST_ROWS_PER_SHEET = static_cast<int>(25.2 / (9.0 / 72.0 * 2.54));

struct Long_List_Case {
  const char* name;
  long_lists::Sample sample;
  int combinations;  // in each list of the sample
};

void PrintTo(const Long_List_Case& c, std::ostream* out) { *out << c.name; }

class Long_List_Pdf : public ::testing::TestWithParam<Long_List_Case> {};

// The list of a sample position with many combinations in each of its
// lists, as the batch program writes it, printed to PDF however long the
// browser takes: every page of it with its footer "Seite n von m", as many
// pages as its table rows need at least, the last combination and the
// list's last line in it (nothing cut off), and the progress told on
// standard error.  One list of 10,000 combinations (plate buckling: the
// longest table, some 330 pages) shows that length is no limit; the other
// editions' lists take 1,000, which shows the same of their chapters in a
// tenth of the time.
TEST_P(Long_List_Pdf, EveryPageNumberedAndNothingCutOff) {
  Temporary_Directory directory;
  std::string error;
  const int combinations = GetParam().combinations;
  const std::string list = long_lists::Make_Long_Batch_List(GetParam().sample, combinations, directory, &error);
  ASSERT_FALSE(list.empty()) << error;
  const std::string pdf = directory.file("B001.pdf");
  const Printed_List made = Print_List({list, directory.file("B001.html"), "--pdf", pdf}, pdf, directory);
  ASSERT_GT(made.pages, 0);
  const int pages = made.pages;
  // the progress, told at most every 2 s: every line one of its kinds, the
  // last one the pages printed
  const std::string told_by = "oli-view: " + pdf + ": ";
  const std::regex told("die Seite wird geladen|Seite [0-9]+ wird umbrochen|[0-9]+ Seiten umbrochen, sie werden "
                        "gedruckt|[0-9]+ Seiten gedruckt \\([0-9]+\\.[0-9] MB\\)");
  std::istringstream progress(made.run.standard_error);
  std::string last_told;
  for (std::string line; std::getline(progress, line);) {
    EXPECT_TRUE(line.rfind(told_by, 0) == 0 && std::regex_match(line.substr(told_by.size()), told)) << line;
    last_told = line;
  }
  if (!last_told.empty()) {
    EXPECT_NE(last_told.find(": " + std::to_string(pages) + " Seiten gedruckt ("), std::string::npos) << last_told;
  }
  const Written_List written = Read_Written_List(list);
  EXPECT_GE(pages, static_cast<int>(written.cell_lines.size()) / MOST_ROWS_PER_SHEET);
  // A page of list text with its share of the embedded font subsets is a
  // few kB; the structure tree of a tagged PDF made it 80 kB.
  EXPECT_LT(std::filesystem::file_size(pdf) / static_cast<std::uintmax_t>(pages), 20000u);

  const std::vector<std::string> page_texts = Page_Texts(pdf);
  ASSERT_EQ(static_cast<int>(page_texts.size()), pages);
  for (int n = 1; n <= pages; ++n)
    if (page_texts[n - 1].find("Seite " + std::to_string(n) + " von " + std::to_string(pages)) == std::string::npos)
      ADD_FAILURE() << "page " << n << " has no footer \"Seite " << n << " von " << pages << "\"";
  const std::string last_page = page_texts.back();
  EXPECT_TRUE(std::regex_search(last_page, std::regex("Seite " + std::to_string(pages) + " von " +
                                                      std::to_string(pages) + "\\s*$")))
      << last_page;

  // the last combination's row of each table with rows of combinations,
  // and the list's last text line
  const std::string printed = Without_Blanks(Run_Poppler("pdftotext", {"-raw", pdf, "-"}));
  int tables_of_all_combinations = 0;
  for (const Written_Table& table : written.tables) {
    if (table.lines.size() < static_cast<std::size_t>(combinations)) continue;
    ++tables_of_all_combinations;
    const std::string last_row = oli_viewer::Plain_List_Text(written.cell_lines[table.lines.back()].bytes);
    EXPECT_NE(printed.find(Without_Blanks(last_row)), std::string::npos) << "not in the PDF: " << last_row;
  }
  EXPECT_GE(tables_of_all_combinations, 1);
  ASSERT_FALSE(written.text_lines.empty());
  const std::string last_line = oli_viewer::Plain_List_Text(written.text_lines.back().bytes);
  EXPECT_NE(printed.find(Without_Blanks(last_line)), std::string::npos) << "not in the PDF: " << last_line;
}

const auto LONG_LIST_NAME = [](const ::testing::TestParamInfo<Long_List_Case>& info) { return info.param.name; };
INSTANTIATE_TEST_SUITE_P(TenThousandCombinations, Long_List_Pdf,
                         ::testing::Values(Long_List_Case{"PlateBuckling", long_lists::PLATE_BUCKLING, 10000}),
                         LONG_LIST_NAME);
INSTANTIATE_TEST_SUITE_P(ThousandCombinations, Long_List_Pdf,
                         ::testing::Values(Long_List_Case{"Fatigue", long_lists::FATIGUE, 1000},
                                           Long_List_Case{"LoadIntroduction", long_lists::LOAD_INTRODUCTION, 1000}),
                         LONG_LIST_NAME);

}  // namespace
