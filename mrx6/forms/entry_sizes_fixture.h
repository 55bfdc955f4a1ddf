// For a test fixture that drives the entry forms without the program's start-up: the forms are handed a
// block of sizes as the start-up hands them (Entry_Sizes_Hand), and the fixture holds it, so that a test
// reads what the checks and figures left on the form it typed into. A base of the fixture, so the block is
// handed when the fixture is made, before its SetUp uses a form. Header only, for test executables.
#pragma once
#include <initializer_list>
#include <memory>

#include "mrx6/forms/entry_sizes.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/inputmf_f.h"
#include "platform/forms/form.h"
#include "platform/text/error.h"

namespace mrx6::testing {

class Entry_Sizes_Handed {
 protected:
  // The block the entry forms were handed. A fixture that hands them another one after this (a SetUp of
  // its own calling Entry_Sizes_Hand) would leave the test reading a block no form types into: that is a
  // RuntimeError naming the form, not a quiet read of stale sizes.
  Item_Size& Entry_Sizes() const {
    const std::initializer_list<vb::FormHandleBase*> forms = {&Input_F, &InputMF_F, &Input_Blk_K_F};
    for (vb::FormHandleBase* handle : forms) {
      vb::Form* form = handle->Peek();
      if (form != nullptr && Sizes_Of_Form(*form) != entry_sizes_.get())
        throw vb::RuntimeError(handle->Name() + " holds another size block than the one the fixture handed");
    }
    return *entry_sizes_;
  }

 private:
  std::shared_ptr<Item_Size> entry_sizes_ = Entry_Sizes_Hand();
};

}  // namespace mrx6::testing
