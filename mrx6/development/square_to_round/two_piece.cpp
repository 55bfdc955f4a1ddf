// The transition in two plates, cut along the top seam (middle of the top side to the top point of the
// round end) and the bottom seam: piece 1 the left half (corners 4 and 3), piece 2 the right half
// (corners 2 and 1). The bottom seam has W on piece 1 and S on piece 2, the top seam S on piece 1 and W on
// piece 2, so each seam joins a W strip to an S strip.
#include <cmath>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/square_to_round/geometry.h"
#include "mrx6/development/square_to_round/strips.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

using namespace kakumaru;
using namespace KM;

namespace kakumaru {
namespace {

// Piece 1, the S strip of the top seam: o5, o6 and e5, then the runs from the moved-out top point to P12.
void Top_S_Strip() {
  Tenkai_Keijo2_Module& m = 展開形状2_M;
  const double Ss = m.Ss, E = m.KakuMaru_EnkoHaze_Now, T4 = m.KakuMaru_TopAng[0];
  const KakuMaru_Row &p1 = P(1), &p12 = P(12), &q = Q(4, 1);
  m.Gamma5 = std::fabs(Atn_Deg(q[Sdy], q[Sdx]));
  m.Delta5 = T4 >= 90 ? Atn_Deg(p1[Y], p12[X] - p1[X]) : std::fabs(Atn_Deg(p12[X] - p1[X], p1[Y]));
  const double g = m.Gamma5, dl = m.Delta5;
  if (Ss == 0) {
    if (E > 0) Add({0, -E});
    Add(Pos(p12) - Pos(p1));
    return;
  }
  const bool right = p1[X] > p12[X];
  double d = 0;
  if (T4 >= 90) {
    d = Div_Sin(Ss, dl - g);
    m.o6 = {Div_Cos(Ss, 90 - dl), 0};
  } else {
    d = Div_Cos(Ss, right ? dl - g : dl + g);
    m.o6 = {Div_Cos(Ss, dl), 0};
  }
  m.o5 = {Mul_Cos(d, g), -Mul_Sin(d, g)};
  if (E == 0) {
    m.e5 = {0, 0};
  } else if (T4 < 90 && right) {
    const double e = Div_Sin(E, 90 - dl + g);
    m.e5 = {Mul_Cos(e, 90 - dl), Mul_Sin(e, 90 - dl)};
  } else if (T4 < 90) {
    const double e = Div_Cos(E, dl + g);
    m.e5 = {-Mul_Sin(e, dl), Mul_Cos(e, dl)};
  } else {
    const double e = Div_Cos(E, 90 - dl + g);
    m.e5 = {-Mul_Sin(e, 90 - dl), Mul_Cos(e, 90 - dl)};
  }
  const V2 o5 = Of(m.o5), o6 = Of(m.o6), e5 = Of(m.e5);
  if (E == 0) {
    Add(o5);
    Add(Net(p12) - o5 + o6);
  } else {
    Add_To(Pos(p1) + o5 + e5);
    Add(Net(p12) - o5 - e5 + o6);
  }
  Add(-o6);
}

// Piece 2, the W strip of the top seam: o7, o8 and e7, then the runs from P12 to the moved-out top point.
void Top_W_Strip() {
  Tenkai_Keijo2_Module& m = 展開形状2_M;
  const double Sw = m.Sw, E = m.KakuMaru_EnkoHaze_Now, T4 = m.KakuMaru_TopAng[0];
  const KakuMaru_Row &p1 = P(1), &p12 = P(12), &q = Q(2, 1);
  m.Gamma7 = std::fabs(Atn_Deg(q[Sdy], q[Sdx]));
  m.Delta7 = T4 >= 90 ? 90 - Atn_Deg(p1[Y], p12[X] - p1[X]) : std::fabs(Atn_Deg(p12[X] - p1[X], p1[Y]));
  const double g = m.Gamma7, dl = m.Delta7;
  const bool right = T4 < 90 && p1[X] > p12[X];
  m.o7 = {Div_Cos(Sw, dl), 0};
  const double d = Div_Cos(Sw, right ? dl + g : dl - g);
  m.o8 = {Mul_Cos(d, g), Mul_Sin(d, g)};
  if (E == 0) {
    m.e7 = {0, 0};
  } else {
    const double e = Div_Cos(E, right ? dl + g : dl - g);
    m.e7 = {Mul_Sin(e, dl), Mul_Cos(e, dl)};
  }
  const V2 top{p1[X], p1[Y] + E};
  if (Sw == 0) {
    Add(-Net(p12));
    if (E > 0) Add({0, E});
    return;
  }
  const V2 o7 = Of(m.o7), o8 = Of(m.o8), e7 = Of(m.e7), d12 = Net(p12);
  Add({-o7.x, o7.y});
  if (E == 0) {
    Add({-d12.x + o7.x - o8.x, -d12.y + o7.y - o8.y});
    Add(o8);
  } else {
    const double ex = p1[X] > p12[X] ? e7.x : -e7.x;
    Add({-d12.x + o7.x - o8.x + ex, -d12.y + o7.y - o8.y + e7.y});
    // Along the allowance line to the moved-out top point, where the round edge's chords begin; a run
    // of the first chord's slope would stop short of it by the allowance's slant.
    Add_To(top);
  }
}

}  // namespace
}  // namespace kakumaru

