// The development entry of the divided beam wrap's row.
#pragma once
#include "mrx6/common/tenkai_row.h"

namespace mrx6 {

// Three parts: an elbow end, the U pipe (proc2), the other elbow end. Each end is the variable elbow's
// bent piece (proc) when its angle is not 90, else the elbow by its R slot; each part at its own scale.
void Beam_Wrap_In_Three_Entry(Tenkai_Run& run, const Tenkai_Row& row);

}  // namespace mrx6
