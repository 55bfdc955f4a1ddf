// The sloped S pipe (勾配_S管_R) in plan: a straight S1 from end 1, an S-curve of two bends and a straight
// S2 to end 2, one side of the height rising by UP along the run. Each wall is solved on its own: two
// arcs joined by their common tangent, or, where the arcs come too close for one, two arcs that meet
// directly with the second radius worked out again; a wall with a sharp inner corner is one arc and its
// tangent.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "mrx6/common/check_state.h"
#include "mrx6/common/bend_geometry.h"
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
#include "mrx6/figures/s_pipe/s_pipe_figure.h"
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

namespace sloped_s_pipe_figure {
namespace {

using S = Sloped_SPipe_Sizes;
using P_ = Figure_Point;
constexpr Size_Order<S, 15> Sloped_SPipe_Order = {&S::W1, &S::H1, &S::W2, &S::H2, &S::L1, &S::L2, &S::S1, &S::S2,
                                                  &S::F1, &S::F2, &S::R1, &S::R2, &S::R3, &S::R4, &S::UP};
constexpr std::array<int16_t, 19> Sloped_SPipe_Slots = {
    Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::L1, Sym::L2, Sym::S1, Sym::S2, Sym::F1, Sym::F2,
    Sym::R1, Sym::R2, Sym::R3, Sym::R4, Sym::UP, Size_Slot::SitaR1, Size_Slot::SitaR2, Size_Slot::SitaR3,
    Size_Slot::SitaR4};

void Line(P_ a, P_ b, int16_t pen) { Pic_Line(a.x, a.y, b.x, b.y, pen); }

// The mark length and the lift of the UP box by the scale's governing size.
struct Bands {
  double M = 0, s = 0;
};
Bands Bands_Of(double b) {
  if (b <= 550) return {60, 20};
  if (b <= 650) return {80, 30};
  if (b <= 1200) return {90, 30};
  return {100, 50};
}
double Mark_Radius_Of(double W1) {
  if (W1 <= 400) return 15;
  if (W1 <= 600) return 20;
  if (W1 <= 800) return 25;
  if (W1 <= 1000) return 30;
  if (W1 <= 1500) return 40;
  return 60;
}

// The outer radius of a bend: the run itself when the duct is wider than the run, else the inner
// radius plus the width; with a sharp inner corner, the run less both joints or the width.
void Outer_Radius(double inner, double width, double run, int16_t joints, double& outer) {
  if (inner > 0) {
    outer = width > run ? vb::Int(run) : inner + width;
  } else if (inner == 0) {
    outer = width >= run ? run - joints : width;
  }
}

// One wall solved: bend angle, the first arc's end offsets, the tangent, the second arc's offsets.
struct Wall {
  double theta = 0, a1 = 0, a2 = 0, T = 0, Tx = 0, Ty = 0, b1 = 0, b2 = 0;
  bool fallback = false;
};

// A wall of first radius `first` and second radius `second` across `offset` over the run, its arc
// centres `X` apart sideways; `second` is replaced when the arcs meet without a tangent.
Wall Solve_Wall(double width, double offset, double run, double first, double& second, double X) {
  Wall w;
  double flag = 0;
  if (first > 0) {
    const double distance = std::sqrt(run * run + X * X);
    bool fallback = distance <= first + second;
    if (!fallback) {
      try {
        SBend_Calc2R(width, offset, run, first, second, X, w.theta, w.a1, w.a2, w.T, w.Tx, w.Ty, w.b1, w.b2, flag);
      } catch (const MathError&) {
        flag = -1;
      }
      fallback = flag == -1;
    }
    if (fallback) {
      w = Wall{};
      w.fallback = true;
      flag = 0;
      SBend_Calc(offset, run, first, w.theta, second, w.b1, w.b2, w.a1, w.a2, flag);
    }
  } else if (first == 0) {
    SBend_CalcTangent(width, offset, run, second, w.theta, w.T, w.b1, w.b2, flag);
    w.T = 0;
  }
  return w;
}

}  // namespace
}  // namespace sloped_s_pipe_figure

