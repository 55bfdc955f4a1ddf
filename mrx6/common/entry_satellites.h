// Services of the square-duct input satellites (shape pads, remembered sizes) that the common modules
// call. The satellites are a later subsystem; the hook lives in common because its caller does.
#pragma once
#include <functional>

namespace mrx6 {

// Forgets the remembered sizes of the shapes that keep sizes apart from the item size block. Until the
// satellites land it is a hook that does nothing unless set.
extern std::function<void()> Sumi_Size_Clear;

void Reset_Entry_Satellites_State();

}  // namespace mrx6
