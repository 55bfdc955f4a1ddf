// The scale ladders only this family's shapes are drawn by, on the entry form and on the printed
// sheets; the ladders other families' shapes share stand in mrx6/common/sketch_scales.h.
#pragma once
#include "mrx6/common/sketch_scales.h"

namespace mrx6::scale {

// --- Entry forms ------------------------------------------------------------------------------------

inline constexpr Rule E_Garari_Box_IS1 = {Key::IS1, {{500, Fix(4.8)}, {1000, Fix(4.2)}, {1500, Fix(3.8)}, {Else, Fix(3.3)}}};
inline constexpr Rule E_UtiTomo_Opening = {Key::B, {{700, Fix(5.5)}, {Else, KB(3500)}}};
inline constexpr Rule E_UtiTomo_Sketch = Just(Fix(3.8));
inline constexpr Rule Entry_Louvre_Box = {Key::B, {{500, By(E_Garari_Box_IS1)}, {900, Fix(3.2)}, {Else, KB(3550)}}};
inline constexpr Rule Entry_Inner_TFD_Face = Just(When(Pred::UtiTomo_Opening, E_UtiTomo_Opening, E_UtiTomo_Sketch));
inline constexpr Rule Entry_Deformed_Box_UL = {Key::B, {{400, Fix(5.2)}, {900, Fix(4)}, {Else, KB(3550)}}};

// --- Printed sheets ---------------------------------------------------------------------------------

inline constexpr Rule Print_Louvre_Box = {Key::B, {{300, By(P_Louvre_300)}, {500, By(P_Louvre_500)}, {1000, Q(1.7)}, {Else, Q(1.6)}}};
inline constexpr Rule Print_Inner_TFD_Face = Just(KB(650));

}  // namespace mrx6::scale
