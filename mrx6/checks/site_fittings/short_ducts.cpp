// The lined silencer duct (消音短管: W1 x H1, L1 long, with the end lengths L2 and L3 beside the lined
// middle and the lining thickness of the entry form) and the deformed short duct (変形短管: W1 x H1 with
// its seam F1 and the five parts C1, C2, W2, C3 and C4 of its length L1, the corner radii R1 on the
// C1/C2 side and R2 on the C3/C4 side).
#include <string>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/later_shapes/frame.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/checks/site_fittings/site_fittings_check.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

using namespace Sym;

namespace {

using namespace site_fittings;

// An end length of the silencer duct: at least the joint of its end (lifted); a shorter one is set to 50.
void End_Length_Set(int sym, double& value, double joint) {
  if (Box_Empty(sym)) {
    Empty_Show(sym, value, Entered(H1));
  } else if (Lifted(Box_Value(sym) >= joint)) {
    value = Box_Value(sym);
  } else {
    value = 50;
    Later_Refuse_Plain(sym, value, Num_Text(joint) + "以上を入力して下さい！");
  }
}

// A part of the deformed duct's length. A filled box that is `too_small` (lifted) or one that leaves both
// parts of its side 0 (`zero_pair`, kept in stored items too) is refused with its message and the part
// set to `fallback`; an empty box takes `fallback`, shown when F1 was just entered.
void Length_Part(int sym, double& value, double fallback, bool too_small, const std::string& small, bool zero_pair,
                 const std::string& pair) {
  if (Box_Empty(sym)) {
    value = fallback;
    Empty_Show(sym, value, Entered(F1));
    return;
  }
  const double v = Box_Value(sym);
  if (!Lifted(!too_small)) {
    value = fallback;
    Later_Refuse_Plain(sym, value, small);
  } else if (!Unmarked(!(v == 0 && zero_pair))) {
    value = fallback;
    Later_Refuse_Plain(sym, value, pair);
  } else {
    value = v;
  }
}

// A corner radius of the deformed duct: only on a side without its straight part, and then at most
// `most` (lifted); an empty box is 0.
void Side_Radius(int sym, double& value, bool free, double most) {
  if (Box_Empty(sym)) {
    value = 0;
    return;
  }
  const double v = Box_Value(sym);
  if (free && !Lifted(v <= most)) {
    value = most;
    Later_Refuse_Plain(sym, value, Num_Text(most) + "以下を入力して下さい！");
  } else {
    value = v;
  }
}

}  // namespace

void NumSet_SirentTankan() {
  FT_Num_Set_Values& w = FT_Work;
  w.a1 = Joint_Base(1);
  w.a2 = Joint_Base(2);
  if (First()) w.W1 = 600, w.H1 = 400, w.L1 = 1000, w.L2 = 50, w.L3 = 50;
  Later_Least(W1, w.W1, 30, kAtLeast30, Entered(H1));
  Later_Least(H1, w.H1, 30, kAtLeast30, Positive(W1));
  // The overall length takes both ends and 30 of lining between them. The end lengths are read first,
  // so that L1 is weighed against the ends of this run: ends typed after L1 that leave no lining give
  // L1 what they need, or the lined middle would be shorter than nothing.
  End_Length_Set(L2, w.L2, w.a1);
  End_Length_Set(L3, w.L3, w.a2);
  const double least = w.L2 + w.L3 + 30;
  if (Box_Empty(L1)) {
    Empty_Show(L1, w.L1, Entered(H1));
  } else if (Lifted(Box_Value(L1) >= least)) {
    w.L1 = Box_Value(L1);
  } else {
    w.L1 = least;
    Later_Refuse_Plain(L1, w.L1, Num_Text(least) + "以上を入力して下さい！");
  }
  w.t = Uchibari_Atsu;
  // The lining's thickness is kept in S1.
  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .L1 = w.L1, .L2 = w.L2, .L3 = w.L3, .S1 = w.t});
}

void NumSet_HenkeiTankan() {
  FT_Num_Set_Values& w = FT_Work;
  const double j1 = Joint_Base(1);
  const double j2 = Joint_Base(2);
  if (First()) w.W1 = 350, w.H1 = 600, w.F1 = 100;
  Later_Least(W1, w.W1, 30, kAtLeast30, Entered(H1));
  Later_Least(H1, w.H1, 30, kAtLeast30, Positive(W1));
  if (Box_Empty(F1)) {
    Empty_Show(F1, w.F1, Entered(H1));
  } else if (Lifted(Box_Value(F1) >= 10)) {
    w.F1 = Box_Value(F1);
  } else {
    w.F1 = 150;
    Later_Refuse_Plain(F1, w.F1, "10以上を入力して下さい！");
  }
  // Each side has its straight part and its offset; they are never both 0. A part of more than 0 must
  // take the joint of its end; C1 is read before C2 and so sees the C2 of the run before (C3 and C4 the
  // other way round).
  const auto below = [](int sym, double joint) { return Box_Value(sym) > 0 && Box_Value(sym) < joint; };
  const auto negative = [](int sym) { return Box_Value(sym) < 0; };
  Length_Part(C1, w.C1, 200, below(C1, j1), Num_Text(j1) + "以上を入力して下さい！", w.C2 == 0,
              "C2=0の時は" + Num_Text(j1 + 10) + "以上を入力して下さい！");
  Length_Part(C2, w.C2, 100, negative(C2), "0以上を入力して下さい！", w.C1 == 0, "C1=0の時は30以上を入力して下さい！");
  // A side with an offset bends at a square corner: its radius is 0.
  if (w.C2 > 0) {
    w.R1 = 0;
    Box_Show(R1, 0);
  }
  Length_Part(W2, w.W2, 100, negative(W2), "0以上を入力して下さい！", false, "");
  Length_Part(C3, w.C3, 100, negative(C3), "0以上を入力して下さい！", w.C4 == 0, "C4=0の時は 30以上を入力して下さい！");
  if (w.C3 > 0) {
    w.R2 = 0;
    Box_Show(R2, 0);
  }
  Length_Part(C4, w.C4, 200, below(C4, j2), Num_Text(j2) + "以上を入力して下さい！", w.C3 == 0,
              "C3=0の時は" + Num_Text(j2 + 10) + "以上を入力して下さい！");
  // Without an offset the corner may be rounded, up to the seam and the straight part beside it.
  w.R1max = w.C2 == 0 && w.C1 >= 1 ? Min_Of(w.F1, w.C1) : 0;
  w.R2max = w.C3 == 0 && w.C4 >= 1 ? Min_Of(w.F1, w.C4) : 0;
  Side_Radius(R1, w.R1, w.C2 == 0, w.R1max);
  Side_Radius(R2, w.R2, w.C3 == 0, w.R2max);
  w.L1 = w.C2 + w.C1 + w.W2 + w.C3 + w.C4;
  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .W2 = w.W2, .F1 = w.F1, .L1 = w.L1, .R1 = w.R1, .R2 = w.R2,
                           .C1 = w.C1, .C2 = w.C2, .C3 = w.C3, .C4 = w.C4});
}

}  // namespace mrx6
