// The joints on the open ends of a part: a frame of four bars round the end (TDC or flange, FG), or a
// closing board over it (CB). The joint method of an end (工法ID 0..20) picks the kind; the direction of
// the end (0, 90, 180, 270 degrees or any other angle) picks how the four bars are turned and placed.
// Each bar is a mesh cloned from the window's joint template and given its cross-section here,
// extruded over its length; the long bars bridge the joint width on both sides of the duct's width.
//
// Positions are the joint end in the point buffer's millimetres; the part offset is in scene units
// (100 mm each); widths and heights are millimetres.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "glimmark/point_buffer.h"
#include "platform/scene3d/scene.h"

namespace glimmark {

enum class Joint_Kind { None, TDC, FG, CB };
// The kind of a joint method; methods outside 0..20 are no joint.
Joint_Kind Joint_Kind_Of(int32_t method);

// (r cos, r sin) of an angle in degrees.
std::pair<float, float> PolarOffset(float angle, float r);

class T_DuctJointBaseClass {
 public:
  T_DuctJointBaseClass() = default;
  T_DuctJointBaseClass(const T_DuctJointBaseClass&) = delete;
  T_DuctJointBaseClass& operator=(const T_DuctJointBaseClass&) = delete;
  virtual ~T_DuctJointBaseClass() { ClearJointPieces(); }

  // A frame placed at 90 or 270 degrees gets a closing board as well.
  bool Board = false;
  float XScale = 1.0f;
  T_DuctPointClass Points;
  std::vector<scene3d::Object3D*> Pieces;
  std::vector<scene3d::Object3D*> Boards;

  // Gives one bar its cross-section over the length a (mm) for the joint width v (mm).
  virtual void ShapePiece(scene3d::Object3D& piece, float a, float v);

  // Frees every bar and board.
  void ResetJointPieces(float x_scale);
  void ClearJointPieces() { ResetJointPieces(1.0f); }

  // The frames by the end's direction; `kind` is the template (1 TDC, 2 flange).
  void PlaceAt0(const scene3d::Vec3& pos, const scene3d::Vec3& offset, float W, float H, float width, int32_t kind);
  void PlaceAt90(const scene3d::Vec3& pos, const scene3d::Vec3& offset, float W, float H, float width, int32_t kind);
  void PlaceAt180(const scene3d::Vec3& pos, const scene3d::Vec3& offset, float W, float H, float width, int32_t kind);
  void PlaceAt270(const scene3d::Vec3& pos, const scene3d::Vec3& offset, float W, float H, float width, int32_t kind);
  void PlaceAtAngle(const scene3d::Vec3& pos, const scene3d::Vec3& offset, float W, float H, float width, int32_t kind,
                    float angle);
  void PlaceAtAngleMirrored(const scene3d::Vec3& pos, const scene3d::Vec3& offset, float W, float H, float width,
                            int32_t kind, float angle);

  // A frame being placed: its corner and sizes in scene units, its sizes in mm and its four bars.
  struct Frame;

 protected:
  Frame Begin(const scene3d::Vec3& pos, const scene3d::Vec3& offset, float W, float H, float width, int32_t kind);
  void EndBoard(const Frame& f);
};

// Flat leg of the joint width with a 10 mm lip at its outer edge.
class T_DuctTDCClass : public T_DuctJointBaseClass {
 public:
  void ShapePiece(scene3d::Object3D& piece, float a, float v) override;
};

// An angle of the joint width and 3 mm thickness with rounded edges.
class T_DuctFGClass : public T_DuctJointBaseClass {
 public:
  void ShapePiece(scene3d::Object3D& piece, float a, float v) override;
};

// No bars: one closing board over the end.
class T_DuctCBClass : public T_DuctJointBaseClass {
 public:
  void PlaceClosingBoard(const scene3d::Vec3& pos, const scene3d::Vec3& offset, float W, float H);
};

class T_DuctJointClass {
 public:
  T_DuctJointClass() = default;
  T_DuctJointClass(const T_DuctJointClass&) = delete;
  T_DuctJointClass& operator=(const T_DuctJointClass&) = delete;

  // The part is mirrored in x (its x scale is negative).
  bool Mirrored = false;
  T_DuctFGClass FG;
  T_DuctTDCClass TDC;
  T_DuctCBClass CB;

  void ClearJointSet();
  // Frees the joints placed so far; a negative scale places the next ones as mirrored.
  void ResetJointSet(int32_t scale);
  void PlaceJoint(int32_t method, const scene3d::Vec3& pos, float angle, float width, float W, float H,
                  const scene3d::Vec3& offset, bool board);
};

// The profile texts of the two bars (triangles of the points their ShapePiece lays down).
extern const char* const kTDC_Triangles;
extern const char* const kFG_Triangles;

}  // namespace glimmark
