// The sketches of the round pieces that run straight: the short pipe 丸短管 with one end cut at an
// angle, the short pipe 丸両角度短管 with both ends cut, and the flange ring 丸FG seen face on. The
// item keeps the sizes each is handed (the dispatcher stores them: Register_Kept_Figure); each draws
// its view with the dimensions and boxes, or the stored values on a printed sheet, and lists the largest
// diameter and the sheet area.
#pragma once
#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

// D, L1, L2, θ, C1 (notch width), C2 (notch allowance).
void Byouga_MaruTankan(Figure_Args a);
// D, L1, L2, L3, L4, θ1, θ2, C1, C2 (seam allowances), C3 (joint side).
void Byouga_MaruRyoKakudoTankan(Figure_Args a);
// W1 (inner), W2 (outer), W3 (bolt circle), C1 (division), C2 (holes), C3 (hole diameter).
void Byouga_MaruFG(Figure_Args a);
// What each of the three works out from the same sizes before it draws, and runs first: the enables and
// the largest diameter.
void Maru_Tankan_Sizes(Figure_Args a);
void Maru_RyoKakudo_Tankan_Sizes(Figure_Args a);
void Maru_FG_Sizes(Figure_Args a);

void Register_Round_Straight_Figures();

}  // namespace mrx6
