// The profile files of examples/environment/DATA against the published
// section tables, and the searches in both files, with their caches and
// the damaged files they refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include "cross_sections/profile_files.h"

namespace {

namespace fs = std::filesystem;

const std::string SHIPPED = std::string(EC3_TEST_DATA "/../../examples/environment/DATA");

// A directory of its own with copies of the shipped files, named by DATA.
class Profile_Files : public ::testing::Test {
 protected:
  void SetUp() override {
    directory = fs::temp_directory_path() /
                ("ec3_profiles_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(directory);
    for (const char* name : {"PROFIL", "ProfilData.bin"})
      fs::copy_file(fs::path(SHIPPED) / name, directory / name, fs::copy_options::overwrite_existing);
    setenv("DATA", directory.c_str(), 1);
  }
  void TearDown() override {
    std::error_code error;
    fs::remove_all(directory, error);
  }
  std::vector<unsigned char> Bytes(const char* name) {
    std::ifstream in(directory / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void Write(const char* name, const std::vector<unsigned char>& bytes) {
    std::ofstream out(directory / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  fs::path directory;
};

// Half a unit of the last digit a table prints.
double Half_Unit(double printed) {
  double unit = 1.0;
  const double magnitude = std::fabs(printed);
  int digits = magnitude >= 1000 ? 4 : magnitude >= 100 ? 4 : magnitude >= 10 ? 4 : 3;  // four significant figures
  unit = std::pow(10.0, std::floor(std::log10(magnitude)) - (digits - 1));
  return unit / 2;
}

TEST_F(Profile_Files, LibraryValuesMatchThePublishedSectionTables) {
  // Published section tables of the rolled sections (EN 10365 dimensions;
  // values as printed in the manufacturers' catalogues, four significant
  // figures).  I_t to 1 % (the published figures come from a finer torsion
  // analysis than the El Darwish-Johnston formula), UPN to 3 % (its sloped
  // flanges are idealised differently in the published tables).
  struct Row {
    const char* name;
    double h, b, t_w, t_f, r;
    double A, I_y, W_pl_y, I_t;
    double relative;  // 0: half a unit of the last printed digit
  };
  const Row rows[] = {
      {"IPE200", 200, 100, 5.6, 8.5, 12, 28.48, 1943, 220.6, 6.98, 0},
      {"IPE300", 300, 150, 7.1, 10.7, 15, 53.81, 8356, 628.4, 20.12, 0},
      {"HE200A", 190, 200, 6.5, 10, 18, 53.83, 3692, 429.5, 20.98, 0},
      {"HE300B", 300, 300, 11, 19, 27, 149.1, 25170, 1869, 185.0, 0},
      {"UPN200", 200, 75, 8.5, 11.5, 11.5, 32.2, 1910, 228, 11.9, 0.03},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    float f[PROFILE_FILE_FLOATS];
    char code[5];
    ASSERT_GT(Find_Profile(row.name, f, code), 0);
    EXPECT_DOUBLE_EQ(f[PF_H] * 10, row.h);
    EXPECT_FLOAT_EQ(f[PF_B] * 10, row.b);
    EXPECT_NEAR(f[PF_T_W] * 10, row.t_w, 1e-5);
    EXPECT_NEAR(f[PF_T_F] * 10, row.t_f, 1e-5);
    EXPECT_NEAR(f[PF_R] * 10, row.r, 1e-5);
    auto tolerance = [&](double v) { return row.relative > 0 ? row.relative * v : Half_Unit(v); };
    EXPECT_NEAR(f[PF_A], row.A, tolerance(row.A));
    EXPECT_NEAR(f[PF_I_Y], row.I_y, tolerance(row.I_y));
    EXPECT_NEAR(f[PF_W_PL_Y], row.W_pl_y, tolerance(row.W_pl_y));
    EXPECT_NEAR(f[PF_I_T], row.I_t, (row.relative > 0 ? row.relative : 0.01) * row.I_t);
  }
  // IPE 300: I_z 603.8 cm⁴, I_w 125.9·10³ cm⁶ (published).
  float f[PROFILE_FILE_FLOATS];
  char code[5];
  ASSERT_GT(Find_Profile("IPE300", f, code), 0);
  EXPECT_NEAR(f[PF_I_Z], 603.8, 0.05);
  EXPECT_NEAR(f[PF_I_W], 125900, 50);
  EXPECT_STREQ(code, "EN D");
}

TEST_F(Profile_Files, EqualAngleMatchesThePublishedTable) {
  // L 100 x 100 x 10, r 12, r_2 6 (EN 10056-1): A 19.2 cm², I_y 177 cm⁴,
  // I_u 280 cm⁴, I_v 73.0 cm⁴ (published, three significant figures).
  float f[PROFILE_FILE_FLOATS];
  char code[5];
  ASSERT_GT(Find_Profile("L100X10", f, code), 0);
  EXPECT_NEAR(f[PF_A], 19.2, 0.05);
  EXPECT_NEAR(f[PF_I_Y], 177, 0.5);
  EXPECT_NEAR(f[PF_I_1], 280, 0.5);
  EXPECT_NEAR(f[PF_I_2], 73.0, 0.05);
  EXPECT_NEAR(std::fabs(f[PF_TAN_ALPHA]), 1.0, 1e-5);  // equal legs: principal axes at 45°
}

TEST_F(Profile_Files, BisectionFindsFirstAndLastRecordsAndMisses) {
  const std::vector<unsigned char> bytes = Bytes("PROFIL");
  const int count = static_cast<int>(bytes.size() / PROFILE_FILE_RECORD_SIZE);
  auto name_of = [&](int number) {
    std::string name(reinterpret_cast<const char*>(&bytes[(number - 1) * PROFILE_FILE_RECORD_SIZE]), 16);
    return name.substr(0, name.find(' '));
  };
  std::FILE* file = std::fopen((directory / "PROFIL").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  float f[PROFILE_FILE_FLOATS];
  char code[5];
  for (int number = 1; number <= count; ++number) {
    SCOPED_TRACE(name_of(number));
    EXPECT_EQ(Search_Profile_File(name_of(number).c_str(), file, count, f, code), number);
  }
  // Lower case finds the same record; a name between records none.
  EXPECT_EQ(Search_Profile_File("ipe300", file, count, f, code), Search_Profile_File("IPE300", file, count, f, code));
  EXPECT_EQ(Search_Profile_File("IPE301", file, count, f, code), 0);
  EXPECT_STREQ(code, "ERR");
  EXPECT_EQ(f[PF_H], 0.0f);
  EXPECT_EQ(Search_Profile_File("IPE", file, count, f, code), 0);  // no prefix match here
  std::fclose(file);
}

TEST_F(Profile_Files, FindProfileReadsTheFileOnceForTheSameName) {
  float f[PROFILE_FILE_FLOATS];
  char code[5];
  const int number = Find_Profile("  HE240B ", f, code);
  ASSERT_GT(number, 0);
  fs::remove(directory / "PROFIL");
  EXPECT_EQ(Find_Profile("HE240B", f, code), number);  // from the cache
  EXPECT_NEAR(f[PF_H], 24.0f, 1e-6);
  EXPECT_EQ(Find_Profile("HE260B", f, code), 0);  // another name needs the file
  EXPECT_EQ(Find_Profile("HE240B", f, code), 0);  // and the cache was emptied
}

TEST_F(Profile_Files, DimensionsByPrefixAndKeyCutTo15Characters) {
  const Profile_Dimension_Record* d = Get_Profile_Dimensions("HEA");
  EXPECT_EQ(d, nullptr);  // the library spells HE..A
  d = Get_Profile_Dimensions("IPE");
  ASSERT_NE(d, nullptr);
  EXPECT_STREQ(d->name, "IPE            ");
  EXPECT_NEAR(d->f[PF_H], 10.0f, 1e-6);  // IPE100 is the first record beginning with IPE
  EXPECT_EQ(d->type, 'D');
  d = Get_Profile_Dimensions("upn200");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->type, 'U');
  EXPECT_NEAR(d->f[PF_SLOPE], 8.0f, 1e-6);
  d = Get_Profile_Dimensions("IPE300XXXXXXXXXXXXXX");  // 20 characters: cut to 15, no record
  EXPECT_EQ(d, nullptr);
}

TEST_F(Profile_Files, DatabaseByNameAndByAliasThenFromTheCache) {
  const Profile_Data_Record* by_name = Find_Profile_Data("he 300 b");
  ASSERT_NE(by_name, nullptr);
  EXPECT_EQ(by_name->name, "HE 300 B");
  EXPECT_EQ(by_name->alias, "HE300B");
  EXPECT_EQ(by_name->family, 'D');
  EXPECT_NEAR(by_name->f[12], std::sqrt(25170.0 / 149.1), 0.02);  // i_y in cm after the 0.1 factor
  // An alias only: the linear pass, then the cache.
  const Profile_Data_Record* by_alias = Find_Profile_Data("L150X100X10");
  ASSERT_NE(by_alias, nullptr);
  EXPECT_EQ(by_alias->name, "L 150 X 100 X 10");
  fs::remove(directory / "ProfilData.bin");
  EXPECT_EQ(Find_Profile_Data("l150x100x10"), by_alias);
  EXPECT_EQ(Find_Profile_Data("L 150 X 100 X 10"), by_alias);
  EXPECT_EQ(Find_Profile_Data("L 90 X 9"), nullptr);  // not cached: needs the file
}

TEST_F(Profile_Files, DatabaseFirstAndLastRecordsEveryRotation) {
  const std::vector<unsigned char> bytes = Bytes("ProfilData.bin");
  const std::size_t count = bytes.size() / PROFILE_DATA_RECORD_SIZE;
  ASSERT_GT(count, 8u);
  for (std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{7}, count - 1}) {
    // Decode the name by hand: rotate each byte right by n.
    const unsigned char* r = &bytes[i * PROFILE_DATA_RECORD_SIZE];
    const int n = r[0] & 15;
    std::string name;
    for (int k = 0; k < r[1]; ++k) name += static_cast<char>(((r[5 + k] >> n) | (r[5 + k] << (8 - n))) & 0xFF);
    SCOPED_TRACE(name);
    const Profile_Data_Record* entry = Search_Profile_Data_File(name.c_str());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name, name);
  }
}

TEST_F(Profile_Files, EntryWithoutAliasIsANewProfile) {
  std::vector<unsigned char> bytes = Bytes("ProfilData.bin");
  // Record 3 (rotation 3) loses its alias.
  bytes[3 * PROFILE_DATA_RECORD_SIZE + 2] = 0;
  Write("ProfilData.bin", bytes);
  const unsigned char* r = &bytes[3 * PROFILE_DATA_RECORD_SIZE];
  std::string name;
  for (int k = 0; k < r[1]; ++k) name += static_cast<char>(((r[5 + k] >> 3) | (r[5 + k] << 5)) & 0xFF);
  const Profile_Data_Record* entry = Search_Profile_Data_File(name.c_str());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->alias, "");
  const Profile_Dimension_Record* d = Fill_Dimension_Record_From_Data(entry);
  ASSERT_NE(d, nullptr);
  EXPECT_STREQ(d->name, "neues Profil   ");
}

TEST_F(Profile_Files, DamagedFilesFindNothing) {
  float f[PROFILE_FILE_FLOATS];
  char code[5];
  std::vector<unsigned char> profil = Bytes("PROFIL");
  profil.pop_back();  // a byte short
  Write("PROFIL", profil);
  EXPECT_EQ(Find_Profile("IPE240", f, code), 0);
  EXPECT_EQ(Get_Profile_Dimensions("IPE240"), nullptr);

  std::vector<unsigned char> data = Bytes("ProfilData.bin");
  const std::vector<unsigned char> whole = data;
  data.resize(data.size() - 100);  // truncated in the last record
  Write("ProfilData.bin", data);
  EXPECT_EQ(Search_Profile_Data_File("IPE 240"), nullptr);

  // A rotation count above 8, and name and alias beyond the 39-byte block:
  // those records are corrupt and never match, the others still do.
  data = whole;
  const std::size_t count = data.size() / PROFILE_DATA_RECORD_SIZE;
  data[(count - 1) * PROFILE_DATA_RECORD_SIZE] = static_cast<unsigned char>((data[(count - 1) * PROFILE_DATA_RECORD_SIZE] & 0xF0) | 9);
  data[2] = 39;  // first record: name + alias > 39
  Write("ProfilData.bin", data);
  const unsigned char* last = &whole[(count - 1) * PROFILE_DATA_RECORD_SIZE];
  std::string last_name;
  const int n = last[0] & 15;
  for (int k = 0; k < last[1]; ++k) last_name += static_cast<char>(((last[5 + k] >> n) | (last[5 + k] << (8 - n))) & 0xFF);
  EXPECT_EQ(Search_Profile_Data_File(last_name.c_str()), nullptr);
  EXPECT_NE(Search_Profile_Data_File("IPE 240"), nullptr);
}

// The table's records are kept between look-ups, yet a table rewritten in
// place with the same size (same inode, the modification time set apart
// explicitly, since a coarse clock may give both writes one time), removed,
// damaged or put back is read afresh at the next look-up.
TEST_F(Profile_Files, DimensionsFromATableChangedBetweenLookUpsAreReadFresh) {
  const fs::path table = directory / "PROFIL";
  const std::vector<unsigned char> whole = Bytes("PROFIL");
  std::size_t at = 0;
  while (at < whole.size() && std::memcmp(&whole[at], "IPE300 ", 7) != 0) at += PROFILE_FILE_RECORD_SIZE;
  ASSERT_LT(at, whole.size());
  const Profile_Dimension_Record* d = Get_Profile_Dimensions("IPE300");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->f[PF_H], 30.0f);  // 300 mm

  struct stat before {};
  ASSERT_EQ(::stat(table.c_str(), &before), 0);
  std::vector<unsigned char> changed = whole;
  const float h = 31.5f;
  std::memcpy(&changed[at + 16 + 4 * PF_H], &h, 4);  // little-endian floats after the 16-byte name
  Write("PROFIL", changed);
  const timespec times[2] = {before.st_atim, {before.st_mtim.tv_sec + 1, before.st_mtim.tv_nsec}};
  ASSERT_EQ(::utimensat(AT_FDCWD, table.c_str(), times, 0), 0);
  struct stat after {};
  ASSERT_EQ(::stat(table.c_str(), &after), 0);
  ASSERT_EQ(after.st_ino, before.st_ino);
  ASSERT_EQ(after.st_size, before.st_size);
  d = Get_Profile_Dimensions("IPE300");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->f[PF_H], h);

