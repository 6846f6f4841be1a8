// Shear and bearing resistances of one fastener, checked against hand
// calculations of EN 1993-1-8 Table 3.4 (bolts, injection bolts), 6.2.2(7)
// (anchor bolts) and Table 3.10 (pins), and the rule of 3.6.1(5) for M12 and
// M14 bolts in 2 mm clearance holes.  Records are completed by the
// admissibility check as the connections receive them and then called
// directly (the input check would raise an anchor's embedment).
#include "connections/bolt_resistances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "connection_test_support.h"
#include "materials/fastener_admissibility.h"
#include "support/code_page_text.h"

namespace {

using namespace connection_test;

constexpr double PI = std::numbers::pi;
// Indices stored in fastener.size, not diameters. The row is not continuous: 7 lies between M20
// and M24 and has no name here, so an M24 written as 7 would pick another size.
constexpr int M12 = 4, M16 = 5, M20 = 6, M24 = 8;

// Every record built here points to the fixture's factors_, so it must not outlive the test that
// made it. The two builders return by value, which lets a test change its own record freely.
class Bolt_Resistance_Test : public Connection_Test {
 protected:
  // One fastener of the type, size and class, completed by the silent
  // admissibility check, between two S235 plates of thickness t.
  Bolted_Connection Record(int type, int size, int strength_class, double t = 20.0) {
    Bolted_Connection r;
    // Initialisation comes before the type is set because it puts the type back to a bolt and
    // would undo the selection below.
    Init_Bolted_Connection(&r);
    r.fastener.type = type;
    r.fastener.size = size;
    r.fastener.strength_class = strength_class;
    // Runs after type, size and class are known, since it completes the record from them. Values
    // that a test writes into the fastener later stay as written until the check is called again.
    Check_Fastener_Admissibility(&r.fastener, nullptr, 0);
    r.plate_1 = Derived_Plate(GRADE_S235, t);
    r.plate_2 = Derived_Plate(GRADE_S235, t);
    // With the 18 mm hole of an M16 this gives alpha_d = 25/(3·18) = 0.463, well below 1, so the
    // end distance governs the bearing cases unless a test changes it.
    r.e1_1 = 25.0;
    r.factors = &factors_;
    return r;
  }
  // A non-standard bolt d 12 with Delta d 2 and A_s 84.3 mm², class 8.8.
  Bolted_Connection Non_Standard_M12(double clearance) {
    // Starts from the completed catalogue M12, then replaces its dimensions. The type, the class
    // 8.8 and the plates remain.
    Bolted_Connection r = Record(FASTENER_BOLT, M12, CLASS_8_8);
    r.fastener.non_standard = 1;
    r.fastener.d = 12.0;
    r.fastener.delta_d = clearance;
    r.fastener.A = PI * 36.0;
    r.fastener.A_s = 84.3;
    // The second run brings the rest of the fastener into line with the entered dimensions. The
    // thread case below relies on A_s staying 84.3 and Delta d staying at the given clearance.
    Check_Fastener_Admissibility(&r.fastener, nullptr, 0);
    return r;
  }
};

// F_v,Rd = alpha_v f_ub A / gamma_M2 with gamma_M2 = 1.25, by hand.
TEST_F(Bolt_Resistance_Test, ShearPerPlaneByHand) {
  // The record is a function so that each one is built inside the loop, under the trace that names
  // its row. The printed value is a second figure, independent of the formula typed next to it.
  struct Case {
    const char* source;
    std::function<Bolted_Connection()> record;
    double F_v_Rd;   // N, hand calculation
    double printed;  // kN as the list shows it
  };
  // Moves the shear plane from the shank to the thread, so A_s replaces A: for M16, 157 mm²
  // instead of 201.1 mm². The bit is or-ed in to keep the record's other options.
  const auto thread = [](Bolted_Connection r) {
    r.option_flags |= CONNECTION_THREAD_IN_SHEAR_PLANE;
    return r;
  };
  // The strengths are written after Record has run the admissibility check and no further check
  // follows, so 200 or 900 reaches the shear calculation unchanged. The limiting to 235..640 is
  // therefore tested there: 0.44 - 0.0003·235 = 0.3695 and 0.44 - 0.0003·640 = 0.248.
  const auto anchor = [&](double f_yb, double f_ub) {
    Bolted_Connection r = thread(Record(FASTENER_ANCHOR_BOLT, M20, CLASS_4_6));
    r.fastener.f_yb = f_yb;
    r.fastener.f_ub = f_ub;
    return r;
  };
  // The two M16 10.9 rows differ only in the shear plane and separate the two rules for alpha_v:
  // 0.5 in the thread gives 62.80 kN, 0.6 in the shank 96.51 kN. A change that reduced alpha_v by
  // class alone would fail the shank row.
  const std::vector<Case> cases = {
      {"M16 8.8 shank: 0.6 * 800 * pi 16²/4 / 1.25", [&] { return Record(FASTENER_BOLT, M16, CLASS_8_8); },
       0.6 * 800.0 * PI * 64.0 / 1.25, 77.21},
      {"M16 8.8 thread: 0.6 * 800 * 157 / 1.25", [&] { return thread(Record(FASTENER_BOLT, M16, CLASS_8_8)); },
       0.6 * 800.0 * 157.0 / 1.25, 60.29},
      {"M16 10.9 thread: 0.5 * 1000 * 157 / 1.25", [&] { return thread(Record(FASTENER_BOLT, M16, CLASS_10_9)); },
       0.5 * 1000.0 * 157.0 / 1.25, 62.80},
      {"M20 10.9 thread: 0.5 * 1000 * 245 / 1.25", [&] { return thread(Record(FASTENER_BOLT, M20, CLASS_10_9)); },
       0.5 * 1000.0 * 245.0 / 1.25, 98.00},
      {"M24 4.6 thread: 0.6 * 400 * 353 / 1.25", [&] { return thread(Record(FASTENER_BOLT, M24, CLASS_4_6)); },
       0.6 * 400.0 * 353.0 / 1.25, 67.78},
      {"M16 10.9 shank: alpha_v 0.6 whatever the class", [&] { return Record(FASTENER_BOLT, M16, CLASS_10_9); },
       0.6 * 1000.0 * PI * 64.0 / 1.25, 96.51},
      {"M20 8.8 injection bolt, shank: 0.6 * 800 * pi 20²/4 / 1.25",
       [&] { return Record(FASTENER_INJECTION_BOLT, M20, CLASS_8_8); }, 0.6 * 800.0 * PI * 100.0 / 1.25, 120.64},
      {"anchor M20 4.6: alpha_v = 0.44 - 0.0003 * 240 = 0.368", [&] { return anchor(240.0, 400.0); },
       0.368 * 400.0 * 245.0 / 1.25, 28.85},
      {"anchor with f_yb 200 takes 235: alpha_v 0.3695", [&] { return anchor(200.0, 400.0); },
       0.3695 * 400.0 * 245.0 / 1.25, 28.97},
      {"anchor with f_yb 900 takes 640: alpha_v 0.248", [&] { return anchor(900.0, 1000.0); },
       0.248 * 1000.0 * 245.0 / 1.25, 48.61},
      {"non-standard d 12, Delta d 2, thread: 0.85 * 0.6 * 800 * 84.3 / 1.25",
       [&] { return thread(Non_Standard_M12(2.0)); }, 0.85 * 0.6 * 800.0 * 84.3 / 1.25, 27.52},
      {"pin d 30, f_up 420: 0.6 * 420 * pi 30²/4 / 1.25",
       [&] {
         // Size and class are only placeholders for a pin. Its diameter is set after the check, so
         // the area pi·30²/4 = 706.9 mm² has to come from pin_d in the calculation itself, not
         // from the M16 area.
         Bolted_Connection r = Record(FASTENER_PIN, M16, CLASS_8_8);
         r.fastener.pin_d = 30.0;
         r.fastener.material.f_u = 420.0;
         return r;
       },
       0.6 * 420.0 * PI * 225.0 / 1.25, 142.50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Bolted_Connection r = c.record();
    EXPECT_EQ(Calc_Bolt_Shear_Resistance(&r, nullptr, 0), RESISTANCE_VALID);
    EXPECT_NEAR(r.F_v_Rd, c.F_v_Rd, c.F_v_Rd * 1e-6);  // the stress areas are single precision
    // Compares with the rounded figure too, so a slip in the typed formula cannot agree with the
    // same slip in the code unnoticed.
    EXPECT_NEAR(r.F_v_Rd, c.printed * 1000.0, HALF_CENTI_KN);
  }
}

TEST_F(Bolt_Resistance_Test, NoShearResistanceInOversizedHolesAndSlotsAlongTheForce) {
  Bolted_Connection oversized = Record(FASTENER_BOLT, M16, CLASS_8_8);
  oversized.fastener.hole_type = HOLE_OVERSIZED;
  // The clearance follows from the hole type, so the check has to run again after the type
  // changes; the assertion below stops the test if it did not take effect.
  Check_Fastener_Admissibility(&oversized.fastener, nullptr, 0);
  ASSERT_EQ(oversized.fastener.hole_clearance, 4.0);  // the catalogue's oversize clearance of M16
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) {
              // The status is still valid although the resistance is zero: the status tells that
              // the calculation ran, not that the bolt can carry shear. A caller has to look at
              // F_v_Rd as well.
              EXPECT_EQ(Calc_Bolt_Shear_Resistance(&oversized, list, 1), RESISTANCE_VALID);
            }),
            " " + Cp("╬{C 1 165 75 165}Bei Schraubenlöchern mit großem Lochspiel ist Abscheren gesondert "
                     "nachzuweisen !╬{C 768}") +
                "\n");
  EXPECT_EQ(oversized.F_v_Rd, 0.0);

  Bolted_Connection slot = Record(FASTENER_BOLT, M16, CLASS_8_8);
  slot.fastener.hole_type = HOLE_SLOT_LONGITUDINAL;
  Check_Fastener_Admissibility(&slot.fastener, nullptr, 0);
  // The slot's remark belongs to depth 2 and is absent at depth 1, whereas the oversized-hole
  // warning above already appears at depth 1.
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { Calc_Bolt_Shear_Resistance(&slot, list, 2); }),
            " Langloch in Kraftrichtung: Abschernachweis nicht erforderlich\n");
  EXPECT_EQ(slot.F_v_Rd, 0.0);
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { Calc_Bolt_Shear_Resistance(&slot, list, 1); }), "");
}

