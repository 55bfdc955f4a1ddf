#include "mrx6/development/round/wot.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/core/view.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace maru_wot {

constexpr double Curve_First = 256, Curve_Last = 512, Long_Edge = 3072;

Maru_Oval& St() { return Maru_M.OV; }

// A strip or an allowance below 0 would turn its edge into the plate; the shop must correct it.
void Not_Negative(const char* name, double v) {
  if (v < 0) throw Tenkai_Error(Tenkai_Msg::Kakumaru_Negative, Tenkai_Shape, name, v);
}

// The saddle of a port of radius r on the main duct of radius R, rows 0..N2: the outlet circle's point
// (X along the duct from the toe, Y across), the drop of the duct's surface below its crest there and
// the arc round the duct from the row before.
struct Saddle {
  std::vector<double> X, Y, Hd, A, Sa;
};
Saddle Saddle_Of(double r, double R, std::size_t n2, std::size_t n4, double step) {
  Saddle s;
  for (auto* v : {&s.X, &s.Y, &s.Hd, &s.A, &s.Sa}) v->assign(n2 + 1, 0);
  double th = 0;
  for (std::size_t i = 1; i <= n2; ++i) {
    th += step;
    s.X[i] = r - Mul_Cos(r, th);
    s.Y[i] = Mul_Sin(r, th);
    const double Dp = std::sqrt(R * R - s.Y[i] * s.Y[i]);
    s.Hd[i] = R - Dp;
    s.A[i] = Atn_Deg(s.Y[i], Dp);
    s.Sa[i] = i <= n4 ? Arc_Len(R, s.A[i] - s.A[i - 1]) : Arc_Len(R, s.A[i - 1] - s.A[i]);
  }
  return s;
}

// The increments, slope, length and running length of a flat edge table's rows, and of its cut points.
void Steps(std::vector<Oval_Pt>& t, std::size_t from) {
  for (std::size_t i = from; i < t.size(); ++i) {
    Oval_Pt& p = t[i];
    p.DX = i == 0 ? p.X : p.X - t[i - 1].X;
    p.DY = i == 0 ? p.Y : p.Y - t[i - 1].Y;
    p.Len = std::sqrt(p.DY * p.DY + p.DX * p.DX);
    p.Ang = Atn_Deg(p.DY, p.DX);
    p.SumLen = i == 0 ? p.Len : t[i - 1].SumLen + p.Len;
  }
}
void Cut_Steps(std::vector<Oval_Pt>& t) {
  for (std::size_t i = 0; i < t.size(); ++i) {
    t[i].CDX = i == 0 ? t[i].CX : t[i].CX - t[i - 1].CX;
    t[i].CDY = i == 0 ? t[i].CY : t[i].CY - t[i - 1].CY;
  }
}

// The generators of port k's shoe in side view, rows 0..N2 + 1: upright over the toe quarter, leaning by
// the heel angle over the heel quarter, with one gusset row between at the side.
void Generators(int k, const Saddle& sd) {
  Maru_Oval& s = St();
  const std::size_t n2 = static_cast<std::size_t>(vb::CInt(s.Oval_Div2)), n4 = static_cast<std::size_t>(vb::CInt(s.Oval_Div));
  auto& G = k == 1 ? s.Oval_Gen1 : s.Oval_Gen2;
  const double F = k == 1 ? s.F1 : s.F2, al = k == 1 ? s.Alpha1 : s.Alpha2;
  const double step = k == 1 ? s.Oval_ArcStep1 : s.Oval_ArcStep2;
  G.assign(n2 + 2, Oval_GenPt{});
  G[0].BZ = F;
  for (std::size_t L = 1; L <= n4; ++L) {
    G[L].BX = G[L].TX = sd.X[L];
    G[L].BZ = F + sd.Hd[L];
    G[L].Y = sd.Y[L];
    G[L].Edge = step;
  }
  Oval_GenPt& g = G[n4 + 1];
  g.BZ = F + sd.Hd[n4];
  const double ext = Mul_Tan(g.BZ, al);
  g.BX = sd.X[n4] + ext, g.TX = sd.X[n4], g.Y = sd.Y[n4];
  g.GX = g.BX - g.TX, g.GZ = g.BZ, g.GLen = std::sqrt(g.GX * g.GX + g.GZ * g.GZ);
  g.Edge = ext;
  for (std::size_t L = n4 + 2; L <= n2 + 1; ++L) {
    Oval_GenPt& r = G[L];
    const Oval_GenPt& p = G[L - 1];
    r.TX = sd.X[L - 1];
    r.BZ = F + sd.Hd[L - 1];
    r.BX = r.TX + Mul_Tan(r.BZ, al);
    r.Y = sd.Y[L - 1];
    r.GX = r.BX - r.TX, r.GZ = r.BZ, r.GLen = std::sqrt(r.GX * r.GX + r.GZ * r.GZ);
    r.DiagXZ = std::sqrt((r.TZ - p.BZ) * (r.TZ - p.BZ) + (r.TX - p.BX) * (r.TX - p.BX));
    r.DiagY = r.Y - p.Y;
    r.DiagLen = std::sqrt(r.DiagXZ * r.DiagXZ + r.DiagY * r.DiagY);
    // The foot edge is the step between the two foot points on the main duct, not the outlet's arc:
    // with the arc the collar's foot comes out longer than the opening it seats on.
    r.Edge = std::sqrt((r.BX - p.BX) * (r.BX - p.BX) + (r.Y - p.Y) * (r.Y - p.Y) + (r.BZ - p.BZ) * (r.BZ - p.BZ));
  }
}

