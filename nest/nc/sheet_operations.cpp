/*
 * Carries a sheet from nesting through NC data, printing and DXF output, and keeps its D_NCData
 * row in step. The parts live in the sheet's Store, while NCMade and Printed on the sheet decide
 * what may be done: printing needs NCMade set, DXF output needs it clear. MakeNC runs route, used
 * size, writer and database row in that order, and ResetNC takes the result back. Work of other
 * modules goes through the Sheet_Operations seams, which have to be installed beforehand.
 */
#include "nest/nc/sheet_operations.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "nest/draw/draw_class.h"
#include "nest/model/parts_model.h"
#include "nest/model/sheet_model.h"
#include "nest/nc/marking_reach.h"
#include "nest/nesting/nesting_engine.h"
#include "nest/shape/cut_chains.h"
#include "nest/shape/part_table.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/ruza_database.h"
#include "nest/shell/ruza_folders.h"
#include "nest/shell/ui_words.h"
#include "platform/files/text_file.h"

namespace nest {

// Shared by the functions below. Calling an empty std::function throws, so each use tests its
// member first and falls back when nothing is installed.
Sheet_Operation_Seams Sheet_Operations;

namespace {

constexpr int32_t kOpWordPrint = 57;          // 印刷
constexpr int32_t kOpWordCannot = 120;        // 出来ません。
constexpr int32_t kOpWordPrinted = 150;       // 印刷しました。
constexpr int32_t kOpWordCornerMoveStop = 180;  // 隅移動数が設定を越えているので、隅移動を中止しました。
constexpr int32_t kOpWordNCSheetNoDXF = 183;  // ＮＣ化したシートはＤＸＦ出力できません。
constexpr int32_t kOpWordDXFWritten = 184;    // ＤＸＦファイル出力しました。
constexpr int32_t kOpWordContinueNC = 187;    // NCデータ作成を継続しますか？
constexpr int32_t kOpWordMarkingOutside = 188;  // マーキングがシート外にあります。

// The pen bit of a part's outline, by which the NC step finds the parts to cut.
constexpr int16_t kPenNCPartsOutline = 0x80;

void RefreshSheetRowOf(T_DuctSheetDataClass& sheet) {
  if (Sheet_Model_Hooks.RefreshSheetRow) Sheet_Model_Hooks.RefreshSheetRow(&sheet);
}

void LogSheetOperation(const std::string& text, const T_DuctSheetDataClass& sheet) {
  LogMessage(text + " ( " + sheet.GetSheetName() + " )");
}

// Now as the date and time the database column holds.
std::string NCRowDateText() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  // The result is 19 characters for a four-digit year, such as 2026/01/02 03:04:05, and fits the
  // buffer with its terminator.
  std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
  return text;
}

void TakeFirstJobTexts(T_DuctSheetDataClass& sheet) {
  T_ShapeDataClass& s = *sheet.Store;
  sheet.FirstGenbaName = s.GetFirstGenbaName();
  sheet.FirstJobID = s.GetFirstJobID();
  sheet.FirstKeitouName = s.GetFirstKeitouName();
  sheet.First伝票NO = s.GetFirst伝票NO();
  sheet.First物件NO = s.GetFirst物件NO();
}

// The column name is pasted into the statement, so pass only fixed names from the code; the value
// is bound to the placeholder. Without an open database nothing happens.
void DeleteNCRowsWhere(const char* column, int32_t value) {
  if (NestDataBase == nullptr) return;
  NestDataBase->ExecSQL(std::string("DELETE FROM D_NCData WHERE ") + column + " = ?", {value});
}

// A text typed by a person, made one safe name part; an empty text stays empty.
std::string DXFNamePart(const std::string& text) { return text.empty() ? text : StockFileNamePart(text); }

}  // namespace

void NestThisSheet(T_DuctSheetDataClass& sheet, T_AutoNestingClass& engine) {
  // The sheet's own size, material and spacing, so that the sheets delivered are of its kind.
  engine.Material = sheet.Material;
  engine.Thickness = sheet.Thickness;
  // The spacing is not a member of the engine but a variable outside it, so it has to be set
  // before the run starts.
  NestingMargin = sheet.Margin;
  engine.UsableW = static_cast<uint16_t>(sheet.Width);
  engine.UsableH = static_cast<uint16_t>(sheet.Height);
  // A true result from AddSheetParts means the engine is not run.
  if (!engine.AddSheetParts(*sheet.Store)) engine.Run();
}

