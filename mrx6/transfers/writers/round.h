// The MRX4 records of the round items: 丸_ﾚｼﾞｭｰｻｰ (code 62), 丸_S (63), 丸_T and 丸_Y (64), 丸_ｴﾙﾎﾞ (65) and
// 丸_ﾆｯﾌﾟﾙ (94).
#pragma once

namespace mrx6::mrx4 {

// Registers the five writers under their names in the run's writer registry.
void Register_Round_Writers();

}  // namespace mrx6::mrx4
