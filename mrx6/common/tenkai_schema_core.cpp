#include "mrx6/common/tenkai_schema.h"

namespace mrx6 {
namespace {

using namespace schema_rows;

constexpr Row Core_Rows[] = {
    Table("ﾊﾞｰｼﾞｮﾝ番号"), Dbl("Ver_No"),
};

void Core_Starting_Rows(db::Connection& con) {
  Insert(con, "ﾊﾞｰｼﾞｮﾝ番号", "Ver_No", "?", {static_cast<double>(TenkaiMdb_Version)});
}

}  // namespace

Tenkai_Schema_Group Tenkai_Schema_Core() { return {Core_Rows, Core_Starting_Rows}; }

}  // namespace mrx6
