#include "mrx6/figures/round/wye_figures.h"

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

namespace round_wye_figures {
namespace {

using namespace Sym;

constexpr int16_t Mark_Pen = 1, Outline_Pen = 2, Centre_Pen = 25, Hidden_Pen = 26, Faint_Pen = 22;
constexpr std::array<int16_t, 10> kYKanSlots = {Sita1, W1, W2, L1, L2, L3, L4, F1, F2, F3};
constexpr std::array<int16_t, 16> kRTKanSlots = {Sita1, W1, W2, W3, L1, L2, L3, C1, C2, C3, F1, F2, F3, F4, S1, S2};

using namespace branch_drawing;
// A dimension along the leaning branch, its offset in model units by the size class.
void Scaled_Dim(int sym, Pt a, Pt b, double angle, const Round_Branch_Band& band) {
  Pic_DimPair(Size_Box(sym), 0, a.x, a.y, b.x, b.y, 0, angle, band.Offset, band.Distance);
}

// Square to the branch, away from the far end: (−sin θ, cos θ).

// The branch's feet and the two lines that bound its length dimension, across the branch from the far
// foot and along its end.
void Branch_Extensions(const Round_Oblique_Branch& b) {
  Line(b.Far_Foot, Across(b.Far_Foot, b.W + 50, b.Theta), Hidden_Pen);
  Line(b.Far_End, Across(b.Near_End, 50, b.Theta), Hidden_Pen);
}
void Branch_Axis(const Round_Oblique_Branch& b) {
  Line(Along(b.End_Centre, 30, b.Theta), Along(b.Axis_Foot, -30, b.Theta), Centre_Pen);
}

// The angle and the main pipe's diameter. A printed sheet writes the angle under its caption at the top
// left and the diameter beside the main pipe's left end; the entry form marks θ at the branch's far foot and
// places the angle box under its caption and the diameter's box.
struct Angle_Place {
  double mark_dx, mark_dy, mark_radius;
  const char* sheet_caption;
  const std::string& caption;
  double caption_x, caption_y, box_y;
};
void Angle_And_Main_Diameter(const Angle_Place& at, double theta, Pt far_foot, double D1, bool printed) {
  if (printed) {
    Pic_TextXY(Round_Angle_Text(at.sheet_caption, theta), 0, 0);
    Text_Dim({0, 0}, {0, D1}, 180, 200, 350, Round_Diameter_Text(D1));
  } else {
    Pic_TextCenter(far_foot.x + at.mark_dx, far_foot.y + at.mark_dy, "θ");
    Pic_Circle(far_foot.x, far_foot.y, at.mark_radius, 0, theta, 1, Mark_Pen);
    Pic_TextAbs(at.caption_x, at.caption_y, at.caption);
    Pic_SizeBoxAbs(Size_Box(Sita1), 100, at.box_y);
    Dim(W1, {0, 0}, {0, D1}, 180, 300, 100);
  }
}

}  // namespace
}  // namespace round_wye_figures

Round_Oblique_Branch Round_Oblique_Branch_Of(double theta, double W1, double W, double foot, double span,
                                             double F1) {
  using namespace round_wye_figures;
  Round_Oblique_Branch b;
  b.Theta = theta, b.W1 = W1, b.W = W, b.Foot = foot, b.Span = span, b.F1 = F1;
  b.Run = Div_Tan(W, theta);
  b.Reach = Div_Sin(W1 / 2, theta) + Div_Tan(W / 2, theta) + F1;
  b.Near_Foot = {foot, W1};
  b.Far_Foot = {foot + span, W1};
  b.Near_End = Along(b.Near_Foot, b.Run + F1, theta);
  b.Far_End = Along(b.Far_Foot, F1, theta);
  b.End_Centre = {b.Near_End.x + Mul_Sin(W / 2, theta), b.Near_End.y - Mul_Cos(W / 2, theta)};
  b.Axis_Foot = Along(b.End_Centre, -b.Reach, theta);
  return b;
}

namespace {

// What the Y pipe works out before it draws: its sizes and the branch's run along the main pipe (L4)
// for the item (into `item`), the enables and the largest diameter.
Round_Oblique_Branch MaruYKan_Work_Out(Figure_Args a, Figure_Worked& item) {
  using namespace round_wye_figures;
  const double theta = a[0], D1 = a[1], D2 = a[2], Lm = a[3], Lf = a[4], Lr = a[5], Ls = a[6], Fl = a[7],
               Fc = a[8];
  const Round_Oblique_Branch b = Round_Oblique_Branch_Of(theta, D1, D2, Lf, Ls, Fl);
  item = Sizes_Worked(kYKanSlots, {theta, D1, D2, Lm, Lf, Lr, Ls, Fl, Fc, b.Run});
  Round_Figure_Sizes({D1, D2});
  return b;
}

// The same for the reducing T pipe: its sizes, the enables and the largest of its three diameters.
void MaruRTKan_Work_Out(Figure_Args a) {
  using namespace round_wye_figures;
  Round_Figure_Sizes({a[1], a[2], a[3]});
}

}  // namespace

