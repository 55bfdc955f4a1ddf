// The machine and global settings dialogs on a screen (a virtual X server in CTest): the user opens a few
// pages, types into the boxes and presses OK; each dialog is saved as PNG for a person to look at.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "nest/shell/global_setting_form.h"
#include "nest/shell/machine_setting_form.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/ruza_folders.h"
#include "nest/shell/shell_state_reset.h"
#include "platform/files/test_folder.h"
#include "platform/qt/qt_test_support.h"

namespace nest {
namespace {

using vb::testing::Screenshot;

class SettingsDialogsScreenTest : public vb::testing::QtHostTest {
 protected:
  void SetUp() override {
    QtHostTest::SetUp();
    Reset_Nest_Shell_State();
    const auto home = vb::testing::FreshTestFolder() / "home";
    setenv("HELMCAM_HOME", home.c_str(), 1);
    SetRuzaFolders(home);
    std::filesystem::create_directories(NestFolder);
    LaserSetting = std::make_unique<T_LaserSettingClass>();
    MainSetting = std::make_unique<T_MainSettingClass>();
    MainSetting->LoadFromFile();
  }
  void TearDown() override {
    QtHostTest::TearDown();
    Reset_Nest_Shell_State();
  }
  template <class W>
  W& Widget(const vb::Control& c) {
    auto* w = qobject_cast<W*>(host_->WidgetOf(c));
    if (w == nullptr) throw std::runtime_error("no widget of its kind for " + c.FullName());
    return *w;
  }
  void Click(const vb::Control& c) { QTest::mouseClick(&Widget<QAbstractButton>(c), Qt::LeftButton); }
};

TEST_F(SettingsDialogsScreenTest, TheMachineSettingsDialogShowsItsPagesAndTakesTypedValues) {
  frm機械設定->FormShow();
  frm機械設定->Show();
  Tfrm機械設定& f = *frm機械設定;
  QWidget* window = host_->WindowOf(f);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  Activate(f);
  EXPECT_EQ(window->windowTitle(), QString("機械設定"));
  EXPECT_EQ(Widget<QLineEdit>(f.Edit_W).text(), QString("3600"));
  Screenshot(window, "machine_settings_table.png");

  // The sheet page of 亜鉛: the user types a new 0.5 mm sheet width.
  Click(*f.ActionButton[1]);
  EXPECT_EQ(f.ShownPage(), 1);
  QLineEdit& w05 = Widget<QLineEdit>(*f.SheetRow[1].W);
  QTest::mouseClick(&w05, Qt::LeftButton);
  w05.selectAll();
  QTest::keyClicks(&w05, "30x00");  // the letter is not taken
  EXPECT_EQ(f.SheetRow[1].W->Text.get(), "3000");
  QCoreApplication::processEvents();
  Screenshot(window, "machine_settings_sheets.png");

  // The NC file page, and the laser page of a laser machine.
  Click(*f.ActionButton[10]);
  QCoreApplication::processEvents();
  Screenshot(window, "machine_settings_nc_file.png");
  Click(*f.ActionButton[9]);
  f.ComboBox_MachineTypeID.ListIndex = 3;
  Click(*f.ActionButton[17]);
  QCoreApplication::processEvents();
  Screenshot(window, "machine_settings_laser.png");

  Click(f.Button_OK);
  EXPECT_EQ(CurrentMachineSetting->GetSheet(1, 1).Width, 3000);
  EXPECT_TRUE(CurrentMachineSetting->IsLaser());
  EXPECT_TRUE(errors_.empty());
}

TEST_F(SettingsDialogsScreenTest, TheGlobalSettingsDialogShowsItsPages) {
  frm全体設定->FormShow();
  frm全体設定->Show();
  Tfrm全体設定& f = *frm全体設定;
  QWidget* window = host_->WindowOf(f);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  Activate(f);
  EXPECT_EQ(window->windowTitle(), QString("全体設定"));
  Screenshot(window, "global_settings_confirm.png");
  Click(f.Action_シート_シート);
  QCoreApplication::processEvents();
  Screenshot(window, "global_settings_sheet.png");
  Click(f.Action_ネスティング_自動);
  QCoreApplication::processEvents();
  Screenshot(window, "global_settings_nesting.png");
  Click(f.Button_OK);
  EXPECT_EQ(MainSetting->Record().U16(main_offset::NestingSheetCount), 15);
  EXPECT_TRUE(errors_.empty());
}

}  // namespace
}  // namespace nest
