/*
 * Draws a part by walking its chain of shape records and sending each one, by its kind, to a
 * handler that draws it on the canvas. The record that opens a part sets its place and the pen for
 * its state; later records step a pen on from there, so they depend on chain order. Zoom, origin
 * and view size meet in ToScreen, and a change to them shows once the parts are drawn again. The
 * store reaches a sink through a service object that must be registered at start-up. Without a
 * canvas the pen position still moves, but nothing is drawn.
 */
#include "nest/draw/draw_class.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/shell_utilities.h"
#include "platform/text/utf8.h"

namespace nest {

// Entries are found by position alone, so inserting one would shift the pen of each later index.
const PenTable kDefaultPenTable = {{
    {clBlack, 2, psSolid, bsClear},    // 0 erasing a part
    {clWhite, 1, psSolid, bsClear},    // 1
    {clYellow, 1, psSolid, bsClear},   // 2 selected parts
    {clWhite, 1, psSolid, bsClear},    // 3
    {clFuchsia, 2, psSolid, bsClear},  // 4 moving parts, part box highlight
    {clRed, 1, psSolid, bsClear},      // 5 interfering parts
    {clWhite, 1, psDot, bsClear},      // 6 rubber band
    {clAqua, 1, psSolid, bsClear},     // 7
    {clLime, 1, psSolid, bsClear},     // 8
    {clFuchsia, 1, psSolid, bsClear},  // 9
    {clAqua, 1, psSolid, bsClear},     // 10
    {clWhite, 1, psSolid, bsClear},    // 11
    {clWhite, 1, psSolid, bsClear},    // 12
    {clLime, 1, psSolid, bsClear},     // 13
    {clYellow, 1, psSolid, bsClear},   // 14
    {clGreen, 1, psSolid, bsClear},    // 15 cut-line start marker
    {clBlue, 2, psSolid, bsClear},     // 16 joint-eligible marker
    {clBlue, 2, psSolid, bsSolid},     // 17 joint marker
    {clBlack, 2, psSolid, bsSolid},    // 18 pick-point marker
}};

// Each entry is world units to pixels, from nearest to farthest: {1, 80} shows one unit as 80
// pixels, {80, 1} puts 80 units in one pixel. Zoom and FitZoom step through it by index and rely
// on this order; 1:1 stands at index 14.
const std::array<ZoomRatio, kZoomLevels> kZoomTable = {{
    {1, 80}, {1, 50}, {1, 30}, {1, 20}, {1, 15}, {1, 10}, {1, 9}, {1, 8}, {1, 7}, {1, 6},
    {1, 5},  {1, 4},  {1, 3},  {1, 2},  {1, 1},  {2, 1},  {3, 1}, {4, 1}, {5, 1}, {6, 1},
    {7, 1},  {8, 1},  {9, 1},  {10, 1}, {15, 1}, {20, 1}, {30, 1}, {50, 1}, {80, 1},
}};

// DrawPartsChain looks up kind - 1, so kind 1 is the parts record. Kind 4 has no handler and is
// walked past without drawing.
const std::array<T_DrawClass::Handler, 16> T_DrawClass::kDefaultHandlers = {
    &T_DrawClass::DrawPartsRecord,      &T_DrawClass::DrawEndRecord,     &T_DrawClass::DrawPointerRecord,
    nullptr,                            &T_DrawClass::DrawMoveRecord,    &T_DrawClass::DrawMoveToRecord,
    &T_DrawClass::DrawLineRecord,       &T_DrawClass::DrawLineToRecord,  &T_DrawClass::DrawCircleRecord,
    &T_DrawClass::DrawCircleHereRecord, &T_DrawClass::DrawArcRecord,     &T_DrawClass::DrawBoxRecord,
    &T_DrawClass::DrawBoxHereRecord,    &T_DrawClass::DrawTextRecord,    &T_DrawClass::DrawTextVRecord,
    &T_DrawClass::DrawPenRecord,
};

namespace {

constexpr int16_t kDrawMask = 2;
// Both radii are world units that CanvasCircle scales, so the markers grow with the zoom: at 2
// pixels per unit a radius of 5 is 10 pixels.
constexpr double kCutStartRadius = 5.0;
constexpr double kJointRadius = 2.0;

// Pixels are whole numbers cut toward zero.
int32_t Truncate(double v) { return static_cast<int32_t>(std::trunc(v)); }

// The screen angle (radians, counter-clockwise, 0..2 pi) of a pixel seen from a centre pixel.
double ScreenAngle(double cx, double cy, double x, double y) {
  // Pixel y grows downward, so the difference is negated. From centre (10, 10), the pixel (10, 0)
  // straight above gives pi/2; (10, 20) gives -pi/2, which becomes 3 pi/2.
  double a = std::atan2(-(y - cy), x - cx);
  if (a < 0) a += 2 * std::numbers::pi;
  return a;
}

}  // namespace

// Reads as off as long as there is no MainSetting object.
bool MicroJointDisplay() { return MainSetting && MainSetting->Record().Flag(main_offset::MicroJointShowChecked); }

T_DrawClass::T_DrawClass() : Handlers(kDefaultHandlers) {}

T_DrawClass::T_DrawClass(vb::Picture* canvas, T_ShapeDataClass* store)
    : Handlers(kDefaultHandlers), Canvas(canvas), Store(store) {
  // A store has one sink at a time, so the newest T_DrawClass on it takes the place of an earlier
  // one.
  if (Store) Store->Sink = this;
  if (Canvas) {
    Canvas->SetScaleMode(3);  // the sink draws in pixels
    ResetView();
    SetPenColor(clWhite, 1, psSolid);
    VectorFont = std::make_unique<T_VectorFontClass>(this);
  }
}

T_DrawClass::~T_DrawClass() {
  // Another object may have become the sink since, and its registration must not be wiped out
  // here.
  if (Store && Store->Sink == this) Store->Sink = nullptr;
  Canvas = nullptr;
  DragSource = nullptr;
  Sheet = nullptr;
}

// ---- view ----

void T_DrawClass::ResetView() {
  PenLock = false;
  DragDrawn = false;
  ZoomLevel = kZoomOneToOne;
  SetScale(1, 1);
  OriginX = OriginY = 0;
}

void T_DrawClass::SetScale(int32_t a, int32_t b) {
  // Raising both numbers to at least 1 keeps the two divisions below from dividing by zero, for
  // instance when FitParts measures a part of no size.
  ScaleA = std::max(1, a);
  ScaleB = std::max(1, b);
  WorldPerPixel = static_cast<double>(ScaleA) / ScaleB;
  PixelsPerUnit = static_cast<double>(ScaleB) / ScaleA;
}

bool T_DrawClass::Zoom(int32_t n) {
  // A positive n moves toward index 0 and so zooms in: from index 14 (1:1), n = 1 gives index 13,
  // which is 2 pixels per unit.
  ZoomLevel -= n;
  if (ZoomLevel < 0) {
    ZoomLevel = 0;
    return false;
  }
  if (ZoomLevel >= kZoomLevels) {
    ZoomLevel = kZoomLevels - 1;
    return false;
  }
  SetScale(kZoomTable[ZoomLevel].a, kZoomTable[ZoomLevel].b);
  return true;
}

void T_DrawClass::SetOrigin(int32_t x, int32_t y) {
  OriginX = x;
  OriginY = y;
}

void T_DrawClass::SetOriginRounded(double x, double y) { SetOrigin(Truncate(x), Truncate(y)); }

bool T_DrawClass::ZoomAtPoint(int32_t n, TPoint p) {
  const double h = ViewBottom - ViewTop;
  // The world distance from the origin to p is taken before the scale changes, so the same world
  // point stays under p. With OriginX 100 and p.x 300 at 1:1, dx is 200; at 2 pixels per unit
  // OriginX becomes 300 - 400 = -100, and 200 * 2 - 100 is 300 again.
  const double dx = (p.x - OriginX) * WorldPerPixel;
  const double dy = (h - p.y - OriginY) * WorldPerPixel;
  if (n != 0 && !Zoom(n)) return false;
  OriginX = p.x - dx * PixelsPerUnit;
  OriginY = (h - p.y) - dy * PixelsPerUnit;
  return true;
}

void T_DrawClass::SetViewSize(int32_t width, int32_t height) {
  ViewLeft = ViewTop = 0;
  ViewRight = ViewWidth = width;
  ViewBottom = ViewHeight = height;
  ClipLeft = ClipTop = 0;
  ClipRight = width;
  ClipBottom = height;
}

void T_DrawClass::SetViewRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  ClipLeft = left;
  ClipTop = top;
  ClipRight = right;
  ClipBottom = bottom;
  // ToScreen flips y with ViewHeight, so changing the clip rectangle also shifts where world
  // points land.
  ViewWidth = right - left;
  ViewHeight = bottom - top;
}

