#include "mrx6/development/round/wre.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>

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
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace maru_wre {

constexpr double Curve_First = 256, Curve_Last = 512, Long_Edge = 3072;

using P2 = Wre_Pt;

Maru_Wre& St() { return Maru_M.WRE; }

// A point of a layout table (columns 1, 2), its net step (3, 4) and its allowance point and step: end
// tables 7-10, junction tables 11-14.
P2 Pt_Of(const Wre_Row15& r) { return {r[1], r[2]}; }
P2 Net_Step(const Wre_Row15& r) { return {r[3], r[4]}; }
P2 Alw_Of(const Wre_Row15& r, bool end) { return end ? P2{r[7], r[8]} : P2{r[11], r[12]}; }
P2 Alw_Step(const Wre_Row15& r, bool end) { return end ? P2{r[9], r[10]} : P2{r[13], r[14]}; }

// The four layout tables of a branch: front end, front junction, mirror end, mirror junction.
struct Tables {
  std::vector<Wre_Row15>& E;
  std::vector<Wre_Row15>& J;
  std::vector<Wre_Row15>& EB;
  std::vector<Wre_Row15>& JB;
};
Tables Of_Branch(int k) {
  Maru_Wre& s = St();
  if (k == 2) return {s.Maru_WreEnd2, s.Maru_WreJoin2, s.Maru_WreEnd2B, s.Maru_WreJoin2B};
  return {s.Maru_WreEnd3, s.Maru_WreJoin3, s.Maru_WreEnd3B, s.Maru_WreJoin3B};
}
Wre_Corners& Corners_Of(int k) { return k == 2 ? St().K2 : St().K3; }

// A piece whose triangles do not close, or whose points are not numbers, is no pattern a shop can cut.
[[noreturn]] void Not_Laid(int k) { throw Tenkai_Error(Tenkai_Msg::Koubai_Plate_Not_Laid, Tenkai_Shape, k); }
void Check(P2 p, int k) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) Not_Laid(k);
}

// A strip or an allowance below 0 would turn its edge into the piece; the shop must correct it.
void Not_Negative(const char* name, double v) {
  if (v < 0) throw Tenkai_Error(Tenkai_Msg::Kakumaru_Negative, Tenkai_Shape, name, v);
}

// The true crossing of the line through a, b with the line through c, d: the seam corners of a large
// branch lie far out, and a fixed bound would put them on the seam line's own end instead.
P2 Cross(P2 a, P2 b, P2 c, P2 d, int k) {
  P2 out;
  if (!Line_Intersect(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, 0, out.x, out.y)) Not_Laid(k);
  return out;
}

// ---- Emission: the outline moves with their flags, and the area polygon beside them.

void Out(P2 d, double flags) { Outline_Add(d.x, d.y, flags); }
void Poly(P2 d) {
  Maru_Wre& s = St();
  const auto i = static_cast<std::size_t>(s.Maru_PolyCount);
  if (s.Maru_PolyX.size() <= i) s.Maru_PolyX.resize(i + 1, 0), s.Maru_PolyY.resize(i + 1, 0);
  s.Maru_PolyX[i] = d.x;
  s.Maru_PolyY[i] = d.y;
  ++s.Maru_PolyCount;
}
void Poly_Start() {
  Maru_Wre& s = St();
  s.Maru_PolyCount = 1;
}
double Poly_Area() {
  Maru_Wre& s = St();
  const int n = s.Maru_PolyCount - 1;
  return Polygon_Area(s.Maru_PolyY, s.Maru_PolyX, vb::CInt(static_cast<double>(n))) / 1000000;
}
// A move that is both in the outline and in the area polygon.
void Both(P2 d, double flags) { Out(d, flags), Poly(d); }

void Kei(P2 d) { Kei_Move(d.x, d.y); }
void Rib_L(P2 d) { Rib_Line(d.x, d.y); }
void Rib_M(P2 d) { Rib_Move(d.x, d.y); }

bool Marking_Lines() { return St().Marking == 2 || St().Marking == 3; }

// The rib block of a piece: 99; with a longitudinal strip a second 99 and the start point, then the
// fold lines of the strips as `lines` draws them; without one `Rib_Ari` becomes 0. The fold block is
// empty.
template <class Lines>
void Rib_Block(P2 start, Lines lines) {
  const Maru_Wre& s = St();
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  if (s.S > 0 || s.W > 0) {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, start.x, start.y});
    if (Marking_Lines()) lines();
  } else {
    Rib_Ari = 0;
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start, Op::Piece_End});
}

}  // namespace maru_wre

// ---- State.

