/*
 * Turns the triangulation tables of 展開形状2_M into outline steps, fold lines and net-plate edges.
 * Outline steps go through Add and Side, which also advance Pen, so that later steps can aim at
 * absolute flat points. The strip offsets have to be computed before their seam run reads them,
 * and Round_Fan1 leaves in m3 the vector that S_Seam_Run adds to its first strip step. The folds
 * chain steps from wherever the drawing stands, so their order fixes their place. Net_Plate leaves
 * Pen alone and records its own increments.
 */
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

// Current point in flat coordinates. Add and Side only advance it, so its start has to be set
// before an outline begins.
V2 Pen;

const KakuMaru_Row& P(int k) { return 展開形状2_M.KakuMaru_Pt[static_cast<std::size_t>(k)]; }

// A fan number other than 1 to 3 selects fan 4; k must lie in 0 to 200.
const KakuMaru_Row& Q(int fan, int k) {
  const Tenkai_Keijo2_Module& m = 展開形状2_M;
  const KakuMaru_Fan& f = fan == 1 ? m.KakuMaru_Q1 : fan == 2 ? m.KakuMaru_Q2 : fan == 3 ? m.KakuMaru_Q3 : m.KakuMaru_Q4;
  return f[static_cast<std::size_t>(k)];
}

void Add(V2 d, double flags) {
  Outline_Add(d.x, d.y, flags);
  Pen = Pen + d;
}

// a and b are the corner values at the start and end of the side; adjoining sides pass the same
// value for the corner they share. Pen moves by d alone.
void Side(V2 d, double a, double b, double length, double f1, double f2) {
  double sa = 0, sb = 0;
  Half_Ang(a, b, sa, sb);
  Setu_Edge_KakuMaru(d.x, d.y, sa, sb, length, f1, f2);
  Pen = Pen + d;
}

// NaN goes into the vectors first: if the chosen routine writes nothing, m1[0] is still NaN and
// the check at the end stops the item. Only case 2 uses angle.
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

// Adds the first two vectors only. The caller adds m3 to the step that follows, so Mark must have
// run just before.
void Mark_Head() {
  const Tenkai_Keijo2_Module& m = 展開形状2_M;
  Add(Of(m.m1));
  Add(Of(m.m2));
}

// Walks from row n down to 1, so the stored chords are negated. With n = 4 and no marks the flags
// are 256, 0, 0, 0 here and 0, 0, 0, 512 in Round_Fan4 with run_end, which makes one run over both
// fans.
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

// Rows go upward here, so chords keep their sign. Unmarked, the last chord gets flag 0, because
// Round_Fan1 carries the run on and closes it with 512.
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
  // S_Seam_Run adds m3 to a strip whether or not an end mark was made, so the vector left by the
  // mark at k = 1 has to be cleared. When mark 5 runs, its m3 stays for that seam step.
  m.m3 = {0, 0};
  if (marked && m.Ss > 0) {
    Mark(5, Q(1, n)[Cdx], Q(1, n)[Cdy]);
    Mark_Head();
  }
}

// Pos(P(3)) can serve as a step because the run starts at the flat origin.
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

// The reduced angle is subtracted past 180 and added otherwise. With P(3) at 200, reduced to 20,
// and P(5) at 250, the result is 360 - (250 - 20) = 130.
double Beta_P5() {
  return P(3)[Ang] > 180 ? 360 - (P(5)[Ang] - P(3)[Red]) : 360 - (P(5)[Ang] + P(3)[Red]);
}
double Beta_P10() {
  return P(8)[Ang] > 180 ? 360 - (P(10)[Ang] - P(8)[Red]) : 360 - (P(8)[Red] + P(10)[Ang]);
}

namespace {

V2 Unit(V2 d) {
  const double l = std::hypot(d.x, d.y);
  return l == 0 ? V2{} : V2{d.x / l, d.y / l};
}
V2 Scale(V2 d, double k) { return {d.x * k, d.y * k}; }

}  // namespace

