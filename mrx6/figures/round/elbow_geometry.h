// The side-view geometry of the round segmented elbows, apart from drawing: the inner and outer edge
// points of the plain elbow (丸ｴﾙﾎﾞ_*) and of the reducing elbow (丸異径ｴﾙﾎﾞ). The reducing elbow's
// development cuts its gores from the same points, so both call IkeiErubo_Calc.
//
// Model millimetres, y up. Leg 1 stands upright from y = 0; the bend turns to the left round the bend
// centre O, and leg 2 leaves it along w = (−sin θ, cos θ).
#pragma once
#include <array>

namespace mrx6 {

// One edge point: the step from the point before (the plain elbow's table), the point itself and, on
// the reducing elbow's inner edge, the angle round the bend centre at which it lies.
struct Maru_PtRec {
  double Pt_DX = 0, Pt_DY = 0;
  double Pt_X = 0, Pt_Y = 0;
  double Pt_Ang = 0;
};
// Entries 0 to 9: an elbow of up to 7 pieces uses N + 3 of them.
using Maru_Pts = std::array<Maru_PtRec, 10>;
inline constexpr int Maru_Max_Pieces = 7;

// The piece count as a whole number when the point lists can hold it (2 to 7 pieces), else 0: one piece
// has no mitre to divide by, more than 7 would run past the lists.
int Maru_Piece_Count(double pieces);

// ---- 丸ｴﾙﾎﾞ ---------------------------------------------------------------------------------------------
struct MaruErubo_Geometry {
  int N = 0;          // the pieces, 0 when the count is outside 2-7 (no gores then)
  double Half = 0;    // half the piece angle, θ / (2(N − 1)); θ / 2 for one mitre
  double t1 = 0;      // inner edge of an end piece inside the bend, Ri · tan(Half)
  double t2 = 0;      // outer edge of an end piece, (Ri + D) · tan(Half)
  Maru_Pts Maru_InPts{}, Maru_OutPts{};  // inner edge (radius Ri) and outer edge (Ri + D), 0 to N + 2
};
// D, Ri, S1, S2, θ, N: the bend centre at (S2, S1); points 0 and 1 are the ends of leg 1 on each edge,
// 2 to N the mitres, N + 1 the start of leg 2, N + 2 its far end (on x = 0 at 90°). With a count outside
// 2-7 only points 0 and 1 are given.
MaruErubo_Geometry MaruErubo_Calc(double D, double Ri, double S1, double S2, double theta, double pieces);

// ---- 丸異径ｴﾙﾎﾞ ------------------------------------------------------------------------------------------
// The reducing elbow: the centre line keeps the radius Rc = D1/2 + R round O over the bend while the
// diameter falls from D1 to D2; each edge is a leg-1 line, an arc tangent to both legs and a leg-2 line,
// divided by length into (n − 1)·2 half pieces.
struct IkeiErubo_Result {
  int n = 0;                 // the pieces, 0 when outside 2-7 (no points past entry 1, no steps)
  double Ox = 0, Oy = 0;     // the bend centre: (0, S1), or (S2, S1) at exactly 90°
  double BendAngle = 0;      // θ
  double Ikei_Rc = 0;        // centre-line radius D1/2 + R
  double Ikei_R1 = 0;        // inner radius at the D1 end, R
  double Ikei_R2 = 0;        // inner radius at the D2 end, Rc − D2/2
  double Ikei_InArcR = 0, Ikei_OutArcR = 0;      // ρi, ρo
  double Ikei_InArcLen = 0, Ikei_OutArcLen = 0;  // Λi, Λo
  double Ikei_InStraight1 = 0, Ikei_InStraight2 = 0;    // a on leg 1; 0
  double Ikei_OutStraight1 = 0, Ikei_OutStraight2 = 0;  // 0; b on leg 2
  double Ikei_InLen = 0, Ikei_OutLen = 0;        // contour lengths in the bend
  double Ikei_HalfCount = 0;                     // (n − 1)·2
  double Ikei_InStep = 0, Ikei_OutStep = 0;      // one half piece along each contour
  double Ikei_InHalfAng = 0, Ikei_OutHalfAng = 0;
  double Ikei_InVertexR = 0, Ikei_OutVertexR = 0;
  double Ikei_Over = 0;                          // θ − 90 above a right angle
  Maru_Pts Maru_InPts{}, Maru_OutPts{};          // Pt_X, Pt_Y; Pt_Ang on the inner list only
};
// D1, D2, R, S1, S2, θ, n. At exactly 90° the closed forms; below it the points follow fixed angles
// about O (three pieces); above it the contours are divided by length.
IkeiErubo_Result IkeiErubo_Calc(double D1, double D2, double R, double S1, double S2, double theta, double n);

}  // namespace mrx6
