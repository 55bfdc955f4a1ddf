#include "mrx6/common/job_delete.h"

#include <string>
#include <vector>

#include "mrx6/common/current_job.h"
#include "mrx6/common/item_delete.h"
#include "mrx6/common/job_db.h"
#include "platform/db/recordset.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

// The item ids of the job in one item table, read before any of them is deleted.
std::vector<double> Job_Item_IDs(double job_id, const std::string& table, const std::string& key) {
  std::vector<double> ids;
  db::Recordset rs;
  rs.Open(Data_Con, "SELECT ﾃﾞｰﾀＩＤ, " + key + " FROM " + table + " WHERE ﾃﾞｰﾀＩＤ = ?", {job_id});
  for (; !rs.Eof(); rs.MoveNext()) ids.push_back(rs[key].AsDouble());
  return ids;
}

struct ItemKind {
  const char* table;
  const char* key;
  const char* parts_mode;  // the mode that deletes the item's part rows and keeps the item row
};
constexpr ItemKind kKinds[] = {
    {"Data_角_単体設定", "入力ＩＤ", "角入力修正"},
    {"Data_丸副_単体設定", "丸副入力ID", "丸・副入力修正"},
    {"Data_ﾌﾞﾛｯｸ_単体設定", "ﾌﾞﾛｯｸ入力ID", "ﾌﾞﾛｯｸ入力修正"},
};

}  // namespace

void Data_DeleteJob(double job_id) {
  if (!(job_id > 0)) throw vb::RuntimeError("Data_DeleteJob: job id must be above 0, not " + vb::CStr(job_id));
  Bukken_ID = job_id;
  {
    db::Transaction tr(Data_Con);
    for (const ItemKind& kind : kKinds) {
      for (double item : Job_Item_IDs(job_id, kind.table, kind.key)) Data_DeleteItem(item, kind.parts_mode);
      Delete_Rows(job_id, kind.table, std::string(kind.table) + ".ﾃﾞｰﾀＩＤ");
    }
    Data_DeleteItem(job_id, "Data_ﾒｲﾝ_設定");
    tr.Commit();
  }
  Bukken_ID = 0;
  Start_F_L_BName("");
}

}  // namespace mrx6
