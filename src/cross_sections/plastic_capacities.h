// The plastic capacities of the analysed section model, as the section
// values take them: eight plastic limit states, of which records 0 and 1
// (bending about y and about z) give the plastic section moduli.
//
// The nonlinear section calculation of the section masks computes them;
// until it is part of the program, Calc_Plastic_Capacities answers "not
// computed" for every model.
#pragma once

inline constexpr int PLASTIC_CAPACITY_COUNT = 8;

// One plastic limit state.
struct Plastic_Capacity {
  double direction = 0.0;  // direction of the bending moment, rad (0 about y, π/2 about z, ...)
  double value = -1.0;     // plastic section modulus, cm³; -1.0 when not computed
};

// Records 0 to 3: bending in the directions 0, π/2, the principal angle and
// the principal angle + π/2; records 4 to 7 the same in the opposite sense.
struct Plastic_Capacity_Set {
  Plastic_Capacity record[PLASTIC_CAPACITY_COUNT];
};

// Clears the set, sets every value to -1.0 and computes the capacities of
// the current section model when it can: 1 computed, 0 not (also for no
// set).
int Calc_Plastic_Capacities(Plastic_Capacity_Set* set);
