// The elbow's faces on the opening sketch.
#pragma once
#include <cstdint>

namespace mrx6 {

// The bottom (face 5) of an elbow whose second end is closed by wrapping (ｸﾞﾙ巻き), a face of its own.
uint8_t Elbow_More_Faces();

}  // namespace mrx6
