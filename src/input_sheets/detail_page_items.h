// What the crane-runway block, the fatigue pages and the load-introduction
// page share: a writer of their rows (label, symbol with its index, number
// field, unit) in the colours of the detail pages, the text and colour of a
// utilisation shown on a page, and the rows of the maximum utilisation.
//
// Colours of the detail pages: labels black on an editable page, silver
// (192,192,192) on a read-only one; units grey (160,160,160) or silver;
// values that follow from a table, the annex or the calculation blue
// (4,2,252); remarks brown (128,64,0); verdicts green (0,128,0) or red
// (255,0,0).  Fonts: 4096 labels and values, 4098 (small) indices and
// notes, 0x11000 headings.
#pragma once

#include <string>

#include "calculation/input_check.h"
#include "output/utilisation.h"
#include "position/position_init.h"
#include "widgets/view_area_model.h"

// The input check's bound of a kind of magnitude in the unit a page shows
// it in: to_dialog is the factor from calculation to page units (1 for mm,
// see Dialog_Factor for the kN and cm of the pages).  An import into the
// load tables leaves out a value beyond it (Refused_Load_Value).
constexpr double Page_Bound(const Magnitude_Kind& kind, double to_dialog = 1.0) { return kind.bound * to_dialog; }

// The factor from calculation to page units of one of the fields that the
// pages show in dialog units (DIALOG_UNIT_FIELDS); 1 for any other field.
constexpr double Dialog_Factor(double Position_Record::*field) {
  for (const Dialog_Unit_Field& f : DIALOG_UNIT_FIELDS)
    if (f.field == field) return f.to_dialog;
  return 1.0;
}

// Rows of one input block: every item is placed at x + dx of the block,
// drawn in the block's colour and enabled by its slot of the input enable
// flags (view_areas.h).
struct Detail_Rows {
  int area = -1;
  int x = 0;
  int colour = 0;             // colour of labels, symbols and fields
  int unit_colour = 0;        // colour of units
  const int* slot = nullptr;  // enable flag of fields, check boxes, radio buttons and lists

  // A text in the normal font (or the font given) in the block's colour
  // (or the colour given).
  void Text(int dx, int y, const char* text, int font = 0, int colour_override = -1) const;
  // A text in the small font, in the block's colour or the colour given.
  void Small(int dx, int y, const char* text, int colour_override = -1) const;
  // A heading (0x11000) in the colour given.
  void Heading(int dx, int y, const char* text, int colour) const;
  void Unit(int dx, int y, const char* unit) const;
  // A number field through the printf format; check (may be none) is told
  // of a typed value.  The field keeps what is typed: the input check
  // decides about the value and says so in a box.
  void Field(int dx, int y, double* value, const char* format, Area_Double_Callback check = nullptr) const;
  void Check(int dx, int y, const char* label, int* target, int font = 0) const;
  void Radio(int dx, int y, const char* label, int value, int* target, int font = 0) const;
  void Choice(int dx, int y, const Choice_Entry* entries, int width, int count, int* index) const;
  // The symbol at symbol_dx with its index (small, 2 pixels lower) at
  // index_dx.
  void Symbol(int symbol_dx, int index_dx, int y, const char* symbol, const char* index) const;
};

// The label colour of a block: black when editable, silver when not; and
// the matching unit colour, grey (160,160,160) or silver.
int Label_Colour(int editable);
int Unit_Colour(int editable);

// Whether the pages show the results of a run: online calculation is on
// and the results belong to the position as it stands.
bool Run_Results_Shown(const Position_Record& p);

// Whether a page shows its maximum utilisation, what counts as failed and
// the screen limits are the rules of output/utilisation.h
// (Max_Utilisation_Shown, Utilisation_Failed, Utilisation_Readable).

