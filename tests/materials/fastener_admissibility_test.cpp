// Admissibility of fasteners: the record completed from the catalogue and
// the inadmissible combinations reported, with the German annex's rules
// (NA_DE) on and off; list texts compared with the program's strings.
#include "materials/fastener_admissibility.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fastener_test_support.h"
#include "list_lines.h"
#include "output/verdict_markers.h"
#include "support/code_page_text.h"

namespace {

using fastener_test::Fastener_Test;
using materials_test::List_Text_Of;

// Geometry and strengths come from the catalogue: exact, except the stress
// area, which is filled in single precision.
constexpr double SINGLE_PRECISION_AREA = 1e-5;  // mm²

// List lines as the check writes them (UTF-8 text in, code page 850 out).
std::string Red(const std::string& text) { return " " + Cp(text) + " " + Get_Red_Alarm_Marker() + "\n"; }
// A marker's colour doesn't settle the return value: the tapped-hole row expects a purple line
// with result 0, the anchor shear rows a purple line with result 1. Every row therefore states its
// result separately.
std::string Purple(const std::string& text) { return " " + Cp(text) + " " + Get_Purple_Alarm_Marker() + "\n"; }
std::string Plain(const std::string& text) { return " " + Cp(text) + "\n"; }

// Kept in UTF-8 like the other texts; Plain passes it through Cp, so it must not be converted
// beforehand.
const char* const NOTE_RIVET = "Nietwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)";
const char* const NOTE_PIN = "Bolzenwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)";
// Always expected in purple. It stands alone for own steel with f_y 200, after the class message
// for 10.9, and before the general strength message for f_y 950.
const char* const ANCHOR_SHEAR = "Festigkeit der Ankerschrauben bei Scherbeanspruchung nicht zugelassen";

// One row of the table that Run works through. Rows are brace-initialised in member order, so a
// new member belongs at the end unless all rows are changed with it.
struct Case {
  const char* name;
  bool german;                                        // NA_DE on
  // Run copies it for each of its two calls, so the row itself keeps the input state.
  Fastener_Record fastener;                           // before the check
  // 0 when nothing inadmissible was found, 1 when something was. A note or a silently corrected
  // option still gives 0.
  int result;                                         // of the check
  // The complete list text, with several lines joined in the order the check writes them. An empty
  // string demands that nothing is written.
  std::string lines;                                  // code page 850
  // nullptr gives an empty std::function, which Run skips; use it where the result and the lines
  // say enough.
  std::function<void(const Fastener_Record&)> check;  // of the completed record
};

// Runs case tables against the check and builds their input. The builders return records by value,
// so they can be nested inside a table row, as in With(Hv(...), change).
class Fastener_Admissibility_Test : public Fastener_Test {
 protected:
  // Calls the check twice per case, once writing to a list and once without, and requires the same
  // result and the same completed record both times. What the check decides must not depend on
  // whether it prints.
  void Run(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // Set anew for each case, because neighbouring rows differ in it, and before both calls, so
      // that they run under the same annex.
      Use_German_Annex(c.german);
      Fastener_Record f = c.fastener;
      // Neither of the two results a row can expect, so a check that was never called fails the
      // comparison below.
      int result = -1;
      // The lambda fills result and completes f by reference, so both are meaningful only after
      // this statement. The closing 0 asks for no message box.
      EXPECT_EQ(List_Text_Of([&](std::FILE* list) { result = Check_Fastener_Admissibility(&f, list, 0); }), c.lines);
      EXPECT_EQ(result, c.result);
      if (c.check) c.check(f);
      // Without a list the record ends the same and nothing is written.
      Fastener_Record silent = c.fastener;
      EXPECT_EQ(Check_Fastener_Admissibility(&silent, nullptr, 0), c.result);
      // Compares the whole record, and so also covers fields that the row's own check function
      // doesn't name.
      EXPECT_EQ(silent, f);
    }
  }

  static Fastener_Record Bolt(int size, int strength_class) { return Fastener(FASTENER_BOLT, size, strength_class); }
  // A bolt that asks for the large width across flats. The check may withdraw the request, as it
  // does for a countersunk bolt.
  static Fastener_Record Hv(int size, int strength_class) {
    Fastener_Record f = Bolt(size, strength_class);
    f.large_flats = 1;
    return f;
  }
  // Takes the record by value and hands back the changed copy, which lets a row set a few fields
  // in place without a named variable.
  static Fastener_Record With(Fastener_Record f, const std::function<void(Fastener_Record&)>& change) {
    change(f);
    return f;
  }
  // Only the grade is given; the strengths are left for the check to fill in. Init_Material comes
  // first so that the other fields hold defined values when whole records are compared.
  static Material_Record Steel(int grade) {
    Material_Record m;
    Init_Material(&m);
    m.grade = grade;
    return m;
  }
  // Writes the same pair into every band, so the strengths expected of the check don't depend on
  // which thickness band it reads.
  static Material_Record Own_Steel(double f_y, double f_u) {
    Material_Record m = Steel(0);
    m.own_values = 1;
    // The reference is needed: a loop over copies would leave the bands unchanged.
    for (Strength_Pair& band : m.band) band = {f_y, f_u};
    return m;
  }
};

