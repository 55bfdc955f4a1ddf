// The take-off transfer and the job ㎡ summary as the program starts them: the main menu's トヴァン転送 and
// the report menu's 物件㎡一覧 open the date-range job selection in their mode.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "mrx6/common/current_job.h"
#include "mrx6/common/job_db.h"
#include "mrx6/entry/inputmf_f_entry.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/forms/select_datamain_f.h"
#include "mrx6/forms/tovan_f.h"
#include "mrx6/program/cadlink_fresh_fixture.h"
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

// A new installation with the shop's first specification set and job made in the editors, nothing else
// brought in.
class FreshTakeoffTest : public testing::FreshCADLinkTest {
 protected:
  void SetUp() override {
    FreshCADLinkTest::SetUp();
    First_Specification();
    First_Job();
  }
};

// The secondary-material form's boxes each given a plain size where the check proposes none, a quantity
// of 2, and the item registered under number M-n.
void Registered_Secondary(InputMF_F_Entry& mf, int n, vb::ScriptedDialogHost& dialogs) {
  mf.TB_TanpinNbr1.Text = "M";
  mf.TB_TanpinNbr2.Text = std::to_string(n);
  for (int16_t b = 0; b <= 12; ++b) {
    vb::TextBox& box = mf.Size[b];
    if (!box.Visible) continue;
    box.UserClick();
    box.Type((box.Text.get().empty() ? std::string("200") : std::string()) + "\r");
  }
  mf.Size[13].Text = "";
  mf.Size[13].Type("2+");
  ASSERT_EQ(Figure_Ready, -1);
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  mf.CB_Out.UserClick();
}

// The take-off form opened on the job from the main menu's トヴァン転送.
void Takeoff_Opened() {
  Start_F->CB_Tovan.UserClick();
  ASSERT_TRUE(Select_DataMain.IsLoaded());
  Select_DataMain->List_Data.SetSelected(0, true);
  Select_DataMain->CB_Select.UserClick();
  ASSERT_TRUE(Tovan_F.IsLoaded());
}

// The take-off name of each flexible kind a new installation offers, by the kind's name (the take-off's
// conversion of flexible ducts, 拾い転送_フレキ変換).
const std::map<std::string, std::string> Takeoff_Name_Of = {
    {"ｱﾙﾐﾌﾚｷ", "アルミフレキ"},           {"鉄ﾌﾚｷ", "鉄フレキ"},
    {"ﾜｲﾔｰｱﾙﾐﾌﾚｷ", "ワイヤーアルミフレキ"}, {"ﾊﾟﾜｰﾌﾚｷ", "鉄フレキ"},
    {"SDﾌﾚｷ", "ＳＴフレキ"},               {"SUSﾌﾚｷ", "ＳＵＳフレキ"},
    {"硬質ﾌﾚｷ", "硬質フレキ"},             {"二重ｱﾙﾐﾌﾚｷ", "アルミ二重フレキ"},
    {"ｱﾙﾐｼﾞｬｹｯﾄ保温ﾌﾚｷ", "消音フレキ"},    {"ﾎﾟﾘｼﾞｬｹｯﾄ保温ﾌﾚｷ", "消音フレキ"},
    {"HH214", "消音フレキ"},               {"HH24ACNN", "消音フレキ"},
    {"高圧保温ﾌﾚｷ", "消音フレキ耐圧型"},   {"耐湿保温ﾌﾚｷ", "消音フレキ"},
    {"HH214端末なし", "消音フレキ"},       {"HH24ACNN端末なし", "消音フレキ"},
};

