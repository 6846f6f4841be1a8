// Every option of every page, switched to each other value it can take and
// back, with nothing else typed, leaves the position as it was: the file
// saved equals the file opened but for what any save writes (the online
// switch, line 2 fifth value, and what reading derives, saved_fields.h), and
// the batch run of the file saved keeps the verdict of the file opened (the
// samples' published ones, README: 160 max U = 0.647, 162 0.826, 163
// 0.876); the list the window wrote as it saved is the batch list of the
// file saved (window_list_check.h).
//
// A walk is one session of the program at the window (1280 x 1024, online
// calculation on) on one register tab of one position: the options are the
// check boxes, radio groups and choice lists that the page lets the person
// press, found in the page as the program builds it (window_model.h), each
// given every other value and its own again, one after the other.  Where a
// walk's file differs, each option is walked alone in a session of its own,
// and the options that change the position are named.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/main_sheet_places.h"
#include "app/option_walk_pages.h"
#include "app/position_text.h"
#include "app/program_session.h"
#include "app/saved_fields.h"
#include "app/window_list_check.h"
#include "app/window_model.h"
#include "input_sheets/page_state.h"
#include "position/open_position.h"
#include "support/test_support.h"

namespace {

using namespace app_test;
using namespace option_walk;
using test_support::Read_File;

class Option_Walk : public Program_Session, public ::testing::WithParamInterface<Walk> {
 protected:
  // The session of the script's clicks on the position, saved at its end:
  // the file saved.
  std::string Session(const Walk& w, const std::string& position, const std::string& clicks) {
    SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = w.edition;
    const std::string name = std::string("B001_0") + w.file;
    test_support::Write_File(tree_.file("work/" + name + ".INP"), position);
    test_support::Write_File(tree_.file("work/" + name + ".TXT"), Read_File(COMPONENT + name + ".TXT"));
    const auto result = Run_Script(
        test_support::Joined({"screen 1280 1024\n", ONLINE, Member(w.edition, w.tab), clicks, END, END_SAVE}), w.file);
    EXPECT_EQ(result.exit_code, 1) << result.standard_error;
    return Work_File(name + ".INP");
  }
};

// The clicks of a walk over the options (all of the page's when none are
// named), each to every other value and back, as the model of the window
// takes them; the options walked are added to *walked.  Each trip is held
// against the position before it in the model as well, so that an option
// that changes the position is named even where a later one puts it right
// again.
std::string Walk_Clicks(const Walk& w, const std::string& opened, const std::vector<std::string>& only,
                        std::vector<std::string>* walked) {
  Window_Model window(w.edition, opened);
  window.Online();
  window.Show(w.tab);
  EXPECT_EQ(Saved_Differences(opened, window.Saved(), w.derived, w.notch_table), "") << "opened and saved";
  std::string clicks;
  for (const Page_Option& option : window.Options()) {
    if (!only.empty() && std::find(only.begin(), only.end(), option.name) == only.end()) continue;
    walked->push_back(option.name);
    for (int value : option.values) {
      if (value == option.value) continue;
      const std::string before = window.Saved();
      const std::string there = window.Clicks(option.bound, value);
      if (there.empty()) {
        ADD_FAILURE() << option.name << ": the value " << value << " cannot be chosen";
        continue;
      }
      window.Choose(option.bound, value);
      const std::string back = window.Clicks(option.bound, option.value);
      if (back.empty()) {
        ADD_FAILURE() << option.name << ": its value " << option.value << " cannot be chosen again after " << value;
        return clicks + there;
      }
      window.Choose(option.bound, option.value);
      clicks += "# " + option.name + ": " + std::to_string(value) + " and back\n" + there + back;
      EXPECT_EQ(Saved_Differences(before, window.Saved(), w.derived), "")
          << option.name << ": " << value << " and back";
    }
  }
  return clicks;
}

TEST_P(Option_Walk, EveryOptionSwitchedAndBackLeavesThePositionAsItWas) {
  const Walk& w = GetParam();
  const std::string opened = w.position();
  std::vector<std::string> options;
  const std::string clicks = Walk_Clicks(w, opened, {}, &options);
  const std::string saved = Session(w, opened, clicks);
  const std::string differences = Saved_Differences(opened, saved, w.derived, w.notch_table);
  if (!differences.empty()) {
    // Each option alone, so that the ones that change the position are named.
    for (const std::string& option : options) {
      std::vector<std::string> one;
      const std::string alone = Session(w, opened, Walk_Clicks(w, opened, {option}, &one));
      const std::string changed = Saved_Differences(opened, alone, w.derived, w.notch_table);
      EXPECT_EQ(changed, "") << option;
    }
    FAIL() << "options walked: " << options.size() << "\n" << differences;
  }
  const std::string window_list = Work_File(std::string("B001_0") + w.file + ".OLI");
  const double opened_U = Max_U_Of_List(Batch_List_Of(opened, w.file));
  if (w.max_U > -1.5) {
    EXPECT_EQ(opened_U, w.max_U);
  }
  const std::string saved_list = Batch_List_Of(saved, w.file);
  EXPECT_EQ(Max_U_Of_List(saved_list), opened_U);
  // The list the window wrote as it saved is the batch list of the file.
  EXPECT_EQ(Window_List_Differences(window_list, saved_list), "");
}

INSTANTIATE_TEST_SUITE_P(Pages, Option_Walk, ::testing::ValuesIn(Walks()),
                         [](const ::testing::TestParamInfo<Walk>& info) {
                           return std::string(info.param.name) + "_tab_" + std::to_string(info.param.tab);
                         });

}  // namespace
