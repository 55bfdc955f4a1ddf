// A new shop's first specification and first job, driven as a user would from the program's own start-up
// on a fresh home folder: the job is refused while no spec set exists; the shop makes one set of every
// kind in the editors opened from the settings menu; after a restart the editors show the sets as stored,
// the new-job form offers them, and the job takes their values.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mrx6/shell/angle_editor_form.h"
#include "mrx6/shell/bukken_form.h"
#include "mrx6/shell/shell_test_fixture.h"
#include "mrx6/shell/sonota_editor_form.h"
#include "mrx6/shell/spec_combined_form.h"
#include "mrx6/shell/spec_menu_form.h"
#include "mrx6/shell/spec_set_editors.h"

namespace mrx6 {
namespace {

class FirstSpecTest : public testing::ShellTest {
 protected:
  // 終了, then the program started again: the start-up reads everything back from the home folder.
  void Restart() {
    Start_F->CB_Exit.UserClick();
    Reset_Tested_State();
    Start();
  }
  // ダクト仕様設定 of the main menu.
  static Set_Start_F_Form& Settings() {
    Start_F->CB_Set.UserClick();
    return *Set_Start_F;
  }
  // The name typed and 仕様追加 pressed, then 戻る.
  static void Add_And_Close(Spec_Editor_Form& f, const char* name) {
    f.TB_NewName.Type(name);
    f.CB_New.UserClick();
    f.CB_Close.UserClick();
  }
  static std::vector<std::string> Items(const vb::ListControl& box) {
    std::vector<std::string> items;
    for (int16_t i = 0; i < box.ListCount(); ++i) items.push_back(box.List(i));
    return items;
  }
};

TEST_F(FirstSpecTest, TheShopMakesItsSpecificationInTheEditorsAndItsFirstJobTakesIt) {
  // The shop's name lists are in the job database when the program starts; MRX6 never edits them.
  Start();
  Shop_Name_Lists();
  Restart();

  // No spec set yet: the new job is refused and nothing is stored.
  Start_F->CB_Bukken.UserClick();
  {
    Set_Bukken_F_Form& f = *Set_Bukken_F;
    EXPECT_EQ(f.CB_Siyo[0].ListCount(), 0);
    f.CBox_Place.Text = "第一工場増築工事";
    dialogs.Answer(vb::vbOK, "選択されていない項目があります。", "確認");
    f.CB_Input.UserClick();
    EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定").AsInt32(), 0);
    f.CB_Close.UserClick();
  }

  Set_Start_F_Form& menu = Settings();
  menu.CB_Ita_Thick.UserClick();
  {
    Set_ItaThick_F_Form& f = *Set_ItaThick_F;
    const char* const limits[] = {"450", "750", "1500", "2500", "9999"};
    for (int16_t i = 0; i < 5; ++i) f.TB_ItaSize[i].Type(limits[i]);
    Add_And_Close(f, "板厚標準");
  }
  menu.CB_Kouhou.UserClick();
  {
    Set_Kouhou_F_Form& f = *Set_Kouhou_F;
    const char* const methods[] = {"共板", "共板", "共板", "FG", "FG"};
    for (int16_t i = 0; i < 5; ++i) f.CB_Low[i].UserSelect(methods[i]);
    Add_And_Close(f, "工法標準");
  }
  menu.CB_Ho.UserClick();
  {
    Set_Hokyo_F_Form& f = *Set_Hokyo_F;
    f.TB_Yo_LL.Type("1000");
    f.TB_Yo_L.Type("1820");
    const char* const limits[] = {"750", "1500", "9999"};
    for (int16_t i = 0; i < 3; ++i) f.TB_Ta_LL[i].Type(limits[i]);
    Add_And_Close(f, "補強標準");
  }
  menu.CB_PakSet.UserClick();
  {
    Set_Pak_F_Form& f = *Set_Pak_F;
    f.CB_Tomo_Zai.UserSelect("ｽﾎﾟﾝｼﾞ");
    f.CB_Tomo_Size.UserSelect("3t");
    f.CB_FG_Zai.UserSelect("ｽﾎﾟﾝｼﾞ");
    const char* const sizes[] = {"3t", "3t", "5t", "5t"};
    for (int16_t i = 0; i < 4; ++i) f.CB_FG_Size[i].UserSelect(sizes[i]);
    Add_And_Close(f, "ﾊﾟｯｷﾝ標準");
  }
  menu.CB_Angle.UserClick();
  {
    Set_Angle_F_Form& f = *Set_Angle_F;
    const char* const limits[] = {"750", "1500", "2200", "3000", "9999"};
    for (int16_t i = 0; i < 5; ++i) f.TB_ItaSize[i].Type(limits[i]);
    Add_And_Close(f, "ｱﾝｸﾞﾙ標準");
  }
  menu.CB_Sonota.UserClick();
  {
    Set_Sonota_F_Form& f = *Set_Sonota_F;
    f.TB_Size[0].Type("1500");
    f.TB_Size[1].Type("100");
    Add_And_Close(f, "その他標準");
  }
  // The combined set ties the sets just made and a seam together.
  menu.CB_Main.UserClick();
  {
    Set_Main_F_Form& f = *Set_Main_F;
    EXPECT_EQ(Items(f.CB_Ita_Thick), std::vector<std::string>{"板厚標準"});
    f.CB_Ita_Thick.UserSelect("板厚標準");
    f.CB_Kouhou.UserSelect("工法標準");
    f.CB_Ho.UserSelect("補強標準");
    f.CB_Angle.UserSelect("ｱﾝｸﾞﾙ標準");
    f.CB_Haze.UserSelect("ﾎﾞﾀﾝ");
    Add_And_Close(f, "標準仕様");
  }
  menu.CB_Cancel.UserClick();
  EXPECT_TRUE(Start_F->Enabled);

  // After a restart each editor opens on the set as it was stored.
  Restart();
  Set_Start_F_Form& again = Settings();
  again.CB_Main.UserClick();
  {
    Set_Main_F_Form& f = *Set_Main_F;
    EXPECT_EQ(Items(f.LBox_List1), std::vector<std::string>{"標準仕様"});
    EXPECT_EQ(f.CB_Ita_Thick.Text, "板厚標準");
    EXPECT_EQ(f.CB_Kouhou.Text, "工法標準");
    EXPECT_EQ(f.CB_Ho.Text, "補強標準");
    EXPECT_EQ(f.CB_Angle.Text, "ｱﾝｸﾞﾙ標準");
    EXPECT_EQ(f.CB_Haze.Text, "ﾎﾞﾀﾝ");
    f.CB_Close.UserClick();
  }
  again.CB_Ho.UserClick();
  {
    Set_Hokyo_F_Form& f = *Set_Hokyo_F;
    EXPECT_EQ(Items(f.LBox_List1), std::vector<std::string>{"補強標準"});
    EXPECT_EQ(f.TB_Yo_L.Text, "1820");
    EXPECT_EQ(f.TB_Ta_LL[2].Text, "9999");
    f.CB_Close.UserClick();
  }
  again.CB_PakSet.UserClick();
  {
    Set_Pak_F_Form& f = *Set_Pak_F;
    f.LBox_List1.UserSelect("ﾊﾟｯｷﾝ標準");  // shown without the start-up call: the user clicks the set
    EXPECT_EQ(f.CB_FG_Size[2].Text, "5t");
    f.CB_Close.UserClick();
  }
  again.CB_Cancel.UserClick();

  // The new-job form offers the sets and the job is made with their values.
  Start_F->CB_Bukken.UserClick();
  {
    Set_Bukken_F_Form& f = *Set_Bukken_F;
    EXPECT_EQ(Items(f.CB_Siyo[0]), std::vector<std::string>{"標準仕様"});
    EXPECT_EQ(Items(f.CB_Siyo[1]), std::vector<std::string>{"その他標準"});
    EXPECT_EQ(Items(f.CB_Pak), std::vector<std::string>{"ﾊﾟｯｷﾝ標準"});
    f.TB_BNum.Text = "A-001";
    f.CBox_Place.Text = "第一工場増築工事";
    f.CB_Input.UserClick();
  }
  EXPECT_FALSE(vb::Forms::IsLoaded("Set_Bukken_F"));
  ASSERT_GT(Bukken_ID, 0);
  EXPECT_EQ(Data_Con.Scalar("SELECT 仕様ID FROM Data_ﾒｲﾝ_設定 WHERE ﾃﾞｰﾀＩＤ = ?", {Bukken_ID}).AsInt32(), 1);
  EXPECT_EQ(Job_ItaThick, (std::array<int16_t, 5>{450, 750, 1500, 2500, 9999}));
  EXPECT_EQ(Job_Kouhou_Tei, (std::array<int16_t, 5>{1, 1, 1, 2, 2}));  // entries 1 共板 and 2 FG
  EXPECT_EQ(Job_YokoHokyo[0], 1000);
  EXPECT_EQ(Job_YokoHokyo[2], 1820);
  EXPECT_EQ(Job_TateHokyo_Tei, (std::array<int16_t, 3>{750, 1500, 9999}));
  EXPECT_EQ(Job_Angle_Size, (std::array<int16_t, 5>{750, 1500, 2200, 3000, 9999}));
  EXPECT_EQ(Job_Pak_KyoZai, "ｽﾎﾟﾝｼﾞ");
  EXPECT_EQ(Job_Pak_FGSize, (std::array<std::string, 4>{"3t", "3t", "5t", "5t"}));
  EXPECT_EQ(Job_Length[2], 1500);  // the long side above which elbows are divided
  EXPECT_EQ(Sonota_Rec.Value[6], 100);  // the 三井 seam length
}

}  // namespace
}  // namespace mrx6
