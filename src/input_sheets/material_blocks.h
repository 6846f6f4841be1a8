// Input blocks of the pages for materials and resistances: the partial
// safety factors of the position, the steel grade of a material with the
// user's own strengths, and the dimensions of a plate with, on request, its
// material.
//
// Every block adds its items to the view area it is given, from the left x
// and the current *y on, steps *y by the line step after each row and
// leaves *y below itself.  Values are bound to the record's fields
// directly: an edit goes straight into the record, as typed (no field
// corrects or refuses a value of its own: the input check refuses one
// below 0 or beyond its bound, with a box naming the field), and the page
// built again from the record shows the rows that depend on it.  The blocks keep no
// state between builds but the plate-block layout and the grade-block
// count below.
//
// Enable slots: a block takes the slots of the page's ring
// (Input_Enable_Flags) in a fixed order, one per group of items, and ends
// with a closing slot holding its editable argument, which is the current
// slot when it returns (callers bind what they add next to it).
//
// Bound records, like every variable bound to an area item, must outlive
// the page.  Labels are code page 850; the gamma, beta and alpha of the
// symbols are the fonts' bytes 0xC0, 0xBB and 0xBA.
#pragma once

#include "materials/material_record.h"
#include "materials/plate_record.h"
#include "materials/safety_factors.h"

// Row masks of Add_Safety_Factor_Block: each factor row is shown when the
// mask shares a bit with the row's bits (the table in the .cpp; 0 shows all
// eleven rows).  The masks of the General tab: plate buckling gamma_M0 and
// gamma_M1; load introduction gamma_M0, gamma_M1, gamma_M2 and gamma_M,ser.
inline constexpr int SAFETY_ROWS_PLATE_BUCKLING = 12;
inline constexpr int SAFETY_ROWS_LOAD_INTRODUCTION = 1038;

// What a factor row of the safety-factor block shows in place of its value
// while the annex that should give it is not in force.
inline constexpr const char* SAFETY_FACTORS_ANNEX_NOT_LOADED = "NAD nicht geladen";

// Column positions of the safety-factor block, relative to its x.
struct Safety_Factor_Columns {
  int symbol;  // the gamma sign (S)
  int field;   // the number field (F)
  int unit;    // the (empty) unit text (U)
};

// The column rule: a non-zero mask with none of the bits 0x008, 0x020 and
// 0x100 gives S 310 (with 0x080 or 0x400) or 325, F 360, U 425; every other
// mask S 335 (mask 0, or with 0x080 or 0x400) or 350, F 385, U 450.
Safety_Factor_Columns Get_Safety_Factor_Columns(int row_mask);

// The partial safety factors gamma_M of the position, written back to *y.
// Heading "Materialsicherheit" in bold and the check box "genormt)" bound
// to the mode (0 the user's own values, otherwise the annex's); then one
// row per factor of the mask, in a fixed order: label, grey dot leader,
// gamma with its index and a number field "%6.2f" bound to the factor (a
// negative value becomes 0).  The rows are black and editable only while
// the block is editable and the mode is 0, otherwise blue and read-only;
// the caller refreshes the factors from the annex after each change
// (Update_Safety_Factors_From_NAD).  While the annex named is not in force
// (Get_NAD_Load_Problem) a row of the annex's factors shows, in red,
// SAFETY_FACTORS_ANNEX_NOT_LOADED in place of its field: the values the
// block holds are not the annex's.  Slots: the check box's (editable), the
// rows' (editable and mode 0), the closing one.  field_step, width and
// label_style are not used (every style is drawn as style 1).  Nothing for
// an absent record or y.
void Add_Safety_Factor_Block(Partial_Safety_Factors* factors, int area, int x, int* y, int line_step,
                             int field_step, int width, int editable, int row_mask, int label_style);

// The entry of a steel grade in the grade list: grades 0 to 25 are entries
// 0 to 25; every other grade gives -1 (not offered).
int Map_Grade_To_List_Entry(int grade);

// The count of grade blocks built on the page: Reset_Grade_Block_Count sets
// it (the General tab resets it to 0 before its build) and returns n; every
// Add_Steel_Grade_Block adds one.
int Reset_Grade_Block_Count(int n);
int Get_Grade_Block_Count();

// Mask bits of Add_Steel_Grade_Block (the rows are shown only with the
// user's own values); other bits are ignored.
inline constexpr int GRADE_ROW_BETA_W = PRINT_MATERIAL_BETA_W;   // 0x02 correlation factor beta_w
inline constexpr int GRADE_ROW_E = PRINT_MATERIAL_E;             // 0x04 modulus E
inline constexpr int GRADE_ROW_ALPHA_T = PRINT_MATERIAL_ALPHA_T; // 0x80 thermal coefficient alpha_T

// The steel grade of a material of the built-in table, written back to *y:
// "Stahlsorte" with the list of grades 0 to 25 (green and brown by family
// when editable, silver when read-only; a grade outside the list becomes
// grade 0, "S235"), the check box "Vorgabe" bound to the own-values flag,
// and "Kennung" with a text field of the 25-character identifier (padded
// with blanks before it is bound, so that an identifier held shorter still
// takes 25 typed characters).  With own values the grade list is read-only
// and the rows f_y and f_u of the band t <= 40 mm follow (the f_u field red
// when f_y exceeds it by more than 0.001 N/mm²), then E, beta_w and alpha_T
// by the mask; the shown f_y and f_u are copied into the other two bands
// and into the strengths in force, so that the user's values hold for every
// thickness.  colour is the text colour while editable.  Slots: labels
// (editable), the list (editable and no own values), check box and
// identifier (editable), the value rows (editable, only with own values),
// the closing one.  Nothing for an absent record or y.
void Add_Steel_Grade_Block(Material_Record* material, int area, int x, int* y, int line_step, int field_step,
                           int width, int editable, int colour, int mask);

// Layout types of the plate block.
inline constexpr int PLATE_LAYOUT_LONG_LABELS = 0;   // "Blechdicke", ... label width 110
inline constexpr int PLATE_LAYOUT_SHORT_LABELS = 1;  // "Dicke", ... label width 80
inline constexpr int PLATE_LAYOUT_NO_LABELS = 2;     // symbols only, label width 30

// Sets the layout type of the plate blocks built from now on (any other
// type is taken as type 0) and returns its label width in pixels.
int Set_Plate_Block_Layout(int type);

// The dimensions of a plate, written back to *y and returned.  The mask
// selects the rows (PLATE_THICKNESS t, PLATE_WIDTH b, PLATE_LENGTH l; with
// PLATE_ROUND and a width or length bit one "Durchmesser" row of b instead,
// and l := b at every build); each row has the label (by layout type), the
// symbol with the index text (e.g. "st") in the small font, a number field
// "%6.1f" in mm (a negative value becomes 0) and the unit.  With
// PLATE_MATERIAL the grade block of the plate's material follows, with the
// mask's bits GRADE_ROW_*.  A mask of 0 adds nothing, takes no slot and
// leaves *y.  Slots: the rows' (editable), the grade block's, the closing
// one.  index may be none (no index).  Returns *y, or 0 for an absent y.
int Add_Plate_Block(Plate_Record* plate, int area, int x, int* y, int line_step, int field_step, int width,
                    int editable, int colour, int mask, const char* index);