Figure_Worked Byouga_MaruYKan(Figure_Args a) {
  using namespace round_wye_figures;
  const double theta = a[0], D1 = a[1], D2 = a[2], Lm = a[3], Lf = a[4], Lr = a[5], Ls = a[6], Fc = a[8];
  const double r1 = D1 / 2, r2 = D2 / 2;
  Figure_Worked item;
  const Round_Oblique_Branch b = MaruYKan_Work_Out(a, item);
  const std::array<Pt, 8> P = {Pt{0, 0},  Pt{0, D1},  b.Near_Foot, b.Near_End,
                               b.Far_End, b.Far_Foot, Pt{Lm, D1},  Pt{Lm, 0}};
  Round_Figure_Start({D1, Lm});
  const bool printed = Round_Printed();
  const Round_Branch_Band band = Round_Branch_Band_Of(Scale_BaseSize);

  Scaled_Dim(F1, Along(P[2], b.Run, theta), P[3], theta + 90, band);
  Dim(L1, P[0], P[7], 270, 800, -100);
  Dim(L2, {0, 0}, {Lf, 0}, 270, 350, -100);
  if (printed || Round_Box_Has_Text(L1)) {
    Text_Dim({Lf + Ls, 0}, {Lm, 0}, 270, 350, -100, Whole(Lr));
    Text_Dim({Lf, 0}, {Lf + Ls, 0}, 270, 350, 200, Whole(Ls));
  }
  Angle_And_Main_Diameter({100, 60, 70, "角度", Cap_Angle, 350, 1450, 1250}, theta, P[5], P[1].y, printed);
  Scaled_Dim(W2, P[3], P[4], theta, band);

  for (std::size_t i = 0; i < P.size(); ++i) Line(P[i], P[(i + 1) % P.size()], Outline_Pen);
  Pic_Line(-30, r1, Lm + 30, r1, Centre_Pen);
  Branch_Axis(b);
  Pic_Line(Lf, -30, Lf, D1 + 30, Hidden_Pen);
  Pic_Line(Lf + Ls, -40, Lf + Ls, D1, Hidden_Pen);
  Branch_Extensions(b);
  Draw_Round_Branch_Curve(Round_Branch_Curve_Of(Lf, r2, Fc, r1, theta, Station_Surface::Upper), Fc, r1, P[5]);

  if (!printed) {
    const double Ye = P[4].y + Mul_Cos(r2, theta);
    Round_End_View_At(0);
    Draw_Round_End_Main(r1, Outline_Pen);
    Draw_Round_End_Branch(r1, {.F = Fc, .r = r2, .end = Ye, .upright = false, .theta = theta});
    Draw_Round_End_Main_Centres(r1);
    Dim(F2, {0, Ye}, {Fc, Ye}, 90, 600, -100);
  }

  // The branch counts along its axis from the main axis.
  const double area = PI * D1 * Lm / 1000000 + PI * D2 * b.Reach / 1000000;
  Show_Figure_Area(area, No_Area_Coefficient);
  return item;
}

