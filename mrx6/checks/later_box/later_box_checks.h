// The input checks of three later boxes: the separated BL six-face box (BL6面ﾎﾞｯｸｽ分離), the box-type
// louvre chamber (ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型) and the straight duct whose inner common-plate faces are chosen on
// the sketch (内共板面指定). They work on the later shapes' working values (later_shapes/frame.h) and read
// every box on every run: each box whose value breaks its rule is told in a plain box under the
// program's title, in reading order, and the last one told gets the focus. A silent re-evaluation skips
// the range rules; the louvre chamber's shape rules and its division rule apply there too, quietly.
#pragma once

namespace mrx6 {

// Registers the checks under their routing names. The family's installer in the development calls it,
// and a test below the development calls it for the family it drives.
void Register_Later_Box_Checks();

void NumSet_BL6Box_Bunri();  // BL6面ﾎﾞｯｸｽ分離
void NumSet_Garari_Box();    // ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型
void NumSet_UtiTomoMen();    // 内共板面指定

}  // namespace mrx6
