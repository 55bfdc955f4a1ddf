#include "mrx6/forms/printplus_f.h"

namespace mrx6 {

PrintPlus_F_Form::PrintPlus_F_Form() {
  Caption = "PrintPlus_F";
  // 7.2 x 1.1 inches at 1440 twips an inch.
  Pic_Maru.Move(0, 0, 10368, 1584);
  Pic_Maru.BorderStyle = 0;
  // 7.5 x 0.85 inches.
  Pic_Kaikou.Move(0, 0, 10800, 1224);
  Pic_Kaikou.BorderStyle = 0;
}

}  // namespace mrx6
