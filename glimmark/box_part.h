// The boxes: the five-face box (形状名ID 25) open on its bottom plate, the BL five-face box (26) with the
// same body but its own numbering of the faces in the opening lines, and the closed six-face box (27).
// A box is W1 × L1 × H1 with one corner at the origin; it has no joints.
#pragma once

#include "glimmark/part_base.h"

namespace glimmark {

class T_Duct6Box : public T_DuctPartsBaseClass {
 public:
  bool ReadSize(const vb::IniFile& sizes) override;
  void BuildMesh() override;

 protected:
  // The sizes read, logged and handed to the openings; R1 is read only where the box has it.
  bool ReadBoxSizes(const vb::IniFile& sizes, float* R1, bool log_R1);
  // The bottom plate (face 2) is left open.
  bool Open = false;
};

class T_Duct5Box : public T_Duct6Box {
 public:
  T_Duct5Box() { Open = true; }
  // The diameter of a round opening in the middle of the top plate; 0 is none.
  float R1 = 0;
  bool ReadSize(const vb::IniFile& sizes) override;
};

// R1 is read but neither logged nor used.
class T_DuctBL5 : public T_Duct6Box {
 public:
  T_DuctBL5() { Open = true; }
  float R1 = 0;
  bool ReadSize(const vb::IniFile& sizes) override;
};

// The 12 triangles of the box, faces 1, 5, 3, 4, 6 and 2 in turn; the open boxes take the first 10.
extern const char* const kBox_Triangles;
extern const char* const kOpenBox_Triangles;

}  // namespace glimmark
