// The scale ladders only this family's shapes are drawn by, on the entry form and on the printed
// sheets; the ladders other families' shapes share stand in mrx6/common/sketch_scales.h.
#pragma once
#include "mrx6/common/sketch_rows.h"

namespace mrx6::scale {

// --- Entry forms ------------------------------------------------------------------------------------

inline constexpr Rule E_Hari_300 = {Key::IS15, {{1100, Fix(4.8)}, {1500, Fix(3.6)}, {Else, Fix(2.8)}}};
// The first bound is 1000 here and 1100 in the 300 ladder, so IS15 1050 gives 3.5 where that one
// still gives 4.8.
inline constexpr Rule E_Hari_400 = {Key::IS15, {{1000, Fix(4.3)}, {1500, Fix(3.5)}, {Else, Fix(2.8)}}};
inline constexpr Rule E_Hari_500 = {Key::IS15, {{1000, Fix(4)}, {1500, Fix(3.3)}, {Else, Fix(2.8)}}};
inline constexpr Rule E_Hari_700 = {Key::IS15, {{1000, Fix(3.3)}, {1500, Fix(3)}, {Else, Fix(2.8)}}};
inline constexpr Rule E_HariRyo_300 = {Key::IS15, {{1100, Fix(4.4)}, {1500, Fix(3.5)}, {Else, Fix(2.8)}}};
inline constexpr Rule E_HariRyo_400 = {Key::IS15, {{1000, Fix(4.1)}, {1500, Fix(3.5)}, {Else, Fix(2.8)}}};
inline constexpr Rule E_HariRyo_500 = {Key::IS15, {{1000, Fix(3.8)}, {1500, Fix(3.3)}, {Else, Fix(2.7)}}};
inline constexpr Rule E_HariRyo_700 = {Key::IS15, {{1000, Fix(3.3)}, {1500, Fix(3)}, {Else, Fix(2.6)}}};
// B picks the step, and a By step passes the choice to a ladder keyed on IS15, which must be
// declared above this line. B 350 with IS15 1200 reaches E_Hari_400 and gives 3.5. Past the 700
// step IS15 no longer counts: B 750 gives 2.8 and B 900 gives 2.5.
inline constexpr Rule Entry_Beam_Wrap = {Key::B, {{300, By(E_Hari_300)}, {400, By(E_Hari_400)}, {500, By(E_Hari_500)}, {700, By(E_Hari_700)}, {800, Fix(2.8)}, {1000, Fix(2.5)}, {Else, KB(2500)}}};
// Keeps Entry_Beam_Wrap's B bounds and differs only in the ladders behind By: B 350 with IS15 900
// gives 4.1, not 4.3.
inline constexpr Rule Entry_Beam_Wrap_Square = {Key::B, {{300, By(E_HariRyo_300)}, {400, By(E_HariRyo_400)}, {500, By(E_HariRyo_500)}, {700, By(E_HariRyo_700)}, {800, Fix(2.8)}, {1000, Fix(2.5)}, {Else, KB(2500)}}};

// --- Printed sheets ---------------------------------------------------------------------------------

inline constexpr Rule P_Hari_300 = {Key::PS15, {{1000, Q(0.75)}, {1400, Q(0.6)}, {Else, Q(0.4)}}};
// Also serves B 350, as the printed rules have no 400 step.
inline constexpr Rule P_Hari_500 = {Key::PS15, {{1000, Q(0.9)}, {1350, Q(0.6)}, {Else, Q(0.4)}}};
inline constexpr Rule P_Hari_700 = {Key::PS15, {{900, Q(1.4)}, {1350, Q(1.1)}, {Else, Q(0.9)}}};
// On the sheet B 900 still depends on PS15, 1200 giving Q(1.3), while the entry form uses a fixed
// 2.5 there.
inline constexpr Rule P_Hari_1000 = {Key::PS15, {{1000, Q(1.6)}, {1500, Q(1.3)}, {Else, Q(1)}}};
inline constexpr Rule P_HariRyo_300 = {Key::PS15, {{1000, Q(0.7)}, {1400, Q(0.65)}, {Else, Q(0.48)}}};
inline constexpr Rule P_HariRyo_500 = {Key::PS15, {{1350, Q(0.7)}, {Else, Q(0.78)}}};
inline constexpr Rule P_HariRyo_700 = {Key::PS15, {{900, Q(1.4)}, {1350, Q(1.2)}, {Else, Q(0.95)}}};
inline constexpr Rule P_HariRyo_1000 = {Key::PS15, {{1000, Q(1.5)}, {1350, Q(1.4)}, {Else, Q(1.2)}}};
// B 600 with PS15 1000 goes through P_Hari_700 to Q(1.1); past the 1000 step PS15 is not
// consulted.
inline constexpr Rule Print_Beam_Wrap = {Key::B, {{300, By(P_Hari_300)}, {500, By(P_Hari_500)}, {700, By(P_Hari_700)}, {1000, By(P_Hari_1000)}, {Else, Q(1.5)}}};
// The same B and PS15 give Q(1.2) here, through P_HariRyo_700.
inline constexpr Rule Print_Beam_Wrap_Square = {Key::B, {{300, By(P_HariRyo_300)}, {500, By(P_HariRyo_500)}, {700, By(P_HariRyo_700)}, {1000, By(P_HariRyo_1000)}, {Else, Q(1.5)}}};

}  // namespace mrx6::scale
