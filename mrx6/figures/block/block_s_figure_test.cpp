// The S-pipe block's sketch: θ and the straight from the offset and the length, the checks of the box
// just entered and of the geometry, and the division between the two bends, worked out by hand.
#include "mrx6/figures/block/block_s_figure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_header_state.h"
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

class BlockSKanTest : public testing::FigureTest {
 protected:
  void Reset_Tested_State() override { Reset_Figures_State(); }
  void SetUp() override {
    FigureTest::SetUp();
    auto& f = *Input_Blk_K_F;
    Target_Form = &f;
    Input_Form_Name = "Input_Blk_K_F";
    Shape_Name = "角ﾌﾞﾛｯｸ_S管";
    Figure_Base_X = 1500;
    Figure_Base_Y = f.Pic1.ScaleHeight() - 1500;
    Set_SizeSlots(Entry_Sizes());
    Register_Block_Figures();
    Blk_ChokuSize = 1820;
    Blk_Nobi = 0;
    Blk_TankanMin = 300;
    R_Min = 0;
    f.TB_TanpinNbr1.Text = "A1";
    f.TB_TanpinNbr2.Text = "5";
    f.Size[13].Text = "1";
  }
  void TearDown() override {
    for (const auto& failure : dialogs.Failures()) ADD_FAILURE() << failure;
    EXPECT_EQ(dialogs.Pending(), 0u) << dialogs.PendingDescription();
    FigureTest::TearDown();
  }
  // S管 boxes: W1 0, H1 1, F1 2, F2 3, R1 4, θ 5; the box `entered` just entered.
  static void Drawn(const char* w1, const char* f1, const char* f2, const char* r1, int16_t entered, bool confirmed) {
    auto& f = *Input_Blk_K_F;
    f.Size[0].Text = w1;
    f.Size[1].Text = "500";
    f.Size[2].Text = f1;
    f.Size[3].Text = f2;
    f.Size[4].Text = r1;
    First_Pass = "False";
    // W1 as the sketch took it when its box was entered.
    Blk_W1 = std::atof(w1);
    Blk_Entry_Done = confirmed ? -1 : 0;
    Size_Index = entered;
    Byouga_Blk_Call(Input_F->Sizes());
  }
  vb::ScriptedDialogHost dialogs;
  vb::ScopedDialogHost guard{dialogs};
};

// W1 600, F1 1200, F2 1800, R1 300: a = 1200, s = √(1800² − 1200 · 1200) = 1341.641,
// θ = atn((0 · 1800 − 1200 s) / (1200² − 1800²)) = atn(0.894427) = 41.8103, α = 90 − θ = 48.1897.
TEST_F(BlockSKanTest, TheBendAngleFollowsFromTheOffsetAndTheLength) {
  const Blk_SKan_Geometry g = Blk_SKan_Compute(600, 1200, 1800, 300);
  EXPECT_NEAR(g.s, 1341.641, 1e-3);
  EXPECT_NEAR(g.theta, 41.8103, 1e-4);
  EXPECT_NEAR(g.alpha, 48.1897, 1e-3);
  // The straight is as long as its two edges.
  EXPECT_NEAR(std::hypot(g.B2x - g.A1x, g.B2y - g.A1y), g.s, 1e-6);
  EXPECT_NEAR(std::hypot(g.A2x - g.B1x, g.A2y - g.B1y), g.s, 1e-6);
}

