// Long lists as the batch program writes them: the sample position of an
// edition with n combinations in each list it fills
// (calculation/long_combination_lists.h), computed by the batch program in
// a copy of the example environment (app/batch_run.h).  For the test of the
// PDF of a long list and the benchmarks of the list's page and PDF.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "app/batch_run.h"
#include "calculation/long_combination_lists.h"
#include "support/test_support.h"

namespace long_lists {

// Writes the sample of the edition with n combinations per list into the
// tree's directory work and computes it there with the batch program
// ("ec3details B001 1 <file id> 1 -refresh"); returns the path of its list
// B001<suffix>.OLI, or empty with the reason in *error when the position
// cannot be written or the batch run writes no list.
inline std::string Make_Long_Batch_List(const Sample& sample, int n, const test_support::Temporary_Directory& tree,
                                        std::string* error) {
  using test_support::Scoped_Environment_Variable;
  const std::string shipped = batch_run::SOURCE_ROOT + "/examples/component/B001" + sample.suffix;
  const std::string position = tree.file("work/B001" + std::string(sample.suffix));
  const auto environment = batch_run::Example_Environment(tree, std::to_string(sample.edition));
  {
    Scoped_Environment_Variable application("WKE_APPLICATION_NUMBER", environment.at("WKE_APPLICATION_NUMBER").c_str());
    Scoped_Environment_Variable data("DATA", environment.at("DATA").c_str());
    Scoped_Environment_Variable dram("DRAM", environment.at("DRAM").c_str());
    if (!Write_Long_Sample(shipped + ".INP", n, position + ".INP")) {
      *error = "cannot write the position " + position + ".INP";
      return "";
    }
  }
  std::filesystem::copy_file(shipped + ".TXT", position + ".TXT");
  const auto run = batch_run::Run_Batch(environment, tree, std::stoi(std::string(sample.suffix).substr(1)));
  if (!std::filesystem::exists(position + ".OLI")) {
    *error = "the batch run of " + position + ".INP wrote no list (exit code " + std::to_string(run.exit_code) +
             "): " + run.standard_error;
    return "";
  }
  return position + ".OLI";
}

// For the benchmarks: the list of the sample with n combinations per list
// with the tree it was computed in, made on first use and kept for the rest
// of the process; the process ends with the reason when it cannot be made.
struct Made_List {
  test_support::Temporary_Directory tree;
  std::string list;
};

inline const Made_List& Long_Batch_List_Once(const Sample& sample, int n) {
  static std::map<std::pair<int, int>, std::unique_ptr<Made_List>> made;
  auto& one = made[std::make_pair(sample.edition, n)];
  if (!one) {
    one = std::make_unique<Made_List>();
    std::string error;
    one->list = Make_Long_Batch_List(sample, n, one->tree, &error);
    if (one->list.empty()) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::exit(1);
    }
  }
  return *one;
}

}  // namespace long_lists