// The flat half of port k's shoe: the toe quarter by parallel lines, the heel quarter triangle by
// triangle between the outlet edge and the foot edge, and the cut points of both edges.
void Flat_Half(int k) {
  Maru_Oval& s = St();
  const std::size_t n4 = static_cast<std::size_t>(vb::CInt(s.Oval_Div));
  Oval_Set& t = k == 1 ? s.OvalA : s.OvalB;
  const auto& G = k == 1 ? s.Oval_Gen1 : s.Oval_Gen2;
  const double step = k == 1 ? s.Oval_ArcStep1 : s.Oval_ArcStep2, al = k == 1 ? s.Alpha1 : s.Alpha2;
  const double T = s.Oval_TakeoffSeam, JS = s.Oval_JointS;
  t.Up1.assign(n4 + 2, {}), t.Lo1.assign(n4 + 2, {}), t.Up2.assign(n4 + 1, {}), t.Lo2.assign(n4 + 1, {});
  for (std::size_t L = 0; L <= n4 + 1; ++L) {
    Oval_Pt& u = t.Up1[L];
    Oval_Pt& l = t.Lo1[L];
    u.X = L <= n4 ? static_cast<double>(L) * step : t.Up1[n4].X + G[n4 + 1].Edge;
    u.Y = G[L].BZ;
    u.CX = L <= n4 ? u.X : u.X + Mul_Tan(T, al);
    u.CY = u.Y + T;
    l.X = L <= n4 ? static_cast<double>(L) * step : t.Lo1[n4].X;
    l.CX = l.X;
    l.CY = -JS;
  }
  Steps(t.Up1, 0), Steps(t.Lo1, 0), Cut_Steps(t.Up1), Cut_Steps(t.Lo1);
  t.Up2[0].X = t.Up1[n4 + 1].X, t.Up2[0].Y = t.Up1[n4 + 1].Y;
  t.Lo2[0].X = t.Lo1[n4 + 1].X, t.Lo2[0].Y = t.Lo1[n4 + 1].Y;
  t.Up2[0].DX = t.Up2[0].X, t.Up2[0].DY = t.Up2[0].Y;
  t.Lo2[0].DX = t.Lo2[0].X, t.Lo2[0].DY = t.Lo2[0].Y;
  for (std::size_t M = 1; M <= n4; ++M) {
    const Oval_GenPt& g = G[n4 + 1 + M];
    double xa = 0, ya = 0, xb = 0, yb = 0;
    try {
      Circle_Cross(step, t.Lo2[M - 1].X, t.Lo2[M - 1].Y, g.DiagLen, t.Up2[M - 1].X, t.Up2[M - 1].Y, xa, ya, xb, yb);
      t.Lo2[M].X = xb, t.Lo2[M].Y = yb;
      Circle_Cross(g.GLen, t.Lo2[M].X, t.Lo2[M].Y, g.Edge, t.Up2[M - 1].X, t.Up2[M - 1].Y, xa, ya, xb, yb);
      t.Up2[M].X = xb, t.Up2[M].Y = yb;
    } catch (const MathError&) {
      throw Tenkai_Error(Tenkai_Msg::Koubai_Plate_Not_Laid, Tenkai_Shape, 1 + k);
    }
  }
  Steps(t.Up2, 1), Steps(t.Lo2, 1);
  for (std::size_t M = 0; M <= n4; ++M) {
    Oval_Pt& u = t.Up2[M];
    Oval_Pt& l = t.Lo2[M];
    u.CrossAng = Atn_Deg(u.X - l.X, u.Y - l.Y);
    if (M == 0) {
      u.CX = t.Up1[n4 + 1].CX, u.CY = t.Up1[n4 + 1].CY;
      l.CX = t.Lo1[n4 + 1].CX, l.CY = t.Lo1[n4 + 1].CY;
    } else {
      u.CX = u.X + Mul_Sin(T, u.CrossAng), u.CY = u.Y + Mul_Cos(T, u.CrossAng);
      l.CX = l.X - Mul_Sin(JS, u.CrossAng), l.CY = l.Y - Mul_Cos(JS, u.CrossAng);
    }
  }
  Cut_Steps(t.Up2), Cut_Steps(t.Lo2);
  for (const auto* v : {&t.Up1, &t.Up2, &t.Lo1, &t.Lo2})
    for (const Oval_Pt& p : *v)
      if (!std::isfinite(p.X) || !std::isfinite(p.Y) || !std::isfinite(p.CX) || !std::isfinite(p.CY))
        throw Tenkai_Error(Tenkai_Msg::Koubai_Plate_Not_Laid, Tenkai_Shape, 1 + k);
}

