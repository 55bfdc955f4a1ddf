// The round H pipe (丸H管): two parallel pipes W1 and W2 joined by the pipe W3 at right angles, and the
// pipe W4 branching from W3 at right angles, each a figure of its own in the one part. W1 and W2 are
// rolled with their seam on the side away from W3, so its hole is cut inside the sheet; W3 is a strip of
// its girth whose two ends are the curves where it meets W1 and W2, with the joint allowance beyond each;
// W4 is a strip cut at its top to the curve where it meets W3. One division, that of W3, serves all four
// pipes, so the generators of a cut end and of the hole it goes into pair up.
//
// Every pipe must fit the one it joins: a branch wider than its pipe meets it along no curve.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/round/marking_texts.h"
#include "mrx6/development/round/branch_parts.h"
#include "mrx6/development/round/piece_parts.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace maru_hkan {

using maru_pieces::Area_Of;
using maru_pieces::Moves;
using maru_tee::Curve_First;
using maru_tee::Curve_Last;
using maru_tee::Long_Edge;

Maru_HKan_Values& H() { return Maru_M.HK; }

// A pipe joining a narrower one is fine; a wider one takes roots of negatives.
void Fits(const char* inner, double d_inner, const char* outer, double d_outer) {
  if (d_inner > d_outer) throw Tenkai_Error(Tenkai_Msg::Maru_HKan_Sizes, Tenkai_Shape, inner, d_inner, outer, d_outer);
}

// The hole of a pipe of radius r in a pipe of radius R, rows 0..NH of the running angle; at 90° a pipe as
// wide as its main reaches exactly a quarter of the main's girth.
std::vector<HKan_Ana_Row> Hole_Table(double r, double R) {
  const Maru_HKan_Values& h = H();
  const std::size_t NH = static_cast<std::size_t>(vb::CInt(h.Maru_BunkatuHalf));
  std::vector<HKan_Ana_Row> t(NH + 1);
  double th = 0;
  for (std::size_t i = 1; i <= NH; ++i) {
    th += h.Maru_AngStep;
    HKan_Ana_Row& w = t[i];
    w.a = r - Mul_Cos(r, th);
    w.b = Mul_Sin(r, th);
    w.beta = i == h.M && R == r ? 90 : Asin_Deg(w.b, R);
    w.s = Arc_Len(R, w.beta);
    w.dA = w.a - t[i - 1].a;
    w.dS = w.s - t[i - 1].s;
  }
  return t;
}

// The cut end of a pipe of radius r on a pipe of radius R: each generator longer by d than those in the
// plane of the axes, with the joint allowance S beyond.
std::vector<HKan_Eda_Row> Cut_Table(double r, double R, double S) {
  const Maru_HKan_Values& h = H();
  const std::size_t NH = static_cast<std::size_t>(vb::CInt(h.Maru_BunkatuHalf));
  std::vector<HKan_Eda_Row> t(NH + 1);
  t[0].dS = S;
  double th = 0;
  for (std::size_t i = 1; i <= NH; ++i) {
    th += h.Maru_AngStep;
    HKan_Eda_Row& w = t[i];
    w.c = r - Mul_Cos(r, th);
    w.b = Mul_Sin(r, th);
    w.d = R - Sqrt_Checked(R * R - w.b * w.b);
    w.dS = w.d + S;
    w.dD = w.d - t[i - 1].d;
    w.dDS = w.dS - t[i - 1].dS;
  }
  return t;
}

// The flags of a row walked over half the girth and back: the first pass (rows 1..NH) and the second
// (rows NH..1) each mark where a curve run starts (256) and ends (512); `quarters` runs end at NH and
// begin again there, else the far half round the hole is one run.
double Pass_Flag(std::size_t i, bool first_pass, bool quarters) {
  const Maru_HKan_Values& h = H();
  const std::size_t M = h.M, NH = static_cast<std::size_t>(vb::CInt(h.Maru_BunkatuHalf));
  if (first_pass) {
    if (i == 1) return Curve_First;
    if (i == M) return Curve_Last;
    if (i == M + 1) return Curve_First;
    if (quarters && i == NH) return Curve_Last;
    return 0;
  }
  if (quarters && i == NH) return Curve_First;
  if (i == M + 1) return Curve_Last;
  if (i == M) return Curve_First;
  if (i == 1) return Curve_Last;
  return 0;
}

