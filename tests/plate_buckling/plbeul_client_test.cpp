// The eigenvalue-tool client with a recording stand-in for the tool (what
// the client hands over, how it refines the series, its cache, the busy
// animation and its failures) and with the real tool for a few panels
// whose critical factors are known from EN 1993-1-5 (k_tau of 5.3 and
// Annex A.3) or from the plate's own energy balance.
#include "plate_buckling/plbeul_client.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "buckling_test_sections.h"
#include "output/list_capture.h"
#include "plate_buckling/buckling_panel_model.h"
#include "plate_buckling/shear_buckling.h"
#include "annex_scope.h"
#include "shell/busy_animation.h"
#include "shell/program_values.h"

using namespace buckling_test;

namespace {

// What one call of the tool received.
struct Solve_Call {
  Plbeul_Plate plate;  // scalars only; the items are copied below
  std::vector<Plbeul_Stiffener> items;
  double sigma_x[PLBEUL_CORNERS] = {};
  double tau = 0.0;
  std::vector<Plbeul_Load_Entry> entries;
  int terms_x = 0, terms_y = 0, components = 0;
  int animation_running = 0;
};

// The stand-in: records every call and answers from a script of factors
// and return codes (the last entry repeats).
struct Recording_Tool {
  std::vector<Solve_Call> calls;
  std::vector<double> factors{2.0};
  std::vector<int> ok{1};
  std::vector<int> codes{0};
};
Recording_Tool* recorder = nullptr;

template <class T>
T Scripted(const std::vector<T>& script, std::size_t i) {
  return script[std::min(i, script.size() - 1)];
}

int Recording_Solve(const Plbeul_Plate* plate, Plbeul_Load_Case_List* cases, const Plbeul_Control* control,
                    Plbeul_Result* result) {
  Solve_Call call;
  call.plate = *plate;
  call.plate.longitudinal_stiffeners = {};
  call.plate.transverse_stiffeners = {};
  for (int i = 0; i < plate->longitudinal_stiffeners.count; ++i)
    call.items.push_back(plate->longitudinal_stiffeners.items[i]);
  const Plbeul_Load_Case& lc = cases->items[0];
  for (int c = 0; c < PLBEUL_CORNERS; ++c) call.sigma_x[c] = lc.sigma_x[c];
  call.tau = lc.tau;
  for (int i = 0; i < lc.entries.count; ++i) call.entries.push_back(lc.entries.items[i]);
  call.terms_x = control->terms_x;
  call.terms_y = control->terms_y;
  call.components = control->components;
  call.animation_running = Is_Busy_Animation_Running();
  const std::size_t i = recorder->calls.size();
  recorder->calls.push_back(call);
  Init_Plbeul_Result(result, control->components, 1, 1);
  result->values[0] = Scripted(recorder->factors, i);
  result->error_code = Scripted(recorder->codes, i);
  return Scripted(recorder->ok, i);
}

class Client_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Alpha_Cr_Cache();
    recorder = &tool_;
    previous_ = Set_Plbeul_Solver(Recording_Solve);
    Program.batch_mode = false;
  }
  void TearDown() override {
    Set_Plbeul_Solver(previous_);
    recorder = nullptr;
    Program.batch_mode = false;
    Reset_Alpha_Cr_Cache();
  }
  double Run(const Plate_Record& plate, double sigma_1, double sigma_2, double tau, double sigma_z = 0.0,
             const Buckling_Stiffener_Group* group = nullptr, int suppress = 0, double s_s = 0.0, double a_R = 0.0,
             std::FILE* list = nullptr) {
    return Calc_Alpha_Cr_By_Tool(&plate, sigma_1, sigma_2, tau, sigma_z, 0, s_s, a_R, group, suppress, list);
  }

  Recording_Tool tool_;
  Plbeul_Solver previous_ = nullptr;
  Plate_Record web_ = Steel_Plate(8.0, 1000.0, 2000.0, 235.0);
};

}  // namespace

TEST_F(Client_Test, NothingActingGivesZeroWithoutToolOrAnimation) {
  EXPECT_EQ(Run(web_, -100.0, 0.0005, 0.0005, 0.0005), 0.0);
  EXPECT_TRUE(tool_.calls.empty());
  EXPECT_EQ(Is_Busy_Animation_Running(), 0);
}