// The opening port k cuts into the main plate, from the saddle of its enlarged radius: over the toe
// quarter round the duct, across the side, and back to the crest line over the heel quarter.
void Opening(int k, const Saddle& sc) {
  Maru_Oval& s = St();
  const std::size_t n2 = static_cast<std::size_t>(vb::CInt(s.Oval_Div2)), n4 = static_cast<std::size_t>(vb::CInt(s.Oval_Div));
  auto& O = k == 1 ? s.Oval_Hole1 : s.Oval_Hole2;
  const double F = k == 1 ? s.F1 : s.F2, al = k == 1 ? s.Alpha1 : s.Alpha2;
  O.assign(n2 + 2, Oval_HolePt{});
  O[0].BZ = F;
  for (std::size_t L = 1; L <= n2 + 1; ++L) {
    Oval_HolePt& o = O[L];
    const Oval_HolePt& p = O[L - 1];
    if (L <= n4) {
      o.BX = o.TX = o.X = sc.X[L];
      o.BZ = F + sc.Hd[L];
      o.DY = sc.Sa[L];
      o.Y = p.Y + o.DY;
    } else if (L == n4 + 1) {
      o.BZ = F + sc.Hd[n4];
      o.BX = o.X = sc.X[n4] + Mul_Tan(o.BZ, al);
      o.TX = sc.X[n4];
      o.DY = 0;
      o.Y = p.Y;
    } else {
      o.TX = sc.X[L - 1];
      o.BZ = F + sc.Hd[L - 1];
      o.BX = o.X = o.TX + Mul_Tan(o.BZ, al);
      o.DY = -sc.Sa[L - 1];
      o.Y = Round_Off(p.Y + o.DY, -5);
    }
    o.DX = o.X - p.X;
  }
}

void Out(double dx, double dy, double flags = 0) { Outline_Add(dx, dy, flags); }

}  // namespace maru_wot

