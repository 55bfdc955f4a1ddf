// The radius and bend procedures that several conversion families share: the inner and outer radius of
// an elbow from its widths, the outer radius from an inner one, the radii and angles of an S bend of two
// arcs, the tangent length of a bend, and the arcs of an S bend from its offsets. A bend that does not
// form (a 0 offset or width to divide by) is a step without a defined value (SizeConv_Undefined).
#pragma once

#include "mrx6/cadlink/import/size_conv.h"

namespace mrx6 {

// Inner radius: the larger of the smaller candidate (v3, v4) and half the smaller width (v1, v2), at least
// the minimum radius (Link_MinR_Branch for the five branch codes, else Link_MinR); outer: the smaller
// width plus the inner radius.
void Buzai_ElbowR(double code, double v1, double v2, double v3, double v4, double& inner, double& outer);
// The smaller width plus the inner radius v1.
double Buzai_OuterR(double v1, double v2, double v3);
// The two arcs of an S bend from Lb, Lx, Ly of the record and the lengths p1, p2: Ri, R3, R4, Ro, A1-A4.
void Buzai_SKanR(Link_Size_Type& s, double p1, double p2);
// The tangent length of a bend of width w, offset b, length c; total = t + d, angle = Atn_Deg(t, w).
void Buzai_TangentLen(double w, double b, double c, double d, double& total, double& angle);
// The arcs of an S bend from its offsets: Ro and A2 from (Lb, Ly), R4 and A4 from (Lb, Lx).
void Buzai_SKanArc(Link_Size_Type& s);

// Registers the elbow, variable-elbow and silencer-elbow rows of the conversion (bend_procs.cpp), and the S-pipe and
// wrap rows (spipe_conv.cpp).
void Elbow_Conv_Install();
void SPipe_Conv_Install();

}  // namespace mrx6
