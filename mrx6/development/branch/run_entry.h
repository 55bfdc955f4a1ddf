// The development of the forked ducts: the branch rows' entry, which develops the legs by the function the
// shape's descriptor names (fork_parts), and those functions. Each leg is developed as the single piece
// the branch remap makes of it, a part of its own: the two-way branches by their legs (R-R, R-S, S-S,
// S-C, C-C, KR-KR, KR-S, R-C) and the three-way branch. The legs' results the later legs read stand in
// Mata_A1 ... Mata_B3.
#pragma once
#include "mrx6/common/tenkai_row.h"

namespace mrx6 {

// The branch rows' entry: the legs of the shape's descriptor, nothing for a shape without them.
void Branch_Entry(const Tenkai_Row& row);

void Tenkai_Fork_RR();
void Tenkai_Fork_RS();
void Tenkai_Fork_SS();
void Tenkai_Fork_SC();
void Tenkai_Fork_CC();
void Tenkai_Fork_KRKR();
void Tenkai_Fork_KRS();
void Tenkai_Fork_RC();
void Tenkai_Fork_3();

}  // namespace mrx6
