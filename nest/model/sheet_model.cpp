/*
 * Keeps a sheet's part count, areas, used size and yield in step with the shape store it owns, and
 * slides parts by testing small offsets against the store's interference rectangles. Store edits
 * mostly just raise Changed; AfterEdit later turns that into a new used size, yield and list row.
 * Adding or subtracting a part raises AreasDirty, which makes UpdateYield recount the areas from
 * the store. Contact moves need a fixed order: rectangles built, union of the selected parts
 * taken, then MoveUntilContact, and the first two again before the next move. The order tables are
 * shared by CollectPlacedParts and RelayoutSheet, so each overwrites what the other left.
 */
#include "nest/model/sheet_model.h"

#include <cmath>
#include <cstdio>

#include "nest/model/parts_model.h"
#include "nest/shape/part_table.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/name_tables.h"
#include "nest/shell/ui_words.h"
#include "platform/text/vb_string.h"

namespace nest {

// Shared by all sheets. Both members start empty, so callers test a hook before calling it and the
// model also runs with no window attached.
SheetModelHooks Sheet_Model_Hooks;

namespace {

namespace mo = machine_offset;
namespace mso = main_offset;

// Machine-record fields the sheet copies that have no accessor of their own: the NC sheet print options
// and the corner move after an automatic nesting (bytes, as the machine dialog stores them).
constexpr std::size_t kPrintPortrait = 5604;
constexpr std::size_t kPrintLandscape = 5605;
constexpr std::size_t kPrintListTogether = 5607;
constexpr std::size_t kPrintListSeparate = 5608;
constexpr std::size_t kPrintNoList = 5609;
constexpr std::size_t kCornerMoveAfterNesting = 5594;

// Without loaded main settings an option reads as off.
bool MainFlag(std::size_t offset) { return MainSetting != nullptr && MainSetting->Record().Flag(offset); }

// The moves of the eight corner-move directions, 1 up and on clockwise to 8 up-left.
struct DirectionStep {
  int32_t dx, dy;
};
// Indexed directly by the direction number, hence the filler at 0. Positive dy is up.
constexpr std::array<DirectionStep, 9> kCornerDirections{{
    {0, 0},    // no direction
    {0, +1},   // 1 up
    {+1, +1},  // 2 up-right
    {+1, 0},   // 3 right
    {+1, -1},  // 4 down-right
    {0, -1},   // 5 down
    {-1, -1},  // 6 down-left
    {-1, 0},   // 7 left
    {-1, +1},  // 8 up-left
}};

void RefreshRow(T_DuctSheetDataClass* sheet) {
  if (Sheet_Model_Hooks.RefreshSheetRow) Sheet_Model_Hooks.RefreshSheetRow(sheet);
}

}  // namespace

bool YieldByPlateWidth() { return MainFlag(mso::YieldByPlateWidth); }

// --- Construction and settings ---

T_DuctSheetDataClass::T_DuctSheetDataClass(T_MachineSettingClass* machine_setting)
    : MachineSetting(machine_setting), Store(std::make_unique<T_ShapeDataClass>(this)) {
  // Clear goes through Store, which the initializer list has already created. The machine's values
  // are not read here; that takes LoadMachineSetting.
  Clear();
}

T_DuctSheetDataClass::~T_DuctSheetDataClass() = default;

// Margin, LastCutDistance, Changed and the order tables keep their values. The old table entries
// are out of reach all the same, since GetParts returns an empty record while PartsCount is 0.
void T_DuctSheetDataClass::Clear() {
  Width = Height = UsedWidth = UsedHeight = 0;
  SheetNumber = PartsCount = State = 0;
  SortNumber = FolderNumber = PrintWord = 0;
  Yield = PartsArea = RectArea = CutLength = 0;
  Material = Thickness = MachineTypeID = 0;
  NCDataName.clear();
  DebugFileName.clear();
  NCMade = Printed = LastCut = ZeroReturn = Interfering = 0;
  MirrorX = MirrorY = 0;
  PrintPortrait = 1;
  PrintLandscape = 0;
  PrintListTogether = 1;
  PrintListSeparate = 0;
  PrintNoList = 0;
  YieldDirty = AreasDirty = 0;
  CornerMoveAfterNesting = BoxesReady = 0;
  Store->Clear(this);
}

// Material and Thickness must be set first, because the last cut, zero return and margin are
// looked up by them. After a change of either, Margin is stale until this runs again. Without a
// machine setting the fields stay as they are.
void T_DuctSheetDataClass::LoadMachineSetting() {
  if (MachineSetting == nullptr) return;
  const RecordImage& r = MachineSetting->Record();
  MachineTypeID = r.U16(mo::MachineType);
  const SheetEntry entry = MachineSetting->SelectSheet(Material, Thickness);
  LastCut = entry.LastCut;
  ZeroReturn = entry.ZeroReturn;
  MirrorX = r.Byte(mo::XMirrored);
  MirrorY = r.Byte(mo::YMirrored);
  LastCutDistance = r.I16(mo::LastCutDistance);
  PrintPortrait = r.Byte(kPrintPortrait);
  PrintLandscape = r.Byte(kPrintLandscape);
  PrintListTogether = r.Byte(kPrintListTogether);
  PrintListSeparate = r.Byte(kPrintListSeparate);
  PrintNoList = r.Byte(kPrintNoList);
  CornerMoveAfterNesting = r.Byte(kCornerMoveAfterNesting);
  Margin = MachineSetting->GetSheetMargin(Material, Thickness);
}

// The whole plate counts as used until ComputeUsedSize measures the parts.
void T_DuctSheetDataClass::SetSize(int32_t width, int32_t height) {
  Width = UsedWidth = width;
  Height = UsedHeight = height;
}

// --- Names ---

std::string T_DuctSheetDataClass::GetMaterialName() const { return MaterialName(Material); }
std::string T_DuctSheetDataClass::GetThicknessName() const { return ThicknessCode(Thickness); }
std::string T_DuctSheetDataClass::GetThicknessName2() const { return ThicknessText(Thickness); }
std::string T_DuctSheetDataClass::GetMaterialThicknessName() const { return GetMaterialName() + GetThicknessName(); }

// Pads to two digits: machine 3 gives "機械03", and a sheet without a machine setting gives "機械00".
std::string T_DuctSheetDataClass::GetMachineName() const {
  char number[8];
  std::snprintf(number, sizeof number, "%02d", MachineSetting ? MachineSetting->MachineNumber() : 0);
  return "機械" + vb::ToWide(number);
}

// The number is padded with blanks to three places, so sheet 7 starts with two blanks, then "7_".
std::string T_DuctSheetDataClass::GetSheetName() const {
  char number[16];
  std::snprintf(number, sizeof number, "%3d", SheetNumber);
  return std::string(number) + "_" + GetMaterialThicknessName();
}

// --- Order tables and counts ---

ShapeRecord T_DuctSheetDataClass::GetParts(int32_t i) const {
  if (i < 1 || i > PartsCount || i > kSheetPartsLimit) return {};
  return OrderParts[OrderIndex[static_cast<std::size_t>(i)]];
}

void T_DuctSheetDataClass::SetPartsCount(int32_t n) {
  PartsCount = n;
  RefreshRow(this);
}

// Rebuilds the tables in slot order and drops any earlier sorting. PartsCount can end below the
// store's own count, since parts without the outline pen are left out.
void T_DuctSheetDataClass::CollectPlacedParts() {
  PartsCount = 0;
  int32_t remaining = Store->PartsCount;
  for (int32_t slot = 1; slot <= kLastPartsSlot && remaining > 0; ++slot) {
    const ShapeRecord p = Store->PartsAt(slot);
    if (!p) continue;
    // Slots may have gaps, so the walk ends once as many filled slots were seen as the store
    // holds. A part skipped below still counts as seen.
    --remaining;
    if ((p.Pen() & kPenOutline) == 0) continue;
    // The tables end at their last entry; a sheet never takes more parts than they hold.
    if (PartsCount >= kSheetPartsLimit) break;
    ++PartsCount;
    OrderIndex[static_cast<std::size_t>(PartsCount)] = static_cast<uint16_t>(PartsCount);
    OrderParts[static_cast<std::size_t>(PartsCount)] = p;
  }
}

bool T_DuctSheetDataClass::CheckRoomFor(int32_t n) const {
  if (CanTakeParts(n)) return true;
  WarningNumber("このシートにはこれ以上部品を配置できません。", kSheetPartsLimit);
  return false;
}

// Adjusts only the sheet's figures; the store and the order tables are not touched. RectArea waits
// for the recount that AreasDirty requests. An empty record still counts as one part.
bool T_DuctSheetDataClass::AddPartAccount(ShapeRecord part) {
  if (!CheckRoomFor(1)) return false;
  if (T_DuctPartsDataClass* data = part ? PartsDataOf(part) : nullptr; data != nullptr) PartsArea += data->GetArea();
  ++PartsCount;
  AreasDirty = YieldDirty = 1;
  return true;
}

void T_DuctSheetDataClass::SubtractPartAccount(ShapeRecord part) {
  if (T_DuctPartsDataClass* data = part ? PartsDataOf(part) : nullptr; data != nullptr) PartsArea -= data->GetArea();
  --PartsCount;
  AreasDirty = YieldDirty = 1;
}

void T_DuctSheetDataClass::ClearCounts() {
  PartsCount = 0;
  Yield = PartsArea = RectArea = 0;
}

// Sums from zero over the store's parts that have data, with no test for the outline pen, unlike
// CollectPlacedParts.
void T_DuctSheetDataClass::RecountAreas() {
  PartsArea = RectArea = 0;
  int32_t remaining = Store->PartsCount;
  for (int32_t slot = 1; slot <= kLastPartsSlot && remaining > 0; ++slot) {
    const ShapeRecord p = Store->PartsAt(slot);
    if (!p) continue;
    --remaining;
    if (T_DuctPartsDataClass* data = PartsDataOf(p); data != nullptr) {
      PartsArea += data->GetArea();
      RectArea += data->GetRectArea();
    }
  }
}

void T_DuctSheetDataClass::UpdateYield() {
  if (AreasDirty) {
    RecountAreas();
    AreasDirty = 0;
  }
  // The factor of a millionth brings the used size to the unit of PartsArea. With 2000 x 1000 used
  // and a PartsArea of 1.5, the yield is 1.5 / 2 * 100 = 75. By plate width, the full Height
  // replaces UsedHeight.
  const double used = YieldByPlateWidth() ? double(Height) * UsedWidth : double(UsedWidth) * UsedHeight;
  // An empty used area (nothing measured yet) has no yield rather than a quotient without a value.
  Yield = used > 0 ? PartsArea / (used * 0.000001) * 100 : 0;
  // Also turns a negative yield into 0.
  if (Yield < 0.01) Yield = 0;
  YieldDirty = 0;
}

// Measures by selecting everything, so the selection present before the call is lost.
void T_DuctSheetDataClass::ComputeUsedSize(bool with_last_cut) {
  DRect box;
  Store->SelectAll();
  Store->GetSelectedBounds(box);
  Store->DeselectAll();
  // Adding 0.99 before truncating rounds up: x2 = 812.3 gives 813, while 812.0 stays 812. A
  // mirrored sheet is measured from its far edge: Width 2000 and x1 = 1200 give 800.
  UsedWidth = MirrorX ? Width - TruncToInt(box.x1 + 0.99) : TruncToInt(box.x2 + 0.99);
  UsedHeight = MirrorY ? Height - TruncToInt(box.y1 + 0.99) : TruncToInt(box.y2 + 0.99);
  if (with_last_cut && LastCut) UsedWidth = TruncToInt(UsedWidth + LastCutDistance);
}

double T_DuctSheetDataClass::GetWorkArea() const {
  return (YieldByPlateWidth() ? Height : UsedHeight) * double(UsedWidth) * 0.000001;
}

// Expects UsedWidth without the last cut, as ComputeUsedSize(false) leaves it; otherwise the
// distance counts twice. With Width 2000, UsedWidth 800 and distance 10, x is 810, or 1190 when
// mirrored. `out` is untouched when there is no last cut.
bool T_DuctSheetDataClass::GetLastCutPosition(DPoint& out) const {
  if (!LastCut) return false;
  out.x = MirrorX ? Width - UsedWidth - LastCutDistance : UsedWidth + LastCutDistance;
  out.y = MirrorY ? Height : 0;
  return true;
}

// --- Coordinates ---

DPoint T_DuctSheetDataClass::ToMachinePoint(const DPoint& point) const {
  return {MirrorX ? Width - point.x : point.x, MirrorY ? Height - point.y : point.y};
}

// Returns the shift that brings the box to Margin + x and Margin + y from the origin edges, not
// the final corner. With Width 2000, Margin 10, x 100 and a box from 20 to 220, the shift is 90
// and the left edge lands on 110. Mirrored, it is 1670 and the right edge lands on 1890, again 110
// from its edge.
DPoint T_DuctSheetDataClass::PlacePosition(int16_t x, int16_t y, const DRect& box) const {
  return {MirrorX ? Width - (Margin + x + box.x2) : Margin + x - box.x1,
          MirrorY ? Height - (Margin + y + box.y2) : Margin + y - box.y1};
}

// --- Frame and drawing support ---

void T_DuctSheetDataClass::AddFrame() { Store->AddSheetFrame(Width, Height); }

void T_DuctSheetDataClass::PrepareDrawing() {
  // The frame goes in first so that the rectangles are built from a store that has it.
  if (Store->HasNoFrame()) AddFrame();
  Store->BuildInterferenceRects();
}

// Works once; within this class only Clear lowers BoxesReady again.
void T_DuctSheetDataClass::EnsureBoxes() {
  if (BoxesReady) return;
  Store->RecomputeAllBoxes();
  BoxesReady = 1;
}

// --- Edits ---

void T_DuctSheetDataClass::DeleteSelectedParts() {
  // The store reports removals as a negative change, hence the sign. The used size and the row are
  // refreshed only if something went.
  const int32_t removed = -Store->RemoveSelected(true);
  Changed = 1;
  if (removed > 0) UpdateShownValues();
}

void T_DuctSheetDataClass::MirrorSelected() {
  Store->MirrorSelected(true);
  Changed = 1;
}

void T_DuctSheetDataClass::UnmirrorSelected() {
  Store->UnmirrorSelected(true);
  Changed = 1;
}

bool T_DuctSheetDataClass::Collides(const DPoint& delta) { return Store->FindRectInterference(delta) != 0; }

// Advances d one unit at a time until the selected parts collide at `delta`. Parts already
// touching at the start stay put. If the rounds run out without a collision, the full distance
// stands and no margin is taken off.
bool T_DuctSheetDataClass::ContactAxis(int32_t dx, int32_t dy, int32_t rounds, bool probe, int32_t step, DPoint& delta,
                                       bool& moved) {
  moved = false;
  const bool along_x = dx != 0;
  const int32_t sign = along_x ? dx : dy;
  double& d = along_x ? delta.x : delta.y;
  if (probe) {
    const DPoint trial = along_x ? DPoint{double(dx) * step, 0.0} : DPoint{0.0, double(dy) * step};
    // The probe tries the whole step at once; parts without that much room keep a zero shift on
    // this axis.
    if (Collides(trial)) return false;
    d = double(sign) * step;
  }
  double distance = 0;
  for (int32_t round = 0; round < rounds; ++round) {
    if (Collides(delta)) {
      if (moved) {
        // The first touching place is a margin away from the last free one: back off by the margin, and a
        // move that gets no further than that margin is no move.
        d -= double(sign) * step;
        // Without a probe and with step 5: a collision at 20 units leaves a move of 15. One at
        // exactly 5 leaves 0, which is no move. One at 3 leaves 2 units the opposite way, which
        // restores the margin.
        if (std::abs(TruncToInt(distance)) == step) moved = false;
      }
      break;
    }
    d += sign;
    distance += 1;
    moved = true;
  }
  return true;
}

bool T_DuctSheetDataClass::MoveUntilContact(int32_t dx, int32_t dy, bool redraw, bool probe, DPoint& delta,
                                            int32_t step) {
  delta = {0, 0};
  bool moved_x = false;
  bool moved_y = false;
  if (dx != 0) ContactAxis(dx, 0, Width - 1, probe, step, delta, moved_x);
  // Starts from the x shift already in `delta`, so a diagonal move goes sideways first and then up
  // or down. It runs even if the x axis was blocked.
  if (dy != 0) ContactAxis(0, dy, Height - 1, probe, step, delta, moved_y);
  if (!moved_x && !moved_y) return false;
  Store->MoveSelected(delta, redraw);
  return true;
}

// Changed is raised before the range check, so even an invalid direction makes AfterEdit measure
// again. Direction 2 slides right, then up.
void T_DuctSheetDataClass::CornerMove(int32_t direction) {
  Changed = 1;
  if (direction < 1 || direction > 8) return;
  const DirectionStep& s = kCornerDirections[static_cast<std::size_t>(direction)];
  Store->BuildInterferenceRects();
  Store->InterferenceRects->UnionOfSelected();
  DPoint delta;
  if (MoveUntilContact(s.dx, s.dy, true, false, delta, Margin) && Sheet_Model_Hooks.RedrawAfterCornerMove) {
    Sheet_Model_Hooks.RedrawAfterCornerMove(this);
  }
}

// Closes the parts up along x only; their y positions stay. It counts in RelayoutCount and leaves
// PartsCount alone, and it ends with a new used size but not a new yield.
void T_DuctSheetDataClass::RelayoutSheet() {
  // The moves below shift whatever is selected, so parts left selected would travel along with
  // each one.
  Store->DeselectAll();
  RelayoutCount = 0;
  int32_t remaining = Store->PartsCount;
  for (int32_t slot = 1; slot <= kLastPartsSlot && remaining > 0; ++slot) {
    const ShapeRecord p = Store->PartsAt(slot);
    if (!p) continue;
    --remaining;
    if (!IsPartsPlaced(p) || (p.Pen() & kPenOutline) == 0) continue;
    if (RelayoutCount >= kSheetPartsLimit) break;
    ++RelayoutCount;
    OrderIndex[static_cast<std::size_t>(RelayoutCount)] = static_cast<uint16_t>(RelayoutCount);
    OrderParts[static_cast<std::size_t>(RelayoutCount)] = p;
    SetIntegerBox(p);
  }
  if (Store->HasNoFrame()) AddFrame();

  // Parts nearest the origin edge go first, so each closes up on parts already in place.
  auto x_of = [&](int32_t k) {
    return OrderParts[OrderIndex[static_cast<std::size_t>(k)]].Double(kPartX);
  };
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (int32_t k = 1; k < RelayoutCount; ++k) {
      // The comparison is strict, so parts with equal x keep their order; swapping equals would
      // never let the loop end. Unmirrored x values 500, 100, 300 give the index order 2, 3, 1.
      const bool out_of_order = MirrorX ? x_of(k) < x_of(k + 1) : x_of(k) > x_of(k + 1);
      if (!out_of_order) continue;
      std::swap(OrderIndex[static_cast<std::size_t>(k)], OrderIndex[static_cast<std::size_t>(k) + 1]);
      swapped = true;
    }
  }

