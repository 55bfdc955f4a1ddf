// The development entries of the elbows' rows.
#pragma once
#include "mrx6/common/tenkai_row.h"

namespace mrx6 {

// By Bunkatu_Su: one part of the elbow (proc), or as many parts as the count, each a piece of the
// variable elbow (proc2) over its share of the arc; more pieces than the development keeps parts is a
// development error.
void Elbow_Entry(Tenkai_Run& run, const Tenkai_Row& row);
// By Bunkatu_Su: one part of the taper elbow (proc), or its two pieces (proc2); any other count nothing.
void Taper_Elbow_Entry(Tenkai_Run& run, const Tenkai_Row& row);
// By Bunkatu_Su: the silencer elbow whole (proc), or its two pieces (proc2); any other count nothing.
void Silencer_Elbow_Entry(Tenkai_Run& run, const Tenkai_Row& row);

}  // namespace mrx6
