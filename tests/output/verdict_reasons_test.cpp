// The reasons of a failed run and what the red markers of a run said: the
// notes a check leaves for the final verdict, with a list or without one.
#include "output/verdict_reasons.h"

#include <gtest/gtest.h>

#include <string>

#include "list_capture.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"

namespace {

using output_test::List_Capture;

class VerdictReasons : public ::testing::Test {
 protected:
  void SetUp() override {
    Clear_Verdict_Reasons();
    Clear_Verdict_Marker_Record();
    Set_Marker_Suppression(0);
  }
  void TearDown() override {
    Clear_Verdict_Reasons();
    Clear_Verdict_Marker_Record();
  }
};

TEST_F(VerdictReasons, EachReasonIsKeptOnceInTheOrderNotedAndEveryNoteCounts) {
  EXPECT_EQ(First_Verdict_Reason(), "");
  Note_Verdict_Reason("Querlastbeulen: Träger mit zwei Stegen können nicht berechnet werden"_cp);
  Note_Verdict_Reason(std::string("Mindeststeifigkeit der Längssteife"_cp));
  Note_Verdict_Reason("Querlastbeulen: Träger mit zwei Stegen können nicht berechnet werden"_cp);
  Note_Verdict_Reason("");
  Note_Verdict_Reason(static_cast<const char*>(nullptr));
  ASSERT_EQ(Verdict_Reasons().size(), 2u);
  EXPECT_EQ(First_Verdict_Reason(), "Querlastbeulen: Träger mit zwei Stegen können nicht berechnet werden"_cp);
  EXPECT_EQ(Verdict_Reasons()[1], "Mindeststeifigkeit der Längssteife"_cp);
  // The repeated reason counts as a note of its step; nothing does not.
  EXPECT_EQ(Verdict_Reason_Notes(), 3);
  Clear_Verdict_Reasons();
  EXPECT_TRUE(Verdict_Reasons().empty());
  EXPECT_EQ(Verdict_Reason_Notes(), 0);
}

TEST_F(VerdictReasons, BeyondTheCapacityReasonsAreCountedNotKept) {
  for (std::size_t i = 0; i < VERDICT_REASON_CAPACITY + 3; ++i) Note_Verdict_Reason("Grund " + std::to_string(i));
  EXPECT_EQ(Verdict_Reasons().size(), VERDICT_REASON_CAPACITY);
  EXPECT_EQ(Verdict_Reason_Notes(), static_cast<int>(VERDICT_REASON_CAPACITY + 3));
  EXPECT_EQ(Verdict_Reasons().back(), "Grund " + std::to_string(VERDICT_REASON_CAPACITY - 1));
}

// The red lines are failures of the run: each notes its text, whether a
// list is written (a list run) or not (the silent run of the pages).
TEST_F(VerdictReasons, RedLinesNoteTheirTextWithAListAndWithout) {
  struct Row {
    const char* source;
    void (*write)(std::FILE* list);
    const char* reason;
  } rows[] = {
      {"red alarm line", [](std::FILE* list) { Write_Red_Alarm_Line(list, "Steifen überlappen sich"_cp); },
       "Steifen überlappen sich"_cp},
      {"failure line", [](std::FILE* list) { Write_Failure_Line(list, "Abmessungen des Beulfelds überprüfen"_cp); },
       "Abmessungen des Beulfelds überprüfen"_cp},
      {"calculation-error line with its text",
       [](std::FILE* list) { Write_Calculation_Error_Line(list, "(keine Ausnutzung ermittelt)"); },
       "Fehler bei der Berechnung (keine Ausnutzung ermittelt)"},
      {"calculation-error line without a text", [](std::FILE* list) { Write_Calculation_Error_Line(list, ""); },
       "Fehler bei der Berechnung"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    for (const bool with_list : {true, false}) {
      SCOPED_TRACE(with_list ? "with a list" : "without a list");
      Clear_Verdict_Reasons();
      List_Capture list;
      row.write(with_list ? list.get() : nullptr);
      EXPECT_EQ(First_Verdict_Reason(), row.reason);
      EXPECT_EQ(Verdict_Reason_Notes(), 1);
    }
  }
  // A purple line is a note to the reader, no failure.
  Clear_Verdict_Reasons();
  Write_Purple_Alarm_Line(nullptr, "Querlastbeulen: Lasteinleitungslänge > Beulfeldlänge, wird angepasst"_cp);
  EXPECT_EQ(Verdict_Reason_Notes(), 0);
}

// What the markers of a run said: a condition that failed, and the largest
// utilisation above 1 marked "nicht ok", which the run's maximum must hold.
TEST_F(VerdictReasons, TheMarkerRecordTellsAConditionFromAUtilisationAboveOne) {
  struct Row {
    const char* source;
    void (*mark)();
    int condition_failures;
    double largest_exceeding_U;
  } rows[] = {
      {"ok of U = 0.999", [] { Get_Utilisation_Marker(0.999); }, 0, 0.0},
      {"U = 1.0005 counts as 1: ok", [] { Get_Utilisation_Marker(1.0005); }, 0, 0.0},
      {"U = 1.061 and 1.2: the larger is kept",
       [] {
         Get_Utilisation_Marker(1.061);
         Get_Utilisation_Marker(1.2);
         Get_Utilisation_Marker(1.1);
       },
       0, 1.2},
      {"a failed U is a condition", [] { Get_Utilisation_Marker(-1.0); }, 1, 0.0},
      {"not ok of a condition", [] { Get_Not_Ok_Marker(); }, 1, 0.0},
      // A red line notes its own reason; the marker alone may point to a
      // further check.
      {"red alarm", [] { Get_Red_Alarm_Marker(); }, 0, 0.0},
      {"purple alarm and ok", [] {
         Get_Purple_Alarm_Marker();
         Get_Ok_Marker();
       },
       0, 0.0},
      {"suppressed markers count nothing",
       [] {
         const int previous = Set_Marker_Suppression(1);
         Get_Not_Ok_Marker();
         Get_Utilisation_Marker(2.0);
         Set_Marker_Suppression(previous);
       },
       0, 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Clear_Verdict_Marker_Record();
    row.mark();
    EXPECT_EQ(Get_Verdict_Marker_Record().condition_failures, row.condition_failures);
    EXPECT_DOUBLE_EQ(Get_Verdict_Marker_Record().largest_exceeding_U, row.largest_exceeding_U);
  }
}

}  // namespace
