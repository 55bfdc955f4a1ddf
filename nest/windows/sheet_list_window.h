// The sheet list: the dockable window that owns every nested sheet while Ruza runs. It lists the sheets
// with their yield, NC and print state, previews the current one, and carries out the sheet actions of
// the main window: automatic nesting of every part group or of chosen sheets, the interference check, NC
// data and its release, printing, deletion, DXF output, line splitting, the pages of tiled sheet windows
// and the debug dump. It owns the one nesting engine.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "nest/draw/draw_class.h"
#include "nest/model/sheet_model.h"
#include "nest/nc/nc_front.h"
#include "nest/nc/nc_sheet_print.h"
#include "nest/nesting/nesting_engine.h"
#include "nest/shape/shape_data.h"
#include "nest/windows/sheet_window.h"
#include "platform/forms/actions.h"
#include "platform/forms/docking.h"
#include "platform/forms/forms.h"
#include "platform/forms/list_view.h"
#include "platform/forms/panels.h"

namespace nest {

// What the sheet list asks of the sheet windows (an MDI child per sheet, which sets the sheet's Window
// while it is open). The installer points these at the list's own sheet windows; with none a sheet gets
// no window.
struct Sheet_Window_Calls {
  // A new window for the sheet, placed at the rectangle (pixels) when one is given, shown and made the
  // active child.
  std::function<void(T_DuctSheetDataClass* sheet, const vb::Rect* rect)> Create;
  // The sheet's window shown and activated.
  std::function<void(T_DuctSheetDataClass* sheet)> Show;
  // The sheet's window put on top without activation, its size and place kept.
  std::function<void(T_DuctSheetDataClass* sheet)> Raise;
  // The sheet's window closed; it tells the list through TfrmDuctSheetList::SheetWindowClosed.
  std::function<void(T_DuctSheetDataClass* sheet)> Close;
  std::function<void(T_DuctSheetDataClass* sheet)> Redraw;
};
extern Sheet_Window_Calls Sheet_Windows;

// What the NC data step of the list asks of the later parts of Ruza: the Ruza.mdb records
// (T_YadomeClass), the NC front's last writer and the summary window. Each may be left empty.
struct Sheet_List_NC_Seams {
  // T_YadomeClass::NextNestIndex, then T_YadomeClass::WriteDuctcamRecords.
  std::function<void()> NextNestIndex;
  std::function<void()> WriteDuctcamRecords;
  // DeleteCurrentNestRecords: the Ruza.mdb rows of the current NestIndex.
  std::function<void()> DeleteCurrentNestRecords;
  // T_NCDataMachineClass::AssignNCNumber of the writer of the last NC step (advance, bind, clear).
  std::function<void(bool advance, bool bind, bool clear)> AssignNCNumber;
  // Tfrm集計表::PrintCutSheet: the cut list of an NC folder.
  std::function<void(int32_t folder, int32_t kind)> PrintCutSheet;
};
extern Sheet_List_NC_Seams Sheet_List_NC;

// Slots 1..999 hold sheets; slot 0 is never handed out.
constexpr int32_t kSheetSlots = 1000;
constexpr int32_t kPageSlots = 30;

// A window slot of a page: the list index of its sheet and its rectangle in pixels.
struct PageSlot {
  uint16_t Index = 0;
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The tiling of `count` windows (1..30) over a client area of `width` x `height` pixels: columns left to
// right, each filled top to bottom, the first columns taking one window more.
std::vector<PageSlot> TileSheetPage(int32_t count, int32_t width, int32_t height);

class TfrmDuctSheetList : public vb::Form, public vb::Dockable {
 public:
  vb::PageControl PageControl_List{this, "PageControl_List"};
  vb::TabSheet TabSheet{PageControl_List, "TabSheet"};
  vb::ListView ListView{TabSheet, "ListView"};
  vb::Splitter Splitter{this, "Splitter"};
  vb::Panel Panel_Draw{this, "Panel_Draw"};
  vb::PictureBox PaintBox{Panel_Draw, "PaintBox"};
  // Over the list: the main window's "シート　NC化解除" and "シート　直線分割".
  vb::PopupMenu PopupMenu{this, "PopupMenu"};
  vb::MenuItem PopupMenu_NCRelease{PopupMenu, "PopupMenu_NCRelease"};
  vb::MenuItem PopupMenu_SplitLines{PopupMenu, "PopupMenu_SplitLines"};

  std::array<std::unique_ptr<T_DuctSheetDataClass>, kSheetSlots> Sheets;
  uint16_t PageStart = 0, NextPageStart = 0;
  std::array<PageSlot, kPageSlots> PageSlots{};
  TfrmDuctDrawSheet* CurrentWindow = nullptr;
  T_DuctSheetDataClass* CurrentSheet = nullptr;
  T_ShapeDataClass PreviewStore;
  std::unique_ptr<T_DrawClass> PreviewSink;
  std::unique_ptr<T_DrawClass> NCSink;
  std::unique_ptr<T_AutoNestingClass> Engine;
  // The NC front every sheet's NC step writes through.
  std::unique_ptr<T_NCDataClass> NCFront;
  // The work-instruction printer of every sheet's print step.
  std::unique_ptr<T_NCDataPrintClass> NCPrint;
  std::string LastNCFile;
  int32_t SheetCounter = 0;

