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
  if (joined_) {
    const End to = Seam_Point(px, py, tx, ty, cs, arc);
    const double bx = to.X - last_.X, by = to.Y - last_.Y;
    if (std::hypot(bx, by) > Join_Least) joins_.push_back({at, bx, by});
  }
  last_ = Seam_Point(qx, qy, ux, uy, ce, arc);
  joined_ = true;
}

void Seam_Joins::Straight(std::size_t at, double px, double py, double dx, double dy, const std::string& cs,
                          const std::string& ce) {
  const double len = std::hypot(dx, dy);
  if (!(len > 0)) return;
  Element(at, px, py, dx / len, dy / len, cs, px + dx, py + dy, dx / len, dy / len, ce, false);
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

void Seam_Joins::Put() const {
  double x = 0, y = 0;
  for (std::size_t i = start_ + 3; i + 2 < static_cast<std::size_t>(Outline_Cnt);) {
    const double code = Outline_List[i];
    x += Outline_List[i + 1], y += Outline_List[i + 2];
    i += code == Op::Arc_CCW || code == Op::Arc_CW ? 5 : 3;
  }
  if (std::hypot(x, y) <= Closed_Within) return;
  for (std::size_t k = joins_.size(); k-- > 0;) {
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
