#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mrx6/entry/registration_fixture.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/entry/dataselect_f.h"

namespace mrx6 {
namespace {

using testing::RegistrationTest;

constexpr vb::Color Highlight = vb::RGB(75, 235, 240);

TEST_F(RegistrationTest, HandsTheCompletedItemToTheRecords) {
  Complete_Straight();
  auto& f = *Input_F_E;
  Option_Changed = -1;
  Guru_Flag = -1;
  TyokuSun_W1 = TyokuSun_W4 = 300;
  f.CB_Tenkai.Enabled = true;

  f.CB_Out.UserClick();

  // The sheet area is computed before the rows are written; no closing plates without a ticked end.
  EXPECT_EQ(calls, (std::vector<std::string>{"Heibei_Calc", "DataKaku_Save"}));
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].nbr1, "SA");
  EXPECT_EQ(saved[0].nbr2, "5");
  EXPECT_EQ(saved[0].quantity, "1");
  EXPECT_EQ(saved[0].angle_zai, "SS");  // steel material of end 1, CB_Kuti(2)
  EXPECT_EQ(Option_Changed, 0);
  EXPECT_EQ(Guru_Flag, 0);
  EXPECT_EQ(TyokuSun_W1, 0);
  EXPECT_EQ(TyokuSun_W4, 0);
  EXPECT_FALSE(f.CB_Tenkai.Enabled);
}

TEST_F(RegistrationTest, BlankedEndsRegisterClosingPlatesUnderTheNewItem) {
  Complete_Straight();
  Input_F->CK_Mekura[1].Value = vb::vbChecked;
  Tanpin2_First = 7;  // a value left from before: cleared for this registration

  Input_F->CB_Out.UserClick();

  const double item = Stored_Id();
  ASSERT_GT(item, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"Heibei_Calc", "DataKaku_Save", "Mekura_Save " + vb::CStr(item)}));
  // The number the registration started from, not the one left before: the plate is stored under it,
  // beside the item that carries it.
  EXPECT_EQ(Tanpin2_First, 5);
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定 WHERE 関連No = ? AND 単品番号2 = 5", {item}).AsInt32(),
            1);
}

TEST_F(RegistrationTest, ACancelledConfirmationLeavesTheFormAsItWas) {
  Complete_Straight();
  cancel_save = true;
  Input_F->CK_Mekura[0].Value = vb::vbChecked;
  Option_Changed = -1;
  Input_F->CB_Tenkai.Enabled = true;

  Input_F->CB_Out.UserClick();

  EXPECT_EQ(calls, (std::vector<std::string>{"Heibei_Calc", "DataKaku_Save"}));
  EXPECT_EQ(Option_Changed, -1);
  EXPECT_TRUE(Input_F->CB_Tenkai.Enabled);
}

