#include "mrx6/development/elbow/drop_taper.h"

#include "mrx6/development/elbow/drop_inner.h"
#include "mrx6/development/elbow/plates.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

std::string Ochi_Fold_Mode(int16_t index, double drop) {
  if ((index == 1 && drop > 0) || (index == 2 && drop < 0)) return "Ori_A";
  if ((index == 1 && drop < 0) || (index == 2 && drop > 0)) return "Ori_B";
  return "";
}

void Tenkai_Erubo_OchiTaperR(const Size_View& s, int16_t& index, double& outAngle, double& outX, double& outY) {
  const std::string mode = Ochi_Fold_Mode(index, Erubo_Drop);
  if (mode.empty()) {
    // A flat plate has no fold to lay the taper about; the driver develops it flat.
    throw Tenkai_Error(Tenkai_Msg::Drop_Taper_No_Drop, index);
  }
  Tenkai_Erubo_OchiFan(s, mode == "Ori_A" ? Ochi_Apex::Taper_A : Ochi_Apex::Taper_B, index, outAngle, outX, outY);
}

}  // namespace mrx6
