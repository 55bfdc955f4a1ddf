// The marks that the square-duct sketches put on a division joint, a guide vane and a horizontal
// reinforcement of an elbow. Model millimetres, angles in degrees from +x counter-clockwise.
#pragma once
#include <cstdint>

namespace mrx6 {

// The guide vane along the straight line from (x1, y1) to (x2, y2): a band 20 wide, inset 50 from each
// end. Stores the length along the line in Guide_Len (the rise over the sine of the line's angle,
// rounded to a whole number; the plain length for a level line).
void Bunkatu_Mark_Edge(double x1, double y1, double x2, double y2);
// The division line of an elbow: from the point `distance` along `angle` from (x, y), `length` long,
// pen 2. Joint kind 2 (FG) draws it as a band: parallels 20 to either side, cross lines at both ends,
// the line itself carried 20 beyond both ends; kind 1 (共板 kinds) adds the 共板 ticks across the
// middle; any other kind draws nothing.
void Bunkatu_Mark_Erubo(double x, double y, double distance, double angle, double length, int16_t kind);
// The division-joint mark along the line from (x1, y1) to (x2, y2) running in the direction `angle`,
// drawn as Bunkatu_Mark_Erubo draws a division line of that length.
void Bunkatu_Mark_LR(double x1, double y1, double x2, double y2, double angle, int16_t kind);
// A joint or reinforcement mark on the radial segment from radius r to r + length at `angle` around
// (cx, cy): the segment and a parallel 20 beside it.
void Bunkatu_Mark_R(double cx, double cy, double r, double angle, double length);

}  // namespace mrx6
