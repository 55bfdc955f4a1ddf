// The curves of a drain's pocket, shared by its sketch and its flat pattern. Both work in the plane of the
// side plate: the bend starts at the origin heading along +y, its first arc turns towards +x about the
// centre (R, 0), and the bend ends at (x, y), x the run and y the rise. Angles in degrees, lengths in
// millimetres.
#pragma once

namespace mrx6 {

// Two equal arcs turning opposite ways, the inflection at the middle of the chord (ﾄﾞﾚﾝRR): the radius R
// of both, the angle each turns, and one arc's rise R·sin(angle) and offset R − R·cos(angle), half of y
// and half of x. With x or y of 0 the arcs turn 180°.
void Doren_RR_Calc(double x, double y, double& R, double& angle, double& rise, double& offset);

// An arc of radius R followed by a straight tangent to (x, y) (ﾄﾞﾚﾝR直): the arc's rise and offset, its
// angle and the straight's length. A radius equal to the run puts the end point straight above the centre:
// the arc turns 90° less the tangent's angle. An end point on the centre has no tangent: MathError.
void Doren_RC_Calc(double x, double y, double R, double& rise, double& offset, double& angle, double& straight);

}  // namespace mrx6
