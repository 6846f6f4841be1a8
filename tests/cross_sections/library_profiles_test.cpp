// Library profiles copied into sections, matched to their kinds and
// checked; the default sections; the profile-type message.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cross_sections/cross_section_check.h"
#include "cross_sections/library_profiles.h"
#include "cross_sections/profile_files.h"
#include "platform/cp850_text.h"

namespace {

namespace fs = std::filesystem;

const std::string SHIPPED = std::string(EC3_TEST_DATA) + "/../../examples/environment/DATA";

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
