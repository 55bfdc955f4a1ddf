#include "nest/windows/sheet_list_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "nest/nc/sheet_operations.h"
#include "nest/shape/part_table.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/printer_selection.h"
#include "nest/windows/part_list_window.h"
#include "nest/windows/property_window.h"
#include "nest/windows/sheet_window.h"
#include "nest/windows/windows_test_fixture.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/text_file.h"
#include "platform/process/printers.h"

namespace nest {
namespace {

namespace fs = std::filesystem;
namespace mo = machine_offset;

class SheetListTest : public testing::WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    machine = &MainSetting->GetCurrentMachine();
    CurrentMachineSetting = machine;
    // 亜鉛 1.2 and 亜鉛 1.5: plates of 1000 x 500 with a margin of 10, so 990 x 490 is usable.
    for (int32_t thickness : {5, 6}) SetSheet(1, thickness, 1000, 500, 10);
    SetSheet(2, 5, 1000, 500, 10);
    // The nested parts stay where the engine put them.
    machine->Record().SetFlag(5594, false);
    Install_Sheet_List_Window();
    frmDuctPartsList->FormCreate();
    frmDuctSheetList->FormCreate();
    frmDuctProperty->FormCreate();
    list = &*frmDuctSheetList;
  }

  void SetSheet(int32_t material, int32_t thickness, uint16_t w, uint16_t h, uint16_t margin) {
    SheetEntry e = machine->GetSheet(material, thickness);
    e.Width = w;
    e.Height = h;
    e.PartsSpace = margin;
    machine->SetSheet(material, thickness, e);
  }

  // `quantity` pieces of a plate of `w` x `h` mm (area `area` m²) built as the hand-over builds them.
  T_DuctPartsDataClass* AddPlate(int32_t material_thickness, double w, double h, uint8_t quantity, double area) {
    TfrmDuctPartsList& parts = *frmDuctPartsList;
    T_DuctPartsHeaderDataClass* header = parts.Headers.AddLocal();
    header->SetMaterialThicknessID(material_thickness);
    header->GenbaName.Set("東雲現場");
    header->物件NO.Set("K-12");
    header->DuctPartsNumber = static_cast<uint16_t>(parts.PartsList.PartsCount + 1);
    header->Quantity = quantity;
    header->DuctKindID = 37;  // 切板角
    header->W1 = static_cast<uint16_t>(w);
    header->H1 = static_cast<uint16_t>(h);
    header->Area[1] = area;
    T_DuctPartsDataClass* part = parts.BeginParts(header, 1);
    T_ShapeDataClass& s = parts.Store;
    s.AddMove({0, 0}, 0);
    for (const DPoint step : {DPoint{w, 0}, DPoint{0, h}, DPoint{-w, 0}, DPoint{0, -h}}) s.AddLineTo(step, kJointCutLine);
    parts.EndParts();
    parts.Store.FindMinRectAngle();
    return part;
  }

  int32_t Rows() const { return list->ListView.ItemCount(); }
  std::string Cell(int32_t row, int32_t col) const { return list->ListView.CellText(row, col); }
  std::vector<std::string> RowTexts(int32_t row) const {
    std::vector<std::string> out;
    out.reserve(6);
    for (int32_t c = 0; c < 6; ++c) out.push_back(Cell(row, c));
    return out;
  }

  T_MachineSettingClass* machine = nullptr;
  TfrmDuctSheetList* list = nullptr;
};

