// The curved side plates of the S pipes' bends (the descriptor's curved_side): each S pipe cuts its long
// edges by its own rule, the divided S pipes' bends by the variable elbow's rule their radii choose. The
// cornered, drum and middle-straight pipes may leave a straight lead next to a connection end unseamed.
#pragma once
#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/side_cuts.h"

namespace mrx6 {

inline constexpr Curved_Sides S_Round_Sides{.cut_rule = &TumaR_Cut_SR, .tabled_ribs = true};
inline constexpr Curved_Sides S_Inner_Corner_Sides{
    .cut_rule = &TumaR_Cut_SUchikaku, .seamless_leads = true, .tabled_ribs = true};
inline constexpr Curved_Sides S_Both_Corners_Sides{.cut_rule = &TumaR_Cut_SRyokaku,
                                                   .seamless_leads = true,
                                                   .seamed_middle = true,
                                                   .allowance_above = true,
                                                   .allowance_below = true};
inline constexpr Curved_Sides S_Drum_Sides{
    .cut_rule = &TumaR_Cut_STaiko, .seamless_leads = true, .allowance_below = true};
inline constexpr Curved_Sides S_Middle_Straight_Sides{.cut_rule = &TumaR_Cut_SR,
                                                      .seamless_leads = true,
                                                      .seamed_middle = true,
                                                      .middle_straight = true,
                                                      .tabled_ribs = true};
inline constexpr Curved_Sides Divided_S_Bend_Sides{.cut_by_radii = true, .computed_ribs = true};

}  // namespace mrx6