// Every refusal shows its message, writes nothing and puts the focus where the user must correct.
TEST_F(RegistrationTest, RefusalsShowTheirMessageAndWriteNothing) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* prompt;
    const char* title;
    std::function<void()> check;  // what else the refusal leaves (the focus); nullptr: nothing
  };
  auto& f = *Input_F_E;
  const std::vector<Case> cases = {
      {"no shape", [] { Shape_Name.clear(); }, "データが入力されていない為登録出来ません。", "入力エラー", nullptr},
      {"not completed",
       [&f] {
         Figure_Ready = 0;
         Size_Index = 3;
         f.Size[3].Visible = true;
       },
       " ＋ キー\rが入力されていない為登録出来ません。", "入力エラー",
       [&f] {
         EXPECT_TRUE(f.Size[3].HasFocus());
         EXPECT_EQ(f.Size[3].BackColor, Highlight);
       }},
      {"number 1 empty", [&f] { f.TB_TanpinNbr1.Text = ""; }, "単品番号1が正常に入力されていない為登録出来ません。",
       "入力エラー", [&f] { EXPECT_TRUE(f.TB_TanpinNbr1.HasFocus()); }},
      {"number 2 is 0", [&f] { f.TB_TanpinNbr2.Text = "0"; }, "単品番号2が正常に入力されていない為登録出来ません。",
       "入力エラー", [&f] { EXPECT_TRUE(f.TB_TanpinNbr2.HasFocus()); }},
      {"number 2 empty", [&f] { f.TB_TanpinNbr2.Text = ""; }, "単品番号2が正常に入力されていない為登録出来ません。",
       "入力エラー", [&f] { EXPECT_TRUE(f.TB_TanpinNbr2.HasFocus()); }},
      {"quantity 0", [&f] { f.Size[26].Text = "0"; }, "数量は「1」以上を入力してください。", "入力エラー",
       [&f] { EXPECT_TRUE(f.Size[26].HasFocus()); }},
      {"quantity empty", [&f] { f.Size[26].Text = ""; }, "数量は「1」以上を入力してください。", "入力エラー",
       [&f] { EXPECT_TRUE(f.Size[26].HasFocus()); }},
      {"input error of the check", [] { Regist_NG = -1; }, "入力エラーがある為登録出来ません。", "入力エラー", nullptr},
      {"seam that cannot be developed", [] { Haze_NG = -1; }, "入力エラーがある為登録出来ません。", "入力エラー",
       nullptr},
      {"number taken in the job", [this] { Stored_Item("SA", "5"); }, "同じ単品番号がある為登録出来ません。",
       "入力エラー", nullptr},
      {"more than 300 pieces in a run",
       [&f] {
         Renban_Mode = 1;
         f.Size[26].Text = "301";
       },
       "数量は 300 以下にしてください。", "入力エラー", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset_Pass_State();
    Haze_NG = 0;
    Renban_Mode = 0;
    Data_Con.Execute("DELETE FROM Data_角_単体設定");
    Complete_Straight();
    c.arrange();
    dialogs.Answer(vb::vbOK, c.prompt, c.title);
    f.CB_Out.UserClick();
    EXPECT_TRUE(saved.empty());
    if (c.check) c.check();
    EXPECT_FALSE(vb::Forms::IsLoaded("連続登録2_F"));
  }
}

// Cases where the number counts as free, or the quantity goes to one item.
TEST_F(RegistrationTest, RegistersDirectlyWhereTheNumberOrQuantityAllowsIt) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* quantity;  // what the writer sees
  };
  auto& f = *Input_F_E;
  const std::vector<Case> cases = {
      {"number 1 of blanks only", [&f] { f.TB_TanpinNbr1.Text = "  "; }, "1"},
      {"modifying the stored item keeps its number",
       [this, &f] {
         Nyuryoku_ID = Stored_Item("SA", "5");
         f.CB_Out.Caption = Cap_Syusei;
       },
       "1"},
      {"control panel 最新制御盤 takes a repeated number",
       [this] {
         Stored_Item("SA", "5");
         Seigyoban_Kind = 1;
       },
       "1"},
      {"the same number in another job", [this] { Kaku(Job(), 0, 0, "SA", "5"); }, "1"},
      {"quantity 1 with 連番登録 on", [] { Renban_Mode = 1; }, "1"},
      {"quantity 301 with 連番登録 off", [&f] { f.Size[26].Text = "301"; }, "301"},
      {"the CAD-link import never takes the consecutive path",
       [&f] {
         Renban_Mode = 1;
         CADLink_Running = -1;
         f.Size[26].Text = "3";
       },
       "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    saved.clear();
    Seigyoban_Kind = 0;
    Renban_Mode = 0;
    CADLink_Running = 0;
    Data_Con.Execute("DELETE FROM Data_角_単体設定");
    Complete_Straight();
    c.arrange();
    f.CB_Out.Value = true;
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].quantity, c.quantity);
    EXPECT_FALSE(vb::Forms::IsLoaded("連続登録2_F"));
  }
}

TEST_F(RegistrationTest, TheCadLinkImportEndsSilentlyOnAnInputError) {
  Complete_Straight();
  CADLink_Running = -1;
  Regist_NG = -1;
  Input_F->CB_Out.Value = true;  // no message box is scripted: any box fails the test
  EXPECT_TRUE(saved.empty());
}

