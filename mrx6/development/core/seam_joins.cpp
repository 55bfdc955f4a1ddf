#include "mrx6/development/core/seam_joins.h"

#include <algorithm>
#include <cmath>

#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/settings/seam_settings.h"

namespace mrx6 {

namespace {
// A join shorter than this is left out: the seam lines meet within what a cut shows.
constexpr double Join_Least = 0.001;
// A contour that misses its start by no more than this is closed.
constexpr double Closed_Within = 0.01;
const std::string Fold_Notch = "ハゼ折り線Vノッチカット";
}  // namespace

// Where the element leaves the plate edge: on its seam line when the end is uncut, at the bottom of the
// notch for the fold-line V notch, on the plate edge for any other cut.
Seam_Joins::End Seam_Joins::Seam_Point(double px, double py, double tx, double ty, const std::string& cut, bool arc) {
  double off = 0;
  if (cut == Tuma_Cut_None) {
    off = Haze_Siro;
  } else if (cut == Fold_Notch) {
    const double notch = HazeCut_Table[static_cast<std::size_t>(Haze_Row)].折線Ｖノッチ_ha2;
    off = Haze_Siro - (arc ? notch : std::min(notch, Haze_Siro));
  }
  return {px - off * ty, py + off * tx};
}

void Seam_Joins::Element(std::size_t at, double px, double py, double tx, double ty, const std::string& cs, double qx,
                         double qy, double ux, double uy, const std::string& ce, bool arc) {
  if (after_edge_ && cs == Tuma_Cut_None) {
    // The edge left the pen its allowance past its corner; this seam line starts off it where the edge
    // meets it out of square.
    const End to = Seam_Point(px, py, tx, ty, cs, arc);
    const double bx = to.X - (edge_x_ + Haze_Siro * edge_dx_), by = to.Y - (edge_y_ + Haze_Siro * edge_dy_);
    if (std::hypot(bx, by) > Join_Least) {
      Join j{at, bx, by};
      j.Into_Step = edge_last_ != No_Step, j.Step = edge_last_;
      joins_.push_back(j);
    }
  }
  after_edge_ = false;
  if (joined_) {
    const End to = Seam_Point(px, py, tx, ty, cs, arc);
    const double bx = to.X - last_.X, by = to.Y - last_.Y;
    // Turning to the left of the walk, towards the seam.
    const bool inwards = last_ux_ * ty - last_uy_ * tx > 0;
    const bool crossing = crossings_ && inwards && last_uncut_ && cs == Tuma_Cut_None;
    if (std::hypot(bx, by) > Join_Least) joins_.push_back({at, bx, by, crossing, last_at_});
  }
  last_ = Seam_Point(qx, qy, ux, uy, ce, arc);
  last_off_ = ce == Tuma_Cut_None ? Haze_Siro : 0;
  last_at_ = at;
  last_ux_ = ux, last_uy_ = uy;
  last_uncut_ = ce == Tuma_Cut_None;
  joined_ = true;
}

void Seam_Joins::Straight(std::size_t at, double px, double py, double dx, double dy, const std::string& cs,
                          const std::string& ce) {
  const double len = std::hypot(dx, dy);
  if (!(len > 0)) return;
  Element(at, px, py, dx / len, dy / len, cs, px + dx, py + dy, dx / len, dy / len, ce, false);
}

void Seam_Joins::Into_Connection(std::size_t at, double cx, double cy, double dx, double dy) {
  if (joined_ && last_uncut_) {
    const double bx = cx - last_off_ * dx - last_.X, by = cy - last_off_ * dy - last_.Y;
    if (std::hypot(bx, by) > Join_Least) {
      Join j{at, bx, by};
      j.Into_Step = true, j.Step = at;
      joins_.push_back(j);
    }
  }
  joined_ = false;
  after_edge_ = false;
}

void Seam_Joins::From_Connection(std::size_t at, double cx, double cy, double dx, double dy) {
  joined_ = false;
  const auto end = static_cast<std::size_t>(Outline_Cnt);
  std::size_t last = at;
  while (last < end && last + (Outline_List[last] == Op::Arc_CCW || Outline_List[last] == Op::Arc_CW ? 5 : 3) < end)
    last += Outline_List[last] == Op::Arc_CCW || Outline_List[last] == Op::Arc_CW ? 5 : 3;
  after_edge_ = true;
  edge_x_ = cx, edge_y_ = cy, edge_dx_ = dx, edge_dy_ = dy;
  edge_last_ = last < end ? last : No_Step;
}

void Seam_Joins::Arc(std::size_t at, double ax, double ay, double bx, double by, double cx, double cy, double ox,
                     double oy, const std::string& cs, const std::string& ce) {
  const double ra = std::hypot(ax - ox, ay - oy), rc = std::hypot(cx - ox, cy - oy);
  if (!(ra > 0) || !(rc > 0)) {
    Break();
    return;
  }
  // The tangents at the ends, each turned the way the arc runs through its middle point.
  double tx = -(ay - oy) / ra, ty = (ax - ox) / ra;
  if (tx * (bx - ax) + ty * (by - ay) < 0) tx = -tx, ty = -ty;
  double ux = -(cy - oy) / rc, uy = (cx - ox) / rc;
  if (ux * (cx - bx) + uy * (cy - by) < 0) ux = -ux, uy = -uy;
  Element(at, ax, ay, tx, ty, cs, cx, cy, ux, uy, ce, true);
}

namespace {

struct Point {
  double x = 0, y = 0;
};
Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(double k, Point a) { return {k * a.x, k * a.y}; }
double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
double Length(Point a) { return std::hypot(a.x, a.y); }

// One seam line of the outline, from `start` by `move`: a straight, or an arc about `centre`.
struct Seam_Line {
  bool arc = false, ccw = false;
  Point start, move, centre;
  double Radius() const { return Length(start - centre); }
};

// The places where the two seam lines, each drawn on past its ends (a straight as its line, an arc as its
// circle), cross.
std::vector<Point> Crossings(const Seam_Line& a, const Seam_Line& b) {
  std::vector<Point> out;
  const auto line_circle = [&out](Point p, Point v, Point o, double r) {
    // |p + s v - o| = r, v of unit length.
    const Point w = p - o;
    const double half = Dot(v, w), c = Dot(w, w) - r * r, d = half * half - c;
    if (d < 0) return;
    for (const double s : {-half - std::sqrt(d), -half + std::sqrt(d)}) out.push_back(p + s * v);
  };
  if (!a.arc && !b.arc) {
    const double den = Cross(a.move, b.move);
    if (std::fabs(den) < 1e-12 * Length(a.move) * Length(b.move)) return out;
    out.push_back(a.start + (Cross(b.start - a.start, b.move) / den) * a.move);
  } else if (a.arc != b.arc) {
    const Seam_Line& l = a.arc ? b : a;
    const Seam_Line& c = a.arc ? a : b;
    const double len = Length(l.move);
    if (len > 0) line_circle(l.start, (1 / len) * l.move, c.centre, c.Radius());
  } else {
    const Point d = b.centre - a.centre;
    const double D = Length(d), ra = a.Radius(), rb = b.Radius();
    if (!(D > 0) || D > ra + rb || D < std::fabs(ra - rb)) return out;
    const double along = (D * D + ra * ra - rb * rb) / (2 * D);
    const double h = std::sqrt(std::max(0.0, ra * ra - along * along));
    const Point m = a.centre + (along / D) * d, n = {-d.y / D, d.x / D};
    out.push_back(m + h * n);
    out.push_back(m - h * n);
  }
  return out;
}

Seam_Line Line_At(std::size_t i, Point start) {
  const double code = Outline_List[i];
  Seam_Line l;
  l.arc = code == Op::Arc_CCW || code == Op::Arc_CW;
  l.ccw = code == Op::Arc_CCW;
  l.start = start;
  l.move = {Outline_List[i + 1], Outline_List[i + 2]};
  if (l.arc) l.centre = start + Point{Outline_List[i + 3], Outline_List[i + 4]};
  return l;
}

std::size_t Entry_Size(std::size_t i) {
  const double code = Outline_List[i];
  return code == Op::Arc_CCW || code == Op::Arc_CW ? 5 : 3;
}

}  // namespace

// The last entry of the element before the join ends on its seam line at the kink and the first of the
// element after starts on its own, the join apart: where the two cross within a few joins' lengths of
// the kink, behind the one's end and ahead of the other's start, the one is ended and the other started
// there, and no join is put.
bool Seam_Joins::Cut_Crossing(const Join& j) {
  std::size_t last = j.From;
  while (last + Entry_Size(last) < j.At) last += Entry_Size(last);
  if (last + Entry_Size(last) != j.At) return false;
  const Point join{j.DX, j.DY};
  // The kink's seam point of the element before at the origin.
  const Seam_Line before = Line_At(last, Point{} - Point{Outline_List[last + 1], Outline_List[last + 2]});
  const Seam_Line after = Line_At(j.At, join);
  const double reach = 2 * Length(join) + Join_Least;
  const std::vector<Point> xs = Crossings(before, after);
  const Point* best = nullptr;
  for (const Point& x : xs)
    if (best == nullptr || Length(x - 0.5 * join) < Length(*best - 0.5 * join)) best = &x;
  if (best == nullptr) return false;
  const Point x = *best;
  if (Length(x) > reach || Length(x - join) > reach) return false;
  if (Length(x) >= Length(before.move) || Length(x - join) >= Length(after.move)) return false;
  // Behind the end of the one and ahead of the start of the other, by their directions at the kink.
  const auto tangent = [](const Seam_Line& l, Point at) {
    if (!l.arc) return l.move;
    const Point r = at - l.centre;
    const Point t{-r.y, r.x};  // counter-clockwise
    return l.ccw ? t : Point{} - t;
  };
  if (Dot(x, tangent(before, Point{})) >= 0) return false;
  if (Dot(x - join, tangent(after, join)) <= 0) return false;
  Outline_List[last + 1] += x.x, Outline_List[last + 2] += x.y;
  const Point shift = join - x;
  Outline_List[j.At + 1] += shift.x, Outline_List[j.At + 2] += shift.y;
  if (after.arc) Outline_List[j.At + 3] += shift.x, Outline_List[j.At + 4] += shift.y;
  return true;
}

// A join at a connection edge taken into the edge's straight step beside it, where that step is long
// enough to take it without turning back: the seam line runs on into the edge's step as one cut.
bool Seam_Joins::Into_Step(const Join& j) {
  if (Outline_List[j.Step] != Op::Line) return false;
  const Point step{Outline_List[j.Step + 1], Outline_List[j.Step + 2]};
  if (Length(step) < 4 * std::hypot(j.DX, j.DY)) return false;
  Outline_List[j.Step + 1] += j.DX, Outline_List[j.Step + 2] += j.DY;
  return true;
}

void Seam_Joins::Put() const {
  double x = 0, y = 0;
  for (std::size_t i = start_ + 3; i + 2 < static_cast<std::size_t>(Outline_Cnt);) {
    const double code = Outline_List[i];
    x += Outline_List[i + 1], y += Outline_List[i + 2];
    i += code == Op::Arc_CCW || code == Op::Arc_CW ? 5 : 3;
  }
  if (std::hypot(x, y) <= Closed_Within) return;
  // The crossings first: they leave every entry where it is.
  std::vector<bool> cut(joins_.size(), false);
  for (std::size_t k = 0; k < joins_.size(); ++k) {
    cut[k] = (joins_[k].Crossing && Cut_Crossing(joins_[k])) || (joins_[k].Into_Step && Into_Step(joins_[k]));
  }
  for (std::size_t k = joins_.size(); k-- > 0;) {
    if (cut[k]) continue;
    const Join& j = joins_[k];
    const std::size_t end = static_cast<std::size_t>(Outline_Cnt);
    const double mark = Outline_List[end];
    Stream_Put(Outline_List, Outline_Cnt, {0, 0, 0});  // room for the move, the list's bound checked
    Outline_List[end] = mark;
    for (std::size_t i = end + 1; i-- > j.At;) Outline_List[i + 3] = Outline_List[i];  // with the end mark
    Outline_List[j.At] = Op::Line, Outline_List[j.At + 1] = j.DX, Outline_List[j.At + 2] = j.DY;
  }
}

}  // namespace mrx6
