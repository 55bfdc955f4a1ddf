// The state of every module of nest/shell (folders, message log, UI words, layout file, settings records)
// back to where Ruza starts, the data layer's first.
#pragma once

namespace nest {

void Reset_Nest_Shell_State();

}  // namespace nest
