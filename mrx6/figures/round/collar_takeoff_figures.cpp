/*
 * Draws the side views of the two take-off collars, adds an end view on the entry form and shows
 * the area. Each drawing function unpacks its sizes in slot order, works out the corner points P,
 * passes the diameters to Round_Figure_Sizes, starts the figure, and then draws dimensions,
 * outlines and the meeting curve. The end view moves the shared figure origin and leaves it there,
 * so it has to follow everything drawn in side view coordinates.
 */
#include "mrx6/figures/round/collar_takeoff_figures.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/round/branch_views.h"
#include "mrx6/figures/round/branch_drawing.h"
#include "mrx6/figures/round/round_frame.h"
#include "mrx6/figures/round/shoe_saddle.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace round_collar_takeoff_figures {
namespace {

using namespace Sym;

constexpr int16_t Mark_Pen = 1, Outline_Pen = 2, Saddle_Pen = 3, Centre_Pen = 25, Hidden_Pen = 26;
// Slot order is argument order: Byouga_MaruPinky reads a[0] as Sita1 through to a[9] as F2, so a
// slot moved here must move there too.
constexpr std::array<int16_t, 10> kPinkySlots = {Sita1, W1, W2, L1, C1, C2, C3, C4, F1, F2};
constexpr std::array<int16_t, 8> kOPinkySlots = {W1, W2, F1, S1, C1, C2, C3, C4};

using namespace branch_drawing;
void Scaled_Dim(int sym, Pt a, Pt b, double angle, const Round_Branch_Band& band) {
  Pic_DimPair(Size_Box(sym), 0, a.x, a.y, b.x, b.y, 0, angle, band.Offset, band.Distance);
}

// What the take-off collars work out before they draw (the dispatcher keeps their sizes): the enables and the
// larger of the main pipe's and the collar's diameters.
void MaruPinky_Work_Out(Figure_Args a) {
  Round_Figure_Sizes({a[1], a[2]});
}
void MaruOPinky_Work_Out(Figure_Args a) {
  Round_Figure_Sizes({a[0], a[1]});
}

}  // namespace
}  // namespace round_collar_takeoff_figures

