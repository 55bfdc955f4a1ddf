#include "mrx6/transfers/takeoff_build.h"

#include "mrx6/common/job_db.h"
#include "mrx6/common/takeoff_schema.h"
#include "mrx6/transfers/takeoff_secondary.h"
#include "mrx6/transfers/takeoff_square.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

double Hiroi_RowNo = 1;

namespace takeoff {

db::Value Trimmed(const db::Value& v) {
  if (v.IsNull()) return v;
  return vb::Trim(v.AsString());
}

bool Is(const db::Value& v, std::string_view text) { return !v.IsNull() && v.AsString() == text; }

double Number(const db::Value& v, std::string_view column) {
  if (v.IsNull()) throw Takeoff_Build_Error(std::string(column) + " が空です");
  if (v.type() == db::Value::Type::Text) return vb::Val(v.AsString());
  return v.AsDouble();
}

double Number(const db::Field& f) { return Number(f.Get(), f.Name()); }

double Up_Hundredth(double x) { return vb::Int(x * 100 + 0.9) / 100; }

double Cut_Hundredth(double x) { return vb::Int(x * 100 + 0.009) / 100; }

db::Value Flag(bool on) { return Takeoff_Flag_Text(on); }

void Begin_Row(db::Recordset& base, double order) {
  if (Hiroi_RowNo > Takeoff_Row_Limit)
    throw Takeoff_Too_Many_Rows("拾いデータが" + vb::CStr(Takeoff_Row_Limit) + "件を超えます。物件を分けて転送して下さい。");
  base.AddNew();
  base["見積選択"] = Flag(true);
  base["通し番号"] = order * 10000 + Hiroi_RowNo;
  Hiroi_RowNo += 1;
}

std::string Item_Text(db::Recordset& source, std::string_view id_column) {
  return "入力ID " + source[id_column].AsString("") + "「" + source["形状名"].AsString("") + "」: ";
}

}  // namespace takeoff

bool Takeoff_Make_Rows() {
  std::string failure;
  {
    // One transaction for the speed of some thousand rows. A row that cannot be converted stops the
    // build there, and the rows saved before it are kept and listed: the shop marks and transfers them,
    // and the message names the item that stopped the build. The stopped row itself was never saved (its
    // recordset drops the row it had begun).
    db::Transaction tr(Data_Con);
    try {
      Make_List_Purazuma();
      Make_List_Fukusizai();
      tr.Commit();
      return true;
    } catch (const Takeoff_Too_Many_Rows& e) {
      tr.Rollback();
      vb::MsgBox(e.what(), vb::vbOKOnly + vb::vbExclamation, "拾い転送エラー");
      return false;
    } catch (const Takeoff_Build_Error& e) {
      failure = e.what();
    } catch (const db::Error& e) {
      failure = e.what();
    }
    try {
      tr.Commit();
    } catch (const db::Error& e) {
      failure += "\r" + std::string(e.what());
    }
  }
  vb::MsgBox("拾いデータを最後まで作成できませんでした。一覧はその前までの行です。\r" + failure, vb::vbOKOnly + vb::vbExclamation, "拾い転送エラー");
  return false;
}

void Reset_Takeoff_Build_State() { Hiroi_RowNo = 1; }

}  // namespace mrx6
