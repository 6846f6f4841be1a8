// Plates: the check by field mask with its list lines, the printed plate
// line, and the shear and tension resistances against hand calculations
// from EN 1993-1-1 6.2.6 and 6.2.3.
#include "materials/plate_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "annex_tree.h"
#include "list_lines.h"
#include "output/list_capture.h"
#include "output/verdict_markers.h"
#include "shell/program_values.h"
#include "support/code_page_text.h"

namespace {

using materials_test::List_Text_Of;
using materials_test::Text_Lines;
using output_test::List_Capture;

// Resistances are closed forms of the inputs: compared to 1e-9 relative.
constexpr double CLOSED_FORM = 1e-9;

// Every test runs under a known annex (annex_tree.h).
class Plate_Test : public annex_test::Known_Annex_Test {
 protected:

  // Init_Plate comes first so that the fields not set here have their defaults. The strengths are
  // not derived: a test that needs them calls Update_Material_Strengths itself or lets Check_Plate
  // do it. The order is thickness, width, length, and the default grade 0 is listed as S235.
  static Plate_Record Plate(double t, double b, double l, int grade = 0) {
    Plate_Record p;
    Init_Plate(&p);
    p.material.grade = grade;
    p.t = t;
    p.b = b;
    p.l = l;
    return p;
  }

