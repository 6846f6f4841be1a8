// The window's image of a position file (the text without the load lists,
// the lists as records) against the file's whole text: the values a save
// marks, the file it writes and what that file reads back as are the same
// by either, for every change of a list the window can make -- a value
// typed, typed back, one with more digits than six decimals, one whose six
// decimals are the read one's, a designation padded, a row added, a row
// taken away and brought back.
#include "position/position_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "position/load_combinations.h"
#include "position/position_file_pieces.h"
#include "position_test_support.h"
#include "shell/position_file_text.h"
#include "support/test_support.h"

using namespace position_test;

namespace {

Load_Combination Combination(const char* designation, double N, double M_y) {
  Load_Combination c;
  std::snprintf(c.designation, sizeof c.designation, "%s", designation);
  c.N = N;
  c.V_z = 1000.0;
  c.M_y = M_y;
  return c;
}

// A plate-buckling position with both lists as given (the second list
// standing for the load introduction's).
struct Listed_Position {
  Position_Record r;
  Listed_Position(const std::vector<Load_Combination>& first, const std::vector<Load_Combination>& second) {
    Init_Test_Position(&r);
    Set(first, second);
  }
  Listed_Position(const Listed_Position& other) : r(other.r) {
    r.first_list = r.second_list = nullptr;
    Set(Load_Lists_Of(other.r).first, Load_Lists_Of(other.r).second);
  }
  Listed_Position& operator=(const Listed_Position&) = delete;
  ~Listed_Position() { Free_Load_Lists(&r); }
  void Set(const std::vector<Load_Combination>& first, const std::vector<Load_Combination>& second) {
    Free_Load_Lists(&r);
    Init_Load_Lists(&r, static_cast<int>(first.size()));
    std::copy(first.begin(), first.end(), r.first_list);
    Allocate_Second_Load_List(&r, static_cast<int>(second.size()));
    std::copy(second.begin(), second.end(), r.second_list);
  }
};

// What a save makes of a position read as `read`, opened as `opened` and
// changed through `steps` at the window's refreshes: the file's text, by
// the whole text (pieces) or by the image.
template <typename File>
std::string Saved(const std::function<File(const Position_Record&)>& file_of,
                  const std::function<std::string(const File&)>& text_of, const Listed_Position& read,
                  const Listed_Position& opened, const std::vector<const Listed_Position*>& steps) {
  using Marks = std::conditional_t<std::is_same_v<File, Position_File_Image>, Position_File_Image_Marks,
                                   Position_File_Marks>;
  Marks changed;
  File before = file_of(opened.r);
  for (const Listed_Position* step : steps) {
    const File now = file_of(step->r);
    Mark_Changed_Values(before, now, &changed);
    before = now;
  }
  Unmark_Values_Held(file_of(opened.r), before, &changed);
  return text_of(Merged_Position_File(file_of(read.r), before, changed));
}

std::string Saved_By_Text(const Listed_Position& read, const Listed_Position& opened,
                          const std::vector<const Listed_Position*>& steps) {
  return Saved<Position_File_Pieces>(Position_File_Pieces_Of, Joined_Position_File, read, opened, steps);
}

std::string Saved_By_Image(const Listed_Position& read, const Listed_Position& opened,
                           const std::vector<const Listed_Position*>& steps) {
  return Saved<Position_File_Image>(Position_File_Image_Of, Position_File_Text, read, opened, steps);
}

TEST(Position_File_Image, EveryChangeOfAListIsSavedAsItsTextWouldSaveIt) {
  // The digits of 25.0000001 N are kept as a file holding it is read.
  {
    const Read_Digits_Kept kept;
    File_Handle in = test_support::Stream_Of(" 25.0000001");
    File_Words words(in.get());
    double value = 0.0;
    ASSERT_TRUE(Read_Block_Number(words, &value));
  }
  const std::vector<Load_Combination> read = {Combination("LK 1", 1000.0, 2.0e6), Combination("LK 2", 25.0000001, 3.0e6),
                                              Combination("LK 3", 0.0, 4.0e6)};
  const auto with = [&read](std::size_t i, const Load_Combination& c) {
    std::vector<Load_Combination> list = read;
    list[i] = c;
    return list;
  };
  std::vector<Load_Combination> longer = read;
  longer.push_back(Combination("LK 4", 5.0, 6.0));
  const std::vector<Load_Combination> shorter(read.begin(), read.end() - 1);
  std::vector<Load_Combination> back_changed = read;
  back_changed[0].M_y = 2.5e6;

  const Listed_Position as_read(read, read);
  const Listed_Position typed(with(0, Combination("LK 1", 1500.0, 2.0e6)), read);
  const Listed_Position typed_in_second(read, with(2, Combination("LK 3", -7.5, 4.0e6)));
  const Listed_Position more_digits(with(2, Combination("LK 3", 1.0e-7 + 3.0, 4.0e6)), read);
  const Listed_Position same_six_decimals(with(0, Combination("LK 1", 1000.0000001, 2.0e6)), read);
  const Listed_Position padded(with(0, Combination("LK 1   ", 1000.0, 2.0e6)), read);
  const Listed_Position renamed(with(1, Combination("LK~2 neu", 25.0000001, 3.0e6)), read);
  const Listed_Position negative_zero(with(2, Combination("LK 3", -0.0, 4.0e6)), read);
  const Listed_Position added(longer, read);
  const Listed_Position taken_away(shorter, read);
  const Listed_Position brought_back(back_changed, read);
  const Listed_Position emptied_second(read, {});

  struct Case {
    const char* source;
    std::vector<const Listed_Position*> steps;
  };
  const Case cases[] = {
      {"a force typed", {&typed}},
      {"typed and typed back", {&typed, &as_read}},
      {"a force of the second list", {&typed_in_second}},
      {"a force with more digits than six decimals", {&more_digits}},
      {"a force whose six decimals are the read one's", {&same_six_decimals}},
      {"a designation padded with blanks", {&padded}},
      {"a designation renamed with a tilde", {&renamed}},
      {"0 typed as -0", {&negative_zero}},
      {"a row added", {&added}},
      {"a row taken away and brought back with another value", {&taken_away, &brought_back}},
      {"a row added and taken away again", {&added, &as_read}},
      {"the second list emptied", {&emptied_second}},
      {"several changes one after another", {&typed, &renamed, &added, &more_digits}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const std::string by_text = Saved_By_Text(as_read, as_read, c.steps);
    EXPECT_EQ(Saved_By_Image(as_read, as_read, c.steps), by_text);
    // Opened otherwise than read (the check derived a value of the list):
    // what holds the opened value again is saved as read.
    EXPECT_EQ(Saved_By_Image(as_read, typed, c.steps), Saved_By_Text(as_read, typed, c.steps));
  }
}

// The image read back reads as its text does: the lists given apart are
// those the text's lists read as, and everything else is read from the
// text.
TEST(Position_File_Image, AnImageReadsBackAsItsText) {
  const std::vector<Load_Combination> list = {Combination("LK 1  ", 1000.0000001, 2.0e6),
                                              Combination("LK~2", -0.0, 3.0e6)};
  const Listed_Position position(list, list);
  const Position_File_Image image = Merged_Position_File({}, Position_File_Image_Of(position.r), {});
  const std::string text = Position_File_Text(image);
  ASSERT_FALSE(text.empty());

  Listed_Position by_text({}, {}), by_image({}, {});
  File_Handle in = test_support::Stream_Of(text);
  ASSERT_EQ(Read_Position_File(in.get(), &by_text.r), 0);
  ASSERT_EQ(Read_Position_Image(image, &by_image.r), 0);
  EXPECT_EQ(Joined_Position_File(Position_File_Pieces_Of(by_image.r)),
            Joined_Position_File(Position_File_Pieces_Of(by_text.r)));
  ASSERT_EQ(by_image.r.first_count, 2);
  EXPECT_STREQ(by_image.r.first_list[0].designation, "LK 1");
  EXPECT_STREQ(by_image.r.first_list[1].designation, "LK 2");
  EXPECT_EQ(by_image.r.first_list[0].N, 1000.0);
  EXPECT_TRUE(std::signbit(by_image.r.first_list[1].N));
}

// A designation holding a tab splits its token: no file holds it, so the
// image does not read back, as its text would not; its text is written all
// the same.
TEST(Position_File_Image, ACombinationNoFileHoldsDoesNotReadBack) {
  const std::vector<Load_Combination> list = {Combination("LK\t1", 1000.0, 2.0e6)};
  const Listed_Position position(list, {});
  const Position_File_Image image = Merged_Position_File({}, Position_File_Image_Of(position.r), {});
  EXPECT_FALSE(image.reads_back);
  Listed_Position by_text({}, {}), by_image({}, {});
  File_Handle in = test_support::Stream_Of(Position_File_Text(image));
  EXPECT_EQ(Read_Position_File(in.get(), &by_text.r), 1);
  EXPECT_EQ(Read_Position_Image(image, &by_image.r), 1);
}

}  // namespace