// The points only set the two lines; Strip needs crossings that lie beyond them. A failed crossing
// ends the development with an error.
V2 Cross(V2 a1, V2 a2, V2 b1, V2 b2) {
  V2 r;
  if (!Line_Intersect(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y, 0, r.x, r.y))
    throw Tenkai_Error(Tenkai_Msg::Sizes_Not_Developable, "角丸");
  return r;
}

// Finds the outer corners of a strip of width w on the side of the seam away from inside. For foot
// (0, 0), head (0, 10), inside (5, 0) and w = 2, n is (-1, 0) and the outer edge runs at x = -2;
// with side_from (5, 0), foot_off is (-2, 0). inside must not lie on the seam line, or it cannot
// decide the side.
Strip_Corners Strip(V2 foot, V2 head, V2 inside, double w, V2 side_from, V2 chord_from, V2 out_a, V2 out_b,
                    double E) {
  const V2 u = Unit(head - foot);
  V2 n{-u.y, u.x};
  if (n.x * (inside.x - foot.x) + n.y * (inside.y - foot.y) > 0) n = -n;
  const V2 a = foot + Scale(n, w), b = head + Scale(n, w);
  Strip_Corners c;
  c.foot_off = Cross(a, b, side_from, foot) - foot;
  c.head_off = Cross(a, b, chord_from, head) - head;
  // Measured from the strip's head corner, not from head, so a user has to add head_off and
  // arc_off together.
  if (E > 0) c.arc_off = Cross(a, b, out_a, out_b) - (head + c.head_off);
  return c;
}

// The strip's outer edge runs at the allowance from the seam line: its corners are where that edge meets
// the side of the rectangular end, the last chord of the round edge and the allowance line.
void W_Strip_Offsets() {
  Tenkai_Keijo2_Module& m = 展開形状2_M;
  const int n = m.KakuMaru_Div;
  const KakuMaru_Row& q = Q(3, n);
  m.Gamma = P(5)[Ang] <= 180 ? std::fabs(Atn_Deg(q[Sdx], q[Sdy])) : std::fabs(Atn_Deg(q[Sdy], q[Sdx]));
  m.Delta = P(5)[Ang] <= 180 ? std::fabs(m.KakuMaru_MidAng[0]) : std::fabs(90 - m.KakuMaru_MidAng[0]);
  // The second allowance point is the moved-out end shifted by the last chord, which keeps the
  // allowance line parallel to that chord.
  const Strip_Corners c = Strip(Pos(P(5)), Pos(P(4)), Pos(P(3)), m.Sw, Pos(P(3)), Pos(Q(3, n - 1)), Out(q),
                                Out(q) + Pos(P(4)) - Pos(Q(3, n - 1)), m.KakuMaru_EnkoHaze_Now);
  m.o1 = {c.foot_off.x, c.foot_off.y};
  m.o2 = {c.head_off.x, c.head_off.y};
  m.e2 = {c.arc_off.x, c.arc_off.y};
}

// Expects Pen at P5, since o1 is relative to the seam's foot.
void W_Seam_Run(bool clip) {
  Tenkai_Keijo2_Module& m = 展開形状2_M;
  const int n = m.KakuMaru_Div;
  const double E = m.KakuMaru_EnkoHaze_Now;
  const KakuMaru_Row &p4 = P(4), &p5 = P(5);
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
    // The shift is square to the seam line: t = 90 gives (-3, 0).
    const V2 sh{-Mul_Cos(3, 90 - t), Mul_Sin(3, 90 - t)};
    const V2 c1 = Pos(p9) + sh, c2 = Pos(p10) + sh;
    const V2 i1 = Cross(Pos(p4) + o2, Pos(p5) + o1, c1, c2);
    const V2 i2 = E == 0 ? Cross(Pos(p4), Pos(p4) + o2, c1, c2) : Cross(Out(Q(3, n - 1)), s_n, c1, c2);
    Add(o1);
    Add_To(i1);
    Add_To(i2);
    Add_To(E == 0 ? Pos(p4) : s_n);
    return;
  }
  Add(o1);
  Add_To(Pos(p4) + o2 + e2);
  // Along the allowance line (or the last chord) to where the round edge's run begins.
  Add_To(E > 0 ? s_n : Pos(p4));
}

