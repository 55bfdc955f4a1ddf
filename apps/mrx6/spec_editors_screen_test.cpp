// The specification editors on a screen (a virtual X server in CTest): MRX6 starts as main() starts it on
// a fresh home folder, the user opens the settings menu from the main menu and each editor from the
// settings menu, and every editor comes up at its designed size with every control in view. Screenshots of
// each editor go to the test output folder for a person to look at.
#include <QPushButton>
#include <string>
#include <utility>

#include "apps/mrx6/mrx6_screen_fixture.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/shell/angle_editor_form.h"
#include "mrx6/shell/heibei_form.h"
#include "mrx6/shell/sonota_editor_form.h"
#include "mrx6/shell/spec_combined_form.h"
#include "mrx6/shell/spec_menu_form.h"
#include "mrx6/shell/spec_set_editors.h"
#include "mrx6/shell/teisyaku_form.h"

namespace mrx6 {
namespace {

using testing::Mrx6ScreenTest;
using testing::Script_Stopped;
using vb::testing::Screenshot;

class SpecEditorsScreenTest : public Mrx6ScreenTest {
 protected:
  // ダクト仕様設定 of the main menu: the settings menu on screen.
  static Set_Start_F_Form& Open_Settings(Start_F_Form& menu) {
    Click(Widget<QPushButton>(menu.CB_Set));
    Set_Start_F_Form& settings = *Set_Start_F;
    Activate(Window(settings));
    return settings;
  }
  static void Open_Each_Editor(Set_Start_F_Form& settings, const std::string& language);
  // The window shows the form's whole inner area, at 15 twips a pixel.
  static void Expect_Designed_Size(const vb::Form& f, QWidget& window) {
    EXPECT_EQ(window.size(), QSize(static_cast<int>(f.ScaleWidth / 15), static_cast<int>(f.ScaleHeight / 15)))
        << f.Name;
  }
};

// Each editor opened from the settings menu and closed by 戻る: its window at its designed size, every
// control in view and none covering another, the menu disabled while it is open. `language` names the
// screenshots.
void SpecEditorsScreenTest::Open_Each_Editor(Set_Start_F_Form& settings, const std::string& language) {
  QWidget& settings_window = Window(settings);
  Expect_Designed_Size(settings, settings_window);
  Expect_Laid_Out(settings, settings_window);
  Screenshot(&settings_window, "spec_settings_menu" + language + ".png");
  const std::pair<vb::CommandButton*, const char*> editors[] = {
      {&settings.CB_Main, "Set_Main_F"},     {&settings.CB_Ita_Thick, "Set_ItaThick_F"},
      {&settings.CB_Kouhou, "Set_Kouhou_F"}, {&settings.CB_Ho, "Set_Hokyo_F"},
      {&settings.CB_PakSet, "Set_Pak_F"},    {&settings.CB_Angle, "Set_Angle_F"},
      {&settings.CB_Sonota, "Set_Sonota_F"}, {&settings.CB_Slit, "Set_Slit_F"},
      {&settings.CB_Heibei, "Set_Heibei_F"},
  };
  for (const auto& [button, name] : editors) {
    SCOPED_TRACE(name);
    Click(Widget<QPushButton>(*button));
    if (!vb::Forms::IsLoaded(name)) throw Script_Stopped(std::string(name) + " did not open");
    vb::Form& editor = vb::Forms::Get(name);
    QWidget& window = Window(editor);
    Activate(window);
    EXPECT_EQ(window.windowTitle(), QString::fromStdString(editor.Caption));
    EXPECT_FALSE(settings.Enabled);
    Expect_Designed_Size(editor, window);
    Expect_Laid_Out(editor, window);
    Screenshot(&window, std::string("spec_") + name + language + ".png");
    Click(Widget<QPushButton>(editor.Control("CB_Close")));
    EXPECT_FALSE(vb::Forms::IsLoaded(name));
    EXPECT_TRUE(settings.Enabled);
  }
  Click(Widget<QPushButton>(settings.CB_Cancel));
}

TEST_F(SpecEditorsScreenTest, EveryEditorOpensFromTheMenuWithItsControlsInView) {
  const int code = Run_Mrx6([&] {
    Start_F_Form& menu = *Start_F;
    Activate(Window(menu));
    Open_Each_Editor(Open_Settings(menu), "");
    Window(menu).close();
  });
  EXPECT_EQ(code, 0);
}

// The English captions are longer: each editor still shows every control whole.
TEST_F(SpecEditorsScreenTest, EveryEditorInEnglishWithItsControlsInView) {
  const int code = Run_Mrx6([&] {
    Start_F_Form& menu = *Start_F;
    Activate(Window(menu));
    UI_Language = "英語";
    Open_Each_Editor(Open_Settings(menu), "_english");
    Window(menu).close();
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace mrx6
