#include "mrx6/shell/spec_set_editors.h"

#include <string>
#include <vector>

#include "mrx6/shell/spec_combined_form.h"
#include "mrx6/shell/sonota_editor_form.h"
#include "mrx6/shell/spec_menu_form.h"
#include "mrx6/shell/spec_test_fixture.h"
#include "mrx6/shell/start_f.h"

namespace mrx6 {
namespace {

using testing::SpecTest;

const char* const Msg23 = "仕様名称を入力してください";
const char* const Msg24 = "最大数を超えるため追加できません";
const char* const Msg25 = "ﾀﾞｸﾄｻｲｽﾞに最大値(9999)を入力してください。";
const char* const Msg26 = "補強間隔に300以上を入力してください。";

std::vector<std::string> Items(const vb::ListControl& box) { return box.Items(); }

class EditorTest : public SpecTest {
 protected:
  void SetUp() override {
    SpecTest::SetUp();
    Set_Names("仕様_板厚区分", {"標準", "厚板"});
    Exec("UPDATE 仕様_板厚区分 SET [05t] = 450, [06t] = 750, [08t] = 1500, [10t] = 2200, [12t] = 9999 WHERE rowid = 1");
    Exec("UPDATE 仕様_板厚区分 SET [05t] = 300, [06t] = 600, [08t] = 1200, [10t] = 9999, [12t] = 0 WHERE rowid = 2");
    Spec_LoadAll();
  }
  // The editor opened from the settings menu, as the user reaches it.
  template <class F>
  F& Open(vb::CommandButton& button, F& form) {
    Set_Start_F->Show();
    button.UserClick();
    return form;
  }
};

// ---- 板厚区分設定

TEST_F(EditorTest, ThicknessClassAddedBehindTheLastSetAndStoredByRowPosition) {
  auto& f = Open(Set_Start_F->CB_Ita_Thick, *Set_ItaThick_F);
  EXPECT_FALSE(Set_Start_F->Enabled);
  EXPECT_EQ(Items(f.LBox_List1), (std::vector<std::string>{"標準", "厚板"}));
  // Set 1 is shown on opening.
  EXPECT_EQ(f.TB_ItaSize[4].Text, "9999");
  EXPECT_EQ(f.TB_ItaSize[0].Text, "450");

  f.LBox_List1.UserSelect(1);  // 厚板
  f.TB_ItaSize[0].Text = "350";
  f.TB_NewName.Text = "薄板";
  f.CB_New.UserClick();

  // Row 3 holds the new set with the values in the boxes (those of 厚板 with 350 typed over 300).
  EXPECT_EQ(Cell("仕様_板厚区分", 3, "仕様名").AsString(), "薄板");
  EXPECT_EQ(Cell("仕様_板厚区分", 3, "05t").AsDouble(), 350);
  EXPECT_EQ(Cell("仕様_板厚区分", 3, "10t").AsDouble(), 9999);
  EXPECT_EQ(Cell("仕様_板厚区分", 2, "05t").AsDouble(), 300);  // 厚板 itself unchanged
  EXPECT_EQ(Siyo_ItaThick_Ary[3].板厚[0], 350);
  // The list is rebuilt and shows set 1 again; the name box is emptied.
  EXPECT_EQ(Items(f.LBox_List1), (std::vector<std::string>{"標準", "厚板", "薄板"}));
  EXPECT_EQ(f.LBox_List1.ListIndex, 0);
  EXPECT_EQ(f.TB_ItaSize[0].Text, "450");
  EXPECT_EQ(f.TB_NewName.Text, "");
}

TEST_F(EditorTest, ThicknessClassRefusalsStoreNothing) {
  auto& f = Open(Set_Start_F->CB_Ita_Thick, *Set_ItaThick_F);

  // Without 9999 in any box: message 25 for 修正 and for 仕様追加.
  f.TB_ItaSize[4].Text = "3000";
  dialogs.Answer(1, Msg25, "入力値エラー");
  f.CB_Input.UserClick();
  f.TB_NewName.Text = "新";
  dialogs.Answer(1, Msg25, "入力値エラー");
  f.CB_New.UserClick();
  EXPECT_EQ(Cell("仕様_板厚区分", 1, "12t").AsDouble(), 9999);
  EXPECT_TRUE(Cell("仕様_板厚区分", 3, "仕様名").IsNull());
  EXPECT_EQ(f.TB_NewName.Text, "新");  // kept after a refusal

  // An empty name box: message 23 before any value check.
  f.TB_NewName.Text = "";
  dialogs.Answer(1, Msg23, "設定エラー");
  f.CB_New.UserClick();
  dialogs.Answer(1, Msg23, "設定エラー");
  f.CB_ReName.UserClick();
  EXPECT_EQ(Cell("仕様_板厚区分", 1, "仕様名").AsString(), "標準");

  // 9999 in a single box with zeros elsewhere is accepted by 修正.
  for (int i = 0; i < 5; ++i) f.TB_ItaSize[i].Text = i == 2 ? "9999" : "0";
  f.CB_Input.UserClick();
  EXPECT_EQ(Cell("仕様_板厚区分", 1, "08t").AsDouble(), 9999);
  EXPECT_EQ(Cell("仕様_板厚区分", 1, "12t").AsDouble(), 0);
  EXPECT_EQ(Cell("仕様_板厚区分", 1, "仕様名").AsString(), "標準");
}

TEST_F(EditorTest, TwentyFirstSetRefusedAndTwentiethAccepted) {
  for (int row = 3; row <= 19; ++row)
    Exec("UPDATE 仕様_板厚区分 SET 仕様名 = ?, [12t] = 9999 WHERE rowid = ?", {"S" + std::to_string(row), row});
  Spec_LoadAll();
  auto& f = Open(Set_Start_F->CB_Ita_Thick, *Set_ItaThick_F);
  f.TB_NewName.Text = "標準";  // a name already there is a name all the same
  f.CB_New.UserClick();
  EXPECT_EQ(Cell("仕様_板厚区分", 20, "仕様名").AsString(), "標準");
  EXPECT_EQ(f.LBox_List1.ListCount(), 20);

  f.TB_NewName.Text = "21番目";
  dialogs.Answer(1, Msg24, "設定エラー");
  f.CB_New.UserClick();
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM 仕様_板厚区分 WHERE 仕様名 = '21番目'").AsInt32(), 0);
  EXPECT_EQ(Siyo_ItaThick_Ary[20].仕様名, "標準");
}

TEST_F(EditorTest, RenameKeepsTheSetSelectedAndDropsUnstoredValues) {
  auto& f = Open(Set_Start_F->CB_Ita_Thick, *Set_ItaThick_F);
  f.LBox_List1.UserSelect(1);
  f.TB_ItaSize[0].Text = "123";  // typed, not stored
  f.TB_NewName.Text = "厚板改";
  f.CB_ReName.UserClick();
  EXPECT_EQ(Cell("仕様_板厚区分", 2, "仕様名").AsString(), "厚板改");
  EXPECT_EQ(Cell("仕様_板厚区分", 2, "05t").AsDouble(), 300);
  EXPECT_EQ(f.LBox_List1.ListIndex, 1);
  EXPECT_EQ(f.TB_ItaSize[0].Text, "300");
  EXPECT_EQ(f.TB_NewName.Text, "");
}

TEST_F(EditorTest, ThicknessBoxesTakeFourDigitsAndEnterGoesRound) {
  auto& f = Open(Set_Start_F->CB_Ita_Thick, *Set_ItaThick_F);
  f.TB_ItaSize[4].Text = "";
  f.TB_ItaSize[4].Type("1a2.3-45");  // letters, point and minus dropped; the fifth digit by the limit
  EXPECT_EQ(f.TB_ItaSize[4].Text, "1234");
  f.TB_ItaSize[4].PressKey(vb::vbKeyBack);
  EXPECT_EQ(f.TB_ItaSize[4].Text, "123");
  f.TB_ItaSize[4].PressKey(vb::vbKeyReturn);  // box 4 leads back to box 0, its text selected
  EXPECT_TRUE(f.TB_ItaSize[0].HasFocus());
  EXPECT_EQ(f.TB_ItaSize[0].SelLength, 3);  // "450"
}

// ---- 補強設定

TEST_F(EditorTest, ReinforcementChecksAndCarriesHighPressureValues) {
  Set_Names("仕様_補強設定", {"A", "B", "C"});
  Exec("UPDATE 仕様_補強設定 SET [横補強　高圧] = 800, [縦補強　高圧0本] = 400, [縦補強　高圧1本] = 850, "
       "[縦補強　高圧2本] = 1400, [縦補強　低圧2本] = 9999, [横補強　間隔] = 1820 WHERE rowid = 3");
  Spec_LoadAll();
  auto& f = Open(Set_Start_F->CB_Ho, *Set_Hokyo_F);
  f.LBox_List1.UserSelect(2);  // set C
  EXPECT_FALSE(f.TB_Yo_HL.Visible);
  EXPECT_EQ(f.TB_Yo_L.Text, "1820");

  struct Case {
    const char* tate[3];
    const char* interval;
    const char* message;  // nullptr: accepted
  };
  const Case cases[] = {
      {{"450", "900", "1500"}, "300", Msg25},  // no 9999: message 25, and 26 is not looked at
      {{"450", "900", "1500"}, "100", Msg25},
      {{"9999", "0", "0"}, "299", Msg26},
      {{"0", "9999", "0"}, "", Msg26},  // an empty interval counts as 0
      {{"0", "0", "9999"}, "300", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tate[0]) + "/" + c.interval);
    for (int i = 0; i < 3; ++i) f.TB_Ta_LL[i].Text = c.tate[i];
    f.TB_Yo_L.Text = c.interval;
    if (c.message) dialogs.Answer(1, c.message, "入力値エラー");
    f.CB_Input.UserClick();
    EXPECT_EQ(Cell("仕様_補強設定", 3, "横補強　間隔").AsDouble(), c.message ? 1820 : 300);
  }

