// The sloped box (勾配ﾎﾞｯｸｽ: W1 wide, H1 high, L1 long on one side and L2 on the other, C1 measured across
// W1) and the sloped closing plate (勾配閉止板_FG, 勾配閉止板_共板: W1 wide, H1 high on one side and H2 on
// the other), with the family's shared box rules. Every test of the two is lifted in silent runs.
#include <string>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/later_shapes/frame.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/checks/site_fittings/site_fittings_check.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

using namespace Sym;

namespace site_fittings {

bool First() { return First_Pass == "True"; }

bool Positive(int sym) { return !Box_Empty(sym) && Box_Value(sym) > 0; }

double Joint_Base(int end) { return vb::CInt(FG_Siro[end].FG_W); }

bool Zero_Or_30(int sym, double v, double shown) {
  if (!Lifted(!(v > 0 && v < 30))) {
    Later_Refuse_Plain(sym, shown, kAtLeast30);
  } else if (!Lifted(v >= 0)) {
    Later_Refuse_Plain(sym, shown, kNoMinus);
  } else {
    return true;
  }
  return false;
}

}  // namespace site_fittings

using namespace site_fittings;

void NumSet_KoubaiBox() {
  FT_Num_Set_Values& w = FT_Work;
  if (First()) w.W1 = 400, w.L1 = 350, w.C1 = 0, w.H1 = 400;
  Later_Least(W1, w.W1, 30, kAtLeast30, Entered(L1));
  if (Box_Empty(L1)) {
    Empty_Show(L1, w.L1, Entered(L1));
  } else if (Zero_Or_30(L1, Box_Value(L1), w.L1)) {
    w.L1 = Box_Value(L1);
  }
  // The long side follows the short one 30 further; a box without a short side starts from 350.
  const double auto_l2 = w.L1 != 0 ? w.L1 + 30 : 350;
  if (Box_Empty(L2)) {
    w.L2 = auto_l2;
    Empty_Show(L2, w.L2, Entered(L1));
  } else if (Entered(L1)) {
    w.L2 = auto_l2;
    Box_Show(L2, w.L2);
  } else if (Entered(L2)) {
    const double v = Box_Value(L2);
    if (!Lifted(v >= 30)) {
      Later_Refuse_Plain(L2, w.L2, kAtLeast30);
    } else if (!Lifted(v > w.L1)) {
      // The slope needs the long side longer than the short one: equal sides are refused as well.
      Later_Refuse_Plain(L2, w.L2, Num_Text(w.L1) + "以上を入力して下さい！");
    } else {
      w.L2 = v;
    }
  } else {
    w.L2 = Box_Value(L2);
  }
  // C1 is 0 or leaves 30 on both sides of the width; tested on every run, so a narrowed W1 shows it.
  if (Box_Empty(C1)) {
    Empty_Show(C1, w.C1, Entered(L1));
  } else {
    const double v = Box_Value(C1);
    if (Zero_Or_30(C1, v, w.C1)) {
      if (Lifted(v <= w.W1 - 30)) {
        w.C1 = v;
      } else {
        Later_Refuse_Plain(C1, w.C1, Num_Text(w.W1 - 30) + "以下を入力して下さい！");
      }
    }
  }
  Later_Least(H1, w.H1, 30, kAtLeast30, Positive(W1));
  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .L1 = w.L1, .L2 = w.L2, .C1 = w.C1});
}

void NumSet_KoubaiHeishiban() {
  FT_Num_Set_Values& w = FT_Work;
  if (First()) w.W1 = 500, w.H1 = 500, w.H2 = 530;
  Later_Least(W1, w.W1, 30, kAtLeast30, Entered(H1));
  Later_Least(H1, w.H1, 30, kAtLeast30, Positive(W1));
  // The high side is 30 above the low one unless typed in its own box; a new W1 or H1 sets it again.
  w.H2 = w.H1 + 30;
  if (Box_Empty(H2)) {
    Empty_Show(H2, w.H2, Entered(H1));
  } else if (Entered(W1) || Entered(H1)) {
    Box_Show(H2, w.H2);
  } else if (Entered(H2)) {
    if (Lifted(Box_Value(H2) >= 30)) {
      w.H2 = Box_Value(H2);
    } else {
      Later_Refuse_Plain(H2, w.H2, kAtLeast30);
    }
  } else {
    w.H2 = Box_Value(H2);
  }
  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .H2 = w.H2});
}

}  // namespace mrx6
