// The sketch of the closed and open rectangular boxes, 6面ﾎﾞｯｸｽ and 5面ﾎﾞｯｸｽ: a plan of the top face
// (W1 across, L1 along) and a second view from the side, and the box's sheet area. A printed sheet
// shows one view only, drawn at fixed proportions with the item's values printed on it: the plan for
// 6面ﾎﾞｯｸｽ, the side view for 5面ﾎﾞｯｸｽ.
#pragma once

#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

// W1 x L1 the top face and H1 the height; for 5面ﾎﾞｯｸｽ R1 the diameter of the round opening in the top
// plate with its centre S1 from the left and S2 from the lower edge of the plan, and C1 a depth from
// the open face. The shape is Shape_Name.
Figure_Worked Byouga_Box(double& W1, double& H1, double& L1, double& C1, double& R1, double& S1, double& S2);
// What the plan works out from the same sizes before it draws, and runs first: the largest size, and
// the sizes it leaves in the item.
Figure_Worked Box_Sizes(double W1, double H1, double L1, double C1, double R1, double S1, double S2);
// The side view: on the entry form H1 across and L1 upwards, right of the plan; on a printed sheet L1
// across and H1 upwards. W1 is not drawn.
void Byouga_Box_Side(double& W1, double& H1, double& L1, double& C1);

// The plan's W1 line above and L1 line at the left (on a printed sheet the pair L1 × H1), and its
// outline W1 × L1.
void Box_Plan(double W1, double L1);
// The sheet area of the closed or open box in square metres before the coefficient.
double Box_Area(bool open, double W1, double H1, double L1);

void Register_Box_Figures();

}  // namespace mrx6
