#include "mrx6/checks/check_options.h"

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/forms/input_f.h"

namespace mrx6 {

void Division_To_First() {
  auto& form = *Input_F;
  if (form.CB_Bunkatu.ListCount() > 0 && form.CB_Bunkatu.ListIndex != 0) {
    form.CB_Bunkatu.ListIndex = 0;
  } else {
    Bunkatu_Su[0] = 1;
  }
}

}  // namespace mrx6
