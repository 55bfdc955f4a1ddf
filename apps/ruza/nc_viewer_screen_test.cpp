// Ruza's NC viewer on a screen, opened from the main window's tools menu as a shop opens it: on the sample
// hand-over, after every piece was nested and the sheets' NC programs written, the viewer shows the last
// program; its menu bar and tool bar carry the open, run, restart, close and help actions, the user steps
// the program through both (the tool bar's buttons clicked with the mouse) and the drawing area fills its
// part of the window as the window is sized. On an English desktop the same bars read English. The
// viewer is saved as PNGs in the test output folder for a person to look at.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apps/ruza/ruza_handover_screen_fixture.h"
#include "apps/ruza/ruza_screen_run.h"
#include "nest/draw/draw_class.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/nest_main.h"
#include "nest/windows/nc_viewer.h"
#include "nest/windows/sheet_list_window.h"
#include "platform/files/test_folder.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_test_support.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

vb::QtFormsHost* Host() { return Ruza_Screen_Host(); }

// The texts of a bar's or menu's actions, separators left out.
QStringList Texts(const QList<QAction*>& actions) {
  QStringList out;
  for (QAction* a : actions) {
    if (!a->isSeparator()) out << a->text();
  }
  return out;
}

QMenuBar* MenuBarOf(vb::MainMenu& menu) { return qobject_cast<QMenuBar*>(Host()->WidgetOf(menu)); }
QToolBar* ToolBarOf(vb::ToolBar& bar) { return qobject_cast<QToolBar*>(Host()->WidgetOf(bar)); }

// The item `item` of the menu `menu` on a menu bar as it stands now (the bars are built afresh whenever
// one of their actions changes), or null.
QAction* MenuItem(QMenuBar* bar, const QString& menu, const QString& item) {
  if (bar == nullptr) return nullptr;
  for (QAction* top : bar->actions()) {
    if (top->text() != menu || top->menu() == nullptr) continue;
    for (QAction* a : top->menu()->actions()) {
      if (a->text() == item) return a;
    }
  }
  return nullptr;
}

// The menus of a bar with their items, each menu's items after its own text.
std::vector<QStringList> Menus(QMenuBar* bar) {
  std::vector<QStringList> out;
  for (QAction* top : bar->actions()) {
    QStringList texts{top->text()};
    if (top->menu() != nullptr) texts << Texts(top->menu()->actions());
    out.push_back(texts);
  }
  return out;
}

// The button of a tool bar's action, as the bar stands now, or null.
QWidget* ToolButton(QToolBar* bar, const QString& text) {
  if (bar == nullptr) return nullptr;
  for (QAction* a : bar->actions()) {
    if (a->text() == text) return bar->widgetForAction(a);
  }
  return nullptr;
}

bool ShownOnScreen(vb::Form& form) {
  return form.IsLoaded() && Host()->WindowOf(form) != nullptr && Host()->WindowOf(form)->isVisible();
}

// Lets the window system and the host finish what a click or a resize started, until `done` holds.
bool Settle(const std::function<bool()>& done) {
  for (int i = 0; i < 500 && !done(); ++i) {
    QCoreApplication::processEvents();
    QTest::qWait(5);
  }
  return done();
}

// The drawing area fills the centre panel, and the viewer draws over the whole of it.
void ExpectDrawingFillsItsPanel(TfrmNCDataView& viewer) {
  QWidget* box = Host()->WidgetOf(viewer.PaintBox_Center);
  QWidget* panel = Host()->WidgetOf(viewer.Panel_CenterCenter);
  ASSERT_NE(box, nullptr);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(box->geometry(), panel->rect());
  ASSERT_NE(viewer.ViewerSink, nullptr);
  EXPECT_EQ(viewer.ViewerSink->ViewWidth, box->width());
  EXPECT_EQ(viewer.ViewerSink->ViewHeight, box->height());
  EXPECT_EQ(PixelsOf(viewer.PaintBox_Center.PictureWidth()), box->width());
  EXPECT_EQ(PixelsOf(viewer.PaintBox_Center.PictureHeight()), box->height());
}

using NCViewerScreenTest = testing::RuzaSampleScreenTest;

