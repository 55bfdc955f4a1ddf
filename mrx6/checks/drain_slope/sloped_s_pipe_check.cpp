// The sloped S pipe (勾配_S管_R): two bends of radii R1 and R3 between the ends W1 × H1 and W2 × H2,
// offset by F1 over the run L1, with the straights S1 and S2 taken off the run and the rise UP.
#include <cmath>
#include <string>

#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/drain_slope/drain_slope_checks.h"
#include "mrx6/checks/later_shapes/frame.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

using namespace Sym;

namespace sloped_s_pipe_check {

constexpr const char* kTitle = "入力ｴﾗｰ";

// An end straight: never negative, in silent runs too; an empty box is 0.
void Straight(int sym, double& straight) {
  if (Box_Empty(sym)) {
    straight = 0;
    Empty_Show(sym, 0, Entered(L1));
    return;
  }
  const double v = Box_Value(sym);
  if (Unmarked(v >= 0)) {
    straight = v;
  } else {
    straight = 0;
    Later_Refuse(sym, 0, "0以下の入力できません！", kTitle, Later_No_Icon);
  }
}

// The largest inner radius of two equal arcs that take a duct of width w across f over the run: an
// offset of 0 or less needs no bend and has none.
double Limit(double f, double run, double w) {
  if (f <= 0) return 0;
  return (f * f + run * run - 2 * w * f) / (4 * f);
}

// The radius proposed from that limit: the full width, half of it, or 10 inside the limit; none when the
// limit leaves no room for a bend.
double Automatic(double limit, double w) {
  if (limit <= 40) return 0;
  if (limit >= w) return w;
  if (limit > w / 2) return w / 2;
  return limit - 10;
}

// A bend radius box. `loss_lifted` says whether the section-loss test passes in silent runs.
void Radius(int sym, double& radius, double limit, bool loss_lifted) {
  if (Box_Empty(sym)) {
    Empty_Show(sym, radius, Box_Value(L1) > 0);
  } else if (Entered_Any({W1, H1, W2, F1, L1, S1, S2})) {
    Box_Show(sym, radius);
  } else if (Entered(sym)) {
    const double v = Box_Value(sym);
    const bool sound = limit > 20 || v <= 20;
    if (!(loss_lifted ? Lifted(sound) : Unmarked(sound))) {
      radius = 0;
      Later_Refuse(sym, radius, "断面欠損が大きくなります！", kTitle, Later_Exclaim);
    } else if (!Lifted(v >= 0)) {
      radius = 0;
      Later_Refuse(sym, radius, "ﾏｲﾅｽ値入力できません", kTitle, Later_No_Icon);
    } else {
      radius = v;
    }
  } else {
    radius = Box_Value(sym);
  }
}

// Without a bend there is no room for a straight: both straights go, in silent runs too.
void No_Bend_No_Straights(FT_Num_Set_Values& w, double radius, const char* message) {
  if (radius != 0 || (w.S1 <= 0 && w.S2 <= 0)) return;
  Later_Tell(message, kTitle, Later_Exclaim);
  w.S1 = 0;
  w.S2 = 0;
  Box_Show(S1, 0);
  Box_Show(S2, 0);
  w.L2 = w.L1;
}

// The outer radius of a bend: the run itself when the duct is wider than the run, else the inner radius
// plus the width; with no bend, the run less both joints or the width.
void Outer(double inner, double width, double run, double joints, double& outer) {
  if (inner > 0) {
    outer = width > run ? vb::Int(run) : inner + width;
  } else if (inner == 0) {
    outer = width >= run ? run - joints : width;
  }
}

}  // namespace sloped_s_pipe_check

void NumSet_KoubaiSKan() {
  using namespace sloped_s_pipe_check;
  FT_Num_Set_Values& w = FT_Work;
  drain_slope::Whole_Joint_Bases();
  if (First_Pass == "True") {
    w.W1 = 300, w.H1 = 200, w.W2 = 300, w.H2 = 200, w.F1 = 200, w.F2 = 200;
    w.L1 = 600, w.L2 = 600, w.S1 = 0, w.S2 = 0, w.UP = 30;
  }

  Later_At_Least(W1, w.W1, 50, Entered(H1), kTitle);
  Later_At_Least(H1, w.H1, 50, Entered(H1), kTitle);
  if (Box_Empty(W2)) w.W2 = w.W1;
  Later_At_Least(W2, w.W2, 50, Entered(H1), kTitle);
  if (Box_Empty(H2)) w.H2 = w.H1;
  Later_At_Least(H2, w.H2, 50, Entered(H1), kTitle);
  Later_At_Least(F1, w.F1, 10, Entered(F1), kTitle);

  if (!Box_Empty(L1)) {
    w.L1 = Box_Value(L1);
  } else if (Entered_Any({W1, W2, F1})) {
    w.L1 = Min_Of(Max_Of(1.3 * Max_Of(w.W1, w.W2), 500), 1500);
  } else if (Entered(L1)) {
    Box_Show(L1, w.L1);
  }
  Straight(S1, w.S1);
  Straight(S2, w.S2);

  w.F2 = w.F1 + w.W1 - w.W2;
  w.L2 = w.L1 - w.S1 - w.S2;
  const double p1 = Limit(w.F1, w.L2, w.W1);
  const double p3 = Limit(w.F2, w.L2, w.W2);
  w.R1 = Automatic(p1, w.W1);
  w.R3 = Automatic(p3, w.W2);

  Radius(R1, w.R1, p1, true);
  No_Bend_No_Straights(w, w.R1, "R1=0の時、S1=0・S2=0 になります。！");
  Radius(R3, w.R3, p3, false);
  No_Bend_No_Straights(w, w.R3, "R3=0の時、S1=0・S2=0 になります。！");

  const double joints = w.a1 + w.a2;
  Outer(w.R1, w.W1, w.L2, joints, w.R2);
  Outer(w.R3, w.W2, w.L2, joints, w.R4);

  if (Box_Empty(UP)) {
    if (Entered(H1)) {
      w.UP = 30;
      Box_Show(UP, w.UP);
    }
  } else {
    const double v = Box_Value(UP);
    if (Unmarked(std::abs(v) >= 5)) {
      w.UP = v;
    } else {
      w.UP = 30;
      Later_Refuse(UP, w.UP, "UPは、 5以上の入力をして下さい！", "", Later_No_Icon);
    }
  }

  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .W2 = w.W2, .H2 = w.H2, .F1 = w.F1, .F2 = w.F2, .L1 = w.L1,
                           .L2 = w.L2, .R1 = w.R1, .R2 = w.R2, .R3 = w.R3, .R4 = w.R4, .S1 = w.S1, .S2 = w.S2,
                           .UP = w.UP});
}

}  // namespace mrx6
