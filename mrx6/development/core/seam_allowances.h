// The seam allowances of the item on the entry form: how much material its longitudinal seams take on
// the single (S) and the double (W) side, for the outer seam (Haze_Name), the inner seam (UchiHaze_Name),
// box bodies and round ducts with their take-off ports. They come from the seam-margin and round-duct
// settings in memory for the item's material class and thickness class (core/classify.h). The item
// values themselves are the item's development settings (mrx6/entry/tenkai_setting_row.h).
#pragma once
#include <cstdint>
#include <string>

#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"

namespace mrx6 {

// Take-off seam allowances of round T-type and Y-type fittings for the item's material and thickness.
extern double Toridasi_HazeSiro_T, Toridasi_HazeSiro_Y;
// The item's copy of 接合部カット of 丸ダクト設定.
extern int16_t Maru_SetuCut;

// The seam class 0-8 of a seam name for the shape of the item developed: BP 1 on straight shapes and 2 on
// bent ones, 三井 3 and 4, ｽﾎﾟｯﾄ溶接 5, 溶接 6, the empty name 7; any other name 0.
int16_t Haze_Kind_No(const std::string& seam);

// The seam allowance of seam class k (Haze_Kind_No) on side 1 (S) or 2 (W) for the item's material and
// thickness; 0 outside the table.
double HazeSiro_Of(int16_t k, int side);

// Every seam allowance of the item afresh from the tables, whichever seam combo changed.
void HazeSiro_Set_Item();

// The unseamed lengths of the end plates' pattern ハゼ抜きパターン: 1 sets UW and U, 2 all four; others none.
void HazeNuki_Lengths(double& UW, double& UOW, double& U, double& UO);
// The same by the unseamed pattern given (the box groups and variant boxes keep patterns of their own).
void HazeNuki_Lengths_Of(int16_t pattern, double& UW, double& UOW, double& U, double& UO);
// The same for the plates seamed to end plates: all four 0 unless both end-plate seam allowances
// (TumaHazeSiro_S and TumaHazeSiro_W) are set.
void Tuma_HazeNuki_Lengths(double& UW, double& UOW, double& U, double& UO);
void Tuma_HazeNuki_Lengths_Of(int16_t pattern, double& UW, double& UOW, double& U, double& UO);

void Reset_Tenkai_Seam_Allowances_State();

}  // namespace mrx6
