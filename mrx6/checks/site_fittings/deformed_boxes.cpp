// The U- and L-shaped deformed boxes (変形ﾎﾞｯｸｽ_U, 変形ﾎﾞｯｸｽ_L): a box W1 wide and H1 high along the lengths
// C1, C2 (and C3 for the U) that make up L1, with the flanges F1 and F2 on the two sides of W1 (the U
// also F3 and F4 beyond them) and the corner radii R1 and R2. The two checks share their width, height,
// length and radius rules; the L box divides W1 between its two flanges.
#include <cmath>
#include <initializer_list>
#include <string>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/later_shapes/frame.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/checks/site_fittings/site_fittings_check.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

using namespace Sym;

namespace {

using namespace site_fittings;

// The default flange of a U box by its width: the narrow boxes keep most of W1, the wide ones a standard.
double Flange_Band(double w1) {
  if (w1 < 50) return w1 - 10;
  if (w1 < 100) return w1 - 40;
  if (w1 < 200) return w1 - 100;
  if (w1 < 400) return 200;
  return 250;
}

// A flange lies between 10 and W1 - 10. Returns whether v passes; a refused value shows `shown`, brought
// within those limits where a width typed since has left it past them. A box narrower than 20 leaves no
// flange between them: the focus goes to W1.
// The upper limit is lifted in silent runs only where `upper_lifted` holds.
bool Flange_Passes(int sym, double v, double w1, double& shown, bool upper_lifted) {
  const bool room = w1 - 10 >= 10;
  if (room) shown = Held_Within(shown, 10, w1 - 10);
  if (!Lifted(v >= 10)) {
    Later_Refuse_Plain(sym, shown, "10以上を入力して下さい！");
  } else if (!(upper_lifted ? Lifted(v <= w1 - 10) : Unmarked(v <= w1 - 10))) {
    Later_Refuse_Plain(sym, shown, Num_Text(w1 - 10) + "以下を入力して下さい！");
  } else {
    return true;
  }
  if (!room) Next_Size_Index = Box_Index(W1);
  return false;
}

// The U box's flange: the band value when the box is empty (shown when C3 was entered) or refused.
void U_Flange(int sym, double& value, double w1) {
  if (Box_Empty(sym)) {
    Empty_Show(sym, value, Entered(C3));
  } else if (Flange_Passes(sym, Box_Value(sym), w1, value, true)) {
    value = Box_Value(sym);
  }
}

// A corner radius from 0 on every run: an empty box is 0 (shown when F2 was entered); a typed one lies
// between 0 and its maximum, both allowed.
void Corner_Radius(int sym, double& value, double most) {
  value = 0;
  if (Box_Empty(sym)) {
    Empty_Show(sym, value, Entered(F2));
    return;
  }
  const double v = Box_Value(sym);
  if (!Lifted(v >= 0)) {
    Later_Refuse_Plain(sym, value, "0以上を入力して下さい！");
  } else if (!Lifted(v <= most)) {
    value = most;
    Later_Refuse_Plain(sym, value, Num_Text(most) + "以下を入力して下さい！");
  } else {
    value = v;
  }
}

}  // namespace

void NumSet_HBox_U() {
  FT_Num_Set_Values& w = FT_Work;
  if (First()) w.W1 = 600, w.H1 = 400, w.C1 = 400, w.C2 = 300, w.C3 = 400;
  Later_Least(W1, w.W1, 30, kAtLeast30, Entered(C1));
  Later_Least(H1, w.H1, 30, kAtLeast30, Entered(C1));
  // The band is written before the flange boxes: an empty or refused flange is always the current W1's.
  w.F1 = w.F2 = Flange_Band(w.W1);
  U_Flange(F1, w.F1, w.W1);
  w.F4 = w.W1 - w.F1;
  U_Flange(F2, w.F2, w.W1);
  w.F3 = w.F4 + w.F2;
  Later_Least(C1, w.C1, 30, kAtLeast30, Entered(C2));
  Later_Least(C2, w.C2, 30, kAtLeast30, Entered(C3));
  Later_Least(C3, w.C3, 30, kAtLeast30, Entered(C2));
  w.L1 = w.C2 + w.C1 + w.C3;
  w.R1max = Min_Of(w.W1, w.C1 + w.C2 / 2);
  w.R2max = Min_Of(w.F3, w.C2 / 2 + w.C3);
  Corner_Radius(R1, w.R1, w.R1max);
  Corner_Radius(R2, w.R2, w.R2max);
  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .F1 = w.F1, .F2 = w.F2, .F3 = w.F3, .F4 = w.F4, .L1 = w.L1,
                           .R1 = w.R1, .R2 = w.R2, .C1 = w.C1, .C2 = w.C2, .C3 = w.C3});
}

void NumSet_HBox_L() {
  FT_Num_Set_Values& w = FT_Work;
  if (First()) w.W1 = 600, w.H1 = 400, w.C1 = 300, w.C2 = 400, w.F1 = 300, w.F2 = 300;
  Later_Least(W1, w.W1, 30, kAtLeast30, Entered(C1));
  Later_Least(H1, w.H1, 30, kAtLeast30, Entered(C1));
  Later_Least(C1, w.C1, 30, kAtLeast30, Entered(C1));
  Later_Least(C2, w.C2, 30, kAtLeast30, Entered(C1));
  // The two flanges divide W1: the one typed fixes the other. F2 is read first; its upper limit keeps
  // stored items in the width too.
  const double half = std::floor(w.W1 / 2);
  if (Box_Empty(F2)) {
    w.F2 = half;
    Empty_Show(F2, w.F2, Entered(C2));
  } else if (Entered(F1)) {
    w.F2 = w.W1 - w.F1;
    Box_Show(F2, w.F2);
  } else if (double kept = half; Flange_Passes(F2, Box_Value(F2), w.W1, kept, false)) {
    w.F2 = Box_Value(F2);
    w.F1 = w.W1 - w.F2;
    Box_Show(F1, w.F1);
  } else {
    w.F2 = half;
  }
  if (Box_Empty(F1)) {
    w.F1 = w.W1 - w.F2;
    Empty_Show(F1, w.F1, Entered(C2));
  } else if (Entered(F2)) {
    w.F1 = w.W1 - w.F2;
    Box_Show(F1, w.F1);
  } else if (double kept = w.W1 - w.F2; Flange_Passes(F1, Box_Value(F1), w.W1, kept, false)) {
    w.F1 = Box_Value(F1);
    w.F2 = w.W1 - w.F1;
    Box_Show(F2, w.F2);
  } else {
    w.F1 = w.W1 - w.F2;
  }
  w.L1 = w.C2 + w.C1;
  w.R1max = Min_Of(w.F1, w.C2);
  w.R2max = Min_Of(w.C1, w.F1);
  Corner_Radius(R1, w.R1, w.R1max);
  Corner_Radius(R2, w.R2, w.R2max);
  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .F1 = w.F1, .F2 = w.F2, .L1 = w.L1, .R1 = w.R1, .R2 = w.R2,
                           .C1 = w.C1, .C2 = w.C2});
}

}  // namespace mrx6
