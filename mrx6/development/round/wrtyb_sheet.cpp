// The two-branch reducer's cone as one sheet: the whole fan with the W3 opening cut out round generator 0
// and half the W4 opening notched into each end line, along the allowance edges with the R-pipe corner
// treatments; the net fan as the inner shape, the end generators as joint lines.
#include <cstddef>

#include "mrx6/development/core/streams.h"
#include "mrx6/development/round/piece_parts.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/round/wrtyb.h"

namespace mrx6 {

namespace maru_wrtyb_sheet {

constexpr double Plain = 0, Curve_First = 256, Curve_Last = 512, Before_Hole = 2048, After_Hole = 1024,
                 Long_Edge = 3072;

void Out(Cone_Pt d, double flags = Plain) { Outline_Add(d.x, d.y, flags); }
Cone_Pt Neg(Cone_Pt a) { return {-a.x, -a.y}; }

}  // namespace maru_wrtyb_sheet

void Tenkai_MaruWRTYB_1Mai() {
  using namespace maru_wrtyb_sheet;
  Maru_Wrtyb& m = Maru_M.WRTYB;
  const Maru_Cone_Tables& t = m.Cone;
  const Maru_Cone_Input in = MaruWrtyb_Cone_Input();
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
  Cone_Edge2_Out(in, t);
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
  Cone_Edge1_Out(in, t);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Cone_Net_And_Joints(in, t, m.Marking);

  // The sheet's area: the plain outline along the allowance edges, without openings and corner cuts.
  m.Maru_Area = Cone_Sheet_Area(t, H);
  m.Maru_AreaCount = 1;
  maru_pieces::Store_Area(1, m.Maru_Area);
}

}  // namespace mrx6
