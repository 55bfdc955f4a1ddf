/*
 * Keeps the sheets of a nesting run, the list rows that show them and the windows that draw them,
 * and carries out the list's actions. Sheets owns the sheet objects by slot, rows_ holds plain
 * pointers to them in the order of the list rows, and windows_ owns the windows, each tied to a
 * sheet by the sheet's Window pointer. Many actions work on the selected rows, and several first
 * add the row of the current window to that selection. Window work goes out through Sheet_Windows,
 * which Install_Sheet_List_Window points back at this form's own MakeWindow and CloseWindow.
 */
#include "nest/windows/sheet_list_window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "nest/nc/cutting_route.h"
#include "nest/nc/nc_run_folders.h"
#include "nest/nc/sheet_operations.h"
#include "nest/shell/layout_file.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/progress_form.h"
#include "nest/shell/ui_words.h"
#include "nest/windows/part_list_window.h"
#include "nest/windows/property_window.h"
#include "nest/windows/sheet_list_seams.h"
#include "nest/windows/windows_install.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/vb_string.h"

namespace nest {

// Both tables start with empty functions. The calls made through them in the form test for that
// first, so a step nobody has installed is passed over.
Sheet_Window_Calls Sheet_Windows;
Sheet_List_NC_Seams Sheet_List_NC;

namespace {

namespace mo = machine_offset;
namespace mso = main_offset;

constexpr int32_t kListWordSheet = 50;             // シート
constexpr int32_t kListWordPrint = 57;             // 印刷
constexpr int32_t kListWordNoMoreSheets = 63;      // これ以上シートを開く事ができません。
constexpr int32_t kListWordDeleted = 65;           // を削除しました。
constexpr int32_t kListWordAutoNesting = 75;       // 自動ネスティング
constexpr int32_t kListWordInterference = 79;      // 干渉がありました。
constexpr int32_t kListWordDone = 82;              // を実行しました。
constexpr int32_t kListWordMake = 91;              // 作成
constexpr int32_t kListWordNCData = 93;            // NCデータ
constexpr int32_t kListWordDebug = 96;             // デバッグ
constexpr int32_t kListWordInformation = 97;       // 情報
constexpr int32_t kListWordSaved = 11;             // を保存しました。
constexpr int32_t kListWordRelease = 98;           // 解除
constexpr int32_t kListWordPartsNotFit = 123;      // 部品がシートに入らない。
constexpr int32_t kListWordNesting = 125;          // 自動ネスティング中・・・
constexpr int32_t kListWordNoNCFolder = 186;       // NCデータを保存するフォルダーが見つかりません。
constexpr int32_t kListWordNCStopped = 189;        // NCデータ作成を中止します。

// Machine-record flags the list reads that have no accessor of their own.
constexpr std::size_t kMachineSingleNCCounter = 5601;
constexpr std::size_t kMachineCheckBeforeNC = 5614;
constexpr std::size_t kMachineNewFolderPerMaterial = 5621;

// Form and control sizes are in twips, 15 to a pixel as at 96 dots per inch, while page tiles and
// the preview's view size are in pixels. Divide by this when going from the first to the second.
constexpr double kListTwipsPerPixel = 15;

// The values are the column indexes handed to SetCellText, so their order must stay that of
// kSheetListColumns. kListColParts, the last one, also serves as the number of cells after the
// first.
enum SheetListColumnIndex { kListColKind, kListColNumber, kListColYield, kListColNC, kListColPrinted, kListColParts };
struct SheetListColumn {
  const char* caption;
  int16_t alignment;  // 0 left, 1 right, 2 centre
};
constexpr SheetListColumn kSheetListColumns[] = {
    {"板種類", 0}, {"番号", 1}, {"歩留り", 1}, {"NC化", 2}, {"印刷", 2}, {"部品数", 1},
};

// Without a current machine every flag reads as false, so the steps that depend on one are left
// out.
bool SheetListMachineFlag(std::size_t offset) {
  return CurrentMachineSetting != nullptr && CurrentMachineSetting->Record().Flag(offset);
}

// The number of sheet windows a page shows (1..30).
int32_t SheetPageSize() {
  // Without main settings a page holds 15 windows. A stored 0 becomes 1 and a stored 40 becomes
  // 30, so the paging methods get a step of at least 1.
  if (!MainSetting) return 15;
  const int32_t n = MainSetting->Record().U16(mso::NestingSheetCount);
  return n < 1 ? 1 : n > 30 ? 30 : n;
}

void LogSheetAction(const std::string& words, const T_DuctSheetDataClass& sheet) {
  LogMessage(words + " ( " + sheet.GetSheetName() + " )");
}

std::string FormatNumber(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// "yyyymmdd-hhmmss-zzz" of now.
std::string DXFTimeStamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  // The seconds and the milliseconds come from one reading of the clock, so they belong to the
  // same moment. The fraction is padded to three digits: 7 ms is written as 007.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&t, &local);
  char text[40];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  char out[48];
  std::snprintf(out, sizeof out, "%s-%03d", text, static_cast<int>(ms));
  return out;
}

SheetGridValues SheetGridValuesOf(T_DuctSheetDataClass* sheet) {
  SheetGridValues v;
  v.MaterialName = sheet->GetMaterialName();
  v.ThicknessName = sheet->GetThicknessName2();
  v.SheetNumber = sheet->SheetNumber;
  v.PartsCount = sheet->PartsCount;
  v.Width = sheet->Width;
  v.Height = sheet->Height;
  v.UsedWidth = sheet->UsedWidth;
  v.UsedHeight = sheet->UsedHeight;
  v.Yield = sheet->Yield;
  v.NCMade = sheet->NCMade != 0;
  v.SortNumber = sheet->SortNumber;
  v.FolderNumber = sheet->FolderNumber;
  v.Printed = sheet->Printed != 0;
  v.LastCut = sheet->LastCut != 0;
  v.ZeroReturn = sheet->ZeroReturn != 0;
  v.Interfering = sheet->Interfering != 0;
  v.MachineName = sheet->GetMachineName();
  v.CutLength = sheet->CutLength;
  v.NeedsSave = sheet->NeedsSave != 0;
  return v;
}

}  // namespace

// Slots are filled column by column, and the first count % columns columns take one row more. Five
// windows in 1000 x 600 make 2 columns 500 wide: three rows of 200 on the left, two rows of 300 on
// the right. The thresholds keep the rows of each column at 1 or more, so the division by rows
// holds; pixels lost to whole-number division stay free at the right and bottom edges.
std::vector<PageSlot> TileSheetPage(int32_t count, int32_t width, int32_t height) {
  std::vector<PageSlot> slots;
  if (count < 1) return slots;
  const int32_t columns = count <= 3 ? 1 : count <= 7 ? 2 : count <= 15 ? 3 : count <= 24 ? 4 : 5;
  const int32_t column_width = width / columns;
  for (int32_t c = 0; c < columns; ++c) {
    const int32_t rows = count / columns + (c < count % columns ? 1 : 0);
    const int32_t row_height = height / rows;
    for (int32_t r = 0; r < rows; ++r) {
      PageSlot s;
      s.Left = c * column_width;
      s.Top = r * row_height;
      s.Right = s.Left + column_width;
      s.Bottom = s.Top + row_height;
      slots.push_back(s);
    }
  }
  return slots;
}

// --- The form ---

TfrmDuctSheetList::TfrmDuctSheetList() {
  Name = "frmDuctSheetList";
  Caption = "ダクトシートリスト";
  BorderStyle = vb::vbSizableToolWindow;
  Width = 265 * kListTwipsPerPixel;
  Height = 630 * kListTwipsPerPixel;
  TabSheet.Caption = "リスト";
  // The list on top, the splitter under it and the preview filling the rest.
  PageControl_List.Align = vb::vbAlignTop;
  PageControl_List.Height = 260 * kListTwipsPerPixel;
  Splitter.Align = vb::vbAlignTop;
  Splitter.MinSize = 80;
  Panel_Draw.Align = vb::vbAlignClient;
  ListView.GridLines = true;
  ListView.FullRowSelect = true;
  ListView.MultiSelect = true;
  ListView.BackColor = vb::vbWhite;
  ListView.FontName = "Tahoma";
  for (const SheetListColumn& c : kSheetListColumns) ListView.AddColumn(c.caption, 50 * kListTwipsPerPixel, c.alignment);
  Panel_Draw.BackColor = vb::vbBlack;
  PaintBox.BackColor = vb::vbBlack;
  PaintBox.Align = vb::vbAlignClient;
  // The list fills its page at whatever size the window is given (its dock's, docked; the user's,
  // floating) and as the splitter under it moves: at the design width it would leave its last columns
  // out of sight in a wider dock.
  Resize = [this] { ArrangeList(); };
  Splitter.Moved = [this] { ArrangeList(); };
  ArrangeList();
  // PreviewStore is what the preview draws while no sheet is chosen. ListViewExit puts it back, so
  // it has to live as long as the sink does.
  PreviewStore.Create();
  PreviewSink = std::make_unique<T_DrawClass>(&PaintBox, &PreviewStore);
  NCSink = std::make_unique<T_DrawClass>();
  Engine = std::make_unique<T_AutoNestingClass>();
  Engine->MachineSetting = CurrentMachineSetting;
  NCFront = std::make_unique<T_NCDataClass>();
  NCPrint = std::make_unique<T_NCDataPrintClass>();

  ListView.Click = [this] {
    const std::vector<int32_t> rows = ListView.SelectedIndexes();
    // SelectedIndex can be negative while rows are still marked; the first marked row then stands
    // for the click. A click that leaves nothing marked changes nothing here.
    if (!rows.empty()) ListViewSelectItem(ListView.SelectedIndex >= 0 ? ListView.SelectedIndex : rows.front(), true);
  };
  ListView.DblClick = [this] { ListViewDblClick(); };
  ListView.LostFocus = [this] { ListViewExit(); };
  ListView.KeyUp = [this](int16_t& key, int16_t) { ListViewKeyUp(key); };
  ListView.MouseMove = [this](int16_t, int16_t shift, double, double) { ListViewMouseMove(shift); };
  PaintBox.Paint = [this] { PaintBoxPaint(); };
}

TfrmDuctSheetList::~TfrmDuctSheetList() {
  if (auto* main = dynamic_cast<TfrmNestMain*>(NestMainWindow)) main->ForgetDockForm(*this);
  // The windows go before the sheets they show, and so do the drawing sinks: the preview still draws the
  // store of the sheet chosen last, and a sink lets go of its store when it goes.
  windows_.clear();
  PreviewSink.reset();
  NCSink.reset();
  // The sheets' stores give nothing back to the part list on the way out.
  for (auto& sheet : Sheets) sheet.reset();
  Engine.reset();
  NCFront.reset();
  NCPrint.reset();
}

void TfrmDuctSheetList::FormCreate() {
  // While this is set, Panel_DrawResize returns at once, so size changes caused by restoring the
  // saved layout do not refit the preview.
  creating_ = true;
  TranslateForm(*this);
  // A list the user left floating comes back on screen where it was; a docked one shows with its site.
  if (LoadDockState(*this) && !Dock.Docked) Visible = true;
  LoadControlLayout(ListView, Name);
  LoadControlLayout(PageControl_List, Name);
  creating_ = false;
  Panel_Draw.Align = vb::vbAlignClient;
  // Restoring the layout may have given the page control another height, so the list is fitted to
  // it once more.
  ArrangeList();
}

void TfrmDuctSheetList::AttachPopupActions(vb::Action& release_nc, vb::Action& split_lines) {
  PopupMenu_NCRelease.Action = &release_nc;
  PopupMenu_SplitLines.Action = &split_lines;
  PageControl_List.PopupMenu = &PopupMenu;
}

void TfrmDuctSheetList::ArrangeList() {
  // The list fills its page below the tab; the tab bar takes 25 pixels on screen, and a pixel is spared.
  constexpr double kTabHeight = 26 * kListTwipsPerPixel;
  // At the design height of 260 pixels the list gets 260 - 26 = 234 pixels, or 3510 twips. A page
  // lower than the tab gives 0 instead of a negative height.
  ListView.Move(0, 0, PageControl_List.Width, std::max(0.0, PageControl_List.Height - kTabHeight));
}

void TfrmDuctSheetList::FormDestroy() {
  WriteFormTextsIfMissing(*this);
  // The same two controls are saved under the same form name that FormCreate loads them by; a
  // control added to one place needs the other as well.
  SaveControlLayout(ListView, Name);
  SaveControlLayout(PageControl_List, Name);
}

bool TfrmDuctSheetList::FormCloseQuery() {
  // A docked list refuses to close. A floating one goes through the main window's toggle, using
  // the index 1 under which Install_Sheet_List_Window registers this form.
  if (HostDockSite() != nullptr) return false;
  if (auto* main = dynamic_cast<TfrmNestMain*>(NestMainWindow)) ToggleDockForm(main->DockForms[1]);
  return true;
}

void TfrmDuctSheetList::ListViewSelectItem(int32_t row, bool selected) {
  // Only a row becoming selected counts. Losing the selection is dealt with in ListViewExit.
  if (!selected) return;
  if (T_DuctSheetDataClass* sheet = SheetOfRow(row)) SelectSheet(sheet);
}

void TfrmDuctSheetList::ListViewExit() {
  // As long as a row is selected the current sheet stays. Otherwise the current sheet and window
  // are dropped and the preview goes back to its own store, so it no longer draws a sheet nobody
  // has chosen. RemoveSheetRow calls this too, not only the loss of focus.
  if (ListView.SelCount() != 0) return;
  CurrentWindow = nullptr;
  CurrentSheet = nullptr;
  PreviewSink->Store = &PreviewStore;
  PaintBoxPaint();
}

void TfrmDuctSheetList::ListViewDblClick() {
  const std::vector<T_DuctSheetDataClass*> sheets = SelectedSheets();
  if (!sheets.empty()) ShowSheetWindow(sheets.front());
}

void TfrmDuctSheetList::ListViewKeyUp(int16_t key) {
  // The deletion runs as the main window's action instead of a direct call to
  // DeleteSelectedSheets, so the key takes the same way as the command. Without a main window of
  // that type the key does nothing.
  if (key != 46) return;
  if (auto* main = dynamic_cast<TfrmNestMain*>(NestMainWindow)) main->ActionOf("Action_シート_削除").Run();
}

void TfrmDuctSheetList::ListViewMouseMove(int16_t shift) {
  // Moving the mouse over the list without Shift held closes the magnifier; with Shift held it is
  // left as it is.
  if ((shift & vb::vbShiftMask) == 0 && Ruza_Actions.Windows.CloseMagnifier) Ruza_Actions.Windows.CloseMagnifier();
}

// Gives the text colour of one cell, and black for a row without a sheet. A yield of exactly 0
// stays black; 29.9 and 100.1 turn red, while 30 and 100 do not.
vb::Color TfrmDuctSheetList::ListViewCustomDrawSubItem(int32_t row, int32_t column) const {
  const T_DuctSheetDataClass* sheet = SheetOfRow(row);
  if (sheet == nullptr) return vb::vbBlack;
  if (column == kListColNumber && sheet->Interfering) return vb::vbRed;
  if (column == kListColYield && ((sheet->Yield > 0 && sheet->Yield < 30) || sheet->Yield > 100)) return vb::vbRed;
  return vb::vbBlack;
}

void TfrmDuctSheetList::PaintBoxPaint() {
  // A sheet without a frame gets one before it is drawn. This changes the sheet's own data from
  // within a paint, but the test keeps the frame from being added where there is one.
  if (CurrentSheet != nullptr && CurrentSheet->HasNoFrame()) CurrentSheet->AddFrame();
  PreviewSink->Redraw();
}

void TfrmDuctSheetList::Panel_DrawResize() {
  if (creating_ || CurrentSheet == nullptr) return;
  // The view is measured in pixels, whereas FitZoom takes the sheet's own width and height.
  // SelectSheet calls this after each change of sheet, since sheets may differ in size.
  PreviewSink->SetViewSize(static_cast<int32_t>(PaintBox.PictureWidth() / kListTwipsPerPixel),
                           static_cast<int32_t>(PaintBox.PictureHeight() / kListTwipsPerPixel));
  PreviewSink->FitZoom(CurrentSheet->Width, CurrentSheet->Height);
}

// --- Rows ---

T_DuctSheetDataClass* TfrmDuctSheetList::SheetOfRow(int32_t row) const {
  // Any index outside the rows gives null, which callers count on: ShowSheetPage may ask for a row
  // past the end of the list.
  return row >= 0 && row < static_cast<int32_t>(rows_.size()) ? rows_[static_cast<std::size_t>(row)] : nullptr;
}

int32_t TfrmDuctSheetList::RowOfSheet(const T_DuctSheetDataClass* sheet) const {
  // The search compares addresses, not sheet numbers. A sheet without a row gives -1, and
  // RefreshSheetRow then does nothing.
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i] == sheet) return static_cast<int32_t>(i);
  }
  return -1;
}