// Indices into the catalogue's size table, which isn't sorted by diameter throughout: M14 has
// index 12, after M36 with 11. Comparing indices therefore doesn't always compare sizes.
constexpr int M5 = 0, M10 = 3, M12 = 4, M16 = 5, M20 = 6, M22 = 7, M24 = 8, M27 = 9, M36 = 11, M14 = 12;
constexpr int S235 = 0, S275 = 1, S355 = 2;

// Rows are independent of each other and often come in pairs on either side of a limit, so a
// changed limit should be followed in both rows.
TEST_F(Fastener_Admissibility_Test, EdgeCasesOfTheCheck) {
  Run({
      {"preloaded countersunk 10.9 with large width across flats: no preload, no error", false,
       With(Hv(M20, CLASS_10_9),
            [](Fastener_Record& f) {
              // Three options that can't all hold together. The check resolves them by withdrawing
              // the preload and the large width, and mentions it in a note without counting an
              // error.
              f.preloaded = 1;
              f.countersunk = 1;
              f.t_ks = 8;
            }),
       0, Plain("Senkschraube: Vorspannung der Schraube nicht möglich"),
       [](const Fastener_Record& f) {
         EXPECT_EQ(f.preloaded, 0);
         EXPECT_EQ(f.large_flats, 0);
         EXPECT_EQ(f.preload_possible, 0);
         EXPECT_EQ(f.washers, 1);
         EXPECT_EQ(f.t_k, 8.0);                         // the countersunk head's depth
         // (32 + 35.03)/2 = 33.515. The ordinary M20 set would give (30 + 32.95)/2 = 31.475, so
         // this value shows that the dimensions are filled before large_flats is cleared.
         EXPECT_EQ(f.head_diameter, (32 + 35.03) / 2);  // raised to (s + e)/2 of the large set filled first
       }},
      {"injection bolt M10: size reported, geometry of M10 all the same", false,
       Fastener(FASTENER_INJECTION_BOLT, M10, CLASS_8_8), 1, Red("Schraubengröße M10 nicht zugelassen"),
       [](const Fastener_Record& f) {
         // A reported size doesn't end the check: the record is still completed, so later readers
         // find usable values.
         EXPECT_EQ(f.d, 10.0);
         EXPECT_NEAR(f.A_s, 58.0, SINGLE_PRECISION_AREA);
         EXPECT_EQ(f.s, 16.0);  // no large set below M12
         EXPECT_EQ(f.large_flats, 1);
         EXPECT_EQ(f.preload_possible, 1);
         EXPECT_EQ(f.washers, 2);
       }},
      {"non-standard d = 23 mm: reference size M22 (as near as M24, the smaller wins)", false,
       With(Bolt(M36, CLASS_8_8),
            [](Fastener_Record& f) {
              // The row starts from M36 so that the stored size has to be replaced by the one
              // found from d.
              f.non_standard = 1;
              // 23 lies 1 mm from both 22 and 24. M22 comes first in the table (index 7 before 8)
              // and wins the tie.
              f.d = 23;
              // Not a value of the sizes concerned, so overwriting it from the catalogue would
              // show.
              f.s = 99;
            }),
       0, "",
       [](const Fastener_Record& f) {
         EXPECT_EQ(f.reference_size, M22);
         EXPECT_EQ(f.size, M22);
         EXPECT_EQ(f.d, 23.0);  // the user's dimensions stay
         EXPECT_EQ(f.s, 99.0);
       }},
      {"own strengths f_yb 640, f_ub 639.95: f_yb lowered, no error", false,
       With(Bolt(M20, CLASS_8_8),
            [](Fastener_Record& f) {
              f.own_strengths = 1;
              f.f_yb = 640;
              // f_yb exceeds f_ub by 0.05, which is accepted and evened out. The next row exceeds
              // it by 0.1 and is reported, so the tolerance lies between these two.
              f.f_ub = 639.95;
            }),
       0, "",
       [](const Fastener_Record& f) {
         EXPECT_EQ(f.f_yb, 639.95);
         EXPECT_EQ(f.f_ub, 639.95);
         // 639.95 is 39.95 away from the 600 of class 6.8 and 160.05 from the 800 of class 8.8, so
         // the class given in the record is replaced.
         EXPECT_EQ(f.reference_class, CLASS_6_8);  // nearest f_ub: 600
         EXPECT_EQ(f.strength_class, CLASS_6_8);
       }},
      {"own strengths f_yb 640, f_ub 639.9: reported", false,
       With(Bolt(M20, CLASS_8_8),
            [](Fastener_Record& f) {
              f.own_strengths = 1;
              f.f_yb = 640;
              // Once the excess is reported, f_yb keeps the user's 640; lowering belongs to the
              // tolerated case alone.
              f.f_ub = 639.9;
            }),
       1, Red("Streckgrenze > Zugfestigkeit"), [](const Fastener_Record& f) { EXPECT_EQ(f.f_yb, 640.0); }},
      {"rivet USt 36 under another annex: note and 205/330", false,
       With(Fastener(FASTENER_RIVET, M5, 0),
            [](Fastener_Record& f) {
              // A hole diameter above zero is required, or the rivet is reported. The size M5 is
              // only a filler for rivets and pins: it draws no message here, while an anchor bolt
              // M5 is reported.
              f.d0 = 17;
              f.hole_type = HOLE_OVERSIZED;
              // Options that make no sense for a rivet are switched on to show that the check
              // clears them without a message.
              f.large_flats = f.fitted = f.tapped_hole = 1;
              f.countersunk = 1;
            }),
       0, Plain(NOTE_RIVET),
       [](const Fastener_Record& f) {
         EXPECT_EQ(f.material.f_y, 205.0);
         EXPECT_EQ(f.material.f_u, 330.0);
         EXPECT_EQ(f.hole_type, HOLE_NORMAL);
         // The sum is zero only if all three flags are, as none of them is negative.
         EXPECT_EQ(f.large_flats + f.fitted + f.tapped_hole, 0);
         EXPECT_EQ(f.countersunk, 1);  // kept: a countersunk rivet has the lower tension resistance
       }},
      {"rivet RSt 38 under the German annex: no note", true,
       With(Fastener(FASTENER_RIVET, M5, 0),
            [](Fastener_Record& f) {
              f.d0 = 17;
              // Selects the second row of the rivet steel table, 225/370.
              f.material_index = 1;
            }),
       0, "",
       [](const Fastener_Record& f) {
         EXPECT_EQ(f.material.f_y, 225.0);
         EXPECT_EQ(f.material.f_u, 370.0);
       }},
      {"rivet without hole diameter", true, Fastener(FASTENER_RIVET, M5, 0), 1, Red("Nietlochdurchmesser = 0.0 mm"),
       nullptr},
      {"rivet of own S235: f_ur 400", true,
       With(Fastener(FASTENER_RIVET, M5, 0),
            [](Fastener_Record& f) {
              f.d0 = 17;
              f.material_index = FASTENER_STEEL_OWN_MATERIAL;
              // With the own-material index the strengths come from this record, and the check
              // fills them from the grade: 235 and 400.
              f.material = Steel(S235);
            }),
       0, "",
       [](const Fastener_Record& f) {
         EXPECT_EQ(f.material.f_y, 235.0);
         EXPECT_EQ(f.material.f_u, 400.0);
       }},
      {"rivet of own S355 under the German annex", true,
       With(Fastener(FASTENER_RIVET, M5, 0),
            [](Fastener_Record& f) {
              f.d0 = 17;
              f.material_index = FASTENER_STEEL_OWN_MATERIAL;
              // The German annex rejects this grade for rivets, yet f_u is still filled with 490.
              // The following row has the same steel under another annex and passes.
              f.material = Steel(S355);
            }),
       1, Red("NA-DE: Stahlgüte S355 nicht zugelassen"),
       [](const Fastener_Record& f) { EXPECT_EQ(f.material.f_u, 490.0); }},
      {"rivet of own S355 under another annex", false,
       With(Fastener(FASTENER_RIVET, M5, 0),
            [](Fastener_Record& f) {
              f.d0 = 17;
              f.material_index = FASTENER_STEEL_OWN_MATERIAL;
              // No line at all is expected: the note on rivet steel goes with the tabulated
              // steels, not with an own material.
              f.material = Steel(S355);
            }),
       0, "", nullptr},
      {"pin of 'Festigkeitsklasse 4.8' under another annex: note, 340/420, d0 raised", false,
       With(Fastener(FASTENER_PIN, M5, 0),
            [](Fastener_Record& f) {
              f.pin_d = 40;
              // Smaller than the pin, so the hole is raised from 30 to the pin's 40. The next row
              // gives 41 for the same pin, and that value stays.
              f.d0 = 30;
              f.hole_type = HOLE_OVERSIZED;
              f.fitted = f.countersunk = 1;
            }),
       0, Plain(NOTE_PIN),
       [](const Fastener_Record& f) {
         EXPECT_EQ(f.material.f_y, 340.0);
         EXPECT_EQ(f.material.f_u, 420.0);
         EXPECT_EQ(f.d0, 40.0);
         // The hole type takes part in the sum as a number, so it too has to end up as 0.
         EXPECT_EQ(f.hole_type + f.fitted + f.countersunk, 0);
       }},
      {"pin of 'S235J2 + C450' under the German annex", true,
       With(Fastener(FASTENER_PIN, M5, 0),
            [](Fastener_Record& f) {
              f.pin_d = 40;
              f.d0 = 41;
              f.material_index = 1;
            }),
       0, "",
       [](const Fastener_Record& f) {
         EXPECT_EQ(f.material.f_y, 350.0);
         EXPECT_EQ(f.material.f_u, 450.0);
         EXPECT_EQ(f.d0, 41.0);
       }},
      {"pin of own S275 under the German annex", true,
       With(Fastener(FASTENER_PIN, M5, 0),
            [](Fastener_Record& f) {
              // The pin diameter serves as the thickness for choosing the strength band, which
              // gives 255 for this steel.
              f.pin_d = 50;
              f.material_index = FASTENER_STEEL_OWN_MATERIAL;
              f.material = Steel(S275);
            }),
       1, Red("NA-DE: Stahlgüte S275 nicht zugelassen"),
       [](const Fastener_Record& f) { EXPECT_EQ(f.material.f_y, 255.0); }},  // for t = 50 mm
      {"pin of own S355 under the German annex", true,
       With(Fastener(FASTENER_PIN, M5, 0),
            [](Fastener_Record& f) {
              f.pin_d = 30;
              f.material_index = FASTENER_STEEL_OWN_MATERIAL;
              // The grade that is refused for a rivet under the same annex is admitted for a pin:
              // the permitted grades depend on the fastener type.
              f.material = Steel(S355);
            }),
       0, "", nullptr},
      {"pin without diameter", true, Fastener(FASTENER_PIN, M5, 0), 1, Red("Bolzendurchmesser = 0.0 mm"), nullptr},
      {"anchor bolt of B500B with embedment 25 mm: raised to 40 mm", false,
       With(Fastener(FASTENER_ANCHOR_BOLT, M20, CLASS_10_9),
            [](Fastener_Record& f) {
              // B500B supplies the strengths, so class 10.9 in this record plays no part. With
              // material index 3 further down, the class counts and 10.9 is reported.
              f.material_index = 1;
              // The lower limit depends on the size: 25 becomes 40 for M20, while the M5 row
              // expects 30.
              f.engagement = 25;
              f.large_flats = f.fitted = f.countersunk = 1;
              f.hole_type = HOLE_OVERSIZED;
            }),
       0, "",
       [](const Fastener_Record& f) {
         EXPECT_EQ(f.engagement, 40.0);
         EXPECT_EQ(f.tapped_hole, 1);
         EXPECT_EQ(f.large_flats + f.fitted + f.countersunk + f.hole_type, 0);
         EXPECT_EQ(f.f_yb, 500.0);
         EXPECT_EQ(f.f_ub, 525.0);
         // In per mille, as the anchor steel table keeps it; the strength classes of bolts keep
         // theirs in per cent.
         EXPECT_EQ(f.elongation, 50.0);
         EXPECT_EQ(f.washers, 2);
         EXPECT_EQ(f.t_k, 19.0);  // a nut at both ends
         EXPECT_EQ(f.preload_possible, 0);
       }},
      {"anchor bolt M5: size reported, embedment at least 30 mm", false,
       With(Fastener(FASTENER_ANCHOR_BOLT, M5, 0), [](Fastener_Record& f) { f.material_index = 0; }), 1,
       Red("Schraubengröße M5 nicht zugelassen"), [](const Fastener_Record& f) { EXPECT_EQ(f.engagement, 30.0); }},
      {"anchor bolt of class 10.9: class and shear strength", false,
       With(Fastener(FASTENER_ANCHOR_BOLT, M20, CLASS_10_9), [](Fastener_Record& f) { f.material_index = 3; }), 1,
       Red("Schraubenklasse 10.9 nicht zugelassen") + Purple(ANCHOR_SHEAR),
       [](const Fastener_Record& f) { EXPECT_EQ(f.f_yb, 900.0); }},
      {"anchor bolt of class 8.8: f_yb 640 admitted in shear", false,
       With(Fastener(FASTENER_ANCHOR_BOLT, M20, CLASS_8_8), [](Fastener_Record& f) { f.material_index = 3; }), 0, "",
       nullptr},
      {"anchor bolt of own steel with f_y 200", false,
       With(Fastener(FASTENER_ANCHOR_BOLT, M20, 0),
            [](Fastener_Record& f) {
              f.material_index = FASTENER_STEEL_OWN_MATERIAL;
              // Too weak for shear but without the general strength message. B500B with 500 and
              // class 8.8 with 640 pass, so the lower shear limit lies above 200 and no higher
              // than 500.
              f.material = Own_Steel(200, 300);
            }),
       1, Purple(ANCHOR_SHEAR),
       [](const Fastener_Record& f) {
         EXPECT_EQ(f.f_yb, 200.0);
         EXPECT_EQ(f.f_ub, 300.0);
         EXPECT_EQ(f.elongation, 150.0);
       }},
      {"anchor bolt of own steel with f_y 950", false,
       With(Fastener(FASTENER_ANCHOR_BOLT, M20, 0),
            [](Fastener_Record& f) {
              f.material_index = FASTENER_STEEL_OWN_MATERIAL;
              // Breaks two limits, and both lines are expected, shear first. Class 10.9 with f_yb
              // 900 fails in shear without the general message, so that upper limit is the higher
              // of the two.
              f.material = Own_Steel(950, 1000);
            }),
       1, Purple(ANCHOR_SHEAR) + Red("Festigkeit der Ankerschrauben nicht zugelassen"), nullptr},
      {"bolt 4.8 under the German annex", true, Bolt(M20, CLASS_4_8), 1,
       Red("NA-DE: Schraubenklasse 4.8 nicht zugelassen"),
       [](const Fastener_Record& f) {
         // The class is reported but its values are filled in regardless, as with a reported size.
         EXPECT_EQ(f.f_yb, 320.0);  // the class values all the same
         EXPECT_EQ(f.f_ub, 400.0);
         EXPECT_EQ(f.elongation, 14.0);
       }},
      {"bolt 5.8 under the German annex", true, Bolt(M20, CLASS_5_8), 1,
       Red("NA-DE: Schraubenklasse 5.8 nicht zugelassen"), nullptr},
      {"bolt 6.8 under the German annex", true, Bolt(M20, CLASS_6_8), 1,
       Red("NA-DE: Schraubenklasse 6.8 nicht zugelassen"), nullptr},
      {"bolt 4.8 under another annex", false, Bolt(M20, CLASS_4_8), 0, "", nullptr},
      {"bolt 5.6 under the German annex", true, Bolt(M20, CLASS_5_6), 0, "", nullptr},
      {"injection bolt 4.8 under the German annex: only the type's rule", true,
       Fastener(FASTENER_INJECTION_BOLT, M20, CLASS_4_8), 1, Red("Schraubenklasse 4.8 nicht zugelassen"), nullptr},
      {"injection bolt 10.9", true, Fastener(FASTENER_INJECTION_BOLT, M20, CLASS_10_9), 0, "", nullptr},
      {"stainless 80 M24", false, Bolt(M24, CLASS_STAINLESS_80), 1,
       Red("Edelstahl FK 80: Schraubengröße M24 nicht zugelassen"), nullptr},
      {"stainless 80 M20", false, Bolt(M20, CLASS_STAINLESS_80), 0, "", nullptr},
      {"stainless 70 M27", false, Bolt(M27, CLASS_STAINLESS_70), 1,
       Red("Edelstahl FK 70: Schraubengröße M27 nicht zugelassen"), nullptr},
      {"stainless 70 M24", false, Bolt(M24, CLASS_STAINLESS_70), 0, "", nullptr},
      {"stainless 50 M36", false, Bolt(M36, CLASS_STAINLESS_50), 0, "", nullptr},
      {"stainless 70, non-standard d = 25 mm", false,
       With(Bolt(M20, CLASS_STAINLESS_70),
            [](Fastener_Record& f) {
              f.non_standard = 1;
              // The nearest size is M24 (1 mm away, M27 is 2 mm), and M24 itself is admitted in
              // class 70. The message shows that the size limit is applied to the actual d, not to
              // the reference size.
              f.d = 25;
            }),
       1, Red("Edelstahl FK 70: Schraubengröße d = 25.0 mm nicht zugelassen"),
       [](const Fastener_Record& f) { EXPECT_EQ(f.reference_size, M24); }},
      {"stainless 80 with large width across flats: preload possible", false, Hv(M16, CLASS_STAINLESS_80), 0, "",
       [](const Fastener_Record& f) {
         // Stainless class 80 qualifies through its f_ub of 800, which is above the 700.1 that the
         // own-strength rows rely on.
         EXPECT_EQ(f.preload_possible, 1);
         EXPECT_EQ(f.elongation, 0.0);  // stainless: left as it was
       }},
      {"stainless countersunk bolt: the option goes, head and nut keep their heights", false,
       With(Bolt(M16, CLASS_STAINLESS_70),
            [](Fastener_Record& f) {
              f.countersunk = 1;
              // Given to show that it is ignored: had the option been kept, t_k would come out as
              // 8 instead of 10.
              f.t_ks = 8;
              f.hole_type = HOLE_SLOT_TRANSVERSE;
            }),
       0, "",
       [](const Fastener_Record& f) {
         EXPECT_EQ(f.countersunk, 0);
         EXPECT_EQ(f.t_k, 10.0);
         EXPECT_EQ(f.hole_type, HOLE_NORMAL);  // decided as for the countersunk bolt it was given as
       }},
      {"2-mm clearance of a bolt M12 is cleared", false,
       With(Bolt(M12, CLASS_8_8), [](Fastener_Record& f) { f.clearance_2mm = 1; }), 0, "",
       [](const Fastener_Record& f) {
         // The option is withdrawn without a message, and the clearance falls back to the
         // catalogue's 1 mm for M12.
         EXPECT_EQ(f.clearance_2mm, 0);
         EXPECT_EQ(f.delta_d, 1.0);
       }},
      {"2-mm clearance of an injection bolt M12 stays", false,
       With(Fastener(FASTENER_INJECTION_BOLT, M12, CLASS_8_8), [](Fastener_Record& f) { f.clearance_2mm = 1; }), 0, "",
       [](const Fastener_Record& f) {
         EXPECT_EQ(f.clearance_2mm, 1);
         EXPECT_EQ(f.delta_d, 2.0);
       }},
      {"injection bolt M14 keeps its geometry, slots become oversized holes", false,
       With(Fastener(FASTENER_INJECTION_BOLT, M14, CLASS_8_8),
            [](Fastener_Record& f) {
              // The dimensions are the user's, because the check doesn't fill this size from the
              // catalogue.
              f.d = 14;
              f.s = 21;
              f.A_s = 115;
              // An injection bolt turns a slot into an oversized hole, where an ordinary bolt
              // without preload only gets the short slot.
              f.hole_type = HOLE_LONG_SLOT_LONGITUDINAL;
              f.washers = 1;
            }),
       0, "",
       [](const Fastener_Record& f) {
         EXPECT_EQ(f.hole_type, HOLE_OVERSIZED);
         EXPECT_EQ(f.s, 21.0);
         EXPECT_EQ(f.A_s, 115.0);
         // The catalogue has 3 mm for an oversized M14 hole; the 0 confirms that the clearance
         // isn't taken from there either.
         EXPECT_EQ(f.delta_d, 0.0);
         EXPECT_EQ(f.washers, 2);  // a high-strength set
       }},
      {"fit bolt: shank 1 mm thicker, no clearance, normal hole", false,
       With(Bolt(M20, CLASS_8_8),
            [](Fastener_Record& f) {
              f.fitted = 1;
              f.tapped_hole = 1;
              f.hole_type = HOLE_OVERSIZED;
            }),
       0, "",
       [](const Fastener_Record& f) {
         // 20 + 1 = 21. The area below follows from the raised value: with 20 it would be about
         // 314.16 mm², so the order of the two steps matters.
         EXPECT_EQ(f.d, 21.0);
         EXPECT_EQ(f.delta_d, 0.0);
         EXPECT_DOUBLE_EQ(f.A, 346.36059005827474);  // pi 21²/4
         EXPECT_EQ(f.tapped_hole, 0);
         EXPECT_EQ(f.hole_type, HOLE_NORMAL);
       }},
      {"a non-standard bolt is never a fit bolt", false,
       With(Bolt(M20, CLASS_8_8),
            [](Fastener_Record& f) {
              f.fitted = 1;
              f.non_standard = 1;
              // Equal to a catalogue diameter on purpose: the non_standard flag alone rules out
              // the fit bolt, not an unusual d.
              f.d = 20;
            }),
       0, "", [](const Fastener_Record& f) { EXPECT_EQ(f.fitted, 0); }},
      {"bolt not preloaded: long slots become short slots", false,
       With(Hv(M20, CLASS_10_9), [](Fastener_Record& f) { f.hole_type = HOLE_LONG_SLOT_LONGITUDINAL; }), 0, "",
       [](const Fastener_Record& f) {
         EXPECT_EQ(f.hole_type, HOLE_SLOT_LONGITUDINAL);
         // The 2 mm is the normal clearance of M20, used as a lower limit for the hole clearance.
         EXPECT_EQ(f.hole_clearance, 2.0);  // raised to Delta d
       }},
      {"preloaded bolt keeps its long slot", false,
       With(Hv(M20, CLASS_10_9),
            [](Fastener_Record& f) {
              f.hole_type = HOLE_LONG_SLOT_LONGITUDINAL;
              f.preloaded = 1;
              // Well above that lower limit, so the user's value has to survive; with the preload
              // set, the long slot survives too.
              f.hole_clearance = 30;
            }),
       0, "",
       [](const Fastener_Record& f) {
         EXPECT_EQ(f.hole_type, HOLE_LONG_SLOT_LONGITUDINAL);
         EXPECT_EQ(f.preloaded, 1);
         EXPECT_EQ(f.hole_clearance, 30.0);
       }},
      {"oversized hole: catalogue clearance, washers on both sides", false,
       With(Bolt(M20, CLASS_8_8), [](Fastener_Record& f) { f.hole_type = HOLE_OVERSIZED; }), 0, "",
       [](const Fastener_Record& f) {
         EXPECT_EQ(f.delta_d, 4.0);
         // The limit follows the hole type: 4 mm for the oversized M20 hole, against 2 mm for a
         // normal one.
         EXPECT_EQ(f.hole_clearance, 4.0);
         EXPECT_EQ(f.washers, 2);
       }},
      {"preloaded bolt 4.6 cannot be preloaded", false,
       With(Hv(M20, CLASS_4_6), [](Fastener_Record& f) { f.preloaded = 1; }), 0, "",
       [](const Fastener_Record& f) {
         // Withdrawn silently, since f_ub 400 is too low for preloading. The large width stays,
         // yet only one washer is expected, so the washer count doesn't follow from large_flats
         // alone.
         EXPECT_EQ(f.preloaded, 0);
         EXPECT_EQ(f.preload_possible, 0);
         EXPECT_EQ(f.large_flats, 1);
         EXPECT_EQ(f.washers, 1);
       }},
      {"high-strength bolt in a tapped hole: note, one washer", false,
       With(Hv(M20, CLASS_10_9),
            [](Fastener_Record& f) {
              f.tapped_hole = 1;
              f.preloaded = 1;
            }),
       0, Purple("Schraube mit planmäßiger Vorspannung im Bohrloch mit Gewinde: spezieller Nachweis erforderlich"),
       [](const Fastener_Record& f) {
         EXPECT_EQ(f.preloaded, 1);
         // The same kind of bolt in a through hole gets two, as the M12 row below expects.
         EXPECT_EQ(f.washers, 1);
       }},
      {"large set M12 from the catalogue", false, Hv(M12, CLASS_10_9), 0, "",
       [](const Fastener_Record& f) {
         EXPECT_EQ(f.s, 22.0);
         EXPECT_EQ(f.e, 23.91);
         EXPECT_EQ(f.t_p, 3.0);
         EXPECT_EQ(f.t_m, 10.8);
         // Computed from d, hence the comparison within rounding; the dimensions above are copied
         // from the table and must match exactly.
         EXPECT_DOUBLE_EQ(f.A, 113.09733552923255);  // pi 12²/4
         EXPECT_NEAR(f.A_s, 84.3, SINGLE_PRECISION_AREA);
         EXPECT_EQ(f.washers, 2);
       }},
      {"countersunk bolt: head diameter raised to (s + e)/2", false,
       With(Bolt(M20, CLASS_8_8),
            [](Fastener_Record& f) {
              f.countersunk = 1;
              // Too small on purpose: the lower limit (30 + 32.95)/2 = 31.475 replaces it.
              f.head_diameter = 10;
              f.t_ms = 6;
            }),
       0, "",
       [](const Fastener_Record& f) {
         EXPECT_EQ(f.head_diameter, (30 + 32.95) / 2);
         EXPECT_EQ(f.t_k, 12.5);  // no head countersink given
         EXPECT_EQ(f.t_m, 6.0);
       }},
      {"own f_ub 700 between 600 and 800: the earlier class", false,
       With(Hv(M20, CLASS_4_6),
            [](Fastener_Record& f) {
              f.own_strengths = 1;
              f.f_yb = 500;
              // 100 away from both 600 and 800; class 6.8 stands earlier in the table and wins the
              // tie.
              f.f_ub = 700;
            }),
       0, "",
       [](const Fastener_Record& f) {
         EXPECT_EQ(f.reference_class, CLASS_6_8);
         EXPECT_EQ(f.preload_possible, 0);  // not above 700.1
       }},
      {"own f_ub 750: class 8.8 and preload possible", false,
       With(Hv(M20, CLASS_4_6),
            [](Fastener_Record& f) {
              f.own_strengths = 1;
              f.f_yb = 600;
              // 50 from 800 but 150 from 600, so class 8.8 is nearest. The stored 4.6 alone would
              // rule out preloading, so the result must come from the own strengths.
              f.f_ub = 750;
            }),
       0, "",
       [](const Fastener_Record& f) {
         EXPECT_EQ(f.reference_class, CLASS_8_8);
         EXPECT_EQ(f.preload_possible, 1);
       }},
      {"own stainless f_ub 600 between 500 and 700: class 50", false,
       With(Bolt(M20, CLASS_STAINLESS_80),
            [](Fastener_Record& f) {
              f.own_strengths = 1;
              f.f_yb = 400;
              // Equals the f_ub of class 6.8, yet class 50 is expected: a bolt given as stainless
              // is compared with the stainless classes only. 500 and 700 are equally near, and the
              // earlier one wins.
              f.f_ub = 600;
            }),
       0, "", [](const Fastener_Record& f) { EXPECT_EQ(f.strength_class, CLASS_STAINLESS_50); }},
  });
}

