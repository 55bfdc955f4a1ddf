// The sketch of S管_3分割: the plan with its dimension lines, entry boxes, division joints and centre
// line, the records of the division joints and accessories, and the height profile beside the plan.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/division_marks.h"
#include "mrx6/figures/elbow/common.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/s_pipe/split3_figure.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/area_caption.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {
namespace skan3_figure {

// The size block's slot of each of the 36 sizes, in argument order.
constexpr std::array<int16_t, 36> Slots = {0,  1,  2,  3,  4,  5,  6,  7,  12, 13, 14, 15, 8,  9,  16, 17, 18, 19,
                                           20, 21, 22, 23, 24, 25, 26, 27, 49, 50, 41, 42, 43, 44, 31, 32, 33, 34};
constexpr int16_t No_Sign = 99;

bool Printed() { return Print_Mode == vb::Text_True; }

// The dimension offset U and text offset S by the governing size.
struct Offsets {
  double U = 0, S = 0;
};
Offsets Offsets_For(float base) {
  if (base <= 550) return {60, 20};
  if (base <= 800) return {80, 30};
  if (base <= 1200) return {100, 30};
  if (base <= 1500) return {150, 40};
  return {250, 100};
}

// The plan in the frame drawn: the left-hand and right-hand point lists (smaller and larger x), the arc
// centres, and the mirror of 右 about the middle of end 1.
struct Frame {
  bool left = false, right = false;
  double width = 0;
  std::array<Figure_Point, 9> L{}, R{};
  std::array<Figure_Point, 5> centre{};
  double X(double x) const { return right ? width - x : x; }
  Figure_Point P(Figure_Point p) const { return {X(p.x), p.y}; }
  bool Drawn() const { return left || right; }
};

Frame Frame_Of(const SKan3_Sizes& s, const SKan3_Geometry& g) {
  Frame f;
  f.left = Muki_LR3 == "左";
  f.right = Muki_LR3 == "右";
  f.width = s.F1 + s.W1;
  if (!f.Drawn()) return f;
  for (std::size_t k = 1; k <= 8; ++k) {
    f.L[k] = f.P(f.right ? g.B[k] : g.A[k]);
    f.R[k] = f.P(f.right ? g.A[k] : g.B[k]);
  }
  for (std::size_t k = 1; k <= 4; ++k) f.centre[k] = f.P(g.centre[k]);
  return f;
}

// The work values kept for the run: outer radii and tangents, straights, and the point lists (left-hand
// x and y, right-hand x and y, centres x and y).
void Keep_Work_Values(const SKan3_Geometry& g, const Frame& f) {
  Bunkatu_Work.Radius = g.Ro;
  Bunkatu_Work.Tangent = g.To;
  // Per bend, as the two-piece pipe keeps them: outer end side, outer middle side, inner end side, inner
  // middle side.
  for (std::size_t k = 0; k < 2; ++k) {
    const std::size_t end = k == 0 ? 0 : 1, mid = k == 0 ? 1 : 0;
    const double straights[4] = {g.So[k][end], g.So[k][mid], g.Si[k][end], g.Si[k][mid]};
    for (std::size_t j = 0; j < 4; ++j) Bunkatu_Work.Straight[4 * k + j] = straights[j];
  }
  for (std::size_t k = 1; k <= 8; ++k) {
    Bunkatu_Work.Points[0][k] = f.L[k].x, Bunkatu_Work.Points[1][k] = f.L[k].y;
    Bunkatu_Work.Points[2][k] = f.R[k].x, Bunkatu_Work.Points[3][k] = f.R[k].y;
  }
  for (std::size_t k = 1; k <= 4; ++k) Bunkatu_Work.Points[4][k] = f.centre[k].x, Bunkatu_Work.Points[5][k] = f.centre[k].y;
}

void Dim_Pair(int sym, int16_t sign, Figure_Point a, Figure_Point b, double side, double offset, double text) {
  Pic_DimPair(Size_Box(sym), sign == No_Sign ? 0 : 1, a.x, a.y, b.x, b.y, sign, side, offset, text);
}

void Dimensions(const SKan3_Sizes& s, const Frame& f, const Offsets& o) {
  const bool printed = Printed();
  const double U = o.U, S = o.S, L1 = s.L1, F1 = s.F1, W1 = s.W1, W2 = s.W2, F2 = s.F2;
  const auto& L = f.L;
  const auto& R = f.R;
  Pic_DimLine(Size_Box(Sym::L1), 0, 0, -20, 0, L1 + 20, No_Sign, 180, U);
  // End sizes stand on the end corners, which lie at 0 when the pipe has no direction.
  Dim_Pair(Sym::W1, 0, L[1], R[1], 270, 100, S);
  Dim_Pair(Sym::W2, 1, L[8], R[8], 90, 100, printed ? -1.7 * S : S);
  if (f.Drawn()) {
    const double off = printed ? U / 2 : 0, text = printed ? S / 2 : S;
    if (f.right) {
      const Figure_Point j1{R[8].x + 100, R[4].y};
      Dim_Pair(Sym::W3, 2, j1, j1, 0, off, text);
      const Figure_Point j2{R[8].x + 100, (R[5].y + R[8].y) / 2};
      Dim_Pair(Sym::W4, 3, j2, j2, 0, off, text);
    } else {
      if (printed) {
        Dim_Pair(Sym::W3, 2, {R[1].x, R[4].y}, {R[3].x, R[4].y}, 0, U / 2, S / 2);
      } else {
        const Figure_Point j1{R[1].x + 100, (R[1].y + R[4].y) / 2};
        Dim_Pair(Sym::W3, 2, j1, j1, 0, 0, S);
      }
      const Figure_Point j2 = printed ? Figure_Point{R[1].x + 100, (R[5].y + R[8].y) / 2}
                                      : Figure_Point{R[1].x + 100, R[5].y};
      Dim_Pair(Sym::W4, 3, j2, j2, 0, off, text);
    }
    if (f.right) Pic_DimLine(Size_Box(Sym::F1), 0, W1, 0, W1 + F1, 0, No_Sign, 270, 100);
    else Pic_DimLine(Size_Box(Sym::F1), 0, 0, 0, F1, 0, No_Sign, 270, 100);
    const double c1x = f.right ? W1 / 2 : F1 + W1 / 2, c4x = f.right ? F2 + W2 / 2 : W2 / 2;
    Dim_Pair(Sym::C1, No_Sign, {c1x, -20}, {c1x, s.C1}, 180, 0, -2 * S);
    Dim_Pair(Sym::C4, No_Sign, {c4x, L1 + 20}, {c4x, L1 - s.C4}, 180, 0, -2 * S);
  }
  // The radius boxes stand beside end 1's corner of wall A and end 2's corner of wall B; a radius the
  // check never gives (between 0 and 1, or negative) has none.
  auto has_box = [](double r) { return r == 0 || r >= 1; };
  if (f.left) {
    if (has_box(s.R1)) Pic_SizeBox(Size_Box(Sym::R1), L[1].x - 3.1 * S, L[1].y + 50, "左");
    if (has_box(s.R2)) Pic_SizeBox(Size_Box(Sym::R2), R[8].x + 1.5 * S, R[8].y + 1.5 * S, "右上");
  } else if (f.right) {
    if (has_box(s.R1)) Pic_SizeBox(Size_Box(Sym::R1), R[1].x + 1.3 * S, R[1].y + 50, "右");
    if (has_box(s.R2)) Pic_SizeBox(Size_Box(Sym::R2), L[8].x - 2.8 * S, L[8].y, "左");
  }
  if (!printed && Size_Box_Filled(Sym::L1)) Pic_TextAbs(100, 1100, Cap_Angle + vb::Str(Round_Off(s.A[0], -1)));
}

void Draw_Wall(const std::vector<SKan3_Piece>& wall, const Frame& f) {
  for (const SKan3_Piece& p : wall) {
    const Figure_Point a = f.P(p.a), b = f.P(p.b);
    if (!p.arc) {
      Pic_Line(a.x, a.y, b.x, b.y, 2);
    } else {
      const Figure_Point c = f.P(p.c);
      if (!f.right) {
        Pic_Circle(c.x, c.y, p.r, p.from, p.to, 1, 2);
      } else {
        // Mirrored, an arc from a to b runs from 180 - b to 180 - a, kept within one turn (bend 2's
        // from 360 - A to 360): a negative angle would draw a radius instead.
        const double turn = 180 - p.to < 0 ? 360 : 0;
        Pic_Circle(c.x, c.y, p.r, 180 - p.to + turn, 180 - p.from + turn, 1, 2);
      }
    }
  }
}

std::string One_Decimal(double x) { return vb::Str(vb::Int(x * 10 + 0.5) / 10); }

void Centre_Line(const SKan3_Sizes& s, const SKan3_Geometry& g, const Frame& f) {
  std::array<Figure_Point, 4> Q = g.Q;
  if (f.right) {
    // Mirrored about the middle of end 1, the first corner lies on end 1's axis W1 / 2.
    for (Figure_Point& q : Q) q = f.P(q);
  }
  for (std::size_t k = 0; k < 3; ++k) Pic_Line(Q[k].x, Q[k].y, Q[k + 1].x, Q[k + 1].y, 21);
  const double lengths[3] = {s.C2, s.L2, s.C3};
  if (Size_Box_Number(Sym::L1) > 0 && Size_Box_Number(Sym::F1) > 0) {
    for (std::size_t k = 0; k < 3; ++k) {
      const Figure_Point m = Mid(Q[k], Q[k + 1]);
      Pic_TextCenter(m.x, m.y, One_Decimal(lengths[k]));
    }
  }
  if (Printed()) {
    for (std::size_t k = 0; k < 3; ++k) {
      const Figure_Point m = Mid(Q[k], Q[k + 1]);
      Pic_TextCenter(m.x, m.y, vb::Str(vb::Int(lengths[k])));
    }
  }
}

void Accessories(const SKan3_Sizes& s) {
  Accessory_Clear();
  Accessory_FG_Count = FG_End_Count();
  Accessory_Tate_Count = Tate_Hokyo_Count();
  Accessory_Redim();
  const std::array<std::array<double, 2>, 4> ends = {{{s.W1, s.H1}, {s.W2, s.H2}, {s.W3, s.H3}, {s.W4, s.H4}}};
  for (int16_t i = 0; i < Setu_Count && static_cast<std::size_t>(i) < Setu_Names.size() && i < 4; ++i) {
    if (!Is_FG_Joint(Setu_Names[static_cast<std::size_t>(i)])) continue;
    Accessory_End_W = ends[static_cast<std::size_t>(i)][0];
    Accessory_End_H = ends[static_cast<std::size_t>(i)][1];
    Accessory_AddEnd(i);
    ++Accessory_Pos;
  }
}

// The division's records: the division method end 1's joint gives, the three pieces with their two joints
// and, on the entry form, the FG joints' sizes in the joint list.
void Division_Records(const SKan3_Sizes& s, int16_t kind1, int16_t kind2) {
  Division_Method_Of_End1();
  Bunkatu_Su[0] = 3;
  Div_Joint_Count = 2;
  Div_Joint_Sizes.assign(static_cast<std::size_t>(std::max<int16_t>(Bunkatu_Su[0], 0)), Div_Joint_Size{});
  if (Printed()) return;
  std::size_t next = 0;
  if (kind1 == 2 && next < Div_Joint_Sizes.size()) Div_Joint_Sizes[next++] = {s.W3, s.H3};
  if (kind2 == 2 && next < Div_Joint_Sizes.size()) Div_Joint_Sizes[next] = {s.W4, s.H4};
}

// The seam-check length: the shorter inner wall of the two bends.
double Inner_Wall(double R, double A, double Si_end, double Si_mid, Figure_Point p, Figure_Point q) {
  if (R > 1) return Arc_Len(R, A) + Si_end + Si_mid;
  if (R == 0) return Si_end + Si_mid;
  if (R == 1) return std::hypot(q.x - p.x, q.y - p.y);
  return 0;
}

// ---- The height profile.

void Tenchi_Frames_And_Steps(const SKan3_Sizes& s, const Frame& f) {
  Tenchi_Clear();
  if ((s.R2 == 0 && s.H2 != s.H4) || (s.R1 == 0 && s.H1 != s.H3)) {
    // A sharp inner corner leaves no room for a height step.
    Input_F->F_Tenchi[0].Visible = false;
    Input_F->F_Tenchi[1].Visible = false;
  } else if (f.Drawn()) {
    Pic_TenchiFrame(1, f.L[1].x, f.L[1].y, f.R[1].x, f.R[1].y, 270, 130, f.right ? "左" : "右");
    Pic_TenchiFrame(2, f.L[8].x, f.L[8].y, f.R[8].x, f.R[8].y, 90, 100, "左");
  }
  if (s.H1 != s.H2) Tenchi_Default(1);
  Tenchi_Read();
  Tenchi_Offset(1, 1, s.H2, s.H1);
  const SKan3_Steps st =
      SKan3_Height_Steps(Tenchi_Names[0], Tenchi_Top[0], Tenchi_Bottom[0], s.H1, s.H2, s.H3, s.H4);
  for (std::size_t k = 0; k < 3; ++k) {
    Tenchi_Top[k + 1] = st.top[k];
    Tenchi_Bottom[k + 1] = st.bottom[k];
  }
}

void Height_Profile(const SKan3_Sizes& s, const Frame& f, const Offsets& o) {
  Figure_Origin_X = 0.75 * Input_F->Pic1.Width;
  Figure_Origin_Y = Figure_Base_Y - 400;
  const double limit = Scale_BaseSize > 1000 ? 1000 : 600;
  const double Hmax = s.H1 >= s.H2 ? s.H1 : s.H2;
  const double k = Hmax > limit ? limit / Hmax : 1;
  const double h1 = k * s.H1, h2 = k * s.H2, h3 = k * s.H3, h4 = k * s.H4;
  const double t1 = k * Tenchi_Top[1], t2 = k * Tenchi_Top[2], t3 = k * Tenchi_Top[3];
  const double b1 = k * Tenchi_Bottom[1], b2 = k * Tenchi_Bottom[2];
  const double T0 = Tenchi_Top[0], B0 = Tenchi_Bottom[0];
  const double s0 = T0 < 0 ? -T0 : 0;
  const double L1 = s.L1;

  if (f.Drawn()) {
    const bool right = f.right;
    // Stations: end 1, joint 1, joint 2, end 2; top and bottom x, right-hand and left-hand y.
    const double top[4] = {s0, s0 + t1, s0 + t1 + t2, s0 + t1 + t2 + t3};
    const double bottom[4] = {s0 + h1, s0 + h1 + b1, s0 + h1 + b1 + b2, s0 + t1 + t2 + t3 + h2};
    const double yR[4] = {0, f.R[4].y, f.R[5].y, L1};
    const double yL[4] = {0, f.L[4].y, f.L[5].y, L1};
    const double joint_h[4] = {0, h3, h4, 0};
    constexpr int16_t None = 0;
    auto line = [](double x1, double y1, double x2, double y2, int16_t pen) {
      if (pen != None) Pic_Line(x1, y1, x2, y2, pen);
    };
    for (int j = 1; j <= 2; ++j) {
      const double x0 = top[j], x1 = top[j] + joint_h[j];
      line(x0, yR[j], x1, yR[j], 2);
      line(x0, yL[j], x1, yL[j], 6);
      const int16_t top_pen = right ? (T0 < 0 ? 6 : 2) : (T0 > 0 ? 6 : 2);
      const int16_t bottom_pen = right ? (B0 > 0 ? 6 : 2) : (B0 < 0 ? 6 : 2);
      line(x0, yR[j], x0, yL[j], top_pen);
      line(x1, yR[j], x1, yL[j], bottom_pen);
      line(x0, yR[j], x1, yL[j], 6);
      line(x0, yL[j], x1, yR[j], 6);
    }
    for (int p = 0; p < 3; ++p) {
      line(top[p], yR[p], top[p + 1], yR[p + 1], 2);
      line(bottom[p], yR[p], bottom[p + 1], yR[p + 1], 2);
      int16_t top_pen = 0, bottom_pen = 0;
      if (p == 0) {
        top_pen = right ? (T0 >= 0 ? 2 : None) : (T0 >= 0 ? 6 : 2);
        bottom_pen = right ? (B0 < 0 ? 2 : None) : (B0 >= 0 ? 2 : 6);
      } else {
        top_pen = right ? (T0 >= 0 ? 2 : 6) : (T0 < 0 ? 2 : None);
        bottom_pen = right ? (B0 >= 0 ? 6 : 2) : (B0 >= 0 ? 2 : None);
      }
      line(top[p], yL[p], top[p + 1], yL[p + 1], top_pen);
      line(bottom[p], yL[p], bottom[p + 1], yL[p + 1], bottom_pen);
    }
  }
  Setuzoku_Call(s0 + h1, 0, 180, h1, 1);
  Setuzoku_Call(s0 + t1 + t2 + t3, L1, 0, h2, 2);
  Pic_TenchiLabel(1, 0, 0, 0, L1);
  Pic_SetuNum(1, s0 + h1 / 2, 0, 270, o.U);
  Pic_SetuNum(2, s0 + t1 + t2 + t3 + h2 / 2, L1, 90, o.U);
}

// One run of the sketch: its sizes, the geometry, the plan in the frame drawn, the offsets of its size band
// and the two division joints' codes.
struct Work {
  SKan3_Sizes s;
  SKan3_Geometry g;
  Frame f;
  Offsets o;
  int16_t kind1 = 0, kind2 = 0;
  Figure_Worked item;  // the sizes the run leaves in the item
};

// What the sketch works out before it draws anything: the outer radii written back, the development's
// working values, the options the shape allows, the sizes it leaves in the item, the division's records, the 天地 frames the
// sizes show with their default and the pieces' height steps, and the largest sizes and seam length the
// completion and the job-spec check read. The frames stand on the sketch's scale and origin, which are set
// here for the drawing too.
Work Work_Out(std::span<double> args) {
  Work w;
  Bunkatu_Work_Clear();
  w.s = SKan3_Sizes_Of(args);
  const SKan3_Sizes& s = w.s;
  try {
    w.g = SKan3_Compute(s);
  } catch (const MathError&) {
    // Sizes that leave no bend draw no outline; the run still stores and publishes what it has.
    w.g = SKan3_Geometry{};
  }
  const SKan3_Geometry& g = w.g;
  args[16] = g.Ro[0];
  args[17] = g.Ro[1];
  if (Printed()) Muki_LR3 = Muki_LR;
  w.f = Frame_Of(s, g);
  const Frame& f = w.f;
  Keep_Work_Values(g, f);

  Bunkatu_Enable = -1;
  YokoHo_Enable = 0;
  TateHo_Enable = 0;
  std::array<double, 36> stored{};
  for (std::size_t k = 0; k < 36; ++k) stored[k] = args[k];
  w.item = Sizes_Worked(Slots, stored);

  Scale_BaseSize = Scale_Base_Of({s.W1 + s.F1, s.W2 + s.F2, s.L1});
  if (Print_Mode == vb::Text_False) {
    Figure_Origin_X = Figure_Base_X - 400;
    Figure_Origin_Y = Figure_Base_Y - 400;
  } else if (Print_Mode == vb::Text_True) {
    Figure_Origin(0);
  }
  w.o = Offsets_For(Scale_BaseSize);

  w.kind1 = Division_Joint_Code(2);
  w.kind2 = Division_Joint_Code(3);
  Division_Records(s, w.kind1, w.kind2);
  Tenchi_Frames_And_Steps(s, f);

  Figure_Outputs out = Elbow_Largest_Sizes(s.W1, s.H1, s.W2, s.H2);
  const double A = s.A[0];
  const double wall1 = Inner_Wall(s.R1, A, g.Si[0][0], g.Si[0][1], f.R[1], f.R[4]);
  const double wall2 = Inner_Wall(s.R2, A, g.Si[1][0], g.Si[1][1], f.R[5], f.R[8]);
  // A Long, as the two-piece pipe's: an inner wall of 33 m or more is a length the check takes.
  out.Inner_Length(vb::CLng(wall1 < wall2 ? wall1 : wall2));
  Publish_Figure_Outputs(out);
  return w;
}

}  // namespace skan3_figure

