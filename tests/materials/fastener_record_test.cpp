// The fastener record: initialisation and copy, the block of the position
// file (byte for byte, back equal, one hand-written fixture per older
// version under tests/data/materials/fastener, cut at every length) and the
// description in the output list, derived by hand.
#include "materials/fastener_record.h"

#include <gtest/gtest.h>

#include <string>

#include "annex_tree.h"
#include "fastener_test_support.h"
#include "list_lines.h"
#include "output/verdict_markers.h"
#include "support/code_page_text.h"

namespace {

using test_support::Read_Words;

using annex_test::Contents_Of;
using annex_test::Fixture;
using annex_test::Stream_Of;
using fastener_test::Fastener_Test;
using materials_test::List_Text_Of;

class Fastener_Record_Test : public Fastener_Test {
 protected:
  // The M20 10.9 high-strength bolt of a slip-resistant connection, checked.
  static Fastener_Record Hv_Bolt() {
    Fastener_Record f = Fastener(FASTENER_BOLT, 6, CLASS_10_9);
    f.large_flats = 1;
    f.preloaded = 1;
    return Checked(f);
  }
};

TEST_F(Fastener_Record_Test, InitZeroesEverythingAndCopyTakesTheMaterial) {
  Fastener_Record f = Hv_Bolt();
  f.material.grade = 2;
  f.material.f_y = 355;
  Init_Fastener(&f);
  Fastener_Record zero{};
  Init_Material(&zero.material);
  EXPECT_EQ(f, zero);
  EXPECT_EQ(f.material.E, 210000.0);  // the material as Init_Material leaves it
  Init_Fastener(nullptr);

  Fastener_Record source = Hv_Bolt();
  source.material.grade = 2;
  Update_Material_Strengths(&source.material, 10, nullptr, 0, nullptr);
  Fastener_Record copy;
  Copy_Fastener(&source, &copy);
  EXPECT_EQ(copy, source);
  Copy_Fastener(nullptr, &copy);  // nothing when either is absent
  EXPECT_EQ(copy, source);
  Copy_Fastener(&source, nullptr);
}

std::string Written(const Fastener_Record& f) {
  File_Handle file(std::tmpfile());
  EXPECT_EQ(Write_Fastener(file.get(), &f), 0);
  return Contents_Of(file.get());
}

TEST_F(Fastener_Record_Test, BlockByteForByteAndBackEqual) {
  // Derived by hand from the block layout: the checked M20 10.9 HV bolt
  // (d 20, Delta d 2, A = pi 20²/4 = 314.159265, A_s 245, s 32, e 35.03,
  // t_p 4, d_p 37, t_k 12.5, t_m 18, washers 2, elongation 9), then the
  // material block of Init_Material and the reserved items.
  const Fastener_Record f = Hv_Bolt();
  EXPECT_EQ(Written(f),
            " 9\n"
            " 0 6 1 0 0.000000 1 0 6 0 0 900.000000 1000.000000 20.000000 2.000000 0.000000 314.159265 245.000000"
            " 32.000000 35.030000 4.000000 37.000000 12.500000 18.000000 0.000000 0.000000 0.000000 0 0 0 0.000000"
            " 0.000000 9.000000 0.000000 2 0 0.000000 0\n"
            " 3\n"
            " 0 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000"
            " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
            " ~~~~~~~~~~~~~~~~~~~~~~~~~\n"
            " 0\n"
            " 0 0.0 0.0 0\n");

  // Every field of the block comes back; the derived fields are not stored.
  Fastener_Record all = f;
  all.type = FASTENER_INJECTION_BOLT;
  all.hole_type = HOLE_SLOT_LONGITUDINAL;
  all.clearance_2mm = 1;
  all.hole_clearance = 7.25;
  all.fitted = 1;
  all.countersunk = 1;
  all.tapped_hole = 1;
  all.t_ks = 4.5;
  all.t_ms = 3.5;
  all.head_diameter = 36.5;
  all.engagement = 15;
  all.material_index = 2;
  all.replaceable_pin = 1;
  all.material.grade = 2;
  all.d0 = 22;
  all.pin_d = 21.5;
  all.f_b_resin = 130;
  all.given_preload = 150000;
  all.own_strengths = 1;
  all.non_standard = 1;
  all.A = 314.159265;  // six decimals, as the block holds it
  Update_Material_Strengths(&all.material, 0.0, nullptr, 0, nullptr);
  Fastener_Record back;
  Init_Fastener(&back);
  back.reference_class = 3;
  back.reference_size = 4;
  back.preload_possible = 0;
  File_Handle file = Stream_Of(Written(all));
  ASSERT_EQ(Read_Words(Read_Fastener, file.get(), &back), 0);
  Fastener_Record expected = all;
  expected.reference_class = 3;
  expected.reference_size = 4;
  expected.preload_possible = 0;
  EXPECT_EQ(back, expected);
}

TEST_F(Fastener_Record_Test, AFailingWriteIsReported) {
  File_Handle read_only(std::fopen("/dev/null", "r"));
  ASSERT_TRUE(read_only);
  const Fastener_Record f = Hv_Bolt();
  EXPECT_EQ(Write_Fastener(read_only.get(), &f), 1);
  EXPECT_EQ(Write_Fastener(nullptr, &f), 1);
  File_Handle file(std::tmpfile());
  EXPECT_EQ(Write_Fastener(file.get(), nullptr), 1);
  EXPECT_EQ(Read_Words(Read_Fastener, file.get(), nullptr), 1);
}

// The fixtures hold the same fastener in every version: bolt, class 10.9,
// preloaded, oversized hole, t_k,s 0.5, large width across flats, size
// M20 (version 0: 1, counted from M12), f_yb 900, f_ub 1000, d 20, Delta d
// 4, d0 21, A 314.16, A_s 245, s 32, e 35.03, t_p 4, d_p 37, t_k 12.5,
// t_m 18, hole clearance 4.5, material index 0; from version 2
// countersunk 1, t_m,s 3.5, head diameter 36; from 3 elongation 9; from 4
// preload 150 kN; from 5 washers 2; from 6 tapped hole 1 and engagement
// 12; from 7 the 2-mm clearance 1.  The material is S355 named "Schiene".
TEST_F(Fastener_Record_Test, EveryOlderVersionLeavesWhatItLacks) {
  // What the record held before: values no block holds.
  Fastener_Record before;
  Init_Fastener(&before);
  before.countersunk = 7;
  before.t_ms = 7;
  before.head_diameter = 7;
  before.elongation = 7;
  before.given_preload = 7;
  before.washers = 7;
  before.tapped_hole = 7;
  before.engagement = 7;
  before.clearance_2mm = 7;
  before.reference_class = 7;
  before.reference_size = 7;
  before.preload_possible = 7;

  Fastener_Record common = before;
  common.type = FASTENER_BOLT;
  common.strength_class = CLASS_10_9;
  common.preloaded = 1;
  common.hole_type = HOLE_OVERSIZED;
  common.t_ks = 0.5;
  common.large_flats = 1;
  common.size = 6;
  common.f_yb = 900;
  common.f_ub = 1000;
  common.d = 20;
  common.delta_d = 4;
  common.d0 = 21;
  common.A = 314.16;
  common.A_s = 245;
  common.s = 32;
  common.e = 35.03;
  common.t_p = 4;
  common.d_p = 37;
  common.t_k = 12.5;
  common.t_m = 18;
  common.hole_clearance = 4.5;
  common.material.grade = 2;
  std::snprintf(common.material.name, sizeof common.material.name, "%s", "Schiene");
  common.material.G = 80769.23;
  Update_Material_Strengths(&common.material, 0.0, nullptr, 0, nullptr);  // as the material reader does

  for (int version : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9999}) {
    SCOPED_TRACE(version);
    Fastener_Record expected = common;
    if (version >= 2) {
      expected.countersunk = 1;
      expected.t_ms = 3.5;
      expected.head_diameter = 36;
    }
    if (version >= 3) expected.elongation = 9;
    if (version >= 4) expected.given_preload = 150000;
    if (version >= 5) expected.washers = 2;
    if (version >= 6) {
      expected.tapped_hole = 1;
      expected.engagement = 12;
    }
    if (version >= 7) expected.clearance_2mm = 1;
    if (version == 0) expected.size = 5;  // size 1 of version 0 is M16

    Fastener_Record f = before;
    File_Handle file = Stream_Of(Fixture("fastener/v" + std::to_string(version) + ".txt"));
    ASSERT_EQ(Read_Words(Read_Fastener, file.get(), &f), 0);
    EXPECT_EQ(f, expected);
    int next = 0;
    EXPECT_EQ(std::fscanf(file.get(), "%d", &next), EOF);  // the whole block was read
  }
}

