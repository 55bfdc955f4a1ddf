// The sketch of the straight pieces and the chamber: 定尺, 短管, ﾁｬﾝﾊﾞｰ, 勾配_直管 and 勾配_短管. It is a
// plan of the duct with the length L to the right and the width W upwards, the model origin at the lower
// left corner; it returns the sizes the item keeps and leaves the values registration, the
// job-spec check and the area label read: the largest sizes, the seam-check length, the piece length,
// the reinforcement lists and the accessory entries.
#pragma once

#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

// W and H the duct's section, L its length (for 定尺 and 勾配_直管 the standard length the check takes
// from the entry form), S the rise of the sloped plate (0 for the unsloped shapes). The shape is
// Shape_Name.
Figure_Worked Byouga_Tyokkan(double& W, double& H, double& L, double& S);
// What the sketch works out from the same sizes before it draws, and what it runs first: the sizes the
// item keeps, the reinforcement enables, the largest sizes, the seam-check and developed lengths, the piece length
// and the panels of the vertical reinforcement. The frames of the entry form are no concern of it.
Figure_Worked Tyokkan_Sizes(double W, double H, double L, double S);
// The section of 勾配_短管 beside the plan on the entry form, from the plan's W, H and S and the slope
// direction.
void Byouga_KoubaiTankan_Side(double W, double H, double S);

// The sketch under each of the five shape names; 勾配_短管 adds its section off the printed sheet.
void Register_Straight_Figures();

}  // namespace mrx6
