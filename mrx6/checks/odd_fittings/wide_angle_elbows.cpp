// The wide-angle elbows: 広角ｴﾙﾎﾞ, two legs W1 and W2 (height H1) with the lengths L1 and L2 meeting at
// the included angle θ (180 is straight through), rounded inside by R1 and outside by R2; and 広角内角ｴﾙﾎﾞ,
// the same legs entered by the inner sides C1 and C2 up to a sharp inner corner, rounded outside only.
// Each derives its sides from the angle and refuses a shape whose sides come out shorter than the joints
// at their ends, falling back to 80 degrees.
#include <algorithm>
#include <cstddef>
#include <string>

#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/later_shapes/frame.h"
#include "mrx6/checks/odd_fittings/odd_fittings_check.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/elbow_calc.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

using namespace Sym;

namespace {

using namespace odd_fittings;

constexpr const char* kNoMinus = "ﾏｲﾅｽ値の入力はできません！";
constexpr const char* kNoShape = "形状が成立しません、角度かWｻｲｽﾞを変更して下さい！";
// The angle a shape that cannot be made falls back to.
constexpr double kFallbackAngle = 80;

// The angle box: from 5 degrees to `most`, both bounds lifted.
void Angle_Box(double most, bool refill) {
  FT_Num_Set_Values& w = FT_Work;
  if (Box_Empty(Sita1)) {
    Empty_Show(Sita1, w.Sita, refill);
    return;
  }
  const double v = Box_Value(Sita1);
  if (!Lifted(v >= 5)) {
    Refuse_Entry(Sita1, w.Sita, "5度以上を入力して下さい！");
  } else if (!Lifted(v <= most)) {
    Refuse_Entry(Sita1, w.Sita, Num_Text(most) + "度以下を入力して下さい！");
  } else {
    w.Sita = v;
  }
}

// F1, F2 and F3 of both elbows, their boxes filled when the angle box is entered. F3 follows F2 when F2
// is entered, and may never exceed F2: that test holds in silent runs too.
void Flange_Boxes() {
  FT_Num_Set_Values& w = FT_Work;
  const bool refill = Entered(Sita1);
  At_Least(F1, w.F1, 0, kNoMinus, refill);
  At_Least(F2, w.F2, 0, kNoMinus, refill);
  if (Box_Empty(F3)) {
    Empty_Show(F3, w.F3, refill);
    return;
  }
  const double v = Box_Value(F3);
  if (Entered(F2)) {
    // An F2 of 50 or less keeps F3 up to F2 itself: F3 left above it (F2 150 proposing F3 150, then F2
    // 36) was refused when typed back.
    if (w.F2 > 50) {
      w.F3 = w.F2;
    } else if (w.F2 == 0) {
      w.F3 = 0;
    } else {
      w.F3 = std::min(w.F3, w.F2);
    }
    Box_Show(F3, w.F3);
  } else if (Entered(F3)) {
    if (!Unmarked(v <= w.F2)) {
      if (w.F2 > 0) {
        // Never below 0: an F2 of 50 or less has no inner straight 50 shorter.
        w.F3 = std::max(0.0, w.F2 - 50);
      } else if (w.F2 == 0) {
        w.F3 = 0;
      }
      Refuse_Entry(F3, w.F3, "F2を超える入力は出来ません！");
    } else if (Lifted(v >= 0)) {
      w.F3 = v;
    } else {
      Refuse_Entry(F3, w.F3, kNoMinus);
    }
  } else {
    w.F3 = v;
  }
}

// 広角ｴﾙﾎﾞ below 90 degrees: the inner and outer sides where the legs' walls meet, the radii from the
// shorter of each pair.
void Wide_Below_90(FT_Num_Set_Values& w) {
  Step_Or_Keep([&] {
    double c1 = 0, c2 = 0, c3 = 0, c4 = 0;
    KoukakuErubo_Calc(w.L1 + w.W1, w.L2 + w.W2, w.Sita, c3, c4);
    KoukakuErubo_Calc(w.L1, w.L2, w.Sita, c1, c2);
    const double r1 = Div_Tan(Min_Of(c1, c2), w.Sita / 2);
    const double r2 = Div_Tan(Min_Of(c3, c4), w.Sita / 2);
    w.C1 = c1, w.C2 = c2, w.C3 = c3, w.C4 = c4, w.R1 = r1, w.R2 = r2;
  });
}

void Wide_Sides(FT_Num_Set_Values& w) {
  if (w.Sita < 90) {
    Wide_Below_90(w);
  } else if (w.Sita < 180) {
    Step_Or_Keep([&] {
      double k1 = 0, k2 = 0, c1 = 0, c2 = 0, c3 = 0, c4 = 0, r1 = 0, r2 = 0;
      KoukakuErubo_Calc2(w.W1, w.L1, w.W2, w.L2, w.Sita, k1, k2, c4, c3, r2);
      KoukakuErubo_Calc2(0, w.L1, 0, w.L2, w.Sita, k1, k2, c2, c1, r1);
      w.C1 = c1, w.C2 = c2, w.C3 = c3, w.C4 = c4, w.R1 = r1, w.R2 = r2;
    });
  } else if (w.Sita == 180) {
    w.C2 = w.L1 + w.L2;
    w.C1 = w.R1 = (w.L1 + w.L2) / 2;
    w.C4 = w.L1 + w.L2 + w.W1 + w.W2;
    w.C3 = w.R2 = (w.L1 + w.L2 + w.W1 + w.W2) / 2;
  }
  // Above 180 degrees (only a silent run lets one through) the sides of the last run stand.
}

// 広角内角ｴﾙﾎﾞ below 90 degrees: the legs from the inner sides, the outer sides from the legs, the outer
// radius from the shorter outer side but never above the narrower leg.
void Inner_Below_90(FT_Num_Set_Values& w) {
  Step_Or_Keep([&] {
    double l1 = 0, l2 = 0, c3 = 0, c4 = 0;
    KoukakuNaikakuErubo_Calc1(w.C1, w.C2, w.Sita, l1, l2);
    KoukakuErubo_Calc(l1 + w.W1, l2 + w.W2, w.Sita, c3, c4);
    double r2 = Div_Tan(Min_Of(c3, c4), w.Sita / 2);
    if (r2 >= Min_Of(w.W1, w.W2)) r2 = Min_Of(w.W1, w.W2);
    w.L1 = l1, w.L2 = l2, w.C3 = c3, w.C4 = c4, w.R2 = r2;
  });
}

void Inner_Sides(FT_Num_Set_Values& w) {
  if (w.Sita < 90) {
    Inner_Below_90(w);
  } else if (w.Sita == 90) {
    // The values both neighbouring rules tend to at a right angle.
    w.L1 = w.C2, w.L2 = w.C1;
    w.C3 = w.C1 + w.W2, w.C4 = w.C2 + w.W1;
    w.R2 = Min_Of(w.W1, w.W2);
  } else if (w.Sita < 180) {
    Step_Or_Keep([&] {
      const double phi = w.Sita - 90;
      double c3 = 0, c4 = 0, l1 = 0, l2 = 0;
      KoukakuNaikakuErubo_Calc2(w.W1, w.W2, w.C1, w.C2, phi, c3, c4);
      KoukakuNaikakuErubo_Calc3(w.C1, w.C2, phi, l1, l2);
      w.C3 = c3, w.C4 = c4, w.L1 = l1, w.L2 = l2, w.R2 = Min_Of(w.W1, w.W2);
    });
  }
  // From 180 degrees on (only a silent run lets such an angle through) the last run's sides stand.
}

// A box of the elbow and the working value it shows.
struct Shown_Size {
  int sym;
  double FT_Num_Set_Values::*value;
};
using V = FT_Num_Set_Values;
constexpr Shown_Size kWideBoxes[] = {{W1, &V::W1}, {H1, &V::H1}, {W2, &V::W2}, {L1, &V::L1}, {L2, &V::L2},
                                     {Sita1, &V::Sita}, {F1, &V::F1}, {F2, &V::F2}, {F3, &V::F3}};
constexpr Shown_Size kInnerBoxes[] = {{W1, &V::W1}, {H1, &V::H1}, {W2, &V::W2}, {C1, &V::C1}, {C2, &V::C2},
                                      {Sita1, &V::Sita}, {F1, &V::F1}, {F2, &V::F2}, {F3, &V::F3}};


// A shape whose sides come out shorter than the joints cannot be made, in silent runs neither: the angle
// falls back to 80 degrees, recomputed by the rule below 90. The sizes at 80 degrees are tested again:
// taken untested they could leave sides of 0 (W1 far wider than W2 has none below 90 degrees), and the
// item was completed and developed into plates open by up to 200 mm. Where 80 degrees does not hold
// either, the sizes the run started from are put back with the angle they had, the box typed showing
// its value again; where even those do not hold (a joint chosen since asks for longer sides), the item
// stays refused until a size is changed.
template <class Holds, class Sides, class Below_90, std::size_t N>
void Shape_Test(const FT_Num_Set_Values& before, Holds holds, Sides sides, const Shown_Size (&boxes)[N],
                int side1, int side2, Below_90 below_90) {
  FT_Num_Set_Values& w = FT_Work;
  if (Unmarked(holds())) return;
  w.Sita = kFallbackAngle;
  below_90(w);
  Refuse_Entry(Sita1, w.Sita, kNoShape);
  Box_Show(side1, side1 == L1 ? w.L1 : w.C1);
  Box_Show(side2, side2 == L2 ? w.L2 : w.C2);
  if (holds()) return;
  const double a1 = w.a1, a2 = w.a2;
  w = before;
  w.a1 = a1, w.a2 = a2;
  sides(w);
  for (const Shown_Size& b : boxes) {
    if (Box_Empty(b.sym)) continue;
    Box_Show(b.sym, w.*b.value);
    if (Entered(b.sym)) Next_Size_Index = Size_Index;
  }
  if (!holds()) Input_Error = 1;
}

}  // namespace