TEST_F(Fastener_Record_Test, ANewerBlockIsRefusedWithTheMessageOutsideBatchMode) {
  annex_test::Expect_Newer_Block_Refused(Read_Fastener, Fixture("fastener/v10.txt"), Hv_Bolt());
}

// Round trip, every cut at a token boundary and a newer version
// (support/block_reader_checks.h).  The derived fields are not stored: the
// record read into holds the same.
TEST_F(Fastener_Record_Test, BlockReaderChecks) {
  Fastener_Record all = Hv_Bolt();
  all.type = FASTENER_INJECTION_BOLT;
  all.hole_type = HOLE_SLOT_LONGITUDINAL;
  all.hole_clearance = 7.25;
  all.countersunk = 1;
  all.t_ks = 4.5;
  all.head_diameter = 36.5;
  all.material.grade = 2;
  all.f_b_resin = 130;
  all.given_preload = 150000;
  all.A = 314.159265;  // six decimals, as the block holds it
  Update_Material_Strengths(&all.material, 0.0, nullptr, 0, nullptr);
  Fastener_Record untouched;
  Init_Fastener(&untouched);
  untouched.reference_class = all.reference_class;
  untouched.reference_size = all.reference_size;
  untouched.preload_possible = all.preload_possible;
  test_support::Check_Block_Reader(Read_Fastener, Write_Fastener, all, untouched);
}

