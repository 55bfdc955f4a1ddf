// The hoods with a side profile and the rain caps. A hood's profile starts with the edge W1, runs C1 at
// right angles to it, turns through the quarter circle R1 (ﾌｰﾄﾞR) or along a slope that advances C4 and
// falls C2 (ﾌｰﾄﾞ角), and ends with an edge parallel to W1 (C2 for ﾌｰﾄﾞR, C3 for ﾌｰﾄﾞ角); L1 is the
// projection and H1 the width across the profile; F1 is the folded-back seam and F2 its cut flag. The
// round cap is a cone W1 across and H1 high; the square cap a pyramid on W1 x L1 rising H1 above a band
// S1 high. Every test is lifted in silent runs, except the hood's upper bound of C2 for ﾌｰﾄﾞR.
#include <cmath>
#include <initializer_list>
#include <string>

#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/later_shapes/frame.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/checks/site_fittings/site_fittings_check.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

using namespace Sym;

namespace {

using namespace site_fittings;

constexpr const char* kAtMostHood = "以下を入力してください！";

// A hood size derived from the others: an empty box takes the derived value (shown when L1 was just
// entered), a box holding text takes it again when one of `follows` was entered, is tested by `passes`
// when it was entered itself (a refused value gives the derived one) and otherwise stands as typed.
template <class Passes>
void Hood_Derived(int sym, double& value, double derived, std::initializer_list<int> follows, Passes passes) {
  if (Box_Empty(sym)) {
    value = derived;
    Empty_Show(sym, value, Entered(L1));
  } else if (Entered_Any(follows)) {
    value = derived;
    Box_Show(sym, value);
  } else if (Entered(sym)) {
    const double v = Box_Value(sym);
    value = passes(v) ? v : derived;
  } else {
    value = Box_Value(sym);
  }
}

// Each end of a square hood's profile: 0 for a short one, 50 up to 150, 100 beyond.
double Hood_Band(double size) { return size <= 50 ? 0 : size <= 150 ? 50 : 100; }

void Hood_Radiused(FT_Num_Set_Values& w) {
  // The arc fits the smaller of the width and the projection; it has no lower bound.
  const double limit = Min_Of(w.W1, w.L1);
  Hood_Derived(R1, w.R1, limit, {W1, L1}, [&](double v) {
    if (Lifted(v <= limit)) return true;
    Later_Refuse_Plain(R1, limit, Num_Text(limit) + kAtMostHood);
    return false;
  });
  w.C1 = w.L1 - w.R1;
  const double c2 = w.W1 - w.R1;
  if (Box_Empty(C2)) {
    w.C2 = c2;
    Empty_Show(C2, w.C2, Entered(L1));
  } else if (Entered_Any({W1, R1})) {
    w.C2 = c2;
    Box_Show(C2, w.C2);
  } else if (Entered(C2)) {
    const double v = Box_Value(C2);
    if (!Lifted(v >= 0)) {
      Later_Refuse_Plain(C2, w.C2, kNoMinus);
    } else if (!Unmarked(v <= 2 * w.W1)) {
      // The run is at most twice the width, in stored items too.
      Later_Refuse_Plain(C2, w.C2, "C1が大きすぎます！");
    } else {
      w.C2 = v;
    }
  } else {
    w.C2 = Box_Value(C2);
  }
  w.C3 = 0;
  w.C4 = 0;
}

void Hood_Square(FT_Num_Set_Values& w) {
  const auto at_most = [](int sym, double v, double limit, double shown) {
    if (Lifted(v <= limit)) return true;
    Later_Refuse_Plain(sym, shown, Num_Text(limit) + kAtMostHood);
    return false;
  };
  const double c1 = Hood_Band(w.L1);
  Hood_Derived(C1, w.C1, c1, {L1}, [&](double v) {
    return Zero_Or_30(C1, v, c1) && at_most(C1, v, w.L1, c1);
  });
  // The far edge takes the band of W1 unless the slope runs the whole projection.
  double c3 = Hood_Band(w.W1);
  double c2 = w.W1 - c3;
  if (w.C1 == w.L1) c2 = w.W1;
  Hood_Derived(C2, w.C2, c2, {W1, C1}, [&](double v) {
    if (!Lifted(v >= 20)) {
      Later_Refuse_Plain(C2, c2, "20以上を入力して下さい！");
      return false;
    }
    return at_most(C2, v, 2 * w.W1, c2);
  });
  // The far edge ends level with the start of W1; a slope that falls past that level (C2 above W1) has
  // no far edge and its underside rises back to W1: an edge below 0 is no edge a side plate can have.
  c3 = Max_Of(w.W1 - w.C2, 0);
  if (w.C2 == 0) {
    w.C1 = 0;
    Box_Show(C1, 0);
  }
  Hood_Derived(C3, w.C3, c3, {W1, C1, C2}, [&](double v) {
    if (!Lifted(v >= 0)) {
      Later_Refuse_Plain(C3, c3, kNoMinus);
      return false;
    }
    return at_most(C3, v, 2 * w.W1, c3);
  });
  w.R1 = 0;
  w.C4 = w.L1 - w.C1;
}

}  // namespace

