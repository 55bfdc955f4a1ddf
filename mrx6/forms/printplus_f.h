// The picture-holder form of the report sheets: Pic_Maru carries the legend of the round duct list,
// the port lettering of the round branch fittings (about 7.2 by 1.1 inches); Pic_Kaikou the face
// numbering legend of the opening detail sheet (about 7.5 by 0.85 inches).
#pragma once
#include "platform/forms/form.h"

namespace mrx6 {

class PrintPlus_F_Form : public vb::Form {
 public:
  PrintPlus_F_Form();
  vb::PictureBox Pic_Maru{this, "Pic_Maru"};
  // The face numbering of the opening detail sheet: eight item kinds with their face numbers.
  vb::PictureBox Pic_Kaikou{this, "Pic_Kaikou"};
};

inline auto& PrintPlus_F = vb::DefaultInstance<PrintPlus_F_Form>("PrintPlus_F");

}  // namespace mrx6
