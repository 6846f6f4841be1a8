// The damage equivalence factors by crane class (EN 1991-3 Table 2.12), the
// factor line, the γ_Mf line (EN 1993-1-9 Table 3.1) and the "Parameter"
// section of the input protocol.
#include "crane_runway/fatigue_parameters.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "crane_runway/fatigue_verification.h"
#include "materials/list_lines.h"
#include "materials/nad_set.h"
#include "notch_point_fixtures.h"
#include "support/code_page_text.h"
#include "support/test_support.h"

using materials_test::List_Text_Of;
using namespace notch_test;

namespace {

// Exact comparison is deliberate: the factors must be the same decimal literals as the table, not
// values computed from a formula. For classes out of range the two checks below expect clamping,
// so -3 reads the S0 row (0.198) and 12 the S9 row (1.320).
TEST(Damage_Equivalence_Factors, Crane_Classes_S0_To_S9) {
  // EN 1991-3 Table 2.12, λ_σ and λ_τ as tabulated (three decimals).
  const Damage_Equivalence_Factors table[CRANE_CLASS_COUNT] = {
      {0.198, 0.379}, {0.250, 0.436}, {0.315, 0.500}, {0.397, 0.575}, {0.500, 0.660},
      {0.630, 0.758}, {0.794, 0.871}, {1.000, 1.000}, {1.260, 1.149}, {1.587, 1.320}};
  // The table is sized by CRANE_CLASS_COUNT but holds ten rows: a smaller count would not compile,
  // and a larger one would compare the added classes with zeros.
  for (int c = 0; c < CRANE_CLASS_COUNT; ++c) {
    SCOPED_TRACE("S" + std::to_string(c));
    EXPECT_EQ(Get_Crane_Class_Factors(c).lambda_sigma, table[c].lambda_sigma);
    EXPECT_EQ(Get_Crane_Class_Factors(c).lambda_tau, table[c].lambda_tau);
  }
  // A damaged class takes the nearest one.
  EXPECT_EQ(Get_Crane_Class_Factors(-3).lambda_sigma, 0.198);
  EXPECT_EQ(Get_Crane_Class_Factors(12).lambda_tau, 1.320);
}

// One row: the change made to a default position, the four factors expected in its fatigue block
// afterwards, and the line expected in the list.
struct Factor_Case {
  const char* source;
  // Runs on a position that already holds the fatigue defaults, so a row states only what differs
  // from them.
  std::function<void(Position_Record&)> set;
  double sigma, tau, sigma_next, tau_next;
  std::string line;  // UTF-8, without the writer's leading blank
};

const std::string FACTORS = "Schadensäquivalenzfaktoren ";

std::vector<Factor_Case> Factor_Cases() {
  // Leaves lambda_from_crane_class at its default; these rows hold only while that default takes
  // the factors from the class.
  auto from_class = [](int c) {
    return [c](Position_Record& p) { p.crane_rail.crane_class = c; };
  };
  // The returned closure outlives this call, so it must capture the four numbers by value;
  // references would dangle by the time the test runs it.
  auto given = [](double sigma, double tau, double sigma_next, double tau_next) {
    return [=](Position_Record& p) {
      Fatigue_Block& b = p.fatigue_block;
      b.lambda_from_crane_class = 0;
      b.lambda_sigma = sigma;
      b.lambda_tau = tau;
      b.lambda_sigma_next = sigma_next;
      b.lambda_tau_next = tau_next;
    };
  };
  // The last two rows fix when the next-class part is printed. With 0.7005 and 0.7995 both
  // differences are 0.0005 and the part is left out, though the fields keep their values. With 0.7
  // and 0.802 only the shear factor differs, by 0.002, and that is enough to print both next-class
  // factors.
  return {
      {"S2 from the class, the next class S3", from_class(2), 0.315, 0.500, 0.397, 0.575,
       FACTORS + "für Kranklasse S2: λ╬\\σ╬r = 0.315, λ╬\\τ╬r = 0.500,  Kranklasse S3: λ╬\\σ+╬r = 0.397, "
                 "λ╬\\τ+╬r = 0.575"},
      {"S4 from the class, the next class S5", from_class(4), 0.500, 0.660, 0.630, 0.758,
       FACTORS + "für Kranklasse S4: λ╬\\σ╬r = 0.500, λ╬\\τ╬r = 0.660,  Kranklasse S5: λ╬\\σ+╬r = 0.630, "
                 "λ╬\\τ+╬r = 0.758"},
      {"S9 with next-class factors 0: those of S9", from_class(9), 1.587, 1.320, 1.587, 1.320,
       FACTORS + "für Kranklasse S9: λ╬\\σ╬r = 1.587, λ╬\\τ╬r = 1.320,  λ╬\\σ+╬r = 1.587, λ╬\\τ+╬r = 1.320"},
      {"S9 with given next-class factors: they stand",
       [](Position_Record& p) {
         p.crane_rail.crane_class = 9;
         // Both values lie above S9's own 1.587 and 1.320, which is why they survive.
         p.fatigue_block.lambda_sigma_next = 1.8;
         p.fatigue_block.lambda_tau_next = 1.5;
       },
       1.587, 1.320, 1.8, 1.5,
       FACTORS + "für Kranklasse S9: λ╬\\σ╬r = 1.587, λ╬\\τ╬r = 1.320,  λ╬\\σ+╬r = 1.800, λ╬\\τ+╬r = 1.500"},
      // A position switched from S3 to S9 still holds S4's factors as its
      // next class; kept, they would verify the wheel stresses with less
      // than S9's own.
      {"S9 after S3: the stale next-class factors of S4 give way to S9's",
       [](Position_Record& p) {
         p.crane_rail.crane_class = 3;
         // This first call stores 0.500 and 0.660 as next-class factors. The call under test then
         // finds them non-zero but below 1.587 and 1.320, so a check for zero alone would not
         // replace them.
         Set_Damage_Equivalence_Factors(&p, nullptr);
         p.crane_rail.crane_class = 9;
       },
       1.587, 1.320, 1.587, 1.320,
       FACTORS + "für Kranklasse S9: λ╬\\σ╬r = 1.587, λ╬\\τ╬r = 1.320,  λ╬\\σ+╬r = 1.587, λ╬\\τ+╬r = 1.320"},
      {"S9 with one next-class factor above S9's and one below: only the one above stands",
       [](Position_Record& p) {
         p.crane_rail.crane_class = 9;
         // The two factors are judged separately: 1.6 exceeds 1.587 and stays, 1.3 is below 1.320
         // and is raised to it.
         p.fatigue_block.lambda_sigma_next = 1.6;
         p.fatigue_block.lambda_tau_next = 1.3;
       },
       1.587, 1.320, 1.6, 1.320,
       FACTORS + "für Kranklasse S9: λ╬\\σ╬r = 1.587, λ╬\\τ╬r = 1.320,  λ╬\\σ+╬r = 1.600, λ╬\\τ+╬r = 1.320"},
      {"bending girder: the given factors also for the next class",
       [](Position_Record& p) {
         // The class switch keeps its default here, yet the given 0.8 and 0.9 are used and no
         // class is named. The next-class values 0.3 and 0.2 are overwritten with the same pair,
         // so the line has no next-class part.
         p.crane_girder = 0;
         Fatigue_Block& b = p.fatigue_block;
         b.lambda_sigma = 0.8;
         b.lambda_tau = 0.9;
         b.lambda_sigma_next = 0.3;
         b.lambda_tau_next = 0.2;
       },
       0.8, 0.9, 0.8, 0.9, FACTORS + "λ╬\\σ╬r = 0.800, λ╬\\τ╬r = 0.900"},
      {"given factors, next class within 0.001: no next-class part", given(0.7, 0.8, 0.7005, 0.7995), 0.7, 0.8,
       0.7005, 0.7995, FACTORS + "λ╬\\σ╬r = 0.700, λ╬\\τ╬r = 0.800"},
      {"given factors, next class beyond 0.001", given(0.7, 0.8, 0.7, 0.802), 0.7, 0.8, 0.7, 0.802,
       FACTORS + "λ╬\\σ╬r = 0.700, λ╬\\τ╬r = 0.800,  λ╬\\σ+╬r = 0.700, λ╬\\τ+╬r = 0.802"},
  };
}

TEST(Damage_Equivalence_Factors, Fields_And_Line_By_Girder_And_Source) {
  for (const Factor_Case& c : Factor_Cases()) {
    SCOPED_TRACE(c.source);
    Position_Record p;
    // Must come before the row's change, which it could otherwise overwrite.
    Init_Fatigue_Defaults(&p);
    c.set(p);
    // Copied after the row's change and before either call, because Set_Damage_Equivalence_Factors
    // alters the record in place; both runs thus start from the same state.
    Position_Record silent = p;
    Set_Damage_Equivalence_Factors(&silent, nullptr);
    EXPECT_EQ(List_Text_Of([&](std::FILE* list) { Set_Damage_Equivalence_Factors(&p, list); }),
              " " + Cp(c.line) + "\n");
    // With and without a list the same rules.
    for (const Fatigue_Block* b : {&p.fatigue_block, &silent.fatigue_block}) {
      EXPECT_EQ(b->lambda_sigma, c.sigma);
      EXPECT_EQ(b->lambda_tau, c.tau);
      EXPECT_EQ(b->lambda_sigma_next, c.sigma_next);
      EXPECT_EQ(b->lambda_tau_next, c.tau_next);
    }
  }
}

// The shipped annexes in force, "Deutschland" activated on first use.
class Fatigue_Safety_Factor_Line : public testing::Test {
 protected:
  // The fixture's members are built before SetUp and destroyed after TearDown, so both environment
  // variables are in place whenever the annex state is dropped. Dropping it again afterwards keeps
  // these annexes from reaching later tests.
  void SetUp() override { Forget_NAD_State(); }
  void TearDown() override { Forget_NAD_State(); }

