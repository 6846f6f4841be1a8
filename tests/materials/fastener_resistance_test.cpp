// Preload, tension resistance and elongation length of fasteners against
// hand calculations of EN 1993-1-8 (3.6.1, Table 3.4, Table 6.2), and the
// formula lines they write.
#include "materials/fastener_resistance.h"

#include <gtest/gtest.h>

#include <string>

#include "fastener_test_support.h"
#include "list_lines.h"
#include "support/code_page_text.h"

namespace {

using fastener_test::Fastener_Test;
using materials_test::List_Text_Of;

// The catalogue fills A_s in single precision (e.g. 0.843 cm² becomes
// 84.30000305 mm²): hand calculations with the exact areas agree to about
// 1e-7 relative.
constexpr double SINGLE_PRECISION_AREA = 1e-6;  // relative
// Bounds such as 61513.64 * 1e-9, about 6e-5 N, are far finer than a result rounded to two
// decimals, so an expected value under this tolerance has to be exact or carry more digits.
constexpr double CLOSED_FORM = 1e-9;            // relative, where no single-precision area is involved

constexpr double GAMMA_M2 = 1.25;  // EN 1993-1-8 Table 2.1, recommended
constexpr double GAMMA_M7 = 1.1;

// Adds nothing to the base fixture; the derived class gives these tests a suite name of their own.
class Fastener_Resistance_Test : public Fastener_Test {};

// Each row builds one catalogue bolt and checks four results on it: the preload, the tension
// resistance, the countersunk resistance and the design preload. The list is null throughout, so
// this covers the returned numbers; the written lines have their own test below.
TEST_F(Fastener_Resistance_Test, PreloadAndTensionResistanceOfHighStrengthBoltsByHand) {
  // EN 1993-1-8 3.6.1(2): F_p,C = 0.7 f_ub A_s; Table 3.4: F_t,Rd = k2 f_ub
  // A_s / gamma_M2 with k2 = 0.9, 0.63 for countersunk bolts.  A_s of ISO
  // 898-1, f_ub of Table 3.1, gamma_M2 = 1.25.  Hand calculations:
  struct Row {
    const char* name;
    // The size is an index into the catalogue, not a diameter, and the indices do not follow the
    // diameter throughout: 3 is M10, 6 is M20 and 10 is M30, but 12 is M14.
    int size, strength_class;
    double F_p_C, F_t_Rd, F_t_Rd_countersunk;  // N
  };
  const Row rows[] = {
      {"M16 8.8: 0.7*800*157, 0.9*800*157/1.25, 0.63*800*157/1.25", 5, CLASS_8_8, 87920, 90432, 63302.4},
      {"M16 10.9: A_s 157 mm², f_ub 1000", 5, CLASS_10_9, 109900, 113040, 79128},
      {"M20 8.8: A_s 245 mm², f_ub 800", 6, CLASS_8_8, 137200, 141120, 98784},
      {"M20 10.9: A_s 245 mm², f_ub 1000", 6, CLASS_10_9, 171500, 176400, 123480},
      {"M24 8.8: A_s 353 mm², f_ub 800", 8, CLASS_8_8, 197680, 203328, 142329.6},
      {"M24 10.9: A_s 353 mm², f_ub 1000", 8, CLASS_10_9, 247100, 254160, 177912},
      {"M30 8.8: A_s 561 mm², f_ub 800", 10, CLASS_8_8, 314160, 323136, 226195.2},
      {"M30 10.9: A_s 561 mm², f_ub 1000", 10, CLASS_10_9, 392700, 403920, 282744},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The bolt is not marked as preloaded, which matters for the resistances below: F_p,Cd =
    // 0.7/1.1 = 0.636 f_ub A_s lies under 0.9/1.25 = 0.72 f_ub A_s, so a slip-resistant bolt would
    // return the design preload instead of F_t,Rd.
    const Fastener_Record bolt = Checked(Fastener(FASTENER_BOLT, row.size, row.strength_class));
    // A factor of 0.0 stands for no gamma_M7: the result is F_p,C itself, undivided.
    EXPECT_NEAR(Calc_Preload_From_Fub(bolt.f_ub, bolt.A_s, 0.0, nullptr, 0), row.F_p_C,
                row.F_p_C * SINGLE_PRECISION_AREA);
    EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&bolt, 0, GAMMA_M2, GAMMA_M7, nullptr, 0), row.F_t_Rd,
                row.F_t_Rd * SINGLE_PRECISION_AREA);
    // The flag is set on a copy after Checked and no countersink depth is given, so the drop of k2
    // from 0.9 to 0.63 has to come from the flag alone. The original stays unchanged for the
    // design preload below.
    Fastener_Record countersunk = bolt;
    countersunk.countersunk = 1;
    EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&countersunk, 0, GAMMA_M2, GAMMA_M7, nullptr, 0), row.F_t_Rd_countersunk,
                row.F_t_Rd_countersunk * SINGLE_PRECISION_AREA);
    // The design preload F_p,Cd = F_p,C / gamma_M7.
    EXPECT_NEAR(Calc_Preload_From_Fub(bolt.f_ub, bolt.A_s, GAMMA_M7, nullptr, 0), row.F_p_C / GAMMA_M7,
                row.F_p_C * SINGLE_PRECISION_AREA);
  }
}

