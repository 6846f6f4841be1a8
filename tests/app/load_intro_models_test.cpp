// Batch runs of the load-introduction sample examples/component/B001_03.INP
// as a bending girder (line 2, third value 0): every check takes the model
// the list names, and what the run leaves to the engineer is said where it
// would stand.
//
// The girder of the sample: welded, 700 × 12 with flanges 320 × 20 and
// throats a = 5 mm (line 26): h_w = 660 mm, the fillet √2·a = 7.07 mm; S235,
// gamma_M0 = gamma_M,ser = 1.0, gamma_M2 = 1.25 (EN 1993-1-8 Table 2.1,
// beta_w = 0.8: f_1w,d = 360 N/mm², f_2w,d = 0.9·360/1.25 = 259.2 N/mm²).
// The sample lists at detail level 3 (print depth 1).
//
// Ribs (EN 1993-1-1 6.2.4, 6.2.6; EN 1993-1-8 4.5.3.2), the girder's web
// of 11 mm, F_z,Ed,GZT = 650 kN at an intermediate support (line 42: "andere
// Last" with s_s = 66.73 mm), ribs 120 × 20 mm with c_st = 30 mm, a_st,w = 6
// mm, a_st,f = 10 mm (line 112): per rib F_R = 325 kN, r_R = c_st = 30 mm,
// b_1 = 90 mm, e_F = 120 - 45 = 75 mm; the cross-section at the flange in
// compression, F_Ed = (F_R² + 3 H²)^½ against N_c,Rd = 90·20·235 = 423.00
// kN, governs:
//   a rib ending short of the far flange (welded to the loaded flange and
//   the web): l_1 = l - 30, e_H = l - l_1/3, H = F_R·e_F/e_H; l = 600 mm:
//   H = 59.45 kN, F_Ed = 340.92 kN, U = 0.806; l = 652.9 mm (and 652.929 mm,
//   where the fillet begins, h_w - 5√2 = 652.9289 mm): H = 54.74 kN, F_Ed =
//   338.55 kN, U = 0.800; at the web the section in compression, (H² + 3
//   F_R²)^½;
//   a rib reaching the far flange (its length not given, or ending within
//   the fillet there): the web height, e_H = h_w = 660 mm, H = 36.93 kN,
//   F_Ed = 331.24 kN, U = 0.783; at the web the section in shear, F_Ed =
//   F_R = 325.00 kN against V_Rd = 600·20·235/√3 = 1628.13 kN.  Once a rib of
//   653.0 mm was taken as of full height by the patch loading (left out)
//   and as one of 653.0 mm by its own check (0.800).
//
// Flange bending (GZG) of the loaded flange as a cantilever from the
// fillet (EN 1993-1-5 6.3 for the load's spread across, s_s' = t_w + 2 t_f
// + 2√2 a = 66.14 mm, l = (s_s' - 2√2 a - t_w)/2 = 20.0 mm, q = F/s_s', M =
// q l²/2); the moment is carried over the load's length along the girder
// spread through the flange, l_eff = s_s + 2 t_f, W = l_eff t_f²/6:
//   a support under the bottom flange at the girder end, b_eff = 150 mm,
//   F_GZG = 280 kN: M = 846 662 Nmm, l_eff = 190 mm, W = 12 667 mm³,
//   sigma_oy = 66.84 N/mm², U = 0.284 (over its bearing of 150 mm alone
//   84.7; once over a strip of 1000 mm 12.7 and "not relevant");
//   the same on a bearing of 1500 mm: l_eff = 1540 mm, sigma_oy = 8.25,
//   U = 0.035 < 0.1, not relevant;
//   the crossing girder HE 280 A the girder rests on, s_s = 8 + 2·13 + (4 -
//   2√2)·24 = 62.12 mm, F_GZG = 150 kN: M = 453 569 Nmm, l_eff = 102.12 mm,
//   sigma_oy = 66.62 N/mm², U = 0.28351 (once 6.8);
//   a welded-on plate t_p = 20 mm with a_w = 5 mm on the top flange, s_s =
//   20 + 2√2·5 = 34.14 mm, F_GZG = 100 kN: M = 302 379 Nmm, l_eff = 74.14
//   mm, sigma_oy = 61.18 N/mm², U = 0.260;
//   "andere Last" on the top flange, s_s = 66.73 mm, 100 kN: l_eff = 106.73
//   mm, sigma_oy = 42.50 N/mm², U = 0.181;
//   a rolled girder (r = 27 mm) on the support of 150 mm, 280 kN: s_s' = 12
//   + 40 + (4 - 2√2)·27 = 83.63 mm, l = (83.63 - 54 - 12)/2 = 8.82 mm, M =
//   130 113 Nmm, sigma_oy = 10.27 N/mm², U = 0.044 < 0.1, not relevant.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/position_text.h"
#include "batch_run.h"
#include "support/code_page_text.h"

