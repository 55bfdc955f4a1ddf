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

// The left sheet's W4 end line, up from its W1 corner to its W2 corner: one straight move, or the end
// line broken round its half of the W4 opening (two curve runs split at the quarter row; with a strip the
// first run starts on the move onto the opening and the last ends on the move off it).
void W4_End_Left(const Maru_Wrtyb& m, const Maru_Cone_Tables& t) {
  const auto H = static_cast<std::size_t>(m.Maru_DivHalf), Q = static_cast<std::size_t>(m.Maru_DivQuarter);
  const bool s = m.Maru_SideS > 0;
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
    // The W4 flags ask for a strip of exactly 0.
    const bool none = m.Maru_SideS == 0;
    for (std::size_t i = 1; i <= H; ++i)
      Out({o[i][3], o[i][4]}, i == 1 && none ? Curve_First
                              : i == Q       ? Curve_Last
                              : i == Q + 1   ? Curve_First
                              : i == H       ? Curve_Last
                                             : Plain);
    if (s) {
      Out(m.Maru_End4L[2], Curve_Last);
      Out(m.Maru_RCutSU == 2 ? m.Maru_End4LCut[1] : m.Maru_End4L[3], After_Hole);
    } else {
      Out(m.Maru_End4L[2], After_Hole);
    }
  }
}

// The right sheet's W4 end line, down from its W2 corner to its W1 corner.
void W4_End_Right(const Maru_Wrtyb& m, const Maru_Cone_Tables& t) {
  const auto H = static_cast<std::size_t>(m.Maru_DivHalf), Q = static_cast<std::size_t>(m.Maru_DivQuarter);
  const bool w = m.Maru_SideW > 0;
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
    const bool none = m.Maru_SideW == 0;
    for (std::size_t i = H; i >= 1; --i)
      Out({-o[i][3], -o[i][4]}, none && i == H ? Curve_First
                                : i == Q       ? Curve_Last
                                : i == Q - 1   ? Curve_First
                                : none && i == 1 ? Curve_Last
                                                 : Plain);
    if (w) {
      Out(Neg(m.Maru_End4R[1]), Curve_Last);
      Out(Neg(m.Maru_RCutWL == 2 ? m.Maru_End4RCut[0] : m.Maru_End4R[0]), After_Hole);
    } else {
      Out(Neg(m.Maru_End4R[0]), After_Hole);
    }
  }
}

}  // namespace maru_wrtyb_sheet

void Tenkai_MaruWRTYB_1Mai() {
  using namespace maru_wrtyb_sheet;
  Maru_Wrtyb& m = Maru_M.WRTYB;
  const Maru_Cone_Tables& t = m.Cone;
  const Maru_Cone_Input in = MaruWrtyb_Cone_Input();
  const auto H = static_cast<std::size_t>(m.Maru_DivHalf), Q = static_cast<std::size_t>(m.Maru_DivQuarter);
  const bool s = m.Maru_SideS > 0;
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

  W4_End_Left(m, t);
  // W2 edge, left half then right half, one curve run.
  Cone_Edge2_Out(in, t);
  W4_End_Right(m, t);
  Cone_Edge1_Out(in, t);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Cone_Net_And_Joints(in, t, m.Marking);

  // The sheet's area: the plain outline along the allowance edges, without openings and corner cuts.
  m.Maru_Area = Cone_Sheet_Area(t, H);
  m.Maru_AreaCount = 1;
  maru_pieces::Store_Area(1, m.Maru_Area);
}

