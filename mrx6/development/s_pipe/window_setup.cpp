/*
 * Shows the two end-plate lengths in the development window, whatever sizes were entered.
 */
#include "mrx6/development/s_pipe/window_setup.h"

#include "mrx6/common/numeric.h"
#include "mrx6/development/core/window_values.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

void S_Pipe_End_Lengths(Purazuma_F_Panel& f, const Size_View&) {
  // Round_Off's -2 keeps two decimals, so 123.456 shows as 123.46.
  f.L_TumaLong_Size[0].Caption = vb::CStr(Round_Off(TumaLong_UchiR, -2));
  f.L_Tuma[2].Visible = true;
  f.L_TumaLong_Size[1].Caption = vb::CStr(Round_Off(TumaLong_SotoR, -2));
  f.L_Tuma[3].Visible = true;
  f.F_TumaLong.Visible = true;
}

}  // namespace mrx6