void Kakumaru_2Mai() {
  Tenkai_Keijo2_Module& m = 展開形状2_M;
  const double W = m.KakuMaru_W, E = m.KakuMaru_EnkoHaze_Now;
  Rib_Ari = ItaToriKakuMaru_Set.折線印字設定 == 0 ? -1 : 0;
  const bool marked = Rib_Ari == 0;
  const V2 top = Of(m.KakuMaru_TopPt);
  const double x0 = std::fabs(m.KakuMaru_Out1), y0 = std::fabs(m.KakuMaru_Out2) - 70;

  // ---- Piece 1, from corner 4 down the left side, round the bottom seam, the round edge of fans 3 and
  // 4 and down the top seam to the middle of the top side.
  {
    const KakuMaru_Row &p1 = P(1), &p2 = P(2), &p3 = P(3), &p4 = P(4), &p12 = P(12);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, x0, y0});
    Pen = {};
    m.Sw = KakuMaru_Set.Haze_W;
    m.Ss = KakuMaru_Set.Haze_S;
    Sides_To_P5();
    if (m.Sw > 0) W_Strip_Offsets();
    W_Seam_Run(false);
    Round_Fan3(marked);
    Round_Fan4(marked, true);
    Top_S_Strip();
    m.Alpha = 180;
    m.Beta = 360 - p3[Ang];
    Side({-W / 2, 0}, m.Alpha, m.Beta, W / 2, 2048, 0);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

    Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x0, y0});
    Net_Plate net;
    net.Left_Half();
    net.Edge(Pos(p12) - top, true);
    net.Edge({-W / 2, 0}, true);
    Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

    const double fx = x0 + p4[X], fy = y0 + p4[Y];
    Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start, Op::Start_Point, fx, fy});
    Folds_Left();
    if (Rib_Ari == -1) {
      Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Start_Point, fx, fy});
      Ribs({Pos(p4), Pos(p3), Pos(p2), {0, 0}, Pos(p1)});
    }
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
    Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});
    Plate_Area(1) = net.inc.Area_M2();
    m.KakuMaru_Piece2Shift = p1[X] - p12[X];
  }

  // ---- Piece 2, from the middle of the top side up the top seam, the round edge of fans 2 and 1, down
  // the bottom seam and round the right side back to the middle of the top side.
  {
    const double x2 = m.KakuMaru_Piece2Shift < 0 ? std::fabs(m.KakuMaru_Piece2Shift) : 0;
    const KakuMaru_Row &p12 = P(12);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, x2, y0});
    Pen = Pos(p12);
    Top_W_Strip();
    Round_Fan2(marked, true);
    Round_Fan1(marked);
    if (m.Ss > 0) S_Strip_Offsets();
    S_Seam_Run(0);
    const KakuMaru_Row &p6 = P(6), &p8 = P(8);
    Sides_From_P10();
    m.Alpha = 360 - p8[Ang];
    m.Beta = 180;
    Side({-W / 2, 0}, m.Alpha, m.Beta, W / 2, 0, 1024);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

    // The fold lines and the area stand on the net pattern: the tables are rebuilt without the arc
    // allowance, and everything after this layout reads them so.
    if (E > 0) KakuMaru_Geometry(0, m.KakuMaru_Out1, m.KakuMaru_Out2);
    const double y2 = std::fabs(m.KakuMaru_Out2) - 70;
    const KakuMaru_Row &p1 = P(1), &p7 = P(7), &p9 = P(9);
    Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x2, y2});
    Net_Plate net;
    net.Edge(-Net(p12), true);
    net.Right_Half();
    net.Edge({-W / 2, 0}, true);
    Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

    Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start, Op::Start_Point, x2, y2});
    Ori_Move(-p12[Sdx], -p12[Sdy]);
    Folds_Right();
    if (Rib_Ari == -1) {
      Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Start_Point, x2 - p12[Sdx], y2 - p12[Sdy]});
      Ribs({Pos(p1), Pos(p6), Pos(p7), Pos(p8), Pos(p9)});
    }
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
    Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});
    Plate_Area(2) = net.inc.Area_M2();
  }
}

}  // namespace mrx6