Sloped_SPipe_Sizes Sloped_SPipe_Sizes::From(std::span<const double> args) {
  using namespace sloped_s_pipe_figure;
  return Sizes_From(Sloped_SPipe_Order, args);
}
std::array<double, 15> Sloped_SPipe_Sizes::As_Args() const {
  using namespace sloped_s_pipe_figure;
  return Sizes_As_Args(*this, Sloped_SPipe_Order);
}

Sloped_SPipe_Geometry Sloped_SPipe_Compute(Sloped_SPipe_Sizes& s, int16_t j1, int16_t j2, std::string_view hand) {
  using namespace sloped_s_pipe_figure;
  Sloped_SPipe_Geometry g;
  const double run = s.L2;
  Outer_Radius(s.R1, s.W1, run, static_cast<int16_t>(j1 + j2), s.R2);
  Outer_Radius(s.R3, s.W2, run, static_cast<int16_t>(j1 + j2), s.R4);
  g.X1 = (s.W1 + s.R1) - (s.F2 + s.W2 - s.R4);
  g.X2 = s.R2 - (s.F2 - s.R3);
  const Wall a = Solve_Wall(s.W1, s.F1, run, s.R1, s.R4, g.X1);
  const Wall b = Solve_Wall(s.W2, s.F2, run, s.R3, s.R2, g.X2);
  g.theta1 = a.theta, g.a1 = a.a1, g.a2 = a.a2, g.T = a.T, g.Tx = a.Tx, g.Ty = a.Ty, g.b1 = a.b1, g.b2 = a.b2;
  g.theta2 = b.theta, g.c1 = b.a1, g.c2 = b.a2, g.T2 = b.T, g.Tx2 = b.Tx, g.Ty2 = b.Ty, g.d1 = b.b1, g.d2 = b.b2;
  g.fallback_1 = a.fallback, g.fallback_2 = b.fallback;

  const bool right = hand == "右";
  if (!right && hand != "左") return g;
  // Right-hand points; the left hand mirrors every x about the middle of end 1.
  auto& P = g.P;
  const double L1 = s.L1, end2 = s.F2 + s.W2;
  if (s.R3 >= 0) {
    P[1] = {0, 0};
    P[2] = {0, s.S1};
    P[3] = {P[2].x + g.d1, P[2].y + g.d2};
    if (s.R3 > 0) {
      P[4] = {P[3].x + g.Tx2, P[3].y + g.Ty2};
      P[5] = {P[4].x + g.c1, P[4].y + g.c2};
      P[6] = {P[5].x, P[5].y + s.S2};
    } else {
      P[4] = P[5] = P[6] = {s.F2, L1};
    }
  }
  if (s.R1 > 0) {
    P[7] = {s.W1, 0};
    P[8] = {s.W1, s.S1};
    P[9] = {P[8].x + g.a1, P[8].y + g.a2};
    P[10] = {P[9].x + g.Tx, P[9].y + g.Ty};
    P[11] = {P[10].x + g.b1, P[10].y + g.b2};
    P[12] = {P[11].x, P[11].y + s.S2};
  } else if (s.R1 == 0) {
    P[7] = P[8] = P[9] = {s.W1, 0};
    P[10] = {end2 - g.b1, L1 - g.b2};
    P[11] = P[12] = {end2, L1};
  }
  if (!right) {
    const double across = s.F1 + s.W1;
    const bool set1 = s.R3 >= 0, set2 = s.R1 >= 0;
    for (std::size_t k = 1; k <= 12; ++k)
      if ((k <= 6 && set1) || (k > 6 && set2)) P[k].x = across - P[k].x;
  }
  return g;
}

double Sloped_SPipe_Area(const Sloped_SPipe_Sizes& s, double offset) {
  return (s.W1 + s.W2 + s.H1 + s.H2) * (s.L1 + std::min(s.F1, s.F2) / 2 + offset / 2) / 1000000;
}

