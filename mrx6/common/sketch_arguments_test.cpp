#include "mrx6/common/sketch_arguments.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/text/error.h"

namespace mrx6 {
namespace {

double Letter_Value(char name) { return name == 'C' ? 150 : 500; }

std::vector<double> Values_Of(const char* text, const std::array<double, 52>& slots) {
  std::vector<double> values;
  for (const Sketch_Argument& a : Sketch_Arguments_Of(text)) values.push_back(Sketch_Argument_Value(a, slots, Letter_Value));
  return values;
}

// Slot n holds 1000 + n: each item of a row's text reads its slots, constants and letters in its place.
TEST(Sketch_Arguments, EachItemIsWorkedOutInItsPlace) {
  std::array<double, 52> slots{};
  for (std::size_t n = 0; n < slots.size(); ++n) slots[n] = 1000 + static_cast<double>(n);
  struct Case {
    const char* text;
    std::vector<double> values;
  };
  const Case cases[] = {
      {"", {}},
      {"0 12 51", {1000, 1012, 1051}},
      {"0d 0i #40 #-2.5", {0, 0, 40, -2.5}},
      {"C L", {150, 500}},
      // 1012 - 1028 - 1029 and 1002 + 1012 + 1013.
      {"12-28-29 2+12+13", {-1045, 3027}},
      // Slot 12 plus 13 less 28: 1012 + 1013 - 1028.
      {"12+13-28", {997}},
      {"  3   4 ", {1003, 1004}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Values_Of(c.text, slots), c.values);
  }
}

// An item that cannot be read, a slot past the block and a letter no rule gives are refused, not read
// as 0.
TEST(Sketch_Arguments, WhatCannotBeReadIsRefused) {
  for (const char* text : {"x", "12-", "-3", "1-2-3-4-5", "#", "#4a", "12.5", "0x"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(Sketch_Arguments_Of(text), helmcam::Error);
  }
  const std::array<double, 52> slots{};
  EXPECT_THROW(Sketch_Argument_Value(Sketch_Arguments_Of("52")[0], slots), helmcam::Error);
  EXPECT_THROW(Sketch_Argument_Value(Sketch_Arguments_Of("3-52")[0], slots), helmcam::Error);
  EXPECT_THROW(Sketch_Argument_Value(Sketch_Arguments_Of("C")[0], slots), helmcam::Error);
}

}  // namespace
}  // namespace mrx6
