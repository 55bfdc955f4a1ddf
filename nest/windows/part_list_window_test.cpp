#include "nest/windows/part_list_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <variant>

#include "nest/dxf/dxf_writer.h"
#include "nest/shape/part_table.h"
#include "nest/shell/nest_main.h"
#include "nest/model/sheet_model.h"
#include "nest/windows/property_window.h"
#include "nest/windows/sheet_window.h"
#include "nest/windows/windows_test_fixture.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/text_file.h"
#include "platform/process/launch.h"
#include "platform/process/printers.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

fs::path OutputDir() {
  const char* dir = std::getenv("HELMCAM_TEST_OUTPUT");
  fs::path p = dir && *dir ? fs::path(dir) : fs::path(::testing::TempDir());
  fs::create_directories(p);
  return p;
}

class PartListWindowTest : public testing::WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    list = std::make_unique<TfrmDuctPartsList>();
    list->FormCreate();
    frmDuctProperty->FormCreate();
  }
  void TearDown() override {
    list.reset();
    WindowsTest::TearDown();
  }

  // A header of `quantity` pieces of material 1 thickness 5 (亜鉛 1.2) and the part of its piece 1: a
  // plate of `width` x 100 with a hole, built through the window as the hand-over reader builds it.
  T_DuctPartsDataClass* AddPlate(const char* keitou, uint16_t number, uint8_t quantity, double width = 200,
                                 int32_t material_thickness = 15) {
    T_DuctPartsHeaderDataClass* h = list->Headers.AddLocal();
    h->SetMaterialThicknessID(material_thickness);
    h->GenbaName.Set("東雲現場");
    h->KeitouName.Set(keitou);
    h->DuctPartsNumber = number;
    h->Quantity = quantity;
    h->DuctKindID = 37;  // 切板角
    h->W1 = static_cast<uint16_t>(width);
    h->H1 = 100;
    T_DuctPartsDataClass* part = list->BeginParts(h, 1);
    T_ShapeDataClass& s = list->Store;
    s.AddMove({0, 0}, 0);
    s.AddLineTo({width, 0}, kJointCutLine);
    s.AddLineTo({0, 100}, kJointCutLine);
    s.AddLineTo({-width, 0}, kJointCutLine);
    s.AddLineTo({0, -100}, kJointCutLine);
    s.AddMove({60, 50}, 0);
    s.AddCircle(0, 0, 20, kJointCutLine);
    list->EndParts();
    list->Store.FindMinRectAngle();  // as the hand-over reader closes each piece
    return part;
  }
  // An engine on the current machine's sheet of 亜鉛 1.2.
  static std::unique_ptr<T_AutoNestingClass> Engine() {
    auto engine = std::make_unique<T_AutoNestingClass>();
    engine->MachineSetting = &MainSetting->GetCurrentMachine();
    engine->SetSheetSize(1, 5);
    return engine;
  }
  // The copy numbers of the engine's loaded copies, in slot order.
  static std::vector<int16_t> CopyNumbers(const T_AutoNestingClass& engine) {
    std::vector<int16_t> out;
    for (int32_t slot = 1; slot <= engine.CopySlotCount(); ++slot) {
      const T_AntPartsClass* copy = engine.CopyAt(slot);
      if (copy != nullptr && copy->Parts != nullptr) out.push_back(copy->CopyNumber);
    }
    return out;
  }
  std::string Cell(int32_t row, int32_t col) const { return list->ListView.CellText(row, col); }

  std::unique_ptr<TfrmDuctPartsList> list;
};

