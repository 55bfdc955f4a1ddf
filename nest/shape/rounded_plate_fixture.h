// A plate with rounded corners built record by record as the hand-over builds one, for the tests of the
// cut chains, the cutting route and the NC writers.
#pragma once
#include <array>
#include <cmath>
#include <vector>

#include "nest/shape/geometry.h"
#include "nest/shape/shape_data.h"

namespace nest::testing {

// A clockwise curve of the hand-over: a Control announcing it, its chords, and the Arc record itself.
struct CurveRun {
  ShapeRecord control;
  std::vector<ShapeRecord> chords;
  ShapeRecord arc;
};

// A quarter arc from the current point to `end` around `centre` (both relative to the current point), as
// two chords through the arc's middle, then the Arc record with `arc_pen` (the store's current pen when 0).
inline CurveRun AddQuarterArc(T_ShapeDataClass& s, DPoint end, DPoint centre, double radius, uint32_t chord_joint,
                              int16_t arc_pen = 0) {
  CurveRun c;
  c.control = s.AddControlCurrentPen(0x200, 3, static_cast<int16_t>(radius));
  // The middle of a quarter arc lies on the bisector of its two radii, `radius` from the centre.
  const DPoint bisector{-centre.x + end.x - centre.x, -centre.y + end.y - centre.y};
  const double length = std::hypot(bisector.x, bisector.y);
  const DPoint middle{centre.x + radius * bisector.x / length, centre.y + radius * bisector.y / length};
  c.chords.push_back(s.AddLineTo(middle, chord_joint | kJointHandOverCurve));
  c.chords.push_back(s.AddLineTo({end.x - middle.x, end.y - middle.y}, chord_joint | kJointHandOverCurve));
  ArcRecord arc;
  SetArcFromCenterOffset(arc, centre.x, centre.y, end.x, end.y);
  const int16_t pen = s.CurrentPen;
  if (arc_pen != 0) s.CurrentPen = arc_pen;
  c.arc = s.AddArc(arc, kJointHandOverCurve);
  s.CurrentPen = pen;
  return c;
}

// A 100 x 50 plate with corners of radius 10, outlined clockwise from (10, 0) as MRX6 develops it: the
// bottom-left corner, the left side, the top-left corner, and so on round; each straight side is a cut
// line, and the piece's end (a Control of code 2) follows the outline. Added to the open part.
struct RoundedPlate {
  ShapeRecord part, move;
  std::array<CurveRun, 4> corners;
  std::array<ShapeRecord, 4> sides;
  ShapeRecord piece_end;
};

inline void AddRoundedOutline(T_ShapeDataClass& s, RoundedPlate& p, uint32_t chord_joint, int16_t arc_pen) {
  p.move = s.AddMove({10, 0}, 0);
  p.corners[0] = AddQuarterArc(s, {-10, 10}, {0, 10}, 10, chord_joint, arc_pen);
  p.sides[0] = s.AddLineTo({0, 30}, kJointCutLine);
  p.corners[1] = AddQuarterArc(s, {10, 10}, {10, 0}, 10, chord_joint, arc_pen);
  p.sides[1] = s.AddLineTo({80, 0}, kJointCutLine);
  p.corners[2] = AddQuarterArc(s, {10, -10}, {0, -10}, 10, chord_joint, arc_pen);
  p.sides[2] = s.AddLineTo({0, -30}, kJointCutLine);
  p.corners[3] = AddQuarterArc(s, {-10, -10}, {-10, 0}, 10, chord_joint, arc_pen);
  p.sides[3] = s.AddLineTo({-80, 0}, kJointCutLine);
  p.piece_end = s.AddControlCurrentPen(2, 0, 0);
}

// The records of a curve, in chain order.
inline void AppendRun(std::vector<ShapeRecord>& chain, const CurveRun& c) {
  chain.push_back(c.control);
  chain.insert(chain.end(), c.chords.begin(), c.chords.end());
  chain.push_back(c.arc);
}

}  // namespace nest::testing
