#include "materials/nad_damage_guard.h"

#include "platform/number_words.h"
#include "shell/position_file_text.h"

namespace {

template <typename Number>
int Scan_Number(File_Words& words, Number* value) {
  const File_Words::Mark before = words.Here();
  if (Read_Block_Number(words, value)) return 1;
  // Next leaves no word where the file ends.
  const int result = words.Last_Place().word.empty() ? EOF : 0;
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
    case Word_Fault::file_ends: return false;
    case Word_Fault::not_a_number: return Read_Number_Word(refusal.word).reading != Word_Reading::none;
    default: return true;
  }
}
