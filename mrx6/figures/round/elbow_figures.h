// The sketches of the round segmented elbows: 丸ｴﾙﾎﾞ_内繋ぎ, 丸ｴﾙﾎﾞ_外繋ぎ, 丸ｴﾙﾎﾞ_横繋ぎ, 丸ｴﾙﾎﾞ_内外繋ぎ and
// 丸ｴﾙﾎﾞ_一筆書き (one side view; the names differ only in how the gores are developed) and the reducing
// elbow 丸異径ｴﾙﾎﾞ. Each stores its sizes and the gore values the development cuts from, draws the side
// view with its dimensions and boxes, or the stored values on a printed sheet, and lists the largest
// diameter and the sheet area.
#pragma once
#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

// D, Ri, Rc, S1, S2, θ, N. Returns the gore lengths (L1 to L4) and the half joint angle (Sita2) for the
// item.
Figure_Worked Byouga_MaruErubo(Figure_Args a);
// D1, D2, R, Rc, S1, S2, θ, n. Returns the two ends' radii (F1, F2), the inner and outer steps (C2, C3)
// and the centre radius (S3) for the item.
Figure_Worked Byouga_MaruIkeiErubo(Figure_Args a);

void Register_Round_Elbow_Figures();

}  // namespace mrx6
