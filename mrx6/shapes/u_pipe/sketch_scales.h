// The scale ladders only this family's shapes are drawn by, on the entry form and on the printed
// sheets; the ladders other families' shapes share stand in mrx6/common/sketch_scales.h.
#pragma once
#include "mrx6/common/sketch_rows.h"

namespace mrx6::scale {

// --- Entry forms ------------------------------------------------------------------------------------

inline constexpr Rule E_U_Short = {Key::B, {{200, Fix(5)}, {300, Fix(4)}, {400, Fix(3.5)}, {500, Fix(3)}, {800, Fix(2.2)}, {1000, Fix(1.9)}, {Else, KB(2000)}}};
inline constexpr Rule E_U_Long = {Key::B, {{200, Fix(3.5)}, {300, Fix(3)}, {400, Fix(2.8)}, {500, Fix(2.4)}, {800, Fix(1.8)}, {1000, Fix(1.6)}, {Else, KB(2000)}}};
inline constexpr Rule Entry_U_Pipe = {Key::IS12, {{500, By(E_U_Short)}, {Else, By(E_U_Long)}}};

// --- Printed sheets ---------------------------------------------------------------------------------

// "U字管" compares the input sizes here, not Print_Size.
inline constexpr Rule P_U_Short = {Key::B, {{200, Fix(3)}, {300, Fix(1.8)}, {400, Fix(1.6)}, {500, Fix(1.4)}, {800, Fix(0.8)}, {1000, Fix(0.7)}, {Else, KB(850)}}};
inline constexpr Rule P_U_Long = {Key::B, {{200, Fix(1.7)}, {300, Fix(1.6)}, {400, Fix(1.4)}, {500, Fix(1.2)}, {800, Fix(0.7)}, {1000, Fix(0.6)}, {Else, KB(850)}}};
inline constexpr Rule Print_U_Pipe = {Key::IS12, {{500, By(P_U_Short)}, {Else, By(P_U_Long)}}};

}  // namespace mrx6::scale
