// The reducing round S pipe 丸異径S管. Both pipes are divided into the same n steps, so generator i of the
// D1 side and generator i of the D2 side lie at the same angle round their pipes and one straight line of
// the middle piece joins them. The middle piece is laid flat by triangulation from line n (the outer side
// of the first bend, on the y axis) out to line 0, the seam, in a left half (the near side of the pipe)
// and a right half; its developed edges are exactly as long as the cuts of the cylinders beside it.
//
// Every piece's centre stands on x = US + G1 (the middle piece's on x = G1, its strips hanging outside).
#include <cmath>
#include <cstdint>
#include <vector>

#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/development_state.h"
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
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace maru_ikeis {

using namespace maru_pieces;

constexpr double Curve_First = 256, Curve_Last = 512, Long_Edge = 3072;

int Rows() { return static_cast<int>(std::nearbyint(Maru_M.n)); }
std::size_t At(int i) { return static_cast<std::size_t>(i); }
Pt P_Of(const IkeiS_DevPt& d) { return {d.X, d.Y}; }

// ---- The entry.

void Sizes(const Size_View& sizes) {
  Maru_Module& m = Maru_M;
  Maru_IkeiSKan_Tables& t = m.IS;
  const auto& z = sizes.slot;
  t.D1 = m.D = z[Sym::W1];
  t.D2 = z[Sym::W2];
  t.H = z[Sym::F1];
  t.e = z[Sym::F2];
  t.L = z[Sym::L1];
  t.L1 = z[Sym::L2];
  t.L2 = z[Sym::L3];
  t.L3 = z[Sym::L4];
  m.R1 = z[Sym::R1];
  t.R2 = z[Sym::R2];
  m.S1 = z[Sym::S1];
  m.S2 = z[Sym::S2];
  m.P = z[Sym::C1];
  t.Lt1 = z[Sym::C2];
  t.Lh1 = z[Sym::C3];
  t.Lt2 = z[Sym::C4];
  t.Lh2 = z[Sym::C5];
  m.Theta = z[Sym::Sita1];
  t.Alpha = m.Alpha = z[Sym::Sita2];
  t.Lt1S1 = t.Lt1 + m.S1;
  t.Lt1x2 = 2 * t.Lt1;
  t.Lt2S2 = t.Lt2 + m.S2;
  t.Lt2x2 = 2 * t.Lt2;
  t.S1Lh1 = m.S1 + t.Lh1;
  t.Lh1x2 = 2 * t.Lh1;
  t.S2Lh2 = m.S2 + t.Lh2;
  t.Lh2x2 = 2 * t.Lh2;
}

void Pipe_Tables() {
  Maru_Module& m = Maru_M;
  Maru_IkeiSKan_Tables& t = m.IS;
  const int n = Rows();
  for (std::vector<double>* v : {&t.IkeiS_Depth1, &t.IkeiS_Depth2, &t.IkeiS_Cut1, &t.IkeiS_Cut2, &t.IkeiS_CutStep1,
                                 &t.IkeiS_CutStep2})
    v->assign(At(n) + 1, 0.0);
  double phi = 0;
  for (int i = 1; i <= n; ++i) {
    phi += m.dPhi;  // a running sum, as the shop's tables are built
    t.IkeiS_Depth1[At(i)] = t.D1 / 2 - Mul_Cos(t.D1 / 2, phi);
    t.IkeiS_Depth2[At(i)] = t.D2 / 2 - Mul_Cos(t.D2 / 2, phi);
    t.IkeiS_Cut1[At(i)] = Mul_Tan(t.IkeiS_Depth1[At(i)], t.Alpha);
    t.IkeiS_Cut2[At(i)] = Mul_Tan(t.IkeiS_Depth2[At(i)], t.Alpha);
  }
  for (int i = 1; i <= n; ++i) {
    t.IkeiS_CutStep1[At(i)] = t.IkeiS_Cut1[At(i)] - t.IkeiS_Cut1[At(i - 1)];
    t.IkeiS_CutStep2[At(i)] = t.IkeiS_Cut2[At(i)] - t.IkeiS_Cut2[At(i - 1)];
  }
}

// The D1 and D2 ends of the middle piece in the side view, generator by generator.
void End_Curves(int P) {
  Maru_Module& m = Maru_M;
  Maru_IkeiSKan_Tables& t = m.IS;
  const int n = Rows();
  const std::vector<double>&c1 = t.IkeiS_Cut1, &c2 = t.IkeiS_Cut2, &d1 = t.IkeiS_Depth1, &d2 = t.IkeiS_Depth2;
  t.IkeiS_End1.assign(At(n) + 1, {});
  t.IkeiS_End2.assign(At(n) + 1, {});
  const double yb = t.D2 / 2 + t.H - t.D1 / 2;  // lowest line of the D1 pipe
  const double far_end = t.L + m.S1 + m.S2;
  if (P == 3) {
    t.IkeiS_End1[0] = {t.Lt1S1, yb};
    t.IkeiS_End2[0] = {far_end - t.S2Lh2, 0};
    for (int i = 1; i <= n; ++i) {
      const auto j = At(n - i);
      t.IkeiS_End1[At(i)] = {c1[At(i)] + t.IkeiS_End1[0].x, d1[At(i)] + t.IkeiS_End1[0].y};
      t.IkeiS_End2[At(i)] = {t.S2Lh2 - t.Lt2S2 - c2[j] + t.IkeiS_End2[0].x, t.D2 - d2[j] + t.IkeiS_End2[0].y};
    }
    return;
  }
  // Five pieces: one full gore further in, turned by 2α.
  const double a2 = 2 * t.Alpha;
  t.IkeiS_End1[0] = {t.Lt1S1 + Mul_Cos(t.Lt1x2, a2), yb - Mul_Sin(t.Lt1x2, a2)};
  t.IkeiS_End2[0] = {(far_end - t.S2Lh2) - Mul_Cos(t.Lh2x2, a2), Mul_Sin(t.Lh2x2, a2)};
  for (int i = 1; i <= n; ++i) {
    const auto j = At(n - i);
    const double g1 = 2 * c1[At(i)] + 2 * t.Lt1, g2 = 2 * c2[j] + 2 * t.Lt2;
    t.IkeiS_End1[At(i)] = {t.Lt1S1 + c1[At(i)] + Mul_Cos(g1, a2), (yb + d1[At(i)]) - Mul_Sin(g1, a2)};
    t.IkeiS_End2[At(i)] = {far_end - (t.Lt2S2 + c2[j]) - Mul_Cos(g2, a2), (t.D2 - d2[j]) + Mul_Sin(g2, a2)};
  }
}

// True lengths of the generator lines, the diagonals and the edge steps of the middle piece.
void True_Lengths() {
  Maru_Module& m = Maru_M;
  Maru_IkeiSKan_Tables& t = m.IS;
  const int n = Rows();
  for (std::vector<double>* v : {&t.gL, &t.gR, &t.kL, &t.kR, &t.e1, &t.e2}) v->assign(At(n) + 1, 0.0);
  const double zc = t.D2 / 2 + t.D2 / 2 + t.e - t.D1 / 2;  // the D1 pipe's axis in depth
  // The generator angle as a product here, so the sine term is exactly 0 on line 0.
  auto side = [&](int i) { return i == 0 ? 0.0 : static_cast<double>(i) * m.dPhi; };
  auto zL2 = [&](int i) { return t.D2 / 2 - (i == 0 ? 0 : Mul_Sin(t.D2 / 2, side(i))); };
  auto zR2 = [&](int i) { return t.D2 / 2 + (i == 0 ? 0 : Mul_Sin(t.D2 / 2, side(i))); };
  auto zL1 = [&](int i) { return zc - (i == 0 ? 0 : Mul_Sin(t.D1 / 2, side(i))); };
  auto zR1 = [&](int i) { return zc + (i == 0 ? 0 : Mul_Sin(t.D1 / 2, side(i))); };
  const std::vector<IkeiS_Pt>&E1 = t.IkeiS_End1, &E2 = t.IkeiS_End2;
  for (int i = n; i >= 0; --i) {
    const double v = std::hypot(E2[At(i)].x - E1[At(i)].x, E2[At(i)].y - E1[At(i)].y);
    t.gL[At(i)] = std::sqrt((zL2(i) - zL1(i)) * (zL2(i) - zL1(i)) + v * v);
    t.gR[At(i)] = std::sqrt((zR2(i) - zR1(i)) * (zR2(i) - zR1(i)) + v * v);
    if (i < n) {
      const double w = std::hypot(E2[At(i)].x - E1[At(i + 1)].x, E2[At(i)].y - E1[At(i + 1)].y);
      t.kL[At(i)] = std::sqrt((zL2(i) - zL1(i + 1)) * (zL2(i) - zL1(i + 1)) + w * w);
      t.kR[At(i)] = std::sqrt((zR2(i) - zR1(i + 1)) * (zR2(i) - zR1(i + 1)) + w * w);
      const double dc1 = t.IkeiS_Cut1[At(i + 1)] - t.IkeiS_Cut1[At(i)];
      const double dc2 = t.IkeiS_Cut2[At(n - i)] - t.IkeiS_Cut2[At(n - i - 1)];
      t.e1[At(i)] = std::sqrt(dc1 * dc1 + t.s1 * t.s1);
      t.e2[At(i)] = std::sqrt(dc2 * dc2 + t.s2 * t.s2);
    }
  }
}

Pt Cross(double r1, Pt c1, double r2, Pt c2, bool first) {
  double xa = 0, ya = 0, xb = 0, yb = 0;
  Circle_Cross(r1, c1.x, c1.y, r2, c2.x, c2.y, xa, ya, xb, yb);
  return first ? Pt{xa, ya} : Pt{xb, yb};
}

}  // namespace maru_ikeis