namespace sloped_s_pipe_figure {
namespace {

// One run of the sketch on the frame's pass: the figure's, or its sizes part's, which shows the 天地 frames
// on the origin the sketch stands on and reads them without drawing.
Figure_Worked Run(Sloped_SPipe_Sizes& s, Later_Pass pass) {
  const bool printed = Print_Mode == vb::Text_True;
  const bool right = Muki_LR == "右", left = Muki_LR == "左";
  const bool hand = right || left;
  const int16_t code = Koubai_Muki;
  // A joint's allowance by the item's own joints and flange steel, so that a stored or printed item is
  // evaluated with its flanges and not with those the entry form shows.
  const int16_t j1 = SPipe_Joint_Allowance(Later_End_Joint(0), Setu_Steel_Sizes[0]);
  const int16_t j2 = SPipe_Joint_Allowance(Later_End_Joint(1), Setu_Steel_Sizes[1]);
  const Sloped_SPipe_Geometry g = Sloped_SPipe_Compute(s, j1, j2, Muki_LR);
  const auto& P = g.P;

  std::array<double, 19> values{};
  const std::array<double, 15> args = s.As_Args();
  std::copy(args.begin(), args.end(), values.begin());
  values[15] = g.theta1, values[16] = g.theta2, values[17] = g.theta2, values[18] = g.theta1;

  Later_Figure f;
  f.figure = "Byouga_KoubaiSKan";
  f.slots = Sloped_SPipe_Slots;
  f.values = values;
  f.scale_base = Scale_Base_Of({s.W1 + s.F1, s.L1});
  f.sides = {s.W1, s.H1 + s.UP, s.W2, s.H2 + s.UP};
  f.origin = [printed] {
    if (printed) {
      Figure_Origin(0);
    } else {
      Figure_Origin_X = Figure_Base_X + 500;
      Figure_Origin_Y = Figure_Base_Y - 1200;
    }
  };
  f.frames = [&] {
    const double M = Bands_Of(Scale_BaseSize).M;
    Tenchi_Clear();
    if (!printed && hand) {
      const char* side = right ? "左" : "右";
      Pic_TenchiFrame(1, P[1].x, P[1].y, P[7].x, P[7].y, 270, 1.1 * M, side);
      Pic_TenchiFrame(2, P[6].x, P[6].y, P[12].x, P[12].y + 3 * M, 0, -M, side);
    }
    if (s.H2 != s.H1) Tenchi_Default(1);
    if (!printed) Tenchi_Read();
    Tenchi_Offset(1, 2, s.H1, s.H2);
  };
  f.draw = [&] {
    const Bands band = Bands_Of(Scale_BaseSize);
    const double M = band.M;
    double rc = Mark_Radius_Of(s.W1);
    int16_t mark_pen = 12;
    if (printed) {
      rc *= 1.8;
      mark_pen = 2;
    }
    if (hand) {
      // Dimension lines: the length and the straights beside the F2 wall, the ends and the offset.
      const auto pick = [printed](double entry, double sheet) { return printed ? sheet : entry; };
      const P_ from = right ? P_{P[1].x, P[1].y - 20} : P_{P[12].x, P[7].y - 20};
      const P_ to = right ? P_{P[1].x, P[6].y + 20} : P_{P[12].x, P[12].y + 20};
      Pic_DimPairFix(Size_Box(Sym::L1), 0, from.x, from.y, to.x, to.y, 99, 180, pick(650, 350), pick(180, 30));
      if (s.R1 > 0 && s.R3 > 0) {
        const P_ s1_end = s.S1 > 0 ? (right ? P[2] : P_{P[12].x, P[8].y}) : from;
        const double s1_off = s.S1 > 0 ? pick(900, 650) : 900, s1_txt = s.S1 > 0 ? pick(200, 30) : 200;
        Pic_DimPairFix(Size_Box(Sym::S1), 0, from.x, from.y, s1_end.x, s1_end.y, 99, 180, s1_off, s1_txt);
        const P_ s2_start = s.S2 > 0 ? (right ? P_{P[1].x, P[5].y} : P_{P[12].x, P[11].y}) : to;
        const double s2_off = s.S2 > 0 ? pick(900, 650) : 900, s2_txt = s.S2 > 0 ? pick(200, 30) : 200;
        Pic_DimPairFix(Size_Box(Sym::S2), 0, s2_start.x, s2_start.y, to.x, to.y, 99, 180, s2_off, s2_txt);
      }
      const bool wide = s.W1 > 200;
      Pic_DimPairFix(Size_Box(Sym::W1), 1, P[1].x, P[1].y, P[7].x, P[7].y, 0, 270, wide ? 350 : 500, -100);
      Pic_DimPairFix(Size_Box(Sym::W2), 1, P[6].x, P[6].y, P[12].x, P[12].y, 1, 90, 350, -100);
      Pic_DimPairFix(Size_Box(Sym::F1), 0, P[7].x, P[7].y, P[11].x, P[7].y, 99, 270, wide ? 350 : 500, wide ? -100 : 300);

      // Radius boxes.
      if (right) {
        Pic_SizeBox(Size_Box(Sym::R1), P[9].x + M, P[8].y + 40, "右");
        if (s.R3 > 0) Pic_SizeBox(Size_Box(Sym::R3), P[4].x - M, P[5].y - 60, "左");
        else if (s.R3 == 0) Pic_SizeBox(Size_Box(Sym::R3), P[4].x - 1.5 * M, P[5].y, "左");
      } else {
        if (s.R1 > 0) Pic_SizeBox(Size_Box(Sym::R1), P[9].x - 60, P[8].y + 40, "左");
        else if (s.R1 == 0) Pic_SizeBox(Size_Box(Sym::R1), P[9].x - 1.5 * M, P[8].y, "左");
        if (s.R3 > 0) Pic_SizeBox(Size_Box(Sym::R3), P[4].x + 50, P[5].y - 60, "右");
        else if (s.R3 == 0) Pic_SizeBox(Size_Box(Sym::R3), P[4].x + 1.5 * M, P[5].y, "右");
      }

      // The slope arrow between the two tangents, with the box of UP above it.
      if (!printed) {
        const double cx = (P[3].x + P[10].x) / 2 + (right ? -30 : 15), cy = (P[9].y + P[4].y) / 2;
        vb::PictureBox& incline = Input_F->PBox_Incline;
        incline.Visible = true;
        incline.Left = static_cast<float>(Figure_ScaleX(cx) + Figure_Origin_X);
        incline.Top = static_cast<float>(Figure_Origin_Y - Figure_ScaleY(cy));
        Pic_SizeBox(Size_Box(Sym::UP), cx, cy + band.s, "下");
      }

      // Outline.
      const double t1 = g.theta1, t2 = g.theta2;
      Line(P[1], P[2], 2);
      if (right) Pic_Circle(P[2].x + s.R2, P[2].y, s.R2, 180 - t2, 180, 1, 2);
      else Pic_Circle(P[2].x - s.R2, P[2].y, s.R2, 0, t2, 1, 2);
      Line(P[3], P[4], 2);
      if (s.R3 > 0) {
        if (right) Pic_Circle(P[5].x - s.R3, P[5].y, s.R3, 360 - t2, 359.9, 1, 2);
        else Pic_Circle(P[5].x + s.R3, P[5].y, s.R3, 180, 180 + t2, 1, 2);
        Line(P[5], P[6], 2);
      }
      if (s.R1 > 0) {
        Line(P[7], P[8], 2);
        if (right) Pic_Circle(P[8].x + s.R1, P[8].y, s.R1, 180 - t1, 180, 1, 2);
        else Pic_Circle(P[8].x - s.R1, P[8].y, s.R1, 0, t1, 1, 2);
      }
      Line(P[9], P[10], 2);
      if (right) Pic_Circle(P[11].x - s.R4, P[11].y, s.R4, 360 - t1, 359.9, 1, 2);
      else Pic_Circle(P[11].x + s.R4, P[11].y, s.R4, 180, 180 + t1, 1, 2);
      Line(P[11], P[12], 2);

      // ○ marks at the two corners of the raised side: 勾配_右 on the figure's right, 勾配_左 on its left.
      const bool right_corners = (code == 2) == right;
      if (code == 2 || code == 6) {
        if (right_corners) {
          Pic_FullCircle(P[7].x, P[7].y - 20, rc, mark_pen);
          Pic_FullCircle(P[12].x, P[12].y + 20, rc, mark_pen);
        } else {
          Pic_FullCircle(P[6].x, P[6].y + 20, rc, mark_pen);
          Pic_FullCircle(P[1].x, P[1].y - 20, rc, mark_pen);
        }
      }

      if (right) {
        Setuzoku_Call(P[7].x, P[7].y, 180, s.W1, 1);
        Setuzoku_Call(P[6].x, P[6].y, 0, s.W2, 2);
      } else {
        Setuzoku_Call(P[1].x, P[1].y, 180, s.W1, 1);
        Setuzoku_Call(P[12].x, P[12].y, 0, s.W2, 2);
      }
    }

    if (!printed) {
      Byouga_KoubaiSKan_End(s, M, band.s);
    } else {
      if (right) {
        Print_End_Code(1, P[12].x, P[7].y - M, 0, M);
        Print_End_Code(2, P[12].x, P[12].y + M, 0, M);
        Print_Text(Print_Tenchi_Texts[0], s.W1 / 2 - 40, -M / 2, 90, 0);
      } else if (left) {
        Print_End_Code(1, P[1].x, P[1].y - M, 0, M);
        Print_End_Code(2, P[1].x, P[6].y + M, 0, M);
        Print_Text(Print_Tenchi_Texts[0], s.W1 / 2 + s.F1 - 40, -M / 2, 90, 0);
      }
      Pic_TextAbs(0, 7350, "○印のHｻｲｽﾞ" + vb::Str(s.UP) + "UP");
    }
    // The area counts end 1's top/bottom amount as the run has just read it.
    f.area = Sloped_SPipe_Area(s, Tenchi_Values[0]);
  };
  Figure_Worked worked = pass(f);

  // Each end's governing side compares W with H alone; the raised height counts when H governs.
  Leg_MaxSize = {};
  Leg_MaxSize[0] = s.W1 >= s.H1 ? s.W1 : s.H1 + s.UP;
  Leg_MaxSize[1] = s.W2 >= s.H2 ? s.W2 : s.H2 + s.UP;
  return worked;
}

}  // namespace
}  // namespace sloped_s_pipe_figure