void MaruWre_State(const Size_View& sizes) {
  using namespace maru_wre;
  Maru_Wre& s = St();
  s = Maru_Wre{};
  const auto& t = sizes.slot;
  s.Sita = t[Sym::Sita1], s.Slot41 = t[Size_Slot::SitaR1];
  s.W1 = t[Sym::W1], s.W2 = t[Sym::W2], s.W3 = t[Sym::W3];
  s.F1 = t[Sym::F1], s.F2 = t[Sym::F2], s.F3 = t[Sym::F3];
  const int slots[] = {0, Sym::C1, Sym::C2, Sym::C3, Sym::C4, Sym::C5, Sym::C6, Sym::C7};
  for (std::size_t k = 1; k <= 7; ++k) s.C[k] = t[static_cast<std::size_t>(slots[k])];
  s.S = UchiHazeSiro_S_Org, s.W = UchiHazeSiro_W_Org;
  Not_Negative("内ﾊｾﾞｼﾛ_S", s.S);
  Not_Negative("内ﾊｾﾞｼﾛ_W", s.W);
  const char* names[] = {"", "", "A_W1ﾊｾﾞ", "B_W2.W3ﾊｾﾞ", "C_W2W3ﾊｾﾞ", "D_W3W2ﾊｾﾞ", "E_W2W1ﾊｾﾞ", "F_W3W1ﾊｾﾞ"};
  for (std::size_t k = 2; k <= 7; ++k) Not_Negative(names[k], s.C[k]);

  // One division count for all three pieces, from W2, so that their edges pair up step for step.
  s.N = Maru_BunkatuSu(s.W2);
  const int H = vb::CInt(s.N / 2);
  s.Maru_DivHalf = H;
  s.Maru_DivQuarter = H / 2;
  s.Maru_StepAng = 180.0 / H;
  s.r1 = s.W1 / 2, s.r2 = s.W2 / 2, s.r3 = s.W3 / 2;
  s.Maru_Pitch1 = PI * s.W1 / 2 / H;
  s.Maru_Pitch2 = PI * s.W2 / 2 / H;
  s.Maru_Pitch3 = PI * s.W3 / 2 / H;
  s.t = 90 - s.Slot41;
  s.h0 = s.F1 - Mul_Tan(s.r1, s.t);

  s.Maru_CutPattern = Maru_Cut.重ねシロハゼカットパターン;
  s.Maru_VCutW = Maru_Cut.重ねシロVカット_W, s.Maru_VCutH = Maru_Cut.重ねシロVカット_H;
  s.Maru_CornerCutS = Maru_Cut.重ねシロコーナーカットS_W, s.Maru_CornerCutW = Maru_Cut.重ねシロコーナーカットW_W;
  s.PSU = Maru_RCut[1].カットパターン, s.PSL = Maru_RCut[2].カットパターン;
  s.PWU = Maru_RCut[3].カットパターン, s.PWL = Maru_RCut[4].カットパターン;
  s.RVW = Maru_RCut[1].Vカット_W, s.RVH = Maru_RCut[1].Vカット_H;
  const double limit = Maru_RCut[1].上限サイズ[1];
  s.class2 = s.W2 > limit ? 2 : 1;
  s.class3 = s.W3 > limit ? 2 : 1;
  s.Marking = Maru_Marking_Mode;

  const auto rows = static_cast<std::size_t>(H) + 1;
  for (std::vector<double>* v : {&s.c1, &s.c2, &s.c3, &s.s1, &s.s2, &s.s3}) v->assign(rows, 0);
  for (auto* v : {&s.Maru_WreCutW1, &s.Maru_WreTri2, &s.Maru_WreTri3}) v->assign(rows, Wre_Row14{});
  for (auto* v : {&s.Maru_WreMain, &s.Maru_WreEnd2, &s.Maru_WreJoin2, &s.Maru_WreEnd2B, &s.Maru_WreJoin2B,
                  &s.Maru_WreEnd3, &s.Maru_WreJoin3, &s.Maru_WreEnd3B, &s.Maru_WreJoin3B})
    v->assign(rows, Wre_Row15{});
  // A branch writes 4H + 4 polygon entries at most, the main pipe 2H + 5.
  s.Maru_PolyX.assign(static_cast<std::size_t>(4 * H + 6), 0);
  s.Maru_PolyY.assign(static_cast<std::size_t>(4 * H + 6), 0);

  // Division point i of each circle: its distance from the start point along the diameter through it
  // (c) and from that diameter (s, the depth square to the plane of the axes). Row 0 stays 0.
  const double r[] = {s.r1, s.r2, s.r3};
  std::vector<double>* c[] = {&s.c1, &s.c2, &s.c3};
  std::vector<double>* d[] = {&s.s1, &s.s2, &s.s3};
  double a = 0;
  for (std::size_t i = 1; i < rows; ++i) {
    a += s.Maru_StepAng;
    for (std::size_t k = 0; k < 3; ++k) {
      (*c[k])[i] = r[k] - Mul_Cos(r[k], a);
      (*d[k])[i] = Mul_Sin(r[k], a);
    }
  }
  // The cut curve: the W2 mitre plane up to the crotch line at row Q, the W3 plane beyond.
  const auto Q = static_cast<std::size_t>(s.Maru_DivQuarter);
  s.Maru_WreCutW1[0][0] = 0, s.Maru_WreCutW1[0][1] = s.h0;
  for (std::size_t i = 1; i < rows; ++i) {
    s.Maru_WreCutW1[i][0] = s.c1[i];
    s.Maru_WreCutW1[i][1] = (i <= Q ? Mul_Tan(s.c1[i], s.t) : Mul_Tan(s.W1 - s.c1[i], s.t)) + s.h0;
  }
}

