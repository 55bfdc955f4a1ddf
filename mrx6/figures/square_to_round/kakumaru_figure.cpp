/*
 * Draws the 角丸 shape and works out its surface. The dispatcher hands over eight plain numbers,
 * which become a Kakumaru_Sizes; the largest sizes are published first, then the views are drawn,
 * and the accessory list and the area come last. All views share one scale, set once by
 * Figure_Start, and each is placed by moving the global Figure_Origin_X and Figure_Origin_Y before
 * its lines are drawn. The drawing helpers therefore depend on the origin and scale that stand
 * when they are called.
 */
#include "mrx6/figures/square_to_round/kakumaru_figure.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/fitting_store_figures.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// Matches Kakumaru_Order entry by entry: D, fourth in both, goes to slot 16 and C1, seventh, to
// slot 31. Reordering one list without the other would store sizes in the wrong slots.
constexpr std::array<int16_t, 8> Kakumaru_Slots = {0, 1, 12, 16, 8, 9, 31, 32};
// Used by both From and As_Args, so sizes turned into arguments and back keep their places.
constexpr Size_Order<Kakumaru_Sizes, 8> Kakumaru_Order = {&Kakumaru_Sizes::W,  &Kakumaru_Sizes::H,  &Kakumaru_Sizes::L,
                                                          &Kakumaru_Sizes::D,  &Kakumaru_Sizes::F1, &Kakumaru_Sizes::F2,
                                                          &Kakumaru_Sizes::C1, &Kakumaru_Sizes::C2};

bool Printed() { return Print_Mode == vb::Text_True; }

// The number as printed on the sheet, without the blank of a positive number.
std::string Value_Text(double v) { return vb::Trim(vb::Str(v)); }

// The plan of both ends: an edge the circle crosses or passes is hidden (pen 6).
void Plan(const Kakumaru_Sizes& s, double R) {
  const double W = s.W, H = s.H, F1 = s.F1, F2 = s.F2;
  // The comparisons are strict, so a circle that just touches an edge leaves it solid: with W 400
  // and R 100, F1 300 gives 400 and pen 2, F1 350 gives 450 and pen 6.
  Pic_Line(0, 0, 0, H, F1 - R < 0 ? 6 : 2);
  Pic_Line(W, 0, W, H, F1 + R > W ? 6 : 2);
  Pic_Line(0, 0, W, 0, F2 - R < 0 ? 6 : 2);
  Pic_Line(0, H, W, H, F2 + R > H ? 6 : 2);
  // Each corner is joined to the two extreme points of the circle on its own sides, eight lines in
  // all.
  Pic_Line(0, 0, F1 - R, F2, 1);
  Pic_Line(0, H, F1 - R, F2, 1);
  Pic_Line(W, 0, F1 + R, F2, 1);
  Pic_Line(W, H, F1 + R, F2, 1);
  Pic_Line(0, 0, F1, F2 - R, 1);
  Pic_Line(W, 0, F1, F2 - R, 1);
  Pic_Line(0, H, F1, F2 + R, 1);
  Pic_Line(W, H, F1, F2 + R, 1);
  Pic_FullCircle(F1, F2, R, 2);
  Pic_Line(F1 - R - 50, F2, F1 + R + 50, F2, 5);
  Pic_Line(F1, F2 - R - 50, F1, F2 + R + 50, 5);
}

// The side view across W: the rectangular end at y 20, the round end at L + 20, then the collar.
void Side_Across_W(const Kakumaru_Sizes& s, double R) {
  // With C1 0, top and end coincide and the collar shrinks to a single line.
  const double W = s.W, F1 = s.F1, top = s.L + 20, end = s.L + 20 + s.C1;
  Pic_Line(0, 20, F1 - R, top, 2);
  Pic_Line(W, 20, F1 + R, top, 2);
  Pic_Line(F1 - R, top, F1 - R, end, 2);
  Pic_Line(F1 + R, top, F1 + R, end, 2);
  Pic_Line(F1 - R, top, F1 + R, top, 2);
  Pic_Line(F1 - R, end, F1 + R, end, 2);
  Pic_Line(0, 20, F1, top, 1);
  Pic_Line(W, 20, F1, top, 1);
  Setuzoku_Call(W, 20, 180, W, 1);
}

