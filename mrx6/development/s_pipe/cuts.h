// The corner cuts of the seam edges of an S-pipe top or bottom plate, chosen before the plate is drawn:
// each of the six seam edges (side A: the end-1 straight, the curved or sloped part, the end-2 straight;
// side B the same from end 2 back) gets a cut at its start and its end, and the connection edges of
// end 1 and end 2 take the cuts of the edges next to them. A corner where the plate drops or ends without
// a collar is cut square or sloped by the item's ear setting of the single seam (Mimi_Set(1) = 2 slopes).
// An edge that does not exist gets the empty text.
#pragma once

namespace mrx6 {

// S管_R, S管_R_中直, S管_両角, S管_ﾀｲｺ: the straights, the radii R1 and R3, the plate's drop and the four
// corner straights of S管_両角. Any other Tenkai_Shape sets nothing but the emptied edge cuts.
void SKan_CutKinds(double& S1, double& S2, double& R1, double& R3, double& D, double& KakuA2, double& KakuB1,
                   double& KakuA1, double& KakuB2);
// S管_内角: the straights and the straights of side A before bend 1 and side B after bend 2; R2, R4 and
// the drop are not read.
void SKan_CutKinds_In(double& S1, double& S2, double& R2, double& R4, double& D, double& InA1, double& InB2);

}  // namespace mrx6
