// The development of the forked ducts: the branch rows' entry, which develops the legs by the function the
// shape's descriptor names (fork_parts), and those functions. Each leg is developed as the single piece
// the branch remap makes of it, a part of its own: the two-way branches by their legs (R-R, R-S, S-S,
// S-C, C-C, KR-KR, KR-S, R-C) and the three-way branch. The legs' results the later legs read stand in
// Mata_A1 ... Mata_B3.
#pragma once
#include <string>

#include "mrx6/common/figure_state.h"
#include "mrx6/common/tenkai_row.h"

namespace mrx6 {

// What a fork's legs are developed from: the run they are parts of, the item's sizes as entered, its side
// (右, 左) and whether it lies or rises (横, 立上げ, 立下げ).
struct Fork_Item {
  Tenkai_Run& run;
  const Item_Size& entered;
  const std::string& side;
  const std::string& rise;
};

// The branch rows' entry: the legs of the shape's descriptor, nothing for a shape without them.
void Branch_Entry(Tenkai_Run& run, const Tenkai_Row& row);

void Tenkai_Fork_RR(const Fork_Item& item);
void Tenkai_Fork_RS(const Fork_Item& item);
void Tenkai_Fork_SS(const Fork_Item& item);
void Tenkai_Fork_SC(const Fork_Item& item);
void Tenkai_Fork_CC(const Fork_Item& item);
void Tenkai_Fork_KRKR(const Fork_Item& item);
void Tenkai_Fork_KRS(const Fork_Item& item);
void Tenkai_Fork_RC(const Fork_Item& item);
void Tenkai_Fork_3(const Fork_Item& item);

}  // namespace mrx6
