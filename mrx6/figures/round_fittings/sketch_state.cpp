/*
 * Defines the single state object and resets it by whole-value assignment.
 */
#include "mrx6/figures/round_fittings/sketch_state.h"

namespace mrx6 {

Maru_Sketch_State Maru_Sketch;

void Reset_Maru_Sketch_State() { Maru_Sketch = {}; }

}  // namespace mrx6