void NumSet_KoukakuErubo() {
  FT_Num_Set_Values& w = FT_Work;
  const FT_Num_Set_Values before = w;
  w.a1 = Joint_Base(1);
  w.a2 = Joint_Base(2);
  if (First()) {
    w.W1 = 400, w.W2 = 600, w.H1 = 200, w.H2 = 200, w.Sita = 120, w.F1 = 0, w.F2 = 150, w.F3 = 50;
  }
  At_Least(W1, w.W1, 30, At_Least_30, Entered(H1));
  At_Least(H1, w.H1, 30, At_Least_30, Entered(H1));
  if (Box_Empty(W2) && !First()) w.W2 = w.W1;
  At_Least(W2, w.W2, 30, At_Least_30, Entered(H1));
  w.H2 = w.H1;

  // L1 is derived before its box on every run, so a refused L1 shows the derived length.
  w.L1 = Min_Of(w.W1, w.W2) <= 600 ? 150 : w.W1 / 2 - 150;
  At_Least(L1, w.L1, 30, At_Least_30, Entered(W2));
  if (Box_Empty(L2)) {
    w.L2 = w.L1;
    Empty_Show(L2, w.L2, Entered(W2));
  } else if (Entered_Any({W1, W2, L1})) {
    w.L2 = w.L1;
    Box_Show(L2, w.L2);
  } else if (Entered(L2)) {
    At_Least(L2, w.L2, 30, At_Least_30, false);
  } else {
    w.L2 = Box_Value(L2);
  }
  Angle_Box(180, Entered(L1));
  Flange_Boxes();

  Wide_Sides(w);
  const auto holds = [&w] {
    const double m1 = w.a1 + 5, m2 = w.a2 + 5;
    return w.C1 >= m1 && w.C3 >= m1 && w.C2 >= m2 && w.C4 >= m2;
  };
  Shape_Test(before, holds, Wide_Sides, kWideBoxes, L1, L2, Wide_Below_90);

  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .W2 = w.W2, .H2 = w.H2, .F1 = w.F1, .F2 = w.F2, .F3 = w.F3,
                           .L1 = w.L1, .L2 = w.L2, .R1 = w.R1, .R2 = w.R2, .C1 = w.C1, .C2 = w.C2, .C3 = w.C3,
                           .C4 = w.C4, .Sita1 = w.Sita});
}

