// The two-branch reducer's straight pieces and its entry: the collars at the cone's two ends and the two
// branch pipes, each a band as wide as its girth with a strip at the start (内ﾊｾﾞｼﾛ_S) and at the finish
// end (内ﾊｾﾞｼﾛ_W), the strips' corners finished by 重ねシロハゼカットパターン; then the whole fitting in the
// order the pieces are marked.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/round/marking_texts.h"
#include "mrx6/development/round/piece_parts.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/round/wrtyb.h"
#include "mrx6/development/core/view.h"

namespace mrx6 {

namespace maru_wrtyb_pieces {

using maru_pieces::Out;
constexpr double Long_Edge = 3072, Curve_First = 256, Curve_Last = 512;

// The piece's start: with a corner cut on the start strip the outline begins the cut's length up.
void Piece_Start(const Maru_Wrtyb& m) {
  const bool cut = m.Maru_SideS > 0 && m.Maru_CutPattern == 2;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, cut ? m.Maru_CornerCutS : 0});
}

// The joint lines along the strips, `R` long, one girth `P` apart; none without strips.
void Joint_Lines(const Maru_Wrtyb& m, double P, double R) {
  const double sS = m.Maru_SideS, sW = m.Maru_SideW;
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (sS > 0 || sW > 0) {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, sS, 0});
    if (m.Marking == 2 || m.Marking == 3) {
      if (sS > 0 && sW > 0) {
        Rib_Line(0, R), Rib_Move(P, 0), Rib_Line(0, -R);
      } else if (sS == 0 && sW > 0) {
        Rib_Move(P, 0), Rib_Line(0, R);
      } else if (sS > 0 && sW == 0) {
        Rib_Line(0, R);
      }
    }
  } else {
    Rib_Ari = 0;
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});
}

void Next_Area(Maru_Wrtyb& m, double area) {
  m.Maru_Area = area;
  ++m.Maru_AreaCount;
  maru_pieces::Store_Area(m.Maru_AreaCount, area);
}

// A collar's outline: the band P × h with its strips, clockwise from the lower left.
void Collar_Outline(const Maru_Wrtyb& m, double P, double h) {
  const double sS = m.Maru_SideS, sW = m.Maru_SideW, vw = m.Maru_VCutW, vh = m.Maru_VCutH;
  const double cs = m.Maru_CornerCutS, cw = m.Maru_CornerCutW;
  Piece_Start(m);
  if (m.Maru_CutPattern == 1) {
    Out(0, h, Long_Edge);
    if (sS > 0) Out(sS - vw, 0), Out(vw, -vh), Out(0, vh);
    Out(P, 0);
    if (sW > 0) Out(0, -vh), Out(vw, vh), Out(sW - vw, 0);
    Out(0, -h, Long_Edge);
    if (sW > 0) Out(-(sW - vw), 0), Out(-vw, vh), Out(0, -vh);
    Out(-P, 0);
    if (sS > 0) Out(0, vh), Out(-vw, -vh), Out(-(sS - vw), 0);
  } else if (m.Maru_CutPattern == 2) {
    if (sS > 0) {
      Out(0, h - 2 * cs, Long_Edge), Out(sS, cs);
    } else {
      Out(0, h, Long_Edge);
    }
    Out(P, 0);
    if (sW > 0) {
      Out(sW, -cw), Out(0, -(h - 2 * cw), Long_Edge), Out(-sW, -cw);
    } else {
      Out(0, -h, Long_Edge);
    }
    Out(-P, 0);
    if (sS > 0) Out(-sS, cs);
  } else {
    Out(0, h, Long_Edge), Out(P + sS + sW, 0), Out(0, -h, Long_Edge), Out(-(P + sS + sW), 0);
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
}

// An inner-shape edge: drawn where a strip is folded against it, passed over where the edge is free.
void Kei_Edge(bool drawn, double dx, double dy) {
  if (drawn) {
    Kei_Move(dx, dy);
  } else {
    Kei_Line(dx, dy);
  }
}

}  // namespace maru_wrtyb_pieces

