/*
 * Spaces ribs along the two long edges of a wrap plate and passes their points on to the side
 * plates. Hari_R_Ribs gathers sizes and module results into one Layout, cuts each edge into
 * segments, and gives Rib_Pass a function that turns a position into a point and a step. An edge's
 * length through a bend differs from the other's, so one edge holds the 300 pitch there and the
 * other steps by a ratio. Hari_R_RibSide reads the tables filled this way, so it has to run
 * afterwards.
 */
#include "mrx6/development/beam_wrap/ribs.h"
#include "mrx6/development/beam_wrap/side_plates.h"

#include <cmath>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/detour_state.h"
#include "mrx6/development/core/double_bend_ribs.h"
#include "mrx6/development/core/detour_sides.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {
namespace hari_ribs_detail {

// The layout's inputs, named as the zones use them.
struct Layout {
  double s1, s8, s10, s11;
  double EC1, EC2, Run1, RunM, Run2;
  // Slots count from 1. L[1] to L[4] are the arc lengths of Ra[1] to Ra[4], but L[5] to L[8]
  // belong to Rb[2], Rb[1], Rb[4] and Rb[3]. O holds x, y pairs in that same order, so O[9] and
  // O[10] span the Rb[2] arc.
  double Tan[5], L[9], Ra[5], Rb[5], G[5], O[17];
  double R1, R2, R3, R4;
  double LA1, LB1, LA2, LB2, LA3, LB3, LA4, LB4, r1, r2, r3, r4;
};

Layout Read(const Size_View& S, const Hari_Module& m) {
  Layout z{};
  z.s1 = S.H1, z.s8 = S.F1, z.s10 = S.F3, z.s11 = S.F4;
  z.R1 = S.R1, z.R2 = S.R2, z.R3 = S.R3, z.R4 = S.R4;
  z.EC1 = m.Hari_EndCut1, z.EC2 = m.Hari_EndCut2;
  z.Run1 = m.Hari_Run1, z.RunM = m.Hari_RunM, z.Run2 = m.Hari_Run2;
  for (int k = 1; k <= 4; ++k) {
    z.Tan[k] = m.Hari_Tan[k];
    z.Ra[k] = m.Hari_Rad[k];
    z.Rb[k] = m.Hari_Rad2[k];
    z.G[k] = m.Hari_Ang2[k];
  }
  for (int k = 1; k <= 8; ++k) z.L[k] = m.Hari_ArcLen[k];
  for (int k = 1; k <= 16; ++k) z.O[k] = m.Hari_Ofs[k];
  // A tangent is split at its middle between the bends on either side of it, which gives each bend
  // one length on edge A and one on edge B.
  z.LA1 = z.L[5] + z.Tan[2] / 2, z.LB1 = z.Tan[1] / 2 + z.L[1];
  z.LA2 = z.Tan[2] / 2 + z.L[2], z.LB2 = z.Tan[1] / 2 + z.L[6];
  z.LA3 = z.Tan[3] / 2 + z.L[3], z.LB3 = z.Tan[4] / 2 + z.L[7];
  z.LA4 = z.Tan[3] / 2 + z.L[8], z.LB4 = z.Tan[4] / 2 + z.L[4];
  // The divisor is the edge that holds the full pitch: A in bends 1 and 4, B in bends 2 and 3.
  // With LB1 100 and LA1 200, r1 is 0.5 and a pitch of 300 takes 150 on edge B. The divisors must
  // not be 0.
  z.r1 = z.LB1 / z.LA1, z.r2 = z.LA2 / z.LB2, z.r3 = z.LA3 / z.LB3, z.r4 = z.LB4 / z.LA4;
  return z;
}

// One rib's point on its segment and the step to the next rib's position.
struct Point {
  // Off runs from the segment's start, or back from its end on arcs laid from their end point;
  // Rest is the length left ahead. Ang is the turn from +y on an arc, 90 − G on a tangent and 0 on
  // a straight.
  double X = 0, Y = 0, Off = 0, Ang = 0, Rest = 0, next = 300;
};

double C(double x, double a) { return Mul_Cos(x, a); }
double S(double x, double a) { return Mul_Sin(x, a); }

// The first limit in a that t does not exceed chooses the segment, so the tests must stay in
// rising order. For next, whatever the pitch has left after this segment is carried into the
// following ones, scaled by the ratio of the bend it falls in.
Point Edge_A(const Layout& z, const double (&a)[10], double t) {
  Point p;
  const double T2 = z.Tan[2] / 2, T3 = z.Tan[3] / 2, r2 = z.r2, r3 = z.r3;
  const double* O = z.O;
  if (t <= a[1]) {
    p.Off = t, p.X = 0, p.Y = t, p.Rest = z.EC1 - p.Off, p.next = 300;
  } else if (t <= a[2]) {
    p.Off = t - a[1];
    const double f = Arc_Deg(p.Off, z.Rb[2]);
    p.X = z.Rb[2] - C(z.Rb[2], f), p.Y = z.EC1 + S(z.Rb[2], f), p.Ang = f, p.Rest = z.L[5] - p.Off;
    const double R = p.Rest;
    if (z.R2 > 0) {
      // With R 100 and r2 0.5, an L[2] of 150 takes the whole remainder and the step is 100 + 200
      // × 0.5 = 200. An L[2] of 50 uses up only 100 of the pitch, so the last 100 runs on unscaled
      // and the step is 250.
      p.next = R >= 300 ? 300 : (R + z.L[2] / r2 >= 300 ? R + (300 - R) * r2 : R + z.L[2] + (300 - R - z.L[2] / r2));
    } else {
      p.next = R >= 300 || R + T2 >= 300 ? 300 : R + T2 + (300 - R - T2) * r2;
    }
  } else if (t <= a[3] && z.R2 == 0) {
    p.Off = t - a[2];
    const double d = 90 - z.G[2];
    p.X = O[9] + C(p.Off, d), p.Y = z.EC1 + O[10] + S(p.Off, d), p.Ang = d, p.Rest = T2 - p.Off;
    const double R = p.Rest;
    p.next = R >= 300 ? 300 : (T2 >= (300 - R) * r2 ? R + (300 - R) * r2 : R + T2 + (300 - R - z.Tan[2] / (2 * r2)));
  } else if (t <= a[4] && z.R2 > 0) {
    // Measured back from the arc's end, where the edge runs along +y again, so the angle is 0 at
    // the end and the point is taken off the end point.
    p.Off = z.L[2] - (t - a[3]);
    const double f = Arc_Deg(p.Off, z.Ra[2]);
    p.X = O[9] + O[3] - (z.Ra[2] - C(z.Ra[2], f)), p.Y = z.EC1 + O[10] + O[4] - S(z.Ra[2], f), p.Ang = f;
    p.Rest = p.Off;
    const double R = p.Rest;
    // R is a length on edge A, so R / r2 is its share of the pitch. With R 60, r2 0.5, RunM 100
    // and r3 0.8, 220 is used up and the step is 60 + 100 + 80 × 0.8 = 224.
    p.next = R >= 300 * r2 ? 300 * r2
                           : (R / r2 + z.RunM >= 300 ? R + (300 - R / r2) : R + z.RunM + (300 - R / r2 - z.RunM) * r3);
  } else if (t <= a[4]) {
    p.Off = t - a[3];
    const double d = 90 - z.G[2];
    p.X = O[9] + C(T2 + p.Off, d), p.Y = z.EC1 + O[10] + S(T2 + p.Off, d), p.Ang = d, p.Rest = T2 - p.Off;
    const double R = p.Rest;
    p.next = R >= 300 * r2 ? 300 * r2 : R + (300 - R / r2);
  } else if (t <= a[5]) {
    p.Off = t - a[4];
    p.X = z.s10, p.Y = z.EC1 + z.Run1 + p.Off, p.Rest = z.RunM - p.Off;
    const double R = p.Rest;
    p.next = R >= 300 ? 300 : R + (300 - R) * r3;
  } else if (t <= a[6] && z.R3 == 0) {
    p.Off = t - a[5];
    const double d = 90 - z.G[3];
    p.X = z.s10 - C(p.Off, d), p.Y = z.EC1 + z.Run1 + z.RunM + S(p.Off, d), p.Ang = d, p.Rest = T3 - p.Off;
    const double R = p.Rest;
    p.next = R >= 300 * r3 ? 300 * r3 : R + (300 * r3 - R) / r3;
  } else if (t <= a[7] && z.R3 > 0) {
    p.Off = t - a[6];
    const double f = Arc_Deg(p.Off, z.Ra[3]);
    p.X = O[3] + O[9] - (z.Ra[3] - C(z.Ra[3], f)), p.Y = z.EC1 + O[10] + O[4] + z.RunM + S(z.Ra[3], f), p.Ang = f;
    p.Rest = z.L[3] - p.Off;
    const double R = p.Rest;
    p.next = R >= 300 * r3 ? 300 * r3 : R + (300 - R / r3);
  } else if (t <= a[7]) {
    p.Off = t - a[6];
    const double d = 90 - z.G[3];
    p.X = z.s10 - C(T3 + p.Off, d), p.Y = z.EC1 + z.Run1 + z.RunM + S(T3 + p.Off, d), p.Ang = d;
    // The second half of the tangent belongs to bend 4, where edge A holds the full pitch.
    p.Rest = T3 - p.Off, p.next = 300;
  } else if (t <= a[8]) {
    p.Off = z.L[8] - (t - a[7]);
    const double f = Arc_Deg(p.Off, z.Rb[3]);
    double Xc = 0, Yc = 0;
    // The outer arc starts where the inner bend ends: at the end of the Ra[3] arc, or of the whole
    // tangent when there is no such arc.
    if (z.R3 > 0) {
      Xc = O[3] + O[9] - O[5], Yc = z.EC1 + O[10] + O[4] + z.RunM + O[6];
    } else {
      const double d = 90 - z.G[3];
      Xc = z.s10 - C(z.Tan[3], d), Yc = z.EC1 + z.Run1 + z.RunM + S(z.Tan[3], d);
    }
    p.X = Xc - O[15] + (z.Rb[3] - C(z.Rb[3], f)), p.Y = Yc + O[16] - S(z.Rb[3], f), p.Ang = f, p.Rest = p.Off;
    p.next = 300;
  } else {
    p.Off = t - a[8];
    p.X = z.s10 - z.s11, p.Y = z.EC1 + z.Run1 + z.RunM + z.Run2 + p.Off, p.Rest = z.EC2 - p.Off, p.next = 300;
  }
  return p;
}

// The point of edge B where its last bend ends, from which its straight at end 2 runs along +y.
void Edge_B_End(const Layout& z, double& x, double& y) {
  const double* O = z.O;
  // The base is the end of the Rb[4] arc; the last arc or the tangent is then added to it.
  const double base_x = z.s1 + z.s8 - O[13], base_y = z.EC1 + z.Run1 + z.RunM + O[14];
  if (z.R4 > 0) {
    x = base_x - O[7];
    y = base_y + O[8];
  } else {
    const double d = 90 - z.G[4];
    x = base_x - C(z.Tan[4], d);
    y = base_y + S(z.Tan[4], d);
  }
}

// Works as Edge_A does with the roles swapped: this edge steps by r1 and r4 in bends 1 and 4 and
// holds the full 300 in bends 2 and 3.
Point Edge_B(const Layout& z, const double (&b)[10], double t) {
  Point p;
  const double T1 = z.Tan[1] / 2, T4 = z.Tan[4] / 2, r1 = z.r1, r4 = z.r4;
  const double* O = z.O;
  const double y0 = z.EC1 + z.Run1 + z.RunM;
  if (t <= b[1]) {
    p.Off = t, p.X = z.s1, p.Y = t, p.Rest = z.EC1 - p.Off;
    // The part of a pitch that runs into the first bend, where edge B is the inner edge, by that bend's ratio.
    p.next = p.Rest >= 300 ? 300 : p.Rest + (300 - p.Rest) * r1;
  } else if (t <= b[2] && z.R1 == 0) {
    p.Off = t - b[1];
    const double d = 90 - z.G[1];
    p.X = z.s1 + C(p.Off, d), p.Y = z.EC1 + S(p.Off, d), p.Ang = d, p.Rest = T1 - p.Off;
    p.next = p.Rest >= 300 * r1 ? 300 * r1 : p.Rest + (300 - p.Rest / r1);
  } else if (t <= b[3] && z.R1 > 0) {
    p.Off = t - b[2];
    const double f = Arc_Deg(p.Off, z.Ra[1]);
    p.X = z.s1 + z.Ra[1] - C(z.Ra[1], f), p.Y = z.EC1 + S(z.Ra[1], f), p.Ang = f, p.Rest = z.L[1] - p.Off;
    p.next = p.Rest >= 300 * r1 ? 300 * r1 : p.Rest + (300 * r1 - p.Rest) / r1;
  } else if (t <= b[3]) {
    p.Off = t - b[2];
    const double d = 90 - z.G[1];
    p.X = z.s1 + C(T1 + p.Off, d), p.Y = z.EC1 + S(T1 + p.Off, d), p.Ang = d, p.Rest = T1 - p.Off, p.next = 300;
  } else if (t <= b[4]) {
    p.Off = z.L[6] - (t - b[3]);
    const double f = Arc_Deg(p.Off, z.Rb[1]);
    if (z.R1 > 0) {
      p.X = z.s1 + O[1] + O[11] - (z.Rb[1] - C(z.Rb[1], f)), p.Y = z.EC1 + O[2] + O[12] - S(z.Rb[1], f);
    } else {
      p.X = z.s1 + z.s8 - (z.Rb[1] - C(z.Rb[1], f)), p.Y = z.EC1 + z.Run1 - S(z.Rb[1], f);
    }
    p.Ang = f, p.Rest = p.Off, p.next = 300;
  } else if (t <= b[5]) {
    p.Off = t - b[4];
    p.X = z.s1 + z.s8, p.Y = z.EC1 + z.Run1 + p.Off, p.Rest = z.RunM - p.Off;
    const double R = p.Rest, L7 = z.L[7];
    if (R >= 300) {
      p.next = 300;
    } else if (z.R4 > 0) {
      // The L[7] arc still counts in full and only what passes it is scaled: with R 100, L[7] 80
      // and r4 0.5 the step is 180 + 120 × 0.5 = 240.
      p.next = 300 - R <= L7 ? 300 : R + L7 + (300 - R - L7) * r4;
    } else {
      p.next = T4 + L7 >= 300 - R ? 300 : R + L7 + T4 + (300 - R - L7 - T4) * r4;
    }
  } else if (t <= b[6]) {
    p.Off = t - b[5];
    const double f = Arc_Deg(p.Off, z.Rb[4]);
    p.X = z.s1 + z.s8 - (z.Rb[4] - C(z.Rb[4], f)), p.Y = y0 + S(z.Rb[4], f), p.Ang = f, p.Rest = z.L[7] - p.Off;
    const double R = p.Rest, L4 = z.L[4];
    if (R >= 300) {
      p.next = 300;
    } else if (z.R4 > 0) {
      p.next = (300 - R) * r4 <= L4 ? R + (300 - R) * r4 : R + L4 + ((300 - R) * r4 - L4) / r4;
    } else {
      p.next = T4 >= 300 - R ? 300 : R + T4 + (300 - R - T4) * r4;
    }
  } else if (t <= b[7] && z.R4 == 0) {
    p.Off = t - b[6];
    const double d = 90 - z.G[4];
    p.X = z.s1 + z.s8 - O[13] - C(p.Off, d), p.Y = y0 + O[14] + S(p.Off, d), p.Ang = d, p.Rest = T4 - p.Off;
    const double R = p.Rest;
    p.next = R >= 300 ? 300 : (T4 >= (300 - R) * r4 ? R + (300 - R) * r4 : R + T4 + (300 - R - z.Tan[4] / (2 * r4)));
  } else if (t <= b[8] && z.R4 > 0) {
    p.Off = z.L[4] - (t - b[7]);
    const double f = Arc_Deg(p.Off, z.Ra[4]);
    p.X = z.s1 + z.s8 - O[13] - O[7] + (z.Ra[4] - C(z.Ra[4], f)), p.Y = y0 + O[14] + O[8] - S(z.Ra[4], f);
    p.Ang = f, p.Rest = p.Off;
    p.next = p.Rest >= 300 * r4 ? 300 * r4 : p.Rest + (300 - p.Rest / r4);
  } else if (t <= b[8]) {
    p.Off = t - b[7];
    const double d = 90 - z.G[4];
    p.X = z.s1 + z.s8 - O[13] - C(T4 + p.Off, d), p.Y = y0 + O[14] + S(T4 + p.Off, d), p.Ang = d;
    p.Rest = T4 - p.Off;
    p.next = p.Rest >= 300 * r4 ? 300 * r4 : p.Rest + (300 - p.Rest / r4);
  } else {
    double x = 0, y = 0;
    Edge_B_End(z, x, y);
    p.Off = t - b[8], p.X = x, p.Y = y + p.Off, p.Rest = z.EC2 - p.Off, p.next = 300;
  }
  return p;
}

}  // namespace hari_ribs_detail

