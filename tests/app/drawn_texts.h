// The texts a session drew, read from the trace of its drawing calls
// (WKE_TRACE_DRAWING): each "pxText X Y «text»" line with its place.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace app_test {

struct Drawn_Text {
  int x, y;
  std::string text;
};

// The texts drawn in the part of the trace, in order, with their places.
inline std::vector<Drawn_Text> Texts_Drawn(const std::string& part) {
  std::vector<Drawn_Text> texts;
  for (std::size_t at = part.find("\npxText "); at != std::string::npos; at = part.find("\npxText ", at + 1)) {
    Drawn_Text t{};
    if (std::sscanf(part.c_str() + at + 1, "pxText %d %d", &t.x, &t.y) != 2) continue;
    const std::size_t end = part.find('\n', at + 1);
    const std::size_t open = part.find('\xAE', at), close = part.rfind('\xAF', end);
    if (open > end || close == std::string::npos || close < open) continue;
    t.text = part.substr(open + 1, close - open - 1);
    texts.push_back(t);
  }
  return texts;
}

}  // namespace app_test