void S_Strip_Offsets() {
  Tenkai_Keijo2_Module& m = 展開形状2_M;
  const int n = m.KakuMaru_Div;
  const KakuMaru_Row& q = Q(1, n);
  const double A = P(10)[Ang], A2 = m.KakuMaru_MidAng[1];
  m.Gamma_S = A <= 180 ? std::fabs(Atn_Deg(q[Sdx], q[Sdy])) : std::fabs(Atn_Deg(q[Sdy], q[Sdx]));
  m.Delta_S = A <= 180 ? A2 : A <= 270 ? 90 - A2 : 180 - A2;
  const Strip_Corners c = Strip(Pos(P(10)), Pos(P(9)), Pos(P(8)), m.Ss, Pos(P(8)), Pos(Q(1, n - 1)), Out(q),
                                Out(q) + Pos(P(9)) - Pos(Q(1, n - 1)), m.KakuMaru_EnkoHaze_Now);
  m.o3 = {c.foot_off.x, c.foot_off.y};
  m.o4 = {c.head_off.x, c.head_off.y};
  m.e4 = {c.arc_off.x, c.arc_off.y};
}

// The strip offsets cancel over the three steps: with E = 0 they add up to d10 + m3. With E > 0
// the run starts at the moved-out point, and the sum also holds Pos(q) - Out(q), the way back to
// the net point.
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

// Counts up before storing, so n is always the index of the last step.
void Increments::Put(V2 d) {
  ++n;
  x[static_cast<std::size_t>(n)] = d.x;
  y[static_cast<std::size_t>(n)] = d.y;
}

// Either way the step is recorded, so the area does not depend on drawn.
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

void Fold(V2 d) { Ori_Line(d.x, d.y, 20000); }
// Returns to the apex, so the next spoke can start there.
void Spoke(V2 d) {
  Fold(d);
  Ori_Move(-d.x, -d.y);
}

// Makes a complete run of one fan in either direction, so the loop ends on reaching last instead
// of on a comparison. A mark of 0 means none.
void Round_Quarter(int fan, bool backwards, int mark) {
  const int n = 展開形状2_M.KakuMaru_Div;
  const int first = backwards ? n : 1, last = backwards ? 1 : n;
  for (int k = first;; k += backwards ? -1 : 1) {
    const KakuMaru_Row& q = Q(fan, k);
    const V2 c = backwards ? -Chord(q) : Chord(q);
    if (k == first && mark > 0) {
      Mark(mark, q[Cdx], q[Cdy], q[Ang]);
      Mark_Head();
      Add(c + Of(展開形状2_M.m3), 256);
    } else {
      Add(c, k == first ? 256 : k == last ? 512 : 0);
    }
    if (k == last) break;
  }
}

// Has to start at P4 and ends at P1, where Folds_Right takes over. Spokes begin at n - 1 because
// the first fold already covers row n.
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
  // No return to the apex here: the next fold goes on from the far end of this one.
  Fold(Pos(Q(2, n)) - c2);
  Fold(Pos(P(8)) - Pos(P(7)));
  for (int k = 1; k < n; ++k) Spoke(Pos(Q(1, k)) - c1);
  Fold(Pos(Q(1, n)) - c1);
}

// Passes differences only, so the drawing must already stand at the first point. Fewer than two
// points draw nothing.
void Ribs(std::initializer_list<V2> pts) {
  const V2* prev = nullptr;
  for (const V2& p : pts) {
    if (prev) Rib_Line(p.x - prev->x, p.y - prev->y);
    prev = &p;
  }
}

// Works on the recorded steps, not on points, and turns square millimetres into square metres:
// 2,000,000 gives 2.
double Increments::Area_M2() const { return Polygon_Area(y, x, n) / 1000000; }

}  // namespace mrx6::kakumaru
