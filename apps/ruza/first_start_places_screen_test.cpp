// Ruza's first start on a shop's screen of 1600 x 900 pixels (the virtual X server's screen in CTest): the
// user says yes to setting the defaulted settings up, and the general settings and then the machine
// settings open wholly on the screen; the property window stands docked in the main window's dock tab
// set as its tab, and opens beside the strip, not over the main window's menu bar, its grid's row names
// shown whole.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apps/ruza/ruza_screen_run.h"
#include "nest/shell/global_setting_form.h"
#include "nest/shell/machine_setting_form.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/nest_main.h"
#include "nest/windows/property_window.h"
#include "nest/windows/windows_install.h"
#include "nest/windows/windows_state_reset.h"
#include "platform/files/test_folder.h"
#include "platform/qt/qt_test_support.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

vb::QtFormsHost* Host() { return Ruza_Screen_Host(); }

bool ShownOnScreen(vb::Form& form) {
  return form.IsLoaded() && Host()->WindowOf(form) != nullptr && Host()->WindowOf(form)->isVisible();
}

// The window with its frame, in screen pixels.
QRect OnScreen(QWidget* w) { return w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

TEST(FirstStartPlacesScreenTest, TheSettingsDialogsAndThePropertyWindowStandInView) {
  Fresh_Ruza_Home();
  vb::testing::TestApp();
  const QRect screen(0, 0, 1600, 900);
  ASSERT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(screen));

  // The first-start dialogs come one after the other, each modal; each is looked at and cancelled.
  QObject owner;
  std::vector<std::string> seen;
  // The dialogs are made by Ruza's start, so they are named here and looked up once shown.
  const auto look_at = [&](vb::Form& (*dialog)(), vb::CommandButton& (*cancel)()) {
    vb::testing::WhenReady(&owner, [dialog] { return ShownOnScreen(dialog()); }, [&, dialog, cancel] {
      seen.push_back(dialog().Name);
      QWidget* w = Host()->WindowOf(dialog());
      EXPECT_TRUE(screen.contains(OnScreen(w))) << dialog().Name << " at " << OnScreen(w).x() << ", " << OnScreen(w).y();
      vb::testing::Screenshot(w, "ruza_first_start_" + dialog().Name + ".png");
      cancel().UserClick();
    });
  };
  look_at([]() -> vb::Form& { return *frm全体設定; }, []() -> vb::CommandButton& { return frm全体設定->Button_Cansel; });
  look_at([]() -> vb::Form& { return *frm機械設定; }, []() -> vb::CommandButton& { return frm機械設定->Button_Cansel; });

  // Yes to the settings question of the first start.
  const Ruza_Box_Answer yes = [](QMessageBox& box) {
    if (box.text() != QString("設定が初期化されました。設定しますか？")) return false;
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    if (ok == nullptr) ok = box.button(QMessageBox::Yes);
    if (ok == nullptr) return false;
    ok->click();
    return true;
  };
  // Once both dialogs were looked at, the main window with the lists and the property window.
  bool looked = false;
  // (The start is through with the dialogs when it has cleared its request to show them.)
  vb::testing::WhenReady(&owner, [&seen] {
    return Ruza_Main_On_Screen() && seen.size() == 2 && !MainSetting->Record().Flag(main_offset::SetupRequest);
  }, [&] {
    looked = true;
    TfrmNestMain& main = *frmNestMain;
    QWidget* window = Host()->WindowOf(main);
    EXPECT_EQ(seen, (std::vector<std::string>{"frm全体設定", "frm機械設定"}));
    QWidget* bar = Host()->WidgetOf(main.ActionMainMenuBar);
    ASSERT_NE(bar, nullptr);
    QWidget* property = Host()->WindowOf(*frmDuctProperty);
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(frmDuctProperty->HostDockSite(), &main.DockTabSet);
    EXPECT_FALSE(property->isWindow());
    EXPECT_FALSE(OnScreen(property).intersects(OnScreen(bar)));
    // The tab set is a strip of tabs: the property window is its tab "属性" there, not squeezed into the
    // strip; chosen, it opens beside the strip at its own width of 202 pixels, below the menu bar.
    EXPECT_FALSE(property->isVisible());
    auto* strip = Host()->WidgetOf(main.DockTabSet)->findChild<QTabBar*>();
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->count(), 1);
    EXPECT_EQ(strip->tabText(0), QString("属性"));
    vb::testing::Screenshot(window, "ruza_first_start_main.png");
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(0).center());
    EXPECT_TRUE(property->isVisible());
    EXPECT_EQ(property->width(), 202);
    EXPECT_GE(OnScreen(property).left(), OnScreen(strip).right());
    EXPECT_FALSE(OnScreen(property).intersects(OnScreen(bar)));
    // Its grid of the part's values opens with the column of the row names whole at its left edge: the
    // names are 100 pixels wide, and the values beside them run on past the window's right edge.
    auto* grid = qobject_cast<QTableWidget*>(Host()->WidgetOf(frmDuctProperty->StringGrid_Parts));
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->columnViewportPosition(0), 0);
    EXPECT_EQ(grid->columnWidth(0), 100);
    EXPECT_GT(grid->columnViewportPosition(1) + grid->columnWidth(1), grid->viewport()->width());
    vb::testing::Screenshot(window, "ruza_first_start_property.png");
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(0).center());
    EXPECT_FALSE(property->isVisible());
    window->close();
  });
  Run_Ruza_Watched(owner, {}, yes);
  EXPECT_TRUE(looked) << "the main window never came on screen after the first-start dialogs";
  Reset_All_State();
}

}  // namespace
}  // namespace nest
