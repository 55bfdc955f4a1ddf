// The dimensioned sketch of the taper elbows 内ﾃｰﾊﾟｰｴﾙﾎﾞ, 外ﾃｰﾊﾟｰｴﾙﾎﾞ and 両ﾃｰﾊﾟｰｴﾙﾎﾞ: the plain
// elbow whose inner wall (straights S1, S2), outer wall (legs C1, C2) or both are cut by a straight
// taper. The walls are worked out as two five-point lines in the 左 frame of the plain elbow
// (EruTeper_Compute); Byouga_EruTeper works them out and draws them, mirrored for 右.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/figure_point.h"

namespace mrx6 {

struct EruTeper_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, F1 = 0, F2 = 0, R1 = 0, R2 = 0, C1 = 0, C2 = 0, S1 = 0, S2 = 0;
  // The sizes from the figure's argument list, in its order, and back as that list.
  static EruTeper_Sizes From(std::span<const double> args);
  std::array<double, 12> As_Args() const;
};

enum class Wall_Kind { None, R, Kaku, Taper };

using EruTeper_Point = Figure_Point;

struct EruTeper_Geometry {
  Wall_Kind inner = Wall_Kind::None, outer = Wall_Kind::None;
  // The inner wall P0-P4 and the outer wall Q0-Q4 from end 1 to end 2; P2, Q2 the middle of the bend.
  std::array<EruTeper_Point, 5> P{}, Q{};
  bool known = false;        // one of the three taper names
  int16_t Bunkatu_Enable = 0;
  float Scale_Base = 0;
  bool Haze_Set = false;     // the inner developed length applies
  int32_t Haze_Len = 0;
  double Outer_Length = 0;   // Item_Length element 0
  double Label_Length = 0;   // the outer length the entry form shows
  bool Has_Division = false; // the walls allow a division line
  double Div_Length = 0;
};

EruTeper_Geometry EruTeper_Compute(std::string_view shape, const EruTeper_Sizes& s, bool entry_form);

Figure_Worked Byouga_EruTeper(const EruTeper_Sizes& s);
// What the figure works out from the same sizes before it draws, and runs first: the enables, the size
// block, the 天地 frames the sizes show, the largest sizes, the developed lengths and the division's joints.
Figure_Worked EruTeper_Figure_Sizes(const EruTeper_Sizes& s);
// The side view beside the sketch (entry form only).
void Byouga_EruTeper_Side(const EruTeper_Sizes& s);

}  // namespace mrx6
