// The fixture of a stored shape put back on the entry form by name, as registration and the item load
// do it: the palette fixture with the joint-face captions the program sets at start and Silent_Check
// held at -1; Reselect() presses the palette button and the kind button of the name. Header only, for
// the test executables.
#pragma once
#include <string>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/entry/palette_fixture.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/shell/startup.h"

namespace mrx6::testing {

class ShapeReselect : public PaletteTest {
 protected:
  void SetUp() override {
    PaletteTest::SetUp();
    Tomo_Men_Names = {"共板　天", "共板　地", "共板　左", "共板　右"};  // as the program sets them at start
    Silent_Check = -1;
  }
  void TearDown() override {
    Tomo_Men_Names = {};
    PaletteTest::TearDown();
  }
  static void Reselect(const std::string& name) {
    Shape_Name = name;
    Shape_Reselect();
  }
};

}  // namespace mrx6::testing