// Two plates of 600 x 400 cannot share a 990 x 490 usable sheet: as copies they are 611 x 411 (size +
// margin 10 + 1), side by side 1222 > 990, stacked 822 > 490, and turned 611 high > 490. Two plates of
// 300 x 200 are copies of 311 x 211: stacked they use 311 mm of the sheet's length (422 <= 490 high),
// side by side 622, turned 422; the shortest length wins, so both share one sheet, one above the other.
TEST_F(SheetListTest, AutomaticNestingOfAllGroupsGivesTheSheetsWorkedOutByHand) {
  T_DuctPartsDataClass* large = AddPlate(15, 600, 400, 2, 0.2);
  T_DuctPartsDataClass* small = AddPlate(16, 300, 200, 2, 0.05);
  list->AutoNestingAll();

  ASSERT_EQ(Rows(), 3);
  // The used area is measured by the plate's width: 500 x used length. 0.2 / (0.5 x 0.611) = 65.47 %;
  // 2 x 0.05 / (0.5 x 0.311) = 64.31 %.
  EXPECT_EQ(RowTexts(0), (std::vector<std::string>{"亜12", "1", "65.5", "", "", "1"}));
  EXPECT_EQ(RowTexts(1), (std::vector<std::string>{"亜12", "2", "65.5", "", "", "1"}));
  EXPECT_EQ(RowTexts(2), (std::vector<std::string>{"亜15", "3", "64.3", "", "", "2"}));

  struct Expected {
    int32_t used_width, used_height, parts;
  };
  const Expected expected[] = {{611, 411, 1}, {611, 411, 1}, {311, 422, 2}};
  for (int32_t row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    T_DuctSheetDataClass* sheet = list->SheetOfRow(row);
    EXPECT_EQ(sheet->Width, 1000);
    EXPECT_EQ(sheet->Height, 500);
    EXPECT_EQ(sheet->UsedWidth, expected[row].used_width);
    EXPECT_EQ(sheet->UsedHeight, expected[row].used_height);
    EXPECT_EQ(sheet->Store->PartsCount, expected[row].parts);
    EXPECT_EQ(sheet->SlotNumber, row + 1);
  }
  // The second small plate lies one copy height (211) above the first, each a margin in from the edges.
  std::vector<double> ys;
  T_DuctSheetDataClass* third = list->SheetOfRow(2);
  for (int32_t slot = 1; slot <= kLastPartsSlot; ++slot) {
    if (const ShapeRecord p = third->Store->PartsAt(slot); p && PartsDataOf(p) == small) {
      EXPECT_DOUBLE_EQ(p.Double(kPartX), 10);
      ys.push_back(p.Double(kPartY));
    }
  }
  std::sort(ys.begin(), ys.end());
  EXPECT_EQ(ys, (std::vector<double>{10, 221}));
  EXPECT_EQ(large->Remaining, 0);
  EXPECT_EQ(small->Remaining, 0);
  EXPECT_EQ(list->CountFreeSheetSlots(), 999 - 3);
}

// Nothing to nest is nested to nothing, from every way the user starts a nesting: all groups when every
// kind of the group has quantity 0, and an empty sheet chosen in the list and nested by itself.
TEST_F(SheetListTest, NothingToNestGivesNoSheetAndNoMessage) {
  T_DuctPartsDataClass* none = AddPlate(15, 600, 400, 0, 0.2);
  list->AutoNestingAll();
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(none->Placed, 0);

  T_DuctSheetDataClass* empty = list->GetFreeSheet();
  empty->Material = 1;
  empty->Thickness = 5;
  empty->SheetNumber = list->NextSheetNumber();
  list->OpenNewSheet(empty);
  ASSERT_EQ(Rows(), 1);
  list->ListView.SetItemSelected(0, true);
  const int32_t frame_only = empty->Store->PartsCount;  // the sheet's frame
  list->AutoNestingSelected();
  EXPECT_EQ(Rows(), 1);
  EXPECT_EQ(empty->Store->PartsCount, frame_only);
  EXPECT_EQ(empty->PartsCount, 0);
  EXPECT_EQ(list->CountFreeSheetSlots(), 999 - 1);
}

TEST_F(SheetListTest, AGroupWithAPartTooLargeIsGivenBackWholeAndToldOnce) {
  AddPlate(15, 300, 200, 1, 0.05);
  T_DuctPartsDataClass* too_large = AddPlate(15, 1200, 200, 1, 0.2);
  T_DuctPartsDataClass* other_group = AddPlate(16, 300, 200, 1, 0.05);
  dialogs.Answer(vb::vbOK, "部品がシートに入らない。");
  list->AutoNestingAll();

  // Only the 1.5 group was nested; the 1.2 group went back whole, the piece that fits included.
  ASSERT_EQ(Rows(), 1);
  EXPECT_EQ(Cell(0, 0), "亜15");
  EXPECT_EQ(frmDuctPartsList->PartsList.Slots[1]->Remaining, 1);
  EXPECT_EQ(too_large->Remaining, 1);
  EXPECT_EQ(other_group->Remaining, 0);
}

// 201 plates of 20 x 20 are copies of 31 x 31: 31 to a row and 15 rows fit 990 x 490, so the engine
// puts all of them on one sheet. A sheet's order tables hold 200 parts: the last piece goes back to the
// part list with a warning instead of overrunning them.
TEST_F(SheetListTest, APieceBeyondTheTwoHundredASheetHoldsGoesBackToThePartList) {
  T_DuctPartsDataClass* small = AddPlate(15, 20, 20, 201, 0.0004);
  list->AutoNestingAll();
  ASSERT_EQ(Rows(), 1);
  T_DuctSheetDataClass* sheet = list->SheetOfRow(0);
  EXPECT_EQ(sheet->PartsCount, 200);
  EXPECT_EQ(sheet->Store->PartsCount, 200);
  EXPECT_EQ(Cell(0, 5), "200");
  EXPECT_EQ(small->Placed, 200);
  EXPECT_EQ(small->Remaining, 1);
  const std::vector<std::string> log = LogTexts();
  EXPECT_NE(std::find(log.begin(), log.end(), "このシートにはこれ以上部品を配置できません。 ( 200 )"), log.end());
}

