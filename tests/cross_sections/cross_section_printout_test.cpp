// The description of a cross-section in the output list, byte for byte.
// Values are hand calculations: the welded I h 400, t_w 10, flanges
// 200 × 16, a 5: A = 2·3200 + 368·10 = 10080 mm², I_y = 10·368³/12 +
// 2·(200·16³/12 + 3200·192²) = 27759.62 cm⁴, I_z = 2·16·200³/12 +
// 368·10³/12 = 2136.40 cm⁴, U = 2·(400 + 200 + 190) = 158 cm, d_w = 368 -
// 2·5√2 = 353.86 mm, A_vy = 2·200·16, A_vz = 368·10 (EN 1993-1-1 6.2.6(3)).
#include "cross_sections/cross_section_printout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "cross_section_fixtures.h"
#include "cross_sections/cross_section_check.h"
#include "cross_sections/cross_section_values.h"
#include "materials/list_lines.h"
#include "output/list_capture.h"
#include "output/verdict_markers.h"
#include "support/code_page_text.h"

namespace {

using cross_section_test::Rolled;
using cross_section_test::Section;
using cross_section_test::Welded;
using materials_test::List_Text_Of;

// The section comes in by value, so a case can pass a temporary and whatever the printer does
// through the pointer stays in this copy. Block directives such as "2 0.5 2 0" and "#END_OF_TEXT"
// do not show in this text; a test that needs them has to capture the raw list itself.
std::string Print(Cross_Section s, int detailed, int with_values, int options = 0) {
  return List_Text_Of([&](std::FILE* list) { Print_Cross_Section(&s, list, detailed, with_values, options); });
}

// The search is by bytes, so a part with umlauts or index markup has to go through Cp before it
// can match.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Both flanges and both throats are equal on purpose: that selects the short symbols b_f, t_f and
// a single a. Different values would switch the output to the top and bottom symbols.
Cross_Section Welded_I() { return Welded(Section(PROFILE_I, 400, 10, 200, 16, 200, 16), 5, 5); }

// The dimensions are set as for a parametric section, so a test can show that the source, not the
// missing dimensions, suppresses them. The copy takes neither the terminating zero nor a length
// check: name has to fit the field, and the bytes after it stay as Init_Cross_Section left them.
Cross_Section Library(const char* name) {
  Cross_Section s = Rolled(Section(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7), 15, 0);
  s.source = SECTION_SOURCE_LIBRARY;
  std::memcpy(s.name, name, std::strlen(name));
  return s;
}

// The name replaces the dimension lines altogether, so the detailed flag makes no difference to a
// library profile.
TEST(CrossSectionPrintout, LibraryProfileWithoutValuesIsOneLine) {
  EXPECT_EQ(Print(Library("IPE300"), 0, 0), " Profil  IPE300\n");
  EXPECT_EQ(Print(Library("IPE300"), 1, 0), " Profil  IPE300\n");
  // With the material it follows on the same line.
  const std::string with_material = Print(Library("IPE300"), 0, 0, PRINT_SECTION_MATERIAL);
  // rfind with start position 0 can match only at the beginning, which makes this a prefix test.
  // The material text after "Stahlgüte" is left open.
  EXPECT_EQ(with_material.rfind(Cp(" Profil  IPE300, Stahlgüte"), 0), 0u) << with_material;
  // The descriptor route: no head line, only the material.
  Cross_Section descriptor = Library("IPE300");
  // Values are requested here but no material option is set, so nothing at all may be written, not
  // even the section values.
  descriptor.source = SECTION_SOURCE_DESCRIPTOR;
  EXPECT_EQ(Print(descriptor, 0, 1), "");
}

TEST(CrossSectionPrintout, WeldedIShortFormIndentedAndRestored) {
  // The raw capture is needed because the indent is visible only in the directive line that opens
  // a block.
  output_test::List_Capture list;
  Set_Paragraph_Indent(0.5);
  Cross_Section s = Welded_I();
  Print_Cross_Section(&s, list.get(), 0, 0, 0);
  // Checks the stored indent; the text written next checks that the restored value also reaches
  // the list.
  EXPECT_DOUBLE_EQ(Get_Paragraph_Indent(), 0.5);
  Write_List_Text(list.get(), "danach\n");
  Close_Text_Block(list.get());
  const std::string raw = list.text();
  // The head line keeps the caller's indent. Its block has to end before the parameter lines,
  // since the indent stands in the opening line of a block and a new one needs a new block.
  EXPECT_TRUE(Contains(raw, Cp("2 0.5 2 0\n-1\n Profilparameter (I-Profil):\n#END_OF_TEXT")));
  EXPECT_TRUE(Contains(raw, Cp("2 0.8 2 0\n-1\n h = 400.0 mm, t╬\\w╬r = 10.0 mm, b╬\\f╬r = 200.0 mm, "
                               "t╬\\f╬r = 16.0 mm\n Kehlnaht a = 5.0 mm\n#END_OF_TEXT")))
      << raw;
  // The following text must open a block of its own at 0.5. Had it been appended to the printer's
  // block, it would stand at 0.8.
  EXPECT_TRUE(Contains(raw, "2 0.5 2 0\n-1\n danach\n")) << raw;
  // The indent outlives this test, so it goes back to 0 for the tests that run later in the same
  // process.
  Set_Paragraph_Indent(0.0);
}

// The sixth value, z_s, moves to a second line. The centroid of this symmetric section lies at
// half the flange width, y_s = -200/2 = -100 mm, and at half the height, z_s = 400/2 = 200 mm.
TEST(CrossSectionPrintout, WeldedIShortValuesBreakTheLineAfterFiveItems) {
  EXPECT_EQ(Print(Welded_I(), 0, 1),
            Cp(" Profilparameter (I-Profil):\n"
               " h = 400.0 mm, t╬\\w╬r = 10.0 mm, b╬\\f╬r = 200.0 mm, t╬\\f╬r = 16.0 mm\n"
               " Kehlnaht a = 5.0 mm\n"
               " A = 100.80 cm², I╬\\y╬r = 27759.62 cm╬/4╬r, I╬\\z╬r = 2136.40 cm╬/4╬r, I╬\\T╬r = 67.41 cm╬/4╬r, "
               "y╬\\s╬r = -100.0 mm\n"
               " z╬\\s╬r = 200.0 mm\n"));
}

// The long form writes the words in front of the symbols and adds the derived lengths. The free
// flange part is c_f = (200 - 10)/2 - 5√2 = 87.93, printed as 87.9 mm.
TEST(CrossSectionPrintout, WeldedILongForm) {
  const std::string list = Print(Welded_I(), 1, 1);
  // The plastic moduli come from the limit-state search, which ends at the
  // steel line's ultimate strain (150 mm/m) with a small elastic core: they
  // lie just below the rigid-plastic closed forms of the plates,
  // W_pl,y = b t_f (h - t_f) + t_w (h - 2 t_f)^2 / 4 = 1567.36 cm3 and
  // W_pl,z = t_f b^2 / 2 + (h - 2 t_f) t_w^2 / 4 = 329.20 cm3, within 0.1 %.
  double w_y = 0.0, w_z = 0.0;
  const std::string w_line = Cp(" plastische Widerstandsmomente W╬\\pl,y╬r = ");
  const std::size_t at = list.find(w_line);
  // A fatal check, because the offsets below are computed from this position and would point
  // outside the text if the line were missing.
  ASSERT_NE(at, std::string::npos) << list;
  // Reading starts right behind the "= " and stops at the blank before the unit.
  ASSERT_EQ(std::sscanf(list.c_str() + at + w_line.size(), "%lf", &w_y), 1);
  // The search starts at the line already found, so the second modulus is taken from there or
  // later, never from earlier text.
  const std::size_t at_z = list.find(Cp("W╬\\pl,z╬r = "), at);
  ASSERT_NE(at_z, std::string::npos);
  ASSERT_EQ(std::sscanf(list.c_str() + at_z + Cp("W╬\\pl,z╬r = ").size(), "%lf", &w_z), 1);
  // Together with the upper bound below, the window is one-sided: W_pl,y may lie between 1565.79
  // and 1567.36 cm³. A value above the rigid-plastic one would mean more than full yielding of the
  // plates.
  EXPECT_NEAR(w_y, 1567.36, 1567.36e-3);
  EXPECT_LE(w_y, 1567.36);
  EXPECT_NEAR(w_z, 329.20, 329.20e-3);
  EXPECT_LE(w_z, 329.20);
  char w_y_text[32], w_z_text[32];
  // The number is formatted again with two decimals and put into the expected text. The final
  // comparison therefore still fails if the list prints another number of digits.
  std::snprintf(w_y_text, sizeof w_y_text, "%.2f", w_y);
  std::snprintf(w_z_text, sizeof w_z_text, "%.2f", w_z);
  std::string expected = Cp(" Profilparameter (I-Profil):\n"
                     " Gesamthöhe h = 400.0 mm, Stegdicke t╬\\w╬r = 10.0 mm\n"
                     " Flanschbreite b╬\\f╬r = 200.0 mm, Flanschdicke t╬\\f╬r = 16.0 mm\n"
                     " Kehlnaht a = 5.0 mm\n"
                     " geschweißtes Profil, Kehlnahtdicke a = 5.0 mm\n"
                     " Steghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = 353.9 mm\n"
                     " Breite einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\f╬r = 87.9 mm\n"
                     " Schwerpunktabstand von oben z╬\\s╬r = 200.0 mm\n"
                     " Querschnittsfläche A = 100.80 cm², Umfang U = 158.00 cm\n"
                     " Flächenträgheitsmomente I╬\\y╬r = 27759.62 cm╬/4╬r, I╬\\z╬r = 2136.40 cm╬/4╬r\n"
                     " plastische Widerstandsmomente W╬\\pl,y╬r = %W_Y% cm³, W╬\\pl,z╬r = %W_Z% cm³\n"
                     " wirksame Schubflächen A╬\\vy╬r = 64.00 cm², A╬\\vz╬r = 36.80 cm²\n"
                     " Torsionsträgheitsmoment I╬\\T╬r = 67.41 cm╬/4╬r\n");
  // Both placeholders are five characters long. The second one is searched for only after the
  // first replacement, so a change of length does no harm.
  expected.replace(expected.find("%W_Y%"), 5, w_y_text);
  expected.replace(expected.find("%W_Z%"), 5, w_z_text);
  EXPECT_EQ(list, expected);
  // The warping constant is never printed.
  EXPECT_FALSE(Contains(list, Cp("I╬\\w")));
  // The mode is global state that a print with plastic moduli must not leave changed, or later
  // calculations would run under another setting.
  EXPECT_EQ(Get_Plastic_Moduli_Mode(), 0);
}

// A round bar d 50 gets its plastic moduli in closed form, 4ρ³/3 =
// 20.83 cm³: the line appears exactly when they were computed.
TEST(CrossSectionPrintout, PlasticModuliWhereComputed) {
  // The height alone carries the diameter. With ρ = 25 mm the modulus is 4·15625/3 = 20833 mm³.
  const std::string list = Print(Section(PROFILE_ROUND_BAR, 50, 0, 0, 0), 1, 1);
  EXPECT_TRUE(Contains(list, Cp(" plastische Widerstandsmomente W╬\\pl,y╬r = 20.83 cm·, W╬\\pl,z╬r = 20.83 cm·\n")))
      << list;
  EXPECT_EQ(Get_Plastic_Moduli_Mode(), 0);
}

// A flat bar's short line without values carries the material; without
// the material option it ends as every line does.
TEST(CrossSectionPrintout, FlatBarLineCarriesTheMaterial) {
  const Cross_Section bar = Section(PROFILE_FLAT_BAR, 100, 10, 0, 0);
  std::string list = Print(bar, 0, 0, PRINT_SECTION_MATERIAL);
  // The leading line break ties the match to the start of the dimension line, so the material has
  // to follow on that same line.
  EXPECT_TRUE(Contains(list, Cp("\n h = 100.0 mm, t = 10.0 mm, Stahlgüte"))) << list;
  // PRINT_MATERIAL_E on its own does not bring in the material, hence the exact comparison of the
  // whole text.
  list = Print(bar, 0, 0, PRINT_MATERIAL_E);
  EXPECT_EQ(list, Cp(" Profilparameter (Flachstahl):\n h = 100.0 mm, t = 10.0 mm\n"));
}

// Values are requested, yet the message takes the place of both dimensions and values. The marker
// is fetched from its function so that the test does not depend on its spelling.
TEST(CrossSectionPrintout, KindZeroIsNotPossible) {
  EXPECT_EQ(Print(Section(PROFILE_NONE, 0, 0, 0, 0), 0, 1),
            Cp(" Profilparameter (Default):\n ╬HProfil nicht möglich ") + Get_Red_Alarm_Marker() + "\n");
}

// The sections are built first because some need fields that the fixture functions do not set. The
// table then pairs them with their expected lines.
TEST(CrossSectionPrintout, DimensionLinesOfTheKinds) {
  Cross_Section unequal = Welded(Section(PROFILE_I, 400, 10, 300, 20, 200, 16), 5, 4);
  Cross_Section through = Welded(Section(PROFILE_I, 400, 10, 200, 16, 200, 16), 5, 5);
  // The flag outranks the throat: a_u is still 5, but the bottom junction must read
  // "durchgeschweißt".
  through.through_welded_bottom = 1;
  Cross_Section channel = Rolled(Section(PROFILE_U, 200, 8.5, 75, 11.5), 11.5, 6);
  Cross_Section angle = Rolled(Section(PROFILE_ANGLE, 100, 10, 100, 10), 12, 6);
  // Throats of 0 on a welded angle or Z stand for a full-penetration joint. The two different leg
  // thicknesses also force t_1 and t_2 instead of one t.
  Cross_Section unequal_angle = Welded(Section(PROFILE_ANGLE, 150, 12, 100, 10), 0, 0);
  Cross_Section tee = Welded(Section(PROFILE_T, 200, 10, 200, 15), 4, 0);
  Cross_Section zed = Welded(Section(PROFILE_Z, 200, 4, 100, 4), 0, 0);
  Cross_Section box = Section(PROFILE_BOX, 400, 10, 300, 15, 300, 15);
  // Overhangs are not among the six dimensions, so they are set by hand. With them the flange data
  // move to a second line; the plain box keeps one line with b_ü = 0.0.
  box.b_uo = 50;
  box.b_uu = 30;
  Cross_Section plain_box = Section(PROFILE_BOX, 400, 10, 300, 15, 300, 15);
  Cross_Section hot = Rolled(Section(PROFILE_CHS, 200, 10, 0, 0), 0, 0);
  // Only this flag separates "warmgefertigt" from "kaltgefertigt"; the radii of 0 keep any mention
  // of a radius out of the line.
  hot.hot_finished = 1;
  Cross_Section cold = Rolled(Section(PROFILE_CHS, 200, 10, 0, 0), 0, 0);
  Cross_Section rhs = Rolled(Section(PROFILE_RHS, 200, 8, 100, 8), 20, 12);
  // Throats below 3 mm as entered (the check raises them for the section
  // values only): the digits that keep them below 3 mm, once "3.0 mm".
  Cross_Section thin_throats = Welded(Section(PROFILE_I, 400, 10, 200, 16, 200, 16), 5, 2.95);
  // One decimal would give 3.0 and two would give 3.00, so three are needed here, while 2.95 is
  // already distinct with two.
  Cross_Section thin_tee = Welded(Section(PROFILE_T, 200, 10, 200, 15), 2.999, 0);
  const struct Case {
    const char* source;
    Cross_Section section;
    int detailed;
    const char* expected;  // the lines under the head line
  } cases[] = {
      {"rolled I, one radius", Rolled(Section(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7), 15, 0), 0,
       " h = 300.0 mm, t╬\\w╬r = 7.1 mm, b╬\\f╬r = 150.0 mm, t╬\\f╬r = 10.7 mm, gewalzt mit r = 15.0 mm\n"},
      {"unequal flanges and junctions", unequal, 0,
       " h = 400.0 mm, t╬\\w╬r = 10.0 mm, b╬\\fo╬r = 300.0 mm, t╬\\fo╬r = 20.0 mm, b╬\\fu╬r = 200.0 mm, "
       "t╬\\fu╬r = 16.0 mm, oben Kehlnaht a╬\\o╬r = 5.0 mm, unten Kehlnaht a╬\\u╬r = 4.0 mm\n"},
      {"unequal flanges, long", unequal, 1,
       " Gesamthöhe h = 400.0 mm, Stegdicke t╬\\w╬r = 10.0 mm\n"
       " Flanschbreite oben b╬\\fo╬r = 300.0 mm, Flanschdicke oben t╬\\fo╬r = 20.0 mm\n"
       " Flanschbreite unten b╬\\fu╬r = 200.0 mm, Flanschdicke unten t╬\\fu╬r = 16.0 mm, "
       "oben Kehlnaht a╬\\o╬r = 5.0 mm, unten Kehlnaht a╬\\u╬r = 4.0 mm\n"
       " geschweißtes Profil: oben Kehlnaht a╬\\o╬r = 5.0 mm, unten Kehlnaht a╬\\u╬r = 4.0 mm\n"},
      {"through-welded bottom, long", through, 1,
       " Gesamthöhe h = 400.0 mm, Stegdicke t╬\\w╬r = 10.0 mm\n"
       " Flanschbreite b╬\\f╬r = 200.0 mm, Flanschdicke t╬\\f╬r = 16.0 mm\n"
       " oben Kehlnaht a╬\\o╬r = 5.0 mm, unten durchgeschweißt\n"
       " geschweißtes Profil: oben Kehlnaht a╬\\o╬r = 5.0 mm, unten durchgeschweißt (DHV-Naht)\n"},
      {"channel shows its root radius only", channel, 0,
       " h = 200.0 mm, t╬\\w╬r = 8.5 mm, l = 75.0 mm, t╬\\f╬r = 11.5 mm, gewalzt mit r = 11.5 mm\n"},
      {"channel, long: both radii in the junction line", channel, 1,
       " Profilhöhe h = 200.0 mm, Stegdicke t╬\\w╬r = 8.5 mm\n"
       " Schenkellängen l = 75.0 mm, Schenkeldicken t╬\\f╬r = 11.5 mm, gewalzt mit r = 11.5 mm\n"
       " gewalztes Profil, Ausrundungsradien r = 11.5 mm, r╬\\2╬r = 6.0 mm\n"},
      {"angle, two radii", angle, 0,
       " l╬\\1╬r = 100.0 mm, l╬\\2╬r = 100.0 mm, t = 10.0 mm, gewalzt mit r = 12.0 mm, r╬\\2╬r = 6.0 mm\n"},
      {"unequal angle, welded, long", unequal_angle, 1,
       " Schenkellänge 1 l╬\\1╬r = 150.0 mm, Schenkeldicke 1 t╬\\1╬r = 12.0 mm\n"
       " Schenkellänge 2 l╬\\2╬r = 100.0 mm, Schenkeldicke 2 t╬\\2╬r = 10.0 mm, durchgeschweißt\n"},
      {"T, fillet weld", tee, 0,
       " h = 200.0 mm, t╬\\w╬r = 10.0 mm, b╬\\f╬r = 200.0 mm, t╬\\f╬r = 15.0 mm, Kehlnaht a = 4.0 mm\n"},
      {"T, long", tee, 1,
       " Gesamthöhe h = 200.0 mm, Stegdicke t╬\\w╬r = 10.0 mm\n"
       " Flanschbreite b╬\\f╬r = 200.0 mm, Flanschdicke t╬\\f╬r = 15.0 mm, Kehlnaht a = 4.0 mm\n"
       " geschweißtes Profil, Kehlnahtdicke a = 4.0 mm\n"},
      {"a throat of 2.95 mm beside one of 5 mm", thin_throats, 1,
       " Gesamthöhe h = 400.0 mm, Stegdicke t╬\\w╬r = 10.0 mm\n"
       " Flanschbreite b╬\\f╬r = 200.0 mm, Flanschdicke t╬\\f╬r = 16.0 mm\n"
       " oben Kehlnaht a╬\\o╬r = 5.0 mm, unten Kehlnaht a╬\\u╬r = 2.95 mm\n"
       " geschweißtes Profil: oben Kehlnaht a╬\\o╬r = 5.0 mm, unten Kehlnaht a╬\\u╬r = 2.95 mm\n"},
      {"T, a throat of 2.999 mm, long", thin_tee, 1,
       " Gesamthöhe h = 200.0 mm, Stegdicke t╬\\w╬r = 10.0 mm\n"
       " Flanschbreite b╬\\f╬r = 200.0 mm, Flanschdicke t╬\\f╬r = 15.0 mm, Kehlnaht a = 2.999 mm\n"
       " geschweißtes Profil, Kehlnahtdicke a = 2.999 mm\n"},
      {"Z, one thickness: flange (b + t_w)/2", zed, 0,
       " h = 200.0 mm, b = 100.0 mm (b╬\\f╬r = 52.0 mm), t = 4.0 mm, durchgeschweißt\n"},
      {"Z, long", zed, 1,
       " Profilhöhe h = 200.0 mm, Profilbreite b = 100.0 mm (Flanschbreite b╬\\f╬r = 52.0 mm), "
       "Flansch-, Stegdicke t = 4.0 mm, durchgeschweißt\n"},
      {"box with overhangs", box, 0,
       " h = 400.0 mm, t╬\\w╬r = 10.0 mm (2x), b╬\\f╬r = 300.0 mm\n"
       " b╬\\üo╬r = 50.0 mm, t╬\\fo╬r = 15.0 mm, b╬\\üu╬r = 30.0 mm, t╬\\fu╬r = 15.0 mm\n"},
      {"box with overhangs, long", box, 1,
       " Gesamthöhe h = 400.0 mm, Stegdicke t╬\\w╬r = 10.0 mm\n"
       " Flanschbreite b╬\\f╬r = 300.0 mm\n"
       " Flanschdicken t╬\\fo╬r = 15.0 mm, t╬\\fu╬r = 15.0 mm, Überstande b╬\\üo╬r = 50.0 mm, "
       "b╬\\üu╬r = 30.0 mm\n"},
      {"box without overhangs", plain_box, 0,
       " h = 400.0 mm, t╬\\w╬r = 10.0 mm (2x), b╬\\f╬r = 300.0 mm, b╬\\ü╬r = 0.0 mm, t╬\\f╬r = 15.0 mm\n"},
      {"CHS warm", hot, 0, " d = 200.0 mm, t = 10.0 mm, warmgefertigt\n"},
      {"CHS kalt, long", cold, 1, " Durchmesser d = 200.0 mm, Wanddicke t = 10.0 mm, kaltgefertigt\n"},
      {"RHS, both radii: forming on a line of its own", rhs, 0,
       " h = 200.0 mm, t╬\\w╬r = 8.0 mm, b = 100.0 mm, t╬\\f╬r = 8.0 mm, gewalzt mit r = 20.0 mm, "
       "r╬\\2╬r = 12.0 mm\n kaltgefertigt\n"},
      {"flat bar", Section(PROFILE_FLAT_BAR, 100, 10, 0, 0), 0, " h = 100.0 mm, t = 10.0 mm\n"},
      {"flat bar, long", Section(PROFILE_FLAT_BAR, 100, 10, 0, 0), 1, " Höhe h = 100.0 mm, Dicke t = 10.0 mm\n"},
      {"trapezoid", Section(PROFILE_TRAPEZOID, 300, 6, 100, 6, 250, 0), 0,
       " h = 300.0 mm, b╬\\f╬r = 100.0 mm, t = 6.0 mm, b = 250.0 mm\n"},
  };
  for (const Case& c : cases) {
    // Names the table row in a failure message, as the assertions below are shared by the whole
    // table.
    SCOPED_TRACE(c.source);
    const std::string list = Print(c.section, c.detailed, 0);
    const std::size_t head = list.find('\n');
    // Without a line break, npos + 1 wraps to 0 and the whole text would be compared as if it had
    // no head line. The fatal check prevents that, at the price of skipping the remaining rows.
    ASSERT_NE(head, std::string::npos) << list;
    EXPECT_EQ(list.substr(head + 1), Cp(c.expected));
  }
}

// L 100 × 100 × 10 with sharp corners: A = 1900 mm², the centroid 28.684 mm
// from the backs of the legs, I_y = I_z = 10·100³/12 + 1000·21.316² +
// 90·10³/12 + 900·23.684² = 180.00 cm⁴, |I_yz| = 1000·23.684·21.316 +
// 900·26.316·23.684 = 106.58 cm⁴; principal moments 180.00 ± 106.58 at 45°.
TEST(CrossSectionPrintout, EqualLegAngleWithProductMomentAndPrincipalAxes) {
  // The expected parts stop before I_yz and before the angle, then resume at the digits, so
  // neither sign is fixed by this test. The second principal moment is 73.43, not 73.42, because
  // the unrounded values are subtracted: 180.0044 - 106.5789 = 73.4254.
  const std::string list = Print(Welded(Section(PROFILE_ANGLE, 100, 10, 100, 10), 0, 0), 1, 1);
  EXPECT_TRUE(Contains(list, Cp(" Flächenträgheitsmomente I╬\\y╬r = 180.00 cm╬/4╬r, I╬\\z╬r = 180.00 cm╬/4╬r, I╬\\yz╬r = ")))
      << list;
  EXPECT_TRUE(Contains(list, Cp("106.58 cm╬/4╬r\n Hauptträgheitsmomente I╬\\┴╬r = 286.58 cm╬/4╬r, I╬\\Ë╬r = 73.43 "
                                "cm╬/4╬r, Hauptachsendrehwinkel ║ = ")))
      << list;
  EXPECT_TRUE(Contains(list, Cp("45.00°\n"))) << list;
  EXPECT_TRUE(Contains(list, Cp(" Schwerpunktabstand von links oben y╬\\s╬r = ")));
}

// Equal I_y and I_z: whichever way their difference rounds, the first
// principal moment is m + |I_yz|.
TEST(CrossSectionPrintout, PrincipalMomentsOfEqualMomentsDoNotDependOnRoundingNoise) {
  // These are the moments of the angle section above in mm⁴. The noise shifts I_y by only 0.00018
  // mm⁴, far below the tolerance of 1, but it flips the sign of I_y - I_z. The negative I_yz shows
  // that its magnitude counts.
  const double I = 1.8e6, I_yz = -1.0658e6;
  for (const double noise : {0.0, 1e-10, -1e-10}) {
    SCOPED_TRACE(noise);
    double first = 0, second = 0;
    Calc_Principal_Moments(I * (1.0 + noise), I, I_yz, &first, &second);
    EXPECT_NEAR(first, I + std::fabs(I_yz), 1.0);
    EXPECT_NEAR(second, I - std::fabs(I_yz), 1.0);
  }
  // Unequal moments: I_y 300, I_z 100, I_yz 100: m 200 ± √(100² + 100²).
  double first = 0, second = 0;
  // Half the difference is 100, so the root is 141.42 and the results are 341.42 and 58.58.
  Calc_Principal_Moments(300, 100, 100, &first, &second);
  EXPECT_NEAR(first, 200 + std::sqrt(2e4), 1e-9);
  EXPECT_NEAR(second, 200 - std::sqrt(2e4), 1e-9);
}

// Every plate of the girder thicker than 40 mm names the strength of its own
// thickness, band and source, in the order top flange, web, bottom flange
// (S355: 315/470 N/mm² for 80 < t <= 100 mm, EN 10025-2; 335/470 N/mm² for
// 40 < t <= 80 mm, EN 1993-1-1 Table 3.1); the 12 mm web gives no line, nor does a
// T's 30 mm web or a section without plates.
TEST(CrossSectionPrintout, EachPlateThickerThan40mmNamesItsBand) {
  Cross_Section girder = Welded(Section(PROFILE_I, 700, 12, 320, 90, 320, 45), 5, 5);
  girder.material.grade = 2;
  // Fatal, so that the strengths are compared only for a girder the check accepts.
  ASSERT_EQ(Check_Cross_Section(&girder, nullptr, 0, ""), 0);
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { Print_Section_Plate_Strengths(&girder, list); }),
            Cp(" Obergurt (t = 90.0 mm): f╬\\y╬r = 315 N/mm², f╬\\u╬r = 470 N/mm² für 80 < t ≤ 100 mm (EN 10025-2)\n"
               " Untergurt (t = 45.0 mm): f╬\\y╬r = 335 N/mm², f╬\\u╬r = 470 N/mm² für 40 < t ≤ 80 mm (EN 1993-1-1 Table 3.1)\n"));
  // Here the web is the thick plate: 50 mm gives the one line, and the 30 mm flange stays below
  // the limit and gives none.
  Cross_Section t_section = Section(PROFILE_T, 300, 50, 300, 30);
  t_section.material.grade = 2;
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { Print_Section_Plate_Strengths(&t_section, list); }),
            Cp(" Steg (t = 50.0 mm): f╬\\y╬r = 335 N/mm², f╬\\u╬r = 470 N/mm² für 40 < t ≤ 80 mm (EN 1993-1-1 Table 3.1)\n"));
  // Its plates would be 50 mm thick, so the empty result comes from the kind and not from the
  // dimensions.
  Cross_Section none = Section(PROFILE_NONE, 700, 50, 300, 50);
  EXPECT_EQ(List_Text_Of([&](std::FILE* list) { Print_Section_Plate_Strengths(&none, list); }), "");
}

}  // namespace