  const int32_t dx = MirrorX ? +1 : -1;
  for (int32_t round = 0; round < kRelayoutRounds; ++round) {
    bool any = false;
    for (int32_t k = 1; k <= RelayoutCount; ++k) {
      const ShapeRecord p = OrderParts[OrderIndex[static_cast<std::size_t>(k)]];
      // Rebuilt for each part, since the previous part may just have moved.
      Store->BuildInterferenceRects();
      SetPartsSelected(p, true);
      Store->InterferenceRects->UnionOfSelected();
      DPoint delta;
      if (MoveUntilContact(dx, 0, false, false, delta, Margin)) any = true;
      // Deselected at once so that the next union covers a single part.
      SetPartsSelected(p, false);
    }
    // A round in which nothing moved means the layout has settled.
    if (!any) break;
  }
  ComputeUsedSize(false);
}

void T_DuctSheetDataClass::AfterEdit() {
  // Comes first so that removed parts enter neither the interference check nor the measurements.
  // The check runs even if Changed is not set.
  if (MainFlag(mso::DeleteOutsideParts)) Store->RemovePartsOutside({0, 0, double(Width), double(Height)});
  if (MainFlag(mso::InterferenceCheckOnClose)) {
    MarkInterference(true);
    if (Interfering && MainSetting->ConfirmFlag(0)) WarningBox(GetWord(79), GetWord(68));
  }
  if (Changed) {
    ComputeUsedSize(false);
    // Forces a recount from the store.
    AreasDirty = 1;
    UpdateYield();
    RefreshRow(this);
    Changed = 0;
  }
}

