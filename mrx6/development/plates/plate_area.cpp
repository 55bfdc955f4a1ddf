/*
 * Works out plate areas from metre sizes; the closing plates add their margin to the area handed
 * in, while the cut plates overwrite it.
 */
#include "mrx6/development/plates/plate_area.h"

#include "mrx6/common/numeric.h"
#include "mrx6/development/settings/plate_settings.h"

namespace mrx6 {

namespace {

double Cut_Off_Corners(const Size_View& m) { return m.C1 * m.C2 + m.C3 * m.C4 + m.C5 * m.C6 + m.R8 * m.C7; }

}  // namespace

// The margin is divided by 1000 to match the metre sizes: W1 = H1 = 0.5 with a margin of 15 adds
// 0.03. The margin's corner squares are not counted.
void Closing_FG_Area(const Size_View& m, double& area) {
  area += 2 * (m.W1 + m.H1) * Heishiban_Set.フランジふかしシロ / 1000;
}

void Closing_TFD_Area(const Size_View& m, double& area) {
  area += 2 * (m.W1 + m.H1) * (Heishiban_Set.共板立上シロ + Heishiban_Set.共板返しシロ) / 1000;
}

void Cut_Round_Area(const Size_View& m, double& area) { area = PI * (m.R1 / 2) * (m.R1 / 2); }

void Cut_Square_Area(const Size_View& m, double& area) { area = m.W1 * m.H1; }

void Cut_Corners_Area(const Size_View& m, double& area) { area = m.W1 * m.H1 - Cut_Off_Corners(m); }

// A chamfer removes a triangle, half the rectangle a notch of the same two sizes takes.
void Cut_Half_Corners_Area(const Size_View& m, double& area) { area = m.W1 * m.H1 - Cut_Off_Corners(m) / 2; }

void Cut_R_Corners_Area(const Size_View& m, double& area) {
  // Each corner loses its r × r square and regains a quarter disc: radius 0.1 takes off 0.01 and
  // returns about 0.00785.
  const double r2 = m.C1 * m.C1 + m.C2 * m.C2 + m.C3 * m.C3 + m.C4 * m.C4;
  area = m.W1 * m.H1 - r2 + (PI / 4) * r2;
}

}  // namespace mrx6
