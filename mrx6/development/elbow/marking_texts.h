// The elbows' marking texts: the top and bottom plates carry the end-2 size text at the base anchor of
// their plate, the side plates theirs past the plate's offset and seam allowance, lettered by the item's
// direction (marking/bend_plates.h).
#pragma once
#include "mrx6/development/marking/texts.h"

namespace mrx6 {

struct Size_View;

// The elbow with separate side plates: a4 the straight length, a6 the inner plate's piece count (1 or 2),
// a7 and a8 its pieces' lengths, a9 and a10 the top and bottom angles, a11-a14 the top and bottom anchors
// used when the plate is offset.
Marking_Texts Erubo_Texts(const Size_View& s, double a1, double a2, double a3, double a4, double a5, double a6,
                          double a7, double a8, double a9, double a10, double a11, double a12, double a13, double a14);
// The elbow with a wrap-around side plate: a2 the far piece's length, a4 the straight length, a6 the
// piece count (1-3).
Marking_Texts Erubo3Mai_Texts(const Size_View& s, double a2, double a4, double a6);
// The taper elbow in two pieces: a1 added to the top and bottom anchors, a2 and a3 to the side anchors.
Marking_Texts Erubo2Mai_Texts(const Size_View& s, double a1, double a2, double a3);

// Points the elbow developments' marking seams (Making_Erubo, Making_Erubo_Guru, Making_Erubo2Mai) at
// the builders here. The elbow family's reset runs it, as the shared elbow state's reset leaves the seams
// empty, and so does its installer when it finds them all empty (the program's start).
void Erubo_Marking_Install();

}  // namespace mrx6
