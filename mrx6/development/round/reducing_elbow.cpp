// The reducing round elbow 丸異径ｴﾙﾎﾞ. The side view (IkeiErubo_Calc) gives the throat and heel vertex
// of every joint. Each joint is an oblique cut through a circular section: its points are formed at the
// n + 1 generators of half the circumference, from the throat (k = 0) to the heel (k = n), in 3-D, with
// the developed length between neighbours. The end pieces are cylinders and are laid out by parallel
// lines; a middle piece is triangulated between the point rows of its two joints, half a band from its
// centre generator to its seam and mirrored, so that its developed edges are exactly as long as the
// joint curves the neighbouring pieces are cut to.
//
// The seam alternates: piece 1 and every odd piece have it on the throat (the heel at the centre of the
// band), every even piece on the heel. Every piece's centre lies on the line x = US + G1.
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/round/marking_texts.h"
#include "mrx6/development/round/piece_parts.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/core/view.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/figures/round/elbow_geometry.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

// A named namespace: the round sources build outside the unity batches, but the short names must not
// meet the other round files'.
namespace maru_ikei {

using namespace maru_pieces;

constexpr double Curve_First = 256, Curve_Last = 512, Long_Edge = 3072;

int Rows() { return static_cast<int>(std::nearbyint(Maru_M.n)); }
int Pieces() { return static_cast<int>(std::nearbyint(Maru_M.P)); }


// ---- The entry's tables.

void Joint_Tables() {
  Maru_Module& m = Maru_M;
  Maru_IkeiErubo_Tables& e = m.IE;
  const int P = Pieces();
  const Maru_Pts& in = e.IkeiErubo_InnerPts;
  const Maru_Pts& out = e.IkeiErubo_OuterPts;
  for (int F = 2; F <= P; ++F) {
    const auto j = static_cast<std::size_t>(F - 1);
    const Maru_PtRec& T = in[static_cast<std::size_t>(F)];
    const Maru_PtRec& H = out[static_cast<std::size_t>(F)];
    e.MaruIkei_JointDX[j] = H.Pt_X - T.Pt_X;
    e.MaruIkei_JointDY[j] = H.Pt_Y - T.Pt_Y;
    e.MaruIkei_JointDir[j] = Atn_Deg(e.MaruIkei_JointDY[j], e.MaruIkei_JointDX[j]);
    const double len = std::sqrt(e.MaruIkei_JointDY[j] * e.MaruIkei_JointDY[j] + e.MaruIkei_JointDX[j] * e.MaruIkei_JointDX[j]);
    if (F == 2) {
      e.MaruIkei_JointHalfGirth[j] = PI * e.D1 / 2;
    } else if (F <= P - 1) {
      // A strongly reducing elbow tilts its cut against the joint line's own direction; a nearly
      // parallel one by half the bend angle between its vertices.
      e.MaruIkei_JointTilt[j] = e.D1 - e.D2 > 15 ? e.MaruIkei_JointDir[j] - T.Pt_Ang
                                                 : (T.Pt_Ang - in[static_cast<std::size_t>(F - 1)].Pt_Ang) / 2;
      e.MaruIkei_JointLen[j] = len;
      e.MaruIkei_JointDia[j] = Mul_Cos(len, e.MaruIkei_JointTilt[j]);
      e.MaruIkei_JointHalfGirth[j] = PI * e.MaruIkei_JointDia[j] / 2;
    } else {
      e.MaruIkei_JointHalfGirth[j] = PI * e.D2 / 2;
      if (m.Theta != 90) {
        e.MaruIkei_JointTilt[j] = m.Theta - e.MaruIkei_JointDir[j];
        e.MaruIkei_JointDia[j] = e.D2;
        e.MaruIkei_JointLen[j] = len;
      }
    }
    e.MaruIkei_JointStep[j] = e.MaruIkei_JointHalfGirth[j] / m.n;
  }
}

double Distance(const Maru_PtRec& a, const Maru_PtRec& b) {
  return std::sqrt((b.Pt_X - a.Pt_X) * (b.Pt_X - a.Pt_X) + (b.Pt_Y - a.Pt_Y) * (b.Pt_Y - a.Pt_Y));
}

void End_Values() {
  Maru_Module& m = Maru_M;
  Maru_IkeiErubo_Tables& e = m.IE;
  const auto P = static_cast<std::size_t>(Pieces());
  e.MaruIkei_Lt1 = e.IkeiErubo_InnerPts[2].Pt_Y;
  e.MaruIkei_Lh1 = e.IkeiErubo_OuterPts[2].Pt_Y;
  e.MaruIkei_LtP = Distance(e.IkeiErubo_InnerPts[P], e.IkeiErubo_InnerPts[P + 2]);
  e.MaruIkei_LhP = Distance(e.IkeiErubo_OuterPts[P], e.IkeiErubo_OuterPts[P + 2]);
  e.MaruIkei_Tau1 = e.MaruIkei_JointDir[1];
  e.MaruIkei_TauP = m.Theta >= 90 ? e.MaruIkei_JointDir[P - 1] : m.Theta - e.MaruIkei_JointDir[P - 1];
}

// The section curve of every joint at the generators k = 0..n, throat to heel.
void Joint_Points() {
  Maru_Module& m = Maru_M;
  Maru_IkeiErubo_Tables& e = m.IE;
  const int n = Rows(), P = Pieces();
  e.MaruIkei_JointPts.assign(static_cast<std::size_t>(n) + 1, {});
  for (int jj = 1; jj <= P - 1; ++jj) {
    const auto j = static_cast<std::size_t>(jj);
    const Maru_PtRec& T = e.IkeiErubo_InnerPts[j + 1];
    const double dir = e.MaruIkei_JointDir[j], tilt = e.MaruIkei_JointTilt[j], step = e.MaruIkei_JointStep[j];
    const bool last = jj == P - 1;
    const bool level_last = last && m.Theta == 90;
    double phi = 0;
    for (int kk = 0; kk <= n; ++kk) {
      if (kk > 0) phi += m.dPhi;  // a running sum, as the shop's tables are built
      MaruIkei_JointPt& p = e.MaruIkei_JointPts[static_cast<std::size_t>(kk)][j];
      if (jj == 1) {
        const double u = e.r1 - Mul_Cos(e.r1, phi);
        p.X = T.Pt_X + u;
        p.Y = T.Pt_Y + Mul_Tan(u, dir);
        p.Z = Mul_Sin(e.r1, phi);
      } else if (!last) {
        const double rho = e.MaruIkei_JointDia[j] / 2;
        const double v = rho - Mul_Cos(rho, phi);
        const double q = Div_Cos(v, tilt);
        p.X = T.Pt_X + Mul_Cos(q, dir);
        p.Y = T.Pt_Y + Mul_Sin(q, dir);
        p.Z = Mul_Sin(rho, phi);
        p.AxialOfs = Mul_Tan(v, tilt);
      } else {
        const double w = e.r2 - Mul_Cos(e.r2, phi);
        if (level_last) {
          p.X = T.Pt_X + Div_Tan(w, dir);
          p.Y = T.Pt_Y + w;
        } else {
          const double q = Div_Cos(w, tilt);
          p.X = T.Pt_X + Mul_Cos(q, dir);
          p.Y = T.Pt_Y + Mul_Sin(q, dir);
          p.AxialOfs = Mul_Tan(w, tilt);
        }
        p.Z = Mul_Sin(e.r2, phi);
      }
      if (kk == 0) {
        p.SegLen = step;
      } else {
        const MaruIkei_JointPt& b = e.MaruIkei_JointPts[static_cast<std::size_t>(kk - 1)][j];
        // The change along the piece: Y on the upright first piece, X on the level last piece of a right
        // angle, the offset from the square section elsewhere.
        const double d = jj == 1 ? p.Y - b.Y : (level_last ? p.X - b.X : p.AxialOfs - b.AxialOfs);
        p.SegLen = std::sqrt(step * step + d * d);
      }
      for (double v : {p.X, p.Y, p.Z, p.SegLen, p.AxialOfs}) Finite(v);
    }
  }
}


// ---- The end pieces.


// The cut table of a cylinder D at cut angle τ over its half girth: the rises dz(1..n) from the throat.
// Also the notch's slope, half width and rise, which stay in the frame like every round layout's.
std::vector<double> Rises(double D, double tau, double e_step) {
  Maru_Module& m = Maru_M;
  const int n = Rows();
  std::vector<double> dz(static_cast<std::size_t>(n) + 1, 0.0);
  double phi = 0, z_before = 0;
  for (int k = 1; k <= n; ++k) {
    phi += m.dPhi;
    const double z = Mul_Tan(D / 2 - Mul_Cos(D / 2, phi), tau);
    dz[static_cast<std::size_t>(k)] = z - z_before;
    z_before = z;
    Finite(z);
  }
  m.Beta = Atn_Deg(dz[static_cast<std::size_t>(n)], e_step);
  m.cw = m.CVW;
  m.ch = Mul_Tan(m.cw, m.Beta);
  return dz;
}


// The cut curve of piece 1 from the throat at the left edge over the heel to the throat at the right
// edge, rising then falling; with the centre notch the steps beside the heel stop cw short on their own
// line and a V of CVH points into the plate: down (ny = −1) from a cut at the top of the plate, up
// (ny = +1) from one at the bottom. `sx` turns the girth steps (−1: travelled leftwards).
Moves Cut_Curve(const std::vector<double>& dz, double e_step, double sx, double ny) {
  const Maru_Module& m = Maru_M;
  const int n = Rows();
  const bool notch = m.CP == 1.0;
  Moves c;
  for (int k = 1; k <= n; ++k) {
    const double d = dz[static_cast<std::size_t>(k)];
    if (k == n && notch) {
      c.push_back({sx * (e_step - m.cw), d - m.ch, Curve_Last});
      c.push_back({sx * m.cw, ny * m.CVH, 0});
    } else {
      c.push_back({sx * e_step, d, k == 1 ? Curve_First : 0});
    }
  }
  for (int k = n; k >= 1; --k) {
    const double d = dz[static_cast<std::size_t>(k)];
    if (k == n && notch) {
      c.push_back({sx * m.cw, -ny * m.CVH, 0});
      c.push_back({sx * (e_step - m.cw), -(d - m.ch), Curve_First});
    } else {
      c.push_back({sx * e_step, -d, k == 1 ? Curve_Last : 0});
    }
  }
  return c;
}

// The moves of the cut curve without the notch, for the inner shape and the area.
Moves Plain_Curve(const std::vector<double>& dz, double e_step, double sx, double sy) {
  const int n = Rows();
  Moves c;
  for (int k = 1; k <= n; ++k) c.push_back({sx * e_step, sy * dz[static_cast<std::size_t>(k)], 0});
  for (int k = n; k >= 1; --k) c.push_back({sx * e_step, -sy * dz[static_cast<std::size_t>(k)], 0});
  return c;
}


// The seam strips and the straight end of an end piece or an even last piece: up the left strip edge H,
// the top (the straight end, or `top` moves for piece 1's cut), down the right strip edge, then `bottom`
// moves and back along the left strip. Shared by the three cylinder layouts, which differ only in what
// lies between the strips at the top and at the bottom.
void Cylinder_Outline(double x0, double H, double Hg, const Moves* top, const Moves* bottom) {
  const Maru_Module& m = Maru_M;
  const bool us = m.US > 0, uw = m.UW > 0;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, x0, us && m.KP == 2 ? m.CSW : 0});
  auto body_top = [&] {
    if (top) {
      for (const Move& mv : *top) Out(mv.dx, mv.dy, mv.flags);
    } else {
      Out(2 * Hg, 0);
    }
  };
  auto body_bottom = [&] {
    if (bottom) {
      for (const Move& mv : *bottom) Out(mv.dx, mv.dy, mv.flags);
    } else {
      Out(-2 * Hg, 0);
    }
  };
  if (m.KP == 1) {
    Out(0, H, Long_Edge);
    if (us) Out(m.US - m.VW, 0), Out(m.VW, -m.VH), Out(0, m.VH);
    body_top();
    if (uw) Out(0, -m.VH), Out(m.VW, m.VH), Out(m.UW - m.VW, 0);
    Out(0, -H, Long_Edge);
    if (uw) Out(-(m.UW - m.VW), 0), Out(-m.VW, m.VH), Out(0, -m.VH);
    body_bottom();
    if (us) Out(0, m.VH), Out(-m.VW, -m.VH), Out(-(m.US - m.VW), 0);
  } else if (m.KP == 2) {
    if (us) {
      Out(0, H - 2 * m.CSW, Long_Edge), Out(m.US, m.CSW);
    } else {
      Out(0, H, Long_Edge);
    }
    body_top();
    if (uw) {
      Out(m.UW, -m.CWW), Out(0, -(H - 2 * m.CWW), Long_Edge), Out(-m.UW, -m.CWW);
    } else {
      Out(0, -H, Long_Edge);
    }
    body_bottom();
    if (us) Out(-m.US, m.CSW);
  } else if (top) {
    // The plain form keeps the strips' moves even for a strip of width 0.
    Out(0, H, Long_Edge), Out(m.US, 0);
    body_top();
    Out(m.UW, 0), Out(0, -H, Long_Edge), Out(-(2 * Hg + m.UW + m.US), 0);
  } else {
    Out(0, H, Long_Edge), Out(2 * Hg + m.UW + m.US, 0), Out(0, -H, Long_Edge), Out(-m.UW, 0);
    body_bottom();
    Out(-m.US, 0);
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
}

}  // namespace maru_ikei

