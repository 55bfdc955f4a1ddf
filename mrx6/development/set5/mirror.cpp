/*
 * Sorts piece numbers into two face masks according to the end plate split.
 */
#include "mrx6/development/set5/mirror.h"

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/development/core/mirror.h"

namespace mrx6 {

Mirror_Face_Pieces Deformed_Short_Mirror(const Mirror_Part& m) {
  const int16_t split = m.end_plate_split;
  // Each further split adds one piece; other values leave this mask empty.
  const uint32_t ura = split == 1   ? Piece_Bits({1, 4})
                       : split == 2 ? Piece_Bits({1, 4, 5})
                       : split == 3 ? Piece_Bits({1, 4, 5, 6})
                                    : 0;
  return {ura, Piece_Bits({2, 3})};
}

}  // namespace mrx6
