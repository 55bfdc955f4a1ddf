/*
 * Splits a louvre box's pieces between the two mirrored faces by C1 alone, five pieces at 0 and
 * eight at 1.
 */
#include "mrx6/development/variant_box/mirror.h"

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/mirror.h"

namespace mrx6 {

Mirror_Face_Pieces Garari_Box_Mirror(const Mirror_Part& m) {
  const Size_View& s = m.sizes;
  if (s.C1 == 0) return {Piece_Bits({1, 4}), Piece_Bits({2, 3, 5})};
  if (s.C1 == 1) return {Piece_Bits({1, 5, 6}), Piece_Bits({2, 3, 4, 7, 8})};
  // Another C1 names no piece for either face.
  return {};
}

}  // namespace mrx6
