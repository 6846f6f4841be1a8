// The hole of a bolted rail as the position file stores it, walked over
// every hole kind in both editions that take the rail's bolts: the fatigue
// edition (162) takes it out of the top flange's net section as stored,
// the load introduction (163) verifies the bolts in it or fails them by
// name, both echo it as stored; and a hole whose stored dimension makes it
// no larger than the normal hole of its bolt is refused by name in both,
// from just below to just above the bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/batch_run.h"
#include "app/position_text.h"
#include "app/program_session.h"
#include "support/code_page_text.h"
#include "support/list_line_scan.h"

namespace {

using namespace app_test;
using batch_run::Batch_Position;

// Lines of the samples' position files (counted from 1): the rail's form,
// size and foot width; its fastening (connection, means, a_w, l_w, pad,
// e_s); the bolts (4th value the hole kind, 25th the hole's clearance or
// length addition, mm); the crane class with b_k, wear and h.
constexpr int RAIL_LINE = 11, FASTENING_LINE = 16, BOLT_LINE = 18, RAIL_HEAD_LINE = 24;

// The rail of the sample as an A 75 (b_k 75, b_r 200, h 85 mm) fastened
// shear-resistant with the sample's M16 8.8 at e_s 25 mm in the hole given.
std::string A75_Bolted(const std::string& sample, int hole, double clearance) {
  std::string s = With_Values(sample, RAIL_LINE, 1, {"1", "3", "200.000000"});
  s = With_Values(s, FASTENING_LINE, 1, {"1", "0"});
  s = With_Value(s, BOLT_LINE, 4, std::to_string(hole));
  s = With_Value(s, BOLT_LINE, 25, Number(clearance));
  return With_Values(s, RAIL_HEAD_LINE, 2, {"75.000000", "2", "85.000000"});
}

// The hole kinds 1 to 5 of the rail's bolts (not preloaded) as the lists
// name them.
const char* const HOLE_NAMES[] = {"", "übergroßes Loch", "Langloch quer zur Kraftrichtung",
                                  "Langloch in Kraftrichtung", "großes Langloch quer zur Kraftrichtung",
                                  "großes Langloch in Kraftrichtung"};

// The refusal's line of a hole no larger than the normal one, as far as it
// names the hole and the quantity (the values follow).
std::string Refusal(const char* hole, bool oversized) {
  const char* quantity = oversized ? "Lochspiel Δd╬\\groß╬r = " : "Lochlänge d╬\\L╬r = ";
  return Cp(std::string("Fehler: ") + hole + " der Schienenschrauben: " + quantity);
}

// 162: the sample's HE 400 A (b_fo 300, t_fo 19 mm, I_y 45 070 cm⁴ of the
// tables, z = 195 mm to the top face) under M_y 100.3 and -20.1 kNm: at
// the top face σ = -100.3e6·195/45 070e4 = -43.40 N/mm², Δσ = 120.4e6·195/
// 45 070e4 = 52.09 N/mm².  The bolt points (y = ±(b_r/2 - e_s) = ±75 mm)
// take σ on A_net = 5700 - 2·19·w with the hole's width w across the
// girder (EN 1993-1-9 Table 8.1 detail 11, Δσ_C 90, γ_Mf 1.15, λ_σ 0.315
// of S2): U = 1.15·0.315·52.09·5700/A_net/90, σ' = 43.40·5700/A_net:
//   w 18 (normal hole, slots across the force): 5016 mm², σ' 49.3, U 0.238
//   w 20 (oversized, Δd_groß 4 mm):             4940 mm², σ' 50.1, U 0.242
//   w 22 (short slot along H, + 6 mm):          4864 mm², σ' 50.9, U 0.246
//   w 40 (long slot along H, + 1.5·d = 24 mm):  4180 mm², σ' 59.2, U 0.286
TEST(Rail_Bolt_Hole_Runs, FatigueTakesEveryHoleKindAsStoredOutOfTheNetSection) {
  const struct {
    int hole;
    double clearance;
    double U;
    const char* sigma;  // σ' at the bolt point in the first combination
    const char* echo;   // the echo of the hole
    const char* net;    // the net section's formula from the width taken: its symbol, 2·19·w and A_net
  } rows[] = {
      {0, 0.0, 0.238, "-49.3", "normales Lochspiel", "d╬\\0╬r = 5700.0 - 684.0 = 5016.0 mm²"},
      {1, 4.0, 0.242, "-50.1", "übergroßes Loch (Lochspiel Δd╬\\groß╬r = 4.0 mm)",
       "d╬\\0╬r = 5700.0 - 760.0 = 4940.0 mm²"},
      {2, 6.0, 0.238, "-49.3", "Langloch quer zur Kraftrichtung (Lochlänge d╬\\L╬r = 22.0 mm)",
       "d╬\\0╬r = 5700.0 - 684.0 = 5016.0 mm²"},
      {3, 6.0, 0.246, "-50.9", "Langloch in Kraftrichtung (Lochlänge d╬\\L╬r = 22.0 mm)",
       "d╬\\L╬r = 5700.0 - 836.0 = 4864.0 mm²"},
      {4, 24.0, 0.238, "-49.3", "großes Langloch quer zur Kraftrichtung (Lochlänge d╬\\L╬r = 40.0 mm)",
       "d╬\\0╬r = 5700.0 - 684.0 = 5016.0 mm²"},
      {5, 24.0, 0.286, "-59.2", "großes Langloch in Kraftrichtung (Lochlänge d╬\\L╬r = 40.0 mm)",
       "d╬\\L╬r = 5700.0 - 1520.0 = 4180.0 mm²"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.hole);
    Batch_Position run("162", 2);
    const std::string list = run.Run_List(A75_Bolted(run.Sample(), row.hole, row.clearance));
    EXPECT_NEAR(Max_U_Of_List(list), row.U, 0.0005) << list;
    EXPECT_NE(list.find(Cp(row.echo)), std::string::npos) << list;
    EXPECT_NE(list.find(Cp(std::string("╠╬\\x╬r = ") + row.sigma + " N/mm²")), std::string::npos) << list;
    EXPECT_NE(list.find(Cp("Schraubenlöcher im Obergurt: ")), std::string::npos) << list;
    EXPECT_NE(list.find(Cp(std::string("A╬\\net╬r = b╬\\fo╬r╬/.╬rt╬\\fo╬r - 2╬/.╬rt╬\\fo╬r╬/.╬r") + row.net)),
              std::string::npos)
        << list;
    EXPECT_NE(list.find(Cp("Nachweis erbracht")), std::string::npos) << list;
  }
}

// The lines of a hole whose stored size holds more digits than one
// decimal state, in both editions: the echo of the hole and the bolt's
// "Lochdurchmesser d0" with the digits stored (both editions), and 162's
// net section with the width taken as stored and the areas as its
// arithmetic reads: 2·t_fo·w = 2·19·w of the width written is the removed
// area written, 5700.0 less it the net area (HE 400 A, b_fo·t_fo = 300·19).
// By hand: 2·19·18.04 = 685.52, 2·19·18.001 = 684.038, 2·19·22.04 =
// 837.52, 2·19·40.123456 = 1524.691328 mm².  (The net section once read
// "d0 = 18.0 mm (übergroßes Loch), A_net = ... = 5700.0 - 685.5", where
// 2·19·18.0 = 684.0.)
TEST(Rail_Bolt_Hole_Runs, EveryLineOfAHoleShowsTheDigitsItTakes) {
  const struct {
    int hole;
    double clearance;
    const char* echo;      // the hole's echo
    const char* diameter;  // the bolt's hole diameter d0 (d + Δd_groß, or d + Δd beside a slot)
    const char* net;       // 162: the width taken and the areas
  } rows[] = {
      {1, 2.04, "übergroßes Loch (Lochspiel Δd╬\\groß╬r = 2.04 mm)", "18.04",
       "d╬\\0╬r = 18.04 mm (übergroßes Loch),  A╬\\net╬r = b╬\\fo╬r╬/.╬rt╬\\fo╬r - 2╬/.╬rt╬\\fo╬r╬/.╬rd╬\\0╬r = 5700.0 - "
       "685.5 = 5014.5 mm²"},
      {1, 2.001, "übergroßes Loch (Lochspiel Δd╬\\groß╬r = 2.001 mm)", "18.001",
       "d╬\\0╬r = 18.001 mm (übergroßes Loch),  A╬\\net╬r = b╬\\fo╬r╬/.╬rt╬\\fo╬r - 2╬/.╬rt╬\\fo╬r╬/.╬rd╬\\0╬r = 5700.0 - "
       "684.0 = 5016.0 mm²"},
      {3, 6.04, "Langloch in Kraftrichtung (Lochlänge d╬\\L╬r = 22.04 mm)", "18.0",
       "d╬\\L╬r = 22.04 mm (Langloch in Kraftrichtung, quer zur Trägerachse),  A╬\\net╬r = "
       "b╬\\fo╬r╬/.╬rt╬\\fo╬r - 2╬/.╬rt╬\\fo╬r╬/.╬rd╬\\L╬r = 5700.0 - 837.5 = 4862.5 mm²"},
      {5, 24.123456, "großes Langloch in Kraftrichtung (Lochlänge d╬\\L╬r = 40.123456 mm)", "18.0",
       "d╬\\L╬r = 40.123456 mm (großes Langloch in Kraftrichtung, quer zur Trägerachse),  A╬\\net╬r = "
       "b╬\\fo╬r╬/.╬rt╬\\fo╬r - 2╬/.╬rt╬\\fo╬r╬/.╬rd╬\\L╬r = 5700.0 - 1524.7 = 4175.3 mm²"},
  };
  for (const auto& row : rows) {
    for (const char* application : {"162", "163"}) {
      SCOPED_TRACE(std::string(application) + ", hole " + std::to_string(row.hole) + ", " + Number(row.clearance));
      const bool fatigue = application == std::string("162");
      Batch_Position run(application, fatigue ? 2 : 3);
      const std::string list = run.Run_List(A75_Bolted(run.Sample(), row.hole, row.clearance));
      EXPECT_NE(list.find(Cp(row.echo)), std::string::npos) << list;
      EXPECT_NE(list.find(Cp(std::string("Lochdurchmesser d╬\\0╬r = ") + row.diameter + " mm\n")), std::string::npos)
          << list;
      if (fatigue) {
        EXPECT_NE(list.find(Cp(std::string("Schraubenlöcher im Obergurt: ") + row.net)), std::string::npos) << list;
      }
    }
  }
}

// 163: the final line of the bolts in a hole that carries no H_Ed by shear
// and bearing names H_Ed whole, as the red line above it and the page do:
// "Maximale Ausnutzung [HV-Schrauben]: max U_GZT nicht ermittelt (Lochart:
// H_Ed nicht über Abscheren und Lochleibung)" (it once read "Lochart: H
// nicht über ...").
TEST(Rail_Bolt_Hole_Runs, TheFinalLineOfBoltsInAHoleThatCarriesNoHNamesH_Ed) {
  for (const int hole : {1, 3, 5}) {
    SCOPED_TRACE(hole);
    Batch_Position run("163", 3);
    const std::string list = run.Run_List(A75_Bolted(run.Sample(), hole, hole == 1 ? 4.0 : 6.0));
    EXPECT_NE(list.find(Cp("Maximale Ausnutzung [HV-Schrauben]: max U╬\\GZT╬r nicht ermittelt (Lochart: H╬\\Ed╬r "
                           "nicht über Abscheren und Lochleibung)")),
              std::string::npos)
        << list;
    EXPECT_NE(list.find(Cp(std::string(HOLE_NAMES[hole]) + ": H╬\\Ed╬r nicht über Abscheren und Lochleibung")),
              std::string::npos)
        << list;
  }
}

// 163: the A 75 on the 163 sample (welded 700 × 12, flanges 320 × 20),
// its bolts under H_Ed,GZT 13.5 kN: a normal hole and the slots across the
// force are verified in them (the slots with 0.6·F_b,Rd), the oversized
// hole and the slots along the force fail by name; the echo names each as
// stored.
TEST(Rail_Bolt_Hole_Runs, LoadIntroductionVerifiesOrFailsEveryHoleKindByName) {
  const std::string carried = Cp("Nachweis gegen Abscheren und Lochleibung der HV-Schrauben");
  const struct {
    int hole;
    double clearance;
    const char* echo;
    bool verified;
  } rows[] = {
      {0, 0.0, "normales Lochspiel", true},
      {1, 4.0, "übergroßes Loch (Lochspiel Δd╬\\groß╬r = 4.0 mm)", false},
      {2, 6.0, "Langloch quer zur Kraftrichtung (Lochlänge d╬\\L╬r = 22.0 mm)", true},
      {3, 6.0, "Langloch in Kraftrichtung (Lochlänge d╬\\L╬r = 22.0 mm)", false},
      {4, 24.0, "großes Langloch quer zur Kraftrichtung (Lochlänge d╬\\L╬r = 40.0 mm)", true},
      {5, 24.0, "großes Langloch in Kraftrichtung (Lochlänge d╬\\L╬r = 40.0 mm)", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.hole);
    Batch_Position run("163", 3);
    const std::string list = run.Run_List(A75_Bolted(run.Sample(), row.hole, row.clearance));
    EXPECT_NE(list.find(Cp(row.echo)), std::string::npos) << list;
    EXPECT_NE(list.find(carried), std::string::npos) << list;
    const bool failed_by_name = list.find(Cp(": H╬\\Ed╬r nicht über Abscheren und Lochleibung nachgewiesen")) !=
                                std::string::npos;
    EXPECT_EQ(failed_by_name, !row.verified) << list;
    EXPECT_EQ(list.find(Cp("Nachweis erbracht")) != std::string::npos, row.verified) << list;
  }
}

// A hole no larger than the normal hole of the M16 (Δd = 2 mm, d0 = 18 mm)
// is refused by name in both editions, with a box at the window: an
// oversized hole whose clearance does not exceed 2 mm by the geometry
// tolerance of 0.001 mm, a slot whose length 16 + addition does not so
// exceed 18 mm.  Walked from below to above the bound (…1.999, 2.0, 2.0005,
// 2.0009, 2.001, …): the refusal states the relation that refused it as it
// holds between the numbers printed ("2.0005 mm < Δd + 0.001 mm = 2.001
// mm", never "2.001 mm ≤ 2.0 mm"), 2.001 mm exceeds 2.0 mm by the tolerance
// as written (the difference of the doubles falls short of it), and a hole
// taken is echoed with the digits that state it ("2.001", "2.04", never
// "2.0").  No list states a relation its numbers do not keep.
TEST(Rail_Bolt_Hole_Runs, AHoleNoLargerThanTheNormalHoleIsRefusedByName) {
  const struct {
    double clearance;
    bool refused;
    const char* oversized_line;  // the values of the oversized hole's line, or its echo where taken
    const char* slot_line;       // those of a slot's
  } bounds[] = {
      {0.0, true, "0.0 mm ≤ Nennlochspiel Δd = 2.0 mm des normalen Lochs",
       "16.0 mm ≤ Lochdurchmesser d╬\\0╬r = 18.0 mm des normalen Lochs"},
      {1.9, true, "1.9 mm ≤ Nennlochspiel Δd = 2.0 mm", "17.9 mm ≤ Lochdurchmesser d╬\\0╬r = 18.0 mm"},
      {1.999, true, "1.999 mm ≤ Nennlochspiel Δd = 2.0 mm", "17.999 mm ≤ Lochdurchmesser d╬\\0╬r = 18.0 mm"},
      {2.0, true, "2.0 mm ≤ Nennlochspiel Δd = 2.0 mm", "18.0 mm ≤ Lochdurchmesser d╬\\0╬r = 18.0 mm"},
      {2.0005, true, "2.0005 mm < Nennlochspiel Δd + 0.001 mm = 2.001 mm des normalen Lochs",
       "18.0005 mm < Lochdurchmesser d╬\\0╬r + 0.001 mm = 18.001 mm des normalen Lochs"},
      {2.0009, true, "2.0009 mm < Nennlochspiel Δd + 0.001 mm = 2.001 mm",
       "18.0009 mm < Lochdurchmesser d╬\\0╬r + 0.001 mm = 18.001 mm"},
      {2.001, false, "(Lochspiel Δd╬\\groß╬r = 2.001 mm)", "(Lochlänge d╬\\L╬r = 18.001 mm)"},
      {2.002, false, "(Lochspiel Δd╬\\groß╬r = 2.002 mm)", "(Lochlänge d╬\\L╬r = 18.002 mm)"},
      {2.04, false, "(Lochspiel Δd╬\\groß╬r = 2.04 mm)", "(Lochlänge d╬\\L╬r = 18.04 mm)"},
      {2.1, false, "(Lochspiel Δd╬\\groß╬r = 2.1 mm)", "(Lochlänge d╬\\L╬r = 18.1 mm)"},
  };
  for (const char* application : {"162", "163"}) {
    for (int hole = 1; hole <= 5; ++hole) {
      for (const auto& bound : bounds) {
        SCOPED_TRACE(std::string(application) + ", hole " + std::to_string(hole) + ", " + Number(bound.clearance));
        Batch_Position run(application, application == std::string("162") ? 2 : 3);
        const std::string list = run.Run_List(A75_Bolted(run.Sample(), hole, bound.clearance));
        const std::string refusal = Refusal(HOLE_NAMES[hole], hole == 1);
        EXPECT_EQ(list.find(refusal) != std::string::npos, bound.refused) << list;
        const std::string values = Cp(hole == 1 ? bound.oversized_line : bound.slot_line);
        EXPECT_NE(list.find(bound.refused ? refusal + values : Cp(HOLE_NAMES[hole]) + " " + values), std::string::npos)
            << list;
        if (bound.refused) {
          EXPECT_EQ(list.find(Cp("Nachweis erbracht")), std::string::npos) << list;
        }
        EXPECT_EQ(test_support::False_Relation_Lines(list), std::vector<std::string>{});
      }
    }
  }
}

// The window refuses where the batch run does: each hole kind of both
// editions opened at the window and saved unchanged ("Ende", "speichern
// und beenden") keeps its stored size to the digit, shows one box
// ("Eingabefehler") naming the hole with the relation that refused it
// where the batch run of the file saved refuses it, and none where that
// run takes it: either side of the bound 2.001 mm, where the two once
// parted (the batch walk above goes from 0 up).  Once the window formed a
// slot's addition anew as (d + addition) - d, 2.0010000000000012 mm for
// 2.001 mm, and took the slot that the file it saved was refused for.
class Rail_Bolt_Hole_Session : public Program_Session {};

TEST_F(Rail_Bolt_Hole_Session, TheWindowRefusesEveryHoleKindWhereTheBatchRunDoes) {
  const struct {
    double clearance;
    bool refused;
    const char* oversized_box;  // the box's relation from the value on
    const char* slot_box;
  } bounds[] = {
      {2.0005, true, "2.0005 mm < Nennlochspiel Δd + 0.001 mm = 2.001 mm des normalen Lochs !",
       "18.0005 mm < Lochdurchmesser d0 + 0.001 mm = 18.001 mm des normalen Lochs !"},
      {2.001, false, "", ""},
  };
  for (const char* edition : {"162", "163"}) {
    const char* file = edition == std::string("162") ? "2" : "3";
    for (int hole = 1; hole <= 5; ++hole) {
      for (const auto& bound : bounds) {
        SCOPED_TRACE(std::string(edition) + ", hole " + std::to_string(hole) + ", " + Number(bound.clearance));
        SetUp();
        environment_["WKE_APPLICATION_NUMBER"] = edition;
        const std::string position =
            A75_Bolted(test_support::Read_File(COMPONENT + "B001_0" + file + ".INP"), hole, bound.clearance);
        const std::string saved = Open_And_Save_Unchanged(position);
        EXPECT_EQ(Line_Of(saved, BOLT_LINE), Line_Of(position, BOLT_LINE));
        const std::string trace = Trace();
        const std::size_t box = trace.find("\nDraw_Message \xAE" "Eingabefehler\xAF\n");
        const std::string reason = Reason_Of_Box(trace, box == std::string::npos ? box : box + 1);
        EXPECT_EQ(Occurrences(trace, "\nDraw_Message "), bound.refused ? 1u : 0u) << trace;
        if (bound.refused) {
          const std::string quantity = hole == 1 ? "Lochspiel Δd_groß = " : "Lochlänge d_L = ";
          EXPECT_EQ(reason, Cp(std::string("Fehler: ") + HOLE_NAMES[hole] + " der Schienenschrauben: " + quantity +
                               (hole == 1 ? bound.oversized_box : bound.slot_box)))
              << trace;
        }
        const std::string list = Batch_List_Of(saved, file);
        EXPECT_EQ(list.find(Refusal(HOLE_NAMES[hole], hole == 1)) != std::string::npos, bound.refused) << list;
      }
    }
  }
}

}  // namespace
