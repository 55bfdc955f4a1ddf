// The test program starts as MRX6 does: the entry form is built with the entry's procedures attached
// (Input_F_Install) before any test refers to it.
#include <gtest/gtest.h>

#include "mrx6/entry/input_f_entry.h"

namespace {

class Kill_Tests_Start_Up : public ::testing::Environment {
 public:
  void SetUp() override { mrx6::Input_F_Install(); }
};
const auto* const kill_tests_start_up = ::testing::AddGlobalTestEnvironment(new Kill_Tests_Start_Up);

}  // namespace
