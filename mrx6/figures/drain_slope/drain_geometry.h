// The curves of a drain's pocket, shared by its sketch and its flat pattern: the reverse curve of two
// equal arcs that carries the pocket floor up to the lower wall, and the single arc that leaves the floor
// and turns until a straight tangent reaches a given point. Angles in degrees, lengths in millimetres.
#pragma once

namespace mrx6 {

// Two equal arcs between parallel tangents a apart, running b along them: the radius R of both, the angle
// θ each turns, the run O and the rise M of one arc. With a or b of 0 the arcs turn 180°.
void Doren_RR_Calc(double a, double b, double& R, double& Sita, double& O, double& M);

// An arc of radius R leaving a floor level and turning up until its tangent passes through the point b
// along and a up from the arc's start: the arc's run O, its rise M, its angle θ and the straight tangent
// length S from the arc's end to that point.
void Doren_RC_Calc(double a, double b, double R, double& O, double& M, double& Sita, double& S);

}  // namespace mrx6
