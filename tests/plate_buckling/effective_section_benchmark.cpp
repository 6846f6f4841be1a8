// Speed of the silent effective cross-section steps on girder G1 (welded I,
// web 1500 × 10, flanges 400 × 25, S355, a 3000): the effective section
// under M 5000 kNm with its iteration (four section analyses), and the
// shear section under V 1000 kN with its interaction.
#include <benchmark/benchmark.h>

#include "buckling_test_sections.h"
#include "plate_buckling/effective_section.h"
#include "plate_buckling/shear_section.h"

namespace {

void Fill_G1(Buckling_Panel_Model* model, Cross_Section* S) {
  Init_Buckling_Panel_Model(model);
  model->girder = buckling_test::Girder_G1();
  model->girder.W_pl_y = 20875e3;
  Copy_Cross_Section(&model->girder, S);
  model->a = 3000.0;
  model->gamma_M0 = 1.0;
  model->gamma_M1 = 1.1;
  model->stability_check = 1;
  model->max_iterations = 10;
  model->no_precondition_check = 1;
  model->bearing_stiffener = 1;
}

void G1_Effective_Section(benchmark::State& state) {
  for (auto _ : state) {
    Buckling_Panel_Model model;
    Cross_Section S;
    Fill_G1(&model, &S);
    model.M_Ed = -5000e6;
    Effective_Section_Input input;
    input.S = &S;
    input.z_s0 = S.z_s;
    input.gamma = 1.1;
    Effective_Section_Output output;
    int error = 0, not_met = 0;
    Verify_Effective_Section(&model, &input, nullptr, 0, &error, &not_met, &output);
    benchmark::DoNotOptimize(model.U_p);
  }
}
BENCHMARK(G1_Effective_Section)->Unit(benchmark::kMicrosecond);

void G1_Shear_Section(benchmark::State& state) {
  Buckling_Panel_Model model;
  Cross_Section S;
  Fill_G1(&model, &S);
  model.V_Ed = 1000e3;
  model.M_Ed = 6000e6;
  model.U_p = 0.9;
  Shear_Section_Input input;
  input.S = &S;
  input.tau = model.V_Ed / S.A_vz;
  input.b_f1 = input.b_f2 = 400.0;
  for (auto _ : state) {
    int error = 0;
    Verify_Shear_Section(&model, &input, nullptr, 0, &error);
    benchmark::DoNotOptimize(model.U_pvi);
  }
}
BENCHMARK(G1_Shear_Section)->Unit(benchmark::kMicrosecond);

}  // namespace
