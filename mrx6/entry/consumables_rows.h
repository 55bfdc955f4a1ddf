// The consumables of a square item (bolts and nuts, clips, gasket, hex pieces, corner pieces, rivets,
// the 共板FG end and the guide vane), worked out from its connection ends, reinforcement and guide vane
// and stored as one Data_角_消耗品関連 row, per piece and as totals for the item's quantity.
#pragma once
#include <cstdint>
#include <string_view>

#include "mrx6/common/item.h"

namespace mrx6 {

struct Syoumou_Rec_Type {
  double BN = 0;
  double Clip = 0;
  double Packing = 0;
  int16_t Packing_Zai_ID = 0;
  int16_t Packing_Size_ID = 0;
  double Hex = 0;
  int16_t Corner = 0;
  double Rivet = 0;
  double FG_W = 0, FG_H = 0;
  double Guide_H = 0, Guide_L = 0;
};
// The values of the last item worked out.
extern Syoumou_Rec_Type Syoumou_Rec;

// The size step that a side length is counted by: 100 up to 100, 2500 above 2500, otherwise the next
// multiple of 50 at or above the length (149.6 counts as 150, 150 as 150, 150.4 as 200).
double Syoumou_Step(double length);

// The count of `kind` ("BN", "ｸﾘｯﾌﾟ", "ﾘﾍﾞｯﾄ100", "ﾘﾍﾞｯﾄ65", "ﾋﾞｽ") for a side length, from its size
// table. A table without a row for the step is an Item_Record_Error; an unknown kind counts 0.
double Syoumou_Count(std::string_view kind, double length);

// Adds the item's Data_角_消耗品関連 row for Nyuryoku_ID when it has consumables (a listed joint or a
// guide vane), its side lengths taken from the item's sizes, its totals for `quantity` pieces;
// reinforcement rivets alone write no row.
void Syoumou_Row_Save(const Item& item, double quantity);

void Reset_Consumables_State();

}  // namespace mrx6
