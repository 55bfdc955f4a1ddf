/*
 * Works out the elevation of a round pipe with a leaning branch that bends upright, and draws it
 * for two shapes, with or without a reducer on the main pipe. The two entry points run their size
 * step, unpack their arguments into one Bent_Sizes and share one drawing routine. That routine
 * takes its points from Round_Bent_Tee_Of, which draws nothing and checks nothing. It then starts
 * the figure, adds the dimensions as entry boxes or as printed text, draws outline and meeting
 * curve, and ends with the sheet area.
 */
#include "mrx6/figures/round/bent_tee_figures.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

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

namespace round_bent_tee_figures {
namespace {

using namespace Sym;

constexpr int16_t Mark_Pen = 1, Outline_Pen = 2, Centre_Pen = 25, Hidden_Pen = 26;
// The order is the argument order: entry k arrives as a[k] in Byouga_MaruTYKan and TYKan_Work_Out,
// so a slot moved here must move there too.
constexpr std::array<int16_t, 12> kTYKanSlots = {Sita1, W1, W2, F1, F2, F3, F4, C1, C2, C3, L1, R1};
constexpr std::array<int16_t, 15> kRTYKanSlots = {Sita1, W1, W2, W3, F1, F2, F3, F4, C1, C2, C3, L1, L2, L3, R1};

using namespace branch_drawing;
// Rounds to whole units, where branch_drawing's Whole cuts: 99.6 reads 100 here and 99 there.
std::string Length_Text(double v) { return vb::CStr(Round_Off(v, 0)); }

// The sizes of both shapes; 丸TY管 has no reducer (L2 = L3 = 0) and its branch is W2.
struct Bent_Sizes {
  // Wb is the diameter of the branch in both shapes; W2 is drawn on its own only when reducing, as
  // the small end of the reducer.
  double theta, W1, W2, Wb, F1, F2, F3, F4, C1, C2, C3, L1, L2, L3, R1;
  bool reducing;
};

// What the sketches work out before they draw (the dispatcher keeps their sizes): the enables
// and the largest diameter (with 丸RTY管's branch among the diameters).
void TYKan_Work_Out(Figure_Args a) {
  Round_Figure_Sizes({a[1], a[2]});
}

void RTYKan_Work_Out(Figure_Args a) {
  Round_Figure_Sizes({a[1], a[2], a[3]});
}

void Draw_Bent_Tee(const Bent_Sizes& z) {
  const double r1 = z.W1 / 2, rb = z.Wb / 2, r2 = z.W2 / 2, far = z.L1 + z.L2 + z.L3;
  const Round_Bent_Tee g =
      Round_Bent_Tee_Of(z.theta, z.W1, z.Wb, z.F1, z.F2, z.F3, z.F4, z.C1, z.C2, z.C3, z.L1, z.R1);
  const auto& P = g.P;
  const auto& A = g.A;
  // The Q points centre the reducer and the small straight on the main axis at height r1.
  const Pt A8{far, r1}, Q1{z.L1 + z.L2, r1 + r2}, Q2{far, r1 + r2}, Q3{z.L1 + z.L2, r1 - r2}, Q4{far, r1 - r2};
  Round_Figure_Start({z.W1, far, r1 + z.F3});
  const bool printed = Round_Printed();
  const int branch = z.reducing ? W3 : W2;

  if (!printed) {
    Pic_TextCenter(A[2].x + 100, A[2].y + 60, "θ");
    Pic_Circle(A[2].x, A[2].y, 70, 0, z.theta, 1, Mark_Pen);
    Pic_TextAbs(350, 1700, Cap_Angle);
    Pic_SizeBoxAbs(Size_Box(Sita1), 100, 1500);
    Dim(W1, {0, 0}, {0, z.W1}, 180, 300, 100);
    if (z.reducing) Dim(W2, Q2, Q4, 0, 400, 100);
    Dim(branch, P[7], P[8], 90, 750, -100);
    // The radius runs from the branch end's centre to the x of the bend's centre.
    Dim(R1, A[7], {z.F1 + z.F2 - z.R1, r1 + z.F3}, 90, 200, -100);
    const double lengths = z.reducing ? 1000 : 900;
    Dim(L1, {0, 0}, {z.L1, 0}, 270, lengths, -100);
    if (z.reducing) {
      Dim(L2, {z.L1, 0}, {z.L1 + z.L2, 0}, 270, lengths, -100);
      Dim(L3, {z.L1 + z.L2, 0}, {far, 0}, 270, lengths, 300);
    }
    Dim(F1, {0, 0}, {z.F1, 0}, 270, 500, 300);
    Dim(F2, {z.F1, 0}, {z.F1 + z.F2, 0}, 270, 500, -100);
    if (z.reducing) {
      Dim(F3, A8, {far, r1 + z.F3}, 0, 200, 100);
    } else {
      Dim(F3, {z.L1, r1}, {z.L1, r1 + z.F3}, 0, 300, 50);
    }
    // C1 to C3 have no boxes on the form; they appear as plain text, and only once the L1 box is
    // filled.
    if (Round_Box_Has_Text(L1)) {
      Text_Dim(P[1], P[2], 90, 0, 250, Length_Text(z.C1));
      Text_Dim(P[2], P[13], 90, 0, 50, Length_Text(z.C2));
      Text_Dim(P[13], P[14], 90, 0, 250, Length_Text(z.C3));
    }
  } else {
    Pic_TextXY(Round_Angle_Text("角度", z.theta), 0, 0);
    Text_Dim({0, 0}, {0, z.W1}, 180, 200, 350, Round_Diameter_Text(z.W1));
    if (z.reducing) Text_Dim(Q4, Q2, 0, 350, 250, Round_Diameter_Text(z.W2));
    Text_Dim(P[7], P[8], 90, 150, -50, Round_Diameter_Text(z.Wb));
    Text_Dim({0, 0}, {z.F1, 0}, 270, 350, 200, Length_Text(z.F1));
    Text_Dim({z.F1, 0}, {z.F1 + z.F2, 0}, 270, 350, 200, Length_Text(z.F2));
    Text_Dim({0, 0}, {z.L1, 0}, 270, 550, -50, Length_Text(z.L1));
    if (z.reducing) {
      Text_Dim({z.L1, 0}, {z.L1 + z.L2, 0}, 270, 550, -50, Length_Text(z.L2));
      Text_Dim({z.L1 + z.L2, 0}, {far, 0}, 270, 550, 250, Length_Text(z.L3));
      Text_Dim(A8, {far, r1 + z.F3}, 0, 100, 250, Length_Text(z.F3));
    } else {
      Text_Dim({z.L1, r1}, {z.L1, r1 + z.F3}, 0, 300, 250, Length_Text(z.F3));
    }
    Text_Dim(P[1], P[2], 90, 0, -50, Length_Text(z.C1));
  }

  // The modulo closes the outline from P15 back to P0. P2 to P13 is no edge, so the main pipe's
  // top line stays open under the branch, where the meeting curve goes.
  for (std::size_t i = 0; i < P.size(); ++i) Line(P[i], P[(i + 1) % P.size()], Outline_Pen);
  Line(P[4], P[11], Outline_Pen);  // the bend's joints
  Line(P[5], P[10], Outline_Pen);
  if (z.reducing) {
    // The reducer starts from the main pipe's end corners P14 and P15, so its upper edge fits only
    // if C1 + C2 + C3 equals L1.
    Line(Q1, P[14], Outline_Pen);
    Line(Q3, P[15], Outline_Pen);
    Line(Q1, Q3, Outline_Pen);
    Line(Q1, Q2, Outline_Pen);
    Line(Q3, Q4, Outline_Pen);
    Line(Q2, Q4, Outline_Pen);
  }
  Line(P[9], g.Z, Hidden_Pen);
  Line(P[12], g.Z, Hidden_Pen);
  Line(A[2], {z.F1, -50}, Hidden_Pen);
  Line(A[6], {z.F1 + z.F2, -50}, Hidden_Pen);
  Pic_Line(-30, r1, far + 30, r1, Centre_Pen);
  Line(A[2], A[6], Centre_Pen);  // the branch axis through the bend's vertex
  Line(A[6], A[7], Centre_Pen);
  // The branch stands on the main pipe's centre plane.
  Draw_Round_Branch_Curve(Round_Branch_Curve_Of(z.C1, rb, r1, r1, z.theta, Station_Surface::Upper), r1, r1, P[13]);

  if (!printed) {
    Round_End_View_At(-200);
    Draw_Round_End_Main(r1, Outline_Pen);
    if (z.reducing) Pic_Circle(r1, r1, r2, 0, 357, 1, Outline_Pen);
    Draw_Round_End_Branch(r1, {.F = r1, .r = rb, .end = P[8].y, .axis_beyond = std::nullopt});
    // The joints seen along the main pipe: each joint plane leans by its angle, so its circle shows as a
    // half ellipse that reaches P10 (P11) at the middle and rises to the branch's sides.
    const double a1 = (90 - z.theta) / 4, a2 = 90 - z.theta - a1;
    const Round_Stations st = Round_Station_Curve(rb, r1, r1, Station_Surface::Upper);
    for (std::size_t k = 0; k + 1 < st.size(); ++k) {
      // The joint at P10 leans a quarter of the bend's turn from the horizontal, the one at P11
      // three quarters: 11.25° and 33.75° for θ = 45.
      for (const auto& [y0, a] : {std::pair{P[10].y, a1}, std::pair{P[11].y, a2}}) {
        const auto at = [&, y0 = y0, a = a](const Round_Station& s) {
          return Pt{r1 - rb + s.K, y0 + Mul_Sin(rb, a) - Mul_Sin(Mul_Sin(rb, s.Phi), a)};
        };
        Line(at(st[k]), at(st[k + 1]), Outline_Pen);
      }
    }
    Pic_Line(-20, r1, z.W1 + 20, r1, Centre_Pen);
    Pic_Line(r1, P[8].y + 30, r1, -30, Centre_Pen);
  }

  // The branch counts along its axis through the bend's vertex; no coefficient.
  double area = PI * z.W1 * z.L1 + (g.s + z.F4) * PI * z.Wb;
  // The reducer counts as its mean circumference times its length along the axis, not along the
  // slant: W1 400, W2 300 and L2 200 add π·350·200, about 219,911 mm².
  if (z.reducing) area += (PI * z.W1 + PI * z.W2) / 2 * z.L2 + PI * z.W2 * z.L3;
  Show_Figure_Area(area / 1000000, No_Area_Coefficient);
}

}  // namespace
}  // namespace round_bent_tee_figures