TEST_F(SheetListTest, RowsShowTheSheetStateAndColourTheNumberAndAYieldOutOfRange) {
  struct Case {
    double yield;
    bool interfering, nc;
    uint16_t sort;
    bool printed;
    int32_t parts;
    std::vector<std::string> texts;
    vb::Color number_colour, yield_colour;
  };
  const std::vector<Case> cases = {
      {0, false, false, 0, false, 0, {"亜12", "1", "0.0", "", "", ""}, vb::vbBlack, vb::vbBlack},
      {29.9, true, false, 0, false, 3, {"亜12", "1", "29.9", "", "", "3"}, vb::vbRed, vb::vbRed},
      {30.0, false, true, 7, true, 4, {"亜12", "1", "30.0", "7", "○", "4"}, vb::vbBlack, vb::vbBlack},
      {100.0, false, false, 0, false, 1, {"亜12", "1", "100.0", "", "", "1"}, vb::vbBlack, vb::vbBlack},
      {100.1, false, false, 0, false, 1, {"亜12", "1", "100.1", "", "", "1"}, vb::vbBlack, vb::vbRed},
  };
  T_DuctSheetDataClass* sheet = list->GetFreeSheet();
  sheet->Material = 1;
  sheet->Thickness = 5;
  sheet->SheetNumber = list->NextSheetNumber();
  list->AddSheetRow(sheet);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yield);
    sheet->Yield = c.yield;
    sheet->Interfering = c.interfering;
    sheet->NCMade = c.nc;
    sheet->SortNumber = c.sort;
    sheet->Printed = c.printed;
    sheet->SetPartsCount(c.parts);  // the sheet model refreshes its row
    EXPECT_EQ(RowTexts(0), c.texts);
    EXPECT_EQ(list->ListViewCustomDrawSubItem(0, 1), c.number_colour);
    EXPECT_EQ(list->ListViewCustomDrawSubItem(0, 2), c.yield_colour);
    EXPECT_EQ(list->ListViewCustomDrawSubItem(0, 0), vb::vbBlack);
    // The list shows those colours in the cells themselves, the other cells keeping the row's.
    EXPECT_EQ(list->ListView.CellForeColor(0, 1), c.number_colour);
    EXPECT_EQ(list->ListView.CellForeColor(0, 2), c.yield_colour);
    EXPECT_EQ(list->ListView.CellForeColor(0, 3), vb::vbWindowText);
  }
}

TEST_F(SheetListTest, PageTilingPutsTheFirstColumnsOneWindowAhead) {
  struct Case {
    int32_t count;
    std::vector<int32_t> rows_per_column;
  };
  const std::vector<Case> cases = {{1, {1}},       {3, {3}},          {4, {2, 2}},        {7, {4, 3}},
                                   {8, {3, 3, 2}}, {13, {5, 4, 4}},   {16, {4, 4, 4, 4}}, {30, {6, 6, 6, 6, 6}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    const std::vector<PageSlot> slots = TileSheetPage(c.count, 900, 600);
    ASSERT_EQ(static_cast<int32_t>(slots.size()), c.count);
    const int32_t columns = static_cast<int32_t>(c.rows_per_column.size());
    std::size_t k = 0;
    for (int32_t col = 0; col < columns; ++col) {
      const int32_t rows = c.rows_per_column[static_cast<std::size_t>(col)];
      for (int32_t r = 0; r < rows; ++r, ++k) {
        EXPECT_EQ(slots[k].Left, col * (900 / columns));
        EXPECT_EQ(slots[k].Right - slots[k].Left, 900 / columns);
        EXPECT_EQ(slots[k].Top, r * (600 / rows));
        EXPECT_EQ(slots[k].Bottom - slots[k].Top, 600 / rows);
      }
    }
  }
}

// Sheet windows stand in for the real ones: a window is a token in the sheet, and the list hears of its
// closing as from a real window.
class SheetListPagingTest : public SheetListTest {
 protected:
  void SetUp() override {
    SheetListTest::SetUp();
    Sheet_Windows.Create = [this](T_DuctSheetDataClass* sheet, const vb::Rect*) {
      sheet->Window = reinterpret_cast<TfrmDuctDrawSheet*>(&tokens[sheet->SlotNumber]);
      opened.push_back(list->RowOfSheet(sheet));
    };
    Sheet_Windows.Close = [this](T_DuctSheetDataClass* sheet) { list->SheetWindowClosed(sheet); };
  }
  void AddSheets(int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
      T_DuctSheetDataClass* sheet = list->GetFreeSheet();
      sheet->Material = 1;
      sheet->Thickness = 5;
      sheet->SheetNumber = list->NextSheetNumber();
      sheet->PartsCount = 1;
      list->AddSheetRow(sheet);
    }
  }
  std::vector<int32_t> Page(bool next) {
    list->CloseAllSheetWindows();
    opened.clear();
    if (next) {
      list->NextSheetPage();
    } else {
      list->PrevSheetPage();
    }
    return opened;
  }
  static std::vector<int32_t> Range(int32_t from, int32_t to) {
    std::vector<int32_t> out;
    for (int32_t i = from; i <= to; ++i) out.push_back(i);
    return out;
  }

  std::map<int32_t, char> tokens;
  std::vector<int32_t> opened;
};

