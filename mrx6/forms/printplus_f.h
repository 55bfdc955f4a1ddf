// The picture-holder form of the report sheets: Pic_Maru carries the legend of the round duct list,
// the port lettering of the round branch fittings (about 7.2 by 1.1 inches).
#pragma once
#include "platform/forms/form.h"

namespace mrx6 {

class PrintPlus_F_Form : public vb::Form {
 public:
  PrintPlus_F_Form();
  vb::PictureBox Pic_Maru{this, "Pic_Maru"};
};

inline auto& PrintPlus_F = vb::DefaultInstance<PrintPlus_F_Form>("PrintPlus_F");

}  // namespace mrx6
