#include "mrx6/figures/round/s_pipe_figures.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/round/round_frame.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace round_s_pipe_figures {
namespace {

using namespace Sym;

constexpr int16_t Outline_Pen = 2, Tangent_Pen = 22, Centre_Pen = 25, Hidden_Pen = 26;

constexpr std::array<int16_t, 10> kSKanSlots = {W1, F1, L1, L2, L3, L4, S1, S2, C1, Sita1};
constexpr std::array<int16_t, 12> kIkeiSKanSlots = {W1, W2, F1, F2, L1, L2, L3, L4, S1, S2, C1, Sita1};

int Pieces_Of(double pieces) { return pieces == 3 ? 3 : pieces == 5 ? 5 : pieces == 7 ? 7 : 0; }

// What both offsets draw the same way around their own leg heights.
struct S_Side {
  double S1, L1, L2, L3, L4, S2, theta, pieces;
  double Y0, Y1, Yt;        // first leg's edges, second leg's top edge
  double Yc1, Yc2;          // the legs' centre lines
  double First, Last;       // the inner lengths of the first and the last piece
};

void Draw_Outline(const S_Outline& o, int pieces) {
  for (int i = 0; i < o.Count; ++i) {
    const int j = (i + 1) % o.Count;
    Pic_Line(o.X[i], o.Y[i], o.X[j], o.Y[j], Outline_Pen);
  }
  for (int k = 0; k < pieces - 1; ++k)
    Pic_Line(o.X[3 + k], o.Y[3 + k], o.X[o.Count - 2 - k], o.Y[o.Count - 2 - k], Outline_Pen);
}

// The leg lengths along the top edge, the run of the middle part, and the end parts below.
void Leg_Dimensions(const S_Side& s) {
  Pic_DimPairFix(Size_Box(L1), 0, s.S1, s.Y1, s.S1 + s.L1, s.Y1, 0, 90, 1100, -100);
  Pic_DimPairFix(Size_Box(L2), 0, s.S1, s.Y1, s.S1 + s.L2, s.Y1, 0, 90, 600, -100);
  Pic_DimPairFix(Size_Box(L3), 0, s.S1 + s.L1 - s.L3, s.Y1, s.S1 + s.L1, s.Y1, 0, 90, 600, -100);
  if (Round_Box_Has_Text(L2))
    Pic_DimTextFix(s.S1 + s.L2, s.Y1, s.S1 + s.L1 - s.L3, s.Y1, 90, 600, 250, vb::CStr(Round_Off(s.L4, 0)));
  Pic_DimPairFix(Size_Box(S1), 0, 0, 0, s.S1, 0, 0, 270, 300, -100);
  Pic_DimPairFix(Size_Box(S2), 0, s.S1 + s.L1, 0, s.S1 + s.L1 + s.S2, 0, 0, 270, 300, -100);
}

void Printed_Angle_And_Pieces(const S_Side& s) {
  Pic_TextXY(Round_Angle_Text("角度", s.theta), 0, 0);
  Pic_TextXY(Round_Pieces_Text(s.pieces), 0, 500);
}

// The piece count's caption and box, and the angle the check worked out once the offset is typed.
void Entry_Angle_And_Pieces(const S_Side& s, double pieces_y, double angle_y) {
  Pic_TextAbs(300, pieces_y, Cap_Pieces);
  Pic_SizeBoxAbs(Size_Box(C1), 100, pieces_y - 200);
  if (Round_Box_Has_Text(F1)) {
    Pic_TextAbs(200, angle_y, Cap_Angle);
    Pic_TextAbs(220, angle_y - 200, vb::CStr(Round_Off(s.theta, -1)));
  }
}

// The outline with its joints, the inner lengths of the end pieces, the centre lines and the extension
// lines of the leg dimensions.
void Side_View(const S_Side& s, const S_Outline& o) {
  const int pieces = Pieces_Of(s.pieces);
  if (o.Count != 0) {
    Draw_Outline(o, pieces);
    const int n = o.Count;
    const int f0 = pieces == 3 ? n - 2 : n - 1, f1 = pieces == 3 ? n - 1 : n - 2;
    if (Round_Box_Has_Text(L2))
      Pic_DimTextFix(o.X[f0], o.Y[f0], o.X[f1], o.Y[f1], 270, 200, -60, vb::CStr(Round_Off(s.First, 0)));
    const int l0 = pieces == 3 ? 4 : pieces + 2, l1 = pieces == 3 ? 5 : pieces + 1;
    if (Round_Box_Has_Text(L3))
      Pic_DimTextFix(o.X[l0], o.Y[l0], o.X[l1], o.Y[l1], 90, 200, 0, vb::CStr(Round_Off(s.Last, 0)));
  }
  const double v1 = s.S1 + s.L2, v2 = s.S1 + s.L1 - s.L3;
  Pic_Line(-30, s.Yc1, v1, s.Yc1, Centre_Pen);
  Pic_Line(v2, s.Yc2, s.S1 + s.L1 + s.S2 + 30, s.Yc2, Centre_Pen);
  Pic_Line(v1, s.Yc1, v2, s.Yc2, Centre_Pen);
  Pic_Line(s.S1, -95, s.S1, s.Y1 + 95, Hidden_Pen);
  Pic_Line(s.S1 + s.L1, -95, s.S1 + s.L1, s.Y1 + 95, Hidden_Pen);
  Pic_Line(v1, s.Yc1, v1, s.Y1 + 95, Hidden_Pen);
  Pic_Line(v2, s.Yc2, v2, s.Y1 + 95, Hidden_Pen);
}

}  // namespace
}  // namespace round_s_pipe_figures