TEST_F(SheetListPagingTest, NextWalksThePagesAndStartsOverPrevShowsTheLastPage) {
  MainSetting->Record().SetU16(main_offset::NestingSheetCount, 8);
  AddSheets(20);
  EXPECT_EQ(Page(true), Range(0, 7));
  EXPECT_EQ(Page(true), Range(8, 15));
  EXPECT_EQ(Page(true), Range(16, 19));
  EXPECT_EQ(Page(true), Range(0, 7));
  // The last window shown is the current sheet.
  EXPECT_EQ(list->CurrentSheet, list->SheetOfRow(7));

  list->ResetSheetPage();
  EXPECT_EQ(Page(false), Range(12, 19));
  EXPECT_EQ(Page(false), Range(4, 11));
  EXPECT_EQ(Page(false), Range(0, 3));
}

TEST_F(SheetListPagingTest, SheetsWithNCDataAreSkippedOnAPage) {
  MainSetting->Record().SetU16(main_offset::NestingSheetCount, 4);
  AddSheets(6);
  list->SheetOfRow(1)->NCMade = 1;
  list->SheetOfRow(2)->NCMade = 1;
  // Four sheets are open: the page from 0 takes rows 0, 3, 4 and 5.
  EXPECT_EQ(list->CountOpenSheets(), 4);
  EXPECT_EQ(Page(true), (std::vector<int32_t>{0, 3, 4, 5}));
}

// The two 300 x 200 plates share one 亜鉛 1.5 sheet, stacked: 311 x 422 used, 64.3 % yield (see above).
TEST_F(SheetListTest, ChoosingANestedSheetShowsItsValuesInThePropertyWindow) {
  // The machine cuts this plate with a last cut and no return to the origin.
  SheetEntry e = machine->GetSheet(1, 6);
  e.LastCut = 1;
  e.ZeroReturn = 0;
  machine->SetSheet(1, 6, e);
  AddPlate(16, 300, 200, 2, 0.05);
  list->AutoNestingAll();
  ASSERT_EQ(Rows(), 1);
  list->ListView.UserSelect(0);
  std::vector<std::string> values;
  for (int32_t row = 1; row < TfrmDuctProperty::kSheetRows; ++row) {
    values.push_back(frmDuctProperty->StringGrid_Sheet.Cells(1, row));
  }
  EXPECT_EQ(values, (std::vector<std::string>{"亜鉛", "1.5", "1", "2", "1000", " 500", " 311", " 422", "64.3%", "", "", "",
                                              "", "○", "", "", "機械０１", ""}));  // no NC data, nothing cut yet
  EXPECT_TRUE(frmDuctProperty->StringGrid_Sheet.Visible);
  EXPECT_FALSE(frmDuctProperty->StringGrid_Parts.Visible);
}

