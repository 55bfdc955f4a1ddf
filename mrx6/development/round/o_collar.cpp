// 丸Oｶﾗｰ: a collar from a round duct W1 to an oval W1 wide and W1 + C1 long over the length F1, standing
// on a flange plate with the matching opening, and an optional straight pipe on its round end. The near
// half of the collar is a right half cylinder, the far half an oblique one (every generator the same
// length and direction), with a flat triangle between them on each side; the far quarter is laid out by
// triangulation so both developed edges are exactly as long as the round and the oval edges they are
// seamed to.
#include <cmath>
#include <cstddef>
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
#include "mrx6/development/round/round.h"
#include "mrx6/development/round/wot.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/geometry/point2.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace maru_ocollar {

constexpr double Curve_First = 256, Curve_Last = 512, Long_Edge = 3072;

using P = vb::Point2;
P Mir(P p) { return {-p.x, p.y}; }

// The collar's quarter in its own frame: the round end B and the oval end C with their allowance lines
// B' and C', the seam direction and the corners of the seam allowances.
struct Collar {
  std::size_t n = 0;
  double h = 0, J = 0, T = 0, US = 0, UW = 0, vw = 0, vh = 0;
  double wSU = 0, wSD = 0, wWU = 0, wWD = 0, kS = 0, kW = 0;
  int16_t SU = 0, SD = 0, WU = 0, WD = 0;
  std::vector<P> B, C, Bc, Cc;
  double phi = 0, gam = 0, gamc = 0;
  P KWU, KWD, KSU, KSD;
  double ox = 0;  // C_n.x: the plate frame's shift
  P dB(std::size_t i) const { return B[i] - B[i - 1]; }
  P dC(std::size_t i) const { return C[i] - C[i - 1]; }
  P dBc(std::size_t i) const { return Bc[i] - Bc[i - 1]; }
  P dCc(std::size_t i) const { return Cc[i] - Cc[i - 1]; }
};

// The crossing of the two lines, taken exactly: a corner laid on a fallback point would cut the seam
// allowance off its generator.
P Cross(P a1, P a2, P b1, P b2) {
  double x = 0, y = 0;
  if (!Line_Intersect(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y, 0, x, y))
    throw Tenkai_Error(Tenkai_Msg::Koubai_Plate_Not_Laid, Tenkai_Shape, 2);
  return {x, y};
}

P Circle_First(double r1, P c1, double r2, P c2) {
  double xa = 0, ya = 0, xb = 0, yb = 0;
  try {
    Circle_Cross(r1, c1.x, c1.y, r2, c2.x, c2.y, xa, ya, xb, yb);
  } catch (const MathError&) {
    throw Tenkai_Error(Tenkai_Msg::Koubai_Plate_Not_Laid, Tenkai_Shape, 2);
  }
  return {xa, ya};
}

void Out(P d, double flags = 0) { Outline_Add(d.x, d.y, flags); }

