/*
 * Reads a stream by words, bytes or lines while counting lines and the words on each, and folds
 * those counts into one number, the shape of the text. Each way of reading reports word starts to
 * Count_Word_Start and line ends to Count_Line_End, so they can be mixed on one stream. Marks and
 * the single-byte undo restore the counts together with the stream position. The first refusal is
 * held until Take_Refusal fetches it, and Word_Refusal_Text turns a refusal into a German message.
 */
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

// The 1 added makes a line without words count: from shape 0, one empty line gives 1 and a second
// 1000004. Unsigned arithmetic wraps, so long files are no special case.
unsigned long long Line_Shape(unsigned long long shape, int words) {
  return shape * 1000003ULL + static_cast<unsigned long long>(words) + 1ULL;
}

// "a b", CR LF, CR LF, "c" gives 2, 0, 1. A text that ends with a line end gets a final 0, and an
// empty text gives a single 0.
std::vector<int> Words_Per_Line(std::string_view text) {
  std::vector<int> lines(1, 0);
  bool in_word = false, after_cr = false;
  for (const char c : text) {
    if (Is_White(static_cast<unsigned char>(c))) {
      in_word = false;
      // CR, LF and CR LF each end one line, as File_Words counts them.
      if ((c == '\n' && !after_cr) || c == '\r') lines.push_back(0);
      after_cr = c == '\r';
    } else {
      after_cr = false;
      if (!in_word) {
        in_word = true;
        ++lines.back();
      }
    }
  }
  return lines;
}

void File_Words::Count_Word_Start() {
  Counts& n = counts_;
  if (n.line != n.word_line) {
    // The last word's line, then the lines without a word since.
    if (n.word_line > 0) n.shape = Line_Shape(n.shape, n.words_on_line);
    for (int skipped = n.word_line > 0 ? n.word_line + 1 : 1; skipped < n.line; ++skipped)
      n.shape = Line_Shape(n.shape, 0);
    n.word_line = n.line;
    n.words_on_line = 0;
  }
  ++n.words_on_line;
}

bool File_Words::Next(std::string_view* word) {
  word_.clear();
  flockfile(file_);
  int c = getc_unlocked(file_);
  for (; c != EOF && Is_White(c); c = getc_unlocked(file_))
    if (c == '\n' || c == '\r' || counts_.after_cr) Count_Line_End(c);
  for (; c != EOF && !Is_White(c); c = getc_unlocked(file_)) word_ += static_cast<char>(c);
  // The white space that ends the word goes back uncounted. If it is a line end, the line number
  // therefore still is the word's own when Count_Word_Start runs below.
  if (c != EOF) std::ungetc(c, file_);
  funlockfile(file_);
  counts_.in_word = false;
  if (word_.empty()) return Refuse_End();
  counts_.after_cr = false;
  Count_Word_Start();
  if (word) *word = word_;
  return true;
}

void File_Words::Count_Byte(int c) {
  if (c > ' ') {
    // No white space and no line end: most bytes of a file.
    counts_.after_cr = false;
    if (!counts_.in_word) {
      counts_.in_word = true;
      Count_Word_Start();
    }
    return;
  }
  Count_Line_End(c);
  // Control bytes that are not white space, such as 0x01, begin or continue a word, as they do in
  // Next.
  if (Is_White(c)) {
    counts_.in_word = false;
  } else if (!counts_.in_word) {
    counts_.in_word = true;
    Count_Word_Start();
  }
}

int File_Words::Get() {
  // Unget restores this snapshot. It holds one step only, so an Unget must follow the Get that
  // returned its byte.
  before_get_ = counts_;
  const int c = std::fgetc(file_);
  if (c != EOF) Count_Byte(c);
  return c;
}

void File_Words::Unget(int c) {
  if (c == EOF) return;
  counts_ = before_get_;
  std::ungetc(c, file_);
}

// The white space passed over stays consumed and counted; only the first byte of the next word is
// given back.
bool File_Words::At_End() {
  int c = Get();
  while (c != EOF && Is_White(c)) c = Get();
  if (c == EOF) return true;
  Unget(c);
  return false;
}

