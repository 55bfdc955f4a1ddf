/*
 * Lets three entry forms work on one block of sizes through shared ownership; Sizes throws when a
 * form holds no block, while Sizes_Of_Form returns null.
 */
#include "mrx6/forms/entry_sizes.h"

#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/inputmf_f.h"
#include "platform/forms/form.h"
#include "platform/text/error.h"

namespace mrx6 {

Item_Size& Sized_Form::Sizes() const {
  if (!Size_Block) {
    // Sized_Form does not derive from vb::Form, so the name is reached by a cross-cast that may
    // give null.
    const auto* form = dynamic_cast<const vb::Form*>(this);
    throw vb::RuntimeError((form ? form->Name : std::string("an entry form")) +
                           " was handed no size block: the program's start-up hands it one");
  }
  return *Size_Block;
}

std::shared_ptr<Item_Size> Entry_Sizes_Hand() {
  auto block = std::make_shared<Item_Size>();  // value-initialised: every size 0
  // Captured by value, so the callback itself keeps the block alive for builds after this function
  // returns.
  const auto give = [block](vb::Form& f) {
    if (auto* sized = dynamic_cast<Sized_Form*>(&f)) sized->Size_Block = block;
  };
  Input_F.Hand_Each_Build(give);
  InputMF_F.Hand_Each_Build(give);
  Input_Blk_K_F.Hand_Each_Build(give);
  return block;
}

Item_Size* Sizes_Of_Form(vb::Form& form) {
  auto* sized = dynamic_cast<Sized_Form*>(&form);
  // Also null for an entry form not yet handed a block; the caller gets no ownership.
  return sized != nullptr ? sized->Size_Block.get() : nullptr;
}

}  // namespace mrx6
