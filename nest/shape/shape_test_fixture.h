// Every nest/shape state reset before and after each test, and helpers that read the message log.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "nest/shape/shape_record.h"
#include "nest/shape/shape_state_reset.h"
#include "nest/shell/message_log.h"

namespace nest {

// The part model's part, as far as these tests need one.
class T_DuctPartsDataClass {
 public:
  ShapeRecord Parts;
  int Returned = 0;
  int32_t DuctKind = 0;
};

}  // namespace nest

namespace nest::testing {

class ShapeTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_Nest_Shape_State(); }
  void TearDown() override { Reset_Nest_Shape_State(); }

  // The newest log line's text.
  static std::string LastLogLine() { return MessageLog.empty() ? std::string() : MessageLog.front().Caption; }
};

}  // namespace nest::testing
