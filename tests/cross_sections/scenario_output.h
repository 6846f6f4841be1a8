// Reading what a scenario process wrote.
#pragma once

#include <string>

namespace cross_section_test {

// How often part occurs in text.
inline int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

}  // namespace cross_section_test