// A hole from its start (x0, y0): the first half round the middle line, then the second mirrored.
void Hole(const std::vector<HKan_Ana_Row>& t, double x0, double y0) {
  const std::size_t NH = t.size() - 1;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Opening_Start, x0, y0});
  for (std::size_t i = 1; i <= NH; ++i) Outline_Add(t[i].dA, t[i].dS, Pass_Flag(i, true, false));
  for (std::size_t i = NH; i >= 1; --i) Outline_Add(-t[i].dA, t[i].dS, Pass_Flag(i, false, false));
}

// W1 or W2: the sheet L × G with its hole, no inner lines, the seam fold lines; its area.
double Parallel_Pipe(const std::vector<HKan_Ana_Row>& hole, double x0, double L, double G) {
  const double HS1 = Maru_M.US, HS2 = Maru_M.UW;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Hole(hole, x0, HS1 + G / 2);
  maru_tee::Main_Contour(L, G);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0, Op::Kei_Piece_End});
  maru_tee::Main_Ribs(L, G);
  return (HS1 + G + HS2) * L / 1000000;
}

// The moves of a cut end over the whole girth: rows 1..NH then NH..1 with the step `along` of each row
// (its change of length, signed by sx and by the pass), `round` the girth step.
Moves End_Moves(const std::vector<HKan_Eda_Row>& t, double sx, double round, bool forward_first, bool use_dDS) {
  const std::size_t NH = t.size() - 1;
  Moves out;
  auto step = [&](std::size_t i) { return use_dDS ? t[i].dDS : t[i].dD; };
  for (std::size_t k = 1; k <= NH; ++k) {
    const std::size_t i = forward_first ? k : NH + 1 - k;
    out.push_back({sx * step(i), round, Pass_Flag(i, forward_first, true)});
  }
  for (std::size_t k = 1; k <= NH; ++k) {
    const std::size_t i = forward_first ? NH + 1 - k : k;
    out.push_back({-sx * step(i), round, Pass_Flag(i, !forward_first, true)});
  }
  return out;
}
void Out(const Moves& e) {
  for (const auto& mv : e) Outline_Add(mv.dx, mv.dy, mv.flags);
}

// W3: the W1 end, the HS2 strip, the W2 end (straight without W2), the HS1 strip; the W4 hole; the
// finished tube as inner lines; its area.
double Joining_Pipe(double dmax1, double S, double X5) {
  const Maru_HKan_Values& h = H();
  const Maru_Module& m = Maru_M;
  const double HS1 = m.US, HS2 = m.UW, VW = m.VW, VH = m.VH, CS = m.CSW, CW = m.CWW;
  const double G3 = h.Maru_Girth[3], p3 = h.Maru_Pitch[3], L3 = h.Maru_L, E = L3 + 2 * S;
  const bool w2 = h.Maru_D2 > 0;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  if (h.Maru_D4 > 0) Hole(h.HKan_Ana_Tbl[3], dmax1 + S + X5, HS1 + G3 / 2);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, dmax1, HS1});
  const Moves w1_end = End_Moves(h.HKan_Eda_Tbl[1], -1, p3, true, false);
  Out(w1_end);
  if (HS2 > 0 && m.KP == 1) {
    Outline_Add(VH, 0, 0), Outline_Add(-VH, VW, 0), Outline_Add(0, HS2 - VW, 0), Outline_Add(E, 0, Long_Edge);
    Outline_Add(0, -(HS2 - VW), 0), Outline_Add(-VH, -VW, 0), Outline_Add(VH, 0, 0);
  } else if (HS2 > 0 && m.KP == 2) {
    Outline_Add(CW, HS2, 0), Outline_Add(E - 2 * CW, 0, Long_Edge), Outline_Add(CW, -HS2, 0);
  } else if (HS2 > 0) {
    Outline_Add(0, HS2, 0), Outline_Add(E, 0, Long_Edge), Outline_Add(0, -HS2, 0);
  } else {
    Outline_Add(E, 0, Long_Edge);
  }
  const Moves w2_end = w2 ? End_Moves(h.HKan_Eda_Tbl[2], -1, -p3, false, false) : Moves{{0, -G3, 0}};
  Out(w2_end);
  if (HS1 > 0 && m.KP == 1) {
    Outline_Add(-VH, 0, 0), Outline_Add(VH, -VW, 0), Outline_Add(0, -(HS1 - VW), 0), Outline_Add(-E, 0, Long_Edge);
    Outline_Add(0, HS1 - VW, 0), Outline_Add(VH, VW, 0), Outline_Add(-VH, 0, 0);
  } else if (HS1 > 0 && m.KP == 2) {
    Outline_Add(-CS, -HS1, 0), Outline_Add(-(E - 2 * CS), 0, Long_Edge), Outline_Add(-CS, HS1, 0);
  } else if (HS1 > 0) {
    Outline_Add(0, -HS1, 0), Outline_Add(-E, 0, Long_Edge), Outline_Add(0, HS1, 0);
  } else {
    Outline_Add(-E, 0, Long_Edge);
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // The finished tube between the two intersection lines, S inside the cut edges.
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, S + dmax1, HS1});
  for (const auto& mv : w1_end) Kei_Move(mv.dx, mv.dy);
  Kei_Move(L3, 0);
  for (const auto& mv : End_Moves(h.HKan_Eda_Tbl[2], -1, -p3, false, true)) Kei_Move(mv.dx, mv.dy);
  Kei_Move(-L3, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  maru_pieces::Rib_Start(S + dmax1, HS1, false);
  if (maru_tee::Marking_Lines()) {
    if (HS1 > 0) Rib_Line(L3, 0);
    if (HS2 > 0) Rib_Move(0, G3), Rib_Line(HS1 > 0 ? -L3 : L3, 0);
  }
  maru_pieces::Rib_End();

  Moves poly = w1_end;
  if (HS2 > 0) poly.push_back({0, HS2});
  poly.push_back({E, 0});
  if (HS2 > 0) poly.push_back({0, -HS2});
  poly.insert(poly.end(), w2_end.begin(), w2_end.end());
  if (HS1 > 0) poly.push_back({0, -HS1});
  poly.push_back({-E, 0});
  if (HS1 > 0) poly.push_back({0, HS1});
  return Area_Of(poly);
}