using maru_pieces::Two_Diameter_Division;

void MaruIkeiErubo_Layout1(double D, double Lt, double Lh, int16_t i) {
  using namespace maru_ikei;
  const Maru_Module& m = Maru_M;
  const Maru_IkeiErubo_Tables& t = m.IE;
  const double Hg = t.G1, e = t.s1, x0 = 0;
  const double Ae = Pieces() == 3 ? m.HW : m.HS;
  const std::vector<double> dz = Rises(D, t.MaruIkei_Tau1, e);
  const Moves cut = Cut_Curve(dz, e, 1, -1);
  Cylinder_Outline(x0, Lt + Ae, Hg, &cut, nullptr);

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, m.US, 0});
  Kei_Move(0, Lt);
  for (const Move& mv : Plain_Curve(dz, e, 1, 1)) Kei_Move(mv.dx, mv.dy);
  Kei_Move(0, -(Lt - m.S1));
  Kei_Move(-2 * Hg, 0);  // where the inlet straight ends
  Kei_Line(2 * Hg, 0);
  Kei_Move(0, -m.S1);
  Kei_Move(-2 * Hg, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Rib_Start(x0 + m.US, 0, true);
  const int16_t M = Maru_Marking_Mode;
  const Strips s = Strips_Of();
  if (M == 1 || (M == 2 && s == Strips::None)) {
    Rib_Move(Hg, 0), Rib_Line(0, Ae + Lh);
  } else if (M == 2 && s == Strips::Right) {
    Rib_Move(Hg, 0), Rib_Line(0, Ae + Lh), Rib_Move(Hg, Lt - Lh), Rib_Line(0, -(Ae + Lt));
  } else if (M == 2 && s == Strips::Left) {
    Rib_Line(0, Ae + Lt), Rib_Move(Hg, Lh - Lt), Rib_Line(0, -(Ae + Lh));
  } else if (M == 2 && s == Strips::Both) {
    Rib_Line(0, Ae + Lt), Rib_Move(Hg, Lh - Lt), Rib_Line(0, -(Ae + Lh)), Rib_Move(Hg, 0), Rib_Line(0, Ae + Lt);
  } else if (M == 3) {
    Seam_Rib_Lines(s, 2 * Hg, Ae + Lt);
  }
  Rib_End();

  Moves area{{0, Ae + Lt}, {m.US, 0}};
  for (const Move& mv : Plain_Curve(dz, e, 1, 1)) area.push_back(mv);
  area.insert(area.end(), {{m.UW, 0}, {0, -(Ae + Lt)}, {-(2 * Hg + m.UW + m.US), 0}});
  Store_Area(i, Area_Of(area));
}

