// The plan of the sloped angle elbows (勾配角度ｴﾙﾎﾞ_内, 勾配角度ｴﾙﾎﾞ_R): an elbow turned in plan by any
// angle, an arc (or a straight inner side for R1 = 1) between its two legs, straights F1 and F2 at its
// ends and a top that rises by UP at the corners the slope direction marks with ○. The shop cuts end 2
// from the width W2 stated across P6-P12 and bends the outer band to the arc R2 drawn here. 内 states its
// legs by the inner lengths C1 and C2 to the inner corner, R by L1 and L2.
#include <array>
#include <cmath>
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
#include "mrx6/common/ui_language.h"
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

namespace sloped_angle_elbow_figure {
namespace {

using S = Sloped_Angle_Elbow_Sizes;
using G = Sloped_Angle_Elbow_Geometry;
using P_ = Figure_Point;

constexpr Size_Order<S, 20> Angle_Elbow_Order = {&S::W1, &S::H1, &S::W2, &S::H2, &S::F1, &S::F2, &S::R1,
                                                  &S::R2, &S::Sita, &S::C1, &S::C2, &S::C3, &S::C4, &S::C5,
                                                  &S::C6, &S::L1, &S::L2, &S::R1_Max, &S::R2_Max, &S::UP};
constexpr std::array<int16_t, 20> Angle_Elbow_Slots = {
    Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::F1, Sym::F2, Sym::R1, Sym::R2, Sym::Sita1, Sym::C1,
    Sym::C2, Sym::C3, Sym::C4, Sym::C5, Sym::C6, Sym::L1, Sym::L2, Size_Slot::R1_Max, Size_Slot::R2_Max, Sym::UP};

// A straight part of a leg counts only when it is longer than 0.1.
double Straight(double leg, double tangent) { return leg - tangent > 0.1 ? leg - tangent : 0; }

void Line(P_ a, P_ b, int16_t pen) { Pic_Line(a.x, a.y, b.x, b.y, pen); }

class Angle_Plan {
 public:
  Angle_Plan(const S& s, const G& g, const Sloped_Layout& lay, bool inner_legs)
      : s_(s), g_(g), lay_(lay), inner_legs_(inner_legs), side_(g.right ? 1.0 : -1.0) {}

  void Dimensions() const {
    const P_ P1 = g_.P(1), P2 = g_.P(2), P5 = g_.P(5), P6 = g_.P(6), P7 = g_.P(7), P8 = g_.P(8);
    const P_ P11 = g_.P(11), P12 = g_.P(12), beyond = Plus(P12, 1, g_.d);
    const double T = lay_.Text_Gap, U = lay_.Dim_Offset, q = s_.Sita;
    const double leg2 = g_.right ? 90 - q : 90 + q, along2 = g_.right ? 180 - q : q;
    Pic_DimPairFix(Size_Box(Sym::W1), 1, P1.x, P1.y, P7.x, P7.y, 0, 270, 300, -100);
    Pic_DimPair(Size_Box(Sym::W2), 1, P6.x, P6.y, P12.x, P12.y, 1, leg2, U, T);
    // The F boxes stand on a line of no length when there is no straight, 20 outside the end.
    const P_ below1{P7.x, P7.y - 20};
    const double across1 = g_.right ? 180 : 0;
    if (s_.F1 > 0) {
      Pic_DimPairFix(Size_Box(Sym::F1), 0, below1.x, below1.y, P8.x, P8.y, 99, across1, 300, 0);
    } else {
      Pic_DimPairFix(Size_Box(Sym::F1), 0, below1.x, below1.y, below1.x, below1.y, 99, across1, 300, 100);
    }
    const P_ f2_to = s_.F2 > 0 ? P11 : beyond;
    Pic_DimPair(Size_Box(Sym::F2), 0, beyond.x, beyond.y, f2_to.x, f2_to.y, 99, along2, U, T);
    if (inner_legs_) return;
    const P_ Q{P2.x + side_ * s_.L1, P2.y};
    Pic_DimPairFix(Size_Box(Sym::L1), 0, P2.x, P2.y, Q.x, Q.y, 99, 270, 0, -100);
    Pic_DimPair(Size_Box(Sym::L2), 0, P5.x, P5.y, Q.x, Q.y, 99, leg2, 0, T);
  }

