// A sheet window on a screen (a virtual X server in CTest), on its own: a sheet with three parts is shown,
// the user clicks one part, which is drawn as selected, and the window is saved as PNG for a person to
// look at.
#include <QApplication>
#include <QTest>

#include "nest/model/sheet_model.h"
#include "nest/shape/part_table.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/ruza_folders.h"
#include "nest/windows/sheet_window.h"
#include "nest/windows/windows_install.h"
#include "nest/windows/windows_state_reset.h"
#include "platform/files/test_folder.h"
#include "platform/qt/qt_test_support.h"

namespace nest {
namespace {

using vb::testing::Screenshot;

class SheetWindowScreenTest : public vb::testing::QtHostTest {
 protected:
  void SetUp() override {
    QtHostTest::SetUp();
    Reset_All_State();
    Install_Ruza();
    const auto home = vb::testing::FreshTestFolder() / "home";
    setenv("HELMCAM_HOME", home.c_str(), 1);
    SetRuzaFolders(home);
    std::filesystem::create_directories(NestFolder);
    MainSetting = std::make_unique<T_MainSettingClass>();
    MainSetting->SetDefault();
  }
  void TearDown() override {
    QtHostTest::TearDown();
    MainSetting.reset();
    Reset_All_State();
  }
  static ShapeRecord Rectangle(T_DuctSheetDataClass& sheet, DPoint at, double w, double h) {
    T_ShapeDataClass& s = *sheet.Store;
    ShapeRecord t = s.NewPartsHeader();
    t.SetPen(0x8A);
    ShapeRecord p = s.BeginParts(t);
    s.AddMove({0, 0}, 0);
    for (const DPoint step : {DPoint{w, 0}, DPoint{0, h}, DPoint{-w, 0}, DPoint{0, -h}}) s.AddLineTo(step, kJointCutLine);
    s.EndParts();
    p.SetDouble(kPartX, at.x);
    p.SetDouble(kPartY, at.y);
    SetPartsPlaced(p, true);
    s.RecomputeParts(p);
    return p;
  }
};

TEST_F(SheetWindowScreenTest, AClickedPartShowsSelectedOnTheSheet) {
  T_MachineSettingClass machine(1);
  T_DuctSheetDataClass sheet(&machine);
  sheet.SetSize(3600, 1830);
  sheet.SheetNumber = 1;
  sheet.Material = 1;
  sheet.Thickness = 1;
  Rectangle(sheet, {10, 10}, 1200, 600);
  const ShapeRecord picked = Rectangle(sheet, {1230, 10}, 800, 900);
  Rectangle(sheet, {10, 630}, 1500, 400);
  const vb::Rect place{0, 0, 720, 400};
  TfrmDuctDrawSheet w(&sheet, &place);
  // Shown on its own, without the main window's MDI area around it.
  w.MDIChild = false;
  w.Show();
  QWidget* window = host_->WindowOf(w);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(window->windowTitle(), QString("  1_亜鉛05"));
  w.Sink->Redraw();  // as the paint box's first paint does

  // A click on the second part's right side picks it.
  TPoint at;
  const DPoint side{2030, 400};
  w.Sink->WorldToScreen(&at, &side, 1);
  w.PaintBoxMouseDown(vb::vbLeftButton, 0, at.x, at.y);
  w.PaintBoxMouseUp(vb::vbLeftButton, 0, at.x, at.y);
  EXPECT_TRUE(IsPartsSelected(picked));
  QCoreApplication::processEvents();
  Screenshot(window, "sheet_window.png");
  EXPECT_TRUE(errors_.empty());
}

}  // namespace
}  // namespace nest
