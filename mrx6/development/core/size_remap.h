// The size remap: moves the entered sizes of the item into the slots that the development of the current
// part reads. Elbows are turned end for end, the parts of divided items get the sizes of their piece in
// the slots of a whole one (ends in 0-3, radii in 16 and 17, offsets in 8 and 9, top and bottom offsets
// in 52 and 53), straight ducts lose their flange margins, and branch legs their set-backs
// (core/arm_remap.h). The remap takes the row of the item's own shape, Shape_Name, from its family's
// descriptor (Size_Remap), so a part that the run develops under another name is still remapped as its
// item.
//
// Slots are written from Input_Size, so a second call for the same part gives the same result, except
// where a case reads Tenkai_Size itself (the straight family takes its flange margins off again).
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "mrx6/common/development_state.h"
#include "mrx6/common/figure_state.h"

namespace mrx6 {

void Tenkai_Size_Remap();

// The slot moves shared by the remap and the branch remap.
namespace remap {
inline double I(int j) { return Input_Size[static_cast<std::size_t>(j)]; }
inline double& T(int k) { return Tenkai_Size[static_cast<std::size_t>(k)]; }
// Slot `to` takes slot `from` of the entered sizes.
struct Move {
  int8_t to;
  int8_t from;
};
inline void Take(std::initializer_list<Move> moves) {
  for (Move m : moves) T(m.to) = I(m.from);
}
// Slots set back to their entered values (undoing what an earlier call left there).
inline void Restate(std::initializer_list<int> slots) {
  for (int k : slots) T(k) = I(k);
}
inline void Zero(std::initializer_list<int> slots) {
  for (int k : slots) T(k) = 0.0;
}
inline void Offsets(double top, double bottom) {
  T(52) = top;
  T(53) = bottom;
}
// Shape names are matched as exact texts.
inline bool Is_Any(const std::string& name, std::initializer_list<std::string_view> names) {
  for (std::string_view n : names) {
    if (name == n) return true;
  }
  return false;
}
}  // namespace remap

}  // namespace mrx6
