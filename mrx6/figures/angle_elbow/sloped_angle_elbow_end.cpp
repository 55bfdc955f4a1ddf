// The two small views of a sloped angle elbow below its plan on the entry form: the front view looks
// along leg 1 at end 1's face with end 2's outline behind it, the side view looks at the elbow from its
// right-hand side with leg 1 running up and the heights to the right. Both show which corners the slope
// raises and how end 1's top/bottom offset shifts it against end 2; the heights are reduced to the
// view's size, widths and lengths are not.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/sloped/sloped_figures.h"
#include "mrx6/figures/sloped/sloped_views.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace sloped_angle_elbow_end {
namespace {

using P_ = Figure_Point;

// The height the views reduce to, by the scale's governing size.
double View_Limit(double b) {
  if (b <= 300) return 200;
  if (b <= 450) return 250;
  if (b <= 600) return 300;
  if (b <= 900) return 350;
  if (b <= 1500) return 600;
  if (b <= 2100) return 1100;
  return 1300;
}

// The corner heights by the raised corners: a end 1 outer (o1), b end 2 outer (o2), c end 1 inner (i1),
// d end 2 inner (i2); all 0 without a hand.
Sloped_Heights Corner_Heights(double h1, double h2, double up, bool left, bool right) {
  if (!left && !right) return {};
  Sloped_Heights h{h1, h1, h2, h2};
  const Sloped_Raised_Corners m = Sloped_Angle_Raised(Koubai_Muki);
  const bool inner = m.right_side == right;
  if (m.end1) (inner ? h.i1 : h.o1) += up;
  if (m.end2) (inner ? h.i2 : h.o2) += up;
  return h;
}

void Line(double x1, double y1, double x2, double y2, int16_t pen) { Pic_Line(x1, y1, x2, y2, pen); }

}  // namespace
}  // namespace sloped_angle_elbow_end

void Byouga_KoubaiErubo_End(double W1, double /*W2*/, const std::array<double, 13>& X, const std::array<double, 13>& Y,
                            double H1, double H2, double UP) {
  using namespace sloped_angle_elbow_end;
  if (Print_Mode != vb::Text_False) return;
  const Sloped_Layout lay = Sloped_Elbow_Layout(Scale_BaseSize);
  const double M = lay.Text_Gap, G = lay.Dim_Offset;
  const Sloped_Reduced r = Sloped_Reduce(H1, H2, UP, View_Limit(Scale_BaseSize));
  const bool left = Muki_LR == "左", right = Muki_LR == "右";
  const Sloped_Heights H = Corner_Heights(H1, H2, UP, left, right);
  const Sloped_Heights h = Corner_Heights(r.h1, r.h2, r.up, left, right);

  // Front view: end 1's face with both diagonals, end 2's outline dotted behind it.
  if (left || right) {
    Figure_Origin_X = Figure_Base_X + 600;
    Figure_Origin_Y = Figure_Base_Y + 1300;
    const double xi = X[1], xo = X[7];
    Line(0, 0, W1, 0, 2);
    Line(xi, h.i1, xo, h.o1, 2);
    Line(xi, 0, xi, h.i1, 2);
    Line(xo, 0, xo, h.o1, 2);
    Line(xi, 0, xo, h.o1, 2);
    Line(xi, h.i1, xo, 0, 2);
    Line(X[6], 0, X[12], 0, 6);
    Line(X[6], h.i2, X[12], h.o2, 6);
    Line(X[12], 0, X[12], h.o2, 6);
    Line(X[6], 0, X[6], h.i2, 2);
    Line(X[6], 0, X[1], 0, 2);
    Line(X[6], h.i2, X[1], h.i1, 2);
    if (Sloped_Texts_Shown()) {
      const double o = left ? 200 : -200;
      Pic_DimTextFix(X[6], 0, X[6], h.i2, 180, o, o, vb::CStr(H.i2));
      Pic_DimTextFix(xo, 0, xo, h.o1, 0, o, o, vb::CStr(H.o1));
      Pic_TextCenter(left ? X[1] - 2.4 * M : X[1] + 1.5 * M, h.i1 / 2, Sloped_Whole(H.i1));
    }
  }

  // Side view: x the height, y the length along leg 1.
  Figure_Origin_X = Figure_Base_X + 6000;
  Figure_Origin_Y = Figure_Base_Y - 1600;
  std::array<P_, 8> S{};
  const double s = r.TT > 0 ? r.t : 0;
  S[1] = {s + h.o2, Y[12]};
  S[2] = {S[1].x, Y[6]};
  S[3] = {S[1].x - h.o2, Y[12]};
  S[4] = {S[2].x - h.i2, Y[6]};
  S[5] = {S[1].x - r.b, 0};
  S[6] = {S[5].x - h.i1, 0};
  S[7] = {S[5].x - h.o1, 0};
  Sloped_Side_View(S, H, h, r, M, G);
}

}  // namespace mrx6
