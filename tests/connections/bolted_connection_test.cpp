// The bolted-connection record and its input check: the normalisation by
// fastener kind and the unusable inputs, with the list lines compared with
// the texts the check writes, the same result and record without a list,
// and a second run that changes nothing.
#include "connections/bolted_connection.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "connection_test_support.h"
#include "support/code_page_text.h"

namespace {

using namespace connection_test;

// The blank at the end belongs to the text: Input_Error appends the red mark directly, while
// Red_Line puts its own blank between text and mark.
const std::string INPUT_ERROR_TEXT = "╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden ";

std::string Red_Line(const std::string& text) { return " " + Cp(text) + " " + Red() + "\n"; }
std::string Input_Error() { return " " + Cp(INPUT_ERROR_TEXT) + Red() + "\n"; }

class Bolted_Connection_Input_Test : public Connection_Test {
 protected:
  // Builds on the rail bolt, so plates and distances are those of the bolt cases. The steel is
  // given by index only; the check has to fill in its strengths, f_y 340 in the case below, with
  // the German annex on.
  Bolted_Connection Pin() const {
    Bolted_Connection r = Rail_Bolt();
    r.fastener.type = FASTENER_PIN;
    r.fastener.pin_d = 30.0;
    r.fastener.d0 = 31.0;
    r.fastener.material_index = 0;  // "Festigkeitsklasse 4.8"
    return r;
  }
};

TEST_F(Bolted_Connection_Input_Test, InitialisedAsTheRecordDescribes) {
  Bolted_Connection r;
  // Two fields get values that differ from the initial ones, so that the test shows they are reset
  // and not merely left as they were.
  r.U_max = 3.0;
  r.fastener.type = FASTENER_PIN;
  Init_Bolted_Connection(&r);
  EXPECT_EQ(r.shear_category, SHEAR_CATEGORY_A);
  EXPECT_EQ(r.tension_category, 4);
  EXPECT_EQ(r.shear_planes, 1);
  EXPECT_EQ(r.fastener.type, FASTENER_BOLT);
  EXPECT_EQ(r.factors, nullptr);
  EXPECT_EQ(r.U_max, 0.0);
  EXPECT_EQ(r.plate_1.material.E, 210000.0);
  Init_Bolted_Connection(nullptr);  // nothing happens
  // A missing record counts as no error: the result is 0, the same as for a valid one.
  EXPECT_EQ(Check_Bolted_Connection_Input(nullptr, nullptr), 0);
}

TEST_F(Bolted_Connection_Input_Test, KindsAndUnusableInputs) {
  struct Case {
    const char* source;
    bool german;                                          // NA_DE on (the pin and rivet steels are its own)
    std::function<void(Bolted_Connection&)> change;       // of the rail bolt
    int result;
    std::string lines;                                    // code page 850
    std::function<void(const Bolted_Connection&)> check;  // of the record after the check
  };
  const auto pin = [this](Bolted_Connection& r) { r = Pin(); };
  // For a refused input the list holds the specific cause first and the general input error after
  // it, and the result is 1. The cause is marked red except for the plate thicknesses, whose line
  // has no mark.
  const std::vector<Case> cases = {
      {"the rail bolt passes silently, strengths derived for t", false, nullptr, 0, "",
       [](const Bolted_Connection& r) {
         EXPECT_EQ(r.plate_1.material.f_u, 360.0);
         EXPECT_EQ(r.fastener.d, 16.0);
         EXPECT_EQ(r.option_flags, CONNECTION_PLATE_2_NOT_VERIFIED);
       }},
      {"a single rivet in a single-lap joint (p1 = p2 = 0) is refused", true,
       [](Bolted_Connection& r) {
         r.fastener.type = FASTENER_RIVET;
         r.fastener.d0 = 17.0;
       },
       1, Red_Line("Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden") + Input_Error(), nullptr},
      {"a rivet with a spacing passes", true,
       [](Bolted_Connection& r) {
         r.fastener.type = FASTENER_RIVET;
         r.fastener.d0 = 17.0;
         // One spacing is enough to show that there is more than one rivet; p2 stays 0.
         r.p1 = 50.0;
       },
       0, "", nullptr},
      {"all five distances zero", false, [](Bolted_Connection& r) { r.e1_1 = r.e1_2 = 0.0; }, 1,
       Red_Line("Fehler bei den Schraubenabständen") + Input_Error(), nullptr},
      {"one distance of 0.002 mm is a distance", false,
       [](Bolted_Connection& r) {
         r.e1_1 = r.e1_2 = 0.0;
         // Just enough to count as given, so the check refuses only when all the distances are
         // practically zero.
         r.e2 = 0.002;
       },
       0, "", nullptr},
      {"plate 1 of 0.999 mm", false, [](Bolted_Connection& r) { r.plate_1.t = 0.999; }, 1,
       " " + Cp("Fehler in den Blechdicken") + "\n" + Input_Error(), nullptr},
      {"plate 2 of 1.0 mm passes", false, [](Bolted_Connection& r) { r.plate_2.t = 1.0; }, 0, "", nullptr},
      {"countersunk t_k,s 9 in 10 mm passes", false,
       [](Bolted_Connection& r) {
         r.fastener.countersunk = 1;
         // The limit itself is allowed: 9 = 10 - 1. The next row, with 9 > 9.9 - 1 = 8.9, is
         // refused.
         r.fastener.t_ks = 9.0;
         r.plate_1.t = 10.0;
       },
       0, "", nullptr},
      {"countersunk t_k,s 9 in 9.9 mm", false,
       [](Bolted_Connection& r) {
         r.fastener.countersunk = 1;
         r.fastener.t_ks = 9.0;
         r.plate_1.t = 9.9;
       },
       1, Red_Line("Senkschraube: t╬\\k,s╬r > t╬\\1╬r - 1 mm") + Input_Error(), nullptr},
      {"countersink t_m,s 19.5 in plate 2 of 20 mm", false,
       [](Bolted_Connection& r) {
         r.fastener.countersunk = 1;
         // The nut-side value is held against plate 2, not plate 1: 19.5 > 20 - 1 = 19.
         r.fastener.t_ms = 19.5;
       },
       1, Red_Line("Senkschraube: t╬\\m,s╬r > t╬\\2╬r - 1 mm") + Input_Error(), nullptr},
      {"tapped hole, Delta e = t2 + 0.001 passes with one shear plane and the thread", false,
       [](Bolted_Connection& r) {
         r.fastener.tapped_hole = 1;
         // The engagement may exceed t2 by a small tolerance: 0.001 passes here and 0.003 is
         // refused in the next row. The two planes set below must come back as one, with the
         // thread flag added.
         r.fastener.engagement = r.plate_2.t + 0.001;
         r.shear_planes = 2;
       },
       0, "",
       [](const Bolted_Connection& r) {
         EXPECT_EQ(r.shear_planes, 1);
         EXPECT_EQ(r.option_flags, CONNECTION_PLATE_2_NOT_VERIFIED | CONNECTION_THREAD_IN_SHEAR_PLANE);
       }},
      {"tapped hole, Delta e = t2 + 0.003", false,
       [](Bolted_Connection& r) {
         r.fastener.tapped_hole = 1;
         r.fastener.engagement = r.plate_2.t + 0.003;
       },
       1, Red_Line("Schraube im Bohrloch mit Gewinde: Δe > t╬\\2╬r") + Input_Error(), nullptr},
      {"a preloaded bolt gets the hint only", false,
       [](Bolted_Connection& r) {
         r.fastener.large_flats = 1;
         // Preloading yields a purple hint only; the result stays 0 and the verification can go
         // on.
         r.fastener.preloaded = 1;
       },
       0,
       " " + Cp("gleitfeste Verbindung: i.A. Schernachweis nach Kategorie B oder C erforderlich ") + Purple() + "\n",
       nullptr},
      {"a class beyond the table", false, [](Bolted_Connection& r) { r.fastener.strength_class = 12; }, 1,
       Red_Line("Kategorie A: Fehler Festigkeitsklasse") + Input_Error(), nullptr},
      {"an injection bolt loses the thread flag outside a tapped hole", false,
       [](Bolted_Connection& r) {
         r.fastener.type = FASTENER_INJECTION_BOLT;
         r.fastener.size = 6;  // M20
         // The flag is set on purpose so that the check has something to remove; the expected
         // record keeps only the rail bolt's own option.
         r.option_flags |= CONNECTION_THREAD_IN_SHEAR_PLANE;
       },
       0, "", [](const Bolted_Connection& r) { EXPECT_EQ(r.option_flags, CONNECTION_PLATE_2_NOT_VERIFIED); }},
      {"an anchor bolt: one plane, e1_2 0, the concrete area 3 Delta e + p", false,
       [](Bolted_Connection& r) {
         r.fastener.type = FASTENER_ANCHOR_BOLT;
         r.fastener.size = 6;  // M20
         r.fastener.strength_class = CLASS_4_6;
         r.fastener.material_index = ANCHOR_STEEL_BOLT_CLASS;
         r.fastener.tapped_hole = 1;
         // The concrete area grows with the embedment: b = 3·50 + p1 = 150 + 10 = 160 mm and l =
         // 150 + p2 = 170 mm. Unequal spacings show which one belongs to which side.
         r.fastener.engagement = 50.0;
         r.plate_2.t = 300.0;
         r.p1 = 10.0;
         r.p2 = 20.0;
         r.shear_planes = 2;
       },
       0, "",
       [](const Bolted_Connection& r) {
         EXPECT_EQ(r.shear_planes, 1);
         EXPECT_EQ(r.e1_2, 0.0);
         EXPECT_EQ(r.plate_2.b, 160.0);
         EXPECT_EQ(r.plate_2.l, 170.0);
         EXPECT_TRUE(r.option_flags & CONNECTION_THREAD_IN_SHEAR_PLANE);
       }},
      {"an anchor deeper than the foundation", false,
       [](Bolted_Connection& r) {
         r.fastener.type = FASTENER_ANCHOR_BOLT;
         r.fastener.size = 6;
         r.fastener.strength_class = CLASS_4_6;
         r.fastener.material_index = ANCHOR_STEEL_BOLT_CLASS;
         r.fastener.tapped_hole = 1;
         r.fastener.engagement = 50.0;
         // Less than the embedment of 50 mm, so the anchor would come out of the foundation.
         r.plate_2.t = 45.0;
       },
       1, Red_Line("Ankerschraube: Verankerungstiefe Δe > t╬\\f╬r") + Input_Error(), nullptr},
      {"a pin gets two shear planes whatever was set", true, pin, 0, "",
       [](const Bolted_Connection& r) {
         EXPECT_EQ(r.shear_planes, 2);
         EXPECT_EQ(r.fastener.material.f_y, 340.0);
       }},
      {"a pin with a thin eye bar", true,
       [&](Bolted_Connection& r) {
         // Has to come first: it replaces the whole record, so a thickness set before it would be
         // lost.
         pin(r);
         r.plate_2.t = 0.5;
       },
       1, " " + Cp("Fehler in den Blechdicken") + "\n" + Input_Error(), nullptr},
      {"a pin without a diameter", true,
       [&](Bolted_Connection& r) {
         pin(r);
         r.fastener.pin_d = 0.0;
       },
       1, Red_Line("Bolzendurchmesser = 0.0 mm") + Input_Error(), nullptr},
      // Mended: a kind no verification knows used to pass unchanged and
      // reach no branch, so nothing was verified and nothing failed.
      {"a fastener kind outside 0..4 is an input error", false, [](Bolted_Connection& r) { r.fastener.type = 7; }, 1,
       Red_Line("Unbekannte Art des Verbindungsmittels (7)") + Input_Error(), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    // Set for each row, before the check runs, so that a row does not depend on the annex its
    // predecessor used.
    Use_German_Annex(c.german);
    Bolted_Connection original = Rail_Bolt();
    if (c.change) c.change(original);
    // The check changes the record it is given, so the untouched original is kept to start the run
    // without a list from the same input.
    Bolted_Connection r = original;
    int result = -1;
    EXPECT_EQ(List_Text_Of([&](std::FILE* list) { result = Check_Bolted_Connection_Input(&r, list); }), c.lines);
    EXPECT_EQ(result, c.result);
    if (c.check) c.check(r);
    Bolted_Connection silent = original;
    EXPECT_EQ(Check_Bolted_Connection_Input(&silent, nullptr), c.result);
    // Compares the whole record: leaving out the list must not skip any of the normalisation, also
    // when the input is refused.
    EXPECT_EQ(silent, r);
    // A second run finds the same and changes nothing.
    Bolted_Connection again = r;
    // Feeds the result back in. The derived values therefore have to be set from the inputs, not
    // added to: the anchor's b must stay 160 mm on the second run.
    EXPECT_EQ(Check_Bolted_Connection_Input(&again, nullptr), c.result);
    EXPECT_EQ(again, r);
  }
}

}  // namespace
