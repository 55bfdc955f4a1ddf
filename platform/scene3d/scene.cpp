/*
 * Keeps a tree of objects and works out where each stands. The scene owns the objects in one flat
 * list, while parent and child links are plain pointers into it, so Add and Remove must keep both
 * in step. Matrices are not stored but multiplied up through the parents at each call, so a moved
 * parent carries its children at once. The unit plane and disk are built on first use and shared
 * from then on.
 */
#include "platform/scene3d/scene.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

namespace scene3d {

void Material::SetTextureFile(const std::string& file) {
  TextureFile = file;
  ++Revision;
}

void Material::SetTextureColour(Argb colour) {
  // The file name has to go, since a colour counts only without one.
  TextureFile.clear();
  TextureColour = colour;
  ++Revision;
}

Object3D::Object3D(Scene& scene, ObjectKind kind, std::string name) : Kind(kind), Name(std::move(name)), scene_(&scene) {}

void Object3D::SetRotationAngle(int axis, float degrees) {
  float* angle = axis == 0 ? &angles_.x : axis == 1 ? &angles_.y : &angles_.z;
  const float change = degrees - *angle;
  *angle = degrees;
  // Multiplying on the left turns about the parent's axes, after the turns already made. Going
  // from 30 to 50 adds a turn of 20; setting 50 again adds none.
  if (change != 0) rotation_ = Mat4::Rotation(axis, change) * rotation_;
}

// Applied x, then y, then z on top of the present turn. Call ResetRotation first for a result that
// depends on these angles alone.
void Object3D::SetRotationAngle(const Vec3& degrees) {
  SetRotationAngle(0, degrees.x);
  SetRotationAngle(1, degrees.y);
  SetRotationAngle(2, degrees.z);
}

void Object3D::ResetRotation() {
  angles_ = {};
  rotation_ = Mat4::Identity();
}

Mat4 Object3D::LocalMatrix() const { return Mat4::Translation(Position) * rotation_; }

Mat4 Object3D::AbsoluteMatrix() const {
  // Sizes are left out here, so a parent's Width, Height and Depth do not scale its children.
  return parent_ ? parent_->AbsoluteMatrix() * LocalMatrix() : LocalMatrix();
}

Mat4 Object3D::ShapeMatrix() const {
  const Mat4 sized = AbsoluteMatrix() * Mat4::Scaling({Width, Height, Depth});
  if (Kind != ObjectKind::Mesh || Wrap == WrapMode::Original || Data.Points.empty()) return sized;
  // The data's box fills the unit cube about the origin; a flat side keeps its own scale.
  const Box b = Data.GetBoundingBox();
  auto fit = [](float extent) { return extent > 0 ? 1.0f / extent : 1.0f; };
  // Read from the right: centre the box on the origin, scale it to 1, then apply the size. A box
  // from 2 to 6 in x moves to -2..2, shrinks by 0.25 to -0.5..0.5, and Width 10 makes it -5..5.
  return sized * Mat4::Scaling({fit(b.Width()), fit(b.Height()), fit(b.Depth())}) * Mat4::Translation(-b.Centre());
}

const MeshData& Object3D::ShapeData() const {
  static const MeshData none;
  switch (Kind) {
    case ObjectKind::Mesh: return Data;
    case ObjectKind::Plane: return UnitPlaneData();
    case ObjectKind::Disk: return UnitDiskData(SubdivisionsCap);
    default: return none;
  }
}

Object3D& Scene::Add(ObjectKind kind, std::string name, Object3D* parent) {
  // Each object has its own allocation, so references and tree links stay valid when the list
  // grows.
  objects_.push_back(std::make_unique<Object3D>(*this, kind, std::move(name)));
  Object3D& o = *objects_.back();
  if (parent) {
    o.parent_ = parent;
    parent->children_.push_back(&o);
  }
  return o;
}

Object3D& Scene::Clone(const Object3D& source, Object3D* parent) {
  Object3D& o = Add(source.Kind, source.Name, parent);
  // The material is shared with the source, so a change to it shows on both. Children, position
  // and Locked are not taken over.
  o.MaterialSource = source.MaterialSource;
  o.TwoSide = source.TwoSide;
  o.Width = source.Width;
  o.Height = source.Height;
  o.Depth = source.Depth;
  o.Wrap = source.Wrap;
  o.SubdivisionsCap = source.SubdivisionsCap;
  o.Visible = source.Visible;
  o.AngleOfView = source.AngleOfView;
  o.Colour = source.Colour;
  return o;
}

void Scene::Remove(Object3D& object) {
  std::vector<Object3D*> gone;
  // The subtree is gathered and unlinked while its objects still exist; the erase below destroys
  // them, and references to them end there.
  Collect(&object, gone);
  if (object.parent_) std::erase(object.parent_->children_, &object);
  for (Object3D* o : gone) {
    if (Camera == o) Camera = nullptr;
  }
  std::erase_if(objects_, [&gone](const std::unique_ptr<Object3D>& p) {
    return std::find(gone.begin(), gone.end(), p.get()) != gone.end();
  });
}

// With duplicate names the one added first is found; nullptr if there is none.
Object3D* Scene::Find(const std::string& name) const {
  for (const auto& o : objects_) {
    if (o->Name == name) return o.get();
  }
  return nullptr;
}

void Scene::Collect(Object3D* o, std::vector<Object3D*>& out) const {
  out.push_back(o);
  for (Object3D* c : o->children_) Collect(c, out);
}

std::vector<Object3D*> Scene::Objects() const {
  std::vector<Object3D*> out;
  for (const auto& o : objects_) {
    // Starting only at the top objects lists each object once: A, B, then C added under A come out
    // as A, C, B.
    if (!o->parent_) Collect(o.get(), out);
  }
  return out;
}

const MeshData& UnitPlaneData() {
  static const MeshData plane = [] {
    MeshData d;
    d.SetPointsText("-0.5 -0.5 0, 0.5 -0.5 0, -0.5 0.5 0, 0.5 0.5 0");
    d.SetTexCoordinatesText("0 0, 1 0, 0 1, 1 1");
    d.SetTrianglesText("0 1 2, 2 1 3");
    d.CalcFaceNormals();
    return d;
  }();
  return plane;
}

const MeshData& UnitDiskData(int32_t subdivisions_cap) {
  // A fan of 32 slices per ring; only the outline and the face count, so the rings add nothing visible.
  static std::map<int32_t, MeshData> made;
  // A cap of zero or less counts as one ring.
  const int32_t rings = std::max(1, subdivisions_cap);
  // References handed out earlier stay valid, as a std::map does not move its entries when others
  // are added.
  auto found = made.find(rings);
  if (found != made.end()) return found->second;
  constexpr int kSlices = 32;
  MeshData d;
  d.Points.push_back({0, 0, 0});
  d.TexCoordinates.push_back({0.5f, 0.5f});
  for (int r = 1; r <= rings; ++r) {
    const float radius = 0.5f * static_cast<float>(r) / static_cast<float>(rings);
    for (int i = 0; i < kSlices; ++i) {
      const double a = 2 * std::numbers::pi * i / kSlices;
      const float x = radius * static_cast<float>(std::cos(a)), z = radius * static_cast<float>(std::sin(a));
      d.Points.push_back({x, 0, z});
      d.TexCoordinates.push_back({x + 0.5f, z + 0.5f});
    }
  }
  // Index 0 is the centre and ring r starts at 1 + (r - 1) * 32, so ring 2 starts at 33. The
  // remainder closes the circle: at(1, 32) is at(1, 0).
  auto at = [](int ring, int i) { return static_cast<uint32_t>(1 + (ring - 1) * kSlices + (i % kSlices)); };
  // Corner i + 1 comes before i so that the normal points along +y.
  for (int i = 0; i < kSlices; ++i) d.Indices.insert(d.Indices.end(), {0u, at(1, i + 1), at(1, i)});
  for (int r = 2; r <= rings; ++r) {
    for (int i = 0; i < kSlices; ++i) {
      // Each cell between two rings is split into two triangles, wound like the inner fan.
      d.Indices.insert(d.Indices.end(), {at(r - 1, i), at(r - 1, i + 1), at(r, i)});
      d.Indices.insert(d.Indices.end(), {at(r, i), at(r - 1, i + 1), at(r, i + 1)});
    }
  }
  d.CalcFaceNormals();
  return made.emplace(rings, std::move(d)).first->second;
}

}  // namespace scene3d
