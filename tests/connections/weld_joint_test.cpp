// The weld records and the input check of a weld joint: the plate
// thickness of at least 4 mm, the throat limits of EN 1993-1-8 4.5.2 with
// and without the German annex's rules, the effective length and the
// minimum length of 4.5.1(2), compared with the lines they write.
#include "connections/weld_joint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "connection_test_support.h"
#include "support/code_page_text.h"

namespace {

using namespace connection_test;

std::string Marked(const std::string& utf8, const std::string& marker) { return " " + Cp(utf8) + "  " + marker + "\n"; }

using Weld_Input_Test = Connection_Test;

TEST_F(Weld_Input_Test, InitialisedRecords) {
  Weld_Record weld;
  weld.angle = 30.0;
  Init_Weld_Record(&weld);
  EXPECT_EQ(weld, (Weld_Record{4.0, 0.0, 90.0}));
  Weld_Joint joint;
  joint.U = 2.0;
  joint.weld.a = 5.0;
  Init_Weld_Joint(&joint);
  EXPECT_EQ(joint.weld, (Weld_Record{0.0, 0.0, 90.0}));
  EXPECT_EQ(joint.U, 0.0);
  EXPECT_EQ(joint.factors, nullptr);
  EXPECT_EQ(joint.load_mode, WELD_LOAD_ON_LENGTH);
  EXPECT_EQ(joint.plate_2.material.beta_w, 0.8);
}

TEST_F(Weld_Input_Test, ThroatLimits) {
  struct Case {
    const char* source;
    bool german;
    double a, t_1, t_2;
    bool detailed;
    int result;
    bool note;          // EC3_1_8_Note_Flag raised
    std::string lines;  // exact, code page 850
  };
  const std::string thin_t1 = Marked("Blechdicke t╬\\1╬r = 3.0 mm < 4.0 mm", Not_Ok());
  const std::vector<Case> cases = {
      {"plate 1 of 3 mm fails at any depth", false, 4.0, 3.0, 10.0, false, 1, false, thin_t1},
      {"plate 2 of 0 mm is left to the plate check", false, 4.0, 10.0, 0.0, false, 0, false, ""},
      {"no annex, a 2.5: the 3 mm rule at depth 0, the note raised", false, 2.5, 10.0, 10.0, false, 0, true,
       Marked("Nahtdicke a = 2.5 mm < a╬\\min╬r = 3 mm", Get_EC3_Condition_Marker())},
      {"annex, t 20 and 20, a 3.5: t_max^(1/2) - 0.5 = 3.97 fails, the 3 mm rule holds", true, 3.5, 20.0, 20.0, false,
       0, true,
       Marked("NA-DE: Blechdicke t╬\\max╬r ≥ 3 mm: Nahtdicke a = 3.5 mm < a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = 3.97 mm",
              Get_EC3_Condition_Marker())},
      {"annex, t 25 and 12, a 4.0: 25^(1/2) - 0.5 = 4.50 fails", true, 4.0, 25.0, 12.0, false, 0, true,
       Marked("NA-DE: Blechdicke t╬\\max╬r ≥ 3 mm: Nahtdicke a = 4.0 mm < a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = 4.50 mm",
              Get_EC3_Condition_Marker())},
      {"annex, t 25 and 12, a 4.6 holds silently", true, 4.6, 25.0, 12.0, false, 0, false, ""},
      {"annex, t 25 and 12, a 8.45: a_max = 0.7 * 12 = 8.4 not shown at depth 0", true, 8.45, 25.0, 12.0, false, 0,
       false, ""},
      {"annex, t 25 and 12, a 8.55: a_max shown at any depth, purple", true, 8.55, 25.0, 12.0, false, 0, false,
       " " + Cp("Nahtdicke a = 8.6 mm > a╬\\max╬r = 0.7╬/.╬rt╬\\min╬r = 8.4 mm (Schweißtechnik, s. DIN 18800)") + "  " +
           Purple() + "\n"},
      {"annex, t 35 and 10, a 4.5: the 5 mm rule fails red, no error, no note, no 3 mm line", true, 4.5, 35.0, 10.0,
       false, 0, false, Marked("NA-DE: Blechdicke t╬\\max╬r ≥ 30 mm: Nahtdicke a = 4.5 mm < a╬\\min╬r = 5 mm", Red())},
      // 4.96 < 5: written with the digits that read so (it once read "a =
      // 5.0 mm < a_min = 5 mm").
      {"annex, t 35 and 10, a 4.96: below the 5 mm rule, red", true, 4.96, 35.0, 10.0, false, 0, false,
       Marked("NA-DE: Blechdicke t╬\\max╬r ≥ 30 mm: Nahtdicke a = 4.96 mm < a╬\\min╬r = 5 mm", Red())},
      // Within the rules' 0.001 mm a throat counts as the minimum: the line
      // states what the check took, "≥", not "4.9995 mm < 5 mm" beside "ok".
      {"annex, t 35 and 10, a 4.9995, detailed: taken as 5 mm", true, 4.9995, 35.0, 10.0, true, 0, false,
       Marked("Blechdicke t╬\\1╬r = 35.0 mm > 4.0 mm", Ok()) + Marked("Blechdicke t╬\\2╬r = 10.0 mm > 4.0 mm", Ok()) +
           Marked("NA-DE: Blechdicke t╬\\max╬r ≥ 30 mm: Nahtdicke a = 5.0 mm ≥ a╬\\min╬r = 5 mm", Ok()) +
           Marked("Nahtdicke a = 5.0 mm < a╬\\max╬r = 0.7╬/.╬rt╬\\min╬r = 7.0 mm (Schweißtechnik, s. DIN 18800)", Ok()) +
           Marked("Nahtdicke a = 5.0 mm > a╬\\min╬r = 3 mm", Ok())},
      {"no annex, plates of 3.9995 mm, a 2.9995, detailed: both taken as their minimum", false, 2.9995, 3.9995, 3.9995,
       true, 0, false,
       Marked("Blechdicke t╬\\1╬r = 4.0 mm ≥ 4.0 mm", Ok()) + Marked("Blechdicke t╬\\2╬r = 4.0 mm ≥ 4.0 mm", Ok()) +
           Marked("Nahtdicke a = 3.0 mm ≥ a╬\\min╬r = 3 mm", Ok())},
      {"annex, t 35 and 10, a 5.0, detailed: every rule holds", true, 5.0, 35.0, 10.0, true, 0, false,
       Marked("Blechdicke t╬\\1╬r = 35.0 mm > 4.0 mm", Ok()) + Marked("Blechdicke t╬\\2╬r = 10.0 mm > 4.0 mm", Ok()) +
           Marked("NA-DE: Blechdicke t╬\\max╬r ≥ 30 mm: Nahtdicke a = 5.0 mm ≤ a╬\\min╬r = 5 mm", Ok()) +
           Marked("Nahtdicke a = 5.0 mm < a╬\\max╬r = 0.7╬/.╬rt╬\\min╬r = 7.0 mm (Schweißtechnik, s. DIN 18800)", Ok()) +
           Marked("Nahtdicke a = 5.0 mm > a╬\\min╬r = 3 mm", Ok())},
      {"no annex, t 25 and 12, a 4.0, detailed: only the 3 mm rule", false, 4.0, 25.0, 12.0, true, 0, false,
       Marked("Blechdicke t╬\\1╬r = 25.0 mm > 4.0 mm", Ok()) + Marked("Blechdicke t╬\\2╬r = 12.0 mm > 4.0 mm", Ok()) +
           Marked("Nahtdicke a = 4.0 mm > a╬\\min╬r = 3 mm", Ok())},
      {"a 0.05: no throat rule at all", true, 0.05, 12.0, 12.0, false, 0, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Use_German_Annex(c.german);
    EC3_1_8_Note_Flag = 0;
    Weld_Record weld{c.a, 100.0, 90.0};
    int result = -1;
    EXPECT_EQ(List_Text_Of([&](std::FILE* list) {
                result = Check_Weld_Throat_Limits(&weld, c.t_1, c.t_2, list, c.detailed);
              }),
              c.lines);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(EC3_1_8_Note_Flag, c.note ? 1 : 0);
    // Silently the same result and note.
    EC3_1_8_Note_Flag = 0;
    EXPECT_EQ(Check_Weld_Throat_Limits(&weld, c.t_1, c.t_2, nullptr, c.detailed), c.result);
    EXPECT_EQ(EC3_1_8_Note_Flag, c.note ? 1 : 0);
  }
  EC3_1_8_Note_Flag = 0;
}

TEST_F(Weld_Input_Test, MaximumThroatShownWhenDetailed) {
  Use_German_Annex(true);
  Weld_Record weld{8.45, 100.0, 90.0};
  const std::string lines = List_Text_Of([&](std::FILE* list) { Check_Weld_Throat_Limits(&weld, 12.0, 12.0, list, 1); });
  // 8.45 mm > 0.7·12 = 8.4 mm: written with the digits that read so (it
  // once read "8.4 mm > 8.4 mm").
  EXPECT_NE(lines.find(" " + Cp("Nahtdicke a = 8.45 mm > a╬\\max╬r = 0.7╬/.╬rt╬\\min╬r = 8.4 mm (Schweißtechnik, s. DIN "
                                "18800)") + "  " + Purple() + "\n"),
            std::string::npos)
      << lines;
  // An angle not given becomes 90°.
  weld.angle = 0.05;
  Check_Weld_Throat_Limits(&weld, 12.0, 12.0, nullptr, 0);
  EXPECT_EQ(weld.angle, 90.0);
}

// The number after "<name> = " in the line, read from where the name
// stands (code page 850); NaN when the line does not name it.
double Number_After(const std::string& line, const std::string& name, std::size_t* at) {
  const std::size_t found = line.find(name + " = ", *at);
  if (found == std::string::npos) return std::nan("");
  *at = found + name.size() + 3;
  return std::strtod(line.c_str() + *at, nullptr);
}

// Whether "a <sign> b" holds between the numbers as written.
bool Holds_As_Written(double a, const std::string& sign, double b) {
  if (sign == "<") return a < b;
  if (sign == ">") return a > b;
  if (sign == Cp("≤")) return a <= b;
  if (sign == Cp("≥")) return a >= b;
  return false;
}

// Every rule's line of a throat states a relation that its printed numbers
// bear out, and a throat the rules take as above the 0.1 mm from which they
// apply is printed above it (0.11 mm once read "Nahtdicke a = 0.1 mm <
// a_min = 3 mm"): throats about 0.1 mm and about each rule's limit (3 mm,
// the annex's 5 mm and t_max^(1/2) - 0.5 = 20^(1/2) - 0.5 = 3.972 mm, and
// its a_max = 0.7 · 0.2 = 0.14 mm of plates 0.2 mm thick), each side of it,
// written at every depth.
TEST_F(Weld_Input_Test, EveryThroatLineReadsAsTheRuleDecided) {
  const struct {
    const char* source;
    bool german;
    double t_1, t_2;
  } rules[] = {
      {"no annex: the 3 mm rule", false, 10.0, 10.0},
      {"annex, t 35: the 5 mm rule", true, 35.0, 10.0},
      {"annex, t 20: the root rule and a_max", true, 20.0, 20.0},
      {"annex, plates 0.2 mm: a_max = 0.14 mm", true, 0.2, 0.2},
  };
  const double throats[] = {0.1,  0.10001, 0.11, 0.13999, 0.14, 0.14001, 0.15,  2.95,  2.9995, 2.999,
                            3.0, 3.0005,  3.01, 3.97,    3.9722, 3.98,  4.9995, 4.99999, 5.0,  5.00001};
  for (const auto& rule : rules) {
    for (const double a : throats) {
      for (const int detailed : {0, 1}) {
        SCOPED_TRACE(std::string(rule.source) + ", a = " + std::to_string(a) + (detailed ? ", detailed" : ""));
        Use_German_Annex(rule.german);
        Weld_Record weld{a, 100.0, 90.0};
        const std::string lines =
            List_Text_Of([&](std::FILE* list) { Check_Weld_Throat_Limits(&weld, rule.t_1, rule.t_2, list, detailed); });
        for (std::size_t at = lines.find(Cp("Nahtdicke a = ")); at != std::string::npos;
             at = lines.find(Cp("Nahtdicke a = "), at + 1)) {
          const std::string line = lines.substr(at, lines.find('\n', at) - at);
          std::size_t from = 0;
          const double written = Number_After(line, "Nahtdicke a", &from);
          const std::size_t sign_at = line.find(' ', line.find(' ', from) + 1) + 1;
          const std::string sign = line.substr(sign_at, line.find(' ', sign_at) - sign_at);
          const std::size_t limit_at = line.rfind(" = ", line.find(" mm", sign_at));
          const double limit = std::strtod(line.c_str() + limit_at + 3, nullptr);
          EXPECT_TRUE(Holds_As_Written(written, sign, limit)) << line;
          EXPECT_EQ(written > 0.1, a > 0.1) << line;
        }
      }
    }
  }
  EC3_1_8_Note_Flag = 0;
}

TEST_F(Weld_Input_Test, EffectiveAndMinimumLength) {
  Weld_Record weld{8.0, 40.0, 90.0};
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { EXPECT_EQ(Calc_Weld_Effective_Length(&weld, list), 40.0); }),
            Cp(" wirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = 40.0 mm\n"));
  weld.l_w = 0.0;
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { EXPECT_EQ(Calc_Weld_Effective_Length(&weld, list), 0.0); }), "");

  struct Case {
    const char* source;
    double a, l_eff;
    bool detailed;
    int result;
    std::string lines;
  };
  const std::string not_effective = Cp("  →  statisch nicht wirksam ") + Purple() + "\n";
  const std::vector<Case> cases = {
      {"l 40, a 8: 30 mm holds, 6a = 48 mm fails", 8.0, 40.0, false, 1,
       " " + Cp("wirksame Nahtlänge l╬\\eff╬r = 40.0 mm < 6╬/.╬ra = 48.0 mm") + not_effective},
      {"the same, detailed", 8.0, 40.0, true, 1,
       Marked("wirksame Nahtlänge l╬\\eff╬r = 40.0 mm > 30 mm", Ok()) + " " +
           Cp("wirksame Nahtlänge l╬\\eff╬r = 40.0 mm < 6╬/.╬ra = 48.0 mm") + not_effective},
      {"l 20, a 4: both fail at depth 0", 4.0, 20.0, false, 1,
       " " + Cp("wirksame Nahtlänge l╬\\eff╬r = 20.0 mm < 30 mm") + not_effective + " " +
           Cp("wirksame Nahtlänge l╬\\eff╬r = 20.0 mm < 6╬/.╬ra = 24.0 mm") + not_effective},
      {"l 30, a 5: both hold exactly (strict comparisons)", 5.0, 30.0, false, 0, ""},
      {"no length: no lines", 4.0, 0.0, true, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    int result = -1;
    EXPECT_EQ(List_Text_Of([&](std::FILE* list) { result = Check_Weld_Min_Length(c.a, c.l_eff, list, c.detailed); }),
              c.lines);
    EXPECT_EQ(result, c.result);
  }
}