void T_DrawClass::SetColorTable(const PenTable* table) {
  SetColorTable(table ? table->data() : nullptr, kPenTableEntries);
}

void T_DrawClass::SetColorTable(const PenEntry* table, int32_t count) {
  // The pointer is kept, not a copy, so a caller's table must live as long as it is in use. A null
  // table brings back the default pens and their count.
  Pens = table ? table : kDefaultPenTable.data();
  PenCount = table ? count : kPenTableEntries;
}

void T_DrawClass::GetDefaultColorTable(PenTable& out) { out = kDefaultPenTable; }

TPoint T_DrawClass::ToScreen(double x, double y) const {
  // World y grows upward and pixel y downward, hence the subtraction from ViewHeight: with a
  // height of 600, origin 0 and 1:1, y = 100 lands on pixel 500. The 0.005 keeps a rounding error
  // from costing a pixel, as 99.999 would otherwise be cut to 99.
  return {Truncate(x * PixelsPerUnit + OriginX + 0.005), Truncate(ViewHeight - (y * PixelsPerUnit + OriginY) + 0.005)};
}

void T_DrawClass::ScreenToWorld(int32_t x, int32_t y, DPoint& out) const {
  // The inverse of ToScreen without its cut to whole pixels, so a point sent there and back can
  // differ by up to about a pixel's worth of world units.
  out.x = (x - OriginX) * WorldPerPixel;
  out.y = (ViewHeight - y - OriginY) * WorldPerPixel;
}

