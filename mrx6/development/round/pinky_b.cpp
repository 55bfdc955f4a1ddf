// 丸ﾋﾟﾝｷｰ in branch-joint pattern B: a short round collar of diameter W2 on a main pipe of W1 at θ. The
// part holds the saddle pad (a sheet laid round the main pipe with the collar's opening cut out of it,
// only when its sizes C1, C2 and C3 are all given) and the collar, one wrapped plate whose end is the
// saddle line. The opening is cut for the collar widened by the shop's opening correction; the collar's
// own saddle is the true one, so it slides into the opening with that play.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/round/marking_texts.h"
#include "mrx6/development/round/branch_b.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace maru2_pinky {

constexpr double Long_Edge = 3072;

// The pad: the opening as an inner contour from (C1, Yh), the outer rectangle C1 + X + C2 long and
// 2·C3 + the opening's width high, an empty inner shape and the strip's rib start; its sheet 2·Yh·L1.
void Pad(std::size_t n, double X, double o, double Yh) {
  const Maru2_State& m = Maru_M.Maru2;
  const double C1 = m.Maru2_C1, C2 = m.Maru2_C2, C3 = m.Maru2_C3;
  const auto& k = Maru_M.Kousa.Ana_Tbl;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Opening_Start, C1, Yh});
  for (std::size_t q = 1; q <= 4; ++q)
    for (std::size_t i = 1; i <= n; ++i) Outline_Add(k[q][i].DH, k[q][i].DS, Maru2_Quarter_Flag(q, i, n));
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
  Outline_Add(0, 2 * C3 + o, 0);
  Outline_Add(C1 + X + C2, 0, Long_Edge);
  Outline_Add(0, -(2 * C3 + o), 0);
  Outline_Add(-(C1 + X + C2), 0, Long_Edge);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0, Op::Kei_Piece_End});
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, 0, m.Maru2_UchiHazeS, Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});
  Kind_Now[9] = 2 * Yh * m.Maru2_L1 / 1000000;
}

}  // namespace maru2_pinky

void Tenkai_MaruPinky_B(const Size_View& sizes) {
  using namespace maru2_pinky;
  Maru2_Begin(sizes);
  Maru2_Copy_Sizes(sizes);
  Maru2_State& m = Maru_M.Maru2;
  Maru2_Derive(Maru_BunkatuSu(m.Maru2_W2));
  Maru2_Allowances();
  Maru2_Cut_Copies();

  // The correction of a square collar (exactly 90°) or of an inclined one, half on each side; a widening
  // that would take the collar past the main pipe's radius is dropped.
  double c = (m.Maru2_Sita1 == 90 ? Maru_Duct.T管開口補正ｻｲｽﾞ : Maru_Duct.Y管開口補正ｻｲｽﾞ) / 2;
  if (m.Maru2_Rad2 + c > m.Maru2_Rad1) c = 0;
  const double n = m.Maru2_DivQuarter;
  Maru_KousaTable(m.Maru2_Rad1, m.Maru2_Rad2 + c, m.Maru2_F1, m.Maru2_F2, m.Maru2_Sita1, n, m.Maru2_StepAng);
  Maru2_BranchCutTable(m.Maru2_Rad1, m.Maru2_Rad2, m.Maru2_F1, m.Maru2_F2, m.Maru2_Sita1, n, m.Maru2_StepAng,
                       m.Maru2_Pitch2, m.Maru2_HazeS2, m.Maru2_Cnt[1], m.Maru2_Cnt[2], m.Maru2_Cnt[3], m.Maru2_Cnt[4]);

  const auto k = static_cast<std::size_t>(vb::CInt(n));
  const auto& a = Maru_M.Kousa.Ana_Tbl;
  const double X = std::fabs(a[2][k].H), Sa = std::fabs(a[3][k].S), Sb = std::fabs(a[1][k].S);
  const double o = Sa + Sb, Yh = Sa + m.Maru2_C3;
  if (m.Maru2_C1 != 0 && m.Maru2_C2 != 0 && m.Maru2_C3 != 0) Pad(k, X, o, Yh);

  if (m.Maru2_HazeS2 > 0) {
    Maru2_BranchPlate_Haze(m.Maru2_Circ2);
  } else {
    Maru2_BranchPlate(m.Maru2_Circ2);
  }
  Making_MaruPinky(sizes, 0, 0, m.Maru2_Circ2);
}

void Register_Tenkai_Maru_Branches_B() {
  Register_Tenkai("Tenkai_MaruPinky_B", [](Tenkai_Args& a) { Tenkai_MaruPinky_B(a.Sizes); });
  Register_Tenkai("Tenkai_MaruTYKan_B", [](Tenkai_Args& a) { Tenkai_MaruTYKan_B(a.Sizes); });
  Register_Tenkai("Tenkai_MaruRTYKan_B", [](Tenkai_Args& a) { Tenkai_MaruRTYKan_B(a.Sizes); });
}

}  // namespace mrx6
