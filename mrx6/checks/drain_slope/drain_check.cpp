// The drain: a leg F1 down from the end W1 × H1, a leg F2 across to the end W2 (H2 is always H1), met at
// the radius R1, with the run T = F2 + W2 laid out as the arc R2 and the lengths C1, C2, C3 (ﾄﾞﾚﾝRR and
// ﾄﾞﾚﾝR直) or as C1 to C4 (ﾄﾞﾚﾝ直直), and an opening of diameter R5 at S1 along the run and S2 high.
#include <cmath>
#include <initializer_list>
#include <string>

#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_legs.h"
#include "mrx6/checks/drain_slope/drain_slope_checks.h"
#include "mrx6/checks/later_shapes/frame.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

using namespace Sym;

namespace drain_slope {

void Whole_Joint_Bases() {
  FT_Work.a1 = vb::CInt(FG_Siro[1].FG_W);
  FT_Work.a2 = vb::CInt(FG_Siro[2].FG_W);
}

std::string Whole_Text(double value) { return std::to_string(static_cast<long long>(value)); }

void Plain_Refuse(int sym, double shown, const std::string& message) {
  Later_Refuse(sym, shown, message, "", Later_No_Icon);
}

}  // namespace drain_slope

namespace drain_check {

using drain_slope::Whole_Text;
using drain_slope::Plain_Refuse;

// A size derived by `rule`: an empty box takes it and shows it when `show` holds; a box holding text
// takes it (and shows it) when one of `from` was just entered, is tested by `own` when it was entered
// itself, and otherwise stands as typed.
template <class Rule, class Own>
void Derived(int sym, double& value, std::initializer_list<int> from, bool show, Rule rule, Own own) {
  if (Box_Empty(sym)) {
    value = rule();
    Empty_Show(sym, value, show);
  } else if (Entered_Any(from)) {
    value = rule();
    Box_Show(sym, value);
  } else if (Entered(sym)) {
    own(Box_Value(sym));
  } else {
    value = Box_Value(sym);
  }
}

// A leg (F1 or F2): half its end's width, never below 150; typed in its own box at least `least`
// (kept out quietly in silent runs), and after the box raised to `least` (lifted).
void Leg(int sym, double& leg, int width_sym, double width, double least, bool show) {
  const auto half = [](double w) { return w >= 300 ? w / 2 : 150; };
  const std::string message = Whole_Text(least) + "以上の入力をして下さい";
  if (Box_Empty(sym)) {
    leg = half(width);
    Empty_Show(sym, leg, show);
  } else if (Entered(width_sym)) {
    leg = half(Box_Value(width_sym));
    Box_Show(sym, leg);
  } else if (Entered(sym) && !Kept(Box_Value(sym) >= least)) {
    Plain_Refuse(sym, leg, message);
  } else {
    leg = Box_Value(sym);
  }
  if (!Lifted(leg >= least)) {
    leg = least;
    Plain_Refuse(sym, leg, message);
  }
}

// The opening's place along the run: within the straight from `from` to `to`, else its middle.
void Opening_Along(FT_Num_Set_Values& w, double from, double to, std::initializer_list<int> derive_from) {
  const auto rule = [&] { return w.R5 > 0 ? (from + to) / 2 : 0; };
  if (!Box_Empty(S1) && Entered(S1)) {
    const double v = Box_Value(S1);
    if (w.R5 <= 0) {
      w.S1 = 0;
      Box_Show(S1, 0);
    } else if (!Unmarked(v >= from) || !Kept(v <= to)) {
      w.S1 = rule();
      Plain_Refuse(S1, w.S1, "C1内に入力をして下さい！");
    } else {
      w.S1 = v;
    }
    return;
  }
  Derived(S1, w.S1, derive_from, Entered(R5), rule, [](double) {});
}

// The opening's height: at least 5, half the height when not typed.
void Opening_Height(FT_Num_Set_Values& w, std::initializer_list<int> derive_from) {
  const auto rule = [&] { return w.R5 > 0 ? w.H1 / 2 : 0; };
  if (!Box_Empty(S2) && Entered(S2)) {
    const double v = Box_Value(S2);
    if (w.R5 <= 0) {
      w.S2 = 0;
      Box_Show(S2, 0);
    } else if (!Kept(v >= 5)) {
      Plain_Refuse(S2, w.S2, "5以上の入力をして下さい");
    } else {
      w.S2 = v;
    }
    return;
  }
  Derived(S2, w.S2, derive_from, Entered(R5), rule, [](double) {});
}

// ﾄﾞﾚﾝRR and ﾄﾞﾚﾝR直: the arc R2, the straights C1 and C2 and the remainder C3 of the run; ﾄﾞﾚﾝR直 adds the
// second radius R3.
void Arcs_Run(FT_Num_Set_Values& w, double T) {
  const bool narrow = w.W2 <= 100;
  // The run must hold the shortest C2 (F3, the joint and 10 clear) beside the arc the run is laid out
  // again with (F3 itself past a width of 150, else 50): a larger F3 would leave C1 below 0, a drain whose
  // profile cannot close.
  const double f3_most = std::floor(w.W2 > 150 ? (T - w.a2 - 10) / 2 : T - w.a2 - 10 - 50);
  if (f3_most >= 30 && !Lifted(w.F3 <= f3_most)) {
    w.F3 = f3_most;
    Plain_Refuse(F3, w.F3, Whole_Text(f3_most) + "以下の入力をして下さい");
  }
  // The arc is held below W2, as a typed one is: one that follows F3 (F3 + 50, or F3 itself) stays a
  // whole 1 below it, or the box would show an arc its own test refuses when typed back (W2 364 beside
  // F3 367).
  const auto below_w2 = [&](double r) { return narrow ? r : Min_Of(r, w.W2 - 1); };
  // The arc R2 turns the top into the outer wall: it cannot be wider than the top beside end 2's joint
  // straight (W1 + F1 + F3 less it), or the top's straight falls below 0 and the profile does not close.
  const double top = w.W1 + w.F1 + w.F3 - End_Joint_Straight(2);
  // A refused arc puts back the one proposed held from 50 to the whole below W2 and the top: an arc that
  // follows F3 (F3 below 50) or 50 beside a narrow top was refused again when typed back. Where the width
  // or the top leave no arc at all, the focus goes to the size that closed them and the box keeps its arc.
  const double r2_most = Min_Of(std::ceil(w.W2) - 1, top);
  const auto r2_refuse = [&](double proposed, const std::string& message) {
    if (r2_most >= 50) w.R2 = Held_Within(proposed, 50, r2_most);
    Plain_Refuse(R2, w.R2, message);
    if (r2_most < 50) Next_Size_Index = Box_Index(std::ceil(w.W2) - 1 < 50 ? W2 : W1);
  };
  Derived(
      R2, w.R2, {F3}, Entered(F3),
      [&] {
        if (Box_Empty(R2)) return narrow ? 50 : below_w2(T > 400 ? w.F3 + 50 : w.F3);
        return narrow ? 50 : below_w2(w.F3 + 50);
      },
      [&](double v) {
        if (!Lifted(v < w.W2)) {
          r2_refuse(narrow ? 50 : below_w2(w.F3), "R値が大きすぎます！");
        } else if (!Unmarked(v >= 50)) {
          r2_refuse(w.F3 + 50, "50以上を入力して下さい。！");
        } else {
          w.R2 = v;
        }
      });
  // A width or leg typed smaller afterwards brings the arc back with it.
  if (!Lifted(w.R2 <= top)) {
    r2_refuse(narrow ? 50 : below_w2(w.F3), "R値が大きすぎます！");
  } else if (!Lifted(w.R2 < w.W2) && (narrow ? 50 : below_w2(w.F3)) < w.W2) {
    // A W2 typed down to the arc or past it, which the arc's own test holds it below, takes it back as
    // the run laid out again does, without a word: kept, it was refused when typed back.
    w.R2 = narrow ? 50 : below_w2(w.F3);
    Box_Show(R2, w.R2);
  }
  Derived(
      C1, w.C1, {W2, R2}, Entered(W2), [&] { return w.W2 / 2 <= w.R2 ? 0 : w.W2 - w.R2 - 50; },
      [&](double v) {
        const double most = Max_Of(T - w.R2 - w.F3 - w.a1 - 10, 0);
        if (!Unmarked(v >= 0)) {
          Plain_Refuse(C1, w.C1, "ﾏｲﾅｽ入力できません。！");
        } else if (!Unmarked(v <= most)) {
          w.C1 = most;
          Plain_Refuse(C1, w.C1, "C1値が長すぎます。短くして下さい！");
        } else {
          w.C1 = v;
        }
      });
  const auto c2_rule = [&] { return T - w.R2 - w.C1; };
  // C2 clears F3 and end 2's joint and takes at most what the arc and C1 leave of the run. Where C1 leaves
  // less than that clearance, a refused C2 has nothing its box takes to put back (the rest of the run was
  // refused again as too short): the focus goes to C1 and the box keeps its C2, which the run is then not
  // laid out around.
  bool c2_closed = false;
  Derived(C2, w.C2, {W2, F2, R2, C1}, Entered(W2), c2_rule, [&](double v) {
    const auto refuse = [&](const std::string& message) {
      c2_closed = c2_rule() - w.a2 - 10 < w.F3;
      if (!c2_closed) w.C2 = c2_rule();
      Plain_Refuse(C2, w.C2, message);
      if (c2_closed) Next_Size_Index = Box_Index(C1);
    };
    if (!Unmarked(v - w.a2 - 10 >= w.F3)) {
      refuse("C2値が短すぎます。長くして下さい！");
    } else if (!Unmarked(v <= c2_rule())) {
      refuse("C2値が長すぎます。短くして下さい！");
    } else {
      w.C2 = v;
    }
  });

  // The arc grew (it follows F3) and the parts no longer fit the run: C2 takes what is left of it again,
  // C3 would otherwise fall below 0 and the profile not close.
  const bool past_run = !c2_closed && w.C2 > c2_rule();
  if (past_run) {
    w.C2 = c2_rule();
    Box_Show(C2, w.C2);
  }
  // A leg, the width, F3 or the arc just changed and C2 no longer clears F3 and the joint: the run is
  // laid out again from the shortest C2.
  if (!c2_closed && (past_run || Entered_Any({F1, F2, W2, F3, R2})) && w.C2 - w.a1 - 10 <= w.F3) {
    w.C2 = w.a2 + w.F3 + 10;
    w.R2 = w.W2 > 150 ? below_w2(w.F3) : 50;
    w.C1 = T - w.C2 - w.R2;
    Box_Show(C2, w.C2);
    Box_Show(R2, w.R2);
    Box_Show(C1, w.C1);
  }
  w.C3 = T - w.R2 - w.C1 - w.C2;

  if (Shape_Name == "ﾄﾞﾚﾝR直") {
    // The second radius fits inside the arc that spans F3 and C2, 15 clear of it; without such an arc
    // (F3 or C2 of 0) there is nothing to hold it to.
    bool limited = false;
    double most = 0;
    Step_Or_Keep([&] {
      most = vb::Int(Arc_R(w.F3, w.C2)) - 15;
      limited = std::isfinite(most);
    });
    Derived(R3, w.R3, {W2, F2, C1, C2}, Entered(C2), [&] { return w.R2; }, [&](double v) {
      // A radius below 0 turns the bend back against the wall, and the side plate cannot close: refused as
      // a C1 below 0 is, the R3 held kept (0 is a sharp corner).
      if (!Unmarked(v >= 0)) {
        Plain_Refuse(R3, w.R3, "ﾏｲﾅｽ入力できません。！");
        return;
      }
      if (limited && !Lifted(v <= most)) Plain_Refuse(R3, most - 10, "R値が大きすぎます！");
      w.R3 = Box_Value(R3);
    });
    // The development lays the bend over C2 less what end 1's joint straight takes of it where C3 is
    // shorter than that straight. A radius past the arc that spans F3 and that rise leaves the tangent no
    // point to run from: one taken over from R2, or kept while F3 or C2 shrank, past what a typed one is
    // held to is brought 25 inside it, as a refused one is (kept up to the arc itself, it was refused when
    // typed back); one typed is refused against it, 15 clear, as against C2.
    const double joint1 = End_Joint_Straight(1);
    const double rise = w.C3 < joint1 ? w.C2 - (joint1 - w.C3) : w.C2;
    Step_Or_Keep([&] {
      const double reach = Arc_R(w.F3, rise);
      if (!std::isfinite(reach)) return;
      const double within = vb::Int(reach) - 15;
      if (Entered(R3) ? !Lifted(w.R3 <= within) : w.R3 > within) {
        w.R3 = Max_Of(within - 10, 0);
        if (Entered(R3)) {
          Plain_Refuse(R3, w.R3, "R値が大きすぎます！");
        } else {
          Box_Show(R3, w.R3);
        }
      }
    });
  }

  Opening_Along(w, w.R2, w.C1 + w.R2, {R5, W2, F2, R2, C1, C2});
  Opening_Height(w, {R5, H1, W2, F2, R2, C1, C2});
}

// ﾄﾞﾚﾝ直直: the straights C1, C2, C3 and the remainder C4 of the run.
void Straights_Run(FT_Num_Set_Values& w, double T) {
  // C2 keeps 50 of the run past C1 and itself, and is at least 50: a C1 typed past the run less 100 leaves
  // no C2 its own test takes, and is refused as one past W2 is.
  // The C1 proposed is held to W2 − 20, as a typed one is: beside a narrow W2 on a long run (W2 100, F2
  // 250) its 100 was refused when typed back.
  const auto c1_rule = [&] { return Max_Of(Min_Of(T >= 300 ? 100 : 50, w.W2 - 20), 0); };
  // A refused C1 puts back the one held within what W2 and the run leave it; where they leave no C1 at
  // all (W2 under 20, or a run under 100), the focus goes to the size that closed it.
  Derived(C1, w.C1, {F2, W2}, Entered(W2), c1_rule, [&](double v) {
    if (!Unmarked(v <= w.W2 - 20) || !Unmarked(v <= T - 100)) {
      const double most = Min_Of(w.W2 - 20, T - 100);
      if (most >= 0) w.C1 = Held_Within(w.C1, 0, most);
      Plain_Refuse(C1, w.C1, "C1値が大きすぎます。W2以下にして下さい！");
      if (most < 0) Next_Size_Index = Box_Index(w.W2 - 20 <= T - 100 ? W2 : F2);
    } else if (!Unmarked(v >= 0)) {
      Plain_Refuse(C1, w.C1, "ﾏｲﾅｽ入力できません。！");
    } else {
      w.C1 = v;
    }
  });
  Derived(
      C2, w.C2, {W2, F2, C1}, Entered(W2),
      [&] {
        // W2 less C1, held to what its own test leaves of the run beside C1: with F2 below 50 the run is
        // shorter than W2 + 50 and the box showed a C2 refused when typed back.
        if (w.C1 >= 0) return Max_Of(Min_Of(w.C1 > 0 ? w.W2 - w.C1 : w.W2, T - w.C1 - 50), 50);
        return w.C2;
      },
      [&](double v) {
        if (!Unmarked(v + w.C1 + 50 <= T)) {
          Plain_Refuse(C2, w.C2, "C2値が大きすぎます。！");
        } else if (!Unmarked(v >= 50)) {
          Plain_Refuse(C2, w.C2, "C2値が小さすぎます。50以上にして下さい！");
        } else {
          w.C2 = v;
        }
      });
  Derived(C3, w.C3, {W2, F2, C1, C2}, Entered(W2), [&] { return Max_Of(T - w.C1 - w.C2 - 50, 0); },
          [&](double v) {
            if (!Unmarked(v <= T - w.C1 - w.C2)) {
              Plain_Refuse(C3, w.C3, "C3値が大きすぎます。！");
            } else if (!Unmarked(v >= 0)) {
              Plain_Refuse(C3, w.C3, "ﾏｲﾅｽ入力できません。！");
            } else {
              w.C3 = v;
            }
          });
  w.C4 = T - w.C1 - w.C2 - w.C3;

  Opening_Along(w, w.C1, w.C1 + w.C2, {R5, W2, F2, C1, C2, C3});
  Opening_Height(w, {R5, H1, W2, F2, C1, C2, C3});
}

}  // namespace drain_check

