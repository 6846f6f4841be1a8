// What the window keeps of a position file for its save, and what a batch
// run keeps of it (nothing); the values each correction of the input check
// puts right, named by its kind.
#include "position/window_save.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "position/load_combinations.h"
#include "position/open_position.h"
#include "position/part_materials.h"
#include "position/position_file.h"
#include "position/position_file_pieces.h"
#include "position/position_input_check.h"
#include "position_test_support.h"
#include "support/test_support.h"

using namespace position_test;

namespace {

using Kind = Input_Correction_Kind;

// The tokens of the whole text the writer writes of the position.
std::vector<std::string> Tokens_Of(const Position_Record& p) {
  return Position_File_Tokens(Joined_Position_File(Position_File_Pieces_Of(p)));
}

// The places of the tokens that differ between two texts of one layout.
std::set<std::size_t> Differing(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::set<std::size_t> places;
  EXPECT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i]) places.insert(i);
  return places;
}

// Every value a correction of the input check puts right (the field its
// kind names, a part's material whole) is taken, and nothing else: taken
// kind by kind from a position that differs from another in exactly those
// values, the values taken are those of the kind, at least one, and all
// kinds together take every value that differs.
TEST(Window_Save, EachCorrectionKindTakesTheValuesItPutsRightAndNoOther) {
  Position_Record held;
  Init_Test_Position(&held);
  Position_Record other = held;
  other.crane_rail.connection += 1;
  other.crane_rail.means += 1;
  other.crane_rail.b_r += 1.0;
  other.load_flange += 1;
  other.load_intro.location += 1;
  other.c_st += 1.0;
  for (Stiffener_Layout& layout : other.layouts) layout.count += 1;
  other.girder.t_fo += 1.0;
  other.girder.t_fu += 1.0;
  other.girder.b_fo += 1.0;
  other.girder.b_fu += 1.0;
  for (const Position_Part& part : Position_Parts()) {
    Material_Record& m = part.material(other);
    m.grade = 7;
    m.own_values = 1;
    m.E += 1.0;
    m.beta_w += 0.1;
    m.band[2].f_u += 1.0;
  }
  const std::vector<std::string> before = Tokens_Of(held);
  const std::set<std::size_t> all = Differing(before, Tokens_Of(other));
  std::set<std::size_t> taken_by_all;
  for (int k = static_cast<int>(Kind::rail_connection); k <= static_cast<int>(Kind::crossing_girder_material); ++k) {
    SCOPED_TRACE(k);
    Position_Record taken = held;
    Take_Corrected_Values(static_cast<Kind>(k), other, &taken);
    const std::set<std::size_t> places = Differing(before, Tokens_Of(taken));
    EXPECT_FALSE(places.empty()) << "the kind names no value";
    for (const std::size_t place : places) {
      EXPECT_TRUE(all.count(place)) << "token " << place << " is no corrected value";
      EXPECT_FALSE(taken_by_all.count(place)) << "token " << place << " is taken by another kind as well";
    }
    taken_by_all.insert(places.begin(), places.end());
  }
  EXPECT_EQ(taken_by_all, all);
  Position_Record none = held;
  Take_Corrected_Values(Kind::none, other, &none);
  EXPECT_EQ(Tokens_Of(none), before);
}

// An input check that puts the top flange's width right as the program's
// does (narrower than the web: the web's thickness taken).
int Widen_Top_Flange(Position_Record* p, std::FILE*, int, int) {
  if (p->girder.b_fo < p->girder.t_w) p->girder.b_fo = p->girder.t_w;
  return 0;
}

// The window's read keeps the file as read, before the check, and as the
// read left it, checked; the batch run's read keeps nothing of the file
// for a save.
TEST(Window_Save, TheWindowKeepsTheFileAsReadAndABatchRunKeepsNothing) {
  Edition_Position written(160);
  Init_Test_Position(&written.r);
  Init_Load_Lists(&written.r, 3);
  written.r.girder.t_w = 12.0;
  written.r.girder.b_fo = 5.0;  // narrower than the web: corrected by the check
  const std::string text = Joined_Position_File(Position_File_Pieces_Of(written.r));
  // The file as the reader gives it, unchecked.
  const Position_Input_Check before = Set_Position_Input_Check(nullptr);
  Edition_Position unchecked(160);
  File_Handle in = test_support::Stream_Of(text);
  ASSERT_EQ(Read_Position_File(in.get(), &unchecked.r), 0);
  const std::string as_read = Joined_Position_File(Position_File_Pieces_Of(unchecked.r));
  Set_Position_Input_Check(Widen_Top_Flange);

  Edition_Position batch(160);
  in = test_support::Stream_Of(text);
  ASSERT_EQ(Read_Position_File(in.get(), &batch.r), 0);
  EXPECT_EQ(batch.r.girder.b_fo, 12.0);
  const Open_Position_Record& after_batch = Open_Position_Of_This_Read();
  EXPECT_TRUE(after_batch.as_read.empty());
  EXPECT_TRUE(after_batch.refreshed_file.empty());
  EXPECT_FALSE(after_batch.read_record);

  Edition_Position window(160);
  in = test_support::Stream_Of(text);
  ASSERT_EQ(Read_Position_File_For_The_Window(in.get(), &window.r), 0);
  const Open_Position_Record& kept = Open_Position_Of_This_Read();
  EXPECT_EQ(Position_File_Text(kept.as_read), as_read);
  ASSERT_TRUE(kept.read_record);
  EXPECT_EQ(kept.read_record->girder.b_fo, 5.0);
  EXPECT_EQ(kept.as_read.lists.first.size(), 3u);
  EXPECT_EQ(Position_File_Text(kept.refreshed_file), Joined_Position_File(Position_File_Pieces_Of(window.r)));
  EXPECT_NE(Position_File_Text(kept.refreshed_file), as_read);
  Set_Position_Input_Check(before);
}

}  // namespace
