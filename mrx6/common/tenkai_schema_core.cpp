#include "mrx6/common/tenkai_schema.h"

#include <iterator>
#include <vector>

namespace mrx6 {
namespace {

using namespace schema_rows;

// The version, and the material tables the item classification looks up: a material name to its duct
// material id, that id to its settings material (1-4) and material-and-thickness id, and that id to the
// plate-kind codes of the developed parts by thickness. A new file knows the materials a new job database
// starts with, by the same names, so that an item of any of them is developed with its class's margins
// and handed over with its material code from the first day; a material without a row here reads as
// class 0.
constexpr Row Core_Rows[] = {
    Table("ﾊﾞｰｼﾞｮﾝ番号"), Dbl("Ver_No"),
    Table("材質（ﾀﾞｸﾄ）"), Int("ﾀﾞｸﾄ材質ID"), Txt("材質名"),
    Table("設定_材質別ｺｰﾄﾞ"), Int("材質ID"), Int("展開設定ID"), Int("材質・板厚ID"),
    Table("設定_材質板厚ｺｰﾄﾞ"), Int("材質名ID"), Int("05"), Int("06"), Int("08"), Int("10"), Int("12"), Int("15"),
    Int("16"), Int("23"), Txt("材質名"),
};

// The plate-kind codes Ruza reads, by material-and-thickness id 1-7: the tens are Ruza's material
// (1 亜鉛, 2 SUS, 3 ガルバ, 4 塩ビ, 5 ボンデ, 6 鋼板, 7 スーパーダイマ), the units the thickness column in
// order. Id 3 is the vinyl sheet and id 4 galvalume, so their tens stand the other way round.
constexpr int16_t Code_Tens[] = {10, 20, 40, 30, 50, 60, 70};

void Core_Starting_Rows(db::Connection& con) {
  Insert(con, "ﾊﾞｰｼﾞｮﾝ番号", "Ver_No", "?", {static_cast<double>(TenkaiMdb_Version)});
  for (const Starting_Material& m : Starting_Materials) {
    Insert(con, "材質（ﾀﾞｸﾄ）", "ﾀﾞｸﾄ材質ID, 材質名", "?, ?", {m.id, m.name});
    Insert(con, "設定_材質別ｺｰﾄﾞ", "材質ID, 展開設定ID, [材質・板厚ID]", "?, ?, ?", {m.id, m.settings, m.codes});
  }
  for (int16_t id = 1; id <= static_cast<int16_t>(std::size(Code_Tens)); ++id) {
    std::vector<db::Value> row{id};
    for (int16_t k = 1; k <= 8; ++k) row.emplace_back(static_cast<int16_t>(Code_Tens[id - 1] + k));
    // Only the material added last carries its name; the first six rows are known by their id alone.
    row.emplace_back(id == 7 ? db::Value("ｽｰﾊﾟｰﾀﾞｲﾏ") : db::Value(nullptr));
    Insert(con, "設定_材質板厚ｺｰﾄﾞ", "材質名ID, [05], [06], [08], [10], [12], [15], [16], [23], 材質名",
           "?, ?, ?, ?, ?, ?, ?, ?, ?, ?", row);
  }
}

}  // namespace

Tenkai_Schema_Group Tenkai_Schema_Core() { return {Core_Rows, Core_Starting_Rows}; }

}  // namespace mrx6
