// The operations of the drawing sink that a sheet window drives: the XOR rubber band, parts dragged in
// from another window and dropped, moving the selected parts, picking the part under the cursor,
// snapping the cursor to geometry, toggling micro-joints and measuring a segment. Moving and selected
// parts are drawn in XOR, so drawing such a part again erases it.
#include <cmath>
#include <cstdio>

#include "nest/draw/draw_class.h"
#include "nest/draw/screen_cursor.h"
#include "nest/model/sheet_model.h"
#include "nest/shape/part_table.h"

namespace nest {

namespace {

// The marker square reaches this many pixels either side of the point picked.
constexpr double kMarkerPixels = 5;
// Snapping looks this many pixels' worth of world units around the cursor.
constexpr double kSnapPixels = 6;
constexpr double kJointPickRadius = 2.0;

// Every occupied part slot of a store in slot order, without changing the store's current part.
template <typename F>
void EachParts(T_ShapeDataClass* store, F f) {
  if (store == nullptr) return;
  int32_t remaining = store->PartsCount;
  for (int32_t slot = 1; slot <= kLastPartsSlot && remaining > 0; ++slot) {
    const ShapeRecord p = store->PartsAt(slot);
    if (!p) continue;
    --remaining;
    f(p);
  }
}

void SetIntegerBoxOf(ShapeRecord p, const DRect& box) {
  int32_t l = TruncToInt(box.x1), b = TruncToInt(box.y1), r = TruncToInt(box.x2), t = TruncToInt(box.y2);
  if (l > r) std::swap(l, r);
  if (b > t) std::swap(b, t);
  p.SetI32(kPartIntLeft, l);
  p.SetI32(kPartIntBottom, b);
  p.SetI32(kPartIntRight, r);
  p.SetI32(kPartIntTop, t);
}

}  // namespace

// --- The rubber band ---

void T_DrawClass::BeginRubberBand(const DPoint& point) {
  RubberA = RubberB = point;
  RubberActive = true;
  RubberDrawn = false;
}

void T_DrawClass::DragRubberBand(const DPoint& point) {
  if (!RubberActive) return;
  SetPenMode(pmXor);
  SetPenIndex(kPenRubberBand);
  if (RubberDrawn) DrawBox(RubberA, RubberB);
  RubberB = point;
  DrawBox(RubberA, RubberB);
  RubberDrawn = true;
  SetPenMode(pmCopy);
}

void T_DrawClass::EndRubberBand() {
  if (RubberDrawn) {
    SetPenMode(pmXor);
    SetPenIndex(kPenRubberBand);
    DrawBox(RubberA, RubberB);
    SetPenMode(pmCopy);
  }
  RubberActive = false;
  RubberDrawn = false;
}

void T_DrawClass::GetRubberBand(DPoint& a, DPoint& b) const {
  a = RubberA;
  b = RubberB;
}

// --- Parts dragged in from another window ---

void T_DrawClass::DragMoveParts(int32_t x, int32_t y) {
  DPoint world;
  ScreenToWorld(x, y, world);
  EachParts(DragSource, [&](ShapeRecord p) {
    if (!IsPartsMoving(p)) return;
    if (DragDrawn) DrawParts(p);
    p.SetDouble(kPartX, world.x - p.Double(kPartGrabX));
    p.SetDouble(kPartY, world.y - p.Double(kPartGrabY));
    DrawParts(p);
  });
  DragDrawn = true;
}

void T_DrawClass::EndDragMove() {
  if (DragDrawn) {
    EachParts(DragSource, [&](ShapeRecord p) {
      if (IsPartsMoving(p)) DrawParts(p);
    });
  }
  DragDrawn = false;
}

int32_t T_DrawClass::DropMovingParts() {
  if (DragSource == nullptr || Store == nullptr) return 0;
  int32_t dropped = 0;
  bool full = false;
  EachParts(DragSource, [&](ShapeRecord p) {
    if (!IsPartsMoving(p)) return;
    // A sheet whose order tables are full takes no more: the part stays where it came from.
    if (full || (Sheet != nullptr && !Sheet->CheckRoomFor(1))) {
      full = true;
      ClearPartsFlags(p, static_cast<uint16_t>(kPartMoving | kPartSelected));
      p.SetDouble(kPartX, p.Double(kPartSavedX));
      p.SetDouble(kPartY, p.Double(kPartSavedY));
      return;
    }
    const ShapeRecord copy = Store->CopyParts(p);
    if (!copy) return;
    SetPartsPlaced(copy, true);
    // Where it was dropped is where it now belongs on this sheet.
    copy.SetDouble(kPartSavedX, copy.Double(kPartX));
    copy.SetDouble(kPartSavedY, copy.Double(kPartY));
    Store->CurrentParts = copy;
    DRect box;
    Store->ComputePartsBounds(kPenMaskJoint, box, true);
    SetIntegerBoxOf(copy, box);
    if (Sheet != nullptr) Sheet->AddPartAccount(copy);
    ++dropped;
  });
  if (dropped > 0 && Sheet != nullptr) {
    Sheet->Changed = 1;
    Sheet->UpdateShownValues();
  }
  return dropped;
}

void T_DrawClass::EndMoveParts(bool restore) {
  EachParts(Store, [&](ShapeRecord p) {
    if (!IsPartsMoving(p)) return;
    ClearPartsFlags(p, static_cast<uint16_t>(kPartMoving | kPartSelected));
    if (restore) {
      p.SetDouble(kPartX, p.Double(kPartSavedX));
      p.SetDouble(kPartY, p.Double(kPartSavedY));
    }
  });
}

// --- Moving the selected parts ---

void T_DrawClass::MoveSelectedPartsTo(const DPoint& point) {
  EachParts(Store, [&](ShapeRecord p) {
    if ((p.Flags() & (kPartSelected | kPartMoving)) == 0) return;
    DrawParts(p);
    p.SetDouble(kPartX, point.x - p.Double(kPartGrabX));
    p.SetDouble(kPartY, point.y - p.Double(kPartGrabY));
    DrawParts(p);
  });
}

void T_DrawClass::DeselectParts(bool redraw) {
  EachParts(Store, [&](ShapeRecord p) {
    if (!IsPartsSelected(p)) return;
    if (redraw) DrawParts(p);
    SetPartsSelected(p, false);
    if (redraw) DrawParts(p);
  });
}

void T_DrawClass::RedrawSelectedParts() {
  EachParts(Store, [&](ShapeRecord p) {
    if (IsPartsSelected(p)) DrawParts(p);
  });
}

void T_DrawClass::BeginMoveSelected() {
  EachParts(Store, [&](ShapeRecord p) {
    if (!IsPartsSelected(p)) return;
    DrawParts(p);
    SetPartsSelected(p, false);
    SetPartsMoving(p, true);
  });
}

void T_DrawClass::UpdateSelectedBounds(bool redraw) {
  EachParts(Store, [&](ShapeRecord p) {
    if (!IsPartsSelected(p)) return;
    Store->CurrentParts = p;
    DRect box;
    Store->ComputePartsBounds(kPenMaskJoint, box, true);
    SetIntegerBoxOf(p, box);
    if (redraw) DrawParts(p);
  });
}

// --- Picking, snapping, micro-joints and measuring ---

void T_DrawClass::MakeMarkerParts(const DPoint& point) {
  if (ScratchStore == nullptr) ScratchStore = std::make_unique<T_ShapeDataClass>();
  ScratchStore->Clear();
  ShapeRecord t = ScratchStore->NewPartsHeader();
  t.SetPen(kPenAll);
  ScratchParts = ScratchStore->BeginParts(t);
  ScratchStore->CurrentPen = kPenAll;
  const double reach = kMarkerPixels * WorldPerPixel;
  ScratchStore->AddBox({point.x - reach, point.y - reach}, {point.x + reach, point.y + reach}, 0);
  ScratchStore->EndParts();
}

ShapeRecord T_DrawClass::FindPartsAt(const DPoint& point, int32_t) {
  if (Store == nullptr) return {};
  MakeMarkerParts(point);
  ScratchParts.SetFlags(ScratchParts.Flags() | kPartSelected);
  const double reach = kMarkerPixels * WorldPerPixel;
  SetIntegerBoxOf(ScratchParts, {point.x - reach, point.y - reach, point.x + reach, point.y + reach});
  return Store->FindPartAtMarker(ScratchParts);
}

void T_DrawClass::DrawPartsBox(ShapeRecord part) {
  if (!part) return;
  SetPenIndex(kPenMoving);
  DrawBoxXY(part.I32(kPartIntLeft), part.I32(kPartIntBottom), part.I32(kPartIntRight), part.I32(kPartIntTop));
}

bool T_DrawClass::ToggleJointAt(const DPoint& point) {
  if (Store == nullptr) return false;
  Store->PickJoint(point);
  if (!Store->PickFound) return false;
  PenX = Store->FoundPickPoint.x;
  PenY = Store->FoundPickPoint.y;
  JointMarker(kJointPickRadius, kPenPickPoint);
  const bool marked = (Store->FoundPickJoint & kJointMark) != 0;
  JointMarker(kJointPickRadius, marked ? kPenJointMark : kPenJointEligible);
  return true;
}

void T_DrawClass::SnapCursor(DPoint& point) {
  if (Store == nullptr || Store->Line1 == nullptr) return;
  DPoint found;
  Store->Line1->GetNearestPoint(point, kSnapPixels * PixelsPerUnit, found);
  const DPoint delta{found.x - point.x, found.y - point.y};
  point = found;
  ScreenPoint cursor = GetCursorPos();
  cursor.x += TruncToInt(delta.x * PixelsPerUnit);
  cursor.y -= TruncToInt(delta.y * PixelsPerUnit);
  SetCursorPos(cursor);
}

void T_DrawClass::DrawMeasure(int32_t x, int32_t y) {
  if (Store == nullptr) return;
  DPoint start, end;
  Store->GetFoundSegmentEnds(start, end);
  if (Store->ProbeTarget) SetCurrentParts(Store->ProbeTarget);
  SetPenMode(pmCopy);
  SetPenColor(clFuchsia, 1, psSolid);
  DrawLine(start, end);
  double length = 0, angle = 0;
  if (Store->GetFoundSegmentMeasure(length, angle) == 0 || Canvas == nullptr) return;
  char text[64];
  std::snprintf(text, sizeof text, "  %04.2f  %03.2f", length, angle);
  const auto keep = Canvas->state;
  Canvas->state.FontSize = 16;
  Canvas->state.ForeColor = clWhite;
  Canvas->state.FillStyle = bsClear;
  Canvas->CurrentX = x;
  Canvas->CurrentY = y;
  Canvas->Print(text, true);
  Canvas->state = keep;
}

}  // namespace nest
