// The steps of the S-pipe sketch that its drawing files share: the dimension layout with its entry boxes,
// radius texts, top/bottom frames and printed end texts, and the developed length, division and
// horizontal reinforcement of S管_R. For the figure's own files only.
#pragma once
#include "mrx6/figures/s_pipe/s_pipe_figure.h"

namespace mrx6 {

// The dimension lines with their entry boxes (printed: their values), the boxes without a line and the
// radius texts of S管_R.
void SPipe_Dimensions(const SPipe_Sizes& s, const SPipe_Geometry& g, bool right);
// The top/bottom frames of the two ends, shown or hidden by kind (entry form only).
void SPipe_Tenchi_Frames(const SPipe_Sizes& s, SPipe_Kind kind, bool right);
// On a printed sheet, the joint codes of both ends and end 1's top/bottom text.
void SPipe_Print_End_Texts(const SPipe_Sizes& s, bool right);
// S管_R: the developed length, the division mark and joints, and the horizontal reinforcements.
// The developed length the check divides by and the division's joints, which the completion reads.
void SPipe_Length_And_Joints(const SPipe_Sizes& s, bool right);
// The division mark and the horizontal reinforcements, on the length the above worked out.
void SPipe_Division_And_Reinforcement(const SPipe_Sizes& s, bool right);

}  // namespace mrx6
