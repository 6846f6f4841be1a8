// Batch runs of the load-introduction sample examples/component/B001_03.INP
// as a bending girder (line 2, third value 0) loaded through a load carrier
// on its bottom flange (line 58, fourth value 1): the crossing girder HE 280
// A of the sample (line 42, second value 0; line 44) or a welded-on plate
// t_p = 20 mm with a_w = 5 mm (second value 1), F_z,Ed = 200 kN (GZT) and
// 150 kN (GZG).  The run verifies the carrier where it stands, on the
// girder turned over with M_y and V_z negated, as a load "Sonstiges" on the
// bottom flange is verified: its list from the load lengths on is the list
// of the same girder turned over by hand, loaded on its top flange with
// M_y and V_z negated in every combination.  Such a carrier was once moved
// to the top flange ("Eingabe geändert: Lastangriff am Obergurt statt am
// Untergurt (ein Lastträger liegt auf dem Obergurt)") and verified there
// under the moments as entered: under a sagging moment at the root in
// compression instead of the root in tension that carries the load, which
// passed the position below at 0.783 where it fails at 1.093.
//
// Hand values (EN 1993-6 5.7, EN 1993-1-5 6.3 and 6.5, EN 1993-1-1
// 6.2.1(5); S235, gamma_M0 = 1.0, sigma_Rd = 235, tau_Rd = 235/√3 = 135.68
// N/mm²):
//   the carrier's stiff bearing length: HE 280 A (t_w 8, t_f 13, r 24) s_s
//   = 8 + 2·13 + (4 - 2√2)·24 = 62.12 mm (its top flange on the girder's
//   bottom flange, as its bottom flange on a top flange); the plate s_s =
//   t_p + 2√2·a_w = 20 + 14.14 = 34.14 mm; at the loaded web root s_w =
//   s_s + 2·t_f of the loaded flange, sigma_z = F/(t_w·s_w);
//   girder A, 700 × 12 with flanges 320 × 20 (a 5 mm): I_y = 2·(320·20³/12
//   + 6400·340²) + 12·660³/12 = 1.76760e9 mm⁴, the loaded root 330 mm from
//   the centroid;
//   girder B, 700 × 12 with the top flange 250 × 15 (a_o 4 mm) and the
//   bottom flange 400 × 25 (a_u 6 mm): A = 3750 + 7920 + 10 000 = 21 670
//   mm², z_s = (3750·7.5 + 7920·345 + 10 000·687.5)/21 670 = 444.65 mm from
//   the top, I_y = 1.67312e9 mm⁴, the loaded (bottom) root 675 - 444.65 =
//   230.35 mm from the centroid; s_s' of its bottom flange 12 + 2·25 +
//   2√2·6 = 78.97 mm;
//   in Lk 1 (V_z = 140 kN, M_y = 700 kNm, both negated under hogging):
//   sigma_x = M_y·z/I_y (tension under a sagging moment at the bottom
//   root), tau = V_z/(h_w·t_w) = 140 000/7920 = 17.68 N/mm² (U_tau =
//   0.130), sigma_v = (sigma_x² + sigma_z² - sigma_x·sigma_z + 3·tau²)^½
//   with the load's sigma_z in compression:
//     A, crossing girder: s_w = 102.12 mm, sigma_z = -163.21; sagging
//       sigma_x = 130.69, sigma_v = 256.87, U = 1.093; hogging 152.72,
//       0.650;
//     A, plate: s_w = 74.14 mm, sigma_z = -224.79; sagging 312.93, 1.332;
//       hogging 197.92, 0.842;
//     B, crossing girder: s_w = 112.12 mm, sigma_z = -148.65; sagging
//       sigma_x = 96.37, sigma_v = 215.99, U = 0.919; hogging 134.15,
//       0.571;
//     B, plate: s_w = 84.14 mm, sigma_z = -198.08; sagging 261.82, 1.114;
//       hogging 174.27, 0.742.
//   Girder A with the crossing girder at half the moments (Lk 1: V_z =
//   140 kN, M_y = 350 kNm, Lk 2: 250 kN, 200 kNm): sagging sigma_x =
//   65.34, sigma_v = (65.34² + 163.21² + 65.34·163.21 + 3·17.68²)^½ =
//   206.18, U = 0.877; hogging the root is in compression (sigma_v =
//   (65.34² + 163.21² - 65.34·163.21 + 3·17.68²)^½ = 145.5, the load alone
//   163.21/235 = 0.695) and the flange welds a_u = 5 mm govern (EN 1993-1-8
//   4.5.3.2): q_z = F/(2·s_w) = 979.26 N/mm, sigma_perp = tau_perp =
//   979.26/(√2·5) = 138.49, in Lk 2 q_x = 250 000·2176e3/(2·1.76760e9) =
//   153.88 N/mm, tau_par = 30.78, sigma_1,w,Ed = (4·138.49² +
//   3·30.78²)^½ = 282.06 N/mm² against 360/(0.8·1.25) = 360, U = 0.78350
//   (0.783).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "batch_run.h"
#include "support/code_page_text.h"