TEST_F(Client_Test, RefinesUntilTwoFactorsAgreeAndCachesTheResult) {
  // G2's web, a/b = 2: o = 2, Ny = 5, Nx = 10; one step to 12 × 6.
  tool_.factors = {1.60, 1.597};
  EXPECT_DOUBLE_EQ(Run(web_, 0.0, 0.0, 50.0), 1.597);
  ASSERT_EQ(tool_.calls.size(), 2u);
  EXPECT_EQ(tool_.calls[0].terms_x, 10);
  EXPECT_EQ(tool_.calls[0].terms_y, 5);
  EXPECT_EQ(tool_.calls[1].terms_x, 12);
  EXPECT_EQ(tool_.calls[1].terms_y, 6);
  EXPECT_EQ(tool_.calls[0].components, 16);
  EXPECT_EQ(tool_.calls[0].animation_running, 1);
  EXPECT_EQ(Is_Busy_Animation_Running(), 0);
  // Units of the plate record: cm, kN/m².
  EXPECT_DOUBLE_EQ(tool_.calls[0].plate.length_a, 200.0);
  EXPECT_DOUBLE_EQ(tool_.calls[0].plate.width_b, 100.0);
  EXPECT_DOUBLE_EQ(tool_.calls[0].plate.thickness_t, 0.8);
  EXPECT_DOUBLE_EQ(tool_.calls[0].plate.E, 210e6);
  EXPECT_NEAR(tool_.calls[0].plate.G, 210e6 / 2.6, 1e-6);
  EXPECT_DOUBLE_EQ(tool_.calls[0].tau, 50.0);

  // The same request again (and one whose sigma_z differs by 0.0009, with
  // s_s and a_R ignored while no transverse stress acts) comes from the
  // cache: no tool, no animation.
  EXPECT_DOUBLE_EQ(Run(web_, 0.0, 0.0, 50.0), 1.597);
  EXPECT_DOUBLE_EQ(Run(web_, 0.0, 0.0, 50.0, 0.0009, nullptr, 0, 300.0, 400.0), 1.597);
  EXPECT_EQ(tool_.calls.size(), 2u);
  EXPECT_EQ(Get_Alpha_Cr_Cache_Count(), 1);
}

TEST_F(Client_Test, CornerOrderPutsSigma2AtTheEdgeYZero) {
  Run(web_, -100.0, 100.0, 0.0);
  ASSERT_FALSE(tool_.calls.empty());
  const double expected[PLBEUL_CORNERS] = {100.0, -100.0, 100.0, -100.0};  // (0,0), (0,b), (a,0), (a,b)
  for (int c = 0; c < PLBEUL_CORNERS; ++c) EXPECT_DOUBLE_EQ(tool_.calls[0].sigma_x[c], expected[c]) << c;
}

TEST_F(Client_Test, SeriesOfALongPanelAndOfANarrowSubPanel) {
  // 3000 × 1000 unstiffened: o = 3, Ny = 5, Nx = 15; each step +3 and +1.
  tool_.factors = {5.0, 4.0, 3.999};
  const Plate_Record long_panel = Steel_Plate(10.0, 1000.0, 3000.0, 235.0);
  Run(long_panel, 100.0, 100.0, 0.0);
  ASSERT_EQ(tool_.calls.size(), 3u);
  EXPECT_EQ(tool_.calls[0].terms_x, 15);
  EXPECT_EQ(tool_.calls[0].terms_y, 5);
  EXPECT_EQ(tool_.calls[2].terms_x, 21);
  EXPECT_EQ(tool_.calls[2].terms_y, 7);

  // Two stiffeners whose narrowest sub-panel is 0.1 b: Ny = trunc(2/0.1 +
  // 0.1) = 20, o = 2, Nx = 40.
  tool_.calls.clear();
  Buckling_Stiffener_Group group = Group_Of(Flat_Stiffener(80.0, 8.0), 2);
  group.positions[0] = 100.0;
  group.positions[1] = 450.0;
  Run(web_, 100.0, 100.0, 0.0, 0.0, &group);
  ASSERT_FALSE(tool_.calls.empty());
  EXPECT_EQ(tool_.calls[0].terms_y, 20);
  EXPECT_EQ(tool_.calls[0].terms_x, 40);
}

