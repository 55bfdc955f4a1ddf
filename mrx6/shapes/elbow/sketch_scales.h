// The scale ladders only this family's shapes are drawn by, on the entry form and on the printed
// sheets; the ladders other families' shapes share stand in mrx6/common/sketch_scales.h.
#pragma once
#include "mrx6/common/sketch_rows.h"

namespace mrx6::scale {

// --- Entry forms ------------------------------------------------------------------------------------

inline constexpr Rule E_Kahen_IS0 = {Key::IS0, {{200, Fix(6)}, {Else, Fix(4.7)}}};
inline constexpr Rule Entry_Elbow = {Key::B, {{200, Fix(8)}, {300, Fix(7)}, {500, Fix(5)}, {600, Fix(4.5)}, {750, Fix(4)}, {850, Fix(3.8)}, {1000, Fix(3.5)}, {Else, KB(3500)}}};
inline constexpr Rule Entry_Variable_Elbow = {Key::B, {{300, Fix(6)}, {500, By(E_Kahen_IS0)}, {800, Fix(3.5)}, {1000, Fix(2.7)}, {Else, KB(3000)}}};

// --- Printed sheets ---------------------------------------------------------------------------------

inline constexpr Rule Print_Elbow = {Key::B, {{500, Q(1.1)}, {1000, Q(1.3)}, {Else, Q(1.7)}}};
inline constexpr Rule Print_Variable_Elbow = {Key::B, {{1000, Q(1.3)}, {Else, Q(1.2)}}};

}  // namespace mrx6::scale
