/*
 * Deletes an item's rows table by table; the mode text chooses the table list and whether the item
 * row, first in its list, goes or stays. Data_DeleteItem opens the transaction and hands over to
 * Delete_Item_Rows, where square items take along the items that name them and blocks their
 * members. The member lookup goes through the shared Block_Item_List, so deleting a block
 * overwrites that list.
 */
#include "mrx6/common/item_delete.h"

#include <string>

#include "mrx6/common/job_db.h"
#include "platform/db/recordset.h"

namespace mrx6 {

std::vector<double> Block_Item_List{0};
double Block_Item_Count = 0;

namespace {

using PartTable = Item_Part_Table;
constexpr const auto& kKakuTables = Kaku_Item_Tables;

// What goes of an item that names another in its 関連No.
constexpr PartTable kRelatedTables[] = {
    {"Data_角_単体設定", "入力ID"}, {"Data_角_ｻｲｽﾞ", "入力ID"},         {"Data_角_接続口", "入力ID"},
    {"Data_角_天平地平", "入力ID"}, {"Data_角_消耗品関連", "入力ID"},
};

// The round or secondary-material item's ten tables, item row first; the last two carry the item's
// 丸副入力ID in their 入力ID.
constexpr PartTable kMaruTables[] = {
    {"Data_丸副_単体設定", "丸副入力ID"}, {"Data_丸副_接続口", "丸副入力ID"}, {"Data_丸副_ｻｲｽﾞ", "丸副入力ID"},
    {"Data_丸副_ｷｬﾝﾊﾞｽ", "丸副入力ID"},   {"Data_丸副_ﾌｰﾄﾞ", "丸副入力ID"},   {"Data_丸副_ﾌﾚｷ", "丸副入力ID"},
    {"Data_丸副_金網", "丸副入力ID"},     {"Data_丸副_ﾌﾗﾝｼﾞ類", "丸副入力ID"}, {"Data_丸副_消耗品関連", "入力ID"},
    {"Data_丸副_補強", "入力ID"},
};

// The block item's three tables, block row first.
constexpr PartTable kBlockTables[] = {
    {"Data_ﾌﾞﾛｯｸ_単体設定", "ﾌﾞﾛｯｸ入力ID"}, {"Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ", "ﾌﾞﾛｯｸ入力ID"},
    {"Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ", "ﾌﾞﾛｯｸ入力ID"},
};

// A `first` of 1 skips the item row and deletes only its part rows.
template <std::size_t N>
void Delete_From(double id, const PartTable (&tables)[N], std::size_t first = 0) {
  for (std::size_t i = first; i < N; ++i)
    Delete_Rows(id, tables[i].table, std::string(tables[i].table) + "." + tables[i].key);
}

// The items whose 関連No names `id`, one level deep: read first, then deleted.
void Delete_Related(double id) {
  // The ids are collected before any delete, because the deletes remove the very rows this query
  // reads.
  std::vector<double> related;
  db::Recordset rs;
  rs.Open(Data_Con, "SELECT 入力ＩＤ, 関連No FROM Data_角_単体設定 WHERE 関連No = ?", {id});
  for (; !rs.Eof(); rs.MoveNext()) related.push_back(rs["入力ＩＤ"].AsDouble());
  rs.Close();
  for (double item : related) Delete_From(item, kRelatedTables);
}

void Delete_Members(double block_id) {
  Block_Item_IDs(block_id);
  const std::vector<double> members = Block_Item_List;
  // Starts at 1: entry 0 holds the filler 0, which Delete_Rows would take as the order to empty
  // each table.
  for (std::size_t i = 1; i < members.size(); ++i) Delete_From(members[i], kKakuTables);
}

void Delete_Item_Rows(double id, std::string_view mode) {
  if (mode == "角入力") {
    Delete_From(id, kKakuTables);
    if (id > 0) Delete_Related(id);
  } else if (mode == "角入力修正") {
    Delete_From(id, kKakuTables, 1);
    // With id 0 the lookup would match items whose 関連No is 0 and delete their item rows, which
    // this mode keeps.
    if (id > 0) Delete_Related(id);
  } else if (mode == "丸・副入力") {
    Delete_From(id, kMaruTables);
  } else if (mode == "丸・副入力修正") {
    Delete_From(id, kMaruTables, 1);
  } else if (mode == "ﾌﾞﾛｯｸ入力") {
    Delete_From(id, kBlockTables);
    // Members are found by the ﾌﾞﾛｯｸID in their own rows, so the lookup still works once the
    // block's rows are gone.
    Delete_Members(id);
  } else if (mode == "ﾌﾞﾛｯｸ入力修正") {
    Delete_From(id, kBlockTables, 1);
    Delete_Members(id);
  } else if (mode == "Data_ﾒｲﾝ_設定") {
    Delete_Rows(id, "Data_ﾒｲﾝ_設定", "Data_ﾒｲﾝ_設定.ﾃﾞｰﾀＩＤ");
  } else if (mode == "Spec_現場名") {
    Delete_Rows(id, "Spec_現場名", "Spec_現場名.物件名ID");
    Data_Con.Execute("INSERT INTO Spec_現場名 (現場名) VALUES (?)", {"なし"});
  }
}

}  // namespace

void Delete_Rows(double key, std::string_view table, std::string_view key_column) {
  if (key == 0) {
    Data_Con.Execute("DELETE FROM " + std::string(table));
  } else {
    Data_Con.Execute("DELETE FROM " + std::string(table) + " WHERE " + std::string(key_column) + " = ?", {key});
  }
}

void Data_DeleteItem(double id, std::string_view mode) {
  db::Transaction tr(Data_Con);
  Delete_Item_Rows(id, mode);
  tr.Commit();
}

void Block_Item_IDs(double block_id) {
  // Built locally and moved in at the end, so a failing query leaves the previous list and count
  // standing.
  std::vector<double> list{0};
  db::Recordset rs;
  if (block_id > 0) {
    rs.Open(Data_Con, "SELECT ﾌﾞﾛｯｸID, 入力ＩＤ FROM Data_角_単体設定 WHERE ﾌﾞﾛｯｸID = ?", {block_id});
  } else {
    // A negative block id also lands here and lists the members of every block.
    rs.Open(Data_Con, "SELECT ﾌﾞﾛｯｸID, 入力ＩＤ FROM Data_角_単体設定 WHERE ﾌﾞﾛｯｸID <> 0");
  }
  for (; !rs.Eof(); rs.MoveNext()) list.push_back(rs["入力ＩＤ"].AsDouble());
  Block_Item_List = std::move(list);
  Block_Item_Count = static_cast<double>(Block_Item_List.size() - 1);
}

void Reset_Item_Delete_State() {
  Block_Item_List.assign(1, 0);
  Block_Item_Count = 0;
}

}  // namespace mrx6
