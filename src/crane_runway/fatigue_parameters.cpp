#include "crane_runway/fatigue_parameters.h"

#include <algorithm>
#include <cmath>

#include "crane_runway/fatigue_verification.h"
#include "output/list_text_writer.h"

namespace {

// EN 1991-3 Table 2.12: λ_σ and λ_τ of the crane classes S0 to S9.
constexpr Damage_Equivalence_Factors CRANE_CLASS_FACTORS[CRANE_CLASS_COUNT] = {
    {0.198, 0.379}, {0.250, 0.436}, {0.315, 0.500}, {0.397, 0.575}, {0.500, 0.660},
    {0.630, 0.758}, {0.794, 0.871}, {1.000, 1.000}, {1.260, 1.149}, {1.587, 1.320}};

constexpr int HIGHEST_CRANE_CLASS = CRANE_CLASS_COUNT - 1;

// A next-class factor differs from its own, or was given, beyond this.
constexpr double FACTOR_TOLERANCE = 0.001;

void Write_Next_Class_Factors(std::FILE* list, const Fatigue_Block& b) {
  Write_List_Text(list, "λ╬\\σ+╬r = %.3lf, λ╬\\τ+╬r = %.3lf"_cp, b.lambda_sigma_next, b.lambda_tau_next);
}

}  // namespace

Damage_Equivalence_Factors Get_Crane_Class_Factors(int crane_class) {
  return CRANE_CLASS_FACTORS[std::clamp(crane_class, 0, HIGHEST_CRANE_CLASS)];
}

void Set_Damage_Equivalence_Factors(Position_Record* position, std::FILE* list) {
  if (!position) return;
  Fatigue_Block& b = position->fatigue_block;
  if (!position->crane_girder) {
    b.lambda_sigma_next = b.lambda_sigma;
    b.lambda_tau_next = b.lambda_tau;
    Write_List_Text(list, "%sSchadensäquivalenzfaktoren λ╬\\σ╬r = %.3lf, λ╬\\τ╬r = %.3lf\n"_cp, List_Line_Prefix,
                    b.lambda_sigma, b.lambda_tau);
    return;
  }
  if (b.lambda_from_crane_class) {
    const int c = std::clamp(position->crane_rail.crane_class, 0, HIGHEST_CRANE_CLASS);
    const Damage_Equivalence_Factors own = CRANE_CLASS_FACTORS[c];
    b.lambda_sigma = own.lambda_sigma;
    b.lambda_tau = own.lambda_tau;
    if (c < HIGHEST_CRANE_CLASS) {
      const Damage_Equivalence_Factors next = CRANE_CLASS_FACTORS[c + 1];
      b.lambda_sigma_next = next.lambda_sigma;
      b.lambda_tau_next = next.lambda_tau;
    } else {
      // No higher class: a stored next-class factor stands only where it
      // lies above S9's own; otherwise (0, or a stale smaller value left by
      // an earlier class) S9's own is taken, so that no wheel stress is
      // verified with less than the class's factor.
      if (!(b.lambda_sigma_next > own.lambda_sigma)) b.lambda_sigma_next = own.lambda_sigma;
      if (!(b.lambda_tau_next > own.lambda_tau)) b.lambda_tau_next = own.lambda_tau;
    }
    if (!list) return;
    Write_List_Text(list, "%sSchadensäquivalenzfaktoren für Kranklasse S%d: λ╬\\σ╬r = %.3lf, λ╬\\τ╬r = %.3lf,  "_cp,
                    List_Line_Prefix, c, b.lambda_sigma, b.lambda_tau);
    if (c < HIGHEST_CRANE_CLASS) Write_List_Text(list, "Kranklasse S%d: ", c + 1);
    Write_Next_Class_Factors(list, b);
    Write_List_Text(list, "\n");
    return;
  }
  if (!list) return;
  Write_List_Text(list, "%sSchadensäquivalenzfaktoren λ╬\\σ╬r = %.3lf, λ╬\\τ╬r = %.3lf"_cp, List_Line_Prefix,
                  b.lambda_sigma, b.lambda_tau);
  if (std::fabs(b.lambda_sigma_next - b.lambda_sigma) > FACTOR_TOLERANCE ||
      std::fabs(b.lambda_tau_next - b.lambda_tau) > FACTOR_TOLERANCE) {
    Write_List_Text(list, ",  ");
    Write_Next_Class_Factors(list, b);
  }
  Write_List_Text(list, "\n");
}

void Print_Fatigue_Safety_Factor(const Fatigue_Block* block, std::FILE* list) {
  if (!list || !block) return;
  Write_List_Text(list, "%s", List_Line_Prefix);
  if (block->gamma_Mf_standard) {
    // The indices as Get_Fatigue_Safety_Factor takes them.
    Write_List_Text(list, "Bemessungskonzept: %s,  ",
                    block->design_concept >= 1 ? "Versagen ohne Vorankündigung"_cp : "Schadenstoleranz");
    Write_List_Text(list, "Schadensfolgen: %s  →  "_cp, block->consequence_class >= 1 ? "hoch" : "niedrig");
  }
  Write_List_Text(list, "Ermüdungsfestigkeit γ╬\\Mf╬r = %.2lf\n"_cp, block->gamma_Mf);
}
