// The box-type silencer elbow (消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型): a box of widths W1, W2, W3 and height H1 with the four
// sizes F1 to F4 and the radii R1 and R2; W4 = F2 + W1 + F3 across and L1 = F1 + W2 (F4 + W3 without F2)
// along. F2 = 0 makes W2 follow W3, F1 follow F4 and R1 vanish; F3 = 0 makes W3 follow W2, F4 follow
// F1 and R2 vanish; without both it is a six-face box and is sent there.
//
// A negative F2 or F3, which only a silent run lets through, matches none of the follow rules: those
// boxes then keep their text and their working value.
#include <string>

#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/later_shapes/frame.h"
#include "mrx6/checks/odd_fittings/odd_fittings_check.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

using namespace Sym;

namespace {

using namespace odd_fittings;

// The F1 a width calls for, and the F3 of a box without F2.
double Side_Default(double width) {
  if (width <= 300) return 150;
  if (width <= 500) return width / 2;
  return 250;
}

// F2 or F3: 0 or at least 30, never negative, and not 0 while the other is 0 (all lifted).
void Side_Box(int sym, double& value, double other) {
  const double v = Box_Value(sym);
  if (!Lifted(!(v > 0 && v < 30))) {
    Refuse_Entry(sym, value, At_Least_30);
  } else if (!Lifted(v >= 0)) {
    Refuse_Entry(sym, value, "ﾏｲﾅｽ値の入力できません！");
  } else if (!Lifted(!(v == 0 && other == 0))) {
    Refuse_Entry(sym, value, "6面ﾎﾞｯｸｽで入力して下さい！");
  } else {
    value = v;
  }
}

// R1 or R2: set to its limit when one of `resets` is entered; typed into its own box, 0 or from 20 up to
// the limit, and the limit after a refusal. An empty box is 0. A radius kept while its corner shrank
// through another box (F4 follows F1 and W2) comes down to the limit: the straight beside it would be
// below 0 and the plate would not close.
void Silencer_Radius(int sym, double& radius, double limit, std::initializer_list<int> resets, bool refill) {
  if (Box_Empty(sym)) {
    radius = 0;
    Empty_Show(sym, radius, refill);
    return;
  }
  if (Entered_Any(resets)) {
    radius = limit;
    Box_Show(sym, radius);
    return;
  }
  const double v = Box_Value(sym);
  if (!Entered(sym)) {
    radius = v;
    if (radius > limit) {
      radius = limit;
      Box_Show(sym, radius);
    }
  } else if (!Lifted(v <= limit)) {
    radius = limit;
    Refuse_Entry(sym, radius, Num_Text(limit) + "以下を入力して下さい。！");
  } else if (Lifted(v == 0 || v >= 20)) {
    radius = v;
  } else {
    radius = limit;
    Refuse_Entry(sym, radius, "20以上を入力して下さい。！");
  }
}

}  // namespace

