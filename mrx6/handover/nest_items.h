// The hand-over item list that the transfer form fills and the hand-over and the restore form walk, and
// the transferred flag of the items in the job database.
//
// The list has no fixed capacity: entry i is row i of the open form's list box, square items first (up to
// Nest_Item_LastKaku), then round and secondary-material items (up to Nest_Item_LastMaru).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mrx6 {

struct Nest_Item_Rec {
  double Key = 0;         // 入力ＩＤ of a square item, 丸副入力ID of a round or secondary-material one
  int16_t Selected = 0;   // -1 selected, 0 not
  double Quantity = 0;
  std::string Thickness;  // the thickness name of the item's group
};
extern std::vector<Nest_Item_Rec> Nest_Item_List;
// Indexes of the last used entry, of the last square entry and of the last entry of all; -1 when none.
extern int32_t Nest_Item_Last;
extern int32_t Nest_Item_LastKaku;
extern int32_t Nest_Item_LastMaru;

// Sets (mode 1) or clears (mode 2) ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ of every selected entry of the current job (Bukken_ID):
// square entries in Data_角_単体設定, round ones after them in Data_丸副_単体設定. Every row changes in
// one transaction, so a failure leaves every flag as it was and goes on to the caller (a db::Error).
// Entries are found by key, in whatever order the list holds them; a key with no row of the job changes
// nothing. Any other mode changes nothing.
void NestFlag_Set(int16_t mode);

void Reset_Nest_Items_State();

}  // namespace mrx6
