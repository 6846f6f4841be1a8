// Scripted sessions of the system page through the page host with the
// program's unit switch (system_page_scenarios.cpp): the user switches the
// longitudinal stiffeners on, types a count beyond what a girder takes and
// a distance, and saves; the tests read the saved position back with the
// program's reader, the item dump and the screen.
//
// Places on the screen follow by hand from the page layout (session_checks.h
// says how a content point is clicked): "Längssteifen" at content (490, 48)
// with the transverse
// stiffeners off, the count field at (690, 48), the first distance at
// (690, 70) once the count is above 0.1.
#include <gtest/gtest.h>

#include <string>

#include "input_sheets/session_checks.h"
#include "support/test_support.h"

namespace {

using input_sheet_test::Environment;
using input_sheet_test::Expect_Golden;
using Session = input_sheet_test::Page_Session;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

using input_sheet_test::Tick;
using input_sheet_test::Type_Into;

// A girder takes at most five stiffeners: 7 typed shows 5 and is saved as
// 5; the distance typed is saved in mm as typed; the picture shows the
// five flats on the right of the web with their chain "dst0", "dst" ...
TEST(System_Session, CountAboveFiveIsKeptAtFiveAndSaved) {
  const Session s{test_support::Scenario_Run(
      SYSTEM_PAGE_SCENARIOS, "system",
      ("screen 1100 760\n" + Tick(490, 48) + Type_Into(690, 48, "7") + Type_Into(690, 70, "150") +
       Type_Into(690, 100, "120") + "snapshot page.png\n")
          .c_str(),
      Environment())};
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  EXPECT_EQ(s.run.out(), "longitudinal 1, web count 5, d_st0 150.0\n");
  EXPECT_TRUE(Contains(s.items(), "float_field 690 48 \"     5\"")) << s.items();
  const Position_Record r = s.record();
  EXPECT_EQ(r.longitudinal_stiffeners, 1);
  EXPECT_EQ(r.layouts[LAYOUT_WEB].count, 5);
  EXPECT_EQ(r.layouts[LAYOUT_WEB].d_st0, 150.0);
  EXPECT_EQ(r.layouts[LAYOUT_WEB].d_st, 120.0);
  Expect_Golden(s.run, "page.png", "system_page_five_stiffeners.png");
}

}  // namespace
