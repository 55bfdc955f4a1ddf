// Deletion of items from the job database: each item kind with its part tables, in a fixed order, and
// the rectangular items that belong to a block. Every call runs as one transaction on Data_Con (joining
// the caller's when one is open), so a failure part-way leaves the rows as they were.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace mrx6 {

// Item kinds as the item forms name them.
inline constexpr std::string_view Kind_Kaku = "角入力";
inline constexpr std::string_view Kind_MaruFuku = "丸・副入力";
inline constexpr std::string_view Kind_Block = "ﾌﾞﾛｯｸ入力";

// A table of an item's rows and the column that holds the item's id.
struct Item_Part_Table {
  const char* table;
  const char* key;
};

// The rectangular item's nine tables, item row first: what an item is, row by row.
inline constexpr Item_Part_Table Kaku_Item_Tables[] = {
    {"Data_角_単体設定", "入力ID"}, {"Data_角_ｻｲｽﾞ", "入力ID"},       {"Data_角_接続口", "入力ID"},
    {"Data_角_補強", "入力ID"},     {"Data_角_天平地平", "入力ID"},   {"Data_角_㎡数", "入力ID"},
    {"Data_角_消耗品関連", "入力ID"}, {"Data_角_開口", "入力ID"},     {"Data_角_展開設定", "入力ID"},
};

// Deletes the rows of `table` whose `key_column` (written table-qualified: "table.column") equals the
// key; key 0 deletes every row of the table. The key travels as a bound value.
void Delete_Rows(double key, std::string_view table, std::string_view key_column);

// Deletes the rows that `mode` names for the id (0 = every row of each table): "角入力",
// "角入力修正" (the item row stays), "丸・副入力", "丸・副入力修正", "ﾌﾞﾛｯｸ入力", "ﾌﾞﾛｯｸ入力修正",
// "Data_ﾒｲﾝ_設定", "Spec_現場名" (emptied, then the one row "なし"). Other texts do nothing.
void Data_DeleteItem(double id, std::string_view mode);

// The 入力ＩＤ of the rectangular items of a block (block id 0: of every block), in query order, at
// Block_Item_List[1..Block_Item_Count]; entry 0 stays 0.
void Block_Item_IDs(double block_id);
extern std::vector<double> Block_Item_List;
extern double Block_Item_Count;

void Reset_Item_Delete_State();

}  // namespace mrx6
