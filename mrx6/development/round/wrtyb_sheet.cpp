// The two-branch reducer's cone as one sheet: the whole fan with the W3 opening cut out round generator 0
// and half the W4 opening notched into each end line, along the allowance edges with the R-pipe corner
// treatments; the net fan as the inner shape, the end generators as joint lines.
#include <cstddef>
#include <vector>

#include "mrx6/common/numeric.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/round/piece_parts.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/round/wrtyb.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace maru_wrtyb_sheet {

constexpr double Plain = 0, Curve_First = 256, Curve_Last = 512, Before_Hole = 2048, After_Hole = 1024,
                 Long_Edge = 3072;

void Out(Cone_Pt d, double flags = Plain) { Outline_Add(d.x, d.y, flags); }
Cone_Pt D(const Cone_Dev_Row& r) { return {r.dx, r.dy}; }
Cone_Pt Neg(Cone_Pt a) { return {-a.x, -a.y}; }
Cone_Pt Sum(Cone_Pt a, Cone_Pt b) { return {a.x + b.x, a.y + b.y}; }
Cone_Pt Diff(const Cone_Dev_Row& a, const Cone_Dev_Row& b) { return {a.x - b.x, a.y - b.y}; }
void Moves3(const std::array<Cone_Pt, 4>& v) {
  for (std::size_t k = 1; k <= 3; ++k) Out(v[k]);
}

}  // namespace maru_wrtyb_sheet

