// An item whose shape has no builder of its own, shown from the triangle mesh MRX6 exported for it into
// InputData.txt, with the two end joints that file gives. The mesh is shown as it comes, mirrored in x
// when the item was entered the other way round.
#pragma once
#include <string>

#include "glimmark/part_base.h"

namespace glimmark {

class T_DuctTest : public T_DuctPartsBaseClass {
 public:
  T_DuctTest();

  std::string PointsText, IndicesText, Joint1Text, Joint2Text;
  // The ends as the joint lines give them (mm).
  float End1W = 300, End1H = 200, End2W = 600, End2H = 400;
  float JointWidth1 = 30, JointWidth2 = 30;

  bool ReadSize(const vb::IniFile& sizes) override;
  bool Read3DData(const vb::IniFile& mesh) override;
  // This part takes no openings.
  bool ReadApertures(const vb::IniFile& sizes) override;
  void BuildMesh() override;

 private:
  // One joint line: its method, width, end size, position and angle.
  struct Joint_Line {
    int32_t method;
    float width, W, H;
    scene3d::Vec3 pos;
    float angle;
  };
  static Joint_Line Parse_Joint(const std::string& text);
};

// The shapes whose 向きID reads the other way round.
bool Orientation_Inverted(int32_t shape_id);

}  // namespace glimmark
