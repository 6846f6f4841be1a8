// The load the web keeps when ribs take part of it, by hand: with the ribs'
// utilisation U_R under the whole load F and the web share F_web, the ribs
// carry F - F_web while U_R < 1.001 (U_R counted at most 1), and F/U_R when
// they would be overloaded: the web then gets F_web + F_x, F_x = F (1 -
// 1/U_R), and U_R, the ribs' "nicht ok", counts in the maxima.
#include "crane_runway/rib_load_transfer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "support/code_page_text.h"
#include "top_flange_fixtures.h"

using namespace top_flange_test;

namespace {

class Rib_Load_Transfer : public Top_Flange_Test {};

// Girder W of load_ribs_test.cpp (welded h 800, t_w 10, flanges 280 × 20,
// a 5) with ribs 12 × 120 of the length l_st given, a_st,f 5 and a_st,w 4.
struct Girder_W_With_Ribs : Load_Intro_Position {
  explicit Girder_W_With_Ribs(double l_st) {
    p.girder = Welded_I(800, 10, 280, 20, 5);
    p.transverse_stiffener.t_w = 12.0;
    p.transverse_stiffener.h = 120.0;
    p.transverse_stiffener.b_fo = l_st;
    p.a_st_f = 5.0;
    p.a_st_w = 4.0;
  }
};

}  // namespace

