// The box-type silencer elbow in plan, the bottom-left corner of the chamber at (0, 0): the neck W1 on
// the bottom edge between F2 and F3, the left floor F1 and the right floor F4 high, each inner corner
// between neck and floor rounded (R1, R2) or cut straight (radius 0). On the entry form a side view H1
// deep stands to the right with the floors' heights.
#include <array>
#include <cmath>
#include <cstdint>

#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/later_frame/later_frame.h"
#include "mrx6/figures/odd_fittings/later_figures.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

using S = SirentE_Box_Sizes;
constexpr Size_Order<S, 12> SirentE_Box_Order = {&S::W1, &S::H1, &S::W2, &S::W3, &S::W4, &S::F1,
                                                 &S::F2, &S::F3, &S::F4, &S::R1, &S::R2, &S::L1};
// The sizes in their argument order, then the straights beside the corner arcs.
constexpr std::array<int16_t, 16> SirentE_Box_Slots = {Sym::W1, Sym::H1, Sym::W2, Sym::W3, Sym::W4, Sym::F1,
                                                       Sym::F2, Sym::F3, Sym::F4, Sym::R1, Sym::R2, Sym::L1,
                                                       Sym::C1, Sym::C2, Sym::C3, Sym::C4};

bool Printed() { return Print_Mode == vb::Text_True; }

// An inner corner: the straights beside its arc, the area it cuts from the plan and the length of its
// edge. `rise` is the floor's height, `run` the floor's width from the wall to the neck.
struct Corner {
  double rise_straight = 0, run_straight = 0, cut = 0, edge = 0;
};
Corner Corner_Of(double radius, double rise, double run) {
  Corner c;
  c.rise_straight = Later_Left(rise, radius);
  c.run_straight = Later_Left(run, radius);
  if (radius > 0) {
    c.cut = PI * radius * radius / 4 + c.rise_straight * run + c.run_straight * radius;
    c.edge = Arc_Len(radius, 90) + c.rise_straight + c.run_straight;
  } else if (radius == 0) {
    c.cut = rise * run / 2;
    c.edge = std::sqrt(rise * rise + run * run);
  }
  return c;
}

void Dim(int symbol, double x1, double y1, double x2, double y2, double angle, double offset, double text) {
  Pic_DimPairFix(Size_Box(symbol), 0, x1, y1, x2, y2, 0, angle, offset, text);
}

void Plan(const S& s, const Corner& left, const Corner& right) {
  const double W4 = s.W4, L1 = s.L1, neck = s.F2 + s.W1;
  if (Printed()) {
    Pic_DimPairFix(Size_Box(Sym::W1), 1, s.F2, 0, neck, 0, 0, 270, 600, 150);
  } else {
    Dim(Sym::W1, s.F2, 0, neck, 0, 270, 600, 300);
  }
  Dim(Sym::F2, 0, 0, s.F2, 0, 270, 600, -100);
  Dim(Sym::F3, neck, 0, W4, 0, 270, 600, -100);
  if (s.F2 > 0) {
    Dim(Sym::W2, 0, s.F1, 0, L1, 180, 300, 100);
    Dim(Sym::F1, 0, 0, 0, s.F1, 180, 300, 100);
  }
  if (s.F3 > 0) {
    Dim(Sym::W3, W4, s.F4, W4, L1, 0, 300, 100);
    Dim(Sym::F4, W4, 0, W4, s.F4, 0, 300, 100);
  }
  // The overall width has no box: it is shown once the right side is known.
  if (Printed() || !Input_F->Size[Size_Box(Sym::F3)].Text.get().empty())
    Pic_DimTextFix(0, L1, W4, L1, 90, 300, -50, vb::CStr(W4));
  if (!Printed()) {
    if (s.F2 > 0) {
      Pic_TextCenter(30, 30, "R1");
      Pic_SizeBoxAbs(Size_Box(Sym::R1), 100, 1700);
    }
    if (s.F3 > 0) {
      Pic_TextCenter(W4 - 30, 30, "R2");
      Pic_SizeBoxAbs(Size_Box(Sym::R2), 100, 1400);
    }
  }
  Pic_Line(0, L1, W4, L1, 2);
  Pic_Line(0, s.F1, 0, L1, 2);
  if (s.R1 > 0) {
    Pic_Line(s.F2, 0, s.F2, left.rise_straight, 2);
    Pic_Circle(s.F2 - s.R1, left.rise_straight, s.R1, 0, 90, 1, 2);
    Pic_Line(0, s.F1, left.run_straight, s.F1, 2);
  } else if (s.R1 == 0) {
    Pic_Line(0, s.F1, s.F2, 0, 2);
  }
  Pic_Line(W4, s.F4, W4, L1, 2);
  if (s.R2 > 0) {
    Pic_Line(neck, 0, neck, right.rise_straight, 2);
    Pic_Circle(W4 - right.run_straight, s.F4 - s.R2, s.R2, 90, 180, 1, 2);
    Pic_Line(W4, s.F4, W4 - right.run_straight, s.F4, 2);
  } else if (s.R2 == 0) {
    Pic_Line(W4, s.F4, neck, 0, 2);
  }
  Pic_Line(s.F2, 0, neck, 0, 2);
}

