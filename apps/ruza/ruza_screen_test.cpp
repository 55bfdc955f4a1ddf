// Ruza on a screen (a virtual X server in CTest): the program starts as main() starts it, from a hand-over
// folder that NestPath.dat names, and the user looks at the log page of the main window's message pane.
// The window is saved as a PNG in the test output folder for a person to look at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QScreen>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apps/ruza/ruza_screen_run.h"
#include "nest/shell/global_setting_form.h"
#include "nest/shell/machine_setting_form.h"
#include "nest/windows/csv_export_window.h"
#include "nest/windows/nc_viewer.h"
#include "nest/windows/new_sheet_dialog.h"
#include "nest/windows/part_list_window.h"
#include "nest/windows/sheet_list_window.h"
#include "nest/windows/windows_install.h"
#include "nest/windows/windows_state_reset.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/progress_form.h"
#include "nest/shell/shell_utilities.h"
#include "nest/shell/version_form.h"
#include "platform/forms/list_view.h"
#include "platform/files/test_folder.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_test_support.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

class RuzaScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    Install_Ruza();
    home_ = vb::testing::FreshTestFolder() / "home";
    fs::create_directories(home_ / "NESTData" / "1");
    setenv("HELMCAM_HOME", home_.c_str(), 1);
    unsetenv("HELMCAM_HEADLESS");
  }
  void TearDown() override { Reset_All_State(); }

  static vb::QtFormsHost* Host() { return dynamic_cast<vb::QtFormsHost*>(vb::CurrentFormsHost()); }
  fs::path home_;
};

TEST_F(RuzaScreenTest, TheLogPageShowsTheStartUpAndTheBootCommands) {
  std::ofstream(home_ / "NestPath.dat", std::ios::binary) << (home_ / "NESTData" / "1").string() << "\r\n";
  // A first start asks whether to set the defaulted settings up; the user says no.
  Run_Ruza_And_Look([&](TfrmNestMain& main, QWidget* window) {
    // The settings question of a first start was answered before the window came up.
    EXPECT_EQ(window->windowTitle(), QString("Ruza"));
    auto* status = qobject_cast<QLabel*>(Host()->WidgetOf(main.Panel_Statas_展開フォルダー名));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text().toStdString(), (home_ / "NESTData" / "1").string());

    // The user clicks the log tab: the log page comes forward with the newest line on top.
    auto* tab = qobject_cast<QAbstractButton*>(Host()->WidgetOf(main.PageControl_Message[1]));
    ASSERT_NE(tab, nullptr);
    QTest::mouseClick(tab, Qt::LeftButton);
    EXPECT_EQ(main.ActivePageIndex(), 1);
    auto* log = qobject_cast<QTreeWidget*>(Host()->WidgetOf(main.ListView_Log));
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->isVisible());
    EXPECT_EQ(log->headerItem()->text(0), QString("ログ"));
    ASSERT_GE(log->topLevelItemCount(), 3);
    EXPECT_EQ(log->topLevelItem(0)->text(0), QString("Boot Command: ( /nest )"));
    EXPECT_EQ(log->topLevelItem(1)->text(0), QString("Boot Command: ( 再起動 )"));
    // Older: the hand-over folder was set (and found empty, which its reader tells as a system error).
    bool folder_set = false;
    for (int i = 2; i < log->topLevelItemCount(); ++i) {
      folder_set = folder_set || log->topLevelItem(i)->text(0).toStdString() ==
                                     "フォルダーを設定しました。( " + (home_ / "NESTData" / "1").string() + " )";
    }
    EXPECT_TRUE(folder_set);
    EXPECT_FALSE(log->topLevelItem(0)->text(1).isEmpty());  // its date and time
    QCoreApplication::processEvents();
    vb::testing::Screenshot(window, "ruza_main_window_log.png");

    // Closing the window is the normal close: it ends the program and writes Ruza's files.
    window->close();
  }, {"再起動", "/nest"});
  EXPECT_TRUE(fs::exists(home_ / "Ruza" / "MainSetting.ini"));
  EXPECT_TRUE(fs::exists(home_ / "Ruza" / "Ruza.lng"));
}