TEST_F(Rib_Load_Transfer, Share_Of_The_Web_By_The_Ribs_Utilisation) {
  const double NaN = std::numeric_limits<double>::quiet_NaN();
  struct Row {
    const char* source;
    int failed;
    double U_R, F_web_kN;
    double F_z_Ed_kN, U_R_used, max_U, U_ribs;
    const char* line;
  };
  // F = 100 kN, the block's max U 0 before.
  const Row rows[] = {
      {"U_R 0.5: the web keeps its share", 0, 0.5, 20, 20, 0.5, 0.5, 0.5,
       "╬_Gesamt╬r: Ausnutzung der Rippen  U╬\\R╬r = 0.500  <  1  "},
      {"U_R 2: F_x = 100 (1 - 1/2) = 50 kN more for the web, U_R 2 in the maximum", 0, 2.0, 20, 70, 2.0, 2.0, 2.0,
       "(F╬\\R╬r = 50.0 kN  →  U╬\\R╬r = 1  "},
      {"U_R 2 without a web share", 0, 2.0, 0, 50, 2.0, 2.0, 2.0, "für den Steg bleibt F╬\\z,Ed╬r = 50.0 kN.\n"},
      {"U_R 1.0005 counts as 1", 0, 1.0005, 20, 20, 1.0, 1.0, 1.0005, "U╬\\R╬r = 1.000  ≤  1  "},
      {"U_R 0.0005: the ribs take nothing", 0, 0.0005, 20, 100, 0.0, 0.0, 0.0005, nullptr},
      {"failed verification", 1, 0.4, 20, 100, 0.0, 0.0, -1.0,
       "Fehler beim Nachweis der Rippen: keine Lastübertragung durch Quersteifen\n"},
      {"U_R -1 from the ribs", 0, -1.0, 20, 100, 0.0, 0.0, -1.0, "Fehler beim Nachweis der Rippen"},
      {"U_R not a number", 0, NaN, 20, 100, 0.0, 0.0, -1.0, "Fehler beim Nachweis der Rippen"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Load_Introduction_Block block;
    block.max_U = 0.0;
    const Rib_Load_Share share{100 * KN, row.failed, row.U_R, row.F_web_kN * KN};
    output_test::List_Capture list;
    const Rib_Transfer t = Take_Rib_Load_Share(share, 1, &block, list.get(), 1);
    Close_Text_Block(list.get());
    const std::string text = list.text();
    EXPECT_NEAR(t.F_z_Ed, row.F_z_Ed_kN * KN, 1e-6);
    EXPECT_EQ(t.U_R, row.U_R_used);
    EXPECT_EQ(block.max_U, row.max_U);
    EXPECT_EQ(block.U_ribs, row.U_ribs);
    if (row.line) {
      EXPECT_TRUE(Contains(text, Cp(row.line)));
    } else {
      EXPECT_FALSE(Contains(text, Cp("Rippen")));
    }
    // Silently the same.
    Load_Introduction_Block silent;
    const Rib_Transfer s = Take_Rib_Load_Share(share, 1, &silent, nullptr, 0);
    EXPECT_EQ(s.F_z_Ed, t.F_z_Ed);
    EXPECT_EQ(silent.max_U, block.max_U);
  }
}

TEST_F(Rib_Load_Transfer, Partial_Transfer_Lines) {
  output_test::List_Capture list;
  Load_Introduction_Block block;
  Take_Rib_Load_Share({100 * KN, 0, 2.0, 20 * KN}, 1, &block, list.get(), 1);
  Close_Text_Block(list.get());
  const std::string text = list.text();
  EXPECT_TRUE(Contains(text, Cp("╬_Gesamt╬r: Ausnutzung der Rippen bei voller Lastübertragung  U╬\\R╬r = 2.000  >  1  ") +
                                 NOT_OK + "\n"));
  EXPECT_TRUE(Contains(text, Cp("U╬\\R╬r > 1: Rippen übertragen nur einen Teil der Belastung (F╬\\R╬r = 50.0 kN  →  "
                                "U╬\\R╬r = 1  ") + OK + "),\n"));
  EXPECT_TRUE(Contains(text, Cp("für den Steg bleibt F╬\\z,Ed╬r = 20.0+50.0 = 70.0 kN.\n")));
}

// The ribs of the serviceability check leave U ribs to the ultimate check;
// their utilisation still enters the maximum.
TEST_F(Rib_Load_Transfer, Serviceability_Leaves_U_Ribs_And_Raises_The_Maximum) {
  Load_Introduction_Block block;
  block.U_ribs = 0.25;
  block.max_U = 0.3;
  const Rib_Transfer t = Take_Rib_Load_Share({100 * KN, 0, 0.5, 0.0}, 0, &block, nullptr, 0);
  EXPECT_EQ(t.F_z_Ed, 0.0);
  EXPECT_EQ(block.U_ribs, 0.25);
  EXPECT_EQ(block.max_U, 0.5);
}

// A failed earlier check (max U -1, e.g. a web bending stress that could
// not be formed) stays governing: the ribs' 0.5 must not turn it into a
// utilisation that reads "ok" on the page.
TEST_F(Rib_Load_Transfer, Ribs_Do_Not_Hide_An_Earlier_Failure) {
  Load_Introduction_Block block;
  block.max_U = -1.0;
  const Rib_Transfer t = Take_Rib_Load_Share({100 * KN, 0, 0.5, 20 * KN}, 1, &block, nullptr, 0);
  EXPECT_EQ(t.F_z_Ed, 20 * KN);
  EXPECT_EQ(t.U_R, 0.5);
  EXPECT_EQ(block.U_ribs, 0.5);
  EXPECT_EQ(block.max_U, -1.0);
}

// Through the position: the rib plate from the transverse stiffener (t_w
// 12, h 120, b_fo 400: two-sided), girder W of load_ribs_test.cpp, F =
// 200 kN: U_R = 0.375, F_web = 0.
TEST_F(Rib_Load_Transfer, Rib_Plate_From_The_Transverse_Stiffener) {
  Girder_W_With_Ribs t(400.0);
  int error = 0;
  output_test::List_Capture list;
  const Rib_Transfer r = Transfer_Load_To_Ribs(&t.p, &t.p.girder, 200 * KN, 1, list.get(), 2, &error);
  Close_Text_Block(list.get());
  EXPECT_EQ(error, 0);
  EXPECT_EQ(r.F_z_Ed, 0.0);
  EXPECT_NEAR(r.U_R, 0.37451, 1e-4);
  EXPECT_NEAR(t.p.load_intro.U_ribs, 0.37451, 1e-4);
  const std::string text = list.text();
  EXPECT_TRUE(Contains(text, Cp("╬_Lastübertragung durch Quersteifen (Rippen)\n")));
  EXPECT_TRUE(Contains(text, Cp("zweiseitiger Rippenanschluss")));

  // A failed rib verification sets the error flag and leaves the load to
  // the web.
  t.p.safety_factors.gamma_M2 = 0.0;
  const Rib_Transfer failed = Transfer_Load_To_Ribs(&t.p, &t.p.girder, 200 * KN, 1, nullptr, 0, &error);
  EXPECT_EQ(error, 1);
  EXPECT_EQ(failed.F_z_Ed, 200 * KN);
  EXPECT_EQ(failed.U_R, 0.0);
  EXPECT_EQ(t.p.load_intro.U_ribs, -1.0);
}

// A rib is verified as the run takes it: one that reaches the far flange
// (its length not given or ending within the fillet there) as a rib of the
// clear web height with its cut-outs at both flanges, any other with its
// own length, welded to the loaded flange and the web.  Girder W (welded h
// 800, t_w 10, flanges 280 × 20, a 5: h_w = 760 mm, c = 5√2 = 7.07 mm, the
// fillet from 752.93 mm on), ribs 12 × 120, a_st,f 5, a_st,w 4, no recess
// given (r_R = 1.5·5√2 = 10.61 mm), F = 200 kN: F_R = 100 kN, b_1 =
// 109.39 mm, e_F = 65.30 mm.  The flange welds govern (EN 1993-1-8
// 4.5.3.2): sigma_perp = tau_perp = F_R/(2 b_1)/(√2·5) = 64.64 N/mm²,
// tau_par = H/(2 b_1)/5, U = (4 sigma_perp² + 3 tau_par²)^½/360 with
//   two-sided (l_1 = l - r_R, e_H = l - l_1/3, H = F_R e_F/e_H):
//     l 400: H = 24.17 kN, U = 0.37451; l 752.9: H = 12.92 kN, U = 0.36357;
//   three-sided (e_H = h_w = 760): H = 8.59 kN, U = 0.36109.
TEST_F(Rib_Load_Transfer, A_Rib_Reaching_The_Far_Flange_Is_Verified_Over_The_Web_Height) {
  struct Row {
    const char* source;
    double l_st;
    double U_R;
    const char* connection;  // UTF-8
    const char* length_line;  // UTF-8: the line naming both lengths, or none
  };
  const Row rows[] = {
      {"shorter than the web", 400.0, 0.37451, "zweiseitiger Rippenanschluss", nullptr},
      {"ending short of the fillet", 752.9, 0.36357, "zweiseitiger Rippenanschluss", nullptr},
      {"ending within the fillet", 753.0, 0.36109, "dreiseitiger Rippenanschluss",
       "Rippenlänge l╬\\st╬r = 753.0 mm > h╬\\w╬r - c = 752.9 mm"},
      {"at the far flange", 760.0, 0.36109, "dreiseitiger Rippenanschluss",
       "Rippenlänge l╬\\st╬r = 760.0 mm > h╬\\w╬r - c = 752.9 mm"},
      {"longer than the web", 900.0, 0.36109, "dreiseitiger Rippenanschluss",
       "Rippenlänge l╬\\st╬r = 900.0 mm > h╬\\w╬r - c = 752.9 mm"},
      {"not given", 0.0, 0.36109, "dreiseitiger Rippenanschluss", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Girder_W_With_Ribs t(row.l_st);
    int error = 0;
    output_test::List_Capture list;
    const Rib_Transfer r = Transfer_Load_To_Ribs(&t.p, &t.p.girder, 200 * KN, 1, list.get(), 2, &error);
    Close_Text_Block(list.get());
    const std::string text = list.text();
    EXPECT_EQ(error, 0);
    EXPECT_NEAR(r.U_R, row.U_R, 1e-5);
    EXPECT_TRUE(Contains(text, Cp(row.connection))) << text;
    const bool full_height = row.l_st >= 753.0 || row.l_st == 0.0;
    EXPECT_EQ(Contains(text, Cp("l╬\\R╬r = h-2╬/.╬rt╬\\f╬r = 760.0 mm")), full_height);
    if (row.length_line) {
      EXPECT_TRUE(Contains(text, Cp(std::string(row.length_line) + " (bis in die Ausrundung bzw. Halsnaht am "
                                    "gegenüberliegenden Gurt): Rippe über die ganze Steghöhe nachgewiesen, "
                                    "l╬\\R╬r = h╬\\w╬r = 760.0 mm\n")))
          << text;
    } else {
      EXPECT_FALSE(Contains(text, Cp("Rippenlänge")));
    }
    // The position keeps the length entered.
    EXPECT_EQ(t.p.transverse_stiffener.b_fo, row.l_st);
    // The ribs as a column with the web are not verified here: said at
    // every depth.
    for (const int depth : {0, 2}) {
      output_test::List_Capture at_depth;
      Transfer_Load_To_Ribs(&t.p, &t.p.girder, 200 * KN, 1, at_depth.get(), depth, &error);
      Close_Text_Block(at_depth.get());
      EXPECT_TRUE(Contains(at_depth.text(), Cp("Die Rippen werden als Druckstab mit mittragendem Stegblech auf "
                                               "Knicken hier nicht nachgewiesen, sie sind gesondert nachzuweisen !")));
    }
  }
}
