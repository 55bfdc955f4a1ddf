// The scale ladders only this family's shapes are drawn by, on the entry form and on the printed
// sheets; the ladders other families' shapes share stand in mrx6/common/sketch_scales.h.
#pragma once
#include "mrx6/common/sketch_rows.h"

namespace mrx6::scale {

// --- Entry forms ------------------------------------------------------------------------------------

inline constexpr Rule Entry_Square_To_Round = {Key::B, {{150, Fix(6.8)}, {300, Fix(5.5)}, {600, Fix(4)}, {750, KB(2300)}, {Else, KB(2500)}}};

// --- Printed sheets ---------------------------------------------------------------------------------

inline constexpr Rule Print_Square_To_Round = {Key::B, {{300, Q(1)}, {650, Q(0.9)}, {800, Q(0.8)}, {1000, Q(0.775)}, {1500, Q(0.765)}, {Else, Q(0.675)}}};

}  // namespace mrx6::scale