void MaruIkeiSKan_Triangulate() {
  using namespace maru_ikeis;
  Maru_Module& m = Maru_M;
  Maru_IkeiSKan_Tables& t = m.IS;
  const int n = Rows();
  for (std::vector<IkeiS_DevPt>* v : {&t.IkeiS_DevL1, &t.IkeiS_DevL2, &t.IkeiS_DevR1, &t.IkeiS_DevR2}) v->assign(At(n) + 1, {});
  auto put = [](IkeiS_DevPt& d, Pt p) {
    Finite(p.x), Finite(p.y);
    d.X = p.x, d.Y = p.y;
  };
  auto& L1 = t.IkeiS_DevL1;
  auto& L2 = t.IkeiS_DevL2;
  auto& R1 = t.IkeiS_DevR1;
  auto& R2 = t.IkeiS_DevR2;
  put(L2[At(n)], {0, t.gL[At(n)]});
  put(R2[At(n)], {0, t.gR[At(n)]});
  for (int i = n - 1; i >= 0; --i) {
    const auto k = At(i), b = At(i + 1);
    put(L2[k], Cross(t.kL[k], P_Of(L1[b]), t.e2[k], P_Of(L2[b]), true));
    put(L1[k], Cross(t.gL[k], P_Of(L2[k]), t.e1[k], P_Of(L1[b]), false));
    put(R2[k], Cross(t.kR[k], P_Of(R1[b]), t.e2[k], P_Of(R2[b]), false));
    put(R1[k], Cross(t.gR[k], P_Of(R2[k]), t.e1[k], P_Of(R1[b]), true));
  }
}

