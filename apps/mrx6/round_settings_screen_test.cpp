// The two round-duct settings dialogs on a screen (a virtual X server in CTest), reached as the user reaches
// them in MRX6 started as main() starts it: the main menu's 展開切断設定, the hub's 丸ダクト設定, then the
// dialog's 丸ダクトカット設定. In Japanese a seam margin and a band limit are typed and stored; in English
// both dialogs read in English. Every control stands whole in its window, every text whole in its
// control, and each dialog is saved as a PNG for a person to look at.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <string>
#include <vector>

#include "apps/mrx6/mrx6_screen_fixture.h"
#include "mrx6/development/settings/db.h"
#include "mrx6/development/settings/maru_cut_settei_f_handlers.h"
#include "mrx6/development/settings/maru_duct_settei_f_handlers.h"
#include "mrx6/development_window/settei_f_handlers.h"
#include "platform/qt/qt_caption_fit.h"

namespace mrx6 {
namespace {

using testing::Mrx6ScreenTest;
using testing::Script_Stopped;
using vb::testing::Screenshot;

class RoundSettingsScreenTest : public Mrx6ScreenTest {
 protected:
  static std::vector<std::string> Cut_Off(const vb::Form& f) { return vb::testing::Cut_Off(*Host(), f); }
  static std::vector<std::string> Japanese_Left(const vb::Form& f) { return vb::testing::Japanese_Left(*Host(), f); }

  // The menu's 展開切断設定, then the hub's 丸ダクト設定: the dialog's window, on screen beside the hub.
  static QWidget& Open_Duct_Dialog() {
    Start_F_Form& menu = *Start_F;
    Activate(Window(menu));
    Click(Widget<QPushButton>(menu.CB_TenkaiInf));
    展開設定_F_Form& hub = *展開設定_F;
    QWidget& hub_window = Window(hub);
    Activate(hub_window);
    Click(Widget<QPushButton>(hub.Command3));
    QWidget& window = Window(*展開丸ダクト設定_F);
    if (!QTest::qWaitForWindowExposed(&window)) throw Script_Stopped("the round-duct settings are not on screen");
    EXPECT_TRUE(hub_window.isVisible());
    return window;
  }
  static QWidget& Open_Cut_Dialog() {
    Click(Widget<QPushButton>(展開丸ダクト設定_F->CB_MaruCut_Inf));
    QWidget& window = Window(*展開丸カット設定_F);
    if (!QTest::qWaitForWindowExposed(&window)) throw Script_Stopped("the round cut settings are not on screen");
    EXPECT_TRUE(Window(*展開丸ダクト設定_F).isVisible());
    return window;
  }
  static void Expect_Shown_Whole(const vb::Form& f, QWidget& window) {
    Expect_Laid_Out(f, window);
    for (const std::string& cut : Cut_Off(f)) ADD_FAILURE() << cut;
  }
  // A click into the box, its text selected, the keys typed.
  static void Type_Into(QLineEdit& box, const char* text) {
    Click(box);
    Select_All_Here();
    Type_Here(text);
  }
};

TEST_F(RoundSettingsScreenTest, BothDialogsOpenFromTheMenuAndStoreWhatIsTyped) {
  const int code = Run_Mrx6([&] {
    QWidget& duct_window = Open_Duct_Dialog();
    展開丸ダクト設定_F_Form& f = *展開丸ダクト設定_F;
    EXPECT_EQ(duct_window.windowTitle(), QString("展開設定"));
    Expect_Shown_Whole(f, duct_window);

    // 2.58 typed into 亜鉛鉄板's 接合ﾊｾﾞｼﾛ S at 0.5t is stored as 2.5; the box keeps what was typed.
    auto& seam = Widget<QLineEdit>(f.TB_TenkaiTB[0]);
    Type_Into(seam, "2.58");
    Click(Widget<QPushButton>(f.CB_RePair));
    EXPECT_EQ(seam.text(), QString("2.58"));
    EXPECT_DOUBLE_EQ(Tenkai_Con.Scalar("SELECT [05t] FROM [丸ダクト設定] ORDER BY rowid LIMIT 1").AsDouble(), 2.5);
    QCoreApplication::processEvents();
    Screenshot(&duct_window, "maru_duct_settei_f.png");

    QWidget& cut_window = Open_Cut_Dialog();
    展開丸カット設定_F_Form& c = *展開丸カット設定_F;
    EXPECT_EQ(cut_window.windowTitle(), QString("丸カット設定"));
    Expect_Shown_Whole(c, cut_window);
    EXPECT_EQ(Widget<QComboBox>(c.CB_Cut_Kind[1]).count(), 2);
    EXPECT_EQ(Widget<QComboBox>(c.CB_Cut_Kind[0]).count(), 3);
    // 350 typed as the branch size of band 1: the band heads follow as soon as the box is left.
    Type_Into(Widget<QLineEdit>(c.TB_TenkaiTB[8]), "350");
    Click(Widget<QLineEdit>(c.TB_TenkaiTB[9]));
    EXPECT_EQ(Widget<QLabel>(c.L_Size1).text(), QString("～350"));
    EXPECT_EQ(Widget<QLabel>(c.L_Size2).text(), QString("351～"));
    Click(Widget<QPushButton>(c.CB_RePair));
    EXPECT_EQ(Tenkai_Con.Scalar("SELECT [R管等重ねシロコーナーカットW上限サイズ] FROM [丸ダクトカット設定] ORDER BY rowid LIMIT 1")
                  .AsInt32(),
              350);
    QCoreApplication::processEvents();
    Screenshot(&cut_window, "maru_cut_settei_f.png");
  });
  EXPECT_EQ(code, 0);
}

class RoundSettingsEnglishScreenTest : public RoundSettingsScreenTest {
 protected:
  // The shop chooses English by the suite's setting; the program's start-up reads it.
  void SetUp() override {
    RoundSettingsScreenTest::SetUp();
    ::setenv("HELMCAM_LANG", "en", 1);
  }
  void TearDown() override {
    ::setenv("HELMCAM_LANG", "ja", 1);
    RoundSettingsScreenTest::TearDown();
  }
};

TEST_F(RoundSettingsEnglishScreenTest, BothDialogsReadInEnglish) {
  const int code = Run_Mrx6([&] {
    QWidget& duct_window = Open_Duct_Dialog();
    展開丸ダクト設定_F_Form& f = *展開丸ダクト設定_F;
    EXPECT_EQ(duct_window.windowTitle(), QString("Round duct set up"));
    Expect_Shown_Whole(f, duct_window);
    for (const std::string& left : Japanese_Left(f)) ADD_FAILURE() << left;
    QCoreApplication::processEvents();
    Screenshot(&duct_window, "maru_duct_settei_f_english.png");

    QWidget& cut_window = Open_Cut_Dialog();
    展開丸カット設定_F_Form& c = *展開丸カット設定_F;
    EXPECT_EQ(cut_window.windowTitle(), QString("Round duct cut set up"));
    Expect_Shown_Whole(c, cut_window);
    for (const std::string& left : Japanese_Left(c)) ADD_FAILURE() << left;
    EXPECT_EQ(Widget<QComboBox>(c.CB_Cut_Kind[0]).itemText(2), QString("Corner Cut"));
    QCoreApplication::processEvents();
    Screenshot(&cut_window, "maru_cut_settei_f_english.png");
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace mrx6