// Type, strength class, hole type and size select rows of the catalogue: a
// value outside its table is a damaged block, refused with the record as it
// was; the first and last rows are read.
TEST_F(Fastener_Record_Test, IndicesOutsideTheirTablesAreRefused) {
  const Fastener_Record bolt = Hv_Bolt();
  File_Handle out(std::tmpfile());
  ASSERT_EQ(Write_Fastener(out.get(), &bolt), 0);
  const std::string block = Contents_Of(out.get());
  struct Case {
    const char* field;
    std::size_t token;  // 0 the version; the items of line 2 follow
    const char* value;
    int result;
  };
  const Case cases[] = {
      {"type", 1, "-1", 1},           {"type", 1, "5", 1},           {"type", 1, "4", 0},
      {"strength class", 2, "-1", 1}, {"strength class", 2, "10", 1}, {"strength class", 2, "9", 0},
      {"hole type", 4, "-1", 1},      {"hole type", 4, "6", 1},      {"hole type", 4, "5", 0},
      {"size", 8, "-1", 1},           {"size", 8, "14", 1},          {"size", 8, "2147483647", 1},
      {"size", 8, "13", 0},           {"size", 8, "0", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.value);
    Fastener_Record f = Hv_Bolt();
    f.size = 3;
    const Fastener_Record before = f;
    File_Handle in = Stream_Of(test_support::With_Token(block, c.token, c.value));
    EXPECT_EQ(Read_Words(Read_Fastener, in.get(), &f), c.result);
    if (c.result) {
      EXPECT_EQ(f, before);
    }
  }
}

