// Scans of the text lines of a list (code page 850) for numbers that no
// list may print.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

// The text lines of a list for which `holds` is true.  Graphic blocks hold
// coordinates such as "-1.000000", no text: they are passed over, from
// "#SHOWGRAFIC" over the "-1" that ends their caption lines to the "-1" (or
// " -1") that ends their drawing records (docs/list-format.md).
template <typename Predicate>
std::vector<std::string> Text_Lines_Where(const std::string& list, Predicate holds) {
  std::vector<std::string> lines;
  int graphic = 0;  // the "-1" lines still to come of the graphic block the line is in
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find('\n', start);
    if (end == std::string::npos) end = list.size();
    std::string line = list.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    start = end + 1;
    if (line.rfind("#SHOWGRAFIC", 0) == 0) {
      graphic = 2;
    } else if (graphic > 0) {
      if (line == "-1" || line == " -1") --graphic;
    } else if (holds(line)) {
      lines.push_back(line);
    }
  }
  return lines;
}

// The lines of a list that carry "nicht ok" when the list passes: its last
// verdict line (the final verdict's emphasis 0xCE 'B') reads "Nachweis
// erbracht", or, at print depth 0, where a pass prints no verdict line, it
// has none and its final maximum line ("max U = ... ok") says ok.  No list
// that carries a "nicht ok" of a check ends "Nachweis erbracht".  A pass
// within the tolerance of the print settings ("Nachweis erbracht  (5%
// Toleranz)") is no such pass: its verdict says that a utilisation above 1,
// "nicht ok" at its check, was taken within the tolerance.  Empty for every
// other list.
std::vector<std::string> Not_Ok_Lines_Of_A_Pass(const std::string& list);

// The scan of every list the test suite writes: a list that holds "nicht
// ok" lines beside its pass (Not_Ok_Lines_Of_A_Pass) is recorded as a
// finding, a file of its own in the directory of findings (EC3_LIST_SCAN_
// DIRECTORY of the build), which the test List_Scan.NoNotOkBesideAPass reads
// after every other test.  where: the list's file or the test's capture.
void Scan_Written_List(const std::string& list, const std::string& where);
// Every list (a file named *.OLI) under the directory, before a test's
// temporary directory goes.
void Scan_Written_Lists_Under(const std::filesystem::path& directory);

// Whether the line holds a number that reads 0 with a minus sign ("-0",
// "-0.", "-0.00", "-0e+00", "-0.0E5"): a "-0" that follows neither a letter,
// a digit nor a point, with its decimals all 0 and an exponent or none,
// where no digit or point follows.  "-0.5", "x-0", "1-0" and "-0.0.1" are no
// such number.
bool Prints_Signed_Zero(const std::string& line);

}  // namespace test_support
