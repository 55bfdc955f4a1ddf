// The vertex collector every part and joint builder owns. A builder resets it, appends the corners of
// its part in millimetres (one copy per face that uses a corner, so the face normals stay flat), with
// the arc and ring generators where a part is round, and hands the points over as the text the mesh data
// reads. After the mesh data is filled, the same buffer can mirror that mesh in x and turn its triangles
// round.
//
// Points are stored in metres: x multiplied by the x scale (a mirrored part passes -1), y and z as
// given. The text writes y negated, as the view's y runs upwards. Angles are degrees, kept as 32-bit
// floats like every builder length. The buffer grows as points come; it has no fixed capacity.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene3d/mesh_data.h"

namespace glimmark {

class T_DuctPointClass {
 public:
  float XScale = 1.0f;
  // The z (mm, unscaled) of the last AddPoints; the arcs are laid at it.
  float CurrentZ = 0;
  // The box of the stored points in metres, always holding the origin; valid after CalcBounds.
  float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0, MinZ = 0, MaxZ = 0;

  int32_t PointCount() const { return static_cast<int32_t>(points_.size()); }
  // Point i in metres (x scaled).
  const std::array<float, 3>& Point(int32_t i) const { return points_.at(static_cast<std::size_t>(i)); }

  void ResetPoints(float x_scale);
  void ClearPoints() { ResetPoints(1.0f); }
  // `count` copies of the point (none for 0 or less); the current z becomes z either way.
  void AddPoints(int32_t count, float x, float y, float z);
  void AddPointCopies(int32_t count, float x, float y, float z) { AddPoints(count, x, y, z); }
  void CalcBounds();

  // Arcs in the x-y plane at the current z, the angle running from `start` by 5 degrees while it is not
  // past `end` (the start always gives one position). Four copies per position; AddArc45 gives 24 at
  // exactly 45 degrees, AddArcEnds the counts given at exactly 0 and exactly 90 degrees.
  void AddArc(float cx, float cy, float r, float start, float end);
  void AddArc45(float cx, float cy, float r, float start, float end);
  void AddArcEnds(int32_t count0, int32_t count90, float cx, float cy, float r, float start, float end);
  // Any step, either way: rising while not past `end` for a step above 0, falling for one below. A step
  // of 0 would never end and is a vb::RuntimeError.
  void AddArcStepped(int32_t count, float cx, float cy, float r, float start, float end, float step);
  // A full circle in the x-z plane at height y: 72 positions, 5 degrees apart, `count` copies each.
  void AddRing(int32_t count, float cx, float cz, float r, float y);

  // "x -y z" of point i in metres with six decimals.
  std::string PointText(int32_t i) const;
  // The point texts of from..to-1, each followed by ",".
  std::string PointsText(int32_t from, int32_t to) const;
  // The triangles of a band: per step k, (i0, i3, i1) and (i0, i2, i3), each index advanced by 2k.
  static std::string StripIndicesText(int32_t i0, int32_t i1, int32_t i2, int32_t i3, int32_t count);
  // Metres along the polyline from point `from` to point `to`, in x and y only.
  float PathLength(int32_t from, int32_t to) const;
  // Lifts z of the points after `from`, up to to-1, by the share of `total` (metres) walked in x-y, times
  // `rise` (mm). A total of 0 lifts nothing.
  void RaiseAlongPath(int32_t from, int32_t to, float total, float rise);

  // The mesh that MirrorX and FlipWinding change, once it has its points and triangles.
  void SetMeshData(scene3d::MeshData* data) { mesh_data_ = data; }
  void FlipWinding();
  void MirrorX();

 private:
  void StorePoint(float x, float y, float z);
  enum class ArcCopies { Four, At45, Ends };
  void Arc(ArcCopies copies, int32_t count0, int32_t count90, float cx, float cy, float r, float start, float end);
  void ArcPoint(int32_t count, float cx, float cy, float r, float a);

  std::vector<std::array<float, 3>> points_;
  scene3d::MeshData* mesh_data_ = nullptr;
};

}  // namespace glimmark
