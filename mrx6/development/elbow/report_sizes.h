// The elbows' report sizes (the descriptor's size_report): an elbow is developed from its far end, so its
// report takes end 2 as its first end.
#pragma once
#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

Part_Report_Sizes Elbow_Report_Sizes(const Size_View& s);

}  // namespace mrx6