void TfrmDuctSheetList::FillSheetRow(int32_t row, T_DuctSheetDataClass* sheet) {
  // The kind is the first character of the material name followed by the thickness name. The NC
  // column shows the sort number once NC data is made, and a sheet without parts shows an empty
  // cell instead of 0.
  ListView.SetCellText(row, kListColKind, vb::Left(sheet->GetMaterialName(), 1) + sheet->GetThicknessName());
  ListView.SetCellText(row, kListColNumber, std::to_string(sheet->SheetNumber));
  ListView.SetCellText(row, kListColYield, FormatNumber("%2.1f", sheet->Yield));
  ListView.SetCellText(row, kListColNC, sheet->NCMade ? std::to_string(sheet->SortNumber) : "");
  ListView.SetCellText(row, kListColPrinted, sheet->Printed ? "○" : "");
  ListView.SetCellText(row, kListColParts, sheet->PartsCount != 0 ? std::to_string(sheet->PartsCount) : "");
  // The sheet number turns red on interference, the yield when it is implausible: each cell on its own.
  ListView.SetCellForeColor(row, kListColNumber, ListViewCustomDrawSubItem(row, kListColNumber));
  ListView.SetCellForeColor(row, kListColYield, ListViewCustomDrawSubItem(row, kListColYield));
}

