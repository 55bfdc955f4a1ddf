// The dimensioned sketch of the plain square elbow ｴﾙﾎﾞ: a 90-degree bend from end 1 (W1 x H1, at the
// bottom) to end 2 (W2 x H2, on the left for 左), legs F1 and F2, inner radius R1 and outer radius R2
// (0 = square corner). The values are worked out first (Erubo_Compute and the plans below), in the
// 左 frame: millimetres, x to the right, y upwards, end 1 on y = 0 and end 2 on x = 0; Byouga_Erubo
// then stores them for the rest of the system and draws them, mirrored for 右.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

struct Erubo_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, F1 = 0, F2 = 0, R1 = 0, R2 = 0, UP = 0;
  double DivA1 = 0, DivA2 = 0;  // stored division angles (read on a printed sheet only)
  double R2_Std = 0;            // the standard outer radius R1 + min(W1, W2)
  // The sizes from the figure's argument list, in its order, and back as that list.
  static Erubo_Sizes From(std::span<const double> args);
  std::array<double, 12> As_Args() const;
};

// One horizontal reinforcement: its angle at the inner centre, its length and its height.
struct Erubo_Yoko {
  double Angle = 0, Length = 0, Height = 0;
};

struct Erubo_Geometry {
  double Ci_x = 0, Ci_y = 0;  // inner arc centre
  double Co_x = 0, Co_y = 0;  // outer arc centre
  int16_t Bunkatu_Enable = 0, YokoHo_Enable = 0, TateHo_Enable = 0;
  float Scale_Base = 0;        // governing size of the drawing scale
  double Outer_Length = 0;     // developed length of the outer wall
  double Max_Size = 0;         // the largest side
  double Leg_Max[2] = {0, 0};  // per leg the larger of W and H (+ UP)
  bool Haze_Set = false;       // the inner developed length applies (R1 <> 0)
  int32_t Haze_Len = 0;        // that length, a whole number
  // Division (pieces > 1): the first and last angle, the step between the middle lines, and each
  // division line's angle and length from the inner arc to the outer wall.
  int16_t Pieces = 1;
  double DivA1 = 0, DivA2 = 0, Div_Step = 0;
  std::vector<double> Div_Angles, Div_Lengths;
  int16_t Failed_Piece = 0;  // the first piece that cannot be made, 0 when every piece can
};

// The radial length at angle θ from the inner arc to the standard outer wall.
double Erubo_Len(const Erubo_Sizes& s, double theta);
// Everything but the reinforcements, for `pieces` pieces split at the angles a1 (first) and a2 (last).
// `entry_form` adds the two heights to the scale sizes.
Erubo_Geometry Erubo_Compute(const Erubo_Sizes& s, int16_t pieces, double a1, double a2, bool entry_form);
// The first piece of a divided elbow with radii that leaves less than 40 mm of a straight cut, 0 when
// every piece can be made.
int16_t Erubo_Failed_Piece(const Erubo_Sizes& s, int16_t pieces, double a1, double a2,
                           const std::vector<double>& lengths);
// Horizontal reinforcements of an elbow with radii: m per piece where the outer length of a piece
// exceeds the spacing limit, evenly in angle; stops at the first angle without a solution.
std::vector<Erubo_Yoko> Erubo_Yoko_Plan(const Erubo_Sizes& s, int16_t pieces, double spacing,
                                        double outer_length);
// The sheet area in square metres before the coefficient and the end plates.
double Erubo_Base_Area(const Erubo_Sizes& s, double tenchi_value);

// The figure (parameters by reference, none written back), on the item's sizes `item` (a stored or
// imported item's division angles). Returns the sizes it leaves in the item, with the division angles
// (Sita1, Sita2) it settled on for a divided elbow with radii.
Figure_Worked Byouga_Erubo(const Erubo_Sizes& s, const Figure_Item& item);
// What the figure works out from the same sizes before it draws, and runs first: the division angles
// and the sizes left in the item (returned), the enables, the 天地 frames the sizes show, the largest sizes,
// the developed lengths, the division lines' joints and the panels of the vertical reinforcement.
Figure_Worked Erubo_Figure_Sizes(const Erubo_Sizes& s, const Figure_Item& item);

}  // namespace mrx6
