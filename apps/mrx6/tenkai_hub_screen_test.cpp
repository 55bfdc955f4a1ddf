// The development settings hub on a screen (a virtual X server in CTest): shown as the main menu shows
// it, every frame, button and description inside the window and clear of the others, a button that opens
// its dialog beside the hub, and a screenshot for a person to look at.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "mrx6/common/data_folders.h"
#include "mrx6/common/tenkai_store.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/program/program_install.h"
#include "mrx6/program/program_state_reset.h"
#include "mrx6/development_window/settei_f_handlers.h"
#include "mrx6/development/settings/hoon_f_handlers.h"
#include "platform/files/test_folder.h"
#include "platform/qt/qt_forms_host.h"
#include "platform/qt/qt_test_support.h"

namespace mrx6 {
namespace {

using vb::testing::Screenshot;

class Tenkai_Hub_Screen_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("HELMCAM_HOME", vb::testing::FreshTestFolder().c_str(), 1);
    vb::testing::TestApp();
    Reset_All_State();
    UI_Language = "日本語";
    host = std::make_unique<vb::QtFormsHost>();
    host->SetErrorHandler([this](const std::string& text) { errors.push_back(text); });
    Install_MRX6();
    Tenkai_Folder = Default_Tenkai_Folder();
    std::string mode = "Open";
    TenkaiDB_Open(mode);
  }
  void TearDown() override {
    vb::Forms::Reset();
    host.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    Reset_All_State();
    ::unsetenv("HELMCAM_HOME");
    EXPECT_TRUE(errors.empty()) << errors.front();
  }

  std::unique_ptr<vb::QtFormsHost> host;
  std::vector<std::string> errors;
};

TEST_F(Tenkai_Hub_Screen_Test, TheHubShowsEveryFrameAndButtonAndOpensADialogBesideIt) {
  展開設定_F_Form& hub = *展開設定_F;
  hub.Frame9.Visible = true;  // as the main menu shows it
  hub.Show();
  QWidget* window = host->WindowOf(hub);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(window->windowTitle(), QString("展開設定"));

  // Every control stands whole in the window and inside its frame; the frames do not overlap, nor do the
  // buttons and descriptions of one frame.
  std::vector<std::pair<const vb::Control*, QWidget*>> shown;
  for (const vb::Control* c : hub.Controls()) {
    QWidget* w = host->WidgetOf(*c);
    if (!w || !w->isVisible()) continue;
    const QRect on_window(w->mapTo(window, QPoint(0, 0)), w->size());
    EXPECT_TRUE(window->rect().contains(on_window)) << c->FullName();
    EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << c->FullName() << " is cut off";
    shown.emplace_back(c, w);
  }
  EXPECT_EQ(shown.size(), 8u + 22u + 20u + 1u);  // frames, framed buttons, descriptions, 戻る
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      if (shown[i].second->parentWidget() != shown[j].second->parentWidget()) continue;
      EXPECT_FALSE(shown[i].second->geometry().intersects(shown[j].second->geometry()))
          << shown[i].first->FullName() << " covers " << shown[j].first->FullName();
    }
  Screenshot(window, "tenkai_hub.png");

  // A click on ハゼシロサイズ設定 opens the seam-margin dialog; the hub stays.
  auto* button = qobject_cast<QPushButton*>(host->WidgetOf(hub.CB_HazeZai));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QString("ハゼシロサイズ設定"));
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_TRUE(vb::Forms::IsLoaded("展開ハゼシロ設定_F"));
  EXPECT_TRUE(window->isVisible());
}

// 保温設定 opens the insulation form beside the hub; Enter in its last box goes round to the first, "*"
// back again, each with its text selected; screenshots of both for a person to look at.
TEST_F(Tenkai_Hub_Screen_Test, TheInsulationFormOpensFromTheHubAndMovesRoundItsBoxes) {
  展開設定_F_Form& hub = *展開設定_F;
  hub.Show();
  QWidget* window = host->WindowOf(hub);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  auto* button = qobject_cast<QPushButton*>(host->WidgetOf(hub.CB_Hoon));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QString("保温設定"));
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_TRUE(vb::Forms::IsLoaded("Hoon_F"));
  Hoon_F_Form& f = *Hoon_F;
  QWidget* form = host->WindowOf(f);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  EXPECT_EQ(form->windowTitle(), QString("保温設定"));
  EXPECT_TRUE(window->isVisible());
  for (const vb::Control* c : f.Controls()) {
    QWidget* w = host->WidgetOf(*c);
    if (!w || !w->isVisible()) continue;
    EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << c->FullName() << " is cut off";
  }
  f.TB_Hoon[21].SetFocus();
  f.TB_Hoon[21].PressKey(13);
  EXPECT_TRUE(f.TB_Hoon[0].HasFocus());
  QCoreApplication::processEvents();
  Screenshot(form, "hoon_f_enter_21_to_0.png");
  f.TB_Hoon[0].PressKey('*');
  EXPECT_TRUE(f.TB_Hoon[21].HasFocus());
  EXPECT_EQ(f.TB_Hoon[0].Text.get(), "Text1");
  QCoreApplication::processEvents();
  Screenshot(form, "hoon_f_star_0_to_21.png");
  Screenshot(window, "tenkai_hub_with_hoon.png");
}

}  // namespace
}  // namespace mrx6
