/*
 * Rewrites the record chain of a duct part in three passes: CheckShape counts the outlines,
 * collects the records to change with their absolute end points, and only then edits those records
 * and inserts new ones. StepOf and After are the readers the passes share. The collected segments
 * keep the old coordinates, so a record already rewritten does not disturb the sums for the next
 * one.
 */
#include "nest/windows/shape_check.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "nest/shape/geometry.h"
#include "nest/shape/part_table.h"
#include "nest/shape/shape_data.h"
#include "nest/shell/message_log.h"
#include "platform/geometry/curves.h"

namespace nest {

namespace {

using vb::Segment2;

DPoint StepOf(ShapeRecord r) { return {r.Double(kStepX), r.Double(kStepY)}; }

// The next record of the chain, none after the End record.
ShapeRecord After(ShapeRecord r) { return r.Kind() == kKindEnd ? ShapeRecord() : r.Next(); }

}  // namespace

bool T_ShapeDataCheckClass::CheckShape(ShapeRecord part) {
  if (!part || !IsDuctKind(part, kDuctKindOneStrokeElbow)) return false;

  // The outlines are counted up to the second control record, which closes the developed plate.
  int32_t moves = 0;
  int32_t controls = 0;
  for (ShapeRecord r = part; r; r = After(r)) {
    if (r.Kind() == kKindControl && ++controls == 2) break;
    if (r.Kind() == kKindMove) ++moves;
  }
  // Each outline but the last gives two segments, its first and its last, so 3 outlines want 4.
  // With the four reference steps, 14 outlines fill the limit exactly (26 + 4 = 30) and 15 are
  // refused (28 + 4 = 32).
  const int32_t wanted = moves > 1 ? 2 * (moves - 1) : 0;
  if (wanted + 4 > kSegmentLimit) {
    T_DuctPartsDataClass* data = PartsDataOf(part);
    ShapeModelServices* model = GetShapeModelServices();
    const std::string name = data != nullptr && model != nullptr ? model->PartsName(data) : std::string();
    WarningWords(135, 0, 0, 0, name + " : " + std::to_string(moves));
    return false;
  }

  // Collecting first, changing afterwards: a part whose records run out keeps every bit it had.
  std::vector<Segment2> segments;
  std::vector<ShapeRecord> chosen;
  std::vector<ShapeRecord> walked;
  DPoint current, previous;
  ShapeRecord last_line;
  bool first_pending = false;
  bool in_lines = false;
  ShapeRecord stop;
  for (ShapeRecord r = part; r; r = After(r)) {
    if (r.Kind() == kKindMove) {
      if (in_lines) {
        chosen.push_back(last_line);
        segments.push_back({previous, current});
        in_lines = false;
      }
      current = StepOf(r);
      first_pending = true;
    } else if (r.Kind() == kKindLineTo) {
      walked.push_back(r);
      previous = current;
      last_line = r;
      Segment2 s{current, {}};
      current = {current.x + r.Double(kStepX), current.y + r.Double(kStepY)};
      if (first_pending) {
        s.b = current;
        segments.push_back(s);
        chosen.push_back(r);
        first_pending = false;
      }
      in_lines = true;
    }
    // The last wanted segment is added when the Move of the final outline comes up, so the walk
    // stops on that Move with current already at the outline's start.
    if (wanted > 0 && static_cast<int32_t>(segments.size()) >= wanted) {
      stop = r;
      break;
    }
  }
  if (wanted == 0) {
    for (ShapeRecord r : walked) r.SetJointWord(r.JointWord() | kJointStartCandidate);
    return true;
  }
  if (!stop) return false;

  // The reference steps start at the second record after the one the walk stopped at.
  ShapeRecord ref = After(stop);
  if (ref) ref = After(ref);
  for (int32_t k = 0; k < 4; ++k) {
    if (!ref || ref.Kind() == kKindEnd) return false;
    const DPoint step = StepOf(ref);
    segments.push_back({current, {current.x + step.x, current.y + step.y}});
    current = segments.back().b;
    ref = After(ref);
  }

  for (ShapeRecord r : walked) r.SetJointWord(r.JointWord() | kJointStartCandidate);
  // Segment number wanted is the first reference step, so a is the x before the reference steps
  // and b the x after two of them.
  double a = segments[static_cast<std::size_t>(wanted)].a.x;
  double b = segments[static_cast<std::size_t>(wanted) + 2].a.x;
  double sign = 1.0;
  for (int32_t e = 0; e < wanted; ++e) {
    const Segment2& s = segments[static_cast<std::size_t>(e)];
    const ShapeRecord r = chosen[static_cast<std::size_t>(e)];
    const double x = sign * std::fabs(a - s.a.x);
    r.SetDouble(kStepX, x);
    r.SetDouble(kStepBaseX, x);
    // The bits for the inserted record are read before r's own word changes; in the even case the
    // no-joint bit given to r would otherwise pass to the new record too.
    uint32_t joint = 0;
    if (e % 2 == 1) {
      joint = r.JointWord() | kJointNoJoint;
      r.SetJointWord(r.JointWord() | kJointCurveSegment);
    } else {
      joint = r.JointWord() & ~kJointCutLine;
      r.SetJointWord(r.JointWord() | kJointNoJoint);
    }
    InsertLineToInPart(part, {sign * std::fabs(s.b.x - a), 0.0}, joint, r);
    // The swap after each even segment and the turn of sign after each odd one give the references
    // in the order a, b, b, a with the signs +, +, -, -.
    if (e % 2 == 1) {
      sign = -sign;
    } else {
      std::swap(a, b);
    }
  }
  return true;
}

}  // namespace nest
