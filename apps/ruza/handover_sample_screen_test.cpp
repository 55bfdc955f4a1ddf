// Ruza on a screen started on the sample hand-over that MRX6 made for a small job (straight ducts SA-1 and
// SA-2, a chamber SA-3 and an elbow SA-4, nineteen pieces in all, with marking and ribs; its Data.mdb is
// MRX6's own): the part list shows every piece with the preview of the chosen one, and the property window
// its values; on a fresh home folder the lists stand docked, and the automatic nesting of everything puts
// every piece on sheets that draw them, whose DXF files and NC programs carry every part. The main window
// is saved as PNGs in the test output folder for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QTest>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "apps/ruza/ruza_handover_screen_fixture.h"
#include "apps/ruza/ruza_screen_run.h"
#include "nest/exchange/handover_test_fixture.h"
#include "nest/model/sheet_model.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/machine_setting_form.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/ruza_folders.h"
#include "nest/windows/part_list_window.h"
#include "nest/windows/property_window.h"
#include "nest/windows/sheet_list_window.h"
#include "nest/windows/sheet_window.h"
#include "platform/files/text_file.h"
#include "nest/windows/windows_install.h"
#include "nest/windows/windows_state_reset.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_test_support.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

using HandoverSampleScreenTest = testing::RuzaSampleScreenTest;

TEST_F(HandoverSampleScreenTest, EveryPieceOfTheJobShowsWithItsPreviewAndProperties) {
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

// The lines of a text file, without their line ends.
std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> out;
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

// The entities of a DXF file's ENTITIES section: the value after each group code 0 there.
std::vector<std::string> DXFEntities(const fs::path& file) {
  const std::vector<std::string> lines = Lines(file);
  std::vector<std::string> out;
  bool in_entities = false;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    const std::string code = lines[i].substr(lines[i].find_first_not_of(' '));
    if (code == "2" && lines[i + 1] == "ENTITIES") in_entities = true;
    if (code != "0") continue;
    if (lines[i + 1] == "ENDSEC") in_entities = false;
    else if (in_entities) out.push_back(lines[i + 1]);
  }
  return out;
}