Collar Collar_Geometry(const Maru_Oval& s, int16_t row) {
  Collar k;
  k.n = static_cast<std::size_t>(vb::CInt(s.Oval_Div));
  const std::size_t n = k.n;
  const double r = s.W1 / 2, C1 = s.C1, F1 = s.F1, a = PI * s.W1 / s.N, g = std::sqrt(C1 * C1 + F1 * F1);
  k.h = s.Maru_HalfGirth, k.J = s.Oval_JointS, k.T = s.Oval_TakeoffSeam;
  k.US = s.Maru_UchiHazeSiro_S, k.UW = s.Maru_UchiHazeSiro_W, k.vw = s.Maru_VCut_W, k.vh = s.Maru_VCut_H;
  k.SU = s.Maru_CutPat_SU, k.SD = s.Maru_CutPat_SD, k.WU = s.Maru_CutPat_WU, k.WD = s.Maru_CutPat_WD;
  const auto rw = static_cast<std::size_t>(row);
  k.wSU = Maru_RCut[1].コーナーカットW[rw], k.wSD = Maru_RCut[2].コーナーカットW[rw];
  k.wWU = Maru_RCut[3].コーナーカットW[rw], k.wWD = Maru_RCut[4].コーナーカットW[rw];
  k.kS = s.Kasane_CornerS_W, k.kW = s.Kasane_CornerW_W;

  // 1. The round and oval ends laid out triangle by triangle from the flat triangle's edge.
  std::vector<double> x(n + 1), y(n + 1);
  double th = 0;
  for (std::size_t i = 0; i <= n; ++i) {
    if (i > 0) th += s.Maru_DegStep;
    x[i] = Mul_Sin(r, th), y[i] = Mul_Cos(r, th);
  }
  k.B.assign(n + 1, {}), k.C.assign(n + 1, {}), k.Bc.assign(n + 1, {}), k.Cc.assign(n + 1, {});
  k.B[0] = {k.h / 2, F1}, k.C[0] = {k.h / 2 + C1, 0};
  for (std::size_t i = 1; i <= n; ++i) {
    const double ex = C1 + x[i - 1] - x[i], e2 = ex * ex + F1 * F1, dy = y[i - 1] - y[i];
    const double d = std::sqrt(dy * dy + e2);
    k.B[i] = Circle_First(a, k.B[i - 1], d, k.C[i - 1]);
    k.C[i] = Circle_First(g, k.B[i], a, k.C[i - 1]);
  }
  const P Bn = k.B[n], Cn = k.C[n];
  // 2, 3. The allowance lines of both ends, each ending on the seam generator.
  const double J = k.J, T = k.T;
  k.Bc[0] = k.B[0] + P{0, J};
  k.Cc[0] = k.C[0] + P{0, -T};
  for (std::size_t i = 1; i < n; ++i) {
    const double al = Atn_Deg(k.dB(i).y, k.dB(i).x), be = Atn_Deg(k.dC(i).y, k.dC(i).x);
    k.Bc[i] = k.B[i] + P{-Mul_Sin(J, al), Mul_Cos(J, al)};
    k.Cc[i] = k.C[i] + P{Mul_Sin(T, be), -Mul_Cos(T, be)};
  }
  {
    const double al = Atn_Deg(k.dB(n).y, k.dB(n).x), be = Atn_Deg(k.dC(n).y, k.dC(n).x);
    k.Bc[n] = Cross(Bn, Cn, Bn + P{-Mul_Sin(J, al), Mul_Cos(J, al)}, k.Bc[n - 1]);
    k.Cc[n] = Cross(Cn, Bn, Cn + P{Mul_Sin(T, be), -Mul_Cos(T, be)}, k.Cc[n - 1]);
  }
  k.gam = Atn_Deg(k.dBc(n).y, k.dBc(n).x), k.gamc = Atn_Deg(k.dCc(n).y, k.dCc(n).x);
  // 4. The seam allowance lines and the corners where the end allowances meet them.
  k.phi = Atn_Deg(Bn.y - Cn.y, Cn.x - Bn.x);
  const double psi = 90 - k.phi;
  const P eW{Mul_Cos(k.UW, psi), Mul_Sin(k.UW, psi)}, eS{-Mul_Cos(k.US, psi), Mul_Sin(k.US, psi)};
  k.KWU = Cross(k.Bc[n], k.Bc[n - 1], Bn + eW, Cn + eW);
  k.KWD = Cross(k.Cc[n], k.Cc[n - 1], Bn + eW, Cn + eW);
  k.KSU = Cross(Mir(k.Bc[n]), Mir(k.Bc[n - 1]), Mir(Bn) + eS, Mir(Cn) + eS);
  k.KSD = Cross(Mir(k.Cc[n]), Mir(k.Cc[n - 1]), Mir(Bn) + eS, Mir(Cn) + eS);
  k.ox = Cn.x;
  return k;
}

// 5. The corner treatments, as moves in the plate. Each returns the moves from the point the outline
// stands on; the seam edges' ends follow from the same patterns.
P Along(double L, double ang) { return {Mul_Cos(L, ang), Mul_Sin(L, ang)}; }

struct Corner_Moves {
  std::vector<P> SU, SD, WU, WD;  // SD: the closing moves from m(C'_n)
  P S0, S1, W0, W1;
};