void Tenkai_MaruWRTYB_1Mai() {
  using namespace maru_wrtyb_sheet;
  Maru_Wrtyb& m = Maru_M.WRTYB;
  const Maru_Cone_Tables& t = m.Cone;
  const auto H = static_cast<std::size_t>(m.Maru_DivHalf), Q = static_cast<std::size_t>(m.Maru_DivQuarter);
  const bool s = m.Maru_SideS > 0, w = m.Maru_SideW > 0;
  // The sheet's W1 point of the left end lies at x = 0.
  const double X0 = t.Dev1L[H].x;

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  if (m.Maru_W3 > 0) {
    const auto& h = m.Maru_Hole3;
    Stream_Put(Outline_List, Outline_Cnt, {Op::Opening_Start, -X0, m.Maru_Pos3});
    for (std::size_t i = 1; i <= H; ++i)
      Outline_Add(h[i][3], h[i][4], i == 1 ? Curve_First : i == Q ? Curve_Last : i == Q + 1 ? Curve_First : Plain);
    for (std::size_t i = H; i >= 1; --i)
      Outline_Add(h[i][3], -h[i][4], i == Q ? Curve_Last : i == Q - 1 ? Curve_First : i == 1 ? Curve_Last : Plain);
  }
  const Cone_Pt start = s && m.Maru_RCutSL == 2 ? t.CutP1L : t.Cor1L;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, start.x - X0, start.y});

  // Left end line, up from the W1 corner.
  if (m.Maru_W4 == 0) {
    Out(s ? t.SideCutL : t.SideL, Long_Edge);
  } else if (m.Maru_W4 > 0) {
    const auto& o = m.Maru_Hole4L;
    if (s) {
      Out(m.Maru_RCutSL == 2 ? m.Maru_End4LCut[0] : m.Maru_End4L[0], Before_Hole);
      Out(m.Maru_End4L[1], Curve_First);
    } else {
      Out(m.Maru_End4L[0], Before_Hole);
    }
    for (std::size_t i = 1; i <= H; ++i)
      Out({o[i][3], o[i][4]}, i == 1 && !s ? Curve_First
                              : i == Q      ? Curve_Last
                              : i == Q + 1  ? Curve_First
                              : i == H      ? Curve_Last
                                            : Plain);
    if (s) {
      Out(m.Maru_End4L[2], Curve_Last);
      Out(m.Maru_RCutSU == 2 ? m.Maru_End4LCut[1] : m.Maru_End4L[3], After_Hole);
    } else {
      Out(m.Maru_End4L[2], After_Hole);
    }
  }
  // W2 edge, left half then right half, one curve run.
  if (s && m.Maru_RCutSU == 2) {
    Out(t.CutOff2L), Out(Neg(D(t.Edge2L[H])), Curve_First);
  } else if (s && m.Maru_RCutSU == 1) {
    Moves3(t.VCut2L), Out(Neg(D(t.Edge2L[H])), Curve_First);
  } else {
    Out(Neg(Sum(t.CorOff2L, D(t.Edge2L[H]))), Curve_First);
  }
  for (std::size_t i = H - 1; i >= 1; --i) Out(Neg(D(t.Edge2L[i])));
  for (std::size_t i = 1; i < H; ++i) Out(D(t.Edge2R[i]));
  if (w && m.Maru_RCutWU == 2) {
    Out(D(t.Edge2R[H]), Curve_Last), Out(t.CutOff2R);
  } else if (w && m.Maru_RCutWU == 1) {
    Out(D(t.Edge2R[H]), Curve_Last), Moves3(t.VCut2R);
  } else {
    Out(Sum(t.CorOff2R, D(t.Edge2R[H])), Curve_Last);
  }
  // Right end line, down from the W2 corner.
  if (m.Maru_W4 == 0) {
    Out(w ? Neg(t.SideCutR) : t.SideR, Long_Edge);
  } else if (m.Maru_W4 > 0) {
    const auto& o = m.Maru_Hole4R;
    if (w) {
      Out(Neg(m.Maru_RCutWU == 2 ? m.Maru_End4RCut[1] : m.Maru_End4R[3]), Before_Hole);
      Out(Neg(m.Maru_End4R[2]), Curve_First);
    } else {
      Out(Neg(m.Maru_End4R[2]), Before_Hole);
    }
    for (std::size_t i = H; i >= 1; --i)
      Out({-o[i][3], -o[i][4]}, i == Q                ? Curve_Last
                                : i == Q - 1          ? Curve_First
                                : !w && i == H        ? Curve_First
                                : !w && i == 1        ? Curve_Last
                                                      : Plain);
    if (w) {
      Out(Neg(m.Maru_End4R[1]), Curve_Last);
      Out(Neg(m.Maru_RCutWL == 2 ? m.Maru_End4RCut[0] : m.Maru_End4R[0]), After_Hole);
    } else {
      Out(Neg(m.Maru_End4R[0]), After_Hole);
    }
  }
  // W1 edge, right half then left half.
  if (w && m.Maru_RCutWL == 2) {
    Out(t.CutOff1R), Out(Neg(D(t.Edge1R[H])), Curve_First);
  } else if (w && m.Maru_RCutWL == 1) {
    Moves3(t.VCut1R), Out(Neg(D(t.Edge1R[H])), Curve_First);
  } else {
    Out(Neg(Sum(t.CorOff1R, D(t.Edge1R[H]))), Curve_First);
  }
  for (std::size_t i = H - 1; i >= 1; --i) Out(Neg(D(t.Edge1R[i])));
  for (std::size_t i = 1; i < H; ++i) Out(D(t.Edge1L[i]));
  if (s && m.Maru_RCutSL == 2) {
    Out(D(t.Edge1L[H]), Curve_Last), Out(t.CutOff1L);
  } else if (s && m.Maru_RCutSL == 1) {
    Out(D(t.Edge1L[H]), Curve_Last), Moves3(t.VCut1L);
  } else {
    Out(Sum(t.CorOff1L, D(t.Edge1L[H])), Curve_Last);
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // The net fan.
  const double y0 = t.Dev1L[H].y;
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, y0});
  const Cone_Pt up = Diff(t.Dev2L[H], t.Dev1L[H]), down = Diff(t.Dev1R[H], t.Dev2R[H]);
  Kei_Move(up.x, up.y);
  for (std::size_t i = H; i >= 1; --i) Kei_Move(-t.Dev2L[i].dx, -t.Dev2L[i].dy);
  for (std::size_t i = 1; i <= H; ++i) Kei_Move(t.Dev2R[i].dx, t.Dev2R[i].dy);
  Kei_Move(down.x, down.y);
  for (std::size_t i = H; i >= 1; --i) Kei_Move(-t.Dev1R[i].dx, -t.Dev1R[i].dy);
  for (std::size_t i = 1; i <= H; ++i) Kei_Move(t.Dev1L[i].dx, t.Dev1L[i].dy);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // Joint lines along the end generators that carry a strip.
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (!s && !w) {
    Rib_Ari = 0;
  } else {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, 0, y0});
    if (m.Marking == 2 || m.Marking == 3) {
      const Cone_Pt across = Diff(t.Dev2R[H], t.Dev2L[H]), whole = Diff(t.Dev1R[H], t.Dev1L[H]);
      const Cone_Pt right_up = Diff(t.Dev2R[H], t.Dev1R[H]);
      if (s && w) {
        Rib_Line(up.x, up.y), Rib_Move(across.x, across.y), Rib_Line(down.x, down.y);
      } else if (w) {
        Rib_Move(whole.x, whole.y), Rib_Line(right_up.x, right_up.y);
      } else {
        Rib_Line(up.x, up.y);
      }
    }
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  // The sheet's area: the plain outline along the allowance edges, without openings and corner cuts.
  std::vector<double> ax{0}, ay{0};
  auto inc = [&](Cone_Pt d) { ax.push_back(d.x), ay.push_back(d.y); };
  inc(t.SideL);
  inc(Neg(Sum(t.CorOff2L, D(t.Edge2L[H]))));
  for (std::size_t i = H - 1; i >= 1; --i) inc(Neg(D(t.Edge2L[i])));
  for (std::size_t i = 1; i < H; ++i) inc(D(t.Edge2R[i]));
  inc(Sum(t.CorOff2R, D(t.Edge2R[H])));
  inc(t.SideR);
  inc(Neg(Sum(t.CorOff1R, D(t.Edge1R[H]))));
  for (std::size_t i = H - 1; i >= 1; --i) inc(Neg(D(t.Edge1R[i])));
  for (std::size_t i = 1; i < H; ++i) inc(D(t.Edge1L[i]));
  inc(Sum(t.CorOff1L, D(t.Edge1L[H])));
  m.Maru_Area = Polygon_Area(ay, ax, vb::CInt(static_cast<double>(ax.size()) - 1)) / 1000000;
  m.Maru_AreaCount = 1;
  maru_pieces::Store_Area(1, m.Maru_Area);
}

}  // namespace mrx6
