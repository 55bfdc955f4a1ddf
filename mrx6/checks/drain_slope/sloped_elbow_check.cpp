// The sloped elbow (勾配_ｴﾙﾎﾞ, 勾配ｴﾙﾎﾞ立): an elbow from W1 × H1 to W2 × H2 on the legs F1 and F2 with the
// inner radius R1 and the outer radius R2, rising by UP. Both names are checked alike; only the sketch
// draws them apart.
#include <cmath>
#include <initializer_list>
#include <string>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/drain_slope/drain_slope_checks.h"
#include "mrx6/checks/later_shapes/frame.h"
#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

using namespace Sym;

namespace sloped_elbow_check {

using drain_slope::Plain_Refuse;

// A leg, at least the joint it meets plus 15. Typed below it in its own box it is refused (ignored
// quietly in a silent run); typed so in another box it is taken and then raised to the minimum, except in
// a silent run.
void Leg(int sym, const char* name, double& leg, double width, double least) {
  const std::string tail = drain_slope::Whole_Text(least) + "以上の入力をして下さい";
  if (Box_Empty(sym)) {
    leg = Max_Of(width / 2, 150);
    Empty_Show(sym, leg, Entered(H1) && Box_Value(W1) > 0);
  } else if (Entered(sym)) {
    const double v = Box_Value(sym);
    if (v >= least) {
      leg = v;
      Box_Show(sym, leg);
    } else if (!Later_Silent()) {
      Plain_Refuse(sym, leg, tail);
    }
  } else {
    leg = Box_Value(sym);
  }
  if (leg < least && !Later_Silent()) {
    leg = least;
    Plain_Refuse(sym, leg, std::string(name) + tail);
  }
}

// A radius box: an empty box takes `proposed` (shown when `trigger` holds), a typed one takes it too
// when one of `from` was just entered; typed in its own box it is held from 20 to `most`, set to the bound
// it passes (silent runs too); typed into another box's run it stands. A `most` below 20 leaves no radius
// to take: the box keeps the radius it had and the focus goes to `closing`, the size that set the most.
void Radius(int sym, const char* name, double& radius, double proposed, double most,
            std::initializer_list<int> from, bool trigger, int closing) {
  if (Box_Empty(sym)) {
    radius = proposed;
    Empty_Show(sym, radius, trigger);
    return;
  }
  if (Entered_Any(from)) {
    radius = proposed;
    Box_Show(sym, radius);
    return;
  }
  const double v = Box_Value(sym);
  if (!Entered(sym)) {
    radius = v;
  } else if (!Unmarked(v <= most)) {
    if (most >= 20) radius = most;
    Plain_Refuse(sym, radius, std::string(name) + "は" + Num_Text(most) + "以下の入力をして下さい！");
  } else if (!Unmarked(v >= 20)) {
    if (most >= 20) radius = 20;
    Plain_Refuse(sym, radius, std::string(name) + "は、20以上の入力をして下さい！");
  } else {
    radius = v;
    return;
  }
  if (most < 20 && Next_Size_Index == Box_Index(sym)) Next_Size_Index = Box_Index(closing);
}

}  // namespace sloped_elbow_check

void NumSet_EruboK() {
  using namespace sloped_elbow_check;
  FT_Num_Set_Values& w = FT_Work;
  drain_slope::Whole_Joint_Bases();
  // Crossed: F1 meets the joint of end 2, F2 that of end 1.
  const double m1 = w.a2 + 15;
  const double m2 = w.a1 + 15;
  if (First_Pass == "True") {
    w.W1 = 350, w.H1 = 200, w.W2 = 350, w.H2 = 200, w.F1 = 175, w.F2 = 175, w.R1 = 175, w.R2 = 525;
    w.UP = 30;
  }

  Take_Or_Show(W1, w.W1, Entered(H1));
  if (Box_Empty(H1)) {
    if (w.W1 <= 300) {
      w.H1 = 150;
    } else if (w.W1 <= 1500) {
      w.H1 = Round_UpTo(w.W1 / 2, 50);
    } else {
      w.H1 = 1000;
    }
    Empty_Show(H1, w.H1, Entered(H1));
  } else {
    w.H1 = Box_Value(H1);
  }
  Later_Second_End(w);

  Leg(F1, "F1を", w.F1, w.W1, m1);
  Leg(F2, "F2を", w.F2, w.W2, m2);

  const double r1_most = Min_Of(w.F1, w.F2);
  const double half = Max_Of(w.W1, w.W2) / 2;
  const double r1_auto = r1_most > 400 && r1_most > half ? half : r1_most;
  Radius(R1, "R1", w.R1, r1_auto, r1_most, {F1, F2}, Entered(F1) && Box_Value(W1) > 0, w.F1 <= w.F2 ? F1 : F2);
  const double r2_most = Min_Of(w.W1, w.W2) + w.R1;
  Radius(R2, "R2", w.R2, r2_most, r2_most, {W1, W2, F1, F2, R1}, Entered(R1), R1);

  // The rise is tested on every run, whichever box was entered, by its size alone.
  if (Box_Empty(UP)) {
    Empty_Show(UP, w.UP, Entered(H1));
  } else {
    const double v = Box_Value(UP);
    if (!Unmarked(std::abs(v) >= 5)) {
      Plain_Refuse(UP, w.UP, "UPは、 5以上の入力をして下さい！");
    } else if (!Unmarked(std::abs(v) <= 100)) {
      Plain_Refuse(UP, w.UP, "UPは、 100以下の入力をして下さい！");
    } else {
      w.UP = v;
    }
  }

  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .W2 = w.W2, .H2 = w.H2, .F1 = w.F1, .F2 = w.F2, .R1 = w.R1,
                           .R2 = w.R2, .UP = w.UP});
}

}  // namespace mrx6
