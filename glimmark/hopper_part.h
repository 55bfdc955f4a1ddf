// The straight duct (形状名ID 1), the short pipe (2), the hopper (43: a reducer or expander whose outlet
// may be offset sideways and in height) and the chamber (54: a straight body closed at both ends). The
// body is a four-sided tube in three segments: a straight collar at end 1, a middle in which the section
// moves from the inlet rectangle to the outlet one, and a straight collar at end 2; the ends are open.
// Joints go on both ends, openings on the faces that stay flat.
#pragma once

#include "glimmark/part_base.h"

namespace glimmark {

class T_DuctHopa : public T_DuctPartsBaseClass {
 public:
  T_DuctHopa();

  float L1 = 800;
  // Offsets of the outlet's face-3 edge (towards face 4) and face-4 edge (towards face 3) from the inlet's.
  float F1 = -200, F2 = 400;
  // Straight lengths asked for at end 1 and end 2.
  float S1 = 0, S2 = 0;
  // How far the top and the bottom plate rise between the collars.
  float TopRaise = 0, BottomRaise = 0;
  // Flange allowance widths of the ends, also the joints' widths.
  float JointWidth1 = 30, JointWidth2 = 30;
  // The ends' joints carry a closing board (the chamber's).
  bool Closing1 = false, Closing2 = false;

  bool ReadSize(const vb::IniFile& sizes) override;
  void BuildMesh() override;
};

// The 24 triangles of the tube: two per face and segment, faces 1, 2, 4 and 3 in turn.
extern const char* const kHopa_Triangles;

// The tube's 72 corners: four edge lines, each at the stations y = 0, A, A + M and L1, the inlet W1 × H1
// at the first two, the outlet (x F1 .. W1 - F2, z -TUP .. H1 - CUP) at the last two; a corner once per
// triangle that uses it.
struct Tube_Sizes {
  float W1, H1, L1, A, M, F1, F2, TopRaise, BottomRaise;
};
void Add_Tube_Points(T_DuctPointClass& points, const Tube_Sizes& t);

}  // namespace glimmark
