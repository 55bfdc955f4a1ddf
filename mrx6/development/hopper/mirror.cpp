/*
 * Turns a mirrored item's division, part, wrap flag or end-plate split into two sets of piece
 * bits, back face first and front face second.
 */
#include "mrx6/development/hopper/mirror.h"

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/mirror.h"

namespace mrx6 {

Mirror_Face_Pieces Hopper_Mirror(const Mirror_Part& m) {
  const int16_t division = m.division;
  const int16_t part = m.part;
  // Division 2 with part 3, for example, fails this test and gets an empty back set.
  if (division == 1 || (division == 2 && (part == 1 || part == 2))) return {Piece_Bits({1, 4}), Piece_Bits({2, 3})};
  return {0, Piece_Bits({2, 3})};
}

Mirror_Face_Pieces Hopper_R_Mirror(const Mirror_Part& m) { return m.end_2_wrapped ? Mirror_Face_Pieces{Piece_Bits({1}), Piece_Bits({2})} : Mirror_Face_Pieces{Piece_Bits({1, 4}), Piece_Bits({2, 3})}; }

Mirror_Face_Pieces Hagoita_Mirror(const Mirror_Part& m) {
  const int16_t split = m.end_plate_split;
  // A split outside 1 to 4 leaves the front set empty, while piece 1 stays on the back.
  const uint32_t omote = split == 1                 ? Piece_Bits({2, 3})
                         : split == 2 || split == 3 ? Piece_Bits({2, 3, 4})
                         : split == 4               ? Piece_Bits({2, 3, 4, 5})
                                                    : 0;
  return {Piece_Bits({1}), omote};
}

}  // namespace mrx6
