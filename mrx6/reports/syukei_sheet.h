// The summary sheet 総合集計㎡ﾘｽﾄ over the jobs chosen by date range: one row per job with the sheet
// area of its square items in six plate-thickness columns and a row total, then a total row.
#pragma once
#include <array>
#include <cstdint>

namespace mrx6 {

// The chosen jobs' ids (ﾃﾞｰﾀＩＤ) from entry 0 in the order of the choice, the rest 0; the date-range job
// selection fills it before it starts the report run.
extern std::array<double, 10001> Select_BukkenIDs;

// Builds the sheet; mode 0 sums ㎡数 (L1 "周長㎡"), 1 ﾌﾟﾗｽﾞﾏ㎡数 (L1 "プラズマ㎡"). Every chosen job is
// summed; no square item in any of them gives the empty list with its total row.
void Print_Syukei(int16_t mode);

void Reset_Syukei_Sheet_State();

}  // namespace mrx6
