// The state of every module of nest/model back to where Ruza starts, the shape store's first.
#pragma once

namespace nest {

void Reset_Nest_Model_State();

}  // namespace nest