TEST_F(Client_Test, SuppressFlagIsClearedWithShearAndStoredSo) {
  Buckling_Stiffener_Group group = Group_Of(Flat_Stiffener(80.0, 8.0), 1);
  group.positions[0] = 500.0;
  tool_.factors = {3.0, 3.0};
  Run(web_, 100.0, 100.0, 50.0, 0.0, &group, 1);
  ASSERT_EQ(tool_.calls.size(), 2u);
  EXPECT_DOUBLE_EQ(tool_.calls[0].plate.bending_factor_x, 1.0);
  EXPECT_DOUBLE_EQ(tool_.calls[0].tau, 50.0);
  // Stored as cleared: the same request without the flag is found ...
  Run(web_, 100.0, 100.0, 50.0, 0.0, &group, 0);
  EXPECT_EQ(tool_.calls.size(), 2u);
  // ... the one with the flag set again is not.
  Run(web_, 100.0, 100.0, 50.0, 0.0, &group, 1);
  EXPECT_EQ(tool_.calls.size(), 4u);

  // Without shear the flag is honoured: factors 1, 5, 7 of the plate are 0.
  tool_.calls.clear();
  Run(web_, 100.0, 100.0, 0.0, 0.0, &group, 1);
  ASSERT_FALSE(tool_.calls.empty());
  EXPECT_DOUBLE_EQ(tool_.calls[0].plate.bending_factor_x, 0.0);
  EXPECT_DOUBLE_EQ(tool_.calls[0].plate.sigma_x_factor, 0.0);
  EXPECT_DOUBLE_EQ(tool_.calls[0].plate.tau_factor, 0.0);
  EXPECT_DOUBLE_EQ(tool_.calls[0].plate.bending_factor_y, 1.0);
}

TEST_F(Client_Test, NinetyNineEntriesAreKept) {
  tool_.factors = {2.0};
  for (int i = 0; i < 100; ++i) Run(web_, 0.0, 0.0, 10.0 + i);
  EXPECT_EQ(Get_Alpha_Cr_Cache_Count(), 99);
  const std::size_t solves = tool_.calls.size();
  EXPECT_DOUBLE_EQ(Run(web_, 0.0, 0.0, 10.0 + 99), 2.0);  // the hundredth: computed again
  EXPECT_GT(tool_.calls.size(), solves);
  const std::size_t again = tool_.calls.size();
  Run(web_, 0.0, 0.0, 10.0 + 98);  // the ninety-ninth: found
  EXPECT_EQ(tool_.calls.size(), again);
}

TEST_F(Client_Test, TransverseLoadsAreCentredAboutMidLength) {
  // sigma_z 50 over s_s 100 on t 8: 40 kN per loaded length.
  Run(web_, 0.0, 0.0, 0.0, 50.0, nullptr, 0, 100.0, 0.0);
  ASSERT_FALSE(tool_.calls.empty());
  ASSERT_EQ(tool_.calls[0].entries.size(), 1u);
  EXPECT_DOUBLE_EQ(tool_.calls[0].entries[0].start, 95.0);  // (1000 - 50) mm
  EXPECT_DOUBLE_EQ(tool_.calls[0].entries[0].length, 10.0);
  EXPECT_DOUBLE_EQ(tool_.calls[0].entries[0].value, 40000.0);
  tool_.calls.clear();
  Run(web_, 0.0, 0.0, 0.0, 50.0, nullptr, 0, 100.0, 400.0);
  ASSERT_FALSE(tool_.calls.empty());
  ASSERT_EQ(tool_.calls[0].entries.size(), 2u);
  // Centres at 800 and 1200 mm.
  EXPECT_DOUBLE_EQ(tool_.calls[0].entries[0].start, 75.0);
  EXPECT_DOUBLE_EQ(tool_.calls[0].entries[1].start, 115.0);
}

