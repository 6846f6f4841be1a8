// Batch runs of the samples with intermittent and staggered rail welds
// (a_w = 7 mm): each weld carries the wheel on the part of its section
// within the load length, l = min(s_s, l_w), and a section shorter than
// max(30 mm, 6·a_w) = 42 mm carries nothing (EN 1993-1-8 4.5.1(2)).
//
// 163, the load-introduction sample (examples/component/B001_03.INP): S235
// (f_u = 360, beta_w = 0.8, gamma_M2 = 1.25: f_1w,d = 360 N/mm²), s_s =
// 66.73 mm, rail 50 × 22.5 (b_r = 50, h_r = 22.5 mm), e_y = 12.5 mm,
// F_z,Ed,GZT = 135 kN, H_Ed,GZT = 13.5 kN.  A weld with the forces N and V
// (signed, the weld's own axes) on the length l: sigma_perp = |N + V|/(√2
// a_w l), tau_perp = |N - V|/(√2 a_w l), sigma_1,w,Ed = (sigma_perp² +
// 3 tau_perp²)^½ (EN 1993-1-8 4.5.3.2).
// - opposite sections of 50 mm (means 2): l = min(66.73, 50) = 50 mm; the
//   pair's couple over d = b_r = 50 mm (EN 1993-1-8 4.5.3.2(3)), M = 135·12.5
//   + 13.5·22.5 = 1991.25 kNmm, M/d = 39.825 kN; weld 1 N = -67.5 - 39.825
//   = -107.325 kN, V = -6.75 kN: sigma_perp = 114.075/(√2·7·50) = 230.47,
//   tau_perp = 100.575/(√2·350) = 203.19, sigma_1,w,Ed = (230.47² +
//   3·203.19²)^½ = 420.69 N/mm², U = 1.169 > 1 (with V = H/2 scaled by x =
//   66.73/50 on the 66.73 mm of a continuous weld it once passed at 0.812);
// - the same under F = 100 kN, H = 10 kN: M = 1250 + 225 = 1475 kNmm, M/d =
//   29.5 kN, weld 1 N = -79.5, V = -5: sigma_perp = 84.5/(√2·350) = 170.72,
//   tau_perp = 74.5/(√2·350) = 150.51, sigma_1,w,Ed = 311.62, U = 0.866;
// - staggered sections of 50 mm (means 3): one weld takes the whole wheel,
//   N = -135 kN, no couple; V = +13.5 kN (H away from it): sigma_perp =
//   121.5/(√2·350) = 245.47, tau_perp = 148.5/(√2·350) = 300.02,
//   sigma_1,w,Ed = (245.47² + 3·300.02²)^½ = 574.70, U = 1.596 (V = -13.5:
//   520.36, 1.445; the pair's couple once gave 0.848, a pass);
// - the same under F = 80 kN, H = 8 kN: V = +8: sigma_perp = 72/(√2·350) =
//   145.46, tau_perp = 88/(√2·350) = 177.79, sigma_1,w,Ed = 340.56, U =
//   0.946;
// - sections of 40 mm < 42 mm carry nothing: the check fails, and its
//   maximum names why instead of printing the failure value -1;
// - a staggered section's rail foot takes the moment by bearing on the
//   flange only while e = M/F <= b_r/2 = 25 mm; H acts on the rail head, so
//   its lever is the new rail's height h = 30 mm (the worn h_r = 22.5 mm
//   is the lower one): at 135 kN and 13.5 kN M = 135·12.5 + 13.5·30 =
//   2092.5 kNmm, e = 12.5 + 13.5·30/135 = 15.50 mm, at 80 kN and 8 kN e =
//   12.5 + 8·30/80 = 15.50 mm (held, the verdicts as before); with e_y = 25
//   mm e = (80·25 + 8·30)/80 = 2240/80 = 28.00 mm > 25 mm: the foot lifts
//   off, no weld of the section holds it, the check fails (it once passed
//   at 0.946); at 60 kN and 2.6 kN with e_y = 24 mm e = 24 + 2.6·30/60 =
//   25.30 mm > 25 mm fails (the worn rail's lever gave 24 + 2.6·22.5/60 =
//   24.98 mm and a pass);
// - the stresses on each weld's throat: opposite sections, weld 1 sigma_perp
//   = 230.47, tau_perp = 203.19 (above); staggered, H towards the weld N =
//   -135, V = -13.5: sigma_perp = 148.5/(√2·350) = 300.02, tau_perp =
//   121.5/(√2·350) = 245.47, H away from it the two exchanged; the
//   sample's continuous welds, weld 1 N = -107.325, V = -6.75 on l = s_s =
//   66.73 mm: sigma_perp = 114.075/(√2·7·66.73) = 172.68, tau_perp =
//   100.575/(√2·7·66.73) = 152.24 (sigma_1,w,Ed = 315.20).
// 162, the fatigue sample (examples/component/B001_02.INP): F = 50 kN,
// s_s = 69.12 mm, gamma_Mf = 1.15, lambda of the next class 0.397 (sigma)
// and 0.575 (tau), the rail-foot welds of category 40* (EN 1993-1-9 Table
// 8.5 (3)): l = min(69.12, 50) = 50 mm;
// - opposite sections: the pair's share F/2 over a_w·l: Δσ_z = 25 000/(7·50)
//   = 71.43 N/mm², U = 1.15·0.397·71.43/40 = 0.815 (continuous welds over
//   the whole s_s once stood in: 51.67 N/mm², U 0.590);
// - staggered sections: the whole wheel F over a_w·l: Δσ_z = 50 000/(7·50)
//   = 142.86, U = 1.15·0.397·142.86/40 = 1.631 > 1;
// - sections of 40 mm carry nothing: the rail-weld points fail;
// - staggered sections need the rail foot's contact, e = M/F = |e_y| (the
//   fatigue edition has no H) <= b_r/2 = 25 mm: e_y = 0 holds; e_y = 30 mm
//   (with the transverse stiffeners an eccentric wheel needs) does not, and
//   the rail-weld points fail.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "batch_run.h"
#include "support/code_page_text.h"