// θ must lie strictly between 0 and 90, as s divides by cos θ and d by sin θ. The sizes must also
// agree: the upright branch ends at the height of A7 only if F3 = F2·tan θ + F4, for example 600 =
// 400 + 200 at θ = 45.
Round_Bent_Tee Round_Bent_Tee_Of(double theta, double W1, double Wb, double F1, double F2, double F3, double F4,
                                 double C1, double C2, double C3, double L1, double R1) {
  using namespace round_bent_tee_figures;
  Round_Bent_Tee g;
  const double r1 = W1 / 2, rb = Wb / 2, Ri = R1 - rb, Ro = R1 + rb, turn = 90 - theta;
  g.t = Mul_Tan(R1, turn / 2);
  // Each joint turns by half of the bend, so a half gore is the radius times the tangent of a
  // quarter: R1 300, Wb 200 and θ 45 give gi = 200·tan 11.25° = 39.8 and go = 79.6. With R1 below
  // rb, gi turns negative and the inner edge runs backwards.
  g.gi = Mul_Tan(Ri, turn / 4);
  g.go = Mul_Tan(Ro, turn / 4);
  g.s = Div_Cos(F2, theta);
  g.d = Div_Sin(r1 + Mul_Sin(rb, turn), theta);
  // Not clamped: with F2 400 and W1 400 added to those sizes, m = 565.7 − 382.8 − 124.3 = 58.6,
  // but a short F2 makes it negative and the bend then starts before the lower edge has left the
  // pipe.
  g.m = g.s - g.d - g.t;
  g.v = F4 - g.t;
  g.beta = (90 + theta) / 2;
  auto& A = g.A;
  A[1] = {0, r1};
  A[2] = {F1, r1};
  A[3] = {L1, r1};
  A[4] = Along(A[2], g.d, theta);
  A[5] = Along(A[4], g.m, theta);
  A[6] = Along(A[2], g.s, theta);
  A[7] = {F1 + F2, r1 + F3};
  auto& P = g.P;
  P[0] = {0, 0};
  P[1] = {0, W1};
  P[2] = {C1, W1};
  // The inner side is built upwards from the bend's start, the outer side (P9 to P12) downwards
  // from the branch's end.
  P[3] = {A[5].x - Mul_Cos(rb, turn), A[5].y + Mul_Sin(rb, turn)};
  P[4] = Along(P[3], g.gi, theta);
  P[5] = Along(P[4], 2 * g.gi, g.beta);
  P[6] = {P[5].x, P[5].y + g.gi};
  P[7] = {P[6].x, P[6].y + g.v};
  P[8] = {P[7].x + Wb, P[7].y};
  P[9] = {P[8].x, P[8].y - g.v};
  P[10] = {P[9].x, P[9].y - g.go};
  P[11] = Along(P[10], -2 * g.go, g.beta);
  P[12] = Along(P[11], -g.go, theta);
  P[13] = {C1 + C2, W1};
  P[14] = {C1 + C2 + C3, W1};
  P[15] = {L1, 0};
  // Ri left of the inner edge, which puts Z at x = F1 + F2 − R1, where the R1 dimension ends.
  g.Z = {P[6].x - Ri, P[6].y};
  return g;
}

