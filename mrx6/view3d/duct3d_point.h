// The mesh collector: the point entries, triangles and connection ends of one duct mesh, turned into the
// texts of the mesh file InputData.txt that the 3D viewer reads instead of building the item from its
// sizes.
//
// A point entry is not a unique position: a builder hands the same corner over once for every triangle
// that uses it, and a triangle names entries by the order in which they were added, so that order is
// part of the file format.
//
// The lists keep the capacities the viewer was written for (entry numbers are 16-bit). An entry beyond a
// capacity is refused and the refusal is remembered: a mesh that lost an entry is never written as if it
// were whole (Mesh_File_Fault).
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/geometry/point3.h"

namespace mrx6 {

class Duct3DPointClass {
 public:
  static constexpr int16_t Point_Capacity = 10001;
  static constexpr int16_t TrInx_Capacity = 10001;
  static constexpr int16_t Joint_Capacity = 101;

  using Point = vb::Point3;
  struct TrInx {
    int16_t A = 0, B = 0, C = 0;
  };
  struct Joint {
    double W = 0, H = 0, X = 0, Y = 0, Z = 0, Angle = 0;
    int16_t Kind = 0;
    double Width = 0;
    int16_t No = 0;
  };

  Duct3DPointClass();

  // Empties the three lists (and forgets an earlier refusal).
  void Clear();
  // Appends (X, Y, Z) Count times; a Count of 0 or less appends nothing.
  void SetPointData(double X, double Y, double Z, int16_t Count);
  std::string GetPointString() const;
  int16_t PointCnt() const { return point_cnt_; }
  // Appends one triangle; the corner order fixes which side faces outward.
  void SetTriInxData(int16_t A, int16_t B, int16_t C);
  std::string GetTrInxString() const;
  int16_t TrInxCnt() const { return trinx_cnt_; }
  // Appends one connection end; returns the joint count after the call.
  int16_t SetJoint(int16_t No, double W, double H, double X, double Y, double Z, double Angle, double Width,
                   int16_t Kind);
  std::string GetJointString() const;

  // The entries held, for the writer's checks and for tests.
  const Point& PointAt(int16_t n) const { return points_[static_cast<std::size_t>(n)]; }
  const TrInx& TrInxAt(int16_t n) const { return trinx_[static_cast<std::size_t>(n)]; }
  const Joint& JointAt(int16_t n) const { return joints_[static_cast<std::size_t>(n)]; }
  int16_t JointCnt() const { return joint_cnt_; }
  // The first refused entry since Clear, as the message the user is shown; empty when none was refused.
  const std::string& Refusal() const { return refusal_; }

 private:
  void AddPoint(double X, double Y, double Z);
  void Refuse(const char* text);

  std::vector<Point> points_;
  std::vector<TrInx> trinx_;
  std::vector<Joint> joints_;
  int16_t point_cnt_ = 0;
  int16_t trinx_cnt_ = 0;
  int16_t joint_cnt_ = 0;
  std::string refusal_;
};

// The whole mesh file as its bytes: the section line, the points, the triangles and the joints, each
// line ended by CR LF.
std::string Mesh_File_Text(const Duct3DPointClass& mesh);
// Why the collected mesh must not be written: a refused entry, or a triangle naming an entry the points
// list does not hold. Empty when the mesh is whole.
std::string Mesh_File_Fault(const Duct3DPointClass& mesh);
// Writes the mesh file at `path`, replacing it whole. A faulty mesh, or a file that cannot be written, is
// reported to the user in a message box and leaves no mesh file at `path` (an earlier one is removed, so
// the viewer can never show another item's mesh); the result is then false.
bool Mesh_File_Write(const Duct3DPointClass& mesh, const std::filesystem::path& path);

}  // namespace mrx6
