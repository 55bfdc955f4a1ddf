// What every dropping top or bottom plate of an elbow draws alike at its two ends. The plate's outline
// starts at end A's outer corner, runs out along the outer edge to end B, takes end B's connection edge from
// its outer to its inner corner, comes back along the inner edge and closes with end A's connection edge.
#pragma once
#include <string>

namespace mrx6 {

struct Size_View;

// Opens the plate's outline at end A's outer corner, which stands on the seam line of the flat plates'
// start (W1 + F1 + the single seam allowance less the straight at end B above the origin), with straight
// corner angles and no end extensions; returns that height y0.
double Erubo_Drop_Open(const Size_View& s, double W1);

// End B's connection edge, W2 wide along the developed end line at `w` degrees (its outward normal
// w + 270), seamed `seam`; and end A's, W1 wide back up to the start.
void Erubo_Drop_End_B(double w, const std::string& seam, double W2);
void Erubo_Drop_End_A(const std::string& seam, double W1);

// The inner shape's connection strips: end B's, sB deep square to its end line (Ex, Ey) from the outer
// to the inner corner at `w` degrees, with the end line drawn; end A's, sA deep on W1, with its end line.
void Erubo_Drop_Net_End_B(double sB, double w, double Ex, double Ey);
void Erubo_Drop_Net_End_A(double sA, double W1);
// End A's strip as the plates with curved edges draw it: the end line first, from the outer corner down,
// then the strip, ending at the outer corner.
void Erubo_Drop_Net_End_A_Line_First(double sA, double W1);

// The plate's marking at the middle of end B, whose outer corner is (Bx, By) from the outline's start at
// height y0: the angle of the end line and the point, both in the outline's frame.
void Erubo_Drop_Marking(double w, double Bx, double By, double y0, double W2, double& outAngle, double& outX,
                        double& outY);

}  // namespace mrx6