  // The angle, leg and radius boxes in one column at the left of the picture, the radius labels on the
  // plan, and for 内 the inner legs drawn to the inner corner.
  void Variant_Boxes() const {
    const bool printed = Print_Mode == vb::Text_True;
    const P_ P2 = g_.P(2), P4 = g_.P(4), P5 = g_.P(5), P8 = g_.P(8), K = g_.K, K2 = g_.K2;
    const P_ c1_from = s_.F1 > 0 ? P2 : P_{P2.x, P2.y - 20};
    const P_ c2_to = s_.F2 > 0 ? K2 : Plus(K2, 1, g_.d);
    const double q = s_.Sita;
    if (printed) {
      if (!inner_legs_) return;
      Pic_DimTextFix(c1_from.x, c1_from.y, P2.x, P2.y + s_.C1, g_.right ? 180 : 0, 0, g_.right ? 200 : 150,
                     vb::CStr(s_.C1));
      Pic_DimTextFix(K.x, K.y, c2_to.x, c2_to.y, g_.right ? 180 - q : q, 0, g_.right ? 180 : 150, vb::CStr(s_.C2));
      return;
    }
    const double top = inner_legs_ ? 3900 : 3300;
    Pic_TextAbs(200, top, Cap_Angle);
    Pic_SizeBoxAbs(Size_Box(Sym::Sita1), 100, top - 300);
    if (inner_legs_) {
      Pic_SizeBoxAbs(Size_Box(Sym::C1), 100, 3300);
      Pic_SizeBoxAbs(Size_Box(Sym::C2), 100, 3000);
    }
    Pic_SizeBoxAbs(Size_Box(Sym::R1), 100, 2700);
    Pic_SizeBoxAbs(Size_Box(Sym::R2), 100, 2400);
    if (inner_legs_) {
      Pic_DimBare(c1_from.x, c1_from.y, K.x, K.y, 0, 0);
      Pic_TextCenter(P2.x - side_ * 30, s_.F1 + s_.C1 / 2, "C1");
      Pic_DimBare(K.x, K.y, c2_to.x, c2_to.y, 0, 0);
      const P_ m = Mid(K, K2);
      Pic_TextCenter(m.x - side_ * 30, m.y + 30, "C2");
    }
    if (s_.R1 > 1) {
      Pic_TextCenter(P4.x, K.y, "R1");
    } else if (s_.R1 == 1) {
      Pic_TextCenter(P5.x, K.y, "R1");
    }
    const double drop = q < 40 ? 100 : 50;
    Pic_TextCenter(P8.x - side_ * 50, P8.y + s_.C5 - drop, "R2");
  }

  // The slope arrow's picture with its top-left corner on the centre line of leg 1, 50 above the inner
  // corner's height, and the UP box under it.
  void Arrow() const {
    const P_ A{s_.W1 / 2, s_.F1 + s_.C1 + 50};
    vb::PictureBox& incline = Input_F->PBox_Incline;
    incline.Visible = true;
    incline.Left = static_cast<float>(Figure_Origin_X + Figure_ScaleX(A.x));
    incline.Top = static_cast<float>(Figure_Origin_Y - Figure_ScaleY(A.y));
    if (Print_Mode != vb::Text_False) return;
    Pic_SizeBox(Size_Box(Sym::UP), A.x, A.y + 0.7 * lay_.Text_Gap, "下");
  }

  void Outline() const {
    const double q = s_.Sita;
    const double from = g_.right ? 180 - q : 0, to = g_.right ? 180 : q;
    // One side: the end straight, the leg straight, the arc about its centre, the straights of leg 2.
    const auto side = [&](int k, double r, double leg1, double leg2, bool arc) {
      const P_ p1 = g_.P(k), p2 = g_.P(k + 1), p3 = g_.P(k + 2), p4 = g_.P(k + 3), p5 = g_.P(k + 4), p6 = g_.P(k + 5);
      if (s_.F1 > 0) Line(p1, p2, 2);
      if (leg1 > 0) Line(p2, p3, 2);
      if (arc) Pic_Circle(p3.x + side_ * r, p3.y, r, from, to, 1, 2);
      if (leg2 > 0) Line(p4, p5, 2);
      if (s_.F2 > 0) Line(p5, p6, 2);
    };
    if (s_.R1 > 1) {
      side(1, s_.R1, g_.a1, g_.a2, true);
    } else if (s_.R1 == 1) {
      // A straight inner side (内直) from the top of F1 to the start of F2.
      Line(g_.P(2), g_.P(5), 2);
    }
    side(7, s_.R2, g_.b1, g_.b2, s_.R2 > 0);
  }

  void Marks(int16_t code, int16_t pen, double radius) const {
    const Sloped_Raised_Corners m = Sloped_Angle_Raised(code);
    // The right-hand side is the inner side for 右 and the outer side for 左.
    const bool inner = m.right_side == g_.right;
    const P_ end1 = g_.P(inner ? 1 : 7), end2 = g_.P(inner ? 6 : 12);
    if (m.end1) Pic_FullCircle(end1.x, end1.y - 20, radius, pen);
    if (m.end2) Pic_FullCircle(end2.x + g_.d.x, end2.y + g_.d.y, radius, pen);
  }