// The value text of a page's maximum utilisation and its colour: U after
// Round_Utilisation with "%.3lf", two blanks, "≤ 1  ok" in green for a
// fulfilled U (Utilisation_Fulfilled), "≈ 1  ok" in green for one that
// passes with the tolerance (Utilisation_Fulfilled_With_Tolerance: below 1
// + tolerance/100, as the final verdict), "> 1  nicht ok !!" in red above;
// for a computed U above 999.9 PAGE_HIDDEN_UTILISATION_TEXT "XXXXXX" in
// grey (130,130,130) followed by its verdict "  > 1  nicht ok !!" in red,
// as the register tabs show it; for a failed one (Utilisation_Failed: no
// finite number, or below -0.001: the run computed no utilisation)
// NOT_COMPUTED_UTILISATION_TEXT "nicht ermittelt" and "  nicht ok !!" in
// red, which never reads as fulfilled nor as a utilisation.  tolerance in
// percent (the print settings' "Toleranz im Endergebnis"); one that is no
// finite number or negative counts 0.  run_failed: the run failed where no
// utilisation above 1 says so (Position_Record::failure_reason): a U that
// would read ok reads "<U>  nicht ok !!" in red instead, without "> 1".
struct Utilisation_Text {
  char text[64] = {};
  int colour = 0;          // of text
  char verdict[32] = {};   // drawn after text in verdict_colour; empty but after a hidden value
  int verdict_colour = 0;  // the verdict's colour, that of "U = max"; colour where verdict is empty
};
Utilisation_Text Format_Max_Utilisation(double U, double tolerance_percent, bool run_failed = false);

// The text and, after it, the verdict at (x, y) in the font, each in its
// colour.
void Add_Utilisation_Text(int area, int x, int y, const Utilisation_Text& shown, int font);

// The verdict of one notch point's U beside its row: "---" in grey
// (130,130,130) for a U that is not failed but below 0.01
// (Utilisation_Too_Small_To_Show: nothing computed worth showing), "ok" in
// green when fulfilled (Utilisation_Fulfilled), "nicht ok" in red otherwise
// -- also for a computed U above 999.9, too large to show but not ok, and
// for a failed U (Utilisation_Failed: no finite number, or below -0.001).
Utilisation_Text Format_Point_Verdict(double U);

// The row of a maximum utilisation at y, the one row of the three editions'
// pages: "Maximale Ausnutzung" at label_x (bold, black), "U     =" at
// symbol_x (bold) with "max" at (symbol_x + 10, y + 2) (small) in the
// verdict's colour, and the value text at value_x, or symbol_x + 50 when
// value_x is negative (bold, Add_Utilisation_Text; run_failed as
// Format_Max_Utilisation: "nicht ermittelt" for a failed U).  Returns the
// verdict's colour.
inline constexpr int MAX_UTILISATION_VALUE_DX = 50;
int Add_Max_Utilisation_Row(int area, int label_x, int symbol_x, int y, double U, double tolerance_percent,
                            bool run_failed = false, int value_x = -1);

// The lines of a reason below a utilisation, REASON_LINE_STEP apart (the
// small font), as the loads tab's reason below its column.
inline constexpr int REASON_LINE_STEP = 14;

// A list text (code page 850, with its escapes) below the maximum U of a
// page: "(<text>)" from (x, y) in the small font, black, an index 2 pixels
// lower, broken at blanks into lines of at most width pixels (as the loads
// tab breaks its reason), each line drawn as one text
// (Add_Area_List_Text_Line_Runs).  Returns the y of its last line.
int Add_Reason_Text(int area, int x, int y, int width, const std::string& reason);

// Why the run computed no utilisation, as the list gives it (a list text
// with its escapes, Load_Intro_Governing::failure, Fatigue_Block::failure):
// "(<reason>)" from (x, *y) as Add_Reason_Text writes it, width pixels
// wide.  Only for a failed U (Utilisation_Failed) with a reason that is
// given (not none, not empty); returns whether it was added, *y then the y
// of its last line.
bool Add_Not_Computed_Reason(int area, int x, int* y, int width, double U, const char* reason);

// Why the position's last run failed where no utilisation above 1 says so,
// as its list names it beside the verdict (Position_Record::failure_reason),
// below the maximum U of a page: "(<reason>)" from (x, *y) as
// Add_Not_Computed_Reason writes it; for a run without one, a failed U's own
// reason (fallback, as Add_Not_Computed_Reason).  Returns whether a reason
// was added, *y then the y of its last line.
bool Add_Run_Failure_Reason(int area, int x, int* y, int width, const Position_Record& p, double U,
                            const char* fallback);
