// The windows of Ruza.mdb on a screen (a virtual X server in CTest): the CSV export window with its job
// list, the maintenance window on its folder and rebuild pages, the summary window and the preview of a
// site summary. The user checks a job by a click and pages through the maintenance window; each window is
// saved as PNG for a person to look at.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTreeWidget>

#include <fstream>

#include "nest/data/database.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/ruza_database.h"
#include "nest/shell/ruza_folders.h"
#include "nest/windows/csv_export_window.h"
#include "nest/windows/cut_summary_reports.h"
#include "nest/windows/maintenance_window.h"
#include "nest/windows/stock_parts_window.h"
#include "nest/windows/windows_install.h"
#include "nest/windows/windows_state_reset.h"
#include "platform/db/connection.h"
#include "platform/files/test_folder.h"
#include "platform/qt/qt_test_support.h"

namespace nest {
namespace {

using vb::testing::Screenshot;

class RuzaDbWindowsScreenTest : public vb::testing::QtHostTest {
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
    InitDataSetPool();
    ASSERT_EQ(OpenNestDataBase(NestFolder / "Ruza.mdb"), 0);
    AddNCDataColumns();
    RuzaToday = [] { return std::string("2026/12/18"); };
    db::Connection con;
    con.Open(NestFolder / "Ruza.mdb");
    con.Execute(
        "INSERT INTO D_Ductcam (現場番号, 伝票NO, 現場名, 納期, EndFg, DeleteFg, NestIndex) VALUES "
        "('101', 'V-1', '東京ビル', '2026-12-20', 0, 0, 1), ('101', 'V-1', '東京ビル', '2026-12-20', 0, 0, 1), "
        "('102', 'V-2', '大阪工場', NULL, 0, 0, 1), ('103', 'V-3', '名古屋', '2026-11-30', -1, 0, 1)");
    con.Execute(
        "INSERT INTO D_NCData (FolderNumber, NCDataName, CreateDate, 現場番号, 伝票NO, 現場名, MaterialIndex, MaterialName, "
        "ThicknessName, WarkArea, PartsCutArea, PartsCnt, CutFg, DeleteFg, CSVEndFG, NestIndex) VALUES "
        "(3, 'N0001', '2026-12-18 09:00:00', '101', 'V-1', '東京ビル', 1, '亜鉛', '0.5', 6.588, 4.25, 4, 0, 0, 0, 1), "
        "(3, 'N0002', '2026-12-18 10:00:00', '101', 'V-1', '東京ビル', 2, 'SUS', '1.0', 2.928, 2.0, 2, 0, 0, 0, 1)");
    con.Close();
  }
  void TearDown() override {
    QtHostTest::TearDown();
    Reset_All_State();
    NestDataBase.reset();
    FreeDataSetPool();
    MainSetting.reset();
  }
  QWidget* Shown(vb::Form& f) {
    QWidget* window = host_->WindowOf(f);
    EXPECT_NE(window, nullptr);
    if (window != nullptr) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    QCoreApplication::processEvents();
    return window;
  }
};

TEST_F(RuzaDbWindowsScreenTest, TheCsvExportWindowListsTheJobsAndTakesAClickOnACheckBox) {
  frmCSV出力->Show();
  QWidget* window = Shown(*frmCSV出力);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), QString("CSV出力"));
  TfrmCSV出力& f = *frmCSV出力;
  ASSERT_EQ(f.ListView_詳細.ItemCount(), 3);
  f.ListView_詳細.UserToggleCheck(0);
  EXPECT_FALSE(f.ListView_詳細.ItemChecked(0));
  QCoreApplication::processEvents();
  Screenshot(window, "csv_export_window.png");

  // With only site 101 checked (its two parts), the part sum is said in a message box and lands on the
  // system clipboard.
  for (int32_t i = 0; i < f.ListView_詳細.ItemCount(); ++i) {
    f.ListView_詳細.SetItemChecked(i, f.ListView_詳細.CellText(i, 2) == "101");
  }
  QApplication::clipboard()->clear();
  vb::testing::WhenReady(&context_, [] { return vb::testing::VisibleMessageBox() != nullptr; },
                         [] { vb::testing::VisibleMessageBox()->accept(); });
  f.Action_部品数合計.Run();
  EXPECT_EQ(QApplication::clipboard()->text(), QString("2"));
  EXPECT_TRUE(errors_.empty());
}