TEST_F(Client_Test, TrapezoidIsHandedOverAsThreeItems) {
  // Trapezoid h 100, t_w 6, flange 100 × 6, foot 200 on t = 8: tan phi =
  // 0.5, B_bot = 200 + 8·0.5 - 6/cos phi = 197.292 mm.
  Cross_Section trapezoid = Flat_Stiffener(100.0, 6.0);
  trapezoid.kind = PROFILE_TRAPEZOID;
  trapezoid.b_fo = 100.0;
  trapezoid.t_fo = 6.0;
  trapezoid.b_fu = 200.0;
  trapezoid.A = 1800.0;
  trapezoid.I_y = 2.0e6;
  trapezoid.z_s = 40.0;
  Buckling_Stiffener_Group group = Group_Of(trapezoid, 1);
  group.positions[0] = 500.0;
  Run(web_, 100.0, 100.0, 0.0, 0.0, &group);
  ASSERT_FALSE(tool_.calls.empty());
  const auto& items = tool_.calls[0].items;
  ASSERT_EQ(items.size(), 3u);
  const double phi = std::atan(0.5);
  const double B_bot = 200.0 + 4.0 - 6.0 / std::cos(phi);
  EXPECT_DOUBLE_EQ(items[0].position, 50.0);
  EXPECT_EQ(items[0].area, 0.0);
  EXPECT_EQ(items[0].inertia, 0.0);
  EXPECT_GT(items[0].torsion_constant, 0.0);
  EXPECT_NEAR(items[1].position, 50.0 - B_bot * 0.05, 1e-9);
  EXPECT_NEAR(items[2].position, 50.0 + B_bot * 0.05, 1e-9);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_DOUBLE_EQ(items[i].area, 9.0);  // half of 18 cm²
    EXPECT_EQ(items[i].torsion_constant, 0.0);
    EXPECT_GT(items[i].rotational_spring, 0.0);
  }
  EXPECT_DOUBLE_EQ(items[1].inertia, items[2].inertia);
  // Closed cell 4 A_m²/loop: H = 4 + 100 - 3 = 101, B_top = 100 + 3 - 6.708,
  // loop = B_bot/8 + B_top/6 + 2 H/(6 cos phi).
  const double H = 101.0;
  const double B_top = 100.0 + 3.0 - 6.0 / std::cos(phi);
  const double A_m = H * (B_top + B_bot) / 2.0;
  const double loop = B_bot / 8.0 + B_top / 6.0 + 2.0 * H / (6.0 * std::cos(phi));
  EXPECT_NEAR(items[0].torsion_constant, 4.0 * A_m * A_m / loop * 1e-4, 1e-9);
}

// A flat 80 × 8 at mid-width of the 8 mm web, on one face and as a pair on
// both: the tool gets the stiffener as it carries.  Its strip (web-width
// mode 0) is t_w + 2·min(15 ε t, 500 - 4) = 8 + 240 = 248 mm.  By hand
// about the web's mid-plane, the pair: A = 2·6.40 = 12.80 cm², I = 2·(8·80³/12
// + 640·(4 + 40)²) + 248·8³/12 = 3,160,746.7 + 10,581.3 = 317.1328 cm⁴,
// I_T = 2·80·8³/3 = 2.7307 cm⁴; the flat on one face about the common
// centroid z_c = (640·48 + 1984·4)/2624 = 14.732 mm: I = 341,333.3 +
// 640·33.268² + 1984·(8³/12 + 10.732²) = 128.875 cm⁴.  The cache tells the
// two apart.
TEST_F(Client_Test, APairOnBothFacesIsHandedOverAsBothProfiles) {
  const Web_Width_Mode_Scope mode(0);
  Buckling_Stiffener_Group group = Group_Of(Flat_Stiffener(80.0, 8.0), 1);
  group.stiffener.I_T = 80.0 * 512.0 / 3.0;
  group.stiffener.material.f_y = 235.0;
  group.positions[0] = 500.0;
  struct Row {
    const char* source;
    int side;
    double area_cm2, inertia_cm4, torsion_cm4;
  } rows[] = {{"both faces", STIFFENER_SIDE_BOTH, 12.80, 317.1328, 2.0 * 80.0 * 512.0 / 3.0 * 1e-4},
              {"one face", STIFFENER_SIDE_PLUS_Y, 6.40, 128.875, 80.0 * 512.0 / 3.0 * 1e-4}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    group.side = row.side;
    const std::size_t before = tool_.calls.size();
    Run(web_, 100.0, 100.0, 0.0, 0.0, &group);
    ASSERT_GT(tool_.calls.size(), before);
    const auto& items = tool_.calls[before].items;
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NEAR(items[0].area, row.area_cm2, 1e-9);
    EXPECT_NEAR(items[0].inertia, row.inertia_cm4, 0.0005);
    EXPECT_NEAR(items[0].torsion_constant, row.torsion_cm4, 1e-9);
  }
}

