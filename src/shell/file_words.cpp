#include "shell/file_words.h"

#include <cctype>

#include "platform/cp850_text.h"
#include "platform/number_words.h"
#include "shell/control_word_block.h"

namespace {

bool Is_White(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string Range(int lowest, int highest) {
  return "(" + std::to_string(lowest) + " bis " + std::to_string(highest) + ")";
}

std::string Values(int count) { return std::to_string(count) + (count == 1 ? " Wert" : " Werte"); }

}  // namespace

unsigned long long Line_Shape(unsigned long long shape, int words) {
  return shape * 1000003ULL + static_cast<unsigned long long>(words) + 1ULL;
}

std::vector<int> Words_Per_Line(std::string_view text) {
  std::vector<int> lines(1, 0);
  bool in_word = false;
  for (const char c : text) {
    if (Is_White(static_cast<unsigned char>(c))) {
      in_word = false;
      if (c == '\n') lines.push_back(0);
    } else if (!in_word) {
      in_word = true;
      ++lines.back();
    }
  }
  return lines;
}

void File_Words::Count_Word_Start() {
  if (line_ != word_line_) {
    // The last word's line, then the lines without a word since.
    if (word_line_ > 0) shape_ = Line_Shape(shape_, words_on_line_);
    for (int skipped = word_line_ > 0 ? word_line_ + 1 : 1; skipped < line_; ++skipped)
      shape_ = Line_Shape(shape_, 0);
    word_line_ = line_;
    words_on_line_ = 0;
  }
  ++words_on_line_;
}

bool File_Words::Next(std::string_view* word) {
  word_.clear();
  flockfile(file_);
  int c = getc_unlocked(file_);
  for (; c != EOF && Is_White(c); c = getc_unlocked(file_))
    if (c == '\n') ++line_;
  for (; c != EOF && !Is_White(c); c = getc_unlocked(file_)) word_ += static_cast<char>(c);
  if (c != EOF) std::ungetc(c, file_);
  funlockfile(file_);
  in_word_ = false;
  if (word_.empty()) return Refuse_End();
  Count_Word_Start();
  if (word) *word = word_;
  return true;
}

int File_Words::Get() {
  const int c = std::fgetc(file_);
  if (c == EOF) return c;
  if (Is_White(c)) {
    in_word_ = false;
    if (c == '\n') ++line_;
  } else if (!in_word_) {
    in_word_ = true;
    Count_Word_Start();
  }
  return c;
}

void File_Words::Unget(int c) {
  if (c == EOF) return;
  if (c == '\n') --line_;
  std::ungetc(c, file_);
}

bool File_Words::Refuse_End() {
  if (refusal_) return false;
  refusal_.fault = Word_Fault::file_ends;
  refusal_.line = word_line_;
  return false;
}

bool File_Words::Refuse(Word_Fault fault, int lowest, int highest) {
  return Refuse_At({word_line_, word_}, fault, lowest, highest);
}

bool File_Words::Refuse_At(const Place& place, Word_Fault fault, int lowest, int highest) {
  if (refusal_) return false;
  refusal_.fault = fault;
  refusal_.line = place.line;
  refusal_.word = place.word;
  refusal_.lowest = lowest;
  refusal_.highest = highest;
  return false;
}

std::string Word_Refusal_Text(const Word_Refusal& r) {
  const std::string word = Quoted_Value(r.word);
  std::string reason;
  switch (r.fault) {
    case Word_Fault::none: return "";
    case Word_Fault::not_a_number: reason = Not_A_Number_Text(r.word); break;
    case Word_Fault::not_whole: reason = word + " ist keine ganze Zahl"; break;
    case Word_Fault::beyond_range: reason = word + " liegt außerhalb des Zahlenbereichs"_cp; break;
    case Word_Fault::not_offered: reason = word + " ist kein angebotener Wert " + Range(r.lowest, r.highest); break;
    case Word_Fault::out_of_bounds:
      reason = word + " liegt nicht zwischen " + std::to_string(r.lowest) + " und " + std::to_string(r.highest);
      break;
    case Word_Fault::not_a_version: reason = word + " ist keine Dateiversion"; break;
    case Word_Fault::newer_version:
      reason = "Version " + word + " ist neuer als die des Programms (" + std::to_string(r.highest) + ")";
      break;
    case Word_Fault::damaged_text:
      reason = r.highest > 0 && r.word.size() > static_cast<std::size_t>(r.highest)
                   ? word + " ist länger als "_cp + std::to_string(r.highest) + " Zeichen"
                   : word + " enthält ein Steuerzeichen"_cp;
      break;
    case Word_Fault::wrong_length: reason = word + " ist nicht die Länge des folgenden Texts"_cp; break;
    case Word_Fault::file_ends:
      if (r.line == 0) return "die Datei ist leer";
      reason = r.values_short <= 0   ? "die Datei endet hier, vor ihrem letzten Wert"
               : r.values_short == 1 ? "die Datei endet hier, der Zeile fehlt 1 Wert"
                                     : "die Datei endet hier, der Zeile fehlen " + Values(r.values_short);
      break;
    case Word_Fault::after_last_block: reason = word + " steht nach dem letzten Block"; break;
  }
  return "Zeile " + std::to_string(r.line) + ": " + reason;
}
