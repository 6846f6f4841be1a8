/*
 * Keeps the failure reasons in file-wide state that lasts until cleared, beside a count that goes
 * on when the list is full.
 */
#include "output/verdict_reasons.h"

#include <algorithm>

namespace {

std::vector<std::string> reasons;
int notes = 0;

}  // namespace

void Clear_Verdict_Reasons() {
  reasons.clear();
  notes = 0;
}

void Note_Verdict_Reason(const std::string& reason) {
  if (reason.empty()) return;
  // Counted before the capacity and duplicate tests: A, A, B gives 3 notes but 2 reasons.
  ++notes;
  if (reasons.size() >= VERDICT_REASON_CAPACITY) return;
  if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) reasons.push_back(reason);
}

void Note_Verdict_Reason(const char* reason) {
  if (reason) Note_Verdict_Reason(std::string(reason));
}

int Verdict_Reason_Notes() { return notes; }

const std::vector<std::string>& Verdict_Reasons() { return reasons; }

std::string First_Verdict_Reason() { return reasons.empty() ? std::string() : reasons.front(); }