void T_DrawClass::WorldToScreen(TPoint* out, const DPoint* points, int32_t n) const {
  for (int32_t i = 0; i < n; ++i) out[i] = ToScreen(points[i].x, points[i].y);
}

void T_DrawClass::ClearCanvas() {
  if (!Canvas) return;
  const auto keep = Canvas->state;
  // The last part drawn may have left XOR mode on, in which the background would mix with the old
  // picture instead of covering it. The canvas state is put back afterwards.
  Canvas->state.DrawMode = vb::vbCopyPen;
  Canvas->Box(ClipLeft, ClipTop, ClipRight, ClipBottom, BackgroundColor, true);
  Canvas->state = keep;
}

void T_DrawClass::Redraw() {
  ClearCanvas();
  DrawAllParts();
}

void T_DrawClass::FitZoom(int32_t w, int32_t h) {
  // The search starts at 1:1 and goes outward, so a small drawing is never enlarged. For 1000 by
  // 500 in a 400 by 300 view, 2:1 gives 500 by 250 and is still too wide; 3:1 gives 333 by 166 and
  // fits. The last level is taken even if the drawing does not fit.
  int32_t level = kZoomOneToOne;
  int32_t sw = 0, sh = 0;
  for (;; ++level) {
    if (level >= kZoomLevels) level = kZoomLevels - 1;
    const ZoomRatio r = kZoomTable[level];
    sw = w * r.b / r.a;
    sh = h * r.b / r.a;
    if ((sw <= ViewWidth && sh <= ViewHeight) || level == kZoomLevels - 1) break;
  }
  ZoomLevel = level;
  // Whole pixels: each half is taken toward zero before the origin is set.
  const int32_t origin_x = (ViewWidth - sw) / 2 - ViewLeft / 2;
  const int32_t origin_y = (ViewHeight - sh) / 2 - ViewTop / 2;
  OriginX = origin_x;
  OriginY = origin_y;
  SetScale(kZoomTable[level].a, kZoomTable[level].b);
}