Corner_Moves Corners_Of(const Collar& k) {
  const std::size_t n = k.n;
  const P Bc = k.Bc[n], Cc = k.Cc[n], mB = Mir(Bc), mC = Mir(Cc);
  const double c = Mul_Cos(1, k.phi), sn = Mul_Sin(1, k.phi);
  const P u{c, -sn};  // down the W seam
  auto sc = [](double L, P v) { return P{L * v.x, L * v.y}; };
  Corner_Moves m;
  m.S0 = k.KSD, m.S1 = k.KSU, m.W0 = k.KWU, m.W1 = k.KWD;
  if (k.US > 0) {
    if (k.SU == 1) {
      const P V1{-Bc.x - Mul_Cos(k.vw, k.gam), Bc.y + Mul_Sin(k.vw, k.gam)};
      const P V2{-Bc.x - Mul_Cos(k.vh, k.phi), Bc.y - Mul_Sin(k.vh, k.phi)};
      m.SU = {V1 - k.KSU, V2 - V1, mB - V2};
    } else if (k.SU == 2) {
      m.S1 = k.KSU + P{-Mul_Cos(k.wSU, k.phi), -Mul_Sin(k.wSU, k.phi)};
      m.SU = {mB - m.S1};
    } else {
      m.SU = {mB - k.KSU};
    }
    if (k.SD == 1) {
      const P V1{-Cc.x - Mul_Cos(k.vw, k.gamc), Cc.y + Mul_Sin(k.vw, k.gamc)};
      const P V2{-Cc.x + Mul_Cos(k.vh, k.phi), Cc.y + Mul_Sin(k.vh, k.phi)};
      m.SD = {V2 - mC, V1 - V2, k.KSD - V1};
    } else if (k.SD == 2) {
      m.S0 = k.KSD + P{Mul_Cos(k.wSD, k.phi), Mul_Sin(k.wSD, k.phi)};
      m.SD = {m.S0 - mC};
    } else {
      m.SD = {k.KSD - mC};
    }
  }
  if (k.UW > 0) {
    if (k.WU == 1) {
      const P V1 = Bc + Along(k.vw, k.gam), V2 = Bc + sc(k.vh, u);
      m.WU = {V2 - Bc, V1 - V2, k.KWU - V1};
    } else if (k.WU == 2) {
      m.W0 = k.KWU + sc(k.wWU, u);
      m.WU = {m.W0 - Bc};
    } else {
      m.WU = {k.KWU - Bc};
    }
    if (k.WD == 1) {
      const P V1 = Cc + Along(k.vw, k.gamc), V2 = Cc - sc(k.vh, u);
      m.WD = {V1 - k.KWD, V2 - V1, Cc - V2};
    } else if (k.WD == 2) {
      m.W1 = k.KWD - sc(k.wWD, u);
      m.WD = {Cc - m.W1};
    } else {
      m.WD = {Cc - k.KWD};
    }
  }
  return m;
}

void Outs(const std::vector<P>& v) {
  for (const P& d : v) Out(d);
}
// The allowance chains: S side round end from the seam (i = n..1), W side round end to the seam
// (1..n), W side oval end from the seam (n..1), S side oval end to the seam (1..n).
void S_Round(const Collar& k) {
  for (std::size_t i = k.n; i >= 1; --i)
    Out({k.dBc(i).x, -k.dBc(i).y}, i == k.n ? Curve_First : i == 1 ? Curve_Last : 0);
}
void W_Round(const Collar& k) {
  for (std::size_t i = 1; i <= k.n; ++i) Out(k.dBc(i), i == 1 ? Curve_First : i == k.n ? Curve_Last : 0);
}
void W_Oval(const Collar& k) {
  for (std::size_t i = k.n; i >= 1; --i)
    Out({-k.dCc(i).x, -k.dCc(i).y}, i == k.n ? Curve_First : i == 1 ? Curve_Last : 0);
}
void S_Oval(const Collar& k) {
  for (std::size_t i = 1; i <= k.n; ++i)
    Out({-k.dCc(i).x, k.dCc(i).y}, i == 1 ? Curve_First : i == k.n ? Curve_Last : 0);
}

// The area of the polygon from the origin over the increments, in square metres.
double Area_Of(const std::vector<P>& d) {
  std::vector<double> A(d.size() + 1), B(d.size() + 1);
  for (std::size_t i = 0; i < d.size(); ++i) A[i + 1] = d[i].y, B[i + 1] = d[i].x;
  return Polygon_Area(A, B, static_cast<int16_t>(d.size())) / 1000000;
}
void Push_Chain(std::vector<P>& e, const Collar& k, bool round, bool w_side) {
  const std::size_t n = k.n;
  for (std::size_t j = 1; j <= n; ++j) {
    if (round && w_side) e.push_back(k.dBc(j));
    else if (round) e.push_back({k.dBc(n + 1 - j).x, -k.dBc(n + 1 - j).y});
    else if (w_side) e.push_back({-k.dCc(n + 1 - j).x, -k.dCc(n + 1 - j).y});
    else e.push_back({-k.dCc(j).x, k.dCc(j).y});
  }
}

