// An environment of its own for the annex tests: a temporary directory with
// EXEC, DATA and DRAM (any of them can be left unset), the environment
// variables pointing there for the lifetime of the object, and the annex
// module and the registry of applications forgotten before and after, as at
// the start of a run.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <cstdio>
#include <memory>
#include <string>

#include "materials/installed_applications.h"
#include "materials/nad_file.h"
#include "materials/nad_set.h"
#include "shell/environment_services.h"
#include "shell/file_words.h"
#include "shell/program_values.h"
#include "support/block_reader_checks.h"
#include "support/test_support.h"

namespace annex_test {

using test_support::Contents_Of;
using test_support::Stream_Of;

// A fixture of tests/data/materials.
inline std::string Fixture(const std::string& name) {
  return test_support::Read_File(std::string(EC3_TEST_DATA "/materials/") + name);
}

// The words of an open file from where it stands, as the readers of annex
// groups take them: Read_NAD_EC3_Group(*Words(file.get()), ...).
inline std::unique_ptr<File_Words> Words(std::FILE* file) { return std::make_unique<File_Words>(file); }

// «name» in code page 850.
inline std::string Quoted(const std::string& name) { return "\xAE" + name + "\xAF"; }

// The text of a small annex file: header line and, when ec3_body is not
// empty, an "#EC3" section with that body.
inline std::string Annex_File(int code, const std::string& name, int na_de, const std::string& ec3_body = "") {
  std::string text = "NAD/Version 1\n\n " + std::to_string(code) + " " + Quoted(name) + " " + std::to_string(na_de) + "\n";
  if (!ec3_body.empty()) text += "\n\n#EC3\n" + ec3_body;
  return text;
}

// The EN 1993 body of the defaults, derived by hand from the file format:
// each item after one blank, doubles with "%lf", versions 5.
inline constexpr const char* DEFAULT_EC3_BODY =
    " EC3-1 Parameter\n"
    " 5 1.000000 1.000000 1.250000 1.000000 1.000000 1.250000 0 1.000000\n"
    " 0.400000 0.750000 0 1.000000 1 1.000000\n"
    " 350.000000 300.000000 250.000000 200.000000 150.000000"
    " 300.000000 250.000000 200.000000 150.000000 100.000000\n"
    " EC3-8 Parameter\n"
    " 5 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n"
    " 3 1.200000\n"
    " 1.000000 1.150000 1.150000 1.350000\n"
    " 1.000000 1.100000\n";

// The EN 1992 body of the defaults, derived by hand from the layout of the
// section (version 20, doubles "%lf") and the values EN 1992-1-1, -1-2 and
// -2 recommend (r_inf of bonded post-tensioning 0.9, 5.10.9(1)P).
inline constexpr const char* DEFAULT_EC2_BODY =
    " 2 2 2 2 2 2 2 2 2 1.000000 0.000000 0.000000 1.000000 1.000000\n"
    " 0.260000 0.080000 1.000000 1.200000 0.440000 1.250000 0.540000 1.250000\n"
    " 0.700000 0.800000 0.600000 0.180000 0.052500 0.150000 0.600000 0.150000 0.042000 0.150000\n"
    " 0.500000 1.000000 2.500000 0.000000 0.600000 1.000000 0.400000 0.850000 3.400000 0.425000\n"
    " 0.500000 0.900000 0.400000 0.700000 0.200000 0.600000 0.050000 0.500000\n"
    " 0.000000 1.000000 1.500000 2.500000 2.500000 3.000000 3.500000 4.000000 4.500000 3.500000 4.000000 4.500000\n"
    " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
    " 20\n"
    " 2 0.500000 0.000000\n"
    " 2 0.100000 2 0.002000\n"
    " 1 0.500000 0\n"
    " 1.000000 1.300000 1.500000 1.200000 0.400000\n"
    " 1.000000 0.800000 0.800000\n"
    " 1.500000\n"
    " 0.150000 0.500000 1.000000 0.250000 1.000000 1.000000 0.002000 0.001300\n"
    " 1.500000 1.150000 1.500000 1.150000 1.500000 1.150000 1.200000 1.000000\n"
    " 0 0\n"
    " 0.600000 0.600000 0.600000 0.600000\n"
    " 0.850000 0.850000\n"
    " 1 1.100000\n"
    " 1.200000\n"
    " 0.950000\n"
    " 2 10.780000\n"
    " 0.700000\n"
    " 0.850000 1.000000 0.180000 0.052500 0.150000 1.000000 2.500000 1.000000 0.600000 0.850000 0.100000 0.002000\n"
    " 2 2 2\n"
    " 0.600000 0.450000 0.800000 1.000000 0.650000\n"
    " 1.500000 1.150000 1.500000 1.150000 1.500000 1.150000 1.200000 1.000000\n"
    " 1.050000 0.900000 1.100000 0.900000\n"
    " 200.000000 1.000000\n";

// The EN 1995, EN 1996 and EN 1999 bodies of the defaults, derived by hand
// from their layouts (versions 17, 1 and 5).
inline constexpr const char* DEFAULT_EC5_BODY =
    " 17\n 0\n 0\n"
    " 0 0.670000 0.670000 1.000000\n"
    " 0\n"
    " 1.300000 1.300000 1.200000 1.300000 1.300000 1.300000\n"
    " 1.300000 1.300000 1.300000 1.250000 1.000000\n"
    " 1.300000 1.300000\n"
    " 0\n 0\n 0\n 0 0\n"
    " 0 1.30 1.30 1.00\n"
    " 0.60 0.70 0.80 0.90 1.10\n"
    " 0.60 0.70 0.80 0.90 1.10\n"
    " 0.50 0.55 0.65 0.70 0.90\n"
    " 0.60 0.80 2.00\n"
    " 300 200 300 150 100 150 1 0.67 1.00 1 1 1.00\n"
    " 0  \n 0  \n 0  \n 0  \n"
    " 0.150000 2.000000 1.000000\n"
    " 1.300000 \n";
inline constexpr const char* DEFAULT_EC6_BODY = " 1\n 0\n 1.500000 1.500000 1.500000 1.000000\n";
inline constexpr const char* DEFAULT_EC9_BODY =
    " 5\n 0\n 1.100000 1.250000 1.250000 1.250000 1.100000 1.250000 3.000000 1.000000 1.200000 1.100000\n";

// The annex file the program writes of a set at its defaults with the head
// given.
inline std::string Written_Annex_File(int code, const std::string& name, int na_de) {
  NAD_Set set;
  Reset_NAD_Set(&set);
  set.code = code;
  set.na_de = na_de;
  Set_NAD_Set_Name(&set, name);
  File_Handle file(std::tmpfile());
  Write_NAD_File(file.get(), &set);
  return Contents_Of(file.get());
}

// An EN 1993 body with gamma_M0, gamma_M1 and gamma_M2 of the persistent
// situation given and everything else at the recommended values.
inline std::string EC3_Body(double gamma_M0, double gamma_M1, double gamma_M2) {
  char line[200];
  std::snprintf(line, sizeof line, " 5 %f %f %f 1.0 1.0 1.25 0 1.0\n", gamma_M0, gamma_M1, gamma_M2);
  return std::string(" EC3-1 Parameter\n") + line +
         " 0.4 0.75 0 1.0 1 1.0\n"
         " 350 300 250 200 150 300 250 200 150 100\n"
         " EC3-8 Parameter\n"
         " 5 1.25 1.0 1.0 1.0 1.1 1.1\n"
         " 3 1.2\n"
         " 1.0 1.15 1.15 1.35\n"
         " 1.0 1.1\n";
}

struct Tree_Options {
  bool exec = true;
  bool data = true;
  bool dram = true;
  std::string data_directory = "";  // DATA points here instead of into the tree when not empty
};

class Annex_Tree {
 public:
  explicit Annex_Tree(Tree_Options options = {}) {
    Forget_NAD_State();
    Forget_Installed_Applications();
    namespace fs = std::filesystem;
    for (const char* name : {"EXEC", "DATA/NAD", "DRAM"}) fs::create_directories(directory_.path() / name);
    exec_ = Variable("EXEC", options.exec);
    data_ = options.data_directory.empty()
                ? Variable("DATA", options.data)
                : std::make_unique<test_support::Scoped_Environment_Variable>("DATA", options.data_directory.c_str());
    dram_ = Variable("DRAM", options.dram);
  }
  ~Annex_Tree() {
    Forget_NAD_State();
    Forget_Installed_Applications();
  }

