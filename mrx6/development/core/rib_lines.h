// The rib lines across a curved plate, from its rib end points on the plate's two long edges. Each end
// point is held with the step from the previous rib's end on the same edge, so that the pen moves along
// the edge to the rib and the line runs across to the other edge. Odd ribs start on the first edge, even
// ribs on the second: consecutive ribs zigzag and the pen never travels back empty.
#pragma once
#include "mrx6/development/core/plate_state.h"

namespace mrx6 {

// Rib n (counted from 1) between its end (x1, y1) on the first edge, reached by the step (dx1, dy1), and
// its end (x2, y2) on the second, reached by (dx2, dy2).
void Rib_Zigzag_Line(int n, double x1, double y1, double dx1, double dy1, double x2, double y2, double dx2,
                     double dy2);
// The same for ends held as the plates' rib records.
void Rib_Zigzag_Line(int n, const TumaRib_Rec& first, const TumaRib_Rec& second);

// A plate without rib lines or folds: its rib group and its fold group, each empty.
void Rib_Fold_Groups_Empty();

}  // namespace mrx6
