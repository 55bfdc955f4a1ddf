/*
 * Runs the remap function of the item's own shape on the entered sizes, the block's slots and the
 * run's counts and offsets.
 */
#include "mrx6/development/core/size_remap.h"

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/item.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6 {

void Size_Remap::Turn_End_For_End() {
  using namespace Sym;
  // Reads the entered sizes, not the slots, so the swap needs no temporary: W1 300, W2 400 become
  // 400, 300.
  Take({{W1, W2}, {H1, H2}, {W2, W1}, {H2, H1}, {F1, F2}, {F2, F1}});
}

void Size_Remap::Offsets_Turned() { Offsets(-Top_Offset(0), -Bottom_Offset(0)); }

Size_Remap Run_Size_Remap(const Item_Size& entered, std::array<double, 70>& block) {
  // Only the counts are copied; the rest are references and must outlive the result.
  return {.entered = entered,
          .slots = block,
          .divisions = Bunkatu_Su[0],
          .parts = Part_Count[0],
          .part = Part_Count[1],
          .tops = Tenchi_Top,
          .bottoms = Tenchi_Bottom};
}

void Tenkai_Size_Remap(const Item_Size& entered, std::array<double, 70>& block) {
  // A shape without a remap function leaves the block unchanged.
  if (const Size_Remap_Fn remap = Family_Rows_Of(Development_Item().shape).size_remap) {
    Size_Remap r = Run_Size_Remap(entered, block);
    remap(r);
  }
}

}  // namespace mrx6
