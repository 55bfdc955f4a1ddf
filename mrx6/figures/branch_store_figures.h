// The figures of the bent-leg branches ２又_R-R, ２又_R-S and ２又_KR-KR as far as the size block goes:
// each stores the sizes its check hands over into their item-size slots, so that registration and the
// development find them, and shows the shape's boxes. Their sketches are still to come and will replace
// these registrations.
#pragma once

namespace mrx6 {

void Register_Branch_Store_Figures();

}  // namespace mrx6