void MaruIkeiErubo_Layout2(double D, double Lt, double Lh, int16_t i) {
  using namespace maru_ikei;
  const Maru_Module& m = Maru_M;
  const Maru_IkeiErubo_Tables& t = m.IE;
  const double Hg = t.G2, e = t.s2, x0 = (m.US + t.G1) - (m.US + t.G2);
  // The cut of the last joint against piece P's own section, whatever the piece count.
  const double tau = m.Theta - t.MaruIkei_JointDir[static_cast<std::size_t>(Pieces() - 1)];
  const std::vector<double> dz = Rises(D, tau, e);
  Moves cut = Cut_Curve(dz, e, 1, -1);
  for (Move& mv : cut) mv = {-mv.dx, -mv.dy, mv.flags};  // the same cut turned half a turn
  Cylinder_Outline(x0, Lt + m.HW, Hg, nullptr, &cut);

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x0 + m.US, m.HW});
  Kei_Move(0, Lt - m.S2);
  Kei_Move(2 * Hg, 0);  // where the outlet straight begins
  Kei_Line(-2 * Hg, 0);
  Kei_Move(0, m.S2);
  Kei_Move(2 * Hg, 0);
  Kei_Move(0, -Lt);
  for (const Move& mv : Plain_Curve(dz, e, -1, -1)) Kei_Move(mv.dx, mv.dy);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Rib_Start(x0 + m.US, 0, true);
  const double HW = m.HW;
  const int16_t M = Maru_Marking_Mode;
  const Strips s = Strips_Of();
  if (M == 1 || (M == 2 && s == Strips::None)) {
    Rib_Move(Hg, Lt - Lh), Rib_Line(0, HW + Lh);
  } else if (M == 2 && s == Strips::Right) {
    Rib_Move(Hg, Lt - Lh), Rib_Line(0, HW + Lh), Rib_Move(Hg, 0), Rib_Line(0, -Lt);
  } else if (M == 2 && s == Strips::Left) {
    Rib_Line(0, HW + Lt), Rib_Move(Hg, 0), Rib_Line(0, -Lh);
  } else if (M == 2 && s == Strips::Both) {
    Rib_Line(0, HW + Lt), Rib_Move(Hg, 0), Rib_Line(0, -Lh), Rib_Move(Hg, Lh - Lt - HW), Rib_Line(0, HW + Lt);
  } else if (M == 3) {
    Seam_Rib_Lines(s, 2 * Hg, HW + Lt);
  }
  Rib_End();

  Moves area{{0, HW + Lt}, {2 * Hg + m.US + m.UW, 0}, {0, -(HW + Lt)}, {-m.UW, 0}};
  for (const Move& mv : Plain_Curve(dz, e, -1, -1)) area.push_back(mv);
  area.push_back({-m.US, 0});
  Store_Area(i, Area_Of(area));
}