TEST_F(SheetListPagingTest, DeletingEverySheetGivesThePiecesBackAndKeepsTheSlotsForReuse) {
  T_DuctPartsDataClass* large = AddPlate(15, 600, 400, 2, 0.2);
  list->AutoNestingAll();
  ASSERT_EQ(Rows(), 2);
  list->ShowSheetWindow(list->SheetOfRow(0));
  int32_t nest_records_deleted = 0;
  Sheet_List_NC.DeleteCurrentNestRecords = [&] { ++nest_records_deleted; };
  frmDuctProperty->ShowSheet(list->SheetOfRow(0));
  auto grid_values = [] {
    std::string all;
    for (int32_t row = 1; row < TfrmDuctProperty::kSheetRows; ++row) all += frmDuctProperty->StringGrid_Sheet.Cells(1, row);
    return all;
  };
  EXPECT_NE(grid_values(), "");

  list->SelectAll();
  list->DeleteSelectedSheets();
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(large->Remaining, 2);
  EXPECT_EQ(grid_values(), "");
  EXPECT_EQ(nest_records_deleted, 1);
  EXPECT_EQ(LastLogLine(), "シートを削除しました。 (   2_亜鉛12 )");
  EXPECT_EQ(list->CountFreeSheetSlots(), 999);
  // The slot of the first deleted sheet is the first one given out again; numbers keep growing.
  T_DuctSheetDataClass* again = list->GetFreeSheet();
  EXPECT_EQ(again->SlotNumber, 1);
  EXPECT_EQ(again->State, 0);
  EXPECT_EQ(list->NextSheetNumber(), 3);
}

// Two sheets of different materials made NC in one run: only the second one is told of the material
// change and the first run deletes the folder's old rows (the folder a sheet's programs go to is the
// writer's to record).
TEST_F(SheetListTest, NCDataOfSelectedSheetsPassesTheMaterialChangeToTheSecondSheetOnly) {
  AddPlate(15, 300, 200, 1, 0.05);
  AddPlate(25, 300, 200, 1, 0.05);
  list->AutoNestingAll();
  ASSERT_EQ(Rows(), 2);
  const fs::path nc_folder = home / "NC";
  fs::create_directories(nc_folder);
  machine->SetNCDataFolderName(nc_folder.string());
  machine->Record().SetFlag(5614, false);  // no interference check before NC
  machine->Record().SetFlag(5621, true);   // another material, another folder
  MainSetting->Record().SetU16(main_offset::NewNCDataFolderNo, 4);
  std::vector<std::pair<bool, bool>> options;
  Sheet_Operations.MakeNCData = [&](T_DuctSheetDataClass& sheet, bool group_change, bool first) {
    options.emplace_back(group_change, first);
    sheet.NCProgramPath = "NC/" + std::to_string(sheet.SheetNumber) + ".nc";
    sheet.SortNumber = static_cast<uint16_t>(10 + sheet.SheetNumber);
    return false;
  };
  int32_t assigned = 0;
  Sheet_List_NC.AssignNCNumber = [&](bool advance, bool bind, bool clear) {
    EXPECT_TRUE(advance && !bind && !clear);
    ++assigned;
  };

  EXPECT_TRUE(list->MakeNCDataAll());
  EXPECT_EQ(options, (std::vector<std::pair<bool, bool>>{{false, true}, {true, false}}));
  EXPECT_EQ(assigned, 1);
  EXPECT_EQ(RowTexts(0)[3], "11");
  EXPECT_EQ(RowTexts(1)[3], "12");
  EXPECT_EQ(list->LastNCFile, "NC/2.nc");
  EXPECT_EQ(LastLogLine(), "NCデータ作成を実行しました。 (   2_SUS 12 )");
  EXPECT_EQ(list->CountOpenSheets(), 0);

  // Released again: the rows lose their NC number and the Ruza.mdb rows of the nesting go.
  int32_t nest_records_deleted = 0;
  Sheet_List_NC.DeleteCurrentNestRecords = [&] { ++nest_records_deleted; };
  list->SelectAll();
  EXPECT_TRUE(list->ReleaseNCData());
  EXPECT_EQ(RowTexts(0)[3], "");
  EXPECT_EQ(list->CountOpenSheets(), 2);
  EXPECT_EQ(nest_records_deleted, 1);
}

// A missing NC folder is made; one that cannot be made stops the NC step before anything.
TEST_F(SheetListTest, AnNCFolderThatCannotBeMadeStopsTheNCStepBeforeAnything) {
  AddPlate(15, 300, 200, 1, 0.05);
  list->AutoNestingAll();
  vb::WriteFileBytes(home / "plain", "x");
  machine->SetNCDataFolderName((home / "plain" / "NC").string());
  bool called = false;
  Sheet_Operations.MakeNCData = [&](T_DuctSheetDataClass&, bool, bool) { return called = true, false; };
  dialogs.Answer(vb::vbOK);
  list->MakeNCDataAll();
  EXPECT_FALSE(called);
  ASSERT_EQ(dialogs.Transcript().size(), 1u);
  EXPECT_EQ(dialogs.Transcript()[0].prompt.rfind("NCデータを保存するフォルダーが見つかりません。NCデータ作成を中止します。", 0), 0u);

  machine->SetNCDataFolderName((home / "MRX" / "Data").string());
  list->MakeNCDataAll();
  EXPECT_TRUE(called);
  EXPECT_TRUE(std::filesystem::is_directory(home / "MRX" / "Data"));
}

}  // namespace
}  // namespace nest

