// Bend, arc and circle geometry of the numeric toolbox: S-bends of two arcs, arcs through two points,
// circle intersections and common tangents, the circle through three points, the split S-pipes
// (S管_2分割, S管_3分割) and the small marks on developed outlines. Built only from numeric.h, with its
// conventions: degrees, the shared PI, exact special angles, guard results for zero arguments, results
// written into the caller's variables in a fixed order (an output a branch does not write keeps the
// caller's value).
//
// Error flags are only ever set to -1; otherwise they keep the caller's value. The S-bend solvers trap
// arithmetic faults from a fixed step on: the failing step is skipped (its output keeps its value), the
// rest still runs and the flag becomes -1. Everything else raises MathError to the caller.
//
// "spare" arguments are accepted and never read; they keep their place in the calling order.
#pragma once

namespace mrx6 {

// Two arcs turning by the same angle θ in opposite senses, the first of radius R and the second of
// radius L, carrying a run W to the side over H further on. Lx, Ly and Rx, Ry are the sideways and
// forward travel of the two arcs (Rx + Lx = W, Ry + Ly = H). W, H or R of 0 give θ = L = 0.
void SBend_Calc(double W, double H, double R, double& theta, double& L, double& Lx, double& Ly, double& Rx,
                double& Ry, double& ErrFlag);
// Two arcs R1 and R2 turning by θ in opposite senses, joined by their straight common tangent T; (P, Q)
// is the vector between the arc centres, P along the start direction, Q across it. When no bend exists
// (θ would be negative, or the arcs are too close for a common tangent) only the flag is set (-1).
// R1 + R2 = 0 raises MathError.
void SBend_Calc2R(double spare1, double spare2, double P, double R1, double R2, double Q, double& theta,
                  double& R1x, double& R1y, double& T, double& Tx, double& Ty, double& R2x, double& R2y,
                  double& ErrFlag);
// An arc of radius R from the start followed by its straight tangent T to the point `across` to the side
// and `along` further on. A point inside the arc's circle has no tangent: θ = -1, T = Rx = Ry = 0 and the
// flag -1.
void SBend_CalcTangent(double spare, double across, double along, double R, double& theta, double& T,
                       double& Rx, double& Ry, double& ErrFlag);
// The bend angle of SBend_CalcTangent, its half and the tangent distance R tan(θ / 2). Returns false,
// writing nothing, when the point lies inside the arc's circle (no tangent exists).
[[nodiscard]] bool Bend_Tangent(double spare, double across, double along, double R, double& theta,
                                double& T, double& half_angle);
void Bend_Straight(double a, double b, double R, double& L, double& theta, double& a_again);
// A corner arc of radius R turning by `angle` between two straight legs leg1 and leg2 long: its tangent
// R tan(angle / 2) shrunk to the shorter leg where it does not fit, the radius that tangent gives, and the
// straight each leg keeps beside the arc, cut down to hundredths as the shop measures it (12.349 is
// 12.34, -0.001 is -0.01).
struct Bend_On_Legs {
  double tangent = 0, radius = 0, straight1 = 0, straight2 = 0;
};
Bend_On_Legs Bend_Within_Legs(double leg1, double leg2, double R, double angle);
// The outer radius a right-angled elbow is laid with: R, shrunk to its shorter inner leg (each leg less
// its joint's straight) together with its narrower width, so that neither outer side runs short.
double Right_Elbow_Outer_Radius(double leg1, double leg2, double width1, double width2, double R);
// The least run over which an S of two arcs carries a side by `offset` with a first arc of `radius` and a
// second of `least_arc` at least: the arcs turn by one angle, their radii adding up to (run² + offset²) /
// (2 offset), so the run is √(offset (2 (radius + least_arc) - offset)); 0 for an offset past twice their
// sum, which any run lays.
double Least_S_Run(double offset, double radius, double least_arc);
void Bend_Angle(double spare, double a, double b, double& theta);
// The radius of two equal arcs forming an S of offset b over the advance a, less c / 2; 0 for b <= 0.
double SBend_R(double a, double b, double c);
// The inverse of SBend_R: SBend_Run(c, b, SBend_R(a, b, c)) = a. A negative radicand raises MathError.
double SBend_Run(double a, double b, double c);

// The two-part split S-pipe and split wrap: R, θ, then for width a three lengths along (a1-a3) and three
// tangent lengths (a4-a6), then the same six for width b (b1-b6), each three for the inner line, the
// middle and the outer line. Fourteen zeros when no radius or no angle below 90 results; b - d = c
// raises MathError.
void SKan_2Bunkatu_Calc(double a, double b, double c, double d, double e, double& R, double& theta,
                        double& a1, double& a2, double& a3, double& a4, double& a5, double& a6, double& b1,
                        double& b2, double& b3, double& b4, double& b5, double& b6);
// The same pipe as it is laid: θ to 0.01, and the radius and the twelve lengths (in the order above) taken
// again at that angle, so that each piece's walls end on its joint at the angle its bends are cut to. The
// run e is kept; the offset, c - e tan(θ / 2), moves by e times the change of tan(θ / 2), at most about
// e · 0.005° / 2 in radians (0.03 at e 780, 1.3 at e 29434). Zeros as above, and where no radius above 0
// is left at the rounded angle.
void SKan_2Bunkatu_Fit(double a, double b, double c, double d, double e, double& R, double& theta,
                       double (&L)[12]);
// The radius and the twelve lengths of the pipe over the run e at the angle theta with a joint of width c;
// zeros unless theta lies between 0 and 90 and the radius comes out above 0.
void SKan_2Bunkatu_At_Angle(double a, double b, double c, double e, double theta, double& R, double (&L)[12]);
// The three-part split S-pipe: two arcs R1 and R2 joined by their common tangent, W across and H along
// between the centres: g = 90 - θ, θ and the tangent length T. Returns false, writing nothing, when the
// arcs are too close for a common tangent.
[[nodiscard]] bool SKan_3Bunkatu_Calc(double R1, double R2, double W, double H, double& g, double& theta,
                                      double& T);

// The arc that leaves the start along W and passes through the point W along and H across: radius,
// central angle and length; three zeros unless W > 0 and H > 0.
void Arc_FromWH(double W, double H, double& R, double& theta, double& arc_length);
// The radius of the arc that leaves along H instead, (W² + H²) / (2 W).
double Arc_R(double W, double H);
void Arc_FromPoints(double x1, double y1, double x2, double y2, double& R, double& dx, double& dy,
                    double& theta, double& arc_length);

// The intersections of the circle r1 about (x1, y1) with the circle r2 about (x2, y2): first the point on
// the left of the direction from the first centre to the second, then the one on its right. Circles that
// do not meet, or share their centre, raise MathError.
void Circle_Cross(double r1, double x1, double y1, double r2, double x2, double y2, double& X1, double& Y1,
                  double& X2, double& Y2);
// The touching points of the two outer common tangents: (X1, Y1) on circle 1 and (X2, Y2) on circle 2
// for the first, (X3, Y3) and (X4, Y4) for the second. One circle inside the other raises MathError.
void Circle_Tangents(double r1, double x1, double y1, double r2, double x2, double y2, double& X1,
                     double& Y1, double& X2, double& Y2, double& X3, double& Y3, double& X4, double& Y4);
// The circle through three points: the vector (dxc, dyc) = (cx - x1, y1 - cy), the radius, the chord
// (dx13, dy13) from point 1 to point 3, the central angle over that chord, the start angle
// |atan(dyc / dxc)| and the arc length. Collinear points, or a centre straight above or below point 1,
// raise MathError.
void Circle_3Points(double x1, double y1, double x2, double y2, double x3, double y3, double& dxc,
                    double& dyc, double& R, double& dx13, double& dy13, double& central_angle,
                    double& start_angle, double& arc_length);

// The three corner offsets of a small mark (legs 1.5) at a point of a developed outline whose direction
// there is (dx, dy). With u the unit direction and n = u turned a quarter turn counter-clockwise:
// Mark_Points1 and 2 give 1.5 n, -1.5 (u + n), 1.5 u; Mark_Points3, 4 and 5 give -1.5 n, 1.5 (u + n),
// -1.5 u. Each handles only some quadrants of (dx, dy) and leaves its outputs unwritten in the others.
void Mark_Points1(double dx, double dy, double& P1x, double& P1y, double& P2x, double& P2y, double& P3x,
                  double& P3y);
// `angle` is the direction angle of the fan row; above 90 or not selects the rule for dx < 0 <= dy.
void Mark_Points2(double dx, double dy, double angle, double& P1x, double& P1y, double& P2x, double& P2y,
                  double& P3x, double& P3y);
void Mark_Points3(double dx, double dy, double& P1x, double& P1y, double& P2x, double& P2y, double& P3x,
                  double& P3y);
void Mark_Points4(double dx, double dy, double& P1x, double& P1y, double& P2x, double& P2y, double& P3x,
                  double& P3y);
void Mark_Points5(double dx, double dy, double& P1x, double& P1y, double& P2x, double& P2y, double& P3x,
                  double& P3y);

}  // namespace mrx6