  // Both end lines run from their right-hand corner: end 1 leftwards from (W1, 0), end 2 from its left
  // corner along the end.
  void Ends() const {
    Setuzoku_Call(s_.W1, 0, 180, s_.W1, 1);
    if (g_.right) {
      Setuzoku_Call(g_.X[12], g_.Y[12], 360 - s_.Sita, s_.W2, 2);
    } else {
      Setuzoku_Call(g_.X[6], g_.Y[6], s_.Sita, s_.W2, 2);
    }
  }

  void Tenchi_Frames() const {
    const double U = lay_.Dim_Offset;
    const P_ P1 = g_.P(1), P7 = g_.P(7), P11 = g_.P(11);
    Pic_TenchiFrame(1, P1.x, P1.y, P7.x, P7.y, 270, U, "右");
    if (g_.right) {
      const P_ p{P11.x - U, P11.y + U};
      Pic_TenchiFrame(2, p.x, p.y, p.x, p.y, 180, U, "下");
    } else {
      const P_ p{P11.x, P11.y - U};
      Pic_TenchiFrame(2, p.x, p.y, p.x, p.y, 0, U, "右");
    }
  }

  void Printed_End_Texts() const {
    const double U = lay_.Dim_Offset, a = g_.right ? 180 : 0;
    Print_End_Code(1, g_.X[7], g_.Y[7], a, U);
    Print_End_Code(2, g_.X[12], g_.Y[12], a, U);
    Print_Text(Print_Tenchi_Texts[0], s_.W1, 0, 270, 2 * U);
  }

 private:
  const S& s_;
  const G& g_;
  Sloped_Layout lay_;
  bool inner_legs_;
  double side_;  // +1 where 右 steps to the right of a point, -1 for 左
};

}  // namespace
}  // namespace sloped_angle_elbow_figure

Sloped_Angle_Elbow_Sizes Sloped_Angle_Elbow_Sizes::From(std::span<const double> args) {
  using namespace sloped_angle_elbow_figure;
  return Sizes_From(Angle_Elbow_Order, args);
}
std::array<double, 20> Sloped_Angle_Elbow_Sizes::As_Args() const {
  using namespace sloped_angle_elbow_figure;
  return Sizes_As_Args(*this, Angle_Elbow_Order);
}

Sloped_Raised_Corners Sloped_Angle_Raised(int16_t code) {
  switch (code) {
    case 1: return {true, false, true};
    case 2: return {true, true, true};
    case 3: return {true, true, false};
    case 5: return {false, true, false};
    case 6: return {false, true, true};
    case 7: return {false, false, true};
    default: return {};
  }
}

Sloped_Angle_Elbow_Geometry Sloped_Angle_Elbow_Compute(const Sloped_Angle_Elbow_Sizes& s, std::string_view hand) {
  using namespace sloped_angle_elbow_figure;
  G g;
  const double q = s.Sita;
  g.t1 = Round_Off(Mul_Tan(s.R1, q / 2), -3);
  g.t2 = Round_Off(Mul_Tan(s.R2, q / 2), -3);
  g.a1 = Straight(s.C1, g.t1);
  g.a2 = Straight(s.C2, g.t1);
  g.b1 = Straight(s.C5, g.t2);
  g.b2 = Straight(s.C6, g.t2);
  g.right = hand == "右";
  g.hand = g.right || hand == "左";
  if (!g.hand) return g;
  // Built for 右 (leg 2 along e = (sin θ, cos θ)), then mirrored about x = W1/2 for 左.
  const P_ e{Mul_Cos(1, 90 - q), Mul_Sin(1, 90 - q)};
  std::array<P_, 13> P{};
  P[1] = {s.W1, 0};
  P[2] = {s.W1, s.F1};
  P[3] = {s.W1, s.F1 + g.a1};
  P[4] = {s.W1 + s.R1 - Mul_Cos(s.R1, q), P[3].y + Mul_Sin(s.R1, q)};
  P[5] = Plus(P[4], g.a2, e);
  P[6] = Plus(P[5], s.F2, e);
  P[7] = {0, 0};
  P[8] = {0, s.F1};
  P[9] = {0, s.F1 + g.b1};
  P[10] = {s.R2 - Mul_Cos(s.R2, q), P[9].y + Mul_Sin(s.R2, q)};
  P[11] = Plus(P[10], g.b2, e);
  P[12] = Plus(P[11], s.F2, e);
  P_ K{s.W1, s.F1 + s.C1};
  P_ K2 = Plus(K, s.C2, e);
  const auto mirror = [&](P_ p) { return g.right ? p : P_{s.W1 - p.x, p.y}; };
  for (int k = 1; k <= 12; ++k) {
    const P_ p = mirror(P[static_cast<std::size_t>(k)]);
    g.X[static_cast<std::size_t>(k)] = p.x;
    g.Y[static_cast<std::size_t>(k)] = p.y;
  }
  g.K = mirror(K);
  g.K2 = mirror(K2);
  g.e = g.right ? e : P_{-e.x, e.y};
  g.d = {20 * g.e.x, 20 * g.e.y};
  return g;
}

