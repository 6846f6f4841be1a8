// The system page of tab 1 built into a view area, looked at through its
// item dump: the single panel or the girder with its profile, the
// transverse stiffeners or ribs with their rows, the longitudinal
// stiffeners per group, the notes of what the girder does not allow, the
// preview's square, and a paint that leaves the position as it was.
//
// The page is built at x 20, y 30 with the line step 22 and the field step
// 18; width 900 gives the columns h = 450 (the stiffener block from
// xs = 470) and the picture min(450, 340) - 40 = 300.  Expected places
// follow by hand from the page's layout rules.
#include "input_sheets/system_page.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "calculation/calculation_fixtures.h"
#include "input_sheets/buckling_page.h"
#include "input_sheets/input_sheet_fixture.h"
#include "input_sheets/page_state.h"
#include "input_sheets/profile_panel.h"
#include "platform/cp850_text.h"
#include "position/open_position.h"
#include "position/window_save.h"
#include "position/position_file.h"
#include "position/position_read_count.h"
#include "support/test_support.h"

namespace {

using input_sheet_test::DUMP_BLACK;
using input_sheet_test::DUMP_BLUE;
using input_sheet_test::DUMP_BROWN;
using input_sheet_test::DUMP_GREY_130;
using input_sheet_test::DUMP_GREY_160;
using input_sheet_test::DUMP_RED;
using input_sheet_test::DUMP_SILVER;
using calculation_test::Edition;

constexpr int PAGE_X = 20, PAGE_Y = 30, PAGE_WIDTH = 900, XS = 470;
constexpr int LINE = 22, FIELD = 18;
constexpr int RIB_FILL = 0xDBE8DB;  // 219 232 219

const std::string NOT_FOR_THIS_KIND = "können bei diesem Profiltyp nicht berücksichtigt werden"_cp;

class System_Page : public input_sheet_test::Input_Sheet_Test {
 protected:
  void SetUp() override {
    Input_Sheet_Test::SetUp();
    Details_Page = Details_Page_State{};
  }
  void Edition_Of(Edition edition) { calculation_test::Init_Edition(&p_, edition); }
  // The page built anew (after a cleared area), editable unless said.
  void Build(int editable = 1, int width = PAGE_WIDTH) {
    Clear_View_Area(area_);
    Reset_Input_Enable_Flags();
    Reset_Profile_Panel_Count(0);
    int y = PAGE_Y;
    Build_System_Page(&p_, area_, PAGE_X, &y, LINE, FIELD, width, editable);
    bottom_ = y;
  }
  // The items whose shown text begins with the text, of a kind ("" any).
  std::vector<Item> Find(const std::string& kind, const std::string& text) const {
    std::vector<Item> found;
    for (const Item& item : Items(kind))
      if (item.shown.compare(0, text.size(), text) == 0) found.push_back(item);
    return found;
  }
  bool Shows(const std::string& text) const { return !Find("", text).empty(); }
  // Pixels of the ribs' fill in the painted picture.
  int Rib_Pixels() const {
    const Item picture = Find("drawing", "").at(0);
    return screen_test::Count(AREA_LEFT + picture.x, AREA_TOP + picture.y, AREA_LEFT + picture.x + 300,
                              AREA_TOP + picture.y + 300, RIB_FILL);
  }
  // The one item showing exactly the text, found where expected.
  void Expect_At(const std::string& kind, const std::string& text, int x, int y,
                 const std::string& colour = "") const {
    std::vector<Item> found;
    for (const Item& item : Find(kind, text))
      if (item.shown == text || kind == "drawing" || kind == "line") found.push_back(item);
    ASSERT_EQ(found.size(), 1u) << kind << " " << text << "\n" << Dump();
    EXPECT_EQ(found[0].x, x) << text;
    EXPECT_EQ(found[0].y, y) << text;
    if (!colour.empty()) {
      EXPECT_EQ(found[0].colour, colour) << text;
    }
  }
  // The number field bound to the variable.
  const Area_Item* Field_Of(const double* value) const {
    for (const auto& item : Find_View_Area(area_)->items)
      if (item->kind == Area_Item_Kind::float_field && item->bound_double == value) return item.get();
    return nullptr;
  }

