// Closing plates (閉止板): every blanked connection end of a registered square item becomes an item of
// its own, a flat plate of the end's W and H, linked to its parent through 関連No = the parent's 入力ＩＤ
// (Kanren_No, set by the caller). A plate gets header, connection-end, size and top/bottom rows.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "mrx6/common/item.h"

namespace mrx6 {

struct Mekura_Rec {
  int16_t Mekura = 0;  // 1: this end gets a plate
  int16_t Kouhou_ID = 0;
  double Mekura_W = 0;
  double Mekura_H = 0;
};
// The plates of the last Mekura_Save, per connection end 0-3.
extern std::array<Mekura_Rec, 4> Mekura_List;

// Shape ids of the plates by the joint-method id of their end: 共板 (1) and FG (2).
inline constexpr int16_t Plate_Shape_Tomo = 35;
inline constexpr int16_t Plate_Shape_FG = 34;

// W ("W") or H ("H") of the plate of end 0-3, from the parent's end sizes Kuti_WH; 0 otherwise.
double Mekura_Size(int16_t end, std::string_view letter);

namespace kaku_records {
// Registers a plate for each blanked end of `parent` whose joint method is 共板 or FG, in the caller's
// transaction,
// each plate's sizes written into `sizes`, the parent's block. Afterwards Spec_IDs, `sizes` and
// Spec_IDs.Kuti_IDs describe the last plate, not the parent. (The entry form's hook of the same name is
// in entry_seams.h.)
void Mekura_Save(const Item& parent, Item_Size& sizes);
}  // namespace kaku_records

void Reset_Closing_Plates_State();

}  // namespace mrx6