TEST_F(RuzaDbWindowsScreenTest, TheMaintenanceWindowShowsItsFolderListAndRebuildPage) {
  frm保守管理->Show();
  QWidget* window = Shown(*frm保守管理);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(frm保守管理->ListView_NCFolder.ItemCount(), 1);
  Screenshot(window, "maintenance_folders.png");
  frm保守管理->PageControl1.UserSelectPage(3);
  QCoreApplication::processEvents();
  Screenshot(window, "maintenance_rebuild.png");
  EXPECT_TRUE(errors_.empty());
}

TEST_F(RuzaDbWindowsScreenTest, TheSummaryWindowAndTheSitePreview) {
  frm集計表->Show();
  QWidget* window = Shown(*frm集計表);
  ASSERT_NE(window, nullptr);
  Screenshot(window, "summary_window.png");
  // Made narrower than 720 pixels outside (the frame takes 16), the window goes back to its size.
  const QSize size = window->size();
  window->resize(700, size.height());
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->size() == size; }, 2000)) << window->width();
  EXPECT_DOUBLE_EQ(frm集計表->Width, 720 * 15);
  Tfrm集計表プレビュー preview;
  ShowReportPreview = [&](const T_BandedReport& report) {
    preview.ShowReport(report);
    preview.Show();
  };
  frm集計表->CheckBox_材料別.Value = vb::vbUnchecked;
  frm集計表->Action_PreView.Run();
  QWidget* shown = Shown(preview);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(preview.Label_Page.Caption.get(), "1 / 1");
  EXPECT_FALSE(shown->windowIcon().isNull());  // the summary icon from the program's resources
  Screenshot(shown, "summary_site_preview.png");
  preview.Hide();
  EXPECT_TRUE(errors_.empty());
}

// The picture a tree item shows on screen, compared as pixels.
QImage PictureOf(const QIcon& icon) { return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32); }

// The stock tree shows a picture on every node, and a folder the user opens shows the open folder on the
// tree itself, chosen or not, and the closed folder again once it is closed.
TEST_F(RuzaDbWindowsScreenTest, TheStockTreeShowsItsPicturesAndOpensAFolder) {
  const std::filesystem::path stock = std::filesystem::path(std::getenv("HELMCAM_HOME")) / "StockData";
  std::filesystem::create_directories(stock / "亜鉛" / "12");
  std::ofstream(stock / "亜鉛" / "12" / "a.nst") << "x";
  MainSetting->SetStockDataFolderName(stock.string());
  frmストック部品->FormShow();
  frmストック部品->Show();
  QWidget* window = Shown(*frmストック部品);
  ASSERT_NE(window, nullptr);
  auto* tree = qobject_cast<QTreeWidget*>(host_->WidgetOf(frmストック部品->TreeView_ストック部品));
  ASSERT_NE(tree, nullptr);
  QTreeWidgetItem* folder = tree->topLevelItem(0);
  ASSERT_NE(folder, nullptr);
  EXPECT_FALSE(folder->icon(0).isNull());
  tree->setFocus();
  tree->setCurrentItem(folder);
  QTest::keyClick(tree, Qt::Key_Right);
  QCoreApplication::processEvents();
  const vb::TreeView& model = frmストック部品->TreeView_ストック部品;
  const int32_t node = model.TopNodes().at(0);
  EXPECT_TRUE(model.Node(node).Expanded);
  EXPECT_EQ(model.Node(node).SelectedIndex, Tfrmストック部品::kImageOpenFolder);
  const QImage open = PictureOf(QIcon(":/icons/Stock_OpenFolder.png"));
  const QImage closed = PictureOf(QIcon(":/icons/Stock_Folder.png"));
  ASSERT_NE(open, closed);
  folder = tree->topLevelItem(0);
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(PictureOf(folder->icon(0)), open);
  ASSERT_GT(folder->childCount(), 0);
  EXPECT_FALSE(folder->child(0)->icon(0).isNull());
  // Chosen with the mouse, the open folder still shows its open picture.
  const QRect row = tree->visualItemRect(folder);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_TRUE(QTest::qWaitFor([&] { return model.Selected == node; }, 2000));
  folder = tree->topLevelItem(0);
  EXPECT_EQ(PictureOf(folder->icon(0)), open);
  Screenshot(window, "stock_parts_tree.png");
  tree->setCurrentItem(tree->topLevelItem(0));
  QTest::keyClick(tree, Qt::Key_Left);
  QCoreApplication::processEvents();
  EXPECT_EQ(model.Node(node).SelectedIndex, Tfrmストック部品::kImageFolder);
  EXPECT_TRUE(QTest::qWaitFor([&] { return PictureOf(tree->topLevelItem(0)->icon(0)) == closed; }, 2000));
  frmストック部品->Hide();
  EXPECT_TRUE(errors_.empty());
}

}  // namespace
}  // namespace nest
