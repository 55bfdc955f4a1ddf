#include "mrx6/development/square_to_round/strips.h"

#include <cmath>
#include <limits>

#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/square_to_round/geometry.h"

namespace mrx6::kakumaru {

using namespace KM;

V2 Pen;

const KakuMaru_Row& P(int k) { return 展開形状2_M.KakuMaru_Pt[static_cast<std::size_t>(k)]; }

const KakuMaru_Row& Q(int fan, int k) {
  const Tenkai_Keijo2_Module& m = 展開形状2_M;
  const KakuMaru_Fan& f = fan == 1 ? m.KakuMaru_Q1 : fan == 2 ? m.KakuMaru_Q2 : fan == 3 ? m.KakuMaru_Q3 : m.KakuMaru_Q4;
  return f[static_cast<std::size_t>(k)];
}

void Add(V2 d, double flags) {
  Outline_Add(d.x, d.y, flags);
  Pen = Pen + d;
}

void Side(V2 d, double a, double b, double length, double f1, double f2) {
  double sa = 0, sb = 0;
  Half_Ang(a, b, sa, sb);
  Setu_Edge_KakuMaru(d.x, d.y, sa, sb, length, f1, f2);
  Pen = Pen + d;
}

void Mark(int which, double dx, double dy, double angle) {
  Tenkai_Keijo2_Module& m = 展開形状2_M;
  const double unset = std::numeric_limits<double>::quiet_NaN();
  m.m1 = m.m2 = m.m3 = {unset, unset};
  switch (which) {
    case 1: Mark_Points1(dx, dy, m.m1[0], m.m1[1], m.m2[0], m.m2[1], m.m3[0], m.m3[1]); break;
    case 2: Mark_Points2(dx, dy, angle, m.m1[0], m.m1[1], m.m2[0], m.m2[1], m.m3[0], m.m3[1]); break;
    case 3: Mark_Points3(dx, dy, m.m1[0], m.m1[1], m.m2[0], m.m2[1], m.m3[0], m.m3[1]); break;
    case 4: Mark_Points4(dx, dy, m.m1[0], m.m1[1], m.m2[0], m.m2[1], m.m3[0], m.m3[1]); break;
    default: Mark_Points5(dx, dy, m.m1[0], m.m1[1], m.m2[0], m.m2[1], m.m3[0], m.m3[1]); break;
  }
  // A mark of the last item must not stand in for this one.
  if (std::isnan(m.m1[0])) throw Tenkai_Error(Tenkai_Msg::Kakumaru_Mark_Side, "角丸", vb::CStr(Round_Off(dx, -3)), vb::CStr(Round_Off(dy, -3)));
}

void Mark_Head() {
  const Tenkai_Keijo2_Module& m = 展開形状2_M;
  Add(Of(m.m1));
  Add(Of(m.m2));
}

void Round_Fan3(bool marked) {
  Tenkai_Keijo2_Module& m = 展開形状2_M;
  const int n = m.KakuMaru_Div;
  for (int k = n; k >= 1; --k) {
    const V2 c = -Chord(Q(3, k));
    if (k == n && marked && m.Sw > 0) {
      Mark(1, Q(3, n)[Cdx], Q(3, n)[Cdy]);
      Mark_Head();
      Add(c + Of(m.m3), 256);
    } else {
      Add(c, k == n ? 256 : marked && k == 1 ? 512 : 0);
    }
  }
}

void Round_Fan4(bool marked, bool run_end) {
  Tenkai_Keijo2_Module& m = 展開形状2_M;
  const int n = m.KakuMaru_Div;
  for (int k = n; k >= 1; --k) {
    const V2 c = -Chord(Q(4, k));
    if (k == n && marked) {
      Mark(2, Q(4, n)[Cdx], Q(4, n)[Cdy], Q(4, n)[Ang]);
      Mark_Head();
      Add(c + Of(m.m3), 256);
    } else {
      Add(c, k == 1 && (marked || run_end) ? 512 : 0);
    }
  }
}

void Round_Fan2(bool marked, bool run_start) {
  Tenkai_Keijo2_Module& m = 展開形状2_M;
  const int n = m.KakuMaru_Div;
  for (int k = 1; k <= n; ++k) {
    const V2 c = Chord(Q(2, k));
    if (k == 1 && marked) {
      Mark(3, c.x, c.y);
      Mark_Head();
      Add(c + Of(m.m3), 256);
    } else {
      Add(c, k == 1 && run_start ? 256 : marked && k == n ? 512 : 0);
    }
  }
}

void Round_Fan1(bool marked) {
  Tenkai_Keijo2_Module& m = 展開形状2_M;
  const int n = m.KakuMaru_Div;
  for (int k = 1; k <= n; ++k) {
    const V2 c = Chord(Q(1, k));
    if (k == 1 && marked) {
      Mark(4, c.x, c.y);
      Mark_Head();
      Add(c + Of(m.m3), 256);
    } else {
      Add(c, k == n ? 512 : 0);
    }
  }
  m.m3 = {0, 0};
  if (marked && m.Ss > 0) {
    Mark(5, Q(1, n)[Cdx], Q(1, n)[Cdy]);
    Mark_Head();
  }
}

void Sides_To_P5() {
  Tenkai_Keijo2_Module& m = 展開形状2_M;
  m.Alpha = 360 - P(3)[Ang];
  m.Beta = Beta_P5();
  Side(Pos(P(3)), m.Alpha, m.Beta, m.KakuMaru_H, 0, 0);
  Side(Pos(P(5)) - Pos(P(3)), m.Beta, 270, m.KakuMaru_W / 2, 0, 1024);
}

void Sides_From_P10() {
  Tenkai_Keijo2_Module& m = 展開形状2_M;
  m.Alpha = 270;
  m.Beta = Beta_P10();
  Side(Pos(P(8)) - Pos(P(10)), m.Alpha, m.Beta, m.KakuMaru_W / 2, 2048, 0);
  Side(Pos(P(6)) - Pos(P(8)), m.Beta, 360 - P(8)[Ang], m.KakuMaru_H, 0, 0);
}

double Beta_P5() {
  return P(3)[Ang] > 180 ? 360 - (P(5)[Ang] - P(3)[Red]) : 360 - (P(5)[Ang] + P(3)[Red]);
}
double Beta_P10() {
  return P(8)[Ang] > 180 ? 360 - (P(10)[Ang] - P(8)[Red]) : 360 - (P(8)[Red] + P(10)[Ang]);
}

namespace {

double D(double a) { return Div_Cos(展開形状2_M.Sw, a); }
double DS(double a) { return Div_Cos(展開形状2_M.Ss, a); }

// Distance of p from the line through a and b.
double Off_Line(V2 p, V2 a, V2 b) {
  const V2 u = b - a;
  const double l = std::hypot(u.x, u.y);
  return l == 0 ? std::hypot(p.x - a.x, p.y - a.y) : std::fabs(u.x * (p.y - a.y) - u.y * (p.x - a.x)) / l;
}

// The e2 of a last chord of fan 3 pointing left (left = true) or right, for the chord's dy sign.
std::array<double, 2> E2_Case(bool left, double qdy) {
  const Tenkai_Keijo2_Module& m = 展開形状2_M;
  const double E = m.KakuMaru_EnkoHaze_Now, A1 = m.KakuMaru_MidAng[0], g = m.Gamma;
  const KakuMaru_Row &p4 = P(4), &p5 = P(5);
  if (left) {
    if (qdy < 0) {
      const double d = Div_Sin(E, A1 - g);
      return {Mul_Sin(d, 90 - A1), Mul_Cos(d, 90 - A1)};
    }
    // Along the strip's outer edge (the seam's direction A1) to the allowance line: a step of E along
    // the chord's normal would leave the corner outside the strip's edge by E·sin(γ − A1).
    const double d = Div_Cos(E, std::fabs(A1) - g);
    return {Mul_Cos(d, std::fabs(A1)), Mul_Sin(d, std::fabs(A1))};
  }
  if (p5[Y] <= p4[Y]) {
    const double d = Div_Cos(E, std::fabs(A1) + g);
    return {Mul_Cos(d, std::fabs(A1)), Mul_Sin(d, std::fabs(A1))};
  }
  if (p5[X] > p4[X]) return {-Mul_Cos(E, std::fabs(A1 - 180)), -Mul_Sin(E, std::fabs(A1 - 180))};
  const double d = Div_Cos(E, std::fabs(A1) - g);
  return {Mul_Cos(d, std::fabs(A1)), Mul_Sin(d, std::fabs(A1))};
}

}  // namespace

void W_Strip_Offsets() {
  Tenkai_Keijo2_Module& m = 展開形状2_M;
  const double Sw = m.Sw, A1 = m.KakuMaru_MidAng[0];
  const KakuMaru_Row &p4 = P(4), &p5 = P(5), &q = Q(3, m.KakuMaru_Div);
  const double A = p5[Ang], B = p5[Red], qdx = q[Sdx], qdy = q[Sdy];
  const bool low = p5[Y] <= p4[Y], left = p5[X] <= p4[X];
  if (A <= 90 && low) {
    const double d = Div_Cos(Sw, A1 + B);
    m.o1 = {Mul_Sin(d, B), Mul_Cos(d, B)};
  } else if (A <= 90 && left) {
    const double d = Div_Cos(Sw, B - A1);
    m.o1 = {Mul_Sin(d, B), Mul_Cos(d, B)};
  } else if (A <= 90) {
    m.o1 = {Mul_Cos(Sw, A1), -Mul_Sin(Sw, A1)};
  } else if (A <= 180) {
    const double d = Div_Cos(Sw, B - A1);
    m.o1 = {-Mul_Sin(d, B), Mul_Cos(d, B)};
  } else {
    const double d = Div_Cos(Sw, 90 - A1 + B);
    m.o1 = {-Mul_Cos(d, B), -Mul_Sin(d, B)};
  }
  if (A <= 180) {
    m.Gamma = std::fabs(Atn_Deg(qdx, qdy));
    m.Delta = std::fabs(A1);
  } else {
    m.Gamma = std::fabs(Atn_Deg(qdy, qdx));
    m.Delta = std::fabs(90 - A1);
  }
  const double g = m.Gamma, dl = m.Delta;
  if (A > 180) {
    m.o2[0] = qdx >= 0 ? -Mul_Cos(D(dl + g), g) : -Mul_Cos(D(std::fabs(dl - g)), g);
    if (qdy >= 0) m.o2[1] = Mul_Sin(D(dl + g), g);
    else if (dl - g > 90) m.o2[1] = Mul_Sin(D(std::fabs(dl - g)), g);
    else m.o2[1] = -Mul_Sin(D(std::fabs(dl - g)), g);
  } else {
    if (qdx < 0) m.o2[0] = -Mul_Sin(D(g - dl), g);
    else if (low) m.o2[0] = Mul_Sin(D(dl + g), g);
    else if (!left) m.o2[0] = Mul_Cos(D(90 - g + dl), 90 - g);
    else m.o2[0] = Mul_Sin(D(dl - g), g);
    if (qdy < 0) m.o2[1] = -Mul_Cos(D(g - dl), g);
    else if (!low && !left) m.o2[1] = Mul_Sin(D(90 - g + dl), 90 - g);
    else if (!low) m.o2[1] = Mul_Cos(D(dl - g), g);
    else if (qdx >= 0) m.o2[1] = Mul_Cos(D(dl + g), g);
    else m.o2[1] = Mul_Cos(D(g - dl), g);
  }
  if (m.KakuMaru_EnkoHaze_Now == 0) {
    m.e2 = {0, 0};
  } else if (qdx != 0) {
    m.e2 = E2_Case(qdx < 0, qdy);
  } else {
    // A last chord straight up or down has no case of its own: of the two neighbouring cases take the one
    // that puts the strip's top corner on the allowance line, where the round edge's run begins.
    const int n = m.KakuMaru_Div;
    const V2 a = Out(Q(3, n - 1)), b = Out(Q(3, n));
    const std::array<double, 2> l = E2_Case(true, qdy), r = E2_Case(false, qdy);
    const V2 top = Pos(p4) + Of(m.o2);
    m.e2 = Off_Line(top + Of(l), a, b) <= Off_Line(top + Of(r), a, b) ? l : r;
  }
}

void W_Seam_Run(bool clip) {
  Tenkai_Keijo2_Module& m = 展開形状2_M;
  const int n = m.KakuMaru_Div;
  const double E = m.KakuMaru_EnkoHaze_Now;
  const KakuMaru_Row &p3 = P(3), &p4 = P(4), &p5 = P(5);
  const V2 s_n = Out(Q(3, n));
  if (m.Sw == 0) {
    Add_To(Pos(p4));
    if (E > 0) Add_To(s_n);
    return;
  }
  const V2 o1 = Of(m.o1), o2 = Of(m.o2), e2 = Of(m.e2);
  if (clip && o2.x + p4[X] > P(9)[X]) {
    // The strip would reach over the S seam: cut it on the seam line moved 3 mm aside.
    const KakuMaru_Row &p9 = P(9), &p10 = P(10);
    const double t = Atn_Deg(p10[Y] - p9[Y], p10[X] - p9[X]);
    const V2 sh{-Mul_Cos(3, 90 - t), Mul_Sin(3, 90 - t)};
    const V2 c1 = Pos(p9) + sh, c2 = Pos(p10) + sh;
    auto cross = [&](V2 a, V2 b) {
      V2 r;
      if (!Line_Intersect(a.x, a.y, b.x, b.y, c1.x, c1.y, c2.x, c2.y, 0, r.x, r.y))
        throw Tenkai_Error(Tenkai_Msg::Sizes_Not_Developable, "角丸");
      return r;
    };
    const V2 i1 = cross(Pos(p4) + o2, Pos(p5) + o1);
    const V2 i2 = E == 0 ? cross(Pos(p4), Pos(p4) + o2) : cross(Out(Q(3, n - 1)), s_n);
    Add(o1);
    Add_To(i1);
    Add_To(i2);
    Add_To(E == 0 ? Pos(p4) : s_n);
    return;
  }
  const V2 d{std::fabs(p5[Sdx]), std::fabs(p5[Sdy])};
  V2 v;
  if (p5[Y] <= p4[Y] && (p5[Y] >= p3[Y] || p5[X] <= p4[X])) v = {d.x + o2.x - o1.x + e2.x, d.y + o2.y - o1.y + e2.y};
  else if (p5[Y] <= p4[Y]) v = {-d.x - o1.x + o2.x + e2.x, d.y + o2.y - o1.y + e2.y};
  else if (p5[X] <= p4[X]) v = {d.x + o2.x - o1.x + e2.x, -d.y - o1.y + o2.y - e2.y};
  else v = {-p5[Sdx] + o2.x - o1.x + e2.x, -p5[Sdy] - o1.y + o2.y + e2.y};
  Add(o1);
  Add(v);
  // The round edge's run begins at the first allowance point (or at P4 without an allowance): the
  // strip ends there exactly, whatever way its top corner was reached.
  Add_To(E > 0 ? s_n : Pos(p4));
}

void S_Strip_Offsets() {
  Tenkai_Keijo2_Module& m = 展開形状2_M;
  const double Ss = m.Ss, A2 = m.KakuMaru_MidAng[1], E = m.KakuMaru_EnkoHaze_Now;
  const KakuMaru_Row &p9 = P(9), &p10 = P(10), &q = Q(1, m.KakuMaru_Div);
  const double A = p10[Ang], B = p10[Red], qdx = q[Sdx], qdy = q[Sdy];
  m.Gamma_S = A <= 180 ? std::fabs(Atn_Deg(qdx, qdy)) : std::fabs(Atn_Deg(qdy, qdx));
  m.Delta_S = A <= 180 ? A2 : A <= 270 ? 90 - A2 : 180 - A2;
  const double g = m.Gamma_S, dl = m.Delta_S;
  if (A <= 180) {
    m.o4[0] = qdx >= 0 ? Mul_Sin(DS(g - dl), g) : -Mul_Cos(DS(dl + g), 90 - g);
    if (qdy >= 0) m.o4[1] = qdx >= 0 ? Mul_Cos(DS(g - dl), g) : Mul_Sin(DS(dl + g), 90 - g);
    else m.o4[1] = -Mul_Cos(DS(dl + g), g);
  } else if (A <= 270) {
    m.o4[0] = qdx >= 0 ? Mul_Cos(DS(dl + g), g) : -Mul_Cos(DS(dl + g), g);
    m.o4[1] = qdy >= 0 ? Mul_Sin(DS(dl + g), g) : -Mul_Sin(DS(dl + g), g);
  } else {
    m.o4[0] = qdx >= 0 ? Mul_Cos(DS(dl + g), g) : -Mul_Cos(DS(std::fabs(dl - g)), g);
    m.o4[1] = qdy >= 0 ? Mul_Sin(DS(dl + g), g) : -Mul_Sin(DS(std::fabs(dl - g)), g);
  }
  if (A <= 90) {
    const double d = Div_Cos(Ss, A2 + B);
    m.o3 = {-Mul_Sin(d, B), Mul_Cos(d, B)};
  } else if (A <= 180) {
    const double d = Div_Cos(Ss, B - A2);
    m.o3 = {Mul_Sin(d, B), Mul_Cos(d, B)};
  } else if (A <= 270) {
    const double d = Div_Cos(Ss, 90 - A2 + B);
    m.o3 = {Mul_Cos(d, B), -Mul_Sin(d, B)};
  } else {
    m.o3 = {-Mul_Sin(Ss, A2 - 90), -Mul_Cos(Ss, A2 - 90)};
  }
  if (E == 0) {
    m.e4 = {0, 0};
    return;
  }
  const double a = std::fabs(A2);
  if (qdx >= 0 && qdy >= 0) {
    const double d = Div_Cos(E, g - A2);
    m.e4 = {-Mul_Sin(d, 90 - A2), Mul_Cos(d, 90 - A2)};
  } else if (qdx >= 0) {
    const double d = Div_Cos(E, 90 - a + g);
    m.e4 = {-Mul_Cos(d, a), Mul_Sin(d, a)};
  } else if (qdy >= 0 && p9[Y] >= p10[Y]) {
    const double d = Div_Cos(E, a + g);
    m.e4 = {-Mul_Cos(d, a), Mul_Sin(d, a)};
  } else if (qdy >= 0) {
    const double d = Div_Cos(E, a - g);
    m.e4 = {-Mul_Cos(d, a), -Mul_Sin(d, a)};
  } else {
    const double d = Div_Cos(E, g - std::fabs(180 - A2));
    m.e4 = {Mul_Cos(d, std::fabs(90 - A2)), -Mul_Sin(d, std::fabs(90 - A2))};
  }
}

void S_Seam_Run(double first_flag) {
  const Tenkai_Keijo2_Module& m = 展開形状2_M;
  const int n = m.KakuMaru_Div;
  const double E = m.KakuMaru_EnkoHaze_Now;
  const KakuMaru_Row &p9 = P(9), &p10 = P(10), &q = Q(1, n);
  if (m.Ss == 0) {
    if (E > 0) Add_To(Pos(p9));
    Add(Pos(p10) - Pos(p9));
    return;
  }
  const V2 o3 = Of(m.o3), o4 = Of(m.o4), e4 = Of(m.e4), m3 = Of(m.m3), d10 = Net(p10);
  if (E == 0) {
    Add(o4 + m3, first_flag);
    Add(d10 - o4 + o3);
  } else {
    Add(o4 + Pos(q) + e4 - Out(q) + m3);
    Add(d10 - o4 + o3 - e4);
  }
  Add(-o3);
}

void Increments::Put(V2 d) {
  ++n;
  x[static_cast<std::size_t>(n)] = d.x;
  y[static_cast<std::size_t>(n)] = d.y;
}

void Net_Plate::Edge(V2 d, bool drawn) {
  drawn ? Kei_Move(d.x, d.y) : Kei_Line(d.x, d.y);
  inc.Put(d);
}

void Net_Plate::Left_Half() {
  const Tenkai_Keijo2_Module& m = 展開形状2_M;
  const int n = m.KakuMaru_Div;
  const bool arc = m.KakuMaru_EnkoHaze_Now > 0;
  Edge(Pos(P(3)), true);
  Edge(Pos(P(5)) - Pos(P(3)), true);
  Edge(Pos(P(4)) - Pos(P(5)), m.Sw > 0);
  for (int k = n; k >= 1; --k) Edge(-Net(Q(3, k)), arc);
  for (int k = n; k >= 1; --k) Edge(-Net(Q(4, k)), arc);
}

void Net_Plate::Right_Half() {
  const Tenkai_Keijo2_Module& m = 展開形状2_M;
  const int n = m.KakuMaru_Div;
  const bool arc = m.KakuMaru_EnkoHaze_Now > 0;
  for (int k = 1; k <= n; ++k) Edge(Net(Q(2, k)), arc);
  for (int k = 1; k <= n; ++k) Edge(Net(Q(1, k)), arc);
  Edge(Pos(P(10)) - Pos(P(9)), m.Ss > 0);
  Edge(Pos(P(8)) - Pos(P(10)), true);
  Edge(Pos(P(6)) - Pos(P(8)), true);
}

namespace {
void Fold(V2 d) { Ori_Line(d.x, d.y, 20000); }
void Spoke(V2 d) {
  Fold(d);
  Ori_Move(-d.x, -d.y);
}
}  // namespace

void Folds_Left() {
  const Tenkai_Keijo2_Module& m = 展開形状2_M;
  const int n = m.KakuMaru_Div;
  const V2 c3 = Of(m.KakuMaru_Apex3);
  Fold(Pos(P(3)) - Pos(P(4)));
  for (int k = n - 1; k >= 1; --k) Spoke(Pos(Q(3, k)) - c3);
  Fold(Pos(P(2)) - Pos(P(3)));
  Fold(-Pos(P(2)));
  for (int k = n - 1; k >= 1; --k) Spoke(Pos(Q(4, k)));
  Fold(Pos(P(1)));
}

void Folds_Right() {
  const Tenkai_Keijo2_Module& m = 展開形状2_M;
  const int n = m.KakuMaru_Div;
  const V2 c1 = Of(m.KakuMaru_Apex1), c2 = Pos(P(6));
  Fold(c2 - Pos(P(1)));
  for (int k = 1; k < n; ++k) Spoke(Pos(Q(2, k)) - c2);
  Fold(Pos(Q(2, n)) - c2);
  Fold(Pos(P(8)) - Pos(P(7)));
  for (int k = 1; k < n; ++k) Spoke(Pos(Q(1, k)) - c1);
  Fold(Pos(Q(1, n)) - c1);
}

void Ribs(std::initializer_list<V2> pts) {
  const V2* prev = nullptr;
  for (const V2& p : pts) {
    if (prev) Rib_Line(p.x - prev->x, p.y - prev->y);
    prev = &p;
  }
}

double Increments::Area_M2() const { return Polygon_Area(y, x, n) / 1000000; }

}  // namespace mrx6::kakumaru
