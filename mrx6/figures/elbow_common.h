// Steps that every elbow sketch shares: the 右 mirror, the figure origin, the division-joint list, the
// accessory entries of the connection ends, and the area and outer length shown on the entry form.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mrx6 {

// The 右 drawing is the mirror image about a vertical line: x becomes the width less x and a drawing
// angle a becomes 180 - a.
struct Elbow_Side {
  bool right = false;
  double width = 0;
  double X(double x) const { return right ? width - x : x; }
  double A(double a) const { return right ? 180 - a : a; }
};

// Origin of the plan sketch: Figure_Origin on a printed sheet and for 左; for 右 on the entry form the
// base less 400 across and `down_right` down.
void Elbow_Origin(double down_right);
// The FG division joints of the entry form: one per division line, its width the line's length (whole
// millimetres when `whole`), the heights evenly between H1 and H2.
void Elbow_Division_Joints(const std::vector<double>& lengths, int16_t count, bool whole, double H1, double H2);
// The accessory list up to the division joints: ends 1 and 2 with an FG-type joint (W x H of the end,
// the side text of each end), the largest steel size, `flag` as the entries' joint flag, the FG entries
// of the division joints.
void Elbow_Accessories(double W1, double H1, double W2, double H2, double rise, const std::string& side1,
                       const std::string& side2, int16_t flag);
// The sheet area of an elbow in square metres before the coefficient and the end plates: the girth
// W1 + W2 + H1 + H2 times a length along the bend, plus half the top/bottom offset.
double Elbow_Base_Area(double W1, double H1, double W2, double H2, double F1, double F2, double R2,
                       double offset);
// On a completing run or after an option change: Item_Area from the base area with the coefficient and
// the closing plates of ends 1 and 2, shown in LB_Heibei.
void Elbow_Show_Area(double base_area, double W1, double H1, double W2, double H2);
// The outer-length label: the whole millimetres while the entry is complete, else empty.
void Elbow_Show_Outer_Length(double outer_length);

}  // namespace mrx6
