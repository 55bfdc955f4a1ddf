// The scale ladders only this family's shapes are drawn by, on the entry form and on the printed
// sheets; the ladders other families' shapes share stand in mrx6/common/sketch_scales.h.
#pragma once
#include "mrx6/common/sketch_rows.h"

namespace mrx6::scale {

// --- Entry forms ------------------------------------------------------------------------------------

inline constexpr Rule Entry_Round_Elbow = {Key::B, {{260, Fix(9)}, {360, Fix(7)}, {560, Fix(6.5)}, {660, Fix(5.8)}, {860, Fix(5)}, {Else, KB(4000)}}};
inline constexpr Rule Entry_Round_Reducer = {Key::B, {{360, Fix(6)}, {560, Fix(5.5)}, {Else, KB(3000)}}};
// Parts from Entry_Round_Reducer only between the 560 and 860 steps: a B of 700 takes Fix(5) here,
// while the reducer is already on KB(3000).
inline constexpr Rule Entry_Round_Short = {Key::B, {{360, Fix(6)}, {560, Fix(5.5)}, {860, Fix(5)}, {Else, KB(3000)}}};
inline constexpr Rule Entry_Round_Tee = {Key::B, {{360, Fix(6)}, {560, Fix(5.3)}, {660, Fix(4.2)}, {860, Fix(3.5)}, {Else, KB(3000)}}};
// Same steps and values as Entry_Round_Tee but for the 660 step, 4.4 here against 4.2 there.
inline constexpr Rule Entry_Round_RT = {Key::B, {{360, Fix(6)}, {560, Fix(5.3)}, {660, Fix(4.4)}, {860, Fix(3.5)}, {Else, KB(3000)}}};
// The last fixed step reaches 900, not 860 as for the tee: a B of 880 still takes Fix(3.5) here.
inline constexpr Rule Entry_Round_WRE = {Key::B, {{360, Fix(6)}, {560, Fix(5.4)}, {660, Fix(3.9)}, {900, Fix(3.5)}, {Else, KB(2850)}}};
inline constexpr Rule Entry_Round_FG = {Key::B, {{150, Fix(18)}, {250, Fix(16)}, {350, Fix(12)}, {450, Fix(10)}, {550, Fix(8)}, {800, Fix(6)}, {950, Fix(4.8)}, {1050, Fix(4.5)}, {Else, KB(4600)}}};

// --- Printed sheets ---------------------------------------------------------------------------------

inline constexpr Rule P_Fixed_2_3 = Just(Fix(2.3));
// Print_Round_RT below refers to this rule by name, so it has to be declared first; the same holds
// for the other P_ rules.
inline constexpr Rule P_RT = {Key::B, {{260, Fix(5)}, {360, Fix(4)}, {660, Fix(3)}, {860, Fix(1.8)}, {Else, KB(1800)}}};
inline constexpr Rule P_Cross = {Key::B, {{260, Fix(5)}, {360, Fix(4)}, {560, Fix(3)}, {660, Fix(2.2)}, {860, Fix(1.8)}, {Else, KB(1800)}}};
inline constexpr Rule P_WOT = {Key::B, {{260, Fix(4.8)}, {360, Fix(3.8)}, {560, Fix(2.6)}, {660, Fix(2.2)}, {860, Fix(1.8)}, {Else, KB(2000)}}};
// Keyed by PS0, because the rule that refers here has already chosen the step by B. With B 200 and
// PS0 300, Print_Round_WRE comes here by its 260 step and takes Fix(5); with PS0 500 it takes
// Fix(2.3).
inline constexpr Rule P_W_260 = {Key::PS0, {{400, Fix(5)}, {Else, Fix(2.3)}}};
inline constexpr Rule P_W_360 = {Key::PS0, {{250, Fix(3.2)}, {400, Fix(2.8)}, {Else, Fix(2.3)}}};
inline constexpr Rule P_WRTYB_560 = {Key::PS0, {{400, Fix(2.3)}, {Else, Fix(2.2)}}};
// This rule against P_WRTYB_560 is the whole difference between Print_Round_WRE and
// Print_Round_WRTYB; their other steps agree and have to be changed in both.
inline constexpr Rule P_WRE_560 = {Key::PS0, {{400, Fix(2.8)}, {Else, Fix(2.3)}}};
inline constexpr Rule Print_Round = {Key::B, {{260, Fix(5.8)}, {360, Fix(4.3)}, {560, Fix(3.5)}, {660, Fix(2.8)}, {860, Fix(2)}, {Else, KB(1800)}}};
inline constexpr Rule Print_Round_Y = {Key::B, {{260, Fix(5)}, {360, Fix(4)}, {560, Fix(3)}, {660, Fix(2.2)}, {860, Fix(1.8)}, {Else, KB(1800)}}};
// Only the first three steps differ from Print_Round; from the 660 step on the values are the
// same.
inline constexpr Rule Print_Round_O_Pinky = {Key::B, {{260, Fix(5.6)}, {360, Fix(4.2)}, {560, Fix(3.2)}, {660, Fix(2.8)}, {860, Fix(2)}, {Else, KB(1800)}}};
inline constexpr Rule Print_Round_RT = {Key::B, {{660, When(Pred::PS0_Over_400, P_Fixed_2_3, P_RT)}, {Else, By(P_RT)}}};
// PS0 counts only up to the 560 step. With PS0 over 400, a B of 500 takes Fix(2.3), but a B of 600
// falls to Else and reads P_Cross, whose 660 step gives Fix(2.2). Print_Round_RT keeps the PS0
// test up to 660.
inline constexpr Rule Print_Round_Cross = {Key::B, {{560, When(Pred::PS0_Over_400, P_Fixed_2_3, P_Cross)}, {Else, By(P_Cross)}}};
inline constexpr Rule Print_Round_WOT = {Key::B, {{560, When(Pred::PS0_Over_400, P_Fixed_2_3, P_WOT)}, {Else, By(P_WOT)}}};
inline constexpr Rule Print_Round_WRTYB = {Key::B, {{260, By(P_W_260)}, {360, By(P_W_360)}, {560, By(P_WRTYB_560)}, {660, Fix(2.2)}, {860, Fix(1.8)}, {Else, KB(1800)}}};
inline constexpr Rule Print_Round_WRE = {Key::B, {{260, By(P_W_260)}, {360, By(P_W_360)}, {560, By(P_WRE_560)}, {660, Fix(2.2)}, {860, Fix(1.8)}, {Else, KB(1800)}}};

}  // namespace mrx6::scale
