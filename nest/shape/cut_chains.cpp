// What the cutting needs of a part's chain: its cut lines one after another with their start points, the
// start and end of the chain, moving the start of a closed contour, lengthening the first cut step by a
// lead-in, and the segments on which micro-joints may be placed.
#include <algorithm>
#include <cmath>
#include <vector>

#include "nest/shape/cut_chains.h"
#include "nest/shape/part_table.h"
#include "nest/shape/shape_data.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"

namespace nest {

namespace {

// Duct kinds whose joints are placed by their own rule.
constexpr int32_t kKindCutRoundPlate = 38;      // 切板丸
constexpr int32_t kKindRoundFlange = 129;       // 丸ＦＧ
constexpr int32_t kKindRoundElbowStroke = 106;  // 丸エルボ一筆書き
constexpr int32_t kKindRoundSStroke = 121;      // 丸Ｓ管一筆書き
// A Control record with this code closes the marking chain of a part.
constexpr int32_t kControlChainEnd = 128;
// A Control record whose code has this bit opens a curve: its line segments follow it.
constexpr int32_t kControlCurveRun = 0x200;

// A result of -1 means that no kind is known: without registered model services or parts data the
// part matches none of the special kinds, so SetJointMarks falls through to its general rule.
int32_t DuctKindOf(ShapeRecord part) {
  ShapeModelServices* model = GetShapeModelServices();
  T_DuctPartsDataClass* data = PartsDataOf(part);
  return model != nullptr && data != nullptr ? model->HeaderDuctKind(data) : -1;
}

bool IsStrokeKind(int32_t kind) { return kind == kKindRoundElbowStroke || kind == kKindRoundSStroke; }

// A record counts when its pen has the cut bit, its joint word has the cut-line bit and the "not
// cut" bit is absent. An empty part counts 0. With `unjointed_only`, eight cut steps of which one
// carries a joint mark give 7.
int32_t CountCut(ShapeRecord part, bool unjointed_only) {
  int32_t count = 0;
  if (!part) return 0;
  for (ShapeRecord r = part.Next(); r && r.Kind() != kKindEnd; r = r.Next()) {
    const uint32_t joint = r.JointWord();
    if ((r.Pen() & kPenCut) == 0 || (joint & kJointCutLine) == 0 || (joint & kJointNotCut) != 0) continue;
    if (unjointed_only && (joint & kJointMark) != 0) continue;
    ++count;
  }
  return count;
}

// Sets both directions of the link, so that walks by Next and by Prev see the same order after
// SetChainStart has moved a run of records.
void Link(ShapeRecord a, ShapeRecord b) {
  a.SetNextLink(b.Link());
  b.SetPrevLink(a.Link());
}

}  // namespace

int32_t CountCutSegments(ShapeRecord part, bool unjointed_only) { return CountCut(part, unjointed_only); }
int32_t CountCutSegmentsAll(ShapeRecord part) { return CountCut(part, false); }

// --- Cut-point search (table 10) ---

ShapeRecord T_ShapeDataClass::GetNextCutPoint(ShapeRecord& cursor, DPoint& start, bool skip_joints) {
  // The origin and pen position stay in the store between calls, so a search has to begin at the
  // part's header and go on without another walk that moves them. A cursor put into the middle of
  // a chain by hand would give start points counted from wherever the last walk stopped.
  start = {};
  while (cursor) {
    FoundCut = {};
    SelectTable(kTableCutPoint);
    if (WalkParts(cursor, kPenMaskPartBox) != kWalkFound || !FoundCut) {
      // Emptying the cursor ends the caller's loop; a further call with it gives an empty record
      // and the start (0, 0).
      cursor = {};
      return {};
    }
    // The cursor advances before the joint test; otherwise a skipped joint would be found again on
    // each round.
    cursor = FoundCut.Next();
    if (skip_joints && (FoundCut.JointWord() & kJointMark) != 0) continue;
    start = FoundCutStart;
    return FoundCut;
  }
  return {};
}

ShapeRecord T_ShapeDataClass::GetNextCutPointAll(ShapeRecord& cursor, DPoint& start) {
  return GetNextCutPoint(cursor, start, false);
}

int32_t T_ShapeDataClass::CutPointParts(ShapeRecord r) {
  OriginX = r.Double(kPartX);
  OriginY = r.Double(kPartY);
  CurX = 0.0;
  CurY = 0.0;
  return kWalkGoOn;
}

// A Move is absolute within the part, so it replaces the pen position instead of adding to it.
// With the part at (100, 50), a Move of (10, 10) gives (110, 60) wherever the pen was before.
int32_t T_ShapeDataClass::CutPointMove(ShapeRecord r) {
  CurX = OriginX + r.Double(kStepX);
  CurY = OriginY + r.Double(kStepY);
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::CutPointMoveTo(ShapeRecord r) {
  CurX += r.Double(kStepX);
  CurY += r.Double(kStepY);
  return kWalkGoOn;
}

// The start is taken before the step is added, but the step is added even on a find, because the
// next call resumes at the following record and needs the end point of this one. Steps that are no
// cut lines move the pen too.
int32_t T_ShapeDataClass::CutPointLineTo(ShapeRecord r) {
  int32_t result = kWalkGoOn;
  if ((r.JointWord() & kJointCutLine) != 0) {
    FoundCut = r;
    FoundCutStart = {CurX, CurY};
    result = kWalkFound;
  }
  CurX += r.Double(kStepX);
  CurY += r.Double(kStepY);
  return result;
}

// --- Start and end of a chain ---

void T_ShapeDataClass::GetChainStartEnd(ShapeRecord part, int16_t mask, DPoint& start, DPoint& end) {
  start = {};
  end = {};
  if (!part || mask == 0) return;
  bool move_seen = false;
  for (ShapeRecord r = FindNextRecord(part, mask); r && r.Kind() != kKindEnd; r = FindNextRecord(r, mask)) {
    switch (r.Kind()) {
      case kKindMove:
        if (!move_seen) {
          start = {r.Double(kStepX), r.Double(kStepY)};
          move_seen = true;
        } else {
          end = {r.Double(kStepX), r.Double(kStepY)};
        }
        break;
      case kKindMoveTo:
      case kKindLineTo:
        end.x += r.Double(kStepX);
        end.y += r.Double(kStepY);
        break;
      // A text counts as a chain from its position to the corner right of and below it. At (7, 8)
      // with length 3, width factor 2 and height factor 3, the end is (7 + 60, 8 - 30) = (67,
      // -22), before the part's position is added.
      case kKindTextV: {
        const DPoint position{r.Double(kTextVX), r.Double(kTextVY)};
        if (!move_seen) {
          start = position;
          move_seen = true;
        }
        end = {position.x + r.I16(kTextVLength) * r.Double(kTextVWidthFactor) * 10.0,
               position.y - r.Double(kTextVHeightFactor) * 10.0};
        break;
      }
      default:
        break;
    }
    if (r.Kind() == kKindControl && r.I32(kControlCode) == kControlChainEnd) break;
  }
  if (start.x == 0.0 && end.y == 0.0) return;
  const DPoint position{part.Double(kPartX), part.Double(kPartY)};
  start = {start.x + position.x, start.y + position.y};
  end = {end.x + position.x, end.y + position.y};
}

// --- Restarting a closed contour at another segment ---

int32_t T_ShapeDataClass::SetChainStart(ShapeRecord from, ShapeRecord target, const DPoint& start,
                                        ShapeRecord& previous, bool test_only) {
  // Turns the contour by relinking its records, without copying them. Returns 1 when `target`
  // cannot be a start, otherwise 0, also when the part has no usable Move. `previous` gets the
  // record that comes before the target going round the contour, and is filled in a test run too.
  previous = {};
  ShapeRecord move = from;
  // A Move marked "not cut" is passed over, so the contour taken is the first one whose Move lacks
  // that mark.
  while (move && move.Kind() != kKindEnd &&
         !(move.Kind() == kKindMove && (move.JointWord() & kJointNotCut) == 0)) {
    move = move.Next();
  }
  if (!move || move.Kind() != kKindMove) return 0;
  const ShapeRecord first = move.Next();
  ShapeRecord last = move;
  ShapeRecord before_target;
  ShapeRecord after = first;
  // A curve of the contour stays one run while the contour turns: its Control, its line segments and
  // the Arc the machines cut move together, and no cut begins between them.
  bool in_curve = false;
  while (after) {
    const uint8_t kind = after.Kind();
    const bool curve_control = kind == kKindControl && (after.I32(kControlCode) & kControlCurveRun) != 0;
    // The first record of another kind ends the contour. It stays in `after`, where the turned
    // contour has to be joined on again.
    if (kind != kKindPointer && kind != kKindMove && kind != kKindMoveTo && kind != kKindLineTo &&
        kind != kKindArc && !curve_control) {
      break;
    }
    // The curve state is updated before the target is compared. An Arc closes its curve and may
    // therefore stand right before the target, while a chord inside the curve may not. The first
    // chord follows a Control, which is neither LineTo nor Arc, so it is refused as well.
    if (curve_control || (kind == kKindLineTo && (after.JointWord() & kJointHandOverCurve) != 0)) in_curve = true;
    if (kind == kKindArc) in_curve = false;
    if (target && after.NextLink() == target.Link() && !in_curve && (kind == kKindLineTo || kind == kKindArc)) {
      before_target = after;
    }
    last = after;
    after = after.Next();
  }
  const bool reachable = before_target || first == target;
  // For a target that is already first, the record before it in a closed contour is the last one.
  if (!before_target) before_target = last;
  previous = before_target;
  // A start the contour cannot be turned to (inside a curve, or outside the contour) leaves it as it is.
  if (target && !reachable) return 1;
  // Up to here the chain has only been read, so a test run or a refused target leaves the records
  // and the Move as they were.
  if (test_only) return 0;

  move.SetDouble(kStepX, start.x);
  move.SetDouble(kStepY, start.y);
  move.SetDouble(kStepBaseX, start.x);
  move.SetDouble(kStepBaseY, start.y);
  if (!target || first == target || !after) return 0;
  // The records from the old first segment up to the target go behind the old last segment.
  Link(move, target);
  // Take Move, s0, s1, s2, s3, End with target s2: `first` is s0, `last` s3, `before_target` s1
  // and `after` End. The three links give Move, s2, s3, s0, s1, End.
  Link(last, first);
  Link(before_target, after);
  return 0;
}

// --- Lead-in ---

int32_t T_ShapeDataClass::AddLeadIn(ShapeRecord record, double length, DPoint& offset) {
  // Lengthens the step along its own direction: (0, 20) with length 5 becomes (0, 25) and `offset`
  // is (0, 5). The base step is not touched and the chain's start is not moved; `offset` tells the
  // caller the added vector. A second call lengthens the step again.
  offset = {};
  // Zero length is tested before the record, so it returns 0 even for a record that is no LineTo.
  if (length == 0.0) return 0;
  if (!record || record.Kind() != kKindLineTo) return 1;
  if (MainSetting != nullptr) {
    const RecordImage& main = MainSetting->Record();
    if (main.Byte(main_offset::DXFWriting) != 0 && main.Byte(main_offset::DXFWritePiercing) == 0) return 0;
  }
  const DPoint step{record.Double(kStepX), record.Double(kStepY)};
  const double a = GetVectorAngle(step);
  offset = {length * std::cos(a), length * std::sin(a)};
  record.SetDouble(kStepX, step.x + offset.x);
  record.SetDouble(kStepY, step.y + offset.y);
  record.SetJointWord(record.JointWord() | kJointLeadIn);
  return 0;
}

// --- Collecting a part's segments (table 12) ---

void T_ShapeDataClass::CollectCutSegments() {
  // Has to run before SetJointMarks, which reads the segment list and the candidates gathered
  // here.
  if (!CurrentParts) return;
  SelectTable(kTableCutSegments);
  WalkParts(CurrentParts, kPenMaskPartBox);
}

bool T_ShapeDataClass::AppendCutSegment(ShapeRecord r, const DPoint& start) {
  // The list counts from 1: slot 0 is not used, and CutSegmentCount is also the index of the last
  // entry.
  const int32_t index = CutSegmentCount + 1;
  if (index >= kCutSegmentLimit) {
    LogSystemError(41);
    return false;
  }
  // The vector only grows here. Entries beyond CutSegmentCount may be left from an earlier, longer
  // part and must not be read.
  if (CutSegments.size() <= static_cast<std::size_t>(index)) CutSegments.resize(static_cast<std::size_t>(index) + 1);
  CutSegments[static_cast<std::size_t>(index)] = {r, start};
  CutSegmentCount = index;
  return true;
}

int32_t T_ShapeDataClass::CollectParts(ShapeRecord r) {
  OriginX = r.Double(kPartX);
  OriginY = r.Double(kPartY);
  // Both lists start anew at the part's header, and the hook is chosen once there, so candidates
  // are gathered only for the one-stroke kinds.
  CutSegmentCount = 0;
  CandidateCount = 0;
  SegmentHook = IsStrokeKind(DuctKindOf(r)) ? &T_ShapeDataClass::CandidateHook : &T_ShapeDataClass::NoSegmentHook;
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::CollectMove(ShapeRecord r) {
  if (!AppendCutSegment(r, {CurX, CurY})) return kWalkError;
  CurX = OriginX + r.Double(kStepX);
  CurY = OriginY + r.Double(kStepY);
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::CollectMoveTo(ShapeRecord r) {
  CurX += r.Double(kStepX);
  CurY += r.Double(kStepY);
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::CollectLine(ShapeRecord r) {
  // Both ends of a Line are given from the part's origin, so it is listed twice: with the pen
  // position before it, and with its own first end.
  if (!AppendCutSegment(r, {CurX, CurY})) return kWalkError;
  CurX = OriginX + r.Double(kLineX1);
  CurY = OriginY + r.Double(kLineY1);
  if (!AppendCutSegment(r, {CurX, CurY})) return kWalkError;
  CurX = OriginX + r.Double(kLineX2);
  CurY = OriginY + r.Double(kLineY2);
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::CollectLineTo(ShapeRecord r) {
  if (!AppendCutSegment(r, {CurX, CurY})) return kWalkError;
  // The step is added before the hook runs, so a candidate's Start is the end point of its step,
  // while the list entry holds the point where the step begins.
  CurX += r.Double(kStepX);
  CurY += r.Double(kStepY);
  (this->*SegmentHook)(r);
  return kWalkGoOn;
}

void T_ShapeDataClass::CandidateHook(ShapeRecord r) {
  constexpr uint32_t kAll = kJointCurveSegment | kJointNoJoint | kJointStartCandidate;
  // All three bits are required; further candidates are dropped without a message once the list is
  // full.
  if ((r.JointWord() & kAll) != kAll || CandidateCount >= kCandidateLimit) return;
  Candidates[static_cast<std::size_t>(CandidateCount++)] = {r, {CurX, CurY}};
}

// --- Joint marks ---

int32_t T_ShapeDataClass::PartFrameParts(ShapeRecord r) {
  const double x = r.Double(kPartX);
  const double y = r.Double(kPartY);
  const double x1 = x + r.Double(kPartRelMinX);
  const double y1 = y + r.Double(kPartRelMinY);
  const double x2 = x + r.Double(kPartRelMaxX);
  const double y2 = y + r.Double(kPartRelMaxY);
  // The corners go round from (min x, min y) by (max x, min y), so index 2 is the corner opposite
  // index 0.
  PartFrame = {DPoint{x1, y1}, DPoint{x2, y1}, DPoint{x2, y2}, DPoint{x1, y2}};
  return kWalkEnd;
}

void T_ShapeDataClass::SetJointMarks() {
  if (!CurrentParts) return;
  PartFrameParts(CurrentParts);
  const int32_t kind = DuctKindOf(CurrentParts);
  if (kind == kKindCutRoundPlate || kind == kKindRoundFlange) {
    OppositeJoints();
    return;
  }
  if (IsStrokeKind(kind)) {
    OneStrokeEdgeJoints();
    return;
  }
  // The state set by a Move holds until the next Move, so the steps following a "not cut" Move get
  // no eligible mark.
  bool opening = false;
  for (int32_t i = 1; i <= CutSegmentCount; ++i) {
    const ShapeRecord r = CutSegments[static_cast<std::size_t>(i)].Record;
    if (r.Kind() == kKindMove) {
      opening = (r.JointWord() & kJointNotCut) != 0;
    } else if (r.Kind() == kKindLineTo && !opening && (r.Pen() & kPenCut) != 0 &&
               (r.JointWord() & kJointNoJoint) == 0) {
      r.SetJointWord(r.JointWord() | kJointEligible);
    }
  }
}

void T_ShapeDataClass::OppositeJoints() {
  // One joint goes on the first cut segment, the other on the curve segment whose start lies
  // farthest from it. Without any cut segment nothing is marked.
  ContourStart = {};
  Farthest = {};
  for (int32_t i = 1; i <= CutSegmentCount; ++i) {
    const CutSegment& s = CutSegments[static_cast<std::size_t>(i)];
    const uint32_t joint = s.Record.JointWord();
    if ((joint & kJointCutLine) != 0 && (joint & kJointNotCut) == 0) {
      ContourStart = s.Record;
      ContourStartPoint = s.Start;
      break;
    }
  }
  if (!ContourStart) return;
  double farthest = 0.0;
  for (int32_t i = 1; i <= CutSegmentCount; ++i) {
    const CutSegment& s = CutSegments[static_cast<std::size_t>(i)];
    if ((s.Record.JointWord() & (kJointCurveSegment | kJointHandOverCurve)) == 0) continue;
    const double d = GetDistance(ContourStartPoint, s.Start);
    // The comparison is strict, so of equally distant segments the first in the chain wins, and
    // one at distance 0 is never chosen.
    if (d > farthest) {
      farthest = d;
      Farthest = s.Record;
      FarthestPoint = s.Start;
    }
  }
  constexpr uint32_t kJoint = kJointEligible | kJointMark;
  ContourStart.SetJointWord(ContourStart.JointWord() | kJoint);
  if (Farthest) Farthest.SetJointWord(Farthest.JointWord() | kJoint);
}

void T_ShapeDataClass::OneStrokeEdgeJoints() {
  // Splits an upright edge so that its joints lie halfway between neighbouring heights, these
  // being the candidates and the part's lower and upper bounds. With bounds 0 and 100 and a
  // candidate at 40, the half gaps h are 20 and 30, so the joints lie at 20 and 70.
  const int32_t n = CandidateCount;
  if (n == 0) return;
  const ShapeRecord part = CurrentParts;
  std::vector<double> v(static_cast<std::size_t>(n) + 2);
  for (int32_t k = 0; k < n; ++k) v[static_cast<std::size_t>(k)] = Candidates[static_cast<std::size_t>(k)].Start.y;
  const double y = part.Double(kPartY);
  v[static_cast<std::size_t>(n)] = y + part.Double(kPartRelMinY);
  v[static_cast<std::size_t>(n) + 1] = y + part.Double(kPartRelMaxY);
  SortAscending(v.data(), n + 1);
  std::vector<double> h(static_cast<std::size_t>(n) + 1);
  for (int32_t k = 0; k <= n; ++k) {
    h[static_cast<std::size_t>(k)] = (v[static_cast<std::size_t>(k) + 1] - v[static_cast<std::size_t>(k)]) / 2.0;
  }
  std::vector<double> p(static_cast<std::size_t>(n) + 2);
  for (int32_t k = 1; k <= n; ++k) {
    p[static_cast<std::size_t>(k)] = h[static_cast<std::size_t>(k) - 1] + h[static_cast<std::size_t>(k)];
  }
  // The pieces h[0], p[1] to p[n + 1] add up to the whole height, as each half gap occurs twice:
  // 20 + 50 + 30 = 100.
  p[static_cast<std::size_t>(n) + 1] = h[static_cast<std::size_t>(n)];

  // The edge runs up from the (n + 1)-th Move and comes down two records later.
  ShapeRecord move;
  int32_t moves = 0;
  for (ShapeRecord r = part.Next(); r && r.Kind() != kKindEnd; r = r.Next()) {
    if (r.Kind() == kKindMove && ++moves == n + 1) {
      move = r;
      break;
    }
  }
  if (!move) return;
  const ShapeRecord up = move.Next();
  if (!up || up.Kind() == kKindEnd) return;
  // `down` is looked up before any piece is inserted; afterwards, two records on from `up` would
  // be one of the new pieces. The checks also come before the first change, so a part without such
  // an edge stays as it is.
  const ShapeRecord down = up.Next() ? up.Next().Next() : ShapeRecord{};
  if (!down || down.Kind() == kKindEnd) return;
  const uint32_t joint = up.JointWord() | kJointEligible | kJointMark;

  up.SetDouble(kStepY, h[0]);
  up.SetDouble(kStepBaseY, h[0]);
  ShapeRecord after = up;
  for (int32_t k = 1; k <= n + 1; ++k) {
    const ShapeRecord piece = InsertLineTo({0.0, p[static_cast<std::size_t>(k)]}, joint, after);
    if (!piece) return;
    after = piece;
  }
  down.SetDouble(kStepY, -p[static_cast<std::size_t>(n) + 1]);
  down.SetDouble(kStepBaseY, -p[static_cast<std::size_t>(n) + 1]);
  after = down;
  // Downwards the pieces come in reverse, with h[0] last: -30, -50, -20 in the example, so the
  // joints lie at the same heights as on the way up.
  for (int32_t k = n; k >= 0; --k) {
    const double length = k == 0 ? h[0] : p[static_cast<std::size_t>(k)];
    const ShapeRecord piece = InsertLineTo({0.0, -length}, joint, after);
    if (!piece) return;
    after = piece;
  }
}

// Sets only the slots of the record kinds named here. The walks depend on it: SelectTable picks a
// table, and WalkParts calls its handlers.
void T_ShapeDataClass::FillCutChainTables() {
  auto& cut = Handlers[kTableCutPoint];
  cut[kKindParts] = &T_ShapeDataClass::CutPointParts;
  cut[kKindMove] = &T_ShapeDataClass::CutPointMove;
  cut[kKindMoveTo] = &T_ShapeDataClass::CutPointMoveTo;
  cut[kKindLine] = &T_ShapeDataClass::GoOn;
  cut[kKindLineTo] = &T_ShapeDataClass::CutPointLineTo;

  auto& collect = Handlers[kTableCutSegments];
  collect[kKindParts] = &T_ShapeDataClass::CollectParts;
  collect[kKindMove] = &T_ShapeDataClass::CollectMove;
  collect[kKindMoveTo] = &T_ShapeDataClass::CollectMoveTo;
  collect[kKindLine] = &T_ShapeDataClass::CollectLine;
  collect[kKindLineTo] = &T_ShapeDataClass::CollectLineTo;

  Handlers[kTablePartFrame][kKindParts] = &T_ShapeDataClass::PartFrameParts;
}

}  // namespace nest
