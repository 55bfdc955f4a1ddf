/*
 * Draws the wrap ﾊﾘﾏｷ_両角, whose transitions are straight slants between sharp corners, and works
 * out its surface area. Unlike the radiused wraps it lets the ends differ in width from the middle
 * section and sit sideways from it, so the plan view has slants of its own. A run packs the sizes,
 * their slots and two callbacks into a plan and gives it to a finishing function that draws it or
 * yields its values alone. When drawn, the elevation comes first and the plan view last, because
 * the latter moves the shared origin. The sizes travel as a flat list, so the field order and the
 * slot list must agree.
 */
#include <array>
#include <string>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/beam_wrap/beam_wrap_figures.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/beam_wrap/figure_frame.h"
#include "mrx6/figures/beam_wrap/wrap_figures.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

double Square_Wrap_Area(const Square_Wrap_Sizes& s) {
  const double P1 = 2 * s.W1 + s.H1 + s.H3, P2 = 2 * (s.W1 + s.H3), P3 = 2 * s.W1 + s.H3 + s.H2;
  // A transition counts as right-angled when its top straight fills the whole length and the two
  // bottom straights together do too, compared exactly. L1 500 with C1 500, C2 200 and C3 300
  // qualifies: H1 300, F1 400 and H3 200 then give 300 + 400 + 500 - 150 - 100 = 950. Otherwise
  // the length is 500 + 200 = 700.
  const double A1 = s.C1 == s.L1 && s.C2 + s.C3 == s.L1 ? (s.H1 + s.F1 + s.L1 - s.H1 / 2 - s.H3 / 2) * P1 / 1000000
                                                         : (s.L1 + s.F1 / 2) * P1 / 1000000;
  const double A2 = P2 * s.L2 / 1000000;
  const double A3 = s.C6 == s.L3 && s.C4 + s.C5 == s.L3 ? (s.F2 + s.H2 + s.L3 - s.H2 / 2 - s.H3 / 2) * P3 / 1000000
                                                         : (s.L3 + s.F2 / 2) * P3 / 1000000;
  return A1 + A2 + A3;
}

// Gives one factor that brings the widest of the two ends, each with its sideways offset, and the
// middle section down to the limit. F3 200 with W1 600 makes 800, and a limit of 500 gives 0.625.
// Narrower figures keep 1, and the test for m > 0 rules out a division by zero.
double Square_Wrap_Plan_Factor(const Square_Wrap_Sizes& s, double limit) {
  const double m = Max_Of(Max_Of(Max_Of(s.F3 + s.W1, s.F4 + s.W2), s.W3), 0);
  return m >= limit && m > 0 ? limit / m : 1;
}

