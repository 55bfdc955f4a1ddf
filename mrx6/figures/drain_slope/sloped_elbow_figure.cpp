// The plan of the sloped elbows. 勾配_ｴﾙﾎﾞ is the ordinary elbow plan with ○ marks on the sides that rise
// by UP; 勾配ｴﾙﾎﾞ立 widens one or both ends by UP instead and draws the widened outline beside the
// ordinary one, in one of four variants chosen by the slope-direction code.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/later_frame/later_frame.h"
#include "mrx6/figures/sloped/sloped_figures.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/figure_scale.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace sloped_elbow_figure {
namespace {

using S = Sloped_Elbow_Sizes;
constexpr Size_Order<S, 9> Sloped_Elbow_Order = {&S::W1, &S::H1, &S::W2, &S::H2, &S::F1,
                                                 &S::F2, &S::R1, &S::R2, &S::UP};
constexpr std::array<int16_t, 9> Sloped_Elbow_Slots = {Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::F1,
                                                       Sym::F2, Sym::R1, Sym::R2, Sym::UP};

bool Widened_Code(int16_t code) { return code >= 0 && code <= 3; }

// The label a printed 勾配ｴﾙﾎﾞ立 sheet names its variant by, and the pen of its ordinary outer outline
// (dotted where the widened outline is the plate the shop cuts).
struct Upright_Variant {
  const char* label;
  int16_t outer_pen;
};
Upright_Variant Upright_Variant_Of(int16_t code) {
  switch (code) {
    case 0: return {"ﾂﾏ板勾配 地板Wｻｲｽﾞ外R側", 2};
    case 1: return {"ﾂﾏ板勾配 天板Wｻｲｽﾞ外R側", 6};
    case 2: return {"ﾂﾏ板勾配 地板Wｻｲｽﾞ内R側", 2};
    case 3: return {"ﾂﾏ板勾配 天板Wｻｲｽﾞ内R側", 6};
    default: return {"", 0};
  }
}

// Which sides of 勾配_ｴﾙﾎﾞ rise, as the ○ marks of the plan name them, in the order they are drawn.
enum class Mark { End2_Outer, End2_Inner, End1_Outer, End1_Inner };
std::vector<Mark> Marks_Of(int16_t code) {
  switch (code) {
    case 0: return {Mark::End2_Outer, Mark::End1_Outer};
    case 1: return {Mark::End2_Inner, Mark::End1_Inner};
    case 2: return {Mark::End2_Outer};
    case 3: return {Mark::End2_Inner};
    case 4: return {Mark::End1_Inner};
    case 5: return {Mark::End1_Outer};
    default: return {};
  }
}

struct Plan_Pens {
  int16_t outer = 2, inner = 2, mark = 12;
};

class Elbow_Plan {
 public:
  Elbow_Plan(const S& s, const Sloped_Elbow_Geometry& g, const Sloped_Layout& lay, bool upright, int16_t code)
      : s_(s), g_(g), lay_(lay), upright_(upright), code_(code), side_(g.right ? 1.0 : -1.0) {}

  void Dimensions() const {
    const auto& P = g_.P;
    const double o = lay_.Dim_Offset, t = lay_.Text_Gap;
    Pic_DimPair(Size_Box(Sym::W1), 1, P[5].x, P[5].y, P[6].x, P[6].y, g_.right ? 1 : 0, 270, o, t);
    Pic_DimPair(Size_Box(Sym::W2), 1, P[1].x, P[1].y, P[2].x, P[2].y, g_.right ? 0 : 1, g_.right ? 0 : 180, o, t);
    Pic_DimPair(Size_Box(Sym::F1), 0, P[1].x + side_ * 20, P[6].y, P[6].x, P[6].y, 99, 270, o, t);
    Pic_DimPair(Size_Box(Sym::F2), 0, P[1].x, P[1].y, P[1].x, P[6].y - 20, 99, g_.right ? 0 : 180, o, t);
    if (g_.right) {
      Pic_SizeBox(Size_Box(Sym::R1), P[1].x + o + t, P[6].y - (t + o), "右");
    } else {
      // A negative x places the box in picture units left of the origin, beside the F1 line.
      Pic_SizeBox(Size_Box(Sym::R1), -(2 * o + t + SizeBox_Dims[2]), -o, "左");
    }
    const bool widened_box = upright_ && (code_ == 0 || code_ == 1);
    if (upright_ && !Widened_Code(code_)) return;
    const double R2 = s_.R2, lift = widened_box ? s_.UP : 0;
    const double x = P[4].x + side_ * (R2 - Mul_Cos(R2, 45) - o) - side_ * lift;
    const double y = P[4].y + Mul_Sin(R2, 45) + lift;
    Pic_SizeBox(Size_Box(Sym::R2), x, y, g_.right ? "左" : "右");
  }