TEST_F(NCViewerScreenTest, TheViewerFromTheToolsMenuStepsTheLastProgramThroughItsMenuAndToolBar) {
  bool stepped = false;
  Run_Ruza_And_Look([&](TfrmNestMain& main, QWidget* window) {
    // No questions before the nesting and the NC data.
    MainSetting->Record().SetFlag(main_offset::ConfirmTable + 1, false);
    MainSetting->Record().SetFlag(main_offset::ConfirmTable + 2, false);
    main.ActionOf("Action_自動ネスティングすべて").Run();
    main.ActionOf("Action_NCデータ作成すべて").Run();
    const std::string program = frmDuctSheetList->LastNCFile;
    ASSERT_TRUE(fs::is_regular_file(fs::u8path(program))) << program;

    QObject viewer_owner;
    vb::testing::WhenReady(&viewer_owner, [] { return ShownOnScreen(*frmNCDataView); }, [&] {
      TfrmNCDataView& viewer = *frmNCDataView;
      QWidget* shown = Host()->WindowOf(viewer);
      QMenuBar* bar = MenuBarOf(viewer.MainMenu);
      ASSERT_NE(bar, nullptr);
      EXPECT_EQ(Menus(bar), (std::vector<QStringList>{{"ファイル(&F)", "NCデータ　開く", "閉じる"},
                                                      {"NC実行(&R)", "１行　実行", "１部品　実行", "最後まで実行", "最初から"},
                                                      {"ヘルプ(&H)", "ヘルプ", "NCデータ表示について"}}));
      ASSERT_NE(ToolBarOf(viewer.ActionToolBar), nullptr);
      EXPECT_TRUE(ToolBarOf(viewer.ActionToolBar)->isVisible());
      EXPECT_EQ(Texts(ToolBarOf(viewer.ActionToolBar)->actions()),
                (QStringList{"NCデータ　開く", "１行　実行", "１部品　実行", "最後まで実行", "最初から", "閉じる", "ヘルプ"}));
      // The program of the last NC output, with its picture's path below; the program's lines and "END".
      EXPECT_EQ(viewer.StatusBar.Panel(TfrmNCDataView::kPanelNCDataFileName).Text, program + ".bmp");
      const int16_t lines = viewer.ListBox.ListCount();
      ASSERT_GT(lines, 3);
      EXPECT_EQ(viewer.ListBox.List(static_cast<int16_t>(lines - 1)), "END");
      EXPECT_EQ(viewer.ListBox.ListIndex, 0);
      ExpectDrawingFillsItsPanel(viewer);

      // One line from the menu: the next line is the current one.
      QAction* one_line = MenuItem(MenuBarOf(viewer.MainMenu), "NC実行(&R)", "１行　実行");
      ASSERT_NE(one_line, nullptr);
      one_line->trigger();
      EXPECT_EQ(viewer.ListBox.ListIndex, 1);
      // One part from the tool bar, clicked: the head goes on past the first part's lines.
      QWidget* one_part = ToolButton(ToolBarOf(viewer.ActionToolBar), "１部品　実行");
      ASSERT_NE(one_part, nullptr);
      QTest::mouseClick(one_part, Qt::LeftButton);
      EXPECT_GT(viewer.ListBox.ListIndex, 1);
      EXPECT_LT(viewer.ListBox.ListIndex, lines - 1);
      // To the end, clicked: the program's end stops the three run actions in both bars.
      QTest::mouseClick(ToolButton(ToolBarOf(viewer.ActionToolBar), "最後まで実行"), Qt::LeftButton);
      EXPECT_EQ(viewer.ListBox.ListIndex, lines - 1);
      QCoreApplication::processEvents();
      for (const char* run : {"１行　実行", "１部品　実行", "最後まで実行"}) {
        SCOPED_TRACE(run);
        ASSERT_NE(MenuItem(MenuBarOf(viewer.MainMenu), "NC実行(&R)", run), nullptr);
        EXPECT_FALSE(MenuItem(MenuBarOf(viewer.MainMenu), "NC実行(&R)", run)->isEnabled());
        ASSERT_NE(ToolButton(ToolBarOf(viewer.ActionToolBar), run), nullptr);
        EXPECT_FALSE(ToolButton(ToolBarOf(viewer.ActionToolBar), run)->isEnabled());
      }
      EXPECT_TRUE(MenuItem(MenuBarOf(viewer.MainMenu), "NC実行(&R)", "最初から")->isEnabled());
      vb::testing::Screenshot(shown, "ruza_nc_viewer_at_end.png");
      // From the start, from the menu: the first line again, and stepping is open again.
      MenuItem(MenuBarOf(viewer.MainMenu), "NC実行(&R)", "最初から")->trigger();
      EXPECT_EQ(viewer.ListBox.ListIndex, 0);
      QCoreApplication::processEvents();
      EXPECT_TRUE(ToolButton(ToolBarOf(viewer.ActionToolBar), "１行　実行")->isEnabled());

      // The user makes the window smaller: the drawing area and its picture follow.
      if (shown->isMaximized()) shown->showNormal();
      const QSize before = Host()->WidgetOf(viewer.PaintBox_Center)->size();
      shown->resize(shown->width() - 200, shown->height() - 150);
      EXPECT_TRUE(Settle([&] { return Host()->WidgetOf(viewer.PaintBox_Center)->size() != before; }));
      EXPECT_TRUE(Settle([&] { return viewer.ViewerSink->ViewWidth == Host()->WidgetOf(viewer.PaintBox_Center)->width(); }));
      ExpectDrawingFillsItsPanel(viewer);
      vb::testing::Screenshot(shown, "ruza_nc_viewer_smaller.png");

      stepped = true;
      QTest::mouseClick(ToolButton(ToolBarOf(viewer.ActionToolBar), "閉じる"), Qt::LeftButton);
    });
    // The user opens the viewer from the tools menu; it is modal and ends when closed.
    QAction* show = MenuItem(MenuBarOf(main.ActionMainMenuBar), "ツール(&T)　", "NCデータ表示");
    ASSERT_NE(show, nullptr);
    show->trigger();
    EXPECT_FALSE(ShownOnScreen(*frmNCDataView));
    window->close();
  }, {}, Ruza_Go_On_With_NC);
  EXPECT_TRUE(stepped) << "the NC viewer never came on screen";
}

