// The list the window writes of the position it saves against the list a
// batch run writes of the file saved: the same bytes, but for the note
// lines of the corrections the window made and saved ("Eingabe geändert:
// ..."), where the file saved holds the value corrected, so that a batch
// run of it has nothing to correct.  Clamp bolts the window took in place
// of what was entered are shown at the window and saved: both lists name
// them as entered (they once differed in the words "(angenommen, nicht
// eingegeben)" of the window's list alone).
#pragma once

#include <string>
#include <vector>

#include "app/position_text.h"
#include "platform/cp850_text.h"

namespace app_test {

// The mark of what the window's list keeps of its corrections, and the
// words of clamp bolts assumed, which a window's list never holds.
inline const std::string CORRECTION_NOTE = "Eingabe geändert:"_cp;
inline const std::string ASSUMED_FASTENER = " (angenommen, nicht eingegeben)";

// The first line in which the window's list differs from the batch list of
// the file it saved, beside the notes of its corrections (each of the
// window's lines holding one where the batch list has not that line); ""
// when none does.  The line is named with its number in the window's list
// and both texts.
inline std::string Window_List_Differences(const std::string& window_list, const std::string& batch_list) {
  const std::vector<std::string> batch = Lines_Of(batch_list);
  std::vector<std::string> window;
  std::size_t in_batch = 0;
  for (const std::string& line : Lines_Of(window_list)) {
    const bool batch_has_it = in_batch < batch.size() && batch[in_batch] == line;
    if (!batch_has_it && line.find(CORRECTION_NOTE) != std::string::npos) continue;
    window.push_back(line);
    ++in_batch;
  }
  for (std::size_t i = 0; i < window.size() || i < batch.size(); ++i) {
    const std::string w = i < window.size() ? window[i] : "(none)", b = i < batch.size() ? batch[i] : "(none)";
    if (w != b) return "line " + std::to_string(i + 1) + " beside the notes:\n  window " + w + "\n  batch  " + b;
  }
  return "";
}

}  // namespace app_test
