#include "crane_runway/load_introduction.h"

// The load-introduction steps are not built yet.  Every entry reports that
// it did not do its work (a length that cannot be used, a verification not
// carried out), never a made-up success.

double Calc_Stiff_Bearing_Length(const Cross_Section*, int, std::FILE*, int) { return 0.0; }

double Calc_Rail_Effective_Length(const Cross_Section*, const Crane_Rail_Record*, std::FILE*, int) { return -1.0; }

double Calc_Wheel_Bottom_Flange_Length(const Cross_Section*, int, double, double, double, std::FILE*, int) {
  return -1.0;
}

int Calc_Bottom_Flange_Local_Stresses(const Cross_Section*, double, double, double, int, double sigma_x[3],
                                      double sigma_y[3], std::FILE*, int) {
  for (int i = 0; i < 3; ++i) sigma_x[i] = sigma_y[i] = 0.0;
  return 1;
}

int Run_Load_Introduction_Verification(Position_Record*, std::FILE*, int) { return 1; }