namespace {

// Entry k is the slot of the k-th field in Square_Wrap_Order. Slots 10 and 11 hold F3 and F4 here,
// where the other two wraps keep D1 and D2.
constexpr std::array<int16_t, 20> Square_Wrap_Slots = {0, 1, 2, 3, 4, 5, 12, 13, 14, 15,
                                                       9, 8, 10, 11, 31, 32, 33, 34, 35, 36};

// One row of the elevation's dimension table. zero_box is looked at first; a row with both flags
// false, such as one for a negative straight, leaves nothing on the sketch.
struct Wrap_Dim {
  int sym;
  double x1, y1, x2, y2, angle, offset, text;
  bool drawn;
  bool zero_box;  // a zero size still shows its box at the row's outer point
};

void Wrap_Dim_Line(const Wrap_Dim& d) {
  if (!d.drawn) return;
  Pic_DimPair(Size_Box(d.sym), 0, d.x1, d.y1, d.x2, d.y2, 99, d.angle, d.offset, d.text);
}

void Byouga_Hari_Ryoukaku_Side(const Square_Wrap_Sizes& s, const Wrap_Offsets& off) {
  const bool printed = Print_Mode == vb::Text_True;
  const float base = Scale_BaseSize;
  const double limit = printed ? 400 : base <= 300 ? 500 : base <= 400 ? 600 : base <= 1000 ? 700 : 1000;
  const double k = Square_Wrap_Plan_Factor(s, limit);
  // Only widths and sideways offsets are scaled. The lengths stay as they are, so the plan view
  // lines up with the elevation along the run. The comparisons further down use the unscaled
  // sizes, which have the same order.
  const double W1 = k * s.W1, W2 = k * s.W2, W3 = k * s.W3, F3 = k * s.F3, F4 = k * s.F4;
  const double L = s.L, L1 = s.L1, L2 = s.L2, U = off.U, S = off.S;
  if (printed) {
    Figure_Origin_X = Print_Base_X + (L < 1000 ? -300 : -500);
    Figure_Origin_Y = Print_Base_Y - 1600;
  } else {
    Figure_Origin_X = Figure_Base_X + 1000;
    Figure_Origin_Y = Figure_Base_Y - (s.H1 < 400 ? 2700 : 3000);
  }
  Pic_DimPair(Size_Box(Sym::W1), 0, 0, F3, 0, F3 + W1, 99, 180, U, S);
  Pic_DimPair(Size_Box(Sym::W2), 0, L, F4, L, F4 + W2, 99, 0, U, S);
  Pic_DimPair(Size_Box(Sym::W3), 0, L1 + L2 / 2, 0, L1 + L2 / 2, W3, 99, 0, 0, -3 * S);
  Pic_DimPair(Size_Box(Sym::F3), 0, 0, 0, 0, F3, 99, 180, U, S);
  Pic_DimPair(Size_Box(Sym::F4), 0, L, 0, L, F4, 99, 0, U, S);
  if (printed) {
    Print_End_Code(1, 0, F3 + W1, 90, 50);
    Print_End_Code(2, L, W2 + F4, 90, 50);
  }
  const double C1 = s.C1, C6 = s.C6, C2 = s.C2, C3 = s.C3, C4 = s.C4, C5 = s.C5;
  Pic_Line(L1, 0, L1, W3, 1);
  Pic_Line(L1 + L2, 0, L1 + L2, W3, 1);
  // The top face's outline: each side runs straight to C1 or from L - C6, then slants to the
  // middle section's corner.
  Pic_Line(0, F3, C1, F3, 2);
  Pic_Line(C1, F3, L1, 0, 2);
  Pic_Line(0, F3 + W1, C1, F3 + W1, 2);
  Pic_Line(C1, F3 + W1, L1, W3, 2);
  Pic_Line(L1, 0, L1 + L2, 0, 2);
  Pic_Line(L1, W3, L1 + L2, W3, 2);
  Pic_Line(L, F4, L - C6, F4, 2);
  Pic_Line(L - C6, F4, L1 + L2, 0, 2);
  Pic_Line(L, W2 + F4, L - C6, W2 + F4, 2);
  Pic_Line(L - C6, W2 + F4, L1 + L2, W3, 2);
  // Without an end straight the fold would fall on the end itself, so it is left out.
  if (C1 > 0) Pic_Line(C1, F3, C1, F3 + W1, 1);
  if (C6 > 0) Pic_Line(L - C6, F4, L - C6, W2 + F4, 1);
  // The bottom face bends at C2 and C3, not at C1, so its edge leaves the top face's edge where
  // the end is offset sideways. It is drawn only if the bottom also drops (F1 > 0).
  if (s.F3 > 0 && s.F1 > 0) {
    Pic_Line(L1, 0, L1 - C3, 0, 2);
    Pic_Line(L1 - C3, 0, C2, F3, 2);
  }
  // On the far side the bottom edge is drawn only while the end's edge lies inside the middle
  // section's: F3 100 and W1 500 against W3 700 qualify, against W3 600 they do not.
  if (s.F3 + s.W1 < s.W3 && s.F1 > 0) {
    Pic_Line(L1, W3, L1 - C3, W3, 2);
    Pic_Line(L1 - C3, W3, C2, F3 + W1, 2);
  }
  if (s.F4 > 0 && s.F2 > 0) {
    Pic_Line(L1 + L2, 0, L1 + L2 + C4, 0, 2);
    Pic_Line(L1 + L2 + C4, 0, L - C5, F4, 2);
  }
  if (s.F4 + s.W2 < s.W3 && s.F2 > 0) {
    Pic_Line(L1 + L2, W3, L1 + L2 + C4, W3, 2);
    Pic_Line(L1 + L2 + C4, W3, L - C5, W2 + F4, 2);
  }
  Setuzoku_Call(0, F3, 90, W1, 1);
  Setuzoku_Call(L, W2 + F4, 270, W2, 2);
  Pic_SetuNum(1, 0, W1, 180, 2 * U);
  Pic_SetuNum(2, L, W1, 0, 2 * U);
}

void Square_Wrap_Draw(const Square_Wrap_Sizes& s, const Wrap_Offsets& off) {
  const bool printed = Print_Mode == vb::Text_True;
  const double U = off.U, S = off.S, end_off = printed ? U : 2 * U;
  const double L = s.L, L1 = s.L1, L2 = s.L2, F1 = s.F1, F2 = s.F2, H1 = s.H1, H2 = s.H2, H3 = s.H3;
  const double C1 = s.C1, C2 = s.C2, C3 = s.C3, C4 = s.C4, C5 = s.C5, C6 = s.C6;
  // Three rows below the figure are kept apart by their offsets: 0.3 U for C3 and C4, 0.7 U for C2
  // and C5, 1.8 U for the lengths. A straight is drawn when positive, gets a bare box when zero
  // and nothing when negative; C2 and C5 also need a drop on their side.
  const Wrap_Dim dims[] = {
      {Sym::H1, 0, F1, 0, F1 + H1, 180, end_off, S, true, false},
      {Sym::H2, L, F2, L, F2 + H2, 0, end_off, S, true, false},
      {Sym::H3, L1 + L2 / 2, 0, L1 + L2 / 2, H3, 0, 0, -5 * S, true, false},
      {Sym::F1, 0, 0, 0, F1, 180, end_off, S, true, false},
      {Sym::F2, L, 0, L, F2, 0, end_off, S, true, false},
      {Sym::L1, -20, 0, L1, 0, 270, 1.8 * U, S, true, false},
      {Sym::L2, L1, 0, L1 + L2, 0, 270, 1.8 * U, S, true, false},
      {Sym::L3, L1 + L2, 0, L + 20, 0, 270, 1.8 * U, S, true, false},
      {Sym::C1, -20, F1 + H1, C1, F1 + H1, 90, U, S, C1 > 0, C1 == 0},
      {Sym::C6, L + 20, F2 + H2, L - C6, F2 + H2, 90, U, S, C6 > 0, C6 == 0},
      {Sym::C2, -20, F1, C2, F1, 270, 0.7 * U, S, F1 > 0 && C2 > 0, F1 > 0 && C2 == 0},
      {Sym::C3, L1 - C3, 0, L1, 0, 270, 0.3 * U, S, F1 > 0, false},
      {Sym::C4, L1 + L2, 0, L1 + L2 + C4, 0, 270, 0.3 * U, S, F2 > 0, false},
      {Sym::C5, L - C5, F2, L + 20, F2, 270, 0.7 * U, S, F2 > 0 && C5 > 0, F2 > 0 && C5 == 0},
  };
  for (const Wrap_Dim& d : dims) {
    if (d.zero_box) {
      // The box of a zero length stands where the line would start, outside the end.
      const double x = d.sym == Sym::C5 || d.sym == Sym::C6 ? L + 20 : -20;
      Pic_DimPair(Size_Box(d.sym), 0, x, d.y1, x, d.y1, 99, d.angle, d.offset, d.text);
    } else {
      Wrap_Dim_Line(d);
    }
  }
  if (!printed) Wrap_Whole_Length_Text(L, U);

  Pic_Line(L1, 0, L1 + L2, 0, 2);
  Pic_Line(L1, H3, L1 + L2, H3, 2);
  if (F1 > 0) {
    Pic_Line(0, F1, C2, F1, 2);
    Pic_Line(C2, F1, L1 - C3, 0, 2);
    Pic_Line(L1 - C3, 0, L1, 0, 2);
  } else {
    Pic_Line(0, 0, L1, 0, 2);
  }
  if (F2 > 0) {
    Pic_Line(L1 + L2, 0, L1 + L2 + C4, 0, 2);
    Pic_Line(L1 + L2 + C4, 0, L - C5, F2, 2);
    Pic_Line(L - C5, F2, L, F2, 2);
  } else {
    Pic_Line(L1 + L2, 0, L, 0, 2);
  }
  Pic_Line(0, F1 + H1, C1, F1 + H1, 2);
  Pic_Line(C1, F1 + H1, L1, H3, 2);
  Pic_Line(L1 + L2, H3, L - C6, F2 + H2, 2);
  Pic_Line(L - C6, F2 + H2, L, F2 + H2, 2);
  // Fold lines cross the side face only when that end is offset sideways, since otherwise the face
  // stays flat. Each joins a bend of the bottom line to the matching bend of the top line, and
  // stands upright where the bottom does not drop.
  if (s.F3 != 0) {
    if (C1 > 0 && C1 < L1) {
      if (F1 > 0) Pic_Line(C2, F1, C1, F1 + H1, 1);
      else Pic_Line(C1, 0, C1, H1, 1);
    }
    // When C2 and C3 fill the whole length there is no slant between them, and this fold is left
    // out.
    if (C2 + C3 < L1) {
      if (F1 > 0) Pic_Line(L1 - C3, 0, L1, H3, 1);
      else Pic_Line(L1, 0, L1, H3, 1);
    }
  }
  if (s.F4 != 0) {
    if (C4 + C5 < s.L3) {
      if (F2 > 0) Pic_Line(L1 + L2 + C4, 0, L1 + L2, H3, 1);
      else Pic_Line(L1 + L2, 0, L1 + L2, H3, 1);
    }
    if (C6 > 0 && C6 < s.L3) {
      if (F2 > 0) Pic_Line(L - C5, F2, L - C6, F2 + H2, 1);
      else Pic_Line(L - C6, 0, L - C6, H2, 1);
    }
  }
  Setuzoku_Call(0, F1, 90, H1, 1);
  Setuzoku_Call(L, F2 + H2, 270, H2, 2);
  Byouga_Hari_Ryoukaku_Side(s, off);
}

}  // namespace

