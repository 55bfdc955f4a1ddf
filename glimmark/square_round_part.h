// The square-to-round transition (形状名ID 33): a short rectangular collar at end 1 (W1 × H1, as long as
// the flange allowance), four flat triangles and four corner fans that take the rectangle onto a ring
// of 72 points at y = L1, and, when C1 is not 0, a round collar C1 long. Only the rectangular end gets a
// joint. Openings are read and logged but none is drawn: the transition sets no face flag.
#pragma once
#include <string>

#include "glimmark/part_base.h"

namespace glimmark {

class T_DuctKakuMaru : public T_DuctPartsBaseClass {
 public:
  T_DuctKakuMaru();

  float L1 = 450;
  // The round end's centre: x and z.
  float F1 = 300, F2 = 150;
  // The round collar's length (0: none); C2 is read and logged only.
  float C1 = 70, C2 = 0;
  // Read as the diameter; the radius once the sizes are read.
  float R1 = 200;
  float TopRaise = 0, BottomRaise = 0;
  float JointWidth1 = 30, JointWidth2 = 30;

  bool ReadSize(const vb::IniFile& sizes) override;
  void BuildMesh() override;
};

// The 84 triangles of the collar and the transition.
const std::string& KakuMaru_Triangles();

}  // namespace glimmark