  // Has to be declared before user_annexes_, whose initialiser reads its path; members are
  // initialised in declaration order.
  test_support::Temporary_Directory dram_;
  test_support::Scoped_Environment_Variable data_{
      "DATA", (std::string(EC3_TEST_DATA "/../../examples/environment/DATA")).c_str()};
  test_support::Scoped_Environment_Variable user_annexes_{"DRAM", dram_.path().c_str()};
};

TEST_F(Fatigue_Safety_Factor_Line, Concept_Consequence_And_Gamma_Mf) {
  // γ_Mf of EN 1993-1-9 Table 3.1 as the German annex takes them: damage
  // tolerant 1.00 (low) and 1.15 (high), safe life 1.15 and 1.35.
  struct Row {
    const char* source;
    // Concept 0 is damage tolerant and 1 safe life; consequence 0 is low and 1 high. Two different
    // pairs give 1.15, so only the texts tell those rows apart.
    int standard, design_concept, consequence;
    std::string line;
  } rows[] = {
      {"damage tolerant, high", 1, 0, 1,
       "Bemessungskonzept: Schadenstoleranz,  Schadensfolgen: hoch  →  Ermüdungsfestigkeit γ╬\\Mf╬r = 1.15"},
      {"safe life, low: the second annex value", 1, 1, 0,
       "Bemessungskonzept: Versagen ohne Vorankündigung,  Schadensfolgen: niedrig  →  "
       "Ermüdungsfestigkeit γ╬\\Mf╬r = 1.15"},
      {"safe life, high", 1, 1, 1,
       "Bemessungskonzept: Versagen ohne Vorankündigung,  Schadensfolgen: hoch  →  "
       "Ermüdungsfestigkeit γ╬\\Mf╬r = 1.35"},
      {"damage tolerant, low", 1, 0, 0,
       "Bemessungskonzept: Schadenstoleranz,  Schadensfolgen: niedrig  →  Ermüdungsfestigkeit γ╬\\Mf╬r = 1.00"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Fatigue_Block block;
    block.gamma_Mf_standard = row.standard;
    block.design_concept = row.design_concept;
    block.consequence_class = row.consequence;
    block.gamma_Mf = Get_Fatigue_Safety_Factor(row.design_concept, row.consequence);
    EXPECT_EQ(List_Text_Of([&](std::FILE* list) { Print_Fatigue_Safety_Factor(&block, list); }),
              " " + Cp(row.line) + "\n");
  }
}

// Needs no annex fixture, since the factor is set directly.
TEST(Fatigue_Safety_Factor, The_Users_Value_Without_Concept_Texts) {
  Fatigue_Block block;
  block.gamma_Mf_standard = 0;
  // With the standard switch on, this concept would add its text to the line; with the switch off
  // it must have no effect.
  block.design_concept = 1;
  block.gamma_Mf = 1.4;
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { Print_Fatigue_Safety_Factor(&block, list); }),
            " " + Cp("Ermüdungsfestigkeit γ╬\\Mf╬r = 1.40") + "\n");
  // Passes if the call returns: a null list is allowed and writes nothing.
  Print_Fatigue_Safety_Factor(&block, nullptr);
}