// The class a bolt stands for is the class the check stores, without the
// check: the input check judges the rail's bolts by it, also in a file
// whose stored class says otherwise (own 240/400 N/mm² stored with 8.8).
TEST_F(Fastener_Admissibility_Test, TheClassABoltStandsForIsTheOneTheCheckStores) {
  const struct Row {
    const char* source;
    int strength_class, own;
    // Left at 0 where own is 0, because the class alone then decides.
    double f_ub;
    int stands_for;
  } rows[] = {{"class 4.6", CLASS_4_6, 0, 0.0, CLASS_4_6},
              {"class 10.9", CLASS_10_9, 0, 0.0, CLASS_10_9},
              {"own 400 stored with 8.8", CLASS_8_8, 1, 400.0, CLASS_4_6},
              {"own 700: the lower of 600 and 800", CLASS_8_8, 1, 700.0, CLASS_6_8},
              {"own 750", CLASS_4_6, 1, 750.0, CLASS_8_8},
              {"own stainless 800", CLASS_STAINLESS_50, 1, 800.0, CLASS_STAINLESS_80}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Fastener_Record f = Hv(M20, row.strength_class);
    f.own_strengths = row.own;
    // Keeps f_yb below f_ub, for instance 240 for 400, so that no row runs into the report of a
    // yield strength above the tensile strength.
    f.f_yb = row.f_ub * 0.6;
    f.f_ub = row.f_ub;
    const Fastener_Record before = f;
    // Asked before the check runs, because the check overwrites strength_class and the question
    // would then start from the stored answer.
    EXPECT_EQ(Reference_Strength_Class(f), row.stands_for);
    // Finding the class must leave the record as it was; storing it is the check's task.
    EXPECT_EQ(f.strength_class, before.strength_class);
    Check_Fastener_Admissibility(&f, nullptr, 0);
    EXPECT_EQ(f.strength_class, row.stands_for);
  }
}

