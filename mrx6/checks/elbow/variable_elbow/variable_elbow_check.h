// The input check of the variable-angle elbows 可変ｴﾙﾎﾞ_半径, 可変ｴﾙﾎﾞ_内, 可変ｴﾙﾎﾞ_芯, 可変ｴﾙﾎﾞ_高さ and
// 可変ｴﾙﾎﾞ_対角: any bend below 90 degrees between legs of different widths. The five share one frame
// (variable_elbow/variable_elbow_check.cpp) and differ in the sizes that fix the bend: the leg distances, the inner
// edges or the centre lines with an angle box (variable_elbow/angle_variants.cpp), or the heights or
// diagonals from which the angle is derived (variable_elbow/height_variants.cpp).
#pragma once

namespace mrx6 {

// One pass of the variable elbow check (run by the dispatcher for the five shape names).
void NumSet_KhenEru();

}  // namespace mrx6