  Position_Record p_;
  int bottom_ = 0;
};

TEST_F(System_Page, SinglePanelHasItsPlateBetweenTheRadioButtonsAndUpToFifteenStiffeners) {
  // Plate buckling of a single panel: "Beulfeld" at (40, 30), the plate's
  // thickness and width rows from 48, "Träger" at 48 + 2 x 22 = 92; no
  // profile panel for the girder; the preview from (20, 114).  Stiffener
  // block: "Quersteifen" off at (490, 30), "Längssteifen" at 30 + 18 = 48
  // with the count on its row ("Anzahl" 601, "n" 655, field 690), the
  // distances from 70 with their notes 12 lower.
  Edition_Of(calculation_test::PLATE_BUCKLING);
  p_.direct_stress_input = 1;
  p_.girder = calculation_test::Flat_Bar(1000, 10);
  p_.longitudinal_stiffeners = 1;
  Details_Page.stiffener_counts[LAYOUT_WEB] = 2;
  Build();
  Expect_At("radio_button", "Beulfeld=1", 40, 30, DUMP_BLACK);
  Expect_At("radio_button", "Träger=1"_cp, 40, 92, DUMP_BLACK);
  const std::vector<Item> plate_fields = Items("float_field");
  ASSERT_GE(plate_fields.size(), 2u);
  EXPECT_EQ(plate_fields[0].y, 48);
  EXPECT_EQ(plate_fields[1].y, 70);
  EXPECT_TRUE(Find("choice_list", "").empty() || Find("choice_list", "")[0].x >= XS);  // no girder panel
  Expect_At("drawing", "", 20, 114);
  Expect_At("check_box", "Quersteifen=0", 490, 30, DUMP_BLACK);
  Expect_At("text", "zur seitlichen Begrenzung des Beulfelds", 565, 30, DUMP_BROWN);
  Expect_At("check_box", "Längssteifen=1"_cp, 490, 48, DUMP_BLACK);
  Expect_At("text", "Anzahl", 601, 48);
  Expect_At("text", "Abstand der ersten Steife", 490, 70);
  Expect_At("text", "von Oberkante Blech", 490, 82);
  Expect_At("text", "Abstand der Steifen", 490, 100);
  Expect_At("text", "voneinander", 490, 112);
  EXPECT_FALSE(Shows("Anordnung der Längssteifen"_cp));  // a flat-bar panel, not an I girder
  const Area_Item* count = Field_Of(&Details_Page.stiffener_counts[LAYOUT_WEB]);
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->x1, 690);
  EXPECT_EQ(count->y1, 48);
  // The count keeps what is typed; the input check corrects one above 15
  // with its note and refuses one below 0.
  EXPECT_EQ(count->double_callback, nullptr);
  // Between the columns of plate buckling no line.
  EXPECT_TRUE(Items("line").empty());

  p_.direct_stress_input = 0;
  Build();
  EXPECT_EQ(Field_Of(&Details_Page.stiffener_counts[LAYOUT_WEB])->double_callback, nullptr);
  EXPECT_TRUE(Shows("von Oberkante Träger"_cp));
}