  void Arrow() const {
    vb::PictureBox& incline = Input_F->PBox_Incline;
    incline.Visible = true;
    incline.Left = static_cast<float>(Figure_Origin_X + Figure_ScaleX(g_.A.x));
    incline.Top = static_cast<float>(Figure_Origin_Y - Figure_ScaleY(g_.A.y));
    if (Print_Mode == vb::Text_True) return;
    const double x = g_.right ? g_.A.x - 0.9 * lay_.Text_Gap : g_.A.x;
    Pic_SizeBox(Size_Box(Sym::UP), x, g_.A.y + 0.7 * lay_.Text_Gap, "下");
  }

  void Outline(const Plan_Pens& pens) const {
    const auto& P = g_.P;
    if (g_.To2 > 0) Pic_Line(P[2].x, P[2].y, P[3].x, P[3].y, pens.outer);
    Pic_Circle(g_.outer_c.x, g_.outer_c.y, s_.R2, g_.from, g_.to, 1, pens.outer);
    if (g_.To1 > 0) Pic_Line(P[4].x, P[4].y, P[5].x, P[5].y, pens.outer);
    if (g_.Ti2 > 0) Pic_Line(P[1].x, P[1].y, P[8].x, P[8].y, pens.inner);
    Pic_Circle(g_.inner_c.x, g_.inner_c.y, s_.R1, g_.from, g_.to, 1, pens.inner);
    if (g_.Ti1 > 0) Pic_Line(P[7].x, P[7].y, P[6].x, P[6].y, pens.inner);
  }

  void Marks(const Plan_Pens& pens, double radius) const {
    const auto& P = g_.P;
    for (Mark m : Marks_Of(code_)) {
      switch (m) {
        case Mark::End2_Outer: Pic_FullCircle(P[2].x + side_ * 20, P[2].y, radius, pens.mark); break;
        case Mark::End2_Inner: Pic_FullCircle(P[1].x + side_ * 20, P[1].y, radius, pens.mark); break;
        case Mark::End1_Outer: Pic_FullCircle(P[5].x, P[5].y - 20, radius, pens.mark); break;
        case Mark::End1_Inner: Pic_FullCircle(P[6].x, P[6].y - 20, radius, pens.mark); break;
      }
    }
  }

  // The outline of the widened plate, beside the ordinary one, with the ticks that show which of the
  // two is the top plate's.
  void Widened(const Plan_Pens& pens) const {
    const auto& P = g_.P;
    const double UP = s_.UP, U = g_.U;
    const int16_t pen = 2;
    if (code_ == 0 || code_ == 1) {
      const double x = g_.right ? U - g_.To2u : g_.To2u;
      if (g_.To2u > 0) Pic_Line(P[2].x, P[2].y + UP, x, P[2].y + UP, pen);
      Pic_Circle(x, P[2].y + UP - g_.R2u, g_.R2u, g_.from, g_.to, 1, pen);
      if (g_.To1u > 0) Pic_Line(P[5].x, P[5].y, P[5].x, g_.To1u, pen);
      if (code_ == 1) Pic_Line(P[2].x, P[2].y, P[2].x + side_ * 20, P[2].y, pens.outer);
    } else if (code_ == 2 || code_ == 3) {
      if (g_.To2u > 0) Pic_Line(P[2].x, P[2].y + UP, P[3].x, P[3].y + UP, pen);
      Pic_Circle(P[3].x, P[3].y + UP - g_.R2u, g_.R2u, g_.from, g_.to, 1, pen);
      const double dx = -side_ * UP;
      if (g_.To1u > 0) Pic_Line(P[4].x + dx, P[4].y, P[5].x + dx, P[5].y, pen);
      if (code_ == 3) {
        Pic_Line(P[2].x, P[2].y, P[2].x + side_ * 20, P[2].y, pens.outer);
        Pic_Line(P[5].x, P[5].y, P[5].x, P[5].y - 20, pens.outer);
      }
    }
  }