// A block of version 0 counted the sizes from M12 (index 4): the largest old
// size that has a row is 9 (M36 ... index 13).  A size near INT_MAX once
// overflowed when the offset was added and wrapped to an accepted negative
// size.
TEST_F(Fastener_Record_Test, OldSizesBeyondTheTableAreRefusedBeforeTheOffset) {
  const std::string material = " 0\n 0 0 0.0 0.0 0.8 210000.0 0.3 80769.2 1.2\n";
  struct Case {
    const char* size;
    int result;
    int read_size;
  };
  const Case cases[] = {{"0", 0, SIZE_M12}, {"9", 0, BOLT_SIZE_COUNT - 1}, {"10", 1, 0},
                        {"2147483647", 1, 0}, {"2147483644", 1, 0},         {"-1", 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    Fastener_Record f;
    Init_Fastener(&f);
    f.size = 2;
    const Fastener_Record before = f;
    File_Handle in = Stream_Of(std::string(" 0\n 0 0 0 0 0 0 0 ") + c.size +
                               " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n" + material);
    ASSERT_EQ(Read_Words(Read_Fastener, in.get(), &f), c.result);
    if (c.result)
      EXPECT_EQ(f, before);
    else
      EXPECT_EQ(f.size, c.read_size);
  }
  // The reproducer as it was found: cut after the fastener line.
  Fastener_Record f;
  Init_Fastener(&f);
  const Fastener_Record before = f;
  File_Handle in = Stream_Of(" 0\n 0 0 0 0 0 0 0 2147483647 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n");
  EXPECT_EQ(Read_Words(Read_Fastener, in.get(), &f), 1);
  EXPECT_EQ(f, before);
}

TEST_F(Fastener_Record_Test, ABlockCutAtEveryLengthReadsOrFailsWithoutChangingIt) {
  Fastener_Record f = Hv_Bolt();
  f.A = 314.159265;  // six decimals, as the block holds it
  f.given_preload = 150000;
  f.material.grade = 2;
  Update_Material_Strengths(&f.material, 0.0, nullptr, 0, nullptr);
  const std::string block = Written(f);
  Fastener_Record untouched;
  Init_Fastener(&untouched);
  untouched.size = 11;
  for (std::size_t length = 0; length <= block.size(); ++length) {
    SCOPED_TRACE(length);
    Fastener_Record read = untouched;
    File_Handle file = Stream_Of(block.substr(0, length));
    const int result = Read_Words(Read_Fastener, file.get(), &read);
    if (result == 0) {
      Fastener_Record expected = f;
      expected.reference_class = expected.reference_size = expected.preload_possible = 0;
      EXPECT_EQ(read, expected);
    } else {
      EXPECT_EQ(result, 1);
      EXPECT_EQ(read, untouched);
    }
  }
}

// ---------------------------------------------------------------------------
// The description in the list.  Expected lines derived by hand from the
// texts of the description; UTF-8 here, code page 850 in the list.

// The hole and the computing values of a catalogue bolt M16 in a normal
// hole: A = pi 16²/4 = 201.06 mm², A_s of ISO 898-1, head, nut and washer
// of the catalogue.
const std::string M16_CALCULATION_VALUES =
    " normales Lochspiel\n"
    " Rechenparameter:\n"
    " Schaftdurchmesser d = 16.0 mm,  Nennlochspiel Δd = 2.0 mm  →  Lochdurchmesser d╬\\0╬r = 18.0 mm\n"
    " Bruttoquerschnittsfläche (Schaft) A = 2.011 cm²\n"
    " Spannungsquerschnittsfläche A╬\\s╬r = 1.570 cm²\n"
    " Durchmesser des Schraubenkopfes (Schlüsselweite) d╬\\s╬r = 24.00 mm\n"
    " Durchmesser des Schraubenkopfes (Eckenmaß) d╬\\e╬r = 26.17 mm\n"
    " Schraubenkopfhöhe t╬\\k╬r = 10.0 mm\n"
    " Höhe der Mutter t╬\\m╬r = 15.9 mm\n"
    " Durchmesser der Unterlegscheibe d╬\\p╬r = 30.0 mm\n"
    " Blechdicke der Unterlegscheibe t╬\\p╬r = 3.0 mm\n"
    " Unterlegscheibe einseitig\n";

TEST_F(Fastener_Record_Test, SlipResistantBoltWithTypeAndShearPlane) {
  const Fastener_Record f = Hv_Bolt();
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { Print_Fastener(&f, SHEAR_PLANE_SHANK, 0, list, 0); }),
            Cp(" Schraube: Festigkeitsklasse 10.9, Schraubengröße M20, große Schlüsselweite (HV-Schraube),"
               " gleitfeste Verbindung (kontrolliert voll vorgespannt)\n"
               " Vorspannkraft F╬\\p,C╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 171.5 kN\n"
               " Schaft in der Scherfuge\n"));
}

