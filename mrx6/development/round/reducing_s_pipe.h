// The reducing round S pipe (丸異径S管): a round duct from D1 to D2 (D2 ≤ D1) whose axis steps sideways by
// H over its length, in 3 or 5 mitred pieces. Only the middle piece changes diameter: it is triangulated
// between the last cut of the D1 side and the first cut of the D2 side, in two halves that meet on
// generator line n and part at the seam on line 0. The end pieces and the full gores of five-piece pipes
// are cylinders developed by parallel lines. The tables below are this development's share of the
// round frame `Maru_M`; the entry overwrites them before it lays anything out.
#pragma once
#include <cstdint>
#include <vector>

#include "mrx6/development/round/reducing_elbow.h"
#include "platform/geometry/point2.h"

namespace mrx6 {

// A side-view point of the middle piece's end curves.
using IkeiS_Pt = vb::Point2;
// A developed point of the middle piece: its place, the move from the row before and that move's slope.
struct IkeiS_DevPt {
  double X = 0, Y = 0, DX = 0, DY = 0, Slope = 0;
};

struct Maru_IkeiSKan_Tables {
  double D1 = 0, D2 = 0, H = 0, e = 0, L = 0, L1 = 0, L2 = 0, L3 = 0, R2 = 0;
  double Lt1 = 0, Lh1 = 0, Lt2 = 0, Lh2 = 0, Alpha = 0;
  // The side lengths: end pieces on the inner and outer side of their bend, full gores.
  double Lt1S1 = 0, Lt2S2 = 0, S1Lh1 = 0, S2Lh2 = 0;
  double Lt1x2 = 0, Lh1x2 = 0, Lt2x2 = 0, Lh2x2 = 0;
  double G1 = 0, G2 = 0, s1 = 0, s2 = 0;
  // The pipes, rows 0..n: depth of generator i across the pipe, rise of the mitre there, its step.
  std::vector<double> IkeiS_Depth1, IkeiS_Depth2, IkeiS_Cut1, IkeiS_Cut2, IkeiS_CutStep1, IkeiS_CutStep2;
  // The middle piece: its end curves in the side view and its development, left and right half, D1
  // and D2 edge; then both edges moved out by the joint allowance along every generator line.
  std::vector<IkeiS_Pt> IkeiS_End1, IkeiS_End2;
  std::vector<IkeiS_DevPt> IkeiS_DevL1, IkeiS_DevL2, IkeiS_DevR1, IkeiS_DevR2;
  std::vector<IkeiS_DevPt> IkeiS_ExtL1, IkeiS_ExtL2, IkeiS_ExtR1, IkeiS_ExtR2;
  // True lengths: generator line i of each half, the diagonals from line i + 1's D1 end to line i's D2
  // end, and the edge steps between lines i and i + 1 (rows 0..n − 1 for the last three pairs).
  std::vector<double> gL, gR, kL, kR, e1, e2;
  Maru_RCorners RC;  // the strip corners of the middle piece
};

// The development of 丸異径S管. A piece count other than 3 and 5 has no pieces: a development error
// naming it. A triangle of the middle piece that cannot close, or a strip line parallel to the cut edge
// it should meet, is a MathError; the run stores nothing of the item then.
void Tenkai_MaruIkeiSKan(const Size_View& sizes);
// The middle piece laid flat from the true lengths of the frame, line n first on the y axis, into the
// development tables of both halves. Circles that do not meet raise MathError.
void MaruIkeiSKan_Triangulate();
void MaruIkeiSKan_Layout1(int16_t piece);  // the middle piece
void MaruIkeiSKan_Layout2(int16_t piece);  // the D1 end piece
void MaruIkeiSKan_Layout3(int16_t piece);  // the D2 end piece
void MaruIkeiSKan_Layout4(int16_t piece);  // the full D1 gore of five pieces
void MaruIkeiSKan_Layout5(int16_t piece);  // the full D2 gore of five pieces
void Register_Tenkai_MaruIkeiSKan();

}  // namespace mrx6