namespace {

using app_test::With_Value;
using batch_run::Batch_Position;
using batch_run::CAPACITY_FAILED;
using batch_run::PROOF_DONE;

// Lines and values of the load-introduction sample's position file.
constexpr int KIND_LINE = 2;          // third value: 1 crane-runway girder, 0 bending girder
constexpr int GIRDER_LINE = 26;       // t_w fourth, rolled ninth, r tenth
constexpr int LOAD_LINE = 42;         // patch loading, load kind, location, t_p (b_eff), a_w, c
constexpr int RIBS_LINE = 53;         // the ribs switch
constexpr int GZG_LINE = 58;          // F_z,Ed,GZG first, the loaded flange fourth (0 top, 1 bottom)
constexpr int GZT_LINE = 64;          // F_z,Ed,GZT first
constexpr int RIB_SECTION_LINE = 103;  // the transverse stiffener: its length b_fo fifth
constexpr int RIB_DATA_LINE = 112;    // c_st, a_st,w, a_st,f, a

std::string Bending_Girder(const std::string& sample) { return With_Value(sample, KIND_LINE, 3, "0"); }

// The named girder of the ribs: web 11 mm, 650 kN at an intermediate
// support through ribs of the length given (mm).
std::string Girder_With_Ribs(const std::string& sample, const char* length, bool below) {
  std::string s = Bending_Girder(sample);
  s = With_Value(s, GIRDER_LINE, 4, "11.000000");
  s = With_Value(s, LOAD_LINE, 2, "3");
  s = With_Value(s, LOAD_LINE, 3, "1");
  s = With_Value(s, RIBS_LINE, 1, "1");
  s = With_Value(s, GZT_LINE, 1, "650000.000000");
  s = With_Value(s, RIB_SECTION_LINE, 5, length);
  s = With_Value(s, RIB_DATA_LINE, 3, "10.000000");
  if (below) s = With_Value(s, GZG_LINE, 4, "1");
  return s;
}

const char* const FULL_HEIGHT_LINE =
    " (bis in die Ausrundung bzw. Halsnaht am gegenüberliegenden Gurt): Rippe über die ganze Steghöhe nachgewiesen, "
    "l╬\\R╬r = h╬\\w╬r = 660.0 mm\n";
const char* const PATCH_LOADING_LEFT_OUT =
    "Querlastbeulen (GZT): die Rippen über die ganze Steghöhe leiten die Last in den Steg ein, kein Nachweis "
    "erforderlich\n";
const char* const COLUMN_NOTE =
    "Die Rippen werden als Druckstab mit mittragendem Stegblech auf Knicken hier nicht nachgewiesen, sie sind "
    "gesondert nachzuweisen !";

// A rib is one model for the whole run: one the run takes as reaching the
// far flange is verified over the web height with its cut-outs at both
// flanges, its line naming both lengths, and the patch loading is left out
// in a line of its own; one ending short of the far flange is verified with
// its own length, and the web for patch loading.  The position keeps the
// length entered (its echo).
TEST(Load_Intro_Models, ARibIsOneModelForEveryCheck) {
  const std::string TWO_SIDED_WEB = "Bemessungsgröße:  F╬\\Ed╬r = (H² + 3╬/.╬rF²)╬/1/2╬r = ";
  const std::string THREE_SIDED_WEB = "Bemessungsgröße:  F╬\\Ed╬r = F = 325.00 kN\n";
  struct Row {
    const char* source;
    const char* length;  // as in the file
    bool below;          // the load on the bottom flange, the girder turned over
    const char* echo;    // UTF-8: the length as entered
    const char* U_R;     // by hand
    const char* F_Ed_flange;
    bool full_height;
    const char* length_line;  // UTF-8, before FULL_HEIGHT_LINE; none when not written
  };
  const Row rows[] = {
      {"600 mm, shorter", "600.000000", false, "600.0", "0.806", "340.92", false, nullptr},
      {"652.9 mm, short of the fillet", "652.900000", false, "652.9", "0.800", "338.55", false, nullptr},
      {"652.928932 mm, where the fillet begins", "652.928932", false, "652.9", "0.800", "338.55", false, nullptr},
      {"653.0 mm, within the fillet", "653.000000", false, "653.0", "0.783", "331.24", true,
       "Rippenlänge l╬\\st╬r = 653.0 mm > h╬\\w╬r - c = 652.9 mm"},
      {"653.0 mm under a load on the bottom flange", "653.000000", true, "653.0", "0.783", "331.24", true,
       "Rippenlänge l╬\\st╬r = 653.0 mm > h╬\\w╬r - c = 652.9 mm"},
      {"660 mm, at the far flange", "660.000000", false, "660.0", "0.783", "331.24", true,
       "Rippenlänge l╬\\st╬r = 660.0 mm > h╬\\w╬r - c = 652.9 mm"},
      {"700 mm, longer than the web", "700.000000", false, "700.0", "0.783", "331.24", true,
       "Rippenlänge l╬\\st╬r = 700.0 mm > h╬\\w╬r - c = 652.9 mm"},
      {"not given", "0.000000", false, nullptr, "0.783", "331.24", true, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run("163", 3);
    const std::string list = batch_run::Failure_Lines_Joined(
        run.Run_List(Girder_With_Ribs(run.Sample(), row.length, row.below)));
    const std::string U_R = Cp(std::string("Ausnutzung der Rippen  U╬\\R╬r = ") + row.U_R + "  <  1");
    EXPECT_NE(list.find(U_R), std::string::npos) << list;
    EXPECT_NE(list.find(Cp(std::string("F╬\\Ed╬r = (F² + 3╬/.╬rH²)╬/1/2╬r = ") + row.F_Ed_flange + " kN\n")),
              std::string::npos);
    EXPECT_EQ(list.find(Cp(THREE_SIDED_WEB)) != std::string::npos, row.full_height);
    EXPECT_EQ(list.find(Cp(TWO_SIDED_WEB)) != std::string::npos, !row.full_height);
    if (row.length_line) {
      EXPECT_NE(list.find(Cp(std::string(row.length_line) + FULL_HEIGHT_LINE)), std::string::npos) << list;
    } else {
      EXPECT_EQ(list.find(Cp("Rippenlänge")), std::string::npos);
    }
    if (row.echo) {
      EXPECT_NE(list.find(Cp(std::string("Länge l╬\\st,q╬r = ") + row.echo + " mm")), std::string::npos);
    }
    // The patch loading: left out in its line, or carried out in its chapter.
    EXPECT_EQ(list.find(Cp(PATCH_LOADING_LEFT_OUT)) != std::string::npos, row.full_height);
    EXPECT_EQ(list.find(Cp("Querlastbeulen (GZT)╬r")) != std::string::npos, !row.full_height);
    EXPECT_NE(list.find(Cp(COLUMN_NOTE)), std::string::npos);
    // Ribs of the full height carry the load: the ribs govern and pass.
    if (row.full_height) {
      EXPECT_NE(list.find(Cp("Maximale Ausnutzung [Rippen (GZT)]:╬r ╬tmax U = 0.783  <  1")), std::string::npos);
      EXPECT_NE(list.find(PROOF_DONE), std::string::npos);
      EXPECT_EQ(list.find(CAPACITY_FAILED), std::string::npos);
    }
  }
}

// The flange bending (GZG) of a bending girder: the cantilever's moment is
// carried by the length along the girder that the load acts on, spread
// through the flange (l_eff = s_s + 2 t_f, which the list names), for every
// kind of load and either flange; below a tenth it is not relevant.  And
// the welds of a welded-on plate, which set the load's length, are said to
// be verified separately, at the top flange and below.
TEST(Load_Intro_Models, TheFlangeBendingIsCarriedOverTheLoadsLength) {
  const std::string PLATE_NOTE = Cp(
      "Die Schweißnähte des aufgeschweißten Blechs (a╬\\w╬r = 5.0 mm) werden hier nicht nachgewiesen, sie sind "
      "gesondert nachzuweisen !");
  struct Row {
    const char* source;
    const char* kind;
    const char* location;
    const char* b_eff;  // t_p, or b_eff of a support
    const char* F_GZG;
    const char* flange;
    bool rolled;
    const char* sigma_oy;
    const char* l_eff;
    const char* U;  // nullptr: not relevant
    bool plate;
  };
  const Row rows[] = {
      {"a support at the girder end, b_eff 150 mm", "2", "2", "150.000000", "280000.000000", "1", false, "66.8",
       "190.0", "0.284", false},
      {"a support on a bearing of 1500 mm", "2", "2", "1500.000000", "280000.000000", "1", false, "8.2", "1540.0",
       nullptr, false},
      {"a rolled girder on the support of 150 mm", "2", "2", "150.000000", "280000.000000", "1", true, "10.3",
       "190.0", nullptr, false},
      {"resting on the crossing girder HE 280 A", "0", "1", "20.000000", "150000.000000", "1", false, "66.6",
       "102.1", "0.284", false},
      {"a welded-on plate on the top flange", "1", "0", "20.000000", "100000.000000", "0", false, "61.2", "74.1",
       "0.260", true},
      {"a welded-on plate the girder bears on", "1", "1", "20.000000", "100000.000000", "1", false, "61.2", "74.1",
       "0.260", true},
      {"\"andere Last\" on the top flange", "3", "0", "20.000000", "100000.000000", "0", false, "42.5", "106.7",
       "0.181", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run("163", 3);
    std::string s = Bending_Girder(run.Sample());
    s = With_Value(s, LOAD_LINE, 2, row.kind);
    s = With_Value(s, LOAD_LINE, 3, row.location);
    s = With_Value(s, LOAD_LINE, 4, row.b_eff);
    s = With_Value(s, GZG_LINE, 1, row.F_GZG);
    s = With_Value(s, GZG_LINE, 4, row.flange);
    if (row.rolled) s = With_Value(With_Value(s, GIRDER_LINE, 9, "1"), GIRDER_LINE, 10, "27.000000");
    const std::string list = batch_run::Failure_Lines_Joined(run.Run_List(s));
    const std::string stresses = Cp(std::string("lokale Spannungen σ╬\\oy,Ed╬r = ") + row.sigma_oy +
                                    " N/mm²  (Biegung über l╬\\eff╬r = s╬\\s╬r + 2╬/.╬rt╬\\f╬r = " + row.l_eff +
                                    " mm längs des Trägers)\n");
    EXPECT_NE(list.find(stresses), std::string::npos) << stresses << "\n" << list;
    const std::string not_relevant = Cp("U < 0.1  →  Nachweis nicht relevant");
    if (row.U) {
      EXPECT_NE(list.find(Cp(std::string("|σ╬\\oy,Ed╬r| = ") + row.sigma_oy +
                             " N/mm²  <  σ╬\\Rd╬r = 235.0 N/mm²  →  U = " + row.U + "  <  1")),
                std::string::npos);
      EXPECT_EQ(list.find(not_relevant), std::string::npos);
    } else {
      EXPECT_NE(list.find(not_relevant), std::string::npos);
    }
    EXPECT_EQ(list.find(PLATE_NOTE) != std::string::npos, row.plate);
    EXPECT_EQ(list.find(Cp(COLUMN_NOTE)), std::string::npos);
  }
}

}  // namespace