void TfrmDuctSheetList::AddSheetRow(T_DuctSheetDataClass* sheet) {
  // The list decides where the new item goes, and the sheet is put into rows_ at that same index,
  // which keeps the two in step. The first cell and the five empty ones make up the six columns
  // FillSheetRow then writes.
  const int32_t row = ListView.AddItem("", std::vector<std::string>(kListColParts, ""));
  rows_.insert(rows_.begin() + row, sheet);
  FillSheetRow(row, sheet);
}

void TfrmDuctSheetList::RefreshSheetRow(T_DuctSheetDataClass* sheet) {
  const int32_t row = RowOfSheet(sheet);
  if (row >= 0) FillSheetRow(row, sheet);
}

void TfrmDuctSheetList::RemoveSheetRow(T_DuctSheetDataClass* sheet) {
  const int32_t row = RowOfSheet(sheet);
  if (row >= 0) {
    // The item and the pointer go together; removing just one would make each later row stand for
    // the wrong sheet. The sheet object itself stays in its slot.
    ListView.RemoveItem(row);
    rows_.erase(rows_.begin() + row);
  }
  ListViewExit();
}

// The result is a copy of the pointers, so a caller may close windows, and lose rows by it, while
// it goes through them. The pointers outlast their rows because the sheets belong to Sheets.
std::vector<T_DuctSheetDataClass*> TfrmDuctSheetList::SelectedSheets() const {
  std::vector<T_DuctSheetDataClass*> out;
  for (int32_t row : ListView.SelectedIndexes()) {
    if (T_DuctSheetDataClass* sheet = SheetOfRow(row)) out.push_back(sheet);
  }
  return out;
}

// --- Sheets and their windows ---

void TfrmDuctSheetList::SelectSheet(T_DuctSheetDataClass* sheet) {
  // CurrentSheet and the sink's store are set first because Panel_DrawResize and PaintBoxPaint
  // work from them. The sheet must not be null, and the preview only borrows its store.
  CurrentSheet = sheet;
  frmDuctProperty->ShowSheet(sheet);
  PreviewSink->Store = sheet->Store.get();
  Panel_DrawResize();
  PaintBoxPaint();
  RaiseSheetWindow(sheet);
}

void TfrmDuctSheetList::RaiseSheetWindow(T_DuctSheetDataClass* sheet) {
  if (sheet->Window != nullptr && Sheet_Windows.Raise) Sheet_Windows.Raise(sheet);
}

// Slot 0 is never handed out. An empty slot gets a new sheet, a slot in state 3 is cleared and
// used again, and the lowest slot that qualifies wins. Null means that every slot is taken.
T_DuctSheetDataClass* TfrmDuctSheetList::GetFreeSheet() {
  for (int32_t slot = 1; slot < kSheetSlots; ++slot) {
    std::unique_ptr<T_DuctSheetDataClass>& s = Sheets[static_cast<std::size_t>(slot)];
    if (!s) {
      s = std::make_unique<T_DuctSheetDataClass>(CurrentMachineSetting);
      s->SlotNumber = slot;
      return s.get();
    }
    if (s->State == 3) {
      s->Clear();
      return s.get();
    }
  }
  return nullptr;
}

