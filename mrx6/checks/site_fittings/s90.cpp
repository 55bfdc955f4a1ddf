// The 90-degree S pipe (S90 and the three 90°S管 names): two legs W1 and W2 joined by a cross piece W3,
// H1 and H2 high, with the straights F1 and F2 at the ends, the offset L1 and its run L2 = L1 - W2, and
// the inner and outer radii R1, R2 of the first bend and R3, R4 of the second. Every test is lifted in
// silent runs.
//
// The 90°S管 names show only W1, H1, F1, R1 and R3. A size without a box of its own reads as empty here
// and is never written: it takes its default on every run, so no size reads what another wrote in the
// spare box.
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
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6 {

using namespace Sym;

namespace {

using namespace site_fittings;

constexpr int16_t kNoBox = 99;

bool Own_Box(int sym) { return Box_Index(sym) != kNoBox; }
bool Empty(int sym) { return !Own_Box(sym) || Box_Empty(sym); }
bool Was_Entered(int sym) { return Own_Box(sym) && Entered(sym); }
bool Any_Entered(std::initializer_list<int> syms) {
  for (int sym : syms)
    if (Was_Entered(sym)) return true;
  return false;
}
void Show(int sym, double value, bool when) {
  if (when && Own_Box(sym)) Box_Show(sym, value);
}

// A size of the pipe: an empty box takes `fallback` (shown when `refill` holds); a filled one is set to
// `fallback` and shown when one of `follows` was just entered, else is refused (the size set to
// `fallback`) when it is below `least` and, with `own_only`, its own box was entered.
void Size_Or(int sym, double& value, double fallback, bool refill, std::initializer_list<int> follows,
             double least, const std::string& message, bool own_only) {
  if (Empty(sym)) {
    value = fallback;
    Show(sym, value, refill);
  } else if (Any_Entered(follows)) {
    value = fallback;
    Show(sym, value, true);
  } else if ((!own_only || Was_Entered(sym)) && !Lifted(Box_Value(sym) >= least)) {
    value = fallback;
    Later_Refuse_Plain(sym, value, message);
  } else {
    value = Box_Value(sym);
  }
}

// A radius: its default when its box is empty (shown when L1 was just entered) or when a size it follows
// was entered; otherwise at most `most` (else `most`) and at least `least` (else the default).
void Radius(int sym, double& value, double fallback, double most, std::initializer_list<int> follows,
            const char* name, double least = 10) {
  if (Empty(sym)) {
    value = fallback;
    Show(sym, value, Was_Entered(L1));
  } else if (Any_Entered(follows)) {
    value = fallback;
    Show(sym, value, true);
  } else if (!Lifted(Box_Value(sym) <= most)) {
    value = most;
    Later_Refuse_Plain(sym, value, Num_Text(most) + "以下を入力して下さい！");
  } else if (!Lifted(Box_Value(sym) >= least)) {
    value = fallback;
    Later_Refuse_Plain(sym, value, std::string(name) + "は" + Num_Text(least) + "以上を入力して下さい！");
  } else {
    value = Box_Value(sym);
  }
}

// Whether the top or the bottom plate rises: the ends' heights differ, or a top/bottom setting with an
// amount shifted end 1 against end 2 when the sketch was last drawn.
bool Rising(const FT_Num_Set_Values& w) {
  if (w.H1 != w.H2) return true;
  const bool amount = Tenchi_Values[0] != 0 || Tenchi_Values[1] != 0;
  return amount && (Tenchi_Top[0] != 0 || Tenchi_Bottom[0] != 0);
}

}  // namespace

void NumSet_S90() {
  FT_Num_Set_Values& w = FT_Work;
  if (First()) w.W1 = 250, w.W2 = 250, w.W3 = 250, w.H1 = 200, w.H2 = 200;
  Size_Or(W1, w.W1, w.W1, Was_Entered(H1), {}, 30, kAtLeast30, false);
  Size_Or(H1, w.H1, w.H1, Own_Box(W1) && Positive(W1), {}, 30, kAtLeast30, false);
  Size_Or(W2, w.W2, w.W1, Was_Entered(H1), {}, 30, kAtLeast30, false);
  Size_Or(H2, w.H2, w.H1, Own_Box(H1) && Positive(H1), {H1}, 30, kAtLeast30, true);
  // The cross piece takes the legs' width, or their mean to the nearest 10 when they differ.
  const double d3 = w.W1 == w.W2 ? w.W1 : Round_Off(std::abs(w.W1 + w.W2) / 2, 1);
  Size_Or(W3, w.W3, d3, Was_Entered(W2), {W1, W2}, 30, kAtLeast30, true);
  // The development takes each end's joint straight off its straight and lays the bend in what is left
  // (a radius above it is reduced to it): a straight no longer than its joint's left the bend a radius of
  // 0 or below, and the plates did not develop. A straight keeps 10 beyond its joint's (the least
  // radius), and 20 at the least.
  const double j1 = Max_Of(TyokuSun_W1, 0), j2 = Max_Of(TyokuSun_W2, 0);
  const double f1_least = Max_Of(20, j1 + 10), f2_least = Max_Of(20, j2 + 10);
  Size_Or(F1, w.F1, Max_Of(Round_Off(w.W1 / 2, 0), f1_least), Was_Entered(W2), {}, f1_least,
          Num_Text(f1_least) + "以上を入力して下さい！", false);
  Size_Or(F2, w.F2, Max_Of(Round_Off(w.W2 / 2, 0), f2_least), Was_Entered(W2), {}, f2_least,
          Num_Text(f2_least) + "以上を入力して下さい！", false);
  const double l1 = w.F1 + w.W2 + w.F2 + 200;
  Size_Or(L1, w.L1, l1, Was_Entered(L1), {}, w.W2 + 40, Num_Text(w.W2 + 40) + "以上を入力して下さい！", false);
  w.L2 = w.L1 - w.W2;
  // Each bend's inner radius takes its straight and half the run; the outer one adds the narrower width.
  w.R1max = Min_Of(w.F1, w.L2 - 20);
  Radius(R1, w.R1, Min_Of(w.F1, Round_Off(w.L2 / 2, 0)), w.R1max, {W1, W3, F1, L1}, "R1");
  const double across1 = Min_Of(w.W1, w.W3);
  // Side A runs round bend 1's outer arc and bend 2's inner one with the middle run's straight between
  // them, which stays 0 or more only while the outer arcs leave the run between them: an outer radius
  // past its inner one and its leg's width swings that much into the run. R3 is held to what R1 and R2
  // leave of it (never below 20, as R2 is held to the narrower width past R1's most), and R4, held to R3
  // and the narrower width, then swings no further than R3 leaves. A flat plate is held alike: a side
  // with a straight below 0 has no plate edge there, and the plate did not close.
  w.R2max = across1 + w.R1max;
  // A rising top or bottom plate is unfolded round each outer arc in two parts of at least 30, so the
  // arc itself must be longer than 30: a quarter circle of radius 20 (31.4) is, one of 19 (29.8) is not.
  // The 10 of a flat plate let R2 or R4 of 11 to 19 through, and the development refused the item.
  const double outer_least = Rising(w) ? 20 : 10;
  Radius(R2, w.R2, across1 + w.R1, w.R2max, {W1, W3, F1, L1, R1}, "R2", outer_least);
  const double swing1 = Max_Of(w.R2 - w.R1 - w.W1, 0);
  w.R3max = Min_Of(w.F2, w.L2 - w.R1 - swing1);
  Radius(R3, w.R3, w.R3max, w.R3max, {W2, W3, F2, L1}, "R3");
  const double across2 = Min_Of(w.W2, w.W3);
  w.R4max = across2 + w.R3max;
  Radius(R4, w.R4, across2 + w.R3, w.R4max, {W2, W3, F2, L1, R3}, "R4", outer_least);
  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .W2 = w.W2, .H2 = w.H2, .W3 = w.W3, .F1 = w.F1, .F2 = w.F2,
                           .L1 = w.L1, .L2 = w.L2, .R1 = w.R1, .R2 = w.R2, .R3 = w.R3, .R4 = w.R4});
}

}  // namespace mrx6
