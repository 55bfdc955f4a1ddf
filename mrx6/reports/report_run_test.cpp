#include "mrx6/reports/report_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/reports/print_dates.h"
#include "mrx6/reports/report_rows.h"
#include "mrx6/reports/reports_fixture.h"
#include "mrx6/shell/start_f.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;

// The workbook is named after the job's prefix, which the shop types freely: a character no file name can
// hold becomes "_", and a name of dots alone, which would name a folder, is kept a file's.
TEST(ReportBookName, CharactersAFileNameCannotHoldBecomeUnderscores) {
  EXPECT_EQ(Report_Safe_Name("A/B\\C:D*E?F\"G<H>I|J"), "A_B_C_D_E_F_G_H_I_J");
  EXPECT_EQ(Report_Safe_Name(std::string("x\0y", 3)), "x_y");
  EXPECT_EQ(Report_Safe_Name(".."), "_..");
  EXPECT_EQ(Report_Safe_Name("現場 1-2"), "現場 1-2");
}

// The report run with sheet procedures of the test's own: each prepares its sheet from the template's
// first six rows, writes what the test gives into A12 and notes what the run had set around it.
class ReportRunTest : public testing::ReportsTest {
 protected:
  struct Seen {
    std::string sheet;
    int16_t kaikou_on;
    std::string target, input_form, print_mode, kaikou_mode;
    double base_x, base_y;
  };

  void SetUp() override {
    ReportsTest::SetUp();
    // Only the procedures of the test: every other slot builds its sheet from the template alone.
    Report_Sheet_Procs = {};
    auto proc = [this](const char* sheet) {
      return [this, sheet] { Build(sheet); };
    };
    Report_Sheet_Procs.Report_TanpinKaku = [this, proc] {
      proc("単品図_角")();
      Shape_Name = "ｴﾙﾎﾞ";
    };
    Report_Sheet_Procs.Report_TanpinMaruFuku = [this, proc] {
      proc("単品図_丸副")();
      MF_Maru_Name = MF_Kisei_Name = MF_FG_Name = MF_Hood_Name = "丸";
    };
    Report_Sheet_Procs.Report_TanpinBlock = [this, proc] {
      proc("単品図_ﾌﾞﾛｯｸ")();
      Print_Done_Block += 3;  // three blocks drawn
    };
    Report_Sheet_Procs.Report_DuctM2List = [this](int16_t mode) {
      Build(mode == 0 ? "ﾀﾞｸﾄ㎡ﾘｽﾄ" : "ﾀﾞｸﾄ㎡ﾘｽﾄ(ﾌﾟﾗｽﾞﾏ)");
    };
    Report_Sheet_Procs.Report_TanpinKaikou = proc("単品図_開口");
    Report_Sheet_Procs.Report_FlangeList = [this] {
      Build("ﾌﾗﾝｼﾞﾘｽﾄ");
      throw sheet::Error("the flange list failed");
    };
    Report_Sheet_Procs.Report_TotalM2 = [this](int16_t mode) { Build(mode == 1 ? "総合集計㎡ﾘｽﾄ" : "wrong mode"); };
    Print_Mode = "False";
    Kaikou_Mode = "True";
  }

  void Build(const char* sheet) {
    seen.push_back({sheet, Kaikou_On, Target_Form ? Target_Form->Name : "", Input_Form_Name, Print_Mode, Kaikou_Mode,
                    Print_Base_X, Print_Base_Y});
    Report_CopyRows(0, 0, 1, 6, sheet);
    Report_Sheet->Set("A12", value);
  }

  void Tick(std::initializer_list<int16_t> boxes) {
    for (int16_t i = 0; i <= 11; ++i) Print_F->CBox_Print[i].Value = vb::vbUnchecked;
    for (int16_t b : boxes) Print_F->CBox_Print[b].Value = vb::vbChecked;
  }

  std::vector<Seen> seen;
  std::string value = "first";
};

