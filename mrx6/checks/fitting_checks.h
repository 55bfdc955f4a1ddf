// The input checks of the fittings around a duct run: boxes with a round opening, the square-to-round
// transition (角丸), sleeves, fixture short pipes, the hopper family and the hoods. Each reads the entry
// form's size boxes into the held sizes Check_Sizes, fills in what the user has not entered, refuses what
// lies outside the shape's limits and ends with its shape's figure. A check may press a split button or
// undo the division of the item; that runs a whole check of the new state, figure included, before the
// outer check goes on.
#pragma once
#include <cstdint>

namespace mrx6 {

// 6面ﾎﾞｯｸｽ_開口, 5面ﾎﾞｯｸｽ_開口.
void NumSet_Box_Kaikou();
// BL5面ﾎﾞｯｸｽ_開口, BL6面ﾎﾞｯｸｽ_開口.
void NumSet_BLBox_Kaikou();
// 角丸.
void NumSet_Kakumaru();
// ｽﾘｰﾌﾞ_ﾂﾊﾞ無, ｽﾘｰﾌﾞ_ﾂﾊﾞ付. The single-item print sheet also runs it, after setting First_Pass to "True".
void NumSet_Sleeb();
// 器具短管, 器具短管内ﾋｮｯﾄｺ.
void NumSet_KiguTan();
// 器具短管ﾌﾚ, 器具短管ﾌﾚ内ﾋｮｯﾄｺ.
void NumSet_KiguTan_Fure();
// ﾎｯﾊﾟｰ2枚取り.
void NumSet_Hopper_2Mai();
// ﾎｯﾊﾟｰ, ﾊｺﾞｲﾀ, 勾配_ﾎｯﾊﾟｰ and the split hoppers ﾎｯﾊﾟｰ天地分割, ﾎｯﾊﾟｰﾂﾏ分割, ﾎｯﾊﾟｰ縦分割.
void NumSet_Hopper();
// ﾎｯﾊﾟｰR.
void NumSet_HopperR();
// ﾌｰﾄﾞ箱形, ﾌｰﾄﾞ山形. The single-item print sheet also runs it, after setting First_Pass to "True".
void NumSet_Hood();

// -1 when the last opening face drawn found that the round opening does not keep its margin from the
// face's edges, else 0; the opening face's figure sets it, the box-with-opening checks read it.
extern int16_t Kaikou_NG;

void Reset_Fitting_Checks_State();

}  // namespace mrx6