  // The joint symbols: a 地板 variant (0, 2) marks both the ordinary and the widened line of a widened
  // end, a 天板 variant (1, 3) the widened line only.
  void Ends() const {
    const auto& P = g_.P;
    const double W1 = s_.W1, W2 = s_.W2, UP = s_.UP;
    if (!upright_) {
      if (g_.right) {
        Setuzoku_Call(P[6].x, P[6].y, 180, W1, 1);
        Setuzoku_Call(P[2].x, P[2].y, 270, W2, 2);
      } else {
        Setuzoku_Call(P[5].x, P[5].y, 180, W1, 1);
        Setuzoku_Call(P[1].x, P[1].y, 90, W2, 2);
      }
      return;
    }
    if (!Widened_Code(code_)) return;
    const bool both_lines = code_ == 0 || code_ == 2;
    const bool end1_widened = code_ == 2 || code_ == 3;
    // End 1.
    if (g_.right) {
      if (end1_widened) Setuzoku_Call(P[6].x, P[6].y, 180, g_.W1u, 1);
      if (!end1_widened || both_lines) Setuzoku_Call(P[6].x, P[6].y, 180, W1, 1);
    } else {
      if (end1_widened) Setuzoku_Call(P[5].x + UP, P[5].y, 180, g_.W1u, 1);
      if (!end1_widened || both_lines) Setuzoku_Call(P[5].x, P[5].y, 180, W1, 1);
    }
    // End 2, always widened.
    if (g_.right) {
      if (both_lines) Setuzoku_Call(P[2].x, P[2].y, 270, W2, 2);
      Setuzoku_Call(P[2].x, P[2].y + UP, 270, g_.W2u, 2);
    } else {
      Setuzoku_Call(P[1].x, P[1].y, 90, g_.W2u, 2);
      if (both_lines) Setuzoku_Call(P[1].x, P[1].y, 90, W2, 2);
    }
  }

  void Tenchi_Frames() const {
    const auto& P = g_.P;
    const double o = lay_.Dim_Offset;
    Pic_TenchiFrame(1, P[6].x, P[6].y, P[5].x, P[5].y, 270, o, g_.right ? "左" : "右");
    Pic_TenchiFrame(2, P[1].x, P[1].y, P[2].x, P[2].y, g_.right ? 0 : 180, o, "上");
  }

  void Printed_Texts() const {
    const auto& P = g_.P;
    const double o = lay_.Dim_Offset;
    Print_End_Code(2, P[2].x + side_ * o, P[2].y + o, 90, o);
    Print_End_Code(1, P[5].x, P[5].y - 1.5 * o, g_.right ? 180 : 0, o);
    Print_Text(Print_Tenchi_Texts[0], P[6].x + (P[5].x - P[6].x) / 2 - 3 * lay_.Text_Gap, -o, 90, o);
  }

 private:
  const S& s_;
  const Sloped_Elbow_Geometry& g_;
  Sloped_Layout lay_;
  bool upright_;
  int16_t code_;
  double side_;  // +1 where 右 steps to the right of a point, -1 for 左
};

}  // namespace
}  // namespace sloped_elbow_figure

Sloped_Elbow_Sizes Sloped_Elbow_Sizes::From(std::span<const double> args) {
  using namespace sloped_elbow_figure;
  return Sizes_From(Sloped_Elbow_Order, args);
}
std::array<double, 9> Sloped_Elbow_Sizes::As_Args() const {
  using namespace sloped_elbow_figure;
  return Sizes_As_Args(*this, Sloped_Elbow_Order);
}

