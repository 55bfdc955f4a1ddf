// Points and vectors of space. As in the plane, one type serves as both: a point is the vector from the
// origin. `Point3` is in the item's own units (mm on a duct), in doubles as every other length of the suite;
// `Point3f` is the 3-D view's, in 32-bit floats as the viewer keeps its scene, so that a view's arithmetic
// comes out as it always has.
#pragma once
#include <cmath>
#include <type_traits>

namespace vb {

template <typename T>
struct Basic_Point3 {
  T x = 0, y = 0, z = 0;
  bool operator==(const Basic_Point3&) const = default;
};
using Point3 = Basic_Point3<double>;
using Point3f = Basic_Point3<float>;

template <typename T>
Basic_Point3<T> operator+(Basic_Point3<T> a, Basic_Point3<T> b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
template <typename T>
Basic_Point3<T> operator-(Basic_Point3<T> a, Basic_Point3<T> b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
template <typename T>
Basic_Point3<T> operator-(Basic_Point3<T> a) {
  return {-a.x, -a.y, -a.z};
}
// The factor takes the point's own width, whatever width it is given in.
template <typename T>
Basic_Point3<T> operator*(Basic_Point3<T> a, std::type_identity_t<T> k) {
  return {a.x * k, a.y * k, a.z * k};
}
template <typename T>
Basic_Point3<T> operator*(std::type_identity_t<T> k, Basic_Point3<T> a) {
  return {k * a.x, k * a.y, k * a.z};
}
template <typename T>
Basic_Point3<T> operator/(Basic_Point3<T> a, std::type_identity_t<T> k) {
  return {a.x / k, a.y / k, a.z / k};
}

template <typename T>
T Dot(Basic_Point3<T> a, Basic_Point3<T> b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
// The vector square to both, |a||b| sin θ long, pointing the way a right-handed screw turned from a to b
// moves.
template <typename T>
Basic_Point3<T> Cross(Basic_Point3<T> a, Basic_Point3<T> b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
template <typename T>
T Length(Basic_Point3<T> a) {
  return std::sqrt(Dot(a, a));
}
template <typename T>
T Distance(Basic_Point3<T> a, Basic_Point3<T> b) {
  return Length(b - a);
}

}  // namespace vb