namespace maru_ikeis {


// ---- The cylinders: end pieces and full gores.

// A cut curve of 2n steps (dx, sign·value) meeting at the centre of the band; with the centre notch the
// step that ends there and the one that starts there stop cw short on their own line, sign·(value − ch),
// and a V of CVH points into the plate between them (ny −1 down from an upper edge, +1 up from a lower).
struct Step {
  double dx, sign, value;
};
Moves Curve(const std::vector<Step>& steps, double ny, bool notch) {
  const Maru_Module& m = Maru_M;
  const std::size_t half = steps.size() / 2;
  Moves c;
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const Step& s = steps[k];
    const double sx = s.dx < 0 ? -1 : 1;
    const bool first = k == 0, last = k + 1 == steps.size();
    if (notch && k + 1 == half) {
      c.push_back({s.dx - sx * m.cw, s.sign * (s.value - m.ch), Curve_Last});
      c.push_back({sx * m.CVW, ny * m.CVH, 0});
    } else if (notch && k == half) {
      c.push_back({sx * m.CVW, -ny * m.CVH, 0});
      c.push_back({s.dx - sx * m.cw, s.sign * (s.value - m.ch), Curve_First});
    } else {
      c.push_back({s.dx, s.sign * s.value, first ? Curve_First : (last ? Curve_Last : 0)});
    }
  }
  return c;
}
Moves Plain(const std::vector<Step>& steps) { return Curve(steps, 0, false); }

// The steps of a pipe's cut over its girth: rising rows 1..n then falling n..1 (sy = +1), or falling then
// rising (sy = −1); `sx` the girth direction.
std::vector<Step> Steps(const std::vector<double>& dc, double e, double sx, double sy) {
  const int n = Rows();
  std::vector<Step> s;
  for (int k = 1; k <= n; ++k) s.push_back({sx * e, sy, dc[At(k)]});
  for (int k = n; k >= 1; --k) s.push_back({sx * e, -sy, dc[At(k)]});
  return s;
}
// The same cut walked from the other end: rows n..1 first, then 1..n.
std::vector<Step> Steps_Back(const std::vector<double>& dc, double e, double sx, double sy) {
  const int n = Rows();
  std::vector<Step> s;
  for (int k = n; k >= 1; --k) s.push_back({sx * e, sy, dc[At(k)]});
  for (int k = 1; k <= n; ++k) s.push_back({sx * e, -sy, dc[At(k)]});
  return s;
}

void Notch_Slope(double step, double e) {
  Maru_Module& m = Maru_M;
  m.Beta = Atn_Deg(step, e);
  m.cw = m.CVW;
  m.ch = Mul_Tan(m.cw, m.Beta);
}

// The seam strips of a cylinder piece h high: up the left strip from the start, down the right one from
// the top, and the left strip's closing moves; a strip of width 0 or less is its long edge alone.
void Left_Up(double h) {
  const Maru_Module& m = Maru_M;
  if (!(m.US > 0)) return Out(0, h, Long_Edge);
  if (m.KP == 1) {
    Out(0, h, Long_Edge), Out(m.US - m.VW, 0), Out(m.VW, -m.VH), Out(0, m.VH);
  } else if (m.KP == 2) {
    Out(0, h - 2 * m.CSW, Long_Edge), Out(m.US, m.CSW);
  } else {
    Out(0, h, Long_Edge), Out(m.US, 0);
  }
}
void Right_Down(double h) {
  const Maru_Module& m = Maru_M;
  if (!(m.UW > 0)) return Out(0, -h, Long_Edge);
  if (m.KP == 1) {
    Out(0, -m.VH), Out(m.VW, m.VH), Out(m.UW - m.VW, 0), Out(0, -h, Long_Edge), Out(-(m.UW - m.VW), 0),
        Out(-m.VW, m.VH), Out(0, -m.VH);
  } else if (m.KP == 2) {
    Out(m.UW, -m.CWW), Out(0, -(h - 2 * m.CWW), Long_Edge), Out(-m.UW, -m.CWW);
  } else {
    Out(m.UW, 0), Out(0, -h, Long_Edge), Out(-m.UW, 0);
  }
}
void Left_Close() {
  const Maru_Module& m = Maru_M;
  if (!(m.US > 0)) return;
  if (m.KP == 1) {
    Out(0, m.VH), Out(-m.VW, -m.VH), Out(-(m.US - m.VW), 0);
  } else if (m.KP == 2) {
    Out(-m.US, m.CSW);
  } else {
    Out(-m.US, 0);
  }
}
void Outline_Start(double x0) {
  const Maru_Module& m = Maru_M;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, x0, m.US > 0 && m.KP == 2 ? m.CSW : 0});
}
void Outline_End() { Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End}); }
void Write(const Moves& c) {
  for (const Move& mv : c) Out(mv.dx, mv.dy, mv.flags);
}
void Kei(const Moves& c) {
  for (const Move& mv : c) Kei_Move(mv.dx, mv.dy);
}
Moves With(Moves head, const Moves& c, Moves tail) {
  head.insert(head.end(), c.begin(), c.end());
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

}  // namespace maru_ikeis

