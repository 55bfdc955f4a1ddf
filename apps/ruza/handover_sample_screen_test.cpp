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
#include "nest/nc/nc_front.h"
#include "nest/nc/torvex_writer.h"
#include "nest/shape/part_table.h"
#include "nest/shape/shape_record.h"
#include "platform/forms/controls.h"
#include "platform/forms/forms.h"
#include "platform/forms/grids.h"
#include "platform/text/cp932.h"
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
  }, {}, Ruza_Go_On_With_NC);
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
  }, {}, Ruza_Go_On_With_NC);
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

// ---- marking ----

// What a shop sets on the machine settings' marking pages, and on which NC maker.
struct MarkingCase {
  int16_t type;       // the NC maker (machine type 0 to 4)
  bool name, rib;     // マーキングその１: 部品名, リブ
  bool alternate;     // marking and cutting part by part, else all marking first
  bool text_output;   // マーキングその２: テキスト出力, else ベクトル出力
  bool front_parts;   // 表の部品: parts lying the other way up than their header are marked too
};

std::ostream& operator<<(std::ostream& os, const MarkingCase& c) {
  return os << "type " << c.type << (c.name ? " name" : "") << (c.rib ? " rib" : "") << (c.alternate ? " alternate" : " first")
            << (c.text_output ? " text" : " vector") << (c.front_parts ? " front" : "");
}

// The cases: every maker with each marking choice, and the sample's own faces without 表の部品.
std::vector<MarkingCase> MarkingCases() {
  std::vector<MarkingCase> cases;
  for (int16_t type = kMachineTypeBrenmore1; type <= kMachineTypeDXF; ++type) {
    // The older controller runs marking and cutting as two programs: it cannot alternate them.
    const bool alternate = type != kMachineTypeBrenmore1;
    cases.push_back({type, true, false, false, false, true});
    cases.push_back({type, false, true, alternate, false, true});
    cases.push_back({type, true, true, alternate, true, true});
    cases.push_back({type, true, true, false, true, true});
  }
  cases.push_back({kMachineTypeBrenmore2, true, true, false, false, false});
  cases.push_back({kMachineTypeBrenmore2, true, true, true, false, false});
  cases.push_back({kMachineTypeLaser, true, true, false, true, false});
  return cases;
}

struct Segment {
  DPoint from, to;
};

// A part name as the nesting puts it on the sheet: its point and how far its strokes may reach from it.
struct PlacedText {
  DPoint at;
  double reach;
  std::string text;
};

// What the NC viewer hands the reader: the program's lines and the grid of its header.
class ReaderForm : public vb::Form {
 public:
  vb::ListBox ListBox{this, "ListBox"};
  vb::StringGrid Grid{this, "Grid"};
};

bool Near(const DPoint& a, const DPoint& b, double d) { return std::hypot(a.x - b.x, a.y - b.y) <= d; }

class MarkingScreenTest : public testing::RuzaSampleScreenTest, public ::testing::WithParamInterface<MarkingCase> {};