// Bytes beyond limit are still read and counted but not kept: with limit 3, "abcdef" gives "abc"
// and the stream stands at the next line. An empty line returns true, because its line end was
// read; false comes at the end of the file.
bool File_Words::Read_Line(std::string* line, std::size_t limit) {
  line->clear();
  // Byte by byte as Get counts them, under one lock of the stream (the
  // annex files are searched line by line for their keys at every read of
  // a position).
  flockfile(file_);
  int c = getc_unlocked(file_);
  char kept[128];  // the line's bytes gathered before they are appended
  std::size_t held = 0, room = limit;
  for (; c != EOF && c != '\n' && c != '\r'; c = getc_unlocked(file_)) {
    if (c > ' ') {
      counts_.after_cr = false;
      if (!counts_.in_word) {
        counts_.in_word = true;
        Count_Word_Start();
      }
    } else {
      Count_Byte(c);
    }
    if (room == 0) continue;
    --room;
    kept[held++] = static_cast<char>(c);
    // Emptied as soon as it is full, so held is always a free index at the next byte.
    if (held == sizeof kept) {
      line->append(kept, held);
      held = 0;
    }
  }
  line->append(kept, held);
  const bool read = c != EOF || !line->empty();
  before_get_ = counts_;
  if (c != EOF) Count_Byte(c);
  if (c == '\r') {
    // The LF of a CR LF belongs to the same line end.
    const int next = getc_unlocked(file_);
    before_get_ = counts_;
    // Any byte but LF belongs to the next line and goes back uncounted.
    if (next == '\n')
      Count_Byte(next);
    else if (next != EOF)
      std::ungetc(next, file_);
  }
  funlockfile(file_);
  return read;
}

// A stream that cannot tell its position gives an invalid mark, which Return_To refuses.
File_Words::Mark File_Words::Here() const {
  Mark mark;
  mark.valid = std::fgetpos(file_, &mark.position) == 0;
  mark.counts = counts_;
  mark.word = word_;
  return mark;
}

bool File_Words::Return_To(const Mark& mark) {
  if (!mark.valid || std::fsetpos(file_, &mark.position) != 0) return false;
  // before_get_ is set as well, or an Unget could bring back counts from the place just left. A
  // refusal already held is not undone.
  counts_ = before_get_ = mark.counts;
  word_ = mark.word;
  return true;
}

bool File_Words::Rewind() {
  if (std::fseek(file_, 0, SEEK_SET) != 0) return false;
  // fseek clears the end-of-file mark but not the error mark.
  std::clearerr(file_);
  counts_ = before_get_ = Counts{};
  word_.clear();
  return true;
}

Word_Refusal File_Words::Take_Refusal() {
  Word_Refusal taken = refusal_;
  refusal_ = Word_Refusal{};
  return taken;
}

void File_Words::Keep_Refusal(const Word_Refusal& refusal) {
  if (!refusal_) refusal_ = refusal;
}

// Returns false in every case, so that a reader can return the call directly. The line is that of
// the last word read, 0 when there was none.
bool File_Words::Refuse_End() {
  if (refusal_) return false;
  refusal_.fault = Word_Fault::file_ends;
  refusal_.line = counts_.word_line;
  return false;
}

bool File_Words::Refuse(Word_Fault fault, int lowest, int highest) {
  return Refuse_At({counts_.word_line, word_}, fault, lowest, highest);
}

bool File_Words::Refuse_At(const Place& place, Word_Fault fault, int lowest, int highest) {
  // The first refusal wins; later ones are dropped until it has been taken.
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
      // With highest 50, a word of 60 characters is reported as too long; one of 40, or any word
      // with highest 0, as holding a control character.
      reason = r.highest > 0 && r.word.size() > static_cast<std::size_t>(r.highest)
                   ? word + " ist länger als "_cp + std::to_string(r.highest) + " Zeichen"
                   : word + " enthält ein Steuerzeichen"_cp;
      break;
    case Word_Fault::wrong_length: reason = word + " ist nicht die Länge des folgenden Texts"_cp; break;
    case Word_Fault::file_ends:
      // Returned without the "Zeile" prefix, as no word gave a line to name.
      if (r.line == 0) return "die Datei ist leer";
      reason = r.values_short <= 0   ? "die Datei endet hier, vor ihrem letzten Wert"
               : r.values_short == 1 ? "die Datei endet hier, der Zeile fehlt 1 Wert"
                                     : "die Datei endet hier, der Zeile fehlen " + Values(r.values_short);
      break;
    case Word_Fault::part_ends: reason = word + " beginnt schon den nächsten Abschnitt, davor fehlen Werte"_cp; break;
    case Word_Fault::after_last_block: reason = word + " steht nach dem letzten Block"; break;
    case Word_Fault::unquoted_name: reason = word + " ist kein Name zwischen « und »"_cp; break;
    case Word_Fault::unclosed_name: reason = "der Name " + word + " endet nicht mit »"_cp; break;
  }
  return "Zeile " + std::to_string(r.line) + ": " + reason;
}