void Store_Area(Maru_Oval& s, double area) {
  ++s.Plate_Area_Idx;
  Kind_Now[static_cast<std::size_t>(8 + s.Plate_Area_Idx)] = area;
}

void Plate_Ends() {
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});
}
void Plate_Marks_Start(double x, double y) {
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, x, y});
}

// 7. The collar in one plate, symmetric about the seam generator's S side at x 0.
void One_Plate(Maru_Oval& s, const Collar& k, const Corner_Moves& m) {
  const std::size_t n = k.n;
  const double h = k.h, C1 = s.C1, F1 = s.F1, vw = k.vw, vh = k.vh, ox = k.ox;
  const P Bn = k.B[n], Cn = k.C[n];
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, m.S0.x + ox, m.S0.y});
  Out(m.S1 - m.S0, Long_Edge);
  Outs(m.SU);
  S_Round(k);
  Out({0, -vh}), Out({vw, vh}), Out({h - 2 * vw, 0}), Out({vw, -vh}), Out({0, vh});
  W_Round(k);
  Outs(m.WU);
  Out(m.W1 - m.W0, Long_Edge);
  Outs(m.WD);
  W_Oval(k);
  Out({0, vh}), Out({-vw, -vh}), Out({-(C1 - vw), 0}), Out({0, vh}), Out({-vw, -vh}), Out({-(h - 2 * vw), 0});
  Out({-vw, vh}), Out({0, -vh}), Out({-(C1 - vw), 0}), Out({-vw, vh}), Out({0, -vh});
  S_Oval(k);
  Outs(m.SD);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, Cn.y});
  Kei_Move(Cn.x - Bn.x, Bn.y - Cn.y);
  for (std::size_t i = n; i >= 1; --i) Kei_Move(k.dB(i).x, -k.dB(i).y);
  Kei_Move(h, 0);
  for (std::size_t i = 1; i <= n; ++i) Kei_Move(k.dB(i).x, k.dB(i).y);
  Kei_Move(Cn.x - Bn.x, Cn.y - Bn.y);
  for (std::size_t i = n; i >= 1; --i) Kei_Move(-k.dC(i).x, -k.dC(i).y);
  Kei_Move(-(h + 2 * C1), 0);
  for (std::size_t i = 1; i <= n; ++i) Kei_Move(-k.dC(i).x, k.dC(i).y);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Plate_Marks_Start(0, Cn.y);
  const int16_t mode = Maru_Marking_Mode;
  const double US = k.US, UW = k.UW;
  auto inner_from_line = [&] {
    Rib_Line(-C1, -F1), Rib_Move(C1, 0), Rib_Line(0, F1), Rib_Move(h, 0), Rib_Line(0, -F1), Rib_Move(C1, 0);
    Rib_Line(-C1, F1);
  };
  if (mode == 1 || (mode == 2 && US == 0)) {
    Rib_Move(ox - h / 2, F1 - Cn.y);
    inner_from_line();
    if (mode == 2 && UW > 0) Rib_Move(Bn.x - h / 2, Bn.y - F1), Rib_Line(Cn.x - Bn.x, Cn.y - Bn.y);
  } else if (mode == 2) {
    Rib_Line(Cn.x - Bn.x, Bn.y - Cn.y), Rib_Move(Bn.x - h / 2, F1 - Bn.y);
    inner_from_line();
    if (UW > 0) Rib_Move(Bn.x - h / 2, Bn.y - F1), Rib_Line(Cn.x - Bn.x, Cn.y - Bn.y);
  } else if (mode == 3) {
    if (US > 0 && UW > 0) Rib_Line(Cn.x - Bn.x, Bn.y - Cn.y), Rib_Move(2 * Bn.x, 0), Rib_Line(Cn.x - Bn.x, Cn.y - Bn.y);
    else if (UW > 0) Rib_Move(2 * Cn.x, 0), Rib_Line(Bn.x - Cn.x, Bn.y - Cn.y);
    else if (US > 0) Rib_Line(Cn.x - Bn.x, Bn.y - Cn.y);
  }
  Plate_Ends();

  // The allowance contour with plain corners: notches and corner cuts take nothing off the sheet.
  const P mB = Mir(k.Bc[n]), mC = Mir(k.Cc[n]);
  std::vector<P> e{k.KSU - k.KSD, mB - k.KSU};
  Push_Chain(e, k, true, false);
  e.push_back({h, 0});
  Push_Chain(e, k, true, true);
  e.push_back(k.KWU - k.Bc[n]), e.push_back(k.KWD - k.KWU), e.push_back(k.Cc[n] - k.KWD);
  Push_Chain(e, k, false, true);
  e.push_back({-(h + 2 * C1), 0});
  Push_Chain(e, k, false, false);
  e.push_back(k.KSD - mC);
  Store_Area(s, Area_Of(e));
}