  // A set added while C is shown carries C's hidden high-pressure values.
  f.TB_NewName.Text = "D";
  f.CB_New.UserClick();
  EXPECT_EQ(Cell("仕様_補強設定", 4, "仕様名").AsString(), "D");
  EXPECT_EQ(Cell("仕様_補強設定", 4, "横補強　高圧").AsDouble(), 800);
  EXPECT_EQ(Cell("仕様_補強設定", 4, "縦補強　高圧1本").AsDouble(), 850);
  EXPECT_EQ(Cell("仕様_補強設定", 4, "縦補強　低圧2本").AsDouble(), 9999);
}

TEST_F(EditorTest, ReinforcementEnterRing) {
  auto& f = Open(Set_Start_F->CB_Ho, *Set_Hokyo_F);
  f.TB_Yo_LL.SetFocus();
  vb::TextBox* ring[] = {&f.TB_Yo_L, &f.TB_Ta_LL[0], &f.TB_Ta_LL[1], &f.TB_Ta_LL[2], &f.TB_Yo_LL};
  vb::TextBox* at = &f.TB_Yo_LL;
  for (vb::TextBox* next : ring) {
    at->PressKey(vb::vbKeyReturn);
    EXPECT_TRUE(next->HasFocus());
    at = next;
  }
}

// ---- 工法設定

TEST_F(EditorTest, JointMethodsByChoiceAndHiddenHighPressureCarried) {
  Set_Names("仕様_工法設定", {"K1", "K2"});
  Exec("UPDATE 仕様_工法設定 SET [低圧 05t] = 1, [低圧 12t] = 2, [高圧 05t] = 2, [高圧 06t] = 3 WHERE rowid = 2");
  Spec_LoadAll();
  auto& f = Open(Set_Start_F->CB_Kouhou, *Set_Kouhou_F);
  EXPECT_EQ(Items(f.CB_Low[0]), (std::vector<std::string>{"共板", "FG"}));
  f.LBox_List1.UserSelect(1);
  EXPECT_EQ(f.CB_Low[0].Text, "共板");
  EXPECT_EQ(f.CB_Low[4].Text, "FG");
  EXPECT_EQ(f.CB_Low[1].ListIndex, -1);  // 0: no choice

  f.CB_Low[1].UserSelect("FG");
  f.CB_Input.UserClick();
  EXPECT_EQ(Cell("仕様_工法設定", 2, "低圧 06t").AsInt32(), 2);
  EXPECT_EQ(Cell("仕様_工法設定", 2, "低圧 08t").AsInt32(), 0);
  // The hidden high-pressure methods are written back as they were, also the 3 that lies beyond the
  // two-entry list.
  EXPECT_EQ(Cell("仕様_工法設定", 2, "高圧 05t").AsInt32(), 2);
  EXPECT_EQ(Cell("仕様_工法設定", 2, "高圧 06t").AsInt32(), 3);

  f.TB_NewName.Text = "K3";
  f.CB_New.UserClick();
  EXPECT_EQ(Cell("仕様_工法設定", 3, "高圧 06t").AsInt32(), 3);
  EXPECT_EQ(Cell("仕様_工法設定", 3, "低圧 06t").AsInt32(), 2);
}

// ---- ﾊﾟｯｷﾝ設定

TEST_F(EditorTest, GasketListsHaveFixedLengthsAndBlankChoicesStoreTheirNumber) {
  Name_List("ﾊﾟｯｷﾝ", {"ｽﾎﾟﾝｼﾞ", "ｺﾞﾑ"});
  Name_List("ﾊﾟｯｷﾝｻｲｽﾞ", {"3t", "5t"});
  Set_Names("仕様_ﾊﾟｯｷﾝ設定", {"P1"});
  Exec("UPDATE 仕様_ﾊﾟｯｷﾝ設定 SET [共板　材質] = 2, [FG　ｻｲｽﾞ3] = 1 WHERE rowid = 1");
  Spec_LoadAll();
  auto& f = Open(Set_Start_F->CB_PakSet, *Set_Pak_F);  // shown without initialise; its load shows set 1
  EXPECT_EQ(f.CB_Tomo_Zai.ListCount(), 9);
  EXPECT_EQ(f.CB_FG_Size[3].ListCount(), 18);
  EXPECT_EQ(f.CB_Tomo_Zai.Text, "ｺﾞﾑ");
  EXPECT_EQ(f.CB_FG_Size[2].Text, "3t");

  f.CB_FG_Zai.UserSelect(int16_t{8});  // the ninth, blank entry
  f.CB_Tomo_Size.UserSelect(int16_t{17});
  f.CB_Input.UserClick();
  EXPECT_EQ(Cell("仕様_ﾊﾟｯｷﾝ設定", 1, "FG　材質").AsInt32(), 9);
  EXPECT_EQ(Cell("仕様_ﾊﾟｯｷﾝ設定", 1, "共板　ｻｲｽﾞ").AsInt32(), 18);
  EXPECT_EQ(Cell("仕様_ﾊﾟｯｷﾝ設定", 1, "共板　材質").AsInt32(), 2);
}

// ---- 仕様設定 (combined sets)

class CombinedTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    Name_List("ﾊｾﾞ名称", {"ﾎﾞﾀﾝ", "ﾋﾟｯﾂ", "BP"});
    Set_Names("仕様_工法設定", {"K1", "K2"});
    Set_Names("仕様_補強設定", {"H1", "H2"});
    Set_Names("仕様_ｱﾝｸﾞﾙ設定", {"A1", "A2", "A3"});
    Set_Names("仕様_総合設定", {"標準仕様", "特別仕様"});
    Exec("UPDATE 仕様_総合設定 SET 板厚ID = 1, 工法ID = 1, 補強ID = 1, ｱﾝｸﾞﾙID = 1, ﾊｾﾞID = 1 WHERE rowid = 1");
    Exec("UPDATE 仕様_総合設定 SET 板厚ID = 2, 工法ID = 1, 補強ID = 2, ｱﾝｸﾞﾙID = 3, ﾊｾﾞID = 3 WHERE rowid = 2");
    Spec_LoadAll();
  }
  static std::vector<int> Row(int row) {
    std::vector<int> v;
    for (const char* c : {"板厚ID", "工法ID", "補強ID", "ｱﾝｸﾞﾙID", "ﾊｾﾞID"})
      v.push_back(Cell("仕様_総合設定", row, c).AsInt32());
    return v;
  }
};

