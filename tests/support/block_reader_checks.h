// The three checks every reader of a record block of the position file
// takes: the block written and read back gives the record and the same bytes
// again; the block cut at every token boundary is refused and leaves the
// caller's record as it was; a block of a newer version is refused with the
// message that the input file is newer than the program (no message in
// batch mode), the record again as it was.
//
// Readers have the form `int Read_X(std::FILE*, X*)` (0 read, 1 refused),
// writers `int Write_X(std::FILE*, const X*)` (0 written); the record type
// compares with ==.  For the tests of folders that link the shell.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>

#include "shell/program_values.h"
#include "support/file_streams.h"

namespace test_support {

// The message of a block newer than the program, as the user sees it on
// standard error outside graphics mode.
inline constexpr const char* NEWER_INPUT_FILE_MESSAGE =
    "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
    "Bitte aktualisieren Sie das Programm.\n";

// A block newer than the reader's is refused with the message, and without
// it in batch mode; the record stays as it was.
template <typename Record>
void Expect_Newer_Block_Refused(int (*read)(std::FILE*, Record*), const std::string& block, Record record) {
  const Record before = record;
  const bool batch_mode = Program.batch_mode;
  for (const bool batch : {false, true}) {
    SCOPED_TRACE(batch ? "batch mode" : "interactive");
    Program.batch_mode = batch;
    testing::internal::CaptureStderr();
    File_Handle file = Stream_Of(block);
    EXPECT_EQ(read(file.get(), &record), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), batch ? "" : NEWER_INPUT_FILE_MESSAGE);
    EXPECT_EQ(record, before);
  }
  Program.batch_mode = batch_mode;
}

// The block's bytes with its leading version number one higher.
inline std::string With_Next_Version(const std::string& block) {
  std::size_t start = 0;
  while (start < block.size() && std::isspace(static_cast<unsigned char>(block[start]))) ++start;
  std::size_t end = start;
  while (end < block.size() && !std::isspace(static_cast<unsigned char>(block[end]))) ++end;
  return block.substr(0, start) + std::to_string(std::stoi(block.substr(start, end - start)) + 1) + block.substr(end);
}

// The first two checks, for blocks that have no version of their own (they
// follow the version of the file they stand in): the round trip, and the
// block cut at every token boundary refused with the record as it was.
// `record` should differ from `untouched` in every field the block holds, so
// that a value dropped or taken from the wrong place shows; `untouched` is
// what the reader reads into.
template <typename Record>
void Check_Block_Round_Trip_And_Cuts(int (*read)(std::FILE*, Record*), int (*write)(std::FILE*, const Record*),
                                     const Record& record, const Record& untouched) {
  File_Handle out(std::tmpfile());
  ASSERT_EQ(write(out.get(), &record), 0);
  const std::string block = Contents_Of(out.get());

  {
    SCOPED_TRACE("round trip");
    Record read_back = untouched;
    File_Handle in = Stream_Of(block);
    ASSERT_EQ(read(in.get(), &read_back), 0);
    EXPECT_EQ(read_back, record);
    File_Handle again(std::tmpfile());
    ASSERT_EQ(write(again.get(), &read_back), 0);
    EXPECT_EQ(Contents_Of(again.get()), block);
  }

  // Every cut before the start of a token leaves out at least that token.
  for (std::size_t length = 0; length < block.size(); ++length) {
    const bool token_starts = !std::isspace(static_cast<unsigned char>(block[length])) &&
                              (length == 0 || std::isspace(static_cast<unsigned char>(block[length - 1])));
    if (!token_starts) continue;
    SCOPED_TRACE("cut before byte " + std::to_string(length));
    Record cut_read = untouched;
    File_Handle in = Stream_Of(block.substr(0, length));
    EXPECT_EQ(read(in.get(), &cut_read), 1);
    EXPECT_EQ(cut_read, untouched);
  }
}

// The three checks for one record (see Check_Block_Round_Trip_And_Cuts).
template <typename Record>
void Check_Block_Reader(int (*read)(std::FILE*, Record*), int (*write)(std::FILE*, const Record*),
                        const Record& record, const Record& untouched) {
  Check_Block_Round_Trip_And_Cuts(read, write, record, untouched);
  File_Handle out(std::tmpfile());
  ASSERT_EQ(write(out.get(), &record), 0);
  const std::string block = Contents_Of(out.get());
  SCOPED_TRACE("newer version");
  Expect_Newer_Block_Refused(read, With_Next_Version(block), untouched);
}

}  // namespace test_support
