// What the bands of the profile shapes share (the box silencer elbow's side strip, the sloped box's body,
// the sloped-end short duct's faces and wrap): a strip H1 wide, started as every set-5 strip starts, whose
// ends are joint seams or connection edges across its width.
#pragma once
#include <cstdint>
#include <string>

#include "mrx6/development/core/strips.h"

namespace mrx6 {

// A band plate numbered `plate` with `seam` on its long sides and a fold line after every face but the
// last; the seam edges continue straight and connection edges start square.
Strip_Plate Band_Strip(int16_t plate, const std::string& seam);
// A joint seam across the band (Joint or Joint_Box), cut `cut` at both corners, unseamed `free` at either
// end; `depth` the seam allowance it adds to the sheet.
Strip_End Band_Joint(Strip_End_Kind kind, const std::string& seam, const std::string& cut, double free,
                     double depth);

}  // namespace mrx6