TEST_F(CombinedTest, NewSetTakesTheShownChoicesAndLeavesNothingSelected) {
  auto& f = Open(Set_Start_F->CB_Main, *Set_Main_F);
  EXPECT_TRUE(f.CB_Input.HasFocus());
  EXPECT_EQ(Items(f.CB_Angle), (std::vector<std::string>{"A1", "A2", "A3"}));
  EXPECT_EQ(Items(f.CB_Haze), (std::vector<std::string>{"ﾎﾞﾀﾝ", "ﾋﾟｯﾂ", "BP"}));
  f.LBox_List1.UserSelect(1);
  EXPECT_EQ(f.CB_Haze.Text, "BP");
  f.TB_NewName.Text = "複製";
  f.CB_New.UserClick();
  EXPECT_EQ(Cell("仕様_総合設定", 3, "仕様名").AsString(), "複製");
  EXPECT_EQ(Row(3), (std::vector<int>{2, 1, 2, 3, 3}));
  EXPECT_EQ(f.LBox_List1.ListIndex, -1);
  EXPECT_EQ(f.CB_Ho.ListIndex, -1);

  // 修正 with no set selected stores nothing.
  f.CB_Ho.UserSelect("H1");
  f.CB_Input.UserClick();
  EXPECT_EQ(Row(3), (std::vector<int>{2, 1, 2, 3, 3}));
  EXPECT_EQ(Row(1), (std::vector<int>{1, 1, 1, 1, 1}));
}