void T_DrawClass::FitAll() {
  if (!Store) return;
  DRect box;
  // The bounds are measured over the selection, so everything is selected for the moment; a
  // selection the user had is not put back.
  Store->SelectAll();
  Store->GetSelectedBounds(box);
  Store->DeselectAll();
  const int32_t w = Truncate(box.x2 - box.x1), h = Truncate(box.y2 - box.y1);
  FitZoom(w, h);
  // Replaces the origin from FitZoom, which does not know where the box begins. At 1:1 with a view
  // 400 wide, w = 200 and x1 = 50, the origin is 100 - 50 = 50, and the left edge lands on pixel
  // 100.
  OriginX = (ViewWidth - w * PixelsPerUnit) * 0.5 - box.x1 * PixelsPerUnit;
  OriginY = (ViewHeight - h * PixelsPerUnit) * 0.5 - box.y1 * PixelsPerUnit;
  Redraw();
}

void T_DrawClass::FitParts(ShapeRecord part) {
  if (!part) return;
  const double left = part.Double(kPartRelMinX), bottom = part.Double(kPartRelMinY);
  const int32_t w = Truncate(part.Double(kPartRelMaxX) - left), h = Truncate(part.Double(kPartRelMaxY) - bottom);
  // The larger side of the part is fitted into the smaller side of the view less 30 pixels. In a
  // 400 by 330 view a 200 by 100 part gets 300 / 200 = 1.5 pixels per unit. This scale need not be
  // in the zoom table, and ZoomLevel is left alone.
  const int32_t m = std::min(ViewWidth, ViewHeight) - 30;
  SetScale(std::max(w, h), m);
  OriginX = (ViewWidth - w * PixelsPerUnit) * 0.5 - left * PixelsPerUnit;
  OriginY = (ViewHeight - h * PixelsPerUnit) * 0.5 - bottom * PixelsPerUnit;
  DrawParts(part);
}

// ---- parts ----

void T_DrawClass::DrawAllParts() {
  if (!Store) return;
  // Counts down the parts still to be found, so the loop can stop before the last slot. Empty
  // slots between parts are skipped without counting.
  int32_t left = Store->PartsCount;
  for (int32_t slot = 1; slot <= kLastPartsSlot && left > 0; ++slot) {
    const ShapeRecord part = Store->PartsAt(slot);
    if (!part) continue;
    --left;
    DrawParts(part);
  }
}

void T_DrawClass::DrawParts(ShapeRecord part) {
  CurrentParts = part;
  DrawPartsChain(part, PenMask == 0 ? kDrawMask : PenMask);
}

void T_DrawClass::RedrawCurrentParts() { DrawPartsChain(CurrentParts, kDrawMask); }

void T_DrawClass::DrawPartsSelected(ShapeRecord part) {
  CurrentParts = part;
  // Draws nothing yet: the second flag makes the next DrawPartsRecord paint the part once in copy
  // mode with the selected pen, and is cleared there.
  part.SetFlags(part.Flags() | kPartSelected | kPartRedrawSelected);
}

void T_DrawClass::SelectAndRedrawParts(ShapeRecord part) {
  DrawPartsSelected(part);
  DrawPartsChain(part, kDrawMask);
}

void T_DrawClass::SetCurrentParts(ShapeRecord part) {
  // Puts the pen on the part's own place without drawing, as the start of a parts record would.
  PartX = PenX = part.Double(kPartX);
  PartY = PenY = part.Double(kPartY);
  CurrentParts = part;
}

int32_t T_DrawClass::DrawPartsChain(ShapeRecord first, int16_t mask) {
  int32_t result = kWalkGoOn;  // a first record without a handler lets the walk go on
  for (ShapeRecord r = first; r;) {
    CurrentRecord = r;
    const uint8_t kind = r.Kind();
    // Checked before the lookup, because kind 0 would index in front of the handler table and a
    // kind above the last one past its end.
    if (kind == 0 || kind > kLastKind) {
      LogSystemError(23);
      return kWalkError;
    }
    // A kind without a handler leaves the result of the record before it, which had let the walk
    // go on.
    if (const Handler h = Handlers[kind - 1]) result = (this->*h)(r);
    if ((result & kWalkGoOn) == 0) break;
    r = FindNextRecord(r, mask);
  }
  return result;
}

void T_DrawClass::SetPartsNumberMode(bool on) {
  // Changes the table of this object alone; other sinks keep drawing the text as stored.
  Handlers[kKindTextV - 1] = on ? &T_DrawClass::DrawTextVNumberRecord : &T_DrawClass::DrawTextVRecord;
}