// The resistance of a preloaded bolt is the smaller of F_t,Rd and the design preload, where a
// given preload takes the place of 0.7 f_ub A_s. The rows move the design preload below and above
// F_t,Rd; the two copies after the loop each remove one condition for the limit.
TEST_F(Fastener_Resistance_Test, SlipResistantBoltIsLimitedToItsDesignPreload) {
  // M20 10.9 with large width across flats, preloaded: F_t,Rd = 176400 N
  // (0.9*1000*245/1.25); F_p,Cd = 0.7*1000*245/1.1 = 155909.09 N is smaller.
  Fastener_Record bolt = Fastener(FASTENER_BOLT, 6, CLASS_10_9);
  // Both flags are set before Checked because preload_possible, asserted below, is a derived
  // field.
  bolt.large_flats = 1;
  bolt.preloaded = 1;
  bolt = Checked(bolt);
  // An ASSERT, since the rows below presuppose a bolt that can be preloaded and their failures
  // would mislead without it.
  ASSERT_EQ(bolt.preload_possible, 1);
  struct Row {
    const char* name;
    double given_preload, gamma_M7, expected;
  };
  // In the last row the undivided F_p,C of 171500 N would still be smaller than 176400 N.
  // Expecting 176400 therefore shows that an absent gamma_M7 lifts the limit and does not merely
  // leave out the division.
  const Row rows[] = {
      {"no given preload: F_p,Cd = 171500/1.1", 0.0, GAMMA_M7, 155909.0909090909},
      {"given 100 kN: 100000/1.1", 100000.0, GAMMA_M7, 90909.09090909091},
      {"given 200 kN: 181818 N is not below F_t,Rd", 200000.0, GAMMA_M7, 176400},
      {"gamma_M7 0.01 counts as absent", 0.0, 0.01, 176400},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The same record serves every row. This assignment overwrites the preload of the row before,
    // so none carries over.
    bolt.given_preload = row.given_preload;
    EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&bolt, 0, GAMMA_M2, row.gamma_M7, nullptr, 0), row.expected,
                row.expected * SINGLE_PRECISION_AREA);
  }
  // Not preloaded, or not a bolt: no limit.
  Fastener_Record plain = bolt;
  // Cleared explicitly, so that the copy does not depend on which row ran last. With no given
  // preload the limit would be 155909 N, clearly apart from the expected 176400 N.
  plain.given_preload = 0;
  plain.preloaded = 0;
  EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&plain, 0, GAMMA_M2, GAMMA_M7, nullptr, 0), 176400,
              176400 * SINGLE_PRECISION_AREA);
  Fastener_Record injection = bolt;
  injection.given_preload = 0;
  // The preloaded flag stays set here, so it is the type alone that takes the limit away.
  injection.type = FASTENER_INJECTION_BOLT;
  EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&injection, 0, GAMMA_M2, GAMMA_M7, nullptr, 0), 176400,
              176400 * SINGLE_PRECISION_AREA);
}