  // Builds the line as Check_Plate is expected to write it. "Blech 1: " must match the prefix
  // passed in the check test. The text is converted to the list's code page, while the marker is
  // appended as it comes.
  static std::string Error_Line(const std::string& utf8_text) {
    return " Blech 1: " + Cp(utf8_text) + "  " + Get_Not_Ok_Marker() + "\n";
  }
};

TEST_F(Plate_Test, InitAndCopy) {
  Plate_Record p = Plate(10, 200, 300, 2);
  // Deriving the strengths before copying makes the comparison cover computed values as well as
  // the inputs.
  Update_Material_Strengths(&p.material, 10, nullptr, 0, nullptr);
  Plate_Record copy;
  Copy_Plate(&p, &copy);
  EXPECT_EQ(copy, p);
  // A null source is allowed and resets the target. The copy still holds the 10 x 200 x 300 plate
  // at this point, so a call that did nothing would fail the next check.
  Copy_Plate(nullptr, &copy);
  EXPECT_EQ(copy, Plate_Record{});
  // The comparison with Plate_Record{} says only that the two agree; this pins the default modulus
  // itself.
  EXPECT_EQ(copy.material.E, 210000.0);
}

// The masks of the cases read as follows: 0x40 selects the thickness, 0x10 and 0x20 the length and
// width, 0x01 the material, and 0x100 makes the plate round. So 0x71 checks the lot, and 0x70 the
// dimensions without the material.
TEST_F(Plate_Test, CheckWritesALineForEachInvalidFieldAndCompletesTheRecord) {
  struct Case {
    Plate_Record plate;
    unsigned mask;
    // 1 as soon as a selected field is invalid, however many are, otherwise 0.
    int result;
    std::string lines;  // UTF-8 texts of the error lines, in order
    // Differs from the entered length only for a round plate, where b is the diameter and is
    // stored in l when a length or width bit is set: b = 30 and l = 7 leave l = 30. The invalid
    // 0.04 is carried over in the same way.
    double length_after;
    const char* what;
  };
  // The limit is the 0.1 mm the check applies (once written "0 mm": "0.0
  // mm < 0 mm" read false); 0.04 mm as entered, below the line's one
  // decimal, shows its digits (written 0.0 it read as a plate not there).
  const Case cases[] = {
      {Plate(0.04, 0.04, 0.04), 0x71, 1,
       "Blechdicke t = 0.04 mm < 0.1 mm\nBlechlänge l = 0.04 mm < 0.1 mm\nBlechbreite b = 0.04 mm < 0.1 mm\n", 0.04,
       "thickness, length, width"},
      {Plate(0.04, 0.04, 0.04), 0x0, 0, "", 0.04, "nothing selected"},
      {Plate(5, 0.04, 7), 0x160, 1, "Blechdurchmesser ⌀ = 0.04 mm < 0.1 mm\n", 0.04,
       "round plate: the diameter, which becomes the length"},
      {Plate(5, 30, 7), 0x110, 0, "", 30, "round plate of 30 mm: length 30 mm"},
      {Plate(5, 0.04, 7), 0x140, 0, "", 7, "round plate without length or width bits: no diameter"},
      {Plate(50, 100, 100, 26), 0x71, 1, "Streckgrenze f╬\\y╬r = 0.0 N/mm² < 1 N/mm²\n", 100,
       "1.4301 at 50 mm: no strength above 40 mm"},
      {Plate(50, 100, 100, 26), 0x70, 0, "", 100, "the same without the material bit: derived silently"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Check_Plate writes into the record, so it gets a copy and c.plate stays available as the
    // input to compare with.
    Plate_Record p = c.plate;
    // Neither valid result, so a check that never ran cannot pass for one that returned 0.
    int result = -1;
    const std::string lines = List_Text_Of([&](std::FILE* list) { result = Check_Plate(&p, list, 0, c.mask, "Blech 1: "); });
    EXPECT_EQ(result, c.result);
    std::string expected;
    // Splits at line ends and wraps each piece. An empty text gives no pass and so an empty
    // expectation; a last line without its "\n" would be dropped, which is why the texts in the
    // table end with one.
    for (std::size_t start = 0, end; (end = c.lines.find('\n', start)) != std::string::npos; start = end + 1)
      expected += Error_Line(c.lines.substr(start, end - start));
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(p.l, c.length_after);
    EXPECT_EQ(p.t, c.plate.t);  // the dimensions are not repaired
    // The strengths are derived for the plate's thickness in every case.
    Material_Record expected_material = c.plate.material;
    // Derived afresh from the input, with the mask playing no part. Even the case with mask 0 must
    // come back with its strengths set, and grade 26 at 50 mm with the same missing strength that
    // the check reports.
    Update_Material_Strengths(&expected_material, c.plate.t, nullptr, 0, nullptr);
    EXPECT_EQ(p.material, expected_material);
  }
}

// With the list null and the third argument 1, the message goes to a box, which this test reads
// from stderr. The box text has no verdict marker, unlike the list line.
TEST_F(Plate_Test, CheckShowsItsBoxesWhenAsked) {
  Plate_Record p = Plate(0.04, 10, 10);
  // Capturing starts before the call and has to be closed by GetCapturedStderr before it can start
  // again, as Google Test keeps one stderr capture at a time.
  testing::internal::CaptureStderr();
  EXPECT_EQ(Check_Plate(&p, nullptr, 1, 0x41, "Augenblech 1: "), 1);
  // The box of an input error: its title, then its line.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Eingabefehler\nAugenblech 1: Blechdicke t = 0.04 mm < 0.1 mm\n");
  // Batch mode silences the box but not the verdict: the call below must still return 1.
  Program.batch_mode = true;
  testing::internal::CaptureStderr();
  EXPECT_EQ(Check_Plate(&p, nullptr, 1, 0x41, "Augenblech 1: "), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // Program outlives this test, so the flag is set back. The checks above are EXPECTs and let the
  // test reach this line even after a failure.
  Program.batch_mode = false;
}

// Beyond the bits used by the check, 0x200 marks a concrete plate, and 0x02 and 0x04 add beta_w
// and E to the computing values. Only p gets derived strengths; the concrete plates carry values
// entered by hand.
TEST_F(Plate_Test, PrintedLines) {
  Plate_Record p = Plate(10, 200, 300);
  Update_Material_Strengths(&p.material, 10, nullptr, 0, nullptr);
  Plate_Record round = Plate(10, 50, 0);
  Plate_Record concrete = Plate(300, 400, 400);
  std::strcpy(concrete.material.name, "C30/37");
  concrete.material.f_y = 30;  // f_ck in the place of f_y
  // Copied once name and strength are set, so own_values is the sole difference. It brings the
  // strength into the list even with computing 0, and changes the caption from "Rechenparameter"
  // to "Betonparameter".
  Plate_Record own_concrete = concrete;
  own_concrete.material.own_values = 1;
  // Dimensions below the line's one decimal, as entered (the check refuses
  // them: "Blechdicke t = 0.04 mm < 0.1 mm"); they read "0.0" and "0.1".
  Plate_Record thin = Plate(0.04, 0.05, 300);
  // Identifiers typed with the list's escape byte (╬, 0xCE): listed by its
  // code, so that neither formats the line.
  Plate_Record named = p;
  // The literal is split because a hex escape takes in as many hex digits as follow: in one piece,
  // the B would become part of the character code.
  std::strcpy(named.material.name, "\xCE" "BNachweis erbracht");
  Plate_Record named_concrete = concrete;
  std::strcpy(named_concrete.material.name, "C\xCE" "B30/37");

  struct Case {
    const Plate_Record* plate;
    unsigned mask;
    int computing;
    // Becomes the index of the dimension symbols, "1" giving t with index 1. Null is allowed and
    // leaves the index empty, though its control bytes are still written.
    const char* suffix;
    std::string lines;  // UTF-8
    const char* what;
  };
  const Case cases[] = {
      {&p, 0x71, 0, "1",
       " Dicke t╬\\1╬r = 10.0 mm,  Breite b╬\\1╬r = 200.0 mm,  Länge l╬\\1╬r = 300.0 mm,  Stahlgüte S235\n",
       "one line without computing values"},
      {&p, 0x47, 1, nullptr,
       " Dicke t╬\\╬r = 10.0 mm\n Stahlgüte S235, Rechenparameter:\n"
       " char. Streckgrenze f╬\\y╬r = 235.0 N/mm²\n char. Zugfestigkeit f╬\\u╬r = 360.0 N/mm²\n"
       " Dickenbereich t ≤ 40 mm (EN 1993-1-1 Table 3.1), Nenndicke t = 10.0 mm\n"
       " Korrelationsbeiwert für Kehlnähte β╬\\w╬r = 0.80\n Elastizitätsmodul E╬\\╬r = 210000.0 N/mm²\n",
       "computing values on lines of their own, beta_w and E by the mask"},
      {&round, 0x150, 0, nullptr, " Dicke t╬\\╬r = 10.0 mm,  Durchmesser ⌀╬\\╬r = 50.0 mm\n", "round plate"},
      {&round, 0x100, 0, nullptr, " \n", "round plate without dimensions: an empty line"},
      {&concrete, 0x240, 0, nullptr, " Dicke t╬\\╬r = 300.0 mm,  Betongüte C30/37\n", "concrete, no computing values"},
      {&concrete, 0x240, 1, nullptr,
       " Dicke t╬\\╬r = 300.0 mm\n Betongüte C30/37, Rechenparameter: char. Druckfestigkeit f╬\\ck╬r = 30.0 N/mm²\n",
       "concrete with computing values"},
      {&own_concrete, 0x240, 0, nullptr,
       " Dicke t╬\\╬r = 300.0 mm\n Betongüte C30/37, Betonparameter: char. Druckfestigkeit f╬\\ck╬r = 30.0 N/mm²\n",
       "concrete with own values"},
      {&named, 0x41, 0, nullptr, " Dicke t╬\\╬r = 10.0 mm,  Stahlgüte S235  (<CE>BNachweis erbracht)\n",
       "an identifier typed with the verdict's emphasis"},
      {&named_concrete, 0x240, 0, nullptr, " Dicke t╬\\╬r = 300.0 mm,  Betongüte C<CE>B30/37\n",
       "a concrete's name typed with an emphasis"},
      {&thin, 0x70, 0, nullptr, " Dicke t╬\\╬r = 0.04 mm,  Breite b╬\\╬r = 0.05 mm,  Länge l╬\\╬r = 300.0 mm\n",
       "dimensions below the precision of the line, as entered"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(List_Text_Of([&](std::FILE* list) { Print_Plate(c.plate, list, c.mask, c.computing, c.suffix); }),
              Cp(c.lines));
  }
  // With an empty mask nothing is written, not even a line end and despite computing being 1. The
  // round bit alone, in contrast, still gives the line " \n".
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { Print_Plate(&p, list, 0, 1, nullptr); }), "");
}

TEST_F(Plate_Test, DesignStrengths) {
  EXPECT_DOUBLE_EQ(Calc_Design_Strength(355.0, 1.1), 355.0 / 1.1);
  // The root may be taken and divided in another order than here, so the last digits can differ.
  // The bound is scaled by the strength: 355 times 1e-9 for a result near 205.
  EXPECT_NEAR(Calc_Design_Shear_Strength(355.0, 1.0), 355.0 / std::sqrt(3.0), 355.0 * CLOSED_FORM);
}

// EN 1993-1-1 6.2.6(2): V_pl,Rd = A_v (f_y / 3^(1/2)) / gamma_M0 with
// A_v = t L; the net section in shear rupture f_u t L_net / (3^(1/2)
// gamma_M2).  With gamma_M2 given, the gross-section value is divided by
// 1.27 as the program does for connection plates.  Plate 10 x 200 mm,
// f_y 235, f_u 360.
TEST_F(Plate_Test, ShearResistanceAgainstHandCalculations) {
  const double root_3 = std::sqrt(3.0);
  const double V_pl = 235.0 * 10 * 200 / (root_3 * 1.0);  // 271354.6 N
  struct Case {
    // 0 stands for "not given" in these fields. The shear result is the smaller of the values that
    // can be formed: V_pl needs gamma_M0, V_u needs gamma_M2 and a net length noticeably shorter
    // than the gross length of 200.
    double net_length, gamma_M0, gamma_M2, expected;
    const char* what;
  };
  const Case cases[] = {
      {0, 1.0, 0, V_pl, "gross section only"},
      {200, 1.0, 1.25, V_pl / 1.27, "gamma_M2 given, no net section: V_pl,Rd / 1.27"},
      {199.995, 1.0, 1.25, V_pl / 1.27, "net length within 0.01 mm of the gross length: no net section"},
      {150, 1.0, 1.25, V_pl / 1.27, "V_pl/1.27 = 213.7 kN < V_u = 249.4 kN"},
      {100, 1.0, 1.25, 360.0 * 10 * 100 / (root_3 * 1.25), "V_u = 166.3 kN governs"},
      {150, 0.0, 1.25, 360.0 * 10 * 150 / (root_3 * 1.25), "without gamma_M0 only V_u"},
      {150, 0.005, 0.005, 0.0, "factors below 0.01 count as absent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The list is null here, so the value has to come out without any printing; the lines have
    // their own test below.
    const double V = Calc_Plate_Shear_Resistance(235, 360, 10, 200, c.net_length, c.gamma_M0, c.gamma_M2, nullptr, 0,
                                                 nullptr);
    // The added 1e-12 keeps a usable bound for the row expecting 0, where the relative part
    // vanishes.
    EXPECT_NEAR(V, c.expected, c.expected * CLOSED_FORM + 1e-12);
  }
}

TEST_F(Plate_Test, ShearResistanceLines) {
  // Fixes the plate and gamma_M0 = 1.0, leaving what shapes the lines. Depth 2 adds the area
  // behind each formula, depth 1 stops at the formulas and the min(), and depth 0 drops the min()
  // but keeps both partial results.
  const auto shear = [](double net_length, double gamma_M2, int depth, const char* symbol) {
    return List_Text_Of([&](std::FILE* list) {
      Calc_Plate_Shear_Resistance(235, 360, 10, 200, net_length, 1.0, gamma_M2, list, depth, symbol);
    });
  };
  // 271354.6 N, 213665.1 N (/1.27), 166276.9 N (net 100 mm).
  EXPECT_EQ(shear(0, 0, 2, "b"),
            Cp(" Schubtragfähigkeit V╬\\Rd╬r = (A╬\\v╬r╬/.╬rf╬\\y╬r) / (3╬/1/2╬r╬/.╬rγ╬\\M0╬r) = 271.35 kN"
               "  mit A╬\\v╬r = b╬/.╬rt = 20.00 cm²,  b = 200.0 mm\n"));
  // The net length equals the gross length, so a single line remains, yet gamma_M2 still brings in
  // the 1.27: 271.35 / 1.27 = 213.67 kN.
  EXPECT_EQ(shear(200, 1.25, 1, nullptr),
            Cp(" Schubtragfähigkeit V╬\\Rd╬r = (A╬\\v╬r╬/.╬rf╬\\y╬r) / (1.27╬/.╬r3╬/1/2╬r╬/.╬rγ╬\\M0╬r) = 213.67 kN\n"));
  // The symbol "xy" must not show up: the length's name is used only in the area terms of depth 2.
  EXPECT_EQ(shear(100, 1.25, 1, "xy"),
            Cp(" V╬\\pl,Rd╬r = (A╬\\v╬r╬/.╬rf╬\\y╬r) / (1.27╬/.╬r3╬/1/2╬r╬/.╬rγ╬\\M0╬r) = 213.67 kN\n"
               " V╬\\u,Rd╬r = (A╬\\v,net╬r╬/.╬rf╬\\u╬r) / (3╬/1/2╬r╬/.╬rγ╬\\M2╬r) = 166.28 kN\n"
               " Schubtragfähigkeit V╬\\Rd╬r = min(V╬\\pl,Rd╬r, V╬\\u,Rd╬r) = 166.28 kN\n"));
  // Areas are listed in cm²: 200 x 10 mm gives 20.00 and the net 100 x 10 mm gives 10.00. The
  // symbol "h" also names the net length, as h with index net.
  EXPECT_EQ(shear(100, 1.25, 2, "h"),
            Cp(" V╬\\pl,Rd╬r = (A╬\\v╬r╬/.╬rf╬\\y╬r) / (1.27╬/.╬r3╬/1/2╬r╬/.╬rγ╬\\M0╬r) = 213.67 kN"
               "  mit A╬\\v╬r = h╬/.╬rt = 20.00 cm²,  h = 200.0 mm\n"
               " V╬\\u,Rd╬r = (A╬\\v,net╬r╬/.╬rf╬\\u╬r) / (3╬/1/2╬r╬/.╬rγ╬\\M2╬r) = 166.28 kN"
               "  mit A╬\\v,net╬r = h╬\\net╬r╬/.╬rt = 10.00 cm²,  h╬\\net╬r = 100.0 mm\n"
               " Schubtragfähigkeit V╬\\Rd╬r = min(V╬\\pl,Rd╬r, V╬\\u,Rd╬r) = 166.28 kN\n"));
  EXPECT_EQ(shear(100, 1.25, 0, nullptr),
            Cp(" V╬\\pl,Rd╬r = (A╬\\v╬r╬/.╬rf╬\\y╬r) / (1.27╬/.╬r3╬/1/2╬r╬/.╬rγ╬\\M0╬r) = 213.67 kN\n"
               " V╬\\u,Rd╬r = (A╬\\v,net╬r╬/.╬rf╬\\u╬r) / (3╬/1/2╬r╬/.╬rγ╬\\M2╬r) = 166.28 kN\n"
               " Schubtragfähigkeit V╬\\Rd╬r = 166.28 kN\n"));
}

// Without either factor the function returns 0 and leaves the line open after the caption, so its
// caller has to finish the line, as the lambda does here. The tension function differs and writes
// nothing in that case.
TEST_F(Plate_Test, ShearWithoutResistanceWritesOnlyTheCaptionWithoutLineEnd) {
  const std::string lines = List_Text_Of([](std::FILE* list) {
    EXPECT_EQ(Calc_Plate_Shear_Resistance(235, 360, 10, 200, 0, 0, 0, list, 2, nullptr), 0.0);
    Write_List_Text(list, " nicht berechnet\n");
  });
  EXPECT_EQ(lines, Cp(" Schubtragfähigkeit V╬\\Rd╬r nicht berechnet\n"));
}

// EN 1993-1-1 6.2.3(2): N_pl,Rd = A f_y / gamma_M0 (6.6), N_u,Rd =
// 0.9 A_net f_u / gamma_M2 (6.7), N_net,Rd = A_net f_y / gamma_M0 (6.8).
// Plate 10 x 200 mm, f_y 235, f_u 360.
TEST_F(Plate_Test, TensionResistanceAgainstHandCalculations) {
  struct Case {
    double net_width;
    // Chooses the net-section formula: 0 takes rupture (6.7) with gamma_M2, 1 takes yielding (6.8)
    // with gamma_M0. The result is the smaller of this and the gross value, as far as the factors
    // allow them.
    int net_by_yield;
    double gamma_M0, gamma_M2, expected;
    const char* what;
  };
  const Case cases[] = {
      {0, 0, 1.0, 1.25, 470000.0, "(6.6): 200 10 235 / 1.0"},
      {199.995, 0, 1.0, 1.25, 470000.0, "b_net within 0.01 mm of b: no net section"},
      {160, 0, 1.0, 1.25, 414720.0, "(6.7): 0.9 160 10 360 / 1.25 = 414720 < 470000"},
      {190, 0, 1.0, 1.1, 470000.0, "(6.7): 0.9 190 10 360 / 1.1 = 559636 > 470000"},
      {160, 1, 1.0, 1.25, 376000.0, "(6.8): 160 10 235 / 1.0"},
      {160, 0, 0.0, 1.25, 414720.0, "without gamma_M0 only N_u,Rd"},
      {160, 1, 0.0, 1.25, 0.0, "net by yield needs gamma_M0"},
      {160, 0, 1.0, 0.0, 470000.0, "without gamma_M2 no N_u,Rd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The factor k is always 0.9, whatever is passed.
    const double N = Calc_Plate_Tension_Resistance(235, 360, 10, 200, c.net_width, 0.5, c.net_by_yield, c.gamma_M0,
                                                   c.gamma_M2, nullptr, 0);
    EXPECT_NEAR(N, c.expected, c.expected * CLOSED_FORM + 1e-12);
  }
}

TEST_F(Plate_Test, TensionResistanceLines) {
  // gamma_M2 stays at 1.25 throughout, so setting gamma_M0 to 0 is what removes the gross-section
  // value from the lines.
  const auto tension = [](double net_width, int by_yield, double gamma_M0, int depth) {
    return List_Text_Of([&](std::FILE* list) {
      Calc_Plate_Tension_Resistance(235, 360, 10, 200, net_width, 0.9, by_yield, gamma_M0, 1.25, list, depth);
    });
  };
  // These pieces have no leading blank and no line end, because the depth decides what stands
  // around them: a bare line at depth 1, a caption in front and an area behind at depth 2.
  const std::string N_pl = "N╬\\pl,Rd╬r = (A╬/.╬rf╬\\y╬r) / γ╬\\M0╬r = 470.00 kN";
  const std::string N_u = "N╬\\u,Rd╬r = (k╬/.╬rA╬\\net╬r╬/.╬rf╬\\u╬r) / γ╬\\M2╬r = 414.72 kN";
  const std::string N_net = "N╬\\net,Rd╬r = (A╬\\net╬r╬/.╬rf╬\\y╬r) / γ╬\\M0╬r = 376.00 kN";
  const std::string minimum = " Zugtragfähigkeit N╬\\t,Rd╬r = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r)";
  struct Case {
    double net_width;
    int by_yield;
    double gamma_M0;
    int depth;
    std::string lines;  // UTF-8
  };
  // Depth 0 gives just the result line, where shear would list its partial values as well. When a
  // single resistance can be formed, its formula moves into the result line and no min() appears.
  // The last row has neither value, since yielding of the net section needs gamma_M0 too.
  const Case cases[] = {
      {160, 0, 1.0, 0, " Zugtragfähigkeit N╬\\t,Rd╬r = 414.72 kN\n"},
      {160, 0, 1.0, 1, " " + N_pl + "\n " + N_u + "\n" + minimum + " = 414.72 kN\n"},
      {160, 1, 1.0, 1, " " + N_pl + "\n " + N_net + "\n" + minimum + " = 376.00 kN\n"},
      {160, 0, 1.0, 2,
       " plastische Zugbeanspruchbarkeit " + N_pl + "  mit A = b╬/.╬rt = 20.00 cm²\n" +
           " Zugbeanspruchbarkeit des Nettoquerschnitts " + N_u +
           "  mit k = 0.90, A╬\\net╬r = b╬\\net╬r╬/.╬rt = 16.00 cm²\n" + minimum + " = 414.72 kN\n"},
      {160, 1, 1.0, 2,
       " plastische Zugbeanspruchbarkeit " + N_pl + "  mit A = b╬/.╬rt = 20.00 cm²\n" +
           " Zugbeanspruchbarkeit des Nettoquerschnitts " + N_net +
           "  mit A╬\\net╬r = b╬\\net╬r╬/.╬rt = 16.00 cm²\n" + minimum + " = 376.00 kN\n"},
      {0, 0, 1.0, 0, " Zugtragfähigkeit N╬\\t,Rd╬r = 470.00 kN\n"},
      {0, 0, 1.0, 1, " Zugtragfähigkeit N╬\\t,Rd╬r = " + N_pl + "\n"},
      {0, 0, 1.0, 2, " Zugtragfähigkeit N╬\\t,Rd╬r = " + N_pl + "  mit A = b╬/.╬rt = 20.00 cm²,  b = 200.0 mm\n"},
      {160, 0, 0.0, 1,
       " Zugtragfähigkeit N╬\\t,Rd╬r = N╬\\u,Rd╬r = (k╬/.╬rA╬\\net╬r╬/.╬rf╬\\u╬r) / γ╬\\Mu╬r = 414.72 kN\n"},
      {160, 0, 0.0, 2,
       " Zugtragfähigkeit N╬\\t,Rd╬r = N╬\\u,Rd╬r = (k╬/.╬rA╬\\net╬r╬/.╬rf╬\\u╬r) / γ╬\\Mu╬r = 414.72 kN,  k = 0.90"
       ",  A╬\\net╬r = b╬\\net╬r╬/.╬rt = 16.00 cm²,  b╬\\net╬r = 160.0 mm,  γ╬\\Mu╬r = 1.25\n"},
      {160, 1, 0.0, 2, ""},  // no resistance: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    // The table is kept in UTF-8 and converted here, so the comparison runs on the bytes the list
    // receives.
    EXPECT_EQ(tension(c.net_width, c.by_yield, c.gamma_M0, c.depth), Cp(c.lines));
  }
}

}  // namespace
