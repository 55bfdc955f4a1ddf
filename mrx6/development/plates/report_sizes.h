// The round cut plate's report sizes (the descriptor's size_report): its width is its diameter R1.
#pragma once
#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

Part_Report_Sizes Cut_Round_Report_Sizes(const Size_View& s);

}  // namespace mrx6
