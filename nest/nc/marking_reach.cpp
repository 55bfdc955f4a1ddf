#include "nest/nc/marking_reach.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "nest/draw/draw_class.h"
#include "nest/draw/vector_font.h"
#include "nest/model/sheet_model.h"
#include "nest/nc/laser_writer.h"
#include "nest/nc/nc_front.h"
#include "nest/nc/torvex_offsets.h"
#include "nest/nc/torvex_writer.h"
#include "nest/shape/part_table.h"
#include "nest/shape/shape_data.h"
#include "nest/shell/machine_setting.h"

namespace nest {

namespace {

namespace to = torvex_offset;

// A mark this close to the outline lies on it, and so on the part.
constexpr double kOnEdge = 0.05;

// The strokes of a text as the machine draws them: every pen-down line's two ends.
class StrokeSink : public T_DrawClass {
 public:
  explicit StrokeSink(std::function<void(const DPoint&)> point) : Point(std::move(point)) {}
  void MoveTo(double x, double y) override { pen_ = {x, y}; }
  void LineTo(double dx, double dy) override {
    Point(pen_);
    pen_.x += dx;
    pen_.y += dy;
    Point(pen_);
  }

 private:
  std::function<void(const DPoint&)> Point;
  DPoint pen_;
};

// A part's cut outline relative to its position: each run of cut steps from a pen-up point, and the cut
// circles. A run that does not come back to where it started (a lead-in before the contour) is taken as
// closed by a line back: the lead-in is then run twice over and encloses nothing.
struct Outline {
  std::vector<std::vector<DPoint>> Runs;
  std::vector<std::pair<DPoint, double>> Circles;
};

Outline OutlineOf(ShapeRecord part) {
  Outline o;
  DPoint at;
  for (ShapeRecord r = part.Next(); r && r.Kind() != kKindEnd; r = r.Next()) {
    if ((r.Pen() & kNCPenCut) == 0) continue;
    switch (r.Kind()) {
      case kKindMove:
        at = {r.Double(kStepX), r.Double(kStepY)};
        o.Runs.push_back({at});
        break;
      case kKindMoveTo:
        at = {at.x + r.Double(kStepX), at.y + r.Double(kStepY)};
        o.Runs.push_back({at});
        break;
      case kKindLineTo:
        if (o.Runs.empty()) o.Runs.push_back({at});
        at = {at.x + r.Double(kStepX), at.y + r.Double(kStepY)};
        o.Runs.back().push_back(at);
        break;
      case kKindArc:
        // A cut arc is taken by its chord; the hand-over cuts its curves as steps anyway.
        if (o.Runs.empty()) o.Runs.push_back({at});
        at = {at.x + r.Double(kArcX), at.y + r.Double(kArcY)};
        o.Runs.back().push_back(at);
        break;
      case kKindCircle:
        o.Circles.push_back({{at.x + r.Double(kCircleX), at.y + r.Double(kCircleY)}, r.Double(kCircleRadius)});
        break;
      default:
        break;
    }
  }
  return o;
}

double DistanceToSegment(const DPoint& p, const DPoint& a, const DPoint& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
  t = std::max(0.0, std::min(1.0, t));
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Inside the outline (its holes excepted) or on it.
bool OnPart(const Outline& o, const DPoint& p) {
  bool inside = false;
  for (const std::vector<DPoint>& run : o.Runs) {
    const std::size_t n = run.size();
    if (n < 2) continue;
    for (std::size_t i = 0; i < n; ++i) {
      const DPoint& a = run[i];
      const DPoint& b = run[(i + 1) % n];
      if (DistanceToSegment(p, a, b) <= kOnEdge) return true;
      if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
  }
  for (const auto& [centre, radius] : o.Circles) {
    const double d = std::hypot(p.x - centre.x, p.y - centre.y);
    if (std::fabs(d - radius) <= kOnEdge) return true;
    if (d < radius) inside = !inside;
  }
  return inside;
}

}  // namespace

MarkingReach MeasureMarkingReach(T_DuctSheetDataClass& sheet) {
  MarkingReach reach;
  const T_MachineSettingClass* machine = sheet.MachineSetting;
  if (machine == nullptr || sheet.Store == nullptr) return reach;
  const RecordImage& m = machine->Record();
  const int32_t type = m.U16(machine_offset::MachineType);
  // The marks the writer of the machine makes: the marking pen, part names, ribs and (but on the older
  // controller) fold lines as the machine's switches say.
  int16_t mask = kNCPenMarking;
  if (m.Flag(to::MarkPartName)) mask |= kNCPenPartName;
  if (m.Flag(to::MarkRib)) mask |= kNCPenRib;
  if (m.Flag(to::MarkFoldLine) && type != kMachineTypeBrenmore1) mask |= kNCPenFoldLine;
  const bool laser_family = type == kMachineTypeLaser || type == kMachineTypeDXF;
  // The laser and the DXF machine may hand texts over as texts, which they place themselves.
  const bool texts_as_strokes = !laser_family || !m.Flag(laser_offset::TextMarking);
  const bool all_parts = m.Flag(to::MarkAllParts);
  const bool alternating = m.Flag(to::AlternateMarking);

  DPoint origin;
  Outline outline;
  ShapeRecord part_now;
  auto mark = [&](const DPoint& p) {
    const double x = origin.x + p.x, y = origin.y + p.y;
    if (x < 0 || x > sheet.Width || y < 0 || y > sheet.Height) reach.OffSheet = true;
    if (!reach.OffPart && !OnPart(outline, p)) reach.OffPart = part_now;
  };
  StrokeSink sink(mark);
  T_VectorFontClass font(&sink);

  sheet.Store->ForEachParts([&](ShapeRecord part) {
    int16_t part_mask = mask;
    const bool turned = type == kMachineTypeBrenmore1 ? IsPartsMirror(part) : IsPartsMirror(part) != IsHeaderMirror(part);
    if (turned && !all_parts) {
      // A part lying the other way up is not marked, but when marking and cutting alternate it keeps its
      // ribs and fold lines.
      if (!alternating || type == kMachineTypeBrenmore1) return;
      part_mask = static_cast<int16_t>(part_mask & ~kNCPenPartName);
    }
    part_now = part;
    origin = {part.Double(kPartX), part.Double(kPartY)};
    outline = OutlineOf(part);
    const double angle = part.Double(kPartAngle);
    DPoint at;
    for (ShapeRecord r = part.Next(); r && r.Kind() != kKindEnd; r = r.Next()) {
      if ((r.Pen() & part_mask) == 0) continue;
      if (laser_family && (static_cast<uint16_t>(r.Pen()) & kLaserPenHidden) != 0) continue;
      switch (r.Kind()) {
        case kKindMove: at = {r.Double(kStepX), r.Double(kStepY)}; break;
        case kKindMoveTo: at = {at.x + r.Double(kStepX), at.y + r.Double(kStepY)}; break;
        case kKindLineTo:
          mark(at);
          at = {at.x + r.Double(kStepX), at.y + r.Double(kStepY)};
          mark(at);
          break;
        case kKindTextV:
          if (texts_as_strokes) font.DrawText(r.Bytes(), angle);
          break;
        default: break;
      }
    }
  });
  return reach;
}

}  // namespace nest
