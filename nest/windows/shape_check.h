// The shape check a round elbow developed for cutting in one stroke needs before it is nested: the plate
// comes from the hand-over as several outlines laid one after another, and the first and last segment of
// each outline but the last are rewritten into horizontal steps towards two reference x values taken
// from the last outline, so that the cutting head runs from one outline into the next without lifting.
// Every other part is left as it came.
#pragma once
#include <cstdint>

#include "nest/shape/shape_record.h"

namespace nest {

// The duct kind of a round elbow developed in one stroke ("丸エルボ一筆書き").
constexpr int32_t kDuctKindOneStrokeElbow = 106;

class T_ShapeDataCheckClass {
 public:
  // The working lists hold 30 segments: the rewritten ones and the four reference steps.
  static constexpr int32_t kSegmentLimit = 30;

  // True when the part is a one-stroke round elbow and was rewritten; false, with nothing changed, for
  // any other part, for one with more outlines than the lists hold (a warning is logged) and for one
  // whose records run out before every segment and reference step was found.
  bool CheckShape(ShapeRecord part);
};

}  // namespace nest