void T_DuctSheetDataClass::SplitLines() {
  Store->SplitForJoints();
  Store->PlaceJointsByPitch();
  Changed = 1;
}

void T_DuctSheetDataClass::TestParts() {
  if (Store->CurrentParts) SetPartsHidden(Store->CurrentParts, true);
  Changed = 1;
}

void T_DuctSheetDataClass::MarkInterference(bool redraw) {
  Interfering = Store->MarkInterference(kPenMaskContact, redraw) ? 1 : 0;
}

// Interfering keeps the result of the last MarkInterference.
void T_DuctSheetDataClass::ClearInterference(bool redraw) { Store->ClearInterference(redraw); }

void T_DuctSheetDataClass::Refresh() {
  if (Store->HasNoFrame()) RelayoutSheet();
  // Needed after a relayout too, because its last move comes after its last rebuild.
  Store->BuildInterferenceRects();
}

void T_DuctSheetDataClass::UpdateShownValues() {
  if (PartsCount > 0) {
    ComputeUsedSize(false);
  } else {
    // With zero sizes UpdateYield takes its empty branch and shows a yield of 0.
    UsedWidth = UsedHeight = 0;
  }
  AreasDirty = 1;
  UpdateYield();
  RefreshRow(this);
}

// --- Nesting support ---

