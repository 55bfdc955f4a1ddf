/*
 * Places the ribs of a radiused S pipe on both sides of its plate and passes them on to the side
 * plates' edges. SKan_Rib_Pos takes the solved arcs and diagonals from SKan_M, gathers them into a
 * Curve, and lets Rib_Pass step along each side; Side_A and Side_B answer each position with a
 * point and the distance to the next rib. Both sides step separately, so their `next` rules must
 * mirror each other or rib i would no longer face rib i. SKan_Rib_Side reads the finished tables
 * and therefore comes last.
 */
#include "mrx6/development/core/double_bend_ribs.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace skan_ribs_detail {

constexpr double Pitch = 300;

// The lengths of the curve that the layout walks.
struct Curve {
  double S1, S2, L, RA1, LA1, TA1, DXA1, DYA1, RA2, LA2, RB1, LB1, DXB1, DYB1, RB2, LB2, TB2, DA, DB, W1, W2, F2;
  double r, s;  // side B over side A in the first half, side A over side B in the second
  // Running lengths from end 1 to the end of each segment: straight, arc, two half diagonals, arc,
  // straight. With S1 100, LA1 200 and DA 300, a1 to a4 are 100, 300, 450 and 600.
  double a1, a2, a3, a4, a5, a6, b1, b2, b3, b4, b5, b6;
};

Curve Curve_Of(const Size_View& s, const SKan_Module& m) {
  Curve c{};
  c.S1 = m.SKan_S1, c.S2 = m.SKan_S2, c.L = m.SKan_L;
  c.RA1 = m.SKan_ArcA1.R, c.LA1 = m.SKan_ArcA1.Len, c.TA1 = m.SKan_ArcA1.Ang;
  c.DXA1 = m.SKan_ArcA1.DX, c.DYA1 = m.SKan_ArcA1.DY;
  c.RA2 = m.SKan_ArcA2.R, c.LA2 = m.SKan_ArcA2.Len;
  c.RB1 = m.SKan_ArcB1.R, c.LB1 = m.SKan_ArcB1.Len, c.DXB1 = m.SKan_ArcB1.DX, c.DYB1 = m.SKan_ArcB1.DY;
  c.RB2 = m.SKan_ArcB2.R, c.LB2 = m.SKan_ArcB2.Len, c.TB2 = m.SKan_ArcB2.Ang;
  c.DA = m.SKan_DiagA.Len, c.DB = m.SKan_DiagB.Len;
  c.W1 = s.W1, c.W2 = s.W2, c.F2 = s.F2;
  const double halfA1 = c.DA / 2 + c.LA1, halfB1 = c.DB / 2 + c.LB1;
  const double halfA2 = c.DA / 2 + c.LA2, halfB2 = c.DB / 2 + c.LB2;
  // These two halves are the divisors of r and s below; the negated test also stops a NaN.
  if (!(halfA1 > 0) || !(halfB2 > 0)) {
    throw Tenkai_Error(Tenkai_Msg::SKan_Rib_Half, Tenkai_Shape);
  }
  // With halves of 300 on B and 400 on A, r is 0.75, so a pitch of 300 on A takes 225 on B.
  c.r = halfB1 / halfA1;
  c.s = halfA2 / halfB2;
  c.a1 = c.S1, c.a2 = c.a1 + c.LA1, c.a3 = c.a2 + c.DA / 2, c.a4 = c.a3 + c.DA / 2, c.a5 = c.a4 + c.LA2;
  c.a6 = c.a5 + c.S2;
  c.b1 = c.S1, c.b2 = c.b1 + c.LB1, c.b3 = c.b2 + c.DB / 2, c.b4 = c.b3 + c.DB / 2, c.b5 = c.b4 + c.LB2;
  c.b6 = c.b5 + c.S2;
  return c;
}

// A length x of pitch measured on side B's second half, as a length along side A: by s over that half,
// one to one on the straight at end 2 beyond it.
double On_A_From_B(const Curve& c, double x) {
  // Both formulas meet at halfB2, so there is no jump. With halfB2 400, s 0.5 and side A's half
  // 200, x = 500 gives 200 + 100 = 300.
  const double halfB2 = c.DB / 2 + c.LB2;
  return x <= halfB2 ? x * c.s : c.DA / 2 + c.LA2 + (x - halfB2);
}

// `next` is measured along the point's own side, so it can differ from Pitch where the other side
// sets the spacing.
struct Point {
  double X = 0, Y = 0, Off = 0, Rest = 0, Ang = 0, next = 0;
};

