// The sizes of the item being entered. The entry forms (the square shapes' Input_F, the secondary materials'
// and round fittings' InputMF_F, the blocks' Input_Blk_K_F) type into one block: an item is entered on one
// of them at a time, and what one form's checks leave is what its sketch, its registration and the opening
// forms read. The program's start-up makes the block and hands it to the three (Entry_Sizes_Hand); each
// build of a form is given it again, so it outlives a form's unload as the item outlives the form showing it.
#pragma once
#include <memory>

#include "mrx6/common/figure_state.h"

namespace vb {
class Form;
}

namespace mrx6 {

// What an entry form holds beside its controls: the block it was handed.
class Sized_Form {
 public:
  virtual ~Sized_Form() = default;
  // The block; a form the start-up handed none to is a RuntimeError naming the form.
  Item_Size& Sizes() const;
  std::shared_ptr<Item_Size> Size_Block;
};

// Makes a block of sizes, all 0, and hands it to the three entry forms, the instances loaded now and every
// build after; it replaces the block handed before. Returns it.
std::shared_ptr<Item_Size> Entry_Sizes_Hand();

// The block of a form the figures draw on (Target_Form): an entry form's own; nullptr for another form.
Item_Size* Sizes_Of_Form(vb::Form& form);

}  // namespace mrx6