TEST_F(Client_Test, ChannelIsAClosedCellSplitIntoItsLegs) {
  // U 100 × 6 back, legs 80 × 8 standing on the plate t 10: cell height H =
  // 5 + 80 - 3 = 82, width Z = 100 - 8 = 92 between the legs' centre lines,
  // I_T = 4 (82·92)²/(92/10 + 92/6 + 2·82/8) = 505.53 cm⁴; legs at -+46 mm
  // with J = 82·8³/45000 = 0.933 cm⁴ (r = 0.0128: f = 1) and c =
  // 0.125·210000·8³/82·0.001 = 163.90.
  Cross_Section channel = Flat_Stiffener(100.0, 6.0);
  channel.kind = PROFILE_U;
  channel.b_fo = 80.0;
  channel.t_fo = 8.0;
  channel.A = 100.0 * 6.0 + 2.0 * 80.0 * 8.0;
  channel.I_z = 1.5e6;
  channel.y_s = -20.0;
  Buckling_Stiffener_Group group = Group_Of(channel, 1);
  group.positions[0] = 500.0;
  const Plate_Record plate = Steel_Plate(10.0, 1000.0, 2000.0, 235.0);
  Run(plate, 100.0, 100.0, 0.0, 0.0, &group);
  ASSERT_FALSE(tool_.calls.empty());
  const auto& items = tool_.calls[0].items;
  ASSERT_EQ(items.size(), 3u);
  const double loop = 92.0 / 10.0 + 92.0 / 6.0 + 2.0 * 82.0 / 8.0;
  EXPECT_NEAR(items[0].torsion_constant, 4.0 * (82.0 * 92.0) * (82.0 * 92.0) / loop * 1e-4, 1e-9);
  EXPECT_NEAR(items[1].position, 50.0 - 4.6, 1e-12);
  EXPECT_NEAR(items[2].position, 50.0 + 4.6, 1e-12);
  EXPECT_NEAR(items[1].rotational_spring, 0.125 * 210000.0 * 512.0 / 82.0 * 0.001, 1e-9);
  EXPECT_DOUBLE_EQ(items[1].area, channel.A * 0.01 / 2.0);
  EXPECT_NEAR(items[1].inertia - items[2].inertia, 0.0, 1e-12);
  EXPECT_GT(items[1].inertia, 82.0 * 512.0 * 2.2222222222222223e-05);
}

TEST_F(Client_Test, FailedSolveIsReportedAndNotCached) {
  tool_.ok = {0};
  tool_.codes = {1};
  tool_.factors = {0.0};
  const output_test::List_Capture list;
  EXPECT_EQ(Run(web_, 0.0, 0.0, 50.0, 0.0, nullptr, 0, 0.0, 0.0, list.get()), -1.0);
  EXPECT_NE(list.text().find("Fehler bei der Berechnung"), std::string::npos);
  EXPECT_EQ(Get_Alpha_Cr_Cache_Count(), 0);
  EXPECT_EQ(Is_Busy_Animation_Running(), 0);
  // A failure in a refinement step too.
  tool_ = Recording_Tool{};
  tool_.ok = {1, 0};
  tool_.codes = {0, 3};
  EXPECT_EQ(Run(web_, 0.0, 0.0, 60.0), -1.0);
  EXPECT_EQ(Get_Alpha_Cr_Cache_Count(), 0);
}

TEST_F(Client_Test, CodeTwoWithFactorCountsAndWithoutKeepsThePrevious) {
  // First solve code 2 with a factor: success; the refinement's code 2
  // without a factor ends the loop with the previous factor.
  tool_.ok = {0, 0};
  tool_.codes = {2, 2};
  tool_.factors = {1.5, 0.0};
  EXPECT_DOUBLE_EQ(Run(web_, 0.0, 0.0, 50.0), 1.5);
  EXPECT_EQ(tool_.calls.size(), 2u);
  EXPECT_EQ(Get_Alpha_Cr_Cache_Count(), 1);
}

TEST_F(Client_Test, TenStepsWithoutAgreementWriteTheToleranceLine) {
  tool_.factors = {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1};
  const output_test::List_Capture list;
  const Plate_Record plate = Steel_Plate(10.0, 1000.0, 1000.0, 235.0);
  EXPECT_DOUBLE_EQ(Run(plate, 100.0, 100.0, 0.0, 0.0, nullptr, 0, 0.0, 0.0, list.get()), 1.0);
  EXPECT_EQ(tool_.calls.size(), 11u);
  EXPECT_NE(list.text().find("Fehlertoleranz nicht eingehalten (1.000 > 0.030)"), std::string::npos) << list.text();
}

TEST_F(Client_Test, NoAnimationInBatchMode) {
  Program.batch_mode = true;
  Run(web_, 0.0, 0.0, 50.0);
  ASSERT_FALSE(tool_.calls.empty());
  EXPECT_EQ(tool_.calls[0].animation_running, 0);
}

