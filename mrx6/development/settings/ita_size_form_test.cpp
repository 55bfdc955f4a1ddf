#include "mrx6/development/settings/ita_size_form.h"

#include <fstream>

#include <gtest/gtest.h>

#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/settings_fixture.h"

namespace mrx6 {
namespace {

using ItaSizeFormTest = testing::Tenkai_Settings_Test;

TEST_F(ItaSizeFormTest, RepairStoresTheNumbersAsTypedAndDeletesTheSheetSizeFile) {
  ItaSize_Table[1] = {1219, 2438};
  ItaSize_Table[7] = {1000.5, 2000};
  std::ofstream(home_ / "板ｻｲｽﾞ.dat") << "old";
  auto& f = *展開切断板サイズ_F;
  f.Show();
  EXPECT_EQ(f.Caption.get(), "切断板サイズ設定");
  EXPECT_EQ(f.L_Zai[3].Caption.get(), "塩ビ　片面");
  EXPECT_EQ(f.TB_TenkaiTB[0].Text.get(), "1219");
  EXPECT_EQ(f.TB_TenkaiTB[1].Text.get(), "2438");
  EXPECT_EQ(f.TB_TenkaiTB[12].Text.get(), "1000.5");
  EXPECT_EQ(f.TB_TenkaiTB[0].SelLength.get(), 4);

  // No rounding: the number at the start of the text, 0 when there is none.
  f.TB_TenkaiTB[0].Text = "1219.5";
  f.TB_TenkaiTB[5].Text = " 914 mm";  // ＳＵＳ, Y
  f.TB_TenkaiTB[13].Text = "abc";     // 自由寸法, Y
  f.CB_RePair.UserClick();
  EXPECT_EQ(Stored("切断板ｻｲｽﾞ設定", "X").AsDouble(), 1219.5);
  EXPECT_EQ(Stored("切断板ｻｲｽﾞ設定", "Y", 3).AsDouble(), 914);
  EXPECT_EQ(Stored("切断板ｻｲｽﾞ設定", "Y", 7).AsDouble(), 0);
  EXPECT_EQ(Stored("切断板ｻｲｽﾞ設定", "X", 7).AsDouble(), 1000.5);
  EXPECT_EQ(ItaSize_Table[1].X, 1219.5);
  EXPECT_FALSE(std::filesystem::exists(home_ / "板ｻｲｽﾞ.dat"));
  // No reload: the boxes keep what was typed.
  EXPECT_EQ(f.TB_TenkaiTB[13].Text.get(), "abc");
  EXPECT_EQ(f.TB_TenkaiTB[5].Text.get(), " 914 mm");

  // A save without the file is no fault.
  f.CB_RePair.UserClick();
  EXPECT_EQ(Stored("切断板ｻｲｽﾞ設定", "X").AsDouble(), 1219.5);
}

TEST_F(ItaSizeFormTest, ExitDropsTheEdits) {
  auto& f = *展開切断板サイズ_F;
  f.Show();
  f.TB_TenkaiTB[2].Text = "1500";
  f.CB_Exit.UserClick();
  EXPECT_FALSE(vb::Forms::IsLoaded("展開切断板サイズ_F"));
  EXPECT_EQ(ItaSize_Table[2].X, 0);
  EXPECT_EQ(Stored("切断板ｻｲｽﾞ設定", "X", 2).AsDouble(), 0);
}

TEST_F(ItaSizeFormTest, EnterAndStarRingThroughTheFourteenBoxes) {
  auto& f = *展開切断板サイズ_F;
  f.Show();
  f.TB_TenkaiTB[13].Text = "12";
  f.TB_TenkaiTB[13].SetFocus();
  f.TB_TenkaiTB[13].PressKey(vb::vbKeyReturn);
  EXPECT_TRUE(f.TB_TenkaiTB[0].HasFocus());
  f.TB_TenkaiTB[0].PressKey('*');
  EXPECT_TRUE(f.TB_TenkaiTB[13].HasFocus());
  EXPECT_EQ(f.TB_TenkaiTB[13].SelLength.get(), 2);
  EXPECT_EQ(f.TB_TenkaiTB[0].Text.get(), "0");  // the "*" is not typed
  f.TB_TenkaiTB[6].PressKey(vb::vbKeyReturn);
  EXPECT_TRUE(f.TB_TenkaiTB[7].HasFocus());
}

}  // namespace
}  // namespace mrx6
