// Points, directions and 4 × 4 transforms of the 3D scene model. The scene's axes are the viewer's: x to
// the right, y down the screen, z into it (a camera at negative z looks along +z at the origin). Angles
// are degrees; values are 32-bit floats, as the viewer keeps them.
//
// A transform applies to a column vector on its right: Mat4::Rotation(2, a) * p turns p about z.
#pragma once
#include <array>

#include "platform/geometry/point3.h"

namespace scene3d {

// A mesh point's place on its texture (u, v): not a point of the scene.
struct Vec2 {
  float u = 0, v = 0;
  bool operator==(const Vec2&) const = default;
};

using Vec3 = vb::Point3f;
using vb::Cross;
using vb::Dot;
using vb::Length;
// The direction of `a` with length 1; a zero vector stays zero.
Vec3 Normalize(const Vec3& a);

// The box a set of points fills, in the points' own units.
struct Box {
  Vec3 min, max;
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  float Depth() const { return max.z - min.z; }
  Vec3 Centre() const { return (min + max) * 0.5f; }
};

struct Mat4 {
  // m[row][column].
  std::array<std::array<float, 4>, 4> m{};

  static Mat4 Identity();
  static Mat4 Translation(const Vec3& t);
  static Mat4 Scaling(const Vec3& s);
  // A turn by `degrees` about axis 0 (x), 1 (y) or 2 (z): from +y towards +z about x, from +z towards +x
  // about y, from +x towards +y about z.
  static Mat4 Rotation(int axis, float degrees);

  Mat4 operator*(const Mat4& o) const;
  // A point (with the translation) and a direction (without it).
  Vec3 Apply(const Vec3& p) const;
  Vec3 ApplyDirection(const Vec3& d) const;
  // The inverse of a transform built from translations, turns and non-zero scalings.
  Mat4 Inverse() const;
};

}  // namespace scene3d