void Byouga_MaruRTKan(Figure_Args a) {
  using namespace round_wye_figures;
  const double theta = a[0], D1 = a[1], D2 = a[2], D3 = a[3], Lm = a[4], Lr = a[5], Ls = a[6], Cf = a[7],
               Cr = a[8], Cs = a[9], Fl = a[10], Fc = a[11], Ft = a[12], Fs = a[13];
  const double r1 = D1 / 2, r2 = D2 / 2, r3 = D3 / 2, ys = D1 - Ft, x_end = Lm + Lr + Ls;
  const Round_Oblique_Branch b = Round_Oblique_Branch_Of(theta, D1, D3, Cf, Cs, Fl);
  const std::array<Pt, 12> P = {Pt{0, 0},  Pt{0, D1},           b.Near_Foot,           b.Near_End,
                                b.Far_End, b.Far_Foot,          Pt{Lm, D1},            Pt{Lm + Lr, ys + r2},
                                Pt{x_end, ys + r2}, Pt{x_end, ys - r2}, Pt{Lm + Lr, ys - r2}, Pt{Lm, 0}};
  MaruRTKan_Work_Out(a);
  Round_Figure_Start({D1, x_end});
  const bool printed = Round_Printed();
  const bool upright = theta == 90;
  const Round_Branch_Band band = Round_Branch_Band_Of(Scale_BaseSize);

  Angle_And_Main_Diameter({70, 50, 50, "上側角度", Cap_UpAngle, 300, 1400, 1200}, theta, P[5], P[1].y, printed);
  Dim(W2, P[8], P[9], 0, 300, 100);
  Dim(L1, P[0], {Lm, 0}, 270, 600, -100);
  Dim(L2, {Lm, 0}, {Lm + Lr, 0}, 270, 600, 300);
  Dim(L3, {Lm + Lr, 0}, {x_end, 0}, 270, 600, -100);
  const bool texts = printed || Round_Box_Has_Text(L1);
  if (!upright) {
    Scaled_Dim(W3, P[3], P[4], theta, band);
    Dim(C1, P[1], P[2], 90, 150, -100);
    Scaled_Dim(F1, Along(P[2], b.Run, theta), P[3], theta + 90, band);
    if (texts) {
      Text_Dim(P[5], P[6], 270, 0, -70, Whole(Cr));
      Text_Dim(P[2], P[5], 270, 0, 200, Whole(Cs));
    }
  } else {
    // An upright branch is dimensioned at the height of its end, its length on the main pipe's left end.
    Dim(W3, P[3], P[4], 90, 600, -100);
    Dim(C1, {0, P[3].y}, {Cf, P[4].y}, 90, 600, 350);
    if (texts) Text_Dim({Cf + Cs, P[4].y}, {Lm, P[4].y}, 90, 600, 300, Whole(Cr));
    Dim(F1, {0, D1}, {0, P[3].y}, 180, 300, 100);
  }

  for (std::size_t i = 0; i < P.size(); ++i) Line(P[i], P[(i + 1) % P.size()], Outline_Pen);
  Line(P[6], P[11], Outline_Pen);  // the main pipe's joint to the reducer
  Line(P[7], P[10], Outline_Pen);  // the reducer's joint to the small straight
  Pic_Line(-30, r1, Lm + 30, r1, Centre_Pen);
  Pic_Line(Lm + Lr - 30, ys, x_end + 30, ys, Centre_Pen);
  Pic_Line(Lm, r1, Lm + Lr, ys, Centre_Pen);
  Branch_Axis(b);
  if (!upright) Branch_Extensions(b);
  Draw_Round_Branch_Curve(Round_Branch_Curve_Of(Cf, r3, Fc, r1, theta, Station_Surface::Upper), Fc, r1, P[5]);

  if (!printed) {
    const double Ye = P[4].y + Mul_Cos(r3, theta), xs = D1 - Fs;
    Round_End_View_At(-500);
    Draw_Round_End_Main(r1, Faint_Pen);
    Pic_Circle(xs, ys, r2, 0, 357, 1, Outline_Pen);
    Draw_Round_End_Branch(r1, {.F = Fc, .r = r3, .end = Ye, .upright = upright, .theta = theta});
    Pic_Line(xs - r2, ys, xs + r2, ys, Centre_Pen);
    Pic_Line(xs, ys + r2, xs, ys - r2, Centre_Pen);
    Dim(F2, {0, Ye}, {Fc, Ye}, 90, 600, -100);
    Dim(F3, {D1, D1}, {D1, ys}, 0, 300, 100);
    Dim(F4, {D1, 0}, {xs, 0}, 270, 300, -100);
  }

  // The main pipe, the reducer at its mean circumference, the small straight and the branch along its axis.
  const double area = ((PI * D1 + PI * D2) / 2) * Lr / 1000000 +
                      ((PI * D2) * Ls / 1000000 + (PI * D1) * Lm / 1000000 + (PI * D3) * b.Reach / 1000000);
  Show_Figure_Area(area, No_Area_Coefficient);
}

void Register_Round_Wye_Figures() {
  using namespace round_wye_figures;
  Register_Figure("丸Y管", std::span(kYKanSlots).first(9), Byouga_MaruYKan);
  Register_Kept_Figure("丸RT管", kRTKanSlots, Byouga_MaruRTKan);
  Register_Figure_Sizes("丸Y管", [](Figure_Args a) {
    Figure_Worked item;
    MaruYKan_Work_Out(a, item);
    return item;
  });
  Register_Figure_Sizes("丸RT管", MaruRTKan_Work_Out);
}

}  // namespace mrx6