void Hari_R_Ribs(const Size_View& s, Hari_Module& m, int16_t& count) {
  using namespace hari_ribs_detail;
  const Layout z = Read(s, m);
  // The path the pitch is measured on, changing edge so that each bend counts with the length its
  // ratio divides by.
  const double T = z.EC1 + z.LA1 + z.LB2 + z.RunM + z.LB3 + z.LA4 + z.EC2;
  // A T of 1000 gives 4 − 1 = 3 ribs, and one of 300 gives none; the count and both tables are set
  // before the early return.
  const int N = vb::CInt(Round_Up(T / 300, 0)) - 1;
  count = static_cast<int16_t>(N);
  Rib_Table_Size(m.Hari_RibA, N);
  Rib_Table_Size(m.Hari_RibB, N);
  if (N <= 0) return;
  // Centres the row, leaving the same margin at both ends: for T 1000 and 3 ribs it is 200, with
  // ribs at 200, 500 and 800.
  const double mid = (T - (N - 1) * 300.0) / 2;

  double a[10] = {};
  a[1] = z.EC1;
  a[2] = a[1] + z.L[5];
  // A rounded bend gives the half-tangent segment no length, and a sharp one splits the tangent
  // over two segments. The limits thus keep the same numbering in both cases, as Edge_A expects; b
  // follows the same scheme.
  a[3] = z.R2 > 0 ? a[2] : a[2] + z.Tan[2] / 2;
  a[4] = z.R2 > 0 ? a[3] + z.L[2] : a[3] + z.Tan[2] / 2;
  a[5] = a[4] + z.RunM;
  a[6] = z.R3 > 0 ? a[5] : a[5] + z.Tan[3] / 2;
  a[7] = z.R3 > 0 ? a[6] + z.L[3] : a[6] + z.Tan[3] / 2;
  a[8] = a[7] + z.L[8];
  a[9] = a[8] + z.EC2;
  double b[10] = {};
  b[1] = z.EC1;
  b[2] = z.R1 > 0 ? b[1] : b[1] + z.Tan[1] / 2;
  b[3] = z.R1 > 0 ? b[2] + z.L[1] : b[2] + z.Tan[1] / 2;
  b[4] = b[3] + z.L[6];
  b[5] = b[4] + z.RunM;
  b[6] = b[5] + z.L[7];
  b[7] = z.R4 > 0 ? b[6] : b[6] + z.Tan[4] / 2;
  b[8] = z.R4 > 0 ? b[7] + z.L[4] : b[7] + z.Tan[4] / 2;
  b[9] = b[8] + z.EC2;

  // The margin is a length on the pitch path, so the part beyond bend 1 is scaled to edge A by r2.
  const double ta = mid <= a[3] ? mid : a[3] + (mid - a[3]) * z.r2;
  Rib_Pass(m.Hari_RibA, N, ta, [&](double t) { return Edge_A(z, a, t); });
  double tb = 0;
  if (mid <= b[1]) {
    tb = mid;
  } else if (mid <= b[1] + z.LB1 / z.r1) {
    // LB1 / r1 equals LA1, the bend's length on the pitch path. With b[1] 50, LA1 200 and r1 0.5,
    // a margin of 250 lands at 50 + 200 × 0.5 = 150.
    tb = b[1] + (mid - b[1]) * z.r1;
  } else {
    // Past bend 1 edge B holds the pitch itself, so the rest is added unscaled; a margin of 280
    // with the same sizes and LB1 100 gives 150 + 30 = 180.
    tb = b[1] + z.LB1 + (mid - b[1] - z.LB1 / z.r1);
  }
  Rib_Pass(m.Hari_RibB, N, tb, [&](double t) { return Edge_B(z, b, t); });
}

