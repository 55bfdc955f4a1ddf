// One item's working state while the entry form draws and checks it: its ends' top/bottom settings with
// their amounts and the drops they give (the figure layer's Tenchi_* names), its division joints
// (Bunkatu_Kouhou), the division steel its accessory list names (Hokyo_Sizes) and whether the job's
// specification requires its horizontal reinforcement (Yoko_Hokyo_Siyo). Those shared names are
// names of this one value's members, so that a new item replaces the whole of it (Item_Working_State_New
// of the figure layer) and no member can be left from the item drawn, loaded or developed before.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace mrx6 {

struct Item_Working_State {
  // Element k: end k + 1's setting by its stored name and the amount entered for it.
  std::array<std::string, 4> tenchi_names;
  std::array<double, 4> tenchi_values{};
  // Element k: the drops of the top and the bottom edge of output slot k + 1.
  std::array<double, 4> tenchi_top{};
  std::array<double, 4> tenchi_bottom{};
  // Joint kind of each division joint: 1 共板 kind, 2 FG.
  std::array<int16_t, 3> division_joints{};
  // The steel sizes of the divisions, element 0 the largest angle of the ends.
  std::array<std::string, 3> division_steel;
  // Element 0: -1 when the job's specification requires the item's horizontal reinforcement (its check
  // finds the piece above the specification's length, or a load takes it from the stored item).
  std::array<int16_t, 2> spec_reinforcement{};
};

extern Item_Working_State Item_Work;
// The header row stores element 0 as 横補強仕様ﾌﾗｸﾞ.
extern std::array<int16_t, 2>& Yoko_Hokyo_Siyo;

void Reset_Item_Working_State();

}  // namespace mrx6
