// The size remap: moves the entered sizes of the item into the slots that the development of the current
// part reads. Elbows are turned end for end, the parts of divided items get the sizes of their piece in
// the slots of a whole one (ends in W1-H2, radii in R1 and R2, offsets in F1 and F2, top and bottom
// offsets in the part's own slots), straight ducts lose their flange margins, and branch legs their
// set-backs (core/arm_remap.h). Each family's remap stands in its folder (<stem>/size_remap.cpp) and
// the descriptor names it (size_remap); the remap takes the function of the item's own shape,
// Shape_Name, so a part that the run develops under another name is still remapped as its item.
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
#include "mrx6/sketch/size_slots.h"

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
  T(Size_Slot::Tenchi_Top) = top;
  T(Size_Slot::Tenchi_Bottom) = bottom;
}
// The part's top and bottom offset of end i (0-3) as the entry set them.
double Top_Offset(int i);
double Bottom_Offset(int i);
// The part being developed (1 for the first).
int Remap_Part();
// The steps the elbows and the sloped elbows share: ends 1 and 2 and the offsets F1 and F2 change
// places; the part's top and bottom offsets are taken with their sign turned.
void Turn_End_For_End();
void Offsets_Turned();
// Shape names are matched as exact texts.
inline bool Is_Any(const std::string& name, std::initializer_list<std::string_view> names) {
  for (std::string_view n : names) {
    if (name == n) return true;
  }
  return false;
}
}  // namespace remap

}  // namespace mrx6
