/*
 * Looks up the two sets of pieces for one part of an S pipe divided in two or three: each rule
 * holds a constant table with a row per part, and By_Part picks the row by part number and the
 * half of the row by the division side.
 */
#include "mrx6/development/s_pipe/mirror.h"

#include <span>

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/mirror.h"

namespace mrx6 {

namespace {

// Each part of a divided S pipe turns its own way, by the direction of the division.
struct Part_Faces {
  Mirror_Face_Pieces left, right;
};

// Part numbers start at 1, so part 2 reads row 1. A part outside the table, or a side other than 左
// or 右, gives an empty result, not an error.
Mirror_Face_Pieces By_Part(std::span<const Part_Faces> parts, const Mirror_Part& m) {
  const int16_t part = m.part;
  if (part < 1 || part > static_cast<int>(parts.size())) return {};
  const Part_Faces& f = parts[static_cast<std::size_t>(part - 1)];
  if (m.division_side == "左") return f.left;
  if (m.division_side == "右") return f.right;
  return {};
}

}  // namespace

Mirror_Face_Pieces S_Split2_Mirror(const Mirror_Part& m) {
  static constexpr Part_Faces Two[] = {
      {{Piece_Bits({1, 3}), Piece_Bits({2, 4})}, {Piece_Bits({2, 4}), Piece_Bits({1, 3})}},
      {{Piece_Bits({2, 4}), Piece_Bits({1, 3})}, {Piece_Bits({1, 3}), Piece_Bits({2, 4})}},
  };
  return By_Part(Two, m);
}

Mirror_Face_Pieces S_Split3_Mirror(const Mirror_Part& m) {
  // The middle part has the same sets for both sides; the outer two swap theirs.
  static constexpr Part_Faces Three[] = {
      {{Piece_Bits({1, 3}), Piece_Bits({2, 4})}, {Piece_Bits({2, 4}), Piece_Bits({1, 3})}},
      {{Piece_Bits({1, 4}), Piece_Bits({2, 3})}, {Piece_Bits({1, 4}), Piece_Bits({2, 3})}},
      {{Piece_Bits({2, 4}), Piece_Bits({1, 3})}, {Piece_Bits({1, 3}), Piece_Bits({2, 4})}},
  };
  return By_Part(Three, m);
}

}  // namespace mrx6