TEST_F(Fastener_Resistance_Test, RivetsRuptureAndAbsentFactor) {
  // Rivet "RSt 38" (f_ur = 370 N/mm²) in a hole of 21 mm: A_0 = pi 21²/4 =
  // 346.3606 mm²; EN 1993-1-8 Table 3.4: F_t,Rd = 0.6*370*346.3606/1.25 =
  // 61513.64 N, countersunk 0.7 of it = 43059.55 N.
  Fastener_Record rivet = Fastener(FASTENER_RIVET, 0, 0);
  rivet.material_index = 1;
  // The area of a rivet follows from the hole diameter d0, not from a catalogue size, which is why
  // the size passed above is 0 and the closer tolerance holds.
  rivet.d0 = 21.0;
  rivet = Checked(rivet);
  EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&rivet, 0, GAMMA_M2, GAMMA_M7, nullptr, 0), 61513.64079434959,
              61513.64 * CLOSED_FORM);
  rivet.countersunk = 1;
  EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&rivet, 0, GAMMA_M2, GAMMA_M7, nullptr, 0), 43059.54855604471,
              43059.55 * CLOSED_FORM);

  // Tensile rupture of the bolt itself: k = 1.0, 1000*245/1.25 = 196000 N.
  const Fastener_Record bolt = Checked(Fastener(FASTENER_BOLT, 6, CLASS_10_9));
  // The second argument selects rupture: k2 drops out of the formula, which raises the result from
  // 176400 N to 196000 N.
  EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&bolt, 1, GAMMA_M2, GAMMA_M7, nullptr, 0), 196000,
              196000 * SINGLE_PRECISION_AREA);
  // Without gamma_M2 nothing is computed or written.
  EXPECT_EQ(Calc_Bolt_Tension_Resistance(&bolt, 0, 0.0009, GAMMA_M7, nullptr, 0), 0.0);
  // Depth 2 asks for the fullest output used in these tests, so an empty text shows that the
  // function returns before it writes anything.
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { Calc_Bolt_Tension_Resistance(&bolt, 0, 0.0, 1.1, list, 2); }), "");
  EXPECT_EQ(Calc_Bolt_Tension_Resistance(nullptr, 0, GAMMA_M2, GAMMA_M7, nullptr, 0), 0.0);
}

