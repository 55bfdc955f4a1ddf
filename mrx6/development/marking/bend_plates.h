// What the marking-text builders of the bent families share (the elbows, the sloped elbows and S pipes):
// the letters of the side plates by the item's direction, the side plates' anchor by their offset, and the
// top and bottom plates' rows that take the development's own anchor when the plate is offset.
//
// The side plates take their letters from the item's direction (Muki_LR): a left-hand piece has its right
// plate first, a right-hand one its left plate; any other direction gives the plates no letter, only the
// part label and the separator, so the plates are still marked.
#pragma once
#include <string>

#include "mrx6/development/marking/texts.h"

namespace mrx6 {

// The size keys of line 1 for the top-and-bottom and the side plates sized at end 2.
extern const std::string Marking_Key_W2H2;
extern const std::string Marking_Key_H2W2;

// A side plate's label, the right plate's when right_plate holds, the left one's else; with a direction
// other than left or right, the part label and the separator.
std::string Marking_Side_Label(bool right_plate, const std::string& suffix = "");
// The first and second side plates' labels: a left-hand piece shows its right plate first.
std::string Marking_Side_First(const std::string& suffix = "");
std::string Marking_Side_Second(const std::string& suffix = "");

// A side plate's anchor by its offset o: an offset plate starts past it; a plate without offset starts
// past its seam allowance (zero_extra), one with a negative offset past `negative`.
double Marking_By_Offset(double half, double o, double zero_extra, double negative = 0);

// Entries 1 and 2 under `key`: each plate at its base anchor (top_x, bottom_x) unless it is offset, when
// it takes the development's anchor (tx, ty; bx, by); each keeps its angle.
Marking_Texts Marking_Offset_TopBottom(const std::string& key, double top_x, bool top_offset, double tx, double ty,
                                       double t_angle, double bottom_x, bool bottom_offset, double bx, double by,
                                       double b_angle);

}  // namespace mrx6
