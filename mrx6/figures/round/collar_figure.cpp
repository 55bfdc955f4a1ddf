#include "mrx6/figures/round/collar_figure.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/round/round_frame.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/area_caption.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/geometry/point2.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace round_collar_figure {
namespace {

using namespace Sym;

constexpr int16_t Outline_Pen = 2, Centre_Pen = 25;
constexpr std::array<int16_t, 10> kOCollarSlots = {W1, F1, S1, C1, C2, C3, C4, C5, L1, L2};

using vb::Point2;
void Line(Point2 a, Point2 b, int16_t pen) { Pic_Line(a.x, a.y, b.x, b.y, pen); }

// What the collar works out before it draws (the dispatcher keeps its sizes): the enables and the largest
// size, the oval's height (the round end widened by C1) beside the round end's diameter.
void MaruOCollar_Work_Out(Figure_Args a) {
  const double D = a[0], Co = a[3];
  Round_Figure_Sizes({D, Co + D});
}

}  // namespace
}  // namespace round_collar_figure

void Byouga_MaruOCollar(Figure_Args a) {
  using namespace round_collar_figure;
  const double D = a[0], Fw = a[1], Sr = a[2], Co = a[3], Mb = a[4], Mt = a[5], Ml = a[6], Mr = a[7], Hp = a[8],
               Wp = a[9];
  MaruOCollar_Work_Out(a);
  Round_Figure_Start({Hp, Wp, Co + D});
  const bool printed = Round_Printed();
  const double h = D / 2, xp = Sr + Fw;
  const Point2 P1{0, 0}, P2{0, D}, P3{Sr, D}, P4{xp, D + Co}, P5{xp, D + Co + Mt}, P6{xp, -Mb}, P7{xp, 0}, P8{Sr, 0};

  Pic_DimPairFix(Size_Box(W1), 0, P1.x, P1.y, P2.x, P2.y, 0, 180, 300, 100);
  Pic_DimPairFix(Size_Box(C1), 0, 0, D, 0, D + Co, 0, 180, 300, 100);
  if (Sr > 0) Pic_DimPairFix(Size_Box(S1), 0, 0, -Mb, Sr, -Mb, 0, 270, 500, -100);
  Pic_DimPairFix(Size_Box(F1), 0, Sr, -Mb, xp, -Mb, 0, 270, 500, printed ? 200 : 300);
  Pic_DimPairFix(Size_Box(C2), 0, 0, 0, 0, -Mb, 0, 180, 300, 100);
  Pic_DimPairFix(Size_Box(C3), 0, 0, D + Co, 0, D + Co + Mt, 0, 180, 300, 100);
  if (printed) Pic_DimTextFix(P6.x, P6.y, P5.x, P5.y, 0, 150, 400, vb::CStr(Hp) + "×" + vb::CStr(Wp));

  Line(P1, P2, Outline_Pen);
  Line(P2, P3, Outline_Pen);
  Line(P1, P8, Outline_Pen);
  Line(P3, P8, Outline_Pen);
  Line(P8, P7, Outline_Pen);
  Line(P3, P4, Outline_Pen);
  Line(P4, P7, Outline_Pen);
  Line(P5, P6, Outline_Pen);
  Pic_Line(-40, h, xp + 40, h, Centre_Pen);
  Pic_Line(xp, h + Co, Sr, h, Centre_Pen);

  if (!printed) {
    // The front view of the plate, the round part showing through the opening's lower end.
    Figure_Origin_X = Figure_Base_X + 4500;
    Figure_Origin_Y = Figure_Base_Y - 600;
    const Point2 E1{0, -Mb}, E2{0, -Mb + Hp}, E3{Wp, -Mb + Hp}, E4{Wp, -Mb};
    Pic_Circle(h + Ml, h, h, 0, 357, 1, Outline_Pen);
    Pic_Circle(h + Ml, h + Co, h, 0, 180, 1, Outline_Pen);
    Pic_Line(Ml, h, Ml, h + Co, Outline_Pen);
    Pic_Line(Ml + D, h, Ml + D, h + Co, Outline_Pen);
    Line(E1, E2, Outline_Pen);
    Line(E2, E3, Outline_Pen);
    Line(E3, E4, Outline_Pen);
    Line(E4, E1, Outline_Pen);
    Pic_Line(h + Ml, -20, h + Ml, -Mb + Hp - Mt + 30, Centre_Pen);
    Pic_Line(Ml - 20, h, Ml + D + 20, h, Centre_Pen);
    Pic_Line(Ml - 20, h + Co, Ml + D + 20, h + Co, Centre_Pen);
    Pic_DimPairFix(Size_Box(C4), 0, E2.x, E2.y, Ml, E2.y, 0, 90, 300, -100);
    Pic_DimPairFix(Size_Box(C5), 0, E3.x, E3.y, Wp - Mr, E3.y, 0, 90, 300, -100);
    if (Round_Box_Has_Text(C5)) {
      Pic_DimTextFix(E4.x, E4.y, E3.x, E3.y, 0, 300, 250, vb::CStr(Hp));
      Pic_DimTextFix(E1.x, E1.y, E4.x, E4.y, 270, 300, -100, vb::CStr(Wp));
    }
  }

  // The collar shows its area without keeping it: the round part, the widening part by the mean of the
  // round and the oval girth, and the plate.
  if (Area_Follows_Sketch()) {
    const double area = PI * D * Sr / 1000000 + ((PI * D + (PI * D + 2 * Co)) / 2) * Fw / 1000000 + Hp * Wp / 1000000;
    Show_Area(area);
  }
}

void Register_Round_Collar_Figure() {
  Register_Kept_Figure("丸Oｶﾗｰ", round_collar_figure::kOCollarSlots, Byouga_MaruOCollar);
  Register_Figure_Sizes("丸Oｶﾗｰ", round_collar_figure::MaruOCollar_Work_Out);
}

}  // namespace mrx6