namespace nest {
namespace {

// The list's own sheet windows: a double click opens one, deleting the sheet closes it with its row.
TEST_F(SheetListTest, ASheetWindowOpensFromItsRowAndClosesWithTheDeletedSheet) {
  AddPlate(15, 300, 200, 1, 0.05);
  list->AutoNestingAll();
  ASSERT_EQ(Rows(), 1);
  T_DuctSheetDataClass* sheet = list->SheetOfRow(0);
  list->ListView.UserSelect(0);
  list->ListViewDblClick();
  ASSERT_NE(sheet->Window, nullptr);
  EXPECT_EQ(sheet->Window->Sheet, sheet);
  EXPECT_EQ(list->CurrentWindow, sheet->Window);
  EXPECT_EQ(sheet->Window->Caption.get(), "  1_亜鉛12");

  list->DeleteSelectedSheets();
  EXPECT_EQ(sheet->Window, nullptr);
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(sheet->State, 3);
}

}  // namespace
}  // namespace nest

namespace nest {
namespace {

TEST_F(SheetListTest, PrintingASheetWithNCDataSendsItsWorkInstructionToTheMarkedPrinter) {
  AddPlate(15, 300, 200, 1, 0.06);
  list->AutoNestingAll();
  ASSERT_EQ(Rows(), 1);
  T_DuctSheetDataClass* sheet = list->SheetOfRow(0);
  sheet->NCMade = 1;
  sheet->NCDataName = "A1";
  vb::ScriptedPrinterHost printers;
  printers.printers = {"事務所"};
  vb::SetPrinterHost(&printers);
  PrinterChoiceNames = {"事務所"};
  PrinterChoiceFlags = {1};
  list->SelectAll();
  list->PrintSelectedSheets();
  vb::SetPrinterHost(nullptr);

  ASSERT_EQ(printers.jobs.size(), 1u);
  EXPECT_EQ(printers.jobs[0].printer, "事務所");
  EXPECT_EQ(printers.jobs[0].title, sheet->GetSheetName() + "_A1");
  EXPECT_EQ(sheet->Printed, 1);
}

// Parts dragged between two sheet windows, off a sheet onto the part list and from the part list onto a
// sheet, and a part deleted: the rows concerned show their new part counts and yields at once, while the
// windows stay open.
class SheetDragRowsTest : public SheetListTest {
 protected:
  // The placed plates of a sheet.
  static std::vector<ShapeRecord> Plates(T_DuctSheetDataClass& sheet) {
    std::vector<ShapeRecord> out;
    for (int32_t slot = 1; slot <= kLastPartsSlot; ++slot) {
      if (const ShapeRecord p = sheet.Store->PartsAt(slot); p && IsPartsOutline(p)) out.push_back(p);
    }
    return out;
  }
  static TPoint Pixel(TfrmDuctDrawSheet& w, DPoint p) {
    TPoint out;
    w.Sink->WorldToScreen(&out, &p, 1);
    return out;
  }
  // Picks the plate at the middle of its top side, holds it and moves the mouse until the drag begins.
  static void BeginDrag(TfrmDuctDrawSheet& w, ShapeRecord plate) {
    const DPoint grab{plate.Double(kPartX) + (plate.Double(kPartBoxMinX) + plate.Double(kPartBoxMaxX)) / 2,
                      plate.Double(kPartY) + plate.Double(kPartBoxMaxY)};
    const TPoint at = Pixel(w, grab);
    w.PaintBoxMouseDown(vb::vbLeftButton, 0, at.x, at.y);
    w.PaintBoxMouseUp(vb::vbLeftButton, 0, at.x, at.y);
    w.PaintBoxMouseDown(vb::vbLeftButton, 0, at.x, at.y);
    for (int i = 1; i <= 4; ++i) w.PaintBoxMouseMove(vb::vbLeftButton, 0, at.x + i, at.y);
    ASSERT_TRUE(IsPartsMoving(plate));
  }
  // The drag carried over `to` and let go at the world point `at` of its sheet.
  static void DropOn(TfrmDuctDrawSheet& to, vb::Control& source, DPoint at) {
    const TPoint p = Pixel(to, at);
    bool accept = false;
    to.PaintBoxDragOver(source, p.x, p.y, vb::vbEnter, accept);
    ASSERT_TRUE(accept);
    to.PaintBoxDragOver(source, p.x, p.y, vb::vbOver, accept);
    to.PaintBoxDragDrop(source, p.x, p.y);
  }

