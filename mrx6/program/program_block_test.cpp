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
#include "mrx6/program/block_entry_step.h"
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
  auto& b = testing::Block_Straight_Entered();
  ASSERT_TRUE(b.Visible);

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
