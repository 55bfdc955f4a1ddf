// The triangulation of a square-to-round transition laid flat. Each corner of the rectangle is joined to
// the division points of one quarter of the round end (four fans), each side to the quarter point in
// front of it (four flat triangles); the triangles are unfolded one after the other from the top side,
// the left half (fans 4 and 3) to one side and the right half (fans 2 and 1) mirrored to the other. The
// third side of every fan triangle is the arc step, not the chord, so the developed round edge is exactly
// as long as the round end's circumference and the spiral duct fits the collar.
#pragma once

namespace mrx6 {

// Fills the tables and shared values of 展開形状2_M from its sizes and derived values; e is the seam
// allowance of the round edge (the fan points moved out by it go to columns 10 to 13). Out1 and Out2
// receive the least flat x of key points 1 to 5 and the least flat y of key points 1 to 10.
void KakuMaru_Geometry(double e, double& Out1, double& Out2);

// The end angle of a connection strip from a corner angle of the rectangular end: a / 2 - 3 below 180,
// 90 (a square end) from 180 on; for both corners of a side.
void Half_Ang(double a, double b, double& outA, double& outB);

}  // namespace mrx6
