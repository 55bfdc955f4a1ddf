/*
 * Drives the hub by simulated clicks and checks which forms are loaded and visible, then checks
 * its captions under each UI language. The fixture opens a settings store in a fresh folder and
 * installs the window handlers before a test touches the hub. Both tests rely on the hub being
 * built and loaded on first use, so the state set beforehand decides what they see.
 */
#include "mrx6/development_window/settei_f_handlers.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "mrx6/common/data_folders.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/tenkai_store.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/install.h"
#include "mrx6/development_window/install.h"
#include "mrx6/shell/start_f.h"
#include "platform/files/test_folder.h"
#include "platform/forms/forms_fixture.h"

namespace mrx6 {
namespace {

// The settings store installed and its default file open, as after start-up.
class Tenkai_Hub_Test : public vb::FormsTest {
 protected:
  // The order matters: the home folder is set before the default settings folder is asked for, and
  // the settings and window installs come before the store is opened and before a form is used, so
  // that the hub is built with its handlers.
  void SetUp() override {
    ::setenv("HELMCAM_HOME", vb::testing::FreshTestFolder().c_str(), 1);
    Reset_Development_And_Entry_State();
    UI_Language = "日本語";
    Tenkai_Settings_Install();
    Development_Window_Install();
    Tenkai_Folder = Default_Tenkai_Folder();
    std::string mode = "Open";
    TenkaiDB_Open(mode);
  }
  void TearDown() override {
    vb::FormsTest::TearDown();
    Reset_Development_And_Entry_State();
    ::unsetenv("HELMCAM_HOME");
  }
};

TEST_F(Tenkai_Hub_Test, EachButtonShowsItsDialogModelessAndReturnLeavesThemOpen) {
  // The menu's 展開切断設定 shows the hub with its round-duct frame.
  Start_F->CB_TenkaiInf.UserClick();
  展開設定_F_Form& hub = *展開設定_F;
  ASSERT_TRUE(hub.Visible);
  EXPECT_EQ(hub.Caption.get(), "展開設定");
  EXPECT_TRUE(hub.Frame9.Visible);

  // The button is held by reference so that the click reaches the live hub, and the dialog by name
  // so that it can still be looked up once the hub is gone.
  struct Case {
    vb::CommandButton& button;
    const char* dialog;
  };
  const Case cases[] = {
      {hub.CB_HazeZai, "展開ハゼシロ設定_F"},      {hub.CB_HazeCut, "展開ハゼカット設定_F"},
      {hub.CB_KeiInf, "展開形状別詳細設定_F"},     {hub.CB_Tuma, "展開ツマ板設定_F"},
      {hub.CB_Kirihaba, "展開切幅補正設定_F"},     {hub.CB_SizeHosei, "展開ダクトサイズ設定_F"},
      {hub.CB_LSunHosei, "展開L寸サイズ設定_F"},   {hub.CB_SetuSize, "展開接合部サイズ設定_F"},
      {hub.CB_TyokuSun, "展開接合部形状別直寸法設定_F"}, {hub.CB_KoubaiCut, "展開接合部設定_F"},
      {hub.CB_UtiTomo, "展開内共板設定_F"},
      {hub.CB_ItaSetBL, "展開BLボックス板取り設定_F"}, {hub.CB_ItaSize, "展開切断板サイズ_F"},
      {hub.CB_EnkoBun, "展開円弧分割設定_F"},      {hub.CB_Setudan, "展開切断設定_F"},
      {hub.CB_Rib, "展開リブ設定_F"},          {hub.CB_MarkingInf, "展開マーキング設定_F"},
      {hub.CB_ItaSet, "展開板取り設定_F"},       {hub.CB_ItaSetBox, "展開ボックス板取り設定_F"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    c.button.UserClick();
    // Checked by name on each pass; the hub must stay visible too, because the next case clicks
    // another of its buttons.
    EXPECT_TRUE(vb::Forms::IsLoaded(c.dialog));
    EXPECT_TRUE(vb::Forms::Get(c.dialog).Visible);
    EXPECT_TRUE(hub.Visible);
  }
  // Every dialog stays open beside the others.
  for (const Case& c : cases) EXPECT_TRUE(vb::Forms::IsLoaded(c.dialog)) << c.dialog;

  hub.CB_Exit.UserClick();
  // Asked by name, because going through 展開設定_F could load the hub again. From here on the cases'
  // button references are left alone and only their dialog names are used.
  EXPECT_FALSE(vb::Forms::IsLoaded("展開設定_F"));
  for (const Case& c : cases) EXPECT_TRUE(vb::Forms::IsLoaded(c.dialog)) << c.dialog;
  // Shown afresh elsewhere than from the menu, the round-duct frame is hidden.
  展開設定_F->Show();
  EXPECT_FALSE(展開設定_F->Frame9.Visible);
}

TEST_F(Tenkai_Hub_Test, TheHubTakesItsEnglishCaptionsOnLoadOnlyInEnglish) {
  展開設定_F->Show();
  EXPECT_EQ(展開設定_F->CB_HazeZai.Caption.get(), "ハゼシロサイズ設定");
  EXPECT_EQ(展開設定_F->L_Size[0].Caption.get(), "材質・ハゼ形状・板厚別　　　ハゼシロ設定");
  EXPECT_TRUE(展開設定_F->L_Size[0].Visible);
  vb::Unload(*展開設定_F);
  // Unloading alone is not relied on for a new hub: the unloaded form is disposed of as well, so
  // that the next use starts from a new one and runs Form_Load under the language set below.
  vb::Forms::DisposeUnloaded();

  UI_Language = "英語";
  Caption_Strict = true;
  // There is no Show here: taking the reference is enough to load the hub, and with it the
  // captions checked next.
  展開設定_F_Form& hub = *展開設定_F;
  EXPECT_EQ(hub.Caption.get(), "Set up");
  EXPECT_EQ(hub.Frame1.Caption.get(), "Seam");
  EXPECT_EQ(hub.CB_KeiInf.Caption.get(), "Closure / Branch");
  EXPECT_EQ(hub.Command3.Caption.get(), "Round duct");
  EXPECT_EQ(hub.CB_Kirihaba.Caption.get(), "Adjust of width");
  EXPECT_EQ(hub.CB_Exit.Caption.get(), "Return");
  // The same label was visible under Japanese above; in English these labels are hidden instead of
  // translated.
  EXPECT_FALSE(hub.L_Size[0].Visible);
  EXPECT_FALSE(hub.L_Size[19].Visible);
  // Buttons the English list leaves out get English of their own.
  EXPECT_EQ(hub.CB_ItaSize.Caption.get(), "Cut plate sizes");
  EXPECT_EQ(hub.CB_Rib.Caption.get(), "Rib settings");
}

}  // namespace
}  // namespace mrx6
