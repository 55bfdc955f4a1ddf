// The input check of the sloped angle elbow: "勾配角度ｴﾙﾎﾞ_内", whose bend is placed by the inner corner
// offsets C1 and C2, and "勾配角度ｴﾙﾎﾞ_R", placed by the straights L1 and L2. It stands on the working
// values of the later shapes (later_shapes/frame.h) and ends with the sloped angle elbow's figure.
#pragma once

namespace mrx6 {

// Registers the check under its routing name. The angle elbow's installer in the development calls it,
// and a test below the development calls it for the family it drives.
void Register_Angle_Elbow_Checks();

void NumSet_KoubaiErubo();  // 勾配角度ｴﾙﾎﾞ_内, 勾配角度ｴﾙﾎﾞ_R

}  // namespace mrx6
