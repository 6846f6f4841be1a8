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
//   - a list line wider than the room up to the right margin is condensed
//     (down to 70 % of its width) so that it stays one line, the lines of
//     a block that jump to tab stops all alike, so that their columns stay
//     aligned; only a line still wider wraps; a tab stop beyond the right
//     margin is a gap (the renderer's);
//   - a block that does not fit onto the rest of the sheet goes to the next
//     one: a table or graphic whole (a table longer than a sheet is split
//     between rows), a text block split between lines; reserveSpaceCM h
//     starts a new sheet when less than h cm are left;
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

// The layout script, to stand after <main id="flow"> in the page.
const char* Page_Layout_Script();

}  // namespace oli_viewer