void TakeNestingResult(T_DuctSheetDataClass& sheet, T_AntSheetClass& nesting) {
  // An empty result leaves the sheet exactly as it was, its old size and material included.
  if (nesting.PlacedCount == 0) return;
  // The margin is added back to the usable size: 990 usable with a margin of 10 makes a sheet of
  // 1000.
  sheet.SetSize(nesting.UsableW + nesting.Margin, nesting.UsableH + nesting.Margin);
  sheet.UsedWidth = nesting.UsedX;
  sheet.UsedHeight = nesting.UsedY;
  sheet.Material = nesting.Material;
  sheet.Thickness = nesting.Thickness;
  // Has to come before the corner move below, which reads its stop count from MachineSetting.
  sheet.LoadMachineSetting();
  int32_t taken = 0;
  bool refused = false;
  for (T_AntPartsClass* copy = nesting.FirstParts(); copy != nullptr; copy = nesting.NextParts()) {
    if (copy->Parts == nullptr) continue;
    // The order tables end at their last entry: a piece beyond them stays in the part list.
    if (taken >= kSheetPartsLimit) {
      copy->Parts->ReturnFromSheet();
      refused = true;
      continue;
    }
    SavedPlacement entry;
    entry.Data = copy->Parts;
    entry.Mirrored = copy->Mirrored;
    entry.Angle = copy->Angle;
    entry.PositionX = copy->X;
    entry.PositionY = copy->Y;
    sheet.Store->PlaceSavedParts(entry);
    ++taken;
  }
  if (refused) WarningNumber("このシートにはこれ以上部品を配置できません。", kSheetPartsLimit);
  if (sheet.CornerMoveAfterNesting) {
    // The corner move runs only below the stop count: with 50 set, 49 parts are laid out again and
    // 50 are not. Without a machine setting the stop is 0, which any count reaches, so the move is
    // skipped with the warning.
    const int32_t stop = sheet.MachineSetting != nullptr
                             ? sheet.MachineSetting->Record().U16(machine_offset::CornerMoveStopCount)
                             : 0;
    if (sheet.Store->PartsCount >= stop) {
      char detail[48];
      std::snprintf(detail, sizeof detail, "%5d : %8d ", sheet.SheetNumber, sheet.Store->PartsCount);
      WarningWords(kOpWordCornerMoveStop, 0, 0, 0, detail);
    } else {
      sheet.RelayoutSheet();
    }
  }
  // Counts only the pieces really placed; refused pieces and copies without part data are left
  // out.
  sheet.SetPartsCount(taken);
  // The used size stays the engine's, that of its copies (each a millimetre larger than its part): the
  // sheet row, the printed sheet and the NC program's work size all take it from here.
  sheet.AreasDirty = 1;
  sheet.UpdateYield();
}

// Asks up to two questions, first about marks off the sheet, then about marks off their part.
// Confirming the first still leads to the second; declining either returns true at once. A null
// sink keeps the one the store already has.
bool CheckMarkingBeforeNC(T_DuctSheetDataClass& sheet, T_DrawClass* sink) {
  if (sink != nullptr) sheet.Store->Sink = sink;
  // The texts' boxes, and the strokes and lines the machine really draws: a glyph runs out past its box.
  const MarkingReach reach = MeasureMarkingReach(sheet);
  if (sheet.Store->CheckMarkingArea(sheet.Width, sheet.Height) != 0 || reach.OffSheet) {
    if (!AskWordsWarning(kOpWordMarkingOutside, kOpWordContinueNC, 0, 0, sheet.GetSheetName())) return true;
  }
  if (!reach.OffPart) return false;
  // A mark off its part is drawn on the next part or on the scrap.
  const T_DuctPartsDataClass* data = PartsDataOf(reach.OffPart);
  const std::string text = (WordsSpaced ? std::string("A marking lies outside its part. ") : std::string("マーキングが部品の外にあります。")) +
                           GetWord(kOpWordContinueNC);
  return !AskOkCancelWarning(text, sheet.GetSheetName() + (data != nullptr ? " " + data->GetPartsKey() : std::string()));
}

