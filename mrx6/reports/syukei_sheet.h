// The summary sheet 総合集計㎡ﾘｽﾄ over the jobs chosen by date range: one row per job with the sheet
// area of its square items in six plate-thickness columns and a row total, then a total row.
#pragma once
#include <cstdint>

#include "mrx6/common/current_job.h"

namespace mrx6 {

// Builds the sheet for the jobs of Select_BukkenIDs; mode 0 sums ㎡数 (L1 "周長㎡"), 1 ﾌﾟﾗｽﾞﾏ㎡数 (L1 "プラズマ㎡"). Every chosen job is
// summed; no square item in any of them gives the empty list with its total row.
void Print_Syukei(int16_t mode);

void Reset_Syukei_Sheet_State();

}  // namespace mrx6
