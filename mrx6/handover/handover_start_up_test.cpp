// The hand-over's test program starts as the program does: the entry form is built with the entry's
// procedures attached (Input_F_Install) before any test refers to it.
#include <gtest/gtest.h>

#include "mrx6/entry/input_f_entry.h"

namespace mrx6 {
namespace {

class Handover_Start_Up : public ::testing::Environment {
 public:
  void SetUp() override { Input_F_Install(); }
};
const auto* const handover_start_up = ::testing::AddGlobalTestEnvironment(new Handover_Start_Up);

}  // namespace
}  // namespace mrx6