// 8. The collar in two halves split along the middle of its straight side: half A with the S side and
// the single split allowance, half B with the W side and the double one.
void Two_Plates(Maru_Oval& s, const Collar& k, const Corner_Moves& m) {
  const std::size_t n = k.n;
  const double h = k.h, C1 = s.C1, F1 = s.F1, vw = k.vw, vh = k.vh, ox = k.ox, US = k.US, UW = k.UW;
  const double kS = k.kS, kW = k.kW, full = k.J + F1 + k.T;
  const P Bn = k.B[n], Cn = k.C[n];
  const int16_t mode = Maru_Marking_Mode;
  double LA = full, LB = full;
  if (US > 0) LA -= (k.SU == 2 ? kS : 0) + (k.SD == 2 ? kS : 0);
  if (UW > 0) LB -= (k.WU == 2 ? kW : 0) + (k.WD == 2 ? kW : 0);

  // Half A.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, m.S0.x + ox, m.S0.y});
  Out(m.S1 - m.S0, Long_Edge);
  Outs(m.SU);
  S_Round(k);
  Out({0, -vh}), Out({vw, vh}), Out({h / 2 - vw, 0});
  if (US > 0) {
    if (k.SU == 2) Out({US, -kS});
    else if (k.SU == 1) Out({0, -vh}), Out({vw, vh}), Out({US - vw, 0});
    else Out({US, 0});
  }
  Out({0, -LA}, Long_Edge);
  if (US > 0) {
    if (k.SD == 2) Out({-US, -kS});
    else if (k.SD == 1) Out({-(US - vw), 0}), Out({-vw, vh}), Out({0, -vh});
    else Out({-US, 0});
  }
  Out({-(h / 2 - vw), 0}), Out({-vw, vh}), Out({0, -vh}), Out({-(C1 - vw), 0}), Out({-vw, vh}), Out({0, -vh});
  S_Oval(k);
  Outs(m.SD);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, Cn.y});
  Kei_Move(Cn.x - Bn.x, Bn.y - Cn.y);
  for (std::size_t i = n; i >= 1; --i) Kei_Move(k.dB(i).x, -k.dB(i).y);
  Kei_Move(h / 2, 0), Kei_Move(0, -F1), Kei_Move(-(h / 2 + C1), 0);
  for (std::size_t i = 1; i <= n; ++i) Kei_Move(-k.dC(i).x, k.dC(i).y);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Plate_Marks_Start(0, Cn.y);
  if (mode == 1 || (mode == 2 && US == 0)) {
    Rib_Move(ox - h / 2, F1 - Cn.y), Rib_Line(-C1, -F1), Rib_Move(C1, 0), Rib_Line(0, F1);
  } else if (mode == 2) {
    Rib_Line(Cn.x - Bn.x, Bn.y - Cn.y), Rib_Move(Bn.x - h / 2, F1 - Bn.y), Rib_Line(-C1, -F1), Rib_Move(C1, 0);
    Rib_Line(0, F1), Rib_Move(h / 2, 0), Rib_Line(0, -F1);
  } else if (mode == 3) {
    Rib_Line(Cn.x - Bn.x, Bn.y - Cn.y), Rib_Move(Bn.x - h / 2, F1 - Bn.y), Rib_Move(h / 2, 0), Rib_Line(0, -F1);
  }
  Plate_Ends();

  const P mB = Mir(k.Bc[n]), mC = Mir(k.Cc[n]);
  std::vector<P> a{k.KSU - k.KSD, mB - k.KSU};
  Push_Chain(a, k, true, false);
  a.push_back({h / 2 + US, 0}), a.push_back({0, -full}), a.push_back({-(h / 2 + C1 + US), 0});
  Push_Chain(a, k, false, false);
  a.push_back(k.KSD - mC);
  Store_Area(s, Area_Of(a));

  // Half B, in its own frame from the oval end of its split edge.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, UW > 0 && k.WD == 2 ? kW : 0});
  Out({0, LB}, Long_Edge);
  if (UW > 0) {
    if (k.WU == 2) Out({UW, kW});
    else if (k.WU == 1) Out({UW - vw, 0}), Out({vw, -vh}), Out({0, vh});
    else Out({UW, 0});
  }
  Out({h / 2 - vw, 0}), Out({vw, -vh}), Out({0, vh});
  W_Round(k);
  Outs(m.WU);
  Out(m.W1 - m.W0, Long_Edge);
  Outs(m.WD);
  W_Oval(k);
  Out({0, vh}), Out({-vw, -vh}), Out({-(C1 - vw), 0}), Out({0, vh}), Out({-vw, -vh}), Out({-(h / 2 - vw), 0});
  if (UW > 0) {
    if (k.WD == 2) Out({-UW, kW});
    else if (k.WD == 1) Out({0, vh}), Out({-vw, -vh}), Out({-(UW - vw), 0});
    else Out({-UW, 0});
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, UW, k.T});
  Kei_Move(0, F1), Kei_Move(h / 2, 0);
  for (std::size_t i = 1; i <= n; ++i) Kei_Move(k.dB(i).x, k.dB(i).y);
  Kei_Move(Cn.x - Bn.x, Cn.y - Bn.y);
  for (std::size_t i = n; i >= 1; --i) Kei_Move(-k.dC(i).x, -k.dC(i).y);
  Kei_Move(-(h / 2 + C1), 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Plate_Marks_Start(UW, k.T);
  if (mode == 1 || (mode == 2 && UW == 0)) {
    Rib_Move(h / 2, F1), Rib_Line(0, -F1), Rib_Move(C1, 0), Rib_Line(-C1, F1);
  } else if (mode == 2) {
    Rib_Line(0, F1), Rib_Move(h / 2, 0), Rib_Line(0, -F1), Rib_Move(C1, 0), Rib_Line(-C1, F1);
    Rib_Move(Bn.x - h / 2, Bn.y - F1), Rib_Line(Cn.x - Bn.x, Cn.y - Bn.y);
  } else if (mode == 3 && UW > 0) {
    // Without a double allowance half B has no seam line to draw.
    Rib_Line(0, F1), Rib_Move(h / 2, 0), Rib_Move(Bn.x - h / 2, Bn.y - F1), Rib_Line(Cn.x - Bn.x, Cn.y - Bn.y);
  }
  Plate_Ends();

  std::vector<P> b{{0, full}, {h / 2 + UW, 0}};
  Push_Chain(b, k, true, true);
  b.push_back(k.KWU - k.Bc[n]), b.push_back(k.KWD - k.KWU), b.push_back(k.Cc[n] - k.KWD);
  Push_Chain(b, k, false, true);
  b.push_back({-(h / 2 + C1 + UW), 0}), b.push_back({0, 0});
  Store_Area(s, Area_Of(b));
}

