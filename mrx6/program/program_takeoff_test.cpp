// The take-off transfer and the job ㎡ summary as the program starts them: the main menu's トヴァン転送 and
// the report menu's 物件㎡一覧 open the date-range job selection in their mode.
#include <gtest/gtest.h>

#include "mrx6/common/current_job.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/forms/select_datamain_f.h"
#include "mrx6/forms/tovan_f.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/shell/start_f.h"

namespace mrx6 {
namespace {

using ProgramTakeoffTest = testing::ProgramTest;

TEST_F(ProgramTakeoffTest, TheMainMenuOpensTheJobSelectionForTheTakeoff) {
  New_Job();
  Start_F->CB_Tovan.UserClick();
  ASSERT_TRUE(Select_DataMain.IsLoaded());
  Select_DataMain_Form& f = *Select_DataMain;
  EXPECT_TRUE(f.Visible);
  EXPECT_FALSE(f.F_Print_Total.Visible);
  ASSERT_EQ(f.List_Data.ListCount(), 1);
  EXPECT_EQ(f.List_Data.List(0).substr(0, 5), "A-001");
  f.List_Data.SetSelected(0, true);
  // The take-off form opens for the job, which has no items yet.
  dialogs.Answer(vb::vbOK, std::nullopt, "物件選択エラー");
  f.CB_Select.UserClick();
  EXPECT_EQ(Select_BukkenIDs, std::vector<double>{Bukken_ID});
  EXPECT_EQ(Select_GenbaName, "第一工場増築工事");
  EXPECT_FALSE(Select_DataMain.IsLoaded());
  ASSERT_TRUE(Tovan_F.IsLoaded());
  EXPECT_EQ(Tovan_F->TB_FileName.Text.get(), "第一工場増築工事");
  // 戻る: back to the job selection of the take-off, which lists the job again.
  Tovan_F->CB_Exit.UserClick();
  EXPECT_FALSE(Tovan_F.IsLoaded());
  EXPECT_TRUE(Select_DataMain.IsLoaded());
  EXPECT_EQ(Select_DataMain->CB_Select.Caption.get(), "選　択");
}

TEST_F(ProgramTakeoffTest, TheReportMenuOpensTheJobSelectionForTheSummary) {
  New_Job();
  Start_F->Command1.UserClick();
  ASSERT_TRUE(Print_F.IsLoaded());
  // A job without square items is not in the summary's list.
  dialogs.Answer(vb::vbOK, std::nullopt, "物件選択エラー");
  Print_F->CB_BTotalM2.UserClick();
  ASSERT_TRUE(Select_DataMain.IsLoaded());
  Select_DataMain_Form& f = *Select_DataMain;
  EXPECT_TRUE(f.F_Print_Total.Visible);
  EXPECT_EQ(f.CB_Select.Caption.get(), "出　力");
  EXPECT_EQ(f.List_Data.ListCount(), 0);
}

}  // namespace
}  // namespace mrx6
