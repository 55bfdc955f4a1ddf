/*
 * Turns each rib into a pen move along one edge and a relative line across the plate.
 */
#include "mrx6/development/core/rib_lines.h"

#include "mrx6/development/core/streams.h"

namespace mrx6 {

void Rib_Zigzag_Line(int n, double x1, double y1, double dx1, double dy1, double x2, double y2, double dx2,
                     double dy2) {
  if (n % 2 == 1) {
    Rib_Move(dx1, dy1);
    Rib_Line(x2 - x1, y2 - y1);
  } else {
    // With ends (0, 0) and (10, 50), rib 2 starts at the second end and draws (-10, -50), the
    // reverse of an odd rib.
    Rib_Move(dx2, dy2);
    Rib_Line(x1 - x2, y1 - y2);
  }
}

void Rib_Zigzag_Line(int n, const TumaRib_Rec& first, const TumaRib_Rec& second) {
  Rib_Zigzag_Line(n, first.X, first.Y, first.dX, first.dY, second.X, second.Y, second.dX, second.dY);
}

void Rib_Fold_Groups_Empty() {
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start, Op::Piece_End});
}

}  // namespace mrx6