void MaruIkeiErubo_Layout3(double D, double Lt, double Lh, int16_t i) {
  using namespace maru_ikei;
  const Maru_Module& m = Maru_M;
  const Maru_IkeiErubo_Tables& t = m.IE;
  const double Hg = t.G2, e = t.s2, x0 = (m.US + t.G1) - (m.US + t.G2);
  const double gamma = m.Theta - t.MaruIkei_TauP;
  const double HW = m.HW, H = Lh + HW;
  const std::vector<double> dz = Rises(D, gamma, e);
  // The oblique end travelled leftwards from the lower right body corner, rising to the throat at the
  // centre and falling back; its notch points up into the plate.
  const Moves cut = Cut_Curve(dz, e, -1, 1);
  Cylinder_Outline(x0, H, Hg, nullptr, &cut);

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x0 + m.US, HW});
  Kei_Move(0, Lh - m.S2);
  Kei_Move(2 * Hg, 0);  // where the outlet straight begins
  Kei_Line(-2 * Hg, 0);
  Kei_Move(0, m.S2);
  Kei_Move(2 * Hg, 0);
  Kei_Move(0, -Lh);
  for (const Move& mv : Plain_Curve(dz, e, -1, 1)) Kei_Move(mv.dx, mv.dy);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Rib_Start(x0 + m.US, 0, true);
  const int16_t M = Maru_Marking_Mode;
  const Strips s = Strips_Of();
  if (M == 1 || (M == 2 && s == Strips::None)) {
    Rib_Move(Hg, Lh - Lt), Rib_Line(0, HW + Lt);
  } else if (M == 2 && s == Strips::Both) {
    Rib_Line(0, HW + Lh), Rib_Move(Hg, 0), Rib_Line(0, -(HW + Lt)), Rib_Move(Hg, -(Lh - Lt)), Rib_Line(0, HW + Lh);
  } else if (M == 2 && s == Strips::Left) {
    Rib_Line(0, HW + Lh), Rib_Move(Hg, 0), Rib_Line(0, -(HW + Lt));
  } else if (M == 2 && s == Strips::Right) {
    Rib_Move(Hg, Lh - Lt), Rib_Line(0, HW + Lt), Rib_Move(Hg, 0), Rib_Line(0, -(HW + Lh));
  } else if (M == 3) {
    Seam_Rib_Lines(s, 2 * Hg, HW + Lh);
  }
  Rib_End();

  Moves area{{0, H}, {2 * Hg + m.UW + m.US, 0}, {0, -H}, {-m.UW, 0}};
  for (const Move& mv : Plain_Curve(dz, e, -1, 1)) area.push_back(mv);
  area.push_back({-m.US, 0});
  Store_Area(i, Area_Of(area));
}

