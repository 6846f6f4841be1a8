// Batch runs of the load-introduction sample examples/component/B001_03.INP
// as a bending girder (line 2, third value 0), welded I 700 × 12 with
// flanges 320 × 20 (a 5 mm), under a load "Sonstiges" (line 42, second
// value 3) of F_z,Ed = 340 kN (GZT) on s_s = 100 mm on the top flange,
// without ribs, in the span or at the girder end c from the end (line 42,
// third and last values).
//
// At the girder end the spread cannot pass the end (EN 1993-1-5 6.3 type
// c): at the web root the load reaches over l = s_s + t_f + min(c, t_f).
// By hand, sigma_oz = F/(t_w·l), sigma_Rd = 235 N/mm²:
//   c = 0: l = 120 mm, sigma_oz = 340 000/(12·120) = 236.11 N/mm², U =
//     1.005 > 1: the run fails;
//   c = 10: l = 130 mm, 217.95 N/mm², U = 0.927, and the neck welds under
//     q_z = F/(2 l) = 1307.7 N/mm take sigma_perp = tau_perp = 1307.7/(√2·
//     5) = 184.93 N/mm², sigma_1,w,Ed >= 2·184.93 = 369.9 > 360 N/mm²
//     (EN 1993-1-8 4.5.3.2): the run fails;
//   c = 100 and in the span: l = 140 mm, 202.38 N/mm², U = 0.861.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "batch_run.h"
#include "support/code_page_text.h"

namespace {

using batch_run::Batch_Position;
using batch_run::Replaced_Once;

std::string Load_On_The_Top_Flange(const std::string& sample, int location, double c) {
  std::string s = Replaced_Once(sample, "\n 0 0 1 0 0\n", "\n 0 0 0 0 0\n");
  char text[200];
  std::snprintf(text, sizeof text, "\n 1 3 %d 20.000000 5.000000 %f\n", location, c);
  s = Replaced_Once(s, "\n 1 0 0 20.000000 5.000000 100.000000\n", text);
  s = Replaced_Once(s, " 100000.000000 10000.000000 0.000000 0 66.732503",
                    " 100000.000000 10000.000000 0.000000 0 100.000000");
  return Replaced_Once(s, " 135000.000000 13500.000000\n", " 340000.000000 13500.000000\n");
}

}  // namespace

TEST(Load_At_Girder_End, TheWebRootTakesTheLoadOnlyAsFarAsTheEnd) {
  constexpr int SPAN = 0, GIRDER_END = 2;
  const struct {
    const char* source;
    int location;
    double c;
    const char* web;  // UTF-8, the verdict of the load alone at the web root
    bool passes;
  } rows[] = {
      {"girder end, c = 0", GIRDER_END, 0.0, "|σ╬\\oz,Ed╬r| = 236.1 N/mm²  >  σ╬\\Rd╬r = 235.0 N/mm²  →  U = 1.005  >  1",
       false},
      {"girder end, c = 10", GIRDER_END, 10.0,
       "|σ╬\\oz,Ed╬r| = 217.9 N/mm²  <  σ╬\\Rd╬r = 235.0 N/mm²  →  U = 0.927  <  1", false},
      {"girder end, c = 100", GIRDER_END, 100.0,
       "|σ╬\\oz,Ed╬r| = 202.4 N/mm²  <  σ╬\\Rd╬r = 235.0 N/mm²  →  U = 0.861  <  1", true},
      {"span", SPAN, 0.0, "|σ╬\\oz,Ed╬r| = 202.4 N/mm²  <  σ╬\\Rd╬r = 235.0 N/mm²  →  U = 0.861  <  1", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    Batch_Position run("163", 3);
    const std::string list = run.Run_List(Load_On_The_Top_Flange(run.Sample(), row.location, row.c));
    EXPECT_NE(list.find(Cp(row.web)), std::string::npos) << list;
    EXPECT_NE(list.find(row.passes ? batch_run::PROOF_DONE : batch_run::CAPACITY_FAILED), std::string::npos);
    EXPECT_EQ(list.find(row.passes ? batch_run::CAPACITY_FAILED : batch_run::PROOF_DONE), std::string::npos);
  }
}
