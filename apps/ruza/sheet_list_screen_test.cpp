// Ruza on a screen started on a small hand-over folder (two plates of a job, three pieces): the menu's
// "自動ネスティング　すべて" nests every piece, the sheet list fills with the sheets and their windows are
// tiled over the main window. The main window is saved as a PNG in the test output folder for a person
// to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "apps/ruza/ruza_on_screen.h"
#include "nest/exchange/handover_test_fixture.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/nest_main.h"
#include "nest/windows/part_list_window.h"
#include "nest/windows/sheet_list_window.h"
#include "nest/windows/windows_install.h"
#include "nest/windows/windows_state_reset.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_test_support.h"

namespace nest {
namespace {

class SheetListScreenTest : public testing::HandoverReaderTest {
 protected:
  void SetUp() override {
    Reset_All_State();
    HandoverReaderTest::SetUp();
    setenv("HELMCAM_HOME", home.c_str(), 1);
    unsetenv("HELMCAM_HEADLESS");
  }
  void TearDown() override {
    HandoverReaderTest::TearDown();
    Reset_All_State();
  }
  static vb::QtFormsHost* Host() { return dynamic_cast<vb::QtFormsHost*>(vb::CurrentFormsHost()); }
};

TEST_F(SheetListScreenTest, AutomaticNestingOfEverythingFillsTheListAndTilesTheSheetWindows) {
  PutJobDatabase({11, 12});
  PutKinds({11, 12});
  Put("座標.dat", Bytes({98, 1, 99, 4, 0, 0, 1, 1000, 0, 1, 0, 400, 1, -1000, 0, 1, 0, -400, 253,            //
                         98, 1, 99, 4, 0, 0, 1, 600, 0, 1, 0, 200, 1, -300, 0, 1, 0, 300, 1, -300, 0, 1, 0, -500,  //
                         253,                                                                                     //
                         98, 2, 99, 4, 0, 0, 1, 800, 0, 1, -200, 300, 1, -400, 0, 1, -200, -300, 253, 255}));
  std::ofstream(home / "NestPath.dat", std::ios::binary) << folder.string() << "\r\n";
  Install_Ruza_Windows();

  vb::testing::TestApp();
  QObject owner;
  bool looked = false;
  vb::testing::WhenReady(
      &owner,
      [] {
        return frmNestMain.IsLoaded() && frmNestMain->Startup_Idle_Done() && Host() != nullptr &&
               Host()->WindowOf(*frmNestMain) != nullptr && Host()->WindowOf(*frmNestMain)->isVisible();
      },
      [&] {
        looked = true;
        TfrmNestMain& main = *frmNestMain;
        QWidget* window = Host()->WindowOf(main);
        TfrmDuctPartsList& parts = *frmDuctPartsList;
        TfrmDuctSheetList& list = *frmDuctSheetList;
        ASSERT_EQ(parts.ListView.ItemCount(), 3);
        // The list's pop-up menu runs the main window's actions.
        EXPECT_EQ(list.PageControl_List.PopupMenu.get(), &list.PopupMenu);
        EXPECT_EQ(list.PopupMenu_NCRelease.ShownCaption(), "シート　NC化解除");
        EXPECT_EQ(list.PopupMenu_SplitLines.ShownCaption(), "シート　直線分割");
        list.Show();
        main.MyPanel.UserDockDrop(list);
        // No confirmation question before the nesting.
        MainSetting->Record().SetFlag(main_offset::ConfirmTable + 1, false);
        main.ActionOf("Action_自動ネスティングすべて").Run();
        QCoreApplication::processEvents();

        ASSERT_GE(list.ListView.ItemCount(), 1);
        int32_t placed = 0;
        for (int32_t row = 0; row < list.ListView.ItemCount(); ++row) {
          T_DuctSheetDataClass* sheet = list.SheetOfRow(row);
          placed += sheet->PartsCount;
          EXPECT_EQ(list.ListView.CellText(row, 1), std::to_string(row + 1));
          // Every sheet of the first page has its window, tiled over the main window's client area.
          ASSERT_NE(sheet->Window, nullptr) << row;
          QWidget* sheet_window = Host()->WindowOf(*sheet->Window);
          ASSERT_NE(sheet_window, nullptr);
          EXPECT_TRUE(sheet_window->isVisible());
        }
        int32_t pieces = 0;
        for (int32_t row = 0; row < parts.ListView.ItemCount(); ++row) {
          EXPECT_EQ(parts.PartOfRow(row)->Remaining, 0);
          pieces += parts.PartOfRow(row)->Placed;
        }
        EXPECT_EQ(placed, pieces);
        bool told_done = false;
        for (const LogItem& item : MessageLog) told_done = told_done || item.Caption == "自動ネスティング完了。";
        EXPECT_TRUE(told_done);
        list.ListView.UserSelect(0);
        for (int i = 0; i < 20; ++i) {
          QCoreApplication::processEvents();
          QTest::qWait(10);
        }
        vb::testing::Screenshot(window, "ruza_sheet_list_tiled_sheets.png");
        list.CloseAllSheetWindows();
        window->close();
      });
  QTimer::singleShot(60000, &owner, [] {
    ADD_FAILURE() << "Ruza still running after a minute";
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    vb::EndQtApplication();
  });
  QObject answering;
  vb::testing::WhenReady(&answering, [] { return vb::testing::VisibleMessageBox() != nullptr; }, [] {
    if (QMessageBox* box = vb::testing::VisibleMessageBox()) box->reject();
  });
  static char name[] = "ruza";
  static char* argv[] = {name, nullptr};
  int argc = 1;
  EXPECT_EQ(Run_Ruza_On_Screen(argc, argv, {}, "ruza"), 0);
  EXPECT_TRUE(looked) << "the main window never came on screen";
}

}  // namespace
}  // namespace nest
