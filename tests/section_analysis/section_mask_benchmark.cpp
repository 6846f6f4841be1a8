// Speed of the nonlinear section calculation.  The integration of a section mask: Integrate_Resultants_With_
// Derivatives per second on a mask of about 200 edges (a welded I-section
// 300 x 20 / 600 x 10 mm whose outline is cut into 200 edges, in m) under a
// partly plastic plane (yield strain reached in the flanges and the outer
// web), as the strain-plane iteration calls it at every step.
//
// Run: build/tests/section_analysis/section_mask_benchmark
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "mask_test_models.h"
#include "section_analysis/mask_integration.h"
#include "section_analysis/plastic_capacities.h"
#include "section_analysis/section_analysis.h"
#include "section_analysis/section_model.h"
#include "section_analysis/section_mask.h"
#include "section_analysis/section_memo.h"
#include "section_analysis/stress_strain_line.h"

namespace {

// The outline of the I-section (12 corners, ∮z dy > 0), each side cut into
// pieces so that the whole outline has 200 edges.
std::vector<std::pair<double, double>> I_Section_Outline() {
  const double b = 0.3, t_f = 0.02, h_w = 0.6, t_w = 0.01;
  const double z_top = h_w / 2 + t_f, z_web = h_w / 2;
  const std::vector<std::pair<double, double>> corners = {
      {-b / 2, -z_top},   {-b / 2, -z_web},   {-t_w / 2, -z_web}, {-t_w / 2, z_web},
      {-b / 2, z_web},    {-b / 2, z_top},    {b / 2, z_top},     {b / 2, z_web},
      {t_w / 2, z_web},   {t_w / 2, -z_web},  {b / 2, -z_web},    {b / 2, -z_top}};
  const int pieces[12] = {2, 20, 40, 20, 2, 16, 2, 20, 40, 20, 2, 16};  // 200 edges
  std::vector<std::pair<double, double>> points;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const auto [y_a, z_a] = corners[i];
    const auto [y_b, z_b] = corners[(i + 1) % corners.size()];
    for (int k = 0; k < pieces[i]; ++k) {
      const double t = static_cast<double>(k) / pieces[i];
      points.emplace_back(y_a + t * (y_b - y_a), z_a + t * (z_b - z_a));
    }
  }
  return points;
}

void Integrate_I_Section_Mask(benchmark::State& state) {
  Section_Mask* mask = Create_Section_Mask(1, 0);
  Stress_Strain_Parameters p;
  Make_Steel_Line_Parameters(210000, 235, 150, 235.0 / 150.0, &p);
  Stress_Strain_Line* line = Create_Mask_Line(1, LINE_STEEL_LIKE, "DWQB", &p);
  Add_Mask_Line(mask, line);
  Mask_Group* group = Create_Area_Group(1, line);
  Add_Mask_Group(mask, group);
  std::vector<Mask_Node*> nodes;
  for (const auto& [y, z] : I_Section_Outline()) {
    nodes.push_back(Create_Mask_Node(0, y, z));
    Add_Mask_Node(mask, nodes.back());
  }
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    Mask_Edge* edge = Create_Mask_Edge(0, nodes[i], nodes[(i + 1) % nodes.size()], 0.0);
    Add_Mask_Edge(mask, edge);
    Add_Area_Edge(group, edge);
  }
  state.counters["edges"] = static_cast<double>(group->members->count);
  // Bending about y with a little axial strain: yield (1.12 mm/m) at
  // |z| ≈ 0.2 m, the flanges at about 1.8 mm/m.
  const Strain_Plane plane{1.5707963267948966, 0.1, 5.5, 0.0};
  Resultants_And_Derivatives result;
  for (auto _ : state) {
    Integrate_Resultants_With_Derivatives(mask, &plane, 1.0, &result);
    benchmark::DoNotOptimize(result.derivative[1][1]);
  }
  state.counters["EA"] = result.derivative[0][0];  // positive: the outline runs with ∮z dy > 0
  state.counters["integrations"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  Destroy_Section_Mask(mask);
}
BENCHMARK(Integrate_I_Section_Mask)->Unit(benchmark::kMicrosecond);

// Calc_Plastic_Capacities of the rolled IPE 300 (fillets r = 15 mm, in cm),
// with the mask built at every call (argument 1: a new analysis before each
// call, the section memo off so that it is made there) or reused (argument
// 0).
void Plastic_Capacities_Of_IPE_300(benchmark::State& state) {
  Set_Section_Memo(0);
  Current_Section_Model.outline_switch = 1;
  auto analyse = [] {
    mask_test::Build_IPE_300_Model();
    return Compute_Section_Model();
  };
  const bool rebuild = state.range(0) != 0;
  if (analyse() != 0) state.SkipWithError("the analysis failed");
  Plastic_Capacity_Set set;
  for (auto _ : state) {
    if (rebuild) {
      state.PauseTiming();
      analyse();
      state.ResumeTiming();
    }
    if (Calc_Plastic_Capacities(&set) != 1) {
      state.SkipWithError("no plastic capacities");
      break;
    }
    benchmark::DoNotOptimize(set.record[0].w);
  }
  state.counters["calculations"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  Init_Section_Model();
  Set_Section_Memo(1);
}
BENCHMARK(Plastic_Capacities_Of_IPE_300)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
