// The dropping top or bottom plate of an elbow whose edges are straight pieces: the inner taper elbow with
// a sharp outer corner (落ち内ﾃｰﾊﾟｰ外角) and the elbow tapered inside and out (落ち両ﾃｰﾊﾟｰ). It reads the
// elbow module state the driver has set for the plate (core/bend_state.h) like the other plate kinds.
#pragma once
#include <cstdint>

namespace mrx6 {

struct Size_View;

// index 1 top plate, 2 bottom plate (the area element Kind_Now[8 + index]); gives the developed direction
// of end B from its inner to its outer corner and the middle of end B in the outline's frame, where the
// plate's marking goes. A piece of an edge that runs backwards (a taper longer than its leg) is a
// development error.
void Tenkai_Erubo_OchiStrip(const Size_View& s, int16_t& index, double& outAngle, double& outX, double& outY);

}  // namespace mrx6