TEST_F(ReportRunTest, TheSheetsAreBuiltInTableOrderWithTheirSettingsAroundThem) {
  Tick({7, 10, 3, 2, 1, 0});
  dialogs.Answer(vb::vbOK, "印刷完了\r単品図(ブロック)　3 / 0", "確認");
  Print_Make(0);

  ASSERT_EQ(seen.size(), 6u);
  const char* order[] = {"単品図_角", "単品図_丸副", "単品図_ﾌﾞﾛｯｸ", "ﾀﾞｸﾄ㎡ﾘｽﾄ", "ﾀﾞｸﾄ㎡ﾘｽﾄ(ﾌﾟﾗｽﾞﾏ)", "単品図_開口"};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(order[i]);
    EXPECT_EQ(seen[i].sheet, order[i]);
    EXPECT_EQ(seen[i].print_mode, "True");
    EXPECT_EQ(seen[i].kaikou_mode, "False");
    EXPECT_EQ(seen[i].base_x, 1250);
    EXPECT_EQ(seen[i].base_y, Print_F->Pic1.Height - 1000);
  }
  EXPECT_EQ(seen[0].kaikou_on, 0);
  EXPECT_EQ(seen[0].target, "Print_F");
  EXPECT_EQ(seen[2].target, "PrintBK_F");
  EXPECT_EQ(seen[2].input_form, "Input_Blk_K_F");
  EXPECT_EQ(seen[3].target, "Print_F");  // back after the block sheet
  EXPECT_EQ(seen[5].kaikou_on, -1);
  // After the run.
  EXPECT_EQ(Kaikou_On, 0);
  EXPECT_EQ(Shape_Name, "");
  EXPECT_EQ(MF_Maru_Name + MF_Kisei_Name + MF_FG_Name + MF_Hood_Name, "");
  EXPECT_EQ(Target_Form->Name, "Print_F");
  EXPECT_EQ(Input_Form_Name, "Input_Blk_K_F");
  EXPECT_EQ(Print_Mode, "");

  // Each sheet went in before the first: the one built last stands first.
  auto v = sheet::testing::ReadBack(Book());
  EXPECT_EQ(v["sheets"], "単品図_開口,ﾀﾞｸﾄ㎡ﾘｽﾄ(ﾌﾟﾗｽﾞﾏ),ﾀﾞｸﾄ㎡ﾘｽﾄ,単品図_ﾌﾞﾛｯｸ,単品図_丸副,単品図_角,Sheet1");
  EXPECT_EQ(v["active"], "単品図_開口");
  EXPECT_EQ(v["単品図_角!A12.value"], "first");
  EXPECT_EQ(v["単品図_角!A1.value"], "単品図（角・丸）");  // the template's title row came along
}

TEST_F(ReportRunTest, ASecondRunRebuildsItsSheetsWhereTheyStandAndKeepsTheOthers) {
  Tick({0, 3});
  dialogs.Answer(vb::vbOK, "印刷完了", "確認");
  Print_Make(0);
  Tick({3});
  value = "second";
  dialogs.Answer(vb::vbOK, "印刷完了", "確認");
  Print_Make(0);
  auto v = sheet::testing::ReadBack(Book());
  EXPECT_EQ(v["sheets"], "ﾀﾞｸﾄ㎡ﾘｽﾄ,単品図_角,Sheet1");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!A12.value"], "second");
  EXPECT_EQ(v["単品図_角!A12.value"], "first");
}

TEST_F(ReportRunTest, AFailingSheetIsRecordedTheRunGoesOnAndTheWorkbookIsSaved) {
  Tick({5, 9});  // the flange list fails; the consumables list after it has no procedure of its own yet
  dialogs.Answer(vb::vbOK, "データに異常があるため正常に出力されないものがあります。", "印刷エラー");
  Print_Make(0);
  EXPECT_EQ(dialogs.Transcript().size(), 1u);  // no 32 after 30
  auto v = sheet::testing::ReadBack(Book());
  EXPECT_EQ(v["sheets"], "消耗品ﾘｽﾄ(丸副資材),ﾌﾗﾝｼﾞﾘｽﾄ,Sheet1");
  EXPECT_EQ(v["ﾌﾗﾝｼﾞﾘｽﾄ!A12.value"], "first");
  EXPECT_EQ(v["消耗品ﾘｽﾄ(丸副資材)!A1.value"], "消耗品リスト（副資材）");
  EXPECT_EQ(Print_Mode, "");
}