// ---- Piece 1, the main pipe.

double MaruWre_Main() {
  using namespace maru_wre;
  Maru_Wre& s = St();
  const int H = s.Maru_DivHalf, Q = s.Maru_DivQuarter;
  const auto rows = static_cast<std::size_t>(H) + 1;
  const double p1 = s.Maru_Pitch1, C2 = s.C[2], S = s.S, W = s.W;
  auto& M = s.Maru_WreMain;
  for (std::size_t i = 0; i < rows; ++i) {
    M[i][1] = i == 0 ? p1 : M[i - 1][1] + p1;
    M[i][2] = s.Maru_WreCutW1[i][1];
    M[i][7] = M[i][1];
    M[i][8] = M[i][2] + C2;
    for (std::size_t c : {1, 7}) {
      M[i][c + 2] = i == 0 ? M[i][c] : M[i][c] - M[i - 1][c];
      M[i][c + 3] = i == 0 ? M[i][c + 1] : M[i][c + 1] - M[i - 1][c + 1];
    }
  }
  const auto h = static_cast<std::size_t>(H);
  const double y0 = M[0][8], yH = M[h][8], G = 2 * (PI * s.W1 / 2);
  const int P = vb::CInt(s.Maru_CutPattern);
  const double VW = s.Maru_VCutW, VH = s.Maru_VCutH, CS = s.Maru_CornerCutS, CW = s.Maru_CornerCutW;

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, S > 0 && P == 2 ? CS : 0});
  // Left (S) strip, upward.
  if (S > 0 && P == 1) {
    Out({0, y0}, Long_Edge), Out({S - VW, 0}, 0), Out({VW, -VH}, 0), Out({0, VH}, 0);
  } else if (S > 0 && P == 2) {
    Out({0, y0 - 2 * CS}, Long_Edge), Out({S, CS}, 0);
  } else if (S > 0) {
    Out({0, y0}, Long_Edge), Out({S, 0}, 0);
  } else {
    Out({0, y0}, Long_Edge);
  }
  // The cut edge, the rows walked twice: three curve runs broken at the two ridge points.
  for (int pass = 1; pass <= 2; ++pass) {
    for (int i = 1; i <= H; ++i) {
      double f = 0;
      if (i == Q) f = Curve_Last;
      else if (i == Q + 1) f = Curve_First;
      else if (pass == 1 && i == 1) f = Curve_First;
      else if (pass == 2 && i == H) f = Curve_Last;
      Out({p1, M[static_cast<std::size_t>(i)][10]}, f);
    }
  }
  // Right (W) strip, downward.
  if (W > 0 && P == 1) {
    Out({0, -VH}, 0), Out({VW, VH}, 0), Out({W - VW, 0}, 0), Out({0, -yH}, Long_Edge);
    Out({-(W - VW), 0}, 0), Out({-VW, VH}, 0), Out({0, -VH}, 0);
  } else if (W > 0 && P == 2) {
    Out({W, -CW}, 0), Out({0, -(yH - 2 * CW)}, Long_Edge), Out({-W, -CW}, 0);
  } else if (W > 0) {
    Out({W, 0}, 0), Out({0, -yH}, Long_Edge), Out({-W, 0}, 0);
  } else {
    Out({0, -yH}, Long_Edge);
  }
  // The free end, back to the start.
  if (S > 0 && P == 1) {
    Out({-G, 0}, 0), Out({0, VH}, 0), Out({-VW, -VH}, 0), Out({-(S - VW), 0}, 0);
  } else if (S > 0 && P == 2) {
    Out({-G, 0}, 0), Out({-S, CS}, 0);
  } else if (S > 0) {
    Out({-(S + G), 0}, 0);
  } else {
    Out({-G, 0}, 0);
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // The net pipe without allowances.
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, S, 0});
  Kei({0, M[0][2]});
  for (int pass = 1; pass <= 2; ++pass)
    for (std::size_t i = 1; i <= h; ++i) Kei({M[i][3], M[i][4]});
  Kei({0, -M[h][2]});
  Kei({-G, 0});
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Rib_Block({S, 0}, [&] {
    if (S > 0 && W > 0) {
      Rib_L({0, M[0][2]}), Rib_M({G, 0}), Rib_L({0, -M[h][2]});
    } else if (S == 0 && W > 0) {
      Rib_M({G, 0}), Rib_L({0, M[h][2]});
    } else if (S > 0 && W == 0) {
      Rib_L({0, M[h][2]});
    }
  });

  Poly_Start();
  Poly({0, y0});
  if (S > 0) Poly({S, 0});
  for (int pass = 1; pass <= 2; ++pass)
    for (std::size_t i = 1; i <= h; ++i) Poly({p1, M[i][10]});
  if (W > 0) Poly({W, 0});
  Poly({0, -yH});
  Poly({-(G + S + W), 0});
  return Poly_Area();
}

