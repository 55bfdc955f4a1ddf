// The base of every part builder: the point buffer, the openings and the joints a builder needs, the
// values the three share (orientation, x scale, joint methods, the box openings lie on, the part's
// offset in the scene), the reading of the item's opening lines, and the finishing steps every builder
// takes (the mesh made from the window's template and centred on the origin).
//
// Builders work in millimetres: x across the width (0 at face 3), y along the duct from end 1, z from
// the top plate down. The point buffer stores metres and the body mesh shows them ten times larger, so
// one scene unit is 100 mm: a point (x, y, z) lands in the scene at
// (x / 100 + offset x, -y / 100 + offset y, z / 100 + offset z).
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "glimmark/joints.h"
#include "glimmark/openings.h"
#include "glimmark/point_buffer.h"
#include "platform/files/ini_file.h"
#include "platform/scene3d/scene.h"

namespace glimmark {

class TfrmGlimmark3DMain;
// The main window whose templates the builders clone; a vb::RuntimeError while there is none.
TfrmGlimmark3DMain& Part_Form();
// A line in the main window's log (none while there is no window).
void Part_Log(std::string_view text);

// The items of a comma text: commas and blanks separate them, blanks around a comma belong to neither
// side, and a comma at the very end gives a last empty item.
std::vector<std::string> Comma_Items(std::string_view text);
// Conversions of such items: a whole number (decimal, or hexadecimal after "$" or "0x") and a number
// with "." as its decimal sign; anything else is a vb::RuntimeError naming the text.
int32_t Item_Integer(const std::string& text);
double Item_Number(const std::string& text);

class T_DuctPartsBaseClass {
 public:
  T_DuctPartsBaseClass();
  T_DuctPartsBaseClass(const T_DuctPartsBaseClass&) = delete;
  T_DuctPartsBaseClass& operator=(const T_DuctPartsBaseClass&) = delete;
  virtual ~T_DuctPartsBaseClass();

  // Set by a builder for each face its part has (1..6), so that openings there are drawn; 0 is no face.
  std::array<uint8_t, 8> FaceFlags{};
  int32_t JointMethod1 = 0, JointMethod2 = 0;  // 工法ID of end 1 and end 2
  int32_t Orientation = 1;                     // 向きID: 1 as entered, 0 mirrored in x
  int32_t ShapeID = 0;                         // 形状名ID
  float W1 = 0, H1 = 0, W2 = 0, H2 = 0, L1 = 0;
  float XScale = 1.0f;
  // The part's box that openings are placed on (mm): x, y and z extent.
  float ApertureW = 0, ApertureL = 0, ApertureH = 0;
  std::array<float, 7> FaceOffsetA{}, FaceOffsetB{};
  // Added (/100) to the x of the origin openings are placed from; builders of mirrored parts set it.
  float JointXShift = 0;
  // The body: a clone of the window's Mesh_Base made by the first BuildMesh.
  scene3d::Object3D* MeshObject = nullptr;
  T_DuctPointClass Points;
  T_DuctApertureClass Apertures;
  T_DuctJointClass Joints;
  scene3d::Vec3 PartOffset;

  virtual bool ReadSize(const vb::IniFile& sizes);
  virtual bool Read3DData(const vb::IniFile& mesh);
  // The lines "01".."99" of section 開口, up to the first missing one; true when one was read.
  virtual bool ReadApertures(const vb::IniFile& sizes);
  virtual void BuildMesh();

  // Empties the points, the openings and the mesh data, and the joint x shift and face flags.
  void ClearPart();
  void ParseApertureLine(const std::string& line);
  void ResetJoints();
  void AddJoint(int32_t method, const scene3d::Vec3& pos, float angle, float width, float W, float H);
  void AddJointWithBoard(int32_t method, const scene3d::Vec3& pos, float angle, float width, float W, float H,
                         bool board);
  void BuildApertures();

  // The mesh data of the body; none before the first BuildMesh.
  const scene3d::MeshData* MeshData() const { return MeshObject ? &MeshObject->Data : nullptr; }

 protected:
  // The keys that close the size section of a tube part (サイズ): the rises of the top and the bottom plate,
  // the flange margins of the ends, the ends' joint methods, the orientation and the shape id. A missing
  // key keeps the value it had, but for the orientation, which is then 1.
  void ReadRisesAndJoints(const vb::IniFile& sizes, float& top_raise, float& bottom_raise, float& joint_width1,
                          float& joint_width2);
  // The body mesh, made from the template the first time.
  scene3d::MeshData& Body();
  // Part offset := -10 × the centre of the mesh data's box, and the body moved there.
  void CentreBody();
};

}  // namespace glimmark