void Byouga_MaruPinky(Figure_Args a) {
  using namespace round_collar_takeoff_figures;
  const double theta = a[0], D1 = a[1], D2 = a[2], Ls = a[3], Cb = a[4], Ca = a[5], Cd = a[6], Cs = a[7],
               Fl = a[8], Fc = a[9];
  // t is how much longer the near side is than the far one, because the end is square to the
  // collar's axis. At θ 45° and W2 200 it is 200; with F1 100 the near side is 300 long and the
  // far side 100.
  const double R = D1 / 2, r = D2 / 2, t = Div_Tan(D2, theta);
  // The main runs 70 past the saddle at both ends: the saddle spans 70 to xr, and x_end is xr +
  // 70.
  const double xh = Cb + 70, xr = 70 + Cb + Cs + Ca, x_end = Cb + Ca + Cs + 140;
  const std::array<Pt, 8> P = {Pt{0, 0},
                               Pt{0, D1},
                               Pt{xh, D1},
                               Along({xh, D1}, t + Fl, theta),
                               Along({xh + Cs, D1}, Fl, theta),
                               Pt{xh + Cs, D1},
                               Pt{x_end, D1},
                               Pt{x_end, 0}};
  // Where the collar's side generators meet the main pipe; a collar wider than its main (sizes that never
  // passed the check) meets it on the axis.
  const double meet = R + Root0(R * R - r * r);
  const double yb = meet - Cd;
  const Pt centre{P[3].x + Mul_Sin(r, theta), P[3].y - Mul_Cos(r, theta)};
  // The length on the centre line from the collar's end to the main axis, so that foot lands at
  // height R; the area uses it too. For R 250, r 100, F1 100 and θ 45° it is 353.6 + 100 + 100 =
  // 553.6.
  const double axis = Div_Sin(R, theta) + Fl + Div_Tan(r, theta);
  const Pt foot = Along(centre, -axis, theta);
  MaruPinky_Work_Out(a);
  Round_Figure_Start({D1, Ls});
  const bool printed = Round_Printed(), upright = theta == 90, saddle = Cb > 0;
  const Round_Branch_Band band = Round_Branch_Band_Of(Scale_BaseSize);

  if (!printed) {
    Pic_TextCenter(P[5].x + 70, P[5].y + 50, "θ");
    Pic_Circle(P[5].x, P[5].y, 50, 0, theta, 1, Mark_Pen);
    Pic_TextAbs(300, 1500, Cap_UpAngle);
    Pic_SizeBoxAbs(Size_Box(Sita1), 100, 1300);
    Dim(W1, P[0], P[1], 180, 400, 100);
  } else {
    Pic_TextXY(Round_Angle_Text("上側角度", theta), 0, 0);
    Text_Dim(P[0], P[1], 180, 300, 350, Round_Diameter_Text(D1));
  }
  // The C1 box stays on the entry form without a saddle, where typing a length makes one.
  const bool c1_line = !printed || saddle;
  const bool lengths = saddle && (printed || Round_Box_Has_Text(C2));
  if (!upright) {
    Scaled_Dim(W2, P[3], P[4], theta, band);
    // The near side is t + F1 long, so F1 is measured from t above its foot, straight across the
    // collar from the far foot.
    Scaled_Dim(F1, Along(P[2], t, theta), P[3], theta + 90, band);
    if (c1_line) Dim(C1, {70, 0}, {xh, 0}, 270, 250, -100);
    if (saddle) Dim(C2, {xh + Cs, 0}, {xr, 0}, 270, 250, -100);
  } else {
    Dim(W2, P[3], P[4], 90, 600, -100);
    Dim(F1, {0, D1}, {0, D1 + Fl}, 180, printed ? 300 : 400, 100);
    if (c1_line) Dim(C1, {70, P[3].y}, {xh, P[4].y}, 90, 600, printed ? 200 : 350);
    if (saddle) Dim(C2, P[4], {xr, P[4].y}, 90, 600, printed ? 200 : 350);
  }
  if (saddle) Dim(C3, {xr, yb}, {xr, yb + Cd}, 0, printed ? 150 : 200, printed ? 150 : 100);
  if (lengths && !upright) Text_Dim({xh, 0}, {xh + Cs, 0}, 270, 250, 200, Whole(Cs));
  // A leaning collar already has C1, the cut length and C2 in a row at offset 250 below the pipe,
  // so the whole length goes further out.
  if (lengths) Text_Dim({70, 0}, {xr, 0}, 270, upright ? 300 : 700, -50, Whole(Ls));

  // The main pipe is a reference only.
  Line(P[0], P[1], Centre_Pen);
  // The top line is left open from P[2] to P[5], where the collar stands.
  Line(P[1], P[2], Centre_Pen);
  Line(P[5], P[6], Centre_Pen);
  Line(P[6], P[7], Centre_Pen);
  Line(P[7], P[0], Centre_Pen);
  Line(P[2], P[3], Outline_Pen);
  Line(P[3], P[4], Outline_Pen);
  Line(P[4], P[5], Outline_Pen);
  if (saddle) {
    Line({70, D1}, P[2], Outline_Pen);
    Line({xr, D1}, P[5], Outline_Pen);
    Line({70, D1}, {70, yb}, Outline_Pen);
    Line({xr, D1}, {xr, yb}, Outline_Pen);
    Line({70, yb}, {xr, yb}, Outline_Pen);
  }
  Pic_Line(-30, R, x_end + 30, R, Centre_Pen);
  Line(Along(centre, 30, theta), Along(foot, -30, theta), Centre_Pen);
  if (!upright) {
    Line(P[5], Across(P[5], D2 + 50, theta), Hidden_Pen);
    Line(P[4], Across(P[3], 50, theta), Hidden_Pen);
  }
  Draw_Round_Branch_Curve(Round_Branch_Curve_Of(xh, r, Fc, R, theta, Station_Surface::Upper));

  // The saddle's lower edges, seen along the main pipe, stand h above its centre.
  const double h = Root0(R * R - (R - (Fc - r)) * (R - (Fc - r))) - Cd;
  // h is taken at the collar's near edge: with R 250, r 100 and Fc 200 that edge is 150 from the
  // main's centre, the circle stands 200 high there, and a C3 of 50 leaves h at 150.
  const Round_Saddle_Arc arc = Round_Saddle_Arc_Of(R, h);
  if (!printed) {
    const double ye = D1 + Mul_Sin(Fl, theta) + Mul_Cos(r, theta);
    Round_End_View_At(0);
    Draw_Round_End_Main(R, Centre_Pen);
    if (saddle) {
      Pic_Circle(R, R, R, arc.Start, arc.End, 1, Saddle_Pen);
    } else {
      Pic_Circle(R, R, R, arc.Alpha, 180 - arc.Alpha, 1, Outline_Pen);
    }
    Draw_Round_End_Branch(R, {.F = Fc, .r = r, .end = ye, .upright = upright, .theta = theta});
    Draw_Round_End_Main_Centres(R);
    if (Round_Box_Has_Text(C3)) Text_Dim({0, ye}, {Fc, ye}, 90, 500, 0, vb::CStr(Fc));
  }

  double area = PI * D2 * axis / 1000000;
  // Without a saddle L1 adds nothing; with one the plate counts at its full length, the hole not
  // deducted.
  if (saddle) area += arc.Width * Ls / 1000000;
  Show_Figure_Area(area, No_Area_Coefficient);
}

