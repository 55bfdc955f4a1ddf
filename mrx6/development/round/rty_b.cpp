// The reducing TY's own plates in joint pattern B: the concentric reducer cone from the main pipe W1 down
// to the collar W2, developed by triangulation into one fan whose curved edges carry the joint allowances
// and whose end generators carry the seam strips, and the straight collar W2 behind it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/round/branch_b.h"
#include "mrx6/development/round/cone.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace maru2_rty {

constexpr double Long_Edge = 3072;

void Out(Cone_Pt d, double flags = 0) { Outline_Add(d.x, d.y, flags); }
Cone_Pt Neg(Cone_Pt a) { return {-a.x, -a.y}; }

Maru_Cone_Input Input() {
  const Maru2_State& m = Maru_M.Maru2;
  Maru_Cone_Input in;
  in.L = m.Maru2_L2, in.r1 = m.Maru2_Rad1, in.r2 = m.Maru2_Rad2;
  in.H = vb::CInt(m.Maru2_DivHalf);
  in.StepAng = m.Maru2_StepAng, in.Pitch1 = m.Maru2_Pitch1, in.Pitch2 = m.Maru2_Pitch2;
  in.e1 = m.Maru2_SeamE1, in.e2 = m.Maru2_SeamE2;
  in.sS = m.Maru2_UchiHazeS, in.sW = m.Maru2_UchiHazeW;
  in.vw = m.Maru2_RVCutW, in.vh = m.Maru2_RVCutH;
  in.kSU = m.Maru2_RCornerSU, in.kSL = m.Maru2_RCornerSL, in.kWU = m.Maru2_RCornerWU, in.kWL = m.Maru2_RCornerWL;
  in.RCutSU = m.Maru2_RCutSU, in.RCutSL = m.Maru2_RCutSL, in.RCutWU = m.Maru2_RCutWU, in.RCutWL = m.Maru2_RCutWL;
  return in;
}

}  // namespace maru2_rty

void Maru2_RTY_Cone() {
  using namespace maru2_rty;
  Maru2_State& m = Maru_M.Maru2;
  const Maru_Cone_Input in = Input();
  Maru_ConeTable(in, m.Cone);
  const Maru_Cone_Tables& t = m.Cone;
  const auto H = static_cast<std::size_t>(in.H);
  const bool s = in.sS > 0, w = in.sW > 0;
  // The plate starts at the left end of the net W1 edge.
  const double X0 = t.Dev1L[H].x;

  const Cone_Pt start = s && in.RCutSL == 2 ? t.CutP1L : t.Cor1L;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, start.x - X0, start.y});
  Out(s ? t.SideCutL : t.SideL, Long_Edge);
  Cone_Edge2_Out(in, t);
  Out(w ? Neg(t.SideCutR) : t.SideR, Long_Edge);
  Cone_Edge1_Out(in, t);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // The net cone and the joint lines along the end generators.
  Cone_Net_And_Joints(in, t, Maru_Marking_Mode);

  // The sheet without the corner treatments.
  Kind_Now[13] = Cone_Sheet_Area(t, H);
}

void Maru2_RTY_Collar() {
  const Maru2_State& m = Maru_M.Maru2;
  const double G = m.Maru2_Circ2, S = m.Maru2_UchiHazeS, W = m.Maru2_UchiHazeW, L = m.Maru2_L3;
  const double T = m.Maru2_SeamC2 + L;
  const int16_t CP = m.Maru2_CutPattern;
  const double VW = m.Maru2_VCutW, VH = m.Maru2_VCutH, CS = m.Maru2_CornerCutS, CW = m.Maru2_CornerCutW;
  constexpr double Long_Edge = 3072;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, S > 0 && CP == 2 ? CS : 0});
  if (CP == 1) {
    Outline_Add(0, T, Long_Edge);
    if (S > 0) Outline_Add(S - VW, 0, 0), Outline_Add(VW, -VH, 0), Outline_Add(0, VH, 0);
    Outline_Add(G, 0, 0);
    if (W > 0) Outline_Add(0, -VH, 0), Outline_Add(VW, VH, 0), Outline_Add(W - VW, 0, 0);
    Outline_Add(0, -T, Long_Edge);
    if (W > 0) Outline_Add(-(W - VW), 0, 0), Outline_Add(-VW, VH, 0), Outline_Add(0, -VH, 0);
    Outline_Add(-G, 0, 0);
    if (S > 0) Outline_Add(0, VH, 0), Outline_Add(-VW, -VH, 0), Outline_Add(-(S - VW), 0, 0);
  } else if (CP == 2) {
    if (S > 0) {
      Outline_Add(0, T - 2 * CS, Long_Edge), Outline_Add(S, CS, 0);
    } else {
      Outline_Add(0, T, Long_Edge);
    }
    Outline_Add(G, 0, 0);
    if (W > 0) {
      Outline_Add(W, -CW, 0), Outline_Add(0, -(T - 2 * CW), Long_Edge), Outline_Add(-W, -CW, 0);
    } else {
      Outline_Add(0, -T, Long_Edge);
    }
    Outline_Add(-G, 0, 0);
    if (S > 0) Outline_Add(-S, CS, 0);
  } else {
    Outline_Add(0, T, Long_Edge), Outline_Add(S + G + W, 0, 0), Outline_Add(0, -T, Long_Edge), Outline_Add(-(S + G + W), 0, 0);
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // A side of the net collar with a strip beside it is a drawn line, a free side a pen move.
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, S + G, T});
  W > 0 ? Kei_Move(0, -L) : Kei_Line(0, -L);
  Kei_Move(-G, 0);
  S > 0 ? Kei_Move(0, L) : Kei_Line(0, L);
  Kei_Line(G, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (!(S > 0) && !(W > 0)) {
    Rib_Ari = 0;
  } else {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, S, 0});
    if (Maru_Marking_Mode == 2 || Maru_Marking_Mode == 3) {
      if (S > 0 && W > 0) {
        Rib_Line(0, T), Rib_Move(G, 0), Rib_Line(0, -T);
      } else if (S == 0 && W > 0) {
        Rib_Move(G, 0), Rib_Line(0, T);
      } else if (S > 0 && W == 0) {
        Rib_Line(0, T);
      }
    }
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});
  Kind_Now[14] = (S + G + W) * T / 1000000;
}

}  // namespace mrx6