int32_t Sloped_Angle_Elbow_Seam(const Sloped_Angle_Elbow_Sizes& s, const Sloped_Angle_Elbow_Geometry& g) {
  return vb::CLng(Arc_Len(s.R1, s.Sita) + s.F1 + s.F2 + g.a1 + g.a2);
}

double Sloped_Angle_Elbow_Area(const Sloped_Angle_Elbow_Sizes& s, double offset) {
  return (offset / 2 + s.C3 + s.C4) * (s.W1 + s.W2 + s.H1 + s.H2 + s.UP) / 1000000;
}

namespace sloped_angle_elbow_figure {
namespace {

// One run of the sketch on the frame's pass: the figure's, or its sizes part's, which shows the 天地 frames
// on the origin the sketch stands on and reads them without drawing.
Figure_Worked Run(const Sloped_Angle_Elbow_Sizes& s, Later_Pass pass) {
  const bool printed = Print_Mode == vb::Text_True;
  const G g = Sloped_Angle_Elbow_Compute(s, Muki_LR);
  const std::array<double, 20> values = s.As_Args();

  Later_Figure f;
  f.figure = "Byouga_KoubaiErubo";
  f.slots = Angle_Elbow_Slots;
  f.values = values;
  f.scale_base = Scale_Base_Of({Max_Of(s.W1, s.W2), g.Y[12], std::fabs(g.X[6])});
  f.sides = {s.W1, s.H1 + s.UP, s.W2, s.H2 + s.UP};
  f.origin = [&] {
    if (printed) {
      Figure_Origin(0);
    } else if (g.hand) {
      Figure_Origin_X = Figure_Base_X + 600;
      Figure_Origin_Y = Figure_Base_Y - 1600;
    }
  };
  const bool inner = Shape_Name == "勾配角度ｴﾙﾎﾞ_内";
  f.frames = [&] {
    const Angle_Plan plan(s, g, Sloped_Elbow_Layout(Scale_BaseSize), inner);
    Sloped_Plan_Tenchi(s.H1, s.H2, printed, g.hand, [&] { plan.Tenchi_Frames(); });
  };
  f.draw = [&] {
    const Sloped_Layout lay = Sloped_Elbow_Layout(Scale_BaseSize);
    const Angle_Plan plan(s, g, lay, inner);
    if (g.hand) {
      plan.Dimensions();
      plan.Variant_Boxes();
      plan.Arrow();
      plan.Outline();
      plan.Marks(Koubai_Muki, printed ? 2 : 12, printed ? 1.8 * lay.Mark_Radius : lay.Mark_Radius);
      plan.Ends();
    }
    if (printed) {
      if (g.hand) plan.Printed_End_Texts();
      Pic_TextAbs(600, 7350, "○印のHｻｲｽﾞ" + vb::Str(s.UP) + "UP");
      Pic_TextXY("角度\r" + vb::Str(Round_Off(s.Sita, -1)), 0, 0);
    } else {
      Byouga_KoubaiErubo_End(s.W1, s.W2, g.X, g.Y, s.H1, s.H2, s.UP);
    }
    // The area counts end 1's top/bottom amount as the run has just read it.
    f.area = Sloped_Angle_Elbow_Area(s, Tenchi_Values[0]);
  };
  Figure_Worked worked = pass(f);

  // Each end's governing side for its joint method: W, or the raised height where H is the larger.
  Leg_MaxSize = {};
  Leg_MaxSize[0] = s.W1 >= s.H1 ? s.W1 : s.H1 + s.UP;
  Leg_MaxSize[1] = s.W2 >= s.H2 ? s.W2 : s.H2 + s.UP;
  Haze_CheckLen = Sloped_Angle_Elbow_Seam(s, g);
  Haze_CheckLenKind = 1;
  return worked;
}

}  // namespace
}  // namespace sloped_angle_elbow_figure

Figure_Worked Byouga_KoubaiErubo(const Sloped_Angle_Elbow_Sizes& s) { return sloped_angle_elbow_figure::Run(s, Later_Figure_Run); }
Figure_Worked KoubaiErubo_Figure_Sizes(const Sloped_Angle_Elbow_Sizes& s) {
  return sloped_angle_elbow_figure::Run(s, Later_Figure_Sizes);
}

}  // namespace mrx6
