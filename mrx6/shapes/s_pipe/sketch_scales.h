// The scale ladders only this family's shapes are drawn by, on the entry form and on the printed
// sheets; the ladders other families' shapes share stand in mrx6/common/sketch_scales.h.
#pragma once
#include "mrx6/common/sketch_rows.h"

namespace mrx6::scale {

// --- Printed sheets ---------------------------------------------------------------------------------

inline constexpr Rule Print_Divided_S_Pipe = {Key::B, {{700, Q(2)}, {1200, Q(1.8)}, {1500, Q(1.9)}, {Else, Q(2)}}};

}  // namespace mrx6::scale
