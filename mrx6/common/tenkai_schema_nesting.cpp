#include "mrx6/common/tenkai_schema.h"

namespace mrx6 {
namespace {

using namespace schema_rows;

constexpr Row Nesting_Rows[] = {
    Table("設定_円弧分割数"), Int("分割数"), Dbl("最大サイズ"), Dbl("丸ダクト分割数"),
};

void Nesting_Starting_Rows(db::Connection& con) {
  // Ten size bands, in ascending 最大サイズ once the shop has set them.
  for (int i = 0; i < 10; ++i)
    Insert(con, "設定_円弧分割数", "分割数, 最大サイズ, 丸ダクト分割数", "0, 0, 0", {});
}

}  // namespace

Tenkai_Schema_Group Tenkai_Schema_Nesting() { return {Nesting_Rows, Nesting_Starting_Rows}; }

}  // namespace mrx6
