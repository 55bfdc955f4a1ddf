// Steps that every elbow sketch shares: the 右 mirror, the figure origin, the largest sizes, the
// division lines and joints, the reinforcement rules, the accessory entries of the connection ends,
// and the area and outer length shown on the entry form.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_steps.h"

namespace mrx6 {

// The 右 drawing is the mirror image about a vertical line: x becomes the width less x and a drawing
// angle a becomes 180 - a.
struct Elbow_Side {
  bool right = false;
  double width = 0;
  double X(double x) const { return right ? width - x : x; }
  double A(double a) const { return right ? 180 - a : a; }
  // A line of the 左 sketch, drawn mirrored for 右.
  void Line(double x1, double y1, double x2, double y2, int16_t pen) const;
  // The quarter arc of the bend about (cx, cy) from end 1's side to end 2's: 0 to 90 degrees on 左,
  // 90 to 180 on 右.
  void Bend_Arc(double cx, double cy, double r, int16_t pen) const;
};

// Origin of the plan sketch: Figure_Origin on a printed sheet and for 左; for 右 on the entry form the
// base less 400 across and `down_right` down.
void Elbow_Origin(double down_right);
// The largest sizes of an elbow with the ends W1 x H1 and W2 x H2 and the rise UP on the heights: the
// largest of W1, H1 + UP, W2, H2 + UP, and per leg its width when not below its height, else the
// height with the rise.
Figure_Outputs Elbow_Largest_Sizes(double W1, double H1, double W2, double H2, double UP = 0);
// The division lines of the sketch as they are drawn: their lengths kept for the development, and on
// the entry form with FG division joints one joint per line (`joints` of them, their widths the
// lines' lengths, whole millimetres when `whole`, the heights evenly between H1 and H2).
void Elbow_Division_Lengths(std::vector<double> lengths, int16_t joints, bool whole, double H1, double H2);
// The single horizontal reinforcement of an elbow with a square outer corner or a lined body, once
// its mark is drawn: the entry form's kind becomes 三方H抜き補強 and the list holds that one.
void Elbow_One_Yoko(double length, double height);

// Which reinforcement entries follow the ends and the division joints in an elbow's accessory list.
enum class Elbow_Reinforcement_Rows { None, Yoko, Yoko_And_Tate };
// How an elbow's accessory entries are written: the rise (UP of the plain elbow), the side text of
// end 1's and end 2's entry (end 1's also on the horizontal reinforcements), the entries' joint flag.
struct Elbow_Accessory_Rows {
  double rise = 0;
  std::string side1, side2;
  int16_t flag = 0;
  Elbow_Reinforcement_Rows reinforcements = Elbow_Reinforcement_Rows::None;
};
// The accessory entries of an elbow: ends 1 and 2 with an FG-type joint (W x H of the end), the
// largest steel size, the FG entries of the division joints, then the reinforcements the sketch has.
void Elbow_Accessories(double W1, double H1, double W2, double H2, const Elbow_Accessory_Rows& rows = {});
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