TEST_F(PartListWindowTest, APartBuiltThroughTheWindowGetsItsRecordSizeAndRow) {
  T_DuctPartsDataClass* part = AddPlate("SA-1", 12, 2, 250);
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(list->CurrentParts, part);
  const ShapeRecord r = part->PartsRecord;
  ASSERT_TRUE(r);
  EXPECT_EQ(r.SubLayer(), 7);
  EXPECT_EQ(r.Pen(), 0xFF);
  EXPECT_EQ(PartsDataOf(r), part);
  // The size is the box of the outline: 250 x 100 (the hole lies inside).
  EXPECT_EQ(part->Width, 250);
  EXPECT_EQ(part->Height, 100);
  ASSERT_EQ(list->ListView.ItemCount(), 1);
  const std::vector<std::string> row = {Cell(0, 0), Cell(0, 1), Cell(0, 2), Cell(0, 3), Cell(0, 5)};
  EXPECT_EQ(row, (std::vector<std::string>{"亜1.2", "東雲現場", "SA-1", "12", " 2 :  0"}));
  EXPECT_EQ(list->ListViewCustomDrawItem(0), vb::vbWindowText);

  // Pieces going onto sheets rewrite the count; with none left the row greys, even when oversize.
  part->PlaceOnSheet();
  EXPECT_EQ(Cell(0, 5), " 1 :  1");
  part->Header->Oversize = 1;
  EXPECT_EQ(list->ListViewCustomDrawItem(0), vb::vbRed);
  part->PlaceOnSheet();
  EXPECT_EQ(Cell(0, 5), " 0 :  2");
  EXPECT_EQ(list->ListViewCustomDrawItem(0), TfrmDuctPartsList::kDoneColor);
  EXPECT_EQ(list->ListView.Item(0).ForeColor, TfrmDuctPartsList::kDoneColor);

  // Choosing the row shows the part in the property window and previews it.
  list->ListView.UserSelect(0);
  EXPECT_EQ(frmDuctProperty->StringGrid_Parts.Cells(1, 2), "SA-1");
  EXPECT_FALSE(list->PaintBox.DisplayList().empty());
  WritePng(list->PaintBox, (OutputDir() / "part_list_preview.png").string());
}

TEST_F(PartListWindowTest, ThePopupMenuOffersDeleteOnlyForAChosenPartAndADragShowsTheWindowSeeThrough) {
  AddPlate("SA-1", 1, 1);
  vb::Form owner;
  vb::Action del{&owner, "Action_リスト_部品削除"};
  vb::Action save{&owner, "Action_部品_ストック保存"};
  del.Caption = "リスト　部品削除";
  save.Caption = "部品　ストック保存";
  list->AttachPopupActions(del, save);
  EXPECT_EQ(list->ListView.PopupMenu.get(), &list->PopupMenu);
  EXPECT_EQ(list->PageControl_List.PopupMenu.get(), &list->PopupMenu);
  std::vector<std::string> shown;
  for (const vb::MenuItem* item : vb::MenuItemsOf(list->PopupMenu)) shown.push_back(item->ShownCaption());
  EXPECT_EQ(shown, (std::vector<std::string>{"リスト　部品削除", "-", "部品　ストック保存"}));

  list->PopupMenu.Popup(10, 10, &list->ListView);
  EXPECT_FALSE(list->PopupMenu_Delete.ShownEnabled());
  list->ListView.UserSelect(0);
  list->PopupMenu.Popup(10, 10, &list->ListView);
  EXPECT_TRUE(list->PopupMenu_Delete.ShownEnabled());
  EXPECT_TRUE(list->PopupMenu_StockSave.ShownEnabled());

  vb::DockSite::UserFloat(*list, 0, 0);
  EXPECT_TRUE(list->DragObject.Transparent);
}