// W4: a strip of its girth S + L4 high at the seam, cut at the top to the curve on W3; its area.
double Branch_Pipe(double S) {
  const Maru_HKan_Values& h = H();
  const double HS1 = Maru_M.US, HS2 = Maru_M.UW;
  const double G4 = h.Maru_Girth[4], p4 = h.Maru_Pitch[4], L4 = h.Maru_Size15, Ht = S + L4;
  const Moves curve = End_Moves(h.HKan_Eda_Tbl[3], 1, p4, true, false);
  // The curve runs round the girth (x) and rises with the generators' length (y).
  Moves top;
  for (const auto& mv : curve) top.push_back({mv.dy, mv.dx, mv.flags});
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  maru_strips::Start_Point(HS1);
  maru_strips::Left_Strip(HS1, Ht);
  Out(top);
  maru_strips::Right_Strip(HS2, Ht);
  maru_strips::Straight_End(HS1, G4);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, HS1, 0});
  Kei_Move(0, L4);
  for (const auto& mv : top) Kei_Move(mv.dx, mv.dy);
  Kei_Move(0, -L4);
  Kei_Line(-G4, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  maru_pieces::Rib_Start(HS1, 0, false);
  if (maru_tee::Marking_Lines()) {
    if (HS1 > 0) Rib_Line(0, L4);
    if (HS2 > 0) Rib_Move(G4, HS1 > 0 ? 0 : L4), Rib_Line(0, -L4);
  }
  maru_pieces::Rib_End();

  Moves poly{{0, Ht}};
  if (HS1 > 0) poly.push_back({HS1, 0});
  poly.insert(poly.end(), top.begin(), top.end());
  if (HS2 > 0) poly.push_back({HS2, 0});
  poly.push_back({0, -Ht});
  poly.push_back({-(HS1 + G4 + HS2), 0});
  return Area_Of(poly);
}

}  // namespace maru_hkan