void Byouga_MaruTYKan(Figure_Args a) {
  using namespace round_bent_tee_figures;
  TYKan_Work_Out(a);
  Draw_Bent_Tee({.theta = a[0], .W1 = a[1], .W2 = a[2], .Wb = a[2], .F1 = a[3], .F2 = a[4], .F3 = a[5],
                 .F4 = a[6], .C1 = a[7], .C2 = a[8], .C3 = a[9], .L1 = a[10], .L2 = 0, .L3 = 0, .R1 = a[11],
                 .reducing = false});
}

void Byouga_MaruRTYKan(Figure_Args a) {
  using namespace round_bent_tee_figures;
  RTYKan_Work_Out(a);
  // Here the branch is a[3], because a[2] is the reducer's small end.
  Draw_Bent_Tee({.theta = a[0], .W1 = a[1], .W2 = a[2], .Wb = a[3], .F1 = a[4], .F2 = a[5], .F3 = a[6],
                 .F4 = a[7], .C1 = a[8], .C2 = a[9], .C3 = a[10], .L1 = a[11], .L2 = a[12], .L3 = a[13],
                 .R1 = a[14], .reducing = true});
}

void Register_Round_Bent_Tee_Figures() {
  using namespace round_bent_tee_figures;
  Register_Kept_Figure("丸TY管", kTYKanSlots, Byouga_MaruTYKan);
  Register_Kept_Figure("丸RTY管", kRTYKanSlots, Byouga_MaruRTYKan);
  Register_Figure_Sizes("丸TY管", TYKan_Work_Out);
  Register_Figure_Sizes("丸RTY管", RTYKan_Work_Out);
}

}  // namespace mrx6