TEST_F(PartListWindowTest, APieceDraggedOntoASheetCountsAsPlacedAndAPickOnASheetSelectsItsRow) {
  T_DuctPartsDataClass* one = AddPlate("SA-1", 1, 1);
  T_DuctPartsDataClass* two = AddPlate("SA-2", 2, 1);
  list->ListView.UserSelect(0);
  // Shift held, or no button pressed before: no drag.
  list->ListView.MouseDown(vb::vbLeftButton, 0, 10, 10);
  list->ListView.MouseMove(0, vb::vbShiftMask, 20, 20);
  EXPECT_FALSE(list->Dragging);
  list->ListView.MouseMove(vb::vbLeftButton, 0, 20, 20);
  ASSERT_TRUE(list->Dragging);
  EXPECT_FALSE(list->DragArmed);
  EXPECT_EQ(one->PartsRecord.Flags(), kPartMoving);
  EXPECT_EQ(list->PreviewSink->Tag, reinterpret_cast<intptr_t>(one));
  // Over a sheet the list's record follows the mouse; at the drop it stands where it stood before.
  const ShapeRecord r = one->PartsRecord;
  const double x = r.Double(kPartX), y = r.Double(kPartY);
  r.SetDouble(kPartX, x + 310.5);
  r.SetDouble(kPartY, y - 42.0);
  list->Panel_DummyEndDrag(true);
  EXPECT_EQ(Cell(0, 5), " 0 :  1");
  EXPECT_EQ(r.Flags() & (kPartMoving | kPartSelected), 0);
  EXPECT_EQ(r.Double(kPartX), x);
  EXPECT_EQ(r.Double(kPartY), y);
  // With no piece left the next move starts no drag.
  list->ListView.MouseDown(vb::vbLeftButton, 0, 10, 10);
  list->ListView.MouseMove(vb::vbLeftButton, 0, 20, 20);
  EXPECT_FALSE(list->Dragging);
  list->ListView.MouseUp(vb::vbLeftButton, 0, 20, 20);
  EXPECT_FALSE(list->DragArmed);

  // A part picked on a sheet selects its row and shows its placement; none clears the choice.
  two->PartsRecord.SetDouble(kPartX, 25);
  list->SelectPartOfRecord(two->PartsRecord);
  EXPECT_EQ(list->ListView.SelectedIndex, 1);
  EXPECT_EQ(frmDuctProperty->StringGrid_Parts.Cells(1, 24), "    25.00");
  EXPECT_EQ(frmDuctProperty->StringGrid_Parts.Cells(1, 2), "SA-2");
  list->SelectPartOfRecord({});
  EXPECT_EQ(list->ListView.SelectedIndex, -1);
  EXPECT_EQ(frmDuctProperty->StringGrid_Parts.Cells(1, 2), "");
}

TEST_F(PartListWindowTest, APiecePickedOnASheetChoosesItsPartsRowAndShowsWhereItLies) {
  AddPlate("SA-1", 1, 1);
  T_DuctPartsDataClass* two = AddPlate("SA-2", 2, 1);
  T_MachineSettingClass machine{1};
  T_DuctSheetDataClass sheet(&machine);
  sheet.SetSize(1000, 500);
  // A piece of SA-2 (200 x 100) lying at (300, 150) on the sheet.
  const ShapeRecord piece = sheet.Store->CopyParts(two->PartsRecord);
  ASSERT_TRUE(piece);
  piece.SetDouble(kPartX, 300);
  piece.SetDouble(kPartY, 150);
  SetPartsPlaced(piece, true);
  sheet.Store->RecomputeParts(piece);
  sheet.AddPartAccount(piece);
  const vb::Rect place{0, 0, 500, 300};
  TfrmDuctDrawSheet window(&sheet, &place);
  DPoint edge{300, 200};  // on the piece's left side
  TPoint pixel;
  window.Sink->WorldToScreen(&pixel, &edge, 1);

  // Ctrl adds to the sheet's selection only; a plain pick chooses the row.
  window.PaintBoxMouseDown(vb::vbLeftButton, vb::vbCtrlMask, pixel.x, pixel.y);
  window.PaintBoxMouseUp(vb::vbLeftButton, vb::vbCtrlMask, pixel.x, pixel.y);
  EXPECT_TRUE(IsPartsSelected(piece));
  EXPECT_EQ(list->ListView.SelectedIndex, -1);
  window.PaintBoxMouseDown(vb::vbLeftButton, vb::vbCtrlMask, pixel.x, pixel.y);
  window.PaintBoxMouseUp(vb::vbLeftButton, vb::vbCtrlMask, pixel.x, pixel.y);
  ASSERT_FALSE(IsPartsSelected(piece));
  window.PaintBoxMouseDown(vb::vbLeftButton, 0, pixel.x, pixel.y);
  window.PaintBoxMouseUp(vb::vbLeftButton, 0, pixel.x, pixel.y);
  EXPECT_EQ(list->ListView.SelectedIndex, 1);
  EXPECT_EQ(frmDuctProperty->StringGrid_Parts.Cells(1, 2), "SA-2");
  EXPECT_EQ(frmDuctProperty->StringGrid_Parts.Cells(1, 24), "   300.00");
  EXPECT_EQ(frmDuctProperty->StringGrid_Parts.Cells(1, 25), "   150.00");
  EXPECT_EQ(frmDuctProperty->StringGrid_Parts.Cells(1, 27), "   200.00");
}