namespace maru_ikei {

// ---- The middle pieces.

struct Middle_Plan {
  bool odd;  // seam on the throat, heel generator at the centre
  int kc, ks;
  std::vector<MaruIkei_DevPt>* upper;
  std::vector<MaruIkei_DevPt>* lower;
  std::vector<MaruIkei_DevEdge>* edge;
  int K(int j) const { return odd ? kc - j : j; }  // generator j steps from the centre
};

Pt Second_Cross(double r1, Pt c1, double r2, Pt c2) {
  double xa = 0, ya = 0, xb = 0, yb = 0;
  Circle_Cross(r1, c1.x, c1.y, r2, c2.x, c2.y, xa, ya, xb, yb);
  return {xb, yb};
}

void Layout_Middle(int16_t i, bool odd) {
  Maru_Module& m = Maru_M;
  Maru_IkeiErubo_Tables& t = m.IE;
  const int n = Rows();
  const auto rows = static_cast<std::size_t>(n) + 1;
  Middle_Plan pl{odd, odd ? n : 0, odd ? 0 : n, odd ? &t.MaruIkei_OddUpper : &t.MaruIkei_EvenUpper,
                 odd ? &t.MaruIkei_OddLower : &t.MaruIkei_EvenLower, odd ? &t.MaruIkei_OddEdge : &t.MaruIkei_EvenEdge};
  std::vector<MaruIkei_DevPt>& up = *pl.upper;
  std::vector<MaruIkei_DevPt>& lo = *pl.lower;
  std::vector<MaruIkei_DevEdge>& ed = *pl.edge;
  t.MaruIkei_TriLen.assign(rows, {});
  up.assign(rows, {});
  lo.assign(rows, {});
  ed.assign(rows, {});
  const int P = Pieces();
  // The upper edge always carries HS; the lower HW, HS on the one middle piece of a three-piece elbow,
  // whose lower neighbour is piece 1 with its HW.
  const double HS = m.HS, Al = P == 3 && !odd ? m.HS : m.HW;

  // Generators between the point rows of the lower joint i − 1 (q) and the upper joint i (p).
  auto p_at = [&](int k) -> const MaruIkei_JointPt& {
    return t.MaruIkei_JointPts[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)];
  };
  auto q_at = [&](int k) -> const MaruIkei_JointPt& {
    return t.MaruIkei_JointPts[static_cast<std::size_t>(k)][static_cast<std::size_t>(i - 1)];
  };
  auto row = [&](int k) -> MaruIkei_TriRow& { return t.MaruIkei_TriLen[static_cast<std::size_t>(k)]; };
  for (int k = 0; k <= n; ++k) {
    const MaruIkei_JointPt &p = p_at(k), &q = q_at(k);
    MaruIkei_TriRow& r = row(k);
    r.SideLen = std::sqrt((p.X - q.X) * (p.X - q.X) + (p.Y - q.Y) * (p.Y - q.Y));
    r.TrueLen = std::sqrt(r.SideLen * r.SideLen + (p.Z - q.Z) * (p.Z - q.Z));
    if (k > 0) {
      const MaruIkei_JointPt& qb = q_at(k - 1);
      r.SideDiag = std::sqrt((p.X - qb.X) * (p.X - qb.X) + (p.Y - qb.Y) * (p.Y - qb.Y));
      r.TrueDiag = std::sqrt(r.SideDiag * r.SideDiag + (p.Z - qb.Z) * (p.Z - qb.Z));
    }
    r.UpperSeg = p.SegLen;
    r.LowerSeg = q.SegLen;
  }

  // Triangulation outward from the centre generator on the y axis; each new point on the right of the
  // side already laid.
  std::vector<Pt> U(rows), L(rows);
  auto at = [](std::vector<Pt>& v, int k) -> Pt& { return v[static_cast<std::size_t>(k)]; };
  auto dev = [](std::vector<MaruIkei_DevPt>& v, int k, Pt to, Pt from) {
    v[static_cast<std::size_t>(k)] = {to.x - from.x, to.y - from.y, to.x, to.y};
  };
  at(L, pl.kc) = {0, 0};
  at(U, pl.kc) = {0, row(pl.kc).TrueLen};
  dev(up, pl.kc, at(U, pl.kc), at(U, pl.kc));
  dev(lo, pl.kc, at(L, pl.kc), at(L, pl.kc));
  for (int j = 1; j <= n; ++j) {
    const int k = pl.K(j), kb = pl.K(j - 1);
    if (odd) {
      // Generator k + 1 laid; the lower joint's segment and the diagonal of row k + 1 give L_k.
      at(L, k) = Second_Cross(row(kb).LowerSeg, at(L, kb), row(kb).TrueDiag, at(U, kb));
      at(U, k) = Second_Cross(row(k).TrueLen, at(L, k), row(kb).UpperSeg, at(U, kb));
    } else {
      at(U, k) = Second_Cross(row(k).TrueDiag, at(L, kb), row(k).UpperSeg, at(U, kb));
      at(L, k) = Second_Cross(row(k).LowerSeg, at(L, kb), row(k).TrueLen, at(U, k));
    }
    dev(up, k, at(U, k), at(U, kb));
    dev(lo, k, at(L, k), at(L, kb));
    for (double v : {at(U, k).x, at(U, k).y, at(L, k).x, at(L, k).y}) Finite(v);
  }