void Accessories(const Kakumaru_Sizes& s) {
  Accessory_Clear();
  Accessory_Extra = 0;
  Accessory_FG_Count = FG_End_Count();
  Accessory_Tate_Count = Tate_Hokyo_Count();
  Accessory_Redim();
  // Bounded by both the joint count and the list's size, so a count larger than the list cannot
  // read past its end.
  for (int16_t i = 0; i < Setu_Count && static_cast<std::size_t>(i) < Setu_Names.size(); ++i) {
    if (!Is_FG_Joint(Setu_Names[static_cast<std::size_t>(i)])) continue;
    // Only end 1 sets the lengths; a flanged end 2 takes what end 1 left.
    if (i == 0) Accessory_End_W = s.W, Accessory_End_H = s.H;
    Accessory_AddEnd(i);
    // Advances for flanged ends only, so a skipped end leaves no gap in the list.
    ++Accessory_Pos;
  }
}

}  // namespace

Kakumaru_Sizes Kakumaru_Sizes::From(std::span<const double> args) { return Sizes_From(Kakumaru_Order, args); }
std::array<double, 8> Kakumaru_Sizes::As_Args() const { return Sizes_As_Args(*this, Kakumaru_Order); }

double Kakumaru_Area(const Kakumaru_Sizes& s) {
  const float c = static_cast<float>(PI * s.D);
  // Half of the two girths added together: (2(W + H) + c) / 2. For W 300, H 500 and D 600, c is
  // 1884.96 and g 1742.48; centred with L 400 and C1 70, the area is 0.697 + 0.132 = 0.829.
  const float g = static_cast<float>(c / 2.0 + s.H + s.W);
  // How far the round end's centre stands off the rectangle's centre; both are 0 when centred, and
  // the slant is then L itself.
  const float dx = static_cast<float>(std::fabs(s.W / 2 - s.F1)), dy = static_cast<float>(std::fabs(s.H / 2 - s.F2));
  const float sl = static_cast<float>(std::sqrt(static_cast<double>(dy) * dy + static_cast<double>(dx) * dx + s.L * s.L));
  return static_cast<float>(static_cast<double>(g) * sl / 1000000 + static_cast<double>(c) * s.C1 / 1000000);
}

void Kakumaru_Figure_Sizes(const Kakumaru_Sizes& s) {
  Figure_Outputs out;
  out.Max_Size = std::max({s.W, s.H, s.D});
  // The second leg is 0 because end 2 is round and has no sides.
  out.Leg_Max = {s.W >= s.H ? s.W : s.H, 0};
  Publish_Figure_Outputs(out);
}