// ---- the canvas ----

void T_DrawClass::CanvasMoveTo(const TPoint& p) { canvas_pen_ = p; }

void T_DrawClass::CanvasLineTo(const TPoint& p) {
  if (Canvas) Canvas->Line(canvas_pen_.x, canvas_pen_.y, p.x, p.y);
  // The canvas draws a line from two given ends, so the last point is remembered here for the next
  // call.
  canvas_pen_ = p;
}

// A circle about a world point with the current pen and brush.
void T_DrawClass::CanvasCircle(double wx, double wy, double r) {
  if (!Canvas) return;
  const TPoint c = ToScreen(wx, wy);
  Canvas->Circle(c.x, c.y, r * PixelsPerUnit);
}

void T_DrawClass::SetPen(const PenEntry& entry) {
  // Kept even without a canvas, since SavePen and RestorePen work from this copy and not from the
  // canvas state.
  pen_ = entry;
  if (!Canvas) return;
  Canvas->state.ForeColor = entry.Color;
  Canvas->state.DrawWidth = entry.Width;
  Canvas->state.DrawStyle = static_cast<int16_t>(entry.PenStyle & 0xFF);
  // The fill takes the pen's colour, so an entry with bsSolid draws a filled marker.
  Canvas->state.FillColor = entry.Color;
  Canvas->state.FillStyle = static_cast<int16_t>(entry.BrushStyle & 0xFF);
}

void T_DrawClass::SetPenColor(TColor colour, int32_t width, TPenStyle style) { SetPen({colour, width, style, bsClear}); }

void T_DrawClass::SetPenIndex(int32_t i) {
  // An index outside the table leaves the current pen in force.
  if (i >= 0 && i < PenCount) SetPen(Pens[i]);
}

// There is room for one saved pen, so a SavePen inside another pair would overwrite the outer one.
void T_DrawClass::SavePen() { SavedPen = pen_; }

void T_DrawClass::RestorePen() { SetPen(SavedPen); }

void T_DrawClass::SetPenMode(TPenMode mode) {
  mode_ = mode;
  // In XOR mode drawing the same shape a second time removes it again, which suits moving parts.
  if (Canvas) Canvas->state.DrawMode = mode == pmXor ? vb::vbXorPen : vb::vbCopyPen;
}

// ---- primitives ----

void T_DrawClass::MoveTo(double x, double y) { DrawMove({x, y}); }

// Takes a step from the pen, whereas MoveTo counts from the part's place.
void T_DrawClass::LineTo(double dx, double dy) { DrawLineTo({dx, dy}); }

void T_DrawClass::DrawMove(const DPoint& p) {
  // Counts from the part's place, not from the pen: for a part at (100, 50), a move to (10, 0)
  // puts the pen at (110, 50), and a following step of (5, 5) at (115, 55).
  PenX = PartX + p.x;
  PenY = PartY + p.y;
  CanvasMoveTo(ToScreen(PenX, PenY));
}

void T_DrawClass::DrawLineTo(const DPoint& step) {
  PenX += step.x;
  PenY += step.y;
  CanvasLineTo(ToScreen(PenX, PenY));
}

void T_DrawClass::DrawMoveTo(const DPoint& step) {
  PenX += step.x;
  PenY += step.y;
  CanvasMoveTo(ToScreen(PenX, PenY));
}

void T_DrawClass::DrawLine(const DPoint& p1, const DPoint& p2) {
  DrawMove(p1);
  // DrawLineTo wants a step, so the second point is made relative to the first: (10, 10) to (30,
  // 15) becomes (20, 5).
  DrawLineTo({p2.x - p1.x, p2.y - p1.y});
}

void T_DrawClass::DrawCircleAt(double dx, double dy, double r) {
  // Clears the brush so that a solid one left by an earlier pen does not fill the circle. The pen
  // position stays where it was.
  pen_.BrushStyle = bsClear;
  if (Canvas) Canvas->state.FillStyle = bsClear;
  CanvasCircle(PenX + dx, PenY + dy, r);
}

