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

// The texts of the graphic blocks of a list: what stands between « and »
// (0xAE, 0xAF) in their drawing records (" 3 x y «text»", " 9 ... «text»",
// " 10 ... «text»": the labels of a sketch, the values of a stress diagram).
std::vector<std::string> Graphic_Texts(const std::string& list);

// Whether the line holds a number that reads 0 with a minus sign ("-0",
// "-0.", "-0.00", "-0e+00", "-0.0E5"): a "-0" that follows neither a letter,
// a digit nor a point, with its decimals all 0 and an exponent or none,
// where no digit or point follows.  "-0.5", "x-0", "1-0" and "-0.0.1" are no
// such number.
bool Prints_Signed_Zero(const std::string& line);

// Whether the line prints a number that is none: the word "nan" or "inf"
// (with or without a sign), standing alone, no letter on either side
// ("Steifenanteil", "Einfluss" hold none).
bool Prints_Non_Finite(const std::string& line);

// The text lines of a list that print a number that is none
// (Prints_Non_Finite).
std::vector<std::string> Non_Finite_Lines(const std::string& list);

// The text lines and the graphic texts of a list that hold a number reading
// 0 with a minus sign (Prints_Signed_Zero): the sign states nothing the
// digits show.  Coordinates of the drawing records ("-0.000000") are no
// printed number.
std::vector<std::string> Signed_Zero_Lines(const std::string& list);

// The text of a list line as it reads: the in-text escapes of the list
// (docs/list-format.md) taken out -- colours "╬{...}", styles "╬H", "╬r" ...,
// the openings of sub- and superscripts, whose characters stay -- and a tab
// "╬t" read as a blank.
std::string Line_As_Read(const std::string& line);

// Whether a line (as read) states a relation between two printed numbers
// that the numbers as printed do not keep: a number, with or without a unit
// after it, then " < ", " > ", " ≤ " or " ≥ " (0xF3, 0xF2), then the limit
// in what stands before the next relation, arrow (0x88), comma or colon
// outside brackets, bracketed text left out: a number right after the sign
// unless it is the factor of a named limit, else the number after the
// first " = ": "a_R = 198.0 mm < s_w = 198.0 mm", "h_w/t_w = 60.00 > 72·ε/η
// = 60.00" (both false), "U = 0.562  <  1", "a_R = 400.0 mm < 1.5 b_fu =
// 450.0 mm", "c/t = 166.67 < 506.58 (σ_com,Ed = 16.5 N/mm²)".  A relation
// whose left side is no number ("0.02 < κ ≤ 0.70", "t ≤ 40 mm") states
// nothing about printed numbers.
bool States_False_Relation(const std::string& line);

// The text lines of a list, its table blocks passed over, that state a
// relation between printed numbers that they do not keep
// (States_False_Relation).
std::vector<std::string> False_Relation_Lines(const std::string& list);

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
// ok" lines beside its pass (Not_Ok_Lines_Of_A_Pass), a number that reads
// 0 with a sign (Signed_Zero_Lines) or a relation between printed numbers
// that they do not keep (False_Relation_Lines) is recorded as a finding, a file of its
// own in the directory of findings (EC3_LIST_SCAN_DIRECTORY of the build),
// which the test List_Scan.NoFindings reads after every other test.  where:
// the list's file or the test's capture.
void Scan_Written_List(const std::string& list, const std::string& where);
// Every list (a file named *.OLI) under the directory, before a test's
// temporary directory goes.
void Scan_Written_Lists_Under(const std::filesystem::path& directory);

}  // namespace test_support