TEST_F(Weld_Input_Test, JointInputCheck) {
  Partial_Safety_Factors factors = Standard_Factors();
  Weld_Joint joint;
  Init_Weld_Joint(&joint);
  joint.weld = {4.0, 250.0, 90.0};
  joint.plate_1 = Plate(GRADE_S235, 20.0);
  joint.plate_2 = Plate(GRADE_S275, 12.0);
  joint.factors = &factors;
  EXPECT_EQ(Check_Weld_Joint_Input(&joint, nullptr, 0), 0);
  EXPECT_EQ(joint.l_eff, 250.0);
  EXPECT_EQ(joint.plate_1.material.f_u, 360.0);
  EXPECT_EQ(joint.plate_2.material.f_u, 430.0);
  EXPECT_EQ(joint.plate_2.material.beta_w, 0.85);

  // Plates whose grade has no strengths above 40 mm: both are reported,
  // the second although the first failed; no effective length.
  Weld_Joint failing = joint;
  failing.l_eff = 0.0;
  failing.plate_1 = Plate(22, 50.0);  // S275 MH/MLH
  failing.plate_2 = Plate(22, 50.0);
  const std::string lines = List_Text_Of([&](std::FILE* list) { EXPECT_EQ(Check_Weld_Joint_Input(&failing, list, 0), 1); });
  EXPECT_NE(lines.find("Blech 1: "), std::string::npos) << lines;
  EXPECT_NE(lines.find("Blech 2: "), std::string::npos) << lines;
  EXPECT_EQ(failing.l_eff, 0.0);
  EXPECT_EQ(Check_Weld_Joint_Input(nullptr, nullptr, 0), 1);
}

}  // namespace
