#include "mrx6/figures/round/wre_figure.h"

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
#include "mrx6/figures/round/branch_views.h"
#include "mrx6/figures/round/branch_drawing.h"
#include "mrx6/figures/round/round_frame.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace round_wre_figure {
namespace {

using namespace Sym;

constexpr int16_t Mark_Pen = 1, Outline_Pen = 2, Centre_Pen = 25;
// The angle of the cut between the main piece and a branch, which the check works out, has no box.
constexpr int16_t Cut_Angle = Size_Slot::SitaR1;
constexpr std::array<int16_t, 15> kWRESlots = {W1, W2, W3, Sita1, F1, F2, F3, Cut_Angle, C1, C2, C3, C4, C5, C6, C7};

using namespace branch_drawing;
void Text_Dim(Pt a, Pt b, double angle, double distance, const std::string& text) {
  Pic_DimTextFix(a.x, a.y, b.x, b.y, angle, 0, distance, text);
}

// The seam places: the letter on the sketch, the allowance's box and its caption at the picture's right edge.
struct Seam {
  const char* letter;
  int sym;
  double y;  // picture height of the box; the caption stands 200 above it
  const char* caption;
};
constexpr Seam kSeams[] = {{"A", C2, 3600, "A_W1ﾊｾﾞ"},   {"B", C3, 3100, "B_W2.W3ﾊｾﾞ"}, {"C", C4, 2600, "C_W2W3ﾊｾﾞ"},
                           {"D", C5, 2100, "D_W3W2ﾊｾﾞ"}, {"E", C6, 1600, "E_W2W1ﾊｾﾞ"}, {"F", C7, 1100, "F_W3W1ﾊｾﾞ"}};

// What the sketch works out before it draws (the dispatcher keeps its sizes): the enables and
// the largest diameter, of the main piece and the left branch.
void WRE_Work_Out(Figure_Args a) {
  Round_Figure_Sizes({a[0], a[1]});
}

}  // namespace
}  // namespace round_wre_figure

