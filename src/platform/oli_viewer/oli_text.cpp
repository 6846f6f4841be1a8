#include "platform/oli_viewer/oli_text.h"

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

void Apply_Brace_Escape(std::string_view content, Text_Style& style) {
  std::string text(content);
  int code = 0, r = 0, g = 0, b = 0;
  const int fields = std::sscanf(text.c_str(), "C %d %d %d %d", &code, &r, &g, &b);
  if (fields == 1 && code == COLOUR_OFF) {
    style.coloured = false;
  } else if (fields == 4 && code == COLOUR_ON) {
    style.coloured = true;
    style.red = r;
    style.green = g;
    style.blue = b;
  }
}

}  // namespace

std::vector<Text_Run> Split_List_Text(std::string_view bytes, Text_Style& style) {
  std::vector<Text_Run> runs;
  std::string pending;
  const auto flush = [&]() {
    if (pending.empty()) return;
    runs.push_back({cp850::Cp850_To_Utf8(pending, true), style, false});
    pending.clear();
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != ESCAPE) {
      pending.push_back(bytes[i]);
      continue;
    }
    if (i + 1 >= bytes.size()) break;
    const char code = bytes[++i];
    flush();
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
      case 't': runs.push_back({"", style, true}); break;
      case '{': {
        const std::size_t end = bytes.find('}', i + 1);
        const std::size_t stop = end == std::string_view::npos ? bytes.size() : end;
        Apply_Brace_Escape(bytes.substr(i + 1, stop - i - 1), style);
        i = stop;
        break;
      }
      default: break;  // '@' and unknown escapes show nothing
    }
  }
  flush();
  return runs;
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
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out.push_back(c);
    }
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

std::vector<double> Read_Numbers(const std::string& line) {
  std::vector<double> values;
  const char* p = line.c_str();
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