  const vb::Rect place{0, 0, 1000, 600};
};

TEST_F(SheetDragRowsTest, TheRowsShowTheNewCountsAndYieldsAfterEachDragOrDelete) {
  T_DuctPartsDataClass* piece = AddPlate(15, 600, 400, 2, 0.2);
  list->AutoNestingAll();
  ASSERT_EQ(Rows(), 2);
  T_DuctSheetDataClass* a = list->SheetOfRow(0);
  T_DuctSheetDataClass* b = list->SheetOfRow(1);
  list->CreateSheetWindow(a, &place);
  list->CreateSheetWindow(b, &place);
  ASSERT_NE(a->Window, nullptr);
  ASSERT_NE(b->Window, nullptr);
  TfrmDuctDrawSheet& wa = *a->Window;
  TfrmDuctDrawSheet& wb = *b->Window;

  // Each sheet's plate lies 10 mm in from the sheet's edges, x 10 to 610. Sheet 1's plate goes to sheet
  // 2, the middle of its top side let go at (304, 490): x 4 to 604 lies within sheet 2's plate, whose
  // right edge ends the used length: trunc(610 + 0.99) = 610. Sheet 2 now has 0.4 m² on 500 x 610 mm:
  // 131.15 %, red. Sheet 1 is empty: no count, no yield.
  ASSERT_EQ(Plates(*a).size(), 1u);
  BeginDrag(wa, Plates(*a)[0]);
  DropOn(wb, wa.PaintBox, {304, 490});
  wa.PaintBoxEndDrag(&wb.PaintBox, 0, 0);
  wa.PaintBoxMouseUp(vb::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(RowTexts(0), (std::vector<std::string>{"亜12", "1", "0.0", "", "", ""}));
  EXPECT_EQ(RowTexts(1), (std::vector<std::string>{"亜12", "2", "131.1", "", "", "2"}));
  EXPECT_EQ(list->ListView.CellForeColor(1, 2), vb::vbRed);
  EXPECT_EQ(list->ListView.CellForeColor(0, 2), vb::vbBlack);
  EXPECT_EQ(b->UsedWidth, 610);

  // The plate just dropped goes back to the part list: sheet 2 keeps its own plate, 0.2 m² on 500 x 610
  // mm: 65.57 %.
  ShapeRecord dropped;
  for (const ShapeRecord p : Plates(*b)) {
    if (p.Double(kPartX) < 10) dropped = p;
  }
  ASSERT_TRUE(dropped);
  BeginDrag(wb, dropped);
  wb.PaintBoxEndDrag(&frmDuctPartsList->ListView, 0, 0);
  wb.PaintBoxMouseUp(vb::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(RowTexts(1), (std::vector<std::string>{"亜12", "2", "65.6", "", "", "1"}));
  EXPECT_EQ(list->ListView.CellForeColor(1, 2), vb::vbBlack);
  EXPECT_EQ(piece->Remaining, 1);

  // From the part list onto sheet 1: the list keeps the piece turned upright (400 wide, 600 high), held
  // at its lower right corner, which is let go at (450, 20). That corner's x ends the used length,
  // trunc(x + 0.99), and the yield is 0.2 m² on 500 mm times that.
  TfrmDuctPartsList& parts = *frmDuctPartsList;
  const int32_t row = parts.RowOfPart(piece);
  parts.ListView.UserSelect(row);
  parts.ListViewSelectItem(row, true);
  parts.ListViewMouseDown(vb::vbLeftButton);
  parts.ListViewMouseMove(0);
  ASSERT_TRUE(parts.Dragging);
  DropOn(wa, parts.ListView, {450, 20});
  parts.ListView.EndDrag(&wa.PaintBox, 0, 0);
  ASSERT_EQ(Plates(*a).size(), 1u);
  const ShapeRecord landed = Plates(*a)[0];
  const double right = landed.Double(kPartX);
  EXPECT_NEAR(right, 450, 4);
  EXPECT_EQ(landed.I32(kPartIntRight) - landed.I32(kPartIntLeft), 400);
  const int32_t used = static_cast<int32_t>(right + 0.99);
  char yield[16];
  std::snprintf(yield, sizeof yield, "%2.1f", 0.2 / (0.5 * used * 0.001) * 100);
  EXPECT_EQ(RowTexts(0), (std::vector<std::string>{"亜12", "1", yield, "", "", "1"}));
  EXPECT_EQ(piece->Remaining, 0);
  EXPECT_EQ(piece->Placed, 2);

  // Deleted with the Delete key, the piece leaves sheet 1's row as well.
  const ShapeRecord again = Plates(*a)[0];
  const TPoint top = Pixel(wa, {again.Double(kPartX) - 200, again.Double(kPartY) + 600});
  wa.PaintBoxMouseDown(vb::vbLeftButton, 0, top.x, top.y);
  wa.PaintBoxMouseUp(vb::vbLeftButton, 0, top.x, top.y);
  ASSERT_TRUE(IsPartsSelected(again));
  wa.FormKeyDown(vb::vbKeyDelete, 0);
  EXPECT_EQ(RowTexts(0), (std::vector<std::string>{"亜12", "1", "0.0", "", "", ""}));
  EXPECT_EQ(piece->Remaining, 1);
}

// Choosing a row puts its sheet's window in front of the others without activating it: the list keeps the
// focus, and the window keeps its size and place.
TEST_F(SheetListTest, ChoosingARowRaisesItsSheetWindowWhileTheListKeepsTheFocus) {
  AddPlate(15, 600, 400, 2, 0.2);
  list->AutoNestingAll();
  ASSERT_EQ(Rows(), 2);
  list->ShowSheetWindow(list->SheetOfRow(0));
  list->ShowSheetWindow(list->SheetOfRow(1));
  TfrmDuctDrawSheet* first = list->SheetOfRow(0)->Window;
  TfrmDuctDrawSheet* second = list->SheetOfRow(1)->Window;
  ASSERT_TRUE(first != nullptr && second != nullptr);
  first->Move(300, 450, 6000, 4500);
  ASSERT_GT(second->StackingOrder(), first->StackingOrder());
  list->Show();

  list->ListView.UserSelect(0);
  EXPECT_GT(first->StackingOrder(), second->StackingOrder());
  EXPECT_EQ(vb::Forms::ActiveForm(), list);
  EXPECT_EQ(list->ActiveControl(), &list->ListView);
  EXPECT_EQ((vb::Rect{first->Left, first->Top, first->Width, first->Height}), (vb::Rect{300, 450, 6000, 4500}));
  EXPECT_EQ(list->CurrentSheet, list->SheetOfRow(0));
}

// Closing all closes every child window of the frame, sheet windows and others alike; every sheet lets go
// of its window (one hidden from the frame too), and a sheet left without parts loses its row as when its
// window closes by itself.
TEST_F(SheetListTest, CloseAllClosesEveryChildWindowAndNoSheetKeepsOne) {
  vb::MDIForm frame;
  frame.Show();
  AddPlate(15, 600, 400, 2, 0.2);
  list->AutoNestingAll();
  ASSERT_EQ(Rows(), 2);
  T_DuctSheetDataClass* empty = list->GetFreeSheet();
  empty->Material = 1;
  empty->Thickness = 5;
  empty->SheetNumber = list->NextSheetNumber();
  list->OpenNewSheet(empty);
  ASSERT_EQ(Rows(), 3);
  list->ShowSheetWindow(list->SheetOfRow(0));
  list->ShowSheetWindow(list->SheetOfRow(1));
  list->SheetOfRow(1)->Window->Hide();
  vb::Form other;
  other.MDIChild = true;
  other.Show();
  ASSERT_EQ(frame.MDIChildCount(), 3);  // two sheet windows shown and the other window

  list->CloseAllSheetWindows();  // without a main window: only the sheet windows go
  EXPECT_TRUE(other.IsLoaded());
  for (int32_t row = 0; row < Rows(); ++row) EXPECT_EQ(list->SheetOfRow(row)->Window, nullptr);
  EXPECT_EQ(Rows(), 2);  // the empty sheet's row went with its window

  list->ShowSheetWindow(list->SheetOfRow(0));
  list->ShowSheetWindow(list->SheetOfRow(1));
  list->SheetOfRow(1)->Window->Hide();
  list->CloseAllChildWindows(&frame);
  EXPECT_EQ(frame.MDIChildCount(), 0);
  EXPECT_FALSE(other.IsLoaded());
  for (int32_t row = 0; row < Rows(); ++row) EXPECT_EQ(list->SheetOfRow(row)->Window, nullptr);
  EXPECT_EQ(list->CurrentWindow, nullptr);
  EXPECT_EQ(Rows(), 2);
  // A window opens afresh for a sheet whose window went.
  list->ShowSheetWindow(list->SheetOfRow(0));
  ASSERT_NE(list->SheetOfRow(0)->Window, nullptr);
  EXPECT_EQ(list->SheetOfRow(0)->Window->Sheet, list->SheetOfRow(0));
}

}  // namespace
}  // namespace nest
