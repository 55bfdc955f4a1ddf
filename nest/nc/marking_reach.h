// Where the marks of a sheet reach as its machine draws them. A marking text is drawn stroke by stroke
// with the vector font: each glyph takes 16 grid units on a pitch that is often less (10 on the plates of
// a hand-over), so the last glyph of a text runs out past the text's box, and a label such as
// "SA-7-L ／" reaches beyond its part or its sheet although its box does not. The measure here follows
// the strokes the machine draws and the marking lines it runs, part by part, with the marks the writer
// of the sheet's machine makes.
#pragma once

#include "nest/shape/shape_record.h"

namespace nest {

class T_DuctSheetDataClass;

struct MarkingReach {
  // A mark would be drawn off the sheet.
  bool OffSheet = false;
  // The first part a mark of which leaves the part's outline; none when every mark stays on its part.
  ShapeRecord OffPart;
};

MarkingReach MeasureMarkingReach(T_DuctSheetDataClass& sheet);

}  // namespace nest
