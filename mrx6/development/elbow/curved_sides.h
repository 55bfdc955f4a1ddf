// The curved side plates of the elbows' bends (the descriptor's curved_side): the plain and tapered
// elbows cut their long edges by the elbow's rule, the variable elbows by the rule their radii choose.
#pragma once
#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/side_cuts.h"

namespace mrx6 {

inline constexpr Curved_Sides Elbow_Sides{
    .cut_rule = &TumaR_Cut_Erubo, .station_ribs = true, .computed_ribs = true};
inline constexpr Curved_Sides Inner_Taper_Elbow_Sides{
    .cut_rule = &TumaR_Cut_Erubo, .inner_taper = true, .station_ribs = true, .computed_ribs = true};
inline constexpr Curved_Sides Outer_Taper_Elbow_Sides{.cut_rule = &TumaR_Cut_Erubo, .outer_taper = true};
inline constexpr Curved_Sides Double_Taper_Elbow_Sides{
    .cut_rule = &TumaR_Cut_Erubo, .inner_taper = true, .outer_taper = true};
inline constexpr Curved_Sides Variable_Elbow_Sides{.cut_by_radii = true, .computed_ribs = true};
// The variable elbow whose bent parts draw no worked-out ribs.
inline constexpr Curved_Sides Unribbed_Variable_Elbow_Sides{.cut_by_radii = true};

}  // namespace mrx6
