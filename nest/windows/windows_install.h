// Ruza's one start-up: every hook and registry of Ruza's libraries pointed at the windows of this library,
// the hand-over reader and the models below them. main() calls it before Ruza starts, and so does every
// test that runs Ruza; the state resets put values back but install nothing.
#pragma once
#include <memory>

namespace nest {

class T_DuctDataClass;

// The hand-over reader of this run: made when the start-up reads the hand-over folder, released at close.
extern std::unique_ptr<T_DuctDataClass> DuctData;

void Install_Ruza();

void Reset_Windows_Install_State();

}  // namespace nest
