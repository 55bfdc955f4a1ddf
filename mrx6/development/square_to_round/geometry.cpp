#include "mrx6/development/square_to_round/geometry.h"

#include <cmath>

#include "mrx6/common/numeric.h"
#include "platform/geometry/point2.h"
#include "mrx6/development/square_to_round/state.h"

namespace mrx6 {
namespace kakumaru_geometry {

using namespace KM;

using Flat = vb::Point2;

// The true length of a line with plan offsets dx, dy rising by the transition's height.
double True_Len(double dx, double dy, double h) { return std::sqrt(dx * dx + dy * dy + h * h); }

// A point at distance L in direction A from the apex; the right half is the mirror image.
Flat Place(double ax, double ay, double L, double A, bool mirrored) {
  const double c = Mul_Cos(L, A), s = Mul_Sin(L, A);
  return {mirrored ? ax - c : ax + c, ay + s};
}

double Reduced(double A) {
  if (A < 90) return A;
  if (A == 90) return 90;
  return A - 90;
}
// The reduction of the corner rows 3 and 8, measured against the straight line.
double Reduced_Corner(double A) {
  if (A < 180) return 180 - A;
  if (A == 180) return 180;
  return A - 180;
}

void Set_Step(KakuMaru_Row& r, double px, double py) {
  r[Sdx] = r[X] - px;
  r[Sdy] = r[Y] - py;
  r[Step] = std::hypot(r[Sdx], r[Sdy]);
}

struct Fan_Start {
  double ax, ay;    // apex
  double A0, L0;    // direction and length of the row before row 1
  Flat prev;        // the flat point before row 1
  Flat prev_out;    // the moved-out point before row 1
};

// One corner fan, rows 1..n: the plan offsets come from `offset`(k), the moved-out points lie on the
// side `perp` turns to.
template <class Offset, class Perp>
void Fan(KakuMaru_Fan& q, const Fan_Start& f, bool mirrored, double e, Offset offset, Perp perp) {
  const Tenkai_Keijo2_Module& m = 展開形状2_M;
  double A = f.A0, L = f.L0, sum = 0;
  Flat prev = f.prev, prev_out = f.prev_out;
  for (int k = 1; k <= m.KakuMaru_Div; ++k) {
    KakuMaru_Row& r = q[static_cast<std::size_t>(k)];
    offset(k, r[Dx], r[Dy]);
    r[Len] = True_Len(r[Dx], r[Dy], m.KakuMaru_Height);
    A += Cos_Law_Deg(L, r[Len], m.KakuMaru_DivArc);
    L = r[Len];
    r[Ang] = A;
    r[Red] = Reduced(A);
    const Flat p = Place(f.ax, f.ay, L, A, mirrored);
    r[X] = p.x;
    r[Y] = p.y;
    Set_Step(r, prev.x, prev.y);
    sum += r[Step];
    r[Sum] = sum;
    double ox = 0, oy = 0;
    perp(e, r[Sdx], r[Sdy], ox, oy);
    r[Ox] = r[X] + ox;
    r[Oy] = r[Y] + oy;
    r[Cdx] = r[Ox] - prev_out.x;
    r[Cdy] = r[Oy] - prev_out.y;
    prev = {r[X], r[Y]};
    prev_out = {r[Ox], r[Oy]};
  }
}

void Copy_Head(KakuMaru_Row& to, const KakuMaru_Row& from) {
  for (int c = Dx; c <= Y; ++c) to[static_cast<std::size_t>(c)] = from[static_cast<std::size_t>(c)];
}

// Columns 7 to 9 of a key row from the row before it, and the running sum carried on.
void Key_Step(KakuMaru_Keys& pt, int row, int from, double sum_before) {
  KakuMaru_Row& r = pt[static_cast<std::size_t>(row)];
  const KakuMaru_Row& p = pt[static_cast<std::size_t>(from)];
  Set_Step(r, p[X], p[Y]);
  r[Sum] = sum_before + r[Step];
}

// The key point in the middle of a side H long that starts at the corner (x0, 0): its plan offsets (dx,
// dy), its true length, the angle and reduction of the key point `like` at that side's corner, and its
// flat point H / 2 from the corner along that angle (the right half mirrored).
void Side_Middle(KakuMaru_Row& r, double dx, double dy, double h, const KakuMaru_Row& like, double x0, double H,
                 bool mirrored) {
  r[Dx] = dx;
  r[Dy] = dy;
  r[Len] = True_Len(r[Dx], r[Dy], h);
  r[Ang] = like[Ang];
  r[Red] = like[Red];
  const Flat p = Place(x0, 0, H / 2, r[Ang], mirrored);
  r[X] = p.x;
  r[Y] = p.y;
}

// The key point in the middle of the bottom side at the end of the half W / 2 that the corner fan with
// apex (ax, ay) and last key point b starts: its plan offsets, its true length, and its flat point W / 2
// from the apex at theta, b's angle turned by the triangle's angle at the apex. Returns theta; phi is the
// triangle's angle at b.
double Bottom_Middle(KakuMaru_Row& r, double dx, double dy, double h, const KakuMaru_Row& b, double ax, double ay,
                     double W, bool mirrored, double& phi) {
  r[Dx] = dx;
  r[Dy] = dy;
  r[Len] = True_Len(r[Dx], r[Dy], h);
  const double theta = b[Ang] + Cos_Law_Deg(b[Len], W / 2, r[Len]);
  phi = Cos_Law_Deg(r[Len], W / 2, b[Len]);
  r[Ang] = theta;
  const Flat p = Place(ax, ay, W / 2, theta, mirrored);
  r[X] = p.x;
  r[Y] = p.y;
  return theta;
}

}  // namespace kakumaru_geometry

void Half_Ang(double a, double b, double& outA, double& outB) {
  outA = a < 180 ? a / 2 - 3 : 90;
  outB = b < 180 ? b / 2 - 3 : 90;
}

void KakuMaru_Geometry(double e, double& Out1, double& Out2) {
  using namespace kakumaru_geometry;
  Tenkai_Keijo2_Module& m = 展開形状2_M;
  m.KakuMaru_Q1 = {};
  m.KakuMaru_Q2 = {};
  m.KakuMaru_Q3 = {};
  m.KakuMaru_Q4 = {};
  m.KakuMaru_Pt = {};
  const double W = m.KakuMaru_W, H = m.KakuMaru_H, F1 = m.KakuMaru_F1, F2 = m.KakuMaru_F2;
  const double R = m.KakuMaru_R, h = m.KakuMaru_Height, d = m.KakuMaru_DivAngle;
  const int n = m.KakuMaru_Div;
  auto& pt = m.KakuMaru_Pt;
  auto P = [&](int row) -> KakuMaru_Row& { return pt[static_cast<std::size_t>(row)]; };

  // Top triangle: corner 4, corner 2 and the top point of the round end.
  m.KakuMaru_TopDx = {F1, W - F1};
  m.KakuMaru_TopDy = {H - F2 - R, H - F2 - R};
  m.KakuMaru_TopLen = {True_Len(F1, H - F2 - R, h), True_Len(W - F1, H - F2 - R, h)};
  const double T4len = m.KakuMaru_TopLen[0], T2len = m.KakuMaru_TopLen[1];
  m.KakuMaru_TopAng[0] = F1 != 0 ? Cos_Law_Deg(T4len, W, T2len) : 90;
  m.KakuMaru_TopAng[1] = W - F1 != 0 ? Cos_Law_Deg(T2len, W, T4len) : 90;
  m.KakuMaru_TopPt = {F1, Mul_Sin(T4len, m.KakuMaru_TopAng[0])};
  const Flat top{m.KakuMaru_TopPt[0], m.KakuMaru_TopPt[1]};

  // Fan of corner 4, from the top point to the left point.
  Fan(m.KakuMaru_Q4, {0, 0, m.KakuMaru_TopAng[0], T4len, top, {top.x, top.y + e}}, false, e,
      [&](int k, double& dx, double& dy) {
        dx = F1 - Mul_Sin(R, k * d);
        dy = (H - F2) - Mul_Cos(R, k * d);
      },
      Perp_CW);
  const KakuMaru_Row& q4n = m.KakuMaru_Q4[static_cast<std::size_t>(n)];

  // Key points 1 (top point), 2 (left point) and 3 (corner 3, across the left triangle).
  P(1) = {F1, H - F2 - R, T4len, m.KakuMaru_TopAng[0], m.KakuMaru_TopAng[0], top.x, top.y};
  Copy_Head(P(2), q4n);
  {
    KakuMaru_Row& r = P(3);
    r[Dx] = F1 - R;
    r[Dy] = F2;
    r[Len] = True_Len(r[Dx], r[Dy], h);
    r[Ang] = P(2)[Ang] + Cos_Law_Deg(P(2)[Len], H, r[Len]);
    r[Red] = Reduced_Corner(r[Ang]);
    const Flat p = Place(0, 0, H, r[Ang], false);
    r[X] = p.x;
    r[Y] = p.y;
    m.KakuMaru_Apex3 = {p.x, p.y};
    m.KakuMaru_Apex3Ang = r[Ang] - 180 + Cos_Law_Deg(r[Len], H, P(2)[Len]);
  }
  Key_Step(pt, 1, 0, 0);
  Key_Step(pt, 2, 0, P(1)[Sum]);
  Key_Step(pt, 3, 2, P(2)[Sum]);

  // Key point 11: the middle of the left side.
  {
    Side_Middle(P(11), F1 - R, F2 - H / 2, h, P(3), 0, H, false);
    Key_Step(pt, 11, 2, P(2)[Sum]);
  }

  // Fan of corner 3, from the left point to the bottom point.
  Fan(m.KakuMaru_Q3,
      {m.KakuMaru_Apex3[0], m.KakuMaru_Apex3[1], m.KakuMaru_Apex3Ang, P(3)[Len], {P(2)[X], P(2)[Y]},
       {q4n[Ox], q4n[Oy]}},
      false, e,
      [&](int k, double& dx, double& dy) {
        dx = F1 - Mul_Cos(R, k * d);
        dy = F2 - Mul_Sin(R, k * d);
      },
      Perp_CW);

  // Key points 4 (bottom point) and 5 (middle of the bottom side, with the left half).
  Copy_Head(P(4), m.KakuMaru_Q3[static_cast<std::size_t>(n)]);
  Key_Step(pt, 4, 3, 0);
  {
    KakuMaru_Row& r = P(5);
    double phi = 0;
    const double theta =
        Bottom_Middle(r, F1 - W / 2, F2 - R, h, P(4), m.KakuMaru_Apex3[0], m.KakuMaru_Apex3[1], W, false, phi);
    const KakuMaru_Row& b = P(4);
    if (theta < 90) {
      r[Red] = 90 - theta;
      m.KakuMaru_MidAng[0] = r[Y] > b[Y] && r[X] > b[X] ? 90 - phi - theta : 180 - phi - theta;
    } else if (theta == 90) {
      r[Red] = 90;
      m.KakuMaru_MidAng[0] = phi - 90;
    } else if (theta < 180) {
      r[Red] = theta - 90;
      m.KakuMaru_MidAng[0] = theta - 180 + phi;
    } else if (theta == 180) {
      r[Red] = 180;
      m.KakuMaru_MidAng[0] = phi;
    } else {
      r[Red] = theta - 180;
      m.KakuMaru_MidAng[0] = theta - 180 + phi;
    }
    Key_Step(pt, 5, 4, P(4)[Sum]);
  }

  // Fan of corner 2, from the top point to the right point, mirrored.
  Fan(m.KakuMaru_Q2, {W, 0, m.KakuMaru_TopAng[1], T2len, top, {top.x, top.y + e}}, true, e,
      [&](int k, double& dx, double& dy) {
        dx = (W - F1) - Mul_Sin(R, k * d);
        dy = (H - F2) - Mul_Cos(R, k * d);
      },
      Perp_CCW);
  const KakuMaru_Row& q2n = m.KakuMaru_Q2[static_cast<std::size_t>(n)];

  // Key points 6 (corner 2), 7 (right point) and 8 (corner 1, across the right triangle).
  P(6) = {W, 0, W, 0, 0, W, 0};
  Key_Step(pt, 6, 5, 0);
  Copy_Head(P(7), q2n);
  Key_Step(pt, 7, 6, P(6)[Sum]);
  {
    KakuMaru_Row& r = P(8);
    r[Dx] = W - F1 - R;
    r[Dy] = F2;
    r[Len] = True_Len(r[Dx], r[Dy], h);
    r[Ang] = P(7)[Ang] + Cos_Law_Deg(P(7)[Len], H, r[Len]);
    r[Red] = Reduced_Corner(r[Ang]);
    const Flat p = Place(W, 0, H, r[Ang], true);
    r[X] = p.x;
    r[Y] = p.y;
    m.KakuMaru_Apex1 = {p.x, p.y};
    m.KakuMaru_Apex1Ang = r[Ang] - 180 + Cos_Law_Deg(r[Len], H, P(7)[Len]);
    Key_Step(pt, 8, 7, P(7)[Sum]);
  }

  // Key point 12: the middle of the top side.
  P(12) = {W / 2, 0, W / 2, 0, 0, W / 2, 0};
  Key_Step(pt, 12, 1, P(1)[Sum]);

  // Key point 13: the middle of the right side.
  {
    Side_Middle(P(13), W - F1 - R, F2 - H / 2, h, P(8), W, H, true);
    Key_Step(pt, 13, 7, P(7)[Sum]);
  }

  // Fan of corner 1, from the right point to the bottom point, mirrored.
  Fan(m.KakuMaru_Q1,
      {m.KakuMaru_Apex1[0], m.KakuMaru_Apex1[1], m.KakuMaru_Apex1Ang, P(8)[Len], {P(7)[X], P(7)[Y]},
       {q2n[Ox], q2n[Oy]}},
      true, e,
      [&](int k, double& dx, double& dy) {
        dx = (W - F1) - Mul_Cos(R, k * d);
        dy = F2 - Mul_Sin(R, k * d);
      },
      Perp_CCW);

  // Key points 9 (bottom point) and 10 (middle of the bottom side, with the right half).
  Copy_Head(P(9), m.KakuMaru_Q1[static_cast<std::size_t>(n)]);
  Key_Step(pt, 9, 8, 0);
  {
    KakuMaru_Row& r = P(10);
    double phi = 0;
    const double theta =
        Bottom_Middle(r, W / 2 - F1, F2 - R, h, P(9), m.KakuMaru_Apex1[0], m.KakuMaru_Apex1[1], W, true, phi);
    if (theta < 90) {
      r[Red] = 90 - theta;
      m.KakuMaru_MidAng[1] = theta - 180 + phi;
    } else if (theta == 90) {
      r[Red] = 90;
      m.KakuMaru_MidAng[1] = phi;
    } else if (theta <= 180) {
      r[Red] = theta - 90;
      m.KakuMaru_MidAng[1] = theta - 180 + phi;
    } else if (theta <= 270) {
      r[Red] = theta - 180;
      m.KakuMaru_MidAng[1] = theta - 180 + phi;
    } else {
      r[Red] = theta - 270;
      m.KakuMaru_MidAng[1] = theta - 270 + phi;
    }
    Key_Step(pt, 10, 9, P(9)[Sum]);
  }

  double out1 = P(1)[X], out2 = P(1)[Y];
  for (int k = 2; k <= 5; ++k) out1 = P(k)[X] < out1 ? P(k)[X] : out1;
  for (int k = 2; k <= 10; ++k) out2 = P(k)[Y] < out2 ? P(k)[Y] : out2;
  m.KakuMaru_Idx = 10;
  Out1 = out1;
  Out2 = out2;
}

}  // namespace mrx6
