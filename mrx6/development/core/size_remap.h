// The size remap: moves the entered sizes of the item into the slots that the development of the current
// part reads. Elbows are turned end for end, the parts of divided items get the sizes of their piece in
// the slots of a whole one (ends in W1-H2, radii in R1 and R2, offsets in F1 and F2, top and bottom
// offsets in the part's own slots), straight ducts lose their flange margins, and branch legs their
// set-backs (core/arm_remap.h). Each family's remap stands in its folder (<stem>/size_remap.cpp) and
// the descriptor names it (size_remap); it is given what it works on (Size_Remap) and writes only the
// slots it is given. The run's remap takes the function of the item's own shape (Development_Item), so a part
// that the run develops under another name is still remapped as its item.
//
// Slots are written from the entered sizes, so a second call for the same part gives the same result,
// except where a case reads the slots themselves (the straight family takes its flange margins off again).
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "mrx6/common/development_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/item.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

// What a remap works on: the item's sizes as entered, the slots the part's development reads, the
// item's division count, the part count and the part being developed (1 for the first), and the top and
// bottom offsets of ends 1-4 as the entry set them for the part.
struct Size_Remap {
  const Item_Size& entered;
  std::array<double, 70>& slots;
  int16_t divisions = 0;
  int parts = 0;
  int part = 0;
  const std::array<double, 4>& tops;
  const std::array<double, 4>& bottoms;

  // Entered slot j; slot k of the part.
  double I(int j) const { return entered[static_cast<std::size_t>(j)]; }
  double& T(int k) { return slots[static_cast<std::size_t>(k)]; }
  // Slot `to` takes slot `from` of the entered sizes.
  struct Move {
    int8_t to;
    int8_t from;
  };
  void Take(std::initializer_list<Move> moves) {
    for (Move m : moves) T(m.to) = I(m.from);
  }
  // Slots set back to their entered values (undoing what an earlier call left there).
  void Restate(std::initializer_list<int> which) {
    for (int k : which) T(k) = I(k);
  }
  void Zero(std::initializer_list<int> which) {
    for (int k : which) T(k) = 0.0;
  }
  void Offsets(double top, double bottom) {
    T(Size_Slot::Tenchi_Top) = top;
    T(Size_Slot::Tenchi_Bottom) = bottom;
  }
  // The part's top and bottom offset of end i (0-3) as the entry set them.
  double Top_Offset(int i) const { return tops[static_cast<std::size_t>(i)]; }
  double Bottom_Offset(int i) const { return bottoms[static_cast<std::size_t>(i)]; }
  // The steps the elbows and the sloped elbows share: ends 1 and 2 and the offsets F1 and F2 change
  // places; the part's top and bottom offsets are taken with their sign turned.
  void Turn_End_For_End();
  void Offsets_Turned();
};

// The run's remap of the current part: the item's sizes as entered into the development's slots of the
// block it is handed, by the function the descriptor of the item's shape names.
void Tenkai_Size_Remap(const Item_Size& entered, std::array<double, 70>& block);
// The remap the run hands a family: the item's entered sizes, the block's slots, the run's division and
// part counts, offsets.
Size_Remap Run_Size_Remap(const Item_Size& entered, std::array<double, 70>& block);

namespace remap {
// Shape names are matched as exact texts.
inline bool Is_Any(const std::string& name, std::initializer_list<std::string_view> names) {
  for (std::string_view n : names) {
    if (name == n) return true;
  }
  return false;
}
}  // namespace remap

}  // namespace mrx6
