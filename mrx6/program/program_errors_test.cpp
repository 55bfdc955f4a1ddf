// What the user is told when an item cannot be developed, in the program as its start-up leaves it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/settings/db.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/program/program_install.h"
#include "mrx6/program/program_state_reset.h"
#include "mrx6/shell/bukken_form.h"
#include "mrx6/shell/shell_test_fixture.h"

namespace mrx6 {
namespace {

// The program's start-up on a new database, which ships the shop's first name lists, with the shop's
// 仕様 sets on top.
const std::map<std::string, std::string> kElbowSizes{{"W1", "500"}, {"H1", "300"}, {"W2", "500"}, {"H2", "200"},
                                                     {"F1", "40"},  {"F2", "40"},  {"R1", "0"},   {"R2", "200"}};

// Why the elbow below cannot be developed, as the user reads it: its split side plate is seamed double
// (the W side) and meets its connection end at a corner of about 6°.
constexpr const char* Elbow_Refused =
    "ハゼカットの勾配カットサイズ（W側）が0のため、角度のある接続口の角（6°）がカットできません。"
    "勾配カットサイズを1以上にしてください。";

class ProgramErrorsTest : public testing::ShellTest {
 protected:
  void Reset_Tested_State() override { Reset_All_State(); }
  void SetUp() override {
    ShellTest::SetUp();
    Install_MRX6();
    New_Default_Databases();
    Start();
    {
      db::Transaction tr(Data_Con);
      Shop_Spec_Set_Rows();
      tr.Commit();
    }
    Spec_LoadAll();
    // A settings file whose slope cut sizes were never set (no dialog stores 0 there, but a file may hold
    // it): the development's refusal is what these tests watch.
    Tenkai_Con.Execute("UPDATE ﾊｾﾞｶｯﾄ設定 SET \"勾配カット ha1\" = 0");
    TenkaiSet_HazeCut("LOAD");
  }

  void New_Job() {
    Start_F->CB_Bukken.UserClick();
    Set_Bukken_F_Form& f = *Set_Bukken_F;
    f.TB_BNum.Text = "A-001";
    f.CBox_Place.Text = "第一工場増築工事";
    f.TB_Floor.Text = "3";
    f.CB_AirType.UserSelect("RA");
    f.CBox_YourN.Text = "山田設備";
    f.CB_Siyo[0].UserSelect("標準仕様");
    f.CB_Input.UserClick();
    ASSERT_GT(Bukken_ID, 0);
  }

  // Types every size box the shape asks for, by its label, until the figure is ready.
  void Type_Sizes(Input_F_Entry& f, const std::map<std::string, std::string>& values) {
    while (Size_Index <= 25) {
      const std::string label = f.LabelN[Size_Index].Caption.get();
      const auto it = values.find(label);
      ASSERT_NE(it, values.end()) << "no value for " << label;
      const int16_t before = Size_Index;
      f.Size[Size_Index].Text = "";
      f.Size[Size_Index].Type(it->second + "\r");
      ASSERT_NE(Size_Index, before) << label << " was refused";
    }
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
  }

  // 登録: the registration says why the item has no plasma area, then asks as always.
  void Register_Refused_Item(Input_F_Entry& f) {
    dialogs.Answer(vb::vbOK,
                   std::string(Elbow_Refused) + "\r\r"
                   "プラズマ㎡数が計算できないため、プラズマ㎡数なしで登録します。",
                   "展開エラー");
    dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
    f.CB_Out.UserClick();
    ASSERT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), 1);
  }