void MaruIkeiSKan_Layout2(int16_t piece) {
  using namespace maru_ikeis;
  const Maru_Module& m = Maru_M;
  const Maru_IkeiSKan_Tables& t = m.IS;
  const int n = Rows();
  const double G = t.G1, h1 = m.HW + t.Lt1S1, c = t.IkeiS_Cut1[At(n)];
  Notch_Slope(t.IkeiS_CutStep1[At(n)], t.s1);
  const std::vector<Step> cut = Steps(t.IkeiS_CutStep1, t.s1, 1, 1);
  Outline_Start(0);
  Left_Up(h1);
  Write(Curve(cut, -1, m.CP == 1.0));
  Right_Down(h1);
  Out(-2 * G, 0);
  Left_Close();
  Outline_End();

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, m.US, 0});
  Kei_Move(0, m.S1);
  Kei_Move(2 * G, 0);  // where the straight end meets the gore part
  Kei_Line(-2 * G, 0);
  Kei_Move(0, t.Lt1S1 - m.S1);
  Kei(Plain(cut));
  Kei_Move(0, -t.Lt1S1);
  Kei_Move(-2 * G, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Rib_Start(m.US, 0, true);
  const double T = t.Lt1S1, C = t.Lt1S1 + c;
  const int16_t M = Maru_Marking_Mode;
  const Strips s = Strips_Of();
  if (M == 1 || (M == 2 && s == Strips::None)) {
    Rib_Move(G, 0), Rib_Line(0, C);
  } else if (M == 2 && s == Strips::Both) {
    Rib_Line(0, T), Rib_Move(G, c), Rib_Line(0, -C), Rib_Move(G, 0), Rib_Line(0, T);
  } else if (M == 2 && s == Strips::Left) {
    Rib_Line(0, T), Rib_Move(G, c), Rib_Line(0, -C);
  } else if (M == 2 && s == Strips::Right) {
    Rib_Move(G, 0), Rib_Line(0, C), Rib_Move(G, -c), Rib_Line(0, -T);
  } else if (M == 3) {
    Seam_Rib_Lines(s, 2 * G, T);
  }
  Rib_End();

  Store_Area(piece, Area_Of(With({{0, h1}, {m.US, 0}}, Plain(cut), {{m.UW, 0}, {0, -h1}, {-(2 * G + m.UW + m.US), 0}})));
}

void MaruIkeiSKan_Layout3(int16_t piece) {
  using namespace maru_ikeis;
  const Maru_Module& m = Maru_M;
  const Maru_IkeiSKan_Tables& t = m.IS;
  const int n = Rows();
  const double G = t.G2, x0 = t.G1 - t.G2, h3 = m.HW + t.S2Lh2, c = t.IkeiS_Cut2[At(n)];
  Notch_Slope(t.IkeiS_CutStep2[At(n)], t.s2);
  const std::vector<Step> cut = Steps(t.IkeiS_CutStep2, t.s2, -1, 1);
  Outline_Start(x0);
  Left_Up(h3);
  Out(2 * G, 0);
  Right_Down(h3);
  Write(Curve(cut, 1, m.CP == 1.0));
  Left_Close();
  Outline_End();

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, m.US + x0, m.HW});
  Kei_Move(0, t.S2Lh2 - m.S2);
  Kei_Move(2 * G, 0);  // where the gore part meets the straight end
  Kei_Line(-2 * G, 0);
  Kei_Move(0, m.S2);
  Kei_Move(2 * G, 0);
  Kei_Move(0, -t.S2Lh2);
  Kei(Plain(cut));
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Rib_Start(m.US + x0, m.HW, true);
  const double T = t.S2Lh2, C = t.Lt2S2;
  const int16_t M = Maru_Marking_Mode;
  const Strips s = Strips_Of();
  if (M == 1 || (M == 2 && s == Strips::None)) {
    Rib_Move(G, c), Rib_Line(0, C);
  } else if (M == 2 && s == Strips::Both) {
    Rib_Line(0, T), Rib_Move(G, 0), Rib_Line(0, -C), Rib_Move(G, -c), Rib_Line(0, T);
  } else if (M == 2 && s == Strips::Left) {
    Rib_Line(0, T), Rib_Move(G, 0), Rib_Line(0, -C);
  } else if (M == 2 && s == Strips::Right) {
    Rib_Move(G, c), Rib_Line(0, C), Rib_Move(G, 0), Rib_Line(0, -T);
  } else if (M == 3) {
    Seam_Rib_Lines(s, 2 * G, T);
  }
  Rib_End();

  Store_Area(piece, Area_Of(With({{0, h3}, {2 * G + m.US + m.UW, 0}, {0, -h3}, {-m.UW, 0}}, Plain(cut), {{-m.US, 0}})));
}

