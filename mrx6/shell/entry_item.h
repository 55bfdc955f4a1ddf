// The entry form's side of the item value (mrx6/common/item.h): the item the entry form Input_F holds,
// and the classification of it, which the entry form starts whenever a joint, the material, a thickness
// or the job's specification changes.
#pragma once
#include <string>

#include "mrx6/common/item.h"

namespace mrx6 {

class Input_F_Form;

// The item as the entry form `f` holds it: its shape and stored sizes (the form's size block, which the
// checks filled), each end's joint, steel size and blank plate, the plates, seams, rib, quantity and
// numbers, and which of its boxes the form shows.
Item Item_Of_Entry_Form(const Input_F_Form& f);

// The hand the entry form `f` gives its item as stored ("右", "左"): 左 only where the left button alone is
// down. Registration stores it by this name and the item carries it so.
std::string Entry_Direction(const Input_F_Form& f);

// The item on the entry form becomes the one the development works on, when the form stands (a form
// not yet built holds no item and is not built for it).
void Development_Item_Of_Entry_Form();

// Classifies the item the entry form holds (the hook Kei_Classify of mrx6/shell/spec_refresh.h, when it
// is set): the development is given the item; the form's development button is enabled.
void Classify_Entry_Item();

}  // namespace mrx6
