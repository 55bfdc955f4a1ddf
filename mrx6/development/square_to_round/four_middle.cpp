// The transition in four plates for a sheet each, cut along four generators from the middle of each side
// of the rectangular end to the round end: every plate holds one corner of the rectangle, its fan and the
// two half flat triangles beside it. Each cut carries the W strip on one of its plates and the S strip on
// the other, each on the far side of the cut from its own plate, so the two plates can be seamed.
//   plate 1  corner 3  first cut P5 - P4 (bottom)    second cut P2 - P11 (left)
//   plate 2  corner 4  first cut P11 - P2 (left)     second cut P1 - P12 (top)
//   plate 3  corner 2  first cut P12 - P1 (top)      second cut P7 - P13 (right)
//   plate 4  corner 1  first cut P13 - P7 (right)    second cut P9 - P10 (bottom)
#include <cmath>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/square_to_round/strips.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

using namespace kakumaru;
using namespace KM;

namespace kakumaru {
namespace {

V2 O() { return {0, 0}; }
V2 Top_Out() {
  const Tenkai_Keijo2_Module& m = 展開形状2_M;
  return {m.KakuMaru_TopPt[0], m.KakuMaru_TopPt[1] + m.KakuMaru_EnkoHaze_Now};
}

// One cut of a plate: its net ends, the plate's own corner (the strip goes to the other side), the side of
// the rectangular end through the foot, the net chord of the plate's round edge at the head and the
// allowance chord beside it, and the moved-out point where the plate's round edge begins or ends.
struct Cut {
  V2 foot, head, inside, side_from, chord_from, out_a, out_b, arc_point;
  double w;
};

Strip_Corners Corners(const Cut& c) {
  return Strip(c.foot, c.head, c.inside, c.w, c.side_from, c.chord_from, c.out_a, c.out_b,
               展開形状2_M.KakuMaru_EnkoHaze_Now);
}

// Up the first cut from its foot (the pen) to the point where the round edge begins: with a strip, out to
// its corner on the rectangular end, up its outer edge to its corner on the moved-out round edge and
// along that edge in; without one, the bare cut and, with an arc allowance, the step out to the edge.
void Up(const Cut& c) {
  const double E = 展開形状2_M.KakuMaru_EnkoHaze_Now;
  if (c.w == 0) {
    Add_To(c.head);
    if (E > 0) Add_To(c.arc_point);
    return;
  }
  const Strip_Corners k = Corners(c);
  Add(k.foot_off);
  Add_To(c.head + k.head_off + k.arc_off);
  Add_To(E > 0 ? c.arc_point : c.head);
}

// Down the second cut from the end of the round edge (the pen, a small mark included) to the cut's foot.
void Down(const Cut& c) {
  const double E = 展開形状2_M.KakuMaru_EnkoHaze_Now;
  if (c.w == 0) {
    if (E > 0) Add_To(c.head);
    Add_To(c.foot);
    return;
  }
  const Strip_Corners k = Corners(c);
  Add_To(c.head + k.head_off + k.arc_off);
  Add_To(c.foot + k.foot_off);
  Add_To(c.foot);
}

// The net chords of a fan into the plate's inner shape and area.
void Net_Arc(Net_Plate& net, int fan, bool backwards) {
  const int n = 展開形状2_M.KakuMaru_Div;
  const bool drawn = 展開形状2_M.KakuMaru_EnkoHaze_Now > 0;
  if (backwards) {
    for (int k = n; k >= 1; --k) net.Edge(-Net(Q(fan, k)), drawn);
  } else {
    for (int k = 1; k <= n; ++k) net.Edge(Net(Q(fan, k)), drawn);
  }
}

void Rib_To(V2 d) { Rib_Line(d.x, d.y); }

// The close of a plate: the ends of its rib and fold groups, and its net area into the plate's element.
void Plate_Close(int16_t plate, const Net_Plate& net) {
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});
  Plate_Area(plate) = net.inc.Area_M2();
}

}  // namespace
}  // namespace kakumaru