double S_Half_Joint(double theta, double pieces) {
  using namespace round_s_pipe_figures;
  switch (Pieces_Of(pieces)) {
    case 3: return theta / 2;
    case 5: return theta / 4;
    case 7: return theta / 6;
    default: return 0;
  }
}

S_Outline S_Outline_Points(const S_Outline_Legs& g, double theta, double pieces) {
  using namespace round_s_pipe_figures;
  S_Outline o;
  const int n = Pieces_Of(pieces);
  if (n == 0) return o;
  o.Count = 2 * n + 6;
  const int k = (n - 1) / 2;  // joints a bend
  const double a = theta / k;
  auto set = [&](int i, double x, double y) {
    o.X[static_cast<std::size_t>(i)] = x;
    o.Y[static_cast<std::size_t>(i)] = y;
  };
  // Point i as point j plus length L at angle b (x by cos, y by sin, signs given).
  auto step = [&](int i, int j, double L, double b, double sx, double sy) {
    set(i, o.X[static_cast<std::size_t>(j)] + sx * Mul_Cos(L, b), o.Y[static_cast<std::size_t>(j)] + sy * Mul_Sin(L, b));
  };
  const double end_S = g.S1 + g.L1, end = end_S + g.S2;
  set(0, 0, g.Y0);
  set(1, 0, g.Y1);
  set(2, g.S1, g.Y1);
  set(3, g.S1 + g.E1 + g.Q1, g.Y1);
  // Top edge over the first bend's outer side: the full gores from point 3 on.
  for (int j = 1; j < k; ++j) step(3 + j, 2 + j, 2 * g.Q1, j * a, 1, -1);
  // Top edge over the second bend's inner side, built back from the start of the second leg's straight.
  const int top_end = 2 + 2 * k;  // the point where the second bend's inner gores end on the top edge
  set(top_end, end_S - g.E2 - g.P2, g.Yt);
  for (int j = 1; j < k; ++j) step(top_end - j, top_end - j + 1, 2 * g.P2, j * a, -1, 1);
  set(top_end + 1, end_S, g.Yt);
  set(top_end + 2, end, g.Yt);
  set(top_end + 3, end, 0);
  set(top_end + 4, end_S, 0);
  const int bottom = top_end + 5;  // the end of the second bend's outer side on the bottom edge
  set(bottom, end_S - g.E2 - g.Q2, 0);
  for (int j = 1; j < k; ++j) step(bottom + j, bottom + j - 1, 2 * g.Q2, j * a, -1, 1);
  const int first_in = o.Count - 2;  // the end of the first bend's inner side on the bottom edge
  set(first_in, g.S1 + g.E1 + g.P1, g.Y0);
  for (int j = 1; j < k; ++j) step(first_in - j, first_in - j + 1, 2 * g.P1, j * a, 1, -1);
  set(o.Count - 1, g.S1, g.Y0);
  return o;
}

