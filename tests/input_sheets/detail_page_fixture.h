// The in-process fixture of the tests of the crane-runway block, the
// fatigue pages and the load-introduction page: a small position of the
// edition (calculation_fixtures.h) held as the pages hold it, a builder
// that adds one block or page into the cleared view area, and look-ups in
// the item dump.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calculation/calculation_fixtures.h"
#include "input_sheets/input_sheet_fixture.h"
#include "input_sheets/fastener_block.h"
#include "input_sheets/page_state.h"
#include "input_sheets/profile_panel.h"
#include "shell/results_up_to_date.h"

namespace input_sheet_test {

class Detail_Page_Test : public Input_Sheet_Test {
 protected:
  static constexpr int PAGE_X = 20, PAGE_Y = 30, PAGE_WIDTH = 900;

  // The page state and the page copies of the fatigue head are the run's:
  // each test starts from the initial ones and leaves them as it found
  // them (the choice lists are filled at the first build after that).
  void SetUp() override {
    Input_Sheet_Test::SetUp();
    Details_Page = Details_Page_State{};
    Fatigue_Head_Page = Fatigue_Head_Page_State{};
  }
  void TearDown() override {
    Details_Page = found_page_state_;
    Fatigue_Head_Page = found_head_copies_;
    Results_Up_To_Date = 0;
    Input_Sheet_Test::TearDown();
  }
  void Edition(calculation_test::Edition edition) { calculation_test::Init_Edition(&p_, edition); }

  // The area cleared, the ring of enable flags and the counters of the
  // profile panels and fastener blocks reset (as a tab builder does), then
  // the block or page added from (PAGE_X, PAGE_Y) on; bottom_ is the y it
  // leaves.
  void Build(const std::function<void(int area, int x, int* y)>& add) {
    Clear_View_Area(area_);
    Reset_Input_Enable_Flags();
    Reset_Profile_Panel_Count(0);
    Reset_Fastener_Block_Count(0);
    int y = PAGE_Y;
    add(area_, PAGE_X, &y);
    bottom_ = y;
  }

  // The one item of the kind whose text begins with the text (a failure,
  // and an empty item, when there is none or more than one).
  Item One(const std::string& kind, const std::string& text) const {
    const std::vector<Item> found = Find(kind, text);
    EXPECT_EQ(found.size(), 1u) << kind << " \"" << text << "\"\n" << Dump();
    return found.size() == 1 ? found[0] : Item{};
  }
  // The items of the kind that show exactly the text.
  std::vector<Item> Exactly(const std::string& kind, const std::string& text) const {
    std::vector<Item> found;
    for (const Item& item : Items(kind))
      if (item.shown == text) found.push_back(item);
    return found;
  }
  bool Has(const std::string& kind, const std::string& text) const { return !Find(kind, text).empty(); }

  Position_Record p_;
  int bottom_ = 0;

 private:
  const Details_Page_State found_page_state_ = Details_Page;
  const Fatigue_Head_Page_State found_head_copies_ = Fatigue_Head_Page;
};

}  // namespace input_sheet_test
