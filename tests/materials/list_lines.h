// The running text of a captured output list, for the material printouts:
// every text line of the text blocks (the lines that begin with the writer's
// blank), without the paragraph and block-end records.
#pragma once

#include <sstream>
#include <string>

#include "output/list_capture.h"
#include "output/list_text_writer.h"
#include "support/code_page_text.h"

namespace materials_test {

inline std::string Text_Lines(const std::string& list) {
  std::istringstream in(list);
  std::string line, text;
  while (std::getline(in, line))
    if (!line.empty() && line[0] == ' ') text += line + "\n";
  return text;
}

// The text lines a writer puts into a fresh list.
template <typename Write>
std::string List_Text_Of(Write write) {
  output_test::List_Capture list;
  write(list.get());
  Close_Text_Block(list.get());
  return Text_Lines(list.text());
}

}  // namespace materials_test