namespace {

// What the S pipe works out before it draws: its sizes, the bend's inner radius, the half joint angle, the gore
// lengths and the straight parts the development cuts, the enables and the largest diameter.
struct SKan_Worked {
  double P, Q, E1, E2;
  Figure_Worked item;  // what the item keeps of it
};
SKan_Worked MaruSKan_Work_Out(Figure_Args a) {
  using namespace round_s_pipe_figures;
  const double D = a[0], Fo = a[1], La = a[2], Lb = a[3], Lc = a[4], Ld = a[5], Sa = a[6], Sb = a[7],
               pieces = a[8], theta = a[9];
  // The largest bend whose tangent fits the shorter leg; the longer leg keeps a straight part.
  const double T = Min_Of(Lb, Lc);
  const double R = Div_Tan(T, theta / 2);
  const double Ri = R - D / 2;
  const double h = S_Half_Joint(theta, pieces);
  SKan_Worked w{Mul_Tan(Ri, h), Mul_Tan(Ri + D, h), Lb - T, Lc - T, {}};
  w.item = Sizes_Worked(kSKanSlots, {D, Fo, La, Lb, Lc, Ld, Sa, Sb, pieces, theta});
  w.item.Set(R1, Ri).Set(Sita2, h).Set(C2, w.P).Set(C3, w.Q).Set(C4, w.E1).Set(C5, w.E2);
  Round_Figure_Sizes({D});
  return w;
}

// The same for the reducing S pipe, whose two bends have their own inner radii and gores.
struct IkeiSKan_Worked {
  double P1, Q1, P2, Q2;
  Figure_Worked item;  // what the item keeps of it
};
IkeiSKan_Worked MaruIkeiSKan_Work_Out(Figure_Args a) {
  using namespace round_s_pipe_figures;
  const double Da = a[0], Db = a[1], Fo = a[2], Fs = a[3], La = a[4], Lb = a[5], Lc = a[6], Ld = a[7], Sa = a[8],
               Sb = a[9], pieces = a[10], theta = a[11];
  const double Ri1 = Div_Tan(Lb, theta / 2) - Da / 2;
  const double Ri2 = Div_Tan(Lc, theta / 2) - Db / 2;
  const double h = S_Half_Joint(theta, pieces);
  IkeiSKan_Worked w{Mul_Tan(Ri1, h), Mul_Tan(Ri1 + Da, h), Mul_Tan(Ri2, h), Mul_Tan(Ri2 + Db, h), {}};
  w.item = Sizes_Worked(kIkeiSKanSlots, {Da, Db, Fo, Fs, La, Lb, Lc, Ld, Sa, Sb, pieces, theta});
  w.item.Set(R1, Ri1).Set(R2, Ri2).Set(Sita2, h).Set(C2, w.P1).Set(C3, w.Q1).Set(C4, w.P2).Set(C5, w.Q2);
  // The largest size listed is the first end's diameter alone, whichever end is wider.
  Round_Figure_Sizes({Da});
  return w;
}

}  // namespace

Figure_Worked Byouga_MaruSKan(Figure_Args a) {
  using namespace round_s_pipe_figures;
  const double D = a[0], Fo = a[1], La = a[2], Lb = a[3], Lc = a[4], Ld = a[5], Sa = a[6], Sb = a[7],
               pieces = a[8], theta = a[9];
  SKan_Worked w = MaruSKan_Work_Out(a);
  const double P = w.P, Q = w.Q, E1 = w.E1, E2 = w.E2;
  Round_Figure_Start({D + Fo, Sa + La + Sb});

  const S_Side s{Sa, La, Lb, Lc, Ld, Sb, theta, pieces, Fo, Fo + D, D, Fo + D / 2, D / 2, E1 + P, E2 + P};
  Leg_Dimensions(s);
  Pic_DimPairFix(Size_Box(F1), 0, Sa + La + Sb, Fo + D / 2, Sa + La + Sb, D / 2, 0, 0, 300, 100);
  if (!Round_Printed()) {
    Pic_DimPairFix(Size_Box(W1), 0, 0, Fo, 0, Fo + D, 0, 180, 300, 100);
    Entry_Angle_And_Pieces(s, 2200, 1400);
  } else {
    Pic_DimTextFix(0, Fo, 0, Fo + D, 180, 200, 350, Round_Diameter_Text(D));
    Printed_Angle_And_Pieces(s);
  }
  const S_Outline o = S_Outline_Points({Fo, Fo + D, D, P, Q, P, Q, E1, E2, Sa, La, Sb}, theta, pieces);
  Side_View(s, o);

  const double length = Lb + Lc + Sa + Sb + (theta == 90 ? Fo : std::sqrt(Fo * Fo + Ld * Ld));
  Show_Figure_Area(PI * D * length / 1000000, 0);
  return std::move(w.item);
}

