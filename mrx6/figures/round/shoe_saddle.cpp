/*
 * Works out the outline of a shoe collar on a main pipe, draws that outline with its fold lines,
 * and computes the arc a rolled saddle plate spans. A shoe is calculated once and returned by
 * value, and the two drawing functions only read its points. No state is kept between calls.
 */
#include "mrx6/figures/round/shoe_saddle.h"

#include <cmath>
#include <cstddef>

#include "mrx6/common/numeric.h"
#include "mrx6/figures/round/branch_drawing.h"
#include "mrx6/figures/round/round_frame.h"
#include "mrx6/sketch/figure_primitives.h"

namespace mrx6 {

namespace round_shoe_saddle {
namespace {

using branch_drawing::Line;

constexpr int16_t Outline_Pen = 2, Hidden_Pen = 26;


}  // namespace
}  // namespace round_shoe_saddle

Round_Shoe Round_Shoe_Of(double x0, double line, double r, double R, double F, double lean, Station_Surface surface) {
  using namespace round_shoe_saddle;
  Round_Shoe s;
  const double into = surface == Station_Surface::Upper ? -1 : 1;  // into the main pipe from the line
  std::array<double, 13> u{}, d{};
  for (std::size_t i = 1; i < u.size(); ++i) {
    const double phi = 15.0 * static_cast<double>(i);
    u[i] = r - Mul_Cos(r, phi);
    d[i] = Station_Depth(R, r, phi);
  }
  s.Points[0] = {x0, line};
  for (std::size_t k = 1; k <= 6; ++k) s.Points[k] = {x0 + u[k], line + into * d[k]};
  // Points 6 and 7 both come from generator 6 (φ = 90), the upright one unshifted and the leaning
  // one shifted, so the curve steps sideways there. At k = 13 the depth is 0 and the shift is
  // F·tan lean.
  for (std::size_t k = 7; k <= 13; ++k) {
    const std::size_t i = k - 1;
    s.Points[k] = {x0 + u[i] + Mul_Tan(d[i] + F, lean), line + into * d[i]};
  }
  s.Fold_Top = {x0 + r, line - into * F};
  return s;
}

void Draw_Round_Shoe_Curve(const Round_Shoe& s) {
  using namespace round_shoe_saddle;
  for (std::size_t k = 1; k < s.Points.size(); ++k) Line(s.Points[k - 1], s.Points[k], Outline_Pen);
}

void Draw_Round_Shoe_Folds(const Round_Shoe& s) {
  using namespace round_shoe_saddle;
  Line(s.Fold_Top, s.Points[6], Hidden_Pen);
  Line(s.Fold_Top, s.Points[7], Hidden_Pen);
}

Round_Saddle_Arc Round_Saddle_Arc_Of(double R, double h) {
  using namespace round_shoe_saddle;
  Round_Saddle_Arc a;
  const double w = Root0(R * R - h * h);
  if (h > 0) {
    a.Alpha = 90 - Atn_Deg(w, h);
    a.Beta = 180 - 2 * a.Alpha;
  } else if (h == 0) {
    a.Beta = 180;
  } else {
    a.Alpha = std::fabs(Atn_Deg(h, w));
    a.Beta = 180 + 2 * a.Alpha;
  }
  if (h >= 0) {
    a.Start = a.Alpha;
    a.End = 180 - a.Alpha;
  } else {
    // With R = 100 and h = -50, α is 30 and β is 240, running from 330 through 0 to 210.
    a.Start = 360 - a.Alpha;
    a.End = 180 + a.Alpha;
  }
  a.Width = Arc_Len(R, a.Beta);
  return a;
}

}  // namespace mrx6
