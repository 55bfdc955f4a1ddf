// MRX6 started on a desktop whose locale is English, nothing else set: the suite's language choice picks
// English at start-up, and the main menu, the duct entry form, the development window and the transfer
// form to Ruza show English captions, each whole in its control as the screen's font draws it.
// Screenshots go to the test output folder for a person to look at.
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "apps/mrx6/mrx6_screen_fixture.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/purazuma_f.h"
#include "mrx6/handover/select_nest_f.h"
#include "platform/qt/qt_caption_fit.h"

namespace mrx6 {
namespace {

using testing::Mrx6ScreenTest;
using vb::testing::Screenshot;

class LanguageScreenTest : public Mrx6ScreenTest {
 protected:
  // The desktop in English: no setting of the suite's own, an English locale.
  void SetUp() override {
    Mrx6ScreenTest::SetUp();
    for (const char* name : {"HELMCAM_LANG", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* v = std::getenv(name);
      saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
      ::unsetenv(name);
    }
    ::setenv("LANG", "en_US.UTF-8", 1);
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
    Mrx6ScreenTest::TearDown();
  }

  static std::vector<std::string> Cut_Off(const vb::Form& f) { return vb::testing::Cut_Off(*Host(), f); }
  static std::vector<std::string> Japanese_Left(const vb::Form& f) {
    return vb::testing::Japanese_Left(*Host(), f);
  }
  static QString Text(const vb::Control& c) {
    QWidget* w = Host()->WidgetOf(c);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    throw testing::Script_Stopped("no text shown for " + c.FullName());
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(LanguageScreenTest, AnEnglishDesktopGetsEveryScreenOfTheJobInEnglish) {
  const int code = Run_Mrx6([&] {
    ASSERT_EQ(UI_Language, "英語");
    Start_F_Form& menu = *Start_F;
    QWidget& menu_window = Window(menu);
    Activate(menu_window);
    EXPECT_EQ(Text(menu.CB_Bukken), QString("New Properties"));
    EXPECT_EQ(Text(menu.CB_Purazuma), QString("Nesting"));
    EXPECT_EQ(Text(menu.Label5), QString("Set Cut"));
    EXPECT_EQ(Cut_Off(menu), std::vector<std::string>{});
    Screenshot(&menu_window, "mrx6_language_main_menu.png");

    Shop_Data();
    Shop_Item_Lists();
    Spec_LoadAll();
    Create_Job(menu);

    // Every message box is written down and answered with its first button.
    std::vector<std::string> boxes;
    QTimer answering;
    answering.setInterval(10);
    QObject::connect(&answering, &QTimer::timeout, [&] {
      QMessageBox* box = vb::testing::VisibleMessageBox();
      if (!box) return;
      boxes.push_back(box->windowTitle().toStdString() + ": " + box->text().toStdString());
      Click(*box->buttons().front());
    });

    // The entry form with a straight duct chosen: its palette, its specification column and the straight
    // duct's option frame in English, none cut off.
    Click(Widget<QPushButton>(menu.CB_KakuInput));
    Input_F_Form& f = *Input_F;
    QWidget& entry = Window(f);
    Activate(entry);
    Click(Widget<QPushButton>(f.CB_Tyoku));
    EXPECT_EQ(entry.windowTitle(), QString("Input shape"));
    EXPECT_EQ(Text(f.CB_Cancel), QString("Return"));
    EXPECT_EQ(Text(f.CB_Kaikou), QString("Opening"));
    EXPECT_EQ(Text(f.Frame3), QString("Item No."));
    EXPECT_EQ(Text(f.Frame1[1]), QString("Seam"));
    EXPECT_EQ(Text(f.F_Haze2), QString("In seam"));
    EXPECT_EQ(Text(f.F_Choku), QString("Shape set up"));
    EXPECT_EQ(Text(f.CBs_Choku[1]), QString("Short"));
    EXPECT_EQ(Cut_Off(f), std::vector<std::string>{});
    EXPECT_EQ(Japanese_Left(f), std::vector<std::string>{});
    Screenshot(&entry, "mrx6_language_entry_straight.png");

    // An elbow, typed in box after box, then its development window.
    Click(Widget<QPushButton>(f.CBb_Erubo));
    ASSERT_EQ(Shape_Name, "ｴﾙﾎﾞ");
    for (const char* text : {"EA", "1", "3F-1"}) {
      Select_All_Here();
      Type_Here(text);
      Enter_Here();
    }
    for (const char* value : {"500", "300", "500", "300", "250", "250", "150", "650"}) {
      Type_Here(value);
      Enter_Here();
    }
    Type_Here("2+");
    ASSERT_EQ(Figure_Ready, -1);
    EXPECT_EQ(Text(f.L_SetuNum[0]), QString("End 1"));
    EXPECT_EQ(Cut_Off(f), std::vector<std::string>{});
    EXPECT_EQ(Japanese_Left(f), std::vector<std::string>{});
    Screenshot(&entry, "mrx6_language_entry_elbow.png");

    answering.start();
    Click(Widget<QPushButton>(f.CB_Tenkai));
    Purazuma_F_Form& p = *Purazuma_F;
    QWidget& development = Window(p);
    Activate(development);
    EXPECT_EQ(development.windowTitle(), QString("Purazuma"));
    EXPECT_EQ(Text(p.CB_Cancel), QString("Return"));
    EXPECT_EQ(Text(p.CB_Inf), QString("Setting change"));
    EXPECT_EQ(Text(p.F_M2), QString("According to board ㎡"));
    EXPECT_EQ(Text(p.Frame2), QString("Junction  Common set up"));
    EXPECT_EQ(Text(p.L_Kind[0]), QString("W1"));
    EXPECT_EQ(Cut_Off(p), std::vector<std::string>{});
    Screenshot(&development, "mrx6_language_development.png");
    Click(Widget<QPushButton>(p.CB_Cancel));

    // The elbow registered, then the transfer form to Ruza.
    Activate(entry);
    Click(Widget<QPushButton>(f.CB_Out));
    Click(Widget<QPushButton>(f.CB_Cancel));
    Activate(menu_window);
    Click(Widget<QPushButton>(menu.CB_Purazuma));
    SelectNest_F_Form& t = *SelectNest_F;
    QWidget& transfer = Window(t);
    Activate(transfer);
    EXPECT_EQ(transfer.windowTitle(), QString("Ruza transmission"));
    EXPECT_EQ(Text(t.Label1[4]), QString("Thickness"));
    EXPECT_EQ(Text(t.Label1[5]), QString("Quantity"));
    EXPECT_EQ(Text(t.CB_Send), QString("Nesting"));
    EXPECT_EQ(Text(t.Label_Eng1[0]), QString("Number of transfer"));
    EXPECT_EQ(Cut_Off(t), std::vector<std::string>{});
    Screenshot(&transfer, "mrx6_language_transfer.png");
    Click(Widget<QPushButton>(t.CB_Exit));
    answering.stop();
    for (const std::string& box : boxes) ADD_FAILURE() << box;
    Window(menu).close();
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace mrx6