void NumSet_Hood_KakuR() {
  FT_Num_Set_Values& w = FT_Work;
  if (First()) w.W1 = 450, w.H1 = 450, w.L1 = 400;
  Later_Least(W1, w.W1, 30, kAtLeast30, Entered(H1));
  Later_Least(H1, w.H1, 30, kAtLeast30, Positive(W1));
  if (Box_Empty(L1)) {
    Empty_Show(L1, w.L1, Entered(H1));
  } else if (Zero_Or_30(L1, Box_Value(L1), w.L1)) {
    w.L1 = Box_Value(L1);
  }
  // The side plates are laid from end 1's joint straight: a projection no longer than that straight
  // leaves the slope or the arc nothing to run over, and the plates were laid back past their start (L1 37
  // beside ﾊｾﾞ抜き's 50 left them open by 13 mm). Held in silent runs too, and on a joint chosen after the
  // sizes; the least is the next whole millimetre past the straight, and never below 30.
  const double straight = Max_Of(TyokuSun_W1, 0);
  if (straight > 0 && !Unmarked(w.L1 > straight)) {
    w.L1 = Max_Of(std::floor(straight) + 1, 30);
    Later_Refuse_Plain(L1, w.L1, Num_Text(w.L1) + "以上を入力して下さい！");
  }
  if (Shape_Name == "ﾌｰﾄﾞR") {
    Hood_Radiused(w);
  } else {
    Hood_Square(w);
  }
  // The seam and its cut flag: without a seam there is nothing to cut, so the flag is 0.
  if (Box_Empty(F1)) {
    w.F1 = 0;
    Empty_Show(F1, w.F1, Positive(L1));
  } else {
    w.F1 = Box_Value(F1);
  }
  if (Box_Empty(F2)) {
    w.F2 = w.F1 != 0 ? 1 : 0;
    Empty_Show(F2, w.F2, Positive(L1));
  } else if (w.F1 != 0 || Later_Silent()) {
    const double v = Box_Value(F2);
    if (Lifted(v == 0 || v == 1)) {
      w.F2 = v;
    } else {
      w.F2 = 1;
      Later_Refuse_Plain(F2, w.F2, "0か1しか入力できません！");
    }
  } else {
    w.F2 = 0;
    Box_Show(F2, w.F2);
  }
  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .F1 = w.F1, .F2 = w.F2, .L1 = w.L1, .R1 = w.R1, .C1 = w.C1,
                           .C2 = w.C2, .C3 = w.C3, .C4 = w.C4});
}

void NumSet_Jingasa() {
  FT_Num_Set_Values& w = FT_Work;
  if (Shape_Name == "陣笠_丸") {
    if (First()) w.W1 = 500, w.H1 = 200;
    Later_Least(W1, w.W1, 30, kAtLeast30, Entered(H1));
    Later_Least(H1, w.H1, 30, kAtLeast30, Positive(W1));
    // A cone has neither a second side nor a band, whatever a square cap left.
    w.L1 = 0;
    w.S1 = 0;
  } else if (Shape_Name == "陣笠_角") {
    if (First()) w.W1 = 500, w.H1 = 200, w.L1 = 500, w.S1 = 0;
    Later_Least(W1, w.W1, 30, kAtLeast30, Entered(L1));
    Later_Least(H1, w.H1, 30, kAtLeast30, Positive(W1));
    // The base is never longer than wide: an empty L1 makes it square, a longer one is cut to W1.
    if (Box_Empty(L1)) {
      w.L1 = w.W1;
      Empty_Show(L1, w.L1, Positive(W1));
    } else {
      const double v = Box_Value(L1);
      if (!Lifted(v >= 20)) {
        Later_Refuse_Plain(L1, w.L1, "20以上を入力して下さい！");
      } else if (!Lifted(v <= w.W1)) {
        w.L1 = w.W1;
        Later_Refuse_Plain(L1, w.L1, Num_Text(w.W1) + "以下を入力して下さい！");
      } else {
        w.L1 = v;
      }
    }
    Later_Least(S1, w.S1, 0, kNoMinus, Positive(W1));
  }
  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .L1 = w.L1, .S1 = w.S1});
}

}  // namespace mrx6