void Hari_R_RibSide(const Size_View& s, Hari_Module& m, int16_t side, int16_t count, double sign1, double sign2, double slope1, double slope2) {
  if (side != 1 && side != 2) return;
  const bool first = side == 1;
  std::vector<SKan_RibSideRec>& E1 = first ? m.Hari_RibC : m.Hari_RibE;
  std::vector<SKan_RibSideRec>& E2 = first ? m.Hari_RibD : m.Hari_RibF;
  // Side 1 works from the edge A ribs and side 2 from those of edge B, each with its own pair of
  // result tables.
  Rib_Side_Edges(first ? m.Hari_RibA : m.Hari_RibB, E1, E2, count, sign1, sign2, slope1, slope2, s.W1);
  // The side-plate development reads the points of both edges of its plate.
  std::vector<TumaRib_Rec>& P1 = first ? HariRib1_Pt1 : HariRib2_Pt1;
  std::vector<TumaRib_Rec>& P2 = first ? HariRib1_Pt2 : HariRib2_Pt2;
  Rib_Table_Size(P1, count);
  Rib_Table_Size(P2, count);
  // Slot 0 is skipped, as ribs count from 1. E2 and P2 are read and written at the same k without
  // a test of their own, so each pair of tables must match in size.
  for (std::size_t k = 1; k < E1.size() && k < P1.size(); ++k) {
    P1[k] = {E1[k].X, E1[k].Y, E1[k].DX, E1[k].DY};
    P2[k] = {E2[k].X, E2[k].Y, E2[k].DX, E2[k].DY};
  }
}

}  // namespace mrx6
