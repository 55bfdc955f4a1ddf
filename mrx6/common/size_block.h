// Sizes moved into an item size block when an item is not entered by hand: from a stored item being
// recomputed, from the redraw of a single-item report sheet, and the clearing before a sketch rereads its
// sizes. Each is handed the block it writes (the entry form hands its own, the printed sheet its own).
// Their whole value lies in the slot numbers, which figures, checks, developments and item records share.
#pragma once
#include <array>
#include <functional>

#include "mrx6/common/figure_state.h"

namespace mrx6 {

// The named sizes of a stored item, filled by the item recomputation from the loaded item and handed to
// the shape's figure procedure. Only the sizes that reach the size block are named here; the item
// records add the further values of their shapes.
struct Item_Args_Block {
  std::array<double, 4> W{}, H{}, L{}, F{};  // W1..W4, H1..H4, L1..L4, F1..F4
  std::array<double, 12> R{};                // R1..R12
  std::array<double, 7> C{};                 // C1..C7
  std::array<double, 3> S{};                 // S1..S3
};
extern Item_Args_Block Item_Args;

// Makes the size block it is given, as it stands, the remembered sizes of the satellite checks
// (Sumi_Size); points at Sumi_Size_Keep_Slots.
extern std::function<void(const Item_Size&)> Sumi_Size_Keep;

// The size block it is given (the entry form hands its own) from Item_Args: W/H pairs to 0-7, F to
// 8-11, L to 12-15, R1..R9 to 16-24, S to 28-30, C to 31-37, slot 41 to 0, then Sumi_Size_Keep of that
// block. R10..R12 (25-27) are left alone: the figure procedure that runs next takes them from Item_Args
// itself.
void Size_Block_FromLoad(Item_Size& sizes);
// Slots 0-19, 28, 29 and 31-36 of the printed item's sizes (Print_Size) into the size block it is given
// (the printed sheet's redraw hands its own).
void Size_Block_FromPrint(Item_Size& sizes);
// Slots 0-38 and 41-51 of the size block it is given to 0; slots 39, 40 and 52-69 keep their values.
void Size_Block_Clear(Item_Size& sizes);

void Reset_Size_Block_State();

}  // namespace mrx6
