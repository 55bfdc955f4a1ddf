// Lengths of elbow-type fittings from their sizes, radius and angle: the overrun of an elbow (ｴﾙﾎﾞ and the
// arc division of developments), the variable elbow (可変ｴﾙﾎﾞ), the wide-angle elbows (広角ｴﾙﾎﾞ,
// 広角内角ｴﾙﾎﾞ) and two lengths of the CAD-link dimension conversion. Each is a fixed sequence of the
// degree procedures of numeric.h; p1, p2 ... are inputs in calling order, o1, o2 ... outputs in order
// (an output a branch does not write keeps the caller's value). Angles are degrees. An arithmetic fault
// raises MathError to the caller.
#pragma once

namespace mrx6 {

// The longest runs an angle elbow's dropping top or bottom plate is divided along: each half of its outer
// side and its inner side. The check holds the plate's sides to them, and the development refuses a plate
// past them.
inline constexpr double Drop_Plate_Run_Max = 9999;
inline constexpr double Drop_Plate_Outer_Max = 2 * Drop_Plate_Run_Max;
inline constexpr double Drop_Plate_Inner_Max = Drop_Plate_Run_Max;

// From the leg widths W1, W2, the radius R and the bend angle: a length, or 0 when none results. Equal
// widths give the width itself.
double Erubo_Overrun(double W1, double W2, double R, double angle);
// p5 is an angle.
void CAD_Arc_Calc(double p1, double p2, double p3, double p4, double p5, double& o1, double& o2);
// p4 is an angle; o1 = o2 = the tangent distance of radius p3 for that angle; o3, o4 remaining straight
// lengths (0 when negative).
void KahenErubo_Calc(double p1, double p2, double p3, double p4, double& o1, double& o2, double& o3,
                     double& o4);
// p3 is an angle; zeros unless p1, p2, p3 are all above 0.
void KoukakuNaikakuErubo_Calc1(double p1, double p2, double p3, double& o1, double& o2);
// p5 is an angle; zeros unless p3, p4, p5 are all above 0 (p1, p2 are not tested).
void KoukakuNaikakuErubo_Calc2(double p1, double p2, double p3, double p4, double p5, double& o1,
                               double& o2);
// p3 is an angle; zeros unless p1, p2, p3 are all above 0.
void KoukakuNaikakuErubo_Calc3(double p1, double p2, double p3, double& o1, double& o2);
// p3 is an angle; as KahenErubo_Calc with the radius already in p1 and p2, zeros for w <= 0.
void KoukakuErubo_Calc(double p1, double p2, double p3, double& o1, double& o2);
// p5 is an angle; o5 is the smaller of o3 and o4 divided by the tangent of half the angle.
void KoukakuErubo_Calc2(double p1, double p2, double p3, double p4, double p5, double& o1, double& o2,
                        double& o3, double& o4, double& o5);

}  // namespace mrx6