  // Generator directions and the allowance edges on each generator produced beyond its two ends.
  std::vector<double> alpha(rows, 0.0);
  std::vector<Pt> E1(rows), E2(rows);
  for (int k = 0; k <= n; ++k) {
    const Pt u = at(U, k), l = at(L, k);
    // The centre generator stands exactly upright; so does any other that develops upright, which the
    // arctangent of a zero run would lay flat.
    double a = 90;
    if (k != pl.kc && l.x - u.x != 0) a = Atn_Deg(u.y - l.y, l.x - u.x);
    alpha[static_cast<std::size_t>(k)] = a;
    if (a >= 0) {
      at(E1, k) = {u.x - Mul_Cos(HS, a), u.y + Mul_Sin(HS, a)};
      at(E2, k) = {l.x + Mul_Cos(Al, a), l.y - Mul_Sin(Al, a)};
    } else {
      at(E1, k) = {u.x + Mul_Cos(HS, a), u.y + Mul_Sin(HS, std::fabs(a))};
      at(E2, k) = {l.x - Mul_Cos(Al, a), l.y - Mul_Sin(Al, std::fabs(a))};
    }
  }
  for (int k = 0; k <= n; ++k) {
    MaruIkei_DevEdge& r = ed[static_cast<std::size_t>(k)];
    r.X1 = at(E1, k).x, r.Y1 = at(E1, k).y, r.X2 = at(E2, k).x, r.Y2 = at(E2, k).y;
  }
  for (int j = 1; j <= n; ++j) {
    const int k = pl.K(j), kb = pl.K(j - 1);
    MaruIkei_DevEdge& r = ed[static_cast<std::size_t>(k)];
    r.DX1 = at(E1, k).x - at(E1, kb).x, r.DY1 = at(E1, k).y - at(E1, kb).y;
    r.DX2 = at(E2, k).x - at(E2, kb).x, r.DY2 = at(E2, k).y - at(E2, kb).y;
  }

  // The seam end: the strips continue the last segment of each edge; corner cuts and V cuts measure
  // along the seam generator from the upper towards the lower end (and back from the lower end), so
  // that they lie on the strip and in the body whichever way the generator leans.
  const int ks = pl.ks;
  const Pt E1s = at(E1, ks), E2s = at(E2, ks);
  const double as = alpha[static_cast<std::size_t>(ks)];
  const MaruIkei_DevPt &us_row = up[static_cast<std::size_t>(ks)], &ls_row = lo[static_cast<std::size_t>(ks)];
  const double psi1 = Atn_Deg(us_row.DY, us_row.DX), psi2 = Atn_Deg(ls_row.DY, ls_row.DX);
  const Pt e1{Cos_Deg(psi1), Sin_Deg(psi1)}, e2{Cos_Deg(psi2), Sin_Deg(psi2)};
  const Pt g = as >= 0 ? Pt{Cos_Deg(as), -Sin_Deg(as)} : Pt{-Cos_Deg(as), Sin_Deg(as)};
  const Pt K1 = E1s + m.UW * e1, K2 = E2s + m.UW * e2, K3 = E1s + m.US * e1, K4 = E2s + m.US * e2;
  const Maru_RCorners& rc = t.RC;
  const double CSU = rc.CSU, CSD = rc.CSD, CWU = rc.CWU, CWD = rc.CWD;
  const Pt C_SU = K3 + CSU * g, C_SD = K4 - CSD * g, C_WU = K1 + CWU * g, C_WD = K2 - CWD * g;
  const Pt Au = E1s + m.VW * e1, Bu = E1s + m.VH * g, Ad = E2s + m.VW * e2, Bd = E2s - m.VH * g;
  const MaruIkei_DevEdge& centre_seg = ed[static_cast<std::size_t>(pl.K(1))];
  const double h1 = Mul_Tan(m.CVW, Atn_Deg(centre_seg.DY1, centre_seg.DX1));
  const double h2 = Mul_Tan(m.CVW, Atn_Deg(centre_seg.DY2, centre_seg.DX2));

  const double x0 = m.US + t.G1;
  const bool us = m.US > 0, uw = m.UW > 0, notch = m.CP == 1.0;
  auto seg = [](Pt a, Pt b, double flags = 0) { Out(b - a, flags); };
  auto edge = [&](int j) -> const MaruIkei_DevEdge& { return ed[static_cast<std::size_t>(pl.K(j))]; };