namespace {
// This order is used in both directions, by From and As_Args, and pairs each field with its slot.
// A field moved here has to be moved in Square_Wrap_Slots too.
constexpr Size_Order<Square_Wrap_Sizes, 20> Square_Wrap_Order = {&Square_Wrap_Sizes::W1, &Square_Wrap_Sizes::H1,
    &Square_Wrap_Sizes::W2, &Square_Wrap_Sizes::H2, &Square_Wrap_Sizes::W3, &Square_Wrap_Sizes::H3,
    &Square_Wrap_Sizes::L1, &Square_Wrap_Sizes::L2, &Square_Wrap_Sizes::L3, &Square_Wrap_Sizes::L,
    &Square_Wrap_Sizes::F2, &Square_Wrap_Sizes::F1, &Square_Wrap_Sizes::F3, &Square_Wrap_Sizes::F4,
    &Square_Wrap_Sizes::C1, &Square_Wrap_Sizes::C2, &Square_Wrap_Sizes::C3, &Square_Wrap_Sizes::C4,
    &Square_Wrap_Sizes::C5, &Square_Wrap_Sizes::C6};
}  // namespace

Square_Wrap_Sizes Square_Wrap_Sizes::From(std::span<const double> args) { return Sizes_From(Square_Wrap_Order, args); }
std::array<double, 20> Square_Wrap_Sizes::As_Args() const { return Sizes_As_Args(*this, Square_Wrap_Order); }