// The counter goes up before the number is given: at 4, the next sheet gets 5. Deleting a sheet in
// this form does not bring its number back.
int32_t TfrmDuctSheetList::NextSheetNumber() { return ++SheetCounter; }

// The answer is true when the sheet could not be taken, not when it was. The slot is found before
// a number is drawn, so a refusal uses none up, and number and result are in the sheet before its
// row is filled from them. No window is opened.
bool TfrmDuctSheetList::AddNestedSheet(T_AntSheetClass* nesting) {
  T_DuctSheetDataClass* sheet = GetFreeSheet();
  if (sheet == nullptr) {
    const std::string text = GetWord(kListWordNoMoreSheets);
    DebugMessage(text);
    LogWarning(text);
    return true;
  }
  sheet->SheetNumber = NextSheetNumber();
  TakeNestingResult(*sheet, *nesting);
  AddSheetRow(sheet);
  return false;
}

int32_t TfrmDuctSheetList::CountFreeSheetSlots() const {
  int32_t n = 0;
  for (int32_t slot = 1; slot < kSheetSlots; ++slot) {
    const auto& s = Sheets[static_cast<std::size_t>(slot)];
    // This is the same test GetFreeSheet uses to pick a slot; the two have to change together, or
    // the count promises sheets that cannot be had.
    if (!s || s->State == 3) ++n;
  }
  return n;
}

void TfrmDuctSheetList::OpenNewSheet(T_DuctSheetDataClass* sheet) {
  // Unlike AddNestedSheet, this opens a window at once. The null rectangle says that no place on a
  // page is prescribed.
  CreateSheetWindow(sheet, nullptr);
  AddSheetRow(sheet);
  sheet->LoadMachineSetting();
}

void TfrmDuctSheetList::CreateSheetWindow(T_DuctSheetDataClass* sheet, const vb::Rect* rect) {
  if (Sheet_Windows.Create) Sheet_Windows.Create(sheet, rect);
  // The call gives no answer, so the sheet's Window pointer tells whether a window came into
  // being. CurrentWindow keeps its former value when none did.
  if (sheet->Window != nullptr) CurrentWindow = sheet->Window;
}

void TfrmDuctSheetList::ShowSheetWindow(T_DuctSheetDataClass* sheet) {
  // A sheet without a window gets a new one; otherwise the window it has is shown, so a double
  // click does not open a second.
  if (sheet->Window == nullptr) {
    CreateSheetWindow(sheet, nullptr);
  } else if (Sheet_Windows.Show) {
    Sheet_Windows.Show(sheet);
  }
}

void TfrmDuctSheetList::SheetWindowActivated(T_DuctSheetDataClass* sheet) {
  // The row of the activated window becomes the only selected one. SelectSheet is not called, as
  // it would ask for the window to be raised again.
  for (int32_t row = 0; row < ListView.ItemCount(); ++row) ListView.SetItemSelected(row, SheetOfRow(row) == sheet);
  CurrentWindow = sheet->Window;
  frmDuctProperty->ShowSheet(sheet);
}

void TfrmDuctSheetList::SheetWindowClosed(T_DuctSheetDataClass* sheet) {
  // A sheet closed without parts loses its row, while one with parts stays listed and is brought
  // up to date.
  if (sheet->PartsCount == 0) {
    RemoveSheetRow(sheet);
  } else if (sheet->Window != nullptr) {
    sheet->AfterEdit();
  }
  // CurrentWindow is compared before the sheet's pointer is cleared, as the comparison needs it.
  // The window object is not freed here but later in FreeClosedWindows, so a window may report
  // from within its own closing.
  if (CurrentWindow != nullptr && CurrentWindow == sheet->Window) CurrentWindow = nullptr;
  sheet->Window = nullptr;
}

void TfrmDuctSheetList::SelectWindowSheet(TfrmDuctDrawSheet* window) {
  if (window == nullptr) return;
  // The row is added to the selection and the others stay selected: with rows 1 and 2 marked and
  // the window of row 4 current, the action that follows works on all three. This relies on each
  // list row having its sheet in rows_.
  for (int32_t row = 0; row < ListView.ItemCount(); ++row) {
    if (SheetOfRow(row)->Window == window) {
      ListView.SetItemSelected(row, true);
      return;
    }
  }
}

void TfrmDuctSheetList::SelectAll() {
  for (int32_t row = 0; row < ListView.ItemCount(); ++row) ListView.SetItemSelected(row, true);
}

void TfrmDuctSheetList::CloseSheetWindow() {
  const std::vector<T_DuctSheetDataClass*> sheets = SelectedSheets();
  // With several rows selected, only the first sheet's window is closed.
  if (!sheets.empty() && sheets.front()->Window != nullptr && Sheet_Windows.Close) Sheet_Windows.Close(sheets.front());
}

// The main form is reached for only when it is loaded; otherwise null is passed and just the
// sheets' own windows are closed.
void TfrmDuctSheetList::CloseAllSheetWindows() { CloseAllChildWindows(frmNestMain.IsLoaded() ? &*frmNestMain : nullptr); }

void TfrmDuctSheetList::CloseAllChildWindows(const vb::MDIForm* frame) {
  if (frame != nullptr) {
    for (vb::Form* child : frame->MDIChildren()) {
      // Closing one window may have closed another of the list already.
      const auto still = frame->MDIChildren();
      if (std::find(still.begin(), still.end(), child) == still.end()) continue;
      auto* window = dynamic_cast<TfrmDuctDrawSheet*>(child);
      // A window this list owns is closed through CloseWindow, which also frees it. Any other
      // child of the frame is only unloaded.
      if (window != nullptr && window->Sheet != nullptr && OwnWindow(window->Sheet) == window) {
        CloseWindow(window->Sheet);
      } else {
        vb::Unload(*child);  // a sheet window closing tells the list itself
      }
    }
  }
  // Sheets can have windows that are not children of the frame, or there may be no frame at all.
  // This second round goes by the slots, so it also reaches sheets without a row.
  if (!Sheet_Windows.Close) return;
  for (auto& s : Sheets) {
    if (s && s->Window != nullptr) Sheet_Windows.Close(s.get());
  }
}

// Open means that no NC data has been made yet; whether the sheet has a window plays no part. The
// paging methods take this as the number of sheets to go through.
int32_t TfrmDuctSheetList::CountOpenSheets() const {
  int32_t n = 0;
  for (const T_DuctSheetDataClass* sheet : rows_) {
    if (!sheet->IsNCMade()) ++n;
  }
  return n;
}

// An empty list gives true as well, so deleting the last sheet also leads to the nest records
// being deleted.
bool TfrmDuctSheetList::HasNoNCSheet() const {
  for (const T_DuctSheetDataClass* sheet : rows_) {
    if (sheet->IsNCMade()) return false;
  }
  return true;
}

// --- Automatic nesting ---

