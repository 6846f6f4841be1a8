#include "section_analysis/line_stress_tables.h"

#include <gtest/gtest.h>

#include <cmath>

#include "section_analysis/section_analysis.h"
#include "section_analysis/section_export.h"
#include "section_analysis/stress_points.h"
#include "section_test_models.h"

namespace {

// Closed forms of thin-walled theory, evaluated in double precision.
constexpr double EXACT = 1e-9;
// The model arrays hold the coordinates as floats.
constexpr double FLOAT_COORDINATE = 1e-5;

const Line_Stress_Tables& Tables() { return Current_Section_Model.stress_tables; }

// ---------------------------------------------------------------------------
// Thin-line analysis

class Thin_Line_Tables_Test : public section_test::Thin_Line_Analysis_Test {};

using section_test::Build_Thin_I_Section;

TEST_F(Thin_Line_Tables_Test, ISectionWebCentreAndFlangeTip) {
  Build_Thin_I_Section();
  ASSERT_EQ(Analyse_Section_Model(), 0);
  ASSERT_EQ(Export_Model_Arrays(), 0);
  ASSERT_EQ(Fill_Line_Stress_Tables(), 0);
  EXPECT_EQ(Tables().line_count, 5);
  EXPECT_EQ(Tables().point_count, 55);
  EXPECT_EQ(Tables().row_count, 165);

  const double i_y = 28266.0 + 2.0 / 3.0, i_z = 2000.0, i_t = (2.0 * 20.0 * 3.375 + 40.0 * 0.512) / 3.0;
  // Web (exported line 4) at mid-height: doubly symmetric, so no bending
  // stress; the shear stress of V_v is Q/(I t) with Q = 600 + 160 = 760.
  const int web = Stress_Table_Row(4, 5, STRESS_ROW_CENTRE);
  EXPECT_NEAR(Tables().c_n[web], 1.0 / 92.0, EXACT);
  EXPECT_NEAR(Tables().c_mu[web], 0.0, EXACT);
  EXPECT_NEAR(Tables().c_mv[web], 0.0, EXACT);
  EXPECT_NEAR(std::fabs(Tables().c_vv[web]), 760.0 / i_y / 0.8, EXACT);
  EXPECT_NEAR(Tables().c_vu[web], 0.0, EXACT);
  // St Venant torsion of an open wall: 0 on the centre line, -+ t/I_T on the
  // left and the right face.
  EXPECT_NEAR(Tables().c_t[web], 0.0, EXACT);
  EXPECT_NEAR(Tables().c_t[web + STRESS_ROW_LEFT_FACE], -0.8 / i_t, EXACT);
  EXPECT_NEAR(Tables().c_t[web + STRESS_ROW_RIGHT_FACE], 0.8 / i_t, EXACT);
  EXPECT_NEAR(0.8 / i_t, 0.015436, 1e-6);

  // Tip of the first flange line (0, -20) -> (-10, -20): v = -20 on the
  // centre line, the faces 0.75 to either side; u = -10; omega = 10 x 20.
  const int tip = Stress_Table_Row(0, 10, STRESS_ROW_CENTRE);
  EXPECT_NEAR(Tables().y[tip], -10.0, FLOAT_COORDINATE);
  EXPECT_NEAR(Tables().z[tip], -20.0, FLOAT_COORDINATE);
  EXPECT_NEAR(Tables().c_mu[tip], -20.0 / i_y, EXACT);
  EXPECT_NEAR(Tables().c_mu[tip + STRESS_ROW_LEFT_FACE], -20.75 / i_y, EXACT);
  EXPECT_NEAR(Tables().c_mu[tip + STRESS_ROW_RIGHT_FACE], -19.25 / i_y, EXACT);
  for (int j = 0; j < STRESS_ROW_POSITIONS; ++j) {
    EXPECT_NEAR(Tables().c_mv[tip + j], 10.0 / i_z, EXACT);
    EXPECT_NEAR(std::fabs(Tables().c_b[tip + j]), 200.0 / 800000.0, EXACT);
    EXPECT_NEAR(Tables().t[tip + j], 1.5, EXACT);
  }
  // The free tip carries no shear flow.
  EXPECT_NEAR(Tables().s_1[10], 0.0, EXACT);
  EXPECT_NEAR(Tables().s_2[10], 0.0, EXACT);
  EXPECT_NEAR(Tables().s_omega[10], 0.0, EXACT);
}

TEST_F(Thin_Line_Tables_Test, EmptyWithoutExportAndAfterAReset) {
  Build_Thin_I_Section();
  ASSERT_EQ(Analyse_Section_Model(), 0);
  // The thin-line analysis exports no arrays: no rows.
  ASSERT_EQ(Fill_Line_Stress_Tables(), 0);
  EXPECT_EQ(Tables().row_count, 0);
  ASSERT_EQ(Export_Model_Arrays(), 0);
  ASSERT_EQ(Fill_Line_Stress_Tables(), 0);
  EXPECT_EQ(Tables().row_count, 165);
  Init_Section_Model();
  EXPECT_EQ(Tables().line_count, 0);
  EXPECT_EQ(Tables().row_count, 0);
}

// ---------------------------------------------------------------------------
// Parts analysis

class Parts_Tables_Test : public section_test::Parts_Analysis_Test {
 protected:
  void TearDown() override {
    Use_Section_Values(nullptr);
    section_test::Parts_Analysis_Test::TearDown();
  }
};

constexpr double FILLET = 1.5;

TEST_F(Parts_Tables_Test, NodeRowsOnTheNodesAndFaceRowsOnTheFillets) {
  // Build_Filleted_I_Section: web line 5 (t 1) from node 2 (0, -30) to
  // node 5 (0, 30), flanges t 2; root fillets of radius 1.5 at the web's
  // four corners, their centres at (+-(0.5 + r), -+(29 - r)).
  section_test::Build_Filleted_I_Section(FILLET);
  ASSERT_EQ(Compute_Section_Model(), 0);
  ASSERT_EQ(Fill_Line_Stress_Tables(), 0);
  for (int k : {0, 10}) {
    SCOPED_TRACE(k);
    const double z_node = k == 0 ? -30.0 : 30.0;
    const int centre = Stress_Table_Row(4, k, STRESS_ROW_CENTRE);
    EXPECT_NEAR(Tables().y[centre], 0.0, EXACT);
    EXPECT_NEAR(Tables().z[centre], z_node, EXACT);
    for (int j : {STRESS_ROW_LEFT_FACE, STRESS_ROW_RIGHT_FACE}) {
      SCOPED_TRACE(j);
      const double y = Tables().y[centre + j], z = Tables().z[centre + j];
      const double y_centre = (y > 0.0 ? 1.0 : -1.0) * (0.5 + FILLET);
      const double z_centre = k == 0 ? -29.0 + FILLET : 29.0 - FILLET;
      EXPECT_NEAR(std::hypot(y - y_centre, z - z_centre), FILLET, 1e-7);
    }
    // The two faces lie on either side of the web.
    EXPECT_LT(Tables().y[centre + STRESS_ROW_LEFT_FACE] * Tables().y[centre + STRESS_ROW_RIGHT_FACE], 0.0);
  }
  // Half-way, the faces lie on the web's faces.
  const int middle = Stress_Table_Row(4, 5, STRESS_ROW_CENTRE);
  EXPECT_NEAR(std::fabs(Tables().y[middle + STRESS_ROW_LEFT_FACE]), 0.5, EXACT);
  EXPECT_NEAR(Tables().z[middle + STRESS_ROW_LEFT_FACE], 0.0, EXACT);
}

TEST_F(Parts_Tables_Test, RowsEqualTheStressPointsWithPrincipalAxes) {
  // An unequal L (angle) of two plates with a root fillet: theta is not 0,
  // so the principal axes matter; points on the centre line, on the
  // straight faces and on the fillet.
  Init_Section_Model();
  Add_Model_Node(1, 0, 0);
  Add_Model_Node(2, 20, 0);
  Add_Model_Node(3, 0, 10);
  section_test::Add_Line(1, 1, 2, 1.2, 1.2, 0, 0, 0, FILLET, 0, 0, 0);
  section_test::Add_Line(2, 1, 3, 1.0, 1.0, 0, 0, 0, 0, FILLET, 0, 0);
  ASSERT_EQ(Compute_Section_Model(), 0);
  ASSERT_NE(Current_Section_Model.export_values.value[VALUE_THETA], 0.0);
  ASSERT_EQ(Fill_Line_Stress_Tables(), 0);
  struct Row {
    const char* source;
    int line, k, position;
  } rows[] = {{"long leg, centre line at mid-length", 0, 5, STRESS_ROW_CENTRE},
              {"long leg, tip, left face", 0, 10, STRESS_ROW_LEFT_FACE},
              {"short leg, right face", 1, 7, STRESS_ROW_RIGHT_FACE},
              {"short leg, tip, centre line", 1, 10, STRESS_ROW_CENTRE},
              {"long leg at the corner, left face on the fillet", 0, 0, STRESS_ROW_LEFT_FACE},
              {"short leg at the corner, right face on the fillet", 1, 0, STRESS_ROW_RIGHT_FACE}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const int r = Stress_Table_Row(row.line, row.k, row.position);
    Stress_Point_Coefficients point;
    ASSERT_EQ(Set_Stress_Point(Current_Section_Model.arrays.line_id[row.line], Tables().y[r], Tables().z[r], 0,
                               REFERENCE_CENTROID, 0, 0, ANGLE_FROM_PRINCIPAL, 0, REFERENCE_SHEAR_CENTRE, 0, 0,
                               &point),
              1);
    EXPECT_NEAR(Tables().c_n[r], point.c_n, EXACT);
    EXPECT_NEAR(Tables().c_mu[r], point.c_m1, EXACT);
    EXPECT_NEAR(Tables().c_mv[r], point.c_m2, EXACT);
    EXPECT_NEAR(Tables().c_vu[r], point.c_v1, EXACT);
    EXPECT_NEAR(Tables().c_vv[r], point.c_v2, EXACT);
    EXPECT_NEAR(Tables().c_t[r], point.c_t, EXACT);
    EXPECT_NEAR(Tables().c_b[r], point.c_b, EXACT);
    EXPECT_NEAR(Tables().c_t_omega[r], point.c_t_omega, EXACT);
    EXPECT_NEAR(Tables().omega[r], point.omega, EXACT);
    EXPECT_NEAR(Tables().t[r], point.t, EXACT);
  }
}

TEST_F(Parts_Tables_Test, GivenValuesInUseForTheTablesOnly) {
  section_test::Build_Filleted_I_Section(FILLET);
  Current_Section_Model.options = SECTION_OPTION_GIVEN_BASIC;
  double* given = Current_Section_Model.results.value;
  given[RESULT_A] = 200.0;
  given[RESULT_I_U] = 50000.0;
  given[RESULT_I_V] = 9000.0;
  ASSERT_EQ(Compute_Section_Model(), 0);
  ASSERT_EQ(Fill_Line_Stress_Tables(), 0);
  const int web = Stress_Table_Row(4, 2, STRESS_ROW_CENTRE);
  EXPECT_NEAR(Tables().c_n[web], 1.0 / 200.0, EXACT);
  EXPECT_NEAR(Tables().c_mu[web], Tables().z[web] / 50000.0, EXACT);
  // Afterwards the stress points read the analysis's own values again.
  EXPECT_EQ(&Section_Values_In_Use(), &Current_Section_Model.section_values);
  Stress_Point_Coefficients point;
  ASSERT_EQ(Set_Stress_Point(5, 0.0, 0.0, STRESS_NO_SHEAR | STRESS_NO_WARPING, REFERENCE_CENTROID, 0, 0,
                             ANGLE_FROM_PRINCIPAL, 0, REFERENCE_SHEAR_CENTRE, 0, 0, &point),
            1);
  EXPECT_NEAR(point.c_n, 1.0 / Current_Section_Model.section_values.value[VALUE_A], EXACT);
}

TEST_F(Parts_Tables_Test, ExportedLineThatIsGoneEndsWithTheValuesRestored) {
  section_test::Build_Filleted_I_Section(FILLET);
  ASSERT_EQ(Analyse_Section_Model(), 0);
  Current_Section_Model.arrays.line_id[2] = 77;
  EXPECT_EQ(Fill_Line_Stress_Tables(), STRESS_TABLES_LINE_MISSING);
  EXPECT_EQ(&Section_Values_In_Use(), &Current_Section_Model.section_values);
  // The lines before it are filled.
  EXPECT_NEAR(Tables().z[Stress_Table_Row(1, 0, STRESS_ROW_CENTRE)], -30.0, EXACT);
}

}  // namespace