void Byouga_MaruWRE(Figure_Args a) {
  using namespace round_wre_figure;
  const double D1 = a[0], D2 = a[1], D3 = a[2], theta = a[3], Fm = a[4], Fl = a[5], Fr = a[6], cut = a[7],
               crotch = a[8];
  const double r1 = D1 / 2, r2 = D2 / 2, r3 = D3 / 2;
  const double drop = Div_Tan(r1, cut), yE = Fm - drop;
  const std::array<Pt, 5> c = {Pt{}, Pt{r1, 0}, Pt{r1, Fm}, Pt{r1 - Mul_Sin(Fl, theta), Fm + Mul_Cos(Fl, theta)},
                               Pt{r1 + Mul_Sin(Fr, theta), Fm + Mul_Cos(Fr, theta)}};
  std::array<Pt, 11> p{};
  p[1] = {0, 0};
  p[2] = {D1, 0};
  p[3] = {0, yE};
  p[4] = {D1, yE};
  p[5] = {r1, Fm};
  p[6] = {r1, Fm + crotch};
  p[7] = {c[3].x - Mul_Cos(r2, theta), c[3].y - Mul_Sin(r2, theta)};
  p[8] = {c[3].x + Mul_Cos(r2, theta), c[3].y + Mul_Sin(r2, theta)};
  p[9] = {c[4].x + Mul_Cos(r3, theta), c[4].y - Mul_Sin(r3, theta)};
  p[10] = {c[4].x - Mul_Cos(r3, theta), c[4].y + Mul_Sin(r3, theta)};
  const double yt = c[4].y;
  WRE_Work_Out(a);
  Round_Figure_Start({D1, c[4].x - c[3].x, c[3].y});
  const bool printed = Round_Printed();

  if (!printed) {
    Pic_DimPairFix(Size_Box(W1), 0, p[1].x, p[1].y, p[2].x, p[2].y, 0, 270, 300, -100);
    Pic_DimPair(Size_Box(W2), 0, p[7].x, p[7].y, p[8].x, p[8].y, 0, theta + 90, 50, 20);
    Pic_DimPair(Size_Box(W3), 0, p[9].x, p[9].y, p[10].x, p[10].y, 0, 90 - theta, 50, 20);
    Text_Dim(c[1], c[2], 180, 120, "F1");
    Text_Dim(c[2], c[3], theta + 90, 300, "F2");
    Text_Dim(c[2], c[4], 90 - theta, 300, "F3");
    Pic_TextCenter(r1 + 30, Fm + 90, "θ");
    Pic_Circle(c[2].x, c[2].y, 50, 90 - theta, 90, 1, Mark_Pen);
    Pic_TextAbs(400, 2300, Cap_Angle);
    Pic_SizeBoxAbs(Size_Box(Sita1), 100, 2100);
    const double Wd = Input_F->Pic1.Width;
    const std::array<std::pair<Pt, Pt>, 6> at = {
        std::pair{Pt{r1, Fm - 50}, Pt{}},
        std::pair{Pt{p[7].x - 30, p[7].y - 70}, Pt{p[9].x + 30, p[9].y - 70}},
        std::pair{Pt{r1 - 60, Fm + crotch - 70}, Pt{}},
        std::pair{Pt{r1 + 60, Fm + crotch - 70}, Pt{}},
        std::pair{Pt{50, yE + 90}, Pt{}},
        std::pair{Pt{D1 - 50, yE + 90}, Pt{}}};
    for (std::size_t i = 0; i < 6; ++i) {
      const Seam& s = round_wre_figure::kSeams[i];
      Pic_TextCenter(at[i].first.x, at[i].first.y, s.letter);
      if (i == 1) Pic_TextCenter(at[i].second.x, at[i].second.y, s.letter);  // B at both branch ends
      Pic_SizeBoxAbs(Size_Box(s.sym), Wd - 1100, s.y);
      Pic_TextAbs(Wd - 1200, s.y + 200, s.caption);
    }
    Pic_SizeBoxAbs(Size_Box(F1), 100, 1600);
    Pic_SizeBoxAbs(Size_Box(F2), 100, 1100);
    Pic_SizeBoxAbs(Size_Box(F3), 100, 600);
    for (std::size_t i = 1; i <= 4; ++i) Pic_Circle(c[i].x, c[i].y, 10, 358, 0, 1, Mark_Pen);
  } else {
    Pic_DimTextFix(p[1].x, p[1].y, p[2].x, p[2].y, 270, 200, -100, vb::CStr(D1));
    Pic_DimPair(Size_Box(W2), 0, p[7].x, p[7].y, p[8].x, p[8].y, 0, theta + 90, 50, 20);
    Pic_DimPair(Size_Box(W3), 0, p[9].x, p[9].y, p[10].x, p[10].y, 0, 90 - theta, 50, 40);
    Text_Dim(c[1], c[2], 180, 0, vb::CStr(Fm));
    Text_Dim(c[2], c[3], theta + 90, 100, vb::CStr(Fl));
    Text_Dim(c[2], c[4], 90 - theta, 100, vb::CStr(Fr));
    // The angle is cut, not rounded, to one decimal.
    Pic_TextXY("角度\r" + vb::Str(vb::Int(theta * 10) / 10) + "°", 0, 0);
  }

  for (const auto& [i, j] : std::array<std::pair<int, int>, 12>{
           {{1, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 5}, {5, 6}, {3, 7}, {7, 8}, {6, 8}, {4, 9}, {9, 10}, {6, 10}}})
    Line(p[static_cast<std::size_t>(i)], p[static_cast<std::size_t>(j)], Outline_Pen);
  Line({r1, -40}, c[2], Centre_Pen);
  Line(c[2], {c[3].x - Mul_Sin(40, theta), c[3].y + Mul_Cos(40, theta)}, Centre_Pen);
  Line(c[2], {c[4].x + Mul_Sin(40, theta), c[4].y + Mul_Cos(40, theta)}, Centre_Pen);

  if (!printed) {
    Round_End_View_At(300);
    const std::array<Pt, 8> s = {Pt{},         Pt{0, 0},         Pt{D1, 0},           Pt{0, Fm},
                                 Pt{D1, Fm}, Pt{r1 - r3, yt}, Pt{D1 - (r1 - r3), yt}, Pt{r1, yt}};
    Line(s[1], s[2], Outline_Pen);
    Line(s[1], s[3], Outline_Pen);
    Line(s[2], s[4], Outline_Pen);
    Line(s[3], s[5], Outline_Pen);
    Line(s[4], s[6], Outline_Pen);
    Pic_Line(r1, -30, r1, p[10].y + 30, Centre_Pen);
    Pic_Line(r1 - r3 - 30, yt, D1 - r1 + r3 + 30, yt, Centre_Pen);
    // The right branch's end circle seen from the side, leaning by θ.
    Pt right{r1, yt + Mul_Sin(r3, theta)}, left = right;
    for (int i = 1; i <= 12; ++i) {
      const double ang = 15.0 * i, y = yt + Mul_Sin(Mul_Cos(r3, ang), theta);
      const Pt nr{r1 + Mul_Sin(r3, ang), y}, nl{r1 - Mul_Sin(r3, ang), y};
      Line(nr, right, Outline_Pen);
      Line(nl, left, Outline_Pen);
      right = nr, left = nl;
    }
    // The joint of the right branch with the main piece: from the cut's lowest point up to the sides at F1.
    const double R0 = Div_Tan(r1, cut);
    Pt jr{r1, Fm - R0}, jl = jr;
    for (int i = 1; i <= 6; ++i) {
      const double ang = 15.0 * i;
      const double Ri = Mul_Sin(Div_Cos(r1 - Mul_Cos(r1, ang), 90 - cut), 90 - cut);
      const double y = Fm - (R0 - Ri);
      const Pt nr{r1 + Mul_Sin(r1, ang), y}, nl{r1 - Mul_Sin(r1, ang), y};
      Line(nr, jr, Outline_Pen);
      Line(nl, jl, Outline_Pen);
      jr = nr, jl = nl;
    }
  }

  // The three legs by their mean circumferences; the plate follows W1 and W2.
  const double area = (PI * D1 + PI * D2) / 2 * Fl / 1000000 + PI * D1 * Fm / 1000000 + (PI * D1 + PI * D3) / 2 * Fr / 1000000;
  Show_Figure_Area(area, No_Area_Coefficient);
}

void Register_Round_WRE_Figure() {
  Register_Kept_Figure("丸WRE管", round_wre_figure::kWRESlots, Byouga_MaruWRE);
  Register_Figure_Sizes("丸WRE管", round_wre_figure::WRE_Work_Out);
}

}  // namespace mrx6
