// State that every figure procedure shares with the figure layer: the form that receives the drawing,
// the governing size of the figure being drawn, and the type of the item size block a figure is handed.
#pragma once
#include <array>
#include <cstddef>

namespace vb {
class Form;
}

namespace mrx6 {

// The form whose picture Pic1 receives the figure being drawn and whose control arrays Size, LabelN and
// Fugou are moved onto the dimension lines: Input_F, InputMF_F, Input_Blk_K_F, Print_F, PrintBK_F, an
// opening form or the development window. Set by the form that shows the figure.
extern vb::Form* Target_Form;

// The governing size B of the current figure in millimetres, as a rule the largest of a list of the
// item's sizes; set by each figure procedure before its first scaled drawing call.
extern float Scale_BaseSize;

// The item size block: 70 slots; slot k of the first 41 holds the value of dimension symbol k.
inline constexpr int Item_Size_Slots = 70;
using Item_Size = std::array<double, Item_Size_Slots>;

// The item's sizes as a figure's run finds them (what the check and the earlier steps of the pass left
// in the item), read by name: `item[Sym::H1]`. The dispatcher hands it to a figure that asks for it,
// so that a figure reads the item it is given, not the size block.
class Figure_Item {
 public:
  explicit constexpr Figure_Item(const Item_Size& sizes) : sizes_(&sizes) {}
  constexpr double operator[](int symbol) const { return (*sizes_)[static_cast<std::size_t>(symbol)]; }

 private:
  const Item_Size* sizes_;
};

// The item of the figure being drawn, as its drawing call handed it to the figure: the figure layer's
// readings of the item's sizes (the scale ladders keyed on its W1, H1, L1 and L4) read it. The dispatcher
// holds it for each figure's run; none (nullptr) outside one.
const Figure_Item* Drawn_Item();
class Drawn_Item_Held {
 public:
  explicit Drawn_Item_Held(const Figure_Item& item);
  ~Drawn_Item_Held();
  Drawn_Item_Held(const Drawn_Item_Held&) = delete;
  Drawn_Item_Held& operator=(const Drawn_Item_Held&) = delete;

 private:
  const Figure_Item* was_;
};

// The hopper's length less 40, stored by the hopper figure while a hopper is printed.
extern double Hopper_PrintLength;

void Reset_Figure_State();

}  // namespace mrx6