TEST_F(RegistrationTest, EmptyChoicesInUseAreListedInOrder) {
  Complete_Straight();
  auto& f = *Input_F_E;
  f.CB_Tepp_Size[1].Visible = true;
  f.CB_Tepp_Size[2].Visible = true;
  f.F_Tenchi[0].Visible = true;
  f.CBox_Tenchi[0].Text = "";
  f.F_Tenchi[2].Visible = true;
  f.CBox_Tenchi[2].Text = "";
  f.CB_Kuti[4].Text = "";          // steel size of end 2
  f.F_Erubo.Visible = true;        // the elbow direction is chosen
  f.CBox_R_Muki.Text = "横";
  f.CB_Kuti[7].Visible = false;    // an end not in use, empty
  // Each name on its own line, in the order of the check; the catalogue adds the closing line.
  dialogs.Answer(vb::vbOK,
                 "板厚2\r\n板厚3\r\n天地設定1\r\n天地設定3\r\n鋼材サイズ2\r\n\r\n"
                 "以上の項目にエラーがあるため登録・修正できません。",
                 "入力チェック");
  f.CB_Out.UserClick();
  EXPECT_TRUE(saved.empty());

  int16_t flag = 0;
  f.CB_Tepp_Size[1].Text = "0.5";
  f.CB_Tepp_Size[2].Text = "0.5";
  f.CBox_Tenchi[0].Text = "地平";
  f.CBox_Tenchi[2].Text = "地平";
  f.CB_Kuti[4].Text = "L-25";
  f.CB_Err_Check(flag);
  EXPECT_EQ(flag, 0);
}

TEST_F(RegistrationTest, ConsecutiveNumberingToggle) {
  Complete_Straight();
  auto& f = *Input_F_E;
  f.CB_Select_Input.Caption = Cap_ToMaru;  // the square palette shows
  f.CB_Input_Continue.UserClick();
  EXPECT_EQ(Renban_Mode, 1);
  EXPECT_EQ(f.CB_Input_Continue.Caption, "連番登録 ON ");
  EXPECT_EQ(f.CB_Input_Continue.BackColor, vb::RGB(0, 255, 255));
  f.CB_Input_Continue.UserClick();
  EXPECT_EQ(Renban_Mode, 0);
  EXPECT_EQ(f.CB_Input_Continue.Caption, "連番登録 OFF");
  EXPECT_EQ(f.CB_Input_Continue.BackColor, vb::RGB(0, 255, 0));

  // Not for a stored item being modified, nor on the round palette.
  f.CB_Out.Caption = Cap_Syusei;
  dialogs.Answer(vb::vbOK, "「修正」のときは連続登録の選択はできません。", "選択エラー");
  f.CB_Input_Continue.UserClick();
  f.CB_Select_Input.Caption = Cap_ToKaku;
  dialogs.Answer(vb::vbOK, "「丸ダクト入力」のときは連続登録の選択はできません。", "選択エラー");
  f.CB_Input_Continue.UserClick();
  EXPECT_EQ(Renban_Mode, 0);
}

TEST_F(RegistrationTest, BackClosesTheFormWithoutSaving) {
  Complete_Straight();
  Input_F->CK_Mekura[0].Value = vb::vbChecked;
  Input_F->CB_Cancel.UserClick();
  EXPECT_FALSE(Input_F.IsLoaded());
  EXPECT_EQ(Figure_Ready, 0);
  EXPECT_TRUE(calls.empty());
  // The next opening builds the form afresh: no blanked end left ticked.
  EXPECT_EQ(Input_F->CK_Mekura[0].Value, vb::vbUnchecked);
}

TEST_F(RegistrationTest, ModifyDeleteOpensTheItemList) {
  Complete_Straight();
  Koubai_New_Entry = -1;
  Item_List_Install();
  int lists = 0;
  DataSelect_Make_List = [&lists, real = DataSelect_Make_List](const std::shared_ptr<Item_Size>& sizes,
                                                                int16_t& mode) {
    ++lists;
    EXPECT_EQ(sizes, Input_F->Size_Block);  // the list loads into the entry form's block
    real(sizes, mode);
  };
  // The job has no item yet: the list says so.
  dialogs.Answer(vb::vbOK, "入力データがありません", "データ選択エラー");
  Input_F->CB_ReDel.UserClick();
  EXPECT_EQ(lists, 1);
  EXPECT_EQ(Koubai_New_Entry, 0);
  ASSERT_TRUE(DataSelect_F.IsLoaded());
  EXPECT_EQ(DataSelect_F->List_Data.ListCount(), 0);
}

}  // namespace
}  // namespace mrx6