TEST_F(PartListWindowTest, APieceDroppedFromTheListOntoASheetWindowLiesThereAndCountsAsPlaced) {
  T_DuctPartsDataClass* part = AddPlate("SA-1", 1, 2);
  T_MachineSettingClass machine{1};
  T_DuctSheetDataClass sheet(&machine);
  sheet.SetSize(1000, 500);
  const vb::Rect place{0, 0, 500, 300};
  TfrmDuctDrawSheet window(&sheet, &place);
  list->ListView.UserSelect(0);
  list->ListView.MouseDown(vb::vbLeftButton, 0, 10, 10);
  list->ListView.MouseMove(vb::vbLeftButton, 0, 20, 20);
  ASSERT_TRUE(list->Dragging);
  const double x = part->PartsRecord.Double(kPartX);
  const int32_t on_sheet = sheet.Store->PartsCount;  // the sheet's frame
  EXPECT_TRUE(list->ListView.UserDragDrop(window.PaintBox, 100, 100));
  EXPECT_EQ(sheet.Store->PartsCount, on_sheet + 1);
  EXPECT_EQ(Cell(0, 5), " 1 :  1");
  EXPECT_FALSE(IsPartsMoving(part->PartsRecord));
  EXPECT_EQ(part->PartsRecord.Double(kPartX), x);
  EXPECT_FALSE(list->Dragging);
}

// Picked on a sheet by its left side and dragged onto the list, a piece goes back: the list takes the
// drop, and the sheet gives the piece back at the end of its drag.
TEST_F(PartListWindowTest, APieceDraggedOffASheetOntoTheListGoesBack) {
  AddPlate("SA-1", 1, 2);
  T_MachineSettingClass machine{1};
  T_DuctSheetDataClass sheet(&machine);
  sheet.SetSize(1000, 500);
  const vb::Rect place{0, 0, 500, 300};
  TfrmDuctDrawSheet window(&sheet, &place);
  const int32_t on_sheet = sheet.Store->PartsCount;  // the sheet's frame
  list->ListView.UserSelect(0);
  list->ListView.MouseDown(vb::vbLeftButton, 0, 10, 10);
  list->ListView.MouseMove(vb::vbLeftButton, 0, 20, 20);
  ASSERT_TRUE(list->ListView.UserDragDrop(window.PaintBox, 100, 100));
  ASSERT_EQ(Cell(0, 5), " 1 :  1");
  ShapeRecord piece;
  for (int32_t slot = 1; slot <= sheet.Store->PartsCount; ++slot) {
    if (IsPartsOutline(sheet.Store->PartsAt(slot))) piece = sheet.Store->PartsAt(slot);
  }
  ASSERT_TRUE(piece);
  const DPoint side{piece.Double(kPartX), piece.Double(kPartY) + 50};
  TPoint at;
  window.Sink->WorldToScreen(&at, &side, 1);
  window.PaintBoxMouseDown(vb::vbLeftButton, 0, at.x, at.y);
  window.PaintBoxMouseUp(vb::vbLeftButton, 0, at.x, at.y);
  window.PaintBoxMouseDown(vb::vbLeftButton, 0, at.x, at.y);
  for (int i = 1; i <= 4; ++i) window.PaintBoxMouseMove(vb::vbLeftButton, 0, at.x + i, at.y);
  ASSERT_TRUE(IsPartsMoving(piece));
  EXPECT_TRUE(window.PaintBox.UserDragDrop(list->ListView, 10, 10));
  EXPECT_EQ(sheet.Store->PartsCount, on_sheet);
  EXPECT_EQ(sheet.PartsCount, 0);
  EXPECT_EQ(Cell(0, 5), " 2 :  0");
}