void T_DrawClass::DrawArc(ShapeRecord arc) {
  // The pen stands on the arc's start; centre and end are stored as offsets from it.
  const double cx = PenX + arc.Double(kArcI), cy = PenY + arc.Double(kArcJ);
  const double ex = PenX + arc.Double(kArcX), ey = PenY + arc.Double(kArcY);
  if (Canvas) {
    pen_.BrushStyle = bsClear;
    Canvas->state.FillStyle = bsClear;
    const TPoint c = ToScreen(cx, cy), s = ToScreen(PenX, PenY), e = ToScreen(ex, ey);
    // The canvas draws counter-clockwise from the first point to the second.
    const bool reversed = arc.Double(kArcStart) > arc.Double(kArcEnd);
    const TPoint& from = reversed ? e : s;
    const TPoint& to = reversed ? s : e;
    Canvas->Circle(c.x, c.y, arc.Double(kArcRadius) * PixelsPerUnit, std::nullopt, ScreenAngle(c.x, c.y, from.x, from.y),
                   ScreenAngle(c.x, c.y, to.x, to.y));
  }
  // The pen goes to the arc's true end even when the ends were swapped for drawing, since the next
  // record steps on from there.
  PenX = ex;
  PenY = ey;
}

void T_DrawClass::DrawBox(const DPoint& p1, const DPoint& p2) { DrawBoxXY(p1.x, p1.y, p2.x, p2.y); }

void T_DrawClass::DrawBoxXY(double x1, double y1, double x2, double y2) {
  // Goes through the corners in world coordinates and back to the first one. PenX and PenY are not
  // touched.
  CanvasMoveTo(ToScreen(x1, y1));
  CanvasLineTo(ToScreen(x1, y2));
  CanvasLineTo(ToScreen(x2, y2));
  CanvasLineTo(ToScreen(x2, y1));
  CanvasLineTo(ToScreen(x1, y1));
}

void T_DrawClass::DrawBoxHere(double w, double h) { DrawBoxXY(PenX, PenY, PenX + w, PenY + h); }

void T_DrawClass::DrawText(const DPoint& p, const std::string& text, TColor colour) {
  PenX = p.x;
  PenY = p.y;
  if (!Canvas) return;
  pen_.BrushStyle = bsClear;
  Canvas->state.FillStyle = bsClear;
  const TColor keep = Canvas->state.ForeColor;
  // A colour of 0 means the text keeps the pen's colour. The old colour is restored below, so that
  // the lines after the text are not tinted.
  if (colour != 0) Canvas->state.ForeColor = colour;
  const TPoint at = ToScreen(p.x, p.y);
  Canvas->CurrentX = at.x;
  Canvas->CurrentY = at.y;
  Canvas->Print(text, true);
  Canvas->state.ForeColor = keep;
}

void T_DrawClass::DrawVectorText(ShapeRecord record) { DrawVectorTextAt(record, 0); }

void T_DrawClass::DrawPartsVectorText(ShapeRecord record) {
  DrawVectorTextAt(record, CurrentParts ? CurrentParts.Double(kPartAngle) : 0);
}

void T_DrawClass::DrawVectorTextAt(ShapeRecord record, double angle) {
  // VectorFont is made only together with a canvas, so a sink without one skips the text here.
  if (VectorFont && record) VectorFont->DrawText(record.Bytes(), angle);
}

// ---- handlers ----

int32_t T_DrawClass::DrawPartsRecord(ShapeRecord r) {
  CurrentParts = r;
  PartX = PenX = r.Double(kPartX);
  PartY = PenY = r.Double(kPartY);
  const uint32_t flags = r.Flags();
  int32_t pen = -1;
  // The place is already set by now, but the state flags of a hidden part are left for a later
  // draw.
  if (flags & kPartHidden) return kWalkFound;
  // The order of these tests is the order of precedence. Erasing and redrawing as selected are
  // one-time requests whose flag is cleared here: a selected part with an erase request is first
  // drawn in the erasing pen, and on the next draw in the selected pen in XOR.
  if (flags & kPartEraseRequest) {
    SetPenMode(pmCopy);
    r.SetFlags(flags & ~kPartEraseRequest);
    pen = kPenErase;
  } else if (flags & kPartRedrawSelected) {
    SetPenMode(pmCopy);
    r.SetFlags(flags & ~kPartRedrawSelected);
    pen = kPenSelected;
  } else if (flags & kPartMoving) {
    SetPenMode(pmXor);
    pen = kPenMoving;
  } else if (flags & kPartSelected) {
    SetPenMode(pmXor);
    pen = kPenSelected;
  } else if (flags & kPartInterfering) {
    SetPenMode(pmCopy);
    pen = kPenInterfering;
  } else {
    SetPenMode(pmCopy);
  }
  if (pen >= 0) {
    PenLock = false;
    SetPenIndex(pen);
    // The lock makes DrawPenRecord ignore the pens stored in the chain, so the whole part shows in
    // the pen of its state. It holds until a later parts record decides anew.
    PenLock = true;
  } else {
    PenLock = false;
  }
  return kWalkGoOn;
}