// A shop's first start on this job: no Ruza.ini yet, no NC folder, no DXF folder chosen.
TEST_F(HandoverSampleScreenTest, AFirstStartDocksTheListsAndNestsEveryPieceOntoSheetsThatDrawIt) {
  Run_Ruza_And_Look([&](TfrmNestMain& main, QWidget* window) {
    TfrmDuctPartsList& parts = *frmDuctPartsList;
    TfrmDuctSheetList& list = *frmDuctSheetList;
    // The two lists stand in the dock panel on the left, one above the other, each a good part of it.
    QWidget* panel = Host()->WidgetOf(main.MyPanel);
    ASSERT_NE(panel, nullptr);
    for (vb::Form* form : {static_cast<vb::Form*>(&parts), static_cast<vb::Form*>(&list)}) {
      SCOPED_TRACE(form->Name);
      EXPECT_EQ(dynamic_cast<vb::Dockable*>(form)->HostDockSite(), &main.MyPanel);
      QWidget* w = Host()->WindowOf(*form);
      ASSERT_NE(w, nullptr);
      EXPECT_FALSE(w->isWindow());
      EXPECT_EQ(w->parentWidget(), panel);
      EXPECT_TRUE(w->isVisible());
      EXPECT_EQ(w->width(), panel->contentsRect().width());
      EXPECT_GE(w->height(), panel->contentsRect().height() / 2 - 1);
      EXPECT_GE(w->width(), 200);
    }
    ASSERT_EQ(parts.ListView.ItemCount(), 19);

    // No questions before the nesting and the NC data.
    MainSetting->Record().SetFlag(main_offset::ConfirmTable + 1, false);
    MainSetting->Record().SetFlag(main_offset::ConfirmTable + 2, false);
    main.ActionOf("Action_自動ネスティングすべて").Run();
    QCoreApplication::processEvents();

    // SA-1's four sides, SA-2's four sides twice, the chamber's four sides and two ends, the elbow's five
    // plates: 23 pieces, all placed.
    ASSERT_GE(list.ListView.ItemCount(), 1);
    int32_t placed = 0;
    for (int32_t row = 0; row < parts.ListView.ItemCount(); ++row) EXPECT_EQ(parts.PartOfRow(row)->Remaining, 0);
    std::vector<T_DuctSheetDataClass*> sheets;
    for (int32_t row = 0; row < list.ListView.ItemCount(); ++row) {
      SCOPED_TRACE(row);
      T_DuctSheetDataClass* sheet = list.SheetOfRow(row);
      sheets.push_back(sheet);
      placed += sheet->PartsCount;
      EXPECT_GT(sheet->PartsCount, 0);
      EXPECT_GT(sheet->UsedWidth, 0);
      EXPECT_LE(sheet->UsedWidth, sheet->Width);
      EXPECT_GT(sheet->UsedHeight, 0);
      EXPECT_LE(sheet->UsedHeight, sheet->Height);
      const double yield = std::stod(list.ListView.CellText(row, 2));
      EXPECT_GT(yield, 0);
      EXPECT_LE(yield, 100);
      // The sheet window draws each part's outline (four sides at least) besides the sheet's own.
      ASSERT_NE(sheet->Window, nullptr);
      EXPECT_GE(sheet->Window->PaintBox.DisplayList().size(), static_cast<std::size_t>(4 * sheet->PartsCount + 4));
    }
    EXPECT_EQ(placed, 23);
    // The elbow's cheeks were paired through the job database's rows of the elbow.
    for (const LogItem& item : MessageLog) EXPECT_EQ(item.Caption.find("エルボ抱き合わせ"), std::string::npos) << item.Caption;
    for (int i = 0; i < 20; ++i) {
      QCoreApplication::processEvents();
      QTest::qWait(10);
    }
    vb::testing::Screenshot(window, "ruza_sample_nested_sheets.png");

    // The sheets' DXF files, in Ruza's DXF folder: every part's outline at least, as entities.
    const fs::path dxf = NestFolder / "DXF";
    main.ActionOf("Action_DXFOut").Run();
    std::vector<fs::path> files;
    if (fs::is_directory(dxf)) {
      for (const auto& e : fs::directory_iterator(dxf)) files.push_back(e.path());
    }
    ASSERT_EQ(files.size(), sheets.size());
    int32_t entities = 0;
    for (const fs::path& file : files) entities += static_cast<int32_t>(DXFEntities(file).size());
    EXPECT_GE(entities, 4 * placed);

    // The NC programs, in the NC folder that a new installation does not have yet.
    main.ActionOf("Action_NCデータ作成すべて").Run();
    QCoreApplication::processEvents();
    for (T_DuctSheetDataClass* sheet : sheets) {
      SCOPED_TRACE(sheet->SheetNumber);
      EXPECT_TRUE(sheet->IsNCMade());
      const fs::path program = fs::u8path(sheet->NCProgramPath);
      ASSERT_TRUE(fs::is_regular_file(program)) << program;
      // Each part's contour is four moves at least.
      int32_t moves = 0;
      for (const std::string& line : Lines(program)) moves += line.find("G1X") != std::string::npos ? 1 : 0;
      EXPECT_GE(moves, 4 * sheet->PartsCount);
    }
    window->close();
  });
}

// The length a program cuts, in metres, followed through its lines as the machine runs them: every move
// of the cutting head (from "M10" to "M20", x pulses mm x -240 and y pulses mm x 240) up to the last cut,
// which the first "G4 T00" opens.
double ProgramCutLength(const fs::path& program) {
  const std::regex move(R"(G1X\s*(-?\d+)\s*Y\s*(-?\d+))");
  double length = 0;
  bool cutting = false;
  for (const std::string& line : Lines(program)) {
    if (line.find(" G4 T00") != std::string::npos) break;
    if (line.find(" M10") != std::string::npos) cutting = true;
    if (line.find(" M20") != std::string::npos) cutting = false;
    std::smatch m;
    if (cutting && std::regex_search(line, m, move)) length += std::hypot(std::stod(m[1]) / -240.0, std::stod(m[2]) / 240.0);
  }
  return length * 0.001;
}

