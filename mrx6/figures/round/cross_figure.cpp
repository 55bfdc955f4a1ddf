/*
 * Draws a main pipe with one branch above and one below, each at its own angle, and shows the area
 * of all three pipes. Round_Cross_Of turns the sizes into the outline's corners, the axis lengths
 * and the axis ends; Byouga_MaruCross draws from that one result, handing it to Cross_Layout for
 * the branch dimensions. On the entry form an end view follows, which moves the shared figure
 * origin and so has to come after the side view. The area reuses the axis lengths.
 */
#include "mrx6/figures/round/cross_figure.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/round/branch_drawing.h"
#include "mrx6/figures/round/round_frame.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace round_cross_figure {
namespace {

using namespace Sym;

constexpr int16_t Mark_Pen = 1, Outline_Pen = 2, Centre_Pen = 25, Hidden_Pen = 26;
constexpr std::array<int16_t, 16> kCrossSlots = {Sita1, Sita2, W1, W2, W3, L1, C1, C2,
                                                 C3,    C4,    C5, C6, F1, F2, F3, F4};

using namespace branch_drawing;
Pt Plus(Pt p, double length, Pt dir) { return {p.x + length * dir.x, p.y + length * dir.y}; }
void Text_Dim(Pt a, Pt b, double angle, double offset, double distance, double value) {
  // Int cuts the fraction off: a span of 230.9 is shown as 230.
  Pic_DimTextFix(a.x, a.y, b.x, b.y, angle, offset, distance, vb::CStr(vb::Int(value)));
}

// The dimensions and their boxes (entry form) or printed values (sheet). The two modes differ in a few
// offsets that the shop's sheets have always had: L1 950 / 500, the lower F2's distance t + 30 / t + 40,
// C6's distance −80 / 0, and the upright branches' offsets 600 and 500 / 300.
struct Cross_Layout {
  const Round_Cross& x;
  // The layout is filled by position and these are all doubles, so a changed order here would
  // still build and put sizes on the wrong dimensions.
  double t1, t2, main_len, up_foot, low_foot, up_rest, up_span, low_rest, low_span;
  bool printed, texts;
  Round_Branch_Band band;

  void Upper() const {
    const auto& P = x.P;
    if (t1 == 90) {
      const double o = printed ? 300 : 600;
      Dim(W2, P[3], P[4], 90, o, -100);
      Dim(C1, {0, P[3].y}, {up_foot, P[4].y}, 90, o, printed ? 200 : 350);
      if (texts) Text_Dim({P[5].x, P[4].y}, {main_len, P[4].y}, 90, o, printed ? 250 : 300, up_rest);
      Dim(F1, P[1], {0, P[3].y}, 180, printed ? 200 : 300, 100);
    } else {
      Scaled_Dim(W2, P[3], P[4], t1, band.Offset, band.Distance);
      Dim(C1, P[1], P[2], 90, 150, -100);
      // F1 is the length of the right side; the left side is longer by T1, so its dimension begins
      // T1 up from the left foot.
      const Pt from{P[2].x + Mul_Cos(x.T1, t1), P[2].y + Mul_Sin(x.T1, t1)};
      Scaled_Dim(F1, from, P[3], t1 + 90, band.Offset, band.Distance);
      if (texts) {
        Text_Dim(P[5], P[6], 270, 0, -70, up_rest);
        Text_Dim(P[2], P[5], 270, 0, 200, up_span);
      }
    }
  }
  void Lower() const {
    const auto& P = x.P;
    if (t2 == 90) {
      const double o = printed ? 300 : 500;
      Dim(W3, P[9], P[10], 270, o, printed ? 200 : -100);
      Dim(C2, {0, P[10].y}, {P[10].x, P[10].y}, 270, o, printed ? 200 : 350);
      if (texts) Text_Dim({P[8].x, P[10].y}, {main_len, P[10].y}, 270, o, printed ? 200 : 250, low_rest);
      Dim(F2, {0, 0}, {0, P[10].y}, 180, printed ? 200 : 300, 100);
    } else {
      // The lower branch runs downwards, so the angles are mirrored: at θ 60° the end's dimension
      // is set at 300° and the length's at 210°.
      Scaled_Dim(W3, P[9], P[10], 360 - t2, band.Offset, band.Distance + 40);
      Dim(C2, P[0], P[11], 270, 150, -100);
      const Pt from{P[11].x + Mul_Cos(x.T2, t2), P[11].y - Mul_Sin(x.T2, t2)};
      Scaled_Dim(F2, from, P[10], 270 - t2, band.Offset, band.Distance + (printed ? 40 : 30));
      if (texts) {
        Text_Dim(P[8], P[7], 90, 0, 0, low_rest);
        Text_Dim(P[8], P[11], 270, 0, printed ? 0 : -80, low_span);
      }
    }
  }
};

// Where a leaning branch's length is measured: across it from its right foot and along its end.
void Extensions(Pt foot, Pt right_end, Pt left_end, double W, Pt across) {
  // Runs on to 50 beyond the left side, crossing it where the length's dimension begins.
  Line(foot, Plus(foot, W + 50, across), Hidden_Pen);
  Line(right_end, Plus(left_end, 50, across), Hidden_Pen);
}

// What the sketch works out before it draws (the dispatcher keeps its sizes): the enables and
// the largest diameter, of the main pipe and the upper branch.
void Cross_Work_Out(Figure_Args a) {
  Round_Figure_Sizes({a[2], a[3]});
}

}  // namespace
}  // namespace round_cross_figure

