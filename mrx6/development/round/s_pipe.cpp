// The round S pipe (丸S管): a round duct of one diameter whose axis steps sideways by H between its two
// parallel straight ends, made of P = 3, 5 or 7 mitred pieces turning twice by the same angle: end piece
// 1, the gores of the first bend, the middle piece, the gores of the second bend and end piece P. Every
// joint is a mitre of the same cylinder at the same cut angle, so one pair of cut tables serves them all;
// the second bend's throat lies on the first bend's heel line.
#include <algorithm>
#include <cmath>

#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/round/marking_texts.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/core/view.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace maru_skan {

// The sizes as the S-pipe entry form stores them, and the bend they make. The stored figure keeps the
// entered sizes only, so the bend radius, the half throat and heel lengths, the unused leg parts and the
// cut angle are formed here from them, as the figure draws the pipe: both bends take the tangent length
// Tg = min(L1, L2) from their legs.
void Frame(const Size_View& sizes) {
  Maru_Module& m = Maru_M;
  m = Maru_Module{};
  Maru_SKan_Sizes& sk = m.SK;
  const auto& t = sizes.slot;
  m.D = t[Sym::W1];
  sk.H = t[Sym::F1];
  sk.L = t[Sym::L1];
  sk.L1 = t[Sym::L2];
  sk.L2 = t[Sym::L3];
  sk.L3 = t[Sym::L4];
  m.S1 = t[Sym::S1];
  m.S2 = t[Sym::S2];
  m.P = t[Sym::C1];
  m.Theta = t[Sym::Sita1];
  // Only these counts divide the two bends into whole gores around one middle piece.
  const double pieces = std::nearbyint(m.P);
  if (pieces != 3 && pieces != 5 && pieces != 7) throw Tenkai_Error(Tenkai_Msg::Maru_No_Layout, Tenkai_Shape, "ﾋﾟｰｽ数", m.P);
  const double Tg = std::min(sk.L1, sk.L2);
  m.R1 = Div_Tan(Tg, m.Theta / 2) - m.D / 2;
  m.Alpha = m.Theta / (pieces - 1);
  m.Lt = Mul_Tan(m.R1, m.Alpha);
  m.Lh = Mul_Tan(m.R1 + m.D, m.Alpha);
  sk.X1 = sk.L1 - Tg;
  sk.X2 = sk.L2 - Tg;
  sk.E1t = m.S1 + sk.X1 + m.Lt;
  m.Lt2 = 2 * m.Lt;
  sk.E2t = m.S2 + sk.X2 + m.Lt;
  sk.E1h = m.S1 + sk.X1 + m.Lh;
  m.Lh2 = 2 * m.Lh;
  sk.E2h = m.S2 + sk.X2 + m.Lh;
  sk.M = std::sqrt(sk.H * sk.H + sk.L3 * sk.L3) - (sk.L1 - sk.X1 - m.Lt) - (sk.L2 - sk.X2 - m.Lt) + (m.Lh - m.Lt);
  Maru_Division();
  Maru_CutTables_Build(m.Alpha);
  Maru_Cut_Settings_Copy();
}

}  // namespace maru_skan

void Tenkai_MaruSKan(const Size_View& sizes) {
  Tenkai_ItemSetup(sizes);
  maru_skan::Frame(sizes);
  const Maru_Module& m = Maru_M;
  if (Tenkai_Shape == "丸S管") {
    Tenkai_DrawMode = "描画_上";
    MaruSKan_UchiSoto();
    double heel = m.Maru_CutTable_A.back().Height;
    Making_MaruSKan(sizes, m.US + m.G, heel);
  } else if (Tenkai_Shape == "丸S管_一筆書き") {
    // The one-stroke strip keeps the drawing orientation the run set.
    MaruSKan_Hitofude();
    Making_MaruErubo(m.US + m.G);
  } else {
    throw Tenkai_Error(Tenkai_Msg::Maru_No_Layout, Tenkai_Shape, "形状", 0);
  }
}

void Register_Tenkai_MaruSKan() {
  Register_Tenkai("Tenkai_MaruSKan", [](Tenkai_Args& a) { Tenkai_MaruSKan(a.Sizes); });
}

}  // namespace mrx6