  // ---- Outline.
  const Pt S = us && rc.PSD == 2 ? C_SD : K4;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, x0 - S.x, S.y});
  if (us) {
    seg(Mir(rc.PSD == 2 ? C_SD : K4), Mir(rc.PSU == 2 ? C_SU : K3), Long_Edge);
    if (rc.PSU == 1) {
      seg(Mir(K3), Mir(Au)), seg(Mir(Au), Mir(Bu)), seg(Mir(Bu), Mir(E1s));
    } else if (rc.PSU == 2) {
      seg(Mir(C_SU), Mir(E1s));
    } else {
      seg(Mir(K3), Mir(E1s));
    }
  } else {
    seg(Mir(K4), Mir(K3), Long_Edge);
  }
  for (int j = n; j >= 1; --j) {
    const MaruIkei_DevEdge& r = edge(j);
    if (j == 1 && notch) {
      Out(r.DX1 - m.CVW, -(r.DY1 - h1), Curve_Last), Out(m.CVW, -m.CVH);
    } else {
      Out(r.DX1, -r.DY1, j == n ? Curve_First : 0);
    }
  }
  for (int j = 1; j <= n; ++j) {
    const MaruIkei_DevEdge& r = edge(j);
    if (j == 1 && notch) {
      Out(m.CVW, m.CVH), Out(r.DX1 - m.CVW, r.DY1 - h1, Curve_First);
    } else {
      Out(r.DX1, r.DY1, j == n ? Curve_Last : 0);
    }
  }
  if (uw) {
    if (rc.PWU == 1) {
      seg(E1s, Bu), seg(Bu, Au), seg(Au, K1);
    } else if (rc.PWU == 2) {
      seg(E1s, C_WU);
    } else {
      seg(E1s, K1);
    }
    seg(rc.PWU == 2 ? C_WU : K1, rc.PWD == 2 ? C_WD : K2, Long_Edge);
    if (rc.PWD == 1) {
      seg(K2, Ad), seg(Ad, Bd), seg(Bd, E2s);
    } else if (rc.PWD == 2) {
      seg(C_WD, E2s);
    } else {
      seg(K2, E2s);
    }
  } else {
    seg(K1, K2, Long_Edge);
  }
  for (int j = n; j >= 1; --j) {
    const MaruIkei_DevEdge& r = edge(j);
    if (j == 1 && notch) {
      Out(-(r.DX2 - m.CVW), -(r.DY2 - h2), Curve_Last), Out(-m.CVW, m.CVH);
    } else {
      Out(-r.DX2, -r.DY2, j == n ? Curve_First : 0);
    }
  }
  for (int j = 1; j <= n; ++j) {
    const MaruIkei_DevEdge& r = edge(j);
    if (j == 1 && notch) {
      Out(-m.CVW, -m.CVH), Out(-(r.DX2 - m.CVW), r.DY2 - h2, Curve_First);
    } else {
      Out(-r.DX2, r.DY2, j == n ? Curve_Last : 0);
    }
  }
  if (us) {
    if (rc.PSD == 1) {
      seg(Mir(E2s), Mir(Bd)), seg(Mir(Bd), Mir(Ad)), seg(Mir(Ad), Mir(K4));
    } else if (rc.PSD == 2) {
      seg(Mir(E2s), Mir(C_SD));
    } else {
      seg(Mir(E2s), Mir(K4));
    }
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // ---- Inner shape: the net piece.
  const Pt Ls = at(L, ks), Uks = at(U, ks), Lc = at(L, pl.kc), Uc = at(U, pl.kc);
  auto kei = [](Pt a, Pt b) { Kei_Move(b.x - a.x, b.y - a.y); };
  auto updev = [&](int j) -> const MaruIkei_DevPt& { return up[static_cast<std::size_t>(pl.K(j))]; };
  auto lodev = [&](int j) -> const MaruIkei_DevPt& { return lo[static_cast<std::size_t>(pl.K(j))]; };
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x0 - Ls.x, Ls.y});
  kei(Mir(Ls), Mir(Uks));
  for (int j = n; j >= 1; --j) Kei_Move(updev(j).DX, -updev(j).DY);
  for (int j = 1; j <= n; ++j) Kei_Move(updev(j).DX, updev(j).DY);
  kei(Uks, Ls);
  for (int j = n; j >= 1; --j) Kei_Move(-lodev(j).DX, -lodev(j).DY);
  for (int j = 1; j <= n; ++j) Kei_Move(-lodev(j).DX, lodev(j).DY);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // ---- Rib and fold lines, between points of the net piece.
  Rib_Start(x0 - Ls.x, Ls.y, false);
  auto rmove = [](Pt a, Pt b) { Rib_Move(b.x - a.x, b.y - a.y); };
  auto rline = [](Pt a, Pt b) { Rib_Line(b.x - a.x, b.y - a.y); };
  const int16_t M = Maru_Marking_Mode;
  const Strips s = Strips_Of();
  if (M == 1 || (M == 2 && s == Strips::None)) {
    rmove(Mir(Ls), Lc), rline(Lc, Uc);
  } else if (M == 2 && s == Strips::Both) {
    rline(Mir(Ls), Mir(Uks)), rmove(Mir(Uks), Uc), rline(Uc, Lc), rmove(Lc, Ls), rline(Ls, Uks);
  } else if (M == 2 && s == Strips::Left) {
    rline(Mir(Ls), Mir(Uks)), rmove(Mir(Uks), Uc), rline(Uc, Lc);
  } else if (M == 2 && s == Strips::Right) {
    rmove(Mir(Ls), Lc), rline(Lc, Uc), rmove(Uc, Uks), rline(Uks, Ls);
  } else if (M == 3 && s == Strips::Both) {
    rline(Mir(Ls), Mir(Uks)), rmove(Mir(Uks), Uks), rline(Uks, Ls);
  } else if (M == 3 && s == Strips::Left) {
    rline(Mir(Ls), Mir(Uks));
  } else if (M == 3 && s == Strips::Right) {
    rmove(Mir(Ls), Ls), rline(Ls, Uks);
  }
  Rib_End();

  // ---- Area: through the four strip corners and the allowance-edge points.
  const Pt E1n = at(E1, pl.K(n - 1)), E2n = at(E2, pl.K(n - 1));
  Moves area;
  auto inc = [&](Pt a, Pt b) { area.push_back({b.x - a.x, b.y - a.y, 0}); };
  inc(Mir(K4), Mir(K3));
  inc(Mir(K3), Mir(E1n));
  for (int j = n - 1; j >= 1; --j) area.push_back({edge(j).DX1, -edge(j).DY1, 0});
  for (int j = 1; j <= n - 1; ++j) area.push_back({edge(j).DX1, edge(j).DY1, 0});
  inc(E1n, K1);
  inc(K1, K2);
  inc(K2, E2n);
  for (int j = n - 1; j >= 1; --j) area.push_back({-edge(j).DX2, -edge(j).DY2, 0});
  for (int j = 1; j <= n - 1; ++j) area.push_back({-edge(j).DX2, edge(j).DY2, 0});
  inc(Mir(E2n), Mir(K4));
  Store_Area(i, Area_Of(area));
}

}  // namespace maru_ikei

