// The louvre chamber ｶﾞﾗﾘﾁｬﾝﾊﾞｰ: from end 1 (W1 × H1) a straight part S1 long, then a sloped part up to
// end 2 (W2 × H2), whose lower edge stands S2 above end 1's; drawn from the front, with the end view on
// the square-duct entry form.
#pragma once

#include "mrx6/common/figure_state.h"

namespace mrx6 {

// The sizes in the order the check and the report hand them over, stored into their slots first.
// `item` the item's sizes, whose ends' W and H the flange-angle entries take.
void Byouga_Garari(double& W1, double& H1, double& W2, double& H2, double& L, double& S1, double& S2, double& C1,
                   const Figure_Item& item);
// What the figure works out from the same sizes before it draws, and runs first (its item keeps the
// sizes: the dispatcher stores them, Register_Kept_Figure): the largest sizes, and on the entry form
// end 1's 天地 frame, its default and end 1's offsets.
void Garari_Sizes(double W1, double H1, double W2, double H2, double L, double S1, double S2, double C1);
// The view from end 2: end 1's face and end 2's box moved across by end 1's top offset, joined corner
// to corner, hidden edges dashed.
void Byouga_Garari_Side(double W1, double H1, double W2, double H2, double S2);

}  // namespace mrx6
