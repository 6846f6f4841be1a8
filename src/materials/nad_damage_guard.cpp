#include "materials/nad_damage_guard.h"

#include <string>
#include <string_view>

#include "materials/text_lines.h"
#include "platform/number_words.h"
#include "shell/position_file_text.h"

namespace {

constexpr std::size_t PART_LINE_LENGTH = 299;

// The lines that begin a part of the files the groups are read from, each
// from its first word on: a section of an annex file ("#EC3"), an entry of
// the old annex list or of an EN 1991 value file ("#NAD"), a table
// definition ("#TAB"), a block of table values ("~TAB1", "~DATA"), and the
// parts of the groups in the old layouts.
constexpr std::string_view PART_LINE_MARKS = "#~";
constexpr const char* PART_KEYS[] = {"EC2 Parameter",   "EC3 Parameter", "EC3-1 Parameter",
                                     "EC3-8 Parameter", "EC5 Parameter", "Lastfaktoren"};

// Whether the word just read (no number at all) begins the line of the
// file's next part.  Reads the rest of that line; the caller sets the words
// back.
bool Begins_Next_Part(File_Words& words, std::string_view word) {
  if (words.words_on_last_line() != 1) return false;
  if (PART_LINE_MARKS.find(word.front()) != std::string_view::npos) return true;
  std::string rest;
  words.Read_Line(&rest, PART_LINE_LENGTH);
  const std::string line = std::string(word) + rest;
  for (const char* key : PART_KEYS)
    if (Begins_With(line, key)) return true;
  return false;
}

template <typename Number>
int Scan_Number(File_Words& words, Number* value) {
  const File_Words::Mark before = words.Here();
  // The word refused is this number's own unless the words held a refusal.
  const bool held = static_cast<bool>(words.refusal());
  if (Read_Block_Number(words, value)) return 1;
  const File_Words::Place place = words.Last_Place();
  // Next leaves no word where the file ends.
  const int result = place.word.empty() ? EOF : 0;
  if (result == 0 && !held && Read_Number_Word(place.word).reading == Word_Reading::none &&
      Begins_Next_Part(words, place.word)) {
    Word_Refusal own = words.Take_Refusal();
    own.fault = Word_Fault::part_ends;
    words.Keep_Refusal(own);
  }
  words.Return_To(before);
  return result;
}

}  // namespace

int Scan_Annex_Number(File_Words& words, double* value) { return Scan_Number(words, value); }

int Scan_Annex_Number(File_Words& words, int* value) { return Scan_Number(words, value); }

bool Read_Annex_Numbers(File_Words& words, std::initializer_list<double*> values) {
  for (double* value : values)
    if (!Read_Annex_Number(words, value)) return false;
  return true;
}

bool Read_Annex_Numbers_Or_None(File_Words& words, std::initializer_list<double*> values) {
  if (values.size() == 0) return true;
  const Word_Refusal held = words.Take_Refusal();
  if (Scan_Annex_Number(words, *values.begin()) != 1) {
    const Word_Refusal own = words.Take_Refusal();
    const bool absent = !Is_Damaged_Word(own);
    words.Keep_Refusal(held ? held : absent ? Word_Refusal{} : own);
    return absent;
  }
  words.Keep_Refusal(held);
  for (auto value = values.begin() + 1; value != values.end(); ++value)
    if (!Read_Annex_Number(words, *value)) return false;
  return true;
}

int Scan_Annex_Version(File_Words& words, int* version) {
  int read = 0;
  const int scanned = Scan_Annex_Number(words, &read);
  if (scanned != 1) return scanned;
  if (read < 0) return words.Refuse(Word_Fault::not_a_version) ? 1 : 0;
  *version = read;
  return 1;
}

bool Is_Damaged_Word(const Word_Refusal& refusal) {
  switch (refusal.fault) {
    case Word_Fault::none:
    case Word_Fault::file_ends:
    case Word_Fault::part_ends: return false;
    default: return true;
  }
}
