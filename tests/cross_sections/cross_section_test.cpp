// The cross-section record: initialisation, copy and comparison, the
// family test and the small geometry functions.  Expected values are hand
// calculations from the closed forms named with each case.
#include "cross_sections/cross_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "cross_section_fixtures.h"

namespace {

using cross_section_test::Expect_Close;
using cross_section_test::Section;

// The fields are filled with non-default values first, so the zeros and blanks checked below can
// only come from the initialisation and not from memory that happened to be clear.
TEST(CrossSectionRecord, InitialisedRecordIsEmptyWithSteelDefaultsAndBlankName) {
  Cross_Section s;
  s.kind = PROFILE_I;
  s.h = 300.0;
  s.A = 5000.0;
  s.rolled = 1;
  std::strcpy(s.name, "IPE300");
  Init_Cross_Section(&s);
  EXPECT_EQ(s.source, SECTION_SOURCE_PARAMETRIC);
  EXPECT_EQ(s.kind, PROFILE_NONE);
  EXPECT_EQ(s.h, 0.0);
  EXPECT_EQ(s.A, 0.0);
  EXPECT_EQ(s.rolled, 0);
  // Reading the name as a C string checks two things at once: 39 blanks and a terminator straight
  // after them.
  EXPECT_EQ(std::string(s.name), std::string(39, ' '));
  EXPECT_EQ(s.material.E, 210000.0);
  // G follows from E / (2 (1 + nu)): with nu 0.3 the divisor is 2.6, which gives about 80769.
  EXPECT_DOUBLE_EQ(s.material.G, 210000.0 / 2.6);
  EXPECT_EQ(s.material.nu, 0.3);
  EXPECT_EQ(Get_Max_Plate_Thickness(s), 0.0);
  Init_Cross_Section(nullptr);  // nothing happens
}

TEST(CrossSectionRecord, CopyTakesEveryFieldButKeepsTheDestinationsManagerFlag) {
  // After the kind, the arguments run h, t_w, b_fo, t_fo, b_fu, t_fu; the tests below rely on this
  // order.
  Cross_Section source = Section(PROFILE_I, 400, 10, 200, 16, 200, 16);
  source.a_o = 5.0;
  source.I_y = 2.775e8;
  source.material.grade = 3;
  source.material.f_y = 355.0;
  // Seven bytes are the text without its terminator, so whatever stood behind it in the name field
  // stays in place.
  std::memcpy(source.name, "HEA 400", 7);
  // Swaps 0 and 1, so that a copy which also took this flag would show up in the comparison with a
  // fresh record.
  source.new_manager = 1 - source.new_manager;

  Cross_Section destination;
  Copy_Cross_Section(&source, &destination);
  Cross_Section fresh;
  // The expected flag is read from a newly initialised record, so the test does not depend on
  // which value initialisation gives it.
  Init_Cross_Section(&fresh);
  EXPECT_EQ(destination.new_manager, fresh.new_manager);
  EXPECT_EQ(destination.kind, PROFILE_I);
  EXPECT_EQ(destination.a_o, 5.0);
  EXPECT_EQ(destination.I_y, 2.775e8);
  EXPECT_EQ(destination.material, source.material);
  // Compares the whole field byte by byte; a string comparison would stop at the first terminator
  // and miss differences behind it.
  EXPECT_EQ(std::memcmp(destination.name, source.name, PROFILE_NAME_SIZE), 0);

  // A record copied onto itself stays as it was (apart from the flag).
  Copy_Cross_Section(&destination, &destination);
  EXPECT_EQ(destination.h, 400.0);
  EXPECT_EQ(destination.material.f_y, 355.0);

  Copy_Cross_Section(nullptr, &destination);  // none: the destination is left initialised
  EXPECT_EQ(destination.kind, PROFILE_NONE);
  Copy_Cross_Section(&source, nullptr);
}

// Each case changes a copy of one welded section and compares it with the unchanged one. Lengths
// 0.005 apart still count as equal and 0.02 apart do not, which brackets the tolerance of 0.01.
TEST(CrossSectionRecord, CompareWithinAHundredthOfAMillimetre) {
  struct Case {
    const char* what;
    void (*change)(Cross_Section&);
    int equal;
  } cases[] = {
      {"the same", [](Cross_Section&) {}, 1},
      {"h 0.005 apart", [](Cross_Section& s) { s.h += 0.005; }, 1},
      {"h 0.02 apart", [](Cross_Section& s) { s.h += 0.02; }, 0},
      {"b_uu 0.02 apart", [](Cross_Section& s) { s.b_uu += 0.02; }, 0},
      {"another kind", [](Cross_Section& s) { s.kind = PROFILE_H; }, 0},
      {"another name", [](Cross_Section& s) { s.name[0] = 'X'; }, 0},
      {"welded: throat a_u 0.02 apart", [](Cross_Section& s) { s.a_u += 0.02; }, 0},
      {"welded: through-welded at the top", [](Cross_Section& s) { s.through_welded_top = 1; }, 0},
      {"welded: the radii are not compared", [](Cross_Section& s) { s.r = 18.0; }, 1},
      {"rolled on one side only", [](Cross_Section& s) { s.rolled = 1; }, 0},
      {"hot-finished", [](Cross_Section& s) { s.hot_finished = 1; }, 0},
      {"another material", [](Cross_Section& s) { s.material.grade = 2; }, 0},
      {"derived values are not compared", [](Cross_Section& s) { s.A = 1.0; s.I_y = 2.0; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Cross_Section a = Section(PROFILE_I, 400, 10, 200, 16, 200, 16);
    // Both throats start at 5.0, so the throat case compares 5.0 with 5.02 on sections that are
    // otherwise identical.
    a.a_o = a.a_u = 5.0;
    Cross_Section b = a;
    c.change(b);
    EXPECT_EQ(Compare_Cross_Sections(&a, &b), c.equal);
  }
}

TEST(CrossSectionRecord, CompareRolledSectionsByTheirRadiiOnly) {
  Cross_Section a = Section(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7);
  a.rolled = 1;
  a.r = 15.0;
  Cross_Section b = a;
  // The same kind of change makes two welded sections unequal in the test above; here the rolled
  // flag on both sides switches the comparison from throats and through-welding to the radii.
  b.a_o = 4.0;  // throats do not count for a rolled section
  b.through_welded_bottom = 1;
  EXPECT_EQ(Compare_Cross_Sections(&a, &b), 1);
  b.r_2 = 0.02;
  EXPECT_EQ(Compare_Cross_Sections(&a, &b), 0);
}

// The two records differ in kind, dimensions and name and still compare equal, because with a
// descriptor source on both sides none of these is looked at.
TEST(CrossSectionRecord, DescriptorSectionsCompareSourceAndMaterialOnly) {
  Cross_Section a = Section(PROFILE_I, 300, 7, 150, 10, 150, 10);
  Cross_Section b = Section(PROFILE_FLAT_BAR, 100, 10, 0, 0);
  a.source = b.source = SECTION_SOURCE_DESCRIPTOR;
  std::memcpy(b.name, "anything", 8);
  EXPECT_EQ(Compare_Cross_Sections(&a, &b), 1);
  b.material.grade = 2;
  EXPECT_EQ(Compare_Cross_Sections(&a, &b), 0);
  // Takes the material back from a, which leaves the source as the only difference for the next
  // check.
  b = a;
  b.source = SECTION_SOURCE_PARAMETRIC;
  EXPECT_EQ(Compare_Cross_Sections(&a, &b), 0);
  EXPECT_EQ(Compare_Cross_Sections(&a, nullptr), 0);
  EXPECT_EQ(Compare_Cross_Sections(nullptr, &a), 0);
}

// The order of the arguments matters, and a kind need not belong to a family of its own number:
// kind 5 is in family 4, 6 in 12 and 15 in 11, while the pairs 5/5, 6/6 and 15/15 give 0.
TEST(CrossSectionRecord, ProfileFamilies) {
  struct Case {
    int family, kind, result;
  } cases[] = {
      {4, 5, 1},  {4, 4, 1},  {4, 13, 1}, {4, 14, 0}, {14, 14, 1}, {9, 8, 1},  {9, 9, 1},
      {6, 6, 0},  {12, 6, 1}, {12, 12, 1}, {11, 15, 1}, {15, 15, 0}, {5, 5, 0}, {17, 17, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "family " << c.family << ", kind " << c.kind);
    EXPECT_EQ(Is_Profile_Family(c.family, c.kind), c.result);
  }
}

TEST(CrossSectionRecord, KindNamesArePaddedToTenCharacters) {
  EXPECT_STREQ(Get_Profile_Kind_Name(PROFILE_FLAT_BAR), "Flachstahl");
  EXPECT_STREQ(Get_Profile_Kind_Name(PROFILE_HALF_I), "\xABI-Profil ");  // ½ is 0xAB in code page 850
  EXPECT_STREQ(Get_Profile_Kind_Name(PROFILE_TRAPEZOID), "Trapez    ");
  // Kinds beyond either end of the range get the default name, padded like the others, so a caller
  // can print the result without checking the kind.
  EXPECT_STREQ(Get_Profile_Kind_Name(99), "Default   ");
  EXPECT_STREQ(Get_Profile_Kind_Name(-1), "Default   ");
}

// Fillet widths: rolled r, r_2; welded a·√2; the kind's rules.
TEST(CrossSectionGeometry, FilletSizes) {
  struct Case {
    const char* what;
    Cross_Section section;
    double top, bottom, second;
  };
  // Only the top flange width varies. The unequal throats, 5 at the top and 4 at the bottom,
  // reveal a mix-up of the two outputs.
  auto welded_i = [](double b_fo) {
    Cross_Section s = Section(PROFILE_I, 400, 10, b_fo, 16, 200, 16);
    s.a_o = 5.0;
    s.a_u = 4.0;
    return s;
  };
  const auto rolled = cross_section_test::Rolled;
  Cross_Section through = welded_i(200);
  through.through_welded_bottom = 1;
  Cross_Section descriptor = rolled(Section(PROFILE_I, 300, 7, 150, 10, 150, 10), 15, 0);
  descriptor.source = SECTION_SOURCE_DESCRIPTOR;
  Cross_Section welded_rhs = Section(PROFILE_RHS, 200, 8, 100, 8);
  welded_rhs.a_o = 3.0;
  Cross_Section welded_angle = Section(PROFILE_ANGLE, 100, 10, 100, 10);
  welded_angle.a_o = 3.0;
  // A weld with throat a has legs of a·√2, so the widths are about 7.071 and 5.657.
  const double a5 = 5.0 * std::sqrt(2.0), a4 = 4.0 * std::sqrt(2.0);
  // A fillet counts only where the flange has room for one on both sides of the web: 2·7.071 + 10
  // = 24.14 rules out a flange of 20 but not one of 30, and 2·18 + 12 = 48 rules out 40 and 47.
  // Each flange is judged by itself, and the second radius stays even when the top fillet is
  // dropped.
  const Case cases[] = {
      {"welded I, b_fo 20 < 2·5√2 + 10: no top fillet", welded_i(20), 0.0, a4, 0.0},
      {"welded I, b_fo 30", welded_i(30), a5, a4, 0.0},
      {"welded I through-welded at the bottom", through, a5, 0.0, 0.0},
      {"rolled I r 18, b_fo 40 < 48, b_fu 60", rolled(Section(PROFILE_I, 400, 12, 40, 16, 60, 16), 18, 5), 0.0,
       18.0, 5.0},
      {"rolled I, b_fu 47 < 12 + 36", rolled(Section(PROFILE_I, 400, 12, 200, 16, 47, 16), 18, 0), 18.0, 0.0, 0.0},
      {"descriptor source", descriptor, 0.0, 0.0, 0.0},
      {"flat bar", rolled(Section(PROFILE_FLAT_BAR, 100, 10, 0, 0), 5, 2), 0.0, 0.0, 0.0},
      {"tube", rolled(Section(PROFILE_CHS, 200, 8, 0, 0), 5, 2), 0.0, 0.0, 0.0},
      {"rolled angle", rolled(Section(PROFILE_ANGLE, 100, 10, 100, 10), 12, 6), 12.0, 0.0, 6.0},
      {"welded angle", welded_angle, 0.0, 0.0, 0.0},
      {"rolled RHS", rolled(Section(PROFILE_RHS, 200, 8, 100, 8), 12, 8), 12.0, 12.0, 8.0},
      {"welded RHS", welded_rhs, 0.0, 0.0, 0.0},
      {"rolled T", rolled(Section(PROFILE_T, 100, 10, 100, 10), 10, 5), 10.0, 0.0, 5.0},
      {"rolled box", rolled(Section(PROFILE_BOX, 1000, 12, 600, 20, 600, 20), 10, 5), 0.0, 0.0, 5.0},
      {"rolled Z keeps both", rolled(Section(PROFILE_Z, 200, 8, 150, 10), 10, 5), 10.0, 10.0, 5.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting at -1 shows that an expected 0 was really written and not merely left over.
    double top = -1, bottom = -1, second = -1;
    Get_Fillet_Sizes(c.section, &top, &bottom, &second);
    Expect_Close(top, c.top);
    Expect_Close(bottom, c.bottom);
    Expect_Close(second, c.second);
  }
  double top = 0;
  Get_Fillet_Sizes(welded_i(30), &top, nullptr, nullptr);  // outputs may be left out
  EXPECT_NEAR(top, 7.0711, 5e-5);
}

// Web inclination: atan of half the widening over the web's depth.
TEST(CrossSectionGeometry, WebInclinationOfBoxAndTrapezoid) {
  // Half the widening is (500 - 300)/2 = 100, and the web depth between the flanges is 1000 - 20 -
  // 20 = 960.
  Cross_Section box = Section(PROFILE_BOX, 1000, 12, 300, 20, 500, 20);
  Expect_Close(Get_Web_Inclination(box), std::atan(100.0 / 960.0));
  EXPECT_NEAR(Get_Web_Inclination(box), 0.103792, 5e-7);
  // A widening of 0.0005 counts as none: the result is exactly 0, where the arctangent would give
  // about 2.6e-7.
  box.b_fu = 300.0005;
  EXPECT_EQ(Get_Web_Inclination(box), 0.0);
  box.b_fu = 100.0;  // narrower at the bottom: negative
  Expect_Close(Get_Web_Inclination(box), -std::atan(100.0 / 960.0));
  box.b_fu = 500.0;
  // The depth becomes 1000 - 500 - 500 = 0, and dividing by it would turn the angle into 90
  // degrees.
  box.t_fo = box.t_fu = 500.0;  // no web depth left: no angle rather than a meaningless one
  EXPECT_EQ(Get_Web_Inclination(box), 0.0);

  // Here the full height counts, with no plate thickness taken off: (300 - 100)/2 over 200 is 0.5.
  const Cross_Section trapezoid = Section(PROFILE_TRAPEZOID, 200, 6, 100, 6, 300);
  Expect_Close(std::tan(Get_Web_Inclination(trapezoid)), 0.5);
  // Flanges of unequal width do not incline the web of an I; the widening matters only for kinds
  // whose webs follow it.
  EXPECT_EQ(Get_Web_Inclination(Section(PROFILE_I, 400, 10, 200, 16, 300, 16)), 0.0);
}

TEST(CrossSectionGeometry, TrapezoidArea) {
  // The full formula would give 40.0025 here, and 35 for the narrower c two lines below.
  Expect_Close(Calc_Trapezoid_Area(10, 4, 4.0005), 40.0);  // c within 0.001 of b: the rectangle
  Expect_Close(Calc_Trapezoid_Area(10, 4, 6), 50.0);       // 10·(4 + 6)/2
  Expect_Close(Calc_Trapezoid_Area(10, 4, 3), 40.0);       // a narrower c: the rectangle a·b
}

// Torsion of a solid rectangle, I_T = β L S³, W_T = α L S² with β, α of the
// rectangle's table (R = L/S), interpolated linearly.
TEST(CrossSectionGeometry, RectangleTorsionConstant) {
  // L is the longer side and S the shorter, whichever comes first. For 100 × 40, R is 2.5, so I_T
  // = 0.246·100·40³ = 1574400 and W_T = 0.2565·100·40² = 41040. R 10.0005 must stay on the value
  // for 10 and not move to the 0.333 used at 20.
  struct Case {
    const char* what;
    double a, b, I_T, W_T;
  } cases[] = {
      {"square, β 0.14, α 0.208", 10, 10, 1400.0, 208.0},
      {"R 10, β 0.313", 100, 10, 31300.0, 3130.0},
      {"R 10 with the sides swapped", 10, 100, 31300.0, 3130.0},
      {"R 20, β 0.333 (not 1/3)", 200, 10, 66600.0, 6660.0},
      {"R 1.5, β 0.196, α 0.231", 30, 20, 47040.0, 2772.0},
      {"R 2.5, β (0.229 + 0.263)/2 = 0.246, α 0.2565", 100, 40, 1574400.0, 41040.0},
      {"R 10.0005, still 0.313", 100.005, 10, 0.313 * 100.005 * 1000, 0.313 * 100.005 * 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double W_T = -1;
    Expect_Close(Calc_Rect_Torsion_Constant(c.a, c.b, &W_T), c.I_T);
    Expect_Close(W_T, c.W_T);
    Expect_Close(Calc_Rect_Torsion_Constant(c.a, c.b, nullptr), c.I_T);
  }
  // A marker value: with a side of 0.0009 the function returns 0 before it writes the modulus, so
  // a caller must not read W_T after a zero result.
  double W_T = 12.0;
  EXPECT_EQ(Calc_Rect_Torsion_Constant(0.0009, 10, &W_T), 0.0);
  EXPECT_EQ(Calc_Rect_Torsion_Constant(10, 0.0009, &W_T), 0.0);
  EXPECT_EQ(W_T, 12.0);  // left untouched
}

TEST(CrossSectionGeometry, GoverningPlateThickness) {
  struct Case {
    const char* what;
    Cross_Section section;
    double t;
  };
  Cross_Section descriptor = Section(PROFILE_I, 400, 10, 200, 16, 200, 24);
  descriptor.source = SECTION_SOURCE_DESCRIPTOR;
  const Case cases[] = {
      {"flat bar 200 × 10: the smaller", Section(PROFILE_FLAT_BAR, 200, 10, 0, 0), 10.0},
      {"flat bar 8 × 30 on its side", Section(PROFILE_FLAT_BAR, 8, 30, 0, 0), 8.0},
      {"round bar: the diameter", Section(PROFILE_ROUND_BAR, 50, 0, 0, 0), 50.0},
      {"tube: the wall", Section(PROFILE_CHS, 200, 8, 0, 0), 8.0},
      {"angle: the larger leg", Section(PROFILE_ANGLE, 100, 10, 100, 12), 12.0},
      {"T: the web", Section(PROFILE_T, 100, 14, 100, 10, 0, 30), 14.0},
      {"trapezoid", Section(PROFILE_TRAPEZOID, 200, 6, 100, 8, 300, 40), 8.0},
      {"I: the bottom flange", Section(PROFILE_I, 400, 10, 200, 16, 200, 24), 24.0},
      {"box: the web", Section(PROFILE_BOX, 1000, 30, 600, 20, 600, 25), 30.0},
      {"no section", Section(PROFILE_NONE, 100, 10, 100, 10), 0.0},
      {"kind 18", Section(18, 100, 10, 100, 10), 0.0},
      {"descriptor source", descriptor, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An exact comparison is right here, because the result is one of the given dimensions or 0
    // and involves no rounding.
    EXPECT_EQ(Get_Max_Plate_Thickness(c.section), c.t);
  }
}

}  // namespace