// ---- The branches: triangulation and flat layout.

void MaruWre_Branch_Layout(int k) {
  using namespace maru_wre;
  Maru_Wre& s = St();
  const bool w2 = k == 2;
  const int H = s.Maru_DivHalf, Q = s.Maru_DivQuarter;
  const auto h = static_cast<std::size_t>(H), q = static_cast<std::size_t>(Q);
  auto& T = w2 ? s.Maru_WreTri2 : s.Maru_WreTri3;
  const auto& cut = s.Maru_WreCutW1;
  const auto& ck = w2 ? s.c2 : s.c3;
  const auto& sk = w2 ? s.s2 : s.s3;
  const double rk = w2 ? s.r2 : s.r3, Fk = w2 ? s.F2 : s.F3, pk = w2 ? s.Maru_Pitch2 : s.Maru_Pitch3;
  const double th = s.Sita, W1 = s.W1, C1 = s.C[1], p1 = s.Maru_Pitch1;
  const double xQ = cut[q][0], yQ = cut[q][1];
  // The free-end centre, Fk along the branch axis from the crotch point, and the outer end of the end
  // circle's diameter in the plane of the axes. The W2 branch leans to the W2 side (x falling), the W3
  // branch to the other.
  const double side = w2 ? -1 : 1;
  const double X0 = xQ + side * Mul_Cos(Fk, 90 - th), Y0 = yQ + Mul_Sin(Fk, 90 - th);
  const double u0 = X0 + side * Mul_Cos(rk, th), v0 = Y0 - Mul_Sin(rk, th);
  for (std::size_t i = 0; i <= h; ++i) {
    Wre_Row14& r = T[i];
    r[0] = i == 0 ? u0 : u0 - side * Mul_Cos(ck[i], th);
    r[1] = i == 0 ? v0 : v0 + Mul_Sin(ck[i], th);
    if (i <= q) {
      const std::size_t j = w2 ? i : h - i;
      r[2] = cut[j][0], r[3] = cut[j][1];
    } else {
      r[2] = xQ, r[3] = yQ + C1 - Div_Cos(W1 - s.c1[i], 90 - th);
    }
    if (i == 0) {
      r[4] = 0;
    } else if (i <= q) {
      r[4] = cut[i][1] - cut[i - 1][1];
    } else if (i == q + 1) {
      r[4] = Mul_Tan(s.r1, 90 - th) - Mul_Tan(W1 - s.c1[i], 90 - th);
    } else {
      r[4] = Mul_Tan(W1 - s.c1[i - 1], 90 - th) - Mul_Tan(W1 - s.c1[i], 90 - th);
    }
    r[5] = i == 0 ? 0 : std::sqrt(p1 * p1 + r[4] * r[4]);
    r[6] = r[0] - r[2], r[7] = r[1] - r[3];
    r[8] = std::sqrt(r[6] * r[6] + r[7] * r[7]);
    r[9] = s.s1[i] - sk[i];
    r[10] = i == 0 ? 0 : std::hypot(r[3] - T[i - 1][1], r[2] - T[i - 1][0]);
    r[11] = i == 0 ? 0 : s.s1[i] - sk[i - 1];
    r[12] = std::sqrt(r[9] * r[9] + r[8] * r[8]);
    r[13] = i == 0 ? 0 : std::sqrt(r[11] * r[11] + r[10] * r[10]);
  }

  // The layout, triangle by triangle to the left of generator 0.
  Tables L = Of_Branch(k);
  std::vector<P2> E(h + 1), J(h + 1);
  J[0] = {0, 0};
  E[0] = {0, T[0][12]};
  for (std::size_t i = 1; i <= h; ++i) {
    double xa = 0, ya = 0, xb = 0, yb = 0;
    try {
      Circle_Cross(T[i][13], E[i - 1].x, E[i - 1].y, T[i][5], J[i - 1].x, J[i - 1].y, xa, ya, xb, yb);
      J[i] = {xb, yb};
      Circle_Cross(T[i][12], J[i].x, J[i].y, pk, E[i - 1].x, E[i - 1].y, xa, ya, xb, yb);
      E[i] = {xa, ya};
    } catch (const MathError&) {
      Not_Laid(k);
    }
    Check(J[i], k), Check(E[i], k);
  }
  auto fill = [h](std::vector<Wre_Row15>& tbl, const std::vector<P2>& pts, double sx) {
    for (std::size_t i = 0; i <= h; ++i) {
      Wre_Row15& r = tbl[i];
      r[1] = sx * pts[i].x, r[2] = pts[i].y;
      r[3] = i == 0 ? r[1] : r[1] - tbl[i - 1][1];
      r[4] = i == 0 ? r[2] : r[2] - tbl[i - 1][2];
      r[0] = std::sqrt(r[3] * r[3] + r[4] * r[4]);
      r[5] = std::fabs(Atn_Deg(r[4], r[3]));
    }
  };
  fill(L.E, E, 1), fill(L.J, J, 1), fill(L.EB, E, -1), fill(L.JB, J, -1);
  for (std::size_t i = 0; i <= h; ++i) {
    L.E[i][6] = std::fabs(Atn_Deg(L.E[i][2] - L.J[i][2], L.E[i][1] - L.J[i][1]));
    L.EB[i][6] = std::fabs(Atn_Deg(L.EB[i][2] - L.JB[i][2], L.EB[i][1] - L.JB[i][1]));
  }
}

