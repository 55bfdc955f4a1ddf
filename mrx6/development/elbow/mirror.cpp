/*
 * Groups the developed pieces of an elbow into two sets for mirrored cutting, each set a bit mask
 * of piece numbers. The three rules choose by end 2's wrapping, the end-plate split, or the
 * division and part. An undivided taper elbow shares By_Plates with the unwrapped elbow.
 */
#include "mrx6/development/elbow/mirror.h"

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/mirror.h"

namespace mrx6 {

namespace {

// The side plates of a bent piece by the end-plate split: one or two plates each side; none otherwise.
Mirror_Face_Pieces By_Plates(const Mirror_Part& m) {
  // With a split of 2 the pieces 3 and 4 stay in the set of plate 1, and the last side plate
  // becomes number 5.
  const int16_t split = m.end_plate_split;
  if (split == 1) return Mirror_Turned({Piece_Bits({1, 3}), Piece_Bits({2, 4})});
  if (split == 2) return Mirror_Turned({Piece_Bits({1, 3, 4}), Piece_Bits({2, 5})});
  return {};
}

}  // namespace

Mirror_Face_Pieces Elbow_Mirror(const Mirror_Part& m) {
  if (m.end_2_wrapped) {
    // The wrap-around closes the far end: the outer pieces follow the split of the end plate.
    const int16_t split = m.end_plate_split;
    // Each further split adds the next piece number to the second set; a value outside 1 to 3
    // leaves piece 2 alone.
    const uint32_t by_split = split == 1   ? Piece_Bits({2, 3})
                              : split == 2 ? Piece_Bits({2, 3, 4})
                              : split == 3 ? Piece_Bits({2, 3, 4, 5})
                                           : Piece_Bits({2});
    return Mirror_Turned({Piece_Bits({1}), by_split});
  }
  return By_Plates(m);
}

Mirror_Face_Pieces Taper_Elbow_Mirror(const Mirror_Part& m) {
  const int16_t division = m.division;
  const int16_t part = m.part;
  if (division == 1) return By_Plates(m);
  if (division == 2) {
    if (part == 1) return Mirror_Turned({Piece_Bits({1, 3}), Piece_Bits({2, 4})});
    // The second part exchanges the two sets of the first.
    if (part == 2) return Mirror_Turned({Piece_Bits({2, 4}), Piece_Bits({1, 3})});
  }
  return {};
}

Mirror_Face_Pieces Silencer_Elbow_Mirror(const Mirror_Part& m) {
  const int16_t division = m.division;
  const int16_t part = m.part;
  if (division == 1) return Mirror_Turned({Piece_Bits({1}), Piece_Bits({2})});
  if (division == 2) {
    // A part other than 1 or 2 gives an empty mask, so no piece is named for the back face.
    const uint32_t ura_left = part == 1 ? Piece_Bits({1}) : part == 2 ? Piece_Bits({2}) : 0;
    const uint32_t ura_right = part == 1 ? Piece_Bits({2}) : part == 2 ? Piece_Bits({1}) : 0;
    return Mirror_By_Side({ura_left, Piece_Bits({2})}, {ura_right, Piece_Bits({1})});
  }
  return Mirror_By_Side({0, Piece_Bits({2})}, {0, Piece_Bits({1})});
}

}  // namespace mrx6