// The same bars on an English desktop, a first start with no program to show: the bars read English, the
// run actions wait for a program and the drawing area fills its panel all the same.
class NCViewerEnglishScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Fresh_Ruza_Home();
    const char* lang = std::getenv("HELMCAM_LANG");
    saved_lang_ = lang ? std::optional<std::string>(lang) : std::nullopt;
    ::setenv("HELMCAM_LANG", "en", 1);
  }
  void TearDown() override {
    if (saved_lang_) {
      ::setenv("HELMCAM_LANG", saved_lang_->c_str(), 1);
    } else {
      ::unsetenv("HELMCAM_LANG");
    }
    Reset_All_State();
  }
  std::optional<std::string> saved_lang_;
};

TEST_F(NCViewerEnglishScreenTest, TheViewersBarsReadEnglish) {
  bool looked = false;
  Run_Ruza_And_Look([&](TfrmNestMain& main, QWidget* window) {
    QObject viewer_owner;
    vb::testing::WhenReady(&viewer_owner, [] { return ShownOnScreen(*frmNCDataView); }, [&] {
      TfrmNCDataView& viewer = *frmNCDataView;
      EXPECT_EQ(Host()->WindowOf(viewer)->windowTitle(), QString("NC data view"));
      QMenuBar* bar = MenuBarOf(viewer.MainMenu);
      ASSERT_NE(bar, nullptr);
      EXPECT_EQ(Menus(bar), (std::vector<QStringList>{{"&File", "Open NC data", "Close"},
                                                      {"&Run", "Run 1 line", "Run 1 part", "Run to the end", "From the start"},
                                                      {"&Help", "Help", "About the NC data view"}}));
      QToolBar* tools = ToolBarOf(viewer.ActionToolBar);
      ASSERT_NE(tools, nullptr);
      EXPECT_EQ(Texts(tools->actions()),
                (QStringList{"Open NC data", "Run 1 line", "Run 1 part", "Run to the end", "From the start", "Close", "Help"}));
      // No program yet: nothing to step.
      for (const char* run : {"Run 1 line", "Run 1 part", "Run to the end", "From the start"}) {
        SCOPED_TRACE(run);
        ASSERT_NE(ToolButton(tools, run), nullptr);
        EXPECT_FALSE(ToolButton(tools, run)->isEnabled());
      }
      ExpectDrawingFillsItsPanel(viewer);
      vb::testing::Screenshot(Host()->WindowOf(viewer), "ruza_nc_viewer_english.png");
      looked = true;
      QTest::mouseClick(ToolButton(tools, "Close"), Qt::LeftButton);
    });
    QAction* show = MenuItem(MenuBarOf(main.ActionMainMenuBar), "&Tools", "Show NC data");
    ASSERT_NE(show, nullptr);
    show->trigger();
    EXPECT_FALSE(ShownOnScreen(*frmNCDataView));
    window->close();
  });
  EXPECT_TRUE(looked) << "the NC viewer never came on screen";
}

}  // namespace
}  // namespace nest
