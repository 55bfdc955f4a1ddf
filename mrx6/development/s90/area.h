// The sheet area of an S90 plate: its net outline handed as increments (an arc by its chord), as many as
// the plate has, and the polygon they close in m².
#pragma once

namespace mrx6 {

void S90_Area_Clear();
void S90_Area_Add(double dx, double dy);
double S90_Area_Polygon();

}  // namespace mrx6
