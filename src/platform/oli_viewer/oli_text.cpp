#include "platform/oli_viewer/oli_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/cp850_text.h"

namespace oli_viewer {

namespace {

constexpr char ESCAPE = '\xCE';
constexpr char QUOTE_OPEN = '\xAE';
constexpr char QUOTE_CLOSE = '\xAF';
constexpr int COLOUR_ON = 1;
constexpr int COLOUR_OFF = 768;

// The colour escapes as the program writes them, "C 768" and "C 1 r g b"
// (single blanks, numbers of at most three digits, nothing else): read
// without sscanf, which took a twentieth of a long list's render.  Any
// other form is read by sscanf, as before.
int Read_Simple_Colour(std::string_view content, int* values) {
  if (content.size() < 3 || content[0] != 'C' || content[1] != ' ') return -1;
  int count = 0;
  for (std::size_t i = 2; i < content.size(); ++count) {
    if (count == 4) return -1;
    std::size_t digits = 0;
    int value = 0;
    for (; i < content.size() && content[i] >= '0' && content[i] <= '9' && digits < 4; ++i, ++digits)
      value = value * 10 + (content[i] - '0');
    if (digits == 0 || digits > 3) return -1;
    values[count] = value;
    if (i < content.size()) {
      if (content[i] != ' ' || i + 1 == content.size()) return -1;
      ++i;
    }
  }
  return count;
}

void Apply_Brace_Escape(std::string_view content, Text_Style& style) {
  int values[4] = {0, 0, 0, 0};
  int fields = Read_Simple_Colour(content, values);
  if (fields < 0) {
    const std::string text(content);
    fields = std::sscanf(text.c_str(), "C %d %d %d %d", &values[0], &values[1], &values[2], &values[3]);
  }
  if (fields == 1 && values[0] == COLOUR_OFF) {
    style.coloured = false;
  } else if (fields == 4 && values[0] == COLOUR_ON) {
    style.coloured = true;
    style.red = values[1];
    style.green = values[2];
    style.blue = values[3];
  }
}

// The UTF-8 of each byte of the upper half, the font's signs in place of
// their code-page-850 characters (cp850::Cp850_To_Utf8).
struct Upper_Half_Utf8 {
  char bytes[128][4];
  unsigned char length[128];
  Upper_Half_Utf8() {
    for (int i = 0; i < 128; ++i) {
      const char byte = static_cast<char>(0x80 + i);
      const std::string utf8 = cp850::Cp850_To_Utf8(std::string_view(&byte, 1), true);
      length[i] = static_cast<unsigned char>(utf8.size());
      utf8.copy(bytes[i], utf8.size());
    }
  }
};

// A character of text with &, <, > and " written as HTML entities.
void Append_Escaped(std::string& out, char c) {
  switch (c) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '"': out += "&quot;"; break;
    default: out.push_back(c);
  }
}

}  // namespace

void Split_List_Runs(std::string_view bytes, Text_Style& style, std::vector<List_Run>& runs) {
  runs.clear();
  std::size_t pending = 0;  // where the text not yet in a run begins
  const auto flush = [&](std::size_t end) {
    if (end > pending) runs.push_back({bytes.substr(pending, end - pending), style, false});
  };
  std::size_t i = 0;
  for (; i < bytes.size(); ++i) {
    if (bytes[i] != ESCAPE) continue;
    if (i + 1 >= bytes.size()) break;
    flush(i);
    const char code = bytes[++i];
    switch (code) {
      case '\\': style.subscript = true, style.superscript = false; break;
      case '/': style.superscript = true, style.subscript = false; break;
      case 'r':
        style = Text_Style{.coloured = style.coloured, .red = style.red, .green = style.green, .blue = style.blue};
        break;
      case 'H': style.strong = true; break;
      case 'S': style.secondary = true; break;
      case '_': style.title = true; break;
      case 'u': style.mark = true; break;
      case 'B': style.verdict = true; break;
      case 't': runs.push_back({{}, style, true}); break;
      case '{': {
        const std::size_t end = bytes.find('}', i + 1);
        const std::size_t stop = end == std::string_view::npos ? bytes.size() : end;
        Apply_Brace_Escape(bytes.substr(i + 1, stop - i - 1), style);
        i = stop;
        break;
      }
      default: break;  // '@' and unknown escapes show nothing
    }
    pending = i + 1;
  }
  // an escape byte at the end shows nothing
  flush(std::min(i, bytes.size()));
}

std::vector<Text_Run> Split_List_Text(std::string_view bytes, Text_Style& style) {
  std::vector<List_Run> list_runs;
  Split_List_Runs(bytes, style, list_runs);
  std::vector<Text_Run> runs;
  runs.reserve(list_runs.size());
  for (const List_Run& run : list_runs) runs.push_back({cp850::Cp850_To_Utf8(run.bytes, true), run.style, run.tab});
  return runs;
}

void Append_Html_Text(std::string& out, std::string_view cp850) {
  static const Upper_Half_Utf8 upper;
  for (const char c : cp850) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) out.append(upper.bytes[byte - 0x80], upper.length[byte - 0x80]);
    else Append_Escaped(out, c);
  }
}

std::string Plain_List_Text(std::string_view bytes) {
  Text_Style style;
  std::string text;
  for (const Text_Run& run : Split_List_Text(bytes, style)) text += run.tab ? " " : run.text;
  return text;
}

std::string Escape_Html(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (const char c : utf8) {
    Append_Escaped(out, c);
  }
  return out;
}

std::string Quoted_Text(std::string_view line) {
  const std::size_t open = line.find(QUOTE_OPEN);
  if (open == std::string_view::npos) return "";
  const std::size_t close = line.find(QUOTE_CLOSE, open + 1);
  return std::string(line.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1));
}

int Record_Int(double value) {
  constexpr double LIMIT = 1e9;
  if (std::isnan(value)) return 0;
  if (value > LIMIT) return static_cast<int>(LIMIT);
  if (value < -LIMIT) return static_cast<int>(-LIMIT);
  return static_cast<int>(value);
}

std::vector<double> Read_Numbers(std::string_view line) {
  // A copy of its own, so that the reading stops at the line's end.
  const std::string text(line);
  std::vector<double> values;
  const char* p = text.c_str();
  for (;;) {
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    if (end == p) break;
    values.push_back(v);
    p = end;
  }
  return values;
}

}  // namespace oli_viewer