void Byouga_MaruOPinky(Figure_Args a) {
  using namespace round_collar_takeoff_figures;
  const double D1 = a[0], D2 = a[1], Fh = a[2], Sh = a[3], Cb = a[4], Cw = a[5], Ca = a[6], Cd = a[7];
  const double R = D1 / 2, r = D2 / 2, T = D2 + Cb + Cw + Ca;
  const double rr = Root0(R * R - r * r);
  // The widened side's lean from upright: C2 100 over F1 100 gives 45°. With no W2 the lean stays
  // 0, and the meeting curve, the folds and the collar in the end view are left out further down.
  const double lean = D2 > 0 ? Atn_Deg(Cw, Fh) : 0;
  // The saddle runs from 100 to T + 100. With C1 100, W2 200, C2 100 and C3 100, T is 500: the
  // collar stands at 200 to 400, its foot reaches 500 and the saddle ends at 600.
  const double x3 = Cb + 100, top = D1 + Fh, end = D1 + Fh + Sh, yc = R + rr - Cd;
  // P1-P13 at their numbers (P12 unused).
  std::array<Pt, 14> P{};
  P[1] = {0, 0};
  P[2] = {0, D1};
  P[3] = {x3, D1};
  P[4] = {x3, top};
  P[5] = {x3, end};
  P[6] = {x3 + D2, end};
  P[7] = {x3 + D2, top};
  P[8] = {x3 + D2 + Cw, D1};
  P[9] = {T + 200, D1};
  P[10] = {T + 200, 0};
  P[11] = {100, D1};
  P[13] = {T + 100, D1};
  MaruOPinky_Work_Out(a);
  Round_Figure_Start({D1, end, T});
  const bool printed = Round_Printed();

  Dim(W1, P[1], P[2], 180, 300, printed ? 80 : 100);
  Dim(W2, P[5], P[6], 90, printed ? 250 : 600, -100);
  Dim(C1, {100, P[5].y}, P[5], 90, printed ? 250 : 600, printed ? 180 : 350);
  Dim(C2, P[6], {P[8].x, P[6].y}, 90, printed ? 250 : 600, printed ? 180 : 350);
  Dim(C3, {P[13].x, P[6].y}, {P[8].x, P[6].y}, 90, 600, -100);
  Dim(F1, P[2], {0, top}, 180, 300, printed ? 80 : 100);
  // The sheet drops an S1 of 0, while the entry form keeps the box so that a length can be typed.
  if (!printed || Sh > 0) Dim(S1, {0, top}, {0, end}, 180, 300, printed ? 80 : 100);

  Line(P[1], P[2], Centre_Pen);
  Line(P[2], P[3], Centre_Pen);
  Line(P[8], P[9], Centre_Pen);
  Line(P[9], P[10], Centre_Pen);
  Line(P[10], P[1], Centre_Pen);
  Line(P[3], P[4], Outline_Pen);
  Line(P[4], P[5], Outline_Pen);
  Line(P[5], P[6], Outline_Pen);
  Line(P[4], P[7], Outline_Pen);  // the joint between the widening part and the straight one
  Line(P[6], P[7], Outline_Pen);
  Line(P[7], P[8], Outline_Pen);
  Pic_Line(-40, R, T + 240, R, Centre_Pen);
  Pic_Line(x3 + r, end + 40, x3 + r, R, Centre_Pen);

  // One shoe serves both the meeting curve here and the folds drawn after the saddle, so the two
  // agree on the foot.
  const Round_Shoe shoe = Round_Shoe_Of(x3, D1, r, R, Fh, lean, Station_Surface::Upper);
  if (D2 > 0) Draw_Round_Shoe_Curve(shoe);
  Dim(C4, {T + 200, R + rr}, {T + 200, yc}, 0, printed ? 150 : 200, 100);

  // The saddle is drawn even without a length before the collar.
  Line(P[11], {100, yc}, Outline_Pen);
  Line(P[13], {T + 100, yc}, Outline_Pen);
  Line({100, yc}, {T + 100, yc}, Outline_Pen);
  Line(P[11], P[3], Outline_Pen);
  Line(P[13], P[8], Outline_Pen);
  if (D2 > 0) Draw_Round_Shoe_Folds(shoe);

  if (!printed) {
    Round_End_View_At(0);
    Draw_Round_End_Main(R, Centre_Pen);
    Pic_Circle(R, R, R, 0, 178, 1, Outline_Pen);
    if (D2 > 0) {
      Line({R - r, R + rr}, {R - r, end}, Outline_Pen);
      Line({R + r, R + rr}, {R + r, end}, Outline_Pen);
      Line({R - r, end}, {R + r, end}, Outline_Pen);
      Line({R - r, top}, {R + r, top}, Outline_Pen);
    }
    Draw_Round_End_Main_Centres(R);
    Pic_Line(R, end + 30, R, D1 - 30, Centre_Pen);
  }

  // The straight part, the widening part by its mean perimeter, and the saddle by the arc the hole spans
  // plus C4 on each side.
  const Round_Saddle_Arc arc = Round_Saddle_Arc_Of(R, rr);
  // The widened foot's perimeter is the circle plus two straights of C2: W2 200 and C2 100 give
  // 628.3 at the top and 828.3 at the foot, a mean of 728.3 over the height F1.
  const double area = PI * D2 * Sh / 1000000 + (PI * D2 + (PI * D2 + 2 * Cw)) / 2 * Fh / 1000000 +
                      (arc.Width + 2 * Cd) * T / 1000000;
  Show_Figure_Area(area, No_Area_Coefficient);
}

void Register_Round_Takeoff_Figures() {
  using namespace round_collar_takeoff_figures;
  Register_Kept_Figure("丸ﾋﾟﾝｷｰ", kPinkySlots, Byouga_MaruPinky);
  Register_Kept_Figure("丸Oﾋﾟﾝｷｰ", kOPinkySlots, Byouga_MaruOPinky);
  Register_Figure_Sizes("丸ﾋﾟﾝｷｰ", MaruPinky_Work_Out);
  Register_Figure_Sizes("丸Oﾋﾟﾝｷｰ", MaruOPinky_Work_Out);
}

}  // namespace mrx6
