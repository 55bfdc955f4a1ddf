// The sketch of the straight block 角ﾌﾞﾛｯｸ_直管: a run W1 × H1, F1 long, drawn at most 4200 long, with its
// dimension lines and end symbols and, once the entry is confirmed, its division into standard and short
// pieces, marked and numbered from the left, the short pieces' frames filled and the piece list built.
#pragma once

namespace mrx6 {

void Byouga_Blk_Choku();

// The block kinds' sketches under their kind names, for the block sketch's dispatch.
void Register_Block_Figures();

void Reset_Block_Straight_State();

}  // namespace mrx6