namespace maru_wrtyb_pieces {

// A collar `L` long on the girth P, its joint allowance along the edge that meets the cone: the bottom
// edge at the W2 end, the top edge at the W1 end. The net band is drawn from the corner where its first
// edge leaves the allowance, round the band.
void Collar(Maru_Wrtyb& m, double P, double L, double seam, bool w2_end) {
  const double sS = m.Maru_SideS, sW = m.Maru_SideW, h = L + seam, d = w2_end ? -1 : 1;
  Collar_Outline(m, P, h);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, w2_end ? P + sS : sS, w2_end ? h : 0});
  Kei_Edge((w2_end ? sW : sS) > 0, 0, d * L);
  Kei_Move(d * P, 0);
  Kei_Edge((w2_end ? sS : sW) > 0, 0, -d * L);
  Kei_Line(-d * P, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Joint_Lines(m, P, h);
  Next_Area(m, (P + sS + sW) * h / 1000000);
}

}  // namespace maru_wrtyb_pieces

void MaruWrtyb_Collar2() {
  Maru_Wrtyb& m = Maru_M.WRTYB;
  maru_wrtyb_pieces::Collar(m, 2 * m.Maru_HalfCirc2, m.Maru_Collar2, m.Maru_SeamC2, true);
}

void MaruWrtyb_Collar1() {
  Maru_Wrtyb& m = Maru_M.WRTYB;
  maru_wrtyb_pieces::Collar(m, 2 * m.Maru_HalfCirc1, m.Maru_Collar1, m.Maru_SeamC1, false);
}

void MaruWrtyb_Pipe(int branch) {
  using namespace maru_wrtyb_pieces;
  Maru_Wrtyb& m = Maru_M.WRTYB;
  const auto& pipe = branch == 4 ? m.Maru_Pipe4 : m.Maru_Pipe3;
  const double P = 2 * (branch == 4 ? m.Maru_HalfCirc4 : m.Maru_HalfCirc3);
  const auto H = static_cast<std::size_t>(m.Maru_DivHalf), Q = static_cast<std::size_t>(m.Maru_DivQuarter);
  const double sS = m.Maru_SideS, sW = m.Maru_SideW, vw = m.Maru_VCutW, vh = m.Maru_VCutH;
  const double cs = m.Maru_CornerCutS, cw = m.Maru_CornerCutW;
  const int16_t k = m.Maru_CutPattern;
  const double LH = pipe[H][3];

  // The saddle with its allowance: from the seam's generator down to the W1 side and up again, three
  // curve runs split at the quarter rows.
  maru_pieces::Moves saddle;
  for (std::size_t i = H; i >= 1; --i)
    saddle.push_back({pipe[i][6], -pipe[i][7], i == H ? Curve_First : i == Q ? Curve_Last : i == Q - 1 ? Curve_First : 0});
  for (std::size_t i = 1; i <= H; ++i)
    saddle.push_back({pipe[i][6], pipe[i][7], i == Q ? Curve_Last : i == Q + 1 ? Curve_First : i == H ? Curve_Last : 0});

  Piece_Start(m);
  if (sS > 0 && k == 1) {
    Out(0, LH, Long_Edge), Out(sS - vw, 0), Out(vw, -vh), Out(0, vh);
  } else if (sS > 0 && k == 2) {
    Out(0, LH - 2 * cs, Long_Edge), Out(sS, cs);
  } else if (sS > 0) {
    Out(0, LH, Long_Edge), Out(sS, 0);
  } else {
    Out(0, LH, Long_Edge);
  }
  for (const maru_pieces::Move& mv : saddle) Out(mv.dx, mv.dy, mv.flags);
  if (sW > 0 && k == 1) {
    Out(0, -vh), Out(vw, vh), Out(sW - vw, 0), Out(0, -LH, Long_Edge), Out(-(sW - vw), 0), Out(-vw, vh), Out(0, -vh);
  } else if (sW > 0 && k == 2) {
    Out(sW, -cw), Out(0, -(LH - 2 * cw), Long_Edge), Out(-sW, -cw);
  } else if (sW > 0) {
    Out(sW, 0), Out(0, -LH, Long_Edge), Out(-sW, 0);
  } else {
    Out(0, -LH, Long_Edge);
  }
  if (sS > 0 && k == 1) {
    Out(-P, 0), Out(0, vh), Out(-vw, -vh), Out(-(sS - vw), 0);
  } else if (sS > 0 && k == 2) {
    Out(-P, 0), Out(-sS, cs);
  } else if (sS > 0) {
    Out(-(P + sS), 0);
  } else {
    Out(-P, 0);
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // The net pipe without its strips and its allowance along the saddle.
  const double R = pipe[H][1];
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, sS, 0});
  Kei_Move(0, R);
  for (std::size_t i = H; i >= 1; --i) Kei_Move(pipe[i][4], -pipe[i][5]);
  for (std::size_t i = 1; i <= H; ++i) Kei_Move(pipe[i][4], pipe[i][5]);
  Kei_Move(0, -R);
  Kei_Move(-P, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Joint_Lines(m, P, R);

  // The sheet: the plain band with its strips up to the saddle's allowance.
  maru_pieces::Moves poly{{0, LH}};
  if (sS > 0) poly.push_back({sS, 0});
  poly.insert(poly.end(), saddle.begin(), saddle.end());
  if (sW > 0) poly.push_back({sW, 0});
  poly.insert(poly.end(), {{0, -LH}, {-(P + sS + sW), 0}});
  Next_Area(m, maru_pieces::Area_Of(poly));
}

