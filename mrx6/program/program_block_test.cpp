// A block registered in the program as it starts: the block form from the main menu, its settings as
// the job's 仕様 gives them, its pieces as the block form's division lists them, 登録; every piece is a
// square item of the job tied to the block, classified for development by the program's own procedure,
// and リスト表示・削除 deletes the block with them.
#include <gtest/gtest.h>

#include <string>

#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/entry/dataselectbk_f.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/spec_apply.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/block_sketch.h"
#include "platform/dialogs/msgbox.h"

namespace mrx6::testing {
namespace {

class ProgramBlockTest : public ProgramTest {};

TEST_F(ProgramBlockTest, ABlockBecomesSquareItemsAndGoesWithThem) {
  New_Job();
  Start_F->CB_Blk_K_Input.UserClick();
  auto& b = *Input_Blk_K_F;
  ASSERT_TRUE(b.Visible);
  b.TB_TanpinNbr1.Text = "SA";
  b.TB_TanpinNbr2.Text = "3";
  CB_Blk_K_Click(4);  // 角ﾌﾞﾛｯｸ_直管
  Siyo_Set();
  b.Size[0].Text = "500";
  b.Size[1].Text = "300";
  b.Size[2].Text = "1610";
  b.Size[13].Text = "1";
  Siyo_Refresh();
  b.CB_Kouhou.UserSelect(std::string_view("共板"));
  Choku_Size_Set();
  Figure_Ready = -1;
  Blk_Piece_List.assign(1, Blk_Piece_Rec{});
  Blk_Piece_List.push_back({"定尺", "SA", 3, "3b", 1, 500, 300, 1210, 0, 0, 0, 0, 0, 0, 1});
  Blk_Piece_List.push_back({"短管", "SA", 3, "3b", 2, 500, 300, 400, 0, 0, 0, 0, 0, 0, 1});
  Blk_Piece_Count = 2;

  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  b.CB_Out.UserClick();
  const double block = Data_Con.Scalar("SELECT MAX(ﾌﾞﾛｯｸ入力ID) FROM Data_ﾌﾞﾛｯｸ_単体設定").AsDouble(0);
  ASSERT_GT(block, 0);
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定 WHERE ﾌﾞﾛｯｸID = ?", {block}).AsInt32(), 2);
  // The development settings row of each piece was written from the program's classification.
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_展開設定").AsInt32(), 2);
  EXPECT_EQ(b.TB_TanpinNbr2.Text.get(), "4");

  b.CB_ReDel.UserClick();
  auto& list = DataSelectBK_F_E();
  ASSERT_EQ(list.List_Data.ListCount(), 1);
  dialogs.Answer(vb::vbOK, "削除をしてもいいですか？", "確認");
  dialogs.Answer(vb::vbOK, "入力データがありません", "データ選択エラー");
  list.CB_Del.UserClick();
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), 0);
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_展開設定").AsInt32(), 0);
}

}  // namespace
}  // namespace mrx6::testing