// ---- The branches: allowances, seam lines and corners.

void MaruWre_Branch_Allowances(int k) {
  using namespace maru_wre;
  Maru_Wre& s = St();
  const bool w2 = k == 2;
  const int H = s.Maru_DivHalf, Q = s.Maru_DivQuarter;
  const auto h = static_cast<std::size_t>(H), q = static_cast<std::size_t>(Q);
  Tables L = Of_Branch(k);
  Wre_Corners& K = Corners_Of(k);
  K = Wre_Corners{};
  K.B = s.C[3];
  K.Am = w2 ? s.C[6] : s.C[7];
  K.Ab = w2 ? s.C[4] : s.C[5];
  const auto cls = static_cast<std::size_t>(w2 ? s.class2 : s.class3);
  K.KSU = Maru_RCut[1].コーナーカットW[cls], K.KSL = Maru_RCut[2].コーナーカットW[cls];
  K.KWU = Maru_RCut[3].コーナーカットW[cls], K.KWL = Maru_RCut[4].コーナーカットW[cls];
  const double B = K.B, Am = K.Am, Ab = K.Ab, S = s.S, W = s.W;

  // 1. The allowance curves: each end point moved along its generator, away from the other curve.
  for (std::size_t i = 0; i <= h; ++i) {
    for (const bool mirror : {false, true}) {
      Wre_Row15& e = mirror ? L.EB[i] : L.E[i];
      Wre_Row15& j = mirror ? L.JB[i] : L.J[i];
      if (i == 0) {
        e[7] = e[1], e[8] = e[2] + B;
        j[11] = j[1], j[12] = j[2] - Am;
        continue;
      }
      const double a = e[6], sig = e[2] >= j[2] ? 1 : -1, mx = mirror ? -1 : 1;
      const double w = i < q ? Am : i > q ? Ab : (Am > 0 && Ab > 0 ? Am : 0);
      e[7] = e[1] + mx * Mul_Cos(B, a), e[8] = e[2] + sig * Mul_Sin(B, a);
      j[11] = j[1] - mx * Mul_Cos(w, a), j[12] = j[2] - sig * Mul_Sin(w, a);
    }
  }
  for (auto* tbl : {&L.E, &L.EB, &L.J, &L.JB}) {
    const std::size_t c = tbl == &L.E || tbl == &L.EB ? 7 : 11;
    for (std::size_t i = 0; i <= h; ++i) {
      Wre_Row15& r = (*tbl)[i];
      r[c + 2] = i == 0 ? r[c] : r[c] - (*tbl)[i - 1][c];
      r[c + 3] = i == 0 ? r[c + 1] : r[c + 1] - (*tbl)[i - 1][c + 1];
      Check({r[c], r[c + 1]}, k);
    }
  }

  // 2. The crotch steps, where only one of the two junction allowances is there.
  const P2 P = Pt_Of(L.J[q]), PB = Pt_Of(L.JB[q]);
  if (Am > 0 && Ab == 0) {
    const double al = L.J[q][5];
    K.Step_U = true;
    K.U = P + P2{Mul_Sin(Am, al), -Mul_Cos(Am, al)};
    K.U_B = PB + P2{-Mul_Sin(Am, al), -Mul_Cos(Am, al)};
  } else if (Am == 0 && Ab > 0 && q + 1 <= h) {
    const double be = L.J[q + 1][5];
    K.Step_V = true;
    K.V = P + P2{-Mul_Sin(Ab, be), -Mul_Cos(Ab, be)};
    K.V_B = PB + P2{Mul_Sin(Ab, be), -Mul_Cos(Ab, be)};
  }

  // 3. The seam lines: the seam generator moved outward by the strip, and where the allowance curves'
  // last segments meet them.
  const P2 Ea = Alw_Of(L.E[h], true), Ja = Alw_Of(L.J[h], false);
  const P2 EaB = Alw_Of(L.EB[h], true), JaB = Alw_Of(L.JB[h], false);
  K.a_H = L.E[h][6], K.a_HB = L.EB[h][6];
  K.sig_H = Ea.y >= L.J[h][2] ? 1 : -1;
  K.sig_HB = EaB.y >= L.JB[h][2] ? 1 : -1;
  const double aH = K.a_H, aB = K.a_HB, sg = K.sig_H, sgB = K.sig_HB;
  const P2 offS{-sg * Mul_Sin(S, aH), Mul_Cos(S, aH)};
  const P2 offW{sgB * Mul_Sin(W, aB), Mul_Cos(W, aB)};
  K.P1 = Ea + offS, K.P2 = Ja + offS;
  K.P3 = EaB + offW, K.P4 = JaB + offW;
  if (S > 0) {
    K.S_up = Cross(Ea, Alw_Of(L.E[h - 1], true), K.P1, K.P2, k);
    K.S_low = Cross(Ja, Alw_Of(L.J[h - 1], false), K.P1, K.P2, k);
  } else {
    K.S_up = Ea, K.S_low = Ja;
  }
  if (W > 0) {
    K.W_up = Cross(EaB, Alw_Of(L.EB[h - 1], true), K.P3, K.P4, k);
    K.W_low = Cross(JaB, Alw_Of(L.JB[h - 1], false), K.P3, K.P4, k);
  } else {
    K.W_up = EaB, K.W_low = JaB;
  }
  // 4. Corner offsets and the seam moves.
  if (S > 0) K.oSu = K.S_up - Ea, K.oSl = K.S_low - Ja;
  if (W > 0) K.oWu = K.W_up - EaB, K.oWl = K.W_low - JaB;
  K.dS = K.S_up - K.S_low;
  K.dW = K.W_low - K.W_up;
  // 5. Corner-cut points on the seam lines, each its width from its corner towards the other corner.
  K.LSU = K.S_up - P2{Mul_Cos(K.KSU, aH), sg * Mul_Sin(K.KSU, aH)};
  K.LSL = K.S_low + P2{Mul_Cos(K.KSL, aH), sg * Mul_Sin(K.KSL, aH)};
  K.LWU = K.W_up + P2{Mul_Cos(K.KWU, aB), -sgB * Mul_Sin(K.KWU, aB)};
  K.LWL = K.W_low + P2{-Mul_Cos(K.KWL, aB), sgB * Mul_Sin(K.KWL, aB)};
  // 6. V-cut points: V1 on the allowance edge, VW beyond its end towards the seam line (the last
  // allowance segment continued, whichever way it slopes), V2 the notch's apex on the seam generator, VH
  // from the end towards the opposite curve.
  const double VW = s.RVW, VH = s.RVH;
  auto beyond = [&](P2 end, P2 before) {
    const double l = std::hypot(end.x - before.x, end.y - before.y);
    if (!(l > 0)) Not_Laid(k);
    return end + P2{VW * (end.x - before.x) / l, VW * (end.y - before.y) / l};
  };
  K.V1[0] = beyond(Ea, Alw_Of(L.E[h - 1], true));
  K.V2[0] = Ea + P2{-Mul_Cos(VH, aH), -sg * Mul_Sin(VH, aH)};
  K.V1[1] = beyond(Ja, Alw_Of(L.J[h - 1], false));
  K.V2[1] = Ja + P2{Mul_Cos(VH, aH), sg * Mul_Sin(VH, aH)};
  K.V1[2] = beyond(EaB, Alw_Of(L.EB[h - 1], true));
  K.V2[2] = EaB + P2{Mul_Cos(VH, aB), -sgB * Mul_Sin(VH, aB)};
  K.V1[3] = beyond(JaB, Alw_Of(L.JB[h - 1], false));
  K.V2[3] = JaB + P2{-Mul_Cos(VH, aB), sgB * Mul_Sin(VH, aB)};
  for (const P2 p : {K.S_up, K.S_low, K.W_up, K.W_low, K.U, K.U_B, K.V, K.V_B, K.LSU, K.LSL, K.LWU, K.LWL}) Check(p, k);
}