TEST_F(PartListWindowTest, DeletingKeepsPartsWithPiecesOnSheets) {
  T_DuctPartsDataClass* placed = AddPlate("SA-1", 1, 2);
  AddPlate("SA-2", 2, 1);
  placed->PlaceOnSheet();
  const std::string key1 = placed->GetPartsKey();
  list->ListView.MultiSelect = true;
  list->ListView.UserSelect(0);
  list->ListView.UserSelect(1, vb::vbCtrlMask);
  const std::string key2 = list->PartOfRow(1)->GetPartsKey();
  dialogs.Answer(vb::vbCancel, "リスト部品を削除しますか？ ( " + key2 + " )");
  int16_t key = 46;
  list->ListView.KeyDown(key, 0);
  EXPECT_EQ(list->ListView.ItemCount(), 2);
  EXPECT_EQ(LogTexts()[1], "リスト部品を削除できません。( " + key1 + " )");

  dialogs.Answer(vb::vbOK, "リスト部品を削除しますか？ ( " + key2 + " )");
  list->DeleteSelectedParts(true);
  EXPECT_EQ(list->ListView.ItemCount(), 1);
  EXPECT_EQ(list->PartsList.PartsCount, 1);
  EXPECT_EQ(LastLogLine(), "リスト部品を削除しました。( " + key2 + " )");
  EXPECT_EQ(list->CurrentParts, nullptr);

  // Three unused rows in a row go in repeated passes; the part on a sheet stays.
  AddPlate("SA-3", 3, 1);
  AddPlate("SA-4", 4, 1);
  AddPlate("SA-5", 5, 1);
  dialogs.Answer(vb::vbOK, "リスト部品を削除しますか？");
  list->DeleteUnusedParts();
  ASSERT_EQ(list->ListView.ItemCount(), 1);
  EXPECT_EQ(list->PartOfRow(0), placed);
  EXPECT_FALSE(list->AllPartsPlaced());
}

TEST_F(PartListWindowTest, AGroupIsLoadedPieceByPieceWithCopyNumbersFromPlacedOn) {
  T_DuctPartsDataClass* three = AddPlate("SA-1", 1, 3);
  T_DuctPartsDataClass* other_thickness = AddPlate("SA-2", 2, 2, 200, 16);
  T_DuctPartsDataClass* oversize = AddPlate("SA-3", 3, 2);
  oversize->Header->Oversize = 1;
  T_DuctPartsDataClass* half = AddPlate("SA-4", 4, 3);
  half->PlaceOnSheet();
  std::unique_ptr<T_AutoNestingClass> engine = Engine();
  EXPECT_EQ(list->AddGroupToNesting(*engine, 1, 5), 3 + 2);
  // Copy numbers are Placed + 1 taken before each piece is counted.
  EXPECT_EQ(CopyNumbers(*engine), (std::vector<int16_t>{1, 2, 3, 2, 3}));
  EXPECT_EQ(three->Remaining, 0);
  EXPECT_EQ(three->Placed, 3);
  EXPECT_EQ(half->Placed, 3);
  EXPECT_EQ(other_thickness->Remaining, 2);
  EXPECT_EQ(oversize->Remaining, 2);
  EXPECT_FALSE(PartsNotFit);
  EXPECT_EQ(Cell(0, 5), " 0 :  3");
}