int32_t T_DrawClass::DrawEndRecord(ShapeRecord) { return kWalkEnd; }

int32_t T_DrawClass::DrawPointerRecord(ShapeRecord) { return kWalkGoOn; }

int32_t T_DrawClass::DrawMoveRecord(ShapeRecord r) {
  DrawMove({r.Double(kStepX), r.Double(kStepY)});
  return kWalkGoOn;
}

int32_t T_DrawClass::DrawMoveToRecord(ShapeRecord r) {
  DrawMoveTo({r.Double(kStepX), r.Double(kStepY)});
  return kWalkGoOn;
}

int32_t T_DrawClass::DrawLineRecord(ShapeRecord r) {
  DrawLine({r.Double(kLineX1), r.Double(kLineY1)}, {r.Double(kLineX2), r.Double(kLineY2)});
  return kWalkGoOn;
}

// A marker circle about the pen position with its own pen and brush; the pen is given back afterwards.
void T_DrawClass::JointMarker(double radius, int32_t pen) {
  SavePen();
  SetPenIndex(pen);
  CanvasCircle(PenX, PenY, radius);
  RestorePen();
}

int32_t T_DrawClass::DrawLineToRecord(ShapeRecord r) {
  if (MicroJointDisplay()) {
    // The markers come before the line because the pen still stands on its start. A cut-line
    // marker can appear along with a joint marker, but of the two joint markers the placed one
    // wins.
    const uint32_t joint = r.JointWord();
    if (joint & kJointCutLine) JointMarker(kCutStartRadius, kPenCutStart);
    if (joint & kJointMark) {
      JointMarker(kJointRadius, kPenJointMark);
    } else if (joint & kJointEligible) {
      JointMarker(kJointRadius, kPenJointEligible);
    }
  }
  DrawLineTo({r.Double(kStepX), r.Double(kStepY)});
  return kWalkGoOn;
}

int32_t T_DrawClass::DrawCircleRecord(ShapeRecord r) {
  DrawCircleAt(r.Double(kCircleX), r.Double(kCircleY), r.Double(kCircleRadius));
  return kWalkGoOn;
}

int32_t T_DrawClass::DrawCircleHereRecord(ShapeRecord r) {
  // Unlike DrawCircleAt, this leaves the brush alone, so a pen with a solid brush fills the
  // circle.
  CanvasCircle(PenX, PenY, r.Double(kCircleRadius));
  return kWalkGoOn;
}

int32_t T_DrawClass::DrawArcRecord(ShapeRecord r) {
  if (r.JointWord() & kJointEligible) JointMarker(kJointRadius, kPenJointEligible);
  DrawArc(r);
  return kWalkGoOn;
}

int32_t T_DrawClass::DrawBoxRecord(ShapeRecord r) {
  DrawBoxXY(r.Double(kLineX1), r.Double(kLineY1), r.Double(kLineX2), r.Double(kLineY2));
  return kWalkGoOn;
}

int32_t T_DrawClass::DrawBoxHereRecord(ShapeRecord r) {
  DrawBoxHere(r.Double(kStepX), r.Double(kStepY));
  return kWalkGoOn;
}

