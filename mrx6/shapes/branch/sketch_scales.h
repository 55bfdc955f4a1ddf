// The scale ladders only this family's shapes are drawn by, on the entry form and on the printed
// sheets; the ladders other families' shapes share stand in mrx6/common/sketch_scales.h.
#pragma once
#include "mrx6/common/sketch_rows.h"

namespace mrx6::scale {

// --- Entry forms ------------------------------------------------------------------------------------

// An unknown direction takes the "横" rule, as a branch is first set up "横".
inline constexpr Rule E_RS_Yoko = {Key::B, {{300, Fix(7.5)}, {500, Fix(5.5)}, {650, Fix(4.6)}, {800, Fix(4)}, {Else, KB(3300)}}};
// The standing R-S fork is drawn smaller than the lying one in the middle bands: a B of 600 gives
// 3.7 here and 4.6 in E_RS_Yoko. Past 800 the scale is K/B, so a B of 1000 gives 2700 / 1000 =
// 2.7.
inline constexpr Rule E_RS_Standing = {Key::B, {{300, Fix(7.5)}, {500, Fix(5)}, {650, Fix(3.7)}, {800, Fix(3.5)}, {Else, KB(2700)}}};
// Fixed scales run on to 1500 here, not 800 as for R-S; only past that does K/B take over, a B of
// 2000 giving 3300 / 2000 = 1.65.
inline constexpr Rule E_RR_Yoko = {Key::B, {{300, Fix(6.5)}, {500, Fix(5.5)}, {650, Fix(4.2)}, {800, Fix(3.5)}, {1200, Fix(2.5)}, {1500, Fix(2)}, {Else, KB(3300)}}};
// The first band reaches 400, not 300 as in the lying ladder, so the two cannot be compared rung
// by rung: a B of 350 gives 5.2 here and 5.5 there.
inline constexpr Rule E_RR_Standing = {Key::B, {{400, Fix(5.2)}, {500, Fix(3.8)}, {650, Fix(3.3)}, {900, Fix(2.8)}, {1200, Fix(2.1)}, {1500, Fix(1.5)}, {Else, KB(3300)}}};
// Not a whole ladder for a shape: Entry_Fork_C_C hands over to it in one of its B bands, and it is
// keyed by IS0 instead of B.
inline constexpr Rule E_CC_IS0 = {Key::IS0, {{200, Fix(5)}, {Else, Fix(4.5)}}};
// Chooses between two complete ladders by direction, and each of those then bands by B. Both must
// be defined above this line.
inline constexpr Rule Entry_Fork_R_S = Just(When(Pred::Muki_Standing, E_RS_Standing, E_RS_Yoko));
inline constexpr Rule Entry_Fork_R_R = Just(When(Pred::Muki_Standing, E_RR_Standing, E_RR_Yoko));
// Each band is K/B with its own K, so the scale falls as B grows even inside a band: a B of 500
// gives 3400 / 500 = 6.8 and 800 would give 4.25. The S-C fork's row uses this ladder too.
inline constexpr Rule Entry_Fork_S_S = {Key::B, {{400, KB(3600)}, {800, KB(3400)}, {1000, KB(3300)}, {1500, KB(3900)}, {Else, KB(4200)}}};
// In the band up to 650 B alone does not settle the scale: with a B of 600, an IS0 of 150 gives 5
// and one of 300 gives 4.5.
inline constexpr Rule Entry_Fork_C_C = {Key::B, {{400, Fix(4.8)}, {650, By(E_CC_IS0)}, {800, Fix(4)}, {Else, KB(3800)}}};
inline constexpr Rule Entry_Fork_KR_KR = {Key::B, {{300, Fix(7)}, {500, Fix(6)}, {650, Fix(5)}, {800, Fix(4)}, {Else, KB(3550)}}};
inline constexpr Rule Entry_Fork_KR_S = {Key::B, {{300, Fix(7.5)}, {550, Fix(5.8)}, {650, Fix(4.6)}, {800, Fix(4.2)}, {Else, KB(3300)}}};
// There is no fixed scale in this ladder, so the guard for a B of 0 matters from its first band
// on. A B of 500 gives 2900 / 500 = 5.8.
inline constexpr Rule Entry_Fork_R_C = {Key::B, {{300, KB(3300)}, {800, KB(2900)}, {Else, KB(3500)}}};
// Fixed up to 800, then three K/B bands: a B of 1000 gives 3800 / 1000 = 3.8 and one of 2000 gives
// 4800 / 2000 = 2.4.
inline constexpr Rule Entry_Three_Way = {Key::B, {{300, Fix(7)}, {550, Fix(6.3)}, {650, Fix(4.5)}, {800, Fix(4.3)}, {1400, KB(3800)}, {1500, KB(3950)}, {Else, KB(4800)}}};

// --- Printed sheets ---------------------------------------------------------------------------------

inline constexpr Rule Print_Fork_R_R = {Key::PS0, {{300, Fix(3)}, {500, Fix(1.9)}, {600, Fix(1.7)}, {800, Fix(1.3)}, {1000, Fix(1.2)}, {1500, Fix(1)}, {Else, KB(1200)}}};
// Banded by PS0 alone: unlike the ladders below, its bands carry no second limit on PS[12]. A PS0
// of 400 gives 2.5.
inline constexpr Rule Print_Fork_KR_KR = {Key::PS0, {{200, Fix(3.6)}, {300, Fix(3)}, {600, Fix(2.5)}, {800, Fix(1.85)}, {Else, KB(1500)}}};
// The branch table: the PS[0] band, then PS[12] against the band's limit.
inline constexpr Rule Print_Fork_R_S = {Key::PS0, {{300, Cap(550, 3.6, 1700)}, {550, Cap(550, 2.9, 1700)}, {650, Cap(750, 2.1, 1650)}, {750, Cap(800, 1.7, 1580)}, {Else, KB(1460)}}};
// Two sizes count: PS0 picks the band, and the first number in Cap is that band's limit for
// PS[12]. A PS0 of 600 falls in the 650 band, whose limit is 750 and whose scale is 2. The S-C
// fork is printed by this ladder as well.
inline constexpr Rule Print_Fork_S_S = {Key::PS0, {{300, Cap(550, 2.8, 1600)}, {550, Cap(550, 2.5, 1600)}, {650, Cap(750, 2, 1600)}, {750, Cap(800, 1.6, 1600)}, {Else, KB(1800)}}};
// The bands and PS[12] limits match those of the R-S and S-S ladders; only the scales and K values
// differ.
inline constexpr Rule Print_Fork_C_C = {Key::PS0, {{300, Cap(550, 3, 1500)}, {550, Cap(550, 2.5, 1500)}, {650, Cap(750, 2.2, 1500)}, {750, Cap(800, 1.6, 1500)}, {Else, KB(1300)}}};
// Serves the R-C fork's row as well as KR-S, so both printed sketches change with it.
inline constexpr Rule Print_Fork_KR_S = {Key::PS0, {{300, Cap(550, 3.6, 1700)}, {550, Cap(550, 3, 1700)}, {650, Cap(750, 2.3, 1700)}, {750, Cap(800, 2, 1700)}, {Else, KB(1700)}}};
// Has one band more than the two-way ladders: a PS0 between 750 and 1000 takes a K of 1800 before
// the last rung's 1900.
inline constexpr Rule Print_Three_Way = {Key::PS0, {{300, Cap(550, 3.3, 1750)}, {550, Cap(550, 2.8, 1750)}, {650, Cap(750, 2.2, 1750)}, {750, Cap(800, 1.9, 1750)}, {1000, KB(1800)}, {Else, KB(1900)}}};

}  // namespace mrx6::scale
