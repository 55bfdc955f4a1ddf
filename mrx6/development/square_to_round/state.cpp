#include "mrx6/development/square_to_round/state.h"

namespace mrx6 {

// Holds the shared work values and puts them back to defaults on reset.
Tenkai_Keijo2_Module 展開形状2_M;

void Reset_Tenkai_Keijo2_State() { 展開形状2_M = Tenkai_Keijo2_Module{}; }

}  // namespace mrx6
