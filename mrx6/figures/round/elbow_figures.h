// The sketches of the round segmented elbows: 丸ｴﾙﾎﾞ_内繋ぎ, 丸ｴﾙﾎﾞ_外繋ぎ, 丸ｴﾙﾎﾞ_横繋ぎ, 丸ｴﾙﾎﾞ_内外繋ぎ and
// 丸ｴﾙﾎﾞ_一筆書き (one side view; the names differ only in how the gores are developed) and the reducing
// elbow 丸異径ｴﾙﾎﾞ. Each stores its sizes and the gore values the development cuts from, draws the side
// view with its dimensions and boxes, or the stored values on a printed sheet, and lists the largest
// diameter and the sheet area.
#pragma once
#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

// D, Ri, Rc, S1, S2, θ, N.
void Byouga_MaruErubo(Figure_Args a);
// D1, D2, R, Rc, S1, S2, θ, n.
void Byouga_MaruIkeiErubo(Figure_Args a);

void Register_Round_Elbow_Figures();

}  // namespace mrx6
