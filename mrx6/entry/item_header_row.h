// The header row of a square item in Data_角_単体設定 (one row per item), written from the item value and
// the ids registration resolved for it. Tantai_Save writes it for registrations by hand, block conversion,
// consecutive pieces and closing plates; Tantai_Save_CAD while the CAD-link import runs. Both add a new row
// (mode 0) or rewrite the row of Nyuryoku_ID (mode 1), read the item's id back and leave the values below
// for the writers that follow. They write inside the caller's transaction.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "mrx6/common/entry_values_state.h"  // Item_Suryo, which the writer sets
#include "mrx6/common/figure_state.h"        // Item_Size
#include "mrx6/common/item.h"
#include "mrx6/entry/spec_id_resolve.h"
#include "mrx6/entry/entry_seams.h"

namespace db {
class Connection;
}

namespace mrx6 {

// 入力ＩＤ of the item being written, modified or loaded: the row writer reads it back from the new row,
// the item list sets it to the chosen item, and every part row of the item is keyed by it.
extern double Nyuryoku_ID;
// 関連No of the header row: 0 for an ordinary item, the parent's 入力ＩＤ while its closing plates are
// written. The 登録 handler clears it before a registration and sets it just before the plates go.
extern double Kanren_No;
// 単品番号2 of the first row written since the 登録 handler cleared it; the closing plates take it.
extern double Tanpin2_First;
// -1 when the row written has openings (and its opening rows follow), else 0.
extern int16_t Kaikou_Flag;
// W1, W2, W3, W4, H1, H2, H3, H4 of the item: slots 0, 2, 4, 6, 1, 3, 5, 7 of its sizes.
extern std::array<double, 8> Kuti_WH;

// The time of day written as 入力時間 ("HH:MM:SS"); the date comes from Date_Today. A hook for tests.
extern std::function<std::string()> Time_Now;

// The header row of `item`, of `quantity` pieces, with the ids registration resolved for it (Spec_IDs).
void Tantai_Save(const Item& item, const Item_Size& sizes, double quantity, double mode);
void Tantai_Save_CAD(const Item& item, const Item_Size& sizes, double quantity, double mode);

// How the header row is written: the database, new row or rewrite, the CAD-link columns, and whether
// the item's openings go with this row (a consecutive piece without openings stores 開口ﾌﾗｸﾞ off).
struct Header_Write {
  db::Connection* con = nullptr;
  bool rewrite = false;
  bool cad = false;
  bool for_3d = false;   // 3DData.mdb: no item-number advance, no values kept for the plates
  bool openings = true;
  // The pieces the row stores, as typed (a copy or a plate stores its own count).
  double quantity = 0;
};
// Writes the header row of `item` (its numbers, options and flags), of the ids `ids` resolved for it and
// of `sizes`, and returns its 入力ＩＤ; sets Kaikou_Flag. The entry form is only told the next item
// number.
double Header_Row_Write(const Item& item, const Spec_ID_Set& ids, const Item_Size& sizes, const Header_Write& how);

void Reset_Item_Header_State();

}  // namespace mrx6