void TfrmDuctSheetList::AutoNestingAll() {
  if (CurrentMachineSetting != nullptr) {
    RecordImage& m = CurrentMachineSetting->Record();
    // At least one of the two nesting ways has to be on; with neither set, the standard one is
    // switched on in the machine record itself.
    if (!m.Flag(mo::NestingStandard) && !m.Flag(mo::NestingSameDirection)) m.SetFlag(mo::NestingStandard, true);
  }
  // With this set, a group containing a part that does not fit is given back whole in the loop
  // below instead of being nested in part.
  if (MainSetting) MainSetting->Record().SetFlag(mso::PlaceNoneWhenNotAll, true);
  frmProgress->Reset();
  frmProgress->SetMessage(GetWord(kListWordNesting));
  Engine->ResetAll();
  // The pairing reads the job rows of this run's hand-over.
  Engine->DuctData = DuctData.get();
  TfrmDuctPartsList& parts = *frmDuctPartsList;
  const int32_t groups = parts.PartsList.CountGroups();
  frmProgress->SetMainMax(groups);
  frmProgress->SetMainPosition(1);
  // A group left unnested because a part of it does not fit is told once at the end, whichever group
  // it was.
  bool group_not_fit = false;
  // Groups count from 1. For each one the sheet size is set and the engine's parts are emptied
  // before the group's own parts are loaded, so nothing of the previous group is nested with it.
  for (int32_t k = 1; k <= groups; ++k) {
    int32_t material = 0, thickness = 0;
    parts.PartsList.GetGroup(k, material, thickness);
    frmProgress->SetMainPosition(k);
    Engine->SetSheetSize(material, thickness);
    Engine->ResetParts();
    const int32_t loaded = parts.AddGroupToNesting(*Engine, material, thickness);
    // This is noted before the test for an empty load, so a group of which no part could be loaded
    // still leads to the message at the end.
    if (PartsNotFit) group_not_fit = true;
    if (loaded == 0) continue;
    if (MainSetting && MainSetting->Record().Flag(mso::PlaceNoneWhenNotAll) && PartsNotFit) {
      Engine->GiveBackAll();
    } else {
      Engine->Run();
      // A cancelled run ends here, without the closing messages about parts that do not fit or
      // have no sheet.
      if (NestingCancel) return;
    }
  }
  if (group_not_fit) WarningWordsBox(kListWordPartsNotFit, 0, 0, 0, "");
  TellPartsWithoutSheet();
}

void TfrmDuctSheetList::TellPartsWithoutSheet() {
  // A plate whose material or thickness the machine's sheet table has no row for (a hand-over code the
  // shop's own code table gave, or 0 for a plate thickness it has no column for) is in no group, so no
  // sheet is made for it. It stays in the part list; the shop is told which ones and why, each in the
  // log and all of them in one box, rather than finding pieces missing at the machine.
  const std::string text = WordsSpaced ? "Parts whose material and thickness have no sheet in the machine settings were not placed."
                                       : "機械設定に材質・板厚のシートがない部品は配置しませんでした。";
  std::string all;
  const T_DuctPartsListClass& list = frmDuctPartsList->PartsList;
  for (const T_DuctPartsDataClass* part : list.Slots) {
    // Empty slots and parts with no pieces left to place are not reported.
    if (part == nullptr || part->Remaining == 0) continue;
    const int32_t material = part->Header->Material, thickness = part->Header->Thickness;
    if (HasSheetRow(material, thickness)) continue;
    const std::string one = part->GetPartsKey() +
                            (WordsSpaced ? " material " + std::to_string(material) + " thickness " + std::to_string(thickness)
                                         : " 材質番号 " + std::to_string(material) + " 板厚番号 " + std::to_string(thickness));
    WarningDetail(text, one);
    // The parts are joined with " , " between them and none in front, so an empty text also means
    // there is nothing to tell.
    all += (all.empty() ? "" : " , ") + one;
  }
  if (!all.empty()) WarningBox(text, all);
}

void TfrmDuctSheetList::AutoNestingSelected() {
  SelectWindowSheet(CurrentWindow);
  for (T_DuctSheetDataClass* sheet : SelectedSheets()) {
    // The engine is shared by all sheets, so it is emptied before each one; parts loaded for the
    // sheet before would otherwise still be in it.
    Engine->ResetAll();
    NestThisSheet(*sheet, *Engine);
    LogSheetAction(GetWords2(kListWordAutoNesting, kListWordDone), *sheet);
  }
}

// --- Interference ---

bool TfrmDuctSheetList::CheckInterference() {
  bool any = false;
  // All selected sheets are checked even after a hit, each with its own warning. The row is
  // refreshed either way, so a red number goes back to black once the interference is gone.
  for (T_DuctSheetDataClass* sheet : SelectedSheets()) {
    sheet->MarkInterference(sheet->Window != nullptr);
    if (sheet->Interfering) {
      any = true;
      char text[256];
      std::snprintf(text, sizeof text, " %s ( %4d )", GetWord(kListWordInterference).c_str(), sheet->SheetNumber);
      WarningAndDebug(text);
    }
    RefreshSheetRow(sheet);
  }
  return any;
}

void TfrmDuctSheetList::ClearInterference() {
  for (T_DuctSheetDataClass* sheet : SelectedSheets()) {
    sheet->ClearInterference(sheet->Window != nullptr);
    RefreshSheetRow(sheet);
  }
}

// True means that the NC data must not be made. That happens only when the user answers no, and
// the sheets after that one are then not checked. With the machine's flag off nothing is checked,
// and sheets that already have NC data are passed over.
bool TfrmDuctSheetList::CheckInterferenceBeforeNC() {
  if (!SheetListMachineFlag(kMachineCheckBeforeNC)) return false;
  SelectWindowSheet(CurrentWindow);
  bool answered_yes = false;
  for (T_DuctSheetDataClass* sheet : SelectedSheets()) {
    if (sheet->IsNCMade()) continue;
    sheet->MarkInterference(true);
    if (!sheet->Interfering) continue;
    if (!AskWarning("干渉があります。NCデータを作成しますか？", "", vb::vbYesNo)) return true;
    answered_yes = true;
  }
  // The reminder comes once after all questions, however many sheets were answered with yes.
  if (answered_yes) WarningWordsBox(kListWordInterference, 0, 0, 0, "");
  return false;
}

// --- NC data ---

bool TfrmDuctSheetList::MakeNCData() {
  if (CheckInterferenceBeforeNC()) return false;
  SelectWindowSheet(CurrentWindow);
  const std::vector<T_DuctSheetDataClass*> sheets = SelectedSheets();
  auto close_window = [](T_DuctSheetDataClass* sheet) {
    if (sheet->Window != nullptr && Sheet_Windows.Close) Sheet_Windows.Close(sheet);
  };
  // The marking of all sheets is checked in a round of its own before any program is written, so a
  // sheet that fails there stops the run with nothing made yet.
  for (T_DuctSheetDataClass* sheet : sheets) {
    if (!sheet->CanMakeNC()) continue;
    close_window(sheet);
    if (CheckMarkingBeforeNC(*sheet, NCSink.get())) return false;
  }
  uint16_t previous = 0;
  bool first = true;
  bool made = false;
  for (T_DuctSheetDataClass* sheet : sheets) {
    if (!sheet->CanMakeNC()) continue;
    close_window(sheet);
    // 0 stands for no sheet so far, so the first sheet is compared with its own material and never
    // counts as a change. With the machine's flag on, materials 1, 1, 2 give false, false, true.
    if (previous == 0) previous = sheet->Material;
    const bool group_change = sheet->Material != previous && SheetListMachineFlag(kMachineNewFolderPerMaterial);
    // The writer records in the sheet the folder its programs went to.
    if (MakeNC(*sheet, group_change, first, NCSink.get())) return false;
    previous = sheet->Material;
    if (LastSystemError != 0) return false;
    // A folder refused is the folder of the sheets after it too: the run stops at the first.
    if (NCFront && NCFront->CurrentWriter && NCFront->CurrentWriter->RefusedTheRun()) return false;
    first = false;
    if (sheet->IsNCMade()) {
      LogSheetAction(GetWords3(kListWordNCData, kListWordMake, kListWordDone), *sheet);
      LastNCFile = sheet->NCProgramPath;
      made = true;
    }
  }
  return made;
}