// The main window in each of its command-bar styles, the lists docked in the dock panel and floating,
// the version box and the progress window, each saved as a PNG for a person to look at.
TEST_F(RuzaScreenTest, MainWindowBarsDockedListsVersionBoxAndProgressWindow) {
  std::ofstream(home_ / "NestPath.dat", std::ios::binary) << (home_ / "NESTData" / "1").string() << "\r\n";
  Run_Ruza_And_Look([&](TfrmNestMain& main, QWidget* window) {
    const char* shots[] = {"ruza_main_icon_bar.png", "ruza_main_detailed_bar.png", "ruza_main_button_panel.png"};
    for (int style = 0; style < 3; ++style) {
      main.ActionOf(style == 0 ? "Action_表示_新コマンド" : style == 1 ? "Action_表示_新コマンド詳細" : "Action_表示_旧コマンド").Run();
      QCoreApplication::processEvents();
      QWidget* bar = Host()->WidgetOf(style == 2 ? static_cast<vb::Control&>(main.Panel_OldCommand)
                                                : style == 1 ? static_cast<vb::Control&>(main.ActionToolBar_NewCommandDetails)
                                                             : static_cast<vb::Control&>(main.ActionToolBar_NewCommand));
      ASSERT_NE(bar, nullptr);
      EXPECT_TRUE(bar->isVisible()) << style;
      vb::testing::Screenshot(window, shots[style]);
    }
    main.ActionOf("Action_表示_新コマンド").Run();

    // The two lists stand docked in the dock panel, which is open at a third of the client width.
    TfrmDuctPartsList& parts = *frmDuctPartsList;
    TfrmDuctSheetList& sheets = *frmDuctSheetList;
    EXPECT_EQ(parts.HostDockSite(), &main.MyPanel);
    EXPECT_EQ(sheets.HostDockSite(), &main.MyPanel);
    EXPECT_EQ(main.MyPanel.Width.get(), static_cast<int>(main.ScaleWidth / 15) / 3 * 15);
    QCoreApplication::processEvents();
    vb::testing::Screenshot(window, "ruza_lists_docked.png");
    // Floated, the panel closes to nothing.
    ASSERT_TRUE(vb::DockSite::UserFloat(sheets, 500 * 15, 200 * 15));
    ASSERT_TRUE(vb::DockSite::UserFloat(parts, 150 * 15, 200 * 15));
    EXPECT_EQ(main.MyPanel.Width.get(), 0);
    EXPECT_FALSE(main.Splitter_DockSite.Visible);
    QCoreApplication::processEvents();
    vb::testing::Screenshot(window, "ruza_lists_floating_main.png");
    // Each floats as a window of its own at its undocked size of the default layout: 265 x 337 pixels
    // the parts list, 265 x 389 the sheet list.
    const struct {
      vb::Form* list;
      int width, height;
    } floats[] = {{&parts, 265, 337}, {&sheets, 265, 389}};
    for (const auto& f : floats) {
      QWidget* w = Host()->WindowOf(*f.list);
      ASSERT_NE(w, nullptr);
      EXPECT_TRUE(w->isWindow());
      EXPECT_EQ(w->width(), f.width);
      EXPECT_EQ(w->height(), f.height);
    }
    vb::testing::Screenshot(Host()->WindowOf(parts), "ruza_lists_floating_parts.png");

    // The version box and the progress window, shown without waiting for them.
    TfrmVersion& version = *frmVersion;
    version.Show();
    QCoreApplication::processEvents();
    QWidget* box = Host()->WindowOf(version);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(version.Label2.Caption.get(), "Version " + GetVersionText(true));
    vb::testing::Screenshot(box, "ruza_version_box.png");
    version.Hide();

    TfrmProgress& progress = *frmProgress;
    progress.Show();
    progress.Reset();
    progress.SetMessage("自動ネスティング中・・・");
    progress.SetMainMax(4);
    progress.SetMainPosition(2);
    progress.SetSubMax(750);
    progress.SetSubPosition(300);
    QCoreApplication::processEvents();
    QWidget* bars = Host()->WindowOf(progress);
    ASSERT_NE(bars, nullptr);
    vb::testing::Screenshot(bars, "ruza_progress_window.png");
    progress.Hide();
    window->close();
  });
}

