// The joint-size dialog driven as a user drives it: a material chosen, whole numbers typed and stored,
// the copy and clear buttons, the keyboard ring; and its English captions.
#include "mrx6/development/settings/joint_size_form.h"

#include "mrx6/common/ui_language.h"
#include "mrx6/development/settings/settings_fixture.h"
#include "mrx6/development/settings/joint_settings.h"

namespace mrx6 {
namespace {

class Joint_Size_Dialog_Test : public testing::Tenkai_Settings_Test {
 protected:
  void SetUp() override {
    Tenkai_Settings_Test::SetUp();
    // Every class distinguishable in the file: 亜鉛鉄板 1, SUS 2, 塩ﾋﾞ 3, 鋼板 4 in 共板's 0.5 mm; every
    // other margin 0.
    for (int zai = 1; zai <= 4; ++zai) {
      const std::string name = Zai_Names[static_cast<std::size_t>(zai)];
      Tenkai_Con.Execute("UPDATE [ｼﾛ_接合種類別設定_" + name + "] SET [05t] = 0, [06t] = 0, [08t] = 0, [10t] = 0, " +
                         "[12t] = 0, [16t] = 0, [S1] = 0, [S2] = 0");
      Tenkai_Con.Execute("UPDATE [ｼﾛ_ｱﾝｸﾞﾙ別設定_" + name + "] SET [25] = 0, [30] = 0, [40] = 0, [50] = 0, [65] = 0, " +
                         "[S1] = 0, [S2] = 0, [S3] = 0");
      Store("ｼﾛ_接合種類別設定_" + name, "05t", zai);
    }
    TenkaiSet_SetuSize("LOAD");
  }
  static vb::TextBox& Box(int16_t row, int16_t column) { return 展開接合部サイズ設定_F->TB_TenkaiTB[8 * row + column - 1]; }
};

TEST_F(Joint_Size_Dialog_Test, StoresTheWholeNumberBelowEachTypedText) {
  展開接合部サイズ設定_F->Show();
  auto& f = *展開接合部サイズ設定_F;
  EXPECT_EQ(Box(0, 1).Text.get(), "1");  // opens on 亜鉛鉄板
  EXPECT_TRUE(Selected_Whole(Box(0, 1)));
  f.OB_Zai[1].UserClick();
  EXPECT_EQ(Box(0, 1).Text.get(), "2");

  struct Typed {
    const char* text;
    double stored;
  };
  const Typed cases[] = {{"1.9", 1}, {"-2.5", -3}, {"12ab", 12}, {"", 0}, {"ab12", 0}, {" 3 0", 30}, {"-0.5", -1}};
  for (int16_t i = 0; i < 7; ++i) Box(1, static_cast<int16_t>(i + 1)).Text = cases[i].text;
  f.CB_RePair.UserClick();
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(cases[i].text);
    // Row 1 of the dialog is 共板's 返しｼﾛ, stored row 2; columns 05t ... 16t, S1.
    const char* columns[] = {"05t", "06t", "08t", "10t", "12t", "16t", "S1"};
    EXPECT_EQ(Stored("ｼﾛ_接合種類別設定_SUS", columns[i], 2).AsDouble(), cases[i].stored);
    EXPECT_EQ(Box(1, static_cast<int16_t>(i + 1)).Text.get(), vb::CStr(cases[i].stored));
  }
  EXPECT_EQ(f.Zai_Select, 1);
}

TEST_F(Joint_Size_Dialog_Test, EachRowOfBoxesGoesToItsTableRowAndColumn) {
  展開接合部サイズ設定_F->Show();
  auto& f = *展開接合部サイズ設定_F;
  f.OB_Zai[3].UserClick();
  Box(13, 6).Text = "75";   // 相FG 返しｼﾛ at 75 mm angles: the angle table's row 6, column S1
  Box(20, 1).Text = "11";   // ﾒｯﾂ ﾌﾗﾝｼﾞｼﾛ at 0.5 mm: row 13, column 25
  Box(21, 8).Text = "-8";   // ﾒｯﾂ 控えｼﾛ, spare 2: row 14, column S3
  Box(22, 2).Text = "22";   // ﾊｾﾞ抜き 抜きｼﾛ at 0.6 mm: the kind table's row 9, column 06t
  Box(29, 8).Text = "29";   // ミミ付共板 返しｼﾛ, spare 2: row 16, column S2
  Box(7, 4).Text = "7";     // 切放 返しｼﾛ at 1.0 mm: row 8, column 10t
  // Another class changed in the file meanwhile: the store writes it back from memory.
  Store("ｼﾛ_接合種類別設定_亜鉛鉄板", "05t", 99);
  f.CB_RePair.UserClick();
  EXPECT_EQ(Stored("ｼﾛ_ｱﾝｸﾞﾙ別設定_鋼板", "S1", 6).AsDouble(), 75);
  EXPECT_EQ(Stored("ｼﾛ_ｱﾝｸﾞﾙ別設定_鋼板", "25", 13).AsDouble(), 11);
  EXPECT_EQ(Stored("ｼﾛ_ｱﾝｸﾞﾙ別設定_鋼板", "S3", 14).AsDouble(), -8);
  EXPECT_EQ(Stored("ｼﾛ_接合種類別設定_鋼板", "06t", 9).AsDouble(), 22);
  EXPECT_EQ(Stored("ｼﾛ_接合種類別設定_鋼板", "S2", 16).AsDouble(), 29);
  EXPECT_EQ(Stored("ｼﾛ_接合種類別設定_鋼板", "10t", 8).AsDouble(), 7);
  EXPECT_EQ(Stored("ｼﾛ_接合種類別設定_鋼板", "05t", 1).AsDouble(), 4);
  EXPECT_EQ(Stored("ｼﾛ_接合種類別設定_亜鉛鉄板", "05t", 1).AsDouble(), 1);
  EXPECT_EQ(Siro_Angle_Ary[4][7][2][8], -8);
}

TEST_F(Joint_Size_Dialog_Test, EditsAreDroppedByAClassChangeOrReturnAndReopeningShowsTheFirstClass) {
  展開接合部サイズ設定_F->Show();
  auto& f = *展開接合部サイズ設定_F;
  Box(0, 1).Text = "50";
  f.OB_Zai[1].UserClick();
  f.OB_Zai[0].UserClick();
  EXPECT_EQ(Box(0, 1).Text.get(), "1");
  f.OB_Zai[2].UserClick();
  f.CB_0Clear.UserClick();
  EXPECT_EQ(Box(0, 1).Text.get(), "0");
  EXPECT_EQ(Box(29, 8).Text.get(), "0");
  f.CB_Exit.UserClick();
  EXPECT_FALSE(展開接合部サイズ設定_F.IsLoaded());
  EXPECT_EQ(Stored("ｼﾛ_接合種類別設定_塩ﾋﾞ", "05t", 1).AsDouble(), 3);
  EXPECT_EQ(Siro_Setu_Ary[3][1][1][1], 3);

  展開接合部サイズ設定_F->Show();
  EXPECT_TRUE(展開接合部サイズ設定_F->OB_Zai[0].Value);
  EXPECT_EQ(Box(0, 1).Text.get(), "1");
}

TEST_F(Joint_Size_Dialog_Test, CopyFillsTheTickedColumnsExceptTheAngleFlangeMargins) {
  展開接合部サイズ設定_F->Show();
  auto& f = *展開接合部サイズ設定_F;
  for (int16_t r = 0; r < 30; ++r) Box(r, 1).Text = r == 0 ? "007" : std::to_string(r + 100);
  f.CB_Copy.UserClick();  // nothing ticked: nothing changes
  EXPECT_EQ(Box(0, 1).Text.get(), "007");
  EXPECT_EQ(Box(0, 6).Text.get(), "0");

  f.CK_Copy[0].Value = vb::vbChecked;
  f.CK_Copy[5].Value = vb::vbChecked;
  f.CK_Copy[6].Value = vb::vbChecked;
  f.CB_Copy.UserClick();
  EXPECT_EQ(Box(0, 1).Text.get(), "7");  // rewritten in plain form
  EXPECT_EQ(Box(0, 6).Text.get(), "7");
  EXPECT_EQ(Box(0, 7).Text.get(), "7");
  EXPECT_EQ(Box(0, 2).Text.get(), "0");
  EXPECT_EQ(Box(9, 6).Text.get(), "109");   // an angle return margin
  EXPECT_EQ(Box(21, 7).Text.get(), "121");  // ﾒｯﾂ by thickness
  EXPECT_EQ(Box(29, 6).Text.get(), "129");
  for (int16_t r = 8; r <= 18; r += 2) {
    SCOPED_TRACE(r);
    EXPECT_EQ(Box(r, 6).Text.get(), "0");
    EXPECT_EQ(Box(r, 1).Text.get(), std::to_string(r + 100));
  }
  EXPECT_EQ(Stored("ｼﾛ_接合種類別設定_亜鉛鉄板", "16t", 1).AsDouble(), 0);  // nothing stored
}

TEST_F(Joint_Size_Dialog_Test, EnterAndStarRingThroughTheBoxes) {
  展開接合部サイズ設定_F->Show();
  auto& f = *展開接合部サイズ設定_F;
  f.TB_TenkaiTB[239].Text = "45";
  f.TB_TenkaiTB[239].SetFocus();
  f.TB_TenkaiTB[239].PressKey(vb::vbKeyReturn);
  EXPECT_TRUE(f.TB_TenkaiTB[0].HasFocus());
  f.TB_TenkaiTB[0].PressKey('*');
  EXPECT_TRUE(f.TB_TenkaiTB[239].HasFocus());
  EXPECT_TRUE(Selected_Whole(f.TB_TenkaiTB[239]));
  EXPECT_EQ(f.TB_TenkaiTB[0].Text.get(), "1");  // "*" is not typed
  f.TB_TenkaiTB[100].SetFocus();
  f.TB_TenkaiTB[100].PressKey(vb::vbKeyReturn);
  EXPECT_TRUE(f.TB_TenkaiTB[101].HasFocus());
  f.TB_TenkaiTB[101].PressKey('*');
  EXPECT_TRUE(f.TB_TenkaiTB[100].HasFocus());
}

TEST_F(Joint_Size_Dialog_Test, EnglishCaptions) {
  UI_Language = "英語";
  展開接合部サイズ設定_F->Show();
  auto& f = *展開接合部サイズ設定_F;
  EXPECT_EQ(f.Caption.get(), "Connection size set up");
  EXPECT_EQ(f.OB_Zai[2].Caption.get(), "PVC 2");
  EXPECT_EQ(f.Label1[0].Caption.get(), " TFD");
  EXPECT_EQ(f.Label1[48].FontSize.get(), 9);
  EXPECT_EQ(f.Label1[2].Top.get(), 4880);
  for (int i = 0; i < 14; ++i) {
    EXPECT_EQ(f.L_FGSiro[i].Caption.get(), " FG seam");
    EXPECT_EQ(f.L_Kaesi[i].Caption.get(), " Re seam");
  }
  EXPECT_EQ(f.Label1[49].Caption.get(),
            "※The recorded dimensions for the Metz connection\r     method should be in negative figures.");
  EXPECT_EQ(f.CB_RePair.Caption.get(), "Modification");
  EXPECT_EQ(f.CB_RePair.FontSize.get(), 9);
  EXPECT_EQ(f.TB_TenkaiTB[0].Text.get(), "1");  // the values load after the captions
}

TEST_F(Joint_Size_Dialog_Test, JapaneseKeepsTheDesign) {
  展開接合部サイズ設定_F->Show();
  auto& f = *展開接合部サイズ設定_F;
  EXPECT_EQ(f.Caption.get(), "接合サイズ設定");
  EXPECT_EQ(f.L_FGSiro[13].Caption.get(), " ﾌﾗﾝｼﾞｼﾛ");
  EXPECT_EQ(f.Label1[48].Caption.get(), " 控えｼﾛ");
  EXPECT_EQ(f.Label1[2].Top.get(), 4400);
}

}  // namespace
}  // namespace mrx6