namespace maru_ikeis {

// A full gore: both ends mitres. The D1 gore has its seam on the outer side of the first bend (shortest
// at its centre), the D2 gore on the inner side of the second (longest at its centre).
void Gore(int16_t piece, bool d1) {
  const Maru_Module& m = Maru_M;
  const Maru_IkeiSKan_Tables& t = m.IS;
  const int n = Rows();
  const double G = d1 ? t.G1 : t.G2, e = d1 ? t.s1 : t.s2, x0 = d1 ? 0 : t.G1 - t.G2;
  const std::vector<double>& dc = d1 ? t.IkeiS_CutStep1 : t.IkeiS_CutStep2;
  const double c = (d1 ? t.IkeiS_Cut1 : t.IkeiS_Cut2)[At(n)];
  const double Le = d1 ? t.Lh1x2 : t.Lt2x2, below = d1 ? m.HS : m.HW, E = Le + m.HS + m.HW;
  Notch_Slope(d1 ? dc[1] : dc[At(n)], e);
  const std::vector<Step> upper = d1 ? Steps_Back(dc, e, 1, -1) : Steps(dc, e, 1, 1);
  const std::vector<Step> lower = d1 ? Steps(dc, e, -1, 1) : Steps(dc, e, -1, -1);
  const bool notch = m.CP == 1.0;
  Outline_Start(x0);
  Left_Up(E);
  Write(Curve(upper, -1, notch));
  Right_Down(E);
  Write(Curve(lower, 1, notch));
  Left_Close();
  Outline_End();

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x0 + m.US, below});
  Kei_Move(0, Le);
  Kei(Plain(upper));
  Kei_Move(0, -Le);
  Kei(Plain(lower));
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Rib_Start(x0 + m.US, below, true);
  const int16_t M = Maru_Marking_Mode;
  const Strips s = Strips_Of();
  // The centre line and the seam lines between the net cuts: the D1 gore is 2Lt1 long at its centre,
  // 2Lh1 at its seam; the D2 gore 2Lt2 + 2c at its centre, 2Lt2 at its seam.
  const double centre = d1 ? t.Lt1x2 : t.Lt2x2 + 2 * c, seam = d1 ? t.Lh1x2 : t.Lt2x2, rise = d1 ? c : -c;
  if (M == 1 || (M == 2 && s == Strips::None)) {
    Rib_Move(G, rise), Rib_Line(0, centre);
  } else if (M == 2 && s == Strips::Right) {
    Rib_Move(G, rise), Rib_Line(0, centre), Rib_Move(G, rise), Rib_Line(0, -seam);
  } else if (M == 2 && s == Strips::Left) {
    Rib_Line(0, seam), Rib_Move(G, -rise), Rib_Line(0, -centre);
  } else if (M == 2 && s == Strips::Both) {
    Rib_Line(0, seam), Rib_Move(G, -rise), Rib_Line(0, -centre), Rib_Move(G, -rise), Rib_Line(0, seam);
  } else if (M == 3) {
    Seam_Rib_Lines(s, 2 * G, seam);
  }
  Rib_End();

  Moves area = With({{0, E}, {m.US, 0}}, Plain(upper), {{m.UW, 0}, {0, -E}, {-m.UW, 0}});
  area = With(area, Plain(lower), {{-m.US, 0}});
  Store_Area(piece, Area_Of(area));
}

}  // namespace maru_ikeis

void MaruIkeiSKan_Layout4(int16_t piece) { maru_ikeis::Gore(piece, true); }
void MaruIkeiSKan_Layout5(int16_t piece) { maru_ikeis::Gore(piece, false); }