// True means that NC data cannot be made, which includes having no current machine.
bool TfrmDuctSheetList::CheckNCFolder() {
  if (CurrentMachineSetting == nullptr) return true;
  const std::string folder = CurrentMachineSetting->GetNCDataFolderName();
  // A folder not there yet is made, as a first output on a new installation finds none; only a folder
  // that cannot be made stops the NC data.
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::u8path(folder), ec);
  // The folder's presence decides, not the outcome of making it: both calls report into ec instead
  // of throwing, and a folder that was there already is just as good.
  if (std::filesystem::is_directory(std::filesystem::u8path(folder), ec)) return false;
  WarningWordsBox(kListWordNoNCFolder, kListWordNCStopped, 0, 0, folder);
  return true;
}

bool TfrmDuctSheetList::MakeNCDataSelected() {
  if (CheckNCFolder()) return true;
  // A machine whose writer lacks what every program needs is said once, before any sheet.
  if (NCFront && NCFront->RefusesRun(CurrentMachineSetting)) return false;
  // The nest index moves on before the records are written, and both happen only when no part is
  // left to place.
  if (frmDuctPartsList->AllPartsPlaced()) {
    if (Sheet_List_NC.NextNestIndex) Sheet_List_NC.NextNestIndex();
    if (Sheet_List_NC.WriteDuctcamRecords) Sheet_List_NC.WriteDuctcamRecords();
  }
  // The counters have to be cleared before the run, since the writers number from them.
  if (SheetListMachineFlag(mo::NCNumberingPerFolder)) ClearSheetCounters();
  bool made = false;
  {
    // The folders the run starts anew take their places whole when its last sheet is done.
    const NCRunScope run;
    // The braces matter: the run scope ends right after the last sheet, before the NC numbers are
    // assigned below.
    made = MakeNCData();
  }
  if (made && Sheet_List_NC.AssignNCNumber) Sheet_List_NC.AssignNCNumber(true, false, false);
  return made;
}

bool TfrmDuctSheetList::MakeNCDataAll() {
  SelectAll();
  return MakeNCDataSelected();
}

void TfrmDuctSheetList::ClearSheetCounters() {
  if (CurrentMachineSetting == nullptr) return;
  // A machine with one counter for everything keeps it in its record, and the entries per sheet
  // kind are then left alone.
  if (SheetListMachineFlag(kMachineSingleNCCounter)) {
    CurrentMachineSetting->Record().SetU16(mo::MachineNCNumber, 0);
    return;
  }
  for (int32_t material = 1; material <= kSheetMaterials; ++material) {
    for (int32_t thickness = 1; thickness <= kSheetThicknesses; ++thickness) {
      // The entry is a copy, so it is written back after both numbers are cleared. Materials and
      // thicknesses count from 1 up to and including their limits.
      SheetEntry e = CurrentMachineSetting->GetSheet(material, thickness);
      e.NCNumber = 0;
      e.OldNCNumber = 0;
      CurrentMachineSetting->SetSheet(material, thickness, e);
    }
  }
}

bool TfrmDuctSheetList::ReleaseNCData() {
  SelectWindowSheet(CurrentWindow);
  bool any = false;
  for (T_DuctSheetDataClass* sheet : SelectedSheets()) {
    if (!sheet->IsNCMade()) continue;
    // The window is closed before the sheet's NC state is taken back. Closing can remove a row,
    // which does no harm as the loop runs over a copy of the selection.
    if (sheet->Window != nullptr && Sheet_Windows.Close) Sheet_Windows.Close(sheet);
    ResetNC(*sheet, *Engine);
    LogSheetAction(GetWords3(kListWordNCData, kListWordRelease, kListWordDone), *sheet);
    any = true;
  }
  // The nest's records go only when no row at all has NC data any more, selected or not.
  if (HasNoNCSheet() && Sheet_List_NC.DeleteCurrentNestRecords) Sheet_List_NC.DeleteCurrentNestRecords();
  return any;
}

// Takes the printed mark off the selected sheets and prints nothing itself, although the action
// bound to it is called PrintNCData. Sheets not marked as printed are passed over, and the answer
// tells whether any mark was cleared.
bool TfrmDuctSheetList::ReleasePrintMark() {
  SelectWindowSheet(CurrentWindow);
  bool any = false;
  for (T_DuctSheetDataClass* sheet : SelectedSheets()) {
    if (!sheet->Printed) continue;
    if (sheet->Window != nullptr && Sheet_Windows.Close) Sheet_Windows.Close(sheet);
    ClearPrinted(*sheet);
    LogSheetAction(GetWords3(kListWordNCData, kListWordPrint, kListWordDone), *sheet);
    any = true;
  }
  return any;
}

void TfrmDuctSheetList::PrintSelectedSheets() {
  for (T_DuctSheetDataClass* sheet : SelectedSheets()) PrintNCSheet(*sheet);
}

void TfrmDuctSheetList::PrintAreaList() {
  // One mark per folder number, so a folder shared by several sheets is printed once. Numbers from
  // 1000 on are passed over, and the range is tested before the array is read. All rows count
  // here, not just the selected ones.
  std::array<bool, 1000> done{};
  for (T_DuctSheetDataClass* sheet : rows_) {
    if (!sheet->IsNCMade() || sheet->FolderNumber >= done.size() || done[sheet->FolderNumber]) continue;
    if (Sheet_List_NC.PrintCutSheet) Sheet_List_NC.PrintCutSheet(sheet->FolderNumber, 0);
    done[sheet->FolderNumber] = true;
  }
}

// --- Deletion, DXF, splitting, debug ---

void TfrmDuctSheetList::DeleteSelectedSheets() {
  // The selection is read anew in each round, as removing a row shifts those after it. The loop
  // ends only because each round takes its sheet's row away.
  for (std::vector<T_DuctSheetDataClass*> sheets = SelectedSheets(); !sheets.empty(); sheets = SelectedSheets()) {
    T_DuctSheetDataClass* sheet = sheets.front();
    // The parts come off before the window closes, because SheetWindowClosed removes the row of a
    // sheet whose part count is 0 and keeps the others.
    TakeOffAllParts(*sheet);
    if (sheet->Window != nullptr && Sheet_Windows.Close) Sheet_Windows.Close(sheet);
    // A window that did not report its closing leaves the row to be removed here.
    if (RowOfSheet(sheet) >= 0) RemoveSheetRow(sheet);
    // The sheet's name can still be read here: its row is gone, but the object remains in its
    // slot.
    LogSheetAction(GetWords2(kListWordSheet, kListWordDeleted), *sheet);
  }
  if (rows_.empty()) frmDuctProperty->ClearSheet();
  if (HasNoNCSheet() && Sheet_List_NC.DeleteCurrentNestRecords) Sheet_List_NC.DeleteCurrentNestRecords();
}

