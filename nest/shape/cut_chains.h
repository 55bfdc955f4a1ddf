// Counting a part's cut segments (the cut-chain walks themselves are members of the store).
#pragma once
#include <cstdint>

#include "nest/shape/shape_record.h"

namespace nest {

// The records of the part's chain that are cut (pen bit 0x8, cut line, not "not cut"); with
// `unjointed_only` those that carry a joint mark are left out.
int32_t CountCutSegments(ShapeRecord part, bool unjointed_only);
int32_t CountCutSegmentsAll(ShapeRecord part);

}  // namespace nest
