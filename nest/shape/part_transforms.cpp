// Turning, mirroring and restoring parts. The working values of a part's primitives are always computed
// from their base values, so any number of turns leaves no rounding behind.
#include <cmath>

#include "nest/shape/part_table.h"
#include "nest/shape/shape_data.h"

namespace nest {

namespace {

// Cosine and sine of an angle in degrees; the quarter turns are exact, so a part turned to 90, 180, 270
// or 360 degrees has exactly the values a hand would work out.
void DegreeCosSin(double angle, double& c, double& s) {
  // fmod keeps the sign of its argument, so -90 is lifted to 270 and meets an exact branch, and
  // 360 becomes 0. Those branches are needed because std::cos of 90 degrees leaves a tiny
  // remainder instead of 0.
  double r = std::fmod(angle, 360.0);
  if (r < 0.0) r += 360.0;
  if (r == 0.0) {
    c = 1.0;
    s = 0.0;
  } else if (r == 90.0) {
    c = 0.0;
    s = 1.0;
  } else if (r == 180.0) {
    c = -1.0;
    s = 0.0;
  } else if (r == 270.0) {
    c = 0.0;
    s = -1.0;
  } else {
    c = std::cos(r * kPi / 180.0);
    s = std::sin(r * kPi / 180.0);
  }
}

}  // namespace

// --- Rotation walk ---

int32_t T_ShapeDataClass::RotateParts(ShapeRecord r) {
  OriginX = r.Double(kPartX);
  OriginY = r.Double(kPartY);
  return kWalkGoOn;
}

namespace {

// The x and y of a pair lie 8 bytes apart, so one offset addresses both. At 90 degrees, with
// RotCos 0 and RotSin 1, the base point (10, 0) becomes (0, 10). The part's position is not added.
void Rotate(const T_ShapeDataClass& s, ShapeRecord r, int32_t base_x, int32_t x) {
  const double bx = r.Double(base_x);
  const double by = r.Double(base_x + 8);
  r.SetDouble(x, bx * s.RotCos - by * s.RotSin);
  r.SetDouble(x + 8, bx * s.RotSin + by * s.RotCos);
}

}  // namespace

int32_t T_ShapeDataClass::RotateStep(ShapeRecord r) {
  Rotate(*this, r, kStepBaseX, kStepX);
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::RotateLine(ShapeRecord r) {
  Rotate(*this, r, kLineBaseX1, kLineX1);
  Rotate(*this, r, kLineBaseX2, kLineX2);
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::RotateCircle(ShapeRecord r) {
  Rotate(*this, r, kCircleBaseX, kCircleX);
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::RotateArc(ShapeRecord r) {
  Rotate(*this, r, kArcBaseI, kArcI);
  Rotate(*this, r, kArcBaseX, kArcX);
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::RotateTextV(ShapeRecord r) {
  Rotate(*this, r, kTextVBaseX, kTextVX);
  return kWalkGoOn;
}

// The angle is absolute: turning to 30 and then to 45 ends at 45. RotCos and RotSin must be set
// before the walk, whose handlers read them. kPartAngle is not written here.
void T_ShapeDataClass::RotateCurrentTo(double angle) {
  DegreeCosSin(angle, RotCos, RotSin);
  if (!CurrentParts) return;
  SelectTable(kTableRotate);
  WalkParts(CurrentParts, kPenAll);
}

void T_ShapeDataClass::RotateToPartsAngle() {
  if (CurrentParts) RotateCurrentTo(CurrentParts.Double(kPartAngle));
}

void T_ShapeDataClass::TurnCurrent() {
  RotateToPartsAngle();
  if (!CurrentParts) return;
  double c = 1.0;
  double s = 0.0;
  // The grab offset has no base value, so it is turned by the difference from the previous angle.
  // Wrapping does no harm: from 350 to 20 the difference is -330, which DegreeCosSin treats as 30.
  DegreeCosSin(CurrentParts.Double(kPartAngle) - CurrentParts.Double(kPartPrevAngle), c, s);
  const double dx = CurrentParts.Double(kPartGrabX);
  const double dy = CurrentParts.Double(kPartGrabY);
  CurrentParts.SetDouble(kPartGrabX, dx * c - dy * s);
  CurrentParts.SetDouble(kPartGrabY, dx * s + dy * c);
}

void T_ShapeDataClass::RotateAround(double a, const DPoint& point) {
  if (!CurrentParts) return;
  ShapeDrawServices* sink = GetShapeDrawServices();
  const bool draw = sink != nullptr && Sink != nullptr;
  const ShapeRecord p = CurrentParts;
  if (draw) sink->DrawParts(Sink, p);
  // The old angle has to be kept before SetPartsAngle overwrites it, as TurnCurrent works from the
  // difference.
  p.SetDouble(kPartPrevAngle, p.Double(kPartAngle));
  SetPartsAngle(p, a + p.Double(kPartAngle));
  LastTurnAngle = a;
  TurnCurrent();
  // The grabbed point is to end up on point: an offset of (10, 0) turned by 90 is (0, 10), so with
  // point (100, 50) the part goes to (100, 40).
  p.SetDouble(kPartX, point.x - p.Double(kPartGrabX));
  p.SetDouble(kPartY, point.y - p.Double(kPartGrabY));
  if (draw) sink->DrawParts(Sink, p);
}

void T_ShapeDataClass::RotateSelected(double a, const DPoint& point) {
  ForEachParts([&](ShapeRecord p) {
    if (!IsPartsSelected(p)) return;
    RotateAround(a, point);
    // Tells RollbackSelected to restore the angle as well as the position.
    SetPartsTurned(p, true);
  });
}

void T_ShapeDataClass::RollbackSelected() {
  ForEachParts([&](ShapeRecord p) {
    if (!IsPartsSelected(p)) return;
    if (IsPartsTurned(p)) {
      RestoreSavedAngle(p);
      RotateToPartsAngle();
      SetPartsTurned(p, false);
    }
    ClearGrabOffset(p);
    RestoreSavedPosition(p);
    DRect box;
    ComputePartsBounds(kPenMaskPartBox, box, false);
    p.SetI32(kPartIntLeft, TruncToInt(box.x1));
    p.SetI32(kPartIntBottom, TruncToInt(box.y1));
    p.SetI32(kPartIntRight, TruncToInt(box.x2));
    p.SetI32(kPartIntTop, TruncToInt(box.y2));
  });
}

void T_ShapeDataClass::RecomputeParts(ShapeRecord part) {
  if (!part) return;
  // The bounds are computed for the current part, so part is made current first, and it stays so
  // after the call.
  CurrentParts = part;
  ClearGrabOffset(part);
  SavePositionAndAngle(part);
  DRect box;
  ComputePartsBounds(kPenMaskJoint, box, true);
  part.SetI32(kPartIntLeft, TruncToInt(box.x1));
  part.SetI32(kPartIntBottom, TruncToInt(box.y1));
  part.SetI32(kPartIntRight, TruncToInt(box.x2));
  part.SetI32(kPartIntTop, TruncToInt(box.y2));
}

// Only the whole-number boxes are renewed; grab offsets and saved positions stay, so selected
// parts can still be rolled back.
void T_ShapeDataClass::RecomputeAllBoxes() {
  ForEachParts([&](ShapeRecord p) {
    DRect box;
    ComputePartsBounds(kPenMaskJoint, box, false);
    p.SetI32(kPartIntLeft, TruncToInt(box.x1));
    p.SetI32(kPartIntBottom, TruncToInt(box.y1));
    p.SetI32(kPartIntRight, TruncToInt(box.x2));
    p.SetI32(kPartIntTop, TruncToInt(box.y2));
  });
}

// --- Mirror walk: base x values negated, only for the kinds that carry a mirrored outline ---

int32_t T_ShapeDataClass::MirrorParts(ShapeRecord r) {
  // MirrorDirection is the state asked for, the flag the state now. When they differ the base x
  // values are negated, which serves both ways, since a second negation restores them. The flag
  // must therefore change only after the walk.
  MirrorFactor = 1.0;
  WasMirrored = IsPartsMirror(r);
  if (MirrorDirection != WasMirrored) {
    MirrorFactor = -1.0;
    return kWalkGoOn;
  }
  return kWalkFound;  // already as asked: left as it is
}

int32_t T_ShapeDataClass::MirrorStep(ShapeRecord r) {
  r.SetDouble(kStepBaseX, MirrorFactor * r.Double(kStepBaseX));
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::MirrorCircle(ShapeRecord r) {
  r.SetDouble(kCircleBaseX, MirrorFactor * r.Double(kCircleBaseX));
  return kWalkGoOn;
}

// The shift uses the longer length in both directions, so that mirroring and unmirroring cancel
// out. Take a kPenMirroredText text with kTextVMirror 0, length 5, width factor 1, angle 0 and
// base x 100: mirroring uses and stores 7, giving -100 - 70 = -170; on the way back n is 7 while 5
// is stored, and 170 - 70 is 100 again.
int32_t T_ShapeDataClass::MirrorTextV(ShapeRecord r) {
  const int16_t length = r.I16(kTextVLength);
  int32_t n = length;
  if ((r.Pen() & kPenMirroredText) != 0) {
    // A mirrored text reads from its other end: its length field says so by two more characters.
    if ((r.I16(kTextVMirror) != 0) != MirrorDirection) {
      n = length + 2;
      r.SetI16(kTextVLength, static_cast<int16_t>(length + 2));
    } else {
      r.SetI16(kTextVLength, static_cast<int16_t>(length - 2));
    }
  }
  const double angle = r.Double(kTextVAngle) * kPi / 180.0;
  const double shift = n * 10.0 * r.Double(kTextVWidthFactor) * std::cos(angle);
  r.SetDouble(kTextVBaseX, MirrorFactor * r.Double(kTextVBaseX) + MirrorFactor * shift);
  // The reflected angle runs the other way: 30 becomes 330, whose cosine is the same, so the shift
  // has equal size on the way back.
  const double base_angle = NormalizeDegree(360.0 - r.Double(kTextVBaseAngle));
  r.SetDouble(kTextVBaseAngle, base_angle);
  r.SetDouble(kTextVAngle, base_angle);
  return kWalkGoOn;
}

// Only base values change here; a turn has to follow before the working values are mirrored, as
// TurnCurrent does in MirrorSelectedParts.
void T_ShapeDataClass::MirrorCurrent() {
  MirrorDirection = true;
  if (!CurrentParts) return;
  SelectTable(kTableMirror);
  WalkParts(CurrentParts, kPenAll);
}

void T_ShapeDataClass::UnmirrorCurrent() {
  MirrorDirection = false;
  if (!CurrentParts) return;
  SelectTable(kTableMirror);
  WalkParts(CurrentParts, kPenAll);
}

void T_ShapeDataClass::MirrorSelected(bool draw) { MirrorSelectedParts(draw, true); }

void T_ShapeDataClass::UnmirrorSelected(bool draw) { MirrorSelectedParts(draw, false); }

void T_ShapeDataClass::MirrorSelectedParts(bool draw, bool on) {
  ShapeDrawServices* sink = GetShapeDrawServices();
  const bool drawing = draw && sink != nullptr && Sink != nullptr;
  if (drawing) {
    ForEachParts([&](ShapeRecord p) {
      if (IsPartsSelected(p)) sink->DrawParts(Sink, p);
    });
  }
  ForEachParts([&](ShapeRecord p) {
    if (!IsPartsSelected(p)) return;
    if (on) {
      MirrorCurrent();
    } else {
      UnmirrorCurrent();
    }
    SetPartsMirror(p, on);
    TurnCurrent();
    if (drawing) sink->DrawParts(Sink, p);
  });
}

// --- Restore walk: working values = base values ---

int32_t T_ShapeDataClass::RestoreStep(ShapeRecord r) {
  r.SetDouble(kStepX, r.Double(kStepBaseX));
  r.SetDouble(kStepY, r.Double(kStepBaseY));
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::RestoreLine(ShapeRecord r) {
  for (int32_t i = 0; i < 4; ++i) r.SetDouble(kLineX1 + 8 * i, r.Double(kLineBaseX1 + 8 * i));
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::RestoreCircle(ShapeRecord r) {
  r.SetDouble(kCircleX, r.Double(kCircleBaseX));
  r.SetDouble(kCircleY, r.Double(kCircleBaseY));
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::RestoreArc(ShapeRecord r) {
  r.SetDouble(kArcI, r.Double(kArcBaseI));
  r.SetDouble(kArcJ, r.Double(kArcBaseJ));
  r.SetDouble(kArcX, r.Double(kArcBaseX));
  r.SetDouble(kArcY, r.Double(kArcBaseY));
  r.SetDouble(kArcStart, r.Double(kArcBaseStart));
  r.SetDouble(kArcEnd, r.Double(kArcBaseEnd));
  return kWalkGoOn;
}

// A vertical-font text turns with its part (its position), so it comes back with the outline: after the
// narrowest-width search the marking texts of a new part would otherwise stay where the last trial angle
// put them, beside an outline that is back at angle 0.
int32_t T_ShapeDataClass::RestoreTextV(ShapeRecord r) {
  r.SetDouble(kTextVX, r.Double(kTextVBaseX));
  r.SetDouble(kTextVY, r.Double(kTextVBaseY));
  r.SetDouble(kTextVAngle, r.Double(kTextVBaseAngle));
  return kWalkGoOn;
}

// The angle field is not touched; only the primitives go back to their values at angle 0.
void T_ShapeDataClass::RestoreOriginal(ShapeRecord part) {
  if (!part) return;
  SelectTable(kTableRestore);
  WalkParts(part, kPenAll);
}

// --- The angle at which the current part is narrowest ---

void T_ShapeDataClass::FindMinRectAngle() {
  if (!CurrentParts) return;
  const ShapeRecord p = CurrentParts;
  for (int32_t off = kPartAfterBox; off < kPartAfterBox + 16; off += 8) p.SetDouble(off, 0.0);
  double w = kBoxReset, w_height = 0.0, w_angle = 0.0;
  double h = kBoxReset, h_width = 0.0, h_angle = 0.0;
  // Whole degrees from 0 to 90 are enough, because the height at one angle is the width a quarter
  // turn further on. The strict comparisons keep the smallest angle on a tie.
  for (int32_t a = 0; a <= 90; ++a) {
    RotateCurrentTo(a);
    DRect box;
    ComputePartsBounds(kPenOutline, box, false);
    const double width = box.x2 - box.x1;
    const double height = box.y2 - box.y1;
    if (width < w) {
      w = width;
      w_height = height;
      w_angle = a;
    }
    if (height < h) {
      h = height;
      h_width = width;
      h_angle = a;
    }
  }
  // If the smallest height wins, 90 more degrees turn it into the width: height 40 at 10 degrees
  // with width 200 is stored as width 40, height 200, angle 100. On equal values the angle found
  // for the width is taken.
  if (w > h) {
    p.SetDouble(kPartMinWidth, h);
    p.SetDouble(kPartMinWidthHeight, h_width);
    p.SetDouble(kPartMinWidthAngle, h_angle + 90.0);
  } else {
    p.SetDouble(kPartMinWidth, w);
    p.SetDouble(kPartMinWidthHeight, w_height);
    p.SetDouble(kPartMinWidthAngle, w_angle);
  }
}

}  // namespace nest