// The flange plate: the oval opening C1 long between two half circles of the enlarged radius, C4 from
// the plate's left edge, its lower half circle's foot C2 - K/2 above the lower edge.
void Flange_Plate(Maru_Oval& s, double K) {
  const auto n2 = static_cast<std::size_t>(vb::CInt(s.Oval_Div2));
  const double r = s.W1 / 2, R = r + K / 2;
  std::vector<P> t(n2 + 1);
  double th = 0;
  for (std::size_t j = 0; j <= n2; ++j) {
    if (j > 0) th += s.Maru_DegStep;
    t[j] = {-Mul_Cos(R, th), Mul_Sin(R, th)};
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Opening_Start, s.C4, s.C2 + r});
  Out({0, s.C1});
  for (std::size_t j = 1; j <= n2; ++j) Out(t[j] - t[j - 1], j == 1 ? Curve_First : j == n2 ? Curve_Last : 0);
  Out({0, -s.C1});
  for (std::size_t j = n2; j >= 1; --j) {
    const P d = t[j] - t[j - 1];
    Out({-d.x, d.y}, j == n2 ? Curve_First : j == 1 ? Curve_Last : 0);
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
  Out({0, s.L1 + K}, Long_Edge), Out({s.L2 + K, 0}), Out({0, -(s.L1 + K)}, Long_Edge), Out({-(s.L2 + K), 0});
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0, Op::Kei_Piece_End});
  Plate_Marks_Start(0, 0);
  Rib_Ari = 0;
  Plate_Ends();
  // The nominal plate: the enlargement and the opening are not counted.
  Kind_Now[9] = s.L2 * s.L1 / 1000000;
  s.Plate_Area_Idx = 1;
}

}  // namespace maru_ocollar