  // An elbow from 500 x 300 to 500 x 200 with a sharp inner corner and 40 mm straights, 共板 at both ends,
  // as a user types it: with the slope cut size of the seams not set in the settings file, the cut of
  // its split side plate's leaning corner has no slope to be laid against, and the development says so.
  void Enter_Elbow_That_Cannot_Be_Developed(Input_F_Entry& f) {
    f.TB_TanpinNbr1.Text = "";
    f.TB_TanpinNbr1.Type("SA\r");
    f.TB_TanpinNbr2.Text = "";
    f.TB_TanpinNbr2.Type("1\r");
    f.TB_YobiNo.Type("\r");
    f.CBb_Erubo.UserClick();
    Type_Sizes(f, kElbowSizes);
    for (int16_t k : {0, 3}) f.CB_Kuti[k].UserSelect(std::string_view("共板"));
  }
};

TEST_F(ProgramErrorsTest, AnItemThatCannotBeDevelopedIsRegisteredWithoutAPlasmaArea) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Enter_Elbow_That_Cannot_Be_Developed(f);
  Register_Refused_Item(f);
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_㎡数").AsInt32(), 1);
  // Stored as nothing: not a 0 that would read as a plate costing no sheet.
  EXPECT_TRUE(Data_Con.Scalar("SELECT ﾌﾟﾗｽﾞﾏ㎡数 FROM Data_角_㎡数").IsNull());
}


TEST_F(ProgramErrorsTest, TheDevelopmentWindowSaysWhyAnItemCannotBeDeveloped) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Enter_Elbow_That_Cannot_Be_Developed(f);
  dialogs.Answer(vb::vbOK, Elbow_Refused, "展開エラー");
  f.CB_Tenkai.UserClick();
  EXPECT_TRUE(vb::Forms::IsLoaded("Purazuma_F"));
  EXPECT_EQ(Part_Count[0], 0);
}

TEST_F(ProgramErrorsTest, TheTransferListsEachRefusedItemWithItsReason) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Enter_Elbow_That_Cannot_Be_Developed(f);
  Register_Refused_Item(f);
  f.CB_Cancel.UserClick();

  Start_F->CB_Purazuma.UserClick();
  SelectNest_F_Form& form = *SelectNest_F;
  ASSERT_TRUE(form.Visible);
  form.TB_SavePath.Text = "物件B";
  // The item, named by its system and number, with the reason; it is not marked as transferred.
  dialogs.Answer(vb::vbOK, std::string("次の単品は展開できないため転送しません。\nRA 1：") + Elbow_Refused, "転送");
  form.CB_Send.UserClick();
  EXPECT_FALSE(Data_Con.Scalar("SELECT ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ FROM Data_角_単体設定").AsBool(false));
}

// The variable elbow's legs must carry the joint of their end: with 共板 ends (an 18 mm flange in a new
// settings file) an inner leg C1 of 15 is raised to 18, as typed after the joints are chosen.
TEST_F(ProgramErrorsTest, TheVariableElbowsLegsTakeTheJointOfTheirEnd) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CB_FErubo.UserClick();
  f.CB_KhenEru[1].UserClick();
  ASSERT_EQ(Shape_Name, "可変ｴﾙﾎﾞ_内");
  Type_Sizes(f, {{"W1", "500"}, {"H1", "300"}, {"W2", "500"}, {"H2", "300"}, {"C1", "100"}, {"C2", "100"}, {"θ", "60"},
                 {"R1", "100"}, {"R2", "300"}, {"F1", "100"}, {"F2", "100"}});
  for (int16_t k : {0, 3}) f.CB_Kuti[k].UserSelect(std::string_view("共板"));
  ASSERT_EQ(FG_Siro[1].FG_W, 18);
  ASSERT_EQ(f.LabelN[4].Caption.get(), "C1");
  dialogs.Answer(vb::vbOK, "18以上入力して下さい。", "入力ｴﾗｰ");
  f.Size[4].Text = "";
  f.Size[4].Type("15\r");
  EXPECT_EQ(f.Size[4].Text.get(), "18");
  // At the joint length itself the leg is taken.
  f.Size[4].Text = "";
  f.Size[4].Type("18\r");
  EXPECT_EQ(f.Size[4].Text.get(), "18");
}

}  // namespace
}  // namespace mrx6