void NumSet_KoukakuUchikakuErubo() {
  FT_Num_Set_Values& w = FT_Work;
  const FT_Num_Set_Values before = w;
  w.a1 = Joint_Base(1);
  w.a2 = Joint_Base(2);
  if (First()) {
    w.W1 = 400, w.W2 = 550, w.H1 = 300, w.H2 = 300, w.Sita = 105, w.F1 = 0, w.F2 = 150, w.F3 = 50;
  }
  At_Least(W1, w.W1, 30, At_Least_30, Entered(H1));
  At_Least(H1, w.H1, 30, At_Least_30, Entered(H1));
  if (Box_Empty(W2) && !First()) w.W2 = w.W1 + 150;
  At_Least(W2, w.W2, 30, At_Least_30, Entered(H1));
  w.H2 = w.H1;

  // Both inner sides are derived before their boxes on every run, C2 from the derived C1: a typed C1
  // does not move C2, and a refused side shows the derived one.
  w.C1 = w.W1 > 300 ? 300 : 200;
  w.C2 = w.C1 - 50;
  const double m1 = w.a1 + 15, m2 = w.a2 + 15;
  At_Least(C1, w.C1, m1, Num_Text(m1) + "以上入力して下さい！", Entered(H1));
  At_Least(C2, w.C2, m2, Num_Text(m2) + "以上入力して下さい！", Entered(H1));
  Angle_Box(125, Entered(C2));
  Flange_Boxes();

  Inner_Sides(w);
  const auto holds = [&w] { return w.C3 >= w.a1 + 5 && w.C4 >= w.a2 + 5; };
  Shape_Test(before, holds, Inner_Sides, kInnerBoxes, C1, C2, Inner_Below_90);

  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .W2 = w.W2, .H2 = w.H2, .F1 = w.F1, .F2 = w.F2, .F3 = w.F3,
                           .L1 = w.L1, .L2 = w.L2, .R2 = w.R2, .C1 = w.C1, .C2 = w.C2, .C3 = w.C3, .C4 = w.C4,
                           .Sita1 = w.Sita});
}

}  // namespace mrx6
