// What the take-off collars and shoe outlets share: the shoe, a collar whose one side stands square on the
// main pipe and whose other side leans out so that its foot is longer than its diameter, and the saddle
// plate rolled to the main pipe's radius round the hole. The shoe's curve is where the outlet is cut into
// the main pipe on site; the saddle's developed width is what the shop cuts the plate to.
#pragma once
#include <array>
#include <cstdint>

#include "mrx6/figures/round/branch_views.h"

namespace mrx6 {

// A shoe of radius r on a main pipe of radius R, its square side at x0 meeting the main pipe's top line
// (Upper; the bottom line for Lower) at height `line`, its leaning part F high (deep) leaning by `lean`
// degrees from the upright. Generator i (φ = 15i) stands u_i = r(1 − cos φ) across the shoe and meets the
// main pipe d_i = R − √(R² − (r·sin φ)²) below (above) the line. Point 0 is the square side's foot; points
// 1-6 follow the upright half straight down, points 7-13 the leaning half, each generator i − 1 shifted by
// (d + F)·tan lean so that point 13 is the leaning side's foot.
struct Round_Shoe {
  std::array<Round_Pt, 14> Points{};
  Round_Pt Fold_Top;  // on the shoe's axis where its leaning part ends: the fold lines start here
};
Round_Shoe Round_Shoe_Of(double x0, double line, double r, double R, double F, double lean, Station_Surface surface);
// The 13 lines of the curve in pen 2 and the fold (generator) lines from the axis to points 6 and 7 in pen 26.
void Draw_Round_Shoe_Curve(const Round_Shoe& s);
void Draw_Round_Shoe_Folds(const Round_Shoe& s);

// The saddle plate on a main pipe of radius R whose lower edges stand h above the pipe's centre (below it
// when negative): the angle α of its edges from the horizontal, the arc it spans in the end view (counter-
// clockwise from Start to End) and the angle β it wraps, which `Arc_Len` turns into its developed width.
struct Round_Saddle_Arc {
  double Alpha = 0, Start = 0, End = 0, Beta = 0, Width = 0;
};
Round_Saddle_Arc Round_Saddle_Arc_Of(double R, double h);

}  // namespace mrx6
