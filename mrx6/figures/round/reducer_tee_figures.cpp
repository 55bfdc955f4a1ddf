/*
 * Sketches two figures on the same plan: read the sizes by position, work out the enables and
 * largest diameter, place the side view's stations or corners, draw dimensions, outline and centre
 * lines, then report the surface area. Both drawing methods call their work-out step before
 * Round_Figure_Start. Round_Printed decides whether diameters appear as plain text or against
 * their entry boxes, and whether the end view is drawn at all.
 */
#include "mrx6/figures/round/reducer_tee_figures.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/round/branch_views.h"
#include "mrx6/figures/round/branch_drawing.h"
#include "mrx6/figures/round/round_frame.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace round_reducer_tee_figures {
namespace {

using namespace Sym;

constexpr int16_t Outline_Pen = 2, Centre_Pen = 25, Faint_Pen = 22;
// Same order as the arguments. F2 and C1 (a[6] and a[11]) have boxes in the sketch, but
// Byouga_MaruRKan does not read their values.
constexpr std::array<int16_t, 12> kRKanSlots = {W1, W2, S1, S2, L1, F1, F2, F3, F4, R1, R2, C1};
constexpr std::array<int16_t, 7> kTKanSlots = {W1, W2, L1, L2, L3, F1, F2};

using namespace branch_drawing;

// What each sketch works out before it draws (the dispatcher keeps its sizes): the enables and
// the largest diameter.
void RKan_Work_Out(Figure_Args a) {
  Round_Figure_Sizes({a[0], a[1]});
}

void TKan_Work_Out(Figure_Args a) {
  Round_Figure_Sizes({a[0], a[1]});
}

}  // namespace
}  // namespace round_reducer_tee_figures

void Byouga_MaruRKan(Figure_Args a) {
  using namespace round_reducer_tee_figures;
  const double D1 = a[0], D2 = a[1], Sl = a[2], Ss = a[3], Lc = a[4], Fv = a[5], Fb = a[7],
               Fs = a[8], R1v = a[9], R2v = a[10];
  RKan_Work_Out(a);
  // Four stations along the axis; the lower of the two ends' bottom lines always lies on y 0.
  const std::array<double, 4> x = {0, Sl, Sl + Lc, Sl + Lc + Ss};
  double yl = 0, ys = 0;  // bottom heights of the large and the small end
  // Fv runs down from the large end's top to the small axis and is negative when that axis lies
  // above the top; then Fb, the axis height over the large bottom, places the small end. With D1
  // 300 and R2v 100, Fv 150 gives ys 50, while Fv 250 puts the small bottom lower and lifts the
  // large end by 50.
  if (Fv < 0) {
    ys = Fb - R2v;
  } else if (Fv + R2v <= D1) {
    ys = D1 - (Fv + R2v);
  } else {
    yl = Fv + R2v - D1;
  }
  const std::array<double, 4> yb = {yl, yl, ys, ys}, yt = {yl + D1, yl + D1, ys + D2, ys + D2};
  // When the small axis lies above or below the large end, the height reaches from the far side of
  // one to the far side of the other: Fv -20, Fb 320 and R2v 100 give 420. Otherwise D1 stands.
  const double height = Fb < 0 ? Fv + R2v : Fv < 0 ? Fb + R2v : D1;
  Round_Figure_Start({height, Sl + Lc + Ss});
  const bool printed = Round_Printed();

  // The lengths are measured on y 0, under the lower end whichever it is.
  Dim(S1, {x[0], 0}, {x[1], 0}, 270, 700, -100);
  Dim(L1, {x[1], 0}, {x[2], 0}, 270, 300, -100);
  Dim(S2, {x[2], 0}, {x[3], 0}, 270, 700, -100);
  const double Wd = Input_F->Pic1.Width;
  Pic_SizeBoxAbs(Size_Box(C1), Wd - 1100, 1400);
  Pic_TextAbs(Wd - 1000, 1700, "主管板取り");
  Pic_TextAbs(Wd - 1200, 1100, "1枚取・2枚取");
  if (!printed) {
    Dim(W1, {x[0], yb[0]}, {x[0], yt[0]}, 180, 300, 100);
    Dim(W2, {x[3], yb[3]}, {x[3], yt[3]}, 0, 300, 100);
  } else {
    Text_Dim({x[0], yb[0]}, {x[0], yt[0]}, 180, 200, 350, Round_Diameter_Text(D1));
    Text_Dim({x[3], yb[3]}, {x[3], yt[3]}, 0, 200, 300, Round_Diameter_Text(D2));
  }

  for (std::size_t i = 0; i < 4; ++i) Line({x[i], yb[i]}, {x[i], yt[i]}, Outline_Pen);
  for (std::size_t i = 0; i < 3; ++i) {
    Line({x[i], yb[i]}, {x[i + 1], yb[i + 1]}, Outline_Pen);
    Line({x[i], yt[i]}, {x[i + 1], yt[i + 1]}, Outline_Pen);
  }
  Pic_Line(x[0] - 30, yb[0] + R1v, x[1], yb[1] + R1v, Centre_Pen);
  // Only this stretch can slope, since the bottom heights change only between the second and third
  // stations.
  Pic_Line(x[1], yb[1] + R1v, x[2], yb[2] + R2v, Centre_Pen);
  Pic_Line(x[2], yb[2] + R2v, x[3] + 30, yb[3] + R2v, Centre_Pen);

  if (!printed) {
    Round_End_View_At(-600, 4700);
    Pic_Circle(R1v, yb[0] + R1v, R1v, 0, 357, 1, Faint_Pen);
    // Fs counts from the large circle's left edge, which stands at x 0; with R1v 150, Fs 150 puts
    // both axes on one vertical.
    const Pt c{Fs, yb[3] + R2v};
    Pic_Circle(c.x, c.y, R2v, 0, 357, 1, Outline_Pen);
    Pic_Line(c.x - R2v - 10, c.y, c.x + R2v + 10, c.y, Centre_Pen);
    Pic_Line(c.x, yt[3] + 10, c.x, yb[3] - 10, Centre_Pen);
    Dim(F1, {D1, yt[0]}, {D1, yt[3] - R2v}, 0, 300, 100);
    Dim(F2, {D1, yt[0]}, {Fs, yt[0]}, 90, 300, -100);
  }

  // The cone counts with its mean circumference over its axial length.
  const double area = (PI * D2 * Ss + PI * D1 * Sl + PI * (D1 + D2) / 2 * Lc) / 1000000;
  // With D1 300, D2 200, both straights 60 and Lc 200 this is π × 80000 / 1000000, about 0.251; an
  // offset cone counts the same as a centred one.
  Show_Figure_Area(area, No_Area_Coefficient);
}

