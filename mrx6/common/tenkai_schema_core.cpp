#include "mrx6/common/tenkai_schema.h"

namespace mrx6 {
namespace {

using namespace schema_rows;

// The version, and the material tables the item classification looks up: a material name to its duct
// material id, that id to its settings material (1-4) and material-and-thickness id, and that id to the
// plate-kind codes of the developed parts by thickness. Their rows are the shop's; a new file has none,
// so every material reads as class 0 until the shop enters them.
constexpr Row Core_Rows[] = {
    Table("ﾊﾞｰｼﾞｮﾝ番号"), Dbl("Ver_No"),
    Table("材質（ﾀﾞｸﾄ）"), Int("ﾀﾞｸﾄ材質ID"), Txt("材質名"),
    Table("設定_材質別ｺｰﾄﾞ"), Int("材質ID"), Int("展開設定ID"), Int("材質・板厚ID"),
    Table("設定_材質板厚ｺｰﾄﾞ"), Int("材質名ID"), Int("05"), Int("06"), Int("08"), Int("10"), Int("12"), Int("15"),
    Int("16"), Int("23"),
};

void Core_Starting_Rows(db::Connection& con) {
  Insert(con, "ﾊﾞｰｼﾞｮﾝ番号", "Ver_No", "?", {static_cast<double>(TenkaiMdb_Version)});
}

}  // namespace

Tenkai_Schema_Group Tenkai_Schema_Core() { return {Core_Rows, Core_Starting_Rows}; }

}  // namespace mrx6
