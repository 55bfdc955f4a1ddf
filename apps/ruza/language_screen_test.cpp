// Ruza started on a desktop whose locale is English, nothing else set: it writes and reads its English
// language file, and its menus, message pane and log show English. The window is saved as a PNG in the
// test output folder for a person to look at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>
#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apps/ruza/ruza_screen_run.h"
#include "nest/shell/global_setting_form.h"
#include "nest/shell/machine_setting_form.h"
#include "nest/shell/printer_selection.h"
#include "nest/shell/report_file_form.h"
#include "nest/windows/csv_export_window.h"
#include "nest/windows/cut_summary_reports.h"
#include "nest/windows/dxf_import_window.h"
#include "nest/windows/maintenance_window.h"
#include "nest/windows/nc_viewer.h"
#include "nest/windows/new_sheet_dialog.h"
#include "nest/windows/stock_parts_window.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/ui_words.h"
#include "nest/windows/part_list_window.h"
#include "nest/windows/sheet_list_window.h"
#include "nest/windows/windows_install.h"
#include "nest/windows/windows_state_reset.h"
#include "platform/files/test_folder.h"
#include "platform/qt/qt_caption_fit.h"
#include "platform/qt/qt_test_support.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

class RuzaLanguageScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Ruza's install as main() does before the start.
    home_ = Fresh_Ruza_Home();
    // The desktop in English: no setting of the suite's own, an English locale.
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
    Reset_All_State();
  }

  static vb::QtFormsHost* Host() { return Ruza_Screen_Host(); }
  // The texts cut off or left in Japanese on every page of the form's page controls, each with the page
  // it shows on.
  static std::vector<std::string> CutOffOnEveryPage(vb::Form& form) {
    std::vector<std::string> cut;
    const auto look = [&](const std::string& where) {
      QCoreApplication::processEvents();
      for (const std::string& c : vb::testing::Cut_Off(*Host(), form)) cut.push_back(where + ": " + c);
      for (const std::string& c : vb::testing::Japanese_Left(*Host(), form)) cut.push_back(where + ": Japanese " + c);
    };
    look("first page");
    for (vb::Control* c : form.Controls()) {
      auto* pages = dynamic_cast<vb::PageControl*>(c);
      if (pages == nullptr) continue;
      for (int32_t i = 0; i < pages->PageCount(); ++i) {
        if (!pages->Pages()[static_cast<std::size_t>(i)]->TabVisible) continue;
        pages->PageIndex = static_cast<int16_t>(i);
        look(pages->Pages()[static_cast<std::size_t>(i)]->Caption.get());
      }
    }
    return cut;
  }
  fs::path home_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(RuzaLanguageScreenTest, AnEnglishDesktopGetsRuzaInEnglish) {
  Run_Ruza_And_Look([&](TfrmNestMain& main, QWidget* window) {
    // The menu bar's menus, the message pane's tabs and an action, in English.
    auto* bar = qobject_cast<QMenuBar*>(Host()->WidgetOf(main.ActionMainMenuBar));
    ASSERT_NE(bar, nullptr);
    QStringList menus;
    for (QAction* a : bar->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&View", "&Run", "&Tools", "&Window", "&Help"}));
    EXPECT_EQ(main.ActionOf("Action_自動ネスティングすべて").Caption.get(), "Automatic nesting  All");
    auto* tab = qobject_cast<QAbstractButton*>(Host()->WidgetOf(main.PageControl_Message[1]));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->text(), QString("Log"));
    EXPECT_EQ(vb::testing::Cut_Off(*Host(), main), std::vector<std::string>{});
    // The docked lists read English too.
    EXPECT_EQ(frmDuctPartsList->Caption.get(), "Duct parts list");
    EXPECT_EQ(frmDuctSheetList->Caption.get(), "Duct sheet list");
    ASSERT_EQ(frmDuctSheetList->ListView.Columns().size(), 6u);
    EXPECT_EQ(frmDuctSheetList->ListView.Columns()[0].Text, "Plate kind");
    EXPECT_EQ(frmDuctSheetList->ListView.Columns()[2].Text, "Yield");

    // The log tells of the folder and of the first start's settings question in English words, joined
    // with blanks.
    QTest::mouseClick(tab, Qt::LeftButton);
    auto* log = qobject_cast<QTreeWidget*>(Host()->WidgetOf(main.ListView_Log));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->headerItem()->text(0), QString("Log"));
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(log->topLevelItemCount()));
    for (int i = 0; i < log->topLevelItemCount(); ++i) lines.push_back(log->topLevelItem(i)->text(0).toStdString());
    const auto logged = [&lines](const std::string& start) {
      for (const std::string& line : lines)
        if (line.rfind(start, 0) == 0) return true;
      return false;
    };
    EXPECT_TRUE(logged("Folder set. ( " + (home_ / "NESTData" / "1").string() + " )"));
    EXPECT_TRUE(logged("File loaded. ( " + (home_ / "Ruza" / "Ruza_en.lng").string() + " )"));
    EXPECT_TRUE(logged("The settings were initialised. Set it up now?"));
    // The empty hand-over folder is a system error, told in English.
    EXPECT_TRUE(logged("System error ( 05 )"));
    EXPECT_EQ(GetWords2(2, 3), "File was not found.");
    QCoreApplication::processEvents();
    vb::testing::Screenshot(window, "ruza_main_window_english.png");

    // The general settings dialog, its first page and its sheet page.
    frm全体設定->FormShow();
    frm全体設定->Show();
    Tfrm全体設定& settings = *frm全体設定;
    QWidget* dialog = Host()->WindowOf(settings);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QString("General settings"));
    EXPECT_EQ(settings.Button_Cansel.Caption.get(), "Cancel");
    EXPECT_EQ(vb::testing::Cut_Off(*Host(), settings), std::vector<std::string>{});
    vb::testing::Screenshot(dialog, "ruza_general_settings_english.png");
    settings.Action_シート_シート.UserClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(vb::testing::Cut_Off(*Host(), settings), std::vector<std::string>{});
    vb::testing::Screenshot(dialog, "ruza_general_settings_sheet_english.png");
    settings.Button_Cansel.UserClick();
    window->close();
  });
  // The English texts stand in their own file; the Japanese file is not written.
  EXPECT_TRUE(fs::exists(home_ / "Ruza" / "Ruza_en.lng"));
  EXPECT_FALSE(fs::exists(home_ / "Ruza" / "Ruza.lng"));
}