void MaruIkeiErubo_Layout4(int16_t i) { maru_ikei::Layout_Middle(i, true); }
void MaruIkeiErubo_Layout5(int16_t i) { maru_ikei::Layout_Middle(i, false); }

void Tenkai_MaruIkeiErubo(const Size_View& sizes) {
  using namespace maru_ikei;
  Tenkai_ItemSetup(sizes);
  Maru_Module& m = Maru_M;
  m = Maru_Module{};
  Maru_IkeiErubo_Tables& e = m.IE;
  const auto& t = sizes.slot;
  e.D1 = m.D = t[Sym::W1];
  e.D2 = t[Sym::W2];
  m.R1 = t[Sym::R1];
  m.S1 = t[Sym::S1];
  m.S2 = t[Sym::S2];
  m.P = t[Sym::C1];
  m.Theta = t[Sym::Sita1];
  // Below a right angle the side view has exactly three pieces, and no count outside 3-7 has joints
  // the tables hold: any other count would leave a joint without points to triangulate.
  const int P = Pieces();
  if (P < 3 || P > 7 || (m.Theta < 90 && P != 3)) throw Tenkai_Error(Tenkai_Msg::Maru_Ikei_Pieces_Angle, Tenkai_Shape, m.P, m.Theta);
  const IkeiErubo_Result g = IkeiErubo_Calc(e.D1, e.D2, m.R1, m.S1, m.S2, m.Theta, P);
  e.IkeiErubo_InnerPts = g.Maru_InPts;
  e.IkeiErubo_OuterPts = g.Maru_OutPts;

  e.r1 = e.D1 / 2;
  e.r2 = e.D2 / 2;
  Two_Diameter_Division(e.D1, e.D2, e.G1, e.G2, e.s1, e.s2);

  maru_ikei::Joint_Tables();
  maru_ikei::End_Values();
  maru_ikei::Joint_Points();
  Maru_Cut_Settings_Copy();
  e.RC = Maru_RCorners_Copy(e.D1);
  Tenkai_DrawMode = "描画_上";

  for (int k = 1; k <= P; ++k) {
    const auto i = static_cast<int16_t>(k);
    if (k == 1) {
      MaruIkeiErubo_Layout1(e.D1, e.MaruIkei_Lt1, e.MaruIkei_Lh1, i);
    } else if (k < P && k % 2 == 1) {
      MaruIkeiErubo_Layout4(i);
    } else if (k < P) {
      MaruIkeiErubo_Layout5(i);
    } else if (P % 2 == 1) {
      MaruIkeiErubo_Layout2(e.D2, e.MaruIkei_LtP, e.MaruIkei_LhP, i);
    } else {
      MaruIkeiErubo_Layout3(e.D2, e.MaruIkei_LtP, e.MaruIkei_LhP, i);
    }
    Making_MaruIkeiErubo(sizes, i, k == P ? e.G2 : e.G1);
  }
}

Maru_RCorners Maru_RCorners_Copy(double D1) {
  Maru_RCorners c;
  c.PSU = Maru_RCut[1].カットパターン;
  c.PSD = Maru_RCut[2].カットパターン;
  c.PWU = Maru_RCut[3].カットパターン;
  c.PWD = Maru_RCut[4].カットパターン;
  c.Maru_CornerCutClass = D1 > Maru_RCut[1].上限サイズ[1] ? 2 : 1;
  const auto row = static_cast<std::size_t>(c.Maru_CornerCutClass);
  c.CSU = Maru_RCut[1].コーナーカットW[row];
  c.CSD = Maru_RCut[2].コーナーカットW[row];
  c.CWU = Maru_RCut[3].コーナーカットW[row];
  c.CWD = Maru_RCut[4].コーナーカットW[row];
  return c;
}

void Register_Tenkai_MaruIkeiErubo() {
  Register_Tenkai("Tenkai_MaruIkeiErubo", [](Tenkai_Args& a) { Tenkai_MaruIkeiErubo(a.Sizes); });
}

}  // namespace mrx6