void T_DuctSheetDataClass::ResetForNesting() {
  ClearCounts();
  Store->Clear(this);
  Store->AddSheetAxes(Width, Height);
}

// The sheet takes over the material and thickness of the part, so the last one placed decides.
// Margin is not reloaded, and PartsCount is left to the caller.
ShapeRecord T_DuctSheetDataClass::PlaceNested(const NestedPlacement& entry, bool selected) {
  const ShapeRecord p = Store->PlaceNestedParts(entry, selected);
  if (entry.Data != nullptr && entry.Data->Header != nullptr) {
    Material = entry.Data->Header->Material;
    Thickness = entry.Data->Header->Thickness;
  }
  return p;
}

// Really moves the selected parts, left and down in the order chosen, and returns the sum of both
// shifts in `out`: 40 left and 15 down give (-40, -15). The result is 1 on every path.
int32_t T_DuctSheetDataClass::MeasureFreeShift(DPoint& out, bool left_first) {
  int32_t step = Margin;
  if (MachineSetting != nullptr) {
    MachineSetting->SelectSheet(Material, Thickness);
    // Asks for the margin of the current material, because PlaceNested may have changed it since
    // Margin was loaded.
    step = MachineSetting->GetSheetMargin(Material, Thickness);
  }
  Store->RecomputeAllBoxes();
  Store->BuildInterferenceRects();
  Store->InterferenceRects->UnionOfSelected();
  DPoint delta;
  if (left_first) {
    MoveUntilContact(-1, 0, false, true, delta, step);
  } else {
    MoveUntilContact(0, -1, false, true, delta, step);
  }
  out = delta;
  // The first move has shifted the parts: the second starts from where they are now.
  Store->BuildInterferenceRects();
  Store->InterferenceRects->UnionOfSelected();
  if (left_first) {
    MoveUntilContact(0, -1, false, true, delta, step);
  } else {
    MoveUntilContact(-1, 0, false, true, delta, step);
  }
  out.x += delta.x;
  out.y += delta.y;
  return 1;
}

// Drops both hooks; row refreshes and redraws then do nothing until they are set again.
void Reset_Sheet_Model_State() { Sheet_Model_Hooks = {}; }

}  // namespace nest
