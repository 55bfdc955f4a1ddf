// The scale ladders only this family's shapes are drawn by, on the entry form and on the printed
// sheets; the ladders other families' shapes share stand in mrx6/common/sketch_scales.h.
#pragma once
#include "mrx6/common/sketch_scales.h"

namespace mrx6::scale {

// --- Entry forms ------------------------------------------------------------------------------------

inline constexpr Rule Entry_Louvre_Chamber = {Key::B, {{500, Fix(5)}, {Else, KB(3000)}}};
inline constexpr Rule Entry_Sloped_Hopper = {Key::B, {{700, Fix(3.5)}, {Else, KB(2200)}}};
inline constexpr Rule Entry_Hopper_R = {Key::B, {{300, Fix(6.5)}, {500, Fix(5.5)}, {700, Fix(4)}, {800, Fix(3)}, {900, Fix(2.9)}, {1200, Fix(2.5)}, {1500, Fix(2.2)}, {Else, KB(3100)}}};

// --- Printed sheets ---------------------------------------------------------------------------------

inline constexpr Rule P_HopR_300 = {Key::PS12, {{300, Fix(4)}, {500, Fix(3.3)}, {800, Fix(2.2)}, {Else, Q(1.8)}}};
inline constexpr Rule P_HopR_500 = {Key::PS12, {{500, Fix(3)}, {700, Fix(2.2)}, {1000, Fix(1.8)}, {Else, Q(1.8)}}};
inline constexpr Rule P_HopR_800 = {Key::PS12, {{500, Fix(2.2)}, {700, Fix(2.1)}, {1000, Fix(1.7)}, {Else, Q(1.8)}}};
inline constexpr Rule P_HopR_1000 = {Key::PS12, {{1000, Fix(1.7)}, {Else, Q(1.8)}}};
inline constexpr Rule Print_Louvre_Chamber = {Key::B, {{300, By(P_Louvre_300)}, {500, By(P_Louvre_500)}, {600, Q(2.1)}, {1000, Q(1.8)}, {1350, Q(1.6)}, {Else, Q(1.9)}}};
inline constexpr Rule Print_Hopper_R = {Key::PS2, {{300, By(P_HopR_300)}, {500, By(P_HopR_500)}, {800, By(P_HopR_800)}, {1000, By(P_HopR_1000)}, {Else, Q(1.8)}}};

}  // namespace mrx6::scale
