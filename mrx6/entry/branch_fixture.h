// The fixture of the two-way and three-way branch buttons: the option handlers' fixture on a sketch of
// 12000 x 6000 twips with direction frames 1000 twips wide. Header only, for the test executables.
#pragma once
#include <string>

#include "mrx6/entry/ends_options_fixture.h"

namespace mrx6::testing {

class BranchTest : public EndsOptionsTest {
 protected:
  void SetUp() override {
    EndsOptionsTest::SetUp();
    auto& f = *Input_F_E;
    // A sketch of 12000 x 6000 twips and direction frames 1000 twips wide.
    f.Pic1.Width = 12000;
    f.Pic1.Height = 6000;
    f.F_Muki.Width = 1000;
    f.F_Muki.Height = 600;
    f.F_Erubo.Height = 600;
    f.F_2_Mata.Height = 900;
  }
  static std::string Caption(int16_t k) { return Input_F->LB_Tepp_Size[k].Caption; }
};

}  // namespace mrx6::testing