  fs::remove(table);
  EXPECT_EQ(Get_Profile_Dimensions("IPE300"), nullptr);
  std::vector<unsigned char> damaged = whole;
  damaged.pop_back();
  Write("PROFIL", damaged);
  EXPECT_EQ(Get_Profile_Dimensions("IPE300"), nullptr);
  Write("PROFIL", whole);
  d = Get_Profile_Dimensions("IPE300");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->f[PF_H], 30.0f);
}

TEST(Profile_Family, FromTheFirstLettersWithoutTheManager) {
  struct Row {
    const char* name;
    int family;
  };
  const Row rows[] = {{"RO 168.3x5", 7}, {"RR 100x5", 4}, {"QR 100x5", 4}, {"Q 100", 0}, {"T100", 2},
                      {"\xAB" "IPE300", 2}, {"1/2 IPE 300", 2}, {"IPE300", 1},   {"HE300A", 1}, {"UPN200", 3},
                      {"C100", 3},       {"L120X10", 5},  {"M100", 4},     {"Z100", 6},  {"FL100X10", 11},
                      {"X1", 0},         {"", 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Get_Profile_Family(row.name), row.family);
  }
  EXPECT_EQ(Get_Descriptor_Type_Of_Profile("IPE300"), 0);
  EXPECT_EQ(Get_Descriptor_Type_Of_Profile("UPN200"), 2);
  EXPECT_EQ(Get_Descriptor_Type_Of_Profile("T100"), 3);
  EXPECT_EQ(Get_Descriptor_Type_Of_Profile("RR 100"), 1);
  EXPECT_EQ(Get_Descriptor_Type_Of_Profile("X1"), -1);
}

TEST(Profile_Text_Buffers, TrimAndPad) {
  EXPECT_STREQ(Trim_Into_Buffer("  IPE 300  "), "IPE 300");
  EXPECT_STREQ(Pad_Into_Buffer("IPE", 6), "IPE   ");
  EXPECT_STREQ(Pad_Into_Buffer("IPE300", 3), "IPE");
}

}  // namespace