Sloped_Elbow_Geometry Sloped_Elbow_Compute(const Sloped_Elbow_Sizes& s, bool right, bool upright, int16_t code) {
  using namespace sloped_elbow_figure;
  Sloped_Elbow_Geometry g;
  g.right = right;
  const double U = s.F1 + s.W1, V = s.F2 + s.W2;
  g.U = U, g.V = V;
  g.Ti1 = Later_Left(s.F2, s.R1);
  g.Ti2 = Later_Left(s.F1, s.R1);
  g.To1 = Later_Left(V, s.R2);
  g.To2 = Later_Left(U, s.R2);
  if (upright) {
    g.W1u = s.W1 + s.UP;
    g.W2u = s.W2 + s.UP;
    if (code == 0 || code == 1) {
      g.R2u = s.R2;
      g.To1u = Later_Left(V + s.UP, g.R2u);
      g.To2u = Later_Left(U, g.R2u);
    } else if (code == 2 || code == 3) {
      g.R2u = s.R2 + s.UP;
      g.To1u = Later_Left(V + s.UP, g.R2u);
      g.To2u = Later_Left(U + s.UP, g.R2u);
    }
  }
  auto& P = g.P;
  // The hand's x of a 左 distance from the end-2 side: 右 measures it back from U.
  const auto X = [&](double x) { return right ? U - x : x; };
  P[1] = {X(0), s.F2};
  P[2] = {X(0), V};
  P[3] = {X(g.To2), V};
  P[4] = {X(U), V - s.R2};
  P[5] = {X(U), 0};
  P[6] = {right ? s.W1 : s.F1, 0};
  P[7] = {P[6].x, g.Ti1};
  P[8] = {X(g.Ti2), s.F2};
  g.outer_c = {P[3].x, P[3].y - s.R2};
  g.inner_c = {P[8].x, P[8].y - s.R1};
  g.from = right ? 90 : 0;
  g.to = right ? 180 : 90;
  // The arrow stands on the duct's centre line, half way round the bend.
  const double d = s.R1 + s.W1 / 2;
  g.A = {P[8].x + (right ? -1 : 1) * Mul_Cos(d, 45), P[7].y + Mul_Sin(d, 45)};
  return g;
}

Sloped_Layout Sloped_Elbow_Layout(double b) {
  if (b <= 300) return {15, 65, 10};
  if (b <= 450) return {20, 70, 15};
  if (b <= 600) return {25, 100, 20};
  if (b <= 900) return {25, 100, 30};
  if (b <= 1500) return {50, 150, 50};
  if (b <= 2100) return {70, 200, 60};
  return {80, 250, 70};
}

void Sloped_Plan_Tenchi(double H1, double H2, bool printed, bool hand, const std::function<void()>& frames) {
  Tenchi_Clear();
  if (!printed && hand) frames();
  if (H2 != H1) Tenchi_Default(1);
  if (!printed) Tenchi_Read();
  Tenchi_Offset(1, 1, H2, H1);
}

Sloped_Seam Sloped_Elbow_Seam(const Sloped_Elbow_Sizes& s) {
  if (s.R1 == 0) return {0, 3};
  return {vb::CLng(PI * s.R1 / 2 + (s.F1 - s.R1) + (s.F2 - s.R1)), 1};
}

double Sloped_Elbow_Area(const Sloped_Elbow_Sizes& s, double offset) {
  using namespace sloped_elbow_figure;
  return ((s.W1 + s.W2) / 2 + s.F1 + s.F2 + offset / 2) * (s.W1 + s.W2 + s.H1 + s.H2 + s.UP) / 1000000;
}