void Kakumaru_4MaiNaka() {
  Tenkai_Keijo2_Module& m = 展開形状2_M;
  Rib_Ari = -1;
  if (ItaToriKakuMaru_Set.折線印字設定 != 0) Rib_Ari = 0;
  const bool marked = Rib_Ari == 0;
  const bool ribbed = Rib_Ari == -1;
  const double W = m.KakuMaru_W, H = m.KakuMaru_H;
  const double Sw = KakuMaru_Set.Haze_W, Ss = KakuMaru_Set.Haze_S;
  m.Sw = Sw;
  m.Ss = Ss;
  const int n = m.KakuMaru_Div;
  auto K = [](int k) { return Pos(P(k)); };
  auto Qp = [](int f, int k) { return Pos(Q(f, k)); };
  auto Qo = [](int f, int k) { return Out(Q(f, k)); };
  const V2 top = Of(m.KakuMaru_TopPt), apex3 = Of(m.KakuMaru_Apex3), apex1 = Of(m.KakuMaru_Apex1);
  const bool low5 = !(P(5)[Y] > m.KakuMaru_Out2);

  // ---- Plate 1: corner 3, from the middle of the left side.
  {
    m.KakuMaru_Start1X = std::fabs(m.KakuMaru_Out1 - P(11)[X]);
    m.KakuMaru_Start1Y = std::fabs(m.KakuMaru_Out2 + P(11)[Y]);
    const double sx = m.KakuMaru_Start1X, sy = low5 ? 70 : m.KakuMaru_Start1Y - 70;
    Header(Outline_List, Outline_Cnt, sx, sy);
    Pen = K(11);
    Side(K(3) - K(11), 180, Beta_P5(), H / 2, 2048, 0);
    Side(K(5) - K(3), Beta_P5(), 270, W / 2, 0, 1024);
    Up({K(5), K(4), K(3), K(3), Qp(3, n - 1), Qo(3, n - 1), Qo(3, n), Qo(3, n), Sw});
    Round_Quarter(3, true, marked && Sw > 0 ? 1 : 0);
    Down({K(11), K(2), K(3), O(), Qp(3, 1), Qo(4, n), Qo(3, 1), Qo(4, n), Ss});
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

    Header(Kei_List, Kei_Cnt, sx, sy);
    Net_Plate net;
    net.Edge(K(3) - K(11), true);
    net.Edge(K(5) - K(3), true);
    net.Edge(K(4) - K(5), Sw > 0);
    Net_Arc(net, 3, true);
    net.Edge(K(11) - K(2), true);
    Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

    Header(Ori_List, Ori_Cnt, sx, sy);
    Ori_Move(K(4).x - K(11).x, K(4).y - K(11).y);
    Fold(K(3) - K(4));
    for (int k = n - 1; k >= 1; --k) Spoke(Qp(3, k) - apex3);
    Fold(K(2) - K(3));
    if (ribbed) {
      Header(Rib_List, Rib_Cnt, sx, sy);
      Rib_Move(K(4).x - K(11).x, K(4).y - K(11).y);
      Rib_To(K(3) - K(4));
      Rib_To(K(2) - K(3));
    }
    Plate_Close(1, net);
  }

  // ---- Plate 2: corner 4, from the corner itself.
  {
    m.KakuMaru_Start2X = P(2)[X] > P(11)[X] ? std::fabs(P(11)[X]) : std::fabs(P(2)[X]);
    m.KakuMaru_Start2Y = std::fabs(m.KakuMaru_Out2);
    const double sx = m.KakuMaru_Start2X, sy = low5 ? P(11)[Y] + 70 - P(5)[Y] : m.KakuMaru_Start2Y - 70;
    Header(Outline_List, Outline_Cnt, sx, sy);
    Pen = O();
    Side(K(11), 360 - P(11)[Ang], 180, H / 2, 0, 1024);
    Up({K(11), K(2), O(), O(), Qp(4, n - 1), Qo(4, n - 1), Qo(4, n), Qo(4, n), Sw});
    Round_Quarter(4, true, marked ? 2 : 0);
    Down({K(12), top, O(), O(), Qp(4, 1), Top_Out(), Qo(4, 1), Top_Out(), Ss});
    Side({-W / 2, 0}, 180, 360 - P(3)[Ang], W / 2, 2048, 0);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

    Header(Kei_List, Kei_Cnt, sx, sy);
    Net_Plate net;
    net.Edge(K(11), true);
    net.Edge(K(2) - K(11), true);
    Net_Arc(net, 4, true);
    net.Edge(K(12) - top, true);
    net.Edge({-W / 2, 0}, true);
    Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

    Header(Ori_List, Ori_Cnt, sx, sy);
    Fold(K(2));
    Ori_Move(-K(2).x, -K(2).y);
    for (int k = n - 1; k >= 1; --k) Spoke(Qp(4, k));
    Fold(K(1));
    if (ribbed) {
      Header(Rib_List, Rib_Cnt, sx, sy);
      Rib_To(K(2));
      Rib_Move(-K(2).x, -K(2).y);
      Rib_To(K(1));
    }
    Plate_Close(2, net);
  }

  // ---- Plate 3: corner 2, from the middle of the top side.
  {
    m.KakuMaru_Start3X = P(1)[X] - P(12)[X];
    m.KakuMaru_Start3Y = std::fabs(m.KakuMaru_Out2);
    const double sx = m.KakuMaru_Start3X >= 0 ? 0 : std::fabs(m.KakuMaru_Start3X), sy = m.KakuMaru_Start3Y - 70;
    Header(Outline_List, Outline_Cnt, sx, sy);
    Pen = K(12);
    Up({K(12), top, K(6), K(6), Qp(2, 1), Top_Out(), Qo(2, 1), Top_Out(), Sw});
    Round_Quarter(2, false, marked ? 3 : 0);
    Down({K(13), K(7), K(6), K(6), Qp(2, n - 1), Qo(2, n - 1), Qo(2, n), Qo(2, n), Ss});
    Side(K(6) - K(13), 180, 360 - P(13)[Ang], H / 2, 2048, 0);
    Side({-W / 2, 0}, 360 - P(8)[Ang], 180, W / 2, 0, 1024);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

    Header(Kei_List, Kei_Cnt, sx, sy);
    Net_Plate net;
    net.Edge(-Net(P(12)), true);
    Net_Arc(net, 2, false);
    net.Edge(Net(P(13)), true);
    net.Edge(K(6) - K(13), true);
    net.Edge(K(12) - K(6), true);
    Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

    const V2 c2 = K(6);
    Header(Ori_List, Ori_Cnt, sx, sy);
    Ori_Move(-P(12)[Sdx], -P(12)[Sdy]);
    Fold(c2 - K(1));
    for (int k = 1; k < n; ++k) Spoke(Qp(2, k) - c2);
    Fold(Qp(2, n) - c2);
    if (ribbed) {
      Header(Rib_List, Rib_Cnt, sx, sy);
      Rib_Move(-P(12)[Sdx], -P(12)[Sdy]);
      Rib_To(c2 - K(1));
      Rib_To(K(7) - c2);
    }
    Plate_Close(3, net);
  }

  // ---- Plate 4: corner 1, from the middle of the right side.
  {
    m.KakuMaru_Start4X = P(7)[X] - P(13)[X];
    m.KakuMaru_Start4Y = std::fabs(m.KakuMaru_Out2) + P(13)[Y];
    const double sx = m.KakuMaru_Start4X >= 0 ? 0 : std::fabs(m.KakuMaru_Start4X), sy = m.KakuMaru_Start4Y - 70;
    Header(Outline_List, Outline_Cnt, sx, sy);
    Pen = K(13);
    Up({K(13), K(7), K(8), K(8), Qp(1, 1), Qo(2, n), Qo(1, 1), Qo(2, n), Sw});
    Round_Quarter(1, false, marked ? 4 : 0);
    if (marked && Ss > 0) {
      // The end mark where the second cut meets the round edge; its last leg goes into the strip's run.
      Mark(5, Q(1, n)[Cdx], Q(1, n)[Cdy]);
      Mark_Head();
    }
    Down({K(10), K(9), K(8), K(8), Qp(1, n - 1), Qo(1, n - 1), Qo(1, n), Qo(1, n), Ss});
    Side(K(8) - K(10), 270, Beta_P10(), W / 2, 2048, 0);
    Side(K(13) - K(8), Beta_P10(), 180, H / 2, 0, 1024);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
    m.KakuMaru_Piece4Ang = Atn_Deg(std::fabs(P(13)[Y] - P(8)[Y]), std::fabs(P(13)[X] - P(8)[X]));

    Header(Kei_List, Kei_Cnt, sx, sy);
    Net_Plate net;
    net.Edge(-Net(P(13)), true);
    Net_Arc(net, 1, false);
    net.Edge(K(10) - K(9), Ss > 0);
    net.Edge(K(8) - K(10), true);
    net.Edge(K(13) - K(8), true);
    Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

    Header(Ori_List, Ori_Cnt, sx, sy);
    Ori_Move(-P(13)[Sdx], -P(13)[Sdy]);
    Fold(K(8) - K(7));
    for (int k = 1; k < n; ++k) Spoke(Qp(1, k) - apex1);
    Fold(Qp(1, n) - apex1);
    if (ribbed) {
      Header(Rib_List, Rib_Cnt, sx, sy);
      Rib_Move(-P(13)[Sdx], -P(13)[Sdy]);
      Rib_To(K(8) - K(7));
      Rib_To(K(9) - K(8));
    }
    Plate_Close(4, net);
  }
}

}  // namespace mrx6