namespace {

using batch_run::Batch_Position;
using batch_run::Replaced_Once;

// The rail fastening of the samples: shear-resistant, continuous welds.
const std::string RAIL_163 = "\n 1 1 7.000000 60.000000 0 25.000000\n";
const std::string RAIL_162 = "\n 1 1 5.000000 60.000000 0 25.000000\n";
const std::string GZT_LOAD = " 135000.000000 13500.000000\n";  // F, H

const char* SHORT_SECTIONS =
    "Nahtabschnitt l╬\\w╬r = 40.0 mm < max(30 mm, 6╬/.╬ra╬\\w╬r) = 42.0 mm  →  statisch nicht wirksam";
const char* SHORT_SECTIONS_MAXIMUM =
    "Maximale Ausnutzung [Schienenschweißnähte]: max U╬\\GZT╬r nicht ermittelt (Nahtabschnitte statisch nicht "
    "wirksam)  ";
const char* ASSUMPTION =
    "Annahme: das Moment M = F╬\\z,Ed╬r╬/.╬r|e╬\\y╬r| + H╬\\Ed╬r╬/.╬rh = 2.09 kNm (e╬\\y╬r = 12.5 mm, h = 30.0 mm: "
    "neue Schiene) trägt der auf dem Flansch aufliegende Schienenfuß, nicht die Naht";

// A copy of a sample with its rail welds changed, and what its list holds.
struct Row {
  const char* source;
  const char* edition;  // the application number; its sample is file 2 (162) or 3 (163)
  std::function<std::string(const std::string& sample)> position;
  std::vector<const char*> in_list, not_in_list;  // UTF-8
  bool passes;
};

std::vector<std::string> Cp850(const std::vector<const char*>& texts) {
  std::vector<std::string> converted;
  for (const char* text : texts) converted.push_back(Cp(text));
  return converted;
}

// The sample with its rail welds given by the rail line (means, a_w, l_w)
// and, when not empty, the ultimate wheel load.
std::function<std::string(const std::string&)> Rail_163(const char* rail, const char* load = "") {
  return [rail, load](const std::string& s) {
    const std::string welds = Replaced_Once(s, RAIL_163, rail);
    return *load ? Replaced_Once(welds, GZT_LOAD, load) : welds;
  };
}

std::function<std::string(const std::string&)> Rail_162(const char* rail) {
  return [rail](const std::string& s) { return Replaced_Once(s, RAIL_162, rail); };
}

// The 163 sample's wheel at the eccentricity e_y (the serviceability
// wheel's line), with its rail welds and ultimate wheel load changed.
std::function<std::string(const std::string&)> Eccentric_163(const char* rail, const char* load, const char* e_y) {
  return [rail, load, e_y](const std::string& s) {
    return Replaced_Once(Rail_163(rail, load)(s), " 66.732503 12.500000 ", std::string(" 66.732503 ") + e_y + " ");
  };
}

// The 162 sample with its rail welds changed, the wheel at e_y and the
// transverse stiffeners (a = 3000 mm) that an eccentric wheel needs, welded
// to the web and flanges with a_st,w = a_st,f = 4 mm.
std::function<std::string(const std::string&)> Eccentric_162(const char* rail, const char* e_y) {
  return [rail, e_y](const std::string& s) {
    std::string position = Replaced_Once(Rail_162(rail)(s), "\n 0 0\n 0 100.000000 100.000000 0 0.000000\n",
                                         "\n 0 1\n 0 100.000000 100.000000 0 0.000000\n");
    position = Replaced_Once(position, "\n 30.000000 0.000000 0.000000 3000.000000\n",
                             "\n 30.000000 4.000000 4.000000 3000.000000\n");
    return Replaced_Once(position, " 50000.000000 0.000000 0.000000 0 0.000000 0.000000 1 20.000000",
                         std::string(" 50000.000000 0.000000 0.000000 0 0.000000 ") + e_y + " 1 20.000000");
  };
}

const char* SECTION_ASSUMPTION = "Annahme: ein Nahtabschnitt liegt mittig unter dem Rad";
const char* THROAT_MODEL =
    "Nahtspannungen: σ╬\\s╬r = |N╬\\Ed╬r + V╬\\Ed╬r|/(2╬/1/2╬r╬/.╬ra╬\\w╬r╬/.╬rl),  τ╬\\s╬r = "
    "|N╬\\Ed╬r - V╬\\Ed╬r|/(2╬/1/2╬r╬/.╬ra╬\\w╬r╬/.╬rl)";

TEST(Rail_Weld_Verdict, IntermittentWeldsCarryOnTheirSectionsWithinTheLoadLength) {
  const Row rows[] = {
      {"163, opposite sections of 50 mm: U 1.169 by hand", "163", Rail_163("\n 1 2 7.000000 50.000000 0 25.000000\n"),
       {"l = min(s╬\\s╬r, l╬\\w╬r) = 50.00 mm",
        "Naht 1:  N╬\\Ed╬r = -107.33 kN,  V╬\\Ed╬r = -6.75 kN  →  σ╬\\s╬r = 230.47 N/mm²,  τ╬\\s╬r = 203.19 N/mm²",
        "σ╬\\1,w,Ed╬r = 420.69 N/mm²", SECTION_ASSUMPTION, THROAT_MODEL,
        "Maximale Ausnutzung [Schienenschweißnähte]: max U╬\\GZT╬r = 1.169  >  1"},
       {"Annahme: das Moment", "Bedingung", "nicht wirksam"}, false},
      {"163, opposite sections of 50 mm under 100 kN: U 0.866 by hand", "163",
       Rail_163("\n 1 2 7.000000 50.000000 0 25.000000\n", " 100000.000000 10000.000000\n"),
       {"σ╬\\1,w,Ed╬r = 311.62 N/mm²", "Maximale Ausnutzung [Schienenschweißnähte]: max U╬\\GZT╬r = 0.866  <  1"},
       {"nicht wirksam"}, true},
      {"163, staggered sections of 50 mm: U 1.596 by hand", "163", Rail_163("\n 1 3 7.000000 50.000000 0 25.000000\n"),
       {ASSUMPTION, "Bedingung: e = M/F = 15.50 mm ≤ b╬\\r╬r/2 = 25.0 mm", SECTION_ASSUMPTION, THROAT_MODEL,
        "H zur Naht:  N╬\\Ed╬r = -135.00 kN,  V╬\\Ed╬r = -13.50 kN  →  σ╬\\s╬r = 300.02 N/mm²,  τ╬\\s╬r = 245.47 N/mm²",
        "H von der Naht weg:  N╬\\Ed╬r = -135.00 kN,  V╬\\Ed╬r = 13.50 kN  →  σ╬\\s╬r = 245.47 N/mm²,  "
        "τ╬\\s╬r = 300.02 N/mm²",
        "σ╬\\1,w,Ed╬r = 520.36 N/mm²",
        "σ╬\\1,w,Ed╬r = 574.70 N/mm²", "Maximale Ausnutzung [Schienenschweißnähte]: max U╬\\GZT╬r = 1.596  >  1"},
       {"M/d", "Naht 1:  N╬\\Ed╬r = -135.00 kN", "Naht 2:  N╬\\Ed╬r = -135.00 kN"}, false},
      {"163, staggered sections of 50 mm under 80 kN: U 0.946 by hand", "163",
       Rail_163("\n 1 3 7.000000 50.000000 0 25.000000\n", " 80000.000000 8000.000000\n"),
       {"Bedingung: e = M/F = 15.50 mm ≤ b╬\\r╬r/2 = 25.0 mm", "σ╬\\1,w,Ed╬r = 340.56 N/mm²",
        "Maximale Ausnutzung [Schienenschweißnähte]: max U╬\\GZT╬r = 0.946  <  1"},
       {}, true},
      {"163, staggered sections of 50 mm under 80 kN at e_y = 25 mm: the rail foot lifts off", "163",
       Eccentric_163("\n 1 3 7.000000 50.000000 0 25.000000\n", " 80000.000000 8000.000000\n", "25.000000"),
       {"Annahme: das Moment M = F╬\\z,Ed╬r╬/.╬r|e╬\\y╬r| + H╬\\Ed╬r╬/.╬rh = 2.24 kNm (e╬\\y╬r = 25.0 mm, h = 30.0 mm",
        "Bedingung: e = M/F = 28.00 mm > b╬\\r╬r/2 = 25.0 mm  →  nicht erfüllt: der Schienenfuß hebt ab",
        "Maximale Ausnutzung [Schienenschweißnähte]: max U╬\\GZT╬r nicht ermittelt (Bedingung e = M/F ≤ "
        "b╬\\r╬r/2 nicht erfüllt)  "},
       {"H zur Naht:", "max U╬\\GZT╬r = 0.946"}, false},
      {"163, staggered sections of 50 mm under 60 kN and 2.6 kN at e_y = 24 mm: the new rail's lever lifts the foot",
       "163", Eccentric_163("\n 1 3 7.000000 50.000000 0 25.000000\n", " 60000.000000 2600.000000\n", "24.000000"),
       {"Annahme: das Moment M = F╬\\z,Ed╬r╬/.╬r|e╬\\y╬r| + H╬\\Ed╬r╬/.╬rh = 1.52 kNm (e╬\\y╬r = 24.0 mm, h = 30.0 mm",
        "Bedingung: e = M/F = 25.30 mm > b╬\\r╬r/2 = 25.0 mm  →  nicht erfüllt: der Schienenfuß hebt ab"},
       {"H zur Naht:", "24.98 mm"}, false},
      {"163, opposite sections of 40 mm carry nothing", "163", Rail_163("\n 1 2 7.000000 40.000000 0 25.000000\n"),
       {SHORT_SECTIONS, SHORT_SECTIONS_MAXIMUM},
       {"= -1.000"}, false},
      {"163, staggered sections of 40 mm carry nothing", "163", Rail_163("\n 1 3 7.000000 40.000000 0 25.000000\n"),
       {SHORT_SECTIONS, SHORT_SECTIONS_MAXIMUM},
       {"= -1.000"}, false},
      // A continuous weld has no minimum length: s_s = 66.7 mm < 6·14 mm
      // once printed "statisch nicht wirksam !!" above its "ok".  With a_w =
      // 14 mm the stresses of the sample halve: 315.20/2 = 157.60 N/mm², U =
      // 0.438.
      {"163, continuous welds of 14 mm", "163", Rail_163("\n 1 1 14.000000 60.000000 0 25.000000\n"),
       {"σ╬\\1,w,Ed╬r = 157.60 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²  →  U╬\\w,1╬r = 0.438  <  1"},
       {"nicht wirksam", SECTION_ASSUMPTION}, true},
      {"163, the sample's continuous welds: each weld's throat stresses", "163", Rail_163(RAIL_163.c_str()),
       {THROAT_MODEL,
        "Naht 1:  N╬\\Ed╬r = -107.33 kN,  V╬\\Ed╬r = -6.75 kN  →  σ╬\\s╬r = 172.68 N/mm²,  τ╬\\s╬r = 152.24 N/mm²",
        "σ╬\\1,w,Ed╬r = 315.20 N/mm²"},
       {SECTION_ASSUMPTION, "Annahme: das Moment"}, true},
      {"162, opposite sections of 50 mm: U 0.815 by hand", "162", Rail_162("\n 1 2 7.000000 50.000000 0 25.000000\n"),
       {"(l = min(s╬\\s╬r, l╬\\w╬r) = 50.0 mm)", SECTION_ASSUMPTION, "U╬\\úσz╬r = 0.815"},
       {"nicht wirksam", "Schienenfuß"}, true},
      {"162, staggered sections of 50 mm: U 1.631 by hand", "162", Rail_162("\n 1 3 7.000000 50.000000 0 25.000000\n"),
       {"U╬\\úσz╬r = 1.631", "max U = 1.631  >  1", SECTION_ASSUMPTION,
        "(Annahme Schienenfuß auf dem Flansch: e = M/F = 0.00 mm ≤ b╬\\r╬r/2 = 25.0 mm)"},
       {"Eingabe geändert"}, false},
      {"162, staggered sections of 50 mm at e_y = 30 mm: the rail foot lifts off", "162",
       Eccentric_162("\n 1 3 7.000000 50.000000 0 25.000000\n", "30.000000"),
       {"Annahme Schienenfuß auf dem Flansch: e = M/F = 30.00 mm > b╬\\r╬r/2 = 25.0 mm  →  nicht erfüllt"},
       {"U╬\\úσz╬r = 1.631"}, false},
      {"162, opposite sections of 40 mm carry nothing", "162", Rail_162("\n 1 2 7.000000 40.000000 0 25.000000\n"),
       {SHORT_SECTIONS},
       {}, false},
      {"162, staggered sections of 40 mm carry nothing", "162", Rail_162("\n 1 3 7.000000 40.000000 0 25.000000\n"),
       {SHORT_SECTIONS},
       {}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const bool fatigue = std::string(row.edition) == "162";
    Batch_Position run(row.edition, fatigue ? 2 : 3);
    const auto result = run.Run(row.position(run.Sample()));
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_error, "");
    batch_run::Expect_List(run.List(), Cp850(row.in_list), Cp850(row.not_in_list), row.passes);
  }
}

// 162 with intermittent welds without their section length is refused as
// in 163: the wheel cannot be carried by sections of no length (the input
// check once turned staggered welds into opposite ones, cleared l_w and
// verified the points as continuous welds).
TEST(Rail_Weld_Verdict, IntermittentWeldsWithoutTheirLengthAreRefusedInBothEditions) {
  for (const char* edition : {"162", "163"}) {
    SCOPED_TRACE(edition);
    const bool fatigue = std::string(edition) == "162";
    Batch_Position run(edition, fatigue ? 2 : 3);
    const std::string position =
        fatigue ? Rail_162("\n 1 3 7.000000 0.000000 0 25.000000\n")(run.Sample())
                : Rail_163("\n 1 3 7.000000 0.000000 0 25.000000\n")(run.Sample());
    const auto result = run.Run(position);
    EXPECT_EQ(result.exit_code, 1);
    const std::string list = run.List();
    EXPECT_NE(list.find(Cp("Fehler: Abschnittslänge der unterbrochenen Schienenschweißnähte l╬\\w╬r = 0.000 mm")),
              std::string::npos)
        << list;
    EXPECT_EQ(list.find(batch_run::PROOF_DONE), std::string::npos);
  }
}

}  // namespace