// A new shop's flexible ducts, every kind of both flexible buttons, and a round straight beside them are
// all taken off: each flexible row carries its kind's take-off name, and its length times its pieces.
TEST_F(FreshTakeoffTest, ANewShopsFlexibleDuctsOfEveryKindAreTakenOffWithTheRoundStraight) {
  Start_F->CB_MFINput.UserClick();
  InputMF_F_Entry& mf = InputMF_F_E();
  int n = 0;
  std::vector<std::string> kinds;
  for (int16_t button = 0; button <= 1; ++button) {
    mf.CB_Fureki[button].UserClick();
    const int16_t offered = mf.CB_Fureki_Zai.ListCount();
    // Eight kinds under each button, none of them "なし".
    EXPECT_EQ(offered, 8);
    for (int16_t k = 0; k < offered; ++k) {
      SCOPED_TRACE(mf.CB_Fureki_Zai.List(k));
      mf.CB_Fureki[button].UserClick();
      mf.CB_Fureki_Zai.UserSelect(k);
      kinds.push_back(mf.CB_Fureki_Zai.Text.get());
      Registered_Secondary(mf, ++n, dialogs);
    }
  }
  mf.CB_Maru_Kisei[0].UserClick();  // 直管
  Registered_Secondary(mf, ++n, dialogs);
  ASSERT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_丸副_単体設定").AsInt32(), n);
  mf.CB_Cancel.UserClick();

  Takeoff_Opened();
  ASSERT_TRUE(dialogs.Failures().empty()) << dialogs.Failures().front();
  EXPECT_EQ(Tovan_F->List_Data.ListCount(), n);
  db::Recordset rs;
  rs.Open(Data_Con,
          "SELECT 拾い転送_Base.拾い形状名, 拾い転送_Base.計算数量, Spec_ﾌﾚｷ種類名.ﾌﾚｷ種類名, Data_丸副_ﾌﾚｷ.長さ "
          "FROM 拾い転送_Base INNER JOIN Data_丸副_ﾌﾚｷ ON Data_丸副_ﾌﾚｷ.丸副入力ID = 拾い転送_Base.入力ID - 10000 "
          "INNER JOIN Spec_ﾌﾚｷ種類名 ON Spec_ﾌﾚｷ種類名.ﾌﾚｷ種類ID = Data_丸副_ﾌﾚｷ.ﾌﾚｷ種類ID");
  std::vector<std::string> taken;
  for (; !rs.Eof(); rs.MoveNext()) {
    const std::string kind = rs["ﾌﾚｷ種類名"].AsString();
    SCOPED_TRACE(kind);
    taken.push_back(kind);
    ASSERT_TRUE(Takeoff_Name_Of.count(kind));
    EXPECT_EQ(rs["拾い形状名"].AsString(""), Takeoff_Name_Of.at(kind));
    // "フレキ数量": the flexible length in metres times the 2 pieces.
    EXPECT_NEAR(rs["計算数量"].AsDouble(0), rs["長さ"].AsDouble() * 2, 1e-9);
  }
  std::sort(kinds.begin(), kinds.end());
  std::sort(taken.begin(), taken.end());
  EXPECT_EQ(taken, kinds);
  EXPECT_EQ(kinds.size(), Takeoff_Name_Of.size());
}

// A flexible duct stored before its kind had a take-off conversion (kind 0, "なし", the only kind an
// earlier installation offered) stops the take-off at that item with a message naming it; the rows built
// before it, the square duct's and the round straight's entered before it, are listed for the shop.
TEST_F(FreshTakeoffTest, AFlexibleDuctTheTakeoffCannotConvertKeepsTheRowsBuiltBeforeIt) {
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Item_Number("SA", "1");
  f.CB_Tyoku.UserClick();
  f.CBs_Choku[1].UserClick();  // 短管
  ASSERT_EQ(Shape_Name, "短管");
  Sizes_Typed({});
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  f.CB_Out.UserClick();
  f.CB_Cancel.UserClick();

  Start_F->CB_MFINput.UserClick();
  InputMF_F_Entry& mf = InputMF_F_E();
  mf.CB_Maru_Kisei[0].UserClick();  // 直管
  Registered_Secondary(mf, 1, dialogs);
  mf.CB_Fureki[0].UserClick();
  Registered_Secondary(mf, 2, dialogs);
  mf.CB_Cancel.UserClick();
  const double flexible = Data_Con.Scalar("SELECT 丸副入力ID FROM Data_丸副_ﾌﾚｷ").AsDouble();
  Data_Con.Execute("UPDATE Data_丸副_ﾌﾚｷ SET ﾌﾚｷ種類ID = 0");

  dialogs.Answer(vb::vbOK, std::nullopt, "拾い転送エラー");
  Takeoff_Opened();
  const std::string shown = dialogs.Transcript().back().prompt;
  EXPECT_NE(shown.find("入力ID " + vb::CStr(flexible)), std::string::npos) << shown;
  EXPECT_NE(shown.find("拾い転送_フレキ変換"), std::string::npos) << shown;
  // The square duct and the round straight, and no "物件データがありません".
  EXPECT_EQ(Tovan_F->List_Data.ListCount(), 2);
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM 拾い転送_Base WHERE 入力分類 = '副資材'").AsInt32(), 1);
  EXPECT_EQ(dialogs.Pending(), 0u);
}

}  // namespace
}  // namespace mrx6
