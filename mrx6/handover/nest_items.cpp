/*
 * Writes the transferred flag of the selected list entries to the job database. The key does not
 * tell which table an entry belongs to; its index does, measured against the two limits. Whoever
 * fills the list must therefore set the limits with it.
 */
#include "mrx6/handover/nest_items.h"

#include <algorithm>
#include <cstddef>

#include "mrx6/common/current_job.h"
#include "mrx6/common/job_db.h"
#include "platform/db/connection.h"

namespace mrx6 {

std::vector<Nest_Item_Rec> Nest_Item_List;
int32_t Nest_Item_Last = -1;
int32_t Nest_Item_LastKaku = -1;
int32_t Nest_Item_LastMaru = -1;

void NestFlag_Set(int16_t mode) {
  if (mode != 1 && mode != 2) return;
  const bool flag = mode == 1;
  // A last index beyond the list is cut to its end; an empty list gives -1 and no pass.
  const int32_t last = std::min<int32_t>(Nest_Item_Last, static_cast<int32_t>(Nest_Item_List.size()) - 1);
  db::Transaction tr(Data_Con);
  for (int32_t c = 0; c <= last; ++c) {
    const Nest_Item_Rec& e = Nest_Item_List[static_cast<std::size_t>(c)];
    if (e.Selected != -1) continue;
    // With limits 0 and 2, entry 0 is square, entries 1 and 2 round.
    if (c <= Nest_Item_LastKaku) {
      Data_Con.Execute("UPDATE Data_角_単体設定 SET ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ = ? WHERE ﾃﾞｰﾀＩＤ = ? AND 入力ＩＤ = ?",
                       {flag, Bukken_ID, e.Key});
    } else if (c <= Nest_Item_LastMaru) {
      Data_Con.Execute("UPDATE Data_丸副_単体設定 SET ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ = ? WHERE ﾃﾞｰﾀＩＤ = ? AND 丸副入力ID = ?",
                       {flag, Bukken_ID, e.Key});
    }
  }
  tr.Commit();
}

void Reset_Nest_Items_State() {
  Nest_Item_List.clear();
  Nest_Item_Last = -1;
  Nest_Item_LastKaku = -1;
  Nest_Item_LastMaru = -1;
}

}  // namespace mrx6
