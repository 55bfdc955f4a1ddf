/*
 * Draws an elbow that has an inner face T inside its casing, as a plan and a side view, and works
 * out the values that go with it. SirentE_Compute turns the sizes into the points, offsets and
 * lengths the drawing steps share. Both the drawing and the sizes-only entry go through
 * SirentE_Work_Out, so they store and publish the same results. Shape and hand come from shared
 * state and must be set before either entry is called. The plan is drawn before the side view,
 * because the side view moves the shared figure origin.
 */
#include "mrx6/checks/pass_state.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/silencer_elbow_figure.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/division_marks.h"
#include "mrx6/figures/elbow/common.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_string.h"

namespace mrx6 {
namespace {

using Pt = SirentE_Point;
constexpr std::string_view Inner_R = "消音ｴﾙﾎﾞ内Ｒ";
constexpr std::string_view Inner_Kaku = "消音ｴﾙﾎﾞ内角";
constexpr std::string_view Inner_Taper = "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ";

}  // namespace

// Points are in left-hand coordinates: end 2 opens at x = 0, end 1 at y = 0, and the outer casing
// corner is (X, Y). The drawing steps mirror them for the right hand.
SirentE_Geometry SirentE_Compute(std::string_view shape, const SirentE_Sizes& s) {
  SirentE_Geometry g;
  g.X = s.W1 + s.F1 + s.T;
  g.Y = s.W2 + s.F2 + s.T;
  g.Scale_Base = Scale_Base_Of({s.W1 + s.F1, s.W2 + s.F2});
  const double c = Cos_Deg(45), sn = Sin_Deg(45);
  if (shape == Inner_R) {
    // a is the straight left between the collar side and the arc, and b is its counterpart on the
    // other leg. With F1 300, L2 100, T 25 and R 100, a = 75. Where the arc takes up the whole
    // length the straight is 0, never negative.
    g.a = s.F1 - s.L2 - s.T > s.R ? s.F1 - s.L2 - s.T - s.R : 0;
    g.b = s.F2 - s.L1 - s.T > s.R ? s.F2 - s.L1 - s.T - s.R : 0;
  } else if (shape == Inner_Kaku) {
    g.a = s.F1 - s.L2 - s.T;
    g.b = s.F2 - s.L1 - s.T;
  } else if (shape == Inner_Taper) {
    g.tF = s.F1 - s.C2 - s.L2 - s.T;
    g.tE = s.F2 - s.C1 - s.L1 - s.T;
    // theta is the taper's angle from the vertical, so equal runs tF and tE give 45 degrees. The
    // offsets below depend on that reading: one corner turns by 90 - theta, the other by theta.
    g.theta = Atn_Deg(g.tF, g.tE);
    if (s.C2 > 0) {
      // With a straight before the taper, the inner face's corner shifts by T times the tangent of
      // half the turn: T 25 at 45 degrees gives aq = 25 · tan 22.5° = 10.36.
      g.at = s.T, g.aq = Mul_Tan(s.T, (90 - g.theta) / 2);
    } else if (s.C2 == 0) {
      // Without that straight the taper starts at the casing side itself, so the offset is
      // measured along that side: T 25 at 45 degrees gives at = 35.36 and aq = 25.
      g.at = Div_Sin(s.T, g.theta), g.aq = Div_Tan(s.T, g.theta);
    }
    if (s.C1 > 0) {
      g.as = s.T, g.ar = Mul_Tan(s.T, g.theta / 2);
    } else if (s.C1 == 0) {
      g.as = Div_Sin(s.T, 90 - g.theta), g.ar = Mul_Tan(s.T, g.theta);
    }
  }
  // Holds the guide vane's outer end back from the corner on both axes, by T + 5 for these two
  // thicknesses. Any other thickness gives no gap, and the vane then ends where the division does.
  g.g = s.T == 25 ? 30 : s.T == 50 ? 55 : 0;
  // The guide vane and the division run to the middle of the (cut) outer corner.
  g.Guide_Q = {g.X - s.C4 / 2 - g.g, g.Y - s.C3 / 2 - g.g};
  g.Div_Q = {g.X - s.C4 / 2, g.Y - s.C3 / 2};
  // Halfway along the casing's taper, which runs from (L2 + C2, F2 - T) to (F1 - T, L1 + C1).
  const Pt taper_mid{s.F1 - s.T - g.tF / 2, s.F2 - s.T - g.tE / 2};
  if (shape == Inner_R) {
    // The 45-degree point of the inner face's arc. The division starts on the casing's arc
    // instead, T nearer the inner side on both axes.
    g.Guide_P = {s.L2 + s.T + g.a + s.R * c, s.L1 + s.T + g.b + s.R * sn};
    g.Div_P = {s.L2 + g.a + s.R * c, s.L1 + g.b + s.R * sn};
  } else if (shape == Inner_Kaku) {
    g.Guide_P = {s.F1, s.F2};
    // A divided square corner (only a stored or imported item) is cut from the casing corner.
    g.Div_P = {s.F1 - s.T, s.F2 - s.T};
  } else if (shape == Inner_Taper) {
    g.Guide_P = g.Div_P = taper_mid;
  }
  // The division is taken to run at 45 degrees, so its length is its rise over sin 45°: a rise of
  // 200 gives 282.8.
  g.Div_Length = (g.Div_Q.y - g.Div_P.y) / sn;
  // The reinforcement crosses the casing along the leg with the wider opening, and a tie goes to
  // leg 1. The marks in both views repeat this W1 >= W2 test and must change with it.
  g.Yoko_Length = s.W1 >= s.W2 ? g.Y - s.L1 : g.X - s.L2;
  return g;
}

double SirentE_Base_Area(const SirentE_Sizes& s, double t) {
  // The mean of the two openings' perimeters, 2(W1 + H1) and 2(W2 + H2), plus 4t. Sizes are in mm,
  // so the division by 1000000 below gives m².
  const double girth = s.W1 + s.W2 + s.H1 + s.H2 + 4 * t;
  const double length = s.W1 > s.W2 ? 2 * s.F1 + s.W1 + s.W2 / 2 + t : 2 * s.F1 + s.W2 + s.W1 / 2 + t;
  return length * girth / 1000000;
}

namespace {

// The size block's slot of each parameter, in parameter order.
constexpr std::array<int16_t, 14> SirentE_Slots = {0, 1, 2, 3, 8, 9, 16, 12, 13, 28, 31, 32, 33, 34};

// One dimension line held as data, so that both hands and the optional rows share a single drawing
// loop. sign counts only in mode 1; the loop passes 0 for other modes.
struct Dim_Row {
  int symbol;
  int16_t mode, sign;
  double x1, y1, x2, y2, angle, offset;
};

// The right hand's rows are written out here rather than mirrored by the pen, so a change to one
// hand needs its counterpart. With W1 400, F1 300 and T 25, X is 725: W1 spans 300 to 700 on the
// left hand and 25 to 425 on the right.
void Draw_Dimensions(const SirentE_Sizes& s, const SirentE_Geometry& g, bool right, bool taper, bool divided) {
  const double X = g.X, Y = g.Y, top = s.F2 + s.W2, W = s.F1 + s.W1;
  std::vector<Dim_Row> rows;
  if (!right) {
    rows = {{Sym::W2, 0, 0, 0, s.F2, 0, top, 180, 100},     {Sym::W1, 1, 1, s.F1, 0, W, 0, 270, 100},
            {Sym::F2, 0, 0, 0, -20, 0, s.F2, 180, 100},     {Sym::F1, 0, 0, -20, 0, s.F1, 0, 270, 100},
            {Sym::L2, 0, 0, -20, top, s.L2, top, 90, 70},    {Sym::L1, 0, 0, W, -20, W, s.L1, 0, 70}};
    if (taper) {
      rows.push_back({Sym::C2, 0, 0, s.L2, top, s.L2 + s.C2, top, 90, 230});
      rows.push_back({Sym::C1, 0, 0, W, s.L1, W, s.L1 + s.C1, 0, 250});
    }
    if (divided) {
      rows.push_back({Sym::C4, 0, 0, X, top, X - s.C4, top, 90, 100});
      rows.push_back({Sym::C3, 0, 0, W, Y, W, Y - s.C3, 0, 100});
    }
  } else {
    rows = {{Sym::W2, 0, 0, X, s.F2, X, top, 0, 100},            {Sym::W1, 1, 0, s.T, 0, s.T + s.W1, 0, 270, 100},
            {Sym::F2, 0, 0, X, -20, X, s.F2, 0, 100},            {Sym::F1, 0, 0, s.T + s.W1, 0, X + 20, 0, 270, 100},
            {Sym::L2, 0, 0, X + 20, top, X - s.L2, top, 90, 70}, {Sym::L1, 0, 0, 0, -20, 0, s.L1, 180, 60}};
    if (taper) {
      rows.push_back({Sym::C2, 0, 0, X - s.L2, top, X - s.L2 - s.C2, top, 90, 230});
      rows.push_back({Sym::C1, 0, 0, 0, s.L1, 0, s.L1 + s.C1, 180, 250});
    }
    if (divided) {
      rows.push_back({Sym::C3, 0, 0, 0, Y - s.C3, 0, Y, 180, 60});
      rows.push_back({Sym::C4, 0, 0, 0, Y, s.C4, Y, 90, 70});
    }
  }
  for (const Dim_Row& r : rows)
    Pic_DimLine(Size_Box(r.symbol), r.mode, r.x1, r.y1, r.x2, r.y2, r.mode == 1 ? r.sign : 0, r.angle, r.offset);
}

// Written once in left-hand coordinates, with p placing the lines for the actual hand. Pen 2 draws
// the casing and collars, pen 6 the inner face.
void Draw_Body(std::string_view shape, const SirentE_Sizes& s, const SirentE_Geometry& g, const Elbow_Side& p,
               bool divided) {
  const double X = g.X, Y = g.Y, top = s.F2 + s.W2, W = s.F1 + s.W1, T = s.T;
  p.Line(0, top, s.L2, top, 2);
  p.Line(0, s.F2, s.L2, s.F2, 2);
  p.Line(s.F1, 0, s.F1, s.L1, 2);
  p.Line(W, 0, W, s.L1, 2);
  // The outer sides stop short by C3 and C4, and the line closing the cut is drawn only for a
  // divided item. With both at 0 they meet at (X, Y).
  p.Line(X, s.L1, X, Y - s.C3, 2);
  p.Line(s.L2, Y, X - s.C4, Y, 2);
  if (divided) p.Line(X - s.C4, Y, X, Y - s.C3, 2);
  p.Line(W, s.L1 + T, W, top - s.C3, 6);
  p.Line(s.L2 + T, top, W - s.C4, top, 6);
  if (divided) p.Line(W - s.C4, top, W, top - s.C3, 6);

  if (shape == Inner_Kaku || (shape == Inner_R && s.R > 0)) {
    const bool arc = shape == Inner_R;
    p.Line(s.L2, s.F2 - T, s.L2, Y, 2);
    p.Line(s.F1 - T, s.L1, X, s.L1, 2);
    // A square corner always has its straights, an arc only where some length is left. With F1
    // 300, L2 100, T 25 and R 100 the straight runs from x = 100 to 175 and the arc ends at 275 =
    // F1 - T, where the other side stands.
    if (!arc || g.a > 0) p.Line(s.L2, s.F2 - T, s.L2 + g.a, s.F2 - T, 2);
    if (arc) p.Bend_Arc(s.L2 + g.a, s.F2 - T - s.R, s.R, 2);
    if (!arc || g.b > 0) p.Line(s.F1 - T, s.L1, s.F1 - T, s.L1 + g.b, 2);
    p.Line(s.L2 + T, s.F2, s.L2 + T, top, 6);
    p.Line(s.F1, s.L1 + T, W, s.L1 + T, 6);
    if (!arc || g.a > 0) p.Line(s.L2 + T, s.F2, s.L2 + T + g.a, s.F2, 6);
    if (arc) p.Bend_Arc(s.L2 + T + g.a, s.F2 - s.R, s.R, 6);
    if (!arc || g.b > 0) p.Line(s.F1, s.L1 + T, s.F1, s.L1 + T + g.b, 6);
  } else if (shape == Inner_Taper) {
    p.Line(s.L2, s.F2 - g.at, s.L2, Y, 2);
    p.Line(s.F1 - g.as, s.L1, X, s.L1, 2);
    if (s.C2 > 0) p.Line(s.L2, s.F2 - g.at, s.L2 + s.C2, s.F2 - g.at, 2);
    p.Line(s.L2 + s.C2, s.F2 - g.at, s.F1 - g.as, s.L1 + s.C1, 2);
    if (s.C1 > 0) p.Line(s.F1 - g.as, s.L1, s.F1 - g.as, s.L1 + s.C1, 2);
    p.Line(s.L2 + T, s.C2 > 0 ? s.F2 : s.F2 - g.aq, s.L2 + T, top, 6);
    p.Line(s.C1 > 0 ? s.F1 : s.F1 - g.ar, s.L1 + T, W, s.L1 + T, 6);
    if (s.C2 > 0) p.Line(s.L2 + T, s.F2, s.L2 + s.C2 + g.aq, s.F2, 6);
    // Each end of the sloping inner face is chosen by itself, since either straight may be 0. A
    // negative C1 or C2 has no offsets worked out in SirentE_Compute, so the line is left out.
    if (s.C1 >= 0 && s.C2 >= 0) {
      const Pt from = s.C2 > 0 ? Pt{s.L2 + s.C2 + g.aq, s.F2} : Pt{s.L2 + T, s.F2 - g.aq};
      const Pt to = s.C1 > 0 ? Pt{s.F1, s.L1 + s.C1 + g.ar} : Pt{s.F1 - g.ar, s.L1 + T};
      p.Line(from.x, from.y, to.x, to.y, 6);
    }
    if (s.C1 > 0) p.Line(s.F1, s.L1 + T, s.F1, s.L1 + s.C1 + g.ar, 6);
  }
}

}  // namespace

namespace {
// Must match SirentE_Slots entry for entry, because As_Args is stored through those slots: R is
// seventh here and goes to slot 16, T is tenth and goes to slot 28.
constexpr Size_Order<SirentE_Sizes, 14> SirentE_Order = {&SirentE_Sizes::W1, &SirentE_Sizes::H1, &SirentE_Sizes::W2,
    &SirentE_Sizes::H2, &SirentE_Sizes::F1, &SirentE_Sizes::F2, &SirentE_Sizes::R, &SirentE_Sizes::L1,
    &SirentE_Sizes::L2, &SirentE_Sizes::T, &SirentE_Sizes::C1, &SirentE_Sizes::C2, &SirentE_Sizes::C3,
    &SirentE_Sizes::C4};
}  // namespace

SirentE_Sizes SirentE_Sizes::From(std::span<const double> args) { return Sizes_From(SirentE_Order, args); }
std::array<double, 14> SirentE_Sizes::As_Args() const { return Sizes_As_Args(*this, SirentE_Order); }

namespace {

// What the figure works out before it draws anything: the enables, the sizes it leaves in the item (into
// `item`) and the values the completion and the job-spec check read.
SirentE_Geometry SirentE_Work_Out(const SirentE_Sizes& s, Figure_Worked& item) {
  Bunkatu_Enable = YokoHo_Enable = -1;
  item = Sizes_Worked(SirentE_Slots, s.As_Args());
  const SirentE_Geometry g = SirentE_Compute(Shape_Name, s);
  Publish_Figure_Outputs(Elbow_Largest_Sizes(s.W1, s.H1, s.W2, s.H2));
  // Division lengths need a known hand, as the drawn division does. The number passed is one less
  // than Bunkatu_Su[0], so 3 passes 2.
  if (Bunkatu_Su[0] > 1 && (Muki_LR == "左" || Muki_LR == "右"))
    Elbow_Division_Lengths({g.Div_Length}, static_cast<int16_t>(Bunkatu_Su[0] - 1), true, s.H1, s.H2);
  return g;
}

}  // namespace

Figure_Worked SirentE_Figure_Sizes(const SirentE_Sizes& s) {
  Figure_Worked item;
  SirentE_Work_Out(s, item);
  return item;
}

Figure_Worked Byouga_SirentE(const SirentE_Sizes& s) {
  Figure_Worked item;
  const std::string_view shape = Shape_Name;
  const bool printed = Print_Mode == vb::Text_True;
  const SirentE_Geometry g = SirentE_Work_Out(s, item);
  Figure_Start(g.Scale_Base);
  Figure_Origin(0);
  const bool left = Muki_LR == "左", right = Muki_LR == "右";
  // Without a known hand the plan stays empty, but the reinforcement length, accessories and area
  // are still produced.
  const bool known = left || right;
  const bool divided = Bunkatu_Su[0] > 1;
  const Elbow_Side pen{right, g.X};
  const double W = s.F1 + s.W1, top = s.F2 + s.W2;

  if (known) {
    Draw_Dimensions(s, g, right, shape == Inner_Taper, divided);
    Draw_Body(shape, s, g, pen, divided);
    if (Guide_Ari == -1) Bunkatu_Mark_Edge(pen.X(g.Guide_P.x), g.Guide_P.y, pen.X(g.Guide_Q.x), g.Guide_Q.y);
  }
  if (divided && known) {
    Bunkatu_Mark_LR(pen.X(g.Div_P.x), g.Div_P.y, pen.X(g.Div_Q.x), g.Div_Q.y, pen.A(45), Bunkatu_Kouhou[0]);
  }
  if (known) {
    if (!right) {
      // Each call starts at one edge of an opening and runs along it by its width, with the
      // outside of the duct on the left of that direction. That is why the right hand starts end 2
      // at the top and runs at 270.
      Setuzoku_Call(0, s.F2, 90, s.W2, 2);
      Setuzoku_Call(W, 0, 180, s.W1, 1);
    } else {
      Setuzoku_Call(g.X, top, 270, s.W2, 2);
      Setuzoku_Call(s.T + s.W1, 0, 180, s.W1, 1);
    }
    if (printed) {
      if (!right) {
        Print_End_Code(2, 0, top, 90, 300);
        Print_End_Code(1, W, -100, 0, 50);
      } else {
        Print_End_Code(2, W, top, 90, 300);
        Print_End_Code(1, 0, -100, 180, 100);
      }
    }
    if (divided) {
      Pic_NumLabel(right ? s.W1 / 2 : s.F1 + s.W1 / 2, s.L1 + 100, 2);
      Pic_NumLabel(right ? W - s.L2 - 100 : s.L2 + 100, s.F2 + s.W2 / 2, 1);
    }
  }

  if (Yoko_Hokyo_Wanted()) {
    if (known) {
      if (s.W1 >= s.W2) Bunkatu_Mark_R(right ? s.T + s.W1 / 2 : s.F1 + s.W1 / 2, s.L1, 0, 90, g.Yoko_Length);
      else Bunkatu_Mark_R(right ? 0 : s.L2, s.F2 + s.W2 / 2, 0, 0, g.Yoko_Length);
    }
    // Stands outside the hand test so that the length is recorded even when no mark can be drawn.
    Elbow_One_Yoko(g.Yoko_Length, s.H2);
  }

  Elbow_Accessories(s.W1, s.H1, s.W2, s.H2, {0, "", "", 0, Elbow_Reinforcement_Rows::Yoko});
  if (!printed) {
    // Must follow all plan drawing, since it moves the origin and does not restore it.
    Byouga_SirentE_Side(s, g.at);
  }
  Elbow_Show_Area(SirentE_Base_Area(s, Uchibari_Atsu), s.W1, s.H1, s.W2, s.H2);
  return item;
}

void Byouga_SirentE_Side(const SirentE_Sizes& s, double at) {
  // Places the side view in the right part of the picture: a width of 6000 puts its origin at
  // 4300.
  Figure_Origin_X = Input_F->Pic1.Width * 2.15 / 3;
  Figure_Origin_Y = Figure_Base_Y - 20 - 500;
  const double Y = s.W2 + s.F2 + s.T, outer = 2 * s.T + s.H1;
  Pic_Line(s.T, 0, s.T, s.L1, 2);
  Pic_Line(s.T + s.H1, 0, s.T + s.H1, s.L1, 2);
  Pic_Line(0, s.L1, 0, Y, 2);
  Pic_Line(outer, s.L1, outer, Y, 2);
  Pic_Line(0, Y, outer, Y, 2);
  Pic_Line(0, s.L1, outer, s.L1, 2);
  const bool left = Muki_LR == "左", right = Muki_LR == "右";
  if (left || right) {
    // Chooses pens by hand: the left hand draws end 2's opening and diagonals in pen 6, like the
    // plan's inner face, while the right hand outlines the opening in pen 2.
    const int16_t box = left ? 6 : 2, cross = left ? 6 : 1, hidden = left ? 6 : 2;
    const double x1 = s.T, x2 = s.T + s.H1, y1 = s.F2, y2 = s.F2 + s.W2;
    Pic_Line(x1, y1, x2, y1, box);
    Pic_Line(x2, y1, x2, y2, box);
    Pic_Line(x2, y2, x1, y2, box);
    Pic_Line(x1, y2, x1, y1, box);
    Pic_Line(x1, y1, x2, y2, cross);
    Pic_Line(x2, y1, x1, y2, cross);
    Pic_Line(0, s.F2 - at - s.T, outer, s.F2 - at - s.T, hidden);
    if (Shape_Name == Inner_Taper && s.C1 > 0) Pic_Line(0, s.L1 + s.C1, outer, s.L1 + s.C1, hidden);
  }
  Pic_TenchiLabel(1, 0, 0, 0, Y);
  Pic_SetuNum(2, s.T + s.H2 / 2, Y, 90, 0);
  Pic_SetuNum(1, s.T + s.H1 / 2, 0, 270, 50);
  if (Yoko_Hokyo_Wanted()) {
    // Seen from the side, a reinforcement along leg 1 wraps three edges of the casing, 20 outside
    // them. Along leg 2 it shows as one line at the middle of end 2, with short ticks at both
    // ends.
    if (s.W1 >= s.W2) {
      Pic_Line(-20, s.L1, -20, Y + 20, 16);
      Pic_Line(-20, Y + 20, outer + 20, Y + 20, 16);
      Pic_Line(outer + 20, Y + 20, outer + 20, s.L1, 16);
    } else {
      const double m = s.F2 + s.W2 / 2;
      Pic_Line(-20, m, -40, m, 2);
      Pic_Line(-20, m, -20, m - 20, 2);
      Pic_Line(outer + 20, m, outer + 40, m, 2);
      Pic_Line(outer + 20, m, outer + 20, m - 20, 2);
      Pic_Line(-20, m, outer + 20, m, 16);
    }
  }
  Setuzoku_Call(s.T + s.H1, 0, 180, s.H1, 1);
}

}  // namespace mrx6