// The third argument asks for message boxes, which arrive on stderr here and can be captured.
// Batch mode is switched on last, as it would silence the boxes expected before it.
TEST_F(Fastener_Admissibility_Test, MessageBoxesOnlyWhenAskedAndNeverInBatchMode) {
  Fastener_Record injection = Fastener(FASTENER_INJECTION_BOLT, M10, CLASS_8_8);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Check_Fastener_Admissibility(&injection, nullptr, 1), 1);
  // The box of an input error: its title, then its lines.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), Cp("Eingabefehler\nSchraubengröße M10 nicht zugelassen\n\n"));

  Fastener_Record countersunk = Hv(M20, CLASS_10_9);
  // A box appears although the result is 0: notes are shown to the user as well, not just errors.
  // No preload is set here; the large width across flats is enough to cause the note.
  countersunk.countersunk = 1;
  testing::internal::CaptureStderr();
  EXPECT_EQ(Check_Fastener_Admissibility(&countersunk, nullptr, 1), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            Cp("Eingabefehler\nSenkschraube: Vorspannung der Schraube nicht möglich\n"));

  // The low anchor strength: the box says less than the list.
  Fastener_Record anchor = Fastener(FASTENER_ANCHOR_BOLT, M20, 0);
  anchor.material_index = FASTENER_STEEL_OWN_MATERIAL;
  // The values that give the purple shear line in the list; in the box the more general strength
  // text is expected.
  anchor.material = Own_Steel(200, 300);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Check_Fastener_Admissibility(&anchor, nullptr, 1), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Eingabefehler\nFestigkeit der Ankerschrauben nicht zugelassen\n");

  Fastener_Record again = Fastener(FASTENER_INJECTION_BOLT, M10, CLASS_8_8);
  // One capture spans both calls below: the first doesn't ask for boxes, the second asks in batch
  // mode. Both still return 1, so only the display is suppressed.
  testing::internal::CaptureStderr();
  EXPECT_EQ(Check_Fastener_Admissibility(&again, nullptr, 0), 1);
  Program.batch_mode = true;
  // Built afresh, because the call above has already completed the record.
  again = Fastener(FASTENER_INJECTION_BOLT, M10, CLASS_8_8);
  EXPECT_EQ(Check_Fastener_Admissibility(&again, nullptr, 1), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The flag is global and is set as a list line is written, not when the result is returned. A
// caller without a list has to rely on the return value.
TEST_F(Fastener_Admissibility_Test, OnlyAListLineMarksTheVerdict) {
  // Cleared first, since earlier tests in the same process may have written alarm lines.
  Verdict_Failure_Flag = 0;
  Fastener_Record f = Fastener(FASTENER_INJECTION_BOLT, M10, CLASS_8_8);
  EXPECT_EQ(Check_Fastener_Admissibility(&f, nullptr, 0), 1);
  EXPECT_EQ(Verdict_Failure_Flag, 0);
  f = Fastener(FASTENER_INJECTION_BOLT, M10, CLASS_8_8);
  // The text itself is discarded; the call is made for its effect on the flag.
  List_Text_Of([&](std::FILE* list) { Check_Fastener_Admissibility(&f, list, 0); });
  EXPECT_EQ(Verdict_Failure_Flag, 1);
  // Leaves the global flag clear for tests that run afterwards.
  Verdict_Failure_Flag = 0;
}

TEST_F(Fastener_Admissibility_Test, PinCheckOnItsOwnAndOtherTypes) {
  // Check_Pin_Material does nothing for other types.
  const Fastener_Record bolt = Bolt(M20, CLASS_4_8);
  Fastener_Record f = bolt;
  // Class 4.8 would be reported under the German annex by the full check; the pin check has to
  // pass over it in silence, even with boxes asked for.
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { EXPECT_EQ(Check_Pin_Material(&f, list, 1), 0); }), "");
  EXPECT_EQ(f, bolt);
  // A null record counts as nothing to check and gives 0, whereas the full check further down
  // returns 1 for it.
  EXPECT_EQ(Check_Pin_Material(nullptr, nullptr, 0), 0);

  Fastener_Record pin = Fastener(FASTENER_PIN, M5, 0);
  pin.pin_d = 40;
  // The note appears only while the German annex is off, so the test relies on the fixture
  // starting that way.
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { EXPECT_EQ(Check_Pin_Material(&pin, list, 0), 0); }), Plain(NOTE_PIN));
  EXPECT_EQ(pin.material.f_u, 420.0);

  // A type the check does not know is left as it is.
  Fastener_Record unknown = Bolt(M20, CLASS_8_8);
  unknown.type = 5;
  // Taken after the type is changed, so that the comparison covers what the check does and not the
  // line above.
  const Fastener_Record before = unknown;
  EXPECT_EQ(Check_Fastener_Admissibility(&unknown, nullptr, 0), 0);
  EXPECT_EQ(unknown, before);
  EXPECT_EQ(Check_Fastener_Admissibility(nullptr, nullptr, 0), 1);
  EXPECT_EQ(Is_Rule_Variant_Active(), 0);
}

}  // namespace