namespace maru_ikeis {

// ---- The middle piece.

// The crossing of the line a–b with the line c–d. The strip line meets the cut edge wherever the piece
// puts it (a wide piece puts it far from the origin); lines that never meet give no corner.
Pt Crossing(Pt a, Pt b, Pt c, Pt d) {
  double x = 0, y = 0;
  if (!Line_Intersect(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, 0, x, y)) throw MathError("Parallel lines");
  return {x, y};
}

// One half of the middle piece: its net edges, the edges moved out by HS along every generator line, the
// strip line, the strip corners and the corner-cut and V-cut points.
struct Half {
  std::vector<IkeiS_DevPt>*p1 = nullptr, *p2 = nullptr, *x1 = nullptr, *x2 = nullptr;  // net D1, D2; extended D1, D2
  double strip = 0;                          // strip width
  Pt u0;                                     // line 0 upward, from its D1 end to its D2 end
  Pt K1, K2, uK1, uK2;                       // strip corners at the D1 and D2 edge, offsets from the edges
  Pt C1, C2;                                 // corner-cut points at the D1 and D2 end
  Pt P1, P2, Q1, Q2;                         // V-cut points at the D2 and the D1 corner
  double t1 = 0, t2 = 0;                     // notch rises of the D1 and D2 edge
};

void Half_Build(Half& h, double c_d1, double c_d2) {
  const Maru_Module& m = Maru_M;
  const int n = Rows();
  auto& p1 = *h.p1;
  auto& p2 = *h.p2;
  auto& x1 = *h.x1;
  auto& x2 = *h.x2;
  x1.assign(At(n) + 1, {});
  x2.assign(At(n) + 1, {});
  // Each generator line produced beyond both ends by HS: the D2 end further up the line, the D1 end
  // further down, whichever way the line leans.
  for (int i = 0; i <= n; ++i) {
    const Pt a = P_Of(p1[At(i)]), b = P_Of(p2[At(i)]);
    const Pt u = i == n ? Pt{0, 1} : Unit(a, b);
    const Pt eb = b + m.HS * u, ea = a - m.HS * u;
    x2[At(i)].X = eb.x, x2[At(i)].Y = eb.y;
    x1[At(i)].X = ea.x, x1[At(i)].Y = ea.y;
  }
  for (std::vector<IkeiS_DevPt>* v : {&p1, &p2, &x1, &x2}) {
    for (int i = 1; i <= n; ++i) {
      IkeiS_DevPt& r = (*v)[At(i)];
      r.DX = r.X - (*v)[At(i - 1)].X;
      r.DY = r.Y - (*v)[At(i - 1)].Y;
    }
  }
  for (std::vector<IkeiS_DevPt>* v : {&x1, &x2})
    for (int i = 1; i <= n; ++i) (*v)[At(i)].Slope = std::fabs(Atn_Deg((*v)[At(i)].DY, (*v)[At(i)].DX));

  // The strip line: line 0 moved its width outward, away from line n, through line 0's net ends.
  const Pt a0 = P_Of(p1[0]), b0 = P_Of(p2[0]);
  h.u0 = Unit(a0, b0);
  Pt out{-h.u0.y, h.u0.x};
  const Pt towards_n = 0.5 * (P_Of(p1[At(n)]) + P_Of(p2[At(n)])) - 0.5 * (a0 + b0);
  if (out.x * towards_n.x + out.y * towards_n.y > 0) out = -1 * out;
  const Pt A_d2 = b0 + h.strip * out, A_d1 = a0 + h.strip * out;
  const Pt E1_0 = P_Of(x1[0]), E2_0 = P_Of(x2[0]);
  h.K2 = Crossing(E2_0, P_Of(x2[1]), A_d2, A_d1);
  h.K1 = Crossing(E1_0, P_Of(x1[1]), A_d2, A_d1);
  const bool strip = h.strip > 0;
  h.uK2 = strip ? h.K2 - E2_0 : Pt{};
  h.uK1 = strip ? h.K1 - E1_0 : Pt{};
  // Corner cuts along the strip line towards the strip's other end; V cuts out along the edge's first
  // segment produced beyond line 0 and in along line 0.
  h.C1 = h.K1 + c_d1 * h.u0;
  h.C2 = h.K2 - c_d2 * h.u0;
  h.P1 = E2_0 - m.RVW * Unit(E2_0, P_Of(x2[1]));
  h.P2 = E2_0 - m.RVH * h.u0;
  h.Q1 = E1_0 - m.RVW * Unit(E1_0, P_Of(x1[1]));
  h.Q2 = E1_0 + m.RVH * h.u0;
  h.t2 = Mul_Tan(m.CVW, Atn_Deg(x2[At(n)].DY, x2[At(n)].DX));
  h.t1 = Mul_Tan(m.CVW, Atn_Deg(x1[At(n)].DY, x1[At(n)].DX));
  for (const Pt& p : {h.K1, h.K2, h.C1, h.C2, h.P1, h.Q1}) Finite(p.x), Finite(p.y);
}

void Seg(Pt a, Pt b, double flags = 0) { Out(b - a, flags); }

// The first step of a cut edge leaving a strip corner K: from the corner-cut point C, or out to the V
// cut's point V1 on the edge produced, in to V2 on line 0 and out to the edge's end E0, or straight from
// K along the edge's first segment (the step less K's offset uK from E0).
void Leave_Corner(bool strip, int16_t pattern, Pt K, Pt C, Pt V1, Pt V2, Pt E0, Pt step, Pt uK) {
  if (strip && pattern == 2) {
    Seg(C, E0), Out(step, Curve_First);
  } else if (strip && pattern == 1) {
    Seg(K, V1), Seg(V1, V2), Seg(V2, E0), Out(step, Curve_First);
  } else {
    Out(step - uK, Curve_First);
  }
}
// The last step of a cut edge reaching a strip corner: the same ways back.
void Reach_Corner(bool strip, int16_t pattern, Pt K, Pt C, Pt V1, Pt V2, Pt E0, Pt back, Pt uK) {
  if (strip && pattern == 2) {
    Out(back, Curve_Last), Seg(E0, C);
  } else if (strip && pattern == 1) {
    Out(back, Curve_Last), Seg(E0, V2), Seg(V2, V1), Seg(V1, K);
  } else {
    Out(back + uK, Curve_Last);
  }
}

}  // namespace maru_ikeis