// On a new home the NC file settings show folder number 1 of 1 to 988: the programs of a first run go
// there. Each sheet's properties then show the length its program cuts, in metres.
TEST_F(HandoverSampleScreenTest, TheProgramsGoToTheShownFolderAndTheSheetShowsTheMetresItsProgramCuts) {
  Run_Ruza_And_Look([&](TfrmNestMain& main, QWidget* window) {
    TfrmDuctSheetList& list = *frmDuctSheetList;
    frm機械設定->FormShow();
    ASSERT_EQ(frm機械設定->Edit_NCDataFolderNo.Text.get(), "1");
    ASSERT_EQ(frm機械設定->Edit_NCDataFolderNoStart.Text.get(), "1");
    ASSERT_EQ(frm機械設定->Edit_NCDataFolderNoEnd.Text.get(), "988");
    MainSetting->Record().SetFlag(main_offset::ConfirmTable + 1, false);
    MainSetting->Record().SetFlag(main_offset::ConfirmTable + 2, false);
    main.ActionOf("Action_自動ネスティングすべて").Run();
    QCoreApplication::processEvents();
    ASSERT_GE(list.ListView.ItemCount(), 1);
    // Before its NC data a sheet has cut nothing yet.
    list.ListView.UserSelect(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(frmDuctProperty->StringGrid_Sheet.Cells(1, 18), "");
    main.ActionOf("Action_NCデータ作成すべて").Run();
    QCoreApplication::processEvents();
    const fs::path folder = fs::u8path(MainSetting->GetCurrentMachine().GetNCDataFolderName()) / "1";
    for (int32_t row = 0; row < list.ListView.ItemCount(); ++row) {
      SCOPED_TRACE(row);
      T_DuctSheetDataClass* sheet = list.SheetOfRow(row);
      ASSERT_TRUE(sheet->IsNCMade());
      EXPECT_EQ(sheet->FolderNumber, 1);
      const fs::path program = fs::u8path(sheet->NCProgramPath);
      EXPECT_EQ(program.parent_path(), folder);
      ASSERT_TRUE(fs::is_regular_file(program));
      const double metres = ProgramCutLength(program);
      EXPECT_GT(metres, 1.0);
      EXPECT_NEAR(sheet->CutLength, metres, 0.001);
      list.ListView.UserSelect(row);
      QCoreApplication::processEvents();
      char shown[32];
      std::snprintf(shown, sizeof shown, "%3.2f ｍ", metres);
      EXPECT_EQ(frmDuctProperty->StringGrid_Sheet.Cells(1, 18), shown);
    }
    // A run that made programs moves the number on: the next run takes the folder after it.
    frm機械設定->FormShow();
    EXPECT_EQ(frm機械設定->Edit_NCDataFolderNo.Text.get(), "2");
    window->close();
  });
}

// The machine settings' sheet page serves the seven materials: each material's button shows the page
// with that material's name in its box, under a caption of the page itself, not of the first material.
TEST_F(HandoverSampleScreenTest, EachMaterialsSheetPageNamesOnlyItsOwnMaterial) {
  Run_Ruza_And_Look([&](TfrmNestMain&, QWidget* window) {
    Tfrm機械設定& f = *frm機械設定;
    f.FormShow();
    for (int32_t tag = 1; tag <= 7; ++tag) {
      SCOPED_TRACE(tag);
      f.ActionButton[static_cast<std::size_t>(tag)]->Click();
      EXPECT_EQ(f.ShownPage(), 1);
      EXPECT_EQ(f.Edit_MaterialName.Text.get(), CurrentMachineSetting->GetMaterialName(tag));
      EXPECT_EQ(f.Page[static_cast<std::size_t>(tag)]->Caption.get(), "板");
    }
    window->close();
  });
}

}  // namespace
}  // namespace nest