TEST_F(Fastener_Resistance_Test, FormulaLines) {
  const Fastener_Record bolt = Checked(Fastener(FASTENER_BOLT, 6, CLASS_10_9));  // M20 10.9
  Fastener_Record countersunk = bolt;
  countersunk.countersunk = 1;
  Fastener_Record preloaded = bolt;
  preloaded.large_flats = preloaded.preloaded = 1;
  // Checked again because the flags changed after the first check; the two copies below start from
  // this result and differ from it in the given preload alone.
  preloaded = Checked(preloaded);
  Fastener_Record given = preloaded;
  given.given_preload = 100000;
  // Small enough that the division by 0.1 still gives 100000 N, below F_t,Rd of 176400 N. With the
  // 100000 N of the record above it would give 1000000 N, and the preload line would not appear.
  Fastener_Record given_small = preloaded;
  given_small.given_preload = 10000;
  Fastener_Record rivet = Fastener(FASTENER_RIVET, 0, 0);
  rivet.material_index = 1;
  rivet.d0 = 21.0;
  rivet.countersunk = 1;
  rivet = Checked(rivet);

  struct Row {
    const char* name;
    const Fastener_Record* f;
    int rupture;
    double gamma_M2, gamma_M7;
    int depth;
    const char* line;  // UTF-8
  };
  const Row rows[] = {
      {"depth 0", &bolt, 0, 1.25, 1.1, 0, "F╬\\t,Rd╬r = 176.40 kN"},
      {"depth 1", &bolt, 0, 1.25, 1.1, 1,
       "F╬\\t,Rd╬r = (k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r) / γ╬\\M2╬r = 176.40 kN,  k╬\\2╬r = 0.90"},
      {"gamma_M2 = 1 gives the characteristic value", &bolt, 0, 1.0, 1.1, 1,
       "F╬\\t,Rk╬r = k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 220.50 kN,  k╬\\2╬r = 0.90"},
      {"countersunk, depth 2", &countersunk, 0, 1.25, 1.1, 2,
       "F╬\\t,Rd╬r = (k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r) / γ╬\\M2╬r = 123.48 kN,  k╬\\2╬r = 0.63 (Senkschraube),"
       "  f╬\\ub╬r = 1000.0 N/mm²"},
      {"rupture, depth 2", &bolt, 1, 1.25, 1.1, 2,
       "F╬\\t,Rd╬r = (f╬\\ub╬r╬/.╬rA╬\\s╬r) / γ╬\\M2╬r = 196.00 kN (Bruchversagen),  f╬\\ub╬r = 1000.0 N/mm²"},
      {"limited by the design preload", &preloaded, 0, 1.25, 1.1, 1,
       "F╬\\t,Rd╬r = F╬\\p,Cd╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r / γ╬\\M7╬r = 155.9 kN"},
      {"limited by the given preload", &given, 0, 1.25, 1.1, 1,
       "F╬\\t,Rd╬r = F╬\\p,Cd╬r = F╬\\p,C╬r / γ╬\\M7╬r = 90.9 kN"},
      {"given preload, gamma_M7 not above 0.1: 10000/0.1", &given_small, 0, 1.25, 0.1, 1,
       "F╬\\t,Rd╬r = F╬\\p,C╬r = 100.0 kN"},
      {"countersunk rivet, depth 2", &rivet, 0, 1.25, 1.1, 2,
       "F╬\\t,Rd╬r = 0.7╬/.╬r(0.6╬/.╬rf╬\\ur╬r╬/.╬rA╬\\0╬r) / γ╬\\M2╬r = 43.06 kN (Senkniet),"
       "  f╬\\ur╬r = 370.0 N/mm²,  A╬\\0╬r = 346.4 mm²"},
      {"rivet, gamma_M2 = 1", &rivet, 0, 1.0, 1.1, 1, "F╬\\t,Rk╬r = 0.7╬/.╬r0.6╬/.╬rf╬\\ur╬r╬/.╬rA╬\\0╬r = 53.82 kN"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string text = List_Text_Of([&](std::FILE* list) {
      Calc_Bolt_Tension_Resistance(row.f, row.rupture, row.gamma_M2, row.gamma_M7, list, row.depth);
    });
    // The rows hold the bare formula; the leading blank and the line end that the list adds are
    // put on here.
    EXPECT_EQ(text, Cp(std::string(" ") + row.line + "\n"));
  }
}

TEST_F(Fastener_Resistance_Test, PreloadFormulaLines) {
  // M20 8.8: F_p,C* = 0.7*640*245 = 109760 N; half 54880 N; F_p,C =
  // 0.7*800*245 = 137200 N, / 1.1 = 124727 N.
  struct Row {
    const char* name;
    // The functions under test differ in their parameters, so each row wraps its call in a lambda
    // without captures, which converts to this plain function pointer.
    double (*calc)(std::FILE*, int);
    int depth;
    const char* lines;  // UTF-8
  };
  // Forces appear in kN with one decimal: 109760 N reads 109.8 and 54880 N reads 54.9. The half
  // preload adds the formula of the full one as a second line from depth 1 on.
  const Row rows[] = {
      {"F_p,C* depth 1", [](std::FILE* l, int d) { return Calc_Preload_From_Fyb(640, 245, l, d); }, 1,
       " F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = 109.8 kN\n"},
      {"F_p,C* depth 2", [](std::FILE* l, int d) { return Calc_Preload_From_Fyb(640, 245, l, d); }, 2,
       " F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = 109.8 kN,  f╬\\yb╬r = 640.0 N/mm²,  A╬\\s╬r = 245.0 mm²\n"},
      {"half preload depth 0", [](std::FILE* l, int d) { return Calc_Half_Preload_From_Fyb(640, 245, l, d); }, 0,
       " 0.5╬/.╬rF╬\\p,C╬r* = 54.9 kN\n"},
      {"half preload depth 1", [](std::FILE* l, int d) { return Calc_Half_Preload_From_Fyb(640, 245, l, d); }, 1,
       " 0.5╬/.╬rF╬\\p,C╬r* = 54.9 kN\n   F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = 109.8 kN\n"},
      {"F_p,C", [](std::FILE* l, int d) { return Calc_Preload_From_Fub(800, 245, 0.0, l, d); }, 1,
       " F╬\\p,C╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 137.2 kN\n"},
      {"F_p,Cd depth 2", [](std::FILE* l, int d) { return Calc_Preload_From_Fub(800, 245, 1.1, l, d); }, 2,
       " F╬\\p,Cd╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r / γ╬\\M7╬r = 124.7 kN,  f╬\\ub╬r = 800.0 N/mm²,"
       "  A╬\\s╬r = 245.0 mm²\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(List_Text_Of([&](std::FILE* list) { row.calc(list, row.depth); }), Cp(row.lines));
  }
  // The loop above discards the returned values, so they are checked here without a list. The area
  // is passed directly as 245, hence the closer tolerance.
  EXPECT_NEAR(Calc_Preload_From_Fyb(640, 245, nullptr, 0), 109760, 109760 * CLOSED_FORM);
  EXPECT_NEAR(Calc_Half_Preload_From_Fyb(640, 245, nullptr, 0), 54880, 54880 * CLOSED_FORM);
  EXPECT_NEAR(Calc_Preload_From_Fub(800, 245, 1.1, nullptr, 0), 137200 / 1.1, 137200 * CLOSED_FORM);
}

TEST_F(Fastener_Resistance_Test, ElongationLengthByHand) {
  // EN 1993-1-8 Table 6.2: L_b = grip length with the washers + half the
  // heights of head and nut; anchor bolts 8 d + grip + washer + half the
  // nut.  t_ges = 30 mm throughout; t_k 13, t_m 16 set by hand.
  auto bolt = [](int size, int washers, int large_flats) {
    // The record is not passed through Checked, so the heights set here stand; the checked M20 HV
    // bolt, for instance, has 12.5 and 18 mm.
    Fastener_Record f;
    Init_Fastener(&f);
    f.size = size;
    f.washers = washers;
    f.large_flats = large_flats;
    f.t_k = 13;
    f.t_m = 16;
    // Differs from the catalogue's 3 mm for M20 so that the source of the washer thickness shows:
    // taken from the record, the first row would give 30 + 5 + 14.5 = 49.5 instead of 50.5.
    f.t_p = 2.5;  // used only where the catalogue has no size
    return f;
  };
  struct Row {
    const char* name;
    Fastener_Record f;
    double L_b;
  };
  // An anchor bolt counts one washer even with washers = 2, and takes the nut height from t_k, not
  // t_m. The 19 set below tells them apart: with t_m = 16 the length would be 201 instead of
  // 202.5.
  Fastener_Record anchor = bolt(6, 2, 0);
  anchor.type = FASTENER_ANCHOR_BOLT;
  anchor.d = 20;
  anchor.t_k = 19;
  Fastener_Record head_countersunk = bolt(6, 1, 0);
  head_countersunk.countersunk = 1;
  // A countersink depth above zero at the head drops half the head height from the length; the
  // depth itself does not enter the sum.
  head_countersunk.t_ks = 10;
  Fastener_Record nut_countersunk = bolt(6, 2, 0);
  nut_countersunk.countersunk = 1;
  // The depth on the nut side drops half the nut height and the washer there, so one washer counts
  // although washers is 2.
  nut_countersunk.t_ms = 5;
  const Row rows[] = {
      {"M20, washers on both sides: 30 + 2*3 + (13+16)/2", bolt(6, 2, 0), 50.5},
      {"M20, one washer: 30 + 3 + 14.5", bolt(6, 1, 0), 47.5},
      {"M20 large flats, both sides: washer 4 mm (EN 14399-6): 30 + 8 + 14.5", bolt(6, 2, 1), 52.5},
      {"M10 large flats: standard washer 2 mm below M12: 30 + 2 + 14.5", bolt(3, 1, 1), 46.5},
      {"M14: the record's washer 2.5 mm: 30 + 2.5 + 14.5", bolt(12, 1, 0), 47.0},
      {"anchor M20: 8*20 + 30 + 3 + 19/2", anchor, 202.5},
      {"countersunk head: 30 + (3 + 16/2)", head_countersunk, 41.0},
      {"countersunk nut, washers both sides: 30 + 13/2 + 3", nut_countersunk, 39.5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_NEAR(Calc_Bolt_Elongation_Length(&row.f, 30.0, nullptr, 0), row.L_b, row.L_b * CLOSED_FORM);
  }
  EXPECT_EQ(Calc_Bolt_Elongation_Length(nullptr, 30.0, nullptr, 2), 0.0);
}

TEST_F(Fastener_Resistance_Test, ElongationLengthLines) {
  // Init_Fastener leaves washers at 0, and the expected 47.5 mm shows that this counts as one
  // washer. The thickness t_p also stays 0, so the 3 mm must come from the catalogue.
  Fastener_Record f;
  Init_Fastener(&f);
  f.size = 6;
  f.t_k = 13;
  f.t_m = 16;
  Fastener_Record both = f;
  both.washers = 2;
  Fastener_Record anchor = both;
  anchor.type = FASTENER_ANCHOR_BOLT;
  anchor.d = 20;
  anchor.t_k = 19;
  Fastener_Record countersunk = both;
  countersunk.countersunk = 1;
  countersunk.t_ms = 5;
  Fastener_Record large_one_washer = f;  // a countersunk bolt with large flats and one washer
  // Both t_ks and t_ms stay 0, so neither end counts as sunk and both half heights remain in the
  // length and in the formula, despite the flag.
  large_one_washer.countersunk = 1;
  large_one_washer.large_flats = 1;
  large_one_washer.washers = 1;

  struct Row {
    const char* name;
    const Fastener_Record* f;
    int depth;
    const char* lines;  // UTF-8
  };
  // Depth 1 writes the bare formula; depth 2 puts the name of the length in front, which changes
  // with the kind of fastener.
  const Row rows[] = {
      {"depth 0 writes nothing", &f, 0, ""},
      {"bolt, one washer, depth 1", &f, 1,
       " L╬\\b╬r = t╬\\ges╬r + t╬\\p╬r + (t╬\\k╬r+t╬\\m╬r)/2 = 47.5 mm,  t╬\\ges╬r = 30.0 mm\n"},
      {"bolt, both sides, depth 2", &both, 2,
       " Dehnlänge einer Schraube L╬\\b╬r = t╬\\ges╬r + 2╬/.╬rt╬\\p╬r + (t╬\\k╬r+t╬\\m╬r)/2 = 50.5 mm,"
       "  t╬\\ges╬r = 30.0 mm\n"},
      {"anchor bolt", &anchor, 2,
       " Dehnlänge einer Ankerschraube L╬\\b╬r = 8╬/.╬rd + t╬\\ges╬r + t╬\\p╬r + t╬\\k╬r/2 = 202.5 mm,"
       "  t╬\\ges╬r = 30.0 mm\n"},
      {"countersunk nut", &countersunk, 2,
       " Dehnlänge einer Senkschraube L╬\\b╬r = t╬\\ges╬r + t╬\\k╬r/2 + t╬\\p╬r = 39.5 mm,  t╬\\ges╬r = 30.0 mm\n"},
      // The washer under the head is shown where it is counted (washers on
      // both sides), not for every bolt with large width across flats:
      // 30 + 13/2 + 4 + 16/2 = 48.5 without it.
      {"countersunk, no countersink, one washer", &large_one_washer, 2,
       " Dehnlänge einer Senkschraube L╬\\b╬r = t╬\\ges╬r + t╬\\k╬r/2 + t╬\\p╬r + t╬\\m╬r/2 = 48.5 mm,"
       "  t╬\\ges╬r = 30.0 mm\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(List_Text_Of([&](std::FILE* list) { Calc_Bolt_Elongation_Length(row.f, 30.0, list, row.depth); }),
              Cp(row.lines));
  }
}

}  // namespace
