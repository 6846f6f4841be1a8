// The page model of the list viewer: how the blocks of a list are laid out
// on A4 sheets, in the browser that shows the page.
//
// The renderer (oli_html.h) writes, with the text area's size in the
// attributes data-area-width and data-area-height, the list's items in their order into one
// element <main id="flow">: the blocks (text blocks, tables, graphic blocks;
// class "block", with data-left and data-right, their left and right edges
// in cm from the margins in force and the paragraph's indents) and, between
// them, the layout steps of the list as empty elements of class "op":
//
//   data-op="y" data-mode="1" data-cm="d"   the list's y moves by d cm
//                                           (setYPositionCM 1, the spaces
//                                           before and after paragraphs)
//   data-op="y" data-mode="4" data-cm="d"   y goes to d cm below the lowest
//                                           block of the sheet so far
//                                           (setYPositionCM 4)
//   data-op="store" / "restore" data-slot   storeYPosition / restoreYPosition
//   data-op="reserve" data-cm="h"           reserveSpaceCM: the next h cm
//                                           stay on one sheet
// and anchors (<a class="anchor">) that the contents link to.
//
// The script of Page_Layout_Script lays them out in the browser, which
// knows the fonts and so every line's height and width:
//   - the sheet's text area is 17 x 25.2 cm (A4 less 2.5 cm on the left,
//     1.5 cm on the right, 1.5 cm at the top and 3 cm at the foot for the
//     footer); y is measured from its top;
//   - a block is put at the list's y, at its left edge; its pieces (each
//     line of a text block, each caption line and row of a table, the whole
//     of a graphic block) keep their natural width;
//   - where a piece would cover a piece already placed on the sheet (by more
//     than 0.02 cm both ways), the block moves down until it covers none:
//     a block placed beside another stands beside it, a negative y step
//     moves up only as far as the list asks and never onto what was placed
//     before, and nothing is ever drawn over anything else;
//   - the list's y is then the block's foot;
//   - the lines of a text block that jump to tab stops (the attributes
//     data-tabs, the stops in cm, or data-tab-width, a regular width) have
//     their columns one below the other: a column starts at its stop, or
//     after the widest text before it in the block where that is further
//     right or the stop lies beyond the right margin; where a line would
//     then not fit, every column starts after the widest text before it.
//     The parts of a block split over sheets keep the columns of the whole;
//   - a list line wider than the room up to the right margin is condensed
//     (down to 70 % of its width) so that it stays one line, of a line in
//     tab columns only its last column where that is enough; a line that
//     fits is never condensed; only a line still wider wraps;
//   - a table split over sheets keeps the column widths of the whole table;
//   - a block that does not fit onto the rest of the sheet goes to the next
//     one: a table or graphic whole (a table longer than a sheet is split
//     between rows), a text block split between lines; reserveSpaceCM h
//     starts a new sheet when less than h cm are left;
//   - a heading (a line of class "heading": a level-1 heading, or a line
//     all in strong or title emphasis) never ends a sheet: a text block is
//     not split after one, and when a new sheet begins, the headings the
//     sheet's flow ends with go onto it, with the y slots kept at or below
//     them, unless nothing else stands on the sheet;
//   - a stored y holds on its own sheet; restored on a later sheet it is
//     that sheet's top (the block that followed it went over);
//   - each sheet has a footer: the position title, the date of the run and
//     "Seite n von m".
// Without the script (a browser with scripts off) the blocks stand one
// below the other in the order of the list, with their margins: nothing
// overlaps, only the places beside each other are lost.
#pragma once

namespace oli_viewer {

// The text area of a sheet (the page states it for the script).
constexpr double SHEET_AREA_WIDTH_CM = 17.0;
constexpr double SHEET_AREA_HEIGHT_CM = 25.2;

// The style sheet of the page (screen and print: A4 sheets without the
// browser's page margins).
const char* Page_Style_Sheet();

// The script at the start of the page's body: it hides the flow until the
// layout script has laid it out (the class "laying-out" of the root), so
// that the browser does not lay out the whole list in one column first.
const char* Page_Start_Script();

// The layout script, to stand after <main id="flow"> in the page.
const char* Page_Layout_Script();

}  // namespace oli_viewer