void MaruIkeiSKan_Layout1(int16_t piece) {
  using namespace maru_ikeis;
  Maru_Module& m = Maru_M;
  Maru_IkeiSKan_Tables& t = m.IS;
  const int n = Rows();
  Half L, R;
  L.p1 = &t.IkeiS_DevL1, L.p2 = &t.IkeiS_DevL2, L.x1 = &t.IkeiS_ExtL1, L.x2 = &t.IkeiS_ExtL2, L.strip = m.US;
  R.p1 = &t.IkeiS_DevR1, R.p2 = &t.IkeiS_DevR2, R.x1 = &t.IkeiS_ExtR1, R.x2 = &t.IkeiS_ExtR2, R.strip = m.UW;
  Half_Build(L, t.RC.CSD, t.RC.CSU);
  Half_Build(R, t.RC.CWD, t.RC.CWU);
  const auto &EL1 = t.IkeiS_ExtL1, &EL2 = t.IkeiS_ExtL2, &ER1 = t.IkeiS_ExtR1, &ER2 = t.IkeiS_ExtR2;
  const auto &L1 = t.IkeiS_DevL1, &L2 = t.IkeiS_DevL2, &R1 = t.IkeiS_DevR1, &R2 = t.IkeiS_DevR2;
  const double G1 = t.G1;
  const bool us = m.US > 0, uw = m.UW > 0, notch = m.CP == 1.0;
  auto d = [](const IkeiS_DevPt& r) { return Pt{r.DX, r.DY}; };

  // ---- Outline: up the left strip, the D2 edge left to right, down the right strip, the D1 edge back.
  const Pt S = us && t.RC.PSD == 2 ? L.C1 : L.K1;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, G1 + S.x, S.y});
  Seg(S, us && t.RC.PSU == 2 ? L.C2 : L.K2, Long_Edge);
  for (int i = 1; i <= n; ++i) {
    const Pt st = d(EL2[At(i)]);
    if (i == 1) {
      Leave_Corner(us, t.RC.PSU, L.K2, L.C2, L.P1, L.P2, P_Of(EL2[0]), st, L.uK2);
    } else if (i == n && notch) {
      Out(st.x - m.CVW, st.y - L.t2, Curve_Last), Out(m.CVW, L.t2 - m.CVH);
    } else {
      Out(st);
    }
  }
  for (int i = n; i >= 1; --i) {
    const Pt st = d(ER2[At(i)]);
    if (i == n && notch) {
      Out(m.CVW, m.CVH + R.t2), Out(-(m.CVW + st.x), -(R.t2 + st.y), Curve_First);
    } else if (i == 1) {
      Reach_Corner(uw, t.RC.PWU, R.K2, R.C2, R.P1, R.P2, P_Of(ER2[0]), -1 * st, R.uK2);
    } else {
      Out(-1 * st);
    }
  }
  Seg(uw && t.RC.PWU == 2 ? R.C2 : R.K2, uw && t.RC.PWD == 2 ? R.C1 : R.K1, Long_Edge);
  for (int i = 1; i <= n; ++i) {
    const Pt st = d(ER1[At(i)]);
    if (i == 1) {
      Leave_Corner(uw, t.RC.PWD, R.K1, R.C1, R.Q1, R.Q2, P_Of(ER1[0]), st, R.uK1);
    } else if (i == n && notch) {
      Out(m.CVW + st.x, R.t1 + st.y, Curve_Last), Out(-m.CVW, -(R.t1 - m.CVH));
    } else {
      Out(st);
    }
  }
  for (int i = n; i >= 1; --i) {
    const Pt st = d(EL1[At(i)]);
    if (i == n && notch) {
      Out(-m.CVW, -(m.CVH + L.t1)), Out(-(st.x - m.CVW), -(st.y - L.t1), Curve_First);
    } else if (i == 1) {
      Reach_Corner(us, t.RC.PSD, L.K1, L.C1, L.Q1, L.Q2, P_Of(EL1[0]), -1 * st, L.uK1);
    } else {
      Out(-1 * st);
    }
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // ---- Inner shape: the net piece.
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, G1 + L1[0].X, L1[0].Y});
  auto kei = [](Pt a, Pt b) { Kei_Move(b.x - a.x, b.y - a.y); };
  kei(P_Of(L1[0]), P_Of(L2[0]));
  for (int i = 1; i <= n; ++i) Kei_Move(L2[At(i)].DX, L2[At(i)].DY);
  for (int i = n; i >= 1; --i) Kei_Move(-R2[At(i)].DX, -R2[At(i)].DY);
  kei(P_Of(R2[0]), P_Of(R1[0]));
  for (int i = 1; i <= n; ++i) Kei_Move(R1[At(i)].DX, R1[At(i)].DY);
  for (int i = n; i >= 1; --i) Kei_Move(-L1[At(i)].DX, -L1[At(i)].DY);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // ---- Rib lines: the centre line is line n, the seam lines the net lines 0.
  Rib_Start(G1 + L1[0].X, L1[0].Y, true);
  auto rmove = [](const IkeiS_DevPt& a, const IkeiS_DevPt& b) { Rib_Move(b.X - a.X, b.Y - a.Y); };
  auto rline = [](const IkeiS_DevPt& a, const IkeiS_DevPt& b) { Rib_Line(b.X - a.X, b.Y - a.Y); };
  const auto N = At(n);
  const int16_t M = Maru_Marking_Mode;
  const Strips s = Strips_Of();
  if (M == 1 || (M == 2 && s == Strips::None)) {
    rmove(L1[0], L1[N]), rline(L1[N], L2[N]);
  } else if (M == 2 && s == Strips::Both) {
    rline(L1[0], L2[0]), rmove(L2[0], L2[N]), rline(L2[N], L1[N]), rmove(R1[N], R1[0]), rline(R1[0], R2[0]);
  } else if (M == 2 && s == Strips::Left) {
    rline(L1[0], L2[0]), rmove(L2[0], L2[N]), rline(L2[N], L1[N]);
  } else if (M == 2 && s == Strips::Right) {
    rmove(L1[0], L1[N]), rline(L1[N], L2[N]), rmove(R2[N], R2[0]), rline(R2[0], R1[0]);
  } else if (M == 3 && s == Strips::Both) {
    rline(L1[0], L2[0]), rmove(L2[0], R2[0]), rline(R2[0], R1[0]);
  } else if (M == 3 && s == Strips::Left) {
    rline(L1[0], L2[0]);
  } else if (M == 3 && s == Strips::Right) {
    rmove(L1[0], R1[0]), rline(R1[0], R2[0]);
  }
  Rib_End();

  // ---- Area: through the strip corners and the extended edges; cuts and notches not deducted.
  Moves area;
  auto inc = [&](Pt a, Pt b) { area.push_back({b.x - a.x, b.y - a.y, 0}); };
  inc(L.K1, L.K2);
  inc(L.K2, P_Of(EL2[0]));
  for (int i = 1; i <= n; ++i) area.push_back({EL2[At(i)].DX, EL2[At(i)].DY, 0});
  for (int i = n; i >= 1; --i) area.push_back({-ER2[At(i)].DX, -ER2[At(i)].DY, 0});
  inc(P_Of(ER2[0]), R.K2);
  inc(R.K2, R.K1);
  inc(R.K1, P_Of(ER1[0]));
  for (int i = 1; i <= n; ++i) area.push_back({ER1[At(i)].DX, ER1[At(i)].DY, 0});
  for (int i = n; i >= 1; --i) area.push_back({-EL1[At(i)].DX, -EL1[At(i)].DY, 0});
  inc(P_Of(EL1[0]), L.K1);
  Store_Area(piece, Area_Of(area));
}

