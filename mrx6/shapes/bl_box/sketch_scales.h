// The scale ladders only this family's shapes are drawn by, on the entry form and on the printed
// sheets; the ladders other families' shapes share stand in mrx6/common/sketch_scales.h.
#pragma once
#include "mrx6/common/sketch_rows.h"

namespace mrx6::scale {

// --- Printed sheets ---------------------------------------------------------------------------------

inline constexpr Rule Print_BL6_Split_Box = Just(Fix(1.4));

}  // namespace mrx6::scale
