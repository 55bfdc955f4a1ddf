// The scale ladders only this family's shapes are drawn by, on the entry form and on the printed
// sheets; the ladders other families' shapes share stand in mrx6/common/sketch_scales.h.
#pragma once
#include "mrx6/common/report_state.h"
#include "mrx6/common/sketch_rows.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6::scale {

// --- Entry forms ------------------------------------------------------------------------------------

inline constexpr Rule Entry_Silencer_Duct = {Key::B, {{700, Fix(5.5)}, {Else, KB(3700)}}};
inline constexpr Rule Entry_Wide_Elbow = {Key::B, {{700, KB(4000)}, {1000, KB(4800)}, {1500, KB(5200)}, {2500, KB(5500)}, {3500, KB(6000)}, {4500, KB(6200)}, {Else, KB(6600)}}};
inline constexpr Rule Entry_Wide_Inner_Elbow = {Key::B, {{700, KB(3600)}, {1000, KB(3800)}, {1500, KB(4000)}, {2500, KB(4500)}, {3500, KB(4800)}, {4500, KB(5500)}, {Else, KB(5800)}}};
inline constexpr Rule Entry_Hood = {Key::B, {{800, Fix(3.5)}, {Else, KB(2900)}}};
inline constexpr Rule Entry_Rain_Cap = {Key::B, {{100, KB(900)}, {200, KB(1200)}, {1000, KB(2000)}, {Else, KB(2800)}}};
inline constexpr Rule Entry_Y_Pipe = {Key::B, {{350, Fix(6.5)}, {600, Fix(5)}, {900, Fix(4)}, {1800, Fix(3)}, {2400, Fix(2.2)}, {Else, KB(5800)}}};

// --- Printed sheets ---------------------------------------------------------------------------------

inline constexpr Rule P_Y_Q1_8 = Just(Q(1.8));
inline constexpr Rule P_Y_Q1_6 = Just(Q(1.6));
inline constexpr Rule P_Y_Q2 = Just(Q(2));
inline constexpr Rule P_Y_Q1_7 = Just(Q(1.7));
inline constexpr Rule Print_Silencer_Duct = {Key::B, {{400, Q(0.7)}, {1000, Q(1.2)}, {Else, Q(1.9)}}};
inline constexpr Rule Print_Wide_Elbow = {Key::B, {{3500, Q(2.2)}, {Else, Q(2)}}};
inline constexpr Rule Print_Wide_Inner_Elbow = {Key::B, {{3500, Q(1.5)}, {4500, Q(1.3)}, {Else, Q(1.2)}}};
inline constexpr Rule Print_Deformed_Short = {Key::B, {{500, Q(1.8)}, {700, Q(1.6)}, {1200, Q(1.5)}, {1500, Q(1.4)}, {Else, Q(1.3)}}};
// The Y pipe's printed sheet takes other steps when both its legs' offsets F1 and F2 are set.
inline bool Y_Legs_Set(const Printed_Item& item) { return item.sizes[Sym::F1] != 0 && item.sizes[Sym::F2] != 0; }
inline constexpr Rule Print_Y_Pipe = {Key::B, {{600, When(&Y_Legs_Set, P_Y_Q1_8, P_Y_Q1_6)}, {900, When(&Y_Legs_Set, P_Y_Q2, P_Y_Q1_7)}, {Else, Q(1.9)}}};

}  // namespace mrx6::scale