bool TfrmDuctSheetList::OutputDXFSheets() {
  // The time is taken once, so all files of one run carry the same stamp.
  const std::string stamp = DXFTimeStamp();
  bool any = false;
  for (T_DuctSheetDataClass* sheet : SelectedSheets()) {
    CurrentSheet = sheet;
    if (WriteDXF(*sheet, stamp)) any = true;
  }
  return any;
}

void TfrmDuctSheetList::SplitSheetLines() {
  SelectWindowSheet(CurrentWindow);
  for (T_DuctSheetDataClass* sheet : SelectedSheets()) sheet->SplitLines();
}

void TfrmDuctSheetList::TestAction() {
  SelectWindowSheet(CurrentWindow);
  for (T_DuctSheetDataClass* sheet : SelectedSheets()) sheet->RelayoutSheet();
}

void TfrmDuctSheetList::DebugOutput() {
  SelectWindowSheet(CurrentWindow);
  for (T_DuctSheetDataClass* sheet : SelectedSheets()) {
    DebugDump(*sheet);
    WarningWords(kListWordDebug, kListWordInformation, kListWordSaved, 0, sheet->DebugFileName);
  }
}

// --- Pages of sheet windows ---

void TfrmDuctSheetList::ShowSheetPage(int32_t start, int32_t count) {
  if (count < 1) return;
  vb::Rect client;
  if (auto* main = dynamic_cast<TfrmNestMain*>(NestMainWindow)) main->GetMDIClientRect(client);
  // The count is capped at kPageSlots because each tile is stored in the PageSlots array below.
  const std::vector<PageSlot> tiles =
      TileSheetPage(std::min(count, kPageSlots), static_cast<int32_t>(client.Width / kListTwipsPerPixel),
                    static_cast<int32_t>(client.Height / kListTwipsPerPixel));
  int32_t i = start;
  for (std::size_t k = 0; k < tiles.size(); ++k) {
    // Rows with NC data get no tile. With row 1 done, a page of three from row 0 takes the rows 0,
    // 2 and 3.
    i = SkipNCSheets(i);
    PageSlots[k] = tiles[k];
    PageSlots[k].Index = static_cast<uint16_t>(i);
    ++i;
  }
  T_DuctSheetDataClass* last_with_window = nullptr;
  for (std::size_t k = 0; k < tiles.size(); ++k) {
    const PageSlot& s = PageSlots[k];
    T_DuctSheetDataClass* sheet = SheetOfRow(s.Index);
    last_with_window = nullptr;
    if (sheet == nullptr || sheet->IsNCMade()) continue;
    // The tile holds its four edges, whereas the rectangle wants left, top, width and height.
    const vb::Rect rect{double(s.Left), double(s.Top), double(s.Right - s.Left), double(s.Bottom - s.Top)};
    CreateSheetWindow(sheet, &rect);
    if (sheet->Window != nullptr) last_with_window = sheet;
  }
  if (last_with_window != nullptr) SelectSheet(last_with_window);
}

// Gives i itself when its sheet still lacks NC data or when i is past the list, and otherwise the
// next row without NC data. When none follows it gives 0, which may be a finished sheet, so
// ShowSheetPage tests the sheet again.
int32_t TfrmDuctSheetList::SkipNCSheets(int32_t i) const {
  const T_DuctSheetDataClass* sheet = SheetOfRow(i);
  if (sheet == nullptr || !sheet->IsNCMade()) return i;
  for (int32_t row = i + 1; row < static_cast<int32_t>(rows_.size()); ++row) {
    if (!rows_[static_cast<std::size_t>(row)]->IsNCMade()) return row;
  }
  return 0;
}

void TfrmDuctSheetList::NextSheetPage() {
  const int32_t n = SheetPageSize();
  int32_t s = 0, k = 0;
  // With 25 open sheets and pages of 10, successive calls show 0 to 9, 10 to 19 and 20 to 24, and
  // then start over. After PrevSheetPage has wrapped to the end, the next start is 25: that leaves
  // nothing to show, so the loop goes round once more from 0.
  do {
    const int32_t m = CountOpenSheets();
    if (n == 0 || m <= 0) return;
    s = NextPageStart;
    PageStart = static_cast<uint16_t>(s);
    NextPageStart = static_cast<uint16_t>(s + n);
    if (s + n >= m) {
      NextPageStart = 0;
      k = m - s;
    } else {
      k = n;
    }
  } while (k == 0);
  ShowSheetPage(s, k);
}

void TfrmDuctSheetList::PrevSheetPage() {
  const int32_t n = SheetPageSize();
  const int32_t m = CountOpenSheets();
  if (n == 0 || m <= 0) return;
  // Going back from the first page wraps to the end. With 25 open sheets and pages of 10, the
  // pages start at 15, then 5, then 0, the last of these holding only the 5 sheets that remain.
  if (PageStart == 0) PageStart = static_cast<uint16_t>(m);
  const int32_t c = PageStart;
  // The page left behind becomes the next one forward, so NextSheetPage goes on from where this
  // step back began.
  NextPageStart = static_cast<uint16_t>(c);
  if (c - n < 0) {
    PageStart = 0;
    ShowSheetPage(0, c);
  } else {
    PageStart = static_cast<uint16_t>(c - n);
    ShowSheetPage(c - n, n);
  }
}

// --- The sheet windows ---

void TfrmDuctSheetList::FreeClosedWindows() {
  // A window is finished once its sheet no longer points at it. Erasing it here destroys the form,
  // so this runs only before a window is made or after one was unloaded, not from the closing
  // report.
  std::erase_if(windows_, [](const std::unique_ptr<TfrmDuctDrawSheet>& w) {
    return w->Sheet == nullptr || w->Sheet->Window != w.get();
  });
}

TfrmDuctDrawSheet* TfrmDuctSheetList::OwnWindow(T_DuctSheetDataClass* sheet) const {
  for (const auto& w : windows_) {
    // Both links have to agree: the window names the sheet and the sheet names the window. A
    // closed window not yet freed is not found, nor is a window this list did not make.
    if (w->Sheet == sheet && sheet->Window == w.get()) return w.get();
  }
  return nullptr;
}

void TfrmDuctSheetList::MakeWindow(T_DuctSheetDataClass* sheet, const vb::Rect* rect) {
  FreeClosedWindows();
  windows_.push_back(std::make_unique<TfrmDuctDrawSheet>(sheet, rect));
  windows_.back()->Show();
  // The first paint of the new window.
  windows_.back()->Sink->Redraw();
}

void TfrmDuctSheetList::CloseWindow(T_DuctSheetDataClass* sheet) {
  if (TfrmDuctDrawSheet* w = OwnWindow(sheet)) {
    // The address in w stays good after the unloading, since windows_ lets go of the object only
    // in FreeClosedWindows below.
    vb::Unload(*w);
    // A window that did not tell of its closing is no longer the sheet's.
    if (sheet->Window == w) SheetWindowClosed(sheet);
  }
  FreeClosedWindows();
}