Figure_Worked SKan3_Figure_Sizes(std::span<double> args) {
  if (args.size() < 36) return {};
  return skan3_figure::Work_Out(args).item;
}

Figure_Worked Byouga_SKan_3Bun(std::span<double> args) {
  using namespace skan3_figure;
  if (args.size() < 36) return {};
  Work w = Work_Out(args);
  const SKan3_Sizes& s = w.s;
  const SKan3_Geometry& g = w.g;
  const Frame& f = w.f;
  const Offsets& o = w.o;
  const bool printed = Printed();
  Figure_Start(Scale_BaseSize);
  Dimensions(s, f, o);
  if (f.Drawn()) {
    Draw_Wall(g.wall_A, f);
    Draw_Wall(g.wall_B, f);
  }
  Centre_Line(s, g, f);
  if (f.left) {
    Setuzoku_Call(s.F1 + s.W1, 0, 180, s.W1, 1);
    Setuzoku_Call(0, s.L1, 0, s.W2, 2);
  } else if (f.right) {
    Setuzoku_Call(s.W1, 0, 180, s.W1, 1);
    Setuzoku_Call(s.F2, s.L1, 0, s.W2, 2);
  }

  const double A = s.A[0];
  Bunkatu_Mark_LR(f.L[4].x, f.L[4].y, f.R[4].x, f.R[4].y, A, w.kind1);
  Bunkatu_Mark_LR(f.L[5].x, f.L[5].y, f.R[5].x, f.R[5].y, A, w.kind2);

  Accessories(s);
  // The FG division joints on the entry form: two flange angles each.
  if (!printed) Accessory_AddS3Joint(w.kind1, w.kind2);

  if (printed) {
    Print_End_Code(1, f.R[1].x, f.R[1].y, 0, o.U);
    if (f.right) Print_End_Code(2, f.L[8].x, f.L[8].y + o.U, 180, o.U / 2);
    else Print_End_Code(2, f.R[8].x, f.R[8].y, 0, o.U / 2);
    Print_End_Code(3, f.L[5].x, f.L[5].y, 180, o.U / 3);
  }

  if (printed && f.Drawn()) Print_Text(Print_Tenchi_Texts[0], s.F1 + s.W1, 0, 90, -350);

  const double S = o.S;
  if (f.left) {
    Pic_NumLabel(f.L[1].x - 6 * S, f.L[1].y + 150, 1);
    Pic_NumLabel(f.R[4].x + 50, f.R[4].y + 130, 2);
    Pic_NumLabel(f.R[8].x + 6 * S, f.R[8].y + 1.5 * S - 80, 3);
  } else if (f.right) {
    Pic_NumLabel(f.R[1].x + 6 * S, f.R[1].y + 130, 1);
    Pic_NumLabel(f.L[4].x - 50, f.L[4].y + 130, 2);
    Pic_NumLabel(f.L[8].x - 5 * S, f.L[8].y - 100, 3);
  }

  if (Print_Mode == vb::Text_False) Height_Profile(s, f, o);

  if (Area_Follows_Sketch()) {
    const double piece1 = (s.W1 + s.W3 + s.H1 + s.H3) * (s.C1 + s.C2 + Tenchi_Values[1] / 2) / 1000000;
    const double piece2 = (s.W3 + s.W4 + s.H3 + s.H4) * (s.L2 + Tenchi_Values[2] / 2) / 1000000;
    const double piece3 = (s.W4 + s.W2 + s.H4 + s.H2) * (s.C3 + s.C4 + Tenchi_Values[3] / 2) / 1000000;
    Item_Area = static_cast<float>(piece1 + piece2 + piece3);
    Item_Area = Item_Area * Heibei_Keisu[0];
    Show_Area(Item_Area);
  }
  return std::move(w.item);
}

void Register_SKan_3Bun_Figure() {
  Register_Figure("S管_3分割", skan3_figure::Slots, [](Figure_Args a) { return Byouga_SKan_3Bun(a); });
  Register_Figure_Sizes("S管_3分割", [](Figure_Args a) { return SKan3_Figure_Sizes(a); });
}

}  // namespace mrx6