// Ruza's other dialogs on the English desktop: each takes its English texts from the language file, on
// every page, and none of them is cut off.
TEST_F(RuzaLanguageScreenTest, EveryDialogShowsEnglishOnEveryPageWithNothingCut) {
  Run_Ruza_And_Look([&](TfrmNestMain&, QWidget* window) {
    // The general settings' confirmations.
    frm全体設定->FormShow();
    frm全体設定->Show();
    QCoreApplication::processEvents();
    auto* confirmations = qobject_cast<QListWidget*>(Host()->WidgetOf(frm全体設定->CheckListBox_Check));
    ASSERT_NE(confirmations, nullptr);
    ASSERT_EQ(confirmations->count(), 11);
    EXPECT_EQ(confirmations->item(0)->text(), QString("Confirm after the interference check."));
    EXPECT_EQ(confirmations->item(10)->text(), QString("Close after registering DXF parts."));
    frm全体設定->Button_Cansel.UserClick();

    // The machine settings, page by page as its category buttons show them.
    frm機械設定->FormShow();
    frm機械設定->Show();
    Tfrm機械設定& machine = *frm機械設定;
    QCoreApplication::processEvents();
    EXPECT_EQ(Host()->WindowOf(machine)->windowTitle(), QString("Machine settings"));
    EXPECT_EQ(machine.Label_W.Caption.get(), "Table width");
    std::vector<std::string> cut;
    for (vb::CommandButton* page : machine.ActionButton) {
      if (page == nullptr || !page->Visible) continue;
      page->UserClick();
      QCoreApplication::processEvents();
      for (const std::string& c : vb::testing::Cut_Off(*Host(), machine)) cut.push_back(page->Caption.get() + ": " + c);
      for (const std::string& c : vb::testing::Japanese_Left(*Host(), machine)) {
        cut.push_back(page->Caption.get() + ": Japanese " + c);
      }
    }
    EXPECT_EQ(cut, std::vector<std::string>{});
    machine.Button_Cansel.UserClick();

    // The other dialogs, each by its English caption.
    const struct {
      vb::Form* form;
      const char* caption;
    } dialogs[] = {
        {&*frmDXFMain, "DXF"},           {&*frmNCDataView, "NC data view"}, {&*frm集計表, "Totals"},
        {&*frmCSV出力, "CSV output"},     {&*frm保守管理, "Maintenance"},      {&*frm報告ファイル, "Report file"},
        {&*frmプリンタ情報, "Printers"},  {&*frmストック部品, "Stock parts"},  {&*frmNewSheet, "New sheet"},
    };
    for (const auto& d : dialogs) {
      SCOPED_TRACE(d.form->Name);
      d.form->Show();
      QCoreApplication::processEvents();
      QWidget* shown = Host()->WindowOf(*d.form);
      ASSERT_NE(shown, nullptr);
      EXPECT_EQ(shown->windowTitle(), QString(d.caption));
      EXPECT_EQ(CutOffOnEveryPage(*d.form), std::vector<std::string>{});
      vb::testing::Screenshot(shown, "ruza_" + d.form->Name + "_english.png");
      d.form->Hide();
    }
    // A few texts of each, English.
    EXPECT_EQ(frmDXFMain->TabSheet_部品.Caption.get(), "Parts");
    EXPECT_EQ(frmDXFMain->ToolButton_DXFOut.Caption.get(), "DXF out");
    EXPECT_EQ(frmストック部品->Button_StockLoad.Caption.get(), "Read stock part");
    EXPECT_EQ(frmNewSheet->Button_OK.Caption.get(), "Create");
    EXPECT_EQ(frm保守管理->ListView_NCFolder.Columns()[1].Text, "Site No.");
    window->close();
  });
}

}  // namespace
}  // namespace nest
