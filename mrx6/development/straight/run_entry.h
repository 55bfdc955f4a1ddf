// The development entries of the straight ducts' rows.
#pragma once
#include "mrx6/common/tenkai_row.h"

namespace mrx6 {

// Ears 1, then the straight duct's procedure, or its wrap-around procedure (proc2) when end 1 or end 2 is
// ｸﾞﾙ巻き; one part.
void Straight_Entry(Tenkai_Run& run, const Tenkai_Row& row);
// As Straight_Entry, then a closing plate per blanked end whose joint takes one, each a part of its own.
void Chamber_Entry(Tenkai_Run& run, const Tenkai_Row& row);

}  // namespace mrx6