void NumSet_Doren() {
  using namespace drain_check;
  FT_Num_Set_Values& w = FT_Work;
  drain_slope::Whole_Joint_Bases();
  if (First_Pass == "True") {
    w.W1 = 500, w.W2 = 500, w.H1 = 400, w.H2 = 400, w.F1 = 250, w.F2 = 250, w.R1 = 250;
  }

  Take_Or_Show(W1, w.W1, Entered(H1));
  Take_Or_Show(H1, w.H1, Entered(H1));
  if (!Box_Empty(W2)) {
    w.W2 = Box_Value(W2);
  } else if ((Entered(W1) && Box_Value(W1) > 0) || Entered(W2)) {
    w.W2 = w.W1;
    Box_Show(W2, w.W2);
  }
  w.H2 = w.H1;

  // The legs are crossed: F1 meets the joint of end 2, F2 that of end 1. The development lays the joint's
  // own straight along the leg it meets, so a leg holds it too, the least then being the next whole
  // millimetre past it: on a plate whose joints take no flange margin (塩ﾋﾞ両面 1.5) F1 26 beside ﾒｯﾂ's
  // straight of 30 was taken, and the side plate missed its start by 100 mm.
  const auto least = [](double margin, int end) {
    const double straight = End_Joint_Straight(end);
    return straight > 0 && straight < 32767 ? Max_Of(margin + 12, std::floor(straight) + 1) : margin + 12;
  };
  Leg(F1, w.F1, W1, w.W1, least(w.a2, 2), Entered(W2) && Box_Value(W1) > 0);
  Leg(F2, w.F2, W2, w.W2, least(w.a1, 1), Entered(W2) && Box_Value(W2) > 0);

  const double legs = Min_Of(w.F1, w.F2);
  const auto r1_rule = [&] {
    const double half = Min_Of(w.W1, w.W2) / 2;
    return legs >= 300 && legs > half ? half : legs;
  };
  if (Box_Empty(R1)) {
    w.R1 = r1_rule();
    Empty_Show(R1, w.R1, Entered(F2));
  } else if (Entered_Any({W1, W2, F1, F2})) {
    w.R1 = r1_rule();
    Box_Show(R1, w.R1);
  } else {
    w.R1 = Box_Value(R1);
  }

  // The run, taken once: the parts below add up to it.
  const double T = w.F2 + w.W2;

  Derived(F3, w.F3, {W2, F2}, Entered(W2) && Box_Value(W2) > 0,
          [&] { return T <= 200 ? 70 : (T <= 400 ? 100 : 150); },
          [&](double v) {
            if (Kept(v >= 30)) {
              w.F3 = v;
            } else {
              Plain_Refuse(F3, w.F3, "30以上の入力をして下さい");
            }
          });

  if (Box_Empty(R5)) {
    w.R5 = 0;
    Empty_Show(R5, 0, Entered(C2) && Box_Value(C2) > 0);
  } else {
    const double v = Box_Value(R5);
    if (Entered(R5) && !Kept(v == 0 || v >= 10)) {
      Plain_Refuse(R5, w.R5, "10φ以上の入力をして下さい");
    } else {
      w.R5 = v;
    }
  }

  if (Shape_Name == "ﾄﾞﾚﾝ直直") {
    Straights_Run(w, T);
  } else {
    Arcs_Run(w, T);
  }

  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .W2 = w.W2, .H2 = w.H2, .F1 = w.F1, .F2 = w.F2, .F3 = w.F3,
                           .R1 = w.R1, .R2 = w.R2, .R3 = w.R3, .R5 = w.R5, .S1 = w.S1, .S2 = w.S2, .C1 = w.C1,
                           .C2 = w.C2, .C3 = w.C3, .C4 = w.C4});
}

}  // namespace mrx6