TEST_F(CombinedTest, ChangingOneChoiceRewritesTheOthersUnchanged) {
  auto& f = Open(Set_Start_F->CB_Main, *Set_Main_F);
  f.LBox_List1.UserSelect(1);
  f.CB_Kouhou.UserSelect("K2");
  EXPECT_TRUE(f.CB_Input.HasFocus());  // a choice leads on to 修正
  f.CB_Input.UserClick();
  EXPECT_EQ(Row(2), (std::vector<int>{2, 2, 2, 3, 3}));
  EXPECT_EQ(Siyo_Main_Ary[2].工法ID, 2);
}

TEST_F(CombinedTest, TwentySetsRefusedWhateverTheOtherKindsHold) {
  for (int row = 3; row <= 20; ++row) Exec("UPDATE 仕様_総合設定 SET 仕様名 = 'X' WHERE rowid = ?", {row});
  Spec_LoadAll();
  auto& f = Open(Set_Start_F->CB_Main, *Set_Main_F);
  f.TB_NewName.Text = "21";
  dialogs.Answer(1, Msg24, "設定エラー");
  f.CB_New.UserClick();
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM 仕様_総合設定 WHERE 仕様名 = '21'").AsInt32(), 0);
}

// ---- The settings menu

TEST_F(EditorTest, MenuDisabledWhileAnEditorIsOpenAndHandsBackToTheMainMenu) {
  Start_F->Enabled = false;  // as the main menu leaves itself when it shows the settings menu
  auto& f = Open(Set_Start_F->CB_Ita_Thick, *Set_ItaThick_F);
  List_Combo = &f.LBox_List1;
  f.CB_Close.UserClick();
  EXPECT_TRUE(Set_Start_F->Enabled);
  EXPECT_EQ(vb::Forms::ActiveForm(), &*Set_Start_F);
  EXPECT_EQ(List_Combo, nullptr);
  EXPECT_FALSE(Set_ItaThick_F.IsLoaded());

  // Another editor, closed by its window's close command, gives the menu back as well.
  Set_Start_F->CB_Kouhou.UserClick();
  EXPECT_FALSE(Set_Start_F->Enabled);
  vb::Unload(*Set_Kouhou_F);
  EXPECT_TRUE(Set_Start_F->Enabled);

  List_Combo = &Set_Main_F->CB_Haze;
  Set_Start_F->CB_Cancel.UserClick();
  EXPECT_TRUE(Start_F->Enabled);
  EXPECT_EQ(List_Combo, nullptr);
  EXPECT_FALSE(Set_Start_F.IsLoaded());
}

