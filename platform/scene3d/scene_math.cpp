/*
 * Builds, combines and inverts the 4 × 4 transforms that place things in the scene. The builders
 * start from Identity and overwrite the cells they need, with the translation in the last column,
 * so products read from right to left: in A * B a point meets B first. Inverse takes the bottom
 * row to be 0 0 0 1, as the builders leave it.
 */
#include "platform/scene3d/scene_math.h"

#include <cmath>
#include <numbers>

namespace scene3d {

Vec3 Normalize(const Vec3& a) {
  const float len = Length(a);
  return len > 0 ? a * (1.0f / len) : Vec3{};
}

Mat4 Mat4::Identity() {
  Mat4 r;
  for (int i = 0; i < 4; ++i) r.m[i][i] = 1;
  return r;
}

Mat4 Mat4::Translation(const Vec3& t) {
  Mat4 r = Identity();
  r.m[0][3] = t.x;
  r.m[1][3] = t.y;
  r.m[2][3] = t.z;
  return r;
}

Mat4 Mat4::Scaling(const Vec3& s) {
  Mat4 r = Identity();
  r.m[0][0] = s.x;
  r.m[1][1] = s.y;
  r.m[2][2] = s.z;
  return r;
}

Mat4 Mat4::Rotation(int axis, float degrees) {
  // Whole quarter turns are exact, so a turned box keeps its corners on whole numbers.
  const double rad = static_cast<double>(degrees) * std::numbers::pi / 180.0;
  double c = std::cos(rad), s = std::sin(rad);
  const double quarters = static_cast<double>(degrees) / 90.0;
  if (quarters == std::round(quarters)) {
    // The remainder is taken twice to bring negative turns into 0 to 3: -90 degrees is -1 quarter,
    // plus 4 gives 3, so cos 0 and sin -1, the same as for 270.
    const int q = static_cast<int>(std::fmod(std::fmod(quarters, 4.0) + 4.0, 4.0));
    constexpr int kCos[4] = {1, 0, -1, 0}, kSin[4] = {0, 1, 0, -1};
    c = kCos[q];
    s = kSin[q];
  }
  const int a = (axis + 1) % 3, b = (axis + 2) % 3;  // the plane the turn moves in
  Mat4 r = Identity();
  r.m[a][a] = static_cast<float>(c);
  // The minus stands in row a, column b, so the turn goes from +a towards +b. About axis 2, a is x
  // and b is y, and 90 degrees takes (1, 0, 0) to (0, 1, 0).
  r.m[a][b] = static_cast<float>(-s);
  r.m[b][a] = static_cast<float>(s);
  r.m[b][b] = static_cast<float>(c);
  return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += m[i][k] * o.m[k][j];
      r.m[i][j] = sum;
    }
  }
  return r;
}

Vec3 Mat4::Apply(const Vec3& p) const {
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
          m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vec3 Mat4::ApplyDirection(const Vec3& d) const {
  return {m[0][0] * d.x + m[0][1] * d.y + m[0][2] * d.z, m[1][0] * d.x + m[1][1] * d.y + m[1][2] * d.z,
          m[2][0] * d.x + m[2][1] * d.y + m[2][2] * d.z};
}

Mat4 Mat4::Inverse() const {
  // The 3 × 3 part by cofactors, then the translation taken back through it.
  const auto& a = m;
  const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                     a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                     a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  Mat4 r = Identity();
  // A transform that flattens space has no inverse; the identity comes back instead of a division
  // by zero.
  if (det == 0) return r;
  const double k = 1.0 / det;
  r.m[0][0] = static_cast<float>((a[1][1] * a[2][2] - a[1][2] * a[2][1]) * k);
  r.m[0][1] = static_cast<float>((a[0][2] * a[2][1] - a[0][1] * a[2][2]) * k);
  r.m[0][2] = static_cast<float>((a[0][1] * a[1][2] - a[0][2] * a[1][1]) * k);
  r.m[1][0] = static_cast<float>((a[1][2] * a[2][0] - a[1][0] * a[2][2]) * k);
  r.m[1][1] = static_cast<float>((a[0][0] * a[2][2] - a[0][2] * a[2][0]) * k);
  r.m[1][2] = static_cast<float>((a[0][2] * a[1][0] - a[0][0] * a[1][2]) * k);
  r.m[2][0] = static_cast<float>((a[1][0] * a[2][1] - a[1][1] * a[2][0]) * k);
  r.m[2][1] = static_cast<float>((a[0][1] * a[2][0] - a[0][0] * a[2][1]) * k);
  r.m[2][2] = static_cast<float>((a[0][0] * a[1][1] - a[0][1] * a[1][0]) * k);
  // A point goes to A·p + t, so the way back is A⁻¹·p - A⁻¹·t. ApplyDirection uses the 3 × 3 part
  // alone, which is finished by now.
  const Vec3 t = r.ApplyDirection({a[0][3], a[1][3], a[2][3]});
  r.m[0][3] = -t.x;
  r.m[1][3] = -t.y;
  r.m[2][3] = -t.z;
  return r;
}

}  // namespace scene3d
