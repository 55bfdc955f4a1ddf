// The scale ladders only this family's shapes are drawn by, on the entry form and on the printed
// sheets; the ladders other families' shapes share stand in mrx6/common/sketch_scales.h.
#pragma once
#include "mrx6/common/sketch_rows.h"

namespace mrx6::scale {

// --- Entry forms ------------------------------------------------------------------------------------

inline constexpr Rule Entry_Hood_Box = {Key::B, {{1000, Fix(6)}, {Else, KB(5500)}}};

// --- Printed sheets ---------------------------------------------------------------------------------

inline constexpr Rule Print_Hood_Box = Just(Fix(1.1));

}  // namespace mrx6::scale
