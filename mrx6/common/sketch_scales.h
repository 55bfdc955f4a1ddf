// The shop's scale ladders of the sketches: the picture units per model millimetre a sketch is drawn at,
// by bands of its governing size, on the entry forms and on the printed single-item sheets. A shape's
// descriptor points at the ladders it is drawn by (Sketch_Scale), so that the shapes that share a ladder
// share one object; the parts below are the sub-ladders and choices the ladders step into. Written as
// mrx6/common/sketch_rows.h describes. The ladders here are those the shapes of several families are
// drawn by; a ladder only one family's shapes use stands in that family's folder
// (mrx6/development/<stem>/sketch_scales.h).
#pragma once
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/sketch_rows.h"

namespace mrx6::scale {

// --- Entry forms ------------------------------------------------------------------------------------

inline constexpr Rule Entry_Straight = {Key::B, {{700, Fix(5.5)}, {Else, KB(3500)}}};
inline constexpr Rule Entry_Silencer_Elbow = {Key::B, {{300, Fix(6)}, {500, Fix(4)}, {750, Fix(3.5)}, {Else, KB(3000)}}};
inline constexpr Rule Entry_Sloped_Elbow = {Key::B, {{350, KB(2000)}, {600, KB(2200)}, {900, KB(2600)}, {1500, KB(2650)}, {2100, KB(2700)}, {Else, KB(2800)}}};
inline constexpr Rule Entry_Hopper = {Key::B, {{800, Fix(3.5)}, {Else, KB(3050)}}};
inline constexpr Rule Entry_Hopper_Two_Plates = {Key::B, {{300, Fix(5.5)}, {500, Fix(4.5)}, {700, Fix(4)}, {800, Fix(3)}, {900, Fix(2.9)}, {1200, Fix(2.5)}, {1500, Fix(2.2)}, {Else, KB(3100)}}};
inline constexpr Rule Entry_Box = {Key::B, {{400, Fix(4.5)}, {800, Fix(3)}, {Else, KB(2400)}}};
inline constexpr Rule Entry_S_Pipe = {Key::B, {{800, Fix(4)}, {Else, KB(3300)}}};
inline constexpr Rule Entry_Divided_S_Pipe = {Key::B, {{800, Fix(4)}, {Else, KB(3500)}}};

// --- Printed sheets ---------------------------------------------------------------------------------

inline constexpr Rule P_Opening_1500 = {Key::B, {{400, Fix(2.5)}, {800, Fix(2)}, {Else, KB(1500)}}};
inline constexpr Rule P_Opening_1800 = {Key::B, {{400, Fix(2.5)}, {800, Fix(2)}, {Else, KB(1800)}}};
inline constexpr Rule P_Straight_Sheet = {Key::B, {{400, Q(0.7)}, {1000, Q(1.2)}, {Else, Q(1.9)}}};
// The hopper's own length less 40 (Hopper_PrintLength) chooses within the small bands of the hopper.
inline double Hopper_Print_Length(const Printed_Item&) { return Hopper_PrintLength; }
inline constexpr Rule P_Hopper_300 = {Key::Own, {{300, Fix(3.3)}, {500, Fix(3)}, {1000, Fix(0.8)}, {Else, Fix(1)}}, &Hopper_Print_Length};
inline constexpr Rule P_Hopper_500 = {Key::Own, {{300, Fix(3.1)}, {1000, Fix(2.5)}, {Else, Fix(1)}}, &Hopper_Print_Length};
// The louvre chambers use the same bands on their own length (L1 less 40), never on the hopper printed
// last: each item's sketch depends on that item alone.
inline double Louvre_Print_Length(const Printed_Item& item) { return item.sizes[12] - 40; }
inline constexpr Rule P_Louvre_300 = {Key::Own, {{300, Fix(3.3)}, {500, Fix(3)}, {1000, Fix(0.8)}, {Else, Fix(1)}}, &Louvre_Print_Length};
inline constexpr Rule P_Louvre_500 = {Key::Own, {{300, Fix(3.1)}, {1000, Fix(2.5)}, {Else, Fix(1)}}, &Louvre_Print_Length};
inline constexpr Rule P_Fixed_1_5 = Just(Fix(1.5));
inline constexpr Rule P_Fixed_1_4 = Just(Fix(1.4));
inline constexpr Rule P_Fixed_1_8 = Just(Fix(1.8));
inline constexpr Rule P_Deform_Opening = {Key::B, {{0, Fix(1.8)}, {Else, KB(1600)}}};

inline constexpr Rule Print_Straight = Just(When(Pred::Kaikou_Opening, P_Opening_1500, P_Straight_Sheet));
inline constexpr Rule Print_Sleeve_Tee = Just(Fix(1.6));
inline constexpr Rule Print_Silencer_Elbow = {Key::B, {{500, Q(1.1)}, {1000, Q(1.3)}, {Else, Q(1.5)}}};
inline constexpr Rule Print_Sloped_Elbow = {Key::B, {{600, KB(1300)}, {Else, KB(1500)}}};
inline constexpr Rule Print_Hopper = {Key::B, {{300, By(P_Hopper_300)}, {500, By(P_Hopper_500)}, {Else, KB(1400)}}};
inline constexpr Rule Print_Paddle = {Key::B, {{1000, Q(1.2)}, {Else, Q(1.7)}}};
inline constexpr Rule Print_Box = Just(When(Pred::Kaikou_Opening, P_Opening_1500, P_Fixed_1_5));
inline constexpr Rule Print_BL6_Box = Just(When(Pred::Kaikou_Opening, P_Opening_1800, P_Fixed_1_4));
inline constexpr Rule Print_Deformed_Box = Just(When(Pred::Kaikou_Opening, P_Deform_Opening, P_Fixed_1_8));
inline constexpr Rule Print_S_Pipe = {Key::B, {{1000, Q(1.4)}, {Else, Q(1.9)}}};
inline constexpr Rule Print_S_Pipe_Square = {Key::B, {{300, Q(0.9)}, {500, Q(1)}, {1000, Q(1.3)}, {Else, Q(1.5)}}};

}  // namespace mrx6::scale