namespace sloped_elbow_figure {
namespace {

// One run of the sketch on the frame's pass: the figure's, or its sizes part's, which shows the 天地 frames
// on the origin the sketch stands on and reads them without drawing.
Figure_Worked Run(const Sloped_Elbow_Sizes& s, Later_Pass pass) {
  const bool upright = Shape_Name == "勾配ｴﾙﾎﾞ立";
  const int16_t code = Koubai_Muki;
  const bool printed = Print_Mode == vb::Text_True;
  const bool left = Muki_LR == "左", right = Muki_LR == "右";
  const std::array<double, 9> values = s.As_Args();
  // The 立 variants that widen end 2 alone put its extra width into the scale; every other code,
  // one left over from another shape included, scales by the plain extents.
  const bool end2_only = upright && (code == 0 || code == 1);
  const double lift = end2_only ? s.UP : 0;
  const double before_x = Figure_Origin_X, before_y = Figure_Origin_Y;

  Later_Figure f;
  f.figure = "Byouga_EruboK";
  f.slots = Sloped_Elbow_Slots;
  f.values = values;
  f.scale_base = Scale_Base_Of({s.F1 + s.W1 + lift, s.W2 + s.F2 + lift});
  f.sides = upright ? std::vector<double>{s.W1 + s.UP, s.H1, s.W2 + s.UP, s.H2}
                    : std::vector<double>{s.W1, s.H1 + s.UP, s.W2, s.H2 + s.UP};
  f.origin = [&] {
    Figure_Origin(0);
    if (!printed) {
      // 右 stands on the base itself; a figure without a hand leaves the origin where it was.
      if (right) {
        Figure_Origin_X = Figure_Base_X;
        Figure_Origin_Y = Figure_Base_Y - 2200;
      } else if (!left) {
        Figure_Origin_X = before_x;
        Figure_Origin_Y = before_y;
      }
    }
  };
  const Sloped_Elbow_Geometry g = Sloped_Elbow_Compute(s, right, upright, code);
  const bool hand = left || right;
  f.frames = [&] {
    const Elbow_Plan plan(s, g, Sloped_Elbow_Layout(Scale_BaseSize), upright, code);
    Sloped_Plan_Tenchi(s.H1, s.H2, printed, hand, [&] { plan.Tenchi_Frames(); });
  };
  f.draw = [&] {
    const Sloped_Layout lay = Sloped_Elbow_Layout(Scale_BaseSize);
    const Elbow_Plan plan(s, g, lay, upright, code);
    Plan_Pens pens;
    if (upright) {
      pens.outer = Upright_Variant_Of(code).outer_pen;
      pens.inner = Widened_Code(code) ? 2 : 0;
    }
    double mark_radius = lay.Mark_Radius;
    if (printed) {
      pens.mark = 2;
      mark_radius *= 1.8;
    }
    if (hand) {
      plan.Dimensions();
      if (!upright) plan.Arrow();
      plan.Outline(pens);
      if (!upright) plan.Marks(pens, mark_radius);
      if (upright) plan.Widened(pens);
      plan.Ends();
    }
    if (printed) {
      if (hand) plan.Printed_Texts();
      if (!upright || (hand && Widened_Code(code))) {
        const std::string label = upright ? Upright_Variant_Of(code).label : "○印のHｻｲｽﾞ";
        Pic_TextAbs(0, 7350, label + vb::Str(s.UP) + "UP");
      }
    } else if (upright) {
      Byouga_EruboKTate_End(s, lay);
    } else {
      Byouga_EruboK_End(s, lay);
    }
    // The area counts end 1's top/bottom amount as the run has just read it.
    f.area = Sloped_Elbow_Area(s, Tenchi_Values[0]);
  };
  Figure_Worked worked = pass(f);

  // Each end's governing side for its joint method compares W with H alone, UP aside.
  const double up_w = upright ? s.UP : 0, up_h = upright ? 0 : s.UP;
  Leg_MaxSize = {};
  Leg_MaxSize[0] = s.W1 >= s.H1 ? s.W1 + up_w : s.H1 + up_h;
  Leg_MaxSize[1] = s.W2 >= s.H2 ? s.W2 + up_w : s.H2 + up_h;
  const Sloped_Seam seam = Sloped_Elbow_Seam(s);
  Haze_CheckLen = seam.length;
  Haze_CheckLenKind = seam.kind;
  return worked;
}

}  // namespace
}  // namespace sloped_elbow_figure

Figure_Worked Byouga_EruboK(const Sloped_Elbow_Sizes& s) { return sloped_elbow_figure::Run(s, Later_Figure_Run); }
Figure_Worked EruboK_Figure_Sizes(const Sloped_Elbow_Sizes& s) { return sloped_elbow_figure::Run(s, Later_Figure_Sizes); }

}  // namespace mrx6
