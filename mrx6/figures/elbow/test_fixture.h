// A GoogleTest fixture for the elbow sketches: the entry form and the printed sheet laid out as the
// main menu and the report run lay them out, every state the figures read back to its start, a
// scripted dialog host, and readers of the display list in model millimetres. Header only, for the
// test executable.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/figures_state_reset.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/figure_test_fixture.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/dialogs/msgbox.h"
#include "platform/dialogs/scripted_dialog_host.h"
#include "platform/picture/picture.h"

namespace mrx6::testing {

inline std::string Elbow_Output(const std::string& name) {
  const char* dir = std::getenv("HELMCAM_TEST_OUTPUT");
  return (dir && *dir ? std::string(dir) : std::string(".")) + "/" + name;
}

class ElbowFigureTest : public FigureTest {
 protected:
  void Reset_Tested_State() override { Reset_Figures_State(); }

  void SetUp() override {
    FigureTest::SetUp();
    Lang_Words_Set("日本語");
    Input_F->Pic1.Move(0, 0, 9000, 6500);
    Print_F->Pic1.Move(0, 0, 6000, 4500);
    for (vb::TextBox& box : Input_F->Size) box.Height = 300, box.Visible = false;
    for (vb::Label& label : Input_F->LabelN) label.Width = 400, label.Height = 300, label.Visible = false;
    for (vb::Label& sign : Input_F->Fugou) sign.Width = 200, sign.Height = 250, sign.Visible = false;
    SizeBox_Dims = {Input_F->Size[0].Width, 300, 400, 300, 200, 250};
    Figure_Base_X = 2000;
    Figure_Base_Y = Input_F->Pic1.ScaleHeight() - 2000;
    Print_Base_X = 1250;
    Print_Base_Y = Print_F->Pic1.Height - 1000;
    for (const char* n : {"1", "2", "3", "4", "5", "6"}) Input_F->CB_Bunkatu.AddItem(n);
    for (const char* k : {"四方補強", "Wﾊﾞﾗ補強", "ﾊﾞﾗ補強", "H抜き補強", "三方H抜き補強"}) Input_F->CB_Yoko_Ho.AddItem(k);
    Muki_LR = "左";
    Setu_Count = 2;
    Setu_Names = {"FG", "共板"};
    Bunkatu_Su[0] = 1;
    Silent_Check = 0;
    // The figures a test calls run as the entry form's pass runs them: on the form's own block.
    figure_block.emplace(Input_F->Sizes());
  }
  void TearDown() override {
    figure_block.reset();
    EXPECT_TRUE(dialogs.Failures().empty());
    // What the test drew last, entry form or printed sheet, stays behind as a picture to look at.
    if (!Target_Picture().DisplayList().empty()) {
      const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
      Write(Target_Picture(), std::string(info->test_suite_name()) + "." + info->name());
    }
    Reset_Figures_State();
    FigureTest::TearDown();
  }

  // After a figure has run: keeps the side view's origin and puts back the plan's.
  void Plan_Origin(double down_right) {
    // The side view moved the origin; the plan's origin is the one the elbow takes from Figure_Origin
    // (or, for 右 on the entry form, the base less 400 and 600).
    side_x = Figure_Origin_X, side_y = Figure_Origin_Y;
    if (Print_Mode == "True" || Muki_LR == "左") {
      Figure_Origin(0);
    } else {
      Figure_Origin_X = Figure_Base_X - 400;
      Figure_Origin_Y = Figure_Base_Y - down_right;
    }
  }
  static double PX(double x) { return Figure_Origin_X + Pic_Scale(x); }
  static double PY(double y) { return Figure_Origin_Y - Pic_Scale(y); }
  static bool Has_Line(double x1, double y1, double x2, double y2) {
    for (const vb::LineOp& l : Lines())
      if (std::fabs(l.x1 - PX(x1)) < 1e-6 && std::fabs(l.y1 - PY(y1)) < 1e-6 && std::fabs(l.x2 - PX(x2)) < 1e-6 &&
          std::fabs(l.y2 - PY(y2)) < 1e-6)
        return true;
    return false;
  }
  static const vb::CircleOp* Arc(double x, double y, double r) {
    for (const vb::DrawOp& op : Ops())
      if (const auto* c = std::get_if<vb::CircleOp>(&op.op))
        if (std::fabs(c->x - PX(x)) < 1e-6 && std::fabs(c->y - PY(y)) < 1e-6 && std::fabs(c->radius - Pic_Scale(r)) < 1e-6)
          return c;
    return nullptr;
  }
  static bool Printed(const std::string& text) {
    for (const vb::TextOp& t : Texts())
      if (t.text == text) return true;
    return false;
  }
  static int16_t Slot(int symbol) { return Size_Map[static_cast<std::size_t>(symbol)]; }
  static void Write(vb::Picture& pic, const std::string& name) {
    vb::WriteSvg(pic, Elbow_Output(name + ".svg"));
    vb::WritePng(pic, Elbow_Output(name + ".png"));
  }

  double side_x = 0, side_y = 0;
  vb::ScriptedDialogHost dialogs;
  std::optional<Figure_Block_Held> figure_block;
  vb::ScopedDialogHost guard{dialogs};
};


}  // namespace mrx6::testing
