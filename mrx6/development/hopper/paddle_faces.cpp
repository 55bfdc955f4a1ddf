// Faces of the paddle (ﾊｺﾞｲﾀ), the hopper (ﾎｯﾊﾟｰ) and the radiused hopper (ﾎｯﾊﾟｰR).
//
// A paddle or hopper joins end 1 (W1 × H1) to end 2 (W2 × H2) over L1, with straight stretches S1 and S2
// at the ends and sloped plates between. Faces 1 and 2 are the width plates, their edges shifted by F1
// and F2; faces 3 and 4 the side plates, shifted by the top and bottom offsets of end 1; face 5 of the
// paddle is end 2's face. The plates are drawn with end 1 at the bottom, 20 short of each end (the joint
// allowance), and the openings are measured from end 1's face, 20 below the drawn plate.
#include <algorithm>
#include <cmath>

#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/hopper/opening_faces.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "mrx6/common/entry_figure_state.h"
#include "platform/geometry/point2.h"

namespace mrx6 {


namespace paddle_faces {

constexpr int16_t Pen = 2;
// The hopper prints its end-1 width this far from the edge: the double just below 230.
constexpr double Hopper_Print_Offset = 229.99999999999997;

using vb::Point2;

// The three segments of an edge through p0, p1, p3, p5 (p2 = p1, p4 = p3).
void Fill_Edge(Kaikou_Edge& e, Point2 p0, Point2 p1, Point2 p3, Point2 p5) {
  e = {};
  e[1] = {p0.x, p0.y, p1.x, p1.y};
  e[2] = {p1.x, p1.y, p3.x, p3.y};
  e[3] = {p3.x, p3.y, p5.x, p5.y};
}
Point2 P(const Kaikou_Edge& e, int k) {
  const auto& row = e[1 + static_cast<std::size_t>(k / 2)];
  return k % 2 == 0 ? Point2{row[0], row[1]} : Point2{row[2], row[3]};
}
void Draw_Edge(const Kaikou_Edge& e) {
  for (std::size_t r = 1; r <= 3; ++r) Pic_Line(e[r][0], e[r][1], e[r][2], e[r][3], Pen);
}

// The working values every paddle face starts from.
struct Work {
  double W1, H1, W2, H2, L1, S1, S2, F1, F2, T, B;
  double L, s1, s2, yb;
};
Work Working_Values(const Opening_Face& shown) {
  const Kaikou_Size_Rec& k = shown.sizes;
  Work w{k.W1, k.H1, k.W2, k.H2, k.L1, k.S1, k.S2, k.F1, k.F2, Tenchi_Top[0], Tenchi_Bottom[0], 0, 0, 0, 0};
  w.L = w.L1 - 40;
  w.s1 = std::max(w.S1 - 20, 0.0);
  w.s2 = std::max(w.S2 - 20, 0.0);
  w.yb = w.L - w.s2;
  return w;
}

// The lengths along a side: L1 from end 1's face to end 2's, S1 and S2 over their stretches (only when
// there are stretches).
void Length_Dims(const Work& w, double x_l, double a_l, double x_s1, double x_s2, double a_s) {
  Kaikou_Dim(Kaikou_Box(Sym::L1), x_l, -20, x_l, w.L + 20, a_l, 100, w.L1);
  if (w.S1 > 0) Kaikou_Dim(Kaikou_Box(Sym::S1), x_s1, -20, x_s1, w.S1 - 20, a_s, 100, w.S1);
  if (w.S2 > 0) Kaikou_Dim(Kaikou_Box(Sym::S2), x_s2, w.yb, x_s2, w.L + 20, a_s, 100, w.S2);
}

void Bend_Lines(const Work& w, const Kaikou_Edge& l, const Kaikou_Edge& r) {
  if (w.S2 > 0) Pic_Line(P(l, 3).x, P(l, 3).y, P(r, 3).x, P(r, 3).y, Pen);
  if (w.S1 > 0) Pic_Line(P(l, 1).x, P(l, 1).y, P(r, 1).x, P(r, 1).y, Pen);
}

// Where the F dimension of a width plate starts, by the widths and the signs of F1 and F2: the F of the
// far edge (F2 on face 1, F1 on face 2) starts at a width plus, for some signs, the near edge's |F|; the
// near edge's starts at 0.
enum class Width { W1, W2 };
enum class Plus { None, F1, F2 };
struct F_Start_Row {
  bool wide, f1_up, f2_up;  // W1 ≥ W2, F1 ≥ 0, F2 ≥ 0
  Width face1_width;
  Plus face1_plus;
  Width face2_width;
  Plus face2_plus;
};
constexpr F_Start_Row F_Starts[] = {
    {true, true, true, Width::W2, Plus::F1, Width::W2, Plus::F2},
    {true, true, false, Width::W1, Plus::None, Width::W2, Plus::None},
    {true, false, true, Width::W2, Plus::None, Width::W1, Plus::None},
    {true, false, false, Width::W1, Plus::F1, Width::W2, Plus::None},
    {false, true, true, Width::W1, Plus::F1, Width::W1, Plus::F2},
    {false, true, false, Width::W2, Plus::None, Width::W1, Plus::None},
    {false, false, true, Width::W1, Plus::None, Width::W2, Plus::None},
    {false, false, false, Width::W2, Plus::F1, Width::W1, Plus::None},
};

double F_Start(const Work& w, bool face1) {
  for (const F_Start_Row& r : F_Starts) {
    if (r.wide != (w.W1 >= w.W2) || r.f1_up != (w.F1 >= 0) || r.f2_up != (w.F2 >= 0)) continue;
    const Width width = face1 ? r.face1_width : r.face2_width;
    const Plus plus = face1 ? r.face1_plus : r.face2_plus;
    const double base = width == Width::W1 ? w.W1 : w.W2;
    return base + (plus == Plus::F1 ? std::fabs(w.F1) : plus == Plus::F2 ? std::fabs(w.F2) : 0);
  }
  return 0;
}

// One F dimension of a width plate, horizontal, |F| long from x = s: on the bottom edge when the edge
// widens there, else on the top edge.
void F_Dim(const Work& w, int sym, double F, double s) {
  const bool bottom = (F > 0 && w.W1 <= w.W2) || (F <= 0 && w.W1 > w.W2);
  const double y = bottom ? 0 : w.L;
  Kaikou_Dim(Kaikou_Box(sym), s, y, s + std::fabs(F), y, bottom ? 270 : 90, 200, F);
}

// The width of a width plate's face for the remaining distances.
double Rule_A(const Work& w, double Tf) {
  const double base = w.W1 >= w.W2 ? w.W1 : w.W2;
  if (w.W1 < w.W2 && Tf != 0) {
    if (w.F2 < 0) return base + std::fabs(w.F2);
    if (w.F1 < 0) return base + std::fabs(w.F1);
    return base;
  }
  if (w.F1 < 0) return base + std::fabs(w.F1);
  if (w.F2 < 0) return base + std::fabs(w.F2);
  return base;
}

// The width of a side plate's face; the hopper leaves out the row for a face whose F is 0.
double Rule_B(const Work& w, double F, double u, double v, bool hopper) {
  if (w.W1 == w.W2) return Max_Of(w.H1, w.H2);
  if (!hopper && F == 0) return Max_Of(w.H1, w.H2) + (v < 0 ? std::fabs(v) : u);
  if (w.H1 >= w.H2) {
    if (w.T < 0) return w.B < 0 ? w.H1 + std::fabs(w.B) : w.H1;
    return w.H1 + std::fabs(w.T);
  }
  if (w.T < 0) return w.H1 + std::fabs(w.B);
  return w.B < 0 ? w.H2 : w.H1 + std::fabs(w.T);
}

// The face state of faces 1 to 4: the origin 20 below the drawn bottom edge.
void Plate_State(double width, double L1) {
  Kaikou_PicOfs_X = 0;
  Kaikou_PicOfs_Y = Pic_Scale(20);
  Kaikou_Mark_DX = 0;
  Kaikou_Mark_DY = -20;
  Kaikou_Men_H = L1;
  Kaikou_Men_W = width;
}

// Faces 1 and 2 (index 0 and 1): the top and the bottom plate.
void Width_Plate(const Opening_Face& shown, bool face1, bool hopper, Kaikou_Edge& L_, Kaikou_Edge& R_) {
  const Work w = Working_Values(shown);
  const double Fa = face1 ? w.F1 : w.F2, Fb = face1 ? w.F2 : w.F1;
  const double x0 = Fa < 0 ? std::fabs(Fa) : 0;
  const double Tf = face1 ? w.T : w.B;
  Kaikou_Min_Y = Tf == 0 ? Hago_FGHeight[0] : 0;
  double c = 0;
  if (w.W1 >= w.W2) {
    c = w.W1;
    Fill_Edge(L_, {x0, 0}, {x0, w.s1}, {x0 + Fa, w.yb}, {x0 + Fa, w.L});
    Fill_Edge(R_, {x0 + w.W1, 0}, {x0 + w.W1, w.s1}, {x0 + w.W1 + Fb, w.yb}, {x0 + w.W1 + Fb, w.L});
  } else {
    c = w.W2;
    Fill_Edge(L_, {x0 + Fa, 0}, {x0 + Fa, w.s1}, {x0, w.yb}, {x0, w.L});
    const double xr = x0 + Fa + w.W1;
    Fill_Edge(R_, {xr, 0}, {xr, w.s1}, {xr + Fb, w.yb}, {xr + Fb, w.L});
  }
  const double b = w.W1 + w.F1 + w.F2;
  Draw_Edge(L_);
  Draw_Edge(R_);
  Setuzoku_Call(P(R_, 0).x, P(R_, 0).y, 180, w.W1, 1);
  Setuzoku_Call(P(L_, 5).x, P(L_, 5).y, 0, w.W2, 2);
  const bool printing = Kaikou_Printing();
  const double w1_offset = hopper && printing ? Hopper_Print_Offset : 100;
  Kaikou_Dim(Kaikou_Box(Sym::W1), P(L_, 0).x, P(L_, 0).y, P(R_, 0).x, P(R_, 0).y, 270, w1_offset, w.W1);
  Kaikou_Dim(Kaikou_Box(Sym::W2), P(L_, 5).x, P(L_, 5).y, P(R_, 5).x, P(R_, 5).y, 90, 100, w.W2);
  const double right = std::max(P(R_, 0).x, P(R_, 4).x);
  if (printing) {
    Kaikou_Dim(Kaikou_Box(Sym::L1), 0, -20, 0, w.L + 20, 180, 100, w.L1);
  } else if (face1) {
    Length_Dims(w, 0, 180, hopper ? right : c + x0, right, 0);
  } else {
    Length_Dims(w, right, 0, 0, 0, 180);
  }
  if (!printing) {
    F_Dim(w, Sym::F1, w.F1, face1 ? 0 : F_Start(w, false));
    F_Dim(w, Sym::F2, w.F2, face1 ? F_Start(w, true) : 0);
  }
  Plate_State(Rule_A(w, Tf), w.L1);
  if (Tf != 0) Bend_Lines(w, L_, R_);

  if (hopper) {
    // The printed sheet measures a hopper's openings on a sloped width plate from where end 2's straight
    // stretch begins; the opening form puts the origin back to the drawn corner.
    double DX = 0, DY = -20;
    if (w.F1 < 0 || (w.F1 > 0 && w.W1 < w.W2)) {
      DY = w.yb;
    } else if (w.F1 == 0 && w.W1 < w.W2) {
      DX = P(L_, 4).x, DY = w.yb;
    }
    if (Tf == 0) {
      if (w.S1 == 0) DX = 0, DY = -20;
      if (w.S1 > 0) DY = -20;
    }
    Kaikou_Mark_DX = DX;
    Kaikou_Mark_DY = DY;
    Kaikou_MenLabel(face1 ? 3 : 4, 0, w.L / 2, "左", 100);
    Kaikou_MenLabel(face1 ? 4 : 3, b, w.L / 2, "右", 200);
  } else {
    Kaikou_MenLabel(5, c / 2, w.L, "上", 200);
    Kaikou_MenLabel(face1 ? 3 : 4, 0, w.L / 2, "左", 100);
    Kaikou_MenLabel(face1 ? 4 : 3, b, w.L / 2, "右", 200);
  }
}

// Faces 3 and 4 (index 2 and 3): the side plates.
void Side_Plate(const Opening_Face& shown, bool face3, bool hopper, Kaikou_Edge& L_, Kaikou_Edge& R_) {
  const Work w = Working_Values(shown);
  const double x0 = face3 ? (w.B < 0 ? std::fabs(w.B) : 0) : (w.T > 0 ? w.T : 0);
  const double u = face3 ? x0 + w.B : x0 - w.T;
  const double v = face3 ? w.T : -w.B;
  Fill_Edge(L_, {x0, 0}, {x0, w.s1}, {u, w.yb}, {u, w.L});
  const double xr = x0 + w.H1;
  Fill_Edge(R_, {xr, 0}, {xr, w.s1}, {xr + v, w.yb}, {xr + v, w.L});
  Kaikou_EdgeXMin = std::min(P(L_, 0).x, P(L_, 4).x);
  Kaikou_EdgeXMax = std::max(P(R_, 0).x, P(R_, 4).x);
  // The reference width for the labels and the lengths beside the plate.
  double c = 0;
  if (x0 == 0) {
    c = v > 0 ? w.H1 + v : w.H1;
  } else if (w.H1 >= w.H2) {
    c = v > 0 || face3 ? w.H1 + x0 : w.H1;
  } else if (v > 0) {
    c = face3 ? w.H1 + x0 + v : w.H1 + x0;
  } else {
    c = face3 ? w.H1 + x0 : w.H1;
  }
  Draw_Edge(L_);
  Draw_Edge(R_);
  Setuzoku_Call(P(R_, 0).x, P(R_, 0).y, 180, w.H1, 1);
  Setuzoku_Call(P(L_, 5).x, P(L_, 5).y, 0, w.H2, 2);
  const bool printing = Kaikou_Printing();
  const double h1_offset = hopper && printing ? Hopper_Print_Offset : 100;
  Kaikou_Dim(Kaikou_Box(Sym::H1), P(L_, 0).x, P(L_, 0).y, P(R_, 0).x, P(R_, 0).y, 270, h1_offset, w.H1);
  Kaikou_Dim(Kaikou_Box(Sym::H2), P(L_, 5).x, P(L_, 5).y, P(R_, 5).x, P(R_, 5).y, 90, 100, w.H2);
  if (printing) {
    Kaikou_Dim(Kaikou_Box(Sym::L1), Kaikou_EdgeXMin, -20, Kaikou_EdgeXMin, w.L + 20, 180, 100, w.L1);
  } else if (face3) {
    Length_Dims(w, 0, 180, c, c, 0);
  } else {
    Length_Dims(w, c + x0, 0, 0, 0, 180);
  }
  const double F = face3 ? w.F1 : w.F2;
  Plate_State(Rule_B(w, F, u, v, hopper), w.L1);
  Kaikou_Min_Y = 0;
  if (w.W1 != w.W2 && F != 0) Bend_Lines(w, L_, R_);
  if (!hopper) Kaikou_MenLabel(5, c / 2, w.L, "上", 200);
  Kaikou_MenLabel(face3 ? 2 : 1, 0, w.L / 2, "左", 100);
  Kaikou_MenLabel(face3 ? 1 : 2, c + 250, w.L / 2, "右", 200);
}

// Face 5 of the paddle: end 2's face, its openings measured from its lower left corner.
void End_Face(const Opening_Face& shown) {
  const double W2 = shown.sizes.W2, H2 = shown.sizes.H2;
  Pic_Box(0, 0, W2, H2, Pen);
  Kaikou_Dim(Kaikou_Box(Sym::W2), 0, H2, W2, H2, 90, 100, W2);
  Kaikou_Dim(Kaikou_Box(Sym::H2), 0, 0, 0, H2, 180, 100, H2);
  Kaikou_Men_W = W2;
  Kaikou_Men_H = H2;
  Kaikou_Mark_DX = Kaikou_Mark_DY = 0;
  Kaikou_MenLabel(1, W2 / 2, H2, "上", 200);
  Kaikou_MenLabel(4, 0, H2 / 2, "左", 100);
  Kaikou_MenLabel(3, W2, H2 / 2, "右", 200);
}

void Draw(const Opening_Face& shown, bool hopper) {
  Kaikou_Scale = 1;
  Kaikou_PicOfs_X = Kaikou_PicOfs_Y = 0;
  Kaikou_Edge& L_ = hopper ? Hop_EdgeL : Hago_EdgeL;
  Kaikou_Edge& R_ = hopper ? Hop_EdgeR : Hago_EdgeR;
  switch (shown.face) {
    case 0:
    case 1: Width_Plate(shown, shown.face == 0, hopper, L_, R_); break;
    case 2:
    case 3: Side_Plate(shown, shown.face == 2, hopper, L_, R_); break;
    case 4:
      if (!hopper) End_Face(shown);
      break;
    default: break;
  }
}

// ---- The radiused hopper: one side plate whose sloped stretches are pairs of arcs.

// The dimension distances (a: the box from the line's middle, b: the line from the plate) by the extent.
struct Band {
  double upto, a, b;
};
constexpr Band Bands[] = {{400, 25, 50}, {550, 25, 60}, {650, 30, 80}, {1200, 30, 95}};
constexpr Band Beyond = {0, 50, 120};

void HopperR(const Opening_Face& shown) {
  Kaikou_Size_Rec& k = shown.sizes;
  if (shown.face == 1) {
    // The opposite plate: the item's left and right sizes exchanged, over the working copies.
    const Item_Size& s = shown.entered;
    k.F1 = s[Sym::F2], k.F2 = s[Sym::F1];
    k.C1 = s[Sym::C3], k.C3 = s[Sym::C1], k.C2 = s[Sym::C4], k.C4 = s[Sym::C2];
    k.R1 = s[Sym::R3], k.R[3] = s[Sym::R1], k.R[2] = s[Sym::R4], k.R[4] = s[Sym::R2];
    k.Slot41_44 = {s[Size_Slot::SitaR3], s[Size_Slot::SitaR4], s[Size_Slot::SitaR1], s[Size_Slot::SitaR2]};
  }
  const double W1 = k.W1, W2 = k.W2, L1 = k.L1, F1 = k.F1, F2 = k.F2, C5 = k.C5, C6 = k.C6;
  // A negative straight stretch is drawn 0 long (its size is the input check's to judge).
  const double c1 = std::max(k.C1, 0.0), c2 = std::max(k.C2, 0.0), c3 = std::max(k.C3, 0.0), c4 = std::max(k.C4, 0.0);
  const Point2 A{F1, 0}, B{F1, c1}, C{W1 + F1, 0}, D{W1 + F1, c3}, E{0, c1 + C5}, Pp{0, c1 + C5 + c2};
  const Point2 G{W1 + F1 + F2, c3 + C6}, Q{W1 + F1 + F2, c3 + C6 + c4};
  const double M = std::max({0.0, Q.x, Q.y});
  Band band = Beyond;
  for (const Band& r : Bands) {
    if (M <= r.upto) {
      band = r;
      break;
    }
  }
  const double a = band.a, b = band.b;
  Scale_BaseSize = static_cast<float>(M);
  struct DimRow {
    int sym;
    Point2 from, to;
    int16_t sign;
    double angle, offset, value;
  };
  const DimRow dims[] = {
      {Sym::W1, A, C, 0, 270, 2 * b + 50, W1},
      {Sym::W2, Pp, Q, 0, 90, b, W2},
      {Sym::F1, {0, 0}, A, 99, 270, b, F1},
      {Sym::F2, C, {Q.x, 0}, 99, 270, b, F2},
      {Sym::L1, {0, -20}, {0, Pp.y + 20}, 99, 180, 2 * b + 50, L1},
      {Sym::C1, {0, -20}, k.C1 > 0 ? Point2{0, c1} : Point2{0, -20}, 99, 180, 3 * b + 50, k.C1},
      {Sym::C2, {0, Pp.y + 20}, k.C2 > 0 ? Point2{0, E.y} : Point2{0, Pp.y + 20}, 99, 180, 3 * b + 50, k.C2},
      {Sym::C3, {Q.x, -20}, k.C3 > 0 ? Point2{Q.x, c3} : Point2{Q.x, -20}, 99, 0, 2 * b + 50, k.C3},
      {Sym::C4, {Q.x, Q.y + 20}, k.C4 > 0 ? Point2{Q.x, G.y} : Point2{Q.x, Q.y + 20}, 99, 0, 2 * b + 50, k.C4},
  };
  for (const DimRow& d : dims) {
    const int16_t box = Kaikou_Box(d.sym);
    Pic_DimPair(box, 0, d.from.x, d.from.y, d.to.x, d.to.y, d.sign, d.angle, d.offset, a);
    Kaikou_ShowValue(box, d.value);
  }
  for (auto [p, q] : {std::pair{A, B}, {C, D}, {E, Pp}, {G, Q}}) Pic_Line(p.x, p.y, q.x, q.y, Pen);
  const double R1 = k.R1, R2 = k.R[2], R3 = k.R[3], R4 = k.R[4];
  if (F1 > 0) {
    Pic_Circle(F1 - R1, c1, R1, 0, k.Slot41_44[0], 1, Pen);
    // 180.1, not 180: an arc starting at a half turn would be taken for a whole circle.
    Pic_Circle(R2, E.y, R2, 180.1, 180 + k.Slot41_44[1], 1, Pen);
  } else if (F1 == 0) {
    Pic_Line(B.x, B.y, E.x, E.y, Pen);
  }
  if (F2 > 0) {
    Pic_Circle(W1 + F1 + R3, c3, R3, 180 - k.Slot41_44[2], 180, 1, Pen);
    Pic_Circle(Q.x - R4, G.y, R4, 359.9 - k.Slot41_44[3], 359.9, 1, Pen);
  } else if (F2 == 0) {
    Pic_Line(D.x, D.y, G.x, G.y, Pen);
  }
  Setuzoku_Call(C.x, C.y, 180, W1, 1);
  Setuzoku_Call(Pp.x, Pp.y, 0, W2, 2);
  Kaikou_Men_W = W2;
  Kaikou_Men_H = L1;
  Kaikou_PicOfs_X = 0;
  Kaikou_PicOfs_Y = Pic_Scale(20);
  Kaikou_Mark_DY = -20;
}

}  // namespace paddle_faces

void Kaikou_Men_Hagoita(const Opening_Face& shown) { paddle_faces::Draw(shown, false); }
void Kaikou_Men_Hopper(const Opening_Face& shown) { paddle_faces::Draw(shown, true); }
void Kaikou_Men_HopperR(const Opening_Face& shown) { paddle_faces::HopperR(shown); }

}  // namespace mrx6
