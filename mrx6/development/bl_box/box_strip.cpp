#include "mrx6/development/bl_box/box_strip.h"

#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

// The divided box's halves meet on the double joining seam: an ear on each unseamed piece where that seam
// is above 0, and the pieces always kept.
void BL6_Split_Strip_Ends(double freeStart, double freeEnd, Strip_Ends& out) {
  out = {};
  out.es = out.ee = TunagiHazeSiro_W > 0 ? Tuma_Set.Boxﾊｾﾞ抜きミミ : 0;
  out.fs = freeStart, out.fe = freeEnd;
}

void BL5_Strip_Ends(double freeStart, double freeEnd, Strip_Ends& out) {
  out = {};
  Five_Face_Strip_Ears(out);
  if (Joining_Seams_Set()) out.fs = freeStart, out.fe = freeEnd;
}

}  // namespace mrx6