Round_Cross Round_Cross_Of(double t1, double t2, double W1, double W2, double W3, double L1, double C1,
                           double C2, double C4, double C6, double F1, double F2) {
  using namespace round_cross_figure;
  Round_Cross c;
  const double r1 = W1 / 2, r2 = W2 / 2, r3 = W3 / 2;
  // With θ 60°, W1 400, W2 200 and F1 100, T1 is 115.5 and Gu is 230.9 + 100 + 57.7 = 388.7. On an
  // upright branch the tan terms all but vanish and Gu comes to r1 + F1 = 300.
  c.T1 = Div_Tan(W2, t1);
  c.T2 = Div_Tan(W3, t2);
  c.Gu = Div_Sin(r1, t1) + F1 + Div_Tan(r2, t1);
  c.Gl = Div_Sin(r1, t2) + F2 + Div_Tan(r3, t2);
  auto& P = c.P;
  // The corners go clockwise from the main's bottom left, and P[11] leads back to P[0], so the
  // outline can be drawn in index order.
  P[0] = {0, 0};
  P[1] = {0, W1};
  P[2] = {C1, W1};
  P[3] = {C1 + Mul_Cos(c.T1 + F1, t1), W1 + Mul_Sin(c.T1 + F1, t1)};
  // The right side starts C4 from the left foot. The end comes out square and W2 wide only when C4
  // equals W2 / sin θ, 230.9 with the numbers above.
  P[4] = {C4 + C1 + Mul_Cos(F1, t1), W1 + Mul_Sin(F1, t1)};
  P[5] = {C4 + C1, W1};
  P[6] = {L1, W1};
  P[7] = {L1, 0};
  P[8] = {C6 + C2, 0};
  P[9] = {P[8].x + Mul_Cos(F2, t2), -Mul_Sin(F2, t2)};
  P[10] = {C2 + Mul_Cos(c.T2 + F2, t2), -Mul_Sin(c.T2 + F2, t2)};
  P[11] = {C2, 0};
  c.Eu = {P[3].x + Mul_Sin(r2, t1), P[3].y - Mul_Cos(r2, t1)};
  // Stepping back by Gu from the end's centre reaches the main axis at height r1; Cl gets there
  // from below.
  c.Cu = {c.Eu.x - Mul_Cos(c.Gu, t1), c.Eu.y - Mul_Sin(c.Gu, t1)};
  c.El = {P[10].x + Mul_Sin(r3, t2), P[10].y + Mul_Cos(r3, t2)};
  c.Cl = {c.El.x - Mul_Cos(c.Gl, t2), c.El.y + Mul_Sin(c.Gl, t2)};
  return c;
}