TEST_F(PartListWindowTest, APartTooLargeOrTooFewCopySlotsLeaveTheGroupUnloaded) {
  T_DuctPartsDataClass* small = AddPlate("SA-1", 1, 2);
  // 亜鉛 1.2 is a sheet of 3600 x 1830 less its margin: a plate of 3700 x 100 fits no way, not even by
  // its narrowest width, which for a rectangle lying straight is its own height and width.
  T_DuctPartsDataClass* large = AddPlate("SA-2", 2, 2, 3700);
  std::unique_ptr<T_AutoNestingClass> engine = Engine();
  EXPECT_EQ(list->AddGroupToNesting(*engine, 1, 5), 2);
  EXPECT_TRUE(PartsNotFit);
  EXPECT_EQ(large->Remaining, 2);
  EXPECT_EQ(LastLogLine(), "部品がシートに入らない。( " + large->GetPartsKey() + " )");

  // One more piece than the engine has copy slots: every piece this call took goes back, and no copy of
  // the group stays loaded.
  large->Header->Oversize = 1;
  small->ReturnFromSheet();
  small->ReturnFromSheet();
  T_DuctPartsDataClass* more = AddPlate("SA-3", 3, 1);
  more->Remaining = kAntCopySlots - 1;
  std::unique_ptr<T_AutoNestingClass> full = Engine();
  EXPECT_EQ(list->AddGroupToNesting(*full, 1, 5), 0);
  EXPECT_TRUE(CopyNumbers(*full).empty());
  EXPECT_EQ(small->Remaining, 2);
  EXPECT_EQ(small->Placed, 0);
  EXPECT_EQ(more->Remaining, kAntCopySlots - 1);
  EXPECT_EQ(more->Placed, 0);
  EXPECT_EQ(Cell(0, 5), " 2 :  0");
  EXPECT_EQ(LastLogLine(), "システムエラー ( 29 )");
}

TEST_F(PartListWindowTest, PartsTooLargeForTheSheetAreMarkedAndTheirListPrinted) {
  vb::ScriptedPrinterHost printers;
  printers.printers = {"事務所"};
  printers.default_printer = "事務所";
  vb::SetPrinterHost(&printers);
  LogClock = [] {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 18;
    t.tm_hour = 7;
    t.tm_min = 5;
    t.tm_sec = 9;
    return t;
  };
  EXPECT_TRUE(list->AllPartsPlaced());
  EXPECT_FALSE(list->CheckPartsSize());  // an empty list has nothing to mark
  list->PrintPartsList();
  EXPECT_TRUE(printers.jobs.empty());

  AddPlate("SA-1", 1, 1, 1000);
  // Material 1's sheet is 3600 x 1830: 3700 fits neither way, nor does its box turned.
  T_DuctPartsDataClass* wide = AddPlate("SA-2", 2, 1, 3700);
  list->PrintPartsList();
  EXPECT_TRUE(printers.jobs.empty()) << "no header is marked yet";
  dialogs.Answer(vb::vbYes, "部品がシートに入りません。部品リストを印刷しますか？");
  EXPECT_TRUE(list->CheckPartsSize());
  EXPECT_EQ(wide->Header->Oversize, 1);
  EXPECT_EQ(list->PartOfRow(0)->Header->Oversize, 0);
  EXPECT_FALSE(list->CheckPartsSize()) << "a marked header is not asked about again";

  list->PrintPartsList();
  ASSERT_EQ(printers.jobs.size(), 1u);
  EXPECT_EQ(printers.jobs[0].title, "部品がシートに入らない。_261218_070509");
  const std::vector<std::string>& lines = list->PartsListPrint->Lines;
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "＜＜＜＜＜　部品がシートに入らない。　＞＞＞＞＞　　　　　 2026/12/18 7:05:09");
  EXPECT_EQ(lines[3], "  現場名       : 東雲現場");  // 現場名 is 6 bytes, padded to 12
  EXPECT_EQ(lines[6], "  系統名" + std::string(30, ' ') + "  部品");
  EXPECT_EQ(lines[8], "  SA-2   2 : 切板角");
  // The document the printer got, turned into a PNG of its first page for a person to look at.
  const fs::path pdf = OutputDir() / "oversize_list.pdf";
  vb::WriteFileBytes(pdf, printers.jobs[0].pdf_bytes);
  if (fs::exists("/usr/bin/pdftoppm")) {
    const vb::RunOutput run = vb::RunAndRead(
        "/usr/bin/pdftoppm", {"-png", "-r", "72", "-f", "1", "-l", "1", "-singlefile", pdf.string(),
                              (OutputDir() / "oversize_list").string()});
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_TRUE(fs::exists(OutputDir() / "oversize_list.png"));
  }
  vb::SetPrinterHost(nullptr);
}

