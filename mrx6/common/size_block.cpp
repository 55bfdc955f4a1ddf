/*
 * Moves sizes by slot number into a block the caller owns, leaving the slots outside each
 * routine's ranges as they were. Loading reads the shared Item_Args, which must be filled
 * beforehand; the print copy reads Print_Size.
 */
#include "mrx6/common/size_block.h"

#include <cstddef>

#include "mrx6/common/entry_satellites.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"

namespace mrx6 {

Item_Args_Block Item_Args;
std::function<void(const Item_Size&)> Sumi_Size_Keep = Sumi_Size_Keep_Slots;

void Size_Block_FromLoad(Item_Size& sizes) {
  const Item_Args_Block& a = Item_Args;
  for (int k = 0; k < 4; ++k) {
    sizes[2 * k] = a.W[k];  // W1 0, W2 2, W3 4, W4 6
    sizes[2 * k + 1] = a.H[k];
    sizes[8 + k] = a.F[k];
    sizes[12 + k] = a.L[k];
  }
  for (int k = 0; k < 9; ++k) sizes[16 + k] = a.R[k];
  for (int k = 0; k < 3; ++k) sizes[28 + k] = a.S[k];
  for (int k = 0; k < 7; ++k) sizes[31 + k] = a.C[k];
  sizes[41] = 0;
  // Runs last, so the hook sees the finished block, slot 41 included; an empty hook is skipped,
  // since calling one would throw.
  if (Sumi_Size_Keep) Sumi_Size_Keep(sizes);
}

void Size_Block_FromPrint(Item_Size& sizes) {
  auto copy = [&sizes](int from, int to) {
    for (int k = from; k <= to; ++k) sizes[k] = Print_Size[k];
  };
  copy(0, 19);
  copy(28, 29);
  copy(31, 36);
}

void Size_Block_Clear(Item_Size& sizes) {
  for (std::size_t k = 0; k <= 51; ++k)
    if (k != 39 && k != 40) sizes[k] = 0.0;
}

// Restores the hook too, so a replacement's captures do not outlive their owner.
void Reset_Size_Block_State() {
  Item_Args = {};
  Sumi_Size_Keep = Sumi_Size_Keep_Slots;
}

}  // namespace mrx6