TEST_F(Fastener_Record_Test, GivenPreloadAgainstTheAdmissibleOne) {
  // F_p,C = 0.7*1000*245 = 171.5 kN (EN 1993-1-8 3.6.1(2)).  A given
  // preload equal to it reads "≤" (it read "171.5 kN < 171.5 kN"); one of
  // 171.48 kN is written with the digits that show it below (it read "171.5
  // kN < 171.5 kN"); one within the tolerance of 0.1 N is taken as the
  // admissible one.
  struct Row {
    double given;
    const char* preload;
    const char* sign;
    bool ok;
  };
  const Row rows[] = {{150000, "150.0", "<", true},
                      {171480, "171.48", "<", true},
                      {171500, "171.5", "≤", true},
                      {171500.05, "171.5", "≤", true},
                      {180000, "180.0", ">", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.given);
    Fastener_Record f = Hv_Bolt();
    f.given_preload = row.given;
    const std::string preload = row.preload;
    const std::string marker = row.ok ? Get_Ok_Marker() : Get_Not_Ok_Marker();
    EXPECT_EQ(
        List_Text_Of([&](std::FILE* list) { Print_Fastener(&f, SHEAR_PLANE_NONE, 0x6, list, 0); }),
        Cp(" Festigkeitsklasse 10.9, Schraubengröße M20, große Schlüsselweite (HV-Schraube),"
           " gleitfeste Verbindung (kontrolliert vorgespannt)\n"
           " Vorspannkraft je Schraube F╬\\p,C╬r = " +
           std::string(preload) + " kN  " + row.sign + "  zul F╬\\p,C╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 171.5 kN  ") +
            marker + "\n");
  }
}

TEST_F(Fastener_Record_Test, OrdinaryBoltWithComputingValues) {
  // M16 4.6: F_p,C* = 0.7*240*157 = 26376 N, half 13188 N; A = pi 16²/4 =
  // 201.06 mm².
  const Fastener_Record f = Checked(Fastener(FASTENER_BOLT, 5, CLASS_4_6));
  EXPECT_EQ(List_Text_Of(
                [&](std::FILE* list) { Print_Fastener(&f, SHEAR_PLANE_THREAD, PRINT_FASTENER_ELONGATION, list, 1); }),
            Cp(" Festigkeitsklasse 4.6\n"
               " Rechenparameter:\n"
               " char. Streckgrenze f╬\\yb╬r = 240.0 N/mm²\n"
               " char. Zugfestigkeit f╬\\ub╬r = 400.0 N/mm²\n"
               " Bruchdehnung ε╬\\ub╬r = 25.0 N/mm²\n"
               " Schraubengröße M16, normale Schlüsselweite (zur Info: Vorspannkraft gegen Lockern"
               " 0.5╬/.╬rF╬\\p,C╬r* = 13.2 kN\n"
               "   F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = 26.4 kN)\n" +
               M16_CALCULATION_VALUES + " Gewinde in der Scherfuge\n"));
}