// F_b,Rd = k_1 alpha_b f_u d t / gamma_M2, k_1 = 2.5, gamma_M2 = 1.25,
// S235 f_u 360 (S355 490), by hand.
TEST_F(Bolt_Resistance_Test, BearingOfPlateOneByHand) {
  struct Case {
    const char* source;
    std::function<Bolted_Connection()> record;
    double F_b_Rd;   // N, hand calculation
    double printed;  // kN
  };
  // Applies the change and completes the fastener again, which rows altering the hole type or the
  // countersink need. Rows that change only an end distance or a plate do without it, as these are
  // not part of the fastener.
  const auto with = [](Bolted_Connection r, const std::function<void(Bolted_Connection&)>& change) {
    change(r);
    Check_Fastener_Admissibility(&r.fastener, nullptr, 0);
    return r;
  };
  // The end-distance ratio e1/(3·d0) = 25/54 = 0.463 for M16, where d0 = 16 + 2. In class 8.8 and
  // S235 it is the smallest candidate for alpha_b, as f_ub/f_u = 800/360 = 2.22 and the cap is
  // 1.0.
  const double alpha_d_16 = 25.0 / (3.0 * 18.0);
  const std::vector<Case> cases = {
      {"M16, d0 18, e1 25, t 10: alpha_d 0.463", [&] { return Record(FASTENER_BOLT, M16, CLASS_8_8, 10.0); },
       2.5 * alpha_d_16 * 360.0 * 16.0 * 10.0 / 1.25, 53.33},
      {"the same, t 20", [&] { return Record(FASTENER_BOLT, M16, CLASS_8_8, 20.0); },
       2.5 * alpha_d_16 * 360.0 * 16.0 * 20.0 / 1.25, 106.67},
      {"M20, d0 22, e1 40, t 12",
       [&] {
         // Here alpha_d = 40/(3·22) = 0.606, still below 1, so the row shows that hole, end
         // distance, diameter and thickness all enter with the values of the M20.
         Bolted_Connection r = Record(FASTENER_BOLT, M20, CLASS_8_8, 12.0);
         r.e1_1 = 40.0;
         return r;
       },
       2.5 * (40.0 / 66.0) * 360.0 * 20.0 * 12.0 / 1.25, 104.73},
      {"short slot across the force: 0.6 * 53.33",
       [&] {
         // The transverse slot keeps the alpha_d of the normal hole and multiplies the whole
         // resistance by 0.6.
         return with(Record(FASTENER_BOLT, M16, CLASS_8_8, 10.0),
                     [](Bolted_Connection& r) { r.fastener.hole_type = HOLE_SLOT_TRANSVERSE; });
       },
       0.6 * 2.5 * alpha_d_16 * 360.0 * 16.0 * 10.0 / 1.25, 32.00},
      {"M16 oversized, d0 20: alpha_d 0.417, 0.8 * 48.00",
       [&] {
         // Two effects combine: the hole grows to 16 + 4 = 20 mm, which lowers alpha_d to 25/60 =
         // 0.417 and the resistance to 48.00 kN, and the factor 0.8 then gives 38.40 kN.
         return with(Record(FASTENER_BOLT, M16, CLASS_8_8, 10.0),
                     [](Bolted_Connection& r) { r.fastener.hole_type = HOLE_OVERSIZED; });
       },
       0.8 * 2.5 * (25.0 / 60.0) * 360.0 * 16.0 * 10.0 / 1.25, 38.40},
      {"slot in force direction: nothing",
       [&] {
         return with(Record(FASTENER_BOLT, M16, CLASS_8_8, 10.0),
                     [](Bolted_Connection& r) { r.fastener.hole_type = HOLE_SLOT_LONGITUDINAL; });
       },
       0.0, 0.0},
      {"M16 4.6, e1 0, S355 t 10: alpha_b = f_ub/f_u = 400/490",
       [&] {
         Bolted_Connection r = Record(FASTENER_BOLT, M16, CLASS_4_6, 10.0);
         r.plate_1 = Derived_Plate(GRADE_S355, 10.0);
         // An end distance of 0 means that none applies; it does not make alpha_d zero. The
         // strength ratio 400/490 = 0.816 is then the smallest value, and f_u cancels:
         // 2.5·400·16·10/1.25 = 128000 N.
         r.e1_1 = 0.0;
         return r;
       },
       2.5 * (400.0 / 490.0) * 490.0 * 16.0 * 10.0 / 1.25, 128.00},
      {"M16 8.8, e1 0, S235 t 10: alpha_b = 1.0 (f_ub/f_u above 1)",
       [&] {
         Bolted_Connection r = Record(FASTENER_BOLT, M16, CLASS_8_8, 10.0);
         // Without an end distance the ratio 800/360 = 2.22 is left, and the cap of 1.0 takes
         // over.
         r.e1_1 = 0.0;
         return r;
       },
       2.5 * 1.0 * 360.0 * 16.0 * 10.0 / 1.25, 115.20},
      {"countersunk t_k,s 6 in 20 mm: t = 17",
       [&] {
         return with(Record(FASTENER_BOLT, M16, CLASS_8_8, 20.0), [](Bolted_Connection& r) {
           r.fastener.countersunk = 1;
           // Half of the countersink depth is lost for bearing: 20 - 6/2 = 17 mm, so 106.67 kN
           // falls to 106.67·17/20 = 90.67 kN.
           r.fastener.t_ks = 6.0;
         });
       },
       2.5 * alpha_d_16 * 360.0 * 16.0 * 17.0 / 1.25, 90.67},
      {"stainless 70 in S235: f_u = 0.5 * 235 + 0.6 * 360 = 333.5",
       [&] { return Record(FASTENER_BOLT, M16, CLASS_STAINLESS_70, 20.0); },
       2.5 * alpha_d_16 * 333.5 * 16.0 * 20.0 / 1.25, 98.81},
      {"pin d 30 in 20 mm S235, pin f_y 340: 1.5 * 235 * 30 * 20 / 1.0",
       [&] {
         Bolted_Connection r = Record(FASTENER_PIN, M16, CLASS_8_8, 20.0);
         r.fastener.pin_d = 30.0;
         // Chosen above the plate's 235 so that the plate has the lower yield strength and
         // governs. Pin bearing uses f_y and gamma_M0 = 1.0, not f_u and gamma_M2.
         r.fastener.material.f_y = 340.0;
         return r;
       },
       1.5 * 235.0 * 30.0 * 20.0, 211.50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Bolted_Connection r = c.record();
    EXPECT_EQ(Calc_Bolt_Bearing_Resistance(&r, nullptr, 0, 1), RESISTANCE_VALID);
    // The added 1 keeps a tolerance above zero for the longitudinal slot, whose expected
    // resistance is 0.
    EXPECT_NEAR(r.F_b_Rd, c.F_b_Rd, CLOSED_FORM * (1.0 + c.F_b_Rd));
    EXPECT_NEAR(r.F_b_Rd, c.printed * 1000.0, HALF_CENTI_KN);
    // Asking for plate 1 must leave the result of plate 2 untouched.
    EXPECT_EQ(r.F_b_Rd_2, 0.0);
  }
}

TEST_F(Bolt_Resistance_Test, BearingOfPlateTwoUsesItsEdgeDistanceAndThickness) {
  Bolted_Connection r = Record(FASTENER_BOLT, M16, CLASS_8_8, 20.0);
  r.plate_2 = Derived_Plate(GRADE_S235, 10.0);
  // Differs from the 25 mm of plate 1, as the 10 mm thickness differs from its 20 mm. Taking
  // either value from the wrong plate would miss the expected 76.8 kN.
  r.e1_2 = 36.0;
  EXPECT_EQ(Calc_Bolt_Bearing_Resistance(&r, nullptr, 0, 2), RESISTANCE_VALID);
  // alpha_d = 36/54 = 0.667 < 1: 2.5 * 0.667 * 360 * 16 * 10 / 1.25.
  EXPECT_NEAR(r.F_b_Rd_2, 2.5 * (36.0 / 54.0) * 360.0 * 16.0 * 10.0 / 1.25, CLOSED_FORM * 1e5);
  EXPECT_EQ(r.F_b_Rd, 0.0);
}

TEST_F(Bolt_Resistance_Test, ClearanceRuleOfSmallBoltsInTwoMillimetreHoles) {
  struct Case {
    const char* source;
    std::function<Bolted_Connection()> record;
    int applies;
  };
  const auto option_on = [&](int type, int strength_class) {
    Bolted_Connection r = Record(type, M12, strength_class);
    // Set after Record, because the check inside it would clear the option of an ordinary bolt and
    // the class rule would never be reached.
    r.fastener.clearance_2mm = 1;  // the admissibility check keeps it for injection bolts only
    return r;
  };
  // Three conditions are varied one at a time: the class (4.8, 8.8 and 10.9 qualify; 4.6, 5.6 and
  // stainless 70 do not), the diameter and the clearance. A clearance of 2.002 already falls
  // outside, so any tolerance around 2 mm has to be smaller than 0.002.
  const std::vector<Case> cases = {
      {"option on, 8.8", [&] { return option_on(FASTENER_BOLT, CLASS_8_8); }, 1},
      {"option on, 10.9", [&] { return option_on(FASTENER_BOLT, CLASS_10_9); }, 1},
      {"option on, 4.8", [&] { return option_on(FASTENER_BOLT, CLASS_4_8); }, 1},
      {"option on, 4.6: not for this class", [&] { return option_on(FASTENER_BOLT, CLASS_4_6); }, 0},
      {"option on, 5.6", [&] { return option_on(FASTENER_BOLT, CLASS_5_6); }, 0},
      {"option on, stainless 70", [&] { return option_on(FASTENER_BOLT, CLASS_STAINLESS_70); }, 0},
      {"injection bolt keeps its option", [&] {
         Bolted_Connection r = Record(FASTENER_INJECTION_BOLT, M12, CLASS_8_8);
         r.fastener.clearance_2mm = 1;
         Check_Fastener_Admissibility(&r.fastener, nullptr, 0);
         return r;
       }, 1},
      {"a bolt's option is cleared by the admissibility check", [&] {
         Bolted_Connection r = option_on(FASTENER_BOLT, CLASS_8_8);
         Check_Fastener_Admissibility(&r.fastener, nullptr, 0);
         return r;
       }, 0},
      {"non-standard d 12, Delta d 2", [&] { return Non_Standard_M12(2.0); }, 1},
      {"non-standard d 12, Delta d 1", [&] { return Non_Standard_M12(1.0); }, 0},
      {"non-standard d 12, Delta d 2.002", [&] { return Non_Standard_M12(2.002); }, 0},
      {"non-standard d 12 in an oversized hole of 3 mm", [&] {
         // Diameter, class and Delta d would qualify on their own; the oversized hole rules the
         // reduction out. Its clearance is entered by hand because the check is not run again.
         Bolted_Connection r = Non_Standard_M12(2.0);
         r.fastener.hole_type = HOLE_OVERSIZED;
         r.fastener.hole_clearance = 3.0;
         return r;
       }, 0},
      {"non-standard d 16: not M12 or M14", [&] {
         Bolted_Connection r = Non_Standard_M12(2.0);
         r.fastener.d = 16.0;
         Check_Fastener_Admissibility(&r.fastener, nullptr, 0);
         return r;
       }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const Bolted_Connection r = c.record();
    // Starts at a value that is never expected, which proves that the function writes the factor
    // even when the rule does not apply; it must then be 1.0, so callers can multiply without a
    // condition.
    double factor = 0.0;
    EXPECT_EQ(Get_Clearance_Shear_Factor(&r, &factor), c.applies);
    EXPECT_EQ(factor, c.applies ? 0.85 : 1.0);
    // The output pointer is optional: without it the function still answers whether the rule
    // applies.
    EXPECT_EQ(Get_Clearance_Shear_Factor(&r, nullptr), c.applies);
  }
}

// The nominal clearance that an oversized hole is measured against is the
// catalogue's normal one: the admissibility check gives an oversized hole's
// Delta d the oversize clearance, which would make every oversized hole
// count as normal.
TEST_F(Bolt_Resistance_Test, OversizedHolesAreMeasuredAgainstTheNormalClearance) {
  Bolted_Connection r = Record(FASTENER_BOLT, M20, CLASS_8_8);
  r.fastener.hole_type = HOLE_OVERSIZED;
  Check_Fastener_Admissibility(&r.fastener, nullptr, 0);
  ASSERT_EQ(r.fastener.delta_d, 4.0);
  EXPECT_EQ(Get_Nominal_Hole_Clearance(r.fastener), 2.0);
  // A non-standard bolt has no catalogue clearance to go by, so its own Delta d counts, here 1.5
  // mm instead of the 2 mm of an M20.
  r.fastener.non_standard = 1;
  r.fastener.delta_d = 1.5;
  EXPECT_EQ(Get_Nominal_Hole_Clearance(r.fastener), 1.5);
}

// A factor a resistance divides by that is missing or at most 0.001 forms
// no resistance: the calculation-error line names it, whatever the depth.
TEST_F(Bolt_Resistance_Test, NoResistanceWithoutAUsableFactor) {
  struct Case {
    const char* source;
    int type;
    double Partial_Safety_Factors::*factor;  // set to the value; none: no block linked
    double value;
    bool shear;                              // else bearing
    const char* symbol;
  };
  // Bolt shear, bolt bearing and pin shear divide by gamma_M2, pin bearing by gamma_M0, and the
  // line must name the right one. The NaN row matters because a plain "at most 0.001" comparison
  // is false for NaN and would let it through.
  const std::vector<Case> cases = {
      {"bolt shear, gamma_M2 0", FASTENER_BOLT, &Partial_Safety_Factors::gamma_M2, 0.0, true, "γ╬\\M2╬r ≤ 0.001"},
      {"bolt shear, gamma_M2 0.0005", FASTENER_BOLT, &Partial_Safety_Factors::gamma_M2, 0.0005, true,
       "γ╬\\M2╬r ≤ 0.001"},
      {"bolt shear, no factors", FASTENER_BOLT, nullptr, 0.0, true, "γ╬\\M2╬r nicht gegeben"},
      {"bolt bearing, gamma_M2 0", FASTENER_BOLT, &Partial_Safety_Factors::gamma_M2, 0.0, false, "γ╬\\M2╬r ≤ 0.001"},
      {"bolt bearing, gamma_M2 NaN", FASTENER_BOLT, &Partial_Safety_Factors::gamma_M2, std::nan(""), false,
       "γ╬\\M2╬r ≤ 0.001"},
      {"pin shear, gamma_M2 0.0005", FASTENER_PIN, &Partial_Safety_Factors::gamma_M2, 0.0005, true,
       "γ╬\\M2╬r ≤ 0.001"},
      {"pin bearing, gamma_M0 0", FASTENER_PIN, &Partial_Safety_Factors::gamma_M0, 0.0, false, "γ╬\\M0╬r ≤ 0.001"},
      {"pin bearing, no factors", FASTENER_PIN, nullptr, 0.0, false, "γ╬\\M0╬r nicht gegeben"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    for (int depth = 0; depth <= 2; ++depth) {
      Partial_Safety_Factors factors = Standard_Factors();
      Bolted_Connection r = Record(c.type, M16, CLASS_8_8);
      r.fastener.pin_d = 30.0;
      // The record keeps a pointer to the local block, so the value written on the next line is
      // seen by the calculation. Both are made anew for each depth.
      r.factors = c.factor ? &factors : nullptr;
      if (c.factor) factors.*c.factor = c.value;
      int result = -1;
      const std::string lines = List_Text_Of([&](std::FILE* list) {
        result = c.shear ? Calc_Bolt_Shear_Resistance(&r, list, depth) : Calc_Bolt_Bearing_Resistance(&r, list, depth, 1);
      });
      EXPECT_EQ(result, RESISTANCE_NO_DIVISOR);
      // Searches for the line instead of comparing the whole text, as other lines may accompany it
      // at greater depth.
      EXPECT_NE(lines.find(Divisor_Error_Line(std::string("(") + c.symbol + ")")), std::string::npos) << lines;
      EXPECT_EQ(r.F_v_Rd, 0.0);
      EXPECT_EQ(r.F_b_Rd, 0.0);
    }
  }
}

TEST_F(Bolt_Resistance_Test, NegativeResistanceIsReported) {
  Bolted_Connection r = Record(FASTENER_BOLT, M16, CLASS_8_8);
  // Written after the check, so it reaches the calculation as it is: 0.6·(-800)·201.1/1.25 is
  // about -77.2 kN. The negative value stays in the record and only the status marks it as
  // unusable.
  r.fastener.f_ub = -800.0;
  EXPECT_EQ(Calc_Bolt_Shear_Resistance(&r, nullptr, 0), RESISTANCE_NEGATIVE);
  EXPECT_LT(r.F_v_Rd, 0.0);
}

}  // namespace
