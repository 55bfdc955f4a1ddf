#include "mrx6/forms/print_f.h"

namespace mrx6 {

// The sheet pictures are built with the forms; the report menu's own controls come with the report run.
Print_F_Form::Print_F_Form() = default;
PrintBK_F_Form::PrintBK_F_Form() = default;

}  // namespace mrx6