TEST(Fatigue_Parameters, Heading_Factor_Line_And_The_Notch_Case_Table) {
  Position_Record p;
  Init_Fatigue_Defaults(&p);
  // Asserted rather than expected, because the notch case table printed below needs the generated
  // points.
  ASSERT_EQ(Generate_Notch_Points(&p), 0);
  const std::string text = List_Text_Of([&](std::FILE* list) { Print_Fatigue_Parameters(&p, list, 1, 0); });
  const std::string head = " " + Cp("╬HParameter") + "\n " +
                           Cp("Schadensäquivalenzfaktoren für Kranklasse S2: λ╬\\σ╬r = 0.315, λ╬\\τ╬r = 0.500,  "
                              "Kranklasse S3: λ╬\\σ+╬r = 0.397, λ╬\\τ+╬r = 0.575") +
                           "\n \n" + Cp(" Kerbfälle / zul. Kerbspannungen bei N = 2╬/.╬r10╬/6╬r Schwingspielen:");
  // Compares only the beginning, up to the table's heading; the table rows are not checked here.
  // If the text is shorter, substr returns what there is and the comparison fails without
  // throwing.
  EXPECT_EQ(text.substr(0, head.size()), head);
  // The factors were brought up to date on the way.
  EXPECT_EQ(p.fatigue_block.lambda_sigma_next, 0.397);
}

TEST(Fatigue_Parameters, Nothing_Without_A_List_Or_Outside_The_Fatigue_Edition) {
  Position_Record p;
  Init_Fatigue_Defaults(&p);
  Print_Fatigue_Parameters(&p, nullptr, 1, 0);
  // Still 0.0: without a list the function returns before it updates the factors, unlike
  // Set_Damage_Equivalence_Factors, which fills them with or without one. A silent calculation
  // therefore cannot rely on this call for its factors.
  EXPECT_EQ(p.fatigue_block.lambda_sigma, 0.0);
  // Now a list is given, so the empty text comes from the position's switches alone.
  p.fatigue = 0;
  p.load_introduction = 1;
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { Print_Fatigue_Parameters(&p, list, 1, 0); }), "");
  Print_Fatigue_Parameters(nullptr, nullptr, 1, 0);
}

}  // namespace