TEST_F(ReportRunTest, WithoutTheTemplateTheUserIsToldAndTheSharedValuesGoBack) {
  suite.reset();
  // The suite nowhere to be found, whatever the machine has installed.
  const vb::testing::Path_Only nowhere(dir / "no-suite");
  Shape_Name = "ｴﾙﾎﾞ";
  Print_Base_X = 7;
  Tick({0});
  dialogs.Answer(vb::vbOK);
  Print_Make(0);
  ASSERT_EQ(dialogs.Transcript().size(), 1u);
  EXPECT_THAT(dialogs.Transcript()[0].prompt, ::testing::HasSubstr("BaseSheet.xlsx"));
  EXPECT_EQ(Print_Mode, "False");
  EXPECT_EQ(Kaikou_Mode, "True");
  EXPECT_EQ(Shape_Name, "ｴﾙﾎﾞ");
  EXPECT_EQ(Print_Base_X, 7);
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(fs::exists(Book()));
}

TEST_F(ReportRunTest, AWorkbookOpenElsewhereGivesMessage31AndKeepsItsOldContent) {
  Tick({0});
  dialogs.Answer(vb::vbOK, "印刷完了", "確認");
  Print_Make(0);
  const std::string before = Bytes(Book());
  std::ofstream(fs::path(Data_Folder) / ".~lock.A工事帳票.xlsx#") << "user,host";
  value = "second";
  dialogs.Answer(vb::vbOK, "エクセルファイルが開かれています。終了してもう一度選択してください。", "ファイルエラー");
  Print_Make(0);
  EXPECT_EQ(Bytes(Book()), before);
}

TEST_F(ReportRunTest, TheSummaryRunAddsItsSheetWithTheModeAndEmptiesThePurpose) {
  Tick({});
  Select_Main_Mode = "集計表";
  // Counts an earlier run left behind are not this run's: the message shows none of them.
  Print_Done_Block = 3;
  Print_Total_Block = 3;
  dialogs.Answer(vb::vbOK, "印刷完了", "確認");
  Print_Make(1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].sheet, "総合集計㎡ﾘｽﾄ");
  EXPECT_EQ(Select_Main_Mode, "");
}

TEST_F(ReportRunTest, TheJobPrefixNeverLeadsOutOfTheDataFolder) {
  struct Case {
    const char* prefix;
    const char* name;
  };
  const Case cases[] = {
      {"A/../B", "A_.._B"}, {"..", "_.."}, {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"}, {"現場 3F", "現場 3F"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    EXPECT_EQ(Report_Safe_Name(c.prefix), c.name);
  }
  EXPECT_EQ(Report_Safe_Name(std::string("a\0b", 3)), "a_b");

  Bukken_Prefix = "A/../B";
  Tick({0});
  dialogs.Answer(vb::vbOK, "印刷完了", "確認");
  Print_Make(0);
  EXPECT_TRUE(fs::exists(fs::path(Data_Folder) / "A_.._B帳票.xlsx"));
  EXPECT_FALSE(fs::exists(fs::path(Data_Folder).parent_path() / "B帳票.xlsx"));
}

TEST_F(ReportRunTest, OffThenARunLeavesEveryDateUnchosen) {
  Square("2024-05-01", 1);
  Square("2024-05-02", 1);
  Print_Date_Make();
  Print_F->CB_CKOnOFF[1].UserClick();
  Tick({0});
  dialogs.Answer(vb::vbOK, "印刷完了", "確認");
  Print_Make(0);
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM 印刷_フラグ WHERE 日付フラグ <> 0").AsInt32(), 0);
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM 印刷_フラグ").AsInt32(), 2);
}

// 帳票作成 as the user presses it: the due counts of the chosen dates, the run, the completion message
// with the block line, and the saved defaults back on the boxes.
TEST_F(ReportRunTest, MakeCountsTheDueItemsRunsAndReturnsToTheDefaults) {
  BlockItem("2024-05-01", 3);
  Print_Date_Make();
  Print_Defaults = {};
  Print_Defaults[13] = 1;
  Tick({2});
  dialogs.Answer(vb::vbOK, "印刷完了\r単品図(ブロック)　3 / 3", "確認");
  Print_F->CB_Make.UserClick();
  EXPECT_EQ(Print_F->CBox_Print[2].Value, vb::vbUnchecked);
  // A run with no box ticked tells the user and builds nothing.
  dialogs.Answer(vb::vbOK, "チェックボックスにチェックを入れてください。", "選択エラー");
  Print_F->CB_Make.UserClick();
  EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
}  // namespace mrx6