  TfrmDuctSheetList();
  ~TfrmDuctSheetList() override;

  void FormCreate();
  void FormDestroy();
  void ArrangeList();
  // The pop-up menu's items run the main window's actions.
  void AttachPopupActions(vb::Action& release_nc, vb::Action& split_lines);
  // Floating: the main window's entry for this window is toggled and the window closes; docked: refused.
  bool FormCloseQuery();
  void ListViewSelectItem(int32_t row, bool selected);
  void ListViewExit();
  void ListViewDblClick();
  void ListViewKeyUp(int16_t key);
  void ListViewMouseMove(int16_t shift);
  // The text colour of a cell: red for an interfering sheet's number and for a yield out of its range.
  vb::Color ListViewCustomDrawSubItem(int32_t row, int32_t column) const;
  void PaintBoxPaint();
  void Panel_DrawResize();

  // Rows.
  T_DuctSheetDataClass* SheetOfRow(int32_t row) const;
  int32_t RowOfSheet(const T_DuctSheetDataClass* sheet) const;
  void FillSheetRow(int32_t row, T_DuctSheetDataClass* sheet);
  void AddSheetRow(T_DuctSheetDataClass* sheet);
  void RefreshSheetRow(T_DuctSheetDataClass* sheet);
  void RemoveSheetRow(T_DuctSheetDataClass* sheet);
  // The sheets of the selected rows, in list order.
  std::vector<T_DuctSheetDataClass*> SelectedSheets() const;

  // Sheets and their windows.
  void SelectSheet(T_DuctSheetDataClass* sheet);
  void RaiseSheetWindow(T_DuctSheetDataClass* sheet);
  T_DuctSheetDataClass* GetFreeSheet();
  int32_t NextSheetNumber();
  bool AddNestedSheet(T_AntSheetClass* nesting);
  int32_t CountFreeSheetSlots() const;
  bool IsSheetLimitExceeded(int32_t n) const { return CountFreeSheetSlots() < n; }
  void OpenNewSheet(T_DuctSheetDataClass* sheet);
  void CreateSheetWindow(T_DuctSheetDataClass* sheet, const vb::Rect* rect);
  void ShowSheetWindow(T_DuctSheetDataClass* sheet);
  TfrmDuctDrawSheet* FindSheetWindow(T_DuctSheetDataClass* sheet) const { return sheet ? sheet->Window : nullptr; }
  void SheetWindowActivated(T_DuctSheetDataClass* sheet);
  void SheetWindowClosed(T_DuctSheetDataClass* sheet);
  void SelectWindowSheet(TfrmDuctDrawSheet* window);
  void SelectAll();
  void CloseSheetWindow();
  // Closes every child window of the main window (CloseAllChildWindows of the main window's frame).
  void CloseAllSheetWindows();
  // Closes every child window of `frame` (none when null): a sheet window of this list as CloseWindow closes
  // it, so its sheet lets go of it, any other unloaded as it stands; then, through Sheet_Windows.Close, any
  // sheet window the frame does not show, so no sheet keeps a window that went.
  void CloseAllChildWindows(const vb::MDIForm* frame);
  int32_t CountOpenSheets() const;
  bool HasNoNCSheet() const;

  // Actions.
  void AutoNestingAll();
  // The parts left in the list because their material or thickness has no sheet: logged and shown.
  void TellPartsWithoutSheet();
  void AutoNestingSelected();
  bool CheckInterference();
  void ClearInterference();
  bool CheckInterferenceBeforeNC();
  bool MakeNCData();
  bool CheckNCFolder();
  bool MakeNCDataSelected();
  bool MakeNCDataAll();
  void ClearSheetCounters();
  bool ReleaseNCData();
  bool ReleasePrintMark();
  void PrintSelectedSheets();
  void PrintAreaList();
  void DeleteSelectedSheets();
  bool OutputDXFSheets();
  void SplitSheetLines();
  void TestAction();
  void DebugOutput();

  // Pages of sheet windows.
  void ShowSheetPage(int32_t start, int32_t count);
  int32_t SkipNCSheets(int32_t i) const;
  void NextSheetPage();
  void PrevSheetPage();
  void ResetSheetPage() { PageStart = NextPageStart = 0; }

  // The sheet windows this list made: each made, shown and closed here. A window that closed stays until
  // the next window is made or closed, since it may be closing from its own event.
  void MakeWindow(T_DuctSheetDataClass* sheet, const vb::Rect* rect);
  void CloseWindow(T_DuctSheetDataClass* sheet);
  TfrmDuctDrawSheet* OwnWindow(T_DuctSheetDataClass* sheet) const;

 private:
  void FreeClosedWindows();
  std::vector<std::unique_ptr<TfrmDuctDrawSheet>> windows_;
  // The sheets behind the rows, in row order.
  std::vector<T_DuctSheetDataClass*> rows_;
  bool creating_ = false;
};
inline auto& frmDuctSheetList = vb::DefaultInstance<TfrmDuctSheetList>("frmDuctSheetList");

// The main window's sheet-list calls, the engine's delivery and the sheet windows' and new-sheet dialog's
// calls of the list, pointed at frmDuctSheetList; the list is made a dock form at start-up.
void Install_Sheet_List_Window();

void Reset_Sheet_List_Window_State();

}  // namespace nest
