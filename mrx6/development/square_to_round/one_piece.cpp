// The transition in one plate, cut open in the middle of the bottom W side: the W strip on the cut's left
// end, the S strip on its right, the arc allowance along the round edge and a connection strip on every
// side of the rectangular end.
#include <cmath>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/square_to_round/strips.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

using namespace kakumaru;
using namespace KM;

void Kakumaru_1Mai() {
  Tenkai_Keijo2_Module& m = 展開形状2_M;
  const double W = m.KakuMaru_W;
  Rib_Ari = ItaToriKakuMaru_Set.折線印字設定 == 0 ? -1 : 0;
  const bool marked = Rib_Ari == 0;
  m.Sw = KakuMaru_Set.Haze_W;
  m.Ss = KakuMaru_Set.Haze_S;
  const KakuMaru_Row &p1 = P(1), &p2 = P(2), &p3 = P(3), &p4 = P(4), &p6 = P(6), &p7 = P(7), &p8 = P(8),
                     &p9 = P(9);
  const double x0 = std::fabs(m.KakuMaru_Out1), y0 = std::fabs(m.KakuMaru_Out2) - 70;

  // Outline: the first two sides, the W seam, the round edge, the S seam, the last three sides.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, x0, y0});
  Pen = {};
  Sides_To_P5();
  if (m.Sw > 0) W_Strip_Offsets();
  W_Seam_Run(true);

  Round_Fan3(marked);
  Round_Fan4(marked, false);
  Round_Fan2(marked, false);
  Round_Fan1(marked);

  if (m.Ss > 0) S_Strip_Offsets();
  S_Seam_Run(1024);

  Sides_From_P10();
  m.Alpha = 360 - p8[Ang];
  m.Beta = 360 - p3[Ang];
  Side({-W, 0}, m.Alpha, m.Beta, W, 0, 0);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // Inner shape: the net plate; seam lines and round edge drawn where the outline leaves them.
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x0, y0});
  Net_Plate net;
  net.Left_Half();
  net.Right_Half();
  net.Edge({-W, 0}, true);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // Fold lines: every line of the triangulation once, from P4 round to P9.
  const double fx = x0 + p4[X], fy = y0 + p4[Y];
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start, Op::Start_Point, fx, fy});
  Folds_Left();
  Folds_Right();

  // Ribs along the zig-zag of the flat triangles when the fold lines are printed.
  if (Rib_Ari == -1) {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Start_Point, fx, fy});
    Ribs({Pos(p4), Pos(p3), Pos(p2), {0, 0}, Pos(p1), Pos(p6), Pos(p7), Pos(p8), Pos(p9)});
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  Plate_Area(1) = net.inc.Area_M2();
}

}  // namespace mrx6
