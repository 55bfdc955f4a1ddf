// MRX6 started in English (the suite's language setting) on a screen: the main menu and the duct entry form with an elbow chosen, each with its English captions at the sizes and places given for English, and no text cut off.
// Screenshots go to the test output folder for a person to look at.
#include <QLabel>
#include <QPushButton>
#include <cstdlib>
#include <string>
#include <vector>

#include "apps/mrx6/mrx6_screen_fixture.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/shell/spec_menu_form.h"
#include "platform/qt/qt_caption_fit.h"

namespace mrx6 {
namespace {

using testing::Mrx6ScreenTest;
using vb::testing::Screenshot;

class EnglishScreenTest : public Mrx6ScreenTest {
 protected:
  // The shop chooses English by the suite's setting; the program's start-up reads it.
  void SetUp() override {
    Mrx6ScreenTest::SetUp();
    ::setenv("HELMCAM_LANG", "en", 1);
  }
  void TearDown() override {
    ::setenv("HELMCAM_LANG", "ja", 1);
    Mrx6ScreenTest::TearDown();
  }
  static std::vector<std::string> Cut_Off(const vb::Form& f) { return vb::testing::Cut_Off(*Host(), f); }
};

TEST_F(EnglishScreenTest, TheMenusAndTheEntryFormWithAnElbowReadInEnglish) {
  const int code = Run_Mrx6([&] {
    Start_F_Form& menu = *Start_F;
    QWidget& menu_window = Window(menu);
    Activate(menu_window);
    Shop_Data();
    Shop_Item_Lists();
    Spec_LoadAll();
    ASSERT_EQ(UI_Language, "英語");

    EXPECT_EQ(Widget<QPushButton>(menu.CB_KakuInput).text(), QString("Duct"));
    EXPECT_EQ(Widget<QPushButton>(menu.CB_LoadBukken).text(), QString("Existed Properties"));
    EXPECT_EQ(Widget<QPushButton>(menu.CB_Exit).text(), QString("Close"));
    EXPECT_EQ(Widget<QLabel>(menu.Label3).text(), QString("Spec / Data"));
    EXPECT_EQ(Cut_Off(menu), std::vector<std::string>{});
    Screenshot(&menu_window, "mrx6_main_menu_english.png");

    Click(Widget<QPushButton>(menu.CB_Set));
    Set_Start_F_Form& settings = *Set_Start_F;
    QWidget& settings_window = Window(settings);
    Activate(settings_window);
    EXPECT_EQ(settings_window.windowTitle(), QString("Various set"));
    EXPECT_EQ(Widget<QPushButton>(settings.CB_Slit).text(), QString("Select standard"));
    EXPECT_EQ(Cut_Off(settings), std::vector<std::string>{});
    Expect_Laid_Out(settings, settings_window);
    Screenshot(&settings_window, "mrx6_settings_menu_english.png");
    Click(Widget<QPushButton>(settings.CB_Cancel));

    Create_Job(menu);
    Click(Widget<QPushButton>(menu.CB_KakuInput));
    Input_F_Form& f = *Input_F;
    QWidget& window = Window(f);
    Activate(window);
    EXPECT_EQ(window.windowTitle(), QString("Input shape"));
    // The two-line button shows its break as a new line.
    EXPECT_EQ(Widget<QPushButton>(f.CB_ReDel).text(), QString("Modification/\nDelete"));
    auto& elbow = Widget<QPushButton>(f.CBb_Erubo);
    EXPECT_EQ(elbow.text(), QString("Elbow"));
    Click(elbow);
    ASSERT_EQ(Shape_Name, "ｴﾙﾎﾞ");
    EXPECT_EQ(Widget<QLabel>(f.LabelN[26]).text(), QString("Quantity"));
    // The quantity label's smaller font: 10 points at 20 twips a point and 15 twips a pixel.
    EXPECT_EQ(Widget<QLabel>(f.LabelN[26]).font().pixelSize(), 13);
    EXPECT_EQ(Cut_Off(f), std::vector<std::string>{});
    Expect_Laid_Out(f, window);
    Screenshot(&window, "mrx6_entry_elbow_english.png");
    Window(menu).close();
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace mrx6
