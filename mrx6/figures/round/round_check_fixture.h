// The round duct checks run through the dispatcher as the entry form runs them, with the round figures
// the program installs: what a check hands its figure is read back from the entry form's size block.
// Header only, for the tests of the figures and the entry.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/checks/check_test_fixture.h"
#include "mrx6/checks/round/round_checks.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/figures/round/store_figures.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/dialogs/msgbox.h"

namespace mrx6::testing {

class RoundCheckTest : public CheckTest {
 protected:
  RoundCheckTest() : CheckTest({Register_Round_Checks}) {}
  void SetUp() override {
    CheckTest::SetUp();
    Register_Round_Figures();
  }
  // A refusal of a round check: OK only, no icon, the program's title.
  void Expect_Refusal(const std::string& text) { Expect_Box(text, vb::App_Title()); }
  std::vector<double> Stored(std::initializer_list<int> slots) const {
    std::vector<double> values;
    for (int slot : slots) values.push_back(Entry_Sizes()[static_cast<std::size_t>(slot)]);
    return values;
  }
  void Expect_Empty(std::initializer_list<int> syms) {
    for (int sym : syms) EXPECT_EQ(Shown(sym), "") << "symbol " << sym;
  }
  void Fill(std::initializer_list<std::pair<int, const char*>> boxes) {
    for (const auto& [sym, text] : boxes) Box(sym).Text = text;
  }
  // A refused entry hands the focus back and raises no error: the item stays enterable.
  void Expect_Focus(int sym) {
    EXPECT_EQ(Next_Size_Index, Box_Index(sym));
    EXPECT_EQ(Input_Error, 0);
    Next_Size_Index = 99;  // as the form does once it has moved the focus
  }
  void Silently(int sym) {
    Silent_Check = -1;
    First_Pass = "True";  // a silent pass runs the check on the first pass of the shape only
    Size_Index = Box_Index(sym);
    NumSet_Call(Entry_Sizes());
    Silent_Check = 0;
  }
};

}  // namespace mrx6::testing