TEST_F(System_Page, BoxGirderHasTheBiaxialSwitchAndThreeGroupsWithHeadings) {
  // Plate buckling of a box: the girder's simplified panel, 5 below it the
  // check box at x 40 + 20 with its brown note at 20 + 210; three groups
  // with blue bold headings at x 490, their rows from x 490 + 20 = 510, the
  // count row on the heading's row ("Anzahl" 621, field 730); no choice of
  // the sides.
  Edition_Of(calculation_test::PLATE_BUCKLING);
  p_.girder = calculation_test::Welded_I(1000, 10, 300, 15);
  p_.girder.kind = PROFILE_BOX;
  p_.longitudinal_stiffeners = 1;
  Details_Page.stiffener_counts[LAYOUT_WEB] = 1;
  Details_Page.stiffener_counts[LAYOUT_TOP_FLANGE] = 2;
  Build();
  const std::vector<Item> biaxial = Find("check_box", "zweiachsige Beanspruchung=0");
  ASSERT_EQ(biaxial.size(), 1u);
  EXPECT_EQ(biaxial[0].x, 60);
  Expect_At("text", "(nur Methode der reduzierten Spannungen)", 230, biaxial[0].y, DUMP_BROWN);
  const std::vector<Item> drawing = Find("drawing", "");
  ASSERT_EQ(drawing.size(), 1u);
  EXPECT_EQ(drawing[0].y, biaxial[0].y + LINE - 5);
  Expect_At("check_box", "Längssteifen=1"_cp, 490, 48);
  const char* headings[] = {"Trägersteg:", "Flansch oben:", "Flansch unten:"};
  int previous = 48;
  for (const char* heading : headings) {
    SCOPED_TRACE(heading);
    const std::vector<Item> found = Find("text", cp850::Utf8_To_Cp850(heading));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].x, 490);
    EXPECT_GT(found[0].y, previous);
    EXPECT_EQ(found[0].colour, DUMP_BLUE);
    previous = found[0].y;
  }
  EXPECT_EQ(Find("text", "Trägersteg:"_cp)[0].y, 48 + LINE);
  const std::vector<Item> counts = Find("text", "Anzahl");
  ASSERT_EQ(counts.size(), 3u);
  EXPECT_EQ(counts[0].x, 621);
  EXPECT_EQ(counts[0].y, 70);
  EXPECT_EQ(Field_Of(&Details_Page.stiffener_counts[LAYOUT_BOTTOM_FLANGE])->x1, 730);
  Expect_At("text", "Abstand der Steife", 510, 92);
  Expect_At("text", "von Oberkante Träger"_cp, 510, 104);
  Expect_At("text", "Abstand der ersten Steife", 510, Find("text", "Flansch oben:")[0].y + LINE);
  Expect_At("text", "vom Flanschrand rechts (ohne Überstand)"_cp, 510,
            Find("text", "Flansch oben:")[0].y + LINE + 12);
  EXPECT_FALSE(Shows("Anordnung der Längssteifen"_cp));
  // The block ends below the third group's count row: nothing of it
  // follows with a count of 0.
  EXPECT_EQ(bottom_, std::max(Find("text", "Flansch unten:")[0].y + LINE, drawing[0].y + 300));
}

