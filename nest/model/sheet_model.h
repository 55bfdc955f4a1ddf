// A sheet: one steel plate of a material, thickness and size with the parts placed on it. The sheet owns
// the shape store of its placed parts, keeps the order tables through which the NC writers and the print
// walk those parts, measures the used length and height, the parts' areas and the yield, and does the
// sheet-level edits: corner moves of the selected parts, relayout, mirroring, deleting, the contact moves
// of the nesting's piece pairing, and the checks after an edit. What reaches beyond the sheet (a nesting
// result, NC data and its Ruza.mdb row, print, DXF) lives with the NC library above this one.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "nest/shape/geometry.h"
#include "nest/shape/shape_data.h"
#include "nest/shape/shape_record.h"

namespace nest {

class T_MachineSettingClass;
class T_DuctPartsDataClass;
class TfrmDuctDrawSheet;

// The order tables hold this many parts; a sheet takes no more placed parts than that, although its store
// could hold 999.
constexpr int32_t kSheetPartsLimit = 200;
// The rounds of a relayout, at most.
constexpr int32_t kRelayoutRounds = 9;
// The pens a contact move collides with: cut geometry, outlines and the sheet frame.
constexpr int16_t kPenMaskContact = 0x908;

class T_DuctSheetDataClass {
 public:
  explicit T_DuctSheetDataClass(T_MachineSettingClass* machine_setting);
  ~T_DuctSheetDataClass();
  T_DuctSheetDataClass(const T_DuctSheetDataClass&) = delete;
  T_DuctSheetDataClass& operator=(const T_DuctSheetDataClass&) = delete;

  // Construction and settings.
  void Clear();
  T_MachineSettingClass* GetMachineSetting() const { return MachineSetting; }
  void SetMachineSetting(T_MachineSettingClass* setting) { MachineSetting = setting; }
  void LoadMachineSetting();
  void SetSize(int32_t width, int32_t height);

  // Names.
  std::string GetMaterialName() const;
  std::string GetThicknessName() const;
  std::string GetThicknessName2() const;
  std::string GetMaterialThicknessName() const;
  int32_t GetMaterialThicknessID() const { return Material * 10 + Thickness; }
  std::string GetMachineName() const;
  std::string GetSheetName() const;

  // Order tables and counts.
  ShapeRecord GetParts(int32_t i) const;
  void SetPartsCount(int32_t n);
  void CollectPlacedParts();
  // False (with a warning) when the sheet already holds as many parts as its order tables can take.
  bool AddPartAccount(ShapeRecord part);
  void SubtractPartAccount(ShapeRecord part);
  // Whether `n` more parts still fit in the order tables.
  bool CanTakeParts(int32_t n) const { return PartsCount + n <= kSheetPartsLimit; }
  // The same, telling the user (a warning) when they do not.
  bool CheckRoomFor(int32_t n) const;
  void ClearCounts();
  void RecountAreas();
  void UpdateYield();
  void ComputeUsedSize(bool with_last_cut);
  double GetWorkArea() const;
  bool GetLastCutPosition(DPoint& out) const;

  // Coordinates.
  DPoint ToMachinePoint(const DPoint& point) const;
  DPoint PlacePosition(int16_t x, int16_t y, const DRect& box) const;

  // Frame and drawing support.
  void AddFrame();
  void PrepareDrawing();
  void EnsureBoxes();
  bool HasNoFrame() const { return Store->HasNoFrame(); }

  // Edits (each marks the sheet changed).
  void DeleteSelectedParts();
  void MirrorSelected();
  void UnmirrorSelected();
  void CornerMove(int32_t direction);
  void RelayoutSheet();
  void AfterEdit();
  void SplitLines();
  void TestParts();
  void MarkInterference(bool redraw);
  void ClearInterference(bool redraw);
  // After removals from the store: a sheet without a frame is laid out again, and the rectangles rebuilt.
  void Refresh();
  // Parts came onto the sheet or went off it under the user's hand (dropped, dragged away, deleted): the
  // used size and the yield are measured again and the sheet list's row shows them at once, not only
  // when the sheet's window closes. An empty sheet uses nothing of its plate. Changed stays as it is, so
  // the checks after an edit still run when the window closes.
  void UpdateShownValues();

