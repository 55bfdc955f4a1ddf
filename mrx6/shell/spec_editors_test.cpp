// The four spec editors driven as a user drives them, on a real job database.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mrx6/shell/angle_editor_form.h"
#include "mrx6/shell/heibei_form.h"
#include "mrx6/shell/sonota_editor_form.h"
#include "mrx6/shell/spec_master_fixture.h"
#include "mrx6/shell/teisyaku_form.h"

namespace mrx6 {
namespace {

using Words = std::vector<std::string>;

void Retype(vb::TextBox& box, const std::string& text) {
  box.Text = "";
  box.Type(text);
}

int32_t Named_Rows(const char* table) {
  return Data_Con.Scalar(std::string("SELECT COUNT(*) FROM [") + table + "] WHERE 仕様名 IS NOT NULL").AsInt32();
}

class SpecEditorsTest : public testing::SpecMasterTest {
 protected:
  void SetUp() override {
    SpecMasterTest::SetUp();
    Spec_LoadAll();  // as at start-up: the sets and rows the new database holds
    // Division lengths 100, 200, ...; extensions 1, 2, ...; short-pipe lengths 10, 20, ...
    for (int i = 1; i <= 20; ++i) {
      Siyo_Size_List[1][static_cast<std::size_t>(i)] = 100 * i;
      Siyo_Size_List[3][static_cast<std::size_t>(i)] = i;
      Siyo_Size_List[4][static_cast<std::size_t>(i)] = 10 * i;
    }
    const char* angles[] = {"L25", "L30", "L40", "L50", "L65", "L75", "L90", "L100"};
    for (int i = 1; i <= 8; ++i) Siyo_Name_List[4][static_cast<std::size_t>(i)] = angles[i - 1];
  }
};

// ---- Other settings.

TEST_F(SpecEditorsTest, OtherSettingsAddedAndReadBack) {
  auto& f = *Set_Sonota_F;
  EXPECT_EQ(f.LBox_List1.ListCount(), 0);
  EXPECT_EQ(f.CB_Size[0].Items().size(), 15u);
  EXPECT_EQ(f.CB_Size[0].List(2), "300");
  EXPECT_EQ(f.CB_Size[2].Items().size(), 19u);
  EXPECT_EQ(f.CB_Size[3].Items().size(), 8u);
  Retype(f.TB_Size[0], "1200");
  Retype(f.TB_Size[1], "300");
  f.CB_Size[0].UserSelect(int16_t{2});  // 300 = position 3
  f.CB_Size[1].UserSelect(int16_t{4});  // 500 = position 5
  f.CB_Size[2].UserSelect(int16_t{0});  // 10 = position 1
  f.CB_Size[3].UserSelect(int16_t{7});  // 8 = position 8
  // 最低内R left unchosen: position 0.
  f.TB_NewName.Type("標準");
  f.CB_New.UserClick();
  EXPECT_EQ(f.TB_NewName.Text, "");
  EXPECT_EQ(f.LBox_List1.Items(), Words{"標準"});
  EXPECT_EQ(f.LBox_List1.ListIndex, 0);

  Reset_Spec_Tables_State();
  Siyo_Sonota_LoadSave("LOAD");
  const Siyo_Sonota_Type& s = Siyo_Sonota_Ary[1];
  EXPECT_EQ(s.仕様名, "標準");
  EXPECT_EQ(s.ﾀﾞｸﾄ長辺, 1200);
  EXPECT_EQ(s.三井ﾊｾﾞ変換L, 300);
  EXPECT_EQ(s.共板_R曲長さ, 3);
  EXPECT_EQ(s.FG_R曲長さ, 5);
  EXPECT_EQ(s.ﾌﾞﾛｯｸ_短管L, 1);
  EXPECT_EQ(s.ﾌﾞﾛｯｸ_ﾀﾞｸﾄ伸び, 8);
  EXPECT_EQ(s.最低内R, 0);
}

TEST_F(SpecEditorsTest, OtherSettingsRefusals) {
  auto& f = *Set_Sonota_F;
  // No name: message 23.
  Retype(f.TB_Size[0], "1200");
  Retype(f.TB_Size[1], "300");
  dialogs.Answer(vb::vbOK, "仕様名称を入力してください", "設定エラー");
  f.CB_New.UserClick();
  dialogs.Answer(vb::vbOK, "仕様名称を入力してください", "設定エラー");
  f.CB_ReName.UserClick();

  // 299.9 and 40: both messages, in this order; nothing stored.
  f.TB_NewName.Type("短い");
  Retype(f.TB_Size[0], "299.9");
  Retype(f.TB_Size[1], "40");
  dialogs.Answer(vb::vbOK, "ﾀﾞｸﾄ長辺に300以上を入力してください。", "入力値エラー");
  dialogs.Answer(vb::vbOK, "三井ハゼ変換Lに50以上を入力してください。", "入力値エラー");
  f.CB_New.UserClick();
  EXPECT_EQ(Siyo_Sonota_Ary[1].仕様名, "");
  EXPECT_EQ(Named_Rows("仕様_その他設定"), 0);
  EXPECT_EQ(f.TB_Size[0].Text, "299.9");

  // 300 and 50 themselves are accepted.
  Retype(f.TB_Size[0], "300");
  Retype(f.TB_Size[1], "50");
  f.CB_New.UserClick();
  EXPECT_EQ(Named_Rows("仕様_その他設定"), 1);
}

TEST_F(SpecEditorsTest, OtherSettingsTwentiethSetAndNoMore) {
  for (int k = 1; k <= 19; ++k) {
    Siyo_Sonota_Ary[static_cast<std::size_t>(k)].仕様名 = "組" + std::to_string(k);
    Siyo_Sonota_Ary[static_cast<std::size_t>(k)].ﾀﾞｸﾄ長辺 = 1000;
    Siyo_Sonota_Ary[static_cast<std::size_t>(k)].三井ﾊｾﾞ変換L = 300;
  }
  Siyo_Sonota_LoadSave("SAVE");
  auto& f = *Set_Sonota_F;
  f.initialise();
  f.TB_NewName.Type("組20");
  f.CB_New.UserClick();
  EXPECT_EQ(f.LBox_List1.ListCount(), 20);
  EXPECT_EQ(f.LBox_List1.ListIndex, 0);  // back to the first set
  f.TB_NewName.Type("組21");
  dialogs.Answer(vb::vbOK, "最大数を超えるため追加できません", "設定エラー");
  f.CB_New.UserClick();
  EXPECT_EQ(Named_Rows("仕様_その他設定"), 20);
  EXPECT_EQ(f.TB_NewName.Text, "組21");
}

TEST_F(SpecEditorsTest, OtherSettingsModifyKeepsProgramValuesToSetOne) {
  Siyo_Sonota_Ary[1] = {"一", 1000, 3, 3, 2, 1, 300, 4, 35.32, 0};
  Siyo_Sonota_Ary[2] = {"二", 1500, 2, 0, 2, 1, 250, 4, 0, 0};
  Siyo_Sonota_LoadSave("SAVE");
  FG_Hosei = 0;
  auto& f = *Set_Sonota_F;
  EXPECT_EQ(f.TB_Size[2].Text, "35.32");
  EXPECT_EQ(f.TB_Size[0].Text, "1000");
  EXPECT_EQ(f.CB_Size[0].Text, "300");

  // Set 2: its stored 0 shows no choice and is stored again; weight and correction untouched.
  f.LBox_List1.UserSelect(int16_t{1});
  EXPECT_EQ(f.TB_Size[0].Text, "1500");
  EXPECT_EQ(f.CB_Size[1].ListIndex, -1);
  Retype(f.TB_Size[2], "40");
  Retype(f.TB_Size[3], "2.7");
  Retype(f.TB_Size[0], "1600");
  f.CB_Input.UserClick();
  EXPECT_EQ(FG_Hosei, 0);

  // Set 1: the correction without its fraction, 2.7 -> 2.
  f.LBox_List1.UserSelect(int16_t{0});
  f.CB_Input.UserClick();
  EXPECT_EQ(FG_Hosei, 2);

  // Renaming keeps the list position; 削除 changes nothing.
  f.LBox_List1.UserSelect(int16_t{1});
  f.TB_NewName.Type("二号");
  f.CB_ReName.UserClick();
  EXPECT_EQ(f.LBox_List1.ListIndex, 1);
  f.CB_Delete.UserClick();

  Reset_Spec_Tables_State();
  Siyo_Sonota_LoadSave("LOAD");
  EXPECT_EQ(Siyo_Sonota_Ary[1].鋼板重量, 40);
  EXPECT_EQ(Siyo_Sonota_Ary[1].FG補正値, 2);
  EXPECT_EQ(Siyo_Sonota_Ary[2].仕様名, "二号");
  EXPECT_EQ(Siyo_Sonota_Ary[2].ﾀﾞｸﾄ長辺, 1600);
  EXPECT_EQ(Siyo_Sonota_Ary[2].FG_R曲長さ, 0);
  EXPECT_EQ(Siyo_Sonota_Ary[2].鋼板重量, 0);
}

TEST_F(SpecEditorsTest, OtherSettingsKeysAndClose) {
  auto& f = *Set_Sonota_F;
  f.Show();
  Sonota_Rec.Value = {1, 2, 3, 4, 5, 6, 7};
  Retype(f.TB_Size[1], "5a2.5\r");  // the letter is dropped; 52.5 rounds to the even 52
  EXPECT_EQ(f.TB_Size[1].Text, "52.5");
  EXPECT_EQ(Sonota_Rec.Value[6], 52);
  EXPECT_TRUE(f.CB_Input.HasFocus());

  List_Combo = &f.CB_Size[0];
  f.CB_Close.UserClick();
  EXPECT_EQ(List_Combo, nullptr);
  EXPECT_FALSE(vb::Forms::IsLoaded("Set_Sonota_F"));
  // The record is cleared but keeps its extension and 三井 length.
  EXPECT_EQ(Sonota_Rec.Value, (std::array<int16_t, 7>{0, 0, 0, 0, 0, 6, 52}));
}

// ---- Angle classes.

TEST_F(SpecEditorsTest, AngleClassesNeedA9999Limit) {
  auto& f = *Set_Angle_F;
  const char* limits[] = {"300", "600", "1000", "1500", "2000"};
  for (int k = 0; k < 5; ++k) Retype(f.TB_ItaSize[k], limits[k]);
  f.TB_NewName.Type("ｱﾝｸﾞﾙA");
  dialogs.Answer(vb::vbOK, "ﾀﾞｸﾄｻｲｽﾞに最大値(9999)を入力してください。", "入力値エラー");
  f.CB_New.UserClick();
  EXPECT_EQ(Named_Rows("仕様_ｱﾝｸﾞﾙ設定"), 0);

  // 9999 in the first box is enough, out of order; class 3 left unchosen.
  const char* limits2[] = {"9999", "600", "300", "1500", "2000"};
  for (int k = 0; k < 5; ++k) Retype(f.TB_ItaSize[k], limits2[k]);
  for (int k : {0, 1, 3, 4}) f.CB_Angle_Size[k].UserSelect(static_cast<int16_t>(k + 3));
  f.CB_New.UserClick();

  Reset_Spec_Tables_State();
  Siyo_Angle_LoadSave("LOAD");
  const Siyo_Angle_Type& a = Siyo_Angle_Ary[1];
  EXPECT_EQ(a.仕様名, "ｱﾝｸﾞﾙA");
  EXPECT_EQ(a.サイズ区分, (std::array<double, 5>{9999, 600, 300, 1500, 2000}));
  EXPECT_EQ(a.ｱﾝｸﾞﾙ区分, (std::array<int16_t, 5>{4, 5, 0, 7, 8}));

  // Shown again: the unchosen class without selection.
  vb::Unload(f);
  auto& g = *Set_Angle_F;
  g.initialise();
  EXPECT_EQ(g.TB_ItaSize[0].Text, "9999");
  EXPECT_EQ(g.CB_Angle_Size[0].Text, "L50");
  EXPECT_EQ(g.CB_Angle_Size[2].ListIndex, -1);

  // 修正 refuses without 9999; renaming runs no check.
  Retype(g.TB_ItaSize[0], "2500");
  dialogs.Answer(vb::vbOK, "ﾀﾞｸﾄｻｲｽﾞに最大値(9999)を入力してください。", "入力値エラー");
  g.CB_Input.UserClick();
  g.TB_NewName.Type("ｱﾝｸﾞﾙB");
  g.CB_ReName.UserClick();
  Reset_Spec_Tables_State();
  Siyo_Angle_LoadSave("LOAD");
  EXPECT_EQ(Siyo_Angle_Ary[1].仕様名, "ｱﾝｸﾞﾙB");
  EXPECT_EQ(Siyo_Angle_Ary[1].サイズ区分[0], 9999);
}

TEST_F(SpecEditorsTest, AngleSizeBoxesTakeDigitsAndCycle) {
  auto& f = *Set_Angle_F;
  f.Show();
  Retype(f.TB_ItaSize[4], "1.5x\r");
  EXPECT_EQ(f.TB_ItaSize[4].Text, "15");
  EXPECT_TRUE(f.TB_ItaSize[0].HasFocus());
  f.CB_Close.UserClick();
  EXPECT_EQ(List_Combo, nullptr);
  EXPECT_FALSE(vb::Forms::IsLoaded("Set_Angle_F"));
}

// ---- Standard lengths.

class StandardLengthTest : public SpecEditorsTest {
 protected:
  void SetUp() override {
    SpecEditorsTest::SetUp();
    // Rows 1 (3尺, the default) and 6 (ｽﾘｯﾀ3) in use.
    Siyo_Slit_Ary[1] = {"3尺", 1820, 1760, -1, -1};
    Siyo_Slit_Ary[6] = {"ｽﾘｯﾀ3", 1500, 1450, -1, 0};
    Siyo_Slit_LoadSave("SAVE");
    // As the settings menu opens it: shown, then initialised.
    Set_Slit_F->Show();
    Set_Slit_F->initialise();
  }
  static vb::Color White() { return vb::RGB(255, 255, 255); }
  static vb::Color Grey() { return vb::RGB(192, 192, 192); }
};

TEST_F(StandardLengthTest, RowsShownByUse) {
  auto& f = *Set_Slit_F;
  EXPECT_EQ(f.LB_Syaku[3].Caption, "ｽﾘｯﾀ1");
  EXPECT_EQ(f.Check1[0].Value, vb::vbChecked);
  EXPECT_TRUE(f.TB_Syaku_Tomo[0].Enabled);
  EXPECT_EQ(f.TB_Syaku_Tomo[0].BackColor, White());
  EXPECT_EQ(f.TB_Syaku_FG[0].Text, "1760");
  EXPECT_EQ(f.Check1[1].Value, vb::vbUnchecked);
  EXPECT_FALSE(f.TB_Syaku_Tomo[1].Enabled);
  EXPECT_EQ(f.TB_Syaku_FG[1].BackColor, Grey());
  EXPECT_EQ(f.CB_Initial.Items(), (Words{"3尺", "ｽﾘｯﾀ3"}));
  EXPECT_EQ(f.CB_Initial.Text, "3尺");
  EXPECT_EQ(Teisyaku_List[0].Init, 1);
  EXPECT_TRUE(f.CB_Input.HasFocus());

  // Ticking 4尺 makes it white and editable, and offers it as the default in row order. (The rebuilt
  // default list selects 3尺 again, whose choice hands the focus to 修正.)
  f.Check1[1].UserClick();
  EXPECT_TRUE(f.TB_Syaku_Tomo[1].Enabled);
  EXPECT_TRUE(f.CB_Input.HasFocus());
  EXPECT_EQ(f.TB_Syaku_Tomo[1].BackColor, White());
  EXPECT_EQ(f.CB_Initial.Items(), (Words{"3尺", "4尺", "ｽﾘｯﾀ3"}));
  // Clearing it greys, disables and withdraws it again.
  f.Check1[1].UserClick();
  EXPECT_FALSE(f.TB_Syaku_FG[1].Enabled);
  EXPECT_EQ(f.TB_Syaku_Tomo[1].BackColor, Grey());
  EXPECT_EQ(f.CB_Initial.Items(), (Words{"3尺", "ｽﾘｯﾀ3"}));
}

TEST_F(StandardLengthTest, EnterMovesThroughTickedRows) {
  auto& f = *Set_Slit_F;
  f.TB_Syaku_Tomo[0].PressKey(13);
  EXPECT_TRUE(f.TB_Syaku_FG[0].HasFocus());
  f.TB_Syaku_FG[0].PressKey(13);
  EXPECT_TRUE(f.TB_Syaku_Tomo[5].HasFocus());
  EXPECT_EQ(f.TB_Syaku_Tomo[5].SelLength, 4);
  f.TB_Syaku_FG[5].PressKey(13);
  EXPECT_TRUE(f.TB_Syaku_Tomo[0].HasFocus());
  // With one row ticked, back to its own 共板 box.
  f.Check1[5].UserClick();
  f.TB_Syaku_FG[0].PressKey(13);
  EXPECT_TRUE(f.TB_Syaku_Tomo[0].HasFocus());
}

TEST_F(StandardLengthTest, ModifyStoresLengthsUseAndDefault) {
  auto& f = *Set_Slit_F;
  f.Check1[2].UserClick();  // 6尺 into use, its boxes left empty
  f.TB_Syaku_Tomo[2].Text = "";
  f.TB_Syaku_FG[2].Text = "";
  Retype(f.TB_Syaku_Tomo[5], "16x00");
  f.CB_Initial.UserSelect("ｽﾘｯﾀ3");
  EXPECT_EQ(Teisyaku_List[0].Init, 0);
  EXPECT_EQ(Teisyaku_List[5].Init, 1);  // the job has the new default at once
  f.CB_Input.UserClick();

  Reset_Spec_Tables_State();
  Siyo_Slit_LoadSave("LOAD");
  EXPECT_EQ(Siyo_Slit_Ary[1].初期ﾌﾗｸﾞ, 0);
  EXPECT_NE(Siyo_Slit_Ary[1].使用ﾌﾗｸﾞ, 0);
  EXPECT_NE(Siyo_Slit_Ary[3].使用ﾌﾗｸﾞ, 0);
  EXPECT_EQ(Siyo_Slit_Ary[3].ｻｲｽﾞ_共板, 0);
  EXPECT_EQ(Siyo_Slit_Ary[6].ｻｲｽﾞ_共板, 1600);
  EXPECT_NE(Siyo_Slit_Ary[6].初期ﾌﾗｸﾞ, 0);
  EXPECT_EQ(Siyo_Slit_Ary[4].使用ﾌﾗｸﾞ, 0);
}

// ---- Square-metre coefficients.

TEST_F(SpecEditorsTest, CoefficientsEditedAndReadBack) {
  Siyo_Heibei_Ary[1].係数[0] = 1;
  Siyo_Heibei_Ary[13].係数[5] = 0.5;
  auto& f = *Set_Heibei_F;
  f.Show();
  f.initialise();
  EXPECT_EQ(f.TB_Kazu[0].Text, "1.00");
  EXPECT_EQ(f.TB_Kazu[77].Text, "0.50");
  EXPECT_EQ(f.TB_Kazu[40].Text, "1.00");  // a new installation's coefficient
  EXPECT_TRUE(f.TB_Kazu[0].HasFocus());
  EXPECT_EQ(f.Label1[12].Caption, "器具短管・閉止板");
  EXPECT_EQ(f.LB_Column[5].Caption, "1.6ｔ(1.5t)");

  // Row "エルボ類", column "0.8ｔ": box 6 * 1 + 2 = 8.
  f.TB_Kazu[8].UserClick();
  f.TB_Kazu[8].Type("1.2\r");
  EXPECT_EQ(f.TB_Kazu[8].Text, "1.20");
  EXPECT_TRUE(f.TB_Kazu[9].HasFocus());
  f.TB_Kazu[77].UserClick();
  f.TB_Kazu[77].Type("0\r");
  EXPECT_EQ(f.TB_Kazu[77].Text, "0.00");
  EXPECT_TRUE(f.TB_Kazu[0].HasFocus());

  // One empty box stops 修正: nothing stored, also not the rows before it.
  f.TB_Kazu[40].Text = "";
  dialogs.Answer(vb::vbOK, "空白をすべて埋めて下さい。", "入力エラー");
  f.CB_Input.UserClick();
  EXPECT_EQ(Siyo_Heibei_Ary[2].係数[2], 1);
  EXPECT_EQ(f.TB_Kazu[8].Text, "1.20");

  f.TB_Kazu[40].Text = "0.75";
  f.CB_Input.UserClick();
  Reset_Spec_Tables_State();
  Siyo_Heibei_LoadSave("LOAD");
  EXPECT_EQ(Siyo_Heibei_Ary[1].係数[0], 1);
  EXPECT_EQ(Siyo_Heibei_Ary[2].係数[2], 1.2);
  EXPECT_EQ(Siyo_Heibei_Ary[7].係数[4], 0.75);  // box 40 = row 6, column 4
  EXPECT_EQ(Siyo_Heibei_Ary[13].係数[5], 0);
  EXPECT_EQ(Siyo_Heibei_Ary[13].仕様名, "器具短管・閉止板");
}

}  // namespace
}  // namespace mrx6
