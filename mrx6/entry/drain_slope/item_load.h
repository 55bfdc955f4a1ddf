// What the item load restores for the sloped elbows (the descriptor's load rules).
#pragma once
#include <cstdint>

namespace mrx6 {

// The flat sloped elbow's slope direction by the arrow buttons of its hand (右 or 左; no hand, none).
void Sloped_Elbow_Incline(int16_t code);
// The standing sloped elbow's by its own arrow buttons.
void Standing_Sloped_Elbow_Incline(int16_t code);

}  // namespace mrx6
