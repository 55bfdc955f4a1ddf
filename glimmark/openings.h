// The openings (開口) of a part. The part's mesh is never cut: every opening is a flat object of its
// own, a rectangle cloned from the window's plane template or a disk cloned from its disk template,
// drawn in the opening material, lying on one face of the part's box and 5 mm (0.05 scene units)
// outside it so that it shows in front of the face.
//
// Faces of the part's box in the point buffer's millimetres: 1 the top plate z = 0, 2 the bottom plate
// z = H, 3 the side x = 0, 4 the side x = W, 5 end 1 y = 0, 6 end 2 y = L; 0 is no face.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/scene3d/scene.h"

namespace glimmark {

struct T_ApertureRecord {
  int32_t Kind = 0;          // 1 rectangular, 2 round; any other kind is not drawn
  int32_t Face = 0;          // 1..6, 0 not drawn
  int32_t KijunTen = 0;      // 基準点 of the opening row: kept, not drawn from
  int32_t KaikouKiten = 0;   // 開口基点 likewise
  float W = 0, H = 0, L = 0;  // the part's box in x, z and y (mm)
  std::array<float, 7> A{};  // per face, the first offset of the face's own origin (mm; index 0 unused)
  std::array<float, 7> B{};  // per face, the second offset
  float P1 = 0, P2 = 0, P3 = 0, P4 = 0;  // place values (mm)
  float S1 = 0, S2 = 0;                  // width and height of a rectangle; S1 the diameter of a disk
  float U = 0, V = 0;                    // the offsets in scene units, worked out when it is built
};

class T_DuctApertureClass {
 public:
  T_DuctApertureClass() = default;
  T_DuctApertureClass(const T_DuctApertureClass&) = delete;
  T_DuctApertureClass& operator=(const T_DuctApertureClass&) = delete;
  ~T_DuctApertureClass() { ClearApertures(); }

  // Copied from the part before building: a face whose flag is 0 shows no opening.
  std::array<uint8_t, 8> FaceFlags{};
  std::vector<T_ApertureRecord> Records;
  // The objects made, each kind in the order made.
  std::vector<scene3d::Object3D*> Disks, Planes;
  // The part's offset in the scene (x shifted by the part's joint x shift).
  scene3d::Vec3 Origin;

  // Frees every object and forgets the records and the face flags.
  void ClearApertures();
  void AddAperture(const T_ApertureRecord& record) { Records.push_back(record); }
  void BuildApertureObjects();
  void BuildAperture(T_ApertureRecord& record);

 private:
  // The centre of the object on the record's face, or false for a face that shows nothing.
  bool Place(T_ApertureRecord& r, scene3d::Vec3& centre) const;
  void BuildRectAperture(T_ApertureRecord& r);
  void BuildRoundAperture(T_ApertureRecord& r);
};

}  // namespace glimmark
