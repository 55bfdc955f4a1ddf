// Ruza on a screen started on the sample hand-over that MRX6 made for a small job (straight ducts SA-1 and
// SA-2, a chamber SA-3 and an elbow SA-4, nineteen pieces in all, with marking and ribs; its Data.mdb is
// MRX6's own): the part list shows every piece with the preview of the chosen one, and the property window
// its values. The main window is saved as PNGs in the test output folder for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "apps/ruza/ruza_handover_screen_fixture.h"
#include "apps/ruza/ruza_screen_run.h"
#include "nest/exchange/handover_test_fixture.h"
#include "nest/shell/nest_main.h"
#include "nest/windows/part_list_window.h"
#include "nest/windows/property_window.h"
#include "nest/windows/windows_install.h"
#include "nest/windows/windows_state_reset.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_test_support.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

fs::path SampleFolder() {
  const char* source = std::getenv("HELMCAM_SOURCE_DIR");
  return fs::path(source != nullptr ? source : ".") / "nest" / "exchange" / "testdata" / "handover_sample";
}

class HandoverSampleScreenTest : public testing::RuzaHandoverScreenTest {
 protected:
  void SetUp() override {
    RuzaHandoverScreenTest::SetUp();
    for (const auto& entry : fs::directory_iterator(SampleFolder() / "handover")) {
      fs::copy_file(entry.path(), folder / entry.path().filename());
    }
    // DBAddress.dat names this machine's job folder, padded to 200 characters as MRX6 writes it.
    const fs::path job = home / "Data" / "Main";
    fs::create_directories(job);
    fs::copy_file(SampleFolder() / "job" / "Data.mdb", job / "Data.mdb");
    std::string address = job.string();
    address.resize(200, ' ');
    Put("DBAddress.dat", address);
    std::ofstream(home / "NestPath.dat", std::ios::binary) << folder.string() << "\r\n";
  }
};

TEST_F(HandoverSampleScreenTest, EveryPieceOfTheJobShowsWithItsPreviewAndProperties) {
  Install_Ruza();
  Run_Ruza_And_Look([&](TfrmNestMain& main, QWidget* window) {
    TfrmDuctPartsList& list = *frmDuctPartsList;
    TfrmDuctProperty& property = *frmDuctProperty;
    // 4 sides of SA-1, 4 of SA-2, the chamber's body of 4 and its two end plates, 5 plates of the elbow.
    ASSERT_EQ(list.ListView.ItemCount(), 19);
    list.Show();
    property.Show();
    main.MyPanel.UserDockDrop(list);
    main.MyPanel.UserDockDrop(property);
    struct Look {
      int row;
      const char* w1;
      const char* h1;
      const char* count;
      const char* shot;
    };
    // SA-1's top (500 x 300, one piece), SA-2's top (400 x 250, two pieces), the elbow's first plate.
    const Look looks[] = {{0, "   500", "   300", " 1 :  0", "ruza_sample_sa1_top.png"},
                          {4, "   400", "   250", " 2 :  0", "ruza_sample_sa2_top.png"},
                          {14, "   400", "   250", " 1 :  0", "ruza_sample_elbow.png"}};
    for (const Look& look : looks) {
      SCOPED_TRACE(look.row);
      list.ListView.UserSelect(look.row);
      QCoreApplication::processEvents();
      ASSERT_EQ(list.CurrentParts, list.PartOfRow(look.row));
      EXPECT_EQ(property.StringGrid_Parts.Cells(1, 1), "北倉庫");
      EXPECT_EQ(property.StringGrid_Parts.Cells(1, 6), look.count);
      EXPECT_EQ(property.StringGrid_Parts.Cells(1, 16), look.w1);
      EXPECT_EQ(property.StringGrid_Parts.Cells(1, 17), look.h1);
      EXPECT_FALSE(list.PaintBox.DisplayList().empty());
      vb::testing::Screenshot(window, look.shot);
    }
    // SA-1's top wraps the 500 face over the duct's 1820 length, with its seam allowances: 516 x 1830.
    list.ListView.UserSelect(0);
    EXPECT_EQ(property.StringGrid_Parts.Cells(1, 12), "   516");
    EXPECT_EQ(property.StringGrid_Parts.Cells(1, 13), "  1830");
    window->close();
  });
}

}  // namespace
}  // namespace nest
