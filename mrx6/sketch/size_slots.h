// The dimension-slot map: for the current shape (or kind of secondary material, round fitting, hood or
// block duct), the entry box that carries each dimension symbol, 99 for the symbols the shape lacks.
// Input checks, figures, item loaders and reports address a dimension as Size(Size_Map[k]) of the form
// in use; box 99 is the spare box every entry form has, so an absent symbol needs no test.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "mrx6/common/figure_state.h"

namespace mrx6 {

// The 41 dimension symbols in their fixed order. Entry k of the map (and slot k of the item size block)
// belongs to symbol k.
namespace Sym {
enum : int {
  W1, H1, W2, H2, W3, H3, W4, H4,
  F1, F2, F3, F4,
  L1, L2, L3, L4,
  R1, R2, R3, R4, R5, R6, R7, R8, R9, R10, R11, R12,
  S1, S2, S3,
  C1, C2, C3, C4, C5, C6, C7,
  Sita1, Sita2, UP,
};
}  // namespace Sym
inline constexpr int Size_Symbol_Count = 41;

// The slots of the item size block past the 41 symbols (slots 41-51 are stored with the item), and the
// two the development copy adds: the part's top and bottom offset, from Tenchi_Top and Tenchi_Bottom.
namespace Size_Slot {
enum : int {
  SitaR1 = 41, SitaR2, SitaR3, SitaR4, SitaR5, SitaR6, SitaR7, SitaR8,
  R1_Max, R2_Max, Sin_Fure,
  Tenchi_Top, Tenchi_Bottom,
};
}  // namespace Size_Slot

// Slots that a shape family fills with a quantity of its own, in the development copy or as entered.
// 6面ﾎﾞｯｸｽ, 5面ﾎﾞｯｸｽ: the face lengths of the side plates across W and along L (the development's size
// preparation copies W1 and L1 there before it corrects slots 0 and 12).
namespace Box_Slot {
enum : int { W_Face = 2, L_Face = 13 };
}
// BL5面ﾎﾞｯｸｽ: the strip below the open edge of the L × H sides, as entered in the R1 box.
namespace BL5_Slot {
enum : int { Extension = 16 };
}
// BL6面ﾎﾞｯｸｽ: the fold margin of the collar's open end, as entered in the R1 box.
namespace BL6_Slot {
enum : int { Fold = 16 };
}
// BL boxes: W, H and L with the first (_C1) or the second (_C2) of the item's BL size corrections added.
namespace BL_Slot {
enum : int { W_C1 = 64, W_C2, H_C1, H_C2, L_C1, L_C2 };
}
// The box index that stands for "the shape has no such symbol": the spare box Size(99).
inline constexpr int16_t Spare_Box = 99;

// Entry k: the box index that carries symbol k for the current shape, or 99.
extern std::array<int16_t, Size_Symbol_Count> Size_Map;
// The last box index in use by the current shape; kept when no table lists the name.
extern int16_t Size_Last;
// The same for the block entry form only (0 when its shape name is not a block shape).
extern uint16_t Blk_Size_Last;

// The symbol's name as the tables write it ("W1", "Sita1", "UP"), and the caption that the box label
// shows ("θ" for both angles, the name otherwise).
std::string_view Size_Symbol_Name(int k);
std::string_view Size_Symbol_Caption(int k);
// The symbol index of a name, -1 for none.
int Size_Symbol_Index(std::string_view name);

// Rebuilds Size_Map (and, when a name matches, Size_Last and Blk_Size_Last) from Shape_Name (the size
// slots of its registered family's row), the four kind names of the secondary-material form and
// Input_Form_Name; a family's rule of the boxes reads the item's sizes in `sizes`, the block of the form
// or printed sheet that shows the shape ("２又_R-S" takes its further boxes from F3 and F4 and may set
// Fure_Kind). Unless Print_Mode is "True" it then writes each symbol's caption into LabelN of
// Target_Form and sets the widths of its boxes 0 to Size_Last.
void Set_SizeSlots(const Item_Size& sizes);

void Reset_Size_Slots_State();

}  // namespace mrx6