void Oval_Settings_Copy() {
  using namespace maru_wot;
  Maru_Oval& s = St();
  s.Oval_JointS = HazeSiro_S_Org, s.Oval_JointW = HazeSiro_W_Org;
  s.Maru_UchiHazeSiro_S = UchiHazeSiro_S_Org, s.Maru_UchiHazeSiro_W = UchiHazeSiro_W_Org;
  s.Oval_TakeoffSeam = Maru_Haze_TY;
  Not_Negative("内ﾊｾﾞｼﾛ_S", s.Maru_UchiHazeSiro_S);
  Not_Negative("内ﾊｾﾞｼﾛ_W", s.Maru_UchiHazeSiro_W);
  Not_Negative("ﾊｾﾞｼﾛ_S", s.Oval_JointS);
  Not_Negative("ﾊｾﾞｼﾛ_W", s.Oval_JointW);
  Not_Negative("取出口ﾊｾﾞ", s.Oval_TakeoffSeam);
  s.Kasane_CutPat = Maru_Cut.重ねシロハゼカットパターン;
  s.Kasane_VCutW = Maru_Cut.重ねシロVカット_W, s.Kasane_VCutH = Maru_Cut.重ねシロVカット_H;
  s.Kasane_CornerS_W = Maru_Cut.重ねシロコーナーカットS_W, s.Kasane_CornerW_W = Maru_Cut.重ねシロコーナーカットW_W;
  s.Maru_CutPat_SU = Maru_RCut[1].カットパターン, s.Maru_CutPat_SD = Maru_RCut[2].カットパターン;
  s.Maru_CutPat_WU = Maru_RCut[3].カットパターン, s.Maru_CutPat_WD = Maru_RCut[4].カットパターン;
  s.Maru_VCut_W = Maru_RCut[1].Vカット_W, s.Maru_VCut_H = Maru_RCut[1].Vカット_H;
  const double limit = Maru_RCut[1].上限サイズ[1];
  s.Port_SizeRow1 = s.W2 > limit ? 2 : 1;
  s.Port_SizeRow2 = s.W3 > limit ? 2 : 1;
}

void Oval_Port_Tables(int k) {
  using namespace maru_wot;
  const Maru_Oval& s = St();
  const auto n2 = static_cast<std::size_t>(vb::CInt(s.Oval_Div2)), n4 = static_cast<std::size_t>(vb::CInt(s.Oval_Div));
  const double d = k == 1 ? s.W2 : s.W3, R = s.W1 / 2;
  const double rc = d / 2 + (k == 1 ? s.H1 : s.H2);
  Generators(k, Saddle_Of(d / 2, R, n2, n4, s.Maru_DegStep));
  Flat_Half(k);
  Opening(k, Saddle_Of(rc, R, n2, n4, s.Maru_DegStep));
}

void Oval_Port_Contour(double x, double y, const std::vector<Oval_HolePt>& O) {
  using namespace maru_wot;
  const Maru_Oval& s = St();
  const auto n2 = static_cast<std::size_t>(vb::CInt(s.Oval_Div2)), n4 = static_cast<std::size_t>(vb::CInt(s.Oval_Div));
  Stream_Put(Outline_List, Outline_Cnt, {Op::Opening_Start, x, y});
  for (std::size_t L = 1; L <= n2 + 1; ++L)
    Out(O[L].DX, O[L].DY, L == 1 || L == n4 + 2 ? Curve_First : L == n4 ? Curve_Last : 0);
  for (std::size_t L = n2 + 1; L >= 1; --L)
    Out(-O[L].DX, O[L].DY, L == n4 + 2 || L == 1 ? Curve_Last : L == n4 ? Curve_First : 0);
}

void MaruWOT_Tables(const Size_View& sizes) {
  using namespace maru_wot;
  Maru_Oval& s = St();
  s = Maru_Oval{};
  const auto& t = sizes.slot;
  s.W1 = t[Sym::W1], s.L1 = t[Sym::L1], s.W2 = t[Sym::W2], s.W3 = t[Sym::W3];
  s.F1 = t[Sym::F1], s.F2 = t[Sym::F2], s.S1 = t[Sym::S1], s.S2 = t[Sym::S2];
  s.C1 = t[Sym::C1], s.C2 = t[Sym::C2], s.C4 = t[Sym::C4], s.C5 = t[Sym::C5], s.C6 = t[Sym::C6];
  const double R = s.W1 / 2;
  for (const auto& [d, at] : {std::pair{s.W2, s.C1}, std::pair{s.W3, s.C4}}) {
    // The foot of a port wider than the main duct has no place on it.
    if (d > s.W1) throw Tenkai_Error(Tenkai_Msg::Maru_Branch_Outside, Tenkai_Shape, d, at, s.W1);
  }
  // 1. The division from the larger port (W2 when both are equal).
  s.N = Maru_BunkatuSu(s.W2 >= s.W3 ? s.W2 : s.W3);
  s.Oval_Div2 = s.N / 2;
  s.Oval_Div = s.Oval_Div2 / 2;
  s.Maru_HalfGirth = PI * s.W1 / 2;
  s.Port_HalfGirth1 = PI * s.W2 / 2, s.Port_HalfGirth2 = PI * s.W3 / 2;
  s.Oval_ArcStep1 = s.Port_HalfGirth1 / s.Oval_Div2, s.Oval_ArcStep2 = s.Port_HalfGirth2 / s.Oval_Div2;
  s.Maru_DegStep = 180 / s.Oval_Div2;
  // 2. The heel angles.
  if (s.W2 > 0) s.Alpha1 = Atn_Deg(s.C2, s.F1);
  if (s.W3 > 0) s.Alpha2 = Atn_Deg(s.C5, s.F2);
  // 3. The opening correction, half on each side, where the port leaves room for it.
  const double half = Maru_Duct.T管開口補正ｻｲｽﾞ / 2;
  s.H1 = half + s.W2 / 2 > R ? 0 : half;
  s.H2 = half + s.W3 / 2 > R ? 0 : half;
  // 4. The settings.
  Oval_Settings_Copy();
  Tenkai_DrawMode = "描画_任意上左";
  Draw_Count = 2;
  // 5-11. The tables of each port present, sized from the division.
  for (int k : {1, 2})
    if ((k == 1 ? s.W2 : s.W3) > 0) Oval_Port_Tables(k);
}

