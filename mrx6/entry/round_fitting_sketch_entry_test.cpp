// The round-fitting sketches on the secondary-material form as a user meets them: a plasma-cut kind
// button, sizes typed with Enter, a range check that puts the limit back and the focus into the box, the
// nipple's length that follows the connection allowance.
#include <gtest/gtest.h>

#include "mrx6/common/entry_state.h"
#include "mrx6/entry/mf_sketch_entry_fixture.h"
#include "mrx6/figures/round_fittings/sketch_state.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/dialogs/msgbox.h"

namespace mrx6 {
namespace {

using RoundFittingEntryTest = testing::MF_Sketch_Entry_Test;

TEST_F(RoundFittingEntryTest, ATeeEnteredShorterThanItsJointsGetsTheLimitAndTheFocusBack) {
  F().CB_Maru[2].UserClick();  // 丸_T
  EXPECT_EQ(MF_Maru_Name, "丸_T");
  Type(Sym::C1, "200");
  Type(Sym::C2, "200");
  dialogs.Answer(vb::vbOK, "L1入力エラー 341 ～ ", "入力ｴﾗｰ");
  Type(Sym::L1, "340");
  EXPECT_EQ(Box_Of(Sym::L1).Text.get(), "341");
  EXPECT_TRUE(Box_Of(Sym::L1).HasFocus());
  EXPECT_EQ(F().Sizes()[Sym::L1], 341);
  // 340.5 is longer than both joints and the branch: accepted, and the next box gets the focus.
  Type(Sym::L1, "340.5");
  EXPECT_TRUE(Box_Of(Sym::S1).HasFocus());
  EXPECT_EQ(Maru_Sketch.L1, 340.5);
}

TEST_F(RoundFittingEntryTest, TheNippleLengthFollowsTheConnectionAllowance) {
  F().CB_Maru[5].UserClick();  // 丸_ﾆｯﾌﾟﾙ
  EXPECT_EQ(Box_Of(Sym::L1).Text.get(), "130");
  Type(Sym::C1, "300");
  EXPECT_EQ(Box_Of(Sym::L1).Text.get(), "130");
  dialogs.Answer(vb::vbOK, "接続ｼﾛで変更して下さい！", "お知らせ");
  Type(Sym::L1, "150");
  EXPECT_EQ(Box_Of(Sym::L1).Text.get(), "130");
  EXPECT_EQ(F().Sizes()[Sym::L1], 130);
  // The focus went to the allowance; the form then carried on as after any accepted entry.
  EXPECT_FALSE(Box_Of(Sym::L1).HasFocus());
  // A new allowance gives a new length at the next redraw.
  F().TB_Set_Siro.Text = "";
  F().TB_Set_Siro.Type("75\r");
  Type(Sym::C1, "300");
  EXPECT_EQ(Box_Of(Sym::L1).Text.get(), "160");
}

}  // namespace
}  // namespace mrx6
