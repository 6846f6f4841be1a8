// Library profiles copied into sections, matched to their kinds and
// checked; the default sections; the profile-type message.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "stored_library_section.h"
#include "cross_sections/cross_section_check.h"
#include "cross_sections/library_profiles.h"
#include "cross_sections/profile_files.h"
#include "platform/cp850_text.h"

namespace {

namespace fs = std::filesystem;

const std::string SHIPPED = std::string(EC3_TEST_DATA "/../../examples/environment/DATA");

class Library_Profiles : public ::testing::Test {
 protected:
  void SetUp() override { setenv("DATA", SHIPPED.c_str(), 1); }
};

TEST_F(Library_Profiles, ApplyIPE300TakesTheFileValuesInMillimetres) {
  Cross_Section s;
  Init_Cross_Section(&s);
  Profile_Lookup lookup;
  Find_Library_Profile(&lookup, " IPE300 ");
  EXPECT_EQ(std::string(lookup.name), "IPE300" + std::string(33, ' '));
  Apply_Library_Profile(&lookup, &s);
  EXPECT_NEAR(s.h, 300, 1e-4);
  EXPECT_NEAR(s.b_fo, 150, 1e-4);
  EXPECT_NEAR(s.b_fu, 150, 1e-4);
  EXPECT_NEAR(s.t_w, 7.1, 1e-5);
  EXPECT_NEAR(s.t_fo, 10.7, 1e-5);
  EXPECT_NEAR(s.r, 15, 1e-5);
  EXPECT_EQ(s.rolled, 1);
  EXPECT_NEAR(s.y_s, -75, 1e-4);
  EXPECT_NEAR(s.z_s, 150, 1e-4);
  // Published: A 53.81 cm², I_t 20.12 cm⁴, I_w 125.9e3 cm⁶, W_pl,y 628.4 cm³.
  EXPECT_NEAR(s.A, 5381, 0.5);
  EXPECT_NEAR(s.I_T, 20.12e4, 0.005e4);
  EXPECT_NEAR(s.I_w, 125.9e9, 0.05e9);
  EXPECT_NEAR(s.W_pl_y, 628.4e3, 0.05e3);
  EXPECT_EQ(s.I_yz, 0.0);
  EXPECT_EQ(s.flange_slope, 0.0);
  EXPECT_EQ(s.kind, 0);  // kind and source are not touched
  EXPECT_EQ(std::string(s.name).substr(0, 7), "IPE300 ");
}

TEST_F(Library_Profiles, SetIPE300ChecksWithTheClosedFormsNotTheFileValues) {
  Cross_Section s;
  Init_Cross_Section(&s);
  ASSERT_EQ(Set_Library_Profile(&s, "IPE300"), 0);
  EXPECT_EQ(s.kind, PROFILE_I);
  EXPECT_EQ(Check_Cross_Section(&s, nullptr, 0, ""), 0);
  // Closed form with spandrels at 0.22337 ρ and no own moment of the
  // spandrels: I_z = 2·1.07·15³/12 + 27.86·0.71³/12 + 4·0.2146·1.5²·(0.355 +
  // 0.335)² = 603.63 cm⁴ (the file holds the exact 603.78); I_w 0.
  EXPECT_NEAR(s.I_z / 1e4, 603.63, 0.01);
  EXPECT_EQ(s.I_w, 0.0);
}

TEST_F(Library_Profiles, AngleProductMomentFromTheFileMatchesTheCheck) {
  for (const char* name : {"L100X10", "L150X100X10", "L200X100X12"}) {
    SCOPED_TRACE(name);
    Cross_Section s;
    Init_Cross_Section(&s);
    Profile_Lookup lookup;
    Find_Library_Profile(&lookup, name);
    Apply_Library_Profile(&lookup, &s);
    const double from_file = s.I_yz;
    ASSERT_NE(from_file, 0.0);
    s.source = SECTION_SOURCE_LIBRARY;
    s.kind = PROFILE_ANGLE;
    ASSERT_EQ(Check_Cross_Section(&s, nullptr, 0, ""), 0);
    EXPECT_GT(from_file * s.I_yz, 0.0);  // same sign
    EXPECT_NEAR(from_file, s.I_yz, 0.005 * std::fabs(s.I_yz));
  }
}

TEST_F(Library_Profiles, SetLibraryProfileKeepsTheMaterialAndRefusesFlatBars) {
  Cross_Section s;
  Init_Cross_Section(&s);
  s.kind = PROFILE_I;
  s.h = 500;
  s.a_o = 5;
  s.material.grade = 3;
  Material_Record before = s.material;
  ASSERT_EQ(Set_Library_Profile(&s, "L120X10"), 0);
  EXPECT_EQ(s.source, SECTION_SOURCE_LIBRARY);
  EXPECT_EQ(s.kind, PROFILE_ANGLE);
  EXPECT_EQ(s.rolled, 1);
  EXPECT_EQ(s.material.grade, before.grade);
  EXPECT_EQ(Set_Library_Profile(&s, "FL100X10"), 1);
  EXPECT_EQ(Set_Library_Profile(nullptr, "IPE300"), 1);
  // A name that is not in the library: the "???" profile, no kind.
  EXPECT_EQ(Set_Library_Profile(&s, "IPE301"), 0);  // the family fits, the check refuses it later
  EXPECT_EQ(std::string(s.name).substr(0, 4), "??? ");
  EXPECT_EQ(s.h, 0.0);
}

TEST_F(Library_Profiles, UPNKeepsItsFlangeSlope) {
  Cross_Section s;
  Init_Cross_Section(&s);
  ASSERT_EQ(Set_Library_Profile(&s, "UPN200"), 0);
  EXPECT_EQ(s.kind, PROFILE_U);
  EXPECT_EQ(s.flange_slope, 8.0);
  // The sloped flanges keep the library's area (published 32.2 cm²).
  EXPECT_NEAR(s.A / 100, 32.2, 0.05);
}

TEST_F(Library_Profiles, NoRootRadiusInTheFileGivesTheFlangeThickness) {
  const fs::path directory = fs::temp_directory_path() / ("ec3_no_radius_" + std::to_string(::getpid()));
  fs::create_directories(directory);
  fs::copy_file(fs::path(SHIPPED) / "PROFIL", directory / "PROFIL", fs::copy_options::overwrite_existing);
  std::fstream file(directory / "PROFIL", std::ios::in | std::ios::out | std::ios::binary);
  // Clear r (float 25) of every record.
  file.seekg(0, std::ios::end);
  const long count = static_cast<long>(file.tellg()) / PROFILE_FILE_RECORD_SIZE;
  for (long i = 0; i < count; ++i) {
    file.seekp(i * PROFILE_FILE_RECORD_SIZE + 16 + 4 * PF_R);
    file.write("\0\0\0\0", 4);
  }
  file.close();
  setenv("DATA", directory.c_str(), 1);
  Cross_Section s;
  Init_Cross_Section(&s);
  Profile_Lookup lookup;
  Find_Library_Profile(&lookup, "HE200A");
  Apply_Library_Profile(&lookup, &s);
  EXPECT_NEAR(s.r, 10.0, 1e-5);
  fs::remove_all(directory);
}

TEST_F(Library_Profiles, DefaultSectionsCheckWithoutError) {
  Cross_Section s;
  Set_Profile_HE280A(&s);
  EXPECT_EQ(s.kind, PROFILE_H);
  EXPECT_EQ(std::string(s.name), "HE280A");
  EXPECT_NEAR(s.h, 270, 1e-4);
  EXPECT_EQ(Check_Cross_Section(&s, nullptr, 0, ""), 0);
  Set_Profile_L120X10(&s);
  EXPECT_EQ(s.kind, PROFILE_ANGLE);
  EXPECT_EQ(std::string(s.name), "L120X10");
  EXPECT_NEAR(s.b_fo, 120, 1e-4);
  EXPECT_EQ(Check_Cross_Section(&s, nullptr, 0, ""), 0);
  Set_Default_Flat_Bar(&s);
  EXPECT_EQ(s.kind, PROFILE_FLAT_BAR);
  EXPECT_EQ(s.h, 100.0);
  EXPECT_EQ(s.t_w, 10.0);
  EXPECT_EQ(Check_Cross_Section(&s, nullptr, 0, ""), 0);
}

// HE 400 A as a position file stores it when the window took it from the
// library: the published dimensions h 390, b 300, t_w 11, t_f 19, r 27 mm
// (EN 10365), rolled, written with six decimals.
Cross_Section Stored_HE400A() {
  return cross_section_test::Stored_Library_Section("HE400A", PROFILE_H, 390.0, 11.0, 300.0, 19.0, 27.0);
}

// A stored value that is not the library's is named with both values; the
// library's single-precision values and the file's six decimals are the
// same profile, and so is another kind of the I family (an HE profile
// stored as an I).  Another source, or a profile the library lacks, is
// none of this comparison's business.
TEST_F(Library_Profiles, StoredValuesThatAreNotTheLibrarysAreNamed) {
  using What = Library_Difference::What;
  using S = Cross_Section;
  EXPECT_TRUE(Library_Differences(Stored_HE400A()).empty());
  const struct Row {
    const char* source;
    std::function<void(Cross_Section&)> change;
    What what;
    const char* symbol;
    const char* subscript;
    double stored, library;
  } rows[] = {
      {"h 5000 mm, within every bound", [](S& s) { s.h = 5000.0; }, What::dimension, "h", "", 5000.0, 390.0},
      {"t_w 0.002 mm off", [](S& s) { s.t_w = 11.002; }, What::dimension, "t", "w", 11.002, 11.0},
      {"b_fo negative", [](S& s) { s.b_fo = -300.0; }, What::dimension, "b", "fo", -300.0, 300.0},
      {"t_fo beyond its bound", [](S& s) { s.t_fo = 1001.0; }, What::dimension, "t", "fo", 1001.0, 19.0},
      {"b_fu 1e300", [](S& s) { s.b_fu = 1e300; }, What::dimension, "b", "fu", 1e300, 300.0},
      {"t_fu", [](S& s) { s.t_fu = 20.0; }, What::dimension, "t", "fu", 20.0, 19.0},
      {"r", [](S& s) { s.r = 21.0; }, What::dimension, "r", "", 21.0, 27.0},
      {"r_2", [](S& s) { s.r_2 = 5.0; }, What::dimension, "r", "2", 5.0, 0.0},
      {"welded", [](S& s) { s.rolled = 0; }, What::rolled, "", "", 0.0, 1.0},
      {"kind 0", [](S& s) { s.kind = PROFILE_NONE; }, What::kind, "", "", PROFILE_NONE, PROFILE_H},
      {"a rectangular hollow section", [](S& s) { s.kind = PROFILE_RHS; }, What::kind, "", "", PROFILE_RHS,
       PROFILE_H},
      {"a trapezoid", [](S& s) { s.kind = PROFILE_TRAPEZOID; }, What::kind, "", "", PROFILE_TRAPEZOID, PROFILE_H},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Cross_Section s = Stored_HE400A();
    row.change(s);
    const std::vector<Library_Difference> differences = Library_Differences(s);
    ASSERT_EQ(differences.size(), 1u);
    const Library_Difference& d = differences[0];
    EXPECT_EQ(d.what, row.what);
    if (row.what == What::dimension) {
      EXPECT_STREQ(d.dimension.symbol, row.symbol);
      EXPECT_STREQ(d.dimension.subscript, row.subscript);
    }
    EXPECT_EQ(d.stored, row.stored);
    EXPECT_NEAR(d.library, row.library, 1e-4);  // the library's single precision
  }

  const struct Same {
    const char* source;
    std::function<void(Cross_Section&)> change;
  } same[] = {
      {"0.0009 mm off", [](S& s) { s.h = 390.0009; }},
      {"kind I of the same family", [](S& s) { s.kind = PROFILE_I; }},
      {"a parametric section", [](S& s) { s.source = SECTION_SOURCE_PARAMETRIC, s.h = 5000.0; }},
      {"a profile the library lacks", [](S& s) { std::snprintf(s.name, sizeof s.name, "%s", "HE999X"), s.h = 1.0; }},
      {"no profile named", [](S& s) { s.name[0] = '\0', s.kind = PROFILE_NONE; }},
  };
  for (const Same& row : same) {
    SCOPED_TRACE(row.source);
    Cross_Section s = Stored_HE400A();
    row.change(s);
    EXPECT_TRUE(Library_Differences(s).empty());
  }
}

// A library section takes its profile's values from the library, its kind
// and material kept; a parametric one is left alone.
TEST_F(Library_Profiles, TakingTheLibraryValuesKeepsKindAndMaterial) {
  Cross_Section s = Stored_HE400A();
  s.kind = PROFILE_I;
  s.h = 390.0004;
  s.material.grade = 2;
  Take_Library_Values(&s);
  EXPECT_NEAR(s.h, 390.0, 1e-4);
  EXPECT_EQ(s.kind, PROFILE_I);
  EXPECT_EQ(s.material.grade, 2);
  EXPECT_NEAR(s.A, 15900.0, 50.0);  // published A = 159.0 cm²
  s.source = SECTION_SOURCE_PARAMETRIC;
  s.h = 5000.0;
  Take_Library_Values(&s);
  EXPECT_EQ(s.h, 5000.0);
}

TEST(Profile_Kinds, MatchByFamily) {
  struct Row {
    const char* name;
    int kind_in, fits, kind_out;
  };
  const Row rows[] = {{"HE300A", 0, 1, PROFILE_H},  {"IPE300", 0, 1, PROFILE_I},   {"IPE300", 10, 1, 10},
                      {"IPE300", 14, 0, 14},        {"UPN200", 0, 1, PROFILE_U},   {"C100", 0, 1, PROFILE_CHANNEL},
                      {"T100", 0, 1, PROFILE_T},    {"L120X10", 0, 1, PROFILE_ANGLE}, {"L120X10", 4, 0, 4},
                      {"RO 100", 0, 1, PROFILE_CHS}, {"RR 100", 0, 1, PROFILE_RHS}, {"FL100", 0, 0, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    int kind = row.kind_in;
    EXPECT_EQ(Match_Profile_Kind(row.name, &kind), row.fits);
    EXPECT_EQ(kind, row.kind_out);
  }
}

TEST(Profile_Type_Message, ListsTheTypesOfTheKinds) {
  const int kinds[] = {4, 5, 1};
  testing::internal::CaptureStderr();
  Show_Profile_Type_Message("Steife:", kinds, 3, 0);
  const std::string shown = testing::internal::GetCapturedStderr();
  EXPECT_NE(shown.find("Steife:"), std::string::npos);
  EXPECT_NE(shown.find("Gewählter Profiltyp kann nicht berechnet werden"_cp), std::string::npos);
  EXPECT_NE(shown.find(" 'Flachstahl' "), std::string::npos);
  EXPECT_NE(shown.find(" 'I'  'H' "), std::string::npos);
  EXPECT_LT(shown.find("Flachstahl"), shown.find(" 'I' "));
  EXPECT_EQ(shown.find("'L'"), std::string::npos);
  EXPECT_EQ(Profile_Type_Message_Shown(), 1);
}

}  // namespace
