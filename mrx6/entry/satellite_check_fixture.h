// A GoogleTest fixture for the satellite checks of the straight pieces, the boxes, the BL boxes and the
// plates: their checks and the figures that store their sizes registered, the size block emptied, and a
// shape button that forgets the remembered sizes first. Header only, for the test executables.
#pragma once
#include <cstddef>
#include <string>

#include "mrx6/checks/bl_box/bl_box_checks.h"
#include "mrx6/checks/box/box_checks.h"
#include "mrx6/checks/check_test_fixture.h"
#include "mrx6/checks/hopper/hopper_checks.h"
#include "mrx6/checks/plates/plates_checks.h"
#include "mrx6/checks/satellite_frame.h"
#include "mrx6/checks/straight/straight_checks.h"
#include "mrx6/checks/tee_cross/tee_cross_checks.h"
#include "mrx6/common/entry_satellites.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/figures/box/box_figure.h"
#include "mrx6/figures/box/deformed_box_figure.h"
#include "mrx6/figures/plates/plate_figures.h"
#include "mrx6/figures/satellite_figures.h"
#include "mrx6/figures/straight/straight_figure.h"

namespace mrx6::testing {

class SatelliteCheckTest : public CheckTest {
 protected:
  SatelliteCheckTest()
      : CheckTest({Register_Straight_Checks, Register_Box_Checks, Register_BL_Box_Checks, Register_Plates_Checks,
                   Register_Tee_Cross_Checks, Register_Hopper_Checks}) {}
  void SetUp() override {
    CheckTest::SetUp();
    Register_BL_Box_Figures();
    Register_Garari_Figure();
    Register_Tee_Cross_Figures();
    Register_Straight_Figures();
    Register_Box_Figures();
    Register_Deformed_Box_Figures();
    Register_Plate_Figures();
    Teisyaku_Index = -1;
  }
  // A shape button: the entry-form reset forgets the remembered sizes first.
  void Choose(const std::string& shape) {
    Sumi_Size_Clear();
    CheckTest::Choose(shape);
  }
  // A catalogue message that must appear, titled 入力エラー unless told.
  void Expect_Msg(const std::string& text, const std::string& title = "入力エラー") { dialogs.Answer(vb::vbOK, text, title); }
  double Slot(int sym) { return Input_F->Sizes()[static_cast<std::size_t>(sym)]; }
};

}  // namespace mrx6::testing
