// The transition in four plates cut along the four corner lines (corner of the rectangle to the round
// end): each plate one side triangle and the fan of one corner, plate 1 the left H side with fan 3, plate
// 2 the top W side with fan 4, plate 3 the right H side with fan 2, plate 4 the bottom W side with fan 1.
// Each corner line carries S on the plate that starts at it and W on the plate that ends at it, the two
// strips on opposite sides of the line. The strips' corners are cut where the strip's edge meets the
// line beyond the neighbouring plate's corner and the moved-out round edge.
#include <cmath>

#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/square_to_round/strips.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

using namespace kakumaru;
using namespace KM;

namespace kakumaru {

V2 Seam_Cut(V2 a1, V2 a2, V2 c, V2 d) {
  // Line_Cross decides whether the lines give a usable crossing, taken about the cut line's own first
  // point: the crossing's distance from it tells a far crossing of near-parallel lines, not its place in
  // the pattern, which passes 3000 on a large item. Where they cross, the corner is the exact crossing:
  // Line_Cross works from the lines' directions to 0.001 degree, a few microns off on a long seam.
  double x = 0, y = 0;
  Line_Cross(a1.x - c.x, a1.y - c.y, a2.x - c.x, a2.y - c.y, 0, 0, d.x - c.x, d.y - c.y, x, y);
  if (x == 0 && y == 0) return c;
  return Cross(a1, a2, c, d);
}

V2 Seam_Shift(int plate, int seam, double w) {
  auto K = [](int k) { return Pos(P(k)); };
  // The seam line and a point of the plate beside it.
  V2 e1, e2, inside;
  double t = 0;
  if (plate == 1 && seam == 1) {
    e1 = K(3), e2 = K(4), inside = K(2), t = Atn_Deg(K(4).y - K(3).y, K(4).x - K(3).x);
  } else if (plate == 1 || (plate == 2 && seam == 1)) {
    e1 = {0, 0}, e2 = K(2), inside = plate == 1 ? K(3) : K(1), t = Atn_Deg(K(2).y, K(2).x);
  } else if (plate == 2 || (plate == 3 && seam == 1)) {
    e1 = K(6), e2 = K(1), inside = plate == 2 ? V2{0, 0} : K(7), t = Atn_Deg(K(1).y - K(6).y, K(6).x - K(1).x);
  } else if (plate == 3) {
    e1 = K(8), e2 = K(7), inside = K(6), t = Atn_Deg(K(8).y - K(7).y, K(7).x - K(8).x);
  } else if (seam == 1) {
    e1 = K(8), e2 = K(7), inside = K(9), t = Atn_Deg(K(7).y - K(8).y, K(8).x - K(7).x);
  } else {
    const Tenkai_Keijo2_Module& m = 展開形状2_M;
    e1 = {m.KakuMaru_Corner10X, m.KakuMaru_Corner10Y}, e2 = K(9), inside = K(8);
    t = Atn_Deg(K(9).y - e1.y, e1.x - K(9).x);
  }
  if (t == 0) {
    // A seam along an axis (Atn_Deg gives 0 for either): square to the seam, away from the plate.
    const V2 d = e2 - e1;
    const double l = std::hypot(d.x, d.y);
    V2 nrm{-d.y / l * w, d.x / l * w};
    if (nrm.x * (inside.x - e1.x) + nrm.y * (inside.y - e1.y) > 0) nrm = -nrm;
    return nrm;
  }
  const double s = Mul_Cos(w, 90 - std::fabs(t)), k = Mul_Sin(w, 90 - std::fabs(t));
  const bool up = t > 0;
  switch (plate * 10 + seam) {
    // A seam from corner 3 leaning up to the left (or down to the right) is shifted away from the fan, as
    // every other seam is; (σ, κ) would lay its allowance on the fan itself.
    case 11: return up ? (K(3).y > K(4).y ? V2{s, -k} : V2{-s, k}) : V2{-s, -k};
    case 12: return up ? (K(2).y >= 0 ? V2{s, -k} : V2{-s, k}) : V2{s, k};
    case 21: return up ? (K(2).y >= 0 ? V2{-s, k} : V2{-s, -k}) : V2{-s, -k};
    case 22: return up ? V2{s, k} : V2{s, -k};
    case 31: return up ? V2{-s, -k} : V2{-s, k};
    case 32: return up ? V2{s, k} : (K(7).x > K(8).x ? V2{s, -k} : V2{-s, k});
    case 41: return up ? V2{-s, -k} : (K(8).x >= K(7).x ? V2{s, -k} : V2{-s, k});
    default: {
      const V2 p10{展開形状2_M.KakuMaru_Corner10X, 展開形状2_M.KakuMaru_Corner10Y};
      if (up) return K(9).x <= p10.x ? V2{s, k} : V2{-s, -k};
      return K(9).y <= p10.y ? V2{-s, k} : V2{s, -k};
    }
  }
}

void Corner_Points() {
  Tenkai_Keijo2_Module& m = 展開形状2_M;
  const double W = m.KakuMaru_W, A = P(10)[Ang], B = P(10)[Red];
  const V2 p8 = Pos(P(8));
  V2 p10;
  if (A <= 90) p10 = {p8.x - Mul_Cos(W, A), p8.y + Mul_Sin(W, A)};
  else if (A <= 180) p10 = {p8.x + Mul_Sin(W, B), p8.y + Mul_Cos(W, B)};
  else if (A <= 270) p10 = {p8.x + Mul_Cos(W, B), p8.y - Mul_Sin(W, B)};
  else p10 = {p8.x - Mul_Cos(W, 90 - B), p8.y - Mul_Sin(W, 90 - B)};
  m.KakuMaru_Corner10X = p10.x;
  m.KakuMaru_Corner10Y = p10.y;
  // The corner line of fan 3 laid again beside plate 4's bottom seam: the triangle corner 3, bottom point,
  // left point rebuilt on P10 and P9. Circles that do not meet raise MathError: the run stores nothing.
  const V2 p2 = Pos(P(2)), p3 = Pos(P(3)), p4 = Pos(P(4)), p9 = Pos(P(9));
  const double d1 = std::hypot(p3.x - p2.x, p3.y - p2.y), d2 = std::hypot(p4.x - p2.x, p4.y - p2.y);
  double xa = 0, ya = 0, xb = 0, yb = 0;
  if (p9.x > p10.x) {
    Circle_Cross(d1, p10.x, p10.y, d2, p9.x, p9.y, xa, ya, xb, yb);
    m.KakuMaru_Corner11 = {xb, yb};
  } else {
    Circle_Cross(d2, p9.x, p9.y, d1, p10.x, p10.y, xa, ya, xb, yb);
    m.KakuMaru_Corner11 = {xa, ya};
  }
}

namespace {

// The outline of one plate in pattern coordinates, with its net-and-allowance polygon for the area.
struct Plate_Run {
  Increments inc;
  void To(V2 p, double flags = 0) {
    const V2 d = p - Pen;
    Add(d, flags);
    inc.Put(d);
  }
  void By(V2 d, double flags) {
    Add(d, flags);
    inc.Put(d);
  }
  // The connection strip along a side of the rectangular end; the area takes the side itself.
  void Port(V2 d, double length) {
    Setu_Edge_KakuMaru(d.x, d.y, 90, 90, length, 3072, 0);
    Pen = Pen + d;
    inc.Put(d);
  }
  void Arc(int fan, bool backwards) {
    const int n = 展開形状2_M.KakuMaru_Div;
    for (int k = backwards ? n : 1; backwards ? k >= 1 : k <= n; k += backwards ? -1 : 1) {
      const V2 c = backwards ? -Chord(Q(fan, k)) : Chord(Q(fan, k));
      inc.Put(c);
    }
    Round_Quarter(fan, backwards, 0);
  }
};

// A seam of a plate: the seam line e1 - e2 and its allowance line moved by v, cut by the line c - d at the
// rectangular end (Cq) and by the line r1 - r2 at the round end (Cr).
struct Seam {
  V2 cq, cr;
};
Seam Seam_Of(V2 e1, V2 e2, V2 v, V2 c, V2 d, V2 r1, V2 r2) {
  return {Seam_Cut(e1 + v, e2 + v, c, d), Seam_Cut(e1 + v, e2 + v, r1, r2)};
}

// Up the first seam from the plate's corner (the pen) to the first moved-out point R of its round edge.
void First_Seam(Plate_Run& run, const Seam& s, double w, V2 R, double flag) {
  const double a = 展開形状2_M.KakuMaru_EnkoHaze_Now;
  if (w > 0) {
    run.To(s.cq);
    run.To(s.cr);
    run.To(R, flag);
  } else {
    run.To(s.cr);
    if (a > 0) run.To(R);
  }
}

// Down the second seam from the last moved-out point (the pen) to the plate's other corner E; without a
// strip but with an arc allowance, back to the net round edge at `net` and down the seam edge.
void Second_Seam(Plate_Run& run, const Seam& s, double w, V2 net, V2 E) {
  const double a = 展開形状2_M.KakuMaru_EnkoHaze_Now;
  if (w > 0) {
    run.To(s.cr);
    run.To(s.cq);
    run.To(E);
  } else if (a > 0) {
    run.To(net);
    run.To(E);
  } else {
    run.To(E);
  }
}

void Kei_To(V2 d, bool drawn = true) { drawn ? Kei_Move(d.x, d.y) : Kei_Line(d.x, d.y); }

// The rib lines (when the fold lines are printed) from their start point, and the group's end.
void Ribs_Of(bool ribbed, double x, double y, V2 a, V2 b) {
  if (ribbed) {
    Header(Rib_List, Rib_Cnt, x, y);
    Rib_Line(a.x, a.y);
    Rib_Line(b.x, b.y);
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
}

}  // namespace
}  // namespace kakumaru

void Kakumaru_4MaiKado() {
  Tenkai_Keijo2_Module& m = 展開形状2_M;
  const double S = KakuMaru_Set.Haze_S, W = KakuMaru_Set.Haze_W, a = m.KakuMaru_EnkoHaze_Now;
  const double Wd = m.KakuMaru_W, Hd = m.KakuMaru_H;
  const int n = m.KakuMaru_Div;
  auto K = [](int k) { return Pos(P(k)); };
  auto Qp = [](int f, int k) { return Pos(Q(f, k)); };
  auto Qo = [](int f, int k) { return Out(Q(f, k)); };
  const V2 O{0, 0}, top = Of(m.KakuMaru_TopPt), apex3 = Of(m.KakuMaru_Apex3), apex1 = Of(m.KakuMaru_Apex1);
  const V2 top_out{top.x, top.y + a};
  const bool ribbed = ItaToriKakuMaru_Set.折線印字設定 == 0;
  Corner_Points();
  const V2 p10{m.KakuMaru_Corner10X, m.KakuMaru_Corner10Y}, p11 = Of(m.KakuMaru_Corner11);

  // ---- Plate 1: the left H side and fan 3, from corner 4.
  {
    const double sx = 0, sy = K(3).y < 0 ? -K(3).y : 0;
    m.KakuMaru_Start1X = sx, m.KakuMaru_Start1Y = sy;
    Header(Outline_List, Outline_Cnt, sx, sy);
    Pen = O;
    Plate_Run run;
    run.Port(K(3), Hd);
    First_Seam(run, Seam_Of(K(3), K(4), Seam_Shift(1, 1, S), K(5), K(3), Qo(3, n), Qo(3, n - 1)), S, Qo(3, n), 256);
    run.Arc(3, true);
    Second_Seam(run, Seam_Of(O, K(2), Seam_Shift(1, 2, W), O, K(1), Qo(4, n), Qo(3, 1)), W, Qp(4, n), O);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

    Header(Kei_List, Kei_Cnt, sx, sy);
    Kei_To(K(3));
    Kei_To(K(4) - K(3));
    for (int k = n; k >= 1; --k) Kei_To(-Net(Q(3, k)));
    Kei_To(-K(2));
    Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

    Header(Ori_List, Ori_Cnt, sx, sy);
    Ori_Move(K(4).x, K(4).y);
    Fold(K(3) - K(4));
    for (int k = n; k >= 1; --k) Spoke(Qp(3, k) - apex3);
    Fold(Qp(4, n) - apex3);
    Rib_Ari = ribbed ? -1 : 0;
    Ribs_Of(ribbed, sx + K(3).x, sy + K(3).y, K(2) - K(3), -K(2));
    Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});
    Plate_Area(1) = run.inc.Area_M2();
  }

  // ---- Plate 2: the top W side and fan 4, from corner 4.
  {
    const double sx = 0, sy = K(3).y < 0 ? -K(3).y : 0;
    m.KakuMaru_Start2X = sx, m.KakuMaru_Start2Y = sy;
    Header(Outline_List, Outline_Cnt, sx, sy);
    Pen = O;
    Plate_Run run;
    First_Seam(run, Seam_Of(O, K(2), Seam_Shift(2, 1, S), O, K(3), Qo(4, n), Qo(4, n - 1)), S, Qo(4, n), 0);
    run.Arc(4, true);
    const V2 v = Seam_Shift(2, 2, W);
    Seam s = Seam_Of(K(6), K(1), v, K(7), K(6), Qo(2, 1), Qo(2, 2));
    if (W == 0 && a == 0) s.cr = K(1) + v;
    Second_Seam(run, s, W, top, K(6));
    run.Port({-Wd, 0}, Wd);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

    Header(Kei_List, Kei_Cnt, sx, sy);
    Kei_To(K(2));
    for (int k = n; k >= 1; --k) Kei_To(-Net(Q(4, k)));
    Kei_To(K(6) - top);
    Kei_To({-Wd, 0});
    Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

    Header(Ori_List, Ori_Cnt, sx, sy);
    Spoke(K(2));
    for (int k = n - 1; k >= 1; --k) Spoke(Qp(4, k));
    Fold(K(1));
    Rib_Ari = ribbed ? -1 : 0;
    Ribs_Of(ribbed, sx, sy, K(1), K(6) - K(1));
    Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});
    Plate_Area(2) = run.inc.Area_M2();
  }

  // ---- Plate 3: the right H side and fan 2, from corner 2.
  {
    const double sx = 0, sy = K(8).y < 0 ? -K(8).y : 0;
    m.KakuMaru_Start3X = sx, m.KakuMaru_Start3Y = sy;
    Header(Outline_List, Outline_Cnt, sx, sy);
    Pen = K(6);
    Plate_Run run;
    const V2 v = Seam_Shift(3, 1, S);
    Seam s = Seam_Of(K(6), K(1), v, O, K(6), Qo(2, 1), Qo(2, 2));
    if (S == 0 && a == 0) s.cr = K(1) + v;
    First_Seam(run, s, S, top_out, 0);
    run.Arc(2, false);
    Second_Seam(run, Seam_Of(K(8), K(7), Seam_Shift(3, 2, W), K(8), K(9), Qo(2, n), Qo(2, n - 1)), W, Qp(2, n),
                K(8));
    run.Port(K(6) - K(8), Hd);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

    Header(Kei_List, Kei_Cnt, sx, sy);
    Kei_To(K(1) - K(6));
    for (int k = 1; k <= n; ++k) Kei_To(Net(Q(2, k)), a > 0);
    Kei_To(K(8) - K(7));
    Kei_To(K(6) - K(8));
    Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

    const V2 c2{Wd, 0};
    Header(Ori_List, Ori_Cnt, sx, sy);
    Spoke(K(1) - K(6));
    for (int k = 1; k < n; ++k) Spoke(Qp(2, k) - c2);
    Fold(Qp(2, n) - c2);
    Rib_Ari = ribbed ? -1 : 0;
    Ribs_Of(ribbed, sx, sy, K(7) - K(6), K(8) - K(7));
    Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});
    Plate_Area(3) = run.inc.Area_M2();
  }

  // ---- Plate 4: the bottom W side and fan 1, from corner 1.
  {
    const double sx = 0, sy = p10.y < K(8).y ? K(8).y - p10.y : 0;
    m.KakuMaru_Start4X = sx, m.KakuMaru_Start4Y = sy;
    Header(Outline_List, Outline_Cnt, sx, sy);
    Pen = K(8);
    Plate_Run run;
    First_Seam(run, Seam_Of(K(8), K(7), Seam_Shift(4, 1, S), K(6), K(8), Qo(1, 1), Qo(2, n)), S, Qo(2, n), 0);
    run.Arc(1, false);
    Second_Seam(run, Seam_Of(p10, K(9), Seam_Shift(4, 2, W), p10, p11, Qo(1, n), Qo(1, n - 1)), W, Qp(1, n), p10);
    run.Port(K(8) - p10, Wd);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

    Header(Kei_List, Kei_Cnt, sx, sy);
    Kei_To(K(7) - K(8));
    for (int k = 1; k <= n; ++k) Kei_To(Net(Q(1, k)));
    Kei_To(p10 - K(9));
    Kei_To(K(8) - p10);
    Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

    Header(Ori_List, Ori_Cnt, sx, sy);
    Spoke(K(7) - K(8));
    for (int k = 1; k < n; ++k) Spoke(Qp(1, k) - apex1);
    Fold(Qp(1, n) - apex1);
    Rib_Ari = ribbed ? -1 : 0;
    Ribs_Of(ribbed, sx, sy, K(9) - K(8), p10 - K(9));
    Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});
    Plate_Area(4) = run.inc.Area_M2();
  }
}

}  // namespace mrx6
