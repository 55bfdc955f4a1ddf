// The ear and cut dialog driven as a user drives it: option choices and boxes stored into
// 接続口基本設定 and 形状別設定 (in that order), whole-number boxes that refuse a store, and its English
// captions.
#include "mrx6/development/settings/joint_cut_form.h"

#include "mrx6/common/ui_language.h"
#include "mrx6/development/settings/settings_fixture.h"
#include "mrx6/development/settings/joint_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "platform/dialogs/msgbox.h"

namespace mrx6 {
namespace {

// Each test starts from known rows: 4, 6 and 1500 are values the dialog has no control for, so a
// store that loses them shows up.
class Joint_Cut_Dialog_Test : public testing::Tenkai_Settings_Test {
 protected:
  void SetUp() override {
    Tenkai_Settings_Test::SetUp();
    // Values nothing in this dialog edits, and a stored 差込W ear.
    Tenkai_Con.Execute("UPDATE [接続口基本設定] SET [接合部カットパターン] = 4, [勾配部分のカット設定] = 6, "
                       "[ﾊｾﾞ差ミミフラグ] = 1, [差込ｶｯﾄ_Ha1] = 5");
    // The 20 comes back in the first connection-cut box, while 1500 only has to survive the
    // rewrite of its table.
    Tenkai_Con.Execute("UPDATE [形状別設定] SET [直管・短管接続サイズ（共板）] = 20, [板取り1最大サイズ] = 1500");
    // The dialog shows the in-memory records, not the tables, so the UPDATEs above must be loaded
    // before a test calls Show.
    TenkaiSet_SetuKuti("LOAD");
    TenkaiSet_KeijoBetu("LOAD");
  }
  static 展開接合部設定_F_Form& Dialog() { return *展開接合部設定_F; }
};

// Follows one store from typed text to table columns, then back into the boxes.
TEST_F(Joint_Cut_Dialog_Test, StoresTheChoicesAndWholeNumbersIntoBothTablesInOrder) {
  // Which table is written first, as the file sees it.
  Tenkai_Con.Execute("CREATE TABLE [書込順] (名前 TEXT)");
  // The triggers log one name per updated row, so a wrong order or a second write of either table
  // changes the list compared at the end.
  Tenkai_Con.Execute("CREATE TRIGGER t1 AFTER UPDATE ON [接続口基本設定] BEGIN INSERT INTO [書込順] VALUES ('接続口'); END");
  Tenkai_Con.Execute("CREATE TRIGGER t2 AFTER UPDATE ON [形状別設定] BEGIN INSERT INTO [書込順] VALUES ('形状別'); END");

  展開接合部設定_F->Show();
  auto& f = Dialog();
  EXPECT_TRUE(f.OB_Mimi_S[0].Value);  // a new file: no ear, no cut
  EXPECT_TRUE(f.OB_KoubaiCut_W[0].Value);
  // SetUp stored flag 1, which ticks option 1. This group stores its index as it is; the other
  // groups store index plus one, so option 0 there stands for 1.
  EXPECT_TRUE(f.OB_HazeSasi_Mimi[1].Value);
  EXPECT_EQ(f.TB_SetuKuti[0].Text.get(), "20");
  EXPECT_EQ(f.TB_SasiCutH[1].Text.get(), "5");

  f.OB_Mimi_S[1].UserClick();
  // Index 2 is stored as 3.
  f.OB_Mimi_W[2].UserClick();  // C　ミミ付き（半分）
  f.OB_KoubaiCut_S[1].UserClick();
  f.OB_HazeSasi_Mimi[0].UserClick();
  // Fractions are rounded down, not towards zero: 12.7 gives 12, 8.9mm gives 8, and -0.5 gives -1.
  f.TB_MimiLong.Text = "12.7";
  f.TB_DonNUm.Text = "abc";  // a free box: no number stores 0
  f.TB_SetuCut.Text = "8.9mm";
  f.TB_SasiCutH[1].Text = "3.9";
  f.TB_SasiCutH[2].Text = "-0.5";
  // Six different values, 31 to 36, make a swapped column visible. Even boxes go to the size or
  // width columns, odd ones to the H columns.
  for (int16_t i = 0; i < 6; ++i) f.TB_SetuKuti[i].Text = std::to_string(31 + i);
  // Blanks inside a number are skipped, so this reads as 15 even in a whole-number box; the
  // exponent form 1e2 two lines on reads as 100.
  f.TB_DonCut[0].Text = " 1 5";
  f.TB_DonCut[1].Text = "16";
  f.TB_DonCut[2].Text = "1e2";
  f.CB_RePair.UserClick();

  const std::string s = "接続口基本設定";
  EXPECT_EQ(Stored(s, "接合部カットパターン　S").AsDouble(), 2);
  EXPECT_EQ(Stored(s, "接合部カットパターン　W").AsDouble(), 3);
  EXPECT_EQ(Stored(s, "FGカット S").AsDouble(), 2);
  EXPECT_EQ(Stored(s, "FGカット W").AsDouble(), 1);
  EXPECT_EQ(Stored(s, "Wハゼミミ長さ（半分）").AsDouble(), 12);
  EXPECT_EQ(Stored(s, "ﾄﾞﾝ付カット幅").AsDouble(), 0);
  EXPECT_EQ(Stored(s, "接続口カット幅").AsDouble(), 8);
  EXPECT_EQ(Stored(s, "差込ｶｯﾄ_Ha1").AsDouble(), 3);
  EXPECT_EQ(Stored(s, "差込ｶｯﾄ_Ha2").AsDouble(), -1);
  // Option 0 is the choice without an ear and replaces the 1 from SetUp.
  EXPECT_EQ(Stored(s, "ﾊｾﾞ差ミミフラグ").AsDouble(), 0);
  EXPECT_EQ(Stored(s, "ドン付キザミHa").AsDouble(), 15);
  EXPECT_EQ(Stored(s, "ドン付キザミHb").AsDouble(), 16);
  EXPECT_EQ(Stored(s, "ドン付キザミ最低寸法").AsDouble(), 100);
  // Loaded and written back as they were.
  EXPECT_EQ(Stored(s, "接合部カットパターン").AsDouble(), 4);
  EXPECT_EQ(Stored(s, "勾配部分のカット設定").AsDouble(), 6);
  const std::string k = "形状別設定";
  EXPECT_EQ(Stored(k, "直管・短管接続サイズ（共板）").AsDouble(), 31);
  EXPECT_EQ(Stored(k, "接合部カットH_共板").AsDouble(), 32);
  EXPECT_EQ(Stored(k, "直管・短管接続サイズ（その他）").AsDouble(), 33);
  EXPECT_EQ(Stored(k, "接合部カットH_その他").AsDouble(), 34);
  EXPECT_EQ(Stored(k, "FG0幅").AsDouble(), 35);
  EXPECT_EQ(Stored(k, "接合部カットH_0").AsDouble(), 36);
  EXPECT_EQ(Stored(k, "板取り1最大サイズ").AsDouble(), 1500);
  // The inner query sorts by rowid, so the names are joined in the order the triggers wrote them.
  EXPECT_EQ(Tenkai_Con.Scalar("SELECT group_concat(名前, ',') FROM (SELECT 名前 FROM [書込順] ORDER BY rowid)")
                .AsString(),
            "接続口,形状別");
  // Shown again as stored.
  EXPECT_EQ(f.TB_MimiLong.Text.get(), "12");
  // The boxes are filled again after the store, so they show what was kept instead of what was
  // typed.
  EXPECT_EQ(f.TB_DonNUm.Text.get(), "0");
  EXPECT_EQ(f.TB_DonCut[2].Text.get(), "100");
  EXPECT_TRUE(f.OB_Mimi_W[2].Value);
  EXPECT_TRUE(f.OB_HazeSasi_Mimi[0].Value);
}

// One bad box must stop the whole store, including valid edits made beside it.
TEST_F(Joint_Cut_Dialog_Test, AWholeNumberBoxWithoutACompleteNumberRefusesTheStore) {
  struct Typed {
    // Position in the boxes array below, which must keep this order; it is not a control index.
    int box;  // 0-1 差込S, 2-7 接続口カット, 8-10 ドン付キザミ
    const char* text;
  };
  // Covers empty text, no digits, trailing letters, two points, one step past each end of the
  // 16-bit range, and a lone sign.
  const Typed refused[] = {{0, ""},       {1, "abc"},    {2, "12abc"}, {3, "1.2.3"},
                           {4, "32768"},  {5, "-32769"}, {8, "7mm"},   {10, "+"}};
  for (const Typed& t : refused) {
    SCOPED_TRACE(t.text);
    展開接合部設定_F->Show();
    auto& f = Dialog();
    vb::TextBox* boxes[11] = {&f.TB_SasiCutH[1], &f.TB_SasiCutH[2], &f.TB_SetuKuti[0], &f.TB_SetuKuti[1],
                              &f.TB_SetuKuti[2], &f.TB_SetuKuti[3], &f.TB_SetuKuti[4], &f.TB_SetuKuti[5],
                              &f.TB_DonCut[0],   &f.TB_DonCut[1],   &f.TB_DonCut[2]};
    // Two valid edits go with each bad box. Had they been taken before the check, memory would
    // hold 2 and 40 instead of the 1 and 0 expected below.
    f.OB_Mimi_W[1].UserClick();
    f.TB_MimiLong.Text = "40";
    boxes[t.box]->Text = t.text;
    // The reply is set up before the click because the message appears while the click is being
    // handled.
    dialogs.Answer(vb::vbOK, std::nullopt, "入力エラー");
    f.CB_RePair.UserClick();
    // ASSERT rather than EXPECT: back() on an empty transcript would be undefined.
    ASSERT_FALSE(dialogs.Transcript().empty());
    EXPECT_NE(dialogs.Transcript().back().prompt.find("-32768 ～ 32767"), std::string::npos)
        << dialogs.Transcript().back().prompt;
    // Nothing kept, in memory or in the file; the typed text stays for mending, selected.
    EXPECT_EQ(SetuKuti.接合部カットパターン_W, 1);
    EXPECT_EQ(SetuKuti.Wハゼミミ長さ_半分, 0);
    EXPECT_EQ(Stored("接続口基本設定", "接合部カットパターン　W").AsDouble(), 1);
    EXPECT_EQ(Stored("接続口基本設定", "差込ｶｯﾄ_Ha1").AsDouble(), 5);
    EXPECT_EQ(Stored("形状別設定", "直管・短管接続サイズ（共板）").AsDouble(), 20);
    EXPECT_EQ(boxes[t.box]->Text.get(), t.text);
    EXPECT_TRUE(boxes[t.box]->HasFocus());
    EXPECT_TRUE(Selected_Whole(*boxes[t.box]));
    EXPECT_EQ(f.TB_MimiLong.Text.get(), "40");
    // Leaving drops the edits, so the next case opens on the stored values again.
    f.CB_Exit.UserClick();
  }
}

TEST_F(Joint_Cut_Dialog_Test, AStoredChoiceWithoutAnOptionTicksNoneAndIsKept) {
  // Pattern 5 would need option index 4 where only 0 to 2 exist, and flag 7 is neither 0 nor 1.
  Tenkai_Con.Execute("UPDATE [接続口基本設定] SET [接合部カットパターン　W] = 5, [ﾊｾﾞ差ミミフラグ] = 7");
  TenkaiSet_SetuKuti("LOAD");
  展開接合部設定_F->Show();
  auto& f = Dialog();
  for (int16_t i = 0; i < 3; ++i) EXPECT_FALSE(f.OB_Mimi_W[i].Value);
  EXPECT_FALSE(f.OB_HazeSasi_Mimi[0].Value);
  EXPECT_FALSE(f.OB_HazeSasi_Mimi[1].Value);
  f.CB_RePair.UserClick();
  EXPECT_EQ(Stored("接続口基本設定", "接合部カットパターン　W").AsDouble(), 5);
  // The ear flag has only two options: untouched, it is stored as "no ear".
  EXPECT_EQ(Stored("接続口基本設定", "ﾊｾﾞ差ミミフラグ").AsDouble(), 0);
}

TEST_F(Joint_Cut_Dialog_Test, ReturnDropsTheEdits) {
  展開接合部設定_F->Show();
  auto& f = Dialog();
  f.OB_Mimi_S[1].UserClick();
  f.TB_SetuKuti[0].Text = "99";
  f.CB_Exit.UserClick();
  // Checks both records in memory as well, since the next Show fills the controls from them.
  EXPECT_EQ(SetuKuti.接合部カットパターン_S, 1);
  EXPECT_EQ(KeijoBetu_Set.直管短管接続サイズ_共板, 20);
  展開接合部設定_F->Show();
  EXPECT_TRUE(Dialog().OB_Mimi_S[0].Value);
  EXPECT_EQ(Dialog().TB_SetuKuti[0].Text.get(), "20");
}

TEST_F(Joint_Cut_Dialog_Test, EnglishCaptions) {
  // Set before Show so that the captions are already English when the form comes up.
  UI_Language = "英語";
  展開接合部設定_F->Show();
  auto& f = Dialog();
  EXPECT_EQ(f.Caption.get(), "Cover cut");
  EXPECT_EQ(f.OB_Mimi_W[2].Caption.get(), "With covers(half)");
  EXPECT_EQ(f.Label2[9].Caption.get(), "Not cut if the cutting \r     width is exceeded");
  EXPECT_EQ(f.Label2[15].Caption.get(), "Fg seam = 0");
  EXPECT_EQ(f.Frame13.Caption.get(), "KD cut set up");
  // The English list can set other properties than captions, here the font size.
  EXPECT_EQ(f.CB_RePair.FontSize.get(), 9);
}

}  // namespace
}  // namespace mrx6
