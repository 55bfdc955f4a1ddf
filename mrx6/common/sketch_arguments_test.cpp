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

// Slot n holds 1000 + n: each item of a row's text reads its sizes by name, constants and letters in its
// place.
TEST(Sketch_Arguments, EachItemIsWorkedOutInItsPlace) {
  std::array<double, 52> slots{};
  for (std::size_t n = 0; n < slots.size(); ++n) slots[n] = 1000 + static_cast<double>(n);
  struct Case {
    const char* text;
    std::vector<double> values;
  };
  const Case cases[] = {
      {"", {}},
      {"W1 L1 Sin_Fure", {1000, 1012, 1051}},
      // The names past R9 and past the 41 symbols, and the angles.
      {"R10 R12 UP Sita2 SitaR1 SitaR8 R1_Max R2_Max", {1025, 1027, 1040, 1039, 1041, 1048, 1049, 1050}},
      {"0d 0i #40 #-2.5", {0, 0, 40, -2.5}},
      {"C L", {150, 500}},
      // 1012 - 1028 - 1029 and 1002 + 1012 + 1013.
      {"L1-S1-S2 W2+L1+L2", {-1045, 3027}},
      // L1 plus L2 less S1: 1012 + 1013 - 1028.
      {"L1+L2-S1", {997}},
      {"  H2   W3 ", {1003, 1004}},
      // The name of the size an item stands for changes nothing of its value.
      {"Sita1=0d C3=C4 Body_Length=W2+L1+L2 Rise=#40", {0, 1034, 3027, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Values_Of(c.text, slots), c.values);
  }
}

// Each item stands for the size the row names before it (a slot, or a handed value numbered after the
// 52 slots: Error 52, Rise 81, Body_Length 82), else for the one size it is; a constant, a sum or a
// letter the row names nothing for stands for none.
TEST(Sketch_Arguments, EachItemStandsForTheSizeItNames) {
  std::vector<int> sizes;
  for (const Sketch_Argument& a :
       Sketch_Arguments_Of("W1 Sin_Fure Sita1=0d C3=C4 Error=0i Rise=UP Body_Length=W2+L1+L2 0d #40 L1-S1 C"))
    sizes.push_back(a.size);
  EXPECT_EQ(sizes, (std::vector<int>{0, 51, 38, 33, 52, 81, 82, -1, -1, -1, -1}));
}

// An item that cannot be read is refused, not read as 0: a slot number is no size's name, nor is a name
// written otherwise than the entry form writes it. A slot past the block and a letter no rule gives are
// refused when worked out.
TEST(Sketch_Arguments, WhatCannotBeReadIsRefused) {
  for (const char* text : {"x", "12", "W1 0", "w1", "R13", "Sita", "L1-", "-H2", "W1-W1-W1-W1-W1", "#", "#4a",
                           "#-", "12.5", "0x", "W1--H1",
                           // a name that is no size's, a name with no item, two names
                           "Sita=0d", "Tenchi_Top=W1", "W1=", "=W1", "W1=H1=L1"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Sketch_Text_Reads(text));
    EXPECT_THROW(Sketch_Arguments_Of(text), helmcam::Error);
  }
  const std::array<double, 41> symbols{};
  EXPECT_THROW(Sketch_Argument_Value(Sketch_Arguments_Of("SitaR1")[0], symbols), helmcam::Error);
  EXPECT_THROW(Sketch_Argument_Value(Sketch_Arguments_Of("H2-SitaR1")[0], symbols), helmcam::Error);
  EXPECT_THROW(Sketch_Argument_Value(Sketch_Arguments_Of("C")[0], symbols), helmcam::Error);
}

// A row's text is read when the program is built: one that does not read is no Sketch_Text.
static_assert(Sketch_Text("W1 L1-S1 #40 0d C").given());
static_assert(!Sketch_Text().given() && Sketch_Text().text().empty());
static_assert(!Sketch_Text_Reads("W1 12") && !Sketch_Text_Reads("W5") && Sketch_Text_Reads(""));

}  // namespace
}  // namespace mrx6
