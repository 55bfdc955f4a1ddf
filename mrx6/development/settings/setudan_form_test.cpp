/*
 * Drives the cutting dialog through its default instance against a new database, from Show to the
 * exit click, and checks both places a choice must reach: the table cell and Hanten_Sentaku. The
 * exit click unloads the form, so a later Show builds it again from the design captions and the
 * value then in memory.
 */
#include "mrx6/development/settings/setudan_form.h"

#include <gtest/gtest.h>

#include "mrx6/common/ui_language.h"
#include "mrx6/development/settings/settings_fixture.h"
#include "mrx6/development/settings/other_settings.h"

namespace mrx6 {
namespace {

using SetudanFormTest = testing::Tenkai_Settings_Test;

// Leaving the dialog saves the face chosen: ウラ面 writes Yes into 反転選択.
TEST_F(SetudanFormTest, ExitSavesTheChosenFace) {
  auto& f = *展開切断設定_F;
  f.Show();
  EXPECT_EQ(f.Caption.get(), "切断設定");
  EXPECT_TRUE(f.OB_Select[1].Value.get());  // a new file cuts with the outer face up
  f.OB_Select[0].UserClick();
  f.CB_Exit.UserClick();
  EXPECT_FALSE(vb::Forms::IsLoaded("展開切断設定_F"));
  EXPECT_EQ(Stored("展開切断情報", "反転選択").AsInt16(), -1);
  EXPECT_EQ(Hanten_Sentaku, -1);

  // Opened a second time, the dialog must show the -1 just saved; choosing the other face then
  // takes both cell and memory back to 0.
  展開切断設定_F->Show();
  EXPECT_TRUE(展開切断設定_F->OB_Select[0].Value.get());
  EXPECT_FALSE(展開切断設定_F->OB_Select[1].Value.get());
  展開切断設定_F->OB_Select[1].UserClick();
  展開切断設定_F->CB_Exit.UserClick();
  EXPECT_EQ(Stored("展開切断情報", "反転選択").AsInt16(), 0);
  EXPECT_EQ(Hanten_Sentaku, 0);
}

TEST_F(SetudanFormTest, AValueThatIsNeitherFaceChoosesNothing) {
  // Set in memory alone, because the dialog loads from Hanten_Sentaku and does not read the table
  // itself.
  Hanten_Sentaku = 1;
  auto& f = *展開切断設定_F;
  f.Show();
  EXPECT_FALSE(f.OB_Select[0].Value.get());
  EXPECT_FALSE(f.OB_Select[1].Value.get());
}

TEST_F(SetudanFormTest, CaptionsByLanguage) {
  UI_Language = "英語";
  展開切断設定_F->Show();
  EXPECT_EQ(展開切断設定_F->Caption.get(), "Plasma Cutting set up");
  EXPECT_EQ(展開切断設定_F->Label3[2].Caption.get(), "Cutting method mode selection");
  EXPECT_EQ(展開切断設定_F->OB_Select[0].Caption.get(), "Back surface\r  (cut with duct inside surface faced up)");
  EXPECT_EQ(展開切断設定_F->OB_Select[1].Caption.get(), "Front surface\r  (cut with duct outside surface faced up)");
  EXPECT_EQ(展開切断設定_F->CB_Exit.Caption.get(), "Return");
  展開切断設定_F->CB_Exit.UserClick();

  // The English captions went with the unloaded form, so the Japanese ones come from the
  // constructor.
  UI_Language = "日本語";
  展開切断設定_F->Show();
  EXPECT_EQ(展開切断設定_F->OB_Select[0].Caption.get(), " ウラ面      （ダクト内面を表にして切断）");
  EXPECT_EQ(展開切断設定_F->CB_Exit.Caption.get(), "戻　る");
}

}  // namespace
}  // namespace mrx6