// Finds the segment holding position t by testing the running lengths in rising order; a position
// exactly on a joint belongs to the earlier segment.
Point Side_A(const Curve& c, double t) {
  Point p;
  if (t <= c.a1) {
    p.Off = t, p.X = 0, p.Y = t, p.Rest = c.S1 - p.Off;
    if (p.Rest >= Pitch || c.LA1 + c.DA >= Pitch - p.Rest) {
      p.next = Pitch;
    } else {
      // Past bend 2: side A's half one to one, the rest measured on side B.
      const double own = p.Rest + c.LA1 + c.DA / 2;
      p.next = own + On_A_From_B(c, Pitch - own);
    }
  } else if (t <= c.a2) {
    p.Off = t - c.a1;
    p.Ang = Arc_Deg(p.Off, c.RA1);
    p.X = c.RA1 - Mul_Cos(c.RA1, p.Ang);
    p.Y = c.S1 + Mul_Sin(c.RA1, p.Ang);
    p.Rest = c.LA1 - p.Off;
    // With Rest 100, DA / 2 80 and s 0.5, 120 of the pitch lies past the middle and counts 60 on
    // side A, so next is 240.
    p.next = p.Rest >= Pitch || c.DA / 2 >= Pitch - p.Rest ? Pitch
                                                            : p.Rest + c.DA / 2 + On_A_From_B(c, Pitch - p.Rest - c.DA / 2);
  } else if (t <= c.a4) {
    const bool first = t <= c.a3;
    // Off restarts at the middle of the diagonal because the spacing rule changes there, while
    // `along` keeps counting from the diagonal's start to place the point.
    p.Off = t - (first ? c.a2 : c.a3);
    const double along = (first ? 0 : c.DA / 2) + p.Off;
    p.Ang = 90 - c.TA1;
    p.X = c.DXA1 + Mul_Cos(along, p.Ang);
    p.Y = c.S1 + c.DYA1 + Mul_Sin(along, p.Ang);
    p.Rest = c.DA / 2 - p.Off;
    const double p3 = Pitch * c.s;
    if (first) {
      p.next = p.Rest >= Pitch ? Pitch : p.Rest + On_A_From_B(c, Pitch - p.Rest);
    } else {
      // What runs past arc 2 is divided by s to become full pitch length again on the straight.
      // With s 0.5, p3 150, Rest 40 and LA2 60, the 50 left over counts 100, so next is 200.
      p.next = p.Rest >= p3 || p3 - p.Rest <= c.LA2 ? p3 : p.Rest + c.LA2 + (p3 - p.Rest - c.LA2) / c.s;
    }
  } else if (t <= c.a5) {
    // Measured back from the arc's end, so the angle falls to 0 there and the point meets the
    // straight at X = F2; Off is then also the rest ahead.
    p.Off = c.LA2 - (t - c.a4);
    p.Ang = Arc_Deg(p.Off, c.RA2);
    p.X = c.F2 - c.RA2 + Mul_Cos(c.RA2, p.Ang);
    p.Y = c.S1 + c.L - Mul_Sin(c.RA2, p.Ang);
    p.Rest = p.Off;
    const double p3 = Pitch * c.s;
    p.next = p.Rest >= p3 ? p3 : p.Rest + (p3 - p.Rest) / c.s;
  } else {
    p.Off = t - c.a5, p.X = c.F2, p.Y = c.S1 + c.L + p.Off, p.Rest = c.S2 - p.Off;
    p.next = Pitch;
  }
  return p;
}

