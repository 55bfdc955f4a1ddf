// Whether placed parts touch or cross each other or the sheet's border, and whether marking texts stay
// inside an area. The fast level works on the whole-number boxes of the parts; the exact level crosses
// every segment of one part with every segment of another. Containment is not a crossing: a part lying
// in another part's hole does not interfere.
#include <algorithm>
#include <cmath>

#include "nest/shape/part_table.h"
#include "nest/shape/shape_data.h"
#include "nest/shell/message_log.h"

namespace nest {

namespace {

// The sheet's border strips are this wide: a part reaching into one lies (partly) off the sheet.
constexpr int32_t kBorderStrip = 100;
// The probe of the selected parts' moves and the marker pick look at outline geometry only.
constexpr int16_t kPenMaskProbe = 0x180;

T_InterferenceRectClass::Rect Sorted(int32_t left, int32_t bottom, int32_t right, int32_t top) {
  // Overlaps relies on left <= right and bottom <= top, so corners given in either order are put
  // straight here.
  if (left > right) std::swap(left, right);
  if (bottom > top) std::swap(bottom, top);
  return {left, bottom, right, top};
}

bool Overlaps(const T_InterferenceRectClass::Rect& a, const T_InterferenceRectClass::Rect& b) {
  // Boxes count as overlapping even when they share only an edge, matching the exact test, where
  // touching segments cross.
  return !(a.right < b.left || a.top < b.bottom || b.right < a.left || b.top < a.bottom);
}

// The four sides of a Box record as steps from its first corner.
std::array<DPoint, 4> BoxSteps(ShapeRecord r) {
  // Width and height keep their sign, so the corners may be stored in any order. The four steps
  // add up to zero, which brings the running position back to the first corner.
  const double w = r.Double(kLineX2) - r.Double(kLineX1);
  const double h = r.Double(kLineY2) - r.Double(kLineY1);
  return {DPoint{w, 0.0}, DPoint{0.0, h}, DPoint{-w, 0.0}, DPoint{0.0, -h}};
}

}  // namespace

// --- The whole-number rectangles ---

int32_t T_InterferenceRectClass::AddParts(ShapeRecord part) {
  // The sheet frame's own box would overlap every part lying on the sheet, so four strips just
  // outside its edges stand in for it. A frame of 1000 by 500 gets a right strip from x 1000 to
  // 1100 and a top strip from y 500 to 600. All four entries refer to the same frame record.
  if (part.Pen() == kPenSheetFrame) {
    const int32_t a = TruncToInt(part.Double(kPartRelMaxX));
    const int32_t b = TruncToInt(part.Double(kPartRelMaxY));
    int32_t last = 0;
    for (const Rect& strip : {Sorted(-kBorderStrip, 0, 0, b), Sorted(0, -kBorderStrip, a, 0),
                              Sorted(a, 0, a + kBorderStrip, b), Sorted(0, b, a, b + kBorderStrip)}) {
      if (const int32_t index = AddRect(strip, part); index != 0) last = index;
    }
    // The frame keeps the index of the last strip added; if none was added, its stored index is
    // left alone.
    if (last != 0) part.SetI16(kPartRectIndex, static_cast<int16_t>(last));
    return Count;
  }
  const Rect box = Sorted(part.I32(kPartIntLeft), part.I32(kPartIntBottom), part.I32(kPartIntRight),
                          part.I32(kPartIntTop));
  if (const int32_t index = AddRect(box, part); index != 0) part.SetI16(kPartRectIndex, static_cast<int16_t>(index));
  return Count;
}

// Returns true when nothing is selected, and Union then keeps its earlier value, so the caller has
// to look at the result before using it.
bool T_InterferenceRectClass::UnionOfSelected() {
  bool none = true;
  for (int32_t i = 1; i <= Count; ++i) {
    const ShapeRecord p = Parts[static_cast<std::size_t>(i)];
    if (!p || !p.HasFlag(kPartSelected)) continue;
    const Rect& r = Rects[static_cast<std::size_t>(i)];
    // The first selected box starts the union; starting from an empty rectangle would wrongly draw
    // in the point (0, 0).
    if (none) {
      Union = r;
      none = false;
      continue;
    }
    Union.left = std::min(Union.left, r.left);
    Union.bottom = std::min(Union.bottom, r.bottom);
    Union.right = std::max(Union.right, r.right);
    Union.top = std::max(Union.top, r.top);
  }
  return none;
}

// Delivers one overlapping part per call and resumes after the last one until restart is set. It
// moves Union by (dx, dy), so UnionOfSelected must have run for the current selection. The frame
// can be returned more than once, since each strip is an entry of its own.
ShapeRecord T_InterferenceRectClass::FindOverlap(bool restart, int32_t dx, int32_t dy) {
  if (restart) Cursor = 0;
  Probe = {Union.left + dx, Union.bottom + dy, Union.right + dx, Union.top + dy};
  while (Cursor < Count) {
    ++Cursor;
    const ShapeRecord p = Parts[static_cast<std::size_t>(Cursor)];
    // Selected parts move together, and their own boxes would otherwise meet the union they are
    // part of.
    if (!p || p.HasFlag(kPartSelected)) continue;
    if (Overlaps(Rects[static_cast<std::size_t>(Cursor)], Probe)) {
      LastVisited = p;
      return p;
    }
  }
  return {};
}

// --- Building the rectangles and marking crossings ---

void T_ShapeDataClass::BuildInterferenceRects() {
  if (InterferenceRects == nullptr) {
    InterferenceRects = std::make_unique<T_InterferenceRectClass>();
  } else {
    InterferenceRects->Clear();
  }
  // Counts down the occupied slots so that the loop can stop after the last part instead of
  // running through the whole table; the other slot loops do the same.
  int32_t remaining = PartsCount;
  for (int32_t slot = 1; slot <= kLastPartsSlot && remaining > 0; ++slot) {
    const ShapeRecord p = PartsTable[static_cast<std::size_t>(slot)];
    if (!p) continue;
    --remaining;
    InterferenceRects->AddParts(p);
  }
}

// Tests each pair of parts once by walking a part only against the slots after it. While
// CollectHits is set, InterferenceSegment flags hits and goes on instead of stopping at the first.
// Flags from an earlier run are not removed here; ClearInterference does that.
bool T_ShapeDataClass::MarkInterference(int16_t mask, bool redraw) {
  CollectHits = true;
  HitAny = false;
  // The parts are tested where they lie, so a displacement left from an earlier probe has to be
  // cleared.
  ProbePoint = {};
  InterferencePenMask = mask;
  int32_t remaining = PartsCount;
  for (int32_t slot = 1; slot <= kLastPartsSlot && remaining > 0; ++slot) {
    const ShapeRecord p = PartsTable[static_cast<std::size_t>(slot)];
    if (!p) continue;
    // The last part has no part after it to sweep against.
    if (--remaining == 0) break;
    WalkedIndex = slot;
    SweepStart = slot + 1;
    SelectTable(kTableInterference);
    WalkParts(p, InterferencePenMask);
  }
  // Must be reset, or later walks would flag parts and carry on where they should stop and report
  // the hit.
  CollectHits = false;
  // One redraw after the whole sweep covers all new flags.
  if (redraw && HitAny && Sink != nullptr) {
    if (ShapeDrawServices* sink = GetShapeDrawServices(); sink != nullptr) sink->RedrawAll(Sink);
  }
  return HitAny;
}

bool T_ShapeDataClass::ClearInterference(bool redraw) {
  bool any = false;
  ShapeDrawServices* sink = GetShapeDrawServices();
  int32_t remaining = PartsCount;
  for (int32_t slot = 1; slot <= kLastPartsSlot && remaining > 0; ++slot) {
    const ShapeRecord p = PartsTable[static_cast<std::size_t>(slot)];
    if (!p) continue;
    --remaining;
    if (!p.HasFlag(kPartInterfering)) continue;
    any = true;
    // The flag is cleared before the part is redrawn, so the drawing sees the new state.
    p.SetFlag(kPartInterfering, false);
    if (redraw && sink != nullptr && Sink != nullptr) sink->RedrawParts(Sink, p);
  }
  return any;
}

// Runs with the pen mask, displacement and sweep start left by earlier calls, so these must be set
// beforehand.
int32_t T_ShapeDataClass::InterferenceWalk(ShapeRecord part) {
  SelectTable(kTableInterference);
  return WalkParts(part, InterferencePenMask);
}

// Tests the segment held in Line1 against the segments of one part; InterferenceSegment must have
// set Line1 first.
int32_t T_ShapeDataClass::ProbeParts(ShapeRecord part) {
  if (!part) return 0;
  // The probe runs inside the walk of another part: that walk's place is kept.
  const ShapeRecord cursor = Cursor;
  const ShapeRecord handled = Handled;
  const int32_t table = TableSelector;
  SelectTable(kTableSegment);
  const int32_t result = WalkParts(part, InterferencePenMask);
  Cursor = cursor;
  Handled = handled;
  // InterferenceSegment reads the selector again for the outer part's next segment. Left at the
  // segment table, a single-target probe would turn into a sweep over all slots.
  TableSelector = table;
  return result;
}

int32_t T_ShapeDataClass::ProbeSlot(int32_t index) {
  const ShapeRecord p = PartsAt(index);
  return p ? ProbeParts(p) : 0;
}

// Tests the selected parts against one target and stops at the first crossing. The selected parts
// are shifted by ProbePoint, which the caller sets beforehand.
bool T_ShapeDataClass::ProbePartInterference(ShapeRecord target) {
  InterferencePenMask = kPenMaskProbe;
  ProbeTarget = target;
  int32_t remaining = PartsCount;
  for (int32_t slot = 1; slot <= kLastPartsSlot && remaining > 0; ++slot) {
    const ShapeRecord p = PartsTable[static_cast<std::size_t>(slot)];
    if (!p) continue;
    --remaining;
    if (!p.HasFlag(kPartSelected)) continue;
    SelectTable(kTableProbe);
    if (WalkParts(p, kPenMaskProbe) == kWalkFound) return true;
  }
  return false;
}

// Tells whether the selected parts, moved by point, would cross another part. The boxes pick the
// candidates and ProbePartInterference then decides by segments, since overlapping boxes alone
// prove nothing. Both the rectangles and their selected union must be up to date.
int32_t T_ShapeDataClass::FindRectInterference(const DPoint& point) {
  if (InterferenceRects == nullptr) return 0;
  const int32_t dx = TruncToInt(point.x);
  const int32_t dy = TruncToInt(point.y);
  bool restart = true;
  for (ShapeRecord other = InterferenceRects->FindOverlap(restart, dx, dy); other;
       other = InterferenceRects->FindOverlap(false, dx, dy)) {
    // The boxes are moved by whole numbers, but the exact test uses the full displacement.
    ProbePoint = point;
    if (ProbePartInterference(other)) return 1;
  }
  return 0;
}

ShapeRecord T_ShapeDataClass::FindPartAtMarker(ShapeRecord marker) {
  // The rectangles are rebuilt before the marker is looked at, so this happens even for an empty
  // marker.
  BuildInterferenceRects();
  if (!marker) return {};
  const T_InterferenceRectClass::Rect box = Sorted(marker.I32(kPartIntLeft), marker.I32(kPartIntBottom),
                                                   marker.I32(kPartIntRight), marker.I32(kPartIntTop));
  int32_t remaining = PartsCount;
  for (int32_t slot = 1; slot <= kLastPartsSlot && remaining > 0; ++slot) {
    const ShapeRecord p = PartsTable[static_cast<std::size_t>(slot)];
    if (!p) continue;
    --remaining;
    // The cheap pen and box tests come first, so that only likely parts are walked segment by
    // segment.
    if ((p.Pen() & kPenOutline) == 0 || !IsPartsRectOverlap(p, box)) continue;
    ProbeTarget = p;
    InterferencePenMask = kPenOutline;
    ProbePoint = {};
    SelectTable(kTableProbe);
    // The marker is the walked part and p the probed one. The lowest matching slot wins, even if
    // further parts cross the marker too.
    if (WalkParts(marker, kPenOutline) == kWalkFound) return p;
  }
  return {};
}

// Only a LineTo record stores its step directly, so a hit on a Line or Box returns 0 and leaves
// length and angle untouched.
int32_t T_ShapeDataClass::GetFoundSegmentMeasure(double& length, double& angle) {
  if (!Found || Found.Kind() != kKindLineTo) return 0;
  const double dx = Found.Double(kStepX);
  const double dy = Found.Double(kStepY);
  length = GetLength(dx, dy);
  angle = NormalizeDegree(GetAngle(dx, dy) * 180.0 / kPi);
  return 1;
}

// Gives the last segment tested, with the part's position added in. It belongs to the hit only
// until the next segment test overwrites it.
void T_ShapeDataClass::GetFoundSegmentEnds(DPoint& start, DPoint& end) {
  start = SegmentBStart;
  end = SegmentBEnd;
}

// --- The walk of the part under test (tables 2 and 18) ---

int32_t T_ShapeDataClass::InterferenceParts(ShapeRecord r) {
  WalkedParts = r;
  WalkRun = {};
  // The displacement enters only here. SegmentParts leaves it out, so the walked part moves while
  // the probed one stays in place.
  WalkOrigin = {r.Double(kPartX) + ProbePoint.x, r.Double(kPartY) + ProbePoint.y};
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::InterferenceMove(ShapeRecord r) {
  // A Move replaces the running position, measured from the part's origin, whereas a MoveTo adds
  // to it.
  WalkRun = {r.Double(kStepX), r.Double(kStepY)};
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::InterferenceMoveTo(ShapeRecord r) {
  WalkRun.x += r.Double(kStepX);
  WalkRun.y += r.Double(kStepY);
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::InterferenceLine(ShapeRecord r) {
  // Only the first point is set here; InterferenceSegment advances the position to the second.
  WalkRun = {r.Double(kLineX1), r.Double(kLineY1)};
  return InterferenceSegment({r.Double(kLineX2) - r.Double(kLineX1), r.Double(kLineY2) - r.Double(kLineY1)});
}

int32_t T_ShapeDataClass::InterferenceLineTo(ShapeRecord r) {
  return InterferenceSegment({r.Double(kStepX), r.Double(kStepY)});
}

int32_t T_ShapeDataClass::InterferenceBox(ShapeRecord r) {
  WalkRun = {r.Double(kLineX1), r.Double(kLineY1)};
  for (const DPoint& step : BoxSteps(r)) {
    if (const int32_t result = InterferenceSegment(step); result != kWalkGoOn) return result;
  }
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::InterferenceSegment(const DPoint& step) {
  SegmentAStart = {WalkOrigin.x + WalkRun.x, WalkOrigin.y + WalkRun.y};
  SegmentAEnd = {SegmentAStart.x + step.x, SegmentAStart.y + step.y};
  Line1->SetPoints(SegmentAStart, SegmentAEnd);
  // The position advances before any return, so the next LineTo starts at this segment's end
  // whether or not a hit is found.
  WalkRun.x += step.x;
  WalkRun.y += step.y;
  // The probe table tests against ProbeTarget alone; the interference table sweeps the parts from
  // SweepStart on.
  if (TableSelector == kTableProbe) {
    return ProbeParts(ProbeTarget) == kWalkFound ? kWalkFound : kWalkGoOn;
  }
  for (int32_t slot = std::max(SweepStart, 1); slot <= kLastPartsSlot; ++slot) {
    const ShapeRecord q = PartsTable[static_cast<std::size_t>(slot)];
    if (!q || q == WalkedParts) continue;
    if (ProbeSlot(slot) != kWalkFound) continue;
    if (!CollectHits) {
      // Outside collecting mode the first hit ends the walk, and HitIndex names the slot that was
      // hit.
      HitIndex = slot;
      return kWalkFound;
    }
    // When collecting, the loop goes on, so one segment can flag several parts.
    q.SetFlag(kPartInterfering, true);
    HitAny = true;
  }
  // Clears the result of earlier probes, so that a segment ending without a reported hit leaves no
  // stale slot or record behind.
  HitIndex = 0;
  Found = {};
  return kWalkGoOn;
}

// --- The walk of the part probed (table 3) ---

int32_t T_ShapeDataClass::SegmentParts(ShapeRecord r) {
  ProbeRun = {};
  ProbeOrigin = {r.Double(kPartX), r.Double(kPartY)};
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::SegmentMove(ShapeRecord r) {
  ProbeRun = {r.Double(kStepX), r.Double(kStepY)};
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::SegmentMoveTo(ShapeRecord r) {
  ProbeRun.x += r.Double(kStepX);
  ProbeRun.y += r.Double(kStepY);
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::SegmentLine(ShapeRecord r) {
  const DPoint a{ProbeOrigin.x + r.Double(kLineX1), ProbeOrigin.y + r.Double(kLineY1)};
  const DPoint b{ProbeOrigin.x + r.Double(kLineX2), ProbeOrigin.y + r.Double(kLineY2)};
  // Unlike the walked side, SegmentTest does not advance the position, so it is set to the line's
  // end here for a LineTo that follows.
  ProbeRun = {r.Double(kLineX2), r.Double(kLineY2)};
  return SegmentTest(a, b, r);
}

int32_t T_ShapeDataClass::SegmentLineTo(ShapeRecord r) {
  const DPoint a{ProbeOrigin.x + ProbeRun.x, ProbeOrigin.y + ProbeRun.y};
  const DPoint b{a.x + r.Double(kStepX), a.y + r.Double(kStepY)};
  ProbeRun.x += r.Double(kStepX);
  // Advanced only after both ends are computed, because a is taken from the old position.
  ProbeRun.y += r.Double(kStepY);
  return SegmentTest(a, b, r);
}

int32_t T_ShapeDataClass::SegmentBox(ShapeRecord r) {
  ProbeRun = {r.Double(kLineX1), r.Double(kLineY1)};
  for (const DPoint& step : BoxSteps(r)) {
    const DPoint a{ProbeOrigin.x + ProbeRun.x, ProbeOrigin.y + ProbeRun.y};
    const DPoint b{a.x + step.x, a.y + step.y};
    ProbeRun.x += step.x;
    ProbeRun.y += step.y;
    if (SegmentTest(a, b, r) == kWalkFound) return kWalkFound;
  }
  return kWalkGoOn;
}

// Line1 holds the walked part's segment and Line2 this one. On a hit the record and its pen are
// kept for the caller; a miss leaves both as they were.
int32_t T_ShapeDataClass::SegmentTest(const DPoint& start, const DPoint& end, ShapeRecord r) {
  SegmentBStart = start;
  SegmentBEnd = end;
  Line2->SetPoints(start, end);
  if (!Line1->IsSegmentCross(*Line2)) return kWalkGoOn;
  HitPen = r.Pen();
  Found = r;
  return kWalkFound;
}

// --- Marking texts against an area (table 14) ---

uint8_t T_ShapeDataClass::CheckMarkingArea(int32_t width, int32_t height) {
  AreaWidth = width;
  AreaHeight = height;
  // MarkingTextV only ever sets this, so it starts at 0 and a single text outside is enough for
  // the result.
  OutOfArea = 0;
  int32_t remaining = PartsCount;
  for (int32_t slot = 1; slot <= kLastPartsSlot && remaining > 0; ++slot) {
    const ShapeRecord p = PartsTable[static_cast<std::size_t>(slot)];
    if (!p) continue;
    --remaining;
    if ((p.Pen() & kPenMarkingArea) == 0) continue;
    SelectTable(kTableMarkingArea);
    WalkParts(p, kPenMarkingArea);
  }
  return OutOfArea;
}

int32_t T_ShapeDataClass::MarkingParts(ShapeRecord r) {
  // The position and angle are stored here because MarkingTextV needs them for the texts that
  // follow in the same part.
  OriginX = r.Double(kPartX);
  OriginY = r.Double(kPartY);
  MarkingPartsAngle = r.Double(kPartAngle);
  if (Sink == nullptr) {
    LogError("T_ShapeDataClass::marking_area_Parts DrawClass = NULL");
    return kWalkError;
  }
  if (ShapeDrawServices* sink = GetShapeDrawServices(); sink != nullptr) sink->SetCurrentParts(Sink, r);
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::MarkingTextV(ShapeRecord r) {
  const double p = MarkingPartsAngle;
  const double a = (r.Double(kTextVAngle) + p) * kPi / 180.0;
  const double w = r.I16(kTextVSize) * r.I16(kTextVLength) * r.Double(kTextVWidthFactor);
  const double h = r.Double(kTextVHeightFactor) * 15.0;
  // The base point is turned by the part's angle only, while the text's direction adds its own
  // angle to that.
  const DPoint c = RotateVector({r.Double(kTextVBaseX), r.Double(kTextVBaseY)}, p);
  const DPoint along{w * std::cos(a), w * std::sin(a)};
  // This is the text direction turned by 90 degrees and scaled to the height. With a total angle
  // of 0, a width of 40 and a height of 15, a base of (10, 20) gives corners up to (50, 35).
  const DPoint up{-h * std::sin(a), h * std::cos(a)};
  const DPoint corners[4] = {c, {c.x + along.x, c.y + along.y}, {c.x + up.x, c.y + up.y},
                             {c.x + along.x + up.x, c.y + along.y + up.y}};
  for (const DPoint& corner : corners) {
    // The corner is made whole before the part's position is added and the sum is made whole
    // again; leaving out the inner step could shift the result by one.
    const int32_t x = TruncToInt(TruncToInt(corner.x) + OriginX);
    const int32_t y = TruncToInt(TruncToInt(corner.y) + OriginY);
    // The area's edges belong to it: a corner at exactly 0 or AreaWidth is still inside.
    if (x < 0 || x > AreaWidth || y < 0 || y > AreaHeight) OutOfArea = 1;
  }
  return kWalkGoOn;
}

void T_ShapeDataClass::FillInterferenceTables() {
  // Both tables share the same handlers; InterferenceSegment tells them apart by TableSelector.
  for (int32_t t : {kTableInterference, kTableProbe}) {
    auto& table = Handlers[static_cast<std::size_t>(t)];
    table[kKindParts] = &T_ShapeDataClass::InterferenceParts;
    table[kKindMove] = &T_ShapeDataClass::InterferenceMove;
    table[kKindMoveTo] = &T_ShapeDataClass::InterferenceMoveTo;
    table[kKindLine] = &T_ShapeDataClass::InterferenceLine;
    table[kKindLineTo] = &T_ShapeDataClass::InterferenceLineTo;
    table[kKindBox] = &T_ShapeDataClass::InterferenceBox;
  }
  // This table serves the nested walk. Its handlers keep their position in ProbeRun and
  // ProbeOrigin, so the outer walk's WalkRun and WalkOrigin survive it.
  auto& segment = Handlers[kTableSegment];
  segment[kKindParts] = &T_ShapeDataClass::SegmentParts;
  segment[kKindMove] = &T_ShapeDataClass::SegmentMove;
  segment[kKindMoveTo] = &T_ShapeDataClass::SegmentMoveTo;
  segment[kKindLine] = &T_ShapeDataClass::SegmentLine;
  segment[kKindLineTo] = &T_ShapeDataClass::SegmentLineTo;
  segment[kKindBox] = &T_ShapeDataClass::SegmentBox;

  auto& marking = Handlers[kTableMarkingArea];
  marking[kKindParts] = &T_ShapeDataClass::MarkingParts;
  // Moves and lines play no part in the area check, which measures only the texts.
  for (uint8_t k : {kKindMove, kKindMoveTo, kKindLine, kKindLineTo}) marking[k] = &T_ShapeDataClass::GoOn;
  marking[kKindTextV] = &T_ShapeDataClass::MarkingTextV;
}

}  // namespace nest