// --- Installation ---

void Install_Sheet_List_Window() {
  // The functions capture no form but name frmDuctSheetList when they run, so installing does not
  // tie them to one particular form object.
  auto& S = Ruza_Actions.SheetList;
  S.OpenSelectedSheet = [] { frmDuctSheetList->ListViewDblClick(); };
  S.CloseSheetWindow = [] { frmDuctSheetList->CloseSheetWindow(); };
  S.CloseAllSheetWindows = [] { frmDuctSheetList->CloseAllSheetWindows(); };
  S.SelectAll = [] { frmDuctSheetList->SelectAll(); };
  S.PrintSelectedSheets = [] { frmDuctSheetList->PrintSelectedSheets(); };
  S.PrintAreaList = [] { frmDuctSheetList->PrintAreaList(); };
  S.DeleteSelectedSheets = [] { frmDuctSheetList->DeleteSelectedSheets(); };
  S.PrintNCData = [] { frmDuctSheetList->ReleasePrintMark(); };
  S.ReleaseNCData = [] { frmDuctSheetList->ReleaseNCData(); };
  S.CheckInterference = [] { return frmDuctSheetList->CheckInterference(); };
  S.ClearInterference = [] { frmDuctSheetList->ClearInterference(); };
  S.AutoNestingSelected = [] { frmDuctSheetList->AutoNestingSelected(); };
  S.AutoNestingAll = [] { frmDuctSheetList->AutoNestingAll(); };
  S.MakeNCDataSelected = [] { frmDuctSheetList->MakeNCDataSelected(); };
  S.MakeNCDataAll = [] { frmDuctSheetList->MakeNCDataAll(); };
  S.CountOpenSheets = [] { return frmDuctSheetList->CountOpenSheets(); };
  S.ResetSheetPage = [] { frmDuctSheetList->ResetSheetPage(); };
  S.NextSheetPage = [] { frmDuctSheetList->NextSheetPage(); };
  S.PrevSheetPage = [] { frmDuctSheetList->PrevSheetPage(); };
  S.OutputDXFSheets = [] { return frmDuctSheetList->OutputDXFSheets(); };
  S.SplitSheetLines = [] { frmDuctSheetList->SplitSheetLines(); };
  S.TestAction = [] { frmDuctSheetList->TestAction(); };
  S.DebugOutput = [] { frmDuctSheetList->DebugOutput(); };

  NestingSeams.FreeSheetCount = [] { return frmDuctSheetList->CountFreeSheetSlots(); };
  NestingSeams.AddNestedSheet = [](T_AntSheetClass* nesting) { return frmDuctSheetList->AddNestedSheet(nesting); };
  Sheet_List.GetFreeSheet = [] { return frmDuctSheetList->GetFreeSheet(); };
  Sheet_List.NextSheetNumber = [] { return frmDuctSheetList->NextSheetNumber(); };
  Sheet_List.OpenNewSheet = [](T_DuctSheetDataClass* sheet) { frmDuctSheetList->OpenNewSheet(sheet); };
  // The seam called SelectSheet leads to SheetWindowActivated, not to the form's SelectSheet, so a
  // window that reports itself active is not raised again.
  Sheet_List.SelectSheet = [](T_DuctSheetDataClass* sheet) { frmDuctSheetList->SheetWindowActivated(sheet); };
  Sheet_List.SheetWindowClosed = [](T_DuctSheetDataClass* sheet) { frmDuctSheetList->SheetWindowClosed(sheet); };
  Sheet_Model_Hooks.RefreshSheetRow = [](T_DuctSheetDataClass* sheet) {
    // Peek is used because a sheet may change while there is no list form; there is then no row to
    // refresh.
    if (vb::Form* f = frmDuctSheetList.Peek()) static_cast<TfrmDuctSheetList*>(f)->RefreshSheetRow(sheet);
  };
  Property_Sheet.Values = SheetGridValuesOf;
  Property_Sheet.ClearNeedsSave = [](T_DuctSheetDataClass* sheet) { sheet->NeedsSave = 0; };

  // The sheet's NC step: the cutting route, then the program through this list's NC front, whose last
  // writer numbers the programs afterwards.
  Sheet_Operations.MakeRoute = [](T_DuctSheetDataClass& sheet) {
    T_CuttingRoteClass route;
    route.MakeRoute(&sheet);
  };
  Sheet_Operations.MakeNCData = [](T_DuctSheetDataClass& sheet, bool group_change, bool first) {
    return frmDuctSheetList->NCFront->MakeNCData(&sheet, group_change, first);
  };
  Sheet_Operations.PrintOnPrinters = [](T_DuctSheetDataClass& sheet) {
    return frmDuctSheetList->NCPrint->PrintOnPrinters(sheet);
  };
  // Without a current writer no number is assigned. The writer asked is the one the front used
  // last.
  Sheet_List_NC.AssignNCNumber = [](bool advance, bool bind, bool clear) {
    if (T_NCDataMachineClass* writer = frmDuctSheetList->NCFront->CurrentWriter) writer->AssignNCNumber(advance, bind, clear);
  };

  Sheet_Windows.Create = [](T_DuctSheetDataClass* sheet, const vb::Rect* rect) {
    frmDuctSheetList->MakeWindow(sheet, rect);
  };
  Sheet_Windows.Show = [](T_DuctSheetDataClass* sheet) {
    if (TfrmDuctDrawSheet* w = frmDuctSheetList->OwnWindow(sheet)) w->Show();
  };
  Sheet_Windows.Raise = [](T_DuctSheetDataClass* sheet) {
    if (TfrmDuctDrawSheet* w = frmDuctSheetList->OwnWindow(sheet)) w->ZOrder(vb::vbBringToFront);
  };
  Sheet_Windows.Close = [](T_DuctSheetDataClass* sheet) { frmDuctSheetList->CloseWindow(sheet); };
  Sheet_Windows.Redraw = [](T_DuctSheetDataClass* sheet) {
    if (TfrmDuctDrawSheet* w = frmDuctSheetList->OwnWindow(sheet)) w->Sink->Redraw();
  };

  // The hook installed before is kept and called first, so each installer adds its forms to those
  // already there. Installing this one twice would run its part twice.
  auto previous = Ruza_Seams.Create_Dock_Forms;
  Ruza_Seams.Create_Dock_Forms = [previous](TfrmNestMain& main) {
    if (previous) previous(main);
    // The saved layout is restored and the popup actions are attached before the form is handed to
    // the main window as dock form 1.
    frmDuctSheetList->FormCreate();
    frmDuctSheetList->AttachPopupActions(main.ActionOf("Action_シートNC化解除"), main.ActionOf("Action_シート直線分割"));
    main.SetDockForm(1, *frmDuctSheetList);
  };
}

// Empties just these two tables. The actions, the sheet operations and the other seams filled by
// Install_Sheet_List_Window stay as they are, and Sheet_List has a reset of its own.
void Reset_Sheet_List_Window_State() {
  Sheet_Windows = {};
  Sheet_List_NC = {};
}

}  // namespace nest
