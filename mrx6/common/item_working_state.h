// One item's working state while the entry form draws and checks it: its ends' top/bottom settings with
// their amounts and the drops they give, its division joints, the division steel its accessory list
// names, whether the job's specification requires its horizontal reinforcement and the kind that
// reinforcement is built as. The shared names below are names of the members of one value, so that a new
// item replaces the whole of it (Item_Work_New) and no member can be left from the item drawn, loaded or
// developed before.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace mrx6 {

struct Item_Working_State {
  std::array<std::string, 4> tenchi_names;
  std::array<double, 4> tenchi_values{};
  std::array<double, 4> tenchi_top{};
  std::array<double, 4> tenchi_bottom{};
  std::array<int16_t, 3> division_joints{};
  std::array<std::string, 3> division_steel;
  // Element 0: -1 when the job's specification requires the item's horizontal reinforcement (its check
  // finds the piece above the specification's length, or a load takes it from the stored item).
  std::array<int16_t, 2> spec_reinforcement{};
  // The horizontal reinforcement kind by its stored name ("四方補強", "Wﾊﾞﾗ補強", ...), empty until the
  // item's kind list, its joint or a load chooses one.
  std::string reinforcement_kind;
  // Element e: end e + 1's steel combos, hidden by its joint, hold the steel a stored item was loaded
  // with (a block's piece keeps the block's angle steel on a 共板 end).
  std::array<bool, 4> loaded_steel{};
  // The length of the vertical reinforcement a stored item was loaded with, millimetres (half its stored
  // piece length, one side of the duct); 0 for an item not loaded or stored without one.
  double loaded_tate_length = 0;
  // The angle steel material a block hands the piece it turns into a square item, as its form shows it;
  // empty for an item typed or loaded.
  std::string block_angle_material;
};

// Element k: the top/bottom setting of end k + 1 by its stored name (one of the eight of
// mrx6/common/stored_names.h, "なし" to "天下り") and the amount entered for it in millimetres.
extern std::array<std::string, 4>& Tenchi_Names;
extern std::array<double, 4>& Tenchi_Values;
// Element k: the shift of the top edge and of the bottom edge of output slot k + 1 against the reference
// end, millimetres, positive upwards. Top - Bottom = Hend - Href after each computation.
extern std::array<double, 4>& Tenchi_Top;
extern std::array<double, 4>& Tenchi_Bottom;
// Joint kind of each division joint: 1 共板 kind, 2 FG, other values neither.
extern std::array<int16_t, 3>& Bunkatu_Kouhou;
// The item's three division steel sizes kept for the item record; element 0 is the largest end steel size
// of the accessory list (Angle_Size_Max writes it).
extern std::array<std::string, 3>& Hokyo_Sizes;
// Element 0: -1 when the job's specification requires the item's horizontal reinforcement; the header row
// stores it as 横補強仕様ﾌﾗｸﾞ.
extern std::array<int16_t, 2>& Yoko_Hokyo_Siyo;
// The kind the item's horizontal reinforcement is built and listed as.
extern std::string& Yoko_Hokyo_Kind;
// Element e: end e + 1's hidden steel combos hold the loaded item's own steel, which its registration
// and its 3D copy store again as the item holds it.
extern std::array<bool, 4>& Kuti_Steel_Loaded;
// The loaded item's vertical reinforcement length. Its stored counts per panel keep only as many panels
// as it has pieces, so its figure drawn again from them may find no piece to place; the length stored is
// still the item's, and its accessory list and rivets take it while no figure of this pass placed one.
extern double& Tate_Hokyo_Loaded_Len;
// The steel material a block's piece takes for its flange angles, set by the block conversion once the
// piece stands on the entry form.
extern std::string& Angle_Zai;

// The whole value replaced by a new item's: no setting, no drop, no division joint, no steel, no
// reinforcement kind.
void Item_Work_New();

void Reset_Item_Working_State();

}  // namespace mrx6
