// The sketches of the elbow blocks: 角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ1 (one elbow, an L), 角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ2 (two elbows turning
// opposite ways, a Z) and 角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ3 (two elbows turning the same way, an upside-down U). One family:
// the sizes read by the same rules, the legs, elbows, dimension lines and end symbols by kind, and once
// the entry is confirmed each leg divided, marked and numbered in run order and the piece list built;
// the box just entered is checked against the least leg its elbows need.
#pragma once

namespace mrx6 {

void Byouga_Blk_Erubo1();
void Byouga_Blk_Erubo2();
void Byouga_Blk_Erubo3();

void Reset_Block_Elbow_State();

}  // namespace mrx6
