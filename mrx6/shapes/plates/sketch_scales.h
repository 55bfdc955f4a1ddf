// The scale ladders only this family's shapes are drawn by, on the entry form and on the printed
// sheets; the ladders other families' shapes share stand in mrx6/common/sketch_scales.h.
#pragma once
#include "mrx6/common/sketch_rows.h"

namespace mrx6::scale {

// --- Entry forms ------------------------------------------------------------------------------------

inline constexpr Rule Entry_Plate = {Key::B, {{200, Fix(8)}, {400, Fix(7)}, {800, Fix(4)}, {Else, KB(3500)}}};

// --- Printed sheets ---------------------------------------------------------------------------------

inline constexpr Rule Print_Plate = Just(Fix(1.8));

}  // namespace mrx6::scale