namespace maru_wrtyb_sheet {

Cone_Pt Diff(const Cone_Dev_Row& a, const Cone_Dev_Row& b) { return {a.x - b.x, a.y - b.y}; }
Cone_Pt D(const Cone_Dev_Row& r) { return {r.dx, r.dy}; }
Cone_Pt Sum(Cone_Pt a, Cone_Pt b) { return {a.x + b.x, a.y + b.y}; }
void Kei(Cone_Pt d) { Kei_Move(d.x, d.y); }

// The W3 end line of a half sheet, in the steps both sheets cut it by: from the W1 allowance edge to the
// opening, the opening along the line, and on to the W2 allowance edge.
struct W3_Line {
  double all = 0, below = 0, open = 0, above = 0;
};
W3_Line W3_Line_Of(const Maru_Wrtyb& m) {
  const Maru_Cone_Tables& t = m.Cone;
  W3_Line l;
  l.all = t.Edge2L[0].y - t.Edge1L[0].y;
  l.below = m.Maru_SeamE1 + m.Maru_Pos3;
  // The opening table holds each point's slant distance from the W1 edge, the opening starting at Pos3.
  if (m.Maru_W3 > 0) l.open = m.Maru_Hole3.back()[2] - m.Maru_Pos3;
  l.above = l.all - l.below - l.open;
  return l;
}

// The sheet's area from its plain outline's increments, into the part's next area entry.
void Sheet_Area(Maru_Wrtyb& m, const maru_pieces::Moves& poly) {
  m.Maru_Area = maru_pieces::Area_Of(poly);
  ++m.Maru_AreaCount;
  maru_pieces::Store_Area(m.Maru_AreaCount, m.Maru_Area);
}

void Left_Sheet(Maru_Wrtyb& m, const Maru_Cone_Input& in, const W3_Line& l) {
  const Maru_Cone_Tables& t = m.Cone;
  const auto H = static_cast<std::size_t>(m.Maru_DivHalf), Q = static_cast<std::size_t>(m.Maru_DivQuarter);
  const double s = m.Maru_SideS, vw = m.Maru_RVCutW, vh = m.Maru_RVCutH;
  const double kU = m.Maru_RCornerSU, kL = m.Maru_RCornerSL;
  const int16_t p = m.Maru_RCutSU;
  // The sheet is laid with its W4 end's W1 point at x = 0; its W3 end line runs at x = 0 of the fan.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Cone_Pt start{t.Cor1L.x - t.Dev1L[H].x, t.Cor1L.y};
  if (s > 0 && m.Maru_RCutSL == 2) start = Sum(start, t.CutVec1L);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, start.x, start.y});
  W4_End_Left(m, t);
  Cone_Edge2L_Out(in, t, true);

  // Down the W3 end line, its strip on the +x side, the pattern of the upper corner at both its ends.
  if (m.Maru_W3 == 0) {
    if (s > 0 && p == 1) {
      Out({0, -vh}), Out({vw, vh}), Out({s - vw, 0}), Out({0, -l.all}, Long_Edge), Out({-(s - vw), 0}),
          Out({-vw, vh}), Out({0, -vh});
    } else if (s > 0 && p == 2) {
      Out({s, -kU}), Out({0, -(l.all - kU - kL)}, Long_Edge), Out({-s, -kL});
    } else if (s > 0) {
      Out({s, 0}), Out({0, -l.all}, Long_Edge), Out({-s, 0});
    } else {
      Out({0, -l.all}, Long_Edge);
    }
  } else if (m.Maru_W3 > 0) {
    if (s > 0 && p == 1) {
      Out({0, -vh}), Out({vw, vh}), Out({s - vw, 0}), Out({0, -l.above}, Before_Hole), Out({-s, 0});
    } else if (s > 0 && p == 2) {
      Out({s, -kU}), Out({0, -(l.above - kU)}, Before_Hole), Out({-s, 0});
    } else if (s > 0) {
      Out({s, 0}), Out({0, -l.above}, Before_Hole), Out({-s, 0});
    } else {
      Out({0, -l.above}, Before_Hole);
    }
    const auto& h = m.Maru_Hole3;
    for (std::size_t i = H; i >= 1; --i)
      Out({-h[i][3], -h[i][4]}, i == H       ? Curve_First
                                : i == 1     ? Curve_Last
                                : i == Q     ? Curve_Last
                                : i == Q - 1 ? Curve_First
                                             : Plain);
    if (s > 0 && p == 1) {
      Out({s, 0}), Out({0, -l.below}, After_Hole), Out({-(s - vw), 0}), Out({-vw, vh}), Out({0, -vh});
    } else if (s > 0 && p == 2) {
      Out({s, 0}), Out({0, -(l.below - kL)}, After_Hole), Out({-s, -kL});
    } else if (s > 0) {
      Out({s, 0}), Out({0, -l.below}, After_Hole), Out({-s, 0});
    } else {
      Out({0, -l.below}, After_Hole);
    }
  }
  Cone_Edge1L_Out(in, t, true);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // The net half fan: W4 end line, W2 arc, W3 end line, W1 arc.
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, t.Dev1L[H].y});
  Kei(Diff(t.Dev2L[H], t.Dev1L[H]));
  for (std::size_t i = H; i >= 1; --i) Kei(Neg(D(t.Dev2L[i])));
  Kei(Diff(t.Dev1L[0], t.Dev2L[0]));
  for (std::size_t i = 1; i <= H; ++i) Kei(D(t.Dev1L[i]));
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // The joint lines along both end generators, where the strips are folded.
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (s > 0) {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, 0, t.Dev1L[H].y});
    if (m.Marking == 2 || m.Marking == 3) {
      const Cone_Pt up = Diff(t.Dev2L[H], t.Dev1L[H]), across = Diff(t.Dev2L[0], t.Dev2L[H]);
      const Cone_Pt down = Diff(t.Dev1L[0], t.Dev2L[0]);
      Rib_Line(up.x, up.y), Rib_Move(across.x, across.y), Rib_Line(down.x, down.y);
    }
  } else {
    Rib_Ari = 0;
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  // The area: the plain outline along the allowances with the strip, without the openings and corners.
  maru_pieces::Moves poly{{t.SideL.x, t.SideL.y}};
  for (std::size_t i = H; i >= 1; --i) {
    const Cone_Pt d = Neg(i == H ? Sum(t.CorOff2L, D(t.Edge2L[H])) : D(t.Edge2L[i]));
    poly.push_back({d.x, d.y});
  }
  if (s > 0) {
    poly.insert(poly.end(), {{s, 0}, {0, -l.all}, {-s, 0}});
  } else {
    poly.push_back({0, -l.all});
  }
  for (std::size_t i = 1; i <= H; ++i) {
    const Cone_Pt d = i == H ? Sum(t.CorOff1L, D(t.Edge1L[H])) : D(t.Edge1L[i]);
    poly.push_back({d.x, d.y});
  }
  m.Maru_AreaCount = 0;
  Sheet_Area(m, poly);
}