int32_t T_DrawClass::DrawTextRecord(ShapeRecord r) {
  std::string text;
  // The stored length is limited to the room in the record, so a wrong one cannot lead the loop
  // past the text.
  const int32_t n = std::clamp<int32_t>(r.I16(kTextLength), 0, kTextMaxChars);
  for (int32_t i = 0; i < n; ++i) {
    char32_t c = r.U16(kTextChars + 2 * i);
    // The characters are UTF-16 units, and a pair of surrogates is joined into one character: D83D
    // and DE00 give 10000 + F400 + 200 = 1F600, all in hex. The test on i + 1 keeps the look ahead
    // inside the text.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n) {
      const char32_t low = r.U16(kTextChars + 2 * (i + 1));
      if (low >= 0xDC00 && low <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    if (c == 0) break;
    vb::utf8::Append(text, c);
  }
  DrawText({r.Double(kTextX), r.Double(kTextY)}, text, r.I32(kTextColour));
  return kWalkGoOn;
}

int32_t T_DrawClass::DrawTextVRecord(ShapeRecord r) {
  DrawPartsVectorText(r);
  return kWalkGoOn;
}

int32_t T_DrawClass::DrawTextVNumberRecord(ShapeRecord r) {
  if (r.Pen() == kPenPartNumber && CurrentParts) {
    const int32_t order = CurrentParts.U16(kPartCutOrder);
    // Stays false when there are no model services or no parts data, and the number then gets a
    // blank in front instead of a slash.
    bool mirrored_against_header = false;
    if (ShapeModelServices* model = GetShapeModelServices()) {
      T_DuctPartsDataClass* data = PartsDataOfHandle(CurrentParts.U32(kPartData));
      if (data) mirrored_against_header = CurrentParts.HasFlag(kPartMirrored) != model->HeaderMirror(data);
    }
    char text[16];
    // Order 7 becomes two blanks and a 7, or a slash, a blank and a 7 when the part's mirroring
    // differs from its header's.
    std::snprintf(text, sizeof text, mirrored_against_header ? "/%2d" : " %2d", order);
    const std::string wide = ToFullWidth(text);
    // The number is written into the record itself and so stays in the store after drawing. At
    // most 6 bytes are copied, so a longer number cannot overwrite what follows them.
    std::memcpy(r.Bytes() + kTextVChars, wide.data(), std::min<std::size_t>(wide.size(), 6));
  }
  return DrawTextVRecord(r);
}

int32_t T_DrawClass::DrawPenRecord(ShapeRecord r) {
  // Skipped while the state pen is locked; otherwise a selected part would change back to its own
  // colours midway.
  if (!PenLock) SetPenIndex(r.I32(kPenIndex));
  return kWalkGoOn;
}

// ---- what the store asks of its sink ----

namespace {

// Passes the store's requests on to the sink it names. Each method accepts a null sink, so a store
// without a view can still be worked on.
class DrawServices final : public ShapeDrawServices {
 public:
  void DrawParts(T_DrawClass* sink, ShapeRecord part) override {
    if (sink) sink->DrawParts(part);  // a moving or selected part draws in XOR by its flags
  }
  void SelectParts(T_DrawClass* sink, ShapeRecord part) override {
    if (sink) sink->SelectAndRedrawParts(part);
  }
  void GetRubberBand(T_DrawClass* sink, DPoint& a, DPoint& b) override {
    if (sink) {
      sink->GetRubberBand(a, b);
    } else {
      // Without a sink both corners are set to zero, so the caller never reads points left unset.
      a = b = DPoint{};
    }
  }
  // After interference marking the whole picture is drawn again, so that every marked part shows in
  // its marking pen over a clean background.
  void RedrawAll(T_DrawClass* sink) override {
    if (sink) sink->Redraw();
  }
  // A part whose marking was cleared is drawn over in the pen its flags now give.
  void RedrawParts(T_DrawClass* sink, ShapeRecord part) override {
    if (sink) sink->DrawParts(part);
  }
  // The marking check measures texts at the part's place: the sink takes that part as its current one.
  void SetCurrentParts(T_DrawClass* sink, ShapeRecord part) override {
    if (sink) sink->SetCurrentParts(part);
  }
};

DrawServices& Services() {
  // Built on the first call and kept until the program ends, so the registered pointer stays
  // valid.
  static DrawServices services;
  return services;
}

}  // namespace

// Calling this again is harmless, as it hands over the same object.
void Register_Draw_Services() { Register_Shape_Draw_Services(&Services()); }

// The services are the program's start-up's to register, not the reset's: a reset that registered them
// would hide a start-up that forgot to.
void Reset_Draw_Class_State() {}

}  // namespace nest
