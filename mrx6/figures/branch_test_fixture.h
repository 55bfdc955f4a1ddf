// A GoogleTest fixture for the two-way branch sketches: the elbow fixture's forms and readers, with
// three connection ends, the shape's box map and a writer of the sketch for a person to look at.
// Header only, for the test executable.
#pragma once
#include <string>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/figures/elbow_test_fixture.h"
#include "mrx6/forms/input_f.h"

namespace mrx6::testing {

class BranchFigureTest : public ElbowFigureTest {
 protected:
  void Use_Shape(const char* shape) {
    Shape_Name = shape;
    Set_SizeSlots();
    Setu_Count = 3;
    Setu_Names = {"FG", "共板", "共板"};
    Heibei_Keisu = {1, 1, 1};
  }
  // Fills the entry form's boxes of the given symbols, as a user who has typed them.
  static void Type(std::initializer_list<int> symbols) {
    for (int k : symbols) Input_F->Size[Slot(k)].Text = "1";
  }
  static bool Box_Shown(int symbol) { return Input_F->Size[Slot(symbol)].Visible; }
  static bool Has_Text(const std::string& text) { return Printed(text); }
  // The sketch as SVG and PNG under the test output folder.
  static void Keep(const std::string& name) { Write(Target_Picture(), name); }
};

}  // namespace mrx6::testing
