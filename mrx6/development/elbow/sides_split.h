// The outer side plate of an elbow-family piece taken in two pieces (TumaIta_Erubo_SotoBun, declared with
// the other plates the elbow driver calls in elbow/plates.h), for a plate longer than the one-piece
// length: the lower piece carries connection end 2, the upper piece connection end 1, and the two meet on a
// joint seam across the plate, the lower piece's side double and the upper piece's single. Each piece is
// its own closed contour in the part, with its shape points, ribs and area; a rib that falls on the joint
// is drawn in neither piece.
#pragma once
#include <cstdint>

namespace mrx6 {

struct Size_View;

// Where the plate is cut: the along-plate lengths of the long edges in the lower (L1) and upper (L2)
// piece, the lateral shifts of long edge 1 (X1a, X1b) and long edge 2 (X2a, X2b) over them, the plate's
// width W at the joint, and the lengths of the four leaning edge parts.
struct Tuma_Split_Geometry {
  double L1 = 0, L2 = 0;
  double X1a = 0, X1b = 0, X2a = 0, X2b = 0;
  double W = 0;
  double la1 = 0, la2 = 0, lb1 = 0, lb2 = 0;
};
// The cut of a plate of PieceCount pieces (1: one arc, cut at SplitPos from end 1's straight; 2: at the
// boundary of its two pieces; 3: in the middle of the arc between two straights), from the side's piece
// table and the drops in slots 52 and 53.
Tuma_Split_Geometry Tuma_Erubo_Split(const Size_View& s, int16_t PieceCount, double Width1, double Width2, double Ang1,
                                     double Ang2, double SetuTyoku1, double SetuTyoku2, double SplitPos,
                                     double SplitRest);

}  // namespace mrx6
