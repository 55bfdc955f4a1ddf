/*
 * Turns part corners given in millimetres into a list of points in metres, then into text for
 * vertices and triangles. Straight corners, arcs and rings all pass through AddPoints, which also
 * records the z that later arcs lie on, so the order of calls matters. Bounds and path lengths are
 * worked out from the stored points on request. The winding and mirror steps change the attached
 * mesh instead and leave the stored points alone.
 */
#include "glimmark/point_buffer.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>

#include "platform/text/error.h"

namespace glimmark {

// Call this before adding points: the x scale is applied as each point is stored, so a later
// change leaves earlier points as they were. The attached mesh pointer survives a reset.
void T_DuctPointClass::ResetPoints(float x_scale) {
  XScale = x_scale;
  points_.clear();
  CurrentZ = 0;
  MinX = MaxX = MinY = MaxY = MinZ = MaxZ = 0;
}

void T_DuctPointClass::StorePoint(float x, float y, float z) {
  points_.push_back({x / 1000.0f * XScale, y / 1000.0f, z / 1000.0f});
}

// A count of 0 stores nothing but still moves the plane for the next arc.
void T_DuctPointClass::AddPoints(int32_t count, float x, float y, float z) {
  for (int32_t k = 0; k < count; ++k) StorePoint(x, y, z);
  CurrentZ = z;
}

// The box is a snapshot, so points added or raised afterwards need another call. Points with x
// from 0.2 to 0.5 give MinX 0 and MaxX 0.5.
void T_DuctPointClass::CalcBounds() {
  MinX = MaxX = MinY = MaxY = MinZ = MaxZ = 0;
  for (const auto& p : points_) {
    MinX = std::min(MinX, p[0]);
    MaxX = std::max(MaxX, p[0]);
    MinY = std::min(MinY, p[1]);
    MaxY = std::max(MaxY, p[1]);
    MinZ = std::min(MinZ, p[2]);
    MaxZ = std::max(MaxZ, p[2]);
  }
}

void T_DuctPointClass::ArcPoint(int32_t count, float cx, float cy, float r, float a) {
  // The radian value is a float; the point itself is worked out wider and handed on as floats.
  const auto rad = static_cast<float>(a * std::numbers::pi / 180);
  const long double x = cx + r * std::cos(static_cast<long double>(rad));
  const long double y = cy + r * std::sin(static_cast<long double>(rad));
  AddPoints(count, static_cast<float>(x), static_cast<float>(y), CurrentZ);
}

void T_DuctPointClass::Arc(ArcCopies copies, int32_t count0, int32_t count90, float cx, float cy, float r, float start,
                           float end) {
  float a = start;
  do {
    int32_t count = 4;
    // The exact comparisons work because whole degrees in steps of 5 are exact in a float. An arc
    // starting at 2.5 never hits 45 and keeps four copies there.
    if (copies == ArcCopies::At45 && a == 45.0f) count = 24;
    if (copies == ArcCopies::Ends && a == 0.0f) count = count0;
    if (copies == ArcCopies::Ends && a == 90.0f) count = count90;
    ArcPoint(count, cx, cy, r, a);
    a += 5.0f;
  } while (a <= end);
}

void T_DuctPointClass::AddArc(float cx, float cy, float r, float start, float end) {
  Arc(ArcCopies::Four, 0, 0, cx, cy, r, start, end);
}

void T_DuctPointClass::AddArc45(float cx, float cy, float r, float start, float end) {
  Arc(ArcCopies::At45, 0, 0, cx, cy, r, start, end);
}

void T_DuctPointClass::AddArcEnds(int32_t count0, int32_t count90, float cx, float cy, float r, float start, float end) {
  Arc(ArcCopies::Ends, count0, count90, cx, cy, r, start, end);
}

void T_DuctPointClass::AddArcStepped(int32_t count, float cx, float cy, float r, float start, float end, float step) {
  // Checked before the loop, so a refused call adds no points. From 90 to 0 by -30 gives positions
  // 90, 60, 30 and 0.
  if (step == 0) throw vb::RuntimeError("AddArcStepped: an arc step of 0 never reaches its end");
  float a = start;
  do {
    ArcPoint(count, cx, cy, r, a);
    a += step;
  } while (step > 0 ? a <= end : a >= end);
}

void T_DuctPointClass::AddRing(int32_t count, float cx, float cz, float r, float y) {
  // Stops at 355, as 360 would repeat the first position. CurrentZ ends as the z of that last
  // position, not cz.
  for (float a = 0; a <= 360.0f - 5.0f; a += 5.0f) {
    const auto rad = static_cast<float>(a * std::numbers::pi / 180);
    const long double x = cx + r * std::cos(static_cast<long double>(rad));
    const long double z = cz + r * std::sin(static_cast<long double>(rad));
    AddPoints(count, static_cast<float>(x), y, static_cast<float>(z));
  }
}

std::string T_DuctPointClass::PointText(int32_t i) const {
  const auto& p = Point(i);
  // Adding 0 turns a negative zero (the negated y of a point on y = 0) into a plain one.
  char text[96];
  std::snprintf(text, sizeof text, "%f %f %f", static_cast<double>(p[0] + 0.0f), static_cast<double>(-p[1] + 0.0f),
                static_cast<double>(p[2] + 0.0f));
  return text;
}

std::string T_DuctPointClass::PointsText(int32_t from, int32_t to) const {
  std::string text;
  for (int32_t i = from; i < to; ++i) {
    text += PointText(i);
    text += ',';
  }
  return text;
}

std::string T_DuctPointClass::StripIndicesText(int32_t i0, int32_t i1, int32_t i2, int32_t i3, int32_t count) {
  std::string text;
  char item[64];
  // With indices 0, 1, 2, 3 and count 2 the text is "0 3 1, 0 2 3, 2 5 3, 2 4 5, ".
  for (int32_t k = 0; k < count; ++k) {
    std::snprintf(item, sizeof item, "%d %d %d, ", i0 + 2 * k, i3 + 2 * k, i1 + 2 * k);
    text += item;
    std::snprintf(item, sizeof item, "%d %d %d, ", i0 + 2 * k, i2 + 2 * k, i3 + 2 * k);
    text += item;
  }
  return text;
}

float T_DuctPointClass::PathLength(int32_t from, int32_t to) const {
  float sum = 0;
  // Reads one point ahead, so point `to` must exist, unlike in PointsText.
  for (int32_t i = from; i < to; ++i) {
    const auto& a = Point(i);
    const auto& b = Point(i + 1);
    sum += std::hypot(b[0] - a[0], b[1] - a[1]);
  }
  return sum;
}

void T_DuctPointClass::RaiseAlongPath(int32_t from, int32_t to, float total, float rise) {
  if (total == 0) return;
  float sum = 0;
  for (int32_t i = from + 1; i < to; ++i) {
    const auto& a = Point(i - 1);
    auto& b = points_.at(static_cast<std::size_t>(i));
    sum += std::hypot(b[0] - a[0], b[1] - a[1]);
    // Adds to the present z, so a second call lifts again. For points 1 m apart, total 2 and rise
    // 100, the first lifted point gains 0.05 m and the second 0.1 m.
    b[2] += sum / total * rise / 1000.0f;
  }
}

void T_DuctPointClass::FlipWinding() {
  if (mesh_data_ == nullptr) return;
  std::vector<uint32_t>& idx = mesh_data_->Indices;
  for (std::size_t t = 0; t + 2 < idx.size(); t += 3) std::swap(idx[t + 1], idx[t + 2]);
}

// Mirroring one axis reverses how the triangles face; FlipWinding turns them back.
void T_DuctPointClass::MirrorX() {
  if (mesh_data_ == nullptr) return;
  for (scene3d::Vec3& p : mesh_data_->Points) p.x = p.x * -1.0f;
}

}  // namespace glimmark
