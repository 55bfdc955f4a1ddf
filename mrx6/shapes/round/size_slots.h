// How the entry form's size boxes follow the family's box lists (the descriptor's size slots).
#pragma once

namespace mrx6 {

struct Size_Slot_Item;

// The round elbows' box "Rx": R1 or R2 by the round-elbow input setting; -1 when it names neither.
int Round_Elbow_Rx_Symbol(const Size_Slot_Item& item);

}  // namespace mrx6