  // Absolute path of a name inside the tree ("DATA/NAD/Standard.NAD").
  std::string File(const std::string& name) const { return directory_.file(name); }
  void Write(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories(std::filesystem::path(File(name)).parent_path());
    test_support::Write_File(File(name), bytes);
  }

  // The two built-in annexes with the German and the recommended gamma_M1.
  void Write_Built_In_Annexes() const {
    Write("DATA/NAD/Standard.NAD", Annex_File(19, "EC-Standardparameter", 0, EC3_Body(1.0, 1.0, 1.25)));
    Write("DATA/NAD/Deutschland.NAD", Annex_File(18, "Deutschland", 1, EC3_Body(1.0, 1.1, 1.25)));
  }

 private:
  // The variable set to the directory of its name in the tree, or unset.
  std::unique_ptr<test_support::Scoped_Environment_Variable> Variable(const char* name, bool set) const {
    const std::string path = File(name);
    return std::make_unique<test_support::Scoped_Environment_Variable>(name, set ? path.c_str() : nullptr);
  }

  test_support::Temporary_Directory directory_;
  std::unique_ptr<test_support::Scoped_Environment_Variable> exec_, data_, dram_;
};

// The ground of the material, plate and fastener tests: the built-in
// annexes written, "EC-Standardparameter" (NA_DE 0) in force unless a test
// switches to "Deutschland" (NA_DE 1), the list writer ready and the batch
// mode off.
class Known_Annex_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Register_Stdio_Table();
    tree_.Write_Built_In_Annexes();
    Use_German_Annex(false);
    Program.batch_mode = false;
  }
  void TearDown() override { Program.batch_mode = false; }

  void Use_German_Annex(bool german) {
    Activate_Linked_NAD(german ? NAD_NAME_GERMANY : NAD_NAME_STANDARD);
    ASSERT_EQ(Get_NAD_EC3_Parameters().header, german ? 1 : 0);
    ASSERT_EQ(Get_NAD_DE_Switch(), german ? 1 : 0);
  }

  Annex_Tree tree_;
};

// A block newer than the reader's is refused with the message that the
// input file is newer than the program, and without it in batch mode; the
// record stays as it was.
using test_support::Expect_Newer_Block_Refused;

}  // namespace annex_test