TEST_F(System_Page, AHollowGirderRefusesBothStiffenersWithARedNote) {
  // Transverse: the note at 30 + 22 = 52, the spacing row at 74, then 18
  // more for the refusal: "Längssteifen" at 74 + 22 + 18 = 114 and its note
  // at 136, where the block ends.  Building the page changes nothing: both
  // stay on as the position holds them (a file read so).
  Edition_Of(calculation_test::PLATE_BUCKLING);
  Count_Position_Read();
  p_.girder = calculation_test::Welded_I(400, 10, 200, 10);
  p_.girder.kind = PROFILE_RHS;
  p_.transverse_stiffeners = p_.longitudinal_stiffeners = 1;
  Details_Page.stiffener_counts[LAYOUT_WEB] = 2;
  Build();
  EXPECT_EQ(p_.transverse_stiffeners, 1);
  EXPECT_EQ(p_.longitudinal_stiffeners, 1);
  const std::vector<Item> notes = Find("text", NOT_FOR_THIS_KIND);
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].y, 52);
  EXPECT_EQ(notes[1].y, 136);
  for (const Item& note : notes) {
    EXPECT_EQ(note.x, 490);
    EXPECT_EQ(note.colour, DUMP_RED);
  }
  Expect_At("text", "Abstand der Quersteifen", 490, 74);
  Expect_At("check_box", "Längssteifen=1"_cp, 490, 114);
  // Ticked on the hollow girder, both are refused at the refresh after the
  // change (Take_Option_Changes); the next build shows both unticked, and
  // no note.
  p_.transverse_stiffeners = p_.longitudinal_stiffeners = 0;
  Remember_Refreshed_Position(p_);
  p_.transverse_stiffeners = p_.longitudinal_stiffeners = 1;
  Take_Option_Changes(p_);
  EXPECT_EQ(p_.transverse_stiffeners, 0);
  EXPECT_EQ(p_.longitudinal_stiffeners, 0);
  Remember_Refreshed_Position(p_);  // the refresh ends as the page's does
  Build();
  Expect_At("check_box", "Quersteifen=0", 490, 30);
  Expect_At("check_box", "Längssteifen=0"_cp, 490, 48);
  EXPECT_FALSE(Shows(NOT_FOR_THIS_KIND));
  // An I girder with both on, turned hollow: both go off, and come back
  // with the I girder.
  p_.girder.kind = PROFILE_I;
  p_.transverse_stiffeners = p_.longitudinal_stiffeners = 1;
  Remember_Refreshed_Position(p_);
  p_.girder.kind = PROFILE_RHS;
  Take_Option_Changes(p_);
  EXPECT_EQ(p_.transverse_stiffeners + p_.longitudinal_stiffeners, 0);
  Remember_Refreshed_Position(p_);
  p_.girder.kind = PROFILE_I;
  Take_Option_Changes(p_);
  EXPECT_EQ(p_.transverse_stiffeners + p_.longitudinal_stiffeners, 2);
  // Read-only, the note is silver.
  p_.girder.kind = PROFILE_RHS;
  p_.transverse_stiffeners = 1;
  Build(0);
  EXPECT_EQ(Find("text", NOT_FOR_THIS_KIND).at(0).colour, DUMP_SILVER);
}