namespace {
// One run of the sketch's plan: drawn by Wrap_Figure, or its values alone by Wrap_Figure_Sizes.
Figure_Worked Square_Wrap_Run(const Square_Wrap_Sizes& s, Figure_Worked (*finish)(const Wrap_Figure_Plan&)) {
  Wrap_Figure_Plan plan;
  plan.slots = Square_Wrap_Slots;
  const std::array<double, 20> values = s.As_Args();
  plan.values.assign(values.begin(), values.end());
  // A drop of 0 counts as 200 in the extents, so H1 300 without a drop gives 500.
  plan.extents = {s.H1 + (s.F1 == 0 ? 200 : s.F1), s.H2 + (s.F2 == 0 ? 200 : s.F2)};
  plan.dx = 1000, plan.dy = 350;
  plan.third_bound = 750;
  // s is held by reference here and in the area callback, so the plan must be finished before this
  // function returns.
  plan.draw = [&](const Wrap_Offsets& off) { Square_Wrap_Draw(s, off); };
  plan.seam_hint = s.W1 != s.W3 || s.W2 != s.W3 || s.F3 != 0 || s.F4 != 0;
  plan.largest = {s.W1, s.H1, s.W2, s.H2, s.W3, s.H3};
  plan.legs = {{s.W1, s.H1}, {s.W2, s.H2}};
  plan.ends = {{s.W1, s.H1}, {s.W2, s.H2}};
  plan.area = [&] { return Square_Wrap_Area(s); };
  return finish(plan);
}
}  // namespace

Figure_Worked Byouga_Hari_Ryoukaku(const Square_Wrap_Sizes& s, double& /*Input_Error_Flag*/) {
  return Square_Wrap_Run(s, Wrap_Figure);
}
Figure_Worked Square_Wrap_Figure_Sizes(const Square_Wrap_Sizes& s) { return Square_Wrap_Run(s, Wrap_Figure_Sizes); }

void Register_Wrap_Figures() {
  // The item keeps the sizes handed (not the check's error flag), stored before the sketch runs: its
  // scale reads L4.
  // The sizes by the slots the item keeps them in, then the check's error state, which it keeps in none.
  constexpr auto Handed_Sizes = [] {
    std::array<int16_t, Square_Wrap_Slots.size() + 1> names{};
    for (std::size_t k = 0; k < Square_Wrap_Slots.size(); ++k) names[k] = Square_Wrap_Slots[k];
    names.back() = Handed::Error;
    return names;
  }();
  Register_Kept_Figure("ﾊﾘﾏｷ_両角", Handed_Sizes, [](Figure_Args a) {
    return Byouga_Hari_Ryoukaku(Square_Wrap_Sizes::From(a), a[20]);
  });
  Register_Figure_Sizes("ﾊﾘﾏｷ_両角", [](Figure_Args a) { return Square_Wrap_Figure_Sizes(Square_Wrap_Sizes::From(a)); });
  Register_Beam_Wrap_Figures();
}

}  // namespace mrx6
