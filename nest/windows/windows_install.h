// Points the main window's seams at the windows of this library and at the hand-over reader; main() calls
// it before Ruza starts.
#pragma once
#include <memory>

namespace nest {

class T_DuctDataClass;

// The hand-over reader of this run: made when the start-up reads the hand-over folder, released at close.
extern std::unique_ptr<T_DuctDataClass> DuctData;

void Install_Ruza_Windows();

void Reset_Windows_Install_State();

}  // namespace nest