// Closed by the window's close command instead of 戻る, the editors without a set list and those of
// the other family leave the menu usable as well.
TEST_F(EditorTest, EveryEditorClosedByItsWindowGivesTheMenuBack) {
  Set_Start_F->Show();
  const std::pair<vb::CommandButton*, const char*> editors[] = {{&Set_Start_F->CB_Angle, "Set_Angle_F"},
                                                                {&Set_Start_F->CB_Sonota, "Set_Sonota_F"},
                                                                {&Set_Start_F->CB_Slit, "Set_Slit_F"},
                                                                {&Set_Start_F->CB_Heibei, "Set_Heibei_F"}};
  for (const auto& [button, name] : editors) {
    SCOPED_TRACE(name);
    button->UserClick();
    EXPECT_FALSE(Set_Start_F->Enabled);
    vb::Unload(vb::Forms::Get(name));
    EXPECT_FALSE(vb::Forms::IsLoaded(name));
    EXPECT_TRUE(Set_Start_F->Enabled);
  }
}

// ---- A SAVE the database refuses

TEST_F(EditorTest, FailedSaveLeavesTheSetAndTheFgCorrectionAsTheyWere) {
  Set_Names("仕様_その他設定", {"一"});
  Exec("UPDATE 仕様_その他設定 SET ﾀﾞｸﾄ長辺 = 1000, 三井ﾊｾﾞ変換L = 300, 鋼板重量 = 35, FG補正値 = 3 WHERE rowid = 1");
  Spec_LoadAll();
  auto& f = Open(Set_Start_F->CB_Sonota, *Set_Sonota_F);
  f.TB_Size[0].Text = "1500";
  f.TB_Size[2].Text = "40";
  f.TB_Size[3].Text = "7";
  Exec("DROP TABLE 仕様_その他設定");
  EXPECT_ANY_THROW(f.CB_Input.UserClick());
  // Memory still agrees with what the table last held.
  EXPECT_EQ(Siyo_Sonota_Ary[1].ﾀﾞｸﾄ長辺, 1000);
  EXPECT_EQ(Siyo_Sonota_Ary[1].鋼板重量, 35);
  EXPECT_EQ(Siyo_Sonota_Ary[1].FG補正値, 3);
  EXPECT_EQ(FG_Hosei, 3);
  EXPECT_EQ(f.TB_Size[3].Text, "7");  // what the user typed stays in the box
}

}  // namespace
}  // namespace mrx6