void Byouga_MaruTKan(Figure_Args a) {
  using namespace round_reducer_tee_figures;
  // The L2 size, a[3], is not read: its line spans what La and the branch leave of Lt, so La 200,
  // D2 150 and Lt 600 leave 250.
  const double D1 = a[0], D2 = a[1], La = a[2], Lt = a[4], Fh = a[5], Fc = a[6];
  const double r1 = D1 / 2, r2 = D2 / 2, top = D1 + Fh;
  TKan_Work_Out(a);
  const std::array<Pt, 8> P = {Pt{0, 0},      Pt{0, D1},       Pt{La, D1}, Pt{La, top},
                               Pt{La + D2, top}, Pt{La + D2, D1}, Pt{Lt, D1}, Pt{Lt, 0}};
  Round_Figure_Start({D1, Lt});
  const bool printed = Round_Printed();

  Dim(F1, P[6], {Lt, top}, 0, 300, 100);
  if (Round_Box_Has_Text(L2)) Text_Dim(P[0], P[7], 270, 300, -200, vb::CStr(Lt));
  if (!printed) {
    Dim(W1, P[0], P[1], 180, 300, 100);
    Dim(W2, P[3], P[4], 90, 600, -100);
    Dim(L1, {0, top}, P[3], 90, 600, 400);
    Dim(L2, P[4], {Lt, top}, 90, 600, 400);
  } else {
    Text_Dim(P[0], P[1], 180, 200, 350, Round_Diameter_Text(D1));
    Text_Dim(P[3], P[4], 90, 600, -100, Round_Diameter_Text(D2));
    Dim(L1, {0, top}, P[3], 90, 600, 200);
    Dim(L2, P[4], {Lt, top}, 90, 600, 200);
  }

  // The top line between the branch's feet is where the meeting curve stands.
  for (std::size_t i = 0; i < P.size(); ++i) Line(P[i], P[(i + 1) % P.size()], Outline_Pen);
  Pic_Line(-30, r1, Lt + 30, r1, Centre_Pen);
  Pic_Line(La + r2, top + 20, La + r2, -20, Centre_Pen);
  Draw_Round_Branch_Curve(Round_Branch_Curve_Of(La, r2, Fc, r1, 90, Station_Surface::Upper), Fc, r1, P[5]);

  if (!printed) {
    Round_End_View_At(0);
    Draw_Round_End_Main(r1, Outline_Pen);
    Draw_Round_End_Branch(r1, {.F = Fc, .r = r2, .end = top, .axis_beyond = 0});
    Draw_Round_End_Main_Centres(r1);
    Dim(F2, {0, top}, {Fc, top}, 90, 600, -100);
  }

  // The branch counts from the main axis to its end.
  const double area = (PI * D2 * (D1 / 2 + Fh) + PI * D1 * Lt) / 1000000;
  // With D1 300, D2 150, Fh 100 and Lt 600 the branch counts as 250 long, and the sum is π ×
  // 217500 / 1000000, about 0.683.
  Show_Figure_Area(area, No_Area_Coefficient);
}

void Register_Round_Reducer_Tee_Figures() {
  using namespace round_reducer_tee_figures;
  Register_Kept_Figure("丸R管", kRKanSlots, Byouga_MaruRKan);
  Register_Kept_Figure("丸T管", kTKanSlots, Byouga_MaruTKan);
  Register_Figure_Sizes("丸R管", RKan_Work_Out);
  Register_Figure_Sizes("丸T管", TKan_Work_Out);
}

}  // namespace mrx6
