// The fatigue pages (tabs 2 and 3 of 162) at the window, online calculation
// on, beside the list the window writes as it saves: both pages name the
// governing notch point below their maximum as the list's final result
// names it.
//
// A new position of the fatigue edition (its defaults: HE400A, the wheel
// load 79.6 kN) fails at 1.314 at notch point 17: its list's final result
// reads "Ermüdungsnachweis [Pkt. 17]: max U = 1.314 > 1".  The notch-case
// page names "Kerbpunkt 17" under U_max; the fatigue page once showed
// "U_max = 1.314 > 1 nicht ok !!" with only "Protokoll s. Druckliste"
// under it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/drawn_texts.h"
#include "app/main_sheet_places.h"
#include "app/program_session.h"
#include "platform/cp850_text.h"
#include "support/test_support.h"

namespace {

using namespace app_test;

class Fatigue_Page_Result : public Program_Session {
 protected:
  void SetUp() override {
    Program_Session::SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = "162";
    environment_["WKE_TRACE_DRAWING"] = "1";
    std::filesystem::remove(tree_.file("work/B001_01.INP"));  // a new position
  }
  // The last paint of a page before the snapshot shot: from the last text
  // `first` drawn before it (a text the page draws before its right
  // column) to the snapshot.
  std::string Painted_Before(const std::string& trace, const std::string& shot, const std::string& first) const {
    const std::size_t at = trace.find("snapshot \xAE" + shot + "\xAF");
    const std::size_t paint = at == std::string::npos ? at : trace.rfind("\xAE" + first + "\xAF", at);
    EXPECT_NE(paint, std::string::npos) << shot;
    return paint == std::string::npos ? "" : trace.substr(paint, at - paint);
  }
};

TEST_F(Fatigue_Page_Result, BothPagesNameTheGoverningNotchPointAsTheList) {
  const auto result = Run_Script(std::string("screen 1280 1024\n") + ONLINE + TAB_2 + "snapshot fatigue.png\n" +
                                 THIRD_MEMBER + "snapshot notch.png\n" + END + END_SAVE);
  ASSERT_EQ(result.exit_code, 1) << result.standard_error;
  const std::string list = Work_File("B001_01.OLI");
  EXPECT_EQ(Batch_List_Of(Work_File("B001_01.INP")), list);
  const std::string head = "Erm\x81" "dungsnachweis [Pkt. ";
  const std::size_t named = list.find(head);
  ASSERT_NE(named, std::string::npos) << list;
  const std::string point = list.substr(named + head.size(), list.find(']', named) - named - head.size());
  EXPECT_EQ(point, "17");
  EXPECT_EQ(Max_U_Of_List(list), 1.314);

  const std::string trace = Trace();
  const struct {
    const char* page;
    const char* shot;
    std::string first;
  } pages[] = {{"fatigue page", "fatigue.png", "Erm\x81" "dungsnachweis"}, {"notch page", "notch.png", "Kerbf\x84lle"}};
  for (const auto& page : pages) {
    SCOPED_TRACE(page.page);
    const std::vector<Drawn_Text> texts = Texts_Drawn(Painted_Before(trace, page.shot, page.first));
    int maximum_y = -1, protocol_y = -1;
    for (const Drawn_Text& t : texts) {
      if (t.text == "1.314  > 1  nicht ok !!") maximum_y = t.y;
      if (t.text == "Protokoll s. Druckliste") protocol_y = t.y;
    }
    ASSERT_GT(maximum_y, 0);
    ASSERT_GT(protocol_y, maximum_y);
    int label_x = -1, number_x = -1;
    for (const Drawn_Text& t : texts) {
      if (t.y != protocol_y) continue;
      if (t.text == "Kerbpunkt") label_x = t.x;
      if (t.text == point) number_x = t.x;
    }
    EXPECT_GT(label_x, 0) << "Kerbpunkt";
    EXPECT_EQ(number_x, label_x + 55);
  }
}

}  // namespace