void Tenkai_MaruWRTYB(const Size_View& sizes) {
  Rib_Ari = -1;
  Tenkai_ItemSetup(sizes);
  MaruWrtyb_State(sizes);
  Maru_Wrtyb& m = Maru_M.WRTYB;
  // The window lays the cone sheets in the first row and the collars and pipes after them; without
  // collars the pipes stand in a second column.
  const bool two = m.Maru_R1 == 2;
  const bool c1 = m.Maru_Collar1 > 0, c2 = m.Maru_Collar2 > 0;
  Tenkai_DrawMode = "描画_WRTYB";
  if (c1 && c2) {
    Draw_Rows[1] = two ? 3 : 2, Draw_Rows[2] = two ? 5 : 4;
  } else if (c1 != c2) {
    Draw_Rows[1] = two ? 3 : 2, Draw_Rows[2] = two ? 4 : 3;
  } else {
    Tenkai_DrawMode = "描画_任意右上";
    Draw_Count = two ? 3 : 2;
  }
  if (two) {
    Tenkai_MaruWRTYB_2Mai();
  } else {
    Tenkai_MaruWRTYB_1Mai();
  }
  if (c2) MaruWrtyb_Collar2();
  if (c1) MaruWrtyb_Collar1();
  if (m.Maru_W3 > 0) MaruWrtyb_Pipe(3);
  if (m.Maru_W4 > 0) {
    // The W4 pipe's strips are notched 2 × 2 whatever the cut settings say.
    m.Maru_VCutW = m.Maru_VCutH = 2;
    MaruWrtyb_Pipe(4);
  }
  Making_MaruWRTYB(sizes, PI * m.Maru_W1, PI * m.Maru_W2, PI * m.Maru_W3, PI * m.Maru_W4,
                   std::fabs(m.Cone.Edge1L[static_cast<std::size_t>(m.Maru_DivHalf)].x));
}

void Register_Tenkai_MaruWRTYB() {
  Register_Tenkai("Tenkai_MaruWRTYB", [](Tenkai_Args& a) { Tenkai_MaruWRTYB(a.Sizes); });
}

}  // namespace mrx6