  // State queries.
  bool CanMakeNC() const { return NCMade == 0 && PartsCount != 0; }
  bool IsNCMade() const { return NCMade != 0; }
  bool IsEditable() const { return NCMade == 0; }

  // Nesting support.
  void ResetForNesting();
  ShapeRecord PlaceNested(const NestedPlacement& entry, bool selected);
  int32_t MeasureFreeShift(DPoint& out, bool left_first);
  void GetSelectedBounds(DRect& out) { Store->GetSelectedBounds(out); }
  // Slides the selected parts in the direction (dx, dy), each -1, 0 or +1, until they touch; true when they
  // moved. The interference rectangles and the union of the selected parts must be ready.
  bool MoveUntilContact(int32_t dx, int32_t dy, bool redraw, bool probe, DPoint& delta, int32_t step);
  bool MoveUntilContact(int32_t dx, int32_t dy, bool redraw, bool probe, DPoint& delta) {
    return MoveUntilContact(dx, dy, redraw, probe, delta, Margin);
  }

  T_MachineSettingClass* MachineSetting = nullptr;
  int32_t NCDataRowID = 0;
  std::unique_ptr<T_ShapeDataClass> Store;
  TfrmDuctDrawSheet* Window = nullptr;
  std::array<uint16_t, kSheetPartsLimit + 1> OrderIndex{};    // 1-based
  std::array<ShapeRecord, kSheetPartsLimit + 1> OrderParts{};  // 1-based
  std::string NCDataName;
  std::string NCProgramPath;
  std::string MarkingProgramPath;
  std::string DebugFileName;
  std::string FirstGenbaName, FirstKeitouName, First伝票NO, First物件NO;
  int32_t Width = 0, Height = 0;
  int32_t UsedWidth = 0, UsedHeight = 0;
  int32_t SlotNumber = 0;
  int32_t SheetNumber = 0;
  int32_t PartsCount = 0;
  int32_t RelayoutCount = 0;
  int32_t FirstJobID = 0;
  int32_t State = 0;
  uint16_t SortNumber = 0;
  uint16_t FolderNumber = 0;
  uint16_t PrintWord = 0;
  uint16_t MachineTypeID = 0;
  uint16_t Material = 0, Thickness = 0;
  uint16_t Margin = 0;
  double Yield = 0;
  double PartsArea = 0;
  double LastCutDistance = 0;
  double RectArea = 0;
  double CutLength = 0;
  uint8_t MirrorX = 0, MirrorY = 0;
  uint8_t NCMade = 0;
  uint8_t Printed = 0;
  uint8_t LastCut = 0;
  uint8_t ZeroReturn = 0;
  uint8_t Interfering = 0;
  uint8_t Changed = 0;
  uint8_t NeedsSave = 0;
  uint8_t PrintPortrait = 1, PrintLandscape = 0, PrintListTogether = 1, PrintListSeparate = 0, PrintNoList = 0;
  uint8_t YieldDirty = 0;
  uint8_t AreasDirty = 0;
  uint8_t CornerMoveAfterNesting = 0;
  uint8_t BoxesReady = 0;

 private:
  // One axis of a contact move; false when its probe collided (the move ends there).
  bool ContactAxis(int32_t dx, int32_t dy, int32_t rounds, bool probe, int32_t step, DPoint& delta, bool& moved);
  bool Collides(const DPoint& delta);
};

// Whether the main settings measure the used area by the plate's width (the full sheet height) rather
// than by the parts' width.
bool YieldByPlateWidth();

// What the sheet asks of the windows above it. The sheet list refills the sheet's row
// (TfrmDuctSheetList::RefreshSheetRow); the sheet window's sink recomputes the selected parts' boxes and
// redraws after a corner move (T_DrawClass::UpdateSelectedBounds, T_DrawClass::Redraw).
struct SheetModelHooks {
  std::function<void(T_DuctSheetDataClass*)> RefreshSheetRow;
  std::function<void(T_DuctSheetDataClass*)> RedrawAfterCornerMove;
};
extern SheetModelHooks Sheet_Model_Hooks;

void Reset_Sheet_Model_State();

}  // namespace nest
