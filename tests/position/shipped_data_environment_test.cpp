// Every test of this folder runs with the shipped environment data (national
// annexes, profile files) and an empty directory of user annexes, as the
// program finds them on a fresh installation.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "materials/nad_set.h"
#include "support/test_support.h"

namespace {

class Shipped_Data : public testing::Environment {
 public:
  void SetUp() override {
    data_ = std::make_unique<test_support::Scoped_Environment_Variable>(
        "DATA", (std::string(EC3_TEST_DATA "/../../examples/environment/DATA")).c_str());
    dram_ = std::make_unique<test_support::Temporary_Directory>();
    user_annexes_ = std::make_unique<test_support::Scoped_Environment_Variable>("DRAM", dram_->path().c_str());
    Forget_NAD_State();
  }
  void TearDown() override {
    Forget_NAD_State();
    user_annexes_.reset();
    dram_.reset();
    data_.reset();
  }

 private:
  std::unique_ptr<test_support::Scoped_Environment_Variable> data_;
  std::unique_ptr<test_support::Temporary_Directory> dram_;
  std::unique_ptr<test_support::Scoped_Environment_Variable> user_annexes_;
};

[[maybe_unused]] testing::Environment* const Shipped_Data_Environment =
    testing::AddGlobalTestEnvironment(new Shipped_Data);

}  // namespace