// The counterpart of Side_A: here the first half is scaled by r, and from the middle of the
// diagonal on the pitch is the full 300.
Point Side_B(const Curve& c, double t) {
  Point p;
  const double halfB1 = c.DB / 2 + c.LB1;
  const double p2 = Pitch * c.r;
  if (t <= c.b1) {
    p.Off = t, p.X = c.W1, p.Y = t, p.Rest = c.S1 - p.Off;
    if (p.Rest >= Pitch) {
      p.next = Pitch;
    } else if (halfB1 >= (Pitch - p.Rest) * c.r) {
      p.next = p.Rest + (Pitch - p.Rest) * c.r;
    } else {
      // The pitch runs past the whole first half, which uses up halfB1 / r of it. With Rest 50,
      // halfB1 100 and r 0.5, 250 - 200 = 50 remains, so next is 200.
      p.next = p.Rest + halfB1 + (Pitch - p.Rest - halfB1 / c.r);
    }
  } else if (t <= c.b2) {
    p.Off = t - c.b1;
    p.Ang = Arc_Deg(p.Off, c.RB1);
    p.X = c.W1 + c.RB1 - Mul_Cos(c.RB1, p.Ang);
    p.Y = c.S1 + Mul_Sin(c.RB1, p.Ang);
    p.Rest = c.LB1 - p.Off;
    // Past the middle the remainder is divided by r to return to full pitch length: with r 0.5, p2
    // 150, Rest 60 and DB / 2 50, the last 40 counts 80 and next is 190.
    p.next = p.Rest >= p2 || c.DB / 2 >= p2 - p.Rest ? p2 : p.Rest + c.DB / 2 + (p2 - p.Rest - c.DB / 2) / c.r;
  } else if (t <= c.b4) {
    const bool first = t <= c.b3;
    p.Off = t - (first ? c.b2 : c.b3);
    const double along = (first ? 0 : c.DB / 2) + p.Off;
    p.Ang = 90 - c.TB2;
    p.X = c.W1 + c.DXB1 + Mul_Cos(along, p.Ang);
    p.Y = c.S1 + c.DYB1 + Mul_Sin(along, p.Ang);
    p.Rest = c.DB / 2 - p.Off;
    p.next = !first ? Pitch : p.Rest >= p2 ? p2 : p.Rest + (p2 - p.Rest) / c.r;
  } else if (t <= c.b5) {
    p.Off = c.LB2 - (t - c.b4);
    p.Ang = Arc_Deg(p.Off, c.RB2);
    p.X = c.F2 + c.W2 - c.RB2 + Mul_Cos(c.RB2, p.Ang);
    p.Y = c.S1 + c.L - Mul_Sin(c.RB2, p.Ang);
    p.Rest = p.Off;
    p.next = Pitch;
  } else {
    p.Off = t - c.b5, p.X = c.F2 + c.W2, p.Y = c.S1 + c.L + p.Off, p.Rest = c.S2 - p.Off;
    p.next = Pitch;
  }
  return p;
}

}  // namespace skan_ribs_detail

void SKan_Rib_Pos(const Size_View& s, int16_t& count) {
  using namespace skan_ribs_detail;
  SKan_Module& m = SKan_M;
  // The outer length joins side A's first half to side B's second half, the halves on which the
  // pitch is a true 300.
  const double T = (m.SKan_S1 + m.SKan_ArcA1.Len + m.SKan_DiagA.Len / 2) +
                   (m.SKan_S2 + m.SKan_ArcB2.Len + m.SKan_DiagB.Len / 2);
  // A run of tens of metres takes more ribs than the rib list, or the count an Integer holds: the item is
  // too long to lay, as when the list itself fills.
  const double ribs = Round_Up(T / Pitch, 0) - 1;
  // Tested before the conversion to an integer, and negated so that a NaN is refused too.
  if (!(ribs < static_cast<double>(Tenkai_List_Size)))
    throw Tenkai_Error(Tenkai_Msg::List_Full, "SKan_RibPos " + std::to_string(Tenkai_List_Size));
  const int n = vb::CInt(ribs);
  count = static_cast<int16_t>(n);
  // Sized before the early return, so an item without ribs does not keep the ribs of the one
  // before.
  Rib_Table_Size(m.SKan_RibPos1, n);
  Rib_Table_Size(m.SKan_RibPos2, n);
  if (n <= 0) return;
  const Curve c = Curve_Of(s, m);
  // T = 1000 gives 3 ribs and (1000 - 600) / 2 = 200, which puts them at 200, 500 and 800 of the
  // outer length.
  const double first = (T - (n - 1) * Pitch) / 2;
  Rib_Pass(m.SKan_RibPos1, n, first, [&c](double t) { return Side_A(c, t); });
  // Side B starts where its first half takes the first rib by r; beyond that half it counts on its own.
  double tB = first;
  if (first > c.S1) {
    const double halfA1 = c.DA / 2 + c.LA1, halfB1 = c.DB / 2 + c.LB1;
    // With S1 100, first 200 and r 0.75, side B starts at 100 + 75 = 175.
    tB = first - c.S1 <= halfA1 ? c.S1 + (first - c.S1) * c.r : c.S1 + halfB1 + (first - c.S1 - halfA1);
  }
  Rib_Pass(m.SKan_RibPos2, n, tB, [&c](double t) { return Side_B(c, t); });
}

// Takes its pitches from the plate ribs, so SKan_Rib_Pos must have run and count must not exceed
// what it returned.
void SKan_Rib_Side(const Size_View& s, int16_t side, int16_t count, double sign1, double sign2, double slope1,
                   double slope2) {
  SKan_Module& m = SKan_M;
  if (side != 1 && side != 2) return;
  const bool outer = side == 1;
  Rib_Side_Edges(outer ? m.SKan_RibPos1 : m.SKan_RibPos2, outer ? m.SKan_RibEnd1A : m.SKan_RibEnd2A,
                 outer ? m.SKan_RibEnd1B : m.SKan_RibEnd2B, count, sign1, sign2, slope1, slope2, s.H1);
}

}  // namespace mrx6