Figure_Worked Byouga_KoubaiSKan(Sloped_SPipe_Sizes& s) { return sloped_s_pipe_figure::Run(s, Later_Figure_Run); }
Figure_Worked KoubaiSKan_Figure_Sizes(Sloped_SPipe_Sizes& s) { return sloped_s_pipe_figure::Run(s, Later_Figure_Sizes); }

void Byouga_KoubaiSKan_End(const Sloped_SPipe_Sizes& s, double M, double /*lift*/) {
  using namespace sloped_s_pipe_figure;
  const double W1 = s.W1, H1 = s.H1, H2 = s.H2, L1 = s.L1, F1 = s.F1, UP = s.UP;
  const int16_t code = Koubai_Muki;
  double V = 1000;
  if (W1 <= 150) V = 250;
  else if (W1 <= 600) V = 350;
  else if (W1 <= 800) V = 500;
  else if (W1 <= 1000) V = 750;
  else if (W1 <= 1500) V = 800;
  const double t0 = Tenchi_Top[0], b0 = Tenchi_Bottom[0];
  const double D = b0 < 0 ? std::fabs(b0) + H1 + UP : std::fabs(t0) + H2 + UP;
  const double k = D > V ? V / D : 1;
  const double h1 = Round_Off(k * H1, -3), h2 = Round_Off(k * H2, -3), t = Round_Off(k * t0, -3);
  const double u = Round_Off(k * UP, -3);
  double b = Round_Off(k * b0, -3);
  if (t == 0 && b != 0) b = b0 < 0 ? -std::fabs(h1 - h2) : std::fabs(h1 - h2);

  // The drawn heights of end 1's two sides and end 2's, and the true sizes the texts give.
  double Ha = 0, Hb = 0, Hc = 0, Hd = 0;
  std::string la = "0", lb = "0", lc = "0", ld = "0";
  if (code == 2) {
    Ha = h1 + u, Hb = h2 + u, Hc = h1, Hd = h2;
    la = vb::CStr(H1 + UP), lb = vb::CStr(UP + H2), lc = vb::CStr(H1), ld = vb::CStr(H2);
  } else if (code == 6) {
    Ha = h1, Hb = h2, Hc = h1 + u, Hd = h2 + u;
    la = vb::CStr(H1), lb = vb::CStr(H2), lc = vb::CStr(H1 + UP), ld = vb::CStr(UP + H2);
  }
  const bool texts = Print_Mode == vb::Text_True || !Input_F->Size[Size_Box(Sym::H2)].Text.get().empty();

  // End 1's face with its sloped top.
  Figure_Origin_X = Figure_Base_X + 500;
  Figure_Origin_Y = Figure_Base_Y + 1700;
  std::array<P_, 5> Q{};
  const double x = Muki_LR == "左" ? F1 : 0;
  if (Muki_LR == "右" || Muki_LR == "左") Q = {P_{}, {x, 0}, {x + W1, 0}, {x, Hc}, {x + W1, Ha}};
  for (auto [a, c] : {std::pair{1, 2}, {3, 4}, {1, 3}, {2, 4}, {1, 4}, {2, 3}}) Line(Q[a], Q[c], 2);
  Pic_TextCenter((Q[1].x + Q[2].x) / 2, std::max(Q[3].y, Q[4].y) + M, Drawn_Word(Cap_TopDown, "↓天側"));
  if (texts) {
    Pic_DimTextFix(Q[1].x, Q[1].y, Q[3].x, Q[3].y, 180, 200, 180, lc);
    Pic_DimTextFix(Q[2].x, Q[2].y, Q[4].x, Q[4].y, 0, 200, 180, la);
  }

  // The side view along the run: x the height, y from end 1 to end 2.
  Figure_Origin_X = Figure_Base_X + 6000;
  Figure_Origin_Y = Figure_Base_Y - 1200;
  const P_ Z1{t > 0 ? t : 0, 0};
  const P_ Z2{Z1.x + h1, 0};
  const P_ Z3{Z1.x - t, L1};
  const P_ Z4{Z2.x - b, L1};
  const P_ Z5{Z1.x - u, 0};
  const P_ Z6{Z3.x - u, L1};
  const bool rising = UP >= 0;
  if (code == 2 || code == 6 || rising) {
    int16_t p13 = 2, p56 = 2;
    if (rising) p13 = code == 2 ? 6 : code == 6 ? 2 : 0;
    else if (code == 6) p56 = 6;
    Line(Z1, Z3, p13);
    Line(Z2, Z4, 2);
    Line(Z5, Z6, p56);
  }
  if (code == 2) {
    Line(Z1, {Z1.x, Z1.y - 20}, 6);
    Line(Z3, {Z3.x, Z3.y + 20}, 6);
    Setuzoku_Call(Z2.x, Z2.y, 180, Ha, 1);
    if (!rising) Setuzoku_Call(Z2.x, Z2.y, 180, Hc, 1);
    Setuzoku_Call(Z6.x, Z6.y, 0, Hb, 2);
    if (!rising) Setuzoku_Call(Z3.x, Z3.y, 0, Hd, 2);
  } else if (code == 6) {
    Setuzoku_Call(Z2.x, Z2.y, 180, Ha, 1);
    Setuzoku_Call(Z2.x, Z2.y, 180, Hc, 1);
    Setuzoku_Call(Z3.x, Z3.y, 0, Hb, 2);
    Setuzoku_Call(Z6.x, Z6.y, 0, Hd, 2);
  }
  Pic_TextCenter(std::min(Z5.x, Z6.x) - 2.5 * M, L1 / 2, Drawn_Word(Cap_TopRight, "天側→"));
  if (texts) {
    if (code == 2) {
      Pic_DimTextFix(Z5.x, Z5.y, Z2.x, Z2.y, 270, 400, 180, la);
      Pic_DimTextFix(Z6.x, Z6.y, Z4.x, Z4.y, 90, 300, 20, lb);
      Pic_DimTextFix(Z1.x, Z1.y, Z2.x, Z2.y, 270, 650, 180, lc);
      Pic_DimTextFix(Z3.x, Z3.y, Z4.x, Z4.y, 90, 550, 20, ld);
    } else if (code >= 5 && code <= 7) {
      Pic_DimTextFix(Z1.x, Z1.y, Z2.x, Z2.y, 270, 400, 180, la);
      Pic_DimTextFix(Z3.x, Z3.y, Z4.x, Z4.y, 90, 300, 20, lb);
      Pic_DimTextFix(Z5.x, Z5.y, Z2.x, Z2.y, 270, 650, 180, lc);
      Pic_DimTextFix(Z6.x, Z6.y, Z4.x, Z4.y, 90, 550, 20, ld);
    }
  }
}

}  // namespace mrx6
