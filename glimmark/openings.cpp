/*
 * Makes the flat objects that stand for a part's openings. For each record, Place checks the face
 * and works out a centre just outside the part's box, then a plane or disk is cloned, sized,
 * turned onto that face and shown. The records and face flags have to be filled after
 * ClearApertures, which wipes both, and before BuildApertureObjects.
 */
#include "glimmark/openings.h"

#include "glimmark/glimmark_main.h"
#include "glimmark/part_base.h"

namespace glimmark {

namespace {

// How far an opening stands off its face, in scene units.
constexpr float kStandOff = 0.05f;

// Per face: which two place values move the opening along the face (1..4 for P1..P4).
struct Face_Place {
  int p, q;
};
// Indexed by face; entry 0 is a filler that Place never reaches.
constexpr Face_Place kFacePlaces[7] = {{0, 0}, {1, 2}, {1, 4}, {3, 4}, {1, 4}, {1, 4}, {3, 4}};

float PlaceValue(const T_ApertureRecord& r, int n) {
  switch (n) {
    case 1: return r.P1;
    case 2: return r.P2;
    case 3: return r.P3;
    case 4: return r.P4;
    default: return 0;
  }
}

void SetTurn(scene3d::Object3D& o, float x, float y, float z) {
  o.SetRotationAngle(0, x);
  o.SetRotationAngle(1, y);
  o.SetRotationAngle(2, z);
}

}  // namespace

void T_DuctApertureClass::ClearApertures() {
  for (auto* list : {&Disks, &Planes}) {
    for (scene3d::Object3D* o : *list) o->Owner().Remove(*o);
    list->clear();
  }
  Records.clear();
  FaceFlags.fill(0);
}

// Adds objects without removing earlier ones, so a second run without ClearApertures would double
// them.
void T_DuctApertureClass::BuildApertureObjects() {
  for (T_ApertureRecord& r : Records) BuildAperture(r);
}

void T_DuctApertureClass::BuildAperture(T_ApertureRecord& record) {
  if (record.Kind == 1) BuildRectAperture(record);
  if (record.Kind == 2) BuildRoundAperture(record);
}

// Fills U and V in the record as well as the centre. The face is range-checked before it is used
// as an index.
bool T_DuctApertureClass::Place(T_ApertureRecord& r, scene3d::Vec3& c) const {
  if (r.Face < 1 || r.Face > 6 || FaceFlags[static_cast<std::size_t>(r.Face)] == 0) return false;
  const Face_Place& fp = kFacePlaces[r.Face];
  r.U = PlaceValue(r, fp.p) / 100;
  // Negative because scene y runs downwards on faces 1 and 2; the other faces subtract V, so there
  // the place value adds to z.
  r.V = -PlaceValue(r, fp.q) / 100;
  const auto f = static_cast<std::size_t>(r.Face);
  const float a = r.A[f] / 100, b = r.B[f] / 100;
  const scene3d::Vec3 o = Origin;
  switch (r.Face) {
    case 1: c = {o.x + a + r.U, o.y + b + r.V, o.z - kStandOff}; break;
    case 2: c = {o.x + a + r.U, o.y + b + r.V, o.z + r.H / 100 + kStandOff}; break;
    case 3: c = {o.x - kStandOff, o.y + a - r.U, o.z + b - r.V}; break;
    // With W = 600, P1 = 200, P4 = 150 and zero offsets, the centre is (6.05, -2, 1.5) from
    // Origin.
    case 4: c = {o.x + r.W / 100 + kStandOff, o.y + a - r.U, o.z + b - r.V}; break;
    case 5: c = {o.x + a + r.U, o.y + kStandOff, o.z + b - r.V}; break;
    default: c = {o.x + a + r.U, o.y - r.L / 100 - kStandOff, o.z + b - r.V}; break;
  }
  return true;
}

void T_DuctApertureClass::BuildRectAperture(T_ApertureRecord& r) {
  scene3d::Vec3 centre;
  if (!Place(r, centre)) return;
  scene3d::Object3D& plane = Part_Form().ClonePlane();
  Planes.push_back(&plane);
  // Turned about y, the plane's width runs along z, so the sizes swap: S1 = 400, S2 = 200 gives
  // Width 2 and Height 4.
  const bool side = r.Face == 3 || r.Face == 4;
  plane.Width = (side ? r.S2 : r.S1) / 100;
  plane.Height = (side ? r.S1 : r.S2) / 100;
  plane.Position = centre;
  if (side) SetTurn(plane, 0, 90, 0);
  else if (r.Face >= 5) SetTurn(plane, 90, 0, 0);
  else SetTurn(plane, 0, 0, 0);
  plane.Visible = true;
}

void T_DuctApertureClass::BuildRoundAperture(T_ApertureRecord& r) {
  scene3d::Vec3 centre;
  if (!Place(r, centre)) return;
  scene3d::Object3D& disk = Part_Form().CloneDisk();
  Disks.push_back(&disk);
  disk.Width = r.S1 / 100;
  disk.Depth = r.S1 / 100;
  disk.Position = centre;
  // An unturned disk already lies flat against the end faces 5 and 6.
  if (r.Face <= 2) SetTurn(disk, 90, 0, 0);
  else if (r.Face <= 4) SetTurn(disk, 0, 0, 90);
  else SetTurn(disk, 0, 0, 0);
  disk.Visible = true;
}

}  // namespace glimmark