Figure_Worked Byouga_MaruIkeiSKan(Figure_Args a) {
  using namespace round_s_pipe_figures;
  const double Da = a[0], Db = a[1], Fo = a[2], Fs = a[3], La = a[4], Lb = a[5], Lc = a[6], Ld = a[7], Sa = a[8],
               Sb = a[9], pieces = a[10], theta = a[11];
  IkeiSKan_Worked w = MaruIkeiSKan_Work_Out(a);
  const double P1 = w.P1, Q1 = w.Q1, P2 = w.P2, Q2 = w.Q2;
  Round_Figure_Start({Da + Fo, Sa + La + Sb});

  const double Y0 = Fo + Db / 2 - Da / 2, Y1 = Y0 + Da, end = Sa + La + Sb;
  const S_Side s{Sa, La, Lb, Lc, Ld, Sb, theta, pieces, Y0, Y1, Db, Fo + Db / 2, Db / 2, P1, P2};
  Leg_Dimensions(s);
  const bool printed = Round_Printed();
  if (!printed) {
    Pic_DimPairFix(Size_Box(W1), 0, 0, Y0, 0, Y1, 0, 180, 200, 100);
    Pic_DimPairFix(Size_Box(W2), 0, end, 0, end, Db, 0, 0, 200, 100);
    Pic_DimPairFix(Size_Box(F1), 0, 0, Fo + Db / 2, 0, Db / 2, 0, 180, 1300, 100);
    Entry_Angle_And_Pieces(s, 1400, 800);
  } else {
    Pic_DimTextFix(0, Y0, 0, Y1, 180, 200, 350, Round_Diameter_Text(Da));
    Pic_DimTextFix(end, 0, end, Db, 0, 200, 350, Round_Diameter_Text(Db));
    Pic_DimPairFix(Size_Box(F1), 0, Sa + La - Lc, Db / 2, Sa + La - Lc, Fo + Db / 2, 0, 0, 200, 50);
    Printed_Angle_And_Pieces(s);
  }
  const S_Outline o = S_Outline_Points({Y0, Y1, Db, P1, Q1, P2, Q2, 0, 0, Sa, La, Sb}, theta, pieces);
  Side_View(s, o);

  if (!printed) {
    // The end view: both ends' circles, their side offset F2 between the right-hand edges, and the
    // outer tangents joining them.
    Figure_Origin_X = Figure_Base_X + 6000;
    Figure_Origin_Y = Figure_Base_Y - 200;
    const double c1x = Da / 2, c1y = Fo + Db / 2, c2x = Da - Fs - Db / 2, c2y = Db / 2;
    Pic_Line(-10, c1y, Da + 10, c1y, Centre_Pen);
    Pic_Line(Da / 2, c1y - Da / 2 - 10, Da / 2, c1y + Da / 2 + 10, Centre_Pen);
    Pic_Line(Da, c1y, Da, c1y + Da / 2 + 95, Hidden_Pen);
    Pic_Line(c2x - Db / 2 - 10, Db / 2, c2x + Db / 2 + 10, Db / 2, Centre_Pen);
    Pic_Line(c2x, -10, c2x, Db + 10, Centre_Pen);
    Pic_Line(c2x + Db / 2, Db / 2, c2x + Db / 2, c1y + Da / 2 + 95, Hidden_Pen);
    // Circles one inside the other have no outer tangents; a stored item that never passed its check
    // may bring them, and the view is drawn without the tangents.
    if (std::hypot(c2x - c1x, c2y - c1y) > std::fabs(Da - Db) / 2) {
      double x1, y1, x2, y2, x3, y3, x4, y4;
      Circle_Tangents(Da / 2, c1x, c1y, Db / 2, c2x, c2y, x1, y1, x2, y2, x3, y3, x4, y4);
      Pic_Line(x1, y1, x2, y2, Tangent_Pen);
      Pic_Line(x3, y3, x4, y4, Tangent_Pen);
    }
    Pic_Circle(c1x, c1y, Da / 2, 0, 357, 1, Tangent_Pen);
    Pic_Circle(c2x, c2y, Db / 2, 0, 357, 1, Outline_Pen);
    Pic_DimPairFix(Size_Box(F2), 0, Da, c1y + Da / 2, Da - Fs, c1y + Da / 2, 0, 90, 300, -100);
  }

  const double M = theta == 90 ? Fo : std::sqrt(Fo * Fo + Ld * Ld);
  const double area = ((Lb + Sa) * PI * Da + (Lc + Sb) * PI * Db + M * PI * (Da + Db) / 2) / 1000000;
  Show_Figure_Area(area, 0);
  return std::move(w.item);
}

void Register_Round_S_Figures() {
  using namespace round_s_pipe_figures;
  Register_Figure("丸S管", kSKanSlots, Byouga_MaruSKan);
  Register_Figure("丸S管_一筆書き", kSKanSlots, Byouga_MaruSKan);
  Register_Figure("丸異径S管", kIkeiSKanSlots, Byouga_MaruIkeiSKan);
  for (const char* name : {"丸S管", "丸S管_一筆書き"})
    Register_Figure_Sizes(std::string_view(name), [](Figure_Args a) { return MaruSKan_Work_Out(a).item; });
  Register_Figure_Sizes("丸異径S管", [](Figure_Args a) { return MaruIkeiSKan_Work_Out(a).item; });
}

}  // namespace mrx6