void Byouga_MaruCross(Figure_Args a) {
  using namespace round_cross_figure;
  const double t1 = a[0], t2 = a[1], D1 = a[2], D2 = a[3], D3 = a[4], Lm = a[5], Cu = a[6], Cl = a[7],
               Cu_rest = a[8], Cu_span = a[9], Cl_rest = a[10], Cl_span = a[11], Fu = a[12], Fl = a[13],
               Xu = a[14], Xl = a[15];
  const double r1 = D1 / 2, r2 = D2 / 2, r3 = D3 / 2;
  const Round_Cross x = Round_Cross_Of(t1, t2, D1, D2, D3, Lm, Cu, Cl, Cu_span, Cl_span, Fu, Fl);
  const auto& P = x.P;
  Cross_Work_Out(a);
  Round_Figure_Start({D1, Lm});
  const bool printed = Round_Printed();
  // The texts for C3 to C6 do not wait on the sheet; on the entry form they appear once the L1 box
  // has text.
  const Cross_Layout layout{x,       t1,      t2,      Lm,      Cu,
                            Cl,      Cu_rest, Cu_span, Cl_rest, Cl_span,
                            printed, printed || Round_Box_Has_Text(L1), Round_Branch_Band_Of(Scale_BaseSize)};

  if (!printed) {
    Pic_TextCenter(P[5].x + 70, P[5].y + 50, "θ");
    Pic_Circle(P[5].x, P[5].y, 50, 0, t1, 1, Mark_Pen);
    Pic_TextAbs(300, 1500, Cap_UpAngle);
    Pic_SizeBoxAbs(Size_Box(Sita1), 100, 1300);
    Pic_TextCenter(P[8].x + 70, P[8].y - 30, "θ");
    // The lower angle opens below the bottom line: at 60° the arc runs from 300° to 360°.
    Pic_Circle(P[8].x, P[8].y, 50, 360 - t2, 360, 1, Mark_Pen);
    Pic_TextAbs(300, 800, Cap_DnAngle);
    Pic_SizeBoxAbs(Size_Box(Sita2), 100, 600);
    Dim(W1, P[0], P[1], 180, 300, 100);
  } else {
    Pic_TextXY(Round_Angle_Text("上側角度", t1), 0, 0);
    Pic_TextXY(Round_Angle_Text("下側角度", t2), 0, 450);
    Pic_DimTextFix(P[0].x, P[0].y, P[1].x, P[1].y, 180, 200, 350, Round_Diameter_Text(D1));
  }
  // Hung from P[10], the deeper corner of the lower end at angles under 90°, so that L1 stays
  // below the branch.
  Dim(L1, {0, P[10].y}, {Lm, P[10].y}, 270, printed ? 500 : 950, -100);
  layout.Upper();
  layout.Lower();

  // The top line between the upper feet and the bottom line between the lower ones carry the curves.
  for (std::size_t i = 0; i < P.size(); ++i) Line(P[i], P[(i + 1) % P.size()], Outline_Pen);
  const Pt up{Mul_Cos(1, t1), Mul_Sin(1, t1)}, down{Mul_Cos(1, t2), -Mul_Sin(1, t2)};
  Pic_Line(-30, r1, Lm + 30, r1, Centre_Pen);
  Line(Plus(x.Eu, 30, up), Plus(x.Cu, -30, up), Centre_Pen);
  Line(Plus(x.El, 30, down), Plus(x.Cl, -30, down), Centre_Pen);
  if (t1 != 90) Extensions(P[5], P[4], P[3], D2, {-Mul_Sin(1, t1), Mul_Cos(1, t1)});
  if (t2 != 90) Extensions(P[8], P[9], P[10], D3, {-Mul_Sin(1, t2), -Mul_Cos(1, t2)});
  // With F3 below r1 the curve's last segment closes on the drawn foot P[5] instead of on station
  // 13; F4 and P[8] do the same for the lower branch.
  Draw_Round_Branch_Curve(Round_Branch_Curve_Of(Cu, r2, Xu, r1, t1, Station_Surface::Upper), Xu, r1, P[5]);
  Draw_Round_Branch_Curve(Round_Branch_Curve_Of(Cl, r3, Xl, r1, t2, Station_Surface::Lower), Xl, r1, P[8]);

  if (!printed) {
    // The upper end's centre is r2·cos θ above its right corner: at θ 60°, r2 100 and a corner at
    // 486.6, hu is 536.6. The lower centre lies r3·cos θ below its corner.
    const double hu = P[4].y + Mul_Cos(r2, t1), hl = P[9].y - Mul_Cos(r3, t2);
    Round_End_View_At(-900);
    Draw_Round_End_Main(r1, Outline_Pen);
    Draw_Round_End_Branch(r1, {.F = Xu, .r = r2, .end = hu, .upright = t1 == 90, .theta = t1});
    Draw_Round_End_Main_Centres(r1);
    Dim(F3, {0, hu}, {Xu, hu}, 90, 600, -100);
    Round_End_View_At(-900);
    Draw_Round_End_Branch(r1, {.F = Xl, .r = r3, .end = hl, .upright = t2 == 90, .theta = t2,
                               .surface = Station_Surface::Lower});
    Dim(F4, {0, hl}, {Xl, hl}, 270, 600, -100);
  }

  // Each branch counts along its axis from the main axis to its end; the plate follows W1 and W2.
  const double area = (PI * D2 * x.Gu + PI * D1 * Lm + PI * D3 * x.Gl) / 1000000;
  // As Gu and Gl start at the main axis, the stretch of each branch inside the main is counted
  // too, and no holes are deducted.
  Show_Figure_Area(area, No_Area_Coefficient);
}

void Register_Round_Cross_Figure() {
  // The slot list is in the order in which Byouga_MaruCross unpacks its arguments, and
  // Cross_Work_Out takes W1 and W2 by position from the same list.
  Register_Kept_Figure("丸ｸﾛｽ管", round_cross_figure::kCrossSlots, Byouga_MaruCross);
  Register_Figure_Sizes("丸ｸﾛｽ管", round_cross_figure::Cross_Work_Out);
}

}  // namespace mrx6
