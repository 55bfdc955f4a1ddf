// The job database Data.mdb and the 3D hand-over database 3DData.mdb: their tables in column order, by
// data version. MRX6 creates and upgrades them, Ruza reads the item and job tables of the hand-over's
// Data.mdb, Glimmark the item tables of 3DData.mdb, and the database update tool asks for the tables of
// each version it knows. Column order is part of the format (rows are read and written by position in
// places), so a column is only ever appended at the end of its table.
//
// The data version stands in ﾊﾞｰｼﾞｮﾝ番号.Ver_No. Version 27 has the tables of 28; the step from 27 to 28
// adds the four square shapes 161-164 (Upgrade28_Shapes) and raises the number.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/db/schema.h"

namespace formats {

inline constexpr std::string_view Job_Db_File_Name = "Data.mdb";
inline constexpr std::string_view Data3D_File_Name = "3DData.mdb";

// The data version a new Data.mdb carries and older ones are brought up to.
inline constexpr int16_t Job_Db_Version = 28;
// The oldest data version the programs open.
inline constexpr int16_t Job_Db_Version_Min = 27;

// The table and column of the data version.
inline constexpr std::string_view Version_Table = "ﾊﾞｰｼﾞｮﾝ番号";
inline constexpr std::string_view Version_Column = "Ver_No";

// Shape rows the step from data version 27 to 28 adds to the square shape table Spec_形状名（角）, in this
// order.
struct Shape_Row {
  int16_t id;
  const char* name;
};
inline constexpr Shape_Row Upgrade28_Shapes[] = {
    {161, "内共板面指定"},
    {162, "ﾄﾞﾚﾝﾊﾟﾝ"},
    {163, "厨房ﾌｰﾄﾞ"},
    {164, "ﾊﾟﾈﾙ"},
};

// The tables of Data.mdb of a data version, in creation order; empty for a version the suite does not
// know (below 27, above 28).
const std::vector<db::TableDef>& Job_Db_Tables(int16_t version);
// The square shapes the step up to `version` adds (28: Upgrade28_Shapes); empty for any other.
std::span<const Shape_Row> Job_Db_Step_Shapes(int16_t version);

// The tables a database of the current version made before the round, block and report tables came may
// lack, or lack columns of at their ends; the opening completes them from Job_Db_Tables.
inline constexpr std::string_view Job_Db_Completed_Tables[] = {
    "Data_丸副_単体設定", "Data_丸副_接続口", "Data_丸副_ｻｲｽﾞ", "Data_丸副_ﾌﾚｷ", "Data_丸副_ｷｬﾝﾊﾞｽ",
    "Data_丸副_ﾌｰﾄﾞ", "Data_丸副_金網", "Data_丸副_ﾌﾗﾝｼﾞ類", "Data_丸副_集計", "Data_丸副_消耗品関連",
    "Data_ﾌﾞﾛｯｸ_単体設定", "Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ", "Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ", "印刷_日付", "印刷_フラグ",
    "Data_丸副_補強", "直管データ_転送"};

// 3DData.mdb holds the square-item tables of Data.mdb with the same columns.
const std::vector<db::TableDef>& Data3D_Tables();

// An index of one column. The rows of an item in its part tables are found by the item's key, and the
// items that name another in 関連No by that number, so saving, loading or deleting one item reads its own
// rows only, however many items the job holds. A database gets them with its tables, an existing one at
// its next opening.
struct Index_Def {
  std::string_view name;
  std::string_view table;
  std::string_view column;
};
inline constexpr Index_Def Job_Db_Indexes[] = {
    {"IX_角_ｻｲｽﾞ_入力ＩＤ", "Data_角_ｻｲｽﾞ", "入力ＩＤ"},
    {"IX_角_接続口_入力ＩＤ", "Data_角_接続口", "入力ＩＤ"},
    {"IX_角_補強_入力ＩＤ", "Data_角_補強", "入力ＩＤ"},
    {"IX_角_天平地平_入力ＩＤ", "Data_角_天平地平", "入力ＩＤ"},
    {"IX_角_㎡数_入力ＩＤ", "Data_角_㎡数", "入力ＩＤ"},
    {"IX_角_消耗品関連_入力ID", "Data_角_消耗品関連", "入力ID"},
    {"IX_角_開口_入力ＩＤ", "Data_角_開口", "入力ＩＤ"},
    {"IX_角_展開設定_入力ＩＤ", "Data_角_展開設定", "入力ＩＤ"},
    {"IX_角_単体設定_関連No", "Data_角_単体設定", "関連No"},
    {"IX_丸副_接続口_丸副入力ID", "Data_丸副_接続口", "丸副入力ID"},
    {"IX_丸副_ｻｲｽﾞ_丸副入力ID", "Data_丸副_ｻｲｽﾞ", "丸副入力ID"},
    {"IX_丸副_ｷｬﾝﾊﾞｽ_丸副入力ID", "Data_丸副_ｷｬﾝﾊﾞｽ", "丸副入力ID"},
    {"IX_丸副_ﾌｰﾄﾞ_丸副入力ID", "Data_丸副_ﾌｰﾄﾞ", "丸副入力ID"},
    {"IX_丸副_ﾌﾚｷ_丸副入力ID", "Data_丸副_ﾌﾚｷ", "丸副入力ID"},
    {"IX_丸副_金網_丸副入力ID", "Data_丸副_金網", "丸副入力ID"},
    {"IX_丸副_ﾌﾗﾝｼﾞ類_丸副入力ID", "Data_丸副_ﾌﾗﾝｼﾞ類", "丸副入力ID"},
    {"IX_丸副_消耗品関連_入力ID", "Data_丸副_消耗品関連", "入力ID"},
    {"IX_丸副_補強_入力ID", "Data_丸副_補強", "入力ID"},
    {"IX_ﾌﾞﾛｯｸ_ｻｲｽﾞ_ﾌﾞﾛｯｸ入力ID", "Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ", "ﾌﾞﾛｯｸ入力ID"},
    {"IX_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ_ﾌﾞﾛｯｸ入力ID", "Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ", "ﾌﾞﾛｯｸ入力ID"},
    {"IX_角_単体設定_ﾌﾞﾛｯｸID", "Data_角_単体設定", "ﾌﾞﾛｯｸID"},
};
// The indexes of the tables of Data3D_Tables (the square part tables'), in the order above.
std::vector<Index_Def> Data3D_Indexes();

// A table of the current version by name (exact text); throws std::out_of_range for a table it lacks.
const db::TableDef& Job_Db_Table(std::string_view table);
// The position of a column in its table of the current version, counted from 0, for the readers that
// take a row's fields by position; throws std::out_of_range for a column the table lacks.
int Job_Db_Column(std::string_view table, std::string_view column);

}  // namespace formats