void Right_Sheet(Maru_Wrtyb& m, const Maru_Cone_Input& in, const W3_Line& l) {
  const Maru_Cone_Tables& t = m.Cone;
  const auto H = static_cast<std::size_t>(m.Maru_DivHalf), Q = static_cast<std::size_t>(m.Maru_DivQuarter);
  const double w = m.Maru_SideW, vw = m.Maru_RVCutW, vh = m.Maru_RVCutH;
  const double kU = m.Maru_RCornerWU, kL = m.Maru_RCornerWL;
  const int16_t p = m.Maru_RCutWU;
  // The sheet starts at the lower end of its strip, left of the W3 end line.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Stream_Put(Outline_List, Outline_Cnt,
             {Op::Start_Point, -w, -m.Maru_SeamE1 + (w > 0 && p == 2 ? kL : 0)});

  // Up the W3 end line, its strip on the −x side, the pattern of the upper corner at both its ends.
  if (m.Maru_W3 == 0) {
    if (w > 0 && p == 1) {
      Out({0, l.all}, Long_Edge), Out({w - vw, 0}), Out({vw, -vh}), Out({0, vh});
    } else if (w > 0 && p == 2) {
      Out({0, l.all - (kU + kL)}, Long_Edge), Out({w, kU});
    } else if (w > 0) {
      Out({0, l.all}, Long_Edge), Out({w, 0});
    } else {
      Out({0, l.all}, Long_Edge);
    }
  } else if (m.Maru_W3 > 0) {
    if (w > 0 && p == 2) {
      Out({0, l.below - kL}, Before_Hole), Out({w, 0});
    } else if (w > 0) {
      Out({0, l.below}, Before_Hole), Out({w, 0});
    } else {
      Out({0, l.below}, Before_Hole);
    }
    const auto& h = m.Maru_Hole3;
    for (std::size_t i = 1; i <= H; ++i)
      Out({-h[i][3], h[i][4]}, i == 1       ? Curve_First
                               : i == H     ? Curve_Last
                               : i == Q     ? Curve_Last
                               : i == Q + 1 ? Curve_First
                                            : Plain);
    if (w > 0 && p == 1) {
      Out({-w, 0}), Out({0, l.above}, After_Hole), Out({w - vw, 0}), Out({vw, -vh}), Out({0, vh});
    } else if (w > 0 && p == 2) {
      Out({-w, 0}), Out({0, l.above - kU}, After_Hole), Out({w, kU});
    } else if (w > 0) {
      Out({-w, 0}), Out({0, l.above}, After_Hole), Out({w, 0});
    } else {
      Out({0, l.above}, After_Hole);
    }
  }
  Cone_Edge2R_Out(in, t, true);
  W4_End_Right(m, t);
  Cone_Edge1R_Out(in, t, true);
  // The strip closed at the W1 end.
  if (w > 0 && p == 1) {
    Out({0, vh}), Out({-vw, -vh}), Out({-(w - vw), 0});
  } else if (w > 0 && p == 2) {
    Out({-w, kL});
  } else if (w > 0) {
    Out({-w, 0});
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // The net half fan: W3 end line, W2 arc, W4 end line, W1 arc.
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  Kei(Diff(t.Dev2R[0], t.Dev1R[0]));
  for (std::size_t i = 1; i <= H; ++i) Kei(D(t.Dev2R[i]));
  Kei(Diff(t.Dev1R[H], t.Dev2R[H]));
  for (std::size_t i = H; i >= 1; --i) Kei(Neg(D(t.Dev1R[i])));
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // The joint lines, as on the left sheet only with 丸ﾀﾞｸﾄﾏｰｷﾝｸﾞ設定 2 or 3: a shop that marks no joint
  // lines gets none on either half.
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (m.Maru_SideS > 0 || w > 0) {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, 0, 0});
    if (w > 0 && (m.Marking == 2 || m.Marking == 3)) {
      const Cone_Pt up = Diff(t.Dev2R[0], t.Dev1R[0]), across = Diff(t.Dev2R[H], t.Dev2R[0]);
      const Cone_Pt down = Diff(t.Dev1R[H], t.Dev2R[H]);
      Rib_Line(up.x, up.y), Rib_Move(across.x, across.y), Rib_Line(down.x, down.y);
    }
  } else {
    Rib_Ari = 0;
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  maru_pieces::Moves poly;
  if (w > 0) {
    poly.insert(poly.end(), {{-w, 0}, {0, l.all}, {w, 0}});
  } else {
    poly.push_back({0, l.all});
  }
  for (std::size_t i = 1; i <= H; ++i) {
    const Cone_Pt d = i == H ? Sum(t.CorOff2R, D(t.Edge2R[H])) : D(t.Edge2R[i]);
    poly.push_back({d.x, d.y});
  }
  poly.push_back({t.SideR.x, t.SideR.y});
  for (std::size_t i = H; i >= 1; --i) {
    const Cone_Pt d = Neg(i == H ? Sum(t.CorOff1R, D(t.Edge1R[H])) : D(t.Edge1R[i]));
    poly.push_back({d.x, d.y});
  }
  Sheet_Area(m, poly);
}

}  // namespace maru_wrtyb_sheet

void Tenkai_MaruWRTYB_2Mai() {
  using namespace maru_wrtyb_sheet;
  Maru_Wrtyb& m = Maru_M.WRTYB;
  const Maru_Cone_Input in = MaruWrtyb_Cone_Input();
  const W3_Line l = W3_Line_Of(m);
  Left_Sheet(m, in, l);
  Right_Sheet(m, in, l);
}

}  // namespace mrx6
