// The figure origin: the picture point where a sketch puts its model origin. The drawing primitives put
// the model point (x, y) at Figure_Origin_X + S·x, Figure_Origin_Y − S·y (S the figure scale).
#pragma once
#include <cstdint>

namespace mrx6 {

// Picture units. Set by Figure_Origin; a figure procedure may move them further for a second view.
extern double Figure_Origin_X, Figure_Origin_Y;

// Places the origin for Shape_Name: the figure base of the entry form that draws (Print_Mode "False")
// or of the printed sheet (Print_Mode "True") plus the shape's offset. With any other Print_Mode, and
// for an entry-form shape without an offset (the block shapes set their own origin), the origin stays.
// A printed sheet always gets an origin of its own item. The argument is not read.
void Figure_Origin(int16_t unused = 0);

void Reset_Figure_Origin_State();

}  // namespace mrx6
