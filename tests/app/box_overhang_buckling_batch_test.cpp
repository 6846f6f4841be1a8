// Whole batch runs of plate buckling (160) of a box girder whose flanges
// overhang its webs: the compressed flange's overhangs are outstands of
// their own (EN 1993-1-5 4.4, Table 4.2, k_sigma 0.43), reduced in the
// effective cross-section method and verified by (10.5) in the reduced
// stress method, the girder beside its mirror (M_y of both signs).
//
// The sample examples/component/B001_01.INP (S235, gamma_M1 1.1, a 2500,
// rigid end post) with a welded box, kind 16: h 440, webs 400 × 12,
// flanges 620 × 20 between the webs' outer faces, overhangs 300 (c/t 15)
// beyond each web, M_y 2000 kNm.  By hand (closed forms of the
// rectangles): A = 2·20·1220 + 2·400·12 = 584.00 cm², I_y = 228 170.67
// cm⁴; the overhang: sigma_E = 189 800 (20/300)² = 843.55, sigma_cr = 0.43
// sigma_E = 362.73, lambda_p = (235/362.73)^½ = 0.80490, rho = (0.80490 -
// 0.188)/0.80490² = 0.95220 (4.4 (2)), b_eff = 285.66 mm from the web.
//  - Effective cross-section method: the compressed flange 620 + 2·285.66
//    wide: A_eff = 578.26 cm², its centroid 222.08 mm from the compressed
//    face, I_eff = 225 614.34 cm⁴, W_eff = I_eff/(222.08 - 10) = 10 638.03
//    cm³ at the compressed flange's mid-plane; U = 2000·1.1/(235·10 638.03
//    e-6) = 0.880 (without the overhang's reduction 0.862).
//  - Reduced stress method: sigma at the compressed flange's mid-plane
//    2000e6·210/I_y = 184.07 N/mm²; (10.5) of the overhang U = 184.07·1.1/
//    (0.95220·235) = 0.905 (the flange between the webs, rho 1: 0.862).
#include <gtest/gtest.h>

#include <string>

#include "app/position_text.h"
#include "batch_run.h"
#include "platform/cp850_text.h"

namespace {

using app_test::Number;
using batch_run::Batch_Position;

constexpr int GIRDER_LINE = 26;    // source, kind, h, t_w, b_fo, t_fo, b_fu, t_fu, rolled, r, a_o, a_u
constexpr int OVERHANG_LINE = 33;  // b_uo, b_uu, through-welded top and bottom
constexpr int OPTIONS_LINE = 35;   // 11 method
constexpr int FORCES_LINE = 57;    // N, V_z, M_y, V_y, M_z, M_x (N, Nmm)

// Half a unit of the third decimal the list prints U with.
constexpr double PRINTED_U = 0.0005;

double Max_U(const std::string& list) {
  const std::size_t at = list.find("max U = ");
  return at == std::string::npos ? -1.0 : std::stod(list.substr(at + 8, 8));
}

std::string Box_With_Overhangs(const Batch_Position& run, const char* method, double M_y_kNm) {
  std::string text = run.Sample();
  const char* girder[] = {"0", "16", "440", "12", "620", "20", "620", "20", "0", "0", "0", "0"};
  for (int i = 0; i < 12; ++i) text = app_test::With_Value(text, GIRDER_LINE, i + 1, girder[i]);
  text = app_test::With_Value(text, OVERHANG_LINE, 1, Number(300.0));
  text = app_test::With_Value(text, OVERHANG_LINE, 2, Number(300.0));
  text = app_test::With_Value(text, OPTIONS_LINE, 11, method);
  const double forces[] = {0.0, 0.0, M_y_kNm * 1e6, 0.0, 0.0, 0.0};
  for (int i = 0; i < 6; ++i) text = app_test::With_Value(text, FORCES_LINE, i + 1, Number(forces[i]));
  return text;
}

}  // namespace

TEST(Plate_Buckling_Batch, ABoxFlangesCompressedOverhangIsAnOutstandInBothMethods) {
  Batch_Position run("160", 1);
  const struct Row {
    const char* source;
    const char* method;  // 1 effective widths, 2 reduced stresses
    double U;            // by hand
  } rows[] = {
      {"effective cross-section method", "1", 0.880},
      {"reduced stress method", "2", 0.905},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    for (const double M : {2000.0, -2000.0}) {
      SCOPED_TRACE(M > 0 ? "M_y 2000 kNm" : "M_y -2000 kNm, the mirror");
      const std::string list = run.Run_List(Box_With_Overhangs(run, row.method, M));
      EXPECT_NEAR(Max_U(list), row.U, PRINTED_U) << list;
      // The overhang's own block (its heading alone on its line, beside
      // the class lines that name it too).
      EXPECT_NE(list.find(cp850::Utf8_To_Cp850(", Überstand:\n")), std::string::npos) << list;
    }
  }
}