// 終了 answered はい ends the run, and with it the process, after the user opened and closed the windows
// that stay loaded hidden: the settings dialogs, the NC viewer, 新規シート作成, CSV出力 and the progress
// window. Each of them opens whole on the screen, 新規シート作成 centred on the main window.
TEST_F(RuzaScreenTest, ExitEndsTheProgramAfterWindowsThatStayLoadedHidden) {
  std::ofstream(home_ / "NestPath.dat", std::ios::binary) << (home_ / "NESTData" / "1").string() << "\r\n";
  bool asked_to_exit = false;
  const Ruza_Box_Answer yes_to_exit = [&asked_to_exit](QMessageBox& box) {
    if (!box.text().contains(QString("終了しますか"))) return false;
    asked_to_exit = true;
    box.button(QMessageBox::Yes)->click();
    return true;
  };
  // Each window in turn is opened from its menu command, and closed by its close box once it stands on
  // screen; then 終了.
  const std::vector<std::string> windows = {"Action_全体設定", "Action_機械設定", "Action_NCデータ表示",
                                            "Action_シート_新規", "Action_CSV出力"};
  const auto form_of = [](const std::string& action) -> vb::Form* {
    if (action == "Action_全体設定") return &*frm全体設定;
    if (action == "Action_機械設定") return &*frm機械設定;
    if (action == "Action_NCデータ表示") return &*frmNCDataView;
    if (action == "Action_シート_新規") return &*frmNewSheet;
    return &*frmCSV出力;
  };
  std::size_t next = 0;
  bool opened = false, exit_chosen = false, ended_in_time = true;
  std::vector<std::string> closed;
  vb::testing::TestApp();
  QObject owner;
  QTimer steps;
  QObject::connect(&steps, &QTimer::timeout, [&] {
    if (!Ruza_Main_On_Screen() || exit_chosen) return;
    if (next < windows.size()) {
      const std::string action = windows[next];
      if (!opened) {
        opened = true;
        // A modal window's loop runs inside the command: the command is posted, as a menu click is.
        QTimer::singleShot(0, &owner, [action] { frmNestMain->ActionOf(action).Run(); });
        return;
      }
      vb::Form* form = form_of(action);
      QWidget* w = form->IsLoaded() ? Host()->WindowOf(*form) : nullptr;
      if (w == nullptr || !w->isVisible()) return;
      // Each opens whole on the screen; 新規シート作成 over the middle of the main window.
      const QRect frame = w->frameGeometry(), free = w->screen()->availableGeometry();
      EXPECT_TRUE(free.contains(frame)) << action << " at " << frame.x() << ", " << frame.y();
      if (action == "Action_シート_新規") {
        const QPoint middle = Host()->WindowOf(*frmNestMain)->frameGeometry().center();
        // (within the frame Windows counts into a window's size and this screen draws none of)
        EXPECT_LE((frame.center() - middle).manhattanLength(), 20) << frame.center().x() << ", " << frame.center().y();
      }
      closed.push_back(action);
      // Closed as a user closes it: its cancel button (Esc) where it has one, which only hides it, else
      // its close box.
      QTest::keyClick(w, Qt::Key_Escape);
      if (w->isVisible()) w->close();
      ++next;
      opened = false;
      return;
    }
    if (QApplication::activeModalWidget() != nullptr) return;
    TfrmProgress& progress = *frmProgress;
    progress.Show();
    progress.Hide();
    exit_chosen = true;
    QTimer::singleShot(0, &owner, [] { frmNestMain->ActionOf("Action_終了").Run(); });
    // The run must end at once, not at the test's one-minute watch.
    QTimer::singleShot(5000, &owner, [&ended_in_time] {
      ended_in_time = false;
      vb::EndQtApplication();
    });
  });
  steps.start(20);
  Run_Ruza_Watched(owner, {}, yes_to_exit);
  EXPECT_EQ(closed.size(), windows.size());
  EXPECT_TRUE(asked_to_exit);
  EXPECT_TRUE(ended_in_time) << "Ruza's event loop ran on after 終了";
}