TEST_F(System_Page, GroupRowsFollowTheStiffenerCount) {
  // Fatigue on a welded I: the count on the check box's row at 48; a
  // count of 1 the first distance only, of 2 also the spacing; the profile
  // panel, the weld throat and the sides below them.
  Edition_Of(calculation_test::FATIGUE);
  p_.longitudinal_stiffeners = 1;
  const struct {
    const char* source;
    double count;
    bool first, spacing;
    const char* first_label;
  } cases[] = {{"none", 0, false, false, ""},
               {"one", 1, true, false, "Abstand der Steife"},
               {"two", 2, true, true, "Abstand der ersten Steife"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Details_Page.stiffener_counts[LAYOUT_WEB] = c.count;
    Build();
    EXPECT_EQ(Field_Of(&Details_Page.stiffener_counts[LAYOUT_WEB])->y1, 48);
    EXPECT_EQ(Shows("Abstand der"), c.first);
    EXPECT_EQ(Shows("Abstand der Steifen"), c.spacing);
    EXPECT_EQ(Shows("voneinander"), c.spacing);
    EXPECT_EQ(Shows("Anordnung der Längssteifen"_cp), c.first);
    if (!c.first) {
      EXPECT_EQ(bottom_, std::max(48 + LINE, Find("drawing", "")[0].y + 300));
      continue;
    }
    Expect_At("text", c.first_label, 490, 70);
    Expect_At("text", "von Oberkante Träger"_cp, 490, 82);
    if (c.spacing) Expect_At("text", "Abstand der Steifen", 490, 100);
    // The weld throat of the group, then the sides 5 lower on the field
    // column, a field step apart.
    const Item weld = Find("text", "Schweißnahtdicke"_cp).at(0);
    const Item sides = Find("text", "Anordnung der Längssteifen"_cp).at(0);
    EXPECT_EQ(sides.y, weld.y + LINE + 5);
    Expect_At("radio_button", "einseitig rechts=0", 690, sides.y);
    Expect_At("radio_button", "einseitig links=0", 690, sides.y + FIELD);
    Expect_At("radio_button", "beidseitig=0", 690, sides.y + 2 * FIELD);
  }
}

TEST_F(System_Page, FatigueCutOutNoteOnlyBeyondATenthOfAMillimetre) {
  // Fatigue with transverse stiffeners: the cut-out row below their
  // profile, its note at x 470 + 315 = 785 in blue, "‗" being byte 0xF2;
  // below it the throat of the stiffeners' flange welds a_st,f (the flange
  // points' attachment length), "am Flansch" under its label, and below
  // that the throat of their web welds a_st,w, "am Steg" in its label's
  // place, as the load introduction's rib rows show both (the attachment
  // length of the weld ends on the web; the field was once missing, so
  // that a position made at the window kept a_st,w = 0).  The build keeps
  // both throats; it once zeroed them.
  Edition_Of(calculation_test::FATIGUE);
  p_.transverse_stiffeners = 1;
  const struct {
    const char* source;
    int rolled;
    double cut_out;
    const char* note;
  } cases[] = {{"0.1 mm: no note", 1, 0.1, nullptr},
               {"5 mm, rolled girder", 1, 5, "≥ Trägerausrundung"},
               {"5 mm, welded girder", 0, 5, "≥ 2 x Trägernahtdicke"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    p_.girder.rolled = c.rolled;
    p_.c_st = c.cut_out;
    p_.a_st_f = p_.a_st_w = 4;
    Build();
    EXPECT_EQ(p_.a_st_f, 4.0);
    EXPECT_EQ(p_.a_st_w, 4.0);
    EXPECT_EQ(p_.c_st, c.cut_out);
    const Item cut_out = Find("text", "Aussparung").at(0);
    EXPECT_EQ(cut_out.x, 490);
    EXPECT_EQ(Field_Of(&p_.c_st)->x1, 690);
    EXPECT_EQ(Field_Of(&p_.c_st)->y1, cut_out.y);
    const std::vector<Item> notes = Find("text", "\xF2");
    if (!c.note) {
      EXPECT_TRUE(notes.empty());
    } else {
      ASSERT_EQ(notes.size(), 1u);
      EXPECT_EQ(notes[0].shown, cp850::Utf8_To_Cp850(c.note));
      EXPECT_EQ(notes[0].x, 785);
      EXPECT_EQ(notes[0].y, cut_out.y);
      EXPECT_EQ(notes[0].colour, DUMP_BLUE);
    }
    Expect_At("text", "Schweißnahtdicke"_cp, 490, cut_out.y + LINE);
    EXPECT_EQ(Field_Of(&p_.a_st_f)->x1, 690);
    EXPECT_EQ(Field_Of(&p_.a_st_f)->y1, cut_out.y + LINE);
    Expect_At("text", "am Flansch", 490, cut_out.y + LINE + 12);
    Expect_At("text", "am Steg", 490, cut_out.y + 2 * LINE);
    EXPECT_EQ(Field_Of(&p_.a_st_w)->x1, 690);
    EXPECT_EQ(Field_Of(&p_.a_st_w)->y1, cut_out.y + 2 * LINE);
    Expect_At("text", "nur Kranbahnträger"_cp, 785, cut_out.y + 3 * LINE, DUMP_BROWN);
  }
}

// Transverse stiffeners switched on in plate buckling take neither a
// cut-out nor rib welds: the switch's change sets them to 0, and switched
// off again the stiffeners bring back what was entered (the page itself
// changes nothing).
TEST_F(System_Page, PlateBucklingZeroesTheCutOutAndTheRibWelds) {
  Edition_Of(calculation_test::PLATE_BUCKLING);
  Count_Position_Read();
  p_.c_st = 20;
  p_.a_st_f = p_.a_st_w = 4;
  for (const int switched : {1, 0}) {
    SCOPED_TRACE(switched ? "switched on" : "switched off again");
    Remember_Refreshed_Position(p_);
    p_.transverse_stiffeners = switched;
    Take_Option_Changes(p_);
    EXPECT_EQ(p_.c_st, switched ? 0.0 : 20.0);
    EXPECT_EQ(p_.a_st_f, switched ? 0.0 : 4.0);
    EXPECT_EQ(p_.a_st_w, switched ? 0.0 : 4.0);
    Build();
    EXPECT_FALSE(Shows("Aussparung"));
    EXPECT_FALSE(Shows("nur Kranbahnträger"_cp));
  }
}

TEST_F(System_Page, RibsOfALoadIntroductionReadOnlyKeepOnlyTheCutOutHint) {
  // The rib plate from 52 (thickness, width 74, length 96), the cut-out at
  // 118 with "c" at 470 - 10 + 110 = 570 and its field at 600, the hint at
  // 695; "an den Steifen" at 130; the throats at 152 and 174; the spacing
  // at 196, "Längssteifen" at 196 + 22 + 5 = 223.
  Edition_Of(calculation_test::LOAD_INTRODUCTION);
  p_.transverse_stiffeners = 1;
  p_.load_intro.ribs = 1;
  const std::string b_hint = "b    = 0:  Flanschrand - Steg", l_hint = "l    = 0:  Flansch - Flansch";
  for (int editable : {1, 0}) {
    SCOPED_TRACE(editable ? "editable" : "read-only");
    Build(editable);
    Expect_At("text", "zur Aussteifung der Lasteinleitung", 565, 30, DUMP_BROWN);
    Expect_At("text", "Aussparung", 490, 118, editable ? DUMP_BLACK : DUMP_SILVER);
    Expect_At("text", "c", 570, 118);
    EXPECT_EQ(Field_Of(&p_.c_st)->x1, 600);
    Expect_At("text", "c    = 0:  1.5xNahtschenkel", 695, 118, DUMP_BLUE);
    Expect_At("text", "an den Steifen", 490, 130);
    EXPECT_EQ(Field_Of(&p_.a_st_f)->y1, 152);
    EXPECT_EQ(Field_Of(&p_.a_st_w)->y1, 174);
    Expect_At("text", "am Flansch", 490, 164);
    Expect_At("text", "am Steg", 490, 174);
    Expect_At("text", "Abstand der Quersteifen", 490, 196);
    Expect_At("check_box", "Längssteifen=0"_cp, 490, 223);
    if (editable) {
      Expect_At("text", b_hint, 695, 74, DUMP_BLUE);
      Expect_At("text", l_hint, 695, 96, DUMP_BLUE);
    } else {
      EXPECT_FALSE(Shows(b_hint));
      EXPECT_FALSE(Shows(l_hint));
    }
  }
  // A rolled girder: the radius.
  p_.girder.rolled = 1;
  Build();
  EXPECT_TRUE(Shows("c    = 0:  1.5xRundungsradius"));
}

TEST_F(System_Page, PictureSquareAndTheLineBetweenTheColumns) {
  // The girder's profile panel under "Träger"; the picture below it, 300
  // square on the wide page, h - 40 = 260 on a page 600 wide (h = 300);
  // the grey line at x + h - 20 from 30 - 22 = 8 to the page's bottom.
  Edition_Of(calculation_test::FATIGUE);
  const struct {
    int width, side, line_x;
  } cases[] = {{900, 300, 450}, {600, 260, 300}, {680, 300, 340}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    Build(1, c.width);
    Expect_At("text", "Träger"_cp, 20, 30, DUMP_BLACK);
    const Item drawing = Find("drawing", "").at(0);
    EXPECT_EQ(drawing.x, 20);
    EXPECT_EQ(drawing.shown, "(" + std::to_string(20 + c.side) + "," + std::to_string(drawing.y + c.side) + ")");
    EXPECT_GE(bottom_, drawing.y + c.side);
    Expect_At("line", "", c.line_x, 8, DUMP_GREY_130);
    EXPECT_EQ(Find("line", "")[0].shown, "(" + std::to_string(c.line_x) + "," + std::to_string(bottom_) + ")");
  }
}

TEST_F(System_Page, PreviewShowsTheRibsOfFatigueAndOfALoadIntroductionThroughRibs) {
  const struct {
    const char* source;
    Edition edition;
    int transverse, ribs;
    bool shown;
  } cases[] = {{"fatigue", calculation_test::FATIGUE, 1, 0, true},
               {"plate buckling", calculation_test::PLATE_BUCKLING, 1, 0, false},
               {"load introduction through ribs", calculation_test::LOAD_INTRODUCTION, 1, 1, true},
               {"load introduction without ribs", calculation_test::LOAD_INTRODUCTION, 1, 0, false},
               {"load introduction, ribs but no transverse stiffeners", calculation_test::LOAD_INTRODUCTION, 0, 1,
                false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Edition_Of(c.edition);
    p_.transverse_stiffener = calculation_test::Flat_Bar(100, 10);
    p_.transverse_stiffeners = c.transverse;
    p_.load_intro.ribs = c.ribs;
    Build();
    screen_test::Small_Screen::Fill(screen_test::WHITE);
    Paint();
    EXPECT_EQ(Rib_Pixels() > 0, c.shown);
  }
}

// The picture is drawn from a copy: the buckling block is not converted to
// millimetres and back (a switched-off stress combination would lose the
// values the page keeps), the fatigue head keeps the block's own values
// while the page shows others, and the empty rib sizes of a load
// introduction get their defaults for the drawing only.
TEST_F(System_Page, PaintingLeavesThePositionAsItWas) {
  Edition_Of(calculation_test::LOAD_INTRODUCTION);
  p_.transverse_stiffeners = 1;
  p_.load_intro.ribs = 1;
  p_.transverse_stiffener = calculation_test::Flat_Bar(0, 10);  // width 0
  p_.transverse_stiffener.b_fo = 0;                             // length 0
  p_.c_st = 0;
  p_.buckling.shear_lag_length = 1666.7;
  p_.buckling.flange_radius = 12345.6;
  Count_Position_Read();
  Convert_Details_To_Dialog(&p_);  // no combination stored: all switched off
  p_.buckling.combination_stresses[STRESS_SIGMA_X_TOP][1] = 55.0;  // kept by the page while it is off
  Fatigue_Head_Page.gamma_Mf = 1.35;                                // shown, not stored yet
  Build();
  // The position as a file would hold it: a copy converted back and written.
  auto written = [this] {
    Position_Record copy = p_;
    Convert_Details_From_Dialog(&copy);
    std::FILE* file = std::tmpfile();
    EXPECT_EQ(Write_Position_File(file, &copy), 0);
    std::string bytes;
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;) bytes += static_cast<char>(c);
    std::fclose(file);
    return bytes;
  };
  const Position_Record before = p_;
  const Fatigue_Head_Page_State head = Fatigue_Head_Page;
  const std::string file_before = written();

  Paint();
  Paint();
  EXPECT_GT(Rib_Pixels(), 0);  // drawn with the default width and length
  EXPECT_EQ(written(), file_before);
  EXPECT_TRUE(p_.buckling == before.buckling);
  EXPECT_EQ(p_.buckling.combination_stresses[STRESS_SIGMA_X_TOP][1], 55.0);
  EXPECT_TRUE(p_.fatigue_block == before.fatigue_block);
  EXPECT_EQ(Fatigue_Head_Page.gamma_Mf, head.gamma_Mf);
  EXPECT_EQ(Fatigue_Head_Page.design_concept, head.design_concept);
  EXPECT_EQ(p_.transverse_stiffener.h, 0.0);
  EXPECT_EQ(p_.transverse_stiffener.b_fo, 0.0);
  EXPECT_EQ(p_.c_st, 0.0);
  EXPECT_EQ(Compare_Cross_Sections(&p_.girder, &before.girder), 1);
  // Back in millimetres the lengths are those the page was given, bit for
  // bit.
  Convert_Details_From_Dialog(&p_);
  EXPECT_EQ(p_.buckling.shear_lag_length, 1666.7);
  EXPECT_EQ(p_.buckling.flange_radius, 12345.6);
}

}  // namespace