void NumSet_SirentE_Box() {
  FT_Num_Set_Values& w = FT_Work;
  if (First_Pass == "True") {
    w.W1 = 400, w.W2 = 400, w.W3 = 400, w.H1 = 300, w.F1 = 200, w.F2 = 200, w.F3 = 200, w.F4 = 200;
  }
  At_Least(W1, w.W1, 30, At_Least_30, Entered(W2));
  At_Least(H1, w.H1, 30, At_Least_30, Entered(W3));

  if (Box_Empty(W2)) {
    w.W2 = w.W1;
    Empty_Show(W2, w.W2, Entered(W2));
  } else if (w.F2 > 0) {
    At_Least(W2, w.W2, 30, At_Least_30, false);
  } else if (w.F2 == 0) {
    Follow(W2, w.W2, w.W3);
  }

  // W3 is tested against the L1 of the last run, in silent runs too: the F4 side must keep 30.
  if (Box_Empty(W3)) {
    w.W3 = w.W2;
    Empty_Show(W3, w.W3, Entered(W2));
  } else if (w.F2 > 0 && w.F3 > 0) {
    const double v = Box_Value(W3);
    if (Entered(W2)) {
      Follow(W3, w.W3, w.W2);
    } else if (!Entered(W3)) {
      w.W3 = v;
    } else if (!Lifted(v >= 30)) {
      Refuse_Entry(W3, w.W3, At_Least_30);
    } else if (!Unmarked(v <= w.L1 - 30)) {
      Refuse_Entry(W3, w.W3, Num_Text(w.L1 - 30) + "以下を入力して下さい！");
    } else {
      w.W3 = v;
    }
  } else if (w.F2 > 0 && w.F3 == 0) {
    Follow(W3, w.W3, w.W2);
  } else if (w.F2 == 0) {
    const double v = Box_Value(W3);
    if (Lifted(v >= 30)) {
      w.W3 = v;
      Follow(W2, w.W2, v);
    } else {
      Refuse_Entry(W3, w.W3, At_Least_30);
    }
  }

  // F1 is derived from W2 before its box on every run, so a refused F1 shows the derived one.
  w.F1 = Side_Default(w.W2);
  if (Box_Empty(F1)) {
    Empty_Show(F1, w.F1, Entered(W2));
  } else if (w.F2 > 0) {
    At_Least(F1, w.F1, 30, At_Least_30, false);
  } else if (w.F2 == 0) {
    Follow(F1, w.F1, w.F4);
  }

  if (Box_Empty(F2)) {
    w.F2 = w.F1;
    Empty_Show(F2, w.F2, Entered(W2));
  } else {
    Side_Box(F2, w.F2, w.F3);
  }
  if (Box_Empty(F3)) {
    if (w.F2 > 0) {
      w.F3 = w.F2;
    } else if (w.F2 == 0) {
      w.F3 = Side_Default(w.W2);
    }
    Empty_Show(F3, w.F3, Entered(F2));
  } else {
    Side_Box(F3, w.F3, w.F2);
  }
  w.W4 = w.F2 + w.W1 + w.F3;

  if (Box_Empty(F4)) {
    w.F4 = w.F1 + w.W2 - w.W3;
    Empty_Show(F4, w.F4, Entered(F1));
  } else if (w.F2 > 0 && w.F3 > 0) {
    const double v = Box_Value(F4);
    if (Entered_Any({W2, F1, W3})) {
      // A shorter F1 would leave W3 past the new length: W3 gives way and the F4 side keeps its 30, as
      // a W3 typed past the length is refused to keep it.
      if (w.F1 + w.W2 - w.W3 < 30) Follow(W3, w.W3, w.F1 + w.W2 - 30);
      Follow(F4, w.F4, w.F1 + w.W2 - w.W3);
    } else if (!Entered(F4)) {
      w.F4 = v;
    } else if (!Lifted(v >= 30)) {
      Refuse_Entry(F4, w.F4, At_Least_30);
    } else if (!Lifted(v + w.W3 <= w.L1)) {
      Refuse_Entry(F4, w.F4, "F4が大きすぎます。！");
    } else {
      // The length stands: W3 gives way to the new F4.
      w.F4 = v;
      Follow(W3, w.W3, w.L1 - v);
    }
  } else if (w.F2 > 0 && w.F3 == 0) {
    Follow(F4, w.F4, w.F1);
  } else if (w.F2 == 0) {
    const double v = Box_Value(F4);
    if (Lifted(v >= 30)) {
      w.F4 = v;
      Follow(F1, w.F1, v);
    } else {
      Refuse_Entry(F4, w.F4, At_Least_30);
    }
  }

  if (w.F2 > 0) {
    w.L1 = w.F1 + w.W2;
  } else if (w.F2 == 0) {
    w.L1 = w.F4 + w.W3;
  }
  w.RL1 = Min_Of(w.F1, w.F2);
  w.RL2 = Min_Of(w.F3, w.F4);
  Silencer_Radius(R1, w.R1, w.RL1, {W2, F1, F2}, Entered(F2));
  Silencer_Radius(R2, w.R2, w.RL2, {W3, F3, F4}, Entered(F4));

  // A side without its F has no corner to round, and its other F follows.
  if (w.F2 == 0) {
    Follow(R1, w.R1, 0);
    Follow(F1, w.F1, w.F4);
  } else if (w.F3 == 0) {
    Follow(R2, w.R2, 0);
    Follow(F4, w.F4, w.F1);
  }

  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .W2 = w.W2, .W3 = w.W3, .W4 = w.W4, .F1 = w.F1, .F2 = w.F2,
                           .F3 = w.F3, .F4 = w.F4, .L1 = w.L1, .R1 = w.R1, .R2 = w.R2});
}

}  // namespace mrx6