// Returns true only when a part has no cut start, and then neither the route nor the row is
// touched. A failing writer gives false, so a caller must look at NCMade to learn whether NC data
// exists.
bool MakeNC(T_DuctSheetDataClass& sheet, bool group_change, bool first, T_DrawClass* sink) {
  T_ShapeDataClass& store = *sheet.Store;
  store.Sink = sink;
  ShapeRecord without_cut;
  // The walk is not broken off, so the guard keeps the first part found and passes over the rest.
  // Parts without the outline bit are not checked; a pen of 0x88 carries it.
  store.ForEachParts([&](ShapeRecord p) {
    if (without_cut || !HasPenBits(p, kPenNCPartsOutline)) return;
    if (CountCutSegmentsAll(p) == 0) without_cut = p;
  });
  if (without_cut) {
    T_DuctPartsDataClass* data = PartsDataOf(without_cut);
    const std::string text = "部品に切り出し候補点がないのでＮＣデータを作成できませんでした。( " +
                             (data != nullptr ? data->GetPartsKey() : std::string()) + " )";
    LogWarning(text);
    WarningBox(text, "");
    return true;
  }
  if (MainSetting) MainSetting->Record().SetFlag(main_offset::DXFWriting, false);
  if (Sheet_Operations.MakeRoute) Sheet_Operations.MakeRoute(sheet);
  // Taken again after the route and before the writer, because the yield and the row's columns 20
  // and 21 use these sizes.
  sheet.ComputeUsedSize(true);
  sheet.UpdateYield();
  // A missing writer counts as a failure through the short circuit.
  const bool failed = !Sheet_Operations.MakeNCData || Sheet_Operations.MakeNCData(sheet, group_change, first);
  if (failed) {
    sheet.NCMade = 0;
  } else {
    // Old rows of the folder go only at the first sheet of a run, and before the new row is
    // written; later it would be deleted with them. With rows for folders 3 and 4, a first sheet
    // in folder 3 leaves 4, then the new 3.
    if (first) DeleteNCRowsOfFolder(sheet.FolderNumber);
    sheet.NCMade = 1;
    // WriteNCRow reads these texts from the sheet, so they must be filled in first.
    TakeFirstJobTexts(sheet);
    WriteNCRow(sheet);
  }
  sheet.NeedsSave = 1;
  RefreshSheetRowOf(sheet);
  return false;
}

void ResetNC(T_DuctSheetDataClass& sheet, T_AutoNestingClass& engine) {
  engine.RebuildSheet(*sheet.Store);
  sheet.NCMade = 0;
  sheet.NeedsSave = 1;
  RefreshSheetRowOf(sheet);
  DeleteNCRow(sheet);
  // Cleared only after DeleteNCRow, which finds the row by this ID.
  sheet.NCDataRowID = 0;
}

// Opens the sheet for printing again, since PrintNCSheet refuses one whose Printed is 1.
void ClearPrinted(T_DuctSheetDataClass& sheet) {
  sheet.Printed = 0;
  sheet.NeedsSave = 1;
  RefreshSheetRowOf(sheet);
}

// An empty sheet returns silently; one without NC data, or already printed, is refused with a log
// entry.
void PrintNCSheet(T_DuctSheetDataClass& sheet) {
  if (sheet.PartsCount == 0) return;
  const std::string cannot = GetWords2(kOpWordPrint, kOpWordCannot) + " ( " + sheet.GetSheetName() + " )";
  if (sheet.NCMade == 0 || sheet.Printed == 1) {
    LogWarning(cannot);
    return;
  }
  // Printed stays 0 when no printer is installed or printing fails, so the sheet can be tried
  // again.
  sheet.Printed = Sheet_Operations.PrintOnPrinters && Sheet_Operations.PrintOnPrinters(sheet) ? 1 : 0;
  if (sheet.Printed) {
    LogSheetOperation(GetWord(kOpWordPrinted), sheet);
    RefreshSheetRowOf(sheet);
  } else {
    LogWarning(cannot);
  }
}

// Also refreshes two job texts in the sheet from its store. Empty texts keep their separators:
// stamp t and sheet name S alone give "-t__S.dxf".
std::string SheetDXFFileName(T_DuctSheetDataClass& sheet, const std::string& time_stamp) {
  sheet.FirstGenbaName = sheet.Store->GetFirstGenbaName();
  sheet.First物件NO = sheet.Store->GetFirst物件NO();
  return DXFNamePart(sheet.FirstGenbaName) + "-" + time_stamp + "_" + DXFNamePart(sheet.First物件NO) + "_" +
         DXFNamePart(sheet.GetSheetName()) + ".dxf";
}

