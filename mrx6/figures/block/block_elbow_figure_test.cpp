// The elbow blocks' sketches on the block form: the sizes read, the legs divided in run order, the pieces
// numbered beside their legs and listed, and the check of the box just entered, worked out by hand.
#include "mrx6/figures/block/block_elbow_figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>
#include <string>
#include <vector>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/block/block_division.h"
#include "mrx6/figures/block/block_straight_figure.h"
#include "mrx6/figures/figures_state_reset.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/shell/spec_apply.h"
#include "mrx6/shell/spec_presets.h"
#include "mrx6/sketch/block_sketch.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_scale.h"
#include "mrx6/sketch/figure_test_fixture.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/dialogs/msgbox.h"
#include "platform/dialogs/scripted_dialog_host.h"
#include "platform/picture/picture.h"

namespace mrx6 {
namespace {

class BlockElbowTest : public testing::FigureTest {
 protected:
  void Reset_Tested_State() override { Reset_Figures_State(); }
  void SetUp() override {
    FigureTest::SetUp();
    Target_Form = &*Input_Blk_K_F;
    Input_Form_Name = "Input_Blk_K_F";
    Figure_Base_X = 1500;
    Figure_Base_Y = Input_Blk_K_F->Pic1.ScaleHeight() - 1500;
    Register_Block_Figures();
    Blk_ChokuSize = 1820;
    Blk_Nobi = 0;
    Blk_TankanMin = 300;
    Bunkatu_Kouhou[0] = 1;
    R_Min = 0;
    auto& f = *Input_Blk_K_F;
    f.TB_TanpinNbr1.Text = "A1";
    f.TB_TanpinNbr2.Text = "5";
    f.Size[13].Text = "1";
  }
  void TearDown() override {
    for (const auto& failure : dialogs.Failures()) ADD_FAILURE() << failure;
    EXPECT_EQ(dialogs.Pending(), 0u) << dialogs.PendingDescription();
    FigureTest::TearDown();
  }
  static void Kind(const char* kind) {
    Shape_Name = kind;
    Blk_SizeBox_Reset();
    Byouga_Blk_Call(Input_F->Sizes());  // the first drawing, with the kind's defaults
  }
  // The boxes typed (W1, H1, R1, F1, F2[, F3]); W1 entered first, then the box `entered`.
  static void Typed(const std::vector<const char*>& boxes, int16_t entered, bool confirmed) {
    auto& f = *Input_Blk_K_F;
    for (std::size_t b = 0; b < boxes.size(); ++b) f.Size[static_cast<int16_t>(b)].Text = boxes[b];
    Blk_Entry_Done = 0;
    Size_Index = 0;
    Byouga_Blk_Call(Input_F->Sizes());
    f.Size[2].Text = boxes[2];  // R1 as typed after W1
    Size_Index = 2;
    Byouga_Blk_Call(Input_F->Sizes());
    Blk_Entry_Done = confirmed ? -1 : 0;
    Size_Index = entered;
    Byouga_Blk_Call(Input_F->Sizes());
  }
  // Where label n stands for the model point moved by (dx, dy) picture units.
  static void Expect_Number(int16_t n, double x, double y, double dx, double dy) {
    const auto& label = Input_Blk_K_F->LB_Number[n];
    const double s = Scale_Factor, w = label.Width, h = label.Height;
    EXPECT_TRUE(label.Visible) << n;
    EXPECT_EQ(label.Left.get(), std::nearbyint(std::nearbyint(std::nearbyint(x) * s) + dx - w / 2 + Figure_Origin_X)) << n;
    EXPECT_EQ(label.Top.get(), std::nearbyint(Figure_Origin_Y - (std::nearbyint(std::nearbyint(y) * s) + dy + h / 2))) << n;
  }
  static std::vector<std::string> Pieces() {
    std::vector<std::string> v;
    for (int16_t i = 1; i <= Blk_Piece_Count; ++i) {
      const Blk_Piece_Rec& p = Blk_Piece_List[static_cast<std::size_t>(i)];
      v.push_back(p.Kind + " " + std::to_string(static_cast<int>(p.L1)) + " " + std::to_string(static_cast<int>(p.F1)) +
                  "/" + std::to_string(static_cast<int>(p.F2)));
    }
    return v;
  }
  vb::ScriptedDialogHost dialogs;
  vb::ScopedDialogHost guard{dialogs};
};

// ｴﾙﾎﾞ2 W1 600, H1 400, R1 300, F1 3000, F2 2300, F3 800: run 0 = 2000 (one standard piece, rest 180 into
// elbow 1), run 1 = 3000 − 600 − 600 = 1800 (a short piece), run 2 = 500 (a short piece).
TEST_F(BlockElbowTest, AZBlockIsNumberedAlongItsLegsInRunOrder) {
  auto& f = *Input_Blk_K_F;
  Kind("角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ2");
  Typed({"600", "400", "300", "3000", "2300", "800"}, 5, true);
  EXPECT_EQ(Scale_BaseSize, 3700);  // F2 + F3 + W1 against F1 + W1 = 3600
  EXPECT_EQ(Pieces(), (std::vector<std::string>{"定尺 1820 0/0", "ｴﾙﾎﾞ 0 480/300", "短管 1800 0/0", "ｴﾙﾎﾞ 0 300/300", "短管 500 0/0"}));
  Expect_Number(0, 0, 910, -400, 0);
  Expect_Number(1, 0, 2450, -400, 0);
  Expect_Number(2, 1800, 2900, 0, 400);
  Expect_Number(3, 3150, 2300, 0, -400);
  Expect_Number(4, 3000, 3450, -400, 0);
  // Run 1's short piece in frame 0 with its number 3, run 2's in frame 2 with 5.
  EXPECT_TRUE(f.F_Tankan[0].Visible);
  EXPECT_EQ(f.LB_Tan_L[0].Caption.get(), "1800");
  EXPECT_EQ(f.LB_TanNbr[1].Caption.get(), "3");
  EXPECT_EQ(f.LB_Tan_L[2].Caption.get(), "500");
  EXPECT_EQ(f.LB_TanNbr[2].Caption.get(), "5");
  EXPECT_FALSE(f.F_Tankan[1].Visible);
  EXPECT_EQ(MaxSize_List[0], 600);
  const char* out = std::getenv("HELMCAM_TEST_OUTPUT");
  vb::WritePng(f.Pic1, (out && *out ? std::string(out) : std::string(".")) + "/block_elbow2_divided.png");
}

// ｴﾙﾎﾞ1 W1 600, R1 300, F2 4000, F1 1200: run 0 = 3700 (two standard pieces, rest 60 into the elbow),
// run 1 = 900 (a short piece).
TEST_F(BlockElbowTest, AnLBlockCarriesItsSmallRestInItsElbow) {
  auto& f = *Input_Blk_K_F;
  Kind("角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ1");
  EXPECT_EQ(Scale_BaseSize, 2100);  // the first drawing: F1 1500 + W1 600
  Typed({"600", "500", "300", "1200", "4000"}, 4, true);
  EXPECT_EQ(Pieces(), (std::vector<std::string>{"定尺 1820 0/0", "定尺 1820 0/0", "ｴﾙﾎﾞ 0 360/300", "短管 900 0/0"}));
  Expect_Number(0, 0, 910, -400, 0);
  Expect_Number(1, 0, 2730, -400, 0);
  Expect_Number(2, 0, 4150, -400, 0);
  Expect_Number(3, 1350, 4600, 0, 400);
  EXPECT_EQ(f.LB_Tan_L[0].Caption.get(), "900");
  EXPECT_EQ(f.LB_TanNbr[1].Caption.get(), "4");
  EXPECT_EQ(Blk_Number_Count, 4);
}

TEST_F(BlockElbowTest, WidthGivesTheRadiusAndTheEnteredLegIsChecked) {
  auto& f = *Input_Blk_K_F;
  Kind("角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ1");
  R_Min = 300;
  f.Size[0].Text = "500";
  Size_Index = 0;
  Byouga_Blk_Call(Entry_Sizes());
  EXPECT_EQ(f.Size[2].Text.get(), "300");  // W1 / 2 = 250 is below the job's minimum
  f.Size[0].Text = "800";
  Byouga_Blk_Call(Entry_Sizes());
  EXPECT_EQ(f.Size[2].Text.get(), "400");
  // The least legs: ｴﾙﾎﾞ1 F1 ≥ R1, ｴﾙﾎﾞ2 F1 ≥ 2·R1 + W1, ｴﾙﾎﾞ3 F1 ≥ 2·R1 (W1 600, R1 300).
  const struct {
    const char* kind;
    const char* f1;
    const char* told;   // nullptr: passes
    const char* least;  // what the box shows after the message
  } cases[] = {{"角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ1", "100", "F1入力エラー！300 以上", "300"},
               {"角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ2", "1000", "F1入力エラー！1200 以上", "1200"},
               {"角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ3", "1000", nullptr, "1000"}};
  R_Min = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Kind(c.kind);
    if (c.told) dialogs.Answer(vb::vbOK, std::string(c.told), "お知らせ");
    Typed({"600", "500", "300", c.f1, "300", "300"}, 3, false);
    EXPECT_EQ(Size_Check_Error, c.told ? -1 : 0);
    EXPECT_EQ(Next_Size_Index, c.told ? 3 : 99);
    EXPECT_EQ(f.Size[3].Text.get(), c.least);
    Next_Size_Index = 99;
  }
  // ｴﾙﾎﾞ3 wider than high is scaled by the picture's width.
  Kind("角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ3");
  Typed({"600", "500", "300", "3000", "1000", "600"}, 5, false);
  EXPECT_EQ(Blk_Scale_Axis, "縮尺_横");  // F1 + 2·W1 = 4200 > c + W1 = 1600
}

// On a report sheet the stored sizes are drawn, always divided and numbered as printed text, with no
// check and the piece list left as it was.
TEST_F(BlockElbowTest, AReportDrawsTheStoredBlockDividedWithoutTouchingTheList) {
  Shape_Name = "角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ2";
  Set_SizeSlots(Entry_Sizes());
  Blk_Piece_Count = 0;
  Use_Print_Form();
  Print_Size[0] = 600;
  Print_Size[1] = 400;
  Print_Size[8] = 100;  // an F1 below its least leg: no message on a report
  Print_Size[9] = 2300;
  Print_Size[10] = 800;
  Print_Size[16] = 300;
  Size_Index = 3;
  Byouga_Blk_Call(Entry_Sizes());
  Print_Size[8] = 3000;
  Byouga_Blk_Call(Entry_Sizes());
  std::vector<std::string> printed;
  for (const vb::TextOp& t : All<vb::TextOp>()) printed.push_back(t.text);
  for (const char* n : {"1", "2", "3", "4", "5"})
    EXPECT_NE(std::find(printed.begin(), printed.end(), n), printed.end()) << n;
  EXPECT_EQ(Blk_Number_Count, 5);
  EXPECT_EQ(Blk_Piece_Count, 0);
  EXPECT_EQ(Size_Check_Error, 0);
  Print_Mode = "False";
}

// Sizes with no extent (a negative width) give no scale to draw by: nothing is drawn.
TEST_F(BlockElbowTest, NoExtentDrawsNothing) {
  Kind("角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ1");
  auto& f = *Input_Blk_K_F;
  f.Size[0].Text = "-2000";
  Size_Index = 0;
  Byouga_Blk_Call(Entry_Sizes());
  EXPECT_EQ(Scale_BaseSize, 0);
  for (const vb::DrawOp& op : f.Pic1.DisplayList()) EXPECT_TRUE(std::holds_alternative<vb::ClsOp>(op.op));
}

}  // namespace
}  // namespace mrx6
