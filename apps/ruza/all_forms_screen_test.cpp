// Every form of Ruza on a screen (a virtual X server in CTest): the program starts as main() starts it on a
// fresh home folder, then each form it declares is opened in turn. Each must open at its own size, not at
// the bare default window's 312 x 206, with every control the user sees whole inside its window, every
// list heading inside what is seen of its list, and the windows that come up over the main window over
// its middle. A
// screenshot of each goes to the test output folder.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "apps/ruza/ruza_screen_run.h"
#include "nest/shell/global_setting_form.h"
#include "nest/shell/machine_setting_form.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/old_setting_convert.h"
#include "nest/shell/printer_selection.h"
#include "nest/shell/progress_form.h"
#include "nest/shell/report_file_form.h"
#include "nest/shell/version_form.h"
#include "nest/windows/corner_move_pad.h"
#include "nest/windows/csv_export_window.h"
#include "nest/windows/cut_summary_reports.h"
#include "nest/windows/dxf_import_window.h"
#include "nest/windows/maintenance_window.h"
#include "nest/windows/nc_viewer.h"
#include "nest/windows/new_sheet_dialog.h"
#include "nest/windows/part_list_window.h"
#include "nest/windows/property_window.h"
#include "nest/windows/sheet_list_window.h"
#include "nest/windows/sheet_window.h"
#include "nest/windows/stock_parts_window.h"
#include "nest/windows/vpn_connect.h"
#include "nest/windows/windows_install.h"
#include "nest/windows/windows_state_reset.h"
#include "platform/files/test_folder.h"
#include "platform/qt/qt_layout_check.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

// The main window's dock panel is as wide as the windows docked in it: on a first start nothing is docked
// there yet, and it has no width. The status bar's panel of the hand-over folder shows the shop's path,
// as long as the folder is. A one-pixel box that only takes the keyboard focus stands under the menu bar.
// The corner-move pad's buttons are 40 pixels at a step of 39, sharing their edges as designed. The NC
// viewer's picture is the loaded program's, empty until one is loaded; the stock window's save button is
// hidden whenever the window comes up (the walk shows the window without its own start).
bool Excused(const std::string& form, const vb::Control& c) {
  return (form == "frmNestMain" && (c.Name == "MyPanel" || c.Name == "Panel_Statas_展開フォルダー名")) ||
         (form == "frmCornerMove" && c.TypeName() == std::string("Panel")) ||
         ((form == "frmNCDataView" || form == "frmDXFMain") && c.Name == "Edit_Focus") ||
         (form == "frmNCDataView" && c.Name == "Image_NCDataImage") ||
         (form == "frmストック部品" && c.Name == "Button_StockSave");
}

// The windows that come up over the middle of the main window.
const std::map<std::string, std::string> kCentredOnMain = {
    {"frm報告ファイル", "frmNestMain"}, {"frmVersion", "frmNestMain"}, {"frmLupe", "frmNestMain"},
    {"frmAWSCSV", "frmNestMain"},     {"frmNewSheet", "frmNestMain"}, {"frmProgress", "frmNestMain"},
};

TEST(RuzaAllFormsScreenTest, EveryFormOpensAtItsSizeWithEveryControlInView) {
  const char* source = std::getenv("HELMCAM_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  const std::set<std::string> declared = vb::testing::DeclaredForms(source, {"nest"});
  Fresh_Ruza_Home();  // with Ruza's install, as main() does before the start-up
  Run_Ruza_And_Look([&](TfrmNestMain&, QWidget* window) {
    vb::testing::FormWalk walk;
    walk.excused = Excused;
    walk.stay = {"frmNestMain"};
    walk.centred_on = kCentredOnMain;
    // The property window opens by its tab on the dock tab set's strip, beside the strip.
    walk.opened_by["frmDuctProperty"] = [] {
      auto* strip = Ruza_Screen_Host()->WidgetOf(frmNestMain->DockTabSet)->findChild<QTabBar*>();
      ASSERT_NE(strip, nullptr);
      for (int i = 0; i < strip->count(); ++i) {
        if (strip->tabText(i).toStdString() == frmDuctProperty->Caption.get())
          QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(i).center());
      }
    };
    // Every heading of every list reads whole where the list first shows, docked lists at the dock's
    // own width, without the user widening a window or scrolling sideways.
    walk.headings_in_view = true;
    vb::testing::OpenEveryForm(*Ruza_Screen_Host(), declared, walk);
    window->close();
  });
  Reset_All_State();
}

}  // namespace
}  // namespace nest
