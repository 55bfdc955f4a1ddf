// Every nest/shape state reset before and after each test, and helpers that read the message log.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "nest/shape/shape_state_reset.h"
#include "nest/shell/message_log.h"

namespace nest::testing {

class ShapeTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_Nest_Shape_State(); }
  void TearDown() override { Reset_Nest_Shape_State(); }

  // The newest log line's text.
  static std::string LastLogLine() { return MessageLog.empty() ? std::string() : MessageLog.front().Caption; }
};

}  // namespace nest::testing
