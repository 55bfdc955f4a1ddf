// The figure scale: picture units per model millimetre of the sketch being drawn, chosen per shape by
// size bands of the figure's governing size (Scale_BaseSize), with separate bands for the entry forms
// and for the printed single-item sheets.
#pragma once
#include <cstdint>

namespace mrx6 {

// The factor of the latest Figure_Scale call, rounded to single precision; 0 before the first call.
extern float Scale_Factor;

// The scale of the current figure, computed anew from the shared state at every call (the shape, the
// governing size, Print_Mode, the item's sizes, the secondary-material kinds, the block form's picture).
// The value keeps the precision it was made in: a listed constant exactly, a constant divided by the
// governing size in single precision, a constant per metre of the governing size in double precision.
// Always finite and above 0. Also stores the factor in Scale_Factor. The argument is not read.
double Figure_Scale(int16_t unused = 0);

// x times the stored Scale_Factor (single precision), without recomputing it.
double Figure_ScaleX(const double& x);
double Figure_ScaleY(const double& y);

void Reset_Figure_Scale_State();

}  // namespace mrx6
