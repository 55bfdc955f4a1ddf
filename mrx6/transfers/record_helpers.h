// The field values that the MRX4 record writers share: end kinds and straight lengths of the four ends,
// the end-plate split, the spot allowance, the allowance of an end by its joint, the split joint's angle
// width and the フカシ of a closing plate. They read the current row of Tensou_Kaku_Rs, Inp_Code,
// Inp_Shape, Inp_Koho and the settings records.
//
// A writer sets Inp_Code first, then calls Inp_SetuKind_Set, then Inp_ChokuSun_Set, then what else its
// code needs. A result of no value (std::nullopt) counts as 0 wherever it is stored or added.
#pragma once
#include <cstdint>
#include <optional>

#include "mrx6/common/mrx4_select.h"

namespace mrx6::mrx4 {

// The transfer's rules of Inp_Shape, from its descriptor row; a shape no family holds has none.
const Item_Rules& Inp_Shape_Rules();

// Inp_SetuKind(1..4) from Inp_Koho and Inp_Code.
void Inp_SetuKind_Set();
// Inp_ChokuSun(1..4): the 共板 straight length of the code (the 二又 or 三又 value for those shapes) on
// the ends of kind 1, 0 on the others.
void Inp_ChokuSun_Set();
// TumaBun_Size and TumaBun_Tunagi(1..2) by Inp_Code.
void Inp_TumaBun_Set();
// Spot_Siro by Inp_Shape: its spot element of TumaBun_Tbl, or 0.
void Inp_SpotSiro_Set();
// The larger of the two; a when they are equal.
int16_t Inp_LargerI2(int16_t a, int16_t b);
// The allowance of end n (1..4) by its joint method, or no value.
std::optional<int16_t> Inp_EndSiro_Get(int16_t n);
// The ＦＧ時の直寸法 of the item's 板厚ＩＤ1, or no value.
std::optional<int16_t> Inp_FGPlus_Get();
// The angle width of the item's 分割鋼材ｻｲｽﾞ1, or no value.
std::optional<int16_t> Inp_BunAngle_Get();
// The angle width of a steel-size id: 0 for 0, 25 ... 75 for 1-8, no value for any other.
std::optional<int16_t> Angle_Width(int32_t steel_size_id);
// For the closing plates (閉止板共板 and 閉止板FG): fukasi := the one-side フカシ of the thickness code's column; for 閉止板共板
// also kaesi := the 共板返しシロ. Other shapes, and a thickness code without a column ("1.5t" has none),
// set nothing.
void Inp_Heishiban_Fukasi(char& thickness_code, int16_t& fukasi, int16_t& kaesi);

// The value as a 16-bit integer, halves to even; a value beyond 16 bits is a Transfer_Stop naming `what`.
int16_t Int16_Of(double value, const char* what);

}  // namespace mrx6::mrx4
