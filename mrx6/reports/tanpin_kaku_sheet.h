// The single-item sheet 単品図_角: one cell block per square (and square-entered round) item of the
// current job whose input date is chosen for printing, nine blocks to a printed page, each with the
// item's sketch redrawn from its stored sizes, its title, number, materials, thicknesses, quantity,
// area formula, reinforcement and seam texts. The items of one block group share one cell block.
#pragma once
#include <cstdint>

namespace mrx6 {

// Fills the sheet for Bukken_ID. An item whose rows are incomplete is skipped; when any was, the sheet
// is finished without it and the failure, naming the items, reaches the report run (message 30).
void Print_Tanpin_Kaku(int16_t unused = 0);

}  // namespace mrx6
