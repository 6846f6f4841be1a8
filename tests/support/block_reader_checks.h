// The five checks every reader of a record block of the position file
// takes: the block written and read back gives the record and the same bytes
// again; read -> write -> read is a fixed point (what a save writes of a
// record read from a file reads back as the same record; the tests take it
// for every old-version fixture too); the block cut at every token boundary
// is refused and leaves the
// caller's record as it was; a block of a newer version is refused with the
// message that the input file is newer than the program (no message in
// batch mode), the record again as it was; a damaged block (a negative
// version, or any number of the block spelt as NaN or infinity, or too large
// for a double) is refused without a message, the record as it was.
//
// Readers have the form `int Read_X(File_Words&, X*)` (0 read, 1 refused:
// the word refused named by its line, shell/file_words.h), writers
// `int Write_X(std::FILE*, const X*)` (0 written); the record type compares
// with ==.  For the tests of folders that link the shell.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shell/file_words.h"
#include "shell/program_values.h"
#include "support/file_streams.h"

namespace test_support {

// The message of a block newer than the program, as the user sees it on
// standard error outside graphics mode: the box's title, then its lines.
inline constexpr const char* NEWER_INPUT_FILE_MESSAGE =
    "Dateiversion\n!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
    "Bitte aktualisieren Sie das Programm.\n";

// A block newer than the reader's is refused with the message, and without
// it in batch mode; the record stays as it was.
template <typename Record>
void Expect_Newer_Block_Refused(int (*read)(File_Words&, Record*), const std::string& block, Record record) {
  const Record before = record;
  const bool batch_mode = Program.batch_mode;
  for (const bool batch : {false, true}) {
    SCOPED_TRACE(batch ? "batch mode" : "interactive");
    Program.batch_mode = batch;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read_Words(read, block, &record), 1);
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

// The block with its token number index (0 the leading version) replaced by
// text; the block unchanged when it has fewer tokens.
inline std::string With_Token(const std::string& block, std::size_t index, const std::string& text) {
  std::size_t at = 0;
  for (std::size_t token = 0;; ++token) {
    while (at < block.size() && std::isspace(static_cast<unsigned char>(block[at]))) ++at;
    if (at == block.size()) return block;
    std::size_t end = at;
    while (end < block.size() && !std::isspace(static_cast<unsigned char>(block[end]))) ++end;
    if (token == index) return block.substr(0, at) + text + block.substr(end);
    at = end;
  }
}

// The spellings of numbers that "%lf" converts to NaN or infinity.
inline const std::vector<std::string>& Non_Finite_Spellings() {
  static const std::vector<std::string> spellings = {"nan",      "-NaN",  "nan(0x1)", "inf",      "-inf",
                                                     "INF",      "+Inf",  "Infinity", "-INFINITY", "1e999",
                                                     "-1.0e400", "0x1p99999"};
  return spellings;
}

// The start and length of every word of the block that reads as a number
// (a version, a switch, a count or a value), the leading version excepted;
// with points_only, those written with a decimal point, as the writers
// write a floating-point number ("%lf").
inline std::vector<std::pair<std::size_t, std::size_t>> Number_Tokens(const std::string& block,
                                                                      bool points_only = false) {
  std::vector<std::pair<std::size_t, std::size_t>> tokens;
  bool version_passed = false;
  for (std::size_t at = 0; at < block.size();) {
    if (std::isspace(static_cast<unsigned char>(block[at]))) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < block.size() && !std::isspace(static_cast<unsigned char>(block[end]))) ++end;
    const std::string token = block.substr(at, end - at);
    char* rest = nullptr;
    std::strtod(token.c_str(), &rest);
    if (version_passed && *rest == '\0' && (!points_only || token.find('.') != std::string::npos))
      tokens.emplace_back(at, end - at);
    version_passed = true;
    at = end;
  }
  return tokens;
}

// The floating-point numbers of the block (Number_Tokens).
inline std::vector<std::pair<std::size_t, std::size_t>> Floating_Point_Tokens(const std::string& block) {
  return Number_Tokens(block, true);
}

// The words that no reader takes where a number stands, as a damaged or
// mistyped file holds them: none of them is a number of the grammar.
inline const std::vector<std::string>& Damaged_Words() {
  static const std::vector<std::string> words = {
      "0x10",    "12abc", "+-1500000", "-+1500000", "e5", ".", "-",
      "\x84" "12",                                       // a code-page letter before the digits
      "\xEF\xBC\x91\xEF\xBC\x92",                     // full-width digits
      std::string("-1500000\0", 9),                      // a NUL after the digits
      "15\x01" "00", "1,500.5"};
  return words;
}

// The line (from 1) of the byte at.
inline int Line_Of_Byte(const std::string& text, std::size_t at) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// The block with a negative leading version, with each of its
// floating-point numbers in turn spelt as every non-finite spelling, and
// with each of its numbers in turn as every damaged word: each is refused
// without a message, the record as it was, and the refusal names the word
// as written and its line.
template <typename Record>
void Expect_Damaged_Numbers_Refused(int (*read)(File_Words&, Record*), const std::string& block, const Record& untouched) {
  struct Damaged {
    std::string what, bytes, word;
    std::size_t at;
    Word_Fault fault;
  };
  std::vector<Damaged> damaged;
  std::size_t start = 0;
  while (start < block.size() && std::isspace(static_cast<unsigned char>(block[start]))) ++start;
  std::size_t end = start;
  while (end < block.size() && !std::isspace(static_cast<unsigned char>(block[end]))) ++end;
  for (const char* version : {"-1", "-2147483648"})
    damaged.push_back({std::string("version ") + version, block.substr(0, start) + version + block.substr(end), version,
                       start, Word_Fault::not_a_version});
  const auto tokens = Floating_Point_Tokens(block);
  EXPECT_FALSE(tokens.empty()) << "a block without floating-point numbers";
  for (const auto& [at, length] : tokens)
    for (const std::string& spelling : Non_Finite_Spellings())
      damaged.push_back({spelling + " at byte " + std::to_string(at),
                         block.substr(0, at) + spelling + block.substr(at + length), spelling, at,
                         Word_Fault::not_a_number});
  for (const auto& [at, length] : Number_Tokens(block))
    for (const std::string& word : Damaged_Words())
      damaged.push_back({"damaged word at byte " + std::to_string(at),
                         block.substr(0, at) + word + block.substr(at + length), word, at, Word_Fault::not_a_number});
  for (const Damaged& d : damaged) {
    SCOPED_TRACE(d.what + ": " + d.bytes);
    Record record = untouched;
    Word_Refusal refusal;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read_Words_Refusing(read, d.bytes, &record, &refusal), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(record, untouched);
    EXPECT_EQ(refusal.fault, d.fault);
    EXPECT_EQ(refusal.word, d.word);
    EXPECT_EQ(refusal.line, Line_Of_Byte(d.bytes, d.at));
  }
}

// Read -> write -> read is a fixed point: the record that `read` takes from
// the bytes (the reader of the bytes' version), written by the current
// writer and read back by the current reader `read_current`, is the same
// record, and writing it again gives the same bytes.  A save of a position
// must not change what was read from its file.  `untouched` is what both
// reads read into.  Returns false, without further checks, when `read`
// refuses the bytes: the caller says whether it must accept them.
template <typename Record>
bool Expect_Read_Write_Read_Fixed_Point(
    const std::function<int(File_Words&, Record*)>& read, const std::function<int(File_Words&, Record*)>& read_current,
    const std::function<int(std::FILE*, const Record*)>& write, const std::string& bytes, const Record& untouched,
    const std::function<bool(const Record&, const Record&)>& equal = std::equal_to<Record>()) {
  Record first = untouched;
  if (Read_Words(read, bytes, &first) != 0) return false;
  File_Handle out(std::tmpfile());
  EXPECT_EQ(write(out.get(), &first), 0);
  const std::string saved = Contents_Of(out.get());
  Record second = untouched;
  EXPECT_EQ(Read_Words(read_current, saved, &second), 0) << saved;
  EXPECT_TRUE(equal(first, second)) << "read -> write -> read changed the record; saved as:\n" << saved;
  File_Handle rewritten(std::tmpfile());
  EXPECT_EQ(write(rewritten.get(), &second), 0);
  EXPECT_EQ(Contents_Of(rewritten.get()), saved);
  return true;
}

// The same for a reader of the current version only.
template <typename Record>
bool Expect_Read_Write_Read_Fixed_Point(int (*read)(File_Words&, Record*), int (*write)(std::FILE*, const Record*),
                                        const std::string& bytes, const Record& untouched) {
  return Expect_Read_Write_Read_Fixed_Point<Record>(read, read, write, bytes, untouched);
}

// The first three checks, for blocks that have no version of their own (they
// follow the version of the file they stand in): the round trip, the fixed
// point read -> write -> read of the written block, and the block cut at
// every token boundary refused with the record as it was.
// `record` should differ from `untouched` in every field the block holds, so
// that a value dropped or taken from the wrong place shows; `untouched` is
// what the reader reads into.
template <typename Record>
void Check_Block_Round_Trip_And_Cuts(int (*read)(File_Words&, Record*), int (*write)(std::FILE*, const Record*),
                                     const Record& record, const Record& untouched) {
  File_Handle out(std::tmpfile());
  ASSERT_EQ(write(out.get(), &record), 0);
  const std::string block = Contents_Of(out.get());

  {
    SCOPED_TRACE("round trip");
    Record read_back = untouched;
    ASSERT_EQ(Read_Words(read, block, &read_back), 0);
    EXPECT_EQ(read_back, record);
    File_Handle again(std::tmpfile());
    ASSERT_EQ(write(again.get(), &read_back), 0);
    EXPECT_EQ(Contents_Of(again.get()), block);
  }
  {
    SCOPED_TRACE("read -> write -> read");
    EXPECT_TRUE(Expect_Read_Write_Read_Fixed_Point(read, write, block, untouched));
  }

  // Every cut before the start of a token leaves out at least that token.
  for (std::size_t length = 0; length < block.size(); ++length) {
    const bool token_starts = !std::isspace(static_cast<unsigned char>(block[length])) &&
                              (length == 0 || std::isspace(static_cast<unsigned char>(block[length - 1])));
    if (!token_starts) continue;
    SCOPED_TRACE("cut before byte " + std::to_string(length));
    Record cut_read = untouched;
    Word_Refusal refusal;
    EXPECT_EQ(Read_Words_Refusing(read, block.substr(0, length), &cut_read, &refusal), 1);
    EXPECT_EQ(cut_read, untouched);
    // The file ends before the word cut away: its last line named.
    EXPECT_EQ(refusal.fault, Word_Fault::file_ends);
    EXPECT_EQ(refusal.line, Last_Line_With_A_Word(block.substr(0, length)));
  }
}

// The five checks for one record (see Check_Block_Round_Trip_And_Cuts): the
// round trip, the fixed point, every cut, a newer version, and damaged
// numbers (a negative version, each floating-point number spelt as NaN or
// infinity).
template <typename Record>
void Check_Block_Reader(int (*read)(File_Words&, Record*), int (*write)(std::FILE*, const Record*),
                        const Record& record, const Record& untouched) {
  Check_Block_Round_Trip_And_Cuts(read, write, record, untouched);
  File_Handle out(std::tmpfile());
  ASSERT_EQ(write(out.get(), &record), 0);
  const std::string block = Contents_Of(out.get());
  {
    SCOPED_TRACE("newer version");
    Expect_Newer_Block_Refused(read, With_Next_Version(block), untouched);
  }
  SCOPED_TRACE("damaged numbers");
  Expect_Damaged_Numbers_Refused(read, block, untouched);
}

}  // namespace test_support
