// How the entry form's size boxes follow the family's box lists (the descriptor's size slots).
#pragma once

namespace mrx6 {

// The round elbows' box "Rx": R1 or R2 by the round-elbow input setting; -1 when it names neither.
int Round_Elbow_Rx_Symbol();

}  // namespace mrx6
