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

// The two bends of an S-pipe with an inner corner from its widths, length, straight ends and offsets:
// the straight lengths l1, l2, the radii ro, r4 and the bend angles a2, a4. A bend that does not form is
// undefined (SizeConv_Undefined).
void Buzai_SKanTangent(double wa, double wb, double la, double na, double nb, double lx, double ly, double& l1,
                       double& ro, double& l2, double& r4, double& a2, double& a4);
// The later elbow codes: the inner variable-angle elbow 10099 and the silencer elbows 10010701, 10011301.
void Later_Elbow_Rules(SizeConv_Work& w);

// Registers the elbow, variable-elbow and silencer-elbow rows of the conversion (bend_procs.cpp), and the S-pipe and
// wrap rows (spipe_conv.cpp).
void Elbow_Conv_Install();
void SPipe_Conv_Install();

// The radii of a three-way branch's outer outlet at the right angle from the part n of the inlet feeding it,
// its end width w and its offsets x, y: inner from the smaller offset (50 less from 150 up), outer within
// the smaller offset plus the smaller width. Any other angle is undefined (SizeConv_Undefined): the
// outlet's radii are made at a right angle only. An inner below 0 leaves outer as it was.
void Buzai_SanmataR(double n, double w, double x, double y, double angle, double& inner, double& outer);
// Registers the two-way and three-way branch rows (branch_conv.cpp).
void Branch_Conv_Install();
// The T pipes, cross pipes, paddle hopper and square-to-round piece of the later row (tee_conv.cpp).
void Later_Tee_Cross_Rules(SizeConv_Work& w);
// Registers the square-to-round, T-pipe, cross-pipe and hopper rows (tee_conv.cpp).
void Tee_Conv_Install();

}  // namespace mrx6