void MaruWOT_Main_Plate() {
  using namespace maru_wot;
  Maru_Oval& s = St();
  const auto n2 = static_cast<std::size_t>(vb::CInt(s.Oval_Div2)), n4 = static_cast<std::size_t>(vb::CInt(s.Oval_Div));
  const double S = s.Maru_UchiHazeSiro_S, W = s.Maru_UchiHazeSiro_W, L1 = s.L1, G = PI * s.W1;
  const int16_t P = s.Kasane_CutPat;
  const double VW = s.Kasane_VCutW, VH = s.Kasane_VCutH, KS = s.Kasane_CornerS_W, KW = s.Kasane_CornerW_W;
  const bool port2 = s.W3 > 0;
  const double C4 = s.C4 - s.H2, C6 = s.C6 - s.H2;

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  // The opening of port 1 in the middle of the girth: one half on each side of its crest line.
  if (s.W2 > 0) Oval_Port_Contour(s.C1 - s.H1, S + s.Maru_HalfGirth, s.Oval_Hole1);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, P == 2 && S > 0 ? S : 0});
  // The start end, upwards.
  if (S > 0) {
    if (P == 1) Out(0, S - VW), Out(VH, VW), Out(-VH, 0);
    else if (P != 2) Out(0, S);
  }
  Out(0, G, Long_Edge);
  if (W > 0) {
    if (P == 1) Out(VH, 0), Out(-VH, VW), Out(0, W - VW);
    else if (P == 2) Out(KW, W);
    else Out(0, W);
  }
  // The upper edge, with the upper half-notch of port 2.
  auto w_end = [&](double run) {
    if (P == 1) {
      Out(run, 0);
      if (W > 0) Out(0, -(W - VW)), Out(-VH, -VW), Out(VH, 0);
    } else if (P == 2) {
      if (W > 0) Out(run - KW, 0), Out(KW, -W);
      else Out(run, 0);
    } else {
      Out(run, 0);
      if (W > 0) Out(0, -W);
    }
  };
  if (!port2) {
    if (P == 2 && W > 0) Out(L1 - 2 * KW, 0), Out(KW, -W);
    else w_end(L1);
  } else {
    Out(P == 2 && W > 0 ? C4 - KW : C4, 0);
    if (W > 0) Out(0, -W);
    const auto& O = s.Oval_Hole2;
    for (std::size_t L = 1; L <= n2 + 1; ++L)
      Out(O[L].DX, -O[L].DY, L == 1 || L == n4 + 2 ? Curve_First : L == n4 || L == n2 + 1 ? Curve_Last : 0);
    if (W > 0) Out(0, W);
    w_end(C6);
  }
  // The far end, downwards.
  Out(0, -G, Long_Edge);
  if (S > 0) {
    if (P == 1) Out(-VH, 0), Out(VH, -VW), Out(0, -(S - VW));
    else if (P == 2) Out(-KS, -S);
    else Out(0, -S);
  }
  // The lower edge, with the lower half-notch of port 2, back to the start.
  const bool cutS = P == 2 && S > 0;
  if (!port2) {
    if (cutS) Out(-(L1 - 2 * KS), 0), Out(-KS, S);
    else Out(-L1, 0);
  } else {
    Out(-(cutS ? C6 - KS : C6), 0);
    if (S > 0) Out(0, S);
    const auto& O = s.Oval_Hole2;
    for (std::size_t L = n2 + 1; L >= 1; --L)
      Out(-O[L].DX, -O[L].DY, L == n2 + 1 || L == n4 ? Curve_First : L == n4 + 2 || L == 1 ? Curve_Last : 0);
    if (S > 0) Out(0, -S);
    Out(-(cutS ? C4 - KS : C4), 0);
    if (cutS) Out(-KS, S);
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, S});
  Kei_Move(0, G), Kei_Move(L1, 0), Kei_Move(0, -G), Kei_Move(-L1, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, 0, 0});
  if (Maru_Marking_Mode == 2 || Maru_Marking_Mode == 3) {
    if (S > 0 && W > 0) Rib_Move(0, S), Rib_Line(L1, 0), Rib_Move(0, G), Rib_Line(-L1, 0);
    else if (S > 0) Rib_Move(0, S), Rib_Line(L1, 0);
    else if (W > 0) Rib_Move(0, G), Rib_Line(L1, 0);
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  Kind_Now[9] = (G + S + W) * L1 / 1000000;
  s.Plate_Area_Idx = 2;
}