void Tenkai_MaruIkeiSKan(const Size_View& sizes) {
  using namespace maru_ikeis;
  Tenkai_ItemSetup(sizes);
  Maru_Module& m = Maru_M;
  m = Maru_Module{};
  maru_ikeis::Sizes(sizes);
  Maru_IkeiSKan_Tables& t = m.IS;
  // Only three and five pieces have end curves for the middle piece; any other count would mark piece 1
  // and develop nothing.
  if (m.P != 3 && m.P != 5) throw Tenkai_Error(Tenkai_Msg::Maru_No_Layout, Tenkai_Shape, "ﾋﾟｰｽ数", m.P);
  const int P = static_cast<int>(m.P);
  Two_Diameter_Division(t.D1, t.D2, t.G1, t.G2, t.s1, t.s2);
  maru_ikeis::Pipe_Tables();
  maru_ikeis::End_Curves(P);
  maru_ikeis::True_Lengths();
  MaruIkeiSKan_Triangulate();
  Maru_Cut_Settings_Copy();
  t.RC = Maru_RCorners_Copy(t.D1);

  Tenkai_DrawMode = "描画_上";
  if (P == 3) {
    MaruIkeiSKan_Layout2(1);
    MaruIkeiSKan_Layout1(2);
    MaruIkeiSKan_Layout3(3);
  } else {
    MaruIkeiSKan_Layout2(1);
    MaruIkeiSKan_Layout4(2);
    MaruIkeiSKan_Layout1(3);
    MaruIkeiSKan_Layout5(4);
    MaruIkeiSKan_Layout3(5);
  }
  const int n = maru_ikeis::Rows();
  const IkeiS_DevPt& o = t.IkeiS_DevL1[0];
  Making_MaruIkeiSKan(sizes, m.US + t.G1, t.IkeiS_Cut1[maru_ikeis::At(n)], (t.G1 - t.G2) + (m.US + t.G2),
                      t.IkeiS_Cut2[maru_ikeis::At(n)], (t.G1 - std::fabs(o.X)) + std::fabs(o.X), std::fabs(o.Y));
}

void Register_Tenkai_MaruIkeiSKan() {
  Register_Tenkai("Tenkai_MaruIkeiSKan", [](Tenkai_Args& a) { Tenkai_MaruIkeiSKan(a.Sizes); });
}

}  // namespace mrx6