namespace {

using batch_run::Batch_Position;
using batch_run::Replaced_Once;

const char* const TURNED =
    "Last am Untergurt: der Träger wird umgedreht nachgewiesen (Ober- und Untergurt vertauscht, M╬\\y,Ed╬r und "
    "V╬\\z,Ed╬r mit umgekehrtem Vorzeichen)";
const char* const MOVED = "Lastangriff am Obergurt statt am Untergurt";

constexpr int CROSSING_GIRDER = 0;  // line 42, second value
constexpr int WELDED_PLATE = 1;

// The flanges of a girder 700 × 12 (line 26): width, thickness and weld
// throat of the top and of the bottom flange.
struct Flanges {
  double b_fo, t_fo, a_o, b_fu, t_fu, a_u;
};
constexpr Flanges GIRDER_A{320.0, 20.0, 5.0, 320.0, 20.0, 5.0};
constexpr Flanges GIRDER_B{250.0, 15.0, 4.0, 400.0, 25.0, 6.0};

// The same girder upside down.
Flanges Turned_Over(const Flanges& f) { return {f.b_fu, f.t_fu, f.a_u, f.b_fo, f.t_fo, f.a_o}; }

// The sample as a bending girder with the flanges given, loaded through the
// load kind on the flange given (0 top, 1 bottom) with F_z,Ed = 200 kN
// (GZT) and 150 kN (GZG), the patch loading at the place given (line 42,
// third value: 0 in the span, 1 at an intermediate support), and the
// combinations (V_z, M_y) GZG (100 kN, 250 kNm), GZT (140 kN, 700 kNm) and
// (250 kN, 400 kNm), the moments times moment_factor and both forces times
// sign.
std::string Loaded_Girder(const std::string& sample, const Flanges& f, int load_kind, int flange, int location,
                          double moment_factor, double sign) {
  std::string s = Replaced_Once(sample, "\n 0 0 1 0 0\n", "\n 0 0 0 0 0\n");
  char text[200];
  std::snprintf(text, sizeof text, "\n 1 %d %d 20.000000 5.000000 100.000000\n", load_kind, location);
  s = Replaced_Once(s, "\n 1 0 0 20.000000 5.000000 100.000000\n", text);
  std::snprintf(text, sizeof text, "\n 0 4 700.000000 12.000000 %f %f %f %f 0 0.000000 %f %f\n", f.b_fo, f.t_fo, f.b_fu,
                f.t_fu, f.a_o, f.a_u);
  s = Replaced_Once(
      s, "\n 0 4 700.000000 12.000000 320.000000 20.000000 320.000000 20.000000 0 0.000000 5.000000 5.000000\n", text);
  std::snprintf(text, sizeof text, " 150000.000000 10000.000000 0.000000 %d 66.732503", flange);
  s = Replaced_Once(s, " 100000.000000 10000.000000 0.000000 0 66.732503", text);
  s = Replaced_Once(s, " 135000.000000 13500.000000\n", " 200000.000000 13500.000000\n");
  const struct {
    const char* sample;
    double V_z, M_y;  // kN, kNm
  } combinations[] = {{"100000.000000 250000000.000000", 100.0, 250.0},
                      {"140000.000000 350000000.000000", 140.0, 700.0},
                      {"250000.000000 200000000.000000", 250.0, 400.0}};
  for (const auto& c : combinations) {
    std::snprintf(text, sizeof text, "\n 0.000000 %f %f ", sign * c.V_z * 1e3, sign * moment_factor * c.M_y * 1e6);
    s = Replaced_Once(s, "\n 0.000000 " + std::string(c.sample) + " ", text);
  }
  return s;
}

// The text lines of the list (graphic blocks left out) from the load
// lengths of the bending girder ("Lasteinzugsbreite ...") to its end,
// without the line of the turned girder, and with the bottom flange's
// throat a_u, which the welds of a turned girder name, written as the top
// flange's a_o of the girder turned over by hand.
std::vector<std::string> Lines_From_The_Load_Lengths(const std::string& list, bool turned) {
  const std::string start = Cp("Lasteinzugsbreite durch den Träger");
  const std::string turned_line = Cp(TURNED);
  bool started = false;
  std::vector<std::string> lines = batch_run::Text_Lines_Where(list, [&](const std::string& line) {
    started = started || line.find(start) != std::string::npos;
    return started && line.find(turned_line) == std::string::npos;
  });
  if (turned)
    for (std::string& line : lines)
      for (std::size_t at = line.find("a╬\\u╬r"_cp); at != std::string::npos; at = line.find("a╬\\u╬r"_cp, at))
        line.replace(at, 4, "a╬\\o"_cp);
  return lines;
}

// The row of Lk 1 in the table of the web root's combinations ("Stegpressung
// (GZT)"): U_sigma,x, U_tau and U_v in that order.
bool Holds_Web_Root_Row(const std::string& list, const char* U_x, const char* U_tau, const char* U_v) {
  const std::size_t chapter = list.find(Cp("Stegpressung (GZT)╬r"));
  if (chapter == std::string::npos) return false;
  const std::size_t row = list.find("\n 1      " + std::string(U_x) + "   " + U_tau + " ", chapter);
  if (row == std::string::npos) return false;
  const std::size_t end = list.find('\n', row + 1);
  return list.substr(row, end - row).find(std::string("  ") + U_v) != std::string::npos;
}

struct Row {
  const char* source;
  Flanges girder;
  int load_kind;
  double sign;           // 1 sagging, -1 hogging, as entered for the bottom flange
  const char* s_s_line;  // UTF-8: the carrier's stiff bearing length
  const char* l_eff;     // UTF-8: "... = l_eff mm"
  const char* U_x;       // Lk 1 at the loaded web root, by hand (header)
  const char* U_v;
};

// The bottom-flange case and its twin turned over by hand: the same lines
// from the load lengths on (the flange welds named a_u where the twin has
// a_o), the one line of the turn where the move once stood, and the
// comparison stress at the loaded root by hand.
void Expect_The_Turned_Girder(const Row& row) {
  SCOPED_TRACE(row.source);
  Batch_Position below_run("163", 3), twin_run("163", 3);
  const std::string below =
      below_run.Run_List(Loaded_Girder(below_run.Sample(), row.girder, row.load_kind, 1, 0, 1.0, row.sign));
  // The twin: turned over, the load on its top flange, the forces negated,
  // the patch loading at the support where the load below is verified.
  const std::string twin =
      twin_run.Run_List(Loaded_Girder(twin_run.Sample(), Turned_Over(row.girder), row.load_kind, 0, 1, 1.0, -row.sign));
  const std::vector<std::string> compared = Lines_From_The_Load_Lengths(below, true);
  const std::vector<std::string> twin_lines = Lines_From_The_Load_Lengths(twin, false);
  EXPECT_GT(compared.size(), 100u);
  EXPECT_EQ(compared.size(), twin_lines.size());
  for (std::size_t i = 0; i < compared.size() && i < twin_lines.size(); ++i)
    if (compared[i] != twin_lines[i]) {
      ADD_FAILURE() << "line " << i << " below:\n" << compared[i] << "\nturned over by hand:\n" << twin_lines[i];
      break;
    }

  EXPECT_NE(below.find(Cp(TURNED)), std::string::npos);
  EXPECT_EQ(twin.find(Cp(TURNED)), std::string::npos);
  EXPECT_EQ(below.find(Cp(MOVED)), std::string::npos);
  EXPECT_NE(below.find(Cp("Querbelastung auf dem Untergurt:")), std::string::npos);
  for (const std::string& list : {below, twin}) {
    EXPECT_NE(list.find(Cp(row.s_s_line)), std::string::npos) << row.s_s_line;
    EXPECT_NE(list.find(Cp(std::string("wirksame Lasteinleitungslänge l╬\\eff╬r = s╬\\s╬r + 2╬/.╬rt╬\\f╬r = ") +
                           row.l_eff + " mm")),
              std::string::npos);
    EXPECT_TRUE(Holds_Web_Root_Row(list, row.U_x, "0.130", row.U_v)) << row.U_v << "\n" << list;
  }
}

const char* const CROSSING_S_S =
    "Lasteinzugslänge durch den Lastträger s╬\\s╬r = "
    "2╬/.╬rt╬\\f╬r + t╬\\w╬r + 1.172╬/.╬rr = 62.1 mm";
const char* const PLATE_S_S =
    "Lasteinzugslänge durch das aufgeschweißte Blech s╬\\s╬r = "
    "t╬\\p╬r + 2.828╬/.╬ra╬\\w╬r = 34.1 mm";

TEST(Load_Carrier_Below, ACrossingGirderIsVerifiedOnTheGirderTurnedOverByHand) {
  const Row rows[] = {
      {"girder A, sagging: sigma_v = 256.87 N/mm², U = 1.093", GIRDER_A, CROSSING_GIRDER, 1.0, CROSSING_S_S, "102.1",
       "0.556", "1.093"},
      {"girder A, hogging: sigma_v = 152.72 N/mm², U = 0.650", GIRDER_A, CROSSING_GIRDER, -1.0, CROSSING_S_S, "102.1",
       "0.556", "0.650"},
      {"girder B, sagging: sigma_v = 215.99 N/mm², U = 0.919", GIRDER_B, CROSSING_GIRDER, 1.0, CROSSING_S_S, "112.1",
       "0.410", "0.919"},
      {"girder B, hogging: sigma_v = 134.15 N/mm², U = 0.571", GIRDER_B, CROSSING_GIRDER, -1.0, CROSSING_S_S, "112.1",
       "0.410", "0.571"},
  };
  for (const Row& row : rows) Expect_The_Turned_Girder(row);
}

TEST(Load_Carrier_Below, AWeldedPlateIsVerifiedOnTheGirderTurnedOverByHand) {
  const Row rows[] = {
      {"girder A, sagging: sigma_v = 312.93 N/mm², U = 1.332", GIRDER_A, WELDED_PLATE, 1.0, PLATE_S_S, "74.1", "0.556",
       "1.332"},
      {"girder A, hogging: sigma_v = 197.92 N/mm², U = 0.842", GIRDER_A, WELDED_PLATE, -1.0, PLATE_S_S, "74.1", "0.556",
       "0.842"},
      {"girder B, sagging: sigma_v = 261.82 N/mm², U = 1.114", GIRDER_B, WELDED_PLATE, 1.0, PLATE_S_S, "84.1", "0.410",
       "1.114"},
      {"girder B, hogging: sigma_v = 174.27 N/mm², U = 0.742", GIRDER_B, WELDED_PLATE, -1.0, PLATE_S_S, "84.1", "0.410",
       "0.742"},
  };
  for (const Row& row : rows) Expect_The_Turned_Girder(row);
}

// The position of the fault: girder A on the crossing girder HE 280 A
// below, which once passed at 0.783 on the top flange.  It fails on the web
// root that carries the load, and at half its moments gives the values of
// the girder turned over; so does the welded-on plate in its place.  The
// patch loading below is verified at the support, as the list notes.
TEST(Load_Carrier_Below, ThePositionOnACrossingGirderFailsAtTheRootThatCarriesItsLoad) {
  const struct {
    const char* source;
    int load_kind;
    double moment_factor, sign;
    bool passes;
    const char* maximum;  // UTF-8
  } rows[] = {
      {"the crossing girder: sigma_v = 256.87 N/mm²", CROSSING_GIRDER, 1.0, 1.0, false,
       "Maximale Ausnutzung [Stegpressung (GZT), Lk 1]:╬r ╬tmax U = 1.093  >  1"},
      {"half the moments, sagging: sigma_v = 206.18 N/mm²", CROSSING_GIRDER, 0.5, 1.0, true,
       "Maximale Ausnutzung [Stegpressung (GZT), Lk 1]:╬r ╬tmax U = 0.877  <  1"},
      {"half the moments, hogging: the flange welds, sigma_1,w,Ed = 282.06 N/mm²", CROSSING_GIRDER, 0.5, -1.0, true,
       "Maximale Ausnutzung [Halsnähte (GZT), Lk 2]:╬r ╬tmax U = 0.783  <  1"},
      {"the welded-on plate: sigma_v = 312.93 N/mm²", WELDED_PLATE, 1.0, 1.0, false,
       "Maximale Ausnutzung [Stegpressung (GZT), Lk 1]:╬r ╬tmax U = 1.332  >  1"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run("163", 3);
    const std::string list =
        run.Run_List(Loaded_Girder(run.Sample(), GIRDER_A, row.load_kind, 1, 0, row.moment_factor, row.sign));
    batch_run::Expect_List(list,
                           {Cp(row.maximum), Cp(TURNED),
                            Cp("Nachweis der Querlast am Zwischenauflager statt im Trägerfeld (eine Last am "
                               "Untergurt wird am Auflager eingeleitet)")},
                           {Cp(MOVED)}, row.passes);
  }
}

}  // namespace
