// Ruza on a screen with its DXF window: the main window's "DXF" shows the window, a square plate with a
// hole and its name is read from DXF, listed and previewed, and added to the part list as a DXF part. The
// window is saved as a PNG in the test output folder for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "apps/ruza/ruza_screen_run.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/nest_main.h"
#include "nest/windows/dxf_import_window.h"
#include "nest/windows/part_list_window.h"
#include "nest/windows/windows_install.h"
#include "nest/windows/windows_state_reset.h"
#include "platform/files/test_folder.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_test_support.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

vb::QtFormsHost* Host() { return dynamic_cast<vb::QtFormsHost*>(vb::CurrentFormsHost()); }

TEST(DXFImportScreenTest, APlateReadFromDXFIsPreviewedAndAddedToThePartList) {
  Reset_All_State();
  const fs::path home = vb::testing::FreshTestFolder();
  setenv("HELMCAM_HOME", home.c_str(), 1);
  unsetenv("HELMCAM_HEADLESS");
  const char* source = std::getenv("HELMCAM_SOURCE_DIR");
  const fs::path drawing = fs::path(source ? source : ".") / "platform" / "dxf" / "testdata" / "square_hole.dxf";
  Install_Ruza();

  vb::testing::TestApp();
  QObject owner;
  bool shown = false;
  vb::testing::WhenReady(
      &owner, Ruza_Main_On_Screen,
      [&] {
        TfrmNestMain& main = *frmNestMain;
        // No questions before or after the registration, and the window stays open for its picture.
        MainSetting->Record().SetFlag(main_offset::ConfirmTable + 8, false);
        MainSetting->Record().SetFlag(main_offset::ConfirmTable + 10, false);
        QObject* dxf_owner = new QObject(&owner);
        vb::testing::WhenReady(
            dxf_owner,
            [] {
              return frmDXFMain.IsLoaded() && Host()->WindowOf(*frmDXFMain) != nullptr &&
                     Host()->WindowOf(*frmDXFMain)->isVisible();
            },
            [&] {
              shown = true;
              TfrmDXFMain& dxf = *frmDXFMain;
              dxf.OpenDXFFile(drawing);
              dxf.PageControl.UserSelectPage(0);
              ASSERT_EQ(dxf.ListView_Parts.ItemCount(), 1);
              EXPECT_EQ(dxf.ListView_Parts.CellText(0, 1), "角板１");
              dxf.ListView_Parts.SetCellText(0, 2, "2");
              dxf.Action_実行_ダクト部品出力.Run();
              dxf.ListView_Parts.UserSelect(0);
              for (int i = 0; i < 20; ++i) {
                QCoreApplication::processEvents();
                QTest::qWait(10);
              }
              vb::testing::Screenshot(Host()->WindowOf(dxf), "ruza_dxf_import.png");
              dxf.Action_ファイル_閉じる.Run();
            });
        main.ActionOf("Action_DXF").Run();
        ASSERT_EQ(frmDuctPartsList->ListView.ItemCount(), 1);
        EXPECT_EQ(frmDuctPartsList->PartOfRow(0)->Header->DuctKindID, kDuctKindDXFParts);
        EXPECT_EQ(frmDuctPartsList->PartOfRow(0)->Remaining, 2);
        Host()->WindowOf(main)->close();
      });
  Run_Ruza_Watched(owner);
  EXPECT_TRUE(shown) << "the DXF window never came on screen";
  Reset_All_State();
}

}  // namespace
}  // namespace nest
