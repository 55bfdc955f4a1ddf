// The straight-length dialog driven as a user drives it: whole numbers stored and reloaded, the item
// classified last refreshed, copy, clear, the keyboard ring and the English captions.
#include "mrx6/development/settings/straight_length_form.h"

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/install.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/development/settings/settings_fixture.h"
#include "mrx6/development/settings/joint_settings.h"

namespace mrx6 {
namespace {

class Straight_Length_Dialog_Test : public testing::Tenkai_Settings_Test {
 protected:
  void SetUp() override {
    Tenkai_Settings_Test::SetUp();
    Store("接合部形状別直寸法設定", "05t", 40);
    TenkaiSet_TyokuSun("LOAD");
  }
  static vb::TextBox& Box(int16_t i) { return 展開接合部形状別直寸法設定_F->TB_TenkaiTB[i]; }
};

TEST_F(Straight_Length_Dialog_Test, StoresWholeNumbersReloadsAndRefreshesTheLastItem) {
  // The straight-length step as the program's start-up installs it, for the item classified last: a drain
  // elbow (straight-length row 1) of 0.5 mm with a TFD end 1 and its straight still to come from the table.
  Register_Shape_Families(MRX6_Catalogue());
  Lang_Init();
  Tenkai_Settings_Install();
  Entered_Shape("ﾄﾞﾚﾝRR");
  ItaAtsu_Code = 1;
  Entered_Joint(1, Word_TFD);
  TyokuSun_W1 = 0;
  // The straight-length step must see the table as stored.
  double seen = -1;
  TyokuSun_Set = [&, real = TyokuSun_Set] {
    seen = TyokuSun_Ary[10][8];
    real();
  };
  展開接合部形状別直寸法設定_F->Show();
  auto& f = *展開接合部形状別直寸法設定_F;
  EXPECT_EQ(Box(0).Text.get(), "40");
  EXPECT_TRUE(Selected_Whole(Box(0)));
  Box(0).Text = "25.8";
  Box(12).Text = "-1.5";   // 内直エルボ, 1.2 mm
  Box(79).Text = "x";      // 三又内R部, spare 2
  Box(78).Text = "60mm";
  f.CB_RePair.UserClick();
  EXPECT_EQ(Stored("接合部形状別直寸法設定", "05t", 1).AsDouble(), 25);
  EXPECT_EQ(Stored("接合部形状別直寸法設定", "12t", 2).AsDouble(), -2);
  EXPECT_EQ(Stored("接合部形状別直寸法設定", "S2", 10).AsDouble(), 0);
  EXPECT_EQ(Stored("接合部形状別直寸法設定", "S1", 10).AsDouble(), 60);
  EXPECT_EQ(seen, 0);
  EXPECT_EQ(TyokuSun_W1, 25);  // row 1 at 0.5 mm, as stored
  EXPECT_EQ(Box(0).Text.get(), "25");
  EXPECT_EQ(Box(12).Text.get(), "-2");
  EXPECT_TRUE(Selected_Whole(Box(0)));
}

TEST_F(Straight_Length_Dialog_Test, CopySpreadsTheFirstBoxIntoTheTickedColumnsOfEveryRow) {
  展開接合部形状別直寸法設定_F->Show();
  auto& f = *展開接合部形状別直寸法設定_F;
  Box(0).Text = "35.0";
  Box(8).Text = "12";
  f.CK_Copy[5].Value = vb::vbChecked;  // 1.6t
  f.CK_Copy[6].Value = vb::vbChecked;  // 予備1
  f.CB_Copy.UserClick();
  for (int16_t r = 0; r < 10; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(Box(8 * r + 5).Text.get(), "35");
    EXPECT_EQ(Box(8 * r + 6).Text.get(), "35");
    EXPECT_EQ(Box(8 * r + 4).Text.get(), "0");
    EXPECT_EQ(Box(8 * r + 7).Text.get(), "0");
  }
  EXPECT_EQ(Box(0).Text.get(), "35.0");  // column 1 not ticked
  EXPECT_EQ(Box(8).Text.get(), "12");
  f.CK_Copy[0].Value = vb::vbChecked;
  f.CB_Copy.UserClick();
  EXPECT_EQ(Box(8).Text.get(), "35");
  f.CB_0Clear.UserClick();
  EXPECT_EQ(Box(0).Text.get(), "0");
  EXPECT_EQ(Box(79).Text.get(), "0");
  f.CB_Exit.UserClick();
  EXPECT_EQ(Stored("接合部形状別直寸法設定", "05t", 1).AsDouble(), 40);
  EXPECT_EQ(TyokuSun_Ary[1][1], 40);
}

TEST_F(Straight_Length_Dialog_Test, EnterAndStarRingThroughTheBoxes) {
  展開接合部形状別直寸法設定_F->Show();
  auto& f = *展開接合部形状別直寸法設定_F;
  Box(79).SetFocus();
  Box(79).PressKey(vb::vbKeyReturn);
  EXPECT_TRUE(Box(0).HasFocus());
  Box(0).PressKey('*');
  EXPECT_TRUE(Box(79).HasFocus());
  EXPECT_TRUE(Selected_Whole(Box(79)));
  EXPECT_EQ(Box(0).Text.get(), "40");
  EXPECT_EQ(f.ActiveControl(), &Box(79));
}

TEST_F(Straight_Length_Dialog_Test, EnglishCaptions) {
  UI_Language = "英語";
  展開接合部形状別直寸法設定_F->Show();
  auto& f = *展開接合部形状別直寸法設定_F;
  EXPECT_EQ(f.Caption.get(), "Size of linear dimension of TFD duct");
  EXPECT_EQ(f.Label1[3].Caption.get(), "Hopper(Louver)");
  EXPECT_EQ(f.Label1[12].Caption.get(), "Angle E");
  EXPECT_EQ(f.Label3[2].Caption.get(),
            "※ FG seam will be the linear dimensions if FG seam\r   length exceeds the lineardimensions.");
  EXPECT_EQ(f.CB_Exit.Caption.get(), "Return");
  UI_Language = "日本語";
  vb::Unload(f);
  EXPECT_EQ(展開接合部形状別直寸法設定_F->Label1[3].Caption.get(), "ホッパー(ガラリ）");
}

}  // namespace
}  // namespace mrx6