void Tenkai_MaruOCollar(const Size_View& sizes) {
  Rib_Ari = -1;
  Tenkai_ItemSetup(sizes);
  Maru_Oval& s = Maru_M.OV;
  s = Maru_Oval{};
  const auto& t = sizes.slot;
  s.W1 = t[Sym::W1], s.F1 = t[Sym::F1], s.L1 = t[Sym::L1], s.L2 = t[Sym::L2], s.S1 = t[Sym::S1];
  s.C1 = t[Sym::C1], s.C2 = t[Sym::C2], s.C3 = t[Sym::C3], s.C4 = t[Sym::C4], s.C5 = t[Sym::C5];
  s.N = Maru_BunkatuSu(s.W1);
  // One division per quarter leaves no chord between the first and the last of a chain.
  if (s.N < 8) throw Tenkai_Error(Tenkai_Msg::Maru_No_Layout, Tenkai_Shape, "分割数", s.N);
  // Without straight sides the seam generator stands upright and the collar is a plain pipe.
  if (!(s.C1 > 0)) throw Tenkai_Error(Tenkai_Msg::Maru_No_Layout, Tenkai_Shape, "C1", s.C1);
  s.Oval_Div2 = s.N / 2;
  s.Oval_Div = s.Oval_Div2 / 2;
  s.Maru_HalfGirth = PI * s.W1 / 2;
  s.Oval_ArcStep1 = s.Maru_HalfGirth / s.Oval_Div2;
  s.Maru_DegStep = 180 / s.Oval_Div2;
  Oval_Settings_Copy();
  const int16_t row = s.W1 > Maru_RCut[1].上限サイズ[1] ? 2 : 1;
  // The opening grows by the correction all round: its lower half circle must keep clear of the
  // plate's lower edge, which the margin C2 alone does not see.
  const double K = Maru_Duct.T管開口補正ｻｲｽﾞ;
  if (!(s.C2 - K / 2 > 0)) throw Tenkai_Error(Tenkai_Msg::Maru_Flange_Margin, Tenkai_Shape, s.C2, K);
  const maru_ocollar::Collar k = maru_ocollar::Collar_Geometry(s, row);
  const maru_ocollar::Corner_Moves m = maru_ocollar::Corners_Of(k);

  maru_ocollar::Flange_Plate(s, K);
  const int16_t pattern = Maru_Cut.オーバル板取りパターン;
  if (pattern == 1) maru_ocollar::One_Plate(s, k, m);
  else if (pattern == 2) maru_ocollar::Two_Plates(s, k, m);
  if (s.S1 > 0) maru_ocollar::Store_Area(s, Oval_Round_Pipe(s.S1, s.W1));

  const double cx = k.Cc[k.n].x, e = PI * s.W1 / 8;
  double x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
  if (pattern == 1) x2 = cx, y2 = -30;
  else if (pattern == 2) x3 = cx - e, y3 = -20, x4 = e, y4 = -20;
  Making_MaruOCollar(sizes, (s.L2 + K) / 2, 30, x2, y2, x3, y3, x4, y4, PI * s.W1 / 2, -20);
}

void Register_Tenkai_MaruOCollar() {
  Register_Tenkai("Tenkai_MaruOCollar", [](Tenkai_Args& a) { Tenkai_MaruOCollar(a.Sizes); });
}

}  // namespace mrx6
