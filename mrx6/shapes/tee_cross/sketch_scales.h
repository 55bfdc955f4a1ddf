// The scale ladders only this family's shapes are drawn by, on the entry form and on the printed
// sheets; the ladders other families' shapes share stand in mrx6/common/sketch_scales.h.
#pragma once
#include "mrx6/common/sketch_rows.h"

namespace mrx6::scale {

// --- Entry forms ------------------------------------------------------------------------------------

inline constexpr Rule Entry_Tee = {Key::B, {{400, Fix(4.6)}, {600, Fix(4)}, {700, Fix(3.5)}, {800, Fix(3.8)}, {Else, KB(3000)}}};
inline constexpr Rule Entry_Cross = {Key::B, {{400, Fix(4.2)}, {800, Fix(4)}, {Else, KB(3500)}}};

// --- Printed sheets ---------------------------------------------------------------------------------

inline constexpr Rule Print_Cross = Just(Fix(1.5));

}  // namespace mrx6::scale
