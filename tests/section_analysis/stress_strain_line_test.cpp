#include "section_analysis/stress_strain_line.h"

#include <gtest/gtest.h>

#include <cmath>

#include "mask_test_models.h"

namespace {

using mask_test::Steel;

// Laws evaluated in double precision against hand calculations carried to
// eight digits: half a unit of the eighth digit of the stresses (kN/m²).
constexpr double HAND_8_DIGITS = 5e-3;

struct Compiled_Line {
  Stress_Strain_Line* line;
  explicit Compiled_Line(const Stress_Strain_Parameters& p, uint32_t type = LINE_STEEL_LIKE)
      : line(Create_Mask_Line(1, type, "DWQB", &p)) {
    Compile_Stress_Strain_Line(line, nullptr);
  }
  ~Compiled_Line() { Free_Mask_Line(line); }
  Compiled_Line(const Compiled_Line&) = delete;
  Compiled_Line& operator=(const Compiled_Line&) = delete;
  double Stress(double eps) const {
    double sigma;
    Eval_Stress_Strain_Line(line, 1.0, eps, &sigma, nullptr);
    return sigma;
  }
};

TEST(Stress_Strain_Line, BuildersSteelLineWithHardeningByHand) {
  // E = 210000, F = 1000·240/1.1 = 218181.82 kN/m², eps_u = 150, slope
  // s = 240/1.1/150: kink e = (F - 150·s)/(E - s) = 1.0379293 mm/m.
  const double f = 240.0 / 1.1;
  const double F = 1000.0 * f;
  const double s = f / 150.0;
  const Stress_Strain_Parameters p = Steel(210000, f, 150, s);
  EXPECT_NEAR(p.eps_z, 1.0379293, 5e-8);
  EXPECT_EQ(p.eps_d, -p.eps_z);
  EXPECT_EQ(p.steigung, s);
  Compiled_Line law(p);
  ASSERT_EQ(law.line->segment_count, 5);
  const double e = p.eps_z;
  struct Case {
    double eps, sigma;
  } const cases[] = {
      {0.5, 105000.0},                      // elastic: E·eps
      {10.0, 210000.0 * e + s * (10 - e)},  // hardening: 217978.18
      {100.0, 218109.09},                   // E·e + s·(100 - e)
      {150.0, F},                           // the strength at eps_u
      {200.0, F},                           // rupture plateau
      {-200.0, -F},
      {-10.0, -(210000.0 * e + s * (10 - e))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.eps);
    EXPECT_NEAR(law.Stress(c.eps), c.sigma, HAND_8_DIGITS);
  }
  EXPECT_NEAR(law.Stress(10.0), 217978.18, HAND_8_DIGITS);
}

TEST(Stress_Strain_Line, ModulusIsRaisedWhenTheStrengthCannotBeReachedElastically) {
  // F = 235000 > E·eps_u = 1000·150: E becomes F/eps_u, the law is elastic
  // up to eps_u.
  const Stress_Strain_Parameters p = Steel(1000, 235, 150, 0);
  EXPECT_NEAR(p.eps_z, 150.0, 1e-12);
  EXPECT_NEAR(p.beta_z, 235000.0, 1e-6);
  const Stress_Strain_Parameters zero_limit = Steel(210000, 235, 0, 0);  // eps_u 0 counts as 150
  EXPECT_EQ(zero_limit.eps_u, 150.0);
  // A slope at the modulus is held just below it.
  EXPECT_EQ(Steel(210000, 235, 150, 300000).steigung, 0.9999 * 210000);
}

TEST(Stress_Strain_Line, WithoutHardeningThePlateausMerge) {
  const Stress_Strain_Parameters p = Steel(210000, 235, 150, 0);
  Compiled_Line law(p);
  ASSERT_EQ(law.line->segment_count, 3);
  EXPECT_EQ(law.line->segments[0].kind, SHAPE_CONSTANT);
  EXPECT_EQ(law.line->segments[1].kind, SHAPE_LINEAR);
  EXPECT_EQ(law.line->segments[2].kind, SHAPE_CONSTANT);
  EXPECT_EQ(law.Stress(500.0), 235000.0);
  EXPECT_EQ(law.Stress(-500.0), -235000.0);
  EXPECT_NEAR(law.Stress(-0.5), -105000.0, 1e-9);
}

TEST(Stress_Strain_Line, RigidPlasticLawAndTheBoundBelongingToTheLowerSegment) {
  Stress_Strain_Parameters p{};
  p.beta_d = 30000;
  p.beta_z = 20000;
  p.exponent = 10000;
  Compiled_Line law(p);
  ASSERT_EQ(law.line->segment_count, 2);
  EXPECT_EQ(law.Stress(-1e-9), -30000.0);
  EXPECT_EQ(law.Stress(0.0), -30000.0);  // on the bound: the lower segment
  EXPECT_EQ(law.Stress(1e-9), 20000.0);
  EXPECT_EQ(law.Stress(1e30), 20000.0);
}

TEST(Stress_Strain_Line, ConcreteLikeParabolaCarriesNothingInTension) {
  // -betaD·x·(2 - x), x = eps/epsD, between epsD and 0 (EN 1992-1-1 3.1.7
  // with n = 2), the strength below epsD.
  Stress_Strain_Parameters p{};
  p.beta_d = 20000;
  p.eps_d = -2.0;
  p.eps_u = -3.5;
  p.exponent = 2.0;
  Compiled_Line law(p, LINE_CONCRETE_LIKE);
  for (double eps : {-2.0, -1.5, -1.0, -0.25}) {
    SCOPED_TRACE(eps);
    const double x = eps / -2.0;
    EXPECT_NEAR(law.Stress(eps), -20000.0 * x * (2.0 - x), 1e-9);
  }
  EXPECT_EQ(law.Stress(-3.0), -20000.0);
  EXPECT_EQ(law.Stress(0.0), 0.0);
  EXPECT_EQ(law.Stress(1.0), 0.0);
  EXPECT_EQ(law.Stress(1e20), 0.0);
  // Tangent of the parabola: -betaD·(2 - 2x)/epsD.
  double tangent;
  Eval_Stress_Strain_Line(law.line, 1.0, -1.0, nullptr, &tangent);
  EXPECT_NEAR(tangent, -20000.0 * (2.0 - 1.0) / -2.0, 1e-9);
  // n = 0: no stress between epsD and 0.
  p.exponent = 0.0;
  Compiled_Line stress_free(p, LINE_CONCRETE_LIKE);
  EXPECT_EQ(stress_free.Stress(-1.0), 0.0);
  EXPECT_EQ(stress_free.Stress(-2.5), -20000.0);
}

TEST(Stress_Strain_Line, PowerShapeAndItsSlope) {
  EXPECT_NEAR(Law_Shape_Value(SHAPE_POWER, 0.5, 3.0), 1.0 - 0.125, 1e-15);
  EXPECT_NEAR(Law_Shape_Slope(SHAPE_POWER, 0.5, 3.0), 3.0 * 0.25, 1e-15);
  EXPECT_EQ(Law_Shape_Value(SHAPE_POWER, 1.5, 3.0), 1.0);
  EXPECT_EQ(Law_Shape_Slope(SHAPE_POWER, 1.5, 3.0), 0.0);
  EXPECT_EQ(Law_Shape_Value(SHAPE_NONE, 0.5, 3.0), 0.0);
}

}  // namespace
