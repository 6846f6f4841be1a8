/*
 * Supplies the browser side of a rendered list as three constant texts: a style sheet, a one-line
 * start script and the layout script. The start script sets the class "laying-out" on the root
 * element, the style sheet hides the flow while it is set, and the layout script removes it when
 * done. In between, the layout script moves the blocks of the element "flow" into sheets it builds
 * inside "sheets", then deletes the flow. The three texts are tied together by class names, and
 * the layout script reads its input from ids and data attributes, so a renamed one must change
 * everywhere it is used.
 */
#include "platform/oli_viewer/oli_page_layout.h"

namespace oli_viewer {

// The fonts: DejaVu Sans Condensed (Debian fonts-dejavu-extra) fits the
// list's long formula lines into the 17 cm of an A4 sheet at 9 pt; the
// others stand in where it is missing.  A sheet out of sight is neither laid
// out nor painted again on the screen (content-visibility: its size is
// fixed), so that a page of hundreds of sheets shows at once and the
// browser need not lay them all out again after printing; a script that
// measures in it still gets its boxes, and print shows every sheet.
const char* Page_Style_Sheet() {
  // The sheet measures must agree with the layout script: its fallback text area of 17 by 25.2 cm
  // is the size of .sheet-area, which ends at 1.5 + 25.2 = 26.7 cm, above the footer at 27.3 cm.
  // Sheets hide their overflow, so a taller area would run into the footer and be cut at the edge.
  // Lines are max-content wide because the script compares each line's own width with the room,
  // and condensed ones scale from the corner 0 0 so that their left edge stays put. The minimum
  // height keeps an empty line's place in the block.
  return R"css(
html { background: #e8e8e8; }
body { margin: 0; font-family: "DejaVu Sans Condensed", "DejaVu Sans", "Liberation Sans Narrow", "Arial Narrow", Arial,
  sans-serif; font-stretch: condensed; font-size: 9pt; color: #000; }
nav.toc { position: fixed; top: 0; left: 0; bottom: 0; width: 6.5cm; overflow-y: auto; background: #f7f7f7;
  border-right: 1px solid #ccc; padding: 0.4cm 0.3cm; box-sizing: border-box; font-size: 8.5pt; }
nav.toc h2 { font-size: 9.5pt; margin: 0 0 0.3cm 0; }
nav.toc ul { list-style: none; margin: 0; padding-left: 0.4cm; }
nav.toc > ul { padding-left: 0; }
nav.toc li { margin: 0.08cm 0; }
nav.toc a { color: #1a4d8f; text-decoration: none; }
nav.toc a:hover { text-decoration: underline; }
main.flow { margin: 0.5cm 0.5cm 0.5cm 7cm; width: 17cm; background: #fff; padding: 1.5cm 1.5cm 1.5cm 2.5cm; }
html.laying-out main.flow { display: none; }
.op { display: block; height: 0; }
.anchor { display: block; height: 0; }
.para { line-height: 1.3; }
.para.s3 { font-size: 7.5pt; }
.para.s5 { font-size: 11pt; font-weight: bold; }
.line { white-space: pre; width: max-content; min-height: 1.3em; }
.line.condensed, .tab-cell.condensed { transform-origin: 0 0; }
.line.wrapped { white-space: pre-wrap; }
.tab-cell { display: inline-block; white-space: pre; vertical-align: top; }
.tab-gap { display: inline-block; width: 1cm; }
.em-h { font-weight: bold; }
.em-s { font-weight: 600; }
.em-t { text-decoration: underline; }
.em-b { font-weight: bold; font-size: 110%; }
.mark { box-shadow: inset 0 0 0 1px currentColor; padding: 0 0.05em; }
.sub { vertical-align: sub; font-size: 70%; }
.sup { vertical-align: super; font-size: 70%; }
.table { padding: 0.05cm 0; }
.table-caption { font-weight: bold; margin: 0.05cm 0; }
table.oli-table { border-collapse: collapse; }
table.oli-table td { padding: 0.02cm 0.3cm 0.02cm 0; white-space: pre-wrap; vertical-align: baseline; }
table.oli-table td.num { text-align: right; white-space: pre; font-variant-numeric: tabular-nums; }
table.oli-table td.num .hang { display: inline-block; width: 0; }
.graphic-caption { font-size: 8pt; font-weight: bold; margin: 0.05cm 0; }
.graphic svg { overflow: visible; display: block; }
.sheets { margin-left: 7cm; padding: 0.5cm 0; }
.sheet { position: relative; width: 21cm; height: 29.7cm; background: #fff; margin: 0 0 0.5cm 0;
  box-shadow: 0 0 4px rgba(0,0,0,0.3); overflow: hidden; content-visibility: auto;
  contain-intrinsic-size: 21cm 29.7cm; }
.sheet-area { position: absolute; left: 2.5cm; top: 1.5cm; width: 17cm; height: 25.2cm; }
.sheet-area > .block, .sheet-area > .anchor { position: absolute; margin: 0; width: max-content; }
.sheet-footer { position: absolute; left: 2.5cm; width: 17cm; top: 27.3cm; border-top: 0.5pt solid #888;
  padding-top: 0.1cm; font-size: 7.5pt; color: #333; display: flex; justify-content: space-between; }
@page { size: A4; margin: 0; }
@media print {
  html, body { background: #fff; }
  nav.toc { display: none; }
  main.flow { margin: 0; }
  .sheets { margin: 0; padding: 0; }
  .sheet { margin: 0; box-shadow: none; break-after: page; }
  .sheet:last-child { break-after: auto; }
}
)css";
}

// Has to run before the flow element is parsed, since the class only spares the browser the
// one-column layout if it is already set by then. The root element exists whenever a script runs,
// so nothing needs to be waited for. In these texts only the finally branch of the layout script
// takes the class off again, so a page that carries this script must carry that one too, or its
// flow stays hidden.
const char* Page_Start_Script() { return R"js(document.documentElement.classList.add("laying-out");)js"; }

// The numbers of the script are those of oli_page_layout.h; every length in
// it is in cm, the browser's pixels are converted through a probe 10 cm
// wide.
const char* Page_Layout_Script() {
  // The flow's children are taken in document order: an op changes y, an anchor waits for the next
  // block, a block is placed at y or lower. With y at 24, ten plain text lines of 0.5 cm would end
  // at 29, beyond 25.2; two lines end by 25.0 and stay, eight go to a new sheet. A table that high
  // moves whole, as only one taller than a sheet, or alone on it, is split. In a room of 17 cm an
  // untabbed line of 20 cm is scaled by 0.85, while one of 25 cm would need 0.68 and wraps.
  return R"js(
(function () {
  "use strict";
  var flow = document.getElementById("flow");
  var sheets = document.getElementById("sheets");
  // The flow stays hidden while the script lays it out (the class is set
  // before the flow is read), so that the browser never lays out the whole
  // list in one column first; shown again whatever happens.
  try {
    if (flow && sheets) lay_out();
  } finally {
    document.documentElement.classList.remove("laying-out");
  }

  // The progress of a long layout, for the program that prints the page
  // (oli_pdf.h), which opens it with the query "?progress": one console
  // line "oli-layout sheet n" for every sheet begun and "oli-layout
  // laid-out m" at the end.
  function report(what) {
    if (/[?&]progress(&|$)/.test(location.search)) console.log("oli-layout " + what);
  }

  function lay_out() {
    var AREA_WIDTH = parseFloat(flow.getAttribute("data-area-width")) || 17;  // the text area of a sheet
    var AREA_HEIGHT = parseFloat(flow.getAttribute("data-area-height")) || 25.2;
    var TOUCH = 0.02;                           // closer than this is touching, not covering
    var LEAST_CONDENSING = 0.7;                 // a line narrower than this would rather wrap
    var TAB_GAP = 0.25;                         // least room between a tab column and the next
    var probe = document.createElement("div");
    probe.style.cssText = "position:absolute;left:0;top:0;width:10cm;height:1px;visibility:hidden";
    document.body.appendChild(probe);
    var CM = probe.getBoundingClientRect().width / 10;
    document.body.removeChild(probe);
    if (!(CM > 0)) return;

    var title = flow.getAttribute("data-title") || "";
    var date = flow.getAttribute("data-date") || "";
    var area = null, sheet_number = 0;
    var y = 0, lowest = 0, placed = [], slots = {}, anchors = [], on_sheet = [];

    function number(element, name) {
      var value = parseFloat(element.getAttribute(name));
      return isFinite(value) ? value : 0;
    }

    function children(element, selector) {
      return Array.prototype.slice.call(element.querySelectorAll(selector));
    }

    function width_of(element) { return element.getBoundingClientRect().width / CM; }

    function new_sheet() {
      var sheet = document.createElement("section");
      sheet.className = "sheet";
      area = document.createElement("div");
      area.className = "sheet-area";
      sheet.appendChild(area);
      var footer = document.createElement("footer");
      footer.className = "sheet-footer";
      [["footer-title", title], ["footer-date", date], ["footer-page", ""]].forEach(function (part) {
        var span = document.createElement("span");
        span.className = part[0];
        span.textContent = part[1];
        footer.appendChild(span);
      });
      sheet.appendChild(footer);
      sheets.appendChild(sheet);
      ++sheet_number;
      report("sheet " + sheet_number);
      y = 0;
      lowest = 0;
      placed = [];
      on_sheet = [];
    }

    // The units a block may be split into, in their order: the lines of a
    // text block, the caption lines and rows of a table.
    function units(block) {
      if (block.classList.contains("para")) return children(block, ":scope > .line");
      if (block.classList.contains("table")) return children(block, ".table-caption, tr");
      return [];
    }

    // The pieces that must not cover anything: each unit with its own width,
    // or the whole block; x in cm from the text area's left edge, top and
    // bottom in cm from the block's top.
    function pieces(block, left) {
      var origin = block.getBoundingClientRect();
      var list = units(block);
      if (!list.length) list = [block];
      return list.map(function (element) {
        var r = element.getBoundingClientRect();
        return { x0: left + (r.left - origin.left) / CM, x1: left + (r.right - origin.left) / CM,
                 top: (r.top - origin.top) / CM, bottom: (r.bottom - origin.top) / CM };
      });
    }

    // The tab columns of a text block's lines.  Every tab stop within the
    // room is kept, a column starting after the widest text before it where
    // that is further right; a stop beyond the right margin, or a tab without
    // a stop, starts its column after the widest text before it in the
    // block.  When a line would then be wider than the room, the stops are
    // given up and every column starts after the widest text before it, so
    // that the columns stay one below the other and nothing is condensed
    // that fits.  The parts of a block split over sheets keep the columns of
    // the whole block.  Returns the lines with their columns.
    function set_tab_columns(block, room) {
      var stops = (block.getAttribute("data-tabs") || "").split(" ").filter(function (s) { return s; }).map(parseFloat);
      var regular = number(block, "data-tab-width");
      var rows = children(block, ":scope > .line").map(function (line) {
        children(line, ":scope > .tab-gap").forEach(function (gap) { gap.style.display = "none"; });
        var cells = children(line, ":scope > .tab-cell");
        cells.forEach(function (cell) { cell.style.minWidth = "0"; });
        return { line: line, cells: cells };
      }).filter(function (row) { return row.cells.length > 1; });
      // measured once every line is changed: one layout of the block, not
      // one for every line (which made a long block quadratic)
      rows.forEach(function (row) { row.widths = row.cells.map(width_of); });
      if (!rows.length) return rows;
      var count = Math.max.apply(null, rows.map(function (row) { return row.cells.length; }));
      function stop(k) {  // tab stop k (from 1) in cm, or -1
        var at = regular > 0 ? regular * k : k <= stops.length ? stops[k - 1] : -1;
        return isFinite(at) && at < room ? at : -1;
      }
      function columns(keep_stops) {
        var x = [0];
        for (var k = 1; k < count; ++k) {
          var widest = 0;
          rows.forEach(function (row) { if (row.cells.length > k) widest = Math.max(widest, row.widths[k - 1]); });
          var next = x[k - 1] + (widest > 0 ? widest + TAB_GAP : 0);
          x.push(keep_stops ? Math.max(next, stop(k)) : next);
        }
        return x;
      }
      function widest_line(x) {
        return Math.max.apply(null, rows.map(function (row) {
          var last = row.cells.length - 1;
          return x[last] + row.widths[last];
        }));
      }
      var kept = block.getAttribute("data-tab-columns");
      var x = kept ? kept.split(" ").map(parseFloat) : columns(true);
      if (!kept && widest_line(x) > room + TOUCH) x = columns(false);
      block.setAttribute("data-tab-columns", x.join(" "));
      rows.forEach(function (row) {
        row.x = x;
        row.cells.forEach(function (cell, k) {
          if (k + 1 < row.cells.length) cell.style.minWidth = (x[k + 1] - x[k]) + "cm";
        });
      });
      return rows;
    }

    // A list line wider than the room is condensed to fit, or wraps when it
    // would have to be condensed below LEAST_CONDENSING; a line that fits is
    // left as it is.  Of a line in tab columns only the last segment is
    // condensed where that is enough, so that its columns stay where they
    // are.
    function fit_lines(block, room) {
      if (!block.classList.contains("para")) return;
      var tabbed = new Map();
      set_tab_columns(block, room).forEach(function (row) { tabbed.set(row.line, row); });
      // every line measured before any is changed: one layout of the block
      var lines = children(block, ":scope > .line");
      var widths = lines.map(width_of);
      lines.forEach(function (line, i) {
        var width = widths[i];
        if (width <= room + TOUCH) return;
        var row = tabbed.get(line);
        if (row) {
          var last = row.cells.length - 1, cell = row.cells[last];
          var tail = (room - row.x[last]) / row.widths[last];
          if (tail >= LEAST_CONDENSING && tail < 1) {
            cell.classList.add("condensed");
            cell.style.transform = "scaleX(" + tail.toFixed(4) + ")";
            line.style.width = room + "cm";
            return;
          }
        }
        var factor = room / width;
        if (factor >= LEAST_CONDENSING) {
          line.classList.add("condensed");
          line.style.transform = "scaleX(" + factor.toFixed(4) + ")";
        } else {
          line.classList.add("wrapped");
          line.style.width = room + "cm";
        }
      });
    }

    // The widths the whole table gives its columns: every row has every
    // column (the renderer's), so one row gives them, and a long table is
    // not measured row by row.  Empty for a block without a table.
    function column_widths(block) {
      var table = block.querySelector("table");
      var row = table && table.rows[0];
      return row ? Array.prototype.map.call(row.cells, width_of) : [];
    }

    // The columns of a table keep those widths, so that a table split over
    // sheets has its columns one below the other on every sheet.
    function fix_columns(block, widths) {
      var table = block.querySelector("table");
      if (!table || table.querySelector("colgroup")) return;
      var group = document.createElement("colgroup");
      widths.forEach(function (width) {
        var column = document.createElement("col");
        column.style.width = width + "cm";
        group.appendChild(column);
      });
      table.insertBefore(group, table.firstChild);
      table.style.tableLayout = "fixed";
      table.style.width = widths.reduce(function (sum, width) { return sum + width; }, 0) + "cm";
    }

    // The least top at or below the wanted one at which no piece covers a
    // piece already placed on the sheet.
    function free_top(list, top) {
      for (var moved = true; moved;) {
        moved = false;
        for (var i = 0; i < list.length && !moved; ++i) {
          var p = list[i], y0 = top + p.top, y1 = top + p.bottom;
          for (var k = 0; k < placed.length; ++k) {
            var q = placed[k];
            if (p.x0 < q.x1 - TOUCH && q.x0 < p.x1 - TOUCH && y0 < q.y1 - TOUCH && q.y0 < y1 - TOUCH) {
              top = q.y1 - p.top;
              moved = true;
              break;
            }
          }
        }
      }
      return top;
    }

    // The units from keep on, moved into a block of their own.
    function split_off(block, list, keep) {
      var rest = block.cloneNode(false);
      rest.removeAttribute("style");
      rest.classList.add("continued");
      if (block.classList.contains("table")) {
        var table = block.querySelector("table");
        var rest_table = table ? table.cloneNode(false) : document.createElement("table");
        var columns = table && table.querySelector("colgroup");
        if (columns) rest_table.appendChild(columns.cloneNode(true));
        var body = document.createElement("tbody");
        rest_table.appendChild(body);
        for (var i = keep; i < list.length; ++i) (list[i].tagName === "TR" ? body : rest).appendChild(list[i]);
        rest.appendChild(rest_table);
      } else {
        for (var j = keep; j < list.length; ++j) rest.appendChild(list[j]);
      }
      return rest;
    }

    // The units from keep on in blocks of their own, each as much as an empty
    // sheet holds by the heights measured in the whole block: a long block is
    // measured once, not once for every sheet.
    function split_rest(block, list, split_units, keep) {
      var ranges = [];
      for (var from = keep; from < split_units.length;) {
        var to = from + 1;
        while (to < split_units.length && list[to].bottom - list[from].top <= AREA_HEIGHT + TOUCH) ++to;
        ranges.push([from, to]);
        from = to;
      }
      return ranges.map(function (range) { return split_off(block, split_units.slice(range[0], range[1]), 0); });
    }

    function commit(block, list, top, height) {
      block.style.top = top + "cm";
      list.forEach(function (p) { placed.push({ x0: p.x0, x1: p.x1, y0: top + p.top, y1: top + p.bottom, block: block }); });
      on_sheet.push({ block: block, top: top });
      y = top + height;
      lowest = Math.max(lowest, y);
    }

    function is_heading(unit) { return unit.classList.contains("heading"); }

    // A heading never ends a sheet: the headings that the sheet's flow ends
    // with (the last lines of its last text blocks) go with what follows
    // onto the next sheet, unless nothing else stands on the sheet.  Then the
    // next sheet begins; y is where the list stood relative to the headings.
    function next_sheet() {
      var moving = [];  // {entry, from}: the heading lines of a block from line "from" on
      for (var i = on_sheet.length - 1; i >= 0; --i) {
        var lines = units(on_sheet[i].block);
        if (!on_sheet[i].block.classList.contains("para")) break;
        var from = lines.length;
        while (from > 0 && is_heading(lines[from - 1])) --from;
        if (from === lines.length) break;
        moving.unshift({ entry: on_sheet[i], from: from, lines: lines });
        if (from > 0) break;
      }
      var everything = moving.length && moving[0].from === 0 && on_sheet.indexOf(moving[0].entry) === 0;
      if (!moving.length || everything) {
        new_sheet();
        return;
      }
      var old_sheet = sheet_number;
      var first = moving[0], old_top = first.entry.top +
          (first.lines[first.from].getBoundingClientRect().top - first.entry.block.getBoundingClientRect().top) / CM;
      var offset = y - old_top;
      var blocks = moving.map(function (m) {
        var block = m.entry.block;
        if (m.from === 0) {
          block.parentNode.removeChild(block);
          placed = placed.filter(function (p) { return p.block !== block; });
          return block;
        }
        var rest = split_off(block, m.lines, m.from);
        placed = placed.filter(function (p) { return p.block !== block; });
        pieces(block, number(block, "data-left")).forEach(function (p) {
          placed.push({ x0: p.x0, x1: p.x1, y0: m.entry.top + p.top, y1: m.entry.top + p.bottom, block: block });
        });
        return rest;
      });
      new_sheet();
      var new_top = y, waiting = anchors;  // anchors waiting for the next block stay for it
      anchors = [];
      blocks.forEach(function (block, k) {
        place(block);
        if (k === 0) new_top = on_sheet[0].top;
      });
      anchors = waiting;
      // a y kept at or below the headings' place is kept where they went
      Object.keys(slots).forEach(function (key) {
        var slot = slots[key];
        if (slot.sheet === old_sheet && slot.y >= old_top - TOUCH)
          slots[key] = { sheet: sheet_number, y: slot.y - old_top + new_top };
      });
      y = Math.max(0, new_top + offset);
    }

    // Places the block at y, on the next sheet when it does not fit.  A block
    // moved whole to the next sheet keeps what was measured of it (its lines
    // and height do not depend on the sheet): a long table is measured once.
    function place(block, measured) {
      var left = number(block, "data-left"), right = number(block, "data-right");
      var room = Math.max(1, AREA_WIDTH - left - right);
      block.style.marginLeft = "0";
      block.style.marginRight = "0";
      block.style.left = left + "cm";
      block.style.top = y + "cm";
      block.style.maxWidth = room + "cm";
      anchors.forEach(function (anchor) { block.insertBefore(anchor, block.firstChild); });
      anchors = [];
      area.appendChild(block);
      if (!measured) {
        fit_lines(block, room);
        // the table's columns read in the same layout as its rows, not in
        // another one of the whole table after it has moved
        measured = { list: pieces(block, left), height: block.getBoundingClientRect().height / CM,
                     columns: block.classList.contains("table") ? column_widths(block) : [] };
      }
      var list = measured.list, height = measured.height;
      var top = free_top(list, y);
      if (top + height > AREA_HEIGHT + TOUCH) {
        var empty = placed.length === 0 && top <= TOUCH;
        var split_units = units(block);
        var is_text = block.classList.contains("para");
        var splittable = split_units.length > 1 && (is_text || height > AREA_HEIGHT || empty);
        if (!splittable) {
          if (!empty) {
            area.removeChild(block);
            next_sheet();
            return place(block, measured);
          }
        } else {
          var keep = 0;
          while (keep < list.length && top + list[keep].bottom <= AREA_HEIGHT + TOUCH) ++keep;
          if (is_text) {  // a heading goes with the lines that follow it
            while (keep > 0 && keep < split_units.length && is_heading(split_units[keep - 1])) --keep;
          } else {  // a table's captions do not stay behind without a row
            var captions = block.querySelectorAll(".table-caption").length;
            if (keep <= captions && !empty) keep = 0;
          }
          if (keep === 0 && !empty) {
            area.removeChild(block);
            next_sheet();
            return place(block, measured);
          }
          if (keep === 0) keep = 1;
          if (keep < split_units.length) {
            if (!is_text) fix_columns(block, measured.columns);
            var parts = split_rest(block, list, split_units, keep);
            list = pieces(block, left);
            height = block.getBoundingClientRect().height / CM;
            commit(block, list, top, height);
            parts.forEach(function (part) {
              new_sheet();
              place(part);
            });
            return;
          }
        }
      }
      commit(block, list, top, height);
    }

    function step(op) {
      var kind = op.getAttribute("data-op");
      if (kind === "y") {
        var mode = number(op, "data-mode"), cm = number(op, "data-cm");
        if (mode === 1) y = Math.max(0, y + cm);
        else if (mode === 4) y = Math.max(0, lowest + cm);
      } else if (kind === "store") {
        slots[op.getAttribute("data-slot")] = { sheet: sheet_number, y: y };
      } else if (kind === "restore") {
        var slot = slots[op.getAttribute("data-slot")];
        if (slot) y = slot.sheet === sheet_number ? slot.y : 0;
      } else if (kind === "reserve") {
        if (placed.length && y + number(op, "data-cm") > AREA_HEIGHT + TOUCH) next_sheet();
      }
    }

    var items = Array.prototype.slice.call(flow.children);
    new_sheet();
    items.forEach(function (item) {
      if (item.classList.contains("block")) place(item);
      else if (item.classList.contains("anchor")) anchors.push(item);
      else if (item.classList.contains("op")) step(item);
    });
    anchors.forEach(function (anchor) {
      anchor.style.top = y + "cm";
      area.appendChild(anchor);
    });
    flow.parentNode.removeChild(flow);
    var numbers = sheets.querySelectorAll(".footer-page");
    for (var n = 0; n < numbers.length; ++n) numbers[n].textContent = "Seite " + (n + 1) + " von " + numbers.length;
    document.documentElement.classList.add("paged");
    report("laid-out " + numbers.length);
  }
})();
)js";
}

}  // namespace oli_viewer
