// The scale ladders only this family's shapes are drawn by, on the entry form and on the printed
// sheets; the ladders other families' shapes share stand in mrx6/common/sketch_scales.h.
#pragma once
#include "mrx6/common/sketch_rows.h"

namespace mrx6::scale {

// --- Entry forms ------------------------------------------------------------------------------------

inline constexpr Rule Entry_Fixture_Pipe = {Key::B, {{150, Fix(11)}, {300, Fix(5.8)}, {500, Fix(5.6)}, {800, Fix(5)}, {Else, KB(3800)}}};
inline constexpr Rule Entry_Fixture_Pipe_Flex = {Key::B, {{150, Fix(7)}, {250, Fix(5.5)}, {300, Fix(4.2)}, {500, Fix(3.6)}, {700, Fix(3.1)}, {800, Fix(2.7)}, {900, Fix(2.5)}, {1000, Fix(2.2)}, {Else, KB(2200)}}};

// --- Printed sheets ---------------------------------------------------------------------------------

inline constexpr Rule Print_Fixture_Pipe = {Key::B, {{600, Fix(2.2)}, {1000, Q(1.4)}, {Else, Q(2)}}};

}  // namespace mrx6::scale