// The chosen part as DXF: a row of its two pieces left, 200 + 10 apart, with the holes (centre (60, 50),
// radius 20) at x 60 and 270. Without the DXF folder the user is told where it should be.
TEST_F(PartListWindowTest, TheChosenPartGoesOutAsOneDXFFileOrAWarningNamingAFolderThatCannotBeMade) {
  AddPlate("SA-0", 1, 1, 150);
  T_DuctPartsDataClass* part = AddPlate("SA-1", 2, 2);
  list->Store.RestoreOriginal(part->PartsRecord);  // as drawn, not at its narrowest turn
  ASSERT_DOUBLE_EQ(GetPartsWidth(part->PartsRecord), 200);
  WriteDXFHeaderFile(NestFolder / "DXFHeader.txt");
  // A folder below a file cannot be made.
  vb::WriteFileBytes(home / "plain", "x");
  const fs::path blocked = home / "plain" / "DXF";
  MainSetting->SetDXFFolderName(blocked.string());
  list->ListView.UserSelect(1);

  dialogs.Answer(vb::vbOK, "DXFフォルダーが見つかりませんでした。( " + blocked.string() + " )");
  Ruza_Actions.PartsList.OutputDXFParts();

  // A folder not there yet is made.
  const fs::path folder = home / "DXF";
  MainSetting->SetDXFFolderName(folder.string());
  ASSERT_TRUE(list->OutputDXFParts());
  const std::string text = vb::ReadTextFile(folder / "NestDXF.dxf", vb::TextEncoding::CP932);
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; at < text.size(); at = end + 2) {
    end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
  }
  std::vector<std::pair<std::string, std::string>> centres;
  int line_entities = 0;
  for (std::size_t i = 0; i + 10 < lines.size(); ++i) {
    if (lines[i] == "LINE") ++line_entities;
    if (lines[i] == "CIRCLE") centres.emplace_back(lines[i + 8], lines[i + 10]);
  }
  EXPECT_EQ(line_entities, 8);
  EXPECT_EQ(centres, (std::vector<std::pair<std::string, std::string>>{{"60.00000000", "50.00000000"},
                                                                       {"270.00000000", "50.00000000"}}));
}

TEST_F(PartListWindowTest, AStockPartSavedAndLoadedBackWithThreePieces) {
  T_DuctPartsDataClass* part = AddPlate("SA-1", 7, 1);
  part->Header->CutMarkingText[1].Text2.Set("３　Ａ");
  const fs::path stock = home / "StockData";
  MainSetting->SetStockDataFolderName(stock.string());
  list->ListView.UserSelect(0);
  const fs::path file = part->GetStockFileName(stock);
  dialogs.Answer(vb::vbOK, "ストック部品に保存しました。 ( " + file.string() + " )");
  list->SaveStockParts();
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(LastLogLine(), "ストック部品に保存しました。( " + file.string() + " )");

  T_DuctPartsDataClass* back = list->LoadStockPart(file, 3);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Remaining, 3);
  EXPECT_EQ(list->ListView.ItemCount(), 2);
  EXPECT_EQ(Cell(1, 5), " 3 :  0");
  EXPECT_EQ(back->GetPartsKey(), part->GetPartsKey());
  // The same chain: record kinds and steps in order.
  auto chain = [](ShapeRecord r) {
    std::vector<std::pair<int, double>> out;
    for (r = r.Next(); r && r.Kind() != kKindEnd; r = r.Next()) out.push_back({r.Kind(), r.Double(kStepX)});
    return out;
  };
  EXPECT_EQ(chain(back->PartsRecord), chain(part->PartsRecord));
  EXPECT_EQ(back->Width, 200);

  // A full part list refuses the file: no header, no part, no row.
  list->PartsList.Capacity = list->PartsList.PartsCount;
  const int32_t headers = list->Headers.HeaderCount;
  EXPECT_EQ(list->LoadStockPart(file, 1), nullptr);
  EXPECT_EQ(list->Headers.HeaderCount, headers);
  EXPECT_EQ(list->ListView.ItemCount(), 2);
  EXPECT_EQ(LastLogLine(), "ストック部品を読み出せません。 ( " + file.string() + " )");
}

}  // namespace
}  // namespace nest
