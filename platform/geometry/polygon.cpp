/*
 * Gets the area and the direction of travel from one signed sum, so the two always agree.
 */
#include "platform/geometry/polygon.h"

#include <cstddef>

namespace vb {

double Signed_Area(std::span<const Point2> corners) {
  const std::size_t n = corners.size();
  if (n < 3) return 0;
  double twice = 0;
  // The modulo closes the ring by pairing the last corner with corner 0.
  for (std::size_t i = 0; i < n; ++i) twice += Cross(corners[i], corners[(i + 1) % n]);
  return twice / 2;
}

Orientation Polygon_Orientation(std::span<const Point2> corners) {
  const double area = Signed_Area(corners);
  if (area > 0) return Orientation::CounterClockwise;
  if (area < 0) return Orientation::Clockwise;
  return Orientation::Degenerate;
}

}  // namespace vb
