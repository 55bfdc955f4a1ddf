// The 3D scene model of a viewport, without any drawing: meshes, planes, disks and pivots, the cameras and
// lights they carry, and the materials they are drawn with. The on-screen host draws it (platform/qt);
// the product code and its tests only set it up and read it back.
//
//   scene3d::Scene s;
//   scene3d::Object3D& pivot = s.Add(scene3d::ObjectKind::Pivot, "Dummy_Main");
//   scene3d::Object3D& camera = s.Add(scene3d::ObjectKind::Camera, "Camera_Main", &pivot);
//   camera.Position = {0, 0, -15};
//   s.Camera = &camera;
//   pivot.SetRotationAngle(0, 30);   // the camera orbits the origin
//
// Shapes before sizing: a plane is the square −0.5..0.5 in x and y (normal along z), a disk the circle of
// diameter 1 in the x-z plane (normal along y); Width, Height and Depth scale x, y and z. A mesh either
// keeps its data at the data's own scale, multiplied by its size (WrapMode::Original: a mesh of size 10
// shows data in metres at ten units to the metre), or has its data's box stretched to fill its size
// (WrapMode::Stretch).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene3d/mesh_data.h"
#include "platform/scene3d/scene_math.h"

namespace scene3d {

// 0xAARRGGBB, alpha in the top byte.
using Argb = uint32_t;

// A material: lit (diffuse, ambient, emissive and specular colours with a shininess, lit by the scene's
// lights) or a plain texture shown as it is. The texture is an image file, or, without one, a solid colour.
struct Material {
  std::string Name;
  bool Lit = true;
  Argb Diffuse = 0xFFFFFFFF;
  Argb Ambient = 0xFF202020;
  Argb Emissive = 0x00000000;
  Argb Specular = 0xFF606060;
  float Shininess = 30;
  Argb TextureColour = 0xFFFFFFFF;
  std::string TextureFile;
  // Raised at every change of the texture, so a drawing host reloads it.
  int32_t Revision = 0;

  void SetTextureFile(const std::string& file);
  void SetTextureColour(Argb colour);
};

enum class ObjectKind { Pivot, Mesh, Plane, Disk, Camera, Light };
enum class WrapMode { Original, Stretch };

class Scene;

class Object3D {
 public:
  Object3D(Scene& scene, ObjectKind kind, std::string name);
  Object3D(const Object3D&) = delete;
  Object3D& operator=(const Object3D&) = delete;

  const ObjectKind Kind;
  std::string Name;
  Vec3 Position;
  float Width = 1, Height = 1, Depth = 1;
  bool Visible = true;
  // Drawn from behind as well as from the front.
  bool TwoSide = false;
  // Not moved by the user (only kept as a setting).
  bool Locked = false;
  WrapMode Wrap = WrapMode::Stretch;
  std::shared_ptr<Material> MaterialSource;
  // A mesh's geometry.
  MeshData Data;
  // A disk's rings between rim and centre.
  int32_t SubdivisionsCap = 1;
  // A camera's vertical angle of view, degrees.
  float AngleOfView = 45;
  // A light's colour.
  Argb Colour = 0xFFFFFFFF;

  // The rotation angles as last set (degrees). Changing one turns the object about that axis of its
  // parent by the change (the new angle less the old), after the turns it already has: setting x to 90
  // and then z to 270 turns otherwise than z first and x after, and the angles alone do not say how an
  // object stands.
  Vec3 RotationAngle() const { return angles_; }
  void SetRotationAngle(int axis, float degrees);
  void SetRotationAngle(const Vec3& degrees);
  // Back to no turn at all, angles 0.
  void ResetRotation();
  const Mat4& Rotation() const { return rotation_; }

  Object3D* Parent() const { return parent_; }
  const std::vector<Object3D*>& Children() const { return children_; }
  Scene& Owner() const { return *scene_; }

  // Position and turn against the parent, and against the scene through every parent.
  Mat4 LocalMatrix() const;
  Mat4 AbsoluteMatrix() const;
  // From the shape's own coordinates (mesh data, the unit plane or disk) to the scene's: the absolute
  // matrix with the size and the wrap mode.
  Mat4 ShapeMatrix() const;
  // What a mesh, plane or disk draws, in its own coordinates (a pivot, camera or light: nothing).
  const MeshData& ShapeData() const;

 private:
  friend class Scene;
  Scene* scene_;
  Object3D* parent_ = nullptr;
  std::vector<Object3D*> children_;
  Vec3 angles_;
  Mat4 rotation_ = Mat4::Identity();
};

class Scene {
 public:
  Scene() = default;
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // A new object under `parent` (nullptr: at the top of the scene).
  Object3D& Add(ObjectKind kind, std::string name, Object3D* parent = nullptr);
  // A copy of a template: kind, material, two-sidedness, size, wrap mode, cap rings and visibility; it
  // starts at the origin without a turn and without mesh data of its own.
  Object3D& Clone(const Object3D& source, Object3D* parent = nullptr);
  // Takes the object and everything under it out of the scene (a camera taken out leaves none).
  void Remove(Object3D& object);
  Object3D* Find(const std::string& name) const;

  // Every object, parents before their children, in the order added.
  std::vector<Object3D*> Objects() const;

  // The background; alpha 0 lets what is behind the viewport show (a small view over a larger one).
  Argb Color = 0xFF000000;
  // The camera the scene is seen through.
  Object3D* Camera = nullptr;

 private:
  void Collect(Object3D* o, std::vector<Object3D*>& out) const;
  std::vector<std::unique_ptr<Object3D>> objects_;
};

// The unit shapes planes and disks are drawn with (their own coordinates, before sizing).
const MeshData& UnitPlaneData();
const MeshData& UnitDiskData(int32_t subdivisions_cap);

}  // namespace scene3d