// A sheet with marking texts gives, on every maker and with every marking choice, a program (or the DXF
// machine's drawing, or the laser's ink-jet list) whose marking carries the part names and the rib lines
// where the parts put them on the sheet. The settings are made on the machine settings dialog, the
// programs read back with Ruza's own NC reader.
TEST_P(MarkingScreenTest, TheMarkingCarriesThePartNamesAndRibsWhereThePartsPutThem) {
  const MarkingCase c = GetParam();
  if (c.type == kMachineTypeBrenmore1) {
    // The older controller takes its parameter file from the shop; Ruza writes none of its own for it.
    vb::WriteFileBytes(home / "Setup.Ent", std::string(kSetupEntSize, '\0'));
  }
  Run_Ruza_And_Look([&](TfrmNestMain& main, QWidget* window) {
    TfrmDuctSheetList& list = *frmDuctSheetList;
    Tfrm機械設定& f = *frm機械設定;
    f.FormShow();
    f.ComboBox_MachineTypeID.ListIndex = c.type;
    f.CheckBox_マーキング_部品名.Value = c.name ? vb::vbChecked : vb::vbUnchecked;
    f.CheckBox_マーキング_リブ.Value = c.rib ? vb::vbChecked : vb::vbUnchecked;
    f.CheckBox_マーキング_表の部品.Value = c.front_parts ? vb::vbChecked : vb::vbUnchecked;
    (c.alternate ? f.RadioButton_マーキングと切断は部品単位で交互に行う : f.RadioButton_すべてのマーキング終了後切断を行う).Value = true;
    (c.text_output ? f.RadioButton_NCデータマーキング_テキスト出力 : f.RadioButton_NCデータマーキング_ベクトル出力).Value = true;
    // The DXF machine tells cut, marking and rib lines apart by their colours, all 0 on a new home.
    f.SpinEdit_DXF出力_ペン番号_切断.SetValue(1);
    f.SpinEdit_DXF出力_ペン番号_マーキング.SetValue(3);
    f.SpinEdit_DXF出力_ペン番号_リブ.SetValue(4);
    f.Button_OK.Click();
    ASSERT_EQ(CurrentMachineSetting->Record().U16(machine_offset::MachineType), c.type);
    MainSetting->Record().SetFlag(main_offset::ConfirmTable + 1, false);
    MainSetting->Record().SetFlag(main_offset::ConfirmTable + 2, false);
    main.ActionOf("Action_自動ネスティングすべて").Run();
    QCoreApplication::processEvents();
    main.ActionOf("Action_NCデータ作成すべて").Run();
    QCoreApplication::processEvents();
    ASSERT_GE(list.ListView.ItemCount(), 1);

    const RecordImage& m = CurrentMachineSetting->Record();
    const double rate_x = m.Double(machine_offset::PulseRateX), rate_y = m.Double(machine_offset::PulseRateY);
    const bool texts_as_text = c.text_output && (c.type == kMachineTypeLaser || c.type == kMachineTypeDXF);
    int32_t names_marked = 0, ribs_marked = 0;
    std::vector<PlacedText> last_sheet_texts;
    for (int32_t row = 0; row < list.ListView.ItemCount(); ++row) {
      T_DuctSheetDataClass* sheet = list.SheetOfRow(row);
      SCOPED_TRACE(sheet->NCProgramPath);
      ASSERT_TRUE(sheet->IsNCMade());
      // Where the parts put their names and rib lines on this sheet, of the parts the machine marks.
      std::vector<PlacedText> names;
      std::vector<Segment> ribs;
      for (int32_t i = 1; i <= sheet->PartsCount; ++i) {
        const ShapeRecord part = sheet->GetParts(i);
        const bool face_up = IsPartsMirror(part) != IsHeaderMirror(part);
        // The old controller looks at the part alone; the others at the part against its header.
        const bool marked = c.front_parts || (c.type == kMachineTypeBrenmore1 ? !IsPartsMirror(part) : !face_up);
        const bool rib_marked = marked || (c.alternate && c.type != kMachineTypeBrenmore1);
        const DPoint origin{part.Double(kPartX), part.Double(kPartY)};
        DPoint pen = origin;
        for (ShapeRecord r = part.Next(); r && r.Kind() != kKindEnd; r = r.Next()) {
          if (r.Kind() == kKindTextV && (r.Pen() & kNCPenPartName) != 0 && r.I16(kTextVLength) > 0 && marked && c.name) {
            const double cell = r.I16(kTextVSize) * std::max(r.Double(kTextVWidthFactor), r.Double(kTextVHeightFactor));
            const std::string bytes(reinterpret_cast<const char*>(r.Bytes()) + kTextVChars,
                                    static_cast<std::size_t>(r.I16(kTextVLength)) * 2);
            names.push_back({{origin.x + r.Double(kTextVX), origin.y + r.Double(kTextVY)},
                             cell * (r.I16(kTextVLength) + 1), vb::FromCP932(bytes.substr(0, bytes.find('\0')))});
          }
          if (r.Pen() != 38 || !rib_marked || !c.rib) continue;
          if (r.Kind() == kKindMove) pen = {origin.x + r.Double(kStepX), origin.y + r.Double(kStepY)};
          if (r.Kind() == kKindLineTo) {
            const DPoint to{pen.x + r.Double(kStepX), pen.y + r.Double(kStepY)};
            ribs.push_back({pen, to});
            pen = to;
          }
        }
      }
      last_sheet_texts = names;

      // What the machine marks, read back: the moves made with the marking head on.
      std::vector<Segment> marking;
      // The older controller marks by a program of its own beside the cutting one.
      const fs::path program =
          fs::u8path(c.type == kMachineTypeBrenmore1 ? sheet->MarkingProgramPath : sheet->NCProgramPath);
      ASSERT_TRUE(fs::is_regular_file(program));
      if (c.type == kMachineTypeDXF) {
        const int32_t pens[] = {m.U16(5028), m.U16(5030)};  // the marking and rib colours
        // The group pairs of the ENTITIES section: a code line, then its value.
        const std::vector<std::string> lines = Lines(program);
        std::size_t k = 0;
        while (k < lines.size() && lines[k] != "ENTITIES") ++k;
        for (++k; k + 1 < lines.size(); k += 2) {
          if (lines[k] != "  0" || lines[k + 1] != "LINE") continue;
          double v[4] = {};
          int32_t colour = -1;
          for (std::size_t g = k + 2; g + 1 < lines.size() && lines[g] != "  0"; g += 2) {
            const int code = std::stoi(lines[g]);
            // A colour of zero is written as five blanks.
            if (code == 62) colour = lines[g + 1].find_first_not_of(' ') == std::string::npos ? 0 : std::stoi(lines[g + 1]);
            if (code == 10) v[0] = std::stod(lines[g + 1]);
            if (code == 20) v[1] = std::stod(lines[g + 1]);
            if (code == 11) v[2] = std::stod(lines[g + 1]);
            if (code == 21) v[3] = std::stod(lines[g + 1]);
          }
          if (colour == pens[0] || colour == pens[1]) marking.push_back({{v[0], v[1]}, {v[2], v[3]}});
        }
      } else {
        T_NCDataClass front;
        ReaderForm form;
        vb::ListBox& box = form.ListBox;
        vb::StringGrid& grid = form.Grid;
        grid.ColCount = 2;
        grid.RowCount = 16;
        auto* reader = dynamic_cast<T_NCDataBrenmore2Class*>(front.LoadNCFile(program.string() + ".bmp", box));
        ASSERT_NE(reader, nullptr);
        reader->LoadNCFile(grid);
        reader->RestartView();
        bool block = false;
        for (int32_t n = 0; n < box.ListCount(); ++n) {
          const DPoint before = reader->Status.Point;
          const bool on = reader->Status.MarkingTorchChanged;
          if (reader->ExecuteLine()) break;
          block = block || reader->Status.MarkingTorchDown;
          const DPoint after = reader->Status.Point;
          if (on && (after.x != before.x || after.y != before.y)) marking.push_back({before, after});
        }
        EXPECT_EQ(block, !marking.empty());  // every marking move lies inside an M40 ... M80 block
      }

      const auto reaches = [&](const PlacedText& t) {
        for (const Segment& s : marking) {
          if (Near(s.from, t.at, t.reach) && Near(s.to, t.at, t.reach)) return true;
        }
        return false;
      };
      const auto is_rib = [&](const Segment& s) {
        for (const Segment& r : ribs) {
          if (Near(s.from, r.from, 0.02) && Near(s.to, r.to, 0.02)) return true;
        }
        return false;
      };
      for (const Segment& r : ribs) {
        bool found = false;
        for (const Segment& s : marking) found = found || (Near(s.from, r.from, 0.02) && Near(s.to, r.to, 0.02));
        EXPECT_TRUE(found) << "rib line (" << r.from.x << ", " << r.from.y << ")-(" << r.to.x << ", " << r.to.y << ")";
        ribs_marked += found ? 1 : 0;
      }
      if (texts_as_text || names.empty()) {
        // Without names to stroke, the marking is the rib lines alone.
        for (const Segment& s : marking) EXPECT_TRUE(is_rib(s)) << s.from.x << ", " << s.from.y;
      } else {
        for (const PlacedText& t : names) {
          double nearest = 1e9;
          for (const Segment& q : marking) nearest = std::min(nearest, std::hypot(q.from.x - t.at.x, q.from.y - t.at.y));
          EXPECT_TRUE(reaches(t)) << t.text << " at " << t.at.x << ", " << t.at.y << " reach " << t.reach << " nearest " << nearest;
          names_marked += reaches(t) ? 1 : 0;
        }
      }
      if (texts_as_text && c.type == kMachineTypeDXF) {
        // The drawing names each part by a TEXT entity.
        const std::string drawing = vb::ReadTextFile(program, vb::TextEncoding::CP932);
        for (const PlacedText& t : names) EXPECT_NE(drawing.find("\r\n  1\r\n" + t.text + "\r\n"), std::string::npos) << t.text;
      }
    }

    // The ink-jet list of the folder is the last sheet's: one line per name, at its point in pulses.
    const fs::path ink = fs::u8path(list.SheetOfRow(list.ListView.ItemCount() - 1)->NCProgramPath).parent_path() /
                         "InkJetText.txt";
    if (c.type == kMachineTypeLaser || c.type == kMachineTypeDXF) {
      std::vector<std::string> lines;
      const std::string listed = vb::ReadTextFile(ink, vb::TextEncoding::CP932);
      for (std::size_t at = 0; at < listed.size();) {
        const std::size_t end = listed.find("\r\n", at);
        lines.push_back(listed.substr(at, end - at));
        at = end == std::string::npos ? listed.size() : end + 2;
      }
      if (!texts_as_text) {
        EXPECT_TRUE(lines.empty());
      } else {
        ASSERT_EQ(lines.size(), last_sheet_texts.size());
        for (std::size_t k = 0; k < lines.size(); ++k) {
          SCOPED_TRACE(lines[k]);
          const PlacedText& t = last_sheet_texts[k];
          int x = 0, y = 0;
          double angle = 0;
          ASSERT_EQ(std::sscanf(lines[k].c_str(), "%d, %d, %lf,", &x, &y, &angle), 3);
          EXPECT_NEAR(x / rate_x, t.at.x, 0.01);
          EXPECT_NEAR(y / rate_y, t.at.y, 0.01);
          EXPECT_NE(lines[k].find("\"" + t.text + "\""), std::string::npos);
          ++names_marked;
        }
      }
    }
    // Something was asked for and the sample has it: the marking is there.
    if (c.name && (c.front_parts || c.type == kMachineTypeBrenmore1)) EXPECT_GT(names_marked, 0);
    if (c.rib && (c.front_parts || c.alternate || c.type == kMachineTypeBrenmore1)) EXPECT_GT(ribs_marked, 0);
    window->close();
  }, {}, Ruza_Go_On_With_NC);
}

INSTANTIATE_TEST_SUITE_P(EveryMakerAndMarkingChoice, MarkingScreenTest, ::testing::ValuesIn(MarkingCases()));

}  // namespace
}  // namespace nest