TEST_F(BlockSKanTest, AConfirmedSIsDividedBetweenItsBends) {
  auto& f = *Input_Blk_K_F;
  Drawn("600", "1200", "1800", "300", 3, true);
  EXPECT_EQ(f.Size[5].Text.get(), "41.8");
  ASSERT_EQ(Blk_Piece_Count, 3);
  EXPECT_EQ(Blk_Piece_List[1].Kind, "可変ｴﾙﾎﾞ_半径");
  EXPECT_EQ(Blk_Piece_List[2].Kind, "短管");
  EXPECT_EQ(Blk_Piece_List[2].L1, 1341);  // shorter than 1820: all rest, a short piece of its own
  EXPECT_EQ(Blk_Piece_List[3].Kind, "可変ｴﾙﾎﾞ_半径");
  EXPECT_NEAR(Blk_Piece_List[3].Sita1, 41.8103, 1e-4);
  EXPECT_EQ(Blk_Piece_List[3].R2, 900);
  EXPECT_TRUE(f.F_Tankan[1].Visible);
  EXPECT_EQ(f.LB_Tan_L[1].Caption.get(), "1341");
  EXPECT_EQ(f.LB_TanNbr[0].Caption.get(), "2");
  // Numbers at (0, 300) "左", (676.394, 1100) "上左", (1800, 1500) "右".
  const double s = Scale_Factor;
  const double w = f.LB_Number[0].Width, h = f.LB_Number[0].Height;
  const auto left = [&](double x, double dx) { return std::nearbyint(std::nearbyint(std::nearbyint(x) * s) + dx - w / 2 + Figure_Origin_X); };
  const auto top = [&](double y, double dy) { return std::nearbyint(Figure_Origin_Y - (std::nearbyint(std::nearbyint(y) * s) + dy + h / 2)); };
  EXPECT_EQ(f.LB_Number[0].Left.get(), left(0, -400));
  EXPECT_EQ(f.LB_Number[0].Top.get(), top(300, 0));
  EXPECT_EQ(f.LB_Number[1].Left.get(), left(676.394, -400));
  EXPECT_EQ(f.LB_Number[1].Top.get(), top(1100, 400));
  EXPECT_EQ(f.LB_Number[2].Left.get(), left(1800, 400));
  EXPECT_EQ(f.LB_Number[2].Top.get(), top(1500, 0));
  EXPECT_EQ(Scale_BaseSize, 1800);
  EXPECT_EQ(Size_Check_Error, 0);
  const char* out = std::getenv("HELMCAM_TEST_OUTPUT");
  vb::WritePng(f.Pic1, (out && *out ? std::string(out) : std::string(".")) + "/block_s_pipe_divided.png");
}

TEST_F(BlockSKanTest, TheChecksTellWhatCannotBeBuilt) {
  auto& f = *Input_Blk_K_F;
  // F1 300, F2 2000: θ 8.9, 300 · sin 4.45° = 23.3 < 50: the least radius Int(50 / sin 4.45°) + 1 = 642.
  dialogs.Answer(vb::vbOK, "接続口が当たります！642", "お知らせ");
  Drawn("600", "300", "2000", "300", 3, false);
  EXPECT_EQ(dialogs.Transcript().back().buttons, vb::vbExclamation + vb::vbOKOnly);
  EXPECT_EQ(f.Size[4].Text.get(), "642");
  EXPECT_EQ(Blk_R1, 642);
  EXPECT_EQ(Next_Size_Index, 4);
  EXPECT_EQ(Size_Check_Error, -1);
  Next_Size_Index = 99;
  // F2 1000 is too short for the offset: the straight cannot meet both bends square.
  dialogs.Answer(vb::vbOK, "分割出来ません！\r\nR1 or F2 を変更して下さい", "お知らせ");
  Drawn("600", "1200", "1000", "300", 3, false);
  EXPECT_EQ(Size_Check_Error, -1);
  // F2 entered shorter than R1.
  dialogs.Answer(vb::vbOK, "F2入力エラー！300 以上", "お知らせ");
  dialogs.Answer(vb::vbOK, "分割出来ません！\r\nR1 or F2 を変更して下さい", "お知らせ");
  Drawn("600", "1200", "200", "300", 3, false);
  EXPECT_EQ(f.Size[3].Text.get(), "300");
  EXPECT_EQ(Next_Size_Index, 3);
  // An R1 of 0 takes half the width; the box shows it.
  Drawn("800", "1600", "3200", "", 0, false);
  EXPECT_EQ(f.Size[4].Text.get(), "400");
}

}  // namespace
}  // namespace mrx6
