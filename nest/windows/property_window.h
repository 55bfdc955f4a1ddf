// The property window: what the user is looking at, as names and values in a two-column grid. A part of
// the part list (with its placement when it was picked on a sheet) fills the part grid, a sheet of the
// sheet list the sheet grid; one of the two shows at a time. It edits nothing.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "nest/shape/shape_record.h"
#include "platform/forms/docking.h"
#include "platform/forms/forms.h"
#include "platform/forms/grids.h"

namespace nest {

class T_DuctPartsDataClass;
class T_DuctSheetDataClass;

// What the sheet grid shows of a sheet; the sheet model fills it through Property_Sheet_Seams.
struct SheetGridValues {
  std::string MaterialName, ThicknessName;
  int32_t SheetNumber = 0, PartsCount = 0;
  int32_t Width = 0, Height = 0, UsedWidth = 0, UsedHeight = 0;
  double Yield = 0;
  bool NCMade = false;
  int32_t SortNumber = 0, FolderNumber = 0;
  bool Printed = false, LastCut = false, ZeroReturn = false, Interfering = false;
  std::string MachineName;
  double CutLength = 0;
  // The sheet's values changed since it was shown (its NC state or its printed mark).
  bool NeedsSave = false;
};
struct Property_Sheet_Seams {
  std::function<SheetGridValues(T_DuctSheetDataClass* sheet)> Values;
  std::function<void(T_DuctSheetDataClass* sheet)> ClearNeedsSave;
};
extern Property_Sheet_Seams Property_Sheet;

// How a cell of either grid is drawn: its background, text colour and weight; the text sits 10 units
// right of and 5 below the cell's top-left corner.
struct PropertyCellLook {
  vb::Color Back = vb::vbWhite;
  vb::Color Fore = vb::vbBlack;
  bool Bold = false;
};

class TfrmDuctProperty : public vb::Form, public vb::Dockable {
 public:
  static constexpr int32_t kPartRows = 45;
  static constexpr int32_t kPartRowsUsed = 28;
  static constexpr int32_t kSheetRows = 19;

  vb::StringGrid StringGrid_Sheet{this, "StringGrid_Sheet"};
  vb::StringGrid StringGrid_Parts{this, "StringGrid_Parts"};

  TfrmDuctProperty();
  ~TfrmDuctProperty() override;

  void FormCreate();
  void FormDestroy();
  // Floating: the main window's entry for this window is toggled and the window closes; docked: refused.
  bool FormCloseQuery();
  // A drag of the window shows the window itself, see-through.
  void FormStartDock(vb::DragDockObject& object);
  // Either grid: a move without Shift closes the magnifier.
  void StringGrid_PartsMouseMove(int16_t shift);
  PropertyCellLook StringGrid_SheetDrawCell(const vb::StringGrid& grid, int32_t col, int32_t row) const;

  void ShowParts(T_DuctPartsDataClass* part, bool keep_placement);
  void ShowPartRecord(ShapeRecord record);
  void ShowSheet(T_DuctSheetDataClass* sheet);
  void ClearParts();
  void ClearSheet();

  T_DuctSheetDataClass* ShownSheet() const { return shown_sheet_; }

 private:
  void FillPlacement(ShapeRecord record);
  T_DuctSheetDataClass* shown_sheet_ = nullptr;
};
inline auto& frmDuctProperty = vb::DefaultInstance<TfrmDuctProperty>("frmDuctProperty");

void Reset_Property_Window_State();

}  // namespace nest
