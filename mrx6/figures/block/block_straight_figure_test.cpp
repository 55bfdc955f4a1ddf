// The straight block's sketch on the block form: the drawn length, the division into standard and short
// pieces with their frames and numbers, and the piece list, worked out by hand.
#include "mrx6/figures/block/block_straight_figure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/block/block_division.h"
#include "mrx6/figures/figures_state_reset.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/shell/spec_presets.h"
#include "mrx6/sketch/block_sketch.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_scale.h"
#include "mrx6/sketch/figure_test_fixture.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/picture/picture.h"

namespace mrx6 {
namespace {

class BlockStraightTest : public testing::FigureTest {
 protected:
  void Reset_Tested_State() override { Reset_Figures_State(); }
  void SetUp() override {
    FigureTest::SetUp();
    auto& f = *Input_Blk_K_F;
    Target_Form = &f;
    Input_Form_Name = "Input_Blk_K_F";
    Shape_Name = "角ﾌﾞﾛｯｸ_直管";
    Figure_Base_X = 1500;
    Figure_Base_Y = f.Pic1.ScaleHeight() - 1500;
    Set_SizeSlots(Entry_Sizes());
    Register_Block_Figures();
    Blk_ChokuSize = 1820;
    Blk_Nobi = 0;
    Blk_TankanMin = 300;
    f.TB_TanpinNbr1.Text = "A1";
    f.TB_TanpinNbr2.Text = "5";
    f.Size[13].Text = "1";
  }
  // W1, H1 and F1 typed, the entry confirmed, the block drawn as the W1 box's Enter draws it.
  static void Confirmed(const char* w1, const char* h1, const char* f1) {
    auto& f = *Input_Blk_K_F;
    f.Size[0].Text = w1;
    f.Size[1].Text = h1;
    f.Size[2].Text = f1;
    First_Pass = "False";
    Blk_Entry_Done = -1;
    Size_Index = 0;
    Byouga_Blk_Call(Input_F->Sizes());
  }
  static std::vector<std::string> Pieces() {
    std::vector<std::string> v;
    for (int16_t i = 1; i <= Blk_Piece_Count; ++i) {
      const Blk_Piece_Rec& p = Blk_Piece_List[static_cast<std::size_t>(i)];
      v.push_back(p.Kind + " " + std::to_string(static_cast<int>(p.L1)));
    }
    return v;
  }
};

// The form's drawing clears the size block it is handed, and no other, before the figure rereads its
// sizes: the slots of the boxes go, the two angles (39, 40) and the slots past 51 stay. A printed sheet
// clears nothing.
TEST_F(BlockStraightTest, TheDrawingClearsTheBlockTheFormHandsAndASheetNone) {
  auto& f = *Input_Blk_K_F;
  f.Size[0].Text = "600";
  f.Size[1].Text = "400";
  f.Size[2].Text = "5000";
  First_Pass = "False";
  Blk_Entry_Done = -1;
  const Item_Size entry_form = Entry_Sizes();
  Item_Size block;
  block.fill(7);
  Byouga_Blk_Call(block);
  for (int k = 0; k < Item_Size_Slots; ++k) {
    SCOPED_TRACE(k);
    const bool kept = k == 39 || k == 40 || k >= 52;
    EXPECT_EQ(block[static_cast<std::size_t>(k)], kept ? 7 : 0);
  }
  EXPECT_EQ(Entry_Sizes(), entry_form);

  Print_Mode = "True";
  block.fill(7);
  Byouga_Blk_Call(block);
  Print_Mode.clear();
  for (double v : block) EXPECT_EQ(v, 7);
}

TEST_F(BlockStraightTest, ARunDividesIntoItsPiecesWithFramesAndNumbers) {
  auto& f = *Input_Blk_K_F;
  Blk_Nobi = 10;
  // 5000 / 1830 = 2, rest 5000 - 3660 = 1340: a short piece of its own.
  Confirmed("600", "400", "5000");
  EXPECT_EQ(Pieces(), (std::vector<std::string>{"定尺 1820", "定尺 1820", "短管 1340"}));
  EXPECT_TRUE(f.F_Tankan[0].Visible);
  EXPECT_EQ(f.LB_Tan_L[0].Caption.get(), "1340");
  EXPECT_EQ(f.LB_TanNbr[1].Caption.get(), "3");
  EXPECT_FALSE(f.F_Tankan[2].Visible);

  // 3900 / 1830 = 2, rest 240 < 300: the last standard piece and the rest, 2060, in two of 1030.
  Confirmed("600", "400", "3900");
  EXPECT_EQ(Pieces(), (std::vector<std::string>{"定尺 1820", "短管 1030", "短管 1030"}));
  EXPECT_EQ(f.LB_Tan_L[0].Caption.get(), "1030");
  EXPECT_EQ(f.LB_TanNbr[1].Caption.get(), "2");
  EXPECT_TRUE(f.F_Tankan[2].Visible);
  EXPECT_EQ(f.LB_Tan_L[2].Caption.get(), "1030");
  EXPECT_EQ(f.LB_TanNbr[2].Caption.get(), "3");
  EXPECT_EQ(MaxSize_List[0], 600);
  EXPECT_EQ(Blk_Number_Count, 3);
  // Drawn at full scale (600 wide): the first number under the middle of the first piece, "下" 400 down.
  const double s = Scale_Factor;
  const double w = f.LB_Number[0].Width, h = f.LB_Number[0].Height;
  EXPECT_EQ(f.LB_Number[0].Left.get(), std::nearbyint(std::nearbyint(std::nearbyint(910) * s) - w / 2 + Figure_Origin_X));
  EXPECT_EQ(f.LB_Number[0].Top.get(), std::nearbyint(Figure_Origin_Y - (-400 + h / 2)));
  EXPECT_EQ(Figure_Origin_Y, Figure_Base_Y - 1000);
}

TEST_F(BlockStraightTest, AWideLongRunIsDrawnShortenedAndNothingIsDividedBeforeThePlusKey) {
  auto& f = *Input_Blk_K_F;
  // W1 800: factor 600 / 800 = 0.75; 0.75 · 10000 = 7500 > 4200, so the run is drawn 4200 long.
  Confirmed("800", "400", "10000");
  EXPECT_EQ(Pieces(), (std::vector<std::string>{"定尺 1820", "定尺 1820", "定尺 1820", "定尺 1820", "定尺 1820", "短管 900"}));
  double longest = 0;
  for (const vb::DrawOp& op : f.Pic1.DisplayList())
    if (const auto* line = std::get_if<vb::LineOp>(&op.op)) longest = std::max(longest, std::abs(line->x2 - line->x1));
  // The longest line is the F1 dimension line, 20 beyond each end of the 4200 drawn.
  EXPECT_NEAR(longest, (4200 + 40) * Scale_Factor, 1);
  // The + key not yet given: the outline only, the list as it was.
  Blk_Entry_Done = 0;
  f.Size[2].Text = "2000";
  Byouga_Blk_Call(Entry_Sizes());
  EXPECT_EQ(Blk_Number_Count, 0);
  EXPECT_EQ(Blk_Piece_Count, 6);
  for (int16_t n = 0; n <= 39; ++n) EXPECT_FALSE(f.LB_Number[n].Visible);
}

}  // namespace
}  // namespace mrx6