TEST_F(Client_Test, WebWidthModeIsPartOfTheKey) {
  Buckling_Stiffener_Group group = Group_Of(Flat_Stiffener(80.0, 8.0), 1);
  group.positions[0] = 500.0;
  {
    const Web_Width_Mode_Scope mode(0);
    Run(web_, 100.0, 100.0, 0.0, 0.0, &group);
  }
  const std::size_t solves = tool_.calls.size();
  Run(web_, 100.0, 100.0, 0.0, 0.0, &group);  // mode 1
  EXPECT_GT(tool_.calls.size(), solves);
}

// ---------------------------------------------------------------------------
// The real tool.

class Client_Tool_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Alpha_Cr_Cache();
    Program.batch_mode = true;
  }
  void TearDown() override {
    Program.batch_mode = false;
    Reset_Alpha_Cr_Cache();
  }
};

TEST_F(Client_Tool_Test, G2WebUnderShear) {
  // tau 50 on 1000 × 8, a 2000: the series 10 × 5 and 12 × 6 agree at
  // alpha_cr 1.5909, k_tau = 1.5909·50/12.1472 = 6.549 (EN's 6.34 is the
  // fitted lower value for long panels).
  const Plate_Record web = Steel_Plate(8.0, 1000.0, 2000.0, 235.0);
  const double alpha = Calc_Alpha_Cr_By_Tool(&web, 0.0, 0.0, 50.0, 0.0, 0, 0.0, 0.0, nullptr, 0, nullptr);
  EXPECT_NEAR(alpha, 1.5909, 0.0005);
}

TEST_F(Client_Tool_Test, ShearResistanceWithTheToolFactor) {
  // Source 1: tau_cr = 1.5909·50 = 79.55, lambda_w = 0.76 sqrt(235/79.55)
  // = 1.3063, chi_w = 1.37/(0.7 + 1.3063) = 0.6829 (rigid end post),
  // V_bw,Rd = 0.6829·986.74 = 673.81 kN.
  const Annex_Scope annex(0);
  const Plate_Record web = Steel_Plate(8.0, 1000.0, 2000.0, 235.0);
  Shear_Resistance_Input in;
  in.web = &web;
  in.h_w = 1000.0;
  in.webs = 1;
  in.end_post = END_POST_RIGID;
  in.coefficient_source = COEFFICIENTS_BY_EIGENVALUES;
  in.tau_Ed = 50.0;
  in.gamma_M0 = 1.0;
  in.gamma_M1 = 1.1;
  const output_test::List_Capture list;
  const double V_b = Calc_Shear_Buckling_Resistance(&in, list.get(), 2);
  EXPECT_NEAR(in.alpha_cr, 1.5909, 0.0005);
  EXPECT_NEAR(V_b / 1000.0, 673.81, 0.05);
  for (const char* value : {"79.5", "1.306", "0.683", "673.8"})
    EXPECT_NE(list.text().find(value), std::string::npos) << value;
}

TEST_F(Client_Tool_Test, FlatStiffenerNearTheCompressedEdge) {
  // Flat 80 × 8 at 200 mm from y = 0 on G2's web under bending: with the
  // compressed edge at y = 0 the stiffener restrains the compressed zone
  // (alpha_cr about 9.7 to 9.8); with the edges swapped it sits in the
  // tension zone and the web buckles near y = b (about 3.0, close to the
  // unstiffened 23.9·12.15/100 = 2.9).
  const Web_Width_Mode_Scope mode(0);
  const Plate_Record web = Steel_Plate(8.0, 1000.0, 2000.0, 235.0);
  Buckling_Stiffener_Group group = Group_Of(Flat_Stiffener(80.0, 8.0), 1);
  group.stiffener.I_T = 80.0 * 512.0 / 3.0;
  group.stiffener.material.f_y = 235.0;  // b_15 = 15 eps t of its strips
  group.positions[0] = 200.0;
  const double restrained = Calc_Alpha_Cr_By_Tool(&web, -100.0, 100.0, 0.0, 0.0, 0, 0.0, 0.0, &group, 0, nullptr);
  EXPECT_GT(restrained, 9.65);
  EXPECT_LT(restrained, 9.9);
  const double swapped = Calc_Alpha_Cr_By_Tool(&web, 100.0, -100.0, 0.0, 0.0, 0, 0.0, 0.0, &group, 0, nullptr);
  EXPECT_NEAR(swapped, 3.0, 0.15);
}