void MaruWOT_Stub(int k, Stub_Seam_Lines lines) {
  Maru_Oval& s = maru_wot::St();
  const double len = k == 1 ? s.S1 : s.S2, d = k == 1 ? s.W2 : s.W3;
  // A stub on a port of no diameter would be a plate of strips only.
  if (!(len > 0) || !(d > 0)) return;
  Kind_Now[static_cast<std::size_t>(8 + s.Plate_Area_Idx)] = Oval_Round_Pipe(len, d, lines);
  ++s.Plate_Area_Idx;
}

double Oval_Round_Pipe(double len, double d, Stub_Seam_Lines lines) {
  using namespace maru_wot;
  const Maru_Oval& s = St();
  const double S = s.Maru_UchiHazeSiro_S, W = s.Maru_UchiHazeSiro_W, JW = s.Oval_JointW, G = PI * d;
  const int16_t P = s.Kasane_CutPat;
  const double VW = s.Kasane_VCutW, VH = s.Kasane_VCutH, KS = s.Kasane_CornerS_W, KW = s.Kasane_CornerW_W;
  const double H = len + JW;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, P == 2 && S > 0 ? KS : 0});
  if (P == 2 && S > 0) Out(0, H - 2 * KS, Long_Edge), Out(S, KS);
  else Out(0, H, Long_Edge);
  if (P == 1) {
    if (S > 0) Out(S - VW, 0), Out(VW, -VH), Out(0, VH);
    Out(G, 0);
    if (W > 0) Out(0, -VH), Out(VW, VH), Out(W - VW, 0);
  } else if (P == 2) {
    Out(G, 0);
    if (W > 0) Out(W, -KW);
  } else {
    Out(S + G + W, 0);
  }
  if (P == 2 && W > 0) Out(0, -(H - 2 * KW), Long_Edge), Out(-W, -KW);
  else Out(0, -H, Long_Edge);
  if (P == 1) {
    if (W > 0) Out(-(W - VW), 0), Out(-VW, VH), Out(0, -VH);
    Out(-G, 0);
    if (S > 0) Out(0, VH), Out(-VW, -VH), Out(-(S - VW), 0);
  } else if (P == 2) {
    Out(-G, 0);
    if (S > 0) Out(-S, KS);
  } else {
    Out(-(S + G + W), 0);
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, S, 0});
  S > 0 ? Kei_Move(0, len) : Kei_Line(0, len);
  Kei_Move(G, 0);
  W > 0 ? Kei_Move(0, -len) : Kei_Line(0, -len);
  Kei_Line(-G, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (S > 0 || W > 0) {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, S, 0});
    if (lines == Stub_Seam_Lines::Always || Maru_Marking_Mode == 2 || Maru_Marking_Mode == 3) {
      if (S > 0 && W > 0) Rib_Line(0, H), Rib_Move(G, 0), Rib_Line(0, -H);
      else if (W > 0) Rib_Move(G, 0), Rib_Line(0, H);
      else Rib_Line(0, H);
    }
  } else {
    Rib_Ari = 0;
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  // The plate's own height: the pipe and its joint allowance.
  return (G + S + W) * H / 1000000;
}

}  // namespace mrx6