void Byouga_Kakumaru(const Kakumaru_Sizes& s) {
  Kakumaru_Figure_Sizes(s);
  const double R = s.D / 2, W = s.W, H = s.H, F1 = s.F1, F2 = s.F2, L = s.L;
  // A width of exactly 150 still counts as small.
  const bool small = !(W > 150);
  if (!Printed()) {
    Figure_Origin_X = Figure_Base_X + 200;
    Figure_Origin_Y = Figure_Base_Y - (small ? 2600 : 2300);
  }
  // The circle's reach counts as well as the rectangle, so an off-centre round end enlarges the
  // base. L counts only on the printed sheet; on the entry form a long piece does not change the
  // scale.
  Figure_Start(Printed() ? Scale_Base_Of({W, F1 + R, H, F2 + R, L}) : Scale_Base_Of({W, F1 + R, H, F2 + R}));
  // The topmost and rightmost reach of the plan, circle included, so that dimensions placed there
  // stand clear of both ends.
  const double T = F2 + R > H ? F2 + R : H, X = F1 + R > W ? F1 + R : W;
  if (!Printed()) {
    Plan(s, R);
    const double d = small ? 50 : 100;
    Pic_DimLine(Size_Box(Sym::H1), 0, 0, 0, 0, H, 0, 180, d);
    Pic_DimLine(Size_Box(Sym::F1), 0, 0, 0, F1, 0, 0, 270, d);
    Pic_DimLine(Size_Box(Sym::W1), 0, 0, T, W, T, 0, 90, d);
    Pic_DimLine(Size_Box(Sym::F2), 0, X, 0, X, F2, 0, 0, d);
    const double width = Input_F->Pic1.Width;
    Pic_SizeBoxAbs(Size_Box(Sym::C2), width - 1100, 1400);
    Pic_TextAbs(width - 1050, 1700, "NPキザミ幅");
  } else {
    Figure_Origin_X = Print_Base_X + 200;
    Figure_Origin_Y = Print_Base_Y - 1450;
    Plan(s, R);
    // The left and bottom reach, 0 unless the circle passes the rectangle: F1 80 with R 100 gives
    // Xl -20.
    const double Xl = F1 - R >= 0 ? 0 : F1 - R, Yb = F2 - R >= 0 ? 0 : F2 - R;
    Pic_DimTextFix(0, T, W, T, 90, 200, 0, Value_Text(W));
    Pic_DimTextFix(Xl, 0, Xl, H, 180, 250, 200, Value_Text(H));
    Pic_DimTextFix(0, Yb, F1, Yb, 270, 150, -30, Value_Text(F1));
    Pic_DimTextFix(X, 0, X, F2, 0, 150, 200, Value_Text(F2));
  }
  if (!Printed()) {
    Figure_Origin_X = Figure_Base_X + 200;
    Figure_Origin_Y = Figure_Base_Y + 1400;
    if (F1 + R > W) {
      Pic_DimLine(Size_Box(Sym::C1), 0, X, L + 20, X, L + 20 + s.C1, 0, 0, 100);
      Pic_DimLine(Size_Box(Sym::L1), 0, X, 20, X, L + 20, 0, 0, 100);
    } else {
      Pic_DimLine(Size_Box(Sym::C1), 0, W, L + 20, W, L + 20 + s.C1, 0, 0, 100);
      Pic_DimLine(Size_Box(Sym::L1), 0, W, 0, W, L + 20, 0, 0, 100);
    }
    Side_Across_W(s, R);
    Pic_SetuNum(1, W / 2, 0, 270, 30);

    // The side view across H: the round face at x 0, the collar to C1, the rectangular end at L + C1.
    Figure_Origin_X = Figure_Base_X + (small ? 5500 : 5800);
    Figure_Origin_Y = Figure_Base_Y - (small ? 2600 : 2300);
    // Here x runs along the piece and y up H, so lo and hi are the circle's lowest and highest
    // points; lo is negative when the circle passes below the rectangle.
    const double lo = F2 - R, hi = F2 - R + s.D, C1 = s.C1;
    Pic_DimLine(Size_Box(Sym::R1), 0, 0, lo, 0, F2 + R, 0, 180, 50);
    Pic_Line(0, lo, 0, hi, 2);
    Pic_Line(C1, lo, C1, hi, 2);
    Pic_Line(0, lo, C1, lo, 2);
    Pic_Line(0, hi, C1, hi, 2);
    Pic_Line(C1, lo, L + C1, 0, 2);
    Pic_Line(C1, hi, L + C1, H, 2);
    Pic_Line(C1, F2, L + C1, 0, 1);
    Pic_Line(C1, F2, L + C1, H, 1);
    Setuzoku_Call(L + C1, H, 270, H, 1);
  } else {
    Figure_Origin_X = Print_Base_X + 200;
    Figure_Origin_Y = Print_Base_Y + 650;
    Side_Across_W(s, R);
    // Set by Figure_Start above, so it must be read after that call. The end code's offset grows
    // with it in steps whose upper bounds are inclusive: 300 takes -100 and 80, 301 takes -300 and
    // 100, and anything over 1000 keeps -700 and 300.
    const float base = Scale_BaseSize;
    double cx = -700, cy = 300;
    if (base <= 300) cx = -100, cy = 80;
    else if (base <= 650) cx = -300, cy = 100;
    else if (base <= 1000) cx = -500, cy = 200;
    Print_End_Code(1, cx, cy, 225, 50);
    const double end = L + 20 + s.C1;
    Pic_DimTextFix(F1 - R, end, F1 + R, end, 90, 150, -30, "φ" + Value_Text(s.D));
    Pic_DimTextFix(X, -20, X, L + 20, 0, 300, 250, Value_Text(L));
    // A piece without a collar gets no collar text, whereas the entry form places the C1 box in
    // either case.
    if (s.C1 > 0) Pic_DimTextFix(X, L + 20, X, end, 0, 300, 250, Value_Text(s.C1));
  }
  Accessories(s);
  // Only end 1 is rectangular: a closing plate or ｸﾞﾙ巻き at the round end adds nothing.
  Show_Figure_Area(Kakumaru_Area(s), Area_End_Faces{W, H, 0, 0});
}

void Register_Square_To_Round_Figure() {
  // Both registrations read the arguments through From, so running the sizes alone publishes the
  // same largest sizes as a full drawing.
  Register_Kept_Figure("角丸", Kakumaru_Slots, [](Figure_Args a) { Byouga_Kakumaru(Kakumaru_Sizes::From(a)); });
  Register_Figure_Sizes("角丸", [](Figure_Args a) { Kakumaru_Figure_Sizes(Kakumaru_Sizes::From(a)); });
}

}  // namespace mrx6
