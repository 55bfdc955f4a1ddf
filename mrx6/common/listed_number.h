// A number a list shows of a stored row (the item lists of the entry form and of the hand-over).
#pragma once

#include "platform/db/recordset.h"

namespace mrx6 {

// The field's number, Null as 0. A text there that is no number (a row written by hand or damaged) lists
// as a Null does: the list shows the job's other rows, and whatever reads that row to use it (the load,
// the hand-over) refuses it by name.
double Listed_Number(const db::Field& f);

}  // namespace mrx6