void Tenkai_MaruHKan(const Size_View& sizes) {
  using namespace maru_hkan;
  maru_tee::Start(sizes);
  Maru_HKan_Values& h = H();
  const auto& t = sizes.slot;
  h.Maru_D1 = t[Sym::W1], h.Maru_D2 = t[Sym::W2], h.Maru_D3 = t[Sym::W3], h.Maru_D4 = t[Sym::W4];
  h.Maru_L1 = t[Sym::L1], h.Maru_L2 = t[Sym::L2], h.Maru_L = t[Sym::L3], h.Maru_Size15 = t[Sym::L4];
  h.Maru_Size28 = t[Sym::S1], h.Maru_Size29 = t[Sym::S2], h.Maru_Size30 = t[Sym::S3];
  h.Maru_Size31 = t[Sym::C1], h.Maru_Size32 = t[Sym::C2], h.Maru_Size33 = t[Sym::C3];
  h.Maru_Size34 = t[Sym::C4], h.Maru_Size35 = t[Sym::C5], h.Maru_Size36 = t[Sym::C6];
  Fits("W3", h.Maru_D3, "W1", h.Maru_D1);
  if (h.Maru_D2 > 0) Fits("W3", h.Maru_D3, "W2", h.Maru_D2);
  Fits("W4", h.Maru_D4, "W3", h.Maru_D3);
  const double S = Maru_M.BR.Maru_SetuSiro;

  h.Maru_BunkatuHalf = Maru_BunkatuSu(h.Maru_D3) / 2;
  h.M = static_cast<std::size_t>(vb::CInt(h.Maru_BunkatuHalf / 2));
  const double D[] = {0, h.Maru_D1, h.Maru_D2, h.Maru_D3, h.Maru_D4};
  for (std::size_t k = 1; k <= 4; ++k) {
    h.Maru_Girth[k] = PI * D[k];
    h.Maru_R[k] = D[k] / 2;
    h.Maru_Pitch[k] = h.Maru_Girth[k] / 2 / h.Maru_BunkatuHalf;
  }
  h.Maru_AngStep = 180 / h.Maru_BunkatuHalf;
  const auto& R = h.Maru_R;
  const double e0 = Maru_Duct.T管開口補正ｻｲｽﾞ / 2;
  const double e1 = R[3] + e0 <= R[1] ? e0 : 0, e2 = R[3] + e0 <= R[2] ? e0 : 0, e3 = R[4] + e0 <= R[3] ? e0 : 0;
  const double X1 = h.Maru_Size31 - e1, X2 = h.Maru_Size33 - e2, X5 = h.Maru_Size35 - e3;
  // A pipe the item does not have leaves its tables all zero.
  const std::size_t NH = static_cast<std::size_t>(vb::CInt(h.Maru_BunkatuHalf));
  for (std::size_t q = 1; q <= 3; ++q) h.HKan_Ana_Tbl[q].assign(NH + 1, {}), h.HKan_Eda_Tbl[q].assign(NH + 1, {});
  h.HKan_Ana_Tbl[1] = Hole_Table(R[3] + e1, R[1]);
  h.HKan_Eda_Tbl[1] = Cut_Table(R[3], R[1], S);
  if (h.Maru_D2 > 0) {
    h.HKan_Ana_Tbl[2] = Hole_Table(R[3] + e2, R[2]);
    h.HKan_Eda_Tbl[2] = Cut_Table(R[3], R[2], S);
  }
  if (h.Maru_D4 > 0) {
    h.HKan_Ana_Tbl[3] = Hole_Table(R[4] + e3, R[3]);
    h.HKan_Eda_Tbl[3] = Cut_Table(R[4], R[3], S);
  }
  const double dmax1 = h.HKan_Eda_Tbl[1][h.M].d;

  std::size_t k = 1;
  if (h.Maru_Size28 == 1) Kind_Now[8 + k++] = Parallel_Pipe(h.HKan_Ana_Tbl[1], X1, h.Maru_L1, h.Maru_Girth[1]);
  Kind_Now[8 + k++] = Joining_Pipe(dmax1, S, X5);
  if (h.Maru_Size29 == 1 && h.Maru_D2 > 0)
    Kind_Now[8 + k++] = Parallel_Pipe(h.HKan_Ana_Tbl[2], X2, h.Maru_L2, h.Maru_Girth[2]);
  if (h.Maru_Size30 == 1 && h.Maru_D4 > 0) Kind_Now[8 + k++] = Branch_Pipe(S);
  Making_MaruHKan(sizes, h.Maru_L1 / 2, h.Maru_L / 2, h.Maru_L2 / 2, h.Maru_Girth[4] / 2);
}

void Register_Tenkai_MaruHKan() {
  Register_Tenkai("Tenkai_MaruHKan", [](Tenkai_Args& a) { Tenkai_MaruHKan(a.Sizes); });
}

}  // namespace mrx6
