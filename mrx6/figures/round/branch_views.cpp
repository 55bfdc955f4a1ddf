/*
 * Works out where a round branch's generators meet its main pipe and draws that curve in the side
 * view, then draws the branch standing on the main circle in the end view. Round_Station_Curve
 * supplies the stations for both views; Round_Branch_Curve_Of turns them into side view points,
 * which the two drawing overloads join up. The end view functions draw from the shared figure
 * origin, so Round_End_View_At has to run before them.
 */
#include "mrx6/figures/round/branch_views.h"

#include <cstddef>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/figures/round/branch_drawing.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"

namespace mrx6 {

namespace round_branch_views {
namespace {

using branch_drawing::Line;

constexpr int16_t Outline_Pen = 2, Centre_Pen = 25;


}  // namespace
}  // namespace round_branch_views

Round_Branch_Curve Round_Branch_Curve_Of(double foot, double r, double F, double r1, double theta,
                                         Station_Surface surface) {
  using namespace round_branch_views;
  Round_Branch_Curve c;
  c.Stations = Round_Station_Curve(r, F, r1, surface);
  const bool upper = surface == Station_Surface::Upper;
  const double line = upper ? 2 * r1 : 0;
  c.Points[0] = {foot, line};
  for (std::size_t k = 1; k < c.Points.size(); ++k) {
    const Round_Station& s = c.Stations[k];
    const double depth = upper ? line - s.H : s.H;
    // An upright branch's generators run straight down; tan 90° is no exact infinity.
    const double back = theta == 90 ? 0 : Div_Tan(depth, theta);
    // K / sin θ is the spread along the main's line and back the drift on the way into the pipe:
    // at θ 45°, K 100 and depth 50 the point lies 141.4 − 50 = 91.4 past the foot.
    c.Points[k] = {foot + Div_Sin(s.K, theta) - back, s.H};
  }
  return c;
}

void Draw_Round_Branch_Curve(const Round_Branch_Curve& c, double F, double r1, Round_Pt far_foot) {
  using namespace round_branch_views;
  const std::size_t last = c.Points.size() - 1;
  for (std::size_t k = 0; k < last; ++k) {
    const Round_Pt to = k + 1 == last && F < r1 ? far_foot : c.Points[k + 1];
    Line(c.Points[k], to, Outline_Pen);
  }
}

void Draw_Round_Branch_Curve(const Round_Branch_Curve& c) {
  using namespace round_branch_views;
  for (std::size_t k = 0; k + 1 < c.Points.size(); ++k) Line(c.Points[k], c.Points[k + 1], Outline_Pen);
}

double Round_Station_Across(double F, double r, const Round_Station& s) { return F - Mul_Sin(r, s.Phi); }

void Round_End_View_At(double dy, double dx) {
  using namespace round_branch_views;
  // Counted from the base rather than the current origin, so a repeated call lands on the same
  // spot instead of moving on.
  Figure_Origin_X = Figure_Base_X + dx;
  Figure_Origin_Y = Figure_Base_Y + dy;
}

void Draw_Round_End_Main(double r1, int16_t pen) { Pic_Circle(r1, r1, r1, 0, 357, 1, pen); }

void Draw_Round_End_Main_Centres(double r1) {
  using namespace round_branch_views;
  Pic_Line(-20, r1, 2 * r1 + 20, r1, Centre_Pen);
  Pic_Line(r1, 2 * r1 + 20, r1, -20, Centre_Pen);
}

void Draw_Round_End_Branch(double r1, const Round_End_Branch& b) {
  using namespace round_branch_views;
  const bool upper = b.surface == Station_Surface::Upper;
  const double sign = upper ? 1 : -1;
  const double xl = b.F - b.r, xr = b.F + b.r;
  // With r1 250, F 250 and r 150 the left side stands at 100, where the circle is 200 from the
  // main axis: y is 450 for an upper branch and 50 for a lower one.
  const double yl = r1 + sign * Root0(r1 * r1 - (r1 - xl) * (r1 - xl));
  const double yr = r1 + sign * Root0(r1 * r1 - (xr - r1) * (xr - r1));
  Line({xl, b.end}, {xl, yl}, Outline_Pen);
  Line({xr, b.end}, {xr, yr}, Outline_Pen);
  if (b.upright) {
    Line({xl, b.end}, {xr, b.end}, Outline_Pen);
  } else {
    const Round_Stations st = Round_Station_Curve(b.r, b.F, r1, b.surface);
    for (std::size_t k = 0; k + 1 < st.size(); ++k) {
      const double z0 = Mul_Cos(Mul_Sin(b.r, st[k].Phi), b.theta);
      const double z1 = Mul_Cos(Mul_Sin(b.r, st[k + 1].Phi), b.theta);
      // One walk through the stations draws the whole ellipse: the second line of each pair is the
      // first turned by 180° about {F, end}.
      Line({xl + st[k].K, b.end + z0}, {xl + st[k + 1].K, b.end + z1}, Outline_Pen);
      Line({xr - st[k].K, b.end - z0}, {xr - st[k + 1].K, b.end - z1}, Outline_Pen);
    }
  }
  if (b.axis_beyond) Pic_Line(b.F, b.end + sign * *b.axis_beyond, b.F, upper ? 2 * r1 - 30 : 30, Centre_Pen);
  // An upright branch already has its end line at this height.
  if (!b.upright) Pic_Line(xl - 20, b.end, xr + 20, b.end, Centre_Pen);
}

}  // namespace mrx6