// ---- The branches: the piece.

double MaruWre_Branch_Piece(int k) {
  using namespace maru_wre;
  Maru_Wre& s = St();
  const int H = s.Maru_DivHalf, Q = s.Maru_DivQuarter;
  const auto h = static_cast<std::size_t>(H), q = static_cast<std::size_t>(Q);
  Tables L = Of_Branch(k);
  const Wre_Corners& K = Corners_Of(k);
  const double S = s.S, W = s.W;
  const bool sCut = S > 0 && s.PSU == 2, sNotch = S > 0 && s.PSU == 1;
  const bool lCut = S > 0 && s.PSL == 2, lNotch = S > 0 && s.PSL == 1;
  const bool wCut = W > 0 && s.PWU == 2, wNotch = W > 0 && s.PWU == 1;
  const bool bCut = W > 0 && s.PWL == 2, bNotch = W > 0 && s.PWL == 1;
  const P2 Ea = Alw_Of(L.E[h], true), Ja = Alw_Of(L.J[h], false);
  const P2 EaB = Alw_Of(L.EB[h], true), JaB = Alw_Of(L.JB[h], false);
  const P2 JH = Pt_Of(L.J[h]), JQ = Pt_Of(L.J[q]);
  const P2 shift{JH.x, JQ.y};
  auto E_st = [&](std::size_t i) { return Alw_Step(L.E[i], true); };
  auto EB_st = [&](std::size_t i) { return Alw_Step(L.EB[i], true); };
  auto J_st = [&](std::size_t i) { return Alw_Step(L.J[i], false); };
  auto JB_st = [&](std::size_t i) { return Alw_Step(L.JB[i], false); };
  // Runs of points as outline moves: each point reached from the one before, flag 0.
  auto path = [](std::initializer_list<P2> pts) {
    const P2* prev = nullptr;
    for (const P2& p : pts) {
      if (prev != nullptr) Out(p - *prev, 0);
      prev = &p;
    }
  };

  const P2 start = lCut ? K.LSL : K.S_low;
  const P2 s_top = sCut ? K.LSU : K.S_up;
  const P2 w_top = wCut ? K.LWU : K.W_up;
  const P2 w_bot = bCut ? K.LWL : K.W_low;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, start.x - shift.x, start.y - shift.y});
  Poly_Start();
  // 1. The S seam line, upward.
  Out(S > 0 ? s_top - start : K.dS, Long_Edge);
  Poly(K.dS);
  // 2. The front end curve, rows H down to 1.
  for (std::size_t i = h; i >= 1; --i) {
    const double f = i == h ? Curve_First : i == 1 ? Curve_Last : 0;
    if (i == h) {
      if (sCut) {
        Out(Ea - K.LSU, 0), Out(-E_st(h), Curve_First);
      } else if (sNotch) {
        path({K.S_up, K.V1[0], K.V2[0], Ea}), Out(-E_st(h), Curve_First);
      } else {
        Out(-(K.oSu + E_st(h)), Curve_First);
      }
      Poly(-(K.oSu + E_st(h)));
      continue;
    }
    Both(-E_st(i), f);
  }
  // 3. The mirror end curve, rows 1 to H.
  for (std::size_t i = 1; i <= h; ++i) {
    if (i == h) {
      if (wCut) {
        Out(EB_st(h), Curve_Last), Out(K.LWU - EaB, 0);
      } else if (wNotch) {
        Out(EB_st(h), Curve_Last), path({EaB, K.V2[2], K.V1[2], K.W_up});
      } else {
        Out(K.oWu + EB_st(h), Curve_Last);
      }
      Poly(K.oWu + EB_st(h));
      continue;
    }
    Both(EB_st(i), i == 1 ? Curve_First : 0);
  }
  // 4. The W seam line, downward.
  Out(W > 0 ? w_bot - w_top : K.dW, Long_Edge);
  Poly(K.dW);
  // 5. The mirror junction curve, rows H down to 1, with the crotch steps.
  for (std::size_t i = h; i >= 1; --i) {
    if (i == h) {
      if (bCut) {
        Out(JaB - K.LWL, 0), Out(-JB_st(h), Curve_First);
      } else if (bNotch) {
        path({K.W_low, K.V1[3], K.V2[3], JaB}), Out(-JB_st(h), Curve_First);
      } else {
        Out(-(K.oWl + JB_st(h)), Curve_First);
      }
      Poly(-(K.oWl + JB_st(h)));
    } else if (i == q + 1 && K.Step_V) {
      const P2 a = K.V_B - Alw_Of(L.JB[q + 1], false), b = Pt_Of(L.JB[q]) - K.V_B;
      Both(a, Curve_Last), Both(b, 0);
    } else if (i == q + 1) {
      Both(-JB_st(i), Curve_Last);
    } else if (i == q && K.Step_U) {
      const P2 a = K.U_B - Pt_Of(L.JB[q]), b = Alw_Of(L.JB[q - 1], false) - K.U_B;
      Both(a, 0), Both(b, Curve_First);
    } else if (i == q) {
      Both(-JB_st(i), Curve_First);
    } else {
      Both(-JB_st(i), i == 1 ? Curve_Last : 0);
    }
  }
  // 6. The front junction curve, rows 1 to H, with the crotch steps.
  for (std::size_t i = 1; i <= h; ++i) {
    if (i == h) {
      if (lCut) {
        Out(J_st(h), Curve_Last), Out(K.LSL - Ja, 0);
      } else if (lNotch) {
        Out(J_st(h), Curve_Last), path({Ja, K.V2[1], K.V1[1], K.S_low});
      } else {
        Out(K.oSl + J_st(h), Curve_Last);
      }
      Poly(K.oSl + J_st(h));
    } else if (i == q && K.Step_U) {
      const P2 a = K.U - Alw_Of(L.J[q - 1], false), b = Pt_Of(L.J[q]) - K.U;
      Both(a, Curve_Last), Both(b, 0);
    } else if (i == q) {
      Both(J_st(i), Curve_Last);
    } else if (i == q + 1 && K.Step_V) {
      const P2 a = K.V - Pt_Of(L.J[q]), b = Alw_Of(L.J[q + 1], false) - K.V;
      Both(a, 0), Both(b, Curve_First);
    } else if (i == q + 1) {
      Both(J_st(i), Curve_First);
    } else {
      Both(J_st(i), i == 1 ? Curve_First : 0);
    }
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // The net piece without allowances, from the seam generator's junction point.
  const P2 kstart = JH - shift;
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, kstart.x, kstart.y});
  const P2 EH = Pt_Of(L.E[h]), EBH = Pt_Of(L.EB[h]), JBH = Pt_Of(L.JB[h]);
  Kei(EH - JH);
  for (std::size_t i = h; i >= 1; --i) Kei(-Net_Step(L.E[i]));
  for (std::size_t i = 1; i <= h; ++i) Kei(Net_Step(L.EB[i]));
  Kei(JBH - EBH);
  for (std::size_t i = h; i >= 1; --i) Kei(-Net_Step(L.JB[i]));
  for (std::size_t i = 1; i <= h; ++i) Kei(Net_Step(L.J[i]));
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Rib_Block(kstart, [&] {
    if (S > 0 && W > 0) {
      Rib_L(EH - JH), Rib_M(EBH - EH), Rib_L(JBH - EBH);
    } else if (S == 0 && W > 0) {
      Rib_M(JBH - JH), Rib_L(EBH - JBH);
    } else if (S > 0 && W == 0) {
      Rib_L(EH - JH);
    }
  });
  return Poly_Area();
}

// ---- The entry.

void Tenkai_MaruWRE(const Size_View& sizes) {
  Rib_Ari = -1;
  Tenkai_ItemSetup(sizes);
  MaruWre_State(sizes);
  maru_pieces::Store_Area(1, MaruWre_Main());
  for (int k : {2, 3}) {
    MaruWre_Branch_Layout(k);
    MaruWre_Branch_Allowances(k);
    maru_pieces::Store_Area(static_cast<int16_t>(k), MaruWre_Branch_Piece(k));
  }
  const Maru_Wre& s = Maru_M.WRE;
  const auto h = static_cast<std::size_t>(s.Maru_DivHalf), q = static_cast<std::size_t>(s.Maru_DivQuarter);
  Making_MaruWRE(PI * s.W1, std::fabs(s.Maru_WreJoin2[h][1]), std::fabs(s.Maru_WreJoin2[q][2]),
                 std::fabs(s.Maru_WreJoin3[h][1]), std::fabs(s.Maru_WreJoin3[q][2]));
}

void Register_Tenkai_MaruWRE() {
  Register_Tenkai("Tenkai_MaruWRE", [](Tenkai_Args& a) { Tenkai_MaruWRE(a.Sizes); });
}

}  // namespace mrx6
