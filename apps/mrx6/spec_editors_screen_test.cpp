// The specification editors on a screen (a virtual X server in CTest): MRX6 starts as main() starts it on
// a fresh home folder, the user opens the settings menu from the main menu and each editor from the
// settings menu, and every editor comes up at its designed size with every control in view; then a new
// shop clicks and types its first specification into the editors and its first job is accepted.
// Screenshots of each editor go to the test output folder for a person to look at.
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <array>
#include <string>
#include <utility>

#include "apps/mrx6/mrx6_screen_fixture.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/shell/angle_editor_form.h"
#include "mrx6/shell/heibei_form.h"
#include "mrx6/shell/job_header.h"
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
  // A box clicked and digits typed into it.
  static void Type_Into(const vb::Control& box, const char* text) {
    Click(Widget<QLineEdit>(box));
    Type_Here(text);
  }
  // A set's name typed through the input method into the name box, then 仕様追加; the editor is shown
  // with its new set, then closed by 戻る.
  static void Add_Set(Spec_Editor_Form& f, const char* name, const std::string& screenshot) {
    auto& box = Widget<QLineEdit>(f.TB_NewName);
    Click(box);
    QInputMethodEvent committed;
    committed.setCommitString(QString::fromUtf8(name));
    QCoreApplication::sendEvent(&box, &committed);
    Click(Widget<QPushButton>(f.CB_New));
    auto& list = Widget<QListWidget>(f.LBox_List1);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0)->text(), QString::fromUtf8(name));
    Screenshot(&Window(f), screenshot);
    Click(Widget<QPushButton>(f.CB_Close));
  }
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

// A new shop on a fresh home folder makes one set of every kind on screen, clicking and typing in the
// editors, and its first job is then accepted with the combined set chosen.
TEST_F(SpecEditorsScreenTest, TheFirstSpecificationIsMadeOnScreenAndTheFirstJobAccepted) {
  const int code = Run_Mrx6([&] {
    Start_F_Form& menu = *Start_F;
    Activate(Window(menu));
    // The shop's own name lists (materials, seams, gaskets), which MRX6 reads and never edits.
    Shop_Name_Lists();
    Spec_LoadAll();

    Set_Start_F_Form& settings = Open_Settings(menu);
    Click(Widget<QPushButton>(settings.CB_Ita_Thick));
    {
      Set_ItaThick_F_Form& f = *Set_ItaThick_F;
      Activate(Window(f));
      // The editor opens with the focus on the list of names; Tab leads on to the first size box.
      EXPECT_TRUE(Has_Qt_Focus(Widget<QListWidget>(f.LBox_List1)));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      EXPECT_TRUE(Has_Qt_Focus(Widget<QLineEdit>(f.TB_ItaSize[0])));
      const char* const limits[] = {"450", "750", "1500", "2500", "9999"};
      for (int16_t i = 0; i < 5; ++i) Type_Into(f.TB_ItaSize[i], limits[i]);
      Add_Set(f, "板厚標準", "spec_first_ItaThick.png");
    }
    Click(Widget<QPushButton>(settings.CB_Kouhou));
    {
      Set_Kouhou_F_Form& f = *Set_Kouhou_F;
      Activate(Window(f));
      const char* const methods[] = {"共板", "共板", "共板", "FG", "FG"};
      for (int16_t i = 0; i < 5; ++i) Choose(Widget<QComboBox>(f.CB_Low[i]), methods[i]);
      Add_Set(f, "工法標準", "spec_first_Kouhou.png");
    }
    Click(Widget<QPushButton>(settings.CB_Ho));
    {
      Set_Hokyo_F_Form& f = *Set_Hokyo_F;
      Activate(Window(f));
      Type_Into(f.TB_Yo_LL, "1000");
      Type_Into(f.TB_Yo_L, "1820");
      const char* const limits[] = {"750", "1500", "9999"};
      for (int16_t i = 0; i < 3; ++i) Type_Into(f.TB_Ta_LL[i], limits[i]);
      Add_Set(f, "補強標準", "spec_first_Hokyo.png");
    }
    Click(Widget<QPushButton>(settings.CB_PakSet));
    {
      Set_Pak_F_Form& f = *Set_Pak_F;
      Activate(Window(f));
      Choose(Widget<QComboBox>(f.CB_Tomo_Zai), "ｽﾎﾟﾝｼﾞ");
      Choose(Widget<QComboBox>(f.CB_Tomo_Size), "3t");
      Add_Set(f, "ﾊﾟｯｷﾝ標準", "spec_first_Pak.png");
    }
    Click(Widget<QPushButton>(settings.CB_Angle));
    {
      Set_Angle_F_Form& f = *Set_Angle_F;
      Activate(Window(f));
      Type_Into(f.TB_ItaSize[0], "9999");
      Add_Set(f, "ｱﾝｸﾞﾙ標準", "spec_first_Angle.png");
    }
    Click(Widget<QPushButton>(settings.CB_Sonota));
    {
      Set_Sonota_F_Form& f = *Set_Sonota_F;
      Activate(Window(f));
      Type_Into(f.TB_Size[0], "1500");
      Type_Into(f.TB_Size[1], "100");
      Add_Set(f, "その他標準", "spec_first_Sonota.png");
    }
    Click(Widget<QPushButton>(settings.CB_Main));
    {
      Set_Main_F_Form& f = *Set_Main_F;
      Activate(Window(f));
      Choose(Widget<QComboBox>(f.CB_Ita_Thick), "板厚標準");
      Choose(Widget<QComboBox>(f.CB_Kouhou), "工法標準");
      Choose(Widget<QComboBox>(f.CB_Ho), "補強標準");
      Choose(Widget<QComboBox>(f.CB_Angle), "ｱﾝｸﾞﾙ標準");
      Choose(Widget<QComboBox>(f.CB_Haze), "ﾎﾞﾀﾝ");
      Add_Set(f, "標準仕様", "spec_first_Main.png");
    }
    Click(Widget<QPushButton>(settings.CB_Cancel));

    // 新規物件: the set is offered and chosen, and the job is made.
    Create_Job(menu);
    EXPECT_EQ(Header("SELECT 仕様ID FROM Data_ﾒｲﾝ_設定 WHERE ﾃﾞｰﾀＩＤ = ?").AsInt32(), 1);
    EXPECT_EQ(Job_ItaThick, (std::array<int16_t, 5>{450, 750, 1500, 2500, 9999}));
    Screenshot(&Window(menu), "spec_first_job_menu.png");
    Window(menu).close();
  });
  EXPECT_EQ(code, 0);
}

