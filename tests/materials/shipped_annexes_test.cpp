// The two built-in annex files shipped in examples/environment/DATA/NAD, read
// as the program reads them, against the values typed in from the standards.
#include <gtest/gtest.h>

#include <string>

#include "annex_tree.h"
#include "materials/nad_set.h"

namespace {

using annex_test::Annex_Tree;

const std::string SHIPPED_DATA = std::string(EC3_TEST_DATA "/../../examples/environment/DATA");

struct Expected_Values {
  const char* annex;
  int code, na_de;
  double gamma_M0, gamma_M1, gamma_M2;  // EN 1993-1-1 6.1(1)
  double gamma_M_fi;                    // EN 1993-1-2 2.3(1)
  double lambda_LT_0, beta;             // EN 1993-1-1 6.3.2.3(1)
  double gamma_M3, gamma_M4, gamma_M5, gamma_M6_ser, gamma_M7, gamma_M3_ser;  // EN 1993-1-8 Table 2.1
  double eta;                           // EN 1993-1-5 5.1(2)
  double gamma_Mf[4];                   // EN 1993-1-9 Table 3.1, storage order
  double gamma_M_ser;                   // EN 1993-6 7.5(1)
};

TEST(ShippedAnnexes, ComputeWithTheRecommendedAndTheGermanValues) {
  const Expected_Values cases[] = {
      // The notes of the Eurocode clauses (recommended values).
      {"EC-Standardparameter", 19, 0, 1.00, 1.00, 1.25, 1.0, 0.4, 0.75, 1.25, 1.0, 1.0, 1.0, 1.1, 1.1, 1.2,
       {1.00, 1.15, 1.15, 1.35}, 1.0},
      // DIN EN 1993-1-1/NA NDP 6.1(1): gamma_M1 = 1.10; the other values as
      // listed in examples/environment/DATA/NAD/README.md.
      {"Deutschland", 18, 1, 1.00, 1.10, 1.25, 1.0, 0.4, 0.75, 1.25, 1.0, 1.0, 1.0, 1.1, 1.1, 1.2,
       {1.00, 1.15, 1.15, 1.35}, 1.0},
  };
  Annex_Tree tree({.data_directory = SHIPPED_DATA});
  for (const Expected_Values& e : cases) {
    SCOPED_TRACE(e.annex);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Activate_Linked_NAD(e.annex), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Get_NAD_Load_Problem(), nullptr);
    EXPECT_EQ(Current_NAD_Set.code, e.code);
    EXPECT_EQ(Current_NAD_Set.name, e.annex);
    EXPECT_EQ(Get_NAD_DE_Switch(), e.na_de);

    const NAD_EC3_Group& g = Get_NAD_EC3_Parameters();
    EXPECT_EQ(g.header, e.na_de);
    EXPECT_EQ(g.ec3_1.version, 5);
    EXPECT_EQ(g.ec3_8.version, 5);
    EXPECT_DOUBLE_EQ(g.ec3_1.gamma_M0, e.gamma_M0);
    EXPECT_DOUBLE_EQ(g.ec3_1.gamma_M1, e.gamma_M1);
    EXPECT_DOUBLE_EQ(g.ec3_1.gamma_M2, e.gamma_M2);
    EXPECT_DOUBLE_EQ(g.ec3_1.gamma_M_fi, e.gamma_M_fi);
    EXPECT_DOUBLE_EQ(g.ec3_1.lambda_LT_0, e.lambda_LT_0);
    EXPECT_DOUBLE_EQ(g.ec3_1.beta, e.beta);
    EXPECT_EQ(g.ec3_1.k_c_from_table_6_6, 1);
    EXPECT_DOUBLE_EQ(g.ec3_8.gamma_M3, e.gamma_M3);
    EXPECT_DOUBLE_EQ(g.ec3_8.gamma_M4, e.gamma_M4);
    EXPECT_DOUBLE_EQ(g.ec3_8.gamma_M5, e.gamma_M5);
    EXPECT_DOUBLE_EQ(g.ec3_8.gamma_M6_ser, e.gamma_M6_ser);
    EXPECT_DOUBLE_EQ(g.ec3_8.gamma_M7, e.gamma_M7);
    EXPECT_DOUBLE_EQ(g.ec3_8.gamma_M3_ser, e.gamma_M3_ser);
    EXPECT_DOUBLE_EQ(g.ec3_8.eta, e.eta);
    EXPECT_DOUBLE_EQ(g.ec3_8.gamma_Mf[0][0], e.gamma_Mf[0]);
    EXPECT_DOUBLE_EQ(g.ec3_8.gamma_Mf[0][1], e.gamma_Mf[1]);
    EXPECT_DOUBLE_EQ(g.ec3_8.gamma_Mf[1][0], e.gamma_Mf[2]);
    EXPECT_DOUBLE_EQ(g.ec3_8.gamma_Mf[1][1], e.gamma_Mf[3]);
    EXPECT_DOUBLE_EQ(g.ec3_8.gamma_M_ser, e.gamma_M_ser);
  }

  // The standard file holds exactly the group's defaults.
  Activate_Linked_NAD("EC-Standardparameter");
  const NAD_EC3_Group defaults;
  EXPECT_EQ(Compare_NAD_EC3_Groups(&Get_NAD_EC3_Parameters(), &defaults), 0);
}

}  // namespace