// The side view: H1 deep, no deeper than 800 on a neck up to 1000, 1200 up to 1500, 1400 beyond.
void Side(const S& s) {
  const double most = s.W1 <= 1000 ? 800 : s.W1 <= 1500 ? 1200 : 1400;
  const double D = s.H1 > most ? most : s.H1;
  Dim(Sym::H1, 0, 0, D, 0, 270, 600, 300);
  Pic_Line(0, 0, D, 0, 2);
  Pic_Line(0, s.L1, D, s.L1, 2);
  Pic_Line(0, 0, 0, s.L1, 2);
  Pic_Line(D, 0, D, s.L1, 2);
  if (s.F3 > 0) Pic_Line(0, s.F4, D, s.F4, 2);
  if (s.F2 > 0) Pic_Line(0, s.F1, D, s.F1, 6);
}

}  // namespace

S S::From(std::span<const double> args) { return Sizes_From(SirentE_Box_Order, args); }
std::array<double, 12> S::As_Args() const { return Sizes_As_Args(*this, SirentE_Box_Order); }

// The walls all round over the depth, and the plan less its two cut corners at top and bottom.
double SirentE_Box_Area(const S& s) {
  const Corner left = Corner_Of(s.R1, s.F1, s.F2), right = Corner_Of(s.R2, s.F4, s.F3);
  const double plan = s.L1 * s.W4 / 1000000;
  const double sides = (s.W1 + s.W2 + s.W3 + s.W4 + left.edge + right.edge) * s.H1 / 1000000;
  return sides + 2 * (plan - left.cut / 1000000 - right.cut / 1000000);
}

namespace {

// The sketch's run of the frame, its figure's or its sizes part's.
Figure_Worked SirentE_Box(const S& s, Later_Pass pass) {
  const Corner left = Corner_Of(s.R1, s.F1, s.F2), right = Corner_Of(s.R2, s.F4, s.F3);
  std::array<double, 16> values{};
  const std::array<double, 12> args = s.As_Args();
  for (std::size_t i = 0; i < args.size(); ++i) values[i] = args[i];
  values[12] = left.rise_straight;
  values[13] = left.run_straight;
  values[14] = right.rise_straight;
  values[15] = right.run_straight;
  Later_Figure f;
  f.figure = "Byouga_SirentE_Box";
  f.slots = SirentE_Box_Slots;
  f.values = values;
  f.scale_base = Scale_Base_Of({s.F2 + s.W1, s.L1});
  f.sides = {s.W1, s.H1, s.W2, s.W3};
  f.draw = [&] { Plan(s, left, right); };
  f.second_view = [&] { Side(s); };
  f.area = SirentE_Box_Area(s);
  return pass(f);
}

}  // namespace

Figure_Worked Byouga_SirentE_Box(const S& s) { return SirentE_Box(s, Later_Figure_Run); }
Figure_Worked SirentE_Box_Figure_Sizes(const S& s) { return SirentE_Box(s, Later_Figure_Sizes); }

}  // namespace mrx6