bool WriteDXF(T_DuctSheetDataClass& sheet, const std::string& time_stamp) {
  const std::string name = SheetDXFFileName(sheet, time_stamp);
  if (sheet.NCMade) {
    WarningBox(WarningWords(kOpWordNCSheetNoDXF, 0, 0, 0, name), "");
    return false;
  }
  // Names are taken as UTF-8. Without settings the folder is empty and the file name stays
  // relative.
  const std::filesystem::path folder =
      MainSetting ? std::filesystem::u8path(MainSetting->GetDXFFolderName()) : std::filesystem::path();
  const std::filesystem::path file = folder / std::filesystem::u8path(name);
  if (MainSetting) MainSetting->Record().SetFlag(main_offset::DXFWriting, true);
  const bool written =
      Sheet_Operations.WriteSheet && Sheet_Operations.WriteSheet(sheet, AppFolder / "DXFHeader.txt", file);
  // Lowered before the result is looked at, so a failed write does not leave the flag raised.
  if (MainSetting) MainSetting->Record().SetFlag(main_offset::DXFWriting, false);
  if (!written) return false;
  LogWords(kOpWordDXFWritten, 0, 0, 0, file.string());
  return true;
}

void DebugDump(T_DuctSheetDataClass& sheet) {
  sheet.DebugFileName = (AppFolder / std::filesystem::u8path("Debug_" + sheet.GetSheetName() + ".txt")).string();
  std::vector<std::string> lines;
  sheet.Store->DumpToList(lines);
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  vb::WriteTextFile(std::filesystem::u8path(sheet.DebugFileName), text, vb::TextEncoding::CP932);
}

// Without a database or table, or with the database in error, no row is added and NCDataRowID
// keeps its old value.
void WriteNCRow(T_DuctSheetDataClass& sheet) {
  if (NestDataBase == nullptr) return;
  DataSet* table = NestDataBase->OpenTable("D_NCData");
  if (table == nullptr) return;
  if (NestDataBase->IsError()) {
    table->Close();
    return;
  }
  // Columns are addressed by position, so the order of the table's columns matters here. Column 21
  // follows the way yield is measured: a sheet 500 high with 250 used stores 500 by plate width,
  // otherwise 250.
  table->AddNew();
  (*table)[1] = 0;
  (*table)[2] = sheet.FolderNumber;
  (*table)[3] = sheet.NCDataName;
  (*table)[4] = NCRowDateText();
  (*table)[5] = sheet.First物件NO;
  (*table)[6] = sheet.FirstGenbaName;
  (*table)[7] = sheet.FirstKeitouName;
  (*table)[8] = sheet.Material;
  (*table)[9] = sheet.GetMaterialName();
  (*table)[10] = sheet.GetThicknessName2();
  (*table)[11] = sheet.GetWorkArea();
  (*table)[12] = sheet.PartsArea;
  (*table)[13] = sheet.PartsCount;
  (*table)[17] = false;
  (*table)[18] = false;
  (*table)[19] = sheet.First伝票NO;
  (*table)[20] = sheet.UsedWidth;
  (*table)[21] = YieldByPlateWidth() ? sheet.Height : sheet.UsedHeight;
  (*table)[24] = Sheet_Operations.NestIndex ? Sheet_Operations.NestIndex() : 0;
  (*table)[25] = sheet.RectArea;
  (*table)[26] = sheet.SortNumber;
  (*table)[27] = sheet.CutLength;
  table->Update();
  // The row's ID is read after Update and kept so that DeleteNCRow can remove just this row.
  sheet.NCDataRowID = (*table)[0].AsInt32(0);
  table->Close();
}

void DeleteNCRow(T_DuctSheetDataClass& sheet) { DeleteNCRowsWhere("ID", sheet.NCDataRowID); }

void DeleteNCRowsOfFolder(int32_t folder_number) { DeleteNCRowsWhere("FolderNumber", folder_number); }

// The row is deleted only if the sheet has NC data; otherwise D_NCData is left alone.
void TakeOffAllParts(T_DuctSheetDataClass& sheet) {
  sheet.Store->RemoveAll();
  sheet.PartsCount = 0;
  sheet.State = 3;
  if (sheet.NCMade) DeleteNCRow(sheet);
}

// Assigning an empty struct clears every seam together with whatever its function captured.
void Reset_Sheet_Operations_State() { Sheet_Operations = {}; }

}  // namespace nest
