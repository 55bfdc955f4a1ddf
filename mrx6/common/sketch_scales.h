// The shop's scale ladders of the sketches: the picture units per model millimetre a sketch is drawn at,
// by bands of its governing size, on the entry forms and on the printed single-item sheets. A shape's
// descriptor points at the ladders it is drawn by (Sketch_Scale), so that the shapes that share a ladder
// share one object; the parts below are the sub-ladders and choices the ladders step into. Written as
// mrx6/common/sketch_rows.h describes.
#pragma once
#include "mrx6/common/sketch_rows.h"

namespace mrx6::scale {

// --- Entry forms ------------------------------------------------------------------------------------

inline constexpr Rule E_Garari_Box_IS1 = {Key::IS1, {{500, Fix(4.8)}, {1000, Fix(4.2)}, {1500, Fix(3.8)}, {Else, Fix(3.3)}}};
inline constexpr Rule E_UtiTomo_Opening = {Key::B, {{700, Fix(5.5)}, {Else, KB(3500)}}};
inline constexpr Rule E_UtiTomo_Sketch = Just(Fix(3.8));
inline constexpr Rule E_Kahen_IS0 = {Key::IS0, {{200, Fix(6)}, {Else, Fix(4.7)}}};
inline constexpr Rule E_Hari_300 = {Key::IS15, {{1100, Fix(4.8)}, {1500, Fix(3.6)}, {Else, Fix(2.8)}}};
inline constexpr Rule E_Hari_400 = {Key::IS15, {{1000, Fix(4.3)}, {1500, Fix(3.5)}, {Else, Fix(2.8)}}};
inline constexpr Rule E_Hari_500 = {Key::IS15, {{1000, Fix(4)}, {1500, Fix(3.3)}, {Else, Fix(2.8)}}};
inline constexpr Rule E_Hari_700 = {Key::IS15, {{1000, Fix(3.3)}, {1500, Fix(3)}, {Else, Fix(2.8)}}};
inline constexpr Rule E_HariRyo_300 = {Key::IS15, {{1100, Fix(4.4)}, {1500, Fix(3.5)}, {Else, Fix(2.8)}}};
inline constexpr Rule E_HariRyo_400 = {Key::IS15, {{1000, Fix(4.1)}, {1500, Fix(3.5)}, {Else, Fix(2.8)}}};
inline constexpr Rule E_HariRyo_500 = {Key::IS15, {{1000, Fix(3.8)}, {1500, Fix(3.3)}, {Else, Fix(2.7)}}};
inline constexpr Rule E_HariRyo_700 = {Key::IS15, {{1000, Fix(3.3)}, {1500, Fix(3)}, {Else, Fix(2.6)}}};
inline constexpr Rule E_U_Short = {Key::B, {{200, Fix(5)}, {300, Fix(4)}, {400, Fix(3.5)}, {500, Fix(3)}, {800, Fix(2.2)}, {1000, Fix(1.9)}, {Else, KB(2000)}}};
inline constexpr Rule E_U_Long = {Key::B, {{200, Fix(3.5)}, {300, Fix(3)}, {400, Fix(2.8)}, {500, Fix(2.4)}, {800, Fix(1.8)}, {1000, Fix(1.6)}, {Else, KB(2000)}}};
// An unknown direction takes the "横" rule, as a branch is first set up "横".
inline constexpr Rule E_RS_Yoko = {Key::B, {{300, Fix(7.5)}, {500, Fix(5.5)}, {650, Fix(4.6)}, {800, Fix(4)}, {Else, KB(3300)}}};
inline constexpr Rule E_RS_Standing = {Key::B, {{300, Fix(7.5)}, {500, Fix(5)}, {650, Fix(3.7)}, {800, Fix(3.5)}, {Else, KB(2700)}}};
inline constexpr Rule E_RR_Yoko = {Key::B, {{300, Fix(6.5)}, {500, Fix(5.5)}, {650, Fix(4.2)}, {800, Fix(3.5)}, {1200, Fix(2.5)}, {1500, Fix(2)}, {Else, KB(3300)}}};
inline constexpr Rule E_RR_Standing = {Key::B, {{400, Fix(5.2)}, {500, Fix(3.8)}, {650, Fix(3.3)}, {900, Fix(2.8)}, {1200, Fix(2.1)}, {1500, Fix(1.5)}, {Else, KB(3300)}}};
inline constexpr Rule E_CC_IS0 = {Key::IS0, {{200, Fix(5)}, {Else, Fix(4.5)}}};

inline constexpr Rule Entry_Straight = {Key::B, {{700, Fix(5.5)}, {Else, KB(3500)}}};
inline constexpr Rule Entry_Silencer_Duct = {Key::B, {{700, Fix(5.5)}, {Else, KB(3700)}}};
inline constexpr Rule Entry_Louvre_Chamber = {Key::B, {{500, Fix(5)}, {Else, KB(3000)}}};
inline constexpr Rule Entry_Louvre_Box = {Key::B, {{500, By(E_Garari_Box_IS1)}, {900, Fix(3.2)}, {Else, KB(3550)}}};
inline constexpr Rule Entry_Inner_TFD_Face = Just(When(Pred::UtiTomo_Opening, E_UtiTomo_Opening, E_UtiTomo_Sketch));
inline constexpr Rule Entry_Elbow = {Key::B, {{200, Fix(8)}, {300, Fix(7)}, {500, Fix(5)}, {600, Fix(4.5)}, {750, Fix(4)}, {850, Fix(3.8)}, {1000, Fix(3.5)}, {Else, KB(3500)}}};
inline constexpr Rule Entry_Silencer_Elbow = {Key::B, {{300, Fix(6)}, {500, Fix(4)}, {750, Fix(3.5)}, {Else, KB(3000)}}};
inline constexpr Rule Entry_Variable_Elbow = {Key::B, {{300, Fix(6)}, {500, By(E_Kahen_IS0)}, {800, Fix(3.5)}, {1000, Fix(2.7)}, {Else, KB(3000)}}};
inline constexpr Rule Entry_Wide_Elbow = {Key::B, {{700, KB(4000)}, {1000, KB(4800)}, {1500, KB(5200)}, {2500, KB(5500)}, {3500, KB(6000)}, {4500, KB(6200)}, {Else, KB(6600)}}};
inline constexpr Rule Entry_Wide_Inner_Elbow = {Key::B, {{700, KB(3600)}, {1000, KB(3800)}, {1500, KB(4000)}, {2500, KB(4500)}, {3500, KB(4800)}, {4500, KB(5500)}, {Else, KB(5800)}}};
inline constexpr Rule Entry_Sloped_Elbow = {Key::B, {{350, KB(2000)}, {600, KB(2200)}, {900, KB(2600)}, {1500, KB(2650)}, {2100, KB(2700)}, {Else, KB(2800)}}};
inline constexpr Rule Entry_Drain = {Key::B, {{350, KB(1800)}, {600, KB(1900)}, {900, KB(2400)}, {1500, KB(2450)}, {2100, KB(2550)}, {Else, KB(2600)}}};
inline constexpr Rule Entry_Hopper = {Key::B, {{800, Fix(3.5)}, {Else, KB(3050)}}};
inline constexpr Rule Entry_Sloped_Hopper = {Key::B, {{700, Fix(3.5)}, {Else, KB(2200)}}};
inline constexpr Rule Entry_Hopper_R = {Key::B, {{300, Fix(6.5)}, {500, Fix(5.5)}, {700, Fix(4)}, {800, Fix(3)}, {900, Fix(2.9)}, {1200, Fix(2.5)}, {1500, Fix(2.2)}, {Else, KB(3100)}}};
inline constexpr Rule Entry_Hopper_Two_Plates = {Key::B, {{300, Fix(5.5)}, {500, Fix(4.5)}, {700, Fix(4)}, {800, Fix(3)}, {900, Fix(2.9)}, {1200, Fix(2.5)}, {1500, Fix(2.2)}, {Else, KB(3100)}}};
inline constexpr Rule Entry_Box = {Key::B, {{400, Fix(4.5)}, {800, Fix(3)}, {Else, KB(2400)}}};
inline constexpr Rule Entry_Deformed_Box_UL = {Key::B, {{400, Fix(5.2)}, {900, Fix(4)}, {Else, KB(3550)}}};
inline constexpr Rule Entry_Deformed_Box_T = {Key::B, {{Else, KB(3700)}}};  // B of 0: the guard of K/B
inline constexpr Rule Entry_S_Pipe = {Key::B, {{800, Fix(4)}, {Else, KB(3300)}}};
inline constexpr Rule Entry_Sloped_S_Pipe = {Key::B, {{800, Fix(4)}, {Else, KB(3150)}}};
inline constexpr Rule Entry_Divided_S_Pipe = {Key::B, {{800, Fix(4)}, {Else, KB(3500)}}};
inline constexpr Rule Entry_Beam_Wrap = {Key::B, {{300, By(E_Hari_300)}, {400, By(E_Hari_400)}, {500, By(E_Hari_500)}, {700, By(E_Hari_700)}, {800, Fix(2.8)}, {1000, Fix(2.5)}, {Else, KB(2500)}}};
inline constexpr Rule Entry_Beam_Wrap_Square = {Key::B, {{300, By(E_HariRyo_300)}, {400, By(E_HariRyo_400)}, {500, By(E_HariRyo_500)}, {700, By(E_HariRyo_700)}, {800, Fix(2.8)}, {1000, Fix(2.5)}, {Else, KB(2500)}}};
inline constexpr Rule Entry_U_Pipe = {Key::IS12, {{500, By(E_U_Short)}, {Else, By(E_U_Long)}}};
inline constexpr Rule Entry_Square_To_Round = {Key::B, {{150, Fix(6.8)}, {300, Fix(5.5)}, {600, Fix(4)}, {750, KB(2300)}, {Else, KB(2500)}}};
inline constexpr Rule Entry_Hood_Box = {Key::B, {{1000, Fix(6)}, {Else, KB(5500)}}};
inline constexpr Rule Entry_Hood = {Key::B, {{800, Fix(3.5)}, {Else, KB(2900)}}};
inline constexpr Rule Entry_Rain_Cap = {Key::B, {{100, KB(900)}, {200, KB(1200)}, {1000, KB(2000)}, {Else, KB(2800)}}};
inline constexpr Rule Entry_Plate = {Key::B, {{200, Fix(8)}, {400, Fix(7)}, {800, Fix(4)}, {Else, KB(3500)}}};
inline constexpr Rule Entry_Fixture_Pipe = {Key::B, {{150, Fix(11)}, {300, Fix(5.8)}, {500, Fix(5.6)}, {800, Fix(5)}, {Else, KB(3800)}}};
inline constexpr Rule Entry_Fixture_Pipe_Flex = {Key::B, {{150, Fix(7)}, {250, Fix(5.5)}, {300, Fix(4.2)}, {500, Fix(3.6)}, {700, Fix(3.1)}, {800, Fix(2.7)}, {900, Fix(2.5)}, {1000, Fix(2.2)}, {Else, KB(2200)}}};
inline constexpr Rule Entry_Tee = {Key::B, {{400, Fix(4.6)}, {600, Fix(4)}, {700, Fix(3.5)}, {800, Fix(3.8)}, {Else, KB(3000)}}};
inline constexpr Rule Entry_Cross = {Key::B, {{400, Fix(4.2)}, {800, Fix(4)}, {Else, KB(3500)}}};
inline constexpr Rule Entry_Fork_R_S = Just(When(Pred::Muki_Standing, E_RS_Standing, E_RS_Yoko));
inline constexpr Rule Entry_Fork_R_R = Just(When(Pred::Muki_Standing, E_RR_Standing, E_RR_Yoko));
inline constexpr Rule Entry_Fork_S_S = {Key::B, {{400, KB(3600)}, {800, KB(3400)}, {1000, KB(3300)}, {1500, KB(3900)}, {Else, KB(4200)}}};
inline constexpr Rule Entry_Fork_C_C = {Key::B, {{400, Fix(4.8)}, {650, By(E_CC_IS0)}, {800, Fix(4)}, {Else, KB(3800)}}};
inline constexpr Rule Entry_Fork_KR_KR = {Key::B, {{300, Fix(7)}, {500, Fix(6)}, {650, Fix(5)}, {800, Fix(4)}, {Else, KB(3550)}}};
inline constexpr Rule Entry_Fork_KR_S = {Key::B, {{300, Fix(7.5)}, {550, Fix(5.8)}, {650, Fix(4.6)}, {800, Fix(4.2)}, {Else, KB(3300)}}};
inline constexpr Rule Entry_Fork_R_C = {Key::B, {{300, KB(3300)}, {800, KB(2900)}, {Else, KB(3500)}}};
inline constexpr Rule Entry_Three_Way = {Key::B, {{300, Fix(7)}, {550, Fix(6.3)}, {650, Fix(4.5)}, {800, Fix(4.3)}, {1400, KB(3800)}, {1500, KB(3950)}, {Else, KB(4800)}}};
inline constexpr Rule Entry_Y_Pipe = {Key::B, {{350, Fix(6.5)}, {600, Fix(5)}, {900, Fix(4)}, {1800, Fix(3)}, {2400, Fix(2.2)}, {Else, KB(5800)}}};
inline constexpr Rule Entry_Round_Elbow = {Key::B, {{260, Fix(9)}, {360, Fix(7)}, {560, Fix(6.5)}, {660, Fix(5.8)}, {860, Fix(5)}, {Else, KB(4000)}}};
inline constexpr Rule Entry_Round_Reducer = {Key::B, {{360, Fix(6)}, {560, Fix(5.5)}, {Else, KB(3000)}}};
inline constexpr Rule Entry_Round_Short = {Key::B, {{360, Fix(6)}, {560, Fix(5.5)}, {860, Fix(5)}, {Else, KB(3000)}}};
inline constexpr Rule Entry_Round_Tee = {Key::B, {{360, Fix(6)}, {560, Fix(5.3)}, {660, Fix(4.2)}, {860, Fix(3.5)}, {Else, KB(3000)}}};
inline constexpr Rule Entry_Round_RT = {Key::B, {{360, Fix(6)}, {560, Fix(5.3)}, {660, Fix(4.4)}, {860, Fix(3.5)}, {Else, KB(3000)}}};
inline constexpr Rule Entry_Round_WRE = {Key::B, {{360, Fix(6)}, {560, Fix(5.4)}, {660, Fix(3.9)}, {900, Fix(3.5)}, {Else, KB(2850)}}};
inline constexpr Rule Entry_Round_FG = {Key::B, {{150, Fix(18)}, {250, Fix(16)}, {350, Fix(12)}, {450, Fix(10)}, {550, Fix(8)}, {800, Fix(6)}, {950, Fix(4.8)}, {1050, Fix(4.5)}, {Else, KB(4600)}}};

// --- Printed sheets ---------------------------------------------------------------------------------

inline constexpr Rule P_Opening_1500 = {Key::B, {{400, Fix(2.5)}, {800, Fix(2)}, {Else, KB(1500)}}};
inline constexpr Rule P_Opening_1800 = {Key::B, {{400, Fix(2.5)}, {800, Fix(2)}, {Else, KB(1800)}}};
inline constexpr Rule P_Straight_Sheet = {Key::B, {{400, Q(0.7)}, {1000, Q(1.2)}, {Else, Q(1.9)}}};
// The hopper's own length less 40 (Hopper_PrintLength) chooses within the small bands of the hopper.
inline constexpr Rule P_Hopper_300 = {Key::Hopper_H, {{300, Fix(3.3)}, {500, Fix(3)}, {1000, Fix(0.8)}, {Else, Fix(1)}}};
inline constexpr Rule P_Hopper_500 = {Key::Hopper_H, {{300, Fix(3.1)}, {1000, Fix(2.5)}, {Else, Fix(1)}}};
// The louvre chambers use the same bands on their own length (L1 less 40), never on the hopper printed
// last: each item's sketch depends on that item alone.
inline constexpr Rule P_Louvre_300 = {Key::Louvre_H, {{300, Fix(3.3)}, {500, Fix(3)}, {1000, Fix(0.8)}, {Else, Fix(1)}}};
inline constexpr Rule P_Louvre_500 = {Key::Louvre_H, {{300, Fix(3.1)}, {1000, Fix(2.5)}, {Else, Fix(1)}}};
inline constexpr Rule P_HopR_300 = {Key::PS12, {{300, Fix(4)}, {500, Fix(3.3)}, {800, Fix(2.2)}, {Else, Q(1.8)}}};
inline constexpr Rule P_HopR_500 = {Key::PS12, {{500, Fix(3)}, {700, Fix(2.2)}, {1000, Fix(1.8)}, {Else, Q(1.8)}}};
inline constexpr Rule P_HopR_800 = {Key::PS12, {{500, Fix(2.2)}, {700, Fix(2.1)}, {1000, Fix(1.7)}, {Else, Q(1.8)}}};
inline constexpr Rule P_HopR_1000 = {Key::PS12, {{1000, Fix(1.7)}, {Else, Q(1.8)}}};
inline constexpr Rule P_Fixed_1_5 = Just(Fix(1.5));
inline constexpr Rule P_Fixed_1_4 = Just(Fix(1.4));
inline constexpr Rule P_Fixed_1_8 = Just(Fix(1.8));
inline constexpr Rule P_Fixed_2_3 = Just(Fix(2.3));
inline constexpr Rule P_Deform_Opening = {Key::B, {{0, Fix(1.8)}, {Else, KB(1600)}}};
inline constexpr Rule P_Hari_300 = {Key::PS15, {{1000, Q(0.75)}, {1400, Q(0.6)}, {Else, Q(0.4)}}};
inline constexpr Rule P_Hari_500 = {Key::PS15, {{1000, Q(0.9)}, {1350, Q(0.6)}, {Else, Q(0.4)}}};
inline constexpr Rule P_Hari_700 = {Key::PS15, {{900, Q(1.4)}, {1350, Q(1.1)}, {Else, Q(0.9)}}};
inline constexpr Rule P_Hari_1000 = {Key::PS15, {{1000, Q(1.6)}, {1500, Q(1.3)}, {Else, Q(1)}}};
inline constexpr Rule P_HariRyo_300 = {Key::PS15, {{1000, Q(0.7)}, {1400, Q(0.65)}, {Else, Q(0.48)}}};
inline constexpr Rule P_HariRyo_500 = {Key::PS15, {{1350, Q(0.7)}, {Else, Q(0.78)}}};
inline constexpr Rule P_HariRyo_700 = {Key::PS15, {{900, Q(1.4)}, {1350, Q(1.2)}, {Else, Q(0.95)}}};
inline constexpr Rule P_HariRyo_1000 = {Key::PS15, {{1000, Q(1.5)}, {1350, Q(1.4)}, {Else, Q(1.2)}}};
// "U字管" compares the input sizes here, not Print_Size.
inline constexpr Rule P_U_Short = {Key::B, {{200, Fix(3)}, {300, Fix(1.8)}, {400, Fix(1.6)}, {500, Fix(1.4)}, {800, Fix(0.8)}, {1000, Fix(0.7)}, {Else, KB(850)}}};
inline constexpr Rule P_U_Long = {Key::B, {{200, Fix(1.7)}, {300, Fix(1.6)}, {400, Fix(1.4)}, {500, Fix(1.2)}, {800, Fix(0.7)}, {1000, Fix(0.6)}, {Else, KB(850)}}};
inline constexpr Rule P_Y_Q1_8 = Just(Q(1.8));
inline constexpr Rule P_Y_Q1_6 = Just(Q(1.6));
inline constexpr Rule P_Y_Q2 = Just(Q(2));
inline constexpr Rule P_Y_Q1_7 = Just(Q(1.7));
inline constexpr Rule P_RT = {Key::B, {{260, Fix(5)}, {360, Fix(4)}, {660, Fix(3)}, {860, Fix(1.8)}, {Else, KB(1800)}}};
inline constexpr Rule P_Cross = {Key::B, {{260, Fix(5)}, {360, Fix(4)}, {560, Fix(3)}, {660, Fix(2.2)}, {860, Fix(1.8)}, {Else, KB(1800)}}};
inline constexpr Rule P_WOT = {Key::B, {{260, Fix(4.8)}, {360, Fix(3.8)}, {560, Fix(2.6)}, {660, Fix(2.2)}, {860, Fix(1.8)}, {Else, KB(2000)}}};
inline constexpr Rule P_W_260 = {Key::PS0, {{400, Fix(5)}, {Else, Fix(2.3)}}};
inline constexpr Rule P_W_360 = {Key::PS0, {{250, Fix(3.2)}, {400, Fix(2.8)}, {Else, Fix(2.3)}}};
inline constexpr Rule P_WRTYB_560 = {Key::PS0, {{400, Fix(2.3)}, {Else, Fix(2.2)}}};
inline constexpr Rule P_WRE_560 = {Key::PS0, {{400, Fix(2.8)}, {Else, Fix(2.3)}}};

inline constexpr Rule Print_Straight = Just(When(Pred::Kaikou_Opening, P_Opening_1500, P_Straight_Sheet));
inline constexpr Rule Print_Silencer_Duct = {Key::B, {{400, Q(0.7)}, {1000, Q(1.2)}, {Else, Q(1.9)}}};
inline constexpr Rule Print_Sleeve_Tee = Just(Fix(1.6));
inline constexpr Rule Print_Cross = Just(Fix(1.5));
inline constexpr Rule Print_Hood_Box = Just(Fix(1.1));
inline constexpr Rule Print_Plate = Just(Fix(1.8));
inline constexpr Rule Print_Louvre_Chamber = {Key::B, {{300, By(P_Louvre_300)}, {500, By(P_Louvre_500)}, {600, Q(2.1)}, {1000, Q(1.8)}, {1350, Q(1.6)}, {Else, Q(1.9)}}};
inline constexpr Rule Print_Louvre_Box = {Key::B, {{300, By(P_Louvre_300)}, {500, By(P_Louvre_500)}, {1000, Q(1.7)}, {Else, Q(1.6)}}};
inline constexpr Rule Print_Inner_TFD_Face = Just(KB(650));
inline constexpr Rule Print_Elbow = {Key::B, {{500, Q(1.1)}, {1000, Q(1.3)}, {Else, Q(1.7)}}};
inline constexpr Rule Print_Silencer_Elbow = {Key::B, {{500, Q(1.1)}, {1000, Q(1.3)}, {Else, Q(1.5)}}};
inline constexpr Rule Print_Variable_Elbow = {Key::B, {{1000, Q(1.3)}, {Else, Q(1.2)}}};
inline constexpr Rule Print_Wide_Elbow = {Key::B, {{3500, Q(2.2)}, {Else, Q(2)}}};
inline constexpr Rule Print_Wide_Inner_Elbow = {Key::B, {{3500, Q(1.5)}, {4500, Q(1.3)}, {Else, Q(1.2)}}};
inline constexpr Rule Print_Sloped_Elbow = {Key::B, {{600, KB(1300)}, {Else, KB(1500)}}};
inline constexpr Rule Print_Hopper = {Key::B, {{300, By(P_Hopper_300)}, {500, By(P_Hopper_500)}, {Else, KB(1400)}}};
inline constexpr Rule Print_Paddle = {Key::B, {{1000, Q(1.2)}, {Else, Q(1.7)}}};
inline constexpr Rule Print_Hopper_R = {Key::PS2, {{300, By(P_HopR_300)}, {500, By(P_HopR_500)}, {800, By(P_HopR_800)}, {1000, By(P_HopR_1000)}, {Else, Q(1.8)}}};
inline constexpr Rule Print_Deformed_Short = {Key::B, {{500, Q(1.8)}, {700, Q(1.6)}, {1200, Q(1.5)}, {1500, Q(1.4)}, {Else, Q(1.3)}}};
inline constexpr Rule Print_Box = Just(When(Pred::Kaikou_Opening, P_Opening_1500, P_Fixed_1_5));
inline constexpr Rule Print_BL6_Box = Just(When(Pred::Kaikou_Opening, P_Opening_1800, P_Fixed_1_4));
inline constexpr Rule Print_BL6_Split_Box = Just(Fix(1.4));
inline constexpr Rule Print_Deformed_Box = Just(When(Pred::Kaikou_Opening, P_Deform_Opening, P_Fixed_1_8));
inline constexpr Rule Print_S_Pipe = {Key::B, {{1000, Q(1.4)}, {Else, Q(1.9)}}};
inline constexpr Rule Print_S_Pipe_Square = {Key::B, {{300, Q(0.9)}, {500, Q(1)}, {1000, Q(1.3)}, {Else, Q(1.5)}}};
inline constexpr Rule Print_Divided_S_Pipe = {Key::B, {{700, Q(2)}, {1200, Q(1.8)}, {1500, Q(1.9)}, {Else, Q(2)}}};
inline constexpr Rule Print_Beam_Wrap = {Key::B, {{300, By(P_Hari_300)}, {500, By(P_Hari_500)}, {700, By(P_Hari_700)}, {1000, By(P_Hari_1000)}, {Else, Q(1.5)}}};
inline constexpr Rule Print_Beam_Wrap_Square = {Key::B, {{300, By(P_HariRyo_300)}, {500, By(P_HariRyo_500)}, {700, By(P_HariRyo_700)}, {1000, By(P_HariRyo_1000)}, {Else, Q(1.5)}}};
inline constexpr Rule Print_U_Pipe = {Key::IS12, {{500, By(P_U_Short)}, {Else, By(P_U_Long)}}};
inline constexpr Rule Print_Square_To_Round = {Key::B, {{300, Q(1)}, {650, Q(0.9)}, {800, Q(0.8)}, {1000, Q(0.775)}, {1500, Q(0.765)}, {Else, Q(0.675)}}};
inline constexpr Rule Print_Fixture_Pipe = {Key::B, {{600, Fix(2.2)}, {1000, Q(1.4)}, {Else, Q(2)}}};
inline constexpr Rule Print_Fork_R_R = {Key::PS0, {{300, Fix(3)}, {500, Fix(1.9)}, {600, Fix(1.7)}, {800, Fix(1.3)}, {1000, Fix(1.2)}, {1500, Fix(1)}, {Else, KB(1200)}}};
inline constexpr Rule Print_Fork_KR_KR = {Key::PS0, {{200, Fix(3.6)}, {300, Fix(3)}, {600, Fix(2.5)}, {800, Fix(1.85)}, {Else, KB(1500)}}};
// The branch table: the PS[0] band, then PS[12] against the band's limit.
inline constexpr Rule Print_Fork_R_S = {Key::PS0, {{300, Cap(550, 3.6, 1700)}, {550, Cap(550, 2.9, 1700)}, {650, Cap(750, 2.1, 1650)}, {750, Cap(800, 1.7, 1580)}, {Else, KB(1460)}}};
inline constexpr Rule Print_Fork_S_S = {Key::PS0, {{300, Cap(550, 2.8, 1600)}, {550, Cap(550, 2.5, 1600)}, {650, Cap(750, 2, 1600)}, {750, Cap(800, 1.6, 1600)}, {Else, KB(1800)}}};
inline constexpr Rule Print_Fork_C_C = {Key::PS0, {{300, Cap(550, 3, 1500)}, {550, Cap(550, 2.5, 1500)}, {650, Cap(750, 2.2, 1500)}, {750, Cap(800, 1.6, 1500)}, {Else, KB(1300)}}};
inline constexpr Rule Print_Fork_KR_S = {Key::PS0, {{300, Cap(550, 3.6, 1700)}, {550, Cap(550, 3, 1700)}, {650, Cap(750, 2.3, 1700)}, {750, Cap(800, 2, 1700)}, {Else, KB(1700)}}};
inline constexpr Rule Print_Three_Way = {Key::PS0, {{300, Cap(550, 3.3, 1750)}, {550, Cap(550, 2.8, 1750)}, {650, Cap(750, 2.2, 1750)}, {750, Cap(800, 1.9, 1750)}, {1000, KB(1800)}, {Else, KB(1900)}}};
inline constexpr Rule Print_Y_Pipe = {Key::B, {{600, When(Pred::Y_Legs_Set, P_Y_Q1_8, P_Y_Q1_6)}, {900, When(Pred::Y_Legs_Set, P_Y_Q2, P_Y_Q1_7)}, {Else, Q(1.9)}}};
inline constexpr Rule Print_Round = {Key::B, {{260, Fix(5.8)}, {360, Fix(4.3)}, {560, Fix(3.5)}, {660, Fix(2.8)}, {860, Fix(2)}, {Else, KB(1800)}}};
inline constexpr Rule Print_Round_Y = {Key::B, {{260, Fix(5)}, {360, Fix(4)}, {560, Fix(3)}, {660, Fix(2.2)}, {860, Fix(1.8)}, {Else, KB(1800)}}};
inline constexpr Rule Print_Round_O_Pinky = {Key::B, {{260, Fix(5.6)}, {360, Fix(4.2)}, {560, Fix(3.2)}, {660, Fix(2.8)}, {860, Fix(2)}, {Else, KB(1800)}}};
inline constexpr Rule Print_Round_RT = {Key::B, {{660, When(Pred::PS0_Over_400, P_Fixed_2_3, P_RT)}, {Else, By(P_RT)}}};
inline constexpr Rule Print_Round_Cross = {Key::B, {{560, When(Pred::PS0_Over_400, P_Fixed_2_3, P_Cross)}, {Else, By(P_Cross)}}};
inline constexpr Rule Print_Round_WOT = {Key::B, {{560, When(Pred::PS0_Over_400, P_Fixed_2_3, P_WOT)}, {Else, By(P_WOT)}}};
inline constexpr Rule Print_Round_WRTYB = {Key::B, {{260, By(P_W_260)}, {360, By(P_W_360)}, {560, By(P_WRTYB_560)}, {660, Fix(2.2)}, {860, Fix(1.8)}, {Else, KB(1800)}}};
inline constexpr Rule Print_Round_WRE = {Key::B, {{260, By(P_W_260)}, {360, By(P_W_360)}, {560, By(P_WRE_560)}, {660, Fix(2.2)}, {860, Fix(1.8)}, {Else, KB(1800)}}};

}  // namespace mrx6::scale
