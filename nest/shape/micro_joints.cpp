// Micro-joints: small uncut bridges that hold a part in the sheet, marked on the segment at whose start
// they lie. Toggling one by pointing at it, splitting segments so that joints can fall where the machine
// settings ask, and placing joints along contours at a pitch.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "nest/shape/part_table.h"
#include "nest/shape/shape_data.h"
#include "nest/shell/machine_setting.h"

namespace nest {

namespace {

// The machine settings of the micro-joints (defaults when no machine is current).
namespace joint_setting {
constexpr std::size_t SquareOpeningSize = 5006;
constexpr std::size_t RoundOpeningSize = 5064;
constexpr std::size_t ForceAtCandidates = 5629;
constexpr std::size_t OpeningJoints = 5632;
}  // namespace joint_setting

struct JointSettings {
  uint16_t SplitLength = 300;
  int16_t Pitch = 250;
  bool ForceAtCandidates = false;
  bool OpeningJoints = true;
  uint16_t SquareOpeningSize = 0;
  uint16_t RoundOpeningSize = 0;
};

// Reads the current machine's record afresh on each call, and the LineTo handlers call it per
// record, so nothing is cached between walks. Without a machine the member defaults stand: split
// length 300, pitch 250, no forced joints.
JointSettings CurrentJointSettings() {
  JointSettings s;
  if (CurrentMachineSetting == nullptr) return s;
  const RecordImage& m = CurrentMachineSetting->Record();
  s.SplitLength = m.U16(machine_offset::MicroJointDivideLength);
  s.Pitch = m.I16(machine_offset::MicroJointPitch);
  s.ForceAtCandidates = m.Flag(joint_setting::ForceAtCandidates);
  s.OpeningJoints = m.Flag(joint_setting::OpeningJoints);
  s.SquareOpeningSize = m.U16(joint_setting::SquareOpeningSize);
  s.RoundOpeningSize = m.U16(joint_setting::RoundOpeningSize);
  return s;
}

// A joint is picked when the pointer is this close to a segment's start.
constexpr double kPickDistance = 6.0;
// A Control record with this bit announces a round opening: its segment count and half size.
constexpr int32_t kControlRoundOpening = 0x200;
// Split lengths below this leave ordinary contours whole.
constexpr int32_t kLeastSplitLength = 100;
// A record replaced by its pieces leaves every walk: its pen loses its categories and gains bit 15.
constexpr int16_t kPenHidden = static_cast<int16_t>(0x8000);

DPoint StepOf(ShapeRecord r) { return {r.Double(kStepX), r.Double(kStepY)}; }

// Only sets bits, so marking a step twice leaves it marked; PickLineTo uses XOR instead because a
// second pick has to take the joint off again.
void AddJoint(ShapeRecord r, uint32_t bits) { r.SetJointWord(r.JointWord() | bits); }

}  // namespace

// --- Pick (table 15) ---

int32_t T_ShapeDataClass::PickJoint(const DPoint& point) {
  // Must be cleared before the loop, whose condition reads it: the first hit ends the search, so
  // one call toggles at most one joint.
  PickFound = false;
  PickPoint = point;
  int32_t result = kWalkEnd;
  int32_t remaining = PartsCount;
  for (int32_t slot = 1; slot <= kLastPartsSlot && remaining > 0 && !PickFound; ++slot) {
    const ShapeRecord p = PartsTable[static_cast<std::size_t>(slot)];
    if (!p) continue;
    // Counts occupied slots only; empty slots between parts do not use it up, and the loop can
    // stop once the last part has been walked.
    --remaining;
    SelectTable(kTableJointPick);
    result = WalkParts(p, kPenMaskJoint);
  }
  return result;
}

int32_t T_ShapeDataClass::PickParts(ShapeRecord r) {
  OriginX = r.Double(kPartX);
  OriginY = r.Double(kPartY);
  return kWalkGoOn;
}

// A Move's step is measured from the part's origin, whereas PickMoveTo adds its step to the
// current point.
int32_t T_ShapeDataClass::PickMove(ShapeRecord r) {
  CurX = OriginX + r.Double(kStepX);
  CurY = OriginY + r.Double(kStepY);
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::PickMoveTo(ShapeRecord r) {
  CurX += r.Double(kStepX);
  CurY += r.Double(kStepY);
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::PickLine(ShapeRecord r) {
  CurX = OriginX + r.Double(kLineX1);
  CurY = OriginY + r.Double(kLineY1);
  CurX += r.Double(kLineX2) - r.Double(kLineX1);
  CurY += r.Double(kLineY2) - r.Double(kLineY1);
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::PickLineTo(ShapeRecord r) {
  int32_t result = kWalkGoOn;
  // The test comes before CurX and CurY advance, so it measures to the segment's start, where the
  // joint lies. The limit is exclusive: with a start at (1100, 0), a pointer at (1104, 4) is about
  // 5.66 away and picks it, while (1100, 6) is exactly 6 away and does not.
  if ((r.JointWord() & kJointEligible) != 0 && GetDistance({CurX, CurY}, PickPoint) < kPickDistance) {
    r.SetJointWord(r.JointWord() ^ kJointMark);
    FoundPickPoint = {CurX, CurY};
    // Taken after the toggle, so the caller can tell from kJointMark whether the pick set or
    // removed the joint.
    FoundPickJoint = r.JointWord();
    PickFound = true;
    result = kWalkFound;
  }
  CurX += r.Double(kStepX);
  CurY += r.Double(kStepY);
  return result;
}

// --- Joint split (table 16) ---

void T_ShapeDataClass::SplitForJoints() {
  int32_t remaining = PartsCount;
  for (int32_t slot = 1; slot <= kLastPartsSlot && remaining > 0; ++slot) {
    const ShapeRecord p = PartsTable[static_cast<std::size_t>(slot)];
    if (!p) continue;
    --remaining;
    SelectTable(kTableJointSplit);
    WalkParts(p, kPenMaskJoint);
  }
}

// Clears the counters so that an opening left half counted in one part cannot influence the next.
int32_t T_ShapeDataClass::SplitParts(ShapeRecord r) {
  OriginX = r.Double(kPartX);
  OriginY = r.Double(kPartY);
  StraightSinceMove = 0;
  CircleSegmentsLeft = 0;
  HalfCircleCountdown = 0;
  OpeningJoints = 0;
  CircleHalfSize = 0;
  MoveNotCut = false;
  FirstAfterMove = false;
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::SplitControl(ShapeRecord r) {
  if ((r.I32(kControlCode) & kControlRoundOpening) != 0) {
    // SplitMove leaves these three values alone, so a Control record may stand before the Move of
    // the opening it announces.
    CircleSegmentsLeft = r.I16(kControlParam1);
    CircleHalfSize = r.I16(kControlParam2);
    HalfCircleCountdown = r.I16(kControlParam1) / 2;
  }
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::SplitMove(ShapeRecord r) {
  MoveNotCut = (r.JointWord() & kJointNotCut) != 0;
  StraightSinceMove = 0;
  OpeningJoints = 3;
  CircleMode = false;
  // OpeningsRule halves a circle start when this reaches 0, which is at the second one after the
  // Move; the first only counts down.
  CircleCountdown = 2;
  FirstAfterMove = true;
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::SplitLineTo(ShapeRecord r) {
  const uint32_t joint = r.JointWord();
  // Pieces flagged by an earlier split return here, before they can be divided again or counted as
  // sides of an opening.
  if ((joint & kJointSplit) != 0) return kWalkGoOn;
  const JointSettings settings = CurrentJointSettings();
  if (MoveNotCut) {
    if (settings.OpeningJoints) OpeningsRule(r);
    return kWalkGoOn;
  }
  if (settings.SplitLength < kLeastSplitLength) return kWalkGoOn;
  DPoint piece;
  const int32_t k = DivideByPitch(StepOf(r), piece, settings.SplitLength);
  if (k <= 0) return kWalkGoOn;
  const uint32_t first = (joint & ~kJointLeadIn) | (FirstAfterMove ? 0u : kJointSplit);
  // Later pieces lose the cut-line bit, so PitchLineTo does not take them for forced joint
  // candidates on that account.
  const uint32_t later = (joint & ~(kJointCutLine | kJointLeadIn)) | kJointSplit;
  // Each piece goes in behind the one before it, which keeps the contour in cutting order.
  ShapeRecord after = r;
  for (int32_t i = 0; i < k; ++i) {
    const ShapeRecord inserted = InsertLineTo(piece, i == 0 ? first : later, after);
    if (!inserted) break;
    after = inserted;
  }
  r.SetPen(static_cast<int16_t>((r.Pen() ^ 0x88F) | kPenHidden));
  return kWalkGoOn;
}

void T_ShapeDataClass::OpeningsRule(ShapeRecord r) {
  const uint32_t joint = r.JointWord();
  const JointSettings settings = CurrentJointSettings();
  // Returns before any counter changes, so such a step counts neither as a side nor towards the
  // halfway point of a circle.
  if ((joint & kJointNoJoint) != 0) {
    r.SetJointWord(joint & ~(kJointEligible | kJointMark | kJointSplit));
    return;
  }
  auto joint_here = [&] {
    // Clears the previous record's whole joint word, including a mark it may have just received.
    if (const ShapeRecord prev = r.Prev(); prev) prev.SetJointWord(0);
    AddJoint(r, kJointMark);
  };
  // Integer halves are compared: a reference of 0 or 1 gives 0 and accepts any circle, while 5
  // gives 2.
  const bool round_enough = CircleHalfSize >= settings.RoundOpeningSize / 2;
  if ((joint & kJointCircleFirst) == 0) {
    if ((joint & kJointCurveSegment) != 0) {
      if (CircleSegmentsLeft > 0) {
        --CircleSegmentsLeft;
        if (--HalfCircleCountdown < 0) {
          if (round_enough) {
            joint_here();
            --OpeningJoints;
          }
          // Keeps the countdown from running out again on the same circle; the next circle start
          // or Control record sets it anew.
          HalfCircleCountdown = 1000;
        }
      }
      return;
    }
    if ((joint & kJointHandOverCurve) != 0) {
      if (CircleSegmentsLeft > 0) {
        --CircleSegmentsLeft;
        if (--HalfCircleCountdown < 0) {
          joint_here();
          --OpeningJoints;
          HalfCircleCountdown = 1000;
        }
      }
      // Works on the closing steps, within the budget of 3 set by the Move. For eight hand-over
      // steps announced by a Control record and large enough, the halfway joint falls on the 5th,
      // then the 7th and the 8th are marked in turn. Marking the 8th clears the 7th, so the 5th
      // and 8th keep their joints and the budget is spent.
      if (OpeningJoints > 0 && CircleSegmentsLeft <= 1) {
        if (round_enough) joint_here();
        --OpeningJoints;
      }
      return;
    }
    ++StraightSinceMove;
    const bool halve = StraightSinceMove == 2 || StraightSinceMove == 4 ||
                       (StraightSinceMove == 3 && GetVectorLength(StepOf(r)) >= settings.SquareOpeningSize);
    if (halve) HalveForJoint(r);
    return;
  }
  // Puts the side count out of reach of 2 to 4, so straight steps after a circle start are not
  // halved until the next Move.
  StraightSinceMove = 1000;
  CircleMode = true;
  CircleSegmentsLeft = CountCircleSegments(r);
  HalfCircleCountdown = CircleSegmentsLeft / 2;
  if (--CircleCountdown == 0) HalveForJoint(r);
}

// Replaces the step by two equal halves and marks the second, which puts the joint at the middle
// of the original step because a joint lies at its segment's start.
void T_ShapeDataClass::HalveForJoint(ShapeRecord r) {
  const uint32_t joint = r.JointWord();
  DPoint half = StepOf(r);
  DivideEqually(StepOf(r), half, 2);
  const uint32_t first = joint & ~(kJointCircleFirst | kJointSplit | kJointMark | kJointCurveSegment);
  const uint32_t second = (joint & ~(kJointCircleFirst | kJointCutLine | kJointSplit | kJointMark | kJointCurveSegment)) |
                          kJointSplit | kJointMark | (CircleMode ? kJointCurveSegment : 0u);
  const ShapeRecord a = InsertLineTo(half, first, r);
  if (!a) return;
  const ShapeRecord b = InsertLineTo(half, second, a);
  if (!b) return;
  r.SetPen(static_cast<int16_t>((r.Pen() ^ kPenMaskPartBox) | kPenHidden));
  // Passes over the two new halves. The first carries no split bit and would otherwise be counted
  // as a further side.
  SkipRecords(2);
}

// Counts the curve segments after `from`, excluding `from` itself, up to the next circle start,
// and also sets CircleHalfSize, which OpeningsRule compares on later steps.
int32_t T_ShapeDataClass::CountCircleSegments(ShapeRecord from) {
  int32_t count = 0;
  DPoint sum;
  for (ShapeRecord r = from ? from.Next() : ShapeRecord{}; r; r = r.Next()) {
    const uint32_t joint = r.JointWord();
    if (r.Kind() == kKindEnd || (joint & kJointCurveSegment) == 0 || (joint & kJointCircleFirst) != 0) break;
    ++count;
    sum.x += r.Double(kStepX);
    sum.y += r.Double(kStepY);
  }
  // The size comes from the net displacement, not the path length, and is truncated before
  // halving: a sum of (-9.7, 4) gives 9, then 4. Steps that lead back to their beginning give
  // about 0.
  CircleHalfSize = TruncToInt(std::max(std::fabs(sum.x), std::fabs(sum.y))) / 2;
  return count;
}

// --- Joints at a pitch (table 17) ---

void T_ShapeDataClass::PlaceJointsByPitch() {
  int32_t remaining = PartsCount;
  for (int32_t slot = 1; slot <= kLastPartsSlot && remaining > 0; ++slot) {
    const ShapeRecord p = PartsTable[static_cast<std::size_t>(slot)];
    if (!p) continue;
    --remaining;
    SelectTable(kTableJointIntervals);
    WalkParts(p, kPenMaskJoint);
  }
}

int32_t T_ShapeDataClass::PitchParts(ShapeRecord r) {
  OriginX = r.Double(kPartX);
  OriginY = r.Double(kPartY);
  Pitch = CurrentJointSettings().Pitch;
  // Reset per part only. PitchMove does not touch it, so the distance left over from one contour
  // carries on into the next.
  PitchRemaining = Pitch;
  FirstAfterMove = false;
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::PitchMove(ShapeRecord r) {
  FirstAfterMove = true;
  MoveNotCut = (r.JointWord() & kJointNotCut) != 0;
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::PitchLineTo(ShapeRecord r) {
  const uint32_t joint = r.JointWord();
  const bool counted = (joint & (kJointCutLine | kJointCountedWithCut)) != 0;
  const bool lead_in_start = (joint & kJointLeadIn) != 0 && FirstAfterMove;
  if (!counted || lead_in_start || !CurrentJointSettings().ForceAtCandidates) {
    // Checked before this step's length is taken off, so a joint falls at a step's start. With
    // pitch 250 and steps of 100 the remainder runs 250, 150, 50, -50, and the 4th step is marked.
    // The overshoot of 50 is dropped, and the count restarts at 250 even if the step is not
    // eligible.
    if (PitchRemaining <= 0) {
      if ((joint & kJointEligible) != 0) AddJoint(r, kJointMark);
      PitchRemaining = Pitch;
    }
    PitchRemaining -= TruncToInt(GetVectorLength(StepOf(r)));
  } else if (!MoveNotCut && !FirstAfterMove) {
    AddJoint(r, kJointMark);
    PitchRemaining = Pitch;
  }
  FirstAfterMove = false;
  return kWalkGoOn;
}

// Has to run before the walks above, which select these tables and reach their handlers through
// them.
void T_ShapeDataClass::FillJointTables() {
  auto& pick = Handlers[kTableJointPick];
  pick[kKindParts] = &T_ShapeDataClass::PickParts;
  pick[kKindMove] = &T_ShapeDataClass::PickMove;
  pick[kKindMoveTo] = &T_ShapeDataClass::PickMoveTo;
  pick[kKindLine] = &T_ShapeDataClass::PickLine;
  pick[kKindLineTo] = &T_ShapeDataClass::PickLineTo;

  auto& split = Handlers[kTableJointSplit];
  split[kKindParts] = &T_ShapeDataClass::SplitParts;
  split[kKindControl] = &T_ShapeDataClass::SplitControl;
  split[kKindMove] = &T_ShapeDataClass::SplitMove;
  split[kKindLineTo] = &T_ShapeDataClass::SplitLineTo;

  auto& pitch = Handlers[kTableJointIntervals];
  pitch[kKindParts] = &T_ShapeDataClass::PitchParts;
  pitch[kKindMove] = &T_ShapeDataClass::PitchMove;
  // MoveTo can share the Move handler because this walk adds up step lengths and never needs the
  // current point.
  pitch[kKindMoveTo] = &T_ShapeDataClass::PitchMove;
  pitch[kKindLineTo] = &T_ShapeDataClass::PitchLineTo;
}

}  // namespace nest
