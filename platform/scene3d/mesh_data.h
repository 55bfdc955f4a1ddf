// The geometry of one mesh: its corner points, their normals and texture coordinates, and the triangles
// as triples of corner indices. The viewer's builders hand it over as text, the way the 3D framework took
// it: "x y z, x y z, ..." for the points and "a b c, ..." for the triangles.
//
//   scene3d::MeshData d;
//   d.SetPointsText("0 0 0, 1 0 0, 0 1 0");
//   d.SetTrianglesText("0 1 2");
//   d.CalcFaceNormals();
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/scene3d/scene_math.h"

namespace scene3d {

class MeshData {
 public:
  std::vector<Vec3> Points;
  std::vector<Vec3> Normals;          // one per point
  std::vector<Vec2> TexCoordinates;   // one per point
  std::vector<uint32_t> Indices;      // three per triangle

  // Numbers are separated by blanks (spaces, tabs, line breaks) and commas; a comma at the end, or two
  // in a row, separate nothing. A text whose count is not a multiple of three (of two for texture
  // coordinates), or with something that is not a number, is a vb::RuntimeError quoting it, and the
  // data stay as they were. Setting the points sizes the normals and texture coordinates to match
  // (new ones zero).
  void SetPointsText(std::string_view text);
  void SetTrianglesText(std::string_view text);
  void SetTexCoordinatesText(std::string_view text);
  void Clear();

  int32_t TriangleCount() const { return static_cast<int32_t>(Indices.size() / 3); }
  bool Empty() const { return Indices.empty(); }

  // Every corner of a triangle gets that triangle's normal: the unit vector of (b − a) × (c − a), a, b, c
  // in the triangle's order. A corner shared by several triangles keeps the last one's, so a mesh built
  // with each corner once per face lights every face flat. An index beyond the points is a
  // vb::RuntimeError.
  void CalcFaceNormals();
  // The box of all points; an empty mesh gives a box of zero size at the origin.
  Box GetBoundingBox() const;
  // The mesh reflected in the plane x = 0, in place: x of every point and normal changes sign. A
  // reflection turns every triangle's winding round; ReverseWinding (the 2nd and 3rd index of every
  // triangle swapped) turns it back, so the normals CalcFaceNormals gives afterwards point out again.
  void MirrorX();
  void ReverseWinding();
};

}  // namespace scene3d
