// The base areas of the closing and cut plates on the sheet area (the descriptor's plate_area), by the
// plate's development sizes in metres.
#pragma once
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

// The closing plates: W1 × H1 with the FG plate's flange margin, or the 共板 plate's standing and return
// margins, round its edge (a straight piece's blanked end is closed with a plain plate, which counts
// neither).
void Closing_FG_Area(const Size_View& m, double& area);
void Closing_TFD_Area(const Size_View& m, double& area);
// The cut plates: round by its diameter R1, square, with its corners cut off (C1 × C2, C3 × C4, C5 × C6,
// R8 × C7), with half of them cut off, with its corners rounded (radii C1-C4).
void Cut_Round_Area(const Size_View& m, double& area);
void Cut_Square_Area(const Size_View& m, double& area);
void Cut_Corners_Area(const Size_View& m, double& area);
void Cut_Half_Corners_Area(const Size_View& m, double& area);
void Cut_R_Corners_Area(const Size_View& m, double& area);

}  // namespace mrx6
