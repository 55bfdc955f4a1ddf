// The figure of ２又_R-S as far as the size block goes: it stores the sizes its check hands over into
// their item-size slots, so that registration and the development find them, and shows the shape's
// boxes. Its sketch is still to come and will replace this registration.
#pragma once

namespace mrx6 {

void Register_Branch_Store_Figures();

}  // namespace mrx6