// The input method as each box wants it, on the widgets the user types into: the new set's name of the
// other settings in Japanese (the input method left open, Qt having no hint for hiragana), the standard
// lengths without it (Latin keys only, no prediction).
TEST_F(SpecEditorsScreenTest, TheNameBoxKeepsTheInputMethodAndTheLengthBoxesSwitchItOff) {
  const Qt::InputMethodHints off = Qt::ImhLatinOnly | Qt::ImhPreferLatin | Qt::ImhNoPredictiveText;
  const int code = Run_Mrx6([&] {
    Start_F_Form& menu = *Start_F;
    Activate(Window(menu));
    Set_Start_F_Form& settings = Open_Settings(menu);
    Click(Widget<QPushButton>(settings.CB_Sonota));
    {
      Set_Sonota_F_Form& f = *Set_Sonota_F;
      Activate(Window(f));
      EXPECT_EQ(f.TB_NewName.IMEMode.get(), vb::vbIMEHiragana);
      auto& name = Widget<QLineEdit>(f.TB_NewName);
      EXPECT_TRUE(name.testAttribute(Qt::WA_InputMethodEnabled));
      EXPECT_EQ(name.inputMethodHints() & off, Qt::ImhNone);
      Click(Widget<QPushButton>(f.CB_Close));
    }
    Click(Widget<QPushButton>(settings.CB_Slit));
    {
      Set_Slit_F_Form& f = *Set_Slit_F;
      Activate(Window(f));
      for (int16_t i = 0; i < 6; ++i) {
        for (const vb::TextBox* box : {&f.TB_Syaku_Tomo[i], &f.TB_Syaku_FG[i]}) {
          SCOPED_TRACE(box->FullName());
          EXPECT_EQ(Widget<QLineEdit>(*box).inputMethodHints() & off, off);
        }
      }
      Click(Widget<QPushButton>(f.CB_Close));
    }
    Click(Widget<QPushButton>(settings.CB_Cancel));
    Window(menu).close();
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace mrx6
