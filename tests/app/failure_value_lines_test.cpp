// The failure value -1 of a check is never printed as a utilisation: every
// list a batch run of the suite writes is read for such a line
// (batch_run::Run_Batch, Negative_Utilisation_Lines), and this test pins
// what the reading finds and what it passes over.  A list line such as
// "Maximale Ausnutzung [Schienenschweißnähte]: max U_GZT = -1.000 < 1 nicht
// ok !!" once stood for sections that carry nothing; the sketches' graphic
// blocks hold coordinates of the same form, which are no utilisations.
// The same reading finds a number that reads 0 with a sign.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch_run.h"
#include "support/code_page_text.h"

namespace {

TEST(Failure_Value_Lines, A_Negative_Utilisation_Is_Found_Wherever_It_Is_Printed) {
  struct Row {
    const char* line;  // UTF-8
    bool negative;
  } rows[] = {
      {" Maximale Ausnutzung [Schienenschweißnähte]: max U╬\\GZT╬r = -1.000  <  1  nicht ok !!", true},
      {" Maximale Ausnutzung: max U = -1.000  <  1", true},
      {"σ╬\\1,w,Ed╬r = 1.0 N/mm²  →  U╬\\w,1╬r = -0.500  <  1", true},
      {" Ermüdungsnachweis: max U=-2.000", true},
      {" Maximale Ausnutzung [Schienenschweißnähte]: max U╬\\GZT╬r nicht ermittelt (Nahtabschnitte statisch nicht "
       "wirksam)  nicht ok !!",
       false},
      {"σ╬\\1,w,Ed╬r = 1.0 N/mm²  →  U╬\\w,1╬r = 530.330  >  1", false},
      {" M╬\\y,Ed╬r = -150.0 kNm,  N╬\\Ed╬r = -1.000 kN", false},
      {" Interaktion U╬\\i╬r = U╬\\úσx╬r╬/3╬r+U╬\\úτ╬r╬/5╬r = 0.500", false},
      {" Auflager: -1.000 m von der Achse", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(batch_run::Prints_Negative_Utilisation(Cp(row.line)), row.negative);
  }
}

TEST(Failure_Value_Lines, Graphic_Blocks_Are_Passed_Over) {
  const std::string failed = Cp(" Maximale Ausnutzung: max U╬\\GZT╬r = -1.000  <  1");
  // A graphic block with a caption line, the window and records of
  // negative coordinates (one of them a text "U = -1.000" of a sketch),
  // then the text after the block.
  const std::string list = "#SHOWGRAFIC\n 0 0 0\n 1 0 0 Skizze\n-1\n-1.000000 11.000000 6.000000 -1.000000\n"
                           " 5 -1.000000 -1.000000\n 6 «U = -1.000»\n -1\n\n#SHOWPARA\n0x0\n4\n-1\n" +
                           failed + "\n#END_OF_TEXT\n";
  const std::vector<std::string> lines = batch_run::Negative_Utilisation_Lines(list);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], failed);
  EXPECT_TRUE(batch_run::Negative_Utilisation_Lines(list.substr(0, list.find("\n\n#SHOWPARA"))).empty());
}

// Every list a batch run of the suite writes is read for a number that
// reads 0 with a minus sign as well (batch_run::Signed_Zero_Lines): what
// counts as one, and what does not.
TEST(Signed_Zero_Lines, A_Zero_With_A_Sign_Is_Found_And_Other_Numbers_Are_Not) {
  const struct Row {
    const char* line;  // code page 850
    bool signed_zero;
  } rows[] = {
      {" N = -0.00 kN", true},
      {"-0.0", true},
      {" U = -0", true},
      {"(-0)", true},
      {"-0e+00", true},
      {" -0.00e+00", true},
      {" -0.000E5;", true},
      {" -0.0e5", true},
      {" -0.", true},
      {" -0.;", true},
      {" -0,5", true},
      {" -0e", true},       // no exponent without digits: "-0" ends before the 'e'
      {" -0.0e+", true},
      {" -0.0e-3x", true},
      {" -0.0e5.1", true},  // "-0.0" ends before the 'e'
      {"\xF3-0.00", true},  // after the list's sign <=
      {"-0.00-0.5", true},
      {" M = -0.0 kNm, N = 1.0 kN", true},
      {" 4      -1500.05      -0.01", false},
      {" -0.5", false},
      {" -0.05", false},
      {" -0.001", false},
      {"-0.0.1", false},
      {" -00", false},
      {" x-0", false},
      {"Stab-0", false},
      {" 1-0", false},
      {" 10-0.00", false},
      {" .-0", false},
      {" a-0.00", false},
      {" 1e-05", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(test_support::Prints_Signed_Zero(row.line), row.signed_zero);
    const std::vector<std::string> found = batch_run::Signed_Zero_Lines(std::string(row.line) + "\n");
    EXPECT_EQ(found, row.signed_zero ? std::vector<std::string>{row.line} : std::vector<std::string>{});
  }
  // The coordinates of a graphic block are no list numbers; its texts
  // between « and » (0xAE, 0xAF) are: the values of a stress diagram.
  const std::string list =
      "#SHOWGRAFIC\n 0 0 0\n-1\n-0.000000 11.000000\n 9 -0.000000 1.0 -0.000000 1.0 209 \xAE-0\xAF\n"
      " 9 1.0 1.0 1.0 1.0 209 \xAE-235\xAF\n 3 -0.000000 2.0 \xAE" "0\xAF\n -1\n\n#SHOWPARA\n0x0\n4\n-1\n V = -0.00 kN\n";
  EXPECT_EQ(test_support::Graphic_Texts(list), (std::vector<std::string>{"-0", "-235", "0"}));
  EXPECT_EQ(batch_run::Signed_Zero_Lines(list), (std::vector<std::string>{" V = -0.00 kN", "-0"}));
}

}  // namespace