TEST_F(Fastener_Record_Test, StainlessOwnStrengthsAndNonStandardBolt) {
  Fastener_Record stainless = Checked(Fastener(FASTENER_BOLT, 5, CLASS_STAINLESS_70));
  Fastener_Record own = Fastener(FASTENER_BOLT, 6, CLASS_8_8);
  own.own_strengths = 1;
  own.f_yb = 600;
  own.f_ub = 750;
  own.non_standard = 1;
  own.d = 23;
  own.delta_d = 3;
  own.A = 415.48;
  own.A_s = 320;
  own.s = 34;
  own.e = 37.5;
  own.t_p = 3;
  own.d_p = 40;
  own.t_k = 14;
  own.t_m = 20;
  own.washers = 2;
  own = Checked(own);  // reference size M22, whose normal clearance is 2 mm
  struct Row {
    const char* name;
    const Fastener_Record* f;
    int flags, depth;
    std::string lines;  // code page 850
  };
  const Row rows[] = {
      {"stainless, elongation line", &stainless, PRINT_FASTENER_ELONGATION | PRINT_FASTENER_NO_KEY_WIDTH, 1,
       Cp(" Festigkeitsklasse 70 (Edelstahl)\n"
          " Rechenparameter:\n"
          " char. Streckgrenze f╬\\yb╬r = 450.0 N/mm²\n"
          " char. Zugfestigkeit f╬\\ub╬r = 700.0 N/mm²\n"
          " Edelstahl: Bruchdehnung abhänigig von der Schraubenlänge\n"
          " Schraubengröße M16\n" +
          M16_CALCULATION_VALUES)},
      {"stainless: no preload for information", &stainless, 0x6, 0,
       Cp(" Festigkeitsklasse 70 (Edelstahl), Schraubengröße M16, normale Schlüsselweite\n")},
      {"own strengths, non-standard, without computing values", &own, 0x6, 0,
       // Own strengths begin a new line (here an empty one).
       Cp(" \n"
          " Festigkeiten:\n"
          " char. Streckgrenze f╬\\yb╬r = 600.0 N/mm²\n"
          " char. Zugfestigkeit f╬\\ub╬r = 750.0 N/mm²\n"
          " Schraubengröße nicht normiert, normale Schlüsselweite (zur Info: Vorspannkraft gegen Lockern"
          " 0.5╬/.╬rF╬\\p,C╬r* = 67.2 kN)\n"
          " normales Lochspiel (Nennlochspiel Δd = 3.0 mm > 2.0 mm ") +
           Get_Purple_Alarm_Marker() +
           Cp(")\n"
              " Abmessungen:\n"
              " Schaftdurchmesser d = 23.0 mm,  Nennlochspiel Δd = 3.0 mm  →  Lochdurchmesser d╬\\0╬r = 26.0 mm\n"
              " Bruttoquerschnittsfläche (Schaft) A = 4.155 cm²\n"
              " Spannungsquerschnittsfläche A╬\\s╬r = 3.200 cm²\n"
              " Durchmesser des Schraubenkopfes (Schlüsselweite) d╬\\s╬r = 34.00 mm\n"
              " Durchmesser des Schraubenkopfes (Eckenmaß) d╬\\e╬r = 37.50 mm\n"
              " Schraubenkopfhöhe t╬\\k╬r = 14.0 mm\n"
              " Höhe der Mutter t╬\\m╬r = 20.0 mm\n"
              " Durchmesser der Unterlegscheibe d╬\\p╬r = 40.0 mm\n"
              " Blechdicke der Unterlegscheibe t╬\\p╬r = 3.0 mm\n"
              " Unterlegscheibe beidseitig\n")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(
        List_Text_Of([&](std::FILE* list) { Print_Fastener(row.f, SHEAR_PLANE_NONE, row.flags, list, row.depth); }),
        row.lines);
  }
}

TEST_F(Fastener_Record_Test, HoleLines) {
  // Flags 0x28 leave out size and width across flats: the class line, then
  // the hole.  M20 8.8, catalogue clearance 2 mm, oversized 4 mm.
  // The hole clearance of an oversized hole is raised to the catalogue's
  // 4 mm; a slot's length addition stays (d_L = 20 + 12).
  struct Row {
    int hole_type, preloaded;
    const char* hole_line;  // UTF-8; empty: no hole line
  };
  const Row rows[] = {
      {HOLE_NORMAL, 0, ""},
      {HOLE_OVERSIZED, 0, " übergroßes Loch (Lochspiel Δd╬\\groß╬r = 4.0 mm)\n"},
      {HOLE_SLOT_TRANSVERSE, 0, " Langloch quer zur Kraftrichtung (Lochlänge d╬\\L╬r = 32.0 mm)\n"},
      {HOLE_SLOT_LONGITUDINAL, 0, " Langloch in Kraftrichtung (Lochlänge d╬\\L╬r = 32.0 mm)\n"},
      {HOLE_SLOT_TRANSVERSE, 1, " kurzes Langloch quer zur Kraftrichtung (Lochlänge d╬\\L╬r = 32.0 mm)\n"},
      {HOLE_LONG_SLOT_TRANSVERSE, 1, " großes Langloch quer zur Kraftrichtung (Lochlänge d╬\\L╬r = 32.0 mm)\n"},
      {HOLE_LONG_SLOT_LONGITUDINAL, 1, " großes Langloch in Kraftrichtung (Lochlänge d╬\\L╬r = 32.0 mm)\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.hole_type * 10 + row.preloaded);
    Fastener_Record f = Fastener(FASTENER_BOLT, 6, CLASS_8_8);
    f.large_flats = 1;
    f.hole_type = row.hole_type;
    f.preloaded = row.preloaded;
    f.hole_clearance = row.hole_type == HOLE_OVERSIZED ? 0.0 : 12.0;
    f = Checked(f);
    EXPECT_EQ(List_Text_Of([&](std::FILE* list) { Print_Fastener(&f, SHEAR_PLANE_NONE, 0x28, list, 0); }),
              Cp(std::string(" Festigkeitsklasse 8.8\n") + row.hole_line));
  }
}

TEST_F(Fastener_Record_Test, RivetPinAnchorAndInjectionBolt) {
  Fastener_Record rivet = Fastener(FASTENER_RIVET, 0, 0);
  rivet.material_index = 1;
  rivet.d0 = 21;
  rivet.countersunk = 1;
  rivet.t_ks = 5;
  rivet = Checked(rivet);

  Fastener_Record pin = Fastener(FASTENER_PIN, 0, 0);
  pin.replaceable_pin = 1;
  pin.material_index = FASTENER_STEEL_OWN_MATERIAL;
  pin.material.grade = 2;  // S355
  pin.pin_d = 40;
  pin.d0 = 41;
  pin = Checked(pin);

  Fastener_Record anchor = Fastener(FASTENER_ANCHOR_BOLT, 4, 0);  // M12
  anchor.material_index = 1;                                      // B500B
  anchor = Checked(anchor);

  Fastener_Record injection = Fastener(FASTENER_INJECTION_BOLT, 5, CLASS_10_9);
  injection.f_b_resin = 130;
  injection = Checked(injection);

  struct Row {
    const char* name;
    const Fastener_Record* f;
    int flags, depth;
    const char* lines;  // UTF-8
  };
  const Row rows[] = {
      {"rivet RSt 38 with computing values", &rivet, 0, 1,
       " Niet: \n"
       " Nietwerkstoff: RSt 38\n"
       " Rechenparameter:\n"
       " char. Streckgrenze f╬\\yr╬r = 225.0 N/mm²\n"
       " char. Zugfestigkeit f╬\\ur╬r = 370.0 N/mm²\n"
       " Durchmesser des Nietlochs d╬\\0╬r = 21.0 mm, Senkniet (t╬\\k,s╬r = 5.0 mm)\n"},
      {"rivet without computing values", &rivet, 0x6, 0,
       " Nietwerkstoff: RSt 38\n"
       " Durchmesser des Nietlochs d╬\\0╬r = 21.0 mm, Senkniet (t╬\\k,s╬r = 5.0 mm)\n"},
      {"replaceable pin of an own steel", &pin, 0, 0,
       " Bolzen, austauschbar: Stahlgüte S355\n"
       " Durchmesser des Bolzens d = 40.0 mm\n"
       " Durchmesser des Bolzenlochs d╬\\0╬r = 41.0 mm\n"},
      // M12: F_p,C* = 0.7*500*84.3 = 29505 N, half 14752.5 N; t_k = t_m.
      {"anchor bolt of B500B", &anchor, PRINT_FASTENER_ELONGATION, 1,
       " Bewehrungsstahl B500B\n"
       " Rechenparameter:\n"
       " char. Streckgrenze f╬\\yb╬r = 500.0 N/mm²\n"
       " char. Zugfestigkeit f╬\\ub╬r = 525.0 N/mm²\n"
       " Bruchdehnung ε╬\\ub╬r = 50.0 N/mm²\n"
       " Schraubengröße M12, Einbindetiefe Δe = 40.0 mm, normale Schlüsselweite (zur Info: Vorspannkraft gegen"
       " Lockern 0.5╬/.╬rF╬\\p,C╬r* = 14.8 kN\n"
       "   F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = 29.5 kN)\n"
       " normales Lochspiel\n"
       " Rechenparameter:\n"
       " Schaftdurchmesser d = 12.0 mm,  Nennlochspiel Δd = 1.0 mm  →  Lochdurchmesser d╬\\0╬r = 13.0 mm\n"
       " Bruttoquerschnittsfläche (Schaft) A = 1.131 cm²\n"
       " Spannungsquerschnittsfläche A╬\\s╬r = 0.843 cm²\n"
       " Durchmesser der Schraubenmutter (Schlüsselweite) d╬\\s╬r = 18.00 mm\n"
       " Durchmesser der Schraubenmutter (Eckenmaß) d╬\\e╬r = 20.88 mm\n"
       " Höhe der Mutter t╬\\m╬r = 12.2 mm\n"
       " Durchmesser der Unterlegscheibe d╬\\p╬r = 24.0 mm\n"
       " Blechdicke der Unterlegscheibe t╬\\p╬r = 2.5 mm\n"},
      // Preloadable but not preloaded: the standard preload with f_yb,
      // 0.7*900*157 = 98910 N.
      {"injection bolt", &injection, 0, 0,
       " Injektionsschraube: Festigkeitsklasse 10.9, Schraubengröße M16, große Schlüsselweite (HV-Schraube),"
       " vorgespannt (zur Info: Regelvorspannkraft F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = 98.9 kN)\n"
       " Festigkeit des Injektionsharzes f╬\\b,resin╬r = 130.0 N/mm²\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(
        List_Text_Of([&](std::FILE* list) { Print_Fastener(row.f, SHEAR_PLANE_SHANK, row.flags, list, row.depth); }),
        Cp(row.lines));
  }
}

TEST_F(Fastener_Record_Test, NothingWithoutListOrRecordOrForAnUnknownType) {
  Fastener_Record f = Hv_Bolt();
  Print_Fastener(&f, 0, 0, nullptr, 1);
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { Print_Fastener(nullptr, 0, 0, list, 1); }), "");
  f.type = 5;
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { Print_Fastener(&f, 0, 0, list, 1); }), "");
  f.type = -1;
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { Print_Fastener(&f, 0, 0, list, 1); }), "");
}

}  // namespace
