// The scale ladders only this family's shapes are drawn by, on the entry form and on the printed
// sheets; the ladders other families' shapes share stand in mrx6/common/sketch_scales.h.
#pragma once
#include "mrx6/common/sketch_rows.h"

namespace mrx6::scale {

// --- Entry forms ------------------------------------------------------------------------------------

inline constexpr Rule Entry_Drain = {Key::B, {{350, KB(1800)}, {600, KB(1900)}, {900, KB(2400)}, {1500, KB(2450)}, {2100, KB(2550)}, {Else, KB(2600)}}};
inline constexpr Rule Entry_Sloped_S_Pipe = {Key::B, {{800, Fix(4)}, {Else, KB(3150)}}};

}  // namespace mrx6::scale