// A first start asks "設定が初期化されました。設定しますか？"; the user answers OK and is shown the global
// settings, then, once those are closed, the machine settings; after both the main window comes up.
TEST_F(RuzaScreenTest, AnsweringOkToTheFirstStartQuestionShowsTheGlobalThenTheMachineSettings) {
  std::ofstream(home_ / "NestPath.dat", std::ios::binary) << (home_ / "NESTData" / "1").string() << "\r\n";
  bool asked = false;
  const Ruza_Box_Answer ok_to_setup = [&asked](QMessageBox& box) {
    if (!box.text().contains(QString("設定が初期化されました。設定しますか？"))) return false;
    asked = true;
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    if (ok == nullptr) return false;
    ok->click();
    return true;
  };
  // Each settings dialog, as it stands on screen, is noted and closed with its OK button; after the second
  // the user closes Ruza.
  std::vector<std::string> shown;
  // The watch needs the application's event loop: made here, when this test is the process's first, the
  // timer would otherwise never fire and Ruza would wait on its first dialog.
  vb::testing::TestApp();
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&shown] {
    if (shown.size() == 2 && QApplication::activeModalWidget() == nullptr && Ruza_Main_On_Screen()) {
      Host()->WindowOf(*frmNestMain)->close();
      return;
    }
    const auto on_screen = [](vb::Form& f) {
      QWidget* w = Host()->WindowOf(f);
      return w != nullptr && w->isVisible();
    };
    if (frm全体設定.IsLoaded() && on_screen(*frm全体設定)) {
      shown.push_back(Host()->WindowOf(*frm全体設定)->windowTitle().toStdString());
      frm全体設定->Button_OK.UserClick();
    } else if (frm機械設定.IsLoaded() && on_screen(*frm機械設定)) {
      shown.push_back(Host()->WindowOf(*frm機械設定)->windowTitle().toStdString());
      frm機械設定->Button_OK.UserClick();
    }
  });
  watch.start(20);
  // The main window stands on screen while the dialogs of its start are still to come.
  Run_Ruza_And_Look([](TfrmNestMain&, QWidget*) {}, {}, ok_to_setup);
  EXPECT_TRUE(asked);
  EXPECT_EQ(shown, (std::vector<std::string>{"全体設定", "機械設定"}));
}

// The user floats the sheet list away from the dock panel and closes Ruza; started again, the list
// floats where it was left and the parts list stays docked.
TEST_F(RuzaScreenTest, AMovedDockListStaysWhereItWasAfterARestart) {
  std::ofstream(home_ / "NestPath.dat", std::ios::binary) << (home_ / "NESTData" / "1").string() << "\r\n";
  QPoint left_at;
  Run_Ruza_And_Look([&](TfrmNestMain& main, QWidget* window) {
    ASSERT_EQ(frmDuctSheetList->HostDockSite(), &main.MyPanel);
    ASSERT_TRUE(vb::DockSite::UserFloat(*frmDuctSheetList, 600 * 15, 250 * 15));
    QCoreApplication::processEvents();
    QWidget* list = Host()->WindowOf(*frmDuctSheetList);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isWindow());
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(frmDuctSheetList->Visible);
    left_at = list->pos();
    window->close();
  });
  Reset_All_State();
  Install_Ruza();
  Run_Ruza_And_Look([&](TfrmNestMain& main, QWidget* window) {
    EXPECT_EQ(frmDuctSheetList->HostDockSite(), nullptr);
    EXPECT_FALSE(frmDuctSheetList->Dock.Docked);
    QWidget* list = Host()->WindowOf(*frmDuctSheetList);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isWindow());
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->pos(), left_at);
    EXPECT_EQ(frmDuctPartsList->HostDockSite(), &main.MyPanel);
    window->close();
  });
}

}  // namespace
}  // namespace nest
